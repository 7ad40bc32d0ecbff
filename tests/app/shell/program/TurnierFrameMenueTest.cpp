// Befehle des Hauptmenüs im ganzen Programm mit der echten Art Jeder gegen Jeden: Seitenansicht und
// Drucken erreichen die Ansicht, die der Reiter zeigt; die Webseiten gehen nur als http/https an die Shell
// (hier an einen Ersatz, der sich die Adresse merkt); eine gespeicherte Datei öffnet wieder mit Menü,
// Statusleiste und Ergebnisreitern, eine beschädigte oder fremde mit einer deutschen Meldung und ohne
// etwas zu verlieren.
// KV_TEST_DRUCKER: die Seitenansicht holt sich den Standarddrucker.
#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/modes/groups/GruppenAnmeldung.h"
#include "app/modes/knockout/KOAnmeldung.h"
#include "app/modes/knockout/xWeiterAnmeldung.h"
#include "app/modes/roundrobin/JgJAnmeldung.h"
#include "app/modes/roundrobin/JgJTabAnsicht.h"
#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/dialogs/DialogAbfrageDrucken.h"
#include "app/shell/program/TurnierAnsicht.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/kinds/TurnierDokument.h"
#include "app/shell/update/UpdateEinstellungen.h"
#include "gantrel/base/KvDateiStream.h"
#include "gantrel/base/KvFile.h"
#include "gantrel/window/KvAnsicht.h"
#include "gantrel/window/KvSeitenAnsicht.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// 32 Zeichen: so lang darf ein Name in der Seitendatei sein.
const wchar_t LangerName[] = L"Sportgemeinschaft Oberkirchberg1";
// The array has 33 wide characters, 32 letters and the terminating null. The reopening test below
// cuts this name out of the page file contents with 2 * 33 bytes, so a longer or shorter name
// would break that cut; the assertion stops the build first.
static_assert(sizeof(LangerName) / sizeof(wchar_t) == 33);

// The frame takes a plain function as its web opener, which cannot carry an object with it. What
// it records therefore lives in globals, and SetUp resets them so that one test does not see the
// addresses of another.
std::vector<std::wstring> g_Geoeffnet;
// The answer MerkeAdresse gives to the frame. Setting it to false plays a shell that refuses the
// address.
bool g_OeffnenGelingt = true;

// The address is recorded before the result is returned, so a refused address also appears in
// g_Geoeffnet.
bool MerkeAdresse(HWND, const wchar_t* adresse) {
    g_Geoeffnet.push_back(adresse);
    return g_OeffnenGelingt;
}

using kvtest::DialogTitel;
using kvtest::FensterTitel;

// Die Titel der Menüleiste von links nach rechts.
std::vector<std::wstring> MenueLeiste(HWND hwnd) {
    // A window without a menu gives an empty list: GetMenu returns null and the loop condition
    // ends at once. This differs from a list with empty titles, which a menu with unnamed items
    // would give.
    std::vector<std::wstring> titel;
    HMENU menue = ::GetMenu(hwnd);
    for (int i = 0; menue && i < ::GetMenuItemCount(menue); ++i) titel.push_back(kvtest::MenueText(menue, i));
    return titel;
}

bool Grau(HWND hwnd, unsigned befehl) {
    return kvtest::MenueGrau(::GetMenu(hwnd), befehl);
}

std::vector<std::wstring> Reiter(KvFensterTab& tab) {
    std::vector<std::wstring> namen;
    // GetTabName may return null, and a std::wstring must not be built from a null pointer, so
    // such a tab is entered as an empty string. The positions in the result therefore still match
    // the tab indexes.
    for (int i = 0; i < tab.GetTabCount(); ++i)
        namen.push_back(tab.GetTabName(i) ? tab.GetTabName(i) : L"");
    return namen;
}

