// Kombinationsfelder am echten System-Steuerelement: Einträge mit ihrer Textgrenze, Daten, Hinweis,
// Auswahl im Eingabeteil, aufgeklappte Liste, Auswahlmeldung; das erweiterte Kombinationsfeld mit
// seinem inneren Kombinationsfeld.
#include "gantrel/window/KvComboBox.h"

#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Runs the combo box wrappers against live system controls: a test creates a control inside the
// parent window from MitEltern, calls the wrapper, and checks either the value read back or the
// message that a Spion recorded. Tests of the plain control create their own combo, while the
// extended control gets one from its fixture's SetUp. A Spion is attached only after the control
// exists, and in one test it also answers in the control's place. Steps within a test build on
// each other, because indexes, selection and item data carry over.
class KvComboBoxTest : public kvtest::MitEltern {};

using kvtest::Text;

// Neither style set contains CBS_SORT, so AddString appends and the tests can derive indexes from
// the order of insertion.
constexpr unsigned long Aufklappliste = CBS_DROPDOWNLIST | WS_VISIBLE | WS_VSCROLL;
constexpr unsigned long MitEingabe = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VISIBLE | WS_VSCROLL;

// Einträge bis 511 Zeichen kommen ganz, längere und fehlende leer.
TEST_F(KvComboBoxTest, EintragstexteBis511Zeichen) {
    KvComboBox combo;
    ASSERT_EQ(combo.Create(Aufklappliste, 0, KvRect(10, 10, 200, 200), eltern, 80), 1);
    // The object already holds a window, so a second Create returns 0 and the first control stays
    // in use below.
    EXPECT_EQ(combo.Create(Aufklappliste, 0, 0, 0, 10, 10, eltern, 81), 0);
    struct Fall {
        const char* name;
        size_t laenge;
        bool ganz;
    };
    // 511 characters plus the terminator make 512, so 511 is the last length that arrives; at 512
    // the result is empty, not cut to 511.
    const Fall faelle[] = {{"kurz", 9, true}, {"511", 511, true}, {"512", 512, false}, {"600", 600, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::wstring text(f.laenge, L'a');
        text.back() = L'z';
        const int index = combo.AddString(text.c_str());
        ASSERT_GE(index, 0);
        // The length is reported in full even where GetText returns nothing, which lets a caller
        // tell an overlong entry from an empty one.
        EXPECT_EQ(combo.GetLbTextLen(index), static_cast<int>(f.laenge));
        EXPECT_EQ(Text(combo.GetText(index)), f.ganz ? text : L"");
    }
    EXPECT_EQ(Text(combo.GetText(99)), L"");
    EXPECT_EQ(combo.GetCount(), 4);
}

TEST_F(KvComboBoxTest, AuswahlDatenUndSuche) {
    KvComboBox combo;
    ASSERT_TRUE(combo.Create(Aufklappliste, 0, 10, 10, 200, 200, eltern, 82));
    for (const wchar_t* t : {L"Gruppe A", L"Gruppe B", L"Finale"})
        combo.AddString(t);
    // Inserting at 0 moves the rest up: Achtelfinale 0, Gruppe A 1, Gruppe B 2, Finale 3. The
    // indexes below depend on this.
    EXPECT_EQ(combo.InsertString(0, L"Achtelfinale"), 0);
    // The value needs more than 32 bits, so a wrapper that cut item data to an int would fail
    // here.
    const long long zeiger = 0x7FEDCBA98765LL;
    EXPECT_NE(combo.SetItemData(2, zeiger), CB_ERR);
    EXPECT_EQ(combo.GetItemData(2), zeiger);
    // A start of -1 searches from the top. FindString accepts a prefix, so "Grup" finds Gruppe A
    // at 1, while the exact search wants the whole text.
    EXPECT_EQ(combo.FindString(-1, L"Grup"), 1);
    EXPECT_EQ(combo.FindStringExact(-1, L"Grup"), CB_ERR);
    EXPECT_EQ(combo.SelectString(-1, L"Fin"), 3);
    EXPECT_EQ(combo.GetCurSel(), 3);
    EXPECT_EQ(combo.SetCurSel(1), 1);
    EXPECT_EQ(Text(combo.GetText(combo.GetCurSel())), L"Gruppe A");
    // The result is the number of entries left. Gruppe B moves from 2 to 1 and must take its data
    // along.
    EXPECT_EQ(combo.DeleteString(0), 3);
    EXPECT_EQ(combo.GetItemData(1), zeiger);

    EXPECT_TRUE(combo.SetMinVisible(5));
    EXPECT_EQ(combo.GetMinVisible(), 5);
    EXPECT_NE(combo.SetExtendedUI(TRUE), CB_ERR);
    EXPECT_EQ(combo.GetExtendedUI(), TRUE);
    // Index -1 means the selection field, not a list entry.
    EXPECT_NE(combo.SetItemHeight(-1, 25), CB_ERR);
    EXPECT_GE(combo.GetItemHeight(-1), 25); // Wine zählt den Rand mit
    EXPECT_EQ(combo.SetDroppedWidth(300), 300);
    EXPECT_EQ(combo.GetDroppedWidth(), 300);
    combo.SetHorizontalExtent(400);
    EXPECT_EQ(combo.GetHorizontalExtent(), 400);
    // Windows reads the structure's size first, so it must be set before the call.
    COMBOBOXINFO info{sizeof(info)};
    EXPECT_TRUE(combo.GetComboBoxInfo(&info));
    EXPECT_EQ(info.hwndCombo, static_cast<HWND>(combo));

    combo.ResetContent();
    EXPECT_EQ(combo.GetCount(), 0);
    // Copying creates no second control; both objects refer to one window.
    KvComboBox kopie(combo);
    EXPECT_EQ(static_cast<HWND>(kopie), static_cast<HWND>(combo));
}

TEST_F(KvComboBoxTest, EingabeteilHinweisUndAufklappen) {
    KvComboBox combo;
    ASSERT_TRUE(combo.Create(MitEingabe, 0, 10, 10, 200, 200, eltern, 83));
    combo.AddString(L"Bundesliga");
    combo.SetWindowTextW(L"Regionalliga");
    kvtest::Spion spion(combo);
    EXPECT_TRUE(combo.SetEditSel(2, 5));
    ASSERT_NE(spion.Letzte(CB_SETEDITSEL), nullptr);
    EXPECT_EQ(spion.Letzte(CB_SETEDITSEL)->wParam, 0u);
    // Start goes into the low word and end into the high word: (5 << 16) | 2 for the range 2 to 5.
    EXPECT_EQ(spion.Letzte(CB_SETEDITSEL)->lParam, (5 << 16) | 2);
    unsigned long anfang = 0, ende = 0;
    combo.GetEditSel(&anfang, &ende);
    EXPECT_EQ(anfang, 2u);
    EXPECT_EQ(ende, 5u);
    combo.LimitText(4);
    COMBOBOXINFO info{sizeof(info)};
    ASSERT_TRUE(combo.GetComboBoxInfo(&info));
    // The limit is sent to the combo box but takes effect in its edit control, so it is read from
    // hwndItem.
    EXPECT_EQ(::SendMessageW(info.hwndItem, EM_GETLIMITTEXT, 0, 0), 4);

    EXPECT_TRUE(combo.ShowDropDown(TRUE));
    EXPECT_TRUE(combo.GetDroppedState());
    KvRect liste = combo.GetDroppedControlRect();
    EXPECT_GT(liste.right - liste.left, 0);
    combo.ShowDropDown(FALSE);
    EXPECT_FALSE(combo.GetDroppedState());
}

// Wine 8 kennt den Hinweis des Kombinationsfelds nicht; der Spion antwortet an seiner Stelle, wie
// Windows es tut. Auch ein randvoller Puffer kommt abgeschlossen zurück.
TEST_F(KvComboBoxTest, Hinweistext) {
    KvComboBox combo;
    ASSERT_TRUE(combo.Create(MitEingabe, 0, 10, 10, 200, 200, eltern, 85));
    kvtest::Spion spion(combo);
    std::wstring hinweis;
    // Returning true makes antwort the result of the message; returning false leaves the message
    // to the control.
    spion.antworte = [&](unsigned int nachricht, WPARAM wParam, LPARAM lParam, LRESULT& antwort) {
        if (nachricht == CB_SETCUEBANNER) {
            // The text is copied because the pointer may die with the call, as the 600-character
            // temporary below does.
            hinweis = reinterpret_cast<const wchar_t*>(lParam);
            antwort = 1;
            return true;
        }
        if (nachricht != CB_GETCUEBANNER) return false;
        auto* puffer = reinterpret_cast<wchar_t*>(wParam);
        const size_t groesse = static_cast<size_t>(lParam);
        // A hint that fits is copied with its terminator. One of 600 characters fills all 512
        // places and leaves no terminator, so the wrapper has to supply it.
        const std::wstring voll = hinweis.size() < groesse ? hinweis + L'\0' : hinweis;
        std::copy_n(voll.begin(), std::min(voll.size(), groesse), puffer);
        antwort = 1;
        return true;
    };
    EXPECT_TRUE(combo.SetCueBanner(L"Liga wählen"));
    EXPECT_EQ(spion.Letzte(CB_SETCUEBANNER)->wParam, 0u);
    EXPECT_EQ(Text(combo.GetCueBanner()), L"Liga wählen");
    EXPECT_EQ(spion.Letzte(CB_GETCUEBANNER)->lParam, 512);
    combo.SetCueBanner(std::wstring(600, L'h').c_str());
    // Of the 512 places one goes to the terminator, leaving 511 characters.
    EXPECT_EQ(Text(combo.GetCueBanner()), std::wstring(511, L'h'));
}

TEST_F(KvComboBoxTest, AuswahlMitDerTasteMeldetSich) {
    KvComboBox combo;
    ASSERT_TRUE(combo.Create(Aufklappliste, 0, 10, 10, 200, 200, eltern, 84));
    for (const wchar_t* t : {L"A", L"B", L"C"})
        combo.AddString(t);
    kvtest::PruefeAuswahlPerTaste(combo, eltern, CBN_SELCHANGE, 84);
}

// ---------------------------------------------------------------------------------------------
// Erweitertes Kombinationsfeld

class KvComboExBoxTest : public kvtest::MitEltern {
protected:
    void SetUp() override {
        MitEltern::SetUp();
        // This registers the window class of the extended combo box; without it the Create below
        // could fail.
        INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_USEREX_CLASSES};
        ASSERT_TRUE(::InitCommonControlsEx(&icc));
        ASSERT_EQ(combo.Create(MitEingabe, 0, 10, 10, 200, 200, eltern, 90), 1);
    }
    KvComboExBox combo;
};

