/*
 * Checks the goal records of a match and the scorer list drawn from them. A goal carries scorer,
 * minute, side and the score after it; from these come the marks, the minute text and the printed
 * row, and whole lists can be swapped, sorted and given sides. ZaehleTore then groups goals by
 * scorer into TlnTore rows, which Sortiere puts in order. The helper Tor builds the goals, with
 * its marks for penalty, own goal and added time left unset.
 */
#include "app/shell/records/Trefferliste.h"

#include "app/shell/records/Teilnehmer.h"

#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using kvtest::Text;

namespace {

// Side 1 is home, 2 is away and 0 is unknown. The score is the one after the goal, always home
// before away, whichever side scored.
Trefferliste Tor(const wchar_t* schuetze, const wchar_t* minute, int seite, int heim, int gast) {
    Trefferliste t;
    t.Torschuetze = schuetze;
    t.Minute = minute;
    t.Seite = seite;
    t.StandHeim = heim;
    t.StandGast = gast;
    return t;
}

} // namespace

TEST(Trefferliste, GrundwerteUndTiefeKopien) {
    Trefferliste t;
    EXPECT_EQ(t.Seite, 0);
    // An unknown score is -1, because 0 is a real score.
    EXPECT_EQ(t.StandHeim, -1);
    EXPECT_EQ(t.StandGast, -1);
    EXPECT_FALSE(t.Eigentor || t.Elfmeter || t.Nachspielzeit);
    EXPECT_EQ(t.Torschuetze.getCount() + t.Minute.getCount(), 0u);
    EXPECT_EQ(t.ZeilenBox.Height, 0.0f);

    TlnTore z;
    // The icon starts at 0 here, unlike the -1 of a participant. A row without an icon therefore
    // has to be given its -1 explicitly, as ZaehleTore does for a goal without a team.
    EXPECT_EQ(z.TeamIndexIcon, 0);
    EXPECT_EQ(z.IdTor, 0);
    EXPECT_EQ(z.Treffer, 0);
    EXPECT_FALSE(z.Gefunden);

    KvArray<Trefferliste> quelle;
    quelle.AddElement(Tor(L"Müller", L"12", 1, 1, 0));
    KvArray<Trefferliste> kopie;
    kopie = quelle;
    kopie[0].Torschuetze = L"Anderer";
    kopie[0].TauscheSeite();
    // Emptying the copy also destroys its goals. The source must still hold its own texts
    // afterwards, which it could not if the two shared them.
    kopie.DeleteAllElemente();
    EXPECT_EQ(quelle.GetAnzahlElemente(), 1);
    EXPECT_EQ(Text(quelle[0].Torschuetze), L"Müller");
    EXPECT_EQ(quelle[0].Seite, 1);
}

TEST(Trefferliste, MarkenInFesterReihenfolge) {
    struct Fall {
        bool elfmeter, eigentor, nachspielzeit;
        // The text of the third mark comes from the caller, so the same flag can print as |NSZ or
        // |OT. With nullptr there is no third mark, even when nachspielzeit is set.
        const wchar_t* drittes;
        const wchar_t* erwartet;
    };
    const Fall faelle[] = {
        {false, false, false, L"|NSZ", L""},      {true, true, true, L"|NSZ", L"|EM|ET|NSZ"},
        {false, true, true, L"|NSZ", L"|ET|NSZ"}, {true, false, true, L"|NSZ", L"|EM|NSZ"},
        {true, true, false, L"|NSZ", L"|EM|ET"},  {true, false, true, L"|OT", L"|EM|OT"},
        {false, true, true, nullptr, L"|ET"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.erwartet));
        Trefferliste t;
        t.Elfmeter = f.elfmeter;
        t.Eigentor = f.eigentor;
        t.Nachspielzeit = f.nachspielzeit;
        EXPECT_EQ(Text(t.GetMarken(f.drittes)), f.erwartet);
    }
}

