/*
 * Checks the two match records, one holding pointers to its participants and one holding their
 * names as text, for default values, swapping sides, deep copies and clearing a result. The
 * Abdruck helpers turn a record and its goals into one line of text. A test takes that line before
 * an operation and compares it afterwards, so a single comparison covers many fields at once.
 * Fields missing from the line need a check of their own.
 */
#include "app/shell/records/Partie.h"

#include "app/shell/records/Teilnehmer.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

using kvtest::Text;

namespace {

// Goals are written in list order, so a changed order alters the text too. The three flags at the
// end follow without separators, each as a single digit.
std::wstring Abdruck(const KvArray<Trefferliste>& tore) {
    std::wostringstream o;
    for (long long i = 0; i < tore.GetAnzahlElemente(); ++i) {
        const Trefferliste& t = tore[i];
        o << L"[" << Text(t.Torschuetze) << L" " << Text(t.Minute) << L" " << t.Seite << L" "
          << t.StandHeim << L":"
          << t.StandGast << t.Eigentor << t.Elfmeter << t.Nachspielzeit << L"]";
    }
    return o.str();
}

std::wstring Abdruck(const Partie& p) {
    std::wostringstream o;
    // Heim and Gast are printed as addresses, so two texts agree only if both records point to the
    // very same participants, not to others of equal name.
    o << p.Heim << L" " << p.Gast << L" " << p.GruppenIndex << L" " << p.ZweiterIndex << L" " << p.ToreHeim
      << L" " << p.ZweitwertHeim << L" " << p.ToreGast << L" " << p.ZweitwertGast << p.Fertig << p.Laeuft
      << p.AnstossBekannt << L" " << p.Anstoss.tm_mday << L"." << p.Anstoss.tm_mon << L" " << p.Rechteck.X
      << Abdruck(p.Treffer);
    return o.str();
}

std::wstring Abdruck(const RndPartie& p) {
    std::wostringstream o;
    // AnstossBekannt is not part of this text, which is why the test for clearing a result asks
    // for it separately.
    o << Text(p.Heim) << L"-" << Text(p.Gast) << L" " << p.ToreHeim << L":" << p.ToreGast << L" "
      << p.ZweitwertHeim
      << L":" << p.ZweitwertGast << p.Fertig << p.Laeuft << p.NachLos << p.Platz3Spiel << p.InTabelle << L" "
      << p.Anstoss.tm_year << Abdruck(p.Treffer);
    return o.str();
}

Trefferliste Tor(const wchar_t* schuetze, int seite, int heim, int gast) {
    Trefferliste t;
    t.Torschuetze = schuetze;
    t.Minute = L"10";
    t.Seite = seite;
    t.StandHeim = heim;
    t.StandGast = gast;
    return t;
}

bool TmNull(const tm& t) {
    static const tm null{};
    return std::memcmp(&t, &null, sizeof(tm)) == 0;
}

} // namespace

TEST(Partie, Grundwerte) {
    Partie p;
    EXPECT_EQ(p.Heim, nullptr);
    EXPECT_EQ(p.Gast, nullptr);
    EXPECT_EQ(p.GruppenIndex, -1);
    EXPECT_EQ(p.ZweiterIndex, -1);
    EXPECT_EQ(p.ToreHeim + p.ToreGast + p.ZweitwertHeim + p.ZweitwertGast, 0);
    EXPECT_FALSE(p.Fertig || p.Laeuft || p.AnstossBekannt || p.TrefferOffen || p.TrefferAuswahl);
    EXPECT_TRUE(TmNull(p.Anstoss));
    EXPECT_EQ(p.BildRechteck2.Width, 0.0f);
    EXPECT_EQ(p.Treffer.GetAnzahlElemente(), 0);

    RndPartie r;
    EXPECT_EQ(r.Heim.getCount() + r.Gast.getCount(), 0u);
    EXPECT_EQ(r.ToreHeim + r.ToreGast + r.ZweitwertHeim + r.ZweitwertGast, 0);
    EXPECT_FALSE(r.Fertig || r.Laeuft || r.NormalesErgebnis || r.NachEntscheidung || r.NachLos ||
                 r.AnstossBekannt || r.Platz3Spiel || r.InTabelle);
    EXPECT_EQ(r.Reserviert, nullptr);
    EXPECT_TRUE(TmNull(r.Anstoss));
}

