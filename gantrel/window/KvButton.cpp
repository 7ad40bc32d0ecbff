/*
 * Wraps the Windows button control: most methods turn one call into one button message and hand
 * back its answer. Create makes the window and puts SC_Proc in front of it, which shows a hover
 * effect by setting the button's pushed state while the mouse is over it. m_bHover remembers this
 * between entering and leaving, so the effect and SetState work on the same state. A small type
 * beside it holds the image list description in the form SetImageList takes.
 */
#include "gantrel/window/KvButton.h"

#include "gantrel/window/KvFensterListe.h"
#include "gantrel/window/KvSteuerelement.h"

// ---------------------------------------------------------------------------------------------
// Bildlisten-Beschreibung

KvButton_ImageList::KvButton_ImageList() : m_ImageList{} {}

KvButton_ImageList::KvButton_ImageList(const KvButton_ImageList& anderes)
    : m_ImageList(anderes.m_ImageList) {}

KvButton_ImageList& KvButton_ImageList::operator=(const KvButton_ImageList& anderes) {
    m_ImageList = anderes.m_ImageList;
    return *this;
}

KvButton_ImageList& KvButton_ImageList::operator=(const BUTTON_IMAGELIST& liste) {
    m_ImageList = liste;
    return *this;
}

KvButton_ImageList::~KvButton_ImageList() = default;

// Stores the handle without taking ownership: nothing here frees the image list. The button learns
// of it only through SetImageList.
void KvButton_ImageList::Attach(HIMAGELIST bilder, RECT rand, unsigned int ausrichtung) {
    m_ImageList.himl = bilder;
    m_ImageList.margin = rand;
    m_ImageList.uAlign = ausrichtung;
}

// ---------------------------------------------------------------------------------------------
// Knopf

KvButton::KvButton() = default;

// Die Kopie ist ein angehängter Alias; ob die Maus gerade über dem Knopf steht, weiß nur das Original.
KvButton::KvButton(KvButton& anderes) : CFenster(anderes) {}

KvButton& KvButton::operator=(KvButton& anderes) {
    CFenster::operator=(anderes);
    // The flag describes a window, so it is taken over only if both objects now stand for the same
    // one.
    if (m_hWnd == anderes.m_hWnd) m_bHover = anderes.m_bHover;
    return *this;
}

KvButton::~KvButton() = default;

int KvButton::Create(const wchar_t* titel, unsigned long stil, unsigned long exStil, int x, int y, int breite,
                     int hoehe, HWND parent, unsigned long long id) {
    if (!KvXErzeugeSteuerelement(*this, L"Button", stil | WS_CHILD, exStil, x, y, breite, hoehe, parent, id,
                                 titel))
        return 0;
    // SC_Proc does not use the id passed as data; it finds the button through its window, and
    // without a match there is no hover effect.
    CFenster::SetWindowSubclass(m_hWnd, SC_Proc, HoverKennung, id);
    return 1;
}

int KvButton::Create(const wchar_t* titel, unsigned long stil, unsigned long exStil, const KvRect& platz,
                     HWND parent, unsigned long long id) {
    // right and bottom go on as width and height, not as edges: 10, 20, 90, 30 gives a button of
    // 90 by 30 at 10, 20.
    return Create(titel, stil, exStil, platz.left, platz.top, platz.right, platz.bottom, parent, id);
}

LRESULT CALLBACK KvButton::SC_Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR kennung,
                                   DWORD_PTR /*daten*/) {
    // Einfache Druck- und Optionsknöpfe (Typ 0 und 4) überlässt der Hover-Effekt dem System. Nur die drei
    // Mausnachrichten suchen den Knopf: die Suche geht durch alle Fenster des Prozesses.
    // Nur ein KvButton bringt diese Unterklasse an, und nur er steht mit diesem Fenster in der Liste.
    KvButton* knopf = nullptr;
    if ((message == WM_MOUSEMOVE || message == WM_MOUSELEAVE || message == WM_LBUTTONDOWN) &&
        (::GetWindowLongPtrW(hwnd, GWL_STYLE) & 0x0B) != 0)
        knopf = static_cast<KvButton*>(KvXFindeWinObjekt(hwnd));
    switch (message) {
    case WM_MOUSEMOVE:
        // Runs on entry, not on each further move. TrackMouseEvent reports one leave per request,
        // so every entry asks again.
        if (knopf && !knopf->m_bHover) {
            knopf->m_bHover = true;
            TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, hwnd, HOVER_DEFAULT};
            ::TrackMouseEvent(&tme);
            ::SendMessageW(hwnd, BM_SETSTATE, 1, 0);
            knopf->OnUpdate();
            ::UpdateWindow(hwnd);
        }
        break;
    case WM_MOUSELEAVE:
        if (knopf && knopf->m_bHover) {
            ::SendMessageW(hwnd, BM_SETSTATE, 0, 0);
            knopf->OnUpdate();
            ::UpdateWindow(hwnd);
            // Cleared after the redraw, so OnUpdate still finds it set.
            knopf->m_bHover = false;
        }
        break;
    case WM_LBUTTONDOWN:
        // After a press the pushed state is left to the control: a leave now sends no BM_SETSTATE
        // 0, and the next move starts the effect anew.
        if (knopf) knopf->m_bHover = false;
        break;
    case WM_DESTROY:
        ::RemoveWindowSubclass(hwnd, SC_Proc, kennung);
        break;
    default:
        break;
    }
    return ::DefSubclassProc(hwnd, message, wParam, lParam);
}

