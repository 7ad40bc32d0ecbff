/*
 * Runs dialogs from a resource or memory template, modal or modeless, and routes their messages to
 * virtual handlers. Before the native window is built, the template is checked for a position of
 * its own; on WM_INITDIALOG, OnDialogProc runs OnInitDialog and then uses that result to centre
 * the dialog and keep it on screen. Closing by WM_CLOSE or by the member EndDialog calls
 * OnUpdateData while the controls still exist. The handle may outlive the window, which is why
 * HatFenster also asks the system whether it is alive.
 */
#include "gantrel/window/KvDialog.h"

#include "gantrel/base/KvProzess.h"
#include "gantrel/window/KvFensterListe.h"

#include <algorithm>
#include <cstring>

namespace {

const wchar_t* VorlageAus(unsigned int id) {
    // The mask keeps the value within what a resource number can hold: 0x10065 becomes 0x65, that
    // is 101.
    return MAKEINTRESOURCEW(id & 0xFFFF);
}

// Das Objekt, das die Dialogprozedur bei WM_INITDIALOG bindet.
LPARAM Bindung(KvDialog* selbst, LONG_PTR objekt) {
    return objekt ? objekt : reinterpret_cast<LPARAM>(selbst);
}

// Die Vorlage aus den Ressourcen des Programms, oder null.
const void* VorlageAusRessource(const wchar_t* name) {
    const HMODULE modul = KvXGetModuleHandle(nullptr);
    // Each step runs only if the one before it succeeded, so a null name or a missing resource
    // ends as null. Memory from LockResource needs no release.
    HRSRC fund = name ? ::FindResourceW(modul, name, RT_DIALOG) : nullptr;
    HGLOBAL daten = fund ? ::LoadResource(modul, fund) : nullptr;
    return daten ? ::LockResource(daten) : nullptr;
}

// Steht die Vorlage bei 0,0? Die erweiterte Form beginnt mit Version 1 und 0xFFFF; x und y stehen dort
// hinter Hilfekennung, Stilen und Zahl der Elemente, in der alten Form hinter Stilen und Zahl.
bool OhneLage(const void* vorlage) {
    // A template that was not found counts as having its own position, so the dialog is not
    // centred.
    if (!vorlage) return false;
    const auto* bytes = static_cast<const unsigned char*>(vorlage);
    WORD kopf[2] = {};
    // Copying the bytes avoids any assumption about the alignment of the template in memory.
    std::memcpy(kopf, bytes, sizeof(kopf));
    // Extended form: 2 + 2 bytes for version and mark, three fields of 4 and a 2-byte count give
    // 18. Old form: two fields of 4 and the count give 10.
    const size_t versatz = kopf[0] == 1 && kopf[1] == 0xFFFF ? 18 : 10;
    short lage[2] = {};
    std::memcpy(lage, bytes + versatz, sizeof(lage));
    return lage[0] == 0 && lage[1] == 0;
}

RECT Arbeitsbereich(HWND fenster) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (::GetMonitorInfoW(::MonitorFromWindow(fenster, MONITOR_DEFAULTTONEAREST), &info)) return info.rcWork;
    // Filled with the whole primary screen first, so a usable rectangle remains even if the query
    // for the work area fails.
    RECT bereich{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &bereich, 0);
    return bereich;
}

} // namespace

KvDialog::KvDialog(unsigned int id) : m_pVorlage(VorlageAus(id)) {
    m_bDialog = true;
}

KvDialog::KvDialog(const wchar_t* name) : m_pVorlage(name) {
    m_bDialog = true;
}

KvDialog::KvDialog() {
    m_bDialog = true;
}

// Das Fenster wird nicht geteilt: die Kopie bekommt nur Vorlage und Elternfenster.
KvDialog::KvDialog(const KvDialog& anderer)
    : CFenster(), m_pVorlage(anderer.m_pVorlage), m_hParent(anderer.m_hParent) {
    m_bDialog = true;
}

KvDialog& KvDialog::operator=(KvDialog& anderer) {
    // Attaching comes first: if it fails, template and parent keep their old values.
    if (&anderer == this || !AttachWnd(anderer.m_hWnd)) return *this;
    m_pVorlage = anderer.m_pVorlage;
    m_hParent = anderer.m_hParent;
    m_bDialog = true;
    return *this;
}

