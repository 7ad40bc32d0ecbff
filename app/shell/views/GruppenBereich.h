// GruppenBereich: die angedockte Tabelle der Gruppenarten, alle Gruppen untereinander (Titel, Spaltentitel,
// Zeilen), darunter die Legende. Die Zeilen liegen im Dokument Gruppe für Gruppe hintereinander; die Art
// nennt nur Gruppenzahl, Größe und Titel.
#pragma once

#include "app/shell/views/TabellenBereich.h"

#include <vector>

class GruppenBereich : public TabellenBereich {
public:
    using TabellenBereich::TabellenBereich;

protected:
    virtual int Gruppen() const = 0;
    virtual int ProGruppe() const = 0;
    virtual KvStringW GruppenTitel(int g) const = 0;

    int AnzahlReihen() const override;
    int ZeileOben(int zeile) const override;
    int ZeileBei(int x, int y) const override;
    int FesterKopf() const override { return 0; }
    void ZeichneBild(Gdiplus::Graphics& g, int breite, int hoehe, int w, int oben) override;
    // Höhe aller Gruppen und der Legende mit `legende` Einträgen darunter.
    long GesamtHoehe(long legende) const;
};
