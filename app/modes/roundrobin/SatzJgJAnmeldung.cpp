/*
 * Registers the round-robin set mode with the shell's table of tournament kinds. MeldeSatzJgJAn
 * passes on constant descriptions: the wizard entry with its defaults and check, and the callbacks
 * that build the views, bring them to the front and carry settings between document and dialog.
 * ZeigeAnsichten stores pointers to both views in the open kind; NachDemZeigen and
 * UebernimmEinstellungen fetch them from there and leave the views alone if none are stored. The
 * environment is the one variable kept at file level.
 */
#include "app/modes/roundrobin/SatzJgJAnmeldung.h"

#include "app/modes/roundrobin/SatzJgJDok.h"
#include "app/modes/roundrobin/SatzJgjAnsicht.h"
#include "app/modes/roundrobin/SatzJgjPhasenAnsicht.h"
#include "app/resources/SatzJgjAnsichtenIds.h"
#include "app/shell/kinds/AnsichtAnlegen.h"
#include "app/shell/kinds/ArtAnmeldung.h"
#include "app/shell/kinds/NeuesTurnierRegeln.h"
#include "app/shell/kinds/Tabellenarten.h"
#include "app/shell/kinds/UeberClientBereich.h"

#include <memory>

namespace {

using namespace tabellenarten;

// ---------------------------------------------------------------------------------------------- Beschreibung

constexpr AssistentWert Werte[] = {{AssistentFeld::Anzahl, L"10"},
                                   {AssistentFeld::Sieg, L"2"},
                                   {AssistentFeld::Unentschieden, L"1"},
                                   {AssistentFeld::Spiele, L"6"},
                                   {AssistentFeld::BesteAusZahl, L"9"}};
// Only table type 0 gets an offer here. This matches SatzJgJDok::OrdneTabelle, which leaves the
// rows untouched for other types or options.
constexpr FolgenAngebot Folgen[] = {{.TabellenTyp = 0, .Folgen = FolgenSatz}};

// First check on the wizard's input, ahead of the document's own PruefeEinstellungen, which also
// covers the lower limits.
bool Pruefe(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel) {
    using neuesturnier::Ablehnen;
    if (e.AnzahlTeilnehmer > SatzJgJDok::MaxTeilnehmer)
        return Ablehnen(text, titel, L"Es sind maximal 36 Teilnehmer zulässig", L"Zuviele Teilnehmer");
    // The upper limit applies here only when BestOfFrei is set, the parity test in both cases: 8
    // and 0 are refused either way, 17 only with BestOfFrei. The document refuses 17 regardless.
    const int b = e.SatzBestOf;
    if ((e.BestOfFrei && b > SatzJgJDok::MaxBestOf) || b % 2 == 0)
        return Ablehnen(
            text, titel,
            L"Bei Satzmodus JgJ sind nicht mehr als 15 Sätze möglich und Anzahl muss ungerade sein",
            L"Satzmodus JgJ");
    if (e.SpieleProPartie > SatzJgJDok::MaxSpieleProPartie)
        return Ablehnen(text, titel, L"Bei Satzmodus JgJ nicht mehr als 10 Spiele möglich", L"Satzmodus JgJ");
    return true;
}

// MindestTeilnehmer is stricter than the document, whose own check accepts 2 participants.
constexpr ModusBeschreibung Modi[] = {
    {.Code = SatzJgJDok::Modus,
     .Name = L"Satzmodus Jeder gegen Jeden",
     .Position = 15,
     .MindestTeilnehmer = 4,
     .Pruefe = &Pruefe,
     .Seite = {.Frei = TeilAnzahl | TeilTabellenTyp | TeilPunkte | TeilBestOf | TeilBesteAus |
                       TeilBesteAusZahl | TeilSpiele | TeilTiebreak | TeilRueckrunde | TeilFolge | TeilImport,
               .Werte = Werte,
               .Typen = TypenSatz,
               .Beste3 = true,
               .Folgen = Folgen}},
};

// ---------------------------------------------------------------------------------------------- Anmeldung

TurnierUmgebung* g_pUmgebung = nullptr;

// Was ZeigeAnsichten anlegte: der Plan in Haupt, die Tabelle am Rand.
struct Sicht {
    // Both pointers are borrowed. The plan belongs to art.Haupt, so a Sicht must not be used once
    // that view is gone.
    SatzJgjPhasenAnsicht* Plan = nullptr;
    SatzJgjAnsicht* Tabelle = nullptr;
};

// Rundenplan als Hauptansicht, Tabelle angedockt; false, wenn ein Fenster nicht entsteht.
bool ZeigeAnsichten(ArtRahmen& rahmen, OffeneArt& art, SatzJgJDok& dok, bool /*geoeffnet*/) {
    auto plan = LegeAnsichtAn<SatzJgjPhasenAnsicht>(art, dok);
    if (!plan) return false;
    if (!LegeUeberClientBereichAn(rahmen, *plan, L"ZiDezedirAnsicht",
                                  WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                                  SatzJgjPhasenAnsicht::Id))
        return false;
    // The next line hands plan over to art.Haupt, so the reference is taken first; Merke still
    // needs the address afterwards.
    SatzJgjPhasenAnsicht& ansicht = *plan;
    art.Haupt = std::move(plan);
    SatzJgjAnsicht* tabelle = ErzeugeSatzJgjBereich(rahmen, SlotSatzJgJ, dok);
    // A failure here leaves the plan in art.Haupt but stores no Sicht, so the call reports false
    // with only half of the views in place.
    if (!tabelle) return false;
    art.Merke(Sicht{&ansicht, tabelle});
    return true;
}

void NachDemZeigen(ArtRahmen& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    const Sicht* sicht = art.Gemerkt<Sicht>();
    // Nothing is stored if ZeigeAnsichten stopped early; then there is no view to update or
    // activate.
    if (!sicht) return;
    SatzJgjPhasenAnsicht* ansicht = sicht->Plan;
    ansicht->Aktualisiere();
    // Die Befehle des Menüs der Art kommen beim Rahmen an; der Plan bekommt sie nach ihm.
    rahmen.LeiteBefehleAn(*ansicht);
    rahmen.Aktiviere(*ansicht);
}

// Die Einheit bleibt außen vor: der Dialog zeigt seine eigene, und "OK" schreibt sie nicht zurück.
void FuelleEinstellungen(const SatzJgJDok& dok, EinstellungsFelder& dialog) {
    dialog.PunkteSieg = dok.GetPunkteSieg();
    dialog.PunkteUnentschieden = dok.GetPunkteUnentschieden();
    dialog.OpenligaImport = dok.GetOpenligaImportText();
}

// Nach "OK": neue Punkte gelten sofort für die ganze Tabelle.
void UebernimmEinstellungen(ArtRahmen& rahmen, SatzJgJDok& dok, const EinstellungsFelder& dialog) {
    dok.SetTitel(dialog.Titel);
    // The points have to be set before SortiereTabelle, because the recalculation reads them from
    // the document.
    dok.SetPunkte(dialog.PunkteSieg, dialog.PunkteUnentschieden);
    dok.SetOpenligaImportText(dialog.OpenligaImport);
    dok.SortiereTabelle();
    // The document has taken the settings by now, whether or not views exist; only the redrawing
    // depends on them.
    if (const Sicht* sicht = GemerkteSicht<Sicht>(rahmen, SlotSatzJgJ)) {
        sicht->Tabelle->AktualisiereTabelle();
        sicht->Plan->Aktualisiere();
    }
}

// Used as a template argument of MeldeAn, so it must be a constant expression. That is why it
// holds the address of g_pUmgebung, whose value is set at run time. The two Status getters supply
// the two numbers of the status text in this order: 10 participants without a return leg give 9
// rounds and 5 matches per round.
constexpr ArtAnmeldung<SatzJgJDok> Anmeldung{
    .Slot = SlotSatzJgJ,
    .Umgebung = &g_pUmgebung,
    .Zeige = &ZeigeAnsichten,
    .NachDemZeigen = &NachDemZeigen,
    .PruefeNeu = &SatzJgJDok::PruefeEinstellungen,
    .Status = {&SatzJgJDok::GetAnzahlRunden, &SatzJgJDok::GetPartienProRunde},
    .EinstellungsTitel = L"Satz Jgj Modus",
    .Fuelle = &FuelleEinstellungen,
    .Uebernimm = &UebernimmEinstellungen,
};

} // namespace

void SetzeSatzJgJUmgebung(TurnierUmgebung* umgebung) {
    g_pUmgebung = umgebung;
}

// Kennung and DateiTyp are taken from the document class, so a change there reaches the
// registration without an edit here.
void MeldeSatzJgJAn() {
    MeldeAn<Anmeldung>({.DokumentKlasse = L"SatzJgJDok",
                        .Bezeichnung = L"Satzmodus Jeder gegen Jeden",
                        .Modi = Modi,
                        .Kennung = SatzJgJDok::Kennung,
                        .KvtKennung = true,
                        .DateiTyp = SatzJgJDok::DateiTyp,
                        .Rang = {.Groesse = 8, .Haupt = 5, .Einstellungen = 5},
                        .Menue = {IDR_SATZJGJ_MENUE, L"Satz JgJ Optionen", L"Satz JgJ Optionen"},
                        // Weder Plan noch Tabelle dieser Art drucken: Seitenansicht und Drucken bleiben grau.
                        .Befehle = {false, false, true},
                        .Status = {L"Anzahl Runden: %d  Anzahl Spiele pro Runde: %d", L"---"},
                        .Bereich = {.Breite = 705, .Hoehe = 800, .Id = 49106},
                        .Import = ImportWeg::NurCsv});
}
