/*
 * Describes the ice hockey league with playoffs to the table of tournament kinds and builds its
 * views. MeldeDELAn hands over the mode, file type, menu, status texts and a set of functions.
 * ZeigeAnsichten creates the table and the tab container, and NachDemZeigen connects the commands
 * once the menu exists. Sicht carries the container from the first of these two functions to the
 * second.
 */
#include "app/modes/icehockeyleague/DELAnmeldung.h"

#include "app/modes/icehockeyleague/DELAnsicht.h"
#include "app/modes/icehockeyleague/DELDok.h"
#include "app/modes/icehockeyleague/DELTab.h"
#include "app/shell/kinds/AnsichtAnlegen.h"
#include "app/shell/kinds/ArtAnmeldung.h"
#include "app/shell/kinds/EishockeyArt.h"
#include "app/shell/kinds/NeuesTurnierRegeln.h"
#include "app/shell/kinds/Tabellenarten.h"
#include "app/shell/kinds/UeberClientBereich.h"

namespace {

using namespace tabellenarten;

constexpr AssistentWert Werte[] = {
    {AssistentFeld::Anzahl, L"14"}, {AssistentFeld::Sieg, L"3"}, {AssistentFeld::Unentschieden, L"0"},
    {AssistentFeld::Otn, L"1"},     {AssistentFeld::Ots, L"2"},  {AssistentFeld::Ps, L"2"},
    {AssistentFeld::Pn, L"1"}};
constexpr const wchar_t* FolgenSchnitt[] = {FolgeSchnitt1, FolgeSchnittDel};
// One list per table type. DELDok turns every type other than 1 into 0 when it takes over the
// settings, so two entries are enough.
constexpr FolgenAngebot Folgen[] = {{.TabellenTyp = 0, .Folgen = FolgenEishockey},
                                    {.TabellenTyp = 1, .Folgen = FolgenSchnitt}};

bool Pruefe(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel) {
    // This is the upper limit; the lower one, 4, stands in MindestTeilnehmer below.
    return neuesturnier::PruefeHoechstens(e, 40, L"Es sind nicht mehr als 40 Teilnehmer möglich",
                                          L"Eishockey", text, titel);
}

constexpr ModusBeschreibung Modi[] = {
    {.Code = del::Modus,
     .Name = L"Eishockey DEL",
     .Position = 10,
     .MindestTeilnehmer = 4,
     .Pruefe = &Pruefe,
     .Seite = {.Frei = TeilAnzahl | TeilTabellenTyp | TeilPunkte | TeilEisPunkte | TeilPlayoff | TeilFolge |
                       TeilEinheit | TeilImport,
               .Werte = Werte,
               .Typen = TypenEishockey,
               .Folgen = Folgen}},
};

// Named arrays, because a string literal cannot be a template argument of PruefeTeams.
constexpr wchar_t Liga[] = L"Die Liga";
constexpr wchar_t LigaTitel[] = L"Eishockey";

// Was ZeigeAnsichten anlegte und NachDemZeigen braucht.
struct Sicht {
    // Does not own the container; that belongs to art.Haupt.
    DELTab* Tab = nullptr;
};

// Die Tabelle rechts, der Reitercontainer über dem Rest mit "Ligaphase" und "Playoffs".
bool ZeigeAnsichten(ArtRahmen& rahmen, OffeneArt& art, DELDok& dok, bool /*geoeffnet*/) {
    if (!ErzeugeDELAnsicht(rahmen, SlotDEL, dok)) return false;
    auto tab = LegeAnsichtAn<DELTab>(art, dok, static_cast<AnsichtsRahmen&>(rahmen));
    if (!tab) return false;
    if (!LegeUeberClientBereichAn(rahmen, *tab, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                                  DELTab::Id))
        return false;
    const bool angelegt = tab->ErzeugeReiter(dok);
    // The pointer must be noted before the move below empties tab. The container goes to art even
    // if its tabs could not be made; the returned false then tells the caller.
    art.Merke(Sicht{tab.get()});
    art.Haupt = std::move(tab);
    return angelegt;
}

// Erst jetzt steht das Menü: seine Befehle gehen an den Spieltag.
void NachDemZeigen(ArtRahmen& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    const Sicht* sicht = art.Gemerkt<Sicht>();
    DELTab* tab = sicht ? sicht->Tab : nullptr;
    DELPhasenAnsicht* phasen = tab ? tab->GetPhasen() : nullptr;
    // Without the noted container or its phase view nothing could receive the commands, so the
    // frame is left as it is.
    if (!phasen) return;
    rahmen.LeiteBefehleAn(*phasen);
    rahmen.Aktiviere(*tab);
    phasen->Aktualisiere();
}

// Die Einstellungen übernehmen Best-of-Zahlen 3 bis 15 (sonst bleiben beide) und Punkte für die ganze Tabelle.
constexpr ArtAnmeldung<DELDok> Anmeldung = [] {
    // Starts from the functions shared by the ice hockey kinds and replaces three entries. All of
    // this happens at compile time, because Anmeldung serves as a template argument below.
    auto a = eishockeyart::Art<DELDok>(SlotDEL, &ZeigeAnsichten, &NachDemZeigen, L"DEL Eishockey");
    a.PruefeNeu = &eishockeyart::PruefeTeams<DELDok, Liga, LigaTitel>;
    // These two numbers belong to the two %d of the status text in MeldeDELAn, in this order.
    a.Status[0] = &DELDok::GetAnzahlSpieltage;
    a.Status[1] = &DELDok::GetSpieleProSpieltag;
    return a;
}();

} // namespace

void MeldeDELAn() {
    MeldeAn<Anmeldung>({.DokumentKlasse = L"DELDok",
                        .Bezeichnung = L"Eishockey DEL",
                        .Modi = Modi,
                        .Kennung = L"del",
                        .DateiTyp = {L"DEL", L"*.del", L"del"},
                        .Rang = {.Groesse = 7, .Haupt = 7, .Einstellungen = 7, .Laden = 5},
                        .Menue = {del::Menue, L"DEL Optionen", L"Optionen"},
                        .Status = {L"Anzahl Spieltage: %d  Anzahl Spiele pro Spieltag: %d", L"---"},
                        .Bereich = {.Breite = 795, .Hoehe = 845, .Id = 49104},
                        .Import = ImportWeg::NurCsv});
}
