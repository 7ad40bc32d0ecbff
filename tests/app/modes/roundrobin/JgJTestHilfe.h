// Gemeinsames der Tests von Jeder gegen Jeden: Einstellungen (auch des Satzmodus), ein Dokument mit benannten
// Teilnehmern, Ergebnisse eintragen wie die Planansicht, die Tabelle als Namensliste und ein Abdruck des
// ganzen Zustands.
#pragma once

#include "app/modes/roundrobin/JgJTurnierDok.h"

#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace jgjtest {

inline ModusEinstellungen Einstellungen(int modus, int anzahl, int option = 0, int typ = 0) {
    ModusEinstellungen e;
    e.Modus = modus;
    e.AnzahlTeilnehmer = anzahl;
    e.TabellenOption = option;
    e.TabellenTyp = typ;
    e.PunkteSieg = 3;
    e.PunkteUnentschieden = 1;
    e.Einheit[0] = L'X';
    e.Titel = L"Testturnier";
    return e;
}

// Satzmodus Jeder gegen Jeden mit anzahl Teilnehmern, Best-of bestOf, spiele Spielen je Partie.
inline ModusEinstellungen SatzEinstellungen(int anzahl, int bestOf, int spiele) {
    ModusEinstellungen e;
    e.Modus = 12;
    e.AnzahlTeilnehmer = anzahl;
    e.SatzBestOf = bestOf;
    e.SpieleProPartie = spiele;
    return e;
}

// Teilnehmer "T0", "T1", ... oder die gegebenen Namen.
inline bool Erstelle(JgJTurnierDok& dok, const ModusEinstellungen& e, const std::vector<std::wstring>& namen = {}) {
    KvArray<KvStringW> liste;
    for (int i = 0; i < e.AnzahlTeilnehmer; ++i)
        liste.AddElement(KvStringW(i < static_cast<int>(namen.size()) ? namen[i].c_str()
                                                                      : (L"T" + std::to_wstring(i)).c_str()));
    return dok.ErstelleNeu(e, &liste);
}

using kvtest::Text;

// Ein fertiges Ergebnis, wie die Planansicht es einträgt (der Ergebnisdialog); das Dokument muss es nehmen.
inline void SpielEin(JgJTurnierDok& dok, int index, int heim, int gast) {
    Partie* p = dok.GetPartie(index);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(dok.SetzeErgebnis(p, heim, gast, true, false)) << "Partie " << index << ": " << heim << ":" << gast;
}

// Das erste Spiel heim gegen gast im Plan (in dieser Richtung); null, wenn es keins gibt.
inline Partie* SpielVon(JgJTurnierDok& dok, const wchar_t* heim, const wchar_t* gast) {
    for (int i = 0; i < dok.GetAnzahlPartien(); ++i) {
        Partie* p = dok.GetPartie(i);
        if (p->Heim && p->Gast && Text(p->Heim->Name) == heim && Text(p->Gast->Name) == gast) return p;
    }
    return nullptr;
}

// Ein Ergebnis von heim gegen gast; steht das Spiel andersherum im Plan, gilt es dort mit getauschtem Stand.
struct Ergebnis {
    const wchar_t* heim;
    const wchar_t* gast;
    int toreHeim, toreGast;
};

// Das Spiel eines Ergebnisses im Plan, Heim zuerst, sonst andersherum (dann tauscht getauscht die Tore).
inline Partie* SpielVon(JgJTurnierDok& dok, const Ergebnis& e, bool& getauscht) {
    Partie* p = SpielVon(dok, e.heim, e.gast);
    getauscht = !p;
    return p ? p : SpielVon(dok, e.gast, e.heim);
}

// Trägt die Ergebnisse fertig ein wie der Ergebnisdialog, eins nach dem anderen.
inline void TrageEin(JgJTurnierDok& dok, const std::vector<Ergebnis>& ergebnisse) {
    for (const Ergebnis& e : ergebnisse) {
        bool getauscht = false;
        Partie* p = SpielVon(dok, e, getauscht);
        ASSERT_NE(p, nullptr) << kvtest::Utf8(std::wstring(e.heim) + L"-" + e.gast);
        ASSERT_TRUE(dok.SetzeErgebnis(p, getauscht ? e.toreGast : e.toreHeim,
                                      getauscht ? e.toreHeim : e.toreGast, true, false));
    }
}

// Die Namen der Tabelle von oben nach unten, mit Platz: "1 A|1 B|3 C".
inline std::wstring Tabelle(JgJTurnierDok& dok, const Tabellenreihe* reihen = nullptr) {
    const Tabellenreihe* r = reihen ? reihen : dok.GetTabelle();
    std::wstring t;
    for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i)
        t += (i ? L"|" : L"") + std::to_wstring(r[i].Platz) + L" " + (r[i].Tln ? Text(r[i].Tln->Name) : L"-");
    return t;
}

