// Abrufe bei OpenligaDB im echten Programm gegen den Ersatzserver, wenn das Netz nicht mitspielt: ein
// Server, der mitten im Aufbau stirbt, schweigt, tröpfelt oder Unlesbares schickt. Das Hauptfenster
// antwortet und zeichnet, solange ein Abruf wartet, jeder Durchgang sagt höchstens einmal, was scheiterte,
// über dem Hauptfenster, das solange gesperrt ist; ein gescheiterter Aufbau hinterlässt keinen Plan, und wer
// währenddessen schließen will, schließt erst danach.
#include "app/openliga/DialogTurnierOpenliga.h"
#include "app/openliga/OpenligaAnmeldung.h"
#include "app/openliga/OpenligaDok.h"
#include "app/openliga/OpenligadbAnsicht.h"
#include "app/resources/OpenligaAnsichtIds.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/views/AnzeigeDownloadAnsicht.h"
#include "app/shell/update/WarteSchleife.h"
#include "gantrel/window/KvFensterListe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvOpenligaServer.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using kvtest::PruefApp;

const wchar_t* const KeineVerbindung = L"Keine Verbindung zu OpenligaDB";

class Netz : public kvtest::OpenligaServerTest {
protected:
    void SetUp() override {
        kvtest::OpenligaServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        app.ohneSpeicherfrage = true;
        // Ein schweigender Server endet für den aufgegebenen Hilfsthread erst nach einigen dieser Grenzen
        // (WinINet wartet mehrmals); die Fristen der Tests liegen darunter.
        OpenligaEinstellungen::SetEmpfangsZeitlimit(2000);
    }
    void TearDown() override {
        if (!IsSkipped()) LasseAufgegebeneAuslaufen();
        OpenligaEinstellungen::SetAbrufFrist(OpenligaEinstellungen::StandardAbrufFrist);
        OpenligaEinstellungen::SetDurchgangsFrist(OpenligaEinstellungen::StandardDurchgangsFrist);
        kvtest::OpenligaServerTest::TearDown();
    }

    void Starte(std::function<void(TurnierFrame&)> pruefe) { ASSERT_EQ(app.StarteMitRahmen(temp, pruefe), 0); }

