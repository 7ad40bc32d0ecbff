#include "app/modes/roundrobin/JgJAnmeldung.h"

#include "app/dialogs/DialogAbfrageDrucken.h"
#include "app/dialogs/DialogJgjTeilnehmer.h"
#include "app/modes/roundrobin/JgJTabAnsicht.h"
#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/modes/roundrobin/JgjAnsicht.h"
#include "app/modes/roundrobin/JgjPhasenAnsicht.h"
#include "app/resources/JgJAnsichtenIds.h"
#include "app/shell/kinds/AnsichtAnlegen.h"
#include "app/shell/kinds/ArtAnmeldung.h"
#include "app/shell/kinds/NeuesTurnierRegeln.h"
#include "app/shell/kinds/Tabellenarten.h"
#include "app/shell/kinds/UeberClientBereich.h"

#include <new>

namespace {

using namespace tabellenarten;

// ---------------------------------------------------------------------------------------------- Beschreibung

constexpr AssistentWert Werte[] = {
    {AssistentFeld::Anzahl, L"10"}, {AssistentFeld::Sieg, L"3"}, {AssistentFeld::Unentschieden, L"1"}};
constexpr FolgenAngebot Folgen[] = {{.TabellenTyp = 0, .Folgen = FolgenFussball, .Freigeben = true},
                                    {.TabellenTyp = 1, .Folgen = FolgenFussballKurz, .Freigeben = true}};
constexpr AssistentSeite Seite{
    .Frei = TeilAnzahl | TeilTabellenTyp | TeilPunkte | TeilFolge | TeilEinheit | TeilImport,
    .Werte = Werte,
    .Typen = TypenFussball,
    .Folgen = Folgen,
};

bool Pruefe(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel) {
    return neuesturnier::PruefeHoechstens(e, JgJTurnierDok::MaxTeilnehmer,
                                          L"Es sind maximal 40 Teilnehmer zulässig", L"Zuviele Teilnehmer",
                                          text, titel);
}

constexpr ModusBeschreibung Modi[] = {
    {.Code = JgJTurnierDok::ModusEinfach,
     .Name = L"Jeder gegen Jeden",
     .Position = 2,
     .Pruefe = &Pruefe,
     .Seite = Seite},
    {.Code = JgJTurnierDok::ModusHinRueck,
     .Name = L"Jeder gegen Jeden Hin/Rückrunde",
     .Position = 3,
     .Pruefe = &Pruefe,
     .Seite = Seite},
};

// ---------------------------------------------------------------------------------------------- Anmeldung

// Umgebung und Namensfrage eines Tests; ohne sie bekommt jedes Dokument die des Rahmens und den
// Teilnehmerdialog.
TurnierUmgebung* g_pUmgebung = nullptr;
JgJNamenFrage* g_pNamenFrage = nullptr;

// Im Programm fragt der Teilnehmerdialog über dem Besitzer, den die Umgebung des Dokuments nennt.
class DialogNamenFrage : public JgJNamenFrage {
public:
    bool FrageTeilnehmerNamen(HWND besitzer, KvArray<KvStringW>& namen) override {
        return FrageJgjTeilnehmer(besitzer, namen);
    }
};
DialogNamenFrage g_DialogFrage;

// Was ZeigeAnsichten anlegte: der Container in Haupt, der Rundenplan in Weitere, über dem Dokument.
struct Sicht {
    JgJTabAnsicht* Tab = nullptr;
    JgjPhasenAnsicht* Plan = nullptr;
    JgJTurnierDok* Dok = nullptr;
};

TurnierDokument* ErzeugeDokument() {
    auto* dok = new (std::nothrow) JgJTurnierDok(g_pUmgebung);
    if (dok) dok->SetNamenFrage(g_pNamenFrage ? g_pNamenFrage : &g_DialogFrage);
    return dok;
}

// Reitercontainer und Rundenplan im Rahmen, dazu die angedockte Tabelle; false, wenn ein Fenster nicht
// entsteht.
bool ZeigeAnsichten(ArtRahmen& rahmen, OffeneArt& art, JgJTurnierDok& dok, bool /*geoeffnet*/) {
    auto tab = LegeAnsichtAn<JgJTabAnsicht>(art, dok);
    if (!tab) return false;
    if (!LegeUeberClientBereichAn(rahmen, *tab,
                                  WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER,
                                  JgJTabAnsicht::Id))
        return false;
    auto plan = LegeAnsichtAn<JgjPhasenAnsicht>(art, dok, tab.get());
    if (!plan) {
        tab->DestroyWindow();
        return false;
    }
    if (!plan->Create(L"ZiDezedirAnsicht", 0, L"", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 200, 200, *tab,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(JgjPhasenAnsicht::Id)))) {
        tab->DestroyWindow();
        return false;
    }
    tab->NimmPlan(*plan, JgJTurnierDok::PlanReiter);
    // Die Befehle des Menüs der Art kommen beim Rahmen an; der Rundenplan bekommt sie nach ihm.
    rahmen.LeiteBefehleAn(*plan);
    tab->SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    art.Merke(Sicht{tab.get(), plan.get(), &dok});
    art.Haupt = std::move(tab);
    art.Weitere = std::move(plan);
    // Die angedockte Tabelle rechts (art.Bereich); der Rundenplan frischt sie über GetJgjAnsicht auf. Ohne
    // sie räumt der Rahmen das Turnier still ab.
    return ErzeugeJgjBereich(rahmen, SlotJgJ, dok) != nullptr;
}

