// Echte Gruppenphasen durch das Dokument gespielt, 3 und 1 Punkte: die WM 2022 (acht Gruppen zu vier) mit
// Option 0 und 2 muss die berechneten Tabellen genau treffen; die EM 2020 mit Option 1 (direkter Vergleich
// zuerst) die amtlichen: Deutschland vor Portugal in F (4:2 im direkten Duell), Dänemark Zweiter in B aus
// einem Kreis dreier Teams mit 3 Punkten. Heim und Gast folgen dem echten Spiel (Seitentausch, wo der Plan
// sie andersherum hat).
#include "tests/app/modes/groups/GruppenTestHilfe.h"

#include "app/openliga/OpenligaDienst.h"

#include <algorithm>
#include <array>
#include <map>
#include <sstream>

using namespace grptest;

namespace {

struct Echtspiel {
    std::wstring heim, gast;
    int toreHeim, toreGast;
};

struct Zeile {
    std::wstring gruppe;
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

std::string Bytes(const wchar_t* teilpfad) {
    const std::wstring pfad = kvtest::Realdaten(teilpfad);
    if (pfad.empty()) return {};
    const std::vector<unsigned char> d = kvtest::LeseDatei(pfad);
    return std::string(d.begin(), d.end());
}

std::vector<Zeile> Tabellen(const std::wstring& csv) {
    std::vector<Zeile> zeilen;
    std::wistringstream ein(csv);
    std::wstring zeile;
    std::getline(ein, zeile); // Kopf
    while (std::getline(ein, zeile)) {
        if (zeile.empty()) continue;
        std::wistringstream felder(zeile);
        std::wstring f;
        Zeile z{};
        std::getline(felder, z.gruppe, L',');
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

// Der Text nach "schluessel": " in einem Stück zwischen von und bis; leer, wenn er dort fehlt.
std::wstring Feld(const std::wstring& json, size_t von, size_t bis, const wchar_t* schluessel) {
    const size_t s = json.find(L"\"" + std::wstring(schluessel) + L"\"", von);
    if (s == std::wstring::npos || s >= bis) return {};
    size_t a = json.find_first_not_of(L" :\r\n\t", json.find(L':', s));
    const bool text = json[a] == L'"';
    const bool liste = json[a] == L'[';
    if (text || liste) ++a;
    const size_t e = text ? json.find(L'"', a) : liste ? json.find(L']', a) : json.find_first_of(L",}", a);
    return json.substr(a, e - a);
}

// Die Gruppenspiele der WM-Datei: jedes Spiel beginnt mit "round"; K.-o.-Spiele haben keine Gruppe.
std::vector<Echtspiel> WmSpiele(const std::wstring& json) {
    std::vector<Echtspiel> spiele;
    for (size_t pos = json.find(L"\"round\""); pos != std::wstring::npos;) {
        const size_t naechstes = json.find(L"\"round\"", pos + 1);
        const size_t bis = naechstes == std::wstring::npos ? json.size() : naechstes;
        if (!Feld(json, pos, bis, L"group").empty()) {
            const std::wstring ft = Feld(json, pos, bis, L"ft");
            spiele.push_back({Feld(json, pos, bis, L"team1"), Feld(json, pos, bis, L"team2"), std::stoi(ft),
                              std::stoi(ft.substr(ft.find(L',') + 1))});
        }
        pos = naechstes;
    }
    return spiele;
}

// Die EM 2020 über den Leser des Programms (der die Antwort in der ANSI-Codepage bekommt, wie der Abruf sie
// liefert); das Endergebnis jedes Spiels.
std::vector<Echtspiel> EmSpiele(const std::wstring& json) {
    std::vector<Echtspiel> spiele;
    KvArray<matcholgdb> gelesen;
    KvStringW meldung;
    KvStringA antwort;
    antwort = json.c_str();
    if (!OpenligaDienst::ParseMatchDaten(antwort, gelesen, &meldung)) return spiele;
    for (long long i = 0; i < gelesen.GetAnzahlElemente(); ++i) {
        const matcholgdb& m = gelesen[i];
        for (long long r = 0; r < m.matchResults.GetAnzahlElemente(); ++r)
            if (W(m.matchResults[r].resultName) == L"Endergebnis")
                spiele.push_back({W(m.team1.teamName), W(m.team2.teamName), m.matchResults[r].pointsTeam1,
                                  m.matchResults[r].pointsTeam2});
    }
    return spiele;
}

// Legt je Gruppe der Tabelle eine Gruppe an, die Teams darin nach Namen sortiert (nicht schon in der
// Reihenfolge der Tabelle), und spielt jedes Spiel mit seinem echten Heim und Gast.
void Spiele(GruppenTurnierDok& dok, int option, const std::vector<Zeile>& tabelle,
            const std::vector<Echtspiel>& spiele) {
    std::map<std::wstring, std::vector<std::wstring>> gruppen;
    for (const Zeile& z : tabelle) gruppen[z.gruppe].push_back(z.team);
    std::vector<std::wstring> namen;
    for (auto& [name, teams] : gruppen) {
        std::sort(teams.begin(), teams.end());
        namen.insert(namen.end(), teams.begin(), teams.end());
    }
    const int g = static_cast<int>(gruppen.size());
    ASSERT_TRUE(Erstelle(dok, Einstellungen(g, 4, 0, option), namen));
    for (const Echtspiel& s : spiele) {
        SCOPED_TRACE(kvtest::Utf8(s.heim + L" - " + s.gast));
        int index = -1;
        Partie* p = dok.FindePartie(0, s.heim.c_str(), s.gast.c_str(), index);
        if (!p) {
            p = dok.FindePartie(0, s.gast.c_str(), s.heim.c_str(), index);
            ASSERT_NE(p, nullptr);
            ASSERT_TRUE(dok.TauscheSeiten(p));
        }
        ASSERT_TRUE(dok.SetzeErgebnis(p, s.toreHeim, s.toreGast, true, false));
    }
    EXPECT_EQ(dok.GetOffenePartien(), 0);
    EXPECT_TRUE(dok.IstStimmig());
}

void PruefeTabellen(const GruppenTurnierDok& dok, const std::vector<Zeile>& erwartet) {
    ASSERT_EQ(static_cast<size_t>(dok.GetAnzahlTeilnehmer()), erwartet.size());
    for (size_t i = 0; i < erwartet.size(); ++i) {
        const Zeile& z = erwartet[i];
        SCOPED_TRACE(kvtest::Utf8(z.gruppe + L" " + z.team));
        const Tabellenreihe& r = dok.GetTabelle(static_cast<int>(i / 4))[i % 4];
        ASSERT_NE(r.Tln, nullptr);
        EXPECT_EQ(W(r.Tln->Name), z.team);
        EXPECT_EQ(r.Platz, z.platz);
        for (int k = 0; k < 8; ++k) EXPECT_EQ(r.Tln->Zaehler[k], z.zaehler[k]) << "Zähler " << k;
    }
}

TEST(GruppenEchtdaten, Wm2022MitOption0Und2) {
    const std::string json = Bytes(L"openfootball/worldcup.2022.json");
    const std::string csv = Bytes(L"openfootball/worldcup.2022.group-standings.csv");
    if (json.empty() || csv.empty()) KV_FEHLT("Echtdaten fehlen (KV_REALDATA)");
    const std::vector<Echtspiel> spiele = WmSpiele(AusUtf8(json));
    const std::vector<Zeile> tabelle = Tabellen(AusUtf8(csv));
    ASSERT_EQ(spiele.size(), 48u);
    ASSERT_EQ(tabelle.size(), 32u);
    for (int option : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "Option " << option);
        kvtest::TestUmgebung u;
        GruppenTurnierDok dok(&u);
        ASSERT_NO_FATAL_FAILURE(Spiele(dok, option, tabelle, spiele));
        PruefeTabellen(dok, tabelle);
    }
}

TEST(GruppenEchtdaten, Em2020MitDirektemVergleichZuerst) {
    const std::string json = Bytes(L"openligadb/uefa-em-2020-md01.camel.json");
    const std::string csv = Bytes(L"openligadb/uefa-em-2020-md01.group-standings.csv");
    if (json.empty() || csv.empty()) KV_FEHLT("Echtdaten fehlen (KV_REALDATA)");
    const std::vector<Echtspiel> spiele = EmSpiele(AusUtf8(json));
    std::vector<Zeile> tabelle = Tabellen(AusUtf8(csv));
    ASSERT_EQ(spiele.size(), 36u);
    ASSERT_EQ(tabelle.size(), 24u);
    kvtest::TestUmgebung u;
    GruppenTurnierDok dok(&u);
    ASSERT_NO_FATAL_FAILURE(Spiele(dok, 1, tabelle, spiele));

    // Die berechnete Tabelle ordnet F einfach (Portugal vor Deutschland); amtlich ist Deutschland Zweiter.
    ASSERT_EQ(tabelle[21].team, L"Portugal");
    ASSERT_EQ(tabelle[22].team, L"Deutschland");
    std::swap(tabelle[21].team, tabelle[22].team);
    std::swap(tabelle[21].zaehler, tabelle[22].zaehler);
    PruefeTabellen(dok, tabelle);
    EXPECT_EQ(Tabelle(dok, 1), L"1 Belgien|2 Dänemark|3 Finnland|4 Russland");
    EXPECT_EQ(Tabelle(dok, 5), L"1 Frankreich|2 Deutschland|3 Portugal|4 Ungarn");
}

} // namespace
