// Eingabefeld am echten System-Steuerelement: Zeilentexte, Auswahl und Ersetzen mit Meldung an das
// Elternfenster, Grenzen und die Nachrichtenparameter, die die Hülle zusammensetzt.
#include "gantrel/window/KvEdit.h"

#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class KvEditTest : public kvtest::MitEltern {};

constexpr unsigned long Einzeilig = ES_LEFT | ES_AUTOHSCROLL | WS_VISIBLE;
// ES_AUTOHSCROLL also turns off word wrap. Without it a long line would be broken at the control's
// width, and the line numbers in these tests would count the broken pieces.
constexpr unsigned long Mehrzeilig = ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL | WS_VISIBLE;

TEST_F(KvEditTest, AnlegenAnhaengenKopieren) {
    KvEdit feld;
    ASSERT_EQ(feld.Create(Einzeilig, WS_EX_CLIENTEDGE, KvRect(10, 10, 150, 24), eltern, 50), 1);
    // The object already has a window, so a second Create is refused with 0 and the first window
    // stays, as the extended style check below confirms.
    EXPECT_EQ(feld.Create(Einzeilig, 0, 0, 0, 10, 10, eltern, 51), 0);
    EXPECT_TRUE(feld.GetWindowLongPtrW(GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    feld.SetWindowTextW(L"Müller");
    // Built from the bare handle, this object refers to the same control, as does the copy; both
    // read the text set through feld.
    KvEdit angehaengt(static_cast<HWND>(feld));
    KvEdit kopie(feld);
    EXPECT_TRUE(angehaengt.IsAttached());
    EXPECT_EQ(kvtest::Text(angehaengt.GetLine(0)), L"Müller");
    EXPECT_EQ(kvtest::Text(kopie.GetLine(0)), L"Müller");
}

// Eine Zeile kommt ganz, wie lang die anderen auch sind; leere und fehlende Zeilen geben "".
TEST_F(KvEditTest, ZeilenGanzUndEinzeln) {
    // The line number counts from 0, so 2 means the third line.
    struct Fall {
        const char* name;
        unsigned long stil;
        const wchar_t* text;
        int zeile;
        const wchar_t* erwartet;
    };
    const Fall faelle[] = {
        {"einzeilig", Einzeilig, L"Müller", 0, L"Müller"},
        {"einzeilig leer", Einzeilig, L"", 0, L""},
        {"dritte Zeile", Mehrzeilig, L"Eins\r\nZweiundzwanzig\r\nDrei\r\nVier", 2, L"Drei"},
        {"lange Zeile", Mehrzeilig, L"Eins\r\nZweiundzwanzig\r\nDrei", 1, L"Zweiundzwanzig"},
        {"letzte Zeile", Mehrzeilig, L"Eins\r\nZweiundzwanzig\r\nDrei\r\nVier", 3, L"Vier"},
        {"leere Zeile", Mehrzeilig, L"A\r\n\r\nC", 1, L""},
        {"fehlende Zeile", Mehrzeilig, L"A\r\nB", 9, L""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        KvEdit feld;
        ASSERT_TRUE(feld.Create(f.stil, 0, 10, 10, 300, 120, eltern, 1));
        feld.SetWindowTextW(f.text);
        EXPECT_EQ(kvtest::Text(feld.GetLine(f.zeile)), f.erwartet);
        // Each row gets a fresh control, so neither style nor text carries over from the row
        // before.
        feld.DestroyWindow();
    }
}

TEST_F(KvEditTest, ZeileMitHoechstzahlOderInEinenPuffer) {
    KvEdit feld;
    ASSERT_TRUE(feld.Create(Mehrzeilig, 0, 10, 10, 300, 120, eltern, 1));
    feld.SetWindowTextW(L"Eins\r\nZweiundzwanzig\r\nDrei");
    // The maximum counts characters: 4 cuts "Zweiundzwanzig" to "Zwei", 100 is more than its 14
    // and gives the whole line, and a negative value gives an empty text.
    EXPECT_EQ(kvtest::Text(feld.GetLine(1, 4)), L"Zwei");
    EXPECT_EQ(kvtest::Text(feld.GetLine(1, 100)), L"Zweiundzwanzig");
    EXPECT_EQ(kvtest::Text(feld.GetLine(1, -3)), L"");

    // Die Pufferformen schließen nicht ab: hinter den kopierten Zeichen bleibt stehen, was da war.
    std::wstring puffer(20, L'#');
    // This form is not told the size of the buffer, so the caller must provide room for the whole
    // line. The returned count is the only sign of where the text ends.
    EXPECT_EQ(feld.GetLine(2, puffer.data()), 4);
    EXPECT_EQ(puffer.substr(0, 5), L"Drei#");
    puffer.assign(20, L'#');
    EXPECT_EQ(feld.GetLine(1, puffer.data(), 5), 5);
    EXPECT_EQ(puffer.substr(0, 6), L"Zweiu#");
    // A null buffer is answered with 0 characters.
    EXPECT_EQ(feld.GetLine(1, nullptr), 0);
}

// EM_GETLINE fasst höchstens 65535 Zeichen; eine längere Zeile kommt trotzdem ganz.
TEST_F(KvEditTest, ZeileUeber65535Zeichen) {
    KvEdit feld;
    ASSERT_TRUE(feld.Create(Mehrzeilig, 0, 10, 10, 300, 120, eltern, 1));
    // 0 does not forbid input but selects the largest limit the control supports.
    feld.LimitText(0);
    // 70000 does not fit into 16 bits and would shrink to 4464 there. The y in the last place
    // shows that the end of the line arrived too, not just the right length.
    std::wstring lang(70000, L'x');
    lang[69999] = L'y';
    feld.SetWindowTextW((lang + L"\r\nEnde").c_str());
    KvStringW zeile = feld.GetLine(0);
    EXPECT_EQ(zeile.getCount(), 70000u);
    EXPECT_EQ(zeile.GetChar(69999), L'y');
    EXPECT_EQ(kvtest::Text(feld.GetLine(1)), L"Ende");
}

TEST_F(KvEditTest, AuswahlErsetzenRueckgaengigUndMeldung) {
    KvEdit feld;
    ASSERT_TRUE(feld.Create(Einzeilig, 0, 10, 10, 200, 24, eltern, 60));
    feld.SetWindowTextW(L"FC Ort");
    // Undo buffer, modify flag and recorded notifications are reset, so that everything checked
    // below stems from ReplaceSel alone.
    feld.EmptyUndoBuffer();
    feld.SetModify(FALSE);
    eltern.meldungen.clear();
    // The end position is exclusive: 3 to 6 selects "Ort" in "FC Ort".
    feld.SetSel(3, 6);
    int anfang = -1, ende = -1;
    feld.GetSel(anfang, ende);
    EXPECT_EQ(anfang, 3);
    EXPECT_EQ(ende, 6);
    // TRUE makes the replacement undoable, which the Undo below relies on.
    feld.ReplaceSel(L"Stadt", TRUE);
    EXPECT_EQ(kvtest::Text(feld.GetLine(0)), L"FC Stadt");
    EXPECT_TRUE(feld.GetModify());
    EXPECT_EQ(eltern.Anzahl(WM_COMMAND, EN_CHANGE), 1);
    // The notification carries the control ID given to Create.
    EXPECT_EQ(eltern.meldungen.back().id, 60u);
    EXPECT_TRUE(feld.CanUndo());
    EXPECT_TRUE(feld.Undo());
    EXPECT_EQ(kvtest::Text(feld.GetLine(0)), L"FC Ort");
}

TEST_F(KvEditTest, GrenzenHinweisKennwortNurLesen) {
    KvEdit feld;
    ASSERT_TRUE(feld.Create(Einzeilig, 0, 10, 10, 200, 24, eltern, 1));
    feld.LimitText(5);
    EXPECT_EQ(feld.GetLimitText(), 5);
    // ReplaceSel obeys the text limit, so only the first 5 characters of "Borussia" go in.
    feld.ReplaceSel(L"Borussia", FALSE);
    EXPECT_EQ(kvtest::Text(feld.GetLine(0)), L"Borus");
    feld.SetLimitText(8);
    EXPECT_EQ(feld.GetLimitText(), 8);

    // TRUE keeps the hint visible even while the empty field has the focus.
    EXPECT_TRUE(feld.SetCueBanner(L"Mannschaft suchen", TRUE));
    KvStringW hinweis;
    EXPECT_TRUE(feld.GetCueBanner(hinweis));
    EXPECT_EQ(kvtest::Text(hinweis), L"Mannschaft suchen");

    feld.SetPasswordChar(L'*');
    EXPECT_EQ(feld.GetPasswordChar(), L'*');
    EXPECT_TRUE(feld.SetReadOnly(TRUE));
    EXPECT_TRUE(feld.GetWindowLongPtrW(GWL_STYLE) & ES_READONLY);
    // The left margin sits in the low word and the right one in the high word, here 4 and 7;
    // GetMargins returns the same packing.
    feld.SetMargins(EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(4, 7));
    EXPECT_EQ(feld.GetMargins(), MAKELONG(4, 7));
}

// Was die Hülle in die Parameter packt, so wie das Steuerelement es bekommt.
TEST_F(KvEditTest, ParameterDerNachrichten) {
    KvEdit feld;
    ASSERT_TRUE(feld.Create(Mehrzeilig, 0, 10, 10, 200, 80, eltern, 1));
    feld.SetWindowTextW(L"Anpfiff\r\nHalbzeit");
    kvtest::Spion spion(feld);
    EDITBALLOONTIP tipp{};
    // The structure is copied while the message is being handled, since the memory behind lParam
    // need not outlive the call.
    spion.beiNachricht = [&](unsigned int nachricht, WPARAM, LPARAM lParam) {
        if (nachricht == EM_SHOWBALLOONTIP) tipp = *reinterpret_cast<EDITBALLOONTIP*>(lParam);
    };
    feld.CharFromPos(5, 20);
    ASSERT_NE(spion.Letzte(EM_CHARFROMPOS), nullptr);
    // x goes into the low word and y into the high word: 20 * 65536 + 5 = 1310725. The POINT form
    // must pack the same way.
    EXPECT_EQ(spion.Letzte(EM_CHARFROMPOS)->lParam, 20 * 65536 + 5);
    feld.CharFromPos(POINT{7, 3});
    EXPECT_EQ(spion.Letzte(EM_CHARFROMPOS)->lParam, 3 * 65536 + 7);

    feld.ShowBallonTip(L"Achtung", L"Nur Ziffern", TTI_WARNING);
    // 32 is the size of the structure in a 64-bit build: two pointers, two 4-byte members and
    // padding after each of those.
    EXPECT_EQ(tipp.cbStruct, 32u);
    EXPECT_STREQ(tipp.pszTitle, L"Achtung");
    EXPECT_STREQ(tipp.pszText, L"Nur Ziffern");
    EXPECT_EQ(tipp.ttiIcon, TTI_WARNING);
    feld.HideBallonTip();
    EXPECT_NE(spion.Letzte(EM_HIDEBALLOONTIP), nullptr);

    // Zeilen und Zeichen: die zweite Zeile beginnt hinter "Anpfiff\r\n".
    EXPECT_EQ(feld.GetLineCount(), 2);
    EXPECT_EQ(feld.LineIndex(1), 9);
    EXPECT_EQ(feld.LineFromChar(10), 1);
    // LineLength takes a character position, not a line number: position 9 lies in "Halbzeit",
    // which has 8 characters.
    EXPECT_EQ(feld.LineLength(9), 8);
    KvPoint pos = feld.PosFromChar(9);
    // One pixel to the right and down lands inside the character. The low word of the result is
    // its index; the high word holds the line.
    EXPECT_EQ(LOWORD(feld.CharFromPos(pos.x + 1, pos.y + 1)), 9);
}

// Zeichen links vom sichtbaren Bereich liegen bei negativen Koordinaten.
TEST_F(KvEditTest, PositionLinksAusserhalbIstNegativ) {
    KvEdit feld;
    ASSERT_TRUE(feld.Create(Einzeilig, 0, 10, 10, 60, 24, eltern, 1));
    feld.SetWindowTextW(L"Borussia Mönchengladbach gegen Eintracht Braunschweig");
    // Both positions lie far beyond the text, so the caret goes to its end. ScrollCaret then
    // pushes the beginning out of the narrow field on the left.
    feld.SetSel(1000, 1000);
    feld.ScrollCaret();
    ASSERT_GT(feld.GetFirstVisibleLine(), 0); // einzeilig: das erste sichtbare Zeichen
    const KvPoint erstes = feld.PosFromChar(0);
    // The control returns the coordinates as 16-bit halves that must be read as signed. Read as
    // unsigned, -300 would become 65236 and fail here.
    EXPECT_LT(erstes.x, 0);
    EXPECT_GT(erstes.x, -1000);
    EXPECT_GE(erstes.y, 0);
}

} // namespace
