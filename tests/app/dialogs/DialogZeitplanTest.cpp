// Der Zeitplan-Dialog über einer kleinen Testquelle: Zeilentexte, Namens- und Nummernregeln der Runden, der
// CSV-Import in allen drei Formen und der echte Dialog mit Anwenden, Rundenwechsel, Masken und Import aus
// Dateien. Der Dialog schreibt selbst nichts: jedes "Anwenden", jeder Import und jedes Maskieren ist eine
// Operation des Dokuments, das sich einmal geändert meldet, und nur wenn sich etwas änderte.
#include "app/dialogs/DialogZeitplan.h"

#include "app/resources/ZeitplanIds.h"
#include "app/shell/kinds/TurnierDokument.h"
#include "gantrel/base/KvFile.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvZeitplanHilfe.h"
#include "tests/support/KvZuschauer.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvtest::Druecke;

// Ein Plan aus Abschnitten (Spieltagen) mit Spielen; Zeile l des Abschnitts ist sein l-tes Spiel.
struct Spiel {
    // FindeImport compares both names exactly, so the import has to deliver them already trimmed
    // and shortened. Zeilen hands out their c_str, which is one more reason to leave the vector
    // alone while rows are in use.
    std::wstring heim, gast;
    // Counted from 0, whereas the import text counts from 1: "Spieltag,2" addresses the games with
    // abschnitt 1.
    int abschnitt = 0;
    // This flag alone decides whether there is a kickoff. While it is false, zeit may still hold
    // values such as seconds, and Zeiten prints "-".
    bool bekannt = false;
    // Month and year are stored as people write them, 3 for March and 2025 for the year, not in
    // the C library's form of 2 and 125. Don't pass this tm to mktime or wcsftime unconverted.
    // tm_wday does follow the usual count, with 5 for Friday.
    tm zeit{};
    bool maskiert = false;
};

// Das Dokument des Plans: seine Maske meldet sich je Spiel, wie die Operation einer Art.
class PlanDok : public TurnierDokument {
public:
    void ZaehleNeu() override {}
    void Maskiere(Spiel& s, bool maskiert) {
        // A mask that is already in place must not report a change; the step "schon ausmaskiert"
        // expects an empty list of messages.
        if (s.maskiert == maskiert) return;
        s.maskiert = maskiert;
        // This reports once per changed game. That two games masked together still reach the
        // viewer as one message has to come from the caller, which must bracket the whole
        // selection as one operation.
        Geaendert(aenderung::Plan);
    }
};

// The source hands out pointers into its own games: the dialog and the import write kickoffs
// straight through them. The vector spiele must therefore not grow, shrink or be reordered while a
// dialog or an import works on the plan.
class Plan : public ZeitplanQuelle {
public:
    std::vector<Spiel> spiele;
    ZeitplanImportRegeln regeln;
    int abschnitte = 1;
    // Nummern und Platz-3-Zusatz wie die K.-o.-Runden (Teilnehmerzahl > 0).
    int koTeilnehmer = 0;
    // Returned by KannMaskieren. With the default false the dialog hides its button for masking
    // out; the masking test sets it before the dialog starts.
    bool masken = false;
    PlanDok dok;
    // Declared after dok on purpose: members are built in order and destroyed in reverse, so the
    // document exists before its viewer and outlives it.
    kvtest::Zuschauer zuschauer{&dok};

    KvDokument* Dokument() override { return &dok; }
    std::vector<ZeitplanRunde> Runden() override {
        std::vector<ZeitplanRunde> runden;
        for (int a = 0; a < abschnitte; ++a) {
            KvStringW name;
            // The entry data is 100 + a rather than the index itself, so that a dialog mixing up
            // position and data is caught by the check in Zeilen.
            runden.push_back({name.Format(L"Spieltag %d", a + 1), 100 + a});
        }
        return runden;
    }
    std::vector<ZeitplanZeile> Zeilen(int eintrag, long long daten, bool beimOeffnen) override {
        std::vector<ZeitplanZeile> zeilen;
        // A negative entry means that no round is chosen. The return has to come before the check
        // of daten, which has no matching value in that case.
        if (eintrag < 0) return zeilen;
        EXPECT_EQ(daten, 100 + eintrag);
        // The loop must take a reference: the addresses of bekannt and zeit go into the row and
        // have to point at the stored game, not at a copy that ends with the loop pass.
        for (Spiel& s : spiele) {
            if (s.abschnitt != eintrag) continue;
            ZeitplanZeile z;
            z.Stil = koTeilnehmer ? ZeitplanStil::Zeit : ZeitplanStil::Wochentag;
            // The number is taken before the row is appended, so it counts from 1 within the
            // section: in section 0 of VierSpiele, A-B gets 1 and C-D gets 2.
            z.Nummer = static_cast<int>(zeilen.size()) + 1;
            z.Heim = s.heim.c_str();
            z.Gast = s.gast.c_str();
            z.Anstoss = {&s.bekannt, &s.zeit};
            z.HatDaten = true;
            // The row carries the game's index in the whole vector, not its place in the section.
            // B-D is row 1 of the second round but has index 3, and Maskiere relies on that index.
            z.Daten = &s - spiele.data();
            zeilen.push_back(z);
        }
        // Knockout rounds are numbered through the whole tournament, so this replaces the numbers
        // given above. It needs the complete list of the round; with 16 participants the two rows
        // of entry 2 change from 1 and 2 to 13 and 14.
        if (koTeilnehmer) zeitplan::NummeriereKORunde(zeilen, koTeilnehmer, eintrag, abschnitte, beimOeffnen);
        return zeilen;
    }
    bool KannMaskieren() const override { return masken; }
    bool Maskiere(long long /*eintragDaten*/, const std::vector<long long>& zeilenDaten, bool maskieren) override {
        for (long long i : zeilenDaten)
            dok.Maskiere(spiele[static_cast<size_t>(i)], maskieren);
        // The result says whether rows were passed in, not whether a mask changed: masking a game
        // twice returns true both times, but only the first call changes the document.
        return !zeilenDaten.empty();
    }
    ZeitplanImportRegeln ImportRegeln() const override { return regeln; }
    // The section counts only in the form with sections; in the line forms a pairing is found in
    // whatever round it lies. The first match wins, so a plan with the same pairing twice in the
    // same order would always fill the earlier game.
    ZeitplanAnstoss FindeImport(const KvStringW& heim, const KvStringW& gast, int abschnitt) override {
        for (Spiel& s : spiele)
            if (s.heim == kvtest::Text(heim) && s.gast == kvtest::Text(gast) &&
                (regeln.Schema != ZeitplanSchema::Abschnitte || s.abschnitt == abschnitt))
                return {&s.bekannt, &s.zeit};
        // An empty result means an unknown pairing. The import then skips the line without listing
        // it as an error.
        return {};
    }

