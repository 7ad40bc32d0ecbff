/*
 * Tests the list of installed fonts and a set of GDI+ helpers that draw round rectangles, change
 * transparency and create fonts. The list lives in the global gD and is filled once per process,
 * so the first test depends on running before anything else has loaded it. The drawing tests
 * render into small bitmaps in memory and then inspect single pixels. In them the GdiPlus object
 * is declared first, which means it is destroyed last, after the GDI+ objects that depend on it.
 */
#include "gantrel/base/KvXSI.h"

#include "gantrel/base/GlobalData.h"
#include "tests/support/KvLeinwand.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <set>
#include <string>

using kvtest::GdiPlus;

// Muss als erster Test laufen: vorher ist die Liste noch nie gefüllt worden.
TEST(KvXSI, SchriftlisteWirdEinmalGefuellt) {
    // Asking for the count does not fill the list by itself.
    EXPECT_EQ(KvXGetAnzahlSystemFonts(), 0);
    const long long anzahl = KvXLadeSystemFonts();
    ASSERT_GT(anzahl, 0);
    EXPECT_EQ(KvXGetAnzahlSystemFonts(), anzahl);
    EXPECT_EQ(gD.SystemFonts.GetAnzahlElemente(), anzahl);
    // The second call must return the known count without appending, or every font would be listed
    // twice.
    EXPECT_EQ(KvXLadeSystemFonts(), anzahl) << "kein zweites Aufzählen";
    EXPECT_EQ(gD.SystemFonts.GetAnzahlElemente(), anzahl);

    for (long long i = 0; i < anzahl; ++i) {
        const KvXSI& si = gD.SystemFonts[i];
        SCOPED_TRACE(kvtest::Utf8(si.m_LogFont.lfFaceName));
        const BYTE cs = si.m_LogFont.lfCharSet;
        EXPECT_TRUE(cs == ANSI_CHARSET || cs == SYMBOL_CHARSET || cs == OEM_CHARSET);
        // Names beginning with @ are the vertical variants of fonts and must not enter the list.
        EXPECT_NE(si.m_LogFont.lfFaceName[0], L'@');
        EXPECT_EQ(si.m_Name, si.m_LogFont.lfFaceName);
        EXPECT_EQ(si.m_TextMetric.tmCharSet, cs);
    }
}

TEST(KvXSI, EingerichteteSchriftenMitZeichensatz) {
    struct Fall {
        const wchar_t* name;
        BYTE zeichensatz;
    };
    const Fall faelle[] = {{L"Tahoma", ANSI_CHARSET},
                           {L"Liberation Sans", ANSI_CHARSET},
                           {L"DejaVu Sans", ANSI_CHARSET},
                           {L"Marlett", SYMBOL_CHARSET}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.name));
        KvXSI* si = KvXGetSystemFontInfo(f.name);
        ASSERT_NE(si, nullptr);
        EXPECT_STREQ(si->m_LogFont.lfFaceName, f.name);
        EXPECT_EQ(si->m_LogFont.lfCharSet, f.zeichensatz);
        // The font type is a set of flags, so the TrueType bit is tested instead of comparing the
        // whole value.
        EXPECT_TRUE(si->m_FontTyp & TRUETYPE_FONTTYPE);
        EXPECT_GT(si->m_TextMetric.tmHeight, 0);
    }
    // The name must match exactly: neither different case nor a mere beginning of a name finds a
    // font.
    EXPECT_EQ(KvXGetSystemFontInfo(L"tahoma"), nullptr) << "Groß- und Kleinschreibung zählt";
    EXPECT_EQ(KvXGetSystemFontInfo(L"Taho"), nullptr);
    EXPECT_EQ(KvXGetSystemFontInfo(static_cast<const wchar_t*>(nullptr)), nullptr);

    const long long anzahl = KvXGetAnzahlSystemFonts();
    // An index equal to the count is just past the end and yields null, whereas a negative index
    // ends the program, as the death test below shows.
    EXPECT_EQ(KvXGetSystemFontInfo(anzahl), nullptr);
    ASSERT_NE(KvXGetSystemFontInfo(anzahl - 1), nullptr);
    // The result points at the list entry itself, not at a copy. The suffix in 0LL selects the
    // index overload; a plain 0 would fit a pointer just as well.
    EXPECT_EQ(KvXGetSystemFontInfo(0LL), &gD.SystemFonts[0]);

    KvXSI kopie(*KvXGetSystemFontInfo(L"Tahoma"));
    EXPECT_EQ(kopie.m_Name, L"Tahoma");
    KvXSI leer;
    EXPECT_EQ(leer.m_FontTyp, 0u);
    EXPECT_EQ(leer.m_LogFont.lfHeight, 0);
    EXPECT_EQ(leer.m_Name.getCount(), 0u);
}

