// Die Spieltage der Ligaphase im echten Programm: über den Assistenten angelegt (mit Plan, ohne K.-o.-Phase),
// Teams per Namenswahl gesetzt, Ergebnisse und Tore über die echten Dialoge eingetragen, ein Team durch alle
// Spieltage gesucht, die Minuten der Nachspielzeit gezeichnet. Bild unter bilder\CL8_Spieltag.png.
#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/modes/knockout/KOAnmeldung.h"
#include "app/modes/leaguephase/CL8Anmeldung.h"
#include "app/modes/leaguephase/CL8PlayoffPhasenAnsicht.h"
#include "app/modes/leaguephase/CL8SPAnsicht.h"
#include "app/modes/leaguephase/CL8SPPhasenAnsicht.h"
#include "app/modes/leaguephase/CL8SPReiter.h"
#include "app/modes/leaguephase/CL8SPTurnierDok.h"
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/resources/CL8AnsichtenIds.h"
#include "app/resources/FolgeplanDialogeIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/program/DialogEinstellungen.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/views/ReiterBild.h"
#include "app/shell/views/TabellenFenster.h"
#include "tests/app/modes/leaguephase/CL8TestHilfe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvLeinwand.h"
#include "tests/support/KvPlanHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvRundenHilfe.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvZeichnung.h"

#include <gtest/gtest.h>

#include <cmath>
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

    // Der Folgeplan ohne K.-o.-Phase, Neu mit Plan ("Ja"); die Teams heißen "T1" bis "T36".
    void Starte(std::function<void(TurnierFrame&, CL8SPTurnierDok&, CL8SPReiter&)> pruefe) {
        app.pruefe = [&](kvtest::PruefApp& a) {
            TurnierFrame& rahmen = *a.GetTurnierFrame();
            rahmen.SetWindowPos(HWND_TOP, 0, 0, 1000, 860, SWP_SHOWWINDOW);
            kvtest::AntworteMit(IDOK);
            kvtest::AntworteMit(IDYES);
            ASSERT_TRUE(rahmen.NeuesTurnier(cl8test::Einstellungen()));
            EXPECT_EQ(kvtest::DialogTitel(), (std::vector<std::wstring>{L"Folgeplan", L"Partien"}));
            auto* dok = dynamic_cast<CL8SPTurnierDok*>(a.GetDokument(SlotCL8SP));
            auto* reiter = dynamic_cast<CL8SPReiter*>(rahmen.GetHauptAnsicht(SlotCL8SP));
            ASSERT_NE(dok, nullptr);
            ASSERT_NE(reiter, nullptr);
            for (int i = 0; i < 36; ++i)
                dok->BenenneTeilnehmer(dok->GetTeilnehmer(i), KvStringW((L"T" + std::to_wstring(i + 1)).c_str()));
            // Der Takt des Abgleichs (alle 30 s) träfe in einem langsamen Lauf die Schritte, in denen ein Test
            // die Live-Marke setzt, und schaltete sie mit einer Meldung ab; geprüft wird dort nur die Sperre.
            if (CFenster* bereich = rahmen.GetBereich(SlotCL8SP)) ::KillTimer(*bereich, CL8SPAnsicht::TimerSync);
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

// Die Schriften der Spielkästen: Verdana 12 für Namen, Stand, Status und Tore, der Sieger in Verdana 11 fett.
struct Schriften {
    kvtest::ZeichenSchrift normal, sieger;
    Schriften() {
        normal.name = sieger.name = kvtest::EchteFamilie(L"Verdana");
        normal.punkt = 12;
        sieger.punkt = 11;
        sieger.gewicht = 700;
    }
};

// Ein Logo aus der Bilderliste (Index nummer) mit der linken oberen Ecke bei (x, y), x auf einen Pixel genau.
bool HatLogo(const kvtest::Zeichnung& z, int nummer, float x, float y) {
    for (const kvtest::Gezeichnet& b : z.Von(kvtest::Gezeichnet::Bild))
        if (b.nummer == nummer && std::abs(b.rahmen.X - x) <= 1 && b.rahmen.Y == y) return true;
    return false;
}

bool Enthaelt(const kvtest::Zeichnung& m, const std::wstring& teil) {
    for (const auto& e : m.Texte())
        if (e.text.find(teil) != std::wstring::npos) return true;
    return false;
}

} // namespace

TEST_F(CL8Ansicht, TeamsErgebnisseToreUndSuche) {
    Starte([&](TurnierFrame& rahmen, CL8SPTurnierDok& dok, CL8SPReiter& reiter) {
        ASSERT_EQ(reiter.GetTabCount(), 9);
        EXPECT_EQ(std::wstring(reiter.GetTabName(7)), L"Spieltag 8");
        CL8SPPhasenAnsicht& tag = *reiter.GetSpieltag(0);
        EXPECT_EQ(reiter.GetAktivTabFenster(), &tag);
        // Spieltage und Playoff blinken nur (138); den Takt des Abgleichs hat der angedockte Bereich.
        ASSERT_NE(reiter.GetPlayoff(), nullptr);
        for (HWND seite : {static_cast<HWND>(tag), static_cast<HWND>(*reiter.GetPlayoff())}) {
            EXPECT_FALSE(::KillTimer(seite, SpielplanAnsicht::TimerSync));
            EXPECT_TRUE(::KillTimer(seite, SpielplanAnsicht::TimerBlinken));
            ::SetTimer(seite, SpielplanAnsicht::TimerBlinken, 1500, nullptr);
        }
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
        const int wappen = app.LegeLogoAn(L"Wappen", RGB(200, 0, 0));
        ASSERT_GE(wappen, 0);
        ASSERT_TRUE(dok.SetzeLogo(b.Gast, L"Wappen", wappen));
        tag.SetScrollPos(0, SB_VERT, TRUE);
        {
            kvtest::Zeichnung mitschrift;
            tag.InvalidateRect(nullptr, FALSE);
            tag.UpdateWindow();
            EXPECT_TRUE(Enthaelt(mitschrift, L"45' + 2'"));
            EXPECT_TRUE(Enthaelt(mitschrift, L"90' + 5'"));
            EXPECT_TRUE(Enthaelt(mitschrift, L"  105' "));
            EXPECT_TRUE(mitschrift.Hat(L"Spieltag 1"));
            // Der Kasten der Ligaphase: Namenszeilen 55 hoch, die Statuszeile am Fuß von (x, y + 2, w, 22).
            const Gdiplus::RectF& k = b.Rechteck;
            bool name = false, status = false;
            for (const kvtest::Gezeichnet& t : mitschrift.Texte()) {
                const Gdiplus::RectF& r = t.rahmen;
                name = name || (t.text == L"T2 : " && r.X == k.X + 25 && r.Y == k.Y && r.Height == 55);
                status = status || (r.X == k.X && r.Y == k.Y + 2 && r.Width == k.Width && r.Height == 22);
            }
            EXPECT_TRUE(name) << mitschrift.Liste();
            EXPECT_TRUE(status) << mitschrift.Liste();
            // 3:1: der Heimname fett in 11, alles andere in 12; der Stand mittig in (x, y, w - 10, 76), das
            // Logo des Gasts bei (w / 2 + 4, y + 31), sein Name 26 weiter rechts.
            const Schriften s;
            const float w = k.Width;
            EXPECT_TRUE(
                kvtest::HatText(mitschrift, L"T2 : ", s.sieger, Gdiplus::RectF(k.X + 25, k.Y, w / 2 - 25, 55)));
            EXPECT_TRUE(kvtest::HatText(mitschrift, kvtest::Text(b.Gast->Name), s.normal,
                                        Gdiplus::RectF(w / 2 + 28, k.Y, w / 2 - 28, 55)));
            EXPECT_TRUE(kvtest::HatText(mitschrift, L"3  :  1", s.normal, Gdiplus::RectF(k.X, k.Y, w - 10, 76)));
            EXPECT_TRUE(HatLogo(mitschrift, wappen, static_cast<float>(static_cast<int>(w / 2 + 2) + 2), k.Y + 31))
                << mitschrift.Liste();
            int zwoelf = 0, andere = 0;
            for (const kvtest::Gezeichnet& t : mitschrift.Texte()) {
                const bool zumKasten = t.rahmen.Y >= k.Y && t.rahmen.Y < b.TrefferRechteck.GetBottom();
                if (!zumKasten || (t.text == L"T2 : " && t.rahmen.Y == k.Y)) continue;
                ++(t.schrift.punkt == 12 && !t.schrift.Fett() ? zwoelf : andere);
            }
            // Gastname, Stand, Status, beide Namen im Torkasten, drei Tore mit "Tor Löschen".
            EXPECT_EQ(zwoelf, 11) << mitschrift.Liste();
            EXPECT_EQ(andere, 0) << mitschrift.Liste();
        }
        // Ein viertes Heimtor gibt es bei 3 Toren nicht.
        kvtest::LeereDialoge();
        Klicke(tag, Punkt(tag, b.BildRechteck1, 12, 12));
        EXPECT_TRUE(kvtest::Dialoge().empty());

        // Während des Abgleichs: Namensklick, Ergebnisklick und Rechtsklick melden dieselbe Sperre.
        Partie& c = *dok.GetPartie(0, 2);
        dok.SetOpenligaSyncAktiv(true);
        kvtest::LeereDialoge();
        const POINT name = Punkt(tag, c.Rechteck, mitte - 100, 45);
        Klicke(tag, name);
        Klicke(tag, Punkt(tag, c.Rechteck, mitte, 70));
        tag.SendMessageW(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(name.x, name.y));
        EXPECT_EQ(kvtest::DialogTitel(), (std::vector<std::wstring>{L"Achtung", L"Achtung", L"Achtung"}));
        EXPECT_FALSE(::IsWindowVisible(wahl));
        EXPECT_FALSE(c.Fertig);
        dok.SetOpenligaSyncAktiv(false);

        // Die Spiele von T2 am Fuß.
        kvtest::WaehleInListe(tag, tag.GetErgebnisWahl(), CL8SPPhasenAnsicht::ErgebnisWahlId, L"T2");
        {
            kvtest::Zeichnung fuss;
            tag.InvalidateRect(nullptr, FALSE);
            tag.UpdateWindow();
            const kvtest::Gezeichnet* zeile = fuss.Text(L"1.Spieltag: ");
            ASSERT_NE(zeile, nullptr) << fuss.Liste();
            EXPECT_EQ(zeile->schrift.punkt, 12.0f);
            EXPECT_FALSE(zeile->schrift.Fett());
        }
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"CL8_Spieltag.png")));

        // Suchen: T5 spielt an jedem Spieltag; jeder Schritt zeigt den nächsten, nach dem achten kommt die
        // Meldung, und der nächste Schritt beginnt wieder vorn. Geprüft wird die Seite, nicht der Index: ein
        // Reiter ohne Platz in der Leiste tauscht den Platz mit dem aktiven.
        rahmen.SendMessageW(WM_COMMAND, ID_CL8_SUCHEN, 0);
        ASSERT_TRUE(::IsWindow(reiter.GetSuchDialog()));
        SuchAnfrage anfrage;
        anfrage.Name1 = L"T5";
        for (int schritt = 0; schritt < 8; ++schritt) {
            SCOPED_TRACE(schritt);
            reiter.SendMessageW(DialogOLDBSuchen::SuchNachricht(), 0, reinterpret_cast<LPARAM>(&anfrage));
            EXPECT_EQ(reiter.GetAktivTabFenster(), reiter.GetSpieltag(schritt));
        }
        kvtest::LeereDialoge();
        reiter.SendMessageW(DialogOLDBSuchen::SuchNachricht(), 0, reinterpret_cast<LPARAM>(&anfrage));
        EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Suche"});
        EXPECT_EQ(reiter.GetSuchposition(), 0);
        reiter.SendMessageW(DialogOLDBSuchen::SuchNachricht(), 0, reinterpret_cast<LPARAM>(&anfrage));
        EXPECT_EQ(reiter.GetAktivTabFenster(), reiter.GetSpieltag(0));
        EXPECT_TRUE(dok.IstStimmig());
    });
}

