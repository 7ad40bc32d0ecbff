#include "tests/support/KvTestHilfe.h"

#include <gdiplus.h>

#include <cstdio>
#include <deque>

namespace kvtest {
namespace {

std::vector<DialogEintrag> g_Dialoge;
std::deque<int> g_Antworten;
thread_local HHOOK t_Hook = nullptr;

std::wstring FensterText(HWND hwnd) {
    int n = GetWindowTextLengthW(hwnd);
    std::wstring text(n + 1, L'\0');
    n = GetWindowTextW(hwnd, text.data(), n + 1);
    text.resize(n > 0 ? n : 0);
    return text;
}

BOOL CALLBACK SammleStatics(HWND kind, LPARAM lp) {
    wchar_t klasse[32] = {};
    GetClassNameW(kind, klasse, 32);
    if (lstrcmpiW(klasse, L"Static") == 0) {
        std::wstring t = FensterText(kind);
        if (!t.empty()) {
            auto* text = reinterpret_cast<std::wstring*>(lp);
            if (!text->empty()) *text += L"\n";
            *text += t;
        }
    }
    return TRUE;
}

int WaehleKnopf(HWND dlg) {
    if (!g_Antworten.empty()) {
        int k = g_Antworten.front();
        g_Antworten.pop_front();
        return k;
    }
    if (GetDlgItem(dlg, IDCANCEL)) return IDCANCEL;
    if (GetDlgItem(dlg, IDNO)) return IDNO;
    return IDOK;
}

LRESULT CALLBACK CbtHook(int code, WPARAM wp, LPARAM lp) {
    if (code == HCBT_ACTIVATE) {
        HWND hwnd = reinterpret_cast<HWND>(wp);
        wchar_t klasse[32] = {};
        GetClassNameW(hwnd, klasse, 32);
        if (lstrcmpW(klasse, L"#32770") == 0 && !GetPropW(hwnd, L"kvtest.gesehen")) {
            SetPropW(hwnd, L"kvtest.gesehen", reinterpret_cast<HANDLE>(1));
            DialogEintrag e;
            e.titel = FensterText(hwnd);
            EnumChildWindows(hwnd, SammleStatics, reinterpret_cast<LPARAM>(&e.text));
            // Auch nach stderr: ein Todestest sieht so, welches Fenster der Kindprozess zeigte.
            std::fprintf(stderr, "[Dialog] %s: %s\n", Utf8(e.titel).c_str(), Utf8(e.text).c_str());
            std::fflush(stderr);
            g_Dialoge.push_back(e);
            PostMessageW(hwnd, WM_COMMAND, MAKEWPARAM(WaehleKnopf(hwnd), BN_CLICKED), 0);
        }
    }
    return CallNextHookEx(t_Hook, code, wp, lp);
}

} // namespace

const std::vector<DialogEintrag>& Dialoge() { return g_Dialoge; }
void LeereDialoge() { g_Dialoge.clear(); g_Antworten.clear(); }
void AntworteMit(int knopf) { g_Antworten.push_back(knopf); }

void WaechterAnThread() {
    if (!t_Hook) t_Hook = SetWindowsHookExW(WH_CBT, CbtHook, nullptr, GetCurrentThreadId());
}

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

static void LoescheBaum(const std::wstring& pfad) {
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW((pfad + L"\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = fd.cFileName;
            if (name == L"." || name == L"..") continue;
            std::wstring voll = pfad + L"\\" + name;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                LoescheBaum(voll);
            } else {
                SetFileAttributesW(voll.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(voll.c_str());
            }
        } while (FindNextFileW(h, &fd));
        FindClose(h);
    }
    RemoveDirectoryW(pfad.c_str());
}

TempOrdner::~TempOrdner() { LoescheBaum(m_Pfad); }

std::vector<unsigned char> LeseDatei(const std::wstring& pfad) {
    std::vector<unsigned char> daten;
    HANDLE h = CreateFileW(pfad.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return daten;
    LARGE_INTEGER groesse{};
    GetFileSizeEx(h, &groesse);
    daten.resize(static_cast<size_t>(groesse.QuadPart));
    DWORD gelesen = 0;
    if (!daten.empty()) ReadFile(h, daten.data(), static_cast<DWORD>(daten.size()), &gelesen, nullptr);
    daten.resize(gelesen);
    CloseHandle(h);
    return daten;
}

bool SchreibeDatei(const std::wstring& pfad, const void* daten, size_t groesse) {
    HANDLE h = CreateFileW(pfad.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD geschrieben = 0;
    BOOL ok = groesse == 0 || WriteFile(h, daten, static_cast<DWORD>(groesse), &geschrieben, nullptr);
    CloseHandle(h);
    return ok && geschrieben == groesse;
}

static bool PngEncoder(CLSID* clsid) {
    UINT anzahl = 0, groesse = 0;
    Gdiplus::GetImageEncodersSize(&anzahl, &groesse);
    if (groesse == 0) return false;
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

bool SpeichereBitmapPng(HBITMAP bitmap, const std::wstring& pfad) {
    Gdiplus::GdiplusStartupInput eingabe;
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &eingabe, nullptr) != Gdiplus::Ok) return false;
    bool ok = false;
    {
        Gdiplus::Bitmap bild(bitmap, nullptr);
        CLSID clsid;
        ok = PngEncoder(&clsid) && bild.Save(pfad.c_str(), &clsid, nullptr) == Gdiplus::Ok;
    }
    Gdiplus::GdiplusShutdown(token);
    return ok;
}

bool SpeichereFensterPng(HWND hwnd, const std::wstring& pfad) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    HDC bildschirm = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(bildschirm);
    HBITMAP bmp = CreateCompatibleBitmap(bildschirm, r.right - r.left, r.bottom - r.top);
    HGDIOBJ alt = SelectObject(mem, bmp);
    BOOL gedruckt = PrintWindow(hwnd, mem, 0);
    SelectObject(mem, alt);
    bool ok = gedruckt && SpeichereBitmapPng(bmp, pfad);
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(nullptr, bildschirm);
    return ok;
}

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                nullptr);
    std::string aus(n, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), aus.data(), n, nullptr, nullptr);
    return aus;
}

} // namespace kvtest
