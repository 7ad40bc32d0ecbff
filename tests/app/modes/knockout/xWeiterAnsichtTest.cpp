// xWeiter / xRaus im echten Programm: die Runde über die Anmeldung der Art angelegt, die Namen in das
// Eingabefeld getippt (Enter springt weiter), Teams über die Auswahlliste in die Felder gesetzt, Ergebnisse
// über den echten Ergebnisdialog, bis mit zwei und mit drei Siegen die Hälfte weiter und die Hälfte raus
// ist. Dazu der feste Plan, Rollen, Ändern eines fertigen Spiels, "Feld löschen" und das Kontextmenü.
// Bilder unter bilder\xWeiter_*.png.
// KV_TEST_FOKUS_FAELLE: XWeiterPlan.DreiSiegeGanzGespieltUnentschiedenAbgelehnt:XWeiterPlan.FertigesSpielAendern:XWeiterPlan.NamenFeld:XWeiterPlan.ZweiSiegeGanzGespielt
// Die Fälle, die Namen tippen: neben den Fenstern anderer Tests brauchten sie das Sechsfache.
#include "app/modes/knockout/xWeiterAnmeldung.h"
#include "app/modes/knockout/xWeiterAnsicht.h"
#include "app/modes/knockout/xWeiterDoc.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/resources/xWeiterAnsichtIds.h"
#include "app/shell/program/TurnierFrame.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvZeichnung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

using kvtest::Text;

namespace {

using kvtest::DialogTitel;
using kvtest::Druecke;
using kvtest::Tippe;

std::wstring Name(int i) {
    static const wchar_t* const tiere[] = {L"Adler",  L"Bären",  L"Cobras", L"Dachse", L"Eulen",  L"Füchse",
                                           L"Geier",  L"Haie",   L"Igel",   L"Jaguare", L"Kraken", L"Luchse",
                                           L"Möwen",  L"Nattern", L"Otter", L"Pumas"};
    return i < 16 ? std::wstring(tiere[i]) : L"Team " + std::to_wstring(i);
}

class XWeiterPlan : public ::testing::Test {
protected:
    void SetUp() override {
        kvtest::LeereDialoge();
        app.ohneSpeicherfrage = true;
    }

    // Startet das Programm, legt über den Rahmen eine Runde an und prüft dann.
    void Starte(int teams, bool zweiSiege, std::function<void(TurnierFrame&, xWeiterDoc&, xWeiterAnsicht&)> pruefe) {
        app.pruefe = [&](kvtest::PruefApp& a) {
            TurnierFrame& rahmen = *a.GetTurnierFrame();
            rahmen.SetWindowPos(HWND_TOP, 0, 0, 1260, 1000, SWP_SHOWWINDOW);
            auto* dok = kvtest::LegeAn<xWeiterDoc>(rahmen, Einstellungen(teams, zweiSiege), SlotXWeiter);
            auto* ansicht = dynamic_cast<xWeiterAnsicht*>(rahmen.GetHauptAnsicht(SlotXWeiter));
            ASSERT_NE(dok, nullptr);
            ASSERT_NE(ansicht, nullptr);
            kvtest::PumpeNachrichten();
            pruefe(rahmen, *dok, *ansicht);
        };
        ASSERT_EQ(app.Starte(temp), 0);
    }

    static ModusEinstellungen Einstellungen(int teams, bool zweiSiege) {
        ModusEinstellungen e;
        e.Modus = 7;
        e.FeldGroesse = teams;
        e.ZweiSiege = zweiSiege;
        e.Einheit[0] = L'X';
        e.Titel = L"Hallenpokal";
        return e;
    }

