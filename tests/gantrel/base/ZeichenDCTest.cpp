/*
 * Checks a device context wrapper against real GDI: who owns and deletes the HDC, how an output DC
 * and a separate attribute DC share the work, how enhanced metafiles are recorded and replayed,
 * and what the fill, blit, gradient and text calls leave on a surface. A typical test makes an
 * in-memory canvas, hands its HDC to a ZeichenDC, calls one method and then reads pixels or DC
 * state back through plain GDI, so the wrapper does not vouch for itself. Pens, brushes and fonts
 * are destroyed before the DC they were selected into, so tests put a stock object back before
 * they end.
 */
#include "gantrel/base/ZeichenDC.h"

#include "gantrel/base/GlobalData.h"
#include "gantrel/base/KvXGdiObjekt.h"
#include "tests/support/KvLeinwand.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <cmath>

using kvtest::GdiPlus;
using kvtest::Lebt;
using kvtest::Leinwand;
using namespace kvtest::farben;

namespace {

// Rechteck um alle Pixel, die nicht weiß sind; leer, wenn es keine gibt.
RECT Tinte(const Leinwand& l) {
    // Starts inside out, with left and top at the far edge and right and bottom at -1, so the
    // first ink pixel sets all four sides.
    RECT r{l.Breite(), l.Hoehe(), -1, -1};
    for (int y = 0; y < l.Hoehe(); ++y)
        for (int x = 0; x < l.Breite(); ++x)
            if (l.Pixel(x, y) != Weiss) {
                r.left = std::min<LONG>(r.left, x);
                r.top = std::min<LONG>(r.top, y);
                // Right and bottom are exclusive, as in GDI: a single ink pixel at (3, 4) gives
                // {3, 4, 4, 5}.
                r.right = std::max<LONG>(r.right, x + 1);
                r.bottom = std::max<LONG>(r.bottom, y + 1);
            }
    // Right is still -1 when no pixel was found. Without this line an empty canvas would come back
    // as an inverted rectangle.
    if (r.right < 0) r = {0, 0, 0, 0};
    return r;
}

// Tahoma, schwarz und ohne Hintergrund: so zählt jedes Pixel, das der Text setzt.
bool SchwarzerText(ZeichenDC& dc, KvXFont& font, int punkte, int gewicht) {
    // The font comes from the caller because it stays selected in dc after the return. Callers
    // select SYSTEM_FONT again before their font object ends.
    if (!font.CreateFontHoehe(punkte, L"Tahoma", &dc, gewicht, 0, 0, 0)) return false;
    dc.SelectFont(&font);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    return true;
}

} // namespace

// ---- Besitz, Anhängen, Erzeugen ----

TEST(ZeichenDC, BesitzUndAnhaengen) {
    Leinwand l(10, 10);
    { // Nullquelle: leer, Abbau tut nichts.
        // The cast picks the constructor that takes a wrapper pointer; a bare nullptr would fit
        // the HDC constructor just as well.
        ZeichenDC leer(static_cast<ZeichenDC*>(nullptr));
        EXPECT_EQ(leer.GetSafeDC(), nullptr);
        EXPECT_EQ(leer.GetAttributDC(), nullptr);
    }
    // Kept outside the block so that the handle can still be tested once the wrapper that owned it
    // is gone.
    HDC eigen = nullptr;
    {
        ZeichenDC quelle(l.Dc());
        // Building from a pointer to a wrapper creates a new DC that dc owns, whereas the copy
        // constructor further down just shares the handle.
        ZeichenDC dc(&quelle);
        eigen = dc.GetSafeDC();
        ASSERT_TRUE(Lebt(eigen));
        EXPECT_FALSE(dc.IsAttached());
        EXPECT_EQ(dc.GetAttributDC(), eigen);

        // Eine Kopie besitzt nicht: ihr Abbau lässt den DC leben.
        {
            ZeichenDC kopie(dc);
            EXPECT_TRUE(kopie.IsAttached());
        }
        EXPECT_TRUE(Lebt(eigen));

        // Anhängen an einen besitzenden Wrapper ändert nichts, zweites Erzeugen wird abgelehnt.
        dc.AttachDC(l.Dc());
        // Both ways of attaching, the call and the assignment from an HDC, must be ignored while
        // dc owns a DC. Taking the new handle would leave the old one with nobody to delete it.
        dc = l.Dc();
        EXPECT_EQ(dc.GetSafeDC(), eigen);
        EXPECT_FALSE(dc.CreateCompatibleDC(nullptr));
        EXPECT_EQ(dc.GetSafeDC(), eigen);
        // Detach does not let go of an owned DC either. It empties a wrapper that is merely
        // attached, as the next test shows.
        dc.Detach();
        EXPECT_EQ(dc.GetSafeDC(), eigen);
    }
    EXPECT_FALSE(Lebt(eigen)) << "der eigene DC wird beim Abbau gelöscht";

    { // Angehängt: DeleteDC lehnt ab, Abbau lässt den fremden DC leben.
        ZeichenDC dc(l.Dc());
        EXPECT_TRUE(dc.IsAttached());
        EXPECT_FALSE(dc.DeleteDC());
        EXPECT_EQ(dc.GetSafeDC(), l.Dc());
        // Creating is refused for an attached wrapper as well as for an owning one; it must be
        // empty first.
        EXPECT_FALSE(dc.CreateCompatibleDC(nullptr));
    }
    EXPECT_TRUE(Lebt(l.Dc()));

    { // Kopierzuweisung auf einen besitzenden Wrapper: sein eigener DC geht nicht verloren.
        // This wrapper hides the HDC of the same name declared above; the handle to watch here is
        // alt.
        ZeichenDC eigen;
        ASSERT_TRUE(eigen.CreateCompatibleDC(nullptr));
        HDC alt = eigen.GetSafeDC();
        ZeichenDC fremd(l.Dc());
        // The assignment has to delete the DC eigen created before it takes over the shared
        // handle, and from then on eigen counts as attached.
        eigen = fremd;
        EXPECT_FALSE(Lebt(alt));
        EXPECT_TRUE(eigen.IsAttached());
        EXPECT_EQ(eigen.GetSafeDC(), l.Dc());

        ZeichenDC besitzer;
        ASSERT_TRUE(besitzer.CreateCompatibleDC(nullptr));
        ZeichenDC kopie(besitzer);
        // kopie shares the very DC that besitzer owns. Deleting before assigning, as in the case
        // above, would leave besitzer with a dead handle, so this pair must be recognised.
        besitzer = kopie;
        EXPECT_FALSE(besitzer.IsAttached()) << "der Besitz bleibt beim Erzeuger";
        EXPECT_TRUE(Lebt(besitzer.GetSafeDC()));
    }
    EXPECT_TRUE(Lebt(l.Dc()));
}

