/*
 * Runs a small modal colour picker and reports the result through DoModal and GetColor. DoModal
 * stores the position and starts the dialog; OnInitDialog then places the window, adds the tips
 * and announces the instance in pthis. Clicks arrive in OnCommand and end in Waehle or Abbrechen,
 * both of which close through EndDialog. Showing the window sets a mouse hook for the thread, and
 * MouseProc uses pthis to cancel the open picker. Hiding, destroying or deleting the picker takes
 * the hook down again.
 */
#include "gantrel/window/KvFarbwahl.h"

#include "gantrel/base/GlobalData.h"
#include "gantrel/base/ZeichenDC.h"
#include "gantrel/window/KvFensterListe.h"
#include "gantrel/window/KvStandardDialog.h"

namespace {

constexpr unsigned int VORLAGE = 65503;
constexpr unsigned int BILD = 105;
constexpr int BREITE = 188;
constexpr int HOEHE = 250;
// Dorthin kommt die Maus beim Öffnen: auf Knopf 1.
constexpr int MAUS_VERSATZ = 15;
constexpr RECT TIPP_RECHTECK{0, 0, 20, 20};

// name points to a string literal, which lives as long as the module, so copying the pointer is
// enough.
struct Farbe {
    const wchar_t* name;
    COLORREF wert;
};

// Knopf n zeigt Eintrag n - 1.
constexpr Farbe FARBEN[KvFarbwahl::ANZAHL_FARBEN] = {
    {L"schwarz", RGB(0, 0, 0)},
    {L"maroon", RGB(128, 0, 0)},
    {L"grün", RGB(0, 128, 0)},
    {L"olive", RGB(128, 128, 0)},
    {L"navy", RGB(0, 0, 128)},
    {L"dunkelmagenta", RGB(128, 0, 128)},
    {L"real", RGB(0, 128, 128)},
    {L"silber", RGB(192, 192, 192)},
    {L"grau", RGB(128, 128, 128)},
    {L"rot", RGB(255, 0, 0)},
    {L"lime", RGB(0, 255, 0)},
    {L"gelb", RGB(255, 255, 0)},
    {L"blau", RGB(0, 0, 255)},
    {L"magenta", RGB(255, 0, 255)},
    {L"cyan", RGB(0, 255, 255)},
    {L"weiß", RGB(255, 255, 255)},
    {L"braun", RGB(165, 42, 42)},
    {L"gold", RGB(255, 215, 0)},
    {L"lila", RGB(238, 130, 238)},
    {L"gelbgrün", RGB(154, 205, 50)},
    {L"coral", RGB(255, 127, 80)},
    {L"dunkelorange", RGB(255, 140, 0)},
    {L"orange", RGB(255, 165, 0)},
    {L"hellgrün", RGB(144, 238, 144)},
    {L"hellblau", RGB(173, 216, 230)},
    {L"dunkelblau", RGB(0, 0, 96)},
    {L"dunkelcyan", RGB(0, 139, 139)},
    {L"dunkelgoldrot", RGB(184, 134, 11)},
    {L"dunkelgrau", RGB(170, 170, 170)},
    {L"dunkelgrün", RGB(0, 96, 0)},
    {L"dunkelhaki", RGB(189, 183, 107)},
    {L"dunkelolivegrün", RGB(85, 107, 47)},
    {L"orangerot", RGB(255, 69, 0)},
    {L"orchid", RGB(218, 112, 214)},
    {L"palgoldrot", RGB(255, 232, 170)},
    {L"palegrün", RGB(152, 251, 152)},
    {L"paleturquoise", RGB(175, 238, 238)},
    {L"palevioletred", RGB(219, 112, 147)},
    {L"papayawhip", RGB(255, 239, 213)},
    {L"peachpuff", RGB(255, 218, 185)},
    {L"peru", RGB(205, 133, 63)},
    {L"pink", RGB(255, 192, 203)},
    {L"plum", RGB(221, 160, 221)},
    {L"powderblau", RGB(176, 224, 230)},
    {L"rebeccapurple", RGB(102, 51, 153)},
    {L"rostbraun", RGB(188, 143, 143)},
    {L"royalblau", RGB(65, 105, 225)},
    {L"saddlebrown", RGB(139, 69, 19)},
    {L"salmon", RGB(250, 128, 114)},
    {L"sandbraun", RGB(244, 164, 96)},
    {L"seegrün", RGB(46, 139, 87)},
    {L"seashell", RGB(255, 245, 238)},
    {L"sienna", RGB(160, 82, 45)},
    {L"himmelsblau", RGB(135, 206, 235)},
    {L"slateblue", RGB(106, 90, 205)},
    {L"slategrey", RGB(112, 128, 144)},
    {L"indianerrot", RGB(205, 92, 92)},
    {L"indigo", RGB(75, 0, 130)},
    {L"khaki", RGB(240, 230, 140)},
    {L"lavender", RGB(230, 230, 250)},
    {L"lavenderblush", RGB(255, 240, 245)},
    {L"lawngrün", RGB(124, 252, 0)},
    {L"lemonchiffon", RGB(255, 250, 205)},
    {L"hellcoral", RGB(240, 128, 128)},
};

} // namespace

