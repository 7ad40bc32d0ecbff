// Das Gruppenturnier im echten Programm: neu über den Rahmen, die WM 2022 Spiel für Spiel über die Spielzeilen
// des Reitercontainers und den echten Ergebnisdialog eingetragen, bis die Tabellen den berechneten gleichen;
// die Tabelle am Rand folgt dem gewählten Reiter. Der Ausdruck: erst die Gruppen als linierte Tabellen, dann auf
// Wunsch die Spiele, jede Seite mit "Seite %d von %d". Bilder unter bilder\Gruppen_*.png.
// KV_TEST_DRUCKER: druckt über den gemeinsamen Standarddrucker.
#include "app/modes/groups/GruppenAnmeldung.h"
#include "app/modes/groups/GruppenAnsicht.h"
#include "app/modes/groups/GruppenPhasenAnsicht.h"
#include "app/modes/groups/GruppenTab.h"
#include "app/modes/knockout/KOAnmeldung.h"
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/resources/FolgeplanDialogeIds.h"
#include "app/resources/KOAnsichtenIds.h"
#include "app/resources/RundenAnsichtenIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/kinds/TabellenBereichAndocken.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/views/ReiterBild.h"
#include "gantrel/window/KvSeitenAnsicht.h"
#include "tests/app/modes/groups/GruppenTestHilfe.h"
#include "tests/support/KvDruckProbe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvLeinwand.h"
#include "tests/support/KvPlanHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvZeichnung.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

using namespace grptest;
using kvtest::PruefApp;

namespace {

// Ein Klick auf das Spiel in der Seite seiner Gruppe; der echte Ergebnisdialog bekommt die Tore und "Fertig".
void TrageEin(GruppenTab& tab, const Partie& p, int heim, int gast) {
    GruppenPhasenAnsicht* seite = tab.GetAktiveSeite();
    ASSERT_NE(seite, nullptr);
    seite->UpdateWindow();
    kvtest::FuehreDialog([heim, gast](HWND d) {
        kvtest::Tippe(d, IDC_ERG_TORE1, std::to_wstring(heim).c_str());
        kvtest::Tippe(d, IDC_ERG_TORE2, std::to_wstring(gast).c_str());
        kvtest::Druecke(d, IDOK);
    });
    kvtest::Klicke(*seite, kvtest::Punkt(*seite, p.Rechteck, static_cast<int>(p.Rechteck.Width) / 2, 20));
    kvtest::PumpeNachrichten();
}

TEST(GruppenTab, Wm2022UeberDieSpielzeilen) {
    const std::string json = Echtdaten(L"openfootball/worldcup.2022.json");
    const std::string csv = Echtdaten(L"openfootball/worldcup.2022.group-standings.csv");
    if (json.empty() || csv.empty()) KV_FEHLT("Echtdaten fehlen (KV_REALDATA)");
    const std::vector<Echtspiel> spiele = WmSpiele(AusUtf8(json));
    const std::vector<Zeile> tabelle = Tabellen(AusUtf8(csv));
    kvtest::TempOrdner temp;
    PruefApp app;
    app.ohneSpeicherfrage = true;
    app.pruefe = [&](PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        rahmen.SetWindowPos(HWND_TOP, 0, 0, 1280, 1000, SWP_SHOWWINDOW);
        int g = 0;
        const std::vector<std::wstring> namen = GruppenTeams(tabelle, g);
        kvtest::LeereDialoge();
        auto* dok = kvtest::LegeAn<GruppenTurnierDok>(rahmen, Einstellungen(g, 4), SlotGruppen);
        ASSERT_NE(dok, nullptr);
        EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Folgeplan"});
        auto* tab = dynamic_cast<GruppenTab*>(rahmen.GetHauptAnsicht(SlotGruppen));
        ASSERT_NE(tab, nullptr);
        ASSERT_NE(dynamic_cast<GruppenAnsicht*>(rahmen.GetBereich(SlotGruppen)), nullptr);
        EXPECT_EQ(::SendMessageW(tab->GetReiter(), TCM_GETITEMCOUNT, 0, 0), 8);
        for (int i = 0; i < dok->GetAnzahlTeilnehmer(); ++i)
            ASSERT_TRUE(dok->BenenneTeilnehmer(dok->GetTeilnehmer(i), KvStringW(namen[i].c_str())));
        kvtest::PumpeNachrichten();

        for (const Echtspiel& s : spiele) {
            SCOPED_TRACE(kvtest::Utf8(s.heim + L" - " + s.gast));
            int index = -1;
            Partie* p = dok->FindePartie(0, s.heim.c_str(), s.gast.c_str(), index);
            if (!p) {
                p = dok->FindePartie(0, s.gast.c_str(), s.heim.c_str(), index);
                ASSERT_NE(p, nullptr);
                ASSERT_TRUE(dok->TauscheSeiten(p));
            }
            ASSERT_TRUE(tab->WaehleReiter(index / dok->GetPartienProGruppe()));
            kvtest::LeereDialoge();
            ASSERT_NO_FATAL_FAILURE(TrageEin(*tab, *p, s.toreHeim, s.toreGast));
            ASSERT_TRUE(p->Fertig);
        }
        // Nach dem letzten Spiel sagt die Seite, dass die Gruppenphase gespielt ist.
        EXPECT_EQ(kvtest::DialogTitel(), (std::vector<std::wstring>{L"Ergebnis", L"Gruppenphase!"}));
        EXPECT_EQ(dok->GetOffenePartien(), 0);
        PruefeTabellen(*dok, tabelle);
        EXPECT_EQ(kvtest::Text(rahmen.GetStatusLeiste().GetText(1)), L"Anzahl der noch zu spielenden Partien: 0");

        // Ein fertiges Spiel ändern: erst die Frage, dann der Dialog.
        Partie* erstes = dok->GetPartie(0);
        ASSERT_TRUE(tab->WaehleReiter(0));
        kvtest::AntworteMit(IDYES);
        TrageEin(*tab, *erstes, erstes->ToreHeim, erstes->ToreGast + 5);
        EXPECT_EQ(dok->GetOffenePartien(), 0);
        EXPECT_TRUE(dok->IstStimmig());

        ASSERT_TRUE(tab->WaehleReiter(4));
        kvtest::PumpeNachrichten();
        rahmen.UpdateWindow();
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"Gruppen_WM_GruppeE.png")));
        kvtest::SchliesseOhneSpeichern(rahmen);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

