// Die Ansichten der Eishockey-Liga im echten Programm: eine Liga mit 14 Mannschaften über den Rahmen angelegt,
// Ergebnisse über den echten Ergebnisdialog (regulär, Overtime, Penalty) und Tore über den Tordialog, die
// Tabelle am Rand ordnet neu; Playoff-Serien über die Namenswahl besetzt und bis zur Entscheidung gespielt.
// Bilder unter bilder\DEL_Spieltag.png, bilder\DEL_Playoffs.png und bilder\DEL_Ergebnisse.png.
// KV_TEST_FOKUS_FAELLE: DELAnsichten.TastaturUndBefehle:DELAnsichten.ErgebnisMitTasten lesen das Feld, in dem
// der Ergebnisdialog mit dem Fokus beginnt, und tippen von dort.
#include "app/modes/icehockeyleague/DELAnmeldung.h"
#include "app/modes/icehockeyleague/DELAnsicht.h"
#include "app/dialogs/SuchDialoge.h"
#include "app/modes/icehockeyleague/DELDok.h"
#include "app/modes/icehockeyleague/DELTab.h"
#include "app/resources/DELAnsichtenIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/resources/ZeitplanIds.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/views/AnzeigeTrefferListe.h"
#include "app/shell/views/TabellenFenster.h"
#include "gantrel/window/KvFensterListe.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvLeinwand.h"
#include "tests/support/KvPlanHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvZeichnung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using kvtest::Druecke;
using kvtest::Klicke;
using kvtest::Punkt;

class DELAnsichten : public ::testing::Test {
protected:
    // Neu mit 14 Mannschaften "T1" bis "T14" und besetzten Spielen.
    void Starte(std::function<void(TurnierFrame&, DELDok&, DELTab&, DELAnsicht&)> pruefe) {
        app.pruefe = [&](kvtest::PruefApp& a) {
            TurnierFrame& rahmen = *a.GetTurnierFrame();
            rahmen.SetWindowPos(HWND_TOP, 0, 0, 1600, 900, SWP_SHOWWINDOW);
            kvtest::LeereDialoge();
            kvtest::AntworteMit(IDYES); // "Partien besetzen"
            auto* dok = kvtest::LegeAn<DELDok>(rahmen, kvtest::EishockeyLiga(14, L"Eisliga"), SlotDEL);
            ASSERT_NE(dok, nullptr);
            auto* tab = dynamic_cast<DELTab*>(rahmen.GetHauptAnsicht(SlotDEL));
            auto* tabelle = dynamic_cast<DELAnsicht*>(rahmen.GetBereich(SlotDEL));
            ASSERT_NE(tab, nullptr);
            ASSERT_NE(tabelle, nullptr);
            for (int i = 0; i < 14; ++i)
                ASSERT_TRUE(dok->BenenneTeilnehmer(i, KvStringW((L"T" + std::to_wstring(i + 1)).c_str())));
            kvtest::PumpeNachrichten();
            kvtest::LeereDialoge();
            pruefe(rahmen, *dok, *tab, *tabelle);
            if (rahmen.IstTurnierOffen()) kvtest::SchliesseOhneSpeichern(rahmen);
        };
        ASSERT_EQ(app.Starte(temp), 0);
    }

    // Ein Ergebnis über den Ergebnisdialog: die Schritte tippen und drücken im Dialog.
    template <class Seite>
    static void TrageEin(Seite& seite, const Gdiplus::RectF& kasten, kvtest::Schritte schritte) {
        kvtest::FuehreDialog(std::move(schritte));
        Klicke(seite, Punkt(seite, kasten, static_cast<int>(kasten.Width) / 2, 70));
    }

    // Ein Tor über den Tordialog: Torkasten aufklappen, "+" der Seite, Schütze, Minute, Marken.
    template <class Seite, class Spiel>
    static void Tor(Seite& seite, Spiel& p, int heimGast, const wchar_t* minute, bool elfmeter, bool drittes) {
        if (!p.TrefferOffen) Klicke(seite, Punkt(seite, p.TrefferKnopf, 16, 16));
        seite.UpdateWindow();
        const Gdiplus::RectF& plus = heimGast == 1 ? p.BildRechteck1 : p.BildRechteck2;
        kvtest::FuehreDialog([=](HWND d) {
            kvtest::Tippe(d, IDC_TOR_NEU, L"Kane");
            kvtest::Tippe(d, IDC_TOR_MINUTE, minute);
            if (elfmeter) ::CheckDlgButton(d, IDC_TOR_ELFMETER, BST_CHECKED);
            if (drittes) ::CheckDlgButton(d, IDC_TOR_NACHSPIEL, BST_CHECKED);
            Druecke(d, IDOK);
        });
        Klicke(seite, Punkt(seite, plus, 12, 12));
    }

    static bool Enthaelt(const kvtest::Zeichnung& m, const std::wstring& teil) {
        for (const auto& e : m.Texte())
            if (e.text.find(teil) != std::wstring::npos) return true;
        return false;
    }

    static std::wstring Tabelle(const DELDok& dok, int n) {
        std::wstring t;
        for (int i = 0; i < n; ++i) {
            if (i) t += L"|";
            t += kvtest::Text(dok.GetReihe(i)->Tln->Name);
        }
        return t;
    }

    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
};

} // namespace