// The simulated click passes through SC_Proc as WM_LBUTTONDOWN and so clears m_bHover too.
void KvButton::ButtonClick() {
    SendMessageW(BM_CLICK, 0, 0);
}
int KvButton::GetCheck() {
    return static_cast<int>(SendMessageW(BM_GETCHECK, 0, 0));
}
void KvButton::SetCheck(int zustand) {
    SendMessageW(BM_SETCHECK, zustand, 0);
}
// While the hover effect is on, the pushed bit can be set here without any click.
int KvButton::GetState() {
    return static_cast<int>(SendMessageW(BM_GETSTATE, 0, 0));
}
void KvButton::SetState(int zustand) {
    SendMessageW(BM_SETSTATE, zustand, 0);
}
// Only the low word of neuZeichnen is passed on, so 0x10000 would count as 0.
void KvButton::SetButtonStyle(unsigned int stil, int neuZeichnen) {
    SendMessageW(BM_SETSTYLE, stil, static_cast<unsigned short>(neuZeichnen));
}
void KvButton::SetDontClick(int merkmal) {
    SendMessageW(BM_SETDONTCLICK, merkmal, 0);
}
HBITMAP KvButton::GetBitmap() {
    return reinterpret_cast<HBITMAP>(SendMessageW(BM_GETIMAGE, IMAGE_BITMAP, 0));
}
// Returns the bitmap set before. The button does not free it, so the caller has to.
HBITMAP KvButton::SetBitmap(HBITMAP bitmap) {
    return reinterpret_cast<HBITMAP>(SendMessageW(BM_SETIMAGE, IMAGE_BITMAP, KvXParam(bitmap)));
}
HICON KvButton::GetIcon() {
    return reinterpret_cast<HICON>(SendMessageW(BM_GETIMAGE, IMAGE_ICON, 0));
}
HICON KvButton::SetIcon(HICON icon) {
    return reinterpret_cast<HICON>(SendMessageW(BM_SETIMAGE, IMAGE_ICON, KvXParam(icon)));
}
int KvButton::GetIdealSize(SIZE* groesse) {
    return static_cast<int>(SendMessageW(BCM_GETIDEALSIZE, 0, KvXParam(groesse)));
}
BUTTON_IMAGELIST KvButton::GetImageList() {
    BUTTON_IMAGELIST liste{};
    SendMessageW(BCM_GETIMAGELIST, 0, KvXParam(&liste));
    return liste;
}
int KvButton::SetImageList(BUTTON_IMAGELIST* liste) {
    return static_cast<int>(SendMessageW(BCM_SETIMAGELIST, 0, KvXParam(liste)));
}
// laenge is also an input: the room in puffer including the closing null, which GetNoteLength does
// not count. A note of 9 characters needs 10.
int KvButton::GetNote(unsigned long* laenge, wchar_t* puffer) {
    return static_cast<int>(SendMessageW(BCM_GETNOTE, KvXWParam(laenge), KvXParam(puffer)));
}
int KvButton::GetNoteLength() {
    return static_cast<int>(SendMessageW(BCM_GETNOTELENGTH, 0, 0));
}
int KvButton::SetNote(const wchar_t* text) {
    return static_cast<int>(SendMessageW(BCM_SETNOTE, 0, KvXParam(text)));
}
int KvButton::GetSplitInfo(BUTTON_SPLITINFO* info) {
    return static_cast<int>(SendMessageW(BCM_GETSPLITINFO, 0, KvXParam(info)));
}
int KvButton::SetSplittInfo(BUTTON_SPLITINFO* info) {
    return static_cast<int>(SendMessageW(BCM_SETSPLITINFO, 0, KvXParam(info)));
}
int KvButton::SetDropDownState(int zustand) {
    return static_cast<int>(SendMessageW(BCM_SETDROPDOWNSTATE, zustand, 0));
}
int KvButton::SetShield(int merkmal) {
    return static_cast<int>(SendMessageW(BCM_SETSHIELD, 0, merkmal));
}
int KvButton::GetTextMargin(RECT* rand) {
    return static_cast<int>(SendMessageW(BCM_GETTEXTMARGIN, 0, KvXParam(rand)));
}
int KvButton::SetTextMargin(RECT* rand) {
    return static_cast<int>(SendMessageW(BCM_SETTEXTMARGIN, 0, KvXParam(rand)));
}
int KvButton::SetTextMargin(int links, int oben, int rechts, int unten) {
    // A local is enough, because SendMessageW returns only after the button has handled the
    // message.
    RECT rand{links, oben, rechts, unten};
    return SetTextMargin(&rand);
}
