// Verteilung echter Nachrichten an echte Fenster: jede Nachricht der Tabelle erreicht ihren Handler
// mit entschlüsselten Argumenten, "behandelt" entscheidet über DefWindowProcW, und WM_COMMAND /
// WM_NOTIFY erreichen nach dem Rahmen die eingetragenen Ansichten.
#include "gantrel/base/GlobalData.h"
#include "gantrel/window/CFenster.h"
#include "gantrel/window/CFensterFamilien.h"
#include "gantrel/window/KvFensterListe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>
#include <windowsx.h>

namespace {

// 77 and 4242 differ from each other and from the fixed results 0 and 1 that some messages have,
// so a returned number tells where it came from.
constexpr long long kAntwort = 77;    // was jeder protokollierende Handler zurückgibt
constexpr long long kStandard = 4242; // was das protokollierende DefWindowProcW zurückgibt

const wchar_t* TestKlasse() {
    // A window class name can be registered just once per process, while many tests ask for it;
    // later calls simply return the name.
    static bool registriert = false;
    if (!registriert) {
        CFenster::SetHinstance(::GetModuleHandleW(nullptr));
        // System colour index plus 1, cast to a brush handle, is the Win32 way to name a
        // background colour without creating a brush.
        KvXRegisterKlasse(nullptr, nullptr, 0, L"KvDispatchTest", reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
                          nullptr, nullptr, nullptr, 0, 0, nullptr);
        registriert = true;
    }
    return L"KvDispatchTest";
}

// Builds the form used in the expectations: Text("OnSize", 0, 640, 480) gives OnSize(0,640,480).
// The fold runs left to right, and erstes keeps the comma away from the first argument. Arguments
// print by their type, so handles come out in the stream's pointer format.
template <class... A> std::string Text(const char* name, A... args) {
    std::ostringstream s;
    s << name << "(";
    bool erstes = true;
    ((s << (erstes ? "" : ",") << args, erstes = false), ...);
    s << ")";
    return s.str();
}

// Protokolliert jeden Handler mit seinen Argumenten; DefWindowProcW antwortet während der Aufnahme
// mit kStandard, statt das System zu fragen.
class ProtokollFenster : public CFenster {
public:
    // Entries stand in call order: the handler comes first, then Def if the message went on to
    // DefWindowProcW.
    std::vector<std::string> log;
    // Off while the window is created and destroyed, so messages the system sends in those phases
    // leave no entries and get real default handling.
    bool aufnahme = false;

    // Logs while recording, but returns kAntwort in either case, so the handlers answer the same
    // during creation and destruction.
    template <class... A> long long L(const char* name, A... args) {
        if (aufnahme) log.push_back(Text(name, args...));
        return kAntwort;
    }

    // While recording, the system is not asked. That allows made-up handles and structures in the
    // test messages, because they end here.
    long long DefWindowProcW(unsigned int m, unsigned long long w, long long l) override {
        if (aufnahme) {
            log.push_back(Text("Def", m));
            return kStandard;
        }
        return CFenster::DefWindowProcW(m, w, l);
    }