TEST_F(DELAnsichten, SpieltagErgebnisseToreUndTabelle) {
    Starte([&](TurnierFrame& rahmen, DELDok& dok, DELTab& tab, DELAnsicht& tabelle) {
        ASSERT_EQ(tab.GetTabCount(), 2);
        EXPECT_EQ(std::wstring(tab.GetTabName(0)), L"Ligaphase");
        EXPECT_EQ(std::wstring(tab.GetTabName(1)), L"Playoffs");
        DELPhasenAnsicht& tag = *tab.GetPhasen();
        EXPECT_EQ(tab.GetAktivTabFenster(), &tag);
        RECT r{};
        ::GetWindowRect(tabelle, &r);
        EXPECT_EQ(r.right - r.left, 795);

        const DelPartie& a = *dok.GetPartie(0, 0);
        const DelPartie& b = *dok.GetPartie(0, 1);
        const DelPartie& c = *dok.GetPartie(0, 2);
        ASSERT_GT(a.Rechteck.Width, 0.0f);
        const std::wstring heimA = kvtest::Text(a.Heim->Name);
        const std::wstring heimB = kvtest::Text(b.Heim->Name), gastC = kvtest::Text(c.Gast->Name);

        // Regulär 3:1 (zwei Drittel getippt), Overtime 3:2 und Penalty 2:3 über die Knöpfe des Dialogs.
        TrageEin(tag, a.Rechteck, [](HWND d) {
            kvtest::Tippe(d, IDC_DEL_D1_HEIM, L"2");
            kvtest::Tippe(d, IDC_DEL_D2_HEIM, L"1");
            kvtest::Tippe(d, IDC_DEL_D3_GAST, L"1");
            Druecke(d, IDOK);
        });
        TrageEin(tag, b.Rechteck, [](HWND d) {
            kvtest::Tippe(d, IDC_DEL_D1_HEIM, L"1");
            kvtest::Tippe(d, IDC_DEL_D2_HEIM, L"1");
            kvtest::Tippe(d, IDC_DEL_D2_GAST, L"1");
            kvtest::Tippe(d, IDC_DEL_D3_GAST, L"1");
            Druecke(d, IDC_DEL_OT_HEIM_PLUS);
            Druecke(d, IDC_DEL_OVERTIME);
            Druecke(d, IDOK);
        });
        TrageEin(tag, c.Rechteck, [](HWND d) {
            kvtest::Tippe(d, IDC_DEL_D1_HEIM, L"2");
            kvtest::Tippe(d, IDC_DEL_D3_GAST, L"2");
            Druecke(d, IDC_DEL_PE_GAST_PLUS);
            Druecke(d, IDC_DEL_PENALTY);
            Druecke(d, IDOK);
        });
        ASSERT_TRUE(a.Fertig && b.Fertig && c.Fertig);
        EXPECT_TRUE(b.Overtime);
        EXPECT_TRUE(c.Penalty);
        EXPECT_EQ(dok.GetOffenePartien(), dok.GetGesamtPartien() - 3);
        // Die Tabelle: drei Punkte vor zwei (Overtime und Penalty), der Heimsieger oben.
        EXPECT_EQ(kvtest::Text(dok.GetReihe(0)->Tln->Name), heimA);
        EXPECT_EQ(a.Heim->Zaehler[EzPunkte], 3);
        EXPECT_EQ(b.Heim->Zaehler[EzSiegeOvertime], 1);
        EXPECT_EQ(c.Gast->Zaehler[EzSiegePenalty], 1);
        EXPECT_EQ(kvtest::Text(dok.GetReihe(1)->Tln->Name) + L"," + kvtest::Text(dok.GetReihe(2)->Tln->Name),
                  heimB < gastC ? heimB + L"," + gastC : gastC + L"," + heimB);

        // Tore im Spiel b: 1:0, 1:1, dann das 2:1 mit Elfmeter in der Verlängerung.
        Tor(tag, b, 1, L"12", false, false);
        Tor(tag, b, 2, L"30", false, false);
        Tor(tag, b, 1, L"62", true, true);
        ASSERT_EQ(b.Treffer.GetAnzahlElemente(), 3);
        EXPECT_EQ(b.Treffer[2].StandHeim, 2);
        EXPECT_EQ(b.Treffer[2].StandGast, 1);
        {
            kvtest::Zeichnung mitschrift;
            tag.InvalidateRect(nullptr, FALSE);
            tag.UpdateWindow();
            EXPECT_TRUE(Enthaelt(mitschrift, L"|EM|NSZ|  2 : 1")) << "Torzeile";
            EXPECT_TRUE(mitschrift.Hat(L"3 : 2 (1:0 ; 1:1 ; 0:1 ; 1:0)"));
            EXPECT_TRUE(mitschrift.Hat(L"2 : 3 (2:0 ; 0:0 ; 0:2 ; 0:0 ; 0:1)"));
            EXPECT_TRUE(mitschrift.Hat(L"Ende Overtime"));
            EXPECT_TRUE(mitschrift.Hat(L"Ende Penalty"));
            EXPECT_TRUE(Enthaelt(mitschrift, L"offene Partien von 364"));
        }
        // Ein drittes Heimtor gibt es bei 3:2 nicht mehr, ein viertes nie.
        Tor(tag, b, 1, L"50", false, false);
        ASSERT_EQ(b.Treffer.GetAnzahlElemente(), 4);
        kvtest::LeereDialoge();
        Klicke(tag, Punkt(tag, b.BildRechteck1, 12, 12));
        EXPECT_TRUE(kvtest::Dialoge().empty());
        // Ein Tor löschen: der Stand der späteren Tore der Seite sinkt mit, der Endstand bleibt.
        Klicke(tag, Punkt(tag, b.Treffer[0].LoeschBox, 12, 12));
        ASSERT_EQ(b.Treffer.GetAnzahlElemente(), 3);
        EXPECT_EQ(b.ToreHeim, 3);
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"DEL_Spieltag.png")));

        // Ein fertiges Spiel neu: "Nein" lässt alles, "Ja" nimmt es heraus, der Dialog gibt 1:1 "Offen".
        kvtest::AntworteMit(IDNO);
        Klicke(tag, Punkt(tag, a.Rechteck, static_cast<int>(a.Rechteck.Width) / 2, 70));
        EXPECT_TRUE(a.Fertig);
        kvtest::AntworteMit(IDYES);
        TrageEin(tag, a.Rechteck, [](HWND d) {
            EXPECT_EQ(kvtest::Text(d, IDC_DEL_D1_HEIM), L"2");
            kvtest::Tippe(d, IDC_DEL_D1_HEIM, L"0");
            kvtest::Tippe(d, IDC_DEL_D2_HEIM, L"0");
            Druecke(d, IDCANCEL);
        });
        EXPECT_FALSE(a.Fertig);
        EXPECT_EQ(a.Heim->Zaehler[EzSpiele], 0);
        EXPECT_EQ(dok.GetOffenePartien(), dok.GetGesamtPartien() - 2);

        // Blättern: der Knopf "weiter" zeigt Spieltag 2, die Liste folgt.
        tag.SendMessageW(WM_COMMAND, DELSeite::KnopfWeiter, 0);
        EXPECT_EQ(dok.GetAktSpieltag(), 1);
        EXPECT_EQ(tag.GetSpieltagWahl().GetCurSel(), 1);
        EXPECT_TRUE(dok.IstStimmig());
    });
}

// Eine Seite eines offenen Spiels: angeboten wird, wer an diesem Spieltag nicht spielt, und "Feld löschen".
TEST_F(DELAnsichten, NamenswahlAmSpieltag) {
    Starte([&](TurnierFrame&, DELDok& dok, DELTab& tab, DELAnsicht&) {
        DELPhasenAnsicht& tag = *tab.GetPhasen();
        const DelPartie& a = *dok.GetPartie(0, 0);
        const int mitte = static_cast<int>(a.Rechteck.Width) / 2;
        KvComboBox& wahl = tag.GetNamenWahl();
        Klicke(tag, Punkt(tag, a.Rechteck, mitte - 100, 40));
        ASSERT_TRUE(::IsWindowVisible(wahl));
        EXPECT_EQ(wahl.GetCount(), 1); // alle spielen: nur "Feld löschen"
        const KvStringW alt = a.Heim->Name;
        kvtest::WaehleInListe(tag, wahl, DELSeite::NamenWahlId, L"Feld löschen");
        EXPECT_EQ(a.Heim, nullptr);
        Klicke(tag, Punkt(tag, a.Rechteck, mitte - 100, 40));
        ASSERT_EQ(wahl.GetCount(), 1);
        kvtest::WaehleInListe(tag, wahl, DELSeite::NamenWahlId, alt.getData());
        ASSERT_NE(a.Heim, nullptr);
        EXPECT_EQ(kvtest::Text(a.Heim->Name), kvtest::Text(alt));
        // Knapp über dem Namensband (y + 30) trifft der Klick kein Feld.
        Klicke(tag, Punkt(tag, a.Rechteck, mitte - 100, 29));
        EXPECT_FALSE(::IsWindowVisible(wahl));
    });
}