// Der Rundenplan wird aktiv; geöffnet kommen die Ergebnisreiter der Seitendatei dazu, nicht aktiviert, und
// das Dokument bleibt ungeändert.
void NachDemZeigen(ArtRahmen& rahmen, OffeneArt& art, bool geoeffnet) {
    const Sicht* sicht = art.Gemerkt<Sicht>();
    if (!sicht) return;
    JgjPhasenAnsicht* ansicht = sicht->Plan;
    JgJTabAnsicht* tab = sicht->Tab;
    JgJTurnierDok& dok = *sicht->Dok;
    ansicht->Aktualisiere();
    rahmen.Aktiviere(*ansicht);
    if (!geoeffnet) return;
    KvArray<Teilnehmer*> namen;
    dok.LeseSeitenDatei(namen);
    for (long long i = 0; i < namen.GetAnzahlElemente(); ++i)
        if (namen[i]) tab->NeuerErgebnisReiter(dok, *namen[i]);
}

// Eine Teilnehmerzahl, mit der das Dokument keinen Plan baut (0 heißt: es fragt die Namen).
bool PruefeNeu(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel) {
    if (e.Import || e.AnzahlTeilnehmer == 0 || JgJTurnierDok::TeilnehmerZahlGilt(e.AnzahlTeilnehmer, &text))
        return true;
    titel = L"Teilnehmer";
    return false;
}

// Vor dem Rundenplan fragt der Rahmen, ob Tabelle oder Runden; jeder andere Reiter zeigt die Ergebnisse
// eines Teilnehmers und wird ohne Frage gezeigt oder gedruckt.
CFenster* DruckZiel(ArtRahmen& rahmen, OffeneArt& art, bool vorschau) {
    const Sicht* sicht = art.Gemerkt<Sicht>();
    JgJTabAnsicht* reiter = sicht ? sicht->Tab : nullptr;
    if (!reiter || !*reiter) return nullptr;
    const wchar_t* name = reiter->GetTabName(reiter->GetAktivTabIndex());
    if (!name || wcscmp(name, JgJTurnierDok::PlanReiter) != 0) return reiter->GetAktivTabFenster();
    DialogAbfrageDrucken frage(vorschau ? L"Was soll angezeigt werden" : L"Was soll gedruckt werden",
                               vorschau ? L"Seitenansicht" : L"Drucken", L"Tabelle", L"Runden");
    switch (frage.DoModal(rahmen.Eltern())) {
    case DialogAbfrageDrucken::IdKnopf1:
        return art.Bereich.get();
    case DialogAbfrageDrucken::IdKnopf2:
        return art.Weitere.get();
    default:
        return nullptr;
    }
}