    // The coordinates arrive as signed 16 bit values, so a window left of the primary screen keeps
    // its negative x.
    long long OnMove(short x, short y) override { return L("OnMove", x, y); }
    // Width and height arrive through a pointer, so the logged numbers show that the dispatcher
    // unpacked them from the LPARAM into a SIZE.
    long long OnSize(unsigned long long a, SIZE* g) override { return L("OnSize", a, g->cx, g->cy); }
    long long OnActivate(int z, int m, HWND h) override { return L("OnActivate", z, m, h); }
    long long OnSetFocus(HWND h) override { return L("OnSetFocus", h); }
    long long OnKillFocus(HWND h) override { return L("OnKillFocus", h); }
    long long OnEnable(int a) override { return L("OnEnable", a); }
    // Logs a comparison instead of the handle, which differs from run to run.
    long long WM_Paint(HWND h) override { return L("WM_Paint", h == m_hWnd); }
    // Does not destroy the window, so the fixture's window survives WM_CLOSE and can take the
    // remaining rows of the table.
    long long OnClose() override {
        L("OnClose");
        return 0;
    }
    long long OnEraseBkGnd(HDC dc) override { return L("OnEraseBkGnd", dc); }
    long long OnShowWindow(int z, unsigned long s) override { return L("OnShowWindow", z, s); }
    long long OnCancelmode() override { return L("OnCancelmode"); }
    // The signature returns int, hence the narrowing cast; 77 passes through unchanged.
    int OnSetCursor(HWND h, unsigned int t, unsigned int m) override {
        return static_cast<int>(L("OnSetCursor", h, t, m));
    }
    long long OnMouseActivate(HWND h, unsigned int t, unsigned int m) override {
        return L("OnMouseActivate", h, t, m);
    }
    long long OnChildActivate() override { return L("OnChildActivate"); }
    // Handlers that receive a structure log one field read through the pointer. That shows the
    // right structure arrived, which an address alone would not make readable.
    long long OnGetMinMaxInfo(MINMAXINFO* i) override { return L("OnGetMinMaxInfo", i->ptMaxSize.x); }
    long long OnNextDlgCtl(bool h, unsigned long long w) override { return L("OnNextDlgCtl", h, w); }
    long long OnDrawItem(unsigned long long id, DRAWITEMSTRUCT* d) override {
        return L("OnDrawItem", id, d->itemID);
    }
    long long OnMeasureItem(unsigned long long id, MEASUREITEMSTRUCT* m) override {
        return L("OnMeasureItem", id, m->itemID);
    }
    long long OnSetFont(HFONT f) override { return L("OnSetFont", f); }
    // The answer 77 travels as a font handle and must come back from SendMessage as the same
    // number.
    HFONT OnGetFont() override { return reinterpret_cast<HFONT>(L("OnGetFont")); }
    long long OnWindowPosChanging(WINDOWPOS* p) override { return L("OnWindowPosChanging", p->x); }
    long long OnWindowPosChanged(WINDOWPOS* p) override { return L("OnWindowPosChanged", p->x); }
    // Compares the sender inside the NMHDR with the separately passed window; the 1 in the
    // expected text means that both agree.
    long long OnNotify(unsigned long long id, unsigned int c, void* k, HWND h) override {
        return L("OnNotify", id, c, static_cast<NMHDR*>(k)->hwndFrom == h, h);
    }
    // Does not call the base class. The views below inherit this override and still have to leave
    // the frame's lists when their window is destroyed, so that removal must not depend on
    // CFenster::OnNCDestroy.
    long long OnNCDestroy() override { return L("OnNCDestroy"); }
    long long OnNCCalcSize(int b, NCCALCSIZE_PARAMS* p) override {
        return L("OnNCCalcSize", b, p->rgrc[0].left);
    }
    long long OnNCHitTest(KvPoint p) override { return L("OnNCHitTest", p.x, p.y); }
    // The message carries just a region. The logged 1 shows that the dispatcher obtained a DC for
    // the handler itself.
    long long OnNCPaint(HRGN r, HDC dc) override { return L("OnNCPaint", r, dc != nullptr); }
    long long OnNCActivate(int a) override { return L("OnNCActivate", a); }
    long long OnNCMouseMove(unsigned long long t, short x, short y) override {
        return L("OnNCMouseMove", t, x, y);
    }
    long long OnNCLButtonDown(unsigned long long t, KvPoint p) override {
        return L("OnNCLButtonDown", t, p.x, p.y);
    }
    long long OnNCRButtonDown(unsigned long long t, KvPoint p) override {
        return L("OnNCRButtonDown", t, p.x, p.y);
    }
    long long OnNCMButtonDown(unsigned long long t, KvPoint p) override {
        return L("OnNCMButtonDown", t, p.x, p.y);
    }
    long long OnNCLButtonUp(unsigned long long t, KvPoint p) override {
        return L("OnNCLButtonUp", t, p.x, p.y);
    }
    long long OnNCRButtonUp(unsigned long long t, KvPoint p) override {
        return L("OnNCRButtonUp", t, p.x, p.y);
    }
    long long OnNCMButtonUp(unsigned long long t, KvPoint p) override {
        return L("OnNCMButtonUp", t, p.x, p.y);
    }
    long long OnNCLButtonDblClick(unsigned long long t, KvPoint p) override {
        return L("OnNCLButtonDblClick", t, p.x, p.y);
    }
    long long OnNCRButtonDblClick(unsigned long long t, KvPoint p) override {
        return L("OnNCRButtonDblClick", t, p.x, p.y);
    }
    long long OnNCMButtonDblClick(unsigned long long t, KvPoint p) override {
        return L("OnNCMButtonDblClick", t, p.x, p.y);
    }
    // Button and hit test share one WPARAM: MAKEWPARAM(HTCAPTION, XBUTTON2) must arrive as the two
    // numbers 2 and 2.
    long long OnNCXButtonDown(unsigned int t, unsigned int k, KvPoint p) override {
        return L("OnNCXButtonDown", t, k, p.x, p.y);
    }
    long long OnNCXButtonUp(unsigned int t, unsigned int k, KvPoint p) override {
        return L("OnNCXButtonUp", t, k, p.x, p.y);
    }
    long long OnNCXButtonDblClick(unsigned int t, unsigned int k, KvPoint p) override {
        return L("OnNCXButtonDblClick", t, k, p.x, p.y);
    }
    long long OnKeyDown(unsigned long long w, long long l) override { return L("OnKeyDown", w, l); }
    long long OnKeyUp(unsigned long long w, long long l) override { return L("OnKeyUp", w, l); }
    // Receives the LPARAM already split into repeat count, scan code and flags, whereas OnKeyDown
    // and OnKeyUp get it whole.
    long long OnChar(unsigned long long c, unsigned int r, unsigned int s, unsigned int f) override {
        return L("OnChar", c, r, s, f);
    }
    long long OnCommand(int id, int code, HWND h) override { return L("OnCommand", id, code, h); }
    long long OnTimer(unsigned long long id) override { return L("OnTimer", id); }
    long long OnHScroll(int a, int p, HWND h) override { return L("OnHScroll", a, p, h); }
    long long OnVScroll(int a, int p, HWND h) override { return L("OnVScroll", a, p, h); }
    long long OnInitMenu(HMENU m) override { return L("OnInitMenu", m); }
    long long OnInitMenuPopup(HMENU m, unsigned int p, int s) override {
        return L("OnInitMenuPopup", m, p, s);
    }
    // Flags and item come in the opposite order to the WPARAM: MAKEWPARAM(20001, MF_POPUP) is
    // logged with MF_POPUP first.
    long long OnMenuSelect(unsigned int f, unsigned int e, HMENU m) override {
        return L("OnMenuSelect", f, e, m);
    }
    long long OnMenuChar(unsigned int c, unsigned int a, HMENU m) override {
        return L("OnMenuChar", c, a, m);
    }
    long long OnMenuGetObject(MENUGETOBJECTINFO* i) override { return L("OnMenuGetObject", i->uPos); }
    // The colour handlers return a brush. Here it is the number 77, and the dispatcher must pass
    // it on as the message result.
    HBRUSH OnCtColorEdit(HDC d, HWND h) override {
        return reinterpret_cast<HBRUSH>(L("OnCtColorEdit", d, h));
    }
    HBRUSH OnCtColorListBox(HDC d, HWND h) override {
        return reinterpret_cast<HBRUSH>(L("OnCtColorListBox", d, h));
    }
    HBRUSH OnCtColorBtn(HDC d, HWND h) override { return reinterpret_cast<HBRUSH>(L("OnCtColorBtn", d, h)); }
    HBRUSH OnCtColorDlg(HDC d, HWND h) override { return reinterpret_cast<HBRUSH>(L("OnCtColorDlg", d, h)); }
    HBRUSH OnCtColorScrollBar(HDC d, HWND h) override {
        return reinterpret_cast<HBRUSH>(L("OnCtColorScrollBar", d, h));
    }
    HBRUSH OnCtColorStatic(HDC d, HWND h) override {
        return reinterpret_cast<HBRUSH>(L("OnCtColorStatic", d, h));
    }
    long long OnMouseMove(unsigned long long t, short x, short y) override {
        return L("OnMouseMove", t, x, y);
    }
    // Client clicks come with a pointer to a POINT, whereas the non-client ones take a KvPoint by
    // value.
    long long OnLButtonDown(unsigned long long t, POINT* p) override {
        return L("OnLButtonDown", t, p->x, p->y);
    }
    long long OnLButtonUp(unsigned long long t, POINT* p) override { return L("OnLButtonUp", t, p->x, p->y); }
    long long OnLButtonDblClick(unsigned long long t, POINT* p) override {
        return L("OnLButtonDblClick", t, p->x, p->y);
    }
    long long OnRButtonDown(unsigned long long t, POINT* p) override {
        return L("OnRButtonDown", t, p->x, p->y);
    }
    long long OnRButtonUp(unsigned long long t, POINT* p) override { return L("OnRButtonUp", t, p->x, p->y); }
    long long OnRButtonDblClick(unsigned long long t, POINT* p) override {
        return L("OnRButtonDblClick", t, p->x, p->y);
    }
    long long OnMButtonDown(unsigned long long t, POINT* p) override {
        return L("OnMButtonDown", t, p->x, p->y);
    }
    long long OnMButtonUp(unsigned long long t, POINT* p) override { return L("OnMButtonUp", t, p->x, p->y); }
    long long OnMButtonDblClick(unsigned long long t, POINT* p) override {
        return L("OnMButtonDblClick", t, p->x, p->y);
    }
    // The high word of the WPARAM is the signed wheel distance: MAKEWPARAM(MK_CONTROL, -120) is
    // logged as -120 followed by 8.
    long long OnMouseWheel(short d, short t, POINTS p) override { return L("OnMouseWheel", d, t, p.x, p.y); }
    long long OnParentNotify(unsigned int e, int id, HWND h) override {
        return L("OnParentNotify", e, id, h);
    }
    // WM_PARENTNOTIFY is split in two. Creating and destroying a child goes to OnParentNotify, a
    // click on a child comes here with its position. Just the low word names the event, so
    // WM_XBUTTONDOWN with XBUTTON1 above it is logged as 523.
    long long OnNotifyParentClick(unsigned int e, POINT* p) override {
        return L("OnNotifyParentClick", e, p->x, p->y);
    }
    long long OnSizing(unsigned long long k, RECT* r) override { return L("OnSizing", k, r->left); }
    long long OnMoving(RECT* r) override { return L("OnMoving", r->left); }
    long long OnMdiActivate(HWND a, HWND n) override { return L("OnMdiActivate", a, n); }
    long long OnEnterSizeMove() override { return L("OnEnterSizeMove"); }
    long long OnExitSizeMove() override { return L("OnExitSizeMove"); }
    long long OnPointerUpdate(unsigned long long w, KvPoint p) override {
        return L("OnPointerUpdate", w, p.x, p.y);
    }
    long long OnPointerDown(unsigned long long w, KvPoint p) override {
        return L("OnPointerDown", w, p.x, p.y);
    }
    long long OnPointerUp(unsigned long long w, KvPoint p) override { return L("OnPointerUp", w, p.x, p.y); }
    long long OnPointerEnter(unsigned long long w, KvPoint p) override {
        return L("OnPointerEnter", w, p.x, p.y);
    }
    long long OnPointerLeave(unsigned long long w, KvPoint p) override {
        return L("OnPointerLeave", w, p.x, p.y);
    }
    long long OnPointerWheel(unsigned long long w, KvPoint p) override {
        return L("OnPointerWheel", w, p.x, p.y);
    }
    long long OnPointerHWheel(unsigned long long w, KvPoint p) override {
        return L("OnPointerHWheel", w, p.x, p.y);
    }
    long long OnNCMouseHover(unsigned long long t, short x, short y) override {
        return L("OnNCMouseHover", t, x, y);
    }
    long long OnMouseHover(unsigned long long t, short x, short y) override {
        return L("OnMouseHover", t, x, y);
    }
    long long OnNCMouseLeave() override { return L("OnNCMouseLeave"); }
    long long OnMouseLeave() override { return L("OnMouseLeave"); }
    long long OnGetTitleBarInfoEx(TITLEBARINFOEX* i) override {
        return L("OnGetTitleBarInfoEx", i->rcTitleBar.left);
    }
    int SeitenAnsichtEnde() override { return static_cast<int>(L("SeitenAnsichtEnde")); }
    // The one logging handler whose answer the test chooses, because its return value decides
    // whether the message counts as handled.
    long long OnFR_FindMsgString(FINDREPLACEW* fr) override {
        L("OnFR_FindMsgString", fr->wFindWhatLen);
        return frAntwort;
    }
    // Zero means not handled, so the message goes on to DefWindowProcW unless a test changes it.
    long long frAntwort = 0;
};

// Makes a recognisable handle out of a number. It does not stand for a real window and is merely
// compared and logged.
HWND H(uintptr_t wert) {
    return reinterpret_cast<HWND>(wert);
}
LPARAM P(const void* zeiger) {
    return reinterpret_cast<LPARAM>(zeiger);
}
// Packs two signed coordinates into 16 bit words: -5 becomes 0xFFFB. A handler that reads the word
// without its sign would report 65531 and fail the comparison.
LPARAM Punkt(int x, int y) {
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Created without WS_VISIBLE, so the window stays hidden and the screen does not send it
        // paint or mouse messages in between.
        ASSERT_TRUE(fenster.Create(TestKlasse(), 0, L"Protokoll", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200,
                                   nullptr, nullptr));
    }
    void TearDown() override {
        // Recording must be off before the window goes, otherwise the messages of its destruction
        // would end in the log and not in the real DefWindowProcW.
        fenster.aufnahme = false;
        fenster.DestroyWindow();
    }
    // SendMessage to a window of the same thread calls its procedure directly, so the log is
    // complete on return. It is cleared first, and therefore holds this one message along with
    // whatever its handling triggers.
    long long Sende(UINT msg, WPARAM wp, LPARAM lp) {
        fenster.log.clear();
        fenster.aufnahme = true;
        long long r = ::SendMessageW(fenster, msg, wp, lp);
        fenster.aufnahme = false;
        return r;
    }
    ProtokollFenster fenster;
};