TEST_F(KvComboExBoxTest, EintraegeUndInneresKombinationsfeld) {
    EXPECT_EQ(combo.Create(MitEingabe, 0, 0, 0, 10, 10, eltern, 91), 0);
    EXPECT_EQ(combo.InsertItem(0, L"Nord"), 0);
    EXPECT_EQ(combo.InsertItem(1, L"Süd"), 1);
    // Index -1 appends, here at position 2.
    EXPECT_EQ(combo.InsertItem(-1, L"West"), 2);
    EXPECT_TRUE(combo.SetItem(1, L"Südwest"));
    EXPECT_EQ(Text(combo.GetItem(1)), L"Südwest");
    // Die sieben Werte setzen nur den Text, an der Stelle des dritten Werts.
    EXPECT_EQ(combo.InsertItem(99, L"Ost", 0, 4, 5, 6, 4711), 0);
    // The 99 is not taken as the index. The order is now Ost, Nord, Südwest, West.
    EXPECT_EQ(Text(combo.GetItem(0)), L"Ost");

    KvComboBox innen = combo.GetComboControl();
    ASSERT_NE(static_cast<HWND>(innen), nullptr);
    EXPECT_NE(static_cast<HWND>(innen), static_cast<HWND>(combo));
    EXPECT_EQ(innen.GetCount(), 4);
    EXPECT_EQ(innen.SetCurSel(2), 2);
    // The extended control passes the query to its inner combo box, so a selection made there
    // shows here too.
    EXPECT_EQ(combo.SendMessageW(CB_GETCURSEL, 0, 0), 2);

    EXPECT_EQ(combo.DeleteItem(0), 3);
    EXPECT_EQ(Text(combo.GetItem(0)), L"Nord");
    EXPECT_NE(combo.GetEditControl(), nullptr);
    EXPECT_FALSE(combo.HasEditChange());
}

