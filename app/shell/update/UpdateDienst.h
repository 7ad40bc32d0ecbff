// UpdateDienst: die Prüfungen und Updates, die der Fahrplan (UpdatePlaner) und die Menübefehle
// "Prüfe auf Programmupdate" und "Prüfe auf Pläneupdate" auslösen. Jede Prüfung ist eine UpdateSitzung:
// kleine Dateien vom Server, Zahlen und Versionen verglichen, Texte im Betrachter gezeigt. Ein Installer
// landet im Download-Ordner des Benutzers und startet nur, wenn seine Signatur stimmt; ein Pläneupdate
// sichert vorher das offene Turnier, wartet auf das Ende des Installers, lässt alle Instanzen ihre
// Logolisten neu laden und übernimmt "Tln.db". Die neue Planversion wird erst nach einem erfolgreichen
// Installer (Rückgabe 0) verzeichnet, die Neuigkeitsversion erst nach "OK" im Betrachter. Scheitert ein
// bestätigtes Pläneupdate, sagt eine Meldung das einmal, und der Fahrplan bietet diese Version in dieser
// Sitzung nicht wieder an (der Menübefehl versucht es auf Wunsch erneut).
//
// Was dazu vom Hauptfenster kommt (Besitzer der Fenster, Speichern, Übernahme der Teilnehmerliste),
// liefert es über UpdateUmgebung; Einstellungsordner (der des Programms), Datenordner und Sperren gibt
// der Programmstart mit.
#pragma once

#include "app/shell/update/UpdatePlaner.h"

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvStringA.h"
#include "gantrel/base/KvStringW.h"

#include <vector>

class UpdateSitzung;
class UpdateInstaller;

class UpdateUmgebung {
public:
    // Besitzer des Betrachters, der Frage und des Wartefensters; null ohne Hauptfenster (dann gibt es kein
    // Wartefenster).
    virtual HWND UpdateBesitzer() = 0;
    // Vor dem Start eines Pläneupdates: das offene Turnier sichern.
    virtual void SpeichereTurnier() = 0;
    // Nach einem Pläneupdate: eine gelieferte "Tln.db" in den Teilnehmerspeicher übernehmen.
    virtual void UebernehmeTlnDb() = 0;

protected:
    ~UpdateUmgebung() = default;
};

class UpdateDienst : public UpdateAblauf {
public:
    static constexpr unsigned long MaxVerlauf = 262144;
    static constexpr unsigned long MaxInfo = 8192;
    static constexpr size_t MaxSignatur = 4096;

    UpdateDienst(UpdateUmgebung& umgebung, const wchar_t* einstellungsOrdner, const wchar_t* datenOrdner,
                 HANDLE mutex, CRITICAL_SECTION* abschnitt);
    virtual ~UpdateDienst();
    UpdateDienst(const UpdateDienst&) = delete;
    UpdateDienst& operator=(const UpdateDienst&) = delete;

    // Wohin Installer geladen werden; leer heißt unbekannt (dann wird nichts geladen). Vorgabe: der
    // Download-Ordner des Benutzers.
    void SetDownloadOrdner(const KvStringW& ordner) {
        m_DownloadOrdner = ordner;
        m_DownloadOrdnerBekannt = true;
    }
    // Erst beim ersten Bedarf erfragt: das lädt shell32, und das braucht der Start nicht.
    const KvStringW& GetDownloadOrdner();
    static KvStringW StandardDownloadOrdner();

    bool PruefeProgrammVersion(KvStringA& version) override;
    bool FrageProgrammUpdate(const KvStringA& version) override;
    bool ProgrammUpdate() override;
    bool PruefePlanVersion() override;
    void PlanUpdate() override;
    void PruefeInfo() override;

    // Warum die letzte Prüfung nichts brachte, für einen Menübefehl, der es dem Benutzer sagen will;
    // leer, wenn es nichts zu sagen gibt (auch wenn eine andere Instanz gerade prüfte, und wenn ein
    // gescheitertes Pläneupdate schon selbst gemeldet hat).
    const KvStringW& GetMeldung() const { return m_Meldung; }
    // Die Nummer des Pläneupdates, das in dieser Sitzung scheiterte (leer: keines).
    const KvStringA& GetGescheiterterPlan() const { return m_GescheiterterPlan; }

    // Eine Zahl wie atoll: Leerraum, Vorzeichen, Ziffern bis zum ersten anderen Zeichen; ohne Ziffern 0,
    // zu große Zahlen bleiben am Rand stehen.
    static long long LeseZahl(const char* text);
    // Eine Version als Zahl: ohne "Version " und ohne Punkte gelesen ("06.04.04.76" ist 6040476).
    static long long VersionsZahl(const KvStringA& text);
    // Die eigene Version, Zeichenkette 105 ("Version 06.04.04.76").
    static KvStringA ProgrammVersion();
    // Eine Version vom Server ist neuer als die eigene; ein leerer Text nie.
    static bool IstNeuer(const KvStringA& version);

protected:
    // Der Betrachter, modal über dem Besitzer; Ergebnis 6 nach "OK".
    virtual INT_PTR ZeigeText(const KvStringW& text);
    // Ein Meldungsfenster über dem Besitzer (ein gescheitertes Pläneupdate).
    virtual void ZeigeMeldung(const KvStringW& text);

private:
    long long LeseDatenZahl(const UpdateSitzung& sitzung, const wchar_t* name) const;
    bool SchreibeDatenZahl(const UpdateSitzung& sitzung, const wchar_t* name, const KvStringA& zahl);
    // Lädt Installer und Signatur (mit Wartefenster) und prüft; true, wenn er starten darf.
    bool LadeInstaller(UpdateSitzung& sitzung, const char* fernPfad, const wchar_t* name,
                       UpdateInstaller& installer);
    // Holt eine Zahl oder Version vom Server; false (mit Meldung), wenn es keine Sitzung oder Übertragung
    // gab.
    bool HoleZahlText(UpdateSitzung& sitzung, const char* fernPfad, KvStringA& text);
    // true, wenn die Nummer des Servers über der liegt, die die Datei des Datenordners verzeichnet.
    bool HoleNeuereNummer(UpdateSitzung& sitzung, const char* fernPfad, const wchar_t* datei,
                          KvStringA& fern);
    // Kopfzeile und Beschreibung vom Server (fehlt sie, die Kopfzeile allein) im Betrachter; true nach "OK".
    bool ZeigeBeschreibung(UpdateSitzung& sitzung, const wchar_t* kopf, const char* fernPfad,
                           unsigned long maxZeichen);
    void Melde(const wchar_t* text) { m_Meldung = text; }
    // Das bestätigte Pläneupdate fern scheiterte (m_Meldung sagt warum): merken und einmal sagen.
    void PlanGescheitert(const KvStringA& fern);

    UpdateUmgebung& m_Umgebung;
    KvStringW m_EinstellungsOrdner;
    KvStringW m_Ordner;
    HANDLE m_Mutex;
    CRITICAL_SECTION* m_pAbschnitt;
    KvStringW m_DownloadOrdner;
    bool m_DownloadOrdnerBekannt = false;
    KvStringW m_Meldung;
    KvStringA m_GescheiterterPlan;
};