TEST(KvXSIDeathTest, NegativerIndexBeendetDasProgramm) {
    // googletest runs suites whose name ends in DeathTest before the others, but the call takes
    // place in a child process. The font list of this process therefore stays unfilled for the
    // test that needs it so. The child must exit with code 3 and write the given text to stderr.
    EXPECT_EXIT(KvXGetSystemFontInfo(-1LL), ::testing::ExitedWithCode(3), "Indexfehler");
}

TEST(KvXSI, SetFaceNameBegrenzt) {
    // lfFaceName holds 32 characters including the terminator, so 31 is the longest name that fits
    // and 32 is one too many.
    const std::wstring n31(31, L'x'), n32(32, L'y');
    LOGFONTW lf{};
    std::wcscpy(lf.lfFaceName, L"Alt");
    // A name that is too long is rejected as a whole: the old one stays, and nothing is cut off.
    KvXSetFaceName(&lf, n32.c_str());
    EXPECT_STREQ(lf.lfFaceName, L"Alt");
    KvXSetFaceName(&lf, n31.c_str());
    EXPECT_EQ(std::wstring(lf.lfFaceName), n31);
    // Null for either the name or the target is ignored. The cast below only selects the overload
    // for LOGFONTW.
    KvXSetFaceName(&lf, nullptr);
    KvXSetFaceName(static_cast<LOGFONTW*>(nullptr), L"x");
    EXPECT_EQ(std::wstring(lf.lfFaceName), n31);

    wchar_t puffer[32] = L"Alt";
    KvXSetFaceName(puffer, n32.c_str());
    EXPECT_STREQ(puffer, L"Alt");
    KvXSetFaceName(puffer, L"Verdana");
    EXPECT_STREQ(puffer, L"Verdana");
}

TEST(KvXSI, RundesRechteck) {
    GdiPlus gdip;
    Gdiplus::Bitmap bild(40, 40, PixelFormat32bppARGB);
    Gdiplus::Graphics g(&bild);
    g.Clear(Gdiplus::Color(255, 255, 255, 255));
    Gdiplus::Pen stift(Gdiplus::Color(255, 0, 0, 0), 1);
    // Position and size, not corners: the right edge lies at 10 + 20 = 30 and the lower edge at 10
    // + 15 = 25.
    Gdiplus::RectF rc(10, 10, 20, 15);

    // Without a pen or without a target the function returns 0 and draws nothing.
    EXPECT_EQ(KvXDrawRoundRectangle(&g, rc, 2, nullptr), 0);
    EXPECT_EQ(KvXDrawRoundRectangle(nullptr, rc, 2, &stift), 0);
    Gdiplus::Color c;
    bild.GetPixel(20, 10, &c);
    EXPECT_EQ(c.GetR(), 255) << "ohne Stift nichts gezeichnet";

    // Radius 0: ein Rechteck, dessen Kanten eine Einheit über die Ecken hinausragen.
    EXPECT_EQ(KvXDrawRoundRectangle(&g, rc, 0, &stift), 1);
    struct Fall {
        int x, y;
        bool schwarz;
    };
    // With the edges at 10 and 30, the points at x = 9 and x = 31 show the overhang of one unit,
    // and x = 8 shows that it ends there. The point (20, 20) lies inside and stays white, since
    // only the outline is drawn.
    const Fall faelle[] = {{20, 10, true}, {9, 10, true},  {31, 10, true},  {30, 20, true}, {30, 9, true},
                           {20, 25, true}, {10, 26, true}, {20, 20, false}, {8, 10, false}, {33, 25, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.x << "," << f.y);
        bild.GetPixel(f.x, f.y, &c);
        EXPECT_EQ(c.GetR() < 128, f.schwarz);
    }

    // Großer Radius: die Ecke bleibt frei, die Kantenmitte nicht.
    g.Clear(Gdiplus::Color(255, 255, 255, 255));
    EXPECT_EQ(KvXDrawRoundRectangle(&g, rc, 6, &stift), 1);
    bild.GetPixel(10, 10, &c);
    EXPECT_GT(c.GetR(), 128);
    bild.GetPixel(20, 10, &c);
    EXPECT_LT(c.GetR(), 128);
}