TEST_F(KvComboExBoxTest, SatzformenOhneSatzSchickenNichts) {
    // Attached after SetUp, so messages from creation are not in the list that must stay empty
    // below.
    kvtest::Spion spion(combo);
    EXPECT_EQ(combo.GetItem(static_cast<COMBOBOXEXITEMW*>(nullptr)), 0);
    EXPECT_EQ(combo.InsertItem(static_cast<COMBOBOXEXITEMW*>(nullptr)), 0);
    EXPECT_EQ(combo.SetItem(static_cast<COMBOBOXEXITEMW*>(nullptr)), 0);
    EXPECT_TRUE(spion.eintraege.empty());

    wchar_t text[] = L"Mitte";
    COMBOBOXEXITEMW eintrag{};
    // The mask names the valid fields; without CBEIF_LPARAM the 77 would be ignored.
    eintrag.mask = CBEIF_TEXT | CBEIF_LPARAM;
    eintrag.iItem = 0;
    eintrag.pszText = text;
    eintrag.lParam = 77;
    EXPECT_EQ(combo.InsertItem(&eintrag), 0);
    COMBOBOXEXITEMW gelesen{};
    // Asking for lParam alone needs no text buffer.
    gelesen.mask = CBEIF_LPARAM;
    gelesen.iItem = 0;
    EXPECT_TRUE(combo.GetItem(&gelesen));
    EXPECT_EQ(gelesen.lParam, 77);
}

