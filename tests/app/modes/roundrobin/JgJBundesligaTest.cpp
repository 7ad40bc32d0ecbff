// Echte Spielzeiten der Bundesliga durch das Dokument gespielt: 18 Teams, Hin- und Rückrunde, 3 und 1 Punkte,
// Platzierung "P | XD | X+ | Punkte Vergleich | Erg. Vergleich". Die Abschlusstabelle muss der offiziellen
// gleichen, Reihenfolge, Plätze und alle Zähler.
#include "app/modes/roundrobin/JgJTurnierDok.h"

#include "tests/app/modes/roundrobin/JgJTestHilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

using namespace jgjtest;

namespace {

struct Spiel {
    int spieltag;
    std::wstring datum; // JJJJ-MM-TT
    std::wstring zeit;
    std::wstring heim;
    std::wstring gast;
    int toreHeim;
    int toreGast;
};

struct Zeile {
    int platz;
    std::wstring team;
    std::array<int, 8> zaehler; // SP, G, U, V, X+, X-, XD, P
};

std::wstring AusUtf8(const std::string& s) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring w(n, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
    return w;
}

std::wstring Text(const wchar_t* teilpfad) {
    const std::wstring pfad = kvtest::Realdaten(teilpfad);
    if (pfad.empty()) return {};
    const std::vector<unsigned char> d = kvtest::LeseDatei(pfad);
    return AusUtf8(std::string(d.begin(), d.end()));
}

// Der Wert nach "schluessel": ab pos, als Text ohne Anführungszeichen oder als Liste "[a, b]".
std::wstring Wert(const std::wstring& json, size_t& pos, const wchar_t* schluessel) {
    pos = json.find(L"\"" + std::wstring(schluessel) + L"\"", pos);
    if (pos == std::wstring::npos) return {};
    pos = json.find(L':', pos) + 1;
    pos = json.find_first_not_of(L" \r\n\t", pos);
    const bool liste = json[pos] == L'[';
    const size_t ende = liste ? json.find(L']', pos) : json.find(L'"', pos + 1);
    const std::wstring w = json.substr(pos + 1, ende - pos - 1);
    pos = ende + 1;
    return w;
}

std::vector<Spiel> Spiele(const std::wstring& json) {
    std::vector<Spiel> spiele;
    size_t pos = 0;
    while (json.find(L"\"round\"", pos) != std::wstring::npos) {
        Spiel s;
        s.spieltag = std::stoi(Wert(json, pos, L"round").substr(9)); // "Matchday N"
        s.datum = Wert(json, pos, L"date");
        s.zeit = Wert(json, pos, L"time");
        s.heim = Wert(json, pos, L"team1");
        s.gast = Wert(json, pos, L"team2");
        const std::wstring ft = Wert(json, pos, L"ft");
        s.toreHeim = std::stoi(ft);
        s.toreGast = std::stoi(ft.substr(ft.find(L',') + 1));
        spiele.push_back(s);
    }
    return spiele;
}

std::vector<Zeile> Tabelle(const std::wstring& csv) {
    std::vector<Zeile> zeilen;
    std::wistringstream ein(csv);
    std::wstring zeile;
    std::getline(ein, zeile); // Kopf
    while (std::getline(ein, zeile)) {
        if (zeile.empty()) continue;
        std::wistringstream felder(zeile);
        std::wstring f;
        Zeile z{};
        std::getline(felder, f, L',');
        z.platz = std::stoi(f);
        std::getline(felder, z.team, L',');
        for (int& wert : z.zaehler) {
            std::getline(felder, f, L',');
            wert = std::stoi(f);
        }
        zeilen.push_back(z);
    }
    return zeilen;
}

void PruefeAbschluss(JgJTurnierDok& dok, const std::vector<Zeile>& offiziell) {
    ASSERT_EQ(dok.GetAnzahlTeilnehmer(), static_cast<int>(offiziell.size()));
    EXPECT_EQ(dok.GetOffenePartien(), 0);
    for (size_t i = 0; i < offiziell.size(); ++i) {
        SCOPED_TRACE(kvtest::Utf8(offiziell[i].team));
        const Tabellenreihe& r = dok.GetTabelle()[i];
        ASSERT_NE(r.Tln, nullptr);
        EXPECT_EQ(W(r.Tln->Name), offiziell[i].team);
        EXPECT_EQ(r.Platz, offiziell[i].platz);
        for (int z = 0; z < 8; ++z) EXPECT_EQ(r.Tln->Zaehler[z], offiziell[i].zaehler[z]) << "Zähler " << z;
    }
}

struct Saison {
    const wchar_t* spiele;
    const wchar_t* tabelle;
};

class Bundesliga : public ::testing::TestWithParam<Saison> {
protected:
    void SetUp() override {
        const std::wstring json = Text(GetParam().spiele);
        const std::wstring csv = Text(GetParam().tabelle);
        if (json.empty() || csv.empty()) KV_FEHLT("Echtdaten fehlen (KV_REALDATA)");
        spiele = Spiele(json);
        offiziell = Tabelle(csv);
        ASSERT_EQ(spiele.size(), 306u);
        ASSERT_EQ(offiziell.size(), 18u);
        for (const Zeile& z : offiziell) teams.push_back(z.team);
        std::sort(teams.begin(), teams.end()); // die Tabelle beginnt nicht schon in der richtigen Folge
    }

