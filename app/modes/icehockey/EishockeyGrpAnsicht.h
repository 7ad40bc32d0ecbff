// EishockeyGrpAnsicht: die Tabelle der Eishockey-Gruppen am rechten Rand, alle Gruppen untereinander
// (GruppenBereich) mit den Spalten des Eishockeys. Ein Klick auf einen Namen benennt den Teilnehmer um; ein
// Name, den schon ein Teilnehmer irgendeiner Gruppe trägt, wird nie gespeichert.
//
// Die Zeilen liegen im Dokument je Gruppe für sich; der Bereich braucht sie hintereinander und hält dafür eine
// Abschrift der Zeilen (nur die Verweise auf die Teilnehmer), die er vor jedem Gebrauch erneuert.
#pragma once

#include "app/shell/kinds/TurnierSlot.h"
#include "app/shell/records/Teilnehmer.h"
#include "app/shell/views/GruppenBereich.h"

#include <vector>

class EishockeyGruppeDok;
class ArtRahmen;

class EishockeyGrpAnsicht : public GruppenBereich {
public:
    static constexpr long DockGroesse = 795;
    static constexpr COLORREF EditGrund = RGB(187, 204, 153);

    explicit EishockeyGrpAnsicht(EishockeyGruppeDok& dok) : GruppenBereich(EditGrund), m_Dok(dok) {}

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

private:
    EishockeyGruppeDok& m_Dok;
    mutable std::vector<Tabellenreihe> m_Reihen;
};

// Legt die Tabelle zum Dokument im Fach slot an und dockt sie rechts an; null, wenn das Fenster nicht entsteht.
EishockeyGrpAnsicht* ErzeugeEishockeyGrpAnsicht(ArtRahmen& rahmen, TurnierSlot slot, EishockeyGruppeDok& dok);
