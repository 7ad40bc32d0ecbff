// Die Seitenansicht einer Zwei-Seiten-Ansicht in einem sichtbaren Rahmen, gegen den echten
// Standarddrucker (600 dpi, A4): Blatt im richtigen Maßstab, Blättern mit den Knöpfen, Drucken aus der
// Vorschau in eine PostScript-Datei (druck_pdf.sh prüft das PDF) und zurück zur Ansicht; ohne Drucker
// endet die Vorschau nach der Meldung.
// Die Fälle OhneDrucker laufen in einer Kopie des Präfixes ohne jeden Drucker. KV_TEST_OHNE_DRUCKER: OhneDrucker.*
// KV_TEST_DRUCKER: druckt über den gemeinsamen Standarddrucker.
#include "gantrel/window/KvSeitenAnsicht.h"

#include "gantrel/base/ZeichenDC.h"
#include "gantrel/window/KvDokument.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestRahmen.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Der Standarddrucker mit 600 dpi auf A4, oder gar keiner.
class ProbeDruckDialog : public KvPrintDialog {
public:
    bool ohneDrucker = false;
    // Zeichnet dieses Fenster neu, während der Dialog läuft: so wie die Vorschau hinter einem echten
    // Druckdialog.
    HWND neuZeichnen = nullptr;

    void GetDefaultDrucker() override {
        if (ohneDrucker) return;
        KvPrintDialog::GetDefaultDrucker();
        if (DEVMODEW* dm = GetDevMode()) {
            dm->dmPrintQuality = 600;
            dm->dmYResolution = 600;
            dm->dmPaperSize = DMPAPER_A4;
            dm->dmFields |= DM_PRINTQUALITY | DM_YRESOLUTION | DM_PAPERSIZE;
        }
        SetDrucker(GetDevModeHandle(), GetDevNames());
    }
    INT_PTR DoModal() override {
        GetDefaultDrucker();
        if (neuZeichnen) ::RedrawWindow(neuZeichnen, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        SetFlags(GetFlags() | PD_PAGENUMS);
        SetFromPage(1, 0);
        SetToPage(2, 0);
        SetMaxPage(2);
        return ohneDrucker ? 1 : 0;
    }
};

// Zwei Seiten: ein Rahmen um die bedruckbare Fläche und "Seite n" oben links, 24 Punkt in der
// Auflösung des Geräts, auf dem wirklich gezeichnet wird.
class ZweiSeiten : public KvAnsicht {
public:
    bool Anlegen(HWND rahmen) {
        return Create(L"KvTestFarbe", 0, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 1000, 800, rahmen,
                      nullptr);
    }
    ProbeDruckDialog dialog;
    std::vector<unsigned int> seiten;
    int enden = 0;
    std::wstring datei;
    // Je gezeichneter Vorschauseite: lebte der Drucker-DC, mit dem die Vorschau misst?
    std::vector<bool> druckerLebte;

    void OnRaenderSeitenAnsicht(ZeichenDC* drucker, ZeichenDC* bildschirm, RECT* rect) override {
        druckerLebte.push_back(::GetObjectType(drucker->GetSafeDC()) == OBJ_DC);
        KvAnsicht::OnRaenderSeitenAnsicht(drucker, bildschirm, rect);
    }

    // Mit dem echten Druckdialog der Ansicht statt der Probe.
    bool echterDialog = false;

