// Der OpenligaDB-Plan im echten Programm gegen den Ersatzserver: "Turnierplan aus Openliga anzeigen" mit der
// echten Ligawahl holt die Bundesliga 2023/24 (Spieltag 12 erst im Live-Stand), die Ansicht zeigt und
// blättert die Spieltage, der Live-Import hält laufende Spiele am Laufen, Speichern und Wiederöffnen über
// den Rahmen (mit sofortigem Abgleich). Dazu Auslegen, Trefferprüfung, Ergebnisse, Tore, Suche und Logos
// per Maus; was die Ansicht zeichnet, mit Schrift, Rahmen und Farbe. Bilder unter bilder\OlgPlan_*.png.
#include "app/openliga/DialogTurnierOpenliga.h"
#include "app/openliga/OpenligaAnmeldung.h"
#include "app/openliga/OpenligaDok.h"
#include "app/openliga/OpenligadbAnsicht.h"
#include "app/openliga/OpenligadbTabelle.h"
#include "app/resources/OpenligaAnsichtIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/kinds/AnsichtAnlegen.h"
#include "app/shell/views/AnzeigeTrefferListe.h"
#include "app/shell/records/RndHRPartie.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvOpenligaServer.h"
#include "tests/support/KvPlanHilfe.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"
#include "tests/support/KvZeichnung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using kvtest::Druecke;
using kvtest::Klicke;
using kvtest::Punkt;
using kvtest::PruefApp;
using kvtest::Text;
using kvtest::Tippe;

// Matchdays are counted from 0 in the program and from 1 in captions and in the paths of the
// service. Index 11 is "12. Spieltag" and is fetched from ".../2023/12".
constexpr int Tag12 = 11;


// Reads a menu caption by position, because popup menus have no command number. If the position
// doesn't exist, the zero-filled buffer stays as it is and the result is an empty text.
std::wstring MenueText(HMENU menue, int position) {
    wchar_t text[64] = {};
    ::GetMenuStringW(menue, position, text, 64, MF_BYPOSITION);
    return text;
}

// Base of the plan tests: runs the program with its frame against the replacement server, in a
// temporary folder. A test hands its checks over as a function; Starte calls it while the frame
// exists, and StarteMitPlan fetches the Bundesliga plan through the menu first. Document and view
// belong to the running program, so their pointers are of use just inside that function.
class OlgPlan : public kvtest::OpenligaServerTest {
protected:
    void SetUp() override {
        kvtest::OpenligaServerTest::SetUp();
        // A skip or a fatal failure in the base class merely ends its own SetUp. Without this line
        // the preparation would go on. TearDown runs in either case, so it must cope with a SetUp
        // that stopped here.
        if (IsSkipped() || HasFatalFailure()) return;
        // The data folder lies inside the temporary folder, so what the program stores there
        // doesn't reach the next test.
        app.SetDatenOrdner((temp.Pfad() + L"\\ZiDezedir\\").c_str());
        app.ohneSpeicherfrage = true;
        SetzeOpenligaUmgebung(&umgebung);
    }
    void TearDown() override {
        // The program holds the address of the member umgebung. It has to be withdrawn here,
        // before the fixture and with it the member is destroyed.
        SetzeOpenligaUmgebung(nullptr);
        kvtest::OpenligaServerTest::TearDown();
    }

    // Startet das Programm und prüft dann mit dem Rahmen.
    void Starte(std::function<void(TurnierFrame&)> pruefe) { ASSERT_EQ(app.StarteMitRahmen(temp, pruefe), 0); }

    // Startet, holt den Plan der Bundesliga 2023 und prüft dann; dok ist nie null.
    void StarteMitPlan(std::function<void(TurnierFrame&, OpenligaDok*, OpenligadbAnsicht&)> pruefe) {
        // An ASSERT inside this lambda leaves the lambda and nothing more. If the plan or its view
        // is missing, pruefe isn't called and the program still ends in the normal way.
        Starte([&](TurnierFrame& rahmen) {
            OpenligaDok* dok = HolePlan(rahmen);
            ASSERT_NE(dok, nullptr);
            OpenligadbAnsicht* plan = Ansicht(rahmen);
            ASSERT_NE(plan, nullptr);
            pruefe(rahmen, dok, *plan);
        });
    }

    // Befehl 20034 wie aus dem Menü: in der Ligawahl die Saison 2023 und die Bundesliga, "Übernehmen".
    OpenligaDok* HolePlan(TurnierFrame& rahmen) {
        // The steps for the dialog have to be registered before the command is sent: SendMessageW
        // returns when the command has been handled, and until then the modal dialog blocks this
        // code.
        kvtest::FuehreDialog([](HWND d) {
            auto* dialog = dynamic_cast<DialogTurnierOpenliga*>(KvXFindeWinObjekt(d));
            if (!dialog) return;
            // The season comes first because it decides which leagues are listed. Row 0 is the
            // Bundesliga only in the list for 2023 that is shown then.
            dialog->ZeigeSaison(KvStringW(L"2023"));
            dialog->WaehleZeile(0);
            Druecke(d, DialogTurnierOpenliga::IdUebernehmen);
        });
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlOpenligaPlan, 0);
        // Handles messages that were posted in the meantime, so that the tests see the state the
        // user would see after the command.
        kvtest::PumpeNachrichten();
        // Returns null when there is no document in the slot or one of another type. This is how a
        // test recognises that the plan did not come about.
        return dynamic_cast<OpenligaDok*>(rahmen.GetApp().GetDokument(SlotOpenliga));
    }

    static OpenligadbAnsicht* Ansicht(TurnierFrame& rahmen) {
        return dynamic_cast<OpenligadbAnsicht*>(rahmen.GetHauptAnsicht(SlotOpenliga));
    }

    // Marks the whole client area as stale and has it painted at once; UpdateWindow sends WM_PAINT
    // directly and doesn't wait for the queue. The tests call this before they click on goal
    // symbols and goal rows, whose boxes must fit the current picture.
    static void Zeichne(OpenligadbAnsicht& plan) {
        plan.InvalidateRect(nullptr, FALSE);
        plan.UpdateWindow();
    }


    // Looks for a match by its home team. An index without a matchday gives null, and so does a
    // team that has no home match on that day. The pointer leads into the document's own array, so
    // changes through it change the plan.
    static RndHRPartie* Spiel(OpenligaDok& dok, int tag, const wchar_t* heim) {
        OldbSpieltag* t = dok.GetSpieltag(tag);
        for (long long i = 0; t && i < t->Partien.GetAnzahlElemente(); ++i)
            if (Text(dok.GetTeamName(t->Partien[i].Heim)) == heim) return &t->Partien[i];
        return nullptr;
    }


    // The order of the three members matters: they are destroyed from last to first, so the
    // program goes before the environment and the folder it uses.
    kvtest::TempOrdner temp;
    kvtest::TestUmgebung umgebung;
    PruefApp app;
};

