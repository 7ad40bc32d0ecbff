/*
 * Checks KvImageList against the Windows image list it wraps: ownership of the handle, adding and
 * removing, drawing, extracting a bitmap, and storage in an archive. Helpers build small coloured
 * bitmaps and a list of two images, and an observer with its own COM reference shows whether a
 * wrapper destroyed a list. Drawing is judged by single pixels on a test canvas, or by comparison
 * with ImageList_DrawEx on the same background. Many tests merely attach their list, so they
 * destroy it themselves at the end. The last tests cover the blended images that the wrapper
 * reuses between calls, which must follow changes to the list.
 */
#include "gantrel/window/KvImageList.h"

#include "gantrel/base/KvDateiStream.h"
#include "gantrel/base/KvFile.h"
#include "gantrel/base/KvXGdiObjekt.h"
#include "gantrel/base/ZeichenDC.h"

#include "tests/support/KvLeinwand.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using namespace kvtest::farben;

// Eine 8x8-Bitmap in einer Farbe, im Format des Bildschirms.
HBITMAP Flaeche(COLORREF farbe, int cx = 8, int cy = 8) {
    HDC bildschirm = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(bildschirm);
    // Made compatible with the screen and not with dc: a new memory DC holds a monochrome bitmap,
    // and a bitmap compatible with it would lose the colour.
    HBITMAP bmp = CreateCompatibleBitmap(bildschirm, cx, cy);
    HGDIOBJ alt = SelectObject(dc, bmp);
    HBRUSH pinsel = CreateSolidBrush(farbe);
    RECT rc = {0, 0, cx, cy};
    FillRect(dc, &rc, pinsel);
    DeleteObject(pinsel);
    // A bitmap can be selected into one DC at a time, so it has to be taken out before the caller
    // can use it. The caller also has to delete it.
    SelectObject(dc, alt);
    DeleteDC(dc);
    ReleaseDC(nullptr, bildschirm);
    return bmp;
}

// Maske 8x8: die linke Hälfte durchsichtig (Bit 1), die rechte deckend.
HBITMAP HalbeMaske() {
    // Rows are aligned to 16 bits and the low byte comes first in memory. 0xF0 is thus stored as
    // F0 00: bits 11110000 for the eight pixels, then a padding byte.
    const WORD zeilen[8] = {0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0};
    return CreateBitmap(8, 8, 1, 1, zeilen);
}

// Eine Liste 8x8 mit Maske: Bild 0 rot mit halber Maske, Bild 1 blau deckend.
HIMAGELIST MacheListe() {
    HIMAGELIST liste = ImageList_Create(8, 8, ILC_COLOR32 | ILC_MASK, 2, 2);
    HBITMAP rot = Flaeche(Rot);
    HBITMAP blau = Flaeche(Blau);
    HBITMAP maske = HalbeMaske();
    // The list copies the pixels, so the bitmaps can be deleted right after both calls.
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
        // Expects a valid list and an observer that is not watching yet; a second call would lose
        // the reference taken by the first.
        m_pObjekt->AddRef();
    }
    bool Aktiv() const { return m_pObjekt != nullptr; }
    // Valid only while the reference is held, since the handle itself keeps nothing alive.
    int Bilder() const { return ImageList_GetImageCount(m_hListe); }
    bool GibFreiUndPruefeZerstoert() {
        // Release returns the remaining count, and 0 means that the other owners had already let
        // go. The handle stays in m_hListe but must not be used afterwards.
        ULONG rest = m_pObjekt->Release();
        m_pObjekt = nullptr;
        return rest == 0;
    }

private:
    HIMAGELIST m_hListe = nullptr;
    IUnknown* m_pObjekt = nullptr;
};

} // namespace

