// Jede Art über ihrem fertigen Spiel im echten Programm: nach "Ja" auf die Frage, ob es geändert werden soll,
// lassen Escape, der Schließknopf und eine Ablehnung mit Escape danach das Turnier Byte für Byte, wie es war;
// "Fertig" ohne neue Eingabe ebenso; "Offen" öffnet (kvtest::ergebnisweg). Die Tasten sind echte Eingaben.
// KV_TEST_FOKUS
#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/modes/freeform/IndividuellAnmeldung.h"
#include "app/modes/freeform/IndividuellePhasenAnsicht.h"
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/modes/roundrobin/JgJAnmeldung.h"
#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/modes/roundrobin/JgjPhasenAnsicht.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/program/TurnierFrame.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvErgebnisWeg.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvPlanHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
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

// Der individuelle Plan, Fußball (fertig nach Entscheidung) und Eishockey (fertig nach Overtime): ein Stand
// über 999 lehnt erst das Dokument ab, der Dialog kommt mit ihm wieder.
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
            kvtest::ergebnisweg::PruefeAlleWege(
                {modus == 0 ? "Individuell Fußball" : "Individuell Eishockey",
                 [&] {
                     const Gdiplus::RectF k = runde->KastenVon(0);
                     kvtest::Klicke(*runde, kvtest::Punkt(*runde, k, static_cast<int>(k.Width) / 2, 65));
                 },
                 ablehnen,
                 [&] {
                     IndividuellesTurnierDok::SpielSicht s;
                     return dok->GetSpiel(0, 0, s) && !s.Fertig;
                 },
                 Bytes(*dok, L"kvt"), dok});
        }
    });
}

} // namespace
