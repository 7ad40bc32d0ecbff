/*
 * Wraps a knockout round document so that the group tournament can start, tick and stop its live
 * sync without knowing its class.
 */
#include "app/modes/groups/GruppenKoAbgleich.h"

#include "app/modes/rounds/RndDok.h"

#include <new>

namespace {

// Holds a plain reference; the phase document must outlive the bridge.
class RundenAbgleich : public GruppenTurnierDok::KoAbgleich {
public:
    explicit RundenAbgleich(RndDok& dok) : m_Dok(dok) {}

    bool Starte(const KvStringW& ligaPfad, const KvArray<GroupData>& gruppen, const SYSTEMTIME& jetzt) override {
        // The document receives its settings in any case, but without final-round groups no sync
        // starts and the result is false.
        m_Dok.SetIstKoPhase(true);
        m_Dok.SetLigaPfad(ligaPfad);
        m_Dok.SetOpenligaGruppen(gruppen);
        return gruppen.GetAnzahlElemente() > 0 && m_Dok.StarteOpenligaSync(jetzt);
    }
    void Beende() override { m_Dok.BeendeOpenligaSync(); }
    bool IstAktiv() const override { return m_Dok.IstOpenligaSyncAktiv(); }
    bool Takt(const SYSTEMTIME& jetzt) override { return m_Dok.OpenligaSyncTakt(jetzt); }

private:
    RndDok& m_Dok;
};

} // namespace

std::unique_ptr<GruppenTurnierDok::KoAbgleich> KoAbgleichFuer(TurnierDokument* phase) {
    // Runden mit Hin- und Rückspiel und Satzrunden gleichen als Phase noch nicht ab.
    if (auto* runden = dynamic_cast<RndDok*>(phase))
        return std::unique_ptr<GruppenTurnierDok::KoAbgleich>(new (std::nothrow) RundenAbgleich(*runden));
    return nullptr;
}
