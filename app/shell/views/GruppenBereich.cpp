/*
 * Connects the flat row numbering of the table with its layout in groups by passing the group size
 * on to the tabellenbild functions for drawing, hit testing and height.
 */
#include "app/shell/views/GruppenBereich.h"

int GruppenBereich::AnzahlReihen() const {
    // Without rows the count is 0, whatever the group numbers say.
    return Reihen() ? Gruppen() * ProGruppe() : 0;
}

int GruppenBereich::ZeileOben(int zeile) const {
    return tabellenbild::GruppenZeileOben(zeile, ProGruppe());
}

int GruppenBereich::ZeileBei(int x, int y) const {
    return tabellenbild::GruppenZeileBei(x, y, AnzahlReihen(), ProGruppe());
}

void GruppenBereich::ZeichneBild(Gdiplus::Graphics& g, int breite, int hoehe, int w, int oben) {
    if (!Reihen()) return;
    std::vector<KvStringW> titel;
    for (int gr = 0; gr < Gruppen(); ++gr) titel.push_back(GruppenTitel(gr));
    tabellenbild::ZeichneGruppen(g, BildInhalt(), ProGruppe(), titel, breite, hoehe, w, oben);
}

long GruppenBereich::GesamtHoehe(long legende) const {
    return legende * 30 + 5 + Gruppen() * tabellenbild::GruppenSchritt(ProGruppe());
}