// Eine Zeile je Nachricht der Tafel: erster Protokolleintrag und was SendMessage zurückgibt (kAntwort:
// behandelt, kStandard: DefWindowProcW lief nach dem Handler, sonst der feste Wert der Tabelle). Die Fälle
// nennen genau die Nachrichten der Tafel: eine neue Zeile dort braucht hier ihren Handler.
TEST_F(DispatchTest, JedeNachrichtErreichtIhrenHandlerMitEntschluesseltenArgumenten) {
    // The table stores the addresses of these structures as LPARAM, so they have to live until the
    // loop is done. Each one carries a distinctive number for its handler to log.
    MINMAXINFO mmi{};
    mmi.ptMaxSize.x = 812;
    DRAWITEMSTRUCT dis{};
    dis.itemID = 33;
    MEASUREITEMSTRUCT mis{};
    mis.itemID = 34;
    WINDOWPOS wpos{};
    wpos.x = -17;
    NCCALCSIZE_PARAMS nc{};
    nc.rgrc[0].left = 5;
    MENUGETOBJECTINFO mgo{};
    mgo.uPos = 6;
    RECT rect{-40, 1, 2, 3};
    TITLEBARINFOEX tbi{};
    tbi.rcTitleBar.left = 9;
    // The notification code is an unsigned field, so -12 is cast here and in the expected text
    // alike.
    NMHDR nm{H(0x4444), 1234, static_cast<UINT>(-12)};
    // Repeat count 3 in the low word, scan code 0x1E = 30 in bits 16 to 23 and flags 0xC0 = 192 in
    // the top byte. OnChar must take them apart into 3, 30 and 192.
    const LPARAM zeichen = 3 | (0x1E << 16) | (0xC0 << 24);

    // One message with both parameters, the first log line it must produce and the number
    // SendMessage must return.
    struct Fall {
        UINT msg;
        WPARAM wp;
        LPARAM lp;
        std::string erwartet;
        long long rueckgabe;
    };
    // Rows with plain numbers spell out the expected text. Rows with handles build it with Text,
    // because the printed form of a pointer depends on the library. WM_PAINT and WM_SETFONT expect
    // 0 although their handlers answer 77, since the dispatcher replaces that answer with a fixed
    // value.
    const Fall faelle[] = {
        {WM_MOVE, 0, Punkt(-5, 7), "OnMove(-5,7)", kStandard},
        {WM_SIZE, SIZE_RESTORED, MAKELPARAM(640, 480), "OnSize(0,640,480)", kAntwort},
        {WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 1), P(H(0x99)), Text("OnActivate", 1, 1, H(0x99)), kAntwort},
        {WM_SETFOCUS, reinterpret_cast<WPARAM>(H(0x12)), 0, Text("OnSetFocus", H(0x12)), kStandard},
        {WM_KILLFOCUS, reinterpret_cast<WPARAM>(H(0x13)), 0, Text("OnKillFocus", H(0x13)), kStandard},
        {WM_ENABLE, 1, 0, "OnEnable(1)", kAntwort},
        {WM_PAINT, 0, 0, "WM_Paint(1)", 0},
        {WM_CLOSE, 0, 0, "OnClose()", 0},
        {WM_ERASEBKGND, 0x55, 0, Text("OnEraseBkGnd", reinterpret_cast<HDC>(0x55)), kAntwort},
        {WM_SHOWWINDOW, 1, SW_PARENTOPENING, "OnShowWindow(1,3)", kStandard},
        {WM_CANCELMODE, 0, 0, "OnCancelmode()", kAntwort},
        {WM_SETCURSOR, 0x21, MAKELPARAM(HTCAPTION, WM_MOUSEMOVE), Text("OnSetCursor", H(0x21), 2, 512),
         kAntwort},
        {WM_MOUSEACTIVATE, 0x22, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN),
         Text("OnMouseActivate", H(0x22), 1, 513), kAntwort},
        {WM_CHILDACTIVATE, 0, 0, "OnChildActivate()", kAntwort},
        {WM_GETMINMAXINFO, 0, P(&mmi), "OnGetMinMaxInfo(812)", kStandard},
        {WM_NEXTDLGCTL, 7, 1, "OnNextDlgCtl(1,7)", kAntwort},
        {WM_DRAWITEM, 11, P(&dis), "OnDrawItem(11,33)", kAntwort},
        {WM_MEASUREITEM, 12, P(&mis), "OnMeasureItem(12,34)", kStandard},
        {WM_SETFONT, 0x66, 1, Text("OnSetFont", reinterpret_cast<HFONT>(0x66)), 0},
        {WM_GETFONT, 0, 0, "OnGetFont()", kAntwort},
        {WM_WINDOWPOSCHANGING, 0, P(&wpos), "OnWindowPosChanging(-17)", kAntwort},
        {WM_WINDOWPOSCHANGED, 0, P(&wpos), "OnWindowPosChanged(-17)", kAntwort},
        {WM_NOTIFY, 1234, P(&nm), Text("OnNotify", 1234, static_cast<UINT>(-12), 1, H(0x4444)), kStandard},
        {WM_NCDESTROY, 0, 0, "OnNCDestroy()", kAntwort},
        {WM_NCCALCSIZE, 1, P(&nc), "OnNCCalcSize(1,5)", kAntwort},
        {WM_NCHITTEST, 0, Punkt(-1200, 40), "OnNCHitTest(-1200,40)", kAntwort},
        {WM_NCPAINT, 1, 0, Text("OnNCPaint", reinterpret_cast<HRGN>(1), 1), kAntwort},
        {WM_NCACTIVATE, 1, 0, "OnNCActivate(1)", kAntwort},
        {WM_NCMOUSEMOVE, HTCAPTION, Punkt(-3, 4), "OnNCMouseMove(2,-3,4)", kStandard},
        {WM_NCLBUTTONDOWN, HTCAPTION, Punkt(-1600, 12), "OnNCLButtonDown(2,-1600,12)", kAntwort},
        {WM_NCRBUTTONDOWN, HTCAPTION, Punkt(1, 2), "OnNCRButtonDown(2,1,2)", kAntwort},
        {WM_NCMBUTTONDOWN, HTCAPTION, Punkt(1, 2), "OnNCMButtonDown(2,1,2)", kAntwort},
        {WM_NCLBUTTONUP, HTMENU, Punkt(1, 2), "OnNCLButtonUp(5,1,2)", kAntwort},
        {WM_NCRBUTTONUP, HTMENU, Punkt(1, 2), "OnNCRButtonUp(5,1,2)", kAntwort},
        {WM_NCMBUTTONUP, HTMENU, Punkt(1, 2), "OnNCMButtonUp(5,1,2)", kAntwort},
        {WM_NCLBUTTONDBLCLK, HTCAPTION, Punkt(1, 2), "OnNCLButtonDblClick(2,1,2)", kAntwort},
        {WM_NCRBUTTONDBLCLK, HTCAPTION, Punkt(1, 2), "OnNCRButtonDblClick(2,1,2)", kAntwort},
        {WM_NCMBUTTONDBLCLK, HTCAPTION, Punkt(1, 2), "OnNCMButtonDblClick(2,1,2)", kAntwort},
        {WM_NCXBUTTONDOWN, MAKEWPARAM(HTCAPTION, XBUTTON2), Punkt(-8, 9), "OnNCXButtonDown(2,2,-8,9)",
         kAntwort},
        {WM_NCXBUTTONUP, MAKEWPARAM(HTCAPTION, XBUTTON1), Punkt(8, 9), "OnNCXButtonUp(2,1,8,9)", kAntwort},
        {WM_NCXBUTTONDBLCLK, MAKEWPARAM(HTCAPTION, XBUTTON1), Punkt(8, 9), "OnNCXButtonDblClick(2,1,8,9)",
         kAntwort},
        {WM_KEYDOWN, VK_F5, 0x3F0001, "OnKeyDown(116,4128769)", kStandard},
        {WM_KEYUP, VK_F5, 0xC03F0001, "OnKeyUp(116,3225354241)", kStandard},
        {WM_CHAR, L'a', zeichen, "OnChar(97,3,30,192)", kStandard},
        {WM_COMMAND, MAKEWPARAM(4711, BN_CLICKED), P(H(0x31)), Text("OnCommand", 4711, 0, H(0x31)),
         kStandard},
        {WM_TIMER, 136, 0, "OnTimer(136)", kStandard},
        {WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 300), P(H(0x32)), Text("OnHScroll", 5, 300, H(0x32)),
         kStandard},
        {WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0, Text("OnVScroll", 1, 0, H(0)), kStandard},
        {WM_INITMENU, 0x41, 0, Text("OnInitMenu", reinterpret_cast<HMENU>(0x41)), kAntwort},
        {WM_INITMENUPOPUP, 0x42, MAKELPARAM(3, 1),
         Text("OnInitMenuPopup", reinterpret_cast<HMENU>(0x42), 3, 1), kStandard},
        {WM_MENUSELECT, MAKEWPARAM(20001, MF_POPUP), P(H(0x43)),
         Text("OnMenuSelect", MF_POPUP, 20001, reinterpret_cast<HMENU>(0x43)), kAntwort},
        {WM_MENUCHAR, MAKEWPARAM(L'D', MF_POPUP), P(H(0x44)),
         Text("OnMenuChar", 68, MF_POPUP, reinterpret_cast<HMENU>(0x44)), kAntwort},
        {WM_MENUGETOBJECT, 0, P(&mgo), "OnMenuGetObject(6)", kStandard},
        {WM_CTLCOLOREDIT, 0x51, P(H(0x52)), Text("OnCtColorEdit", reinterpret_cast<HDC>(0x51), H(0x52)),
         kAntwort},
        {WM_CTLCOLORLISTBOX, 0x51, P(H(0x52)), Text("OnCtColorListBox", reinterpret_cast<HDC>(0x51), H(0x52)),
         kAntwort},
        {WM_CTLCOLORBTN, 0x51, P(H(0x52)), Text("OnCtColorBtn", reinterpret_cast<HDC>(0x51), H(0x52)),
         kAntwort},
        {WM_CTLCOLORDLG, 0x51, P(H(0x52)), Text("OnCtColorDlg", reinterpret_cast<HDC>(0x51), H(0x52)),
         kAntwort},
        {WM_CTLCOLORSCROLLBAR, 0x51, P(H(0x52)),
         Text("OnCtColorScrollBar", reinterpret_cast<HDC>(0x51), H(0x52)), kAntwort},
        {WM_CTLCOLORSTATIC, 0x51, P(H(0x52)), Text("OnCtColorStatic", reinterpret_cast<HDC>(0x51), H(0x52)),
         kAntwort},
        {WM_MOUSEMOVE, MK_LBUTTON, Punkt(-2, -3), "OnMouseMove(1,-2,-3)", kStandard},
        {WM_LBUTTONDOWN, MK_LBUTTON, Punkt(10, -20), "OnLButtonDown(1,10,-20)", kStandard},
        {WM_LBUTTONUP, 0, Punkt(10, 20), "OnLButtonUp(0,10,20)", kStandard},
        {WM_LBUTTONDBLCLK, MK_LBUTTON, Punkt(10, 20), "OnLButtonDblClick(1,10,20)", kStandard},
        {WM_RBUTTONDOWN, MK_RBUTTON, Punkt(10, 20), "OnRButtonDown(2,10,20)", kStandard},
        {WM_RBUTTONUP, 0, Punkt(10, 20), "OnRButtonUp(0,10,20)", kStandard},
        {WM_RBUTTONDBLCLK, MK_RBUTTON, Punkt(10, 20), "OnRButtonDblClick(2,10,20)", kStandard},
        {WM_MBUTTONDOWN, MK_MBUTTON, Punkt(10, 20), "OnMButtonDown(16,10,20)", kStandard},
        {WM_MBUTTONUP, 0, Punkt(10, 20), "OnMButtonUp(0,10,20)", kStandard},
        {WM_MBUTTONDBLCLK, MK_MBUTTON, Punkt(10, 20), "OnMButtonDblClick(16,10,20)", kStandard},
        {WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, static_cast<WORD>(-120)), Punkt(-30, 40),
         "OnMouseWheel(-120,8,-30,40)", kStandard},
        {WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, 1001), P(H(0x61)), Text("OnParentNotify", 1, 1001, H(0x61)),
         kStandard},
        {WM_PARENTNOTIFY, MAKEWPARAM(WM_DESTROY, 1002), P(H(0x62)), Text("OnParentNotify", 2, 1002, H(0x62)),
         kStandard},
        {WM_PARENTNOTIFY, WM_RBUTTONDOWN, Punkt(-4, 5), "OnNotifyParentClick(516,-4,5)", kStandard},
        {WM_PARENTNOTIFY, MAKEWPARAM(WM_XBUTTONDOWN, XBUTTON1), Punkt(4, 5), "OnNotifyParentClick(523,4,5)",
         kStandard},
        {WM_SIZING, WMSZ_BOTTOMRIGHT, P(&rect), "OnSizing(8,-40)", kAntwort},
        {WM_MOVING, 0, P(&rect), "OnMoving(-40)", kStandard},
        {WM_MDIACTIVATE, 0x71, P(H(0x72)), Text("OnMdiActivate", H(0x71), H(0x72)), kStandard},
        {WM_ENTERSIZEMOVE, 0, 0, "OnEnterSizeMove()", kAntwort},
        {WM_EXITSIZEMOVE, 0, 0, "OnExitSizeMove()", kAntwort},
        {WM_POINTERUPDATE, 3, Punkt(-1, 2), "OnPointerUpdate(3,-1,2)", kAntwort},
        {WM_POINTERDOWN, 3, Punkt(1, 2), "OnPointerDown(3,1,2)", kAntwort},
        {WM_POINTERUP, 3, Punkt(1, 2), "OnPointerUp(3,1,2)", kAntwort},
        {WM_POINTERENTER, 3, Punkt(1, 2), "OnPointerEnter(3,1,2)", kAntwort},
        {WM_POINTERLEAVE, 3, Punkt(1, 2), "OnPointerLeave(3,1,2)", kAntwort},
        {WM_POINTERWHEEL, 3, Punkt(1, 2), "OnPointerWheel(3,1,2)", kAntwort},
        {WM_POINTERHWHEEL, 3, Punkt(1, 2), "OnPointerHWheel(3,1,2)", kAntwort},
        {WM_NCMOUSEHOVER, HTCAPTION, Punkt(-6, 7), "OnNCMouseHover(2,-6,7)", kStandard},
        {WM_MOUSEHOVER, MK_SHIFT, Punkt(6, 7), "OnMouseHover(4,6,7)", kStandard},
        {WM_NCMOUSELEAVE, 0, 0, "OnNCMouseLeave()", kStandard},
        {WM_MOUSELEAVE, 0, 0, "OnMouseLeave()", kStandard},
        {WM_GETTITLEBARINFOEX, 0, P(&tbi), "OnGetTitleBarInfoEx(9)", kAntwort},
        {WM_USER + 1, 0, 0, "SeitenAnsichtEnde()", kStandard},
    };
    // Sets, because WM_PARENTNOTIFY has four rows above but counts as one message.
    std::set<UINT> gesendet, tafel;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.erwartet);
        long long r = Sende(f.msg, f.wp, f.lp);
        // Stops the test on an empty log, since front() must not be called on an empty vector.
        ASSERT_FALSE(fenster.log.empty());
        // Looks at the first entry alone. Rows that expect kStandard have a Def entry behind it.
        EXPECT_EQ(fenster.log.front(), f.erwartet);
        EXPECT_EQ(r, f.rueckgabe);
        gesendet.insert(f.msg);
    }
    for (const fensterfamilie::Eintrag& e : fensterfamilie::Tafel) {
        // The lookup by message must agree with the table it searches. A message entered twice
        // with different Art values would fail here.
        EXPECT_EQ(fensterfamilie::Von(e.Nachricht), e.Art) << e.Nachricht;
        tafel.insert(e.Nachricht);
    }
    // Equality works in both directions: a message in the table without a row above fails just
    // like a row whose message the table does not know.
    EXPECT_EQ(gesendet, tafel);
}

