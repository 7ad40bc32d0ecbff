// Die Seite einer Gruppe im echten Programm: Spiele nach Anstoß, Ergebnis und Tore über die echten Dialoge,
// Heim und Gast über das Kontextmenü getauscht, die Suche über alle Gruppen und die Torschützen aus dem Menü.
// Dazu die Statuszeile eines Spiels. Bild unter bilder\Gruppen_Seite.png.
#include "app/modes/groups/GruppenAnmeldung.h"
#include "app/modes/groups/GruppenPhasenAnsicht.h"
#include "app/modes/groups/GruppenTab.h"
#include "app/resources/GruppenAnsichtenIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/store/IconPickerAnsicht.h"
#include "app/shell/views/AnzeigeTrefferListe.h"
#include "app/shell/views/Zeichenvorrat.h"
#include "tests/app/modes/groups/GruppenTestHilfe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvPlanHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvZeichnung.h"

using namespace grptest;
using kvtest::Druecke;
using kvtest::Klicke;
using kvtest::Punkt;
using kvtest::Tippe;

namespace {

// Year and month are stored as plain numbers here, 2022 and 11 for November, not as the C
// library's years since 1900 and months from 0. The status line prints them that way
// ("20.11.2022"), so such a value must not go through mktime. The weekday is passed in and not
// derived from the date, which lets a test set one that does not fit.
tm Anstoss(int tag, int stunde, int wochentag) {
    tm t{};
    t.tm_mday = tag;
    t.tm_mon = 11;
    t.tm_year = 2022;
    t.tm_hour = stunde;
    t.tm_wday = wochentag;
    return t;
}

// Each case uses the same date, 20.11. at 17:00, and varies only the flags and the weekday. The
// third and fourth cases therefore show that the date is left out because of the flag or the
// weekday, although day and hour are filled in.
TEST(GruppenPhasenAnsicht, Statuszeile) {
    const struct Fall {
        bool bekannt;
        int wochentag;
        bool fertig, laeuft;
        const wchar_t* text;
    } faelle[] = {
        {true, 0, true, false, L"20.11.2022 - 17:00 - Partie ist zu Ende"},
        {true, 6, false, true, L"20.11.2022 - 17:00 - Partie läuft"},
        {false, 0, false, false, L"Partie ist offen"},
        // Ein Wochentag außerhalb 0..6 gilt als unbekannter Anstoß.
        {true, 7, false, false, L"Partie ist offen"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.text));
        Partie p;
        p.Anstoss = Anstoss(20, 17, f.wochentag);
        p.AnstossBekannt = f.bekannt;
        p.Fertig = f.fertig;
        p.Laeuft = f.laeuft;
        EXPECT_EQ(Text(GruppenPhasenAnsicht::Statuszeile(p)), f.text);
    }
}

// Enters a result as a user would: the handler for the dialog is set up first, then the click on
// the match opens the dialog. The order matters, because the handler must be waiting when the
// dialog appears. The lambda copies only the pointers, so the texts must live until the dialog is
// closed; the callers pass literals.
void TrageEin(GruppenPhasenAnsicht& seite, const Partie& p, const wchar_t* heim, const wchar_t* gast) {
    kvtest::FuehreDialog([=](HWND d) {
        Tippe(d, IDC_ERG_TORE1, heim);
        Tippe(d, IDC_ERG_TORE2, gast);
        Druecke(d, IDOK);
    });
    Klicke(seite, Punkt(seite, p.Rechteck, static_cast<int>(p.Rechteck.Width) / 2, 20));
}

// Ein Tor über den Knopf der Seite (1 Heim, 2 Gast); der Torkasten wird dafür aufgeklappt.
void Tor(GruppenPhasenAnsicht& seite, Partie& p, int seitenNr, const wchar_t* schuetze, const wchar_t* minute,
         bool nachspiel) {
    // The box stays open between calls, so the button is clicked only while the box is closed.
    // Several goals for the same match can then be entered one after another.
    if (!p.TrefferOffen) Klicke(seite, Punkt(seite, p.TrefferKnopf, 16, 16));
    // UpdateWindow paints at once instead of waiting for the message loop. The rectangles of the
    // plus buttons are read only after that, when the opened box has been drawn.
    seite.InvalidateRect(nullptr, FALSE);
    seite.UpdateWindow();
    const Gdiplus::RectF& plus = seitenNr == 1 ? p.BildRechteck1 : p.BildRechteck2;
    kvtest::FuehreDialog([=](HWND d) {
        Tippe(d, IDC_TOR_NEU, schuetze);
        Tippe(d, IDC_TOR_MINUTE, minute);
        // CheckDlgButton only sets the state and sends the dialog no click notification; the tick
        // counts when OK reads it.
        if (nachspiel) ::CheckDlgButton(d, IDC_TOR_NACHSPIEL, BST_CHECKED);
        Druecke(d, IDOK);
    });
    Klicke(seite, Punkt(seite, plus, 12, 12));
}

