// Die Tabellen des individuellen Plans am rechten Rand, im Programm unter Xvfb: je Tabelle ein Knopf über
// ihrem Titel (benennt sie um), das Namensfeld über einer Zeile (Enter benennt den Teilnehmer um und geht zur
// nächsten Zeile, leer und doppelt werden gemeldet), die Sperre während des Abgleichs und das Kontextmenü.
#include "app/modes/freeform/IndividuelleAnsicht.h"
#include "app/modes/freeform/IndividuellePhasenAnsicht.h"
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/resources/IndividuellAnsichtenIds.h"
#include "app/shell/kinds/ModusEinstellungen.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvPlanHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvtest::DialogTitel;
using kvtest::Text;

std::wstring FeldText(const IndividuelleAnsicht& pane) {
    wchar_t text[64] = {};
    ::GetWindowTextW(pane.GetNamensFeld().GetHwnd(), text, 63);
    return text;
}

void Enter(IndividuelleAnsicht& pane, const wchar_t* text) {
    HWND feld = pane.GetNamensFeld().GetHwnd();
    ::SetWindowTextW(feld, text);
    ::SendMessageW(feld, EM_SETMODIFY, TRUE, 0);
    ::SendMessageW(pane, WM_COMMAND, MAKEWPARAM(IndividuelleAnsicht::NamensFeldId, NamensFeld::EnterCode),
                   reinterpret_cast<LPARAM>(feld));
}

} // namespace