TEST_F(KvComboExBoxTest, BildlisteStileUndFormat) {
    HIMAGELIST bilder = ::ImageList_Create(16, 16, ILC_COLOR32, 2, 2);
    EXPECT_EQ(combo.SetImageList(bilder), nullptr);
    EXPECT_EQ(combo.GetImageList(), bilder);
    combo.SetExtendedStyle(CBES_EX_NOEDITIMAGE, CBES_EX_NOEDITIMAGE);
    // Other style bits may be set as well, so only this one is compared.
    EXPECT_EQ(combo.GetExtendedStyle() & CBES_EX_NOEDITIMAGE,
              static_cast<unsigned long>(CBES_EX_NOEDITIMAGE));
    EXPECT_TRUE(combo.GetUnicodeFormat());
    combo.SetWindowTheme(L"Explorer");
    // The control goes before the image list, so it never holds a destroyed handle.
    combo.DestroyWindow();
    ::ImageList_Destroy(bilder);
}

TEST_F(KvComboExBoxTest, FokusAbgeben) {
    // The focus has to start inside the control, otherwise KillComboFocus would have nothing to
    // give up.
    HWND eingabe = combo.GetEditControl();
    ASSERT_NE(eingabe, nullptr);
    ::SetFocus(eingabe);
    ASSERT_EQ(::GetFocus(), eingabe);
    kvtest::Spion spion(combo);
    EXPECT_TRUE(kvtest::BekommtFokus(eltern, [&] { combo.KillComboFocus(); }));
    EXPECT_EQ(spion.Letzte(WM_CREATE), nullptr);
    // Liegt der Fokus anderswo, bleibt er dort.
    combo.KillComboFocus();
    EXPECT_EQ(::GetFocus(), static_cast<HWND>(eltern));
}

} // namespace
