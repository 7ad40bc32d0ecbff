// Jede Art über ihrem fertigen Spiel im echten Programm: nach "Ja" auf die Frage, ob es geändert werden soll,
// lassen Escape, der Schließknopf und eine Ablehnung mit Escape danach das Turnier Byte für Byte, wie es war;
// "Fertig" ohne neue Eingabe ebenso; "Offen" öffnet (kvtest::ergebnisweg). Die Tasten sind echte Eingaben.
// KV_TEST_FOKUS
#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/modes/knockout/KOAnmeldung.h"
#include "app/modes/knockout/KOAnsicht.h"
#include "app/modes/knockout/KOTurnierDok.h"
#include "app/modes/knockout/xWeiterAnmeldung.h"
#include "app/modes/knockout/xWeiterAnsicht.h"
#include "app/modes/knockout/xWeiterDoc.h"
#include "app/modes/leaguephase/CL8Anmeldung.h"
#include "app/modes/leaguephase/CL8PlayoffPhasenAnsicht.h"
#include "app/modes/leaguephase/CL8SPPhasenAnsicht.h"
#include "app/modes/leaguephase/CL8SPReiter.h"
#include "app/modes/leaguephase/CL8SPTurnierDok.h"
#include "app/modes/roundrobin/JgJAnmeldung.h"
#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/modes/roundrobin/JgjPhasenAnsicht.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/program/TurnierFrame.h"
#include "tests/app/modes/leaguephase/CL8TestHilfe.h"
#include "tests/support/KvErgebnisWeg.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvPlanHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using kvtest::PruefApp;
using kvtest::ergebnisweg::Art;

class ErgebnisWeg : public ::testing::Test {
protected:
    void SetUp() override {
        MeldeTurnierArtenAn();
        kvtest::LeereDialoge();
        app.SetDatenOrdner((temp.Pfad() + L"\\ZiDezedir\\").c_str());
        app.ohneSpeicherfrage = true;
    }

    // Startet das Programm und lässt pruefe mit dem Rahmen arbeiten.
    void Starte(std::function<void(TurnierFrame&)> pruefe) {
        app.pruefe = [&](PruefApp& a) {
            TurnierFrame& rahmen = *a.GetTurnierFrame();
            rahmen.SetWindowPos(HWND_TOP, 0, 0, 1000, 860, SWP_SHOWWINDOW);
            pruefe(rahmen);
        };
        befehle = L"";
        ASSERT_EQ(app.AppInit(befehle.data(), SW_SHOW, ::GetModuleHandleW(nullptr)), 0);
    }

    // Die Bytes, die dok jetzt speichert. Das Dokument hält seine Datei exklusiv: erst das zweite Speichern unter
    // anderem Namen gibt die erste zum Lesen frei.
    template <class Dok> std::function<std::vector<unsigned char>()> Bytes(Dok& dok, const wchar_t* endung) {
        return [this, &dok, endung] {
            const std::wstring erste = temp.Datei((std::wstring(L"weg1.") + endung).c_str());
            const std::wstring zweite = temp.Datei((std::wstring(L"weg2.") + endung).c_str());
            EXPECT_TRUE(dok.OnSpeichernDokument(erste.c_str()));
            EXPECT_TRUE(dok.OnSpeichernDokument(zweite.c_str()));
            return kvtest::LeseDatei(erste);
        };
    }

    kvtest::TempOrdner temp;
    kvtest::TestUmgebung umgebung;
    PruefApp app;
    std::wstring befehle;
};

// Ein negatives Ergebnis lehnt der Dialog 112 ab und bleibt offen.
HWND NegativAbgelehnt(HWND d) {
    kvtest::SetzeText(d, IDC_ERG_TORE1, L"-1");
    kvtest::Druecke(d, IDOK);
    return d;
}

