// Die Baumansicht im echten Programm: ein K.-o.-Baum über den Rahmen angelegt, Namen im Eingabefeld getippt
// (mit Enter und per Klick), Freilose, Start, Ergebnisse über den echten Ergebnisdialog per Klick auf das
// Spiel, Seitentausch über das Kontextmenü, Sprung, Ergebnislisten und Rangliste. Bilder unter
// bilder\KOBaum_*.png.
#include "app/modes/knockout/KOAnmeldung.h"
#include "app/modes/knockout/KOAnsicht.h"
#include "app/modes/knockout/KOErgebnisse.h"
#include "app/modes/knockout/KOTabelle.h"
#include "app/modes/knockout/KOTurnierDok.h"
#include "app/resources/KOAnsichtenIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/views/NamensFeld.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvPlanHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvZeichnung.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using kvtest::DialogTitel;
using kvtest::Druecke;
using kvtest::PruefApp;
using kvtest::Tippe;

class KOBaum : public ::testing::Test {
protected:
    void SetUp() override {
        kvtest::LeereDialoge();
        app.ohneSpeicherfrage = true;
    }

    // Startet das Programm mit einem neuen Baum (Modus 4 oder 5, n Teilnehmer) und prüft dann.
    void Starte(int modus, int n, std::function<void(TurnierFrame&, KOTurnierDok&, KOAnsicht&)> pruefe) {
        app.pruefe = [=](PruefApp& a) {
            TurnierFrame& rahmen = *a.GetTurnierFrame();
            rahmen.SetWindowPos(HWND_TOP, 0, 0, 1200, 900, SWP_SHOWWINDOW);
            ModusEinstellungen e;
            e.Modus = modus;
            e.FeldGroesse = n;
            e.Titel = L"Pokal";
            kvtest::LeereDialoge();
            auto* dok = kvtest::LegeAn<KOTurnierDok>(rahmen, e, SlotKO);
            auto* baum = dynamic_cast<KOAnsicht*>(rahmen.GetHauptAnsicht(SlotKO));
            ASSERT_NE(dok, nullptr);
            ASSERT_NE(baum, nullptr);
            kvtest::PumpeNachrichten();
            kvtest::LeereDialoge();
            pruefe(rahmen, *dok, *baum);
        };
        ASSERT_EQ(app.Starte(temp), 0);
    }

    // Ein Klick in das Namensfeld von Teilnehmer i.
    static void KlickeName(KOAnsicht& baum, KOTurnierDok& dok, int i) {
        const KOTeilnehmer* t = dok.GetTeilnehmer(i);
        Rolle(baum, SB_HORZ, 0);
        Rolle(baum, SB_VERT, static_cast<int>(t->Box.Y - 100) / baum.GetScrollFaktor(SB_VERT, 3));
        kvtest::Klicke(baum, static_cast<int>(t->Box.X) + 40 - baum.GetScrollPosx(),
                       static_cast<int>(t->Box.Y) + 12 - baum.GetScrollPosy());
    }
    // Tippt text in das offene Eingabefeld und drückt Enter.
    static void Enter(KOAnsicht& baum, const wchar_t* text) {
        HWND feld = baum.GetNamensFeld().GetHwnd();
        ::SetWindowTextW(feld, text);
        ::SendMessageW(feld, WM_CHAR, VK_RETURN, 0);
        kvtest::PumpeNachrichten();
    }
    static void BenenneAlle(KOAnsicht& baum, KOTurnierDok& dok, const std::vector<std::wstring>& namen) {
        KlickeName(baum, dok, 0);
        for (const std::wstring& name : namen) Enter(baum, name.c_str());
    }
    // Rollt wie mit dem Balken (das Eingabefeld wandert mit), höchstens bis ans Ende.
    static void Rolle(KOAnsicht& baum, int bar, int pos) {
        int min = 0, max = 0;
        ::GetScrollRange(baum, bar, &min, &max);
        pos = pos < 0 ? 0 : pos > max ? max : pos;
        const UINT nachricht = bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
        ::SendMessageW(baum, nachricht, MAKEWPARAM(SB_THUMBTRACK, pos), 0);
        ::SendMessageW(baum, nachricht, MAKEWPARAM(SB_THUMBPOSITION, pos), 0);
    }
    // Die Mitte eines Spiels im Client, nachdem es sichtbar gerollt ist.
    static POINT Mitte(KOAnsicht& baum, const KOPartie& p) {
        Rolle(baum, SB_HORZ, static_cast<int>(p.Box.X - 100) / baum.GetScrollFaktor(SB_HORZ, 2));
        Rolle(baum, SB_VERT, static_cast<int>(p.Box.Y - 100) / baum.GetScrollFaktor(SB_VERT, 3));
        return POINT{static_cast<int>(p.Box.X) + 115 - baum.GetScrollPosx(),
                     static_cast<int>(p.Box.Y) + 45 - baum.GetScrollPosy()};
    }
    // Ein Ergebnis über den Ergebnisdialog, per Klick auf das Spiel; knopf: "Fertig" (IDOK), "Aktiv" oder
    // "Offen".
    static void TrageEin(KOAnsicht& baum, KOTurnierDok& dok, int m, const wchar_t* a, const wchar_t* b,
                         int knopf = IDOK) {
        kvtest::FuehreDialog([=](HWND d) {
            Tippe(d, IDC_ERG_TORE1, a);
            Tippe(d, IDC_ERG_TORE2, b);
            Druecke(d, knopf);
        });
        const POINT pt = Mitte(baum, *dok.GetPartie(m));
        kvtest::Klicke(baum, pt.x, pt.y);
    }
    static std::wstring Name(KOTurnierDok& dok, int i) { return kvtest::Text(dok.GetTeilnehmerName(i)); }