TEST(Partie, ZweimalTauschenStelltDasSpielWiederHer) {
    Teilnehmer a, b;
    Partie p;
    p.Heim = &a;
    p.Gast = &b;
    // The group index belongs to the match and not to a side, so the swap must leave it at 2,
    // while 3:1 becomes 1:3 and the second value 7 moves to the away side.
    p.GruppenIndex = 2;
    p.ToreHeim = 3;
    p.ZweitwertHeim = 7;
    p.ToreGast = 1;
    p.Fertig = true;
    p.AnstossBekannt = true;
    p.Anstoss.tm_mday = 24;
    p.Anstoss.tm_mon = 5;
    p.Treffer.AddElement(Tor(L"A", 1, 1, 0));
    p.Treffer.AddElement(Tor(L"B", 2, 1, 1));
    // The text is taken before the first swap and is independent of the record, so it does not
    // rely on copying, which has a test of its own.
    const std::wstring vorher = Abdruck(p);

    p.VertauscheSeiten();
    EXPECT_EQ(p.Heim, &b);
    EXPECT_EQ(p.ToreHeim, 1);
    EXPECT_EQ(p.ToreGast, 3);
    EXPECT_EQ(p.ZweitwertGast, 7);
    EXPECT_EQ(p.GruppenIndex, 2);
    EXPECT_TRUE(p.Fertig);
    EXPECT_EQ(p.Treffer[0].Seite, 2);
    EXPECT_EQ(p.Treffer[0].StandGast, 1);
    p.VertauscheSeiten();
    EXPECT_EQ(Abdruck(p), vorher);

    RndPartie r;
    r.Heim = L"Real";
    r.Gast = L"Atlético";
    r.ToreHeim = 2;
    r.ZweitwertGast = 4;
    r.NachLos = true;
    // This goal belongs to side 2, the other direction from the first goal above, so the swap has
    // to map 2 to 1 as well as 1 to 2.
    r.Treffer.AddElement(Tor(L"C", 2, 0, 1));
    const std::wstring rVorher = Abdruck(r);
    r.VertauscheSeiten();
    EXPECT_EQ(Text(r.Heim), L"Atlético");
    EXPECT_EQ(r.ToreGast, 2);
    EXPECT_EQ(r.ZweitwertHeim, 4);
    EXPECT_EQ(r.Treffer[0].Seite, 1);
    r.VertauscheSeiten();
    EXPECT_EQ(Abdruck(r), rVorher);
}

TEST(Partie, KopienSindTief) {
    RndPartie quelle;
    quelle.Heim = L"Heim";
    quelle.Gast = L"Gast";
    quelle.Platz3Spiel = true;
    quelle.Anstoss.tm_year = 2024;
    quelle.Treffer.AddElement(Tor(L"A", 1, 1, 0));
    quelle.Treffer.AddElement(Tor(L"B", 1, 2, 0));
    const std::wstring vorher = Abdruck(quelle);

    RndPartie kopie(quelle);
    RndPartie zugewiesen;
    // The old goal in the target must be gone after the assignment; if it stayed, the text would
    // differ from that of the source.
    zugewiesen.Treffer.AddElement(Tor(L"Alt", 2, 0, 1));
    zugewiesen = quelle;
    KvArray<RndPartie> runde;
    runde.AddElement(quelle);
    KvArray<RndPartie> rundeKopie(runde);
    for (RndPartie* k : {&kopie, &zugewiesen, &rundeKopie[0]}) {
        // Each copy is compared before it is changed. If copies shared their goals, the changes to
        // one would already show when the next is compared, and in the source after the loop.
        EXPECT_EQ(Abdruck(*k), vorher);
        k->Heim += L"X";
        k->Treffer[0].Torschuetze = L"Geändert";
        k->LoescheErgebnis();
    }
    EXPECT_EQ(Abdruck(quelle), vorher);
    EXPECT_EQ(Abdruck(runde[0]), vorher);

    Partie p;
    p.Treffer.AddElement(Tor(L"A", 1, 1, 0));
    Partie pKopie(p);
    pKopie.Treffer[0].Torschuetze = L"B";
    EXPECT_EQ(Text(p.Treffer[0].Torschuetze), L"A");
}

TEST(Partie, ErgebnisLoeschenLaesstNamenUndAnstoss) {
    RndPartie r;
    r.Heim = L"Heim";
    r.Gast = L"Gast";
    r.ToreHeim = 2;
    r.ToreGast = 1;
    r.ZweitwertHeim = 5;
    r.ZweitwertGast = 4;
    r.Fertig = true;
    r.Laeuft = true;
    r.AnstossBekannt = true;
    r.Anstoss.tm_hour = 20;
    r.Treffer.AddElement(Tor(L"A", 1, 1, 0));
    r.LoescheErgebnis();
    // Reads as names, score 0:0 and second values 0:0, directly followed by five flags at 0, then
    // the year 0 and no goals. That explains the six zeros after the second colon.
    EXPECT_EQ(Abdruck(r), L"Heim-Gast 0:0 0:000000 0");
    EXPECT_TRUE(r.AnstossBekannt);
    EXPECT_EQ(r.Anstoss.tm_hour, 20);
}