// GoogleTest builds a new fixture for each test, so folder, environment and program start fresh. A
// test passes its checks to Starte as a lambda, and they run against the frame of the running
// program. SetUp and TearDown set and remove the global hooks around that run.
class Menue : public ::testing::Test {
protected:
    void SetUp() override {
        kvtest::LeereDialoge();
        g_Geoeffnet.clear();
        g_OeffnenGelingt = true;
        TurnierFrame::SetzeWebOeffner(&MerkeAdresse);
        // The mode decides which kind NeuesTurnier opens. With 2 it is the one in SlotJgJ, which
        // is where NeueLiga then looks for the document.
        umgebung.Einstellungen.Modus = 2;
        umgebung.Einstellungen.Titel = L"Bezirksliga";
        umgebung.Einstellungen.PunkteSieg = 3;
        umgebung.Einstellungen.PunkteUnentschieden = 1;
        // The number of names matters: six participants playing each other once give 6 - 1 = 5
        // rounds with 6 / 2 = 3 games, and the reopening test expects exactly these figures in the
        // status bar. Changing the list means changing that text too.
        umgebung.TeilnehmerNamen = {L"Adler", L"Bären", L"Cobras", L"Delfine", L"Eulen", LangerName};
        // This stores pointers to a member of the fixture in a place that outlives it. TearDown
        // has to take them back before umgebung is destroyed.
        SetzeJgJUmgebung(&umgebung, &umgebung);
        app.ohneSpeicherfrage = true;
    }
    // Runs before the fixture's members are destroyed, also after a failed assertion in the test
    // body. Without it the next test in the same process could reach an environment that no longer
    // exists.
    void TearDown() override {
        SetzeJgJUmgebung(nullptr);
        TurnierFrame::SetzeWebOeffner(nullptr);
    }
    // The function is captured by value, so app holds its own copy. The tests' lambdas capture
    // local variables by reference, however, and those are valid just as long as the test body is
    // still waiting in Starte. An ASSERT inside such a lambda leaves the lambda and not the whole
    // test.
    void Starte(std::function<void(TurnierFrame&)> pruefe) {
        app.pruefe = [pruefe](kvtest::PruefApp& a) {
            TurnierFrame& rahmen = *a.GetTurnierFrame();
            // A fixed size and a visible window give the screenshots the same dimensions and make
            // the later IsWindowVisible checks meaningful, because a child of a hidden window
            // counts as invisible.
            rahmen.SetWindowPos(HWND_TOP, 0, 0, 1000, 760, SWP_SHOWWINDOW);
            pruefe(rahmen);
        };
        ASSERT_EQ(app.Starte(Datenordner()), 0);
    }
    // Die Seitenansicht der Ansicht steht: ein Bild davon, dann endet sie.
    static void PruefeSeitenAnsicht(TurnierFrame& rahmen, KvAnsicht& ansicht, const wchar_t* bild) {
        // ASSERT returns from this helper alone. The callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE so that they stop as well and do not go on with a preview that
        // never appeared.
        ASSERT_NE(ansicht.GetSeitenAnsichtFenster(), nullptr);
        EXPECT_TRUE(rahmen.IsSeitenAnsicht());
        // Pending messages, painting among them, are handled before the picture is taken;
        // otherwise it could show a window that is not yet drawn.
        kvtest::PumpeNachrichten();
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(bild)));
        ansicht.SeitenAnsichtEnde();
        EXPECT_FALSE(rahmen.IsSeitenAnsicht());
    }
    // The path ends in a backslash, so file names are appended directly, as in Datenordner() +
    // L"Webseiten.ini". Starte hands the same folder to the program, which is why a file written
    // here is found by it.
    std::wstring Datenordner() const { return temp.Pfad() + L"\\ZiDezedir\\"; }
    // Ein neues Turnier Jeder gegen Jeden mit den sechs Namen der Umgebung.
    JgJTurnierDok* NeueLiga(TurnierFrame& rahmen) {
        // Works on a copy, so that the settings prepared in SetUp stay as they are for a second
        // tournament in the same test.
        ModusEinstellungen e = umgebung.Einstellungen;
        // Null means that the frame refused or that the slot holds a document of another type.
        // Callers have to check the result before using it. The pointer becomes invalid as soon as
        // the tournament is closed or another is loaded.
        if (!rahmen.NeuesTurnier(e)) return nullptr;
        return dynamic_cast<JgJTurnierDok*>(rahmen.GetApp().GetDokument(SlotJgJ));
    }
    // Befehl 20012 über den Rahmen: der Teilnehmerdialog wählt name.
    static void ZeigeErgebnisse(TurnierFrame& rahmen, const wchar_t* name) {
        // The steps for the dialog have to be set up before the command is sent: SendMessage does
        // not return until the modal dialog has been closed, so nothing after it could operate the
        // dialog.
        kvtest::FuehreDialog([name](HWND d) {
            // The search starts at the top of the list (-1) and matches whole names, so a name
            // that merely begins the same is not taken. CB_SETCURSEL does not notify the dialog by
            // itself; the CBN_SELCHANGE is sent by hand so that the dialog reacts as it does to a
            // choice made with the mouse.
            const LRESULT i = ::SendDlgItemMessageW(d, IDC_MANN_NAMEN, CB_FINDSTRINGEXACT,
                                                    static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name));
            ::SendDlgItemMessageW(d, IDC_MANN_NAMEN, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
            ::SendMessageW(d, WM_COMMAND, MAKEWPARAM(IDC_MANN_NAMEN, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(::GetDlgItem(d, IDC_MANN_NAMEN)));
            kvtest::Druecke(d, IDOK);
        });
        rahmen.SendMessageW(WM_COMMAND, 20012, 0);
    }
    static void Lade(TurnierFrame& rahmen, const std::wstring& pfad) {
        // With a path from the command line the load command needs no file dialog. The path is
        // cleared again afterwards, since a later load command would otherwise take the same file
        // instead of asking.
        rahmen.SetBefehlszeile(true, pfad.c_str());
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlLaden, 0);
        rahmen.SetBefehlszeile(false, L"");
    }

    // Members are destroyed in reverse order of declaration. The folder comes first here so that
    // it goes last, after the program and the environment that work with files in it.
    kvtest::TempOrdner temp;
    kvtest::TestUmgebung umgebung;
    kvtest::PruefApp app;
};

// "&Info" und "OpenligaDB": die Adressen kommen aus Webseiten.ini; nur http und https gehen hinaus.
TEST_F(Menue, WebseitenNurMitWebadresse) {
    // Without a file the two commands behave differently: the league page has a built-in address
    // and opens, while the programme page has none and leads to a message. The first two rows fix
    // this difference.
    const int info = TurnierFrame::BefehlInfo, liga = TurnierFrame::BefehlOpenligaSeite;
    const struct {
        const char* ini; // Inhalt von Webseiten.ini; null: keine Datei
        int befehl;
        const wchar_t* adresse; // was an die Shell geht; null: nichts
        const wchar_t* meldung; // Anfang des Meldungstexts; null: keine Meldung
    } faelle[] = {
        {nullptr, info, nullptr, L"Für diese Webseite ist keine Adresse eingestellt"},
        {nullptr, liga, L"https://www.openligadb.de/Leagues?season=2024", nullptr},
        {"[Web]\r\nProgrammseite=https://brisolt.example/turniere\r\n", info,
         L"https://brisolt.example/turniere", nullptr},
        {"[Web]\r\nProgrammseite = HTTP://127.0.0.1:8080/info \r\n", info, L"HTTP://127.0.0.1:8080/info",
         nullptr},
        {"[Web]\r\nOpenligaSeite=http://127.0.0.1:8080//\r\n", liga,
         L"http://127.0.0.1:8080/Leagues?season=2024", nullptr},
        {"[Web]\r\nProgrammseite=file:///C:/Windows/system32/calc.exe\r\n", info, nullptr,
         L"Die Adresse \"file:///C:/Windows/system32/calc.exe\" ist keine Webadresse"},
        {"[Web]\r\nProgrammseite=javascript:alert(1)\r\n", info, nullptr,
         L"Die Adresse \"javascript:alert(1)\""},
        {"[Web]\r\nProgrammseite=C:\\Windows\\notepad.exe\r\n", info, nullptr, L"Die Adresse \"C:\\Windows"},
        {"[Web]\r\nProgrammseite=https://a.example/x\" --start calc\r\n", info, nullptr, L"Die Adresse"},
        {"[Web]\r\nOpenligaSeite=ftp://127.0.0.1\r\n", liga, nullptr,
         L"Die Adresse \"ftp://127.0.0.1/Leagues"},
        {"[Web]\r\nOpenligaSeite=mailto:liga@example.org\r\n", liga, nullptr, L"Die Adresse \"mailto:"},
        {"[Web]\r\nOpenligaSeite=https://\r\n", liga, nullptr, L"Die Adresse \"https:/Leagues?season=2024\""},
    };
    Starte([&](TurnierFrame& rahmen) {
        // The file is replaced between commands while the program keeps running. The expectations
        // can hold only if the frame reads it afresh for the command instead of remembering it
        // from the start.
        const std::wstring ini = Datenordner() + L"Webseiten.ini";
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.ini ? f.ini : "ohne Datei");
            ::DeleteFileW(ini.c_str());
            if (f.ini) {
                // strlen leaves the terminating null out, so the file holds just the text of the
                // row.
                ASSERT_TRUE(kvtest::SchreibeDatei(ini, f.ini, strlen(f.ini)));
            }
            g_Geoeffnet.clear();
            kvtest::LeereDialoge();
            rahmen.SendMessageW(WM_COMMAND, f.befehl, 0);
            // Comparing the whole list covers both directions: exactly one call with the expected
            // address, or no call at all where the row has none.
            EXPECT_EQ(g_Geoeffnet,
                      f.adresse ? std::vector<std::wstring>{f.adresse} : std::vector<std::wstring>{});
            if (!f.meldung) {
                EXPECT_TRUE(kvtest::Dialoge().empty());
                continue;
            }
            ASSERT_EQ(kvtest::Dialoge().size(), 1u);
            EXPECT_EQ(kvtest::Dialoge()[0].titel, L"Webseite");
            // rfind with start position 0 can match at the very beginning only, so this is a
            // "starts with" test. The table can then hold the first words of a message without
            // repeating the rest.
            EXPECT_EQ(kvtest::Dialoge()[0].text.rfind(f.meldung, 0), 0u)
                << kvtest::Utf8(kvtest::Dialoge()[0].text);
        }
        // Die Shell lehnt ab: das sagt eine Meldung.
        ::DeleteFileW(ini.c_str());
        // The ini file is gone at this point, so the league page uses its built-in address and
        // passes the check. The failure can thus come only from the opener. The method is called
        // directly because its return value is of interest here.
        g_OeffnenGelingt = false;
        kvtest::LeereDialoge();
        EXPECT_FALSE(rahmen.OeffneWebseite(liga));
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Webseite"});
        EXPECT_NE(kvtest::Dialoge()[0].text.find(L"konnte nicht geöffnet werden"), std::wstring::npos);
    });
}

