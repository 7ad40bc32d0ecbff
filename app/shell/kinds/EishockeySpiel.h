// EishockeySpiel: was jede Eishockeyart an einem ihrer Spiele gleich tut: die Torschritte (SpielTore) und den
// Anstoß setzen. Eine Art sagt nur in SpielAn, welches Spiel an einem Ort liegt (Spieltag und Spiel, Gruppe
// und Spiel, Runde, Rückspiel und Spiel); Torliste und Anstoß folgen daraus.
#pragma once

#include "app/shell/kinds/SpielTore.h"
#include "app/shell/records/DelPartie.h"

#include <ctime>

template <class... Ort> class EishockeySpiel : public SpielTore<Ort...> {
public:
    // Anstoß in Kalenderwerten (Monat 1 bis 12, volles Jahr); bekannt false löscht ihn, damit keine alte Zeit
    // stehen bleibt.
    bool SetzeAnstoss(Ort... ort, bool bekannt, const tm& anstoss) {
        DelPartie* p = SpielAn(ort...);
        if (!p) return false;
        p->AnstossBekannt = bekannt;
        p->Anstoss = bekannt ? anstoss : tm{};
        this->PlanGeaendert();
        return true;
    }

protected:
    explicit EishockeySpiel(TurnierDokument* dok) : SpielTore<Ort...>(dok) {}
    ~EishockeySpiel() = default;

    // Das Spiel an ort; null, wenn dort keines liegt.
    virtual DelPartie* SpielAn(Ort... ort) = 0;

    KvArray<Trefferliste>* Torliste(Ort... ort) final {
        DelPartie* p = SpielAn(ort...);
        return p ? &p->Treffer : nullptr;
    }
};
