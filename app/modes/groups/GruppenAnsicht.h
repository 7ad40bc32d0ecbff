// GruppenAnsicht: die Tabellen am Rand des Gruppenturniers, alle Gruppen untereinander (GruppenBereich);
// Namen werden darin bearbeitet wie in jeder angedockten Tabelle (TabellenBereich): Enter springt zur nächsten
// Zeile, hinter der letzten Gruppe zurück zur ersten.
// Gedruckt werden erst die Gruppen als linierte Tabellen ("Gruppe %d"), dann auf Wunsch jedes Spiel mit Anstoß,
// Namen und Toren, unten "Seite %d von %d"; jede Seite trägt mindestens eine Gruppe oder ein Spiel, auch wenn
// sie nicht ganz darauf passt.
#pragma once

#include "app/shell/kinds/TurnierSlot.h"
#include "app/shell/views/GruppenBereich.h"

#include <vector>

class GruppenTurnierDok;
class ArtRahmen;

extern template class GruppenBereichVon<GruppenTurnierDok>;

class GruppenAnsicht : public GruppenBereichVon<GruppenTurnierDok> {
public:
    static constexpr long DockGroesse = 650;
    static constexpr long BereichBreite = 630;
    static constexpr COLORREF EditGrund = RGB(187, 204, 153);

    explicit GruppenAnsicht(GruppenTurnierDok& dok) : GruppenBereichVon(dok, EditGrund) {}

    int OnStartDrucken(ZeichenDC* dc, tag_pi* pi) override;
    int OnDrucken(ZeichenDC* dc, tag_pi* pi) override;
    int OnInitDruckDialog(tag_pi* pi) override;
    void SetzeBereich() override;
    // Breite der Tabellen: 630 mit 8 Zahlenspalten, 560 mit 6, 350 ohne.
    static long BereichBreiteFuer(int tabellenArt);

    // Die Maße des Ausdrucks für eine nutzbare Seitenhöhe h (1/96 Zoll); Abstände in Einheiten der Seite.
    struct DruckMasse {
        int GruppenHoehe = 0;
        int GruppenAbstand = 0;
        int GruppenProSeite = 0;
        int ZeilenHoehe = 0;
        int PartienProSeite = 0;
        int GruppenSeiten = 0;
        int PartienSeiten = 0; // 0 ohne Spiele
        int Seiten() const { return GruppenSeiten + PartienSeiten; }
    };
    static DruckMasse BerechneDruck(int gruppen, int teilnehmerProGruppe, int partien, int h, bool mitPartien);
    // Die Antwort auf "Sollen die Partien mit ausgedruckt werden ?" beim letzten Druck.
    bool GetDruckMitPartien() const { return m_DruckMitPartien; }
    int GetDruckSeiten() const { return m_Druck.Seiten(); }

protected:
    KvStringW GruppenTitel(int g) const override;
    tabellenbild::Inhalt BildInhalt() const override;
    // Solange der Abgleich läuft, ändert ein Klick keinen Namen: nur die Meldung.
    bool KlickGesperrt() override;

private:
    int DruckHoehe(ZeichenDC* dc);

    // Spiele kommen mit, wenn der Benutzer es wollte; die Seitenansicht zeigt sie immer.
    bool MitPartien(ZeichenDC* dc) const;

    DruckMasse m_Druck;
    bool m_DruckMitPartien = false;
};

// Legt die Tabelle zum Dokument im Fach slot an und dockt sie rechts an; null, wenn das Fenster nicht entsteht.
GruppenAnsicht* ErzeugeGruppenBereich(ArtRahmen& rahmen, TurnierSlot slot, GruppenTurnierDok& dok);
