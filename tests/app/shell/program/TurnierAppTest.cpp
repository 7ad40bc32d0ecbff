// Start, Hauptfenster und Ende des Programms im Testprozess: eine Anwendung, die statt der Schleife erst
// prüft und dann über Befehl 20000 endet. Der Datenordner ist ein Temp-Ordner.
#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/modes/groups/GruppenAnmeldung.h"
#include "app/modes/knockout/KOAnmeldung.h"
#include "app/shell/kinds/TurnierDokument.h"
#include "app/shell/store/SqliteDb.h"
#include "app/shell/program/TurnierAnsicht.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/views/Zeichenvorrat.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvMutexHalter.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvTestHilfe.h"

#include "gantrel/window/KvDokument.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

std::set<std::string> Tabellen(const std::wstring& pfad) {
    std::set<std::string> namen;
    SqliteDb db;
    if (!db.OeffneVorhandene(pfad.c_str())) return namen;
    SqliteAnweisung abfrage(db, "SELECT sql FROM sqlite_master WHERE type='table';");
    while (abfrage.Schritt() == SqliteAnweisung::Zeile) namen.insert(abfrage.Text(0));
    return namen;
}

// Prüft in Run, solange das Programm steht, und beendet es dann wie der Benutzer über "Beenden".
class PruefApp : public TurnierApp {
public:
    std::function<void(PruefApp&)> pruefe;
    HWND rahmen = nullptr;
    // Den Rest des Starts dem Zeitgeber überlassen, wie im Programm.
    bool startVomZeitgeber = false;

    int Run() override {
        if (!startVomZeitgeber) SchliesseStartAb();
        if (pruefe) pruefe(*this);
        rahmen = *GetTurnierFrame();
        GetTurnierFrame()->SendMessageW(WM_COMMAND, TurnierFrame::BefehlBeenden, 0);
        return TurnierApp::Run();
    }
};

class TurnierAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        MeldeTurnierArtenAn();
        kvtest::LeereDialoge();
        app.SetDatenOrdner((temp.Pfad() + L"\\ZiDezedir\\").c_str());
    }
    int Starte(const wchar_t* befehlszeile) {
        befehle = befehlszeile;
        return app.AppInit(befehle.data(), SW_SHOW, ::GetModuleHandleW(nullptr));
    }
    kvtest::TempOrdner temp;
    PruefApp app;
    std::wstring befehle;
};

