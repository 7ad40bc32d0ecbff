// Die Zeitplan-Dialoge von Jeder gegen Jeden und Jeder gegen Jeden in Sätzen auf echten Dokumenten: Runden,
// Zeilen, Anwenden und der Import aus echten Dateien.
#include "app/modes/roundrobin/JgJZeitplan.h"

#include "app/modes/roundrobin/SatzJgJDok.h"
#include "app/resources/ZeitplanIds.h"
#include "tests/app/modes/roundrobin/JgJTestHilfe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvZeitplanHilfe.h"

#include <commctrl.h>

namespace {

using kvtest::Druecke;

using JgJZeitplan = kvtest::MitDialog;

// Six participants give five rounds of three matches. Mode 2 lists them as plain rounds, while
// mode 3 doubles them to ten, with the second half also carrying its overall number, so Rückrunde
// 1 is round 6.
TEST_F(JgJZeitplan, RundenMitUndOhneRueckrunde) {
    struct Fall {
        int modus;
        std::vector<std::wstring> runden;
    };
    const Fall faelle[] = {
        {2, {L"Runde 1", L"Runde 2", L"Runde 3", L"Runde 4", L"Runde 5"}},
        {3,
         {L"Hinrunde 1", L"Hinrunde 2", L"Hinrunde 3", L"Hinrunde 4", L"Hinrunde 5", L"Rückrunde 1(Runde 6)",
          L"Rückrunde 2(Runde 7)", L"Rückrunde 3(Runde 8)", L"Rückrunde 4(Runde 9)",
          L"Rückrunde 5(Runde 10)"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.modus);
        kvtest::TestUmgebung u;
        JgJTurnierDok dok(&u);
        ASSERT_TRUE(jgjtest::Erstelle(dok, jgjtest::Einstellungen(f.modus, 6)));
        // Clearing the status after setup means the 1 expected at the end can only come from the
        // dialog.
        dok.SetAenderungsStatus(0);
        DialogJGJZeitPlan dlg;
        dlg.SetDokument(&dok);
        std::vector<std::wstring> runden, zweite;
        Fuehre(dlg, [&](HWND d) {
            runden = kvtest::ZeitplanRunden(d);
            // The index counts from 0, so 1 selects the second round. With three matches per
            // round, that round covers document matches 3 to 5.
            kvtest::WaehleZeitplanRunde(d, 1);
            zweite = kvtest::ZeitplanZeilen(d);
            kvtest::KlickeZeile(GetDlgItem(d, IDC_ZP_PARTIEN), 2);
            // The weekday field stays 0, yet the stored kick-off is expected to end in 5, the
            // Friday on which 21.3.2025 falls. The expected weekday therefore can't be a plain
            // copy of this structure.
            SYSTEMTIME t{};
            t.wYear = 2025, t.wMonth = 3, t.wDay = 21, t.wHour = 20, t.wMinute = 30;
            SendDlgItemMessageW(d, IDC_ZP_KALENDER, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&t));
            SendDlgItemMessageW(d, IDC_ZP_ZEIT, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&t));
            Druecke(d, IDC_ZP_ANWENDEN);
            if (f.modus == 3) kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(L"DialogJGJZeitPlan.png"));
            // Cancel closes the dialog after the time has been applied. The checks below run after
            // that, so they also show that cancelling doesn't roll an applied time back.
            Druecke(d, IDCANCEL);
        });
        EXPECT_EQ(runden, f.runden);
        ASSERT_EQ(zweite.size(), 3u);
        // Row l belongs to document match 3 + l, but its label counts from 1: row 0 is match 3 and
        // reads "Partie 4".
        for (int l = 0; l < 3; ++l) {
            const Partie* p = dok.GetPartie(3 + l);
            EXPECT_EQ(zweite[static_cast<size_t>(l)], L"Partie " + std::to_wstring(4 + l) + L"  -  " +
                                                          kvtest::Text(p->Heim->Name) + L"  gegen  " +
                                                          kvtest::Text(p->Gast->Name));
        }
        // Row 2 of the second round is match 3 + 2 = 5.
        EXPECT_EQ(kvtest::AnstossText(dok.GetPartie(5)->AnstossBekannt, dok.GetPartie(5)->Anstoss),
                  L"21.3.2025 20:30 5");
        // The row above the clicked one must stay without a time, so applying affects the
        // selection and not the whole round.
        EXPECT_FALSE(dok.GetPartie(4)->AnstossBekannt);
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    }
}