    // "T.M.J h:m w" je Spiel, "-" ohne Anstoß.
    std::vector<std::wstring> Zeiten() const {
        // The numbers are not padded, so 18:00 appears as "18:0" and 09:05 as "9:5". Seconds are
        // left out, which is why the tests check tm_sec separately.
        std::vector<std::wstring> z;
        for (const Spiel& s : spiele)
            z.push_back(
                s.bekannt ? std::to_wstring(s.zeit.tm_mday) + L"." + std::to_wstring(s.zeit.tm_mon) + L"." +
                                std::to_wstring(s.zeit.tm_year) + L" " + std::to_wstring(s.zeit.tm_hour) +
                                L":" + std::to_wstring(s.zeit.tm_min) + L" " + std::to_wstring(s.zeit.tm_wday)
                          : L"-");
        return z;
    }
};

// Vier Spiele auf zwei Spieltagen (das Dokument lässt sich nicht kopieren: der Plan wird gefüllt).
void VierSpiele(Plan& p, ZeitplanSchema schema = ZeitplanSchema::ZeilenCR) {
    p.regeln.Schema = schema;
    // The order matters: every expected list of times in the tests below follows it, A-B, C-D,
    // A-C, B-D. The first two games belong to round 1, the last two to round 2.
    p.spiele = {{L"A", L"B", 0}, {L"C", L"D", 0}, {L"A", L"C", 1}, {L"B", L"D", 1}};
    p.abschnitte = 2;
    if (schema == ZeitplanSchema::Abschnitte) {
        p.regeln.Kopf = L"Liga";
        p.regeln.Abschnitt = L"Spieltag";
        // Has to agree with abschnitte above. A section number beyond it ends the import, as the
        // case "Abschnitt über dem Plan" shows with section 3 of 2.
        p.regeln.AnzahlAbschnitte = 2;
    }
}

// ---------------------------------------------------------------------------------------------
// Texte und Regeln