    std::vector<Spiel> spiele;
    std::vector<Zeile> offiziell;
    std::vector<std::wstring> teams;
};

} // namespace

TEST_P(Bundesliga, GespieltImErzeugtenPlan) {
    // Jede Paarung mit Heimrecht kommt im Kreisplan mit Rückrunde genau einmal vor.
    JgJTurnierDok dok;
    ASSERT_TRUE(Erstelle(dok, Einstellungen(3, 18, 2, 0), teams));
    for (const Spiel& s : spiele) {
        const int i = dok.FindePartie(0, dok.GetAnzahlPartien() - 1, s.heim.c_str(), s.gast.c_str());
        ASSERT_GE(i, 0) << kvtest::Utf8(s.heim + L" - " + s.gast);
        ASSERT_FALSE(dok.GetPartie(i)->Fertig);
        SpielEin(dok, i, s.toreHeim, s.toreGast);
    }
    dok.SortiereTabelle(nullptr);
    PruefeAbschluss(dok, offiziell);
}

TEST_P(Bundesliga, GespieltUeberDieImporte) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    u.Einstellungen = Einstellungen(3, 0, 2, 0);
    std::vector<Spiel> plan = spiele;
    std::stable_sort(plan.begin(), plan.end(), [](const Spiel& a, const Spiel& b) { return a.spieltag < b.spieltag; });
    std::wstring text = L"\xFEFFMannschaften,18\r\n";
    for (const std::wstring& t : teams) text += t + L"\r\n";
    text += L"Spieltage\r\n";
    std::wstring ergebnisse = L"\xFEFF";
    for (const Spiel& s : plan) {
        // "2022-08-05" wird "05.08.2022"
        text += s.datum.substr(8, 2) + L"." + s.datum.substr(5, 2) + L"." + s.datum.substr(0, 4) + L"," + s.zeit +
                L"," + s.heim + L"," + s.gast + L"\r\n";
        ergebnisse += s.heim + L"," + s.gast + L"," + std::to_wstring(s.toreHeim) + L":" +
                      std::to_wstring(s.toreGast) + L"\n";
    }
    auto schreibe = [&](const wchar_t* name, const std::wstring& inhalt) {
        const std::wstring pfad = ordner.Datei(name);
        EXPECT_TRUE(kvtest::SchreibeDatei(pfad, inhalt.data(), inhalt.size() * sizeof(wchar_t)));
        return pfad;
    };

    JgJTurnierDok dok(&u);
    ASSERT_TRUE(dok.ErstelleAusCsv(schreibe(L"plan.csv", text).c_str()));
    ASSERT_EQ(dok.GetAnzahlRunden(), 34);
    const Partie* erstes = dok.GetPartie(0);
    EXPECT_EQ(W(erstes->Heim->Name), plan[0].heim);
    EXPECT_EQ(erstes->Anstoss.tm_year, std::stoi(plan[0].datum.substr(0, 4)));
    ASSERT_TRUE(dok.ImportiereErgebnisse(schreibe(L"ergebnisse.csv", ergebnisse).c_str()));
    EXPECT_TRUE(u.Meldungen.empty());
    PruefeAbschluss(dok, offiziell);
}

INSTANTIATE_TEST_SUITE_P(Saisons, Bundesliga,
                         ::testing::Values(Saison{L"openfootball/de.1.2022-23.json",
                                                  L"openfootball/de.1.2022-23.standings.csv"},
                                           Saison{L"openfootball/de.1.2024-25.json",
                                                  L"openfootball/de.1.2024-25.standings.csv"}));
