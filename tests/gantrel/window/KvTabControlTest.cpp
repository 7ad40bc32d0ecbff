// Die selbst gezeichnete Reiterleiste an einem echten Rahmen: Meldungen 1024 und 1025 an das
// Elternfenster, Einfügen, Anordnen in einer Zeile, Maus (Hervorheben, Auswählen, Schließen, Ziehen mit
// echter Mauseingabe), die aufklappende Liste aller Reiter und ein Bild der Leiste.
// KV_TEST_FOKUS_FAELLE: Reiterleiste.ZiehenMitDerMausOrdnetUm:Reiterleiste.LoslassenNebenDerLeisteBeendetDasZiehen
// das Ziehen bewegt den echten Mauszeiger und klickt mit echter Mauseingabe ins aktive Fenster.
#include "gantrel/window/KvTabControl.h"

#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvLeinwand.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestRahmen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

// Zwei Objekte hielten sonst dieselben Pinsel, Fonts und Bildlisten und gäben sie doppelt frei.
static_assert(!std::is_copy_constructible_v<KvTabControl> && !std::is_copy_assignable_v<KvTabControl>);

namespace {

class PruefLeiste : public KvTabControl {
public:
    using KvTabControl::ErmittelAktivTab;
    using KvTabControl::RecalcLayout;
    bool Zieht() const { return m_bZiehen; }
};

struct Meldung {
    unsigned int code;
    long long neu, alt;
    CFenster* a;
    CFenster* b;
    HWND von;
    UINT_PTR id;
};

bool operator==(const Meldung& x, const Meldung& y) {
    return x.code == y.code && x.neu == y.neu && x.alt == y.alt && x.a == y.a && x.b == y.b;
}

std::ostream& operator<<(std::ostream& aus, const Meldung& m) {
    return aus << m.code << " neu " << m.neu << " alt " << m.alt << " A " << m.a << " B " << m.b;
}

std::vector<HWND> ListenFenster() {
    std::vector<HWND> gefunden;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND h, LPARAM l) -> BOOL {
            wchar_t name[32] = {};
            ::GetClassNameW(h, name, 32);
            if (std::wstring(name) == L"KvFensterliste" && ::IsWindowVisible(h))
                reinterpret_cast<std::vector<HWND>*>(l)->push_back(h);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&gefunden));
    return gefunden;
}

class Reiterleiste : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_GdiPlus = new kvtest::GdiPlus; }
    static void TearDownTestSuite() {
        delete s_GdiPlus;
        s_GdiPlus = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(rahmen.Anlegen(400, 200, true));
        rahmen.beiNotify = [this](NMHDR* kopf) {
            if (kopf->code != KvTabControl::TabGewechselt && kopf->code != KvTabControl::TabEntfernt) return;
            const auto* t = reinterpret_cast<TabNotify*>(kopf);
            meldungen.push_back({kopf->code, t->NeuIndex, t->AltIndex, t->FensterA, t->FensterB, kopf->hwndFrom,
                                 kopf->idFrom});
        };
        // Die Höhe zählt nicht: die Leiste ist immer so hoch wie ihre Reiter.
        ASSERT_TRUE(leiste.Create(0, WS_VISIBLE, KvRect(0, 0, 400, 100), rahmen, 77));
    }
    void TearDown() override {
        if (::GetCapture()) ::ReleaseCapture();
        for (HWND liste : ListenFenster())
            ::DestroyWindow(liste);
        rahmen.DestroyWindow();
    }

    void Fuelle(int anzahl, bool close = true) {
        for (int i = 0; i < anzahl; ++i)
            ASSERT_EQ(leiste.AddTab(&fenster[i], (L"Spieltag " + std::to_wstring(i + 1)).c_str(), close, 100 + i),
                      i);
    }
    // Die Mitte der Lage eines Reiters; sein Schließfeld liegt rechts oben darin.
    POINT Mitte(long long index) {
        const KvRect p = leiste.GetFensterTabEintrag(index)->Platz;
        return POINT{p.left + p.right / 2 - 10, p.top + p.bottom / 2};
    }
    POINT CloseFeld(long long index) {
        const KvRect p = leiste.GetFensterTabEintrag(index)->Platz;
        return POINT{p.left + p.right - 6, p.top + 6};
    }
    // Echte Mauseingabe: der Zeiger an einen Punkt der Leiste (Client-Koordinaten), dann die Taste
    // (0: keine).
    void Maus(POINT client, DWORD taste) {
        leiste.ClientToScreen(&client);
        ::SetCursorPos(client.x, client.y);
        kvtest::PumpeNachrichten();
        INPUT in{};
        in.type = INPUT_MOUSE;
        in.mi.dwFlags = taste;
        if (taste) ::SendInput(1, &in, sizeof(in));
        kvtest::PumpeNachrichten();
    }
    HWND OeffneListe() {
        HWND knopf = ::GetDlgItem(leiste, KvTabControl::ListKnopfId);
        ::SendMessageW(leiste, WM_COMMAND, MAKEWPARAM(KvTabControl::ListKnopfId, BN_CLICKED),
                       reinterpret_cast<LPARAM>(knopf));
        const std::vector<HWND> listen = ListenFenster();
        return listen.size() == 1 ? listen[0] : nullptr;
    }

    static kvtest::GdiPlus* s_GdiPlus;
    kvtest::TestRahmen rahmen;
    PruefLeiste leiste;
    CFenster fenster[24];
    std::vector<Meldung> meldungen;
};

