// GruppenTab: der Reitercontainer des Gruppenturniers über dem Client-Bereich. Oben ein Reiter je Gruppe
// ("Gruppe A" …) und, wenn es eine gibt, einer für die K.-o.-Phase; die Reiter zeichnet der gemeinsame
// Reitermaler. Unter einem Gruppenreiter steht die Seite der Gruppe (GruppenPhasenAnsicht, sie gehört dem
// Container), unter dem Reiter der Phase deren Seite. Der Container trägt auch die Befehle des Menüs 126.
//
// Der Container beobachtet das Dokument für die Statuszeile; was der Benutzer ändert, ändern die Seiten.
#pragma once

#include "app/modes/groups/GruppenTurnierDok.h"
#include "app/openliga/LiveSteuerung.h"
#include "app/resources/GruppenAnsichtenIds.h"
#include "app/shell/kinds/DokumentBeobachter.h"
#include "app/shell/views/ReiterContainer.h"
#include "app/shell/views/SeitenWirt.h"

#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvAnsicht.h"

#include <memory>
#include <vector>

class AnsichtsRahmen;
class GruppenTurnierDok;
class GruppenPhasenAnsicht;
class CFenster;

class GruppenTab : public ReiterContainer<KvAnsicht>,
                   public DokumentBeobachter,
                   public seitenwirt::Zeigen<GruppenPhasenAnsicht> {
public:
    static constexpr unsigned Id = 49114;
    static constexpr unsigned ReiterId = 33630;

    GruppenTab(GruppenTurnierDok& dok, AnsichtsRahmen& rahmen);
    ~GruppenTab() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnCreate(CREATESTRUCTW* cs) override;
    void DokumentGeaendert(unsigned was) override;

    // Die Seite der K.-o.-Phase mit ihrem Reitertext; sie wird unter ihrem Reiter gezeigt.
    void SetSeite(CFenster* seite, const wchar_t* reiter);
    // OpenligaDB (GruppenTabOpenliga.cpp): die K.-o.-Phase, die mit abgleicht, die Befehle "Import OpenligaDB"
    // und "Check Zeiten" und der Takt des Abgleichs (Zeitgeber 1000, alle 30 Sekunden).
    static constexpr unsigned TimerSync = 1000;
    void SetPhasenDokument(TurnierDokument* phase);
    bool BefehlOpenliga(int id);
    long long OnTimer(unsigned long long id) override;
    // Die Seite der Gruppe g; null außerhalb.
    GruppenPhasenAnsicht* GetGruppenSeite(int g) const;
    // Die Seite der gewählten Gruppe; null, solange die Phase gewählt ist.
    GruppenPhasenAnsicht* GetAktiveSeite() const;
    // Wirt der Gruppenseiten: eine will ihre Gruppe (oder die eines Suchtreffers) zeigen.
    GruppenPhasenAnsicht* ZeigeSeite(int g) override;

private:
    bool ErzeugeSeiten(GruppenTurnierDok& dok);
    // Gruppe i wird die aktive des Dokuments; der Reiter hinter den Gruppen ist der der Phase.
    bool NimmReiter(int i) override;
    void NachWahl(int i) override;

    GruppenTurnierDok& m_Dok;
    AnsichtsRahmen& m_Rahmen;
    TurnierDokument* m_pPhase = nullptr;
    std::weak_ptr<int> m_PhaseLebt;
    LiveSteuerung m_Live{ID_GRP_OPENLIGA};
    // Die Brücke zur Phase, solange sie lebt; null ohne.
    std::unique_ptr<GruppenTurnierDok::KoAbgleich> PhasenAbgleich();
    std::vector<GruppenPhasenAnsicht*> m_Gruppen;
};
