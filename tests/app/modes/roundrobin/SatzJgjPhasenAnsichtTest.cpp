// Der Rundenplan und die angedockte Tabelle des Satzmodus im echten Programm: über die Anmeldung der Art
// angelegt, Sätze per Mausklick über den echten Ergebnisdialog eingetragen, der Entscheidungssatz erst,
// wenn er fällig ist, Teilnehmer im Plan gewählt und gelöscht, geblättert, gesucht und getauscht; dazu die
// Auslage und die Trefferprüfung am Dokument. Bilder unter bilder\SatzJgj_*.png.
#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/modes/roundrobin/SatzJgJAnmeldung.h"
#include "app/modes/roundrobin/SatzJgJDok.h"
#include "app/modes/roundrobin/SatzJgjAnsicht.h"
#include "app/modes/roundrobin/SatzJgjPhasenAnsicht.h"
#include "app/resources/JgJAnsichtenIds.h"
#include "app/resources/SatzJgjAnsichtenIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/views/TabellenBild.h"
#include "tests/app/modes/roundrobin/JgJTestHilfe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvPlanHilfe.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using kvtest::Text;

namespace {

using kvtest::Druecke;
using kvtest::Klicke;
using kvtest::Punkt;
using kvtest::PruefApp;
using kvtest::Tippe;

std::vector<std::wstring> Titel() {
    std::vector<std::wstring> titel;
    for (const kvtest::DialogEintrag& d : kvtest::Dialoge()) titel.push_back(d.titel);
    return titel;
}

// Spiele S/U/N Satzpunkte für:gegen Punkte eines Teilnehmers.
std::string Zaehler(const Teilnehmer* t) {
    if (!t) return "-";
    const int* z = t->Zaehler;
    return std::to_string(z[TzSpiele]) + " " + std::to_string(z[TzSiege]) + "/" + std::to_string(z[TzUnentschieden]) +
           "/" + std::to_string(z[TzNiederlagen]) + " " + std::to_string(z[TzToreFuer]) + ":" +
           std::to_string(z[TzToreGegen]) + " " + std::to_string(z[TzPunkte]);
}

class SatzJgjPlan : public ::testing::Test {
protected:
    void SetUp() override {
        MeldeTurnierArtenAn();
        kvtest::LeereDialoge();
        app.SetDatenOrdner((temp.Pfad() + L"\\ZiDezedir\\").c_str());
        app.ohneSpeicherfrage = true;
        ModusEinstellungen& e = umgebung.Einstellungen;
        e.Modus = SatzJgJDok::Modus;
        e.AnzahlTeilnehmer = 6;
        e.SatzBestOf = 3;
        e.SpieleProPartie = 1;
        e.Rueckrunde = true;
        e.PunkteSieg = 2;
        e.PunkteUnentschieden = 1;
        e.Einheit[0] = L'P';
        e.Titel = L"Satzliga";
        SetzeSatzJgJUmgebung(&umgebung);
    }
    void TearDown() override { SetzeSatzJgJUmgebung(nullptr); }

    // Startet das Programm, legt über die Art ein Turnier mit den Namen A bis F an und prüft dann.
    void Starte(std::function<void(TurnierFrame&, SatzJgJDok&, SatzJgjPhasenAnsicht&)> pruefe) {
        app.pruefe = [&](PruefApp& a) {
            TurnierFrame& rahmen = *a.GetTurnierFrame();
            rahmen.SetWindowPos(HWND_TOP, 0, 0, 1400, 900, SWP_SHOWWINDOW);
            rahmen.NeuesTurnier(umgebung.Einstellungen);
            auto* dok = dynamic_cast<SatzJgJDok*>(a.GetDokument(SlotSatzJgJ));
            auto* plan = dynamic_cast<SatzJgjPhasenAnsicht*>(rahmen.GetHauptAnsicht(SlotSatzJgJ));
            ASSERT_NE(dok, nullptr);
            ASSERT_NE(plan, nullptr);
            for (int i = 0; i < dok->GetAnzahlTeilnehmer(); ++i)
                dok->GetTeilnehmer(i)->Name = KvStringW(std::wstring(1, static_cast<wchar_t>(L'A' + i)).c_str());
            plan->Aktualisiere();
            kvtest::PumpeNachrichten();
            pruefe(rahmen, *dok, *plan);
        };
        befehle = L"";
        ASSERT_EQ(app.AppInit(befehle.data(), SW_SHOW, ::GetModuleHandleW(nullptr)), 0);
    }

