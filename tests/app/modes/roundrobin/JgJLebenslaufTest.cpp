// Jeder gegen Jeden und sein Satzmodus im ganzen Programm: angelegt über den Rahmen (mit dem echten
// Teilnehmerdialog oder gleich), gezeigt mit Plan und angedockter Tabelle, eingestellt, gespeichert beim
// Schließen auf die Frage hin, wieder geöffnet und nach "Import" aus einer CSV-Datei angelegt.
#include "app/modes/knockout/KOAnmeldung.h"
#include "app/modes/knockout/KOTurnierDok.h"
#include "app/modes/roundrobin/JgJAnmeldung.h"
#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/modes/roundrobin/SatzJgJAnmeldung.h"
#include "app/modes/roundrobin/SatzJgJDok.h"
#include "app/resources/JgJAnsichtenIds.h"
#include "app/resources/NeuesTurnierIds.h"
#include "app/resources/SatzJgjAnsichtenIds.h"
#include "app/shell/program/DialogEinstellungen.h"
#include "app/shell/program/TurnierAnsicht.h"
#include "gantrel/window/KvFensterTab.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using kvtest::DialogTitel;
using kvtest::FensterTitel;

const wchar_t* const Namen[] = {L"Freiburg", L"Augsburg", L"Mainz", L"Bochum", L"Kiel", L"Essen"};

// Der nächste Teilnehmerdialog bekommt die sechs Namen, wie getippt, und "OK".
void GibNamenEin() {
    kvtest::FuehreDialog([](HWND d) {
        for (const wchar_t* name : Namen) {
            kvtest::Tippe(d, IDC_JT_NAME, name);
            kvtest::Druecke(d, IDC_JT_HINZU);
        }
        kvtest::Druecke(d, IDOK);
    });
}

// Plätze und Namen der Tabelle: "1 A|2 C|2 D|4 B".
std::wstring Tabelle(SatzJgJDok& dok) {
    std::wstring t;
    for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i) {
        const Tabellenreihe& r = dok.GetTabelle()[i];
        t += (i ? L"|" : L"") + std::to_wstring(r.Platz) + L" " + (r.Tln ? kvtest::Text(r.Tln->Name) : L"-");
    }
    return t;
}

ModusEinstellungen Stadtliga() {
    ModusEinstellungen e;
    e.Modus = 2;
    e.Titel = L"Stadtliga";
    e.PunkteSieg = 3;
    e.PunkteUnentschieden = 1;
    e.Einheit[0] = L'X';
    return e;
}

ModusEinstellungen Satzpokal() {
    ModusEinstellungen e;
    e.Modus = SatzJgJDok::Modus;
    e.Titel = L"Satzpokal";
    e.AnzahlTeilnehmer = 4;
    e.SatzBestOf = 3;
    e.SpieleProPartie = 1;
    e.PunkteSieg = 2;
    e.PunkteUnentschieden = 1;
    e.Einheit[0] = L'P';
    return e;
}

JgJTurnierDok& JgJ(TurnierDokument& d) {
    return dynamic_cast<JgJTurnierDok&>(d);
}
SatzJgJDok& Satz(TurnierDokument& d) {
    return dynamic_cast<SatzJgJDok&>(d);
}

// Was eine Art im Lebenslauf anders macht; der Weg selbst ist für beide derselbe.
struct Art {
    const char* name;
    TurnierSlot slot;
    ModusEinstellungen einstellungen;
    const wchar_t* datei;
    // Titel ihres Menüs hinter "Datei", neu angelegt und wieder geöffnet; nullptr: ungeprüft.
    const wchar_t* menueNeu;
    const wchar_t* menueWieder;
    unsigned zeitplan;     // ihr Menübefehl für den Zeitplan
    bool drucken;          // "Drucken" frei
    const wchar_t* status; // Teil 1 der Statusleiste, nullptr: ungeprüft
    const wchar_t* dialog; // Titel ihres Einstellungsdialogs
    const wchar_t* neuerTitel;
    const wchar_t* neuePunkte; // Punkte je Sieg, in den Einstellungen getippt
    // Vor dem Anlegen (Teilnehmerdialog) und was gleich danach gilt.
    std::function<void(TurnierFrame&)> vorDemAnlegen;
    std::function<void(TurnierFrame&, TurnierDokument&)> angelegt;
    // Ein Ergebnis eintragen; die Punkte, die sein Sieger danach hat.
    std::function<void(TurnierDokument&)> ergebnis;
    std::function<int(TurnierDokument&)> siegerPunkte;
    // Schritte im Einstellungsdialog über Titel und Punkte hinaus, und was danach gilt.
    std::function<void(HWND)> imDialog;
    std::function<void(TurnierDokument&)> eingestellt;
    std::function<void(const kvtest::TempOrdner&, const std::wstring&)> gespeichert;
    std::function<void(TurnierFrame&, TurnierDokument&)> wiederOffen;
    // Mit Rückrunde neu anlegen und prüfen.
    std::function<void(TurnierFrame&)> rueckrunde;
};

