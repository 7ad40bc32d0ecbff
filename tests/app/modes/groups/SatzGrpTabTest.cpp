// Der Satzmodus Gruppe im echten Programm: neu über den Rahmen mit "Satz Runde" als K.-o.-Phase, Sätze durch
// Klicken in die Seite einer Gruppe über den echten Satzdialog (der letzte Satz erst, wenn er entscheidet; ein
// Unentschieden abgelehnt), die Tabelle am Rand; gespeichert samt Begleitdatei, wieder geöffnet und noch einmal
// gespeichert: dieselben Bytes. Bilder unter bilder\SatzGruppen_*.png.
#include "app/modes/groups/GruppenAnmeldung.h"
#include "app/modes/groups/SatzGrpAnmeldung.h"
#include "app/modes/groups/SatzGrpAnsicht.h"
#include "app/modes/groups/SatzGrpDok.h"
#include "app/modes/groups/SatzGrpTab.h"
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/modes/rounds/SatzTurnierDok.h"
#include "app/resources/FolgeplanDialogeIds.h"
#include "app/resources/GruppenAnsichtenIds.h"
#include "app/resources/RundenAnsichtenIds.h"
#include "app/resources/SatzGrpAnsichtenIds.h"
#include "app/shell/program/DialogEinstellungen.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/views/ReiterBild.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvLeinwand.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvRundenHilfe.h"

#include <commctrl.h>

#include <cstring>

using kvtest::PruefApp;
using kvtest::runden::Ergebnis;

namespace {

ModusEinstellungen Einstellungen() {
    ModusEinstellungen e;
    e.Modus = SatzGrpDok::Modus;
    e.AnzahlGruppen = 2;
    e.TeilnehmerProGruppe = 4;
    e.AnzahlTeilnehmer = 8;
    e.SatzBestOf = 3;
    e.SpieleProPartie = 1;
    e.LetzterSatzTiebreak = true;
    e.PunkteSieg = 2;
    e.PunkteUnentschieden = 1;
    e.Titel = L"Satzgruppen";
    return e;
}

// Ein Klick mitten in den Satz s von Spiel 0; der echte Dialog bekommt e, nach jeder Meldung (mit OK
// beantwortet) den nächsten Eintrag aus danach.
void KlickeSatz(SatzGrpTab& tab, const SatzJgJRundenPartie& p, int s, const Ergebnis& e,
                std::initializer_list<Ergebnis> danach = {}) {
    kvtest::runden::FuehreErgebnis(e);
    for (const Ergebnis& weiter : danach) {
        kvtest::AntworteMit(IDOK);
        kvtest::runden::FuehreErgebnis(weiter);
    }
    tab.UpdateWindow();
    const Gdiplus::RectF& k = p.Spiele[0].Saetze[s].SatzBox;
    kvtest::Klicke(tab, static_cast<int>(k.X + k.Width / 2) - tab.GetScrollPosx(),
                   static_cast<int>(k.Y + k.Height / 2) - tab.GetScrollPosy());
    kvtest::PumpeNachrichten();
}

std::string Zaehler(const Teilnehmer& t) {
    const int* z = t.Zaehler;
    return std::to_string(z[TzSpiele]) + " " + std::to_string(z[TzSiege]) + "/" + std::to_string(z[TzNiederlagen]) +
           " " + std::to_string(z[TzToreFuer]) + ":" + std::to_string(z[TzToreGegen]) + " " +
           std::to_string(z[TzPunkte]);
}

TEST(SatzGrpTab, SaetzeDurchKlickenMitKoSeite) {
    kvtest::TempOrdner temp;
    PruefApp app;
    app.ohneSpeicherfrage = true;
    app.pruefe = [&](PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        rahmen.SetWindowPos(HWND_TOP, 0, 0, 1280, 1000, SWP_SHOWWINDOW);
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) {
            kvtest::Druecke(d, IDC_FP_PLAN1);
            ::SendDlgItemMessageW(d, IDC_FP_TEILNEHMER, CB_SETCURSEL, 0, 0);
            kvtest::Druecke(d, IDC_FP_BESTOF3);
            kvtest::Druecke(d, IDOK);
        });
        auto* dok = kvtest::LegeAn<SatzGrpDok>(rahmen, Einstellungen(), SlotSatzGrp);
        ASSERT_NE(dok, nullptr);
        EXPECT_EQ(dok->GetKoArt(), 1);
        ASSERT_NE(dynamic_cast<SatzTurnierDok*>(rahmen.GetApp().GetDokument(SlotSatzTurnier)), nullptr);
        auto* tab = dynamic_cast<SatzGrpTab*>(rahmen.GetHauptAnsicht(SlotSatzGrp));
        ASSERT_NE(tab, nullptr);
        ASSERT_NE(dynamic_cast<SatzGrpAnsicht*>(rahmen.GetBereich(SlotSatzGrp)), nullptr);
        // Zwei Gruppen und die Seite der Phase.
        ASSERT_EQ(::SendMessageW(tab->GetReiter(), TCM_GETITEMCOUNT, 0, 0), 3);
        CFenster* seite = rahmen.GetHauptAnsicht(SlotSatzTurnier);
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(::GetParent(*seite), static_cast<HWND>(*tab));
        EXPECT_EQ(kvtest::Text(rahmen.GetStatusLeiste().GetText(1)),
                  L"Anzahl Gruppen: 2  Anzahl Partien pro Gruppe: 6");

