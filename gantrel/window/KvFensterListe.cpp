/*
 * Connects native windows with their CFenster objects and distributes messages to them. The three
 * window procedures share FensterProzedur and differ only in how they find the object at creation
 * and which default procedure they fall back on; dialogs have KvXDialogProc. Creation messages
 * carry the object in their parameters, while later messages look it up by handle in one
 * process-wide list. An object missing from that list gets no messages, and the default handling
 * applies. System controls keep their own procedure and are subclassed just to report their
 * destruction.
 */
#include "gantrel/window/KvFensterListe.h"

#include "gantrel/base/KvListe.h"
#include "gantrel/base/KvProzess.h"
#include "gantrel/window/CFenster.h"
#include "gantrel/window/KvDialog.h"

#include <unordered_map>

namespace {

// Lebt so lange wie der Prozess; besitzt keines der Objekte.
KvListe<CFenster*>& FensterListe() {
    // A local static is built on first use, so the list is ready even if an object registers
    // during static initialisation.
    static KvListe<CFenster*> liste(20);
    return liste;
}

// Compares pointer values only. The const_cast is needed because the list stores non-const
// pointers.
bool IstEingetragen(const CFenster* objekt) {
    _LISTPOS* pos = nullptr;
    return FensterListe().Find(const_cast<CFenster*>(objekt), pos) != nullptr;
}

// Gemeinsamer Teil der drei Fensterprozeduren; nur Anlegen und Rückfall unterscheiden sich.
enum class Art { Standard, Frame, MdiKind };

// The default procedure must suit the window kind: MDI children rely on DefMDIChildProcW for
// activation, maximising and menu handling, which DefWindowProcW does not do.
LRESULT Rueckfall(Art art, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (art) {
    case Art::Frame:
        return ::DefFrameProcW(hwnd, nullptr, message, wParam, lParam);
    case Art::MdiKind:
        return ::DefMDIChildProcW(hwnd, message, wParam, lParam);
    default:
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

// An ordinary window carries the object directly in lpCreateParams. For an MDI child, Windows puts
// the MDICREATESTRUCT there, and the object sits in its lParam. Both are cast without a check, so
// whoever creates the window must pass exactly a CFenster pointer.
CFenster* ObjektAusAnlage(Art art, LPARAM lParam) {
    auto* cs = reinterpret_cast<CREATESTRUCTW*>(lParam);
    if (!cs || !cs->lpCreateParams) return nullptr;
    if (art == Art::MdiKind) {
        auto* mdi = static_cast<MDICREATESTRUCTW*>(cs->lpCreateParams);
        return reinterpret_cast<CFenster*>(mdi->lParam);
    }
    return static_cast<CFenster*>(cs->lpCreateParams);
}

long long RegistriereKlasse(WNDPROC standard, HICON kleinesIcon, HICON icon, unsigned int stil,
                            const wchar_t* name, HBRUSH hintergrund, const wchar_t* menueName, HICON cursor,
                            WNDPROC proc, int klassenBytes, int fensterBytes, HINSTANCE instanz) {
    if (!instanz) instanz = KvXGetModuleHandle(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    // An existing class is accepted as it is: style, icons, background and procedure from this
    // call are then ignored, even if they differ.
    if (::GetClassInfoExW(instanz, name, &wc)) return 1;
    // Start again from zero, so nothing from the query above gets into the registration.
    wc = WNDCLASSEXW{};
    wc.cbSize = sizeof(wc);
    wc.style = stil | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = proc ? proc : standard;
    wc.cbClsExtra = klassenBytes;
    wc.cbWndExtra = fensterBytes;
    wc.hInstance = instanz;
    wc.hIcon = icon;
    wc.hCursor = cursor ? reinterpret_cast<HCURSOR>(cursor) : ::LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = hintergrund;
    wc.lpszMenuName = menueName;
    wc.lpszClassName = name;
    wc.hIconSm = kleinesIcon;
    // Atoms of registered classes start at 0xC000, so a new atom cannot be confused with the 1 for
    // an existing class.
    return static_cast<unsigned short>(::RegisterClassExW(&wc));
}

} // namespace

struct KvXFensterZugang {
    static void SetzeHandle(CFenster* objekt, HWND hwnd) { objekt->SetHandle(hwnd); }
};

namespace {
LRESULT FensterProzedur(Art art, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
}

// Linear search, run for nearly every message, so its cost grows with the number of entries.
// getVorwaerts returns the entry and moves pos on. Null is refused first, because otherwise an
// object without a window would match it.
CFenster* KvXFindeWinObjekt(HWND hwnd) {
    if (!hwnd) return nullptr;
    KvListe<CFenster*>& liste = FensterListe();
    for (_LISTPOS* pos = liste.getStartPosition(); pos;) {
        CFenster* objekt = liste.getVorwaerts(pos);
        if (objekt && static_cast<HWND>(*objekt) == hwnd) return objekt;
    }
    return nullptr;
}

bool KvXIstWinObjekt(const CFenster* objekt) {
    return objekt && IstEingetragen(objekt);
}

// Registering twice has no effect, so callers need not check beforehand. If no memory is left, the
// user sees a message but the caller gets no error.
void KvXAddWinObjekt(CFenster* objekt) {
    if (!objekt || IstEingetragen(objekt)) return;
    if (!FensterListe().AddEintrag(objekt))
        ::MessageBoxW(nullptr, L"Es ist ein Speicherfehler in der Win Objekt Verwaltung aufgetreten! ",
                      L"Speicherfehler", MB_OK | MB_ICONERROR);
}

void KvXEntferneWinObjekt(CFenster* objekt) {
    if (!objekt) return;
    // Wird die Liste leer, gibt KvListe ihre Blöcke selbst frei.
    FensterListe().DeleteEintrag(objekt);
}

unsigned long long KvXGetAnzahlWinObjekte() {
    return FensterListe().getAnzahlEintraege();
}

// Afterwards no lookup finds anything, and messages of windows still open take the default path.
void KvXGibWinObjektListeFrei() {
    FensterListe().ClearListe();
}

namespace {
// Steuerelemente tragen sich beim Zerstören aus. Die ursprüngliche Prozedur jedes Steuerelements steht in
// einer Tabelle des Prozesses, nicht in einer Fenstereigenschaft wie bei SetWindowSubclass: unter Wine ist
// jedes GetPropW eine Anfrage an den Server, und die Unterklasse fragte es bei jeder Nachricht jedes
// Steuerelements (ein Neuzeichnen mit Dutzenden Steuerelementen: über hundert Anfragen).
struct Abmeldungen {
    // Reading happens on each message of each subclassed control and takes the lock shared; only
    // attaching and removing take it exclusively.
    SRWLOCK sperre = SRWLOCK_INIT;
    std::unordered_map<HWND, WNDPROC> vorige;

    // Returns a copy and releases the lock before the caller uses it. The lock must not be held
    // while a window procedure runs: that procedure can send messages that come back here, and an
    // SRWLOCK is not recursive.
    WNDPROC Vorige(HWND hwnd) {
        ::AcquireSRWLockShared(&sperre);
        auto it = vorige.find(hwnd);
        WNDPROC proc = it == vorige.end() ? nullptr : it->second;
        ::ReleaseSRWLockShared(&sperre);
        return proc;
    }
    void Setze(HWND hwnd, WNDPROC proc) {
        ::AcquireSRWLockExclusive(&sperre);
        vorige[hwnd] = proc;
        ::ReleaseSRWLockExclusive(&sperre);
    }
    void Vergiss(HWND hwnd) {
        ::AcquireSRWLockExclusive(&sperre);
        vorige.erase(hwnd);
        ::ReleaseSRWLockExclusive(&sperre);
    }
};

Abmeldungen& AbmeldeTabelle() {
    static Abmeldungen tabelle;
    return tabelle;
}

LRESULT CALLBACK AbmeldeProzedur(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Fetched once at the start, so this message reaches the original procedure even if the table
    // changes during WM_Destroy.
    WNDPROC vorige = AbmeldeTabelle().Vorige(hwnd);
    if (!vorige) return ::DefWindowProcW(hwnd, message, wParam, lParam);
    // The object is told first, while the control's own procedure has not yet cleaned up. The
    // message still goes on to that procedure afterwards.
    if (message == WM_DESTROY) {
        if (CFenster* objekt = KvXFindeWinObjekt(hwnd)) objekt->WM_Destroy();
    }
    const LRESULT ergebnis = ::CallWindowProcW(vorige, hwnd, message, wParam, lParam);
    // Die letzte Nachricht des Fensters: danach kann Windows das Handle neu vergeben.
    if (message == WM_NCDESTROY) AbmeldeTabelle().Vergiss(hwnd);
    return ergebnis;
}
} // namespace

bool KvXMeldeSteuerelementAb(HWND hwnd) {
    if (!::IsWindow(hwnd)) return false;
    Abmeldungen& tabelle = AbmeldeTabelle();
    auto vorige = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
    // A second call must stop here. Otherwise AbmeldeProzedur would be stored as its own
    // predecessor and call itself without end.
    if (vorige == AbmeldeProzedur) return true;
    // Erst eintragen, dann umhängen: die erste Nachricht an die neue Prozedur findet ihre Vorgängerin.
    tabelle.Setze(hwnd, vorige);
    ::SetLastError(0);
    // A return of 0 is ambiguous: it can be the former value or a failure. Only the last error,
    // cleared just before, tells them apart.
    if (!::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AbmeldeProzedur)) &&
        ::GetLastError() != 0) {
        // The procedure was not replaced, so the entry made in advance has to go.
        tabelle.Vergiss(hwnd);
        return false;
    }
    return true;
}

// The three registration functions differ only in the default procedure they supply; it is used
// when proc is null.
long long KvXRegisterKlasse(HICON kleinesIcon, HICON icon, unsigned int stil, const wchar_t* name,
                            HBRUSH hintergrund, const wchar_t* menueName, HICON cursor, WNDPROC proc,
                            int klassenBytes, int fensterBytes, HINSTANCE instanz) {
    return RegistriereKlasse(KvXStandardWndProc, kleinesIcon, icon, stil, name, hintergrund, menueName,
                             cursor, proc, klassenBytes, fensterBytes, instanz);
}

long long KvXMDIFrameRegisterKlasse(HICON kleinesIcon, HICON icon, unsigned int stil, const wchar_t* name,
                                    HBRUSH hintergrund, const wchar_t* menueName, HICON cursor, WNDPROC proc,
                                    int klassenBytes, int fensterBytes, HINSTANCE instanz) {
    return RegistriereKlasse(KvXFrameWndProc, kleinesIcon, icon, stil, name, hintergrund, menueName, cursor,
                             proc, klassenBytes, fensterBytes, instanz);
}

long long KvXMDIChildRegisterKlasse(HICON kleinesIcon, HICON icon, unsigned int stil, const wchar_t* name,
                                    HBRUSH hintergrund, const wchar_t* menueName, HICON cursor, WNDPROC proc,
                                    int klassenBytes, int fensterBytes, HINSTANCE instanz) {
    return RegistriereKlasse(KvXMDIChildWndProc, kleinesIcon, icon, stil, name, hintergrund, menueName,
                             cursor, proc, klassenBytes, fensterBytes, instanz);
}

namespace {
LRESULT FensterProzedur(Art art, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE: {
        CFenster* objekt = ObjektAusAnlage(art, lParam);
        // Returning 0 for WM_NCCREATE makes the window creation fail, so no window of these
        // classes comes into being without an object.
        if (!objekt) return 0;
        // The handle is set before the first virtual call, so OnNCCreate can already work with its
        // own window.
        KvXFensterZugang::SetzeHandle(objekt, hwnd);
        return objekt->OnNCCreate(hwnd, reinterpret_cast<CREATESTRUCTW*>(lParam), wParam);
    }
    case WM_CREATE: {
        // Taken from the parameters again, so creation does not depend on the object being in the
        // list yet.
        CFenster* objekt = ObjektAusAnlage(art, lParam);
        if (!objekt) return 0;
        return objekt->WM_Create(reinterpret_cast<CREATESTRUCTW*>(lParam), hwnd);
    }
    case WM_DESTROY:
        if (CFenster* objekt = KvXFindeWinObjekt(hwnd)) {
            // The object may leave the list in WM_Destroy, so it is not touched afterwards.
            // WM_NCDESTROY then finds no object and ends in the default procedure.
            objekt->WM_Destroy();
            return 0;
        }
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    default:
        if (CFenster* objekt = KvXFindeWinObjekt(hwnd)) return objekt->WndProc(message, wParam, lParam);
        // Also catches messages that arrive before WM_NCCREATE, such as WM_GETMINMAXINFO, when no
        // object is bound yet.
        return Rueckfall(art, hwnd, message, wParam, lParam);
    }
}
} // namespace

LRESULT CALLBACK KvXStandardWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return FensterProzedur(Art::Standard, hwnd, message, wParam, lParam);
}

