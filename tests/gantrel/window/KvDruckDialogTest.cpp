// Druckdialoge und "Seite einrichten" mit dem echten Standarddrucker des Präfixes; die Dialoge des
// Systems schließt der Wächter der Testhilfe mit dem vorgegebenen Knopf.
// KV_TEST_DRUCKER: druckt über den gemeinsamen Standarddrucker.
#include "gantrel/window/KvDruckDialog.h"

#include "gantrel/window/KvFensterListe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The length is counted in characters, not bytes. Without a default printer the zeroed buffer
// gives an empty string.
std::wstring Standarddrucker() {
    wchar_t name[256] = {};
    DWORD laenge = 256;
    ::GetDefaultPrinterW(name, &laenge);
    return name;
}

// GetObjectType returns 0 for a handle that no longer names a GDI object, which is how a deleted
// DC is recognised.
bool DcLebt(HDC dc) {
    return dc && ::GetObjectType(dc) != 0;
}

class KvDruckDialogTest : public ::testing::Test {
protected:
    // Cleared before and after, so that the dialog counts of one test do not leak into the next.
    void SetUp() override { kvtest::LeereDialoge(); }
    void TearDown() override { kvtest::LeereDialoge(); }
};

// Während der Dialog offen ist, hängt das Objekt an ihm; danach ist es ausgetragen.
class MitschreibDialog : public KvPrintDialog {
public:
    int gebunden = 0;
    // Counts once per run if the object is already registered under its window when the dialog is
    // shown. Returning 0 leaves the message to the dialog's own handling.
    UINT_PTR OnHookPrint(UINT message, WPARAM, LPARAM) override {
        if (message == WM_SHOWWINDOW && KvXFindeWinObjekt(m_hWnd) == this) ++gebunden;
        return 0;
    }
};

TEST_F(KvDruckDialogTest, KlassischerDialogMitStandarddrucker) {
    MitschreibDialog dlg;
    dlg.GetDefaultDrucker();
    HDC erster = dlg.GetPrintDC();
    ASSERT_TRUE(DcLebt(erster));
    // Only PD_RETURNDC may remain: a leftover PD_RETURNDEFAULT would make the next DoModal return
    // the defaults without showing a dialog.
    EXPECT_EQ(dlg.GetFlags(), static_cast<DWORD>(PD_RETURNDC));
    EXPECT_EQ(std::wstring(dlg.GetDeviceName()), Standarddrucker());
    EXPECT_GT(dlg.GetDeviceDriver().getCount(), 0u);
    EXPECT_NE(dlg.GetDevMode(), nullptr);

    // Abbruch: 1; der DC des vorigen Laufs ist gelöscht.
    kvtest::AntworteMit(IDCANCEL);
    EXPECT_EQ(dlg.DoModal(), 1);
    EXPECT_FALSE(DcLebt(erster));
    EXPECT_EQ(dlg.GetPrintDC(), nullptr);

    kvtest::AntworteMit(IDOK);
    // OK is 0 here and cancel is 1, so the result must not be read as a success flag;
    // KvPageSetupDialog below returns nonzero for OK.
    EXPECT_EQ(dlg.DoModal(), 0);
    EXPECT_TRUE(DcLebt(dlg.GetPrintDC()));
    // Two dialogs for two DoModal calls: GetDefaultDrucker fetched its DC without showing one.
    EXPECT_EQ(kvtest::Dialoge().size(), 2u);
    EXPECT_EQ(dlg.gebunden, 2);
    EXPECT_FALSE(KvXIstWinObjekt(&dlg));

    // Die Kopie übernimmt den DC nicht: jeder löscht nur seinen eigenen.
    KvPrintDialog kopie(dlg);
    EXPECT_EQ(kopie.GetPrintDC(), nullptr);
    // The copy has the same handle to the names block, although it starts without a DC.
    EXPECT_EQ(kopie.GetDevNames(), dlg.GetDevNames());
    kopie.SetDrucker(dlg.GetDevModeHandle(), dlg.GetDevNames());
    EXPECT_TRUE(DcLebt(kopie.GetPrintDC()));
    EXPECT_NE(kopie.GetPrintDC(), dlg.GetPrintDC());
    HDC alt = kopie.GetPrintDC();
    kopie.SetDrucker(nullptr, dlg.GetDevNames());
    EXPECT_FALSE(DcLebt(alt));
    EXPECT_TRUE(DcLebt(kopie.GetPrintDC())) << "nur aus den Namen";
    alt = kopie.GetPrintDC();
    // With neither block there is nothing to build a DC from, so the old one is deleted and none
    // takes its place.
    kopie.SetDrucker(nullptr, nullptr);
    EXPECT_FALSE(DcLebt(alt));
    EXPECT_EQ(kopie.GetPrintDC(), nullptr);
}

