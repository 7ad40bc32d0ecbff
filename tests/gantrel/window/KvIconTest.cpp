/*
 * Checks who destroys an icon or cursor handle that passes through KvIcon and KvCursor. Helpers
 * build real handles and the bytes of small .ico and .cur images; the tests then let a wrapper go
 * out of scope, empty it or reload it, and probe with GetIconInfo whether the handle still exists.
 * Ownership is the state behind it: handles made by the wrapper die with it, attached ones outlive
 * it, and IsAttached tells the two apart. The remaining tests compare loaded images, copies and
 * cursor position with what Windows itself reports.
 */
#include "gantrel/window/KvIcon.h"

#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <vector>

namespace {

// Ein 16x16-Icon (oder ein Cursor mit Hotspot 3, 5) aus einer Farb- und einer Maskenbitmap.
HICON MacheIcon(bool istIcon) {
    std::vector<DWORD> farbe(16 * 16, 0x00FF0000);
    // Both bitmaps are only raw material. The mask gets no bits, so its content is undefined; that
    // is enough here, since the tests look at the life of the handle and not at its pixels.
    HBITMAP bunt = CreateBitmap(16, 16, 1, 32, farbe.data());
    HBITMAP maske = CreateBitmap(16, 16, 1, 1, nullptr);
    // The order is type, hotspot x, hotspot y, mask, colour. For an icon Windows ignores the
    // hotspot and uses the centre.
    ICONINFO info = {istIcon, 3, 5, maske, bunt};
    HICON icon = CreateIconIndirect(&info);
    // CreateIconIndirect copies the bitmaps, so the originals stay with this function and would
    // leak without these calls.
    DeleteObject(bunt);
    DeleteObject(maske);
    return icon;
}

// GetIconInfo fails for a destroyed handle, which makes it the probe for life. Cursors can be
// passed too, because HCURSOR and HICON are the same type.
bool IconLebt(HICON icon) {
    ICONINFO info = {};
    if (!icon || !GetIconInfo(icon, &info)) return false;
    // Each successful query creates two new bitmaps that belong to the caller.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return true;
}

// Eine .ico- oder .cur-Datei mit einem 16x16-Bild zu 32 Bit (Cursor: Hotspot 3, 5).
std::vector<unsigned char> IconDatei(bool istIcon) {
    // 40 bytes of header + 1024 bytes of colour + 64 bytes of mask = 1128. A mask row has 16 bits
    // but is padded to 4 bytes.
    const DWORD bildBytes = sizeof(BITMAPINFOHEADER) + 16 * 16 * 4 + 16 * 4;
    std::vector<unsigned char> d;
    // Writes the low byte first, as the format wants it; dwort does the same with its words, so 22
    // becomes 16 00 00 00 in hex.
    auto wort = [&d](WORD w) {
        d.push_back(LOBYTE(w));
        d.push_back(HIBYTE(w));
    };
    auto dwort = [&wort](DWORD w) {
        wort(LOWORD(w));
        wort(HIWORD(w));
    };
    wort(0);
    wort(istIcon ? 1 : 2);
    wort(1);
    d.push_back(16);
    d.push_back(16);
    d.push_back(0);
    d.push_back(0);
    wort(istIcon ? 1 : 3);  // Ebenen bzw. Hotspot x
    wort(istIcon ? 32 : 5); // Bits bzw. Hotspot y
    dwort(bildBytes);
    // Offset of the image: 6 bytes of file header plus one directory entry of 16 bytes.
    dwort(22);
    BITMAPINFOHEADER kopf = {};
    kopf.biSize = sizeof(kopf);
    kopf.biWidth = 16;
    // Twice the image height, because the colour rows and the mask rows are counted together.
    kopf.biHeight = 32;
    kopf.biPlanes = 1;
    kopf.biBitCount = 32;
    const unsigned char* k = reinterpret_cast<const unsigned char*>(&kopf);
    d.insert(d.end(), k, k + sizeof(kopf));
    for (int i = 0; i < 16 * 16; ++i)
        dwort(0xFF00FF00);
    // Mask bits of 0 leave the pixels opaque.
    d.insert(d.end(), 16 * 4, 0);
    return d;
}

} // namespace