// Die Playoffs: Mannschaften für Spiel 0 besetzen die Serie (die erste in geraden Spielen zu Hause);
// Ergebnisse öffnen Spiele bis zur Entscheidung, der Sieger steht in der Liste der Stufe.
TEST_F(DELAnsichten, PlayoffSerieBisZurEntscheidung) {
    Starte([&](TurnierFrame& rahmen, DELDok& dok, DELTab& tab, DELAnsicht& tabelle) {
        tab.SetAktivTab(1);
        DELPlayOFFAnsicht& po = *tab.GetPlayoffs();
        po.SendMessageW(WM_COMMAND, DELSeite::KnopfWeiter, 0); // Viertelfinale, Best of 7
        ASSERT_EQ(dok.GetAktStufe(), 1);
        const Satz& serie = *dok.GetSerie(1, 0);
        ASSERT_EQ(kvtest::Gebraucht(serie), "1111000");
        const SatzPartien& erstes = serie.Spiele[0];
        const int mitte = static_cast<int>(erstes.SatzBox.Width) / 2;
        KvComboBox& wahl = po.GetNamenWahl();
        Klicke(po, Punkt(po, erstes.SatzBox, mitte - 100, 40));
        ASSERT_TRUE(::IsWindowVisible(wahl));
        EXPECT_EQ(wahl.GetCount(), 14);
        kvtest::WaehleInListe(po, wahl, DELSeite::NamenWahlId, L"T3");
        Klicke(po, Punkt(po, erstes.SatzBox, mitte + 100, 40));
        EXPECT_EQ(wahl.GetCount(), 13);
        kvtest::WaehleInListe(po, wahl, DELSeite::NamenWahlId, L"T7");
        EXPECT_EQ(kvtest::Text(serie.Team1), L"T3");
        EXPECT_EQ(kvtest::Text(serie.Team2), L"T7");
        for (int g = 0; g < 7; ++g) {
            SCOPED_TRACE(g);
            EXPECT_EQ(kvtest::Text(serie.Spiele[g].Heim), g % 2 ? L"T7" : L"T3");
            EXPECT_EQ(kvtest::Text(serie.Spiele[g].Gast), g % 2 ? L"T3" : L"T7");
        }
        // Ein späteres Spiel bietet genau die beiden der Serie.
        const SatzPartien& zweites = serie.Spiele[1];
        Klicke(po, Punkt(po, zweites.SatzBox, mitte - 100, 40));
        EXPECT_EQ(wahl.GetCount(), 2);
        ::SendMessageW(po, WM_KEYDOWN, VK_ESCAPE, 0);

        // T3 gewinnt vier Spiele (eines in der Overtime): das fünfte wird nie gebraucht.
        const auto gewinnt = [&](int g, bool overtime) {
            const SatzPartien& s = serie.Spiele[g];
            const bool heimT3 = kvtest::Text(s.Heim) == L"T3";
            TrageEin(po, s.SatzBox, [=](HWND d) {
                kvtest::Tippe(d, heimT3 ? IDC_DEL_D1_HEIM : IDC_DEL_D1_GAST, L"2");
                kvtest::Tippe(d, heimT3 ? IDC_DEL_D2_GAST : IDC_DEL_D2_HEIM, L"2");
                if (overtime) {
                    Druecke(d, heimT3 ? IDC_DEL_OT_HEIM_PLUS : IDC_DEL_OT_GAST_PLUS);
                    Druecke(d, IDC_DEL_OVERTIME);
                } else {
                    kvtest::Tippe(d, heimT3 ? IDC_DEL_D3_HEIM : IDC_DEL_D3_GAST, L"1");
                }
                Druecke(d, IDOK);
            });
        };
        gewinnt(0, true);
        EXPECT_EQ(serie.SiegeTeam1, 1);
        EXPECT_TRUE(serie.Spiele[0].Overtime);
        // Ein Tor mit Elfmeter in der Verlängerung zum 3:2 des ersten Spiels.
        Tor(po, serie.Spiele[0], 1, L"10", false, false);
        Tor(po, serie.Spiele[0], 2, L"25", false, false);
        Tor(po, serie.Spiele[0], 1, L"63", true, true);
        {
            kvtest::Zeichnung mitschrift;
            po.InvalidateRect(nullptr, FALSE);
            po.UpdateWindow();
            EXPECT_TRUE(Enthaelt(mitschrift, L"|EM|OT|  2 : 1"));
            EXPECT_TRUE(mitschrift.Hat(L"Ende Overtime"));
            EXPECT_TRUE(mitschrift.Hat(L"T3 1:0 T7"));
            EXPECT_TRUE(mitschrift.Hat(L"(T3)"));
            EXPECT_TRUE(mitschrift.Hat(L"Viertelfinale"));
        }
        for (int g = 1; g < 4; ++g)
            gewinnt(g, false);
        EXPECT_EQ(serie.SiegeTeam1, 4);
        EXPECT_EQ(kvtest::Gebraucht(serie), "1111000");
        const PlayoffRunde& viertel = *dok.GetStufe(1);
        ASSERT_EQ(viertel.Qualifiziert.GetAnzahlElemente(), 1);
        EXPECT_EQ(kvtest::Text(viertel.Qualifiziert[0]), L"T3");
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"DEL_Playoffs.png")));

        // Ein neues Team für Spiel 0 einer gespielten Serie fragt erst; "Ja" beginnt die Serie von vorn.
        kvtest::AntworteMit(IDYES);
        Klicke(po, Punkt(po, serie.Spiele[0].SatzBox, mitte + 100, 40));
        kvtest::WaehleInListe(po, wahl, DELSeite::NamenWahlId, L"T9");
        EXPECT_EQ(kvtest::Text(serie.Team2), L"T9");
        EXPECT_EQ(serie.SiegeTeam1, 0);
        EXPECT_FALSE(serie.Spiele[0].SatzFertig);
        EXPECT_EQ(viertel.Qualifiziert.GetAnzahlElemente(), 0);

        // Umbenennen in der Tabelle am Rand (Enter und Klick daneben) benennt auch die Serie um.
        const auto zeileVon = [&](const wchar_t* name) {
            for (int i = 0; i < dok.GetAnzahlTeams(); ++i)
                if (kvtest::Text(dok.GetReihe(i)->Tln->Name) == name) return i;
            return -1;
        };
        const auto benenne = [&](const wchar_t* alt, const wchar_t* neu, bool enter) {
            const int zeile = zeileVon(alt);
            ASSERT_GE(zeile, 0);
            Klicke(tabelle, 100, 70 + 50 * zeile + 20);
            ASSERT_TRUE(::IsWindowVisible(tabelle.GetEdit()));
            ::SetWindowTextW(tabelle.GetEdit(), neu);
            ::SendMessageW(tabelle.GetEdit(), EM_SETMODIFY, TRUE, 0);
            if (enter)
                ::SendMessageW(tabelle.GetEdit(), WM_CHAR, VK_RETURN, 0);
            else
                Klicke(tabelle, 500, 20);
        };
        benenne(L"T3", L"Adler", true);
        EXPECT_EQ(kvtest::Text(serie.Team1), L"Adler");
        EXPECT_EQ(kvtest::Text(serie.Spiele[1].Gast), L"Adler");
        benenne(L"T9", L"Haie", false);
        EXPECT_EQ(kvtest::Text(serie.Team2), L"Haie");
        EXPECT_EQ(kvtest::Text(serie.Spiele[0].Gast), L"Haie");
        EXPECT_TRUE(dok.IstStimmig());
    });
}

// Heim-, Auswärts- und vorläufige Tabelle aus dem Menü: eigene Fenster, die Änderungsmarke bleibt; keines
// überlebt das Schließen des Turniers.
TEST_F(DELAnsichten, TeiltabellenGehenMitDemTurnier) {
    Starte([&](TurnierFrame& rahmen, DELDok& dok, DELTab&, DELAnsicht&) {
        kvtest::LeereDialoge();
        rahmen.SendMessageW(WM_COMMAND, ID_DEL_HEIM, 0);
        EXPECT_TRUE(dok.GetOffeneTeiltabellen().empty()) << "ohne fertiges Spiel keine Heimtabelle";
        ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 3, 2, DelEntscheidung::Overtime));
        dok.SetAenderungsStatus(0);
        for (unsigned befehl : {ID_DEL_HEIM, ID_DEL_AUSWAERTS, ID_DEL_VORL_TABELLE})
            rahmen.SendMessageW(WM_COMMAND, befehl, 0);
        const std::vector<TabellenFenster*> offen = dok.GetOffeneTeiltabellen();
        ASSERT_EQ(offen.size(), 3u);
        std::vector<HWND> fenster;
        for (TabellenFenster* t : offen) fenster.push_back(*t);
        EXPECT_EQ(kvtest::FensterTitel(fenster[0]), L"Heim Tabelle");
        EXPECT_EQ(kvtest::FensterTitel(fenster[2]), L"vorläufige Tabelle");
        EXPECT_EQ(offen[0]->GetReihen()[0].Tln->Zaehler[EzSiegeOvertime], 1);
        EXPECT_FALSE(dok.GetAenderungsStatus());
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(fenster[0], kvtest::BildDatei(L"DEL_Heimtabelle.png")));
        kvtest::SchliesseOhneSpeichern(rahmen);
        for (HWND h : fenster) EXPECT_FALSE(::IsWindow(h));
    });
}

