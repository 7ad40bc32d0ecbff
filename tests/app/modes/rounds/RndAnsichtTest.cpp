// Die Ansicht der Runden mit einem Spiel je Paarung im echten Programm: Namen im Namensfeld, Plätze späterer
// Runden aus der Teilnehmerwahl, Ergebnisse über den echten Ergebnisdialog (normal, Entscheidung, Los,
// Unentschieden abgelehnt), Tore, Suche und Blättern; die WM 2022 ab dem Achtelfinale wie gespielt; der
// Ausdruck als Liste der Spiele. Bilder unter bilder\Runden_*.png.
// KV_TEST_FOKUS_FAELLE: RundenNamensfeld.SchriftFarbenUndEingaben der Fokusverlust des Namensfelds übernimmt
// den Namen; nimmt das Fenster eines anderen Tests den Fokus vorher, geht er dort verloren.
// KV_TEST_DRUCKER: druckt über den gemeinsamen Standarddrucker.
#include "app/modes/rounds/RndAnsicht.h"
#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/RndHRDok.h"
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/modes/rounds/SatzTurnierDok.h"
#include "app/resources/RundenAnsichtenIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/program/TurnierFrame.h"
#include "tests/support/KvDruckProbe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvRundenHilfe.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvZeichnung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using kvtest::DialogTitel;
using kvtest::PruefApp;
using kvtest::Text;
using kvtest::runden::Ergebnis;

class RndAnsichtTest : public ::testing::Test {
protected:
    void SetUp() override {
        kvtest::LeereDialoge();
        app.ohneSpeicherfrage = true;
    }

    void Starte(int n, std::function<void(TurnierFrame&, RndDok&, RndAnsicht&)> pruefe) {
        app.pruefe = [=](PruefApp& a) {
            TurnierFrame& rahmen = *a.GetTurnierFrame();
            rahmen.SetWindowPos(HWND_TOP, 0, 0, 1100, 900, SWP_SHOWWINDOW);
            ModusEinstellungen e;
            e.Modus = RndDok::Modus;
            e.FeldGroesse = n;
            e.Titel = L"Pokal";
            kvtest::LeereDialoge();
            kvtest::AntworteMit(IDYES); // Spiel um Platz 3
            auto* dok = kvtest::LegeAn<RndDok>(rahmen, e, SlotRnd);
            ASSERT_NE(dok, nullptr);
            EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Spiel um Platz 3"});
            auto* ansicht = dynamic_cast<RndAnsicht*>(rahmen.GetHauptAnsicht(SlotRnd));
            ASSERT_NE(ansicht, nullptr);
            kvtest::PumpeNachrichten();
            kvtest::LeereDialoge();
            pruefe(rahmen, *dok, *ansicht);
        };
        ASSERT_EQ(app.Starte(temp), 0);
    }

    // Tippt die Namen der ersten Runde der Reihe nach in die Namensfelder.
    static void TippeRunde1(RndAnsicht& v, RndDok& dok, const std::vector<std::wstring>& namen) {
        v.ZeigeRunde(0);
        for (size_t i = 0; i < namen.size(); ++i)
            kvtest::runden::TippeName(v, *dok.GetPartie(0, static_cast<int>(i / 2)), i % 2 ? 2 : 1, namen[i]);
    }

    kvtest::TempOrdner temp;
    PruefApp app;
};