    int OnInitDruckDialog(tag_pi* pi) override {
        KvAnsicht::OnInitDruckDialog(pi);
        if (!echterDialog) pi->m_pDruckDialog = &dialog;
        pi->m_pDruckDialog->SetMaxPage(2);
        return 1;
    }
    int OnStartDrucken(ZeichenDC*, tag_pi* pi) override {
        if (!datei.empty()) pi->SetAusgabeDatei(datei.c_str());
        return 1;
    }
    int OnDrucken(ZeichenDC* dc, tag_pi* pi) override {
        const unsigned int seite = pi->GetCurrentPage();
        seiten.push_back(seite);
        const int dpi = ::GetDeviceCaps(*dc, LOGPIXELSY);
        HFONT schrift = ::CreateFontW(-::MulDiv(24, dpi, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0,
                                      0, 0, L"Arial");
        HFONT alt = dc->SelectFont(schrift);
        const std::wstring text = L"Seite " + std::to_wstring(seite);
        ::SetTextAlign(*dc, TA_TOP | TA_LEFT);
        ::TextOutW(*dc, 0, 0, text.c_str(), static_cast<int>(text.size()));
        dc->SelectFont(alt);
        ::DeleteObject(schrift);
        const int mm = ::MulDiv(dpi, 10, 254);
        ::MoveToEx(*dc, 0, 12 * mm, nullptr);
        ::LineTo(*dc, 50 * mm, 12 * mm);
        return 1;
    }
    int OnEndDrucken(ZeichenDC*, tag_pi*) override {
        ++enden;
        return 1;
    }
};

class SeitenAnsicht : public ::testing::Test {
protected:
    void SetUp() override {
        kvtest::LeereDialoge();
        ASSERT_TRUE(rahmen.Anlegen(1000, 800, true));
        ASSERT_TRUE(ansicht.Anlegen(rahmen));
        ansicht.SetDokument(&dokument);
        rahmen.SetAktiveAnsicht(&ansicht);
    }
    HWND Leiste() { return ::GetDlgItem(rahmen, 65502); }
    bool Aktiv(int befehl) { return ::SendMessageW(Leiste(), TB_ISBUTTONENABLED, befehl, 0) != 0; }
    void Befehl(int befehl) {
        ::SendMessageW(*ansicht.GetSeitenAnsichtFenster(), WM_COMMAND, MAKEWPARAM(befehl, 0), 0);
    }
    bool Beendet() {
        return kvtest::WarteAuf([&] { return ansicht.GetSeitenAnsichtFenster() == nullptr; });
    }

    kvtest::TestRahmen rahmen;
    KvDokument dokument;
    ZweiSeiten ansicht;
};

// Bei 96 dpi auf dem Schirm ist ein A4-Blatt eines 600-dpi-Druckers 793 x 1122 Pixel groß; man blättert
// zur zweiten Seite, druckt von dort beide Seiten und ist wieder in der Ansicht.
TEST_F(SeitenAnsicht, BlaetternDruckenUndZurueck) {
    const std::wstring vorgabe = kvtest::Umgebung(L"KV_DRUCKDATEI");
    kvtest::TempOrdner ordner;
    ansicht.datei = vorgabe.empty() ? ordner.Datei(L"vorschau.ps") : vorgabe;

    ASSERT_EQ(ansicht.SeitenAnsicht(), 0);
    KvSeitenAnsicht* vorschau = ansicht.GetSeitenAnsichtFenster();
    ASSERT_NE(vorschau, nullptr);
    EXPECT_TRUE(rahmen.IsSeitenAnsicht());
    EXPECT_FALSE(::IsWindowVisible(ansicht));
    EXPECT_TRUE(::IsWindowVisible(*vorschau));
    EXPECT_NE(::GetMenu(rahmen), nullptr);
    // Unter dem Menü endet die Vorschau am unteren Rand des Rahmens.
    RECT client{};
    ::GetClientRect(rahmen, &client);
    const KvRect lage = kvtest::Lage(*vorschau);
    EXPECT_EQ(lage.top, 32);
    EXPECT_EQ(lage.top + lage.bottom, client.bottom);
    HDC schirm = ::GetDC(nullptr);
    ASSERT_EQ(::GetDeviceCaps(schirm, LOGPIXELSX), 96);
    ::ReleaseDC(nullptr, schirm);
    EXPECT_EQ(vorschau->GetBlattGroesse(), KvSize(793, 1122));
    EXPECT_EQ(vorschau->GetSeitenAnzahl(), 2);
    EXPECT_EQ(vorschau->GetAktuelleSeite(), 1u);
    EXPECT_TRUE(Aktiv(KvSeitenAnsicht::SEITE_VOR));
    EXPECT_FALSE(Aktiv(KvSeitenAnsicht::SEITE_ZURUECK));
    // Die Knöpfe der Leiste stehen mittig oben.
    SIZE ideal{};
    ::SendMessageW(Leiste(), TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&ideal));
    EXPECT_EQ(kvtest::Lage(Leiste()).top, 0);
    EXPECT_EQ(kvtest::Lage(Leiste()).left, 500 - ideal.cx / 2);
    kvtest::PumpeNachrichten();
    EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"seitenansicht_1.png")));

    Befehl(KvSeitenAnsicht::SEITE_VOR);
    EXPECT_EQ(vorschau->GetAktuelleSeite(), 2u);
    EXPECT_FALSE(Aktiv(KvSeitenAnsicht::SEITE_VOR));
    EXPECT_TRUE(Aktiv(KvSeitenAnsicht::SEITE_ZURUECK));
    kvtest::PumpeNachrichten();
    EXPECT_EQ(ansicht.seiten.back(), 2u);
    EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"seitenansicht_2.png")));

    // Der Druckdialog holt sich einen neuen DC; die Vorschau dahinter zeichnet weiter mit ihrem eigenen.
    ansicht.seiten.clear();
    ansicht.druckerLebte.clear();
    ansicht.dialog.neuZeichnen = *vorschau;
    Befehl(KvSeitenAnsicht::DRUCKEN);
    ansicht.dialog.neuZeichnen = nullptr;
    EXPECT_EQ(ansicht.seiten, (std::vector<unsigned int>{2, 1, 2}));
    EXPECT_EQ(ansicht.druckerLebte, std::vector<bool>{true});
    ASSERT_TRUE(Beendet());
    EXPECT_EQ(ansicht.enden, 1); // vom Druck, nicht von der Vorschau
    EXPECT_FALSE(rahmen.IsSeitenAnsicht());
    EXPECT_FALSE(ansicht.IsSeitenAnsicht());
    EXPECT_EQ(::GetDlgItem(rahmen, 65501), nullptr);
    EXPECT_EQ(Leiste(), nullptr);
    EXPECT_EQ(::GetMenu(rahmen), nullptr);
    EXPECT_TRUE(::IsWindowVisible(ansicht));
    EXPECT_EQ(rahmen.GetAktiveAnsicht(), &ansicht);
    const std::vector<unsigned char> ps = kvtest::LeseDatei(ansicht.datei);
    EXPECT_NE(std::string(ps.begin(), ps.end()).find("%%Page: 2"), std::string::npos);
    EXPECT_TRUE(kvtest::Dialoge().empty());
}

