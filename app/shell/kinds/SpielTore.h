// SpielTore: die Torschritte eines Turnierdokuments (ein Tor dazu, ändern, löschen), einmal für alle Arten.
// Eine Art erbt sie mit der Art, wie sie ein Spiel findet (Ort: etwa Spieltag und Spiel, oder ein Zeiger
// auf die Partie), und sagt nur in Torliste, welche Torliste an diesem Ort liegt. Der Rest ist für alle
// gleich: die Liste bleibt nach Stand geordnet, ein Ort ohne Spiel oder ein Index außerhalb der Liste
// ändert nichts, und jede gelungene Änderung endet mit genau einem Geaendert(Plan).
#pragma once

#include "app/shell/kinds/DokumentBeobachter.h"
#include "app/shell/kinds/TurnierDokument.h"
#include "app/shell/records/Trefferliste.h"

#include "gantrel/base/KvArray.h"

template <class... Ort> class SpielTore {
public:
    SpielTore(const SpielTore&) = delete;
    SpielTore& operator=(const SpielTore&) = delete;

    // Ein neues Tor braucht eine Seite (1 Heim, 2 Gast): der Torschütze zählt für sein Team.
    bool FuegeTorHinzu(Ort... ort, const Trefferliste& tor) {
        if (tor.Seite != 1 && tor.Seite != 2) return false;
        return Aendere(Torliste(ort...), [&](KvArray<Trefferliste>& tore) {
            return Trefferliste::FuegeTorEin(tore, tor);
        });
    }
    bool AendereTor(Ort... ort, int index, const Trefferliste& tor) {
        return Aendere(Torliste(ort...), [&](KvArray<Trefferliste>& tore) {
            return Trefferliste::ErsetzeTor(tore, index, tor);
        });
    }
    bool LoescheTor(Ort... ort, int index) {
        return Aendere(Torliste(ort...), [&](KvArray<Trefferliste>& tore) {
            return Trefferliste::EntferneTor(tore, index);
        });
    }
    // Klappt die Torliste des Spiels an ort auf oder zu. Die Marke steht in der Datei, ist aber Ansicht:
    // keine Änderung, keine Meldung; die klappende Seite legt sich selbst neu aus. false ohne Spiel.
    bool KlappeTore(Ort... ort) {
        bool* offen = Torkasten(ort...);
        if (!offen) return false;
        *offen = !*offen;
        return true;
    }

protected:
    // dok ist das Dokument selbst (this der Art).
    explicit SpielTore(TurnierDokument* dok) : m_Dok(*dok) {}
    ~SpielTore() = default;

    // Die Torliste des Spiels an ort, wenn es ein Spiel dieses Dokuments ist, das Tore hat; sonst null.
    virtual KvArray<Trefferliste>* Torliste(Ort... ort) = 0;
    // Die Marke "Torliste offen" des Spiels an ort, wie bei Torliste; null, wo die Art sie nicht hergibt.
    virtual bool* Torkasten(Ort... /*ort*/) { return nullptr; }
    // Für weitere Schritte an einem Spiel, die eine Familie von Arten teilt (EishockeySpiel).
    void PlanGeaendert() { m_Dok.Geaendert(aenderung::Plan); }

private:
    template <class Schritt> bool Aendere(KvArray<Trefferliste>* tore, Schritt&& schritt) {
        if (!tore || !schritt(*tore)) return false;
        m_Dok.Geaendert(aenderung::Plan);
        return true;
    }

    TurnierDokument& m_Dok;
};
