// Einstellungsrahmen an echten Fenstern: Rahmen, Knöpfe und Seiten aus einer Vorlage
// (KvEinstellungTest.rc), ein Besitzer, der die Meldungen beantwortet, und die eigene Schleife. Was in
// der Schleife geschehen soll, stellt der Besitzer beim Startmelden in die Schlange (Knopfklicks,
// Schließknopf, Tasten); die Schleife arbeitet es ab.
#include "gantrel/window/KvEinstellung.h"

#include "gantrel/window/KvDialogAnsicht.h"
#include "gantrel/window/KvFensterListe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvLeinwand.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr unsigned int IDD_ASSISTENT = 500;
constexpr UINT KENNUNG = 77;
constexpr int BEFEHL_BEENDEN = 4711; // die Seite beendet den Rahmen wie "Fertig"
constexpr int WEITER = KvEinstellung::BefehlWeiter;
constexpr int ZURUECK = KvEinstellung::BefehlZurueck;

class AssistentenSeite : public KvDialogAnsicht {
public:
    AssistentenSeite() : KvDialogAnsicht(IDD_ASSISTENT) {}
    KvEinstellung* rahmen = nullptr;
    int updates = 0;
    void OnUpdateData() override { ++updates; }
    long long OnCommand(int id, int, HWND) override {
        if (id == BEFEHL_BEENDEN && rahmen) rahmen->EndDialog();
        return 0;
    }
};

// Was der Besitzer bei einer Meldung sah: Code, Index beim Senden, Seite, die Knöpfe und die oberste
// Seite im Rahmen.
struct Gesehen {
    UINT code;
    int index;
    int seite;
    bool weiter, zurueck, fertig;
    int oben;
    bool operator==(const Gesehen&) const = default;
};

void Druecke(HWND rahmen, int knopf) {
    ::PostMessageW(::GetDlgItem(rahmen, knopf), BM_CLICK, 0, 0);
}

bool Aktiv(HWND rahmen, int knopf) {
    return ::IsWindowEnabled(::GetDlgItem(rahmen, knopf)) != FALSE;
}

// Ein Rahmen mit seinem Besitzer und n Seiten. Der Besitzer ruft `start` bei der Startmeldung und
// `antwort` bei jeder Meldung und schreibt mit, was er sah.
struct Aufbau {
    kvtest::ElternFenster besitzer;
    KvEinstellung rahmen;
    std::vector<std::unique_ptr<AssistentenSeite>> seiten;
    std::vector<Gesehen> gesehen;
    std::function<void()> start;
    std::function<void(NMEINSTELLUNG&)> antwort;
    HWND fenster = nullptr;

    bool Lege(int anzahl, DWORD stil = WS_POPUP | WS_CAPTION | WS_SYSMENU) {
        if (!besitzer.Anlegen(600, 400)) return false;
        if (!rahmen.Create(0, L"Neues Turnier", stil, 60, 60, 480, 320, besitzer, KENNUNG)) return false;
        fenster = rahmen;
        for (int i = 0; i < anzahl; ++i) {
            seiten.push_back(std::make_unique<AssistentenSeite>());
            seiten.back()->rahmen = &rahmen;
            if (!seiten.back()->Create(MAKEINTRESOURCEW(IDD_ASSISTENT), rahmen, 0)) return false;
            rahmen.SetDialogAnsicht(seiten.back().get(), -1);
        }
        besitzer.beiNotify = [this](NMHDR* kopf) {
            auto& m = *reinterpret_cast<NMEINSTELLUNG*>(kopf);
            gesehen.push_back({m.code, m.nIndex, Index(m.pSeite), Aktiv(fenster, WEITER),
                               Aktiv(fenster, ZURUECK), Aktiv(fenster, IDOK), Oben()});
            if (m.code == KVEINSTELLUNG_START && start) start();
            if (antwort) antwort(m);
        };
        return true;
    }
    // Die oberste gezeigte Seite (der Rahmen selbst bleibt in den Tests verborgen).
    int Oben() const {
        HWND oben = ::GetTopWindow(fenster);
        return (::GetWindowLongPtrW(oben, GWL_STYLE) & WS_VISIBLE) ? Index(oben) : -1;
    }
    int Index(const void* seite) const {
        for (size_t i = 0; i < seiten.size(); ++i)
            if (seite == seiten[i].get() || seite == static_cast<HWND>(*seiten[i]))
                return static_cast<int>(i);
        return -1;
    }
    std::vector<UINT> Codes() const {
        std::vector<UINT> codes;
        for (const Gesehen& g : gesehen)
            codes.push_back(g.code);
        return codes;
    }
};

