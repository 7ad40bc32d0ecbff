// Die Ansichten der Eishockey-Gruppen im echten Programm: zwei Gruppen zu vier über den Rahmen angelegt, die
// Tabelle am Rand, ein Reiter je Gruppe mit ihren Spielen. Ergebnisse nach Dritteln über den echten
// Ergebnisdialog, Tore über den Tordialog, Umbenennen in der Tabelle ("Name doppelt" über alle Gruppen),
// Seiten tauschen über das Kontextmenü, die Suche über die Gruppen. Bild unter bilder\EishockeyGruppen.png.
#include "app/modes/icehockey/EishockeyAnmeldung.h"
#include "app/modes/icehockey/EishockeyGrpAnsicht.h"
#include "app/modes/icehockey/EishockeyGrpPhasenAnsicht.h"
#include "app/modes/icehockey/EishockeyGrpTab.h"
#include "app/modes/icehockey/EishockeyGruppeDok.h"
#include "app/resources/DELAnsichtenIds.h"
#include "app/resources/EishockeyAnsichtenIds.h"
#include "app/resources/FolgeplanDialogeIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/views/EishockeySpalten.h"
#include "app/shell/views/TabellenBild.h"
#include "tests/support/KvDateiPruefung.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvPlanHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvZeichnung.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using kvtest::DialogTitel;
using kvtest::Druecke;
using kvtest::Klicke;
using kvtest::Punkt;

ModusEinstellungen Gruppen(int tabellenTyp = 0, int proGruppe = 4) {
    ModusEinstellungen e;
    e.Modus = eishockey::ModusGruppe;
    e.AnzahlTeilnehmer = 2 * proGruppe;
    e.AnzahlGruppen = 2;
    e.TeilnehmerProGruppe = proGruppe;
    e.TabellenTyp = tabellenTyp;
    e.PunkteSieg = 3;
    e.PunkteOvertimeSieg = 2;
    e.PunkteOvertimeNiederlage = 1;
    e.PunktePenaltySieg = 2;
    e.PunktePenaltyNiederlage = 1;
    e.PunkteUnentschieden = 1;
    e.Titel = L"Eisgruppen";
    return e;
}

class EishockeyGrpAnsichten : public ::testing::Test {
protected:
    // Neu ohne K.-o.-Phase, Teilnehmer "A1" … "A4" und "B1" … "B4" (bei proGruppe 3 bis "A3" und "B3").
    void Starte(std::function<void(TurnierFrame&, EishockeyGruppeDok&, EishockeyGrpTab&, EishockeyGrpAnsicht&)> pruefe) {
        app.pruefe = [&](kvtest::PruefApp& a) {
            TurnierFrame& rahmen = *a.GetTurnierFrame();
            rahmen.SetWindowPos(HWND_TOP, 0, 0, 1600, 900, SWP_SHOWWINDOW);
            kvtest::LeereDialoge();
            kvtest::FuehreDialog([](HWND d) {
                Druecke(d, IDC_FP_KEINER);
                Druecke(d, IDOK);
            });
            auto* dok = kvtest::LegeAn<EishockeyGruppeDok>(rahmen, Gruppen(0, proGruppe), SlotEishockeyGruppe);
            ASSERT_NE(dok, nullptr);
            auto* tab = dynamic_cast<EishockeyGrpTab*>(rahmen.GetHauptAnsicht(SlotEishockeyGruppe));
            auto* tabelle = dynamic_cast<EishockeyGrpAnsicht*>(rahmen.GetBereich(SlotEishockeyGruppe));
            ASSERT_NE(tab, nullptr);
            ASSERT_NE(tabelle, nullptr);
            for (int g = 0; g < 2; ++g)
                for (int s = 0; s < proGruppe; ++s)
                    ASSERT_TRUE(dok->SetTeilnehmerName(
                        g, s, KvStringW(((g ? L"B" : L"A") + std::to_wstring(s + 1)).c_str())));
            kvtest::PumpeNachrichten();
            kvtest::LeereDialoge();
            pruefe(rahmen, *dok, *tab, *tabelle);
            if (rahmen.IstTurnierOffen()) kvtest::SchliesseOhneSpeichern(rahmen);
        };
        ASSERT_EQ(app.Starte(temp), 0);
    }

