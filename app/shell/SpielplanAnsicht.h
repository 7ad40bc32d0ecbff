// SpielplanAnsicht: was die rollenden Spielpläne mit Spielkästen (Jeder gegen Jeden, Satzmodus, OpenligaDB)
// als Fenster teilen: kein Löschen des Hintergrunds (sie zeichnen gepuffert über alles), sofortiges
// Neuzeichnen, das Kontextmenü an der Maus, die Wahl einer Importdatei und, für Pläne mit Live-Abgleich, die
// beiden Zeitgeber samt blinkendem Live-Bild.
#pragma once

#include "gantrel/base/KvRect.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvAnsicht.h"
#include "gantrel/window/KvMenue.h"

class SpielplanAnsicht : public KvAnsicht {
public:
    static constexpr unsigned TimerSync = 137;    // Takt des Live-Abgleichs, alle 30 Sekunden
    static constexpr unsigned TimerBlinken = 138; // Blinken des Live-Bilds, alle 1,5 Sekunden

    long long OnEraseBkGnd(HDC hdc) override;

    const KvRect& GetBlinkbereich() const { return m_Blinkbereich; }
    bool GetBlinkphase() const { return m_Blinkphase; }

protected:
    void NeuZeichnen(bool loeschen);
    // Das erste Untermenü am Client-Punkt; seine Befehle gehen an dieses Fenster.
    void ZeigeKontextmenue(const KvMenue& menue, POINT client);
    // "Turnier als csv" zum Import wählen; false bei Abbruch.
    bool WaehleImportDatei(KvStringW& pfad);

    void StarteLiveTakt();
    // Hält beide Zeitgeber an, solange das Fenster noch lebt.
    void StoppeLiveTakt();
    // Ein Blinktakt: bei laufendem Import wechselt das Live-Bild in seinem Kasten.
    void Blinke(bool importAktiv);

    KvRect m_Blinkbereich; // Client-Kasten des Live-Bilds, beim Zeichnen gesetzt
    bool m_Blinkphase = false;
};
