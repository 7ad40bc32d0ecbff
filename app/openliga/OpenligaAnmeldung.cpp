#include "app/openliga/OpenligaAnmeldung.h"

#include "app/openliga/OpenligaDok.h"
#include "app/openliga/OpenligadbAnsicht.h"
#include "app/resources/OpenligaAnsichtIds.h"
#include "app/shell/kinds/AnsichtAnlegen.h"
#include "app/shell/kinds/ArtAnmeldung.h"
#include "app/shell/kinds/RahmenBefehle.h"

#include <memory>

namespace {

TurnierUmgebung* g_pUmgebung = nullptr;

// Die eine Ansicht über dem Client-Bereich; false, wenn das Fenster nicht entsteht.
bool ZeigeAnsichten(ArtRahmen& rahmen, OffeneArt& art, OpenligaDok& dok, bool /*geoeffnet*/) {
    auto ansicht = LegeAnsichtAn<OpenligadbAnsicht>(art, dok);
    if (!ansicht) return false;
    const KvRect client = rahmen.ClientBereich();
    if (!ansicht->Create(L"ZiDezedirAnsicht", 0, nullptr,
                         WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER, client.left,
                         client.top, client.right - client.left, client.bottom - client.top, rahmen.Eltern(),
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(OpenligadbAnsicht::Id))))
        return false;
    ansicht->SetClientRange(dok.GetAnsichtBreite(), dok.GetAnsichtHoehe());
    rahmen.LeiteBefehleAn(*ansicht);
    art.Haupt = std::move(ansicht);
    return true;
}

// Ohne Speicher für die Ansicht: keine Meldung, das Dokument geht und das Turnier schließt.
constexpr ArtAnmeldung<OpenligaDok> Anmeldung{
    .Slot = SlotOpenliga, .Umgebung = &g_pUmgebung, .Zeige = &ZeigeAnsichten, .SpeichermangelSchliesst = true};

} // namespace

void SetzeOpenligaUmgebung(TurnierUmgebung* umgebung) {
    g_pUmgebung = umgebung;
}

void MeldeOpenligaAn() {
    MeldeAn<Anmeldung>({.DokumentKlasse = L"OpenligaDok",
                        .Bezeichnung = L"Turnierplan aus OpenligaDB",
                        .Kennung = OpenligaDok::DateiKennung,
                        .KvtKennung = true,
                        .DateiTyp = OpenligaDok::DateiTyp,
                        .Rang = {.Groesse = 15, .Haupt = 15, .Einstellungen = -1},
                        .Menue = {IDR_OLG_MENUE, L"Optionen", L"OLG Optionen"},
                        .Befehle = {false, false, false},
                        .Import = ImportWeg::NurOpenliga,
                        // Der Befehl "Turnierplan aus Openliga anzeigen" legt den Plan an: erst die Liga, dann
                        // schließen.
                        .NeuBefehl = RahmenBefehle::BefehlOpenligaPlan});
}
