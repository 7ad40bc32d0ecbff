// Die Tabellen des individuellen Plans am rechten Rand, im Programm unter Xvfb: je Tabelle ein Knopf über
// ihrem Titel (benennt sie um), das Namensfeld über einer Zeile (Enter benennt den Teilnehmer um und geht zur
// nächsten Zeile, leer und doppelt werden gemeldet), die Sperre während des Abgleichs und das Kontextmenü;
// was die Tabellen nach einem Spieltag zeichnen.
#include "app/modes/freeform/IndividuellAnmeldung.h"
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
#include "tests/support/KvZeichnung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using kvtest::DialogTitel;
using kvtest::Text;

std::wstring FeldText(const IndividuelleAnsicht& pane) {
    return kvtest::FensterTitel(pane.GetNamensFeld().GetHwnd());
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
        // Ohne Tabellen ist die Ansicht 65 hoch, mit einem Legendeneintrag 30 mehr.
        SIZE bereich{};
        pane->GetClientRange(&bereich);
        EXPECT_EQ(bereich.cy, 65);
        KvArray<TabPtzLegende> legende(20);
        legende.AddElement(TabPtzLegende{1, KvStringW(L"Meister"), 255});
        ASSERT_TRUE(dok->SetzeTabellenplaetze(legende));
        pane->GetClientRange(&bereich);
        EXPECT_EQ(bereich.cy, 65 + 30);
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
        pane->GetClientRange(&bereich);
        EXPECT_EQ(bereich.cy, 485 + 30);
        ::MoveWindow(rahmen, 0, 0, 1280, 900, TRUE);
        ::UpdateWindow(rahmen);

        // Ein vergebener oder leerer Name über den Knopf wird gemeldet, die Tabelle behält ihren.
        kvtest::LeereDialoge();
        for (const wchar_t* name : {L"Süd", L" "}) {
            kvtest::FuehreDialog([name](HWND d) {
                kvtest::SetzeText(d, IDC_IND_NAME, name);
                kvtest::Druecke(d, IDC_IND_ANLEGEN);
            });
            ::SendMessageW(pane->GetKnopf(0), BM_CLICK, 0, 0);
            kvtest::PumpeNachrichten();
        }
        ASSERT_EQ(kvtest::Dialoge().size(), 4u);
        EXPECT_EQ(kvtest::Dialoge()[1].titel, L"Name doppelt");
        EXPECT_EQ(kvtest::Dialoge()[1].text, L"Es gibt schon eine Tabelle mit dem Namen");
        EXPECT_EQ(kvtest::Dialoge()[3].titel, L"Falsche Eingabe");
        EXPECT_EQ(Text(dok->GetTabelle(0)->Name), L"Nord");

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
        // Wie das Dokument: ohne Unterschied von Groß und Klein.
        Enter(*pane, L" füchse");
        EXPECT_EQ(DialogTitel(), (std::vector<std::wstring>{L"Falsche Eingabe", L"Name doppelt", L"Name doppelt"}));
        EXPECT_EQ(kvtest::Dialoge().back().text, L"Es gibt schon einen Teilnehmer mit dem Namen");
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

// Nach einem Spieltag (Adler 2 : 1 Bären) mit dem besonderen Platz 1 in Rot: zwei Tabellen mit 3 und 1 Zeilen.
// Titel, Kopfbalken mit den Spalten der Einheit "T", je Zeile Band, Platz, Name und Werte, dahinter die
// Legende; jeder Text mit Schrift und Rahmen, die Flächen mit ihren Farben.
TEST(IndividuellTabellen, Zeichnung) {
    using kvtest::Gezeichnet;
    using kvtest::HatForm;
    using kvtest::HatText;
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    app.ohneSpeicherfrage = true;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        auto* dok = kvtest::LegeAn<IndividuellesTurnierDok>(rahmen, kvtest::FreierPlan(0), SlotIndividuell);
        ASSERT_NE(dok, nullptr);
        auto* pane = dynamic_cast<IndividuelleAnsicht*>(rahmen.GetOffeneArt(SlotIndividuell).Bereich.get());
        ASSERT_NE(pane, nullptr);
        ASSERT_TRUE(dok->SetzeTitel(L"Probe", L"T"));
        for (const wchar_t* t : {L"Nord", L"Süd"}) ASSERT_TRUE(dok->FuegeTabelleHinzu(t));
        const std::pair<const wchar_t*, int> tln[] = {{L"Adler", 0}, {L"Bären", 0}, {L"Füchse", 0}, {L"Luchse", 1}};
        for (const auto& [name, tabelle] : tln) {
            ASSERT_TRUE(dok->FuegeTeilnehmerHinzu(name));
            ASSERT_TRUE(dok->SetzeInTabelle(KvStringW(name), tabelle));
        }
        ASSERT_TRUE(dok->FuegeRundeHinzu(L"1. Spieltag"));
        ASSERT_TRUE(dok->FuegePartieHinzu(0, L"Adler", L"Bären", false, tm{}));
        IndividuellesTurnierDok::Stand s;
        s.Heim = 2;
        s.Gast = 1;
        s.Fertig = true;
        ASSERT_TRUE(dok->TrageStandEin(0, 0, s));
        KvArray<TabPtzLegende> legende;
        TabPtzLegende meister;
        meister.Platz = 1;
        meister.Bezeichnung = L"Meister";
        meister.Farbe = RGB(255, 0, 0);
        legende.AddElement(meister);
        ASSERT_TRUE(dok->SetzeTabellenplaetze(legende));
        ::MoveWindow(rahmen, 0, 0, 1280, 900, TRUE);
        ::UpdateWindow(rahmen);

        kvtest::ZeichenSchrift normal, titel;
        normal.name = titel.name = kvtest::EchteFamilie(L"Verdana");
        normal.punkt = 11;
        titel.punkt = 18;
        const float cw = static_cast<float>(pane->GetClientRect().right);
        SIZE bereich{};
        pane->GetClientRange(&bereich);
        const float w = std::max(cw, static_cast<float>(bereich.cx));
        kvtest::Zeichnung z;
        kvtest::ZeichneNeu(*pane);

        // Titel und Kopfbalken: der zweite Titel 90 + 3 × 50 unter dem ersten.
        const wchar_t* spalten[] = {L"SP", L"G", L"U", L"V", L"T+", L"T-", L"TD", L"P"};
        for (const auto& [name, y] : {std::pair{L"Nord", 5.0f}, std::pair{L"Süd", 245.0f}}) {
            SCOPED_TRACE(kvtest::Utf8(name));
            EXPECT_TRUE(HatText(z, name, titel, Gdiplus::RectF(cw * 0.5f - 31, y, 0, 0)));
            EXPECT_TRUE(HatForm(z, Gezeichnet::Rechteck, Gdiplus::RectF(0, y + 30, cw, 24), 0xFF4682B4));
            EXPECT_TRUE(HatText(z, L"Pl.", normal, Gdiplus::RectF(10, y + 30, 0, 0)));
            EXPECT_TRUE(HatText(z, L"Name", normal, Gdiplus::RectF(40, y + 30, 0, 0)));
            for (int c = 0; c < 8; ++c)
                EXPECT_TRUE(HatText(z, spalten[c], normal, Gdiplus::RectF(340.0f + 35 * c, y + 30, 35, 24)));
        }

        // Die Zeilen nach dem Spieltag: Band (gerade hell, ungerade dunkel), Platz, Name, die acht Werte.
        struct Zeile {
            const wchar_t* name;
            float y;
            const wchar_t* platz;
            std::vector<const wchar_t*> werte;
        };
        const Zeile zeilen[] = {
            {L"Adler", 65, L"1", {L"1", L"1", L"0", L"0", L"2", L"1", L"1", L"3"}},
            {L"Füchse", 115, L"2", {L"0", L"0", L"0", L"0", L"0", L"0", L"0", L"0"}},
            {L"Bären", 165, L"3", {L"1", L"0", L"0", L"1", L"1", L"2", L"-1", L"0"}},
            {L"Luchse", 305, L"1", {L"0", L"0", L"0", L"0", L"0", L"0", L"0", L"0"}},
        };
        int j = 0;
        for (const Zeile& zeile : zeilen) {
            SCOPED_TRACE(kvtest::Utf8(zeile.name));
            const float y = zeile.y;
            const bool gerade = j++ % 2 == 0 || zeile.y == 305;
            EXPECT_TRUE(HatForm(z, Gezeichnet::Rechteck, Gdiplus::RectF(0, y, w, 48), gerade ? 0xFFBEBEBE : 0xFFA0A0A0));
            EXPECT_TRUE(HatText(z, zeile.platz, normal, Gdiplus::RectF(10, y, w, 48)));
            EXPECT_TRUE(HatText(z, zeile.name, normal, Gdiplus::RectF(65, y, 275, 48)));
            for (size_t c = 0; c < zeile.werte.size(); ++c) {
                const Gdiplus::RectF kasten(340.0f + 35 * static_cast<float>(c), y, 35, 48);
                const std::vector<Gezeichnet> drin = z.TexteIn(kasten);
                EXPECT_TRUE(std::any_of(drin.begin(), drin.end(),
                                        [&](const Gezeichnet& g) {
                                            return g.text == zeile.werte[c] && g.rahmen.Equals(kasten);
                                        }))
                    << c << "\n" << z.Liste();
            }
        }
        // Platz 1 jeder Tabelle bekommt den roten Balken, die Legende ihr Quadrat; sonst nichts in Rot.
        const Gdiplus::ARGB rot = 0xFFFF0000;
        EXPECT_TRUE(HatForm(z, Gezeichnet::Rechteck, Gdiplus::RectF(0, 65, 6, 48), rot));
        EXPECT_TRUE(HatForm(z, Gezeichnet::Rechteck, Gdiplus::RectF(0, 305, 6, 48), rot));
        EXPECT_TRUE(HatForm(z, Gezeichnet::Rechteck, Gdiplus::RectF(0, 395, 24, 24), rot));
        EXPECT_EQ(kvtest::FormenIn(z, Gezeichnet::Rechteck, rot).size(), 3u);
        EXPECT_TRUE(HatText(z, L"Meister", normal, Gdiplus::RectF(30, 395, 500, 24)));
    };
    ASSERT_EQ(app.Starte(temp.Pfad() + L"\\"), 0);
}