std::vector<Art> Arten() {
    std::vector<Art> arten(2);
    Art& jgj = arten[0];
    jgj.name = "Jeder gegen Jeden";
    jgj.slot = SlotJgJ;
    jgj.einstellungen = Stadtliga();
    jgj.datei = L"Stadtliga.jgj";
    jgj.menueNeu = L"Optionen";
    jgj.menueWieder = nullptr;
    jgj.zeitplan = ID_JGJ_ZEITPLAN;
    jgj.drucken = true;
    jgj.status = nullptr;
    jgj.dialog = L"Jeder gegen Jeden";
    jgj.neuerTitel = L"Kreisliga";
    jgj.neuePunkte = L"2";
    jgj.vorDemAnlegen = [](TurnierFrame& rahmen) {
        // Abgebrochene Namenseingabe: nichts ist offen, die Startansicht bleibt.
        kvtest::LeereDialoge();
        EXPECT_FALSE(rahmen.NeuesTurnier(Stadtliga()));
        EXPECT_FALSE(rahmen.IstTurnierOffen());
        ASSERT_NE(rahmen.GetStartAnsicht(), nullptr);
        EXPECT_TRUE(::IsWindow(*rahmen.GetStartAnsicht()));
        kvtest::LeereDialoge();
        GibNamenEin();
    };
    jgj.angelegt = [](TurnierFrame& rahmen, TurnierDokument& d) {
        EXPECT_EQ(JgJ(d).GetAnzahlTeilnehmer(), 6);
        EXPECT_EQ(JgJ(d).GetPunkteSieg(), 3);
        auto* reiter = dynamic_cast<KvFensterTab*>(rahmen.GetHauptAnsicht(SlotJgJ));
        ASSERT_NE(reiter, nullptr);
        // Der Reitercontainer hat einen Rahmen, seine Leiste einen Grund etwas dunkler als die Ansichten.
        EXPECT_TRUE(::GetWindowLongW(*reiter, GWL_STYLE) & WS_BORDER);
        HWND leiste = reiter->GetTabControl();
        ::UpdateWindow(leiste);
        RECT r{};
        ::GetClientRect(leiste, &r);
        HDC dc = ::GetDC(leiste);
        EXPECT_EQ(::GetPixel(dc, r.right - 30, 5), RGB(0x7B, 0x8A, 0xBB));
        ::ReleaseDC(leiste, dc);
    };
    jgj.ergebnis = [](TurnierDokument& d) {
        Partie* p = JgJ(d).GetPartie(0);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(JgJ(d).SetzeErgebnis(p, 2, 1, true, false));
    };
    jgj.siegerPunkte = [](TurnierDokument& d) {
        Partie* p = JgJ(d).GetPartie(0);
        return p && p->Heim ? p->Heim->Zaehler[TzPunkte] : -1;
    };
    jgj.imDialog = [](HWND) {};
    jgj.eingestellt = [](TurnierDokument& d) { EXPECT_EQ(JgJ(d).GetPunkteSieg(), 2); };
    jgj.gespeichert = [](const kvtest::TempOrdner& temp, const std::wstring&) {
        EXPECT_TRUE(kvtest::GibtDatei(temp.Datei(L"Stadtliga.fly")));
    };
    jgj.wiederOffen = [](TurnierFrame&, TurnierDokument& d) {
        EXPECT_EQ(JgJ(d).GetPunkteSieg(), 2);
        ASSERT_NE(JgJ(d).GetPartie(0), nullptr);
        EXPECT_TRUE(JgJ(d).GetPartie(0)->Fertig);
        EXPECT_EQ(JgJ(d).GetPartie(0)->ToreHeim, 2);
    };
    jgj.rueckrunde = [](TurnierFrame& rahmen) {
        // Modus 3: dieselbe Art ersetzt das offene Turnier, jedes Paar spielt zweimal.
        ModusEinstellungen e = Stadtliga();
        e.Modus = 3;
        kvtest::LeereDialoge();
        GibNamenEin();
        auto* dok = kvtest::LegeAn<JgJTurnierDok>(rahmen, e, SlotJgJ);
        ASSERT_NE(dok, nullptr);
        EXPECT_EQ(dok->GetModus(), 3);
        EXPECT_EQ(dok->GetAnzahlPartien(), 30);
        EXPECT_NE(rahmen.GetBereich(SlotJgJ), nullptr);
    };

    Art& satz = arten[1];
    satz.name = "Satzmodus";
    satz.slot = SlotSatzJgJ;
    satz.einstellungen = Satzpokal();
    satz.datei = L"Satzpokal.kvt";
    satz.menueNeu = nullptr;
    satz.menueWieder = L"Satz JgJ Optionen";
    satz.zeitplan = ID_SATZJGJ_ZEITPLAN;
    satz.drucken = false;
    // Runden und Spiele je Runde wie beim einfachen Jeder gegen Jeden.
    satz.status = L"Anzahl Runden: 3  Anzahl Spiele pro Runde: 2";
    satz.dialog = L"Satz Jgj Modus";
    satz.neuerTitel = L"Satzcup";
    satz.neuePunkte = L"3";
    satz.vorDemAnlegen = [](TurnierFrame&) { kvtest::LeereDialoge(); };
    satz.angelegt = [](TurnierFrame& rahmen, TurnierDokument& d) {
        EXPECT_TRUE(kvtest::Dialoge().empty());
        EXPECT_EQ(Satz(d).GetAnzahlRunden(), 3);
        EXPECT_NE(rahmen.GetHauptAnsicht(SlotSatzJgJ), nullptr);
        EXPECT_EQ(kvtest::Text(rahmen.GetStatusLeiste().GetText(2)), L"---");
    };
    // Namen und eine gespielte Partie: der Sieger vorn, die beiden Unbeteiligten teilen Platz 2.
    auto tabelle = std::make_shared<std::wstring>();
    satz.ergebnis = [tabelle](TurnierDokument& d) {
        SatzJgJDok& dok = Satz(d);
        for (int i = 0; i < 4; ++i)
            dok.GetTeilnehmer(i)->Name = KvStringW(std::wstring(1, static_cast<wchar_t>(L'A' + i)).c_str());
        SatzJgJRundenPartie* p = &dok.GetRunde(0)->Partien[0];
        SatzJgjSpiele& spiel = p->Spiele[0];
        ASSERT_TRUE(dok.SetzeSatz(p, &spiel, &spiel.Saetze[0], 11, 5, SatzJgJDok::Satzstand::Fertig));
        ASSERT_TRUE(dok.SetzeSatz(p, &spiel, &spiel.Saetze[1], 11, 7, SatzJgJDok::Satzstand::Fertig));
        const std::wstring sieger = kvtest::Text(p->Heim->Name);
        *tabelle = Tabelle(dok);
        EXPECT_EQ(tabelle->substr(0, 4), L"1 " + sieger + L"|");
        EXPECT_NE(tabelle->find(L"|2 "), std::wstring::npos);
        EXPECT_NE(tabelle->find(L"|4 "), std::wstring::npos);
    };
    satz.siegerPunkte = [](TurnierDokument& d) {
        const SatzJgJRundenPartie& p = Satz(d).GetRunde(0)->Partien[0];
        return p.Heim ? p.Heim->Zaehler[TzPunkte] : -1;
    };
    // Die Einheit gehört nicht zu den Einstellungen dieser Art: das Feld zeigt nicht die des Dokuments, und
    // was darin steht, ändert sie nicht.
    satz.imDialog = [](HWND d) {
        EXPECT_NE(kvtest::Text(d, DialogEinstellungen::IdBezeichnung1), L"P");
        kvtest::Tippe(d, DialogEinstellungen::IdBezeichnung1, L"Tore");
    };
    satz.eingestellt = [](TurnierDokument& d) { EXPECT_EQ(kvtest::Text(Satz(d).GetEinheit()), L"P"); };
    // Vorn die Kennung "JgJ Satz".
    satz.gespeichert = [](const kvtest::TempOrdner&, const std::wstring& datei) {
        const std::vector<unsigned char> bytes = kvtest::LeseDatei(datei);
        ASSERT_GT(bytes.size(), 18u);
        EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()), 8), L"JgJ Satz");
    };
    // Über die Kennung wieder geöffnet: Sätze, Punkte und geteilte Plätze.
    satz.wiederOffen = [tabelle](TurnierFrame& rahmen, TurnierDokument& d) {
        SatzJgJDok& dok = Satz(d);
        EXPECT_EQ(Tabelle(dok), *tabelle);
        const SatzJgJRundenPartie& p = dok.GetRunde(0)->Partien[0];
        EXPECT_EQ(p.SpieleHeim, 1);
        EXPECT_TRUE(p.Spiele[0].Saetze[1].SatzFertig);
        EXPECT_EQ(dok.GetOffenePartien(), 5);
        EXPECT_EQ(kvtest::Text(rahmen.GetStatusLeiste().GetText(1)),
                  L"Anzahl Runden: 3  Anzahl Spiele pro Runde: 2");
    };
    satz.rueckrunde = [](TurnierFrame& rahmen) {
        // Ungeändert schließen fragt nichts; dann mit Rückrunde neu: doppelt so viele Runden.
        kvtest::LeereDialoge();
        EXPECT_TRUE(rahmen.SchliesseTurnier());
        EXPECT_TRUE(kvtest::Dialoge().empty());
        ModusEinstellungen e = Satzpokal();
        e.Rueckrunde = true;
        auto* dok = kvtest::LegeAn<SatzJgJDok>(rahmen, e, SlotSatzJgJ);
        ASSERT_NE(dok, nullptr);
        EXPECT_EQ(dok->GetAnzahlRunden(), 6);
    };
    return arten;
}

