/*
 * Compares the global record gD with what Windows itself reports: the module handle, registered
 * message numbers, system data, colours and the logical fonts. The system data, colours and fonts
 * are read after the matching KvX function has been called in the same test. The record is shared
 * by the whole process, so values written by one test stay there for the next.
 */
#include "gantrel/base/GlobalData.h"

#include "tests/support/KvLeinwand.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

TEST(GlobalData, DatensatzUndModul) {
    EXPECT_EQ(KvXGetGlobalData(), &ProgrammData);
    EXPECT_EQ(&gD, &ProgrammData);
    EXPECT_EQ(gD.hDllModule, GetModuleHandleW(L"Gantrel.dll"));
    // These three hold only as long as nothing earlier in the same process has changed the fields.
    EXPECT_FALSE(gD.bBufferedPaint);
    EXPECT_FALSE(gD.bComInitialized);
    EXPECT_EQ(gD.pApp, nullptr);
}

TEST(GlobalData, RegistrierteMeldungen) {
    struct Fall {
        const UINT& nummer;
        const wchar_t* name;
    };
    const Fall faelle[] = {{e_IdColorOkString, L"commdlg_ColorOK"},
                           {e_IdFileOkString, L"commdlg_FileNameOK"},
                           {e_IdFindMsgString, L"commdlg_FindReplace"},
                           {e_IdLBSelChstring, L"commdlg_LBSelChangedNotify"},
                           {e_IdshareViString, L"commdlg_ShareViolation"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.name));
        // RegisterWindowMessageW hands out numbers from 0xC000 to 0xFFFF and returns 0 on failure,
        // so this also catches a failed registration.
        EXPECT_GE(f.nummer, 0xC000u);
        // Registering a known name again yields the same number within the session.
        EXPECT_EQ(f.nummer, RegisterWindowMessageW(f.name));
    }
}

TEST(GlobalData, SystemdatenUndFarben) {
    KvXLiesSystemInfo();
    SYSTEM_INFO si{};
    GetSystemInfo(&si);
    EXPECT_EQ(gD.dwPageSize, si.dwPageSize);
    EXPECT_EQ(gD.dwNumberOfProcessors, si.dwNumberOfProcessors);
    EXPECT_EQ(gD.lpMaximumApplicationAddress,
              reinterpret_cast<unsigned long long>(si.lpMaximumApplicationAddress));

    KvXLiesSystemFarben();
    EXPECT_EQ(gD.crDockingBk, GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(gD.crBarBk, GetSysColor(COLOR_MENUBAR));
    EXPECT_EQ(gD.crSplitterLight, GetSysColor(COLOR_INACTIVEBORDER));
    EXPECT_EQ(gD.crSizeBarDrag, GetSysColor(COLOR_BTNSHADOW));
}

TEST(GlobalData, StandardFonts) {
    ASSERT_TRUE(KvXErzeugeStandardFonts());
    struct Fall {
        KvXFont& font;
        const wchar_t* name;
        LONG hoehe;
        // In tenths of a degree: 2700 is 270 degrees.
        LONG drehung;
        BYTE unterstrichen;
    };
    const Fall faelle[] = {{gD.fontTahoma, L"Tahoma", 12, 0, 1},
                           {gD.fontVerdana270, L"Verdana", 16, 2700, 0},
                           {gD.fontVerdana, L"Verdana", 16, 0, 0},
                           {gD.fontTahomaPunkt, L"Tahoma", 16, 0, 0}};
    HFONT alt[4];
    int i = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(i);
        LOGFONTW lf{};
        ASSERT_EQ(f.font.GetLogFont(&lf), static_cast<int>(sizeof(lf)));
        EXPECT_STREQ(lf.lfFaceName, f.name);
        EXPECT_EQ(lf.lfHeight, f.hoehe);
        EXPECT_EQ(lf.lfEscapement, f.drehung);
        EXPECT_EQ(lf.lfOrientation, f.drehung);
        EXPECT_EQ(lf.lfUnderline, f.unterstrichen);
        EXPECT_EQ(lf.lfWeight, FW_NORMAL);
        EXPECT_FALSE(f.font.IsAttached());
        // Keeps the raw handle, because f.font refers to the object in gD, which holds a different
        // handle after the second call.
        alt[i++] = f.font;
    }
    // Ein zweiter Aufruf ersetzt die Fonts und gibt die alten frei.
    ASSERT_TRUE(KvXErzeugeStandardFonts());
    for (HFONT h : alt)
        EXPECT_FALSE(kvtest::Lebt(h));
    EXPECT_TRUE(kvtest::Lebt(gD.fontTahoma.GetSafeHandle()));
}