TEST(IndividuellTabellen, KnoepfeUndNamensfeld) {
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    app.ohneSpeicherfrage = true;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        const ModusEinstellungen e = kvtest::FreierPlan(0);
        auto* dok = kvtest::LegeAn<IndividuellesTurnierDok>(rahmen, e, SlotIndividuell);
        ASSERT_NE(dok, nullptr);
        auto* pane = dynamic_cast<IndividuelleAnsicht*>(rahmen.GetOffeneArt(SlotIndividuell).Bereich.get());
        ASSERT_NE(pane, nullptr);
        // Drei Tabellen mit 2, 0 und 1 Zeilen: Zeilen bei 65 und 115, die dritte bei 345; Knöpfe 63 darüber.
        for (const wchar_t* t : {L"Nord", L"Mitte", L"Süd"}) ASSERT_TRUE(dok->FuegeTabelleHinzu(t));
        const std::pair<const wchar_t*, int> tln[] = {{L"Adler", 0}, {L"Bären", 0}, {L"Füchse", 2}};
        for (const auto& [name, tabelle] : tln) {
            ASSERT_TRUE(dok->FuegeTeilnehmerHinzu(name));
            ASSERT_TRUE(dok->SetzeInTabelle(KvStringW(name), tabelle));
        }
        EXPECT_EQ(pane->ZeilenKasten(0, 1).Y, 115.0f);
        EXPECT_EQ(pane->ZeilenKasten(2, 0).Y, 345.0f);
        RECT knopf{};
        const int erwartet[] = {2, 192, 282};
        for (int t = 0; t < 3; ++t) {
            ASSERT_NE(pane->GetKnopf(t), nullptr);
            ::GetWindowRect(pane->GetKnopf(t), &knopf);
            ::MapWindowPoints(nullptr, *pane, reinterpret_cast<POINT*>(&knopf), 2);
            EXPECT_EQ(knopf.top, erwartet[t]) << t;
            EXPECT_EQ(knopf.right - knopf.left, 32);
        }
        ::MoveWindow(rahmen, 0, 0, 1280, 900, TRUE);
        ::UpdateWindow(rahmen);

        // Der Knopf der zweiten Tabelle benennt sie um; eine gelöschte Tabelle nimmt ihren Knopf mit.
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) {
            EXPECT_EQ(kvtest::Text(d, IDC_IND_NAME), L"Mitte");
            kvtest::SetzeText(d, IDC_IND_NAME, L"Zentrum");
            kvtest::Druecke(d, IDC_IND_ANLEGEN);
        });
        ::SendMessageW(pane->GetKnopf(1), BM_CLICK, 0, 0);
        kvtest::PumpeNachrichten();
        EXPECT_EQ(Text(dok->GetTabelle(1)->Name), L"Zentrum");
        ASSERT_TRUE(dok->LoescheTabelle(1));
        EXPECT_EQ(pane->GetKnopf(2), nullptr);

        // Klick auf Bären: das Feld liegt über der Zeile; Enter benennt um und geht weiter, nach der letzten
        // Zeile der letzten Tabelle wieder zur ersten.
        const Gdiplus::RectF baeren = pane->ZeilenKasten(0, 1);
        kvtest::Klicke(*pane, kvtest::Punkt(*pane, baeren, 50, 20));
        EXPECT_TRUE(pane->GetNamensFeld().IstSichtbar());
        EXPECT_EQ(FeldText(*pane), L"Bären");
        EXPECT_EQ(pane->GetNamensFeld().GetEcke().y, static_cast<int>(baeren.Y) - pane->GetScrollPosy());
        Enter(*pane, L"  Braunbären ");
        EXPECT_EQ(Text(dok->GetTabelle(0)->Reihen[1].Name), L"Braunbären");
        EXPECT_TRUE(dok->GetAenderungsStatus());
        EXPECT_EQ(pane->GetNamensTabelle(), 1);
        EXPECT_EQ(FeldText(*pane), L"Füchse");
        Enter(*pane, L"Füchse");
        EXPECT_EQ(pane->GetNamensTabelle(), 0);
        EXPECT_EQ(pane->GetNamensReihe(), 0);

        // Leer und doppelt: gemeldet, nichts umbenannt, das Feld bleibt bei seiner Zeile.
        kvtest::LeereDialoge();
        Enter(*pane, L"   ");
        Enter(*pane, L"Füchse");
        EXPECT_EQ(DialogTitel(), (std::vector<std::wstring>{L"Falsche Eingabe", L"Name doppelt"}));
        EXPECT_EQ(Text(dok->GetTabelle(0)->Reihen[0].Name), L"Adler");
        EXPECT_EQ(pane->GetNamensReihe(), 0);
        // Escape schließt das Feld ohne Umbenennen.
        ::SetWindowTextW(pane->GetNamensFeld().GetHwnd(), L"Habichte");
        ::SendMessageW(pane->GetNamensFeld().GetHwnd(), WM_KEYDOWN, VK_ESCAPE, 0);
        EXPECT_FALSE(pane->GetNamensFeld().IstSichtbar());
        EXPECT_EQ(pane->GetNamensTabelle(), -1);
        EXPECT_EQ(Text(dok->GetTabelle(0)->Reihen[0].Name), L"Adler");
        // Ein Klick neben die Zeilen übernimmt einen freien Namen und schließt das Feld.
        kvtest::Klicke(*pane, kvtest::Punkt(*pane, pane->ZeilenKasten(0, 0), 50, 20));
        ::SetWindowTextW(pane->GetNamensFeld().GetHwnd(), L"Adlerhorst");
        kvtest::Klicke(*pane, 400, 600);
        EXPECT_FALSE(pane->GetNamensFeld().IstSichtbar());
        EXPECT_EQ(Text(dok->GetTabelle(0)->Reihen[0].Name), L"Adlerhorst");

        // "Logo entfernen" über das Kontextmenü der Zeile; neben den Zeilen gibt es nichts zu entfernen.
        ASSERT_TRUE(dok->SetzeLogo(L"Füchse", L"Liste", 3));
        const POINT suedZeile = kvtest::Punkt(*pane, pane->ZeilenKasten(1, 0), 50, 20);
        kvtest::WaehleKontextBefehl(*pane, 400, 600, ID_IND_LOGO_WEG);
        EXPECT_EQ(dok->FindeTeilnehmer(L"Füchse")->IndexIcon, 3);
        kvtest::WaehleKontextBefehl(*pane, suedZeile.x, suedZeile.y, ID_IND_LOGO_WEG);
        EXPECT_EQ(dok->FindeTeilnehmer(L"Füchse")->IndexIcon, -1);
        EXPECT_EQ(Text(dok->FindeTeilnehmer(L"Füchse")->ImageListName), L"");

        // Während des Abgleichs: weder Feld noch Kontextmenü.
        kvtest::LeereDialoge();
        dok->SetOpenligaSyncAktiv(true);
        kvtest::Klicke(*pane, kvtest::Punkt(*pane, baeren, 50, 20));
        ::SendMessageW(*pane, WM_RBUTTONDOWN, 0, MAKELPARAM(50, 100));
        dok->SetOpenligaSyncAktiv(false);
        EXPECT_EQ(DialogTitel(), (std::vector<std::wstring>{L"Achtung", L"Achtung"}));
        EXPECT_FALSE(pane->GetNamensFeld().IstSichtbar());
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"IndividuellTabellen0.png")));
    };
    ASSERT_EQ(app.Starte(temp.Pfad() + L"\\"), 0);
}
