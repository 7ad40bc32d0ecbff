// CFenster: Grundklasse jedes Fensterobjekts der Bibliothek und des Programms. Ein Objekt umhüllt
// höchstens ein natives Fenster, legt es an oder hängt sich an ein vorhandenes, trägt Artmerkmale
// (Ansicht, Rahmen, Dialog, ...) statt Typabfragen, ein kleines Rollmodell, die Zuhörerlisten für
// WM_COMMAND und WM_NOTIFY und den Andock-Verwalter. Die Nachrichten erreichen die virtuellen
// Handler über MessageProc (CFensterDispatch.cpp); dazu kommt eine Familie dünner Hüllen über die
// Fensterfunktionen des Systems (CFensterFunktionen.cpp).
//
// Die Reihenfolge der virtuellen Funktionen ist festgelegt: abgeleitete Klassen (auch in anderen
// Modulen) hängen ihre eigenen dahinter an. Nichts umstellen, nichts dazwischen einfügen.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvHandleHalter.h"
#include "gantrel/base/KvListe.h"
#include "gantrel/base/KvRect.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvDockManager.h"
#include "gantrel/window/KvFensterListe.h"
#include "gantrel/window/KvMenue.h"

#include <commctrl.h>
#include <commdlg.h>

// Declared by name only, because this class uses them just through pointers and references. A
// source file that touches their members needs the full definitions.
class ZeichenDC;
class KvXFont;
struct tag_pi;

// Tells the handle holder what is special about windows: which handle type it keeps, which value
// counts as empty and which call ends the window. m_hWnd is the member built on it.
struct KvFensterArt {
    using Handle = HWND;
    static constexpr bool NieImDestruktor = true;
    static Handle Leer() { return nullptr; }
    // The system accepts this call only on the thread that created the window. WM_DESTROY and
    // WM_NCDESTROY are delivered before it returns, so window handlers run inside it.
    static BOOL Gib(Handle h) { return ::DestroyWindow(h); }
};

// Inline getters and derived classes reach the data members at fixed offsets. Besides the order of
// the virtual functions, the order, number and size of the fields are therefore shared with other
// modules, and changing them means rebuilding every module that uses this header.
class GANTREL_API CFenster {
    // Die Fensterprozeduren setzen das Handle bei WM_NCCREATE, bevor es sonst jemand kennt.
    friend struct KvXFensterZugang;

public:
    CFenster();
    // Explicit, so that a bare HWND is not quietly turned into a temporary object where a CFenster
    // is expected.
    explicit CFenster(HWND hwnd);
    // Wants a non-const source, and a copy constructor generated for a derived class inherits that
    // demand. A const CFenster does not fit here: in direct initialisation it converts through
    // operator HWND and lands in the HWND constructor, which sees only the handle.
    CFenster(CFenster& anderes);
    CFenster& operator=(CFenster& anderes);
    // A const CFenster on the right-hand side also ends up here, since the overload above wants a
    // non-const source. The object converts to its HWND, and nothing but the handle arrives.
    CFenster& operator=(HWND hwnd);