kvtest::GdiPlus* Reiterleiste::s_GdiPlus = nullptr;

TEST_F(Reiterleiste, ErsterReiterWirdStillAktivWechselWirdGemeldet) {
    Fuelle(3);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(leiste.GetAktivTabIndex(), 0);
    EXPECT_TRUE(leiste.GetFensterTabEintrag(0)->bAktiv);
    EXPECT_FALSE(leiste.GetFensterTabEintrag(1)->bAktiv);
    EXPECT_EQ(::GetWindowLongPtrW(leiste, GWL_EXSTYLE) & WS_EX_COMPOSITED, WS_EX_COMPOSITED);
    EXPECT_EQ(kvtest::Lage(leiste).bottom, 20);

    leiste.SetAktivTab(2);
    leiste.SetAktivTab(2); // schon aktiv: keine Meldung
    leiste.SetAktivTab(7); // gibt es nicht
    leiste.SetAktivTab(&fenster[1]);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0], (Meldung{1024, 2, 0, &fenster[2], &fenster[0]}));
    EXPECT_EQ(meldungen[1], (Meldung{1024, 1, 2, &fenster[1], &fenster[2]}));
    EXPECT_EQ(meldungen[0].von, static_cast<HWND>(leiste));
    EXPECT_EQ(meldungen[0].id, 77u);
    EXPECT_EQ(leiste.GetAktivFenster(), &fenster[1]);

    leiste.SetAktivTab(KvStringW(L"Spieltag 3"));
    EXPECT_EQ(leiste.GetAktivTabIndex(), 2);
    unsigned long long daten = 0;
    EXPECT_TRUE(leiste.GetTabData(KvStringW(L"Spieltag 2"), daten));
    EXPECT_EQ(daten, 101u);
    EXPECT_FALSE(leiste.GetTabData(&fenster[9], daten));
    EXPECT_STREQ(leiste.GetTabName(5), L"");
    EXPECT_EQ(leiste.AddTab(nullptr, L"ohne Fenster", true, 0), -1);
}

