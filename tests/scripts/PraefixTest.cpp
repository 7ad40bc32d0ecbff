// Prüft, dass das Wine-Präfix des Projekts so eingerichtet ist, wie die Ansichten es brauchen:
// Schriftfamilien für GDI+, Codepage 1252 und ein Standarddrucker, über den gedruckt werden kann.
// KV_TEST_DRUCKER: druckt über den gemeinsamen Standarddrucker.
#include "tests/support/KvLeinwand.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class GdiPlus : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp skips the test body. The member outlives all fonts and bitmaps of
    // the body, which must be gone before GDI+ shuts down.
    void SetUp() override { ASSERT_TRUE(m_GdiPlus.Ok()); }
    kvtest::GdiPlus m_GdiPlus;
};

TEST_F(GdiPlus, SchriftfamilienDerAnsichtenSindVorhandenUndZeichnen) {
    const wchar_t* familien[] = {L"Tahoma", L"Verdana", L"Arial", L"Microsoft Sans Serif", L"MS Sans Serif",
                                 L"MS Shell Dlg", L"Times New Roman"};
    for (const wchar_t* name : familien) {
        SCOPED_TRACE(kvtest::Utf8(name));
        Gdiplus::FontFamily familie(name);
        ASSERT_EQ(familie.GetLastStatus(), Gdiplus::Ok);
        Gdiplus::Font schrift(&familie, 16, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
        ASSERT_EQ(schrift.GetLastStatus(), Gdiplus::Ok);
        Gdiplus::Bitmap bild(200, 40, PixelFormat24bppRGB);
        {
            // The block ends the Graphics before the pixels are counted, so drawing is finished
            // and the bitmap is free.
            Gdiplus::Graphics g(&bild);
            g.Clear(Gdiplus::Color(255, 255, 255));
            Gdiplus::SolidBrush schwarz(Gdiplus::Color(0, 0, 0));
            EXPECT_EQ(g.DrawString(L"Tabelle 1:0", -1, &schrift, Gdiplus::PointF(2, 2), &schwarz), Gdiplus::Ok);
        }
        // Ok from DrawString doesn't prove visible glyphs, hence the count of dark pixels.
        EXPECT_GT(kvtest::DunklePunkte(bild), 20);
    }
}

TEST(Praefix, AnsiCodepageIst1252) {
    EXPECT_EQ(GetACP(), 1252u);
    // Ein Umlaut geht als ein Byte hin und zurück.
    char schmal[4] = {};
    // The length 1 leaves out the terminator, so the result is the byte count of the umlaut alone;
    // under UTF-8 it would be 2.
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, L"\u00fc", 1, schmal, 4, nullptr, nullptr), 1);
    EXPECT_EQ(static_cast<unsigned char>(schmal[0]), 0xFCu);
}

TEST(Praefix, StandarddruckerIstBekannt) {
    DWORD benoetigt = 0, anzahl = 0;
    // This call has no buffer and is expected to fail; it only supplies the size. Without printers
    // the size stays 0 and the test stops before the second call.
    EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 2, nullptr, 0, &benoetigt, &anzahl);
    ASSERT_GT(benoetigt, 0u);
    std::vector<BYTE> puffer(benoetigt);
    ASSERT_TRUE(EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 2, puffer.data(), benoetigt,
                              &benoetigt, &anzahl));
    EXPECT_GE(anzahl, 1u);

    wchar_t name[256] = {};
    DWORD laenge = 256;
    ASSERT_TRUE(GetDefaultPrinterW(name, &laenge));
    EXPECT_NE(std::wstring(name).find(L"PDF"), std::wstring::npos);
}

// Druckt eine Seite über den Standarddrucker in eine Datei. Das Skript druck_pdf.sh gibt über
// KV_DRUCKDATEI den Pfad vor und prüft danach, dass die Seite als PDF den Text trägt.
TEST(Praefix, SeiteUeberStandarddruckerDrucken) {
    // PD_RETURNDEFAULT shows no dialog but requires hDevMode and hDevNames to be null, which the
    // zeroing ensures. The DC and both handles then belong to the test, which releases them below.
    PRINTDLGW pd{};
    pd.lStructSize = sizeof(pd);
    pd.Flags = PD_RETURNDEFAULT | PD_RETURNDC;
    ASSERT_TRUE(PrintDlgW(&pd));
    ASSERT_NE(pd.hDC, nullptr);

    kvtest::TempOrdner ordner;
    std::wstring ziel = ordner.Datei(L"probe.ps");
    if (const char* vorgabe = std::getenv("KV_DRUCKDATEI")) {
        wchar_t w[MAX_PATH] = {};
        MultiByteToWideChar(CP_ACP, 0, vorgabe, -1, w, MAX_PATH);
        ziel = w;
    }
    DOCINFOW di{};
    di.cbSize = sizeof(di);
    di.lpszDocName = L"KvBrisolt Probeseite";
    // Points into ziel, so ziel must have its final value by now and live until EndDoc.
    di.lpszOutput = ziel.c_str();
    ASSERT_GT(StartDocW(pd.hDC, &di), 0);
    ASSERT_GT(StartPage(pd.hDC), 0);
    // A negative height means character height without internal leading. 24 points at 600 dpi give
    // 24 * 600 / 72 = 200 pixels.
    HFONT schrift = CreateFontW(-MulDiv(24, GetDeviceCaps(pd.hDC, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, 0, 0, 0,
                                DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
    HGDIOBJ alt = SelectObject(pd.hDC, schrift);
    const wchar_t text[] = L"Spielplan Probeseite";
    EXPECT_TRUE(TextOutW(pd.hDC, 300, 300, text, lstrlenW(text)));
    // A font must not be deleted while it is selected into a DC, so the old one goes back first.
    SelectObject(pd.hDC, alt);
    DeleteObject(schrift);
    EXPECT_GT(EndPage(pd.hDC), 0);
    EXPECT_GT(EndDoc(pd.hDC), 0);
    DeleteDC(pd.hDC);
    if (pd.hDevMode) GlobalFree(pd.hDevMode);
    if (pd.hDevNames) GlobalFree(pd.hDevNames);

    // Read only after EndDoc, when the job is complete. The minimum size also keeps the four-byte
    // comparison within the data.
    std::vector<unsigned char> daten = kvtest::LeseDatei(ziel);
    ASSERT_GT(daten.size(), 100u);
    EXPECT_EQ(std::string(daten.begin(), daten.begin() + 4), "%!PS");
}

} // namespace
