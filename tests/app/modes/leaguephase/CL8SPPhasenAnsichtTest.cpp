// Die Spieltage der Ligaphase im echten Programm: über den Assistenten angelegt (mit Plan, ohne K.-o.-Phase),
// Teams per Namenswahl gesetzt, Ergebnisse und Tore über die echten Dialoge eingetragen, ein Team durch alle
// Spieltage gesucht, die Minuten der Nachspielzeit gezeichnet. Bild unter bilder\CL8_Spieltag.png.
// KV_TEST_FOKUS: echte Dialoge und Meldungsfenster.
#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/modes/leaguephase/CL8SPPhasenAnsicht.h"
#include "app/modes/leaguephase/CL8SPTurnierDok.h"
#include "app/resources/CL8AnsichtenIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"
#include "tests/app/modes/leaguephase/CL8TestHilfe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvPlanHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using kvtest::Druecke;
using kvtest::Klicke;
using kvtest::Punkt;
using kvtest::Tippe;

class CL8Ansicht : public ::testing::Test {
protected:
    void SetUp() override {
        MeldeTurnierArtenAn();
        kvtest::LeereDialoge();
        app.SetDatenOrdner((temp.Pfad() + L"\\ZiDezedir\\").c_str());
        app.ohneSpeicherfrage = true;
    }

    // Neu mit Plan ("Ja"), der Folgeplan ohne K.-o.-Phase; die Teams heißen "T1" bis "T36".
    void Starte(std::function<void(TurnierFrame&, CL8SPTurnierDok&, CL8SPReiter&)> pruefe) {
        app.pruefe = [&](kvtest::PruefApp& a) {
            TurnierFrame& rahmen = *a.GetTurnierFrame();
            rahmen.SetWindowPos(HWND_TOP, 0, 0, 1000, 860, SWP_SHOWWINDOW);
            kvtest::AntworteMit(IDYES);
            ASSERT_TRUE(rahmen.NeuesTurnier(cl8test::Einstellungen()));
            EXPECT_EQ(kvtest::DialogTitel(), (std::vector<std::wstring>{L"Partien", L"Folgeplan"}));
            auto* dok = dynamic_cast<CL8SPTurnierDok*>(a.GetDokument(SlotCL8SP));
            auto* reiter = dynamic_cast<CL8SPReiter*>(rahmen.GetHauptAnsicht(SlotCL8SP));
            ASSERT_NE(dok, nullptr);
            ASSERT_NE(reiter, nullptr);
            for (int i = 0; i < 36; ++i)
                dok->BenenneTeilnehmer(dok->GetTeilnehmer(i), KvStringW((L"T" + std::to_wstring(i + 1)).c_str()));
            kvtest::PumpeNachrichten();
            kvtest::LeereDialoge();
            pruefe(rahmen, *dok, *reiter);
        };
        befehle = L"";
        ASSERT_EQ(app.AppInit(befehle.data(), SW_SHOW, ::GetModuleHandleW(nullptr)), 0);
    }

    static void TrageEin(CL8SPPhasenAnsicht& tag, Partie& p, const wchar_t* heim, const wchar_t* gast) {
        kvtest::FuehreDialog([=](HWND d) {
            Tippe(d, IDC_ERG_TORE1, heim);
            Tippe(d, IDC_ERG_TORE2, gast);
            Druecke(d, IDOK);
        });
        Klicke(tag, Punkt(tag, p.Rechteck, static_cast<int>(p.Rechteck.Width) / 2, 70));
    }

    static void Tor(CL8SPPhasenAnsicht& tag, Partie& p, int seite, const wchar_t* minute, bool nachspiel) {
        if (!p.TrefferOffen) Klicke(tag, Punkt(tag, p.TrefferKnopf, 16, 16));
        tag.UpdateWindow();
        const Gdiplus::RectF& plus = seite == 1 ? p.BildRechteck1 : p.BildRechteck2;
        kvtest::FuehreDialog([=](HWND d) {
            Tippe(d, IDC_TOR_NEU, L"Kane");
            Tippe(d, IDC_TOR_MINUTE, minute);
            if (nachspiel) ::CheckDlgButton(d, IDC_TOR_NACHSPIEL, BST_CHECKED);
            Druecke(d, IDOK);
        });
        Klicke(tag, Punkt(tag, plus, 12, 12));
    }

    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    std::wstring befehle;
};

bool Enthaelt(const kvtest::TextMitschrift& m, const std::wstring& teil) {
    for (const auto& e : m.eintraege)
        if (e.text.find(teil) != std::wstring::npos) return true;
    return false;
}

} // namespace

