// RundenSpielSchritte: was die Runden mit Toren (ein Spiel, Hin- und Rückspiel) an einem Spiel gleich tun:
// den Anstoß setzen (RundenAnstoss, das auch die Satzrunden nehmen), die Torliste auf- und zuklappen, den
// Torknopf hervorheben, und wo die Tore eines Spiels für die gemeinsamen Torschritte liegen. Das Dokument Dok
// gibt sein Spiel über GetPartie(Runde, Spiel) und markiert eine Änderung mit seinem eigenen Markiere.
#pragma once

#include "app/modes/rounds/RundenText.h"
#include "app/shell/kinds/SpielTore.h"
#include "app/shell/records/RundenHilfe.h"

#include <utility>
#include <vector>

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

    // Eine Ergebnisdatei: jede Zeile nennt ein Spiel des Plans (Dok::KenntSpiel) und wird gleich gebucht
    // (Dok::BucheErgebnis); ein Stand, den der Dialog nicht annähme, hält an, was davor stand, bleibt. Ein
    // Torblock ohne "End" wird danach gemeldet.
    bool ImportiereErgebnisdatei(const KvStringW& pfad) {
        Dok& dok = Selbst();
        int zeileOhneEnde = 0;
        importtext::Import<rundentext::Ergebnis> imp = rundentext::ErgebnisImport(
            [&dok](const KvStringW& heim, const KvStringW& gast) { return dok.KenntSpiel(heim, gast); },
            zeileOhneEnde);
        imp.Buche = [&dok](std::vector<rundentext::Ergebnis>& alle) {
            for (const rundentext::Ergebnis& e : alle) dok.BucheErgebnis(e);
            return true;
        };
        const bool ok = dok.Importiere(pfad.getData(), {rundentext::MaxErgebnisBytes, false, true}, imp);
        if (zeileOhneEnde) dok.MeldeImportFehler(zeileOhneEnde, rundentext::TextOhneEnde, true);
        return ok;
    }

    KvArray<Trefferliste>* Torliste(int r, int m) override {
        Spiel* p = Selbst().GetPartie(r, m);
        return p ? &p->Treffer : nullptr;
    }

private:
    Dok& Selbst() { return static_cast<Dok&>(*this); }
};
