// Prüfungen und Updates gegen einen echten sshd auf 127.0.0.1 mit echtem libcurl-SFTP (KV_TEST_SFTP:
// mit_update_server.sh startet ihn, dazu einen Server, der annimmt und schweigt, und signiert den
// Probe-Installer mit openssl). Geprüft wird, was ankommt, was gestartet und was verzeichnet wird, und
// dass ohne gültige Einstellungen, mit falschem Host-Schlüssel, fremdem Protokoll oder schweigendem Server
// nichts übertragen, nichts gestartet und keine Versionsdatei geändert wird.
// KV_TEST_FOKUS_FAELLE: UpdateDienstTest.PlanUpdate auf einer Bahn mit eigenem Wine-Server: das Pläneupdate
// ruft alle Hauptfenster der Anzeige zum Neuladen der Logos (WM_IMGLSTLOSE), und der Fall zählt diese
// Rundsendung.
#include "app/shell/update/UpdateDienst.h"

#include "app/shell/update/DialogUpdateProgramm.h"
#include "app/shell/update/UpdatePlaner.h"
#include "app/shell/update/UpdateSitzung.h"
#include "app/shell/views/AnzeigeDownloadAnsicht.h"
#include "app/shell/update/WarteSchleife.h"
#include "app/shell/store/SqliteDb.h"
#include "app/shell/store/TeilnehmerSpeicher.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvUpdateServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <deque>
#include <string>
#include <vector>

namespace {

using kvtest::Text;

// Das Hauptfenster, wie die Prüfungen es sehen: speichert auf Zuruf und übernimmt "Tln.db" in einen echten
// Teilnehmerspeicher.
class ProbeUmgebung : public UpdateUmgebung {
public:
    HWND besitzer = nullptr;
    int gespeichert = 0;
    int uebernommen = 0;
    TeilnehmerSpeicher* speicher = nullptr;
    HANDLE mutex = nullptr;
    CRITICAL_SECTION* abschnitt = nullptr;

    HWND UpdateBesitzer() override { return besitzer; }
    void SpeichereTurnier() override { ++gespeichert; }
    void UebernehmeTlnDb() override {
        ++uebernommen;
        if (speicher) speicher->UebernehmeTlnDb(mutex, abschnitt);
    }
};

// Der Betrachter antwortet der Reihe nach wie eingestellt (ohne Vorgabe mit "OK") und merkt sich die Texte.
class ProbeDienst : public UpdateDienst {
public:
    using UpdateDienst::UpdateDienst;
    std::deque<INT_PTR> antworten;
    std::vector<std::wstring> texte;
    std::vector<std::wstring> meldungen;

protected:
    void ZeigeMeldung(const KvStringW& text) override { meldungen.push_back(Text(text)); }
    INT_PTR ZeigeText(const KvStringW& text) override {
        texte.push_back(Text(text));
        if (antworten.empty()) return DialogUpdateProgramm::IdOk;
        const INT_PTR a = antworten.front();
        antworten.pop_front();
        return a;
    }
};

// Fängt die Rundsendung "WM_IMGLSTLOSE" auf, wie jedes Hauptfenster einer Instanz.
class Empfaenger : public CFenster {
public:
    int anzahl = 0;
    UINT nachricht = RegisterWindowMessageW(L"WM_IMGLSTLOSE");
    long long WndProc(unsigned int message, unsigned long long wParam, long long lParam) override {
        if (message == nachricht) ++anzahl;
        return CFenster::WndProc(message, wParam, lParam);
    }
};

class UpdateDienstTest : public kvtest::UpdateServerTest {
protected:
    void SetUp() override {
        kvtest::UpdateServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        umgebung.mutex = m_Mutex;
        umgebung.abschnitt = &m_Abschnitt;
        dienst = std::make_unique<ProbeDienst>(umgebung, Programm().c_str(), m_Daten.Pfad().c_str(), m_Mutex,
                                               &m_Abschnitt);
        dienst->SetDownloadOrdner(Downloads().c_str());
    }
    // Wie lange f dauerte: zeigt, dass eine Grenze des Programms (Mutex, Aufbau) abgewartet wurde.
    template <class F> static DWORD Dauer(F&& f) {
        const DWORD start = GetTickCount();
        f();
        return GetTickCount() - start;
    }

