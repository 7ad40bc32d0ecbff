// DELErgebnis: ein Reiter der Eishockey-Liga mit den Ligaspielen einer Mannschaft, eines je Spieltag, mit
// Datum, beiden Seiten und Stand; alle, nur Heim- oder nur Auswärtsspiele. "Close" bittet den Container, den
// Reiter zu schließen. Gezeichnet wird mit der gemeinsamen Ergebnisliste.
//
// Die Ansicht hält keine Zeiger ins Dokument: die Mannschaft als Index, die Spiele als (Spieltag, Spiel); so
// bleibt sie gültig, wenn ein Import die Spieltage neu anlegt. Welche Spiele es sind, steht mit dem Anlegen
// fest; ihre Stände zeigt sie immer aktuell.
#pragma once

#include "app/shell/kinds/DokumentBeobachter.h"
#include "app/shell/views/ErgebnisListe.h"

#include "gantrel/window/KvAnsicht.h"
#include "gantrel/window/KvButton.h"

#include <utility>
#include <vector>

class DELDok;

class DELErgebnis : public KvAnsicht, public DokumentBeobachter {
public:
    static constexpr unsigned Id = 49115;
    static constexpr unsigned SchliessenMeldung = 1025;
    static constexpr unsigned GruppeArt = 49118;
    static constexpr unsigned KnopfHeim = 49119;
    static constexpr unsigned KnopfAuswaerts = 49120;
    static constexpr unsigned KnopfHeimAuswaerts = 49121;
    static constexpr unsigned KnopfSchliessen = 49123;

    explicit DELErgebnis(DELDok& dok);
    ~DELErgebnis() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnCreate(CREATESTRUCTW* cs) override;
    void OnDestroy() override;
    long long OnEraseBkGnd(HDC hdc) override;
    int ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                     RECT* clip) override;
    long long WM_Paint(HWND hwnd) override;
    void DokumentGeaendert(unsigned was) override;

    // Vor dem Anlegen des Fensters: die Mannschaft (Index im Dokument).
    void SetTeam(int team) { m_Team = team; }
    int GetTeam() const { return m_Team; }
    // Die Spiele, die der Filter jetzt zeigt: (Spieltag, Spiel) in Spieltagsfolge.
    std::vector<std::pair<int, int>> GezeigteSpiele() const;
    int GetPlaetze() const { return m_Plaetze; }
    // Der Rahmen um den Stand aus Sicht der Mannschaft (Stift der Ergebnisliste); Gleichstand ist für den
    // Gastgeber verloren, für den Gast gewonnen.
    static int Rahmen(bool heim, int toreHeim, int toreGast);

private:
    DELDok& m_Dok;
    void RaeumeAuf();

    int m_Team = -1;
    int m_Plaetze = 0; // je Spieltag ein Platz
    std::vector<std::pair<int, int>> m_Spiele;
    ergebnisliste::Platten m_Platten;
    KvButton m_Knoepfe[5];
    bool m_NurHeim = false;
    bool m_NurAuswaerts = false;
    bool m_Alle = true;
};
