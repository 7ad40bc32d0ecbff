#include "gantrel/window/KvImageList.h"

#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

const COLORREF kRot = RGB(255, 0, 0);
const COLORREF kBlau = RGB(0, 0, 255);
const COLORREF kWeiss = RGB(255, 255, 255);

// Eine 8x8-Bitmap in einer Farbe, im Format des Bildschirms.
HBITMAP Flaeche(COLORREF farbe, int cx = 8, int cy = 8) {
    HDC bildschirm = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(bildschirm);
    HBITMAP bmp = CreateCompatibleBitmap(bildschirm, cx, cy);
    HGDIOBJ alt = SelectObject(dc, bmp);
    HBRUSH pinsel = CreateSolidBrush(farbe);
    RECT rc = {0, 0, cx, cy};
    FillRect(dc, &rc, pinsel);
    DeleteObject(pinsel);
    SelectObject(dc, alt);
    DeleteDC(dc);
    ReleaseDC(nullptr, bildschirm);
    return bmp;
}

// Maske 8x8: die linke Hälfte durchsichtig (Bit 1), die rechte deckend.
HBITMAP HalbeMaske() {
    const WORD zeilen[8] = {0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0};
    return CreateBitmap(8, 8, 1, 1, zeilen);
}

// Eine Liste 8x8 mit Maske: Bild 0 rot mit halber Maske, Bild 1 blau deckend.
HIMAGELIST MacheListe() {
    HIMAGELIST liste = ImageList_Create(8, 8, ILC_COLOR32 | ILC_MASK, 2, 2);
    HBITMAP rot = Flaeche(kRot);
    HBITMAP blau = Flaeche(kBlau);
    HBITMAP maske = HalbeMaske();
    ImageList_Add(liste, rot, maske);
    ImageList_Add(liste, blau, nullptr);
    DeleteObject(rot);
    DeleteObject(blau);
    DeleteObject(maske);
    return liste;
}

// Hält eine eigene Referenz auf die Liste. So bleibt sie nach ImageList_Destroy lesbar, und beim
// Freigeben zeigt sich, ob sie zerstört worden war (unsere Referenz war dann die letzte).
class Beobachter {
public:
    void Beobachte(HIMAGELIST liste) {
        // Eine Bildliste der Common Controls 6 ist zugleich ihr COM-Objekt.
        m_hListe = liste;
        m_pObjekt = reinterpret_cast<IUnknown*>(liste);
        m_pObjekt->AddRef();
    }
    bool Aktiv() const { return m_pObjekt != nullptr; }
    int Bilder() const { return ImageList_GetImageCount(m_hListe); }
    bool GibFreiUndPruefeZerstoert() {
        ULONG rest = m_pObjekt->Release();
        m_pObjekt = nullptr;
        return rest == 0;
    }

private:
    HIMAGELIST m_hListe = nullptr;
    IUnknown* m_pObjekt = nullptr;
};

// Ein 32-Bit-DIB als Zeichenfläche, damit GetPixel unabhängig vom Bildschirm genaue Farben liefert.
class Leinwand {
public:
    Leinwand(int cx, int cy, COLORREF grund) {
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
        bi.bmiHeader.biWidth = cx;
        bi.bmiHeader.biHeight = -cy;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        m_dc = CreateCompatibleDC(nullptr);
        m_bmp = CreateDIBSection(m_dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_alt = SelectObject(m_dc, m_bmp);
        HBRUSH pinsel = CreateSolidBrush(grund);
        RECT rc = {0, 0, cx, cy};
        FillRect(m_dc, &rc, pinsel);
        DeleteObject(pinsel);
    }
    ~Leinwand() {
        SelectObject(m_dc, m_alt);
        DeleteObject(m_bmp);
        DeleteDC(m_dc);
    }
    HDC dc() const { return m_dc; }
    COLORREF Pixel(int x, int y) const { return GetPixel(m_dc, x, y); }

private:
    HDC m_dc;
    HBITMAP m_bmp;
    HGDIOBJ m_alt;
};

} // namespace

