// Der Spieltag des individuellen Plans mit der Maus, im Programm unter Xvfb: Namen über die Teilnehmerwahl,
// Ergebnisse über die Ergebnisdialoge (Fußball und Eishockey), Tore dazu, ändern, löschen, die Sperre während
// des Abgleichs, das Kontextmenü (tauschen), der Rundenknopf und die Befehle des Menüs "Individuell Optionen"
// (vorläufige Tabelle, Torschützen, Suche, Platzierungsfolge), deren Fenster mit dem Turnier gehen.
// Was der Spieltag zeichnet (Kästen, Namen, Stand, Status, Torliste) mit Schrift, Rahmen und Farbe.
// Bildschirmfotos IndividuellSpieltag0.png und IndividuellSpieltag1.png zum Anschauen.
#include "app/dialogs/SuchDialoge.h"
#include "app/modes/freeform/IndividuellAnmeldung.h"
#include "app/modes/freeform/IndividuellTabelle.h"
#include "app/modes/freeform/IndividuelleAnsicht.h"
#include "app/modes/freeform/IndividuellePhasenAnsicht.h"
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/resources/IndividuellAnsichtenIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/kinds/ModusEinstellungen.h"
#include "app/shell/store/TeilnehmerSpeicher.h"
#include "app/shell/views/AnzeigeTrefferListe.h"
#include "app/shell/views/PlanZeichnen.h"
#include "app/shell/views/Zeichenvorrat.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvPlanHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvZeichnung.h"
#include "tests/support/KvZeitplanHilfe.h"

#include "gantrel/window/KvFensterListe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using kvtest::DialogTitel;
using kvtest::Druecke;
using kvtest::Text;
using kvtest::Tippe;

using Pruefung = std::function<void(TurnierFrame&, IndividuellesTurnierDok&, IndividuellePhasenAnsicht&)>;

// Ein Plan im Tabellenmodus: Adler, Bären, Füchse in "Liga", die Runde "1. Spieltag" mit Adler gegen Bären.
void Starte(int modus, const Pruefung& pruefe) {
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    app.ohneSpeicherfrage = true;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        const ModusEinstellungen e = kvtest::FreierPlan(modus);
        kvtest::LeereDialoge();
        auto* dok = kvtest::LegeAn<IndividuellesTurnierDok>(rahmen, e, SlotIndividuell);
        ASSERT_NE(dok, nullptr);
        ASSERT_TRUE(dok->FuegeTabelleHinzu(L"Liga"));
        for (const wchar_t* n : {L"Adler", L"Bären", L"Füchse"}) {
            ASSERT_TRUE(dok->FuegeTeilnehmerHinzu(n));
            ASSERT_TRUE(dok->SetzeInTabelle(KvStringW(n), 0));
        }
        ASSERT_TRUE(dok->FuegeRundeHinzu(L"1. Spieltag"));
        tm anstoss{};
        anstoss.tm_year = 2025;
        anstoss.tm_mon = 3;
        anstoss.tm_mday = 7;
        anstoss.tm_hour = 15;
        anstoss.tm_min = 30;
        ASSERT_TRUE(dok->FuegePartieHinzu(0, L"Adler", L"Bären", true, anstoss, true));
        auto* spieltag = dynamic_cast<IndividuellePhasenAnsicht*>(rahmen.GetOffeneArt(SlotIndividuell).Haupt.get());
        ASSERT_NE(spieltag, nullptr);
        ::MoveWindow(rahmen, 0, 0, 1280, 900, TRUE);
        ::UpdateWindow(rahmen);
        kvtest::LeereDialoge();
        pruefe(rahmen, *dok, *spieltag);
    };
    ASSERT_EQ(app.Starte(temp.Pfad() + L"\\"), 0);
}

// Ein Punkt im Spielkasten eines Spiels: dx von der Mitte, dy von oben.
POINT ImSpiel(IndividuellePhasenAnsicht& v, int dx, int dy, int partie = 0) {
    const Gdiplus::RectF k = v.KastenVon(partie);
    return kvtest::Punkt(v, k, static_cast<int>(k.Width) / 2 + dx, dy);
}

std::vector<std::wstring> Eintraege(KvComboBox& wahl) {
    std::vector<std::wstring> texte;
    for (int i = 0; i < wahl.GetCount(); ++i) texte.push_back(Text(wahl.GetText(i)));
    return texte;
}

void Tor(IndividuellePhasenAnsicht& v, int seite, const wchar_t* schuetze, const wchar_t* minute) {
    v.UpdateWindow();
    kvtest::FuehreDialog([=](HWND d) {
        Tippe(d, IDC_TOR_NEU, schuetze);
        Tippe(d, IDC_TOR_MINUTE, minute);
        Druecke(d, IDOK);
    });
    kvtest::Klicke(v, kvtest::Punkt(v, v.TorKnopfVon(0, seite), 12, 12));
}

std::vector<std::pair<int, int>> Staende(const IndividuellesTurnierDok& dok) {
    std::vector<std::pair<int, int>> s;
    const KvArray<Trefferliste>* tore = dok.GetTore(0, 0);
    for (long long i = 0; tore && i < tore->GetAnzahlElemente(); ++i)
        s.emplace_back((*tore)[i].StandHeim, (*tore)[i].StandGast);
    return s;
}

} // namespace