// Was eine Hülle selbst gemacht oder übernommen hat, gibt sie frei; Übergebenes und Kopien nie.
TEST(KvIcon, BesitzregelnBeimZerstoeren) {
    // Übernehmen nur ausdrücklich: ein stilles Zwischenobjekt zerstörte das Icon des Aufrufers.
    static_assert(!std::is_convertible_v<HICON, KvIcon>);
    // Together with the line before this pins the constructor as explicit: callable by name, but
    // not as a silent conversion.
    static_assert(std::is_constructible_v<KvIcon, HICON>);
    struct Fall {
        const char* name;
        bool istIcon;
        std::function<void(HICON)> mitHuelle;
        bool lebtDanach;
    };
    // Each lambda ends the life of its wrappers before it returns, so the check in the loop sees
    // the effect of the destructors. Note the difference between the types: KvIcon(h) takes the
    // handle over, KvCursor(h) does not.
    const Fall faelle[] = {
        {"KvIcon(h) übernimmt", true, [](HICON h) { KvIcon w(h); }, false},
        {"KvIcon::Attach", true,
         [](HICON h) {
             KvIcon w;
             w.Attach(h);
         },
         true},
        {"KvIcon = h", true,
         [](HICON h) {
             KvIcon w;
             w = h;
         },
         true},
        {"Kopie eines KvIcon", true,
         [](HICON h) {
             KvIcon w(h);
             { KvIcon k(w); }
             // The copy is gone by now while w still lives, so a dead icon here would mean that
             // the copy had destroyed it. The false in the table is then the work of w alone.
             EXPECT_TRUE(IconLebt(h));
         },
         false},
        {"Zuweisung eines KvIcon", true,
         [](HICON h) {
             KvIcon w(h);
             {
                 KvIcon k;
                 k = w;
             }
             EXPECT_TRUE(IconLebt(h));
         },
         false},
        {"KvCursor(h) bleibt fremd", false, [](HICON h) { KvCursor w(h); }, true},
        {"KvCursor::Attach", false,
         [](HICON h) {
             KvCursor w;
             w.Attach(h);
         },
         true},
        {"KvCursor = h", false,
         [](HICON h) {
             KvCursor w;
             w = h;
         },
         true},
        {"Kopie eines KvCursor", false,
         [](HICON h) {
             KvCursor w(h);
             KvCursor k(w);
             KvCursor z;
             z = k;
         },
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        HICON h = MacheIcon(f.istIcon);
        ASSERT_TRUE(IconLebt(h));
        f.mitHuelle(h);
        EXPECT_EQ(IconLebt(h), f.lebtDanach);
        // Only the survivors are left for the test to free; the other handles are already gone.
        if (IconLebt(h)) DestroyIcon(h);
    }
}

// Selbst erzeugte Handles gehören der Hülle, auch wenn sie vorher ein fremdes hielt; das fremde bleibt.
TEST(KvIcon, ErzeugtesHandleGehoertDerHuelle) {
    HICON fremdIcon = MacheIcon(true);
    HICON fremdCursor = MacheIcon(false);
    HICON neuIcon = nullptr;
    HCURSOR neuCursor = nullptr;
    {
        KvIcon icon;
        // The foreign handle goes in first, so the creation below has to switch the wrapper from
        // attached to owning and not just fill an empty one.
        icon.Attach(fremdIcon);
        std::vector<DWORD> farbe(16 * 16, 0x000000FF);
        HBITMAP bunt = CreateBitmap(16, 16, 1, 32, farbe.data());
        HBITMAP maske = CreateBitmap(16, 16, 1, 1, nullptr);
        ICONINFO info = {TRUE, 0, 0, maske, bunt};
        ASSERT_TRUE(icon.CreateIconIndirect(&info));
        DeleteObject(bunt);
        DeleteObject(maske);
        // Noted outside the block, because the wrapper no longer exists when the handle is probed.
        neuIcon = icon.GetHandle();
        EXPECT_FALSE(icon.IsAttached());

        KvCursor cursor;
        cursor.Attach(fremdCursor);
        // One bit per pixel: 32 rows of 4 bytes make 128 bytes for each mask.
        std::vector<BYTE> und(32 * 4, 0xFF), xodr(32 * 4, 0x00);
        ASSERT_TRUE(cursor.CreateCursor(1, 2, 32, 32, und.data(), xodr.data()));
        neuCursor = cursor.GetHandle();
        EXPECT_FALSE(cursor.IsAttached());
    }
    EXPECT_FALSE(IconLebt(neuIcon));
    EXPECT_FALSE(IconLebt(neuCursor));
    EXPECT_TRUE(IconLebt(fremdIcon));
    EXPECT_TRUE(IconLebt(fremdCursor));
    DestroyIcon(fremdIcon);
    DestroyCursor(fremdCursor);
}

// Takes the same two wrappers through three states in turn: owning, attached, empty. Each stage
// relies on the previous one having left them empty, so the order matters.
TEST(KvIcon, DestroyUndDetach) {
    // Besitzend: Detach ändert nichts, Destroy zerstört und meldet Erfolg.
    HICON i = MacheIcon(true);
    KvIcon icon(i);
    // If an owning wrapper let go here, nobody would be left to destroy the icon.
    icon.Detach();
    EXPECT_EQ(icon.GetHandle(), i);
    EXPECT_FALSE(icon.IsAttached());
    EXPECT_NE(icon.DestroyIcon(), 0);
    EXPECT_EQ(icon.GetHandle(), nullptr);
    EXPECT_FALSE(IconLebt(i));

    KvCursor cursor;
    std::vector<BYTE> und(32 * 4, 0xFF), xodr(32 * 4, 0x00);
    ASSERT_TRUE(cursor.CreateCursor(0, 0, 32, 32, und.data(), xodr.data()));
    HCURSOR c = cursor.GetHandle();
    cursor.Detach();
    EXPECT_EQ(cursor.GetHandle(), c);
    EXPECT_NE(cursor.DestroyCursor(), 0);
    EXPECT_EQ(cursor.GetHandle(), nullptr);
    EXPECT_FALSE(IconLebt(c));

    // Angehängt: Destroy gibt 0, lässt das Handle leben und leert die Hülle; Detach leert ebenso.
    i = MacheIcon(true);
    c = MacheIcon(false);
    icon.Attach(i);
    cursor.Attach(c);
    EXPECT_EQ(icon.DestroyIcon(), 0);
    EXPECT_EQ(cursor.DestroyCursor(), 0);
    EXPECT_EQ(icon.GetHandle(), nullptr);
    EXPECT_EQ(cursor.GetHandle(), nullptr);
    EXPECT_FALSE(icon.IsAttached());
    EXPECT_FALSE(cursor.IsAttached());
    EXPECT_TRUE(IconLebt(i));
    EXPECT_TRUE(IconLebt(c));
    // The Destroy calls emptied the wrappers without touching the handles, so the same ones can be
    // attached again.
    icon.Attach(i);
    cursor.Attach(c);
    icon.Detach();
    cursor.Detach();
    EXPECT_EQ(icon.GetHandle(), nullptr);
    EXPECT_EQ(cursor.GetHandle(), nullptr);
    EXPECT_TRUE(IconLebt(i));
    DestroyIcon(i);
    DestroyCursor(c);

    // Leer: nichts zu zerstören.
    EXPECT_EQ(icon.DestroyIcon(), 0);
    EXPECT_EQ(cursor.DestroyCursor(), 0);
}

// Ein gescheitertes Laden ersetzt das Handle durch null; das vorige wird dabei nicht zerstört.
TEST(KvIcon, GescheitertesLadenLeertDieHuelle) {
    HICON vorher = MacheIcon(true);
    KvIcon icon(vorher);
    EXPECT_EQ(icon.LoadIconW(L"GibtEsNicht", GetModuleHandleW(nullptr)), nullptr);
    EXPECT_EQ(icon.GetHandle(), nullptr);
    EXPECT_TRUE(icon == 0);
    EXPECT_TRUE(IconLebt(vorher));
    // The wrapper no longer knows this handle, so freeing it falls to the test.
    DestroyIcon(vorher);

    KvCursor cursor;
    EXPECT_EQ(cursor.LoadCursorFromFileW(L"C:\\gibt\\es\\nicht.cur"), nullptr);
    EXPECT_EQ(cursor.GetHandle(), nullptr);
}

// Die Ladefunktionen fragen den richtigen Bildtyp an: ein Icon bleibt Icon, ein Cursor behält den Hotspot.
TEST(KvIcon, LadenAusDateien) {
    kvtest::TempOrdner ordner;
    const std::wstring ico = ordner.Datei(L"logo.ico");
    const std::wstring cur = ordner.Datei(L"zeiger.cur");
    std::vector<unsigned char> d = IconDatei(true);
    ASSERT_TRUE(kvtest::SchreibeDatei(ico, d.data(), d.size()));
    d = IconDatei(false);
    ASSERT_TRUE(kvtest::SchreibeDatei(cur, d.data(), d.size()));

    struct Fall {
        const char* name;
        std::function<HICON()> laden;
        bool istIcon;
    };
    KvIcon icon;
    KvCursor c1, c2;
    const Fall faelle[] = {
        {"KvIcon::LoadImageW", [&] { return icon.LoadImageW(ico.c_str(), 16, 16, nullptr, LR_LOADFROMFILE); },
         true},
        {"KvCursor::LoadImageW", [&] { return c1.LoadImageW(cur.c_str(), 0, 0, nullptr, LR_LOADFROMFILE); },
         false},
        {"KvCursor::LoadCursorFromFileW", [&] { return c2.LoadCursorFromFileW(cur.c_str()); }, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        HICON h = f.laden();
        ASSERT_NE(h, nullptr);
        ICONINFO info = {};
        ASSERT_TRUE(GetIconInfo(h, &info));
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        EXPECT_EQ(info.fIcon, f.istIcon);
        if (!f.istIcon) { // LoadCursorFromFile skaliert auf die Standardgröße, der Hotspot mit
            EXPECT_GT(info.xHotspot, 0u);
            // Compares the ratio 3:5 without division. Unscaled it is 3 * 5 = 5 * 3, doubled 6 * 5
            // = 10 * 3. A hotspot of 0, 0 would pass as well, hence the check before it.
            EXPECT_EQ(info.xHotspot * 5, info.yHotspot * 3);
        }
    }
    ICONINFO info = {};
    EXPECT_TRUE(icon.GetIconInfo(&info));
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);

    KvIcon system;
    EXPECT_NE(system.LoadIconW(IDI_APPLICATION, nullptr), nullptr);
}

// Kopien gehören dem Aufrufer: neue Handles, die die Hülle überleben.
TEST(KvIcon, KopienGehoerenDemAufrufer) {
    HICON kopien[3] = {};
    HICON gehalten[2] = {};
    {
        // The temporary handle needs no variable, since this constructor takes ownership.
        KvIcon icon(MacheIcon(true));
        KvCursor cursor;
        std::vector<BYTE> und(32 * 4, 0xFF), xodr(32 * 4, 0x00);
        ASSERT_TRUE(cursor.CreateCursor(0, 0, 32, 32, und.data(), xodr.data()));
        gehalten[0] = icon.GetHandle();
        gehalten[1] = cursor.GetHandle();
        kopien[0] = icon.CopyIcon();
        kopien[1] = icon.DuplicateIcon();
        kopien[2] = cursor.KopiereCursor();
        EXPECT_EQ(icon.GetHandle(), gehalten[0]);
        EXPECT_EQ(cursor.GetHandle(), gehalten[1]);
    }
    // The wrappers are destroyed at this point, so gehalten holds mere numbers for comparison and
    // must not be used as handles.
    for (HICON k : kopien) {
        EXPECT_NE(k, nullptr);
        EXPECT_NE(k, gehalten[0]);
        EXPECT_NE(k, gehalten[1]);
        EXPECT_TRUE(IconLebt(k));
        DestroyIcon(k);
    }
    KvIcon leer;
    EXPECT_EQ(leer.CopyIcon(), nullptr);
}

// Compares with the system functions and not with 123 and 77, because Windows may limit or refuse
// the move. The test moves the real mouse pointer.
TEST(KvCursor, PositionUndClipKommenVomSystem) {
    KvCursor::SetCursorPos(123, 77);
    POINT pt = {};
    ::GetCursorPos(&pt);
    KvPoint p = KvCursor::GetCursorPos();
    EXPECT_EQ(p.x, pt.x);
    EXPECT_EQ(p.y, pt.y);
    RECT rc = {};
    ::GetClipCursor(&rc);
    KvRect r = KvCursor::GetClipCursor();
    EXPECT_EQ(r.left, rc.left);
    EXPECT_EQ(r.top, rc.top);
    EXPECT_EQ(r.right, rc.right);
    EXPECT_EQ(r.bottom, rc.bottom);
}