HHOOK KvFarbwahl::hHook = nullptr;
// A hook procedure receives no user pointer, so MouseProc can reach the open picker only through
// this static.
KvFarbwahl* KvFarbwahl::pthis = nullptr;

// Tips, drawing and selection read these copies in the object, not the table. Index i belongs to
// button i + 1.
KvFarbwahl::KvFarbwahl() : KvDialog(VORLAGE) {
    for (int i = 0; i < ANZAHL_FARBEN; ++i) {
        m_Farben[i] = FARBEN[i].wert;
        m_Namen[i] = FARBEN[i].name;
    }
}

KvFarbwahl::~KvFarbwahl() {
    EntferneHaken();
    if (pthis == this) pthis = nullptr;
}

// Button 1 reads index 0 and button 64 reads index 63; 0 and 65 give CLR_INVALID. A negative
// number is rejected too, because IstFarbknopf takes it as unsigned and it becomes huge.
COLORREF KvFarbwahl::GetKnopfFarbe(int knopf) const {
    return IstFarbknopf(knopf) ? m_Farben[knopf - 1] : CLR_INVALID;
}

const wchar_t* KvFarbwahl::GetKnopfName(int knopf) const {
    return IstFarbknopf(knopf) ? m_Namen[knopf - 1] : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Öffnen und Schließen

// Aus der Vorlage der Bibliothek, nicht des Programms.
INT_PTR KvFarbwahl::DoModal(HWND parent, POINT wo) {
    // Must be stored before the call below: DialogBoxParamW returns only after the dialog has
    // closed, and OnInitDialog reads m_Position in the meantime.
    m_Position = KvPoint(wo.x, wo.y);
    m_hParent = parent;
    // KvXDialogProc reinterprets lParam as a CFenster pointer at WM_INITDIALOG and binds the
    // window to it, so the address passed here must be that of the object's window base, not some
    // other value.
    return ::DialogBoxParamW(gD.hDllModule, MAKEINTRESOURCEW(VORLAGE), parent, KvXDialogProc,
                             reinterpret_cast<LPARAM>(static_cast<KvDialog*>(this)));
}

long long KvFarbwahl::OnInitDialog(LPARAM /*lParam*/) {
    // The constants replace whatever size the template gives; z-order and activation stay as they
    // are.
    SetWindowPos(nullptr, m_Position.x, m_Position.y, BREITE, HOEHE, SWP_NOZORDER | SWP_NOACTIVATE);
    ::SetCursorPos(m_Position.x + MAUS_VERSATZ, m_Position.y + MAUS_VERSATZ);
    LegeTippsAn();
    // A bitmap already held is used again instead of being loaded twice. If loading fails, the
    // button simply gets no image and the dialog still opens. The button does not take ownership;
    // m_Bild keeps it until OnDestroy.
    if (m_Bild.GetSafeHandle() || m_Bild.LoadImageW(MAKEINTRESOURCEW(BILD), 0, 0, LR_DEFAULTCOLOR, gD.hDllModule))
        SendDlgItemMessageW(ID_WEITERE, BM_SETIMAGE, IMAGE_BITMAP,
                            reinterpret_cast<LPARAM>(static_cast<HBITMAP>(m_Bild)));
    // The object can be opened again; without the reset, a cancelled second run would still report
    // the colour of the first.
    m_Gewaehlt = 0;
    // GCL_STYLE belongs to the window class, not to this window, so the change also affects other
    // windows of the same class. That is why OnDestroy has to undo it.
    const auto stil = GetClassLongPtrW(GCL_STYLE);
    if (!(stil & CS_DROPSHADOW)) {
        SetClassLongPtrW(GCL_STYLE, static_cast<long long>(stil | CS_DROPSHADOW));
        m_bSchatten = true;
    }
    pthis = this;
    return 1;
}

// If the tooltip window cannot be created, the picker works on without tips. The buttons must
// already exist, since each tool is tied to one by GetDlgItem.
void KvFarbwahl::LegeTippsAn() {
    // Zeigt auch, wenn die Farbwahl nicht das aktive Fenster ist: sie wird beim Klicken nicht aktiv.
    if (!m_ToolTip.Create(TTS_ALWAYSTIP | TTS_NOPREFIX, WS_EX_TOOLWINDOW, m_hWnd, 0, 0, 0, 0)) return;
    for (int n = 1; n <= ANZAHL_FARBEN; ++n)
        m_ToolTip.AddTool(static_cast<unsigned long long>(n), TIPP_RECHTECK, m_Namen[n - 1], false, true,
                          GetDlgItem(n), 0);
    m_ToolTip.Activate(true);
}

// The hook covers only the current thread, which is why no module handle is needed. The test for
// hHook prevents a second hook when the window is shown twice; the first handle would be
// overwritten and could no longer be removed.
long long KvFarbwahl::OnShowWindow(int zeigen, unsigned long /*status*/) {
    if (!zeigen)
        EntferneHaken();
    else if (!hHook)
        hHook = ::SetWindowsHookExW(WH_MOUSE, MouseProc, nullptr, ::GetCurrentThreadId());
    return 0;
}

// May be called repeatedly: hiding, OnDestroy and the destructor all come here, and after the
// first call hHook is null.
void KvFarbwahl::EntferneHaken() {
    if (hHook) ::UnhookWindowsHookEx(hHook);
    hHook = nullptr;
}

void KvFarbwahl::OnDestroy() {
    if (m_ToolTip.IsWindow()) {
        m_ToolTip.Activate(false);
        m_ToolTip.DestroyWindow();
    }
    // Detach the image first, so that the button does not refer to a bitmap that the next line
    // deletes.
    SendDlgItemMessageW(ID_WEITERE, BM_SETIMAGE, IMAGE_BITMAP, 0);
    m_Bild.DeleteObject();
    if (m_bSchatten) {
        // Reads the style afresh and clears one bit, so other class style changes made while the
        // picker was open survive.
        SetClassLongPtrW(GCL_STYLE, static_cast<long long>(GetClassLongPtrW(GCL_STYLE) & ~CS_DROPSHADOW));
        m_bSchatten = false;
    }
    EntferneHaken();
    // Nach dem Schließen ist keine Farbwahl mehr offen; der Haken darf niemanden mehr finden.
    if (pthis == this) pthis = nullptr;
}

// ::EndDialog only marks the dialog as finished; DoModal returns ergebnis once the modal loop
// ends. OnUpdateData runs here, in Waehle and Abbrechen before, and again at WM_DESTROY, so it has
// to tolerate repetition.
INT_PTR KvFarbwahl::EndDialog(INT_PTR ergebnis) {
    OnUpdateData();
    return ::EndDialog(m_hWnd, ergebnis);
}

void KvFarbwahl::Waehle(COLORREF farbe) {
    m_Gewaehlt = farbe;
    OnUpdateData();
    EndDialog(IDOK);
}

void KvFarbwahl::Abbrechen() {
    OnUpdateData();
    EndDialog(IDCANCEL);
}

LRESULT CALLBACK KvFarbwahl::MouseProc(int code, WPARAM wParam, LPARAM lParam) {
    KvFarbwahl* offen = pthis;
    if (offen && code >= 0 && wParam == WM_NCLBUTTONDOWN && lParam && !offen->m_bSystemDialog) {
        // The hook delivers screen coordinates; the comparison below needs client coordinates. The
        // edge itself counts as inside: with client.right at 180, x = 180 leaves the picker open
        // and 181 cancels it.
        POINT pt = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam)->pt;
        ::ScreenToClient(offen->m_hWnd, &pt);
        const KvRect client = offen->CFenster::GetClientRect();
        if (pt.x < 0 || pt.x > client.right || pt.y < 0 || pt.y > client.bottom) offen->Abbrechen();
    }
    // The click is passed on in either case. Cancelling may already have hidden the window and
    // cleared hHook, which does no harm because Windows ignores this first argument.
    return ::CallNextHookEx(hHook, code, wParam, lParam);
}