// Der ganze Weg: holen, zeigen, blättern, live, speichern, wieder öffnen.
TEST_F(OlgPlan, HolenZeigenLiveSpeichernOeffnen) {
    const std::wstring datei = temp.Datei(L"Bundesliga.kvt");
    Starte([&](TurnierFrame& rahmen) {
        OpenligaDok* dok = HolePlan(rahmen);
        ASSERT_NE(dok, nullptr);
        OpenligadbAnsicht* plan = Ansicht(rahmen);
        ASSERT_NE(plan, nullptr);
        EXPECT_TRUE(rahmen.IstOffen(SlotOpenliga));
        EXPECT_EQ(dok->GetAnzahlSpieltage(), 34);
        EXPECT_EQ(dok->GetAnzahlTeams(), 18);
        // Each matchday has been requested once so far. The later checks build on this count: 2
        // after the sync by timer, 3 after reopening the file.
        EXPECT_EQ(Anfragen("/getmatchdata/bl1/2023/12"), 1);
        EXPECT_EQ(Anfragen("/getmatchdata/bl1/2023/34"), 1);
        wchar_t titel[200] = {};
        ::GetWindowTextW(rahmen, titel, 200);
        EXPECT_EQ(std::wstring(titel), L"1 Fußball-Bundesliga 2023/2024 - Datei: unbenannt");

        // Menü "Optionen" hinter "&Datei"; Seitenansicht, Drucken und Einstellungen bleiben grau.
        HMENU menue = ::GetMenu(rahmen);
        EXPECT_EQ(MenueText(menue, 1), L"Optionen");
        for (unsigned befehl : {TurnierFrame::BefehlSeitenansicht, TurnierFrame::BefehlDrucken,
                                TurnierFrame::BefehlEinstellungen})
            EXPECT_NE(::GetMenuState(menue, befehl, MF_BYCOMMAND) & MF_GRAYED, 0u) << befehl;
        EXPECT_EQ(::GetMenuState(menue, TurnierFrame::BefehlSpeichern, MF_BYCOMMAND) & MF_GRAYED, 0u);
        // GetMenuState returns -1 for an unknown command, so this proves that the entry exists,
        // whatever its state.
        EXPECT_NE(::GetMenuState(menue, ID_OLG_IMPORT, MF_BYCOMMAND), static_cast<UINT>(-1));

        // Die Ansicht über dem Client-Bereich, mit Spieltagswahl und dem ersten Spieltag.
        EXPECT_EQ(::GetDlgCtrlID(*plan), static_cast<int>(OpenligadbAnsicht::Id));
        EXPECT_EQ(plan->GetSpieltagWahl().GetCount(), 34);
        EXPECT_EQ(Text(plan->GetSpieltagWahl().GetText(33)), L"34. Spieltag");
        EXPECT_EQ(plan->GetSpieltagWahl().GetCurSel(), 0);
        EXPECT_EQ(dok->GetSpieltag(0)->Partien[0].Rechteck.Y, 100.0f);

        // Spieltag 12 über die Wahl, ein Torkasten aufgeklappt: das Bild.
        plan->GetSpieltagWahl().SetCurSel(Tag12);
        // SetCurSel changes the selection without telling the parent. The CBN_SELCHANGE that a
        // choice by the user would cause therefore has to be sent by hand.
        plan->SendMessageW(WM_COMMAND, MAKEWPARAM(OpenligadbAnsicht::SpieltagWahlId, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(static_cast<HWND>(plan->GetSpieltagWahl())));
        EXPECT_EQ(dok->GetAktuellerSpieltag(), Tag12);
        RndHRPartie* dortmund = Spiel(*dok, Tag12, L"Borussia Dortmund");
        ASSERT_NE(dortmund, nullptr);
        EXPECT_EQ(dortmund->Treffer.GetAnzahlElemente(), 6);
        // The toggle is 32 pixels wide, so an offset of 16 hits its middle.
        Klicke(*plan, Punkt(*plan, dortmund->TrefferKnopf, 16, 16));
        EXPECT_TRUE(dortmund->TrefferOffen);
        kvtest::PumpeNachrichten();
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"OlgPlan_Spieltag12.png")));

        // "Treffer anzeigen": die Schützen des geholten Spieltags 12, meiste Treffer zuerst, eigenes Fenster.
        rahmen.SendMessageW(WM_COMMAND, ID_OLG_TREFFER, 0);
        HWND treffer = kvtest::EigenesFenster(L"ZiDezedirAnsicht", AnzeigeTrefferListe::Titel);
        ASSERT_NE(treffer, nullptr);
        auto* liste = dynamic_cast<AnzeigeTrefferListe*>(KvXFindeWinObjekt(treffer));
        ASSERT_NE(liste, nullptr);
        // The next line compares entries 0 and 1, so there must be at least two.
        ASSERT_GT(liste->GetTrefferListe().GetAnzahlElemente(), 1);
        EXPECT_GE(liste->GetTrefferListe()[0].Treffer, liste->GetTrefferListe()[1].Treffer);
        ::DestroyWindow(treffer);

        // Live an, mit der Uhr des Sonntags 18:00: die beiden offenen Spiele laufen, der Plan springt auf
        // ihren Spieltag (von Spieltag 1 aus).
        plan->SendMessageW(WM_COMMAND, MAKEWPARAM(OpenligadbAnsicht::KnopfZurueck, BN_CLICKED), 0);
        // Going back to matchday 1 gives the check below its meaning: if matchday 12 were still
        // current, it would pass even without the jump.
        dok->SetAktuellerSpieltag(0);
        // At 18:00 the matches that began at 15:30 and 17:30 on this Sunday have started and are
        // not finished. With the fixed clock the result doesn't depend on the day the test runs.
        const SYSTEMTIME sonntag = kvtest::Uhrzeit(2023, 11, 26, 18, 0);
        dok->SetFesteZeit(&sonntag);
        // The same command switches the import on and, further down, off again. The check mark in
        // the menu has to follow both times.
        rahmen.SendMessageW(WM_COMMAND, ID_OLG_IMPORT, 0);
        EXPECT_TRUE(dok->GetImportAktiv());
        EXPECT_NE(::GetMenuState(::GetMenu(rahmen), ID_OLG_IMPORT, MF_BYCOMMAND) & MF_CHECKED, 0u);
        EXPECT_EQ(dok->GetAktuellerSpieltag(), Tag12);
        EXPECT_EQ(plan->GetSpieltagWahl().GetCurSel(), Tag12);
        RndHRPartie* hoffenheim = Spiel(*dok, Tag12, L"TSG 1899 Hoffenheim");
        ASSERT_NE(hoffenheim, nullptr);
        EXPECT_TRUE(hoffenheim->Laeuft);
        EXPECT_FALSE(hoffenheim->Fertig);

        // Der Takt des Abgleichs holt Spieltag 12 wieder (noch live): die Spiele laufen weiter.
        plan->SendMessageW(WM_TIMER, OpenligadbAnsicht::TimerSync, 0);
        // The timer message is sent by hand, so the test needn't wait for the real interval. The
        // second request proves that the sync asked the server again.
        EXPECT_EQ(Anfragen("/getmatchdata/bl1/2023/12"), 2);
        EXPECT_EQ(Anfragen("/getmatchdata/bl1/2023/13"), 2); // spätere Spieltage: geholt, aber Zukunft
        // The pointer was fetched before the sync and is still used. The test thus relies on the
        // sync updating the matches where they are and not replacing the array.
        EXPECT_TRUE(hoffenheim->Laeuft);
        EXPECT_EQ(dok->GetAktuellerSpieltag(), Tag12);
        // Blinken: das Live-Bild wechselt, und die Maus ändert nichts.
        const bool phase = plan->GetBlinkphase();
        plan->SendMessageW(WM_TIMER, OpenligadbAnsicht::TimerBlinken, 0);
        EXPECT_NE(plan->GetBlinkphase(), phase);
        EXPECT_GT(plan->GetBlinkbereich().right, plan->GetBlinkbereich().left);
        // Clears the record of dialogs, so that the count below covers this one click.
        kvtest::LeereDialoge();
        Klicke(*plan, Punkt(*plan, hoffenheim->Rechteck, 400, 60));
        ASSERT_EQ(kvtest::Dialoge().size(), 1u);
        EXPECT_EQ(kvtest::Dialoge()[0].titel, L"Achtung");
        EXPECT_FALSE(hoffenheim->Fertig);
        // Ans Ende gerollt: die beiden laufenden Spiele mit gelbem Rand, das Live-Bild bleibt oben stehen.
        RECT knopfVorher{}, knopfNachher{};
        ::GetWindowRect(plan->GetWeiter(), &knopfVorher);
        for (int i = 0; i < 10; ++i)
            plan->SendMessageW(WM_VSCROLL, SB_PAGEDOWN, 0);
        Zeichne(*plan);
        EXPECT_GT(plan->GetScrollPosy(), 0);
        ::GetWindowRect(plan->GetWeiter(), &knopfNachher);
        // The button keeps its place on the screen although the plan has been scrolled. The head
        // band is not moved along with the matches.
        EXPECT_EQ(knopfNachher.top, knopfVorher.top);
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"OlgPlan_Live.png")));
        rahmen.SendMessageW(WM_COMMAND, ID_OLG_IMPORT, 0);
        EXPECT_FALSE(dok->GetImportAktiv());
        EXPECT_EQ(::GetMenuState(::GetMenu(rahmen), ID_OLG_IMPORT, MF_BYCOMMAND) & MF_CHECKED, 0u);

        // Speichern über den Rahmen: der Name kommt aus dem Titel.
        umgebung.SpeicherPfad = datei;
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlSpeichern, 0);
        ASSERT_EQ(umgebung.SpeicherFragen.size(), 1u);
        // A slash can't be part of a file name, so "2023/2024" in the title becomes "2023-2024" in
        // the suggestion.
        EXPECT_EQ(umgebung.SpeicherFragen[0].vorschlag, L"1 Fußball-Bundesliga 2023-2024");
        EXPECT_EQ(dok->GetAenderungsStatus(), 0);
        ::GetWindowTextW(rahmen, titel, 200);
        EXPECT_EQ(std::wstring(titel), L"1 Fußball-Bundesliga 2023/2024 - Datei: " + datei);

        // Wieder öffnen: der Abgleich holt Spieltag 12 sofort, jetzt beendet; Menü "OLG Optionen".
        ASSERT_TRUE(rahmen.OeffneDatei(datei.c_str()));
        // From here on document, view and matches are looked up anew. The pointers from before the
        // opening belong to the previous plan and are not used again.
        OpenligaDok* wieder = dynamic_cast<OpenligaDok*>(rahmen.GetApp().GetDokument(SlotOpenliga));
        ASSERT_NE(wieder, nullptr);
        ASSERT_NE(Ansicht(rahmen), nullptr);
        EXPECT_EQ(Anfragen("/getmatchdata/bl1/2023/12"), 3);
        EXPECT_EQ(MenueText(::GetMenu(rahmen), 1), L"OLG Optionen");
        EXPECT_EQ(wieder->GetAnzahlSpieltage(), 34);
        EXPECT_EQ(wieder->GetAnzahlTeams(), 18);
        // The plan was opened a moment ago and already counts as changed, because the sync brought
        // in the missing results. The file still has the older state.
        EXPECT_NE(wieder->GetAenderungsStatus(), 0);
        RndHRPartie* h2 = Spiel(*wieder, Tag12, L"TSG 1899 Hoffenheim");
        ASSERT_NE(h2, nullptr);
        EXPECT_TRUE(h2->Fertig);
        EXPECT_EQ(h2->ToreHeim, 1);
        EXPECT_EQ(h2->ToreGast, 1);
        // Tore stehen nicht in der Datei: die fertigen Spiele kommen ohne zurück.
        RndHRPartie* d2 = Spiel(*wieder, Tag12, L"Borussia Dortmund");
        ASSERT_NE(d2, nullptr);
        EXPECT_TRUE(d2->Fertig);
        EXPECT_EQ(d2->ToreHeim, 4);
        EXPECT_EQ(d2->Treffer.GetAnzahlElemente(), 0);
        Zeichne(*Ansicht(rahmen));
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"OlgPlan_Wieder.png")));
        // Ohne ein Tor im ganzen Plan öffnet "Treffer anzeigen" kein Fenster.
        rahmen.SendMessageW(WM_COMMAND, ID_OLG_TREFFER, 0);
        EXPECT_EQ(kvtest::EigenesFenster(L"ZiDezedirAnsicht", AnzeigeTrefferListe::Titel), nullptr);

        // Schließen: Startansicht, Hauptmenü.
        wieder->SetAenderungsStatus(0);
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlSchliessen, 0);
        EXPECT_FALSE(rahmen.IstTurnierOffen());
        EXPECT_EQ(Ansicht(rahmen), nullptr);
    });
}

