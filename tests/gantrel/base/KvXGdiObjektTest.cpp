/*
 * Pins down who owns a GDI handle in the KvXGdiObjekt family: a wrapper that created its object
 * deletes it, while one that was given a handle or copied from another is merely attached and
 * leaves it alive. The tests keep the raw handle in a local variable and ask Lebt about it after
 * the wrapper has let go. The later tests cover what the individual kinds add, such as font
 * heights in points, recolouring of pens and brushes, regions and bitmaps from the library's
 * resources. Where a device context is needed, a Leinwand provides it.
 */
#include "gantrel/base/KvXGdiObjekt.h"

#include "gantrel/base/GlobalData.h"
#include "gantrel/base/ZeichenDC.h"
#include "tests/support/KvLeinwand.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <memory>

using kvtest::Lebt;

TEST(KvXGdiObjekt, ZweitesErzeugenWirdAbgelehnt) {
    // Each row pairs a factory with the matching create call, so the static_cast in erzeuge is
    // valid only for an object made by neu of the same row. The lambdas capture nothing and
    // therefore convert to plain function pointers.
    struct Fall {
        const char* name;
        std::unique_ptr<KvXGdiObjekt> (*neu)();
        bool (*erzeuge)(KvXGdiObjekt&);
    };
    const Fall faelle[] = {
        {"Pinsel", [] { return std::unique_ptr<KvXGdiObjekt>(new KvXBrush); },
         [](KvXGdiObjekt& o) { return static_cast<KvXBrush&>(o).CreateSolidBrush(RGB(1, 2, 3)); }},
        {"Stift", [] { return std::unique_ptr<KvXGdiObjekt>(new KvXPen); },
         [](KvXGdiObjekt& o) { return static_cast<KvXPen&>(o).CreatePen(PS_SOLID, 1, RGB(1, 2, 3)); }},
        {"Font", [] { return std::unique_ptr<KvXGdiObjekt>(new KvXFont); },
         [](KvXGdiObjekt& o) {
             return static_cast<KvXFont&>(o).CreateFontHoehe(10, L"Tahoma", nullptr, 400, 0, 0, 0);
         }},
        {"Region", [] { return std::unique_ptr<KvXGdiObjekt>(new KvXRegion); },
         [](KvXGdiObjekt& o) { return static_cast<KvXRegion&>(o).CreateRectRgn(0, 0, 5, 5); }},
        {"Bitmap", [] { return std::unique_ptr<KvXGdiObjekt>(new KvXBitmap); },
         [](KvXGdiObjekt& o) { return static_cast<KvXBitmap&>(o).CreateBitmap(4, 4, 1, 1, nullptr); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The object is destroyed through a base class pointer, which requires a virtual
        // destructor in KvXGdiObjekt.
        std::unique_ptr<KvXGdiObjekt> o = fall.neu();
        EXPECT_TRUE(fall.erzeuge(*o));
        HGDIOBJ erstes = o->GetSafeHandle();
        ASSERT_TRUE(Lebt(erstes));
        // Not attached means that the wrapper owns the handle and has to delete it.
        EXPECT_FALSE(o->IsAttached());
        // A second creation must be refused before the handle is replaced; otherwise the first
        // object would be lost without being deleted.
        EXPECT_FALSE(fall.erzeuge(*o));
        EXPECT_EQ(o->GetSafeHandle(), erstes) << "das erste Objekt bleibt";
        EXPECT_TRUE(o->DeleteObject());
        EXPECT_FALSE(Lebt(erstes));
        EXPECT_EQ(o->GetSafeHandle(), nullptr);
    }
}

TEST(KvXGdiObjekt, KopienUndHandlesBesitzenNicht) {
    HBRUSH pinsel = nullptr;
    {
        KvXBrush eigen(RGB(9, 9, 9));
        // Keeps the raw handle beyond the wrapper's lifetime, so that its deletion can be observed
        // after the block.
        pinsel = eigen;
        ASSERT_TRUE(Lebt(pinsel));
        {
            KvXBrush kopie(eigen);
            EXPECT_TRUE(kopie.IsAttached());
            // DeleteObject on an attached wrapper reports failure and leaves the shared handle
            // alone, because the handle belongs to eigen.
            EXPECT_FALSE(kopie.DeleteObject());
        }
        EXPECT_TRUE(Lebt(pinsel)) << "der Abbau der Kopie lässt den Pinsel leben";
        KvXBrush zugewiesen;
        zugewiesen = eigen;
        EXPECT_TRUE(zugewiesen.IsAttached());
        EXPECT_EQ(zugewiesen, eigen);
    }
    EXPECT_FALSE(Lebt(pinsel)) << "nur der Erzeuger löscht";

    // This font is created outside the wrappers, so the test owns it and deletes it itself at the
    // end.
    HFONT font = CreateFontW(12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, L"Tahoma");
    {
        KvXFont huelle(font);
        EXPECT_TRUE(huelle.IsAttached());
        EXPECT_FALSE(huelle.DeleteObject());
        EXPECT_EQ(static_cast<HFONT>(huelle), font);
    }
    EXPECT_TRUE(Lebt(font));

    { // Ein besitzender Wrapper ignoriert ein zugewiesenes Handle; ein leerer hängt es an.
        KvXFont eigen;
        ASSERT_TRUE(eigen.CreateFontHoehe(10, L"Tahoma", nullptr, 400, 0, 0, 0));
        HFONT vorher = eigen;
        eigen = font;
        EXPECT_EQ(static_cast<HFONT>(eigen), vorher);
        EXPECT_FALSE(eigen.IsAttached());
        KvXFont leer;
        leer = font;
        EXPECT_TRUE(leer.IsAttached());
        // Detaching empties the wrapper without deleting the font, which is checked to be alive
        // after the block.
        leer.DetachHandle();
        EXPECT_EQ(leer.GetSafeHandle(), nullptr);
    }
    EXPECT_TRUE(Lebt(font));

    { // Kopierzuweisung auf einen besitzenden Wrapper: dessen eigenes Objekt wird nicht verloren.
        KvXBrush a(RGB(1, 1, 1)), b(RGB(2, 2, 2));
        HBRUSH altA = a;
        // Unlike assigning a raw handle, copy assignment does replace an owned object: the old
        // brush of a is deleted, then a attaches to the brush of b. At the end of the block b is
        // destroyed before a, so a must not touch the handle when its own turn comes.
        a = b;
        EXPECT_FALSE(Lebt(altA));
        EXPECT_TRUE(a.IsAttached());
        EXPECT_EQ(a, b);
        // Die eigene Kopie zurückzuweisen nimmt dem Erzeuger den Besitz nicht.
        KvXBrush kopieVonB(b);
        // Both sides hold the same handle here. If b first deleted its object as in the assignment
        // above, it would be left with a dead handle.
        b = kopieVonB;
        EXPECT_FALSE(b.IsAttached());
    }
    DeleteObject(font);
}

TEST(KvXGdiObjekt, FontHoeheInPunkten) {
    ASSERT_EQ(GetDeviceCaps(kvtest::Leinwand(1, 1).Dc(), LOGPIXELSY), 96) << "Testumgebung mit 96 dpi";
    KvXFont f;
    // Points become pixels through the vertical resolution: 12 * 96 / 72 = 16. The positive
    // lfHeight asks for a cell height, which is why the text metrics at the end of the test also
    // give 16.
    ASSERT_TRUE(f.CreateFontHoehe(12, L"Tahoma", nullptr, 400, 0, 0, 0));
    LOGFONTW lf{};
    ASSERT_EQ(f.GetLogFont(&lf), static_cast<int>(sizeof(lf)));
    EXPECT_EQ(lf.lfHeight, 16);
    EXPECT_EQ(lf.lfWeight, 400);
    EXPECT_STREQ(lf.lfFaceName, L"Tahoma");

    KvXFont gedreht;
    // The two angles are passed in whole degrees while LOGFONTW counts tenths of a degree, so 270
    // turns into 2700. The last argument is the character width.
    ASSERT_TRUE(gedreht.CreateFontHoehe(12, L"Verdana", nullptr, 700, 270, 270, 5));
    gedreht.GetLogFont(&lf);
    EXPECT_EQ(lf.lfEscapement, 2700);
    EXPECT_EQ(lf.lfOrientation, 2700);
    EXPECT_EQ(lf.lfWidth, 5);

    // Abbildungsmodus mit 0,1 mm: 12 pt sind 4,23 mm, also 42 logische Einheiten.
    kvtest::Leinwand l(1, 1);
    ZeichenDC dc(l.Dc());
    dc.SetMapMode(MM_LOMETRIC);
    KvXFont metrisch;
    ASSERT_TRUE(metrisch.CreateFontHoehe(12, L"Tahoma", &dc, 400, 0, 0, 0));
    metrisch.GetLogFont(&lf);
    // MM_LOMETRIC counts y upwards, yet the height has to come out positive, since a negative
    // lfHeight would ask for a character height instead. The tolerance of 1 covers rounding.
    EXPECT_NEAR(lf.lfHeight, 42, 1);

    KvXFont nichts;
    ZeichenDC leer;
    // Both refusals must leave the wrapper empty, or the third creation would be rejected as a
    // second one. The name used there has 33 characters, while LOGFONTW holds 31 plus the
    // terminator.
    EXPECT_FALSE(nichts.CreateFontHoehe(12, nullptr, nullptr, 400, 0, 0, 0));
    EXPECT_FALSE(nichts.CreateFontHoehe(12, L"Tahoma", &leer, 400, 0, 0, 0));
    // Zu lange Namen bleiben leer, der Font entsteht trotzdem.
    EXPECT_TRUE(nichts.CreateFontHoehe(12, L"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFG", nullptr, 400, 0, 0, 0));

    EXPECT_EQ(KvXFont::GetFontHoehe(nullptr), 0);
    HGDIOBJ alt = SelectObject(l.Dc(), f.GetSafeHandle());
    EXPECT_EQ(KvXFont::GetFontHoehe(l.Dc()), 16) << "Zellhöhe des gewählten Fonts";
    // Puts the previous font back, because a GDI object should not be deleted while it is selected
    // into a device context.
    SelectObject(l.Dc(), alt);
}

TEST(KvXGdiObjekt, StiftFarbeWechseln) {
    KvXPen stift(PS_DASH, 1, RGB(1, 2, 3));
    HPEN alt = stift;
    // A GDI pen cannot be recoloured in place, so a new one with the same style replaces it. The
    // old handle is dead afterwards, and the wrapper owns the new pen.
    EXPECT_EQ(stift.SetColor(RGB(4, 5, 6)), 1);
    LOGPEN lp{};
    ASSERT_EQ(stift.GetLogPen(&lp), static_cast<int>(sizeof(lp)));
    EXPECT_EQ(lp.lopnColor, RGB(4, 5, 6));
    EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_DASH));
    EXPECT_FALSE(Lebt(alt));
    EXPECT_FALSE(stift.IsAttached());

    LOGBRUSH lb{BS_SOLID, RGB(7, 8, 9), 0};
    KvXPen erweitert(PS_GEOMETRIC | PS_SOLID, 3, &lb, 0, nullptr);
    HPEN vorher = erweitert;
    ASSERT_TRUE(Lebt(vorher));
    // A pen created with the extended parameters is not recoloured: the call returns 0 and both
    // handle and colour stay as they were.
    EXPECT_EQ(erweitert.SetColor(RGB(0, 0, 0)), 0);
    EXPECT_EQ(static_cast<HPEN>(erweitert), vorher);
    EXTLOGPEN elp{};
    erweitert.GetExtLogPen(&elp);
    EXPECT_EQ(elp.elpColor, RGB(7, 8, 9));

    KvXPen angehaengt(static_cast<HPEN>(GetStockObject(BLACK_PEN)));
    // An attached pen belongs to someone else and is therefore not replaced; an empty wrapper has
    // nothing to replace. Both return 0.
    EXPECT_EQ(angehaengt.SetColor(RGB(1, 1, 1)), 0);
    KvXPen leer;
    EXPECT_EQ(leer.SetColor(RGB(1, 1, 1)), 0);
}

