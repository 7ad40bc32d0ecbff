// IndividuellePhasenAnsicht: die aktive Runde des individuellen Plans über dem Rest des Hauptfensters, jedes
// Spiel als Kasten nach Anstoß geordnet (Namen, Stand, Statuszeile). Oben die Rundenwahl mit "weiter" und
// "zurück"; der Rechtsklick öffnet das Kontextmenü (Runden bearbeiten, Spiel bearbeiten, hinzufügen,
// entfernen). Die Ansicht merkt sich Runden- und Spielindizes, keine Zeiger in das Dokument, und prüft sie
// vor jedem Gebrauch.
#pragma once

#include "app/modes/roundrobin/RundenplanSteuerung.h"
#include "app/shell/kinds/DokumentBeobachter.h"
#include "app/shell/views/SpielplanAnsicht.h"

#include "gantrel/window/KvMenue.h"

#include <vector>

class IndividuellesTurnierDok;
class TurnierFrame;

class IndividuellePhasenAnsicht : public SpielplanAnsicht, public DokumentBeobachter {
public:
    static constexpr unsigned Id = 49107;
    static constexpr int KopfHoehe = 120;

    IndividuellePhasenAnsicht() = default;
    ~IndividuellePhasenAnsicht() override;

    long long OnCreate(CREATESTRUCTW* cs) override;
    void OnDestroy() override;
    long long OnClose() override { return 1; }
    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnRButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;
    long long WM_Paint(HWND hwnd) override;
    void DokumentGeaendert(unsigned was) override;

    // Legt die Spiele der aktiven Runde nach Anstoß aus (Kästen ab y 120, 80 hoch) und setzt den Rollbereich.
    void PositioniereRunde();
    // Die aktive Runde (Index in den Runden der geltenden Art) und das Spiel unter einem Inhaltspunkt (-1).
    int GetRunde() const { return m_Runde; }
    int SpielBei(float x, float y) const;
    // Wo ein Spiel liegt (Inhaltskoordinaten); leer, wenn es nicht gezeigt wird.
    Gdiplus::RectF KastenVon(int partie) const;

    // ---- OpenligaDB (IndividuellePhasenAnsichtOpenliga.cpp): Zeitgeber 137 gleicht alle 30 Sekunden ab,
    // 138 lässt das Live-Bild blinken.
    long long OnTimer(unsigned long long id) override;
    // "Import von OpenligaDB": schaltet den Live-Abgleich ein oder aus, mit dem Haken im Menü des Rahmens.
    void SchalteOpenligaSync();
    // Zeigt das Spiel in seiner Runde und rollt es nach oben; falsche Indizes tun nichts.
    void ZeigePartie(int partie, int runde);

private:
    struct Kasten {
        int Partie;
        Gdiplus::RectF Box;
    };
    IndividuellesTurnierDok* Dok() const;
    void FuelleRunden();
    void WaehleRunde(int runde);
    void NachAenderung();

    RundenplanSteuerung m_Steuerung;
    KvMenue m_Kontextmenue;
    std::vector<Kasten> m_Kaesten;
    int m_Runde = 0;
    int m_Kontextpartie = -1; // das rechts geklickte Spiel der aktiven Runde
    bool m_TaktLaeuft = false; // ein Abgleich läuft schon: kein zweiter darin
};

// Legt den Spieltag über den Client-Bereich des Rahmens; null, wenn das Fenster nicht entsteht.
IndividuellePhasenAnsicht* ErzeugeIndividuellePhasenAnsicht(TurnierFrame& rahmen, IndividuellesTurnierDok& dok);