// Die Tabelle am Rand zeigt alle Gruppen untereinander; Namen werden in jeder Gruppe bearbeitet, Enter springt
// zur nächsten Zeile, hinter der letzten Gruppe zur ersten Zeile der ersten.
TEST(GruppenAnsicht, AlleGruppenUntereinanderMitNamensfeld) {
    kvtest::TempOrdner temp;
    PruefApp app;
    app.ohneSpeicherfrage = true;
    app.pruefe = [&](PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        rahmen.SetWindowPos(HWND_TOP, 0, 0, 1280, 1000, SWP_SHOWWINDOW);
        kvtest::LeereDialoge();
        auto* dok = kvtest::LegeAn<GruppenTurnierDok>(rahmen, Einstellungen(3, 2), SlotGruppen);
        ASSERT_NE(dok, nullptr);
        for (int i = 0; i < dok->GetAnzahlTeilnehmer(); ++i)
            ASSERT_TRUE(dok->BenenneTeilnehmer(dok->GetTeilnehmer(i), KvStringW((L"T" + std::to_wstring(i + 1)).c_str())));
        auto* bereich = dynamic_cast<GruppenAnsicht*>(rahmen.GetBereich(SlotGruppen));
        ASSERT_NE(bereich, nullptr);
        HWND pane = *bereich;
        SIZE groesse{};
        bereich->GetClientRange(&groesse);
        EXPECT_EQ(groesse.cx, 630);
        EXPECT_EQ(groesse.cy, 5 + 3 * (86 + 2 * 50));
        {
            kvtest::Zeichnung mitschrift;
            bereich->InvalidateRect(nullptr, FALSE);
            bereich->UpdateWindow();
            for (const wchar_t* text : {L"Gruppe A", L"Gruppe B", L"Gruppe C"})
                EXPECT_TRUE(mitschrift.Hat(text)) << kvtest::Utf8(text);
        }
        const auto zeile = [&]() -> const Tabellenreihe* { return bereich->GetBearbeiteteReihe(); };
        HWND edit = bereich->GetEdit();
        // Gruppe B, zweite Zeile: 61 + 186 + 50; links vom Namen (x < 40) trifft nichts.
        const int obenB1 = 61 + 186 + 50;
        kvtest::Klicke(pane, 20, obenB1 + 10);
        EXPECT_EQ(zeile(), nullptr);
        kvtest::Klicke(pane, 100, obenB1 + 10);
        ASSERT_EQ(zeile(), &dok->GetTabelle(1)[1]);
        EXPECT_EQ(bereich->GetEditRect().top, obenB1);
        kvtest::Tippe(pane, GruppenAnsicht::EditId, L"Neu");
        ::SendMessageW(edit, WM_CHAR, VK_RETURN, 1);
        EXPECT_EQ(Text(dok->GetTabelle(1)[1].Tln->Name), L"Neu");
        EXPECT_EQ(zeile(), &dok->GetTabelle(2)[0]);
        EXPECT_EQ(bereich->GetEditRect().top, 61 + 2 * 186);
        // Die letzte Zeile der letzten Gruppe führt zurück zur ersten.
        ::SendMessageW(edit, WM_CHAR, VK_RETURN, 1);
        ::SendMessageW(edit, WM_CHAR, VK_RETURN, 1);
        EXPECT_EQ(zeile(), &dok->GetTabelle(0)[0]);
        EXPECT_EQ(bereich->GetEditRect().top, 61);
        EXPECT_EQ(bereich->GetScrollPosy(), 0);
        // Ein vergebener Name, mit einem Klick übernommen: nichts gespeichert, keine Meldung, die angeklickte
        // Zeile öffnet. Mit Enter bleibt es bei "Name doppelt", das Feld steht.
        const std::wstring eigener = Text(dok->GetTabelle(0)[0].Tln->Name);
        const std::wstring vergeben = Text(dok->GetTabelle(1)[0].Tln->Name);
        kvtest::LeereDialoge();
        kvtest::Tippe(pane, GruppenAnsicht::EditId, vergeben.c_str());
        kvtest::Klicke(pane, 100, obenB1 + 10);
        EXPECT_EQ(Text(dok->GetTabelle(0)[0].Tln->Name), eigener);
        EXPECT_TRUE(kvtest::DialogTitel().empty());
        EXPECT_EQ(zeile(), &dok->GetTabelle(1)[1]);
        kvtest::Tippe(pane, GruppenAnsicht::EditId, vergeben.c_str());
        ::SendMessageW(edit, WM_CHAR, VK_RETURN, 1);
        EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Name doppelt"});
        EXPECT_NE(Text(dok->GetTabelle(1)[1].Tln->Name), vergeben);
        EXPECT_EQ(zeile(), &dok->GetTabelle(1)[1]);
        kvtest::PumpeNachrichten();
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"Gruppen_Tabellen.png")));
        // Neben den Reitern liegt der Grund der Ansichten, nicht der des Systems.
        auto* tab = dynamic_cast<GruppenTab*>(rahmen.GetHauptAnsicht(SlotGruppen));
        ASSERT_NE(tab, nullptr);
        RECT streifen{};
        ::GetClientRect(tab->GetReiter(), &streifen);
        kvtest::Leinwand grund(streifen.right, streifen.bottom, kvtest::farben::Rot);
        ::SendMessageW(tab->GetReiter(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(grund.Dc()), 0);
        EXPECT_EQ(grund.Pixel(streifen.right - 3, 1), reiterbild::Gewaehlt);
        // Niedriger, als die Tabellen reichen: eine Zeile hinunter rollt 60 Pixel.
        rahmen.SetWindowPos(HWND_TOP, 0, 0, 1280, 400, SWP_SHOWWINDOW);
        kvtest::PumpeNachrichten();
        ::SendMessageW(pane, WM_VSCROLL, SB_LINEDOWN, 0);
        EXPECT_EQ(bereich->GetScrollPosy(), 60);
        kvtest::SchliesseOhneSpeichern(rahmen);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

// Jede K.-o.-Phase mit eigener Seite (Runden, K.-o.-Baum, Satzrunden) steht unter einem eigenen Reiter hinter
// den Gruppen, die Begleitdatei liegt neben der Gruppendatei, und nach dem Öffnen ist beides wieder da.
TEST(GruppenTab, KoPhaseUnterEigenemReiter) {
    const struct Fall {
        int knopf;
        TurnierSlot slot;
        int code;
        const wchar_t* endung;
        const wchar_t* reiter;
        unsigned zeitplan; // ein Befehl aus dem Menü der Phase, den ihre Seite mit einem Dialog beantwortet
    } faelle[] = {
        {IDC_FP_RUNDEN, SlotRnd, 3, L"gr", L"RND", ID_RND_ZEITPLAN},
        {IDC_FP_KO, SlotKO, 1, L"gko", L"KO", ID_KO_ZEITPLAN},
        {IDC_FP_SATZRUNDE, SlotSatzTurnier, 5, L"gsz", L"Satz", ID_SATZ_ZEITPLAN},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.reiter));
        kvtest::TempOrdner temp;
        PruefApp app;
        app.ohneSpeicherfrage = true;
        app.pruefe = [&](PruefApp& a) {
            TurnierFrame& rahmen = *a.GetTurnierFrame();
            rahmen.SetWindowPos(HWND_TOP, 0, 0, 1280, 900, SWP_SHOWWINDOW);
            kvtest::LeereDialoge();
            kvtest::FuehreDialog([&f](HWND d) {
                kvtest::Druecke(d, f.knopf);
                ::SendDlgItemMessageW(d, IDC_FP_TEILNEHMER, CB_SETCURSEL, 0, 0);
                kvtest::Druecke(d, IDOK);
            });
            auto* dok = kvtest::LegeAn<GruppenTurnierDok>(rahmen, Einstellungen(2, 4), SlotGruppen);
            ASSERT_NE(dok, nullptr);
            EXPECT_EQ(dok->GetKoArt(), f.code);
            const auto pruefeReiter = [&](bool geoeffnet) {
                SCOPED_TRACE(geoeffnet ? "geöffnet" : "neu");
                auto* tab = dynamic_cast<GruppenTab*>(rahmen.GetHauptAnsicht(SlotGruppen));
                ASSERT_NE(tab, nullptr);
                CFenster* seite = rahmen.GetHauptAnsicht(f.slot);
                ASSERT_NE(seite, nullptr);
                EXPECT_EQ(::GetParent(*seite), static_cast<HWND>(*tab));
                EXPECT_EQ(::SendMessageW(tab->GetReiter(), TCM_GETITEMCOUNT, 0, 0), 3);
                wchar_t text[32] = {};
                TCITEMW eintrag{};
                eintrag.mask = TCIF_TEXT;
                eintrag.pszText = text;
                eintrag.cchTextMax = 32;
                ::SendMessageW(tab->GetReiter(), TCM_GETITEMW, 2, reinterpret_cast<LPARAM>(&eintrag));
                EXPECT_EQ(std::wstring(text), f.reiter);
                ASSERT_TRUE(tab->WaehleReiter(2));
                EXPECT_TRUE(::IsWindowVisible(*seite));
                EXPECT_EQ(tab->GetAktiveSeite(), nullptr);
                EXPECT_FALSE(::IsWindowVisible(*tab->GetGruppenSeite(1)));
                kvtest::PumpeNachrichten();
                if (!geoeffnet && f.slot == SlotKO) {
                    EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"Gruppen_KoSeite.png")));
                }
                // Das Menü der Phase steht in der Leiste, und seine Befehle erreichen die Seite im Container.
                EXPECT_NE(::GetMenuState(::GetMenu(rahmen), f.zeitplan, MF_BYCOMMAND), static_cast<UINT>(-1));
                HWND gezeigt = nullptr;
                kvtest::FuehreDialog([&](HWND d) {
                    gezeigt = d;
                    ::PostMessageW(d, WM_COMMAND, IDCANCEL, 0);
                });
                rahmen.SendMessageW(WM_COMMAND, f.zeitplan, 0);
                EXPECT_NE(gezeigt, nullptr) << "der Befehl " << f.zeitplan << " kam nicht an";
                kvtest::LeereDialoge();
                ASSERT_TRUE(tab->WaehleReiter(1));
                EXPECT_FALSE(::IsWindowVisible(*seite));
                EXPECT_TRUE(::IsWindowVisible(*tab->GetGruppenSeite(1)));
            };
            pruefeReiter(false);
            const std::wstring datei = temp.Datei(L"gruppen.grp");
            {
                kvtest::DateiWahlVorgabe wahl;
                wahl.antworten = {datei};
                EXPECT_EQ(kvtest::Text(rahmen.Speichern()), datei);
            }
            EXPECT_TRUE(kvtest::GibtDatei(temp.Datei((std::wstring(L"gruppen.") + f.endung).c_str())));
            EXPECT_TRUE(rahmen.SchliesseTurnier());
            ASSERT_TRUE(rahmen.OeffneDatei(KvStringW(datei.c_str())));
            {
                // Gespeichert auf "Gruppe B": geöffnet wieder dort.
                auto* tab = dynamic_cast<GruppenTab*>(rahmen.GetHauptAnsicht(SlotGruppen));
                ASSERT_NE(tab, nullptr);
                EXPECT_EQ(::SendMessageW(tab->GetReiter(), TCM_GETCURSEL, 0, 0), 1);
                EXPECT_EQ(tab->GetAktiveSeite(), tab->GetGruppenSeite(1));
                EXPECT_TRUE(::IsWindowVisible(*tab->GetGruppenSeite(1)));
            }
            pruefeReiter(true);
            if (f.slot == SlotKO) {
                // Ein Klick auf den Reiter der Phase, gespeichert: die Datei öffnet wieder dort.
                auto* tab = dynamic_cast<GruppenTab*>(rahmen.GetHauptAnsicht(SlotGruppen));
                ASSERT_NE(tab, nullptr);
                RECT r{};
                ASSERT_TRUE(::SendMessageW(tab->GetReiter(), TCM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&r)));
                kvtest::Klicke(tab->GetReiter(), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
                kvtest::PumpeNachrichten();
                auto* offen = dynamic_cast<GruppenTurnierDok*>(rahmen.GetApp().GetDokument(SlotGruppen));
                ASSERT_NE(offen, nullptr);
                ASSERT_EQ(offen->GetAktiverReiter(), 2);
                {
                    kvtest::DateiWahlVorgabe wahl;
                    wahl.antworten = {datei};
                    EXPECT_EQ(kvtest::Text(rahmen.Speichern()), datei);
                }
                EXPECT_TRUE(rahmen.SchliesseTurnier());
                ASSERT_TRUE(rahmen.OeffneDatei(KvStringW(datei.c_str())));
                tab = dynamic_cast<GruppenTab*>(rahmen.GetHauptAnsicht(SlotGruppen));
                ASSERT_NE(tab, nullptr);
                EXPECT_EQ(::SendMessageW(tab->GetReiter(), TCM_GETCURSEL, 0, 0), 2);
                EXPECT_EQ(tab->GetAktiveSeite(), nullptr);
                EXPECT_TRUE(::IsWindowVisible(*rahmen.GetHauptAnsicht(f.slot)));
                EXPECT_FALSE(::IsWindowVisible(*tab->GetGruppenSeite(0)));
                // Zerstört ihr Besitzer die Seite, verlässt sie ihren Reiter; die Gruppe davor steht und ist die
                // aktive: Befehle treffen ihre Seite, gespeichert wird sie (die aktive Gruppe hinter der Kennung).
                ::DestroyWindow(*rahmen.GetHauptAnsicht(f.slot));
                EXPECT_EQ(::SendMessageW(tab->GetReiter(), TCM_GETITEMCOUNT, 0, 0), 2);
                EXPECT_EQ(::SendMessageW(tab->GetReiter(), TCM_GETCURSEL, 0, 0), 1);
                EXPECT_EQ(tab->GewaehlteAnsicht(), tab->GetGruppenSeite(1));
                EXPECT_TRUE(::IsWindowVisible(*tab->GetGruppenSeite(1)));
                EXPECT_EQ(tab->GetAktiveSeite(), tab->GetGruppenSeite(1));
                offen = dynamic_cast<GruppenTurnierDok*>(rahmen.GetApp().GetDokument(SlotGruppen));
                ASSERT_NE(offen, nullptr);
                EXPECT_EQ(offen->GetAktiverReiter(), 1);
                const std::wstring ohne = temp.Datei(L"ohne.grp");
                ASSERT_EQ(offen->OnSpeichernDokument(ohne.c_str()), 1);
                EXPECT_TRUE(rahmen.SchliesseTurnier()); // gibt die gehaltene Datei frei
                const std::vector<unsigned char> b = kvtest::LeseDatei(ohne);
                ASSERT_GT(b.size(), 44u);
                int aktiv = -1;
                std::memcpy(&aktiv, &b[40], 4);
                EXPECT_EQ(aktiv, 1);
                ASSERT_TRUE(rahmen.OeffneDatei(KvStringW(datei.c_str())));
            }
            kvtest::SchliesseOhneSpeichern(rahmen);
        };
        ASSERT_EQ(app.Starte(temp), 0);
    }
}

