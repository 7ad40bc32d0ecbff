// Farb-, Schrift- und Suchdialog des Systems; der Wächter der Testhilfe schließt sie mit dem
// vorgegebenen Knopf.
#include "gantrel/window/KvStandardDialog.h"

#include "gantrel/base/GlobalData.h"
#include "gantrel/window/KvFensterListe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Opens the system's colour, font and find dialogs for real and compares what their wrapper
// objects report afterwards. A test names the button with kvtest::AntworteMit before the call to
// DoModal, then reads the return value and the settings kept in the object. The find dialog is
// still open when DoModal returns and reports to its owner by message, so its test pumps the
// message queue itself. The fixture clears the helper's dialog records before and after each test,
// so that counts such as size() == 1 start from zero.
class KvStandardDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        CFenster::SetHinstance(::GetModuleHandleW(nullptr));
        kvtest::LeereDialoge();
    }
    void TearDown() override { kvtest::LeereDialoge(); }
};

TEST_F(KvStandardDialogTest, FarbeMitDenEigenenFarbenDesObjekts) {
    KvColorDialog dlg;
    EXPECT_EQ(dlg.DoModal(), 0) << "ohne Create";
    EXPECT_TRUE(kvtest::Dialoge().empty());
    const COLORREF erwartet[16] = {RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),   RGB(0, 0, 128),
                                   RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192), RGB(128, 128, 128),
                                   RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),   RGB(0, 0, 255),
                                   RGB(255, 0, 255), RGB(0, 255, 255), RGB(218, 112, 214), RGB(165, 42, 42)};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(dlg.GetEigeneFarben()[i], erwartet[i]) << i;

    // CC_RGBINIT makes the dialog start with the colour passed here, so OK without a further
    // choice gives back exactly RGB(12, 34, 56).
    dlg.Create(CC_RGBINIT | CC_FULLOPEN, nullptr, 0, RGB(12, 34, 56), nullptr, nullptr, nullptr, nullptr);
    kvtest::AntworteMit(IDOK);
    EXPECT_NE(dlg.DoModal(), 0);
    EXPECT_EQ(dlg.GetColor(), RGB(12, 34, 56));
    ASSERT_EQ(kvtest::Dialoge().size(), 1u);

    // The copy is taken after the OK, so it carries the chosen colour; Cancel then yields 0 and
    // must leave that colour untouched.
    KvColorDialog kopie(dlg);
    kvtest::AntworteMit(IDCANCEL);
    EXPECT_EQ(kopie.DoModal(), 0);
    EXPECT_EQ(kopie.GetColor(), RGB(12, 34, 56));
}

class SchriftDialog : public KvFontDialog {
public:
    int gebunden = 0;
    UINT_PTR OnHook(UINT message, WPARAM, LPARAM) override {
        // Counts only if the window handle already leads back to this object while the dialog is
        // being shown, so gebunden == 1 proves the registration during the modal run.
        if (message == WM_SHOWWINDOW && KvXFindeWinObjekt(m_hWnd) == this) {
            ++gebunden;
            // Copied while the dialog is still open, because the test looks at it only after
            // DoModal has returned.
            aktuell = *GetCurrentLogFont();
        }
        return 0;
    }
    LOGFONTW aktuell{};
};