// Eine Liste, die die Hülle selbst hält, zerstört sie (nach dem Leeren); fremde Listen und die
// Listen von Kopien bleiben.
TEST(KvImageList, BesitzregelnBeimZerstoeren) {
    struct Fall {
        const char* name;
        // Receives the foreign list, and an observer to which the case hands the list owned by its
        // wrapper. Cases without such a list leave the observer idle.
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
             // Watched while the wrapper still lives. The duplicate holds 2 images, so the 0
             // expected after the lambda can come only from emptying it.
             eigen.Beobachte(w);
         }},
        {"Attach",
         [](HIMAGELIST h, Beobachter&) {
             KvImageList w;
             w.Attach(h);
             EXPECT_TRUE(w.IsAttached());
         }},
        {"Zuweisung eines Handles",
         [](HIMAGELIST h, Beobachter&) {
             KvImageList w;
             w = h;
         }},
        {"Kopie und Zuweisung eines Besitzers",
         [](HIMAGELIST, Beobachter& eigen) {
             KvImageList besitzer;
             // An ASSERT in a lambda leaves just the lambda. The observer is then idle and the
             // loop skips its checks.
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
             HBITMAP rot = Flaeche(Rot, 4, 4);
             // Index 0 is the first image of the list. It also gives the later check for emptiness
             // something to find: one image now, none after the wrapper is gone.
             EXPECT_EQ(besitzer.AddMasked(rot, Weiss), 0);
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
        // The foreign list now has two references, the creator's and this one. If the wrapper
        // destroyed it, the observer would hold the last one and its Release would return 0.
        fremd.Beobachte(h);
        f.mitHuelle(h, eigen);
        EXPECT_FALSE(fremd.GibFreiUndPruefeZerstoert()) << "fremde Liste zerstört";
        // Reachable through the creator's reference alone. Two images show that the list was not
        // emptied either.
        EXPECT_EQ(ImageList_GetImageCount(h), 2);
        ImageList_Destroy(h);
        if (eigen.Aktiv()) {
            // The count has to be read before the next line, which gives up the last reference and
            // frees the list.
            EXPECT_EQ(eigen.Bilder(), 0) << "vor dem Zerstören nicht geleert";
            EXPECT_TRUE(eigen.GibFreiUndPruefeZerstoert()) << "eigene Liste nicht zerstört";
        }
    }
}

