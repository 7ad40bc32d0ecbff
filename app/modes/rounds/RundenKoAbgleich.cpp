/*
 * Gives a host one KoAbgleich interface to whichever of the three round documents its phase is.
 * The bridge holds a reference, so the document must outlive it.
 */
#include "app/modes/rounds/RundenKoAbgleich.h"

#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/RndHRDok.h"
#include "app/modes/rounds/SatzTurnierDok.h"

#include <new>

namespace {

// Alle drei Runden-Arten gleichen mit denselben Schritten ab.
template <class Dok> class RundenAbgleich : public KoAbgleich {
public:
    explicit RundenAbgleich(Dok& dok) : m_Dok(dok) {}

    bool Starte(const KvStringW& ligaPfad, const KvArray<GroupData>& gruppen, const SYSTEMTIME& jetzt) override {
        // Flag, path and groups are set before the start, which relies on them. They stay set even
        // when empty groups make this return false.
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

template <class Dok> std::unique_ptr<KoAbgleich> Bruecke(Dok* dok) {
    return std::unique_ptr<KoAbgleich>(new (std::nothrow) RundenAbgleich<Dok>(*dok));
}

} // namespace

std::unique_ptr<KoAbgleich> KoAbgleichFuer(TurnierDokument* phase) {
    // dynamic_cast turns a null phase into null, so that ends in nullptr too, as does a failed
    // allocation in Bruecke.
    if (auto* runden = dynamic_cast<RndDok*>(phase)) return Bruecke(runden);
    if (auto* hinRueck = dynamic_cast<RndHRDok*>(phase)) return Bruecke(hinRueck);
    if (auto* saetze = dynamic_cast<SatzTurnierDok*>(phase)) return Bruecke(saetze);
    return nullptr;
}
