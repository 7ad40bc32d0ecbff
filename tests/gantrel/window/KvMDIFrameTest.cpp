// MDI-Rahmen und -Kinder an echten Fenstern unter Xvfb: Client und Kennungen, die drei Wege, ein Kind
// anzulegen, Aktivieren mit Menüwechsel und Fokus, Kacheln und Kaskade, Schließen bis zum letzten Kind,
// Seitenansicht, Layout mit einem Panel, abgelehnte Anlagen und ein Rahmen ohne Client.
#include "gantrel/window/KvMDIFrame.h"

#include "gantrel/window/KvFensterListe.h"
#include "gantrel/window/KvMDIChild.h"
#include "tests/support/KvLeinwand.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace kvtest::farben;

constexpr int BREITE = 640;
constexpr int HOEHE = 480;
constexpr int CLIENT_ID = 64634;
constexpr int ERSTES_KIND = 64635;
constexpr const wchar_t* RAHMEN_KLASSE = L"KvMdiRahmenTest";
constexpr const wchar_t* KIND_KLASSE = L"KvMdiKindTest";

void Registriere() {
    static bool registriert = false;
    if (registriert) return;
    CFenster::SetHinstance(::GetModuleHandleW(nullptr));
    KvXMDIFrameRegisterKlasse(nullptr, nullptr, 0, RAHMEN_KLASSE,
                              reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1), nullptr, nullptr, nullptr, 0,
                              0, nullptr);
    KvXMDIChildRegisterKlasse(nullptr, nullptr, 0, KIND_KLASSE, nullptr, nullptr, nullptr, nullptr, 0, 0,
                              nullptr);
    KvXRegisterKlasse(nullptr, nullptr, 0, L"KvMdiPanelTest", nullptr, nullptr, nullptr, nullptr, 0, 0,
                      nullptr);
    registriert = true;
}

// Eine Menüleiste mit je einem Untermenü pro Titel.
HMENU Menueleiste(std::initializer_list<const wchar_t*> titel) {
    HMENU leiste = ::CreateMenu();
    UINT id = 1000;
    for (const wchar_t* t : titel) {
        HMENU popup = ::CreatePopupMenu();
        ::AppendMenuW(popup, MF_STRING, id++, L"Eintrag");
        ::AppendMenuW(leiste, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), t);
    }
    return leiste;
}

// Position des Untermenüs, in das der Client die Liste seiner Kinder schreibt (dort steht ein Eintrag
// mit der Kennung des ersten Kindes); -1, wenn keines sie hat.
int ListenPosition(HMENU leiste) {
    for (int i = 0; i < ::GetMenuItemCount(leiste); ++i)
        if (::GetMenuState(::GetSubMenu(leiste, i), ERSTES_KIND, MF_BYCOMMAND) != static_cast<UINT>(-1))
            return i;
    return -1;
}