    // Ein Punkt des Kästchens in Client-Koordinaten, dx und dy von seiner linken oberen Ecke.
    static POINT Punkt(xWeiterAnsicht& v, const Gdiplus::RectF& box, int dx = 20, int dy = 20) {
        return POINT{static_cast<int>(box.X) + dx - v.GetScrollPosx(), static_cast<int>(box.Y) + dy - v.GetScrollPosy()};
    }
    static void Klicke(xWeiterAnsicht& v, const Gdiplus::RectF& box, int dx = 20, int dy = 20) {
        const POINT p = Punkt(v, box, dx, dy);
        kvtest::Klicke(v, p.x, p.y);
    }
    static void Enter(xWeiterAnsicht& v) {
        ::SendMessageW(v.GetNamenFeld(), WM_CHAR, VK_RETURN, 1);
        kvtest::PumpeNachrichten();
    }
    // Die Namen aller Teams, wie getippt: ein Klick auf das erste Team, dann Name und Enter.
    static void BenenneAlle(xWeiterAnsicht& v, xWeiterDoc& dok) {
        Klicke(v, dok.GetTeamBoxen()[0]);
        for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i) {
            Tippe(v, xWeiterAnsicht::NamenFeldId, Name(i).c_str());
            Enter(v);
        }
    }
    // Was die Auswahlliste gerade anbietet.
    static std::vector<std::wstring> Angebot(xWeiterAnsicht& v) {
        std::vector<std::wstring> t;
        KvComboBox& wahl = v.GetTeamWahl();
        for (int i = 0; i < wahl.GetCount(); ++i) t.push_back(Text(wahl.GetText(i)));
        return t;
    }
    // Klick auf das Namensfeld (seite 1: A, 2: B) von Spiel m und Wahl des Eintrags text, wie bestätigt.
    static bool Setze(xWeiterAnsicht& v, xWeiterDoc& dok, int m, int seite, const std::wstring& text) {
        XWeiterPartie* p = dok.GetPartie(m);
        Klicke(v, seite == 1 ? p->BoxA : p->BoxB);
        KvComboBox& wahl = v.GetTeamWahl();
        if (!::IsWindowVisible(wahl)) return false;
        const int index = wahl.FindStringExact(-1, text.c_str());
        if (index < 0) return false;
        wahl.SetCurSel(index);
        v.SendMessageW(WM_COMMAND, MAKEWPARAM(xWeiterAnsicht::TeamWahlId, CBN_SELENDOK),
                       reinterpret_cast<LPARAM>(static_cast<HWND>(wahl)));
        kvtest::PumpeNachrichten();
        return true;
    }
    // Ein Ergebnis über den Ergebnisdialog: Klick in das Ergebniskästchen.
    static void Ergebnis(xWeiterAnsicht& v, xWeiterDoc& dok, int m, const wchar_t* a, const wchar_t* b) {
        kvtest::FuehreDialog([=](HWND d) {
            Tippe(d, IDC_ERG_TORE1, a);
            Tippe(d, IDC_ERG_TORE2, b);
            Druecke(d, IDOK);
        });
        Klicke(v, dok.GetPartie(m)->ErgebnisBox);
    }

    // Spielt die ganze Runde über die Oberfläche: in jeder Gruppe kommen die wartenden Teams in der Folge
    // der Auswahlliste in die Felder; A gewinnt, wenn siegtA(m) es sagt.
    static void SpieleAlles(xWeiterAnsicht& v, xWeiterDoc& dok, const std::function<bool(int)>& siegtA) {
        for (int g = 0; g < dok.GetAnzahlGruppen(); ++g) {
            const XWeiterGruppe* gr = dok.GetGruppe(g);
            SCOPED_TRACE(Text(gr->Name));
            for (int m = gr->ErstePartie; m <= gr->LetztePartie; ++m) {
                if (dok.GetPartie(m)->Fertig) continue;
                for (int seite : {1, 2}) {
                    XWeiterPartie* p = dok.GetPartie(m);
                    Klicke(v, seite == 1 ? p->BoxA : p->BoxB);
                    const std::vector<std::wstring> angebot = Angebot(v);
                    ASSERT_GE(angebot.size(), 2u) << "Spiel " << m;
                    const std::wstring erstes = angebot[0] == xWeiterDoc::FeldLoeschen ? angebot[1] : angebot[0];
                    ASSERT_TRUE(Setze(v, dok, m, seite, erstes));
                }
                Ergebnis(v, dok, m, siegtA(m) ? L"2" : L"0", siegtA(m) ? L"0" : L"3");
                ASSERT_TRUE(dok.GetPartie(m)->Fertig) << "Spiel " << m;
            }
        }
    }