// Vor dem Rundenplan fragt der Rahmen, ob Tabelle oder Runden; ein Ergebnisreiter wird ohne Frage gezeigt.
TEST_F(Menue, SeitenansichtUndDruckenErreichenDieAnsichtDesReiters) {
    Starte([&](TurnierFrame& rahmen) {
        // Ohne Turnier tun beide nichts.
        for (int befehl : {TurnierFrame::BefehlSeitenansicht, TurnierFrame::BefehlDrucken}) {
            rahmen.SendMessageW(WM_COMMAND, befehl, 0);
            EXPECT_TRUE(kvtest::Dialoge().empty());
        }
        // Null is the answer for "nothing to print", and both commands have to cope with it.
        EXPECT_EQ(rahmen.DruckZiel(true), nullptr);

        ASSERT_NE(NeueLiga(rahmen), nullptr);
        // These two pointers serve as identities: the table below compares them with the result of
        // DruckZiel, so that a different view of the same type would be noticed.
        CFenster* tabelle = rahmen.GetBereich(SlotJgJ);
        CFenster* runden = rahmen.GetWeitereAnsicht(SlotJgJ);
        ASSERT_NE(tabelle, nullptr);
        ASSERT_NE(runden, nullptr);
        // The first button leads to the table, the second to the rounds, and closing the dialog
        // gives null. The flag vorschau changes title and question but not the choice of view.
        const struct {
            bool vorschau;
            int knopf; // 0: Schließfeld
            CFenster* ziel;
            const wchar_t* titel;
            const wchar_t* frage;
        } faelle[] = {
            {true, DialogAbfrageDrucken::IdKnopf1, tabelle, L"Seitenansicht", L"Was soll angezeigt werden"},
            {true, DialogAbfrageDrucken::IdKnopf2, runden, L"Seitenansicht", L"Was soll angezeigt werden"},
            {false, DialogAbfrageDrucken::IdKnopf1, tabelle, L"Drucken", L"Was soll gedruckt werden"},
            {false, DialogAbfrageDrucken::IdKnopf2, runden, L"Drucken", L"Was soll gedruckt werden"},
            {false, 0, nullptr, L"Drucken", L"Was soll gedruckt werden"},
        };
        for (const auto& f : faelle) {
            SCOPED_TRACE(kvtest::Utf8(f.titel) + " " + std::to_string(f.knopf));
            kvtest::LeereDialoge();
            // The captions are copied while the dialog is open, since its controls no longer exist
            // once DruckZiel returns. Capturing these locals by reference works because the dialog
            // runs within that call, in the same pass of the loop.
            std::wstring knopf1, knopf2;
            kvtest::FuehreDialog([&](HWND d) {
                wchar_t text[32] = {};
                ::GetDlgItemTextW(d, DialogAbfrageDrucken::IdKnopf1, text, 32);
                knopf1 = text;
                ::GetDlgItemTextW(d, DialogAbfrageDrucken::IdKnopf2, text, 32);
                knopf2 = text;
                // Value 0 closes the dialog through its system menu, as the X in the title bar
                // does, so that leaving without a choice is tested as well.
                if (f.knopf)
                    kvtest::Druecke(d, f.knopf);
                else
                    ::SendMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0);
            });
            EXPECT_EQ(rahmen.DruckZiel(f.vorschau), f.ziel);
            ASSERT_EQ(kvtest::Dialoge().size(), 1u);
            EXPECT_EQ(kvtest::Dialoge()[0].titel, f.titel);
            EXPECT_EQ(kvtest::Dialoge()[0].text, f.frage);
            EXPECT_EQ(knopf1, L"Tabelle");
            EXPECT_EQ(knopf2, L"Runden");
        }

        // Über den Menübefehl: "Runden" zeigt den Plan in der Seitenansicht.
        auto* plan = dynamic_cast<KvAnsicht*>(runden);
        ASSERT_NE(plan, nullptr);
        kvtest::LeereDialoge();
        // The answer is laid down before the command, because SendMessage comes back only after
        // the question has been answered.
        kvtest::AntworteMit(DialogAbfrageDrucken::IdKnopf2);
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlSeitenansicht, 0);
        ASSERT_NO_FATAL_FAILURE(PruefeSeitenAnsicht(rahmen, *plan, L"Menue_SeitenansichtRunden.png"));
        // "Tabelle": die angedockte Tabelle.
        auto* tabellenAnsicht = dynamic_cast<KvAnsicht*>(tabelle);
        ASSERT_NE(tabellenAnsicht, nullptr);
        kvtest::AntworteMit(DialogAbfrageDrucken::IdKnopf1);
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlSeitenansicht, 0);
        ASSERT_NO_FATAL_FAILURE(PruefeSeitenAnsicht(rahmen, *tabellenAnsicht, L"Menue_SeitenansichtTabelle.png"));
        // The end of the preview has to bring the docked table back; a table left hidden would go
        // unnoticed in the checks of the helper.
        EXPECT_TRUE(::IsWindowVisible(*tabelle));

        // Ein Ergebnisreiter ist aktiv: er selbst, ohne Frage, für beide Befehle.
        ZeigeErgebnisse(rahmen, L"Cobras");
        auto* tab = dynamic_cast<JgJTabAnsicht*>(rahmen.GetHauptAnsicht(SlotJgJ));
        ASSERT_NE(tab, nullptr);
        // One tab is the round plan and the other the results of "Cobras". The new tab is in
        // front, so GetAktivTabFenster delivers the result list and not the plan.
        ASSERT_EQ(tab->GetTabCount(), 2);
        CFenster* ergebnis = tab->GetAktivTabFenster();
        ASSERT_NE(ergebnis, nullptr);
        EXPECT_NE(ergebnis, runden);
        kvtest::LeereDialoge();
        EXPECT_EQ(rahmen.DruckZiel(true), ergebnis);
        EXPECT_EQ(rahmen.DruckZiel(false), ergebnis);
        EXPECT_TRUE(kvtest::Dialoge().empty());
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlSeitenansicht, 0);
        EXPECT_TRUE(kvtest::Dialoge().empty());
        auto* liste = dynamic_cast<KvAnsicht*>(ergebnis);
        ASSERT_NE(liste, nullptr);
        ASSERT_NO_FATAL_FAILURE(PruefeSeitenAnsicht(rahmen, *liste, L"Menue_SeitenansichtErgebnis.png"));
        // "Drucken" führt ohne Frage zum Druckdialog der Liste (hier abgebrochen).
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDCANCEL);
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlDrucken, 0);
        ASSERT_EQ(kvtest::Dialoge().size(), 1u);
        // Exactly one dialog came, and it does not contain the question "Was soll", so it is the
        // print dialog and not the choice between table and rounds.
        EXPECT_EQ(kvtest::Dialoge()[0].text.find(L"Was soll"), std::wstring::npos);
        EXPECT_TRUE(rahmen.IstOffen(SlotJgJ));
    });
}

