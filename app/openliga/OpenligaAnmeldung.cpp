#include "app/openliga/OpenligaAnmeldung.h"

#include "app/openliga/DialogTurnierOpenliga.h"
#include "app/openliga/OpenligaDok.h"
#include "app/openliga/OpenligadbAnsicht.h"
#include "app/resources/OpenligaAnsichtIds.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/program/TurnierFrame.h"

#include <memory>
#include <new>

namespace {

TurnierUmgebung* g_pUmgebung = nullptr;

KvDokument* ErzeugeDokument() {
    return new (std::nothrow) OpenligaDok(g_pUmgebung);
}

OpenligaDok* NeuesDokument(TurnierFrame& rahmen) {
    auto* dok = dynamic_cast<OpenligaDok*>(rahmen.LegeDokumentAn(SlotOpenliga));
    if (dok && g_pUmgebung) dok->SetUmgebung(g_pUmgebung);
    return dok;
}

// Die eine Ansicht über dem Client-Bereich, das Menü der Ansicht unter menueTitel; false, wenn das Fenster
// nicht entsteht (dann ist nichts offen).
bool ZeigeAnsicht(TurnierFrame& rahmen, OpenligaDok& dok, const wchar_t* menueTitel) {
    std::unique_ptr<OpenligadbAnsicht> ansicht(new (std::nothrow) OpenligadbAnsicht());
    if (!ansicht) return false;
    ansicht->SetDokument(&dok);
    const KvRect client = rahmen.GetClientRect();
    if (!ansicht->Create(L"ZiDezedirAnsicht", 0, nullptr,
                         WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER, client.left,
                         client.top, client.right - client.left, client.bottom - client.top, rahmen,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(OpenligadbAnsicht::Id))))
        return false;
    ansicht->SetClientRange(dok.GetAnsichtBreite(), dok.GetAnsichtHoehe());
    rahmen.KvXCommandMessage(ansicht.get());
    OffeneArt& art = rahmen.GetOffeneArt(SlotOpenliga);
    art.Haupt = std::move(ansicht);
    TurnierFrame::ArtAnzeige anzeige;
    anzeige.Menue = IDR_OLG_MENUE;
    anzeige.MenueTitel = menueTitel;
    anzeige.Einstellungen = false;
    rahmen.ZeigeTurnierAn(SlotOpenliga, anzeige);
    return true;
}

// Der Befehl 20034: erst die Liga, dann (wenn gewählt) das offene Turnier zu, der Plan geholt und gezeigt.
void Neu(TurnierFrame& rahmen, int /*modus*/) {
    std::unique_ptr<DialogTurnierOpenliga> dialog(new (std::nothrow) DialogTurnierOpenliga());
    if (!dialog || dialog->DoModal(rahmen) != 1) return;
    if (!rahmen.SchliesseTurnier()) return;
    OpenligaDok* dok = NeuesDokument(rahmen);
    if (!dok) return;
    // Ein gescheiterter Aufbau hat es gesagt; einen halben Plan zeigen wir nicht.
    if (!dok->ErstelleVonOpenliga(*dialog)) {
        rahmen.GetApp().LoescheDokument(SlotOpenliga);
        return;
    }
    if (!ZeigeAnsicht(rahmen, *dok, L"Optionen")) {
        rahmen.GetApp().LoescheDokument(SlotOpenliga);
        rahmen.SchliesseTurnier();
    }
}

void Oeffne(TurnierFrame& rahmen, KvStringW pfad) {
    OpenligaDok* dok = NeuesDokument(rahmen);
    if (!dok) return;
    if (!dok->OnOpenDokument(pfad) || !ZeigeAnsicht(rahmen, *dok, L"OLG Optionen"))
        rahmen.GetApp().LoescheDokument(SlotOpenliga);
}

} // namespace

void SetzeOpenligaUmgebung(TurnierUmgebung* umgebung) {
    g_pUmgebung = umgebung;
}

void MeldeOpenligaAn() {
    TurnierArtAnmeldung anmeldung;
    anmeldung.ErzeugeDokument = &ErzeugeDokument;
    anmeldung.Neu = &Neu;
    anmeldung.Oeffne = &Oeffne;
    anmeldung.Menue = IDR_OLG_MENUE;
    TurnierArten::Melde(SlotOpenliga, anmeldung);
}