// Abgebrochene Ligawahl: das offene Turnier bleibt, wie es war.
TEST_F(OlgPlan, AbgebrocheneLigawahlAendertNichts) {
    Starte([&](TurnierFrame& rahmen) {
        // Cancelling is registered before the command for the same reason as in HolePlan: the
        // dialog is modal and holds up the call.
        kvtest::FuehreDialog([](HWND d) { Druecke(d, IDCANCEL); });
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlOpenligaPlan, 0);
        EXPECT_FALSE(rahmen.IstTurnierOffen());
        EXPECT_EQ(rahmen.GetApp().GetDokument(SlotOpenliga), nullptr);
        // No matchday was requested, so the download of the match data begins after the league has
        // been confirmed and not while the dialog is open.
        EXPECT_EQ(Anfragen("/getmatchdata/bl1/2023/1"), 0);
    });
}

// Findet die Ansicht des Plans keinen Speicher, geht das Dokument ohne Meldung und das Turnier schließt;
// das Programm läuft weiter.
TEST_F(OlgPlan, AnsichtOhneSpeicherSchliesstStill) {
    Starte([&](TurnierFrame& rahmen) {
        // The probe answers "true" and so makes the creation of the view fail as if there were no
        // memory. It has to be in place before HolePlan opens the view.
        SetzeAnsichtsProbe([] { return true; });
        kvtest::LeereDialoge();
        OpenligaDok* dok = HolePlan(rahmen);
        // The probe applies to the whole program, so it is removed before the first check. The
        // second attempt below needs it gone in order to succeed.
        SetzeAnsichtsProbe(nullptr);
        EXPECT_EQ(dok, nullptr);
        EXPECT_FALSE(rahmen.IstTurnierOffen());
        EXPECT_EQ(Ansicht(rahmen), nullptr);
        for (const kvtest::DialogEintrag& d : kvtest::Dialoge()) EXPECT_NE(d.titel, L"Fehler");
        // Danach geht es wie immer.
        ASSERT_NE(HolePlan(rahmen), nullptr);
        EXPECT_NE(Ansicht(rahmen), nullptr);
    });
}

// Auslegen nach der Breite und mit aufgeklapptem Torkasten; blättern an den Enden.
TEST_F(OlgPlan, AuslegenUndBlaettern) {
    StarteMitPlan([&](TurnierFrame& rahmen, OpenligaDok* dok, OpenligadbAnsicht& plan) {
        struct Fall {
            int client;
            float kasten;
        };
        // A match is as wide as the client area but at least 800 wide: a window of 600 still gives
        // 800, one of 1000 gives 1000.
        for (const Fall& f : {Fall{600, 800}, Fall{800, 800}, Fall{1000, 1000}}) {
            SCOPED_TRACE(f.client);
            // Zweimal: mit der Breite kann der Rollbalken kommen oder gehen.
            for (int i = 0; i < 2; ++i)
                plan.SetWindowPos(nullptr, 0, 0,
                                  f.client + (plan.GetWindowRect().Breite() - plan.GetClientRect().right),
                                  500, SWP_NOMOVE | SWP_NOZORDER);
            // The requested width is the wanted client width plus the current difference for
            // border and scroll bar. This check makes sure the calculation worked out, otherwise
            // the expected box widths would have no basis.
            ASSERT_EQ(plan.GetClientRect().right, f.client);
            EXPECT_EQ(dok->GetSpieltag(0)->Partien[0].Rechteck.Width, f.kasten);
            EXPECT_EQ(dok->GetAnsichtBreite(), 820);
        }
        // Spieltag 12: das zweite Spiel mit sechs Toren aufgeklappt schiebt die folgenden nach unten.
        dok->SetAktuellerSpieltag(Tag12);
        OldbSpieltag* tag = dok->GetSpieltag(Tag12);
        const long long n = tag->Partien.GetAnzahlElemente();
        ASSERT_EQ(n, 9);
        tag->Partien[1].TrefferOffen = true;
        // A goal box has 50 for its head and 30 for each goal. With six goals that makes 230.
        const float torHoehe =
            50.0f + 30.0f * static_cast<float>(tag->Partien[1].Treffer.GetAnzahlElemente());
        // The goal box was opened by setting the field and not by a click, so the layout has to be
        // calculated explicitly.
        plan.PositionierePartien();
        EXPECT_EQ(tag->Partien[0].Rechteck.Y, 100.0f);
        EXPECT_EQ(tag->Partien[1].Rechteck.Y, 180.0f);
        EXPECT_EQ(tag->Partien[1].TrefferRechteck.Y, 260.0f);
        EXPECT_EQ(tag->Partien[1].TrefferRechteck.Height, torHoehe);
        // The third match would start at 260 and moves down by the goal box: 260 + 230 = 490. Its
        // toggle lies 44 below that, at 534.
        EXPECT_EQ(tag->Partien[2].Rechteck.Y, 260.0f + torHoehe);
        EXPECT_EQ(tag->Partien[2].TrefferKnopf.Y, 260.0f + torHoehe + 44);
        // The height is 100 for the head band, 9 times 80 for the matches, 230 for the goal box
        // and 60 of margin below, 1110 in total.
        EXPECT_EQ(dok->GetAnsichtHoehe(), static_cast<int>(100 + 80 * n + torHoehe) + 60);

        // "weiter" am Ende und "zurück" am Anfang bleiben stehen.
        struct Blaettern {
            int von;
            unsigned knopf;
            int nach;
        };
        // Index 33 is the last matchday and 0 the first; there the buttons change nothing and
        // don't wrap round. From 5 they lead to 6 and 4, and the selection box has to follow in
        // each case.
        for (const Blaettern& b : {Blaettern{33, OpenligadbAnsicht::KnopfWeiter, 33},
                                   Blaettern{0, OpenligadbAnsicht::KnopfZurueck, 0},
                                   Blaettern{5, OpenligadbAnsicht::KnopfWeiter, 6},
                                   Blaettern{5, OpenligadbAnsicht::KnopfZurueck, 4}}) {
            SCOPED_TRACE(b.von);
            plan.ZeigeSpieltag(b.von);
            plan.SendMessageW(WM_COMMAND, MAKEWPARAM(b.knopf, BN_CLICKED), 0);
            EXPECT_EQ(dok->GetAktuellerSpieltag(), b.nach);
            EXPECT_EQ(plan.GetSpieltagWahl().GetCurSel(), b.nach);
        }
    });
}

// Die Trefferprüfung an den Kästen eines gezeichneten Spieltags.
TEST_F(OlgPlan, Trefferpruefung) {
    StarteMitPlan([&](TurnierFrame& rahmen, OpenligaDok* dok, OpenligadbAnsicht& plan) {
        plan.ZeigeSpieltag(Tag12);
        RndHRPartie& p = *Spiel(*dok, Tag12, L"Borussia Dortmund");
        // The cases below use the goals with index 1 and 2, so at least three must exist.
        ASSERT_GE(p.Treffer.GetAnzahlElemente(), 3);
        p.TrefferOffen = true;
        // The layout comes first and the drawing second; after that the boxes for symbols, rows
        // and delete buttons match the open goal box.
        plan.PositionierePartien();
        Zeichne(plan);
        const Gdiplus::RectF& r = p.Rechteck;
        struct Fall {
            const char* was;
            float x, y;
            int art;
            int tor;
        };
        // The edges are treated differently. The lower right corner of the match still counts as
        // the match, while 32 pixels from the left edge of the toggle is already outside it and
        // counts as the match around it. In a goal row the index of the goal is returned too; for
        // other kinds it is -1.
        const Fall faelle[] = {
            {"Mitte", r.X + r.Width / 2, r.Y + 40, OpenligadbAnsicht::PunktSpiel, -1},
            {"rechter Rand", r.X + r.Width, r.Y + r.Height, OpenligadbAnsicht::PunktSpiel, -1},
            {"Umschalter", 5 + 16, r.Y + 44 + 16, OpenligadbAnsicht::PunktUmschalter, -1},
            {"Umschalter rechts außen", 5 + 32, r.Y + 44 + 16, OpenligadbAnsicht::PunktSpiel, -1},
            {"Tor Heim", p.BildRechteck1.X + 12, p.BildRechteck1.Y + 12, OpenligadbAnsicht::PunktTorHeim, -1},
            {"Tor Gast", p.BildRechteck2.X + 12, p.BildRechteck2.Y + 12, OpenligadbAnsicht::PunktTorGast, -1},
            {"Löschen 1", p.Treffer[1].LoeschBox.X + 5, p.Treffer[1].LoeschBox.Y + 5,
             OpenligadbAnsicht::PunktTorLoeschen, 1},
            {"Zeile 2", 20, p.Treffer[2].ZeilenBox.Y + 29, OpenligadbAnsicht::PunktTorZeile, 2},
            {"unter allem", 20, static_cast<float>(dok->GetAnsichtHoehe()), OpenligadbAnsicht::KeinTreffer,
             -1},
        };
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.was);
            // -7 is none of the expected values. If the function left one of the two results
            // unwritten, the comparison would notice, even in the case without a hit.
            int art = -7, tor = -7;
            RndHRPartie* q =
                OpenligadbAnsicht::PartieAnPunkt(*dok, Tag12, Gdiplus::PointF(f.x, f.y), art, tor);
            EXPECT_EQ(art, f.art);
            EXPECT_EQ(tor, f.tor);
            EXPECT_EQ(q, f.art == OpenligadbAnsicht::KeinTreffer ? nullptr : &p);
        }
        int art = 0, tor = 0;
        // The matchdays run from 0 to 33. The index 34 has to give null, even though the point
        // would lie on a match.
        EXPECT_EQ(OpenligadbAnsicht::PartieAnPunkt(*dok, 34, Gdiplus::PointF(10, 120), art, tor), nullptr);

        // Über dem Umschalter hält die Ansicht die Maus und markiert ihn; daneben im Spiel und außerhalb
        // aller Spiele gibt sie beides wieder her.
        auto bewege = [&](const Gdiplus::RectF& kasten, int dx, int dy) {
            const POINT pt = Punkt(plan, kasten, dx, dy);
            plan.SendMessageW(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
        };
        bewege(p.TrefferKnopf, 16, 16);
        EXPECT_TRUE(plan.GetHover());
        EXPECT_TRUE(p.TrefferAuswahl);
        EXPECT_EQ(::GetCapture(), static_cast<HWND>(plan));
        bewege(p.Rechteck, 400, 40);
        EXPECT_FALSE(plan.GetHover());
        EXPECT_FALSE(p.TrefferAuswahl);
        EXPECT_NE(::GetCapture(), static_cast<HWND>(plan));
        // The pointer is put back on the toggle so that the second way of leaving it can be
        // checked: into the empty area instead of into the match.
        bewege(p.TrefferKnopf, 16, 16);
        EXPECT_TRUE(plan.GetHover());
        // The content ends with a margin of 60, so 20 above the end lies below the last match.
        bewege(Gdiplus::RectF(0, static_cast<float>(dok->GetAnsichtHoehe() - 20), 1, 1), 10, 0);
        EXPECT_FALSE(plan.GetHover());
        EXPECT_FALSE(p.TrefferAuswahl);
        EXPECT_NE(::GetCapture(), static_cast<HWND>(plan));
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"OlgPlan_Torkasten.png")));
    });
}

