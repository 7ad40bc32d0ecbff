// RundenSpielSchritte: was die Runden mit Toren (ein Spiel, Hin- und Rückspiel) an einem Spiel gleich tun:
// den Anstoß setzen (RundenAnstoss, das auch die Satzrunden nehmen), die Torliste auf- und zuklappen, den
// Torknopf hervorheben, und wo die Tore eines Spiels für die gemeinsamen Torschritte liegen. Das Dokument Dok
// gibt sein Spiel über GetPartie(Runde, Spiel) und markiert eine Änderung mit seinem eigenen Markiere.
#pragma once

#include "app/shell/kinds/SpielTore.h"
#include "app/shell/records/RundenHilfe.h"

#include <utility>

// Der Anstoß eines Spiels (Zeitplan, Import), in allen drei Runden-Arten (auch den Satzrunden).
template <class Dok, class Spiel> class RundenAnstoss {
public:
    bool SetzeAnstoss(int r, int m, int tag, int monat, int jahr, int stunde, int minute) {
        Dok& dok = static_cast<Dok&>(*this);
        // Das Dokument ändert sein eigenes Spiel; lesen lässt es jede Art über GetPartie.
        Spiel* p = const_cast<Spiel*>(std::as_const(dok).GetPartie(r, m));
        if (!p) return false;
        rundenplan::SetzeAnstoss(*p, tag, monat, jahr, stunde, minute);
        dok.Markiere();
        return true;
    }

protected:
    RundenAnstoss() = default;
    ~RundenAnstoss() = default;
};

template <class Dok, class Spiel>
class RundenSpielSchritte : public RundenAnstoss<Dok, Spiel>, public SpielTore<int, int> {
public:
    // Die Torliste auf- oder zuklappen: Ansichtszustand, keine Änderung.
    void KlappeTore(int r, int m) {
        if (Spiel* p = Selbst().GetPartie(r, m)) p->TrefferOffen = !p->TrefferOffen;
    }
    // Die Maus steht über dem Torknopf: Ansichtszustand, keine Änderung.
    void SetzeKnopfAuswahl(int r, int m, bool an) {
        if (Spiel* p = Selbst().GetPartie(r, m)) p->TrefferAuswahl = an;
    }

protected:
    explicit RundenSpielSchritte(TurnierDokument* dok) : SpielTore(dok) {}
    ~RundenSpielSchritte() = default;

    KvArray<Trefferliste>* Torliste(int r, int m) override {
        Spiel* p = Selbst().GetPartie(r, m);
        return p ? &p->Treffer : nullptr;
    }

private:
    Dok& Selbst() { return static_cast<Dok&>(*this); }
};
