// Tabellenoptionen als echte modale Dialoge: Reihenfolge der Platzfindung, besondere Tabellenplätze mit
// ihren Regeln für Art und Farbe (über die Farbwahl und ihren Farbdialog), Gruppen- oder Feldtabelle.
// KV_TEST_FOKUS_FAELLE: TabellenDialogeTest.BesondereTabellenplaetze die Farbwahl setzt beim Öffnen den
// Mauszeiger, den alle Fenster der Anzeige teilen.
#include "app/dialogs/TabellenDialoge.h"

#include "app/shell/views/DialogFelder.h"
#include "app/resources/SpielDialogeIds.h"
#include "gantrel/window/KvFarbwahl.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using kvtest::Druecke;
using kvtest::Tippe;
using kvtest::Schritte;

// Drives three dialogs as real modal windows and checks what they leave behind. Each test builds
// the dialog object, fills it before opening and hands Fuehre a lambda that works on the live
// window and must end the dialog itself. What belongs to the window (rows, pixels, styles) is
// therefore read inside the lambda into local variables, while the return value and the dialog
// object are checked after closing. Two dialogs are tested with tables of cases, each case on a
// fresh object, so no state carries over through the dialog. Eintrag stands in for TabPtzLegende
// wherever lists are filled or compared.
constexpr COLORREF Rot = RGB(255, 0, 0);
constexpr COLORREF Gruen = RGB(0, 160, 0);
constexpr COLORREF Blau = RGB(0, 0, 255);
constexpr COLORREF Weiss = RGB(255, 255, 255);
// Die Felder für Rot, Grün und Blau im Farbdialog des Systems.
constexpr int FarbdialogRot = 706;
constexpr int FarbdialogGruen = 707;
constexpr int FarbdialogBlau = 708;

// Plain copy of a legend entry, so that expected lists can be written as literals and compared as
// whole vectors: place, name, colour and order must all match.
struct Eintrag {
    int platz;
    std::wstring name;
    COLORREF farbe;
    bool operator==(const Eintrag&) const = default;
};

// Found by GoogleTest through the namespace of Eintrag. COLORREF keeps red in the lowest byte, so
// Rot prints as ff and Blau as ff0000.
void PrintTo(const Eintrag& e, std::ostream* os) {
    *os << e.platz << " " << kvtest::Utf8(e.name) << " " << std::hex << e.farbe;
}

using TabellenDialogeTest = kvtest::MitDialog;

// Keeps the order of the legend. The cast to COLORREF is needed because the braces would refuse
// the narrowing from the signed Farbe.
std::vector<Eintrag> Eintraege(const KvArray<TabPtzLegende>& legende) {
    std::vector<Eintrag> e;
    for (long long i = 0; i < legende.GetAnzahlElemente(); ++i)
        e.push_back({legende[i].Platz, kvtest::Text(legende[i].Bezeichnung), static_cast<COLORREF>(legende[i].Farbe)});
    return e;
}

// Only appends and does not clear first, so the legend has to be empty if it is to equal the given
// entries afterwards.
void Setze(KvArray<TabPtzLegende>& legende, const std::vector<Eintrag>& eintraege) {
    for (const Eintrag& e : eintraege) {
        TabPtzLegende t;
        t.Platz = e.platz;
        t.Bezeichnung = e.name.c_str();
        t.Farbe = e.farbe;
        legende.AddElement(t);
    }
}

// Replaces the text of both fields before adding; an empty string leaves the field empty, which
// the case with refused empty fields relies on.
void Eintragen(HWND d, const wchar_t* platz, const wchar_t* name) {
    Tippe(d, IDC_TP_PLATZ, platz);
    Tippe(d, IDC_TP_NAME, name);
    Druecke(d, IDC_TP_ADD);
}

// Wählt im Farbdialog des Systems eine Farbe und bestätigt.
Schritte FarbdialogMit(COLORREF farbe) {
    // Captures the colour by value, because the steps run only once the colour dialog opens, long
    // after FarbdialogMit has returned.
    return [farbe](HWND f) {
        SetDlgItemInt(f, FarbdialogRot, GetRValue(farbe), FALSE);
        SetDlgItemInt(f, FarbdialogGruen, GetGValue(farbe), FALSE);
        SetDlgItemInt(f, FarbdialogBlau, GetBValue(farbe), FALSE);
        Druecke(f, IDOK);
    };
}

