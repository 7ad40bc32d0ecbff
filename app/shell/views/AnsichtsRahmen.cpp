/*
 * Answers a view's questions about neighbouring views, documents and phases by passing each one to
 * the open tournament that the derived frame supplies through GetTurnier. Nothing is stored or
 * checked here, so a null result comes straight from OffenesTurnier.
 */
#include "app/shell/views/AnsichtsRahmen.h"

#include "app/shell/kinds/KoAbgleich.h"
#include "app/shell/kinds/OffenesTurnier.h"

CFenster* AnsichtsRahmen::GetBereich(TurnierSlot slot) const {
    return GetTurnier().GetBereich(slot);
}

CFenster* AnsichtsRahmen::GetHauptAnsicht(TurnierSlot slot) const {
    return GetTurnier().GetHauptAnsicht(slot);
}

TurnierDokument* AnsichtsRahmen::DokumentIm(TurnierSlot slot) const {
    return GetTurnier().Dokument(slot);
}

CFenster* AnsichtsRahmen::BereichVon(const KvDokument& dok) const {
    return GetTurnier().BereichVon(dok);
}

CFenster* AnsichtsRahmen::HauptAnsichtVon(const KvDokument& dok) const {
    return GetTurnier().HauptAnsichtVon(dok);
}

TurnierDokument* AnsichtsRahmen::DokumentNeben(const KvDokument& wirt) const {
    return GetTurnier().DokumentNeben(wirt);
}

// Not const, unlike the lookups above, so this call and PhasenAbgleichNeben reach the tournament
// through the non-const GetTurnier.
std::unique_ptr<KoAbgleich> AnsichtsRahmen::PhasenAbgleich(const KvDokument* phase) {
    return GetTurnier().PhasenAbgleich(phase);
}

std::unique_ptr<KoAbgleich> AnsichtsRahmen::PhasenAbgleichNeben(const KvDokument& wirt) {
    return GetTurnier().PhasenAbgleichNeben(wirt);
}