    kvtest::TempOrdner temp;
    PruefApp app;
};

std::vector<std::wstring> Namen(int n) {
    static const wchar_t* const basis[] = {L"Adler",  L"Bären",  L"Cobras", L"Delfine", L"Eulen",  L"Füchse",
                                           L"Geier",  L"Haie",   L"Igel",   L"Jaguare", L"Kraken", L"Löwen",
                                           L"Möwen",  L"Nashörner", L"Ottern", L"Pumas"};
    std::vector<std::wstring> namen;
    for (int i = 0; i < n; ++i) namen.push_back(i < 16 ? basis[i] : L"T" + std::to_wstring(i));
    return namen;
}

// Die Freilos-Regel beim Tippen, für alle Schreibungen.
TEST(NamensFeld, FreilosSchreibungen) {
    const struct {
        const wchar_t* getippt;
        const wchar_t* gespeichert;
    } faelle[] = {{L"x", L"FREILOS"},    {L"X", L"FREILOS"},   {L"freilos", L"FREILOS"}, {L"FreiLos", L"FREILOS"},
                  {L"Xaver", L"Xaver"},  {L"x ", L"x "},       {L"", L""},               {L"Freilose", L"Freilose"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.getippt));
        EXPECT_EQ(kvtest::Text(NamensFeld::NormalisiereFreilos(KvStringW(f.getippt))), f.gespeichert);
    }
}

