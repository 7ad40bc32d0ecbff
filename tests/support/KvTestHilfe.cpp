/*
 * A CBT hook on the thread catches windows as they are created or activated, and the queues filled
 * beforehand by the test decide whether a window is refused, answered with a button or driven by
 * steps. The hook itself runs no steps: it starts a thread timer, whose callback looks up its
 * entry by timer id once a message loop runs. For this to work, WaechterAnThread must have hooked
 * the thread and the queue entry must exist before the window opens. The remaining functions are
 * independent helpers for temporary folders, files, resources, PNG images, strings and environment
 * variables.
 */
#include "tests/support/KvTestHilfe.h"

#include "gantrel/base/KvStringA.h"
#include "gantrel/base/KvStringW.h"

#include <gdiplus.h>

#include <algorithm>
#include <cstdio>
#include <deque>

namespace kvtest {
namespace {

// Ein Eintrag der Antwortfolge: ein Knopf (0 lässt offen) oder Schritte, die den Dialog führen.
struct Antwort {
    int knopf = 0;
    std::function<void(HWND)> schritte;
};

std::vector<DialogEintrag> g_Dialoge;
std::deque<Antwort> g_Antworten;
// The hook handle exists once per thread, whereas the queues around it are plain globals that
// every hooked thread shares.
thread_local HHOOK t_Hook = nullptr;

// Schritte, die auf die Schleife ihres Dialogs warten: der Zeitgeber des Threads feuert erst dort. Ein
// Dialog kann schon beim Setzen des Fokus in WM_INITDIALOG aktiv werden; gezeigt wird er erst, wenn seine
// Schleife nichts mehr zu tun hat. Bis dahin wartet der Zeitgeber.
struct Fuehrung {
    UINT_PTR zeitgeber;
    HWND dialog;
    std::function<void(HWND)> schritte;
};
std::vector<Fuehrung> g_Fuehrungen;
// Fenster anderer Klassen, die geführt werden sollen, sobald sie aktiv werden oder (g_NeueFenster) entstehen.
std::deque<std::pair<std::wstring, std::function<void(HWND)>>> g_Fenster;
std::deque<std::pair<std::wstring, std::function<void(HWND)>>> g_NeueFenster;
// Fenster, die nicht entstehen sollen: Klasse und Kindkennung (-1: jede).
std::deque<std::pair<std::wstring, long long>> g_Verweigert;

// Only the front entry is compared, so refusals take effect strictly in the order they were
// queued, and a match uses up its entry: one entry stops one window.
bool Verweigere(HWND hwnd, const CBT_CREATEWNDW* anlage) {
    if (g_Verweigert.empty() || !anlage || !anlage->lpcs) return false;
    wchar_t klasse[64] = {};
    GetClassNameW(hwnd, klasse, 64);
    const auto& [gesucht, id] = g_Verweigert.front();
    const bool kind = (anlage->lpcs->style & WS_CHILD) != 0;
    // hMenu carries the child id only for WS_CHILD windows; for others it is a menu handle, so an
    // entry with an id never matches a top-level window.
    if (gesucht != klasse ||
        (id != -1 && (!kind || reinterpret_cast<long long>(anlage->lpcs->hMenu) != id)))
        return false;
    g_Verweigert.pop_front();
    return true;
}

// Each entry is found by its timer id. Windows timers repeat, so this one is killed first;
// otherwise it would fire again while the steps run a nested message loop.
void CALLBACK FuehreJetzt(HWND, UINT, UINT_PTR zeitgeber, DWORD) {
    KillTimer(nullptr, zeitgeber);
    for (auto it = g_Fuehrungen.begin(); it != g_Fuehrungen.end(); ++it) {
        if (it->zeitgeber != zeitgeber) continue;
        if (IsWindow(it->dialog) && !IsWindowVisible(it->dialog)) {
            // Without a window SetTimer assigns a fresh id, so the entry must take it over or the
            // next call would not find it. The window is polled this way until it is visible.
            it->zeitgeber = SetTimer(nullptr, 0, 1, FuehreJetzt);
            return;
        }
        // Moved out and erased before the call, because the steps may open further dialogs that
        // append to g_Fuehrungen and would invalidate the iterator.
        Fuehrung f = std::move(*it);
        g_Fuehrungen.erase(it);
        if (IsWindow(f.dialog)) f.schritte(f.dialog);
        return;
    }
}

} // namespace

// The buffer has one extra place for the terminating NUL. The reported length may exceed the real
// one, so the text is cut to the number of characters actually copied; an empty title or a failure
// gives an empty string.
std::wstring FensterTitel(HWND hwnd) {
    int n = GetWindowTextLengthW(hwnd);
    std::wstring text(n + 1, L'\0');
    n = GetWindowTextW(hwnd, text.data(), n + 1);
    text.resize(n > 0 ? n : 0);
    return text;
}

namespace {

// Callback for EnumChildWindows; lp points to the string being collected. Empty statics add no
// line: "A", "" and "B" become "A\nB". Returning TRUE keeps the enumeration going.
BOOL CALLBACK SammleStatics(HWND kind, LPARAM lp) {
    wchar_t klasse[32] = {};
    GetClassNameW(kind, klasse, 32);
    if (lstrcmpiW(klasse, L"Static") == 0) {
        std::wstring t = FensterTitel(kind);
        if (!t.empty()) {
            auto* text = reinterpret_cast<std::wstring*>(lp);
            if (!text->empty()) *text += L"\n";
            *text += t;
        }
    }
    return TRUE;
}

// A queued entry wins even if it holds neither button nor steps; it is then used up and the dialog
// stays open. The fallback applies only to an empty queue and prefers the button that declines.
Antwort WaehleAntwort(HWND dlg) {
    if (!g_Antworten.empty()) {
        Antwort a = std::move(g_Antworten.front());
        g_Antworten.pop_front();
        return a;
    }
    if (GetDlgItem(dlg, IDCANCEL)) return {IDCANCEL, nullptr};
    if (GetDlgItem(dlg, IDNO)) return {IDNO, nullptr};
    return {IDOK, nullptr};
}

// Wine ruft den Haken auch mit Fenstern anderer Testprogramme auf derselben Anzeige. Deren Dialoge führt
// jenes Programm: hier markiert und mit der Vorgabe beantwortet, endeten sie dort ohne ihre Schritte.
bool EigenesFenster(HWND hwnd) {
    // Stays 0 if the lookup fails, which matches no running program, so an invalid handle counts
    // as foreign.
    DWORD prozess = 0;
    GetWindowThreadProcessId(hwnd, &prozess);
    return prozess == GetCurrentProcessId();
}

// Ein Dialog dieses Prozesses, zum ersten Mal gesehen: ins Protokoll und mit der nächsten Antwort geführt.
void NimmDialog(HWND hwnd) {
    // The window property makes this run once per dialog, although both the activation hook and
    // PruefeUngesehen come here and a dialog can be activated repeatedly. Without it a second
    // activation would consume the answer meant for the next dialog.
    if (GetPropW(hwnd, L"kvtest.gesehen")) return;
    SetPropW(hwnd, L"kvtest.gesehen", reinterpret_cast<HANDLE>(1));
    DialogEintrag e;
    e.titel = FensterTitel(hwnd);
    e.besitzer = GetWindow(hwnd, GW_OWNER);
    EnumChildWindows(hwnd, SammleStatics, reinterpret_cast<LPARAM>(&e.text));
    // Auch nach stderr: ein Todestest sieht so, welches Fenster der Kindprozess zeigte.
    std::fprintf(stderr, "[Dialog] %s: %s\n", Utf8(e.titel).c_str(), Utf8(e.text).c_str());
    std::fflush(stderr);
    g_Dialoge.push_back(e);
    Antwort a = WaehleAntwort(hwnd);
    // Steps take precedence over a button. The timer only fires once a loop dispatches messages,
    // so the steps never run inside the hook call.
    if (a.schritte) {
        if (UINT_PTR zeitgeber = SetTimer(nullptr, 0, 0, FuehreJetzt))
            g_Fuehrungen.push_back({zeitgeber, hwnd, std::move(a.schritte)});
    } else if (a.knopf) {
        // Posted, not sent, so the dialog handles the click in its message loop and not in the
        // middle of its activation. For IDCANCEL (2) with BN_CLICKED (0), wParam is simply 2.
        PostMessageW(hwnd, WM_COMMAND, MAKEWPARAM(a.knopf, BN_CLICKED), 0);
    }
}

// Modale Dialoge, die noch nicht aktiv wurden. Gewöhnlich sieht der Haken jeden beim Aktivieren; bleibt das
// aus (ein anderes Programm auf derselben Anzeige hielt den Vordergrund), wartete der Test ohne diese Probe bis
// zum Zeitlimit auf einen Dialog, den niemand beantwortet.
std::vector<std::pair<UINT_PTR, HWND>> g_Ungesehen;

// Runs every 200 ms per watched dialog until that dialog is gone, already seen or visible. One
// that becomes visible after 450 ms is left waiting at about 200 and 400 ms and handled at about
// 600 ms.
void CALLBACK PruefeUngesehen(HWND, UINT, UINT_PTR zeitgeber, DWORD) {
    auto it = std::find_if(g_Ungesehen.begin(), g_Ungesehen.end(),
                           [zeitgeber](const auto& u) { return u.first == zeitgeber; });
    if (it == g_Ungesehen.end()) {
        KillTimer(nullptr, zeitgeber);
        return;
    }
    const HWND hwnd = it->second;
    // Returning without KillTimer is what keeps the probe repeating; a dialog still being built is
    // not judged yet.
    if (IsWindow(hwnd) && !GetPropW(hwnd, L"kvtest.gesehen") && !IsWindowVisible(hwnd)) return;
    KillTimer(nullptr, zeitgeber);
    // The entry goes before NimmDialog is called, so the probe for this window is finished
    // whatever happens next.
    g_Ungesehen.erase(it);
    if (!IsWindow(hwnd) || GetPropW(hwnd, L"kvtest.gesehen")) return;
    // Nur modale Dialoge (ihr Besitzer ist gesperrt): ein gezeigter, nicht aktivierter Dialog ohne Sperre
    // ist gewollt und bleibt sich selbst überlassen.
    const HWND besitzer = GetWindow(hwnd, GW_OWNER);
    if (!besitzer || IsWindowEnabled(besitzer)) return;
    std::fprintf(stderr, "[Dialog ohne Aktivierung]\n");
    NimmDialog(hwnd);
}

LRESULT CALLBACK CbtHook(int code, WPARAM wp, LPARAM lp) {
    // A nonzero result for HCBT_CREATEWND makes the creation fail. This check comes first so that
    // a refused window uses up no steps and gets no probe timer.
    if (code == HCBT_CREATEWND &&
        Verweigere(reinterpret_cast<HWND>(wp), reinterpret_cast<const CBT_CREATEWNDW*>(lp)))
        return 1;
    if (code == HCBT_CREATEWND) {
        HWND hwnd = reinterpret_cast<HWND>(wp);
        wchar_t klasse[32] = {};
        GetClassNameW(hwnd, klasse, 32);
        // The window is not visible at this point, so FuehreJetzt keeps rearming its timer until
        // it is shown. If creation fails later, IsWindow is false there and the steps are dropped.
        if (!g_NeueFenster.empty() && g_NeueFenster.front().first == klasse) {
            if (UINT_PTR zeitgeber = SetTimer(nullptr, 0, 0, FuehreJetzt))
                g_Fuehrungen.push_back({zeitgeber, hwnd, std::move(g_NeueFenster.front().second)});
            g_NeueFenster.pop_front();
        }
        const auto* anlage = reinterpret_cast<const CBT_CREATEWNDW*>(lp);
        // "#32770" is the system class of dialogs. Child dialogs, such as pages embedded in
        // another window, are left out because they block nobody by themselves.
        if (lstrcmpW(klasse, L"#32770") == 0 && anlage && anlage->lpcs && !(anlage->lpcs->style & WS_CHILD)) {
            if (UINT_PTR zeitgeber = SetTimer(nullptr, 0, 200, PruefeUngesehen))
                g_Ungesehen.emplace_back(zeitgeber, hwnd);
        }
    }
    if (code == HCBT_ACTIVATE && EigenesFenster(reinterpret_cast<HWND>(wp))) {
        HWND hwnd = reinterpret_cast<HWND>(wp);
        wchar_t klasse[32] = {};
        GetClassNameW(hwnd, klasse, 32);
        // The property check keeps a window that is activated again from taking the next entry for
        // the same class.
        if (!g_Fenster.empty() && g_Fenster.front().first == klasse && !GetPropW(hwnd, L"kvtest.gesehen")) {
            // Marking the window here also makes NimmDialog below return at once, so a dialog
            // claimed through FuehreFenster is neither logged nor given an answer from
            // g_Antworten.
            SetPropW(hwnd, L"kvtest.gesehen", reinterpret_cast<HANDLE>(1));
            if (UINT_PTR zeitgeber = SetTimer(nullptr, 0, 0, FuehreJetzt))
                g_Fuehrungen.push_back({zeitgeber, hwnd, std::move(g_Fenster.front().second)});
            g_Fenster.pop_front();
        }
        if (lstrcmpW(klasse, L"#32770") == 0) NimmDialog(hwnd);
    }
    // Negative codes match none of the branches and arrive here unchanged, as the hook contract
    // demands.
    return CallNextHookEx(t_Hook, code, wp, lp);
}

std::vector<std::pair<UINT_PTR, std::function<void()>>> g_InSchleife;

// Same pattern as FuehreJetzt, but tied to no window, so there is no wait for visibility: kill the
// repeating timer, take the entry out, then run it. The steps may therefore call InSchleife again.
void CALLBACK InSchleifeJetzt(HWND, UINT, UINT_PTR zeitgeber, DWORD) {
    KillTimer(nullptr, zeitgeber);
    for (auto it = g_InSchleife.begin(); it != g_InSchleife.end(); ++it) {
        if (it->first != zeitgeber) continue;
        std::function<void()> schritte = std::move(it->second);
        g_InSchleife.erase(it);
        schritte();
        return;
    }
}

} // namespace

// The timer belongs to the calling thread, so the steps run in whichever loop of that thread
// dispatches it first, even a nested one.
void InSchleife(std::function<void()> schritte) {
    if (UINT_PTR zeitgeber = SetTimer(nullptr, 0, 0, InSchleifeJetzt))
        g_InSchleife.emplace_back(zeitgeber, std::move(schritte));
}

// This refers to the live list: another dialog may move its elements, and LeereDialoge empties it.
const std::vector<DialogEintrag>& Dialoge() { return g_Dialoge; }
// Clears the log and everything still waiting for a window. Steps already assigned to a timer are
// not in these queues and still run.
void LeereDialoge() {
    g_Dialoge.clear();
    g_Antworten.clear();
    g_Fenster.clear();
    g_NeueFenster.clear();
    g_Verweigert.clear();
}
void AntworteMit(int knopf) { g_Antworten.push_back({knopf, nullptr}); }
void FuehreDialog(std::function<void(HWND)> schritte) { g_Antworten.push_back({0, std::move(schritte)}); }
void FuehreFenster(const wchar_t* klasse, std::function<void(HWND)> schritte) {
    g_Fenster.emplace_back(klasse, std::move(schritte));
}
void FuehreNeuesFenster(const wchar_t* klasse, std::function<void(HWND)> schritte) {
    g_NeueFenster.emplace_back(klasse, std::move(schritte));
}

void VerweigereFenster(const wchar_t* klasse, long long id) {
    g_Verweigert.emplace_back(klasse, id);
}

void WaechterAnThread() {
    // No module handle is needed because the hook covers only one thread of this process. A second
    // call on the same thread changes nothing, so no window is handled twice.
    if (!t_Hook) t_Hook = SetWindowsHookExW(WH_CBT, CbtHook, nullptr, GetCurrentThreadId());
}

// Process id and counter make the name unique, for example "kvtest-4711-3". A folder left behind
// by an earlier process with the same id only moves the counter on; other errors end the loop.
// GetTempPathW already ends in a backslash.
TempOrdner::TempOrdner() {
    static int zaehler = 0;
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    for (;;) {
        m_Pfad = std::wstring(temp) + L"kvtest-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                 std::to_wstring(++zaehler);
        if (CreateDirectoryW(m_Pfad.c_str(), nullptr)) break;
        if (GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
}

// Deletes from the inside out, since RemoveDirectoryW only accepts an empty folder.
static void LoescheBaum(const std::wstring& pfad) {
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW((pfad + L"\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = fd.cFileName;
            // In a do-while loop, continue jumps to the condition, so FindNextFileW still
            // advances. Without this test the recursion would enter the folder itself and its
            // parent.
            if (name == L"." || name == L"..") continue;
            std::wstring voll = pfad + L"\\" + name;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                LoescheBaum(voll);
            } else {
                // DeleteFileW refuses read-only files, so the attribute is cleared first.
                SetFileAttributesW(voll.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(voll.c_str());
            }
        } while (FindNextFileW(h, &fd));
        // The search handle must be closed before the folder is removed, as it keeps the folder
        // open.
        FindClose(h);
    }
    RemoveDirectoryW(pfad.c_str());
}

TempOrdner::~TempOrdner() { LoescheBaum(m_Pfad); }

std::vector<unsigned char> LeseDatei(const std::wstring& pfad) {
    std::vector<unsigned char> daten;
    // Sharing for writing lets a test read a file that the tested code still holds open for
    // writing, provided that code shares reading.
    HANDLE h = CreateFileW(pfad.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return daten;
    LARGE_INTEGER groesse{};
    GetFileSizeEx(h, &groesse);
    daten.resize(static_cast<size_t>(groesse.QuadPart));
    DWORD gelesen = 0;
    if (!daten.empty()) ReadFile(h, daten.data(), static_cast<DWORD>(daten.size()), &gelesen, nullptr);
    // Cut to the bytes really read, so a failed read gives an empty result and not a block of
    // zeros. Callers cannot tell it from a missing or empty file.
    daten.resize(gelesen);
    CloseHandle(h);
    return daten;
}

// Low byte first: L"A" (0x0041) becomes 41 00 and, with the terminator, 00 00, four bytes in all.
std::vector<unsigned char> DateiText(const wchar_t* text) {
    std::vector<unsigned char> d;
    for (const wchar_t* z = text; *z; ++z) {
        d.push_back(static_cast<unsigned char>(*z & 0xFF));
        d.push_back(static_cast<unsigned char>(*z >> 8));
    }
    d.push_back(0);
    d.push_back(0);
    return d;
}

bool SchreibeDatei(const std::wstring& pfad, const void* daten, size_t groesse) {
    // Nicht CREATE_ALWAYS: das Ersetzen einer vorhandenen Datei kostet unter Wine Millisekunden, das
    // Überschreiben und Abschneiden nicht. Tests, die viele Fassungen einer Datei schreiben, merken das.
    HANDLE h = CreateFileW(pfad.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD geschrieben = 0;
    BOOL ok = groesse == 0 || WriteFile(h, daten, static_cast<DWORD>(groesse), &geschrieben, nullptr);
    // SetEndOfFile stands first so that it runs even after a failed write. It cuts at the current
    // position: 40 bytes written over an old file of 100 leave 40, and size 0 leaves an empty
    // file.
    ok = SetEndOfFile(h) && ok;
    CloseHandle(h);
    return ok && geschrieben == groesse;
}

std::vector<unsigned char> Ressource(int id) {
    HRSRC r = FindResourceW(nullptr, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(10)); // RT_RCDATA
    if (!r) return {};
    // The locked data belongs to the loaded module and needs no release; the caller gets a copy.
    const auto* daten = static_cast<const unsigned char*>(LockResource(LoadResource(nullptr, r)));
    return std::vector<unsigned char>(daten, daten + SizeofResource(nullptr, r));
}

// Requires GDI+ to be started. The clsid is written only on success.
static bool PngEncoder(CLSID* clsid) {
    UINT anzahl = 0, groesse = 0;
    Gdiplus::GetImageEncodersSize(&anzahl, &groesse);
    if (groesse == 0) return false;
    // A byte buffer, not an array of ImageCodecInfo: the strings the entries point to lie in the
    // same block, so groesse is larger than the entries alone.
    std::vector<unsigned char> puffer(groesse);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(puffer.data());
    Gdiplus::GetImageEncoders(anzahl, groesse, codecs);
    for (UINT i = 0; i < anzahl; ++i) {
        if (lstrcmpW(codecs[i].MimeType, L"image/png") == 0) {
            *clsid = codecs[i].Clsid;
            return true;
        }
    }
    return false;
}

bool BilderGewuenscht() {
    return Umgebung(L"KV_BILDER") == L"1";
}

bool SpeichereBitmapPng(HBITMAP bitmap, const std::wstring& pfad) {
    return !BilderGewuenscht() || SchreibeBitmapPng(bitmap, pfad);
}

bool SchreibeBitmapPng(HBITMAP bitmap, const std::wstring& pfad) {
    Gdiplus::GdiplusStartupInput eingabe;
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &eingabe, nullptr) != Gdiplus::Ok) return false;
    bool ok = false;
    {
        // The inner block destroys the bitmap object before GdiplusShutdown; GDI+ objects must not
        // outlive it.
        Gdiplus::Bitmap bild(bitmap, nullptr);
        CLSID clsid;
        ok = PngEncoder(&clsid) && bild.Save(pfad.c_str(), &clsid, nullptr) == Gdiplus::Ok;
    }
    Gdiplus::GdiplusShutdown(token);
    return ok;
}

namespace {

// Das Fenster in voller Größe als PNG: über PrintWindow oder, mit Kindfenstern, aus dem Fenster-DC.
// Der Fenster-DC zeigt, was gezeichnet ist, auch bevor Wine es zum X-Server bringt.
bool SpeichereFensterBild(HWND hwnd, const std::wstring& pfad, bool mitKindern) {
    // The window rectangle includes frame and title bar, which matches what GetWindowDC and
    // PrintWindow deliver.
    RECT r{};
    GetWindowRect(hwnd, &r);
    const int breite = r.right - r.left, hoehe = r.bottom - r.top;
    // Pending paint messages are handled now, because BitBlt copies only what has already been
    // drawn.
    if (mitKindern) UpdateWindow(hwnd);
    // ReleaseDC needs the same window the DC was obtained for: hwnd for the window DC, null for
    // the screen DC.
    HWND quellFenster = mitKindern ? hwnd : nullptr;
    HDC quelle = mitKindern ? GetWindowDC(hwnd) : GetDC(nullptr);
    HDC mem = CreateCompatibleDC(quelle);
    // Compatible with the source, not with mem: a new memory DC holds a monochrome bitmap and
    // would yield a black-and-white image.
    HBITMAP bmp = CreateCompatibleBitmap(quelle, breite, hoehe);
    HGDIOBJ alt = SelectObject(mem, bmp);
    BOOL gemalt =
        mitKindern ? BitBlt(mem, 0, 0, breite, hoehe, quelle, 0, 0, SRCCOPY) : PrintWindow(hwnd, mem, 0);
    // The bitmap must leave the DC before GDI+ reads it and before DeleteObject can free it.
    SelectObject(mem, alt);
    bool ok = gemalt && SchreibeBitmapPng(bmp, pfad);
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(quellFenster, quelle);
    return ok;
}

} // namespace

bool SpeichereFensterPng(HWND hwnd, const std::wstring& pfad) {
    return !BilderGewuenscht() || SpeichereFensterBild(hwnd, pfad, false);
}

bool SpeichereBildschirmPng(HWND hwnd, const std::wstring& pfad) {
    return !BilderGewuenscht() || SpeichereFensterBild(hwnd, pfad, true);
}

std::wstring BildDatei(const wchar_t* name) {
    // An existing folder makes this call fail, which is harmless and therefore ignored.
    if (BilderGewuenscht()) CreateDirectoryW(L"bilder", nullptr);
    return std::wstring(L"bilder\\") + name;
}

std::wstring Text(const KvStringW& s) {
    return s.getData() ? std::wstring(s.getData()) : std::wstring();
}

std::string Text(const KvStringA& s) {
    return s.getData() ? std::string(s.getData()) : std::string();
}

std::string Utf8(const std::wstring& text) {
    // WideCharToMultiByte rejects a length of 0. The explicit length below keeps the NUL out of
    // the count: "ä" is one character and gives n = 2.
    if (text.empty()) return {};
    int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                nullptr);
    std::string aus(n, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), aus.data(), n, nullptr, nullptr);
    return aus;
}

SYSTEMTIME Uhrzeit(int jahr, int monat, int tag, int stunde, int minute) {
    SYSTEMTIME z{};
    z.wYear = static_cast<WORD>(jahr);
    z.wMonth = static_cast<WORD>(monat);
    z.wDay = static_cast<WORD>(tag);
    z.wHour = static_cast<WORD>(stunde);
    z.wMinute = static_cast<WORD>(minute);
    return z;
}

std::wstring Umgebung(const wchar_t* name) {
    // This call counts the terminating NUL, the second does not: for the value "1" they return 2
    // and 1. A variable that is set but empty ends up like a missing one.
    DWORD n = GetEnvironmentVariableW(name, nullptr, 0);
    if (n == 0) return {};
    std::wstring wert(n, L'\0');
    n = GetEnvironmentVariableW(name, wert.data(), n);
    wert.resize(n);
    return wert;
}

bool ImCi() {
    std::wstring wert = Umgebung(L"CI");
    for (wchar_t& z : wert) z = static_cast<wchar_t>(towlower(z));
    return wert == L"true" || wert == L"1";
}

std::wstring Realdaten(const wchar_t* teilpfad) {
    std::wstring unix = Umgebung(L"KV_REALDATA");
    if (unix.empty()) return {};
    unix += L"/";
    unix += teilpfad;
    // Unter Wine übersetzt kernel32 den Unix-Pfad; ohne diese Hilfe (Windows) gibt es keine Echtdaten.
    using Wandler = LPWSTR(CDECL*)(LPCSTR);
    auto wandle = reinterpret_cast<Wandler>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name")));
    if (!wandle) return {};
    LPWSTR dos = wandle(Utf8(unix).c_str());
    if (!dos) return {};
    std::wstring pfad = dos;
    // The buffer comes from the process heap and is freed here, after its text has been copied
    // into pfad.
    HeapFree(GetProcessHeap(), 0, dos);
    // A translated path need not exist, so it is checked before being returned.
    return GetFileAttributesW(pfad.c_str()) == INVALID_FILE_ATTRIBUTES ? std::wstring() : pfad;
}

} // namespace kvtest
