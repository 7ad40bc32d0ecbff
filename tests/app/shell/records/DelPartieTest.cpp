/*
 * Pins down how a match record turns its goals into counts per period, swaps its sides, words its
 * result and state, and is copied inside match days. One helper fills the goal list from short
 * rows of minute and score, another lifts the ten period counters into an array that compares as a
 * whole. The counters lie in home and away pairs: 0 to 5 for the three thirds, 6 and 7 for
 * overtime, 8 and 9 for penalties. BerechneDrittel works on goals, final score and flags, so the
 * tests set these first.
 */
#include "app/shell/records/DelPartie.h"

#include "app/shell/records/Teilnehmer.h"

#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <initializer_list>
#include <string>

using kvtest::Text;

namespace {

struct T {
    const wchar_t* minute;
    int heim, gast;
};

void SetzeTore(DelPartie& p, std::initializer_list<T> tore) {
    for (const T& t : tore) {
        Trefferliste tor;
        tor.Minute = t.minute;
        tor.StandHeim = t.heim;
        tor.StandGast = t.gast;
        // Seite stays 1 even in rows where the away score rises. The away counts the tests expect
        // can therefore not come from Seite; they have to follow from the step between two scores.
        tor.Seite = 1;
        p.Treffer.AddElement(tor);
    }
}

std::array<int, 10> Drittel(const DelPartie& p) {
    std::array<int, 10> d{};
    for (int i = 0; i < 10; ++i)
        d[i] = p.Drittel[i];
    return d;
}

} // namespace

TEST(DelPartie, Grundwerte) {
    DelPartie p;
    static const tm null{};
    EXPECT_EQ(p.Heim, nullptr);
    EXPECT_EQ(p.Gast, nullptr);
    EXPECT_EQ(p.Status, -1);
    EXPECT_FALSE(p.Fertig || p.Laeuft || p.Overtime || p.Penalty || p.AnstossBekannt);
    EXPECT_EQ(std::memcmp(&p.Anstoss, &null, sizeof(tm)), 0);
    EXPECT_EQ(Drittel(p), (std::array<int, 10>{}));
    // Ohne Anstoß kein Datum.
    EXPECT_EQ(Text(p.GetStatusText()), L"offen");

    DELSpieltage tag;
    EXPECT_EQ(tag.Nummer, 0);
    EXPECT_EQ(tag.Partien.GetAnzahlElemente(), 0);
}