// "Ja" über einem fertigen Spiel oder Playoffspiel nimmt nichts zurück: geht der Ergebnisdialog danach nicht
// auf, bleibt alles, samt Entscheidung und Sieger des Duells; "Offen" öffnet es, der Stand bleibt.
TEST_F(CL8Ansicht, WiederGeoeffnetOhneDialogBleibtDasErgebnis) {
    Starte([&](TurnierFrame& rahmen, CL8SPTurnierDok& dok, CL8SPReiter& reiter) {
        using E = CL8SPTurnierDok::Ausgang;
        using A = CL8SPTurnierDok::PlayoffAntwort;
        // Ja, dann geht der Dialog nicht auf (-1).
        auto jaOhneDialog = [] {
            kvtest::FuehreDialog([](HWND box) {
                kvtest::VerweigereFenster(L"#32770");
                Druecke(box, IDYES);
            });
        };
        auto offen = [&] { return kvtest::Text(rahmen.GetStatusLeiste().GetText(2)); };

        CL8SPPhasenAnsicht& tag = *reiter.GetSpieltag(0);
        Partie& a = *dok.GetPartie(0, 0);
        const int mitte = static_cast<int>(a.Rechteck.Width) / 2;
        ASSERT_TRUE(dok.SetzeErgebnis(&a, 2, 1, true, false));
        rahmen.ZeigeOffenePartien();
        const std::string vorher = cl8test::Abdruck(dok);
        kvtest::LeereDialoge();
        jaOhneDialog();
        Klicke(tag, Punkt(tag, a.Rechteck, mitte, 70));
        EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Achtung"});
        ASSERT_TRUE(a.Fertig) << "sonst gingen die nächsten Antworten an den Ergebnisdialog";
        EXPECT_EQ(cl8test::Abdruck(dok), vorher);
        EXPECT_EQ(offen(), L"Noch offene Partien: 143");
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDYES);
        kvtest::AntworteMit(IDCANCEL); // "Offen"
        Klicke(tag, Punkt(tag, a.Rechteck, mitte, 70));
        ASSERT_EQ(kvtest::DialogTitel().size(), 2u);
        EXPECT_EQ(kvtest::DialogTitel()[0], L"Achtung");
        EXPECT_FALSE(a.Fertig || a.Laeuft);
        EXPECT_EQ(a.ToreHeim, 2);
        EXPECT_EQ(offen(), L"Noch offene Partien: 144");

        // 1000:0 aus einer Datei (der Ergebnisdialog schreibt es mit "+"): nach "Ja" zeigt der Dialog es, und
        // "Fertig" ohne neue Eingabe ändert nichts. Gezeichnet steht der Stand in seinem Kasten, die 1000 der
        // Tabelle in ihrer Spalte 35 breit.
        Partie& b = *dok.GetPartie(0, 1);
        b.ToreHeim = 1000;
        b.ToreGast = 0;
        b.Fertig = true;
        ASSERT_TRUE(dok.WaehlePlatzierung(0)); // zählt neu wie nach dem Öffnen
        rahmen.ZeigeOffenePartien();
        const std::string gross = cl8test::Abdruck(dok);
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDYES);
        kvtest::FuehreDialog([](HWND d) { Druecke(d, IDOK); });
        Klicke(tag, Punkt(tag, b.Rechteck, mitte, 70));
        EXPECT_EQ(kvtest::DialogTitel().size(), 2u);
        EXPECT_TRUE(b.Fertig);
        EXPECT_EQ(cl8test::Abdruck(dok), gross);
        EXPECT_EQ(offen(), L"Noch offene Partien: 143");
        {
            kvtest::Zeichnung z;
            tag.InvalidateRect(nullptr, FALSE);
            tag.UpdateWindow();
            const Gdiplus::RectF& k = b.Rechteck;
            EXPECT_TRUE(kvtest::HatText(z, L"1000  :  0", Schriften().normal,
                                        Gdiplus::RectF(k.X, k.Y, k.Width - 10, 76)));
        }
        {
            auto* pane = dynamic_cast<CL8SPAnsicht*>(rahmen.GetBereich(SlotCL8SP));
            ASSERT_NE(pane, nullptr);
            ASSERT_EQ(dok.GetTabelle()[0].Tln, b.Heim);
            kvtest::Zeichnung z;
            pane->InvalidateRect(nullptr, FALSE);
            pane->UpdateWindow();
            bool inSpalte = false;
            for (const kvtest::Gezeichnet& t : z.TexteMit(L"1000"))
                inSpalte =
                    inSpalte || (t.text == L"1000" && t.rahmen.Equals(Gdiplus::RectF(480, 70, 35, 48)));
            EXPECT_TRUE(inSpalte) << z.Liste();
        }

        // Das Playoff: ein Duell, dessen Rückspiel nach Toren oder per Entscheidung fertig ist.
        cl8test::SpieleAlleSpieltage(dok);
        reiter.SetAktivTab(8);
        CL8PlayoffPhasenAnsicht& po = *reiter.GetPlayoff();
        po.Aktualisiere();
        Partie& hin = *dok.GetPlayoff(0, true);
        Partie& rueck = *dok.GetPlayoff(0, false);
        ASSERT_EQ(dok.SetzePlayoffTeam(0, 1, dok.GetTabelle()[8].Tln), A::Gesetzt);
        ASSERT_EQ(dok.SetzePlayoffTeam(0, 2, dok.GetTabelle()[23].Tln), A::Gesetzt);
        ASSERT_EQ(dok.SetzePlayoffErgebnis(&hin, 2, 1, E::Ergebnis), A::Gesetzt);
        const struct Fall {
            const char* name;
            int heim, gast;
            E ausgang;
            int sieger; // des Rückspiels
            int duellSieger; // Seite des Hinspiels
        } faelle[] = {{"nach Toren", 1, 1, E::Ergebnis, 0, 1}, {"per Entscheidung", 1, 2, E::Entscheidung, 1, 2}};
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.name);
            ASSERT_EQ(dok.SetzePlayoffErgebnis(&rueck, f.heim, f.gast, f.ausgang, f.sieger), A::Gesetzt);
            ASSERT_EQ(hin.ZweiterIndex, f.duellSieger);
            const std::string duell = cl8test::Abdruck(dok);
            const int gruppe = rueck.GruppenIndex;
            const std::wstring weiter = kvtest::Text(dok.GetFolgeplatz(8)->Name);
            kvtest::LeereDialoge();
            jaOhneDialog();
            Klicke(po, Punkt(po, rueck.Rechteck, static_cast<int>(rueck.Rechteck.Width) / 2, 70));
            EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Achtung"});
            ASSERT_TRUE(rueck.Fertig);
            EXPECT_EQ(rueck.GruppenIndex, gruppe);
            EXPECT_EQ(hin.ZweiterIndex, f.duellSieger);
            EXPECT_EQ(kvtest::Text(dok.GetFolgeplatz(8)->Name), weiter);
            EXPECT_EQ(dok.GetOffenePlayoffPartien(), 14);
            EXPECT_EQ(cl8test::Abdruck(dok), duell);
        }
        // Ja, dann Abbrechen: das Rückspiel ist offen, das Duell ohne Sieger.
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDYES);
        kvtest::AntworteMit(IDCANCEL);
        Klicke(po, Punkt(po, rueck.Rechteck, static_cast<int>(rueck.Rechteck.Width) / 2, 70));
        EXPECT_FALSE(rueck.Fertig);
        EXPECT_EQ(rueck.ToreGast, 2);
        EXPECT_EQ(hin.ZweiterIndex, 0);
        EXPECT_EQ(dok.GetOffenePlayoffPartien(), 15);
        EXPECT_TRUE(dok.IstStimmig());
    });
}

