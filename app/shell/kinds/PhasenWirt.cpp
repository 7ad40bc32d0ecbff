#include "app/shell/kinds/PhasenWirt.h"

#include "app/shell/kinds/PhasenSeiten.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/kinds/ArtRahmen.h"
#include "app/shell/kinds/UeberClientBereich.h"

namespace phasenwirt {

bool LegeContainerAn(ArtRahmen& rahmen, OffeneArt& art, CFenster& tab, unsigned id,
                     const SeitenHaken& setzeSeite) {
    if (!LegeUeberClientBereichAn(rahmen, tab, L"ZiDezedirAnsicht",
                                  WS_CHILD | WS_VISIBLE | WS_BORDER | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, id))
        return false;
    return LegePhasenSeitenAn(rahmen, art, tab, [&](OffeneArt& teil, const KoPhase* phase) {
        setzeSeite(*teil.Haupt, phase ? phase->Reiter : nullptr, teil);
        return true;
    });
}

// Ohne die Anmeldung der Seite gingen die Befehle aus dem Menü der Phase nur an den Container, der sie nicht kennt.
void MeldeBefehleAn(ArtRahmen& rahmen, OffeneArt& art, CFenster& tab) {
    rahmen.LeiteBefehleAn(tab);
    for (int i = 0; i < OffenesTurnier::MaxTeile; ++i) {
        OffeneArt& teil = rahmen.GetTurnier()[i];
        if (&teil != &art && teil.Haupt && teil.Art && art.Art->PhaseDerArt(teil.Slot()))
            rahmen.LeiteBefehleAn(*teil.Haupt);
    }
    rahmen.Aktiviere(tab);
}

} // namespace phasenwirt