// Fußball: Name wählen, Sperre während des Abgleichs, Ergebnis, Tore dazu (mehr als das Ergebnis geht nicht),
// ändern, löschen, eine fertige Partie mit "Nein", tauschen.
TEST(IndividuellSpieltag, FussballMitDerMaus) {
    Starte(0, [](TurnierFrame& rahmen, IndividuellesTurnierDok& dok, IndividuellePhasenAnsicht& v) {
        KvComboBox& wahl = v.GetSteuerung().Teilnehmerauswahl;
        // Der Heimname: alle außer dem Gegner, dazu "Feld löschen".
        kvtest::Klicke(v, ImSpiel(v, -100, 35));
        EXPECT_TRUE(::IsWindowVisible(wahl));
        EXPECT_EQ(Eintraege(wahl), (std::vector<std::wstring>{L"Adler", L"Feld löschen", L"Füchse"}));
        kvtest::WaehleInListe(v, wahl, RundenplanSteuerung::TeilnehmerWahlId, L"Füchse");
        EXPECT_FALSE(::IsWindowVisible(wahl));
        EXPECT_EQ(Text(dok.GetPartie(0, 0)->Heim), L"Füchse");

        // Während des Abgleichs: Namen und Ergebnisse nicht, die Torliste aufklappen schon.
        dok.SetOpenligaSyncAktiv(true);
        kvtest::Klicke(v, ImSpiel(v, 100, 35));
        kvtest::Klicke(v, ImSpiel(v, 0, 65));
        EXPECT_EQ(DialogTitel(), (std::vector<std::wstring>{L"Achtung", L"Achtung"}));
        EXPECT_FALSE(::IsWindowVisible(wahl));
        kvtest::Klicke(v, kvtest::Punkt(v, v.KastenVon(0), 5 + 16, 44 + 16));
        EXPECT_TRUE(dok.IstTorlisteOffen(0, 0));
        dok.SetOpenligaSyncAktiv(false);

        // Das Ergebnis: 2 : 1 fertig, gebucht.
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) {
            Tippe(d, IDC_HRR_TORE1, L"2");
            Tippe(d, IDC_HRR_TORE2, L"1");
            Druecke(d, IDOK);
        });
        kvtest::Klicke(v, ImSpiel(v, 0, 65));
        const RndPartie* p = dok.GetPartie(0, 0);
        EXPECT_TRUE(p->Fertig);
        EXPECT_EQ(p->ToreHeim, 2);
        EXPECT_EQ(dok.FindeTeilnehmer(L"Füchse")->Zaehler[TzPunkte], 3);

        // Tore: 1 : 0, 1 : 1, ein zweites Gasttor gäbe es nicht.
        Tor(v, 1, L"Kane", L"12");
        Tor(v, 2, L"Wolf", L"30");
        kvtest::LeereDialoge();
        v.UpdateWindow();
        kvtest::Klicke(v, kvtest::Punkt(v, v.TorKnopfVon(0, 2), 12, 12));
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{});
        EXPECT_EQ(Staende(dok), (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}}));
        ::UpdateWindow(rahmen);
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"IndividuellSpieltag0.png")));
        // Die Zeile ändert das Tor (der Schütze ganz, wie getippt), der Löschknopf nimmt es heraus.
        v.UpdateWindow();
        kvtest::FuehreDialog([](HWND d) {
            EXPECT_EQ(kvtest::Text(d, IDC_TOR_MINUTE), L"12");
            Tippe(d, IDC_TOR_MINUTE, L"13");
            Druecke(d, IDOK);
        });
        kvtest::Klicke(v, kvtest::Punkt(v, v.TorZeileVon(0, 0, false), 100, 15));
        EXPECT_EQ(Text((*dok.GetTore(0, 0))[0].Minute), L"13");
        v.UpdateWindow();
        kvtest::Klicke(v, kvtest::Punkt(v, v.TorZeileVon(0, 0, true), 12, 12));
        EXPECT_EQ(Staende(dok), (std::vector<std::pair<int, int>>{{0, 1}}));

        // Fertig: "Nein" lässt alles, wie es ist; ein fertiges Spiel bietet keine Namen an.
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDNO);
        kvtest::Klicke(v, ImSpiel(v, -100, 35));
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Achtung"});
        EXPECT_FALSE(::IsWindowVisible(wahl));
        EXPECT_TRUE(dok.GetPartie(0, 0)->Fertig);

        // Tauschen über das Kontextmenü: Bären daheim, die Tore mit.
        const POINT pt = ImSpiel(v, 0, 60);
        kvtest::WaehleKontextBefehl(v, pt.x, pt.y, ID_IND_VERTAUSCHEN);
        EXPECT_EQ(Text(dok.GetPartie(0, 0)->Heim), L"Bären");
        EXPECT_EQ(Staende(dok), (std::vector<std::pair<int, int>>{{1, 0}}));
        EXPECT_EQ(dok.FindeTeilnehmer(L"Füchse")->Zaehler[TzPunkte], 3);
    });
}

// Eishockey: das Ergebnis über den Dialog nach Dritteln; ein Name, der keinem Teilnehmer gehört, bietet kein
// "Feld löschen"; der Rundenknopf benennt die Runde um, die Wahl bleibt.
TEST(IndividuellSpieltag, EishockeyUndRundenknopf) {
    Starte(1, [](TurnierFrame& rahmen, IndividuellesTurnierDok& dok, IndividuellePhasenAnsicht& v) {
        kvtest::FuehreDialog([](HWND d) {
            Tippe(d, IDC_DEL_D1_HEIM, L"2");
            Tippe(d, IDC_DEL_D3_GAST, L"1");
            Druecke(d, IDOK);
        });
        kvtest::Klicke(v, ImSpiel(v, 0, 65));
        const EHPartie* p = dok.GetEHPartie(0, 0);
        EXPECT_TRUE(p->Fertig);
        EXPECT_EQ(p->ToreHeim, 2);
        EXPECT_EQ(p->Drittel[5], 1);
        EXPECT_EQ(dok.FindeTeilnehmer(L"Adler")->Zaehler[EzPunkte], 3);
        ::UpdateWindow(rahmen);
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"IndividuellSpieltag1.png")));

        ASSERT_TRUE(dok.FuegePartieHinzu(0, L"Bären", L"Füchse", false, tm{}));
        ASSERT_TRUE(dok.BenenneTeilnehmerUm(L"Füchse", L"Luchse"));
        ASSERT_TRUE(dok.FuegeTeilnehmerHinzu(L"Füchse"));
        // Das zweite Spiel (ohne Anstoß oben) hat nun Luchse: ein Teilnehmer, also "Feld löschen".
        KvComboBox& wahl = v.GetSteuerung().Teilnehmerauswahl;
        EXPECT_EQ(v.KastenVon(1).Y, 120.0f);
        kvtest::Klicke(v, ImSpiel(v, 100, 35, 1));
        EXPECT_EQ(Eintraege(wahl), (std::vector<std::wstring>{L"Adler", L"Feld löschen", L"Füchse", L"Luchse"}));
        kvtest::WaehleInListe(v, wahl, RundenplanSteuerung::TeilnehmerWahlId, L"Feld löschen");
        EXPECT_EQ(Text(dok.GetEHPartie(0, 1)->Gast), L"");
        kvtest::Klicke(v, ImSpiel(v, 100, 35, 1));
        EXPECT_EQ(Eintraege(wahl), (std::vector<std::wstring>{L"Adler", L"Füchse", L"Luchse"}));

        ASSERT_TRUE(dok.FuegeRundeHinzu(L"2. Spieltag"));
        kvtest::FuehreDialog([](HWND d) {
            EXPECT_EQ(kvtest::Text(d, IDC_IND_NAME), L"1. Spieltag");
            kvtest::SetzeText(d, IDC_IND_NAME, L"Auftakt");
            Druecke(d, IDC_IND_ANLEGEN);
        });
        ::SendMessageW(v.GetRundenKnopf(), BM_CLICK, 0, 0);
        kvtest::PumpeNachrichten();
        EXPECT_EQ(Text(dok.GetEHRunde(0)->Name), L"Auftakt");
        KvComboBox& runden = v.GetSteuerung().Rundenauswahl;
        EXPECT_EQ(Eintraege(runden), (std::vector<std::wstring>{L"Auftakt", L"2. Spieltag"}));
        EXPECT_EQ(runden.GetCurSel(), 0);

        // Ein vergebener oder leerer Name wird gemeldet, die Runde behält ihren.
        kvtest::LeereDialoge();
        for (const wchar_t* name : {L"2. Spieltag", L"  "}) {
            kvtest::FuehreDialog([name](HWND d) {
                kvtest::SetzeText(d, IDC_IND_NAME, name);
                Druecke(d, IDC_IND_ANLEGEN);
            });
            ::SendMessageW(v.GetRundenKnopf(), BM_CLICK, 0, 0);
            kvtest::PumpeNachrichten();
        }
        ASSERT_EQ(kvtest::Dialoge().size(), 4u);
        EXPECT_EQ(kvtest::Dialoge()[1].titel, L"Name doppelt");
        EXPECT_EQ(kvtest::Dialoge()[1].text, L"Es gibt schon eine Runde mit dem Namen");
        EXPECT_EQ(kvtest::Dialoge()[3].titel, L"Falsche Eingabe");
        EXPECT_EQ(Text(dok.GetEHRunde(0)->Name), L"Auftakt");
    });
}

