// Verteilung der Fensternachrichten auf die virtuellen Handler von CFenster und deren Vorgaben.
#include "gantrel/window/CFenster.h"

#include "gantrel/base/GlobalData.h"
#include "gantrel/window/CFensterFamilien.h"
#include "gantrel/window/KvFensterListe.h"
#include "gantrel/window/KvFrameFenster.h"

#include <vector>
#include <windowsx.h>

namespace {

// GET_X_LPARAM and GET_Y_LPARAM read each half of lParam as a signed 16-bit number, which matters
// for points left of or above the origin. For lParam 0x000AFFFB this gives x = -5, y = 10; with
// LOWORD, x would come out as 65531.
KvPoint PunktAus(long long lParam) {
    return KvPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
}

// Same signed unpacking as PunktAus, for handlers that take a POINT* instead of a KvPoint.
POINT PointAus(long long lParam) {
    return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

// Inverse of PunktAus, used by the default handlers to rebuild lParam for DefWindowProcW.
// MAKELPARAM keeps the low 16 bits of each value, so (-5, 10) becomes 0x000AFFFB again, and
// coordinates outside the 16-bit range would not survive the trip.
long long PunktParam(KvPoint pt) {
    return MAKELPARAM(pt.x, pt.y);
}

// Schnappschuss der Liste: ein Zuhörer darf sich selbst, andere oder alle austragen, ohne dass
// der Lauf ins Leere greift.
std::vector<CFenster*> Schnappschuss(KvListe<CFenster*>& liste) {
    std::vector<CFenster*> kopie;
    kopie.reserve(liste.getAnzahlEintraege());
    // The loop header has no step of its own: getVorwaerts has to move pos on, and the run ends
    // when pos becomes null.
    for (_LISTPOS* pos = liste.getStartPosition(); pos;)
        kopie.push_back(liste.getVorwaerts(pos));
    return kopie;
}

// Compares the pointer by looking it up and never dereferences it. It can therefore be asked about
// a view that an earlier listener in the same run has already removed or destroyed.
bool NochEingetragen(KvListe<CFenster*>& liste, CFenster* ansicht) {
    _LISTPOS* pos = nullptr;
    return liste.Find(ansicht, pos) != nullptr;
}

// Die Handler nennen jede Nachricht als In<F>(...): steht sie nicht unter ihrer Familie F in der Tafel
// (CFensterFamilien.h), übersetzt die Datei nicht.
using fensterfamilie::Familie;
using fensterfamilie::In;

} // namespace

// The handler's result reaches the caller only when MessageProc returns nonzero. Otherwise
// ergebnis is dropped and the answer comes from DefWindowProcW, so a value returned by a handler
// on a "return 0" path has no effect on the sender.
long long CFenster::WndProc(unsigned int message, unsigned long long wParam, long long lParam) {
    long long ergebnis = 0;
    if (MessageProc(message, wParam, lParam, &ergebnis)) return ergebnis;
    return DefWindowProcW(message, wParam, lParam);
}

// Passes a command on to the views entered in m_CommandListe, after the window's own OnCommand has
// run. The results of the views are ignored, so no view can stop the run for the next one.
void CFenster::VerteileCommand(int id, int code, HWND steuerelement) {
    // Spares the copy of the list for a window without listeners.
    if (m_CommandListe.getAnzahlEintraege() == 0) return;
    for (CFenster* ansicht : Schnappschuss(m_CommandListe)) {
        // The registration test must come first, because IsAnsicht already touches the object.
        // Example: the copy holds A, B, C and A removes B while handling the command; B is still
        // in the copy, fails the lookup and is skipped, and C still gets its call. A view added
        // during the run is not in the copy and first hears the next command.
        if (!NochEingetragen(m_CommandListe, ansicht) || !ansicht->IsAnsicht()) continue;
        ansicht->OnCommand(id, code, steuerelement);
    }
}

// Counterpart of VerteileCommand for WM_NOTIFY, with its own list. kopf is handed to the views as
// it came, so what one view writes into the structure is seen by the next.
void CFenster::VerteileNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) {
    if (m_NotifyListe.getAnzahlEintraege() == 0) return;
    for (CFenster* ansicht : Schnappschuss(m_NotifyListe)) {
        if (!NochEingetragen(m_NotifyListe, ansicht) || !ansicht->IsAnsicht()) continue;
        ansicht->OnNotify(idFrom, code, kopf, hwndFrom);
    }
}

// Erst die registrierte Suchnachricht, dann je Familie ein Handler; was keiner kennt, geht an DefWindowProcW.
// Rückgabe 1: behandelt, r ist das Ergebnis; 0: zusätzlich an die Vorgabe.
int CFenster::MessageProc(unsigned int message, unsigned long long wParam, long long lParam,
                          long long* ergebnis) {
    long long ablage = 0;
    // Callers may pass null for ergebnis; r then refers to the local ablage, and the family
    // methods can write to it without a test of their own.
    long long& r = ergebnis ? *ergebnis : ablage;
    // Handlers without a result, such as those for WM_PAINT and WM_SETFONT, leave r alone and rely
    // on this 0 as their answer.
    r = 0;
    // The id of a registered message is known only at run time, so it cannot be a case label and
    // is compared here. The test for zero keeps an unregistered id from matching WM_NULL, whose
    // value is 0, and treating its lParam as a FINDREPLACEW pointer. The return value of
    // OnFR_FindMsgString only decides whether the message counts as handled; r stays 0.
    if (e_IdFindMsgString && message == e_IdFindMsgString)
        return OnFR_FindMsgString(reinterpret_cast<FINDREPLACEW*>(lParam)) != 0;

    // Von picks the family, and the method of that family picks the handler. Moving a message to
    // another family means changing both the table and the method that lists it, since In<F> ties
    // the two together at compile time.
    switch (fensterfamilie::Von(message)) {
    case Familie::Leben:
        return LebensNachricht(message, wParam, lParam, r);
    case Familie::Lage:
        return LageNachricht(message, wParam, lParam, r);
    case Familie::Zeichnen:
        return ZeichenNachricht(message, wParam, lParam, r);
    case Familie::Maus:
        return MausNachricht(message, wParam, lParam, r);
    case Familie::Rand:
        return RandNachricht(message, wParam, lParam, r);
    case Familie::Zeiger:
        return ZeigerNachricht(message, wParam, lParam, r);
    case Familie::Tasten:
        return TastenNachricht(message, wParam, lParam, r);
    case Familie::Befehle:
        return BefehlsNachricht(message, wParam, lParam, r);
    case Familie::Keine:
        break;
    }
    return 0;
}

