// DokTabellenBereich: die angedockte Tabelle für ein Dokument, das seine Zeilen, Namen und Legende unter den
// üblichen Namen gibt (GetTabelle, GetAnzahlTeilnehmer, GetTeilnehmerIndex, GetTeilnehmer,
// BenenneTeilnehmer, GetTabellenTyp, GetEinheit, GetLegende). Die Art gibt nur noch, was bei ihr anders ist:
// Sortieren, Bereich, Spalten, Sperre.
//
// Die Zugriffe brauchen das ganze Dokument: Konstruktor und Destruktor der Art stehen deshalb in ihrer .cpp.
#pragma once

#include "app/shell/views/TabellenBereich.h"

template <class Dok>
class DokTabellenBereich : public TabellenBereich {
public:
    using TabellenBereich::TabellenBereich;

protected:
    Dok* Dokument() const { return static_cast<Dok*>(m_pDokument); }

    Tabellenreihe* Reihen() const override { return Dokument() ? Dokument()->GetTabelle() : nullptr; }
    int AnzahlReihen() const override { return Dokument() ? Dokument()->GetAnzahlTeilnehmer() : 0; }
    int NamensIndex(const wchar_t* name) const override {
        return Dokument() ? Dokument()->GetTeilnehmerIndex(name) : -1;
    }
    Teilnehmer* TeilnehmerBei(int index) const override {
        return Dokument() ? Dokument()->GetTeilnehmer(index) : nullptr;
    }
    void BenenneUm(Teilnehmer& tln, const KvStringW& name) override {
        if (Dok* dok = Dokument()) dok->BenenneTeilnehmer(&tln, name);
    }
    tabellenbild::Inhalt BildInhalt() const override {
        Dok* dok = Dokument();
        tabellenbild::Inhalt inhalt;
        inhalt.Reihen = dok->GetTabelle();
        inhalt.Anzahl = dok->GetAnzahlTeilnehmer();
        inhalt.TabellenTyp = dok->GetTabellenTyp();
        inhalt.Einheit = dok->GetEinheit();
        inhalt.Legende = &dok->GetLegende();
        inhalt.Farbbalken = true;
        return inhalt;
    }
};