    static void TrageEin(EishockeyGrpPhasenAnsicht& seite, const Gdiplus::RectF& kasten, kvtest::Schritte schritte) {
        kvtest::FuehreDialog(std::move(schritte));
        Klicke(seite, Punkt(seite, kasten, static_cast<int>(kasten.Width) / 2, 70));
    }

    static std::wstring Tabelle(const EishockeyGruppeDok& dok, int g) {
        std::wstring t;
        for (int r = 0; r < dok.GetProGruppe(); ++r) {
            if (r) t += L"|";
            t += kvtest::Text(dok.GetReihe(g, r)->Tln->Name);
        }
        return t;
    }

    // Klick auf den Namen der Zeile r der Gruppe g in der Tabelle am Rand.
    static void KlickeName(EishockeyGrpAnsicht& tabelle, int g, int r) {
        Klicke(tabelle, 100, tabellenbild::GruppenZeileOben(g * 4 + r, 4) + 20 - tabelle.GetScrollPosy());
    }

    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    int proGruppe = 4;
};

} // namespace

TEST_F(EishockeyGrpAnsichten, ErgebnisseToreUndTabelle) {
    Starte([&](TurnierFrame& rahmen, EishockeyGruppeDok& dok, EishockeyGrpTab& tab, EishockeyGrpAnsicht& tabelle) {
        EXPECT_EQ(::SendMessageW(tab.GetReiter(), TCM_GETITEMCOUNT, 0, 0), 2);
        EishockeyGrpPhasenAnsicht& a = *tab.GetGruppenSeite(0);
        EXPECT_EQ(tab.GetAktiveSeite(), &a);
        EXPECT_TRUE(::IsWindowVisible(a));
        EXPECT_FALSE(::IsWindowVisible(*tab.GetGruppenSeite(1)));
        RECT r{};
        ::GetWindowRect(tabelle, &r);
        EXPECT_EQ(r.right - r.left, EishockeyGrpAnsicht::DockGroesse);

        // Spiel 0 der Gruppe A (A1 gegen A2): 3:2 nach Overtime über Drittel und Knöpfe des Dialogs.
        const DelPartie& p = *dok.GetPartie(0, 0);
        ASSERT_GT(p.Rechteck.Width, 0.0f);
        const std::wstring heim = kvtest::Text(p.Heim->Name), gast = kvtest::Text(p.Gast->Name);
        dok.SetAenderungsStatus(0);
        TrageEin(a, p.Rechteck, [](HWND d) {
            kvtest::Tippe(d, IDC_DEL_D1_HEIM, L"1");
            kvtest::Tippe(d, IDC_DEL_D2_HEIM, L"1");
            kvtest::Tippe(d, IDC_DEL_D2_GAST, L"1");
            kvtest::Tippe(d, IDC_DEL_D3_GAST, L"1");
            Druecke(d, IDC_DEL_OT_HEIM_PLUS);
            Druecke(d, IDC_DEL_OVERTIME);
            Druecke(d, IDOK);
        });
        EXPECT_TRUE(p.Fertig);
        EXPECT_FALSE(p.Laeuft);
        EXPECT_TRUE(p.Overtime);
        EXPECT_EQ(p.ToreHeim, 3);
        EXPECT_EQ(p.ToreGast, 2);
        EXPECT_EQ(kvtest::Text(p.GetErgebnisText()), L"3 : 2 (1:0 ; 1:1 ; 0:1 ; 1:0)");
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
        EXPECT_EQ(dok.GetGruppe(0)->Offen, dok.GetSpieleProGruppe() - 1);
        // "in der Gruppe": die fünf offenen der gewählten ersten Gruppe, nicht die elf beider Gruppen.
        EXPECT_EQ(kvtest::Text(rahmen.GetStatusLeiste().GetText(2)), L"Anzahl offener Partien in der Gruppe: 5");
        EXPECT_EQ(kvtest::Text(dok.GetReihe(0, 0)->Tln->Name), heim);
        EXPECT_EQ(dok.GetReihe(0, 0)->Tln->Zaehler[EzPunkte], 2);
        EXPECT_EQ(dok.GetReihe(0, 1)->Tln->Zaehler[EzPunkte], 1);
        EXPECT_EQ(kvtest::Text(dok.GetReihe(0, 1)->Tln->Name), gast);

        // Ein laufender Stand ("Aktiv") bucht nichts; die andere Gruppe bleibt unberührt.
        const DelPartie& q = *dok.GetPartie(0, 1);
        TrageEin(a, q.Rechteck, [](HWND d) {
            kvtest::Tippe(d, IDC_DEL_D1_GAST, L"2");
            Druecke(d, IDC_SD_AKTIV);
        });
        EXPECT_FALSE(q.Fertig);
        EXPECT_TRUE(q.Laeuft);
        EXPECT_EQ(q.ToreGast, 2);
        EXPECT_EQ(q.Heim->Zaehler[EzSpiele], 0);
        EXPECT_EQ(Tabelle(dok, 1), L"B1|B2|B3|B4");

        // Ein fertiges Spiel fragt erst; "Nein" lässt es, wie es ist.
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDNO);
        Klicke(a, Punkt(a, p.Rechteck, static_cast<int>(p.Rechteck.Width) / 2, 70));
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Achtung"});
        EXPECT_TRUE(p.Fertig);

        // Tore über den Tordialog: aufklappen, "+" der Heimseite; mehr als der Endstand nimmt die Liste nicht.
        Klicke(a, Punkt(a, p.TrefferKnopf, 16, 16));
        ASSERT_TRUE(p.TrefferOffen);
        a.UpdateWindow();
        for (int i = 0; i < 4; ++i) {
            kvtest::FuehreDialog([](HWND d) {
                kvtest::Tippe(d, IDC_TOR_NEU, L"Kane");
                kvtest::Tippe(d, IDC_TOR_MINUTE, L"12");
                Druecke(d, IDOK);
            });
            Klicke(a, Punkt(a, p.BildRechteck1, 12, 12));
            a.UpdateWindow();
        }
        kvtest::LeereDialoge();
        ASSERT_EQ(p.Treffer.GetAnzahlElemente(), 3);
        EXPECT_EQ(p.Treffer[2].StandHeim, 3);

        // Seiten tauschen über das Kontextmenü: die Tabelle bleibt (dieselben Zähler).
        kvtest::WaehleKontextBefehl(a, static_cast<int>(p.Rechteck.Width) / 2, static_cast<int>(p.Rechteck.Y) + 70,
                                    ID_DEL_VERTAUSCHEN);
        EXPECT_EQ(kvtest::Text(p.Heim->Name), gast);
        EXPECT_EQ(p.ToreHeim, 2);
        EXPECT_EQ(dok.GetReihe(0, 0)->Tln->Zaehler[EzPunkte], 2);

        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"EishockeyGruppen.png")));

        // Reiter der Gruppe B: ihre Seite kommt, die von A geht.
        ASSERT_TRUE(tab.WaehleReiter(1));
        EXPECT_TRUE(::IsWindowVisible(*tab.GetGruppenSeite(1)));
        EXPECT_FALSE(::IsWindowVisible(a));
        EXPECT_TRUE(dok.IstStimmig());
    });
}

