// Die Ausdrucke von Jeder gegen Jeden: der Rundenplan (ein Spieltag je Seite) über die Druckschleife und
// über die Seitenansicht, die angedockte Tabelle über das Menü und die Ergebnisliste eines Teilnehmers, auf
// den Standarddrucker des Präfixes (PDF-Warteschlange) in eine PostScript-Datei. druck_pdf.sh prüft die
// Texte im PDF. Ein Druckdialog ohne Fenster wählt den Drucker; Seitenzahl und Bereich kommen vom Plan.
// KV_TEST_DRUCKER: druckt über den gemeinsamen Standarddrucker.
#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/modes/roundrobin/JgJAnmeldung.h"
#include "app/modes/roundrobin/JgJTabAnsicht.h"
#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/modes/roundrobin/JgjAnsicht.h"
#include "app/modes/roundrobin/JgjPhasenAnsicht.h"
#include "app/shell/kinds/TabellenBereichAndocken.h"
#include "app/dialogs/DialogAbfrageDrucken.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"
#include "gantrel/window/KvSeitenAnsicht.h"
#include "tests/support/KvDruckProbe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using kvtest::PruefApp;

// Der echte Plan; nur der Dialog wählt ohne Fenster, und gedruckt wird in eine Datei.
using DruckPlan = kvtest::DruckInDatei<JgjPhasenAnsicht>;

class JgjDruck : public ::testing::Test {
protected:
    void SetUp() override {
        MeldeTurnierArtenAn();
        kvtest::LeereDialoge();
        app.SetDatenOrdner((temp.Pfad() + L"\\ZiDezedir\\").c_str());
        app.ohneSpeicherfrage = true;
        umgebung.Einstellungen.Modus = 2;
        umgebung.Einstellungen.PunkteSieg = 3;
        umgebung.Einstellungen.PunkteUnentschieden = 1;
        umgebung.TeilnehmerNamen = {L"Adler", L"Bären", L"Cobras", L"Delfine", L"Eulen", L"Füchse"};
        SetzeJgJUmgebung(&umgebung, &umgebung);
        const std::wstring vorgabe = kvtest::Umgebung(L"KV_DRUCKDATEI");
        planDatei = vorgabe.empty() ? temp.Datei(L"plan.ps") : vorgabe;
    }
    void TearDown() override { SetzeJgJUmgebung(nullptr); }

    // Die angedockte Tabelle druckt in die Datei des Plans; dann der Befehl des Menüs, und die Frage nach
    // Tabelle oder Runden bekommt "Tabelle". Null, wenn die Tabelle nicht entsteht. Die Tabelle des Rahmens
    // verlässt vorher den Andockstreifen, wie beim Schließen: sonst hielte sie dort ihren Platz.
    kvtest::DruckInDatei<JgjAnsicht>* TabelleMitBefehl(TurnierFrame& rahmen, JgJTurnierDok& dok,
                                                        int befehl) {
        rahmen.DestroyDockFenster(rahmen.GetBereich(SlotJgJ));
        auto* tabelle = ErzeugeTabellenBereich<kvtest::DruckInDatei<JgjAnsicht>>(rahmen, dok, SlotJgJ);
        if (!tabelle) return nullptr;
        tabelle->datei = planDatei;
        kvtest::FuehreDialog([](HWND d) { kvtest::Druecke(d, DialogAbfrageDrucken::IdKnopf1); });
        rahmen.SendMessageW(WM_COMMAND, befehl, 0);
        return tabelle;
    }

    // Das Programm mit einem neuen Turnier und dem Druckplan darin; das erste Spiel des dritten Spieltags
    // endete 2:1.
    void Starte(std::function<void(TurnierFrame&, JgJTurnierDok&)> pruefe) {
        app.pruefe = [&](PruefApp& a) {
            TurnierFrame& rahmen = *a.GetTurnierFrame();
            rahmen.SetWindowPos(HWND_TOP, 0, 0, 1000, 860, SWP_SHOWWINDOW);
            rahmen.NeuesTurnier(umgebung.Einstellungen);
            auto* dok = dynamic_cast<JgJTurnierDok*>(a.GetDokument(SlotJgJ));
            ASSERT_NE(dok, nullptr);
            ASSERT_TRUE(dok->SetzeErgebnis(dok->GetPartie(2 * 3), 2, 1, true, false));
            planFenster = std::make_unique<DruckPlan>(*dok, nullptr);
            DruckPlan& plan = *planFenster;
            plan.datei = planDatei;
            ASSERT_TRUE(plan.Create(L"ZiDezedirAnsicht", 0, L"", WS_CHILD | WS_VISIBLE, 0, 0, 800, 600, rahmen,
                                    nullptr));
            rahmen.SetAktiveAnsicht(&plan);
            pruefe(rahmen, *dok);
            plan.DestroyWindow();
        };
        ASSERT_EQ(app.AppInit(befehle.data(), SW_SHOW, ::GetModuleHandleW(nullptr)), 0);
    }

    kvtest::TempOrdner temp;
    kvtest::TestUmgebung umgebung;
    PruefApp app;
    std::wstring planDatei;
    // Der Plan steht allein im Rahmen, ohne Reitercontainer.
    std::unique_ptr<DruckPlan> planFenster;
    std::wstring befehle;
};

bool HatSeite(const std::vector<unsigned char>& ps, int seite) {
    const std::string text(ps.begin(), ps.end());
    return text.find("%%Page: " + std::to_string(seite)) != std::string::npos;
}