    // ---- virtuelle Funktionen, feste Reihenfolge ----
    virtual long long WM_Create(CREATESTRUCTW* cs, HWND hwnd);
    virtual void WM_Destroy();
    // Holds the third place in the virtual order and cannot move either. When this body runs the
    // derived parts are already gone, so a virtual call made from it reaches the CFenster version
    // of the function.
    virtual ~CFenster();
    virtual bool AttachWnd(HWND hwnd);
    virtual void AdjustClient(RECT* rect) const;
    virtual long long DefWindowProcW(unsigned int message, unsigned long long wParam, long long lParam);
    virtual int DestroyWindow();
    virtual bool DetachWnd();
    virtual void CalcSize(RECT* rect);
    virtual long long OnCancelmode();
    virtual bool Create(const wchar_t* klasse, unsigned long exStil, const wchar_t* titel, unsigned long stil,
                        const KvRect& rect, HWND parent, HMENU menue);
    // Takes width and height as separate numbers. The system sends WM_NCCREATE and WM_CREATE from
    // within its creation call, so creation handlers run before Create has returned its result to
    // the caller.
    virtual bool Create(const wchar_t* klasse, unsigned long exStil, const wchar_t* titel, unsigned long stil,
                        int x, int y, int breite, int hoehe, HWND parent, HMENU menue);
    virtual int FrameChanged();
    virtual KvRect GetClientRect() const;
    virtual unsigned long HitTest(KvPoint pt);
    virtual KvMenue GetMenu();
    virtual long long OnActivate(int zustand, int minimiert, HWND anderes);
    virtual long long OnChildActivate();
    // WM_CLOSE is only a request. It is the system's default handling that destroys the window, so
    // a message kept away from the default leaves the window open.
    virtual long long OnClose();
    // WM_COMMAND carries a null steuerelement for menus and accelerators, with code 0 for a menu
    // and 1 for an accelerator. Only with a non-null handle is code a notification from a control.
    virtual long long OnCommand(int id, int code, HWND steuerelement);
    // For WM_CREATE, 0 lets creation go on and -1 makes it fail. WM_NCCREATE uses the opposite
    // sense, see OnNCCreate.
    virtual long long OnCreate(CREATESTRUCTW* cs);
    // In a Unicode window zeichen is one UTF-16 unit, so a character beyond U+FFFF comes as two
    // calls, high surrogate first.
    virtual long long OnChar(unsigned long long zeichen, unsigned int wiederholung, unsigned int scanCode,
                             unsigned int merkmale);
    // The system paints with the brush answered to a WM_CTLCOLOR message but does not delete it.
    // The brush must outlive the call and should be kept and reused; a new one per message would
    // use up GDI objects. The same holds for the other OnCtColor handlers.
    virtual HBRUSH OnCtColorStatic(HDC hdc, HWND hwnd);
    virtual HBRUSH OnCtColorEdit(HDC hdc, HWND hwnd);
    virtual HBRUSH OnCtColorBtn(HDC hdc, HWND hwnd);
    virtual HBRUSH OnCtColorDlg(HDC hdc, HWND hwnd);
    virtual HBRUSH OnCtColorListBox(HDC hdc, HWND hwnd);
    virtual HBRUSH OnCtColorScrollBar(HDC hdc, HWND hwnd);
    // At WM_DESTROY the child windows still exist and can be asked for their contents. By
    // WM_NCDESTROY they are gone.
    virtual void OnDestroy();
    virtual long long OnDrawItem(unsigned long long id, DRAWITEMSTRUCT* dis);
    // For WM_ERASEBKGND a nonzero answer means the background is done. Zero leaves it marked for
    // erasing, which BeginPaint later reports in fErase.
    virtual long long OnEraseBkGnd(HDC hdc);
    virtual long long OnEnable(int aktiv);
    // The find dialog talks to its owner through a registered message whose number is known only
    // at run time, so it cannot be a case label. With FR_DIALOGTERM in the flags the dialog is
    // closing, and its handle must not be used afterwards.
    virtual long long OnFR_FindMsgString(FINDREPLACEW* fr);
    // An overlapped window receives its first WM_GETMINMAXINFO before WM_NCCREATE, hence before
    // the point at which the window procedures set the handle.
    virtual long long OnGetMinMaxInfo(MINMAXINFO* mmi);
    virtual HFONT OnGetFont();
    virtual long long OnGetTitleBarInfoEx(TITLEBARINFOEX* info);
    // The message carries a null rollbalken when the window's own bar was used and a handle when a
    // scroll bar control sent it. It has only 16 bits for the position, and only thumb requests
    // fill them; larger positions have to come from the system's scroll info.
    virtual long long OnHScroll(int anforderung, int position, HWND rollbalken);
    virtual long long OnInitMenu(HMENU menue);
    // When a menu closes, WM_MENUSELECT reports flags of 0xFFFF with a null menu. For an item that
    // opens a submenu, eintrag is its index and not a command id.
    virtual long long OnMenuSelect(unsigned int merkmale, unsigned int eintrag, HMENU menue);
    virtual long long OnKillFocus(HWND neu);
    virtual long long OnKeyUp(unsigned long long wParam, long long lParam);
    virtual long long OnKeyDown(unsigned long long wParam, long long lParam);
    // The button messages give client coordinates as signed values. While the mouse is captured
    // they can be negative or lie beyond the client size.
    virtual long long OnLButtonDown(unsigned long long tasten, POINT* pt);
    virtual long long OnLButtonUp(unsigned long long tasten, POINT* pt);
    virtual long long OnLButtonDblClick(unsigned long long tasten, POINT* pt);
    virtual long long OnRButtonDown(unsigned long long tasten, POINT* pt);
    virtual long long OnRButtonUp(unsigned long long tasten, POINT* pt);
    virtual long long OnRButtonDblClick(unsigned long long tasten, POINT* pt);
    virtual long long OnMButtonDown(unsigned long long tasten, POINT* pt);
    virtual long long OnMButtonUp(unsigned long long tasten, POINT* pt);
    virtual long long OnMButtonDblClick(unsigned long long tasten, POINT* pt);
    virtual long long OnMenuChar(unsigned int zeichen, unsigned int menueArt, HMENU menue);
    // Both MDI children involved get WM_MDIACTIVATE, the one losing activation and the one gaining
    // it. Comparing neu with the own handle tells which side this window is on.
    virtual long long OnMdiActivate(HWND alt, HWND neu);
    // WM_MOVING hands over the drag rectangle in screen coordinates, and changes written into it
    // steer where the window goes.
    virtual long long OnMoving(RECT* rect);
    virtual long long OnMove(short x, short y);
    virtual long long OnMenuGetObject(MENUGETOBJECTINFO* info);
    virtual long long OnInitMenuPopup(HMENU menue, unsigned int position, int fenstermenue);
    virtual long long OnMeasureItem(unsigned long long id, MEASUREITEMSTRUCT* mis);
    // WM_MOUSELEAVE comes only after it was requested with TrackMouseEvent, and the request is
    // used up by the message. It has to be made again once the mouse is back; the same goes for
    // WM_MOUSEHOVER.
    virtual long long OnMouseLeave();
    virtual long long OnMouseHover(unsigned long long tasten, short x, short y);
    virtual long long OnMouseMove(unsigned long long tasten, short x, short y);
    // One notch of a classic wheel is a delta of 120, positive when turned away from the user;
    // fine-grained wheels send smaller steps, such as four times 30. WM_MOUSEWHEEL gives its point
    // in screen coordinates, unlike WM_MOUSEMOVE.
    virtual long long OnMouseWheel(short delta, short tasten, POINTS pt);
    virtual long long OnMouseActivate(HWND oberstes, unsigned int trefferCode, unsigned int message);
    virtual long long OnNCActivate(int aktiv);
    // If berechneGueltig is 0, the message supplies just one RECT, lying where rgrc[0] would be.
    // The other rectangles and lppos may be read only when it is nonzero.
    virtual long long OnNCCalcSize(int berechneGueltig, NCCALCSIZE_PARAMS* params);
    // For WM_NCCREATE a zero answer stops creation and the creating call returns null; nonzero
    // continues.
    virtual long long OnNCCreate(HWND hwnd, CREATESTRUCTW* cs, unsigned long long wParam);
    // WM_NCDESTROY is the last message a window receives. After it the HWND is invalid and the
    // system may give the same value to a new window.
    virtual long long OnNCDestroy();
    // The hit code answered here decides how the system treats the mouse at that point: HTCAPTION
    // over the client area, for example, lets the user drag the window by it. The same code then
    // comes back as trefferCode in the non-client mouse messages.
    virtual long long OnNCHitTest(KvPoint pt);
    // Non-client mouse messages report screen coordinates, not client coordinates like their
    // counterparts without NC.
    virtual long long OnNCLButtonDown(unsigned long long trefferCode, KvPoint pt);
    virtual long long OnNCRButtonDown(unsigned long long trefferCode, KvPoint pt);
    virtual long long OnNCMButtonDown(unsigned long long trefferCode, KvPoint pt);
    virtual long long OnNCXButtonDown(unsigned int trefferCode, unsigned int knopf, KvPoint pt);
    virtual long long OnNCLButtonUp(unsigned long long trefferCode, KvPoint pt);
    virtual long long OnNCRButtonUp(unsigned long long trefferCode, KvPoint pt);
    virtual long long OnNCMButtonUp(unsigned long long trefferCode, KvPoint pt);
    virtual long long OnNCXButtonUp(unsigned int trefferCode, unsigned int knopf, KvPoint pt);
    virtual long long OnNCLButtonDblClick(unsigned long long trefferCode, KvPoint pt);
    virtual long long OnNCRButtonDblClick(unsigned long long trefferCode, KvPoint pt);
    virtual long long OnNCMButtonDblClick(unsigned long long trefferCode, KvPoint pt);
    virtual long long OnNCXButtonDblClick(unsigned int trefferCode, unsigned int knopf, KvPoint pt);
    virtual long long OnNCMouseMove(unsigned long long trefferCode, short x, short y);
    virtual long long OnNCMouseHover(unsigned long long trefferCode, short x, short y);
    virtual long long OnNCMouseLeave();
    virtual long long OnNCPaint(HRGN region, HDC hdc);
    // The flag decides how wParam is read. If true, it is the HWND of the control to receive the
    // focus; if false, nonzero means the previous control and zero the next one.
    virtual long long OnNextDlgCtl(bool handle, unsigned long long wParam);
    // WM_NOTIFY passes a structure that begins with NMHDR, and code tells which larger type to
    // cast kopf to. What the answer means also depends on code.
    virtual long long OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom);
    virtual long long OnNotifyParentClick(unsigned int ereignis, POINT* pt);
    virtual long long OnParentNotify(unsigned int ereignis, int kindId, HWND kind);
    // Pointer messages use screen coordinates and carry the pointer id in the low word of wParam.
    // With several fingers down, that id is what keeps the contacts apart.
    virtual long long OnPointerEnter(unsigned long long wParam, KvPoint pt);
    virtual long long OnPointerDown(unsigned long long wParam, KvPoint pt);
    virtual long long OnPointerUpdate(unsigned long long wParam, KvPoint pt);
    virtual long long OnPointerLeave(unsigned long long wParam, KvPoint pt);
    virtual long long OnPointerUp(unsigned long long wParam, KvPoint pt);
    virtual long long OnPointerWheel(unsigned long long wParam, KvPoint pt);
    virtual long long OnPointerHWheel(unsigned long long wParam, KvPoint pt);
    // For WM_SETCURSOR a nonzero answer ends the search for a cursor. With zero the default
    // handling goes on and may replace a cursor set here.
    virtual int OnSetCursor(HWND hwnd, unsigned int trefferCode, unsigned int message);
    virtual long long OnSetFocus(HWND alt);
    // status is 0 when the message stems from a ShowWindow call; other values mean that, for
    // instance, the owner was minimised or restored.
    virtual long long OnShowWindow(int zeigen, unsigned long status);
    // The size comes through a pointer because GroesseMitBalken may reduce it to the client area
    // left beside the bars. Layout code should read it after that step. A minimised window reports
    // 0 by 0.
    virtual long long OnSize(unsigned long long art, SIZE* groesse);
    virtual long long OnSizing(unsigned long long kante, RECT* rect);
    virtual long long OnEnterSizeMove();
    virtual long long OnExitSizeMove();
    virtual long long OnTimer(unsigned long long id);
    virtual void OnUpdate();
    virtual void OnUpdateData();
    virtual long long OnVScroll(int anforderung, int position, HWND rollbalken);
    virtual long long OnTranslateMessage(MSG* msg);
    virtual long long OnDispatchMessage(MSG* msg);
    virtual int OnStartDrucken(ZeichenDC* dc, tag_pi* pi);
    virtual int OnEndDrucken(ZeichenDC* dc, tag_pi* pi);
    virtual int OnSetDC(ZeichenDC* dc, tag_pi* pi);
    virtual int OnDrucken(ZeichenDC* dc, tag_pi* pi);
    virtual int Drucken();
    virtual void OnRaender(ZeichenDC* dc, RECT* rect);
    virtual void OnRaenderSeitenAnsicht(ZeichenDC* dc, ZeichenDC* druckerDc, RECT* rect);
    virtual int OnInitDruckDialog(tag_pi* pi);
    virtual int OnDruckDialog(tag_pi* pi);
    // WM_SIZE and WM_MOVE are produced by the default handling of WM_WINDOWPOSCHANGED. If this
    // message is kept from the default, OnSize and OnMove are no longer called for the change.
    virtual long long OnWindowPosChanged(WINDOWPOS* wp);
    // At this stage changes to wp still take effect. With SWP_NOSIZE or SWP_NOMOVE in its flags
    // the matching size or position values do not count.
    virtual long long OnWindowPosChanging(WINDOWPOS* wp);
    virtual int RedrawWindow(unsigned int merkmale, const RECT* rect, HRGN region);
    virtual void* RecalcLayout(void* daten, RECT* rect);
    // The argument order differs from the system's ScrollWindowEx, which takes scroll rectangle,
    // clip rectangle, update region, update rectangle and then flags. Three of these are RECT
    // pointers, so the compiler does not notice when they are swapped.
    virtual int ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion,
                             RECT* rollen, RECT* clip);
    virtual void SeiteEinrichten();
    virtual int SeitenAnsicht();
    virtual int SeitenAnsichtEnde();
    virtual HWND SetActiveWindow();
    // The system destroys a menu together with the window it is attached to. A menu replaced by
    // SetMenu is no longer covered by that and has to be destroyed by its owner.
    virtual int SetMenu(HMENU menue);
    virtual long long OnSetFont(HFONT font);
    virtual KvDockManager* GetDockManager();
    virtual long long WndProc(unsigned int message, unsigned long long wParam, long long lParam);
    virtual long long WM_Paint(HWND hwnd);

    // ---- Verteilung ----
    int MessageProc(unsigned int message, unsigned long long wParam, long long lParam, long long* ergebnis);

    // ---- Identität ----
    bool operator==(const CFenster* anderes) const;
    bool operator==(const CFenster& anderes) const;
    // Comparing with a bare nullptr does not compile, because it fits this overload and the
    // pointer overload equally well. IsAttached or a typed null handle settles it.
    bool operator==(HWND hwnd) const;
    // Lets the object be passed straight to system functions that expect an HWND. It also means
    // that an if on the object itself tests the handle.
    operator HWND() const { return m_hWnd; }

    // ---- Anlegen und Binden ----
    bool CreateControl(unsigned long stil, int x, int y, int breite, int hoehe, HWND parent,
                       HMENU menueOderId, const wchar_t* titel = nullptr, unsigned long exStil = 0,
                       void* param = nullptr);
    // In the system's creation call the menu argument of a child window is its control id, so an
    // integer id has to be cast to HMENU to be passed here.
    bool CreateControl(unsigned long stil, const KvRect& rect, HWND parent, HMENU menueOderId,
                       const wchar_t* titel = nullptr, unsigned long exStil = 0, void* param = nullptr);
    bool AttachKlasse(const wchar_t* name);
    void Init();
    static void SetHinstance(HINSTANCE instanz);

    // ---- Artmerkmale ----
    bool IsAnsicht() const { return m_bAnsicht; }
    bool IsFrame() const { return m_bFrame; }
    bool IsMdiFrame() const { return m_bMdiFrame; }
    bool IsMdiClient() const { return m_bMdiClient; }
    bool IsMdiChild() const { return m_bMdiChild; }
    bool IsSeitenAnsicht() const { return m_bSeitenAnsicht; }
    bool IsSplitter() const { return m_bSplitter; }
    bool IsTab() const { return m_bTab; }
    // This mark and those of dialog view, toolbar, status bar, rebar, panel bar, Rahmen,
    // FensterTab and TabControl have no public setter. The fields are protected, so derived
    // classes set them directly.
    bool IsDialog() const { return m_bDialog; }
    bool IsDialogAnsicht() const { return m_bDialogAnsicht; }
    bool IsToolBar() const { return m_bToolBar; }
    bool IsStatusBar() const { return m_bStatusBar; }
    bool IsRebar() const { return m_bRebar; }
    bool IsPanelBar() const { return m_bPanelBar; }
    bool IsRahmen() const { return m_bRahmen; }
    bool IsFensterTab() const { return m_bFensterTab; }
    bool IsTabControl() const { return m_bTabControl; }
    bool IsAttached() const { return m_hWnd.IsAttached(); }
    bool SetAnsicht(bool wert);
    bool SetFrame(bool wert);
    bool SetMdiFrame(bool wert);
    bool SetMdiClient(bool wert);
    bool SetMdiChild(bool wert);
    bool SetSeitenAnsicht(bool wert);
    bool SetSplitter(bool wert);
    bool SetTab(bool wert);
    void SetTitelbarPaintInaktiv(bool wert) { m_bTitelbarInaktiv = wert; }
    // The argument is ignored: calls with true, false or nothing return the same stored value.
    bool GetTitelbarPaintInaktiv(bool /*unbenutzt*/ = false) const { return m_bTitelbarInaktiv; }

    // ---- Größengrenzen ----
    void GetminFensterGroesse(SIZE* groesse) const;
    void SetminFensterGroesse(long breite, long hoehe);
    void SetminFensterGroesse(SIZE* groesse);
    void SetmaxFensterGroesse(long breite, long hoehe);
    void SetmaxFensterGroesse(SIZE* groesse);

    // ---- Rollmodell ----
    int GetScrollFaktor(int bar, int art) const;
    void SetScrollFaktor(int bar, int art, int wert);
    // Takes line, page and unit for one bar together, while the overload above takes a single
    // factor chosen by art. Since all arguments are int, leaving one out compiles and silently
    // picks the other function.
    void SetScrollFaktor(int bar, int zeile, int seite, int einheit);
    void GetClientRange(SIZE* groesse) const;
    void SetClientRange(long breite, long hoehe);
    void SetClientRange(SIZE* groesse);
    KvSize AddClientRange(long dx, long dy);
    KvSize SubClientRange(long dx, long dy);
    int GetScrollPosx();
    int GetScrollPosy();
    KvPoint GetScrollPos();
    int GetScrollPos(int bar);
    int SetScrollPos(int position, int bar, int neuZeichnen);
    int SetScrollRange(int bar, int min, int max, int neuZeichnen);
    int GetScrollRange(int bar, int* min, int* max);
    int SetScrollInfo(int bar, SCROLLINFO* info, int neuZeichnen, int maske);
    int GetScrollInfo(int bar, unsigned int maske, SCROLLINFO* info);
    // The system call behind this name expects object ids such as OBJID_VSCROLL, not the SB_
    // constants that the functions with a bar parameter use.
    int GetScrollBarInfo(long objekt, SCROLLBARINFO* info);
    bool IsScrollBarVisible(int bar);
    int ShowScrollBar(int bar, int zeigen);
    int EnableScrollBar(unsigned int bar, unsigned int pfeile);

    // ---- Zuhörerlisten ----
    void KvXCommandMessage(CFenster* ansicht);
    void KvXNotifyMessage(CFenster* ansicht);
    void KvXClearCommandMessage(CFenster* ansicht);
    void KvXClearNotifyMessage(CFenster* ansicht);

    // ---- Beziehungen ----
    CFenster* GetParent();
    CFenster* GetFrameParent();
    long long SendParentMessage(unsigned int message, unsigned long long wParam, long long lParam);

    // ---- Fensterfunktionen des Systems auf dem eigenen Fenster ----
    int AnimateWindow(unsigned long zeit, unsigned long merkmale);
    // Members named like system functions hide them inside this class and its descendants. An
    // unqualified call there means the member for the own window; the system function needs a
    // leading ::, as in KvFensterArt::Gib.
    unsigned int ArrangeIconicWindows();
    int BringWindowToTop();
    unsigned short CascadeWindows(unsigned int art, const RECT* rect, unsigned int anzahl,
                                  const HWND* kinder);
    HWND ChildWindowFromPoint(POINT pt, unsigned int merkmale);
    int ClientToScreen(POINT* pt);
    int ClientToScreen(RECT* rect);
    int ClientToScreen(long& x, long& y);
    int CloseWindow();
    // A message queue has just one caret. The usual place to create it is on gaining the focus,
    // and to destroy it on losing the focus.
    int CreateCaret(HBITMAP bitmap, int breite, int hoehe);
    long long DefDlgProcW(unsigned int message, unsigned long long wParam, long long lParam);
    // The returned handle can differ from the one passed in and must be used for the next step. If
    // it is null, the sequence has failed and EndDeferWindowPos must not be called.
    HDWP DeferWindowPos(HDWP pos, HWND danach, int x, int y, int cx, int cy, unsigned int merkmale);
    HDWP DeferWindowPos(HDWP pos, HWND danach, RECT* rect, unsigned int merkmale);
    int DeregisterShellHookWindow();
    int DragDetect(POINT pt);
    int DrawAnimatedRects(int ani, const RECT* von, const RECT* nach);
    int DrawCaption(HDC hdc, const RECT* rect, unsigned int merkmale);
    int DrawMenuBar();
    int EnableWindow(int aktiv);
    int EnumChildWindows(WNDENUMPROC proc, long long lParam);
    int ExcludeUpdateRgn(HDC hdc);
    HWND FindWindowExW(HWND nach, const wchar_t* klasse, const wchar_t* titel);
    int GetAltTabInfoW(int eintrag, ALTTABINFO* info, wchar_t* text, unsigned int laenge);
    unsigned long long GetClassLongPtrW(int index);
    int GetClassNameW(wchar_t* puffer, int laenge);
    // A DC from here, GetDCEx or GetWindowDC goes back through ReleaseDC on the same thread.
    HDC GetDC();
    HDC GetDCEx(HRGN clip, unsigned long merkmale);
    int GetDlgCtrlID();
    HWND GetDlgItem(int id);
    // Zero is both a valid number and the answer on failure; only ok tells them apart.
    unsigned int GetDlgItemInt(int id, int* ok, int vorzeichen);
    unsigned int GetId();
    long long SetId(unsigned int id);
    long long GetExStyle();
    void SetExStyle(long long stil);
    HFONT GetFont();
    void SetFont(HFONT font);
    void SetFont(KvXFont& font);
    KvRect GetMenuItemRect(HMENU menue, unsigned int eintrag);
    int GetMenuBarInfo(long objekt, long eintrag, MENUBARINFO* info);
    int GetSubMenuPos(HMENU menue, const wchar_t* text);
    KvMenue GetSystemMenu(int zuruecksetzen);
    int GetTitleBarInfo(TITLEBARINFO* info);
    int GetTitleBarInfoEx(TITLEBARINFOEX* info);
    HWND GetTopWindow();
    int GetUpdateRect(RECT* rect, int loeschen);
    int GetUpdateRgn(HRGN region, int loeschen);
    HWND GetWindow(unsigned int art);
    HDC GetWindowDC();
    int GetWindowInfo(WINDOWINFO* info);
    long long GetWindowLongPtrW(int index);
    unsigned int GetWindowModuleFileNameW(wchar_t* puffer, unsigned int laenge);
    int GetWindowPlacement(WINDOWPLACEMENT* wp);
    KvRect GetWindowRect();
    int GetWindowRgn(HRGN region);
    int GetWindowRgnBox(RECT* rect);
    int GetWindowTextW(wchar_t* puffer, int laenge);
    KvStringW GetWindowTextW();
    // The system may report more characters than the text really has. It is good for sizing a
    // buffer, but the true length is the count returned when the text is copied.
    int GetWindowTextLaenge();
    unsigned long GetWindowThreadProcessId(unsigned long* prozessId);
    int HideCaret();
    int HiliteMenuItem(HMENU menue, unsigned int eintrag, unsigned int merkmale);
    int ImageList_DragEnter(int x, int y);
    int InvalidateRect(const RECT* rect, int loeschen);
    int InvalidateRgn(HRGN region, int loeschen);
    bool IsChild(HWND parent);
    int IsIconic();
    int IsWindow();
    int IsWindowEnabled();
    int IsWindowVisible();
    int IsWindowUnicode();
    int IsZoomed();
    int LockWindowUpdate();
    int LogicalToPhysicalPoint(POINT* pt);
    int MapWindowPoints(HWND nach, POINT* punkte, unsigned int anzahl);
    int MenuItemFromPoint(HMENU menue, POINT pt);
    long long MessageBoxW(const wchar_t* text, const wchar_t* titel, HWND besitzer, unsigned int art,
                          unsigned short sprache);
    int MoveWindow(int x, int y, int breite, int hoehe, int neuZeichnen);
    int MoveWindow(RECT* rect, int neuZeichnen);
    int OpenIcon();
    int PhysicalToLogicalPoint(POINT* pt);
    // Returns before the message is handled, so lParam must not point to a local variable.
    // SendMessageW waits for the answer and allows that.
    int PostMessageW(unsigned int message, unsigned long long wParam, long long lParam);
    HWND RealChildWindowFromPoint(POINT pt);
    unsigned int RealGetWindowClassW(wchar_t* puffer, unsigned int laenge);
    int RegisterHotKey(int id, unsigned int modifikatoren, unsigned int taste);
    int RegisterShellHookWindow();
    int ReleaseDC(HDC hdc);
    int ScreenToClient(POINT* pt);
    int ScreenToClient(RECT* rect);
    int ScreenToClient(long& x, long& y);
    long long SendMessageW(unsigned int message, unsigned long long wParam, long long lParam);
    HWND SetCapture(HWND hwnd = nullptr);
    unsigned long long SetClassLongPtrW(int index, long long wert);
    int SetDlgItemInt(int id, unsigned int wert, int vorzeichen);
    int SetDlgItemTextW(int id, const wchar_t* text);
    HWND SetFocus();
    int SetForegroundWindow();
    HWND SetParent(HWND parent);
    // WM_SETREDRAW only switches drawing off and on. After switching it on again the window has to
    // be invalidated, or the changes made meanwhile stay unseen.
    void SetRedraw(int neuZeichnen);
    // A null window has a meaning of its own for the system, namely a timer without a window whose
    // id the system chooses. The default argument is therefore a different value, so that leaving
    // it out can be told from passing null.
    unsigned long long SetTimer(unsigned long long id, unsigned int zeit, TIMERPROC proc,
                                HWND hwnd = reinterpret_cast<HWND>(-1));
    int KillTimer(unsigned long long id, HWND hwnd = reinterpret_cast<HWND>(-1));
    long long SetWindowLongPtrW(int index, long long wert);
    int SetWindowPlacement(const WINDOWPLACEMENT* wp);
    int SetWindowPos(HWND danach, int x, int y, int cx, int cy, unsigned int merkmale);
    int SetWindowPos(HWND danach, RECT* rect, unsigned int merkmale);
    // After success the region belongs to the system. The caller must neither delete it nor go on
    // using it.
    int SetWindowRgn(HRGN region, int neuZeichnen);
    int SetWindowTextW(const wchar_t* text);
    int ShowCaret();
    int ShowOwnedPopups(int zeigen);
    void ShowWindow(int befehl);
    void SwitchToThisWindow(int altTab);
    unsigned short TileWindows(unsigned int art, const RECT* rect, unsigned int anzahl, const HWND* kinder);
    int TrackMouseEvent(unsigned long merkmale, unsigned long schwebeZeit);
    int _TrackMouseEvent(unsigned long merkmale, unsigned long schwebeZeit);
    // With TPM_RETURNCMD in the flags the system returns the chosen command id, 0 if nothing was
    // chosen; otherwise the value only reports success.
    int TrackPopupMenu(HMENU menue, unsigned int merkmale, int x, int y);
    int TrackPopupMenuEx(HMENU menue, unsigned int merkmale, int x, int y, TPMPARAMS* params);
    int UnregisterHotKey(int id);
    int UpdateWindow();
    int ValidateRect(const RECT* rect);
    int ValidateRgn(HRGN region);

    // ---- Systemfunktionen ohne eigenes Fenster ----
    static int AdjustWindowRect(RECT* rect, unsigned long stil, int menue);
    // The system computes the outer rectangle for a wished client area, so left and top usually
    // turn negative when starting from 0, 0; the window size is right minus left and bottom minus
    // top. Scroll bars and a menu that wraps to a second row are not counted.
    static int AdjustWindowRectEx(RECT* rect, unsigned long stil, int menue, unsigned long exStil);
    static HDWP BeginDeferWindowPos(int anzahl);
    static int ClipCursor(const RECT* rect);
    static int DestroyCaret();
    static int EndDeferWindowPos(HDWP pos);
    static int EnumThreadWindows(unsigned long threadId, WNDENUMPROC proc, long long lParam);
    static int EnumWindows(WNDENUMPROC proc, long long lParam);
    static HWND FindWindowW(const wchar_t* klasse, const wchar_t* titel);
    // Knows only windows of the calling thread's queue and gives null if none is active there.
    // GetForegroundWindow looks across the whole desktop.
    static HWND GetActiveWindow();
    static HWND GetCapture();
    static unsigned int GetCaretBlinkTime();
    static int GetCaretPos(POINT* pt);
    static unsigned int GetDoubleClickTime();
    static HWND GetFocus();
    static HWND GetForegroundWindow();
    static int GetMouseMovePointsEx(unsigned int groesse, MOUSEMOVEPOINT* punkt, MOUSEMOVEPOINT* puffer,
                                    int anzahl, unsigned long aufloesung);
    static HWND GetShellWindow();
    static int MessageBoxIndirectW(const MSGBOXPARAMSW* params);
    static int ReleaseCapture();
    static int SetCaretBlinkTime(unsigned int ms);
    static int SetCaretPos(int x, int y);
    static int SetCaretPos(KvPoint pt);
    static int SetDoubleClickTime(unsigned int ms);
    static int SwapMouseButton(int tauschen);
    static void mouse_event(unsigned long merkmale, unsigned long dx, unsigned long dy, unsigned long daten,
                            unsigned long long extra);

    // ---- auf einem übergebenen Fenster ----
    static WNDPROC SubClassControl(HWND hwnd, WNDPROC proc);
    static WNDPROC DeSubClassControl(HWND hwnd, WNDPROC proc);
    // proc and id together identify one subclass entry. A second call with the same pair only
    // replaces daten; a different id adds another entry, and removal needs the same pair again.
    static int SetWindowSubclass(HWND hwnd, SUBCLASSPROC proc, unsigned long long id,
                                 unsigned long long daten);
    static int GetWindowSubclass(HWND hwnd, SUBCLASSPROC proc, unsigned long long id,
                                 unsigned long long* daten);
    static int RemoveWindowSubclass(HWND hwnd, SUBCLASSPROC proc, unsigned long long id);

    // Daumenzug der Rollbalken: gilt für alle Fenster, es zieht immer nur einer.
    static int m_ScrollDivx;
    static int m_ScrollDivy;
    static int m_bScrollDivx;
    static int m_bScrollDivy;