TEST_F(DispatchTest, UnbekannteNachrichtGehtOhneHandlerAnDefWindowProc) {
    EXPECT_EQ(Sende(WM_USER + 77, 1, 2), kStandard);
    // Exactly one entry means that no handler ran before the default procedure.
    ASSERT_EQ(fenster.log.size(), 1u);
    EXPECT_EQ(fenster.log[0], Text("Def", WM_USER + 77));
}

TEST_F(DispatchTest, ElternmeldungOhneHandlerLiefertEinsUndDanachDefWindowProc) {
    // Starts at a value nobody returns, so that the 1 below must have been written by the call.
    long long ergebnis = -5;
    // A mouse move is neither the creation nor the destruction of a child nor a click, so no
    // handler fits. MessageProc is called directly because SendMessage would show what
    // DefWindowProcW returned, not the 1 left in ergebnis. The result 0 means not handled.
    EXPECT_EQ(fenster.MessageProc(WM_PARENTNOTIFY, WM_MOUSEMOVE, 0, &ergebnis), 0);
    EXPECT_EQ(ergebnis, 1);
}

TEST_F(DispatchTest, SuchenMeldungGiltNurAlsBehandeltWennDerHandlerEsSagt) {
    // The number of this message is a variable, not a constant. If it were 0, the test would send
    // WM_NULL and prove nothing.
    ASSERT_NE(e_IdFindMsgString, 0u);
    FINDREPLACEW fr{};
    fr.wFindWhatLen = 64;
    for (long long antwort : {0LL, 1LL}) {
        SCOPED_TRACE(antwort);
        fenster.frAntwort = antwort;
        long long r = Sende(e_IdFindMsgString, 0, P(&fr));
        ASSERT_FALSE(fenster.log.empty());
        EXPECT_EQ(fenster.log.front(), "OnFR_FindMsgString(64)");
        // For 0 the message goes on and brings back 4242. For 1 it counts as handled and
        // SendMessage returns 0, not the handler's own 1.
        EXPECT_EQ(r, antwort ? 0 : kStandard);
    }
}