// Alle fünf Spieltage auf fünf Seiten; "Runde 3/5" trägt das 02:01, offene Spiele "--:--".
TEST_F(JgjDruck, RundenJeSeite) {
    Starte([&](TurnierFrame&, JgJTurnierDok&) {
        EXPECT_EQ(planFenster->Drucken(), 0);
        EXPECT_EQ(planFenster->seiten, (std::vector<unsigned>{1, 2, 3, 4, 5}));
        const std::vector<unsigned char> ps = kvtest::LeseDatei(planFenster->datei);
        EXPECT_TRUE(HatSeite(ps, 5));
        EXPECT_FALSE(HatSeite(ps, 6));
    });
}

// Mit der Auswahl druckt nur der aktuelle Spieltag.
TEST_F(JgjDruck, AuswahlDrucktAktuellenSpieltag) {
    Starte([&](TurnierFrame&, JgJTurnierDok& dok) {
        dok.SetAktuelleRunde(3);
        planFenster->probe.merkmale = PD_SELECTION;
        EXPECT_EQ(planFenster->Drucken(), 0);
        EXPECT_EQ(planFenster->seiten, (std::vector<unsigned>{4}));
    });
}

// Aus der Seitenansicht: alle Spieltage zum Blättern, gedruckt werden sie ebenso.
TEST_F(JgjDruck, SeitenAnsichtUndDrucken) {
    Starte([&](TurnierFrame& rahmen, JgJTurnierDok&) {
        ASSERT_EQ(planFenster->SeitenAnsicht(), 0);
        KvSeitenAnsicht* vorschau = planFenster->GetSeitenAnsichtFenster();
        ASSERT_NE(vorschau, nullptr);
        EXPECT_EQ(vorschau->GetSeitenAnzahl(), 5);
        for (int i = 0; i < 2; ++i)
            ::SendMessageW(*vorschau, WM_COMMAND, MAKEWPARAM(KvSeitenAnsicht::SEITE_VOR, 0), 0);
        EXPECT_EQ(vorschau->GetAktuelleSeite(), 3u);
        kvtest::PumpeNachrichten();
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"JgjPlan_Vorschau3.png")));
        planFenster->seiten.clear();
        ::SendMessageW(*vorschau, WM_COMMAND, MAKEWPARAM(KvSeitenAnsicht::DRUCKEN, 0), 0);
        EXPECT_TRUE(kvtest::WarteAuf([&] { return planFenster->GetSeitenAnsichtFenster() == nullptr; }));
        EXPECT_EQ(planFenster->seiten, (std::vector<unsigned>{1, 2, 3, 4, 5}));
    });
}

// Die angedockte Tabelle über "Drucken" im Menü und die Frage "Tabelle": eine Seite mit dem ganzen Titel und
// allen Spalten.
TEST_F(JgjDruck, TabelleUeberDasMenue) {
    Starte([&](TurnierFrame& rahmen, JgJTurnierDok& dok) {
        auto* tabelle = TabelleMitBefehl(rahmen, dok, TurnierFrame::BefehlDrucken);
        ASSERT_NE(tabelle, nullptr);
        EXPECT_EQ(tabelle->seiten, std::vector<unsigned>{1});
        EXPECT_TRUE(HatSeite(kvtest::LeseDatei(planFenster->datei), 1));
    });
}

// Dieselbe Tabelle über die Seitenansicht des Menüs und von dort gedruckt: die Tabelle selbst ist dabei
// versteckt, ihre Seite bleibt dieselbe.
TEST_F(JgjDruck, TabelleAusDerSeitenansicht) {
    Starte([&](TurnierFrame& rahmen, JgJTurnierDok& dok) {
        auto* tabelle = TabelleMitBefehl(rahmen, dok, TurnierFrame::BefehlSeitenansicht);
        ASSERT_NE(tabelle, nullptr);
        KvSeitenAnsicht* vorschau = tabelle->GetSeitenAnsichtFenster();
        ASSERT_NE(vorschau, nullptr);
        kvtest::PumpeNachrichten();
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"JgjTabelle_Vorschau.png")));
        tabelle->seiten.clear();
        ::SendMessageW(*vorschau, WM_COMMAND, MAKEWPARAM(KvSeitenAnsicht::DRUCKEN, 0), 0);
        EXPECT_TRUE(kvtest::WarteAuf([&] { return tabelle->GetSeitenAnsichtFenster() == nullptr; }));
        EXPECT_EQ(tabelle->seiten, std::vector<unsigned>{1});
    });
}

// Die Ergebnisliste eines Teilnehmers: seine fünf Spiele auf einer Seite.
TEST_F(JgjDruck, ErgebnisseEinesTeilnehmers) {
    Starte([&](TurnierFrame& rahmen, JgJTurnierDok& dok) {
        kvtest::DruckInDatei<JgJErgebnis> liste(dok);
        liste.datei = planDatei;
        liste.SetTeilnehmer(dok.GetTeilnehmer(0));
        ASSERT_TRUE(liste.Create(L"ZiDezedirAnsicht", 0, L"", WS_CHILD, 0, 0, 800, 600, rahmen, nullptr));
        EXPECT_EQ(liste.GetAnzahlSpiele(), 5);
        EXPECT_EQ(liste.Drucken(), 0);
        EXPECT_EQ(liste.seiten, std::vector<unsigned>{1});
        liste.DestroyWindow();
    });
}

} // namespace