TEST(KOAnsichtKoepfe, EinfachUndDoppelt) {
    const std::vector<std::wstring> einfach16 = {L"Achtelfinale", L"Viertelfinale", L"Halbfinale", L"Finale"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(kvtest::Text(KOAnsicht::SpaltenKopf(false, 4, i)), einfach16[i]);
    const std::vector<std::wstring> einfach64 = {L"Runde 1", L"Runde 2", L"Achtelfinale", L"Viertelfinale",
                                                 L"Halbfinale", L"Finale"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(kvtest::Text(KOAnsicht::SpaltenKopf(false, 6, i)), einfach64[i]);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(kvtest::Text(KOAnsicht::SpaltenKopf(true, 7, i)), L"Runde " + std::to_wstring(i + 1));
}

// Enter übernimmt und springt weiter; "x" und "freilos" werden "FREILOS"; ein doppelter Name bleibt leer;
// Enter auf dem letzten Feld versteckt es; ein Klick übernimmt, ohne "x" umzuwandeln.
TEST_F(KOBaum, NamenEingeben) {
    Starte(4, 4, [&](TurnierFrame&, KOTurnierDok& dok, KOAnsicht& baum) {
        EXPECT_EQ(baum.GetSpaltenZahl(), 2);
        KlickeName(baum, dok, 0);
        EXPECT_TRUE(baum.GetNamensFeld().IstSichtbar());
        Enter(baum, L"Adler");
        Enter(baum, L"x");
        EXPECT_EQ(Name(dok, 0), L"Adler");
        EXPECT_EQ(Name(dok, 1), L"FREILOS");
        EXPECT_TRUE(baum.GetNamensFeld().IstSichtbar());
        kvtest::LeereDialoge();
        Enter(baum, L" Adler ");
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Name doppelt"});
        EXPECT_EQ(Name(dok, 2), L"");
        KlickeName(baum, dok, 2);
        Enter(baum, L"freilos");
        EXPECT_EQ(Name(dok, 2), L"FREILOS");
        Enter(baum, L"Delfine");
        EXPECT_EQ(Name(dok, 3), L"Delfine");
        EXPECT_FALSE(baum.GetNamensFeld().IstSichtbar());

        // Per Klick übernommen wird nichts umgewandelt: "freilos" bleibt klein und gilt doch als Freilos, "x"
        // ist ein Name. Die Kopfzeile übernimmt, legt das Feld aber nicht um.
        KlickeName(baum, dok, 3);
        ::SetWindowTextW(baum.GetNamensFeld().GetHwnd(), L"freilos");
        kvtest::Klicke(baum, 400, 10);
        EXPECT_EQ(Name(dok, 3), L"freilos");
        EXPECT_TRUE(dok.IstFreilos(3));
        EXPECT_TRUE(baum.GetNamensFeld().IstSichtbar());
        ::SetWindowTextW(baum.GetNamensFeld().GetHwnd(), L"x");
        KlickeName(baum, dok, 0);
        EXPECT_EQ(Name(dok, 3), L"x");
        EXPECT_FALSE(dok.IstFreilos(3));
    });
}

// Start: erst alle Namen, höchstens n/2 Freilose; ein Freilos schickt seinen Gegner weiter. Vorher öffnet ein
// Klick auf ein Spiel keinen Dialog, danach den Ergebnisdialog; Sieger und Verlierer ziehen weiter.
TEST_F(KOBaum, StartenUndErgebnisse) {
    Starte(4, 8, [&](TurnierFrame& rahmen, KOTurnierDok& dok, KOAnsicht& baum) {
        HMENU menue = ::GetMenu(rahmen);
        ASSERT_NE(::GetMenuState(menue, ID_KO_START, MF_BYCOMMAND), static_cast<UINT>(-1));
        rahmen.SendMessageW(WM_COMMAND, ID_KO_START, 0);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Teilnehmer nicht vollzählig"});
        EXPECT_FALSE(dok.IstGestartet());

        std::vector<std::wstring> namen = Namen(8);
        for (int i : {0, 2, 4, 6, 7}) namen[i] = L"x";
        BenenneAlle(baum, dok, namen);
        kvtest::LeereDialoge();
        rahmen.SendMessageW(WM_COMMAND, ID_KO_START, 0);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Zuviele Freilose"});
        KlickeName(baum, dok, 6);
        Enter(baum, L"Geier");
        Enter(baum, L"Haie");

        // Vor dem Start: kein Dialog.
        kvtest::LeereDialoge();
        const POINT pt = Mitte(baum, *dok.GetPartie(1));
        kvtest::Klicke(baum, pt.x, pt.y);
        EXPECT_TRUE(kvtest::Dialoge().empty());

        rahmen.SendMessageW(WM_COMMAND, ID_KO_START, 0);
        EXPECT_TRUE(kvtest::Dialoge().empty());
        ASSERT_TRUE(dok.IstGestartet());
        const UINT zustand = ::GetMenuState(menue, ID_KO_START, MF_BYCOMMAND);
        EXPECT_TRUE(zustand & MF_CHECKED);
        EXPECT_TRUE(zustand & MF_GRAYED);
        // Freilose: Spiele 0..2 entschieden, ihre Gegner in den nächsten Spielen.
        for (int m : {0, 1, 2}) EXPECT_TRUE(dok.GetPartie(m)->Fertig) << m;
        EXPECT_EQ(dok.GetPartie(4)->TeilnehmerA, 1);
        EXPECT_EQ(dok.GetPartie(4)->TeilnehmerB, 3);
        EXPECT_EQ(dok.GetPartie(5)->TeilnehmerA, 5);

        // 2:2 gibt "Kein Gewinner", dann steht 2:2 wieder im Dialog; "Offen" ändert nichts; "Aktiv" zeigt
        // einen Zwischenstand.
        kvtest::LeereDialoge();
        std::wstring wieder;
        kvtest::FuehreDialog([](HWND d) {
            Tippe(d, IDC_ERG_TORE1, L"2");
            Tippe(d, IDC_ERG_TORE2, L"2");
            Druecke(d, IDOK);
        });
        kvtest::AntworteMit(IDOK);
        kvtest::FuehreDialog([&](HWND d) {
            wieder = kvtest::Text(d, IDC_ERG_TORE1) + L":" + kvtest::Text(d, IDC_ERG_TORE2);
            Druecke(d, IDCANCEL);
        });
        const POINT spiel3 = Mitte(baum, *dok.GetPartie(3));
        kvtest::Klicke(baum, spiel3.x, spiel3.y);
        EXPECT_EQ(DialogTitel(), (std::vector<std::wstring>{L"Ergebnis", L"Kein Gewinner", L"Ergebnis"}));
        EXPECT_EQ(wieder, L"2:2");
        EXPECT_FALSE(dok.GetPartie(3)->Fertig);
        TrageEin(baum, dok, 3, L"1", L"0", IDC_SD_AKTIV);
        EXPECT_TRUE(dok.GetPartie(3)->Laeuft);
        EXPECT_EQ(dok.GetPartie(3)->ToreA, 1);
        TrageEin(baum, dok, 3, L"3", L"0", IDCANCEL);
        EXPECT_FALSE(dok.GetPartie(3)->Laeuft);
        EXPECT_FALSE(dok.GetPartie(3)->Fertig);
        TrageEin(baum, dok, 3, L"0", L"3");
        EXPECT_TRUE(dok.GetPartie(3)->Fertig);
        EXPECT_EQ(dok.GetPartie(5)->TeilnehmerB, 7);

        // Halbfinale; der Verlierer geht ins Spiel um Platz 3. Ändern geht, solange die Folgespiele offen
        // sind, und tauscht den Aufsteiger aus.
        TrageEin(baum, dok, 4, L"2", L"1");
        EXPECT_EQ(dok.GetPartie(6)->TeilnehmerA, 1);
        EXPECT_EQ(dok.GetPartie(7)->TeilnehmerA, 3);
        kvtest::AntworteMit(IDYES);
        TrageEin(baum, dok, 4, L"1", L"2");
        EXPECT_EQ(dok.GetPartie(6)->TeilnehmerA, 3);
        EXPECT_EQ(dok.GetPartie(7)->TeilnehmerA, 1);
        TrageEin(baum, dok, 5, L"4", L"0");
        TrageEin(baum, dok, 6, L"1", L"0");
        // Ist das Finale fertig, lässt sich das Halbfinale nicht mehr öffnen.
        kvtest::LeereDialoge();
        const POINT halb = Mitte(baum, *dok.GetPartie(4));
        kvtest::Klicke(baum, halb.x, halb.y);
        EXPECT_TRUE(kvtest::Dialoge().empty());
        TrageEin(baum, dok, 7, L"0", L"1");
        EXPECT_EQ(dok.GetTeilnehmer(3)->Platzierung, 1);
        EXPECT_EQ(dok.GetTeilnehmer(5)->Platzierung, 2);
        EXPECT_EQ(dok.GetTeilnehmer(7)->Platzierung, 3);
        EXPECT_EQ(dok.GetTeilnehmer(1)->Platzierung, 4);
        kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"KOBaum_Einfach8.png"));
    });
}

