// Dialoggrundklasse an echten Dialogen aus einer Vorlage (KvDialogTest.rc): Binden, Schließen über
// Schließknopf, Eingabe, Escape und EndDialog, Tab, fehlende Vorlage, nicht modale Dialoge, die Lage auf
// dem Bildschirm. Der Test führt jeden Dialog über Nachrichten, die er ihm beim Start in die Schlange
// stellt, oder über Schritte in seiner Schleife.
#include "gantrel/window/KvDialog.h"

#include "gantrel/window/KvFensterListe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr unsigned int IDD_PROBE = 300;
constexpr unsigned int IDD_EIGENE_LAGE = 301;
constexpr unsigned int IDD_RIESIG = 302;
constexpr int IDC_ERSTES = 1001;
constexpr int IDC_ZWEITES = 1002;
constexpr int BEFEHL_ENDE = 4711; // beendet den Probedialog mit 7

class ProbeDialog : public KvDialog {
public:
    explicit ProbeDialog(unsigned int vorlage = IDD_PROBE) : KvDialog(vorlage) {}

    std::vector<std::string> log;
    RECT lageAmEnde{};     // wo der Dialog stand, als BEFEHL_ENDE kam
    POINT clientAmEnde{}; // und wo seine Client-Fläche begann
    std::function<void(ProbeDialog&)> beimStart;
    long long schliessen = 1;
    bool endeBeiOk = false;
    bool gebunden = false;

    long long OnInitDialog(LPARAM) override {
        log.push_back("Init");
        gebunden = KvXFindeWinObjekt(m_hWnd) == this;
        SetDlgItemTextW(IDC_ERSTES, L"Eingabe");
        if (beimStart) beimStart(*this);
        return 1;
    }
    long long OnCommand(int id, int code, HWND) override {
        if (code != 0) return 0; // Meldungen der Eingabefelder
        log.push_back("Befehl " + std::to_string(id));
        if (id == IDOK && endeBeiOk) EndDialog(1);
        if (id == BEFEHL_ENDE) {
            ::GetWindowRect(m_hWnd, &lageAmEnde);
            ::ClientToScreen(m_hWnd, &clientAmEnde);
            EndDialog(7);
        }
        return 0;
    }
    // Liest wie die Dialoge des Programms ein Steuerelement: das Fenster muss noch leben.
    void OnUpdateData() override {
        wchar_t text[32] = {};
        GetDlgItemTextW(IDC_ERSTES, text, 32);
        log.push_back("Update " + kvtest::Utf8(text));
    }
    long long OnClose() override {
        log.push_back("Close");
        return schliessen;
    }
    void Poste(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) { PostMessageW(message, wParam, lParam); }
};

class KvDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        CFenster::SetHinstance(::GetModuleHandleW(nullptr));
        kvtest::LeereDialoge();
        // Die Dialoge dieser Tests führt der Test selbst; der Wächter schreibt nur mit.
        for (int i = 0; i < 8; ++i)
            kvtest::AntworteMit(0);
    }
    void TearDown() override { kvtest::LeereDialoge(); }
};

