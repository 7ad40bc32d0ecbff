// OpenligadbTabelle: ein Tabellenfenster des OpenligaDB-Plans (Gruppe oder ganzes Feld), oben ein fester
// Titel und die Spaltenköpfe, darunter eine Zeile je Team mit Platz, Logo, Name und den acht Zählern. Die
// Zeilen zeigen auf die Teams des Plans: offene Fenster zeigen beim nächsten Zeichnen die Zähler der
// letzten Rechnung. Ein angelegtes Fenster gehört sich selbst: beim Zerstören sagt es der Planansicht
// Bescheid (WM_PARENTNOTIFY mit WM_DESTROY) und löscht sich.
#pragma once

#include "app/shell/views/EigenesFenster.h"
#include "app/shell/records/Teilnehmer.h"

#include "gantrel/base/KvStringW.h"

#include <memory>

class OpenligadbTabelle : public EigenesFenster {
public:
    static constexpr int Breite = 680;
    static constexpr int Hoehe = 800;

    OpenligadbTabelle() = default;
    ~OpenligadbTabelle() override;
    OpenligadbTabelle(const OpenligadbTabelle&) = delete;
    OpenligadbTabelle& operator=(const OpenligadbTabelle&) = delete;

    // Legt das Fenster an ("Tabelle", 680 x 800 oben links) und übergibt ihm die Zeilen; null, wenn es
    // nicht entsteht (dann ist auch das Objekt wieder weg). Sonst gehört das Objekt seinem Fenster.
    static OpenligadbTabelle* Oeffne(std::unique_ptr<Tabellenreihe[]> zeilen, int anzahl,
                                     const KvStringW& ueberschrift, HWND plan);

    void OnDestroy() override;
    long long OnEraseBkGnd(HDC hdc) override;
    int ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                     RECT* clip) override;
    long long WM_Paint(HWND hwnd) override;

    // Übernimmt die Zeilen (der Plan hat danach keinen Anspruch mehr auf sie).
    void SetZeilen(std::unique_ptr<Tabellenreihe[]> zeilen, int anzahl);
    void SetUeberschrift(const KvStringW& text) { m_Ueberschrift = text; }
    void SetPlanFenster(HWND plan) { m_hPlan = plan; }
    const KvStringW& GetUeberschrift() const { return m_Ueberschrift; }
    int GetZeilenAnzahl() const { return m_Anzahl; }
    const Tabellenreihe* GetZeilen() const { return m_Zeilen.get(); }

private:
    void ZeichneLogo(HDC dc, Teilnehmer& tln, int x, int y);

    KvStringW m_Ueberschrift;
    std::unique_ptr<Tabellenreihe[]> m_Zeilen;
    int m_Anzahl = 0;
    HWND m_hPlan = nullptr;
};