// "Ergebnis ändern? Ja" setzt beide Teilnehmer, solange der Dialog offen ist, auf Platz 1; wie der Dialog
// danach auch endet, ohne neues Ergebnis stehen wieder die Plätze der fertigen Spiele da, das Ergebnis bleibt
// und nichts ist markiert.
TEST_F(KOBaum, AenderungOhneNeuesErgebnisZaehltDiePlaetze) {
    Starte(4, 8, [&](TurnierFrame& rahmen, KOTurnierDok& dok, KOAnsicht& baum) {
        BenenneAlle(baum, dok, Namen(8));
        rahmen.SendMessageW(WM_COMMAND, ID_KO_START, 0);
        ASSERT_TRUE(dok.IstGestartet());
        TrageEin(baum, dok, 0, L"2", L"1");
        ASSERT_TRUE(dok.GetPartie(0)->Fertig);
        const int sieger = dok.GetTeilnehmer(0)->Platzierung, verlierer = dok.GetTeilnehmer(1)->Platzierung;
        ASSERT_NE(sieger, verlierer);
        const auto tippe = [](const wchar_t* a, const wchar_t* b, int knopf) {
            return [=](HWND d) {
                Tippe(d, IDC_ERG_TORE1, a);
                Tippe(d, IDC_ERG_TORE2, b);
                Druecke(d, knopf);
            };
        };
        const struct {
            const char* name;
            std::function<void(HWND)> ende;
            std::vector<std::wstring> titel;
        } faelle[] = {
            {"Aktiv mit anderem Stand", tippe(L"3", L"1", IDC_SD_AKTIV), {L"Partie ist fertig", L"Ergebnis"}},
            {"Aktiv mit Gleichstand", tippe(L"1", L"1", IDC_SD_AKTIV), {L"Partie ist fertig", L"Ergebnis"}},
            {"Offen", [](HWND d) { Druecke(d, IDCANCEL); }, {L"Partie ist fertig", L"Ergebnis"}},
            {"Fertig mit Gleichstand, dann Offen", tippe(L"1", L"1", IDOK),
             {L"Partie ist fertig", L"Ergebnis", L"Kein Gewinner", L"Ergebnis"}},
            {"Fertig ohne neue Eingabe", [](HWND d) { Druecke(d, IDOK); }, {L"Partie ist fertig", L"Ergebnis"}},
            {"Dialog ohne Ende", [](HWND d) { ::EndDialog(d, -1); }, {L"Partie ist fertig", L"Ergebnis"}},
        };
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.name);
            kvtest::LeereDialoge();
            dok.SetAenderungsStatus(0);
            kvtest::AntworteMit(IDYES);
            kvtest::FuehreDialog(f.ende);
            const POINT pt = Mitte(baum, *dok.GetPartie(0));
            kvtest::Klicke(baum, pt.x, pt.y);
            EXPECT_EQ(DialogTitel(), f.titel);
            EXPECT_EQ(dok.GetTeilnehmer(0)->Platzierung, sieger);
            EXPECT_EQ(dok.GetTeilnehmer(1)->Platzierung, verlierer);
            EXPECT_EQ(dok.GetAenderungsStatus(), 0);
            const KOPartie& p = *dok.GetPartie(0);
            EXPECT_TRUE(p.Fertig);
            EXPECT_FALSE(p.Laeuft);
            EXPECT_EQ(p.ToreA * 10 + p.ToreB, 21);
            EXPECT_EQ(dok.GetPartie(4)->TeilnehmerA, 0);
        }
        // "Nein" öffnet nichts: kein Dialog, keine Operation.
        kvtest::LeereDialoge();
        dok.SetAenderungsStatus(0);
        kvtest::AntworteMit(IDNO);
        const POINT pt = Mitte(baum, *dok.GetPartie(0));
        kvtest::Klicke(baum, pt.x, pt.y);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Partie ist fertig"});
        EXPECT_EQ(dok.GetAenderungsStatus(), 0);
        EXPECT_EQ(dok.GetTeilnehmer(1)->Platzierung, verlierer);
    });
}