// Namen tippen, einen Platz der nächsten Runde wählen, Ergebnis mit Unentschieden, Entscheidung und Los;
// der Sieger ersetzt den Verlierer, den der Benutzer schon weiter gesetzt hatte.
TEST_F(RndAnsichtTest, NamenPlaetzeUndErgebnisse) {
    Starte(8, [&](TurnierFrame& rahmen, RndDok& dok, RndAnsicht& v) {
        TippeRunde1(v, dok, {L"Adler", L"Bären", L"Cobras", L"Delfine", L"Eulen", L"Füchse", L"Geier", L"Haie"});
        EXPECT_EQ(dok.GetTeilnehmer().size(), 8u);
        EXPECT_EQ(Text(dok.GetPartie(0, 3)->Gast), L"Haie");
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
        // Ein schon angemeldeter Name in einem anderen Platz: abgelehnt.
        kvtest::LeereDialoge();
        kvtest::runden::TippeName(v, *dok.GetPartie(0, 1), 1, L"Adler");
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Name doppelt"});
        EXPECT_EQ(Text(dok.GetPartie(0, 1)->Heim), L"Cobras");

        // Halbfinale: Bären aus der Wahl, die alle angemeldeten anbietet, die dort noch nicht spielen.
        v.ZeigeRunde(1);
        EXPECT_EQ(v.GetRundenWahl().GetCurSel(), 1);
        kvtest::runden::KlickeFeld(v, *dok.GetPartie(1, 0), RundenPlanAnsicht::FeldHeim);
        EXPECT_EQ(v.GetTeilnehmerWahl().GetCount(), 8);
        kvtest::runden::Waehle(v, L"Bären");
        EXPECT_EQ(Text(dok.GetPartie(1, 0)->Heim), L"Bären");
        kvtest::runden::KlickeFeld(v, *dok.GetPartie(1, 0), RundenPlanAnsicht::FeldGast);
        EXPECT_EQ(v.GetTeilnehmerWahl().GetCount(), 7);
        v.ZeigeRunde(0);

        // Unentschieden: abgelehnt, der Dialog kommt wieder; dann 2:1 für Adler, das Bären im Halbfinale ersetzt.
        kvtest::LeereDialoge();
        kvtest::runden::TrageEin(v, *dok.GetPartie(0, 0), {Ergebnis::Normal, 1, 1}, {{Ergebnis::Normal, 2, 1}});
        EXPECT_EQ(DialogTitel(),
                  (std::vector<std::wstring>{L"Ergebnis eintragen", L"Ergebnis", L"Ergebnis eintragen"}));
        EXPECT_TRUE(dok.GetPartie(0, 0)->Fertig);
        EXPECT_EQ(Text(dok.GetPartie(1, 0)->Heim), L"Adler");
        // Entscheidung (Elfmeterschießen 5:4) und Los (für den Gast).
        kvtest::runden::TrageEin(v, *dok.GetPartie(0, 1), {Ergebnis::Entscheidung, 5, 4});
        EXPECT_TRUE(dok.GetPartie(0, 1)->NachEntscheidung);
        kvtest::runden::TrageEin(v, *dok.GetPartie(0, 2), {Ergebnis::LosGast, 0, 0});
        EXPECT_EQ(dok.GetPartie(0, 2)->ToreGast, 1);
        ASSERT_EQ(dok.GetRunde(0)->Gewinner.size(), 3u);
        EXPECT_EQ(Text(dok.GetRunde(0)->Gewinner[2]), L"Füchse");
        // "Aktiv": läuft mit Zwischenstand.
        kvtest::runden::TrageEin(v, *dok.GetPartie(0, 3), {Ergebnis::Aktiv, 1, 0});
        EXPECT_TRUE(dok.GetPartie(0, 3)->Laeuft);
        EXPECT_FALSE(dok.GetPartie(0, 3)->Fertig);

        // Ein Tor für Adler; mehr als das Ergebnis hat, gibt es nicht.
        kvtest::runden::KlickeFeld(v, *dok.GetPartie(0, 0), RundenPlanAnsicht::FeldKnopf);
        ASSERT_TRUE(dok.GetPartie(0, 0)->TrefferOffen);
        kvtest::runden::NeuesTor(v, *dok.GetPartie(0, 0), 1, L"Müller", L"12");
        kvtest::runden::NeuesTor(v, *dok.GetPartie(0, 0), 1, L"Kane", L"50");
        kvtest::runden::NeuesTor(v, *dok.GetPartie(0, 0), 1, L"Zu viel", L"80");
        ASSERT_EQ(dok.GetPartie(0, 0)->Treffer.GetAnzahlElemente(), 2);
        EXPECT_EQ(dok.GetPartie(0, 0)->Treffer[1].StandHeim, 2);
        kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"Runden_Viertelfinale.png"));

        // Suchen: Füchse im Viertelfinale, dann nichts mehr.
        kvtest::LeereDialoge();
        SuchAnfrage anfrage;
        anfrage.Name1 = L"Füchse";
        anfrage.VonAnfang = true;
        v.SendMessageW(DialogOLDBSuchen::SuchNachricht(), 0, reinterpret_cast<LPARAM>(&anfrage));
        EXPECT_EQ(dok.GetAktuelleRunde(), 0);
        EXPECT_EQ(v.GetSuchRunde(), 1);
        anfrage.VonAnfang = false;
        v.SendMessageW(DialogOLDBSuchen::SuchNachricht(), 0, reinterpret_cast<LPARAM>(&anfrage));
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Suche"});
        EXPECT_EQ(v.GetSuchRunde(), 0);

        // "weiter" bis ans Ende und darüber hinaus.
        for (int i = 0; i < 4; ++i) kvtest::Druecke(v, RundenplanSteuerung::KnopfWeiter);
        EXPECT_EQ(dok.GetAktuelleRunde(), 2);
        EXPECT_EQ(kvtest::Text(v.GetRundenWahl().GetText(2)), L"Endspiel");
    });
}

