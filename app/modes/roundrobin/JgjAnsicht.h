// JgjAnsicht: die Tabelle von Jeder gegen Jeden, angedockt am rechten Rand des Hauptfensters, mit der
// Legende der besonderen Plätze darunter. Namen bearbeiten wie jede angedockte Tabelle (TabellenBereich);
// solange der Live-Abgleich läuft, ändert ein Klick nichts. Die Ansicht druckt die Tabelle auf eine Seite.
//
// Die Neu- und Öffnen-Routine der Art legt sie mit ErzeugeJgjBereich an; der Rahmen besitzt sie dann.
#pragma once

#include "app/shell/kinds/TurnierSlot.h"
#include "app/shell/views/DokTabellenBereich.h"

class JgJTurnierDok;
class ArtRahmen;

class JgjAnsicht : public DokTabellenBereich<JgJTurnierDok> {
public:
    static constexpr long DockGroesse = 650;
    static constexpr long BereichBreite = 630;
    static constexpr COLORREF EditGrund = RGB(187, 204, 153);

    explicit JgjAnsicht(JgJTurnierDok& dok);
    ~JgjAnsicht() override;

    int OnStartDrucken(ZeichenDC* dc, tag_pi* pi) override;
    int OnDrucken(ZeichenDC* dc, tag_pi* pi) override;
    int OnInitDruckDialog(tag_pi* pi) override;

    // Der Rollbereich nach Teilnehmer- und Legendenzahl.
    void SetzeBereich() override;

protected:
    void SortiereDokument() override;
    bool KlickGesperrt() override;
};

// Legt die Ansicht zum Dokument an, dockt sie rechts an (Breite 650), setzt ihren Rollbereich und gibt sie
// dem Rahmen als Randbereich von Jeder gegen Jeden. null, wenn das Fenster nicht entsteht.
JgjAnsicht* ErzeugeJgjBereich(ArtRahmen& rahmen, TurnierSlot slot, JgJTurnierDok& dok);