TEST(ZeitplanTexte, ZeilenInAllenStilen) {
    bool bekannt = true;
    tm zeit{};
    zeit.tm_mday = 21, zeit.tm_mon = 3, zeit.tm_year = 2025, zeit.tm_hour = 20, zeit.tm_min = 5,
    zeit.tm_wday = 5;
    tm ohneTag = zeit;
    // A weekday of -1 separates the styles: Wochentag and Serie then leave out the whole kickoff,
    // although the marker says it is known, while Zeit and Baum print date and time without
    // needing the weekday.
    ohneTag.tm_wday = -1;
    bool unbekannt = false;
    struct Fall {
        ZeitplanStil stil;
        const wchar_t* wort;
        bool* marke;
        tm* t;
        const wchar_t* zusatz;
        const wchar_t* erwartet;
    };
    // The single digit 7 makes the padding visible: Zeit writes "07", Baum "007" and the other
    // styles a plain "7". An unknown kickoff drops the date in every style, even though the tm
    // behind it is filled.
    const Fall faelle[] = {
        {ZeitplanStil::Wochentag, L"Partie", &bekannt, &zeit, L"",
         L"Partie 7  -  Nord  gegen  Süd  Fr 21.03.2025  20:05"},
        {ZeitplanStil::Wochentag, L"Rückrundenpartie", &bekannt, &zeit, L"",
         L"Rückrundenpartie 7  -  Nord  gegen  Süd  Fr 21.03.2025  20:05"},
        {ZeitplanStil::Wochentag, L"Partie", &unbekannt, &zeit, L"", L"Partie 7  -  Nord  gegen  Süd"},
        {ZeitplanStil::Wochentag, L"Partie", &bekannt, &ohneTag, L"", L"Partie 7  -  Nord  gegen  Süd"},
        {ZeitplanStil::Serie, nullptr, &bekannt, &ohneTag, L"", L"Spiel 7  -  Nord  gegen  Süd"},
        {ZeitplanStil::Serie, nullptr, &bekannt, &zeit, L"",
         L"Spiel 7  -  Nord  gegen  Süd  Fr 21.03.2025  20:05"},
        {ZeitplanStil::Zeit, nullptr, &bekannt, &ohneTag, L"",
         L"Partie Nr.07 -- Nord gegen Süd  -- Zeit:21.03.2025 - 20:05"},
        {ZeitplanStil::Zeit, nullptr, &unbekannt, &zeit, zeitplan::Platz3Zusatz,
         L"Partie Nr.07 -- Nord gegen Süd - Spiel um Platz 3"},
        {ZeitplanStil::Baum, nullptr, &bekannt, &ohneTag, L"",
         L"Partie 007 - Nord gegen Süd Zeit:21.03.2025 - 20:05"},
        {ZeitplanStil::Baum, nullptr, &unbekannt, &zeit, L"", L"Partie 007 - Nord gegen Süd"},
        {ZeitplanStil::Maskiert, nullptr, &bekannt, &zeit, L"",
         L"Runde: 2 Partie: 7 - Nord gegen Süd --- 21.03.2025 - 20:05 - Maskiert: 1"},
        {ZeitplanStil::Maskiert, nullptr, &unbekannt, &zeit, L"",
         L"Runde: 2 Partie: 7 - Nord gegen Süd - Maskiert: 1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.erwartet));
        ZeitplanZeile z;
        z.Stil = f.stil;
        // A null word leaves the default of ZeitplanZeile in place. Serie still prints "Spiel", so
        // that word comes from the style.
        if (f.wort) z.Wort = f.wort;
        z.Nummer = 7;
        // Round and mask are set for every style, but they show up only in the expected texts of
        // Maskiert.
        z.Runde = 2;
        z.Maskiert = 1;
        z.Heim = L"Nord";
        z.Gast = L"Süd";
        z.Zusatz = f.zusatz;
        z.Anstoss = {f.marke, f.t};
        EXPECT_EQ(kvtest::Text(DialogZeitplan::ZeilenText(z)), f.erwartet);
    }
    // This row checks the defaults: style and word are those of a normal "Partie" line, and
    // missing names and kickoff pointers must give empty text instead of a crash.
    ZeitplanZeile leer; // ein Spiel ohne Teilnehmer und ohne Anstoß
    leer.Nummer = 1;
    EXPECT_EQ(kvtest::Text(DialogZeitplan::ZeilenText(leer)), L"Partie 1  -    gegen  ");
}

TEST(ZeitplanTexte, RundenNamenUndNummern) {
    EXPECT_EQ(kvtest::Texte(zeitplan::JgJRundenNamen(false, 5)),
              (std::vector<std::wstring>{L"Runde 1", L"Runde 2", L"Runde 3", L"Runde 4", L"Runde 5"}));
    // With a second leg the rounds split in half: of 4 rounds, the third is the first of the
    // return leg and keeps its overall number in brackets.
    EXPECT_EQ(kvtest::Texte(zeitplan::JgJRundenNamen(true, 4)),
              (std::vector<std::wstring>{L"Hinrunde 1", L"Hinrunde 2", L"Rückrunde 1(Runde 3)",
                                         L"Rückrunde 2(Runde 4)"}));

    // Letters run like spreadsheet columns, counted from 0. After Z at 25 comes AA at 26, and each
    // further 26 moves the first letter on, so 52 is BA.
    const std::pair<int, const wchar_t*> gruppen[] = {
        {0, L"Gruppe A"}, {25, L"Gruppe Z"}, {26, L"Gruppe AA"}, {27, L"Gruppe AB"}, {52, L"Gruppe BA"}};
    for (auto [g, name] : gruppen)
        EXPECT_EQ(kvtest::Text(zeitplan::GruppenName(g)), name) << g;

    // Each round starts after all games of the earlier ones: 16 participants play 8, 4 and 2
    // games, giving 1, 1 + 8 = 9, 9 + 4 = 13 and 13 + 2 = 15.
    const int sechzehn[] = {1, 9, 13, 15};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(zeitplan::KORundenErsteNummer(16, r), sechzehn[r]) << r;
    // A field that is no power of two: 6 and 3 games come before the round with index 2, so it
    // starts at 10.
    EXPECT_EQ(zeitplan::KORundenErsteNummer(12, 2), 1 + 6 + 3);

    const wchar_t* namen[] = {L"Hinspiel Runde 1",  L"Rückspiel Runde 1", L"Hinspiel Runde 2",
                              L"Rückspiel Runde 2", L"Hinspiel Runde 3",  L"Rückspiel Runde 3",
                              L"Endspiel"};
    const wchar_t* gezeigt[] = {L"Hinspiel Achtelfinale",
                                L"Rückspiel Achtelfinale",
                                L"Hinspiel Viertelfinale",
                                L"Rückspiel Viertelfinale",
                                L"Hinspiel Halbfinale",
                                L"Rückspiel Halbfinale",
                                L"Endspiel"};
    // The second argument is the number of rounds left, including this one. It falls from 7 for
    // the first leg of the Achtelfinale to 1 for the final.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(kvtest::Text(zeitplan::HinRueckRundenName(KvStringW(namen[i]), 7 - i)), gezeigt[i]);
    // With 9 rounds left there is no replacement name in use, and the text must come back
    // unchanged.
    EXPECT_EQ(kvtest::Text(zeitplan::HinRueckRundenName(KvStringW(L"Hinspiel Runde 1"), 9)),
              L"Hinspiel Runde 1");
}

// ---------------------------------------------------------------------------------------------
// Import ohne Fenster: die drei Zeilenformen, Zahlen und kaputte Zeilen

TEST(ZeitplanImport, DreiFormenUndKaputteZeilen) {
    using S = ZeitplanSchema;
    struct Fall {
        const char* name;
        S schema;
        std::wstring text;
        std::vector<std::wstring> zeiten; // A-B, C-D, A-C, B-D
        // Line numbers counted from 1. Only lines whose pairing exists in the plan but whose date
        // or time can't be read belong here.
        std::vector<int> fehler;
        bool abbruch;
    };
    const std::wstring nichts = L"-";
    // Some cases turn on the lookup. An empty home field is skipped, so B moves into its place, no
    // guest is left and no game matches. In "Abschnitte", C-D stands under section 2 but belongs
    // to section 1, so it stays unset without an error. An abort keeps what was written before it:
    // with section 0, A-B has its time and C-D, which follows, does not.
    const Fall faelle[] = {
        {"Datum, Zeit, Wochentag",
         S::ZeilenCR,
         L"21.03.2025,20:30,A,B\r\n",
         {L"21.3.2025 20:30 5", nichts, nichts, nichts},
         {},
         false},
        {"zweistelliges Jahr bleibt",
         S::ZeilenCR,
         L"21.03.25,20:30,C,D",
         {nichts, L"21.3.25 20:30 5", nichts, nichts},
         {},
         false},
        {"CR-Zeilen, leere Zeilen, Leerraum",
         S::ZeilenCR,
         L"21.03.2025,20:30,A,B\r\n\r\n 22.03.2025 , 18:00 , A , C \r\n",
         {L"21.3.2025 20:30 5", nichts, L"22.3.2025 18:0 6", nichts},
         {},
         false},
        {"nur LF: CR-Form liest die erste Zeile",
         S::ZeilenCR,
         L"21.03.2025,20:30,A,B\n22.03.2025,18:00,C,D\n",
         {L"21.3.2025 20:30 5", nichts, nichts, nichts},
         {},
         false},
        {"nur LF: LF-Form liest alle",
         S::ZeilenLF,
         L"21.03.2025,20:30,A,B\n22.03.2025,18:00,C,D\n",
         {L"21.3.2025 20:30 5", L"22.3.2025 18:0 6", nichts, nichts},
         {},
         false},
        {"leeres Feld verschiebt die Namen",
         S::ZeilenCR,
         L"21.03.2025,20:30,,B\r\n",
         {nichts, nichts, nichts, nichts},
         {},
         false},
        {"Kommas im Gastnamen fallen weg",
         S::ZeilenCR,
         L"21.03.2025,20:30,A,,B,\r\n",
         {L"21.3.2025 20:30 5", nichts, nichts, nichts},
         {},
         false},
        {"kaputte Zeilen ändern nichts",
         S::ZeilenCR,
         L"xx.03.2025,20:30,A,B\r\n31.13.2025,20:30,C,D\r\n21.03.2025,24:00,A,C\r\n21.03.2025,20:30,B,D\r\n",
         {nichts, nichts, nichts, L"21.3.2025 20:30 5"},
         {1, 2, 3},
         false},
        {"Tage hinter dem Monatsende sind unlesbar, der Schalttag nur im Schaltjahr",
         S::ZeilenCR,
         L"31.02.2025,20:30,A,B\r\n29.02.2025,20:30,C,D\r\n29.02.2024,18:00,A,C\r\n31.04.2025,20:30,B,D\r\n",
         {nichts, nichts, L"29.2.2024 18:0 4", nichts},
         {1, 2, 4},
         false},
        {"unbekannte Paarung ohne Fehler",
         S::ZeilenCR,
         L"kaputt,kaputt,X,Y\r\n",
         {nichts, nichts, nichts, nichts},
         {},
         false},
        {"Abschnitte",
         S::Abschnitte,
         L"Liga,\r\n21.03.2025,20:30,A,B\r\nSpieltag,2\r\n22.03.2025,18:00,A,C\r\n22.03.2025,18:00,C,D\r\n",
         {L"21.3.2025 20:30 5", nichts, L"22.3.2025 18:0 6", nichts},
         {},
         false},
        {"falscher Kopf",
         S::Abschnitte,
         L"Playoff\r\n21.03.2025,20:30,A,B\r\n",
         {nichts, nichts, nichts, nichts},
         {},
         true},
        {"Abschnitt 0 beendet den Import",
         S::Abschnitte,
         L"Liga\r\n21.03.2025,20:30,A,B\r\nSpieltag,0\r\n21.03.2025,20:30,C,D\r\n",
         {L"21.3.2025 20:30 5", nichts, nichts, nichts},
         {},
         true},
        {"Abschnitt über dem Plan",
         S::Abschnitte,
         L"Liga\r\nSpieltag 3,3\r\n21.03.2025,20:30,A,C\r\n",
         {nichts, nichts, nichts, nichts},
         {},
         true},
        {"NUL beendet den Text",
         S::ZeilenLF,
         std::wstring(L"21.03.2025,20:30,A,B\n") + L'\0' + L"\n22.03.2025,18:00,C,D",
         {L"21.3.2025 20:30 5", nichts, nichts, nichts},
         {},
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case needs a fresh plan, because the import writes into the games and the reports
        // of an earlier case would be counted again.
        Plan plan;
        VierSpiele(plan, f.schema);
        const DialogZeitplan::ImportErgebnis e = DialogZeitplan::ImportiereText(plan, f.text);
        EXPECT_EQ(plan.Zeiten(), f.zeiten);
        EXPECT_EQ(e.FehlerZeilen, f.fehler);
        EXPECT_EQ(!e.Abbruch.empty(), f.abbruch) << kvtest::Utf8(e.Abbruch);
        // Each expected text other than "-" stands for one written game, so the count for
        // Geschrieben, the single message and the status all follow from the table.
        int gesetzt = 0;
        for (const std::wstring& z : f.zeiten)
            gesetzt += z != nichts;
        EXPECT_EQ(e.Geschrieben, gesetzt);
        // Der ganze Import ist eine Änderung, auch über mehrere Zeilen.
        EXPECT_EQ(plan.zuschauer.meldungen,
                  gesetzt ? std::vector<unsigned>{aenderung::Plan} : std::vector<unsigned>{});
        EXPECT_EQ(plan.dok.GetAenderungsStatus(), gesetzt ? 1 : 0);
        // Dieselbe Datei noch einmal ändert nichts mehr und markiert nichts.
        plan.dok.SetAenderungsStatus(0);
        // Status and messages both have to be cleared; otherwise the checks after the second
        // import would see the traces of the first.
        plan.zuschauer.meldungen.clear();
        // Geschrieben counts kickoffs that were read and assigned, not those that differ from
        // before. The repeated import therefore returns the same number while the document stays
        // unmarked.
        EXPECT_EQ(DialogZeitplan::ImportiereText(plan, f.text).Geschrieben, gesetzt);
        EXPECT_EQ(plan.Zeiten(), f.zeiten);
        EXPECT_TRUE(plan.zuschauer.meldungen.empty());
        EXPECT_EQ(plan.dok.GetAenderungsStatus(), 0);
    }
}

TEST(ZeitplanImport, NamenBereinigenUndSekundenBleiben) {
    Plan plan;
    // The first name is exactly 32 characters long and the file brings 40 of them, so the pairing
    // is found only if the import shortens the name before the lookup.
    plan.spiele = {{std::wstring(32, L'x'), L"B"}, {L"A", L"B,C"}};
    plan.spiele[0].zeit.tm_sec = 42;
    plan.regeln.Kuerze32 = true;
    plan.regeln.MitWochentag = false;
    // Deliberately wrong: 21.03.2025 is a Friday, so a computed weekday would turn the 3 into a 5.
    plan.spiele[0].zeit.tm_wday = 3;
    DialogZeitplan::ImportiereText(plan, L"21.03.2025,20:30, " + std::wstring(40, L'x') + L",B\r\n");
    EXPECT_EQ(plan.spiele[0].zeit.tm_sec, 42);
    EXPECT_EQ(plan.spiele[0].zeit.tm_wday, 3) << "ohne Wochentag bleibt er";
    EXPECT_TRUE(plan.spiele[0].bekannt) << "verglichen werden die ersten 32 Zeichen";
    // With this rule on, the comma would be removed from the rest of the line and the guest "B,C"
    // would not be found. With it off, everything after the home name is the guest.
    plan.regeln.OhneKommas = false;
    DialogZeitplan::ImportiereText(plan, L"21.03.2025,20:30,A,B,C\r\n");
    EXPECT_TRUE(plan.spiele[1].bekannt) << "nur getrimmt: das Komma bleibt im Gastnamen";
}

// ---------------------------------------------------------------------------------------------
// Der echte Dialog

class ZeitplanDialog : public kvtest::MitDialog {
protected:
    static bool AnwendenAn(HWND d) { return IsWindowEnabled(GetDlgItem(d, IDC_ZP_ANWENDEN)); }
};

TEST_F(ZeitplanDialog, AnwendenRundenwechselUndFertig) {
    Plan plan;
    VierSpiele(plan);
    plan.spiele[1].zeit.tm_sec = 42;
    DialogZeitplan dlg;
    dlg.SetQuelle(&plan);
    // Fuehre runs the steps while the dialog is open and returns its result, so each sequence must
    // end by closing the dialog itself.
    EXPECT_EQ(
        Fuehre(dlg,
               [&](HWND d) {
                   EXPECT_EQ(
                       kvtest::ZeitplanZeilen(d),
                       (std::vector<std::wstring>{L"Partie 1  -  A  gegen  B", L"Partie 2  -  C  gegen  D"}));
                   EXPECT_EQ(SendDlgItemMessageW(d, IDC_ZP_RUNDE, CB_GETCOUNT, 0, 0), 2);
                   EXPECT_FALSE(AnwendenAn(d));
                   EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, IDC_ZP_RUNDE)));
                   // The plan was left with masken false, so the button must not be visible.
                   EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, IDC_ZP_AUSMASKIEREN)));

                   // Beide Spiele markieren, dann Anwenden: gleiches Datum, Liste neu, nichts markiert.
                   HWND liste = GetDlgItem(d, IDC_ZP_PARTIEN);
                   // A click toggles the row. Row 0 goes on, row 1 on and off again, and the
                   // button stays enabled because row 0 is still marked; the next click on row 0
                   // empties the selection and disables it.
                   kvtest::KlickeZeile(liste, 0);
                   EXPECT_TRUE(AnwendenAn(d));
                   kvtest::KlickeZeile(liste, 1);
                   kvtest::KlickeZeile(liste, 1);
                   EXPECT_TRUE(AnwendenAn(d));
                   kvtest::KlickeZeile(liste, 0);
                   EXPECT_FALSE(AnwendenAn(d)) << "ohne Markierung";
                   kvtest::KlickeZeile(liste, 0);
                   kvtest::KlickeZeile(liste, 1);
                   kvtest::SetzeZeitplanDatum(d, 21, 3, 2025, 20, 30);
                   Druecke(d, IDC_ZP_ANWENDEN);
                   EXPECT_EQ(SendMessageW(liste, LB_GETSELCOUNT, 0, 0), 0);
                   EXPECT_FALSE(AnwendenAn(d));
                   EXPECT_EQ(kvtest::ZeitplanZeilen(d),
                             (std::vector<std::wstring>{L"Partie 1  -  A  gegen  B  Fr 21.03.2025  20:30",
                                                        L"Partie 2  -  C  gegen  D  Fr 21.03.2025  20:30"}));
                   kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(L"DialogZeitplan.png"));

                   // Rundenwechsel: neue Liste, Anwenden aus.
                   kvtest::KlickeZeile(liste, 0);
                   // Row 0 is still marked at this point. If the mark survived the change of
                   // round, the next Anwenden would also hit a game of the new round.
                   kvtest::WaehleZeitplanRunde(d, 1);
                   EXPECT_FALSE(AnwendenAn(d));
                   EXPECT_EQ(
                       kvtest::ZeitplanZeilen(d),
                       (std::vector<std::wstring>{L"Partie 1  -  A  gegen  C", L"Partie 2  -  B  gegen  D"}));
                   // Row 1 of the second round is B-D, the fourth game of the plan. A dialog that
                   // took the row number as the game's index would change C-D instead.
                   kvtest::KlickeZeile(liste, 1);
                   kvtest::SetzeZeitplanDatum(d, 1, 1, 2026, 9, 5);
                   Druecke(d, IDC_ZP_ANWENDEN);
                   Druecke(d, IDCANCEL);
               }),
        IDCANCEL);
    // The dialog was left with IDCANCEL and the times are still there: each Anwenden takes effect
    // at once, and closing takes nothing back.
    EXPECT_EQ(plan.Zeiten(), (std::vector<std::wstring>{L"21.3.2025 20:30 5", L"21.3.2025 20:30 5", L"-",
                                                        L"1.1.2026 9:5 4"}));
    EXPECT_EQ(plan.spiele[1].zeit.tm_sec, 42) << "die Sekunden bleiben";
    EXPECT_EQ(plan.dok.GetAenderungsStatus(), 1);
    EXPECT_EQ(plan.zuschauer.meldungen, (std::vector<unsigned>{aenderung::Plan, aenderung::Plan}))
        << "je Anwenden eine Meldung";
}