    // Nach dem letzten Spiel: die Hälfte weiter, die Hälfte raus, jedes Team in genau einer Liste.
    static void PruefeEnde(xWeiterDoc& dok) {
        const int n = dok.GetAnzahlTeilnehmer();
        const int entscheidung = dok.GetEntscheidung();
        std::set<int> weiter, raus;
        for (int i = 0; i < n / 2; ++i) {
            weiter.insert(dok.GetWeiterListe()[i]);
            raus.insert(dok.GetRausListe()[i]);
        }
        EXPECT_EQ(weiter.size(), static_cast<size_t>(n / 2));
        EXPECT_EQ(raus.size(), static_cast<size_t>(n / 2));
        for (int t = 0; t < n; ++t) {
            SCOPED_TRACE(t);
            const XWeiterTeilnehmer* team = dok.GetTeilnehmer(t);
            EXPECT_NE(team->Weiter, team->Raus);
            EXPECT_EQ(weiter.count(t), team->Weiter ? 1u : 0u);
            EXPECT_EQ(raus.count(t), team->Raus ? 1u : 0u);
            EXPECT_EQ(team->Weiter ? team->Siege : team->Niederlagen, entscheidung);
        }
        for (int m = 0; m < dok.GetAnzahlPartien(); ++m) EXPECT_TRUE(dok.GetPartie(m)->Fertig) << m;
    }

    static void Rolle(xWeiterAnsicht& v, unsigned nachricht, int anforderung, int mal) {
        for (int i = 0; i < mal; ++i) v.SendMessageW(nachricht, anforderung, 0);
        kvtest::PumpeNachrichten();
    }
    // Bildschirmfotos der ganzen Fläche in Stücken, seitenweise nach rechts gerollt.
    static void Fotos(TurnierFrame& rahmen, xWeiterAnsicht& v, const std::wstring& name) {
        for (int stueck = 0; stueck < 3; ++stueck) {
            kvtest::SpeichereBildschirmPng(
                rahmen, kvtest::BildDatei((name + L"_" + std::to_wstring(stueck + 1) + L".png").c_str()));
            Rolle(v, WM_HSCROLL, SB_PAGERIGHT, 2);
        }
        Rolle(v, WM_HSCROLL, SB_PAGELEFT, 6);
    }

    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
};

// Die vier Pläne: Kästchen, Rahmen, Listen und Rollbereich, wie die Ansicht sie auslegt.
TEST_F(XWeiterPlan, FesterPlanDerVierArten) {
    struct Fall {
        int teams;
        bool zwei;
        int breite, hoehe;        // Rollbereich
        int partie;               // ein Spiel und seine drei Kästchen
        float ax, ay;
        int gruppe;               // ein Gruppenrahmen außen und innen
        Gdiplus::RectF aussen, innen;
        float listeX, weiterY, rausY;
        float letztesTeamY;
    };
    const Fall faelle[] = {
        {16, true, 2000, 1000, 16, 1300, 420, 0, {295, 325, 402, 372}, {297, 327, 398, 368}, 1800, 75, 580, 825},
        {32, true, 2000, 1800, 24, 800, 1050, 2, {795, 1045, 402, 370}, {797, 1047, 398, 370}, 1800, 140, 1060, 1645},
        {16, false, 3000, 1000, 24, 1800, 285, 6, {1795, 280, 402, 145}, {1797, 282, 398, 145}, 2800, 75, 580, 825},
        {32, false, 3000, 1800, 65, 2300, 1050, 8, {2295, 820, 402, 280}, {2297, 822, 398, 280}, 2800, 140, 1060, 1645},
    };
    Starte(16, true, [&](TurnierFrame& rahmen, xWeiterDoc&, xWeiterAnsicht&) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::to_wstring(f.teams) + (f.zwei ? L" zwei" : L" drei"));
            if (KvDokument* alt = app.GetDokument(SlotXWeiter)) alt->SetAenderungsStatus(0);
            ASSERT_TRUE(rahmen.NeuesTurnier(Einstellungen(f.teams, f.zwei)));
            auto* dok = dynamic_cast<xWeiterDoc*>(app.GetDokument(SlotXWeiter));
            auto* v = dynamic_cast<xWeiterAnsicht*>(rahmen.GetHauptAnsicht(SlotXWeiter));
            ASSERT_TRUE(dok && v);
            SIZE bereich{};
            v->GetClientRange(&bereich);
            EXPECT_EQ(bereich.cx, f.breite);
            EXPECT_EQ(bereich.cy, f.hoehe);
            const XWeiterPartie& p = *dok->GetPartie(f.partie);
            EXPECT_EQ(p.BoxA.X, f.ax);
            EXPECT_EQ(p.BoxA.Y, f.ay);
            EXPECT_TRUE(p.BoxB.Equals(Gdiplus::RectF(f.ax + 165, f.ay, 170, 45)));
            EXPECT_TRUE(p.ErgebnisBox.Equals(Gdiplus::RectF(f.ax + 330, f.ay, 60, 44)));
            EXPECT_TRUE(dok->GetRahmen()[2 * f.gruppe].Equals(f.aussen));
            EXPECT_TRUE(dok->GetRahmen()[2 * f.gruppe + 1].Equals(f.innen));
            const int haelfte = f.teams / 2 - 1;
            EXPECT_TRUE(dok->GetWeiterBoxen()[0].Equals(Gdiplus::RectF(f.listeX, f.weiterY, 170, 45)));
            EXPECT_TRUE(dok->GetRausBoxen()[haelfte].Equals(Gdiplus::RectF(f.listeX, f.rausY + 45 * haelfte, 170, 45)));
            EXPECT_TRUE(dok->GetTeamBoxen()[f.teams - 1].Equals(Gdiplus::RectF(10, f.letztesTeamY, 170, 45)));
            // Jedes Spiel hat seine Kästchen in der Spalte seiner Gruppe; keine zwei Spiele liegen übereinander.
            std::set<std::pair<float, float>> orte;
            for (int m = 0; m < dok->GetAnzahlPartien(); ++m) {
                const XWeiterPartie& q = *dok->GetPartie(m);
                const XWeiterGruppe& g = *dok->GetGruppe(dok->GruppeVonPartie(m));
                EXPECT_EQ(q.BoxA.X, 300.0f + 500.0f * (g.Siege + g.Niederlagen)) << m;
                EXPECT_LE(q.BoxA.Y + 45, f.hoehe) << m;
                orte.insert({q.BoxA.X, q.BoxA.Y});
            }
            EXPECT_EQ(orte.size(), static_cast<size_t>(dok->GetAnzahlPartien()));
        }
    });
}