// Only a goal marked as added time has its minute split into limit and extra: 47 becomes 45' + 2,
// and 104 becomes 90' + 14. A minute exactly on a limit, such as 45 or 90, stays whole, as do 105
// and an empty minute.
TEST(Trefferliste, MinuteDerNachspielzeit) {
    struct Fall {
        const wchar_t* minute;
        bool nachspielzeit;
        const wchar_t* erwartet;
    };
    // Halbzeit 45, Spielzeit 90.
    const Fall faelle[] = {
        {L"47", true, L"45' + 2"},   {L"47", false, L"47"},  {L"45", true, L"45"}, {L"92", true, L"90' + 2"},
        {L"104", true, L"90' + 14"}, {L"105", true, L"105"}, {L"90", true, L"90"}, {L"", true, L""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.minute));
        Trefferliste t = Tor(L"X", f.minute, 1, 1, 0);
        t.Nachspielzeit = f.nachspielzeit;
        EXPECT_EQ(Text(t.GetMinutenText(45, 90)), f.erwartet);
    }
}

TEST(Trefferliste, ZeileNachSeite) {
    Trefferliste heim = Tor(L"Kane", L"23", 1, 1, 0);
    heim.Eigentor = true;
    // A home row ends with the score and an away row begins with it. GetZeile adds the count in
    // brackets, the minute sign and the closing bar after the marks; GetMarken itself returns them
    // without that bar.
    EXPECT_EQ(Text(heim.GetZeile(3, heim.Minute)), L"Kane(3)  23' |ET|  1 : 0");

    Trefferliste gast = Tor(L"Musiala", L"67", 2, 1, 1);
    gast.Elfmeter = true;
    EXPECT_EQ(Text(gast.GetZeile(2, gast.Minute)), L"1 : 1  Musiala(2)  67' |EM|");

    Trefferliste nsz = Tor(L"Sané", L"92", 1, 2, 1);
    nsz.Nachspielzeit = true;
    // GetZeile takes the minute as finished text and puts its own sign behind it, so 90' + 2 from
    // GetMinutenText becomes 90' + 2' in the row.
    EXPECT_EQ(Text(nsz.GetZeile(1, nsz.GetMinutenText(45, 90))), L"Sané(1)  90' + 2' |NSZ|  2 : 1");

    // Without a known side there is no layout to choose, and the row stays empty.
    EXPECT_EQ(Tor(L"Niemand", L"5", 0, 1, 0).GetZeile(1, L"5").getCount(), 0u);
}

TEST(Trefferliste, SeitentauschTauschtSeiteUndStand) {
    struct Fall {
        int seite, heim, gast;
        int seiteDanach, heimDanach, gastDanach;
    };
    const Fall faelle[] = {
        {1, 2, 1, 2, 1, 2},
        {2, 0, 1, 1, 1, 0},
        // Ohne bekannte Seite bleibt die Seite 0; der Stand gilt trotzdem Heim gegen Gast.
        {0, 3, 1, 0, 1, 3},
        {0, -1, -1, 0, -1, -1},
    };
    KvArray<Trefferliste> tore;
    for (const Fall& f : faelle)
        tore.AddElement(Tor(L"A", L"1", f.seite, f.heim, f.gast));
    Trefferliste::TauscheSeiten(tore);
    for (long long i = 0; i < tore.GetAnzahlElemente(); ++i) {
        SCOPED_TRACE(i);
        // Swapping sides leaves the order of the list alone, so goal i still belongs to case i.
        const Fall& f = faelle[i];
        EXPECT_EQ(tore[i].Seite, f.seiteDanach);
        EXPECT_EQ(tore[i].StandHeim, f.heimDanach);
        EXPECT_EQ(tore[i].StandGast, f.gastDanach);
    }
}