TEST(KvXGdiObjekt, PinselFarbeWechseln) {
    KvXBrush voll(RGB(1, 2, 3));
    EXPECT_EQ(voll.SetColor(RGB(40, 50, 60)), 1);
    LOGBRUSH lb{};
    voll.GetLogBrush(&lb);
    EXPECT_EQ(lb.lbColor, RGB(40, 50, 60));

    KvXBrush schraffiert(HS_CROSS, RGB(1, 2, 3));
    // Recolouring has to carry over the brush style and the hatch, not just produce a solid brush
    // in the new colour.
    EXPECT_EQ(schraffiert.SetColor(RGB(9, 9, 9)), 1);
    schraffiert.GetLogBrush(&lb);
    EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_HATCHED));
    EXPECT_EQ(lb.lbHatch, static_cast<ULONG_PTR>(HS_CROSS));
    EXPECT_EQ(lb.lbColor, RGB(9, 9, 9));

    // Ein Musterpinsel entsteht neu mit seinem alten Muster.
    KvXBitmap muster;
    // CreateBitmap expects rows padded to 16 bits, hence one WORD per row although only eight
    // pixels are used.
    const WORD reihen[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    ASSERT_TRUE(muster.CreateBitmap(8, 8, 1, 1, reihen));
    KvXBrush gemustert(&muster);
    ASSERT_NE(gemustert.GetSafeHandle(), nullptr);
    EXPECT_EQ(gemustert.SetColor(RGB(255, 0, 0)), 1);
    gemustert.GetLogBrush(&lb);
    EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_PATTERN));
    kvtest::Leinwand l(8, 8);
    // A monochrome pattern brush takes its two colours from the text and background colours of the
    // target DC. They are set to differ, otherwise the pattern could not be seen in the pixels.
    SetTextColor(l.Dc(), RGB(0, 0, 0));
    SetBkColor(l.Dc(), RGB(255, 255, 255));
    RECT rc{0, 0, 8, 8};
    FillRect(l.Dc(), &rc, gemustert);
    EXPECT_NE(l.Pixel(0, 0), l.Pixel(1, 0)) << "noch immer ein Schachbrett";

    KvXBrush angehaengt(static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(angehaengt.SetColor(RGB(1, 1, 1)), 0);
}

