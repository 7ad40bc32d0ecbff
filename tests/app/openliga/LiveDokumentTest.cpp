// Der Start des Live-Abgleichs, wie ihn jede Art mit ihren Schritten durchläuft: welche Schritte laufen, wann
// eine Meldung des Durchgangs den Start beendet, was gesagt und was markiert wird. Die Schritte sind hier
// Attrappen, die den echten Durchgang scheitern lassen oder beanstanden; die Arten selbst prüfen ihre Tests
// gegen den OpenligaDB-Server.
#include "app/openliga/LiveDokument.h"

#include "app/openliga/LiveStart.h"
#include "tests/support/KvTestUmgebung.h"
#include "tests/support/KvZuschauer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Was ein Schritt dem Durchgang antut.
enum class Stoerung { Keine, Fehlschlag, Beanstandung };

// Takes the pass from OpenligaDurchgang::Aktuell(), so a step may call this only while StarteLive
// has a pass open. ASSERT_NE leaves only this helper when it fails; the calling step runs on.
// Keine reports nothing.
void Stoere(Stoerung s) {
    OpenligaDurchgang* d = OpenligaDurchgang::Aktuell();
    ASSERT_NE(d, nullptr);
    if (s == Stoerung::Fehlschlag) d->Scheitere(L"Verbindung", L"weg");
    if (s == Stoerung::Beanstandung) d->Beanstande(L"Antwort", L"unlesbar");
}

// The using-declaration lifts StarteLive into the public part so that the test can call it
// directly. Liga and Fremde are what LiveStart points to, so the Probe must outlive the start that
// holds their addresses.
class Probe : public LiveDokument {
public:
    using LiveDokument::LiveDokument;
    using LiveDokument::StarteLive;
    void ZaehleNeu() override {}
    KvStringW Liga;
    KvArray<KvStringW> Fremde;
};

// One row: first how the steps behave, then what is expected. The rows are filled by position, so
// a new field has to go into every row at the same place.
struct Fall {
    const char* name;
    bool neueLiga;
    Stoerung gruppen;
    // The mildest report that ends the start after this step. In the table a Beanstandung ends it
    // under Meldung, but not under Fehlschlag or Nie.
    LiveStart::Halt gruppenHalt;
    bool gruppenZuerst;
    Stoerung teams;
    LiveStart::Halt teamsHalt;
    bool teamsPassen;
    bool koLaeuft;
    // False makes the sync step do both: report a Fehlschlag to the pass and return false.
    bool abgleichGelingt;
    // Erwartet: die Schritte in ihrer Folge, die Antwort, ob Live an ist, die Titel der Meldungen, ob das
    // Dokument markiert ist.
    const char* schritte;
    // Not the same as an: in the last row the start answers true because the knockout step ran,
    // while live stays off because the first sync failed.
    bool ergebnis;
    bool an;
    // Titles in the order they appeared, joined by "|": "Antwort|Spielplan" means two messages, an
    // empty text none.
    const wchar_t* titel;
    bool markiert;
};

using H = LiveStart::Halt;
using S = Stoerung;

const Fall faelle[] = {
    {"alles gelingt mit neuer Liga", true, S::Keine, H::Meldung, false, S::Keine, H::Meldung, true, false,
     true, "liga teams gruppen abgleich danach ordne", true, true, L"", true},
    {"gleiche Liga, nichts geändert: nur benachrichtigt", false, S::Keine, H::Meldung, false, S::Keine,
     H::Meldung, true, false, true, "liga teams gruppen abgleich danach", true, true, L"", false},
    {"Teams passen nicht: Bericht, kein Abgleich", true, S::Keine, H::Meldung, false, S::Keine, H::Meldung,
     false, true, true, "liga teams", false, false, L"Spielplan", true},
    {"Teams beanstandet beendet bei Meldung", false, S::Keine, H::Meldung, false, S::Beanstandung, H::Meldung,
     false, false, true, "liga teams", false, false, L"Antwort", false},
    {"Teams beanstandet geht bei Fehlschlag weiter zum Bericht", false, S::Keine, H::Meldung, false,
     S::Beanstandung, H::Fehlschlag, false, false, true, "liga teams", false, false, L"Antwort|Spielplan",
     false},
    {"Gruppen gescheitert: keine K.-o.-Phase", false, S::Fehlschlag, H::Meldung, false, S::Keine, H::Meldung,
     true, true, true, "liga teams gruppen", false, false, L"Verbindung", false},
    {"Gruppen beanstandet ohne Halt: an, einmal gesagt", false, S::Beanstandung, H::Nie, false, S::Keine,
     H::Meldung, true, false, true, "liga teams gruppen abgleich danach", true, true, L"Antwort", false},
    {"Gruppen zuerst, ihr Fehlschlag beendet vor den Teams", true, S::Fehlschlag, H::Fehlschlag, true,
     S::Keine, H::Fehlschlag, true, false, true, "liga gruppen", false, false, L"Verbindung", true},
    {"erster Abgleich scheitert, die K.-o.-Phase läuft", false, S::Keine, H::Meldung, false, S::Keine,
     H::Meldung, true, true, false, "liga teams gruppen ko abgleich", true, false, L"Verbindung", false},
};