LRESULT CALLBACK KvXFrameWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return FensterProzedur(Art::Frame, hwnd, message, wParam, lParam);
}

LRESULT CALLBACK KvXMDIChildWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return FensterProzedur(Art::MdiKind, hwnd, message, wParam, lParam);
}

INT_PTR CALLBACK KvXDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Gebunden wird nur bei WM_INITDIALOG: dort ist lParam das Objekt. Bei WM_CREATE zeigt lParam
    // auf eine CREATESTRUCT, die als Objekt gelesen zum Absturz führte.
    if (message == WM_INITDIALOG && lParam) {
        auto* objekt = reinterpret_cast<CFenster*>(lParam);
        // Handle and list entry are both needed before the lookup below; only then does the object
        // receive this same WM_INITDIALOG.
        objekt->AttachWnd(hwnd);
        KvXAddWinObjekt(objekt);
    }
    CFenster* objekt = KvXFindeWinObjekt(hwnd);
    // Messages sent before WM_INITDIALOG, such as WM_SETFONT, end here; 0 leaves them to the
    // dialog manager.
    if (!objekt) return 0;
    if (message == WM_DESTROY) {
        // Child windows are destroyed only after their parent's WM_DESTROY, so the controls can
        // still be read here. It must come before WM_Destroy, which ends the object's tie to the
        // window.
        objekt->OnUpdateData();
        objekt->WM_Destroy();
        return 0;
    }
    // Das Dialogmerkmal setzen nur die Konstruktoren von KvDialog; ein anderes Fensterobjekt, das ein
    // Aufrufer an den Dialog binden ließ, bekommt die gewöhnliche Verteilung.
    if (objekt->IsDialog()) return static_cast<KvDialog*>(objekt)->OnDialogProc(message, wParam, lParam);
    // Stays 0 if MessageProc writes no result; its return value is not evaluated.
    long long ergebnis = 0;
    objekt->MessageProc(message, wParam, lParam, &ergebnis);
    return ergebnis;
}
