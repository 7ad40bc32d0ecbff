// Für Tests der Update-Prüfung: ein Testfall-Rahmen mit Datenordner, eigenem Ordner auf dem Test-sshd
// (tests/scripts/mit_update_server.sh startet ihn, wenn die Testdatei KV_TEST_SFTP nennt), den Sperren des
// Datenordners und einer "Update.ini", die auf diesen Ordner zeigt (im Ordner "Programm", der für den Ordner
// des Programms steht). Dazu der Probe-Installer, seine
// Signaturen und ein Server, der annimmt und schweigt (mit Zähler seiner Verbindungen).
// Nur für Tests unter tests/app: bindet den Programmkern ein.
#pragma once

#include "app/shell/update/UpdateEinstellungen.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvtest {

class UpdateServerTest : public ::testing::Test {
protected:
    static constexpr const char* Passphrase = "Probe4Update";

    // Was in "Update.ini" steht; leere Felder werden nicht geschrieben.
    struct Einstellungen {
        std::string adresse; // Klartext; verschlüsselt eingetragen
        std::string passwort = Passphrase;
        std::string hostSchluessel;
        std::wstring schluessel, oeffentlich, signaturSchluessel;
        int verbindungSekunden = 2;
    };

    void SetUp() override {
        if (Umgebung(L"KV_UPD_PORT").empty())
            KV_FEHLT("Ohne Test-sshd (tests/scripts/mit_update_server.sh)");
        static int fall = 0;
        m_Fall = L"fall" + std::to_wstring(++fall);
        m_Server = Umgebung(L"KV_UPD_WURZEL_WIN") + L"\\" + m_Fall;
        ASSERT_TRUE(CreateDirectoryW(m_Server.c_str(), nullptr));
        ASSERT_TRUE(CreateDirectoryW((m_Server + L"\\download").c_str(), nullptr));
        ASSERT_TRUE(CreateDirectoryW(Downloads().c_str(), nullptr));
        ASSERT_TRUE(CreateDirectoryW(Programm().c_str(), nullptr));
        const std::wstring name = L"kvUpdateTest" + std::to_wstring(GetCurrentProcessId()) + L"_" + m_Fall;
        m_Mutex = CreateMutexW(nullptr, FALSE, name.c_str());
        ASSERT_NE(m_Mutex, nullptr);
        InitializeCriticalSection(&m_Abschnitt);
        m_AbschnittDa = true;
        LeereDialoge();
    }
    void TearDown() override {
        if (m_AbschnittDa) DeleteCriticalSection(&m_Abschnitt);
        if (m_Mutex) CloseHandle(m_Mutex);
    }

    // Die Einstellungen für den Test-sshd mit diesem Fallordner.
    Einstellungen Gueltig() const {
        Einstellungen e;
        e.adresse = "sftp://" + Schmal(Umgebung(L"KV_UPD_KONTO")) +
                    "@127.0.0.1:" + Schmal(Umgebung(L"KV_UPD_PORT")) + Schmal(Umgebung(L"KV_UPD_WURZEL")) +
                    "/" + Schmal(m_Fall);
        e.hostSchluessel = Schmal(Umgebung(L"KV_UPD_HOSTSCHLUESSEL"));
        e.schluessel = Umgebung(L"KV_UPD_SCHLUESSEL");
        e.oeffentlich = Umgebung(L"KV_UPD_OEFFENTLICH");
        e.signaturSchluessel = Umgebung(L"KV_UPD_SIGNATURSCHLUESSEL");
        return e;
    }
    // Dieselben, aber zum Server, der annimmt und schweigt.
    Einstellungen Schweigend() const {
        Einstellungen e = Gueltig();
        e.adresse = "sftp://konto@127.0.0.1:" + Schmal(Umgebung(L"KV_UPD_STILL_PORT")) + "/srv";
        return e;
    }