// Die WM_QUIT, die nach DoModal in der Schlange liegt (sie gehört dann der Anwendung), oder -1.
int UebrigesEnde() {
    MSG msg{};
    return ::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) ? static_cast<int>(msg.wParam) : -1;
}

class KvEinstellungTest : public ::testing::Test {
protected:
    void SetUp() override { CFenster::SetHinstance(::GetModuleHandleW(nullptr)); }
};

// Zu klein angelegt wird der Rahmen 340 x 200 groß, später hält er 300 x 100. Die Knöpfe stehen mittig
// unten; nur "Cancel" ist frei, bis eine Seite läuft.
TEST_F(KvEinstellungTest, GroesseUndKnoepfe) {
    kvtest::ElternFenster besitzer;
    ASSERT_TRUE(besitzer.Anlegen());
    KvEinstellung rahmen;
    ASSERT_TRUE(rahmen.Create(0, L"Neues Turnier", WS_POPUP | WS_CAPTION | WS_CHILD, KvRect(10, 10, 200, 100),
                              besitzer, KENNUNG));
    EXPECT_EQ(rahmen.GetWindowRect().Breite(), 340);
    EXPECT_EQ(rahmen.GetWindowRect().Hoehe(), 200);
    rahmen.MoveWindow(10, 10, 250, 80, TRUE);
    EXPECT_EQ(rahmen.GetWindowRect().Breite(), 300);
    EXPECT_EQ(rahmen.GetWindowRect().Hoehe(), 100);
    rahmen.MoveWindow(10, 10, 340, 200, TRUE);

    const long long stil = rahmen.GetWindowLongPtrW(GWL_STYLE);
    EXPECT_EQ(stil & WS_CHILD, 0);
    EXPECT_NE(stil & WS_SYSMENU, 0);
    EXPECT_NE(rahmen.GetExStyle() & WS_EX_TOOLWINDOW, 0);
    wchar_t klasse[32] = {};
    rahmen.GetClassNameW(klasse, 32);
    EXPECT_STREQ(klasse, L"KvEinstellungen");
    EXPECT_EQ(rahmen.GetMeldung().hwndFrom, static_cast<HWND>(rahmen));
    EXPECT_EQ(rahmen.GetMeldung().idFrom, KENNUNG);

    // Platz nach der Client-Fläche beim Anlegen: die Knöpfe wandern beim Größenwechsel nicht mit.
    KvEinstellung zweiter;
    ASSERT_TRUE(zweiter.Create(0, L"", WS_POPUP | WS_CAPTION, 0, 0, 200, 100, besitzer, 1));
    const KvRect client = zweiter.GetClientRect();
    struct Knopf {
        int id;
        const wchar_t* text;
        int x;
        bool aktiv;
    };
    const Knopf knoepfe[] = {{IDCANCEL, L"Cancel", client.Breite() / 2 - 155, true},
                             {ZURUECK, L"Zurück", client.Breite() / 2 - 75, false},
                             {WEITER, L"Weiter", client.Breite() / 2 + 5, false},
                             {IDOK, L"Fertig", client.Breite() / 2 + 85, false}};
    for (const Knopf& k : knoepfe) {
        SCOPED_TRACE(kvtest::Utf8(k.text));
        HWND knopf = zweiter.GetDlgItem(k.id);
        ASSERT_NE(knopf, nullptr);
        wchar_t text[16] = {};
        ::GetWindowTextW(knopf, text, 16);
        EXPECT_STREQ(text, k.text);
        RECT r{};
        ::GetWindowRect(knopf, &r);
        ::MapWindowPoints(nullptr, zweiter, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, k.x);
        EXPECT_EQ(r.top, client.Hoehe() - 26);
        EXPECT_EQ(r.right - r.left, 70);
        EXPECT_EQ(r.bottom - r.top, 25);
        EXPECT_EQ(::IsWindowEnabled(knopf) != FALSE, k.aktiv);
    }
}