TEST_F(ErgebnisWeg, JederGegenJeden) {
    umgebung.Einstellungen.Modus = 2;
    umgebung.Einstellungen.PunkteSieg = 3;
    umgebung.Einstellungen.PunkteUnentschieden = 1;
    umgebung.TeilnehmerNamen = {L"Adler", L"Bären", L"Cobras", L"Delfine"};
    SetzeJgJUmgebung(&umgebung);
    Starte([&](TurnierFrame& rahmen) {
        rahmen.NeuesTurnier(umgebung.Einstellungen);
        auto* dok = dynamic_cast<JgJTurnierDok*>(app.GetDokument(SlotJgJ));
        auto* plan = dynamic_cast<JgjPhasenAnsicht*>(rahmen.GetWeitereAnsicht(SlotJgJ));
        ASSERT_NE(dok, nullptr);
        ASSERT_NE(plan, nullptr);
        Partie& p = *dok->GetPartie(0);
        ASSERT_TRUE(dok->SetzeErgebnis(&p, 3, 2, true, false));
        kvtest::PumpeNachrichten();
        kvtest::ergebnisweg::PruefeAlleWege(
            {"Jeder gegen Jeden",
             [&] { kvtest::Klicke(*plan, kvtest::Punkt(*plan, p.Rechteck, static_cast<int>(p.Rechteck.Width) / 2, 65)); },
             NegativAbgelehnt, [&] { return !p.Fertig; }, Bytes(*dok, L"jgj"), dok});
    });
    SetzeJgJUmgebung(nullptr);
}

// Ein Gleichstand im Dialog 112: das Dokument lehnt ihn nach dem Dialog ab, der Dialog kommt mit 1:1 wieder.
HWND GleichstandAbgelehnt(HWND d) {
    kvtest::SetzeText(d, IDC_ERG_TORE1, L"1");
    kvtest::SetzeText(d, IDC_ERG_TORE2, L"1");
    kvtest::AntworteMit(IDOK);
    kvtest::Druecke(d, IDOK);
    return nullptr;
}

// Der K.-o.-Baum: "Offen" hält nur ein laufendes Spiel an, ein fertiges bleibt fertig; sein Sieger steht
// schon im Folgespiel.
TEST_F(ErgebnisWeg, KOBaum) {
    Starte([&](TurnierFrame& rahmen) {
        ModusEinstellungen e;
        e.Modus = KOTurnierDok::ModusEinfach;
        e.FeldGroesse = 8;
        e.Titel = L"Pokal";
        auto* dok = kvtest::LegeAn<KOTurnierDok>(rahmen, e, SlotKO);
        auto* baum = dynamic_cast<KOAnsicht*>(rahmen.GetHauptAnsicht(SlotKO));
        ASSERT_NE(dok, nullptr);
        ASSERT_NE(baum, nullptr);
        for (int i = 0; i < 8; ++i) dok->SetTeilnehmerName(i, KvStringW((L"Team " + std::to_wstring(i + 1)).c_str()));
        ASSERT_TRUE(dok->Starte());
        ASSERT_EQ(dok->TrageErgebnisEin(0, 3, 1), KOTurnierDok::Eingetragen);
        const KOPartie& p = *dok->GetPartie(0);
        kvtest::PumpeNachrichten();
        Art art{"K.-o.-Baum",
                [&] { kvtest::Klicke(*baum, kvtest::Punkt(*baum, p.Box, 115, 45)); },
                GleichstandAbgelehnt,
                [&] { return !p.Fertig; },
                Bytes(*dok, L"ko"),
                dok};
        art.offenLaesst = true;
        kvtest::ergebnisweg::PruefeAlleWege(art);
        EXPECT_EQ(dok->GetPartie(4)->TeilnehmerA, 0);
    });
}

