// AnzeigeDownloadAnsicht: das kleine Fenster "Bitte warten", solange eine Übertragung läuft (ein Installer
// wird geladen, eine Update-Prüfung oder eine OpenligaDB-Abfrage läuft). Es zeichnet sich sofort; mit
// "Abbrechen" (SetAbbrechbar) trägt es einen Knopf, dessen Druck sich das Fenster merkt.
#pragma once

#include "gantrel/window/KvAnsicht.h"
#include "gantrel/window/KvButton.h"

class AnzeigeDownloadAnsicht : public KvAnsicht {
public:
    static constexpr int Breite = 300;
    static constexpr int Hoehe = 60;
    // Mit Knopf ist das Fenster höher: der Text bleibt, wo er war, der Knopf steht darunter.
    static constexpr int HoeheMitKnopf = 100;
    static constexpr int KnopfId = IDCANCEL;

    AnzeigeDownloadAnsicht();
    ~AnzeigeDownloadAnsicht() override;

    long long OnCreate(CREATESTRUCTW* cs) override;
    long long OnCommand(int id, int code, HWND steuerelement) override;
    // Ein Klick macht das Wartefenster nicht zur aktiven Ansicht des Hauptfensters: es ist gleich wieder weg.
    // Ohne Aktivierung gezeigt, aktiviert es auch kein Klick.
    long long OnMouseActivate(HWND oberstes, unsigned int trefferCode, unsigned int message) override;
    void OnDestroy() override;
    long long WM_Paint(HWND hwnd) override;

    // Zeigt das Fenster (Klasse "ZiDezedirAnsicht") über der Mitte des Hauptfensters: 150 Pixel links und
    // 200 über ihr, aktiv und schon gezeichnet. false, wenn es nicht entstand. Ohne aktivieren bleibt das
    // aktive Fenster, was es war, auch bei einem Klick auf "Abbrechen": die Warteschleife gibt es danach
    // zurück, und ein Fenster, das nie aktiv war, verschwindet unter Wine ohne Fenstermanager sofort.
    bool Zeige(HWND hauptfenster, bool aktivieren = true);
    const wchar_t* GetAnzeigeText() const;

    // Vor Zeige: mit Knopf "Abbrechen".
    void SetAbbrechbar(bool abbrechbar) { m_Abbrechbar = abbrechbar; }
    // Der Benutzer hat "Abbrechen" gedrückt.
    bool GetAbgebrochen() const { return m_Abgebrochen; }
    KvButton& GetAbbrechenKnopf() { return m_Knopf; }

    // true für die Prüfung eines Spieltags statt eines Downloads.
    bool CheckModus = false;
    // Ein eigener Text statt der beiden festen (null: nach CheckModus).
    const wchar_t* EigenerText = nullptr;

private:
    KvButton m_Knopf;
    bool m_Aktivieren = true;
    bool m_Abbrechbar = false;
    bool m_Abgebrochen = false;
};