// Eine Position ab 0 fügt hinter der Seite dort ein, dahinter wird angehängt; ohne Position nur eine
// Dialogseite mit Fenster.
TEST_F(KvEinstellungTest, SeitenEinhaengen) {
    Aufbau a;
    ASSERT_TRUE(a.Lege(2));
    AssistentenSeite ohneFenster, mitFenster, fuenfte;
    ASSERT_TRUE(mitFenster.Create(MAKEINTRESOURCEW(IDD_ASSISTENT), a.besitzer, 0));
    EXPECT_EQ(::GetParent(mitFenster), static_cast<HWND>(a.besitzer));

    a.rahmen.SetDialogAnsicht(nullptr, 0);
    a.rahmen.SetDialogAnsicht(&ohneFenster, -1);
    EXPECT_EQ(a.rahmen.GetAnzahlSeiten(), 2) << "ohne Fenster nicht angehängt";
    a.rahmen.SetDialogAnsicht(&mitFenster, 0);
    a.rahmen.SetDialogAnsicht(&fuenfte, 5);
    ASSERT_EQ(a.rahmen.GetAnzahlSeiten(), 4);
    EXPECT_EQ(a.rahmen.GetSeite(0), a.seiten[0].get());
    EXPECT_EQ(a.rahmen.GetSeite(1), &mitFenster);
    EXPECT_EQ(a.rahmen.GetSeite(2), a.seiten[1].get());
    EXPECT_EQ(a.rahmen.GetSeite(3), &fuenfte);
    EXPECT_EQ(a.rahmen.GetSeite(4), nullptr);
    EXPECT_EQ(::GetParent(mitFenster), static_cast<HWND>(a.rahmen)) << "der Rahmen wird Elternfenster";
}

// Schritte, die der Besitzer beim Start in die Schlange stellt: Kennungen ab 1 sind Knöpfe des Rahmens.
enum Schritt { SCHLIESSKNOPF = -1, SEITE_ENDET = -2, FREMDE_WM_QUIT = -3, BESITZER_GEHT = -4 };

