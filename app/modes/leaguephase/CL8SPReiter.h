// CL8SPReiter: der Reitercontainer der Ligaphase. Oben ein Reiterfeld, das der gemeinsame Reitermaler
// zeichnet: "Spieltag 1" bis "Spieltag 8" (Daten 1) und "Playoff" (Daten 2), deren Seiten ihm gehören,
// dahinter die Seite der K.-o.-Phase (Daten ihrer Phase), die dem offenen Turnier gehört. Darunter steht die
// Seite des gewählten Reiters; eine Seite, die gewählt wird, legt sich neu aus, und das Dokument merkt sich
// ihren Reiter. Die Suche über alle Spieltage gehört dem Container: er hält den Suchdialog, wählt den Spieltag
// des Treffers und lässt dessen Seite ihn zeigen.
#pragma once

#include "app/dialogs/SuchDialoge.h"
#include "app/modes/leaguephase/CL8SPPhasenAnsicht.h"
#include "app/shell/views/ReiterContainer.h"

#include "gantrel/window/KvAnsicht.h"

class AnsichtsRahmen;
class CL8SPTurnierDok;
class CL8SPPhasenAnsicht;
class CL8PlayoffPhasenAnsicht;

class CL8SPReiter : public ReiterContainer<KvAnsicht>, public CL8SPSpieltagWirt {
public:
    static constexpr unsigned Id = 49106;
    static constexpr unsigned FeldId = 49114;
    static constexpr unsigned long long DatenSpieltag = 1;
    static constexpr unsigned long long DatenPlayoff = 2;
    static constexpr unsigned long long DatenKoBaum = 3; // danach 4 Runden, 5 Runden mit Rückspiel

    explicit CL8SPReiter(AnsichtsRahmen& rahmen);
    ~CL8SPReiter() override;

    long long OnCreate(CREATESTRUCTW* cs) override;
    void OnDestroy() override;
    long long WndProc(unsigned int message, unsigned long long wParam, long long lParam) override;

    // Legt die acht Spieltage und das Playoff über dem Dokument an; false, wenn ein Fenster nicht entsteht.
    bool ErzeugeSpieltage(CL8SPTurnierDok& dok);
    // Hängt eine Seite mit text und daten hinten an; sie wird Kind des Containers. -1 ohne Fenster.
    int AddTab(CFenster* seite, const wchar_t* text, unsigned long long daten);

    // Wählt den Reiter, zeigt seine Seite, merkt ihn im Dokument und legt die Seite aus.
    void SetAktivTab(int index) { WaehleReiter(index); }
    void SetAktivTab(CFenster* seite) { WaehleReiter(IndexVon(seite)); }
    // Nach dem Öffnen: der gespeicherte Reiter wird aktiv (einer außerhalb lässt den ersten); nichts wird
    // markiert.
    void ZeigeGespeichertenReiter();
    // Schaltet "Import Spieltag" und "Import Playoff" im Menü des Rahmens nach der aktiven Seite, "Import
    // Tln" nach dem Dokument.
    void SchalteImporte() override;

    HWND GetFeld() const { return GetReiter(); }
    CL8SPPhasenAnsicht* GetSpieltag(int tag) { return tag >= 0 && tag < 8 ? m_Tage[tag] : nullptr; }
    CL8PlayoffPhasenAnsicht* GetPlayoff() { return m_Playoff; }
    // Der gewählte Spieltag oder das Playoff; null unter dem Reiter der K.-o.-Phase.
    CL8SPPhasenAnsicht* GetAktivenSpieltag();

    // Spieltag i zeigen; als Wirt der Spieltage den gewählten auslegen.
    CL8SPPhasenAnsicht* ZeigeSeite(int i);
    void AktualisiereAktive() override;
    // "Suchen": der Dialog mit den Namen aller Teams über dem Container.
    void OeffneSuche() override;
    // Jeder Schritt geht zum nächsten Spieltag mit einem Spiel des Teams; dessen Reiter wird aktiv.
    void Suche(const wchar_t* name, bool vonAnfang);
    DialogOLDBSuchen& GetSuchDialog() { return m_Suche; }
    int GetSuchposition() const { return m_Suchposition; }

private:
    void NachWahl(int i) override;
    void LegeAktiveSeiteAus();

    AnsichtsRahmen& m_Rahmen;
    CL8SPTurnierDok* m_pDok = nullptr;
    CL8SPPhasenAnsicht* m_Tage[8] = {};
    CL8PlayoffPhasenAnsicht* m_Playoff = nullptr;
    DialogOLDBSuchen m_Suche;
    int m_Suchposition = 0; // hier beginnt die nächste Suche
};
