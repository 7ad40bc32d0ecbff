// Ein Programm als eigener Prozess: starten, auf seine Fenster warten, beenden und den Rückgabewert
// lesen. Für Tests, die das fertige Programm (oder eine Prüffassung davon) von außen führen.
#pragma once

#include "tests/support/KvFensterSuche.h"

#include <windows.h>

#include <string>

namespace kvtest {

class ProgrammProzess {
public:
    static constexpr DWORD Frist = 30000;

    ProgrammProzess(const wchar_t* programm, const std::wstring& argumente) {
        std::wstring zeile(programm);
        if (!argumente.empty()) zeile += L' ' + argumente;
        STARTUPINFOW si{sizeof(si)};
        m_Gestartet = ::CreateProcessW(programm, zeile.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                                       &m_Info) != FALSE;
    }
    ~ProgrammProzess() {
        if (!m_Gestartet) return;
        if (::WaitForSingleObject(m_Info.hProcess, 0) == WAIT_TIMEOUT) ::TerminateProcess(m_Info.hProcess, 99);
        ::CloseHandle(m_Info.hThread);
        ::CloseHandle(m_Info.hProcess);
    }
    ProgrammProzess(const ProgrammProzess&) = delete;
    ProgrammProzess& operator=(const ProgrammProzess&) = delete;

    bool Gestartet() const { return m_Gestartet; }

    // Wartet, bis das Programm ein Fenster der Klasse zeigt; null, wenn es vorher endet oder die Frist abläuft.
    HWND WarteAufFenster(const wchar_t* klasse) {
        for (DWORD gewartet = 0; gewartet < Frist; gewartet += 50) {
            if (HWND fenster = FindeProzessFenster(m_Info.dwProcessId, klasse)) return fenster;
            if (::WaitForSingleObject(m_Info.hProcess, 50) == WAIT_OBJECT_0) return nullptr;
        }
        return nullptr;
    }
    // Der Rückgabewert des Prozesses, sobald er endet; -99 ohne Ende in der Frist.
    long WarteAufEnde() {
        if (::WaitForSingleObject(m_Info.hProcess, Frist) != WAIT_OBJECT_0) return -99;
        DWORD code = 0;
        ::GetExitCodeProcess(m_Info.hProcess, &code);
        return static_cast<long>(code);
    }
    // Beendet über den Menübefehl "Beenden"; der Rückgabewert wie bei WarteAufEnde.
    long Beende(HWND hauptfenster) {
        ::PostMessageW(hauptfenster, WM_COMMAND, 20000, 0);
        return WarteAufEnde();
    }

private:
    PROCESS_INFORMATION m_Info{};
    bool m_Gestartet = false;
};

} // namespace kvtest