// Die WM 2022 ab dem Achtelfinale, über Namensfelder, Teilnehmerwahl und Ergebnisdialog wie gespielt;
// Elfmeterschießen als Entscheidung (Tore nach Verlängerung plus Elfmeter). Japan–Kroatien wird erst falsch
// für Japan eingetragen und Japan ins Viertelfinale gesetzt; korrigiert zieht Kroatien dort ein.
TEST_F(RndAnsichtTest, Weltmeisterschaft2022) {
    const std::vector<kvtest::runden::Spiel> spiele =
        kvtest::runden::LeseOpenfootball(L"openfootball\\worldcup.2022.json");
    if (spiele.empty()) {
        if (!kvtest::Umgebung(L"CI").empty()) FAIL() << "Echtdaten fehlen (KV_REALDATA)";
        GTEST_SKIP() << "Echtdaten fehlen (KV_REALDATA)";
    }
    const std::vector<std::wstring> runden = {L"Round of 16", L"Quarter-finals", L"Semi-finals", L"Final"};
    Starte(16, [&](TurnierFrame& rahmen, RndDok& dok, RndAnsicht& v) {
        std::vector<std::vector<kvtest::runden::Spiel>> je(4);
        for (const auto& s : spiele) {
            for (size_t r = 0; r < runden.size(); ++r)
                if (s.Runde == runden[r]) je[r].push_back(s);
            if (s.Runde == L"Match for third place") je[3].push_back(s);
        }
        ASSERT_EQ(je[0].size(), 8u);
        ASSERT_EQ(je[3].size(), 2u);
        // Das Spiel um Platz 3 kommt in den Daten vor dem Endspiel; im Plan ist es der zweite Platz.
        std::swap(je[3][0], je[3][1]);
        std::vector<std::wstring> namen;
        for (const auto& s : je[0]) {
            namen.push_back(s.Heim);
            namen.push_back(s.Gast);
        }
        TippeRunde1(v, dok, namen);
        ASSERT_EQ(dok.GetTeilnehmer().size(), 16u);
        for (int r = 0; r < 4; ++r) {
            v.ZeigeRunde(r);
            for (size_t m = 0; m < je[r].size(); ++m) {
                const auto& s = je[r][m];
                RndPartie& p = *dok.GetPartie(r, static_cast<int>(m));
                SCOPED_TRACE(kvtest::Utf8(s.Heim + L" - " + s.Gast));
                for (int seite : {1, 2}) {
                    // Leere Plätze späterer Runden aus der Wahl; ein schon besetzter kam durch einen Sieg.
                    if (r == 0 || Text(seite == 1 ? p.Heim : p.Gast).size()) continue;
                    kvtest::runden::KlickeFeld(v, p, seite == 1 ? RundenPlanAnsicht::FeldHeim : RundenPlanAnsicht::FeldGast);
                    kvtest::runden::Waehle(v, seite == 1 ? s.Heim : s.Gast);
                }
                ASSERT_EQ(Text(p.Heim), s.Heim);
                ASSERT_EQ(Text(p.Gast), s.Gast);
                const bool japan = s.Heim == L"Japan";
                if (japan) {
                    kvtest::runden::TrageEin(v, p, {Ergebnis::Entscheidung, 4, 2});
                    v.ZeigeRunde(1);
                    kvtest::runden::KlickeFeld(v, *dok.GetPartie(1, 0), RundenPlanAnsicht::FeldHeim);
                    kvtest::runden::Waehle(v, L"Japan");
                    v.ZeigeRunde(0);
                    kvtest::AntworteMit(IDYES); // "Partie ist schon fertig, soll sie geändert werden?"
                }
                kvtest::runden::TrageEin(v, p, kvtest::runden::AusDaten(s));
                EXPECT_TRUE(p.Fertig);
                EXPECT_EQ(Text(RndDok::Sieger(p) == 1 ? p.Heim : p.Gast), s.Sieger);
                if (japan) {
                    EXPECT_EQ(Text(dok.GetPartie(1, 0)->Heim), L"Croatia") << "der Sieger zieht weiter";
                    v.ZeigeRunde(r);
                }
            }
        }
        // Jeder Sieger steht in der Siegerliste seiner Runde, Argentinien gewinnt das Endspiel.
        for (int r = 0; r < 4; ++r) {
            std::vector<std::wstring> soll, ist;
            for (const auto& s : je[r]) soll.push_back(s.Sieger);
            for (const KvStringW& g : dok.GetRunde(r)->Gewinner) ist.push_back(Text(g));
            std::sort(soll.begin(), soll.end());
            std::sort(ist.begin(), ist.end());
            EXPECT_EQ(ist, soll) << r;
        }
        EXPECT_EQ(Text(dok.GetRunde(3)->Gewinner[0]), L"Argentina");
        EXPECT_TRUE(dok.GetPartie(3, 0)->NachEntscheidung);
        v.ZeigeRunde(3);
        kvtest::runden::KlickeFeld(v, *dok.GetPartie(3, 0), RundenPlanAnsicht::FeldKnopf);
        kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"Runden_WM2022_Endspiel.png"));
    });
}