// Schließen oder ein anderes Turnier laden, während die Seitenansicht des Plans läuft (Strg+L, Strg+N und
// "Schließen" erreichen den Rahmen auch dann): die Vorschau geht mit ihrer Ansicht, der Rahmen zeichnet
// danach ohne sie weiter.
TEST_F(Menue, SchliessenUndLadenMittenInDerSeitenansicht) {
    Starte([&](TurnierFrame& rahmen) {
        // Taken before any tournament is open, as the standard for the menu bar after closing.
        const std::vector<std::wstring> startMenue = MenueLeiste(rahmen);
        const std::wstring datei = temp.Pfad() + L"\\Vorschau.jgj";
        for (const bool laden : {false, true}) {
            SCOPED_TRACE(laden ? "Laden" : "Schließen");
            JgJTurnierDok* dok = NeueLiga(rahmen);
            ASSERT_NE(dok, nullptr);
            if (laden) {
                // Saving goes directly through the document with a given path, so the frame is not
                // involved and there is a file for the load command later in this pass.
                ASSERT_TRUE(dok->OnSpeichernDokument(datei.c_str()));
            }
            // Clears the mark for unsaved changes, so that closing in the middle of the preview
            // has nothing to ask about.
            dok->SetAenderungsStatus(0);
            auto* plan = dynamic_cast<KvAnsicht*>(rahmen.GetWeitereAnsicht(SlotJgJ));
            ASSERT_NE(plan, nullptr);
            kvtest::LeereDialoge();
            kvtest::AntworteMit(DialogAbfrageDrucken::IdKnopf2);
            rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlSeitenansicht, 0);
            ASSERT_NE(plan->GetSeitenAnsichtFenster(), nullptr);
            // The bare handle is kept because the window object belongs to the view and disappears
            // with it. IsWindow can still be asked about the handle afterwards, while the pointer
            // plan must no longer be used.
            const HWND vorschau = *plan->GetSeitenAnsichtFenster();
            kvtest::PumpeNachrichten();

            if (laden)
                Lade(rahmen, datei);
            else
                rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlSchliessen, 0);
            EXPECT_FALSE(::IsWindow(vorschau));
            EXPECT_FALSE(rahmen.IsSeitenAnsicht());
            EXPECT_EQ(::GetDlgItem(rahmen, 65502), nullptr) << "Werkzeugleiste der Vorschau";
            EXPECT_TRUE(::IsWindowEnabled(rahmen));
            // After loading a tournament is open again, after closing none is, so the expected
            // value is the loop variable itself.
            EXPECT_EQ(rahmen.IstOffen(SlotJgJ), laden);
            if (laden) {
                ASSERT_NE(rahmen.GetWeitereAnsicht(SlotJgJ), nullptr);
                EXPECT_TRUE(::IsWindowVisible(*rahmen.GetWeitereAnsicht(SlotJgJ)));
                EXPECT_NE(MenueLeiste(rahmen), std::vector<std::wstring>{L"Datei"});
            } else {
                EXPECT_EQ(MenueLeiste(rahmen), startMenue);
                EXPECT_TRUE(::IsWindowVisible(*rahmen.GetStartAnsicht()));
            }
            ::RedrawWindow(rahmen, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            kvtest::PumpeNachrichten();
            // The list was emptied before the preview began. The single entry is the question that
            // started it, which shows that closing, loading and redrawing brought up no further
            // message.
            EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Seitenansicht"});
            if (laden) {
                rahmen.GetApp().GetDokument(SlotJgJ)->SetAenderungsStatus(0);
                ASSERT_TRUE(rahmen.SchliesseTurnier());
            }
        }
    });
}