// Goes through Destroy and Detach for an owned list first and for an attached one second. Destroy
// is expected to return 0 in both cases, so its result does not tell whether a list was destroyed;
// the observer and the image count do.
TEST(KvImageList, DestroyUndDetach) {
    KvImageList w;
    ASSERT_TRUE(w.Create(8, 8, ILC_COLOR32, 1, 1));
    HIMAGELIST h = w.GetHandle();
    w.Detach(); // besitzend: bleibt
    EXPECT_EQ(w.GetHandle(), h);
    Beobachter b;
    // Needs to happen before Destroy, after which the handle could no longer be used to take a
    // reference.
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

// The functions return the index of the new image, so three additions give 0, 1, 2 and a count of
// 3. Removing index 1 leaves 2.
TEST(KvImageList, BilderHinzufuegenUndEntfernen) {
    KvImageList w;
    ASSERT_TRUE(w.Create(8, 8, ILC_COLOR32 | ILC_MASK, 4, 4));
    HBITMAP rot = Flaeche(Rot);
    HBITMAP maske = HalbeMaske();
    EXPECT_EQ(w.Add(rot, maske), 0);
    // White is the colour to be made transparent. The bitmap is red throughout, so this image
    // stays opaque.
    EXPECT_EQ(w.AddMasked(rot, Weiss), 1);
    HICON icon = w.GetIcon(0, ILD_NORMAL);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(w.AddIcon(icon), 2);
    // GetIcon creates a new icon for the caller and AddIcon copies it, so it can go at once.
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
    // Different values for x and y reveal swapped coordinates. For DrawEx a width and height of 0
    // mean the full image size.
    const Fall faelle[] = {
        {"Draw", [&](HDC dc) { return w.Draw(0, dc, 4, 6, ILD_NORMAL); }},
        {"DrawEx", [&](HDC dc) { return w.DrawEx(0, dc, 4, 6, 0, 0, CLR_NONE, CLR_DEFAULT, ILD_NORMAL); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        kvtest::Leinwand l(20, 20, Blau);
        ASSERT_TRUE(f.zeichne(l.Dc()));
        // The image covers x 4 to 11 and y 6 to 13, and its left half ends at x 7. So (5, 7) shows
        // the background, (10, 7) and the corner (11, 13) are red, and x 12 or y 14 lies just
        // outside.
        EXPECT_EQ(l.Pixel(4 + 1, 6 + 1), Blau); // durchsichtige Hälfte
        EXPECT_EQ(l.Pixel(4 + 6, 6 + 1), Rot);
        EXPECT_EQ(l.Pixel(4 + 7, 6 + 7), Rot);
        EXPECT_EQ(l.Pixel(4 + 8, 6 + 7), Blau); // rechts daneben
        EXPECT_EQ(l.Pixel(4 + 6, 6 + 8), Blau); // darunter
    }
    ImageList_Destroy(original);
}

// A refused call has to return 0 and leave the output as it was: empty if it was empty, otherwise
// with the bitmap it already held.
TEST(KvImageList, GetImageVerweigertUngueltigeAufrufe) {
    HIMAGELIST liste = MacheListe();
    KvImageList w;
    w.Attach(liste);
    HDC bildschirm = GetDC(nullptr);
    ZeichenDC dc(bildschirm);
    KvXBitmap belegt;
    ASSERT_TRUE(belegt.CreateCompatibleBitmap(&dc, 2, 2));
    HGDIOBJ vorher = belegt.GetSafeHandle();

    struct Fall {
        const char* name;
        ZeichenDC* dc;
        int index;
        bool ausgabeBelegt;
    };
    // The list has 2 images, so 0 and 1 are valid and 2 is the first index past the end. Apart
    // from the fault it is named after, each row passes valid arguments.
    const Fall faelle[] = {{"ohne DC", nullptr, 0, false},
                           {"negativer Index", &dc, -1, false},
                           {"Index gleich Anzahl", &dc, 2, false},
                           {"Index über Anzahl", &dc, 3, false},
                           {"Ausgabe schon belegt", &dc, 0, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        KvXBitmap leer;
        KvXBitmap* ausgabe = f.ausgabeBelegt ? &belegt : &leer;
        EXPECT_EQ(w.GetImage(f.dc, f.index, ausgabe), 0);
        EXPECT_EQ(ausgabe->GetSafeHandle(), f.ausgabeBelegt ? vorher : nullptr);
    }
    // Outside the table, because the loop passes an existing bitmap in each round.
    EXPECT_EQ(w.GetImage(&dc, 0, nullptr), 0);
    ImageList_Destroy(liste);
    ReleaseDC(nullptr, bildschirm);
}

// Das Bild kommt über Weiß in eine eigene Bitmap im Format des DCs, auch auf einem einfarbigen
// Speicher-DC (dort sind die Zeilen kürzer als die Zeilen, die GetDIBits schreibt).
TEST(KvImageList, GetImageZeigtDasBildUeberWeiss) {
    // The width of 16 makes the row lengths differ: in one-bit format a row takes 2 bytes in the
    // bitmap but 4 in GetDIBits, which pads to 32 bits. For 8 rows that is 16 against 32 bytes, so
    // a buffer sized by the bitmap would be too small.
    HIMAGELIST liste = ImageList_Create(16, 8, ILC_COLOR32 | ILC_MASK, 1, 1);
    HBITMAP rot = Flaeche(Rot, 16, 8);
    const WORD zeilen[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}; // links 8 Pixel durchsichtig
    HBITMAP maske = CreateBitmap(16, 8, 1, 1, zeilen);
    ASSERT_EQ(ImageList_Add(liste, rot, maske), 0);
    DeleteObject(rot);
    DeleteObject(maske);
    KvImageList w;
    w.Attach(liste);

    HDC bildschirm = GetDC(nullptr);
    ZeichenDC anzeige(bildschirm);
    ZeichenDC einfarbig;
    // A new memory DC contains a one-bit bitmap, and that is what makes its format monochrome.
    ASSERT_TRUE(einfarbig.CreateCompatibleDC(nullptr));
    struct Fall {
        const char* name;
        ZeichenDC* dc;
        int bits;
        // Expected colour of the opaque half. One bit per pixel has no room for red, so it has to
        // arrive as black there to stand out from the white.
        COLORREF deckend;
    };
    const Fall faelle[] = {{"Bildschirm", &anzeige, GetDeviceCaps(bildschirm, BITSPIXEL), Rot},
                           {"einfarbiger Speicher-DC", &einfarbig, 1, RGB(0, 0, 0)}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        KvXBitmap bild;
        ASSERT_EQ(w.GetImage(f.dc, 0, &bild), 1);
        BITMAP bm = {};
        ASSERT_NE(bild.GetBitmap(&bm), 0);
        EXPECT_EQ(bm.bmWidth, 16);
        EXPECT_EQ(bm.bmHeight, 8);
        EXPECT_EQ(bm.bmBitsPixel, f.bits);
        HDC dc = CreateCompatibleDC(bildschirm);
        HGDIOBJ alt = SelectObject(dc, static_cast<HBITMAP>(bild));
        // The points lie on both sides of the mask edge: column 7 is the last transparent one,
        // column 8 the first opaque one.
        EXPECT_EQ(GetPixel(dc, 1, 1), Weiss);
        EXPECT_EQ(GetPixel(dc, 7, 7), Weiss);
        EXPECT_EQ(GetPixel(dc, 8, 0), f.deckend);
        EXPECT_EQ(GetPixel(dc, 15, 7), f.deckend);
        // The bitmap must leave the DC before bild is destroyed at the end of the round, because a
        // selected bitmap cannot be deleted.
        SelectObject(dc, alt);
        DeleteDC(dc);
    }
    ImageList_Destroy(liste);
    ReleaseDC(nullptr, bildschirm);
}

namespace {

const unsigned kSchreiben = 257; // anlegen oder leeren, nur schreiben
const unsigned kLesen = 512;     // vorhandene Datei lesen

// Schreibt eine Zahl, die Liste und noch eine Zahl in ein Archiv.
bool SchreibeListe(const std::wstring& pfad, const KvImageList& liste) {
    KvFile datei;
    if (!datei.Open(pfad.c_str(), kSchreiben, FILE_ATTRIBUTE_NORMAL)) return false;
    KvDateiStream archiv(&datei, 2, 4096, nullptr);
    // This number and the one after the list frame its data. If Read took too few or too many
    // bytes, the second number would come back wrong.
    archiv << 4711;
    BOOL ok = liste.Write(&archiv);
    archiv << 815;
    // The archive collects bytes in its buffer, so it is closed first, while the file can still
    // take them.
    archiv.Close();
    datei.Close();
    return ok != FALSE;
}

} // namespace

// Die Liste steht im Archiv zwischen anderen Einträgen und kommt mit Bildern und Maske zurück.
TEST(KvImageList, SchreibenUndLesenImArchiv) {
    kvtest::TempOrdner ordner;
    const std::wstring pfad = ordner.Datei(L"logos.kvl");
    HIMAGELIST quelle = MacheListe();
    KvImageList w;
    w.Attach(quelle);
    ASSERT_TRUE(SchreibeListe(pfad, w));
    // Destroyed before reading, so that the images checked below can come from the file alone.
    ImageList_Destroy(quelle);

    KvFile datei;
    ASSERT_TRUE(datei.Open(pfad.c_str(), kLesen, FILE_ATTRIBUTE_NORMAL));
    // The second argument is 1 for reading and 2 for writing, as in SchreibeListe.
    KvDateiStream archiv(&datei, 1, 4096, nullptr);
    int vorne = 0, hinten = 0;
    archiv >> vorne;
    KvImageList gelesen;
    EXPECT_EQ(gelesen.Read(&archiv), 1);
    archiv >> hinten;
    EXPECT_EQ(vorne, 4711);
    EXPECT_EQ(hinten, 815);
    EXPECT_FALSE(gelesen.IsAttached());
    EXPECT_EQ(gelesen.GetImageCount(), 2);
    int cx = 0, cy = 0;
    gelesen.GetIconSize(&cx, &cy);
    EXPECT_EQ(cx, 8);
    EXPECT_EQ(cy, 8);
    kvtest::Leinwand l(20, 20, Blau);
    ASSERT_TRUE(gelesen.Draw(0, l.Dc(), 0, 0, ILD_NORMAL));
    EXPECT_EQ(l.Pixel(1, 1), Blau);
    EXPECT_EQ(l.Pixel(6, 1), Rot);
    ASSERT_TRUE(gelesen.Draw(1, l.Dc(), 10, 10, ILD_NORMAL));
    EXPECT_EQ(l.Pixel(11, 11), Blau);
    EXPECT_EQ(l.Pixel(17, 17), Blau);
    archiv.Close();
    datei.Close();
}

// Eine beschädigte Datei liefert 0, und die Liste, die die Hülle schon hielt, bleibt.
TEST(KvImageList, BeschaedigteDateiLaesstDieListeStehen) {
    kvtest::TempOrdner ordner;
    const std::wstring gut = ordner.Datei(L"gut.kvl");
    HIMAGELIST quelle = MacheListe();
    KvImageList w;
    w.Attach(quelle);
    ASSERT_TRUE(SchreibeListe(gut, w));
    const std::vector<unsigned char> echt = kvtest::LeseDatei(gut);
    // Makes sure that a real list was written, since the damaged variants below are cut from these
    // bytes.
    ASSERT_GT(echt.size(), 100u);

    struct Fall {
        const char* name;
        std::vector<unsigned char> inhalt;
    };
    std::vector<unsigned char> muell(echt.size(), 0x5A);
    std::vector<unsigned char> halb(echt.begin(), echt.begin() + echt.size() / 2);
    // The 4 bytes are the number written before the list, so the archive ends exactly where the
    // list should begin.
    std::vector<unsigned char> nurKopf(echt.begin(), echt.begin() + 4);
    const Fall faelle[] = {{"Müll", muell}, {"abgeschnitten", halb}, {"nur die Zahl davor", nurKopf}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::wstring pfad = ordner.Datei(L"kaputt.kvl");
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, f.inhalt.data(), f.inhalt.size()));
        KvFile datei;
        ASSERT_TRUE(datei.Open(pfad.c_str(), kLesen, FILE_ATTRIBUTE_NORMAL));
        KvDateiStream archiv(&datei, 1, 4096, nullptr);
        int vorne = 0;
        // Moves the archive to the start of the list. With the garbage file the number is
        // arbitrary, so it is not checked.
        archiv >> vorne;
        KvImageList ziel;
        // The target gets its own list beforehand. Same handle and still owning afterwards means
        // that the failed Read neither replaced nor released it.
        ASSERT_TRUE(ziel.Create(8, 8, ILC_COLOR32, 1, 1));
        HIMAGELIST vorher = ziel.GetHandle();
        EXPECT_EQ(ziel.Read(&archiv), 0);
        EXPECT_EQ(ziel.GetHandle(), vorher);
        EXPECT_FALSE(ziel.IsAttached());
        archiv.Close();
        // Each round writes to the same path again, so the file has to be closed before the next
        // one.
        datei.Close();
    }
    KvImageList ohne;
    EXPECT_EQ(ohne.Read(nullptr), 0);
    EXPECT_FALSE(ohne.Write(nullptr));
    ImageList_Destroy(quelle);
}

// Nimmt das Archiv die Bytes nicht an, meldet Write das, statt die Liste als gespeichert auszugeben.
TEST(KvImageList, WriteMeldetEinArchivDasNichtsAnnimmt) {
    kvtest::TempOrdner ordner;
    const unsigned char vier[4] = {1, 2, 3, 4};
    const std::wstring lesen = ordner.Datei(L"lesen.kvl");
    const std::wstring nurLesbar = ordner.Datei(L"nurlesbar.kvl");
    ASSERT_TRUE(kvtest::SchreibeDatei(lesen, vier, sizeof(vier)));
    ASSERT_TRUE(kvtest::SchreibeDatei(nurLesbar, vier, sizeof(vier)));
    HIMAGELIST quelle = MacheListe();
    KvImageList w;
    w.Attach(quelle);

    // Two files with two different obstacles: the first archive is itself set to reading, the
    // second is set to writing but sits on a file opened for reading.
    KvFile datei1, datei2;
    ASSERT_TRUE(datei1.Open(lesen.c_str(), kLesen, FILE_ATTRIBUTE_NORMAL));
    ASSERT_TRUE(datei2.Open(nurLesbar.c_str(), kLesen, FILE_ATTRIBUTE_NORMAL));
    KvDateiStream leseArchiv(&datei1, 1, 4096, nullptr);
    KvDateiStream ohneDatei(nullptr, 2, 4096, nullptr);
    // Kleiner Puffer: das Archiv muss schon während Write in die Datei schreiben, und das scheitert.
    KvDateiStream dateiNurLesbar(&datei2, 2, 16, nullptr);
    struct Fall {
        const char* name;
        KvDateiStream* archiv;
    };
    const Fall faelle[] = {{"Archiv zum Lesen", &leseArchiv},
                           {"Archiv ohne Datei", &ohneDatei},
                           {"Datei nur zum Lesen offen", &dateiNurLesbar}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(w.Write(f.archiv));
    }
    leseArchiv.Close();
    dateiNurLesbar.Close();
    datei1.Close();
    datei2.Close();
    // Checked after closing, when buffered bytes would have reached the files. Both must still
    // have their 4 bytes.
    EXPECT_EQ(kvtest::LeseDatei(lesen).size(), sizeof(vier));
    EXPECT_EQ(kvtest::LeseDatei(nurLesbar).size(), sizeof(vier));
    ImageList_Destroy(quelle);
}

namespace {

// 8x8, 32 Bit mit eigenem Alpha: ein Verlauf von durchsichtig nach deckend, darin Grün und Rot gemischt.
HBITMAP AlphaBild(BYTE rot) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = 8;
    // A negative height puts the top row first in memory, so p[y * 8 + x] is the pixel at x, y as
    // seen on screen.
    bi.bmiHeader.biHeight = -8;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    uint32_t* p = nullptr;
    HBITMAP bild = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&p), nullptr, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Runs from 0 at the left to 7 * 36 = 252 at the right and so fits into one byte. The
            // green part reaches 7 * 30 = 210.
            const uint32_t alpha = static_cast<uint32_t>(x * 36);
            // Layout is alpha, red, green, blue from the top byte down. For x 3, y 2 and rot 200
            // that is 108, 200, 60, 0, or 0x6CC83C00. The colours are not multiplied by alpha.
            p[y * 8 + x] = (alpha << 24) | (static_cast<uint32_t>(rot) << 16) | (static_cast<uint32_t>(y * 30) << 8);
        }
    return bild;
}