// Die Einstellungen über den Rahmen: getippt nimmt das Feld für die Punkte je Sieg nur drei Ziffern; 1000, in das
// Feld gesetzt, weist die Ligaphase ab und behält alles (auch den neuen Titel nicht). 2 gelten sofort.
TEST_F(CL8Ansicht, EinstellungenBegrenzenDiePunkte) {
    Starte([&](TurnierFrame& rahmen, CL8SPTurnierDok& dok, CL8SPReiter& /*reiter*/) {
        Partie& p = *dok.GetPartie(0, 0);
        ASSERT_TRUE(dok.SetzeErgebnis(&p, 2, 1, true, false));
        const std::string vorher = cl8test::Abdruck(dok);
        const struct Fall {
            const char* name;
            const wchar_t* punkte;
            bool gesetzt; // per WM_SETTEXT statt getippt
            int soll;
        } faelle[] = {
            {"1000 gesetzt", L"1000", true, 3}, {"1000 getippt", L"1000", false, 100}, {"2", L"2", false, 2}};
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.name);
            dok.SetzePunkte(3, 1);
            ASSERT_EQ(dok.GetPunkteSieg(), 3);
            kvtest::LeereDialoge();
            kvtest::FuehreDialog([&](HWND d) {
                kvtest::Tippe(d, DialogEinstellungen::IdTitel, L"Anders");
                if (f.gesetzt)
                    kvtest::SetzeText(d, DialogEinstellungen::IdPunkteSieg, f.punkte);
                else
                    kvtest::Tippe(d, DialogEinstellungen::IdPunkteSieg, f.punkte);
                kvtest::Druecke(d, IDOK);
            });
            kvtest::AntworteMit(IDOK);
            rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlEinstellungen, 0);
            const bool abgewiesen = f.soll == 3;
            std::vector<std::wstring> titel{L"8 Spieltage + Playoff"};
            if (abgewiesen) titel.push_back(L"Eingabe nicht möglich");
            EXPECT_EQ(kvtest::DialogTitel(), titel);
            EXPECT_EQ(dok.GetPunkteSieg(), f.soll);
            EXPECT_EQ(p.Heim->Zaehler[TzPunkte], f.soll);
            EXPECT_EQ(kvtest::Text(dok.GetTitel()), abgewiesen ? L"Ligaphase" : L"Anders");
            if (abgewiesen) {
                EXPECT_EQ(cl8test::Abdruck(dok), vorher);
            }
        }
    });
}