// Lage eines Fensters im Client seines Elternfensters als x, y, Breite, Höhe.
KvRect Lage(HWND hwnd) {
    RECT r{};
    ::GetWindowRect(hwnd, &r);
    ::MapWindowPoints(nullptr, ::GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    return KvRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

class Kind : public kvtest::FarbFenster<KvMDIChild> {
public:
    explicit Kind(COLORREF f = Weiss) : FarbFenster(f) {}
    // Wie ein Besitzer, der sein Dokument schließt: erst das Fenster, dann das Objekt.
    ~Kind() override {
        if (IsWindow() && GetMDIFrame()) GetMDIFrame()->MdiDestroy(m_hWnd);
    }
    std::vector<unsigned int> meldungen;
    int vorschauAntwort = -1;
    int vorschauen = 0;

    long long OnNotify(unsigned long long, unsigned int code, void*, HWND) override {
        meldungen.push_back(code);
        return 0;
    }
    int SeitenAnsicht() override {
        ++vorschauen;
        return vorschauAntwort;
    }
};

class Rahmen : public KvMDIFrame {
public:
    std::vector<KvMDIChild*> zerstoert;
    int OnDestroyChild(KvMDIChild* kind) override {
        zerstoert.push_back(kind);
        return 0;
    }
    bool Lege(HMENU menue) {
        return Create(RAHMEN_KLASSE, 0, L"Turniere", WS_OVERLAPPEDWINDOW, 0, 0, BREITE, HOEHE, nullptr,
                      menue);
    }
};

// Ein Panel wie eine Werkzeugleiste: nimmt oben einen Streifen fester Höhe.
class Streifen : public CFenster {
public:
    static constexpr int HOEHE_STREIFEN = 24;
    void* RecalcLayout(void* hdwp, RECT* r) override {
        hdwp = DeferWindowPos(static_cast<HDWP>(hdwp), nullptr, r->left, r->top, r->right, HOEHE_STREIFEN,
                              SWP_NOZORDER | SWP_NOACTIVATE);
        CalcSize(r);
        return hdwp;
    }
    void CalcSize(RECT* r) override {
        r->top += HOEHE_STREIFEN;
        r->bottom -= HOEHE_STREIFEN;
    }
};

// Ein Rahmen für alle Fälle: ein sichtbarer Rahmen kostet beim Zerstören unter Wine ohne
// Fenstermanager zwei Sekunden. Jeder Fall räumt seine Kinder selbst ab.
class KvMDIFrameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Registriere();
        s_Rahmen = new Rahmen;
        s_Standard = Menueleiste({L"&Datei", L"&Bearbeiten", L"&Fenster", L"&Hilfe"});
        s_Rahmen->Lege(s_Standard);
    }
    static void TearDownTestSuite() {
        s_Rahmen->DestroyWindow();
        delete s_Rahmen;
        s_Rahmen = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(s_Rahmen->IsWindow());
        rahmen().zerstoert.clear();
    }
    void TearDown() override {
        HWND client = rahmen().GetMDIClientHandle();
        while (HWND kind = ::GetWindow(client, GW_CHILD))
            rahmen().MdiDestroy(kind);
        rahmen().DeletePanel(&m_Streifen);
        if (m_Streifen.IsWindow()) m_Streifen.DestroyWindow();
        ::SetMenu(rahmen(), s_Standard);
    }
    static Rahmen& rahmen() { return *s_Rahmen; }
    HWND client() { return rahmen().GetMDIClientHandle(); }
    bool Lege(Kind& kind, const wchar_t* titel, HMENU menue = nullptr) {
        return kind.Create(0, KIND_KLASSE, titel, WS_VISIBLE | WS_OVERLAPPEDWINDOW, KvRect(), &rahmen(),
                           menue);
    }
    HWND Aktiv() { return reinterpret_cast<HWND>(::SendMessageW(client(), WM_MDIGETACTIVE, 0, 0)); }

    static Rahmen* s_Rahmen;
    static HMENU s_Standard;
    Streifen m_Streifen;
};

Rahmen* KvMDIFrameTest::s_Rahmen = nullptr;
HMENU KvMDIFrameTest::s_Standard = nullptr;

// Der Client liegt mit seiner Kennung im Rahmen; jeder der drei Wege legt ein Kind mit der nächsten
// Kennung an, das sein Objekt findet und den Rahmen kennt.
TEST_F(KvMDIFrameTest, ClientUndKinderTragenIhreKennungen) {
    EXPECT_TRUE(rahmen().IsMdiFrame());
    EXPECT_TRUE(rahmen().IsWindowVisible());
    EXPECT_EQ(rahmen().GetStandardMenu(), s_Standard);
    EXPECT_EQ(rahmen().GetFensterMenuPos(), 2);
    EXPECT_EQ(::GetDlgCtrlID(client()), CLIENT_ID);
    EXPECT_EQ(::GetParent(client()), static_cast<HWND>(rahmen()));
    EXPECT_TRUE(::IsWindowVisible(client()));
    EXPECT_EQ(rahmen().GetAnzahlChilds(), 0);

    Kind a, b, c;
    ASSERT_TRUE(Lege(a, L"Gruppe A"));
    ASSERT_TRUE(rahmen().CreateMDIWindowW(KIND_KLASSE, L"Gruppe B", WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                          KvRect(10, 20, 200, 150), nullptr, &b));
    ASSERT_TRUE(
        rahmen().MdiCreate(WS_VISIBLE | WS_OVERLAPPEDWINDOW, KIND_KLASSE, L"Gruppe C", 30, 40, 220, 160, &c));

    struct Fall {
        const char* name;
        Kind& kind;
        int id;
    };
    const Fall faelle[] = {{"Create", a, ERSTES_KIND},
                           {"CreateMDIWindowW", b, ERSTES_KIND + 1},
                           {"MdiCreate", c, ERSTES_KIND + 2}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(::GetDlgCtrlID(f.kind), f.id);
        EXPECT_EQ(::GetParent(f.kind), client());
        EXPECT_EQ(KvXFindeWinObjekt(f.kind), &f.kind);
        EXPECT_EQ(f.kind.GetMDIFrame(), &rahmen());
        EXPECT_TRUE(f.kind.IsMdiChild());
        EXPECT_TRUE(f.kind.IsAnsicht());
        // Die Fensterliste des Clients steht im Untermenü "Fenster" der Standardleiste.
        EXPECT_NE(::GetMenuState(::GetSubMenu(s_Standard, 2), f.id, MF_BYCOMMAND), static_cast<UINT>(-1));
    }
    EXPECT_EQ(rahmen().GetAnzahlChilds(), 3);
    EXPECT_EQ(rahmen().GetAktiveAnsicht(), &c);

    // Ein leeres Rechteck überlässt Lage und Größe dem System, ein volles gilt als x, y, Breite, Höhe.
    EXPECT_GT(Lage(a).right, 0);
    EXPECT_GT(Lage(a).bottom, 0);
    EXPECT_EQ(Lage(b), KvRect(10, 20, 200, 150));
    EXPECT_EQ(Lage(c), KvRect(30, 40, 220, 160));
}

