// Jede Art über ihrem fertigen Spiel im echten Programm: nach "Ja" auf die Frage, ob es geändert werden soll,
// lassen Escape, der Schließknopf und eine Ablehnung mit Escape danach das Turnier Byte für Byte, wie es war;
// "Fertig" ohne neue Eingabe ebenso; "Offen" öffnet (kvtest::ergebnisweg). Die Tasten sind echte Eingaben.
// KV_TEST_FOKUS
#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/modes/freeform/IndividuellAnmeldung.h"
#include "app/modes/freeform/IndividuellePhasenAnsicht.h"
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/modes/groups/GruppenAnmeldung.h"
#include "app/modes/groups/GruppenPhasenAnsicht.h"
#include "app/modes/groups/GruppenTab.h"
#include "app/modes/groups/GruppenTurnierDok.h"
#include "app/modes/groups/SatzGrpAnmeldung.h"
#include "app/modes/groups/SatzGrpDok.h"
#include "app/modes/groups/SatzGrpTab.h"
#include "app/modes/icehockey/CHlPhasenAnsicht.h"
#include "app/modes/icehockey/ChlDok.h"
#include "app/modes/icehockey/ChlTab.h"
#include "app/modes/icehockey/EishockeyAnmeldung.h"
#include "app/modes/icehockey/EishockeyGrpPhasenAnsicht.h"
#include "app/modes/icehockey/EishockeyGrpTab.h"
#include "app/modes/icehockey/EishockeyGruppeDok.h"
#include "app/modes/icehockey/EishockeyRundenAnsicht.h"
#include "app/modes/icehockey/EishockeyRundenDok.h"
#include "app/modes/icehockeyleague/DELAnmeldung.h"
#include "app/modes/icehockeyleague/DELDok.h"
#include "app/modes/icehockeyleague/DELPhasenAnsicht.h"
#include "app/modes/icehockeyleague/DELPlayOFFAnsicht.h"
#include "app/modes/icehockeyleague/DELTab.h"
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
#include "app/modes/roundrobin/SatzJgJAnmeldung.h"
#include "app/modes/roundrobin/SatzJgJDok.h"
#include "app/modes/roundrobin/SatzJgjPhasenAnsicht.h"
#include "app/modes/rounds/RndAnsicht.h"
#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/RndHRAnsicht.h"
#include "app/modes/rounds/RndHRDok.h"
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/modes/rounds/SatzPhasenAnsicht.h"
#include "app/modes/rounds/SatzTurnierDok.h"
#include "app/openliga/OpenligaAnmeldung.h"
#include "app/openliga/OpenligaDok.h"
#include "app/openliga/OpenligadbAnsicht.h"
#include "app/resources/FolgeplanDialogeIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/program/TurnierFrame.h"
#include "tests/app/modes/leaguephase/CL8TestHilfe.h"
#include "tests/support/KvArtRundweg.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvErgebnisWeg.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvPlanHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvRundenHilfe.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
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
    SetzeJgJUmgebung(&umgebung, &umgebung);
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

void PruefeVierhundert(const Art& art);

