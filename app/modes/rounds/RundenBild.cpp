/*
 * Finds, changes and draws a participant's logo by passing the participant's fields on to the
 * shared plan drawing and logo selection.
 */
#include "app/modes/rounds/RundenBild.h"

#include "app/shell/store/TeilnehmerLogo.h"

namespace rundenbild {

int LogoListe(RndTln& t) {
    return planbild::LogoListe(t.Name, t.ImageListe, t.IconIndex);
}

bool AendereLogo(const RndTln& t, bool zuweisen, KvStringW& liste, int& icon) {
    return WaehleTeilnehmerLogo(t.Name, zuweisen, liste, icon);
}

void Logo(Gdiplus::Graphics& g, RndTln* t, float x, float y, int sx, int sy) {
    // A null participant gives -1, so t is not dereferenced below.
    const int liste = t ? LogoListe(*t) : -1;
    if (liste >= 0) planbild::Logo(g, liste, t->IconIndex, static_cast<int>(x) - sx, static_cast<int>(y) - sy);
}

} // namespace rundenbild
