// ReiterWahl und AktiveAnsicht: wie ein Befehl aus dem Menü des Rahmens die Ansicht erreicht, die der Benutzer
// gerade sieht. Ein Reitercontainer sagt dem Rahmen, welche Ansicht unter dem gewählten Reiter steht; der Rahmen
// gibt ihr die Befehle, die "die aktive Ansicht" meinen (TurnierFrame::BefehlAnAktiveAnsicht). So fragt keine Art
// ihren Container selbst, und kein Befehl landet auf dem ersten Reiter, weil nur der angemeldet ist.
#pragma once

class CFenster;

class ReiterWahl {
public:
    virtual ~ReiterWahl() = default;
    // Die Ansicht unter dem gewählten Reiter; null, wenn keiner gewählt ist.
    virtual CFenster* GewaehlteAnsicht() = 0;
};

class AktiveAnsicht {
public:
    virtual ~AktiveAnsicht() = default;
    // Ein Befehl aus dem Menü des Rahmens, während diese Ansicht die aktive ist; true: sie hat ihn ausgeführt.
    virtual bool BefehlAlsAktive(int id) = 0;
};