// Befehle des Menüs 140: Best-of je Stufe (mit Warnung, Grenzen 3 bis 15), Tabellenplatz Findung (eine Folge bei
// Tabellentyp 0), Torschützen erst mit Toren, Zeitplan des aktiven Reiters.
TEST_F(DELAnsichten, MenueBefehle) {
    Starte([&](TurnierFrame& rahmen, DELDok& dok, DELTab& tab, DELAnsicht&) {
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDNO);
        rahmen.SendMessageW(WM_COMMAND, ID_DEL_BESTOF_RUNDE, 0);
        EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Partien ändern sich"});

        const auto bestOf = [](const wchar_t* wert) {
            kvtest::FuehreDialog([=](HWND d) {
                ::SendDlgItemMessageW(d, IDC_SR_RUNDE, CB_SETCURSEL, 1, 0);
                kvtest::Tippe(d, IDC_SR_BESTOF, wert);
                Druecke(d, IDOK);
            });
        };
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDYES);
        bestOf(L"17");
        kvtest::AntworteMit(IDOK); // "Best of zu groß", dann der Dialog noch einmal
        bestOf(L"5");
        rahmen.SendMessageW(WM_COMMAND, ID_DEL_BESTOF_RUNDE, 0);
        const std::vector<std::wstring> titel = kvtest::DialogTitel();
        ASSERT_EQ(titel.size(), 4u);
        EXPECT_EQ(titel[2], L"Best of zu groß");
        EXPECT_EQ(dok.GetSerie(1, 0)->BestOf, 5);
        EXPECT_EQ(dok.GetSerie(0, 0)->BestOf, 3);

        // "Tabellenplatz Findung" bietet die Folgen des Tabellentyps mit den Texten der Liga an (der Assistent
        // schreibt die zweite anders, DialogModusAuswahlTest).
        const std::vector<std::wstring> folgen[] = {
            {L"Pkt. | Delta Tore | Tore+ | direkte Vergleich"},
            {L"Ø | Delta Tore | Tore+ | direkte Vergleich",
             L"Ø | Delta Tore | Tore+ | direkte Vergleich | Auswaertstore dirketer Vergleich"}};
        for (int typ : {0, 1}) {
            SCOPED_TRACE(typ);
            ASSERT_TRUE(typ == 0 || dok.SetzeTabellenart(typ, 0));
            std::vector<std::wstring> liste;
            kvtest::LeereDialoge();
            kvtest::FuehreDialog([&](HWND d) {
                const int n = static_cast<int>(::SendDlgItemMessageW(d, IDC_TPF_LISTE, CB_GETCOUNT, 0, 0));
                for (int i = 0; i < n; ++i) {
                    wchar_t text[128] = {};
                    ::SendDlgItemMessageW(d, IDC_TPF_LISTE, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
                    liste.push_back(text);
                }
                Druecke(d, IDCANCEL);
            });
            rahmen.SendMessageW(WM_COMMAND, ID_DEL_TABPL_FINDUNG, 0);
            EXPECT_EQ(kvtest::Dialoge().size(), 1u);
            EXPECT_EQ(liste, folgen[typ]);
        }

        // Ohne Tore kein Fenster der Torschützen.
        const auto fensterZahl = [] {
            int n = 0;
            ::EnumThreadWindows(::GetCurrentThreadId(), [](HWND h, LPARAM z) {
                if (::IsWindowVisible(h) && kvtest::FensterTitel(h) == L"gesamte Treffer des Spielplans")
                    ++*reinterpret_cast<int*>(z);
                return TRUE;
            }, reinterpret_cast<LPARAM>(&n));
            return n;
        };
        rahmen.SendMessageW(WM_COMMAND, ID_DEL_TREFFER, 0);
        EXPECT_EQ(fensterZahl(), 0);

        // Ein Spiel, vor zehn Minuten angepfiffen, läuft 1:1; mit den Toren einer Serie zeigt das Fenster alle
        // Schützen an seinem Platz, die meisten Treffer zuerst.
        const SYSTEMTIME jetzt = kvtest::Uhrzeit(2025, 3, 7, 20, 15);
        tm anstoss{};
        anstoss.tm_year = 2025;
        anstoss.tm_mon = 3;
        anstoss.tm_mday = 7;
        anstoss.tm_hour = 20;
        anstoss.tm_min = 5;
        ASSERT_TRUE(dok.SetzeAnstoss(0, 0, true, anstoss));
        EXPECT_TRUE(dok.MarkiereLaufendePartien(jetzt));
        const DelPartie& laeuft = *dok.GetPartie(0, 0);
        EXPECT_TRUE(laeuft.Laeuft);
        const auto tor = kvtest::Tor;
        ASSERT_TRUE(dok.FuegeTorHinzu(0, 0, tor(L"Kane", 1, 1, 0)));
        ASSERT_TRUE(dok.FuegeTorHinzu(0, 0, tor(L"Ovi", 2, 1, 1)));
        ASSERT_TRUE(dok.SetzeSerie(1, 0, L"T3", L"T7"));
        for (int g = 1; g <= 2; ++g) ASSERT_TRUE(dok.FuegeTorHinzu(1, 0, 0, tor(L"Kane", 1, g, 0)));
        rahmen.SendMessageW(WM_COMMAND, ID_DEL_TREFFER, 0);
        ASSERT_EQ(fensterZahl(), 1);
        HWND fenster = kvtest::EigenesFenster(nullptr, L"gesamte Treffer des Spielplans");
        ASSERT_NE(fenster, nullptr);
        RECT r{};
        ::GetWindowRect(fenster, &r);
        EXPECT_EQ(std::vector<long>({r.left, r.top, r.right - r.left, r.bottom - r.top}),
                  std::vector<long>({400, 10, 820, 600}));
        EXPECT_TRUE(::GetWindowLongW(fenster, GWL_EXSTYLE) & WS_EX_TOPMOST);
        auto* liste = dynamic_cast<AnzeigeTrefferListe*>(KvXFindeWinObjekt(fenster));
        ASSERT_NE(liste, nullptr);
        std::vector<std::wstring> zeilen;
        for (long long i = 0; i < liste->GetTrefferListe().GetAnzahlElemente(); ++i)
            zeilen.push_back(kvtest::Text(liste->GetTrefferListe()[i].GetZeile()));
        EXPECT_EQ(zeilen, (std::vector<std::wstring>{kvtest::Text(laeuft.Heim->Name) + L" : Kane hat 3 Treffer",
                                                     kvtest::Text(laeuft.Gast->Name) + L" : Ovi hat 1 Treffer"}));
        ::DestroyWindow(fenster);

        // Der Zeitplan folgt dem aktiven Reiter: Spieltage, dann Serien.
        for (int reiter : {0, 1}) {
            tab.SetAktivTab(reiter);
            std::wstring erster;
            kvtest::LeereDialoge();
            kvtest::FuehreDialog([&](HWND d) {
                wchar_t text[128] = {};
                ::SendDlgItemMessageW(d, IDC_ZP_RUNDE, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
                erster = text;
                Druecke(d, IDCANCEL);
            });
            rahmen.SendMessageW(WM_COMMAND, ID_DEL_ZEITPLAN, 0);
            EXPECT_EQ(erster, reiter ? L"Pre-Playoff Spiel 0" : L"Spieltag 1");
        }
    });
}

