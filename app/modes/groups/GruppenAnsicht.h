// GruppenAnsicht: die Tabelle am rechten Rand des Gruppenturniers. Sie zeigt die Gruppe, deren Reiter im
// Container gewählt ist, mit dem Bild und der Namensbearbeitung jeder angedockten Tabelle (TabellenBereich);
// gedruckt werden alle Gruppen untereinander.
#pragma once

#include "app/modes/roundrobin/TabellenBereich.h"

class GruppenTurnierDok;
class TurnierFrame;

class GruppenAnsicht : public TabellenBereich {
public:
    static constexpr long DockGroesse = 650;
    static constexpr long BereichBreite = 630;
    static constexpr COLORREF EditGrund = RGB(187, 204, 153);

    GruppenAnsicht() : TabellenBereich(EditGrund) {}

    int OnStartDrucken(ZeichenDC* dc, tag_pi* pi) override;
    int OnDrucken(ZeichenDC* dc, tag_pi* pi) override;
    int OnInitDruckDialog(tag_pi* pi) override;
    void SetzeBereich() override;

protected:
    Tabellenreihe* Reihen() const override;
    int AnzahlReihen() const override;
    int NamensIndex(const wchar_t* name) const override;
    Teilnehmer* TeilnehmerBei(int index) const override;
    void SortiereDokument() override;
    void BenenneUm(Teilnehmer& tln, const KvStringW& name) override;
    jgjbild::Inhalt BildInhalt() const override;

private:
    GruppenTurnierDok* Dok() const;
};

// Legt die Tabelle zum Dokument an und dockt sie rechts an; null, wenn das Fenster nicht entsteht.
GruppenAnsicht* ErzeugeGruppenBereich(TurnierFrame& rahmen, GruppenTurnierDok& dok);
