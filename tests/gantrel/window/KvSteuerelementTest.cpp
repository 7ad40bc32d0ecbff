// Der gemeinsame Anlegeweg der Steuerelement-Hüllen: jede Hülle legt ihr echtes Steuerelement an,
// trägt sich in die Liste der Fensterobjekte ein, legt kein zweites an und kennt nur Klassen, die
// das System kennt.
#include "gantrel/window/KvSteuerelement.h"

#include "gantrel/window/KvDateTimePicker.h"
#include "gantrel/window/KvFensterListe.h"
#include "gantrel/window/KvHeader.h"
#include "gantrel/window/KvListView.h"
#include "gantrel/window/KvPager.h"
#include "gantrel/window/KvTrackBar.h"
#include "gantrel/window/KvTreeView.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using kvtest::ElternFenster;

// Puts many control wrappers through the same creation checks, driven by one table. A Fall holds
// the expected window class, a factory and a function that calls the matching Create, so the loop
// handles each wrapper as a plain CFenster. Class, position and number of children are read back
// from Windows, not from the wrapper. Further tests cover an unknown class, empty rectangles and
// objects attached to an existing handle.
constexpr unsigned long long kId = 4711;

struct Fall {
    const wchar_t* klasse;
    std::function<std::unique_ptr<CFenster>()> neu;
    // Anlegen über die Form mit x, y, Breite, Höhe oder über die Form mit KvRect.
    std::function<int(CFenster&, bool, const KvRect&, HWND)> anlegen;
};

// Der Link nimmt vor allem anderen seinen Text.
template <class T, class... Text> Fall MachFall(const wchar_t* klasse, Text... text) {
    return {klasse, [] { return std::make_unique<T>(); },
            [=](CFenster& f, bool mitRect, const KvRect& r, HWND p) {
                // This cast holds only if the object came from neu of the same Fall; mixing
                // entries would call Create on the wrong type.
                T& t = static_cast<T&>(f);
                if (mitRect) return t.Create(text..., WS_VISIBLE, 0, r, p, kId);
                // The right and bottom fields serve as width and height here, as they do in the
                // KvRect form: KvRect(10, 20, 180, 60) means 180 wide and 60 high. With an empty
                // text pack the call starts at WS_VISIBLE.
                return t.Create(text..., WS_VISIBLE, 0, r.left, r.top, r.right, r.bottom, p, kId);
            }};
}

const std::vector<Fall>& Faelle() {
    static const std::vector<Fall> faelle = {
        MachFall<KvHeader>(L"SysHeader32"),
        MachFall<KvTabCtrl>(L"SysTabControl32"),
        MachFall<KvDateTimePicker>(L"SysDateTimePick32"),
        MachFall<KvMonthCalandar>(L"SysMonthCal32"),
        MachFall<KvTrackBar>(L"msctls_trackbar32"),
        MachFall<KvUpDown>(L"msctls_updown32"),
        MachFall<KvProgressBar>(L"msctls_progress32"),
        MachFall<KvPager>(L"SysPager"),
        MachFall<KvHotKey>(L"msctls_hotkey32"),
        MachFall<KvIPAdress>(L"SysIPAddress32"),
        MachFall<KvSyslink>(L"SysLink", L"<a>Link</a>"),
        MachFall<KvListView>(L"SysListView32"),
        MachFall<KvTreeView>(L"SysTreeView32"),
    };
    return faelle;
}