// Ein Stand, den das Dokument ablehnt (über 999), bringt den Dialog an derselben Stelle mit dem Getippten
// wieder; danach bucht eine Korrektur, oder Escape lässt das Spiel, wie es war. Ein fertiges Spiel zeigt nach
// "Ja", was es hält: im Fußball das Los mit seinem Sieger, im Eishockey Overtime mit ihrem Tor.
TEST(IndividuellSpieltag, AblehnungBehaeltDasGetippte) {
    struct Fall {
        int modus;
        int heim, gast, plus; // Felder für den abgelehnten Stand; plus drückt dort "+"
        int ende;             // 0: Escape, sonst dieser Wert im Heimfeld und "Fertig"
    };
    const Fall faelle[] = {{0, IDC_HRR_TORE1, IDC_HRR_TORE2, IDC_HRR_PLUS1, 0},
                           {1, IDC_DEL_D1_HEIM, IDC_DEL_D3_GAST, IDC_DEL_D1_HEIM_PLUS, 3}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.modus);
        const Pruefung pruefe = [&](TurnierFrame& /*rahmen*/, IndividuellesTurnierDok& dok,
                                    IndividuellePhasenAnsicht& v) {
            dok.SetAenderungsStatus(0);
            RECT erster{}, zweiter{};
            std::wstring wieder1, wieder2;
            kvtest::FuehreDialog([&](HWND d) {
                ::GetWindowRect(d, &erster);
                kvtest::SetzeText(d, f.heim, L"999");
                Druecke(d, f.plus);
                Tippe(d, f.gast, L"1");
                Druecke(d, IDOK);
            });
            kvtest::AntworteMit(IDOK);
            kvtest::FuehreDialog([&](HWND d) {
                ::GetWindowRect(d, &zweiter);
                wieder1 = kvtest::Text(d, f.heim);
                wieder2 = kvtest::Text(d, f.gast);
                if (f.ende) {
                    Tippe(d, f.heim, std::to_wstring(f.ende).c_str());
                    Druecke(d, IDOK);
                } else {
                    ::PostMessageW(d, WM_KEYDOWN, VK_ESCAPE, 0);
                }
            });
            kvtest::Klicke(v, ImSpiel(v, 0, 65));
            ASSERT_EQ(kvtest::Dialoge().size(), 3u);
            EXPECT_EQ(kvtest::Dialoge()[1].titel, L"Eingabe nicht möglich");
            EXPECT_EQ(wieder1, L"1000");
            EXPECT_EQ(wieder2, L"1");
            EXPECT_TRUE(::EqualRect(&erster, &zweiter));
            IndividuellesTurnierDok::SpielSicht s;
            ASSERT_TRUE(dok.GetSpiel(0, 0, s));
            EXPECT_EQ(s.Fertig, f.ende != 0);
            EXPECT_EQ(s.ToreHeim, f.ende);
            EXPECT_EQ(s.ToreGast, f.ende ? 1 : 0);
            EXPECT_EQ(dok.GetAenderungsStatus() != 0, f.ende != 0);

            // Fertig nach Los (Fußball) oder Overtime (Eishockey): nach "Ja" steht es im Dialog.
            IndividuellesTurnierDok::Stand fertig;
            fertig.Fertig = true;
            fertig.Gast = 1;
            fertig.Los = true;
            fertig.Art = EHEntscheidung::Overtime;
            fertig.Drittel[DwOvertimeGast] = 1;
            ASSERT_TRUE(dok.TrageStandEin(0, 0, fertig));
            dok.SetAenderungsStatus(0);
            kvtest::LeereDialoge();
            bool art = false, sieger = true;
            std::wstring overtime;
            kvtest::AntworteMit(IDYES);
            kvtest::FuehreDialog([&](HWND d) {
                if (f.modus == 0) {
                    art = kvtest::IstAn(d, IDC_HRR_LOS);
                    sieger = kvtest::IstAn(d, IDC_HRR_SIEGER2) && !kvtest::IstAn(d, IDC_HRR_SIEGER1);
                } else {
                    art = kvtest::IstAn(d, IDC_DEL_OVERTIME);
                    overtime = kvtest::Text(d, IDC_DEL_OT_GAST);
                }
                ::SendMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0);
            });
            kvtest::Klicke(v, ImSpiel(v, 0, 65));
            EXPECT_EQ(DialogTitel().size(), 2u);
            EXPECT_TRUE(art);
            EXPECT_TRUE(sieger);
            if (f.modus == 1) {
                EXPECT_EQ(overtime, L"1");
            }
            ASSERT_TRUE(dok.GetSpiel(0, 0, s));
            EXPECT_TRUE(s.Fertig);
            EXPECT_FALSE(dok.GetAenderungsStatus());
        };
        Starte(f.modus, pruefe);
    }
}