    // Schreibt "Update.ini" in ordner (ohne: in den Programmordner des Tests).
    void SchreibeEinstellungen(const Einstellungen& e, const std::wstring& ordner = std::wstring()) {
        auto zeile = [](const wchar_t* schluessel, const std::wstring& wert) {
            return wert.empty() ? std::wstring() : std::wstring(schluessel) + L"=" + wert + L"\r\n";
        };
        const std::string chiffre = UpdateEinstellungen::VerschluesselAdresse(e.adresse.c_str(), Passphrase);
        const std::wstring text =
            L"\xFEFF[Server]\r\n" + zeile(L"Adresse", Breit(chiffre)) +
            zeile(L"Passwort", Breit(e.passwort)) + zeile(L"HostSchluesselSha256", Breit(e.hostSchluessel)) +
            zeile(L"Schluessel", e.schluessel) + zeile(L"OeffentlicherSchluessel", e.oeffentlich) +
            zeile(L"SignaturSchluessel", e.signaturSchluessel) +
            zeile(L"VerbindungSekunden", std::to_wstring(e.verbindungSekunden));
        const std::wstring ziel = (ordner.empty() ? Programm() : ordner) + L"\\Update.ini";
        ASSERT_TRUE(SchreibeDatei(ziel, text.data(), text.size() * sizeof(wchar_t)));
    }

    // Dateien im Ordner "download" des Servers.
    std::wstring AufServer(const wchar_t* name) const { return m_Server + L"\\download\\" + name; }
    void LegeAb(const wchar_t* name, const std::string& inhalt) {
        ASSERT_TRUE(SchreibeDatei(AufServer(name), inhalt.data(), inhalt.size()));
    }
    // Eine Beschreibung: UTF-16 hinter der Bytefolgemarke.
    void LegeBeschreibungAb(const wchar_t* name, const std::wstring& text) {
        const std::wstring mitMarke = L"\xFEFF" + text;
        ASSERT_TRUE(SchreibeDatei(AufServer(name), mitMarke.data(), mitMarke.size() * sizeof(wchar_t)));
    }
    // Der Probe-Installer unter name, mit einer Signatur (leer: ohne) unter name + ".sig".
    void LegeInstallerAb(const wchar_t* name, const wchar_t* signaturVariable) {
        ASSERT_TRUE(CopyFileW(Umgebung(L"KV_UPD_PROBE").c_str(), AufServer(name).c_str(), FALSE));
        if (signaturVariable) {
            ASSERT_TRUE(
                CopyFileW(Umgebung(signaturVariable).c_str(), (AufServer(name) + L".sig").c_str(), FALSE));
        }
    }

    std::wstring Daten(const wchar_t* name) const { return m_Daten.Datei(name); }
    std::wstring Downloads() const { return m_Daten.Datei(L"Downloads"); }
    // Steht für den Ordner des Programms, aus dem allein die Einstellungen gelesen werden.
    std::wstring Programm() const { return m_Daten.Datei(L"Programm"); }
    std::string LeseText(const std::wstring& pfad) const {
        const std::vector<unsigned char> d = LeseDatei(pfad);
        return std::string(d.begin(), d.end());
    }
    static bool Da(const std::wstring& pfad) {
        return GetFileAttributesW(pfad.c_str()) != INVALID_FILE_ATTRIBUTES;
    }
    // Wartet, bis die Datei im Ordner erscheint (ein Installer, auf den das Programm nicht wartet, legt sie
    // an).
    static bool WarteAufDatei(const std::wstring& ordner, const std::wstring& pfad, DWORD ms = 10000) {
        HANDLE aenderung = FindFirstChangeNotificationW(ordner.c_str(), FALSE, FILE_NOTIFY_CHANGE_FILE_NAME);
        const ULONGLONG ende = GetTickCount64() + ms;
        bool da = Da(pfad);
        while (!da && aenderung != INVALID_HANDLE_VALUE && GetTickCount64() < ende) {
            WaitForSingleObject(aenderung, static_cast<DWORD>(ende - GetTickCount64()));
            da = Da(pfad);
            FindNextChangeNotification(aenderung);
        }
        if (aenderung != INVALID_HANDLE_VALUE) FindCloseChangeNotification(aenderung);
        return da;
    }
    // Wie viele Verbindungen der schweigende Server bisher angenommen hat.
    static int Verbindungen() {
        const std::vector<unsigned char> d = LeseDatei(Umgebung(L"KV_UPD_STILL_ANZAHL"));
        return d.empty() ? 0 : std::stoi(std::string(d.begin(), d.end()));
    }

    static std::string Schmal(const std::wstring& s) { return std::string(s.begin(), s.end()); }
    static std::wstring Breit(const std::string& s) { return std::wstring(s.begin(), s.end()); }

    TempOrdner m_Daten;
    std::wstring m_Fall;
    std::wstring m_Server;
    HANDLE m_Mutex = nullptr;
    CRITICAL_SECTION m_Abschnitt{};
    bool m_AbschnittDa = false;
};

} // namespace kvtest