TEST(JgJLebenslauf, AnlegenEinstellenSpeichernWiederOeffnen) {
    for (const Art& art : Arten()) {
        SCOPED_TRACE(art.name);
        kvtest::TempOrdner temp;
        const std::wstring datei = temp.Datei(art.datei);
        const std::wstring titel = kvtest::Text(KvStringW(art.einstellungen.Titel));
        kvtest::PruefApp app;
        app.pruefe = [&](kvtest::PruefApp& a) {
            TurnierFrame& rahmen = *a.GetTurnierFrame();
            art.vorDemAnlegen(rahmen);
            TurnierDokument* dok = kvtest::LegeAn<TurnierDokument>(rahmen, art.einstellungen, art.slot);
            ASSERT_NE(dok, nullptr);
            art.angelegt(rahmen, *dok);
            ASSERT_NE(rahmen.GetBereich(art.slot), nullptr);
            EXPECT_TRUE(::IsWindowVisible(*rahmen.GetBereich(art.slot)));
            EXPECT_FALSE(::IsWindow(*rahmen.GetStartAnsicht()));
            EXPECT_EQ(FensterTitel(rahmen), titel + L" - Datei: unbenannt");
            HMENU menue = ::GetMenu(rahmen);
            if (art.menueNeu) {
                EXPECT_EQ(kvtest::MenueText(menue, 1), art.menueNeu);
            }
            EXPECT_NE(::GetMenuState(menue, art.zeitplan, MF_BYCOMMAND), static_cast<UINT>(-1));
            EXPECT_FALSE(kvtest::MenueGrau(menue, TurnierFrame::BefehlSpeichern));
            EXPECT_EQ(kvtest::MenueGrau(menue, TurnierFrame::BefehlDrucken), !art.drucken);
            if (art.status) {
                EXPECT_EQ(kvtest::Text(rahmen.GetStatusLeiste().GetText(1)), art.status);
            }

            // Der Menübefehl erreicht den Plan über den Rahmen: der Zeitplan, ein Dialog ohne eigene Lage,
            // geht mittig über dem Hauptfenster auf.
            RECT haupt{}, zeitplan{};
            ::GetWindowRect(rahmen, &haupt);
            kvtest::LeereDialoge();
            kvtest::FuehreDialog([&](HWND d) {
                ::GetWindowRect(d, &zeitplan);
                kvtest::SpeichereBildschirmPng(::GetDesktopWindow(),
                                               kvtest::BildDatei(L"DialogUeberHauptfenster.png"));
                kvtest::Druecke(d, IDCANCEL);
            });
            rahmen.SendMessageW(WM_COMMAND, art.zeitplan, 0);
            EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Zeitplan"});
            EXPECT_NEAR((zeitplan.left + zeitplan.right) / 2, (haupt.left + haupt.right) / 2, 1);
            EXPECT_NEAR((zeitplan.top + zeitplan.bottom) / 2, (haupt.top + haupt.bottom) / 2, 1);

            // Ein Ergebnis, dann die Einstellungen: die neuen Punkte je Sieg gelten sofort für die Tabelle,
            // der Titel auch in der Titelleiste.
            art.ergebnis(*dok);
            kvtest::LeereDialoge();
            kvtest::FuehreDialog([&](HWND d) {
                art.imDialog(d);
                kvtest::Tippe(d, DialogEinstellungen::IdTitel, art.neuerTitel);
                kvtest::Tippe(d, DialogEinstellungen::IdPunkteSieg, art.neuePunkte);
                kvtest::Druecke(d, IDOK);
            });
            rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlEinstellungen, 0);
            EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{art.dialog});
            EXPECT_EQ(kvtest::Text(dok->GetTurnierTitel()), art.neuerTitel);
            EXPECT_EQ(FensterTitel(rahmen), std::wstring(art.neuerTitel) + L" - Datei: unbenannt");
            const int punkte = std::stoi(art.neuePunkte);
            EXPECT_EQ(art.siegerPunkte(*dok), punkte);
            EXPECT_TRUE(dok->GetAenderungsStatus());
            art.eingestellt(*dok);

            // Schließen fragt; "Ja" speichert unter dem gewählten Namen.
            kvtest::DateiWahlVorgabe wahl;
            kvtest::SchliesseMitSpeichern(rahmen, datei, wahl);
            art.gespeichert(temp, datei);
            EXPECT_EQ(rahmen.GetBereich(art.slot), nullptr);
            EXPECT_EQ(rahmen.GetHauptAnsicht(art.slot), nullptr);
            EXPECT_EQ(FensterTitel(rahmen), L"Brisolt");

            // Wieder geöffnet: Ansichten, Titel mit Pfad, Ergebnis und Einstellungen wie gespeichert.
            dok = kvtest::OeffneWieder<TurnierDokument>(rahmen, datei, art.slot);
            ASSERT_NE(dok, nullptr);
            EXPECT_NE(rahmen.GetBereich(art.slot), nullptr);
            EXPECT_EQ(FensterTitel(rahmen), std::wstring(art.neuerTitel) + L" - Datei: " + datei);
            EXPECT_EQ(art.siegerPunkte(*dok), punkte);
            EXPECT_FALSE(dok->GetAenderungsStatus());
            if (art.menueWieder) {
                EXPECT_EQ(kvtest::MenueText(::GetMenu(rahmen), 1), art.menueWieder);
            }
            art.wiederOffen(rahmen, *dok);
            kvtest::SpeichereBildschirmPng(
                rahmen,
                kvtest::BildDatei(art.slot == SlotJgJ ? L"JgJLebenslauf.png" : L"SatzJgjLebenslauf.png"));

            art.rueckrunde(rahmen);
            kvtest::SchliesseOhneSpeichern(rahmen);
        };
        ASSERT_EQ(app.Starte(temp), 0);
    }
}

