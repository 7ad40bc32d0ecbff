// xWeiter / xRaus im ganzen Programm: angelegt über den echten Assistenten, mit Menü "XWT Optionen" und
// grauem Drucken, Zeitplan aus dem Menü, Einstellungen, gespeichert beim Schließen auf die Frage hin, wieder
// geöffnet, unter neuem Namen gespeichert; eine beschädigte Datei öffnet nichts.
#include "app/modes/knockout/xWeiterAnmeldung.h"
#include "app/modes/knockout/xWeiterAnsicht.h"
#include "app/modes/knockout/xWeiterDoc.h"
#include "app/resources/NeuesTurnierIds.h"
#include "app/resources/ZeitplanIds.h"
#include "app/resources/xWeiterAnsichtIds.h"
#include "app/shell/program/DialogEinstellungen.h"
#include "app/shell/program/TurnierAnsicht.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvtest::Druecke;
using kvtest::Tippe;

using kvtest::DialogTitel;
using kvtest::FensterTitel;
using kvtest::GibtDatei;
using kvtest::MenueText;
using kvtest::MenueGrau;

// Der nächste Assistent legt "xWeiter / xRaus" mit 32 Teams und drei Siegen an.
void FuehreAssistent(const wchar_t* titel) {
    // The lambda keeps only the pointer to the title, not a copy, so the text must live until the
    // wizard has been worked through; the literal passed below does.
    kvtest::FuehreFenster(L"KvEinstellungen", [titel](HWND rahmen) {
        // The controls sit on the wizard page, a child with the standard dialog class #32770, so
        // they are looked up there, while the closing IDOK goes to the frame.
        HWND seite = ::FindWindowExW(rahmen, nullptr, L"#32770", nullptr);
        ASSERT_NE(seite, nullptr);
        ASSERT_TRUE(kvtest::WaehleEintrag(seite, IDC_MA_MODUS, L"xWeiter / xRaus"));
        ASSERT_TRUE(kvtest::WaehleEintrag(seite, IDC_MA_FELD, L"32"));
        Druecke(seite, IDC_MA_DREI);
        Tippe(seite, IDC_MA_TITEL, titel);
        kvtest::DrueckeZumEnde(rahmen, IDOK);
    });
}