// Jedes "Anwenden" und jedes Maskieren ist eine Operation des Dokuments: die Ansichten hören einmal davon, auch
// über mehrere Spiele; was nichts ändert (dieselbe Zeit, eine Maske, die schon steht), markiert nichts.
TEST_F(ZeitplanDialog, AnwendenUndMaskierenMeldenEinmal) {
    Plan plan;
    VierSpiele(plan);
    plan.masken = true;
    struct Schritt {
        const char* name;
        int knopf;
        WORD stunde;
        std::vector<unsigned> meldungen;
    };
    // The steps build on one another and can't be reordered: "dieselbe Zeit" is unchanged only
    // because the step before set 20:30, and masking in again reports only because the games were
    // masked out.
    const Schritt schritte[] = {
        {"Anwenden auf zwei Spiele", IDC_ZP_ANWENDEN, 20, {aenderung::Plan}},
        {"dieselbe Zeit noch einmal", IDC_ZP_ANWENDEN, 20, {}},
        {"eine andere Stunde", IDC_ZP_ANWENDEN, 21, {aenderung::Plan}},
        {"zwei Spiele ausmaskieren", IDC_ZP_AUSMASKIEREN, 21, {aenderung::Plan}},
        {"schon ausmaskiert", IDC_ZP_AUSMASKIEREN, 21, {}},
        {"wieder einmaskieren", IDC_ZP_EINMASKIEREN, 21, {aenderung::Plan}},
    };
    DialogZeitplan dlg;
    dlg.SetQuelle(&plan);
    Fuehre(dlg, [&](HWND d) {
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, IDC_ZP_AUSMASKIEREN)));
        HWND liste = GetDlgItem(d, IDC_ZP_PARTIEN);
        for (const Schritt& s : schritte) {
            SCOPED_TRACE(s.name);
            plan.dok.SetAenderungsStatus(0);
            plan.zuschauer.meldungen.clear();
            // Since a click toggles, this works only if the step before left nothing marked. That
            // also has to hold after a step that changed nothing, or the clicks would clear the
            // selection.
            kvtest::KlickeZeile(liste, 0);
            kvtest::KlickeZeile(liste, 1);
            // The date is set for the mask steps as well, but with the hour already stored; they
            // must report because of the mask alone.
            kvtest::SetzeZeitplanDatum(d, 21, 3, 2025, s.stunde, 30);
            Druecke(d, s.knopf);
            EXPECT_EQ(plan.zuschauer.meldungen, s.meldungen);
            EXPECT_EQ(plan.dok.GetAenderungsStatus(), s.meldungen.empty() ? 0 : 1);
        }
        Druecke(d, IDCANCEL);
    });
    EXPECT_EQ(plan.Zeiten(), (std::vector<std::wstring>{L"21.3.2025 21:30 5", L"21.3.2025 21:30 5", L"-", L"-"}));
    EXPECT_FALSE(plan.spiele[0].maskiert);
}

