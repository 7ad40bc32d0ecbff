// Die Textimporte des Menüs "Chl Optionen" im echten Programm: der Befehl geht an den Rahmen, die
// Dateiwahl ("Turnier als csv") steht über dem Rahmen, danach zeigen Spieltag und Tabelle die Ergebnisse, die
// Statusleiste die offenen Spiele; die Paarungen eines Spieltags legen den aktiven Reiter nach Anstoß neu aus.
// Bild unter bilder\Chl_Import.png.
#include "app/modes/icehockey/ChlAnsicht.h"
#include "app/modes/icehockey/ChlDok.h"
#include "app/modes/icehockey/ChlTab.h"
#include "app/resources/EishockeyAnsichtenIds.h"
#include "app/shell/program/TurnierFrame.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvPlanHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvZeichnung.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring Name(const Teilnehmer* t) {
    if (!t) return {};
    return kvtest::Text(t->Name);
}

} // namespace

// "Import Ergebnisse" mit einer Zeile, die das erste Spiel andersherum nennt (samt Toren), und einer für den
// zweiten Spieltag; Abbruch der Dateiwahl ändert nichts, während des Live-Abgleichs gibt es nur die Meldung.
// "Import Spieltage" gibt dem ersten Spieltag neue Anstöße: das fertige Spiel bleibt, die beiden anderen
// tauschen auf dem Reiter die Plätze.
TEST(ChlAnsichtImport, ErgebnisseUndSpieltageUeberDasMenue) {
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        auto* dok = kvtest::LegeLigaphaseAn(rahmen);
        ASSERT_NE(dok, nullptr);
        auto* tab = dynamic_cast<ChlTab*>(rahmen.GetHauptAnsicht(SlotChl));
        ASSERT_NE(tab, nullptr);
        CHlPhasenAnsicht& tag = *tab->GetSpieltagSeite(0);
        ASSERT_EQ(tab->GetAktivTabFenster(), &tag);
        const DelPartie& a0 = *dok->GetPartie(0, 0);
        const DelPartie& a1 = *dok->GetPartie(0, 1);
        const DelPartie& a2 = *dok->GetPartie(0, 2);
        const DelPartie& b0 = *dok->GetPartie(1, 0);
        const int offen = dok->GetOffenePartien();

        // Spiel 1 andersherum: der Gast des Plans gewinnt 4:1 nach Overtime, mit seinen vier Toren.
        const std::wstring heim = Name(a0.Heim), gast = Name(a0.Gast);
        const std::wstring erg = temp.Datei(L"ergebnisse.csv");
        ASSERT_TRUE(kvtest::SchreibeUtf16(
            erg, L"\xFEFF"
                 L"01.10.2026,19:30," + gast + L"," + heim + L",1:0,1:1,1:0,4:3,false,true\r\n"
                 L"Treffer,2\r\nKane,1,0,5\r\nMeier,2,1,33\r\nEnd\r\n"
                 L"Spieltag 2\r\n"
                 L"08.10.2026,19:30," + Name(b0.Heim) + L"," + Name(b0.Gast) + L",2:0,0:0,0:0,2:0,false,false\r\n"));
        {
            kvtest::DateiWahlVorgabe wahl; // ohne Antwort: abgebrochen
            rahmen.SendMessageW(WM_COMMAND, ID_CHL_IMPORT_ERG, 0);
            ASSERT_EQ(wahl.anfragen.size(), 1u);
            EXPECT_EQ(wahl.anfragen[0].besitzer, static_cast<HWND>(rahmen));
            EXPECT_EQ(wahl.anfragen[0].typen, (std::vector<std::wstring>{L"Turnier als csv", L"*.csv"}));
            EXPECT_EQ(wahl.anfragen[0].endung, L"csv");
            EXPECT_FALSE(a0.Fertig);
            EXPECT_EQ(dok->GetOffenePartien(), offen);
        }
        // Solange der Live-Abgleich läuft, schreibt er dieselben Spiele: nur die Meldung, keine Dateiwahl.
        dok->SetOpenligaSyncAktiv(true);
        for (unsigned befehl : {ID_CHL_IMPORT_ERG, ID_CHL_IMPORT_SPIELTAGE}) {
            kvtest::DateiWahlVorgabe wahl;
            wahl.antworten = {erg};
            kvtest::LeereDialoge();
            rahmen.SendMessageW(WM_COMMAND, befehl, 0);
            EXPECT_TRUE(wahl.anfragen.empty());
            EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Achtung"});
        }
        dok->SetOpenligaSyncAktiv(false);
        EXPECT_FALSE(a0.Fertig);
        kvtest::LeereDialoge();
        dok->SetAenderungsStatus(0);
        {
            kvtest::DateiWahlVorgabe wahl;
            wahl.antworten = {erg};
            rahmen.SendMessageW(WM_COMMAND, ID_CHL_IMPORT_ERG, 0);
            EXPECT_TRUE(wahl.antworten.empty());
        }
        EXPECT_TRUE(kvtest::DialogTitel().empty());
        ASSERT_TRUE(a0.Fertig && a0.Overtime && !a0.Laeuft);
        EXPECT_EQ(Name(a0.Heim), heim); // der Plan bleibt, wie er war
        EXPECT_EQ(kvtest::Text(a0.GetErgebnisText()), L"3 : 4 (0:1 ; 1:1 ; 0:1 ; 0:1)");
        EXPECT_EQ(a0.Gast->Zaehler[EzSiegeOvertime], 1);
        EXPECT_EQ(a0.Treffer[0].Seite, 2);
        EXPECT_TRUE(b0.Fertig);
        EXPECT_EQ(dok->GetOffenePartien(), offen - 2);
        EXPECT_EQ(kvtest::Text(rahmen.GetStatusLeiste().GetText(1)),
                  L"Anzahl offener Spiele: " + std::to_wstring(offen - 2));
        EXPECT_TRUE(dok->GetAenderungsStatus());
        // Tabelle: der Sieger nach regulärer Spielzeit (3 Punkte) vor dem Sieger nach Overtime (2), es sei denn,
        // es ist dieselbe Mannschaft; dann folgt der Verlierer nach Overtime (1).
        EXPECT_EQ(dok->GetReihe(0)->Tln, b0.Heim);
        EXPECT_EQ(dok->GetReihe(1)->Tln, b0.Heim == a0.Gast ? a0.Heim : a0.Gast);
        {
            kvtest::Zeichnung mitschrift;
            tag.InvalidateRect(nullptr, FALSE);
            tag.UpdateWindow();
            EXPECT_TRUE(mitschrift.Hat(L"3 : 4 (0:1 ; 1:1 ; 0:1 ; 0:1)"));
            EXPECT_TRUE(mitschrift.Hat(L"Ende Overtime"));
        }
        if (!a0.TrefferOffen) kvtest::Klicke(tag, kvtest::Punkt(tag, a0.TrefferKnopf, 16, 16));
        tag.UpdateWindow();
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"Chl_Import.png")));

        // Die Paarungen des ersten Spieltags mit Anstößen: das dritte Spiel zuerst, dann das zweite.
        const float y1 = a1.Rechteck.Y, y2 = a2.Rechteck.Y;
        ASSERT_LT(y1, y2);
        const std::wstring tage = temp.Datei(L"spieltage.csv");
        ASSERT_TRUE(kvtest::SchreibeUtf16(
            tage, L"\xFEFFSpieltag 1\r\n"
                  L"01.10.2026,18:00," + heim + L"," + gast + L"\r\n"
                  L"01.10.2026,20:00," + Name(a1.Heim) + L"," + Name(a1.Gast) + L"\r\n"
                  L"01.10.2026,18:30," + Name(a2.Heim) + L"," + Name(a2.Gast) + L"\r\n"));
        {
            kvtest::DateiWahlVorgabe wahl;
            wahl.antworten = {tage};
            rahmen.SendMessageW(WM_COMMAND, ID_CHL_IMPORT_SPIELTAGE, 0);
        }
        EXPECT_TRUE(kvtest::DialogTitel().empty());
        EXPECT_FALSE(a0.AnstossBekannt); // fertig: bleibt
        EXPECT_TRUE(a1.AnstossBekannt && a2.AnstossBekannt);
        EXPECT_EQ(a2.Rechteck.Y, y1);
        EXPECT_GT(a1.Rechteck.Y, a2.Rechteck.Y);
        if (rahmen.IstTurnierOffen()) kvtest::SchliesseOhneSpeichern(rahmen);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}
