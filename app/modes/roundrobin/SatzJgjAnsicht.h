// SatzJgjAnsicht: die angedockte Tabelle des Satzmodus Jeder gegen Jeden. Sie bearbeitet Namen wie jede
// angedockte Tabelle (TabellenBereich), zeigt die Spalten des Satzmodus und legt ihre Zeilen selbst aus
// (InitAnsicht); gedruckt wird sie nicht.
#pragma once

#include "app/shell/kinds/TurnierSlot.h"
#include "app/shell/views/DokTabellenBereich.h"

class SatzJgJDok;
class ArtRahmen;

class SatzJgjAnsicht : public DokTabellenBereich<SatzJgJDok> {
public:
    static constexpr long DockGroesse = 705;
    static constexpr long BereichBreite = 700;
    static constexpr COLORREF EditGrund = RGB(187, 204, 204);

    explicit SatzJgjAnsicht(SatzJgJDok& dok);
    ~SatzJgjAnsicht() override;

    // Platz, Logo- und Namenskasten jeder Zeile; die Zeichengröße kommt ins Dokument. Eine Zeile, die es
    // nicht gibt, meldet "Index Fehler in InitAnsicht" und beendet die Auslage dort.
    void InitAnsicht();
    // InitAnsicht, dann der Rollbereich aus der Zeichengröße (nach dem Bearbeiten der Legende).
    void SetzeBereich() override;

protected:
    void SortiereDokument() override;
    tabellenbild::Inhalt BildInhalt() const override;
};

// Legt die Ansicht zum Dokument an, dockt sie rechts an (Breite 705), legt sie aus, setzt ihren Rollbereich
// und gibt sie dem Rahmen als Randbereich des Satzmodus. null, wenn das Fenster nicht entsteht.
SatzJgjAnsicht* ErzeugeSatzJgjBereich(ArtRahmen& rahmen, TurnierSlot slot, SatzJgJDok& dok);