// Ein Fenster ohne eigene Handler: die Vorgaben geben ihre Nachricht mit denselben Parametern an
// DefWindowProcW weiter (ein rechter Doppelklick auf die Titelleiste bleibt ein rechter).
class WeitergabeFenster : public CFenster {
public:
    // Set again by the test before each message and switched off by the window itself once one has
    // been caught.
    bool aufnahme = false;
    UINT msg = 0;
    WPARAM wp = 0;
    LPARAM lp = 0;
    long long DefWindowProcW(unsigned int m, unsigned long long w, long long l) override {
        // Creation and destruction have to reach the real default procedure, or the window would
        // not come into being properly.
        if (!aufnahme) return CFenster::DefWindowProcW(m, w, l);
        msg = m;
        wp = w;
        lp = l;
        // Keeps the first message after switching on. Anything that follows goes to the real
        // procedure and cannot overwrite the stored values.
        aufnahme = false;
        // Answers without asking the system. For a left press on the title bar the real procedure
        // would start a move loop that waits for the mouse.
        return 0;
    }
};

TEST(CFensterVorgaben, GebenIhreNachrichtUnveraendertWeiter) {
    WeitergabeFenster fenster;
    ASSERT_TRUE(fenster.Create(TestKlasse(), 0, L"Weitergabe", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                               nullptr));
    RECT rect{1, 2, 3, 4};
    // There is no column for an expected result, since each message must arrive just as it was
    // sent.
    struct Fall {
        UINT msg;
        WPARAM wp;
        LPARAM lp;
    };
    // Many of these handlers receive unpacked values, so their defaults have to pack them again.
    // Left, right and middle buttons each have their own rows, which catches a default that passes
    // on the message of a neighbouring button.
    const Fall faelle[] = {
        {WM_NCLBUTTONDOWN, HTCAPTION, Punkt(-100, 5)},
        {WM_NCRBUTTONDOWN, HTCAPTION, Punkt(1, 5)},
        {WM_NCMBUTTONDOWN, HTCAPTION, Punkt(1, 5)},
        {WM_NCLBUTTONUP, HTCAPTION, Punkt(1, 5)},
        {WM_NCRBUTTONUP, HTCAPTION, Punkt(1, 5)},
        {WM_NCMBUTTONUP, HTCAPTION, Punkt(1, 5)},
        {WM_NCLBUTTONDBLCLK, HTCAPTION, Punkt(1, 5)},
        {WM_NCRBUTTONDBLCLK, HTCAPTION, Punkt(1, 5)},
        {WM_NCMBUTTONDBLCLK, HTCAPTION, Punkt(1, 5)},
        {WM_NCXBUTTONDOWN, MAKEWPARAM(HTCAPTION, 1), Punkt(1, 5)},
        {WM_NCXBUTTONUP, MAKEWPARAM(HTCAPTION, 2), Punkt(1, 5)},
        {WM_NCXBUTTONDBLCLK, MAKEWPARAM(HTCAPTION, 2), Punkt(1, 5)},
        {WM_NCHITTEST, 0, Punkt(-7, 8)},
        {WM_SETCURSOR, 0x10, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)},
        {WM_MOUSEACTIVATE, 0x10, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)},
        {WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 0), 0x20},
        {WM_MENUSELECT, MAKEWPARAM(12, MF_POPUP), 0x30},
        {WM_MENUCHAR, MAKEWPARAM(L'x', MF_POPUP), 0x30},
        {WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(800, 600)},
        {WM_SIZING, WMSZ_LEFT, P(&rect)},
        {WM_ERASEBKGND, 0x40, 0},
        {WM_ENABLE, 0, 0},
        {WM_CANCELMODE, 0, 0},
        {WM_CHILDACTIVATE, 0, 0},
        {WM_ENTERSIZEMOVE, 0, 0},
        {WM_EXITSIZEMOVE, 0, 0},
        {WM_POINTERDOWN, 9, Punkt(-1, -2)},
        {WM_CTLCOLORSTATIC, 0x50, 0x51},
        {WM_INITMENU, 0x60, 0},
        {WM_PAINT, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.msg);
        // The window cleared the flag with the previous message, so it has to be set for each one.
        fenster.aufnahme = true;
        ::SendMessageW(fenster, f.msg, f.wp, f.lp);
        // The stored values survive from the previous case. If a default swallowed its message,
        // the old number would still be here and the comparison would fail.
        EXPECT_EQ(fenster.msg, f.msg);
        EXPECT_EQ(fenster.wp, f.wp);
        // Punkt leaves the upper half of a 64 bit LPARAM at zero even for negative coordinates.
        // Repacking (-1, -2) through a signed 32 bit value would fill that half with ones and
        // differ here.
        EXPECT_EQ(fenster.lp, f.lp);
    }
    // Needed if the last message never arrived and left the flag set, because the destruction must
    // reach the real procedure.
    fenster.aufnahme = false;
    fenster.DestroyWindow();
}

