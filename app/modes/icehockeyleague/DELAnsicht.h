// DELAnsicht: die Tabelle der Eishockey-Liga am rechten Rand. Sie zeichnet wie jede angedockte Tabelle
// (TabellenBereich) mit den Spalten des Eishockeys (EishockeySpalten); ein Klick auf einen Namen benennt die
// Mannschaft um, in den Serien der Playoffs gleich mit.
#pragma once

#include "app/shell/views/TabellenBereich.h"

class DELDok;
class TurnierFrame;

class DELAnsicht : public TabellenBereich {
public:
    static constexpr unsigned Id = 49104;
    static constexpr COLORREF EditGrund = RGB(187, 204, 153);
    static constexpr const wchar_t* NurOhneImport =
        L"solange Import altiv ist können keine Änderungen gemacht werden";

    DELAnsicht() : TabellenBereich(EditGrund) {}

    void SetzeBereich() override;
    long long OnCommand(int id, int code, HWND steuerelement) override;

protected:
    Tabellenreihe* Reihen() const override;
    int AnzahlReihen() const override;
    int NamensIndex(const wchar_t* name) const override;
    Teilnehmer* TeilnehmerBei(int index) const override;
    void SortiereDokument() override;
    void BenenneUm(Teilnehmer& tln, const KvStringW& name) override;
    tabellenbild::Inhalt BildInhalt() const override;
    bool KlickGesperrt() override;

private:
    DELDok* Dok() const;

    bool m_Fokusverlust = false; // das Bearbeiten endet, weil das Feld den Fokus verliert
};

// Legt die Tabelle zum Dokument an und dockt sie rechts an; null, wenn das Fenster nicht entsteht.
DELAnsicht* ErzeugeDELAnsicht(TurnierFrame& rahmen, DELDok& dok);