TEST_F(Reiterleiste, EntfernenMeldetJedenReiterUndWaehltDenNachbarn) {
    struct Fall {
        int aktiv, weg;
        long long neuAktiv; // Index des aktiven Reiters danach
        int fensterB;       // Fenster des dann aktiven Reiters
    };
    const Fall faelle[] = {
        {0, 0, 0, 1}, // der aktive erste: der danach übernimmt
        {2, 2, 1, 1}, // ein anderer aktiver: der davor übernimmt
        {2, 0, 1, 2}, // ein Reiter davor: derselbe bleibt aktiv, sein Index sinkt
        {0, 2, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.aktiv) + " ohne " + std::to_string(f.weg));
        leiste.EntferneAlleTabs();
        Fuelle(3);
        leiste.SetAktivTab(f.aktiv);
        meldungen.clear();
        EXPECT_TRUE(leiste.EntferneTab(f.weg));
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0], (Meldung{1025, f.neuAktiv, f.weg, &fenster[f.weg], &fenster[f.fensterB]}));
        EXPECT_EQ(leiste.GetAktivTabIndex(), f.neuAktiv);
        EXPECT_EQ(leiste.GetAktivFenster(), &fenster[f.fensterB]);
        EXPECT_EQ(leiste.GetTabCount(), 2);
    }

    // Der letzte Reiter: danach keiner mehr aktiv.
    leiste.EntferneAlleTabs();
    Fuelle(1);
    meldungen.clear();
    EXPECT_FALSE(leiste.EntferneTab(3));
    EXPECT_FALSE(leiste.EntferneTab(&fenster[5]));
    EXPECT_TRUE(leiste.EntferneTab(&fenster[0]));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], (Meldung{1025, -1, 0, &fenster[0], nullptr}));
    EXPECT_EQ(leiste.GetTabCount(), 0);
    EXPECT_EQ(leiste.GetAktivFenster(), nullptr);
}

TEST_F(Reiterleiste, AlleEntfernenZerstoertDieFensterUndMeldetJedes) {
    kvtest::FarbKind seiten[3];
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(seiten[i].Anlegen(rahmen, 0, 30, 50, 50));
        leiste.AddTab(&seiten[i], L"Gruppe", true, 0);
    }
    leiste.SetAktivTab(1);
    meldungen.clear();
    leiste.EntferneAlleTabs();
    ASSERT_EQ(meldungen.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(meldungen[i], (Meldung{1025, -1, i, &seiten[i], nullptr}));
        EXPECT_FALSE(seiten[i].IsWindow());
    }
    EXPECT_EQ(leiste.GetTabCount(), 0);
}

