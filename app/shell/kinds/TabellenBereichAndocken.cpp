/*
 * Creates the child window of a table from the rectangle and id in its kind's description, docks
 * it on the right of the frame, and destroys it again if docking fails.
 */
#include "app/shell/kinds/TabellenBereichAndocken.h"

#include "app/shell/views/TabellenBereich.h"

namespace {

constexpr wchar_t Klasse[] = L"ZiDezedirAnsicht";

} // namespace

bool DockeTabellenBereichAn(ArtRahmen& rahmen, TabellenBereich& bereich, TurnierDokument& dok,
                            TurnierSlot slot,
                            long groesse) {
    // Must come before Create, because creating a window already sends it messages.
    bereich.SetzeDokument(dok);
    const ArtBereich& anfang = TurnierArten::Art(slot).Bereich;
    const unsigned long stil = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER;
    if (!bereich.Create(Klasse, 0, L"", stil, 0, 0, anfang.Breite, anfang.Hoehe, rahmen.Eltern(),
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(anfang.Id))))
        return false;
    if (!rahmen.DockeRechtsAn(bereich)) {
        bereich.DestroyWindow();
        return false;
    }
    rahmen.SetzeAndockBreite(bereich, groesse);
    return true;
}
