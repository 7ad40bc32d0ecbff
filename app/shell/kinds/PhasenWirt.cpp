#include "app/shell/kinds/PhasenWirt.h"

#include "app/shell/kinds/PhasenSeiten.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/program/TurnierFrame.h"

namespace phasenwirt {

bool LegeContainerAn(TurnierFrame& rahmen, OffeneArt& art, CFenster& tab, unsigned id, const SeitenHaken& setzeSeite) {
    const KvRect client = rahmen.GetClientRect();
    if (!tab.Create(L"ZiDezedirAnsicht", 0, L"", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                    client.left, client.top, client.right, client.bottom, rahmen,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id))))
        return false;
    return LegePhasenSeitenAn(rahmen, art, tab, [&](OffeneArt& teil, const KoPhase* phase) {
        setzeSeite(*teil.Haupt, phase ? phase->Reiter : nullptr, teil);
        return true;
    });
}

// Ohne die Anmeldung der Seite gingen die Befehle aus dem Menü der Phase nur an den Container, der sie nicht kennt.
void MeldeBefehleAn(TurnierFrame& rahmen, OffeneArt& art, CFenster& tab) {
    rahmen.KvXCommandMessage(&tab);
    for (int i = 0; i < OffenesTurnier::MaxTeile; ++i) {
        OffeneArt& teil = rahmen.GetApp().GetTurnier()[i];
        if (&teil != &art && teil.Haupt && teil.Art && art.Art->PhaseDerArt(teil.Slot()))
            rahmen.KvXCommandMessage(teil.Haupt.get());
    }
    rahmen.SetAktiveAnsicht(&tab);
}

} // namespace phasenwirt
