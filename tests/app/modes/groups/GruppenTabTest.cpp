// Das Gruppenturnier im echten Programm: neu über den Rahmen, die WM 2022 Spiel für Spiel über die Spielzeilen
// des Reitercontainers und den echten Ergebnisdialog eingetragen, bis die Tabellen den berechneten gleichen;
// die Tabelle am Rand folgt dem gewählten Reiter. Der Ausdruck: erst die Gruppentabellen, dann die Spiele,
// jede Seite mit "Seite %d von %d". Bilder unter bilder\Gruppen_*.png.
// KV_TEST_FOKUS: echte Dialoge und Meldungsfenster.
// KV_TEST_DRUCKER: druckt über den gemeinsamen Standarddrucker.
#include "app/modes/groups/GruppenAnsicht.h"
#include "app/modes/groups/GruppenTab.h"
#include "app/resources/FolgeplanDialogeIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/program/TurnierFrame.h"
#include "tests/app/modes/groups/GruppenTestHilfe.h"
#include "tests/support/KvDruckProbe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"

#include <commctrl.h>

#include <algorithm>

using namespace grptest;
using kvtest::PruefApp;

namespace {

// Ein Klick auf die Zeile des Spiels; der echte Ergebnisdialog bekommt die Tore und "Fertig".
void TrageEin(GruppenTab& tab, const Partie& p, int heim, int gast) {
    tab.UpdateWindow();
    kvtest::FuehreDialog([heim, gast](HWND d) {
        kvtest::Tippe(d, IDC_ERG_TORE1, std::to_wstring(heim).c_str());
        kvtest::Tippe(d, IDC_ERG_TORE2, std::to_wstring(gast).c_str());
        kvtest::Druecke(d, IDOK);
    });
    kvtest::Klicke(tab, static_cast<int>(p.Rechteck.X + p.Rechteck.Width / 2), static_cast<int>(p.Rechteck.Y + 20));
    kvtest::PumpeNachrichten();
}

TEST(GruppenTab, Wm2022UeberDieSpielzeilen) {
    const std::string json = Echtdaten(L"openfootball/worldcup.2022.json");
    const std::string csv = Echtdaten(L"openfootball/worldcup.2022.group-standings.csv");
    if (json.empty() || csv.empty()) KV_FEHLT("Echtdaten fehlen (KV_REALDATA)");
    const std::vector<Echtspiel> spiele = WmSpiele(AusUtf8(json));
    const std::vector<Zeile> tabelle = Tabellen(AusUtf8(csv));
    kvtest::TempOrdner temp;
    PruefApp app;
    app.ohneSpeicherfrage = true;
    app.pruefe = [&](PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        rahmen.SetWindowPos(HWND_TOP, 0, 0, 1280, 1000, SWP_SHOWWINDOW);
        int g = 0;
        const std::vector<std::wstring> namen = GruppenTeams(tabelle, g);
        kvtest::LeereDialoge();
        auto* dok = kvtest::LegeAn<GruppenTurnierDok>(rahmen, Einstellungen(g, 4), SlotGruppen);
        ASSERT_NE(dok, nullptr);
        EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Folgeplan"});
        auto* tab = dynamic_cast<GruppenTab*>(rahmen.GetHauptAnsicht(SlotGruppen));
        ASSERT_NE(tab, nullptr);
        ASSERT_NE(dynamic_cast<GruppenAnsicht*>(rahmen.GetBereich(SlotGruppen)), nullptr);
        EXPECT_EQ(::SendMessageW(tab->GetReiter(), TCM_GETITEMCOUNT, 0, 0), 8);
        for (int i = 0; i < dok->GetAnzahlTeilnehmer(); ++i)
            ASSERT_TRUE(dok->BenenneTeilnehmer(dok->GetTeilnehmer(i), KvStringW(namen[i].c_str())));
        kvtest::PumpeNachrichten();

        for (const Echtspiel& s : spiele) {
            SCOPED_TRACE(kvtest::Utf8(s.heim + L" - " + s.gast));
            int index = -1;
            Partie* p = dok->FindePartie(0, s.heim.c_str(), s.gast.c_str(), index);
            if (!p) {
                p = dok->FindePartie(0, s.gast.c_str(), s.heim.c_str(), index);
                ASSERT_NE(p, nullptr);
                ASSERT_TRUE(dok->TauscheSeiten(p));
            }
            ASSERT_TRUE(tab->WaehleReiter(index / dok->GetPartienProGruppe()));
            ASSERT_NO_FATAL_FAILURE(TrageEin(*tab, *p, s.toreHeim, s.toreGast));
            ASSERT_TRUE(p->Fertig);
        }
        EXPECT_EQ(dok->GetOffenePartien(), 0);
        PruefeTabellen(*dok, tabelle);
        EXPECT_EQ(kvtest::Text(rahmen.GetStatusLeiste().GetText(1)), L"Anzahl der noch zu spielenden Partien: 0");

        // Ein fertiges Spiel ändern: erst die Frage, dann der Dialog.
        Partie* erstes = dok->GetPartie(0);
        ASSERT_TRUE(tab->WaehleReiter(0));
        kvtest::AntworteMit(IDYES);
        TrageEin(*tab, *erstes, erstes->ToreHeim, erstes->ToreGast + 5);
        EXPECT_EQ(dok->GetOffenePartien(), 0);
        EXPECT_TRUE(dok->IstStimmig());

        ASSERT_TRUE(tab->WaehleReiter(4));
        kvtest::PumpeNachrichten();
        rahmen.UpdateWindow();
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"Gruppen_WM_GruppeE.png")));
        kvtest::SchliesseOhneSpeichern(rahmen);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