// Ergebnisse über den Dialog "Ergebnis eintragen": Los, Aktiv, Offen, Entscheidung.
TEST_F(OlgPlan, ErgebnisPerKlick) {
    StarteMitPlan([&](TurnierFrame& rahmen, OpenligaDok* dok, OpenligadbAnsicht& plan) {
        plan.ZeigeSpieltag(Tag12);
        RndHRPartie& p = *Spiel(*dok, Tag12, L"1. FC Heidenheim 1846");
        // The test needs a match without a result; the live state of matchday 12 provides one.
        ASSERT_FALSE(p.Fertig);
        const POINT mitte = Punkt(plan, p.Rechteck, 400, 60);
        // Sets the mark for changes back, so that a value other than 0 further down can come from
        // the booked result alone.
        dok->SetAenderungsStatus(0);

        kvtest::FuehreDialog([](HWND d) {
            Druecke(d, IDC_HRR_LOS);
            Druecke(d, IDC_HRR_SIEGER1);
            Druecke(d, IDOK);
        });
        Klicke(plan, mitte);
        // A win by lot is stored as a score of 1:0 for the chosen side, with NachLos as the sign
        // of how it came about.
        EXPECT_EQ(p.ToreHeim, 1);
        EXPECT_EQ(p.ToreGast, 0);
        EXPECT_TRUE(p.Fertig && p.NachLos);
        EXPECT_FALSE(p.Laeuft || p.NachEntscheidung);
        EXPECT_NE(dok->GetAenderungsStatus(), 0);

        // The button closes the dialog by itself, so no IDOK follows. It switches: the first click
        // sets the match running and takes away result flags, the second one ends the running
        // state.
        kvtest::FuehreDialog([](HWND d) { Druecke(d, IDC_SD_AKTIV); });
        Klicke(plan, mitte);
        EXPECT_TRUE(p.Laeuft);
        EXPECT_FALSE(p.Fertig || p.NachLos);
        kvtest::FuehreDialog([](HWND d) { Druecke(d, IDC_SD_AKTIV); });
        Klicke(plan, mitte);
        EXPECT_FALSE(p.Laeuft);

        kvtest::FuehreDialog([](HWND d) {
            Druecke(d, IDC_HRR_ENTSCHEIDUNG);
            Tippe(d, IDC_HRR_TORE1, L"5");
            Tippe(d, IDC_HRR_TORE2, L"4");
            Druecke(d, IDOK);
        });
        Klicke(plan, mitte);
        EXPECT_TRUE(p.Fertig && p.NachEntscheidung);
        EXPECT_EQ(p.ToreHeim, 5);
        Zeichne(plan);
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"OlgPlan_Entscheidung.png")));

        // IDCANCEL is the "open" button in this dialog and not a cancellation. It clears the four
        // state flags but leaves the goals, so the 5 is still there. Leaving the dialog without a
        // change is done with Escape.
        kvtest::FuehreDialog([](HWND d) { Druecke(d, IDCANCEL); });
        Klicke(plan, mitte);
        EXPECT_FALSE(p.Fertig || p.Laeuft || p.NachEntscheidung || p.NachLos);
        EXPECT_EQ(p.ToreHeim, 5);
    });
}

// Über einem fertigen Spiel zeigt der Dialog seine Entscheidung oder sein Los mit Sieger. Escape, der
// Schließknopf, "Fertig" ohne neue Eingabe und ein Stand über 999, den erst der Plan ablehnt (der Dialog
// kommt dann mit dem Getippten wieder und wird mit Escape verlassen), lassen den Plan Byte für Byte, wie er
// war.
TEST_F(OlgPlan, ErgebnisBleibtBeimVerlassen) {
    StarteMitPlan([&](TurnierFrame& /*rahmen*/, OpenligaDok* dok, OpenligadbAnsicht& plan) {
        plan.ZeigeSpieltag(Tag12);
        RndHRPartie& p = *Spiel(*dok, Tag12, L"1. FC Heidenheim 1846");
        const POINT mitte = Punkt(plan, p.Rechteck, 400, 60);
        // The counter gives each saved file a new name: weg0, weg1 and so on.
        int datei = 0;
        // Der Plan hält seine Datei: erst das zweite Speichern gibt die erste zum Lesen frei.
        const auto bytes = [&] {
            const std::wstring erste = temp.Datei((L"weg" + std::to_wstring(datei++) + L".kvt").c_str());
            const std::wstring zweite = temp.Datei((L"weg" + std::to_wstring(datei++) + L".kvt").c_str());
            EXPECT_TRUE(dok->OnSpeichernDokument(erste.c_str()));
            EXPECT_TRUE(dok->OnSpeichernDokument(zweite.c_str()));
            // The first file is read, since the document still holds the second one. Calling this
            // function also has a side effect: saving sets the change mark of the document back to
            // 0.
            return kvtest::LeseDatei(erste);
        };
        // Escape is posted as a key press. Sending IDCANCEL instead would press the "open" button
        // and clear the result.
        const auto escape = [](HWND d) { ::PostMessageW(d, WM_KEYDOWN, VK_ESCAPE, 0); };
        using Ausgang = OpenligaDok::Ausgang;
        const struct Stand {
            const char* name;
            Ausgang ausgang;
            // The score together with the dialog controls that must be switched on for it: the
            // kind of result and the winner of the lot. A winner of 0 means there is none to
            // check.
            int heim, gast;
            int art, sieger;
        } staende[] = {{"Entscheidung", Ausgang::Entscheidung, 5, 4, IDC_HRR_ENTSCHEIDUNG, 0},
                       {"Los", Ausgang::Los, 0, 0, IDC_HRR_LOS, IDC_HRR_SIEGER1}};
        for (const Stand& st : staende) {
            SCOPED_TRACE(st.name);
            ASSERT_TRUE(dok->SetzeErgebnis(&p, st.heim, st.gast, st.ausgang, true));
            // The bytes are taken after the result has been booked, so they are the reference for
            // each of the four ways out below.
            const std::vector<unsigned char> vorher = bytes();
            ASSERT_EQ(dok->GetAenderungsStatus(), 0);
            const struct Weg {
                const char* name;
                std::function<void(HWND)> schritte;
                bool abgelehnt;
            } wege[] = {
                {"Escape", escape, false},
                {"Schließknopf", [](HWND d) { ::SendMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0); }, false},
                {"Fertig ohne neue Eingabe", [](HWND d) { Druecke(d, IDOK); }, false},
                {"Ablehnung, dann Escape",
                 [](HWND d) {
                     // 999 is typed in and the plus button makes it 1000, one above the limit. The
                     // dialog accepts this and the plan refuses it, which is the case wanted here.
                     Druecke(d, IDC_HRR_NORMAL);
                     kvtest::SetzeText(d, IDC_HRR_TORE1, L"999");
                     Druecke(d, IDC_HRR_PLUS1);
                     kvtest::SetzeText(d, IDC_HRR_TORE2, L"4");
                     Druecke(d, IDOK);
                 },
                 true},
            };
            for (const Weg& w : wege) {
                SCOPED_TRACE(w.name);
                kvtest::LeereDialoge();
                // Both start as false, so a dialog that doesn't open at all is noticed too.
                bool art = false, sieger = false;
                std::wstring wieder;
                kvtest::FuehreDialog([&](HWND d) {
                    art = kvtest::IstAn(d, st.art);
                    sieger = !st.sieger || kvtest::IstAn(d, st.sieger);
                    w.schritte(d);
                });
                // After a refusal two more windows follow: the message, answered with OK, and the
                // dialog once more. The answers are registered in the order in which the windows
                // appear, three in total.
                if (w.abgelehnt) {
                    kvtest::AntworteMit(IDOK);
                    kvtest::FuehreDialog([&](HWND d) {
                        wieder = kvtest::Text(d, IDC_HRR_TORE1);
                        escape(d);
                    });
                }
                Klicke(plan, mitte);
                EXPECT_TRUE(art);
                EXPECT_TRUE(sieger);
                EXPECT_EQ(kvtest::Dialoge().size(), w.abgelehnt ? 3u : 1u);
                if (w.abgelehnt) {
                    EXPECT_EQ(wieder, L"1000");
                }
                // This check has to come before bytes(), because saving there sets the mark to 0
                // and would hide a change.
                EXPECT_EQ(dok->GetAenderungsStatus(), 0);
                EXPECT_EQ(bytes(), vorher);
            }
        }
    });
}