// Der individuelle Plan, Fußball (fertig nach Entscheidung) und Eishockey (fertig nach Overtime): ein Stand
// über 999 lehnt erst das Dokument ab, der Dialog kommt mit ihm wieder; im Eishockey auch getippt (400 je
// Drittel).
TEST_F(ErgebnisWeg, Individuell) {
    Starte([&](TurnierFrame& rahmen) {
        for (const int modus : {0, 1}) {
            SCOPED_TRACE(modus);
            // Das nächste Turnier kommt erst, wenn dieses ohne Frage zu ist.
            const kvtest::SchliesstOhneSpeichern zu{rahmen};
            auto* dok =
                kvtest::LegeAn<IndividuellesTurnierDok>(rahmen, kvtest::FreierPlan(modus), SlotIndividuell);
            ASSERT_NE(dok, nullptr);
            auto* runde =
                dynamic_cast<IndividuellePhasenAnsicht*>(rahmen.GetOffeneArt(SlotIndividuell).Haupt.get());
            ASSERT_NE(runde, nullptr);
            ASSERT_TRUE(dok->FuegeTabelleHinzu(L"Liga"));
            for (const wchar_t* n : {L"Adler", L"Bären"}) {
                ASSERT_TRUE(dok->FuegeTeilnehmerHinzu(n));
                ASSERT_TRUE(dok->SetzeInTabelle(KvStringW(n), 0));
            }
            ASSERT_TRUE(dok->FuegeRundeHinzu(L"1. Spieltag"));
            ASSERT_TRUE(dok->FuegePartieHinzu(0, L"Adler", L"Bären", false, tm{}, true));
            IndividuellesTurnierDok::Stand stand;
            stand.Heim = 3;
            stand.Gast = 2;
            stand.Fertig = true;
            stand.Entscheidung = modus == 0;
            const int drittel[DelPartie::AnzahlDrittelwerte] = {1, 0, 0, 1, 1, 1, 1, 0, 0, 0};
            if (modus == 1) std::copy(std::begin(drittel), std::end(drittel), stand.Drittel);
            stand.Art = EHEntscheidung::Overtime;
            ASSERT_TRUE(dok->TrageStandEin(0, 0, stand));
            kvtest::PumpeNachrichten();
            const auto ablehnen = [modus](HWND d) -> HWND {
                kvtest::AntworteMit(IDOK); // die Meldung des Dokuments
                if (modus == 0) {
                    kvtest::SetzeText(d, IDC_HRR_TORE1, L"999");
                    kvtest::Druecke(d, IDC_HRR_PLUS1);
                } else {
                    // 1002 : 1001 nach Overtime: der Dialog nimmt es, das Dokument nicht.
                    kvtest::SetzeText(d, IDC_DEL_D1_HEIM, L"1000");
                    kvtest::SetzeText(d, IDC_DEL_D1_GAST, L"999");
                }
                kvtest::Druecke(d, IDOK);
                return nullptr;
            };
            const Art art{modus == 0 ? "Individuell Fußball" : "Individuell Eishockey",
                          [&] {
                              const Gdiplus::RectF k = runde->KastenVon(0);
                              kvtest::Klicke(*runde, kvtest::Punkt(*runde, k, static_cast<int>(k.Width) / 2, 65));
                          },
                          ablehnen,
                          [&] {
                              IndividuellesTurnierDok::SpielSicht s;
                              return dok->GetSpiel(0, 0, s) && !s.Fertig;
                          },
                          Bytes(*dok, L"kvt"), dok};
            if (modus == 1) PruefeVierhundert(art);
            kvtest::ergebnisweg::PruefeAlleWege(art);
        }
    });
}

// Der OpenligaDB-Plan (aus einer Datei, ohne Dienst): der Klick öffnet den Dialog ohne Frage; ein Stand über
// 999 lehnt erst der Plan ab, der Dialog kommt mit ihm wieder.
TEST_F(ErgebnisWeg, OpenligaPlan) {
    Starte([&](TurnierFrame& rahmen) {
        const kvtest::SchliesstOhneSpeichern zu{rahmen};
        const std::vector<unsigned char> plan = kvtest::OpenligaStartplan();
        const std::wstring pfad = temp.Datei(L"olg.kvt");
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, plan.data(), plan.size()));
        ASSERT_TRUE(rahmen.OeffneDatei(pfad.c_str()));
        auto* dok = dynamic_cast<OpenligaDok*>(app.GetDokument(SlotOpenliga));
        auto* ansicht = dynamic_cast<OpenligadbAnsicht*>(rahmen.GetHauptAnsicht(SlotOpenliga));
        ASSERT_NE(dok, nullptr);
        ASSERT_NE(ansicht, nullptr);
        ansicht->ZeigeSpieltag(0);
        RndHRPartie* p = dok->GetPartie(0, 0);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(dok->SetzeErgebnis(p, 3, 2, OpenligaDok::Ausgang::Entscheidung));
        kvtest::PumpeNachrichten();
        const auto ablehnen = [](HWND d) -> HWND {
            kvtest::AntworteMit(IDOK); // die Meldung des Plans
            kvtest::Druecke(d, IDC_HRR_NORMAL);
            kvtest::SetzeText(d, IDC_HRR_TORE1, L"999");
            kvtest::Druecke(d, IDC_HRR_PLUS1);
            kvtest::Druecke(d, IDOK);
            return nullptr;
        };
        kvtest::ergebnisweg::Art art{"OpenligaDB-Plan",
                                     [&] {
                                         kvtest::Klicke(*ansicht, kvtest::Punkt(*ansicht, p->Rechteck, 400, 60));
                                     },
                                     ablehnen,
                                     [&] { return !p->Fertig; },
                                     Bytes(*dok, L"kvt"),
                                     dok};
        art.ohneFrage = true;
        kvtest::ergebnisweg::PruefeAlleWege(art);
    });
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

// ---- Eishockey: ein fertiges Spiel "Ende Overtime 1 : 2" (Drittel 1:0, 0:1, 0:0, Overtime 0:1). Der Dialog
// zeigt es mit "Overtime"; "Normal" machte es 1:1, was Ligaphase und Gruppen im Dialog ablehnen.
DelStand OvertimeEinsZwei() {
    DelStand s;
    s.Heim = 1;
    s.Gast = 2;
    const int werte[DelPartie::AnzahlDrittelwerte] = {1, 0, 0, 1, 0, 0, 0, 1, 0, 0};
    std::copy(std::begin(werte), std::end(werte), s.Drittel);
    s.Fertig = true;
    s.Art = DelEntscheidung::Overtime;
    return s;
}