TEST(KvXGdiObjekt, PaletteRegionBitmap) {
    EXPECT_EQ(KvXPalette::GetNearestColor(nullptr, RGB(1, 2, 3)), CLR_INVALID);
    kvtest::Leinwand l(4, 4);
    ZeichenDC dc(l.Dc());
    EXPECT_EQ(KvXPalette::GetNearestColor(&dc, RGB(1, 2, 3)), RGB(1, 2, 3));

    KvXPalette leer;
    EXPECT_EQ(leer.GetAnzahlPaletteneintraege(), 0);
    // LOGPALETTE itself has room for one entry; the two that follow directly in memory bring it to
    // the three announced in palNumEntries.
    struct {
        LOGPALETTE lp;
        PALETTEENTRY mehr[2];
    } daten{};
    daten.lp.palVersion = 0x300;
    daten.lp.palNumEntries = 3;
    KvXPalette pal;
    ASSERT_TRUE(pal.CreatePalette(&daten.lp));
    EXPECT_EQ(pal.GetAnzahlPaletteneintraege(), 3);
    KvXPalette halbton;
    EXPECT_FALSE(halbton.CreateHalftonePalette(nullptr));
    EXPECT_EQ(halbton.GetSafeHandle(), nullptr);

    // The first argument selects the shape: 1 gives a rectangle, 0 an ellipse inside the same box.
    KvXRegion rechteck(1, 0, 0, 10, 10), ellipse(0, 0, 0, 10, 10);
    EXPECT_TRUE(rechteck.PtInRegion(0, 0));
    EXPECT_FALSE(ellipse.PtInRegion(0, 0)) << "die Ecke liegt außerhalb der Ellipse";
    EXPECT_TRUE(ellipse.PtInRegion(5, 5));
    // The region is both target and source here. What remains of the rectangle are its four
    // corners, which GDI reports as a complex region, and the centre is no longer part of it.
    EXPECT_EQ(rechteck.CombineRgn(rechteck, ellipse, RGN_DIFF), COMPLEXREGION);
    EXPECT_FALSE(rechteck.PtInRegion(5, 5));

    // Die Bitmap 104 der Bibliothek ist ein 8 x 8 Schachbrett mit einem Bit je Pixel.
    KvXBitmap halbtonBild;
    ASSERT_TRUE(halbtonBild.LoadBitmapW(MAKEINTRESOURCEW(104), gD.hDllModule));
    BITMAP bm{};
    ASSERT_EQ(halbtonBild.GetBitmap(&bm), static_cast<int>(sizeof(bm)));
    EXPECT_EQ(bm.bmWidth, 8);
    EXPECT_EQ(bm.bmHeight, 8);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    unsigned char bits[16] = {};
    // Rows are padded to 16 bits, so 8 rows take 16 bytes, and bytes 0 and 2 are the starts of the
    // first two rows. Their XOR is 0xFF whichever of the two patterns comes first.
    ASSERT_EQ(halbtonBild.GetBitmapBits(sizeof(bits), bits), 16);
    EXPECT_EQ(bits[0] ^ bits[2], 0xFF) << "Reihen wechseln zwischen 0xAA und 0x55";
    EXPECT_FALSE(halbtonBild.LoadBitmapW(MAKEINTRESOURCEW(104), gD.hDllModule));

    KvXBitmap gestreckt;
    ASSERT_TRUE(gestreckt.LoadImageW(MAKEINTRESOURCEW(104), 16, 16, LR_DEFAULTCOLOR, gD.hDllModule));
    ASSERT_TRUE(gestreckt.GetBitmap(&bm));
    EXPECT_EQ(bm.bmWidth, 16);
    KvXBitmap fehlt;
    // A resource that does not exist makes the call fail and leaves the wrapper empty.
    EXPECT_FALSE(fehlt.LoadImageW(MAKEINTRESOURCEW(9999), 0, 0, 0, gD.hDllModule));
    EXPECT_EQ(fehlt.GetSafeHandle(), nullptr);
}

TEST(KvXGdiObjekt, HuellenFuerFremdeHandles) {
    struct Fall {
        int stock;
        const char* typ;
    };
    const Fall faelle[] = {
        {WHITE_PEN, "Pen"}, {WHITE_BRUSH, "Brush"}, {SYSTEM_FONT, "Font"}, {DEFAULT_PALETTE, "Palette"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        // Returns a new wrapper that the caller must delete. It is only attached, so deleting it
        // leaves the stock object alone. The type name in the table merely labels a failure; the
        // class of the wrapper is not checked.
        KvXGdiObjekt* h = KvXGdiObjekt::ErzeugeHuelle(GetStockObject(f.stock));
        ASSERT_NE(h, nullptr);
        EXPECT_TRUE(h->IsAttached());
        delete h;
        EXPECT_TRUE(Lebt(GetStockObject(f.stock)));
    }
    EXPECT_EQ(KvXGdiObjekt::ErzeugeHuelle(nullptr), nullptr);
}