        const wchar_t* namen[] = {L"Aachen", L"Bochum", L"Celle", L"Dessau", L"Essen", L"Fulda", L"Gotha", L"Hamm"};
        for (int i = 0; i < 8; ++i) ASSERT_TRUE(dok->BenenneTeilnehmer(dok->GetTeilnehmer(i), KvStringW(namen[i])));
        ASSERT_TRUE(tab->WaehleReiter(1));
        EXPECT_FALSE(::IsWindowVisible(*seite));
        kvtest::PumpeNachrichten();

        SatzJgJRundenPartie* p = dok->FindePartie(KvStringW(L"Essen"), KvStringW(L"Gotha"));
        ASSERT_NE(p, nullptr);
        KlickeSatz(*tab, *p, 0, {Ergebnis::Normal, 25, 20});
        // Der dritte Satz ist erst bei 1:1 dran: kein Dialog.
        kvtest::LeereDialoge();
        tab->UpdateWindow();
        const Gdiplus::RectF& dritter = p->Spiele[0].Saetze[2].SatzBox;
        kvtest::Klicke(*tab, static_cast<int>(dritter.X + 25) - tab->GetScrollPosx(),
                       static_cast<int>(dritter.Y + 15) - tab->GetScrollPosy());
        kvtest::PumpeNachrichten();
        EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{});
        KlickeSatz(*tab, *p, 1, {Ergebnis::Normal, 20, 25});
        // Unentschieden abgelehnt, dann der Tiebreak 10:8: ein Punkt, Spiel 2:1, Partie fertig.
        KlickeSatz(*tab, *p, 2, {Ergebnis::Normal, 8, 8}, {{Ergebnis::Normal, 10, 8}});
        EXPECT_EQ(p->Spiele[0].SaetzeHeim, 2);
        EXPECT_EQ(p->SpieleHeim, 1);
        EXPECT_EQ(Zaehler(*p->Heim), "1 1/0 46:45 2");
        EXPECT_EQ(Zaehler(*p->Gast), "1 0/1 45:45 0");
        EXPECT_EQ(kvtest::Text(dok->GetTabelle(1)[0].Tln->Name), L"Essen");
        // Ein laufender Satz der nächsten Partie, für das Bild.
        SatzJgJRundenPartie* q = dok->FindePartie(KvStringW(L"Essen"), KvStringW(L"Hamm"));
        ASSERT_NE(q, nullptr);
        KlickeSatz(*tab, *q, 0, {Ergebnis::Aktiv, 12, 9});
        EXPECT_TRUE(q->Spiele[0].Saetze[0].SatzLaeuft);
        EXPECT_EQ(Zaehler(*q->Heim), "1 1/0 46:45 2");
        // Ein fertiger Satz erst nach der Frage.
        kvtest::AntworteMit(IDYES);
        KlickeSatz(*tab, *p, 0, {Ergebnis::Normal, 25, 23});
        EXPECT_EQ(Zaehler(*p->Heim), "1 1/0 46:48 2");
        EXPECT_TRUE(dok->IstStimmig());
        EXPECT_EQ(dok->GetAenderungsStatus(), 1);

        rahmen.UpdateWindow();
        kvtest::PumpeNachrichten();
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"SatzGruppen_GruppeB.png")));
        // Die Tabelle am Rand trägt beide Gruppen untereinander, gleich welcher Reiter gewählt ist.
        SIZE bereich{};
        rahmen.GetBereich(SlotSatzGrp)->GetClientRange(&bereich);
        EXPECT_EQ(bereich.cy, 5 + 2 * tabellenbild::GruppenSchritt(4));

        // Der Titel aus den Einstellungen gilt auch für die Satzrunden der Phase.
        kvtest::FuehreDialog([](HWND d) {
            kvtest::Tippe(d, DialogEinstellungen::IdTitel, L"Kreispokal");
            kvtest::Druecke(d, IDOK);
        });
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlEinstellungen, 0);
        EXPECT_EQ(kvtest::Text(dok->GetTitel()), L"Kreispokal");
        EXPECT_EQ(kvtest::Text(dynamic_cast<SatzTurnierDok*>(rahmen.GetApp().GetDokument(SlotSatzTurnier))->GetTitel()),
                  L"Kreispokal");

        // Gruppen und Satzrunden mit drei Sätzen folgen keiner Liga: "Import OpenligaDB" nennt nur die Gruppe
        // (sie wird zuerst geprüft), ohne Abruf, und nichts startet.
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDOK);
        rahmen.SendMessageW(WM_COMMAND, ID_SATZGRP_IMPORT_OPENLIGA, 0);
        EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Satz Gruppe"});
        EXPECT_FALSE(dok->IstOpenligaAktiv());
        EXPECT_FALSE(dynamic_cast<SatzTurnierDok*>(rahmen.GetApp().GetDokument(SlotSatzTurnier))->IstOpenligaSyncAktiv());
        kvtest::LeereDialoge();

        // Die Seite der Phase unter ihrem Reiter; die Befehle aus dem Menü der Phase erreichen sie.
        ASSERT_TRUE(tab->WaehleReiter(2));
        EXPECT_TRUE(::IsWindowVisible(*seite));
        HWND gezeigt = nullptr;
        kvtest::FuehreDialog([&](HWND d) {
            gezeigt = d;
            ::PostMessageW(d, WM_COMMAND, IDCANCEL, 0);
        });
        rahmen.SendMessageW(WM_COMMAND, ID_SATZ_ZEITPLAN, 0);
        EXPECT_NE(gezeigt, nullptr);
        kvtest::LeereDialoge();
        ASSERT_TRUE(tab->WaehleReiter(1));

        // Neben den Reitern liegt der Grund der Ansichten, nicht der des Systems.
        RECT streifen{};
        ::GetClientRect(tab->GetReiter(), &streifen);
        kvtest::Leinwand grund(streifen.right, streifen.bottom, kvtest::farben::Rot);
        ::SendMessageW(tab->GetReiter(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(grund.Dc()), 0);
        EXPECT_EQ(grund.Pixel(streifen.right - 3, 1), reiterbild::Gewaehlt);
        // Die Tabelle am Rand, niedriger als ihre Gruppen: eine Zeile hinunter rollt 60 Pixel.
        CFenster* rand = rahmen.GetBereich(SlotSatzGrp);
        rahmen.SetWindowPos(HWND_TOP, 0, 0, 1280, 400, SWP_SHOWWINDOW);
        kvtest::PumpeNachrichten();
        rand->SendMessageW(WM_VSCROLL, SB_LINEDOWN, 0);
        EXPECT_EQ(rand->GetScrollPosy(), 60);
        rand->SendMessageW(WM_VSCROLL, SB_TOP, 0);
        rahmen.SetWindowPos(HWND_TOP, 0, 0, 1280, 1000, SWP_SHOWWINDOW);
        kvtest::PumpeNachrichten();

        // Speichern: Hauptdatei und Begleitdatei; geöffnet und wieder gespeichert dieselben Bytes.
        const std::wstring datei = temp.Datei(L"satz.sgr");
        const std::wstring begleiter = temp.Datei(L"satz.gst");
        {
            kvtest::DateiWahlVorgabe wahl;
            wahl.antworten = {datei};
            EXPECT_EQ(kvtest::Text(rahmen.Speichern()), datei);
        }
        EXPECT_TRUE(rahmen.SchliesseTurnier());
        const std::vector<unsigned char> haupt = kvtest::LeseDatei(datei);
        const std::vector<unsigned char> ko = kvtest::LeseDatei(begleiter);
        ASSERT_GT(haupt.size(), 100u);
        ASSERT_GT(ko.size(), 10u);
        // Die Maße der Tabellen am Rand stehen in der Datei (Breite bei 88, Höhe bei 96).
        int tabelle[2] = {};
        std::memcpy(&tabelle[0], &haupt[88], 4);
        std::memcpy(&tabelle[1], &haupt[96], 4);
        EXPECT_EQ(tabelle[0], 50);
        EXPECT_EQ(tabelle[1], 61 + 2 * (50 * 4 + 86)); // zwei Gruppen zu vier
        ASSERT_TRUE(rahmen.OeffneDatei(KvStringW(datei.c_str())));
        ASSERT_NE(rahmen.GetApp().GetDokument(SlotSatzTurnier), nullptr);
        tab = dynamic_cast<SatzGrpTab*>(rahmen.GetHauptAnsicht(SlotSatzGrp));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(::SendMessageW(tab->GetReiter(), TCM_GETITEMCOUNT, 0, 0), 3);
        // Den gezeigten Reiter hält die Datei dieser Art nicht: geöffnet wird die erste Gruppe.
        EXPECT_EQ(::SendMessageW(tab->GetReiter(), TCM_GETCURSEL, 0, 0), 0);
        // Zerstört ihr Besitzer die Seite der Phase, steht die Gruppe davor und ist die aktive: gezeichnet und
        // gespeichert wird sie (die Datei gleicht der mit Gruppe B gespeicherten).
        auto* offen = dynamic_cast<SatzGrpDok*>(rahmen.GetApp().GetDokument(SlotSatzGrp));
        ASSERT_NE(offen, nullptr);
        ASSERT_TRUE(tab->WaehleReiter(0));
        ASSERT_TRUE(tab->WaehleReiter(2));
        ::DestroyWindow(*rahmen.GetHauptAnsicht(SlotSatzTurnier));
        EXPECT_EQ(::SendMessageW(tab->GetReiter(), TCM_GETITEMCOUNT, 0, 0), 2);
        EXPECT_EQ(::SendMessageW(tab->GetReiter(), TCM_GETCURSEL, 0, 0), 1);
        EXPECT_FALSE(tab->SeiteAktiv());
        EXPECT_EQ(offen->GetAktiveGruppe(), 1);
        rahmen.GetApp().GetDokument(SlotSatzGrp)->SetAenderungsStatus(1);
        EXPECT_EQ(kvtest::Text(rahmen.Speichern()), datei);
        EXPECT_TRUE(rahmen.SchliesseTurnier());
        EXPECT_EQ(kvtest::LeseDatei(datei), haupt);
        EXPECT_EQ(kvtest::LeseDatei(begleiter), ko);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

// Das Kontextmenü auf einem Namen: Tauschen nimmt Spiele, Sätze und Punkte mit, die Tabellen bleiben; "Logo
// entfernen" rechts trifft den Gast. "Suchen" aus dem Menü läuft über alle Gruppen und wählt den Reiter des
// Treffers; nach dem letzten kommt die Meldung und die Suche beginnt von vorn.
TEST(SatzGrpTab, KontextmenueUndSuche) {
    kvtest::TempOrdner temp;
    PruefApp app;
    app.ohneSpeicherfrage = true;
    app.pruefe = [&](PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        rahmen.SetWindowPos(HWND_TOP, 0, 0, 1280, 1000, SWP_SHOWWINDOW);
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) {
            kvtest::Druecke(d, IDC_FP_PLAN1);
            ::SendDlgItemMessageW(d, IDC_FP_TEILNEHMER, CB_SETCURSEL, 0, 0);
            kvtest::Druecke(d, IDC_FP_BESTOF3);
            kvtest::Druecke(d, IDOK);
        });
        auto* dok = kvtest::LegeAn<SatzGrpDok>(rahmen, Einstellungen(), SlotSatzGrp);
        ASSERT_NE(dok, nullptr);
        auto* tab = dynamic_cast<SatzGrpTab*>(rahmen.GetHauptAnsicht(SlotSatzGrp));
        ASSERT_NE(tab, nullptr);
        const wchar_t* namen[] = {L"Aachen", L"Bochum", L"Celle", L"Dessau", L"Essen", L"Fulda", L"Gotha", L"Hamm"};
        for (int i = 0; i < 8; ++i) ASSERT_TRUE(dok->BenenneTeilnehmer(dok->GetTeilnehmer(i), KvStringW(namen[i])));
        ASSERT_TRUE(tab->WaehleReiter(1));
        kvtest::PumpeNachrichten();
        SatzJgJRundenPartie* p = dok->FindePartie(KvStringW(L"Essen"), KvStringW(L"Gotha"));
        ASSERT_NE(p, nullptr);
        KlickeSatz(*tab, *p, 0, {Ergebnis::Normal, 25, 20});
        Teilnehmer* essen = p->Heim;
        Teilnehmer* gotha = p->Gast;
        const std::string vorher = Zaehler(*essen);
        const auto namensfeld = [&](bool heim) {
            const Gdiplus::RectF& r = p->Rechteck;
            const float mitte = r.X + r.Width / 2;
            return POINT{static_cast<int>(heim ? mitte - 60 : mitte + 60) - tab->GetScrollPosx(),
                         static_cast<int>(r.Y + 35) - tab->GetScrollPosy()};
        };

        dok->SetAenderungsStatus(0);
        POINT pt = namensfeld(true);
        kvtest::WaehleKontextBefehl(*tab, pt.x, pt.y, ID_GRP_VERTAUSCHEN);
        EXPECT_EQ(p->Heim, gotha);
        EXPECT_EQ(p->Gast, essen);
        EXPECT_EQ(p->Spiele[0].Saetze[0].PunkteHeim, 20);
        EXPECT_EQ(p->Spiele[0].Saetze[0].PunkteGast, 25);
        EXPECT_EQ(p->Spiele[0].SaetzeGast, 1);
        EXPECT_EQ(Zaehler(*essen), vorher);
        EXPECT_EQ(dok->GetAenderungsStatus(), 1);
        EXPECT_TRUE(dok->IstStimmig());

        for (Teilnehmer* t : {essen, gotha}) {
            t->ImageListName = L"Liga";
            t->IndexIcon = 0;
        }
        dok->SetAenderungsStatus(0);
        tab->UpdateWindow();
        pt = namensfeld(false);
        kvtest::WaehleKontextBefehl(*tab, pt.x, pt.y, ID_GRP_LOGO_ENTFERNEN);
        EXPECT_EQ(essen->IndexIcon, -1);
        EXPECT_EQ(gotha->IndexIcon, 0);
        EXPECT_EQ(dok->GetAenderungsStatus(), 1);
        // Neben den Namen kein Menü, also auch kein Befehl.
        kvtest::WaehleKontextBefehl(*tab, 5, 5, ID_GRP_LOGO_ENTFERNEN);
        EXPECT_EQ(gotha->IndexIcon, 0);

        rahmen.SendMessageW(WM_COMMAND, ID_SATZGRP_SUCHEN, 0);
        ASSERT_TRUE(::IsWindow(tab->GetSuchDialog()));
        SuchAnfrage anfrage;
        anfrage.Name1 = L"Aachen";
        for (int schritt = 0; schritt < 3; ++schritt) {
            SCOPED_TRACE(schritt);
            tab->SendMessageW(DialogOLDBSuchen::SuchNachricht(), 0, reinterpret_cast<LPARAM>(&anfrage));
            EXPECT_EQ(dok->GetAktiveGruppe(), 0);
            EXPECT_EQ(tab->GetSuchGruppe(), 0);
            EXPECT_GT(tab->GetSuchPosition(), schritt);
        }
        kvtest::LeereDialoge();
        tab->SendMessageW(DialogOLDBSuchen::SuchNachricht(), 0, reinterpret_cast<LPARAM>(&anfrage));
        EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Suche"});
        EXPECT_EQ(tab->GetSuchPosition(), 0);
        // Ein Name aus Gruppe B wählt deren Reiter.
        anfrage.Name1 = L"Hamm";
        tab->SendMessageW(DialogOLDBSuchen::SuchNachricht(), 0, reinterpret_cast<LPARAM>(&anfrage));
        EXPECT_EQ(dok->GetAktiveGruppe(), 1);
        EXPECT_EQ(tab->GetSuchGruppe(), 1);
        kvtest::SchliesseOhneSpeichern(rahmen);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

} // namespace