TEST_F(ZeitplanDialog, KORundenNummernUndPlatz3) {
    Plan plan;
    plan.koTeilnehmer = 16;
    plan.abschnitte = 4;
    // The last round has two games, the final and the match for third place, so 16 participants
    // give 8 + 4 + 2 + 2 = 16 numbers.
    const int spieleJeRunde[] = {8, 4, 2, 2};
    for (int r = 0; r < 4; ++r)
        for (int s = 0; s < spieleJeRunde[r]; ++s)
            plan.spiele.push_back({L"H" + std::to_wstring(r) + std::to_wstring(s), L"G", r});
    // The rows are copied out here because the list box is gone once Fuehre returns.
    std::vector<std::wstring> erste, runde3, letzte;
    DialogZeitplan dlg;
    dlg.SetQuelle(&plan);
    EXPECT_EQ(Fuehre(dlg,
                     [&](HWND d) {
                         erste = kvtest::ZeitplanZeilen(d);
                         kvtest::WaehleZeitplanRunde(d, 2);
                         runde3 = kvtest::ZeitplanZeilen(d);
                         kvtest::WaehleZeitplanRunde(d, 3);
                         letzte = kvtest::ZeitplanZeilen(d);
                         PostMessageW(d, WM_CLOSE, 0, 0); // der Schließknopf beendet ihn wie "Fertig"
                     }),
              IDCANCEL);
    // Stops the test when the count is wrong, since the next lines index into the vector.
    ASSERT_EQ(erste.size(), 8u);
    EXPECT_EQ(erste[0], L"Partie Nr.01 -- H00 gegen G");
    EXPECT_EQ(erste[7], L"Partie Nr.08 -- H07 gegen G");
    EXPECT_EQ(runde3,
              (std::vector<std::wstring>{L"Partie Nr.13 -- H20 gegen G", L"Partie Nr.14 -- H21 gegen G"}));
    EXPECT_EQ(letzte, (std::vector<std::wstring>{L"Partie Nr.15 -- H30 gegen G",
                                                 L"Partie Nr.16 -- H31 gegen G - Spiel um Platz 3"}));
}