// As long as no separate attribute DC was set, SetAusgabeDC moves both sides: after a the pair is
// (a, a). Once b is set as the attribute DC, a new output DC changes one side and the pair becomes
// (c, b).
TEST(ZeichenDC, SetAusgabeDCUndDetach) {
    Leinwand a(4, 4), b(4, 4), c(4, 4);
    ZeichenDC dc;
    dc.SetAusgabeDC(a.Dc());
    EXPECT_EQ(dc.GetSafeDC(), a.Dc());
    EXPECT_EQ(dc.GetAttributDC(), a.Dc());

    dc.SetAttributDC(b.Dc());
    dc.SetAusgabeDC(c.Dc());
    EXPECT_EQ(dc.GetSafeDC(), c.Dc());
    EXPECT_EQ(dc.GetAttributDC(), b.Dc()) << "ein abgesetzter Attribut-DC bleibt";

    // Detach clears both sides, including an attribute DC that was set separately.
    dc.Detach();
    EXPECT_EQ(dc.GetSafeDC(), nullptr);
    EXPECT_EQ(dc.GetAttributDC(), nullptr);
    EXPECT_FALSE(dc.IsAttached());

    // Nach dem Lösen darf der Wrapper wieder selbst erzeugen.
    EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
    // DeleteDC succeeds here because the wrapper made this DC itself; on an attached one it
    // returns false.
    EXPECT_TRUE(dc.DeleteDC());
    EXPECT_EQ(dc.GetSafeDC(), nullptr);
}

// Two canvases play the output and the attribute side, so each check can tell which of the two DCs
// a call has touched.
TEST(ZeichenDC, ZweiDCRegel) {
    Leinwand aus(8, 8), attr(8, 8);
    ZeichenDC dc(aus.Dc());
    dc.SetAttributDC(attr.Dc());

    KvXPen stift(PS_SOLID, 1, Rot);
    HPEN vorher = dc.SelectPen(&stift);
    EXPECT_EQ(GetCurrentObject(aus.Dc(), OBJ_PEN), stift.GetSafeHandle());
    EXPECT_EQ(GetCurrentObject(attr.Dc(), OBJ_PEN), stift.GetSafeHandle()) << "erst der Attribut-DC";
    EXPECT_EQ(dc.GetCurrentPen(), static_cast<HPEN>(stift));
    // stift ends before dc and the canvases do, and GDI does not delete a pen that is still
    // selected. Both DCs therefore get another pen first, attr through plain GDI.
    dc.SelectPen(vorher);
    SelectObject(attr.Dc(), GetStockObject(BLACK_PEN));

    // Setzer gehen an den Ausgabe-DC, Abfragen an den Attribut-DC.
    SetTextColor(attr.Dc(), Blau);
    // Now aus holds Gruen and attr holds Blau, so asking dc right after setting Gruen still
    // answers Blau.
    dc.SetTextColor(Gruen);
    EXPECT_EQ(GetTextColor(aus.Dc()), Gruen);
    EXPECT_EQ(dc.GetTextColor(), Blau);

    // SpiegelAttribute bringt die Attribute des Attribut-DC auf den Ausgabe-DC.
    SetBkMode(attr.Dc(), TRANSPARENT);
    // TRANSPARENT and R2_XORPEN both differ from the GDI defaults OPAQUE and R2_COPYPEN, so
    // finding them on aus shows they were really carried over.
    SetROP2(attr.Dc(), R2_XORPEN);
    dc.SpiegelAttribute();
    EXPECT_EQ(GetTextColor(aus.Dc()), Blau);
    EXPECT_EQ(GetBkMode(aus.Dc()), TRANSPARENT);
    EXPECT_EQ(GetROP2(aus.Dc()), R2_XORPEN);
}