// Kontextmenü: Seiten tauschen, Logo entfernen; Sprung über den Dialog rollt zum Spiel; Zeitplan aus dem Menü.
TEST_F(KOBaum, KontextSprungUndZeitplan) {
    Starte(5, 16, [&](TurnierFrame& rahmen, KOTurnierDok& dok, KOAnsicht& baum) {
        BenenneAlle(baum, dok, Namen(16));
        const POINT a = Mitte(baum, *dok.GetPartie(0));
        // Die Maus über den Seiten hebt den Teilnehmer hervor, außerhalb der Spiele keinen.
        const struct {
            int dx;
            int hover;
        } schwebe[] = {{-60, 0}, {40, 1}, {-60, 0}, {400, -1}};
        for (const auto& f : schwebe) {
            ::SendMessageW(baum, WM_MOUSEMOVE, 0, MAKELPARAM(a.x + f.dx, a.y));
            EXPECT_EQ(baum.GetHoverTeilnehmer(), f.hover) << f.dx;
        }
        kvtest::WaehleKontextBefehl(baum, a.x - 60, a.y, ID_KO_VERTAUSCHEN);
        EXPECT_EQ(dok.GetPartie(0)->TeilnehmerA, 1);
        EXPECT_EQ(dok.GetPartie(0)->TeilnehmerB, 0);
        // "Logo entfernen" über Seite A nimmt dem Teilnehmer dort das Logo.
        for (int t : {0, 1}) {
            dok.GetTeilnehmer(t)->ImageListName = L"Liga";
            dok.GetTeilnehmer(t)->IndexIcon = 4;
        }
        dok.SetAenderungsStatus(0);
        kvtest::WaehleKontextBefehl(baum, a.x - 60, a.y, ID_KO_LOGO_ENTFERNEN);
        EXPECT_EQ(dok.GetTeilnehmer(1)->IndexIcon, -1);
        EXPECT_EQ(kvtest::Text(dok.GetTeilnehmer(1)->ImageListName), L"");
        EXPECT_EQ(dok.GetTeilnehmer(0)->IndexIcon, 4) << "nur der unter der Maus";
        EXPECT_TRUE(dok.GetAenderungsStatus());

        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) {
            HWND liste = ::GetDlgItem(d, IDC_SP_LISTE);
            ::SendMessageW(liste, LVM_ENSUREVISIBLE, 26, FALSE);
            kvtest::KlickeZeile(liste, 26);
            Druecke(d, IDOK);
        });
        rahmen.SendMessageW(WM_COMMAND, ID_KO_SPRINGE, 0);
        EXPECT_EQ(DialogTitel().size(), 1u);
        EXPECT_GT(baum.GetScrollPosy(), 0);
        EXPECT_GT(baum.GetScrollPosx(), 0);

        kvtest::LeereDialoge();
        rahmen.SendMessageW(WM_COMMAND, ID_KO_ZEITPLAN, 0);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Zeitplan"});
    });
}