// The cases pin down which colour an added entry gets. On an occupied place a new name takes the
// current colour, but a name known from another place brings its own: with 5 B in Blau, entering 3
// B gives Blau although Gruen is current. On a free place a known name is accepted only if the
// current colour equals its colour, otherwise the list stays as it was and a message appears.
TEST_F(TabellenDialogeTest, BesondereTabellenplaetze) {
    struct Fall {
        const char* name;
        std::vector<Eintrag> vorher;
        COLORREF farbe;
        Schritte schritte;
        std::vector<Eintrag> nachher;
        // Expected rows of the list while the dialog is still open; the number after # follows the
        // row position from 0, so it has to be renumbered after a deletion.
        std::vector<std::wstring> zeilen;
        std::vector<std::wstring> meldungen;
    };
    // clang-format off
    const Fall faelle[] = {
        {"Erster Eintrag", {}, Rot, [](HWND d) { Eintragen(d, L"3", L"A"); },
         {{3, L"A", Rot}}, {L"Platz 3 A#0"}, {}},
        {"Gleicher Platz, neue Art: aktuelle Farbe", {{3, L"A", Rot}}, Gruen,
         [](HWND d) { Eintragen(d, L"3", L"B"); },
         {{3, L"B", Gruen}}, {L"Platz 3 B#0"}, {}},
        {"Gleicher Platz, bekannte Art: deren Farbe", {{3, L"A", Rot}, {5, L"B", Blau}}, Gruen,
         [](HWND d) { Eintragen(d, L"3", L"B"); },
         {{3, L"B", Blau}, {5, L"B", Blau}}, {L"Platz 3 B#0", L"Platz 5 B#1"}, {}},
        {"Gleiche Art in anderer Farbe abgelehnt, nach Wahl der Zeile angenommen", {{3, L"A", Rot}}, Gruen,
         [](HWND d) {
             // A is known in Rot but Gruen is current, so place 5 is refused. Clicking row 0 loads
             // place, name and also the colour of that entry; after that the same input 5 A fits
             // and is added in Rot.
             Eintragen(d, L"5", L"A");
             kvtest::KlickeZeile(GetDlgItem(d, IDC_TP_LISTE), 0);
             EXPECT_EQ(kvtest::Text(d, IDC_TP_PLATZ), L"3");
             EXPECT_EQ(kvtest::Text(d, IDC_TP_NAME), L"A");
             Tippe(d, IDC_TP_PLATZ, L"5");
             Druecke(d, IDC_TP_ADD);
         },
         {{3, L"A", Rot}, {5, L"A", Rot}}, {L"Platz 3 A#0", L"Platz 5 A#1"}, {L"Farbe flasch"}},
        {"Leere Felder abgelehnt", {}, Rot,
         [](HWND d) {
             // Each attempt leaves a different field empty and must bring its own message, hence
             // the two equal expected titles.
             Eintragen(d, L"4", L"");
             Eintragen(d, L"", L"A");
         },
         {}, {}, {L"Leeres Feld", L"Leeres Feld"}},
        {"Löschen des ersten von dreien", {{1, L"M", Blau}, {2, L"CL", Gruen}, {17, L"Ab", Rot}}, Rot,
         [](HWND d) {
             kvtest::KlickeZeile(GetDlgItem(d, IDC_TP_LISTE), 0);
             Druecke(d, IDC_TP_LOESCHEN);
             // The colour list must lose its field together with the row and be renumbered too,
             // otherwise colours and rows would no longer belong together.
             EXPECT_EQ(kvtest::Eintraege(d, IDC_TP_FARBLISTE, true),
                       (std::vector<std::wstring>{L"1#0", L"1#1"}));
         },
         {{2, L"CL", Gruen}, {17, L"Ab", Rot}}, {L"Platz 2 CL#0", L"Platz 17 Ab#1"}, {}},
        {"Löschen ohne gewählte Zeile", {{1, L"M", Blau}}, Rot, [](HWND d) { Druecke(d, IDC_TP_LOESCHEN); },
         {{1, L"M", Blau}}, {L"Platz 1 M#0"}, {}},
        {"Farbe ändern färbt alle Plätze der Art", {{1, L"M", Blau}, {2, L"CL", Gruen}, {3, L"CL", Gruen}}, Rot,
         [](HWND d) {
             // The name field decides which entries are recoloured, no row is selected: places 2
             // and 3 both turn from Gruen to Rot, while M keeps Blau.
             Tippe(d, IDC_TP_NAME, L"CL");
             Druecke(d, IDC_TP_FARBE_AENDERN);
         },
         {{1, L"M", Blau}, {2, L"CL", Rot}, {3, L"CL", Rot}},
         {L"Platz 1 M#0", L"Platz 2 CL#1", L"Platz 3 CL#2"}, {}},
        {"Farbe ändern ohne Art ändert nichts", {{1, L"M", Blau}}, Rot,
         [](HWND d) { Druecke(d, IDC_TP_FARBE_AENDERN); },
         {{1, L"M", Blau}}, {L"Platz 1 M#0"}, {}},
        {"Farbe aus der Farbwahl (Knopf 16 ist weiß)", {}, Rot,
         [](HWND d) {
             // The answer has to be set before the press, because the press opens the Farbwahl and
             // the next step already needs the chosen colour.
             kvtest::AntworteMit(16);
             Druecke(d, IDC_TP_FARBE);
             Eintragen(d, L"1", L"Meister");
         },
         {{1, L"Meister", Weiss}}, {L"Platz 1 Meister#0"}, {L""}},
        {"Farbe über die weiteren Farben der Farbwahl", {}, Rot,
         [](HWND d) {
             // Two windows open one after the other, so the order counts: the first answer is for
             // the Farbwahl, the second drives the system colour dialog opened from it.
             kvtest::AntworteMit(KvFarbwahl::ID_WEITERE);
             kvtest::FuehreDialog(FarbdialogMit(Blau));
             Druecke(d, IDC_TP_FARBE);
             Eintragen(d, L"1", L"Meister");
         },
         {{1, L"Meister", Blau}}, {L"Platz 1 Meister#0"}, {L"", L"Farbe"}},
        {"Abgebrochene Farbwahl behält die Farbe", {}, Rot,
         [](HWND d) {
             // Posted rather than sent, so the window closes from its own message loop after these
             // steps have returned.
             kvtest::FuehreDialog([](HWND f) { PostMessageW(f, WM_CLOSE, 0, 0); });
             Druecke(d, IDC_TP_FARBE);
             Eintragen(d, L"1", L"Meister");
         },
         {{1, L"Meister", Rot}}, {L"Platz 1 Meister#0"}, {L""}},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DialogTabellenplatz dlg(IDD_TABELLENPLATZ);
        // Legend and colour must be set before Fuehre, since the dialog shows them from the moment
        // it opens.
        Setze(dlg.Legende, f.vorher);
        dlg.Farbe = f.farbe;
        std::vector<std::wstring> zeilen;
        EXPECT_EQ(Fuehre(dlg,
                         [&](HWND d) {
                             f.schritte(d);
                             // Read after the steps but before OK, because the list box is gone
                             // once the dialog ends.
                             zeilen = kvtest::Eintraege(d, IDC_TP_LISTE, true);
                             Druecke(d, IDOK);
                         }),
                  IDOK);
        EXPECT_EQ(Eintraege(dlg.Legende), f.nachher);
        EXPECT_EQ(zeilen, f.zeilen);
        EXPECT_EQ(Meldungen(), f.meldungen);
    }
}