// Nach "Import" im Assistenten: Jeder gegen Jeden fragt erst nach OpenligaDB, der Satzmodus gleich nach der
// CSV-Datei. Abgebrochen entsteht nichts, im Satzmodus auch nicht mit falscher Teilnehmerzahl.
TEST(JgJLebenslauf, ImportAusCsv) {
    struct Fall {
        const char* name;
        TurnierSlot slot;
        ModusEinstellungen einstellungen;
        const wchar_t* kopf;              // erste Zeile der Datei
        std::vector<std::wstring> fragen; // Titel der Fragen vor der Dateiwahl ("Nein")
        int falscheZahl;                  // Teilnehmerzahl, die die Datei nicht trifft; 0: ungeprüft
    };
    ModusEinstellungen liga = Stadtliga();
    liga.Titel = L"Importliga";
    const Fall faelle[] = {{"Jeder gegen Jeden", SlotJgJ, liga, L"Mannschaften,4", {L"Import"}, 0},
                           {"Satzmodus", SlotSatzJgJ, Satzpokal(), L"Teilnehmer,4", {}, 6}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        kvtest::TempOrdner temp;
        const std::wstring csv = temp.Datei(L"plan.csv");
        ASSERT_TRUE(
            kvtest::SchreibeUtf16(csv, L"\xFEFF" + std::wstring(f.kopf) +
                                           L"\r\nRot\r\nGrün\r\nBlau\r\nGelb\r\nSpieltage,,,\r\n"
                                           L"05.08.2022,20:30,Rot,Gelb\r\n06.08.2022,15:30,Grün,Blau\r\n"));
        kvtest::PruefApp app;
        app.pruefe = [&](kvtest::PruefApp& a) {
            TurnierFrame& rahmen = *a.GetTurnierFrame();
            ModusEinstellungen e = f.einstellungen;
            e.Import = true;
            const auto frage = [&] {
                for (size_t i = 0; i < f.fragen.size(); ++i)
                    kvtest::AntworteMit(IDNO);
            };

            kvtest::DateiWahlVorgabe wahl; // erst ohne Antwort: abgebrochen
            kvtest::LeereDialoge();
            frage();
            EXPECT_FALSE(rahmen.NeuesTurnier(e));
            EXPECT_EQ(DialogTitel(), f.fragen);
            EXPECT_EQ(a.GetDokument(f.slot), nullptr);
            EXPECT_TRUE(::IsWindow(*rahmen.GetStartAnsicht()));

            if (f.falscheZahl) {
                ModusEinstellungen falsch = e;
                falsch.AnzahlTeilnehmer = f.falscheZahl;
                wahl.antworten = {csv};
                kvtest::LeereDialoge();
                frage();
                EXPECT_FALSE(rahmen.NeuesTurnier(falsch));
                EXPECT_EQ(a.GetDokument(f.slot), nullptr);
                EXPECT_GT(kvtest::Dialoge().size(), f.fragen.size());
            }

            wahl.antworten = {csv};
            kvtest::LeereDialoge();
            frage();
            TurnierDokument* dok = kvtest::LegeAn<TurnierDokument>(rahmen, e, f.slot);
            EXPECT_EQ(DialogTitel(), f.fragen);
            ASSERT_NE(dok, nullptr);
            EXPECT_NE(rahmen.GetBereich(f.slot), nullptr);
            if (f.slot == SlotJgJ) {
                EXPECT_EQ(JgJ(*dok).GetAnzahlTeilnehmer(), 4);
                EXPECT_EQ(kvtest::Text(JgJ(*dok).GetTeilnehmer(1)->Name), L"Grün");
            } else {
                EXPECT_EQ(Satz(*dok).GetAnzahlTeilnehmer(), 4);
                EXPECT_EQ(kvtest::Text(Satz(*dok).GetTeilnehmer(1)->Name), L"Grün");
                EXPECT_EQ(kvtest::Text(Satz(*dok).GetRunde(0)->Name), L"Hinspiel 1");
                EXPECT_TRUE(Satz(*dok).GetRunde(0)->Partien[0].AnstossBekannt);
            }
            kvtest::SchliesseOhneSpeichern(rahmen);
        };
        ASSERT_EQ(app.Starte(temp), 0);
    }
}

