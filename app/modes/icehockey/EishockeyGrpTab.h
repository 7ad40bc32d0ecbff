// EishockeyGrpTab: der Reitercontainer der Eishockey-Gruppen über dem Client-Bereich. Oben ein Reiter je Gruppe
// und, mit K.-o.-Phase, der Reiter "Runden" mit deren Seite; Reiter und Auswahl teilt er mit den anderen
// Gruppenarten (GruppenReiter, ReiterBild). Unter einem Gruppenreiter steht die Seite der Gruppe
// (EishockeyGrpPhasenAnsicht, sie gehört dem Container). Der Container trägt die Befehle des Menüs 160;
// "Zeitplan Partien" gibt der Rahmen der Seite unter dem gewählten Reiter.
#pragma once

#include "app/shell/kinds/DokumentBeobachter.h"
#include "app/shell/views/GruppenReiter.h"
#include "app/shell/views/ReiterWahl.h"

#include "gantrel/window/KvAnsicht.h"

#include <memory>
#include <vector>

class CFenster;
class EishockeyGruppeDok;
class EishockeyGrpPhasenAnsicht;

class EishockeyGrpTab : public KvAnsicht, public DokumentBeobachter, public ReiterWahl {
public:
    static constexpr unsigned Id = 49114;
    static constexpr unsigned ReiterId = 33631;
    static constexpr int ReiterHoehe = 30;

    EishockeyGrpTab();
    ~EishockeyGrpTab() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnCreate(CREATESTRUCTW* cs) override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;
    long long OnDrawItem(unsigned long long id, DRAWITEMSTRUCT* dis) override;
    long long OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) override;
    long long OnEraseBkGnd(HDC /*hdc*/) override { return 1; }
    long long WM_Paint(HWND hwnd) override;
    void DokumentGeaendert(unsigned was) override;
    CFenster* GewaehlteAnsicht() override;

    void SetGruppen(EishockeyGruppeDok* dok);
    // Die Seite der K.-o.-Phase ("Runden"); sie steht unter ihrem Reiter hinter den Gruppen.
    void SetSeite(CFenster* seite, const wchar_t* reiter);
    // Wählt Reiter i (Gruppe i, hinter den Gruppen die Phase); false außerhalb.
    bool WaehleReiter(int i);
    HWND GetReiter() const { return m_Reiter.Feld(); }
    EishockeyGrpPhasenAnsicht* GetGruppenSeite(int g) const;
    // Die Seite der gewählten Gruppe; null, solange die Phase gewählt ist.
    EishockeyGrpPhasenAnsicht* GetAktiveSeite() const;
    CFenster* GetPhasenSeite() const { return m_Reiter.Seite(); }
    // Die Gruppe des gewählten Reiters; -1, solange die Phase gewählt ist.
    int GewaehlteGruppe() const { return m_Reiter.SeiteAktiv() ? -1 : m_Aktiv; }

private:
    EishockeyGruppeDok* Dok() const;
    void LegeAus();
    bool ErzeugeSeiten(EishockeyGruppeDok& dok);

    GruppenReiter m_Reiter;
    int m_Aktiv = 0;
    std::vector<std::unique_ptr<EishockeyGrpPhasenAnsicht>> m_Gruppen;
};