// Seitenmaße: ganze Gruppenblöcke und Spiele je Seite, ein Rest braucht eine Seite, ein Vielfaches keine leere;
// auch eine zu kleine Seite trägt eine Gruppe und ein Spiel.
TEST(GruppenDruck, SeitenMasse) {
    struct Fall {
        int gruppen, tpg, partien, h;
        bool mitPartien;
        int abstand, gruppenProSeite, gruppenSeiten, partienProSeite, partienSeiten;
    } faelle[] = {
        {8, 4, 48, 1080, true, 160, 6, 2, 18, 3},
        {8, 4, 48, 1080, false, 160, 6, 2, 0, 0},
        {6, 4, 36, 1080, true, 160, 6, 1, 18, 2},
        {3, 16, 360, 1000, true, 400, 2, 2, 16, 23},
        {2, 4, 12, 50, true, 160, 1, 2, 1, 12},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.gruppen << "x" << f.tpg << " h " << f.h << " " << f.mitPartien);
        const GruppenAnsicht::DruckMasse m =
            GruppenAnsicht::BerechneDruck(f.gruppen, f.tpg, f.partien, f.h, f.mitPartien);
        EXPECT_EQ(m.GruppenHoehe, 20 * f.tpg + 20);
        EXPECT_EQ(m.GruppenAbstand, f.abstand);
        EXPECT_EQ(m.GruppenProSeite, f.gruppenProSeite);
        EXPECT_EQ(m.GruppenSeiten, f.gruppenSeiten);
        EXPECT_EQ(m.PartienProSeite, f.partienProSeite);
        EXPECT_EQ(m.PartienSeiten, f.partienSeiten);
        EXPECT_EQ(m.Seiten(), f.gruppenSeiten + f.partienSeiten);
    }
}