// Zwei Ergebnislisten zeigen ein neues Ergebnis beide; eine geschlossene verlässt die Liste. Die Rangliste
// gibt es einmal.
TEST_F(KOBaum, ErgebnislistenUndRangliste) {
    Starte(4, 4, [&](TurnierFrame& rahmen, KOTurnierDok& dok, KOAnsicht& baum) {
        BenenneAlle(baum, dok, Namen(4));
        rahmen.SendMessageW(WM_COMMAND, ID_KO_START, 0);
        rahmen.SendMessageW(WM_COMMAND, ID_KO_ERGEBNISSE, 0);
        rahmen.SendMessageW(WM_COMMAND, ID_KO_ERGEBNISSE, 0);
        ASSERT_EQ(baum.GetAnzahlErgebnisFenster(), 2u);
        KOErgebnisse* erste = baum.GetErgebnisFenster(0);
        SIZE vorher{};
        erste->GetClientRange(&vorher);
        TrageEin(baum, dok, 0, L"3", L"1");
        for (size_t i = 0; i < 2; ++i) {
            SIZE bereich{};
            baum.GetErgebnisFenster(i)->GetClientRange(&bereich);
            EXPECT_EQ(bereich.cy, vorher.cy + 30);
        }
        kvtest::SpeichereBildschirmPng(*erste, kvtest::BildDatei(L"KOBaum_Ergebnisse.png"));
        ::SendMessageW(*erste, WM_CLOSE, 0, 0);
        EXPECT_EQ(baum.GetAnzahlErgebnisFenster(), 1u);

        rahmen.SendMessageW(WM_COMMAND, ID_KO_TABELLE, 0);
        KOTabelle* tabelle = baum.GetTabelle();
        ASSERT_NE(tabelle, nullptr);
        EXPECT_TRUE(::IsWindowVisible(*tabelle));
        rahmen.SendMessageW(WM_COMMAND, ID_KO_TABELLE, 0);
        EXPECT_EQ(baum.GetTabelle(), tabelle);
        ::SendMessageW(*tabelle, WM_CLOSE, 0, 0);
        rahmen.SendMessageW(WM_COMMAND, ID_KO_TABELLE, 0);
        ASSERT_NE(baum.GetTabelle(), nullptr);
        EXPECT_TRUE(::IsWindow(*baum.GetTabelle()));
        kvtest::SpeichereBildschirmPng(*baum.GetTabelle(), kvtest::BildDatei(L"KOBaum_Rangliste.png"));
    });
}

