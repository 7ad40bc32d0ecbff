// Die Gantrel-DLL ist geladen und kennt ihr Modul; der Wächter der Testhilfe schließt Meldungsfenster.
#include "gantrel/base/GlobalData.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

TEST(GantrelLaden, DllIstGeladenUndKennt_SeinModul) {
    HMODULE modul = GetModuleHandleW(L"Gantrel.dll");
    ASSERT_NE(modul, nullptr);
    EXPECT_EQ(KvXGetGlobalData()->hDllModule, modul);
}

TEST(GantrelLaden, WaechterSchliesstMeldungsfenster) {
    kvtest::LeereDialoge();
    kvtest::AntworteMit(IDYES);
    int antwort = MessageBoxW(nullptr, L"Wirklich?", L"Frage", MB_YESNO);
    EXPECT_EQ(antwort, IDYES);
    ASSERT_EQ(kvtest::Dialoge().size(), 1u);
    EXPECT_EQ(kvtest::Dialoge()[0].titel, L"Frage");
    EXPECT_EQ(kvtest::Dialoge()[0].text, L"Wirklich?");
}