// Die angedockte Tabelle: Umbenennen per Klick, Enter und Fokuswechsel, ein doppelter Name wird abgelehnt;
// die vorläufige Tabelle zählt laufende Spiele nur in ihren Kopien. Bild unter bilder\CL8_Tabelle.png.
TEST_F(CL8Ansicht, TabelleUmbenennenUndVorlaeufig) {
    Starte([&](TurnierFrame& rahmen, CL8SPTurnierDok& dok, CL8SPReiter& reiter) {
        auto* pane = dynamic_cast<CL8SPAnsicht*>(rahmen.GetBereich(SlotCL8SP));
        ASSERT_NE(pane, nullptr);
        SIZE bereich{};
        pane->GetClientRange(&bereich);
        EXPECT_EQ(bereich.cx, 630);
        EXPECT_EQ(bereich.cy, 36 * 50 + 80);
        Tabellenreihe* reihen = dok.GetTabelle();
        HWND edit = pane->GetEdit();
        auto zeile = [&]() -> int {
            const Tabellenreihe* r = pane->GetBearbeiteteReihe();
            return r ? static_cast<int>(r - reihen) : -1;
        };
        // Umbenennen ordnet die Tabelle neu (der Name ist der letzte Schlüssel): geprüft wird am Teilnehmer.
        Teilnehmer* erster = reihen[0].Tln;

        // Klick auf den ersten Namen, Enter speichert und springt zur nächsten Zeile.
        dok.SetAenderungsStatus(0);
        Klicke(*pane, 100, 80);
        ASSERT_EQ(zeile(), 0);
        Tippe(*pane, TabellenBereich::EditId, L" Neu ");
        ::SendMessageW(edit, WM_CHAR, VK_RETURN, 1);
        EXPECT_EQ(kvtest::Text(erster->Name), L"Neu");
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
        ASSERT_EQ(zeile(), 1);

        // Ein Name, den ein anderer trägt: "Name doppelt", beide Namen bleiben.
        Teilnehmer* zweiter = reihen[1].Tln;
        const std::wstring alt = kvtest::Text(zweiter->Name);
        kvtest::LeereDialoge();
        Tippe(*pane, TabellenBereich::EditId, L"Neu");
        ::SendMessageW(edit, WM_CHAR, VK_RETURN, 1);
        EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Name doppelt"});
        EXPECT_EQ(kvtest::Text(zweiter->Name), alt);
        EXPECT_EQ(kvtest::Text(erster->Name), L"Neu");

        // Ein Klick auf eine andere Zeile speichert, ebenso der Fokuswechsel.
        Tippe(*pane, TabellenBereich::EditId, L"Zwei");
        Klicke(*pane, 100, 180);
        EXPECT_EQ(kvtest::Text(zweiter->Name), L"Zwei");
        ASSERT_EQ(zeile(), 2);
        Teilnehmer* dritter = reihen[2].Tln;
        ::SetFocus(edit);
        Tippe(*pane, TabellenBereich::EditId, L"Drei");
        ::SetFocus(rahmen);
        EXPECT_EQ(kvtest::Text(dritter->Name), L"Drei");
        EXPECT_EQ(zeile(), -1);
        EXPECT_EQ(dok.FindeTeilnehmerIndex(KvStringW(L"Zwei")), dok.IndexVon(zweiter));

        // Solange der Abgleich läuft, ändert ein Klick nichts.
        kvtest::LeereDialoge();
        dok.SetOpenligaSyncAktiv(true);
        Klicke(*pane, 100, 80);
        EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Achtung"});
        EXPECT_EQ(zeile(), -1);
        dok.SetOpenligaSyncAktiv(false);

        // Vorläufige Tabelle: T2 gewinnt fertig, T3 führt laufend. Nur die Kopien zählen das laufende Spiel.
        Partie& fertig = *dok.GetPartie(0, 1);
        Partie& laeuft = *dok.GetPartie(0, 2);
        ASSERT_TRUE(dok.SetzeErgebnis(&fertig, 1, 0, true, false));
        ASSERT_TRUE(dok.SetzeErgebnis(&laeuft, 3, 0, false, true));
        const std::string vorher = cl8test::Abdruck(dok);
        const std::wstring tabelle = cl8test::Tabelle(dok.GetTabelle(), 0, 2);
        rahmen.SendMessageW(WM_COMMAND, ID_CL8_VORL_TABELLE, 0);
        const std::vector<TabellenFenster*> offen = dok.GetOffeneTabellen();
        ASSERT_EQ(offen.size(), 1u);
        TabellenFenster& fenster = *offen[0];
        wchar_t titel[64] = {};
        ::GetWindowTextW(fenster, titel, 64);
        EXPECT_STREQ(titel, L"vorläufige Tabelle");
        const std::wstring vorn =
            L"1 " + kvtest::Text(laeuft.Heim->Name) + L"|2 " + kvtest::Text(fertig.Heim->Name);
        EXPECT_EQ(cl8test::Tabelle(fenster.GetReihen(), 0, 2), vorn);
        EXPECT_EQ(fenster.GetReihen()[0].Tln->Zaehler[TzPunkte], 3);
        EXPECT_NE(fenster.GetReihen()[0].Tln, dok.GetTeilnehmer(2));
        EXPECT_EQ(cl8test::Abdruck(dok), vorher);
        EXPECT_EQ(cl8test::Tabelle(dok.GetTabelle(), 0, 2), tabelle);

        pane->InvalidateRect(nullptr, FALSE);
        pane->UpdateWindow();
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"CL8_Tabelle.png")));
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(fenster, kvtest::BildDatei(L"CL8_Vorlaeufig.png")));
        fenster.DestroyWindow();
        EXPECT_TRUE(dok.GetOffeneTabellen().empty());
    });
}

