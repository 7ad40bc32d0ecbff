// TurnierFrame: das Hauptfenster. Es zeigt genau ein Turnier (oder, solange keines offen ist, die
// Startansicht), trägt die Statusleiste mit der Uhr und den Zahlen offener Partien, treibt den
// Sekundentakt und reicht Menübefehle an die Routinen des Programms weiter.
//
// Neu, Öffnen, Zeigen, Speichern und Schließen laufen für jede Art gleich, gelenkt von ihrer Beschreibung
// (TurnierArt): was eine Art anders macht, bringt sie in ihrer Anmeldung mit. Das offene Turnier ist ein
// Satz (OffenesTurnier der Anwendung); die Zugriffe auf die Ansichten eines Fachs (GetBereich ...) lesen ihn.
// Befehle von Teilen, die es noch nicht gibt, beantwortet der Rahmen mit einer deutschen Meldung.
// Die Anwendung kennt er nur als RahmenAnwendung; sie ihn nur als HauptRahmen.
#pragma once

#include "app/shell/kinds/ArtRahmen.h"
#include "app/shell/kinds/ModusEinstellungen.h"
#include "app/shell/kinds/OffenesTurnier.h"
#include "app/shell/kinds/RahmenBefehle.h"
#include "app/shell/program/HauptRahmen.h"
#include "app/shell/program/RahmenAnwendung.h"
#include "app/shell/program/RahmenUmgebung.h"
#include "app/shell/kinds/TurnierBegleitDateien.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/update/UpdateDienst.h"
#include "app/shell/update/UpdatePlaner.h"
#include "app/shell/views/AnsichtsRahmen.h"

#include "gantrel/base/KvStringA.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/base/KvXGdiObjekt.h"
#include "gantrel/window/KvStatusBar.h"

#include <memory>

class KvDokument;
class TurnierAnsicht;

class TurnierFrame : public HauptRahmen, public ArtRahmen, private UpdateUmgebung {
public:
    static constexpr unsigned StatusLeisteId = 5000;
    static constexpr unsigned StartAnsichtId = 49102;
    static constexpr unsigned TimerSekunde = 136;
    static constexpr unsigned MenueHaupt = 100;

    // Die Befehle des Hauptmenüs stehen unter dem Programm (RahmenBefehle); hier heißen sie wie bisher.
    using Befehl = RahmenBefehle::Befehl;
    using enum RahmenBefehle::Befehl;

    explicit TurnierFrame(RahmenAnwendung& app);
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

    RahmenAnwendung& GetApp() const { return m_App; }
    KvStatusBar& GetStatusLeiste() override { return m_StatusLeiste; }
    OffenesTurnier& GetTurnier() override;
    const OffenesTurnier& GetTurnier() const override;
    TurnierAnsicht* GetStartAnsicht() const { return m_pStartAnsicht.get(); }

    // ---- Lebenslauf eines Turniers (TurnierFrameLebenslauf.cpp)
    // Neu: der Assistent, dann NeuesTurnier mit seinen Einstellungen.
    void Neu();
    // Legt ein Turnier mit diesen Einstellungen an (sie gelten dann als die des letzten Assistentenlaufs):
    // fragt bei einem Wirt den Folgeplan, schließt erst dann das offene und ruft die Neu-Routine der Art des
    // Modus. true, wenn danach ein Turnier offen ist.
    bool NeuesTurnier(const ModusEinstellungen& einstellungen);
    const ModusEinstellungen& GetEinstellungen() const { return m_Einstellungen; }
    // Für die K.-o.-Phase, die Einstellungen überschreibt, bevor ihr Dokument sie liest.
    ModusEinstellungen& GetEinstellungenZumAendern() { return m_Einstellungen; }
    TurnierUmgebung& GetUmgebung() override { return m_Umgebung; }

    // Laden: mit gesetzter Marke lädt Laden den Pfad der Befehlszeile statt zu fragen.
    void SetBefehlszeile(bool marke, const KvStringW& pfad);
    void LadeBefehlszeile(const KvStringW& pfad) override;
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

    // ---- Schritte, die Neu und Öffnen für jede Art gehen
    // Ein frisches Dokument im Fach der Art, mit der Umgebung des Rahmens; null, wenn das nicht geht.
    TurnierDokument* LegeDokumentAn(TurnierSlot slot);
    // Titel des Turniers, " - Datei: " und der Pfad.
    void SetzeTitel(const KvStringW& titel, const wchar_t* pfad) override;
    void SetzeStatus(const wchar_t* teil1, const wchar_t* teil2);
    using ImportWeg = ::ImportWeg;
    enum class ImportQuelle { Keine, Openliga, Csv, OhneImport };
    // Woher ein Plan nach "Import" kommt (siehe ImportWeg); Keine: der Benutzer hat abgebrochen.
    ImportQuelle FrageImport(ImportWeg weg, OpenligaLigaWahl& wahl, KvStringW& csvPfad);
    // Der Folgeplan-Dialog des Wirts; false, wenn er geschlossen wurde oder der Wirt keine K.-o.-Phase trägt.
    bool FrageFolgeplan(TurnierSlot wirt, FolgeplanWahl& wahl);
    // Legt die K.-o.-Phase der Wahl an: Einstellungen überschrieben, Dokument gefüllt, Art offen. Code 0
    // legt nichts an (true). Scheitert das Anlegen, sind Wirt und K.-o.-Phase wieder weg und das Turnier
    // geschlossen.
    bool LegeKoPhaseAn(TurnierSlot wirt, const FolgeplanWahl& wahl);
    // Die Art, deren Dokument Speichern und Schließen zuerst nehmen; false ohne offenes Turnier.
    bool FindeHauptArt(TurnierSlot& slot) const override;

