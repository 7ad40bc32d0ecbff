// TurnierFrame: das Hauptfenster. Es zeigt genau ein Turnier (oder, solange keines offen ist, die
// Startansicht), trägt die Statusleiste mit der Uhr und den Zahlen offener Partien, treibt den
// Sekundentakt und reicht Menübefehle an die Routinen des Programms weiter.
//
// Was ein offenes Turnier im Rahmen belegt, steht je Dokumentart in einem Satz (offen, Bereich am Rand,
// Hauptansicht, weitere Ansicht), nicht in einem Zeiger je Ansichtsklasse. Die Arten erreichen ihre
// Ansichten über die benannten Zugriffe (GetJgjAnsicht ...), die diese Sätze lesen. Befehle von Teilen,
// die es noch nicht gibt, beantwortet der Rahmen mit einer deutschen Meldung.
#pragma once

#include "app/shell/TurnierArten.h"
#include "app/shell/UpdateDienst.h"
#include "app/shell/UpdatePlaner.h"

#include "gantrel/base/KvStringA.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/base/KvXGdiObjekt.h"
#include "gantrel/window/KvFrameFenster.h"
#include "gantrel/window/KvStatusBar.h"

#include <memory>

class TurnierAnsicht;
class TurnierApp;

// Was ein offenes Turnier einer Art im Rahmen belegt. Die Ansichten gehören dem Rahmen, solange das
// Turnier offen ist.
struct OffeneArt {
    bool Offen = false;
    std::unique_ptr<CFenster> Bereich; // am Rand angedockt
    std::unique_ptr<CFenster> Haupt;   // füllt den Client-Bereich
    std::unique_ptr<CFenster> Weitere; // etwa die Rundenansicht in einem Reiter der Hauptansicht
};

class TurnierFrame : public KvFrameFenster, private UpdateUmgebung {
public:
    static constexpr unsigned StatusLeisteId = 5000;
    static constexpr unsigned StartAnsichtId = 49102;
    static constexpr unsigned TimerSekunde = 136;
    static constexpr unsigned MenueHaupt = 100;

    enum Befehl : int {
        BefehlBeenden = 20000,
        BefehlLaden = 20001,
        BefehlNeu = 20002,
        BefehlSpeichern = 20003,
        BefehlSpeichernAls = 20004,
        BefehlInfo = 20005,
        BefehlSeitenansicht = 20006,
        BefehlDrucken = 20007,
        BefehlSchliessen = 20008,
        BefehlEinstellungen = 20017,
        BefehlOpenligaPlan = 20034,
        BefehlPlanUpdate = 20036,
        BefehlOpenligaSeite = 20042,
        BefehlProgrammUpdate = 20048,
        BefehlTrefferliste = 20053,
        BefehlImagelisten = 20063,
        BefehlGlobaleListe = 20160,
    };

    explicit TurnierFrame(TurnierApp& app);
    ~TurnierFrame() override;
    TurnierFrame(const TurnierFrame&) = delete;
    TurnierFrame& operator=(const TurnierFrame&) = delete;

    // ---- überschriebene Fächer
    long long OnClose() override;
    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnCreate(CREATESTRUCTW* cs) override;
    HBRUSH OnCtColorDlg(HDC hdc, HWND hwnd) override;
    void OnDestroy() override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;
    long long OnTimer(unsigned long long id) override;
    long long WndProc(unsigned int message, unsigned long long wParam, long long lParam) override;

    TurnierApp& GetApp() const { return m_App; }
    KvStatusBar& GetStatusLeiste() { return m_StatusLeiste; }
    TurnierAnsicht* GetStartAnsicht() const { return m_pStartAnsicht.get(); }

    // ---- Laden: mit gesetzter Marke lädt Laden den Pfad der Befehlszeile statt zu fragen.
    void SetBefehlszeile(bool marke, const KvStringW& pfad);
    bool GetBefehlszeilenMarke() const { return m_BefehlszeilenMarke; }
    const KvStringW& GetDateiPfad() const { return m_DateiPfad; }
    void Laden();
    // Öffnet eine Datei über die Art, die ihre Endung (oder ihre kvt-Kennung) nennt. Eine Datei, die keine
    // Art kennt, öffnet nichts; eine Art, die es noch nicht gibt, bekommt eine Meldung.
    void OeffneDatei(const KvStringW& pfad);
    // Schließt das offene Turnier: Ansichten weg, Dokumente gelöscht, Hauptmenü, Startansicht, Titel.
    void SchliesseTurnier();
    bool IstTurnierOffen() const;

