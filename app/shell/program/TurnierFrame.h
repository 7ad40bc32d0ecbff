// TurnierFrame: das Hauptfenster. Es zeigt genau ein Turnier (oder, solange keines offen ist, die
// Startansicht), trägt die Statusleiste mit der Uhr und den Zahlen offener Partien, treibt den
// Sekundentakt und reicht Menübefehle an die Routinen des Programms weiter.
//
// Was ein offenes Turnier im Rahmen belegt, steht je Dokumentart in einem Satz (offen, Bereich am Rand,
// Hauptansicht, weitere Ansicht), nicht in einem Zeiger je Ansichtsklasse. Die Arten erreichen ihre
// Ansichten über die benannten Zugriffe (GetJgjAnsicht ...), die diese Sätze lesen. Befehle von Teilen,
// die es noch nicht gibt, beantwortet der Rahmen mit einer deutschen Meldung.
#pragma once

#include "app/shell/kinds/ModusEinstellungen.h"
#include "app/shell/program/RahmenUmgebung.h"
#include "app/shell/kinds/TurnierBegleitDateien.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/update/UpdateDienst.h"
#include "app/shell/update/UpdatePlaner.h"

#include "gantrel/base/KvStringA.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/base/KvXGdiObjekt.h"
#include "gantrel/window/KvFrameFenster.h"
#include "gantrel/window/KvStatusBar.h"

#include <memory>