// Was ein Weg des Programms schreibt, zeichnet die Ansicht in ihren Kästen: ein Stand über drei Ziffern ("+"
// ohne Grenze) passt mit kleinerer Schrift ins Ergebniskästchen, ein langer Name (das Namensfeld hat keine
// Grenze) und ein Anstoß mit sonderbaren Zahlen (Zeitplan-Import) bleiben beschnitten in ihrem Kasten. Ein
// Anstoß steht im Kasten von Team A, 80 nach links gerückt, und nur dieser Kasten schneidet ihn: "31.12.2024"
// braucht in Verdana 10 pt die ganzen 80 Pixel davor.
TEST_F(XWeiterPlan, LangeStaendeUndNamenBleibenImKasten) {
    Starte(16, true, [&](TurnierFrame& rahmen, xWeiterDoc& dok, xWeiterAnsicht& v) {
        for (int i = 0; i < 6; ++i) ASSERT_TRUE(dok.BenenneTeilnehmer(i, Name(i).c_str()));
        const int staende[][2] = {{2, 0}, {999, 998}, {1000, 1000}};
        for (int m = 0; m < 3; ++m) {
            ASSERT_TRUE(dok.SetzeFeld(m, 1, Name(2 * m).c_str()));
            ASSERT_TRUE(dok.SetzeFeld(m, 2, Name(2 * m + 1).c_str()));
            ASSERT_TRUE(dok.TrageErgebnisEin(m, 2, 0));
        }
        // Wie aus einer Datei des Programms.
        for (int m = 1; m < 3; ++m) {
            dok.GetPartie(m)->ToreA = staende[m][0];
            dok.GetPartie(m)->ToreB = staende[m][1];
        }
        const std::wstring lang(60, L'W');
        dok.GetTeilnehmer(7)->Name = lang.c_str();
        XWeiterPartie& p = *dok.GetPartie(0);
        p.AnstossBekannt = true;
        p.Anstoss.tm_mday = -2147483647;
        p.Anstoss.tm_mon = 123456;
        p.Anstoss.tm_year = 25;
        XWeiterPartie& silvester = *dok.GetPartie(1);
        silvester.AnstossBekannt = true;
        silvester.Anstoss.tm_mday = 31;
        silvester.Anstoss.tm_mon = 12;
        silvester.Anstoss.tm_year = 2024;
        silvester.Anstoss.tm_hour = 20;
        silvester.Anstoss.tm_min = 30;
        kvtest::Zeichnung z;
        kvtest::ZeichneNeu(v);
        kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"xWeiter_LangeStaende.png"));
        float punkt = 0;
        for (int m = 0; m < 3; ++m) {
            const std::wstring text = std::to_wstring(staende[m][0]) + L":" + std::to_wstring(staende[m][1]);
            SCOPED_TRACE(kvtest::Utf8(text));
            const kvtest::Gezeichnet* stand = z.Text(text);
            ASSERT_NE(stand, nullptr) << z.Liste();
            const Gdiplus::RectF& box = dok.GetPartie(m)->ErgebnisBox;
            EXPECT_TRUE(stand->rahmen.Equals(box));
            EXPECT_LE(stand->breite, box.Width + 0.5f);
            if (m == 0) punkt = stand->schrift.punkt;
            if (m == 2) {
                EXPECT_LT(stand->schrift.punkt, punkt - 0.01f) << "der zu breite Stand wird kleiner";
            }
        }
        // Was die Fläche beim Schreiben zulässt, liegt im Kasten (auf einen halben Pixel).
        auto imKasten = [](const kvtest::Gezeichnet& t, const Gdiplus::RectF& k) {
            return t.schnitt.X >= k.X - 0.5f && t.schnitt.Y >= k.Y - 0.5f &&
                   t.schnitt.GetRight() <= k.GetRight() + 0.5f && t.schnitt.GetBottom() <= k.GetBottom() + 0.5f;
        };
        const Gdiplus::RectF& team = dok.GetTeamBoxen()[7];
        const kvtest::Gezeichnet* name = z.Text(lang);
        ASSERT_NE(name, nullptr);
        const Gdiplus::RectF namensFeld(team.X + 35, team.Y, team.Width - 35, team.Height);
        EXPECT_TRUE(name->rahmen.Equals(namensFeld));
        EXPECT_TRUE(imKasten(*name, namensFeld));
        const std::vector<kvtest::Gezeichnet> zeit = z.TexteMit(L"123456");
        ASSERT_EQ(zeit.size(), 1u);
        const Gdiplus::RectF zeitKasten(p.BoxA.X - 80, p.BoxA.Y, p.BoxA.Width, p.BoxA.Height);
        EXPECT_TRUE(zeit[0].rahmen.Equals(zeitKasten));
        EXPECT_TRUE(imKasten(zeit[0], zeitKasten)) << "im Kasten von Team A, 80 nach links gerückt";
        const kvtest::Gezeichnet* datum = z.Text(L"31.12.2024\n20:30");
        ASSERT_NE(datum, nullptr) << z.Liste();
        const Gdiplus::RectF datumKasten(silvester.BoxA.X - 80, silvester.BoxA.Y, 170, silvester.BoxA.Height);
        EXPECT_TRUE(datum->rahmen.Equals(datumKasten));
        EXPECT_TRUE(imKasten(*datum, datumKasten));
        EXPECT_LE(datum->schnitt.X, datumKasten.X + 0.5f);
        EXPECT_GE(datum->schnitt.GetRight(), silvester.BoxA.X + 0.5f) << "die 80 Pixel vor dem Kasten ganz";
        for (int m = 0; m < 3; ++m) EXPECT_TRUE(imKasten(*z.Text(std::to_wstring(staende[m][0]) + L":" +
                                                                 std::to_wstring(staende[m][1])),
                                                         dok.GetPartie(m)->ErgebnisBox));
        const kvtest::Gezeichnet* kopf = z.Text(L"Tln weiter");
        ASSERT_NE(kopf, nullptr);
        EXPECT_FALSE(kopf->beschnitten) << "Überschriften dürfen über ihr Rechteck hinaus";
        EXPECT_FALSE(imKasten(*kopf, dok.GetWeiterBoxen()[0]));
    });
}

