// Der Tordialog als echter modaler Dialog über einer echten Schützenliste (UserTln.db im Temp-Ordner): der
// Test wählt, tippt, nimmt Schützen auf und prüft nach dem Ende Felder und Torzahlen in der Datenbank.
#include "app/dialogs/DialogTore.h"

#include "app/resources/SpielDialogeIds.h"
#include "app/shell/store/TeilnehmerSpeicher.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using kvtest::Druecke;
using kvtest::Tippe;
using kvtest::Schritte;

// Runs the goal dialog against a real scorer database in a temporary folder and checks both the
// fields it returns and the goal counts it leaves behind. The fixture opens the store and fills it
// with five known scorers; each test drives the dialog through Fuehre with typed text, list
// choices and buttons, then compares the members of DialogTore and the sorted database content
// with the expected state. Add enters a name in the list at once, while goals are moved on OK, so
// the two effects are checked separately. The last test hands over a store that was not opened.
void Waehle(HWND d, const wchar_t* name) {
    // Start index -1 searches from the top. The message matches by the beginning of an entry, so
    // the name passed in should be unique as a prefix.
    SendDlgItemMessageW(d, IDC_TOR_LISTE, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                        reinterpret_cast<LPARAM>(name));
}

// Each test gets its own folder and database, so counts changed in one test cannot reach another.
class DialogToreTest : public kvtest::MitDialog {
protected:
    void SetUp() override {
        MitDialog::SetUp();
        // A fatal failure here leaves SetUp, and gtest then skips the test body, so no test runs
        // on a store that did not open.
        ASSERT_TRUE(speicher.Oeffne(ordner.Pfad().c_str()));
        FuelleListe();
    }
    void TearDown() override {
        // The database is closed before the members are destroyed, while its folder still exists.
        speicher.Schliesse();
        MitDialog::TearDown();
    }
    // Die Schützen, mit denen jeder Fall beginnt.
    void FuelleListe() {
        // The names are fetched into a separate array first, so deleting entries does not disturb
        // the loop.
        KvArray<Torschuetze> alt;
        speicher.HoleTorschuetzen(alt);
        for (long long i = 0; i < alt.GetAnzahlElemente(); ++i)
            speicher.LoescheTorschuetze(alt[i].Name);
        // Müller and Thomas Müller are both in the list on purpose: one name is contained in the
        // other, which the search and selection cases rely on.
        const std::pair<const wchar_t*, int> schuetzen[] = {
            {L"Müller", 5}, {L"Thomas Müller", 2}, {L"Kane", 3}, {L"Kimmich", 1}, {L"Lewandowski", 7}};
        for (const auto& [name, treffer] : schuetzen) {
            // The entry is created first and then given its fixed count, so the start does not
            // depend on what an earlier case did to the same name.
            speicher.LegeTrefferAn(name);
            speicher.SetzeTreffer(name, treffer);
        }
    }
    // Die Schützenliste als "Name Treffer", sortiert.
    std::vector<std::wstring> Liste() {
        KvArray<Torschuetze> liste;
        speicher.HoleTorschuetzen(liste);
        std::vector<std::wstring> zeilen;
        for (long long i = 0; i < liste.GetAnzahlElemente(); ++i)
            zeilen.push_back(kvtest::Text(liste[i].Name) + L" " + std::to_wstring(liste[i].Treffer));
        // Compared by character code, not by German rules: u comes before ü, so "Musiala 0" stands
        // ahead of "Müller 5". Expected lists must be written in this order.
        std::sort(zeilen.begin(), zeilen.end());
        return zeilen;
    }

    // Members are destroyed in reverse order, so the folder has to be declared before the store
    // that keeps its file there.
    kvtest::TempOrdner ordner;
    TeilnehmerSpeicher speicher;
};

// The state after FuelleListe, in the sort order of Liste(). A change to the scorers there must be
// repeated here and in the expected lists of the cases.
const std::vector<std::wstring> Anfang = {L"Kane 3", L"Kimmich 1", L"Lewandowski 7", L"Müller 5",
                                          L"Thomas Müller 2"};

