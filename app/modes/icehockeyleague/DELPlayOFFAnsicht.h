// DELPlayOFFAnsicht: der Reiter "Playoffs" der Eishockey-Liga. Er zeigt eine Stufe (Pre-Playoff, Viertel-,
// Halbfinale, Finale) mit ihren Best-of-Serien untereinander, jede als Stapel ihrer gebrauchten Spiele mit dem
// Stand der Serie darüber. Die Seiten des ersten Spiels bestimmen die Mannschaften der Serie; in späteren
// Spielen wählt der Benutzer, welche der beiden auf einer Seite spielt. Ergebnisse und Tore wie am Spieltag.
#pragma once

#include "app/modes/icehockeyleague/DELSeite.h"

class DELPlayOFFAnsicht : public DELSeite {
public:
    static constexpr unsigned Id = 49106;
    static constexpr int KopfHoehe = 100;

    using DELSeite::DELSeite;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnCreate(CREATESTRUCTW* cs) override;
    long long OnLButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnRButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnMouseMove(unsigned long long tasten, short x, short y) override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;
    int ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                     RECT* clip) override;
    long long WM_Paint(HWND hwnd) override;

    // Legt die aktuelle Stufe aus: je Serie ihre gebrauchten Spiele nach Anstoß, 80 Abstand zwischen Serien.
    // Die Ansicht ordnet die Records nicht um (das gehört dem Dokument).
    void LegeAus() override;
    void ZeigeStufe(int s);

protected:
    void ZeigeZeitplan(DELDok& dok) override;

private:
    struct Serientreffer;
    // Was am Punkt (Inhaltskoordinaten) der gezeigten Stufe liegt, mit Serie und Spiel geprüft.
    Serientreffer Triff(float x, float y);
    void KlickeNamensfeld(const Serientreffer& treffer);
    void WaehleTeilnehmer();
    void FrageErgebnis(const Serientreffer& treffer);

    int m_WahlSerie = -1;
    int m_WahlSpiel = -1;
    int m_WahlSeite = -1;
};