// Das aktive Kind zeigt sein Menü, ohne eigenes das Standardmenü; die Liste der Kinder wandert in das
// Untermenü "Fenster" (ohne "&" gelesen) des gezeigten Menüs, ohne ein solches in das erste.
TEST_F(KvMDIFrameTest, AktivierenSchaltetMenueUndFokus) {
    struct Fall {
        const char* name;
        std::initializer_list<const wchar_t*> titel; // leer: kein eigenes Menü
        int position;
    };
    const Fall faelle[] = {
        {"ohne eigenes Menü", {}, 2},
        {"Fens&ter an zweiter Stelle", {L"&Spiel", L"Fens&ter"}, 1},
        {"ohne Fenster", {L"&Spiel", L"&Ansicht", L"Fenster &neu"}, 0},
    };
    Kind anderes;
    ASSERT_TRUE(Lege(anderes, L"Tabelle"));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        HMENU eigenes = f.titel.size() ? Menueleiste(f.titel) : nullptr;
        Kind kind;
        ASSERT_TRUE(Lege(kind, L"Spielplan", eigenes));
        EXPECT_EQ(rahmen().GetAktiveAnsicht(), &kind) << "ein neues Kind wird aktiv";
        EXPECT_EQ(::GetFocus(), static_cast<HWND>(kind));
        HMENU gezeigt = ::GetMenu(rahmen());
        EXPECT_EQ(gezeigt, eigenes ? eigenes : s_Standard);
        EXPECT_EQ(ListenPosition(gezeigt), f.position);
        rahmen().MdiDestroy(kind);
        EXPECT_EQ(Aktiv(), static_cast<HWND>(anderes));
        EXPECT_EQ(::GetMenu(rahmen()), s_Standard);
        if (eigenes) ::DestroyMenu(eigenes);
    }
}

// Befehle und Meldungen an den Rahmen erreichen das aktive Kind; ein Eintrag der Fensterliste und ein
// Mausklick aktivieren ihr Kind.
TEST_F(KvMDIFrameTest, BefehleGehenAnDasAktiveKind) {
    Kind a, b;
    ASSERT_TRUE(Lege(a, L"A"));
    ASSERT_TRUE(Lege(b, L"B"));
    ASSERT_EQ(Aktiv(), static_cast<HWND>(b));

    rahmen().SendMessageW(WM_COMMAND, MAKEWPARAM(4711, 0), 0);
    NMHDR kopf{rahmen(), 7, NM_CLICK};
    rahmen().SendMessageW(WM_NOTIFY, 7, reinterpret_cast<long long>(&kopf));
    EXPECT_EQ(b.befehle, std::vector<int>{4711});
    EXPECT_EQ(b.meldungen, std::vector<unsigned int>{static_cast<unsigned int>(NM_CLICK)});
    EXPECT_TRUE(a.befehle.empty());

    rahmen().SendMessageW(WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(a), 0), 0);
    EXPECT_EQ(Aktiv(), static_cast<HWND>(a));
    const bool fokus = kvtest::BekommtFokus(b, [&] {
        ::SendMessageW(b, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(static_cast<HWND>(rahmen())),
                       MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    });
    EXPECT_EQ(Aktiv(), static_cast<HWND>(b));
    EXPECT_TRUE(fokus);
}

