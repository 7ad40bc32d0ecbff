// Die Ergebnisdialoge als echte modale Dialoge aus den Vorlagen des Programms: der Test tippt, drückt Knöpfe
// und liest nach dem Ende Rückgabewert und Felder. Meldungen schließt der Wächter und schreibt sie mit.
// Geprüft wird auch, dass "Ergebnis" den Fokus ins Heimfeld setzt.
// KV_TEST_FOKUS_FAELLE: ErgebnisDialogeTest.ErgebnisZeigtWasDieAnsichtSetzt liest den Fokus, den der Dialog
// beim Zeigen setzt.
#include "app/dialogs/ErgebnisDialoge.h"

#include "app/resources/SpielDialogeIds.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using kvtest::Druecke;
using kvtest::Tippe;
using kvtest::KombiEingabe;
using kvtest::Schritte;

using ErgebnisDialogeTest = kvtest::MitDialog;

// Each row runs on a fresh DialogErgebnis, so nothing carries over from the row before. The steps
// act on the open dialog, and return value, fields and messages are compared once it has ended.
// Tore1 and Tore2 are written back on every way out, cancelling included: the Escape row starts
// with 2, types 5, ends as Abgebrochen and still expects 5.
TEST_F(ErgebnisDialogeTest, ErgebnisEndetJeNachKnopf) {
    struct Fall {
        const char* name;
        int tore1, tore2;
        Schritte schritte;
        INT_PTR ergebnis;
        int aus1, aus2;
        bool fertig, aktiv;
        // The texts expected from message boxes, in order. An empty list is a check too: the row
        // fails if a message appears that it doesn't name.
        std::vector<std::wstring> meldungen;
    };
    // clang-format off
    const Fall faelle[] = {
        {"Fertig mit getipptem Ergebnis", 0, 0,
         [](HWND d) {
             Tippe(d, IDC_ERG_TORE1, L"3");
             Tippe(d, IDC_ERG_TORE2, L"1");
             Druecke(d, IDOK);
         },
         IDOK, 3, 1, true, false, {}},
        {"Per Tastatur: Tab geht von Feld zu Feld und weiter zu Fertig", 0, 0,
         [](HWND d) { kvtest::TippeTasten(d, L"2\t1\t\r"); },
         IDOK, 2, 1, true, false, {}},
        {"Eingabe in einem Feld drückt den Standardknopf Aktiv", 0, 0,
         [](HWND d) { kvtest::TippeTasten(d, L"3\t1\r"); },
         DialogErgebnis::ErgebnisAktiv, 3, 1, false, true, {}},
        {"Getippt werden höchstens drei Zeichen", 0, 0,
         [](HWND d) {
             // The fourth character is dropped, so 1234 becomes 123. The second field isn't
             // touched and keeps its 0.
             Tippe(d, IDC_ERG_TORE1, L"1234");
             Druecke(d, IDOK);
         },
         IDOK, 123, 0, true, false, {}},
        {"Offen nach Plus und Minus; Minus bleibt bei 0", 0, 0,
         [](HWND d) {
             // Two presses on Plus take the first count from 0 to 2, while Minus on the second
             // stays at 0. IDCANCEL is the "Offen" button here: it hands the counts back but sets
             // neither Fertig nor Aktiv.
             Druecke(d, IDC_ERG_PLUS1);
             Druecke(d, IDC_ERG_PLUS1);
             Druecke(d, IDC_ERG_MINUS2);
             Druecke(d, IDCANCEL);
         },
         IDCANCEL, 2, 0, false, false, {}},
        {"Plus über drei Stellen hinaus", 999, 5,
         [](HWND d) {
             // The limit of three characters applies to typing only. The button counts on from 999
             // to 1000, and OK accepts the four digits; Minus takes the other side from 5 to 4.
             Druecke(d, IDC_ERG_PLUS1);
             Druecke(d, IDC_ERG_MINUS2);
             Druecke(d, IDOK);
         },
         IDOK, 1000, 4, true, false, {}},
        {"Aktiv", 1, 1, [](HWND d) { Druecke(d, IDC_SD_AKTIV); },
         DialogErgebnis::ErgebnisAktiv, 1, 1, false, true, {}},
        {"Escape bricht ab, anders als Offen", 2, 1,
         [](HWND d) {
             Tippe(d, IDC_ERG_TORE1, L"5");
             // Posted rather than sent, so that the key passes through the message loop, where
             // dialog keys are handled; a sent message would go straight to the window procedure.
             // The result must be Abgebrochen and not IDCANCEL, because IDCANCEL already means
             // "Offen" and a caller has to tell the two apart.
             PostMessageW(d, WM_KEYDOWN, VK_ESCAPE, 0);
         },
         DialogAbbruch::Abgebrochen, 5, 1, false, false, {}},
        {"Schließknopf bricht ab", 0, 0,
         [](HWND d) {
             Tippe(d, IDC_ERG_TORE2, L"7");
             // SC_CLOSE is the system command behind the close button, so this takes the same
             // route as a click on it. It ends like Escape, with Abgebrochen, and the typed 7 is
             // still written back.
             SendMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0);
         },
         DialogAbbruch::Abgebrochen, 0, 7, false, false, {}},
        {"Escape in der Meldung bricht nur die Meldung ab", -1, 2,
         [](HWND d) {
             // The steps for the message box have to be registered before OK is pressed, because
             // the box comes up during that press. Its Escape must not reach the dialog
             // underneath: that one has to stay open until the "Offen" press below, which is why
             // the row expects IDCANCEL and not Abgebrochen.
             kvtest::FuehreDialog([](HWND meldung) { PostMessageW(meldung, WM_KEYDOWN, VK_ESCAPE, 0); });
             Druecke(d, IDOK);
             Druecke(d, IDCANCEL);
         },
         IDCANCEL, -1, 2, false, false, {L"negatives Ergebnnis"}},
        {"Negatives Ergebnis wird abgelehnt", -1, 2,
         [](HWND d) {
             // With -1 in the first field OK only reports the error and leaves the dialog open.
             // The second press is needed to end the modal loop, and the negative value comes back
             // unchanged.
             Druecke(d, IDOK);
             Druecke(d, IDCANCEL);
         },
         IDCANCEL, -1, 2, false, false, {L"negatives Ergebnnis"}},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DialogErgebnis dlg(IDD_ERGEBNIS);
        dlg.Tore1 = f.tore1;
        dlg.Tore2 = f.tore2;
        // Fuehre returns only when the modal dialog has ended, so the fields checked below hold
        // their final values.
        EXPECT_EQ(Fuehre(dlg, f.schritte), f.ergebnis);
        EXPECT_EQ(dlg.Tore1, f.aus1);
        EXPECT_EQ(dlg.Tore2, f.aus2);
        EXPECT_EQ(dlg.Fertig, f.fertig);
        EXPECT_EQ(dlg.Aktiv, f.aktiv);
        EXPECT_EQ(Meldungen(), f.meldungen);
    }
}