// Der Ausdruck: ein Plan für 128, alle Spiele der ersten Runde gespielt. Eine Auslegung gibt Seitenzahl und
// Inhalt jeder Seite; gedruckt wird jede gezählte Seite, und das PDF trägt die Zeilen (druck_pdf.sh).
TEST_F(RndAnsichtTest, DruckAlsListeDerSpiele) {
    Starte(128, [&](TurnierFrame& rahmen, RndDok& dok, RndAnsicht&) {
        for (int m = 0; m < 64; ++m) {
            wchar_t heim[8], gast[8];
            swprintf(heim, 8, L"T%03d", 2 * m + 1);
            swprintf(gast, 8, L"T%03d", 2 * m + 2);
            dok.AddTeilnehmer(heim);
            dok.AddTeilnehmer(gast);
            dok.SetzePlatz(0, m, 1, heim);
            dok.SetzePlatz(0, m, 2, gast);
            ASSERT_EQ(dok.TrageErgebnisEin(0, m, 2, 1, RndEntscheidung::Normal, true), RndDok::Eingetragen);
        }
        kvtest::DruckInDatei<RndAnsicht> plan(dok);
        const std::wstring vorgabe = kvtest::Umgebung(L"KV_DRUCKDATEI");
        plan.datei = vorgabe.empty() ? temp.Datei(L"runden.ps") : vorgabe;
        ASSERT_TRUE(plan.Create(L"ZiDezedirAnsicht", 0, L"", WS_CHILD, 0, 0, 800, 600, rahmen, nullptr));
        EXPECT_EQ(plan.Drucken(), 0);
        // So viele Seiten, wie die Auslegung für die Höhe des Druckers zählt, und jede trägt Zeilen.
        const int seiten = plan.GetDruckSeiten();
        EXPECT_GE(seiten, 2);
        std::vector<unsigned> alle;
        for (int s = 1; s <= seiten; ++s) alle.push_back(static_cast<unsigned>(s));
        EXPECT_EQ(plan.seiten, alle);
        const std::vector<unsigned char> bytes = kvtest::LeseDatei(plan.datei);
        const std::string ps(bytes.begin(), bytes.end());
        EXPECT_NE(ps.find("%%Page: " + std::to_string(seiten)), std::string::npos);
        EXPECT_EQ(ps.find("%%Page: " + std::to_string(seiten + 1)), std::string::npos);
        // Dieselbe Auslegung für eine kleinere Seite: mehr Seiten, keine leer.
        const std::vector<RndAnsicht::DruckZeile> zeilen = RndAnsicht::DruckLayout(dok, 400.0f);
        ASSERT_FALSE(zeilen.empty());
        for (int s = 1; s <= zeilen.back().Seite; ++s) {
            int auf = 0;
            for (const auto& z : zeilen) auf += z.Seite == s;
            EXPECT_GT(auf, 0) << "Seite " << s;
        }
        EXPECT_GT(zeilen.back().Seite, seiten);
        EXPECT_EQ(kvtest::Text(zeilen[1].Text), L"Partie 01  T001 gegen T002 - 2:1");
        plan.DestroyWindow();
    });
}

