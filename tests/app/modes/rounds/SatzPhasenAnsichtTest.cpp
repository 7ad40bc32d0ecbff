// Die Ansicht der Satzrunden im echten Programm: Menü "&Satz Option", Namen im Namensfeld, Sätze über den
// echten Ergebnisdialog (der nächste Satz kommt ins Spiel, Unentschieden abgelehnt, ein fertiger Satz erst
// nach Rückfrage geändert), der Teilnehmereditor, das Best-of einer Runde und die Teilnehmerwahl der nächsten
// Runde. Bild unter bilder\Satzrunden_Viertelfinale.png.
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/modes/rounds/SatzPhasenAnsicht.h"
#include "app/modes/rounds/SatzTurnierDok.h"
#include "app/resources/ListenDialogeIds.h"
#include "app/resources/RundenAnsichtenIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/program/TurnierFrame.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvRundenHilfe.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvZeichnung.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using kvtest::DialogTitel;
using kvtest::PruefApp;
using kvtest::Text;
using kvtest::runden::Ergebnis;

class SatzPhasenAnsichtTest : public ::testing::Test {
protected:
    void SetUp() override {
        kvtest::LeereDialoge();
        app.ohneSpeicherfrage = true;
    }

    void Starte(std::function<void(TurnierFrame&, SatzTurnierDok&, SatzPhasenAnsicht&)> pruefe) {
        app.pruefe = [=](PruefApp& a) {
            TurnierFrame& rahmen = *a.GetTurnierFrame();
            rahmen.SetWindowPos(HWND_TOP, 0, 0, 1100, 900, SWP_SHOWWINDOW);
            ModusEinstellungen e;
            e.Modus = SatzTurnierDok::Modus;
            e.FeldGroesse = 8;
            e.SatzBestOf = 5;
            e.Titel = L"Tischtennis-Pokal";
            kvtest::LeereDialoge();
            auto* dok = kvtest::LegeAn<SatzTurnierDok>(rahmen, e, SlotSatzTurnier);
            ASSERT_NE(dok, nullptr);
            EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{});
            auto* ansicht = dynamic_cast<SatzPhasenAnsicht*>(rahmen.GetHauptAnsicht(SlotSatzTurnier));
            ASSERT_NE(ansicht, nullptr);
            kvtest::PumpeNachrichten();
            pruefe(rahmen, *dok, *ansicht);
        };
        ASSERT_EQ(app.Starte(temp), 0);
    }

    // Ein Satz über den Ergebnisdialog; nach jeder Meldung (mit OK beantwortet) der nächste Eintrag.
    static void TrageSatzEin(SatzPhasenAnsicht& v, const SatzRundenPartie& p, int s, const Ergebnis& e,
                             std::initializer_list<Ergebnis> danach = {}) {
        kvtest::runden::FuehreErgebnis(e);
        for (const Ergebnis& weiter : danach) {
            kvtest::AntworteMit(IDOK);
            kvtest::runden::FuehreErgebnis(weiter);
        }
        kvtest::runden::KlickeKasten(v, p, p.Saetze[s].SatzBox, RundenPlanAnsicht::FeldErgebnis);
    }

    static std::string Stand(const SatzRundenPartie& p) {
        std::string s = std::to_string(p.SaetzeHeim) + ":" + std::to_string(p.SaetzeGast) + " ";
        for (long long i = 0; i < p.Saetze.GetAnzahlElemente(); ++i)
            s += p.Saetze[i].SatzFertig ? 'F' : p.Saetze[i].SatzLaeuft ? 'L' : p.Saetze[i].Aktiv ? 'a' : '-';
        return s;
    }

    kvtest::TempOrdner temp;
    PruefApp app;
};

