// RndAnsicht: die Ansicht der K.-o.-Runden mit einem Spiel je Paarung (RndDok), auch als Seite einer
// K.-o.-Phase. In Runde 1 (und in Runde 2 einer Vorrunde) tippt der Benutzer Namen, in späteren Runden wählt
// er angemeldete Teilnehmer, die dort noch nicht spielen; ein Klick auf das Ergebnis öffnet den
// Ergebnisdialog, und das Dokument zieht den Sieger weiter. Gedruckt wird der Plan als Liste der Spiele:
// eine Auslegung der Zeilen gibt Seitenzahl und Inhalt jeder Seite. Gezeichnet wird in
// RndAnsichtZeichnen.cpp.
#pragma once

#include "app/modes/rounds/RundenArtAnsicht.h"
#include "app/shell/kinds/ErgebnisWeg.h"

class RndDok;

class RndAnsicht : public RundenArtAnsicht<RndDok> {
public:
    static constexpr unsigned Id = 49127;

    explicit RndAnsicht(RndDok& dok) : RundenArtAnsicht(dok) {}

    // Eine Zeile des Ausdrucks: Seite ab 1, Höhe in 1/96 Zoll, Text.
    struct DruckZeile {
        int Seite;
        float Y;
        KvStringW Text;
    };
    // Die Zeilen aller Seiten für eine Seitenhöhe h (1/96 Zoll): je Runde "Runde %d", darunter je Spiel
    // "Partie %02d  %s gegen %s - %d:%d"; was nicht mehr passt, beginnt oben auf der nächsten Seite.
    static std::vector<DruckZeile> DruckLayout(const RndDok& dok, float h);

    Treffer FindeFeld(POINT zeichen) const override;
    long long WM_Paint(HWND hwnd) override;
    int OnInitDruckDialog(tag_pi* pi) override;
    int OnStartDrucken(ZeichenDC* dc, tag_pi* pi) override;
    int OnDrucken(ZeichenDC* dc, tag_pi* pi) override;
    // Die Seiten, die der letzte Druck zählte.
    int GetDruckSeiten() const { return m_DruckSeiten; }

protected:
    std::vector<KvStringW> RundenNamen() const override;
    void KlickeName(const Treffer& t, POINT client) override;
    void KlickeErgebnis(const Treffer& t) override;
    void UebernimmWahl(const Treffer& t, const KvStringW& text, long long daten) override;
    void UebernimmName(const Treffer& t, const KvStringW& text) override;
    const KvArray<Trefferliste>* Tore(int partie, int& toreHeim, int& toreGast) const override;
    Gdiplus::RectF Kasten(int partie, bool knopf) const override;
    bool SuchePartie(int ab, const KvStringW& name, int& runde, int& partie) const override;
    std::vector<KvStringW> SuchNamen() const override;
    GemeinsameBefehle ArtBefehle() const override;
    bool Befehl(int id) override;
    void Logo(int partie, int seite, bool zuweisen) override;
    bool KontextErlaubt(const Treffer& t) const override;
    bool KontextSperrtImAbgleich() const override { return true; }

private:
    // Der Ergebnisdialog über Spiel m der Runde r; bucht, was er bringt.
    ergebnisweg::Ende FrageErgebnis(int r, int m);
    // Der Name einer Seite eines Spiels der gezeigten Runde.
    KvStringW Seite(const Treffer& t) const;
    float DruckHoehe(ZeichenDC* dc);

    int m_DruckSeiten = 0;
};