// Ein Grund mit Mustern, damit Durchscheinen und Mischen auffallen.
void Muster(kvtest::Leinwand& l) {
    // Depends on the position alone, so two canvases of equal size get the same background. At (5,
    // 7) it is RGB(85, 203, 132); larger products wrap within a byte.
    for (int y = 0; y < l.Hoehe(); ++y)
        for (int x = 0; x < l.Breite(); ++x)
            SetPixel(l.Dc(), x, y, RGB((x * 17) & 0xFF, (y * 29) & 0xFF, ((x + y) * 11) & 0xFF));
}

// Returns the largest difference in a single colour channel, not a sum. The loops run over the
// size of a, so b must be at least as large.
int GroessteAbweichung(const kvtest::Leinwand& a, const kvtest::Leinwand& b) {
    int groesste = 0;
    for (int y = 0; y < a.Hoehe(); ++y)
        for (int x = 0; x < a.Breite(); ++x) {
            const COLORREF p = a.Pixel(x, y), q = b.Pixel(x, y);
            groesste = std::max({groesste, std::abs(GetRValue(p) - GetRValue(q)), std::abs(GetGValue(p) - GetGValue(q)),
                                 std::abs(GetBValue(p) - GetBValue(q))});
        }
    return groesste;
}

} // namespace