protected:
    // Verteilt eine Kopie von WM_COMMAND / WM_NOTIFY an die eingetragenen Ansichten.
    void VerteileCommand(int id, int code, HWND steuerelement);
    // The structure behind kopf belongs to the sender and is valid only while the notification is
    // being handled, so a receiving view must copy what it wants to keep.
    void VerteileNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom);
    // Gemeinsame Rollbehandlung beider Balken. mitKindern (Dialogseiten): die Steuerelemente wandern in
    // beiden Richtungen und auch beim Ziehen mit.
    long long RolleBalken(int bar, int anforderung, int position, bool mitKindern = false);
    void SetzeRollbalken(int bar, long bereich, long client, bool mitSichtbarkeit);
    // Ob der Balken da ist; der Fensterstil sagt es auch für ein verborgenes Fenster richtig.
    bool BalkenDa(int bar);
    // WM_SIZE einer rollenden Ansicht oder Dialogseite: hält die Balken im Takt mit dem Inhaltsbereich,
    // korrigiert groesse auf den Client, der danach bleibt, und rollt den Inhalt auf die neuen
    // Positionen. Ein WM_SIZE, das das Zeigen eines Balkens auslöst, findet beschaeftigt gesetzt und
    // wird mit 1 beantwortet.
    long long GroesseMitBalken(bool& beschaeftigt, unsigned long long art, SIZE* groesse);
    // Eine Zeile je Radmeldung, mit Umschalt waagrecht; false, wenn der Balken dieser Richtung fehlt.
    bool RadZeile(short delta, short tasten);

    bool m_bAnsicht = false;
    bool m_bFrame = false;
    bool m_bMdiFrame = false;
    bool m_bMdiClient = false;
    bool m_bMdiChild = false;
    bool m_bSeitenAnsicht = false;
    bool m_bSplitter = false;
    bool m_bTab = false;
    bool m_bDialog = false;
    bool m_bDialogAnsicht = false;
    // The one mark in this group that starts out true.
    bool m_bTitelbarInaktiv = true;
    bool m_bToolBar = false;
    bool m_bStatusBar = false;
    bool m_bRebar = false;
    bool m_bPanelBar = false;
    bool m_bRahmen = false;
    bool m_bFensterTab = false;
    bool m_bTabControl = false;
    // Ein eigenes Fenster stirbt durch DestroyWindow oder sein Elternfenster, nie durch den Destruktor.
    KvHandleHalter<KvFensterArt> m_hWnd;
    KvStringW m_KlassenName;
    // Kept as points although the accessors speak of SIZE; MINMAXINFO stores its limits as points
    // too.
    KvPoint m_MinGroesse;
    KvPoint m_MaxGroesse;
    int m_nZeileH = 1;
    int m_nSeiteH = 10;
    int m_nZeileV = 1;
    int m_nSeiteV = 10;
    int m_nEinheitH = 10;
    int m_nEinheitV = 16;
    int m_nPosH = 0;
    int m_nPosV = 0;
    int m_nBereichBreite = 100;
    int m_nBereichHoehe = 100;
    // The entries are plain pointers. They do not keep a view alive, and the list does not notice
    // its end, so a view has to be taken out of both lists before it is deleted.
    KvListe<CFenster*> m_CommandListe;
    KvListe<CFenster*> m_NotifyListe;
    // As the last member it is destroyed first, while the listener lists and the handle holder
    // still exist.
    KvDockManager m_DockManager;