// Was das Dokument ablehnen würde (ein einziger Teilnehmer), lehnt schon der Rahmen ab, bevor er das offene
// Turnier schließt; im Assistenten bleibt die Seite für eine Berichtigung offen.
TEST(JgJLebenslauf, PruefenVorDemSchliessen) {
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    app.ohneSpeicherfrage = true;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        ModusEinstellungen ko;
        ko.Modus = KOTurnierDok::ModusEinfach;
        ko.FeldGroesse = 8;
        ko.Titel = L"Offen";
        ASSERT_NE(kvtest::LegeAn<KOTurnierDok>(rahmen, ko, SlotKO), nullptr);

        ModusEinstellungen e;
        e.Modus = JgJTurnierDok::ModusEinfach;
        e.Titel = L"Eins";
        e.AnzahlTeilnehmer = 1;
        kvtest::LeereDialoge();
        EXPECT_FALSE(rahmen.NeuesTurnier(e));
        ASSERT_EQ(DialogTitel(), std::vector<std::wstring>{L"Teilnehmer"});
        EXPECT_EQ(kvtest::Dialoge()[0].text,
                  L"Jeder gegen Jeden braucht 2 bis 40 Teilnehmer, angegeben sind 1.");
        EXPECT_TRUE(rahmen.IstOffen(SlotKO));
        EXPECT_EQ(FensterTitel(rahmen), L"Offen - Datei: unbenannt");

        bool nachAblehnungOffen = false;
        kvtest::LeereDialoge();
        kvtest::FuehreFenster(L"KvEinstellungen", [&](HWND assistent) {
            HWND seite = ::FindWindowExW(assistent, nullptr, L"#32770", nullptr);
            ASSERT_TRUE(kvtest::WaehleEintrag(seite, IDC_MA_MODUS, L"Jeder gegen Jeden"));
            kvtest::Tippe(seite, IDC_MA_ANZAHL, L"1");
            kvtest::DrueckeZumEnde(assistent, IDOK);
            nachAblehnungOffen = ::IsWindowVisible(assistent) != FALSE;
            kvtest::DrueckeZumEnde(assistent, IDCANCEL);
        });
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlNeu, 0);
        EXPECT_TRUE(nachAblehnungOffen);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Teilnehmer"});
        EXPECT_TRUE(rahmen.IstOffen(SlotKO));
        EXPECT_EQ(FensterTitel(rahmen), L"Offen - Datei: unbenannt");
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