// xWeiter / xRaus: "Abbruch" öffnet das Spiel und nimmt zurück, was ihm folgte; alles andere lässt auch die
// Spiele danach stehen (hier Adlers Sieg in "1:0", mit dem er weiter ist).
TEST_F(ErgebnisWeg, XWeiter) {
    Starte([&](TurnierFrame& rahmen) {
        ModusEinstellungen e;
        e.Modus = xWeiterDoc::Modus;
        e.FeldGroesse = 16;
        e.ZweiSiege = true;
        e.Titel = L"Hallenpokal";
        auto* dok = kvtest::LegeAn<xWeiterDoc>(rahmen, e, SlotXWeiter);
        auto* ansicht = dynamic_cast<xWeiterAnsicht*>(rahmen.GetHauptAnsicht(SlotXWeiter));
        ASSERT_NE(dok, nullptr);
        ASSERT_NE(ansicht, nullptr);
        const wchar_t* const namen[] = {L"Adler", L"Bären", L"Cobras", L"Dachse"};
        for (int i = 0; i < 16; ++i)
            ASSERT_TRUE(dok->BenenneTeilnehmer(i, KvStringW(i < 4 ? namen[i] : (L"Team " + std::to_wstring(i)).c_str())));
        const struct {
            int m;
            const wchar_t *a, *b;
            int toreA, toreB;
        } spiele[] = {{0, L"Adler", L"Bären", 3, 1}, {1, L"Cobras", L"Dachse", 2, 0}, {8, L"Adler", L"Cobras", 1, 0}};
        for (const auto& s : spiele) {
            ASSERT_TRUE(dok->SetzeFeld(s.m, 1, KvStringW(s.a)));
            ASSERT_TRUE(dok->SetzeFeld(s.m, 2, KvStringW(s.b)));
            ASSERT_TRUE(dok->TrageErgebnisEin(s.m, s.toreA, s.toreB));
        }
        ASSERT_TRUE(dok->GetTeilnehmer(0)->Weiter);
        const XWeiterPartie& p = *dok->GetPartie(0);
        kvtest::PumpeNachrichten();
        kvtest::ergebnisweg::PruefeAlleWege({"xWeiter / xRaus",
                                             [&] { kvtest::Klicke(*ansicht, kvtest::Punkt(*ansicht, p.ErgebnisBox, 20, 20)); },
                                             GleichstandAbgelehnt,
                                             [&] { return !p.Fertig; },
                                             Bytes(*dok, L"kvt"),
                                             dok});
        // "Abbruch" kam zuletzt: erst er nahm Adlers Sieg in "1:0" zurück.
        EXPECT_FALSE(dok->GetPartie(8)->Fertig);
        EXPECT_FALSE(dok->GetTeilnehmer(0)->Weiter);
    });
}

// Die Ligaphase im echten Programm, mit Plan und ohne K.-o.-Phase; die Teams heißen "T1" bis "T36".
CL8SPTurnierDok* NeueLigaphase(PruefApp& app, TurnierFrame& rahmen) {
    kvtest::AntworteMit(IDOK);  // Folgeplan: keiner
    kvtest::AntworteMit(IDYES); // Partien automatisch
    if (!rahmen.NeuesTurnier(cl8test::Einstellungen())) return nullptr;
    auto* dok = dynamic_cast<CL8SPTurnierDok*>(app.GetDokument(SlotCL8SP));
    for (int i = 0; dok && i < CL8SPTurnierDok::AnzahlTeilnehmer; ++i)
        dok->BenenneTeilnehmer(dok->GetTeilnehmer(i), KvStringW((L"T" + std::to_wstring(i + 1)).c_str()));
    kvtest::PumpeNachrichten();
    kvtest::LeereDialoge();
    return dok;
}

// Die Ergebnisfläche eines Spiels der Ligaphase (Spieltag oder Playoff).
template <class Ansicht> void KlickeErgebnis(Ansicht& ansicht, const Partie& p) {
    kvtest::Klicke(ansicht, kvtest::Punkt(ansicht, p.Rechteck, static_cast<int>(p.Rechteck.Width) / 2, 70));
}

// Ein Stand über 999 (gesetzt, nicht getippt) weist die Ligaphase nach dem Dialog ab; er kommt mit ihm
// wieder.
HWND UeberGrenzeAbgelehnt(HWND d) {
    kvtest::AntworteMit(IDOK); // die Meldung der Ligaphase
    kvtest::SetzeText(d, IDC_ERG_TORE1, L"1000");
    kvtest::Druecke(d, IDOK);
    return nullptr;
}