    ProbeUmgebung umgebung;
    std::unique_ptr<ProbeDienst> dienst;
};

} // namespace

TEST(UpdateDienst, ZahlenUndVersionen) {
    struct Fall {
        const char* text;
        long long zahl;
    };
    const Fall zahlen[] = {{"12", 12}, {"  7\r\n", 7}, {"+3x", 3}, {"-4", -4},
                           {"abc", 0}, {"", 0},        {"007", 7}, {"99999999999999999999", LLONG_MAX}};
    for (const Fall& f : zahlen) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(UpdateDienst::LeseZahl(f.text), f.zahl);
    }
    EXPECT_EQ(UpdateDienst::LeseZahl(nullptr), 0);
    EXPECT_EQ(kvtest::Text(UpdateDienst::ProgrammVersion()), "Version 06.04.04.76");
    EXPECT_EQ(UpdateDienst::VersionsZahl(UpdateDienst::ProgrammVersion()), 6040476);
    EXPECT_EQ(UpdateDienst::VersionsZahl(KvStringA("06.04.04.77")), 6040477);
}

// Die Frage vor einem Programmupdate nennt die neue Version im Titel; nur "Ja" nimmt an.
TEST(UpdateDienst, FrageNachDemProgrammupdate) {
    ProbeUmgebung umgebung;
    UpdateDienst dienst(umgebung, L"", L"", nullptr, nullptr);
    kvtest::LeereDialoge();
    kvtest::AntworteMit(IDYES);
    EXPECT_TRUE(dienst.FrageProgrammUpdate(KvStringA("06.04.04.77")));
    ASSERT_EQ(kvtest::Dialoge().size(), 1u);
    EXPECT_EQ(kvtest::Dialoge()[0].titel, L"Version 06.04.04.77");
    EXPECT_EQ(kvtest::Dialoge()[0].text.rfind(
                  L"Es gibt eine neue Programmversion, hierfür werden alle Instanzen", 0),
              0u);
    EXPECT_NE(kvtest::Dialoge()[0].text.find(L"Hilfe->Prüfe auf Programmupdate"), std::wstring::npos);
    kvtest::LeereDialoge();
}

// Version.txt vom Server: gleich ist nicht neuer, die letzte Gruppe eins höher ist es; leer und Text nicht.
TEST_F(UpdateDienstTest, ProgrammVersion) {
    SchreibeEinstellungen(Gueltig());
    struct Fall {
        const char* inhalt;
        bool neuer;
        const char* version;
    };
    const Fall faelle[] = {{"06.04.04.76\r\n", false, "06.04.04.76"},
                           {"06.04.04.77\r\n", true, "06.04.04.77"},
                           {"06.04.05.00", true, "06.04.05.00"},
                           {"06.04.04.75", false, "06.04.04.75"},
                           {"", false, ""},
                           {"neu", false, "neu"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.inhalt);
        LegeAb(L"Version.txt", f.inhalt);
        KvStringA version;
        EXPECT_EQ(dienst->PruefeProgrammVersion(version), f.neuer)
            << kvtest::Utf8(Text(dienst->GetMeldung()));
        EXPECT_EQ(Text(version), f.version);
        EXPECT_FALSE(Da(Daten(L"FTP_READ.UPT"))) << "die Zwischendatei ist nach jeder Prüfung weg";
    }
    DeleteFileW(AufServer(L"Version.txt").c_str());
    KvStringA version;
    EXPECT_FALSE(dienst->PruefeProgrammVersion(version));
    EXPECT_FALSE(Text(dienst->GetMeldung()).empty());
}

// SPVers.txt: Zahlen, nicht Texte; eine fehlende lokale Datei zählt als 0.
TEST_F(UpdateDienstTest, PlanVersion) {
    SchreibeEinstellungen(Gueltig());
    struct Fall {
        const char* lokal; // nullptr: keine Datei
        const char* fern;
        bool neuer;
    };
    const Fall faelle[] = {{nullptr, "1\r\n", true}, {"3\r\n", "3\r\n", false}, {"2\r\n", "10", true},
                           {"10\r\n", "9", false},   {nullptr, "0", false},     {nullptr, "", false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.lokal ? f.lokal : "-") + " / " + f.fern);
        DeleteFileW(Daten(L"SPVers.txt").c_str());
        if (f.lokal) {
            ASSERT_TRUE(kvtest::SchreibeDatei(Daten(L"SPVers.txt"), f.lokal, strlen(f.lokal)));
        }
        LegeAb(L"SPVers.txt", f.fern);
        EXPECT_EQ(dienst->PruefePlanVersion(), f.neuer);
    }
}

