// AnzeigeDownloadAnsicht: das kleine Fenster "Bitte warten", solange eine Übertragung den Thread blockiert
// (ein Installer wird geladen, eine OpenligaDB-Abfrage läuft). Es zeichnet sich sofort, denn während der
// Übertragung läuft keine Nachrichtenschleife.
#pragma once

#include "gantrel/window/KvAnsicht.h"

class AnzeigeDownloadAnsicht : public KvAnsicht {
public:
    static constexpr int Breite = 300;
    static constexpr int Hoehe = 60;

    AnzeigeDownloadAnsicht();
    ~AnzeigeDownloadAnsicht() override;

    long long OnCreate(CREATESTRUCTW* cs) override;
    long long WM_Paint(HWND hwnd) override;

    // Zeigt das Fenster (Klasse "ZiDezedirAnsicht") über der Mitte des Hauptfensters: 150 Pixel links und
    // 200 über ihr, aktiv und schon gezeichnet. false, wenn es nicht entstand.
    bool Zeige(HWND hauptfenster);
    const wchar_t* GetAnzeigeText() const;

    // true für die Prüfung eines Spieltags statt eines Downloads.
    bool CheckModus = false;
};
