// Besondere Tabellenplätze: was der Dialog vorgefüllt bekommt und wie Zeilenfarben und Legende aus seiner
// Liste neu entstehen; dazu ein echter Dialog, der abgebrochen wird.
#include "app/dialogs/Tabellenplatzart.h"

#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/modes/roundrobin/SatzJgJDok.h"
#include "tests/app/modes/roundrobin/JgJTestHilfe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvZuschauer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct Eintrag {
    int platz;
    std::wstring name;
    int farbe;
    bool operator==(const Eintrag&) const = default;
};

void PrintTo(const Eintrag& e, std::ostream* os) {
    *os << e.platz << " " << kvtest::Utf8(e.name) << " " << std::hex << e.farbe;
}

std::vector<Eintrag> Eintraege(const KvArray<TabPtzLegende>& liste) {
    std::vector<Eintrag> e;
    for (long long i = 0; i < liste.GetAnzahlElemente(); ++i)
        e.push_back({liste[i].Platz, kvtest::Text(liste[i].Bezeichnung), liste[i].Farbe});
    return e;
}

KvArray<TabPtzLegende> Liste(const std::vector<Eintrag>& eintraege) {
    KvArray<TabPtzLegende> liste;
    for (const Eintrag& e : eintraege)
        liste.AddElement(TabPtzLegende{e.platz, KvStringW(e.name.c_str()), e.farbe});
    return liste;
}

std::vector<int> Farben(const Tabellenreihe* reihen, int n) {
    std::vector<int> f;
    for (int i = 0; i < n; ++i)
        f.push_back(reihen[i].Farbe);
    return f;
}

constexpr int Gruen = 0x00A000;
constexpr int Blau = 0xFF0000;
constexpr int Rot = 0x0000DC;

