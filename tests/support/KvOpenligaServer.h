// Für Tests des Programms, die mit OpenligaDB sprechen: ein Testfall-Rahmen, der die Basisadresse auf den
// Ersatzserver auf 127.0.0.1 stellt (tests/scripts/mit_openliga_server.sh startet ihn mit dem Szenario
// <TestName>.server.json neben der Testdatei) und die Meldungsfenster des Abrufs mitschreibt.
// Nur für Tests unter tests/app: bindet den Programmkern ein.
#pragma once

#include "app/openliga/LiveSteuerung.h"
#include "app/openliga/OpenligaDienst.h"
#include "app/openliga/OpenligaEinstellungen.h"
#include "app/shell/views/AnzeigeDownloadAnsicht.h"
#include "app/shell/update/WarteSchleife.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kvtest {

// Stellt die Uhr des Live-Abgleichs (LiveSteuerung: Start aus dem Menü, Takt des Zeitgebers) für die
// Lebenszeit des Objekts fest: was nach ihr fällig ist oder läuft, hängt dann nicht vom Tag des Testlaufs ab.
class LiveUhr {
public:
    explicit LiveUhr(const SYSTEMTIME& zeit) {
        s_Zeit = zeit;
        LiveSteuerung::SetzeUhr(&Lies);
    }
    ~LiveUhr() { LiveSteuerung::SetzeUhr(nullptr); }
    LiveUhr(const LiveUhr&) = delete;
    LiveUhr& operator=(const LiveUhr&) = delete;

private:
    static SYSTEMTIME Lies() { return s_Zeit; }
    static inline SYSTEMTIME s_Zeit{};
};

class OpenligaServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::wstring http = Umgebung(L"KV_OPENLIGA_HTTP");
        if (http.empty()) KV_FEHLT("Ohne OpenligaDB-Ersatzserver (tests/scripts/mit_openliga_server.sh)");
        ASSERT_TRUE(OpenligaEinstellungen::SetBasisAdresse(http.c_str()));
        // Folgen des Szenarios beginnen für jeden Testfall von vorn.
        KvStringA leer;
        ASSERT_TRUE(OpenligaDienst::HoleJsonVonOpenliga(OpenligaEinstellungen::Adresse(L"/_zuruecksetzen"), leer));
        LeereDialoge();
    }

    void TearDown() override {
        OpenligaEinstellungen::SetBasisAdresse(OpenligaEinstellungen::StandardAdresse);
        OpenligaEinstellungen::SetEmpfangsZeitlimit(OpenligaEinstellungen::StandardEmpfangsZeitlimit);
    }

    // GET eines Pfads beim Ersatzserver; ein Fehlschlag lässt den Test scheitern.
    static KvStringA Hole(const wchar_t* pfad) {
        KvStringA antwort;
        EXPECT_TRUE(OpenligaDienst::HoleJsonVonOpenliga(OpenligaEinstellungen::Adresse(pfad), antwort))
            << Utf8(pfad);
        return antwort;
    }

    // Aufgegebene Abrufe laufen aus, bevor der nächste Test abruft: der Server lässt ihre schweigenden oder
    // tröpfelnden Verbindungen los, statt sie die Empfangsgrenze von WinINet mehrmals abwarten zu lassen.
    static void LasseAufgegebeneAuslaufen() {
        Hole(L"/_loslassen");
        EXPECT_TRUE(WarteAuf([] { return WarteSchleife::Aufgegeben() == 0; }, 15000));
    }

    // Wie oft der Ersatzserver diesen Pfad seit dem Zurücksetzen bekam.
    static int Anfragen(const char* pfad) {
        const std::string protokoll = Hole(L"/_protokoll").getData();
        const std::string gesucht = std::string("GET ") + pfad + "\t";
        int n = 0;
        for (size_t p = protokoll.find(gesucht); p != std::string::npos; p = protokoll.find(gesucht, p + 1)) ++n;
        return n;
    }

    // Ein Takt gegen den verstummten Server: das Hauptfenster muss antworten (mindestens `proben` Proben,
    // solange das Wartefenster steht), bis die Frist den Takt beendet; die Meldung danach wird mit OK
    // geschlossen. Dialoge() hält sie danach.
    static void TaktGegenStummenServer(HWND rahmen, const std::function<void()>& takt, int proben) {
        Hole(L"/_verstummen/0");
        LeereDialoge();
        FuehreDialog([](HWND box) { Druecke(box, IDOK); });
        AntwortMesser messer(rahmen, &HatFenster<AnzeigeDownloadAnsicht>);
        takt();
        messer.Halte();
        ErwarteFluessig(messer, proben);
    }

    // Titel der seit SetUp gezeigten Meldungsfenster, mit "|" verbunden.
    static std::wstring Meldungen() {
        std::wstring titel;
        for (const DialogEintrag& d : Dialoge()) titel += (titel.empty() ? L"" : L"|") + d.titel;
        return titel;
    }
};

} // namespace kvtest
