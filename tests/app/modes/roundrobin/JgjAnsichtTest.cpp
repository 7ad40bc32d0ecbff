// Die angedockte Tabelle von Jeder gegen Jeden und die Fenster der Teiltabellen in einem echten
// Hauptfenster: das Programm startet im Testprozess, der Test prüft, solange es steht, und beendet es.
// Das Dokument entsteht aus Einstellungen ohne Assistent.
#include "app/modes/roundrobin/JgJAnmeldung.h"
#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/modes/roundrobin/JgjAnsicht.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/views/TabellenBild.h"
#include "app/shell/views/TabellenFenster.h"
#include "tests/app/modes/roundrobin/JgJTestHilfe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvLeinwand.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestRahmen.h"

#include "gantrel/base/ZeichenDC.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace jgjtest;
using Art = JgJTurnierDok::Teiltabelle;

namespace {

constexpr COLORREF Gruen = RGB(0, 160, 0);
constexpr COLORREF Rot = RGB(220, 0, 0);
constexpr COLORREF Kopfband = RGB(0x46, 0x82, 0xB4);
constexpr COLORREF ZeileGerade = RGB(0xBE, 0xBE, 0xBE);
constexpr COLORREF ZeileUngerade = RGB(0xA0, 0xA0, 0xA0);
constexpr COLORREF Titelkasten = RGB(0x00, 0xBF, 0xFF);

class PruefApp : public TurnierApp {
public:
    std::function<void(TurnierFrame&)> pruefe;

    int Run() override {
        SchliesseStartAb();
        if (pruefe) pruefe(*GetTurnierFrame());
        GetTurnierFrame()->SendMessageW(WM_COMMAND, TurnierFrame::BefehlBeenden, 0);
        return TurnierApp::Run();
    }
};

// Hinrunde: A-B 2:1, C-D 0:0, A-C 1:3, B-D 2:2, D-A 0:1 fertig, B-C offen; Rückrunde: B-A 1:1 fertig,
// der Rest offen. Tabelle: A 7, C 4, B 2, D 2.
struct Spiel {
    const wchar_t* heim;
    const wchar_t* gast;
    int toreHeim;
    int toreGast;
    bool fertig;
};
const Spiel Plan[] = {
    {L"A", L"B", 2, 1, true},  {L"C", L"D", 0, 0, true},  {L"A", L"C", 1, 3, true},
    {L"B", L"D", 2, 2, true},  {L"D", L"A", 0, 1, true},  {L"B", L"C", 0, 0, false},
    {L"B", L"A", 1, 1, true},  {L"D", L"C", 2, 0, false}, {L"C", L"A", 0, 0, false},
    {L"D", L"B", 0, 0, false}, {L"C", L"B", 0, 0, false}, {L"A", L"D", 0, 0, false},
};

void Spiele(JgJTurnierDok& dok) {
    for (int i = 0; i < 12; ++i) {
        Partie* p = dok.GetPartie(i);
        ASSERT_NE(p, nullptr);
        p->Heim = dok.FindeTeilnehmer(KvStringW(Plan[i].heim));
        p->Gast = dok.FindeTeilnehmer(KvStringW(Plan[i].gast));
        if (Plan[i].fertig) SpielEin(dok, i, Plan[i].toreHeim, Plan[i].toreGast);
    }
}

COLORREF Pixel(HWND fenster, int x, int y) {
    HDC dc = ::GetDC(fenster);
    const COLORREF c = ::GetPixel(dc, x, y);
    ::ReleaseDC(fenster, dc);
    return c;
}

class JgjAnsichtTest : public ::testing::Test {
protected:
    void SetUp() override {
        MeldeTurnierArtenAn();
        kvtest::LeereDialoge();
        app.SetDatenOrdner((temp.Pfad() + L"\\ZiDezedir\\").c_str());
    }
    void TearDown() override { kvtest::LeereDialoge(); }