TEST_F(DialogToreTest, SchuetzeUndTorzahlen) {
    struct Fall {
        const char* name;
        // Scorer the goal had before the dialog opened; empty for a new goal, where OK has nobody
        // to take a goal from.
        const wchar_t* vorher;
        Schritte schritte;
        INT_PTR ergebnis;
        const wchar_t* schuetze;
        std::vector<std::wstring> liste;
    };
    // clang-format off
    const Fall faelle[] = {
        {"Unveränderter Schütze behält seine Zahl", L"Kane", [](HWND d) { Druecke(d, IDOK); },
         IDOK, L"Kane", Anfang},
        {"Wechsel von A nach B verschiebt einen Treffer", L"Kane",
         [](HWND d) {
             // The goal changes hands: Kane falls from 3 to 2 and Lewandowski rises from 7 to 8,
             // so the total of all goals stays the same.
             Waehle(d, L"Lewandowski");
             Druecke(d, IDOK);
         },
         IDOK, L"Lewandowski", {L"Kane 2", L"Kimmich 1", L"Lewandowski 8", L"Müller 5", L"Thomas Müller 2"}},
        {"Getippter neuer Name ohne Add zählt nicht", L"",
         [](HWND d) {
             // The typed name is returned as the scorer, but without Add it gets no entry in the
             // database and no count.
             Tippe(d, IDC_TOR_NEU, L"Neuer Spieler");
             Druecke(d, IDOK);
         },
         IDOK, L"Neuer Spieler", Anfang},
        {"Add eines neuen Namens, dann OK: ein Treffer", L"",
         [](HWND d) {
             Tippe(d, IDC_TOR_NEU, L"Haaland");
             Druecke(d, IDC_TOR_ADD);
             // Add also selects the new entry, so OK credits it: from 0 after Add to 1.
             EXPECT_EQ(kvtest::Gewaehlt(d, IDC_TOR_LISTE), L"Haaland");
             Druecke(d, IDOK);
         },
         IDOK, L"Haaland",
         {L"Haaland 1", L"Kane 3", L"Kimmich 1", L"Lewandowski 7", L"Müller 5", L"Thomas Müller 2"}},
        {"Add eines bekannten Namens wählt ihn ohne zweite Zeile", L"",
         [](HWND d) {
             Tippe(d, IDC_TOR_NEU, L"Kane");
             Druecke(d, IDC_TOR_ADD);
             // Still five entries: Add finds the existing name instead of appending it again, and
             // OK raises Kane from 3 to 4.
             EXPECT_EQ(SendDlgItemMessageW(d, IDC_TOR_LISTE, CB_GETCOUNT, 0, 0), 5);
             Druecke(d, IDOK);
         },
         IDOK, L"Kane", {L"Kane 4", L"Kimmich 1", L"Lewandowski 7", L"Müller 5", L"Thomas Müller 2"}},
        {"Add mit einem Zeichen tut nichts", L"",
         [](HWND d) {
             Tippe(d, IDC_TOR_NEU, L"X");
             Druecke(d, IDC_TOR_ADD);
             // A single character is too short for a name, so neither the list nor the database
             // changes.
             EXPECT_EQ(SendDlgItemMessageW(d, IDC_TOR_LISTE, CB_GETCOUNT, 0, 0), 5);
             Druecke(d, IDCANCEL);
         },
         IDCANCEL, L"", Anfang},
        {"Abbrechen nach Add behält den Schützen", L"Kane",
         [](HWND d) {
             // Add writes to the database right away and Cancel does not undo it: Musiala remains
             // with 0 goals, while Kane keeps his 3 and stays the scorer.
             Tippe(d, IDC_TOR_NEU, L"Musiala");
             Druecke(d, IDC_TOR_ADD);
             Druecke(d, IDCANCEL);
         },
         IDCANCEL, L"Kane",
         {L"Kane 3", L"Kimmich 1", L"Lewandowski 7", L"Musiala 0", L"Müller 5", L"Thomas Müller 2"}},
        {"Vorgegebener Schütze außerhalb der Liste bleibt", L"Gerd",
         [](HWND d) {
             // A scorer missing from the list appears in the text field while nothing is selected,
             // which the helper reports as "-". OK must not lose the name.
             EXPECT_EQ(kvtest::Text(d, IDC_TOR_NEU), L"Gerd");
             EXPECT_EQ(kvtest::Gewaehlt(d, IDC_TOR_LISTE), L"-");
             Druecke(d, IDOK);
         },
         IDOK, L"Gerd", Anfang},
        {"Ein Namensanfang wählt beim Öffnen keinen anderen Schützen", L"Müll",
         [](HWND d) {
             // "Müll" is the beginning of "Müller". A prefix match on opening would silently
             // replace the stored scorer and credit the wrong player.
             EXPECT_EQ(kvtest::Gewaehlt(d, IDC_TOR_LISTE), L"-");
             Druecke(d, IDOK);
         },
         IDOK, L"Müll", Anfang},
        {"Apostroph: Name und Schlüssel", L"",
         [](HWND d) {
             // The returned name keeps its apostrophe while the database entry is ONeil. The
             // single goal shows that Add and OK arrive at the same entry.
             Tippe(d, IDC_TOR_NEU, L"O'Neil");
             Druecke(d, IDC_TOR_ADD);
             Druecke(d, IDOK);
         },
         IDOK, L"O'Neil",
         {L"Kane 3", L"Kimmich 1", L"Lewandowski 7", L"Müller 5", L"ONeil 1", L"Thomas Müller 2"}},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The cases change the database, so each one starts again from the same five scorers.
        FuelleListe();
        DialogTore dlg(speicher);
        dlg.Torschuetze = f.vorher;
        EXPECT_EQ(Fuehre(dlg, f.schritte), f.ergebnis);
        EXPECT_EQ(kvtest::Text(dlg.Torschuetze), f.schuetze);
        // Compares the whole list, so a goal credited to an uninvolved scorer or an extra entry is
        // noticed as well.
        EXPECT_EQ(Liste(), f.liste);
    }
}