// ---------------------------------------------------------------------------------------------
// Wählen

long long KvFarbwahl::OnCommand(int id, int code, HWND /*steuerelement*/) {
    // BN_CLICKED is 0, the same code the dialog manager sends with Escape, so both get past this
    // line. Id 2 without Escape held down is an ordinary click on button 2 and yields RGB(128, 0,
    // 0).
    if (code != BN_CLICKED) return 1;
    // Escape kommt vom Dialogmanager als IDCANCEL, also als Knopf 2: das ist ein Abbruch, keine Farbe.
    if (id == IDCANCEL && ::GetKeyState(VK_ESCAPE) < 0)
        Abbrechen();
    else if (IstFarbknopf(id))
        Waehle(m_Farben[id - 1]);
    else if (id == ID_WEITERE)
        WaehleImSystemdialog();
    return 1;
}

void KvFarbwahl::WaehleImSystemdialog() {
    KvColorDialog dialog;
    dialog.Create(CC_ANYCOLOR, m_hWnd, 0, 0, nullptr, nullptr, nullptr, nullptr);
    // The flag must enclose the whole modal call, since MouseProc keeps running on this thread
    // meanwhile. Cancelling the system dialog also closes the picker; there is no way back to the
    // buttons.
    m_bSystemDialog = true;
    const BOOL genommen = dialog.DoModal();
    m_bSystemDialog = false;
    if (genommen)
        Waehle(dialog.GetColor());
    else
        Abbrechen();
}

// ---------------------------------------------------------------------------------------------
// Zeichnen

// Die Knöpfe zeichnen Grund und Rahmen selbst; vor dem Inhalt (ohne Text) malen wir die Farbe darüber.
long long KvFarbwahl::OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND /*hwndFrom*/) {
    if (code != static_cast<unsigned int>(NM_CUSTOMDRAW) || !IstFarbknopf(idFrom) || !kopf) return 0;
    auto* cd = static_cast<NMCUSTOMDRAW*>(kopf);
    // Painting happens once per cycle, before the button draws its content; later stages are left
    // alone.
    if (cd->dwDrawStage != CDDS_PREPAINT) return 1;
    ZeichenDC dc(cd->hdc);
    // The button id gives the colour directly: id 10 reads m_Farben[9], RGB(255, 0, 0).
    dc.FillRect(&cd->rc, m_Farben[idFrom - 1]);
    if (cd->uItemState & (CDIS_HOT | CDIS_FOCUS)) dc.FrameRect(&cd->rc, RGB(0, 0, 0));
    if (cd->uItemState & CDIS_SELECTED) dc.FrameRect(&cd->rc, RGB(0, 0, 0));
    return 1;
}