// Zurück blättern, dann beenden: OnEndDrucken genau einmal; ein zweites Ende stellt nur den Rahmen her.
TEST_F(SeitenAnsicht, BeendenOhneDrucken) {
    ASSERT_EQ(ansicht.SeitenAnsicht(), 0);
    KvSeitenAnsicht* vorschau = ansicht.GetSeitenAnsichtFenster();
    ASSERT_NE(vorschau, nullptr);
    Befehl(KvSeitenAnsicht::SEITE_VOR);
    Befehl(KvSeitenAnsicht::SEITE_ZURUECK);
    EXPECT_EQ(vorschau->GetAktuelleSeite(), 1u);
    EXPECT_TRUE(Aktiv(KvSeitenAnsicht::SEITE_VOR));
    EXPECT_FALSE(Aktiv(KvSeitenAnsicht::SEITE_ZURUECK));
    Befehl(KvSeitenAnsicht::BEENDEN);
    ASSERT_TRUE(Beendet());
    EXPECT_EQ(ansicht.enden, 1);
    EXPECT_TRUE(::IsWindowVisible(ansicht));
    EXPECT_EQ(ansicht.SeitenAnsichtEnde(), 0);
    EXPECT_EQ(ansicht.enden, 1);

    // Schließen des Fensters beendet die Vorschau sofort.
    ASSERT_EQ(ansicht.SeitenAnsicht(), 0);
    ::SendMessageW(*ansicht.GetSeitenAnsichtFenster(), WM_CLOSE, 0, 0);
    EXPECT_EQ(ansicht.GetSeitenAnsichtFenster(), nullptr);
    EXPECT_EQ(ansicht.enden, 2);
}