// Was ein Weg des Programms schreibt, steht im Kasten, wie es ist, und passt in seine Zeile: ein Stand über
// 999 ("+" ohne Grenze) und ein Zwischenstand unter 0 ("Aktiv" mit eingefügtem Minus).
TEST_F(KOBaum, StaendeAusserhalbDerEingabenPassenInDenKasten) {
    Starte(4, 8, [&](TurnierFrame&, KOTurnierDok& dok, KOAnsicht& baum) {
        const std::vector<std::wstring> namen = Namen(8);
        for (int i = 0; i < 8; ++i) dok.SetTeilnehmerName(i, namen[i].c_str());
        ASSERT_TRUE(dok.Starte());
        ASSERT_EQ(dok.TrageErgebnisEin(0, 2, 1), KOTurnierDok::Eingetragen);
        ASSERT_TRUE(dok.SetzeLaufend(1, 0, 0));
        ASSERT_TRUE(dok.SetzeLaufend(2, 0, 0));
        // Wie aus einer Datei des Programms.
        const int staende[][2] = {{1000, 999}, {-5, 1}, {123456, 7}};
        for (int m = 0; m < 3; ++m) {
            dok.GetPartie(m)->ToreA = staende[m][0];
            dok.GetPartie(m)->ToreB = staende[m][1];
        }
        kvtest::Zeichnung z;
        HDC schirm = ::GetDC(nullptr);
        HDC mem = ::CreateCompatibleDC(schirm);
        HBITMAP bild = ::CreateCompatibleBitmap(schirm, 700, 500);
        HGDIOBJ alt = ::SelectObject(mem, bild);
        {
            Gdiplus::Graphics g(mem);
            baum.ZeichneBaum(g, Gdiplus::RectF(0, 0, 700, 500));
        }
        ::SelectObject(mem, alt);
        kvtest::SpeichereBitmapPng(bild, kvtest::BildDatei(L"KOBaum_StaendeAusserhalb.png"));
        ::DeleteObject(bild);
        ::DeleteDC(mem);
        ::ReleaseDC(nullptr, schirm);
        for (int m = 0; m < 3; ++m) {
            const std::wstring text = std::to_wstring(staende[m][0]) + L" : " + std::to_wstring(staende[m][1]);
            SCOPED_TRACE(kvtest::Utf8(text));
            const kvtest::Gezeichnet* stand = z.Text(text);
            ASSERT_NE(stand, nullptr) << z.Liste();
            const KOPartie& p = *dok.GetPartie(m);
            EXPECT_TRUE(stand->rahmen.Equals(Gdiplus::RectF(p.Box.X + 30, p.Box.Y + 41, 200, 11)));
            EXPECT_LE(stand->breite, 200.0f);
        }
    });
}

