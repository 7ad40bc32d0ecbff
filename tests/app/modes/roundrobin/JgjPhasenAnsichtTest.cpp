// Der Rundenplan im echten Programm: Jeder gegen Jeden mit sechs Teilnehmern über die Anmeldung der Art
// angelegt, Ergebnisse und Tore per Mausklick in den Plan über die echten Dialoge eingetragen, Teilnehmer
// im Plan gewählt, Spieltage geblättert, Ergebnisreiter, Seitendatei und Wiederöffnen. Bilder unter
// bilder\JgjPlan_*.png.
#include "app/dialogs/SuchDialoge.h"
#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/modes/roundrobin/JgJAnmeldung.h"
#include "app/modes/roundrobin/JgJTabAnsicht.h"
#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/modes/roundrobin/JgjPhasenAnsicht.h"
#include "app/resources/JgJAnsichtenIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/views/AnzeigeTrefferListe.h"
#include "app/shell/views/TabellenBild.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"
#include "gantrel/base/ZeichenDC.h"
#include "gantrel/window/KvDruckDialog.h"
#include "gantrel/window/tag_pi.h"
#include "tests/app/modes/roundrobin/JgJTestHilfe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvPlanHilfe.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvLeinwand.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"
#include "tests/support/KvZeichnung.h"
#include "tests/support/KvZuschauer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using kvtest::PruefApp;

using kvtest::Druecke;
using kvtest::Klicke;
using kvtest::Punkt;
using kvtest::Tippe;


const std::vector<std::wstring> Namen = {L"Adler", L"Bären", L"Cobras", L"Delfine", L"Eulen", L"Füchse"};

class JgjPlan : public ::testing::Test {
protected:
    void SetUp() override {
        MeldeTurnierArtenAn();
        kvtest::LeereDialoge();
        app.SetDatenOrdner((temp.Pfad() + L"\\ZiDezedir\\").c_str());
        app.ohneSpeicherfrage = true;
        umgebung.Einstellungen.Modus = 2;
        umgebung.Einstellungen.PunkteSieg = 3;
        umgebung.Einstellungen.PunkteUnentschieden = 1;
        umgebung.Einstellungen.Einheit[0] = L'T';
        umgebung.TeilnehmerNamen = Namen;
        SetzeJgJUmgebung(&umgebung, &umgebung);
    }
    void TearDown() override { SetzeJgJUmgebung(nullptr); }

    // Startet das Programm, legt über die Art ein Turnier an und prüft dann.
    void Starte(std::function<void(TurnierFrame&, JgJTurnierDok&, JgjPhasenAnsicht&)> pruefe) {
        app.pruefe = [&](PruefApp& a) {
            TurnierFrame& rahmen = *a.GetTurnierFrame();
            rahmen.SetWindowPos(HWND_TOP, 0, 0, 1000, 860, SWP_SHOWWINDOW);
            rahmen.NeuesTurnier(umgebung.Einstellungen);
            auto* dok = dynamic_cast<JgJTurnierDok*>(a.GetDokument(SlotJgJ));
            auto* plan = dynamic_cast<JgjPhasenAnsicht*>(rahmen.GetWeitereAnsicht(SlotJgJ));
            ASSERT_NE(dok, nullptr);
            ASSERT_NE(plan, nullptr);
            kvtest::PumpeNachrichten();
            pruefe(rahmen, *dok, *plan);
        };
        befehle = L"";
        ASSERT_EQ(app.AppInit(befehle.data(), SW_SHOW, ::GetModuleHandleW(nullptr)), 0);
    }


    // Ein Ergebnis über den Ergebnisdialog: Klick in die Mitte unter die Namen.
    static void TrageEin(JgjPhasenAnsicht& plan, Partie& p, const wchar_t* heim, const wchar_t* gast) {
        kvtest::FuehreDialog([=](HWND d) {
            Tippe(d, IDC_ERG_TORE1, heim);
            Tippe(d, IDC_ERG_TORE2, gast);
            Druecke(d, IDOK);
        });
        Klicke(plan, Punkt(plan, p.Rechteck, static_cast<int>(p.Rechteck.Width) / 2, 65));
    }

    // Ein Tor über den Tordialog: Torkasten aufklappen (einmal), dann das Plus der Seite.
    static void Tor(JgjPhasenAnsicht& plan, Partie& p, int seite, const wchar_t* schuetze, const wchar_t* minute) {
        if (!p.TrefferOffen) Klicke(plan, Punkt(plan, p.TrefferKnopf, 16, 16));
        plan.UpdateWindow();
        const Gdiplus::RectF& plus = seite == 1 ? p.BildRechteck1 : p.BildRechteck2;
        kvtest::FuehreDialog([=](HWND d) {
            Tippe(d, IDC_TOR_NEU, schuetze);
            Tippe(d, IDC_TOR_MINUTE, minute);
            Druecke(d, IDOK);
        });
        Klicke(plan, Punkt(plan, plus, 12, 12));
    }

    static std::wstring Heim(const Partie& p) { return p.Heim ? kvtest::Text(p.Heim->Name) : L""; }

    // Wählt text in der offenen Teilnehmerliste des Plans.
    static void Waehle(JgjPhasenAnsicht& plan, const wchar_t* text) {
        kvtest::WaehleInListe(plan, plan.GetTeilnehmerWahl(), JgjPhasenAnsicht::TeilnehmerWahlId, text);
    }

    kvtest::TempOrdner temp;
    kvtest::TestUmgebung umgebung;
    PruefApp app;
    std::wstring befehle;
};

