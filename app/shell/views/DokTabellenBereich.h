// DokTabellenBereich: die angedockte Tabelle für ein Dokument, das seine Zeilen, Namen und Legende unter den
// üblichen Namen gibt (GetTabelle, GetAnzahlTeilnehmer, GetTeilnehmerIndex, GetTeilnehmer,
// BenenneTeilnehmer, GetTabellenTyp, GetEinheit, GetLegende). Die Art gibt nur noch, was bei ihr anders ist:
// Sortieren, Bereich, Spalten, Sperre.
//
// Die Tabelle bekommt ihr Dokument beim Anlegen und hält es getippt; sie geht vor ihm (OffeneArt::Leere). Die
// Zugriffe brauchen das ganze Dokument: Konstruktor und Destruktor der Art stehen deshalb in ihrer .cpp.
#pragma once

#include "app/shell/views/TabellenBereich.h"

template <class Dok>
class DokTabellenBereich : public TabellenBereich {
public:
    DokTabellenBereich(Dok& dok, COLORREF editGrund) : TabellenBereich(editGrund), m_Dok(dok) {}

protected:
    Dok& Dokument() const { return m_Dok; }

    Tabellenreihe* Reihen() const override { return m_Dok.GetTabelle(); }
    int AnzahlReihen() const override { return m_Dok.GetAnzahlTeilnehmer(); }
    int NamensIndex(const wchar_t* name) const override { return m_Dok.GetTeilnehmerIndex(name); }
    Teilnehmer* TeilnehmerBei(int index) const override { return m_Dok.GetTeilnehmer(index); }
    void BenenneUm(Teilnehmer& tln, const KvStringW& name) override { m_Dok.BenenneTeilnehmer(&tln, name); }
    tabellenbild::Inhalt BildInhalt() const override {
        tabellenbild::Inhalt inhalt;
        inhalt.Reihen = m_Dok.GetTabelle();
        inhalt.Anzahl = m_Dok.GetAnzahlTeilnehmer();
        inhalt.TabellenTyp = m_Dok.GetTabellenTyp();
        inhalt.Einheit = m_Dok.GetEinheit();
        inhalt.Legende = &m_Dok.GetLegende();
        inhalt.Farbbalken = true;
        return inhalt;
    }

private:
    Dok& m_Dok;
};