int AnzahlKinder(HWND parent) {
    int n = 0;
    // Walks direct children only; windows that a control creates inside itself do not change the
    // count.
    for (HWND h = ::GetWindow(parent, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
        ++n;
    return n;
}

KvRect LageImEltern(HWND hwnd) {
    // GetWindowRect delivers screen coordinates, and the mapping treats the rectangle as two
    // points. The result holds edges in the parent's client area, not width and height.
    RECT r{};
    ::GetWindowRect(hwnd, &r);
    ::MapWindowPoints(nullptr, ::GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    return KvRect(r);
}

class Steuerelement : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(eltern.Anlegen()); }
    ElternFenster eltern;
};

TEST_F(Steuerelement, JedeHuelleLegtIhrEchtesSteuerelementEinmalAn) {
    for (const Fall& f : Faelle()) {
        for (bool mitRect : {false, true}) {
            SCOPED_TRACE(kvtest::Utf8(f.klasse) + (mitRect ? " (KvRect)" : " (x, y)"));
            // A new object for each form, because one that already has its window refuses another
            // Create.
            std::unique_ptr<CFenster> objekt = f.neu();
            ASSERT_EQ(f.anlegen(*objekt, mitRect, KvRect(10, 20, 180, 60), eltern), 1);
            HWND hwnd = *objekt;
            ASSERT_TRUE(::IsWindow(hwnd));
            wchar_t klasse[64] = {};
            ::GetClassNameW(hwnd, klasse, 64);
            EXPECT_STREQ(klasse, f.klasse);
            EXPECT_EQ(::GetParent(hwnd), static_cast<HWND>(eltern));
            EXPECT_TRUE(::GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD);
            EXPECT_EQ(::GetDlgCtrlID(hwnd), static_cast<int>(kId));
            EXPECT_EQ(KvXFindeWinObjekt(hwnd), objekt.get());
            // An object that created its window itself does not count as attached; the aliases in
            // the last test do.
            EXPECT_FALSE(objekt->IsAttached());
            KvRect lage = LageImEltern(hwnd);
            EXPECT_EQ(lage.left, 10);
            EXPECT_EQ(lage.top, 20);

            // Ein zweites Anlegen ändert nichts.
            const int kinder = AnzahlKinder(eltern);
            // The repeat uses the other form and another rectangle, so the refusal is checked
            // across both forms.
            EXPECT_EQ(f.anlegen(*objekt, !mitRect, KvRect(0, 0, 50, 50), eltern), 0);
            EXPECT_EQ(static_cast<HWND>(*objekt), hwnd);
            EXPECT_EQ(AnzahlKinder(eltern), kinder);
            ::DestroyWindow(hwnd);
        }
    }
}

TEST_F(Steuerelement, UnbekannteKlasseGibtWederNamenNochFenster) {
    // Derives from CFenster just to read m_KlassenName, which has to stay empty when creation
    // fails.
    struct Sonde : CFenster {
        const KvStringW& Name() const { return m_KlassenName; }
    } sonde;
    const int kinder = AnzahlKinder(eltern);
    EXPECT_FALSE(KvXErzeugeSteuerelement(sonde, L"KvGibtEsNicht32", WS_VISIBLE, 0, 0, 0, 50, 50, eltern, 1));
    EXPECT_EQ(static_cast<HWND>(sonde), nullptr);
    EXPECT_EQ(sonde.Name().getCount(), 0u);
    EXPECT_EQ(AnzahlKinder(eltern), kinder);
}

// Nur Kopfleiste und Liste setzen ein leeres Rechteck auf die Standardlage; die anderen reichen es
// durch. Leer heißt ohne Breite oder Höhe, nicht "rechts vom eigenen x".
TEST_F(Steuerelement, LeeresRechteckNurBeiKopfleisteUndListeAufStandard) {
    // The default position is not written down as numbers but taken from a header created directly
    // with CW_USEDEFAULT, and the wrappers are compared with that.
    HWND vergleich = ::CreateWindowExW(0, L"SysHeader32", nullptr, WS_CHILD, CW_USEDEFAULT, CW_USEDEFAULT,
                                       CW_USEDEFAULT, CW_USEDEFAULT, eltern, nullptr, nullptr, nullptr);
    ASSERT_TRUE(vergleich);
    const KvRect standard = LageImEltern(vergleich);

    KvHeader kopf;
    ASSERT_TRUE(kopf.Create(0, 0, KvRect(0, 0, 0, 0), eltern, 1));
    EXPECT_TRUE(LageImEltern(kopf) == standard);
    KvListView liste;
    ASSERT_TRUE(liste.Create(0, 0, KvRect(0, 0, 0, 0), eltern, 2));
    EXPECT_TRUE(LageImEltern(liste) == standard);

    KvHeader rechts;
    // The third value is smaller than the first, yet the rectangle is not empty: width 100 from x
    // = 200 ends at 300, height 20 from y = 10 ends at 30.
    ASSERT_TRUE(rechts.Create(0, 0, KvRect(200, 10, 100, 20), eltern, 3));
    EXPECT_TRUE(LageImEltern(rechts) == KvRect(200, 10, 300, 30));

    KvTreeView baum;
    // The tree view keeps the zero size at the given place, so both corners fall on (5, 6).
    ASSERT_TRUE(baum.Create(0, 0, KvRect(5, 6, 0, 0), eltern, 4));
    EXPECT_TRUE(LageImEltern(baum) == KvRect(5, 6, 5, 6));
}

TEST_F(Steuerelement, HandleKonstruktorenHaengenSichAn) {
    KvHeader kopf;
    KvHotKey taste;
    ASSERT_TRUE(kopf.Create(0, 0, 0, 0, 100, 20, eltern, 1));
    ASSERT_TRUE(taste.Create(0, 0, 0, 30, 100, 20, eltern, 2));
    // The cast to HWND selects the constructor that takes a handle; without it the copy
    // constructor would run.
    KvHeader kopfAlias(static_cast<HWND>(kopf));
    KvHotKey tasteAlias(static_cast<HWND>(taste));
    EXPECT_EQ(static_cast<HWND>(kopfAlias), static_cast<HWND>(kopf));
    EXPECT_EQ(static_cast<HWND>(tasteAlias), static_cast<HWND>(taste));
    EXPECT_TRUE(kopfAlias.IsAttached());
    EXPECT_TRUE(tasteAlias.IsAttached());
}

} // namespace