// Anlegen über die Art: Reiter "JgJ Runden" mit dem Plan, Menü der Art, erster Spieltag ausgelegt.
TEST_F(JgjPlan, NeuZeigtPlanImReiterUndMenue) {
    Starte([&](TurnierFrame& rahmen, JgJTurnierDok& dok, JgjPhasenAnsicht& plan) {
        auto* tab = dynamic_cast<JgJTabAnsicht*>(rahmen.GetHauptAnsicht(SlotJgJ));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->GetTabCount(), 1);
        EXPECT_STREQ(tab->GetTabName(0), L"JgJ Runden");
        unsigned long long daten = 0;
        EXPECT_TRUE(tab->GetTabData(0, daten));
        EXPECT_EQ(daten, 1u);
        EXPECT_TRUE(::IsWindowVisible(plan));
        EXPECT_EQ(rahmen.GetAktiveAnsicht(), &plan);
        HMENU menue = ::GetMenu(rahmen);
        EXPECT_NE(::GetMenuState(menue, ID_JGJ_ERGEBNISSE_TLN, MF_BYCOMMAND), static_cast<UINT>(-1));
        EXPECT_EQ(::GetMenuState(menue, TurnierFrame::BefehlDrucken, MF_BYCOMMAND) & MF_GRAYED, 0u);
        EXPECT_EQ(dok.GetAnzahlRunden(), 5);
        EXPECT_EQ(dok.GetPartienProRunde(), 3);
        EXPECT_EQ(plan.GetRundenWahl().GetCount(), 5);
        EXPECT_EQ(kvtest::Text(plan.GetRundenWahl().GetText(4)), L"Runde 5");
        // Drei Kästen untereinander ab 120, 80 hoch, mindestens 800 breit; Zeichengröße im Dokument.
        for (int i = 0; i < 3; ++i) {
            Partie* p = dok.GetPartie(i);
            EXPECT_EQ(p->Rechteck.Height, 80.0f);
            EXPECT_GE(p->Rechteck.Width, 800.0f);
            EXPECT_EQ(p->TrefferKnopf.X, 5.0f);
        }
        EXPECT_EQ(dok.GetAnsichtHoehe(), 120 + 3 * 80 + 20);
        EXPECT_EQ(dok.GetAnsichtBreite(), 820);
        // Die Maus über dem Torknopf hebt ihn hervor, über dem Spielkasten nicht mehr.
        Partie& a = *dok.GetPartie(0);
        const POINT knopf = Punkt(plan, a.TrefferKnopf, 16, 16), kasten = Punkt(plan, a.Rechteck, 400, 20);
        plan.SendMessageW(WM_MOUSEMOVE, 0, MAKELPARAM(knopf.x, knopf.y));
        EXPECT_TRUE(a.TrefferAuswahl);
        EXPECT_EQ(::GetCapture(), static_cast<HWND>(plan));
        plan.SendMessageW(WM_MOUSEMOVE, 0, MAKELPARAM(kasten.x, kasten.y));
        EXPECT_FALSE(a.TrefferAuswahl);
        EXPECT_NE(::GetCapture(), static_cast<HWND>(plan));
        EXPECT_TRUE(kvtest::Dialoge().empty());
    });
}

// Drei Ergebnisse und Tore per Klick; Tabelle, offene Partien, Torliste und Bild des Plans.
TEST_F(JgjPlan, ErgebnisseUndTorePerKlick) {
    Starte([&](TurnierFrame& rahmen, JgJTurnierDok& dok, JgjPhasenAnsicht& plan) {
        Partie& a = *dok.GetPartie(0);
        Partie& b = *dok.GetPartie(1);
        Partie& c = *dok.GetPartie(2);
        TrageEin(plan, a, L"2", L"1");
        TrageEin(plan, b, L"0", L"0");
        TrageEin(plan, c, L"1", L"3");
        EXPECT_TRUE(a.Fertig && b.Fertig && c.Fertig);
        // "Treffer anzeigen" ohne ein Tor: kein Fenster, keine Meldung.
        kvtest::LeereDialoge();
        rahmen.SendMessageW(WM_COMMAND, ID_JGJ_TREFFER, 0);
        EXPECT_EQ(kvtest::EigenesFenster(L"ZiDezedirAnsicht", AnzeigeTrefferListe::Titel), nullptr);
        EXPECT_TRUE(kvtest::Dialoge().empty());
        EXPECT_EQ(a.ToreHeim, 2);
        EXPECT_EQ(c.ToreGast, 3);
        EXPECT_EQ(dok.GetOffenePartien(), 15 - 3);
        // In der Tabelle: Sieg, Remis, Niederlage mit ihren Punkten und Toren.
        EXPECT_EQ(a.Heim->Zaehler[TzPunkte], 3);
        EXPECT_EQ(a.Gast->Zaehler[TzPunkte], 0);
        EXPECT_EQ(b.Heim->Zaehler[TzPunkte], 1);
        EXPECT_EQ(c.Gast->Zaehler[TzToreFuer], 3);
        EXPECT_EQ(c.Heim->Zaehler[TzNiederlagen], 1);
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);

        // Zwei Heimtore und ein Gasttor im ersten Spiel; ein drittes Heimtor wird nicht angeboten.
        Tor(plan, a, 1, L"Adlerauge", L"12");
        Tor(plan, a, 2, L"Bärentatze", L"40");
        Tor(plan, a, 1, L"Adlerauge", L"77");
        ASSERT_EQ(a.Treffer.GetAnzahlElemente(), 3);
        EXPECT_EQ(kvtest::Text(a.Treffer[0].Torschuetze), L"Adlerauge");
        EXPECT_EQ(a.Treffer[2].StandHeim, 2);
        EXPECT_EQ(a.Treffer[2].StandGast, 1);
        // "Treffer anzeigen": die Schützen aller Spiele im eigenen Fenster, meiste Treffer zuerst.
        kvtest::LeereDialoge();
        rahmen.SendMessageW(WM_COMMAND, ID_JGJ_TREFFER, 0);
        EXPECT_TRUE(kvtest::Dialoge().empty());
        HWND fenster = kvtest::EigenesFenster(L"ZiDezedirAnsicht", AnzeigeTrefferListe::Titel);
        ASSERT_NE(fenster, nullptr);
        auto* liste = dynamic_cast<AnzeigeTrefferListe*>(KvXFindeWinObjekt(fenster));
        ASSERT_NE(liste, nullptr);
        ASSERT_EQ(liste->GetTrefferListe().GetAnzahlElemente(), 2);
        EXPECT_EQ(std::string(liste->GetTrefferListe()[0].Torschuetze.getData()), "Adlerauge");
        EXPECT_EQ(liste->GetTrefferListe()[0].Treffer, 2);
        EXPECT_EQ(kvtest::Text(liste->GetTrefferListe()[0].Team), Heim(a));
        EXPECT_EQ(liste->GetTrefferListe()[1].Treffer, 1);
        ::DestroyWindow(fenster);
        kvtest::LeereDialoge();
        plan.UpdateWindow();
        Klicke(plan, Punkt(plan, a.BildRechteck1, 12, 12));
        EXPECT_TRUE(kvtest::Dialoge().empty());
        EXPECT_EQ(a.Treffer.GetAnzahlElemente(), 3);
        // Der Torkasten wächst um 50 + 30 je Tor.
        EXPECT_EQ(a.TrefferRechteck.Height, 50.0f + 90.0f);
        EXPECT_EQ(dok.GetAnsichtHoehe(), 120 + 3 * 80 + 140 + 20);

        plan.InvalidateRect(nullptr, FALSE);
        plan.UpdateWindow();
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"JgjPlan_Ergebnisse.png")));

        // Das erste Tor löschen: der Heimstand aller Tore ab ihm sinkt um eins.
        Klicke(plan, Punkt(plan, a.Treffer[0].LoeschBox, 12, 12));
        ASSERT_EQ(a.Treffer.GetAnzahlElemente(), 2);
        EXPECT_EQ(a.Treffer[0].StandHeim, 0);
        EXPECT_EQ(a.Treffer[0].StandGast, 1);
        EXPECT_EQ(a.Treffer[1].StandHeim, 1);

        // Ein fertiges Spiel fragt erst; Nein lässt es, wie es ist.
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDNO);
        Klicke(plan, Punkt(plan, b.Rechteck, static_cast<int>(b.Rechteck.Width) / 2 - 100, 35));
        ASSERT_EQ(kvtest::Dialoge().size(), 1u);
        EXPECT_EQ(kvtest::Dialoge()[0].titel, L"Achtung");
        EXPECT_TRUE(b.Fertig);
        // Ja und "Offen": das Ergebnis ist aus der Tabelle, das Spiel offen mit den Zahlen des Dialogs.
        kvtest::AntworteMit(IDYES);
        kvtest::FuehreDialog([](HWND d) {
            Tippe(d, IDC_ERG_TORE1, L"1");
            Druecke(d, IDCANCEL);
        });
        Klicke(plan, Punkt(plan, b.Rechteck, static_cast<int>(b.Rechteck.Width) / 2, 65));
        EXPECT_FALSE(b.Fertig);
        EXPECT_EQ(b.ToreHeim, 1);
        EXPECT_EQ(dok.GetOffenePartien(), 15 - 2);
        EXPECT_EQ(b.Heim->Zaehler[TzPunkte], 0);
        EXPECT_EQ(b.Heim->Zaehler[TzSpiele], 0);

        // Während des Abgleichs: Klick und Rechtsklick melden dieselbe Sperre, kein Dialog, kein Menü.
        dok.SetOpenligaSyncAktiv(true);
        kvtest::LeereDialoge();
        const POINT mitte = Punkt(plan, b.Rechteck, static_cast<int>(b.Rechteck.Width) / 2, 65);
        Klicke(plan, mitte);
        plan.SendMessageW(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(mitte.x, mitte.y));
        EXPECT_EQ(kvtest::DialogTitel(), (std::vector<std::wstring>{L"Achtung", L"Achtung"}));
        EXPECT_FALSE(b.Fertig);
        EXPECT_EQ(b.ToreHeim, 1);
        dok.SetOpenligaSyncAktiv(false);
    });
}

