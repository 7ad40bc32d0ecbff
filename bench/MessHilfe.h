// Was die Messprogramme teilen: die beste Zeit mehrerer Läufe, eine Zeile mit Verhältnis, Pfade im
// Temp-Ordner und das rohe Schreiben und Lesen einer Datei als Maßstab für Speichern und Öffnen.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace messung {

// Die schnellste Zeit in Mikrosekunden: auf einer geteilten Maschine schwankt alles andere mit der Last der
// Nachbarn.
inline double Bestzeit(int laeufe, const std::function<void()>& arbeit) {
    LARGE_INTEGER f, a, b;
    QueryPerformanceFrequency(&f);
    std::vector<double> zeiten;
    for (int i = 0; i < laeufe; ++i) {
        QueryPerformanceCounter(&a);
        arbeit();
        QueryPerformanceCounter(&b);
        zeiten.push_back((b.QuadPart - a.QuadPart) * 1e6 / f.QuadPart);
    }
    return *std::min_element(zeiten.begin(), zeiten.end());
}

inline void Zeile(const char* was, double us, const char* gegen, double usGegen) {
    std::printf("%-44s %10.1f us   %-26s %10.1f us   Verhaeltnis %6.2f\n", was, us, gegen, usGegen, us / usGegen);
}

inline std::wstring TempPfad(const wchar_t* name) {
    wchar_t ordner[MAX_PATH];
    GetTempPathW(MAX_PATH, ordner);
    return std::wstring(ordner) + name;
}

inline std::vector<unsigned char> LeseBytes(const std::wstring& pfad) {
    std::vector<unsigned char> bytes;
    HANDLE h = CreateFileW(pfad.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return bytes;
    LARGE_INTEGER g;
    GetFileSizeEx(h, &g);
    bytes.resize(static_cast<size_t>(g.QuadPart));
    DWORD n = 0;
    ReadFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr);
    CloseHandle(h);
    return bytes;
}

// Dieselben Bytes roh geschrieben (leeren: mit FlushFileBuffers) und roh gelesen, als Maßstab.
inline void SchreibeRoh(const std::wstring& pfad, const std::vector<unsigned char>& bytes, bool leeren) {
    HANDLE h = CreateFileW(pfad.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD n = 0;
    WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr);
    if (leeren) FlushFileBuffers(h);
    CloseHandle(h);
}

inline void LeseRoh(const std::wstring& pfad, std::vector<unsigned char>& puffer) {
    HANDLE h = CreateFileW(pfad.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    LARGE_INTEGER g;
    GetFileSizeEx(h, &g);
    puffer.resize(static_cast<size_t>(g.QuadPart));
    DWORD n = 0;
    ReadFile(h, puffer.data(), static_cast<DWORD>(g.QuadPart), &n, nullptr);
    CloseHandle(h);
}

// Speichern und Öffnen einer Turnierdatei gegen dieselben Bytes roh geschrieben (auch geleert) und roh
// gelesen: dok schreibt pfad (und schließt ihn), ein frisches Dokument derselben Art liest ihn.
template <class Dok>
void MesseSpeichernUndOeffnen(Dok& dok, const std::wstring& pfad, const std::wstring& roh, const char* oeffnenText) {
    const std::vector<unsigned char> bytes = LeseBytes(pfad);
    const double speichern = Bestzeit(41, [&] {
        dok.OnSpeichernDokument(pfad.c_str());
        dok.OnCloseDokument();
    });
    const double rohSchreiben = Bestzeit(41, [&] { SchreibeRoh(roh, bytes, false); });
    const double rohGeleert = Bestzeit(41, [&] { SchreibeRoh(roh, bytes, true); });
    Zeile("Speichern (sicher: Temp, Leeren, Ersetzen)", speichern, "roh geschrieben", rohSchreiben);
    Zeile("Speichern (sicher: Temp, Leeren, Ersetzen)", speichern, "roh geschrieben und geleert", rohGeleert);
    const double oeffnen = Bestzeit(41, [&] {
        Dok gelesen;
        gelesen.OnOpenDokument(pfad.c_str());
    });
    std::vector<unsigned char> puffer;
    const double rohLesen = Bestzeit(41, [&] { LeseRoh(roh, puffer); });
    Zeile(oeffnenText, oeffnen, "roh gelesen", rohLesen);
}

} // namespace messung