TEST_F(KvDialogTest, WegeAusDemModalenDialog) {
    struct Fall {
        const char* name;
        std::function<void(ProbeDialog&)> start;
        long long schliessen;
        bool endeBeiOk;
        INT_PTR ergebnis;
        std::vector<std::string> log;
    };
    const Fall faelle[] = {
        {"Schließknopf",
         [](ProbeDialog& d) { d.Poste(WM_SYSCOMMAND, SC_CLOSE); },
         1,
         false,
         IDCANCEL,
         {"Init", "Update Eingabe", "Close", "Update Eingabe", "Update Eingabe"}},
        {"Eingabe mit EndDialog(1)",
         [](ProbeDialog& d) { d.Poste(WM_KEYDOWN, VK_RETURN); },
         1,
         true,
         1,
         {"Init", "Befehl 1", "Update Eingabe", "Update Eingabe"}},
        {"Escape ohne Behandlung lässt ihn offen",
         [](ProbeDialog& d) {
             d.Poste(WM_KEYDOWN, VK_ESCAPE);
             d.Poste(WM_COMMAND, BEFEHL_ENDE);
         },
         1,
         false,
         7,
         {"Init", "Befehl 2", "Befehl 4711", "Update Eingabe", "Update Eingabe"}},
        {"OnClose mit 0 hält ihn offen",
         [](ProbeDialog& d) {
             d.SendMessageW(WM_CLOSE, 0, 0);
             d.Poste(WM_COMMAND, BEFEHL_ENDE);
         },
         0,
         false,
         7,
         {"Init", "Update Eingabe", "Close", "Befehl 2", "Befehl 4711", "Update Eingabe", "Update Eingabe"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ProbeDialog dlg;
        dlg.beimStart = f.start;
        dlg.schliessen = f.schliessen;
        dlg.endeBeiOk = f.endeBeiOk;
        EXPECT_EQ(dlg.DoModal(nullptr), f.ergebnis);
        EXPECT_TRUE(dlg.gebunden);
        EXPECT_EQ(dlg.log, f.log);
        EXPECT_FALSE(KvXIstWinObjekt(&dlg)) << "nach dem Ende ausgetragen";
        EXPECT_TRUE(dlg.IsDialog());
    }
}

TEST_F(KvDialogTest, ZweimalHintereinanderGezeigtWirdEsJedesMalGebunden) {
    ProbeDialog dlg;
    dlg.endeBeiOk = true;
    dlg.beimStart = [](ProbeDialog& d) { d.Poste(WM_KEYDOWN, VK_RETURN); };
    for (int lauf = 0; lauf < 2; ++lauf) {
        SCOPED_TRACE(lauf);
        dlg.log.clear();
        dlg.gebunden = false;
        EXPECT_EQ(dlg.DoModal(::GetDesktopWindow()), 1);
        EXPECT_TRUE(dlg.gebunden);
        EXPECT_EQ(dlg.log.front(), "Init");
        EXPECT_EQ(dlg.GetDlgParent(), ::GetDesktopWindow());
    }
}

// Tab geht von Feld zu Feld, denn die Vorgabe für WM_NEXTDLGCTL überlässt das dem Dialogmanager: "0", Tab,
// "4" füllt beide Felder. WM_NEXTDLGCTL mit einem Fenster setzt den Fokus dorthin; Eingabe drückt OK.
TEST_F(KvDialogTest, TabUndEingabeFuehrenDurchDenDialog) {
    kvtest::LeereDialoge();
    ProbeDialog dlg;
    dlg.endeBeiOk = true;
    std::wstring erstes, zweites;
    bool zweitesHatFokus = false, abbrechenHatFokus = false;
    kvtest::FuehreDialog([&](HWND d) {
        zweitesHatFokus =
            kvtest::BekommtFokus(::GetDlgItem(d, IDC_ZWEITES), [&] { kvtest::TippeTasten(d, L"0\t4"); });
        erstes = kvtest::Text(d, IDC_ERSTES);
        zweites = kvtest::Text(d, IDC_ZWEITES);
        HWND abbrechen = ::GetDlgItem(d, IDCANCEL);
        abbrechenHatFokus = kvtest::BekommtFokus(
            abbrechen, [&] { ::SendMessageW(d, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(abbrechen), TRUE); });
        ::SendMessageW(d, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(::GetDlgItem(d, IDC_ERSTES)), TRUE);
        kvtest::TippeTasten(d, L"\r");
    });
    EXPECT_EQ(dlg.DoModal(nullptr), 1);
    EXPECT_EQ(erstes, L"0");
    EXPECT_EQ(zweites, L"4");
    EXPECT_TRUE(zweitesHatFokus);
    EXPECT_TRUE(abbrechenHatFokus);
}

// Ohne eigene Lage steht ein Dialog mittig über dem Hauptfenster seines Besitzers (auch wenn der Besitzer
// eine Ansicht darin ist); eine Lage aus der Vorlage oder aus OnInitDialog bleibt. Immer bleibt er ganz im
// Arbeitsbereich, ein zu großer wird darauf verkleinert.
TEST_F(KvDialogTest, LageUeberDemHauptfensterUndAufDemBildschirm) {
    enum Erwartung { Mittig, WieVorlage, WieGesetzt, AmRand };
    struct Fall {
        const char* name;
        unsigned int vorlage;
        POINT haupt; // linke obere Ecke des Hauptfensters, vom Arbeitsbereich aus
        bool ueberAnsicht;
        Erwartung erwartet;
    };
    RECT arbeit{};
    ASSERT_TRUE(::SystemParametersInfoW(SPI_GETWORKAREA, 0, &arbeit, 0));
    const Fall faelle[] = {
        {"ohne eigene Lage", IDD_PROBE, {300, 200}, false, Mittig},
        {"Besitzer ist eine Ansicht", IDD_PROBE, {300, 200}, true, Mittig},
        {"Lage aus der Vorlage", IDD_EIGENE_LAGE, {300, 200}, false, WieVorlage},
        {"Lage aus OnInitDialog", IDD_PROBE, {300, 200}, false, WieGesetzt},
        {"Hauptfenster fast außerhalb", IDD_PROBE,
         {arbeit.right - arbeit.left - 80, arbeit.bottom - arbeit.top - 40}, false, AmRand},
        {"größer als der Bildschirm", IDD_RIESIG, {300, 200}, false, AmRand},
    };
    constexpr POINT gesetzt{123, 77};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        kvtest::ElternFenster haupt;
        ASSERT_TRUE(haupt.Anlegen(600, 400));
        haupt.SetWindowPos(nullptr, arbeit.left + f.haupt.x, arbeit.top + f.haupt.y, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        HWND ansicht = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 10, 10, 100, 100, haupt, nullptr,
                                         nullptr, nullptr);
        ProbeDialog dlg(f.vorlage);
        RECT vorlagenLage{30, 20, 0, 0};
        dlg.beimStart = [&](ProbeDialog& d) {
            d.MapDialogRect(&vorlagenLage);
            if (f.erwartet == WieGesetzt)
                d.SetWindowPos(nullptr, gesetzt.x, gesetzt.y, 0, 0,
                               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            d.Poste(WM_COMMAND, BEFEHL_ENDE);
        };
        EXPECT_EQ(dlg.DoModal(f.ueberAnsicht ? ansicht : static_cast<HWND>(haupt)), 7);
        const RECT d = dlg.lageAmEnde;
        RECT h{};
        ::GetWindowRect(haupt, &h);
        EXPECT_GE(d.left, arbeit.left);
        EXPECT_GE(d.top, arbeit.top);
        EXPECT_LE(d.right, arbeit.right);
        EXPECT_LE(d.bottom, arbeit.bottom);
        switch (f.erwartet) {
        case Mittig:
            EXPECT_NEAR((d.left + d.right) / 2, (h.left + h.right) / 2, 1);
            EXPECT_NEAR((d.top + d.bottom) / 2, (h.top + h.bottom) / 2, 1);
            break;
        case WieVorlage: {
            // Die Vorlage nennt die Lage der Client-Fläche, vom Besitzer aus.
            POINT ecke{vorlagenLage.left, vorlagenLage.top};
            ::ClientToScreen(haupt, &ecke);
            EXPECT_EQ(dlg.clientAmEnde.x, ecke.x);
            EXPECT_EQ(dlg.clientAmEnde.y, ecke.y);
            break;
        }
        case WieGesetzt:
            EXPECT_EQ(d.left, gesetzt.x);
            EXPECT_EQ(d.top, gesetzt.y);
            break;
        case AmRand:
            EXPECT_TRUE(d.right == arbeit.right || d.bottom == arbeit.bottom);
            break;
        }
    }
}

TEST_F(KvDialogTest, FehlendeVorlage) {
    KvDialog dlg(399u);
    EXPECT_EQ(dlg.GetTemplate(), MAKEINTRESOURCEW(399));
    EXPECT_EQ(dlg.DoModal(nullptr), -1);
    EXPECT_EQ(dlg.Create(MAKEINTRESOURCEW(399), nullptr, 0), 0);
    EXPECT_EQ(static_cast<HWND>(dlg), nullptr);
    EXPECT_FALSE(KvXIstWinObjekt(&dlg));
    // Nur die unteren 16 Bit der Nummer zählen.
    EXPECT_EQ(KvDialog(0x10000u + IDD_PROBE).GetTemplate(), MAKEINTRESOURCEW(IDD_PROBE));
}

TEST_F(KvDialogTest, HuellenAufDemDialog) {
    ProbeDialog dlg;
    HWND vorErstem = nullptr, erstes = nullptr;
    LRESULT standard = 0;
    dlg.beimStart = [&](ProbeDialog& d) {
        erstes = d.GetDlgItem(IDC_ERSTES);
        vorErstem = d.GetNextDlgTabItem(TRUE, d.GetDlgItem(IDC_ZWEITES));
        standard = d.GetDefID();
        d.Poste(WM_COMMAND, BEFEHL_ENDE);
    };
    EXPECT_EQ(dlg.DoModal(nullptr), 7);
    EXPECT_EQ(vorErstem, erstes);
    EXPECT_EQ(LOWORD(standard), IDOK);
    EXPECT_EQ(HIWORD(standard), DC_HASDEFID);
}

TEST_F(KvDialogTest, NichtModalHaeltDasHandleSofort) {
    ProbeDialog dlg;
    ASSERT_EQ(dlg.Create(MAKEINTRESOURCEW(IDD_PROBE), nullptr, 0), 1);
    HWND hwnd = dlg;
    ASSERT_TRUE(::IsWindow(hwnd));
    EXPECT_EQ(KvXFindeWinObjekt(hwnd), &dlg);
    EXPECT_EQ(dlg.Create(MAKEINTRESOURCEW(IDD_PROBE), nullptr, 0), 0) << "hat schon ein Fenster";

    dlg.log.clear();
    EXPECT_TRUE(dlg.DestroyWindow());
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_FALSE(KvXIstWinObjekt(&dlg));
    EXPECT_EQ(dlg.log, std::vector<std::string>{"Update Eingabe"});
    // Das tote Handle hindert ein neues Anlegen nicht.
    ASSERT_EQ(dlg.Create(MAKEINTRESOURCEW(IDD_PROBE), nullptr, 0), 1);
    EXPECT_TRUE(::IsWindow(dlg));
    EXPECT_EQ(KvXFindeWinObjekt(dlg), &dlg);
    dlg.DestroyWindow();
}

// Ein Haken vor dem der Tests verweigert jedem Dialog die Aktivierung: so sieht es aus, wenn ein anderes
// Programm auf derselben Anzeige den Vordergrund hält und die Aktivierung ausbleibt.
LRESULT CALLBACK OhneAktivierung(int code, WPARAM wp, LPARAM lp) {
    wchar_t klasse[32] = {};
    if (code == HCBT_ACTIVATE && ::GetClassNameW(reinterpret_cast<HWND>(wp), klasse, 32) &&
        lstrcmpW(klasse, L"#32770") == 0)
        return 1;
    return ::CallNextHookEx(nullptr, code, wp, lp);
}

// Die Tests führen einen modalen Dialog auch, wenn er nie aktiv wird; sonst warteten sie bis zum Zeitlimit. Ein
// nicht modaler Dialog, der ohne Aktivierung erscheint, bleibt unbeantwortet offen.
TEST_F(KvDialogTest, TestsFuehrenModaleDialogeAuchOhneAktivierung) {
    kvtest::LeereDialoge();
    // Haken und Besitzer enden mit dem Fall, auch wenn eine Zusicherung ihn vorher verlässt.
    struct Aufbau {
        HWND besitzer = ::CreateWindowExW(0, L"STATIC", L"Besitzer", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                          nullptr, nullptr, nullptr);
        HHOOK sperre = ::SetWindowsHookExW(WH_CBT, OhneAktivierung, nullptr, ::GetCurrentThreadId());
        ~Aufbau() {
            if (sperre) ::UnhookWindowsHookEx(sperre);
            if (besitzer) ::DestroyWindow(besitzer);
        }
    } aufbau;
    const HWND besitzer = aufbau.besitzer;
    ASSERT_TRUE(besitzer);
    ASSERT_TRUE(aufbau.sperre);

    ProbeDialog modal;
    bool warAktiv = true;
    kvtest::FuehreDialog([&warAktiv](HWND d) {
        warAktiv = ::GetActiveWindow() == d;
        ::PostMessageW(d, WM_COMMAND, BEFEHL_ENDE, 0);
    });
    EXPECT_EQ(modal.DoModal(besitzer), 7);
    ASSERT_EQ(kvtest::Dialoge().size(), 1u);
    EXPECT_EQ(kvtest::Dialoge()[0].besitzer, besitzer);
    EXPECT_FALSE(warAktiv) << "der Haken hat die Aktivierung nicht verhindert";

    kvtest::LeereDialoge();
    ProbeDialog offen;
    ASSERT_EQ(offen.Create(MAKEINTRESOURCEW(IDD_PROBE), besitzer, 0), 1);
    ::ShowWindow(offen, SW_SHOWNOACTIVATE);
    // Länger, als der Wächter bis zu seiner Probe wartet.
    kvtest::WarteAuf([] { return false; }, 600);
    EXPECT_TRUE(kvtest::Dialoge().empty());
    EXPECT_TRUE(::IsWindowVisible(offen));

    offen.DestroyWindow();
}

// Eine Vorlage im Speicher bindet auf Wunsch ein anderes Objekt an den Dialog.
TEST_F(KvDialogTest, VorlageImSpeicherBindetDasGenannteObjekt) {
    alignas(4) WORD vorlage[32] = {};
    auto* kopf = reinterpret_cast<DLGTEMPLATE*>(vorlage);
    kopf->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    kopf->cx = 100;
    kopf->cy = 50;
    // Hinter dem Kopf: kein Menü, Standardklasse, leerer Titel (alles schon 0).

    KvDialog rufer;
    ProbeDialog gebunden;
    gebunden.beimStart = [](ProbeDialog& d) { d.Poste(WM_COMMAND, BEFEHL_ENDE); };
    EXPECT_EQ(rufer.DoModal(kopf, nullptr, reinterpret_cast<LONG_PTR>(&gebunden)), 7);
    EXPECT_TRUE(gebunden.gebunden);
    EXPECT_EQ(static_cast<HWND>(rufer), nullptr);

    gebunden.beimStart = nullptr;
    ASSERT_EQ(gebunden.CreateIndirect(kopf, nullptr, 0), 1);
    EXPECT_EQ(KvXFindeWinObjekt(gebunden), &gebunden);
    gebunden.DestroyWindow();
}

TEST_F(KvDialogTest, KopieUndZuweisung) {
    ProbeDialog dlg;
    ASSERT_EQ(dlg.Create(MAKEINTRESOURCEW(IDD_PROBE), ::GetDesktopWindow(), 0), 1);
    KvDialog kopie(dlg);
    EXPECT_EQ(static_cast<HWND>(kopie), nullptr) << "die Kopie teilt das Fenster nicht";
    EXPECT_EQ(kopie.GetTemplate(), dlg.GetTemplate());
    EXPECT_EQ(kopie.GetDlgParent(), ::GetDesktopWindow());

    KvDialog zugewiesen;
    zugewiesen = dlg;
    EXPECT_EQ(static_cast<HWND>(zugewiesen), static_cast<HWND>(dlg));
    EXPECT_TRUE(zugewiesen.IsAttached());
    EXPECT_EQ(zugewiesen.GetDlgParent(), ::GetDesktopWindow());

    KvDialog perHandle;
    perHandle = static_cast<HWND>(dlg);
    EXPECT_EQ(perHandle.GetDlgParent(), nullptr);
    EXPECT_TRUE(perHandle.IsDialog());
    dlg.DestroyWindow();
}

} // namespace