// In Runde 2 eines Plans mit Vorrunde (48) bietet die Wahl über einem besetzten Platz auch "!Neuer
// Teilnehmer", solange die Anmeldung nicht voll ist.
TEST_F(RndAnsichtTest, VorrundeBietetNeuenTeilnehmerAuchUeberEinemNamen) {
    Starte(48, [&](TurnierFrame&, RndDok& dok, RndAnsicht& v) {
        ASSERT_TRUE(dok.AddTeilnehmer(L"Adler"));
        ASSERT_TRUE(dok.SetzePlatz(1, 0, 1, L"Adler"));
        v.ZeigeRunde(1);
        kvtest::runden::KlickeFeld(v, *dok.GetPartie(1, 0), RundenPlanAnsicht::FeldHeim);
        KvComboBox& wahl = v.GetTeilnehmerWahl();
        ASSERT_TRUE(::IsWindowVisible(wahl));
        std::vector<std::wstring> eintraege;
        for (int i = 0; i < wahl.GetCount(); ++i) eintraege.push_back(Text(wahl.GetText(i)));
        std::sort(eintraege.begin(), eintraege.end());
        EXPECT_EQ(eintraege, (std::vector<std::wstring>{L"!Neuer Teilnehmer", L"Feld löschen", L"Name ändern"}));
    });
}

// Was eine Runde zeichnet, an den Stellen der Spielkästen: die Zustandszeile oben (fertig, läuft mit Anstoß,
// unvollständiges Endspiel), der Stand unten in der Mitte, der Sieger fett.
TEST_F(RndAnsichtTest, ZustandStandUndSiegerJeSpiel) {
    Starte(4, [&](TurnierFrame&, RndDok& dok, RndAnsicht& v) {
        const wchar_t* namen[] = {L"Adler", L"Bären", L"Cobras", L"Delfine"};
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(dok.AddTeilnehmer(namen[i]));
            ASSERT_TRUE(dok.SetzePlatz(0, i / 2, 1 + i % 2, namen[i]));
        }
        ASSERT_EQ(dok.TrageErgebnisEin(0, 0, 2, 1, RndEntscheidung::Normal, true), RndDok::Eingetragen);
        ASSERT_TRUE(dok.SetzeAnstoss(0, 1, 10, 6, 2024, 14, 0));
        ASSERT_TRUE(dok.SetzeLaufend(0, 1, 1, 0));
        const struct {
            int r, m;
            const wchar_t* zustand;
            const wchar_t* stand;
            const wchar_t* fett; // nullptr: keiner
        } faelle[] = {
            {0, 0, L"Partie ist fertig Zeit:", L"2  :  1", L"Adler : "},
            {0, 1, L"Partie läuft Zeit: 10.06.2024 - 14:00", L"1  :  0", L"Cobras : "},
            {1, 0, L"Endspiel ist unvollständig Zeit:", L"0  :  0", nullptr},
        };
        for (const auto& f : faelle) {
            SCOPED_TRACE(kvtest::Utf8(f.zustand));
            v.ZeigeRunde(f.r);
            kvtest::Zeichnung z;
            v.InvalidateRect(nullptr, TRUE);
            ::UpdateWindow(v);
            const RndPartie& p = *dok.GetPartie(f.r, f.m);
            EXPECT_TRUE(z.Hat(f.zustand, p.Rechteck.X, p.Rechteck.Y)) << z.Liste();
            EXPECT_TRUE(z.Hat(f.stand, p.Rechteck.X, p.Rechteck.Y)) << z.Liste();
            for (const kvtest::Gezeichnet& t : z.TexteMit(L" : ")) {
                if (t.rahmen.Y != p.Rechteck.Y) continue;
                EXPECT_EQ(t.schrift.Fett(), f.fett && t.text == f.fett) << kvtest::Utf8(t.text);
            }
        }
    });
}