TEST_F(CL8Ansicht, TeamsErgebnisseToreUndSuche) {
    Starte([&](TurnierFrame& rahmen, CL8SPTurnierDok& dok, CL8SPReiter& reiter) {
        ASSERT_EQ(reiter.GetTabCount(), 8);
        EXPECT_EQ(std::wstring(reiter.GetTabName(7)), L"Spieltag 8");
        CL8SPPhasenAnsicht& tag = *reiter.GetSpieltag(0);
        EXPECT_EQ(reiter.GetAktivTabFenster(), &tag);
        Partie& a = *dok.GetPartie(0, 0); // T1 - T36
        Partie& b = *dok.GetPartie(0, 1); // T2 - T35
        ASSERT_GT(a.Rechteck.Width, 0.0f);

        // Heimteam leeren und wieder wählen: angeboten wird nur, wer an diesem Spieltag frei ist.
        KvComboBox& wahl = tag.GetNamenWahl();
        const int mitte = static_cast<int>(a.Rechteck.Width) / 2;
        Klicke(tag, Punkt(tag, a.Rechteck, mitte - 100, 45));
        ASSERT_TRUE(::IsWindowVisible(wahl));
        EXPECT_EQ(wahl.GetCount(), 1);
        kvtest::WaehleInListe(tag, wahl, CL8SPPhasenAnsicht::NamenWahlId, L"Feld löschen");
        EXPECT_EQ(a.Heim, nullptr);
        Klicke(tag, Punkt(tag, a.Rechteck, mitte - 100, 45));
        ASSERT_EQ(wahl.GetCount(), 1);
        kvtest::WaehleInListe(tag, wahl, CL8SPPhasenAnsicht::NamenWahlId, L"T1");
        EXPECT_EQ(a.Heim, dok.GetTeilnehmer(0));

        // Ergebnisse über den Dialog: 1:2 und 2:1, dann führt T36 vor T2.
        TrageEin(tag, a, L"1", L"2");
        TrageEin(tag, b, L"2", L"1");
        EXPECT_TRUE(a.Fertig && b.Fertig);
        EXPECT_EQ(dok.GetOffenePartien(), 142);
        EXPECT_EQ(cl8test::Tabelle(dok.GetTabelle(), 0, 2), L"1 T36|2 T2");
        EXPECT_EQ(kvtest::Text(rahmen.GetStatusLeiste().GetText(2)), L"Noch offene Partien: 142");
        // Ein fertiges Spiel behält seine Teams: die Namenswahl öffnet sich nicht.
        Klicke(tag, Punkt(tag, a.Rechteck, mitte - 100, 45));
        EXPECT_FALSE(::IsWindowVisible(wahl));

        // Tore mit Nachspielzeit: 47 nach der Halbzeit, 95 nach dem Ende; 105 bleibt 105.
        ASSERT_TRUE(dok.SetzeErgebnis(&b, 3, 1, true, false));
        Tor(tag, b, 1, L"47", true);
        Tor(tag, b, 1, L"95", true);
        Tor(tag, b, 1, L"105", true);
        ASSERT_EQ(b.Treffer.GetAnzahlElemente(), 3);
        EXPECT_TRUE(b.Treffer[0].Nachspielzeit);
        {
            kvtest::TextMitschrift mitschrift;
            tag.InvalidateRect(nullptr, FALSE);
            tag.UpdateWindow();
            EXPECT_TRUE(Enthaelt(mitschrift, L"45' + 2'"));
            EXPECT_TRUE(Enthaelt(mitschrift, L"90' + 5'"));
            EXPECT_TRUE(Enthaelt(mitschrift, L"  105' "));
            EXPECT_TRUE(mitschrift.Hat(L"Spieltag 1"));
        }
        // Ein viertes Heimtor gibt es bei 3 Toren nicht.
        kvtest::LeereDialoge();
        Klicke(tag, Punkt(tag, b.BildRechteck1, 12, 12));
        EXPECT_TRUE(kvtest::Dialoge().empty());

        // Die Spiele von T2 am Fuß.
        kvtest::WaehleInListe(tag, tag.GetErgebnisWahl(), CL8SPPhasenAnsicht::ErgebnisWahlId, L"T2");
        tag.InvalidateRect(nullptr, FALSE);
        tag.UpdateWindow();
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"CL8_Spieltag.png")));

        // Suchen: T5 spielt an jedem Spieltag; jeder Schritt zeigt den nächsten, nach dem achten kommt die
        // Meldung, und der nächste Schritt beginnt wieder vorn.
        rahmen.SendMessageW(WM_COMMAND, ID_CL8_SUCHEN, 0);
        ASSERT_TRUE(::IsWindow(tag.GetSuchDialog()));
        SuchAnfrage anfrage;
        anfrage.Name1 = L"T5";
        for (int schritt = 0; schritt < 8; ++schritt) {
            SCOPED_TRACE(schritt);
            tag.SendMessageW(DialogOLDBSuchen::SuchNachricht(), 0, reinterpret_cast<LPARAM>(&anfrage));
            EXPECT_EQ(reiter.GetAktivTabIndex(), schritt);
        }
        kvtest::LeereDialoge();
        tag.SendMessageW(DialogOLDBSuchen::SuchNachricht(), 0, reinterpret_cast<LPARAM>(&anfrage));
        EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Suche"});
        EXPECT_EQ(tag.GetSuchposition(), 0);
        tag.SendMessageW(DialogOLDBSuchen::SuchNachricht(), 0, reinterpret_cast<LPARAM>(&anfrage));
        EXPECT_EQ(reiter.GetAktivTabIndex(), 0);
        EXPECT_TRUE(dok.IstStimmig());
    });
}