// Eine Liste, die die Hülle selbst hält, zerstört sie (nach dem Leeren); fremde Listen und die
// Listen von Kopien bleiben.
TEST(KvImageList, BesitzregelnBeimZerstoeren) {
    struct Fall {
        const char* name;
        std::function<void(HIMAGELIST, Beobachter&)> mitHuelle;
    };
    const Fall faelle[] = {
        {"KvImageList(h) hält ein Duplikat",
         [](HIMAGELIST h, Beobachter& eigen) {
             KvImageList w(h);
             EXPECT_NE(w.GetHandle(), nullptr);
             EXPECT_NE(w.GetHandle(), h);
             EXPECT_EQ(w.GetImageCount(), 2);
             EXPECT_FALSE(w.IsAttached());
             eigen.Beobachte(w);
         }},
        {"Attach", [](HIMAGELIST h, Beobachter&) { KvImageList w; w.Attach(h); EXPECT_TRUE(w.IsAttached()); }},
        {"Zuweisung eines Handles", [](HIMAGELIST h, Beobachter&) { KvImageList w; w = h; }},
        {"Kopie und Zuweisung eines Besitzers",
         [](HIMAGELIST, Beobachter& eigen) {
             KvImageList besitzer;
             ASSERT_TRUE(besitzer.Create(4, 4, ILC_COLOR32, 1, 1));
             eigen.Beobachte(besitzer);
             {
                 KvImageList kopie(besitzer);
                 KvImageList zugewiesen;
                 zugewiesen = besitzer;
                 EXPECT_TRUE(kopie.IsAttached());
                 EXPECT_TRUE(zugewiesen.IsAttached());
             }
             EXPECT_EQ(ImageList_GetImageCount(besitzer), 0); // noch da und benutzbar
             HBITMAP rot = Flaeche(kRot, 4, 4);
             EXPECT_EQ(besitzer.AddMasked(rot, kWeiss), 0);
             DeleteObject(rot);
         }},
        {"Create nach Attach gehört der Hülle",
         [](HIMAGELIST h, Beobachter& eigen) {
             KvImageList w;
             w.Attach(h);
             ASSERT_TRUE(w.Create(8, 8, ILC_COLOR32, 1, 1));
             EXPECT_NE(w.GetHandle(), h);
             EXPECT_FALSE(w.IsAttached());
             eigen.Beobachte(w);
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        HIMAGELIST h = MacheListe();
        Beobachter fremd, eigen;
        fremd.Beobachte(h);
        f.mitHuelle(h, eigen);
        EXPECT_FALSE(fremd.GibFreiUndPruefeZerstoert()) << "fremde Liste zerstört";
        EXPECT_EQ(ImageList_GetImageCount(h), 2);
        ImageList_Destroy(h);
        if (eigen.Aktiv()) {
            EXPECT_EQ(eigen.Bilder(), 0) << "vor dem Zerstören nicht geleert";
            EXPECT_TRUE(eigen.GibFreiUndPruefeZerstoert()) << "eigene Liste nicht zerstört";
        }
    }
}

TEST(KvImageList, DestroyUndDetach) {
    KvImageList w;
    ASSERT_TRUE(w.Create(8, 8, ILC_COLOR32, 1, 1));
    HIMAGELIST h = w.GetHandle();
    w.Detach(); // besitzend: bleibt
    EXPECT_EQ(w.GetHandle(), h);
    Beobachter b;
    b.Beobachte(h);
    EXPECT_EQ(w.Destroy(), 0);
    EXPECT_EQ(w.GetHandle(), nullptr);
    EXPECT_TRUE(b.GibFreiUndPruefeZerstoert());

    HIMAGELIST fremd = MacheListe();
    KvImageList a;
    a.Attach(fremd);
    EXPECT_EQ(a.Destroy(), 0);
    EXPECT_EQ(a.GetHandle(), nullptr);
    EXPECT_FALSE(a.IsAttached());
    a.Attach(fremd);
    a.Detach();
    EXPECT_EQ(a.GetHandle(), nullptr);
    EXPECT_EQ(ImageList_GetImageCount(fremd), 2);
    ImageList_Destroy(fremd);
}

TEST(KvImageList, BilderHinzufuegenUndEntfernen) {
    KvImageList w;
    ASSERT_TRUE(w.Create(8, 8, ILC_COLOR32 | ILC_MASK, 4, 4));
    HBITMAP rot = Flaeche(kRot);
    HBITMAP maske = HalbeMaske();
    EXPECT_EQ(w.Add(rot, maske), 0);
    EXPECT_EQ(w.AddMasked(rot, kWeiss), 1);
    HICON icon = w.GetIcon(0, ILD_NORMAL);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(w.AddIcon(icon), 2);
    DestroyIcon(icon);
    EXPECT_EQ(w.GetImageCount(), 3);
    int cx = 0, cy = 0;
    EXPECT_TRUE(w.GetIconSize(&cx, &cy));
    EXPECT_EQ(cx, 8);
    EXPECT_EQ(cy, 8);
    EXPECT_TRUE(w.Remove(1));
    EXPECT_EQ(w.GetImageCount(), 2);
    EXPECT_TRUE(w.RemoveALL());
    EXPECT_EQ(w.GetImageCount(), 0);
    DeleteObject(rot);
    DeleteObject(maske);
}

// Gezeichnet wird an der angegebenen Stelle; wo die Maske durchsichtig ist, bleibt der Grund.
TEST(KvImageList, ZeichnetMitMaskeAnDieRichtigeStelle) {
    HIMAGELIST original = MacheListe();
    KvImageList w;
    w.Attach(original);
    struct Fall {
        const char* name;
        std::function<BOOL(HDC)> zeichne;
    };
    const Fall faelle[] = {
        {"Draw", [&](HDC dc) { return w.Draw(0, dc, 4, 6, ILD_NORMAL); }},
        {"DrawEx", [&](HDC dc) { return w.DrawEx(0, dc, 4, 6, 0, 0, CLR_NONE, CLR_DEFAULT, ILD_NORMAL); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Leinwand l(20, 20, kBlau);
        ASSERT_TRUE(f.zeichne(l.dc()));
        EXPECT_EQ(l.Pixel(4 + 1, 6 + 1), kBlau); // durchsichtige Hälfte
        EXPECT_EQ(l.Pixel(4 + 6, 6 + 1), kRot);
        EXPECT_EQ(l.Pixel(4 + 7, 6 + 7), kRot);
        EXPECT_EQ(l.Pixel(4 + 8, 6 + 7), kBlau); // rechts daneben
        EXPECT_EQ(l.Pixel(4 + 6, 6 + 8), kBlau); // darunter
    }
    ImageList_Destroy(original);
}