void Tue(Aufbau& a, int schritt) {
    switch (schritt) {
    case SCHLIESSKNOPF:
        ::PostMessageW(a.fenster, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case SEITE_ENDET:
        a.seiten[0]->PostMessageW(WM_COMMAND, BEFEHL_BEENDEN, 0);
        break;
    case FREMDE_WM_QUIT:
        ::PostQuitMessage(5);
        break;
    case BESITZER_GEHT:
        a.besitzer.PostMessageW(WM_CLOSE, 0, 0);
        break;
    default:
        Druecke(a.fenster, schritt);
        break;
    }
}

// Antworten des Besitzers; `zaehler` zählt die Meldungen mit "Fertig".
void ErlaubeFertig(NMEINSTELLUNG& m, int&) {
    m.bErlaubt = m.code == KVEINSTELLUNG_FERTIG;
}
void ErlaubeZweitesFertig(NMEINSTELLUNG& m, int& zaehler) {
    if (m.code == KVEINSTELLUNG_FERTIG) m.bErlaubt = ++zaehler == 2;
}
void WeiterAufSieben(NMEINSTELLUNG& m, int&) {
    m.bErlaubt = true;
    m.nIndex = 7;
}

// Die Wege aus der Schleife mit einer oder zwei Seiten: was DoModal liefert, welche Meldungen der
// Besitzer bekam und ob eine WM_QUIT für die Anwendung übrig bleibt.
TEST_F(KvEinstellungTest, WegeAusDerSchleife) {
    struct Fall {
        const char* name;
        int seiten;
        std::vector<int> schritte;
        void (*antwort)(NMEINSTELLUNG&, int&);
        INT_PTR ergebnis;
        std::vector<UINT> codes;
        int updates; // OnUpdateData der ersten Seite, ohne das beim Zerstören
        int uebrig;  // WM_QUIT danach
    };
    const Fall faelle[] = {
        {"Fertig erst ohne, dann mit Erlaubnis", 1, {IDOK, IDOK}, ErlaubeZweitesFertig, 1, {0, 3, 3}, 2, -1},
        {"Cancel", 1, {IDCANCEL}, ErlaubeFertig, 2, {0}, 0, -1},
        {"Schließknopf", 1, {SCHLIESSKNOPF}, ErlaubeFertig, 2, {0}, 0, -1},
        {"EndDialog aus der Seite", 1, {SEITE_ENDET}, ErlaubeFertig, 1, {0, 3}, 1, -1},
        {"Weiter ins Leere, dann Weiter", 2, {WEITER, WEITER}, WeiterAufSieben, 2, {0, 1}, 1, -1},
        {"fremde WM_QUIT geht an die Anwendung weiter", 1, {FREMDE_WM_QUIT}, ErlaubeFertig, 2, {0}, 0, 5},
        {"Besitzer geht zu", 1, {BESITZER_GEHT}, ErlaubeFertig, 2, {0}, 0, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Aufbau a;
        ASSERT_TRUE(a.Lege(f.seiten));
        a.start = [&] {
            for (int schritt : f.schritte)
                Tue(a, schritt);
        };
        int zaehler = 0;
        a.antwort = [&](NMEINSTELLUNG& m) { f.antwort(m, zaehler); };
        EXPECT_EQ(a.rahmen.DoModal(), f.ergebnis);
        EXPECT_EQ(a.Codes(), f.codes);
        EXPECT_EQ(a.seiten[0]->updates - 1, f.updates);
        EXPECT_EQ(UebrigesEnde(), f.uebrig);
        EXPECT_FALSE(::IsWindow(a.fenster));
        if (a.besitzer.IsWindow()) {
            EXPECT_TRUE(a.besitzer.IsWindowEnabled());
        }
        ASSERT_FALSE(a.gesehen.empty());
        EXPECT_EQ(a.gesehen[0].index, 0);
        EXPECT_EQ(a.gesehen[0].seite, 0);
    }
}

// Drei Seiten; der Besitzer zählt bei "Weiter" hoch und bei "Zurück" herunter. Er sieht bei jeder
// Meldung die Knöpfe, wie sie nach dem vorigen Schritt stehen, und die Seite, die oben liegt.
TEST_F(KvEinstellungTest, DreiSeitenVorUndZurueck) {
    Aufbau a;
    ASSERT_TRUE(a.Lege(3));
    a.start = [&a] {
        for (int knopf : {WEITER, WEITER, ZURUECK, WEITER, IDOK})
            Druecke(a.fenster, knopf);
    };
    a.antwort = [](NMEINSTELLUNG& m) {
        if (m.code == KVEINSTELLUNG_WEITER) ++m.nIndex;
        if (m.code == KVEINSTELLUNG_ZURUECK) --m.nIndex;
        m.bErlaubt = true;
    };
    EXPECT_EQ(a.rahmen.DoModal(), 1);
    // Die Startmeldung kommt, bevor die erste Seite gezeigt wird.
    const std::vector<Gesehen> erwartet = {
        {KVEINSTELLUNG_START, 0, 0, true, false, false, -1},
        {KVEINSTELLUNG_WEITER, 0, 0, true, false, false, 0},
        {KVEINSTELLUNG_WEITER, 1, 1, true, true, false, 1},
        {KVEINSTELLUNG_ZURUECK, 2, 2, false, true, true, 2},
        {KVEINSTELLUNG_WEITER, 1, 1, true, true, false, 1},
        {KVEINSTELLUNG_FERTIG, 2, 2, false, true, true, 2},
    };
    ASSERT_EQ(a.gesehen.size(), erwartet.size());
    for (size_t i = 0; i < erwartet.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a.gesehen[i], erwartet[i]);
    }
    // Gelesen wird bei "Weiter" und "Fertig" und einmal beim Zerstören, nicht bei "Zurück".
    EXPECT_EQ(a.seiten[0]->updates, 2);
    EXPECT_EQ(a.seiten[1]->updates, 3);
    EXPECT_EQ(a.seiten[2]->updates, 2);
    EXPECT_EQ(a.rahmen.GetAktuell(), 2);
    EXPECT_EQ(a.rahmen.GetAnzahlSeiten(), 0) << "die Liste ist leer, die Seiten gehören dem Aufrufer";
}

// Strg+W drückt "Weiter", solange der Knopf frei ist (Tastentabelle 123 der Bibliothek).
TEST_F(KvEinstellungTest, StrgWDruecktWeiter) {
    struct Fall {
        int seiten;
        std::vector<UINT> codes;
    };
    const Fall faelle[] = {{3, {0, 1}}, {1, {0}}};
    BYTE tasten[256] = {};
    ASSERT_TRUE(::GetKeyboardState(tasten));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.seiten);
        Aufbau a;
        ASSERT_TRUE(a.Lege(f.seiten));
        a.start = [&a, &tasten] {
            BYTE mitStrg[256];
            std::copy(std::begin(tasten), std::end(tasten), mitStrg);
            mitStrg[VK_CONTROL] = mitStrg[VK_LCONTROL] = 0x80;
            ::SetKeyboardState(mitStrg);
            a.seiten[0]->PostMessageW(WM_KEYDOWN, 'W', 0);
            Druecke(a.fenster, IDCANCEL);
        };
        a.antwort = [](NMEINSTELLUNG& m) { m.bErlaubt = true; };
        EXPECT_EQ(a.rahmen.DoModal(), 2);
        ::SetKeyboardState(tasten);
        EXPECT_EQ(a.Codes(), f.codes);
    }
}