TEST_F(DialogToreTest, TippenSuchtInDenNamen) {
    struct Fall {
        const wchar_t* getippt;
        const wchar_t* gewaehlt;
    };
    // The rows run one after another in the same open dialog. A row expecting "-" after a hit,
    // such as "xyz" after "ne", therefore also shows that the earlier selection is cleared.
    const Fall faelle[] = {
        {L"L", L"Lewandowski"}, // ein Zeichen: der erste Eintrag, der so beginnt
        {L"k", L"Kane"},        // ohne Rücksicht auf Groß und Klein, vom ersten Eintrag an
        {L"müll", L"Müller"},   // ab zwei Zeichen: enthalten, erster von oben
        {L"as m", L"Thomas Müller"},
        {L"MÜLL", L"-"}, // ein Umlaut passt nur in gleicher Schreibung
        {L"ne", L"Kane"},
        {L"xyz", L"-"},
        {L"", L"-"},
    };
    DialogTore dlg(speicher);
    Fuehre(dlg, [&](HWND d) {
        for (const Fall& f : faelle) {
            // Trace messages are narrow strings, so the wide search text is converted first.
            SCOPED_TRACE(kvtest::Utf8(f.getippt));
            Tippe(d, IDC_TOR_NEU, f.getippt);
            EXPECT_EQ(kvtest::Gewaehlt(d, IDC_TOR_LISTE), f.gewaehlt);
        }
        Druecke(d, IDCANCEL);
    });
}