    static void KlickeSatz(SatzJgjPhasenAnsicht& plan, SatzJgJRundenPartie& p, int spiel, int satz) {
        Klicke(plan, Punkt(plan, p.Spiele[spiel].Saetze[satz].SatzBox, 25, 15));
    }
    static void KlickeName(SatzJgjPhasenAnsicht& plan, SatzJgJRundenPartie& p, bool heim) {
        const int mitte = static_cast<int>(p.Rechteck.Width) / 2;
        Klicke(plan, Punkt(plan, p.Rechteck, heim ? mitte - 100 : mitte + 100, 35));
    }
    // Ein Satz über den Ergebnisdialog mit "Fertig".
    static void Satz(SatzJgjPhasenAnsicht& plan, SatzJgJRundenPartie& p, int spiel, int satz, const wchar_t* heim,
                     const wchar_t* gast) {
        kvtest::FuehreDialog([=](HWND d) {
            Tippe(d, IDC_HRR_TORE1, heim);
            Tippe(d, IDC_HRR_TORE2, gast);
            Druecke(d, IDOK);
        });
        KlickeSatz(plan, p, spiel, satz);
    }
    static void Waehle(SatzJgjPhasenAnsicht& plan, const wchar_t* text) {
        kvtest::WaehleInListe(plan, plan.GetTeilnehmerWahl(), RundenplanSteuerung::TeilnehmerWahlId, text);
    }
    static std::vector<std::wstring> Eintraege(KvComboBox& wahl) {
        std::vector<std::wstring> texte;
        for (int i = 0; i < wahl.GetCount(); ++i) texte.push_back(kvtest::Text(wahl.GetText(i)));
        return texte;
    }

