// CL8SPReiter: der Reitercontainer der Ligaphase. Oben ein Reiterfeld, das der gemeinsame Reitermaler
// zeichnet: "Spieltag 1" bis "Spieltag 8" (Daten 1) und "Playoff" (Daten 2), deren Seiten ihm gehören,
// dahinter die Seite der K.-o.-Phase (Daten ihrer Phase), die dem offenen Turnier gehört. Darunter steht die
// Seite des gewählten Reiters; eine Seite, die gewählt wird, legt sich neu aus, und das Dokument merkt sich
// ihren Reiter.
#pragma once

#include "app/shell/views/ReiterWahl.h"

#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvAnsicht.h"

#include <memory>
#include <vector>

class CL8SPTurnierDok;
class CL8SPPhasenAnsicht;
class CL8PlayoffPhasenAnsicht;

class CL8SPReiter : public KvAnsicht, public ReiterWahl {
public:
    static constexpr unsigned Id = 49106;
    static constexpr unsigned FeldId = 49114;
    static constexpr int ReiterHoehe = 30;
    static constexpr unsigned long long DatenSpieltag = 1;
    static constexpr unsigned long long DatenPlayoff = 2;
    static constexpr unsigned long long DatenKoBaum = 3; // danach 4 Runden, 5 Runden mit Rückspiel

    CL8SPReiter();
    ~CL8SPReiter() override;

    long long OnCreate(CREATESTRUCTW* cs) override;
    long long OnDrawItem(unsigned long long id, DRAWITEMSTRUCT* dis) override;
    long long OnEraseBkGnd(HDC /*hdc*/) override { return 1; }
    long long OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) override;
    // Eine Seite, die ihr Besitzer zerstört, verlässt still ihren Reiter: der Container hält nie ein
    // freigegebenes Fenster.
    long long OnParentNotify(unsigned int ereignis, int kindId, HWND kind) override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;
    long long WM_Paint(HWND hwnd) override;

    // Legt die acht Spieltage und das Playoff über dem Dokument an; false, wenn ein Fenster nicht entsteht.
    bool ErzeugeSpieltage(CL8SPTurnierDok& dok);
    // Hängt eine Seite mit text und daten hinten an; sie wird Kind des Containers. -1 ohne Fenster.
    int AddTab(CFenster* seite, const wchar_t* text, unsigned long long daten);

    // Wählt den Reiter, zeigt seine Seite, merkt ihn im Dokument und legt die Seite aus.
    void SetAktivTab(int index);
    void SetAktivTab(CFenster* seite);
    // Nach dem Öffnen: der gespeicherte Reiter wird aktiv (einer außerhalb lässt den ersten); nichts wird
    // markiert.
    void ZeigeGespeichertenReiter();
    // Schaltet "Import Spieltag" und "Import Playoff" im Menü des Rahmens nach der aktiven Seite, "Import
    // Tln" nach dem Dokument.
    void SchalteImporte();

    int GetTabCount() const { return static_cast<int>(m_Seiten.size()); }
    int GetAktivTabIndex() const { return m_Aktiv; }
    CFenster* GetAktivTabFenster() { return GetFensterbyIndex(m_Aktiv); }
    CFenster* GetFensterbyIndex(int index);
    const wchar_t* GetTabName(int index) const;
    bool GetTabData(int index, unsigned long long& daten) const;
    HWND GetFeld() const { return m_Feld; }

    CL8SPPhasenAnsicht* GetSpieltag(int tag) { return tag >= 0 && tag < 8 ? m_Tage[tag].get() : nullptr; }
    CL8PlayoffPhasenAnsicht* GetPlayoff() { return m_Playoff.get(); }
    CL8SPPhasenAnsicht* GetAktivenSpieltag();
    CFenster* GewaehlteAnsicht() override { return GetAktivTabFenster(); }

private:
    struct Seite {
        CFenster* Fenster;
        HWND Hwnd;
        KvStringW Text;
        unsigned long long Daten;
    };

    bool Gueltig(int index) const { return index >= 0 && index < GetTabCount(); }
    // Zeigt die Seite des Reiters index und versteckt die anderen; merkt und legt nichts aus.
    void Zeige(int index);
    void LegeAktiveSeiteAus();
    void LegeAus();
    static LRESULT CALLBACK FeldProzedur(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR kennung, DWORD_PTR daten);

    CL8SPTurnierDok* m_pDok = nullptr;
    HWND m_Feld = nullptr;
    int m_Aktiv = -1;
    std::vector<Seite> m_Seiten;
    std::unique_ptr<CL8SPPhasenAnsicht> m_Tage[8];
    std::unique_ptr<CL8PlayoffPhasenAnsicht> m_Playoff;
};
