/*
 * Creates, activates and tears down one document window inside an MDI client. Both Create
 * overloads and the frame's own creating methods run BereiteVor first, which ties the object to
 * its frame and enters it in the window list; Verwirf undoes that when no window comes of it.
 * After that the handlers work through m_pMDIFrame: activation swaps the frame's menu, a mouse
 * click has the frame activate this child, and WM_Destroy reports back before it drops the
 * pointer.
 */
#include "gantrel/window/KvMDIChild.h"

#include "gantrel/base/KvProzess.h"
#include "gantrel/window/KvFensterListe.h"
#include "gantrel/window/KvMDIFrame.h"

KvMDIChild::KvMDIChild() {
    m_bMdiChild = true;
}

KvMDIChild::KvMDIChild(KvMDIChild& anderes)
    : KvAnsicht(anderes), m_hKindMenue(anderes.m_hKindMenue), m_pMDIFrame(anderes.m_pMDIFrame),
      m_bMaximiert(anderes.m_bMaximiert) {
    m_bMdiChild = true;
}

KvMDIChild& KvMDIChild::operator=(KvMDIChild& anderes) {
    if (&anderes == this) return *this;
    KvAnsicht::operator=(anderes);
    m_hKindMenue = anderes.m_hKindMenue;
    m_pMDIFrame = anderes.m_pMDIFrame;
    m_bMaximiert = anderes.m_bMaximiert;
    return *this;
}

KvMDIChild::~KvMDIChild() {
    m_hKindMenue = nullptr;
    m_pMDIFrame = nullptr;
}

void KvMDIChild::SetzeMerkmale() {
    m_bAnsicht = true;
    m_bMdiChild = true;
}

// ---------------------------------------------------------------------------------------------
// Anlegen und Zerstören

bool KvMDIChild::Create(unsigned long exStil, const wchar_t* klasse, const wchar_t* titel, unsigned long stil,
                        const KvRect& rect, KvMDIFrame* rahmen, HMENU kindMenue) {
    // Leer heißt: keine Breite oder keine Höhe (x, y, Breite, Höhe).
    if (rect.right <= 0 || rect.bottom <= 0)
        return Create(exStil, klasse, titel, stil, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                      rahmen, kindMenue);
    // right and bottom carry width and height, not edges: (10, 20, 300, 200) opens at 10, 20 with
    // 300 by 200 pixels, so its right edge lies at 310.
    return Create(exStil, klasse, titel, stil, rect.left, rect.top, rect.right, rect.bottom, rahmen,
                  kindMenue);
}

bool KvMDIChild::Create(unsigned long exStil, const wchar_t* klasse, const wchar_t* titel, unsigned long stil,
                        int x, int y, int breite, int hoehe, KvMDIFrame* rahmen, HMENU kindMenue) {
    // BereiteVor stands last because it already changes the object and the window list: a missing
    // frame or class name returns before there is anything to undo.
    if (!rahmen || !klasse || !BereiteVor(rahmen, kindMenue)) return false;
    m_KlassenName = klasse;
    HWND hwnd =
        ::CreateWindowExW(exStil | WS_EX_MDICHILD, klasse, titel, stil | WS_CLIPSIBLINGS, x, y, breite, hoehe,
                          rahmen->GetMDIClientHandle(), nullptr, KvXGetModuleHandle(nullptr), this);
    if (!hwnd) return Verwirf();
    m_hWnd.SetzeHandle(hwnd);
    return true;
}

// Schon die ersten Nachrichten des neuen Fensters sollen Objekt und Rahmen finden. Ein Objekt mit
// lebendem Fenster bekäme ein zweites und verlöre das erste.
bool KvMDIChild::BereiteVor(KvMDIFrame* rahmen, HMENU kindMenue) {
    if (m_hWnd) return false;
    SetzeMerkmale();
    m_hKindMenue = kindMenue;
    m_pMDIFrame = rahmen;
    KvXAddWinObjekt(this);
    return true;
}

// Counterpart of BereiteVor. It leaves m_hKindMenue alone, so a further MdiCreate can still read
// the menu through GetChildMenu.
bool KvMDIChild::Verwirf() {
    KvXEntferneWinObjekt(this);
    m_pMDIFrame = nullptr;
    m_hWnd.SetzeHandle(nullptr);
    return false;
}