TEST(KvXSI, AlphaNurImAlphabyte) {
    GdiPlus gdip;
    Gdiplus::Bitmap bild(2, 2, PixelFormat32bppARGB);
    // The alpha value is the top byte. Fully opaque, half transparent and nearly invisible pixels
    // must all end at alpha 0, for example 0x80405060 becomes 0x00405060.
    const Gdiplus::ARGB farben[4] = {0xFF102030, 0x80405060, 0x01708090, 0xFFA0B0C0};
    for (int i = 0; i < 4; ++i)
        bild.SetPixel(i % 2, i / 2, Gdiplus::Color(farben[i]));

    KvXMakeBitmapTransparent(&bild, 0);
    KvXMakeBitmapTransparent(static_cast<Gdiplus::Bitmap*>(nullptr), 0);
    Gdiplus::Rect rc(0, 0, 2, 2);
    Gdiplus::BitmapData daten{};
    ASSERT_EQ(bild.LockBits(&rc, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &daten), Gdiplus::Ok);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Stride counts bytes, so the row is addressed through a byte pointer before the pixel
        // within it. Index 3, for example, is row 1, column 1.
        const auto* zeile = static_cast<const unsigned char*>(daten.Scan0) + (i / 2) * daten.Stride;
        const Gdiplus::ARGB p = reinterpret_cast<const Gdiplus::ARGB*>(zeile)[i % 2];
        EXPECT_EQ(p >> 24, 0u);
        EXPECT_EQ(p & 0xFFFFFF, farben[i] & 0xFFFFFF) << "die Farbbytes bleiben";
    }
    bild.UnlockBits(&daten);
}

TEST(KvXSI, BildHalbDurchsichtigZeichnen) {
    GdiPlus gdip;
    Gdiplus::Bitmap rot(4, 4, PixelFormat32bppARGB);
    {
        Gdiplus::Graphics g(&rot);
        g.Clear(Gdiplus::Color(255, 255, 0, 0));
    }
    Gdiplus::Bitmap ziel(4, 4, PixelFormat32bppARGB);
    Gdiplus::Graphics g(&ziel);
    g.Clear(Gdiplus::Color(255, 255, 255, 255));
    Gdiplus::ImageAttributes attr;
    // This overload leaves the bitmap alone and stores the opacity in the attributes, which take
    // effect when they are passed to DrawImage.
    KvXMakeBitmapTransparent(attr, Gdiplus::ColorAdjustTypeBitmap, 0.5f);
    g.DrawImage(&rot, Gdiplus::Rect(0, 0, 4, 4), 0, 0, 4, 4, Gdiplus::UnitPixel, &attr);
    Gdiplus::Color c;
    ziel.GetPixel(2, 2, &c);
    EXPECT_EQ(c.GetR(), 255);
    // Half red over white gives 0.5 * 0 + 0.5 * 255 = 127.5 for green and blue, while red stays at
    // 255. The tolerance allows for rounding in GDI+.
    EXPECT_NEAR(c.GetG(), 128, 3);
    EXPECT_NEAR(c.GetB(), 128, 3);
}

TEST(KvXSI, GdipFontMitErsatzfamilie) {
    GdiPlus gdip;
    struct Fall {
        const wchar_t* name;
        bool gleicherName;
    };
    // An unknown or null name must still produce a usable font, taken from another family.
    const Fall faelle[] = {{L"Tahoma", true}, {L"Gibt es nicht", false}, {nullptr, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name ? kvtest::Utf8(f.name) : "null");
        std::unique_ptr<Gdiplus::Font> font =
            KvXGdipFont(f.name, 14, Gdiplus::FontStyleBold, Gdiplus::UnitPixel);
        ASSERT_TRUE(font);
        ASSERT_TRUE(font->IsAvailable());
        EXPECT_EQ(font->GetSize(), 14.0f);
        EXPECT_EQ(font->GetStyle(), Gdiplus::FontStyleBold);
        Gdiplus::FontFamily familie;
        font->GetFamily(&familie);
        wchar_t name[LF_FACESIZE] = {};
        familie.GetFamilyName(name);
        // For a null name the left side is already false, so wcscmp is never called with it.
        EXPECT_EQ(f.name && std::wcscmp(name, f.name) == 0, f.gleicherName);

        Gdiplus::Bitmap bild(80, 30, PixelFormat32bppARGB);
        Gdiplus::Graphics g(&bild);
        g.Clear(Gdiplus::Color(255, 255, 255, 255));
        Gdiplus::SolidBrush schwarz(Gdiplus::Color(255, 0, 0, 0));
        g.DrawString(L"Abc", -1, font.get(), Gdiplus::PointF(2, 2), &schwarz);
        EXPECT_GT(kvtest::DunklePunkte(bild), 20) << "es steht Text da";
    }
}
