// Static-Steuerelemente: Anlegen mit Titel und die Bildarten, die sie tragen.
#include "gantrel/window/KvStatic.h"

#include "tests/support/KvFensterHilfe.h"

#include <gtest/gtest.h>

namespace {

// Checks the wrapper for static controls on real child windows, with the parent window eltern
// coming from the base fixture. One test covers creation, a refused second creation and a copy
// that shares the window. The other puts images in and compares the handles that come back; the
// bitmap and the metafile are deleted by the test at its end.
class KvStaticTest : public kvtest::MitEltern {};

TEST_F(KvStaticTest, AnlegenMitTitel) {
    KvStatic text;
    ASSERT_EQ(text.Create(L"Tabelle", SS_LEFT | WS_VISIBLE, 0, KvRect(5, 5, 100, 20), eltern, 30), 1);
    // The refused call passes a different title and id, so the checks below also show that
    // "Tabelle" and 30 survived it.
    EXPECT_EQ(text.Create(L"Zweimal", SS_LEFT, 0, 0, 0, 10, 10, eltern, 31), 0);
    EXPECT_EQ(text.GetWindowTextW(), KvStringW(L"Tabelle"));
    EXPECT_EQ(text.GetId(), 30u);
    // WS_CHILD was not among the styles passed to Create; the wrapper has to add it.
    EXPECT_TRUE(text.GetWindowLongPtrW(GWL_STYLE) & WS_CHILD);
    KvStatic kopie(text);
    EXPECT_EQ(static_cast<HWND>(kopie), static_cast<HWND>(text));
}

// Jede Bildart wird gesetzt und wieder gelesen; das Setzen gibt das bisherige Bild zurück.
TEST_F(KvStaticTest, BilderSymboleCursorUndMetadateien) {
    HBITMAP bild = ::CreateBitmap(8, 8, 1, 32, nullptr);
    HICON symbol = ::LoadIconW(nullptr, IDI_WARNING);
    HCURSOR cursor = ::LoadCursorW(nullptr, IDC_CROSS);
    HDC metaDc = ::CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    ::Rectangle(metaDc, 0, 0, 10, 10);
    HENHMETAFILE meta = ::CloseEnhMetaFile(metaDc);

    struct Fall {
        const char* name;
        unsigned long stil;
        void* wert;
        // The lambdas in the table capture nothing and therefore convert to plain function
        // pointers; void* lets the different handle types share one table.
        void* (*setze)(KvStatic&, void*);
        void* (*lies)(KvStatic&);
    };
    const Fall faelle[] = {
        {"Bitmap", SS_BITMAP, bild,
         [](KvStatic& s, void* w) -> void* { return s.SetBitmap(static_cast<HBITMAP>(w)); },
         [](KvStatic& s) -> void* { return s.GetBitmap(); }},
        {"Symbol", SS_ICON, symbol,
         [](KvStatic& s, void* w) -> void* { return s.SetIcon(static_cast<HICON>(w)); },
         [](KvStatic& s) -> void* { return s.GetIcon(); }},
        {"Cursor", SS_ICON, cursor,
         [](KvStatic& s, void* w) -> void* { return s.SetCursor(static_cast<HCURSOR>(w)); },
         [](KvStatic& s) -> void* { return s.GetCursor(); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Every case needs a fresh control, since setting returns null only while no image is
        // there yet.
        KvStatic feld;
        ASSERT_TRUE(feld.Create(L"", f.stil | WS_VISIBLE, 0, 5, 5, 40, 40, eltern, 1));
        EXPECT_EQ(f.setze(feld, f.wert), nullptr);
        EXPECT_EQ(f.lies(feld), f.wert);
        feld.DestroyWindow();
    }

    // Metadatei: ohne eine gibt das Herausnehmen null, mit einer die bisherige.
    KvStatic feld;
    ASSERT_TRUE(feld.Create(L"", SS_ENHMETAFILE | WS_VISIBLE, 0, 5, 5, 40, 40, eltern, 2));
    EXPECT_EQ(feld.SetMetaFile(), nullptr);
    // SetMetaFile takes no handle and only removes, so the metafile goes in by message.
    feld.SendMessageW(STM_SETIMAGE, IMAGE_ENHMETAFILE, reinterpret_cast<long long>(meta));
    EXPECT_EQ(feld.GetMetaFileW(), meta);
    EXPECT_EQ(feld.SetMetaFile(), meta);
    EXPECT_EQ(feld.GetMetaFileW(), nullptr);
    feld.DestroyWindow();

    ::DeleteEnhMetaFile(meta);
    ::DeleteObject(bild);
}

} // namespace