// Ein Dialog, der nicht aufgeht (DoModal -1), ist keine Eingabe: kein Ergebnis gebucht (auch nicht "Offen"),
// kein Tor angelegt oder geändert, das Dokument bleibt ungeändert.
TEST_F(OlgPlan, DialogOhneFensterAendertNichts) {
    // First a result of 2:1 and a goal are entered the normal way. The cases then have something
    // that could be lost, and "Tor ändern" has a row to click on.
    StarteMitPlan([&](TurnierFrame& /*rahmen*/, OpenligaDok* dok, OpenligadbAnsicht& plan) {
        plan.ZeigeSpieltag(Tag12);
        RndHRPartie& p = *Spiel(*dok, Tag12, L"1. FC Heidenheim 1846");
        const POINT mitte = Punkt(plan, p.Rechteck, 400, 60);
        kvtest::FuehreDialog([](HWND d) {
            Tippe(d, IDC_HRR_TORE1, L"2");
            Tippe(d, IDC_HRR_TORE2, L"1");
            Druecke(d, IDOK);
        });
        Klicke(plan, mitte);
        ASSERT_TRUE(p.Fertig);
        Klicke(plan, Punkt(plan, p.TrefferKnopf, 16, 16));
        ASSERT_TRUE(p.TrefferOffen);
        // The goal box has just opened; it has to be drawn before its symbol for a home goal can
        // be clicked.
        Zeichne(plan);
        kvtest::FuehreDialog([](HWND d) {
            Tippe(d, IDC_TOR_NEU, L"Kleindienst");
            Tippe(d, IDC_TOR_MINUTE, L"23");
            Druecke(d, IDOK);
        });
        Klicke(plan, Punkt(plan, p.BildRechteck1, 12, 12));
        ASSERT_EQ(p.Treffer.GetAnzahlElemente(), 1);
        // The new goal has a row of its own now. This drawing puts its box in place for the last
        // case.
        Zeichne(plan);
        dok->SetAenderungsStatus(0);

        // The place is a function and not a fixed point, so it is calculated at the moment of the
        // click from the boxes valid then.
        const struct Fall {
            const char* was;
            std::function<POINT()> wo;
        } faelle[] = {
            {"Ergebnis", [&] { return mitte; }},
            {"neues Heimtor", [&] { return Punkt(plan, p.BildRechteck1, 12, 12); }},
            {"neues Gasttor", [&] { return Punkt(plan, p.BildRechteck2, 12, 12); }},
            {"Tor ändern", [&] { return Punkt(plan, p.Treffer[0].ZeilenBox, 20, 10); }},
        };
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.was);
            kvtest::LeereDialoge();
            // "#32770" is the class of the Windows dialog windows. The refusal is registered again
            // for each case, immediately before the click that would open the dialog.
            kvtest::VerweigereFenster(L"#32770");
            Klicke(plan, f.wo());
            // An empty record shows that no dialog opened and that no message took its place.
            EXPECT_TRUE(kvtest::Dialoge().empty());
            EXPECT_TRUE(p.Fertig);
            EXPECT_FALSE(p.Laeuft);
            EXPECT_EQ(p.ToreHeim, 2);
            EXPECT_EQ(p.ToreGast, 1);
            ASSERT_EQ(p.Treffer.GetAnzahlElemente(), 1);
            EXPECT_EQ(Text(p.Treffer[0].Torschuetze), L"Kleindienst");
            EXPECT_EQ(Text(p.Treffer[0].Minute), L"23");
            EXPECT_EQ(dok->GetAenderungsStatus(), 0);
        }
    });
}

// Tore per Klick: neues Gasttor, ein Tor ändern, das erste Tor löschen.
TEST_F(OlgPlan, ToreHinzufuegenAendernLoeschen) {
    StarteMitPlan([&](TurnierFrame& rahmen, OpenligaDok* dok, OpenligadbAnsicht& plan) {
        plan.ZeigeSpieltag(Tag12);
        RndHRPartie& p = *Spiel(*dok, Tag12, L"1. FC Heidenheim 1846");
        ASSERT_EQ(p.Treffer.GetAnzahlElemente(), 0);
        Klicke(plan, Punkt(plan, p.TrefferKnopf, 16, 16));
        ASSERT_TRUE(p.TrefferOffen);
        Zeichne(plan);

        // The lambda writes into these two texts while the dialog is open. They can be read as
        // soon as Klicke has returned.
        std::wstring stand1, stand2;
        kvtest::FuehreDialog([&](HWND d) {
            stand1 = kvtest::Text(d, IDC_TOR_STAND1);
            stand2 = kvtest::Text(d, IDC_TOR_STAND2);
            Tippe(d, IDC_TOR_NEU, L"Kleindienst");
            Tippe(d, IDC_TOR_MINUTE, L"23");
            Druecke(d, IDOK);
        });
        Klicke(plan, Punkt(plan, p.BildRechteck2, 12, 12));
        // The dialog suggests the score after the new goal: with no goals so far, an away goal
        // makes 0:1.
        EXPECT_EQ(stand1, L"0");
        EXPECT_EQ(stand2, L"1");
        ASSERT_EQ(p.Treffer.GetAnzahlElemente(), 1);
        // Side 1 is the home team and side 2 the away team; the same numbers are used in the
        // checks below.
        EXPECT_EQ(p.Treffer[0].Seite, 2);
        EXPECT_EQ(Text(p.Treffer[0].Torschuetze), L"Kleindienst");
        EXPECT_EQ(Text(p.Treffer[0].Minute), L"23");
        // One goal gives a box of 50 + 30 = 80, so the layout was recalculated after the entry.
        EXPECT_EQ(p.TrefferRechteck.Height, 80.0f);

        // Die Zeile des Tors öffnet den Dialog mit seinen Werten; Abbrechen ändert nichts.
        Zeichne(plan);
        std::wstring minute;
        kvtest::FuehreDialog([&](HWND d) {
            minute = kvtest::Text(d, IDC_TOR_MINUTE);
            Druecke(d, IDCANCEL);
        });
        Klicke(plan, Punkt(plan, p.Treffer[0].ZeilenBox, 20, 10));
        EXPECT_EQ(minute, L"23");
        EXPECT_EQ(Text(p.Treffer[0].Torschuetze), L"Kleindienst");

        // Die sechs Tore des Dienstes: das erste löschen senkt bei allen folgenden den Stand seiner Seite,
        // der andere bleibt.
        RndHRPartie& d = *Spiel(*dok, Tag12, L"Borussia Dortmund");
        d.TrefferOffen = true;
        // The box was opened by setting the field. Showing the matchday again and drawing it makes
        // sure that the delete buttons are where the test clicks.
        plan.ZeigeSpieltag(Tag12);
        Zeichne(plan);
        const long long vorher = d.Treffer.GetAnzahlElemente();
        ASSERT_EQ(vorher, 6);
        const int seite = d.Treffer[0].Seite;
        ASSERT_TRUE(seite == 1 || seite == 2);
        // Keeps the scores of the second to the last goal before the deletion. Afterwards each
        // goal has moved up by one, so stand[i] belongs to the goal that is now at index i.
        std::vector<std::pair<int, int>> stand;
        for (long long i = 1; i < vorher; ++i)
            stand.emplace_back(d.Treffer[i].StandHeim, d.Treffer[i].StandGast);
        Klicke(plan, Punkt(plan, d.Treffer[0].LoeschBox, 12, 12));
        ASSERT_EQ(d.Treffer.GetAnzahlElemente(), vorher - 1);
        for (long long i = 0; i < vorher - 1; ++i) {
            // The first goal was scored by the away team, for 0:1. Without it 0:2 becomes 0:1 and
            // 4:2 becomes 4:1; the home side keeps its numbers.
            EXPECT_EQ(d.Treffer[i].StandHeim, stand[i].first - (seite == 1 ? 1 : 0)) << i;
            EXPECT_EQ(d.Treffer[i].StandGast, stand[i].second - (seite == 2 ? 1 : 0)) << i;
        }
    });
}

// Suche einer Paarung (Gast zuerst genannt), weiter am nächsten Spieltag, dann die Meldung.
TEST_F(OlgPlan, SuchePaarung) {
    StarteMitPlan([&](TurnierFrame& rahmen, OpenligaDok* dok, OpenligadbAnsicht& plan) {
        const std::wstring a = L"FC Bayern München", b = L"1. FC Köln";
        // The expected matchdays are taken from the plan itself, without the search. Two teams
        // meet twice in a season, once at each ground, hence two entries in rising order.
        std::vector<int> tage;
        for (int t = 0; t < dok->GetAnzahlSpieltage(); ++t) {
            OldbSpieltag* tag = dok->GetSpieltag(t);
            for (long long i = 0; i < tag->Partien.GetAnzahlElemente(); ++i) {
                const std::wstring h = Text(dok->GetTeamName(tag->Partien[i].Heim));
                const std::wstring g = Text(dok->GetTeamName(tag->Partien[i].Gast));
                if ((h == a && g == b) || (h == b && g == a)) tage.push_back(t);
            }
        }
        ASSERT_EQ(tage.size(), 2u);
        SuchAnfrage anfrage;
        // The names are given in one fixed order, although home and away are swapped between the
        // two matches. The search must find both.
        anfrage.Name1 = b.c_str();
        anfrage.Name2 = a.c_str();
        anfrage.VonAnfang = true;
        kvtest::LeereDialoge();
        for (int treffer : tage) {
            plan.SendMessageW(DialogOLDBSuchen::SuchNachricht(), 0, reinterpret_cast<LPARAM>(&anfrage));
            // Only the first request starts from the beginning; the following ones go on from the
            // stored search position.
            anfrage.VonAnfang = false;
            EXPECT_EQ(dok->GetAktuellerSpieltag(), treffer);
            EXPECT_EQ(plan.GetSpieltagWahl().GetCurSel(), treffer);
            // The position is one behind the matchday found, so the next search doesn't stop at
            // the same match again.
            EXPECT_EQ(plan.GetSuchposition(), treffer + 1);
        }
        EXPECT_TRUE(kvtest::Dialoge().empty());
        // Behind the second match there is nothing left to find. The view reports it and sets the
        // position to 0, so a further search would begin at the first matchday.
        plan.SendMessageW(DialogOLDBSuchen::SuchNachricht(), 0, reinterpret_cast<LPARAM>(&anfrage));
        ASSERT_EQ(kvtest::Dialoge().size(), 1u);
        EXPECT_EQ(kvtest::Dialoge()[0].titel, L"Suche");
        EXPECT_EQ(plan.GetSuchposition(), 0);
    });
}

