/*
 * Lays out the docked table of the set mode and keeps the document's drawing size in step with it.
 * InitAnsicht writes the boxes into the table rows and the size into the document. SetzeBereich
 * has to run it first, because it takes the scroll range from that size.
 */
#include "app/modes/roundrobin/SatzJgjAnsicht.h"

#include "app/modes/roundrobin/SatzJgJDok.h"
#include "app/shell/kinds/TabellenBereichAndocken.h"
#include "app/shell/kinds/ArtRahmen.h"

SatzJgjAnsicht::SatzJgjAnsicht(SatzJgJDok& dok) : DokTabellenBereich(dok, EditGrund) {}

SatzJgjAnsicht::~SatzJgjAnsicht() = default;

void SatzJgjAnsicht::SortiereDokument() {
    Dokument().SortiereTabelle();
}

tabellenbild::Inhalt SatzJgjAnsicht::BildInhalt() const {
    tabellenbild::Inhalt inhalt = DokTabellenBereich::BildInhalt();
    inhalt.Satzspalten = true;
    return inhalt;
}

void SatzJgjAnsicht::InitAnsicht() {
    SatzJgJDok& dok = Dokument();
    const int n = dok.GetAnzahlTeilnehmer();
    Tabellenreihe* reihen = dok.GetTabelle();
    int y = 80;
    for (int i = 0; i < n; ++i, y += 50) {
        if (!reihen) {
            Melde(L"Index Fehler in InitAnsicht", L"falsche Index");
            break;
        }
        Tabellenreihe& r = reihen[i];
        // Geteilte Plätze der sortierten Tabelle bleiben; nur eine noch nie nummerierte Zeile bekommt i + 1.
        if (r.Platz <= 0) r.Platz = i + 1;
        r.LogoBox = Gdiplus::RectF(10, static_cast<float>(y), 24, 24);
        r.NameBox = Gdiplus::RectF(35, static_cast<float>(y), 210, 24);
    }
    // After the loop y stands one row step below the last row, and each legend entry adds 30: four
    // rows and two entries give 280 + 60 + 30 = 370.
    const int legende = static_cast<int>(dok.GetLegende().GetAnzahlElemente());
    dok.SetTabelleGroesse(BereichBreite, legende * 30 + y + 30);
}

void SatzJgjAnsicht::SetzeBereich() {
    InitAnsicht();
    SetClientRange(Dokument().GetTabelleBreite(), Dokument().GetTabelleHoehe());
}

SatzJgjAnsicht* ErzeugeSatzJgjBereich(ArtRahmen& rahmen, TurnierSlot slot, SatzJgJDok& dok) {
    return ErzeugeTabellenBereich<SatzJgjAnsicht>(rahmen, dok, slot);
}
