// EishockeyGrpTab: der Reitercontainer der Eishockey-Gruppen über dem Client-Bereich. Oben ein Reiter je Gruppe
// und, mit K.-o.-Phase, der Reiter "Runden" mit deren Seite; Reiter und Auswahl teilt er mit den anderen
// Gruppenarten (ReiterContainer). Unter einem Gruppenreiter steht die Seite der Gruppe
// (EishockeyGrpPhasenAnsicht, sie gehört dem Container). Der Container trägt die Befehle des Menüs 160;
// "Zeitplan Partien" gibt der Rahmen der Seite unter dem gewählten Reiter.
#pragma once

#include "app/shell/kinds/DokumentBeobachter.h"
#include "app/shell/views/ReiterContainer.h"

#include "gantrel/window/KvAnsicht.h"

#include <memory>
#include <vector>

class AnsichtsRahmen;
class CFenster;
class EishockeyGruppeDok;
class EishockeyGrpPhasenAnsicht;

class EishockeyGrpTab : public ReiterContainer<KvAnsicht>, public DokumentBeobachter {
public:
    static constexpr unsigned Id = 49114;
    static constexpr unsigned ReiterId = 33631;

    EishockeyGrpTab(EishockeyGruppeDok& dok, AnsichtsRahmen& rahmen);
    ~EishockeyGrpTab() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnCreate(CREATESTRUCTW* cs) override;
    void DokumentGeaendert(unsigned was) override;

    // Die Seite der K.-o.-Phase ("Runden"); sie steht unter ihrem Reiter hinter den Gruppen.
    void SetSeite(CFenster* seite, const wchar_t* reiter);
    EishockeyGrpPhasenAnsicht* GetGruppenSeite(int g) const;
    // Die Seite der gewählten Gruppe; null, solange die Phase gewählt ist.
    EishockeyGrpPhasenAnsicht* GetAktiveSeite() const;
    CFenster* GetPhasenSeite() const { return GetFensterbyIndex(static_cast<int>(m_Gruppen.size())); }
    // Die Gruppe des gewählten Reiters; -1, solange die Phase gewählt ist.
    int GewaehlteGruppe() const { return GetAktiveSeite() ? GetAktivTabIndex() : -1; }

private:
    bool ErzeugeSeiten(EishockeyGruppeDok& dok);
    // Der gewählte Reiter steht in der Datei und kommt beim Öffnen wieder; er ist keine Änderung des
    // Turniers.
    bool NimmReiter(int i) override;
    void NachWahl(int i) override;

    EishockeyGruppeDok& m_Dok;
    AnsichtsRahmen& m_Rahmen;
    std::vector<EishockeyGrpPhasenAnsicht*> m_Gruppen;
};