// Weist das Dokument ein Ergebnis ab (ein Teilnehmer ohne Namen), kommt der Dialog mit dem Getippten wieder;
// der Schließknopf danach trägt nichts ein.
TEST_F(JgjPlan, AbgewiesenesErgebnisKommtMitDemGetipptenWieder) {
    Starte([&](TurnierFrame&, JgJTurnierDok& dok, JgjPhasenAnsicht& plan) {
        Partie& a = *dok.GetPartie(0);
        a.Heim->Name = L"";
        dok.SetAenderungsStatus(0);
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) {
            Tippe(d, IDC_ERG_TORE1, L"2");
            Tippe(d, IDC_ERG_TORE2, L"1");
            Druecke(d, IDOK);
        });
        umgebung.Meldungen.clear();
        std::wstring wieder[2];
        kvtest::FuehreDialog([&](HWND d) {
            wieder[0] = kvtest::Text(d, IDC_ERG_TORE1);
            wieder[1] = kvtest::Text(d, IDC_ERG_TORE2);
            ::PostMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0);
        });
        Klicke(plan, Punkt(plan, a.Rechteck, static_cast<int>(a.Rechteck.Width) / 2, 65));
        EXPECT_EQ(kvtest::Dialoge().size(), 2u);
        ASSERT_EQ(umgebung.Meldungen.size(), 1u);
        EXPECT_NE(umgebung.Meldungen[0].text.find(L"nicht alle Teilnehmer benannt"), std::wstring::npos);
        EXPECT_EQ(wieder[0], L"2");
        EXPECT_EQ(wieder[1], L"1");
        EXPECT_FALSE(a.Fertig || a.Laeuft);
        EXPECT_EQ(a.ToreHeim, 0);
        EXPECT_EQ(dok.GetAenderungsStatus(), 0);
    });
}

// Die Namenswahl im Plan: "Feld löschen" leert die Seite, die Liste bietet nur, wer an diesem Spieltag frei
// ist, und die Wahl landet auf der angeklickten Seite.
TEST_F(JgjPlan, TeilnehmerImPlanWaehlen) {
    Starte([&](TurnierFrame&, JgJTurnierDok& dok, JgjPhasenAnsicht& plan) {
        Partie& p = *dok.GetPartie(1);
        const std::wstring heim = Heim(p);
        KvComboBox& wahl = plan.GetTeilnehmerWahl();
        const int mitte = static_cast<int>(p.Rechteck.Width) / 2;
        // Alle sechs spielen an diesem Spieltag: nur "Feld löschen".
        Klicke(plan, Punkt(plan, p.Rechteck, mitte - 100, 35));
        ASSERT_TRUE(::IsWindowVisible(wahl));
        EXPECT_EQ(wahl.GetCount(), 1);
        Waehle(plan, L"Feld löschen");
        EXPECT_EQ(p.Heim, nullptr);
        EXPECT_FALSE(::IsWindowVisible(wahl));
        // Jetzt ist der alte Heimteilnehmer frei und steht als einziger zur Wahl.
        Klicke(plan, Punkt(plan, p.Rechteck, mitte - 100, 35));
        ASSERT_EQ(wahl.GetCount(), 1);
        EXPECT_EQ(kvtest::Text(wahl.GetText(0)), heim);
        Waehle(plan, heim.c_str());
        EXPECT_EQ(Heim(p), heim);
        // Gastseite: Escape schließt die Liste ohne Wahl.
        Teilnehmer* gast = p.Gast;
        Klicke(plan, Punkt(plan, p.Rechteck, mitte + 100, 35));
        EXPECT_TRUE(::IsWindowVisible(wahl));
        ::SendMessageW(plan, WM_KEYDOWN, VK_ESCAPE, 0);
        EXPECT_FALSE(::IsWindowVisible(wahl));
        EXPECT_EQ(p.Gast, gast);
        EXPECT_TRUE(kvtest::Dialoge().empty());
    });
}