// Minute, Spielstand und Marken hin und zurück; Symbole, Tipps, Grenzen und das Bild des Dialogs.
TEST_F(DialogToreTest, FelderUndMarken) {
    DialogTore dlg(speicher);
    dlg.Torschuetze = L"Müller";
    dlg.Minute = L"45";
    dlg.Stand1 = L"1";
    dlg.Stand2 = L"0";
    dlg.Eigentor = true;
    std::wstring minute, gewaehlt;
    // The start values are the opposite of what is expected, so a value that was not read in the
    // steps makes its check fail.
    bool eigentor = false, elfmeter = true;
    int grenzeName = 0, grenzeMinute = 0, grenzeStand = 0, oben = 0, unten = -1, obenMinute = 0, symbole = 0,
        tipps = -1;
    EXPECT_EQ(
        Fuehre(dlg,
               [&](HWND d) {
                   minute = kvtest::Text(d, IDC_TOR_MINUTE);
                   gewaehlt = kvtest::Gewaehlt(d, IDC_TOR_LISTE);
                   eigentor = kvtest::IstAn(d, IDC_TOR_EIGENTOR);
                   elfmeter = kvtest::IstAn(d, IDC_TOR_ELFMETER);
                   grenzeName = static_cast<int>(SendDlgItemMessageW(d, IDC_TOR_NEU, EM_GETLIMITTEXT, 0, 0));
                   grenzeMinute =
                       static_cast<int>(SendDlgItemMessageW(d, IDC_TOR_MINUTE, EM_GETLIMITTEXT, 0, 0));
                   grenzeStand = static_cast<int>(SendDlgItemMessageW(d, IDC_TOR_STAND1, EM_GETLIMITTEXT, 0, 0));
                   // UDM_GETRANGE32 writes the lower limit through wParam and the upper one
                   // through lParam.
                   SendDlgItemMessageW(d, IDC_TOR_STAND2_AUF, UDM_GETRANGE32,
                                       reinterpret_cast<WPARAM>(&unten), reinterpret_cast<LPARAM>(&oben));
                   int untenMinute = -1;
                   SendDlgItemMessageW(d, IDC_TOR_MINUTE_AUF, UDM_GETRANGE32,
                                       reinterpret_cast<WPARAM>(&untenMinute),
                                       reinterpret_cast<LPARAM>(&obenMinute));
                   // BM_GETIMAGE returns the icon handle, or null if the button has none, so the
                   // loop counts the buttons that carry an icon.
                   for (int id : {IDC_TOR_ELFMETER, IDC_TOR_EIGENTOR, IDC_TOR_NACHSPIEL})
                       if (SendDlgItemMessageW(d, id, BM_GETIMAGE, IMAGE_ICON, 0)) ++symbole;
                   // The callback must convert to a plain function pointer and cannot capture
                   // anything, so the dialog handle and the target for the count travel through
                   // LPARAM.
                   std::pair<HWND, int*> suche(d, &tipps);
                   EnumThreadWindows(
                       GetCurrentThreadId(),
                       [](HWND w, LPARAM lp) {
                           auto* daten = reinterpret_cast<std::pair<HWND, int*>*>(lp);
                           wchar_t klasse[64] = {};
                           GetClassNameW(w, klasse, 64);
                           // A tooltip is a popup window owned by the dialog, not its child, so it
                           // is recognised by class and owner among the windows of this thread.
                           if (lstrcmpiW(klasse, TOOLTIPS_CLASSW) == 0 &&
                               GetWindow(w, GW_OWNER) == daten->first)
                               *daten->second = static_cast<int>(SendMessageW(w, TTM_GETTOOLCOUNT, 0, 0));
                           // TRUE continues the enumeration with the next window.
                           return TRUE;
                       },
                       reinterpret_cast<LPARAM>(&suche));
                   kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(L"DialogTore.png"));
                   // Each click flips its mark: the penalty goes from off to on, the own goal set
                   // before opening goes off, and stoppage time goes on.
                   Druecke(d, IDC_TOR_ELFMETER);
                   Druecke(d, IDC_TOR_EIGENTOR);
                   Druecke(d, IDC_TOR_NACHSPIEL);
                   Tippe(d, IDC_TOR_MINUTE, L"90");
                   // Der Stand nimmt drei Ziffern wie jeder Ergebnisdialog.
                   Tippe(d, IDC_TOR_STAND1, L"99999999999");
                   // Eleven digits are cut to three by the limit of the field.
                   EXPECT_EQ(kvtest::Text(d, IDC_TOR_STAND1), L"999");
                   Tippe(d, IDC_TOR_STAND1, L"1");
                   Tippe(d, IDC_TOR_STAND2, L"2");
                   Druecke(d, IDOK);
               }),
        IDOK);
    EXPECT_EQ(minute, L"45");
    EXPECT_EQ(gewaehlt, L"Müller");
    EXPECT_TRUE(eigentor);
    EXPECT_FALSE(elfmeter);
    EXPECT_EQ(grenzeName, DialogTore::MaxName);
    EXPECT_EQ(grenzeMinute, 5);
    // The arrows of the minute stop at 9999, while the field takes up to five characters.
    EXPECT_EQ(obenMinute, 9999);
    EXPECT_EQ(grenzeStand, 3);
    EXPECT_EQ(unten, 0);
    // The upper limit of the arrows fits the three digits the field accepts.
    EXPECT_EQ(oben, 999);
    EXPECT_EQ(symbole, 3);
    EXPECT_EQ(tipps, 3);
    EXPECT_EQ(kvtest::Text(dlg.Minute), L"90");
    EXPECT_EQ(kvtest::Text(dlg.Stand1), L"1");
    EXPECT_EQ(kvtest::Text(dlg.Stand2), L"2");
    EXPECT_TRUE(dlg.Elfmeter);
    EXPECT_FALSE(dlg.Eigentor);
    EXPECT_TRUE(dlg.Nachspielzeit);
    EXPECT_EQ(kvtest::Text(dlg.Torschuetze), L"Müller");
    // OK with the same scorer as on opening moves no goal, even though all the other fields
    // changed.
    EXPECT_EQ(Liste(), Anfang);
}

// Ohne offene Datenbank bleibt die Liste leer; "Add" nimmt nur in die Liste auf, "OK" zählt nichts.
TEST_F(DialogToreTest, OhneDatenbank) {
    // Deliberately not opened; the fixture's own store stays open beside it.
    TeilnehmerSpeicher zu;
    DialogTore dlg(zu);
    int vorher = -1, nachher = -1;
    EXPECT_EQ(Fuehre(dlg,
                     [&](HWND d) {
                         // Read before Add, so that the 0 shows the empty list and the 1 further
                         // down the entry that Add put there.
                         vorher = static_cast<int>(SendDlgItemMessageW(d, IDC_TOR_LISTE, CB_GETCOUNT, 0, 0));
                         Tippe(d, IDC_TOR_NEU, L"Kane");
                         Druecke(d, IDC_TOR_ADD);
                         nachher = static_cast<int>(SendDlgItemMessageW(d, IDC_TOR_LISTE, CB_GETCOUNT, 0, 0));
                         Druecke(d, IDOK);
                     }),
              IDOK);
    EXPECT_EQ(vorher, 0);
    EXPECT_EQ(nachher, 1);
    EXPECT_EQ(kvtest::Text(dlg.Torschuetze), L"Kane");
    // Reads the fixture's database: Kane still has 3 goals, so the dialog has not written past the
    // store it was given.
    EXPECT_EQ(Liste(), Anfang);
}

} // namespace