TEST(ZeichenDC, SaveDCUndRestoreDC) {
    Leinwand aus(4, 4), attr(4, 4);
    ZeichenDC dc(aus.Dc());
    dc.SetAttributDC(attr.Dc());

    dc.SetBkColor(Rot);
    // The setter above reaches aus alone, so attr has to be given its colour by hand.
    SetBkColor(attr.Dc(), Rot);
    const int ebene = dc.SaveDC();
    EXPECT_GT(ebene, 0);
    EXPECT_EQ(dc.GetSavedLevel(), ebene);
    dc.SetBkColor(Blau);
    SetBkColor(attr.Dc(), Blau);

    // Zero stands for the level remembered by the last SaveDC. Both DCs go back from Blau to Rot,
    // and the remembered level drops to 0.
    dc.RestoreDC(0);
    EXPECT_EQ(GetBkColor(aus.Dc()), Rot);
    EXPECT_EQ(GetBkColor(attr.Dc()), Rot);
    EXPECT_EQ(dc.GetSavedLevel(), 0);

    // Ein zweites RestoreDC(0) berührt nur noch den Attribut-DC.
    SaveDC(attr.Dc());
    // attr now has a saved level holding Rot beneath its current Gruen. That makes the next
    // restore visible on attr, while aus has no remembered level and must keep Gruen.
    SetBkColor(attr.Dc(), Gruen);
    dc.SetBkColor(Gruen);
    dc.RestoreDC(0);
    EXPECT_EQ(GetBkColor(aus.Dc()), Gruen);
    EXPECT_EQ(GetBkColor(attr.Dc()), Rot);
}

TEST(ZeichenDC, DruckmarkeWirdMitkopiert) {
    ZeichenDC dc;
    EXPECT_FALSE(dc.IsPrinting());
    // The flag is independent of any DC: this wrapper is still empty, and its copy takes the flag
    // over all the same.
    dc.SetPrinting(true);
    ZeichenDC kopie(dc);
    EXPECT_TRUE(kopie.IsPrinting());
}

TEST(ZeichenDC, StockObjekteSindEinzelstuecke) {
    KvXGdiObjekt* a = ZeichenDC::GetStockObject(WHITE_PEN);
    KvXGdiObjekt* b = ZeichenDC::GetStockObject(WHITE_PEN);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->GetSafeHandle(), GetStockObject(WHITE_PEN));
    EXPECT_TRUE(a->IsAttached());
    EXPECT_NE(ZeichenDC::GetStockObject(WHITE_BRUSH), a);
    // The cast shows that the wrapper class follows the kind of stock object: a brush index yields
    // a KvXBrush.
    EXPECT_NE(dynamic_cast<KvXBrush*>(ZeichenDC::GetStockObject(WHITE_BRUSH)), nullptr);
    EXPECT_EQ(ZeichenDC::GetStockObject(12345), nullptr);

    // Empties the list that handed out a and b, so neither pointer is used after this call.
    KvXLoescheStockObjekte();
    EXPECT_EQ(KvXGetStockObjektListe().getAnzahlEintraege(), 0u);
    EXPECT_TRUE(Lebt(GetStockObject(WHITE_PEN))) << "der Stock-Stift selbst bleibt";
}

TEST(ZeichenDC, HalbtonPinselIstSchachbrett) {
    KvXBrush* p = ZeichenDC::GetHalftoneBrush();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(ZeichenDC::GetHalftoneBrush(), p);
    // The brush lives in a static member, and repeated calls return its address instead of
    // building a new one.
    EXPECT_EQ(p, &ZeichenDC::m_HalfToneBrush);

    Leinwand l(8, 8);
    ZeichenDC dc(l.Dc());
    // A monochrome pattern brush takes its two colours from the text and background colour of the
    // DC, so both get known and different values first.
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkColor(Weiss);
    dc.FillRect(0, 0, 8, 8, static_cast<HBRUSH>(*p));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            // The modulo lets column 7 be compared with column 0, so the test also shows that the
            // 8 pixel pattern joins up without a seam when it repeats.
            EXPECT_NE(l.Pixel(x, y), l.Pixel((x + 1) % 8, y)) << "Nachbarn wechseln";
            EXPECT_EQ(l.Pixel(x, y), l.Pixel((x + 1) % 8, (y + 1) % 8)) << "Diagonale gleich";
        }
}