// In Speicher-DCs zeichnet die Hülle aus fertig gemischten Bildern: das Ergebnis ist dasselbe wie das der
// Liste selbst (Maske, eigenes Alpha, Hintergrundfarbe der Liste), bis auf Rundung.
TEST(KvImageList, GemischteBilderGleichenDerListe) {
    HIMAGELIST maskiert = MacheListe();
    // Created without a mask, so transparency can come only from the alpha values of the images.
    HIMAGELIST alpha = ImageList_Create(8, 8, ILC_COLOR32, 2, 2);
    // Two red values make the images distinguishable, so that a wrong index would show in the
    // comparison.
    for (BYTE rot : {BYTE(200), BYTE(40)}) {
        HBITMAP b = AlphaBild(rot);
        ImageList_Add(alpha, b, nullptr);
        DeleteObject(b);
    }
    struct Fall {
        const char* name;
        HIMAGELIST liste;
        int index;
        COLORREF grund;
        UINT stil;
        COLORREF listengrund = CLR_NONE;
    };
    const Fall faelle[] = {
        {"Maske normal", maskiert, 0, CLR_DEFAULT, ILD_NORMAL},
        {"Maske transparent", maskiert, 0, CLR_NONE, ILD_TRANSPARENT},
        {"deckend", maskiert, 1, CLR_DEFAULT, ILD_NORMAL},
        {"Maske mit Listengrund", maskiert, 0, CLR_DEFAULT, ILD_NORMAL, RGB(10, 200, 30)},
        {"Alpha normal", alpha, 0, CLR_DEFAULT, ILD_NORMAL},
        {"Alpha transparent", alpha, 1, CLR_NONE, ILD_TRANSPARENT},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The lists are shared by several rows, so the background colour is set anew for each.
        // Rows that do not name one use CLR_NONE.
        ImageList_SetBkColor(f.liste, f.listengrund);
        KvImageList w;
        w.Attach(f.liste);
        kvtest::Leinwand soll(20, 20), ist(20, 20);
        Muster(soll);
        Muster(ist);
        // The reference is drawn by Windows directly, with the same arguments and position as the
        // wrapper's drawing below.
        ASSERT_TRUE(ImageList_DrawEx(f.liste, f.index, soll.Dc(), 5, 7, 0, 0, f.grund, CLR_DEFAULT, f.stil));
        // Zweimal: das erste Mal mischt, das zweite nimmt das Gemischte.
        for (int mal = 0; mal < 2; ++mal) {
            // The background has to be fresh for each pass. Drawn over the first result, a
            // half-transparent image would be blended twice and differ from the reference.
            Muster(ist);
            ASSERT_TRUE(w.DrawEx(f.index, ist.Dc(), 5, 7, 0, 0, f.grund, CLR_DEFAULT, f.stil));
            // Allows 2 of 255 steps per channel for rounding.
            EXPECT_LE(GroessteAbweichung(soll, ist), 2);
        }
        w.Detach();
        ImageList_SetBkColor(f.liste, CLR_NONE);
    }
    ImageList_Destroy(maskiert);
    ImageList_Destroy(alpha);
}