// Der Rahmen um den Stand aus Sicht der Mannschaft: Gleichstand verliert der Gastgeber.
TEST(DELErgebnisRahmen, SiegUndNiederlageJeSeite) {
    const struct {
        bool heim;
        int h, g, stift;
    } faelle[] = {
        {true, 3, 2, ergebnisliste::StiftSieg},  {true, 2, 3, ergebnisliste::StiftNiederlage},
        {false, 2, 3, ergebnisliste::StiftSieg}, {false, 3, 2, ergebnisliste::StiftNiederlage},
        {true, 2, 2, ergebnisliste::StiftNiederlage}, {false, 2, 2, ergebnisliste::StiftSieg},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(DELErgebnis::Rahmen(f.heim, f.h, f.g), f.stift) << f.heim << " " << f.h << ":" << f.g;
}

// "Ergebnisse Tln anzeigen": ein Reiter je Mannschaft (ein zweites Mal nur aktiv), je Spieltag ein Spiel,
// Heim-/Auswärtsfilter ohne Lücken, Rahmenfarben aus Sicht der Mannschaft, grau für offene Spiele, der Stand
// folgt dem Dokument; "Close" schließt den Reiter und zerstört die Ansicht.
TEST_F(DELAnsichten, ErgebnisReiterDerMannschaft) {
    Starte([&](TurnierFrame& rahmen, DELDok& dok, DELTab& tab, DELAnsicht&) {
        const Teilnehmer* t1 = dok.GetTeam(0);
        ASSERT_NE(t1, nullptr);
        // Das Spiel von T1 an den ersten fünf Spieltagen; die ersten vier bekommen Ergebnisse.
        std::vector<int> spiel;
        for (int d = 0; d < 5; ++d)
            for (int m = 0; m < dok.GetSpieleProSpieltag(); ++m)
                if (dok.GetPartie(d, m)->Heim == t1 || dok.GetPartie(d, m)->Gast == t1) spiel.push_back(m);
        ASSERT_EQ(spiel.size(), 5u);
        const int stand[4][2] = {{2, 3}, {1, 4}, {3, 2}, {4, 1}};
        std::vector<COLORREF> farbe;
        const COLORREF gruen = RGB(0x0A, 0xD2, 0x0A), rot = RGB(0xE6, 0x0A, 0x0A), grau = RGB(0x50, 0x50, 0x50);
        for (int d = 0; d < 4; ++d) {
            ASSERT_TRUE(dok.SetzeErgebnis(d, spiel[d], stand[d][0], stand[d][1], DelEntscheidung::Regulaer));
            const bool heim = dok.GetPartie(d, spiel[d])->Heim == t1;
            farbe.push_back((heim == (stand[d][0] > stand[d][1])) ? gruen : rot);
        }
        farbe.push_back(grau);

        const auto zeige = [&] {
            kvtest::FuehreDialog([&](HWND d) {
                const int i = static_cast<int>(::SendDlgItemMessageW(d, IDC_MANN_NAMEN, CB_FINDSTRINGEXACT, -1,
                                                                     reinterpret_cast<LPARAM>(L"T1")));
                ::SendDlgItemMessageW(d, IDC_MANN_NAMEN, CB_SETCURSEL, i, 0);
                ::SendMessageW(d, WM_COMMAND, MAKEWPARAM(IDC_MANN_NAMEN, CBN_SELCHANGE),
                               reinterpret_cast<LPARAM>(::GetDlgItem(d, IDC_MANN_NAMEN)));
                Druecke(d, IDOK);
            });
            rahmen.SendMessageW(WM_COMMAND, ID_DEL_ERGEBNISSE_TLN, 0);
        };
        zeige();
        ASSERT_EQ(tab.GetTabCount(), 3);
        EXPECT_EQ(std::wstring(tab.GetTabName(2)), L"T1");
        unsigned long long daten = 9;
        ASSERT_TRUE(tab.GetTabData(2, daten));
        EXPECT_EQ(daten, 0u);
        auto* erg = dynamic_cast<DELErgebnis*>(tab.GetAktivTabFenster());
        ASSERT_NE(erg, nullptr);
        EXPECT_EQ(erg->GetPlaetze(), dok.GetAnzahlSpieltage());
        const auto alle = erg->GezeigteSpiele();
        ASSERT_EQ(static_cast<int>(alle.size()), dok.GetAnzahlSpieltage());
        for (int d = 0; d < 5; ++d) EXPECT_EQ(alle[d], std::make_pair(d, spiel[d]));

        // Die Filter: nur Heim- bzw. Auswärtsspiele, in Spieltagsfolge; dann wieder alle.
        for (unsigned knopf : {DELErgebnis::KnopfHeim, DELErgebnis::KnopfAuswaerts}) {
            ::SendMessageW(*erg, WM_COMMAND, MAKEWPARAM(knopf, BN_CLICKED), 0);
            std::vector<std::pair<int, int>> erwartet;
            for (const auto& s : alle) {
                const DelPartie* p = dok.GetPartie(s.first, s.second);
                if ((knopf == DELErgebnis::KnopfHeim ? p->Heim : p->Gast) == t1) erwartet.push_back(s);
            }
            EXPECT_FALSE(erwartet.empty());
            EXPECT_EQ(erg->GezeigteSpiele(), erwartet) << knopf;
        }
        ::SendMessageW(*erg, WM_COMMAND, MAKEWPARAM(DELErgebnis::KnopfHeimAuswaerts, BN_CLICKED), 0);
        EXPECT_EQ(erg->GezeigteSpiele(), alle);

        // Rahmen je Zeile (y = 160 + 40 i), links an der Ergebnisplatte; der Reiter ist schmaler als die Liste,
        // darum nach rechts gerollt.
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"DEL_Ergebnisse.png")));
        erg->SetScrollPos(400, SB_HORZ, TRUE);
        const auto pruefeRahmen = [&] {
            erg->InvalidateRect(nullptr, TRUE);
            erg->UpdateWindow();
            RECT c{};
            ::GetClientRect(*erg, &c);
            kvtest::Leinwand bild(c.right, c.bottom);
            HDC fdc = ::GetDC(*erg);
            ::BitBlt(bild.Dc(), 0, 0, c.right, c.bottom, fdc, 0, 0, SRCCOPY);
            ::ReleaseDC(*erg, fdc);
            const int x = 603 - erg->GetScrollPosx(), y = 172 - erg->GetScrollPosy();
            for (int i = 0; i < 5; ++i) EXPECT_EQ(bild.Pixel(x, y + 40 * i), farbe[i]) << "Zeile " << i;
        };
        pruefeRahmen();
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"DEL_ErgebnisseRechts.png")));

        // Ein neues Ergebnis erreicht die offene Liste.
        ASSERT_TRUE(dok.SetzeErgebnis(4, spiel[4], 0, 5, DelEntscheidung::Regulaer));
        farbe[4] = dok.GetPartie(4, spiel[4])->Heim == t1 ? rot : gruen;
        pruefeRahmen();

        // "Zeitplan Partien" tut über einer Ergebnisliste nichts.
        kvtest::LeereDialoge();
        rahmen.SendMessageW(WM_COMMAND, ID_DEL_ZEITPLAN, 0);
        EXPECT_TRUE(kvtest::Dialoge().empty());

        // Ein zweites Mal macht den Reiter nur aktiv.
        tab.SetAktivTab(0);
        zeige();
        EXPECT_EQ(tab.GetTabCount(), 3);
        EXPECT_EQ(tab.GetAktivTabFenster(), erg);

        // "Close" bittet den Container; der Reiter und die Ansicht gehen.
        const HWND fenster = *erg;
        ::SendMessageW(fenster, WM_COMMAND, MAKEWPARAM(DELErgebnis::KnopfSchliessen, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(fenster, DELErgebnis::KnopfSchliessen)));
        kvtest::PumpeNachrichten();
        EXPECT_EQ(tab.GetTabCount(), 2);
        EXPECT_FALSE(::IsWindow(fenster));

        // Ein offener Reiter geht mit dem Turnier.
        zeige();
        ASSERT_EQ(tab.GetTabCount(), 3);
        const HWND wieder = *tab.GetAktivTabFenster();
        kvtest::SchliesseOhneSpeichern(rahmen);
        EXPECT_FALSE(::IsWindow(wieder));
    });
}