// Alles, was das Dokument hält und speichert, als Text; gleich genau dann, wenn nichts sich änderte.
inline std::string Abdruck(JgJTurnierDok& dok) {
    std::wostringstream s;
    s << dok.GetAnzahlTeilnehmer() << ' ' << dok.GetAnzahlPartien() << ' ' << dok.GetAnzahlRunden() << ' '
      << dok.GetPartienProRunde() << ' ' << dok.GetOffenePartien() << ' ' << dok.GetModus() << ' '
      << dok.GetTabellenTyp() << ' ' << dok.GetTabellenOption() << ' ' << Text(dok.GetTitel()) << ' '
      << Text(dok.GetEinheit()) << ' ' << Text(dok.GetEinheit2()) << ' ' << dok.GetPunkteSieg() << ' '
      << dok.GetPunkteUnentschieden() << ' ' << dok.GetHalbzeit() << ' ' << dok.GetSpielzeit() << ' '
      << dok.GetAktuelleRunde() << ' ' << Text(dok.GetLigaPfad()) << ' ' << dok.GetDateiPfad() << ' '
      << dok.GetAenderungsStatus() << ' ' << dok.GetLegende().GetAnzahlElemente() << '\n';
    for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i) {
        const Teilnehmer* t = dok.GetTeilnehmer(i);
        s << Text(t->Name) << ' ' << t->IndexIcon << ' ' << Text(t->ImageListName);
        for (int z = 0; z < 8; ++z) s << ' ' << t->Zaehler[z];
        s << '\n';
    }
    s << Tabelle(dok) << '\n';
    for (int i = 0; i < dok.GetAnzahlPartien(); ++i) {
        const Partie* p = dok.GetPartie(i);
        s << (p->Heim ? Text(p->Heim->Name) : L"-") << '-' << (p->Gast ? Text(p->Gast->Name) : L"-") << ' '
          << p->ToreHeim << ':' << p->ToreGast << ' ' << p->Fertig << p->Laeuft << p->AnstossBekannt << ' '
          << p->Anstoss.tm_mday << '.' << p->Anstoss.tm_mon << '.' << p->Anstoss.tm_year << ' '
          << p->Treffer.GetAnzahlElemente() << '\n';
    }
    return kvtest::Utf8(s.str());
}

// ---- Die Datei ".jgj" von innen, für Dateien, die das Programm so nicht schreibt.

// Eine Tabellenzeile: Marke, Platz, Index des Teilnehmers, Namen- und Logokasten, Farbe, acht Spaltenkästen.
constexpr size_t ReiheBytes = 1 + 4 + 4 + 2 * 16 + 4 + 8 * 16;

inline size_t TextBytes(const KvStringW& s) {
    return (Text(s).size() + 1) * 2;
}

// Wo die erste Tabellenzeile der Datei steht, die dok so schreibt: Kennung, fünfzehn Zahlen, Marke und Zahl,
// vier Texte, Halb- und Spielzeit, dann die Teilnehmer.
inline size_t ReihenStelle(JgJTurnierDok& dok) {
    size_t stelle = 32 + 15 * 4 + 1 + 4;
    for (const KvStringW* t : {&dok.GetEinheit(), &dok.GetEinheit2(), &dok.GetTitel(), &dok.GetLigaPfad()})
        stelle += TextBytes(*t);
    stelle += 2 * 4;
    for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i) {
        const Teilnehmer* t = dok.GetTeilnehmer(i);
        stelle += TextBytes(t->Name) + 1 + 4 + TextBytes(t->ImageListName) + 8 * 4;
    }
    return stelle;
}

// Platz und Teilnehmer je Zeile, wie sie in der Datei stehen.
struct ReiheInDatei {
    int platz;
    int teilnehmer;
    bool operator==(const ReiheInDatei&) const = default;
};

inline std::vector<ReiheInDatei> LiesReihen(const std::vector<unsigned char>& d, size_t stelle, int n) {
    auto zahl = [&](size_t o) { return d[o] | d[o + 1] << 8 | d[o + 2] << 16 | d[o + 3] << 24; };
    std::vector<ReiheInDatei> reihen;
    for (int i = 0; i < n; ++i) {
        const size_t o = stelle + i * ReiheBytes;
        reihen.push_back({zahl(o + 1), zahl(o + 5)});
    }
    return reihen;
}

// Schreibt Platz und Teilnehmer der Zeilen neu; Kästen und Farben bleiben an ihrer Zeile.
inline void SchreibeReihen(std::vector<unsigned char>& d, size_t stelle,
                           const std::vector<ReiheInDatei>& reihen) {
    auto zahl = [&](size_t o, int wert) {
        for (int b = 0; b < 4; ++b)
            d[o + b] = static_cast<unsigned char>(static_cast<unsigned>(wert) >> (8 * b));
    };
    for (size_t i = 0; i < reihen.size(); ++i) {
        const size_t o = stelle + i * ReiheBytes;
        zahl(o + 1, reihen[i].platz);
        zahl(o + 5, reihen[i].teilnehmer);
    }
}

} // namespace jgjtest
