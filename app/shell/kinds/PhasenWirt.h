// Was ein Wirt einer K.-o.-Phase mit Reitercontainer zeigt: der Reitercontainer über dem Client-Bereich,
// darin die Seite jeder Phase, deren Art eine mitbringt, und danach die Befehle des Rahmens für Container und
// Phasenseiten. Die Seiten bekommen sie auch: das Menü der Phase steht in der Leiste, ihre Befehle beantwortet
// allein die Seite.
#pragma once

#include "app/shell/kinds/AnsichtAnlegen.h"
#include "app/shell/kinds/TurnierDokument.h"
#include "app/shell/kinds/ArtRahmen.h"

#include <functional>

class CFenster;
class ArtRahmen;
struct KoPhase;
struct OffeneArt;

namespace phasenwirt {

// Erzeugt das Fenster des Containers tab mit der Kennung id und darin die Seiten der Phasen; setzeSeite
// nimmt jede Seite mit ihrem Reitertext (null: die Vorgabe des Containers) und ihrem Teil. false, wenn ein
// Fenster nicht entsteht.
using SeitenHaken = std::function<void(CFenster& seite, const wchar_t* reiter, OffeneArt& teil)>;
bool LegeContainerAn(ArtRahmen& rahmen, OffeneArt& art, CFenster& tab, unsigned id,
                     const SeitenHaken& setzeSeite);

// Container und Phasenseiten bekommen die Befehle des Rahmens; der Container wird die aktive Ansicht.
void MeldeBefehleAn(ArtRahmen& rahmen, OffeneArt& art, CFenster& tab);

// Der Container einer Gruppenart (Tab mit SetGruppen, SetSeite, SetPhasenDokument und Id) über dem Rest, darin
// die Seite der K.-o.-Phase mit ihrem Dokument, wenn deren Art eine Seite mitbringt; er wird das Hauptfenster
// der Art. Der Container, getippt; null, wenn ein Fenster nicht entsteht.
template <class Tab, class Dok>
Tab* LegeGruppenContainerAn(ArtRahmen& rahmen, OffeneArt& art, Dok& dok) {
    auto tab = LegeAnsichtAn<Tab>(art, dok, static_cast<AnsichtsRahmen&>(rahmen));
    if (!tab) return nullptr;
    Tab& container = *tab;
    if (!LegeContainerAn(rahmen, art, container, Tab::Id,
                         [&container](CFenster& seite, const wchar_t* reiter, OffeneArt& teil) {
                             container.SetSeite(&seite, reiter);
                             container.SetPhasenDokument(teil.Dokument.get());
                         }))
        return nullptr;
    art.Haupt = std::move(tab);
    return &container;
}

} // namespace phasenwirt
