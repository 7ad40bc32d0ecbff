// Die LiveSteuerung einer Ansicht an echten Fenstern: ein Rahmen mit Menü, darin die Ansicht als Kind. Haken
// nach Start, Ende und gescheitertem Takt, die gemeinsame Sperre gegen den zweiten Abruf, ein Rahmen unter
// einem Dialog, ein Dokument, das während des Aufrufs samt Ansicht geht, und die Uhr der Tests.
#include "app/openliga/LiveSteuerung.h"
#include "app/shell/kinds/TurnierDokument.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr unsigned Befehl = 31234;
using Folge = LiveSteuerung::Folge;

SYSTEMTIME Stichtag() {
    return kvtest::Uhrzeit(2026, 12, 15, 20, 0);
}

// Ein Dokument ohne Inhalt: die Steuerung braucht nur sein Lebenszeichen.
class LeeresDok : public TurnierDokument {
    void ZaehleNeu() override {}
};

class LiveSteuerungTest : public ::testing::Test {
protected:
    void SetUp() override {
        HMENU leiste = ::CreateMenu();
        HMENU popup = ::CreatePopupMenu();
        ::AppendMenuW(popup, MF_STRING, Befehl, L"Import von OpenligaDB");
        ::AppendMenuW(leiste, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), L"Optionen");
        rahmen = ::CreateWindowExW(0, L"STATIC", L"Rahmen", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, leiste,
                                   nullptr, nullptr);
        ASSERT_NE(rahmen, nullptr);
        ansicht = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 100, 100, rahmen, nullptr, nullptr, nullptr);
        ASSERT_NE(ansicht, nullptr);
    }
    void TearDown() override {
        LiveSteuerung::SetzeUhr(nullptr);
        if (rahmen) ::DestroyWindow(rahmen);
    }

    bool Haken() const { return (::GetMenuState(::GetMenu(rahmen), Befehl, MF_BYCOMMAND) & MF_CHECKED) != 0; }

    HWND rahmen = nullptr;
    HWND ansicht = nullptr;
    LeeresDok dok;
    LiveSteuerung live{Befehl};
};

// Start, Ende und ein Start, der nicht einschaltet: der Haken zeigt danach, ob der Abgleich läuft.
TEST_F(LiveSteuerungTest, SchalteSetztDenHaken) {
    int starts = 0, enden = 0;
    const auto starte = [&](bool gelingt) {
        return [&starts, gelingt](const SYSTEMTIME&) {
            ++starts;
            return gelingt;
        };
    };
    const auto beende = [&] { ++enden; };
    EXPECT_EQ(live.Schalte(ansicht, dok, false, starte(true), beende), Folge::An);
    EXPECT_TRUE(Haken());
    EXPECT_EQ(live.Schalte(ansicht, dok, true, starte(true), beende), Folge::Aus);
    EXPECT_FALSE(Haken());
    EXPECT_EQ(live.Schalte(ansicht, dok, false, starte(false), beende), Folge::Aus);
    EXPECT_FALSE(Haken());
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(enden, 1);
    EXPECT_TRUE(live.HatHaken(ansicht) == Haken());
}

// Ein Takt nur, solange der Abgleich läuft; scheitert er, geht der Haken. Die Uhr der Tests kommt an.
TEST_F(LiveSteuerungTest, TaktNurWennErLaeuft) {
    LiveSteuerung::SetzeUhr(&Stichtag);
    int takte = 0;
    WORD tag = 0;
    const auto takt = [&](bool weiter) {
        return [&, weiter](const SYSTEMTIME& jetzt) {
            ++takte;
            tag = jetzt.wDay;
            return weiter;
        };
    };
    EXPECT_EQ(live.Takt(ansicht, dok, false, takt(true)), Folge::Nichts);
    EXPECT_EQ(takte, 0);
    LiveSteuerung::SetzeHaken(ansicht, Befehl, true);
    EXPECT_EQ(live.Takt(ansicht, dok, true, takt(true)), Folge::An);
    EXPECT_TRUE(Haken());
    EXPECT_EQ(tag, 15);
    EXPECT_EQ(live.Takt(ansicht, dok, true, takt(false)), Folge::Aus);
    EXPECT_FALSE(Haken());
    EXPECT_EQ(takte, 2);
}

// Befehl, einzelner Befehl und Takt teilen eine Sperre: was während eines Abrufs kommt (etwa ein Takt aus
// der Schleife einer Meldung), fällt aus. Ein Dialog, der den Rahmen sperrt, lässt alle drei ausfallen.
TEST_F(LiveSteuerungTest, EineSperreFuerAlleUndDialogUeberDemRahmen) {
    int innen = 0;
    const auto zaehle = [&](const SYSTEMTIME&) {
        ++innen;
        return true;
    };
    Folge imTakt = Folge::Fertig, imBefehl = Folge::Fertig, imEinmal = Folge::Fertig;
    EXPECT_EQ(live.Einmal(ansicht, dok, [&] {
        EXPECT_TRUE(live.Belegt(ansicht));
        imTakt = live.Takt(ansicht, dok, true, zaehle);
        imBefehl = live.Schalte(ansicht, dok, false, zaehle, [] {});
        imEinmal = live.Einmal(ansicht, dok, [&] { ++innen; });
    }), Folge::Fertig);
    EXPECT_EQ(imTakt, Folge::Nichts);
    EXPECT_EQ(imBefehl, Folge::Nichts);
    EXPECT_EQ(imEinmal, Folge::Nichts);
    EXPECT_EQ(innen, 0);
    EXPECT_FALSE(live.Belegt(ansicht));

    ::EnableWindow(rahmen, FALSE);
    EXPECT_EQ(live.Takt(ansicht, dok, true, zaehle), Folge::Nichts);
    EXPECT_EQ(live.Schalte(ansicht, dok, false, zaehle, [] {}), Folge::Nichts);
    EXPECT_EQ(live.Einmal(ansicht, dok, [&] { ++innen; }), Folge::Nichts);
    EXPECT_EQ(innen, 0);
    ::EnableWindow(rahmen, TRUE);
    EXPECT_EQ(live.Takt(ansicht, dok, true, zaehle), Folge::An);
    EXPECT_EQ(innen, 1);
}

// Geht das Dokument während des Abrufs, geht die Ansicht mit ihrer Steuerung: Weg, und der Haken bleibt,
// wie er war (niemand fasst die Ansicht mehr an).
TEST_F(LiveSteuerungTest, DokumentGehtWaehrendDesAbrufs) {
    for (int art = 0; art < 3; ++art) {
        SCOPED_TRACE(art);
        auto weg = std::make_unique<LeeresDok>();
        auto steuerung = std::make_unique<LiveSteuerung>(Befehl);
        LiveSteuerung::SetzeHaken(ansicht, Befehl, true);
        LiveSteuerung& s = *steuerung;
        const TurnierDokument& d = *weg;
        const auto gehe = [&] {
            steuerung.reset();
            weg.reset();
        };
        const Folge folge =
            art == 0   ? s.Schalte(ansicht, d, false, [&](const SYSTEMTIME&) { gehe(); return false; }, [] {})
            : art == 1 ? s.Takt(ansicht, d, true, [&](const SYSTEMTIME&) { gehe(); return false; })
                       : s.Einmal(ansicht, d, gehe);
        EXPECT_EQ(folge, Folge::Weg);
        EXPECT_TRUE(Haken());
    }
}

} // namespace