// Mit zwei Siegen: Namen getippt, Teams gewählt, Ergebnisse eingetragen, bis acht weiter und acht raus sind.
TEST_F(XWeiterPlan, ZweiSiegeGanzGespielt) {
    Starte(16, true, [&](TurnierFrame& rahmen, xWeiterDoc& dok, xWeiterAnsicht& v) {
        BenenneAlle(v, dok);
        EXPECT_FALSE(::IsWindowVisible(v.GetNamenFeld())) << "nach dem letzten Team verschwindet das Feld";
        for (int i = 0; i < 16; ++i) EXPECT_EQ(Text(dok.GetTeilnehmer(i)->Name), Name(i));
        EXPECT_EQ(dok.GetGruppe(0)->Mitglieder.GetAnzahlElemente(), 16);

        // "1:0" hat vor dem ersten Ergebnis keine Mitglieder: keine Auswahl.
        Klicke(v, dok.GetPartie(8)->BoxA);
        EXPECT_FALSE(::IsWindowVisible(v.GetTeamWahl()));
        // Ein Ergebniskästchen mit leerem Feld öffnet keinen Dialog.
        kvtest::LeereDialoge();
        Klicke(v, dok.GetPartie(0)->ErgebnisBox);
        EXPECT_TRUE(kvtest::Dialoge().empty());

        // Wer in "0:0" schon in einem Feld steht, wird nicht mehr angeboten.
        ASSERT_TRUE(Setze(v, dok, 0, 1, L"Igel"));
        Klicke(v, dok.GetPartie(3)->BoxB);
        std::vector<std::wstring> angebot = Angebot(v);
        EXPECT_EQ(angebot.size(), 16u) << "15 Teams und \"Feld löschen\"";
        EXPECT_EQ(std::count(angebot.begin(), angebot.end(), L"Igel"), 0);
        EXPECT_EQ(std::count(angebot.begin(), angebot.end(), std::wstring(xWeiterDoc::FeldLoeschen)), 1);
        ASSERT_TRUE(Setze(v, dok, 0, 1, std::wstring(xWeiterDoc::FeldLoeschen)));
        EXPECT_EQ(dok.GetPartie(0)->TeamA, -1);

        SpieleAlles(v, dok, [](int m) { return m % 3 != 1; });
        PruefeEnde(dok);
        EXPECT_TRUE(dok.GetAenderungsStatus());
        Fotos(rahmen, v, L"xWeiter_ZweiSiege");
    });
}

