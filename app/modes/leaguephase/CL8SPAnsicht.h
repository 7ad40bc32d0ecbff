// CL8SPAnsicht: die Tabelle der Ligaphase am rechten Rand. Sie zeichnet wie jede angedockte Tabelle
// (TabellenBereich) die acht Zähler jedes Tabellentyps mit der Toreinheit des Dokuments, die Balken der
// besonderen Plätze und die Legende; ein Klick auf einen Namen benennt den Teilnehmer um. Solange der
// Abgleich mit OpenLigaDB läuft, lehnt sie das ab.
#pragma once

#include "app/modes/roundrobin/TabellenBereich.h"

class CL8SPTurnierDok;
class TurnierFrame;

class CL8SPAnsicht : public TabellenBereich {
public:
    static constexpr long DockGroesse = 650;
    static constexpr long BereichBreite = 630;
    static constexpr COLORREF EditGrund = RGB(187, 204, 153);
    static constexpr const wchar_t* NurOhneImport =
        L"solange Import altiv ist können keine Änderungen gemacht werden";

    CL8SPAnsicht() : TabellenBereich(EditGrund) {}

    void SetzeBereich() override;

protected:
    Tabellenreihe* Reihen() const override;
    int AnzahlReihen() const override;
    int NamensIndex(const wchar_t* name) const override;
    Teilnehmer* TeilnehmerBei(int index) const override;
    void SortiereDokument() override;
    void BenenneUm(Teilnehmer& tln, const KvStringW& name) override;
    jgjbild::Inhalt BildInhalt() const override;
    bool KlickGesperrt() override;

private:
    CL8SPTurnierDok* Dok() const;
};

// Legt die Tabelle zum Dokument an und dockt sie rechts an; null, wenn das Fenster nicht entsteht.
CL8SPAnsicht* ErzeugeCL8SPAnsicht(TurnierFrame& rahmen, CL8SPTurnierDok& dok);