TEST_F(TurnierAppTest, StartZeigtHauptfensterUndEndetMitBeenden) {
    app.pruefe = [this](PruefApp& a) {
        TurnierFrame* rahmen = a.GetTurnierFrame();
        ASSERT_NE(rahmen, nullptr);
        HWND hwnd = *rahmen;
        EXPECT_TRUE(::IsWindowVisible(hwnd));
        wchar_t klasse[64] = {}, titel[64] = {};
        ::GetClassNameW(hwnd, klasse, 64);
        ::GetWindowTextW(hwnd, titel, 64);
        EXPECT_STREQ(klasse, L"KvRozevavuzezidozir");
        EXPECT_STREQ(titel, L"Brisolt");

        // Menü 100: Laden bereit, die Dateibefehle grau, bis ein Turnier offen ist.
        HMENU menue = ::GetMenu(hwnd);
        ASSERT_NE(menue, nullptr);
        EXPECT_EQ(::GetMenuItemCount(menue), 3);
        const struct {
            unsigned befehl;
            bool grau;
        } eintraege[] = {{20001, false}, {20002, false}, {20003, true}, {20008, true}, {20017, true},
                         {20000, false}, {20063, false}, {20048, false}};
        for (const auto& e : eintraege) {
            SCOPED_TRACE(e.befehl);
            UINT zustand = ::GetMenuState(menue, e.befehl, MF_BYCOMMAND);
            ASSERT_NE(zustand, static_cast<UINT>(-1));
            EXPECT_EQ((zustand & MF_GRAYED) != 0, e.grau);
        }

        // Statusleiste: Uhr in Teil 0, "---" in den Teilen für offene Partien.
        HWND leiste = rahmen->GetStatusLeiste();
        ASSERT_NE(leiste, nullptr);
        SYSTEMTIME jetzt;
        ::GetLocalTime(&jetzt);
        const std::wstring uhr = kvtest::Text(rahmen->GetStatusLeiste().GetText(0));
        EXPECT_EQ(uhr.substr(0, 36), L"Version 06.04.04.76  2005 - 2025 -- ");
        EXPECT_EQ(uhr.size(), kvtest::Text(UpdatePlaner::UhrText(jetzt)).size());
        EXPECT_EQ(kvtest::Text(rahmen->GetStatusLeiste().GetText(1)), L"---");
        EXPECT_EQ(kvtest::Text(rahmen->GetStatusLeiste().GetText(2)), L"---");

        // Die Startansicht füllt den Client-Bereich über der Statusleiste.
        TurnierAnsicht* start = rahmen->GetStartAnsicht();
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(::GetDlgCtrlID(*start), static_cast<int>(TurnierFrame::StartAnsichtId));
        RECT client{}, ansicht{}, status{};
        ::GetClientRect(hwnd, &client);
        ::GetWindowRect(*start, &ansicht);
        ::GetWindowRect(leiste, &status);
        EXPECT_EQ(ansicht.right - ansicht.left, client.right);
        EXPECT_EQ(ansicht.bottom - ansicht.top, client.bottom - (status.bottom - status.top));
        EXPECT_EQ(rahmen->GetAktiveAnsicht(), start);

        // Datenordner: beide Datenbanken mit genau ihren Tabellen; der Mutex ist da.
        const std::wstring ordner = kvtest::Text(a.GetDatenOrdner());
        EXPECT_EQ(Tabellen(ordner + L"UserTln.db"),
                  (std::set<std::string>{
                      "CREATE TABLE Teilnehmer (Name TEXT, ImageListName TEXT,IndexIcon INTERGER)",
                      "CREATE TABLE ListeTlnTore (Name TEXT, Treffer INT8)"}));
        EXPECT_EQ(Tabellen(ordner + L"ImportTore.db"),
                  (std::set<std::string>{"CREATE TABLE TlnTore (IdTor BIGINT UNIQUE, Name TEXT)"}));
        HANDLE mutex = ::OpenMutexW(SYNCHRONIZE, FALSE, TurnierApp::MutexName);
        EXPECT_NE(mutex, nullptr);
        if (mutex) ::CloseHandle(mutex);

        // Eigene Bilder und die geliehenen Zeichenobjekte.
        EXPECT_EQ(a.GetBilder32().GetImageCount(), 4);
        EXPECT_EQ(a.GetBilder24().GetImageCount(), 2);
        ASSERT_NE(a.GetPinsel(15), nullptr);
        Gdiplus::Color farbe;
        a.GetPinsel(15)->GetColor(&farbe);
        EXPECT_EQ(farbe.GetValue(), 0xC86494FFu);
        EXPECT_EQ(a.GetPinsel(16), nullptr);
        ASSERT_NE(a.GetStift(9), nullptr);
        EXPECT_EQ(a.GetStift(9)->GetWidth(), 4.0f);
        ASSERT_NE(a.GetSchrift(5), nullptr);
        EXPECT_EQ(a.GetSchrift(5)->GetSize(), 18.0f);
        for (int nr : {1, 2}) {
            ASSERT_NE(a.GetBild(nr), nullptr);
            EXPECT_EQ(a.GetBild(nr)->GetLastStatus(), Gdiplus::Ok) << "Bilder\\Online.gif fehlt neben dem Test";
            EXPECT_EQ(a.GetBild(nr)->GetWidth(), 24u);
        }
        EXPECT_NE(TurnierApp::NachrichtImageListen, 0u);

        // Der Sekundentakt treibt den Update-Fahrplan: die erste Programmprüfung läuft (ohne Einstellungen
        // still und ohne Netz), die Uhr bleibt stehen, bis die Minute wechselt.
        EXPECT_TRUE(kvtest::WarteAuf([&] { return rahmen->GetUpdatePlaner().GetProgrammCheckGelaufen(); }));
        EXPECT_TRUE(kvtest::Dialoge().empty());

        ::RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(hwnd, kvtest::BildDatei(L"TurnierApp_Start.png")));
    };
    EXPECT_EQ(Starte(L""), 0);
    EXPECT_FALSE(::IsWindow(app.rahmen));
    EXPECT_EQ(app.GetTurnierFrame(), nullptr);
    EXPECT_EQ(app.GetMutex(), nullptr);
    EXPECT_TRUE(kvtest::Dialoge().empty());
    // Ein zweites Aufräumen (Prozessende) findet nichts mehr.
    app.Aufraeumen();
}

