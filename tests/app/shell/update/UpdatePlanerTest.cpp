// Fahrplan der Update-Prüfungen mit einer Testuhr: welche Prüfung in welchem Takt läuft, was ein "Nein", ein
// "Ja", der Menübefehl und ein neues Pläneupdate ändern, dass ein Takt aus einer laufenden Prüfung heraus
// ausfällt und wann die Uhr der Statusleiste neu geschrieben wird.
#include "app/shell/update/UpdatePlaner.h"

#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Antwortet wie eingestellt und schreibt mit, in welchem Takt was gefragt wurde.
class Aufzeichnung : public UpdateAblauf {
public:
    bool neueVersion = false;
    bool ja = false;
    bool neuerPlan = false;
    std::function<void()> beiVersionsPruefung;
    int takt = 0;
    std::map<std::string, std::vector<int>> takte;

    bool PruefeProgrammVersion(KvStringA& version) override {
        Merke("Version");
        if (neueVersion) version = "06.04.04.77";
        if (beiVersionsPruefung) beiVersionsPruefung();
        return neueVersion;
    }
    bool FrageProgrammUpdate(const KvStringA& version) override {
        EXPECT_EQ(kvtest::Text(version), "06.04.04.77");
        Merke("Frage");
        return ja;
    }
    bool ProgrammUpdate() override {
        Merke("Programm");
        return true;
    }
    bool PruefePlanVersion() override {
        Merke("PlanPruefung");
        return neuerPlan;
    }
    void PlanUpdate() override { Merke("Plan"); }
    void PruefeInfo() override { Merke("Info"); }

    const std::vector<int>& Takte(const char* was) { return takte[was]; }

private:
    void Merke(const char* was) { takte[was].push_back(takt); }
};

// Ortszeit des Takts: Mittwoch, 5. März 2025, 07:00:30 plus so viele Sekunden.
SYSTEMTIME Zeit(int takt) {
    SYSTEMTIME start{2025, 3, 3, 5, 7, 0, 30, 0};
    FILETIME f{};
    SystemTimeToFileTime(&start, &f);
    ULARGE_INTEGER u{{f.dwLowDateTime, f.dwHighDateTime}};
    u.QuadPart += static_cast<unsigned long long>(takt) * 10000000ull;
    f = {u.LowPart, u.HighPart};
    SYSTEMTIME t{};
    FileTimeToSystemTime(&f, &t);
    return t;
}

// Läuft bis zum Takt `bis`; vorher(takt) darf vor einem Takt eingreifen. Liefert die Takte mit neuer Uhr.
std::vector<int> Laufe(UpdatePlaner& planer, Aufzeichnung& a, int bis,
                       const std::function<void(int)>& vorher = nullptr) {
    std::vector<int> uhr;
    while (a.takt < bis) {
        ++a.takt;
        if (vorher) vorher(a.takt);
        if (planer.Tick(Zeit(a.takt), a)) uhr.push_back(a.takt);
    }
    return uhr;
}

std::vector<int> Alle(int erster, int schritt, int bis, std::vector<int> ohne = {}) {
    std::vector<int> t;
    for (int i = erster; i <= bis; i += schritt)
        if (std::find(ohne.begin(), ohne.end(), i) == ohne.end()) t.push_back(i);
    return t;
}

} // namespace

TEST(UpdatePlaner, Fahrplan) {
    struct Fall {
        const char* name;
        bool neueVersion, ja, neuerPlan;
        int planBefehlVorTakt; // 0: kein Menübefehl
        int bis;
        std::vector<int> version, programm, planPruefung;
    };
    // clang-format off
    const Fall faelle[] = {
        // Erster Takt: Programmprüfung, der Planzähler steht erst bei 1. Dann alle 10 und alle 2 Minuten.
        {"nichts Neues", false, false, false, 0, 1300, {1, 601, 1201}, {}, Alle(120, 120, 1300)},
        // Nach "Nein" kommt die Frage erst nach 60 Minuten wieder, und sie kommt wieder.
        {"Nein", true, false, false, 0, 7300, {1, 3601, 7201}, {}, Alle(120, 120, 7300)},
        // "Ja": der Planzähler beginnt neu, und im Takt des Programmupdates (601) läuft keine Planprüfung.
        {"Ja", true, true, false, 0, 1000, {1, 601}, {1, 601}, {121, 241, 361, 481, 721, 841, 961}},
        // Ein neues Pläneupdate statt der Neuigkeiten.
        {"neuer Plan", false, false, true, 0, 300, {1}, {}, {120, 240}},
        // Menübefehl in Takt 50: die nächste Planprüfung nach 5 Minuten, dann wieder alle 2.
        {"Menübefehl", false, false, false, 50, 700, {1, 601}, {}, {300, 420, 540, 660}},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        UpdatePlaner planer;
        Aufzeichnung a;
        a.neueVersion = f.neueVersion;
        a.ja = f.ja;
        a.neuerPlan = f.neuerPlan;
        Laufe(planer, a, f.bis, [&](int takt) {
            if (takt == f.planBefehlVorTakt) planer.PlanBefehl();
        });
        const std::vector<int> keine;
        EXPECT_EQ(a.Takte("Version"), f.version);
        // Gefragt wird nur nach einer neuen Version, und jedes Mal.
        EXPECT_EQ(a.Takte("Frage"), f.neueVersion ? f.version : keine);
        EXPECT_EQ(a.Takte("Programm"), f.programm);
        EXPECT_EQ(a.Takte("PlanPruefung"), f.planPruefung);
        // Jede Planprüfung endet im Pläneupdate oder in der Neuigkeitsprüfung.
        EXPECT_EQ(a.Takte("Plan"), f.neuerPlan ? f.planPruefung : keine);
        EXPECT_EQ(a.Takte("Info"), f.neuerPlan ? keine : f.planPruefung);
        EXPECT_FALSE(planer.GetTimerLaeuft());
        EXPECT_FALSE(planer.GetUpdateLaeuft());
    }
}