// "Tabellenplatzart": der Dialog der besonderen Plätze bekommt je gefärbter Zeile einen Eintrag; was er
// zurückgibt, färbt die Zeilen und baut die Legende neu.
TEST_F(DELAnsichten, Tabellenplatzart) {
    Starte([&](TurnierFrame& rahmen, DELDok& dok, DELTab&, DELAnsicht&) {
        const int blau = RGB(0, 0, 255), rot = RGB(255, 0, 0);
        KvArray<TabPtzLegende> vorher(20);
        for (const TabPtzLegende& e : {TabPtzLegende{1, KvStringW(L"Meister"), blau},
                                       TabPtzLegende{14, KvStringW(L"Absteiger"), rot},
                                       TabPtzLegende{15, KvStringW(L"Weg"), rot}})
            vorher.AddElement(e);
        ASSERT_TRUE(dok.SetzeTabellenplaetze(vorher));
        EXPECT_EQ(dok.GetReihen()[0].Farbe, blau);
        EXPECT_EQ(dok.GetReihen()[13].Farbe, rot);
        dok.SetAenderungsStatus(0);

        // Platz 15 gibt es nicht: er färbt nichts und kommt nicht in die Legende.
        EXPECT_EQ(dok.GetLegende().GetAnzahlElemente(), 2);

        // Der Dialog zeigt die beiden gefärbten Plätze; der erste wird gelöscht.
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([=](HWND d) {
            EXPECT_EQ(::SendDlgItemMessageW(d, IDC_TP_LISTE, LB_GETCOUNT, 0, 0), 2);
            kvtest::KlickeZeile(::GetDlgItem(d, IDC_TP_LISTE), 0);
            Druecke(d, IDC_TP_LOESCHEN);
            Druecke(d, IDOK);
        });
        rahmen.SendMessageW(WM_COMMAND, ID_DEL_TABPLATZART, 0);
        EXPECT_EQ(kvtest::Dialoge().size(), 1u);
        EXPECT_EQ(dok.GetReihen()[0].Farbe, -1);
        EXPECT_EQ(dok.GetReihen()[13].Farbe, rot);
        ASSERT_EQ(dok.GetLegende().GetAnzahlElemente(), 1);
        EXPECT_EQ(kvtest::Text(dok.GetLegende()[0].Bezeichnung), L"Absteiger");
        EXPECT_TRUE(dok.GetAenderungsStatus());
    });
}

// "Suchen": der Suchdialog geht nicht modal auf; die Suche nach zwei Mannschaften zeigt ihre vier Spiele der
// Ligaphase nacheinander (in jeder Folge), dann ihre Serie im Reiter "Playoffs", dann "Kein weiteres
// Suchergebnis"; danach beginnt sie vorn.
TEST_F(DELAnsichten, SucheSpieltageDannPlayoffs) {
    Starte([&](TurnierFrame& rahmen, DELDok& dok, DELTab& tab, DELAnsicht&) {
        DELPhasenAnsicht& tag = *tab.GetPhasen();
        rahmen.SendMessageW(WM_COMMAND, ID_DEL_SUCHEN, 0);
        EXPECT_TRUE(::IsWindowVisible(tab.GetSuchDialog()));
        tab.GetSuchDialog().DestroyWindow();

        ASSERT_TRUE(dok.SetzeSerie(1, 0, L"T2", L"T1"));
        SuchAnfrage anfrage;
        anfrage.Name1 = L"T1";
        anfrage.Name2 = L"T2";
        anfrage.VonAnfang = true;
        const auto suche = [&] {
            ::SendMessageW(tab, DialogOLDBSuchen::SuchNachricht(), 0, reinterpret_cast<LPARAM>(&anfrage));
            anfrage.VonAnfang = false;
        };
        const auto spieltUm = [&](int d) {
            for (int m = 0; m < dok.GetSpieleProSpieltag(); ++m) {
                const DelPartie* p = dok.GetPartie(d, m);
                if (!p->Heim || !p->Gast) continue;
                const std::wstring h = kvtest::Text(p->Heim->Name), g = kvtest::Text(p->Gast->Name);
                if ((h == L"T1" && g == L"T2") || (h == L"T2" && g == L"T1")) return true;
            }
            return false;
        };
        int begegnungen = 0;
        for (int d = 0; d < dok.GetAnzahlSpieltage(); ++d) begegnungen += spieltUm(d);
        ASSERT_EQ(begegnungen, 4);

        kvtest::LeereDialoge();
        int zuletzt = -1;
        for (int i = 0; i < begegnungen; ++i) {
            suche();
            EXPECT_EQ(tab.GetAktivTabFenster(), &tag);
            EXPECT_GT(dok.GetAktSpieltag(), zuletzt);
            zuletzt = dok.GetAktSpieltag();
            EXPECT_TRUE(spieltUm(zuletzt)) << zuletzt;
            EXPECT_EQ(tag.GetSpieltagWahl().GetCurSel(), zuletzt);
        }
        suche();
        EXPECT_EQ(tab.GetAktivTabFenster(), tab.GetPlayoffs());
        EXPECT_EQ(dok.GetAktStufe(), 1);
        EXPECT_TRUE(kvtest::Dialoge().empty());

        kvtest::AntworteMit(IDOK);
        suche();
        EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Suche"});
        // Nach dem letzten Treffer beginnt die Suche vorn.
        kvtest::LeereDialoge();
        suche();
        EXPECT_EQ(tab.GetAktivTabFenster(), &tag);
        EXPECT_TRUE(spieltUm(dok.GetAktSpieltag()));
        EXPECT_TRUE(kvtest::Dialoge().empty());
    });
}

// Der Suchdialog gehört dem Container über beiden Reitern: "Suchen" aus dem Menü öffnet ihn dort, und er geht
// mit dem Turnier, statt einem zerstörten Container weiter Anfragen zu schicken.
TEST_F(DELAnsichten, SuchdialogGehtMitDemTurnier) {
    Starte([&](TurnierFrame& rahmen, DELDok& /*dok*/, DELTab& tab, DELAnsicht&) {
        rahmen.SendMessageW(WM_COMMAND, ID_DEL_SUCHEN, 0);
        const HWND suche = tab.GetSuchDialog();
        ASSERT_TRUE(::IsWindowVisible(suche));
        EXPECT_EQ(::GetWindow(suche, GW_OWNER), ::GetAncestor(tab, GA_ROOT));
        kvtest::SchliesseOhneSpeichern(rahmen);
        EXPECT_FALSE(::IsWindow(suche));
    });
}