std::wstring Heimname(const RndDok& d) {
    return Text(d.GetPartie(0, 0)->Heim);
}
std::wstring Heimname(const RndHRDok& d) {
    return Text(d.GetTeilnehmerName(d.GetPartie(0, 0)->Heim));
}
std::wstring Heimname(const SatzTurnierDok& d) {
    return Text(d.GetPartie(0, 0)->Heim);
}

// Das Namensfeld jeder Runden-Art mit echter Eingabe: Schrift und Farben, dann was Escape, Enter, ein Klick
// daneben und der Fokusverlust mit einem geänderten Namen tun. Hin- und Rückspiel verwirft bei Escape und
// Fokusverlust, und ein Klick nimmt keinen leeren Namen.
TEST(RundenNamensfeld, SchriftFarbenUndEingaben) {
    enum Eingabe { Escape, Enter, Klick, Fokus, KlickLeer };
    struct Schritt {
        Eingabe eingabe;
        bool uebernommen;
    };
    kvtest::TempOrdner temp;
    PruefApp app;
    app.ohneSpeicherfrage = true;
    app.pruefe = [&](PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        rahmen.SetWindowPos(HWND_TOP, 0, 0, 1100, 900, SWP_SHOWWINDOW);
        const auto pruefe = [&](auto* dok, TurnierSlot slot, bool eigeneFarben, const std::vector<Schritt>& schritte) {
            ASSERT_NE(dok, nullptr);
            auto* v = dynamic_cast<RundenPlanAnsicht*>(rahmen.GetHauptAnsicht(slot));
            ASSERT_NE(v, nullptr);
            kvtest::PumpeNachrichten();
            HWND feld = v->GetNamenFeld().GetHwnd();
            LOGFONTW schrift{};
            ASSERT_NE(::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(feld, WM_GETFONT, 0, 0)), sizeof schrift,
                                   &schrift),
                      0);
            EXPECT_EQ(std::wstring(schrift.lfFaceName), L"Verdana");
            EXPECT_EQ(schrift.lfHeight, 18);
            HDC dc = ::GetDC(feld);
            ::SetTextColor(dc, RGB(1, 2, 3));
            LOGBRUSH pinsel{};
            ::GetObjectW(reinterpret_cast<HBRUSH>(::SendMessageW(*v, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                                                                 reinterpret_cast<LPARAM>(feld))),
                         sizeof pinsel, &pinsel);
            EXPECT_EQ(pinsel.lbColor, eigeneFarben ? RGB(225, 225, 225) : ::GetSysColor(COLOR_WINDOW));
            EXPECT_EQ(::GetTextColor(dc), eigeneFarben ? RGB(16, 16, 16) : ::GetSysColor(COLOR_WINDOWTEXT));
            ::ReleaseDC(feld, dc);
            RECT client{};
            ::GetClientRect(*v, &client);
            int nummer = 0;
            for (const Schritt& s : schritte) {
                SCOPED_TRACE(static_cast<int>(s.eingabe));
                const std::wstring vorher = Heimname(*dok);
                const std::wstring name = s.eingabe == KlickLeer ? L"" : L"Name " + std::to_wstring(++nummer);
                kvtest::runden::KlickeFeld(*v, *dok->GetPartie(0, 0), RundenPlanAnsicht::FeldHeim);
                ASSERT_TRUE(::IsWindowVisible(feld));
                ::SetWindowTextW(feld, name.c_str());
                ::SendMessageW(feld, EM_SETMODIFY, TRUE, 0);
                kvtest::LeereDialoge();
                kvtest::AntworteMit(IDOK);
                switch (s.eingabe) {
                case Escape: ::SendMessageW(feld, WM_CHAR, VK_ESCAPE, 0); break;
                case Enter: ::SendMessageW(feld, WM_CHAR, VK_RETURN, 0); break;
                case Klick:
                case KlickLeer: kvtest::Klicke(*v, 5, client.bottom - 5); break;
                case Fokus: ::SetFocus(*v); break;
                }
                kvtest::PumpeNachrichten();
                EXPECT_EQ(Heimname(*dok), s.uebernommen ? name : vorher);
                EXPECT_EQ(kvtest::DialogTitel(),
                          s.eingabe == KlickLeer ? std::vector<std::wstring>{L"Name falsch"} : std::vector<std::wstring>{});
                if (s.eingabe == Escape && !s.uebernommen) {
                    EXPECT_FALSE(::IsWindowVisible(feld));
                    EXPECT_EQ(::GetWindowTextLengthW(feld), 0);
                }
                // Was noch offen steht, verwirft Escape (oder übernimmt es, wo Escape übernimmt).
                if (::IsWindowVisible(feld)) ::SendMessageW(feld, WM_CHAR, VK_ESCAPE, 0);
                kvtest::LeereDialoge();
            }
            kvtest::SchliesseOhneSpeichern(rahmen);
        };
        ModusEinstellungen e;
        e.Titel = L"Pokal";
        e.FeldGroesse = 8;
        e.Modus = RndDok::Modus;
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDYES); // Spiel um Platz 3
        const std::vector<Schritt> alle = {{Escape, true}, {Enter, true}, {Klick, true}, {Fokus, true}};
        pruefe(kvtest::LegeAn<RndDok>(rahmen, e, SlotRnd), SlotRnd, true, alle);
        e.Modus = RndHRDok::Modus;
        pruefe(kvtest::LegeAn<RndHRDok>(rahmen, e, SlotRndHR), SlotRndHR, true,
               {{Escape, false}, {Enter, true}, {Klick, true}, {Fokus, false}, {KlickLeer, false}});
        e.Modus = SatzTurnierDok::Modus;
        e.SatzBestOf = 1;
        pruefe(kvtest::LegeAn<SatzTurnierDok>(rahmen, e, SlotSatzTurnier), SlotSatzTurnier, false, alle);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