// Mit drei Siegen und neun Gruppen, dazu ein Unentschieden, das der Dialog nicht annimmt.
TEST_F(XWeiterPlan, DreiSiegeGanzGespieltUnentschiedenAbgelehnt) {
    Starte(16, false, [&](TurnierFrame& rahmen, xWeiterDoc& dok, xWeiterAnsicht& v) {
        BenenneAlle(v, dok);
        ASSERT_TRUE(Setze(v, dok, 0, 1, Name(0)));
        ASSERT_TRUE(Setze(v, dok, 0, 2, Name(1)));
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) {
            Tippe(d, IDC_ERG_TORE1, L"1");
            Tippe(d, IDC_ERG_TORE2, L"1");
            Druecke(d, IDOK);
        });
        kvtest::AntworteMit(IDOK);
        std::wstring vorschlag;
        kvtest::FuehreDialog([&](HWND d) {
            vorschlag = kvtest::Text(d, IDC_ERG_TORE1) + L":" + kvtest::Text(d, IDC_ERG_TORE2);
            Tippe(d, IDC_ERG_TORE2, L"4");
            Druecke(d, IDOK);
        });
        Klicke(v, dok.GetPartie(0)->ErgebnisBox);
        EXPECT_EQ(DialogTitel(), (std::vector<std::wstring>{L"Ergebnis", L"Kein Sieger", L"Ergebnis"}));
        EXPECT_EQ(vorschlag, L"1:1");
        EXPECT_TRUE(dok.GetPartie(0)->Fertig);
        EXPECT_EQ(dok.GetPartie(0)->ToreB, 4);
        EXPECT_EQ(dok.GetTeilnehmer(1)->Siege, 1);

        SpieleAlles(v, dok, [](int m) { return m % 2 == 0; });
        PruefeEnde(dok);
        Fotos(rahmen, v, L"xWeiter_DreiSiege");
    });
}