// Anlegen, Schließen, Aktivierung, Fokus, Schrift.
int CFenster::LebensNachricht(unsigned int message, unsigned long long wParam, long long lParam,
                              long long& r) {
    // The return codes here and in the other family methods match the default handlers below.
    // Where the default forwards to DefWindowProcW itself, the case returns 1; returning 0 there
    // would run the system default twice. Where the default only returns a fixed value, the case
    // usually returns 0, so that WndProc still calls DefWindowProcW afterwards.
    const unsigned int lo = LOWORD(wParam);
    const unsigned int hi = HIWORD(wParam);
    constexpr Familie F = Familie::Leben;
    switch (message) {
    case In<F>(WM_ACTIVATE):
        r = OnActivate(lo, hi, reinterpret_cast<HWND>(lParam));
        ::SetFocus(m_hWnd);
        return 1;
    case In<F>(WM_SETFOCUS):
        r = OnSetFocus(reinterpret_cast<HWND>(wParam));
        return 0;
    case In<F>(WM_KILLFOCUS):
        r = OnKillFocus(reinterpret_cast<HWND>(wParam));
        return 0;
    case In<F>(WM_ENABLE):
        r = OnEnable(static_cast<int>(wParam));
        return 1;
    case In<F>(WM_CLOSE):
        // OnClose is a question: nonzero agrees and the window is destroyed here, 0 keeps it open.
        // The case returns 1 either way, because DefWindowProcW would answer WM_CLOSE by
        // destroying the window and so override a refusal.
        r = OnClose();
        if (r) DestroyWindow();
        return 1;
    case In<F>(WM_SHOWWINDOW):
        r = OnShowWindow(static_cast<int>(wParam), static_cast<unsigned long>(lParam));
        return 0;
    case In<F>(WM_CANCELMODE):
        r = OnCancelmode();
        return 1;
    case In<F>(WM_CHILDACTIVATE):
        r = OnChildActivate();
        return 1;
    case In<F>(WM_SETFONT):
        // WM_SETFONT has no result, so r keeps its 0. The redraw flag in lParam is not handed to
        // the handler.
        OnSetFont(reinterpret_cast<HFONT>(wParam));
        return 1;
    case In<F>(WM_GETFONT):
        r = reinterpret_cast<long long>(OnGetFont());
        return 1;
    case In<F>(WM_NCDESTROY):
        // WM_NCDESTROY is the last message a window receives, so a handler must not count on
        // anything arriving after it.
        r = OnNCDestroy();
        return 1;
    case In<F>(WM_NCACTIVATE):
        // For wParam 0 the result matters: Windows takes FALSE as a refusal to change the title
        // bar to its inactive look.
        r = OnNCActivate(static_cast<int>(wParam));
        return 1;
    case In<F>(WM_USER + 1):
        r = SeitenAnsichtEnde();
        return 0;
    default:
        return 0;
    }
}

// Lage und Größe, auch der Rahmen.
int CFenster::LageNachricht(unsigned int message, unsigned long long wParam, long long lParam,
                            long long& r) {
    constexpr Familie F = Familie::Lage;
    switch (message) {
    case In<F>(WM_MOVE):
        // Signed values are needed here, since a window on a monitor left of the primary one has
        // negative coordinates: x = -8 would read as 65528 with LOWORD.
        r = OnMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case In<F>(WM_SIZE): {
        // Width and height of the client area are never negative, so plain words will do: lParam
        // 0x02580320 gives cx = 800 and cy = 600. The structure lives only for the duration of the
        // call, so a handler must not keep its address.
        SIZE groesse{LOWORD(lParam), HIWORD(lParam)};
        r = OnSize(wParam, &groesse);
        return 1;
    }
    case In<F>(WM_GETMINMAXINFO):
        // The handler works through the structure behind lParam; its return value is dropped, and
        // DefWindowProcW runs after it.
        r = OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
        return 0;
    case In<F>(WM_WINDOWPOSCHANGING):
        r = OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lParam));
        return 1;
    case In<F>(WM_WINDOWPOSCHANGED):
        // DefWindowProcW produces WM_SIZE and WM_MOVE from this message. An override of
        // OnWindowPosChanged that does not forward it also silences OnSize and OnMove, because the
        // case returns 1.
        r = OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(lParam));
        return 1;
    case In<F>(WM_NCCALCSIZE):
        // When wParam is 0, lParam points to a single RECT rather than to NCCALCSIZE_PARAMS. The
        // cast still works for rgrc[0], which lies at the start of the structure, but a handler
        // must not touch the other fields in that case.
        r = OnNCCalcSize(static_cast<int>(wParam), reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam));
        return 1;
    case In<F>(WM_SIZING):
        // The rectangle is in screen coordinates and may be changed by the handler to limit or
        // snap the new size.
        r = OnSizing(wParam, reinterpret_cast<RECT*>(lParam));
        return 1;
    case In<F>(WM_MOVING):
        r = OnMoving(reinterpret_cast<RECT*>(lParam));
        return 0;
    case In<F>(WM_MDIACTIVATE):
        r = OnMdiActivate(reinterpret_cast<HWND>(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case In<F>(WM_ENTERSIZEMOVE):
        r = OnEnterSizeMove();
        return 1;
    case In<F>(WM_EXITSIZEMOVE):
        r = OnExitSizeMove();
        return 1;
    case In<F>(WM_GETTITLEBARINFOEX):
        r = OnGetTitleBarInfoEx(reinterpret_cast<TITLEBARINFOEX*>(lParam));
        return 1;
    default:
        return 0;
    }
}