// Die Befehle des Menüs: vorläufige Tabelle (Kopien mit dem laufenden Spiel), Torschützen, Suche und
// Platzierungsfolge; die Fenster schließen mit dem Turnier.
TEST(IndividuellSpieltag, MenueBefehleUndFenster) {
    Starte(0, [](TurnierFrame& rahmen, IndividuellesTurnierDok& dok, IndividuellePhasenAnsicht& v) {
        IndividuellesTurnierDok::Stand laeuft;
        laeuft.Heim = 2;
        laeuft.Gast = 1;
        laeuft.Laeuft = true;
        ASSERT_TRUE(dok.TrageStandEin(0, 0, laeuft));
        rahmen.SendMessageW(WM_COMMAND, ID_IND_VORL_TABELLE, 0);
        // Ohne Tore geht kein Torschützenfenster auf.
        rahmen.SendMessageW(WM_COMMAND, ID_IND_TREFFER, 0);
        std::vector<HWND> fenster = v.OffeneFenster();
        ASSERT_EQ(fenster.size(), 1u);
        auto* vorlaeufig = dynamic_cast<IndividuellTabelle*>(KvXFindeWinObjekt(fenster[0]));
        ASSERT_NE(vorlaeufig, nullptr);
        EXPECT_EQ(kvtest::FensterTitel(fenster[0]), L"vorläufige Tabelle");
        EXPECT_EQ(Text(vorlaeufig->GetTabellen()[0].Reihen[0].Name), L"Adler");
        EXPECT_EQ(vorlaeufig->GetTeilnehmer()[0].Zaehler[TzPunkte], 3);
        EXPECT_EQ(dok.FindeTeilnehmer(L"Adler")->Zaehler[TzPunkte], 0);
        ::UpdateWindow(fenster[0]);
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(fenster[0], kvtest::BildDatei(L"IndividuellVorlaeufig.png")));

        Trefferliste tor;
        tor.Seite = 1;
        tor.StandHeim = 1;
        tor.StandGast = 0;
        tor.Torschuetze = L"Kane";
        ASSERT_TRUE(dok.FuegeTorHinzu(0, 0, tor));
        rahmen.SendMessageW(WM_COMMAND, ID_IND_TREFFER, 0);
        fenster = v.OffeneFenster();
        ASSERT_EQ(fenster.size(), 2u);
        auto* treffer = dynamic_cast<AnzeigeTrefferListe*>(KvXFindeWinObjekt(fenster[1]));
        ASSERT_NE(treffer, nullptr);
        EXPECT_EQ(treffer->GetTrefferListe().GetAnzahlElemente(), 1);

        // Suche: Bären spielt im ersten Spiel, danach kommt keines mehr.
        ASSERT_TRUE(dok.FuegeRundeHinzu(L"2. Spieltag"));
        rahmen.SendMessageW(WM_COMMAND, ID_IND_SUCHEN, 0);
        kvtest::LeereDialoge();
        SuchAnfrage anfrage;
        anfrage.Name1 = L"Bären";
        anfrage.VonAnfang = true;
        v.SendMessageW(DialogOLDBSuchen::SuchNachricht(), 0, reinterpret_cast<LPARAM>(&anfrage));
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{});
        EXPECT_EQ(v.GetRunde(), 0);
        anfrage.VonAnfang = false;
        v.SendMessageW(DialogOLDBSuchen::SuchNachricht(), 0, reinterpret_cast<LPARAM>(&anfrage));
        ASSERT_EQ(DialogTitel(), std::vector<std::wstring>{L"Suche"});
        EXPECT_NE(kvtest::Dialoge().back().text.find(L"Kein weiteres Suchergebnis"), std::wstring::npos);

        // Platzierungsfolge: Modus 0 bietet drei, die dritte gilt.
        kvtest::FuehreDialog([](HWND d) {
            EXPECT_EQ(::SendDlgItemMessageW(d, IDC_TPF_LISTE, CB_GETCOUNT, 0, 0), 3);
            ::SendDlgItemMessageW(d, IDC_TPF_LISTE, CB_SETCURSEL, 2, 0);
            Druecke(d, IDOK);
        });
        rahmen.SendMessageW(WM_COMMAND, ID_IND_TABPL_FINDUNG, 0);
        EXPECT_EQ(dok.GetFolge(), 2);

        // Tabellenplatzart: Platz 1 bekommt seine Farbe, die Legende ihren Eintrag, die Tabellen wachsen darum.
        auto* tabellen = dynamic_cast<IndividuelleAnsicht*>(rahmen.GetOffeneArt(SlotIndividuell).Bereich.get());
        ASSERT_NE(tabellen, nullptr);
        SIZE vorher{}, nachher{};
        tabellen->GetClientRange(&vorher);
        kvtest::FuehreDialog([](HWND d) {
            Tippe(d, IDC_TP_PLATZ, L"1");
            Tippe(d, IDC_TP_NAME, L"Meister");
            Druecke(d, IDC_TP_ADD);
            Druecke(d, IDOK);
        });
        rahmen.SendMessageW(WM_COMMAND, ID_IND_TABPLATZART, 0);
        ASSERT_EQ(dok.GetLegende().GetAnzahlElemente(), 1);
        EXPECT_EQ(Text(dok.GetLegende()[0].Bezeichnung), L"Meister");
        EXPECT_EQ(dok.GetTabelle(0)->Reihen[0].Farbe, dok.GetLegende()[0].Farbe);
        EXPECT_EQ(dok.GetTabelle(0)->Reihen[1].Farbe, -1);
        tabellen->GetClientRange(&nachher);
        EXPECT_EQ(nachher.cy, vorher.cy + 30);

        // Eine leere erste Tabelle: der Dialog kommt trotzdem, mit dem Platz aus der Legende; Schließen lässt
        // Legende, Farben und Marke, wie sie sind, OK übernimmt die Liste.
        ASSERT_TRUE(dok.LoeschePartie(0, 0));
        ASSERT_TRUE(dok.FuegeTabelleHinzu(L"Süd"));
        for (const wchar_t* n : {L"Adler", L"Bären", L"Füchse"}) {
            ASSERT_TRUE(dok.EntferneAusTabelle(KvStringW(n)));
            ASSERT_TRUE(dok.SetzeInTabelle(KvStringW(n), 1));
        }
        ASSERT_TRUE(dok.SetzeTabellenplaetze(dok.GetLegende()));
        const int meister = dok.GetLegende()[0].Farbe;
        ASSERT_EQ(dok.GetTabelle(1)->Reihen[0].Farbe, meister);
        dok.SetAenderungsStatus(0);
        kvtest::LeereDialoge();
        long long eintraege = -1;
        kvtest::ZaehleUndSchliesse(IDC_TP_LISTE, eintraege);
        rahmen.SendMessageW(WM_COMMAND, ID_IND_TABPLATZART, 0);
        EXPECT_EQ(kvtest::Dialoge().size(), 1u);
        EXPECT_EQ(eintraege, 1);
        ASSERT_EQ(dok.GetLegende().GetAnzahlElemente(), 1);
        EXPECT_EQ(dok.GetTabelle(1)->Reihen[0].Farbe, meister);
        EXPECT_EQ(dok.GetAenderungsStatus(), 0);
        kvtest::FuehreDialog([](HWND d) {
            Tippe(d, IDC_TP_PLATZ, L"3");
            Tippe(d, IDC_TP_NAME, L"Abstieg");
            Druecke(d, IDC_TP_ADD);
            Druecke(d, IDOK);
        });
        rahmen.SendMessageW(WM_COMMAND, ID_IND_TABPLATZART, 0);
        ASSERT_EQ(dok.GetLegende().GetAnzahlElemente(), 2);
        EXPECT_EQ(dok.GetTabelle(1)->Reihen[0].Farbe, meister);
        EXPECT_EQ(dok.GetTabelle(1)->Reihen[2].Farbe, dok.GetLegende()[1].Farbe);
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);

        kvtest::SchliesseOhneSpeichern(rahmen);
        for (HWND f : fenster) EXPECT_FALSE(::IsWindow(f));
    });
}