// Die Neuigkeit kommt im echten Betrachter an (Fettmarken aufgelöst, Verweis erkannt); erst "OK"
// verzeichnet ihre Nummer, ein geschlossener Betrachter zeigt sie beim nächsten Mal wieder.
TEST_F(UpdateDienstTest, NeuigkeitImBetrachter) {
    ::LoadLibraryW(L"Riched20.dll");
    CFenster::SetHinstance(::GetModuleHandleW(nullptr));
    SchreibeEinstellungen(Gueltig());
    LegeAb(L"InfoVers.txt", "5\r\n");
    LegeBeschreibungAb(
        L"Info.txt", L"Ab heute: <b>Pokal</b> und <b>Liga</b> live. Mehr unter https://www.example.org/neu");

    // Ein echter Betrachter, der sich ansieht, was er zeigt, und dann mit `antwort` endet.
    struct Echt : UpdateDienst {
        using UpdateDienst::UpdateDienst;
        INT_PTR antwort = DialogUpdateProgramm::IdOk;
        std::wstring gezeigt, fett;
        INT_PTR ZeigeText(const KvStringW& text) override {
            struct Betrachter : DialogUpdateProgramm {
                Echt* d = nullptr;
                long long OnInitDialog(LPARAM l) override {
                    const long long r = DialogUpdateProgramm::OnInitDialog(l);
                    KvRichEdit& feld = GetTextFeld();
                    d->gezeigt = Text(feld.GetTextRange(0, -1));
                    for (long i = 0; i < static_cast<long>(d->gezeigt.size()); ++i) {
                        feld.SetSel(i, i + 1);
                        CHARFORMAT2W f{};
                        feld.GetCharFormat(&f, SCF_SELECTION);
                        d->fett += (f.dwEffects & CFE_BOLD) ? L'B' : L'.';
                    }
                    PostMessageW(WM_COMMAND, static_cast<WPARAM>(d->antwort), 0);
                    return r;
                }
            } betrachter;
            betrachter.d = this;
            betrachter.SetText(text);
            return betrachter.DoModal(nullptr);
        }
    } echt(umgebung, Programm().c_str(), m_Daten.Pfad().c_str(), m_Mutex, &m_Abschnitt);

    echt.antwort = 7; // nicht "OK"
    echt.PruefeInfo();
    EXPECT_EQ(echt.gezeigt,
              L"------ Info ------\r\rAb heute: Pokal und Liga live. Mehr unter https://www.example.org/neu");
    std::wstring erwartet(echt.gezeigt.size(), L'.');
    erwartet.replace(echt.gezeigt.find(L"Pokal"), 5, 5, L'B');
    erwartet.replace(echt.gezeigt.find(L"Liga"), 4, 4, L'B');
    EXPECT_EQ(echt.fett, erwartet);
    EXPECT_FALSE(Da(Daten(L"InfoVers.txt")));

    echt.gezeigt.clear();
    echt.antwort = DialogUpdateProgramm::IdOk;
    echt.PruefeInfo();
    EXPECT_FALSE(echt.gezeigt.empty()) << "nicht bestätigt: beim nächsten Mal wieder";
    EXPECT_EQ(LeseText(Daten(L"InfoVers.txt")), "5\r\n");

    echt.gezeigt.clear();
    echt.PruefeInfo();
    EXPECT_TRUE(echt.gezeigt.empty()) << "bestätigt: nicht noch einmal";
}

// Ohne Info.txt kommt der Betrachter mit der Kopfzeile allein, und "OK" verzeichnet trotzdem.
TEST_F(UpdateDienstTest, NeuigkeitOhneText) {
    SchreibeEinstellungen(Gueltig());
    LegeAb(L"InfoVers.txt", "2");
    ASSERT_TRUE(kvtest::SchreibeDatei(Daten(L"InfoVers.txt"), "1\r\n", 3));
    dienst->PruefeInfo();
    EXPECT_EQ(dienst->texte, std::vector<std::wstring>{L"------ Info ------\r\r"});
    EXPECT_EQ(LeseText(Daten(L"InfoVers.txt")), "2\r\n");
}