// "Logo entfernen" auf der rechten Hälfte trifft das Gastteam; rechts mit Live-Import: nur die Meldung.
TEST_F(OlgPlan, LogoEntfernenRechtsTrifftGast) {
    StarteMitPlan([&](TurnierFrame& rahmen, OpenligaDok* dok, OpenligadbAnsicht& plan) {
        RndHRPartie& p = dok->GetSpieltag(0)->Partien[0];
        Teilnehmer* heim = dok->GetTeam(p.Heim);
        Teilnehmer* gast = dok->GetTeam(p.Gast);
        ASSERT_TRUE(heim && gast);
        // Both teams get a logo, so that it would be noticed if the command hit the wrong side or
        // both.
        for (Teilnehmer* t : {heim, gast}) {
            t->ImageListName = L"Liste";
            t->IndexIcon = 3;
        }
        dok->SetAenderungsStatus(0);
        // Three quarters of the width lies in the right half: at a width of 800 this is 600, and
        // the middle is at 400.
        const POINT rechts = Punkt(plan, p.Rechteck, static_cast<int>(p.Rechteck.Width) * 3 / 4, 40);
        kvtest::WaehleKontextBefehl(plan, rechts.x, rechts.y, ID_OLG_LOGO_ENTFERNEN);
        // No logo means two things together: index -1 and an empty list name.
        EXPECT_EQ(gast->IndexIcon, -1);
        EXPECT_EQ(Text(gast->ImageListName), L"");
        EXPECT_EQ(heim->IndexIcon, 3);
        EXPECT_NE(dok->GetAenderungsStatus(), 0);

        // Now the same place is clicked while the import is active. The message has to appear, and
        // the home team still has its logo.
        dok->SetImportAktiv(true);
        kvtest::LeereDialoge();
        kvtest::WaehleKontextBefehl(plan, rechts.x, rechts.y, ID_OLG_LOGO_ENTFERNEN);
        ASSERT_EQ(kvtest::Dialoge().size(), 1u);
        EXPECT_EQ(kvtest::Dialoge()[0].titel, L"Achtung");
        EXPECT_EQ(heim->IndexIcon, 3);
        dok->SetImportAktiv(false);
    });
}

// Die Zeilen eines Tabellenfensters, wie es sie zeichnet: "Platz|Name|SP|G|U|V|T+|T-|TD|P" je Zeile.
std::vector<std::wstring> GezeichneteZeilen(HWND fenster, int zeilen) {
    // Records what is drawn while it exists, so it has to be created before the window is painted
    // again.
    kvtest::Zeichnung z;
    kvtest::ZeichneNeu(fenster);
    std::vector<std::wstring> ergebnis;
    for (int k = 0; k < zeilen; ++k) {
        // The rows begin at 70 and are 50 apart: row 2 starts at 170.
        const float oben = 70.0f + 50.0f * static_cast<float>(k);
        // Looks for the text whose frame begins exactly at this place and is 48 high. If there is
        // none, "?" is returned, so a missing cell shows up in the comparison of the rows. The
        // coordinates are whole numbers, which float holds exactly.
        auto zelle = [&](float x) {
            for (const kvtest::Gezeichnet& t : z.Texte())
                if (t.rahmen.X == x && t.rahmen.Y == oben && t.rahmen.Height == 48) return t.text;
            return std::wstring(L"?");
        };
        std::wstring zeile = zelle(10) + L"|" + zelle(65);
        // The counters stand in columns 35 apart, starting at 340: the one with index 2 is at 410.
        for (int s = 0; s < Tabellenreihe::AnzahlSpalten; ++s) zeile += L"|" + zelle(340.0f + 35.0f * s);
        ergebnis.push_back(zeile);
    }
    return ergebnis;
}

// Dieselben Zeilen aus einer frischen Rechnung der Tabelle.
std::vector<std::wstring> GerechneteZeilen(const OpenligaTabelle& t) {
    std::vector<std::wstring> ergebnis;
    for (const Tabellenreihe& r : t.Reihen) {
        // The format is the same as in GezeichneteZeilen, so both results can be compared as a
        // whole, including order and places.
        std::wstring zeile = std::to_wstring(r.Platz) + L"|" + Text(r.Tln->Name);
        for (int s = 0; s < Tabellenreihe::AnzahlSpalten; ++s) zeile += L"|" + std::to_wstring(r.Tln->Zaehler[s]);
        ergebnis.push_back(zeile);
    }
    return ergebnis;
}

// Die Spalte s aller Zeilen (0 Platz, 1 Name, 2 SP, ...).
std::vector<std::wstring> Spalte(const std::vector<std::wstring>& zeilen, int s) {
    std::vector<std::wstring> werte;
    for (const std::wstring& z : zeilen) {
        size_t anfang = 0;
        // Jumps behind one bar per step: in "1|Name|5" and with s = 2, anfang ends up at the "5".
        // The column must exist, because find would otherwise return npos and the search would
        // start at the front again.
        for (int i = 0; i < s; ++i) anfang = z.find(L'|', anfang) + 1;
        // Behind the last column find returns npos. The length is then larger than the rest of the
        // text, and substr cuts it off at the end.
        werte.push_back(z.substr(anfang, z.find(L'|', anfang) - anfang));
    }
    return werte;
}