TEST_F(ErgebnisWeg, LigaphaseSpieltag) {
    Starte([&](TurnierFrame& rahmen) {
        CL8SPTurnierDok* dok = NeueLigaphase(app, rahmen);
        ASSERT_NE(dok, nullptr);
        auto* reiter = dynamic_cast<CL8SPReiter*>(rahmen.GetHauptAnsicht(SlotCL8SP));
        ASSERT_NE(reiter, nullptr);
        CL8SPPhasenAnsicht& tag = *reiter->GetSpieltag(0);
        Partie& p = *dok->GetPartie(0, 0);
        ASSERT_TRUE(dok->SetzeErgebnis(&p, 2, 1, true, false));
        kvtest::PumpeNachrichten();
        kvtest::ergebnisweg::PruefeAlleWege({"Ligaphase, Spieltag", [&] { KlickeErgebnis(tag, p); },
                                             UeberGrenzeAbgelehnt, [&] { return !p.Fertig; },
                                             Bytes(*dok, L"cl8"), dok});
    });
}

// Ein Duell, dessen Rückspiel per Los entschieden ist, mit einem Folgeplatz von Hand: erst das Hinspiel, dann
// das Rückspiel selbst (der Dialog wählt Los und Sieger vor). Abgelehnt wird ein Stand, der die Summe
// gleichstellt.
TEST_F(ErgebnisWeg, LigaphasePlayoffMitLos) {
    using A = CL8SPTurnierDok::PlayoffAntwort;
    using E = CL8SPTurnierDok::Ausgang;
    Starte([&](TurnierFrame& rahmen) {
        CL8SPTurnierDok* dok = NeueLigaphase(app, rahmen);
        ASSERT_NE(dok, nullptr);
        auto* reiter = dynamic_cast<CL8SPReiter*>(rahmen.GetHauptAnsicht(SlotCL8SP));
        ASSERT_NE(reiter, nullptr);
        cl8test::SpieleAlleSpieltage(*dok);
        reiter->SetAktivTab(CL8SPTurnierDok::PlayoffSeite);
        CL8PlayoffPhasenAnsicht& po = *reiter->GetPlayoff();
        Partie& hin = *dok->GetPlayoff(0, true);
        Partie& rueck = *dok->GetPlayoff(0, false);
        ASSERT_EQ(dok->SetzePlayoffTeam(0, 1, dok->GetTabelle()[8].Tln), A::Gesetzt);
        ASSERT_EQ(dok->SetzePlayoffTeam(0, 2, dok->GetTabelle()[23].Tln), A::Gesetzt);
        const auto entscheide = [&] {
            ASSERT_EQ(dok->SetzePlayoffErgebnis(&rueck, 1, 0, E::Offen), A::Gesetzt);
            ASSERT_EQ(dok->SetzePlayoffErgebnis(&hin, 2, 1, E::Ergebnis), A::Gesetzt);
            ASSERT_EQ(dok->SetzePlayoffErgebnis(&rueck, 1, 0, E::Los, 1), A::Gesetzt);
            ASSERT_TRUE(dok->SetzeFolgeplatz(0, KvStringW(L"Von Hand")));
            po.Aktualisiere();
            kvtest::PumpeNachrichten();
        };
        // Stellt die Summe gleich (3:3 oder 2:2 nach Toren).
        const auto gleichstand = [](const wchar_t* heim, const wchar_t* gast) {
            return [=](HWND d) -> HWND {
                kvtest::AntworteMit(IDOK); // "Gleichstand"
                ::CheckRadioButton(d, IDC_HRR_NORMAL, IDC_HRR_LOS, IDC_HRR_NORMAL);
                kvtest::DrueckeZumEnde(d, IDC_HRR_NORMAL);
                kvtest::SetzeText(d, IDC_HRR_TORE1, heim);
                kvtest::SetzeText(d, IDC_HRR_TORE2, gast);
                kvtest::Druecke(d, IDOK);
                return nullptr;
            };
        };
        entscheide();
        kvtest::ergebnisweg::PruefeAlleWege({"Ligaphase, Hinspiel", [&] { KlickeErgebnis(po, hin); },
                                             gleichstand(L"3", L"2"), [&] { return !hin.Fertig; },
                                             Bytes(*dok, L"cl8"), dok});
        entscheide();
        kvtest::ergebnisweg::PruefeAlleWege({"Ligaphase, Rückspiel per Los",
                                             [&] { KlickeErgebnis(po, rueck); }, gleichstand(L"1", L"0"),
                                             [&] { return !rueck.Fertig; }, Bytes(*dok, L"cl8"), dok});
    });
}

} // namespace