// Zwei Namen, die sich nur im Leerzeichen unterscheiden: gewählt wird genau der angebotene, freie Teilnehmer,
// nicht der gleichnamige, der an diesem Spieltag schon spielt.
TEST_F(JgjPlan, WahlTrifftDenAngebotenenTeilnehmer) {
    Starte([&](TurnierFrame&, JgJTurnierDok& dok, JgjPhasenAnsicht& plan) {
        Partie& p = *dok.GetPartie(1); // Bären - Eulen; Adler spielt im ersten Spiel
        Teilnehmer* frei = p.Heim;
        ASSERT_EQ(dok.GetPartie(0)->Heim, dok.GetTeilnehmer(0));
        dok.GetTeilnehmer(0)->Name = L"Nord Ost";
        frei->Name = L"NordOst";
        KvComboBox& wahl = plan.GetTeilnehmerWahl();
        const int mitte = static_cast<int>(p.Rechteck.Width) / 2;
        Klicke(plan, Punkt(plan, p.Rechteck, mitte - 100, 35));
        Waehle(plan, L"Feld löschen");
        Klicke(plan, Punkt(plan, p.Rechteck, mitte - 100, 35));
        ASSERT_EQ(wahl.GetCount(), 1);
        Waehle(plan, L"NordOst");
        EXPECT_EQ(p.Heim, frei);
        EXPECT_TRUE(dok.IstStimmig());
    });
}

// Punkte der Farbe im Rechteck des Fensters (Client-Koordinaten), wie sie auf dem Bildschirm stehen.
int Punkte(HWND fenster, RECT r, COLORREF farbe) {
    kvtest::Leinwand leinwand(r.right - r.left, r.bottom - r.top);
    HDC dc = ::GetDC(fenster);
    ::BitBlt(leinwand.Dc(), 0, 0, r.right - r.left, r.bottom - r.top, dc, r.left, r.top, SRCCOPY);
    ::ReleaseDC(fenster, dc);
    return (r.right - r.left) * (r.bottom - r.top) -
           leinwand.ZaehleAndere(0, 0, r.right - r.left, r.bottom - r.top, farbe);
}

// Was der Plan zeichnet: die Kopfzeile mit den offenen Partien, je Spiel Namen, Stand und Zustand in ihren
// Kästen; ein fertiges Spiel grün umrandet, ein offenes grau.
TEST_F(JgjPlan, PlanZeigtNamenStandUndFarben) {
    Starte([&](TurnierFrame&, JgJTurnierDok& dok, JgjPhasenAnsicht& plan) {
        Partie& a = *dok.GetPartie(0);
        Partie& b = *dok.GetPartie(1);
        ASSERT_TRUE(dok.SetzeErgebnis(&a, 2, 1, true, false));
        kvtest::Zeichnung texte;
        plan.InvalidateRect(nullptr, FALSE);
        plan.UpdateWindow();
        EXPECT_TRUE(texte.Hat(L"noch 14 offene Partien von 15"));
        EXPECT_TRUE(texte.Hat(Heim(a) + L" : ", a.Rechteck.X + 25, a.Rechteck.Y));
        EXPECT_TRUE(texte.Hat(kvtest::Text(a.Gast->Name)));
        EXPECT_TRUE(texte.Hat(L"2  :  1"));
        EXPECT_TRUE(texte.Hat(L"Ende", a.Rechteck.X, a.Rechteck.Y + 5));
        EXPECT_TRUE(texte.Hat(L"offen", b.Rechteck.X, b.Rechteck.Y + 5));
        const POINT fertig = Punkt(plan, a.Rechteck, 2, 40), offen = Punkt(plan, b.Rechteck, 2, 40);
        EXPECT_EQ(Punkte(plan, RECT{fertig.x, fertig.y, fertig.x + 1, fertig.y + 1}, RGB(0x0A, 0xD2, 0x0A)), 1);
        EXPECT_EQ(Punkte(plan, RECT{offen.x, offen.y, offen.x + 1, offen.y + 1}, RGB(0x50, 0x50, 0x50)), 1);
    });
}

// Stände, die eine Datei eines anderen Wegs hält (1000:0 über "+", -5:1 aus dem Ergebnisimport): der Plan
// schreibt sie in den Spielkasten, die Tabelle jede Zahl in ihre Zelle von 35 Punkten (was nicht passt,
// schneidet GDI+ dort ab), keine über eine Nachbarspalte.
TEST_F(JgjPlan, GrosseUndNegativeStaendeBleibenInIhrenKaesten) {
    Starte([&](TurnierFrame& rahmen, JgJTurnierDok& dok, JgjPhasenAnsicht& plan) {
        Partie& a = *dok.GetPartie(0);
        Partie& b = *dok.GetPartie(1);
        a.ToreHeim = 1000;
        a.ToreGast = 0;
        a.Fertig = true;
        b.ToreHeim = -5;
        b.ToreGast = 1;
        b.Fertig = true;
        dok.SortiereTabelle();
        kvtest::Zeichnung texte;
        plan.InvalidateRect(nullptr, FALSE);
        plan.UpdateWindow();
        auto imKasten = [&](const std::wstring& text, const Gdiplus::RectF& k) {
            const kvtest::Gezeichnet* t = texte.Text(text);
            ASSERT_NE(t, nullptr) << kvtest::Utf8(text) << "\n" << texte.Liste();
            EXPECT_GE(t->rahmen.X, k.X);
            EXPECT_LE(t->rahmen.X + t->rahmen.Width, k.X + k.Width);
            EXPECT_GE(t->rahmen.Y, k.Y);
            EXPECT_LE(t->rahmen.Y + t->rahmen.Height, k.Y + k.Height);
        };
        imKasten(L"1000  :  0", a.Rechteck);
        imKasten(L"-5  :  1", b.Rechteck);

        CFenster* tabelle = rahmen.GetBereich(SlotJgJ);
        ASSERT_NE(tabelle, nullptr);
        texte.Leere();
        tabelle->InvalidateRect(nullptr, FALSE);
        tabelle->UpdateWindow();
        int zahlen = 0;
        for (const kvtest::Gezeichnet& t : texte.Texte()) {
            if (t.rahmen.X < tabellenbild::WerteLinks || t.rahmen.Y < tabellenbild::ZeilenOben) continue;
            SCOPED_TRACE(kvtest::Utf8(t.text));
            ++zahlen;
            EXPECT_EQ(t.rahmen.Width, tabellenbild::WerteBreite);
            EXPECT_EQ(std::fmod(t.rahmen.X - tabellenbild::WerteLinks, tabellenbild::WerteBreite), 0.0f);
        }
        EXPECT_EQ(zahlen, 6 * 8);
        for (const wchar_t* zahl : {L"1000", L"-1000", L"-5", L"-6"}) EXPECT_TRUE(texte.Hat(zahl)) << zahl;
    });
}

