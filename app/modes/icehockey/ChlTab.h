// ChlTab: der Reitercontainer der Eishockey-Ligaphase neben der Tabelle: ein CHlPhasenAnsicht je Spieltag
// ("Spieltag %d", Daten 1) und, wenn die Ligaphase eine K.-o.-Phase hat, die Rundenansicht ("Runden", Daten 2),
// die von außen über FuegeRundenSeiteHinzu kommt. Ein Reiter, der aktiv wird, legt sich neu aus; das Dokument
// merkt sich den aktiven Reiter. Die Suche über alle Spieltage gehört dem Container: er hält den Suchdialog,
// wählt den Spieltag des Treffers und lässt dessen Seite ihn zeigen.
#pragma once

#include "app/dialogs/SuchDialoge.h"
#include "app/modes/icehockey/CHlPhasenAnsicht.h"
#include "app/shell/views/ReiterWahl.h"

#include "gantrel/window/KvFensterTab.h"

#include <memory>
#include <vector>

class AnsichtsRahmen;
class EishockeyRundenAnsicht;

class ChlTab : public KvFensterTab, public ReiterWahl {
public:
    static constexpr unsigned Id = 49114;
    static constexpr unsigned long long DatenSpieltag = 1;
    static constexpr unsigned long long DatenRunden = 2;

    ChlTab(ChlDok& dok, AnsichtsRahmen& rahmen);
    ~ChlTab() override;

    // Legt einen Reiter je Spieltag über dem Dokument an; false, wenn ein Fenster nicht entsteht.
    bool ErzeugeSpieltage(ChlDok& dok);
    // Hängt die Rundenansicht der K.-o.-Phase als Reiter "Runden" (Daten 2) an; sie gehört weiter ihrem
    // Anleger. false ohne Ansicht oder Fenster.
    bool FuegeRundenSeiteHinzu(CFenster* runden);
    long long OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) override;
    void OnDestroy() override;
    long long WndProc(unsigned int message, unsigned long long wParam, long long lParam) override;

    CHlPhasenAnsicht* GetSpieltagSeite(int d) const {
        return d >= 0 && d < static_cast<int>(m_Tage.size()) ? m_Tage[static_cast<size_t>(d)].get() : nullptr;
    }
    // Der aktive Reiter, wenn er ein Spieltag ist.
    CHlPhasenAnsicht* GetAktivenSpieltag();
    CFenster* GewaehlteAnsicht() override { return GetAktivTabFenster(); }
    int GetAnzahlSpieltagSeiten() const { return static_cast<int>(m_Tage.size()); }

    // "Suchen" des Menüs: der Dialog mit einem Namen über dem Container.
    void OeffneSuche();
    // Die Suche nach einer Mannschaft ab dem Spieltag der letzten Fundstelle + 1.
    void Suche(const SuchAnfrage& anfrage);
    DialogOLDBSuchen& GetSuchDialog() { return m_Suche; }
    // Legt die Seite des gewählten Reiters neu aus (nach einem Import oder Live-Schritt).
    void AktualisiereAktive();

private:
    // Das Dokument der Spieltage; null ohne Seite.
    EishockeyRundenAnsicht* AktiveRunden();

    ChlDok& m_Dok;
    AnsichtsRahmen& m_Rahmen;
    std::vector<std::unique_ptr<CHlPhasenAnsicht>> m_Tage;
    DialogOLDBSuchen m_Suche;
    int m_SuchTag = 0;
};
