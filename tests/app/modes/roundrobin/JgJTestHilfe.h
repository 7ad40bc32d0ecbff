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

inline std::wstring W(const KvStringW& s) {
    return s.getData() ? s.getData() : L"";
}

// Ein Ergebnis, wie die Planansicht es einträgt: ein geändertes erst heraus, dann neu hinein.
inline void SpielEin(JgJTurnierDok& dok, int index, int heim, int gast) {
    Partie* p = dok.GetPartie(index);
    ASSERT_NE(p, nullptr);
    if (p->Fertig) dok.NimmErgebnisZurueck(p);
    p->ToreHeim = heim;
    p->ToreGast = gast;
    p->Fertig = true;
    p->Laeuft = false;
    dok.TrageErgebnisEin(p, heim, gast);
    dok.SetAenderungsStatus(1);
}

// Die Namen der Tabelle von oben nach unten, mit Platz: "1 A|1 B|3 C".
inline std::wstring Tabelle(JgJTurnierDok& dok, const Tabellenreihe* reihen = nullptr) {
    const Tabellenreihe* r = reihen ? reihen : dok.GetTabelle();
    std::wstring t;
    for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i)
        t += (i ? L"|" : L"") + std::to_wstring(r[i].Platz) + L" " + (r[i].Tln ? W(r[i].Tln->Name) : L"-");
    return t;
}

// Alles, was das Dokument hält und speichert, als Text; gleich genau dann, wenn nichts sich änderte.
inline std::string Abdruck(JgJTurnierDok& dok) {
    std::wostringstream s;
    s << dok.GetAnzahlTeilnehmer() << ' ' << dok.GetAnzahlPartien() << ' ' << dok.GetAnzahlRunden() << ' '
      << dok.GetPartienProRunde() << ' ' << dok.GetOffenePartien() << ' ' << dok.GetModus() << ' '
      << dok.GetTabellenTyp() << ' ' << dok.GetTabellenOption() << ' ' << W(dok.GetTitel()) << ' '
      << W(dok.GetEinheit()) << ' ' << W(dok.GetEinheit2()) << ' ' << dok.GetPunkteSieg() << ' '
      << dok.GetPunkteUnentschieden() << ' ' << dok.GetHalbzeit() << ' ' << dok.GetSpielzeit() << ' '
      << dok.GetAktuelleRunde() << ' ' << W(dok.GetLigaPfad()) << ' ' << dok.GetDateiPfad() << ' '
      << dok.GetAenderungsStatus() << ' ' << dok.GetLegende().GetAnzahlElemente() << '\n';
    for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i) {
        const Teilnehmer* t = dok.GetTeilnehmer(i);
        s << W(t->Name) << ' ' << t->IndexIcon << ' ' << W(t->ImageListName);
        for (int z = 0; z < 8; ++z) s << ' ' << t->Zaehler[z];
        s << '\n';
    }
    s << Tabelle(dok) << '\n';
    for (int i = 0; i < dok.GetAnzahlPartien(); ++i) {
        const Partie* p = dok.GetPartie(i);
        s << (p->Heim ? W(p->Heim->Name) : L"-") << '-' << (p->Gast ? W(p->Gast->Name) : L"-") << ' '
          << p->ToreHeim << ':' << p->ToreGast << ' ' << p->Fertig << p->Laeuft << p->AnstossBekannt << ' '
          << p->Anstoss.tm_mday << '.' << p->Anstoss.tm_mon << '.' << p->Anstoss.tm_year << ' '
          << p->Treffer.GetAnzahlElemente() << '\n';
    }
    return kvtest::Utf8(s.str());
}

} // namespace jgjtest