TEST_F(SatzPhasenAnsichtTest, SaetzeTeilnehmerUndBestOf) {
    Starte([&](TurnierFrame& rahmen, SatzTurnierDok& dok, SatzPhasenAnsicht& v) {
        // Das Menü der Art steht, ihre Befehle sind frei (auch der Live-Abgleich).
        HMENU menue = ::GetMenu(rahmen);
        EXPECT_EQ(::GetMenuState(menue, ID_SATZ_BESTOF, MF_BYCOMMAND) & MF_GRAYED, 0u);
        EXPECT_EQ(::GetMenuState(menue, ID_SATZ_TLN_BEARBEITEN, MF_BYCOMMAND) & MF_GRAYED, 0u);
        EXPECT_EQ(::GetMenuState(menue, ID_SATZ_OPENLIGA, MF_BYCOMMAND) & MF_GRAYED, 0u);

        const wchar_t* namen[] = {L"Ahlen", L"Bünde", L"Celle", L"Düren", L"Emden", L"Fulda", L"Gotha", L"Hagen"};
        for (int i = 0; i < 8; ++i) kvtest::runden::TippeName(v, *dok.GetPartie(0, i / 2), 1 + i % 2, namen[i]);
        ASSERT_EQ(dok.GetTeilnehmer().size(), 8u);
        EXPECT_EQ(Text(dok.GetPartie(0, 3)->Gast), L"Hagen");

        // Ein Rechtsklick auf einen Satz öffnet kein Menü und lässt den Platz des letzten Menüs stehen: "Logo
        // entfernen" gilt danach noch Ahlen.
        const SatzRundenPartie& p0 = *dok.GetPartie(0, 0);
        ASSERT_TRUE(dok.SetzeLogo(L"Ahlen", L"Liga", 4));
        const int w = static_cast<int>(p0.Rechteck.Width) / 2;
        POINT pt = kvtest::runden::Punkt(v, p0, p0.Rechteck, w - 100, 40);
        EXPECT_TRUE(kvtest::WaehleKontextBefehl(v, pt.x, pt.y, 0));
        pt = kvtest::runden::Punkt(v, p0, p0.Saetze[0].SatzBox, 5, 5);
        ASSERT_EQ(v.FindeFeld(POINT{pt.x + v.GetScrollPosx(), pt.y + v.GetScrollPosy()}).Art,
                  RundenPlanAnsicht::FeldErgebnis);
        EXPECT_FALSE(kvtest::WaehleKontextBefehl(v, pt.x, pt.y, 0));
        v.SendMessageW(WM_COMMAND, MAKEWPARAM(ID_RND_LOGO_ENTFERNEN, 0), 0);
        EXPECT_EQ(dok.FindeTeilnehmer(L"Ahlen")->IconIndex, -1);
        EXPECT_EQ(Text(dok.FindeTeilnehmer(L"Ahlen")->ImageListe), L"");

        // Sätze durch Klicken: 11:5, 9:11, ein Unentschieden abgelehnt, 11:7 bringt Satz 4 ins Spiel.
        const SatzRundenPartie& p = *dok.GetPartie(0, 0);
        TrageSatzEin(v, p, 0, {Ergebnis::Normal, 11, 5});
        TrageSatzEin(v, p, 1, {Ergebnis::Normal, 9, 11});
        kvtest::LeereDialoge();
        TrageSatzEin(v, p, 2, {Ergebnis::Normal, 8, 8}, {{Ergebnis::Normal, 11, 7}});
        EXPECT_EQ(DialogTitel(),
                  (std::vector<std::wstring>{L"Ergebnis eintragen", L"Ergbnisse gleich", L"Ergebnis eintragen"}));
        EXPECT_EQ(Stand(p), "2:1 FFFa-");
        // Ein laufender Satz, dann "Offen" mit den Punkten von vorher.
        TrageSatzEin(v, p, 3, {Ergebnis::Aktiv, 4, 2});
        EXPECT_EQ(Stand(p), "2:1 FFFL-");
        TrageSatzEin(v, p, 3, {Ergebnis::Offen, 9, 9});
        EXPECT_EQ(Stand(p), "2:1 FFFa-");
        EXPECT_EQ(p.Saetze[3].PunkteHeim, 4);
        // Satz 2 ändern: erst die Rückfrage, dann zählt er neu; Satz 4 fällt wieder heraus.
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDYES);
        TrageSatzEin(v, p, 1, {Ergebnis::Normal, 11, 3});
        EXPECT_EQ(DialogTitel(), (std::vector<std::wstring>{L"Partie fertig", L"Ergebnis eintragen"}));
        EXPECT_EQ(Stand(p), "2:0 FFa--");
        TrageSatzEin(v, p, 2, {Ergebnis::Normal, 11, 9});
        EXPECT_EQ(Stand(p), "3:0 FFF--");
        EXPECT_TRUE(SatzTurnierDok::IstFertig(p));
        TrageSatzEin(v, *dok.GetPartie(0, 1), 0, {Ergebnis::Aktiv, 3, 1});
        kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"Satzrunden_Viertelfinale.png"));

        // Der Teilnehmereditor: eine Umbenennung je Öffnen, das Dokument ist geändert.
        dok.SetAenderungsStatus(0);
        kvtest::FuehreDialog([](HWND d) {
            ::SendDlgItemMessageW(d, IDC_TB_LISTE, LB_SETCURSEL, 2, 0);
            kvtest::Tippe(d, IDC_TB_NAME, L"Cottbus");
            kvtest::Druecke(d, IDC_TB_ANNEHMEN);
        });
        v.SendMessageW(WM_COMMAND, MAKEWPARAM(ID_SATZ_TLN_BEARBEITEN, 0), 0);
        kvtest::PumpeNachrichten();
        EXPECT_EQ(Text(dok.GetPartie(0, 1)->Heim), L"Cottbus");
        EXPECT_TRUE(dok.IstTeilnehmer(L"Cottbus"));
        EXPECT_FALSE(dok.IstTeilnehmer(L"Celle"));
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
        // Ein Name, der schon angemeldet ist: "Name doppelt", der Dialog kommt mit derselben Zeile und dem
        // getippten Namen wieder; der nächste Name gilt.
        kvtest::LeereDialoge();
        std::wstring wieder;
        LRESULT wiederZeile = -1;
        kvtest::FuehreDialog([](HWND d) {
            ::SendDlgItemMessageW(d, IDC_TB_LISTE, LB_SETCURSEL, 2, 0);
            kvtest::Tippe(d, IDC_TB_NAME, L"Ahlen");
            kvtest::Druecke(d, IDC_TB_ANNEHMEN);
        });
        kvtest::AntworteMit(IDOK);
        kvtest::FuehreDialog([&](HWND d) {
            wiederZeile = ::SendDlgItemMessageW(d, IDC_TB_LISTE, LB_GETCURSEL, 0, 0);
            wchar_t text[64] = {};
            ::GetDlgItemTextW(d, IDC_TB_NAME, text, 64);
            wieder = text;
            kvtest::Tippe(d, IDC_TB_NAME, L"Celle");
            kvtest::Druecke(d, IDC_TB_ANNEHMEN);
        });
        v.SendMessageW(WM_COMMAND, MAKEWPARAM(ID_SATZ_TLN_BEARBEITEN, 0), 0);
        kvtest::PumpeNachrichten();
        EXPECT_EQ(DialogTitel(), (std::vector<std::wstring>{L"Teilnehmer", L"Name doppelt", L"Teilnehmer"}));
        EXPECT_EQ(wiederZeile, 2);
        EXPECT_EQ(wieder, L"Ahlen");
        EXPECT_EQ(Text(dok.GetPartie(0, 1)->Heim), L"Celle");
        EXPECT_TRUE(dok.IstTeilnehmer(L"Ahlen"));

        // Nächste Runde: die Wahl bietet die angemeldeten Namen an, die dort noch nicht spielen.
        v.ZeigeRunde(1);
        kvtest::runden::KlickeFeld(v, *dok.GetPartie(1, 0), RundenPlanAnsicht::FeldHeim);
        EXPECT_EQ(v.GetTeilnehmerWahl().GetCount(), 8);
        kvtest::runden::Waehle(v, L"Ahlen");
        EXPECT_EQ(Text(dok.GetPartie(1, 0)->Heim), L"Ahlen");
        kvtest::runden::KlickeFeld(v, *dok.GetPartie(1, 0), RundenPlanAnsicht::FeldGast);
        EXPECT_EQ(v.GetTeilnehmerWahl().GetCount(), 7);
        kvtest::runden::Waehle(v, L"Hagen");

        // Best-of der Halbfinalrunde: Rückfrage, dann der Dialog; die Namen bleiben, das Dokument ist geändert.
        dok.SetAenderungsStatus(0);
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDYES);
        kvtest::FuehreDialog([](HWND d) {
            ::SendDlgItemMessageW(d, IDC_SR_RUNDE, CB_SETCURSEL, 1, 0);
            kvtest::Tippe(d, IDC_SR_BESTOF, L"3");
            kvtest::Druecke(d, IDOK);
        });
        v.SendMessageW(WM_COMMAND, MAKEWPARAM(ID_SATZ_BESTOF, 0), 0);
        kvtest::PumpeNachrichten();
        EXPECT_EQ(DialogTitel().front(), L"Vorsicht!");
        EXPECT_EQ(dok.GetPartie(1, 0)->BestOf, 3);
        EXPECT_EQ(Stand(*dok.GetPartie(1, 0)), "0:0 aa-");
        EXPECT_EQ(Text(dok.GetPartie(1, 0)->Gast), L"Hagen");
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
        EXPECT_EQ(dok.GetBestOf(), 5);
        kvtest::SchliesseOhneSpeichern(rahmen);
    });
}

