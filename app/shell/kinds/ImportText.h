// Was die Textimporte aller Turnierarten gleich lesen: eine Importdatei ist UTF-16LE-Text mit
// Byte-Order-Mark, Zeilen enden mit "\r\n", "\r" oder "\n", leere Zeilen zählen nicht, Felder trennt ein
// Komma. Eine Spielzeile trägt Datum ("TT.MM.JJJJ"), Uhrzeit ("hh:mm"), Heim und Gast.
//
// Die Ansichten (std::wstring_view) zeigen in den gelesenen Text; er muss leben, solange sie gebraucht werden.
#pragma once

#include "app/shell/records/Trefferliste.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace importtext {

struct Zeile {
    int Nummer; // ab 1, wie ein Editor sie zählt
    std::wstring_view Text;
};

std::wstring_view Trimme(std::wstring_view s, const wchar_t* menge);
bool Enthaelt(std::wstring_view s, const wchar_t* wort);
// Das Feld nr (ab 0) zwischen den Kommas; leer, wenn es so viele Felder nicht gibt.
std::wstring_view Feld(std::wstring_view zeile, int nr);
// Alles nach dem kommas-ten Komma; false, wenn die Zeile so viele nicht hat.
bool RestNach(std::wstring_view zeile, int kommas, std::wstring_view& rest);
KvStringW Text(std::wstring_view s);
KvStringW OhneKommas(std::wstring_view s);
// Wie die Standardumwandlung: führende Leerzeichen, ein Vorzeichen, Ziffern bis zum ersten anderen Zeichen.
int Zahl(std::wstring_view s);
// Nur die Ziffern des Felds zählen; keine Ziffer ist 0.
int Ziffern(std::wstring_view s);
std::wstring NurZiffern(std::wstring_view s);
KvStringW ZiffernText(std::wstring_view s);
// Die nicht leeren Zeilen des Texts.
void ZerlegeZeilen(const KvStringW& text, KvArray<Zeile>& zeilen);

// Eine Spielzeile der Pläne und Spieltage: Datum, Zeit, Heim, Gast.
struct Spielzeile {
    KvStringW Heim;
    KvStringW Gast;
    int Tag = 0, Monat = 0, Jahr = 0, Stunde = 0, Minute = 0;

    // Anstoß als einfache Kalenderwerte (Monat 1 bis 12, volles Jahr), alles andere 0.
    tm Anstoss() const;
};
// false, wenn ein Feld fehlt oder ein Name leer ist.
bool LeseSpielzeile(std::wstring_view zeile, Spielzeile& s);

// Eine Torzeile der Ergebnisdateien: Schütze, Stand Heim, Stand Gast, Minute, Eigentor, Elfmeter,
// Nachspielzeit; hinter dem Schützen zählen nur die Ziffern. Die Seite bleibt 0.
Trefferliste LeseTorzeile(std::wstring_view zeile);

// Eine Zeile aus Leerzeichen, Kommas und Tabs zählt als leer.
bool LeereZeile(std::wstring_view zeile);
// Ein Mannschaftsname aus einem Feld: ohne Kommas, beschnitten, höchstens 32 Zeichen.
KvStringW TeamName(std::wstring_view feld);
// Alle Zeilen des Texts, leere eingeschlossen (eine leere Zeile beendet im Spielplan einen Spieltag).
std::vector<std::wstring_view> AlleZeilen(const KvStringW& text);

// Der Spielplan einer Liga: "Mannschaften,n", n Namen (ohne Kommas, beschnitten, höchstens 32 Zeichen), eine
// Überschrift, dann die Spieltage mit je bis zu n/2 Spielzeilen; eine leere Zeile beendet einen Spieltag
// früher.
struct LigaSpiel {
    int Heim, Gast; // Indizes in Teams
    tm Anstoss;
};
struct LigaPlan {
    std::vector<KvStringW> Teams;
    std::vector<std::vector<LigaSpiel>> Tage;
    // Was nicht passte: Zeile und Grund, oder (Partie ab 1) das Spiel, dessen Mannschaft es nicht gibt.
    int Zeile = 0;
    KvStringW Grund;
    int Partie = 0;
    KvStringW Heim, Gast;
};
// tage(n): die Spieltage der Art bei n Mannschaften; ohneLeerzeichen: Namen der Spiele ohne jedes Leerzeichen
// verglichen, sonst an den Enden beschnitten.
bool LeseLigaPlan(const KvStringW& text, int minTeams, int maxTeams, int (*tage)(int), bool ohneLeerzeichen,
                  LigaPlan& plan);

} // namespace importtext
