// EishockeySpiel: was jede Eishockeyart an einem ihrer Spiele gleich tut: die Torschritte (SpielTore) und den
// Anstoß setzen. Eine Art sagt nur in SpielAn, welches Spiel an einem Ort liegt (Spieltag und Spiel, Gruppe
// und Spiel, Runde, Rückspiel und Spiel); Torliste und Anstoß folgen daraus.
// EishockeyNamen: Titel und Kürzel der Tore, Namen und Logos der Mannschaften, für jede Eishockeyart gleich.
// EishockeyTabellenKopf: was die Eishockeyarten mit Tabelle daneben gleich in ihren Daten halten.
#pragma once

#include "app/shell/kinds/DokumentBeobachter.h"
#include "app/shell/kinds/SpielTore.h"
#include "app/shell/records/DelPartie.h"
#include "app/shell/records/TabPtzLegende.h"
#include "app/shell/records/Teilnehmer.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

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
    bool* Torkasten(Ort... ort) final {
        DelPartie* p = SpielAn(ort...);
        return p ? &p->TrefferOffen : nullptr;
    }
};

// Liga, Ligaphase und Gruppen: Legende der Tabellenplätze, Titel, Ligapfad und Kürzel, Punktwerte, Tabellentyp
// und Platzierungsfolge, Rollbereich und Fenstermaße; die Daten einer Art erben sie.
struct EishockeyTabellenKopf {
    KvArray<TabPtzLegende> Legende{20};
    KvStringW Titel, LigaPfad, Kuerzel;
    EishockeyPunktwerte Punkte;
    int PunkteRemis = 0;
    int TabellenTyp = 0;
    int Folge = 0;
    int Bereich[2] = {};
    int Ausdehnung[2] = {};
};

// Art erbt EishockeyNamen<Art> und lässt es an ihre Daten (friend): Titel und Kuerzel in m_D, die Mannschaften
// einer Art mit einer Liste in m_D.Teams. Was eine Art nicht hat, ruft sie nicht.
template <class Art> class EishockeyNamen {
public:
    // Gleich bis auf Leerzeichen ändert nichts.
    bool SetzeTitel(const KvStringW& titel, const KvStringW& kuerzel) {
        Art& art = static_cast<Art&>(*this);
        if (teilnehmername::GleicherName(titel, art.m_D.Titel) &&
            teilnehmername::GleicherName(kuerzel, art.m_D.Kuerzel))
            return false;
        art.m_D.Titel = titel;
        art.m_D.Kuerzel = kuerzel;
        art.Geaendert(aenderung::Namen);
        return true;
    }
    // Ein neuer Name für Mannschaft i; leer oder gleich ändert nichts.
    bool BenenneTeilnehmer(int i, const KvStringW& name) {
        Teilnehmer* t = Team(i);
        return t && static_cast<Art&>(*this).BenenneTeilnehmerUm(*t, name);
    }
    // Logo von Mannschaft i (liste leer, icon -1: keines).
    bool SetzeLogo(int i, const KvStringW& liste, int icon) {
        return static_cast<Art&>(*this).SetzeLogoVon(Team(i), liste, icon);
    }

protected:
    EishockeyNamen() = default;
    ~EishockeyNamen() = default;

private:
    Teilnehmer* Team(int i) {
        auto& teams = static_cast<Art&>(*this).m_D.Teams;
        return i >= 0 && static_cast<size_t>(i) < teams.size() ? &teams[static_cast<size_t>(i)] : nullptr;
    }
};
