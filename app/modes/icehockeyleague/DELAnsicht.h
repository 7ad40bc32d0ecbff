// DELAnsicht: die Tabelle der Eishockey-Liga am rechten Rand. Sie zeichnet wie jede angedockte Tabelle
// des Eishockeys (EishockeyBereich); ein Klick auf einen Namen benennt die
// Mannschaft um, in den Serien der Playoffs gleich mit.
#pragma once

#include "app/shell/kinds/TurnierSlot.h"
#include "app/shell/views/EishockeyBereich.h"

class DELDok;
class ArtRahmen;

class DELAnsicht : public EishockeyBereich {
public:
    explicit DELAnsicht(DELDok& dok) : m_Dok(dok) {}

    long long OnCommand(int id, int code, HWND steuerelement) override;

protected:
    bool GibTabelle(Tabelle& t) const override;
    int NamensIndex(const wchar_t* name) const override;
    Teilnehmer* TeilnehmerBei(int index) const override;
    void SortiereDokument() override;
    void BenenneUm(Teilnehmer& tln, const KvStringW& name) override;

private:
    DELDok& m_Dok;
    bool m_Fokusverlust = false; // das Bearbeiten endet, weil das Feld den Fokus verliert
};

// Legt die Tabelle zum Dokument im Fach slot an und dockt sie rechts an; null, wenn das Fenster nicht entsteht.
DELAnsicht* ErzeugeDELAnsicht(ArtRahmen& rahmen, TurnierSlot slot, DELDok& dok);