TEST_F(JgJZeitplan, ImportFindetHeimVorGastUndLiestCrZeilen) {
    kvtest::TestUmgebung u;
    JgJTurnierDok dok(&u);
    ASSERT_TRUE(jgjtest::Erstelle(dok, jgjtest::Einstellungen(2, 4)));
    const Partie* p0 = dok.GetPartie(0);
    const Partie* p1 = dok.GetPartie(1);
    const Partie* p2 = dok.GetPartie(2);
    // The line is returned without its ending, so that each case can choose CR LF or a bare LF.
    // With umgekehrt set, the guest is written before the home side.
    auto zeile = [](const wchar_t* datum, const Partie* p, bool umgekehrt) {
        const std::wstring h = kvtest::Text(p->Heim->Name), g = kvtest::Text(p->Gast->Name);
        return std::wstring(datum) + L",20:30," + (umgekehrt ? g : h) + L"," + (umgekehrt ? h : g);
    };
    kvtest::TempOrdner ordner;
    struct Fall {
        const char* name;
        std::wstring text;
        std::vector<std::wstring> zeiten;
    };
    // The swapped pairing in the first case stays unset, and a two-digit year is kept as 25 rather
    // than widened to 2025. With bare LF only the first pairing gets its time, and the one after
    // it is not picked up.
    const Fall faelle[] = {
        {"CR LF, eine Paarung verkehrt herum",
         zeile(L"21.03.2025", p0, false) + L"\r\n" + zeile(L"22.03.2025", p1, true) + L"\r\n" +
             zeile(L"21.03.25", p2, false) + L"\r\n",
         {L"21.3.2025 20:30 5", L"-", L"21.3.25 20:30 5"}},
        {"nur LF: die erste Zeile",
         zeile(L"21.03.2025", p0, false) + L"\n" + zeile(L"21.03.2025", p2, false) + L"\n",
         {L"21.3.2025 20:30 5", L"-", L"-"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Both cases share one document. Without this reset, match 2 would keep its time from the
        // first case and fail the "-" expected in the second.
        for (int i = 0; i < 3; ++i)
            dok.GetPartie(i)->AnstossBekannt = false;
        kvtest::DateiWahlVorgabe wahl;
        wahl.antworten.push_back(kvtest::SchreibeZeitplanCsv(ordner, L"plan.csv", f.text));
        DialogJGJZeitPlan dlg;
        dlg.SetDokument(&dok);
        Fuehre(dlg, [&](HWND d) {
            Druecke(d, IDC_ZP_IMPORT);
            Druecke(d, IDCANCEL);
        });
        std::vector<std::wstring> zeiten;
        for (int i = 0; i < 3; ++i)
            zeiten.push_back(
                kvtest::AnstossText(dok.GetPartie(i)->AnstossBekannt, dok.GetPartie(i)->Anstoss));
        EXPECT_EQ(zeiten, f.zeiten);
        // A pairing that finds no match is skipped silently, without a message box.
        EXPECT_TRUE(Meldungen().empty());
    }
}

TEST_F(JgJZeitplan, SatzRundenUndLfImport) {
    kvtest::TestUmgebung u;
    SatzJgJDok dok(&u);
    ModusEinstellungen e;
    e.Modus = SatzJgJDok::Modus;
    e.AnzahlTeilnehmer = 4;
    e.SatzBestOf = 3;
    e.SpieleProPartie = 1;
    e.PunkteSieg = 2;
    e.Titel = L"Satzturnier";
    ASSERT_TRUE(dok.ErstelleNeu(e));
    // The import finds matches by name, so the four participants get the distinct names A to D.
    for (int i = 0; i < 4; ++i)
        dok.GetTeilnehmer(i)->Name = KvStringW(std::wstring(1, L'A' + i).c_str());
    SatzJgJRunden* r0 = dok.GetRunde(0);
    ASSERT_NE(r0, nullptr);
    ASSERT_EQ(r0->Partien.GetAnzahlElemente(), 2);
    // Both references point into the round's own list, so the checks after the dialog read what
    // the import wrote there.
    SatzJgJRundenPartie& a = r0->Partien[0];
    SatzJgJRundenPartie& b = r0->Partien[1];
    // 21.3.2025 is a Friday, which would be 5. The deliberately different 2 shows whether the
    // import touches the weekday.
    a.Anstoss.tm_wday = 2;
    // The first line has spaces around date and time, the second has none, and both must be read.
    // Here bare LF does separate the lines, unlike in the import test above.
    const std::wstring text = L" 21.03.2025 , 20:30 ," + kvtest::Text(a.Heim->Name) + L"," +
                              kvtest::Text(a.Gast->Name) + L"\n22.03.2025,18:00," +
                              kvtest::Text(b.Heim->Name) + L"," + kvtest::Text(b.Gast->Name) + L"\n";
    kvtest::TempOrdner ordner;
    kvtest::DateiWahlVorgabe wahl;
    wahl.antworten.push_back(kvtest::SchreibeZeitplanCsv(ordner, L"saetze.csv", text));
    DialogSatzJgJZeitplan dlg;
    dlg.SetDokument(&dok);
    std::vector<std::wstring> runden, zeilen;
    Fuehre(dlg, [&](HWND d) {
        runden = kvtest::ZeitplanRunden(d);
        Druecke(d, IDC_ZP_IMPORT);
        // The rows are read after the import, because their text includes the kick-off, and before
        // Cancel, while the list still exists.
        zeilen = kvtest::ZeitplanZeilen(d);
        Druecke(d, IDCANCEL);
    });
    ASSERT_EQ(runden.size(), static_cast<size_t>(dok.GetAnzahlRunden()));
    EXPECT_EQ(runden[0], kvtest::Text(r0->Name));
    EXPECT_EQ(kvtest::AnstossText(a.AnstossBekannt, a.Anstoss), L"21.3.2025 20:30 2")
        << "der Import lässt den Wochentag";
    // The weekday was not preset here and stays 0, although 22.3.2025 is a Saturday. The helper
    // prints minutes without padding, hence 18:0, whereas the dialog row below pads day and month.
    EXPECT_EQ(kvtest::AnstossText(b.AnstossBekannt, b.Anstoss), L"22.3.2025 18:0 0");
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0], L"Partie Nr.01 -- " + kvtest::Text(a.Heim->Name) + L" gegen " +
                             kvtest::Text(a.Gast->Name) + L"  -- Zeit:21.03.2025 - 20:30");
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
}

// The document is used without ErstelleNeu, so the dialog has to open and close with no rounds to
// offer.
TEST_F(JgJZeitplan, OhneRundenBleibtDerSatzDialogLeer) {
    kvtest::TestUmgebung u;
    SatzJgJDok dok(&u);
    DialogSatzJgJZeitplan dlg;
    dlg.SetDokument(&dok);
    // Starting at -1 separates an empty list from a callback that never ran. CB_GETCOUNT also
    // reports an error as -1, so only a real count of 0 passes.
    int eintraege = -1;
    Fuehre(dlg, [&](HWND d) {
        eintraege = static_cast<int>(SendDlgItemMessageW(d, IDC_ZP_RUNDE, CB_GETCOUNT, 0, 0));
        Druecke(d, IDCANCEL);
    });
    EXPECT_EQ(eintraege, 0);
}

} // namespace