TEST(ZeichenDC, MetadateiAufnehmenUndAbspielen) {
    Leinwand l(40, 40);
    ZeichenDC dc;
    ASSERT_TRUE(dc.CreateEnhMetaFileW(l.Dc(), nullptr, nullptr, nullptr));
    // A wrapper that is already recording refuses a second recording; otherwise the first one
    // would be lost.
    EXPECT_FALSE(dc.CreateEnhMetaFileW(l.Dc(), nullptr, nullptr, nullptr));
    dc.FillRect(0, 0, 10, 10, Rot);
    EXPECT_TRUE(dc.DeleteDC());
    EXPECT_EQ(dc.GetSafeDC(), nullptr);
    // Deleting the DC closed the recording, but the resulting metafile stays in the wrapper and is
    // read out through the conversion.
    HENHMETAFILE emf = dc;
    ASSERT_NE(emf, nullptr) << "die Aufnahme bleibt im Feld";
    ENHMETAHEADER kopf{};
    EXPECT_GT(dc.GetEnhMetaFileHeader(sizeof(kopf), &kopf), 0u);

    RECT ziel{10, 10, 30, 30};
    // The recorded square is stretched into ziel, so its centre (20, 20) turns red and (5, 5)
    // outside stays white. The call returns 0 although it has drawn, which is why the pixels
    // decide.
    EXPECT_EQ(dc.PlayEnhMetaFile(l.Dc(), &ziel), 0);
    EXPECT_EQ(l.Pixel(20, 20), Rot);
    EXPECT_EQ(l.Pixel(5, 5), Weiss);

    // Eine Kopie eines aufnehmenden Wrappers beendet dessen Aufnahme nicht.
    ZeichenDC aufnahme;
    ASSERT_TRUE(aufnahme.CreateEnhMetaFileW(l.Dc(), nullptr, nullptr, nullptr));
    {
        // The copy draws into the same recording. Blue from kopie and green from aufnahme must
        // both show up on playback.
        ZeichenDC kopie(aufnahme);
        kopie.FillRect(0, 0, 10, 10, Blau);
    }
    aufnahme.FillRect(5, 5, 10, 10, Gruen);
    // The handle is returned and also kept in the wrapper, so PlayEnhMetaFile can run on aufnahme
    // right afterwards.
    HENHMETAFILE zwei = aufnahme.CloseEnhMetaFile();
    ASSERT_NE(zwei, nullptr);
    RECT ganz{0, 0, 40, 40};
    aufnahme.PlayEnhMetaFile(l.Dc(), &ganz);
    EXPECT_EQ(l.Pixel(2, 2), Blau);
    EXPECT_EQ(l.Pixel(30, 30), Gruen);

    // Ersetzen löscht die alte Metadatei.
    ZeichenDC zweite;
    ASSERT_TRUE(zweite.CreateEnhMetaFileW(l.Dc(), nullptr, nullptr, nullptr));
    ASSERT_NE(zweite.CloseEnhMetaFile(), nullptr);
    // The copy is a metafile of its own, so it can be handed to dc without sharing a handle with
    // zweite.
    HENHMETAFILE neu = zweite.CopyEnhMetaFileW(nullptr);
    ASSERT_NE(neu, nullptr);
    dc = neu;
    EXPECT_EQ(static_cast<HENHMETAFILE>(dc), neu);
    // emf still holds the old handle value. GDI answers 0 for a metafile that no longer exists.
    EXPECT_EQ(GetEnhMetaFileHeader(emf, 0, nullptr), 0u) << "die alte ist gelöscht";
    EXPECT_EQ(dc.DeleteEnhMetaFile(), 1);
    EXPECT_EQ(dc.DeleteEnhMetaFile(), 0);
}