// Namen, Bezeichnung, Logos und die Form ohne "Aktiv"; dazu das Bild des Dialogs.
TEST_F(ErgebnisDialogeTest, ErgebnisZeigtWasDieAnsichtSetzt) {
    const std::wstring lang = L"Borussia Mönchengladbach Amateure und Freunde"; // 45 Zeichen
    // The bitmap belongs to the test. It has to outlive the dialog that shows it and is therefore
    // deleted only at the very end.
    HBITMAP logo = CreateBitmap(16, 16, 1, 32, nullptr);
    DialogErgebnis dlg(IDD_ERGEBNIS);
    dlg.Name1 = lang.c_str();
    dlg.Name2 = L"Hertha";
    dlg.Bezeichnung = L"Tore";
    dlg.Bild1 = logo;
    dlg.OhneAktiv = true;
    dlg.Tore1 = 12;
    std::wstring name1, name2, bez1, bez2, knopf2;
    // The start values are the opposite of what is expected, here and in the flags below. If the
    // steps never ran, 99 would miss the tolerance of one pixel and the test would fail instead of
    // passing unnoticed.
    int breite = 0, versatzX = 99, versatzY = 99;
    bool aktivSichtbar = true, aktivAn = true, fokusImHeimfeld = false;
    DWORD auswahl = 0;
    HBITMAP gezeigt = nullptr;
    EXPECT_EQ(Fuehre(dlg,
                     [&](HWND d) {
                         // Everything is read while the dialog is open, since its controls no
                         // longer exist once Fuehre has returned.
                         name1 = kvtest::Text(d, IDC_ERG_NAME1);
                         name2 = kvtest::Text(d, IDC_ERG_NAME2);
                         bez1 = kvtest::Text(d, IDC_ERG_BEZ1);
                         bez2 = kvtest::Text(d, IDC_ERG_BEZ2);
                         knopf2 = kvtest::Text(d, IDCANCEL);
                         RECT r{};
                         GetWindowRect(GetDlgItem(d, IDC_ERG_NAME1), &r);
                         breite = r.right - r.left;
                         // Hidden and disabled are independent states of a window, so both are
                         // read: with OhneAktiv the button must be neither visible nor usable.
                         aktivSichtbar = IsWindowVisible(GetDlgItem(d, IDC_SD_AKTIV));
                         aktivAn = IsWindowEnabled(GetDlgItem(d, IDC_SD_AKTIV));
                         fokusImHeimfeld = GetFocus() == GetDlgItem(d, IDC_ERG_TORE1);
                         // With both parameters 0, EM_GETSEL packs the selection into its return
                         // value: start in the low word, end in the high word. For "12" fully
                         // selected that is 0 and 2.
                         auswahl = static_cast<DWORD>(SendDlgItemMessageW(d, IDC_ERG_TORE1, EM_GETSEL, 0, 0));
                         RECT dialog{}, besitzer{};
                         GetWindowRect(d, &dialog);
                         GetWindowRect(eltern, &besitzer);
                         // Compares the centres of dialog and owner. The integer halves may round
                         // differently, so the checks below allow a difference of one pixel.
                         versatzX = (dialog.left + dialog.right) / 2 - (besitzer.left + besitzer.right) / 2;
                         versatzY = (dialog.top + dialog.bottom) / 2 - (besitzer.top + besitzer.bottom) / 2;
                         gezeigt = reinterpret_cast<HBITMAP>(
                             SendDlgItemMessageW(d, IDC_SD_BILD1, STM_GETIMAGE, IMAGE_BITMAP, 0));
                         kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(L"DialogErgebnis.png"));
                         Druecke(d, IDCANCEL);
                     }),
              IDCANCEL);
    // The label shows at most 32 characters, here "Borussia Mönchengladbach Amateur", but its
    // width follows the full name: 45 characters at 9 pixels make 405.
    EXPECT_EQ(name1, lang.substr(0, 32));
    EXPECT_EQ(name2, L"Hertha");
    EXPECT_EQ(breite, 45 * 9) << "9 Pixel je Zeichen des ganzen Namens";
    EXPECT_EQ(bez1, L"Tore");
    EXPECT_EQ(bez2, L"Tore");
    // Without "Aktiv" the second button is labelled "Abbruch", yet it still ends the dialog with
    // IDCANCEL.
    EXPECT_EQ(knopf2, L"Abbruch");
    EXPECT_FALSE(aktivSichtbar);
    EXPECT_FALSE(aktivAn);
    EXPECT_TRUE(fokusImHeimfeld);
    EXPECT_EQ(LOWORD(auswahl), 0);
    EXPECT_EQ(HIWORD(auswahl), 2) << "ganzer Text von \"12\" markiert";
    // Only the presence of a picture is checked, not that it is the same handle as logo.
    EXPECT_NE(gezeigt, nullptr);
    EXPECT_LE(std::abs(versatzX), 1) << "mittig über dem Besitzer";
    EXPECT_LE(std::abs(versatzY), 1);
    EXPECT_EQ(dlg.Tore1, 12);
    DeleteObject(logo);
}