// Ein deckendes, einfarbiges Bild 24 x 24 für die Bilderliste.
HBITMAP Logobild(COLORREF farbe) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 24, -24, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bild = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bild) return nullptr;
    const uint32_t pixel = 0xFF000000u | (GetRValue(farbe) << 16) | (GetGValue(farbe) << 8) | GetBValue(farbe);
    for (int i = 0; i < 24 * 24; ++i) static_cast<uint32_t*>(bits)[i] = pixel;
    return bild;
}

// Logos aus einer Bilderliste im Datenordner: im Spielkasten links vom Heimnamen und vor dem Gastnamen,
// in der Tabelle vor dem Namen; "Logo entfernen" über das Kontextmenü nimmt es wieder weg.
TEST_F(JgjPlan, LogosImPlanUndInDerTabelle) {
    constexpr COLORREF Lila = RGB(200, 0, 200);
    Starte([&](TurnierFrame& rahmen, JgJTurnierDok& dok, JgjPhasenAnsicht& plan) {
        TurnierApp& app = *TurnierApp::Get();
        ASSERT_TRUE(app.NeueImageListe(L"Liga"));
        const int liste = app.FindeImageListe(L"Liga");
        HBITMAP bild = Logobild(Lila);
        ASSERT_EQ(app.FuegeIconHinzu(liste, bild), 0);
        ::DeleteObject(bild);
        // Gespeichert und neu geladen: das Logo kommt aus der Datei im Datenordner.
        ASSERT_TRUE(app.SpeichereImageListen());
        ASSERT_TRUE(app.LadeImageListen());
        ASSERT_EQ(app.GetAnzahlIcons(app.FindeImageListe(L"Liga")), 1);
        ASSERT_NE(::GetFileAttributesW((temp.Pfad() + L"\\ZiDezedir\\Liga.iml").c_str()), INVALID_FILE_ATTRIBUTES);

        Partie& p = *dok.GetPartie(0);
        ASSERT_TRUE(p.Heim && p.Gast);
        for (Teilnehmer* t : {p.Heim, p.Gast}) {
            t->ImageListName = L"Liga";
            t->IndexIcon = 0;
        }
        // Ein Teilnehmer mit einem Bild außerhalb der Liste zeigt keines.
        Partie& q = *dok.GetPartie(1);
        q.Heim->ImageListName = L"Liga";
        q.Heim->IndexIcon = 1;

        CFenster& tabelle = *rahmen.GetBereich(SlotJgJ);
        auto zeige = [&] {
            plan.InvalidateRect(nullptr, TRUE);
            plan.UpdateWindow();
            tabelle.InvalidateRect(nullptr, TRUE);
            tabelle.UpdateWindow();
        };
        const auto& b = p.Rechteck;
        auto haelfte = [&](const Partie& s, bool heim) {
            const int x = static_cast<int>(s.Rechteck.X) - plan.GetScrollPosx();
            const int y = static_cast<int>(s.Rechteck.Y) - plan.GetScrollPosy();
            const int mitte = x + static_cast<int>(s.Rechteck.Width) / 2;
            return heim ? RECT{x, y + 20, mitte, y + 56} : RECT{mitte, y + 20, x + static_cast<int>(s.Rechteck.Width), y + 56};
        };
        const RECT spalte{40, 0, 64, tabelle.GetClientRect().bottom};
        // Der Plan ist neben der Tabelle schmal: für die Gastseite seitlich bis vor die Mitte rollen.
        auto rolle = [&](bool zurGastseite) {
            for (int i = 0; i < 200 && plan.GetScrollPosx() > 0; ++i) ::SendMessageW(plan, WM_HSCROLL, SB_LINELEFT, 0);
            for (int i = 0; zurGastseite && i < 200 && plan.GetScrollPosx() < static_cast<int>(b.Width) / 2 - 60; ++i)
                ::SendMessageW(plan, WM_HSCROLL, SB_LINERIGHT, 0);
            zeige();
        };
        rolle(false);
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"JgjPlan_Logos.png")));
        EXPECT_GE(Punkte(plan, haelfte(p, true), Lila), 20 * 20);
        EXPECT_EQ(Punkte(plan, haelfte(q, true), Lila), 0);
        EXPECT_GE(Punkte(tabelle, spalte, Lila), 2 * 20 * 20);
        rolle(true);
        EXPECT_GE(Punkte(plan, haelfte(p, false), Lila), 20 * 20);

        // Rechte Hälfte: das Logo des Gasts geht, das des Heimteilnehmers bleibt.
        dok.SetAenderungsStatus(0);
        const int y = static_cast<int>(b.Y) - plan.GetScrollPosy() + 35;
        const int x = static_cast<int>(b.X) - plan.GetScrollPosx() + static_cast<int>(b.Width) / 2 + 40;
        kvtest::WaehleKontextBefehl(plan, x, y, ID_JGJ_LOGO_ENTFERNEN);
        EXPECT_EQ(p.Gast->IndexIcon, -1);
        EXPECT_EQ(kvtest::Text(p.Gast->ImageListName), L"");
        EXPECT_EQ(p.Heim->IndexIcon, 0);
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
        rolle(true);
        EXPECT_EQ(Punkte(plan, haelfte(p, false), Lila), 0);
        rolle(false);
        EXPECT_GE(Punkte(plan, haelfte(p, true), Lila), 20 * 20);
        const int inTabelle = Punkte(tabelle, spalte, Lila);
        EXPECT_GE(inTabelle, 20 * 20);
        EXPECT_LT(inTabelle, 2 * 20 * 20);
        EXPECT_TRUE(kvtest::Dialoge().empty());
    });
}