// Writes the running score after each goal, in the order of the list, such as "1:0,2:0,2:1".
// Without goals the text is empty. One comparison thus checks number, order and score of the goals
// together.
std::string Staende(const Partie& p) {
    std::string s;
    for (long long i = 0; i < p.Treffer.GetAnzahlElemente(); ++i)
        s += (i ? "," : "") + std::to_string(p.Treffer[i].StandHeim) + ":" + std::to_string(p.Treffer[i].StandGast);
    return s;
}

TEST(GruppenPhasenAnsicht, ErgebnisToreTauschenUndSuche) {
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    app.ohneSpeicherfrage = true;
    // Only stored here; it runs inside app.Starte at the end of the test. A failed ASSERT leaves
    // just this lambda, not the test function, so the closing of the frame at its end is then
    // skipped.
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        rahmen.SetWindowPos(HWND_TOP, 0, 0, 1280, 1000, SWP_SHOWWINDOW);
        kvtest::LeereDialoge();
        auto* dok = kvtest::LegeAn<GruppenTurnierDok>(rahmen, Einstellungen(2, 4), SlotGruppen);
        ASSERT_NE(dok, nullptr);
        // The order assigns the groups: participants 0 to 3 form the first group, 4 to 7 the
        // second. The checks below rely on this when they expect B names on page 1.
        const wchar_t* namen[] = {L"A1", L"A2", L"A3", L"A4", L"B1", L"B2", L"B3", L"B4"};
        for (int i = 0; i < 8; ++i) ASSERT_TRUE(dok->BenenneTeilnehmer(dok->GetTeilnehmer(i), KvStringW(namen[i])));
        auto* tab = dynamic_cast<GruppenTab*>(rahmen.GetHauptAnsicht(SlotGruppen));
        ASSERT_NE(tab, nullptr);
        GruppenPhasenAnsicht& seite = *tab->GetGruppenSeite(1);
        ASSERT_TRUE(tab->WaehleReiter(1));
        EXPECT_EQ(tab->GetAktiveSeite(), &seite);
        EXPECT_TRUE(::IsWindowVisible(seite));
        EXPECT_FALSE(::IsWindowVisible(*tab->GetGruppenSeite(0)));

        // Nach Anstoß: Spiele ohne Anstoß oben, dann das dritte Spiel vor dem ersten, das später anstößt.
        Partie& p = *dok->GetGruppenPartie(1, 0); // B2 - B1
        // Four teams give six matches, and two of them get a kickoff. The four without one fill
        // rows 0 to 3 from y = 40, each 80 high. Match 2 (21.11.) follows in row 4 at 360, match 0
        // (22.11.) in row 5 at 440.
        ASSERT_TRUE(dok->SetzeAnstoss(&p, Anstoss(22, 20, 2), true));
        ASSERT_TRUE(dok->SetzeAnstoss(dok->GetGruppenPartie(1, 2), Anstoss(21, 14, 1), true));
        kvtest::PumpeNachrichten();
        const auto y = [&](int i) { return dok->GetGruppenPartie(1, i)->Rechteck.Y; };
        EXPECT_EQ(y(1), 40.0f);
        EXPECT_EQ(y(2), 40.0f + 4 * 80);
        EXPECT_EQ(y(0), 40.0f + 5 * 80);

        // Ergebnis über den Dialog (beide Seiten verlieren davor ihre Marke), dann drei Heimtore; ein viertes
        // gibt es bei drei Toren nicht.
        p.Heim->Flag = p.Gast->Flag = true;
        TrageEin(seite, p, L"3", L"1");
        ASSERT_TRUE(p.Fertig);
        EXPECT_FALSE(p.Heim->Flag);
        EXPECT_FALSE(p.Gast->Flag);
        // B2 is the home side of the only finished match and won it 3:1, so it must lead the table
        // of the second group.
        EXPECT_EQ(Text(dok->GetTabelle(1)[0].Tln->Name), L"B2");
        Tor(seite, p, 1, L"Kane", L"12", false);
        Tor(seite, p, 1, L"Kane", L"47", true);
        Tor(seite, p, 2, L"Meier", L"60", false);
        Tor(seite, p, 1, L"Saka", L"80", false);
        ASSERT_EQ(p.Treffer.GetAnzahlElemente(), 4);
        EXPECT_EQ(Staende(p), "1:0,2:0,2:1,3:1");
        // The record of dialogs is emptied first, so that finding it empty afterwards proves that
        // this very click opened none.
        kvtest::LeereDialoge();
        Klicke(seite, Punkt(seite, p.BildRechteck1, 12, 12));
        EXPECT_TRUE(kvtest::Dialoge().empty());
        {
            // The recorder must exist before the forced repaint, otherwise it would miss the
            // texts. The entries it returns are used only inside this block, while it is still
            // alive.
            kvtest::Zeichnung mitschrift;
            seite.InvalidateRect(nullptr, FALSE);
            seite.UpdateWindow();
            // Die Statuszeile beginnt bei y + 3 so, dass ihr Anfang ohne "ist zu Ende" mittig steht; die
            // Namenszeilen sind 55 hoch.
            const kvtest::Gezeichnet* zeile = mitschrift.Text(L"22.11.2022 - 20:00 - Partie ist zu Ende");
            ASSERT_NE(zeile, nullptr) << mitschrift.Liste();
            {
                HDC hdc = ::GetDC(seite);
                Gdiplus::Graphics mg(hdc);
                Gdiplus::RectF anfang;
                // Measured with the view's own font, so the expected position follows the font in
                // use. If the box were 600 wide and this beginning 200, the line would have to
                // start at 300 - 100 = 200; the rest of the text runs on to the right.
                mg.MeasureString(L"22.11.2022 - 20:00 - Partie", -1, Zeichenvorrat::Get()->GetSchrift(1),
                                 Gdiplus::PointF(0, 0), &anfang);
                ::ReleaseDC(seite, hdc);
                EXPECT_NEAR(zeile->rahmen.X, p.Rechteck.Width / 2 - anfang.Width / 2, 1.0f);
            }
            EXPECT_NEAR(zeile->rahmen.Y, p.Rechteck.Y + 3, 0.5f);
            const kvtest::Gezeichnet* heim = mitschrift.Text(L"B2 : ");
            ASSERT_NE(heim, nullptr) << mitschrift.Liste();
            EXPECT_EQ(heim->rahmen.Height, 55.0f);
            EXPECT_EQ(heim->rahmen.Y, p.Rechteck.Y);
            EXPECT_TRUE(mitschrift.Hat(L"Partie ist offen"));
            bool nachspiel = false;
            // The second goal was entered as minute 47 with the stoppage time box ticked. The view
            // splits it at the end of the half: 47 - 45 = 2, shown as 45' + 2'.
            for (const auto& e : mitschrift.Texte()) nachspiel = nachspiel || e.text.find(L"45' + 2'") != std::wstring::npos;
            EXPECT_TRUE(nachspiel);
        }
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"Gruppen_Seite.png")));

        // Das erste Tor löschen: die späteren Heimstände sinken um eins, das Ergebnis bleibt.
        Klicke(seite, Punkt(seite, p.Treffer[0].LoeschBox, 12, 12));
        // Before, the list read 1:0, 2:0, 2:1, 3:1. Without the first entry the others become 1:0,
        // 1:1 and 2:1; the away score is untouched. The list now accounts for two of the three
        // home goals, so it may hold fewer goals than the result.
        EXPECT_EQ(Staende(p), "1:0,1:1,2:1");
        EXPECT_EQ(p.ToreHeim, 3);

        // Tauschen über das Kontextmenü: Heim, Gast, Tore und die Seiten der Tore.
        const POINT mitte = Punkt(seite, p.Rechteck, static_cast<int>(p.Rechteck.Width) / 2, 20);
        kvtest::WaehleKontextBefehl(seite, mitte.x, mitte.y, ID_GRP_VERTAUSCHEN);
        // The swap works on the same match object, so the reference p stays usable. The result
        // turns from 3:1 into 1:3, and the first remaining goal moves from side 1 to side 2 with
        // its team.
        EXPECT_EQ(Text(p.Heim->Name), L"B1");
        EXPECT_EQ(p.ToreHeim, 1);
        EXPECT_EQ(p.ToreGast, 3);
        EXPECT_EQ(p.Treffer[0].Seite, 2);
        EXPECT_TRUE(dok->IstStimmig());

        // Suche aus dem Menü: die Seite der ersten Gruppe antwortet, ein Treffer in Gruppe B wählt deren Seite.
        ASSERT_TRUE(tab->WaehleReiter(0));
        GruppenPhasenAnsicht& erste = *tab->GetGruppenSeite(0);
        rahmen.SendMessageW(WM_COMMAND, ID_GRP_SUCHEN, 0);
        ASSERT_TRUE(::IsWindow(erste.GetSuchDialog()));
        // The request lives on the stack and travels as a pointer in the message. That works
        // because SendMessage returns only after the page has handled it; a posted message could
        // find it gone.
        SuchAnfrage anfrage;
        anfrage.Name1 = L"B3";
        // B3 plays each of its three group rivals once, so three searches each find a match. The
        // fourth finds no further one, reports this in a message and puts the search position back
        // to 0.
        for (int schritt = 0; schritt < 3; ++schritt) {
            SCOPED_TRACE(schritt);
            erste.SendMessageW(DialogOLDBSuchen::SuchNachricht(), 0, reinterpret_cast<LPARAM>(&anfrage));
            EXPECT_EQ(tab->GetAktiveSeite(), &seite);
        }
        kvtest::LeereDialoge();
        erste.SendMessageW(DialogOLDBSuchen::SuchNachricht(), 0, reinterpret_cast<LPARAM>(&anfrage));
        EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Suche"});
        EXPECT_EQ(erste.GetSuchposition(), 0);

        // Die Torschützen aus dem Menü in einem eigenen Fenster.
        rahmen.SendMessageW(WM_COMMAND, ID_GRP_TREFFER, 0);
        HWND liste = kvtest::EigenesFenster(nullptr, AnzeigeTrefferListe::Titel);
        ASSERT_NE(liste, nullptr);
        ::DestroyWindow(liste);
        kvtest::SchliesseOhneSpeichern(rahmen);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