// Entsteht die angedockte Tabelle nicht, räumt der Rahmen still ab: keine Meldung, kein Turnier offen, die
// Startansicht über dem Client-Bereich. Gelingt sie, trägt sie die Kennung aus der Beschreibung der Art.
TEST(JgJLebenslauf, TabelleOhneFensterSchliesstStill) {
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    app.ohneSpeicherfrage = true;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        ModusEinstellungen e;
        e.Modus = JgJTurnierDok::ModusEinfach;
        e.Titel = L"Stadtliga";
        const unsigned kennung = TurnierArten::Art(SlotJgJ).Bereich.Id;
        ASSERT_NE(kennung, 0u);
        kvtest::LeereDialoge();
        GibNamenEin();
        kvtest::VerweigereFenster(L"ZiDezedirAnsicht", kennung);
        EXPECT_FALSE(rahmen.NeuesTurnier(e));
        EXPECT_EQ(DialogTitel().size(), 1u) << "nur der Namensdialog, keine Meldung";
        EXPECT_FALSE(rahmen.IstTurnierOffen());
        EXPECT_EQ(a.GetDokument(SlotJgJ), nullptr);
        EXPECT_EQ(rahmen.GetHauptAnsicht(SlotJgJ), nullptr);
        ASSERT_NE(rahmen.GetStartAnsicht(), nullptr);
        EXPECT_TRUE(::IsWindowVisible(*rahmen.GetStartAnsicht()));
        EXPECT_EQ(FensterTitel(rahmen), L"Brisolt");

        kvtest::LeereDialoge();
        GibNamenEin();
        ASSERT_NE(kvtest::LegeAn<JgJTurnierDok>(rahmen, e, SlotJgJ), nullptr);
        ASSERT_NE(rahmen.GetBereich(SlotJgJ), nullptr);
        EXPECT_EQ(static_cast<unsigned>(::GetDlgCtrlID(*rahmen.GetBereich(SlotJgJ))), kennung);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

} // namespace