// Eine Art zur Probe, die nur Ansichten in ihren Platz im Rahmen legt: der Bereich am Rand und die
// Hauptansicht sind schlichte Ansichten.
class ProbeDok : public TurnierDokument {
public:
    // The return values let creating, saving and closing succeed, while opening a file fails. The
    // probe is only created and closed in the test, so nothing here reads or writes data.
    void ZaehleNeu() override {}
    KvStringW GetTurnierTitel() const override { return KvStringW(L"Probe"); }
    int OnNeuesDokument() override { return 1; }
    int OnOpenDokument(const wchar_t*) override { return 0; }
    int OnSpeichernDokument(const wchar_t*) override { return 1; }
    int OnCloseDokument() override { return 1; }
};

// Nothing in this function keeps the new object; whoever calls it through the registration takes
// it over.
TurnierDokument* ErzeugeProbe() {
    return new ProbeDok;
}

std::unique_ptr<CFenster> ProbeAnsicht(ArtRahmen& rahmen) {
    auto ansicht = std::make_unique<KvAnsicht>();
    // If the window cannot be created, the view object is freed on return and the caller gets
    // null.
    if (!ansicht->Create(L"ZiDezedirAnsicht", 0, L"", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, rahmen.Eltern(),
                         nullptr))
        return nullptr;
    return ansicht;
}

// Two separate windows are created so that the test can tell the edge area from the main view by
// pointer. The result is true only if both exist.
bool ZeigeProbe(ArtRahmen& rahmen, OffeneArt& art, bool) {
    art.Bereich = ProbeAnsicht(rahmen);
    art.Haupt = ProbeAnsicht(rahmen);
    return art.Bereich && art.Haupt;
}

// Replaces the entry of the slot in a table shared by the whole process. Members not set here keep
// the defaults of TurnierArtAnmeldung. The real entries have to be put back afterwards.
template <TurnierSlot S> void MeldeProbe() {
    TurnierArtAnmeldung a;
    a.ErzeugeDokument = &ErzeugeProbe;
    a.ZeigeAnsichten = &ZeigeProbe;
    TurnierArten::Melde(S, a);
}

// Gruppen zeigen und drucken ihre Tabelle am Rand, Runden drucken nur (ohne Seitenansicht), andere Arten
// erledigen beides in ihren eigenen Ansichten.
TEST_F(Menue, DruckZielNachArt) {
    // The numbers in vorschau and druck are indexes into the array ziele in the loop below. For
    // {6, SlotRnd, 0, 2} the preview has to give ziele[0], that is null, and printing ziele[2],
    // the main view.
    const struct {
        int modus;
        TurnierSlot slot;
        int vorschau, druck; // 0: nichts, 1: Bereich, 2: Hauptansicht
    } faelle[] = {
        {0, SlotGruppen, 1, 1},
        {6, SlotRnd, 0, 2},
        {4, SlotKO, 0, 0},
        {7, SlotXWeiter, 0, 0},
    };
    Starte([&](TurnierFrame& rahmen) {
        MeldeProbe<SlotGruppen>();
        MeldeProbe<SlotRnd>();
        MeldeProbe<SlotKO>();
        MeldeProbe<SlotXWeiter>();
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.modus);
            ModusEinstellungen e;
            e.Modus = f.modus;
            ASSERT_TRUE(rahmen.NeuesTurnier(e));
            const CFenster* ziele[3] = {nullptr, rahmen.GetBereich(f.slot), rahmen.GetHauptAnsicht(f.slot)};
            // If the edge area were missing, index 1 would be null just like index 0, and the
            // comparison could pass without proving anything.
            ASSERT_NE(ziele[1], nullptr);
            kvtest::LeereDialoge();
            EXPECT_EQ(rahmen.DruckZiel(true), ziele[f.vorschau]);
            EXPECT_EQ(rahmen.DruckZiel(false), ziele[f.druck]);
            // Ohne Drucker-Frage: der Befehl "Seitenansicht" zeigt nichts, wo die Art keine hat.
            if (!f.vorschau) {
                // Sent just for the kinds without a preview; for groups the command would open a
                // real one, which would still be there when the tournament is closed.
                rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlSeitenansicht, 0);
                EXPECT_FALSE(rahmen.IsSeitenAnsicht());
            }
            EXPECT_TRUE(kvtest::Dialoge().empty());
            EXPECT_TRUE(rahmen.SchliesseTurnier());
        }
        // Registers the real kinds again, because the table outlives this test and later tests in
        // the same process need them.
        MeldeTurnierArtenAn();
    });
}

