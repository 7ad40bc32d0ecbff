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

// Die Gruppenarten, deren Dokument alle Zeilen Gruppe für Gruppe hintereinander hält (Gruppenturnier,
// Satzmodus Gruppe): Zeilen, Namen, Ordnen und Umbenennen gehen an dieselben Aufrufe des Dokuments. Die Art
// nennt Titel, Spalten und Bereich. Ein vergebener Name per Klick wird still verworfen, wie in den Gruppen.
// Das Dokument kommt beim Anlegen und bleibt getippt; die Tabelle geht vor ihm (OffeneArt::Leere).
template <class TDok>
class GruppenBereichVon : public GruppenBereich {
public:
    GruppenBereichVon(TDok& dok, COLORREF editGrund) : GruppenBereich(editGrund), m_Dok(dok) {}

protected:
    TDok& Dok() const { return m_Dok; }

    Tabellenreihe* Reihen() const override { return m_Dok.GetTabelle(0); }
    int Gruppen() const override { return m_Dok.GetAnzahlGruppen(); }
    int ProGruppe() const override { return m_Dok.GetTeilnehmerProGruppe(); }
    int NamensIndex(const wchar_t* name) const override { return m_Dok.FindeTeilnehmer(name); }
    Teilnehmer* TeilnehmerBei(int index) const override { return m_Dok.GetTeilnehmer(index); }
    void SortiereDokument() override { m_Dok.SortiereTabellen(); }
    void BenenneUm(Teilnehmer& tln, const KvStringW& name) override { m_Dok.BenenneTeilnehmer(&tln, name); }
    bool MeldeDoppeltBeimKlick() const override { return false; }

    // Zeilen, Tabellenart und Einheit; die Art ergänzt ihre Spalten.
    tabellenbild::Inhalt GruppenInhalt() const {
        tabellenbild::Inhalt inhalt;
        inhalt.Reihen = Reihen();
        inhalt.Anzahl = AnzahlReihen();
        inhalt.TabellenTyp = m_Dok.GetTabellenArt();
        inhalt.Einheit = m_Dok.GetEinheit();
        inhalt.GruppenZeilen = true;
        return inhalt;
    }

private:
    TDok& m_Dok;
};