TEST(DelPartie, DrittelAusDenToren) {
    // Minute 20 still belongs to the first third and minute 40 to the second. In the first case
    // 1:0 in minute 5 raises index 0, 1:1 in 20 index 1, 2:1 in 33 index 2, 2:2 in 58 index 5 and
    // 3:2 in 59 index 4.
    struct Fall {
        const char* name;
        std::initializer_list<T> tore;
        int heim, gast;
        bool overtime, penalty;
        std::array<int, 10> erwartet;
    };
    const Fall faelle[] = {
        {"drei Drittel",
         {{L"5", 1, 0}, {L"20", 1, 1}, {L"33", 2, 1}, {L"58", 2, 2}, {L"59", 3, 2}},
         3,
         2,
         false,
         false,
         {1, 1, 1, 0, 1, 1, 0, 0, 0, 0}},
        {"Overtime für den Gast",
         {{L"12", 1, 0}, {L"44", 1, 1}, {L"63", 1, 2}},
         1,
         2,
         true,
         false,
         {1, 0, 0, 0, 0, 1, 0, 1, 0, 0}},
        {"Penalty für Heim",
         {{L"40", 0, 1}, {L"41", 1, 1}},
         2,
         1,
         false,
         true,
         {0, 0, 0, 1, 1, 0, 0, 0, 1, 0}},
        // Ein Tor ohne bekannten Stand zählt in keinem Drittel.
        {"Stand unbekannt",
         {{L"3", -1, -1}, {L"30", 0, 1}},
         0,
         1,
         false,
         false,
         {0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DelPartie p;
        // The 9 plays the part of leftovers from an earlier calculation: once there are goals, a 9
        // surviving in any of the ten slots fails the comparison.
        for (int& d : p.Drittel)
            d = 9;
        SetzeTore(p, f.tore);
        // Final score and flags have to be in place before the calculation. In the penalty case
        // the goals end at 1:1 and the final score is 2:1, and index 8 must become 1 although no
        // goal entry stands for it.
        p.ToreHeim = f.heim;
        p.ToreGast = f.gast;
        p.Overtime = f.overtime;
        p.Penalty = f.penalty;
        p.BerechneDrittel();
        EXPECT_EQ(Drittel(p), f.erwartet);
    }

    // Ohne Tore werden nur die drei Drittel geleert.
    DelPartie leer;
    for (int& d : leer.Drittel)
        d = 9;
    leer.BerechneDrittel();
    EXPECT_EQ(Drittel(leer), (std::array<int, 10>{0, 0, 0, 0, 0, 0, 9, 9, 9, 9}));
}

TEST(DelPartie, ZweimalTauschenStelltDasSpielWiederHer) {
    Teilnehmer a, b;
    DelPartie p;
    p.Heim = &a;
    p.Gast = &b;
    p.ToreHeim = 3;
    p.ToreGast = 2;
    p.Status = 1;
    p.Fertig = true;
    p.Overtime = true;
    // Ten different values make a wrong swap visible: each pair has to turn round within itself,
    // so 0, 1, 2, 3 becomes 1, 0, 3, 2.
    for (int i = 0; i < 10; ++i)
        p.Drittel[i] = i;
    SetzeTore(p, {{L"5", 1, 0}, {L"61", 3, 2}});
    const DelPartie vorher(p);

    p.VertauscheSeiten();
    EXPECT_EQ(p.Heim, &b);
    EXPECT_EQ(p.ToreHeim, 2);
    EXPECT_EQ(Drittel(p), (std::array<int, 10>{1, 0, 3, 2, 5, 4, 7, 6, 9, 8}));
    EXPECT_EQ(p.Status, 1);
    EXPECT_TRUE(p.Overtime && p.Fertig);
    // The goal was entered with Seite 1 at 3:2, so after the swap it belongs to side 2 and its
    // score reads 2:3.
    EXPECT_EQ(p.Treffer[1].Seite, 2);
    EXPECT_EQ(p.Treffer[1].StandHeim, 2);

    p.VertauscheSeiten();
    EXPECT_EQ(p.Heim, vorher.Heim);
    EXPECT_EQ(p.Gast, vorher.Gast);
    EXPECT_EQ(p.ToreHeim, vorher.ToreHeim);
    EXPECT_EQ(Drittel(p), Drittel(vorher));
    for (long long i = 0; i < 2; ++i) {
        EXPECT_EQ(p.Treffer[i].Seite, vorher.Treffer[i].Seite);
        EXPECT_EQ(p.Treffer[i].StandHeim, vorher.Treffer[i].StandHeim);
        EXPECT_EQ(p.Treffer[i].StandGast, vorher.Treffer[i].StandGast);
    }
}

TEST(DelPartie, ErgebnisUndZustandstext) {
    tm anstoss{};
    anstoss.tm_mday = 7;
    // Month and year are plain calendar numbers here, not the C convention of months from 0 and
    // years since 1900: 3 and 2025 come out as 03.2025.
    anstoss.tm_mon = 3;
    anstoss.tm_year = 2025;
    anstoss.tm_hour = 19;
    anstoss.tm_min = 30;
    struct Fall {
        bool fertig, laeuft, overtime, penalty, anstossBekannt;
        const wchar_t* ergebnis;
        const wchar_t* status;
    };
    // Drittel 1:0, 0:1, 1:1, Overtime 1:0, Penalty 0:1.
    const Fall faelle[] = {
        {false, false, false, false, false, L"3 : 2 (1:0 ; 0:1 ; 1:1)", L"offen"},
        {false, false, false, false, true, L"3 : 2 (1:0 ; 0:1 ; 1:1)", L"07.03.2025  19:30  offen"},
        {false, true, false, false, true, L"3 : 2 (1:0 ; 0:1 ; 1:1)", L"07.03.2025  19:30  läuft"},
        {false, true, false, false, false, L"3 : 2 (1:0 ; 0:1 ; 1:1)", L"läuft"},
        {true, false, false, false, true, L"3 : 2 (1:0 ; 0:1 ; 1:1)", L"07.03.2025  19:30  Ende"},
        {true, false, true, false, true, L"3 : 2 (1:0 ; 0:1 ; 1:1 ; 1:0)",
         L"07.03.2025  19:30  Ende Overtime"},
        {true, false, false, true, false, L"3 : 2 (1:0 ; 0:1 ; 1:1 ; 0:0 ; 0:1)", L"Ende Penalty"},
        // Beide Marken (darf nicht sein): das Ergebnis fragt Overtime zuerst, der Zustand Penalty.
        {true, false, true, true, false, L"3 : 2 (1:0 ; 0:1 ; 1:1 ; 1:0)", L"Ende Penalty"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.status));
        DelPartie p;
        p.ToreHeim = 3;
        p.ToreGast = 2;
        // The thirds add up to 2:2 while the text shows 3 : 2, so the leading score comes from
        // ToreHeim and ToreGast and not from a sum. In the penalty-only row overtime reads 0:0
        // although index 6 holds 1, so that pair is not taken from the counters.
        const int drittel[10] = {1, 0, 0, 1, 1, 1, 1, 0, 0, 1};
        std::memcpy(p.Drittel, drittel, sizeof(drittel));
        p.Fertig = f.fertig;
        p.Laeuft = f.laeuft;
        p.Overtime = f.overtime;
        p.Penalty = f.penalty;
        p.AnstossBekannt = f.anstossBekannt;
        p.Anstoss = anstoss;
        EXPECT_EQ(Text(p.GetErgebnisText()), f.ergebnis);
        EXPECT_EQ(Text(p.GetStatusText()), f.status);
    }
}

TEST(DelPartie, SpieltageKopierenTief) {
    DELSpieltage quelle;
    quelle.Nummer = 3;
    DelPartie p;
    p.ToreHeim = 4;
    SetzeTore(p, {{L"1", 1, 0}});
    quelle.Partien.AddElement(p);

    KvArray<DELSpieltage> tage;
    tage.AddElement(quelle);
    DELSpieltage kopie;
    // Assignment and the array's copy constructor are separate routes to a copy, and both must
    // duplicate the nested lists of matches and goals.
    kopie = tage[0];
    KvArray<DELSpieltage> tageKopie(tage);
    for (DELSpieltage* k : {&kopie, &tageKopie[0]}) {
        EXPECT_EQ(k->Nummer, 3);
        ASSERT_EQ(k->Partien.GetAnzahlElemente(), 1);
        EXPECT_EQ(k->Partien[0].ToreHeim, 4);
        k->Partien[0].Treffer[0].Minute = L"59";
        k->Partien[0].Treffer.AddElement(Trefferliste());
        k->Partien.AddElement(DelPartie());
    }
    // Both the original and the element in the first array are checked, because a list shared at
    // either level would now show minute 59 or a second entry.
    for (const DELSpieltage* q : {&quelle, &tage[0]}) {
        ASSERT_EQ(q->Partien.GetAnzahlElemente(), 1);
        EXPECT_EQ(q->Partien[0].Treffer.GetAnzahlElemente(), 1);
        EXPECT_EQ(Text(q->Partien[0].Treffer[0].Minute), L"1");
    }
}