TEST(TlnTore, TorschuetzenlisteAusDenToren) {
    Teilnehmer heim;
    heim.Name = L"Bayern";
    heim.ImageListName = L"Bundesliga";
    heim.IndexIcon = 4;
    Teilnehmer gast;
    gast.Name = L"Dortmund";

    KvArray<Trefferliste> tore;
    tore.AddElement(Tor(L"Kane", L"3", 1, 1, 0));
    // The side is valid, yet without a scorer the goal gets no row, so six goals lead to four
    // rows.
    tore.AddElement(Tor(L"", L"9", 2, 1, 1)); // ohne Schützen: zählt nicht
    tore.AddElement(Tor(L"Adeyemi", L"20", 2, 1, 1));
    tore.AddElement(Tor(L"kane", L"33", 1, 2, 1)); // anders geschrieben: eigene Zeile
    tore.AddElement(Tor(L"Kane", L"50", 1, 3, 1));
    // Side 0 matches neither team: the scorer is still counted, with an empty team name and icon
    // -1.
    tore.AddElement(Tor(L"Unbekannt", L"60", 0, 3, 1));

    KvArray<TlnTore> liste;
    TlnTore::ZaehleTore(liste, tore, &heim, &gast);
    // Kane leads with two goals. The other three have one each and already stand behind him in
    // order of first appearance, so no exchange is needed and they stay as they are.
    TlnTore::Sortiere(liste);

    struct Zeile {
        const char* schuetze;
        const wchar_t* team;
        int treffer;
        int icon;
        const wchar_t* text;
    };
    const Zeile erwartet[] = {
        {"Kane", L"Bayern", 2, 4, L"Bayern : Kane hat 2 Treffer"},
        {"Adeyemi", L"Dortmund", 1, -1, L"Dortmund : Adeyemi hat 1 Treffer"},
        {"kane", L"Bayern", 1, 4, L"Bayern : kane hat 1 Treffer"},
        {"Unbekannt", L"", 1, -1, L" : Unbekannt hat 1 Treffer"},
    };
    ASSERT_EQ(liste.GetAnzahlElemente(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(erwartet[i].schuetze);
        // The scorer is kept here as narrow text and read through a pointer; EXPECT_STREQ compares
        // the characters, EXPECT_EQ would compare addresses.
        EXPECT_STREQ(liste[i].Torschuetze.getData(), erwartet[i].schuetze);
        EXPECT_EQ(Text(liste[i].Team), erwartet[i].team);
        EXPECT_EQ(liste[i].Treffer, erwartet[i].treffer);
        EXPECT_EQ(liste[i].TeamIndexIcon, erwartet[i].icon);
        EXPECT_EQ(liste[i].IdTor, 0);
        EXPECT_EQ(Text(liste[i].GetZeile()), erwartet[i].text);
    }
    EXPECT_EQ(Text(liste[0].TeamImageListName), L"Bundesliga");
}

TEST(Trefferliste, NachStandOrdnenUndSeitenGeben) {
    struct Fall {
        const char* name;
        std::vector<std::array<int, 3>> tore;    // Seite, Stand Heim, Stand Gast
        std::vector<std::array<int, 3>> danach;
    };
    const Fall faelle[] = {
        {"ungeordnet, Seiten unbekannt", {{0, 2, 1}, {0, 0, 1}, {0, 1, 1}}, {{2, 0, 1}, {1, 1, 1}, {1, 2, 1}}},
        // Steigen beide Stände zugleich, gilt das Gasttor; steigt keiner, bleibt die Seite.
        {"Sprung und Stillstand", {{0, 1, 1}, {1, 1, 1}}, {{2, 1, 1}, {1, 1, 1}}},
        {"Tausch über beide Stände", {{0, 0, 2}, {0, 1, 0}, {0, 0, 1}}, {{1, 1, 0}, {2, 0, 1}, {2, 0, 2}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        KvArray<Trefferliste> tore;
        for (const auto& t : f.tore) tore.AddElement(Tor(L"A", L"1", t[0], t[1], t[2]));
        // Sorting comes first because the sides follow from the step between neighbouring goals.
        // The order is not simply home score and then away score: the third case ends as 1:0, 0:1,
        // 0:2, while OrdneBlockNachStand puts 0:1 ahead of 1:0.
        Trefferliste::SortiereNachStand(tore);
        // In the first case the sorted scores are 0:1, 1:1 and 2:1. Away rises first and home
        // twice after that, which gives sides 2, 1, 1. The first goal is measured against 0:0.
        Trefferliste::SetzeSeitenNachStand(tore);
        ASSERT_EQ(tore.GetAnzahlElemente(), static_cast<long long>(f.danach.size()));
        for (size_t i = 0; i < f.danach.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(tore[i].Seite, f.danach[i][0]);
            EXPECT_EQ(tore[i].StandHeim, f.danach[i][1]);
            EXPECT_EQ(tore[i].StandGast, f.danach[i][2]);
        }
    }
}

// Ein Torblock eines Imports, einmal geordnet: nach Heim-, dann Gaststand, gleiche Stände in der Folge des
// Blocks; jedes Tor behält seine Texte (umgestellt, nicht kopiert), ein geordneter Block bleibt, wie er ist.
TEST(Trefferliste, BlockNachStandOrdnen) {
    const struct {
        const char* name;
        std::vector<std::array<int, 2>> staende;
        const wchar_t* folge; // die Schützen danach
    } faelle[] = {
        {"ungeordnet mit gleichen Ständen", {{2, 1}, {0, 1}, {1, 1}, {0, 1}, {2, 1}, {1, 0}}, L"BDFCAE"},
        {"geordnet", {{0, 1}, {1, 1}, {2, 1}}, L"ABC"},
        {"rückwärts", {{3, 0}, {2, 0}, {1, 0}, {0, 0}}, L"DCBA"},
        {"leer", {}, L""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        KvArray<Trefferliste> tore;
        for (size_t i = 0; i < f.staende.size(); ++i) {
            // Scorer and minute are both derived from the starting position, A with 10, B with 11
            // and so on, so a goal whose texts were separated while sorting can be recognised
            // afterwards.
            const std::wstring name(1, static_cast<wchar_t>(L'A' + i));
            tore.AddElement(Tor(name.c_str(), std::to_wstring(10 + i).c_str(), 0, f.staende[i][0], f.staende[i][1]));
        }
        Trefferliste::OrdneBlockNachStand(tore);
        std::wstring folge;
        for (long long i = 0; i < tore.GetAnzahlElemente(); ++i) {
            folge += Text(tore[i].Torschuetze);
            // Die Minute gehört zu ihrem Schützen: "A" hatte 10, "B" 11 ...
            EXPECT_EQ(Text(tore[i].Minute), std::to_wstring(10 + (tore[i].Torschuetze[0] - L'A')));
            if (i > 0) {
                // Home and away are packed into one number, 2:1 into 201, which keeps the order as
                // long as the away score stays below 100. Equal neighbours are allowed, since a
                // block can hold the same score twice.
                EXPECT_LE(tore[i - 1].StandHeim * 100 + tore[i - 1].StandGast, tore[i].StandHeim * 100 + tore[i].StandGast);
            }
        }
        // In the unordered case B and D both have 0:1 and A and E both 2:1. They keep that order
        // among themselves, with F at 1:0 and C at 1:1 in between: BDFCAE.
        EXPECT_EQ(folge, f.folge);
        // Eine Kopie danach ist tief: die umgestellten Texte gehören je einem Tor.
        KvArray<Trefferliste> kopie = tore;
        // The source goes before the copy is read, so texts still owned by the source would be
        // gone by then.
        tore.DeleteAllElemente();
        for (long long i = 0; i < kopie.GetAnzahlElemente(); ++i)
            EXPECT_EQ(kopie[i].Torschuetze.getCount(), 1u);
    }
}

TEST(TlnTore, GleichVieleTrefferLiegenWieDerTauschSieLegt) {
    // i < j, getauscht, wenn i weniger hat: aus a1, b1, c2 wird c2, b1, a1 (nicht c2, a1, b1).
    KvArray<TlnTore> liste;
    for (const char* name : {"a", "b", "c"}) {
        TlnTore z;
        z.Torschuetze = name;
        z.Treffer = name[0] == 'c' ? 2 : 1;
        liste.AddElement(z);
    }
    // In the first round a stays ahead of b, as both have one goal, then changes places with c,
    // which gives c, b, a. In the second round b and a are level and stay. A stable sort would
    // give c, a, b and change the order of tied scorers.
    TlnTore::Sortiere(liste);
    EXPECT_STREQ(liste[0].Torschuetze.getData(), "c");
    EXPECT_STREQ(liste[1].Torschuetze.getData(), "b");
    EXPECT_STREQ(liste[2].Torschuetze.getData(), "a");
}
