// OpenligadbTabelle: ein Tabellenfenster des OpenligaDB-Plans (Gruppe eines Spieltags oder ganzes Feld),
// oben ein fester Titel und die Spaltenköpfe, darunter eine Zeile je Team mit Platz, Logo, Name und den acht
// Zählern. Das Fenster hält seine eigene Tabelle: Bereich, Zähler nur dieses Bereichs, Folge und Plätze. Es
// beobachtet den Plan und rechnet sie nach jeder Änderung für ihren Bereich neu; nie zeigt es Zähler eines
// anderen Bereichs. Ein angelegtes Fenster gehört sich selbst: beim Zerstören sagt es der Planansicht
// Bescheid (WM_PARENTNOTIFY mit WM_DESTROY) und löscht sich. Ein Logo, das es für ein Team ohne Bilderliste im
// Teilnehmerspeicher findet, gibt es nach dem Zeichnen dem Team des Plans (SetzeLogo): so steht es auch in der
// Planansicht und in der Datei.
#pragma once

#include "app/openliga/OpenligaDok.h"
#include "app/shell/kinds/DokumentBeobachter.h"
#include "app/shell/views/EigenesFenster.h"

#include "gantrel/base/KvStringW.h"

#include <vector>

class OpenligadbTabelle : public EigenesFenster, public DokumentBeobachter {
public:
    static constexpr int Breite = 680;
    static constexpr int Hoehe = 800;

    OpenligadbTabelle() = default;
    ~OpenligadbTabelle() override;
    OpenligadbTabelle(const OpenligadbTabelle&) = delete;
    OpenligadbTabelle& operator=(const OpenligadbTabelle&) = delete;

    // Legt das Fenster an ("Tabelle", 680 x 800 oben links) über der gerechneten Tabelle des Plans; null,
    // wenn es nicht entsteht (dann ist auch das Objekt wieder weg). Sonst gehört das Objekt seinem Fenster.
    static OpenligadbTabelle* Oeffne(OpenligaDok& dok, OpenligaTabelle tabelle, const KvStringW& ueberschrift,
                                     HWND plan);

    void OnDestroy() override;
    long long OnEraseBkGnd(HDC hdc) override;
    int ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                     RECT* clip) override;
    long long WM_Paint(HWND hwnd) override;
    long long WndProc(unsigned int message, unsigned long long wParam, long long lParam) override;
    // Nach dem Zeichnen, nicht darin: SetzeLogo meldet die Änderung, und das Fenster rechnet seine Tabelle
    // (auf deren Teams das Zeichnen zeigt) dann neu.
    static constexpr unsigned NachrichtLogos = WM_APP + 0x1B7;
    // Der Plan hat sich geändert: die eigene Tabelle für ihren Bereich neu, dann neu zeichnen.
    void DokumentGeaendert(unsigned was) override;

    void SetUeberschrift(const KvStringW& text) { m_Ueberschrift = text; }
    void SetPlanFenster(HWND plan) { m_hPlan = plan; }
    const KvStringW& GetUeberschrift() const { return m_Ueberschrift; }
    const OpenligaTabelle& GetTabelle() const { return m_Tabelle; }
    int GetZeilenAnzahl() const { return static_cast<int>(m_Tabelle.Reihen.size()); }
    const Tabellenreihe* GetZeilen() const { return m_Tabelle.Reihen.data(); }

private:
    void ZeichneLogo(HDC dc, Teilnehmer& tln, int x, int y);
    void UebernimmGefundeneLogos();

    // Im Speicher gefundene Logos: Team des Plans (Index), sein Name, Bilderliste und Icon.
    struct GefundenesLogo {
        int team;
        KvStringW name;
        KvStringW liste;
        int icon;
    };

    OpenligaDok* m_pDok = nullptr; // gilt, solange GetBeobachtet() ihn nennt
    std::vector<GefundenesLogo> m_Gefunden;
    KvStringW m_Ueberschrift;
    OpenligaTabelle m_Tabelle;
    HWND m_hPlan = nullptr;
};