private:
    // Goes straight to the holder without passing through the virtual AttachWnd. Being private, it
    // is open only to this class and its friend.
    void SetHandle(HWND hwnd) { m_hWnd.SetzeHandle(hwnd); }
    // When a bar appears the client area shrinks, and the system sends the resulting WM_SIZE
    // before the call returns. That nested message is the one GroesseMitBalken has to recognise.
    void ZeigeBalken(int bar, long bereich, long client);
    void VersteckeBalken(int bar);
    // Receives only the old position, so the caller must save it before storing the new one. The
    // shift follows from the difference of the two.
    void RolleInhalt(int bar, int alt);
    // Each bar takes room from the other direction. Content of 300 by 200 in a client of 300 by
    // 150 needs only the vertical bar at first; if that is 17 wide, 283 remain and the horizontal
    // bar is needed too. The size is passed by reference because it can change on the way.
    void PasseBalkenAn(SIZE& groesse);
    // The copy operations are written by hand, so a new field is not copied by itself. Without a
    // line for it, a copy keeps the field's initial value and an assignment target keeps its old
    // one.
    void KopiereVon(const CFenster& anderes, bool alsZuweisung);
    // Die Handler der Nachrichtenfamilien (CFensterDispatch.cpp); wie MessageProc: 1 behandelt, 0 auch an
    // die Vorgabe.
    int LebensNachricht(unsigned int message, unsigned long long wParam, long long lParam, long long& r);
    // The answer travels in r, apart from the return value, because 0 is a meaningful reply to
    // many messages and could not also stand for not handled.
    int LageNachricht(unsigned int message, unsigned long long wParam, long long lParam, long long& r);
    int ZeichenNachricht(unsigned int message, unsigned long long wParam, long long lParam, long long& r);
    int MausNachricht(unsigned int message, unsigned long long wParam, long long lParam, long long& r);
    int RandNachricht(unsigned int message, unsigned long long wParam, long long lParam, long long& r);
    int ZeigerNachricht(unsigned int message, unsigned long long wParam, long long lParam, long long& r);
    int TastenNachricht(unsigned int message, unsigned long long wParam, long long lParam, long long& r);
    int BefehlsNachricht(unsigned int message, unsigned long long wParam, long long lParam, long long& r);
};
