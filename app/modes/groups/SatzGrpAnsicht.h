// SatzGrpAnsicht: die Tabelle am rechten Rand des Satzmodus Gruppe. Sie zeigt wie die des Gruppenturniers alle
// Gruppen untereinander (GruppenBereich), mit den Spalten des Satzmodus, und lässt die Namen in der Tabelle
// bearbeiten (TabellenBereich). Kein Druck: die Art druckt nicht.
#pragma once

#include "app/shell/views/GruppenBereich.h"

class SatzGrpDok;
class TurnierFrame;

class SatzGrpAnsicht : public GruppenBereich {
public:
    static constexpr long DockGroesse = 685;
    static constexpr long BereichBreite = 680;

    static constexpr COLORREF EditGrund = RGB(255, 255, 255);

    SatzGrpAnsicht() : GruppenBereich(EditGrund) {}

    void SetzeBereich() override;

protected:
    Tabellenreihe* Reihen() const override;
    int Gruppen() const override;
    int ProGruppe() const override;
    KvStringW GruppenTitel(int g) const override;
    int NamensIndex(const wchar_t* name) const override;
    Teilnehmer* TeilnehmerBei(int index) const override;
    void SortiereDokument() override;
    void BenenneUm(Teilnehmer& tln, const KvStringW& name) override;
    tabellenbild::Inhalt BildInhalt() const override;
    bool MeldeDoppeltBeimKlick() const override { return false; }

private:
    SatzGrpDok* Dok() const;
};

// Legt die Tabelle zum Dokument an und dockt sie rechts an; null, wenn das Fenster nicht entsteht.
SatzGrpAnsicht* ErzeugeSatzGrpBereich(TurnierFrame& rahmen, SatzGrpDok& dok);