// Die Wege zu einem neuen Turnier dieser Arten verlieren nichts Getipptes: was der Assistent ablehnen muss,
// lehnt er mit offener Seite ab (Jeder gegen Jeden und Satzmodus mit einem Teilnehmer); die Namensliste mit
// einem Namen nur aus Leerzeichen legt das Turnier an, der Teilnehmer bleibt ohne Namen, bis er benannt ist.
TEST(JgJLebenslauf, AnlegenVerliertNichtsGetipptes) {
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    app.ohneSpeicherfrage = true;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        for (const wchar_t* modus : {L"Jeder gegen Jeden", L"Satzmodus Jeder gegen Jeden"}) {
            SCOPED_TRACE(kvtest::Utf8(modus));
            bool nachAblehnungOffen = false;
            kvtest::LeereDialoge();
            kvtest::FuehreFenster(L"KvEinstellungen", [&](HWND assistent) {
                HWND seite = ::FindWindowExW(assistent, nullptr, L"#32770", nullptr);
                ASSERT_TRUE(kvtest::WaehleEintrag(seite, IDC_MA_MODUS, modus));
                kvtest::Tippe(seite, IDC_MA_ANZAHL, L"1");
                kvtest::DrueckeZumEnde(assistent, IDOK);
                nachAblehnungOffen = ::IsWindowVisible(assistent) != FALSE;
                EXPECT_EQ(kvtest::Text(seite, IDC_MA_ANZAHL), L"1");
                kvtest::DrueckeZumEnde(assistent, IDCANCEL);
            });
            rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlNeu, 0);
            EXPECT_TRUE(nachAblehnungOffen);
            EXPECT_EQ(DialogTitel().size(), 1u);
            EXPECT_FALSE(rahmen.IstTurnierOffen());
        }

        // Zahl 0: der Teilnehmerdialog fragt die Namen, getippt wie auf der Tastatur.
        kvtest::LeereDialoge();
        kvtest::FuehreFenster(L"KvEinstellungen", [&](HWND assistent) {
            HWND seite = ::FindWindowExW(assistent, nullptr, L"#32770", nullptr);
            ASSERT_TRUE(kvtest::WaehleEintrag(seite, IDC_MA_MODUS, L"Jeder gegen Jeden"));
            kvtest::Tippe(seite, IDC_MA_ANZAHL, L"0");
            kvtest::DrueckeZumEnde(assistent, IDOK);
        });
        kvtest::FuehreDialog([](HWND d) {
            for (const wchar_t* name : {L"Adler", L"Bären", L"  "}) {
                ::SetFocus(::GetDlgItem(d, IDC_JT_NAME));
                kvtest::TippeTasten(d, name);
                kvtest::Druecke(d, IDC_JT_HINZU);
            }
            EXPECT_EQ(::SendDlgItemMessageW(d, IDC_JT_LISTE, LB_GETCOUNT, 0, 0), 3);
            kvtest::Druecke(d, IDOK);
        });
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlNeu, 0);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Teilnehmer"}) << "nur der Namensdialog";
        auto* dok = dynamic_cast<JgJTurnierDok*>(a.GetDokument(SlotJgJ));
        ASSERT_NE(dok, nullptr);
        ASSERT_EQ(dok->GetAnzahlTeilnehmer(), 3);
        EXPECT_EQ(kvtest::Text(dok->GetTeilnehmer(0)->Name), L"Adler");
        EXPECT_EQ(kvtest::Text(dok->GetTeilnehmer(1)->Name), L"Bären");
        EXPECT_EQ(kvtest::Text(dok->GetTeilnehmer(2)->Name), L"");
        EXPECT_EQ(dok->GetOffenePartien(), 3);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}