KvDialog& KvDialog::operator=(HWND hwnd) {
    if (!AttachWnd(hwnd)) return *this;
    m_bDialog = true;
    // A bare handle brings no parent along, so the old one is dropped; the template stays.
    m_hParent = nullptr;
    return *this;
}

KvDialog::~KvDialog() {
    m_pVorlage = nullptr;
    m_hParent = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Fächer von CFenster

// Das Handle bleibt stehen: das Objekt war nur angehängt und lässt sich für den nächsten Lauf
// wieder binden.
void KvDialog::WM_Destroy() {
    KvXEntferneWinObjekt(this);
    OnDestroy();
}

// Im Dialog meldet "0" dem Dialogmanager "nicht behandelt"; er übernimmt dann die Standardarbeit.
long long KvDialog::DefWindowProcW(unsigned int /*message*/, unsigned long long /*wParam*/,
                                   long long /*lParam*/) {
    return 0;
}

int KvDialog::DestroyWindow() {
    // Bypasses OnUpdateData, unlike EndDialog. A modal dialog has to be ended through EndDialog.
    return ::DestroyWindow(m_hWnd);
}

long long KvDialog::OnClose() {
    // Nonzero agrees to the close; an override that returns 0 keeps the dialog open.
    return 1;
}

void KvDialog::OnDestroy() {}

long long KvDialog::OnInitDialog(LPARAM /*lParam*/) {
    return 0;
}

INT_PTR KvDialog::OnDialogProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        return 0;
    case WM_CLOSE: {
        // Der Schließknopf geht durch OnUpdateData wie jedes andere Ende.
        OnUpdateData();
        // OnUpdateData has already run once here and runs again only if OnClose agrees, so
        // overrides must tolerate being called twice for one close.
        long long r = OnClose();
        if (r) {
            OnUpdateData();
            ::EndDialog(m_hWnd, IDCANCEL);
        }
        return static_cast<INT_PTR>(r);
    }
    case WM_INITDIALOG: {
        // Taken before OnInitDialog, so that Platziere can tell whether the handler moved the
        // window.
        RECT vorher{};
        ::GetWindowRect(m_hWnd, &vorher);
        const INT_PTR ergebnis = static_cast<INT_PTR>(OnInitDialog(lParam));
        // The handler may have destroyed its own window, in which case there is nothing left to
        // place.
        if (HatFenster()) Platziere(vorher);
        return ergebnis;
    }
    default: {
        // Stays 0, meaning not handled, unless MessageProc stores another result.
        long long ergebnis = 0;
        MessageProc(message, wParam, lParam, &ergebnis);
        return static_cast<INT_PTR>(ergebnis);
    }
    }
}

// ---------------------------------------------------------------------------------------------
// Anlegen und Beenden

INT_PTR KvDialog::DoModal(HWND parent) {
    // Parent and template check must precede the call below: it returns only after the dialog has
    // ended, while WM_INITDIALOG arrives during it and Platziere needs both values.
    m_hParent = parent;
    PruefeVorlage(VorlageAusRessource(m_pVorlage));
    return ::DialogBoxParamW(KvXGetModuleHandle(nullptr), m_pVorlage, parent, KvXDialogProc,
                             reinterpret_cast<LPARAM>(this));
}

INT_PTR KvDialog::DoModal(const DLGTEMPLATE* vorlage, HWND parent, LONG_PTR objekt) {
    m_hParent = parent;
    PruefeVorlage(vorlage);
    return ::DialogBoxIndirectParamW(KvXGetModuleHandle(nullptr), vorlage, parent, KvXDialogProc,
                                     Bindung(this, objekt));
}

// Nach einem modalen Lauf steht noch das alte Handle im Objekt; ein totes Fenster hindert nicht.
BOOL KvDialog::Create(const wchar_t* vorlage, HWND parent, LONG_PTR objekt) {
    if (HatFenster()) return 0;
    PruefeVorlage(VorlageAusRessource(vorlage));
    return Uebernimm(::CreateDialogParamW(KvXGetModuleHandle(nullptr), vorlage, parent, KvXDialogProc,
                                          Bindung(this, objekt)),
                     parent);
}

BOOL KvDialog::CreateIndirect(const DLGTEMPLATE* vorlage, HWND parent, LONG_PTR objekt) {
    if (HatFenster()) return 0;
    PruefeVorlage(vorlage);
    return Uebernimm(::CreateDialogIndirectParamW(KvXGetModuleHandle(nullptr), vorlage, parent, KvXDialogProc,
                                                  Bindung(this, objekt)),
                     parent);
}