// Die Playoffs zeichnen die Namen des Spiels selbst, auch ohne Mannschaft dieses Namens (ein Import mit
// anderer Schreibweise): Kasten, Torkasten und beide "+" stehen, ein Tor geht an "Team X". Eine Serie liegt
// nach Anstoß (die Records bleiben), ihr Stand über dem obersten Kasten; die offene Namenswahl rollt mit,
// bis sie in den Kopf geriete.
TEST_F(DELAnsichten, PlayoffKaestenNamenFolgeUndRollen) {
    Starte([&](TurnierFrame& /*rahmen*/, DELDok& dok, DELTab& tab, DELAnsicht& /*tabelle*/) {
        tab.SetAktivTab(1);
        DELPlayOFFAnsicht& po = *tab.GetPlayoffs();
        po.SendMessageW(WM_COMMAND, DELSeite::KnopfWeiter, 0); // Viertelfinale, Best of 7
        ASSERT_EQ(dok.GetAktStufe(), 1);
        ASSERT_TRUE(dok.SetzeSerie(1, 0, L"Team X", L"T5"));
        ASSERT_TRUE(dok.SetzeSerienspiel(1, 0, 0, 2, 1, DelEntscheidung::Regulaer));
        const SatzPartien& x = dok.GetSerie(1, 0)->Spiele[0];
        Klicke(po, Punkt(po, x.TrefferKnopf, 16, 16));
        {
            kvtest::Zeichnung mitschrift;
            po.InvalidateRect(nullptr, FALSE);
            po.UpdateWindow();
            // Im Kasten (120) und im Torkasten darunter (120 + 80 + 8).
            const float y = x.SatzBox.Y;
            EXPECT_TRUE(mitschrift.Hat(L"Team X : ", 25, y)) << mitschrift.Liste();
            EXPECT_TRUE(mitschrift.Hat(L"T5", 402, y));
            EXPECT_TRUE(mitschrift.Hat(L"Team X : ", 0, y + 88));
            EXPECT_TRUE(mitschrift.Hat(L"T5", 400, y + 88));
        }
        EXPECT_GT(x.BildRechteck1.Width, 0);
        EXPECT_GT(x.BildRechteck2.Width, 0);
        Tor(po, x, 1, L"10", false, false);
        Tor(po, x, 2, L"20", false, false);
        ASSERT_EQ(x.Treffer.GetAnzahlElemente(), 2);
        EXPECT_EQ(x.Treffer[0].Seite + x.Treffer[1].Seite, 3);

        // Spiel 1 der dritten Serie ist vor Spiel 0 angesetzt: sein Kasten liegt darüber.
        const std::wstring pfad = temp.Datei(L"po.csv");
        const std::wstring text = L"\xFEFFViertelfinale\r\nPartie Nr. 3\r\nSpiel Nr. 1\r\n"
                                  L"05.04.2025,19:30,T1,T2\r\nSpiel Nr. 2\r\n03.04.2025,19:30,T2,T1\r\n";
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, text.data(), text.size() * sizeof(wchar_t)));
        ASSERT_TRUE(dok.ImportierePlayoffPartien(pfad.c_str()));
        const Satz& dritte = *dok.GetSerie(1, 2);
        EXPECT_EQ(dritte.Spiele[0].Anstoss.tm_mday, 5);
        EXPECT_EQ(dritte.Spiele[1].Anstoss.tm_mday, 3);
        EXPECT_LT(dritte.Spiele[1].SatzBox.Y, dritte.Spiele[0].SatzBox.Y);
        float oben = dritte.Spiele[0].SatzBox.Y;
        for (long long g = 0; g < dritte.Spiele.GetAnzahlElemente(); ++g)
            if (dritte.Spiele[g].Aktiv) oben = std::min(oben, dritte.Spiele[g].SatzBox.Y);
        {
            kvtest::Zeichnung mitschrift;
            po.InvalidateRect(nullptr, FALSE);
            po.UpdateWindow();
            const kvtest::Gezeichnet* titel = mitschrift.Text(L"T1 0:0 T2");
            ASSERT_NE(titel, nullptr) << mitschrift.Liste();
            EXPECT_FLOAT_EQ(titel->rahmen.Y, oben - 20);
        }

        // Die Namenswahl am zweiten Spiel der ersten Serie rollt mit; oberhalb von 100 verschwindet sie.
        const SatzPartien& zweites = dok.GetSerie(1, 0)->Spiele[1];
        KvComboBox& wahl = po.GetNamenWahl();
        Klicke(po, Punkt(po, zweites.SatzBox, static_cast<int>(zweites.SatzBox.Width) / 2 - 100, 40));
        ASSERT_TRUE(::IsWindowVisible(wahl));
        const auto obenVon = [&] {
            RECT r{};
            ::GetWindowRect(wahl, &r);
            POINT p{r.left, r.top};
            ::ScreenToClient(po, &p);
            return p.y;
        };
        const int vorher = obenVon();
        const int rolleVorher = po.GetScrollPosy();
        po.SendMessageW(WM_VSCROLL, SB_PAGEDOWN, 0);
        const int gerollt = po.GetScrollPosy() - rolleVorher;
        EXPECT_EQ(gerollt, 48);
        EXPECT_TRUE(::IsWindowVisible(wahl));
        EXPECT_EQ(obenVon(), vorher - gerollt);
        while (obenVon() - 48 >= DELPlayOFFAnsicht::KopfHoehe) po.SendMessageW(WM_VSCROLL, SB_PAGEDOWN, 0);
        po.SendMessageW(WM_VSCROLL, SB_PAGEDOWN, 0);
        EXPECT_FALSE(::IsWindowVisible(wahl));
    });
}