TEST_F(UpdateDienstTest, PlanUpdate) {
    CFenster::SetHinstance(::GetModuleHandleW(nullptr));
    KvXRegisterKlasse(nullptr, nullptr, 0, L"KvUpdateEmpfaenger", nullptr, nullptr, nullptr, nullptr, 0, 0,
                      nullptr);
    Empfaenger empfaenger;
    ASSERT_TRUE(empfaenger.Create(L"KvUpdateEmpfaenger", 0, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    TeilnehmerSpeicher speicher;
    ASSERT_TRUE(speicher.Oeffne(m_Daten.Pfad().c_str()));
    umgebung.speicher = &speicher;

    struct Fall {
        const char* name;
        const wchar_t* signatur; // Umgebungsvariable der Signaturdatei; nullptr: keine auf dem Server
        bool verlaengert;        // Installer auf dem Server nach dem Signieren verändert
        const char* code;        // Rückgabe des Installers
        std::deque<INT_PTR> antworten;
        bool ohneDownloadOrdner;
        bool laeuft;
        const char* version; // SPVers.txt danach
    };
    const Fall faelle[] = {
        {"gut signiert", L"KV_UPD_PROBE_SIG", false, "0", {}, false, true, "7\r\n"},
        {"Installer scheitert", L"KV_UPD_PROBE_SIG", false, "2", {}, false, true, "3\r\n"},
        {"fremde Signatur", L"KV_UPD_FREMD_SIG", false, "0", {}, false, false, "3\r\n"},
        {"ohne Signatur", nullptr, false, "0", {}, false, false, "3\r\n"},
        {"Installer verändert", L"KV_UPD_PROBE_SIG", true, "0", {}, false, false, "3\r\n"},
        {"Betrachter nicht bestätigt", L"KV_UPD_PROBE_SIG", false, "0", {2}, false, false, "3\r\n"},
        {"kein Download-Ordner", L"KV_UPD_PROBE_SIG", false, "0", {}, true, false, "3\r\n"},
    };
    SchreibeEinstellungen(Gueltig());
    LegeAb(L"SPVers.txt", "7\r\n");
    LegeBeschreibungAb(L"UpdatePlan.txt", L"Neue Pläne der <b>Saison</b>");
    const std::wstring installer = Downloads() + L"\\TurniereUpdate.exe";
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(kvtest::SchreibeDatei(Daten(L"SPVers.txt"), "3\r\n", 3));
        DeleteFileW(installer.c_str());
        DeleteFileW((installer + L".lief").c_str());
        LegeInstallerAb(L"TurniereUpdate.exe", f.signatur);
        if (!f.signatur) DeleteFileW(AufServer(L"TurniereUpdate.exe.sig").c_str());
        if (f.verlaengert) {
            std::vector<unsigned char> d = kvtest::LeseDatei(AufServer(L"TurniereUpdate.exe"));
            d.push_back(0);
            ASSERT_TRUE(kvtest::SchreibeDatei(AufServer(L"TurniereUpdate.exe"), d.data(), d.size()));
        }
        {
            SqliteDb tln;
            ASSERT_TRUE(tln.Oeffne(Daten(L"Tln.db").c_str()));
            ASSERT_TRUE(
                tln.Ausfuehren("CREATE TABLE IF NOT EXISTS Teilnehmer (Name TEXT, ImageListName TEXT,"
                               "IndexIcon INTERGER); INSERT INTO Teilnehmer VALUES ('Probe', 'Liste', 4);"));
        }
        SetEnvironmentVariableA("KV_PROBE_CODE", f.code);
        dienst->antworten = f.antworten;
        dienst->texte.clear();
        dienst->SetDownloadOrdner(f.ohneDownloadOrdner ? L"" : Downloads().c_str());
        umgebung.gespeichert = umgebung.uebernommen = 0;
        empfaenger.anzahl = 0;

        dienst->PlanUpdate();
        kvtest::PumpeNachrichten();

        EXPECT_EQ(dienst->texte,
                  std::vector<std::wstring>{
                      L"------ Info zu dem Pläneupdates ------\r\rNeue Pläne der <b>Saison</b>"});
        EXPECT_EQ(Da(installer + L".lief"), f.laeuft);
        EXPECT_EQ(LeseText(Daten(L"SPVers.txt")), f.version);
        EXPECT_EQ(umgebung.gespeichert, f.laeuft ? 1 : 0);
        EXPECT_EQ(umgebung.uebernommen, f.laeuft ? 1 : 0);
        EXPECT_EQ(empfaenger.anzahl, f.laeuft ? 1 : 0);
        EXPECT_EQ(Da(Daten(L"Tln.db")), !f.laeuft);
        if (!f.laeuft) {
            EXPECT_FALSE(Da(installer)) << "ein Installer, der nicht startet, bleibt nicht liegen";
        }
        KvStringW liste;
        int icon = 0, index = 0;
        EXPECT_EQ(speicher.HoleTeilnehmerIcon(L"Probe", liste, icon, index), f.laeuft);
        speicher.LoescheTeilnehmerIcon(L"Probe");
        EXPECT_FALSE(Da(Daten(L"FTP_READ.UPT")));
    }
    SetEnvironmentVariableA("KV_PROBE_CODE", nullptr);
    // Schon verzeichnet: nichts mehr anzubieten.
    ASSERT_TRUE(kvtest::SchreibeDatei(Daten(L"SPVers.txt"), "7\r\n", 3));
    dienst->texte.clear();
    dienst->PlanUpdate();
    EXPECT_TRUE(dienst->texte.empty());
    empfaenger.DestroyWindow();
}

// Das Programmupdate startet den geprüften Installer und wartet nicht auf ihn; ohne Signatur nichts.
TEST_F(UpdateDienstTest, ProgrammUpdate) {
    SchreibeEinstellungen(Gueltig());
    LegeAb(L"Version.txt", "06.04.04.77\r\n");
    LegeBeschreibungAb(L"beschreibung.txt", L"06.04.04.77: schneller");
    const std::wstring installer = Downloads() + L"\\BrisoltUpdate.exe";

    LegeInstallerAb(L"BrisoltUpdate.exe", nullptr);
    EXPECT_FALSE(dienst->ProgrammUpdate());
    EXPECT_FALSE(Da(installer));
    EXPECT_EQ(dienst->texte,
              std::vector<std::wstring>{L"----- Updateverlauf -----\r\n06.04.04.77: schneller"});

    LegeInstallerAb(L"BrisoltUpdate.exe", L"KV_UPD_PROBE_SIG");
    EXPECT_TRUE(dienst->ProgrammUpdate());
    EXPECT_TRUE(WarteAufDatei(Downloads(), installer + L".lief"));

    // Gleiche Version: kein Betrachter, nichts geladen.
    LegeAb(L"Version.txt", "06.04.04.76\r\n");
    dienst->texte.clear();
    EXPECT_FALSE(dienst->ProgrammUpdate());
    EXPECT_TRUE(dienst->texte.empty());
}

// Ohne gültige Einstellungen geht keine Verbindung hinaus; falscher Host-Schlüssel, fremdes Protokoll und ein
// schweigender Server übertragen nichts, und die Prüfung endet an der Aufbaugrenze. Die Fristen der
// Übertragung stehen dafür auf unbegrenzt: "nicht rechtzeitig" kann dann nur die Aufbaugrenze sagen, und wer
// sie übersähe, liefe in den Aufpasser und hieße "abgebrochen".
TEST_F(UpdateDienstTest, NichtsOhneVertrauenswuerdigenServer) {
    UpdateSitzung::SetzeFristen(INFINITE, INFINITE);
    struct Zurueck {
        ~Zurueck() {
            UpdateSitzung::SetzeFristen(UpdateSitzung::StandardDateiFristMs,
                                        UpdateSitzung::StandardSitzungsFristMs);
        }
    } zurueck;
    // Läge hier ein lokales "download/SPVers.txt", fände eine file://-Adresse ein neues Pläneupdate.
    const std::wstring lokal = m_Daten.Datei(L"lokal");
    ASSERT_TRUE(CreateDirectoryW(lokal.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW((lokal + L"\\download").c_str(), nullptr));
    ASSERT_TRUE(kvtest::SchreibeDatei(lokal + L"\\download\\SPVers.txt", "99", 2));
    LegeAb(L"SPVers.txt", "99");
    LegeInstallerAb(L"TurniereUpdate.exe", L"KV_UPD_PROBE_SIG");

    struct Fall {
        const char* name;
        Einstellungen e;
        bool schreiben;
        int verbindungen; // beim schweigenden Server
        bool imDatenordner = false;
    };
    Einstellungen ohneHost = Schweigend();
    ohneHost.hostSchluessel.clear();
    Einstellungen falschePassphrase = Schweigend();
    falschePassphrase.passwort = "Probe4Updatf";
    Einstellungen falscherHost = Gueltig();
    falscherHost.hostSchluessel[0] = falscherHost.hostSchluessel[0] == 'A' ? 'B' : 'A';
    Einstellungen datei = Gueltig();
    datei.adresse = "file:///" + Schmal(lokal);
    std::replace(datei.adresse.begin(), datei.adresse.end(), '\\', '/');
    Einstellungen http = Gueltig();
    http.adresse = "http://127.0.0.1:" + Schmal(kvtest::Umgebung(L"KV_UPD_STILL_PORT"));
    const Fall faelle[] = {
        {"keine Einstellungen", {}, false, 0},
        {"ohne Host-Schlüssel", ohneHost, true, 0},
        {"falsche Passphrase", falschePassphrase, true, 0},
        {"falscher Host-Schlüssel", falscherHost, true, 0},
        {"file-Adresse", datei, true, 0},
        {"http-Adresse", http, true, 0},
        {"schweigender Server", Schweigend(), true, 1},
        // Den gemeinsamen Datenordner darf jeder beschreiben: was dort liegt, zählt nicht.
        {"nur im Datenordner", Schweigend(), true, 0, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DeleteFileW((Programm() + L"\\Update.ini").c_str());
        DeleteFileW(Daten(L"Update.ini").c_str());
        if (f.schreiben) SchreibeEinstellungen(f.e, f.imDatenordner ? m_Daten.Pfad() : std::wstring());
        const int vorher = Verbindungen();
        kvtest::Aufpasser aufpasser(60000);
        EXPECT_FALSE(dienst->PruefePlanVersion());
        EXPECT_FALSE(aufpasser.Eingegriffen()) << "die Prüfung endete nicht an ihrer Aufbaugrenze";
        EXPECT_EQ(Verbindungen() - vorher, f.verbindungen);
        if (f.verbindungen) {
            EXPECT_EQ(Text(dienst->GetMeldung()), L"Der Update-Server hat nicht rechtzeitig geantwortet.");
        }
        dienst->PlanUpdate();
        EXPECT_TRUE(dienst->texte.empty());
        EXPECT_FALSE(Da(Daten(L"SPVers.txt")));
        EXPECT_FALSE(Da(Downloads() + L"\\TurniereUpdate.exe"));
        EXPECT_FALSE(Text(dienst->GetMeldung()).empty());
    }
}

// Hält eine andere Instanz den Mutex länger als 2000 ms, überspringt die Prüfung still und verbindet nicht.
TEST_F(UpdateDienstTest, AndereInstanzHaeltDenMutex) {
    SchreibeEinstellungen(Schweigend());
    HANDLE bereit = CreateEventW(nullptr, TRUE, FALSE, nullptr),
           ende = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    struct Sperrer {
        HANDLE mutex, bereit, ende;
    } d{m_Mutex, bereit, ende};
    HANDLE andere = CreateThread(
        nullptr, 0,
        [](void* p) -> DWORD {
            auto* d = static_cast<Sperrer*>(p);
            WaitForSingleObject(d->mutex, INFINITE);
            SetEvent(d->bereit);
            // Länger als jede Grenze des Programms: übersähe es seine, bekäme es danach den Mutex und
            // verbände sich.
            WaitForSingleObject(d->ende, 60000);
            ReleaseMutex(d->mutex);
            return 0;
        },
        &d, 0, nullptr);
    ASSERT_EQ(WaitForSingleObject(bereit, 5000), WAIT_OBJECT_0);
    const int vorher = Verbindungen();
    KvStringA version;
    const DWORD ms = Dauer([&] { EXPECT_FALSE(dienst->PruefeProgrammVersion(version)); });
    EXPECT_GE(ms, 1900u);
    EXPECT_EQ(Verbindungen(), vorher);
    EXPECT_TRUE(Text(dienst->GetMeldung()).empty()) << "keine Meldung: die andere Instanz prüft ja";
    SetEvent(ende);
    WaitForSingleObject(andere, 5000);
    CloseHandle(andere);
    CloseHandle(bereit);
    CloseHandle(ende);
}

// Ein bestätigtes Pläneupdate, das scheitert (hier: ohne Signatur), sagt das einmal; der Fahrplan bietet
// dieselbe Version zwei Minuten später nicht wieder an, sondern prüft die Neuigkeiten. Der Menübefehl
// versucht es auf Wunsch noch einmal.
TEST_F(UpdateDienstTest, GescheitertesPlanupdateKommtNichtAlleZweiMinuten) {
    SchreibeEinstellungen(Gueltig());
    LegeAb(L"SPVers.txt", "7\r\n");
    LegeBeschreibungAb(L"UpdatePlan.txt", L"Neue Pläne");
    LegeInstallerAb(L"TurniereUpdate.exe", nullptr);
    ASSERT_TRUE(kvtest::SchreibeDatei(Daten(L"SPVers.txt"), "3\r\n", 3));
    UpdatePlaner planer;
    SYSTEMTIME zeit{2025, 3, 3, 5, 7, 0, 30, 0};
    for (int takt = 1; takt <= 240; ++takt)
        planer.Tick(zeit, *dienst);
    EXPECT_EQ(dienst->texte.size(), 1u) << "der Betrachter kam einmal, nicht bei jeder Planprüfung";
    ASSERT_EQ(dienst->meldungen.size(), 1u);
    EXPECT_NE(dienst->meldungen[0].find(L"Pläneupdate 7 konnte nicht installiert werden"), std::wstring::npos);
    EXPECT_NE(dienst->meldungen[0].find(L"nicht vom Hersteller signiert"), std::wstring::npos);
    EXPECT_EQ(Text(dienst->GetGescheiterterPlan()), "7");
    EXPECT_EQ(LeseText(Daten(L"SPVers.txt")), "3\r\n");
    EXPECT_FALSE(dienst->PruefePlanVersion());

    dienst->PlanUpdate();
    EXPECT_EQ(dienst->texte.size(), 2u);
    EXPECT_EQ(dienst->meldungen.size(), 2u);
}

// Eine Übertragung läuft neben dem Fenster her: es antwortet und zeichnet, während der Server schweigt, und
// "Abbrechen" im Wartefenster beendet die Prüfung vor der Aufbaugrenze (die sagte "nicht rechtzeitig").
TEST_F(UpdateDienstTest, FensterAntwortetUndLaesstAbbrechen) {
    kvtest::ElternFenster eltern;
    ASSERT_TRUE(eltern.Anlegen(400, 300, true));
    KvXRegisterKlasse(nullptr, nullptr, CS_HREDRAW | CS_VREDRAW, L"ZiDezedirAnsicht",
                      reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), nullptr, nullptr, nullptr, 0, 0, nullptr);
    WarteSchleife::SetHauptfenster(eltern);
    Einstellungen e = Schweigend();
    SchreibeEinstellungen(e);
    {
        kvtest::AntwortMesser messer(eltern, &kvtest::HatFenster<AnzeigeDownloadAnsicht>);
        const DWORD ms = Dauer([&] { EXPECT_FALSE(dienst->PruefePlanVersion()); });
        messer.Halte();
        EXPECT_GE(ms, 1900u);
        kvtest::ErwarteFluessig(messer, 2);
    }
    e.verbindungSekunden = 20;
    SchreibeEinstellungen(e);
    kvtest::FuehreNeuesFenster(L"ZiDezedirAnsicht", [](HWND warte) {
        ::SendMessageW(warte, WM_COMMAND, MAKEWPARAM(AnzeigeDownloadAnsicht::KnopfId, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(warte, AnzeigeDownloadAnsicht::KnopfId)));
    });
    EXPECT_FALSE(dienst->PruefePlanVersion());
    EXPECT_NE(Text(dienst->GetMeldung()).find(L"abgebrochen"), std::wstring::npos)
        << kvtest::Utf8(Text(dienst->GetMeldung()));
    WarteSchleife::SetHauptfenster(nullptr);
}