    // Startet das Programm, legt das Dokument an und lässt den Test im laufenden Programm prüfen; danach
    // schließt das Turnier, solange das Dokument noch lebt.
    void Pruefe(std::function<void(TurnierFrame&, JgJTurnierDok&)> schritte) {
        app.pruefe = [&](TurnierFrame& rahmen) {
            auto dok = std::make_unique<JgJTurnierDok>();
            ASSERT_TRUE(Erstelle(*dok, Einstellungen(3, 4), {L"A", L"B", L"C", L"D"}));
            schritte(rahmen, *dok);
            rahmen.SchliesseTurnier();
        };
        std::wstring befehle;
        ASSERT_EQ(app.AppInit(befehle.data(), SW_SHOW, ::GetModuleHandleW(nullptr)), 0);
    }

    std::vector<std::wstring> Meldungen() const {
        std::vector<std::wstring> titel;
        for (const kvtest::DialogEintrag& d : kvtest::Dialoge())
            titel.push_back(d.titel);
        return titel;
    }

    kvtest::TempOrdner temp;
    PruefApp app;
};

TEST_F(JgjAnsichtTest, AngedocktZeigtTabelleLegendeUndDruckseite) {
    Pruefe([this](TurnierFrame& rahmen, JgJTurnierDok& dok) {
        dok.GetLegende().AddElement(TabPtzLegende{1, KvStringW(L"Meister"), static_cast<int>(Gruen)});
        dok.GetLegende().AddElement(TabPtzLegende{4, KvStringW(L"Abstieg"), static_cast<int>(Rot)});
        dok.GetTabelle()[0].Farbe = static_cast<int>(Gruen);
        dok.GetTabelle()[3].Farbe = static_cast<int>(Rot);

        JgjAnsicht* ansicht = ErzeugeJgjBereich(rahmen, SlotJgJ, dok);
        ASSERT_NE(ansicht, nullptr);
        EXPECT_EQ(rahmen.GetBereich(SlotJgJ), ansicht);
        EXPECT_EQ(rahmen.GetAnzahlDockFenster(), 1);
        SIZE bereich{};
        ansicht->GetClientRange(&bereich);
        EXPECT_EQ(bereich.cx, 630);
        EXPECT_EQ(bereich.cy, 2 * 30 + 4 * 50 + 90);
        // Rechts angedockt, 650 breit samt Größenleiste.
        RECT fenster{}, client{};
        ::GetWindowRect(*ansicht, &fenster);
        ::GetClientRect(rahmen, &client);
        POINT rechts{fenster.right, fenster.top};
        ::ScreenToClient(rahmen, &rechts);
        EXPECT_EQ(rechts.x, client.right);
        EXPECT_NEAR(fenster.right - fenster.left, 650, 10);

        Spiele(dok);
        dok.SetAenderungsStatus(0);
        ansicht->AktualisiereTabelle();
        EXPECT_EQ(Tabelle(dok), L"1 A|2 C|3 B|4 D");
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
        const Teilnehmer* erster = dok.GetTabelle()[0].Tln;
        // A: SP 4, G 2, U 1, V 1, X+ 5, X- 5, XD 0, P 7.
        const int a[8] = {4, 2, 1, 1, 5, 5, 0, 7};
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(erster->Zaehler[c], a[c]) << c;

        ansicht->UpdateWindow();
        kvtest::PumpeNachrichten();
        kvtest::SpeichereBildschirmPng(*ansicht, kvtest::BildDatei(L"JgjAnsicht.png"));
        const struct {
            int x, y;
            COLORREF farbe;
        } punkte[] = {
            {5, 50, Kopfband},                               // Kopfband
            {2, tabellenbild::ZeileOben(0) + 24, Gruen},          // Balken des Meisterplatzes
            {300, tabellenbild::ZeileOben(0) + 2, ZeileGerade},   // Zeile 0
            {300, tabellenbild::ZeileOben(1) + 2, ZeileUngerade}, // Zeile 1
            {2, tabellenbild::ZeileOben(1) + 24, ZeileUngerade},  // ohne Farbe kein Balken
            {2, tabellenbild::ZeileOben(3) + 24, Rot},            // Abstieg
            {12, tabellenbild::LegendeOben(4) + 12, Gruen},       // erstes Legendenquadrat
            {12, tabellenbild::LegendeOben(4) + 30 + 12, Rot},    // zweites
        };
        for (const auto& p : punkte) {
            SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
            EXPECT_EQ(Pixel(*ansicht, p.x, p.y), p.farbe);
        }

        // Die Druckseite: dieselbe Tabelle ohne Balken und Legende.
        kvtest::Leinwand seite(700, 600);
        ZeichenDC dc(seite.Dc());
        EXPECT_EQ(ansicht->OnDrucken(&dc, nullptr), 1);
        EXPECT_EQ(::GetPixel(seite.Dc(), 5, 50), Kopfband);
        EXPECT_EQ(::GetPixel(seite.Dc(), 2, tabellenbild::ZeileOben(0) + 24), ZeileGerade);
        EXPECT_NE(::GetPixel(seite.Dc(), 12, tabellenbild::LegendeOben(4) + 12), Gruen);
        kvtest::SpeichereBitmapPng(seite.Bitmap(), kvtest::BildDatei(L"JgjAnsichtDruck.png"));

        // Fällt das Fenster zusammen, bleibt die Seite so breit wie der Rollbereich (630): der Titelkasten
        // steht mittig darüber, die letzte Zahlenspalte im Kopfband.
        ansicht->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        kvtest::Leinwand schmal(700, 600);
        ZeichenDC schmalDc(schmal.Dc());
        EXPECT_EQ(ansicht->OnDrucken(&schmalDc, nullptr), 1);
        EXPECT_EQ(schmal.Pixel(630 / 2 - 31 + 44, 25), Titelkasten);
        EXPECT_EQ(schmal.Pixel(tabellenbild::WerteLinks + 7 * tabellenbild::WerteBreite + 30, 42), Kopfband);
        EXPECT_TRUE(Meldungen().empty());
    });
}

TEST_F(JgjAnsichtTest, NamenBearbeiten) {
    Pruefe([this](TurnierFrame& rahmen, JgJTurnierDok& dok) {
        JgjAnsicht* ansicht = ErzeugeJgjBereich(rahmen, SlotJgJ, dok);
        ASSERT_NE(ansicht, nullptr);
        HWND pane = *ansicht;
        HWND edit = ansicht->GetEdit();
        Tabellenreihe* reihen = dok.GetTabelle();
        auto enter = [&] { ::SendMessageW(edit, WM_CHAR, VK_RETURN, 1); };
        auto zeile = [&]() -> int {
            const Tabellenreihe* r = ansicht->GetBearbeiteteReihe();
            return r ? static_cast<int>(r - reihen) : -1;
        };
        auto name = [&](int i) { return Text(reihen[i].Tln->Name); };

        // Trefferzonen: ab y 70 und bis x 340.
        const struct {
            int x, y, zeile;
        } klicks[] = {{100, 69, -1}, {341, 100, -1}, {340, 70, 0}, {40, 169, 1}, {40, 270, -1}};
        for (const auto& k : klicks) {
            SCOPED_TRACE(std::to_string(k.x) + "," + std::to_string(k.y));
            kvtest::Klicke(pane, k.x, k.y);
            EXPECT_EQ(zeile(), k.zeile);
            EXPECT_EQ(::IsWindowVisible(edit) != 0, k.zeile >= 0);
        }

        // Enter speichert und springt weiter; das Logo wird neu gesucht.
        reihen[0].Tln->ImageListName = KvStringW(L"Liste");
        reihen[0].Tln->IndexIcon = 3;
        kvtest::Klicke(pane, 100, 80);
        EXPECT_EQ(kvtest::Text(pane, JgjAnsicht::EditId), L"A");
        dok.SetAenderungsStatus(0);
        kvtest::Tippe(pane, JgjAnsicht::EditId, L"  Neu ");
        enter();
        EXPECT_EQ(name(0), L"Neu");
        EXPECT_EQ(reihen[0].Tln->IndexIcon, -1);
        EXPECT_EQ(Text(reihen[0].Tln->ImageListName), L"");
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
        EXPECT_EQ(zeile(), 1);
        EXPECT_EQ(ansicht->GetEditRect().top, 120);
        EXPECT_EQ(kvtest::Text(pane, JgjAnsicht::EditId), L"B");

        // Ein Name, den ein anderer schon trägt: Meldung, nichts gespeichert, das Feld bleibt.
        kvtest::LeereDialoge();
        kvtest::Tippe(pane, JgjAnsicht::EditId, L"C");
        enter();
        EXPECT_EQ(Meldungen(), std::vector<std::wstring>{L"Name doppelt"});
        EXPECT_EQ(name(1), L"B");
        EXPECT_EQ(zeile(), 1);

        // Ein leerer Name wird nicht gespeichert, das Feld geht trotzdem weiter.
        kvtest::Tippe(pane, JgjAnsicht::EditId, L"   ");
        enter();
        EXPECT_EQ(name(1), L"B");
        EXPECT_EQ(zeile(), 2);

        // Ein unveränderter Name behält sein Logo; nach der letzten Zeile kommt die erste.
        reihen[3].Tln->ImageListName = KvStringW(L"Liste");
        reihen[3].Tln->IndexIcon = 5;
        enter();
        EXPECT_EQ(zeile(), 3);
        enter();
        EXPECT_EQ(reihen[3].Tln->IndexIcon, 5);
        EXPECT_EQ(zeile(), 0);
        EXPECT_EQ(ansicht->GetEditRect().top, 70);
        EXPECT_EQ(ansicht->GetScrollPosy(), 0);

        // Escape verwirft, was getippt war.
        kvtest::Tippe(pane, JgjAnsicht::EditId, L"Weg");
        ::SendMessageW(edit, WM_KEYDOWN, VK_ESCAPE, 1);
        EXPECT_EQ(zeile(), -1);
        EXPECT_FALSE(::IsWindowVisible(edit));
        EXPECT_EQ(name(0), L"Neu");

        // Ein Klick auf eine andere Zeile speichert; mit einem vergebenen Namen meldet er und bleibt.
        kvtest::Klicke(pane, 100, 130);
        kvtest::Tippe(pane, JgjAnsicht::EditId, L"Zwei");
        kvtest::Klicke(pane, 100, 180);
        EXPECT_EQ(name(1), L"Zwei");
        EXPECT_EQ(zeile(), 2);
        kvtest::LeereDialoge();
        kvtest::Tippe(pane, JgjAnsicht::EditId, L"Neu");
        kvtest::Klicke(pane, 100, 80);
        EXPECT_EQ(Meldungen(), std::vector<std::wstring>{L"Name doppelt"});
        EXPECT_EQ(zeile(), 2);
        EXPECT_EQ(name(2), L"C");

        // Verlässt der Fokus das Feld, gilt der Name.
        ::SetFocus(edit);
        kvtest::Tippe(pane, JgjAnsicht::EditId, L"Drei");
        ::SetFocus(rahmen);
        EXPECT_EQ(name(2), L"Drei");
        EXPECT_EQ(zeile(), -1);

        // Solange der Abgleich mit OpenligaDB läuft, ändert ein Klick nichts.
        kvtest::LeereDialoge();
        dok.SetOpenligaSyncAktiv(true);
        kvtest::Klicke(pane, 100, 80);
        EXPECT_EQ(Meldungen(), std::vector<std::wstring>{L"Achtung"});
        EXPECT_EQ(zeile(), -1);
        dok.SetOpenligaSyncAktiv(false);
    });
}

TEST_F(JgjAnsichtTest, TeiltabellenfensterGehoerenDemDokument) {
    Pruefe([this](TurnierFrame& /*rahmen*/, JgJTurnierDok& dok) {
        Spiele(dok);
        dok.SortiereTabelle();
        dok.SetAenderungsStatus(0);

        TabellenFenster* heim = dok.ZeigeTeiltabelle(Art::Heim);
        ASSERT_NE(heim, nullptr);
        EXPECT_EQ(kvtest::FensterTitel(*heim), L"Heim Tabelle");
        EXPECT_EQ(::GetParent(*heim), nullptr);
        RECT r{};
        ::GetWindowRect(*heim, &r);
        EXPECT_EQ(kvtest::Text(r), "600,10,1280,610");
        SIZE bereich{};
        heim->GetClientRange(&bereich);
        EXPECT_EQ(bereich.cx, 630);
        EXPECT_EQ(bereich.cy, 4 * 50 + 120);
        EXPECT_EQ(dok.GetAenderungsStatus(), 0);
        // Heim: A 2:1 und 1:3, B 2:2 und 1:1, C 0:0, D 0:1.
        EXPECT_EQ(Tabelle(dok, heim->GetReihen()), L"1 A|2 B|3 C|4 D");
        heim->UpdateWindow();
        kvtest::PumpeNachrichten();
        kvtest::SpeichereBildschirmPng(*heim, kvtest::BildDatei(L"JgjTabelleHeim.png"));
        EXPECT_EQ(Pixel(*heim, 5, 50), Kopfband);
        EXPECT_EQ(Pixel(*heim, 2, tabellenbild::ZeileOben(0) + 24), ZeileGerade);

        TabellenFenster* vorlaeufig = dok.ZeigeTeiltabelle(Art::Vorlaeufig);
        ASSERT_NE(vorlaeufig, nullptr);
        EXPECT_EQ(kvtest::FensterTitel(*vorlaeufig), L"vorläufige Tabelle");
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
        // In der Rückrunde ist nur B-A fertig; eine Rückrunde ohne fertiges Spiel gäbe kein Fenster.
        EXPECT_NE(dok.ZeigeTeiltabelle(Art::Rueckrunde), nullptr);
        EXPECT_EQ(dok.GetOffeneTeiltabellen().size(), 3u);

        // Der Benutzer schließt eines: die Kopien gehen mit dem Fenster.
        const HWND heimFenster = *heim;
        ::SendMessageW(heimFenster, WM_CLOSE, 0, 0);
        EXPECT_FALSE(::IsWindow(heimFenster));
        EXPECT_EQ(dok.GetOffeneTeiltabellen().size(), 2u);

        // Geht das Dokument, gehen seine Fenster.
        const HWND uebrig = *vorlaeufig;
        dok.SchliesseTeiltabellen();
        EXPECT_FALSE(::IsWindow(uebrig));
        EXPECT_TRUE(dok.GetOffeneTeiltabellen().empty());
        EXPECT_TRUE(Meldungen().empty());
    });
}

TEST_F(JgjAnsichtTest, OhneFertigesSpielOeffnetKeinFenster) {
    Pruefe([](TurnierFrame& /*rahmen*/, JgJTurnierDok& dok) {
        for (Art art : {Art::Heim, Art::Auswaerts, Art::Hinrunde, Art::Rueckrunde}) {
            SCOPED_TRACE(kvtest::Utf8(JgJTurnierDok::TeiltabellenTitel(art)));
            EXPECT_EQ(dok.ZeigeTeiltabelle(art), nullptr);
        }
        EXPECT_TRUE(dok.GetOffeneTeiltabellen().empty());
        EXPECT_NE(dok.ZeigeTeiltabelle(Art::Vorlaeufig), nullptr);
    });
}

} // namespace