HWND EishockeyRemisAbgelehnt(HWND d) {
    kvtest::Druecke(d, IDC_DEL_NORMAL);
    kvtest::Druecke(d, IDOK);
    return d;
}

// 400 in jedem Drittel getippt (mit "Normal" 1200 : 1100, ein Sieger): der Dialog nimmt es, erst das Dokument
// lehnt es ab (über 999). Es meldet den Grund, und der Dialog kommt mit den 400ern wieder.
void PruefeVierhundert(const Art& art) {
    constexpr int Felder[] = {IDC_DEL_D1_HEIM, IDC_DEL_D1_GAST, IDC_DEL_D2_HEIM,
                              IDC_DEL_D2_GAST, IDC_DEL_D3_HEIM, IDC_DEL_D3_GAST};
    constexpr const wchar_t* Werte[] = {L"400", L"400", L"400", L"400", L"400", L"300"};
    SCOPED_TRACE("400 in jedem Drittel");
    kvtest::ergebnisweg::PruefeAblehnungNachDialog(
        art,
        [&](HWND d) {
            kvtest::Druecke(d, IDC_DEL_NORMAL);
            for (int i = 0; i < 6; ++i) kvtest::Tippe(d, Felder[i], Werte[i]);
        },
        [&](HWND d) {
            for (int i = 0; i < 6; ++i) EXPECT_EQ(kvtest::Text(d, Felder[i]), Werte[i]);
            EXPECT_TRUE(kvtest::IstAn(d, IDC_DEL_NORMAL));
        },
        L"Eingabe nicht möglich", L"1200:1100");
}

POINT EishockeyStand(KvAnsicht& seite, const DelPartie& p) {
    return kvtest::Punkt(seite, p.Rechteck, static_cast<int>(p.Rechteck.Width) / 2, 70);
}

TEST_F(ErgebnisWeg, EishockeyLigaphase) {
    Starte([&](TurnierFrame& rahmen) {
        ChlDok* dok = kvtest::LegeLigaphaseAn(rahmen);
        ASSERT_NE(dok, nullptr);
        auto* tab = dynamic_cast<ChlTab*>(rahmen.GetHauptAnsicht(SlotChl));
        ASSERT_NE(tab, nullptr);
        CHlPhasenAnsicht& tag = *tab->GetSpieltagSeite(0);
        const DelPartie& p = *dok->GetPartie(0, 0);
        ASSERT_TRUE(dok->TrageStandEin(0, 0, OvertimeEinsZwei()));
        kvtest::PumpeNachrichten();
        ASSERT_GT(p.Rechteck.Width, 0.0f);
        const Art art{"Eishockey-Ligaphase", [&] { kvtest::Klicke(tag, EishockeyStand(tag, p)); },
                      EishockeyRemisAbgelehnt, [&] { return !p.Fertig; }, Bytes(*dok, L"chl"), dok};
        PruefeVierhundert(art);
        kvtest::ergebnisweg::PruefeAlleWege(art);
    });
}

TEST_F(ErgebnisWeg, EishockeyGruppen) {
    Starte([&](TurnierFrame& rahmen) {
        ModusEinstellungen e = kvtest::EishockeyGruppen(2, 4);
        e.PunkteSieg = 3;
        e.PunkteOvertimeSieg = e.PunktePenaltySieg = 2;
        e.PunkteOvertimeNiederlage = e.PunktePenaltyNiederlage = 1;
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) {
            kvtest::Druecke(d, IDC_FP_KEINER);
            kvtest::Druecke(d, IDOK);
        });
        auto* dok = kvtest::LegeAn<EishockeyGruppeDok>(rahmen, e, SlotEishockeyGruppe);
        ASSERT_NE(dok, nullptr);
        auto* tab = dynamic_cast<EishockeyGrpTab*>(rahmen.GetHauptAnsicht(SlotEishockeyGruppe));
        ASSERT_NE(tab, nullptr);
        for (int g = 0; g < 2; ++g)
            for (int s = 0; s < 4; ++s)
                ASSERT_TRUE(dok->SetTeilnehmerName(g, s, KvStringW(((g ? L"B" : L"A") + std::to_wstring(s + 1)).c_str())));
        EishockeyGrpPhasenAnsicht& seite = *tab->GetGruppenSeite(0);
        const DelPartie& p = *dok->GetPartie(0, 0);
        ASSERT_TRUE(dok->TrageStandEin(0, 0, OvertimeEinsZwei()));
        kvtest::PumpeNachrichten();
        ASSERT_GT(p.Rechteck.Width, 0.0f);
        const Art art{"Eishockey-Gruppen", [&] { kvtest::Klicke(seite, EishockeyStand(seite, p)); },
                      EishockeyRemisAbgelehnt, [&] { return !p.Fertig; }, Bytes(*dok, L"egr"), dok};
        PruefeVierhundert(art);
        kvtest::ergebnisweg::PruefeAlleWege(art);
    });
}