// Eine Bezeichnung auf zwei Plätzen hinter der ersten Tabelle (2 und 4 Zeilen, "Abstieg" auf 3 und 4): der
// Dialog listet beide, und OK lässt beide Farben stehen.
TEST(IndividuellSpieltag, PlaetzeAllerTabellen) {
    Starte(0, [](TurnierFrame& rahmen, IndividuellesTurnierDok& dok, IndividuellePhasenAnsicht&) {
        ASSERT_TRUE(dok.EntferneAusTabelle(KvStringW(L"Füchse")));
        ASSERT_TRUE(dok.FuegeTabelleHinzu(L"Süd"));
        ASSERT_TRUE(dok.SetzeInTabelle(KvStringW(L"Füchse"), 1));
        for (const wchar_t* n : {L"Eulen", L"Hasen", L"Igel"}) {
            ASSERT_TRUE(dok.FuegeTeilnehmerHinzu(n));
            ASSERT_TRUE(dok.SetzeInTabelle(KvStringW(n), 1));
        }
        KvArray<TabPtzLegende> plaetze(20);
        plaetze.AddElement({3, KvStringW(L"Abstieg"), 0x0000FF});
        plaetze.AddElement({4, KvStringW(L"Abstieg"), 0x0000FF});
        ASSERT_TRUE(dok.SetzeTabellenplaetze(plaetze));
        const std::vector<InvidTabellenreihe>* sued = &dok.GetTabelle(1)->Reihen;
        ASSERT_EQ(sued->size(), 4u);
        ASSERT_EQ((*sued)[2].Farbe, 0x0000FF);
        ASSERT_EQ((*sued)[3].Farbe, 0x0000FF);

        long long eintraege = -1;
        kvtest::FuehreDialog([&](HWND d) {
            eintraege = ::SendDlgItemMessageW(d, IDC_TP_LISTE, LB_GETCOUNT, 0, 0);
            Druecke(d, IDOK);
        });
        rahmen.SendMessageW(WM_COMMAND, ID_IND_TABPLATZART, 0);
        EXPECT_EQ(eintraege, 2);
        sued = &dok.GetTabelle(1)->Reihen;
        EXPECT_EQ((*sued)[2].Farbe, 0x0000FF);
        EXPECT_EQ((*sued)[3].Farbe, (*sued)[2].Farbe);
        EXPECT_EQ(dok.GetTabelle(0)->Reihen[1].Farbe, -1);
    });
}

// "Tabellenplatz Findung" bietet je Tabellenmodus genau die Folgen an, die das Dokument annimmt, mit ihren
// Texten; die letzte gilt. Ohne Tabelle (Modus 3) ist die Liste leer, und nichts ändert sich.
TEST(IndividuellSpieltag, PlatzierungsfolgenJeModus) {
    struct Fall {
        int modus;
        std::vector<std::wstring> texte;
        int folge;
    };
    const Fall faelle[] = {
        {1, {L"Pkt. | Delta Tore | Tore+ | direkte Vergleich"}, 0},
        {2,
         {L"Ø | Delta Tore | Tore+ | direkte Vergleich",
          L"Ø | Delta Tore | Tore+ | direkte Vergleich | Auswaertstore direkter Vergleich"},
         1},
        {3, {}, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.modus);
        Starte(f.modus, [&](TurnierFrame& rahmen, IndividuellesTurnierDok& dok, IndividuellePhasenAnsicht&) {
            std::vector<std::wstring> gezeigt;
            kvtest::FuehreDialog([&](HWND d) {
                gezeigt = kvtest::ListenTexte(::GetDlgItem(d, IDC_TPF_LISTE), CB_GETCOUNT, CB_GETLBTEXTLEN,
                                              CB_GETLBTEXT);
                ::SendDlgItemMessageW(d, IDC_TPF_LISTE, CB_SETCURSEL, gezeigt.size() - 1, 0);
                Druecke(d, IDOK);
            });
            dok.SetAenderungsStatus(0);
            rahmen.SendMessageW(WM_COMMAND, ID_IND_TABPL_FINDUNG, 0);
            EXPECT_EQ(gezeigt, f.texte);
            EXPECT_EQ(dok.GetFolge(), f.folge);
            EXPECT_EQ(dok.GetAenderungsStatus(), f.texte.empty() ? 0 : 1);
        });
    }
}

// Ohne Tabelle (Modus 3) gibt es keine Tabellen rechts; Logos gehen über das Kontextmenü des Spieltags, die
// linke Hälfte des Spielkastens meint die Heimseite.
TEST(IndividuellSpieltag, LogoOhneTabelle) {
    Starte(3, [](TurnierFrame& rahmen, IndividuellesTurnierDok& dok, IndividuellePhasenAnsicht& v) {
        EXPECT_EQ(rahmen.GetOffeneArt(SlotIndividuell).Bereich.get(), nullptr);
        ASSERT_TRUE(dok.SetzeLogo(L"Adler", L"Liste", 3));
        ASSERT_TRUE(dok.SetzeLogo(L"Bären", L"Liste", 4));
        const POINT heim = ImSpiel(v, -100, 60);
        kvtest::WaehleKontextBefehl(v, heim.x, heim.y, ID_IND_LOGO_WEG);
        EXPECT_EQ(dok.FindeTeilnehmer(L"Adler")->IndexIcon, -1);
        EXPECT_EQ(dok.FindeTeilnehmer(L"Bären")->IndexIcon, 4);
    });
}

// Auslage: drei Spiele nach Anstoß, das zweite mit aufgeklappter Torliste aus zwei Toren: Kästen bei 120, 200
// und 390 (Torliste 280, 110 hoch), Höhe 490; die Breite folgt dem Fenster, mindestens 800. "weiter" bleibt
// an der letzten Runde, "zurück" an der ersten.
TEST(IndividuellSpieltag, AuslageUndBlaettern) {
    Starte(0, [](TurnierFrame& /*rahmen*/, IndividuellesTurnierDok& dok, IndividuellePhasenAnsicht& v) {
        tm spaeter{};
        spaeter.tm_year = 2025;
        spaeter.tm_mon = 4;
        spaeter.tm_mday = 1;
        ASSERT_TRUE(dok.FuegePartieHinzu(0, L"Füchse", L"Adler", true, spaeter));
        spaeter.tm_mday = 2;
        ASSERT_TRUE(dok.FuegePartieHinzu(0, L"Bären", L"Füchse", true, spaeter));
        IndividuellesTurnierDok::Stand s;
        s.Heim = 2;
        s.Laeuft = true;
        ASSERT_TRUE(dok.TrageStandEin(0, 1, s));
        for (int i = 1; i <= 2; ++i) {
            Trefferliste t;
            t.Seite = 1;
            t.StandHeim = i;
            t.StandGast = 0;
            ASSERT_TRUE(dok.FuegeTorHinzu(0, 1, t));
        }
        kvtest::Klicke(v, kvtest::Punkt(v, v.KastenVon(1), 5 + 16, 44 + 16));
        EXPECT_EQ(v.KastenVon(0).Y, 120.0f);
        EXPECT_EQ(v.KastenVon(1).Y, 200.0f);
        EXPECT_EQ(v.KastenVon(2).Y, 390.0f);
        SIZE bereich{};
        v.GetClientRange(&bereich);
        EXPECT_EQ(bereich.cx, 820);
        EXPECT_EQ(bereich.cy, 490);
        for (const auto& [client, breite] : {std::pair{600, 800.0f}, std::pair{1200, 1200.0f}}) {
            v.MoveWindow(0, 0, client, 700, TRUE);
            const int innen = v.GetClientRect().right;
            v.MoveWindow(0, 0, client + (client - innen), 700, TRUE);
            EXPECT_EQ(v.KastenVon(0).Width, breite) << client;
        }

        ASSERT_TRUE(dok.FuegeRundeHinzu(L"2. Spieltag"));
        for (const int knopf : {RundenplanSteuerung::KnopfWeiter, RundenplanSteuerung::KnopfWeiter})
            v.SendMessageW(WM_COMMAND, MAKEWPARAM(knopf, BN_CLICKED), 0);
        EXPECT_EQ(v.GetRunde(), 1);
        for (const int knopf : {RundenplanSteuerung::KnopfZurueck, RundenplanSteuerung::KnopfZurueck})
            v.SendMessageW(WM_COMMAND, MAKEWPARAM(knopf, BN_CLICKED), 0);
        EXPECT_EQ(v.GetRunde(), 0);

        // Die Auslage steht im Dokument, ohne Änderungsmarke: gezeigte Runde, Größe der Rundenansicht und
        // der Tabellen (drei Zeilen, eine Tabelle); sie gehen mit der Datei und öffnen wieder so.
        dok.SetAenderungsStatus(0);
        v.SendMessageW(WM_COMMAND, MAKEWPARAM(RundenplanSteuerung::KnopfWeiter, BN_CLICKED), 0);
        EXPECT_EQ(dok.GetAenderungsStatus(), 0);
        EXPECT_EQ(dok.GetAktiveRunde(), 1);
        EXPECT_EQ(dok.GetRundenGroesse().cx, 820);
        EXPECT_EQ(dok.GetRundenGroesse().cy, 120 + 20);
        EXPECT_EQ(dok.GetTabellenGroesse().cx, 630);
        EXPECT_EQ(dok.GetTabellenGroesse().cy, 65 + 3 * 50 + 90);
        kvtest::TempOrdner ordner;
        const std::wstring pfad = ordner.Datei(L"auslage.kvt");
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        // Gespeichert unter einem zweiten Namen gibt das Dokument die erste Datei frei.
        ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"frei.kvt").c_str()), 1);
        IndividuellesTurnierDok wieder;
        ASSERT_EQ(wieder.OnOpenDokument(pfad.c_str()), 1);
        EXPECT_EQ(wieder.GetAktiveRunde(), 1);
        EXPECT_EQ(wieder.GetRundenGroesse().cy, 140);
        EXPECT_EQ(wieder.GetTabellenGroesse().cy, 65 + 3 * 50 + 90);
    });
}