// Ein Doppel-K.-o. mit 16 Teilnehmern, ein paar Runden gespielt: der ganze Baum als Bild.
TEST_F(KOBaum, DoppelKO16AlsBild) {
    Starte(5, 16, [&](TurnierFrame& rahmen, KOTurnierDok& dok, KOAnsicht& baum) {
        std::vector<std::wstring> namen = Namen(16);
        namen[15] = L"x";
        BenenneAlle(baum, dok, namen);
        rahmen.SendMessageW(WM_COMMAND, ID_KO_START, 0);
        ASSERT_TRUE(dok.IstGestartet());
        // Runde eins der Siegerrunde und die erste Runde der Verliererrunde.
        for (int m = 0; m < 7; ++m) TrageEin(baum, dok, m, L"2", L"1");
        for (int m = 16; m < 19; ++m) TrageEin(baum, dok, m, L"1", L"0");
        EXPECT_EQ(dok.GetPartie(8)->TeilnehmerA, 0);
        EXPECT_EQ(dok.GetPartie(16)->TeilnehmerA, 1);
        TrageEin(baum, dok, 8, L"0", L"1", IDC_SD_AKTIV);
        kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"KOBaum_Doppel16_Fenster.png"));

        // Der ganze Baum in ein Bild, so wie die Ansicht ihn zeichnet; mitgeschrieben, was wo steht.
        const int w = dok.GetZeichenBreite(), h = dok.GetZeichenHoehe();
        HDC schirm = ::GetDC(nullptr);
        HDC mem = ::CreateCompatibleDC(schirm);
        HBITMAP bild = ::CreateCompatibleBitmap(schirm, w, h);
        HGDIOBJ alt = ::SelectObject(mem, bild);
        kvtest::Zeichnung texte;
        {
            Gdiplus::Graphics g(mem);
            g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
            baum.ZeichneBaum(g, Gdiplus::RectF(0, 0, static_cast<float>(w), static_cast<float>(h)));
        }
        // Köpfe, Namen und Stand in ihren Kästen, die Zustandszeilen; ein fertiges Spiel grün umrandet, ein
        // laufendes gelb, ein offenes gar nicht.
        const KOPartie& erstes = *dok.GetPartie(0);
        const KOPartie& laufend = *dok.GetPartie(8);
        const KOPartie& offen = *dok.GetPartie(9);
        EXPECT_TRUE(texte.Hat(L"Runde 1"));
        EXPECT_TRUE(texte.Hat(L"Verliererrunde"));
        EXPECT_TRUE(texte.Hat(Name(dok, erstes.TeilnehmerA), erstes.Box.X + 31, erstes.Box.Y + 2));
        EXPECT_TRUE(texte.Hat(Name(dok, erstes.TeilnehmerB), erstes.Box.X + 130, erstes.Box.Y + 2));
        EXPECT_TRUE(texte.Hat(L"2 : 1", erstes.Box.X + 30, erstes.Box.Y + 45));
        EXPECT_TRUE(texte.Hat(L"Partie 001 fertig - Zeit: ", erstes.Box.X, erstes.Box.Y - 32));
        EXPECT_TRUE(texte.Hat(L"Partie 009 läuft - Datum: ", laufend.Box.X, laufend.Box.Y - 32));
        EXPECT_TRUE(texte.Hat(L"Partie 010 offen - Datum: ", offen.Box.X, offen.Box.Y - 32));
        auto rand = [&](const KOPartie& p) {
            return ::GetPixel(mem, static_cast<int>(p.Box.X), static_cast<int>(p.Box.Y) + 30);
        };
        EXPECT_EQ(rand(erstes), RGB(0x0A, 0xD2, 0x0A));
        EXPECT_EQ(rand(laufend), RGB(0xF0, 0xF0, 0x0A));
        EXPECT_NE(rand(offen), RGB(0x0A, 0xD2, 0x0A));
        EXPECT_NE(rand(offen), RGB(0xF0, 0xF0, 0x0A));
        ::SelectObject(mem, alt);
        EXPECT_TRUE(kvtest::SpeichereBitmapPng(bild, kvtest::BildDatei(L"KOBaum_Doppel16.png")));
        ::DeleteObject(bild);
        ::DeleteDC(mem);
        ::ReleaseDC(nullptr, schirm);
    });
}

} // namespace