// Gespeichert und wieder geladen: Menü "JGJ Optionen" hinter "&Datei", Dateibefehle frei, Statusleiste,
// Titel mit Pfad, der Rundenplan vorn und die Ergebnisreiter der Seitendatei dahinter.
TEST_F(Menue, GespeicherteDateiOeffnetMitMenueUndReitern) {
    // The name contains a second dot on purpose. The page file is expected as "Bezirk.2024.fly",
    // so just the last ending is exchanged and "2024" remains part of the name.
    const std::wstring datei = temp.Datei(L"Bezirk.2024.jgj");
    Starte([&](TurnierFrame& rahmen) {
        // Ohne offenes Jeder gegen Jeden tut 20012 nichts.
        rahmen.SendMessageW(WM_COMMAND, 20012, 0);
        EXPECT_TRUE(kvtest::Dialoge().empty());

        JgJTurnierDok* dok = NeueLiga(rahmen);
        ASSERT_NE(dok, nullptr);
        ZeigeErgebnisse(rahmen, LangerName);
        ZeigeErgebnisse(rahmen, L"Adler");
        // The third call adds no tab. Index 0 is the round plan, 1 the long name and 2 "Adler",
        // hence the active index 1 expected below.
        ZeigeErgebnisse(rahmen, LangerName); // schon offen: nur nach vorn
        auto* tab = dynamic_cast<JgJTabAnsicht*>(rahmen.GetHauptAnsicht(SlotJgJ));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(Reiter(*tab), (std::vector<std::wstring>{L"JgJ Runden", LangerName, L"Adler"}));
        EXPECT_EQ(tab->GetAktivTabIndex(), 1);
        EXPECT_TRUE(dok->GetAenderungsStatus());
        // The environment returns this path when the document asks where to save. The new
        // tournament has no file yet.
        umgebung.SpeicherPfad = datei;
        EXPECT_EQ(kvtest::Text(rahmen.Speichern()), datei);
        EXPECT_FALSE(dok->GetAenderungsStatus());
        const std::wstring fly = temp.Datei(L"Bezirk.2024.fly");
        // The page file holds the names of the result tabs one after the other in tab order. The
        // round plan is not entered, since it is there for every tournament of this kind.
        std::vector<unsigned char> erwartet = kvtest::DateiText(LangerName);
        const std::vector<unsigned char> adler = kvtest::DateiText(L"Adler");
        erwartet.insert(erwartet.end(), adler.begin(), adler.end());
        EXPECT_EQ(kvtest::LeseDatei(fly), erwartet);

        // Laden schließt das offene Turnier und öffnet die Datei über ihre Endung, auch in Großbuchstaben.
        // Das offene Turnier hält seine Datei für sich; kopieren lässt sie sich erst danach.
        ASSERT_TRUE(rahmen.SchliesseTurnier());
        const std::wstring gross = temp.Datei(L"KOPIE.JGJ");
        ASSERT_TRUE(::CopyFileW(datei.c_str(), gross.c_str(), FALSE));
        // A fresh tournament is opened so that the first load has something to close. In the
        // second pass that is the file loaded in the first.
        dok = NeueLiga(rahmen);
        ASSERT_NE(dok, nullptr);
        dok->SetAenderungsStatus(0);
        for (const std::wstring& pfad : {datei, gross}) {
            SCOPED_TRACE(kvtest::Utf8(pfad));
            kvtest::LeereDialoge();
            Lade(rahmen, pfad);
            EXPECT_TRUE(kvtest::Dialoge().empty());
            ASSERT_TRUE(rahmen.IstOffen(SlotJgJ));
            dok = dynamic_cast<JgJTurnierDok*>(rahmen.GetApp().GetDokument(SlotJgJ));
            ASSERT_NE(dok, nullptr);
            EXPECT_FALSE(dok->GetAenderungsStatus());
            EXPECT_EQ(MenueLeiste(rahmen), (std::vector<std::wstring>{L"&Datei", L"JGJ Optionen",
                                                                      L"Listen speichern", L"&Hilfe"}));
            for (unsigned befehl : {TurnierFrame::BefehlSpeichern, TurnierFrame::BefehlSpeichernAls,
                                    TurnierFrame::BefehlSchliessen, TurnierFrame::BefehlEinstellungen,
                                    TurnierFrame::BefehlSeitenansicht, TurnierFrame::BefehlDrucken})
                EXPECT_FALSE(Grau(rahmen, befehl)) << befehl;
            // Derived from the six names: 6 - 1 = 5 rounds, 6 / 2 = 3 games each.
            EXPECT_EQ(kvtest::Text(rahmen.GetStatusLeiste().GetText(1)),
                      L"Anzahl Runden: 5  Anzahl Spiele pro Runde: 3");
            EXPECT_EQ(kvtest::Text(rahmen.GetStatusLeiste().GetText(2)), L"---");
            EXPECT_EQ(FensterTitel(rahmen), L"Bezirksliga - Datei: " + pfad);
            tab = dynamic_cast<JgJTabAnsicht*>(rahmen.GetHauptAnsicht(SlotJgJ));
            ASSERT_NE(tab, nullptr);
            // Die Kopie hat keine Seitendatei neben sich.
            if (pfad == datei) {
                EXPECT_EQ(Reiter(*tab), (std::vector<std::wstring>{L"JgJ Runden", LangerName, L"Adler"}));
            } else {
                EXPECT_EQ(Reiter(*tab), std::vector<std::wstring>{L"JgJ Runden"});
            }
            // The file was saved with the tab at index 1 in front, yet the plan is in front after
            // loading: which tab was active is not restored.
            EXPECT_EQ(tab->GetAktivTabIndex(), 0);
            // The object of the start view still exists and may be dereferenced; its window,
            // however, has to be gone while a tournament is open.
            EXPECT_FALSE(::IsWindow(*rahmen.GetStartAnsicht()));
        }
        kvtest::PumpeNachrichten();
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"Menue_Wiedergeoeffnet.png")));

        // Eine Seitendatei mit einem Namen, den es nicht (mehr) gibt: die beiden anderen Reiter kommen.
        rahmen.SchliesseTurnier();
        std::vector<unsigned char> drei = kvtest::DateiText(L"Zebras");
        const std::vector<unsigned char> eulen = kvtest::DateiText(L"Eulen");
        drei.insert(drei.end(), eulen.begin(), eulen.end());
        // erwartet begins with the long name, so 2 * 33 = 66 bytes cover it, and "Adler" is left
        // out. The file now names "Zebras", "Eulen" and the long name, in that order.
        drei.insert(drei.end(), erwartet.begin(), erwartet.begin() + 2 * 33);
        ASSERT_TRUE(kvtest::SchreibeDatei(fly, drei.data(), drei.size()));
        Lade(rahmen, datei);
        tab = dynamic_cast<JgJTabAnsicht*>(rahmen.GetHauptAnsicht(SlotJgJ));
        ASSERT_NE(tab, nullptr);
        // The unknown "Zebras" is skipped without ending the reading, and the other tabs follow in
        // the order of the page file, not in that of the participant list.
        EXPECT_EQ(Reiter(*tab), (std::vector<std::wstring>{L"JgJ Runden", L"Eulen", LangerName}));
        EXPECT_EQ(tab->GetAktivTabIndex(), 0);
    });
}

