// Klassischer Dateidialog: der Datensatz aus dem Konstruktor, die Filtergrenze und ein echter
// Öffnen-Dialog, den der Wächter der Testhilfe mit OK auf einer vorhandenen Datei schließt.
#include "gantrel/window/KvFileDialog.h"

#include "gantrel/window/KvFensterListe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Eine Filterliste aus zwei Texten mit zusammen `zeichen` Zeichen, doppelt abgeschlossen.
std::wstring Filter(size_t zeichen) {
    std::wstring name(zeichen - 5, L'T');
    return name + L'\0' + L"*.kvt" + L'\0' + L'\0';
}

class ProbeDateiDialog : public KvFileDialog {
public:
    using KvFileDialog::KvFileDialog;
    int initDone = 0;
    bool gebunden = false;
    void On_InitDone(HWND dialog, UINT_PTR id) override {
        ++initDone;
        gebunden = KvXFindeWinObjekt(m_hWnd) == this;
        KvFileDialog::On_InitDone(dialog, id);
    }
};

class KvFileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        CFenster::SetHinstance(::GetModuleHandleW(nullptr));
        kvtest::LeereDialoge();
    }
    void TearDown() override { kvtest::LeereDialoge(); }
};

// Der Konstruktor füllt den Datensatz; eine Filterliste ab 256 Zeichen fällt weg, der Anfangsname wird
// auf 259 Zeichen gekürzt.
TEST_F(KvFileDialogTest, DatensatzAusDemKonstruktor) {
    struct Fall {
        size_t zeichen;
        bool gilt;
    };
    for (const Fall& f : {Fall{255, true}, Fall{256, false}}) {
        SCOPED_TRACE(f.zeichen);
        const std::wstring filter = Filter(f.zeichen);
        KvFileDialog dlg(0, L"kvt", nullptr, filter.c_str(), L"Turnier öffnen", nullptr, OFN_FILEMUSTEXIST);
        EXPECT_EQ(dlg.GetOFN()->lpstrFilter, f.gilt ? filter.c_str() : nullptr);
    }
    const std::wstring langerName(300, L'n');
    KvFileDialog dlg(1, L"kvt", langerName.c_str(), nullptr, L"Turnier speichern", nullptr,
                     OFN_OVERWRITEPROMPT);
    const OPENFILENAMEW* ofn = dlg.GetOFN();
    EXPECT_EQ(ofn->lStructSize, sizeof(OPENFILENAMEW));
    EXPECT_EQ(ofn->lpstrFilter, nullptr);
    EXPECT_EQ(ofn->Flags,
              static_cast<DWORD>(OFN_OVERWRITEPROMPT | OFN_ENABLESIZING | OFN_EXPLORER | OFN_ENABLEHOOK));
    EXPECT_EQ(ofn->nMaxFile, static_cast<DWORD>(MAX_PATH));
    EXPECT_EQ(ofn->lCustData, reinterpret_cast<LPARAM>(&dlg));
    EXPECT_EQ(kvtest::Text(dlg.GetFullPathNameW()), std::wstring(259, L'n'));
    EXPECT_STREQ(ofn->lpstrDefExt, L"kvt");

    // Ein verdorbener Datensatz zeigt nichts und gilt als Abbruch.
    dlg.GetOFN()->lStructSize = 0;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(kvtest::Dialoge().empty());
}

// OK auf einer vorhandenen Datei: voller Pfad, Name, Ordner ohne letzten Trenner; der Haken hat das
// Objekt gebunden und nach dem Ende wieder ausgetragen.
TEST_F(KvFileDialogTest, OeffnenMitOk) {
    kvtest::TempOrdner ordner;
    const std::wstring datei = ordner.Datei(L"Stadt.kvt");
    ASSERT_TRUE(kvtest::SchreibeDatei(datei, "KV", 2));
    const std::wstring filter = Filter(20);
    ProbeDateiDialog dlg(0, L"kvt", datei.c_str(), filter.c_str(), L"Turnier öffnen", nullptr,
                         OFN_FILEMUSTEXIST);
    kvtest::AntworteMit(IDOK);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(kvtest::Dialoge().size(), 1u);
    EXPECT_EQ(kvtest::Dialoge()[0].titel, L"Turnier öffnen");
    EXPECT_EQ(kvtest::Text(dlg.GetFullPathNameW()), datei);
    EXPECT_EQ(kvtest::Text(dlg.GetFileName()), L"Stadt.kvt");
    EXPECT_EQ(kvtest::Text(dlg.GetFilePath()), ordner.Pfad());
    EXPECT_EQ(dlg.GetFileOffset(), ordner.Pfad().size() + 1);
    EXPECT_EQ(dlg.GetExtOffset(), datei.size() - 3);
    EXPECT_EQ(dlg.initDone, 1);
    EXPECT_TRUE(dlg.gebunden);
    EXPECT_FALSE(KvXIstWinObjekt(&dlg));
}

} // namespace