TEST_F(Reiterleiste, EinfuegenBegrenztDieBreiteUndBehaeltDenAktiven) {
    const wchar_t* lang = L"Spieltag mit einem sehr langen Namen, der nicht in die Leiste passt";
    // Breit genug für beide Reiter: die Anordnung soll hier nichts verschieben.
    leiste.SetWindowPos(nullptr, 0, 0, 1000, 20, SWP_NOZORDER | SWP_NOACTIVATE);
    // In eine leere Leiste eingefügt: wie angehängt, also aktiv.
    EXPECT_EQ(leiste.InsertTab(&fenster[0], 0, lang, true, 5), 0);
    EXPECT_TRUE(leiste.GetFensterTabEintrag(0)->bAktiv);
    const long voll = leiste.GetFensterTabEintrag(0)->Mass.right;
    EXPECT_GT(voll, 148 + 24);

    EXPECT_EQ(leiste.InsertTab(&fenster[1], 0, lang, true, 6), 0);
    EXPECT_EQ(leiste.GetFensterTabEintrag(0)->Mass.right, 148 + 24);
    EXPECT_EQ(leiste.GetFensterTabEintrag(0)->Mass.bottom, 19);
    EXPECT_FALSE(leiste.GetFensterTabEintrag(0)->bAktiv);
    // Der bisher aktive Reiter rückt nach hinten und bleibt aktiv.
    EXPECT_EQ(leiste.GetAktivFenster(), &fenster[0]);
    EXPECT_EQ(leiste.GetAktivTabIndex(), 1);

    // Umbenennen misst wieder die volle Breite.
    leiste.SetTabName(0LL, lang);
    EXPECT_EQ(leiste.GetFensterTabEintrag(0)->Mass.right, voll);
    leiste.SetTabName(&fenster[1], nullptr);
    EXPECT_STREQ(leiste.GetTabName(&fenster[1]), lang);

    // Hinter dem Ende angehängt, mit Knopf und Daten; ohne Knopf 20 Pixel schmaler.
    EXPECT_EQ(leiste.InsertTab(&fenster[2], 9, L"Finale", false, 7), 2);
    unsigned long long daten = 0;
    EXPECT_TRUE(leiste.GetTabData(&fenster[2], daten));
    EXPECT_EQ(daten, 7u);
    EXPECT_FALSE(leiste.GetFensterTabEintrag(2)->bClose);
    EXPECT_EQ(leiste.InsertTab(&fenster[3], -1, L"x", true, 0), -1);
    EXPECT_EQ(leiste.InsertTab(nullptr, 0, L"x", true, 0), -1);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Reiterleiste, AnordnungInEinerZeile) {
    struct Fall {
        const char* name;
        std::vector<long> breiten;
        int aktiv;
        std::vector<long> x;        // -1: kein Platz
        std::vector<int> reihenfolge; // welcher Reiter danach an welcher Stelle steht
    };
    const Fall faelle[] = {
        {"schmaler Reiter nutzt die Lücke", {50, 300, 40}, 0, {0, -1, 51}, {0, 1, 2}},
        {"genau passend hat keinen Platz", {50, 69}, 0, {0, -1}, {0, 1}},
        {"ein Pixel weniger passt", {50, 68}, 0, {0, 51}, {0, 1}},
        {"aktiver rückt nach vorn, bis er passt", {50, 40, 60, 80}, 3, {0, -1, -1, -1}, {3, 0, 1, 2}},
        {"aktiver erster wird gekappt", {300, 40}, 0, {0}, {0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        leiste.EntferneAlleTabs();
        Fuelle(static_cast<int>(f.breiten.size()));
        leiste.SetAktivTab(f.aktiv);
        for (size_t i = 0; i < f.breiten.size(); ++i)
            leiste.GetFensterTabEintrag(static_cast<long long>(i))->Mass = KvRect(0, 0, f.breiten[i], 19);
        RECT bereich{0, 0, 140, 20};
        leiste.RecalcLayout(&bereich);
        for (size_t i = 0; i < f.x.size(); ++i) {
            const TBF* tab = leiste.GetFensterTabEintrag(static_cast<long long>(i));
            SCOPED_TRACE(i);
            EXPECT_EQ(tab->pFenster, &fenster[f.reihenfolge[i]]);
            EXPECT_EQ(tab->Platz.left, f.x[i]);
            EXPECT_EQ(tab->bSichtbar, f.x[i] >= 0 || tab->bAktiv);
        }
        EXPECT_TRUE(leiste.GetFensterTabEintrag(leiste.GetAktivTabIndex())->bAktiv);
    }
    // Der gekappte aktive erste Reiter reicht bis an den Listenknopf.
    EXPECT_EQ(leiste.GetFensterTabEintrag(0)->Platz.right, 120);
}

TEST_F(Reiterleiste, HoeheMindestens20UndFensterHaeltSie) {
    leiste.SetTabHoehe(10);
    EXPECT_EQ(leiste.GetTabHoehe(), 20);
    leiste.SetTabHoehe(26);
    EXPECT_EQ(leiste.GetTabHoehe(), 26);
    leiste.SetWindowPos(nullptr, 0, 0, 300, 90, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(kvtest::Lage(leiste).bottom, 26);
    RECT r{0, 0, 300, 200};
    leiste.AdjustRect(&r);
    EXPECT_EQ(kvtest::Text(r), "0,26,300,174");
    // Der Listenknopf wandert mit dem rechten Rand.
    EXPECT_EQ(kvtest::Lage(::GetDlgItem(leiste, KvTabControl::ListKnopfId)).left, 280);
}

TEST_F(Reiterleiste, KlickWaehltSchliessfeldEntferntHoverHebtHervor) {
    Fuelle(2);
    leiste.AddTab(&fenster[2], L"ohne Knopf", false, 0);

    // Hover über einem anderen Reiter hebt ihn hervor, über dem aktiven nicht.
    POINT p = Mitte(1);
    ::SendMessageW(leiste, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
    EXPECT_TRUE(leiste.GetFensterTabEintrag(1)->bHot);
    p = Mitte(0);
    ::SendMessageW(leiste, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
    EXPECT_FALSE(leiste.GetFensterTabEintrag(0)->bHot);
    EXPECT_FALSE(leiste.GetFensterTabEintrag(1)->bHot);
    EXPECT_TRUE(leiste.GetFensterTabEintrag(1)->bNormal);
    p = CloseFeld(0);
    ::SendMessageW(leiste, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
    EXPECT_TRUE(leiste.GetFensterTabEintrag(0)->bCloseHot);
    ::SendMessageW(leiste, WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(leiste.GetFensterTabEintrag(0)->bCloseHot);

    // Das Schließfeld eines Reiters ohne Knopf wählt ihn nur aus.
    p = CloseFeld(2);
    kvtest::Klicke(leiste, p.x, p.y);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], (Meldung{1024, 2, 0, &fenster[2], &fenster[0]}));
    EXPECT_EQ(leiste.GetTabCount(), 3);
    EXPECT_FALSE(leiste.GetTrack());

    // Das Schließfeld eines Reiters mit Knopf entfernt ihn; der aktive bleibt aktiv.
    p = CloseFeld(1);
    kvtest::Klicke(leiste, p.x, p.y);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[1], (Meldung{1025, 1, 1, &fenster[1], &fenster[2]}));
    EXPECT_EQ(leiste.GetAktivFenster(), &fenster[2]);

    // Neben den Reitern: nichts.
    kvtest::Klicke(leiste, 360, 10);
    EXPECT_EQ(meldungen.size(), 2u);
}

// Gedrückt halten, nach 200 ms ziehen: der gezogene Reiter tauscht mit dem Nachbarn und bleibt aktiv;
// unter die Leiste gezogen endet das Ziehen.
TEST_F(Reiterleiste, ZiehenMitDerMausOrdnetUm) {
    Fuelle(3);
    ::SetForegroundWindow(rahmen);

    // Unter die Leiste gezogen endet das Ziehen, ohne etwas zu verschieben.
    Maus(Mitte(0), MOUSEEVENTF_LEFTDOWN);
    EXPECT_TRUE(leiste.GetTrack());
    ASSERT_TRUE(kvtest::WarteAuf([this] { return leiste.Zieht(); }, 2000));
    Maus(POINT{Mitte(0).x, 60}, 0);
    EXPECT_FALSE(leiste.Zieht());
    EXPECT_NE(::GetCapture(), static_cast<HWND>(leiste));
    Maus(POINT{Mitte(0).x, 60}, MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(leiste.GetFensterbyIndex(0), &fenster[0]);

    // Über den rechten Rand gezogen tauscht der Reiter mit dem Nachbarn und bleibt aktiv.
    Maus(Mitte(0), MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(kvtest::WarteAuf([this] { return leiste.Zieht(); }, 2000));
    const KvRect erster = leiste.GetFensterTabEintrag(0)->Platz;
    Maus(POINT{erster.left + erster.right + 3, 10}, 0);
    EXPECT_EQ(leiste.GetFensterbyIndex(0), &fenster[1]);
    EXPECT_EQ(leiste.GetFensterbyIndex(1), &fenster[0]);
    EXPECT_EQ(leiste.GetAktivTabIndex(), 1);
    EXPECT_TRUE(leiste.GetFensterTabEintrag(1)->bAktiv);
    // Der Zeiger steht jetzt im verschobenen Reiter, sonst tauschte der nächste Zug zurück.
    POINT zeiger{};
    ::GetCursorPos(&zeiger);
    leiste.ScreenToClient(&zeiger);
    unsigned long imClose = 0;
    EXPECT_EQ(leiste.HitTest(&zeiger, imClose), 1);
    Maus(zeiger, MOUSEEVENTF_LEFTUP);
    EXPECT_FALSE(leiste.GetTrack());
    EXPECT_FALSE(leiste.Zieht());
    // Nach dem Loslassen ordnet ein Zug nichts mehr um, und Verschieben meldet keinen Wechsel.
    Maus(Mitte(0), 0);
    EXPECT_EQ(leiste.GetFensterbyIndex(0), &fenster[1]);
    EXPECT_TRUE(meldungen.empty());
}

// Nach einem Tausch rechts neben die Leiste gezogen und dort losgelassen: das Ziehen endet trotzdem, und
// ein späterer Zug ohne Taste über die Reiter ordnet nichts mehr um.
TEST_F(Reiterleiste, LoslassenNebenDerLeisteBeendetDasZiehen) {
    Fuelle(2);
    ::SetForegroundWindow(rahmen);
    Maus(Mitte(0), MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(kvtest::WarteAuf([this] { return leiste.Zieht(); }, 2000));
    const KvRect erster = leiste.GetFensterTabEintrag(0)->Platz;
    Maus(POINT{erster.left + erster.right + 3, 10}, 0);
    ASSERT_EQ(leiste.GetFensterbyIndex(1), &fenster[0]);

    const POINT daneben{leiste.GetClientRect().right + 40, 10};
    Maus(daneben, 0);
    Maus(daneben, MOUSEEVENTF_LEFTUP);
    EXPECT_FALSE(leiste.GetTrack());
    EXPECT_FALSE(leiste.Zieht());
    EXPECT_NE(::GetCapture(), static_cast<HWND>(leiste));
    Maus(Mitte(1), 0);
    Maus(Mitte(0), 0);
    EXPECT_EQ(leiste.GetFensterbyIndex(0), &fenster[1]);
    EXPECT_EQ(leiste.GetFensterbyIndex(1), &fenster[0]);
}

TEST_F(Reiterleiste, ListeIstSoHochWieIhreZeilen) {
    struct Fall {
        int reiter;
        long hoehe;
        int zeile19; // Reiter in der untersten Zeile nach dem Rollen, -1: keiner
    };
    // Das Rad rollt nur die lange Liste, und nur bis der letzte Reiter unten steht.
    for (const Fall& f : {Fall{3, 48, -1}, Fall{20, 320, 19}, Fall{21, 328, 20}}) {
        SCOPED_TRACE(f.reiter);
        leiste.EntferneAlleTabs();
        Fuelle(f.reiter);
        meldungen.clear();
        HWND liste = OeffneListe();
        ASSERT_TRUE(liste);
        RECT r{};
        ::GetWindowRect(liste, &r);
        EXPECT_EQ(r.bottom - r.top, f.hoehe);
        long breitester = 0;
        for (long long i = 0; i < leiste.GetTabCount(); ++i)
            breitester = std::max(breitester, leiste.GetFensterTabEintrag(i)->Mass.right);
        EXPECT_EQ(r.right - r.left, breitester);
        EXPECT_EQ(::GetCapture(), liste);
        for (int i = 0; i < 3; ++i)
            ::SendMessageW(liste, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
        if (f.reiter == 21) {
            ::UpdateWindow(liste);
            EXPECT_TRUE(kvtest::SpeichereBildschirmPng(liste, kvtest::BildDatei(L"reiterliste.png")));
        }
        // In der kurzen Liste trifft der Klick keine Zeile, wie einer daneben: die Liste schließt sich
        // und nichts ändert sich.
        const LPARAM punkt = f.zeile19 < 0 ? MAKELPARAM(-5, -5) : MAKELPARAM(5, 16 * 19 + 8);
        ::SendMessageW(liste, WM_LBUTTONDOWN, MK_LBUTTON, punkt);
        EXPECT_FALSE(::IsWindow(liste));
        EXPECT_NE(::GetCapture(), liste);
        if (f.zeile19 < 0) {
            EXPECT_TRUE(meldungen.empty());
            EXPECT_EQ(leiste.GetTabCount(), f.reiter);
        } else {
            ASSERT_EQ(meldungen.size(), 1u);
            EXPECT_EQ(meldungen[0], (Meldung{1024, 0, f.zeile19, &fenster[f.zeile19], &fenster[0]}));
        }
    }
}

TEST_F(Reiterleiste, ListeAktiviertUndSchliesstVersteckteReiter) {
    Fuelle(8);
    ASSERT_FALSE(leiste.GetFensterTabEintrag(7)->bSichtbar);
    // Aktivieren über die Liste: der versteckte Reiter tritt an die Stelle des aktiven.
    HWND liste = OeffneListe();
    ASSERT_TRUE(liste);
    ::SendMessageW(liste, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 16 * 7 + 8));
    EXPECT_FALSE(::IsWindow(liste));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], (Meldung{1024, 0, 7, &fenster[7], &fenster[0]}));
    EXPECT_EQ(leiste.GetFensterbyIndex(0), &fenster[7]);
    EXPECT_EQ(leiste.GetFensterbyIndex(7), &fenster[0]);
    EXPECT_TRUE(leiste.GetFensterTabEintrag(0)->bSichtbar);

    // Schließen über die Liste, auch eines Reiters ohne Platz in der Leiste.
    ASSERT_FALSE(leiste.GetFensterTabEintrag(6)->bSichtbar);
    liste = OeffneListe();
    ASSERT_TRUE(liste);
    RECT client{};
    ::GetClientRect(liste, &client);
    ::SendMessageW(liste, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.right - 5, 16 * 6 + 8));
    EXPECT_FALSE(::IsWindow(liste));
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[1], (Meldung{1025, 0, 6, &fenster[6], &fenster[7]}));
    EXPECT_EQ(leiste.GetTabCount(), 7);
}

// Am rechten Rand endet die Liste bündig mit dem Knopf, am unteren Rand klappt sie nach oben auf.
TEST_F(Reiterleiste, ListeBleibtAufDemBildschirm) {
    Fuelle(3);
    RECT schirm{};
    ::GetWindowRect(::GetDesktopWindow(), &schirm);
    for (bool ecke : {false, true}) {
        SCOPED_TRACE(ecke);
        const int x = ecke ? schirm.right - 400 : 0;
        const int y = ecke ? schirm.bottom - 40 : 0;
        rahmen.SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        RECT knopf{};
        ::GetWindowRect(::GetDlgItem(leiste, KvTabControl::ListKnopfId), &knopf);
        HWND liste = OeffneListe();
        ASSERT_TRUE(liste);
        RECT r{};
        ::GetWindowRect(liste, &r);
        if (ecke) {
            EXPECT_EQ(r.right, knopf.right);
            EXPECT_EQ(r.bottom, knopf.top - 1);
        } else {
            EXPECT_EQ(r.left, knopf.left);
            EXPECT_EQ(r.top, knopf.bottom);
        }
        ::SendMessageW(liste, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-5, -5));
    }
}

TEST_F(Reiterleiste, BildZeigtAktivenUndHervorgehobenenReiter) {
    Fuelle(4);
    leiste.AddTab(&fenster[4], L"Endrunde", false, 0);
    leiste.SetAktivTab(2);
    ::UpdateWindow(leiste);
    const POINT p = Mitte(1);
    ::SendMessageW(leiste, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
    // Vom Schließfeld des aktiven Reiters direkt auf einen anderen: das Feld leuchtet nicht weiter.
    EXPECT_FALSE(leiste.GetFensterTabEintrag(2)->bCloseHot);
    EXPECT_TRUE(kvtest::SpeichereBildschirmPng(leiste, kvtest::BildDatei(L"reiterleiste.png")));

    kvtest::Leinwand bild(400, 20);
    HDC dc = ::GetDC(leiste);
    ::BitBlt(bild.Dc(), 0, 0, 400, 20, dc, 0, 0, SRCCOPY);
    ::ReleaseDC(leiste, dc);
    const auto farbeIn = [&](long long index) {
        const KvRect r = leiste.GetFensterTabEintrag(index)->Platz;
        return bild.Pixel(r.left + 2, r.top + 2);
    };
    EXPECT_EQ(farbeIn(2), ::GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(farbeIn(1), ::GetSysColor(COLOR_HOTLIGHT));
    EXPECT_EQ(farbeIn(0), ::GetSysColor(COLOR_BTNFACE));
    // Der Listenknopf zeigt sein Bild.
    EXPECT_GT(bild.ZaehleAndere(380, 0, 400, 18, ::GetSysColor(COLOR_BTNFACE)), 20);
    // Schrift in jedem gezeigten Reiter.
    for (long long i = 0; i < leiste.GetTabCount(); ++i) {
        const TBF* tab = leiste.GetFensterTabEintrag(i);
        if (!tab->bSichtbar) continue;
        SCOPED_TRACE(i);
        const KvRect r = tab->Platz;
        EXPECT_GT(bild.ZaehleAndere(r.left, r.top, r.left + r.right - 20, r.top + r.bottom, farbeIn(i)), 20);
    }
}

} // namespace