// Die Playoffseite: gesperrt, solange Spieltage offen sind; angeboten werden die Plätze 9 bis 24; 2:1 und 1:0
// ist ein Gleichstand, den erst die Entscheidung klärt; ein Folgeplatz von Hand. Bild unter
// bilder\CL8_Playoff.png.
TEST_F(CL8Ansicht, PlayoffDuelleUndFolgeplaetze) {
    Starte([&](TurnierFrame& rahmen, CL8SPTurnierDok& dok, CL8SPReiter& reiter) {
        using kvtest::runden::Ergebnis;
        ASSERT_EQ(reiter.GetTabCount(), 9);
        EXPECT_EQ(std::wstring(reiter.GetTabName(8)), L"Playoff");
        ASSERT_NE(reiter.GetPlayoff(), nullptr);
        CL8PlayoffPhasenAnsicht& po = *reiter.GetPlayoff();
        // Der Reiter schaltet die Importe: auf einem Spieltag "Import Spieltag", auf dem Playoff "Import Playoff".
        HMENU menue = ::GetMenu(rahmen);
        EXPECT_FALSE(kvtest::MenueGrau(menue, ID_CL8_IMPORT_TAG));
        EXPECT_TRUE(kvtest::MenueGrau(menue, ID_CL8_IMPORT_PLAYOFF));
        reiter.SetAktivTab(8);
        EXPECT_TRUE(kvtest::MenueGrau(menue, ID_CL8_IMPORT_TAG));
        EXPECT_FALSE(kvtest::MenueGrau(menue, ID_CL8_IMPORT_PLAYOFF));
        po.Aktualisiere();
        EXPECT_EQ(dok.GetFolgeplatz(0)->Kasten.Y, 1580.0f);
        EXPECT_EQ(dok.GetFolgeplatz(15)->Kasten.Y, 1780.0f);
        EXPECT_EQ(dok.GetPlayoffHoehe(), 2150);
        Partie& hin = *dok.GetPlayoff(0, true);
        Partie& rueck = *dok.GetPlayoff(0, false);
        const int mitte = static_cast<int>(hin.Rechteck.Width) / 2;
        KvComboBox& wahl = po.GetNamenWahl();

        kvtest::LeereDialoge();
        Klicke(po, Punkt(po, hin.Rechteck, mitte - 100, 45));
        EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Playoff"});
        EXPECT_FALSE(::IsWindowVisible(wahl));

        cl8test::SpieleAlleSpieltage(dok);
        const std::wstring neunter = kvtest::Text(dok.GetTabelle()[8].Tln->Name);
        const std::wstring letzter = kvtest::Text(dok.GetTabelle()[23].Tln->Name);

        kvtest::LeereDialoge();
        Klicke(po, Punkt(po, hin.Rechteck, mitte - 100, 45));
        ASSERT_TRUE(::IsWindowVisible(wahl));
        EXPECT_EQ(wahl.GetCount(), 16);
        kvtest::WaehleInListe(po, wahl, CL8SPPhasenAnsicht::NamenWahlId, neunter.c_str());
        Klicke(po, Punkt(po, hin.Rechteck, mitte + 100, 45));
        EXPECT_EQ(wahl.GetCount(), 15);
        kvtest::WaehleInListe(po, wahl, CL8SPPhasenAnsicht::NamenWahlId, letzter.c_str());
        EXPECT_EQ(kvtest::Text(hin.Heim->Name), neunter);
        EXPECT_EQ(rueck.Gast, hin.Heim);
        EXPECT_EQ(rueck.Heim, hin.Gast);
        // Die Seiten eines Rückspiels öffnen keine Wahl.
        Klicke(po, Punkt(po, rueck.Rechteck, mitte - 100, 45));
        EXPECT_FALSE(::IsWindowVisible(wahl));

        // 2:1, dann 1:0 im Rückspiel: Gleichstand, der Dialog kommt wieder; die Entscheidung behält 1:0.
        kvtest::runden::FuehreErgebnis({Ergebnis::Normal, 2, 1});
        Klicke(po, Punkt(po, hin.Rechteck, mitte, 70));
        EXPECT_TRUE(hin.Fertig);
        EXPECT_EQ(hin.ZweiterIndex, 0);
        kvtest::LeereDialoge();
        kvtest::runden::FuehreErgebnis({Ergebnis::Normal, 1, 0});
        kvtest::AntworteMit(IDOK);
        kvtest::runden::FuehreErgebnis({Ergebnis::Entscheidung, 1, 0});
        Klicke(po, Punkt(po, rueck.Rechteck, mitte, 70));
        const std::wstring ergebnis = L"Ergebnis eintragen";
        EXPECT_EQ(kvtest::DialogTitel(), (std::vector<std::wstring>{ergebnis, L"Gleichstand", ergebnis}));
        EXPECT_TRUE(rueck.Fertig);
        EXPECT_EQ(rueck.GruppenIndex, 2);
        EXPECT_EQ(rueck.ToreHeim, 1);
        EXPECT_EQ(kvtest::Text(dok.GetFolgeplatz(8)->Name), letzter);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(dok.GetFolgeplatz(i)->Name, dok.GetTabelle()[i].Tln->Name);

        // Ein Folgeplatz von Hand; er bleibt, bis ein Team im Playoff wechselt.
        const Gdiplus::RectF erster = dok.GetFolgeplatz(0)->Kasten;
        Klicke(po, Punkt(po, erster, 20, 10));
        ASSERT_TRUE(::IsWindowVisible(po.GetFolgeEdit()));
        Tippe(po, CL8PlayoffPhasenAnsicht::FolgeEditId, L"Hand");
        ::SendMessageW(po.GetFolgeEdit(), WM_CHAR, VK_RETURN, 1);
        EXPECT_EQ(kvtest::Text(dok.GetFolgeplatz(0)->Name), L"Hand");
        EXPECT_TRUE(dok.GetFolgeVonHand());
        EXPECT_FALSE(::IsWindowVisible(po.GetFolgeEdit()));
        ASSERT_TRUE(dok.WaehlePlatzierung(0)); // zählt neu
        EXPECT_EQ(kvtest::Text(dok.GetFolgeplatz(0)->Name), L"Hand");

        // Ein zweites Duell: 0:1, das Rückspiel läuft 3:0. Ein Rechtsklick öffnet das Kontextmenü nur im Hinspiel.
        const std::wstring zehnter = kvtest::Text(dok.GetTabelle()[9].Tln->Name);
        const std::wstring vorletzter = kvtest::Text(dok.GetTabelle()[22].Tln->Name);
        Partie& hin2 = *dok.GetPlayoff(1, true);
        Partie& rueck2 = *dok.GetPlayoff(1, false);
        ASSERT_EQ(dok.SetzePlayoffTeam(1, 1, dok.GetTabelle()[9].Tln), CL8SPTurnierDok::PlayoffAntwort::Gesetzt);
        ASSERT_EQ(dok.SetzePlayoffTeam(1, 2, dok.GetTabelle()[22].Tln), CL8SPTurnierDok::PlayoffAntwort::Gesetzt);
        using E = CL8SPTurnierDok::Ausgang;
        ASSERT_EQ(dok.SetzePlayoffErgebnis(&hin2, 0, 1, E::Ergebnis), CL8SPTurnierDok::PlayoffAntwort::Gesetzt);
        ASSERT_EQ(dok.SetzePlayoffErgebnis(&rueck2, 3, 0, E::Laeuft), CL8SPTurnierDok::PlayoffAntwort::Gesetzt);
        EXPECT_FALSE(kvtest::WaehleKontextBefehl(po, Punkt(po, rueck2.Rechteck, mitte - 100, 45).x,
                                                 Punkt(po, rueck2.Rechteck, mitte - 100, 45).y, ID_CL8_VERTAUSCHEN));
        EXPECT_EQ(kvtest::Text(rueck2.Heim->Name), vorletzter);

        // Was das Playoff zeichnet, in Planpunkten: Titel, Zustände mit der Entscheidung, "offen" statt
        // "läuft", die Summe im Rückspiel mit dem in der Summe Führenden fett, grün gefüllt nur das fertige
        // Hinspiel, das Live-Bild oben im Band und der Fuß in Verdana 12 auf eigenem Grund.
        po.SetScrollPos(0, SB_VERT, TRUE);
        po.SetScrollPos(0, SB_HORZ, TRUE);
        const int wappen = app.LegeLogoAn(L"Wappen", RGB(0, 0, 200));
        ASSERT_GE(wappen, 0);
        ASSERT_TRUE(dok.SetzeLogo(hin2.Heim, L"Wappen", wappen));
        dok.SetOpenligaSyncAktiv(true);
        const POINT liste = dok.GetListenPunkt();
        po.GetErgebnisWahl().SetCurSel(po.GetErgebnisWahl().FindStringExact(-1, neunter.c_str()));
        {
            kvtest::Zeichnung z;
            po.InvalidateRect(nullptr, FALSE);
            po.UpdateWindow();
            const kvtest::Gezeichnet* titel = z.Text(L"Playoff Hinrunde");
            ASSERT_NE(titel, nullptr);
            EXPECT_EQ(titel->rahmen.X, 20.0f);
            EXPECT_EQ(titel->rahmen.Y, 70.0f);
            const struct {
                const wchar_t* text;
                float y; // Oberkante des Kastens
            } texte[] = {
                {L"Ende", hin.Rechteck.Y},
                {L"Ende - per Entscheidung", rueck.Rechteck.Y},
                {L"1  :  0  (2 : 2)", rueck.Rechteck.Y},
                {L"0  :  1", hin2.Rechteck.Y},
                {L"offen", rueck2.Rechteck.Y},
                {L"3  :  0  (4 : 0)", rueck2.Rechteck.Y},
            };
            for (const auto& t : texte) {
                SCOPED_TRACE(kvtest::Utf8(t.text));
                bool gefunden = false;
                for (const auto& x : z.Texte())
                    gefunden = gefunden || (x.text == t.text && x.rahmen.Y >= t.y && x.rahmen.Y < t.y + 30);
                EXPECT_TRUE(gefunden);
            }
            EXPECT_EQ(z.Text(L"läuft"), nullptr);
            const kvtest::Gezeichnet* fuehrt = z.Text(vorletzter + L" : ");
            ASSERT_NE(fuehrt, nullptr) << "Heim des Rückspiels";
            EXPECT_TRUE(fuehrt->schrift.Fett());
            const kvtest::Gezeichnet* zurueck = z.Text(zehnter);
            ASSERT_NE(zurueck, nullptr) << "Gast des Rückspiels";
            EXPECT_FALSE(zurueck->schrift.Fett());
            // Fett in 11, sonst Verdana 12: Namen, Stand (mittig in (x - 5, y, w, 76)), Status, Folgeplätze.
            const Schriften s;
            const Gdiplus::RectF& r = rueck.Rechteck;
            EXPECT_EQ(fuehrt->schrift.punkt, 11.0f);
            EXPECT_EQ(zurueck->schrift.punkt, 12.0f);
            EXPECT_TRUE(
                kvtest::HatText(z, L"1  :  0  (2 : 2)", s.normal, Gdiplus::RectF(r.X - 5, r.Y, r.Width, 76)));
            EXPECT_TRUE(kvtest::HatText(z, L"Ende - per Entscheidung", s.normal,
                                        Gdiplus::RectF(r.X, r.Y + 2, r.Width, 22)));
            const Gdiplus::RectF& platz = dok.GetFolgeplatz(0)->Kasten;
            EXPECT_TRUE(kvtest::HatText(z, kvtest::Text(dok.GetFolgeplatz(0)->Name), s.normal,
                                        Gdiplus::RectF(platz.X + 2, platz.Y, 205, 24)));
            // Das Logo des Heimteams im zweiten Duell links vor seinem Namen, bei y + 31.
            bool logo = false;
            for (const kvtest::Gezeichnet& b : z.Von(kvtest::Gezeichnet::Bild))
                logo = logo || (b.nummer == wappen && b.rahmen.Y == hin2.Rechteck.Y + 31 &&
                                b.rahmen.X < hin2.Rechteck.Width / 2);
            EXPECT_TRUE(logo) << z.Liste();
            int gruenHin = 0, gruenRueck = 0;
            for (const auto& f : z.Von(kvtest::Gezeichnet::Rechteck)) {
                if (f.farbe != 0x140AD20A) continue;
                if (f.rahmen.Y == hin.Rechteck.Y + 2) ++gruenHin;
                if (f.rahmen.Y == rueck.Rechteck.Y + 2) ++gruenRueck;
            }
            EXPECT_EQ(gruenHin, 1);
            EXPECT_EQ(gruenRueck, 0) << "ein fertiges Rückspiel trägt nur den Rahmen";
            const KvRect client = po.GetClientRect();
            bool live = false;
            for (const auto& b : z.Von(kvtest::Gezeichnet::Bild))
                live = live || (b.rahmen.X == static_cast<float>(client.right / 2 - 60) && b.rahmen.Y == 10.0f);
            EXPECT_TRUE(live);
            const kvtest::Gezeichnet* fuss = z.Text(L"Ergebnisse Teilnehmer anzeigen");
            ASSERT_NE(fuss, nullptr);
            EXPECT_EQ(fuss->rahmen.X, static_cast<float>(liste.x));
            EXPECT_EQ(fuss->rahmen.Y, static_cast<float>(liste.y - 24));
            EXPECT_EQ(fuss->schrift.punkt, 12.0f);
            EXPECT_FALSE(fuss->schrift.Fett());
            const kvtest::Gezeichnet* zeile = z.Text(L"1.Spieltag: ");
            ASSERT_NE(zeile, nullptr);
            EXPECT_EQ(zeile->rahmen.X, static_cast<float>(liste.x));
            EXPECT_EQ(zeile->rahmen.Y, static_cast<float>(liste.y + 30));
            EXPECT_NE(z.Text(L"gegen"), nullptr);
            EXPECT_EQ(z.Text(L"gegen")->rahmen.X, static_cast<float>(liste.x + 310));
            bool grund = false;
            for (const auto& f : z.Von(kvtest::Gezeichnet::Rechteck))
                grund = grund || (f.rahmen.X == 30.0f && f.rahmen.Y == static_cast<float>(liste.y - 30) &&
                                  f.rahmen.Width == static_cast<float>(dok.GetPlayoffBreite() - 50) &&
                                  f.rahmen.Height == 292.0f);
            EXPECT_TRUE(grund);
        }
        dok.SetOpenligaSyncAktiv(false);
        RECT wahlRect{};
        ::GetWindowRect(po.GetErgebnisWahl(), &wahlRect);
        ::MapWindowPoints(nullptr, po, reinterpret_cast<POINT*>(&wahlRect), 2);
        EXPECT_EQ(wahlRect.left, 30) << "die Ergebniswahl des Playoffs";

        const int rollen = static_cast<int>(erster.Y) - 420; // die letzten Rückspiele und die Folgeplätze
        po.SetScrollPos(rollen / std::max(1, po.GetScrollFaktor(SB_VERT, 3)), SB_VERT, TRUE);
        po.InvalidateRect(nullptr, FALSE);
        po.UpdateWindow();
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"CL8_Playoff.png")));

        // Im Band oben (y < 50) öffnet ein Klick nichts, auch wenn gerade ein Folgeplatz oder ein Hinspiel
        // darunter durchrollt.
        Partie& hin3 = *dok.GetPlayoff(2, true);
        rahmen.SetWindowPos(nullptr, 0, 0, 1000, 420, SWP_NOMOVE | SWP_NOZORDER); // Platz zum Rollen
        const struct {
            const char* was;
            Gdiplus::PointF ziel; // in Planpunkten
            bool rechts;
        } band[] = {
            {"Folgeplatz", {erster.X + 20, erster.Y + 10}, false},
            {"Ergebnis eines Hinspiels", {hin2.Rechteck.X + mitte, hin2.Rechteck.Y + 70}, false},
            {"Name eines offenen Hinspiels", {hin3.Rechteck.X + mitte - 100, hin3.Rechteck.Y + 45}, false},
            {"Kontextmenü eines Hinspiels", {hin2.Rechteck.X + mitte - 100, hin2.Rechteck.Y + 45}, true},
        };
        const int faktor = std::max(1, po.GetScrollFaktor(SB_VERT, 3));
        for (const auto& f : band) {
            SCOPED_TRACE(f.was);
            po.SetScrollPos(0, SB_HORZ, TRUE);
            po.SetScrollPos((static_cast<int>(f.ziel.Y) - 25) / faktor, SB_VERT, TRUE);
            po.InvalidateRect(nullptr, FALSE);
            po.UpdateWindow();
            const POINT pt{static_cast<int>(f.ziel.X) - po.GetScrollPosx(),
                           static_cast<int>(f.ziel.Y) - po.GetScrollPosy()};
            ASSERT_GT(pt.y, 0);
            ASSERT_LT(pt.y, 50);
            kvtest::LeereDialoge();
            if (f.rechts)
                EXPECT_FALSE(kvtest::WaehleKontextBefehl(po, pt.x, pt.y, ID_CL8_VERTAUSCHEN));
            else
                Klicke(po, pt.x, pt.y);
            EXPECT_TRUE(kvtest::Dialoge().empty());
            EXPECT_FALSE(::IsWindowVisible(wahl));
            EXPECT_FALSE(::IsWindowVisible(po.GetFolgeEdit()));
        }
        EXPECT_EQ(kvtest::Text(rueck2.Heim->Name), vorletzter);
        EXPECT_TRUE(dok.IstStimmig());
    });
}