// Wer einen anderen DC anhängt, erbt weder Aufnahme noch gespeicherte Ebene des alten.
TEST(ZeichenDC, NeuAngehaengterDCErbtNichtsVomAlten) {
    Leinwand l(8, 8), m(8, 8);
    ZeichenDC aufnahme;
    ASSERT_TRUE(aufnahme.CreateEnhMetaFileW(l.Dc(), nullptr, nullptr, nullptr));
    struct Fall {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*wechsle)(ZeichenDC&, HDC);
    };
    const Fall faelle[] = {
        {"AttachDC", [](ZeichenDC& dc, HDC neu) { dc.AttachDC(neu); }},
        {"SetAusgabeDC", [](ZeichenDC& dc, HDC neu) { dc.SetAusgabeDC(neu); }},
        {"Detach", [](ZeichenDC& dc, HDC neu) {
             dc.Detach();
             dc.AttachDC(neu);
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A fresh copy per case, so each way of switching starts from a wrapper that still knows
        // it is recording.
        ZeichenDC kopie(aufnahme);
        f.wechsle(kopie, m.Dc());
        // Null proves that the recording mark went with the old DC. Had it stayed, closing would
        // have been tried on m, an ordinary memory DC.
        EXPECT_EQ(kopie.CloseEnhMetaFile(), nullptr);
        EXPECT_EQ(kopie.GetSafeDC(), m.Dc()) << "ein gewöhnlicher DC wird nicht als Aufnahme geschlossen";
    }
    // The copies never closed the recording, so aufnahme ends it here and then deletes the
    // metafile.
    aufnahme.DeleteDC();
    aufnahme.DeleteEnhMetaFile();

    ZeichenDC dc(l.Dc());
    ASSERT_GT(dc.SaveDC(), 0);
    dc.Detach();
    dc.AttachDC(m.Dc());
    SetBkColor(m.Dc(), Rot);
    SaveDC(m.Dc());
    // m now has a saved level with Rot below its current Blau. If dc still remembered the level
    // from l, RestoreDC(0) would bring Rot back.
    SetBkColor(m.Dc(), Blau);
    dc.RestoreDC(0);
    EXPECT_EQ(GetBkColor(m.Dc()), Blau) << "die Ebene des alten DC gilt nicht für den neuen";
    // Takes back the levels saved on m and l, which dc no longer knows about.
    RestoreDC(m.Dc(), -1);
    RestoreDC(l.Dc(), -1);
}

TEST(ZeichenDC, KoordinatenLiefernWerte) {
    Leinwand l(4, 4);
    ZeichenDC dc(l.Dc());
    dc.SetWindowOrgEx(KvPoint(5, 7));
    EXPECT_EQ(dc.GetWindowOrgEx(), KvPoint(5, 7));
    EXPECT_EQ(dc.OffsetWindowOrgEx(1, 1), KvPoint(5, 7)) << "liefert den alten Ursprung";
    EXPECT_EQ(dc.GetWindowOrgEx(), KvPoint(6, 8));
    RECT rc{6, 8, 7, 9};
    // With the window origin at (6, 8), left becomes 6 - 6 = 0 and bottom becomes 9 - 8 = 1.
    dc.LPtoDP(&rc);
    EXPECT_EQ(rc.left, 0);
    EXPECT_EQ(rc.bottom, 1);
}

// ---- Zeichnen ----

TEST(ZeichenDC, Draw3DRectFaerbtKanten) {
    Leinwand l(12, 12, Weiss);
    ZeichenDC dc(l.Dc());
    const COLORREF c1 = RGB(10, 20, 30), c2 = RGB(200, 100, 50);
    dc.Draw3DRect(0, 0, 10, 10, c1, c2);
    struct Fall {
        int x, y;
        COLORREF farbe;
    };
    // c1 reaches from (0, 0) to (8, 8), while c2 takes column 9 and row 9 from index 1 on. The two
    // corners (9, 0) and (0, 9) therefore belong to neither colour.
    const Fall faelle[] = {{9, 9, c2}, {9, 1, c2},    {1, 9, c2},    {0, 0, c1},
                           {8, 8, c1}, {9, 0, Weiss}, {0, 9, Weiss}, {10, 10, Weiss}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.x << "," << f.y);
        EXPECT_EQ(l.Pixel(f.x, f.y), f.farbe);
    }
    dc.Draw3DRect(nullptr, c1, c2); // zeichnet nichts, stürzt nicht
}

TEST(ZeichenDC, FillRectMitFarbeStelltPinselZurueck) {
    Leinwand aus(12, 12), attr(4, 4);
    ZeichenDC dc(aus.Dc());
    dc.SetAttributDC(attr.Dc());
    KvXBrush eigen(Blau);
    dc.SelectBrush(&eigen);

    EXPECT_NE(dc.FillRect(0, 0, 10, 10, Rot), 0);
    // Here the rectangle means left, top, right, bottom, so {10, 10, 12, 12} covers 2 x 2 pixels
    // and leaves (10, 0) white.
    RECT rc{10, 10, 12, 12};
    EXPECT_NE(dc.FillRect(&rc, Gruen), 0);

    EXPECT_EQ(aus.Pixel(0, 0), Rot);
    EXPECT_EQ(aus.Pixel(9, 9), Rot);
    EXPECT_EQ(aus.Pixel(10, 10), Gruen);
    EXPECT_EQ(aus.Pixel(10, 0), Weiss);
    // Filling with a colour selects a brush for the moment. Afterwards both DCs must hold the
    // brush that was selected before.
    EXPECT_EQ(GetCurrentObject(aus.Dc(), OBJ_BRUSH), eigen.GetSafeHandle());
    EXPECT_EQ(GetCurrentObject(attr.Dc(), OBJ_BRUSH), eigen.GetSafeHandle());

    dc.FrameRect(2L, 2L, 8L, 8L, Blau);
    EXPECT_EQ(aus.Pixel(2, 2), Blau);
    // FrameRect draws the border alone, so the red inside survives.
    EXPECT_EQ(aus.Pixel(4, 4), Rot);
    dc.SelectStockObject(WHITE_BRUSH);
    SelectObject(attr.Dc(), GetStockObject(WHITE_BRUSH));
}