// Über den Spielen einer Gruppe liegt ein leeres Band von 40 Pixeln: nichts wird dort gezeichnet, und ein Klick
// dorthin trifft kein Spiel, auch wenn ein gerolltes darunter liegt.
TEST_F(EishockeyGrpAnsichten, BandUeberDenSpielen) {
    Starte([&](TurnierFrame& rahmen, EishockeyGruppeDok& dok, EishockeyGrpTab& tab, EishockeyGrpAnsicht&) {
        EishockeyGrpPhasenAnsicht& a = *tab.GetGruppenSeite(0);
        const DelPartie* erstes = nullptr;
        for (int m = 0; const DelPartie* p = dok.GetPartie(0, m); ++m)
            if (p->Rechteck.Width > 0 && (!erstes || p->Rechteck.Y < erstes->Rechteck.Y)) erstes = p;
        ASSERT_NE(erstes, nullptr);
        EXPECT_EQ(erstes->Rechteck.Y, 40.0f);
        {
            kvtest::Zeichnung z;
            ::RedrawWindow(a, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            ASSERT_FALSE(z.Texte().empty());
            for (const kvtest::Gezeichnet& g : z.Alles()) {
                if (g.art == kvtest::Gezeichnet::Text || g.art == kvtest::Gezeichnet::Bild) {
                    EXPECT_GE(g.geraet.Y, 40.0f) << kvtest::Utf8(g.text);
                }
            }
        }

        // Klein genug zum Rollen; das erste Spiel rollt mit seinem Stand unter das Band.
        rahmen.SetWindowPos(HWND_TOP, 0, 0, 1600, 420, SWP_SHOWWINDOW);
        kvtest::PumpeNachrichten();
        int min = 0, max = 0;
        ::GetScrollRange(a, SB_VERT, &min, &max);
        for (int pos = 1; pos <= max && a.GetScrollPosy() < 75; ++pos) {
            ::SendMessageW(a, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, pos), 0);
            ::SendMessageW(a, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, pos), 0);
        }
        ASSERT_GE(a.GetScrollPosy(), 75);
        ASSERT_LE(a.GetScrollPosy(), 95);
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDCANCEL);
        Klicke(a, POINT{static_cast<int>(erstes->Rechteck.Width) / 2, 20});
        EXPECT_TRUE(kvtest::Dialoge().empty());
        kvtest::LeereDialoge();
    });
}