// Ein Takt, den die Nachrichtenschleife einer laufenden Prüfung zustellt, zählt nicht, prüft nicht und
// schreibt auch die Uhr nicht, selbst wenn die Minute eine andere ist.
TEST(UpdatePlaner, TaktWaehrendEinerPruefungFaelltAus) {
    UpdatePlaner planer;
    Aufzeichnung a;
    bool innen = true;
    a.beiVersionsPruefung = [&] {
        EXPECT_TRUE(planer.GetTimerLaeuft());
        innen = planer.Tick(Zeit(600), a);
    };
    EXPECT_TRUE(planer.Tick(Zeit(1), a));
    EXPECT_FALSE(innen);
    EXPECT_EQ(a.Takte("Version"), std::vector<int>{0});
    EXPECT_EQ(planer.GetSekundenPlanCheck(), 1);
    EXPECT_EQ(planer.GetSekundenProgrammCheck(), 0);
    EXPECT_EQ(planer.GetMinutenProgrammCheck(), 10);
    EXPECT_EQ(planer.GetLetzteMinute(), 0);
}

// Ein Menübefehl beginnt nicht in einer Prüfung des Takts (auch nicht aus deren Meldungsfenster heraus),
// und solange er prüft, fällt jeder Takt aus.
TEST(UpdatePlaner, MenuePruefungUndTaktSchliessenSichAus) {
    UpdatePlaner planer;
    Aufzeichnung a;
    bool menueImTakt = true;
    a.beiVersionsPruefung = [&] { menueImTakt = planer.BeginneMenuePruefung(); };
    planer.Tick(Zeit(1), a);
    EXPECT_FALSE(menueImTakt);
    EXPECT_FALSE(planer.GetMenueLaeuft());

    a.beiVersionsPruefung = nullptr;
    ASSERT_TRUE(planer.BeginneMenuePruefung());
    EXPECT_FALSE(planer.BeginneMenuePruefung()) << "kein zweiter Menübefehl im ersten";
    // 600 Takte während des Menübefehls: keiner prüft, keiner zählt.
    for (int t = 2; t < 602; ++t)
        EXPECT_FALSE(planer.Tick(Zeit(t), a));
    EXPECT_EQ(a.Takte("Version").size(), 1u);
    EXPECT_EQ(planer.GetSekundenPlanCheck(), 1);
    planer.BeendeMenuePruefung();
    EXPECT_TRUE(planer.BeginneMenuePruefung());
    planer.BeendeMenuePruefung();
}

TEST(UpdatePlaner, UhrNurBeiNeuerMinute) {
    Aufzeichnung a;
    {
        UpdatePlaner planer;
        EXPECT_EQ(Laufe(planer, a, 180), (std::vector<int>{1, 30, 90, 150}));
    }
    // Die Statusleiste schrieb die Minute schon beim Anlegen.
    UpdatePlaner planer;
    planer.SetLetzteMinute(0);
    a.takt = 0;
    EXPECT_EQ(Laufe(planer, a, 100), (std::vector<int>{30, 90}));
    planer.Zuruecksetzen();
    EXPECT_EQ(planer.GetLetzteMinute(), -1);
    EXPECT_FALSE(planer.GetProgrammCheckGelaufen());
    EXPECT_EQ(planer.GetSekundenProgrammCheck(), 0);
}

TEST(UpdatePlaner, UhrText) {
    const SYSTEMTIME t{2025, 3, 3, 5, 7, 9, 59, 0};
    EXPECT_EQ(kvtest::Text(UpdatePlaner::UhrText(t)),
              L"Version 06.04.04.76  2005 - 2025 -- 05.03.2025 Zeit: 07:09");
}
