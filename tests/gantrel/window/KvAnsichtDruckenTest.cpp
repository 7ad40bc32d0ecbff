// Die Druckschleife der Ansicht gegen den echten Standarddrucker des Präfixes (die PDF-Warteschlange
// von CUPS), gedruckt in eine PostScript-Datei. Ein Probedruckdialog liefert die Wahl des Benutzers;
// Drucker und DC sind echt. druck_pdf.sh macht aus dem Zwei-Seiten-Druck ein PDF und prüft Text und
// Lage auf jeder Seite.
// KV_TEST_DRUCKER: druckt über den gemeinsamen Standarddrucker.
#include "gantrel/window/KvAnsicht.h"

#include "gantrel/base/ZeichenDC.h"
#include "gantrel/window/KvDokument.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Ein DEVNAMES-Block für einen Drucker, den es nicht gibt.
HGLOBAL DevNamesFuer(const wchar_t* geraet) {
    const std::wstring treiber = L"winspool", port = L"";
    const size_t kopf = sizeof(DEVNAMES) / sizeof(wchar_t);
    const size_t zeichen = kopf + treiber.size() + 1 + wcslen(geraet) + 1 + port.size() + 1;
    HGLOBAL block = ::GlobalAlloc(GHND, zeichen * sizeof(wchar_t));
    auto* dn = static_cast<DEVNAMES*>(::GlobalLock(block));
    auto* text = reinterpret_cast<wchar_t*>(dn);
    dn->wDriverOffset = static_cast<WORD>(kopf);
    wcscpy(text + dn->wDriverOffset, treiber.c_str());
    dn->wDeviceOffset = static_cast<WORD>(dn->wDriverOffset + treiber.size() + 1);
    wcscpy(text + dn->wDeviceOffset, geraet);
    dn->wOutputOffset = static_cast<WORD>(dn->wDeviceOffset + wcslen(geraet) + 1);
    ::GlobalUnlock(block);
    return block;
}

// Was der Benutzer im Druckdialog wählt; bestätigt wird immer, der Drucker ist der Standarddrucker
// mit 600 dpi (oder einer, den es nicht gibt).
class ProbeDruckDialog : public KvPrintDialog {
public:
    DWORD merkmale = PD_PAGENUMS;
    int von = 1, bis = 1, kopien = 1, hoechste = 9;
    bool abbrechen = false;
    bool ohneDrucker = false;

    INT_PTR DoModal() override {
        if (abbrechen) return 1;
        if (ohneDrucker) {
            SetDrucker(nullptr, DevNamesFuer(L"KvKeinDrucker"));
            return 0;
        }
        GetDefaultDrucker();
        if (DEVMODEW* dm = GetDevMode()) {
            dm->dmPrintQuality = 600;
            dm->dmYResolution = 600;
            dm->dmFields |= DM_PRINTQUALITY | DM_YRESOLUTION;
        }
        SetDrucker(GetDevModeHandle(), GetDevNames());
        SetFlags(GetFlags() | merkmale);
        SetFromPage(von, 0);
        SetToPage(bis, 0);
        SetMaxPage(hoechste);
        SetCopyCount(kopien);
        return 0;
    }
};

class ProbeAnsicht : public KvAnsicht {
public:
    ProbeDruckDialog dialog;
    std::vector<unsigned int> seiten;
    int starts = 0, enden = 0, startErgebnis = 1;
    unsigned int abbruchBei = 0;
    std::wstring datei, name;
    KvRect innen; // die Fläche innerhalb der Ränder, wie OnRaender sie für die letzte Seite gab

