#include "app/openliga/OpenligaAnmeldung.h"

#include "app/openliga/OpenligaDok.h"
#include "app/openliga/OpenligadbAnsicht.h"
#include "app/resources/OpenligaAnsichtIds.h"
#include "app/shell/kinds/AnsichtAnlegen.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"

#include <memory>
#include <new>

namespace {

TurnierUmgebung* g_pUmgebung = nullptr;

KvDokument* ErzeugeDokument() {
    return new (std::nothrow) OpenligaDok(g_pUmgebung);
}

// Die eine Ansicht über dem Client-Bereich; false, wenn das Fenster nicht entsteht.
bool ZeigeAnsichten(TurnierFrame& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    auto* dok = dynamic_cast<OpenligaDok*>(art.Dokument.get());
    if (!dok) return false;
    auto ansicht = LegeAnsichtAn<OpenligadbAnsicht>(art);
    if (!ansicht) return false;
    ansicht->SetDokument(dok);
    const KvRect client = rahmen.GetClientRect();
    if (!ansicht->Create(L"ZiDezedirAnsicht", 0, nullptr,
                         WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER, client.left,
                         client.top, client.right - client.left, client.bottom - client.top, rahmen,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(OpenligadbAnsicht::Id))))
        return false;
    ansicht->SetClientRange(dok->GetAnsichtBreite(), dok->GetAnsichtHoehe());
    rahmen.KvXCommandMessage(ansicht.get());
    art.Haupt = std::move(ansicht);
    return true;
}

bool ErstelleVonOpenliga(KvDokument& dok, const OpenligaLigaWahl& wahl) {
    auto* plan = dynamic_cast<OpenligaDok*>(&dok);
    return plan && plan->ErstelleVonOpenliga(wahl);
}

} // namespace

void SetzeOpenligaUmgebung(TurnierUmgebung* umgebung) {
    g_pUmgebung = umgebung;
}

void MeldeOpenligaAn() {
    TurnierArt art{};
    art.Slot = SlotOpenliga;
    art.DokumentKlasse = L"OpenligaDok";
    art.Bezeichnung = L"Turnierplan aus OpenligaDB";
    art.Kennung = OpenligaDok::DateiKennung;
    art.KvtKennung = true;
    art.DateiTyp = OpenligaDok::DateiTyp;
    art.Rang = {.Groesse = 15, .Haupt = 15, .Einstellungen = -1};
    art.Menue = {IDR_OLG_MENUE, L"Optionen", L"OLG Optionen"};
    art.Befehle = {false, false, false};
    // Der Befehl "Turnierplan aus Openliga anzeigen" legt den Plan an: erst die Liga, dann schließen.
    art.NeuBefehl = TurnierFrame::BefehlOpenligaPlan;
    art.Import = ImportWeg::NurOpenliga;

    TurnierArtAnmeldung& a = art.Anmeldung;
    a.ErzeugeDokument = &ErzeugeDokument;
    a.ZeigeAnsichten = &ZeigeAnsichten;
    // Ohne Speicher für die Ansicht: keine Meldung, das Dokument geht und das Turnier schließt.
    a.SpeichermangelSchliesst = true;
    a.ErstelleVonOpenliga = &ErstelleVonOpenliga;
    TurnierArten::Melde(art);
}