// Über das Menü des Rahmens: "Import Spieltag" auf dem Reiter "Spieltag 5" füllt nur Spieltag 5, "Zeitplan
// Partien" legt ihn neu aus; "Import Tln" ist nach dem Import grau, und das Öffnen zeigt es grau und den Reiter
// "Spieltag 5" wieder.
TEST_F(CL8Ansicht, ImporteUndReiterUeberDasMenue) {
    Starte([&](TurnierFrame& rahmen, CL8SPTurnierDok& dok, CL8SPReiter& reiter) {
        HMENU menue = ::GetMenu(rahmen);
        EXPECT_FALSE(kvtest::MenueGrau(menue, ID_CL8_IMPORT_TLN));
        std::wstring namen = L"\xFEFFMannschaften,36\r\n";
        for (int i = 1; i <= 36; ++i) namen += L"T" + std::to_wstring(i) + L"\r\n";
        const std::wstring tln = temp.Datei(L"tln.csv"), tag = temp.Datei(L"tag5.csv");
        ASSERT_TRUE(kvtest::SchreibeUtf16(tln, namen));
        ASSERT_TRUE(kvtest::SchreibeUtf16(tag, L"\xFEFF" L"01.10.2025,21:00,T1,T2\r\n01.10.2025,18:45,T3,T4\r\n"));
        {
            kvtest::DateiWahlVorgabe wahl;
            wahl.antworten = {tln};
            kvtest::AntworteMit(IDYES);
            rahmen.SendMessageW(WM_COMMAND, ID_CL8_IMPORT_TLN, 0);
        }
        EXPECT_TRUE(kvtest::MenueGrau(menue, ID_CL8_IMPORT_TLN));

        reiter.SetAktivTab(4);
        CL8SPPhasenAnsicht* fuenfter = reiter.GetSpieltag(4);
        ASSERT_EQ(reiter.GetAktivenSpieltag(), fuenfter);
        {
            kvtest::DateiWahlVorgabe wahl;
            wahl.antworten = {tag};
            rahmen.SendMessageW(WM_COMMAND, ID_CL8_IMPORT_TAG, 0);
        }
        for (int t = 0; t < CL8SPTurnierDok::AnzahlSpieltage; ++t) {
            SCOPED_TRACE(t + 1);
            EXPECT_EQ(dok.GetPartie(t, 0)->AnstossBekannt, t == 4);
            EXPECT_EQ(dok.GetPartie(t, 1)->AnstossBekannt, t == 4);
        }
        const Partie& erstes = *dok.GetPartie(4, 0);
        const Partie& zweites = *dok.GetPartie(4, 1);
        EXPECT_EQ(kvtest::Text(erstes.Heim->Name), L"T1");
        EXPECT_EQ(kvtest::Text(zweites.Gast->Name), L"T4");
        EXPECT_LT(zweites.Rechteck.Y, erstes.Rechteck.Y) << "18:45 vor 21:00";

        // Der Zeitplan ändert, ohne zu melden: ausgelegt wird die Seite, die der Benutzer sieht.
        dok.GetPartie(4, 1)->Anstoss.tm_hour = 22;
        kvtest::FuehreDialog([](HWND d) { ::PostMessageW(d, WM_COMMAND, IDCANCEL, 0); });
        rahmen.SendMessageW(WM_COMMAND, ID_CL8_ZEITPLAN, 0);
        EXPECT_LT(erstes.Rechteck.Y, zweites.Rechteck.Y) << "21:00 vor 22:00";

        const std::wstring datei = temp.Datei(L"liga.cl8");
        {
            kvtest::DateiWahlVorgabe wahl;
            wahl.antworten = {datei};
            EXPECT_EQ(kvtest::Text(rahmen.Speichern()), datei);
        }
        EXPECT_TRUE(rahmen.SchliesseTurnier());
        auto* offen = kvtest::OeffneWieder<CL8SPTurnierDok>(rahmen, datei, SlotCL8SP);
        ASSERT_NE(offen, nullptr);
        auto* wieder = dynamic_cast<CL8SPReiter*>(rahmen.GetHauptAnsicht(SlotCL8SP));
        ASSERT_NE(wieder, nullptr);
        EXPECT_EQ(wieder->GetAktivTabIndex(), 4);
        EXPECT_EQ(wieder->GetAktivenSpieltag(), wieder->GetSpieltag(4));
        EXPECT_TRUE(kvtest::MenueGrau(::GetMenu(rahmen), ID_CL8_IMPORT_TLN));
        EXPECT_FALSE(kvtest::MenueGrau(::GetMenu(rahmen), ID_CL8_IMPORT_TAG));
        EXPECT_EQ(offen->GetAenderungsStatus(), 0);

        // Die Reiter zeichnet der gemeinsame Reitermaler: der gewählte hell, die anderen dunkel, ihr Text
        // weiß in Verdana 8; um sie liegt der Grund der Ansichten. Ein Klick wählt einen Reiter, das Dokument
        // merkt ihn.
        HWND feld = wieder->GetFeld();
        ASSERT_NE(feld, nullptr);
        RECT streifen{};
        ::GetClientRect(feld, &streifen);
        kvtest::Leinwand bild(streifen.right, streifen.bottom, kvtest::farben::Rot);
        {
            kvtest::Zeichnung z;
            ::SendMessageW(feld, WM_ERASEBKGND, reinterpret_cast<WPARAM>(bild.Dc()), 0);
            ::SendMessageW(feld, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(bild.Dc()), PRF_CLIENT);
            EXPECT_EQ(bild.Pixel(streifen.right - 3, 1), reiterbild::Gewaehlt) << "Grund neben den Reitern";
            int gezeichnet = 0;
            for (int i = 0; i < wieder->GetTabCount(); ++i) {
                const kvtest::Gezeichnet* text = z.Text(wieder->GetTabName(i));
                // Ein Reiter, der nicht ganz in die Leiste passt, zählt nicht.
                if (!text || text->geraet.GetRight() > static_cast<float>(streifen.right)) continue;
                SCOPED_TRACE(i);
                ++gezeichnet;
                EXPECT_EQ(text->schrift.name, L"Verdana");
                EXPECT_NEAR(text->schrift.punkt, 8.0f, 0.5f);
                EXPECT_EQ(text->farbe & 0xFFFFFFu, 0xFFFFFFu);
                // Die Ecken des Reiters tragen seinen Grund; der Text steht mittig.
                const COLORREF soll = i == 4 ? reiterbild::Gewaehlt : reiterbild::Andere;
                const int l = static_cast<int>(text->geraet.X), o = static_cast<int>(text->geraet.Y);
                const int r = static_cast<int>(text->geraet.GetRight()) - 1;
                const int u = static_cast<int>(text->geraet.GetBottom()) - 1;
                EXPECT_EQ(bild.Pixel(l + 1, o + 1), soll);
                EXPECT_EQ(bild.Pixel(r - 1, u - 1), soll);
            }
            EXPECT_NE(z.Text(L"Spieltag 5"), nullptr) << z.Liste();
            EXPECT_GE(gezeichnet, 3);
        }
        RECT dritter{};
        ::SendMessageW(feld, TCM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&dritter));
        Klicke(feld, (dritter.left + dritter.right) / 2, (dritter.top + dritter.bottom) / 2);
        EXPECT_EQ(wieder->GetAktivTabIndex(), 2);
        EXPECT_EQ(offen->GetAktiverReiter(), 2);
        EXPECT_EQ(rahmen.GewaehlteAnsicht(), wieder->GetSpieltag(2));
        EXPECT_TRUE(::IsWindowVisible(*wieder->GetSpieltag(2)));
        EXPECT_FALSE(::IsWindowVisible(*wieder->GetSpieltag(4)));
        // Das Eingabefeld zum Umbenennen liegt in der Tabelle der Ligaphase bei x 35.
        auto* tabelle = dynamic_cast<CL8SPAnsicht*>(rahmen.GetBereich(SlotCL8SP));
        ASSERT_NE(tabelle, nullptr);
        Klicke(*tabelle, 100, tabellenbild::ZeileOben(0) + 10 - tabelle->GetScrollPosy());
        EXPECT_EQ(tabelle->GetEditRect().left, 35);
        kvtest::SchliesseOhneSpeichern(rahmen);

        // Die Kästen der Tabellenzeilen und ihre Zeichengröße stehen in der Datei.
        CL8SPTurnierDok gelesen;
        ASSERT_EQ(gelesen.OnOpenDokument(datei.c_str()), 1);
        const Tabellenreihe& vierte = gelesen.GetTabelle()[3];
        EXPECT_EQ(vierte.LogoBox.X, 10.0f);
        EXPECT_EQ(vierte.LogoBox.Y, 155.0f);
        EXPECT_EQ(vierte.NameBox.X, 35.0f);
        EXPECT_EQ(vierte.NameBox.Width, 210.0f);
        EXPECT_EQ(vierte.SpaltenBoxen[7].X, 246.0f + 7 * 41.0f);
        EXPECT_EQ(vierte.SpaltenBoxen[7].Width, 40.0f);
        EXPECT_EQ(gelesen.GetBereichBreite(), 630);
        EXPECT_EQ(gelesen.GetBereichHoehe(), 36 * 50 + 80);
        gelesen.OnCloseDokument();
    });
}