// Die Farbfelder zeigen die Farbe ihres Eintrags mit 2 Pixeln Rand; der Farbknopf die aktuelle Farbe.
TEST_F(TabellenDialogeTest, FarbfelderUndBild) {
    DialogTabellenplatz dlg(IDD_TABELLENPLATZ);
    Setze(dlg.Legende, {{1, L"Meister", Gruen}, {2, L"Champions League", Blau}, {16, L"Relegation", Rot}});
    dlg.Farbe = Rot;
    COLORREF mitte = 0, rand = 0, knopf = 0;
    bool oben = false;
    const INT_PTR ergebnis = Fuehre(dlg, [&](HWND d) {
        HWND farben = GetDlgItem(d, IDC_TP_FARBLISTE);
        RECT zeile{};
        // Index 1 is the second row, Champions League in Blau. Its neighbours and the current
        // colour differ from Blau, so a pixel from the wrong row or from the button colour would
        // be noticed.
        SendMessageW(farben, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&zeile));
        const kvtest::Selbstbild liste(farben);
        mitte = liste.Pixel((zeile.left + zeile.right) / 2, (zeile.top + zeile.bottom) / 2);
        // The topmost pixel line of the row lies within the margin and so must not show the
        // entry's colour.
        rand = liste.Pixel((zeile.left + zeile.right) / 2, zeile.top);
        HWND knopfFenster = GetDlgItem(d, IDC_TP_FARBE);
        RECT k{};
        GetClientRect(knopfFenster, &k);
        knopf = kvtest::Selbstbild(knopfFenster).Pixel(k.right / 2, k.bottom / 2);
        oben = (GetWindowLongW(d, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(L"DialogTabellenplatz.png"));
        PostMessageW(d, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(ergebnis, IDCANCEL) << "der Schließknopf endet mit 2";
    EXPECT_EQ(mitte, Blau);
    EXPECT_NE(rand, Blau);
    EXPECT_EQ(knopf, Rot);
    EXPECT_TRUE(oben);
}

TEST_F(TabellenDialogeTest, FarbfelderRollenMitDenZeilen) {
    DialogTabellenplatz dlg(IDD_TABELLENPLATZ);
    std::vector<Eintrag> viele;
    // Enough rows that the list can really scroll: a list box limits the top index so that its
    // last page stays full, and 12 of 30 is reachable as long as no more than 18 rows fit.
    for (int platz = 1; platz <= 30; ++platz)
        viele.push_back({platz, L"Mittelfeld", Gruen});
    Setze(dlg.Legende, viele);
    LRESULT oben = -1;
    Fuehre(dlg, [&](HWND d) {
        HWND zeilen = GetDlgItem(d, IDC_TP_LISTE);
        SendMessageW(zeilen, LB_SETTOPINDEX, 12, 0);
        // Carries out the pending paint at once, so that whatever the dialog does while drawing
        // the rows has happened before the colour list is asked for its top row.
        UpdateWindow(zeilen);
        oben = SendDlgItemMessageW(d, IDC_TP_FARBLISTE, LB_GETTOPINDEX, 0, 0);
        Druecke(d, IDOK);
    });
    EXPECT_EQ(oben, 12);
}

TEST_F(TabellenDialogeTest, PlatzfindungLiestDieWahl) {
    struct Fall {
        const char* name;
        Schritte schritte;
        INT_PTR ergebnis;
        // Index from 0 in the combo box; -1 means nothing was chosen.
        int auswahl;
    };
    const Fall faelle[] = {
        {"OK ohne Wahl", [](HWND d) { Druecke(d, IDOK); }, IDOK, -1},
        {"OK mit der dritten Reihenfolge",
         [](HWND d) {
             // CB_SETCURSEL sends no selection notification to the dialog, so the choice can only
             // be found by reading the combo box when closing.
             SendDlgItemMessageW(d, IDC_TPF_LISTE, CB_SETCURSEL, 2, 0);
             kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(L"DialogTabPlFind.png"));
             Druecke(d, IDOK);
         },
         IDOK, 2},
        {"Abbrechen liest die Wahl auch",
         [](HWND d) {
             SendDlgItemMessageW(d, IDC_TPF_LISTE, CB_SETCURSEL, 1, 0);
             Druecke(d, IDCANCEL);
         },
         IDCANCEL, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DialogTabPlFind dlg;
        dlg.AddEintrag(L"P | XD | X+ | Erg. Vergleich | X Auswärts Vergleich | X Auswärts gesamt");
        // A null entry is skipped: four calls give three rows, and the text of the fourth call
        // ends up at index 2.
        dlg.AddEintrag(nullptr);
        dlg.AddEintrag(L"P | Erg. Vergleich | XD | X+ | X Auswärts gesamt | Siege gesamt | Siege Ausw.");
        dlg.AddEintrag(L"P | XD | X+ | Punkte Vergleich | Erg. Vergleich");
        std::vector<std::wstring> eintraege;
        EXPECT_EQ(Fuehre(dlg,
                         [&](HWND d) {
                             for (int i = 0; i < SendDlgItemMessageW(d, IDC_TPF_LISTE, CB_GETCOUNT, 0, 0);
                                  ++i) {
                                 // CB_GETLBTEXT is given no buffer size, so every entry, including
                                 // the terminating null, must fit into these 256 characters.
                                 wchar_t text[256] = {};
                                 SendDlgItemMessageW(d, IDC_TPF_LISTE, CB_GETLBTEXT, i,
                                                     reinterpret_cast<LPARAM>(text));
                                 eintraege.push_back(text);
                             }
                             f.schritte(d);
                         }),
                  f.ergebnis);
        EXPECT_EQ(dlg.GetAuswahl(), f.auswahl);
        // ASSERT instead of EXPECT, because the next line accesses index 2.
        ASSERT_EQ(eintraege.size(), 3u);
        EXPECT_EQ(eintraege[2], L"P | XD | X+ | Punkte Vergleich | Erg. Vergleich");
    }
}

TEST_F(TabellenDialogeTest, GruppeOderFeld) {
    // IDOK stands for the group table and IDCANCEL for the field table, so Escape and the close
    // button count as choosing the field table; the caller cannot tell them apart.
    struct Fall {
        const char* name;
        Schritte schritte;
        INT_PTR ergebnis;
    };
    const Fall faelle[] = {
        {"Gruppe", [](HWND d) { Druecke(d, IDOK); }, IDOK},
        {"Feld", [](HWND d) { Druecke(d, IDCANCEL); }, IDCANCEL},
        {"Escape", [](HWND d) { PostMessageW(d, WM_KEYDOWN, VK_ESCAPE, 0); }, IDCANCEL},
        {"Schließknopf", [](HWND d) { PostMessageW(d, WM_CLOSE, 0, 0); }, IDCANCEL},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DialogGrpFld dlg;
        EXPECT_EQ(Fuehre(dlg,
                         [&](HWND d) {
                             // Only the first case expects IDOK, so the picture is written once,
                             // and before the steps close the window.
                             if (f.ergebnis == IDOK)
                                 kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(L"DialogGrpFld.png"));
                             f.schritte(d);
                         }),
                  f.ergebnis);
    }
}

} // namespace