// Malen, Hintergrund, eigene Steuerelemente, Farben.
int CFenster::ZeichenNachricht(unsigned int message, unsigned long long wParam, long long lParam,
                               long long& r) {
    constexpr Familie F = Familie::Zeichnen;
    switch (message) {
    case In<F>(WM_PAINT):
        // The return value of WM_Paint is not used, and r stays 0. An override has to validate the
        // update region, through BeginPaint and EndPaint or the default, or Windows keeps sending
        // WM_PAINT.
        WM_Paint(m_hWnd);
        return 1;
    case In<F>(WM_ERASEBKGND):
        // Nonzero tells Windows that the background is done; with 0, the window stays marked for
        // erasing.
        r = OnEraseBkGnd(reinterpret_cast<HDC>(wParam));
        return 1;
    case In<F>(WM_DRAWITEM):
        r = OnDrawItem(wParam, reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        return 1;
    case In<F>(WM_MEASUREITEM):
        r = OnMeasureItem(wParam, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        return 0;
    case In<F>(WM_NCPAINT): {
        // The window DC covers frame and title bar as well as the client area. It belongs to this
        // case, so OnNCPaint must neither release nor keep it, and must expect null if GetWindowDC
        // fails.
        HDC dc = ::GetWindowDC(m_hWnd);
        r = OnNCPaint(reinterpret_cast<HRGN>(wParam), dc);
        if (dc) ::ReleaseDC(m_hWnd, dc);
        return 1;
    }
    case In<F>(WM_CTLCOLOREDIT):
        // The brush itself is the message result. Windows does not free it, so a handler that
        // creates its own brush stays its owner and should keep it for reuse instead of creating
        // one per call. The same holds for the other colour messages below.
        r = reinterpret_cast<long long>(
            OnCtColorEdit(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
        return 1;
    case In<F>(WM_CTLCOLORLISTBOX):
        r = reinterpret_cast<long long>(
            OnCtColorListBox(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
        return 1;
    case In<F>(WM_CTLCOLORBTN):
        r = reinterpret_cast<long long>(
            OnCtColorBtn(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
        return 1;
    case In<F>(WM_CTLCOLORDLG):
        r = reinterpret_cast<long long>(
            OnCtColorDlg(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
        return 1;
    case In<F>(WM_CTLCOLORSCROLLBAR):
        r = reinterpret_cast<long long>(
            OnCtColorScrollBar(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
        return 1;
    case In<F>(WM_CTLCOLORSTATIC):
        r = reinterpret_cast<long long>(
            OnCtColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
        return 1;
    default:
        return 0;
    }
}

// Maus im Inneren.
int CFenster::MausNachricht(unsigned int message, unsigned long long wParam, long long lParam,
                            long long& r) {
    const unsigned int lo = LOWORD(wParam);
    const unsigned int hi = HIWORD(wParam);
    constexpr Familie F = Familie::Maus;
    switch (message) {
    case In<F>(WM_SETCURSOR):
        // Nonzero means that the cursor has been set and ends the processing; the low word of
        // lParam is the hit code, the high word the mouse message that led to this one.
        r = static_cast<long long>(
            OnSetCursor(reinterpret_cast<HWND>(wParam), LOWORD(lParam), HIWORD(lParam)));
        return 1;
    case In<F>(WM_MOUSEACTIVATE):
        r = OnMouseActivate(reinterpret_cast<HWND>(wParam), LOWORD(lParam), HIWORD(lParam));
        return 1;
    case In<F>(WM_MOUSEMOVE):
        r = OnMouseMove(wParam, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case In<F>(WM_LBUTTONDOWN):
    case In<F>(WM_LBUTTONUP):
    case In<F>(WM_LBUTTONDBLCLK):
    case In<F>(WM_RBUTTONDOWN):
    case In<F>(WM_RBUTTONUP):
    case In<F>(WM_RBUTTONDBLCLK):
    case In<F>(WM_MBUTTONDOWN):
    case In<F>(WM_MBUTTONUP):
    case In<F>(WM_MBUTTONDBLCLK): {
        // One shared copy of the point for the nine button messages. The handlers get a pointer to
        // this local variable, valid only until they return.
        POINT pt = PointAus(lParam);
        switch (message) {
        case WM_LBUTTONDOWN:
            r = OnLButtonDown(wParam, &pt);
            break;
        case WM_LBUTTONUP:
            r = OnLButtonUp(wParam, &pt);
            break;
        case WM_LBUTTONDBLCLK:
            r = OnLButtonDblClick(wParam, &pt);
            break;
        case WM_RBUTTONDOWN:
            r = OnRButtonDown(wParam, &pt);
            break;
        case WM_RBUTTONUP:
            r = OnRButtonUp(wParam, &pt);
            break;
        case WM_RBUTTONDBLCLK:
            r = OnRButtonDblClick(wParam, &pt);
            break;
        case WM_MBUTTONDOWN:
            r = OnMButtonDown(wParam, &pt);
            break;
        case WM_MBUTTONUP:
            r = OnMButtonUp(wParam, &pt);
            break;
        // Reached only for WM_MBUTTONDBLCLK, since the outer labels let in just these nine
        // messages. Adding an outer label without its own inner case would send that message to
        // OnMButtonDblClick.
        default:
            r = OnMButtonDblClick(wParam, &pt);
            break;
        }
        // DefWindowProcW still gets the click, which it needs for follow-up work such as turning
        // WM_RBUTTONUP into WM_CONTEXTMENU.
        return 0;
    }
    case In<F>(WM_MOUSEWHEEL):
        // The wheel delta is signed: one notch towards the user is -120, held in the high word as
        // 0xFF88, which would read as 65416 without the cast. The low word holds the key flags.
        // The point is in screen coordinates, unlike that of the button messages. With return 0,
        // DefWindowProcW then passes the wheel on to the parent.
        r = OnMouseWheel(static_cast<short>(hi), static_cast<short>(lo), MAKEPOINTS(lParam));
        return 0;
    case In<F>(WM_MOUSEHOVER):
        // Hover and leave messages arrive only after they were requested with TrackMouseEvent, and
        // each request is good for one of them.
        r = OnMouseHover(wParam, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case In<F>(WM_MOUSELEAVE):
        r = OnMouseLeave();
        return 0;
    default:
        return 0;
    }
}

// Maus im Nichtclientbereich.
int CFenster::RandNachricht(unsigned int message, unsigned long long wParam, long long lParam,
                            long long& r) {
    const unsigned int lo = LOWORD(wParam);
    const unsigned int hi = HIWORD(wParam);
    constexpr Familie F = Familie::Rand;
    switch (message) {
    case In<F>(WM_NCHITTEST):
        // The result is a hit code such as HTCLIENT or HTCAPTION. Windows uses it to choose
        // between client and non-client mouse messages, so an override here decides which handlers
        // run next.
        r = OnNCHitTest(PunktAus(lParam));
        return 1;
    case In<F>(WM_NCMOUSEMOVE):
        r = OnNCMouseMove(wParam, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case In<F>(WM_NCLBUTTONDOWN):
        // wParam carries the hit code, and the point is in screen coordinates. The case returns 1,
        // so an override that does not call the base method switches off what DefWindowProcW does
        // with the click, such as dragging by the title bar or sizing at the border.
        r = OnNCLButtonDown(wParam, PunktAus(lParam));
        return 1;
    case In<F>(WM_NCRBUTTONDOWN):
        r = OnNCRButtonDown(wParam, PunktAus(lParam));
        return 1;
    case In<F>(WM_NCMBUTTONDOWN):
        r = OnNCMButtonDown(wParam, PunktAus(lParam));
        return 1;
    case In<F>(WM_NCLBUTTONUP):
        r = OnNCLButtonUp(wParam, PunktAus(lParam));
        return 1;
    case In<F>(WM_NCRBUTTONUP):
        r = OnNCRButtonUp(wParam, PunktAus(lParam));
        return 1;
    case In<F>(WM_NCMBUTTONUP):
        r = OnNCMButtonUp(wParam, PunktAus(lParam));
        return 1;
    case In<F>(WM_NCLBUTTONDBLCLK):
        r = OnNCLButtonDblClick(wParam, PunktAus(lParam));
        return 1;
    case In<F>(WM_NCRBUTTONDBLCLK):
        r = OnNCRButtonDblClick(wParam, PunktAus(lParam));
        return 1;
    case In<F>(WM_NCMBUTTONDBLCLK):
        r = OnNCMButtonDblClick(wParam, PunktAus(lParam));
        return 1;
    case In<F>(WM_NCXBUTTONDOWN):
        // For the X buttons wParam is shared: the low word is the hit code, the high word names
        // the button, 1 for XBUTTON1 and 2 for XBUTTON2.
        r = OnNCXButtonDown(lo, hi, PunktAus(lParam));
        return 1;
    case In<F>(WM_NCXBUTTONUP):
        r = OnNCXButtonUp(lo, hi, PunktAus(lParam));
        return 1;
    case In<F>(WM_NCXBUTTONDBLCLK):
        r = OnNCXButtonDblClick(lo, hi, PunktAus(lParam));
        return 1;
    case In<F>(WM_NCMOUSEHOVER):
        r = OnNCMouseHover(wParam, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case In<F>(WM_NCMOUSELEAVE):
        r = OnNCMouseLeave();
        return 0;
    default:
        return 0;
    }
}

// Zeiger (Stift, Berührung).
int CFenster::ZeigerNachricht(unsigned int message, unsigned long long wParam, long long lParam,
                              long long& r) {
    constexpr Familie F = Familie::Zeiger;
    switch (message) {
    case In<F>(WM_POINTERUPDATE):
        // wParam is passed on undivided; the pointer id is in its low word and flags are in the
        // high word for this message. The point is in screen coordinates. DefWindowProcW can turn
        // pointer input into mouse messages, so an override that does not forward it may also cut
        // off the mouse handlers.
        r = OnPointerUpdate(wParam, PunktAus(lParam));
        return 1;
    case In<F>(WM_POINTERDOWN):
        r = OnPointerDown(wParam, PunktAus(lParam));
        return 1;
    case In<F>(WM_POINTERUP):
        r = OnPointerUp(wParam, PunktAus(lParam));
        return 1;
    case In<F>(WM_POINTERENTER):
        r = OnPointerEnter(wParam, PunktAus(lParam));
        return 1;
    case In<F>(WM_POINTERLEAVE):
        r = OnPointerLeave(wParam, PunktAus(lParam));
        return 1;
    case In<F>(WM_POINTERWHEEL):
        r = OnPointerWheel(wParam, PunktAus(lParam));
        return 1;
    case In<F>(WM_POINTERHWHEEL):
        r = OnPointerHWheel(wParam, PunktAus(lParam));
        return 1;
    default:
        return 0;
    }
}

// Tastatur.
int CFenster::TastenNachricht(unsigned int message, unsigned long long wParam, long long lParam,
                              long long& r) {
    constexpr Familie F = Familie::Tasten;
    switch (message) {
    case In<F>(WM_NEXTDLGCTL):
        // The low word of lParam decides how wParam is read: nonzero means that wParam is the
        // handle of the control to focus, 0 means that it is a direction, with 0 for the next
        // control and nonzero for the previous one.
        r = OnNextDlgCtl(LOWORD(lParam) != 0, wParam);
        return 1;
    case In<F>(WM_KEYDOWN):
        r = OnKeyDown(wParam, lParam);
        return 0;
    case In<F>(WM_KEYUP):
        r = OnKeyUp(wParam, lParam);
        return 0;
    case In<F>(WM_CHAR):
        // Splits lParam into repeat count, scan code and flag byte. For 0x001E0001 that is 1, 0x1E
        // and 0; for 0xC01E0001 the flag byte is 0xC0. The masks also cut off the sign bits that
        // the shift of a negative lParam would bring in.
        r = OnChar(wParam, LOWORD(lParam), (lParam >> 16) & 0xFF, (lParam >> 24) & 0xFF);
        return 0;
    default:
        return 0;
    }
}

// Befehle, Benachrichtigungen, Menüs, Rollbalken, Zeitgeber.
int CFenster::BefehlsNachricht(unsigned int message, unsigned long long wParam, long long lParam,
                               long long& r) {
    const unsigned int lo = LOWORD(wParam);
    const unsigned int hi = HIWORD(wParam);
    constexpr Familie F = Familie::Befehle;
    switch (message) {
    case In<F>(WM_NOTIFY): {
        auto* kopf = reinterpret_cast<NMHDR*>(lParam);
        // Without a header there is nothing to hand out, so neither the own handler nor the views
        // are called and the message goes to the default.
        if (!kopf) return 0;
        // The window's own handler comes first, then the registered views. Both see the same
        // header, so OnNotify can alter it before the views read it.
        r = OnNotify(kopf->idFrom, kopf->code, kopf, kopf->hwndFrom);
        VerteileNotify(kopf->idFrom, kopf->code, kopf, kopf->hwndFrom);
        return 0;
    }
    case In<F>(WM_COMMAND): {
        auto steuerelement = reinterpret_cast<HWND>(lParam);
        // The low word is the id, the high word the notification code. Menu commands carry code 0
        // and accelerators code 1, both with a null control handle, so a handler must not assume
        // that steuerelement is set.
        r = OnCommand(static_cast<int>(lo), static_cast<int>(hi), steuerelement);
        VerteileCommand(static_cast<int>(lo), static_cast<int>(hi), steuerelement);
        return 0;
    }
    case In<F>(WM_TIMER):
        r = OnTimer(wParam);
        return 0;
    case In<F>(WM_HSCROLL):
        // lo is the scroll request, and hi holds a position only for SB_THUMBPOSITION and
        // SB_THUMBTRACK. That position has just 16 bits; for larger ranges a handler should ask
        // GetScrollInfo. The handle is null when the window's own standard scroll bar sent the
        // message.
        r = OnHScroll(lo, hi, reinterpret_cast<HWND>(lParam));
        return 0;
    case In<F>(WM_VSCROLL):
        r = OnVScroll(lo, hi, reinterpret_cast<HWND>(lParam));
        return 0;
    case In<F>(WM_INITMENU):
        r = OnInitMenu(reinterpret_cast<HMENU>(wParam));
        return 1;
    case In<F>(WM_INITMENUPOPUP):
        r = OnInitMenuPopup(reinterpret_cast<HMENU>(wParam), LOWORD(lParam), HIWORD(lParam));
        return 0;
    case In<F>(WM_MENUSELECT):
        // Flags first, item second, the reverse of their order in wParam; OnMenuSelect swaps them
        // back when it rebuilds the message. When a menu closes, the flags are 0xFFFF and the menu
        // handle is null.
        r = OnMenuSelect(hi, lo, reinterpret_cast<HMENU>(lParam));
        return 1;
    case In<F>(WM_MENUCHAR):
        // The high word of the result tells Windows what to do, one of the MNC_ values, and the
        // low word can name the menu item.
        r = OnMenuChar(lo, hi, reinterpret_cast<HMENU>(lParam));
        return 1;
    case In<F>(WM_MENUGETOBJECT):
        r = OnMenuGetObject(reinterpret_cast<MENUGETOBJECTINFO*>(lParam));
        return 0;
    case In<F>(WM_PARENTNOTIFY): {
        const unsigned int ereignis = lo;
        // For a child being created or destroyed, the high word is the child's id and lParam its
        // handle. For a click, lParam holds coordinates instead, so the two groups must not share
        // a branch.
        if (ereignis == WM_CREATE || ereignis == WM_DESTROY) {
            r = OnParentNotify(ereignis, static_cast<int>(hi), reinterpret_cast<HWND>(lParam));
        } else if (ereignis == WM_LBUTTONDOWN || ereignis == WM_RBUTTONDOWN || ereignis == WM_MBUTTONDOWN ||
                   ereignis == WM_XBUTTONDOWN) {
            // The point is relative to the client area of this window, not of the child that was
            // clicked.
            POINT pt = PointAus(lParam);
            r = OnNotifyParentClick(ereignis, &pt);
        } else {
            // Seen only by a caller that reads the result of MessageProc itself; WndProc drops it
            // because the case returns 0.
            r = 1;
        }
        return 0;
    }
    default:
        return 0;
    }
}

// ---------------------------------------------------------------------------------------------
// Anlegen und Zerstören

long long CFenster::WM_Create(CREATESTRUCTW* cs, HWND hwnd) {
    // Handle and registration come before the default processing and OnCreate, so that code
    // reached from there already finds a complete window object.
    m_hWnd.SetzeHandle(hwnd);
    KvXAddWinObjekt(this);
    // By the rule for WM_CREATE, -1 refuses the window. OnCreate is then skipped, so an override
    // can rely on the default processing having succeeded.
    if (DefWindowProcW(WM_CREATE, 0, reinterpret_cast<long long>(cs)) == -1) return -1;
    return OnCreate(cs);
}

// Takes the window apart in a fixed order: first its ties to the frame, then the OnDestroy hook,
// then the registered objects, and the object's own state last.
void CFenster::WM_Destroy() {
    // Kept in a local variable because the loop below still needs the handle after OnDestroy has
    // run. That loop ends only when no object is found for this handle, so each removal really has
    // to take its entry out.
    HWND hwnd = m_hWnd;
    CFenster* frame = GetFrameParent();
    // Das Rahmenmerkmal setzt nur der Konstruktor von KvFrameFenster.
    if (m_DockManager.IsDocking() && frame && frame->IsFrame())
        static_cast<KvFrameFenster*>(frame)->EntferneDockFenster(this);
    // A view must leave the lists of its frame before it goes away; VerteileCommand and
    // VerteileNotify would otherwise still find its pointer registered and call through it.
    if (m_bAnsicht && frame) {
        frame->KvXClearCommandMessage(this);
        frame->KvXClearNotifyMessage(this);
    }
    // At this point m_hWnd and the registration are still in place, so an override can use the
    // window for its own cleanup.
    OnDestroy();
    // Alle Objekte dieses Fensters austragen, auch Aliase, die später eingetragen wurden.
    while (CFenster* objekt = KvXFindeWinObjekt(hwnd))
        KvXEntferneWinObjekt(objekt);
    // Has to stay last: the steps above still read m_hWnd, m_DockManager and m_bAnsicht.
    Init();
}

// The default stores the window title from cs, among other things. An override that returns 0
// makes the creation of the window fail.
long long CFenster::OnNCCreate(HWND /*hwnd*/, CREATESTRUCTW* cs, unsigned long long wParam) {
    return DefWindowProcW(WM_NCCREATE, wParam, reinterpret_cast<long long>(cs));
}

// Draws nothing itself; DefWindowProcW validates the update region, which stops the stream of
// WM_PAINT messages.
long long CFenster::WM_Paint(HWND /*hwnd*/) {
    return DefWindowProcW(WM_PAINT, 0, 0);
}

// ---------------------------------------------------------------------------------------------
// Vorgaben der Handler: entweder ein fester Wert oder die eigene Nachricht an DefWindowProcW

long long CFenster::OnCancelmode() {
    // The default ends menu tracking and scroll bar input and releases the mouse capture, so an
    // override should normally call it too.
    return DefWindowProcW(WM_CANCELMODE, 0, 0);
}
long long CFenster::OnActivate(int zustand, int minimiert, HWND anderes) {
    // Rebuilds wParam from the two halves that LebensNachricht split: state in the low word, the
    // minimized flag in the high word.
    return DefWindowProcW(WM_ACTIVATE, MAKEWPARAM(zustand, minimiert), reinterpret_cast<long long>(anderes));
}
long long CFenster::OnChildActivate() {
    return DefWindowProcW(WM_CHILDACTIVATE, 0, 0);
}
// Agrees to closing; LebensNachricht then destroys the window. An override returns 0 to keep it
// open, for example after a cancelled prompt to save.
long long CFenster::OnClose() {
    return 1;
}
long long CFenster::OnCommand(int /*id*/, int /*code*/, HWND /*steuerelement*/) {
    return 0;
}
// 0 lets the creation go on; an override returns -1 to refuse it.
long long CFenster::OnCreate(CREATESTRUCTW* /*cs*/) {
    return 0;
}
long long CFenster::OnChar(unsigned long long, unsigned int, unsigned int, unsigned int) {
    return 0;
}

// Shared path for the six colour handlers. The message must match the kind of control, because the
// default chooses colours and brush by it. As a free function it can reach DefWindowProcW only as
// long as that method is public.
static HBRUSH FarbeWeiter(CFenster* f, unsigned int message, HDC hdc, HWND hwnd) {
    return reinterpret_cast<HBRUSH>(f->DefWindowProcW(message, reinterpret_cast<unsigned long long>(hdc),
                                                      reinterpret_cast<long long>(hwnd)));
}
HBRUSH CFenster::OnCtColorStatic(HDC hdc, HWND hwnd) {
    return FarbeWeiter(this, WM_CTLCOLORSTATIC, hdc, hwnd);
}
HBRUSH CFenster::OnCtColorEdit(HDC hdc, HWND hwnd) {
    return FarbeWeiter(this, WM_CTLCOLOREDIT, hdc, hwnd);
}
HBRUSH CFenster::OnCtColorBtn(HDC hdc, HWND hwnd) {
    return FarbeWeiter(this, WM_CTLCOLORBTN, hdc, hwnd);
}
HBRUSH CFenster::OnCtColorDlg(HDC hdc, HWND hwnd) {
    return FarbeWeiter(this, WM_CTLCOLORDLG, hdc, hwnd);
}
HBRUSH CFenster::OnCtColorListBox(HDC hdc, HWND hwnd) {
    return FarbeWeiter(this, WM_CTLCOLORLISTBOX, hdc, hwnd);
}
HBRUSH CFenster::OnCtColorScrollBar(HDC hdc, HWND hwnd) {
    return FarbeWeiter(this, WM_CTLCOLORSCROLLBAR, hdc, hwnd);
}

// Empty on purpose of the dispatch: WM_Destroy does the deregistration itself, so an override does
// not have to call this one.
void CFenster::OnDestroy() {}
long long CFenster::OnDrawItem(unsigned long long id, DRAWITEMSTRUCT* dis) {
    return DefWindowProcW(WM_DRAWITEM, id, reinterpret_cast<long long>(dis));
}
// DefWindowProcW fills with the brush of the window class and returns 0 if the class has none.
long long CFenster::OnEraseBkGnd(HDC hdc) {
    return DefWindowProcW(WM_ERASEBKGND, reinterpret_cast<unsigned long long>(hdc), 0);
}
long long CFenster::OnEnable(int aktiv) {
    return DefWindowProcW(WM_ENABLE, aktiv, 0);
}
// 0 makes MessageProc report the find message as not handled.
long long CFenster::OnFR_FindMsgString(FINDREPLACEW* /*fr*/) {
    return 0;
}
HFONT CFenster::OnGetFont() {
    return reinterpret_cast<HFONT>(DefWindowProcW(WM_GETFONT, 0, 0));
}
long long CFenster::OnGetTitleBarInfoEx(TITLEBARINFOEX* info) {
    return DefWindowProcW(WM_GETTITLEBARINFOEX, 0, reinterpret_cast<long long>(info));
}
long long CFenster::OnInitMenu(HMENU menue) {
    return DefWindowProcW(WM_INITMENU, reinterpret_cast<unsigned long long>(menue), 0);
}
long long CFenster::OnMenuSelect(unsigned int merkmale, unsigned int eintrag, HMENU menue) {
    return DefWindowProcW(WM_MENUSELECT, MAKEWPARAM(eintrag, merkmale), reinterpret_cast<long long>(menue));
}
long long CFenster::OnKillFocus(HWND /*neu*/) {
    return 0;
}
long long CFenster::OnKeyUp(unsigned long long, long long) {
    return 0;
}
long long CFenster::OnKeyDown(unsigned long long, long long) {
    return 0;
}
// The 0 in this and the other client button handlers is only a placeholder result: MausNachricht
// returns 0 for them, and DefWindowProcW gives the real answer.
long long CFenster::OnLButtonDown(unsigned long long, POINT*) {
    return 0;
}
long long CFenster::OnLButtonUp(unsigned long long, POINT*) {
    return 0;
}
long long CFenster::OnLButtonDblClick(unsigned long long, POINT*) {
    return 0;
}
long long CFenster::OnRButtonDown(unsigned long long, POINT*) {
    return 0;
}
long long CFenster::OnRButtonUp(unsigned long long, POINT*) {
    return 0;
}
long long CFenster::OnRButtonDblClick(unsigned long long, POINT*) {
    return 0;
}
long long CFenster::OnMButtonDown(unsigned long long, POINT*) {
    return 0;
}
long long CFenster::OnMButtonUp(unsigned long long, POINT*) {
    return 0;
}
long long CFenster::OnMButtonDblClick(unsigned long long, POINT*) {
    return 0;
}
// Puts character and menu type back into the low and high word from which BefehlsNachricht took
// them.
long long CFenster::OnMenuChar(unsigned int zeichen, unsigned int menueArt, HMENU menue) {
    return DefWindowProcW(WM_MENUCHAR, MAKEWPARAM(zeichen, menueArt), reinterpret_cast<long long>(menue));
}
long long CFenster::OnMdiActivate(HWND, HWND) {
    return 0;
}
long long CFenster::OnMoving(RECT*) {
    return 0;
}
long long CFenster::OnMove(short, short) {
    return 0;
}
long long CFenster::OnMenuGetObject(MENUGETOBJECTINFO*) {
    return 0;
}
// The 1 does not reach Windows, since the case for WM_INITMENUPOPUP returns 0 and the default
// answers.
long long CFenster::OnInitMenuPopup(HMENU, unsigned int, int) {
    return 1;
}
long long CFenster::OnMeasureItem(unsigned long long, MEASUREITEMSTRUCT*) {
    return 0;
}
long long CFenster::OnMouseLeave() {
    return 0;
}
long long CFenster::OnMouseHover(unsigned long long, short, short) {
    return 0;
}
// This 1 is dropped in the same way, so it does not mark the mouse move as handled.
long long CFenster::OnMouseMove(unsigned long long, short, short) {
    return 1;
}
long long CFenster::OnMouseWheel(short, short, POINTS) {
    return 0;
}
// The default asks the parent window first, then decides whether the click activates the window.
long long CFenster::OnMouseActivate(HWND oberstes, unsigned int trefferCode, unsigned int message) {
    return DefWindowProcW(WM_MOUSEACTIVATE, reinterpret_cast<unsigned long long>(oberstes),
                          MAKELPARAM(trefferCode, message));
}
long long CFenster::OnNCActivate(int aktiv) {
    return DefWindowProcW(WM_NCACTIVATE, aktiv, 0);
}
long long CFenster::OnNCCalcSize(int berechneGueltig, NCCALCSIZE_PARAMS* params) {
    return DefWindowProcW(WM_NCCALCSIZE, berechneGueltig, reinterpret_cast<long long>(params));
}
long long CFenster::OnNCDestroy() {
    return DefWindowProcW(WM_NCDESTROY, 0, 0);
}
// Overrides often call this first and change only some answers, for example turning HTCLIENT into
// HTCAPTION to make an area draggable.
long long CFenster::OnNCHitTest(KvPoint pt) {
    return DefWindowProcW(WM_NCHITTEST, 0, PunktParam(pt));
}
long long CFenster::OnNCLButtonDown(unsigned long long t, KvPoint pt) {
    return DefWindowProcW(WM_NCLBUTTONDOWN, t, PunktParam(pt));
}
long long CFenster::OnNCRButtonDown(unsigned long long t, KvPoint pt) {
    return DefWindowProcW(WM_NCRBUTTONDOWN, t, PunktParam(pt));
}
long long CFenster::OnNCMButtonDown(unsigned long long t, KvPoint pt) {
    return DefWindowProcW(WM_NCMBUTTONDOWN, t, PunktParam(pt));
}
// Joins hit code and button again, in the reverse of the split in RandNachricht; swapping the
// arguments would report a wrong button and a wrong hit area.
long long CFenster::OnNCXButtonDown(unsigned int t, unsigned int knopf, KvPoint pt) {
    return DefWindowProcW(WM_NCXBUTTONDOWN, MAKEWPARAM(t, knopf), PunktParam(pt));
}
long long CFenster::OnNCLButtonUp(unsigned long long t, KvPoint pt) {
    return DefWindowProcW(WM_NCLBUTTONUP, t, PunktParam(pt));
}
long long CFenster::OnNCRButtonUp(unsigned long long t, KvPoint pt) {
    return DefWindowProcW(WM_NCRBUTTONUP, t, PunktParam(pt));
}
long long CFenster::OnNCMButtonUp(unsigned long long t, KvPoint pt) {
    return DefWindowProcW(WM_NCMBUTTONUP, t, PunktParam(pt));
}
long long CFenster::OnNCXButtonUp(unsigned int t, unsigned int knopf, KvPoint pt) {
    return DefWindowProcW(WM_NCXBUTTONUP, MAKEWPARAM(t, knopf), PunktParam(pt));
}
long long CFenster::OnNCLButtonDblClick(unsigned long long t, KvPoint pt) {
    return DefWindowProcW(WM_NCLBUTTONDBLCLK, t, PunktParam(pt));
}
long long CFenster::OnNCRButtonDblClick(unsigned long long t, KvPoint pt) {
    return DefWindowProcW(WM_NCRBUTTONDBLCLK, t, PunktParam(pt));
}
long long CFenster::OnNCMButtonDblClick(unsigned long long t, KvPoint pt) {
    return DefWindowProcW(WM_NCMBUTTONDBLCLK, t, PunktParam(pt));
}
long long CFenster::OnNCXButtonDblClick(unsigned int t, unsigned int knopf, KvPoint pt) {
    return DefWindowProcW(WM_NCXBUTTONDBLCLK, MAKEWPARAM(t, knopf), PunktParam(pt));
}
long long CFenster::OnNCMouseMove(unsigned long long, short, short) {
    return 0;
}
long long CFenster::OnNCMouseHover(unsigned long long, short, short) {
    return 0;
}
long long CFenster::OnNCMouseLeave() {
    return 0;
}
// The supplied DC is not needed here, because DefWindowProcW draws the frame with a DC of its own.
// It is meant for overrides that paint there themselves.
long long CFenster::OnNCPaint(HRGN region, HDC /*hdc*/) {
    return DefWindowProcW(WM_NCPAINT, reinterpret_cast<unsigned long long>(region), 0);
}
// Weiter an die Vorgabe: im Dialog antwortet sie 0, und erst dann setzt der Dialogmanager den Fokus
// weiter. Eine feste 1 hieße "erledigt", und Tab bliebe in jedem Dialog wirkungslos.
long long CFenster::OnNextDlgCtl(bool handle, unsigned long long wParam) {
    // Restores the flag that TastenNachricht took from the low word of lParam; without it,
    // DefWindowProcW could not tell a control handle in wParam from a direction.
    return DefWindowProcW(WM_NEXTDLGCTL, wParam, MAKELPARAM(handle ? 1 : 0, 0));
}
long long CFenster::OnNotify(unsigned long long, unsigned int, void*, HWND) {
    return 0;
}
long long CFenster::OnNotifyParentClick(unsigned int, POINT*) {
    return 0;
}
long long CFenster::OnParentNotify(unsigned int, int, HWND) {
    return 0;
}
long long CFenster::OnPointerEnter(unsigned long long w, KvPoint pt) {
    return DefWindowProcW(WM_POINTERENTER, w, PunktParam(pt));
}
long long CFenster::OnPointerDown(unsigned long long w, KvPoint pt) {
    return DefWindowProcW(WM_POINTERDOWN, w, PunktParam(pt));
}
long long CFenster::OnPointerUpdate(unsigned long long w, KvPoint pt) {
    return DefWindowProcW(WM_POINTERUPDATE, w, PunktParam(pt));
}
long long CFenster::OnPointerLeave(unsigned long long w, KvPoint pt) {
    return DefWindowProcW(WM_POINTERLEAVE, w, PunktParam(pt));
}
long long CFenster::OnPointerUp(unsigned long long w, KvPoint pt) {
    return DefWindowProcW(WM_POINTERUP, w, PunktParam(pt));
}
long long CFenster::OnPointerWheel(unsigned long long w, KvPoint pt) {
    return DefWindowProcW(WM_POINTERWHEEL, w, PunktParam(pt));
}
long long CFenster::OnPointerHWheel(unsigned long long w, KvPoint pt) {
    return DefWindowProcW(WM_POINTERHWHEEL, w, PunktParam(pt));
}
// The default offers the message to the parent window first and sets the class cursor in the
// client area if the parent did not deal with it. The result is a plain yes or no, so narrowing it
// to int loses nothing.
int CFenster::OnSetCursor(HWND hwnd, unsigned int trefferCode, unsigned int message) {
    return static_cast<int>(DefWindowProcW(WM_SETCURSOR, reinterpret_cast<unsigned long long>(hwnd),
                                           MAKELPARAM(trefferCode, message)));
}
long long CFenster::OnSetFocus(HWND) {
    return 0;
}
long long CFenster::OnShowWindow(int, unsigned long) {
    return 0;
}
// Accepts null and then reports size 0 by 0. Otherwise width and height go back into the low and
// high word, so 800 by 600 becomes 0x02580320 again.
long long CFenster::OnSize(unsigned long long art, SIZE* groesse) {
    return DefWindowProcW(WM_SIZE, art, groesse ? MAKELPARAM(groesse->cx, groesse->cy) : 0);
}
long long CFenster::OnSizing(unsigned long long kante, RECT* rect) {
    return DefWindowProcW(WM_SIZING, kante, reinterpret_cast<long long>(rect));
}
long long CFenster::OnEnterSizeMove() {
    return DefWindowProcW(WM_ENTERSIZEMOVE, 0, 0);
}
long long CFenster::OnExitSizeMove() {
    return DefWindowProcW(WM_EXITSIZEMOVE, 0, 0);
}
long long CFenster::OnTimer(unsigned long long) {
    return 0;
}
// Keep this call in overrides that still need OnMove or OnSize, as both messages are produced
// here.
long long CFenster::OnWindowPosChanged(WINDOWPOS* wp) {
    return DefWindowProcW(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<long long>(wp));
}
// For windows with a sizing border or the overlapped style, the default sends WM_GETMINMAXINFO to
// apply the size limits; an override that does not forward loses that check.
long long CFenster::OnWindowPosChanging(WINDOWPOS* wp) {
    return DefWindowProcW(WM_WINDOWPOSCHANGING, 0, reinterpret_cast<long long>(wp));
}
// Passes TRUE as the redraw flag, since the handler receives only the font. The caller still owns
// the font and has to keep it alive while the window uses it.
long long CFenster::OnSetFont(HFONT font) {
    return DefWindowProcW(WM_SETFONT, reinterpret_cast<unsigned long long>(font), TRUE);
}