// Ohne Rückspiele lehnt das Dokument ein Remis ab: Meldung "Gleichstand", der Dialog kommt mit dem Getippten.
TEST_F(ErgebnisWeg, EishockeyRunden) {
    Starte([&](TurnierFrame& rahmen) {
        rahmen.SetWindowPos(HWND_TOP, 0, 0, 1280, 1000, SWP_SHOWWINDOW);
        ModusEinstellungen e;
        e.Modus = eishockey::ModusRunden;
        e.FeldGroesse = 4;
        e.RueckspielGruppeRunde = false;
        kvtest::LeereDialoge();
        auto* dok = kvtest::LegeAn<EishockeyRundenDok>(rahmen, e, SlotEishockeyRunden);
        ASSERT_NE(dok, nullptr);
        auto* v = dynamic_cast<EishockeyRundenAnsicht*>(rahmen.GetHauptAnsicht(SlotEishockeyRunden));
        ASSERT_NE(v, nullptr);
        bool doppelt = false;
        ASSERT_TRUE(dok->BenenneInErsterRunde(0, 1, KvStringW(L"Adler"), doppelt));
        ASSERT_TRUE(dok->BenenneInErsterRunde(0, 2, KvStringW(L"Bären"), doppelt));
        const DelPartie& p = *dok->GetPartie(0, false, 0);
        ASSERT_TRUE(dok->TrageStandEin(0, false, 0, OvertimeEinsZwei()));
        v->Aktualisiere();
        kvtest::PumpeNachrichten();
        ASSERT_GT(p.Rechteck.Width, 0.0f);
        const auto remis = [](HWND d) -> HWND {
            kvtest::Druecke(d, IDC_DEL_NORMAL);
            kvtest::AntworteMit(IDOK); // "Gleichstand"
            kvtest::Druecke(d, IDOK);
            return nullptr;
        };
        const Art art{"Eishockey-Runden", [&] { kvtest::Klicke(*v, EishockeyStand(*v, p)); },
                      remis, [&] { return !p.Fertig; }, Bytes(*dok, L"kvt"), dok};
        PruefeVierhundert(art);
        kvtest::ergebnisweg::PruefeAlleWege(art);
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

// Zwei Gruppen zu vier ohne K.-o.-Phase (der Folgeplan bekommt "Keiner"), die Teilnehmer heißen vorsilbe0 bis
// vorsilbe7; null, wenn das Turnier nicht entstand.
template <class Dok>
Dok* ZweiGruppen(TurnierFrame& rahmen, ModusEinstellungen e, TurnierSlot slot, const wchar_t* vorsilbe) {
    e.AnzahlGruppen = 2;
    e.TeilnehmerProGruppe = 4;
    e.AnzahlTeilnehmer = 8;
    e.Titel = L"Gruppen";
    kvtest::LeereDialoge();
    kvtest::FuehreDialog([](HWND d) {
        kvtest::Druecke(d, IDC_FP_KEINER);
        kvtest::Druecke(d, IDOK);
    });
    auto* dok = kvtest::LegeAn<Dok>(rahmen, e, slot);
    for (int i = 0; dok && i < 8; ++i)
        if (!dok->BenenneTeilnehmer(dok->GetTeilnehmer(i),
                                    KvStringW((vorsilbe + std::to_wstring(i)).c_str())))
            return nullptr;
    return dok;
}

// Das Gruppenturnier: die Marke einer Seite fällt erst mit einem neuen Ergebnis; ein Stand über 999 weist das
// Dokument nach dem Dialog ab, der Dialog kommt mit ihm wieder.
TEST_F(ErgebnisWeg, Gruppen) {
    Starte([&](TurnierFrame& rahmen) {
        const kvtest::SchliesstOhneSpeichern zu{rahmen};
        ModusEinstellungen e;
        e.Modus = GruppenTurnierDok::ModusEinfach;
        e.PunkteSieg = 3;
        e.PunkteUnentschieden = 1;
        auto* dok = ZweiGruppen<GruppenTurnierDok>(rahmen, e, SlotGruppen, L"T");
        ASSERT_NE(dok, nullptr);
        auto* tab = dynamic_cast<GruppenTab*>(rahmen.GetHauptAnsicht(SlotGruppen));
        ASSERT_NE(tab, nullptr);
        GruppenPhasenAnsicht& seite = *tab->GetGruppenSeite(0);
        Partie& p = *dok->GetGruppenPartie(0, 0);
        ASSERT_TRUE(dok->SetzeErgebnis(&p, 3, 2, true, false));
        p.Heim->Flag = true;
        kvtest::PumpeNachrichten();
        ASSERT_GT(p.Rechteck.Width, 0.0f);
        kvtest::ergebnisweg::PruefeAlleWege(
            {"Gruppen",
             [&] {
                 kvtest::Klicke(seite,
                                kvtest::Punkt(seite, p.Rechteck, static_cast<int>(p.Rechteck.Width) / 2, 20));
             },
             UeberGrenzeAbgelehnt, [&] { return !p.Fertig; }, Bytes(*dok, L"grp"), dok});
    });
}

// Der Satzmodus Gruppe über einem fertigen Satz: Punkte über 999 weist das Dokument nach dem Dialog ab, der
// Dialog kommt mit ihnen wieder; "Offen" öffnet den Satz.
TEST_F(ErgebnisWeg, SatzGruppen) {
    Starte([&](TurnierFrame& rahmen) {
        const kvtest::SchliesstOhneSpeichern zu{rahmen};
        ModusEinstellungen e;
        e.Modus = SatzGrpDok::Modus;
        e.SatzBestOf = 3;
        e.SpieleProPartie = 1;
        e.PunkteSieg = 2;
        e.PunkteUnentschieden = 1;
        auto* dok = ZweiGruppen<SatzGrpDok>(rahmen, e, SlotSatzGrp, L"S");
        ASSERT_NE(dok, nullptr);
        auto* tab = dynamic_cast<SatzGrpTab*>(rahmen.GetHauptAnsicht(SlotSatzGrp));
        ASSERT_NE(tab, nullptr);
        SatzJgJRundenPartie& p = dok->GetGruppenRunde(0)->Partien[0];
        SatzJgjSpiele& spiel = p.Spiele[0];
        SatzPartien& satz = spiel.Saetze[0];
        ASSERT_TRUE(dok->SetzeSatz(&p, &spiel, &satz, 25, 20, SatzGrpDok::Satzstand::Fertig));
        kvtest::PumpeNachrichten();
        tab->UpdateWindow();
        ASSERT_GT(satz.SatzBox.Width, 0.0f);
        const auto ablehnen = [](HWND d) -> HWND {
            kvtest::AntworteMit(IDOK); // die Meldung des Dokuments
            kvtest::SetzeText(d, IDC_HRR_TORE1, L"1000");
            kvtest::Druecke(d, IDOK);
            return nullptr;
        };
        kvtest::ergebnisweg::PruefeAlleWege(
            {"Satzmodus Gruppe",
             [&] {
                 const Gdiplus::RectF& k = satz.SatzBox;
                 kvtest::Klicke(*tab, static_cast<int>(k.X + k.Width / 2) - tab->GetScrollPosx(),
                                static_cast<int>(k.Y + k.Height / 2) - tab->GetScrollPosy());
             },
             ablehnen, [&] { return !satz.SatzFertig; }, Bytes(*dok, L"sgr"), dok});
    });
}

// ---- K.-o.-Runden: der Ergebnisdialog 130 zeigt Stand, Art und beim Los den Sieger; ein Unentschieden als
// normales Ergebnis lehnt die Ansicht ab, und der Dialog kommt mit dem Getippten wieder.
HWND RundenUnentschieden(HWND d) {
    kvtest::AntworteMit(IDOK); // "Kein unentschieden möglich" und die Geschwister
    ::CheckRadioButton(d, IDC_HRR_NORMAL, IDC_HRR_LOS, IDC_HRR_NORMAL);
    kvtest::DrueckeZumEnde(d, IDC_HRR_NORMAL);
    kvtest::SetzeText(d, IDC_HRR_TORE1, L"1");
    kvtest::SetzeText(d, IDC_HRR_TORE2, L"1");
    kvtest::Druecke(d, IDOK);
    return nullptr;
}

// Ein Spiel je Paarung, nach Entscheidung 3:2 gewonnen: Adler steht in der Siegerliste und im Finale.
TEST_F(ErgebnisWeg, RundenEinSpiel) {
    Starte([&](TurnierFrame& rahmen) {
        ModusEinstellungen e;
        e.Modus = RndDok::Modus;
        e.FeldGroesse = 4;
        e.Titel = L"Pokal";
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDYES); // Spiel um Platz 3
        auto* dok = kvtest::LegeAn<RndDok>(rahmen, e, SlotRnd);
        ASSERT_NE(dok, nullptr);
        auto* v = dynamic_cast<RndAnsicht*>(rahmen.GetHauptAnsicht(SlotRnd));
        ASSERT_NE(v, nullptr);
        const wchar_t* namen[] = {L"Adler", L"Bären", L"Cobras", L"Dachse"};
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(dok->AddTeilnehmer(namen[i]));
            ASSERT_TRUE(dok->SetzePlatz(0, i / 2, 1 + i % 2, namen[i]));
        }
        ASSERT_EQ(dok->TrageErgebnisEin(0, 0, 3, 2, RndEntscheidung::Entscheidung, true),
                  RndDok::Eingetragen);
        v->ZeigeRunde(0);
        kvtest::PumpeNachrichten();
        const RndPartie& p = *dok->GetPartie(0, 0);
        kvtest::ergebnisweg::PruefeAlleWege(
            {"Runden, ein Spiel", [&] { kvtest::runden::KlickeFeld(*v, p, RundenPlanAnsicht::FeldErgebnis); },
             RundenUnentschieden, [&] { return !p.Fertig; }, Bytes(*dok, L"rnd"), dok});
    });
}

// Hin- und Rückspiel: das Endspiel per Los (der Dialog geht ohne Frage auf, "Offen" lässt ein fertiges
// Endspiel, wie es ist). Ein fertiges Rückspiel, das mit dem Hinspiel die Paarung nach Entscheidung gewann,
// fragt, ob es gelöscht werden soll; "Nein" lässt beide Spiele und den Sieger.
TEST_F(ErgebnisWeg, RundenHinUndRueck) {
    Starte([&](TurnierFrame& rahmen) {
        ModusEinstellungen e;
        e.Modus = RndHRDok::Modus;
        e.FeldGroesse = 4;
        e.Titel = L"Pokal";
        kvtest::LeereDialoge();
        auto* dok = kvtest::LegeAn<RndHRDok>(rahmen, e, SlotRndHR);
        ASSERT_NE(dok, nullptr);
        auto* v = dynamic_cast<RndHRAnsicht*>(rahmen.GetHauptAnsicht(SlotRndHR));
        ASSERT_NE(v, nullptr);
        const wchar_t* namen[] = {L"Adler", L"Bären", L"Cobras", L"Dachse"};
        for (int n = 0; n < 4; ++n)
            ASSERT_TRUE(dok->BenenneTeilnehmer(n, namen[n]));
        for (int m = 0; m < 2; ++m) {
            ASSERT_TRUE(dok->SetzeSeite(0, m, 1, 2 * m));
            ASSERT_TRUE(dok->SetzeSeite(0, m, 2, 2 * m + 1));
        }
        ASSERT_EQ(dok->TrageErgebnisEin(0, 0, 1, 1, RndEntscheidung::Normal, false), RndHRDok::Offen);
        ASSERT_EQ(dok->TrageErgebnisEin(1, 0, 3, 2, RndEntscheidung::Entscheidung, true),
                  RndHRDok::Entschieden);
        const int endspiel = dok->GetAnzahlRunden() - 1;
        ASSERT_TRUE(dok->SetzeSeite(endspiel, 0, 1, 0));
        ASSERT_TRUE(dok->SetzeSeite(endspiel, 0, 2, 1));
        ASSERT_EQ(dok->TrageErgebnisEin(endspiel, 0, 0, 0, RndEntscheidung::Los, false),
                  RndHRDok::Entschieden);
        v->ZeigeRunde(endspiel);
        kvtest::PumpeNachrichten();
        const RndHRPartie& p = *dok->GetPartie(endspiel, 0);
        kvtest::ergebnisweg::Art art{
            "Runden, Hin und Rück: Endspiel per Los",
            [&] { kvtest::runden::KlickeFeld(*v, p, RundenPlanAnsicht::FeldErgebnis); },
            RundenUnentschieden,
            [&] { return !p.Fertig; },
            Bytes(*dok, L"kvt"),
            dok};
        art.ohneFrage = true;
        art.offenLaesst = true;
        kvtest::ergebnisweg::PruefeAlleWege(art);
        EXPECT_TRUE(p.NachLos);
        EXPECT_EQ(dok->GetPartie(endspiel, 0)->ToreGast, 1);

        // Die gezeigte Runde steht in der Datei: erst zeigen, dann vergleichen.
        v->ZeigeRunde(1);
        kvtest::PumpeNachrichten();
        const std::vector<unsigned char> vorher = Bytes(*dok, L"kvt")();
        dok->SetAenderungsStatus(0);
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDNO);
        kvtest::runden::KlickeFeld(*v, *dok->GetPartie(1, 0), RundenPlanAnsicht::FeldErgebnis);
        ASSERT_EQ(kvtest::Dialoge().size(), 1u);
        EXPECT_EQ(Bytes(*dok, L"kvt")(), vorher);
        EXPECT_FALSE(dok->GetAenderungsStatus());
        EXPECT_TRUE(dok->GetPartie(1, 0)->NachEntscheidung);
    });
}