// Menü 126 "Tabellenplatzart" über den echten Dialog: der Platz bekommt in jeder Gruppe die Farbe, die Legende
// einen Eintrag, das Dokument die Änderung. Dann "Logo zuweisen" über das Kontextmenü der Seite und den echten
// Logo-Editor auf der Heimseite, "Logo entfernen" auf der Gastseite trifft nur den Gast.
TEST(GruppenPhasenAnsicht, TabellenplatzartUndLogosUeberDieMenues) {
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    app.ohneSpeicherfrage = true;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        rahmen.SetWindowPos(HWND_TOP, 0, 0, 1280, 1000, SWP_SHOWWINDOW);
        kvtest::LeereDialoge();
        auto* dok = kvtest::LegeAn<GruppenTurnierDok>(rahmen, Einstellungen(2, 4), SlotGruppen);
        ASSERT_NE(dok, nullptr);
        auto* tab = dynamic_cast<GruppenTab*>(rahmen.GetHauptAnsicht(SlotGruppen));
        ASSERT_NE(tab, nullptr);

        // GetMenuState returns -1 for a command that is not in the menu, so this checks that the
        // entry exists.
        EXPECT_NE(::GetMenuState(::GetMenu(rahmen), ID_GRP_TABPLATZART, MF_BYCOMMAND), static_cast<UINT>(-1));
        // Set to 0 so that the 1 expected later can come only from the menu command.
        dok->SetAenderungsStatus(0);
        kvtest::FuehreDialog([](HWND d) {
            Tippe(d, IDC_TP_PLATZ, L"1");
            Tippe(d, IDC_TP_NAME, L"Achtelfinale");
            // The entry has to be added before OK. No colour is chosen in the dialog, so the navy
            // expected below is the one it offers by itself.
            Druecke(d, IDC_TP_ADD);
            Druecke(d, IDOK);
        });
        rahmen.SendMessageW(WM_COMMAND, ID_GRP_TABPLATZART, 0);
        constexpr int Marine = RGB(0, 0, 128);
        for (int g = 0; g < 2; ++g) {
            SCOPED_TRACE(g);
            EXPECT_EQ(dok->GetTabelle(g)[0].Farbe, Marine);
            // -1 stands for a place without a colour; only place 1 was given one.
            EXPECT_EQ(dok->GetTabelle(g)[1].Farbe, -1);
        }
        ASSERT_EQ(dok->GetLegende().GetAnzahlElemente(), 1);
        EXPECT_EQ(Text(dok->GetLegende()[0].Bezeichnung), L"Achtelfinale");
        EXPECT_EQ(dok->GetLegende()[0].Farbe, Marine);
        EXPECT_EQ(dok->GetAenderungsStatus(), 1);

        const wchar_t* namen[] = {L"A1", L"A2", L"A3", L"A4", L"B1", L"B2", L"B3", L"B4"};
        for (int i = 0; i < 8; ++i) ASSERT_TRUE(dok->BenenneTeilnehmer(dok->GetTeilnehmer(i), KvStringW(namen[i])));
        ASSERT_EQ(a.LegeLogoAn(L"Liga", RGB(200, 0, 200)), 0);
        GruppenPhasenAnsicht& seite = *tab->GetGruppenSeite(0);
        ASSERT_TRUE(tab->WaehleReiter(0));
        seite.Aktualisiere();
        seite.UpdateWindow();
        kvtest::PumpeNachrichten();
        Partie& p = *dok->GetGruppenPartie(0, 0);
        // The clicks below land 40 from the left edge for the home side and 40 from the right edge
        // for the guest. At a width of 80 both would hit the same point; at 200 they are at 40 and
        // 160.
        ASSERT_GT(p.Rechteck.Width, 80.0f);
        ASSERT_TRUE(p.Heim && p.Gast);
        dok->SetAenderungsStatus(0);
        // Der Editor entsteht erst nach dem Kontextmenü; geführt wird er, sobald er da ist.
        kvtest::FuehreNeuesFenster(IconPickerAnsicht::Klasse, [&](HWND h) {
            IconPickerAnsicht* editor = a.GetIconPicker();
            ASSERT_NE(editor, nullptr);
            ASSERT_EQ(static_cast<HWND>(*editor), h);
            // Setting the selection of a combo box from code sends no CBN_SELCHANGE, so the
            // message is sent by hand. Without it the editor would not learn of the choice and the
            // grid would stay without a list.
            if (!editor->GetRaster()->GetListe()) {
                ::SendDlgItemMessageW(h, IconPickerAnsicht::IdListe, CB_SETCURSEL, 0, 0);
                ::SendMessageW(h, WM_COMMAND, MAKEWPARAM(IconPickerAnsicht::IdListe, CBN_SELCHANGE),
                               reinterpret_cast<LPARAM>(::GetDlgItem(h, IconPickerAnsicht::IdListe)));
            }
            ASSERT_NE(editor->GetRaster()->GetListe(), nullptr);
            kvtest::Klicke(*editor->GetRaster(), 10, 10);
            EXPECT_EQ(editor->GetRaster()->GetAuswahl(), 0);
            // Der letzte Schritt ohne Nachrichtenpumpe: das Ende des Editors beendet seine eigene Schleife.
            ::SendMessageW(h, WM_COMMAND, MAKEWPARAM(IconPickerAnsicht::IdZuweisen, BN_CLICKED),
                           reinterpret_cast<LPARAM>(::GetDlgItem(h, IconPickerAnsicht::IdZuweisen)));
        });
        const POINT heim = Punkt(seite, p.Rechteck, 40, 20);
        kvtest::WaehleKontextBefehl(seite, heim.x, heim.y, ID_GRP_LOGO_ZUWEISEN);
        EXPECT_EQ(Text(p.Heim->ImageListName), L"Liga");
        EXPECT_EQ(p.Heim->IndexIcon, 0);
        EXPECT_EQ(p.Gast->IndexIcon, -1);
        EXPECT_EQ(dok->GetAenderungsStatus(), 1);
        // The guest gets the same logo directly in the data, so that there is something to remove.
        // As both sides carry it, the check after the removal can tell whether only the guest was
        // affected.
        p.Gast->ImageListName = L"Liga";
        p.Gast->IndexIcon = 0;
        seite.InvalidateRect(nullptr, TRUE);
        kvtest::PumpeNachrichten();
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"Gruppen_Logos.png")));

        dok->SetAenderungsStatus(0);
        const POINT gast = Punkt(seite, p.Rechteck, static_cast<int>(p.Rechteck.Width) - 40, 20);
        kvtest::WaehleKontextBefehl(seite, gast.x, gast.y, ID_GRP_LOGO_ENTFERNEN);
        // Removing clears both parts of the assignment, the index to -1 and the list name to
        // empty, while the home side keeps index 0.
        EXPECT_EQ(p.Gast->IndexIcon, -1);
        EXPECT_EQ(Text(p.Gast->ImageListName), L"");
        EXPECT_EQ(p.Heim->IndexIcon, 0);
        EXPECT_EQ(dok->GetAenderungsStatus(), 1);
        kvtest::SchliesseOhneSpeichern(rahmen);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

} // namespace