// ---------------------------------------------------------------------------------------------
// Zuhörer: ein Rahmen-ähnliches Fenster mit Ansichten als Kindfenstern

std::vector<std::string> g_Reihenfolge;

// Declared ahead because the function type below takes an Ansicht, while the class itself has a
// member of that type.
class Ansicht;
using Aktion = void (*)(Ansicht& selbst);

// A view that writes into the shared g_Reihenfolge instead of its own log, so the order across
// several windows can be seen. It does so without regard to aufnahme.
class Ansicht : public ProtokollFenster {
public:
    const char* name = "";
    // Optional; runs inside the handler and therefore while the frame is still walking through its
    // list.
    Aktion aktion = nullptr;
    long long OnCommand(int id, int, HWND) override {
        // Noted before the action runs, so the entry is there whatever the action does to the
        // window or the list.
        g_Reihenfolge.push_back(std::string(name) + ":" + std::to_string(id));
        if (aktion) aktion(*this);
        // Views answer 5 and 6, the frame 3 and 4. None of these may become the result of the
        // message, because DefWindowProcW has the last word.
        return 5;
    }
    long long OnNotify(unsigned long long id, unsigned int, void*, HWND) override {
        g_Reihenfolge.push_back(std::string(name) + ":n" + std::to_string(id));
        if (aktion) aktion(*this);
        return 6;
    }
};

