// DelPartie und DELSpieltage: das Eishockeyspiel zweier Teilnehmer mit seinen Drittelergebnissen und ein
// Spieltag solcher Spiele. Die Regeln am Eishockeyspiel (Drittel aus den Toren, Seitentausch, Ergebnis- und
// Zustandstext) und was der Ergebnisdialog eines Spiels zurückgibt (DelStand) teilen alle Eishockeyarten; sie
// stehen hier.
#pragma once

#include "app/shell/records/Trefferliste.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <ctime>
#include <vector>

struct Teilnehmer;

// Stellen der Drittelwerte: je Abschnitt Heim, dann Gast.
enum DrittelWert : int {
    DwErstesHeim = 0,
    DwErstesGast = 1,
    DwZweitesHeim = 2,
    DwZweitesGast = 3,
    DwDrittesHeim = 4,
    DwDrittesGast = 5,
    DwOvertimeHeim = 6,
    DwOvertimeGast = 7,
    DwPenaltyHeim = 8,
    DwPenaltyGast = 9,
};

struct DelPartie {
    static constexpr int AnzahlDrittelwerte = 10;

    Teilnehmer* Heim = nullptr;
    Teilnehmer* Gast = nullptr;
    int ToreHeim = 0;
    int ToreGast = 0;
    int Status = -1; // bleibt beim Seitentausch; die Planprüfung setzt es zurück auf 0
    bool Fertig = false;
    bool Laeuft = false;
    bool Overtime = false; // höchstens eines von Overtime und Penalty ist gesetzt
    bool Penalty = false;
    bool AnstossBekannt = false;
    tm Anstoss{};
    Gdiplus::RectF Rechteck;
    bool TrefferOffen = false;
    bool TrefferAuswahl = false;
    Gdiplus::RectF TrefferRechteck;
    Gdiplus::RectF TrefferKnopf;
    Gdiplus::RectF BildRechteck1;
    Gdiplus::RectF BildRechteck2;
    int Drittel[AnzahlDrittelwerte] = {};
    KvArray<Trefferliste> Treffer{20};

    // Drittelergebnisse aus den Toren (Minute bis 20, 40, 60), dazu Overtime oder Penalty 1:0 für die
    // Seite mit mehr Toren. Ohne Tore werden nur die drei Drittel geleert.
    void BerechneDrittel();
    // Tauscht Teilnehmer, Endstand, die fünf Paare und die Seiten der Tore; Status, Marken und Anstoß
    // bleiben.
    void VertauscheSeiten();
    // "3 : 2 (1:0 ; 0:1 ; 1:1 ; 1:0)": Endstand, drei Drittel, dazu Overtime oder "0:0 ; " und Penalty.
    KvStringW GetErgebnisText() const;
    // Nur der Teil ab den Dritteln: " (1:0 ; 0:1 ; 1:1 ; 1:0)"; die Arten setzen ihren Stand davor.
    KvStringW GetDrittelText() const;
    // "24.05.2024  19:30  Ende Overtime", ohne bekannten Anstoß nur das Wort.
    KvStringW GetStatusText() const;

    // Die Regeln der Drittel und des Seitentauschs, die Spiel und Serienspiel teilen: drittel sind die zehn
    // Werte in der Reihenfolge von DrittelWert.
    static void BerechneDrittel(const KvArray<Trefferliste>& tore, int toreHeim, int toreGast, bool overtime,
                                bool penalty, int* drittel);
    static void TauscheDrittel(int* drittel);
    // Nur die Paare der Entscheidung: Overtime oder Penalty 1:0 für die Seite mit mehr Toren, sonst beide 0:0.
    static void SetzeEntscheidung(int toreHeim, int toreGast, bool overtime, bool penalty, int* drittel);

    // Die Reihenfolge, in der die Ansichten eine Spielliste zeigen: Indizes nach Anstoß (ohne Anstoß zuerst),
    // getauscht wie die Pläne es immer taten; die Liste selbst bleibt, wie sie ist.
    static std::vector<int> NachAnstoss(const KvArray<DelPartie>& liste);

    // Die Zustandszeile, die Spiel und Serienspiel teilen.
    static KvStringW StatusText(bool fertig, bool laeuft, bool overtime, bool penalty, bool anstossBekannt,
                                const tm& anstoss);
};

struct DELSpieltage {
    int Nummer = 0; // ab 1; die Arten nummerieren beim Anlegen
    KvArray<DelPartie> Partien{20};

    // Spielt die Mannschaft (an den Enden beschnitten verglichen) in einem Spiel des Tages?
    bool Spielt(const KvStringW& name) const;
};

// Wie ein Spiel entschieden wurde.
enum class DelEntscheidung { Regulaer, Overtime, Penalty };
// Die Entscheidung nach den Marken eines Spiels (Penalty vor Overtime); ein offenes hat keine.
inline DelEntscheidung EntscheidungVon(bool fertig, bool overtime, bool penalty) {
    if (!fertig) return DelEntscheidung::Regulaer;
    return penalty    ? DelEntscheidung::Penalty
           : overtime ? DelEntscheidung::Overtime
                      : DelEntscheidung::Regulaer;
}

// Was der Ergebnisdialog eines Spiels zurückgibt: Endstand, die zehn Abschnittswerte und der Zustand.
struct DelStand {
    int Heim = 0;
    int Gast = 0;
    int Drittel[DelPartie::AnzahlDrittelwerte] = {};
    bool Fertig = false;
    bool Laeuft = false;
    DelEntscheidung Art = DelEntscheidung::Regulaer;
    // Wo der Dialog stand (Bildschirm, links oben). Fragt ein Weg mit diesem Stand noch einmal (nach einer
    // Ablehnung), steht der Dialog wieder dort statt unter der Maus.
    bool MitOrt = false;
    int OrtX = 0;
    int OrtY = 0;
};

// Was ein Ergebnis an einem Spiel ausmacht (Stand, Status, Marken, die zehn Werte): vor und nach einer Eingabe
// genommen sagt es, ob sie etwas änderte.
struct DelErgebnis {
    explicit DelErgebnis(const DelPartie& p);
    bool operator==(const DelErgebnis&) const = default;

    int ToreHeim;
    int ToreGast;
    int Status;
    bool Fertig;
    bool Laeuft;
    bool Overtime;
    bool Penalty;
    int Drittel[DelPartie::AnzahlDrittelwerte];
};