    kvtest::TempOrdner temp;
    kvtest::TestUmgebung umgebung;
    PruefApp app;
    std::wstring befehle;
};

// Anlegen über die Art: Plan mit Rundennamen, Menü "Satz JgJ Optionen" ohne Druck, Auslage von Partien,
// Spielen und Sätzen, die angedockte Tabelle mit ihren Zeilenkästen und Spalten.
TEST_F(SatzJgjPlan, NeuZeigtPlanTabelleUndMenue) {
    Starte([&](TurnierFrame& rahmen, SatzJgJDok& dok, SatzJgjPhasenAnsicht& plan) {
        EXPECT_TRUE(::IsWindowVisible(plan));
        EXPECT_EQ(rahmen.GetAktiveAnsicht(), &plan);
        HMENU menue = ::GetMenu(rahmen);
        wchar_t text[64] = {};
        ::GetMenuStringW(menue, 1, text, 64, MF_BYPOSITION);
        EXPECT_STREQ(text, L"Satz JgJ Optionen");
        for (unsigned befehl : {ID_SATZJGJ_ZEITPLAN, ID_SATZJGJ_TABPLATZART, ID_SATZJGJ_TABPL_FINDUNG,
                                ID_SATZJGJ_SUCHEN, ID_SATZJGJ_IMPORT_ERG, ID_SATZJGJ_IMPORT_TAGE})
            EXPECT_NE(::GetMenuState(menue, befehl, MF_BYCOMMAND), static_cast<UINT>(-1)) << befehl;
        EXPECT_TRUE(::GetMenuState(menue, TurnierFrame::BefehlDrucken, MF_BYCOMMAND) & MF_GRAYED);
        EXPECT_TRUE(::GetMenuState(menue, TurnierFrame::BefehlSeitenansicht, MF_BYCOMMAND) & MF_GRAYED);

        KvComboBox& runden = plan.GetRundenWahl();
        ASSERT_EQ(runden.GetCount(), 10);
        EXPECT_EQ(kvtest::Text(runden.GetText(0)), L"Hinrunde 1");
        EXPECT_EQ(kvtest::Text(runden.GetText(5)), L"Rückrunde 1(Runde 6)");

        // Drei Partien ab 100, je 80 hoch, darunter ein Spiel von 30 mit drei Sätzen mittig.
        SatzJgJRunden& r = *dok.GetRunde(0);
        const float w = plan.GetClientRect().right > 800 ? static_cast<float>(plan.GetClientRect().right) : 800.0f;
        for (int i = 0; i < 3; ++i) {
            const SatzJgJRundenPartie& p = r.Partien[i];
            EXPECT_EQ(p.Rechteck.Y, 100.0f + 110.0f * i);
            EXPECT_EQ(p.Rechteck.Width, w);
            EXPECT_EQ(p.Spiele[0].Rechteck.Y, p.Rechteck.Y + 80);
            for (int s = 0; s < 3; ++s) EXPECT_EQ(p.Spiele[0].Saetze[s].SatzBox.X, w * 0.5f - 75 + 50.0f * s);
        }
        EXPECT_EQ(dok.GetPlanBreite(), 820);
        EXPECT_EQ(dok.GetPlanHoehe(), 100 + 3 * 110 + 20);

        // Die Tabelle: Kästen der Zeilen, Größe aus Zeilen und Legende.
        auto* bereich = dynamic_cast<SatzJgjAnsicht*>(rahmen.GetBereich(SlotSatzJgJ));
        ASSERT_NE(bereich, nullptr);
        EXPECT_TRUE(::IsWindowVisible(*bereich));
        for (int i = 0; i < 6; ++i) {
            const Tabellenreihe& z = dok.GetTabelle()[i];
            EXPECT_EQ(z.LogoBox.X, 10.0f);
            EXPECT_EQ(z.NameBox.X, 35.0f);
            EXPECT_EQ(z.NameBox.Y, 80.0f + 50 * i);
        }
        EXPECT_EQ(dok.GetTabelleBreite(), 700);
        EXPECT_EQ(dok.GetTabelleHoehe(), 80 + 50 * 6 + 30);
        EXPECT_TRUE(kvtest::Dialoge().empty());
    });
}

// Namen in der angedockten Tabelle: Enter speichert (auch im Plan) und springt weiter, ein doppelter Name
// bleibt ungespeichert und hält das Feld auch gegen einen Klick daneben; Escape verwirft.
TEST_F(SatzJgjPlan, NamenInDerTabelle) {
    Starte([&](TurnierFrame& rahmen, SatzJgJDok& dok, SatzJgjPhasenAnsicht&) {
        auto* bereich = dynamic_cast<SatzJgjAnsicht*>(rahmen.GetBereich(SlotSatzJgJ));
        ASSERT_NE(bereich, nullptr);
        HWND pane = *bereich;
        HWND edit = bereich->GetEdit();
        Tabellenreihe* reihen = dok.GetTabelle();
        auto enter = [&] { ::SendMessageW(edit, WM_CHAR, VK_RETURN, 1); };
        kvtest::Klicke(pane, 100, 80);
        ASSERT_EQ(bereich->GetBearbeiteteReihe(), &reihen[0]);
        EXPECT_EQ(kvtest::Text(pane, SatzJgjAnsicht::EditId), L"A");
        dok.SetAenderungsStatus(0);
        kvtest::Tippe(pane, SatzJgjAnsicht::EditId, L" Alpha ");
        enter();
        EXPECT_EQ(Text(reihen[0].Tln->Name), L"Alpha");
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
        EXPECT_EQ(bereich->GetBearbeiteteReihe(), &reihen[1]);
        kvtest::LeereDialoge();
        kvtest::Tippe(pane, SatzJgjAnsicht::EditId, L"Alpha");
        enter();
        EXPECT_EQ(Titel(), std::vector<std::wstring>{L"Name doppelt"});
        EXPECT_EQ(Text(reihen[1].Tln->Name), L"B");
        kvtest::Klicke(pane, 341, 100);
        EXPECT_EQ(Titel(), (std::vector<std::wstring>{L"Name doppelt", L"Name doppelt"}));
        EXPECT_EQ(bereich->GetBearbeiteteReihe(), &reihen[1]);
        ::SendMessageW(pane, WM_KEYDOWN, VK_ESCAPE, 0);
        EXPECT_EQ(bereich->GetBearbeiteteReihe(), nullptr);
        EXPECT_EQ(Text(reihen[1].Tln->Name), L"B");
        EXPECT_FALSE(::IsWindowVisible(edit));
        EXPECT_NE(dok.FindePartie(KvStringW(L"Alpha"), KvStringW(L"F")), nullptr);
    });
}

// Die Spalten der Satztabelle: Kopf nach Tabellentyp, Werte immer.
TEST(SatzJgjTabelle, SpaltenNachTabellentyp) {
    struct Fall {
        int typ;
        std::vector<std::wstring> kopf;
    };
    const Fall faelle[] = {{0, {L"SP@340", L"S@375", L"U@410", L"V@445", L"Spiele@480", L"Diff@550", L"Pkt@620"}},
                           {1, {L"SP@340"}},
                           {2, {L"SP@340"}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        std::vector<std::wstring> kopf;
        for (const tabellenbild::Zelle& z : tabellenbild::SatzKopf(f.typ))
            kopf.push_back(Text(z.Text) + L"@" + std::to_wstring(z.Links));
        EXPECT_EQ(kopf, f.kopf);
    }
    Teilnehmer t;
    const int werte[8] = {3, 2, 0, 1, 60, 41, 19, 4};
    for (int i = 0; i < 8; ++i) t.Zaehler[i] = werte[i];
    std::wstring zeile;
    for (const tabellenbild::Zelle& z : tabellenbild::SatzWerte(t))
        zeile += Text(z.Text) + L"@" + std::to_wstring(z.Links) + L"/" + std::to_wstring(z.Breite) + L" ";
    EXPECT_EQ(zeile, L"3@340/35 2@375/35 0@410/35 1@445/35 60:41@480/70 19@550/70 4@620/35 ");
}

// Sätze per Klick: der Entscheidungssatz erst bei 1:1, ein Unentschieden wird abgelehnt, ein fertiger Satz
// fragt, eine fertige Partie sperrt ihre Namen; Tabelle und offene Partien folgen.
TEST_F(SatzJgjPlan, SaetzePerKlickMitEntscheidungssatz) {
    Starte([&](TurnierFrame& rahmen, SatzJgJDok& dok, SatzJgjPhasenAnsicht& plan) {
        SatzJgJRundenPartie& p = dok.GetRunde(0)->Partien[0];
        const Teilnehmer* heim = p.Heim;
        const Teilnehmer* gast = p.Gast;
        // Der dritte Satz ist noch kein Entscheidungssatz: kein Dialog.
        KlickeSatz(plan, p, 0, 2);
        EXPECT_TRUE(kvtest::Dialoge().empty());
        Satz(plan, p, 0, 0, L"11", L"5");
        EXPECT_TRUE(p.Spiele[0].Saetze[0].SatzFertig);
        KlickeSatz(plan, p, 0, 2);
        EXPECT_EQ(Titel(), std::vector<std::wstring>{L"Ergebnis eintragen"});
        Satz(plan, p, 0, 1, L"5", L"11");
        // 1:1: jetzt der dritte, erst unentschieden, dann 11:9.
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) {
            Tippe(d, IDC_HRR_TORE1, L"9");
            Tippe(d, IDC_HRR_TORE2, L"9");
            Druecke(d, IDOK);
        });
        kvtest::AntworteMit(IDOK);
        kvtest::FuehreDialog([](HWND d) {
            Tippe(d, IDC_HRR_TORE1, L"11");
            Druecke(d, IDOK);
        });
        KlickeSatz(plan, p, 0, 2);
        EXPECT_EQ(Titel(), (std::vector<std::wstring>{L"Ergebnis eintragen", L"Ergebnisse gleich", L"Ergebnis eintragen"}));
        EXPECT_EQ(p.SpieleHeim, 1);
        EXPECT_EQ(Zaehler(heim), "1 1/0/0 27:25 2");
        EXPECT_EQ(Zaehler(gast), "1 0/0/1 25:27 0");
        EXPECT_EQ(dok.GetOffenePartien(), 29);
        // Die Tabelle ist sortiert: der Sieger vorn.
        EXPECT_EQ(dok.GetTabelle()[0].Tln, heim);

        // Eine fertige Partie: die Namen sind gesperrt.
        kvtest::LeereDialoge();
        KlickeName(plan, p, true);
        EXPECT_EQ(Titel(), std::vector<std::wstring>{L"Partie fertig"});
        EXPECT_FALSE(::IsWindowVisible(plan.GetTeilnehmerWahl()));

        // Ein fertiger Satz fragt; Nein lässt ihn, Ja nimmt ihn heraus und bucht neu.
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDNO);
        KlickeSatz(plan, p, 0, 0);
        EXPECT_EQ(Titel(), std::vector<std::wstring>{L"Satz fertig"});
        EXPECT_EQ(p.Spiele[0].Saetze[0].PunkteHeim, 11);
        kvtest::AntworteMit(IDYES);
        Satz(plan, p, 0, 0, L"11", L"2");
        EXPECT_EQ(Zaehler(heim), "1 1/0/0 27:22 2");
        EXPECT_EQ(dok.GetOffenePartien(), 29);

        // "Aktiv" lässt einen Satz laufen; "Offen" hält ihn an, ohne Buchung (die Felder liest der Dialog dann
        // nicht: der Satz behält seinen Stand).
        SatzJgJRundenPartie& q = dok.GetRunde(0)->Partien[1];
        kvtest::FuehreDialog([](HWND d) {
            Tippe(d, IDC_HRR_TORE1, L"4");
            Druecke(d, IDC_SD_AKTIV);
        });
        KlickeSatz(plan, q, 0, 0);
        EXPECT_TRUE(q.Spiele[0].Saetze[0].SatzLaeuft);
        EXPECT_FALSE(q.Spiele[0].Saetze[0].SatzFertig);
        EXPECT_TRUE(dok.HatLaufendenSatz(&q));
        EXPECT_EQ(Zaehler(q.Heim), "0 0/0/0 0:0 0");
        kvtest::FuehreDialog([](HWND d) {
            Tippe(d, IDC_HRR_TORE1, L"7");
            Druecke(d, IDCANCEL);
        });
        KlickeSatz(plan, q, 0, 0);
        EXPECT_FALSE(q.Spiele[0].Saetze[0].SatzLaeuft);
        EXPECT_FALSE(q.Spiele[0].Saetze[0].SatzFertig);
        EXPECT_EQ(q.Spiele[0].Saetze[0].PunkteHeim, 4);
        EXPECT_EQ(Zaehler(q.Heim), "0 0/0/0 0:0 0");

        plan.InvalidateRect(nullptr, FALSE);
        plan.UpdateWindow();
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"SatzJgj_Plan.png")));
    });
}