// Tastatur und Rückfragen: der Ergebnisdialog beginnt im ersten Drittelfeld, Tab läuft durch die zehn Felder
// vor den Knöpfen; ein Gleichstand als Endstand eines Playoff-Spiels bringt den Dialog mit der Eingabe wieder;
// "Teilnehmer vertauschen" tauscht ein gespieltes Spiel; "Tabellenplatz Findung" zeigt die geltende Folge;
// ein Name, den der Fokuswechsel übernimmt, behält das Logo, Enter nimmt es.
TEST_F(DELAnsichten, TastaturUndBefehle) {
    Starte([&](TurnierFrame& /*rahmen*/, DELDok& dok, DELTab& tab, DELAnsicht& tabelle) {
        DELPhasenAnsicht& phasen = *tab.GetPhasen();
        const DelPartie& p = *dok.GetPartie(0, 0);
        std::vector<int> reihe;
        TrageEin(phasen, p.Rechteck, [&](HWND d) {
            HWND f = ::GetFocus();
            for (int i = 0; i < 10 && f; ++i) {
                reihe.push_back(::GetDlgCtrlID(f));
                f = ::GetNextDlgTabItem(d, f, FALSE);
            }
            Druecke(d, IDCANCEL);
        });
        EXPECT_EQ(reihe, (std::vector<int>{IDC_DEL_D1_HEIM, IDC_DEL_D1_GAST, IDC_DEL_D2_HEIM, IDC_DEL_D2_GAST,
                                           IDC_DEL_D3_HEIM, IDC_DEL_D3_GAST, IDC_DEL_OT_HEIM, IDC_DEL_OT_GAST,
                                           IDC_DEL_PE_HEIM, IDC_DEL_PE_GAST}));

        tab.SetAktivTab(1);
        DELPlayOFFAnsicht& po = *tab.GetPlayoffs();
        ASSERT_TRUE(dok.SetzeSerie(0, 0, L"T1", L"T2"));
        const Satz& serie = *dok.GetSerie(0, 0);
        const SatzPartien& erstes = serie.Spiele[0];
        po.Aktualisiere();
        kvtest::LeereDialoge();
        std::wstring wieder;
        kvtest::FuehreDialog([](HWND d) {
            kvtest::Tippe(d, IDC_DEL_D1_HEIM, L"2");
            kvtest::Tippe(d, IDC_DEL_D1_GAST, L"2");
            Druecke(d, IDOK);
        });
        kvtest::AntworteMit(IDOK); // "Gleichstand"
        kvtest::FuehreDialog([&](HWND d) {
            wchar_t feld[8] = {};
            ::GetDlgItemTextW(d, IDC_DEL_D1_GAST, feld, 8);
            wieder = feld;
            kvtest::Tippe(d, IDC_DEL_D2_HEIM, L"1");
            Druecke(d, IDOK);
        });
        Klicke(po, Punkt(po, erstes.SatzBox, static_cast<int>(erstes.SatzBox.Width) / 2, 70));
        EXPECT_EQ(kvtest::DialogTitel(),
                  (std::vector<std::wstring>{L"Ergebnis eintragen", L"Gleichstand", L"Ergebnis eintragen"}));
        EXPECT_EQ(wieder, L"2");
        EXPECT_TRUE(erstes.SatzFertig);
        EXPECT_EQ(erstes.PunkteHeim * 10 + erstes.PunkteGast, 32);
        EXPECT_EQ(serie.SiegeTeam1, 1);

        // Rechtsklick auf das gespielte Spiel, "Teilnehmer vertauschen": T2 zu Hause, T1 behält den Sieg.
        kvtest::LeereDialoge();
        const POINT rechts = Punkt(po, erstes.SatzBox, static_cast<int>(erstes.SatzBox.Width) / 2, 70);
        kvtest::WaehleKontextBefehl(po, rechts.x, rechts.y, ID_DEL_VERTAUSCHEN);
        EXPECT_EQ(kvtest::Text(erstes.Heim), L"T2");
        EXPECT_EQ(erstes.PunkteGast * 10 + erstes.PunkteHeim, 32);
        EXPECT_EQ(serie.SiegeTeam1 * 10 + serie.SiegeTeam2, 10);

        tab.SetAktivTab(0);
        int gewaehlt = -2;
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([&](HWND d) {
            gewaehlt = static_cast<int>(::SendDlgItemMessageW(d, IDC_TPF_LISTE, CB_GETCURSEL, 0, 0));
            Druecke(d, IDCANCEL);
        });
        phasen.SendMessageW(WM_COMMAND, ID_DEL_TABPL_FINDUNG, 0);
        EXPECT_EQ(gewaehlt, dok.GetFolge());

        // Umbenennen mit Logo: Fokuswechsel lässt es, Enter nimmt es.
        const int zeile = 0;
        const int team = static_cast<int>(dok.GetReihe(zeile)->Tln - dok.GetTeam(0));
        ASSERT_TRUE(dok.SetzeLogo(team, KvStringW(L"Liste"), 3));
        const auto benenne = [&](const wchar_t* neu, bool enter) {
            Klicke(tabelle, 100, 70 + 50 * zeile + 20);
            ASSERT_TRUE(::IsWindowVisible(tabelle.GetEdit()));
            ::SetWindowTextW(tabelle.GetEdit(), neu);
            ::SendMessageW(tabelle.GetEdit(), EM_SETMODIFY, TRUE, 0);
            if (enter)
                ::SendMessageW(tabelle.GetEdit(), WM_CHAR, VK_RETURN, 0);
            else
                ::SetFocus(phasen);
        };
        benenne(L"Adler", false);
        EXPECT_EQ(kvtest::Text(dok.GetTeam(team)->Name), L"Adler");
        EXPECT_EQ(dok.GetTeam(team)->IndexIcon, 3);
        benenne(L"Falken", true);
        EXPECT_EQ(kvtest::Text(dok.GetTeam(team)->Name), L"Falken");
        EXPECT_EQ(dok.GetTeam(team)->IndexIcon, -1);
    });
}

// Ein Ergebnis wie ein neuer Benutzer es tippt: 1:1, 0:0, 1:1 und Enter ist ein Gleichstand, "Overtime" ohne
// Tor auch; der Dialog bleibt jeweils mit der Eingabe stehen. Eine 1 ins Overtime-Feld getippt (ohne "+")
// gibt 3:2 nach Overtime: OTS für die Gastgeber, OTN für die Gäste.
TEST_F(DELAnsichten, ErgebnisMitTasten) {
    Starte([&](TurnierFrame&, DELDok& dok, DELTab& tab, DELAnsicht&) {
        DELPhasenAnsicht& phasen = *tab.GetPhasen();
        const DelPartie& p = *dok.GetPartie(0, 0);
        std::vector<std::wstring> stehen;
        kvtest::LeereDialoge();
        TrageEin(phasen, p.Rechteck, [&](HWND d) {
            kvtest::TippeTasten(d, L"1\t1\t0\t0\t1\t1\r");
            stehen.push_back(kvtest::Text(d, IDC_DEL_GESAMT));
            Druecke(d, IDC_DEL_OVERTIME);
            kvtest::TippeTasten(d, L"\r");
            stehen.push_back(kvtest::Text(d, IDC_DEL_GESAMT));
            ::SetFocus(::GetDlgItem(d, IDC_DEL_D3_GAST));
            kvtest::TippeTasten(d, L"\t1\r");
        });
        EXPECT_EQ(kvtest::DialogTitel(),
                  (std::vector<std::wstring>{L"Ergebnis eintragen", L"Gleichstand", L"Gleichstand"}));
        EXPECT_EQ(stehen, (std::vector<std::wstring>{L"gesamt 2 : 2", L"gesamt 2 : 2"}));
        EXPECT_TRUE(p.Fertig);
        EXPECT_TRUE(p.Overtime);
        EXPECT_EQ(p.ToreHeim * 10 + p.ToreGast, 32);
        EXPECT_EQ(p.Drittel[DwOvertimeHeim], 1);
        EXPECT_EQ(p.Heim->Zaehler[EzSiegeOvertime], 1);
        EXPECT_EQ(p.Gast->Zaehler[EzNiederlagenOvertime], 1);
        EXPECT_EQ(p.Heim->Zaehler[EzPunkte], dok.GetPunktwerte().OvertimeSieg);
    });
}

// Ein Stand, den eine Datei halten kann (Ergebnisimport, Ergebnisdialog "+"), steht im Spielkasten und in der
// Torspalte der Tabelle in seinem Rahmen: was nicht hineinpasst, schneidet der Rahmen ab, nichts reicht in
// eine Nachbarspalte.
TEST_F(DELAnsichten, GrosseStaendeBleibenInIhrenKaesten) {
    Starte([&](TurnierFrame& /*rahmen*/, DELDok& dok, DELTab& tab, DELAnsicht& tabelle) {
        DelPartie& p = *dok.GetPartieKaesten(0, 0);
        p.Fertig = true;
        p.ToreHeim = 1234;
        p.ToreGast = -5;
        dok.SortiereTabelle(); // zählt neu
        ASSERT_EQ(p.Heim->Zaehler[EzToreFuer], 1234);
        DELPhasenAnsicht& tag = *tab.GetPhasen();
        {
            kvtest::Zeichnung mitschrift;
            tag.InvalidateRect(nullptr, FALSE);
            tag.UpdateWindow();
            const kvtest::Gezeichnet* stand = mitschrift.Text(L"1234 : -5 (0:0 ; 0:0 ; 0:0)");
            ASSERT_NE(stand, nullptr) << mitschrift.Liste();
            EXPECT_GE(stand->rahmen.X, p.Rechteck.X);
            EXPECT_LE(stand->rahmen.X + stand->rahmen.Width, p.Rechteck.X + p.Rechteck.Width);
        }
        {
            kvtest::Zeichnung mitschrift;
            tabelle.InvalidateRect(nullptr, FALSE);
            tabelle.UpdateWindow();
            // Die Spalte "Tore" liegt bei 655 und ist 80 breit.
            for (const wchar_t* tore : {L"1234:-5", L"-5:1234"}) {
                const kvtest::Gezeichnet* zelle = mitschrift.Text(tore);
                ASSERT_NE(zelle, nullptr) << mitschrift.Liste();
                EXPECT_FLOAT_EQ(zelle->rahmen.X, 655);
                EXPECT_FLOAT_EQ(zelle->rahmen.Width, 80);
            }
        }
    });
}
