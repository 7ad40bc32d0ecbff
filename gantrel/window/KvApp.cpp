#include "gantrel/window/KvApp.h"

#include "gantrel/base/GlobalData.h"
#include "gantrel/base/KvProzess.h"
#include "gantrel/base/KvXSI.h"
#include "gantrel/window/CFenster.h"
#include "gantrel/window/KvChevronBox.h"
#include "gantrel/window/KvFensterListe.h"
#include "gantrel/window/KvFrameFenster.h"
#include "gantrel/window/KvMDIFrame.h"

#include <commctrl.h>
#include <objbase.h>
#include <uxtheme.h>
#include <gdiplus.h>

KvApp::KvApp() {
    m_ThreadPath.Empty();
    m_AppName.Empty();
}

KvApp::KvApp(const KvApp& andere)
    : m_hAccel(andere.m_hAccel), m_Msg(andere.m_Msg), m_pCmdLine(andere.m_pCmdLine),
      m_nCmdShow(andere.m_nCmdShow), m_ThreadPath(andere.m_ThreadPath), m_hInstance(andere.m_hInstance),
      m_AppName(andere.m_AppName), m_pFrame(andere.m_pFrame) {}

KvApp& KvApp::operator=(const KvApp& andere) {
    if (&andere == this) return *this;
    m_hAccel = andere.m_hAccel;
    m_Msg = andere.m_Msg;
    m_pCmdLine = andere.m_pCmdLine;
    m_nCmdShow = andere.m_nCmdShow;
    m_ThreadPath = andere.m_ThreadPath;
    m_hInstance = andere.m_hInstance;
    m_AppName = andere.m_AppName;
    m_pFrame = andere.m_pFrame;
    return *this;
}

KvApp::~KvApp() {
    // Aufräumen nur durch die Anwendung, die AppInit durchlaufen hat; eine Kopie darf GDI+ und die
    // Bibliotheken der laufenden Anwendung nicht abbauen.
    if (gD.pApp != this) return;
    if (gD.hMsftedit) KvXFreeLibery(gD.hMsftedit);
    if (gD.hRiched20) KvXFreeLibery(gD.hRiched20);
    gD.hMsftedit = gD.hRiched20 = nullptr;
    if (gD.bBufferedPaint) ::BufferedPaintUnInit();
    gD.bBufferedPaint = false;
    // GDI+ lebt bis hierher, über AppExit hinaus.
    if (gD.gdiplusToken) Gdiplus::GdiplusShutdown(gD.gdiplusToken);
    gD.gdiplusToken = 0;
    KvXLoescheStockObjekte();
    KvXGibWinObjektListeFrei();
    gD.pApp = nullptr;
}

bool KvApp::OnInit() {
    return true;
}
bool KvApp::OnExit() {
    return true;
}
int KvApp::OnCommand(int /*id*/, int /*code*/, HWND /*steuerelement*/) {
    return 1;
}
int KvApp::OnNotify(unsigned long long /*idFrom*/, unsigned int /*code*/, void* /*kopf*/, HWND /*hwndFrom*/) {
    return 1;
}
bool KvApp::OnIdle(unsigned int /*zaehler*/) {
    return false;
}

namespace {

struct Klasse {
    const wchar_t* name;
    unsigned int stil;
    int farbe;  // Systemfarbe + 1 als Hintergrund, 0: keiner
    int cursor; // Cursor-Ressource der Bibliothek, 0: Pfeil
    WNDPROC proc = nullptr; // null: die Standardprozedur der Bibliothek
};

// Reihenfolge wie vereinbart; eine schon registrierte Klasse bleibt, wie sie ist.
const Klasse klassen[] = {
    {L"KvBar", 0, COLOR_BTNFACE + 1, 0},
    {L"KvChevronBox", CS_DROPSHADOW, COLOR_MENUBAR + 1, 0, KvXChevronBoxProc},
    {L"KvVertRahmen", 0, 0, 115},
    {L"KvHorzRahmen", 0, 0, 116},
    {L"KvSeitenAnsicht", 0, COLOR_WINDOWFRAME + 1, 0},
    {L"TABANSICHT", 0, COLOR_BTNFACE + 1, 0},
    {L"KvSplitterWnd", 0, COLOR_WINDOW + 1, 0},
    {L"KvSplitterAnsicht", 0, COLOR_WINDOW + 1, 0},
    {L"KvEinstellungen", 0, COLOR_BTNFACE + 1, 0},
    {L"KvFensterTab", 0, COLOR_BTNFACE + 1, 0},
    {L"KvTabControl", 0, COLOR_BTNFACE + 1, 0},
    {L"KvFensterliste", CS_DROPSHADOW, COLOR_WINDOW + 1, 0},
    {L"KvMenuFenster", CS_DROPSHADOW, COLOR_WINDOW + 1, 0},
};

// Jede Klasse, die eine Hülle der Bibliothek anlegt, muss unter Windows angemeldet sein; Wine meldet
// alle schon beim Laden von comctl32 an und verdeckt eine fehlende. Die neueren Klassen kommen in
// einem zweiten Aufruf: eine ältere comctl32, die deren Merkmale ablehnt, meldet die ersten trotzdem an.
void RegistriereSteuerelemente() {
    INITCOMMONCONTROLSEX grund{sizeof(grund), ICC_WIN95_CLASSES | ICC_DATE_CLASSES};
    ::InitCommonControlsEx(&grund);
    INITCOMMONCONTROLSEX neuere{sizeof(neuere), ICC_INTERNET_CLASSES | ICC_PAGESCROLLER_CLASS |
                                                    ICC_LINK_CLASS | ICC_COOL_CLASSES | ICC_USEREX_CLASSES |
                                                    ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&neuere);
}

// Die MDI-Tasten (Strg+F4, Strg+F6) übersetzt das System nur für das Client-Fenster eines MDI-Rahmens;
// mit dem Rahmen selbst liefe der Aufruf immer ins Leere.
HWND MdiZiel(KvFrameFenster* rahmen, HWND ziel) {
    if (rahmen && rahmen->IsMdiFrame()) return static_cast<KvMDIFrame*>(rahmen)->GetMDIClientHandle();
    return ziel;
}

} // namespace