// Wie ein Benutzer es tut: die dritte Runde gewählt, gespeichert, geschlossen, wieder geöffnet, im kleinen
// Fenster (die neue Ansicht legt sich mit Rollbalken aus, ehe sie ihr Dokument ansieht). Die Auswahl und die
// gezeichneten Spiele sind die der dritten Runde, und ein Speichern danach behält sie.
TEST(IndividuellSpieltag, GeoeffnetAufDerGespeichertenRunde) {
    kvtest::TempOrdner ordner;
    const std::wstring pfad = ordner.Datei(L"runde3.kvt");
    Starte(0, [&](TurnierFrame& rahmen, IndividuellesTurnierDok& dok, IndividuellePhasenAnsicht& v) {
        const wchar_t* paare[][2] = {{L"Bären", L"Füchse"}, {L"Füchse", L"Adler"}, {L"Adler", L"Füchse"}};
        for (int r = 0; r < 3; ++r) {
            const std::wstring name = std::to_wstring(r + 2) + L". Spieltag";
            ASSERT_TRUE(dok.FuegeRundeHinzu(name.c_str()));
            ASSERT_TRUE(dok.FuegePartieHinzu(r + 1, paare[r][0], paare[r][1], false, tm{}, true));
        }
        for (int i = 0; i < 2; ++i)
            v.SendMessageW(WM_COMMAND, MAKEWPARAM(RundenplanSteuerung::KnopfWeiter, BN_CLICKED), 0);
        ASSERT_EQ(dok.GetAktiveRunde(), 2);
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        ASSERT_TRUE(rahmen.SchliesseTurnier());

        ::MoveWindow(rahmen, 0, 0, 320, 240, TRUE);
        ASSERT_TRUE(rahmen.OeffneDatei(pfad.c_str()));
        ::MoveWindow(rahmen, 0, 0, 1280, 900, TRUE);
        auto* offen = dynamic_cast<IndividuellesTurnierDok*>(rahmen.GetApp().GetDokument(SlotIndividuell));
        auto* ansicht = dynamic_cast<IndividuellePhasenAnsicht*>(rahmen.GetOffeneArt(SlotIndividuell).Haupt.get());
        ASSERT_NE(offen, nullptr);
        ASSERT_NE(ansicht, nullptr);
        ::UpdateWindow(rahmen);
        EXPECT_EQ(ansicht->GetRunde(), 2);
        EXPECT_EQ(ansicht->GetSteuerung().Rundenauswahl.GetCurSel(), 2);
        kvtest::Zeichnung z;
        kvtest::ZeichneNeu(*ansicht);
        EXPECT_TRUE(z.Hat(L"Füchse : ")) << z.Liste();
        EXPECT_FALSE(z.Hat(L"Adler : "));
        EXPECT_FALSE(z.Hat(L"Bären : "));

        ASSERT_EQ(offen->OnSpeichernDokument(pfad.c_str()), 1);
        offen->SetAenderungsStatus(0);
        ASSERT_TRUE(rahmen.SchliesseTurnier());
        IndividuellesTurnierDok wieder;
        ASSERT_EQ(wieder.OnOpenDokument(pfad.c_str()), 1);
        EXPECT_EQ(wieder.GetAktiveRunde(), 2);
    });
}

namespace {

using kvtest::Gezeichnet;
using kvtest::HatForm;
using kvtest::HatSymbol;
using kvtest::HatText;
using kvtest::Zeichnung;

// Die Farben der Spielkästen.
constexpr Gdiplus::ARGB KastenGrau = 0xFFA0A0A0, FertigGruen = 0x140AD20A, RandGruen = 0xFF0AD20A,
                        RandGelb = 0xFFF0F00A, RandOffen = 0xFF505050, TorlisteGrau = 0xFFBEBEBE;

struct Schriften {
    kvtest::ZeichenSchrift normal, fett;
    Schriften() {
        normal.name = fett.name = kvtest::EchteFamilie(L"Verdana");
        normal.punkt = fett.punkt = 11;
        fett.gewicht = 700;
    }
};

Trefferliste TorVon(int seite, const wchar_t* schuetze, const wchar_t* minute, int heim, int gast) {
    Trefferliste t;
    t.Seite = seite;
    t.Torschuetze = schuetze;
    t.Minute = minute;
    t.StandHeim = heim;
    t.StandGast = gast;
    return t;
}

// Zeichnet die Ansicht neu und schreibt mit.
void Zeichne(IndividuellePhasenAnsicht& v, Zeichnung& z) {
    z.Leere();
    kvtest::ZeichneNeu(v);
}

// Der Kasten eines Spiels: Grund, innen der Rand nach Zustand (fertig auch grün gefüllt), Namen (der Führende
// fett), Stand mittig, Statuszeile oben.
void PruefeKasten(const Zeichnung& z, const Gdiplus::RectF& k, Gdiplus::ARGB rand, const wchar_t* heim, bool heimFett,
                  const wchar_t* gast, bool gastFett, const wchar_t* stand, const wchar_t* zustand) {
    const Schriften s;
    const float x = k.X, y = k.Y, w = k.Width;
    const Gdiplus::RectF innen(x + 2, y + 2, w - 4, 76);
    EXPECT_TRUE(HatForm(z, Gezeichnet::Rechteck, k, KastenGrau));
    EXPECT_TRUE(HatForm(z, Gezeichnet::Rahmen, innen, rand));
    EXPECT_EQ(static_cast<bool>(HatForm(z, Gezeichnet::Rechteck, innen, FertigGruen)), rand == RandGruen);
    EXPECT_TRUE(HatText(z, std::wstring(heim) + L" : ", heimFett ? s.fett : s.normal,
                        Gdiplus::RectF(x + 25, y, w / 2 - 25, 50)));
    EXPECT_TRUE(HatText(z, gast, gastFett ? s.fett : s.normal, Gdiplus::RectF(w / 2 + 2, y, w / 2 - 2, 50)));
    EXPECT_TRUE(HatText(z, zustand, s.normal, Gdiplus::RectF(x, y + 5, w, 24)));
    // Der Stand steht mittig über dem Kasten, unten im Band von 76.
    const Gezeichnet* st = z.Text(stand);
    ASSERT_NE(st, nullptr) << z.Liste();
    EXPECT_NEAR(st->rahmen.X + st->rahmen.Width / 2, w / 2, 0.5f);
    EXPECT_EQ(st->rahmen.Y, y);
    EXPECT_EQ(st->rahmen.Height, 76.0f);
    EXPECT_EQ(st->schrift.name, s.normal.name);
    EXPECT_FALSE(st->schrift.Fett());
}

} // namespace