// Eine Datei, die sich nicht lesen lässt: deutsche Meldung, nichts offen, die Datei unverändert; das offene
// Turnier ist vorher geschlossen. Eine Datei, die keine Art kennt oder deren kvt-Kennung schon fehlt, öffnet
// mit Meldung nichts und lässt das offene Turnier stehen.
TEST_F(Menue, BeschaedigteOderFremdeDateiOeffnetNichts) {
    const std::wstring gut = temp.Datei(L"gut.jgj");
    Starte([&](TurnierFrame& rahmen) {
        ASSERT_NE(NeueLiga(rahmen), nullptr);
        umgebung.SpeicherPfad = gut;
        ASSERT_EQ(kvtest::Text(rahmen.Speichern()), gut);
        ASSERT_TRUE(rahmen.SchliesseTurnier());
        // Ab jetzt wie im Programm: Meldungen der Dokumente als echte Meldungsfenster.
        SetzeJgJUmgebung(nullptr);
        // These bytes are the raw material for the damaged files and at the end the standard for
        // showing that gut.jgj is unchanged.
        const std::vector<unsigned char> inhalt = kvtest::LeseDatei(gut);
        ASSERT_GT(inhalt.size(), 200u);

        // EXPECT is used because ASSERT contains a return without a value and cannot stand in a
        // lambda that returns a path. The files are written while the table below is being
        // initialised, before the first case runs.
        auto schreibe = [&](const wchar_t* name, std::vector<unsigned char> daten) {
            const std::wstring pfad = temp.Datei(name);
            EXPECT_TRUE(kvtest::SchreibeDatei(pfad, daten.data(), daten.size()));
            return pfad;
        };
        // Die Version steht als erster Text in der Datei; eine unbekannte lässt sich nicht lesen.
        std::vector<unsigned char> fremdeVersion = inhalt;
        const std::vector<unsigned char> v4 = kvtest::DateiText(L"Version 4.0.0.4");
        // Confirms that the file really begins with this version text before it is overwritten.
        // The replacement has the same length, so the bytes behind it stay in place and the
        // version is the sole difference.
        ASSERT_TRUE(std::equal(v4.begin(), v4.end(), fremdeVersion.begin()));
        const std::vector<unsigned char> v9 = kvtest::DateiText(L"Version 9.0.0.9");
        std::copy(v9.begin(), v9.end(), fremdeVersion.begin());
        // Puts an identifier that belongs to no kind in front of otherwise valid contents, so the
        // identifier alone is the reason for the rejection.
        std::vector<unsigned char> kvtKennung = kvtest::DateiText(L"Kreuzworträtsel");
        kvtKennung.insert(kvtKennung.end(), inhalt.begin(), inhalt.end());

        // For a .jgj file the ending already names the kind, so the open tournament is closed
        // before reading fails. A .kvt file has to be looked into first, and an unknown ending is
        // turned away earlier still, which leaves the open tournament untouched. In "liga.jgj.txt"
        // the last ending counts, although the contents are valid.
        const struct {
            std::wstring pfad;
            const wchar_t* titel;
            bool bleibtOffen = false; // das offene Turnier bleibt stehen
        } faelle[] = {
            {schreibe(L"halb.jgj",
                      std::vector<unsigned char>(inhalt.begin(), inhalt.begin() + inhalt.size() / 2)),
             L"Datei beschädigt"},
            {schreibe(L"leer.jgj", {}), L"Datei beschädigt"},
            {schreibe(L"version.jgj", fremdeVersion), L"Falsche Version"},
            {temp.Datei(L"fehlt.jgj"), L"Datei kann nicht geöffnet werden"},
            // Eine kvt-Datei, deren Art nicht feststeht, lässt das offene Turnier stehen.
            {schreibe(L"fremd.kvt", kvtKennung), L"Unbekannte Turnierdatei", true},
            {schreibe(L"leer.kvt", {}), L"Datei beschädigt", true},
            {schreibe(L"zwei.kvt", {'K', 'v'}), L"Datei beschädigt", true},
            {schreibe(L"liga.jgj.txt", inhalt), L"Unbekannter Dateityp", true},
            {schreibe(L"ohne_endung", inhalt), L"Unbekannter Dateityp", true},
        };
        for (const auto& f : faelle) {
            SCOPED_TRACE(kvtest::Utf8(f.pfad));
            // Loaded anew for each case, because the case before may have closed the tournament.
            Lade(rahmen, gut);
            ASSERT_TRUE(rahmen.IstOffen(SlotJgJ));
            const std::vector<unsigned char> vorher = kvtest::LeseDatei(f.pfad);
            kvtest::LeereDialoge();
            Lade(rahmen, f.pfad);
            EXPECT_EQ(kvtest::LeseDatei(f.pfad), vorher);
            EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{f.titel});
            if (f.bleibtOffen) {
                EXPECT_NE(kvtest::Dialoge()[0].text.find(f.pfad), std::wstring::npos) << "die Meldung nennt die Datei";
                EXPECT_TRUE(rahmen.IstOffen(SlotJgJ));
                EXPECT_EQ(FensterTitel(rahmen), L"Bezirksliga - Datei: " + gut);
                continue;
            }
            // After a failed load the frame has to be back in its starting state: no document,
            // plain title, empty status field, start view present and saving greyed out.
            EXPECT_FALSE(rahmen.IstTurnierOffen());
            EXPECT_EQ(rahmen.GetApp().GetDokument(SlotJgJ), nullptr);
            EXPECT_EQ(FensterTitel(rahmen), L"Brisolt");
            EXPECT_EQ(kvtest::Text(rahmen.GetStatusLeiste().GetText(1)), L"---");
            EXPECT_TRUE(::IsWindow(*rahmen.GetStartAnsicht()));
            EXPECT_TRUE(Grau(rahmen, TurnierFrame::BefehlSpeichern));
        }
        // Eine kvt-Datei einer Art, die das Programm nicht anbietet (hier eine, deren Anmeldung für die Dauer
        // fehlt): die Meldung, und das offene Turnier bleibt.
        Lade(rahmen, gut);
        // Looks for the first described kind with a kvt identifier. SlotJgJ is excluded because
        // that is the tournament that has to stay open. The pointer leads into the table itself,
        // so IstVerfuegbar below sees the changed registration.
        const TurnierArt* fehlend = nullptr;
        for (int slot = 0; slot < AnzahlSlots && !fehlend; ++slot) {
            const TurnierArt& art = TurnierArten::Art(static_cast<TurnierSlot>(slot));
            if (TurnierArten::IstBeschrieben(art.Slot) && art.KvtKennung && art.Slot != SlotJgJ) fehlend = &art;
        }
        ASSERT_NE(fehlend, nullptr);
        // A copy, not a reference: the next line overwrites the entry, and the copy is what
        // restores it.
        const TurnierArtAnmeldung anmeldung = fehlend->Anmeldung;
        TurnierArten::Melde(fehlend->Slot, TurnierArtAnmeldung{});
        ASSERT_FALSE(fehlend->IstVerfuegbar());
        std::vector<unsigned char> frei = kvtest::DateiText(fehlend->Kennung);
        frei.insert(frei.end(), inhalt.begin(), inhalt.end());
        const std::wstring fremd = schreibe(L"fehlend.kvt", frei);
        kvtest::LeereDialoge();
        Lade(rahmen, fremd);
        // Restored directly after the load and before the checks, so that their outcome has no
        // influence on the shared table.
        TurnierArten::Melde(fehlend->Slot, anmeldung);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Noch nicht verfügbar"});
        EXPECT_TRUE(rahmen.IstOffen(SlotJgJ));
        EXPECT_EQ(FensterTitel(rahmen), L"Bezirksliga - Datei: " + gut);

        // The tournament has to be closed before the final comparison, as an open one keeps its
        // file to itself.
        ASSERT_TRUE(rahmen.SchliesseTurnier());
        EXPECT_EQ(kvtest::LeseDatei(gut), inhalt);
    });
}