// Ohne Seite oder mit einem Index ohne Seite startet nichts: -1, keine Meldung, das Fenster ist weg.
TEST_F(KvEinstellungTest, OhneSeiteKeinStart) {
    Aufbau a;
    ASSERT_TRUE(a.Lege(0));
    EXPECT_EQ(a.rahmen.DoModal(), -1);
    EXPECT_TRUE(a.gesehen.empty());
    EXPECT_FALSE(::IsWindow(a.fenster));
    EXPECT_EQ(a.rahmen.DoModal(), -1) << "ohne Fenster";
}

// Ohne laufende Schleife beenden Knöpfe nichts, und der Schließknopf schließt den Rahmen wie jedes
// Fenster: keine WM_QUIT, die sonst die Schleife der Anwendung beendete.
TEST_F(KvEinstellungTest, AusserhalbDerSchleifeKeinEnde) {
    Aufbau a;
    ASSERT_TRUE(a.Lege(1));
    a.antwort = [](NMEINSTELLUNG& m) { m.bErlaubt = true; };
    for (int knopf : {IDOK, IDCANCEL, WEITER})
        a.rahmen.SendMessageW(WM_COMMAND, knopf, 0);
    a.rahmen.EndDialog();
    EXPECT_EQ(UebrigesEnde(), -1);
    a.rahmen.SendMessageW(WM_CLOSE, 0, 0);
    EXPECT_FALSE(::IsWindow(a.fenster));
    EXPECT_EQ(UebrigesEnde(), -1);
}

