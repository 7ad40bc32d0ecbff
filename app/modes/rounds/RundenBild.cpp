#include "app/modes/rounds/RundenBild.h"

#include "app/shell/store/TeilnehmerLogo.h"
#include "app/shell/store/TeilnehmerSpeicher.h"

namespace rundenbild {

int LogoListe(RndTln& t) {
    TurnierApp* app = TurnierApp::Get();
    if (!app) return -1;
    const auto brauchbar = [app](int liste, int icon) {
        return liste >= 0 && icon >= 0 && icon < app->GetAnzahlIcons(liste);
    };
    const int liste = t.ImageListe.getCount() ? app->FindeImageListe(t.ImageListe) : -1;
    if (liste >= 0) return brauchbar(liste, t.IconIndex) ? liste : -1;
    if (!app->GetSpeicher().IstTeilnehmerDbOffen()) return -1;
    KvStringW name;
    int icon = -1;
    int gefunden = -1;
    if (!app->GetSpeicher().HoleTeilnehmerIcon(t.Name, name, icon, gefunden)) return -1;
    gefunden = name.getCount() ? app->FindeImageListe(name) : -1;
    if (!brauchbar(gefunden, icon)) return -1;
    // Gemerkt, damit das nächste Zeichnen das Logo gleich findet; das ist keine Änderung des Plans.
    t.ImageListe = name;
    t.IconIndex = icon;
    return gefunden;
}

bool AendereLogo(const RndTln& t, bool zuweisen, KvStringW& liste, int& icon) {
    return WaehleTeilnehmerLogo(t.Name, zuweisen, liste, icon);
}

void Logo(Gdiplus::Graphics& g, RndTln* t, float x, float y, int sx, int sy) {
    const int liste = t ? LogoListe(*t) : -1;
    if (liste >= 0) planbild::Logo(g, liste, t->IconIndex, static_cast<int>(x) - sx, static_cast<int>(y) - sy);
}

} // namespace rundenbild