class Rahmen : public ProtokollFenster {
public:
    // Marks the window as a frame from the start, before Create and before any view is entered.
    Rahmen() { SetFrame(true); }
    long long OnCommand(int id, int, HWND) override {
        g_Reihenfolge.push_back("Rahmen:" + std::to_string(id));
        return 3;
    }
    long long OnNotify(unsigned long long id, unsigned int, void*, HWND) override {
        g_Reihenfolge.push_back("Rahmen:n" + std::to_string(id));
        return 4;
    }
    long long DefWindowProcW(unsigned int m, unsigned long long w, long long l) override {
        // Notes just the two message kinds that are passed to the views; the rest of the window
        // traffic would clutter the expected order. The call then goes straight to CFenster, past
        // the fixed answer of ProtokollFenster.
        if (m == WM_COMMAND || m == WM_NOTIFY) g_Reihenfolge.push_back("Def");
        return CFenster::DefWindowProcW(m, w, l);
    }
};

// The actions are plain function pointers and cannot capture anything, so they reach the frame and
// the other views through these globals. Szene fills them.
Rahmen* g_Rahmen = nullptr;
Ansicht* g_Ansichten[3] = {};

// Ein Rahmen mit drei Ansichten A, B, C als Kindfenstern, in beiden Listen eingetragen.
struct Szene {
    Szene() {
        // The list is global and still holds the entries of the previous test.
        g_Reihenfolge.clear();
        ok = rahmen.Create(TestKlasse(), 0, L"Rahmen", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr);
        const char* namen[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            ansichten[i].name = namen[i];
            // Must come before the two registrations, because the frame accepts nothing but
            // windows marked as views.
            ansichten[i].SetAnsicht(true);
            // After a failed window the rest is not created any more. The result is collected in
            // ok, since a constructor cannot use ASSERT.
            ok = ok && ansichten[i].Create(TestKlasse(), 0, L"", WS_CHILD, 0, 0, 10, 10, rahmen, nullptr);
            rahmen.KvXCommandMessage(&ansichten[i]);
            // Commands and notifications have separate lists, so each view is entered in both.
            rahmen.KvXNotifyMessage(&ansichten[i]);
            g_Ansichten[i] = &ansichten[i];
        }
        g_Rahmen = &rahmen;
    }
    ~Szene() {
        // Destroys the view windows as well, since they are its children. This happens while the
        // view objects still exist, because members end after the destructor body.
        rahmen.DestroyWindow();
        g_Rahmen = nullptr;
    }
    bool ok = false;
    // Declared before the views and therefore destroyed after them, so a view that signs off in
    // its destructor still finds the frame.
    Rahmen rahmen;
    Ansicht ansichten[3];
};

class ZuhoererTest : public ::testing::Test {
protected:
    // Here the failure can be reported, and the test body does not run without its windows.
    void SetUp() override { ASSERT_TRUE(szene.ok); }
    Szene szene;
    // Both references bind to parts of szene, which must stay declared above them because members
    // are initialised in that order.
    Rahmen& rahmen = szene.rahmen;
    Ansicht (&ansichten)[3] = szene.ansichten;
};

TEST_F(ZuhoererTest, CommandErreichtRahmenDannAnsichtenInReihenfolgeDannDefWindowProc) {
    rahmen.KvXCommandMessage(&ansichten[0]); // doppelt eintragen wirkt nicht
    // The 0 comes from DefWindowProcW. The 3 of the frame and the 5 of the views are dropped.
    EXPECT_EQ(::SendMessageW(rahmen, WM_COMMAND, MAKEWPARAM(20001, 0), 0), 0);
    // A appears once although it was entered a second time, and it keeps its first place.
    const std::vector<std::string> erwartet = {"Rahmen:20001", "A:20001", "B:20001", "C:20001", "Def"};
    EXPECT_EQ(g_Reihenfolge, erwartet);
}