// Ein fertiges Spiel ändern: "Nein" lässt alles, "Ja" nimmt die Folgen zurück und schlägt das alte Ergebnis
// vor; ein Abbruch lässt das Spiel offen mit dem alten Stand.
TEST_F(XWeiterPlan, FertigesSpielAendern) {
    Starte(16, true, [&](TurnierFrame&, xWeiterDoc& dok, xWeiterAnsicht& v) {
        BenenneAlle(v, dok);
        for (int m : {0, 1}) {
            ASSERT_TRUE(Setze(v, dok, m, 1, Name(2 * m)));
            ASSERT_TRUE(Setze(v, dok, m, 2, Name(2 * m + 1)));
            Ergebnis(v, dok, m, L"3", L"1");
        }
        // Die beiden Sieger treffen in "1:0" aufeinander; Adler ist danach 2:0 und weiter.
        ASSERT_TRUE(Setze(v, dok, 8, 1, Name(0)));
        ASSERT_TRUE(Setze(v, dok, 8, 2, Name(2)));
        Ergebnis(v, dok, 8, L"1", L"0");
        ASSERT_TRUE(dok.GetTeilnehmer(0)->Weiter);
        ASSERT_EQ(dok.GetWeiterListe()[0], 0);

        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDNO);
        Klicke(v, dok.GetPartie(0)->ErgebnisBox);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Partie fertig"});
        EXPECT_TRUE(dok.GetPartie(0)->Fertig);
        EXPECT_TRUE(dok.GetTeilnehmer(0)->Weiter);

        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDYES);
        std::wstring vorschlag;
        kvtest::FuehreDialog([&](HWND d) {
            vorschlag = kvtest::Text(d, IDC_ERG_TORE1) + L":" + kvtest::Text(d, IDC_ERG_TORE2);
            Druecke(d, IDCANCEL);
        });
        Klicke(v, dok.GetPartie(0)->ErgebnisBox);
        EXPECT_EQ(DialogTitel(), (std::vector<std::wstring>{L"Partie fertig", L"Ergebnis"}));
        EXPECT_EQ(vorschlag, L"3:1");
        const XWeiterPartie& p0 = *dok.GetPartie(0);
        EXPECT_FALSE(p0.Fertig);
        EXPECT_EQ(p0.ToreA, 3);
        EXPECT_EQ(p0.ToreB, 1);
        // Adler ist aus "1:0" und der Liste "weiter"; sein Gegner dort behält seinen Platz, aber kein Ergebnis.
        const XWeiterPartie& p8 = *dok.GetPartie(8);
        EXPECT_EQ(p8.TeamA, -1);
        EXPECT_EQ(p8.TeamB, 2);
        EXPECT_FALSE(p8.Fertig);
        EXPECT_EQ(dok.GetWeiterListe()[0], -1);
        EXPECT_FALSE(dok.GetTeilnehmer(0)->Weiter);
        EXPECT_EQ(dok.GetTeilnehmer(0)->Siege, 0);
        EXPECT_EQ(dok.GetTeilnehmer(2)->Siege, 1);

        // Jetzt gewinnt Bären: Adler wartet in "0:1".
        Ergebnis(v, dok, 0, L"0", L"2");
        EXPECT_TRUE(dok.GetPartie(0)->Fertig);
        EXPECT_EQ(dok.GetTeilnehmer(0)->Niederlagen, 1);
        EXPECT_EQ(dok.GetTeilnehmer(1)->Siege, 1);
    });
}

