// Was die Zeichnung der Tests sieht: Texte mit Schrift, Rahmen und Farbe, Formen und Bilder, über GDI+ wie
// über GDI; der schnelle Textweg über GDI verbirgt ihr nichts, und ohne Zeichnung schreibt niemand mit.
#include "app/shell/views/TextZeichnen.h"
#include "tests/support/KvZeichnung.h"

#include "gantrel/base/KvHandleHalter.h"
#include "gantrel/base/ZeichenDC.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <iterator>
#include <thread>
#include <vector>

namespace {

using Gdiplus::RectF;
using kvtest::Gezeichnet;
using kvtest::Zeichnung;

// Ein Speicherbild, auf das die Fälle zeichnen.
class Bild {
public:
    // A new memory DC has a bitmap of one pixel, so the 400 x 300 bitmap must be selected before
    // anything is drawn. The one it replaces is kept for the destructor.
    Bild() {
        HDC bildschirm = ::GetDC(nullptr);
        m_Dc.Besitze(::CreateCompatibleDC(bildschirm));
        m_Bitmap.Besitze(::CreateCompatibleBitmap(bildschirm, 400, 300));
        ::ReleaseDC(nullptr, bildschirm);
        m_Alt = ::SelectObject(m_Dc.Get(), m_Bitmap.Get());
    }
    // GDI does not delete a bitmap that is still selected into a DC. The body runs before the
    // members are destroyed, and m_Bitmap goes before m_Dc, so the old object has to return here.
    ~Bild() { ::SelectObject(m_Dc.Get(), m_Alt); }
    HDC Dc() const { return m_Dc.Get(); }

private:
    KvDCHalter m_Dc;
    KvBitmapHalter m_Bitmap;
    HGDIOBJ m_Alt;
};

// COLORREF keeps red in the lowest byte, ARGB keeps blue there, so the channels are taken apart
// and reassembled. RGB(255, 255, 0) is 0x0000FFFF and becomes 0xFFFFFF00.
Gdiplus::ARGB Argb(COLORREF c) {
    return Gdiplus::Color::MakeARGB(255, GetRValue(c), GetGValue(c), GetBValue(c));
}

void ErwarteRahmen(const RectF& r, float x, float y, float b, float h) {
    EXPECT_FLOAT_EQ(r.X, x);
    EXPECT_FLOAT_EQ(r.Y, y);
    EXPECT_FLOAT_EQ(r.Width, b);
    EXPECT_FLOAT_EQ(r.Height, h);
}

// Ein Text über textbild nimmt unter der Zeichnung den Weg über GDI+, auch wo sonst GDI schriebe (deckender
// Pinsel, Pixel): sonst sähe sie weder Schrift noch Rahmen. Die Größe kommt in Punkt, auch von einer
// Schrift in Pixeln, und der Rahmen in den Koordinaten der Ansicht wie auf dem Gerät.
TEST(TextZeichnen, ZeichnungSiehtTexteMitSchriftRahmenUndFarbe) {
    Bild bild;
    const Gdiplus::Font fett(L"Arial", 18, Gdiplus::FontStyleBold, Gdiplus::UnitPoint);
    // Given in pixels on purpose: at 96 dpi, 16 pixels are 16 * 72 / 96 = 12 points, the value
    // expected for "klein" further down.
    const Gdiplus::Font pixel(L"Arial", 16, Gdiplus::FontStyleItalic, Gdiplus::UnitPixel);
    const Gdiplus::SolidBrush rot(Gdiplus::Color(255, 200, 0, 0));
    Zeichnung zeichnung;
    EXPECT_TRUE(ZeichenDC::IstMitlesen());
    {
        Gdiplus::Graphics g(bild.Dc());
        // The shift separates the two frames that are recorded. The view position 135, 120 lands
        // on the device at 125, 100, so a mix-up of both shows at once.
        g.TranslateTransform(-10, -20);
        textbild::Schreibe(g, KvStringW(L"Hinspiele"), &fett, RectF(135, 120, 130, 30), Gdiplus::StringAlignmentCenter,
                           Gdiplus::StringAlignmentNear, &rot, true);
        textbild::Schreibe(g, KvStringW(L"klein"), &pixel, RectF(5, 60, 0, 0), Gdiplus::StringAlignmentNear,
                           Gdiplus::StringAlignmentNear, &rot);
        // Leerer Text: nichts.
        textbild::Schreibe(g, KvStringW(L""), &fett, RectF(0, 0, 10, 10), Gdiplus::StringAlignmentNear,
                           Gdiplus::StringAlignmentNear, &rot);
    }
    // Three calls, two entries: the empty text must leave no trace. The list is printed on failure
    // because the later lookups depend on it.
    ASSERT_EQ(zeichnung.Texte().size(), 2u) << zeichnung.Liste();
    const Gezeichnet* hin = zeichnung.Text(L"Hinspiele");
    ASSERT_NE(hin, nullptr);
    // Der Name der Familie, die GDI+ wirklich hat (Wine ersetzt Arial).
    Gdiplus::FontFamily familie;
    wchar_t name[LF_FACESIZE] = {};
    fett.GetFamily(&familie);
    familie.GetFamilyName(name);
    EXPECT_EQ(hin->schrift.name, name);
    EXPECT_FALSE(hin->schrift.name.empty());
    EXPECT_FLOAT_EQ(hin->schrift.punkt, 18);
    EXPECT_TRUE(hin->schrift.Fett());
    EXPECT_FALSE(hin->schrift.kursiv);
    EXPECT_TRUE(hin->einfarbig);
    EXPECT_EQ(hin->farbe, Gdiplus::Color::MakeARGB(255, 200, 0, 0));
    ErwarteRahmen(hin->rahmen, 135, 120, 130, 30);
    ErwarteRahmen(hin->geraet, 125, 100, 130, 30);
    EXPECT_TRUE(zeichnung.Hat(L"Hinspiele", 135, 120));
    // The search takes view coordinates. The device position of the same text must not match.
    EXPECT_FALSE(zeichnung.Hat(L"Hinspiele", 125, 100));

    const Gezeichnet* klein = zeichnung.Text(L"klein");
    ASSERT_NE(klein, nullptr);
    EXPECT_FLOAT_EQ(klein->schrift.punkt, 12);
    EXPECT_FALSE(klein->schrift.Fett());
    EXPECT_TRUE(klein->schrift.kursiv);
    // The area spans x 130 to 270 and y 110 to 160. "Hinspiele" at 135, 120 with 130 x 30 lies
    // inside, "klein" at 5, 60 outside.
    EXPECT_EQ(zeichnung.TexteIn(RectF(130, 110, 140, 50)).size(), 1u);
    EXPECT_EQ(zeichnung.TexteMit(L"spiel").size(), 1u);
}

// Formen und Bilder über GDI+: Art, Rahmen (eine Linie mit Richtung), Farbe von Pinsel oder Stift; ein
// Bild ohne Größe mit seiner eigenen.
TEST(TextZeichnen, ZeichnungSiehtFormenUndBilderVonGdiPlus) {
    Bild bild;
    Gdiplus::Bitmap marke(24, 16, PixelFormat32bppARGB);
    const Gdiplus::SolidBrush gruen(Gdiplus::Color(255, 0, 120, 0));
    const Gdiplus::Pen blau(Gdiplus::Color(255, 0, 0, 255), 2);
    Zeichnung zeichnung;
    {
        Gdiplus::Graphics g(bild.Dc());
        // Moves the device frames up by 50 while the view frames stay, which the loop checks as
        // f.y - 50.
        g.TranslateTransform(0, -50);
        g.FillRectangle(&gruen, RectF(10, 60, 100, 80));
        g.DrawRectangle(&blau, Gdiplus::Rect(12, 62, 96, 76));
        // Drawn from right to left, so the recorded width is 150 - 200 = -50 and the height 90 -
        // 70 = 20. A normalised rectangle would lose the direction.
        g.DrawLine(&blau, 200.0f, 70.0f, 150.0f, 90.0f);
        g.DrawImage(&marke, 300, 60);
        g.DrawImage(&marke, RectF(300, 100, 48, 32));
        Gdiplus::GraphicsPath pfad;
        pfad.AddEllipse(RectF(20, 200, 40, 20));
        g.FillPath(&gruen, &pfad);
    }
    const struct Fall {
        Gezeichnet::Art art;
        float x, y, b, h;
        // 0 stands for no single colour, as with images; the loop derives the expected einfarbig
        // from it. Opaque colours are never 0 because their alpha is 255.
        Gdiplus::ARGB farbe;
    } faelle[] = {{Gezeichnet::Rechteck, 10, 60, 100, 80, 0xFF007800},
                  {Gezeichnet::Rahmen, 12, 62, 96, 76, 0xFF0000FF},
                  {Gezeichnet::Linie, 200, 70, -50, 20, 0xFF0000FF},
                  {Gezeichnet::Bild, 300, 60, 24, 16, 0},
                  {Gezeichnet::Bild, 300, 100, 48, 32, 0},
                  {Gezeichnet::Flaeche, 20, 200, 40, 20, 0xFF007800}};
    // The loop pairs entries by index, so the count must match first and the table must keep the
    // order of the draw calls.
    ASSERT_EQ(zeichnung.Alles().size(), std::size(faelle));
    for (size_t i = 0; i < std::size(faelle); ++i) {
        SCOPED_TRACE(i);
        const Fall& f = faelle[i];
        const Gezeichnet& z = zeichnung.Alles()[i];
        EXPECT_EQ(z.art, f.art);
        EXPECT_NEAR(z.rahmen.X, f.x, 0.5);
        EXPECT_NEAR(z.rahmen.Y, f.y, 0.5);
        EXPECT_NEAR(z.rahmen.Width, f.b, 0.5);
        EXPECT_NEAR(z.rahmen.Height, f.h, 0.5);
        EXPECT_NEAR(z.geraet.Y, f.y - 50, 0.5);
        EXPECT_EQ(z.einfarbig, f.farbe != 0);
        EXPECT_EQ(z.farbe, f.farbe);
        EXPECT_FALSE(z.gdi);
    }
}

// Über GDI (Reiter, Steuerelemente, ältere Zeichner): Text mit der Schrift des DCs und seiner Ausrichtung,
// gefüllte und hohle Rechtecke, Linien, Bilder aus Bilderlisten, in logischen wie in Gerätekoordinaten.
TEST(TextZeichnen, ZeichnungSiehtGdi) {
    Bild bild;
    HDC dc = bild.Dc();
    // A negative height means the character height without internal leading. 24 pixels at 96 dpi
    // are 24 * 72 / 96 = 18 points, the size expected below.
    KvFontHalter schrift(::CreateFontW(-24, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0,
                                       L"Tahoma"));
    KvPinselHalter gelb(::CreateSolidBrush(RGB(255, 255, 0)));
    KvGdiHalter rot(::CreatePen(PS_SOLID, 1, RGB(255, 0, 0)));
    HIMAGELIST liste = ::ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
    ASSERT_NE(liste, nullptr);
    KvBitmapHalter symbol(::CreateBitmap(16, 16, 1, 32, nullptr));
    ASSERT_EQ(::ImageList_Add(liste, symbol.Get(), nullptr), 0);
    ::SetViewportOrgEx(dc, 5, 7, nullptr);
    const HGDIOBJ alteSchrift = ::SelectObject(dc, schrift.Get());
    const HGDIOBJ alterStift = ::SelectObject(dc, rot.Get());
    ::SetTextColor(dc, RGB(0, 0, 255));

    // Starts after font, pen, text colour and origin are set. The recorder can therefore only know
    // them by asking the DC at each draw call, not by having watched them being set.
    Zeichnung zeichnung;
    RECT r{10, 10, 210, 40};
    ::DrawTextW(dc, L"Gruppe A", -1, &r, DT_CENTER | DT_SINGLELINE);
    // Measuring draws nothing and must not be recorded; only two texts are expected in the end.
    RECT mass{0, 0, 0, 0};
    ::DrawTextW(dc, L"nur gemessen", -1, &mass, DT_CALCRECT);
    ::SetTextAlign(dc, TA_CENTER | TA_TOP);
    ::TextOutW(dc, 200, 100, L"Mitte", 5);
    ::SetTextAlign(dc, TA_LEFT | TA_TOP);
    RECT feld{0, 50, 30, 60};
    ::FillRect(dc, &feld, gelb.Get());
    ::FillRect(dc, &feld, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    // With the null brush Rectangle draws only its outline, so one Rahmen entry is expected and no
    // filled Rechteck beside it.
    const HGDIOBJ alterPinsel = ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
    ::Rectangle(dc, 40, 50, 80, 90);
    ::SelectObject(dc, alterPinsel);
    ::MoveToEx(dc, 0, 120, nullptr);
    ::LineTo(dc, 100, 120);
    ::ImageList_Draw(liste, 0, dc, 60, 150, ILD_NORMAL);

    // Measured while Tahoma is still selected. After the old font returns, the extent would belong
    // to another font and the expected frame of "Mitte" would be wrong.
    SIZE mitte{};
    ::GetTextExtentPoint32W(dc, L"Mitte", 5, &mitte);
    ::SelectObject(dc, alterStift);
    ::SelectObject(dc, alteSchrift);
    ::ImageList_Destroy(liste);

    ASSERT_EQ(zeichnung.Texte().size(), 2u) << zeichnung.Liste();
    const Gezeichnet* gruppe = zeichnung.Text(L"Gruppe A");
    ASSERT_NE(gruppe, nullptr);
    EXPECT_TRUE(gruppe->gdi);
    EXPECT_EQ(gruppe->schrift.name, L"Tahoma");
    EXPECT_FLOAT_EQ(gruppe->schrift.punkt, 18);
    EXPECT_TRUE(gruppe->schrift.Fett());
    EXPECT_EQ(gruppe->farbe, 0xFF0000FFu);
    // DrawText is recorded with the rectangle it was given, not with the extent of its letters: 10
    // to 210 gives 200, 10 to 40 gives 30. The viewport origin 5, 7 turns 10, 10 into 15, 17 on
    // the device.
    ErwarteRahmen(gruppe->rahmen, 10, 10, 200, 30);
    ErwarteRahmen(gruppe->geraet, 15, 17, 200, 30);
    const Gezeichnet* text = zeichnung.Text(L"Mitte");
    ASSERT_NE(text, nullptr);
    // TA_CENTER makes x = 200 the middle of the text, so the frame starts half the width further
    // left. TextOut has no rectangle, hence the measured size.
    ErwarteRahmen(text->rahmen, static_cast<float>(200 - mitte.cx / 2), 100, static_cast<float>(mitte.cx),
                  static_cast<float>(mitte.cy));

    const struct Fall {
        Gezeichnet::Art art;
        float x, y, b, h;
        bool einfarbig;
        Gdiplus::ARGB farbe;
    } faelle[] = {{Gezeichnet::Rechteck, 0, 50, 30, 10, true, 0xFFFFFF00},
                  {Gezeichnet::Rechteck, 0, 50, 30, 10, true, Argb(::GetSysColor(COLOR_WINDOW))},
                  {Gezeichnet::Rahmen, 40, 50, 40, 40, true, 0xFFFF0000},
                  {Gezeichnet::Linie, 0, 120, 100, 0, true, 0xFFFF0000},
                  {Gezeichnet::Bild, 60, 150, 16, 16, false, 0}};
    std::vector<Gezeichnet> formen;
    // Texts were checked above; without them the remaining entries keep their drawing order and
    // line up with the table.
    for (const Gezeichnet& z : zeichnung.Alles())
        if (z.art != Gezeichnet::Text) formen.push_back(z);
    ASSERT_EQ(formen.size(), std::size(faelle));
    for (size_t i = 0; i < std::size(faelle); ++i) {
        SCOPED_TRACE(i);
        const Fall& f = faelle[i];
        EXPECT_EQ(formen[i].art, f.art);
        ErwarteRahmen(formen[i].rahmen, f.x, f.y, f.b, f.h);
        EXPECT_FLOAT_EQ(formen[i].geraet.X, f.x + 5);
        EXPECT_EQ(formen[i].einfarbig, f.einfarbig);
        EXPECT_EQ(formen[i].farbe, f.farbe);
    }
    EXPECT_EQ(formen.back().nummer, 0);
    // Only the handle value is compared. The image list is already destroyed at this point and
    // must not be used any more.
    EXPECT_EQ(formen.back().bild, liste);
}

// Verschachtelt schreibt die innere mit, danach wieder die äußere; nach der letzten niemand, und was
// andere Fäden zeichnen, gehört nicht dazu.
TEST(TextZeichnen, ZeichnungNurSolangeSieLebtUndNurIhrFaden) {
    // Four recorders' worth of lifetimes are told apart by text alone: each word is written at one
    // known moment, and each recorder is asked which words it holds.
    Bild bild;
    RECT r{0, 0, 100, 20};
    const auto schreibe = [&](const wchar_t* text) { ::DrawTextW(bild.Dc(), text, -1, &r, DT_SINGLELINE); };
    {
        Zeichnung aussen;
        schreibe(L"eins");
        {
            Zeichnung innen;
            schreibe(L"zwei");
            EXPECT_TRUE(innen.Hat(L"zwei"));
            EXPECT_FALSE(innen.Hat(L"eins"));
        }
        schreibe(L"drei");
        // The thread draws on its own bitmap while aussen is alive. It is joined before the
        // checks, so a missing "fremd" cannot merely mean that it was not drawn yet.
        std::thread([&] {
            Bild fremd;
            RECT f{0, 0, 100, 20};
            ::DrawTextW(fremd.Dc(), L"fremd", -1, &f, DT_SINGLELINE);
        }).join();
        EXPECT_TRUE(aussen.Hat(L"eins"));
        EXPECT_FALSE(aussen.Hat(L"zwei"));
        EXPECT_TRUE(aussen.Hat(L"drei"));
        EXPECT_FALSE(aussen.Hat(L"fremd"));
        // The end of innen must not switch recording off as long as aussen still lives.
        EXPECT_TRUE(ZeichenDC::IstMitlesen());
    }
    EXPECT_FALSE(ZeichenDC::IstMitlesen());
    // Die Einsprünge sind wieder die echten: eine neue Zeichnung sieht nur, was nach ihr kommt.
    schreibe(L"vier");
    Zeichnung danach;
    schreibe(L"fuenf");
    // "vier" was written between two recorders and must not turn up here; one entry means only
    // "fuenf" was seen.
    EXPECT_EQ(danach.Texte().size(), 1u);
}

} // namespace