TEST_F(KvDruckDialogTest, SeitenzahlenDesKlassischenDialogs) {
    KvPrintDialog dlg;
    // One call sets both the allowed range and the chosen one. 0xFFFF comes back as -1, the same
    // 16 bits read as signed, and the index does not matter: GetToPage(7) still reads the single
    // range.
    dlg.SetPageRange(2, 0xFFFF, 0);
    EXPECT_EQ(dlg.GetMinPage(), 2);
    EXPECT_EQ(dlg.GetFromPage(0), 2);
    EXPECT_EQ(dlg.GetMaxPage(), -1);
    EXPECT_EQ(dlg.GetToPage(7), -1);
    struct Fall {
        DWORD merkmale;
        BOOL alle, seiten, auswahl;
    };
    // "All pages" has no bit of its own, as PD_ALLPAGES is 0. It is recognised by the absence of
    // the other choices, which is why the first row uses 0.
    const Fall faelle[] = {{0, 1, 0, 0}, {PD_PAGENUMS, 0, 1, 0}, {PD_SELECTION, 0, 0, 1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.merkmale);
        dlg.SetFlags(f.merkmale);
        EXPECT_EQ(dlg.IsAllButton(), f.alle);
        EXPECT_EQ(dlg.IsPageNums(), f.seiten);
        EXPECT_EQ(dlg.IsSelection(), f.auswahl);
    }
}

TEST_F(KvDruckDialogTest, BereicheDesErweitertenDialogs) {
    KvPrintDlgEx dlg;
    EXPECT_TRUE(dlg.IsDlsEx());
    EXPECT_EQ(dlg.GetFromPage(0), 0) << "ohne Feld";
    // Without a range array there is nowhere to store the page, and the call must cope with that.
    dlg.SetFromPage(3, 0);
    EXPECT_EQ(dlg.DoModal(), 1) << "ohne Besitzer kein Dialog";
    EXPECT_TRUE(kvtest::Dialoge().empty());

    PRINTPAGERANGE bereiche[2] = {{1, 2}, {5, 9}};
    dlg.SetPrintPageRanges(bereiche, 1);
    // The array was announced with room for one range, so a count of 3 is refused and the number
    // in use stays 0.
    dlg.SetPageRangeInit(3);
    EXPECT_EQ(dlg.GetAnzahlPageRanges(), 0u) << "mehr als Platz ist";
    dlg.SetPrintPageRanges(bereiche, 2);
    dlg.SetPageRangeInit(2);
    // Index 5 is pulled back to 1, the last range in use, which is {5, 9}; hence 5 as the first
    // page.
    EXPECT_EQ(dlg.GetFromPage(5), 5) << "Index bis zum letzten benutzten Bereich";
    EXPECT_EQ(dlg.GetToPage(1), 9);
    // Index 4 is also pulled back to 1. The new values appear in the test's own array, so the
    // dialog works on the caller's memory, which must stay valid while the ranges are in use.
    dlg.SetPageRange(7, 8, 4);
    EXPECT_EQ(bereiche[1].nFromPage, 7u);
    EXPECT_EQ(bereiche[1].nToPage, 8u);
    dlg.SetFlags(PD_CURRENTPAGE);
    EXPECT_FALSE(dlg.IsAllButton());
    EXPECT_TRUE(dlg.IsCurrentPage());

    // Die Kopie zeigt auf ihren eigenen Bereich und bindet sich selbst.
    KvPrintDlgEx leer;
    KvPrintDlgEx kopie(leer);
    // The callback must lead to the copy; had it been copied along, messages would go to the
    // source object.
    EXPECT_EQ(kopie.GetCallback()->GetFenster(), &kopie);
}

// Jeder Lauf des erweiterten Dialogs, der einen DC liefern kann, löscht den DC des vorigen; der Standarddrucker
// kommt auch ein zweites Mal, mit den Blöcken des ersten Laufs.
TEST_F(KvDruckDialogTest, ErweiterterDialogLoeschtDenAltenDC) {
    // The extended dialog needs an owner window; without one DoModal returns 1, as the previous
    // test shows. This one is never made visible.
    HWND besitzer = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(besitzer, nullptr);
    KvPrintDlgEx dlg;
    dlg.SetParent(besitzer);
    dlg.GetDefaultDrucker();
    HDC erster = dlg.GetPrintDC();
    ASSERT_TRUE(DcLebt(erster));
    EXPECT_EQ(std::wstring(dlg.GetDeviceName()), Standarddrucker());
    EXPECT_EQ(dlg.GetFlags() & PD_RETURNDEFAULT, 0u);

    dlg.GetDefaultDrucker();
    HDC zweiter = dlg.GetPrintDC();
    EXPECT_TRUE(DcLebt(zweiter));
    // The handles must differ, otherwise the next check would be looking at the new DC instead of
    // the old one.
    EXPECT_NE(zweiter, erster);
    EXPECT_FALSE(DcLebt(erster));

    // Ohne DEVMODE, mit DC: auch dann ist der alte DC nach dem Dialog weg.
    dlg.SetDrucker(nullptr, nullptr);
    kvtest::AntworteMit(IDCANCEL);
    dlg.DoModal();
    EXPECT_FALSE(DcLebt(zweiter));
    ::DestroyWindow(besitzer);
}