// Was eine Paarung zeichnet, an den Stellen ihres Kastens: die Startzeile mit Anstoß, "gesamt" mit den
// gewonnenen Sätzen, den Sieger der Sätze fett, jeden aktiven Satz in seinem Kasten (fertig grün, laufend gelb).
TEST_F(SatzPhasenAnsichtTest, PaarungZeichnetStartGesamtUndSaetze) {
    Starte([&](TurnierFrame&, SatzTurnierDok& dok, SatzPhasenAnsicht& v) {
        ASSERT_TRUE(dok.AddTeilnehmer(L"Jena"));
        ASSERT_TRUE(dok.AddTeilnehmer(L"Aue"));
        ASSERT_TRUE(dok.SetzePlatz(0, 0, 1, L"Jena"));
        ASSERT_TRUE(dok.SetzePlatz(0, 0, 2, L"Aue"));
        ASSERT_TRUE(dok.SetzeAnstoss(0, 0, 21, 3, 2025, 20, 30));
        ASSERT_EQ(dok.TrageSatzEin(0, 0, 0, 11, 5), SatzTurnierDok::Eingetragen);
        ASSERT_TRUE(dok.SetzeSatzLaufend(0, 0, 1, 4, 3));
        v.ZeigeRunde(0);
        kvtest::Zeichnung z;
        v.InvalidateRect(nullptr, TRUE);
        ::UpdateWindow(v);
        const SatzRundenPartie& p = *dok.GetPartie(0, 0);
        EXPECT_TRUE(z.Hat(L"Start am 21.03.2025 um 20:30", p.Rechteck.X, p.Rechteck.Y + 4)) << z.Liste();
        EXPECT_TRUE(z.Hat(L"gesamt 1:0", p.Rechteck.X, p.Rechteck.Y)) << z.Liste();
        const kvtest::Gezeichnet* jena = z.Text(L"Jena");
        const kvtest::Gezeichnet* aue = z.Text(L"Aue");
        ASSERT_NE(jena, nullptr);
        ASSERT_NE(aue, nullptr);
        EXPECT_TRUE(jena->schrift.Fett());
        EXPECT_FALSE(aue->schrift.Fett());
        const struct {
            int satz;
            const wchar_t* text;
            Gdiplus::ARGB farbe;
        } saetze[] = {{0, L"Satz 1  11 : 5", 0xFF007800}, {1, L"Satz 2  4 : 3", 0xFFFFFF00}};
        for (const auto& f : saetze) {
            SCOPED_TRACE(f.satz);
            const kvtest::Gezeichnet* t = z.Text(f.text);
            ASSERT_NE(t, nullptr) << z.Liste();
            EXPECT_FLOAT_EQ(t->rahmen.X, p.Saetze[f.satz].SatzBox.X);
            EXPECT_FLOAT_EQ(t->rahmen.Y, p.Saetze[f.satz].SatzBox.Y);
            EXPECT_EQ(t->farbe, f.farbe);
        }
    });
}

} // namespace