// Teilnehmer im Plan: ein besetzter Platz bietet nur "Feld löschen" (das die gebuchten Sätze zurücknimmt),
// ein leerer die in dieser Runde freien Namen; die Wahl landet auf der angeklickten Seite.
TEST_F(SatzJgjPlan, TeilnehmerWaehlenUndFeldLoeschen) {
    Starte([&](TurnierFrame&, SatzJgJDok& dok, SatzJgjPhasenAnsicht& plan) {
        SatzJgJRundenPartie& p = dok.GetRunde(0)->Partien[1];
        const std::wstring heim = Text(p.Heim->Name);
        Satz(plan, p, 0, 0, L"11", L"3");
        EXPECT_EQ(p.Heim->Zaehler[TzToreFuer], 11);
        Teilnehmer* alt = p.Heim;
        KlickeName(plan, p, true);
        KvComboBox& wahl = plan.GetTeilnehmerWahl();
        ASSERT_TRUE(::IsWindowVisible(wahl));
        EXPECT_EQ(Eintraege(wahl), std::vector<std::wstring>{L"Feld löschen"});
        Waehle(plan, L"Feld löschen");
        EXPECT_EQ(p.Heim, nullptr);
        EXPECT_EQ(alt->Zaehler[TzToreFuer], 0);
        EXPECT_FALSE(p.Spiele[0].Saetze[0].SatzFertig);
        EXPECT_EQ(p.Spiele[0].Saetze[0].PunkteHeim, 0);
        EXPECT_FALSE(::IsWindowVisible(wahl));
        // Jetzt ist nur der alte Heimteilnehmer in dieser Runde frei; er landet wieder daheim.
        KlickeName(plan, p, true);
        EXPECT_EQ(Eintraege(wahl), std::vector<std::wstring>{heim});
        Waehle(plan, heim.c_str());
        EXPECT_EQ(p.Heim, alt);
        // Die Gastseite: Escape schließt die Liste ohne Wahl.
        Teilnehmer* gast = p.Gast;
        KlickeName(plan, p, false);
        EXPECT_TRUE(::IsWindowVisible(wahl));
        ::SendMessageW(plan, WM_KEYDOWN, VK_ESCAPE, 0);
        EXPECT_FALSE(::IsWindowVisible(wahl));
        EXPECT_EQ(p.Gast, gast);
        EXPECT_TRUE(dok.GetAenderungsStatus());
        EXPECT_TRUE(kvtest::Dialoge().size() == 1u); // nur der Ergebnisdialog
    });
}

