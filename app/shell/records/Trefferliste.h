// Trefferliste und TlnTore: ein Tor eines Spiels und eine Zeile einer Torschützenliste. Jeder Spielrecord
// hält seine Tore als KvArray<Trefferliste>; die Texte einer Torzeile, der Seitentausch der Tore und der
// Aufbau der Torschützenliste aus den Toren gelten für alle Turnierarten und stehen darum hier.
#pragma once

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvStringA.h"
#include "gantrel/base/KvStringW.h"

#include <objidl.h>
#include <gdiplus.h>

struct Teilnehmer;

struct Trefferliste {
    KvStringW Torschuetze;
    KvStringW Minute;   // absolute Spielminute als Dezimaltext
    int Seite = 0;      // 1 Heim, 2 Gast, 0 unbekannt
    int StandHeim = -1; // Spielstand nach dem Tor, -1 unbekannt
    int StandGast = -1;
    bool Eigentor = false;      // "|ET"
    bool Elfmeter = false;      // "|EM"
    bool Nachspielzeit = false; // "|NSZ"; im Eishockey ein Tor der Verlängerung
    Gdiplus::RectF LoeschBox;
    Gdiplus::RectF ZeilenBox;

    // Die Marken in fester Reihenfolge: "|EM", "|ET", dann drittesZeichen für die dritte Marke ("|NSZ",
    // im Playoff des Eishockeys "|OT"; leer oder null: keine dritte Marke).
    KvStringW GetMarken(const wchar_t* drittesZeichen = L"|NSZ") const;
    // Die Minute, wie sie die Fußballansichten zeigen: ein Tor der Nachspielzeit nach der Halbzeit oder
    // bis 15 Minuten nach dem Spielende als "45' + 2"; sonst der gespeicherte Text.
    KvStringW GetMinutenText(int halbzeit, int spielzeit) const;
    // Die Zeile des Tors: Heimtor "Name(3)  23' |ET|  1 : 0", Gasttor "1 : 1  Name(2)  67' |EM|";
    // ohne bekannte Seite leer. treffer ist die Zahl des Schützen aus dem Torschützenspeicher.
    KvStringW GetZeile(unsigned treffer, const KvStringW& minutenText,
                       const wchar_t* drittesZeichen = L"|NSZ") const;

    // Heim und Gast tauschen: Seite 1 und 2 und die beiden Spielstände; Seite 0 bleibt 0.
    void TauscheSeite();
    static void TauscheSeiten(KvArray<Trefferliste>& tore);

    // Ordnet die Tore nach dem Spielstand: für jedes Paar i < j wird getauscht, wenn j weniger Heimtore
    // zeigt, dann (mit dem Paar, wie es nun steht), wenn j weniger Gasttore zeigt.
    static void SortiereNachStand(KvArray<Trefferliste>& tore);
    // Ordnet einen gelesenen Torblock einmal nach Stand (Heim, dann Gast), gleiche Stände in der Folge des
    // Blocks: für Importe, bei denen ein Block so lang sein darf wie die Datei (n log n statt n²).
    static void OrdneBlockNachStand(KvArray<Trefferliste>& tore);
    // Gibt jedem Tor die Seite aus dem Stand: steigt der Heimstand gegen das vorige Tor (am Anfang 0:0),
    // ist es ein Heimtor, steigt der Gaststand, ein Gasttor (das gilt, wenn beide steigen). Sonst bleibt die
    // Seite, wie sie war.
    static void SetzeSeitenNachStand(KvArray<Trefferliste>& tore);
    // Die Torliste eines Spiels ändern, nach Stand geordnet: ein neues Tor dazu, Tor index ersetzen, Tor
    // index herausnehmen (der Stand seiner Seite sinkt bei ihm und jedem späteren Tor um eins). false bei
    // einem Index außerhalb der Liste oder ohne Speicher.
    static bool FuegeTorEin(KvArray<Trefferliste>& tore, const Trefferliste& tor);
    static bool ErsetzeTor(KvArray<Trefferliste>& tore, int index, const Trefferliste& tor);
    static bool EntferneTor(KvArray<Trefferliste>& tore, int index);
    // Ob zwei Torlisten dieselben Tore halten (Schütze, Minute, Seite, Stand, Marken); die Kästen der
    // Ansichten zählen nicht.
    static bool GleicheTore(const KvArray<Trefferliste>& a, const KvArray<Trefferliste>& b);
};

struct TlnTore {
    KvStringA Torschuetze; // in der ANSI-Codepage, verglichen wird genau
    KvStringW Team;        // leer, wenn die Seite des Tors unbekannt ist
    KvStringW TeamImageListName;
    int TeamIndexIcon = 0; // -1, wenn die Seite des Tors unbekannt ist
    long long IdTor = 0;
    int Treffer = 0;
    bool Gefunden = false;

    // "Team : Schütze hat 3 Treffer", so zeigt die Torschützenliste die Zeile.
    KvStringW GetZeile() const;

    // Zählt ein Tor in die Liste: ein vorhandener Schütze bekommt einen Treffer mehr, ein neuer kommt
    // mit 1 und dem Team seiner Seite ans Ende. Tore ohne Schützen zählen nicht.
    static void ZaehleTor(KvArray<TlnTore>& liste, const Trefferliste& tor, const Teilnehmer* heim,
                          const Teilnehmer* gast);
    static void ZaehleTore(KvArray<TlnTore>& liste, const KvArray<Trefferliste>& tore, const Teilnehmer* heim,
                           const Teilnehmer* gast);
    // Meiste Treffer zuerst, durch Tauschen (i < j, getauscht, wenn i weniger hat); wo gleich viele landen,
    // bestimmt dieser Tausch, nicht die Reihenfolge, in der sie kamen.
    static void Sortiere(KvArray<TlnTore>& liste);
};