TEST(Tabellenplatzart, ListeWirdZuFarbenUndLegende) {
    const struct Fall {
        const char* name;
        std::vector<Eintrag> liste;
        std::vector<int> farben;
        std::vector<Eintrag> legende;
    } faelle[] = {
        {"gleiche Bezeichnung, gleiche Farbe: ein Legendeneintrag, zwei Zeilen",
         {{1, L"Meister", Gruen}, {2, L"Meister", Gruen}},
         {Gruen, Gruen, -1, -1},
         {{1, L"Meister", Gruen}}},
        {"gleiche Bezeichnung, andere Farbe: die Legende behält die erste, die Zeilen ihre eigene",
         {{1, L"Europa", Gruen}, {2, L"Europa", Blau}, {4, L"Abstieg", Rot}},
         {Gruen, Blau, -1, Rot},
         {{1, L"Europa", Gruen}, {4, L"Abstieg", Rot}}},
        {"Plätze außerhalb der Tabelle fallen weg",
         {{0, L"Null", Gruen}, {5, L"Fünf", Blau}, {3, L"Drei", Rot}},
         {-1, -1, Rot, -1},
         {{3, L"Drei", Rot}}},
        {"leere Liste", {}, {-1, -1, -1, -1}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Tabellenreihe reihen[4];
        KvArray<TabPtzLegende> legende = Liste({{9, L"alt", 1}});
        tabellenplatzart::UebernehmeListe(Liste(f.liste), reihen, 4, legende);
        EXPECT_EQ(Farben(reihen, 4), f.farben);
        EXPECT_EQ(Eintraege(legende), f.legende);
    }
}

TEST(Tabellenplatzart, VorfuellenNimmtDenZeilenDieFarbe) {
    Tabellenreihe reihen[4];
    reihen[0].Farbe = Gruen;
    reihen[1].Farbe = Gruen;
    reihen[2].Farbe = 0x123456; // keine Bezeichnung in der Legende: fällt weg
    reihen[3].Farbe = Rot;
    const KvArray<TabPtzLegende> legende = Liste({{1, L"Meister", Gruen}, {4, L"Abstieg", Rot}});
    KvArray<TabPtzLegende> liste = Liste({{7, L"Rest", 1}});
    tabellenplatzart::FuelleListe(reihen, 4, legende, liste);
    EXPECT_EQ(Eintraege(liste),
              (std::vector<Eintrag>{{1, L"Meister", Gruen}, {2, L"Meister", Gruen}, {4, L"Abstieg", Rot}}));
    EXPECT_EQ(Farben(reihen, 4), (std::vector<int>{-1, -1, -1, -1}));
}

// Beide Jeder-gegen-Jeden-Arten mit vier Teilnehmern, jede mit ihrem Weg zum Dialog.
struct Ziel {
    const char* name;
    TurnierDokument* dok;
    Tabellenreihe* reihen;
    KvArray<TabPtzLegende>* legende;
    std::function<bool(CFenster*)> bearbeite;
};

class TabellenplatzartDialog : public kvtest::MitDialog {
protected:
    void SetUp() override {
        kvtest::MitDialog::SetUp();
        ASSERT_TRUE(jgjtest::Erstelle(jgj, jgjtest::Einstellungen(2, 4)));
        ASSERT_TRUE(satz.ErstelleNeu(jgjtest::SatzEinstellungen(4, 3, 1)));
    }
    std::vector<Ziel> Ziele() {
        return {{"JgJ", &jgj, jgj.GetTabelle(), &jgj.GetLegende(),
                 [this](CFenster* f) { return jgj.BearbeiteTabellenplatzart(f); }},
                {"Satz", &satz, satz.GetTabelle(), &satz.GetLegende(),
                 [this](CFenster* f) { return satz.BearbeiteTabellenplatzart(f); }}};
    }

    JgJTurnierDok jgj;
    SatzJgJDok satz;
};

// Ohne Änderung im Dialog baut sich die Legende aus dem Vorgefüllten neu: Plätze und Farben bleiben, ein
// Eintrag je Bezeichnung, eine Farbe ohne Bezeichnung geht verloren. Das Ergebnis des Dialogs zählt nicht. Beide Jeder-gegen-Jeden-Arten teilen den Ablauf.
TEST_F(TabellenplatzartDialog, OhneAenderungBleibenPlaetzeUndFarben) {
    for (Ziel& z : Ziele()) {
        SCOPED_TRACE(z.name);
        ASSERT_NE(z.reihen, nullptr);
        *z.legende = Liste({{1, L"Meister", Gruen}, {2, L"Europa", Blau}});
        z.reihen[0].Farbe = Gruen;
        z.reihen[1].Farbe = Blau;
        z.reihen[2].Farbe = Blau;
        z.reihen[3].Farbe = Rot;
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) { kvtest::Druecke(d, IDOK); });
        z.bearbeite(&eltern);
        ASSERT_EQ(kvtest::Dialoge().size(), 1u);
        EXPECT_EQ(Farben(z.reihen, 4), (std::vector<int>{Gruen, Blau, Blau, -1}));
        EXPECT_EQ(Eintraege(*z.legende),
                  (std::vector<Eintrag>{{1, L"Meister", Gruen}, {2, L"Europa", Blau}}));
        // Ohne Besitzer öffnet nichts und nichts ändert sich.
        kvtest::LeereDialoge();
        z.bearbeite(nullptr);
        EXPECT_TRUE(kvtest::Dialoge().empty());
        EXPECT_EQ(Farben(z.reihen, 4), (std::vector<int>{Gruen, Blau, Blau, -1}));
    }
}

// "Tabellenplatzart" ist ein Schritt des Dokuments: ändert der Dialog Farben oder Legende, ist das Dokument
// geändert und die Tabellen erfahren es; ein Dialog, der nichts ändert, lässt Marke und Tabellen in Ruhe.
TEST_F(TabellenplatzartDialog, NurEineAenderungMarkiertDasDokument) {
    for (Ziel& z : Ziele()) {
        SCOPED_TRACE(z.name);
        *z.legende = Liste({{1, L"Meister", Gruen}});
        z.reihen[0].Farbe = Gruen;
        kvtest::Zuschauer zuschauer(z.dok);
        z.dok->SetAenderungsStatus(0);
        kvtest::FuehreDialog([](HWND d) { kvtest::Druecke(d, IDOK); });
        EXPECT_FALSE(z.bearbeite(&eltern));
        EXPECT_EQ(z.dok->GetAenderungsStatus(), 0);
        EXPECT_TRUE(zuschauer.meldungen.empty());
        // Eine Farbe ohne Bezeichnung geht im Dialog verloren: das ist eine Änderung.
        z.reihen[3].Farbe = Rot;
        kvtest::FuehreDialog([](HWND d) { kvtest::Druecke(d, IDOK); });
        EXPECT_TRUE(z.bearbeite(&eltern));
        EXPECT_EQ(z.reihen[3].Farbe, -1);
        EXPECT_EQ(z.dok->GetAenderungsStatus(), 1);
        EXPECT_EQ(zuschauer.meldungen, std::vector<unsigned>{aenderung::Legende});
    }
}

} // namespace