// "Tabelle anzeigen": die Gruppe des 3. Spieltags und das ganze Feld als eigene Fenster in der Liste der
// Ansicht. Jedes zeigt die Tabelle, die es nennt, und rechnet sie nach jeder Änderung für ihren Bereich neu:
// ein Ergebnis des 3. und eines des 10. Spieltags; gezeichnet stehen in der Gruppe die Zähler dieses
// Spieltags (jedes Team ein Spiel), im Feld die der Saison, Folge und Plätze wie eine frische Rechnung. Ein
// geschlossenes Fenster verlässt die Liste, das Schließen des Plans schließt die übrigen.
TEST_F(OlgPlan, TabellenFenster) {
    StarteMitPlan([&](TurnierFrame& rahmen, OpenligaDok* dok, OpenligadbAnsicht& plan) {
        constexpr int Tag3 = 2, Tag10 = 9;
        plan.ZeigeSpieltag(Tag3);
        ASSERT_EQ(dok->GetAktuellerSpieltag(), Tag3);
        dok->SetAenderungsStatus(0);
        struct Fall {
            // The question before the table is answered by button: IDOK gives the group of the
            // current matchday, IDCANCEL the whole field. The order of the cases also fixes the
            // indices: fenster[0] is the group, fenster[1] the field.
            int knopf;
            const wchar_t* ueberschrift;
        };
        const Fall faelle[] = {{IDOK, L"Tabelle Gruppe 3"}, {IDCANCEL, L"Tabelle Feld"}};
        std::vector<HWND> fenster;
        for (const Fall& f : faelle) {
            SCOPED_TRACE(kvtest::Utf8(f.ueberschrift));
            kvtest::FuehreDialog([&](HWND d) { Druecke(d, f.knopf); });
            rahmen.SendMessageW(WM_COMMAND, ID_OLG_TABELLE, 0);
            // Each command adds one window and keeps the earlier ones; the new one is at the end
            // of the list.
            ASSERT_EQ(plan.GetTabellenFenster().GetAnzahlElemente(),
                      static_cast<long long>(fenster.size() + 1));
            HWND h = plan.GetTabellenFenster()[static_cast<long long>(fenster.size())];
            auto* tabelle = dynamic_cast<OpenligadbTabelle*>(KvXFindeWinObjekt(h));
            ASSERT_NE(tabelle, nullptr);
            EXPECT_EQ(Text(tabelle->GetUeberschrift()), f.ueberschrift);
            EXPECT_EQ(tabelle->GetZeilenAnzahl(), 18);
            EXPECT_EQ(tabelle->GetZeilen()[0].Platz, 1);
            wchar_t titel[32] = {};
            ::GetWindowTextW(h, titel, 32);
            EXPECT_EQ(std::wstring(titel), L"Tabelle");
            fenster.push_back(h);
        }
        // Eine Tabelle zu zeigen ändert am Plan nichts.
        EXPECT_EQ(dok->GetAenderungsStatus(), 0);

        // Has both windows draw themselves and compares the text with tables calculated at this
        // moment. The rows of the group are returned so that the caller can compare two points in
        // time.
        const auto pruefe = [&](const char* wann) -> std::vector<std::wstring> {
            SCOPED_TRACE(wann);
            const std::vector<std::wstring> gruppe = GezeichneteZeilen(fenster[0], 18);
            const std::vector<std::wstring> feld = GezeichneteZeilen(fenster[1], 18);
            // This table is limited to one matchday by its constructor argument. The one for the
            // field is calculated with BerechneTabelle instead, over the whole season.
            OpenligaTabelle frischeGruppe(Tag3);
            EXPECT_TRUE(dok->RechneTabelle(frischeGruppe));
            EXPECT_EQ(gruppe, GerechneteZeilen(frischeGruppe));
            EXPECT_EQ(feld, GerechneteZeilen(dok->BerechneTabelle(false)));
            EXPECT_EQ(Spalte(gruppe, 2), std::vector<std::wstring>(18, L"1")) << "ein Spiel je Team am Spieltag";
            // Im Feld die fertigen Spiele der ganzen Saison (der Live-Stand lässt einige offen).
            std::vector<std::wstring> saison;
            // Counts the finished matches per team directly from the matchdays, so the number in
            // the table is checked against a second calculation that doesn't use the table code.
            for (const std::wstring& name : Spalte(feld, 1)) {
                int spiele = 0;
                for (int t = 0; t < dok->GetAnzahlSpieltage(); ++t)
                    for (long long k = 0; k < dok->GetSpieltag(t)->Partien.GetAnzahlElemente(); ++k) {
                        const RndHRPartie& p = dok->GetSpieltag(t)->Partien[k];
                        if (!p.Fertig) continue;
                        // The comparison counts as 1 or 0, so a match adds one for a team that
                        // takes part in it.
                        spiele += Text(dok->GetTeamName(p.Heim)) == name;
                        spiele += Text(dok->GetTeamName(p.Gast)) == name;
                    }
                saison.push_back(std::to_wstring(spiele));
            }
            EXPECT_EQ(Spalte(feld, 2), saison) << "die ganze Saison";
            return gruppe;
        };
        pruefe("beim Öffnen");
        RndHRPartie* p3 = dok->GetPartie(Tag3, 0);
        ASSERT_NE(p3, nullptr);
        ASSERT_TRUE(dok->SetzeErgebnis(p3, 7, 0, OpenligaDok::Ausgang::Fertig));
        const std::vector<std::wstring> gruppe = pruefe("nach einem Ergebnis des 3. Spieltags");
        // A 7:0 gives one match, one win, no draw, no defeat, 7 goals for, 0 against, a difference
        // of 7 and 3 points. With that the home team is expected at the top of the group.
        EXPECT_EQ(gruppe.front(), L"1|" + Text(dok->GetTeamName(p3->Heim)) + L"|1|1|0|0|7|0|7|3");
        ASSERT_TRUE(dok->SetzeErgebnis(dok->GetPartie(Tag10, 0), 0, 5, OpenligaDok::Ausgang::Fertig));
        EXPECT_EQ(pruefe("nach einem Ergebnis des 10. Spieltags"), gruppe) << "der 10. Spieltag ändert die Gruppe nicht";

        ::SetWindowPos(fenster[1], HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        ::InvalidateRect(fenster[1], nullptr, FALSE);
        ::UpdateWindow(fenster[1]);
        kvtest::PumpeNachrichten();
        EXPECT_TRUE(
            kvtest::SpeichereBildschirmPng(fenster[1], kvtest::BildDatei(L"OlgPlan_TabelleFeld.png")));
        ::DestroyWindow(fenster[0]);
        ASSERT_EQ(plan.GetTabellenFenster().GetAnzahlElemente(), 1);
        // The remaining window has moved up to index 0. Indices into this list are therefore not
        // stable once a window is closed.
        EXPECT_EQ(plan.GetTabellenFenster()[0], fenster[1]);
        dok->SetAenderungsStatus(0);
        ASSERT_TRUE(rahmen.SchliesseTurnier());
        // The handle was noted before the closing, so it can still be asked whether the window
        // exists. The view itself must not be used any more at this point.
        EXPECT_FALSE(::IsWindow(fenster[1]));
    });
}

// Ein Logo, das nur der Teilnehmerspeicher kennt: das Tabellenfenster findet es beim Zeichnen und gibt es dem
// Team des Plans, nicht nur seiner Kopie; so zeigt es die Planansicht, und die Datei hält es. Der Plan ist
// geändert; das nächste Bild findet das Logo am Team und ändert nichts mehr.
TEST_F(OlgPlan, TabellenLogoAusDemSpeicherGehtAnDenPlan) {
    StarteMitPlan([&](TurnierFrame& rahmen, OpenligaDok* dok, OpenligadbAnsicht& plan) {
        Teilnehmer* team = dok->GetTeam(0);
        ASSERT_NE(team, nullptr);
        // The team must have no logo yet. Otherwise what is found later could come from the plan
        // and not from the store.
        ASSERT_EQ(team->ImageListName.getCount(), 0);
        const int icon = app.LegeLogoAn(L"Wappen", RGB(200, 0, 0));
        ASSERT_GE(icon, 0);
        // The store finds the logo by the name of the team, so it has to be saved under exactly
        // the name that the plan uses.
        ASSERT_TRUE(app.GetSpeicher().SpeichereTeilnehmerIcon(team->Name, L"Wappen", icon));
        dok->SetAenderungsStatus(0);
        kvtest::FuehreDialog([](HWND d) { Druecke(d, IDCANCEL); }); // "Tabelle Feld"
        rahmen.SendMessageW(WM_COMMAND, ID_OLG_TABELLE, 0);
        ASSERT_EQ(plan.GetTabellenFenster().GetAnzahlElemente(), 1);
        const HWND h = plan.GetTabellenFenster()[0];
        auto* tabelle = dynamic_cast<OpenligadbTabelle*>(KvXFindeWinObjekt(h));
        ASSERT_NE(tabelle, nullptr);
        // Draws the window once and returns how many pictures with the number of the new logo were
        // drawn. The recorder lives inside the lambda, so each call counts its own drawing.
        const auto zeichne = [&] {
            kvtest::Zeichnung z;
            ::InvalidateRect(h, nullptr, FALSE);
            ::UpdateWindow(h);
            kvtest::PumpeNachrichten();
            const std::vector<kvtest::Gezeichnet> bilder = z.Von(kvtest::Gezeichnet::Bild);
            return std::count_if(bilder.begin(), bilder.end(),
                                 [&](const kvtest::Gezeichnet& b) { return b.nummer == icon; });
        };
        EXPECT_GE(zeichne(), 1) << "das Logo aus dem Speicher";
        // Drawing the table changed the team in the document. That is why painting, which normally
        // changes nothing, sets the change mark here.
        EXPECT_EQ(Text(team->ImageListName), L"Wappen");
        EXPECT_EQ(team->IndexIcon, icon);
        EXPECT_NE(dok->GetAenderungsStatus(), 0);
        // The table holds copies of the teams, so this is a different object from team. The
        // reference is taken after the drawing, since the table has been calculated anew by then.
        const Teilnehmer& kopie = tabelle->GetTabelle().Teams[0];
        EXPECT_EQ(Text(kopie.ImageListName), L"Wappen") << "die neu gerechnete Tabelle hat es vom Plan";

        dok->SetAenderungsStatus(0);
        EXPECT_GE(zeichne(), 1);
        EXPECT_EQ(dok->GetAenderungsStatus(), 0) << "ein zweites Bild ändert nichts";

        // Das Dokument hält seine Datei offen: erst das Speichern unter einem zweiten Namen gibt sie frei.
        const std::wstring datei = temp.Datei(L"MitLogo.kvt");
        ASSERT_TRUE(dok->OnSpeichernDokument(datei.c_str()));
        ASSERT_TRUE(dok->OnSpeichernDokument(temp.Datei(L"MitLogo2.kvt").c_str()));
        const std::vector<unsigned char> bytes = kvtest::LeseDatei(datei);
        // Turns the name into the bytes as they stand in the file, so that they can be searched
        // for in its content.
        std::vector<unsigned char> wappen = kvtest::DateiText(L"Wappen");
        EXPECT_NE(std::search(bytes.begin(), bytes.end(), wappen.begin(), wappen.end()), bytes.end())
            << "die Datei hält das Logo";
        dok->SetAenderungsStatus(0);
        ASSERT_TRUE(rahmen.SchliesseTurnier());
    });
}

} // namespace