// Fußball nach einem Spieltag mit Ergebnissen: ein fertiges Spiel 2 : 1 mit aufgeklappter Torliste (Marken,
// Nachspielzeit), ein laufendes 0 : 2 ohne Anstoß, ein offenes. Jeder Text mit Schrift und Rahmen, die Kästen
// mit ihren Farben, die Knöpfe der Torliste, wo die Maus sie sucht.
TEST(IndividuellSpieltag, ZeichnungFussball) {
    Starte(0, [](TurnierFrame& /*rahmen*/, IndividuellesTurnierDok& dok, IndividuellePhasenAnsicht& v) {
        ASSERT_TRUE(dok.FuegePartieHinzu(0, L"Füchse", L"Adler", false, tm{}));
        tm samstag{};
        samstag.tm_year = 2025;
        samstag.tm_mon = 3;
        samstag.tm_mday = 8;
        samstag.tm_hour = 18;
        ASSERT_TRUE(dok.FuegePartieHinzu(0, L"Bären", L"Füchse", true, samstag));
        IndividuellesTurnierDok::Stand fertig;
        fertig.Heim = 2;
        fertig.Gast = 1;
        fertig.Fertig = true;
        ASSERT_TRUE(dok.TrageStandEin(0, 0, fertig));
        Trefferliste nsz = TorVon(1, L"Kane", L"5", 1, 0);
        nsz.Nachspielzeit = true;
        Trefferliste elf = TorVon(1, L"Kane", L"12", 2, 0);
        elf.Elfmeter = elf.Eigentor = true;
        for (const Trefferliste& t : {nsz, elf, TorVon(2, L"Wolf", L"30", 2, 1)}) ASSERT_TRUE(dok.FuegeTorHinzu(0, 0, t));
        IndividuellesTurnierDok::Stand laeuft;
        laeuft.Gast = 2;
        laeuft.Laeuft = true;
        ASSERT_TRUE(dok.TrageStandEin(0, 1, laeuft));
        kvtest::Klicke(v, kvtest::Punkt(v, v.KastenVon(0), 5 + 16, 44 + 16));
        ASSERT_TRUE(dok.IstTorlisteOffen(0, 0));

        // Ohne Anstoß vorn, dann nach Anstoß; die Torliste (drei Tore) schiebt das letzte Spiel nach unten.
        const float w = v.KastenVon(0).Width;
        EXPECT_EQ(w, planbild::KastenBreite(v.GetClientRect().right));
        EXPECT_EQ(v.KastenVon(1).Y, 120.0f);
        EXPECT_EQ(v.KastenVon(0).Y, 200.0f);
        EXPECT_EQ(v.KastenVon(2).Y, 420.0f);
        Zeichnung z;
        Zeichne(v, z);
        {
            SCOPED_TRACE("fertig");
            PruefeKasten(z, v.KastenVon(0), RandGruen, L"Adler", true, L"Bären", false, L"2  :  1",
                         L"07.03.2025  15:30  Ende");
        }
        {
            SCOPED_TRACE("läuft");
            PruefeKasten(z, v.KastenVon(1), RandGelb, L"Füchse", false, L"Adler", true, L"0  :  2", L"läuft");
        }
        {
            SCOPED_TRACE("offen");
            PruefeKasten(z, v.KastenVon(2), RandOffen, L"Bären", false, L"Füchse", false, L"0  :  0",
                         L"08.03.2025  18:00  offen");
        }
        // Die Knöpfe der Torlisten: zu (0), offen (2).
        EXPECT_TRUE(HatSymbol(z, 0, 5, 120 + 44));
        EXPECT_TRUE(HatSymbol(z, 2, 5, 200 + 44));
        EXPECT_TRUE(HatSymbol(z, 0, 5, 420 + 44));

        // Die Torliste: Kopf mit beiden Namen und ihren Knöpfen "Tor dazu", je Tor eine Zeile (Heim rechts
        // bündig bis zur Mitte, Gast ab der Mitte) mit "Tor Löschen" und dem Löschknopf.
        const Schriften s;
        const float gy = 280;
        EXPECT_TRUE(HatForm(z, Gezeichnet::Rechteck, Gdiplus::RectF(0, gy, w, 50 + 3 * 30), TorlisteGrau));
        EXPECT_TRUE(HatText(z, L"Adler : ", s.normal, Gdiplus::RectF(0, gy + 8, w / 2, 55)));
        EXPECT_TRUE(HatText(z, L"Bären", s.normal, Gdiplus::RectF(w / 2, gy + 8, w / 2, 55)));
        for (const int seite : {1, 2}) {
            const Gdiplus::RectF knopf = v.TorKnopfVon(0, seite);
            SCOPED_TRACE(seite);
            EXPECT_EQ(knopf.Y, gy + 5);
            EXPECT_EQ(knopf.Width, 24.0f);
            EXPECT_EQ(seite == 1 ? knopf.X + 24 < w / 2 : knopf.X > w / 2, true) << knopf.X;
            // Das Symbol liegt auf ganzen Pixeln, der Kasten nicht: höchstens ein Pixel daneben.
            const std::vector<Gezeichnet> bilder = z.Von(Gezeichnet::Bild);
            EXPECT_TRUE(std::any_of(bilder.begin(), bilder.end(), [&](const Gezeichnet& b) {
                return b.nummer == 0 && std::abs(b.rahmen.X - knopf.X) < 1 && b.rahmen.Y == knopf.Y;
            })) << knopf.X;
        }
        struct Zeile {
            const wchar_t* text;
            int seite;
        };
        // Mit Halbzeit und Spielzeit 0 (neues Turnier) zählt die Nachspielzeit ab 0.
        const Zeile zeilen[] = {{L"Kane(0)  0' + 5' |NSZ|  1 : 0", 1},
                                {L"Kane(0)  12' |EM|ET|  2 : 0", 1},
                                {L"2 : 1  Wolf(0)  30' |", 2}};
        for (int i = 0; i < 3; ++i) {
            const Zeile& zeile = zeilen[i];
            SCOPED_TRACE(i);
            const float ry = gy + 40 + 30.0f * static_cast<float>(i);
            if (zeile.seite == 1) {
                EXPECT_TRUE(HatText(z, zeile.text, s.normal, Gdiplus::RectF(0, ry, w / 2 + 17, 30)));
                EXPECT_TRUE(HatText(z, L"Tor Löschen", s.normal, Gdiplus::RectF(w - 200, ry, 150, 30)));
            } else {
                EXPECT_TRUE(HatText(z, zeile.text, s.normal, Gdiplus::RectF(w / 2 - 27, ry, w / 2, 30)));
                EXPECT_TRUE(HatText(z, L"Tor Löschen", s.normal, Gdiplus::RectF(w - 155, ry, 150, 30)));
            }
            EXPECT_TRUE(HatSymbol(z, 1, w - 40, ry - 2));
            const Gdiplus::RectF loeschen = v.TorZeileVon(0, i, true), linie = v.TorZeileVon(0, i, false);
            EXPECT_TRUE(loeschen.Equals(Gdiplus::RectF(w - 40, ry - 2, 24, 24))) << loeschen.X << ", " << loeschen.Y;
            EXPECT_TRUE(linie.Equals(Gdiplus::RectF(0, ry - 2, w - 145, 30))) << linie.Width;
        }

        // Während des Abgleichs blinkt das Live-Bild mittig im Kopfband.
        dok.SetOpenligaSyncAktiv(true);
        Zeichne(v, z);
        dok.SetOpenligaSyncAktiv(false);
        const std::vector<Gezeichnet> bilder = z.Von(Gezeichnet::Bild);
        const float mitte = static_cast<float>(v.GetClientRect().right / 2 - 60);
        EXPECT_TRUE(std::any_of(bilder.begin(), bilder.end(),
                                [&](const Gezeichnet& b) {
                                    return b.nummer < 0 && b.rahmen.X == mitte && b.rahmen.Width > 0;
                                }));
    });
}