// Das Hauptfenster steht gezeichnet da, bevor der Datenordner gelesen wird; Datenbanken, Logo-Listen und
// Zeichenobjekte kommen, sobald die Schleife zum ersten Mal wartet.
TEST_F(TurnierAppTest, DatenordnerErstNachDemErstenBild) {
    app.startVomZeitgeber = true;
    app.pruefe = [](PruefApp& a) {
        HWND hwnd = *a.GetTurnierFrame();
        EXPECT_TRUE(::IsWindowVisible(hwnd));
        EXPECT_FALSE(::GetUpdateRect(hwnd, nullptr, FALSE));
        EXPECT_FALSE(::GetUpdateRect(*a.GetTurnierFrame()->GetStartAnsicht(), nullptr, FALSE));
        EXPECT_FALSE(a.GetSpeicher().IstTeilnehmerDbOffen());
        EXPECT_EQ(a.GetPinsel(1), nullptr);
        EXPECT_TRUE(kvtest::WarteAuf([&] { return a.GetSpeicher().IstTeilnehmerDbOffen(); }));
        EXPECT_TRUE(a.GetSpeicher().IstImportDbOffen());
        EXPECT_NE(a.GetPinsel(1), nullptr);
        EXPECT_NE(a.GetBild(1), nullptr);
    };
    EXPECT_EQ(Starte(L""), 0);
    EXPECT_TRUE(kvtest::Dialoge().empty());
}

// Ein Befehl, der vor dem Zeitgeber kommt (ein Kürzel gleich nach dem Start), schließt den Start erst ab: er
// findet Datenbanken und Zeichenobjekte schon vor.
TEST_F(TurnierAppTest, BefehlVorDemZeitgeberSchliesstDenStartAb) {
    app.startVomZeitgeber = true;
    app.pruefe = [](PruefApp& a) {
        ASSERT_FALSE(a.GetSpeicher().IstTeilnehmerDbOffen());
        // Ein Befehl ohne eigene Wirkung: nur der Abschluss des Starts zählt.
        a.GetTurnierFrame()->SendMessageW(WM_COMMAND, MAKEWPARAM(1, 0), 0);
        EXPECT_TRUE(a.GetSpeicher().IstTeilnehmerDbOffen());
        EXPECT_NE(a.GetPinsel(1), nullptr);
        EXPECT_NE(a.GetBilder32().GetImageCount(), 0);
    };
    EXPECT_EQ(Starte(L""), 0);
    EXPECT_TRUE(kvtest::Dialoge().empty());
}

// Die Ansichten zeichnen mit dem Zeichenvorrat, den die Anwendung beim Start als sich selbst hereinreicht:
// leer bis nach dem ersten Bild, dann mit den Objekten der Anwendung, nach dem Ende wieder leer, und mit dem
// Abbau der Anwendung abgemeldet, damit keine Ansicht mit freigegebenen Objekten zeichnet.
TEST(TurnierAppVorrat, NurSolangeDieAnwendungLebt) {
    MeldeTurnierArtenAn();
    kvtest::LeereDialoge();
    kvtest::TempOrdner temp;
    {
        PruefApp app;
        app.SetDatenOrdner((temp.Pfad() + L"\\ZiDezedir\\").c_str());
        app.startVomZeitgeber = true;
        EXPECT_EQ(Zeichenvorrat::Get(), nullptr);
        app.pruefe = [](PruefApp& a) {
            Zeichenvorrat* vorrat = Zeichenvorrat::Get();
            ASSERT_EQ(vorrat, static_cast<Zeichenvorrat*>(&a));
            EXPECT_EQ(vorrat->GetPinsel(1), nullptr);
            EXPECT_EQ(vorrat->GetSchrift(1), nullptr);
            a.SchliesseStartAb();
            EXPECT_NE(vorrat->GetPinsel(1), nullptr);
            EXPECT_NE(vorrat->GetPinsel(TurnierApp::AnzahlPinsel), nullptr);
            EXPECT_EQ(vorrat->GetPinsel(TurnierApp::AnzahlPinsel + 1), nullptr);
            EXPECT_NE(vorrat->GetStift(TurnierApp::AnzahlStifte), nullptr);
            EXPECT_NE(vorrat->GetSchrift(TurnierApp::AnzahlSchriften), nullptr);
            EXPECT_NE(vorrat->GetBildAttribute(), nullptr);
            EXPECT_NE(vorrat->GetBilder24().GetImageCount(), 0);
            EXPECT_EQ(&vorrat->GetSpeicher(), &a.GetSpeicher());
        };
        std::wstring befehle(1, L'\0');
        EXPECT_EQ(app.AppInit(befehle.data(), SW_SHOW, ::GetModuleHandleW(nullptr)), 0);
        ASSERT_EQ(Zeichenvorrat::Get(), static_cast<Zeichenvorrat*>(&app));
        EXPECT_EQ(Zeichenvorrat::Get()->GetPinsel(1), nullptr);
    }
    EXPECT_EQ(Zeichenvorrat::Get(), nullptr);
    EXPECT_TRUE(kvtest::Dialoge().empty());
}