TEST_F(KvStandardDialogTest, SchriftUebernimmtDenVorbelegtenSatz) {
    SchriftDialog dlg;
    EXPECT_EQ(dlg.DoModal(), 0) << "ohne Create";
    LOGFONTW* lf = dlg.GetLogFont();
    // A negative lfHeight means character height; GetFontHigh is expected to return it without the
    // sign, so -16 becomes 16. CF_INITTOLOGFONTSTRUCT lets the dialog start from these fields,
    // which is why they are filled before DoModal.
    lf->lfHeight = -16;
    lf->lfWeight = FW_NORMAL;
    wcscpy(lf->lfFaceName, L"Tahoma");
    dlg.Create(CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_USESTYLE, nullptr);
    kvtest::AntworteMit(IDOK);
    EXPECT_NE(dlg.DoModal(), 0);
    EXPECT_EQ(dlg.GetFontHigh(), 16);
    EXPECT_EQ(std::wstring(dlg.GetLogFont()->lfFaceName), L"Tahoma");
    EXPECT_EQ(dlg.gebunden, 1);
    EXPECT_EQ(std::wstring(dlg.aktuell.lfFaceName), L"Tahoma");
    EXPECT_GT(dlg.GetPointSize(), 0);
    EXPECT_FALSE(KvXIstWinObjekt(&dlg)) << "nach dem Ende ausgetragen";
}

// Der Besitzer des Suchdialogs bekommt die Suchmeldungen; Abbrechen trägt das Objekt sofort aus.
class Besitzer : public CFenster {
public:
    std::vector<DWORD> meldungen;
    std::wstring gesucht;
    long long OnFR_FindMsgString(FINDREPLACEW* fr) override {
        // The mask drops flags such as FR_DOWN: FR_DOWN | FR_FINDNEXT is stored as FR_FINDNEXT, so
        // the test can compare the list exactly.
        meldungen.push_back(fr->Flags & (FR_FINDNEXT | FR_DIALOGTERM));
        gesucht = fr->lpstrFindWhat;
        return 0;
    }
};

class SuchDialog : public KvFindReplaceDialog {
public:
    std::vector<int> klicks;
    UINT_PTR OnClick(int id) override {
        klicks.push_back(id);
        return 0;
    }
};

void Pumpe(const std::function<bool()>& fertig) {
    MSG msg;
    // Each round dispatches one message or waits up to 50 ms for the next. After 10000 rounds the
    // loop gives up without reporting it, so callers must check the awaited state themselves.
    for (int runde = 0; runde < 10000 && !fertig(); ++runde) {
        if (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        } else {
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        }
    }
}

TEST_F(KvStandardDialogTest, SuchenMeldetDemBesitzer) {
    KvXRegisterKlasse(nullptr, nullptr, 0, L"KvSuchBesitzer", nullptr, nullptr, nullptr, nullptr, 0, 0,
                      nullptr);
    Besitzer besitzer;
    ASSERT_TRUE(besitzer.Create(L"KvSuchBesitzer", 0, L"", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));

    SuchDialog ohne;
    ohne.Create(false, FR_DOWN, nullptr);
    EXPECT_EQ(ohne.DoModal(), 0) << "ohne Besitzer kein Dialog";

    SuchDialog dlg;
    wcscpy(dlg.GetFindReplace()->lpstrFindWhat, L"Bayern");
    dlg.Create(false, FR_DOWN, besitzer);
    kvtest::AntworteMit(IDOK); // "Weitersuchen"
    ASSERT_EQ(dlg.DoModal(), 1);
    Pumpe([&] { return !besitzer.meldungen.empty(); });
    EXPECT_EQ(dlg.klicks, std::vector<int>{IDOK});
    EXPECT_EQ(besitzer.gesucht, L"Bayern");
    EXPECT_TRUE(KvXIstWinObjekt(&dlg));

    // The message is only posted, so the dialog ends inside the following pump; the owner's list
    // then grows from one entry to two.
    dlg.PostMessageW(WM_COMMAND, IDCANCEL, 0);
    Pumpe([&] { return besitzer.meldungen.size() >= 2; });
    EXPECT_EQ(besitzer.meldungen, (std::vector<DWORD>{FR_FINDNEXT, FR_DIALOGTERM}));
    EXPECT_FALSE(KvXIstWinObjekt(&dlg));
    EXPECT_EQ(dlg.klicks, std::vector<int>{IDOK}) << "Abbrechen geht nicht an OnClick";
    EXPECT_EQ(std::wstring(dlg.GetFindWhat()), L"Bayern");
    besitzer.DestroyWindow();
}

} // namespace