TEST_F(ErgebnisDialogeTest, KlickInsErgebnisfeldMarkiertAlles) {
    DialogErgebnis dlg(IDD_ERGEBNIS);
    dlg.Tore2 = 105;
    DWORD auswahl = 0;
    Fuehre(dlg, [&](HWND d) {
        HWND feld = GetDlgItem(d, IDC_ERG_TORE2);
        // Collapses the selection to a caret behind the first digit. Without this a selection left
        // over from opening or focus could pass for the effect of the click.
        SendMessageW(feld, EM_SETSEL, 1, 1);
        kvtest::Klicke(feld, 3, 3);
        auswahl = static_cast<DWORD>(SendMessageW(feld, EM_GETSEL, 0, 0));
        Druecke(d, IDOK);
    });
    EXPECT_EQ(LOWORD(auswahl), 0);
    EXPECT_EQ(HIWORD(auswahl), 3);
}

// Every row starts from 4:3 between "Heim" and "Gast". Unlike DialogErgebnis, this dialog writes
// goals back only when a result is accepted or "Aktiv" is pressed; after cancelling, 4:3 is still
// there whatever was typed.
TEST_F(ErgebnisDialogeTest, ErghrrEndetJeNachArt) {
    struct Fall {
        const char* name;
        bool zusatz;
        Schritte schritte;
        INT_PTR ergebnis;
        int tore1, tore2;
        // The winner as a name, not a number. It stays empty for a normal result even when one
        // side has more goals, as the 2:1 row shows; only Entscheidung and Los fill it.
        const wchar_t* sieger;
        bool entscheidung, los, fertig, aktiv;
        std::vector<std::wstring> meldungen;
    };
    // clang-format off
    const Fall faelle[] = {
        {"Normales Ergebnis, auch unentschieden", false,
         [](HWND d) {
             Tippe(d, IDC_HRR_TORE1, L"2");
             Tippe(d, IDC_HRR_TORE2, L"2");
             Druecke(d, IDOK);
         },
         IDOK, 2, 2, L"", false, false, true, false, {}},
        {"Per Tastatur: Tab ins Gastfeld, Eingabe ist Fertig", false,
         [](HWND d) {
             ::SetFocus(::GetDlgItem(d, IDC_HRR_TORE1));
             ::SendDlgItemMessageW(d, IDC_HRR_TORE1, EM_SETSEL, 0, -1);
             // The tab moves to the guest field and selects its text, so the 1 replaces the old 3
             // instead of being added to it.
             kvtest::TippeTasten(d, L"2\t1\r");
         },
         IDOK, 2, 1, L"", false, false, true, false, {}},
        {"Los für Tln2, nach einem fehlenden Sieger", false,
         [](HWND d) {
             // Choosing Los empties and locks the goal fields. OK without a winner is refused and
             // leaves the dialog open; with the second side chosen it returns ErgebnisLos and the
             // goals become 0:1.
             Druecke(d, IDC_HRR_LOS);
             EXPECT_EQ(kvtest::Text(d, IDC_HRR_TORE1), L"");
             EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDC_HRR_TORE1)));
             Druecke(d, IDOK);
             Druecke(d, IDC_HRR_SIEGER2);
             Druecke(d, IDOK);
         },
         DialogErghrr::ErgebnisLos, 0, 1, L"Gast", false, true, true, false, {L"Keine Wahl getroffen"}},
        {"Los für Tln 1", false,
         [](HWND d) {
             Druecke(d, IDC_HRR_LOS);
             Druecke(d, IDC_HRR_SIEGER1);
             Druecke(d, IDOK);
         },
         DialogErghrr::ErgebnisLos, 1, 0, L"Heim", false, true, true, false, {}},
        {"Entscheidung 2:2 abgelehnt, 3:2 angenommen", false,
         [](HWND d) {
             // A decision needs a winner, so 2:2 is refused. The refusal leaves the input alone:
             // only the first field is typed again, and the 2 in the second still counts towards
             // 3:2. The winner follows from the higher count.
             Druecke(d, IDC_HRR_ENTSCHEIDUNG);
             Tippe(d, IDC_HRR_TORE1, L"2");
             Tippe(d, IDC_HRR_TORE2, L"2");
             Druecke(d, IDOK);
             Tippe(d, IDC_HRR_TORE1, L"3");
             Druecke(d, IDOK);
         },
         IDOK, 3, 2, L"Heim", true, false, true, false, {L"Uentschieden"}},
        {"Entscheidung für den Gast", false,
         [](HWND d) {
             Druecke(d, IDC_HRR_ENTSCHEIDUNG);
             Tippe(d, IDC_HRR_TORE1, L"0");
             Tippe(d, IDC_HRR_TORE2, L"1");
             Druecke(d, IDOK);
         },
         IDOK, 0, 1, L"Gast", true, false, true, false, {}},
        {"Leeres Feld nach Los und zurück", false,
         [](HWND d) {
             // Going back from Los to normal clears and locks the choice of winner, but the goal
             // fields stay empty. OK therefore refuses the input, and the 4:3 in the dialog object
             // is kept.
             Druecke(d, IDC_HRR_LOS);
             Druecke(d, IDC_HRR_SIEGER1);
             Druecke(d, IDC_HRR_NORMAL);
             EXPECT_FALSE(kvtest::IstAn(d, IDC_HRR_SIEGER1));
             EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDC_HRR_SIEGER1)));
             Druecke(d, IDOK);
             Druecke(d, IDCANCEL);
         },
         IDCANCEL, 4, 3, L"", false, false, false, false, {L"Ergebnis falsch"}},
        {"Aktiv liest leere Felder als 0", false,
         [](HWND d) {
             // "Aktiv" is more lenient than OK: it takes the empty field as 0 and returns 0:3,
             // where OK refuses an empty field, as in the row above.
             Tippe(d, IDC_HRR_TORE1, L"");
             Druecke(d, IDC_SD_AKTIV);
         },
         DialogErghrr::ErgebnisAktiv, 0, 3, L"", false, false, false, true, {}},
        {"Zusatzergebnis: normal abgelehnt, Los geht", true,
         [](HWND d) {
             // With Zusatzergebnis set, a normal result is refused at the first OK. After
             // switching to Los the same button goes through, with 1:0 for the chosen first side.
             Druecke(d, IDOK);
             Druecke(d, IDC_HRR_LOS);
             Druecke(d, IDC_HRR_SIEGER1);
             Druecke(d, IDOK);
         },
         DialogErghrr::ErgebnisLos, 1, 0, L"Heim", false, true, true, false, {L"Ergebnis falsch"}},
        {"Escape nach einer Ablehnung bricht ab, anders als Offen", false,
         [](HWND d) {
             // Typing 4 against the preset 4 makes 4:4, which a decision refuses. Escape
             // afterwards must leave no trace of the attempt: 4:3, no winner and no Entscheidung.
             Druecke(d, IDC_HRR_ENTSCHEIDUNG);
             Tippe(d, IDC_HRR_TORE2, L"4");
             Druecke(d, IDOK);
             PostMessageW(d, WM_KEYDOWN, VK_ESCAPE, 0);
         },
         DialogAbbruch::Abgebrochen, 4, 3, L"", false, false, false, false, {L"Uentschieden"}},
        {"Schließknopf bricht ab", false,
         [](HWND d) { SendMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0); },
         DialogAbbruch::Abgebrochen, 4, 3, L"", false, false, false, false, {}},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DialogErghrr dlg(IDD_ERGHRR);
        dlg.Name1 = L"Heim";
        dlg.Name2 = L"Gast";
        dlg.Tore1 = 4;
        dlg.Tore2 = 3;
        dlg.Zusatzergebnis = f.zusatz;
        EXPECT_EQ(Fuehre(dlg, f.schritte), f.ergebnis);
        EXPECT_EQ(dlg.Tore1, f.tore1);
        EXPECT_EQ(dlg.Tore2, f.tore2);
        EXPECT_EQ(kvtest::Text(dlg.Sieger), f.sieger);
        EXPECT_EQ(dlg.Entscheidung, f.entscheidung);
        EXPECT_EQ(dlg.Los, f.los);
        EXPECT_EQ(dlg.Fertig, f.fertig);
        EXPECT_EQ(dlg.Aktiv, f.aktiv);
        // Normal is true in every row, also after Los and Entscheidung. The kind of result has to
        // be read from those two fields.
        EXPECT_TRUE(dlg.Normal);
        EXPECT_EQ(Meldungen(), f.meldungen);
    }
}