// Untereinander, nebeneinander, gestaffelt, maximiert und zurück.
TEST_F(KvMDIFrameTest, KachelnKaskadeUndMaximieren) {
    Kind a(Rot), b(Gruen), c(Blau);
    ASSERT_TRUE(Lege(a, L"Rot"));
    ASSERT_TRUE(Lege(b, L"Grün"));
    ASSERT_TRUE(Lege(c, L"Blau"));
    Kind* kinder[] = {&a, &b, &c};

    // Gekachelt überdecken die Kinder den Client, ohne sich zu überlappen.
    auto pruefeKacheln = [&](const char* art) {
        SCOPED_TRACE(art);
        // Erst jetzt: vorher reichten die Kinder über den Client hinaus, und er trug Rollbalken.
        KvRect flaeche;
        ::GetClientRect(client(), &flaeche);
        long flaecheSumme = 0;
        for (Kind* k : kinder) {
            const KvRect r = Lage(*k);
            flaecheSumme += r.right * r.bottom;
            EXPECT_GE(r.left, 0);
            EXPECT_GE(r.top, 0);
            EXPECT_LE(r.left + r.right, flaeche.right);
            EXPECT_LE(r.top + r.bottom, flaeche.bottom);
            for (Kind* anderes : kinder) {
                if (anderes == k) continue;
                KvRect a = Lage(*anderes), schnitt;
                const RECT r1{r.left, r.top, r.left + r.right, r.top + r.bottom};
                const RECT r2{a.left, a.top, a.left + a.right, a.top + a.bottom};
                EXPECT_FALSE(::IntersectRect(&schnitt, &r1, &r2));
            }
        }
        // Die Teilung auf ganze Pixel lässt am Rand höchstens schmale Streifen frei.
        EXPECT_GE(flaecheSumme * 100, flaeche.right * flaeche.bottom * 99);
    };
    rahmen().MdiTile(MDITILE_VERTICAL);
    pruefeKacheln("senkrecht");

    rahmen().UpdateWindow();
    HDC dc = ::GetWindowDC(rahmen());
    kvtest::Leinwand bild(BREITE, HOEHE);
    ::BitBlt(bild.Dc(), 0, 0, BREITE, HOEHE, dc, 0, 0, SRCCOPY);
    ::ReleaseDC(rahmen(), dc);
    kvtest::SpeichereBitmapPng(bild.Bitmap(), kvtest::BildDatei(L"KvMDIFrame_gekachelt.png"));

    rahmen().MdiTile(MDITILE_HORIZONTAL);
    pruefeKacheln("waagrecht");

    rahmen().MdiCascade(0);
    std::vector<KvRect> lagen;
    for (HWND h = ::GetWindow(client(), GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
        lagen.push_back(Lage(h));
    ASSERT_EQ(lagen.size(), 3u);
    // Das oberste Fenster liegt am weitesten rechts unten.
    EXPECT_GT(lagen[0].left, lagen[1].left);
    EXPECT_GT(lagen[1].top, lagen[2].top);

    BOOL maximiert = FALSE;
    rahmen().MdiMaximize(b);
    EXPECT_EQ(rahmen().MdiGetActive(&maximiert), &b);
    EXPECT_TRUE(maximiert);
    EXPECT_TRUE(b.IsMaximiert());
    rahmen().MdiRestore(b);
    EXPECT_FALSE(b.IsMaximiert());
    rahmen().MdiGetActive(&maximiert);
    EXPECT_FALSE(maximiert);
}

// Schließt der Client das aktive Kind, bleibt seine Wahl des nächsten; ein Kind im Hintergrund nimmt
// beim Schließen niemandem die Aktivierung; mit dem letzten kommt das Standardmenü zurück.
TEST_F(KvMDIFrameTest, SchliessenBisZumLetztenKind) {
    HMENU eigenes = Menueleiste({L"&Spiel", L"&Fenster"});
    Kind a, b, c;
    ASSERT_TRUE(Lege(a, L"A"));
    ASSERT_TRUE(Lege(b, L"B", eigenes));
    ASSERT_TRUE(Lege(c, L"C"));
    rahmen().MdiActivate(b);
    rahmen().MdiActivate(c);

    rahmen().MdiDestroy(c);
    EXPECT_EQ(Aktiv(), static_cast<HWND>(b));
    EXPECT_EQ(::GetMenu(rahmen()), eigenes);

    ::SendMessageW(a, WM_CLOSE, 0, 0);
    EXPECT_FALSE(a.IsWindow());
    EXPECT_EQ(Aktiv(), static_cast<HWND>(b)) << "das Schließen im Hintergrund lässt B aktiv";
    EXPECT_EQ(rahmen().GetAnzahlChilds(), 1);
    EXPECT_EQ(::GetMenu(rahmen()), eigenes);

    rahmen().MdiDestroy(b);
    EXPECT_EQ(rahmen().GetAnzahlChilds(), 0);
    EXPECT_EQ(::GetMenu(rahmen()), s_Standard);
    EXPECT_EQ(ListenPosition(s_Standard), -1) << "die Fensterliste ist leer";
    const std::vector<KvMDIChild*> erwartet = {&c, &a, &b};
    EXPECT_EQ(rahmen().zerstoert, erwartet);
    for (Kind* k : {&a, &b, &c}) {
        EXPECT_EQ(k->GetMDIFrame(), nullptr);
        EXPECT_FALSE(KvXIstWinObjekt(k));
    }
    ::DestroyMenu(eigenes);
}

// Ohne aktives Kind bleibt alles, wie es ist; baut das Kind keine Vorschau, bleibt der Client sichtbar;
// sonst verschwindet er, bis WM_USER + 1 die Vorschau beendet.
TEST_F(KvMDIFrameTest, SeitenansichtDesAktivenKindes) {
    EXPECT_EQ(rahmen().SeitenAnsicht(), 0);
    EXPECT_TRUE(::IsWindowVisible(client()));
    EXPECT_FALSE(rahmen().IsSeitenAnsicht());

    Kind kind;
    ASSERT_TRUE(Lege(kind, L"Vorschau"));
    kind.vorschauAntwort = -1;
    rahmen().SeitenAnsicht();
    EXPECT_EQ(kind.vorschauen, 1);
    EXPECT_TRUE(::IsWindowVisible(client()));
    EXPECT_FALSE(rahmen().IsSeitenAnsicht());

    kind.vorschauAntwort = 0;
    rahmen().SeitenAnsicht();
    EXPECT_FALSE(::IsWindowVisible(client()));
    EXPECT_TRUE(rahmen().IsSeitenAnsicht());
    rahmen().SendMessageW(WM_USER + 1, 0, 0);
    EXPECT_TRUE(::IsWindowVisible(client()));
    EXPECT_FALSE(rahmen().IsSeitenAnsicht());
}

// Der Client folgt der Fläche, die Panels dem Rahmen lassen, auch nach einer Größenänderung.
TEST_F(KvMDIFrameTest, ClientLiegtAufDerFreienFlaeche) {
    ASSERT_TRUE(
        m_Streifen.Create(L"KvMdiPanelTest", 0, L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, rahmen(), nullptr));
    ASSERT_TRUE(rahmen().AddPanel(&m_Streifen));
    for (int breite : {BREITE, BREITE - 100}) {
        SCOPED_TRACE(breite);
        rahmen().SetWindowPos(nullptr, 0, 0, breite, HOEHE, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
        KvRect innen;
        ::GetClientRect(rahmen(), &innen);
        EXPECT_EQ(Lage(client()),
                  KvRect(0, Streifen::HOEHE_STREIFEN, innen.right, innen.bottom - Streifen::HOEHE_STREIFEN));
    }
    rahmen().SetWindowPos(nullptr, 0, 0, BREITE, HOEHE, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

// Jede Ablehnung lässt das Kind ohne Fenster, ohne Eintrag in der Fensterliste und ohne Rahmen.
TEST_F(KvMDIFrameTest, AbgelehnteAnlagenHinterlassenNichts) {
    Kind lebend;
    ASSERT_TRUE(Lege(lebend, L"lebt"));
    Rahmen ohneFenster;
    Kind kind;
    struct Fall {
        const char* name;
        std::function<bool()> anlegen;
    };
    const Fall faelle[] = {
        {"CreateMDIWindowW ohne Kind",
         [&] { return rahmen().CreateMDIWindowW(KIND_KLASSE, L"x", 0, KvRect(), nullptr, nullptr); }},
        {"CreateMDIWindowW unbekannte Klasse",
         [&] { return rahmen().CreateMDIWindowW(L"KvGibtEsNicht", L"x", 0, KvRect(), nullptr, &kind); }},
        {"CreateMDIWindowW ohne Rahmenfenster",
         [&] { return ohneFenster.CreateMDIWindowW(KIND_KLASSE, L"x", 0, KvRect(), nullptr, &kind); }},
        {"CreateMDIWindowW Kind mit Fenster",
         [&] { return rahmen().CreateMDIWindowW(KIND_KLASSE, L"x", 0, KvRect(), nullptr, &lebend); }},
        {"Create ohne Rahmen",
         [&] { return kind.Create(0, KIND_KLASSE, L"x", 0, KvRect(), nullptr, nullptr); }},
        {"Create ohne Klasse",
         [&] { return kind.Create(0, nullptr, L"x", 0, KvRect(), &rahmen(), nullptr); }},
        {"Create unbekannte Klasse",
         [&] { return kind.Create(0, L"KvGibtEsNicht", L"x", 0, KvRect(), &rahmen(), nullptr); }},
        {"Create Rahmen ohne Client",
         [&] { return kind.Create(0, KIND_KLASSE, L"x", 0, KvRect(), &ohneFenster, nullptr); }},
        {"MdiCreate ohne Kind",
         [&] { return rahmen().MdiCreate(0, KIND_KLASSE, L"x", 0, 0, 9, 9, nullptr); }},
        {"MdiCreate unbekannte Klasse",
         [&] { return rahmen().MdiCreate(0, L"KvGibtEsNicht", L"x", 0, 0, 9, 9, &kind); }},
        {"MdiCreate Rahmen ohne Client",
         [&] { return ohneFenster.MdiCreate(0, KIND_KLASSE, L"x", 0, 0, 9, 9, &kind); }},
        {"MdiCreate Kind mit Fenster",
         [&] { return rahmen().MdiCreate(0, KIND_KLASSE, L"x", 0, 0, 9, 9, &lebend); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(f.anlegen());
        EXPECT_EQ(static_cast<HWND>(kind), nullptr);
        EXPECT_FALSE(KvXIstWinObjekt(&kind));
        EXPECT_EQ(kind.GetMDIFrame(), nullptr);
        EXPECT_EQ(KvXFindeWinObjekt(lebend), &lebend);
    }
    EXPECT_EQ(rahmen().GetAnzahlChilds(), 1);
}

// Lehnt das System den Client ab, meldet der Rahmen das und entsteht nicht.
HHOOK g_Sperre = nullptr;
LRESULT CALLBACK SperreClient(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        wchar_t klasse[32] = {};
        ::GetClassNameW(reinterpret_cast<HWND>(wParam), klasse, 32);
        if (::lstrcmpiW(klasse, L"mdiclient") == 0) return 1;
    }
    return ::CallNextHookEx(g_Sperre, code, wParam, lParam);
}

TEST(KvMDIFrame, OhneClientEntstehtKeinRahmen) {
    Registriere();
    kvtest::LeereDialoge();
    g_Sperre = ::SetWindowsHookExW(WH_CBT, SperreClient, nullptr, ::GetCurrentThreadId());
    Rahmen rahmen;
    const bool angelegt = rahmen.Lege(nullptr);
    ::UnhookWindowsHookEx(g_Sperre);
    EXPECT_FALSE(angelegt);
    EXPECT_EQ(static_cast<HWND>(rahmen), nullptr);
    EXPECT_FALSE(KvXIstWinObjekt(&rahmen));
    EXPECT_EQ(rahmen.GetMDIClientHandle(), nullptr);
    ASSERT_EQ(kvtest::Dialoge().size(), 1u);
    EXPECT_EQ(kvtest::Dialoge()[0].titel, L"Fehler");
    EXPECT_EQ(kvtest::Dialoge()[0].text,
              L"Leider konnte kein MDICLIENT erstellt werden\nBitte melden Sie sich beim Hersteller");
}

} // namespace