// Das Eingabefeld: Enter springt zum nächsten Team und ist dann leer; ein Klick auf ein anderes Team nimmt
// den Text mit; ein doppelter Name wird abgelehnt. Was das Programm selbst leert, löscht keinen Namen.
TEST_F(XWeiterPlan, NamenFeld) {
    Starte(16, true, [&](TurnierFrame&, xWeiterDoc& dok, xWeiterAnsicht& v) {
        KvEdit& feld = v.GetNamenFeld();
        Klicke(v, dok.GetTeamBoxen()[0]);
        EXPECT_TRUE(::IsWindowVisible(feld));
        Tippe(v, xWeiterAnsicht::NamenFeldId, L"Adler");
        Enter(v);
        EXPECT_EQ(Text(dok.GetTeilnehmer(0)->Name), L"Adler");
        EXPECT_EQ(dok.GetGruppe(0)->Mitglieder.GetAnzahlElemente(), 1);
        EXPECT_EQ(Text(feld.GetWindowTextW()), L"");
        RECT r{};
        ::GetWindowRect(feld, &r);
        ::MapWindowPoints(nullptr, v, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.top, static_cast<int>(dok.GetTeamBoxen()[1].Y) + 10 - v.GetScrollPosy());

        // Tippen auf Team 1, dann Klick auf Team 5: der Name geht an Team 1, das Feld steht mit dem Namen
        // von Team 5 (leer) darüber.
        Tippe(v, xWeiterAnsicht::NamenFeldId, L"Bären");
        Klicke(v, dok.GetTeamBoxen()[5]);
        EXPECT_EQ(Text(dok.GetTeilnehmer(1)->Name), L"Bären");
        EXPECT_EQ(Text(feld.GetWindowTextW()), L"");

        // Mehr als 32 Zeichen nimmt das Feld nicht an.
        Tippe(v, xWeiterAnsicht::NamenFeldId, L"Sportfreunde Oberhausen-Rheinhausen 1904");
        EXPECT_EQ(Text(feld.GetWindowTextW()), L"Sportfreunde Oberhausen-Rheinhau");
        Tippe(v, xWeiterAnsicht::NamenFeldId, L"");

        // Doppelt: abgelehnt, das Team behält seinen Namen (hier keinen).
        kvtest::LeereDialoge();
        Tippe(v, xWeiterAnsicht::NamenFeldId, L"Adler");
        Enter(v);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Name doppelt"});
        EXPECT_EQ(Text(dok.GetTeilnehmer(5)->Name), L"");
        EXPECT_EQ(Text(feld.GetWindowTextW()), L"");
        kvtest::Klicke(v, 600, 60);
        EXPECT_FALSE(::IsWindowVisible(feld));
        EXPECT_EQ(Text(dok.GetTeilnehmer(0)->Name), L"Adler");

        // Umbenennen mit Enter, dann ein Klick daneben: das nächste Team behält seinen Namen.
        Klicke(v, dok.GetTeamBoxen()[0]);
        EXPECT_EQ(Text(feld.GetWindowTextW()), L"Adler");
        Tippe(v, xWeiterAnsicht::NamenFeldId, L"Falken");
        Enter(v);
        kvtest::Klicke(v, 600, 60);
        EXPECT_EQ(Text(dok.GetTeilnehmer(0)->Name), L"Falken");
        EXPECT_EQ(Text(dok.GetTeilnehmer(1)->Name), L"Bären");

        // Ein geleertes Feld mit Klick daneben: das Team verliert den Namen und verlässt "0:0", behält aber
        // sein Feld in einem Spiel.
        ASSERT_TRUE(Setze(v, dok, 0, 1, L"Bären"));
        Klicke(v, dok.GetTeamBoxen()[1]);
        Tippe(v, xWeiterAnsicht::NamenFeldId, L"");
        kvtest::Klicke(v, 600, 60);
        EXPECT_EQ(Text(dok.GetTeilnehmer(1)->Name), L"");
        EXPECT_EQ(dok.GetGruppe(0)->Mitglieder.FindeElement(0, 1), -1);
        EXPECT_EQ(dok.GetPartie(0)->TeamA, 1);
        // Ein Spiel mit einem namenlosen Team nimmt kein Ergebnis an.
        ASSERT_TRUE(Setze(v, dok, 0, 2, L"Falken"));
        kvtest::LeereDialoge();
        Klicke(v, dok.GetPartie(0)->ErgebnisBox);
        EXPECT_TRUE(kvtest::Dialoge().empty());

        // Rollen nimmt Feld und Fläche mit: der Name landet weiter beim Team unter dem Feld.
        Klicke(v, dok.GetTeamBoxen()[3]);
        RECT vorher{}, nachher{};
        ::GetWindowRect(feld, &vorher);
        v.SendMessageW(WM_VSCROLL, SB_LINEDOWN, 0);
        kvtest::PumpeNachrichten();
        ::GetWindowRect(feld, &nachher);
        EXPECT_GT(v.GetScrollPosy(), 0);
        EXPECT_EQ(nachher.top, vorher.top - v.GetScrollPosy());
        Tippe(v, xWeiterAnsicht::NamenFeldId, L"Dachse");
        Enter(v);
        EXPECT_EQ(Text(dok.GetTeilnehmer(3)->Name), L"Dachse");
    });
}

// Kontextmenü: nur über einem benannten Team; "Logo entfernen" nimmt das Logo weg.
TEST_F(XWeiterPlan, KontextMenueLogoEntfernen) {
    Starte(16, true, [&](TurnierFrame&, xWeiterDoc& dok, xWeiterAnsicht& v) {
        ASSERT_TRUE(dok.BenenneTeilnehmer(2, L"Cobras"));
        for (int t : {2, 3}) {
            dok.GetTeilnehmer(t)->ImageListName = L"Liga";
            dok.GetTeilnehmer(t)->IndexIcon = 4;
        }
        dok.SetAenderungsStatus(0);
        for (int t : {3, 2}) {
            const POINT p = Punkt(v, dok.GetTeamBoxen()[t]);
            kvtest::WaehleKontextBefehl(v, p.x, p.y, ID_XWT_LOGO_ENTFERNEN);
        }
        EXPECT_EQ(dok.GetTeilnehmer(3)->IndexIcon, 4) << "ohne Namen kein Menü";
        EXPECT_EQ(Text(dok.GetTeilnehmer(3)->ImageListName), L"Liga");
        EXPECT_EQ(dok.GetTeilnehmer(2)->IndexIcon, -1);
        EXPECT_EQ(Text(dok.GetTeilnehmer(2)->ImageListName), L"");
        EXPECT_EQ(v.GetKontextTeam(), -1);
        EXPECT_TRUE(dok.GetAenderungsStatus());
    });
}

} // namespace
