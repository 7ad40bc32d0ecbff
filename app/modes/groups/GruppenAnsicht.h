// GruppenAnsicht: die Tabellen am Rand des Gruppenturniers, alle Gruppen untereinander (Titel, Spaltentitel,
// Zeilen), darunter die Legende; Namen werden darin bearbeitet wie in jeder angedockten Tabelle
// (TabellenBereich): Enter springt zur nächsten Zeile, hinter der letzten Gruppe zurück zur ersten.
// Gedruckt werden erst die Tabellen aller Gruppen, dann die Spiele, unten "Seite %d von %d"; jede Seite trägt
// mindestens eine Tabelle oder eine Spielzeile, auch wenn sie nicht ganz darauf passt.
#pragma once

#include "app/modes/roundrobin/TabellenBereich.h"

#include <vector>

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
    // Breite der Tabellen: 630 mit 8 Zahlenspalten, 560 mit 6, 350 ohne.
    static long BereichBreiteFuer(int tabellenArt);

    // Was auf einer gedruckten Seite steht: eine Gruppentabelle (Spiel -1) oder eine Spielzeile (Spiel ab 0,
    // über alle Gruppen gezählt) ab y, in 1/96 Zoll.
    struct DruckTeil {
        int Seite;
        int Gruppe;
        int Spiel;
        float Y;
    };
    static constexpr float DruckZeile = 18.0f;
    static constexpr float DruckFuss = 30.0f;
    // Die Teile für eine Seite der Höhe h; der Fuß ist davon schon abgezogen.
    // Ohne Spiele nur die Tabellen.
    static std::vector<DruckTeil> DruckLayout(const GruppenTurnierDok& dok, float h, bool mitPartien = true);
    // Die Antwort auf "Sollen die Partien mit ausgedruckt werden ?" beim letzten Druck.
    bool GetDruckMitPartien() const { return m_DruckMitPartien; }
    int GetDruckSeiten() const { return m_DruckSeiten; }

protected:
    Tabellenreihe* Reihen() const override;
    int AnzahlReihen() const override;
    int NamensIndex(const wchar_t* name) const override;
    Teilnehmer* TeilnehmerBei(int index) const override;
    void SortiereDokument() override;
    void BenenneUm(Teilnehmer& tln, const KvStringW& name) override;
    jgjbild::Inhalt BildInhalt() const override;
    int ZeileOben(int zeile) const override;
    int ZeileBei(int x, int y) const override;
    int FesterKopf() const override { return 0; }
    void ZeichneBild(Gdiplus::Graphics& g, int breite, int hoehe, int w, int oben) override;

private:
    GruppenTurnierDok* Dok() const;
    float DruckHoehe(ZeichenDC* dc);

    // Spiele kommen mit, wenn der Benutzer es wollte; die Seitenansicht zeigt sie immer.
    bool MitPartien(ZeichenDC* dc) const;

    int m_DruckSeiten = 0;
    bool m_DruckMitPartien = false;
};

// Legt die Tabelle zum Dokument an und dockt sie rechts an; null, wenn das Fenster nicht entsteht.
GruppenAnsicht* ErzeugeGruppenBereich(TurnierFrame& rahmen, GruppenTurnierDok& dok);