    // Befehl 20034 wie aus dem Menü: Saison 2023, die Liga dieses Namens, "Übernehmen". Die Ligawahl ist
    // danach der erste Eintrag in kvtest::Dialoge(); eine Meldung danach führt `meldung` (ohne: "OK"), das
    // erste Wartefenster `warte`.
    static void WaehleUndHole(TurnierFrame& rahmen, const wchar_t* liga, kvtest::Schritte meldung = nullptr,
                              kvtest::Schritte warte = nullptr) {
        kvtest::LeereDialoge();
        if (warte) kvtest::FuehreNeuesFenster(L"ZiDezedirAnsicht", std::move(warte));
        kvtest::FuehreDialog([liga](HWND d) {
            auto* dialog = dynamic_cast<DialogTurnierOpenliga*>(KvXFindeWinObjekt(d));
            if (!dialog) return;
            dialog->ZeigeSaison(KvStringW(L"2023"));
            LVFINDINFOW suche{};
            suche.flags = LVFI_STRING;
            suche.psz = liga;
            const int zeile = static_cast<int>(::SendMessageW(::GetDlgItem(d, DialogTurnierOpenliga::IdLigen),
                                                              LVM_FINDITEMW, static_cast<WPARAM>(-1),
                                                              reinterpret_cast<LPARAM>(&suche)));
            dialog->WaehleZeile(zeile);
            kvtest::Druecke(d, DialogTurnierOpenliga::IdUebernehmen);
        });
        if (meldung) kvtest::FuehreDialog(std::move(meldung));
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlOpenligaPlan, 0);
        kvtest::PumpeNachrichten();
    }

    static OpenligaDok* Plan(TurnierFrame& rahmen) {
        return dynamic_cast<OpenligaDok*>(rahmen.GetApp().GetDokument(SlotOpenliga));
    }
    static OpenligadbAnsicht* Ansicht(TurnierFrame& rahmen) {
        return dynamic_cast<OpenligadbAnsicht*>(rahmen.GetHauptAnsicht(SlotOpenliga));
    }

    // Die Meldungen ab Eintrag `ab` (die Ligawahl zählt nicht).
    static std::vector<kvtest::DialogEintrag> Meldungen(size_t ab) {
        const auto& d = kvtest::Dialoge();
        return ab < d.size() ? std::vector<kvtest::DialogEintrag>(d.begin() + ab, d.end())
                             : std::vector<kvtest::DialogEintrag>();
    }

    // Genau eine Meldung ab Eintrag `ab`, über dem Hauptfenster, mit `teil` im Text und, wenn gegeben, diesem
    // Titel.
    static void ErwarteEineMeldung(TurnierFrame& rahmen, const wchar_t* teil, const wchar_t* titel = nullptr,
                                   size_t ab = 1) {
        const auto meldungen = Meldungen(ab);
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_NE(meldungen[0].text.find(teil), std::wstring::npos) << kvtest::Utf8(meldungen[0].text);
        if (titel) {
            EXPECT_EQ(meldungen[0].titel, titel);
        }
        EXPECT_EQ(meldungen[0].besitzer, static_cast<HWND>(rahmen));
    }

    // Schritte für eine Meldung: merken, ob das Hauptfenster gesperrt war, das Turnier schließen und das
    // Programm beenden wollen, wie es ein Klick täte, dann bestätigen.
    kvtest::Schritte SchliesseAusMeldung(TurnierFrame& rahmen) {
        return [this, &rahmen](HWND box) {
            rahmenGesperrt.push_back(!::IsWindowEnabled(rahmen));
            ::SendMessageW(rahmen, WM_COMMAND, TurnierFrame::BefehlSchliessen, 0);
            ::PostMessageW(rahmen, WM_CLOSE, 0, 0);
            kvtest::Druecke(box, IDOK);
        };
    }

    kvtest::TempOrdner temp;
    PruefApp app;
    std::vector<bool> rahmenGesperrt;
};

} // namespace

// Der Server stirbt nach dem zehnten Spieltag: der Aufbau hört beim ersten gescheiterten Abruf auf, sagt
// es einmal über dem gesperrten Hauptfenster, und es gibt keinen halben Plan. Das Fenster blieb
// bedienbar; Schließen und Beenden aus der Meldung heraus kommen nicht durch.
TEST_F(Netz, AufbauGegenSterbendenServer) {
    Starte([&](TurnierFrame& rahmen) {
        Hole(L"/_sterben/13"); // Ligen, Teams, Spieltage, dann zehn Spieltage
        WaehleUndHole(rahmen, L"1 Fußball-Bundesliga 2023/2024", SchliesseAusMeldung(rahmen));
        ErwarteEineMeldung(rahmen, L"Der Plan wurde nicht angelegt.", KeineVerbindung);
        EXPECT_EQ(rahmenGesperrt, std::vector<bool>{true});
        EXPECT_TRUE(::IsWindow(rahmen));
        EXPECT_EQ(Plan(rahmen), nullptr);
        EXPECT_FALSE(rahmen.IstTurnierOffen());
        EXPECT_EQ(Anfragen("/getmatchdata/bl1/2023/11"), 1);
        EXPECT_EQ(Anfragen("/getmatchdata/bl1/2023/12"), 0)
            << "nach dem ersten Fehlschlag wird nichts mehr geholt";
    });
}