// Sätze: Anna gewann 11:5 und 11:7. Nach "Ja" über dem ersten Satz bleibt er fertig, und mit ihm der zweite,
// bis der Dialog einen neuen Stand oder "Offen" bringt; gleiche Punkte lehnt die Ansicht ab.
TEST_F(ErgebnisWeg, RundenSaetze) {
    Starte([&](TurnierFrame& rahmen) {
        ModusEinstellungen e;
        e.Modus = SatzTurnierDok::Modus;
        e.FeldGroesse = 4;
        e.SatzBestOf = 3;
        e.Titel = L"Tischtennis-Pokal";
        kvtest::LeereDialoge();
        auto* dok = kvtest::LegeAn<SatzTurnierDok>(rahmen, e, SlotSatzTurnier);
        ASSERT_NE(dok, nullptr);
        auto* v = dynamic_cast<SatzPhasenAnsicht*>(rahmen.GetHauptAnsicht(SlotSatzTurnier));
        ASSERT_NE(v, nullptr);
        ASSERT_TRUE(dok->SetzePlatz(0, 0, 1, L"Anna"));
        ASSERT_TRUE(dok->SetzePlatz(0, 0, 2, L"Berta"));
        ASSERT_EQ(dok->TrageSatzEin(0, 0, 0, 11, 5), SatzTurnierDok::Eingetragen);
        ASSERT_EQ(dok->TrageSatzEin(0, 0, 1, 11, 7), SatzTurnierDok::Eingetragen);
        v->ZeigeRunde(0);
        kvtest::PumpeNachrichten();
        const SatzRundenPartie& p = *dok->GetPartie(0, 0);
        kvtest::ergebnisweg::PruefeAlleWege(
            {"Runden, Sätze",
             [&] {
                 kvtest::runden::KlickeKasten(*v, p, p.Saetze[0].SatzBox, RundenPlanAnsicht::FeldErgebnis);
             },
             RundenUnentschieden, [&] { return !p.Saetze[0].SatzFertig; }, Bytes(*dok, L"stz"), dok});
    });
}