// Eishockey: der Stand mit den Dritteln, Verlängerung oder Penaltyschießen dahinter, und wie entschieden.
TEST(IndividuellSpieltag, ZeichnungEishockey) {
    Starte(1, [](TurnierFrame& /*rahmen*/, IndividuellesTurnierDok& dok, IndividuellePhasenAnsicht& v) {
        ASSERT_TRUE(dok.FuegePartieHinzu(0, L"Bären", L"Füchse", false, tm{}));
        IndividuellesTurnierDok::Stand ot;
        ot.Heim = 3;
        ot.Gast = 2;
        ot.Fertig = true;
        ot.Art = EHEntscheidung::Overtime;
        const int drittelOt[] = {1, 0, 0, 1, 1, 1, 1, 0, 0, 0};
        std::copy(std::begin(drittelOt), std::end(drittelOt), ot.Drittel);
        ASSERT_TRUE(dok.TrageStandEin(0, 0, ot));
        IndividuellesTurnierDok::Stand ps;
        ps.Heim = 1;
        ps.Gast = 2;
        ps.Fertig = true;
        ps.Art = EHEntscheidung::Penalty;
        const int drittelPs[] = {1, 0, 0, 1, 0, 0, 0, 0, 0, 1};
        std::copy(std::begin(drittelPs), std::end(drittelPs), ps.Drittel);
        ASSERT_TRUE(dok.TrageStandEin(0, 1, ps));
        Zeichnung z;
        Zeichne(v, z);
        {
            SCOPED_TRACE("Overtime");
            PruefeKasten(z, v.KastenVon(0), RandGruen, L"Adler", true, L"Bären", false,
                         L"3 : 2 (1:0 ; 0:1 ; 1:1 ; 1:0)", L"07.03.2025  15:30  Ende Overtime");
        }
        {
            SCOPED_TRACE("Penalty");
            PruefeKasten(z, v.KastenVon(1), RandGruen, L"Bären", false, L"Füchse", true,
                         L"1 : 2 (1:0 ; 0:1 ; 0:0 ; 0:0 ; 0:1)", L"Ende Penalty");
        }
    });
}

// Logos, die nur der Teilnehmerspeicher kennt: je Name einmal gefragt, auch wenn er keines hat; das zweite
// Bild fragt nicht mehr. Ändert der Speicher ein Logo, zeichnet das nächste Bild das neue.
TEST(IndividuellSpieltag, LogosAusDemSpeicherGemerkt) {
    Starte(3, [](TurnierFrame& /*rahmen*/, IndividuellesTurnierDok& dok, IndividuellePhasenAnsicht& v) {
        auto* app = dynamic_cast<kvtest::PruefApp*>(Zeichenvorrat::Get());
        ASSERT_NE(app, nullptr);
        TeilnehmerSpeicher& speicher = app->GetSpeicher();
        ASSERT_TRUE(speicher.IstTeilnehmerDbOffen());
        const int icon = app->LegeLogoAn(L"Wappen", RGB(200, 0, 0));
        ASSERT_GE(icon, 0);
        ASSERT_TRUE(speicher.SpeichereTeilnehmerIcon(L"Adler", L"Wappen", icon));
        ASSERT_EQ(dok.FindeTeilnehmer(L"Adler")->ImageListName.getCount(), 0);
        const float logoY = v.KastenVon(0).Y + 26;
        auto logos = [&](const Zeichnung& z) {
            const std::vector<Gezeichnet> bilder = z.Von(Gezeichnet::Bild);
            return std::count_if(bilder.begin(), bilder.end(),
                                 [&](const Gezeichnet& b) { return b.nummer == icon && b.rahmen.Y == logoY; });
        };
        struct Bild {
            const char* name;
            const wchar_t* neuesLogo; // vorher im Speicher gesetzt
            unsigned long long abfragen;
            long long logos;
        };
        const Bild bilder[] = {
            {"erstes Bild: Adler und Bären", nullptr, 2, 1},
            {"zweites Bild", nullptr, 0, 1},
            {"Bären bekommt ein Logo", L"Bären", 2, 2},
            {"danach", nullptr, 0, 2},
        };
        const int status = dok.GetAenderungsStatus();
        Zeichnung z;
        for (const Bild& b : bilder) {
            SCOPED_TRACE(b.name);
            if (b.neuesLogo) {
                ASSERT_TRUE(speicher.SpeichereTeilnehmerIcon(b.neuesLogo, L"Wappen", icon));
            }
            const unsigned long long vorher = speicher.GetIconAbfragen();
            Zeichne(v, z);
            EXPECT_EQ(speicher.GetIconAbfragen() - vorher, b.abfragen);
            EXPECT_EQ(logos(z), b.logos);
        }
        // Zeichnen schreibt nichts in den Plan.
        EXPECT_EQ(dok.GetAenderungsStatus(), status);
        EXPECT_EQ(dok.FindeTeilnehmer(L"Bären")->ImageListName.getCount(), 0);
    });
}
