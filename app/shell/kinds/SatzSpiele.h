// Was die Satzarten (Jeder gegen Jeden in Sätzen, Satzmodus Gruppe) an ihren Partien gleich tun: eine neue
// Partie mit offenen Sätzen füllen, die offenen Partien nach einer Buchung zählen, eine Partie nach Heim und
// Gast finden, die Tabelle allein nach den Zählern ordnen und den Anfang einer Zeile des Satzimports lesen.
// Die Runden sind Spieltage oder Gruppen.
#pragma once

#include "app/shell/records/Satz.h"
#include "app/shell/records/Teilnehmer.h"

#include "gantrel/base/KvStringW.h"

#include <string_view>
#include <vector>

struct Tabellenreihe;
struct Teilnehmer;
namespace importtext {
class Leser;
}

namespace satzspiele {

// Hängt spiele Spiele mit je bestOf offenen Sätzen an; false, wenn der Speicher nicht reicht.
bool FuelleSpiele(SatzJgJRundenPartie& partie, int bestOf, int spiele);
// Schreibt gewonnene Sätze, Entscheidung jedes Spiels und gewonnene Spiele der Partie aus ihren gebuchten
// Sätzen neu, ohne einen Zähler anzufassen: für Schritte, die mehrere Sätze nacheinander prüfen, bevor die Art
// ihre Tabellen neu zählt.
SatzWertung::Nachrechnung SchreibeStaende(const SatzWertung& w, SatzJgJRundenPartie& partie);
// Die erste Partie der Runden mit diesem Heim und Gast, ohne Leerzeichen verglichen; runde bekommt
// ihre Runde.
SatzJgJRundenPartie* FindePartie(SatzJgJRunden* runden, int anzahl, const KvStringW& heim,
                                 const KvStringW& gast, int* runde = nullptr);
// Punkte aus Siegen und Unentschieden.
void RechnePunkte(Teilnehmer& t, int sieg, int unentschieden);
// Ob spiel zur Partie gehört und satz zu spiel.
bool GehoertZu(const SatzJgJRundenPartie& partie, const SatzJgjSpiele& spiel, const SatzPartien& satz);
// Schreibt den Satz als gebucht (diese Punkte, fertig; Laufmarke, Overtime und Penalty weg), wenn er zählen
// kann wie bei SatzWertung::BucheSatz: beide Seiten besetzt, der Satz gehört zur Partie und ist noch nicht
// gebucht, die Partie ist ohne ihn nicht komplett und sein Spiel nicht entschieden. Zähler und Stände
// bleiben, wie sie sind: die rechnet die Art danach aus allen Sätzen neu. false: nichts geschrieben.
bool SchreibeSatz(const SatzWertung& w, SatzJgJRundenPartie& partie, SatzJgjSpiele& spiel, SatzPartien& satz,
                  int heim, int gast);
// Ein gebuchter Satz nach der Entscheidung seines Spiels zählte nicht (etwa wenn ein früherer Satz berichtigt
// wurde): er wird offen und behält seine Punkte. Ein Satz mit gleichen Punkten gewinnt keiner Seite etwas,
// wie in der Wertung. true, wenn ein Satz geöffnet wurde.
bool OeffneSaetzeNachEntscheidung(const SatzWertung& w, SatzJgjSpiele& spiel);
// Ordnet n Reihen nach der Folge des Satzmodus; die Zähler stehen in den n Teilnehmern ab feld.
void OrdneNachZaehlern(Tabellenreihe* reihen, Teilnehmer* feld, int n);

// Ein Satzergebnis des Imports: Heim, Gast, "Spiel g", "Satz s", "h:a".
struct Satzzeile {
    int Nummer = 0;
    SatzJgJRundenPartie* Partie = nullptr;
    int Spiel = 0;
    int Satz = 0;
    int Heim = 0;
    int Gast = 0;
};
// Die Felder nach Heim und Gast, wie sie in der Zeile stehen; die Punkte ohne Leerzeichen und CR an den
// Enden.
struct Satzfelder {
    std::wstring_view Spiel, Satz, Punkte;
};
// Liest Heim und Gast, findet ihre Partie in den Runden und die Nummern von Spiel und Satz. false (gemeldet),
// wenn es die Partie nicht gibt; ob Spiel, Satz und Punkte taugen, prüft die Art nach ihren Regeln.
bool LiesSatzzeile(importtext::Leser& l, SatzJgJRunden* runden, int anzahl, Satzzeile& s, Satzfelder& f);
// Die Partien der Runden, wie FindePartie sie fände, zum Nachschlagen je Zeile eines Imports.
using PartienVerzeichnis = teilnehmername::PaarVerzeichnis<SatzJgJRundenPartie>;
void Verzeichne(SatzJgJRunden* runden, int anzahl, PartienVerzeichnis& v);
// Dasselbe mit den Partien aus einem Verzeichnis.
bool LiesSatzzeile(importtext::Leser& l, const PartienVerzeichnis& v, Satzzeile& s, Satzfelder& f);
// Nimmt die Zeile, wenn ihr Stand eine Eingabe wäre; sonst gemeldet und false.
bool NimmSatzzeile(importtext::Leser& l, const Satzzeile& s, std::vector<Satzzeile>& saetze);

} // namespace satzspiele