// ---- Eishockey-Liga: eine Liga mit vier Mannschaften "T1" bis "T4", besetzten Spielen und Pre-Playoffs
// über drei Spiele.
DELDok* NeueEishockeyLiga(TurnierFrame& rahmen, DELTab*& tab) {
    kvtest::LeereDialoge();
    kvtest::AntworteMit(IDYES); // "Partien besetzen"
    auto* dok = kvtest::LegeAn<DELDok>(rahmen, kvtest::EishockeyLiga(4, L"Eisliga"), SlotDEL);
    tab = dynamic_cast<DELTab*>(rahmen.GetHauptAnsicht(SlotDEL));
    for (int i = 0; dok && i < 4; ++i)
        dok->BenenneTeilnehmer(i, KvStringW((L"T" + std::to_wstring(i + 1)).c_str()));
    kvtest::PumpeNachrichten();
    kvtest::LeereDialoge();
    return tab ? dok : nullptr;
}

// Ein Spiel des Spieltags, "Ende Overtime 1 : 2": der Dialog zeigt es mit "Overtime", "Fertig" behält es.
TEST_F(ErgebnisWeg, EishockeyLigaSpieltag) {
    Starte([&](TurnierFrame& rahmen) {
        DELTab* tab = nullptr;
        DELDok* dok = NeueEishockeyLiga(rahmen, tab);
        ASSERT_NE(dok, nullptr);
        DELPhasenAnsicht& tag = *tab->GetPhasen();
        const DelPartie& p = *dok->GetPartie(0, 0);
        ASSERT_TRUE(dok->TrageStandEin(0, 0, OvertimeEinsZwei()));
        kvtest::PumpeNachrichten();
        ASSERT_GT(p.Rechteck.Width, 0.0f);
        const Art art{"Eishockey-Liga, Spieltag", [&] { kvtest::Klicke(tag, EishockeyStand(tag, p)); },
                      EishockeyRemisAbgelehnt, [&] { return !p.Fertig; }, Bytes(*dok, L"del"), dok};
        PruefeVierhundert(art);
        kvtest::ergebnisweg::PruefeAlleWege(art);
    });
}