// Ein fertiges Spiel öffnet mit seiner Art und seinem Sieger vorgewählt: "Fertig" ohne neue Eingabe gibt
// dasselbe zurück.
TEST_F(ErgebnisDialogeTest, ErghrrZeigtDieArtDesFertigenSpiels) {
    struct Fall {
        const char* name;
        // art is the id of the button to preselect, with 0 for a normal result. sieger is 1 for
        // the first side, 2 for the second and 0 for none; the decision row needs none, because
        // 3:2 already names the winner.
        int art, sieger, tore1, tore2;
        INT_PTR ergebnis;
        const wchar_t* gewinner;
        bool entscheidung, los;
    };
    const Fall faelle[] = {
        {"Los für den Gast", IDC_HRR_LOS, 2, 0, 1, DialogErghrr::ErgebnisLos, L"Gast", false, true},
        {"Los für den Heim", IDC_HRR_LOS, 1, 1, 0, DialogErghrr::ErgebnisLos, L"Heim", false, true},
        {"Entscheidung", IDC_HRR_ENTSCHEIDUNG, 0, 3, 2, IDOK, L"Heim", true, false},
        {"Normal", 0, 0, 2, 2, IDOK, L"", false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DialogErghrr dlg(IDD_ERGHRR);
        dlg.Name1 = L"Heim";
        dlg.Name2 = L"Gast";
        dlg.Tore1 = f.tore1;
        dlg.Tore2 = f.tore2;
        dlg.VorwahlArt = f.art;
        dlg.VorwahlSieger = f.sieger;
        // OK is the only step, so goals, winner and return value can come only from the
        // preselection. For Los the 0:1 or 1:0 must match the chosen side again.
        EXPECT_EQ(Fuehre(dlg, [](HWND d) { Druecke(d, IDOK); }), f.ergebnis);
        EXPECT_EQ(dlg.Tore1, f.tore1);
        EXPECT_EQ(dlg.Tore2, f.tore2);
        EXPECT_EQ(kvtest::Text(dlg.Sieger), f.gewinner);
        EXPECT_EQ(dlg.Entscheidung, f.entscheidung);
        EXPECT_EQ(dlg.Los, f.los);
        EXPECT_TRUE(dlg.Fertig);
    }
}

// OhneEntscheidung locks both other kinds, Entscheidung and Los, and leaves normal as the selected
// one. The flags start inverted so that steps that never ran would be noticed.
TEST_F(ErgebnisDialogeTest, ErghrrOhneEntscheidungUndMitNamen) {
    DialogErghrr dlg(IDD_ERGHRR);
    dlg.Name1 = L"Bayern";
    dlg.Name2 = L"Dortmund";
    dlg.OhneEntscheidung = true;
    bool entscheidungAn = true, losAn = true, normalAn = false;
    std::wstring name1, sieger2;
    EXPECT_EQ(Fuehre(dlg,
                     [&](HWND d) {
                         entscheidungAn = IsWindowEnabled(GetDlgItem(d, IDC_HRR_ENTSCHEIDUNG));
                         losAn = IsWindowEnabled(GetDlgItem(d, IDC_HRR_LOS));
                         normalAn = kvtest::IstAn(d, IDC_HRR_NORMAL);
                         name1 = kvtest::Text(d, IDC_HRR_NAME1);
                         // The buttons for choosing the winner carry the names of the two sides,
                         // not the text of the template.
                         sieger2 = kvtest::Text(d, IDC_HRR_SIEGER2);
                         kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(L"DialogErghrr.png"));
                         Druecke(d, IDCANCEL);
                     }),
              IDCANCEL);
    EXPECT_FALSE(entscheidungAn);
    EXPECT_FALSE(losAn);
    EXPECT_TRUE(normalAn);
    EXPECT_EQ(name1, L"Bayern");
    EXPECT_EQ(sieger2, L"Dortmund");
}