// Die K.-o.-Phase steht als letzter Reiter im Container der Ligaphase (Daten 3 Baum, 4 Runden, 5 Runden mit
// Rückspiel); auf ihr sind beide Importe grau, und das Turnier schließt mit diesem Reiter aktiv, ohne dass der
// Container ihre schon freigegebene Seite noch einmal anfasst. Bild unter bilder\CL8_KoReiter.png.
TEST(CL8KoReiter, PhaseAlsLetzterReiterUndSchliessen) {
    const struct Fall {
        int knopf;
        TurnierSlot slot;
        const wchar_t* reiter;
        unsigned long long daten;
    } faelle[] = {
        {IDC_FP_KO, SlotKO, L"KO", 3},
        {IDC_FP_RUNDEN, SlotRnd, L"RND", 4},
        {IDC_FP_RUNDENHR, SlotRndHR, L"RNDHR", 5},
    };
    MeldeTurnierArtenAn();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.reiter));
        kvtest::TempOrdner temp;
        kvtest::PruefApp app;
        app.ohneSpeicherfrage = true;
        app.pruefe = [&](kvtest::PruefApp& a) {
            TurnierFrame& rahmen = *a.GetTurnierFrame();
            rahmen.SetWindowPos(HWND_TOP, 0, 0, 1000, 860, SWP_SHOWWINDOW);
            kvtest::LeereDialoge();
            kvtest::FuehreDialog([&f](HWND d) {
                kvtest::Druecke(d, f.knopf);
                ::SendDlgItemMessageW(d, IDC_FP_TEILNEHMER, CB_SETCURSEL, 0, 0);
                kvtest::Druecke(d, IDOK);
            });
            kvtest::AntworteMit(IDYES);
            ASSERT_TRUE(rahmen.NeuesTurnier(cl8test::Einstellungen()));
            auto* reiter = dynamic_cast<CL8SPReiter*>(rahmen.GetHauptAnsicht(SlotCL8SP));
            auto* dok = dynamic_cast<CL8SPTurnierDok*>(a.GetDokument(SlotCL8SP));
            CFenster* seite = rahmen.GetHauptAnsicht(f.slot);
            ASSERT_NE(reiter, nullptr);
            ASSERT_NE(dok, nullptr);
            ASSERT_NE(seite, nullptr);
            ASSERT_EQ(reiter->GetTabCount(), 10);
            EXPECT_EQ(std::wstring(reiter->GetTabName(9)), f.reiter);
            unsigned long long daten = 0;
            ASSERT_TRUE(reiter->GetTabData(9, daten));
            EXPECT_EQ(daten, f.daten);
            EXPECT_EQ(reiter->GetFensterbyIndex(9), seite);
            EXPECT_EQ(::GetParent(*seite), static_cast<HWND>(*reiter));

            // Ein Reiter ohne Platz in der Leiste tauscht den Platz mit dem aktiven: das Dokument merkt sich den
            // Index, den er jetzt hat.
            reiter->SetAktivTab(9);
            EXPECT_EQ(reiter->GetAktivTabFenster(), seite);
            EXPECT_TRUE(::IsWindowVisible(*seite));
            EXPECT_EQ(dok->GetAktiverReiter(), reiter->GetAktivTabIndex());
            HMENU menue = ::GetMenu(rahmen);
            EXPECT_TRUE(kvtest::MenueGrau(menue, ID_CL8_IMPORT_TAG));
            EXPECT_TRUE(kvtest::MenueGrau(menue, ID_CL8_IMPORT_PLAYOFF));
            kvtest::PumpeNachrichten();
            if (f.daten == 4) {
                EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"CL8_KoReiter.png")));
            }

            kvtest::SchliesseOhneSpeichern(rahmen);
            EXPECT_EQ(a.GetDokument(SlotCL8SP), nullptr);
            EXPECT_EQ(a.GetDokument(f.slot), nullptr);
        };
        ASSERT_EQ(app.Starte(temp), 0);
    }
}