// Was Spieltag 12 zeichnet, wie ihn der Ersatzserver liefert: fertige Spiele grün gefüllt und umrandet (der
// Sieger fett), offene ohne Rand, Dortmund mit aufgeklapptem Torkasten; live laufen die beiden letzten Spiele
// gelb umrandet, und das Live-Bild steht mittig über ihnen.
TEST_F(OlgPlan, Zeichnung) {
    StarteMitPlan([&](TurnierFrame& rahmen, OpenligaDok* dok, OpenligadbAnsicht& plan) {
        using kvtest::Gezeichnet;
        using kvtest::HatForm;
        using kvtest::HatText;
        // Both fonts are the same except for the weight; 700 is bold and marks the winner.
        kvtest::ZeichenSchrift normal, fett;
        normal.name = fett.name = kvtest::EchteFamilie(L"Verdana");
        normal.punkt = fett.punkt = 11;
        fett.gewicht = 700;
        // The first byte of each colour is its opacity. The fill of finished matches has 0x14,
        // about 8 percent, so the texts underneath stay readable. Its border uses the same green
        // at full opacity.
        constexpr Gdiplus::ARGB KastenGrau = 0xFFA0A0A0, FertigGruen = 0x140AD20A, RandGruen = 0xFF0AD20A,
                                RandGelb = 0xFFF0F00A, TorkastenGrau = 0xFFBEBEBE;
        // Sets the size twice, because the scroll bar can come or go with the first change and
        // alter the difference between window and client area.
        for (int i = 0; i < 2; ++i)
            plan.SetWindowPos(nullptr, 0, 0, 1000 + (plan.GetWindowRect().Breite() - plan.GetClientRect().right),
                              500, SWP_NOMOVE | SWP_NOZORDER);
        ASSERT_EQ(plan.GetClientRect().right, 1000);
        const float w = 1000;
        plan.ZeigeSpieltag(Tag12);
        RndHRPartie* koeln = Spiel(*dok, Tag12, L"1. FC Köln");
        RndHRPartie* dortmund = Spiel(*dok, Tag12, L"Borussia Dortmund");
        RndHRPartie* heidenheim = Spiel(*dok, Tag12, L"1. FC Heidenheim 1846");
        ASSERT_TRUE(koeln && dortmund && heidenheim);
        Klicke(plan, Punkt(plan, dortmund->TrefferKnopf, 16, 16));
        ASSERT_TRUE(dortmund->TrefferOffen);

        // The recorder is created after the click, so it doesn't contain the pictures from before
        // the goal box was open.
        kvtest::Zeichnung z;
        Zeichne(plan);
        // Ein Spiel: Kasten, Namen halb links (bündig zur Mitte) und halb rechts, der Stand darunter, der Status
        // oben mittig, bei fertigen die grüne Decke mit Rand über allem.
        struct Fall {
            RndHRPartie* spiel;
            const wchar_t *heim, *gast, *standHeim, *standGast, *zustand;
            // Says whose name is bold: 1 for the home team, 2 for the away team, 0 when the match
            // is open and has no winner yet.
            int fettSeite; // 0: keine
        };
        const Fall faelle[] = {
            {koeln, L"1. FC Köln : ", L"FC Bayern München", L"0 : ", L"1", L"24.11.2023  20:30  Ende", 2},
            {dortmund, L"Borussia Dortmund : ", L"Borussia Mönchengladbach", L"4 : ", L"2",
             L"25.11.2023  15:30  Ende", 1},
            {heidenheim, L"1. FC Heidenheim 1846 : ", L"VfL Bochum", L"0 : ", L"0", L"26.11.2023  15:30  offen", 0},
        };
        for (const Fall& f : faelle) {
            SCOPED_TRACE(kvtest::Utf8(f.heim));
            const Gdiplus::RectF& k = f.spiel->Rechteck;
            const float y = k.Y;
            // The grey box is set in by 2 on each side of the match: 996 wide at a width of 1000,
            // and 76 high of 80.
            EXPECT_TRUE(HatForm(z, Gezeichnet::Rechteck, Gdiplus::RectF(2, y + 2, w - 4, 76), KastenGrau));
            EXPECT_TRUE(HatText(z, f.heim, f.fettSeite == 1 ? fett : normal, Gdiplus::RectF(0, y + 30, w / 2, 80)));
            // The name of the away team begins 28 to the right of the middle, at 528, while the
            // field of the home team ends at 500.
            EXPECT_TRUE(HatText(z, f.gast, f.fettSeite == 2 ? fett : normal,
                                Gdiplus::RectF(w / 2 + 28, y + 30, w / 2, 80)));
            EXPECT_TRUE(HatText(z, f.standHeim, normal, Gdiplus::RectF(0, y + 55, w / 2, 80)));
            EXPECT_TRUE(HatText(z, f.standGast, normal, Gdiplus::RectF(w / 2 + 2, y + 55, w / 2, 80)));
            EXPECT_TRUE(HatText(z, f.zustand, normal, Gdiplus::RectF(0, y + 2, w, 80)));
            const bool fertig = f.spiel->Fertig;
            // The comparison works in both directions: finished matches must have the green cover
            // and border, and the open one must not have them.
            EXPECT_EQ(static_cast<bool>(HatForm(z, Gezeichnet::Rechteck, k, FertigGruen)), fertig);
            EXPECT_EQ(static_cast<bool>(HatForm(z, Gezeichnet::Rahmen, k, RandGruen)), fertig);
        }
        // Before the import is switched on no match counts as running, so there is no yellow
        // border yet. Further down there must be exactly two.
        EXPECT_TRUE(kvtest::FormenIn(z, Gezeichnet::Rahmen, RandGelb).empty());

        // Der Torkasten unter Dortmund: Kopf mit beiden Namen, je Tor eine Zeile (Heim bis zur Mitte, Gast ab
        // ihr), "Tor Löschen" und der Löschknopf; die Kästen, die die Maus prüft, liegen unter den Symbolen.
        const float gy = dortmund->TrefferRechteck.Y;
        ASSERT_EQ(dortmund->Treffer.GetAnzahlElemente(), 6);
        EXPECT_TRUE(HatForm(z, Gezeichnet::Rechteck, Gdiplus::RectF(0, gy, w, 50 + 6 * 30), TorkastenGrau));
        EXPECT_TRUE(HatText(z, L"Borussia Dortmund : ", normal, Gdiplus::RectF(0, gy + 8, w / 2, 55)));
        EXPECT_TRUE(HatText(z, L"Borussia Mönchengladbach", normal, Gdiplus::RectF(w / 2, gy + 8, w / 2, 55)));
        EXPECT_EQ(dortmund->BildRechteck1.Y, gy + 5);
        EXPECT_LT(dortmund->BildRechteck1.X + 24, w / 2);
        EXPECT_GT(dortmund->BildRechteck2.X, w / 2);
        // The drawn symbol has to lie where the mouse is checked. Horizontally a difference of
        // less than one pixel is accepted; vertically both must agree exactly.
        for (const Gdiplus::RectF& knopf : {dortmund->BildRechteck1, dortmund->BildRechteck2}) {
            const std::vector<Gezeichnet> bilder = z.Von(Gezeichnet::Bild);
            EXPECT_TRUE(std::any_of(bilder.begin(), bilder.end(), [&](const Gezeichnet& b) {
                return b.nummer == 0 && std::abs(b.rahmen.X - knopf.X) < 1 && b.rahmen.Y == knopf.Y;
            })) << knopf.X;
        }
        // Die Minute steht, wie der Plan sie beim Holen ablegt (mit Akzent); die Schützen zählen im leeren
        // Speicher null Treffer.
        struct Zeile {
            const wchar_t* text;
            int seite;
        };
        const Zeile zeilen[] = {
            {L"0 : 1  R. Reitz(0)  \u00b413' |", 2},       {L"0 : 2  K. Kone(0)  \u00b428' |", 2},
            {L"M. Sabitzer(0)  \u00b430' |  1 : 2", 1},    {L"N. Füllkrug(0)  \u00b433' |  2 : 2", 1},
            {L"J. Bynoe-Gittens(0)  \u00b445' |  3 : 2", 1}, {L"D. Malen(0)  \u00b490' |NSZ|  4 : 2", 1},
        };
        // The rows are mirrored around the middle. A home goal reads scorer, minute, bar, score;
        // an away goal reads score, scorer, minute, bar.
        for (int i = 0; i < 6; ++i) {
            const Zeile& zeile = zeilen[i];
            const Trefferliste& tor = dortmund->Treffer[i];
            SCOPED_TRACE(i);
            // The rows begin 40 below the upper edge of the goal box and are 30 apart. The sixth
            // is at gy + 190 and ends at gy + 220, inside the box, which is 230 high.
            const float ry = gy + 40 + 30.0f * static_cast<float>(i);
            EXPECT_EQ(tor.Seite, zeile.seite);
            if (zeile.seite == 1) {
                EXPECT_TRUE(HatText(z, zeile.text, normal, Gdiplus::RectF(0, ry, w / 2 + 17, 30)));
                EXPECT_TRUE(HatText(z, L"Tor Löschen", normal, Gdiplus::RectF(w - 200, ry, 150, 30)));
            } else {
                EXPECT_TRUE(HatText(z, zeile.text, normal, Gdiplus::RectF(w / 2 - 27, ry, w / 2, 30)));
                EXPECT_TRUE(HatText(z, L"Tor Löschen", normal, Gdiplus::RectF(w - 155, ry, 150, 30)));
            }
            EXPECT_TRUE(kvtest::HatSymbol(z, 1, w - 40, ry - 2));
            EXPECT_TRUE(tor.LoeschBox.Equals(Gdiplus::RectF(w - 40, ry - 2, 24, 24)));
            // The row ends at w - 145 and the delete button begins at w - 40, that is at 855 and
            // 960 here. The two boxes don't overlap, so a click on the button can't open the goal
            // for editing.
            EXPECT_TRUE(tor.ZeilenBox.Equals(Gdiplus::RectF(0, ry - 2, w - 145, 30)));
        }

        // Live mit der Uhr des Sonntags 18:00: die beiden letzten Spiele laufen, gelb umrandet; das Live-Bild
        // steht mittig im Kopfband.
        const SYSTEMTIME sonntag = kvtest::Uhrzeit(2023, 11, 26, 18, 0);
        dok->SetFesteZeit(&sonntag);
        rahmen.SendMessageW(WM_COMMAND, ID_OLG_IMPORT, 0);
        ASSERT_TRUE(dok->GetImportAktiv());
        // Emptied after the command, because switching the import on may already have caused a
        // drawing. The exact count of two borders below must come from one picture.
        z.Leere();
        Zeichne(plan);
        for (const auto& [heim, zustand] : {std::pair{L"1. FC Heidenheim 1846", L"26.11.2023  15:30  läuft"},
                                            std::pair{L"TSG 1899 Hoffenheim", L"26.11.2023  17:30  läuft"}}) {
            SCOPED_TRACE(kvtest::Utf8(heim));
            const RndHRPartie* p = Spiel(*dok, Tag12, heim);
            ASSERT_NE(p, nullptr);
            EXPECT_TRUE(HatForm(z, Gezeichnet::Rahmen, p->Rechteck, RandGelb));
            EXPECT_TRUE(HatText(z, zustand, normal, Gdiplus::RectF(0, p->Rechteck.Y + 2, w, 80)));
        }
        EXPECT_EQ(kvtest::FormenIn(z, Gezeichnet::Rahmen, RandGelb).size(), 2u);
        const std::vector<Gezeichnet> bilder = z.Von(Gezeichnet::Bild);
        // Symbols from the image list have numbers from 0 upwards. A negative number marks a
        // picture of another kind, here the live picture at 500 - 60 = 440.
        EXPECT_TRUE(std::any_of(bilder.begin(), bilder.end(), [&](const Gezeichnet& b) {
            return b.nummer < 0 && b.rahmen.X == w / 2 - 60 && b.rahmen.Y == 65;
        }));
        // The area that the blinking redraws has to begin where the picture does, otherwise the
        // change of phase would leave a part of the old picture standing.
        EXPECT_EQ(plan.GetBlinkbereich().left, 1000 / 2 - 60);
        EXPECT_EQ(plan.GetBlinkbereich().top, 65);
        EXPECT_GT(plan.GetBlinkbereich().right, plan.GetBlinkbereich().left);
        // Switches the import off again, so the program ends without a running sync.
        rahmen.SendMessageW(WM_COMMAND, ID_OLG_IMPORT, 0);
    });
}
