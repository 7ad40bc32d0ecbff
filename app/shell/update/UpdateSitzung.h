// UpdateSitzung: ein Gang zum Update-Server, wie ihn jede Prüfung und jedes Update geht. Der Konstruktor
// nimmt die Sperren des Datenordners (den Mutex höchstens 2000 ms lang, sonst gibt es keine Sitzung),
// liest die Einstellungen (aus dem Ordner des Programms, siehe UpdateEinstellungen), entschlüsselt die
// Adresse und richtet libcurl ein; Hole lädt eine Datei über SFTP in die Zwischendatei "FTP_READ.UPT" des
// Datenordners oder an ein eigenes Ziel. Beende räumt auf (libcurl, Adresse überschrieben, Zwischendatei
// gelöscht); der Destruktor tut das, falls noch nötig, und gibt die Sperren frei.
//
// Jede Übertragung läuft im Hilfsthread (WarteSchleife): das Fenster zeichnet weiter, zeigt, dass es
// wartet, und lässt abbrechen. Eine Übertragung hat ihre Frist, alle kleinen Dateien einer Sitzung
// zusammen eine weitere; solange die Sitzung besteht, beginnt keine zweite Prüfung.
//
// Erlaubt ist nur sftp, nur zu einem Server mit dem eingetragenen Host-Schlüssel, mit festen Zeitgrenzen
// für Aufbau und Stillstand; libcurl schreibt kein Protokoll, in dem die Anmeldung stünde.
#pragma once

#include "app/shell/store/DatenSperre.h"
#include "app/shell/update/UpdateEinstellungen.h"
#include "app/shell/update/WarteSchleife.h"

#include "gantrel/base/KvFile.h"
#include "gantrel/base/KvStringA.h"
#include "gantrel/base/KvStringW.h"

#include <memory>
#include <vector>

// Ziel des Schreibrückrufs: die Datei wird erst beim ersten Datenstück angelegt.
struct DownloadZiel {
    KvFile* Datei = nullptr;
    KvStringW Pfad;
};

// Der Schreibrückruf für libcurl; Ergebnis die Zahl der abgelegten Bytes (weniger bricht die Übertragung ab).
size_t SchreibeDownload(char* daten, size_t groesse, size_t anzahl, void* ziel);

struct CurlGriff;

class UpdateSitzung {
public:
    static constexpr DWORD MutexWarteMs = 2000;
    static constexpr const wchar_t* ZwischenDatei = L"FTP_READ.UPT";
    // Fristen: eine kleine Datei, alle kleinen Dateien einer Sitzung, ein Installer.
    static constexpr DWORD StandardDateiFristMs = 60000;
    static constexpr DWORD StandardSitzungsFristMs = 120000;
    static constexpr DWORD StandardInstallerFristMs = 30 * 60000;

    // einstellungsOrdner: wo "Update.ini" liegt (der Ordner des Programms); datenOrdner: Zwischendatei und
    // Versionsdateien.
    UpdateSitzung(const wchar_t* einstellungsOrdner, const wchar_t* datenOrdner, HANDLE mutex,
                  CRITICAL_SECTION* abschnitt);
    ~UpdateSitzung();
    UpdateSitzung(const UpdateSitzung&) = delete;
    UpdateSitzung& operator=(const UpdateSitzung&) = delete;

    // Sperren genommen, Einstellungen gültig, libcurl bereit: nur dann wird übertragen.
    bool Bereit() const { return m_Curl != nullptr; }
    const UpdateEinstellungen& Einstellungen() const { return m_Einstellungen; }
    // Warum keine Sitzung zustande kam (leer, wenn sie bereit ist oder eine andere Instanz den Mutex hielt).
    const KvStringW& GetMeldung() const { return m_Meldung; }

    // Lädt fernPfad (an die Adresse gehängt) in die Zwischendatei; eine alte Zwischendatei verschwindet
    // vorher. false: Übertragung gescheitert.
    bool Hole(const char* fernPfad);
    // Dasselbe an ein eigenes Ziel (ein Installer); ein halbes Ziel wird nach einem Fehlschlag entfernt.
    bool HoleNach(const char* fernPfad, const KvStringW& ziel);
    // Ergebnis der letzten Übertragung (libcurls Fehlercode, 0 bei Erfolg; 28 nach der Frist, 42 nach
    // "Abbrechen").
    int GetLetzterCode() const { return m_LetzterCode; }
    // Was der Benutzer über die letzte gescheiterte Übertragung erfährt.
    const wchar_t* GetUebertragungsMeldung() const;

    // Für Tests: kürzere Fristen.
    static void SetzeFristen(DWORD dateiMs, DWORD sitzungMs);

    // Die Zwischendatei als Zahl oder Version: schmaler Text bis 4096 Zeichen ohne CR und LF; leer, wenn
    // sie fehlt.
    KvStringA LeseZwischenText() const { return LeseZahlText(DatenDatei(ZwischenDatei)); }
    // Dasselbe für eine beliebige Datei (die Versionsdateien des Datenordners).
    static KvStringA LeseZahlText(const KvStringW& pfad);
    // Die Zwischendatei als Beschreibung: die zwei Bytes der Bytefolgemarke übersprungen, dann höchstens
    // maxZeichen UTF-16-Zeichen.
    KvStringW LeseZwischenBeschreibung(unsigned long maxZeichen) const;
    // Die Zwischendatei roh, höchstens maxBytes; leer, wenn sie fehlt oder größer ist.
    std::vector<unsigned char> LeseZwischenBytes(size_t maxBytes) const;

    // Eine Datei des Datenordners.
    KvStringW DatenDatei(const wchar_t* name) const;

    // libcurl freigeben, Adresse überschreiben, Zwischendatei löschen; die Sperren bleiben.
    void Beende();

private:
    bool Richte(const wchar_t* einstellungsOrdner, const wchar_t* datenOrdner);
    bool Uebertrage(const char* fernPfad, const KvStringW& ziel, DWORD fristMs, bool gleichZeigen);

    // Solange die Sitzung besteht, wartet das Programm auf sie (siehe WarteSchleife::Laeuft).
    WarteSchleife::Durchgang m_Durchgang;
    std::unique_ptr<DatenSperre> m_Sperre;
    UpdateEinstellungen m_Einstellungen;
    GeheimText m_Adresse;
    KvStringW m_Ordner;
    // Geteilt mit der laufenden Übertragung: eine aufgegebene hält den Griff, bis sie endet.
    std::shared_ptr<CurlGriff> m_Curl;
    ULONGLONG m_RestMs;
    int m_LetzterCode = 0;
    KvStringW m_Meldung;
};