TEST_F(EishockeyGrpAnsichten, UmbenennenUndSuche) {
    Starte([&](TurnierFrame& /*rahmen*/, EishockeyGruppeDok& dok, EishockeyGrpTab& tab, EishockeyGrpAnsicht& tabelle) {
        HWND edit = tabelle.GetEdit();
        // Enter speichert und springt zur nächsten Zeile; nach der letzten einer Gruppe die erste der nächsten.
        KlickeName(tabelle, 0, 3);
        ASSERT_TRUE(::IsWindowVisible(edit));
        EXPECT_EQ(kvtest::Text(tabelle, TabellenBereich::EditId), L"A4");
        dok.SetAenderungsStatus(0);
        kvtest::Tippe(tabelle, TabellenBereich::EditId, L" Adler ");
        ::SendMessageW(edit, WM_CHAR, VK_RETURN, 0);
        EXPECT_EQ(kvtest::Text(dok.GetTeilnehmer(0, 3)->Name), L"Adler");
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
        EXPECT_EQ(kvtest::Text(tabelle, TabellenBereich::EditId), L"B1");
        // Ein Name aus der anderen Gruppe: "Name doppelt", nichts gespeichert.
        kvtest::LeereDialoge();
        kvtest::Tippe(tabelle, TabellenBereich::EditId, L"Adler");
        ::SendMessageW(edit, WM_CHAR, VK_RETURN, 0);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Name doppelt"});
        EXPECT_EQ(kvtest::Text(dok.GetTeilnehmer(1, 0)->Name), L"B1");

        // Verlässt der Fokus das Feld, gilt der Name, und das Dokument ist geändert.
        kvtest::LeereDialoge();
        dok.SetAenderungsStatus(0);
        ::SetFocus(edit);
        kvtest::Tippe(tabelle, TabellenBereich::EditId, L"Haie");
        ::SetFocus(tab);
        EXPECT_EQ(kvtest::Text(dok.GetTeilnehmer(1, 0)->Name), L"Haie");
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);

        // Suche über die Gruppen: der Treffer in Gruppe B wählt deren Reiter; danach nichts mehr.
        EishockeyGrpPhasenAnsicht& a = *tab.GetGruppenSeite(0);
        SuchAnfrage anfrage;
        anfrage.Name1 = L"B2";
        anfrage.Name2 = L"Haie";
        anfrage.VonAnfang = true;
        a.Suche(anfrage);
        EXPECT_EQ(tab.GetAktiveSeite(), tab.GetGruppenSeite(1));
        kvtest::LeereDialoge();
        anfrage.VonAnfang = false;
        a.Suche(anfrage);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Suche"});
        EXPECT_TRUE(dok.IstStimmig());
    });
}