// Ein Server, der schweigt, und einer, der Byte für Byte tröpfelt: keine Empfangsgrenze greift beim
// zweiten, die Frist des Abrufs beendet beide. Das Fenster antwortet währenddessen. Dass es die Frist des
// Abrufs war, sagt die Meldung: ohne sie endete der stumme Abruf an der Empfangsgrenze, der tröpfelnde mit
// seinem Inhalt, beide lange vor der Frist des Durchgangs, und keiner mit "nicht rechtzeitig".
TEST_F(Netz, SchweigenderUndTroepfelnderServer) {
    OpenligaEinstellungen::SetAbrufFrist(1500);
    Starte([&](TurnierFrame& rahmen) {
        for (const wchar_t* liga : {L"Stumme Liga", L"Troepfelnde Liga"}) {
            SCOPED_TRACE(kvtest::Utf8(liga));
            kvtest::AntwortMesser messer(rahmen, &kvtest::HatFenster<AnzeigeDownloadAnsicht>);
            const ULONGLONG start = ::GetTickCount64();
            WaehleUndHole(rahmen, liga);
            const ULONGLONG dauer = ::GetTickCount64() - start;
            messer.Halte();
            ErwarteEineMeldung(rahmen, L"nicht rechtzeitig", KeineVerbindung);
            EXPECT_GE(dauer, 1400u);
            EXPECT_EQ(Plan(rahmen), nullptr);
            kvtest::ErwarteFluessig(messer, 2);
        }
    });
}

// "Abbrechen" im Wartefenster beendet den Aufbau, bevor eine Grenze oder Frist greift: die sagten etwas
// anderes als "abgebrochen".
TEST_F(Netz, AbbrechenImWartefenster) {
    Starte([&](TurnierFrame& rahmen) {
        bool gesperrt = false;
        WaehleUndHole(rahmen, L"Stumme Liga", nullptr, [&](HWND warte) {
            gesperrt = !::IsWindowEnabled(rahmen);
            HWND knopf = ::GetDlgItem(warte, AnzeigeDownloadAnsicht::KnopfId);
            ::SendMessageW(warte, WM_COMMAND, MAKEWPARAM(AnzeigeDownloadAnsicht::KnopfId, BN_CLICKED),
                           reinterpret_cast<LPARAM>(knopf));
        });
        EXPECT_TRUE(gesperrt);
        ErwarteEineMeldung(rahmen, L"abgebrochen");
        EXPECT_EQ(Plan(rahmen), nullptr);
    });
}

// Eine unlesbare Antwort beim Aufbau: gemeldet, kein Plan. Beim Abgleich: einmal gemeldet, die übrigen
// Spieltage kommen trotzdem, und der nächste Abgleich holt den Spieltag wieder.
TEST_F(Netz, UnlesbarerSpieltag) {
    Starte([&](TurnierFrame& rahmen) {
        WaehleUndHole(rahmen, L"Kaputte Liga");
        ErwarteEineMeldung(rahmen, L"unvollständig oder fehlerhaft");
        ASSERT_EQ(Plan(rahmen), nullptr);

        WaehleUndHole(rahmen, L"Kaputte Liga");
        OpenligaDok* dok = Plan(rahmen);
        ASSERT_NE(dok, nullptr);
        EXPECT_TRUE(Meldungen(1).empty());
        const SYSTEMTIME samstag = kvtest::Uhrzeit(2023, 8, 26, 18, 0);
        dok->SetFesteZeit(&samstag);
        kvtest::LeereDialoge();
        dok->AktualisiereSpieltage();
        ErwarteEineMeldung(rahmen, L"unvollständig oder fehlerhaft", nullptr, 0);
        EXPECT_EQ(Anfragen("/getmatchdata/kaputt/2023/2"), 3);
        EXPECT_EQ(Anfragen("/getmatchdata/kaputt/2023/3"), 2) << "der unlesbare Spieltag hält die übrigen nicht auf";
        kvtest::LeereDialoge();
        dok->AktualisiereSpieltage();
        EXPECT_TRUE(kvtest::Dialoge().empty());
        EXPECT_EQ(Anfragen("/getmatchdata/kaputt/2023/2"), 4);
    });
}

