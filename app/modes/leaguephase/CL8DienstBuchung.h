// CL8DienstBuchung: bucht Spiele von OpenligaDB wie Ergebnisse aus dem Dialog (Abgleich und "Check Runden");
// geaendert sagt, ob sich dabei etwas zeigte. Ein Duell bekommt seinen Sieger über dieselbe Regel wie in der
// Ansicht (BucheDuell): erst wenn beide Spiele fertig sind und die Summe nicht gleich steht. Markiert nicht;
// das tut der Durchgang, in dem gebucht wird.
#pragma once

#include "app/shell/records/OpenligaDaten.h"

#include <windows.h>

class CL8SPTurnierDok;
struct Partie;

class CL8DienstBuchung {
public:
    CL8DienstBuchung(CL8SPTurnierDok& dok, bool& geaendert) : m_Dok(dok), m_Geaendert(geaendert) {}

    // false, wenn das Spiel nicht im Plan ist.
    bool Spieltagsspiel(const matcholgdb& s, const SYSTEMTIME& jetzt);
    bool Playoffspiel(Partie& p, const matcholgdb& s);

private:
    CL8SPTurnierDok& m_Dok;
    bool& m_Geaendert;
};