// Zwei Namen, die sich nur im Leerzeichen unterscheiden: gewählt wird genau der angebotene, freie Teilnehmer,
// nicht der gleichnamige, der in dieser Runde schon spielt.
TEST_F(SatzJgjPlan, WahlTrifftDenAngebotenenTeilnehmer) {
    Starte([&](TurnierFrame&, SatzJgJDok& dok, SatzJgjPhasenAnsicht& plan) {
        SatzJgJRundenPartie& p = dok.GetRunde(0)->Partien[1];
        Teilnehmer* frei = p.Heim;
        ASSERT_EQ(dok.GetRunde(0)->Partien[0].Heim, dok.GetTeilnehmer(0));
        dok.GetTeilnehmer(0)->Name = L"Nord Ost";
        frei->Name = L"NordOst";
        KlickeName(plan, p, true);
        Waehle(plan, L"Feld löschen");
        KlickeName(plan, p, true);
        EXPECT_EQ(Eintraege(plan.GetTeilnehmerWahl()), std::vector<std::wstring>{L"NordOst"});
        Waehle(plan, L"NordOst");
        EXPECT_EQ(p.Heim, frei);
        EXPECT_TRUE(dok.IstStimmig());
    });
}

// Blättern an den Enden, Suche Runde für Runde, Tausch über das Kontextmenü.
TEST_F(SatzJgjPlan, BlaetternSuchenTauschen) {
    Starte([&](TurnierFrame&, SatzJgJDok& dok, SatzJgjPhasenAnsicht& plan) {
        auto druecke = [&](unsigned id) {
            ::SendMessageW(plan, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
        };
        druecke(RundenplanSteuerung::KnopfZurueck);
        EXPECT_EQ(dok.GetAktuelleRunde(), 0);
        for (int i = 0; i < 12; ++i) druecke(RundenplanSteuerung::KnopfWeiter);
        EXPECT_EQ(dok.GetAktuelleRunde(), 9);
        EXPECT_EQ(plan.GetRundenWahl().GetCurSel(), 9);

        // A und B treffen sich in Hin- und Rückrunde; ein zweiter Treffer in derselben Runde wird übersprungen.
        int hin = -1, rueck = -1;
        ASSERT_NE(dok.SuchePartie(0, KvStringW(L"A"), KvStringW(L"B"), hin), nullptr);
        ASSERT_NE(dok.SuchePartie(hin + 1, KvStringW(L"B"), KvStringW(L" A "), rueck), nullptr);
        EXPECT_EQ(rueck, hin + 5);
        SatzJgJRunden& runde = *dok.GetRunde(hin);
        for (long long i = 0; i < runde.Partien.GetAnzahlElemente(); ++i)
            if (Text(runde.Partien[i].Heim->Name) != L"A" && Text(runde.Partien[i].Gast->Name) != L"A") {
                runde.Partien[i].Heim = dok.FindeTeilnehmer(KvStringW(L"B"));
                runde.Partien[i].Gast = dok.FindeTeilnehmer(KvStringW(L"A"));
                break;
            }
        SuchAnfrage anfrage;
        anfrage.Name1 = L"A";
        anfrage.Name2 = L"B";
        anfrage.VonAnfang = true;
        auto suche = [&] {
            ::SendMessageW(plan, DialogOLDBSuchen::SuchNachricht(), 0, reinterpret_cast<LPARAM>(&anfrage));
            anfrage.VonAnfang = false;
        };
        suche();
        EXPECT_EQ(dok.GetAktuelleRunde(), hin);
        EXPECT_EQ(plan.GetSuchposition(), hin + 1);
        suche();
        EXPECT_EQ(dok.GetAktuelleRunde(), rueck);
        EXPECT_TRUE(kvtest::Dialoge().empty());
        suche();
        EXPECT_EQ(Titel(), std::vector<std::wstring>{L"Suche"});
        EXPECT_EQ(plan.GetSuchposition(), 0);

        // Tausch: Namen, Spiele, Sätze und Satzpunkte wechseln die Seite, die Tabelle bleibt.
        dok.SetAktuelleRunde(0);
        plan.Aktualisiere();
        SatzJgJRundenPartie& p = dok.GetRunde(0)->Partien[2];
        Satz(plan, p, 0, 0, L"11", L"4");
        Teilnehmer* heim = p.Heim;
        Teilnehmer* gast = p.Gast;
        const std::string vorher = Zaehler(heim);
        const int mitte = static_cast<int>(p.Rechteck.Width) / 2;
        const POINT name = Punkt(plan, p.Rechteck, mitte - 100, 35);
        kvtest::WaehleKontextBefehl(plan, name.x, name.y, ID_JGJ_VERTAUSCHEN);
        EXPECT_EQ(p.Heim, gast);
        EXPECT_EQ(p.Gast, heim);
        EXPECT_EQ(p.Spiele[0].SaetzeGast, 1);
        EXPECT_EQ(p.Spiele[0].Saetze[0].PunkteHeim, 4);
        EXPECT_EQ(p.Spiele[0].Saetze[0].PunkteGast, 11);
        EXPECT_EQ(Zaehler(heim), vorher);
    });
}

// Am Dokument: Trefferprüfung in den gelegten Kästen, Folge nach Anstoß, wann ein Satz eingegeben werden darf.
TEST(SatzJgjPlanDok, TrefferFolgeUndSatzfreigabe) {
    kvtest::TestUmgebung u;
    SatzJgJDok dok(&u);
    ModusEinstellungen e = jgjtest::SatzEinstellungen(4, 3, 2);
    ASSERT_TRUE(dok.ErstelleNeu(e));
    SatzJgJRunden& r = *dok.GetRunde(0);
    // Auslage wie die Planansicht bei 1000 Pixeln: Partie 1 (Stelle 1) zuerst, weil sie früher beginnt.
    r.Partien[1].Anstoss.tm_year = 2024;
    r.Partien[0].Anstoss.tm_year = 2025;
    KvArray<int> folge;
    dok.SortiereRundeNachZeit(0, folge);
    ASSERT_EQ(folge.GetAnzahlElemente(), 2);
    EXPECT_EQ(folge[0], 1);
    SatzJgJRundenPartie& p = r.Partien[0];
    p.Rechteck = Gdiplus::RectF(0, 100, 1000, 80);
    p.Spiele[0].Rechteck = Gdiplus::RectF(0, 180, 1000, 30);
    for (int s = 0; s < 3; ++s) p.Spiele[0].Saetze[s].SatzBox = Gdiplus::RectF(425.0f + 50 * s, 180, 50, 30);
    struct Fall {
        float x, y;
        int art;
        int satz; // -1: kein Satz
        bool partie;
    };
    const Fall faelle[] = {{250, 125, SatzJgJDok::PunktHeim, -1, true},  {499, 149, SatzJgJDok::PunktHeim, -1, true},
                           {249, 125, SatzJgJDok::PunktNichts, -1, false}, {500, 125, SatzJgJDok::PunktNichts, -1, false},
                           {505, 125, SatzJgJDok::PunktGast, -1, true},  {759, 125, SatzJgJDok::PunktGast, -1, true},
                           {300, 150, SatzJgJDok::PunktNichts, -1, false}, {425, 180, SatzJgJDok::PunktSpiel, 0, true},
                           {574, 209, SatzJgJDok::PunktSpiel, 2, true},  {100, 190, SatzJgJDok::PunktSpiel, -1, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.x) + "," + std::to_string(f.y));
        int art = -1;
        SatzJgjSpiele* spiel = nullptr;
        SatzPartien* satz = nullptr;
        SatzJgJRundenPartie* treffer = satzbild::PartieAnPunkt(dok.GetRunde(0), f.x, f.y, art, &spiel, &satz);
        EXPECT_EQ(art, f.art);
        EXPECT_EQ(treffer, f.partie ? &p : nullptr);
        EXPECT_EQ(satz, f.satz >= 0 ? &p.Spiele[0].Saetze[f.satz] : nullptr);
    }
    int art = -1;
    EXPECT_EQ(satzbild::PartieAnPunkt(dok.GetRunde(4), 250, 125, art), nullptr);

    // Freigabe des letzten Satzes: bei Best of 3 erst bei 1:1, bei Best of 5 bei drei Sätzen ohne Sieger.
    struct Freigabe {
        int bestOf, heim, gast, satz;
        bool fertig, spielFertig, frei;
    };
    const Freigabe freigaben[] = {
        {3, 0, 0, 2, false, false, false}, {3, 1, 0, 2, false, false, false}, {3, 1, 1, 2, false, false, true},
        {3, 2, 0, 2, false, true, false},  {3, 2, 0, 0, true, true, true},    {3, 2, 0, 1, false, true, false},
        {3, 0, 0, 1, false, false, true},  {5, 2, 1, 4, false, false, true},  {5, 1, 1, 4, false, false, false},
        {5, 3, 0, 4, false, true, false},  {5, 2, 2, 4, false, false, true},  {1, 0, 0, 0, false, false, true}};
    for (const Freigabe& f : freigaben) {
        SCOPED_TRACE(std::to_string(f.bestOf) + ": " + std::to_string(f.heim) + ":" + std::to_string(f.gast) + " Satz " +
                     std::to_string(f.satz));
        e.SatzBestOf = f.bestOf;
        ASSERT_TRUE(dok.ErstelleNeu(e));
        SatzJgjSpiele& spiel = dok.GetRunde(0)->Partien[0].Spiele[0];
        spiel.SaetzeHeim = f.heim;
        spiel.SaetzeGast = f.gast;
        spiel.Fertig = f.spielFertig;
        spiel.Saetze[f.satz].SatzFertig = f.fertig;
        EXPECT_EQ(dok.KannSatzEintragen(spiel, f.satz), f.frei);
    }
}