// Each row gets its own environment, document and viewer, so no message, mark or notification
// carries over from the row before.
TEST(LiveStart, SchritteHaltUndMarke) {
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        kvtest::TestUmgebung umgebung;
        Probe dok(&umgebung);
        // The league stored before the start. Only rows with neueLiga replace it, and exactly
        // those rows expect the document to be marked.
        dok.Liga = L"bl1/2023";
        kvtest::Zuschauer zuschauer(&dok);
        std::string schritte;
        // Puts a space only between names, so comparing the whole string checks the order of the
        // steps and also that no further step ran.
        const auto schritt = [&](const char* name) {
            schritte += (schritte.empty() ? "" : " ") + std::string(name);
        };

        LiveStart start;
        // Handed over as an address: the change made inside waehleLiga is visible to the start
        // through the same pointer.
        start.liga = &dok.Liga;
        start.waehleLiga = [&] {
            schritt("liga");
            if (f.neueLiga) dok.Liga = L"bl1/2024";
            return true;
        };
        start.holeGruppen = [&] {
            schritt("gruppen");
            Stoere(f.gruppen);
        };
        start.gruppenZuerst = f.gruppenZuerst;
        start.gruppenHalt = f.gruppenHalt;
        // The count 2 returns in the report as "2 Abweichungen". A mismatch alone is not a report
        // to the pass, hence "Spielplan" is the only title in the third row.
        start.pruefeTeams = [&](int& fehlend) {
            schritt("teams");
            Stoere(f.teams);
            fehlend = f.teamsPassen ? 0 : 2;
            return f.teamsPassen;
        };
        // Present in every row, also when the teams match; the name is looked for only where the
        // report is the last message.
        dok.Fremde.AddElement(KvStringW(L"FC Fremd"));
        start.fremde = &dok.Fremde;
        start.teamsHalt = f.teamsHalt;
        // Without a running knockout phase the function stays empty, and "ko" must then be missing
        // from the steps.
        if (f.koLaeuft)
            start.starteKo = [&] {
                schritt("ko");
                return true;
            };
        // Leaves geaendert as it came, so a mark on the document cannot stem from the sync step
        // here.
        start.abgleich = [&](bool& geaendert) {
            schritt("abgleich");
            if (!f.abgleichGelingt) Stoere(S::Fehlschlag);
            return f.abgleichGelingt;
        };
        start.danach = [&](bool&) {
            schritt("danach");
            return true;
        };
        start.ordne = [&] { schritt("ordne"); };
        // The masks differ so that the last notification shows which path was taken: a marked
        // document reports anWas, an unchanged one unveraendertWas, both with aenderung::Live
        // added.
        start.nichtAnWas = aenderung::Plan;
        start.anWas = aenderung::Plan | aenderung::Tabelle;
        start.unveraendertWas = aenderung::Plan;

        EXPECT_EQ(dok.StarteLive(start), f.ergebnis);
        EXPECT_EQ(schritte, f.schritte);
        EXPECT_EQ(dok.IstOpenligaSyncAktiv(), f.an);
        EXPECT_EQ(umgebung.Titel(), f.titel);
        EXPECT_EQ(dok.GetAenderungsStatus() != 0, f.markiert);
        // Eingeschaltet erfahren es die Ansichten immer, mit allem, was sich änderte.
        if (f.an) {
            // Must stop here when nothing arrived, since back() on an empty vector is undefined.
            // Only the last notification is compared; earlier ones are allowed.
            ASSERT_FALSE(zuschauer.meldungen.empty());
            const unsigned zuletzt = zuschauer.meldungen.back();
            EXPECT_EQ(zuletzt, f.markiert ? (aenderung::Plan | aenderung::Tabelle | aenderung::Live)
                                          : (aenderung::Live | aenderung::Plan));
        }
        // Der Bericht nennt die Abweichungen und die fremden Teams.
        if (!f.teamsPassen && !umgebung.Meldungen.empty() &&
            umgebung.Meldungen.back().titel == L"Spielplan") {
            EXPECT_NE(umgebung.Meldungen.back().text.find(L"2 Abweichungen"), std::wstring::npos);
            EXPECT_NE(umgebung.Meldungen.back().text.find(L"FC Fremd"), std::wstring::npos);
        }
    }
}

} // namespace