// Hält eine andere Instanz den Datenordner (sie schreibt gerade), wartet der Start nur begrenzt: das
// Fenster kommt, eine Meldung sagt, dass die Logo-Listen fehlen, und die gelieferte Teilnehmerliste bleibt
// ohne zweite Meldung für den nächsten Start liegen.
TEST_F(TurnierAppTest, GesperrterDatenordnerHaeltDenStartNichtAuf) {
    const std::wstring name = L"kvTestDatenordner" + std::to_wstring(::GetCurrentProcessId());
    HANDLE mutex = ::CreateMutexW(nullptr, FALSE, name.c_str());
    ASSERT_NE(mutex, nullptr);
    const std::wstring ordner = temp.Pfad() + L"\\ZiDezedir\\";
    ASSERT_TRUE(::CreateDirectoryW(ordner.c_str(), nullptr));
    {
        SqliteDb tln;
        ASSERT_TRUE(tln.Oeffne((ordner + L"Tln.db").c_str()));
        ASSERT_TRUE(tln.Ausfuehren("CREATE TABLE Teilnehmer (Name TEXT, ImageListName TEXT, IndexIcon INTEGER);"));
    }
    app.SetMutexName(name.c_str());
    kvtest::MutexHalter andere(mutex);
    app.pruefe = [&](PruefApp& a) {
        EXPECT_TRUE(::IsWindowVisible(*a.GetTurnierFrame()));
        ASSERT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Bilderlisten"});
        EXPECT_NE(kvtest::Dialoge()[0].text.find(L"andere Instanz"), std::wstring::npos);
        EXPECT_NE(::GetFileAttributesW((ordner + L"Tln.db").c_str()), INVALID_FILE_ATTRIBUTES);
    };
    EXPECT_EQ(Starte(L""), 0);
    andere.Gehen();
    ::CloseHandle(mutex);
}

// Der Pfad der Befehlszeile kommt über Befehl 20001 zum Laden; die Art wählt die Endung.
TEST_F(TurnierAppTest, BefehlszeileLaedtDieDateiUeberDenLadebefehl) {
    const std::wstring datei = temp.Datei(L"Saison 2024.del");
    ASSERT_TRUE(kvtest::SchreibeDatei(datei, "x", 1));
    std::wstring gesehen;
    app.pruefe = [&](PruefApp& a) { gesehen = kvtest::Text(a.GetTurnierFrame()->GetDateiPfad()); };
    EXPECT_EQ(Starte((L"\"" + datei + L"\"").c_str()), 0);
    EXPECT_EQ(gesehen, datei);
    // Die Liga liest die Datei und lehnt das eine Byte ab.
    ASSERT_EQ(kvtest::Dialoge().size(), 1u);
    EXPECT_EQ(kvtest::Dialoge()[0].titel, L"Datei beschädigt");
}