// Der Satzdialog zeigt die Logos der beiden Teilnehmer; wer keines hat, bleibt ohne Bild.
TEST_F(SatzJgjPlan, SatzdialogZeigtLogos) {
    Starte([&](TurnierFrame&, SatzJgJDok& dok, SatzJgjPhasenAnsicht& plan) {
        SatzJgJRundenPartie& p = dok.GetRunde(0)->Partien[0];
        p.Gast->ImageListName = L"Liga";
        p.Gast->IndexIcon = app.LegeLogoAn(L"Liga", RGB(200, 0, 200));
        ASSERT_EQ(p.Gast->IndexIcon, 0);
        const kvtest::Bilder bilder =
            kvtest::ZeigtBilder(IDC_SD_BILD1, IDC_SD_BILD2, [&] { KlickeSatz(plan, p, 0, 0); });
        EXPECT_FALSE(bilder.heim);
        EXPECT_TRUE(bilder.gast);
        EXPECT_FALSE(p.Spiele[0].Saetze[0].SatzFertig);
    });
}

// Die Folge nach Anstoß über den Jahreswechsel: der 31. Dezember vor dem 2. Januar des nächsten Jahres.
TEST(SatzJgjPlanDok, FolgeNachAnstossUeberDenJahreswechsel) {
    kvtest::TestUmgebung u;
    SatzJgJDok dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(jgjtest::SatzEinstellungen(4, 3, 1)));
    SatzJgJRunden& r = *dok.GetRunde(0);
    auto setze = [](SatzJgJRundenPartie& p, int jahr, int monat, int tag, int stunde) {
        p.AnstossBekannt = true;
        p.Anstoss = tm{};
        p.Anstoss.tm_year = jahr;
        p.Anstoss.tm_mon = monat;
        p.Anstoss.tm_mday = tag;
        p.Anstoss.tm_hour = stunde;
    };
    setze(r.Partien[0], 2024, 1, 2, 18);
    setze(r.Partien[1], 2023, 12, 31, 20);
    KvArray<int> folge;
    dok.SortiereRundeNachZeit(0, folge);
    ASSERT_EQ(folge.GetAnzahlElemente(), 2);
    EXPECT_EQ(folge[0], 1);
    EXPECT_EQ(folge[1], 0);
}

} // namespace