// Runden als K.-o.-Phase: ihre Seite steht unter einem eigenen Reiter hinter den Gruppen, die Begleitdatei
// liegt neben der Gruppendatei, und nach dem Öffnen ist beides wieder da.
TEST(GruppenTab, RundenAlsKoPhaseUnterEigenemReiter) {
    kvtest::TempOrdner temp;
    PruefApp app;
    app.ohneSpeicherfrage = true;
    app.pruefe = [&](PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) {
            kvtest::Druecke(d, IDC_FP_RUNDEN);
            ::SendDlgItemMessageW(d, IDC_FP_TEILNEHMER, CB_SETCURSEL, 0, 0); // "8"
            kvtest::Druecke(d, IDOK);
        });
        auto* dok = kvtest::LegeAn<GruppenTurnierDok>(rahmen, Einstellungen(2, 4), SlotGruppen);
        ASSERT_NE(dok, nullptr);
        EXPECT_EQ(dok->GetKoArt(), 3);
        const auto pruefeReiter = [&](bool geoeffnet) {
            SCOPED_TRACE(geoeffnet ? "geöffnet" : "neu");
            auto* tab = dynamic_cast<GruppenTab*>(rahmen.GetHauptAnsicht(SlotGruppen));
            ASSERT_NE(tab, nullptr);
            CFenster* seite = rahmen.GetHauptAnsicht(SlotRnd);
            ASSERT_NE(seite, nullptr);
            EXPECT_EQ(::GetParent(*seite), static_cast<HWND>(*tab));
            EXPECT_EQ(::SendMessageW(tab->GetReiter(), TCM_GETITEMCOUNT, 0, 0), 3);
            ASSERT_TRUE(tab->WaehleReiter(2));
            EXPECT_TRUE(::IsWindowVisible(*seite));
            ASSERT_TRUE(tab->WaehleReiter(1));
            EXPECT_FALSE(::IsWindowVisible(*seite));
            EXPECT_EQ(rahmen.GetApp().GetDokument(SlotGruppen) != nullptr, true);
        };
        pruefeReiter(false);
        const std::wstring datei = temp.Datei(L"gruppen.grp");
        {
            kvtest::DateiWahlVorgabe wahl;
            wahl.antworten = {datei};
            EXPECT_EQ(kvtest::Text(rahmen.Speichern()), datei);
        }
        EXPECT_TRUE(kvtest::GibtDatei(temp.Datei(L"gruppen.gr")));
        EXPECT_TRUE(rahmen.SchliesseTurnier());
        ASSERT_TRUE(rahmen.OeffneDatei(KvStringW(datei.c_str())));
        pruefeReiter(true);
        kvtest::SchliesseOhneSpeichern(rahmen);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