// Ein Programmteil, den es noch nicht gibt, antwortet mit einer Meldung; Befehle, die ein offenes Turnier
// brauchen, tun ohne eines nichts, abgebrochene Dialoge ändern nichts, und eine unbekannte Endung öffnet
// nichts und sagt es.
TEST_F(TurnierAppTest, BefehleOhneIhrenTeilMeldenSich) {
    const std::wstring fremd = temp.Datei(L"notizen.txt");
    ASSERT_TRUE(kvtest::SchreibeDatei(fremd, "x", 1));
    const struct {
        int befehl;
        const wchar_t* text; // nullptr: keine Meldung
    } faelle[] = {
        // Assistent und Dateidialog abgebrochen: nichts geschieht.
        {TurnierFrame::BefehlNeu, nullptr},
        {TurnierFrame::BefehlLaden, nullptr},
        {TurnierFrame::BefehlSpeichern, nullptr},
        {TurnierFrame::BefehlDrucken, nullptr},
        // Ohne Update-Einstellungen im Datenordner geht nichts ins Netz; der Menübefehl sagt warum.
        {TurnierFrame::BefehlProgrammUpdate, L"Für die Prüfung auf Updates ist kein Server eingerichtet."},
        {TurnierFrame::BefehlPlanUpdate, L"Für die Prüfung auf Updates ist kein Server eingerichtet."},
        {20010, nullptr},
    };
    app.pruefe = [&](PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        kvtest::DateiWahlVorgabe wahl; // ohne Antwort: abgebrochen
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.befehl);
            kvtest::LeereDialoge();
            // Der Assistent hat seine eigene Schleife; der Test bricht ihn ab wie der Benutzer.
            if (f.befehl == TurnierFrame::BefehlNeu)
                kvtest::FuehreFenster(L"KvEinstellungen",
                                      [](HWND assistent) { kvtest::DrueckeZumEnde(assistent, IDCANCEL); });
            EXPECT_EQ(rahmen.SendMessageW(WM_COMMAND, f.befehl, 0), 0);
            if (!f.text) {
                EXPECT_TRUE(kvtest::Dialoge().empty());
                continue;
            }
            ASSERT_EQ(kvtest::Dialoge().size(), 1u);
            EXPECT_EQ(kvtest::Dialoge()[0].text, f.text);
        }
        // Die eigene Sendung nach dem Speichern der Bilderlisten kommt zurück und löscht nur die Marke.
        a.SetEigeneSendung(true);
        rahmen.SendMessageW(TurnierApp::NachrichtImageListen, 0, 0);
        EXPECT_FALSE(a.GetEigeneSendung());
        rahmen.SendMessageW(TurnierApp::NachrichtImageListen, 0, 0);
        EXPECT_FALSE(a.GetEigeneSendung());

        kvtest::LeereDialoge();
        rahmen.SetBefehlszeile(true, fremd.c_str());
        rahmen.Laden();
        ASSERT_EQ(kvtest::Dialoge().size(), 1u);
        EXPECT_EQ(kvtest::Dialoge()[0].titel, L"Unbekannter Dateityp");
        EXPECT_EQ(kvtest::Dialoge()[0].text,
                  L"Der Dateityp der Datei \"" + fremd + L"\" ist nicht bekannt. Sie wurde nicht geöffnet.");
        EXPECT_FALSE(rahmen.IstTurnierOffen());
        EXPECT_TRUE(::IsWindow(rahmen));
    };
    EXPECT_EQ(Starte(L""), 0);
}

// Ein Dokument, das mitzählt, wie viele seiner Art leben.
int lebendeProben = 0;
class ProbeDokument : public TurnierDokument {
public:
    ProbeDokument() { ++lebendeProben; }
    ~ProbeDokument() override { --lebendeProben; }
    void ZaehleNeu() override {}
};
TurnierDokument* ErzeugeProbe() {
    return new ProbeDokument;
}

TEST(TurnierAppFaecher, ErzeugenErsetztLoeschenLeert) {
    TurnierArten::VergissAnmeldungen();
    TurnierArtAnmeldung probe;
    probe.ErzeugeDokument = &ErzeugeProbe;
    TurnierArten::Melde(SlotGruppen, probe);
    {
        TurnierApp app;
        EXPECT_TRUE(app.LoescheDokument(SlotGruppen)); // ein leeres Fach zu leeren gelingt
        ASSERT_TRUE(app.ErzeugeDokument(SlotGruppen));
        ASSERT_TRUE(app.ErzeugeDokument(SlotGruppen));
        EXPECT_EQ(lebendeProben, 1);
        EXPECT_NE(app.GetDokument(SlotGruppen), nullptr);
        // Eine Art ohne Anmeldung legt nichts an, und ihr Fach bleibt leer.
        EXPECT_FALSE(app.ErzeugeDokument(SlotKO));
        EXPECT_EQ(app.GetDokument(SlotKO), nullptr);
        EXPECT_TRUE(app.LoescheDokument(SlotGruppen));
        EXPECT_EQ(app.GetDokument(SlotGruppen), nullptr);
        EXPECT_EQ(lebendeProben, 0);
        ASSERT_TRUE(app.ErzeugeDokument(SlotGruppen));
    }
    // Das Aufräumen der Anwendung löscht, was noch in einem Fach liegt.
    EXPECT_EQ(lebendeProben, 0);
    TurnierArten::VergissAnmeldungen();
}

} // namespace