// Blättern mit "weiter", "zurück" und der Rundenwahl; an den Enden bleibt der Spieltag.
TEST_F(JgjPlan, SpieltageBlaettern) {
    Starte([&](TurnierFrame&, JgJTurnierDok& dok, JgjPhasenAnsicht& plan) {
        auto knopf = [&](unsigned id) {
            ::SendMessageW(plan, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                           reinterpret_cast<LPARAM>(::GetDlgItem(plan, id)));
        };
        const struct {
            unsigned id;
            int runde;
        } schritte[] = {{JgjPhasenAnsicht::KnopfZurueck, 0}, {JgjPhasenAnsicht::KnopfWeiter, 1},
                        {JgjPhasenAnsicht::KnopfWeiter, 2},  {JgjPhasenAnsicht::KnopfWeiter, 3},
                        {JgjPhasenAnsicht::KnopfWeiter, 4},  {JgjPhasenAnsicht::KnopfWeiter, 4},
                        {JgjPhasenAnsicht::KnopfZurueck, 3}};
        for (const auto& s : schritte) {
            knopf(s.id);
            EXPECT_EQ(dok.GetAktuelleRunde(), s.runde);
            EXPECT_EQ(plan.GetRundenWahl().GetCurSel(), s.runde);
        }
        // Der neue Spieltag ist ausgelegt: seine Kästen beginnen bei 120.
        EXPECT_EQ(dok.GetPartie(3 * 3)->Rechteck.Y, 120.0f);
        plan.GetRundenWahl().SetCurSel(1);
        ::SendMessageW(plan, WM_COMMAND, MAKEWPARAM(JgjPhasenAnsicht::RundenWahlId, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(static_cast<HWND>(plan.GetRundenWahl())));
        EXPECT_EQ(dok.GetAktuelleRunde(), 1);
        // Ein Klick in das Kopfband tut nichts.
        kvtest::Klicke(plan, 400, 100);
        EXPECT_TRUE(kvtest::Dialoge().empty());
    });
}

// Die Suche rollt das gefundene Spiel 200 unter die Oberkante, in Einheiten des senkrechten Balkens.
TEST_F(JgjPlan, SucheRolltZumSpiel) {
    Starte([&](TurnierFrame& rahmen, JgJTurnierDok& dok, JgjPhasenAnsicht& plan) {
        rahmen.SetWindowPos(HWND_TOP, 0, 0, 1000, 420, SWP_SHOWWINDOW);
        const int letzte = dok.GetAnzahlRunden() - 1, k = dok.GetPartienProRunde();
        for (int i = letzte * k; i < letzte * k + k; ++i) dok.GetPartie(i)->TrefferOffen = true;
        const Partie& p = *dok.GetPartie(letzte * k + k - 1);
        SuchAnfrage anfrage;
        anfrage.Name1 = p.Heim->Name;
        anfrage.Name2 = p.Gast->Name;
        anfrage.VonAnfang = true;
        ::SendMessageW(plan, DialogOLDBSuchen::SuchNachricht(), 0, reinterpret_cast<LPARAM>(&anfrage));
        EXPECT_EQ(dok.GetAktuelleRunde(), letzte);
        ASSERT_TRUE(::GetWindowLongW(plan, GWL_STYLE) & WS_VSCROLL);
        SCROLLINFO si{sizeof(SCROLLINFO), SIF_ALL};
        ::GetScrollInfo(plan, SB_VERT, &si);
        const int ziel = std::min(static_cast<int>(p.Rechteck.Y) - 200, si.nMax - static_cast<int>(si.nPage) + 1);
        EXPECT_GT(ziel, 20);
        EXPECT_EQ(plan.GetScrollPosy(), ziel);
        EXPECT_TRUE(kvtest::Dialoge().empty());
    });
}

// Ergebnisreiter eines Teilnehmers, Seitendatei beim Speichern, Wiederöffnen mit Reiter und Ergebnissen.
TEST_F(JgjPlan, ErgebnisReiterUndWiederoeffnen) {
    const std::wstring datei = temp.Datei(L"Liga.jgj");
    Starte([&](TurnierFrame& rahmen, JgJTurnierDok& dok, JgjPhasenAnsicht& plan) {
        auto* tab = dynamic_cast<JgJTabAnsicht*>(rahmen.GetHauptAnsicht(SlotJgJ));
        ASSERT_NE(tab, nullptr);
        TrageEin(plan, *dok.GetPartie(0), L"4", L"4");
        Teilnehmer* t = dok.GetPartie(0)->Heim;
        // "&Ergebnisse Tln anzeigen": Teilnehmer wählen, sein Reiter wird aktiv.
        auto zeigeErgebnisse = [&] {
            kvtest::FuehreDialog([&](HWND d) {
                const int i = static_cast<int>(::SendDlgItemMessageW(d, IDC_MANN_NAMEN, CB_FINDSTRINGEXACT, -1,
                                                                     reinterpret_cast<LPARAM>(t->Name.getData())));
                ::SendDlgItemMessageW(d, IDC_MANN_NAMEN, CB_SETCURSEL, i, 0);
                ::SendMessageW(d, WM_COMMAND, MAKEWPARAM(IDC_MANN_NAMEN, CBN_SELCHANGE),
                               reinterpret_cast<LPARAM>(::GetDlgItem(d, IDC_MANN_NAMEN)));
                Druecke(d, IDOK);
            });
            ::SendMessageW(plan, WM_COMMAND, ID_JGJ_ERGEBNISSE_TLN, 0);
        };
        zeigeErgebnisse();
        ASSERT_EQ(tab->GetTabCount(), 2);
        EXPECT_EQ(tab->GetAktivTabIndex(), 1);
        auto* erg = dynamic_cast<JgJErgebnis*>(tab->GetAktivTabFenster());
        ASSERT_NE(erg, nullptr);
        EXPECT_EQ(erg->GetTeilnehmer(), t);
        EXPECT_EQ(erg->GetAnzahlSpiele(), 5);
        EXPECT_EQ(erg->GezeigteSpiele().size(), 5u);
        // Nur Heimspiele; die Rundenknöpfe sind bei einfacher Runde gesperrt.
        ::SendMessageW(*erg, WM_COMMAND, MAKEWPARAM(JgJErgebnis::KnopfHeim, BN_CLICKED), 0);
        size_t heim = 0;
        for (int i = 0; i < dok.GetAnzahlPartien(); ++i) heim += dok.GetPartie(i)->Heim == t;
        EXPECT_EQ(erg->GezeigteSpiele().size(), heim);
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(*erg, JgJErgebnis::KnopfHinrunde)));
        ::SendMessageW(*erg, WM_COMMAND, MAKEWPARAM(JgJErgebnis::KnopfHeimAuswaerts, BN_CLICKED), 0);
        kvtest::PumpeNachrichten();
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"JgjPlan_ErgebnisReiter.png")));
        // Ein zweites Mal macht ihn nur aktiv.
        tab->SetAktivTab(0);
        zeigeErgebnisse();
        EXPECT_EQ(tab->GetTabCount(), 2);
        EXPECT_EQ(tab->GetAktivTabIndex(), 1);

        ASSERT_EQ(dok.OnSpeichernDokument(datei.c_str()), 1);
        ASSERT_TRUE(SchreibeJgJSeitenDatei(rahmen));
        const std::wstring name = kvtest::Text(t->Name);

        // Schließen (Plan vor dem Reitercontainer) und Wiederöffnen über die Art.
        rahmen.SchliesseTurnier();
        EXPECT_EQ(rahmen.GetHauptAnsicht(SlotJgJ), nullptr);
        rahmen.OeffneDatei(datei.c_str());
        auto* dok2 = dynamic_cast<JgJTurnierDok*>(rahmen.GetApp().GetDokument(SlotJgJ));
        auto* tab2 = dynamic_cast<JgJTabAnsicht*>(rahmen.GetHauptAnsicht(SlotJgJ));
        ASSERT_NE(dok2, nullptr);
        ASSERT_NE(tab2, nullptr);
        ASSERT_EQ(tab2->GetTabCount(), 2);
        EXPECT_EQ(std::wstring(tab2->GetTabName(1)), name);
        EXPECT_EQ(tab2->GetAktivTabIndex(), 0);
        EXPECT_EQ(dok2->GetAenderungsStatus(), 0);
        EXPECT_TRUE(dok2->GetPartie(0)->Fertig);
        EXPECT_EQ(dok2->GetPartie(0)->ToreGast, 4);
        // Den Ergebnisreiter schließen: Reiter und Ansicht sind weg.
        tab2->EntferneTab(1);
        EXPECT_EQ(tab2->GetTabCount(), 1);
    });
}