// Das erste Spiel einer Pre-Playoff-Serie, "Ende Overtime 1 : 2", nach dem das zweite die Serie entschied (T2
// steht in der Liste der Stufe): nur ein neuer Stand oder "Offen" nimmt es und das zweite Spiel zurück. Einen
// Gleichstand als Endstand meldet die Liga, der Dialog kommt mit ihm wieder.
TEST_F(ErgebnisWeg, EishockeyLigaPlayoff) {
    Starte([&](TurnierFrame& rahmen) {
        DELTab* tab = nullptr;
        DELDok* dok = NeueEishockeyLiga(rahmen, tab);
        ASSERT_NE(dok, nullptr);
        tab->SetAktivTab(1);
        DELPlayOFFAnsicht& po = *tab->GetPlayoffs();
        ASSERT_TRUE(dok->SetzeSerie(0, 0, L"T1", L"T2"));
        ASSERT_TRUE(dok->TrageSerienStandEin(0, 0, 0, OvertimeEinsZwei()));
        DelStand zweites;
        zweites.Heim = 2;
        zweites.Drittel[0] = 2;
        zweites.Fertig = true;
        ASSERT_TRUE(dok->TrageSerienStandEin(0, 0, 1, zweites));
        ASSERT_EQ(dok->GetStufe(0)->Qualifiziert.GetAnzahlElemente(), 1);
        const SatzPartien& erstes = dok->GetSerie(0, 0)->Spiele[0];
        po.Aktualisiere();
        kvtest::PumpeNachrichten();
        ASSERT_GT(erstes.SatzBox.Width, 0.0f);
        const auto remis = [](HWND d) -> HWND {
            kvtest::Druecke(d, IDC_DEL_NORMAL);
            kvtest::AntworteMit(IDOK); // "Gleichstand"
            kvtest::Druecke(d, IDOK);
            return nullptr;
        };
        const Art art{"Eishockey-Liga, Playoffs",
                      [&] {
                          kvtest::Klicke(po, kvtest::Punkt(po, erstes.SatzBox,
                                                           static_cast<int>(erstes.SatzBox.Width) / 2, 70));
                      },
                      remis, [&] { return !erstes.SatzFertig; }, Bytes(*dok, L"del"), dok};
        PruefeVierhundert(art);
        kvtest::ergebnisweg::PruefeAlleWege(art);
        // "Offen" kam zuletzt: mit dem ersten Spiel ging das zweite und der Sieger der Serie.
        EXPECT_FALSE(dok->GetSerie(0, 0)->Spiele[1].SatzFertig);
        EXPECT_EQ(dok->GetStufe(0)->Qualifiziert.GetAnzahlElemente(), 0);
    });
}