TEST_F(ErgebnisDialogeTest, MannschaftWaehltIndexDesAufrufers) {
    struct Fall {
        const char* name;
        Schritte schritte;
        INT_PTR ergebnis;
        int auswahl;
    };
    // clang-format off
    const Fall faelle[] = {
        {"Erster der sortierten Liste ist der zweite Name", [](HWND d) { Druecke(d, IDOK); }, IDOK, 1},
        {"Zeile 1 der Liste ist der erste Name",
         [](HWND d) {
             SendDlgItemMessageW(d, IDC_MANN_NAMEN, CB_SETCURSEL, 1, 0);
             Druecke(d, IDOK);
         },
         IDOK, 0},
        {"Getippter Name ohne Eintrag",
         [](HWND d) {
             Tippe(GetDlgItem(d, IDC_MANN_NAMEN), KombiEingabe, L"Zzz");
             Druecke(d, IDOK);
         },
         IDOK, -1},
        {"Getippter Anfang eines Eintrags",
         [](HWND d) {
             // The beginning of a name is not enough, although "Wolfs" would fit just one entry.
             Tippe(GetDlgItem(d, IDC_MANN_NAMEN), KombiEingabe, L"Wolfs");
             Druecke(d, IDOK);
         },
         IDOK, -1},
        {"Getippter ganzer Name",
         [](HWND d) {
             // The full name counts even when typed by hand, and upper and lower case make no
             // difference.
             Tippe(GetDlgItem(d, IDC_MANN_NAMEN), KombiEingabe, L"wolfsburg");
             Druecke(d, IDOK);
         },
         IDOK, 0},
        {"Abbrechen", [](HWND d) { Druecke(d, IDCANCEL); }, IDCANCEL, -1},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DialogMannschaftErg dlg;
        dlg.Namen.AddElement(KvStringW(L"Wolfsburg"));
        dlg.Namen.AddElement(KvStringW(L"Augsburg"));
        EXPECT_EQ(Fuehre(dlg, f.schritte), f.ergebnis);
        EXPECT_EQ(dlg.Auswahl, f.auswahl);
    }
}

// An empty list doesn't block OK; the dialog closes and Auswahl stays -1. anzahl starts at -1 so
// that the 0 is known to come from the combo box.
TEST_F(ErgebnisDialogeTest, MannschaftOhneNamenUndBild) {
    DialogMannschaftErg dlg;
    int anzahl = -1;
    Fuehre(dlg, [&](HWND d) {
        anzahl = static_cast<int>(SendDlgItemMessageW(d, IDC_MANN_NAMEN, CB_GETCOUNT, 0, 0));
        kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(L"DialogMannschaftErg.png"));
        Druecke(d, IDOK);
    });
    EXPECT_EQ(anzahl, 0);
    EXPECT_EQ(dlg.Auswahl, -1);
}

} // namespace