// Geht die Ansicht mitten in der Vorschau (Turnier geschlossen, neues geladen), geht die Vorschau mit: der
// Rahmen hat danach Menü, Kinder und Fensterliste wie vorher, und keine Vorschau zeichnet über die
// gelöschte Ansicht.
TEST_F(SeitenAnsicht, AnsichtGehtWaehrendDerVorschau) {
    const struct {
        const char* name;
        bool loeschen;      // das Objekt löschen statt nur sein Fenster zerstören
        bool andereAktiv;   // beim Öffnen der Vorschau war die andere Ansicht aktiv
    } faelle[] = {{"Fenster zerstört", false, false}, {"Objekt gelöscht", true, false},
                  {"andere Ansicht war aktiv", true, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto zweite = std::make_unique<ZweiSeiten>();
        ASSERT_TRUE(zweite->Anlegen(rahmen));
        zweite->SetDokument(&dokument);
        rahmen.SetAktiveAnsicht(f.andereAktiv ? static_cast<CFenster*>(&ansicht) : zweite.get());
        ASSERT_EQ(zweite->SeitenAnsicht(), 0);
        ASSERT_NE(zweite->GetSeitenAnsichtFenster(), nullptr);
        const HWND vorschau = *zweite->GetSeitenAnsichtFenster();
        const CFenster* gehende = zweite.get();
        kvtest::PumpeNachrichten();

        if (f.loeschen)
            zweite.reset();
        else
            zweite->DestroyWindow();
        EXPECT_FALSE(::IsWindow(vorschau));
        EXPECT_EQ(::GetDlgItem(rahmen, 65502), nullptr);
        EXPECT_FALSE(rahmen.IsSeitenAnsicht());
        EXPECT_EQ(::GetMenu(rahmen), nullptr);
        EXPECT_TRUE(::IsWindowEnabled(rahmen));
        EXPECT_TRUE(::IsWindowVisible(ansicht));
        if (zweite) {
            EXPECT_EQ(zweite->GetSeitenAnsichtFenster(), nullptr);
        }
        if (f.andereAktiv) {
            EXPECT_EQ(rahmen.GetAktiveAnsicht(), &ansicht);
        }
        EXPECT_NE(rahmen.GetAktiveAnsicht(), gehende);
        // Der Rahmen zeichnet danach ohne Vorschau.
        ::RedrawWindow(rahmen, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        kvtest::PumpeNachrichten();
    }
    EXPECT_TRUE(kvtest::Dialoge().empty());
}

// Die Vorschau kam nicht: eine Meldung "Kein Drucker", und der Rahmen gehört wieder der Ansicht.
void ErwarteKeinDrucker(kvtest::TestRahmen& rahmen, KvAnsicht& ansicht) {
    EXPECT_EQ(ansicht.GetSeitenAnsichtFenster(), nullptr);
    ASSERT_EQ(kvtest::Dialoge().size(), 1u);
    EXPECT_EQ(kvtest::Dialoge()[0].titel, L"Kein Drucker");
    EXPECT_EQ(kvtest::Dialoge()[0].text, L"kein Drucker im System gefunden, \nBitte installieren Sie einen "
                                         L"Drucker\nund rufen dann nochmal die Seitevorschau auf");
    EXPECT_FALSE(rahmen.IsSeitenAnsicht());
    EXPECT_TRUE(::IsWindowVisible(ansicht));
    EXPECT_TRUE(::IsWindowEnabled(rahmen));
}

TEST_F(SeitenAnsicht, OhneDruckerEndetNachDerMeldung) {
    ansicht.dialog.ohneDrucker = true;
    EXPECT_EQ(ansicht.SeitenAnsicht(), 0);
    ErwarteKeinDrucker(rahmen, ansicht);
    EXPECT_EQ(::GetDlgItem(rahmen, 65502), nullptr);
}

// Im Präfix ohne Drucker, mit den echten Druckdialogen: die Seitenansicht endet nach der Meldung
// "Kein Drucker" und gibt den Rahmen zurück; der Druck fängt keine Seite an.
TEST(OhneDrucker, SeitenansichtMeldetUndDruckenBrichtAb) {
    if (kvtest::Umgebung(L"KV_OHNE_DRUCKER").empty())
        KV_FEHLT("läuft nur im Präfix ohne Drucker (tests/scripts/ohne_drucker.sh)");
    DWORD noetig = 0, anzahl = 0;
    ::EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 2, nullptr, 0, &noetig, &anzahl);
    ASSERT_EQ(anzahl, 0u) << "das Präfix kennt einen Drucker";
    kvtest::LeereDialoge();
    kvtest::TestRahmen rahmen;
    ASSERT_TRUE(rahmen.Anlegen(1000, 800, true));
    KvDokument dokument;
    ZweiSeiten ansicht;
    ansicht.echterDialog = true;
    ASSERT_TRUE(ansicht.Anlegen(rahmen));
    ansicht.SetDokument(&dokument);
    rahmen.SetAktiveAnsicht(&ansicht);

    EXPECT_EQ(ansicht.SeitenAnsicht(), 0);
    ErwarteKeinDrucker(rahmen, ansicht);
    EXPECT_EQ(::GetMenu(rahmen), nullptr);

    EXPECT_EQ(ansicht.Drucken(), -1);
    EXPECT_TRUE(ansicht.seiten.empty());
    EXPECT_EQ(ansicht.GetDruckDialog().GetPrintDC(), nullptr);
}

} // namespace