    // ---- Das offene Turnier und die Zugriffe auf die Ansichten eines Fachs
    // Der Teil der Art im offenen Turnier; gehört sie noch nicht dazu, bekommt sie einen.
    OffeneArt& GetOffeneArt(TurnierSlot slot) override;
    bool IstOffen(TurnierSlot slot) const;
    CFenster* GetWeitereAnsicht(TurnierSlot slot) const;
    // Was eine Art am Fenster selbst bewirkt (ArtRahmen).
    HWND Eltern() const override { return m_hWnd; }
    KvRect ClientBereich() override { return GetClientRect(); }
    bool DockeRechtsAn(CFenster& fenster) override;
    void SetzeAndockBreite(CFenster& fenster, long breite) override;
    void LeiteBefehleAn(CFenster& ansicht) override { KvXCommandMessage(&ansicht); }
    void Aktiviere(CFenster& ansicht) override { SetAktiveAnsicht(&ansicht); }
    // Die Ansicht, die der Benutzer vor sich hat: die des gewählten Reiters, wenn die Ansicht über dem
    // Client-Bereich ein Reitercontainer ist (ReiterWahl), sonst diese selbst; null ohne Turnier.
    CFenster* GewaehlteAnsicht() const override;
    // Gibt einen Befehl aus dem Menü an die gewählte Ansicht, wenn sie Befehle als aktive Ansicht nimmt
    // (AktiveAnsicht); true, wenn sie ihn ausgeführt hat.
    bool BefehlAnAktiveAnsicht(int id);

    // "Turnierplan aus Openliga anzeigen": Liga wählen, dann ersetzt der geholte Plan das offene Turnier.
    void ZeigeOpenligaPlan();
    // Ein Befehl des Hauptmenüs, der ein Turnier seiner Art anlegt: erst die Quelle, dann schließen, anlegen,
    // zeigen. false, wenn danach kein Turnier der Art offen ist.
    bool NeuUeberBefehl(unsigned befehl);

    // Die Einstellungen des offenen Turniers: der Dialog "Einstellungen" einmal je offenem Dokument
    // (TurnierFrameEinstellungen.cpp).
    void Einstellungen();

    // Schreibt die Zahl offener Partien der offenen Art in die Statusleiste (die Art weiß, welche).
    void ZeigeOffenePartien() override;

    // ---- Seitenansicht, Drucken und Webseiten (TurnierFrameMenue.cpp)
    // Die Ansicht, die "Seitenansicht" (vorschau) oder "Drucken" der offenen Art zeigt oder druckt, wie ihre
    // Beschreibung sagt (eine Art kann dafür auch fragen). null: nichts zu tun.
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
    // Die Ansicht über dem Client-Bereich: die Hauptansicht der ersten offenen Art in der Reihe der Größe.
    CFenster* FlaechenAnsicht() const;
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
    // Neu und Öffnen für jede Art; ein Wirt legt die K.-o.-Phase der schon gefragten Wahl an.
    bool LegeNeuAn(const TurnierArt& art, const FolgeplanWahl& wahl);
    bool FuelleNeu(const TurnierArt& art, KvDokument& dok);
    bool Oeffne(const TurnierArt& art, const KvStringW& pfad);
    bool OeffneKoPhase(const TurnierArt& wirt, TurnierDokument& dok, const KvStringW& pfad);
    // Die Art der Datei, ohne das offene Turnier anzufassen, solange das geht; null mit Meldung, wenn keine
    // Art die Datei öffnen kann.
    const TurnierArt* PruefeDatei(const KvStringW& pfad);
    // Ob ein Dokument des offenen Turniers diese Datei hält.
    bool IstEigeneDatei(const KvStringW& pfad) const;
    // Startansicht weg, Ansichten der Art, Menüs, Befehle, Statusleiste, Titel. false, wenn eine Ansicht
    // nicht entstand (dann ist nichts mehr offen).
    bool ZeigeTurnier(bool geoeffnet);
    void FuegeMenueEin(unsigned ressource, const wchar_t* titel, int position, unsigned grau);
    void SetzeHaken(const MenueHaken& haken, const KvDokument& dok);
    void ZeigeStatus(const TurnierArt& art, const KvDokument& dok);
    // Nimmt das offene Turnier ohne Frage zurück: Ansichten und Dokumente weg, Startansicht, Hauptmenü.
    void RaeumeAb();
    // Ob eine Ansicht des offenen Turniers keinen Speicher fand.
    bool FehlteSpeicher();
    OffeneArt* Teil(TurnierSlot slot) const;

    RahmenAnwendung& m_App;
    KvStatusBar m_StatusLeiste;
    std::unique_ptr<TurnierAnsicht> m_pStartAnsicht;
    std::unique_ptr<KvXBrush> m_pHintergrund;
    UpdatePlaner m_UpdatePlaner;
    std::unique_ptr<UpdateDienst> m_pUpdateDienst;
    bool m_BefehlszeilenMarke = false;
    KvStringW m_DateiPfad;
    ModusEinstellungen m_Einstellungen;
    RahmenUmgebung m_Umgebung{*this, m_Einstellungen, m_App};
};