// Eine Site, die ihre Verweise zählt.
class ZaehlSite : public IUnknown {
public:
    // Starts at 1 for the test's own reference. Release only counts and never deletes, because the
    // object lives on the stack.
    ULONG verweise = 1;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** aus) override {
        if (!IsEqualIID(riid, IID_IUnknown)) return E_NOINTERFACE;
        *aus = this;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++verweise; }
    ULONG STDMETHODCALLTYPE Release() override { return --verweise; }
};

TEST_F(KvDruckDialogTest, RueckrufobjektUndSite) {
    KvPrintDlgEx dlg;
    ZaehlSite site;
    {
        KvDialogCallback rueckruf(&dlg);
        // A non-null start value shows that GetSite itself clears the pointer when no site is set.
        void* aus = reinterpret_cast<void*>(1);
        EXPECT_EQ(rueckruf.GetSite(IID_IUnknown, &aus), E_FAIL);
        EXPECT_EQ(aus, nullptr);
        EXPECT_EQ(rueckruf.QueryInterface(IID_IObjectWithSite, &aus), S_OK);
        EXPECT_EQ(aus, static_cast<IObjectWithSite*>(&rueckruf));
        // The two interfaces are separate base subobjects with different addresses, so
        // QueryInterface has to cast to the requested one.
        EXPECT_NE(aus, static_cast<void*>(static_cast<IPrintDialogCallback*>(&rueckruf)));
        EXPECT_EQ(rueckruf.QueryInterface(IID_IPrintDialogCallback, &aus), S_OK);
        EXPECT_EQ(aus, static_cast<IPrintDialogCallback*>(&rueckruf));
        EXPECT_EQ(rueckruf.QueryInterface(IID_IDispatch, &aus), E_NOINTERFACE);
        EXPECT_EQ(rueckruf.QueryInterface(IID_IUnknown, nullptr), E_POINTER);
        // Still 1 after two successful QueryInterface calls: the callback does not count
        // references, and its lifetime is that of its scope.
        EXPECT_EQ(rueckruf.AddRef(), 1u);

        EXPECT_EQ(rueckruf.SetSite(&site), S_OK);
        EXPECT_EQ(site.verweise, 2u);
        // GetSite hands out a reference of its own, raising the count from 2 to 3; the Release
        // below gives it back.
        EXPECT_EQ(rueckruf.GetSite(IID_IUnknown, &aus), S_OK);
        EXPECT_EQ(aus, &site);
        site.Release();

        // Ohne gebundenes Objekt antwortet das Rückrufobjekt selbst: das System macht weiter.
        LRESULT ergebnis = 7;
        // The 7 stored beforehand shows that the result is really overwritten with 0.
        EXPECT_EQ(rueckruf.HandleMessage(nullptr, WM_PAINT, 0, 0, &ergebnis), S_FALSE);
        EXPECT_EQ(ergebnis, 0);
    }
    EXPECT_EQ(site.verweise, 1u) << "der Verweis geht mit dem Rückrufobjekt";
}

TEST_F(KvDruckDialogTest, SeiteEinrichten) {
    KvPageSetupDialog dlg;
    dlg.GetDefaultDrucker();
    HGLOBAL devMode = dlg.GetDevMode();
    ASSERT_NE(devMode, nullptr);
    EXPECT_EQ(std::wstring(dlg.GetDeviceName()), Standarddrucker());
    EXPECT_EQ(dlg.GetFlags() & PSD_RETURNDEFAULT, 0u);

    // Sizes are now in hundredths of a millimetre: a margin of 1500 is 15 mm, and A4, 210 mm wide,
    // reports about 21000. PSD_MARGINS makes the dialog start from the margins set here.
    dlg.SetFlags(PSD_INHUNDREDTHSOFMILLIMETERS | PSD_MARGINS);
    dlg.SetMargin(KvRect(1500, 1600, 1700, 1800));
    kvtest::AntworteMit(IDOK);
    EXPECT_NE(dlg.DoModal(), 0);
    EXPECT_EQ(kvtest::Dialoge().size(), 1u);
    EXPECT_EQ(dlg.GetMargin(), KvRect(1500, 1600, 1700, 1800));
    EXPECT_GT(dlg.GetPapierGroesse().cx, 20000) << "A4 in Hundertstelmillimetern";
    EXPECT_FALSE(KvXIstWinObjekt(&dlg));

    // Mit behaltenem DEVMODE tut GetDefaultDrucker nichts mehr.
    devMode = dlg.GetDevMode();
    dlg.GetDefaultDrucker();
    // The same handle as before shows that the block was neither freed nor replaced.
    EXPECT_EQ(dlg.GetDevMode(), devMode);
}

} // namespace