// Die Tabelle am Rand: je Gruppe ein gerahmter Titelkasten mit dem Namen in 18 pt, "Pl." und "Name" als Punkte,
// Spaltentitel ab x 335, Zähler in 35 breiten Zellen ab 340; "Ø" nur bei Tabellentyp 1; eine Zeile ohne
// Teilnehmer zeigt Grund, Balken und Platz; die Legende 20 unter der letzten Gruppe.
TEST_F(EishockeyGrpAnsichten, TabelleAmRandGezeichnet) {
    Starte([&](TurnierFrame&, EishockeyGruppeDok& dok, EishockeyGrpTab&, EishockeyGrpAnsicht& tabelle) {
        using kvtest::Gezeichnet;
        using Gdiplus::RectF;
        KvArray<TabPtzLegende> plaetze;
        plaetze.AddElement(TabPtzLegende{3, KvStringW(L"Playoffs"), 255});
        ASSERT_TRUE(dok.SetzeTabellenplaetze(plaetze));
        kvtest::ZeichenSchrift normal, titel;
        normal.name = titel.name = kvtest::EchteFamilie(L"Verdana");
        normal.punkt = 11;
        titel.punkt = 18;

        // Die Reihen beider Gruppen hintereinander, wie der Bereich sie hält; Gruppe A Zeile 3 (Platz 3) leer.
        std::vector<Tabellenreihe> reihen;
        for (int g = 0; g < 2; ++g)
            for (int r = 0; r < 4; ++r) reihen.push_back(*dok.GetReihe(g, r));
        std::vector<Tabellenreihe> mitLuecke = reihen;
        mitLuecke[2].Tln = nullptr;
        const auto platz = [&](int i) { return std::to_wstring(reihen[static_cast<size_t>(i)].Platz); };

        struct Fall {
            const char* was;
            int typ;
            bool fenster; // über das echte Fenster, sonst das Tabellenbild mit einer Lücke
        } const faelle[] = {{"Fenster, Typ 0", 0, true}, {"Typ 0 mit Lücke", 0, false}, {"Typ 1 mit Lücke", 1, false}};
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.was);
            kvtest::Zeichnung z;
            const int w = 795;
            if (f.fenster) {
                ASSERT_EQ(tabelle.GetScrollPosy(), 0);
                kvtest::ZeichneNeu(tabelle);
            } else {
                Gdiplus::Bitmap bild(w, 700);
                Gdiplus::Graphics g(&bild);
                const tabellenbild::Inhalt inhalt =
                    eishockeyspalten::Inhalt(mitLuecke.data(), 8, f.typ, &dok.GetLegende());
                tabellenbild::ZeichneGruppen(g, inhalt, 4, {L"Gruppe A", L"Gruppe B"}, w, 700, w, 0);
            }
            for (const float y : {5.0f, 291.0f}) {
                EXPECT_TRUE(kvtest::HatForm(z, Gezeichnet::Rahmen, RectF(305, y, 140, 23), 0xFF000000));
                EXPECT_TRUE(kvtest::HatForm(z, Gezeichnet::Rechteck, RectF(306, y + 1, 138, 21), 0xFF00BFFF));
                EXPECT_TRUE(kvtest::HatForm(z, Gezeichnet::Rechteck, RectF(0, y + 30, w, 24), 0xFF4682B4));
                EXPECT_TRUE(kvtest::HatText(z, L"Pl.", normal, RectF(5, y + 30, 0, 0)));
                EXPECT_TRUE(kvtest::HatText(z, L"Name", normal, RectF(35, y + 30, 0, 0)));
                EXPECT_TRUE(kvtest::HatText(z, L"SP", normal, RectF(335, y + 30, 45, 24)));
                EXPECT_TRUE(kvtest::HatText(z, L"PN", normal, RectF(605, y + 30, 45, 24)));
                EXPECT_TRUE(kvtest::HatText(z, L"Tore", normal, RectF(650, y + 30, 80, 24)));
                EXPECT_TRUE(kvtest::HatText(z, L"Pkt.", normal, RectF(730, y + 30, 50, 24)));
                EXPECT_EQ(static_cast<bool>(kvtest::HatText(z, L"Ø", normal, RectF(780, y + 30, 50, 24))), f.typ == 1);
            }
            EXPECT_TRUE(kvtest::HatText(z, L"Gruppe A", titel, RectF(306, 6, 138, 21)));
            EXPECT_TRUE(kvtest::HatText(z, L"Gruppe B", titel, RectF(306, 292, 138, 21)));
            EXPECT_FALSE(z.Hat(L"Pl"));
            // Erste Zeile: Platz mittig, Name, Zähler, Tore, Punkte, bei Typ 1 der Schnitt.
            EXPECT_TRUE(kvtest::HatForm(z, Gezeichnet::Rechteck, RectF(0, 61, w, 48), 0xFFBEBEBE));
            EXPECT_TRUE(kvtest::HatText(z, platz(0), normal, RectF(5, 61, 35, 48)));
            EXPECT_TRUE(kvtest::HatText(z, kvtest::Text(reihen[0].Tln->Name), normal, RectF(64, 61, 300, 48)));
            EXPECT_TRUE(kvtest::HatText(z, L"0", normal, RectF(340, 61, 35, 48)));
            EXPECT_TRUE(kvtest::HatText(z, L"0", normal, RectF(610, 61, 35, 48)));
            EXPECT_TRUE(kvtest::HatText(z, L"0:0", normal, RectF(655, 61, 80, 48)));
            EXPECT_TRUE(kvtest::HatText(z, L"0", normal, RectF(735, 61, 50, 48)));
            EXPECT_EQ(static_cast<bool>(kvtest::HatText(z, L"0.00", normal, RectF(785, 61, 50, 48))), f.typ == 1);
            // Platz 3 trägt den Balken; ohne Teilnehmer bleiben Grund, Balken und Platz, Name und Werte fehlen.
            EXPECT_TRUE(kvtest::HatForm(z, Gezeichnet::Rechteck, RectF(0, 161, w, 48), 0xFFBEBEBE));
            EXPECT_TRUE(kvtest::HatForm(z, Gezeichnet::Rechteck, RectF(0, 161, 6, 48), 0xFFFF0000));
            EXPECT_TRUE(kvtest::HatText(z, platz(2), normal, RectF(5, 161, 35, 48)));
            EXPECT_EQ(z.TexteIn(RectF(40, 161, 800, 48)).empty(), !f.fenster);
            // Legende: 20 über dem Ende der zweiten Gruppe (5 + 2 × 286).
            EXPECT_TRUE(kvtest::HatForm(z, Gezeichnet::Rechteck, RectF(0, 557, 24, 24), 0xFFFF0000));
            EXPECT_TRUE(kvtest::HatText(z, L"Playoffs", normal, RectF(30, 557, 500, 24)));
        }
    });
}