// Enter im Namensfeld der ersten Runde, ohne etwas zu tippen, ist kein neuer Name: der schon angemeldete Name
// meldet sich nicht selbst als doppelt. Getippt und mit Enter bestätigt gilt er, in jeder Runden-Art.
TEST(RundenNamensfeld, EnterOhneAenderungUebernimmtNichts) {
    kvtest::TempOrdner temp;
    PruefApp app;
    app.ohneSpeicherfrage = true;
    app.pruefe = [&](PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        rahmen.SetWindowPos(HWND_TOP, 0, 0, 1100, 900, SWP_SHOWWINDOW);
        const auto pruefe = [&](auto* dok, TurnierSlot slot) {
            ASSERT_NE(dok, nullptr);
            auto* v = dynamic_cast<RundenPlanAnsicht*>(rahmen.GetHauptAnsicht(slot));
            ASSERT_NE(v, nullptr);
            kvtest::PumpeNachrichten();
            HWND feld = v->GetNamenFeld().GetHwnd();
            for (const bool getippt : {true, false}) {
                SCOPED_TRACE(getippt);
                kvtest::runden::KlickeFeld(*v, *dok->GetPartie(0, 0), RundenPlanAnsicht::FeldHeim);
                ASSERT_TRUE(::IsWindowVisible(feld));
                if (getippt) kvtest::Tippe(*v, RundenPlanAnsicht::NamenId, L"Adler");
                kvtest::LeereDialoge();
                kvtest::AntworteMit(IDOK);
                ::SendMessageW(feld, WM_CHAR, VK_RETURN, 0);
                kvtest::PumpeNachrichten();
                EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{});
                EXPECT_EQ(Heimname(*dok), L"Adler");
                EXPECT_TRUE(dok->IstTeilnehmer(KvStringW(L"Adler")));
                EXPECT_FALSE(::IsWindowVisible(feld));
                kvtest::LeereDialoge();
            }
            kvtest::SchliesseOhneSpeichern(rahmen);
        };
        ModusEinstellungen e;
        e.Titel = L"Pokal";
        e.FeldGroesse = 8;
        e.Modus = RndDok::Modus;
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDYES); // Spiel um Platz 3
        pruefe(kvtest::LegeAn<RndDok>(rahmen, e, SlotRnd), SlotRnd);
        e.Modus = RndHRDok::Modus;
        pruefe(kvtest::LegeAn<RndHRDok>(rahmen, e, SlotRndHR), SlotRndHR);
        e.Modus = SatzTurnierDok::Modus;
        e.SatzBestOf = 1;
        pruefe(kvtest::LegeAn<SatzTurnierDok>(rahmen, e, SlotSatzTurnier), SlotSatzTurnier);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

} // namespace