TEST_F(ZuhoererTest, NotifyErreichtRahmenDannAnsichtenUndLiefertDefWindowProc) {
    // The control number stands in the WPARAM and in the NMHDR, as Windows does it for real
    // notifications.
    NMHDR nm{rahmen, 17, NM_CLICK};
    ::SendMessageW(rahmen, WM_NOTIFY, 17, reinterpret_cast<LPARAM>(&nm));
    const std::vector<std::string> erwartet = {"Rahmen:n17", "A:n17", "B:n17", "C:n17", "Def"};
    EXPECT_EQ(g_Reihenfolge, erwartet);
}

// Was ein Zuhörer während des Laufs an der Liste ändert, darf den Lauf nicht stören: ausgetragene
// Ansichten werden übersprungen, die übrigen weiter bedient.
TEST(Zuhoerer, ListeDarfSichWaehrendDesLaufsAendern) {
    struct Fall {
        const char* name;
        // Index into the views, so 0 is A and 1 is B.
        int wer; // Ansicht, deren Handler die Aktion ausführt
        Aktion aktion;
        std::vector<std::string> erwartet;
    };
    // Five ways to disturb the walk from within. When A removes itself, B must not be skipped
    // because the entries moved up. When A removes B or takes its view mark away, B must not be
    // called any more. When B destroys its own window, C still gets its turn. Def closes the list
    // each time.
    const Fall faelle[] = {
        {"traegt sich selbst aus",
         0,
         [](Ansicht& a) { g_Rahmen->KvXClearCommandMessage(&a); },
         {"Rahmen:1", "A:1", "B:1", "C:1", "Def"}},
        {"traegt die naechste aus",
         0,
         [](Ansicht&) { g_Rahmen->KvXClearCommandMessage(g_Ansichten[1]); },
         {"Rahmen:1", "A:1", "C:1", "Def"}},
        {"leert die Liste",
         0,
         [](Ansicht&) {
             // A is removed here as well, while its own handler is still running. The frame must
             // then find nothing more to call and go on to DefWindowProcW.
             for (Ansicht* a : g_Ansichten)
                 g_Rahmen->KvXClearCommandMessage(a);
         },
         {"Rahmen:1", "A:1", "Def"}},
        {"zerstoert ihr Fenster",
         1,
         [](Ansicht& a) { a.DestroyWindow(); },
         {"Rahmen:1", "A:1", "B:1", "C:1", "Def"}},
        {"verliert das Ansichtsmerkmal der naechsten",
         0,
         [](Ansicht&) { g_Ansichten[1]->SetAnsicht(false); },
         {"Rahmen:1", "A:1", "C:1", "Def"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A new frame with three freshly entered views per case, because the actions change the
        // lists for good. Its constructor also clears the recorded order.
        Szene neu;
        ASSERT_TRUE(neu.ok);
        // Set after the scene is complete, so that nothing during creation can trigger it. The
        // other two views have no action.
        neu.ansichten[f.wer].aktion = f.aktion;
        ::SendMessageW(neu.rahmen, WM_COMMAND, 1, 0);
        EXPECT_EQ(g_Reihenfolge, f.erwartet);
    }
}

TEST_F(ZuhoererTest, ZerstoerteAnsichtVerlaesstDieListenDesRahmens) {
    // Unlike in the cases above, this happens between two messages and not during a walk.
    ansichten[1].DestroyWindow();
    // The window loses its view mark too, so it would have to be marked again before it could be
    // entered once more.
    EXPECT_FALSE(ansichten[1].IsAnsicht());
    ::SendMessageW(rahmen, WM_COMMAND, 2, 0);
    NMHDR nm{rahmen, 3, NM_CLICK};
    ::SendMessageW(rahmen, WM_NOTIFY, 3, reinterpret_cast<LPARAM>(&nm));
    // B is missing from the command part and from the notification part, so it was taken out of
    // both lists.
    const std::vector<std::string> erwartet = {"Rahmen:2",  "A:2",  "C:2",  "Def",
                                               "Rahmen:n3", "A:n3", "C:n3", "Def"};
    EXPECT_EQ(g_Reihenfolge, erwartet);
}

TEST_F(ZuhoererTest, NurAnsichtenWerdenEingetragen) {
    // A plain window without the view mark. The frame must not keep a pointer to it, because the
    // object ends with this test while the frame lives on.
    CFenster keineAnsicht;
    rahmen.KvXCommandMessage(&keineAnsicht);
    // Null is ignored just like a window that is not a view.
    rahmen.KvXCommandMessage(nullptr);
    // Taking out C shows that the lists can also shrink in normal use and that A and B keep their
    // order.
    rahmen.KvXClearCommandMessage(&ansichten[2]);
    ::SendMessageW(rahmen, WM_COMMAND, 9, 0);
    const std::vector<std::string> erwartet = {"Rahmen:9", "A:9", "B:9", "Def"};
    EXPECT_EQ(g_Reihenfolge, erwartet);
}

} // namespace

namespace {

// Eine Ansicht, deren Objekt vor ihrem Fenster gelöscht wird, verlässt die Listen des Rahmens.
TEST_F(ZuhoererTest, GeloeschteAnsichtVerlaesstDieListenDesRahmens) {
    // Created with new so that the object can go while its window is still there. The views in
    // Szene go the other way round, window first.
    auto* spaet = new Ansicht;
    spaet->name = "D";
    spaet->SetAnsicht(true);
    ASSERT_TRUE(spaet->Create(TestKlasse(), 0, L"", WS_CHILD, 0, 0, 10, 10, rahmen, nullptr));
    rahmen.KvXCommandMessage(spaet);
    // Read before the delete, since the object cannot be asked for its handle afterwards.
    HWND fenster = *spaet;
    // Deleting the object leaves the window standing but must take the pointer out of the frame's
    // list. Otherwise the next WM_COMMAND would call a handler on freed memory.
    delete spaet;
    // Confirms that the window really outlived its object; if it had been destroyed along the way,
    // this would be the case already tested above. As a child it goes with the frame at the end.
    EXPECT_TRUE(::IsWindow(fenster));
    ::SendMessageW(rahmen, WM_COMMAND, 4, 0);
    // D does not appear, and the three views entered before it are served as usual.
    const std::vector<std::string> erwartet = {"Rahmen:4", "A:4", "B:4", "C:4", "Def"};
    EXPECT_EQ(g_Reihenfolge, erwartet);
}

} // namespace