// Ändert irgendeine Hülle derselben Liste ein Bild, zeichnet auch jede andere das neue.
TEST(KvImageList, GemischteBilderFolgenJederAenderung) {
    KvImageList liste;
    ASSERT_TRUE(liste.Create(8, 8, ILC_COLOR32 | ILC_MASK, 2, 2));
    HBITMAP rot = Flaeche(Rot);
    ASSERT_EQ(liste.Add(rot, nullptr), 0);
    KvImageList zweite(liste); // teilt das Handle, besitzt es nicht
    kvtest::Leinwand l(10, 10, Weiss);
    // This first drawing gives the wrapper the chance to keep a blended red image. Without it the
    // later check could not reveal a stale one.
    ASSERT_TRUE(zweite.Draw(0, l.Dc(), 1, 1, ILD_NORMAL));
    EXPECT_EQ(l.Pixel(4, 4), Rot);
    HBITMAP blau = Flaeche(Blau);
    // Changed through one wrapper and drawn through the other, so the news has to travel with the
    // list and not with the wrapper.
    ASSERT_TRUE(liste.Replace(0, blau, nullptr));
    ASSERT_TRUE(zweite.Draw(0, l.Dc(), 1, 1, ILD_NORMAL));
    EXPECT_EQ(l.Pixel(4, 4), Blau);
    // Eine neue Liste bekommt nie die Bilder einer freigegebenen, auch wenn ihr Handle wiederkehrt.
    liste.Destroy();
    KvImageList neu;
    // Same size and flags directly after the release make it likely that the handle value returns.
    // From here on zweite still holds the old handle and must not be drawn with.
    ASSERT_TRUE(neu.Create(8, 8, ILC_COLOR32 | ILC_MASK, 2, 2));
    ASSERT_EQ(neu.Add(rot, nullptr), 0);
    ASSERT_TRUE(neu.Draw(0, l.Dc(), 1, 1, ILD_NORMAL));
    // The canvas shows blue from the drawing before, and so would a leftover blended image. Only
    // the new list's own picture gives red.
    EXPECT_EQ(l.Pixel(4, 4), Rot);
    DeleteObject(rot);
    DeleteObject(blau);
}