    // ---- Sätze der Arten und die benannten Zugriffe der Ansichten
    OffeneArt& GetOffeneArt(TurnierSlot slot) { return m_Arten[slot]; }
    bool IstOffen(TurnierSlot slot) const { return m_Arten[slot].Offen; }
    CFenster* GetBereich(TurnierSlot slot) const { return m_Arten[slot].Bereich.get(); }
    CFenster* GetHauptAnsicht(TurnierSlot slot) const { return m_Arten[slot].Haupt.get(); }
    CFenster* GetWeitereAnsicht(TurnierSlot slot) const { return m_Arten[slot].Weitere.get(); }

    CFenster* GetIndividuelleAnsicht() const { return GetBereich(SlotIndividuell); }
    CFenster* GetIndividuellePhasenAnsicht() const { return GetHauptAnsicht(SlotIndividuell); }
    CFenster* GetChlAnsicht() const { return GetBereich(SlotChl); }
    CFenster* GetChlTab() const { return GetHauptAnsicht(SlotChl); }
    CFenster* GetEishockeyGrpAnsicht() const { return GetBereich(SlotEishockeyGruppe); }
    CFenster* GetEishockeyGrpTab() const { return GetHauptAnsicht(SlotEishockeyGruppe); }
    CFenster* GetEishockeyRundenAnsicht() const { return GetHauptAnsicht(SlotEishockeyRunden); }
    CFenster* GetSatzGrpAnsicht() const { return GetBereich(SlotSatzGrp); }
    CFenster* GetSatzGrpTab() const { return GetHauptAnsicht(SlotSatzGrp); }
    CFenster* GetSatzJgjAnsicht() const { return GetBereich(SlotSatzJgJ); }
    CFenster* GetSatzJgjPhasenAnsicht() const { return GetHauptAnsicht(SlotSatzJgJ); }
    CFenster* GetSatzPhasenAnsicht() const { return GetHauptAnsicht(SlotSatzTurnier); }
    CFenster* GetDELAnsicht() const { return GetBereich(SlotDEL); }
    CFenster* GetDELTab() const { return GetHauptAnsicht(SlotDEL); }
    CFenster* GetGruppenAnsicht() const { return GetBereich(SlotGruppen); }
    CFenster* GetGruppenTab() const { return GetHauptAnsicht(SlotGruppen); }
    CFenster* GetJgjAnsicht() const { return GetBereich(SlotJgJ); }
    CFenster* GetJgJTabAnsicht() const { return GetHauptAnsicht(SlotJgJ); }
    CFenster* GetJgjPhasenAnsicht() const { return GetWeitereAnsicht(SlotJgJ); }
    CFenster* GetCL8SPAnsicht() const { return GetBereich(SlotCL8SP); }
    CFenster* GetCL8Tab() const { return GetHauptAnsicht(SlotCL8SP); }
    CFenster* GetRndAnsicht() const { return GetHauptAnsicht(SlotRnd); }
    CFenster* GetRndHRAnsicht() const { return GetHauptAnsicht(SlotRndHR); }

    // Die Einstellungen des offenen Turniers: der Dialog "Einstellungen" einmal je offenem Dokument
    // (TurnierFrameEinstellungen.cpp).
    void Einstellungen();

    // Schreibt die Zahl offener Partien der offenen Art in die Statusleiste (die Art weiß, welche).
    void ZeigeOffenePartien();

    // ---- Updates: der Fahrplan läuft im Sekundentakt; die Menübefehle prüfen sofort und sagen, was
    // nicht ging. Ohne Update-Einstellungen im Datenordner geht nichts ins Netz.
    UpdatePlaner& GetUpdatePlaner() { return m_UpdatePlaner; }
    bool ProgrammUpdate();
    void PlanUpdate();

private:
    // UpdateUmgebung
    HWND UpdateBesitzer() override { return m_hWnd; }
    void SpeichereTurnier() override;
    void UebernehmeTlnDb() override;
    void MeldeUpdate();

    // Meldungsfenster über dem Rahmen.
    int Melde(const wchar_t* text, const wchar_t* titel, unsigned typ);
    void MeldeNichtVerfuegbar(const wchar_t* teil);
    void SchreibeUhr(const SYSTEMTIME& zeit);
    void ZeigeStartAnsicht();

    TurnierApp& m_App;
    KvStatusBar m_StatusLeiste;
    std::unique_ptr<TurnierAnsicht> m_pStartAnsicht;
    OffeneArt m_Arten[AnzahlSlots];
    std::unique_ptr<KvXBrush> m_pHintergrund;
    UpdatePlaner m_UpdatePlaner;
    std::unique_ptr<UpdateDienst> m_pUpdateDienst;
    bool m_BefehlszeilenMarke = false;
    KvStringW m_DateiPfad;
};