// Mit Rückrunde: zehn Spiele je Teilnehmer, die Filter nach Art und Hälfte, die Markierung eines Gegners
// und die Namen der Spieltage.
TEST_F(JgjPlan, ErgebnisListeMitRueckrunde) {
    umgebung.Einstellungen.Modus = 3;
    Starte([&](TurnierFrame& rahmen, JgJTurnierDok& dok, JgjPhasenAnsicht& plan) {
        EXPECT_EQ(kvtest::Text(plan.GetRundenWahl().GetText(4)), L"Hinrunde 5");
        EXPECT_EQ(kvtest::Text(plan.GetRundenWahl().GetText(5)), L"Rückrunde 1(Runde 6)");
        auto* tab = dynamic_cast<JgJTabAnsicht*>(rahmen.GetHauptAnsicht(SlotJgJ));
        ASSERT_NE(tab, nullptr);
        Teilnehmer* t = dok.GetTeilnehmer(0);
        JgJErgebnis* erg = tab->NeuerErgebnisReiter(dok, *t);
        ASSERT_NE(erg, nullptr);
        EXPECT_EQ(dok.GetAenderungsStatus(), 1); // vom Anlegen; der Reiter selbst ändert nichts
        ASSERT_EQ(erg->GetAnzahlSpiele(), 10);
        std::vector<Partie*> alle;
        for (int i = 0; i < dok.GetAnzahlPartien(); ++i)
            if (dok.GetPartie(i)->Heim == t || dok.GetPartie(i)->Gast == t) alle.push_back(dok.GetPartie(i));
        ASSERT_EQ(alle.size(), 10u);
        const struct {
            unsigned art, haelfte;
            std::function<bool(size_t, Partie*)> gezeigt;
        } faelle[] = {
            {JgJErgebnis::KnopfHeimAuswaerts, JgJErgebnis::KnopfHinrunde, [](size_t i, Partie*) { return i < 5; }},
            {JgJErgebnis::KnopfHeimAuswaerts, JgJErgebnis::KnopfRueckrunde, [](size_t i, Partie*) { return i >= 5; }},
            {JgJErgebnis::KnopfHeim, JgJErgebnis::KnopfHinrunde,
             [&](size_t i, Partie* p) { return i < 5 && p->Heim == t; }},
            {JgJErgebnis::KnopfAuswaerts, JgJErgebnis::KnopfHinRueckrunde, [&](size_t, Partie* p) { return p->Gast == t; }},
        };
        for (const auto& f : faelle) {
            ::SendMessageW(*erg, WM_COMMAND, MAKEWPARAM(f.art, BN_CLICKED), 0);
            ::SendMessageW(*erg, WM_COMMAND, MAKEWPARAM(f.haelfte, BN_CLICKED), 0);
            std::vector<Partie*> erwartet;
            for (size_t i = 0; i < alle.size(); ++i)
                if (f.gezeigt(i, alle[i])) erwartet.push_back(alle[i]);
            EXPECT_EQ(erg->GezeigteSpiele(), erwartet) << f.art << " " << f.haelfte;
        }
        // Einen Gegner markieren.
        HWND wahl = ::GetDlgItem(*erg, JgJErgebnis::MarkierWahl);
        const int i = static_cast<int>(::SendMessageW(wahl, CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(L"Cobras")));
        ASSERT_GE(i, 0);
        ::SendMessageW(wahl, CB_SETCURSEL, i, 0);
        ::SendMessageW(*erg, WM_COMMAND, MAKEWPARAM(JgJErgebnis::MarkierWahl, CBN_SELCHANGE), reinterpret_cast<LPARAM>(wahl));
        EXPECT_TRUE(erg->IstMarkiert());
        EXPECT_EQ(kvtest::Text(erg->GetMarkiert()), L"Cobras");
        EXPECT_EQ(::SendMessageW(wahl, CB_GETCOUNT, 0, 0), 5);
    });
}

// Die Ergebnisliste druckt 28 Spiele je Seite, ohne Filter: 16 Teilnehmer mit Rückrunde geben 30 Spiele,
// also 28 auf Seite 1 und 2 auf Seite 2. Gezählt werden die Zeilen an der dunklen Fläche der gedruckten Seite
// (Titelband 28, Kopf und Rand 38, 40 je Spiel, im Maßstab 0,8).
TEST_F(JgjPlan, ErgebnisListeDruckt28JeSeite) {
    umgebung.Einstellungen.Modus = 3;
    umgebung.TeilnehmerNamen.clear();
    for (int i = 0; i < 16; ++i) umgebung.TeilnehmerNamen.push_back(L"Verein " + std::to_wstring(i + 1));
    Starte([&](TurnierFrame& rahmen, JgJTurnierDok& dok, JgjPhasenAnsicht&) {
        auto* tab = dynamic_cast<JgJTabAnsicht*>(rahmen.GetHauptAnsicht(SlotJgJ));
        ASSERT_NE(tab, nullptr);
        JgJErgebnis* erg = tab->NeuerErgebnisReiter(dok, *dok.GetTeilnehmer(0));
        ASSERT_NE(erg, nullptr);
        ASSERT_EQ(erg->GetAnzahlSpiele(), 30);
        ::SendMessageW(*erg, WM_COMMAND, MAKEWPARAM(JgJErgebnis::KnopfHeim, BN_CLICKED), 0);
        KvPrintDialog dialog;
        tag_pi pi;
        pi.m_pDruckDialog = &dialog;
        ASSERT_EQ(erg->OnStartDrucken(nullptr, &pi), 1);
        EXPECT_EQ(dialog.GetMaxPage(), 2);
        const COLORREF rahmenFarbe = RGB(0x00, 0x46, 0xB4);
        const int spalte = static_cast<int>(740 * 0.8f);
        const struct {
            unsigned seite;
            int zeilen;
        } seiten[] = {{1, 28}, {2, 2}};
        for (const auto& s : seiten) {
            SCOPED_TRACE(s.seite);
            kvtest::Leinwand blatt(700, 1100);
            ZeichenDC dc(blatt.Dc());
            pi.SetCurrentPage(s.seite);
            ASSERT_EQ(erg->OnDrucken(&dc, &pi), 1);
            int dunkel = 0;
            for (int y = 0; y < blatt.Hoehe(); ++y)
                if (blatt.Pixel(spalte, y) == rahmenFarbe) ++dunkel;
            EXPECT_EQ(std::lround((dunkel / 0.8 - 28 - 38) / 40), s.zeilen) << dunkel << " Pixel Rahmen";
            if (s.seite == 2) kvtest::SpeichereBitmapPng(blatt.Bitmap(), kvtest::BildDatei(L"JgjErgebnisSeite2.png"));
        }
    });
}

} // namespace