// Der zuletzt gezeigte Reiter steht in der Datei: auf "Gruppe B" gespeichert, öffnet sie wieder auf "Gruppe
// B". Einen Reiter wählen ändert das Turnier nicht.
TEST_F(EishockeyGrpAnsichten, GespeicherterReiterKommtWieder) {
    Starte([&](TurnierFrame& rahmen, EishockeyGruppeDok& dok, EishockeyGrpTab& tab, EishockeyGrpAnsicht&) {
        EXPECT_EQ(tab.GewaehlteGruppe(), 0);
        dok.SetAenderungsStatus(0);
        RECT r{};
        ASSERT_TRUE(::SendMessageW(tab.GetReiter(), TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r)));
        Klicke(tab.GetReiter(), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        kvtest::PumpeNachrichten();
        ASSERT_EQ(tab.GewaehlteGruppe(), 1);
        EXPECT_EQ(dok.GetAktTab(), 1);
        EXPECT_EQ(dok.GetAenderungsStatus(), 0);
        const std::wstring datei = temp.Datei(L"reiter.egr");
        {
            kvtest::DateiWahlVorgabe wahl;
            wahl.antworten = {datei};
            EXPECT_EQ(kvtest::Text(rahmen.Speichern()), datei);
        }
        EXPECT_TRUE(rahmen.SchliesseTurnier());
        ASSERT_TRUE(rahmen.OeffneDatei(KvStringW(datei.c_str())));
        auto* offen = dynamic_cast<EishockeyGrpTab*>(rahmen.GetHauptAnsicht(SlotEishockeyGruppe));
        ASSERT_NE(offen, nullptr);
        EXPECT_EQ(::SendMessageW(offen->GetReiter(), TCM_GETCURSEL, 0, 0), 1);
        EXPECT_EQ(offen->GewaehlteGruppe(), 1);
        EXPECT_TRUE(::IsWindowVisible(*offen->GetGruppenSeite(1)));
        EXPECT_FALSE(::IsWindowVisible(*offen->GetGruppenSeite(0)));
    });
}