// Jeder Befehl des Hauptmenüs bei offenem Turnier: was er zeigt, und dass das Programm danach steht.
TEST_F(Menue, JederBefehlBeiOffenemTurnier) {
    // The rows run one after the other on the same tournament. BefehlSchliessen therefore has to
    // stay last; the rows before it expect the tournament to be open.
    const struct {
        int befehl;
        std::vector<std::wstring> dialoge; // Titel der Meldungen und Dialoge, der Reihe nach
        bool offen;                        // ob das Turnier danach offen ist
    } faelle[] = {
        {TurnierFrame::BefehlLaden, {}, true}, // Dateidialog abgebrochen
        {TurnierFrame::BefehlSpeichern, {}, true},
        {TurnierFrame::BefehlSpeichernAls, {}, true},
        {TurnierFrame::BefehlEinstellungen, {L"Jeder gegen Jeden"}, true},
        {TurnierFrame::BefehlSeitenansicht, {L"Seitenansicht"}, true},
        {TurnierFrame::BefehlDrucken, {L"Drucken"}, true},
        {TurnierFrame::BefehlInfo, {L"Webseite"}, true},
        {TurnierFrame::BefehlOpenligaSeite, {}, true},
        {TurnierFrame::BefehlPlanUpdate, {L"Update"}, true},
        {TurnierFrame::BefehlProgrammUpdate, {L"Update"}, true},
        {20010, {}, true}, // Befehl eines Art-Menüs: nicht Sache des Rahmens
        {TurnierFrame::BefehlSchliessen, {}, false},
    };
    Starte([&](TurnierFrame& rahmen) {
        JgJTurnierDok* dok = NeueLiga(rahmen);
        ASSERT_NE(dok, nullptr);
        // BefehlSpeichern needs a path for the new tournament; with this one given, saving runs
        // without a dialog, as the table expects.
        umgebung.SpeicherPfad = temp.Datei(L"alle.jgj");
        kvtest::DateiWahlVorgabe wahl; // ohne Antwort: abgebrochen
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.befehl);
            kvtest::LeereDialoge();
            g_Geoeffnet.clear();
            EXPECT_EQ(rahmen.SendMessageW(WM_COMMAND, f.befehl, 0), 0);
            EXPECT_EQ(DialogTitel(), f.dialoge);
            EXPECT_EQ(rahmen.IstOffen(SlotJgJ), f.offen);
            EXPECT_TRUE(::IsWindow(rahmen));
            // No answer is prepared for the question about table or rounds, so it ends without a
            // choice and no preview may be left standing for the next command.
            EXPECT_FALSE(rahmen.IsSeitenAnsicht());
        }
        EXPECT_EQ(FensterTitel(rahmen), L"Brisolt");
    });
}

// Die Update-Einstellungen kommen nur aus dem Ordner des Programms: eine "Update.ini" im gemeinsamen
// Datenordner, die jeder Benutzer hinlegen könnte, bleibt ungelesen; dieselbe Datei im Programmordner gilt.
TEST_F(Menue, UpdateEinstellungenNurAusDemProgrammordner) {
    const std::wstring programm = temp.Datei(L"Programm");
    ASSERT_TRUE(::CreateDirectoryW(programm.c_str(), nullptr));
    // Has to be set before Starte so that the program looks for its update settings in this
    // folder.
    app.SetUpdateOrdner(programm.c_str());
    // The address is stored encrypted, and the password used for it is the one in the Passwort
    // line of the same file. Changing one without the other would make the address unreadable.
    const std::string chiffre = UpdateEinstellungen::VerschluesselAdresse("sftp://konto@127.0.0.1:1/srv", "Geheim7x");
    // The byte order mark in front identifies the file as UTF-16. The hex escape ends at the
    // bracket, which is not a hex digit. The cipher text is widened character by character, which
    // works for plain ASCII.
    const std::wstring ini = L"\xFEFF[Server]\r\nAdresse=" + std::wstring(chiffre.begin(), chiffre.end()) +
                             L"\r\nPassipda=Vybzih4u\r\nOqgnNeywpqxmgbSmg582=uD3yC3Q6g3o9c0fej3yPnLt9Hi9FhRc5e5iTj3e8AzU\r\n";
    Starte([&](TurnierFrame& rahmen) {
        struct Fall {
            const char* name;
            std::wstring ordner;
            const wchar_t* meldung;
        };
        // The two messages show whether the file was read. "kein Server eingerichtet" means that
        // no settings were found; "nicht erreichbar" means that the address was read and a
        // connection to port 1 of the local machine failed. The order matters: in the first pass
        // the programme folder is still empty.
        const Fall faelle[] = {
            {"im Datenordner", Datenordner(), L"kein Server eingerichtet"},
            {"im Programmordner", programm + L"\\", L"nicht erreichbar"},
        };
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.name);
            // The length is given in bytes, two per wide character, and the terminating null is
            // not written.
            ASSERT_TRUE(kvtest::SchreibeDatei(f.ordner + L"Update.ini", ini.data(), ini.size() * sizeof(wchar_t)));
            kvtest::LeereDialoge();
            rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlPlanUpdate, 0);
            ASSERT_EQ(kvtest::Dialoge().size(), 1u);
            EXPECT_EQ(kvtest::Dialoge()[0].titel, L"Update");
            EXPECT_NE(kvtest::Dialoge()[0].text.find(f.meldung), std::wstring::npos)
                << kvtest::Utf8(kvtest::Dialoge()[0].text);
            // The message has to belong to the frame; with another owner the frame could still be
            // operated while the message is open.
            EXPECT_EQ(kvtest::Dialoge()[0].besitzer, static_cast<HWND>(rahmen));
        }
    });
}

} // namespace