// Wine zählt GDI-Objekte nicht (GetGuiResources liefert 0): die Aufnahme als Metadatei zeigt, dass
// jeder angelegte Pinsel wieder gelöscht und der alte zurückgewählt wird.
TEST(ZeichenDC, TemporaerePinselWerdenGeloescht) {
    struct Zaehler {
        int angelegt = 0, geloescht = 0;
    };
    Leinwand l(4, 4);
    ZeichenDC dc;
    ASSERT_TRUE(dc.CreateEnhMetaFileW(l.Dc(), nullptr, nullptr, nullptr));
    // Drawing is recorded while queries go to l. The temporary brushes pass through l too, so its
    // current brush can be checked at the end.
    dc.SetAttributDC(l.Dc());
    dc.FillRect(0, 0, 10, 10, Rot);
    dc.FrameRect(0L, 0L, 10L, 10L, Blau);
    dc.Draw3DRect(0, 0, 10, 10, Rot, Blau);
    ASSERT_NE(dc.CloseEnhMetaFile(), nullptr);

    Zaehler z;
    // The lambda captures nothing so that it can serve as a GDI callback; the counter travels
    // through the LPARAM. Returning 1 keeps the enumeration going, 0 would stop it.
    auto proc = [](HDC, HANDLETABLE*, const ENHMETARECORD* r, int, LPARAM p) -> int {
        auto* z = reinterpret_cast<Zaehler*>(p);
        if (r->iType == EMR_CREATEBRUSHINDIRECT) ++z->angelegt;
        if (r->iType == EMR_DELETEOBJECT) ++z->geloescht;
        return 1;
    };
    dc.EnumEnhMetaFile(nullptr, proc, &z, nullptr);
    EXPECT_EQ(z.angelegt, 5) << "FillRect, FrameRect und dreimal für Draw3DRect";
    // One delete record for each create record means that no brush outlives the call that made it.
    EXPECT_EQ(z.geloescht, z.angelegt);
    EXPECT_EQ(GetCurrentObject(l.Dc(), OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    dc.DeleteEnhMetaFile();
}

TEST(ZeichenDC, BlockuebertragungenLesenXYBreiteHoehe) {
    Leinwand quelle(40, 40, Rot);
    Leinwand ziel(40, 40, Weiss);
    ZeichenDC dc(ziel.Dc());
    // These calls read a RECT as x, y, width and height: {5, 5, 20, 10} ends at 5 + 20 = 25 and 5
    // + 10 = 15.
    RECT rc{5, 5, 20, 10};
    POINT null{0, 0};
    ASSERT_TRUE(dc.BitBlt(&rc, quelle.Dc(), &null, SRCCOPY));
    EXPECT_EQ(Tinte(ziel).left, 5);
    EXPECT_EQ(Tinte(ziel).top, 5);
    EXPECT_EQ(Tinte(ziel).right, 25);
    EXPECT_EQ(Tinte(ziel).bottom, 15);
    EXPECT_EQ(ziel.ZaehleAndere(5, 5, 25, 15, Rot), 0);

    // Tinte spans all the ink on the canvas, so the previous block has to be wiped before the next
    // one is measured.
    ziel.Fuelle(Weiss);
    RECT pat{1, 2, 3, 4};
    // PATCOPY paints with the selected brush. Black is needed because a white one would leave no
    // ink to measure.
    dc.SelectStockObject(BLACK_BRUSH);
    dc.PatBlt(&pat, PATCOPY);
    RECT t = Tinte(ziel);
    EXPECT_EQ(t.left, 1);
    EXPECT_EQ(t.top, 2);
    EXPECT_EQ(t.right, 4);
    EXPECT_EQ(t.bottom, 6);

    // StretchBlt: 2 x 2 Quelle auf 10 x 6 Ziel.
    ziel.Fuelle(Weiss);
    // Read as left, top, right and bottom, z would have no width. Read as width and height it ends
    // at 20 and 16.
    RECT z{10, 10, 10, 6}, q{0, 0, 2, 2};
    dc.StretchBlt(&z, quelle.Dc(), &q, SRCCOPY);
    t = Tinte(ziel);
    EXPECT_EQ(t.left, 10);
    EXPECT_EQ(t.right, 20);
    EXPECT_EQ(t.bottom, 16);
}

TEST(ZeichenDC, TransparentBltLaesstSchluesselfarbeWeg) {
    Leinwand quelle(10, 10, Gruen);
    RECT links{0, 0, 5, 10};
    FillRect(quelle.Dc(), &links, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    Leinwand ziel(20, 20, Weiss);
    ZeichenDC dc(ziel.Dc());
    // The target is shifted by 2: (3, 3) comes from the black source pixel (1, 1), (9, 3) from the
    // green (7, 1), and x = 12 is the first column past the copied area.
    RECT z{2, 2, 10, 10}, q{0, 0, 10, 10};
    EXPECT_TRUE(dc.TransparentBlt(&z, quelle.Dc(), &q, Gruen));
    EXPECT_EQ(ziel.Pixel(3, 3), RGB(0, 0, 0));
    EXPECT_EQ(ziel.Pixel(9, 3), Weiss) << "die Schlüsselfarbe wird nicht übertragen";
    EXPECT_EQ(ziel.Pixel(12, 3), Weiss);
}

TEST(ZeichenDC, AlphaBlendMischtUndMeldetImmerEins) {
    Leinwand quelle(4, 4, Rot);
    Leinwand ziel(4, 4, Blau);
    ZeichenDC dc(ziel.Dc());
    // A constant alpha of 128 out of 255 without per-pixel alpha gives about 128 red and 255 - 128
    // = 127 blue.
    BLENDFUNCTION bf{AC_SRC_OVER, 0, 128, 0};
    RECT z{0, 0, 4, 4}, q{0, 0, 4, 4};
    EXPECT_EQ(dc.AlphaBlend(&z, quelle.Dc(), &q, bf), 1);
    const COLORREF p = ziel.Pixel(1, 1);
    EXPECT_NEAR(GetRValue(p), 128, 3);
    EXPECT_NEAR(GetBValue(p), 127, 3);
    // Auch ein unmöglicher Auftrag meldet 1.
    EXPECT_EQ(dc.AlphaBlend(0, 0, 4, 4, nullptr, 0, 0, 4, 4, bf), 1);
}

TEST(ZeichenDC, VerlaufVonRotNachBlau) {
    Leinwand l(100, 10);
    ZeichenDC dc(l.Dc());
    // TRIVERTEX colours have 16 bits, so 0xFF00 is a full 255. Halfway along, at x = 50, about 127
    // red remains.
    TRIVERTEX ecken[2] = {{0, 0, 0xFF00, 0, 0, 0}, {100, 10, 0, 0, 0xFF00, 0}};
    GRADIENT_RECT teil{0, 1};
    ASSERT_TRUE(dc.GradientFill(ecken, 2, &teil, 1, GRADIENT_FILL_RECT_H));
    EXPECT_GT(GetRValue(l.Pixel(1, 5)), 240);
    EXPECT_LT(GetBValue(l.Pixel(1, 5)), 15);
    EXPECT_GT(GetBValue(l.Pixel(98, 5)), 240);
    EXPECT_NEAR(GetRValue(l.Pixel(50, 5)), 127, 8);
}

TEST(ZeichenDC, FormenUndZeigerwaechter) {
    Leinwand l(30, 30);
    ZeichenDC dc(l.Dc());
    EXPECT_EQ(dc.Rectangle(nullptr), 0);
    EXPECT_EQ(dc.Ellipse(nullptr), 0);
    EXPECT_EQ(dc.Chord(nullptr, 0, 0, 1, 1), 0);
    EXPECT_EQ(dc.Pie(nullptr, 0, 0, 1, 1), 0);
    KvSize ecke(6, 6);
    RECT rc{2, 2, 28, 28};
    EXPECT_EQ(dc.RoundRect(nullptr, &ecke), 0);
    EXPECT_EQ(dc.RoundRect(&rc, nullptr), 0);
    EXPECT_EQ(l.ZaehleAndere(0, 0, 30, 30, Weiss), 0) << "nichts gezeichnet";

    // Abgerundetes Rechteck: die Ecke bleibt frei, die Kantenmitte ist schwarz.
    dc.SelectStockObject(NULL_BRUSH);
    EXPECT_NE(dc.RoundRect(&rc, &ecke), 0);
    EXPECT_EQ(l.Pixel(2, 2), Weiss);
    EXPECT_EQ(l.Pixel(15, 2), RGB(0, 0, 0));
    EXPECT_EQ(l.Pixel(2, 15), RGB(0, 0, 0));
    EXPECT_EQ(l.Pixel(15, 15), Weiss);

    ZeichenDC leer;
    // A wrapper without a DC answers 0 instead of drawing.
    EXPECT_EQ(leer.Line(0, 0, 5, 5), 0);
    EXPECT_EQ(leer.MoveTo(1, 1), 0);
    l.Fuelle(Weiss);
    EXPECT_NE(dc.Line(0, 20, 10, 20), 0);
    EXPECT_EQ(l.Pixel(5, 20), RGB(0, 0, 0));
}

TEST(ZeichenDC, TextwaechterUndPunktformen) {
    Leinwand l(200, 60);
    ZeichenDC dc(l.Dc());
    KvXFont font;
    ASSERT_TRUE(SchwarzerText(dc, font, 12, FW_NORMAL));

    dc.TextOutW(10, 10, L"");
    dc.TextOutW(10, 10, nullptr);
    EXPECT_EQ(dc.DrawTextW(nullptr, 10, 10, 0), 0);
    EXPECT_EQ(l.ZaehleAndere(0, 0, 200, 60, Weiss), 0);

    ZeichenDC leer;
    RECT rc{0, 0, 100, 20};
    EXPECT_EQ(leer.DrawTextW(L"abc", &rc, 0), 0);

    // Drei Buchstaben, Anzahl 5: an (10, 20) beginnend und nicht auf ein Pixel beschnitten.
    EXPECT_GT(dc.DrawTextW(L"abc", 5, 10, 20, 0), 0);
    RECT t = Tinte(l);
    // Only lower bounds, because the glyph's own margins push the first ink inward from the given
    // point.
    EXPECT_GE(t.left, 10);
    EXPECT_GE(t.top, 20);
    EXPECT_GT(t.right, 20) << "mehr als ein Pixel breit";
    EXPECT_LT(t.right, 60) << "nur drei Buchstaben";

    l.Fuelle(Weiss);
    // The right edge for two letters is compared with the one for the whole string, which needs no
    // knowledge of font widths. Without a count the full text is drawn.
    dc.TextOutW(10, 10, L"abcdef", 2);
    const LONG zwei = Tinte(l).right;
    l.Fuelle(Weiss);
    dc.TextOutW(10, 10, L"abcdef");
    EXPECT_GT(Tinte(l).right, zwei);
    dc.SelectStockObject(SYSTEM_FONT);
}

TEST(ZeichenDC, DrawTextRotateDrehtUmDenPunktUndRaeumtAuf) {
    Leinwand l(200, 200);
    ZeichenDC dc(l.Dc());
    KvXFont font;
    ASSERT_TRUE(SchwarzerText(dc, font, 14, FW_BOLD));
    dc.SaveDC(); // diese Ebene vergisst DrawTextRotate

    // The result is 0 although text appears, so the test relies on the ink.
    EXPECT_EQ(dc.DrawTextRotate(L"WWWWWW", 90.0f, 100, 100, 0), 0);
    RECT t = Tinte(l);
    // 90 Grad gegen den Uhrzeigersinn: der Text läuft von (100, 100) nach oben, die Köpfe links.
    EXPECT_LT(t.top, 60);
    EXPECT_LE(t.bottom, 102);
    EXPECT_LE(t.right, 102);
    EXPECT_LT(t.right - t.left, 40) << "schmal, weil senkrecht";

    // World transforms need the advanced graphics mode. The method must reset the matrix to
    // identity before it leaves that mode, or later drawing on this DC would be rotated too.
    EXPECT_EQ(dc.GetGraphicsMode(), GM_COMPATIBLE);
    XFORM xf{};
    dc.GetWorldTransform(&xf);
    EXPECT_EQ(xf.eM11, 1.0f);
    EXPECT_EQ(xf.eM12, 0.0f);
    EXPECT_EQ(xf.eDx, 0.0f);
    // The SaveDC from the start of the test is no longer remembered, so a caller cannot count on
    // RestoreDC(0) across this call.
    EXPECT_EQ(dc.GetSavedLevel(), 0);
    dc.SelectStockObject(SYSTEM_FONT);
}

TEST(ZeichenDC, GdipDrawStringRotateDrehtImUhrzeigersinn) {
    GdiPlus gdip;
    Leinwand l(200, 200);
    {
        // The inner block ends the GDI+ objects before the pixels are read and before gdip goes
        // out of scope.
        Gdiplus::Graphics g(l.Dc());
        Gdiplus::FontFamily familie(L"Tahoma");
        // Falls back to the generic sans serif font if Tahoma is missing, which is why the checks
        // below use loose bounds.
        Gdiplus::Font font(familie.IsAvailable() ? &familie : Gdiplus::FontFamily::GenericSansSerif(), 14,
                           Gdiplus::FontStyleBold, Gdiplus::UnitPixel);
        Gdiplus::SolidBrush pinsel(Gdiplus::Color(255, 0, 0, 0));
        // This shift is still in force during the call and moves the text from x = 100 to x = 90.
        // Afterwards it is gone, so callers lose a transform of their own.
        g.TranslateTransform(-10, 0);
        ZeichenDC::GdipDrawStringRotate(&g, &font, &pinsel, 100, 100, 90, L"WWWWWW");
        Gdiplus::Matrix m;
        g.GetTransform(&m);
        EXPECT_TRUE(m.IsIdentity()) << "die Transformation ist danach zurückgesetzt";
    }
    RECT t = Tinte(l);
    // Im Uhrzeigersinn: der Text läuft von (90, 100) nach unten.
    EXPECT_GE(t.top, 98);
    EXPECT_GT(t.bottom, 140);
    EXPECT_LE(t.right, 92);
    EXPECT_LT(t.right - t.left, 40);
}

TEST(ZeichenDC, DruckerseiteInBildschirmpunkten) {
    PRINTDLGW pd{};
    pd.lStructSize = sizeof(pd);
    // Returns the default printer without showing a dialog, and a DC that the caller has to
    // delete. The zeroed structure matters, since the two memory handles must be null on entry.
    pd.Flags = PD_RETURNDEFAULT | PD_RETURNDC;
    ASSERT_TRUE(PrintDlgW(&pd)) << "die Testumgebung hat einen Standarddrucker";
    {
        ZeichenDC drucker(pd.hDC); // so baut die Druckschleife ihren Wrapper
        drucker.SetPrinting(true);
        EXPECT_TRUE(drucker.IsPrinting());
        Leinwand bildschirm(1, 1);
        drucker.SetAttributDC(bildschirm.Dc()); // gemessen wird trotzdem am Ausgabe-DC

        // Starts with 5 everywhere, so that a left and top of 0 can only come from the call.
        KvRect rc(5, 5, 5, 5);
        drucker.DCGroessetoClient(rc);
        const int dpi = GetDeviceCaps(pd.hDC, LOGPIXELSX);
        const int breite = GetDeviceCaps(pd.hDC, HORZRES), hoehe = GetDeviceCaps(pd.hDC, VERTRES);
        EXPECT_GT(dpi, 96);
        EXPECT_EQ(rc.left, 0);
        EXPECT_EQ(rc.top, 0);
        // Printer pixels are converted to 96 per inch: 4800 pixels at 600 dpi would give 4800 * 96
        // / 600 = 768.
        EXPECT_EQ(rc.right, static_cast<LONG>(std::lround(breite * 96.0 / dpi)));
        EXPECT_EQ(rc.bottom,
                  static_cast<LONG>(std::lround(hoehe * 96.0 / GetDeviceCaps(pd.hDC, LOGPIXELSY))));
    }
    // The wrapper was merely attached and is already gone, so the printer DC and both memory
    // blocks are released by hand.
    DeleteDC(pd.hDC);
    if (pd.hDevMode) GlobalFree(pd.hDevMode);
    if (pd.hDevNames) GlobalFree(pd.hDevNames);
}