BOOL KvDialog::Uebernimm(HWND hwnd, HWND parent) {
    if (!hwnd) return 0;
    m_hWnd.SetzeHandle(hwnd);
    m_hParent = parent;
    return 1;
}

// Auch WM_NCDESTROY trägt aus: ein Dialog, der über OK endet, sieht kein WM_CLOSE, und ein
// verwaister Eintrag fände sonst ein späteres Fenster mit demselben Handle.
CFenster* KvDialog::HakenObjekt(HWND hwnd, UINT message, CFenster* objekt) {
    if (message == WM_INITDIALOG) {
        // Only a successfully attached object is registered. Null is returned either way, so
        // WM_INITDIALOG itself is not passed on to the object.
        if (objekt && objekt->AttachWnd(hwnd)) KvXAddWinObjekt(objekt);
        return nullptr;
    }
    // After WM_INITDIALOG the object is found by its handle alone; the parameter objekt no longer
    // matters.
    CFenster* gebunden = KvXFindeWinObjekt(hwnd);
    if (gebunden && (message == WM_CLOSE || message == WM_NCDESTROY)) {
        // The entry goes with the first of the two messages. If WM_NCDESTROY follows WM_CLOSE, the
        // lookup finds nothing and the answer is null again.
        KvXEntferneWinObjekt(gebunden);
        return nullptr;
    }
    return gebunden;
}

// ---------------------------------------------------------------------------------------------
// Lage

void KvDialog::PruefeVorlage(const void* vorlage) {
    // Kept in a member because the template is no longer at hand when WM_INITDIALOG arrives.
    m_bOhneLage = OhneLage(vorlage);
}

// Das System setzte einen Dialog ohne eigene Lage an die linke obere Ecke seines Besitzers, unter Wine
// oft die des Bildschirms; ein großer ragte über den Rand.
void KvDialog::Platziere(const RECT& vorher) {
    const LONG stil = ::GetWindowLongW(m_hWnd, GWL_STYLE);
    // Child dialogs are positioned relative to their parent, so screen placement does not apply to
    // them.
    if (stil & WS_CHILD) return;
    RECT jetzt{};
    ::GetWindowRect(m_hWnd, &jetzt);
    const bool gerueckt = jetzt.left != vorher.left || jetzt.top != vorher.top;
    // Centres only if nobody chose a position: not the template, not OnInitDialog, and not the
    // system through one of the two centring styles.
    if (m_bOhneLage && !gerueckt && !(stil & (DS_CENTER | DS_CENTERMOUSE)))
        ZentriereUeber(m_hWnd, m_hParent ? ::GetAncestor(m_hParent, GA_ROOTOWNER) : nullptr);
    // Also runs for dialogs that chose their own position.
    HalteAufBildschirm(m_hWnd);
}

