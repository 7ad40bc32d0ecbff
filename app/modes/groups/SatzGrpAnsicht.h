// SatzGrpAnsicht: die Tabelle am rechten Rand des Satzmodus Gruppe. Sie zeigt wie die des Gruppenturniers alle
// Gruppen untereinander (GruppenBereich), mit den Spalten des Satzmodus, und lässt die Namen in der Tabelle
// bearbeiten (TabellenBereich). Kein Druck: die Art druckt nicht.
#pragma once

#include "app/shell/kinds/TurnierSlot.h"
#include "app/shell/views/GruppenBereich.h"

class SatzGrpDok;
class ArtRahmen;

extern template class GruppenBereichVon<SatzGrpDok>;

class SatzGrpAnsicht : public GruppenBereichVon<SatzGrpDok> {
public:
    static constexpr long DockGroesse = 685;
    static constexpr long BereichBreite = 680;

    static constexpr COLORREF EditGrund = RGB(255, 255, 255);

    explicit SatzGrpAnsicht(SatzGrpDok& dok) : GruppenBereichVon(dok, EditGrund) {}

    void SetzeBereich() override;

protected:
    KvStringW GruppenTitel(int g) const override;
    tabellenbild::Inhalt BildInhalt() const override;
};

// Legt die Tabelle zum Dokument im Fach slot an und dockt sie rechts an; null, wenn das Fenster nicht entsteht.
SatzGrpAnsicht* ErzeugeSatzGrpBereich(ArtRahmen& rahmen, TurnierSlot slot, SatzGrpDok& dok);