namespace {

// Eine beschädigte Turnierdatei: eine deutsche Meldung, keine Ansicht, kein Dokument im Fach.
TEST_F(JgjPlan, BeschaedigteDateiOeffnetNichts) {
    const std::wstring datei = temp.Datei(L"kaputt.jgj");
    ASSERT_TRUE(kvtest::SchreibeDatei(datei, "x", 1));
    app.pruefe = [&](PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        rahmen.OeffneDatei(datei.c_str());
        EXPECT_EQ(rahmen.GetHauptAnsicht(SlotJgJ), nullptr);
        EXPECT_EQ(rahmen.GetWeitereAnsicht(SlotJgJ), nullptr);
        EXPECT_FALSE(rahmen.IstTurnierOffen());
        EXPECT_EQ(a.GetDokument(SlotJgJ), nullptr);
    };
    ASSERT_EQ(app.AppInit(befehle.data(), SW_SHOW, ::GetModuleHandleW(nullptr)), 0);
    ASSERT_EQ(umgebung.Meldungen.size(), 1u);
    EXPECT_FALSE(umgebung.Meldungen[0].text.empty());
    EXPECT_EQ(kvtest::LeseDatei(datei).size(), 1u);
}

} // namespace

namespace {

// Ein Dokument, das seine Änderungsmarken zählt; über die Anmeldung der Art statt des gewöhnlichen angelegt.
class ZaehlendesJgJ : public JgJTurnierDok {
public:
    using JgJTurnierDok::JgJTurnierDok;
    void SetAenderungsStatus(int status) override {
        if (status) ++marken;
        JgJTurnierDok::SetAenderungsStatus(status);
    }
    int marken = 0;
};

// Die Umgebung des Tests, die das zählende Dokument mitbringt: sie meldet und gibt die Namen vor.
kvtest::TestUmgebung* g_ZaehlUmgebung = nullptr;

TurnierDokument* ErzeugeZaehlendes() {
    auto* dok = new ZaehlendesJgJ(g_ZaehlUmgebung);
    dok->SetNamenFrage(g_ZaehlUmgebung);
    return dok;
}

// Ein Ergebnis im Plan erreicht die Tabelle über das Dokument allein: ohne angedockte Tabelle stimmen Folge
// und Plätze, und das Dokument bekommt genau eine Änderungsmarke.
TEST_F(JgjPlan, ErgebnisErreichtTabelleOhneAngedockteTabelle) {
    TurnierArtAnmeldung anmeldung = TurnierArten::Art(SlotJgJ).Anmeldung;
    anmeldung.ErzeugeDokument = &ErzeugeZaehlendes;
    TurnierArten::Melde(SlotJgJ, anmeldung);
    g_ZaehlUmgebung = &umgebung;
    Starte([&](TurnierFrame& rahmen, JgJTurnierDok& jgj, JgjPhasenAnsicht& plan) {
        auto* dok = dynamic_cast<ZaehlendesJgJ*>(&jgj);
        ASSERT_NE(dok, nullptr);
        ASSERT_NE(rahmen.GetBereich(SlotJgJ), nullptr);
        rahmen.GetBereich(SlotJgJ)->DestroyWindow();
        rahmen.GetOffeneArt(SlotJgJ).Bereich.reset();
        ASSERT_EQ(rahmen.GetBereich(SlotJgJ), nullptr);
        kvtest::Zuschauer zuschauer(dok);
        dok->SetAenderungsStatus(0);
        dok->marken = 0;

        // Der Gast gewinnt 0:2: er steht vorn, die vier ohne Spiel teilen Platz 2, der Verlierer ist Letzter.
        Partie& a = *dok->GetPartie(0);
        TrageEin(plan, a, L"0", L"2");
        ASSERT_TRUE(a.Fertig);
        EXPECT_EQ(dok->marken, 1);
        EXPECT_EQ(dok->GetAenderungsStatus(), 1);
        EXPECT_EQ(zuschauer.meldungen.size(), 1u);
        EXPECT_TRUE(zuschauer.Sah(aenderung::Tabelle));
        EXPECT_EQ(dok->GetTabelle()[0].Tln, a.Gast);
        EXPECT_EQ(dok->GetTabelle()[5].Tln, a.Heim);
        std::wstring plaetze;
        for (int i = 0; i < 6; ++i)
            plaetze += std::to_wstring(dok->GetTabelle()[i].Platz);
        EXPECT_EQ(plaetze, L"122226") << kvtest::Utf8(jgjtest::Tabelle(*dok));
        // Dasselbe Ergebnis noch einmal bestätigt ändert nichts: keine Marke, keine Meldung.
        dok->SetAenderungsStatus(0);
        dok->marken = 0;
        kvtest::AntworteMit(IDYES);
        TrageEin(plan, a, L"0", L"2");
        EXPECT_EQ(dok->marken, 0);
        EXPECT_EQ(zuschauer.meldungen.size(), 1u);
    });
}

// Der Ergebnisdialog zeigt die Logos der beiden Teilnehmer; wer keines hat, bleibt ohne Bild.
TEST_F(JgjPlan, ErgebnisdialogZeigtLogos) {
    Starte([&](TurnierFrame&, JgJTurnierDok& dok, JgjPhasenAnsicht& plan) {
        Partie& p = *dok.GetPartie(0);
        p.Heim->ImageListName = L"Liga";
        p.Heim->IndexIcon = app.LegeLogoAn(L"Liga", RGB(200, 0, 200));
        ASSERT_EQ(p.Heim->IndexIcon, 0);
        const kvtest::Bilder bilder = kvtest::ZeigtBilder(IDC_SD_BILD1, IDC_SD_BILD2, [&] {
            Klicke(plan, Punkt(plan, p.Rechteck, static_cast<int>(p.Rechteck.Width) / 2, 65));
        });
        EXPECT_TRUE(bilder.heim);
        EXPECT_FALSE(bilder.gast);
    });
}

} // namespace
