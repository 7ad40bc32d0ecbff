// Echte Spielzeiten aus den öffentlichen Daten (KV_REALDATA, siehe deren README): die Spiele einer
// openfootball-JSON-Datei und eine daraus berechnete Abschlusstabelle (CSV). Gelesen wird nur, was die
// Tests brauchen; die Dateien sind UTF-8.
#pragma once

#include "tests/support/KvTestHilfe.h"

#include "gantrel/base/KvBasis.h"

#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace kvtest {

// Der Text einer Datei unter KV_REALDATA; leer, wenn es sie nicht gibt.
inline std::wstring EchtdatenText(const wchar_t* teilpfad) {
    const std::wstring pfad = Realdaten(teilpfad);
    if (pfad.empty()) return {};
    const std::vector<unsigned char> d = LeseDatei(pfad);
    const int n = MultiByteToWideChar(CP_UTF8, 0, reinterpret_cast<const char*>(d.data()), static_cast<int>(d.size()),
                                      nullptr, 0);
    std::wstring w(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, reinterpret_cast<const char*>(d.data()), static_cast<int>(d.size()), w.data(), n);
    return w;
}

// Der Wert nach "schluessel" ab pos, als Text ohne Anführungszeichen oder als Liste "[a, b]"; pos steht danach
// hinter dem Wert.
inline std::wstring JsonWert(const std::wstring& json, size_t& pos, const wchar_t* schluessel) {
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

struct EchtesSpiel {
    std::wstring runde; // "Matchday 3", "League, Matchday 3", "Playoffs" ...
    std::wstring datum; // JJJJ-MM-TT
    std::wstring zeit;
    std::wstring heim;
    std::wstring gast;
    int toreHeim = 0;
    int toreGast = 0;
};

// Die gespielten Spiele einer openfootball-Datei in ihrer Folge, mit dem Endstand nach 90 Minuten ("ft");
// ein Spiel ohne Stand fehlt.
inline std::vector<EchtesSpiel> EchteSpiele(const std::wstring& json) {
    std::vector<EchtesSpiel> spiele;
    size_t pos = json.find(L"\"round\"");
    while (pos != std::wstring::npos) {
        const size_t naechstes = json.find(L"\"round\"", pos + 1);
        EchtesSpiel s;
        s.runde = JsonWert(json, pos, L"round");
        s.datum = JsonWert(json, pos, L"date");
        s.zeit = JsonWert(json, pos, L"time");
        s.heim = JsonWert(json, pos, L"team1");
        s.gast = JsonWert(json, pos, L"team2");
        const size_t ftPos = json.find(L"\"ft\"", pos);
        if (ftPos != std::wstring::npos && ftPos < naechstes) {
            pos = ftPos;
            const std::wstring ft = JsonWert(json, pos, L"ft");
            s.toreHeim = std::stoi(ft);
            s.toreGast = std::stoi(ft.substr(ft.find(L',') + 1));
            spiele.push_back(s);
        }
        pos = naechstes;
    }
    return spiele;
}

struct EchteZeile {
    int platz = 0;
    std::wstring team;
    std::array<int, 8> zaehler{}; // SP, G, U, V, X+, X-, XD, P
};

// Eine Tabelle "place,team,played,won,drawn,lost,gf,ga,gd,pts" ohne ihre Kopfzeile.
inline std::vector<EchteZeile> EchteTabelle(const std::wstring& csv) {
    std::vector<EchteZeile> zeilen;
    std::wistringstream ein(csv);
    std::wstring zeile;
    std::getline(ein, zeile);
    while (std::getline(ein, zeile)) {
        if (zeile.empty() || zeile == L"\r") continue;
        std::wistringstream felder(zeile);
        std::wstring f;
        EchteZeile z;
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

// Die Felder einer CSV-Zeile; Felder in Anführungszeichen dürfen Kommas enthalten, ein "\r" am Ende zählt
// nicht.
inline std::vector<std::wstring> EchteCsvFelder(const std::wstring& zeile) {
    std::vector<std::wstring> felder(1);
    bool zitat = false;
    for (wchar_t c : zeile) {
        if (c == L'"')
            zitat = !zitat;
        else if (c == L',' && !zitat)
            felder.emplace_back();
        else if (c != L'\r')
            felder.back() += c;
    }
    return felder;
}

} // namespace kvtest