void KvXRegistriereFensterKlassen() {
    for (const Klasse& k : klassen) {
        HCURSOR cursor = k.cursor ? ::LoadCursorW(gD.hDllModule, MAKEINTRESOURCEW(k.cursor))
                                  : ::LoadCursorW(nullptr, IDC_ARROW);
        KvXRegisterKlasse(nullptr, nullptr, k.stil, k.name,
                          reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(k.farbe)), nullptr,
                          reinterpret_cast<HICON>(cursor), k.proc, 0, 0, gD.hInstance);
    }
}

int KvApp::AppInit(wchar_t* befehlszeile, int anzeige, HINSTANCE instanz) {
    gD.pApp = this;
    m_hInstance = instanz;

    gD.bBufferedPaint = false;
    if (::BufferedPaintInit() == S_OK) gD.bBufferedPaint = true;

    gD.dwThreadId = ::GetCurrentThreadId();
    gD.hInstance = instanz;

    KvXGetCurrentPath(m_ThreadPath);

    RegistriereSteuerelemente();

    // Die Rich-Edit-DLLs lädt erst, wer eine Rich-Edit anlegt (KvRichEdit::LadeKlassen).

    m_pCmdLine = befehlszeile;
    m_nCmdShow = anzeige;

    KvXRegistriereFensterKlassen();

    m_AppName = L"unbekannt";

    // Die Liste aller Schriften holt erst, wer sie braucht (KvXGetSystemFontInfo): sie aufzuzählen kostet
    // unter Wine einen guten Teil des Starts.
    KvXLiesSystemInfo();
    KvXErzeugeStandardFonts();
    KvXLiesSystemFarben();

    if (!m_bGdiplusUndComSpaeter) StarteGdiplusUndCom();

    int ergebnis = OnInit() ? Run() : -1;
    AppExit();
    return ergebnis;
}

void KvApp::StarteGdiplusUndCom() {
    if (!gD.gdiplusToken) {
        Gdiplus::GdiplusStartupInput eingabe;
        ULONG_PTR token = 0;
        if (Gdiplus::GdiplusStartup(&token, &eingabe, nullptr) == Gdiplus::Ok) gD.gdiplusToken = token;
    }
    if (!gD.bComInitialized) {
        HRESULT hr = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
        gD.bComInitialized = SUCCEEDED(hr);
    }
}

int KvApp::Run() {
    for (;;) {
        BOOL r = ::GetMessageW(&m_Msg, nullptr, 0, 0);
        if (r == 0) return static_cast<int>(m_Msg.wParam);
        if (r == -1) return -1;
        HWND ziel = m_pFrame ? static_cast<HWND>(*m_pFrame) : m_Msg.hwnd;
        if (m_hAccel && ::TranslateAcceleratorW(ziel, m_hAccel, &m_Msg)) continue;
        if (::TranslateMDISysAccel(MdiZiel(m_pFrame, ziel), &m_Msg)) continue;
        if (CFenster* objekt = KvXFindeWinObjekt(m_Msg.hwnd)) {
            objekt->OnTranslateMessage(&m_Msg);
            ::TranslateMessage(&m_Msg);
            objekt->OnDispatchMessage(&m_Msg);
        } else {
            ::TranslateMessage(&m_Msg);
        }
        ::DispatchMessageW(&m_Msg);
    }
}

void KvApp::AppExit() {
    OnExit();
    if (gD.hMsftedit) KvXFreeLibery(gD.hMsftedit);
    if (gD.hRiched20) KvXFreeLibery(gD.hRiched20);
    if (gD.bBufferedPaint) ::BufferedPaintUnInit();
    gD.hMsftedit = gD.hRiched20 = nullptr;
    gD.bBufferedPaint = false;
    if (gD.bComInitialized) ::CoUninitialize();
    gD.bComInitialized = false;
}

bool KvApp::LoadAcceleratorsW(unsigned int id) {
    m_hAccel = ::LoadAcceleratorsW(gD.hInstance, MAKEINTRESOURCEW(id & 0xFFFF));
    return m_hAccel != nullptr;
}

void KvApp::SetAppName(const wchar_t* name) {
    m_AppName = name;
}
KvStringW KvApp::GetAppName() const {
    return m_AppName;
}
KvStringW KvApp::GetThreadPath() const {
    return m_ThreadPath;
}
HINSTANCE KvApp::GetHinstance() const {
    return gD.hInstance;
}
HINSTANCE KvApp::GetDllHandle() const {
    return gD.hDllModule;
}
unsigned long KvApp::GetThreadID() const {
    return gD.dwThreadId;
}