// Satzmodus Jeder gegen Jeden: ein gebuchter Satz über seinen Ergebnisdialog. Gleiche Punkte lehnt die
// Ansicht ab, der Dialog kommt mit ihnen wieder.
TEST_F(ErgebnisWeg, SatzJederGegenJeden) {
    umgebung.Einstellungen.Modus = SatzJgJDok::Modus;
    umgebung.Einstellungen.AnzahlTeilnehmer = 4;
    umgebung.Einstellungen.SatzBestOf = 3;
    umgebung.Einstellungen.SpieleProPartie = 1;
    umgebung.Einstellungen.PunkteSieg = 2;
    SetzeSatzJgJUmgebung(&umgebung);
    Starte([&](TurnierFrame& rahmen) {
        rahmen.NeuesTurnier(umgebung.Einstellungen);
        auto* dok = dynamic_cast<SatzJgJDok*>(app.GetDokument(SlotSatzJgJ));
        auto* plan = dynamic_cast<SatzJgjPhasenAnsicht*>(rahmen.GetHauptAnsicht(SlotSatzJgJ));
        ASSERT_NE(dok, nullptr);
        ASSERT_NE(plan, nullptr);
        for (int i = 0; i < dok->GetAnzahlTeilnehmer(); ++i)
            ASSERT_TRUE(dok->BenenneTeilnehmer(
                dok->GetTeilnehmer(i), KvStringW(std::wstring(1, static_cast<wchar_t>(L'A' + i)).c_str())));
        SatzJgJRundenPartie& p = dok->GetRunde(0)->Partien[0];
        SatzPartien& satz = p.Spiele[0].Saetze[0];
        ASSERT_TRUE(dok->SetzeSatz(&p, &p.Spiele[0], &satz, 11, 7, SatzJgJDok::Satzstand::Fertig));
        plan->Aktualisiere();
        kvtest::PumpeNachrichten();
        const auto gleich = [](HWND d) -> HWND {
            kvtest::Tippe(d, IDC_HRR_TORE1, L"9");
            kvtest::Tippe(d, IDC_HRR_TORE2, L"9");
            kvtest::AntworteMit(IDOK); // "Ergebnisse gleich"
            kvtest::Druecke(d, IDOK);
            return nullptr;
        };
        kvtest::ergebnisweg::PruefeAlleWege(
            {"Satzmodus Jeder gegen Jeden",
             [&] { kvtest::Klicke(*plan, kvtest::Punkt(*plan, satz.SatzBox, 25, 15)); }, gleich,
             [&] { return !satz.SatzFertig; }, Bytes(*dok, L"kvt"), dok});
    });
    SetzeSatzJgJUmgebung(nullptr);
}

} // namespace