TEST_F(ZeitplanDialog, OhneQuelleBleibtErLeer) {
    DialogZeitplan dlg;
    // Starts at -1 so that the expected 0 can come only from the dialog and not from steps that
    // never ran.
    int eintraege = -1;
    Fuehre(dlg, [&](HWND d) {
        eintraege = static_cast<int>(SendDlgItemMessageW(d, IDC_ZP_RUNDE, CB_GETCOUNT, 0, 0));
        // Without a source the import button must do nothing, not even show a message.
        Druecke(d, IDC_ZP_IMPORT);
        Druecke(d, IDCANCEL);
    });
    EXPECT_EQ(eintraege, 0);
    EXPECT_TRUE(Meldungen().empty());
}

// Eine Importdatei, wie sie ein Tabellenprogramm schreibt: UTF-16LE mit Byte-Order-Mark.
TEST_F(ZeitplanDialog, ImportAusDateien) {
    kvtest::TempOrdner ordner;
    std::wstring gross(256000, L'x'); // mit der Byte-Order-Mark 512002 Bytes
    // The text begins with a valid line of exactly 22 characters. If A-B still has no time
    // afterwards, the file was refused for its size before anything was read from it.
    gross.replace(0, 22, L"21.03.2025,20:30,A,B\r\n");
    struct Fall {
        const char* name;
        std::wstring datei; // leer: Dateiwahl abgebrochen
        std::vector<std::wstring> zeiten;
        std::vector<std::wstring> meldungen;
        int geaendert;
    };
    const std::wstring nichts = L"-";
    const std::wstring leer = ordner.Datei(L"leer.csv");
    ASSERT_TRUE(kvtest::SchreibeDatei(leer, "", 0));
    // A broken line gives a message but doesn't undo the good ones, so "kaputt" still counts as a
    // change. A missing file is reported with a different title from one that opens but has
    // unusable content.
    const Fall faelle[] = {
        {"gute Datei",
         kvtest::SchreibeZeitplanCsv(ordner, L"gut.csv", L"21.03.2025,20:30,A,B\r\n22.03.2025,18:00,C,D\r\n"),
         {L"21.3.2025 20:30 5", L"22.3.2025 18:0 6", nichts, nichts},
         {},
         1},
        {"kaputte Zeile",
         kvtest::SchreibeZeitplanCsv(ordner, L"kaputt.csv",
                                     L"21.03.2025,20:30,A,B\r\n22.0x.2025,18:00,C,D\r\n"),
         {L"21.3.2025 20:30 5", nichts, nichts, nichts},
         {L"Fehler Import"},
         1},
        {"zu groß",
         kvtest::SchreibeZeitplanCsv(ordner, L"gross.csv", gross),
         {nichts, nichts, nichts, nichts},
         {L"Fehler Import"},
         0},
        {"leer", leer, {nichts, nichts, nichts, nichts}, {L"Fehler Import"}, 0},
        {"fehlt", ordner.Datei(L"fehlt.csv"), {nichts, nichts, nichts, nichts}, {L"Dateifehler"}, 0},
        {"abgebrochen", L"", {nichts, nichts, nichts, nichts}, {}, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Plan plan;
        VierSpiele(plan);
        kvtest::DateiWahlVorgabe wahl;
        wahl.antworten.push_back(f.datei);
        DialogZeitplan dlg;
        dlg.SetQuelle(&plan);
        std::vector<std::wstring> zeilen;
        Fuehre(dlg, [&](HWND d) {
            // Eine Markierung vor dem Import überschreibt die eingelesene Zeit nicht.
            kvtest::KlickeZeile(GetDlgItem(d, IDC_ZP_PARTIEN), 0);
            Druecke(d, IDC_ZP_IMPORT);
            // Read before closing and without a change of round, so it shows that the import
            // itself refreshes the list.
            zeilen = kvtest::ZeitplanZeilen(d);
            // After a refused or cancelled import the selection made above is still there, and the
            // button stays enabled.
            EXPECT_EQ(AnwendenAn(d), f.geaendert == 0) << "nur ein gelesener Import hebt die Markierung auf";
            Druecke(d, IDCANCEL);
        });
        EXPECT_EQ(plan.Zeiten(), f.zeiten);
        EXPECT_EQ(Meldungen(), f.meldungen);
        EXPECT_EQ(plan.dok.GetAenderungsStatus(), f.geaendert);
        EXPECT_EQ(plan.zuschauer.meldungen.size(), static_cast<size_t>(f.geaendert)) << "eine Meldung je Import";
        // The file dialog is asked for exactly once per click, including the cancelled case; the
        // check also protects the access to the first entry below.
        ASSERT_EQ(wahl.anfragen.size(), 1u);
        EXPECT_EQ(wahl.anfragen[0].typen, (std::vector<std::wstring>{L"FileImport", L"*.csv"}));
        EXPECT_EQ(wahl.anfragen[0].endung, L"csv");
        if (f.geaendert) {
            EXPECT_EQ(zeilen[0], L"Partie 1  -  A  gegen  B  Fr 21.03.2025  20:30");
        }
    }
}

// Eine Datei, die offen ist, aber nicht gelesen werden kann: das Lesen meldet 0xFFFFFFFF, und das ist keine
// Zahl gelesener Bytes.
TEST_F(ZeitplanDialog, GescheitertesLesenMeldetUndLiefertNichts) {
    // The using declaration makes the reading function callable from the test, so it can be given
    // a file that the file dialog would never open this way.
    struct LesenderDialog : DialogZeitplan {
        using DialogZeitplan::LeseImportDatei;
    };
    kvtest::TempOrdner ordner;
    const std::wstring pfad = kvtest::SchreibeZeitplanCsv(ordner, L"gut.csv", L"21.03.2025,20:30,A,B\r\n");
    // The handle may write and query attributes but has no right to read data. Opening and asking
    // for the size therefore succeed, and the failure comes only with the read.
    KvFile datei(::CreateFileW(pfad.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                               0, nullptr));
    ASSERT_TRUE(datei.IsFileOpen());
    // More than the byte order mark is there, so the refusal below can't come from the check for
    // an empty file.
    ASSERT_GT(datei.GetFileSize(), 2u);
    LesenderDialog dlg;
    std::wstring text = L"vorher";
    // No Fuehre runs in this test, so messages recorded earlier are cleared by hand.
    kvtest::LeereDialoge();
    // The limit is far above the size of this small file, which leaves the failed read as the
    // reason for false.
    EXPECT_FALSE(dlg.LeseImportDatei(datei, 512000, text));
    EXPECT_EQ(Meldungen(0), std::vector<std::wstring>{L"Fehler Import"});
    // The function has to close the file on the failure path too.
    EXPECT_FALSE(datei.IsFileOpen());
}

} // namespace