// One continuous session: each stage starts from what the one before left behind, so the steps
// cannot be reordered or split without rebuilding that state.
TEST(XWeiterLebenslauf, AnlegenZeitplanEinstellenSpeichernOeffnen) {
    kvtest::TempOrdner temp;
    const std::wstring datei = temp.Datei(L"Hallen_pokal 2026.kvt");
    const std::wstring kopie = temp.Datei(L"Kopie.kvt");
    kvtest::PruefApp app;
    // The lambda is handed over here but needs Starte below to run. It captures by reference, so
    // temp and both paths must outlive that call. An ASSERT inside leaves only the lambda.
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        rahmen.SetWindowPos(HWND_TOP, 0, 0, 1260, 1000, SWP_SHOWWINDOW);

        kvtest::LeereDialoge();
        // Must come before the command: SendMessage returns only after the command has been
        // handled, so the wizard's inputs have to be ready by then.
        FuehreAssistent(L"Hallen.pokal");
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlNeu, 0);
        // The cast yields null for an empty slot as well as for a document of another type, so one
        // check covers both.
        auto* dok = dynamic_cast<xWeiterDoc*>(a.GetDokument(SlotXWeiter));
        ASSERT_NE(dok, nullptr);
        EXPECT_TRUE(kvtest::Dialoge().empty());
        EXPECT_EQ(dok->GetAnzahlTeilnehmer(), 32);
        EXPECT_FALSE(dok->GetZweiSiege());
        // 66 matches occupy indices 0 to 65, which is why match 65 below is the last one.
        EXPECT_EQ(dok->GetAnzahlPartien(), 66);
        auto* ansicht = dynamic_cast<xWeiterAnsicht*>(rahmen.GetHauptAnsicht(SlotXWeiter));
        ASSERT_NE(ansicht, nullptr);
        EXPECT_TRUE(::IsWindowVisible(*ansicht));
        EXPECT_EQ(::GetDlgCtrlID(*ansicht), static_cast<int>(xWeiterAnsicht::Id));
        EXPECT_EQ(rahmen.GetAktiveAnsicht(), ansicht);
        EXPECT_FALSE(::IsWindow(*rahmen.GetStartAnsicht()));
        EXPECT_EQ(FensterTitel(rahmen), L"Hallen.pokal - Datei: unbenannt");
        EXPECT_EQ(dok->GetPartie(65)->BoxA.X, 2300.0f) << "der Plan ist ausgelegt";

        HMENU menue = ::GetMenu(rahmen);
        EXPECT_EQ(MenueText(menue, 1), L"XWT Optionen");
        // GetMenuState answers -1 when the menu holds no such command, so this checks presence,
        // not whether the entry is enabled.
        EXPECT_NE(::GetMenuState(menue, ID_XWT_ZEITPLAN, MF_BYCOMMAND), static_cast<UINT>(-1));
        EXPECT_TRUE(MenueGrau(menue, TurnierFrame::BefehlSeitenansicht));
        EXPECT_TRUE(MenueGrau(menue, TurnierFrame::BefehlDrucken));
        for (unsigned befehl : {TurnierFrame::BefehlSpeichern, TurnierFrame::BefehlSpeichernAls,
                                TurnierFrame::BefehlSchliessen, TurnierFrame::BefehlEinstellungen})
            EXPECT_FALSE(MenueGrau(menue, befehl)) << befehl;

        // Ein gespieltes Spiel, dann der Zeitplan aus dem Menü: der Befehl geht über den Rahmen.
        const wchar_t* namen[] = {L"Nord", L"Süd", L"Ost"};
        // The names come first because the fields of a match are filled by name: Nord becomes
        // field 1 and Süd field 2 of match 0. Ost stays out of it.
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(dok->BenenneTeilnehmer(i, namen[i]));
        ASSERT_TRUE(dok->SetzeFeld(0, 1, L"Nord"));
        ASSERT_TRUE(dok->SetzeFeld(0, 2, L"Süd"));
        // 2:1 for field 1: Nord wins and Süd, participant 1, takes its first defeat. Both are
        // checked again after reopening.
        ASSERT_TRUE(dok->TrageErgebnisEin(0, 2, 1));
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) {
            kvtest::KlickeZeile(::GetDlgItem(d, IDC_ZP_PARTIEN), 0);
            // One structure feeds both controls, the calendar for the date and the picker for the
            // time. SYSTEMTIME counts months from 1, so 12 is December.
            SYSTEMTIME t{};
            t.wYear = 2026, t.wMonth = 12, t.wDay = 19, t.wHour = 18, t.wMinute = 30;
            ::SendDlgItemMessageW(d, IDC_ZP_KALENDER, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&t));
            ::SendDlgItemMessageW(d, IDC_ZP_ZEIT, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&t));
            // Applying writes the kick-off to the match; Cancel afterwards merely closes the
            // dialog and must not undo it, as the checks on match 0 show.
            Druecke(d, IDC_ZP_ANWENDEN);
            Druecke(d, IDCANCEL);
        });
        rahmen.SendMessageW(WM_COMMAND, ID_XWT_ZEITPLAN, 0);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Zeitplan"});
        // This reference points into the open document, so it must not be used once the tournament
        // is closed further down.
        const XWeiterPartie& p0 = *dok->GetPartie(0);
        EXPECT_TRUE(p0.AnstossBekannt);
        EXPECT_EQ(p0.Anstoss.tm_mday, 19);
        // The fields are named like those of struct tm but hold calendar values: month 12 instead
        // of 11, year 2026 instead of 126. Standard time functions would need them converted.
        EXPECT_EQ(p0.Anstoss.tm_mon, 12);
        EXPECT_EQ(p0.Anstoss.tm_year, 2026);
        EXPECT_EQ(p0.Anstoss.tm_hour, 18);
        EXPECT_EQ(p0.Anstoss.tm_min, 30);
        // Lets pending messages, painting among them, be handled before the picture is taken.
        kvtest::PumpeNachrichten();
        kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"xWeiterLebenslauf.png"));

        // Einstellungen: nur der Titel; er gilt sofort und ist eine Änderung.
        dok->SetAenderungsStatus(0);
        // Without emptying the list, the schedule dialog would still be in it and the comparison
        // with a single title would fail.
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) {
            Tippe(d, DialogEinstellungen::IdTitel, L"Hallen.pokal 2026");
            Druecke(d, IDOK);
        });
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlEinstellungen, 0);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"XWeiter"});
        EXPECT_EQ(kvtest::Text(dok->GetTitel()), L"Hallen.pokal 2026");
        EXPECT_EQ(FensterTitel(rahmen), L"Hallen.pokal 2026 - Datei: unbenannt");
        // The flag was reset just before the dialog, so only the new title can have set it, not
        // the earlier result or kick-off.
        EXPECT_TRUE(dok->GetAenderungsStatus());

        // Schließen fragt; "Ja" speichert unter dem gewählten Namen, vorgeschlagen aus dem Titel.
        kvtest::DateiWahlVorgabe wahl;
        kvtest::SchliesseMitSpeichern(rahmen, datei, wahl);
        // Has to abort rather than merely report, since the next lines access element 0.
        ASSERT_EQ(wahl.anfragen.size(), 1u);
        EXPECT_TRUE(wahl.anfragen[0].speichern);
        // The dot of the title turns into an underscore, and the suggestion carries no extension.
        EXPECT_EQ(wahl.anfragen[0].dateiname, L"Hallen_pokal 2026");
        // The extra parentheses are needed because the preprocessor would otherwise split the
        // macro arguments at the comma inside the braces.
        EXPECT_EQ(wahl.anfragen[0].typen, (std::vector<std::wstring>{L"XWeiter", L"*.kvt"}));
        EXPECT_EQ(rahmen.GetHauptAnsicht(SlotXWeiter), nullptr);
        EXPECT_EQ(a.GetDokument(SlotXWeiter), nullptr);
        EXPECT_TRUE(::IsWindow(*rahmen.GetStartAnsicht()));
        EXPECT_EQ(FensterTitel(rahmen), L"Brisolt");
        EXPECT_TRUE(MenueGrau(::GetMenu(rahmen), TurnierFrame::BefehlSpeichern));

        // Wieder geöffnet: alles wie gespeichert, ungeändert, Ansicht und Titel mit Pfad.
        dok = kvtest::OeffneWieder<xWeiterDoc>(rahmen, datei, SlotXWeiter);
        ASSERT_NE(dok, nullptr);
        EXPECT_NE(rahmen.GetHauptAnsicht(SlotXWeiter), nullptr);
        EXPECT_EQ(FensterTitel(rahmen), L"Hallen.pokal 2026 - Datei: " + datei);
        EXPECT_EQ(MenueText(::GetMenu(rahmen), 1), L"XWT Optionen");
        EXPECT_TRUE(MenueGrau(::GetMenu(rahmen), TurnierFrame::BefehlDrucken));
        // Loading fills the document but must not count as a change, otherwise closing would ask
        // again.
        EXPECT_FALSE(dok->GetAenderungsStatus());
        EXPECT_EQ(dok->GetAnzahlPartien(), 66);
        EXPECT_TRUE(dok->GetPartie(0)->Fertig);
        EXPECT_EQ(dok->GetPartie(0)->ToreA, 2);
        EXPECT_EQ(dok->GetPartie(0)->Anstoss.tm_hour, 18);
        EXPECT_EQ(kvtest::Text(dok->GetTeilnehmer(1)->Name), L"Süd");
        EXPECT_EQ(dok->GetTeilnehmer(1)->Niederlagen, 1);

        // Speichern unter: neuer Name, neuer Titel; danach schließt es ohne Frage.
        wahl.antworten = {kopie};
        // The answer is stored in wahl beforehand because the file name is requested while this
        // command is running.
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlSpeichernAls, 0);
        EXPECT_TRUE(GibtDatei(kopie));
        EXPECT_EQ(FensterTitel(rahmen), L"Hallen.pokal 2026 - Datei: " + kopie);
        kvtest::LeereDialoge();
        EXPECT_TRUE(rahmen.SchliesseTurnier());
        EXPECT_TRUE(kvtest::Dialoge().empty());
        // Compares byte by byte, so the file format must not contain anything that varies between
        // two saves, such as a time of saving.
        EXPECT_EQ(kvtest::LeseDatei(kopie), kvtest::LeseDatei(datei)) << "derselbe Stand";

        // Eine abgeschnittene Datei öffnet nichts und sagt es.
        std::vector<unsigned char> bytes = kvtest::LeseDatei(datei);
        // Ensures that 400 bytes really is a truncation and that the write below stays within the
        // buffer.
        ASSERT_GT(bytes.size(), 400u);
        const std::wstring kaputt = temp.Datei(L"kaputt.kvt");
        ASSERT_TRUE(kvtest::SchreibeDatei(kaputt, bytes.data(), 400));
        kvtest::LeereDialoge();
        EXPECT_FALSE(rahmen.OeffneDatei(kaputt.c_str()));
        // Exactly one message: the failure is neither silent nor reported twice.
        EXPECT_EQ(kvtest::Dialoge().size(), 1u);
        EXPECT_FALSE(rahmen.IstTurnierOffen());
        EXPECT_TRUE(::IsWindow(*rahmen.GetStartAnsicht()));
        EXPECT_EQ(kvtest::LeseDatei(kaputt).size(), 400u) << "nichts überschrieben";
    };
    // Runs the whole sequence above and expects exit code 0.
    ASSERT_EQ(app.Starte(temp), 0);
}

} // namespace