bool KvMDIChild::IstAktiv() const {
    HWND client = m_pMDIFrame ? m_pMDIFrame->GetMDIClientHandle() : nullptr;
    return client && reinterpret_cast<HWND>(::SendMessageW(client, WM_MDIGETACTIVE, 0, 0)) == m_hWnd;
}

bool KvMDIChild::SetHandle(HWND hwnd) {
    if (m_hWnd) return false;
    m_hWnd.SetzeHandle(hwnd);
    return true;
}

// Das nächste Kind wird nur aktiv, wenn dieses das aktive war: schließt der Client selbst ein Kind
// (WM_MDIDESTROY), hat er das nächste schon gewählt, und ein Kind im Hintergrund nimmt dem Benutzer
// nicht das Fenster weg, in dem er arbeitet.
void KvMDIChild::WM_Destroy() {
    if (KvMDIFrame* rahmen = m_pMDIFrame) {
        rahmen->MdiChildDestroyed(this);
        // Must run while m_pMDIFrame is still set: IstAktiv reaches the client through it and
        // answers false without a frame.
        if (IstAktiv()) rahmen->MdiNext(m_hWnd, FALSE);
    }
    // With the menu gone, a later MdiCreate of this object shows the frame's standard menu unless
    // SetChildMenu is called first.
    m_hKindMenue = nullptr;
    m_pMDIFrame = nullptr;
    m_bMaximiert = false;
    KvAnsicht::WM_Destroy();
}

long long KvMDIChild::DefWindowProcW(unsigned int message, unsigned long long wParam, long long lParam) {
    return ::DefMDIChildProcW(m_hWnd, message, wParam, lParam);
}

long long KvMDIChild::OnCreate(CREATESTRUCTW* /*cs*/) {
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Aktivierung und Menü

HMENU KvMDIChild::SetFrameMenu(HMENU menue) {
    if (!m_pMDIFrame || !menue) return nullptr;
    const int pos = GetSubMenuPos(menue, L"Fenster");
    auto alt = reinterpret_cast<HMENU>(::SendMessageW(m_pMDIFrame->GetMDIClientHandle(), WM_MDISETMENU,
                                                      reinterpret_cast<WPARAM>(menue),
                                                      reinterpret_cast<LPARAM>(::GetSubMenu(menue, pos))));
    // WM_MDISETMENU swaps the menu but does not repaint the bar.
    m_pMDIFrame->DrawMenuBar();
    return alt;
}

long long KvMDIChild::OnMdiActivate(HWND /*alt*/, HWND neu) {
    // WM_MDIACTIVATE goes to the child losing activation as well as to the one gaining it, with
    // the same two handles. Only the one named in neu may set the menu, or the loser would put its
    // own back.
    if (m_pMDIFrame && neu == m_hWnd)
        SetFrameMenu(m_hKindMenue ? m_hKindMenue : m_pMDIFrame->GetStandardMenu());
    SetFocus();
    return 0;
}

long long KvMDIChild::OnMouseActivate(HWND oberstes, unsigned int trefferCode, unsigned int message) {
    if (m_pMDIFrame && !IstAktiv()) m_pMDIFrame->MdiActivate(m_hWnd);
    SetFocus();
    // Packs the message's lParam again, hit code low and mouse message high: HTCLIENT (1) with
    // WM_LBUTTONDOWN (0x0201) gives 0x02010001.
    return DefWindowProcW(WM_MOUSEACTIVATE, reinterpret_cast<unsigned long long>(oberstes),
                          MAKELPARAM(trefferCode, message));
}

long long KvMDIChild::OnChildActivate() {
    return DefWindowProcW(WM_CHILDACTIVATE, 0, 0);
}

long long KvMDIChild::OnSize(unsigned long long art, SIZE* groesse) {
    if (!m_pMDIFrame) return 0;
    // A minimised child counts as not maximised; the remaining size codes, such as SIZE_MAXHIDE,
    // leave the flag as it was.
    if (art == SIZE_RESTORED || art == SIZE_MINIMIZED)
        m_bMaximiert = false;
    else if (art == SIZE_MAXIMIZED)
        m_bMaximiert = true;
    return KvAnsicht::OnSize(art, groesse);
}