// Nach "OK": neue Punkte gelten sofort für die ganze Tabelle, Titelleiste und Ansichten zeigen sie.
void UebernimmEinstellungen(ArtRahmen& rahmen, JgJTurnierDok& dok, const EinstellungsFelder& dialog) {
    dok.SetTitel(dialog.Titel);
    dok.SetEinheit(dialog.Bezeichnung1);
    dok.SetEinheit2(dialog.Bezeichnung2);
    dok.SetPunkte(dialog.PunkteSieg, dialog.PunkteUnentschieden);
    dok.SetLigaPfad(dialog.OpenligaImport);
    dok.SetSpielzeiten(dialog.Halbzeit, dialog.Spielzeit);
    dok.SortiereTabelle();
    if (CFenster* bereich = rahmen.GetBereich(SlotJgJ)) bereich->InvalidateRect(nullptr, TRUE);
    if (const Sicht* sicht = GemerkteSicht<Sicht>(rahmen, SlotJgJ)) sicht->Plan->Aktualisiere();
}

constexpr ArtAnmeldung<JgJTurnierDok> Anmeldung{
    .Slot = SlotJgJ,
    .Erzeuge = &ErzeugeDokument,
    .Zeige = &ZeigeAnsichten,
    .NachDemZeigen = &NachDemZeigen,
    .PruefeNeu = &PruefeNeu,
    .Status = {&JgJTurnierDok::GetAnzahlRunden, &JgJTurnierDok::GetPartienProRunde},
    .EinstellungsTitel = L"Jeder gegen Jeden",
    .Fuelle = &artanmeldung::FuelleFussball<JgJTurnierDok>,
    .Uebernimm = &UebernimmEinstellungen,
    .DruckZiel = &DruckZiel,
    .NachSpeichern = &SchreibeJgJSeitenDatei,
};

} // namespace

void SetzeJgJUmgebung(TurnierUmgebung* umgebung, JgJNamenFrage* namen) {
    g_pUmgebung = umgebung;
    g_pNamenFrage = namen;
}

bool SchreibeJgJSeitenDatei(ArtRahmen& rahmen) {
    const Sicht* sicht = GemerkteSicht<Sicht>(rahmen, SlotJgJ);
    auto* dok = OffenesDokument<JgJTurnierDok>(rahmen, SlotJgJ);
    if (!sicht || !dok) return false;
    return dok->SchreibeSeitenDatei(sicht->Tab->ReiterNamen());
}

void MeldeJgJAn() {
    MeldeAn<Anmeldung>({.DokumentKlasse = L"JgJTurnierDok",
                        .Bezeichnung = L"Jeder gegen Jeden",
                        .Modi = Modi,
                        .Kennung = L"jgj",
                        .KvtKennung = false,
                        .DateiTyp = JgJTurnierDok::DateiTyp,
                        .Rang = {.Groesse = 5, .Haupt = 10, .Einstellungen = 8, .Laden = 1},
                        .Menue = {IDR_JGJ_MENUE, L"Optionen", L"JGJ Optionen"},
                        .Befehle = {true, true, true},
                        .Vorschau = DruckAnsicht::Eigene,
                        .Drucken = DruckAnsicht::Eigene,
                        .Status = {L"Anzahl Runden: %d  Anzahl Spiele pro Runde: %d", L"---"},
                        .Bereich = {.Breite = 220, .Hoehe = 400, .Id = 49106},
                        .Import = ImportWeg::OpenligaOderCsv});
}