// Ohne Bezug (oder ohne dessen Lage) über der Mitte des Arbeitsbereichs.
void KvDialog::ZentriereUeber(HWND fenster, HWND bezug) {
    RECT eigen{}, ueber{};
    if (!::GetWindowRect(fenster, &eigen)) return;
    if (!bezug || !::GetWindowRect(bezug, &ueber)) ueber = Arbeitsbereich(fenster);
    const int breite = eigen.right - eigen.left, hoehe = eigen.bottom - eigen.top;
    // With a reference from 100 to 900 and a width of 300, x is 100 + (800 - 300) / 2 = 350. A
    // dialog 1000 wide gets 100 - 100 = 0 and overhangs equally on both sides.
    const int x = ueber.left + (ueber.right - ueber.left - breite) / 2;
    const int y = ueber.top + (ueber.bottom - ueber.top - hoehe) / 2;
    ::SetWindowPos(fenster, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void KvDialog::HalteAufBildschirm(HWND fenster) {
    RECT eigen{};
    if (!::GetWindowRect(fenster, &eigen)) return;
    const RECT bereich = Arbeitsbereich(fenster);
    // The size is limited before the position, because std::clamp requires that its upper bound
    // not lie below the lower one. In an area from 0 to 1920, a dialog 400 wide at 1800 moves to
    // 1520; one 2500 wide shrinks to 1920 and starts at 0.
    const LONG breite = std::min(eigen.right - eigen.left, bereich.right - bereich.left);
    const LONG hoehe = std::min(eigen.bottom - eigen.top, bereich.bottom - bereich.top);
    const LONG x = std::clamp(eigen.left, bereich.left, bereich.right - breite);
    const LONG y = std::clamp(eigen.top, bereich.top, bereich.bottom - hoehe);
    // Nothing to correct, so the window is spared a needless round of position messages.
    if (x == eigen.left && y == eigen.top && breite == eigen.right - eigen.left &&
        hoehe == eigen.bottom - eigen.top)
        return;
    ::SetWindowPos(fenster, nullptr, x, y, breite, hoehe, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL KvDialog::EndDialog(INT_PTR ergebnis) {
    // Must come first, while the controls can still be read.
    OnUpdateData();
    return ::EndDialog(m_hWnd, ergebnis);
}

// ---------------------------------------------------------------------------------------------
// Hüllen

BOOL KvDialog::CheckDlgButton(int id, UINT zustand) {
    return ::CheckDlgButton(m_hWnd, id, zustand);
}
BOOL KvDialog::CheckRadioButton(int erster, int letzter, int gewaehlt) {
    return ::CheckRadioButton(m_hWnd, erster, letzter, gewaehlt);
}
int KvDialog::DlgDirListComboBoxW(wchar_t* pfad, int idCombo, int idStatic, UINT art) {
    // The system may change the text in pfad, so it has to be a writable buffer.
    return ::DlgDirListComboBoxW(m_hWnd, pfad, idCombo, idStatic, art);
}
int KvDialog::DlgDirListW(wchar_t* pfad, int idListe, int idStatic, UINT art) {
    return ::DlgDirListW(m_hWnd, pfad, idListe, idStatic, art);
}
BOOL KvDialog::DlgDirSelectComboBoxExW(wchar_t* puffer, int laenge, int idCombo) {
    return ::DlgDirSelectComboBoxExW(m_hWnd, puffer, laenge, idCombo);
}
BOOL KvDialog::DlgDirSelectExW(wchar_t* puffer, int laenge, int idListe) {
    return ::DlgDirSelectExW(m_hWnd, puffer, laenge, idListe);
}
long KvDialog::GetDialogBaseUnits() {
    // Refers to the system font; for a dialog with a font of its own, MapDialogRect gives the
    // matching conversion.
    return ::GetDialogBaseUnits();
}
int KvDialog::GetDlgCtrlID(HWND steuerelement) {
    // Asks the control passed in; the dialog's own handle plays no part.
    return ::GetDlgCtrlID(steuerelement);
}
UINT KvDialog::GetDlgItemTextW(int id, wchar_t* puffer, int laenge) {
    return ::GetDlgItemTextW(m_hWnd, id, puffer, laenge);
}
BOOL KvDialog::IsDialogMessageW(MSG* msg) {
    // Nonzero means the message has been dealt with, and the message loop must not translate or
    // dispatch it again.
    return ::IsDialogMessageW(m_hWnd, msg);
}
UINT KvDialog::IsDlgButtonChecked(int id) {
    return ::IsDlgButtonChecked(m_hWnd, id);
}
BOOL KvDialog::MapDialogRect(RECT* rect) {
    // Converts dialog units to pixels in place, overwriting the input.
    return ::MapDialogRect(m_hWnd, rect);
}
LRESULT KvDialog::SendDlgItemMessageW(int id, UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendDlgItemMessageW(m_hWnd, id, message, wParam, lParam);
}
HWND KvDialog::GetNextDlgGroupItem(BOOL vorher, HWND steuerelement) {
    return ::GetNextDlgGroupItem(m_hWnd, steuerelement, vorher);
}
HWND KvDialog::GetNextDlgTabItem(BOOL vorher, HWND steuerelement) {
    return ::GetNextDlgTabItem(m_hWnd, steuerelement, vorher);
}
LRESULT KvDialog::GetDefID() {
    // The low word holds the id and the high word DC_HASDEFID; 0 means there is no default button.
    return ::SendMessageW(m_hWnd, DM_GETDEFID, 0, 0);
}
LRESULT KvDialog::SetDefID(UINT id) {
    return ::SendMessageW(m_hWnd, DM_SETDEFID, id, 0);
}
LRESULT KvDialog::RePosition() {
    return ::SendMessageW(m_hWnd, DM_REPOSITION, 0, 0);
}
