// Der Plan der Satzarten als Text, zum Vergleich eines Dokuments vor und nach Speichern und Lesen: eine Runde
// (Spieltag oder Gruppe) mit jeder Partie, ihren Spielen, Sätzen und Toren. Nur für Tests des Programms.
#pragma once

#include "app/shell/records/Satz.h"
#include "tests/support/KvTestHilfe.h"

#include <ostream>
#include <string>

namespace kvtest {

// "Name Index: [Heim-Gast Spiele Anstoß {Spiel Sätze <Tore>}] …" und ein Zeilenende.
inline void SchreibeSatzRunde(std::wostream& o, const SatzJgJRunden& runde) {
    o << Text(runde.Name) << runde.Index << ":";
    for (long long j = 0; j < runde.Partien.GetAnzahlElemente(); ++j) {
        const SatzJgJRundenPartie& p = runde.Partien[j];
        o << " [" << (p.Heim ? Text(p.Heim->Name) : L"-") << "-" << (p.Gast ? Text(p.Gast->Name) : L"-")
          << " " << p.SpieleHeim << ":" << p.SpieleGast << " " << p.AnstossBekannt << p.Anstoss.tm_year << "."
          << p.Anstoss.tm_mon << "." << p.Anstoss.tm_mday << " " << p.Anstoss.tm_hour << ":"
          << p.Anstoss.tm_min;
        for (long long g = 0; g < p.Spiele.GetAnzahlElemente(); ++g) {
            const SatzJgjSpiele& s = p.Spiele[g];
            o << " {" << s.Fertig << s.SaetzeHeim << s.SaetzeGast;
            for (long long k = 0; k < s.Saetze.GetAnzahlElemente(); ++k) {
                const SatzPartien& z = s.Saetze[k];
                o << " " << z.Aktiv << z.SatzFertig << z.SatzLaeuft << z.PunkteHeim << ":" << z.PunkteGast
                  << Text(z.Heim);
                for (long long t = 0; t < z.Treffer.GetAnzahlElemente(); ++t)
                    o << "<" << Text(z.Treffer[t].Torschuetze) << Text(z.Treffer[t].Minute)
                      << z.Treffer[t].Seite << z.Treffer[t].StandGast << ">";
            }
            o << "}";
        }
        o << "]";
    }
    o << "\n";
}

// Ein Abdruck lesbar in den Meldungen von gtest: was über ASCII liegt, wird '#'.
inline std::string AlsAscii(const std::wstring& text) {
    std::string s;
    for (wchar_t z : text)
        s += z < 128 ? static_cast<char>(z) : '#';
    return s;
}

} // namespace kvtest