// Jede Seite trägt etwas, auch wenn eine Tabelle höher ist als die Seite; erst alle Tabellen, dann die Spiele
// in Planfolge.
TEST(GruppenDruck, LayoutTabellenDannSpiele) {
    kvtest::TestUmgebung u;
    GruppenTurnierDok dok(&u);
    ASSERT_TRUE(Erstelle(dok, Einstellungen(3, 4)));
    for (float h : {1100.0f, 400.0f, 20.0f}) {
        SCOPED_TRACE(h);
        const std::vector<GruppenAnsicht::DruckTeil> teile = GruppenAnsicht::DruckLayout(dok, h);
        ASSERT_EQ(teile.size(), 3u + 3u + 18u);
        int seite = 1, letzteTabelle = 0;
        for (size_t i = 0; i < teile.size(); ++i) {
            EXPECT_TRUE(teile[i].Seite == seite || teile[i].Seite == seite + 1) << i;
            seite = teile[i].Seite;
            if (teile[i].Spiel == -1) letzteTabelle = seite;
            else EXPECT_GT(seite, letzteTabelle) << "Spiele erst nach den Tabellen";
        }
        // Keine Seite ohne Inhalt.
        for (int s = 1; s <= seite; ++s)
            EXPECT_TRUE(std::any_of(teile.begin(), teile.end(), [s](const auto& t) { return t.Seite == s; })) << s;
        if (h < 100) {
            EXPECT_EQ(seite, 24);
        }
    }
}

TEST(GruppenDruck, TabellenUndSpieleMitSeitenzahl) {
    kvtest::TempOrdner temp;
    PruefApp app;
    app.ohneSpeicherfrage = true;
    app.pruefe = [&](PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        kvtest::LeereDialoge();
        auto* dok = kvtest::LegeAn<GruppenTurnierDok>(rahmen, Einstellungen(8, 4), SlotGruppen);
        ASSERT_NE(dok, nullptr);
        for (int i = 0; i < dok->GetAnzahlTeilnehmer(); ++i) {
            wchar_t name[8];
            swprintf(name, 8, L"T%02d", i + 1);
            ASSERT_TRUE(dok->BenenneTeilnehmer(dok->GetTeilnehmer(i), KvStringW(name)));
        }
        ASSERT_TRUE(dok->SetzeErgebnis(dok->GetPartie(0), 2, 1, true, false));
        kvtest::DruckInDatei<GruppenAnsicht> druck;
        const std::wstring vorgabe = kvtest::Umgebung(L"KV_DRUCKDATEI");
        druck.datei = vorgabe.empty() ? temp.Datei(L"gruppen.ps") : vorgabe;
        druck.SetDokument(dok);
        ASSERT_TRUE(druck.Create(L"ZiDezedirAnsicht", 0, L"", WS_CHILD, 0, 0, 650, 600, rahmen, nullptr));
        EXPECT_EQ(druck.Drucken(), 0);
        const int seiten = druck.GetDruckSeiten();
        EXPECT_GE(seiten, 3);
        std::vector<unsigned> alle;
        for (int s = 1; s <= seiten; ++s) alle.push_back(static_cast<unsigned>(s));
        EXPECT_EQ(druck.seiten, alle);
        const std::vector<unsigned char> bytes = kvtest::LeseDatei(druck.datei);
        const std::string ps(bytes.begin(), bytes.end());
        EXPECT_NE(ps.find("%%Page: " + std::to_string(seiten)), std::string::npos);
        druck.DestroyWindow();
        kvtest::SchliesseOhneSpeichern(rahmen);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

} // namespace
