// GruppenTab: der Reitercontainer des Gruppenturniers über dem Client-Bereich. Oben ein Reiter je Gruppe
// ("Gruppe A" …) und, wenn es eine gibt, einer für die K.-o.-Phase; die Reiter zeichnet der gemeinsame
// Reitermaler. Unter einem Gruppenreiter stehen die Spiele der Gruppe, ein Klick auf ein Spiel öffnet den
// Ergebnisdialog; unter dem Reiter der Phase steht deren Seite.
//
// Was der Benutzer ändert, geht als ein Schritt an das Dokument; der Container beobachtet es und zeichnet neu.
#pragma once

#include "app/modes/groups/GruppenTurnierDok.h"
#include "app/shell/kinds/DokumentBeobachter.h"

#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvAnsicht.h"

#include <memory>

class GruppenTurnierDok;
class CFenster;
struct Partie;

class GruppenTab : public KvAnsicht, public DokumentBeobachter {
public:
    static constexpr unsigned Id = 49114;
    static constexpr unsigned ReiterId = 49105;
    static constexpr int KopfHoehe = 40;
    static constexpr int ZeilenHoehe = 44;
    static constexpr int ZeilenAbstand = 50;

    GruppenTab() = default;
    ~GruppenTab() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnCreate(CREATESTRUCTW* cs) override;
    long long OnLButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;
    long long OnDrawItem(unsigned long long id, DRAWITEMSTRUCT* dis) override;
    long long OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) override;
    long long OnEraseBkGnd(HDC /*hdc*/) override { return 1; }
    long long WM_Paint(HWND hwnd) override;
    void DokumentGeaendert(unsigned was) override;

    void SetGruppen(GruppenTurnierDok* dok);
    // Die Seite der K.-o.-Phase mit ihrem Reitertext; sie wird unter ihrem Reiter gezeigt.
    void SetSeite(CFenster* seite, const wchar_t* reiter);
    // Wählt Reiter i (Gruppe i, hinter den Gruppen die Phase); false außerhalb.
    bool WaehleReiter(int i);
    HWND GetReiter() const { return m_Reiter; }
    // OpenligaDB (GruppenTabOpenliga.cpp): die K.-o.-Phase, die mit abgleicht, die Befehle "Import OpenligaDB"
    // und "Check Zeiten" und der Takt des Abgleichs (Zeitgeber 1000, alle 30 Sekunden).
    static constexpr unsigned TimerSync = 1000;
    void SetPhasenDokument(TurnierDokument* phase);
    bool BefehlOpenliga(int id);
    long long OnTimer(unsigned long long id) override;

private:
    GruppenTurnierDok* Dok() const;
    void LegeAus();
    void FrageErgebnis(Partie* p);

    HWND m_Reiter = nullptr;
    CFenster* m_pSeite = nullptr;
    KvStringW m_SeitenText;
    bool m_SeiteAktiv = false;
    TurnierDokument* m_pPhase = nullptr;
    std::weak_ptr<int> m_PhaseLebt;
    bool m_SyncInArbeit = false;
    // Die Brücke zur Phase, solange sie lebt; null ohne.
    std::unique_ptr<GruppenTurnierDok::KoAbgleich> PhasenAbgleich() const;
    // Solange der Abgleich läuft, sind keine Ergebnisse möglich: true (und gesagt), wenn er läuft.
    bool LiveSperre();
};