// Die Köpfe der Spiele auf einer Seite mit ihrer Höhe in Einheiten der Seite, in der Folge des Zeichnens; die
// Seite beginnt mit ihrem Fuß "Seite %d von %d" (zuletzt gezeichnet zählt).
std::vector<std::pair<std::wstring, float>> SpieleAufSeite(const kvtest::Zeichnung& bild, int seite) {
    const std::wstring fuss = L"Seite " + std::to_wstring(seite) + L" von ";
    std::vector<std::pair<std::wstring, float>> spiele;
    bool drin = false;
    for (const kvtest::Gezeichnet& t : bild.Texte()) {
        if (t.text.rfind(L"Seite ", 0) == 0) {
            drin = t.text.rfind(fuss, 0) == 0;
            if (drin) spiele.clear();
        } else if (drin && t.text.rfind(L"Partie ", 0) == 0) {
            spiele.emplace_back(t.text, t.rahmen.Y);
        }
    }
    return spiele;
}

tm DruckAnstoss() {
    tm t{};
    t.tm_mday = 20;
    t.tm_mon = 11;
    t.tm_year = 2022;
    t.tm_hour = 17;
    t.tm_wday = 0;
    return t;
}

TEST(GruppenDruck, TabellenUndSpieleMitSeitenzahl) {
    kvtest::TempOrdner temp;
    PruefApp app;
    app.ohneSpeicherfrage = true;
    app.pruefe = [&](PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        kvtest::LeereDialoge();
        auto* dok = kvtest::LegeAn<GruppenTurnierDok>(rahmen, Einstellungen(8, 4), SlotGruppen);
        ASSERT_NE(dok, nullptr);
        for (int i = 0; i < dok->GetAnzahlTeilnehmer(); ++i) {
            wchar_t name[8];
            swprintf(name, 8, L"T%02d", i + 1);
            ASSERT_TRUE(dok->BenenneTeilnehmer(dok->GetTeilnehmer(i), KvStringW(name)));
        }
        ASSERT_TRUE(dok->SetzeErgebnis(dok->GetPartie(0), 2, 1, true, false));
        ASSERT_TRUE(dok->SetzeAnstoss(dok->GetPartie(0), DruckAnstoss(), true));
        kvtest::DruckInDatei<GruppenAnsicht> druck(*dok);
        const std::wstring vorgabe = kvtest::Umgebung(L"KV_DRUCKDATEI");
        druck.datei = vorgabe.empty() ? temp.Datei(L"gruppen.ps") : vorgabe;
        druck.SetDokument(dok);
        ASSERT_TRUE(druck.Create(L"ZiDezedirAnsicht", 0, L"", WS_CHILD, 0, 0, 650, 600, rahmen, nullptr));
        // Erst ohne Spiele: nur die Seiten der Tabellen, und der Fuß zählt nur diese.
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDNO);
        EXPECT_EQ(druck.Drucken(), 0);
        EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Drucken"});
        EXPECT_FALSE(druck.GetDruckMitPartien());
        // A4 mit 5 mm Rand: 1084/96 Zoll nutzbar, 6 Gruppen zu je 160 auf einer Seite.
        const int ohneSpiele = druck.GetDruckSeiten();
        EXPECT_EQ(ohneSpiele, 2);
        EXPECT_EQ(druck.seiten, (std::vector<unsigned>{1, 2}));
        EXPECT_NE(druck.auftrag, L"Runden");
        druck.seiten.clear();
        kvtest::AntworteMit(IDYES);
        EXPECT_EQ(druck.Drucken(), 0);
        EXPECT_TRUE(druck.GetDruckMitPartien());
        EXPECT_EQ(druck.auftrag, L"Runden");
        // 48 Spiele zu 18 je Seite.
        const int seiten = druck.GetDruckSeiten();
        EXPECT_EQ(seiten, 5);
        std::vector<unsigned> alle;
        for (int s = 1; s <= seiten; ++s) alle.push_back(static_cast<unsigned>(s));
        EXPECT_EQ(druck.seiten, alle);
        const std::vector<unsigned char> bytes = kvtest::LeseDatei(druck.datei);
        const std::string ps(bytes.begin(), bytes.end());
        EXPECT_NE(ps.find("%%Page: " + std::to_string(seiten)), std::string::npos);
        // Wo was steht, in Punkt ab der Blattecke (druck_pdf.sh misst nach): der Rand liegt bei 16, ein
        // Gruppenblock ist 160/100 Zoll hoch, ein Spiel 60/100, der Fuß steht bei (350, 1070)/100 Zoll.
        std::ofstream(kvtest::Utf8(druck.datei + L".erwartet"))
            << "1 Gruppe 1 16.0 16.1\n1 Gruppe 6 16.0 592.1\n1 Seite 1 von 5 268.0 786.5\n"
            << "2 Gruppe 7 16.0 16.1\n2 Gruppe 8 16.0 131.3\n"
            << "3 Partie 1 --- 20.11.2022 17:00 16.0 16.1\n3 Partie 18 16.0 750.5\n"
            << "4 Partie 19 16.0 16.1\n4 Seite 4 von 5 268.0 786.5\n5 Partie 37 16.0 16.1\n";
        // Im Dialog "Seiten 1 bis 1": genau eine Seite (in eine eigene Datei, die obige prüft das PDF).
        druck.datei = temp.Datei(L"eine.ps");
        druck.seiten.clear();
        druck.probe.merkmale = PD_PAGENUMS;
        druck.probe.von = druck.probe.bis = 1;
        kvtest::AntworteMit(IDYES);
        EXPECT_EQ(druck.Drucken(), 0);
        EXPECT_EQ(druck.seiten, std::vector<unsigned>{1});
        EXPECT_EQ(kvtest::PsSeiten(kvtest::LeseDatei(druck.datei)), 1u);
        druck.DestroyWindow();
        kvtest::SchliesseOhneSpeichern(rahmen);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

// Die Seitenansicht des Hauptmenüs zeigt die Tabelle am Rand; aus ihr gedruckt trägt das PDF dieselben Seiten
// (Tabellen, dann Spiele mit Anstoß) wie der Druck selbst.
TEST(GruppenDruck, SeitenansichtUeberDasMenue) {
    kvtest::TempOrdner temp;
    PruefApp app;
    app.ohneSpeicherfrage = true;
    app.pruefe = [&](PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        rahmen.SetWindowPos(HWND_TOP, 0, 0, 1280, 900, SWP_SHOWWINDOW);
        kvtest::LeereDialoge();
        auto* dok = kvtest::LegeAn<GruppenTurnierDok>(rahmen, Einstellungen(8, 4), SlotGruppen);
        ASSERT_NE(dok, nullptr);
        for (int i = 0; i < dok->GetAnzahlTeilnehmer(); ++i) {
            wchar_t name[8];
            swprintf(name, 8, L"T%02d", i + 1);
            ASSERT_TRUE(dok->BenenneTeilnehmer(dok->GetTeilnehmer(i), KvStringW(name)));
        }
        ASSERT_TRUE(dok->SetzeErgebnis(dok->GetPartie(0), 2, 1, true, false));
        ASSERT_TRUE(dok->SetzeAnstoss(dok->GetPartie(0), DruckAnstoss(), true));
        kvtest::LeereDialoge();
        // Die Tabelle am Rand durch eine ersetzen, die in die Datei druckt.
        rahmen.DestroyDockFenster(rahmen.GetBereich(SlotGruppen));
        auto* tabelle = ErzeugeTabellenBereich<kvtest::DruckInDatei<GruppenAnsicht>>(rahmen, *dok, SlotGruppen);
        ASSERT_NE(tabelle, nullptr);
        const std::wstring vorgabe = kvtest::Umgebung(L"KV_DRUCKDATEI");
        tabelle->datei = vorgabe.empty() ? temp.Datei(L"vorschau.ps") : vorgabe;
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlSeitenansicht, 0);
        KvSeitenAnsicht* vorschau = tabelle->GetSeitenAnsichtFenster();
        ASSERT_NE(vorschau, nullptr);
        kvtest::PumpeNachrichten();
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"Gruppen_Vorschau.png")));
        // Die Seitenansicht zeigt die Spiele, ohne zu fragen; gedruckt wird nach der Frage.
        EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{});
        EXPECT_GT(tabelle->GetDruckSeiten(), 2);
        // Vorschau und Druck teilen die Seiten nach einem Maß: die erste Seite der Spiele (Seite 3) trägt in
        // beiden dieselben Spiele an denselben Stellen, keins fehlt.
        for (int s = 1; s < 3; ++s)
            ::SendMessageW(*vorschau, WM_COMMAND, MAKEWPARAM(KvSeitenAnsicht::SEITE_VOR, 0), 0);
        kvtest::PumpeNachrichten();
        ASSERT_EQ(vorschau->GetAktuelleSeite(), 3u);
        kvtest::Zeichnung vorschauBild;
        ::RedrawWindow(*vorschau, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const std::vector<std::pair<std::wstring, float>> inDerVorschau = SpieleAufSeite(vorschauBild, 3);
        kvtest::Zeichnung druckBild;
        tabelle->seiten.clear();
        kvtest::AntworteMit(IDYES);
        ::SendMessageW(*vorschau, WM_COMMAND, MAKEWPARAM(KvSeitenAnsicht::DRUCKEN, 0), 0);
        EXPECT_TRUE(kvtest::WarteAuf([&] { return tabelle->GetSeitenAnsichtFenster() == nullptr; }));
        EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Drucken"});
        const int seiten = tabelle->GetDruckSeiten();
        EXPECT_GE(seiten, 3);
        EXPECT_EQ(tabelle->seiten.size(), static_cast<size_t>(seiten));
        const std::vector<std::pair<std::wstring, float>> imDruck = SpieleAufSeite(druckBild, 3);
        ASSERT_EQ(imDruck.size(), 18u);
        EXPECT_EQ(imDruck.front().first, L"Partie 1 --- 20.11.2022  17:00");
        EXPECT_EQ(imDruck.back().first, L"Partie 18");
        EXPECT_EQ(inDerVorschau, imDruck);
        kvtest::SchliesseOhneSpeichern(rahmen);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

} // namespace