// Der Live-Abgleich gegen einen gestorbenen Server: ein Takt, eine Meldung über dem gesperrten
// Hauptfenster, der Plan bleibt offen, auch wenn jemand aus der Meldung heraus schließen will. Weitere
// gescheiterte Takte schweigen, bis einer gelingt. Ein Schließen, das während eines Abrufs kam, schließt
// erst nach dem Takt.
TEST_F(Netz, LiveTaktGegenGestorbenenServer) {
    Starte([&](TurnierFrame& rahmen) {
        WaehleUndHole(rahmen, L"1 Fußball-Bundesliga 2023/2024");
        OpenligaDok* dok = Plan(rahmen);
        OpenligadbAnsicht* plan = Ansicht(rahmen);
        ASSERT_NE(dok, nullptr);
        ASSERT_NE(plan, nullptr);
        const SYSTEMTIME sonntag = kvtest::Uhrzeit(2023, 11, 26, 18, 0);
        dok->SetFesteZeit(&sonntag);
        rahmen.SendMessageW(WM_COMMAND, ID_OLG_IMPORT, 0);
        ASSERT_TRUE(dok->GetImportAktiv());
        auto takt = [&] { plan->SendMessageW(WM_TIMER, OpenligadbAnsicht::TimerSync, 0); };

        Hole(L"/_sterben/0");
        const int vorher = Anfragen("/getmatchdata/bl1/2023/12");
        const int vorher13 = Anfragen("/getmatchdata/bl1/2023/13");
        kvtest::LeereDialoge();
        kvtest::FuehreDialog(SchliesseAusMeldung(rahmen));
        takt();
        ASSERT_EQ(kvtest::Dialoge().size(), 1u);
        EXPECT_EQ(kvtest::Dialoge()[0].titel, KeineVerbindung);
        EXPECT_EQ(kvtest::Dialoge()[0].besitzer, static_cast<HWND>(rahmen));
        EXPECT_EQ(rahmenGesperrt, std::vector<bool>{true});
        kvtest::PumpeNachrichten();
        ASSERT_EQ(Plan(rahmen), dok) << "aus der Meldung heraus schließt niemand";
        ASSERT_EQ(Ansicht(rahmen), plan);
        EXPECT_TRUE(dok->GetImportAktiv());
        EXPECT_EQ(Anfragen("/getmatchdata/bl1/2023/12"), vorher + 1);
        EXPECT_EQ(Anfragen("/getmatchdata/bl1/2023/13"), vorher13) << "nach dem ersten Fehlschlag nichts mehr";

        // Noch einmal gescheitert: schon gesagt. Dann gelingt einer, und der nächste Fehlschlag zählt neu.
        kvtest::LeereDialoge();
        takt();
        EXPECT_TRUE(kvtest::Dialoge().empty());
        Hole(L"/_zuruecksetzen");
        takt();
        EXPECT_TRUE(kvtest::Dialoge().empty());
        EXPECT_EQ(Anfragen("/getmatchdata/bl1/2023/34"), 1);

        // Der Server verstummt; während der Takt wartet, kommt "Schließen". Es wartet auf das Ende des
        // Takts und seiner Meldung und schließt dann.
        OpenligaEinstellungen::SetAbrufFrist(1500);
        Hole(L"/_verstummen/0");
        kvtest::LeereDialoge();
        bool gesendet = false;
        kvtest::InSchleife([&] {
            gesendet = WarteSchleife::Laeuft();
            ::PostMessageW(rahmen, WM_COMMAND, TurnierFrame::BefehlSchliessen, 0);
        });
        takt();
        EXPECT_TRUE(gesendet);
        ASSERT_EQ(kvtest::Dialoge().size(), 1u);
        EXPECT_NE(kvtest::Dialoge()[0].text.find(L"nicht rechtzeitig"), std::wstring::npos);
        EXPECT_EQ(Plan(rahmen), dok) << "noch nicht geschlossen";
        kvtest::AntworteMit(IDNO); // die Frage nach dem Speichern
        kvtest::PumpeNachrichten();
        EXPECT_FALSE(rahmen.IstTurnierOffen());
        EXPECT_EQ(Plan(rahmen), nullptr);
    });
}
