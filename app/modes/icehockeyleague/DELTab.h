// DELTab: der Reitercontainer der Eishockey-Liga über dem Client-Bereich: "Ligaphase" (Daten 1) und
// "Playoffs" (Daten 2), dahinter die Ergebnisse einzelner Mannschaften (Daten 0), die Befehle hinzufügen und
// schließen. Ein Reiter, der aktiv wird, legt sich neu aus. Die Suche über Ligaphase und Playoffs gehört dem
// Container: er hält den Suchdialog, wählt den Reiter des Treffers und lässt dessen Seite ihn zeigen.
#pragma once

#include "app/dialogs/SuchDialoge.h"
#include "app/modes/icehockeyleague/DELErgebnis.h"
#include "app/modes/icehockeyleague/DELPhasenAnsicht.h"
#include "app/modes/icehockeyleague/DELPlayOFFAnsicht.h"
#include "app/shell/views/ReiterWahl.h"

#include "gantrel/window/KvFensterTab.h"

#include <memory>
#include <vector>

class AnsichtsRahmen;

class DELTab : public KvFensterTab, public ReiterWahl, public DELPhasenWirt {
public:
    static constexpr unsigned Id = 49114;
    static constexpr unsigned long long DatenLigaphase = 1;
    static constexpr unsigned long long DatenPlayoffs = 2;
    // Die Seiten für ZeigeSeite.
    static constexpr int SeiteLigaphase = 0;
    static constexpr int SeitePlayoffs = 1;

    DELTab(DELDok& dok, AnsichtsRahmen& rahmen);
    ~DELTab() override;

    // Legt die beiden Reiter über dem Dokument an; false, wenn ein Fenster nicht entsteht.
    bool ErzeugeReiter(DELDok& dok);
    long long OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) override;
    void OnDestroy() override;
    long long WndProc(unsigned int message, unsigned long long wParam, long long lParam) override;
    // "Close" einer Ergebnisliste (49115, 1025) schließt ihren Reiter.
    long long OnCommand(int id, int code, HWND steuerelement) override;

    // "Ergebnisse Tln anzeigen": Mannschaft wählen, ihren Reiter zeigen oder hinten anlegen.
    void ZeigeErgebnisseTln(DELDok& dok);
    // Legt die Ergebnisliste der Mannschaft als Reiter an (Daten 0); null, wenn das Fenster nicht entsteht.
    DELErgebnis* NeuerErgebnisReiter(DELDok& dok, int team);

    DELPhasenAnsicht* GetPhasen() const { return m_Phasen.get(); }
    DELPlayOFFAnsicht* GetPlayoffs() const { return m_Playoffs.get(); }
    // Die Seite des aktiven Reiters, wenn es einer der beiden ist.
    DELSeite* GetAktiveSeite();
    CFenster* GewaehlteAnsicht() override { return GetAktivTabFenster(); }

    // Ligaphase (0) oder Playoffs (1) zeigen; als Wirt der Ligaphase die gewählte neu auslegen, die
    // Ergebnisse einer Mannschaft.
    DELSeite* ZeigeSeite(int i);
    void AktualisiereAktive() override;
    void ZeigeErgebnisseTln() override { ZeigeErgebnisseTln(m_Dok); }
    // "Suchen": der Dialog mit zwei Listen der Mannschaften über dem Container.
    void OeffneSuche() override;
    // Die Suche nach der Begegnung zweier Mannschaften: erst die Spieltage ab der letzten Fundstelle, dann die
    // Playoff-Stufen; nichts mehr: "Kein weiteres Suchergebnis", die nächste beginnt vorn.
    void Suche(const SuchAnfrage& anfrage);
    DialogOLDBSuchen& GetSuchDialog() { return m_Suche; }

private:
    DELDok& m_Dok;
    AnsichtsRahmen& m_Rahmen;
    std::unique_ptr<DELPhasenAnsicht> m_Phasen;
    std::unique_ptr<DELPlayOFFAnsicht> m_Playoffs;
    std::vector<std::unique_ptr<DELErgebnis>> m_Ergebnisse;
    DialogOLDBSuchen m_Suche;
    int m_SuchTag = 0;   // hier beginnt die nächste Suche in den Spieltagen
    int m_SuchStufe = 0; // und in den Playoffs
};