// Die Rollbereiche stehen nach dem Auslegen im Dokument und damit in der Datei (Felder 17 bis 20), ohne es
// geändert zu markieren: die Tabelle reicht 70 unter ihre letzte Zeile (Gruppe g beginnt 86 + 50 je Zeile
// tiefer), dazu 30 je Legendeneintrag; die Spiele einer Gruppe rollen 800 breit bis 20 unter das letzte.
TEST_F(EishockeyGrpAnsichten, RollbereicheInDerDatei) {
    struct Fall {
        int proGruppe;
        bool legende;
        long tabelle;
        long spiele; // 40 + 80 je Spiel + 20
    } const faelle[] = {{4, false, 567, 540}, {3, true, 497, 300}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.proGruppe);
        proGruppe = f.proGruppe;
        Starte([&](TurnierFrame&, EishockeyGruppeDok& dok, EishockeyGrpTab& tab, EishockeyGrpAnsicht& tabelle) {
            if (f.legende) {
                KvArray<TabPtzLegende> plaetze;
                plaetze.AddElement(TabPtzLegende{1, KvStringW(L"Finale"), 255});
                ASSERT_TRUE(dok.SetzeTabellenplaetze(plaetze));
            }
            dok.SetAenderungsStatus(0);
            tabelle.SetzeBereich();
            tab.GetGruppenSeite(0)->Aktualisiere();
            EXPECT_EQ(dok.GetAenderungsStatus(), 0);
            SIZE bereich{};
            tabelle.GetClientRange(&bereich);
            EXPECT_EQ(bereich.cy, f.tabelle);
            EXPECT_EQ(tab.GetGruppenSeite(0)->GetZeichengroesse().cx, 800);
            EXPECT_EQ(tab.GetGruppenSeite(0)->GetZeichengroesse().cy, f.spiele);

            const std::wstring pfad = temp.Datei(L"bereiche.egr");
            ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
            dok.OnCloseDokument(); // gibt die gehaltene Datei frei
            const std::vector<unsigned char> bytes = kvtest::LeseDatei(pfad);
            // Version, Rückspiele, dann die Zahlen; die Bereiche folgen auf den aktiven Reiter (15 Zahlen davor).
            const size_t stelle = kvtest::DateiText(L"Version 01.00.00.00").size() + 1 + 15 * 4;
            ASSERT_GE(bytes.size(), stelle + 16);
            EXPECT_EQ(kvtest::WertBei(bytes, stelle), 795);
            EXPECT_EQ(kvtest::WertBei(bytes, stelle + 4), f.tabelle);
            EXPECT_EQ(kvtest::WertBei(bytes, stelle + 8), 800);
            EXPECT_EQ(kvtest::WertBei(bytes, stelle + 12), f.spiele);
        });
    }
}
