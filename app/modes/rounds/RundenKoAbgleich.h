// Die Runden-Arten als K.-o.-Phase im Live-Abgleich eines Wirts (Gruppen, Ligaphase): der Wirt startet, taktet
// und beendet sie über diese Brücke. Die Phase bekommt den Ligapfad des Turniers und die Endrunden-Gruppen der
// Liga. Alle drei Arten gleichen mit denselben Schritten ab; ihre Anmeldung trägt die Brücke ein
// (TurnierArtAnmeldung::PhasenAbgleich), ein Wirt fragt nur die Beschreibung seiner Phase.
#pragma once

#include "app/shell/kinds/KoAbgleich.h"

#include "gantrel/window/KvDokument.h"

#include <memory>
#include <new>

namespace runden {

template <class Dok> class Abgleich : public KoAbgleich {
public:
    explicit Abgleich(Dok& dok) : m_Dok(dok) {}

    // Satzrunden folgen der Liga nur mit einem Satz je Spiel; die anderen Runden immer.
    bool KannAbgleichen() const override {
        if constexpr (requires(const Dok& d) { d.GetBestOf(); })
            return m_Dok.GetBestOf() <= 1;
        else
            return true;
    }
    bool Starte(const KvStringW& ligaPfad, const KvArray<GroupData>& gruppen, const SYSTEMTIME& jetzt) override {
        m_Dok.SetIstKoPhase(true);
        m_Dok.SetLigaPfad(ligaPfad);
        m_Dok.SetOpenligaGruppen(gruppen);
        return gruppen.GetAnzahlElemente() > 0 && m_Dok.StarteOpenligaSync(jetzt);
    }
    void Beende() override { m_Dok.BeendeOpenligaSync(); }
    bool IstAktiv() const override { return m_Dok.IstOpenligaSyncAktiv(); }
    bool Takt(const SYSTEMTIME& jetzt) override { return m_Dok.OpenligaSyncTakt(jetzt); }

private:
    Dok& m_Dok;
};

} // namespace runden

// Die Brücke zur Phase phase; null ohne Phase oder ohne Speicher.
template <class Dok> std::unique_ptr<KoAbgleich> KoAbgleichFuer(Dok* phase) {
    if (!phase) return nullptr;
    return std::unique_ptr<KoAbgleich>(new (std::nothrow) runden::Abgleich<Dok>(*phase));
}

// Der Haken der Anmeldung: null, wenn dok keins der Art Dok ist.
template <class Dok> std::unique_ptr<KoAbgleich> PhasenAbgleichDer(KvDokument& dok) {
    return KoAbgleichFuer(dynamic_cast<Dok*>(&dok));
}