    int OnInitDruckDialog(tag_pi* pi) override {
        KvAnsicht::OnInitDruckDialog(pi);
        pi->m_pDruckDialog = &dialog;
        return 1;
    }
    int OnStartDrucken(ZeichenDC*, tag_pi* pi) override {
        ++starts;
        pi->SetAusgabeDatei(datei.c_str());
        if (!name.empty()) pi->SetDokumentName(name.c_str());
        return startErgebnis;
    }
    void OnRaender(ZeichenDC* dc, RECT* rect) override {
        KvAnsicht::OnRaender(dc, rect);
        innen = *rect;
    }
    int OnDrucken(ZeichenDC* dc, tag_pi* pi) override {
        const unsigned int seite = pi->GetCurrentPage();
        seiten.push_back(seite);
        HFONT schrift = ::CreateFontW(-::MulDiv(24, dc->GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, 0,
                                      0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
        HFONT alt = dc->SelectFont(schrift);
        const std::wstring text = L"Seite " + std::to_wstring(seite);
        ::SetTextAlign(*dc, TA_TOP | TA_LEFT);
        ::TextOutW(*dc, 0, 0, text.c_str(), static_cast<int>(text.size()));
        dc->SelectFont(alt);
        ::DeleteObject(schrift);
        return seite == abbruchBei ? 0 : 1;
    }
    int OnEndDrucken(ZeichenDC*, tag_pi*) override {
        ++enden;
        return 1;
    }
};

int ZaehleSeiten(const std::vector<unsigned char>& ps) {
    const std::string text(ps.begin(), ps.end());
    int n = 0;
    for (size_t pos = text.find("%%Page:"); pos != std::string::npos; pos = text.find("%%Page:", pos + 1))
        ++n;
    return n;
}

class KvAnsichtDrucken : public ::testing::Test {
protected:
    void SetUp() override {
        kvtest::LeereDialoge();
        ansicht.SetDokument(&dokument);
        ansicht.datei = ordner.Datei(L"druck.ps");
    }
    kvtest::TempOrdner ordner;
    KvDokument dokument;
    ProbeAnsicht ansicht;
};

// Bereiche und Kopien: welche Seiten OnDrucken in welcher Folge bekommt, und ebenso viele Seiten in
// der Druckdatei.
TEST_F(KvAnsichtDrucken, BereicheUndKopien) {
    struct Fall {
        const char* name;
        DWORD merkmale;
        int von, bis, kopien, hoechste;
        std::vector<unsigned int> seiten;
    };
    const Fall faelle[] = {
        {"Bereich 5 bis 2", PD_PAGENUMS, 5, 2, 1, 9, {2, 3, 4, 5}},
        {"alle Seiten", 0, 7, 8, 1, 3, {1, 2, 3}},
        {"alle Seiten, Zahl unbekannt", 0, 1, 1, 1, 0xFFFF, {1}},
        {"zwei Kopien sortiert", PD_PAGENUMS | PD_COLLATE, 1, 2, 2, 9, {1, 2, 1, 2}},
        {"zwei Kopien am Stück", PD_PAGENUMS, 1, 2, 2, 9, {1, 1, 2, 2}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ansicht.seiten.clear();
        ansicht.dialog.merkmale = f.merkmale;
        ansicht.dialog.von = f.von;
        ansicht.dialog.bis = f.bis;
        ansicht.dialog.kopien = f.kopien;
        ansicht.dialog.hoechste = f.hoechste;
        // Wines Spooler kürzt eine vorhandene Ausgabedatei nicht: jeder Fall druckt in eine neue.
        ::DeleteFileW(ansicht.datei.c_str());
        EXPECT_EQ(ansicht.Drucken(), 0);
        EXPECT_EQ(ansicht.seiten, f.seiten);
        const std::vector<unsigned char> ps = kvtest::LeseDatei(ansicht.datei);
        EXPECT_EQ(ZaehleSeiten(ps), static_cast<int>(f.seiten.size()));
        EXPECT_NE(std::string(ps.begin(), ps.end()).find("%%Title: unbenannt"), std::string::npos);
    }
    EXPECT_TRUE(kvtest::Dialoge().empty());
}

// Was nichts druckt, meldet -1; nur ein fehlender Drucker sagt es dem Benutzer.
TEST_F(KvAnsichtDrucken, NichtsGedruckt) {
    struct Fall {
        const char* name;
        bool ohneDokument, abbrechen, ohneDrucker;
        int startErgebnis;
        unsigned int abbruchBei;
        int starts, enden;
        bool meldung;
    };
    const Fall faelle[] = {{"ohne Dokument", true, false, false, 1, 0, 0, 0, false},
                           {"Dialog abgebrochen", false, true, false, 1, 0, 0, 0, false},
                           {"kein Drucker", false, false, true, 1, 0, 0, 0, true},
                           {"OnStartDrucken sagt nein", false, false, false, 0, 0, 1, 0, false},
                           {"Seite 2 scheitert", false, false, false, 1, 2, 1, 1, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        kvtest::LeereDialoge();
        ProbeAnsicht probe;
        probe.datei = ordner.Datei(L"nichts.ps");
        probe.SetDokument(f.ohneDokument ? nullptr : &dokument);
        probe.dialog.abbrechen = f.abbrechen;
        probe.dialog.ohneDrucker = f.ohneDrucker;
        probe.dialog.bis = 3;
        probe.startErgebnis = f.startErgebnis;
        probe.abbruchBei = f.abbruchBei;
        EXPECT_EQ(probe.Drucken(), -1);
        EXPECT_EQ(probe.starts, f.starts);
        EXPECT_EQ(probe.enden, f.enden);
        if (f.meldung) {
            ASSERT_EQ(kvtest::Dialoge().size(), 1u);
            EXPECT_EQ(kvtest::Dialoge()[0].titel, L"Kein Drucker ?");
            EXPECT_EQ(kvtest::Dialoge()[0].text,
                      L"Drucker konnte nicht geöffnet werden, bitte wählen Sie einen anderen Drucker");
        } else {
            EXPECT_TRUE(kvtest::Dialoge().empty());
        }
        if (HGLOBAL namen = probe.dialog.GetDevNames()) {
            probe.dialog.SetDrucker(nullptr, nullptr);
            ::GlobalFree(namen);
        }
    }
}

// 10 mm sind bei 600 dpi 236 Pixel; der Druckbereich ist die Seite ohne beide Ränder.
TEST_F(KvAnsichtDrucken, RaenderInGeraetepixeln) {
    ASSERT_EQ(ansicht.dialog.DoModal(), 0);
    ZeichenDC dc(ansicht.dialog.GetPrintDC());
    ASSERT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 600);
    const int breite = dc.GetDeviceCaps(HORZRES), hoehe = dc.GetDeviceCaps(VERTRES);
    RECT r{};
    ansicht.KvAnsicht::OnRaender(&dc, &r);
    EXPECT_EQ(r.left, 236);
    EXPECT_EQ(r.top, 236);
    EXPECT_EQ(r.right, breite - 472);
    EXPECT_EQ(r.bottom, hoehe - 472);
    ansicht.GetDruckBereich(&dc, &r);
    EXPECT_EQ(KvRect(r), KvRect(0, 0, breite - 472, hoehe - 472));

    // Für die Seitenansicht in Bildschirmpixeln, mit dem Versatz der bedruckbaren Fläche.
    ansicht.SetDruckerRaender(KvRect(2540, 1270, 0, 0));
    HDC schirm = ::GetDC(nullptr);
    ZeichenDC bildschirm(schirm);
    const int sx = ::GetDeviceCaps(schirm, LOGPIXELSX), sy = ::GetDeviceCaps(schirm, LOGPIXELSY);
    ansicht.OnRaenderSeitenAnsicht(&dc, &bildschirm, &r);
    EXPECT_EQ(r.left, ::MulDiv(dc.GetDeviceCaps(PHYSICALOFFSETX), sx, 600) + sx);
    EXPECT_EQ(r.top, ::MulDiv(dc.GetDeviceCaps(PHYSICALOFFSETY), sy, 600) + sy / 2);
    EXPECT_EQ(r.right, ::MulDiv(breite, sx, 600) - sx + 1);
    ::ReleaseDC(nullptr, schirm);
}

// Zwei Seiten mit Text am Ursprung der Fläche innerhalb der Ränder (20 mm links, 30 mm oben). Neben
// die Druckdatei kommt, wo der Text auf dem Blatt stehen muss (in Punkt); druck_pdf.sh prüft das PDF.
TEST_F(KvAnsichtDrucken, ZweiSeitenUeberDenStandarddrucker) {
    if (const char* vorgabe = std::getenv("KV_DRUCKDATEI")) {
        wchar_t pfad[MAX_PATH] = {};
        ::MultiByteToWideChar(CP_ACP, 0, vorgabe, -1, pfad, MAX_PATH);
        ansicht.datei = pfad;
    }
    ansicht.SetDruckerRaender(KvRect(2000, 3000, 1000, 1000));
    ansicht.name = L"Spielplan";
    ansicht.dialog.bis = 2;
    ASSERT_EQ(ansicht.Drucken(), 0);
    EXPECT_EQ(ansicht.seiten, (std::vector<unsigned int>{1, 2}));
    const std::vector<unsigned char> ps = kvtest::LeseDatei(ansicht.datei);
    EXPECT_EQ(ZaehleSeiten(ps), 2);
    EXPECT_NE(std::string(ps.begin(), ps.end()).find("%%Title: Spielplan"), std::string::npos);

    ZeichenDC dc(ansicht.dialog.GetPrintDC());
    const double x =
        (dc.GetDeviceCaps(PHYSICALOFFSETX) + ansicht.innen.left) * 72.0 / dc.GetDeviceCaps(LOGPIXELSX);
    const double y =
        (dc.GetDeviceCaps(PHYSICALOFFSETY) + ansicht.innen.top) * 72.0 / dc.GetDeviceCaps(LOGPIXELSY);
    EXPECT_EQ(ansicht.innen.left, ::MulDiv(2000, 600, 2540));
    FILE* erwartet = _wfopen((ansicht.datei + L".erwartet").c_str(), L"w");
    ASSERT_NE(erwartet, nullptr);
    for (int seite = 1; seite <= 2; ++seite)
        fprintf(erwartet, "%d Seite %d %.2f %.2f\n", seite, seite, x, y);
    fclose(erwartet);
}

} // namespace