class FarbBesitzer : public kvtest::ElternFenster {
public:
    HBRUSH pinsel = ::CreateSolidBrush(kvtest::farben::Rot);
    ~FarbBesitzer() override { ::DeleteObject(pinsel); }
    HBRUSH OnCtColorDlg(HDC, HWND) override { return pinsel; }
    HBRUSH OnCtColorBtn(HDC, HWND) override { return pinsel; }
};

// Hintergrund und Knopffarben bestimmt der Besitzer.
TEST_F(KvEinstellungTest, FarbenVomBesitzer) {
    FarbBesitzer besitzer;
    ASSERT_TRUE(besitzer.Anlegen());
    KvEinstellung rahmen;
    ASSERT_TRUE(rahmen.Create(0, L"", WS_POPUP, 0, 0, 340, 200, besitzer, 1));
    kvtest::Leinwand leinwand(340, 200);
    EXPECT_EQ(rahmen.SendMessageW(WM_ERASEBKGND, reinterpret_cast<WPARAM>(leinwand.Dc()), 0), 1);
    EXPECT_EQ(leinwand.Pixel(10, 10), kvtest::farben::Rot);
    EXPECT_EQ(leinwand.Pixel(330, 190), kvtest::farben::Rot);
    HWND knopf = rahmen.GetDlgItem(IDOK);
    EXPECT_EQ(rahmen.SendMessageW(WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(leinwand.Dc()),
                                  reinterpret_cast<LPARAM>(knopf)),
              reinterpret_cast<long long>(besitzer.pinsel));
}

// Bildschirmfoto des laufenden Assistenten: zweite Seite mit Rollbalken über den vier Knöpfen.
TEST_F(KvEinstellungTest, Bildschirmfoto) {
    kvtest::ElternFenster besitzer;
    ASSERT_TRUE(besitzer.Anlegen());
    KvEinstellung rahmen;
    ASSERT_TRUE(rahmen.Create(0, L"Neues Turnier", WS_POPUP | WS_CAPTION | WS_SYSMENU, 100, 100, 420, 260,
                              besitzer, KENNUNG));
    AssistentenSeite erste, zweite;
    for (AssistentenSeite* s : {&erste, &zweite}) {
        ASSERT_TRUE(s->Create(MAKEINTRESOURCEW(IDD_ASSISTENT), rahmen, 0));
        rahmen.SetDialogAnsicht(s, -1);
    }
    zweite.SetClientRange(600, 400);
    rahmen.SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    rahmen.ShowWindow(SW_SHOWNA);
    const std::wstring bild = kvtest::BildDatei(L"KvEinstellung.png");
    ::DeleteFileW(bild.c_str());
    bool gespeichert = false;
    kvtest::Spion spion(besitzer);
    spion.beiNachricht = [&](unsigned int nachricht, WPARAM, LPARAM) {
        if (nachricht != WM_APP) return;
        // Der Rahmen hat die Seite auf seine Fläche gebracht; sie zeigt ihre Balken.
        const long long stil = zweite.GetWindowLongPtrW(GWL_STYLE);
        EXPECT_NE(stil & WS_HSCROLL, 0);
        EXPECT_NE(stil & WS_VSCROLL, 0);
        EXPECT_EQ(zweite.GetWindowRect().Breite(), rahmen.GetClientRect().Breite());
        gespeichert = kvtest::SpeichereBildschirmPng(rahmen, bild);
        Druecke(rahmen, IDCANCEL);
    };
    besitzer.beiNotify = [&](NMHDR* kopf) {
        auto& m = *reinterpret_cast<NMEINSTELLUNG*>(kopf);
        if (m.code == KVEINSTELLUNG_START) Druecke(rahmen, WEITER);
        if (m.code == KVEINSTELLUNG_WEITER) {
            m.bErlaubt = true;
            m.nIndex = 1;
            besitzer.PostMessageW(WM_APP, 0, 0);
        }
    };
    EXPECT_EQ(rahmen.DoModal(), 2);
    EXPECT_TRUE(gespeichert);
}

} // namespace