class KvDokument;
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

    // ---- Lebenslauf eines Turniers (TurnierFrameLebenslauf.cpp)
    // Neu: der Assistent, dann NeuesTurnier mit seinen Einstellungen.
    void Neu();
    // Legt ein Turnier mit diesen Einstellungen an (sie gelten dann als die des letzten Assistentenlaufs):
    // schließt das offene und ruft die Neu-Routine der Art des Modus. true, wenn danach ein Turnier offen
    // ist.
    bool NeuesTurnier(const ModusEinstellungen& einstellungen);
    const ModusEinstellungen& GetEinstellungen() const { return m_Einstellungen; }
    // Für die K.-o.-Phase, die Einstellungen überschreibt, bevor ihr Dokument sie liest.
    ModusEinstellungen& GetEinstellungenZumAendern() { return m_Einstellungen; }
    TurnierUmgebung& GetUmgebung() { return m_Umgebung; }

    // Laden: mit gesetzter Marke lädt Laden den Pfad der Befehlszeile statt zu fragen.
    void SetBefehlszeile(bool marke, const KvStringW& pfad);
    bool GetBefehlszeilenMarke() const { return m_BefehlszeilenMarke; }
    const KvStringW& GetDateiPfad() const { return m_DateiPfad; }
    void Laden();
    // Öffnet eine Datei über die Art, die ihre Endung (oder ihre kvt-Kennung) nennt. Eine Datei, die keine
    // Art kennt, öffnet nichts; eine Art, die es noch nicht gibt, bekommt eine Meldung. false, wenn danach
    // kein Turnier aus der Datei offen ist.
    bool OeffneDatei(const KvStringW& pfad);
    // Speichert das offene Turnier samt K.-o.-Phase; der Pfad der Hauptdatei (leer ohne Turnier).
    KvStringW Speichern();
    void SpeichernAls();
    // Schließt das offene Turnier: Frage nach ungesicherten Änderungen, Ansichten weg, Dokumente
    // gelöscht, Hauptmenü, Startansicht, Titel. false, wenn der Benutzer abbricht oder das Speichern
    // scheitert: dann bleibt das Turnier offen und geändert.
    bool SchliesseTurnier();
    bool IstTurnierOffen() const;

    // ---- Gemeinsame Schritte der Neu- und Öffnen-Routinen der Arten
    // Ein frisches Dokument im Fach der Art, mit der Umgebung des Rahmens; null, wenn das nicht geht.
    KvDokument* LegeDokumentAn(TurnierSlot slot);
    // Füllt das Dokument mit OnNeuesDokument; scheitert das, ist es wieder weg und die Statusleiste zeigt
    // "---".
    bool FuelleNeuesDokument(TurnierSlot slot);
    // Was eine Art im Rahmen zeigt: ihr Menü (Ressource und Titel) und welche Befehle es freigibt.
    struct ArtAnzeige {
        unsigned Menue = 0;
        const wchar_t* MenueTitel = nullptr;
        bool Seitenansicht = false;
        bool Drucken = false;
        bool Einstellungen = true;
    };
    // Die Art ist offen: Startansicht weg, Menü der Art hinter "&Datei", Dateibefehle frei, Titel.
    void ZeigeTurnierAn(TurnierSlot slot, const ArtAnzeige& anzeige);
    // Titel des Turniers, " - Datei: " und der Pfad.
    void SetzeTitel(const KvStringW& titel, const wchar_t* pfad);
    void SetzeStatus(const wchar_t* teil1, const wchar_t* teil2);
    // Woher ein Plan nach "Import" kommt. Mit OpenligaDB fragt der Rahmen erst danach und zeigt dann die
    // Ligawahl; ohne sie (oder nach Nein oder abgebrochener Ligawahl) den Dateidialog für eine CSV-Datei,
    // außer die Art legt dann ohne Import an (NurOpenliga).
    enum class ImportWeg { OpenligaOderCsv, NurCsv, NurOpenliga };
    enum class ImportQuelle { Keine, Openliga, Csv, OhneImport };
    ImportQuelle FrageImport(ImportWeg weg, OpenligaLigaWahl& wahl, KvStringW& csvPfad);
    // Der Folgeplan-Dialog des Wirts (Gruppen mit Satzrunden, Ligaphase ohne, Satz-Gruppen, Eishockey);
    // false, wenn er geschlossen wurde oder der Wirt keine K.-o.-Phase trägt.
    bool FrageFolgeplan(TurnierSlot wirt, FolgeplanWahl& wahl);
    // Legt die K.-o.-Phase der Wahl an: Einstellungen überschrieben, Dokument gefüllt, Art offen. Code 0
    // legt nichts an (true). Scheitert das Anlegen, sind Wirt und K.-o.-Phase wieder weg und das Turnier
    // geschlossen.
    bool LegeKoPhaseAn(TurnierSlot wirt, const FolgeplanWahl& wahl);
    // Die Art, deren Dokument Speichern und Schließen zuerst nehmen; false ohne offenes Turnier.
    bool FindeHauptArt(TurnierSlot& slot) const;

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

    // "Turnierplan aus Openliga anzeigen": Liga wählen, dann ersetzt der geholte Plan das offene Turnier.
    void ZeigeOpenligaPlan();

    // Die Einstellungen des offenen Turniers: der Dialog "Einstellungen" einmal je offenem Dokument
    // (TurnierFrameEinstellungen.cpp).
    void Einstellungen();

    // Schreibt die Zahl offener Partien der offenen Art in die Statusleiste (die Art weiß, welche).
    void ZeigeOffenePartien();

    // ---- Seitenansicht, Drucken und Webseiten (TurnierFrameMenue.cpp)
    // Die Ansicht, die "Seitenansicht" (vorschau) oder "Drucken" der offenen Art zeigt oder druckt; vor dem
    // Rundenplan von Jeder gegen Jeden fragt sie, ob Tabelle oder Runden. null: nichts zu tun.
    CFenster* DruckZiel(bool vorschau);
    // Die Adressen von "&Info" (BefehlInfo) und "OpenligaDB" (BefehlOpenligaSeite) sind Einstellungen in
    // "Webseiten.ini" des Datenordners; leer: keine eingestellt. Nur http- und https-Adressen gehen an die
    // Shell, alles andere bekommt eine Meldung. true, wenn die Seite geöffnet wurde.
    KvStringW WebAdresse(int befehl) const;
    bool OeffneWebseite(int befehl);
    // Öffnet eine geprüfte Webadresse; null: die Shell ("open"). Tests setzen ihren eigenen.
    using WebOeffner = bool (*)(HWND besitzer, const wchar_t* adresse);
    static void SetzeWebOeffner(WebOeffner oeffner);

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
    // Ein Menübefehl prüft nicht, solange eine Prüfung läuft; dann sagt er es.
    bool BeginneMenuePruefung();

    // Meldungsfenster über dem Rahmen.
    int Melde(const wchar_t* text, const wchar_t* titel, unsigned typ);
    void MeldeNichtVerfuegbar(const wchar_t* teil);
    void SeitenansichtOderDrucken(bool vorschau);
    void SchreibeUhr(const SYSTEMTIME& zeit);
    void ZeigeStartAnsicht();
    KvStringW Speichere(bool als);
    bool FrageSpeichernVorSchliessen(bool mitAbbrechen);
    bool SchliesseTurnier(bool mitAbbrechen);
    bool HatAenderungen(TurnierSlot haupt);

    TurnierApp& m_App;
    KvStatusBar m_StatusLeiste;
    std::unique_ptr<TurnierAnsicht> m_pStartAnsicht;
    OffeneArt m_Arten[AnzahlSlots];
    std::unique_ptr<KvXBrush> m_pHintergrund;
    UpdatePlaner m_UpdatePlaner;
    std::unique_ptr<UpdateDienst> m_pUpdateDienst;
    bool m_BefehlszeilenMarke = false;
    KvStringW m_DateiPfad;
    ModusEinstellungen m_Einstellungen;
    RahmenUmgebung m_Umgebung{*this};
};
