/*
 * Treats each call of Tick that gets through as one second and starts a check once its counter
 * reaches the interval in minutes times 60. The program check comes first and the plan check
 * second, both inside Tick and through the same UpdateAblauf, so m_TimerLaeuft is set while they
 * run. m_UpdateLaeuft carries an accepted program update over to the plan check of the same tick.
 */
#include "app/shell/update/UpdatePlaner.h"

bool UpdatePlaner::Tick(const SYSTEMTIME& jetzt, UpdateAblauf& ablauf) {
    if (m_TimerLaeuft || m_MenueLaeuft) return false;
    m_TimerLaeuft = true;
    ++m_SekundenProgrammCheck;
    ++m_SekundenPlanCheck;
    if (!m_ProgrammCheckGelaufen || m_SekundenProgrammCheck >= m_MinutenProgrammCheck * 60)
        ProgrammCheck(ablauf);
    // With 2 minutes the check falls on the 120th counted tick. A menu command at count 100 raises
    // the limit to 300, so 200 more ticks pass.
    if (m_SekundenPlanCheck >= m_MinutenPlanCheck * 60 && !m_UpdateLaeuft) PlanCheck(ablauf);
    bool uhr = false;
    if (jetzt.wMinute != m_LetzteMinute) {
        m_LetzteMinute = jetzt.wMinute;
        uhr = true;
    }
    m_UpdateLaeuft = false;
    m_TimerLaeuft = false;
    return uhr;
}

void UpdatePlaner::ProgrammCheck(UpdateAblauf& ablauf) {
    m_MinutenProgrammCheck = 10;
    m_ProgrammCheckGelaufen = true;
    KvStringA version;
    if (ablauf.PruefeProgrammVersion(version)) {
        if (ablauf.FrageProgrammUpdate(version)) {
            m_UpdateLaeuft = true;
            ablauf.ProgrammUpdate();
            m_SekundenPlanCheck = 0;
        } else {
            m_MinutenProgrammCheck = 60;
        }
    }
    m_SekundenProgrammCheck = 0;
}

void UpdatePlaner::PlanCheck(UpdateAblauf& ablauf) {
    m_MinutenPlanCheck = 2;
    m_UpdateLaeuft = true;
    if (ablauf.PruefePlanVersion())
        ablauf.PlanUpdate();
    else
        ablauf.PruefeInfo();
    m_SekundenPlanCheck = 0;
}

bool UpdatePlaner::BeginneMenuePruefung() {
    if (m_TimerLaeuft || m_MenueLaeuft) return false;
    m_MenueLaeuft = true;
    return true;
}

void UpdatePlaner::Zuruecksetzen() {
    // No wMinute equals -1, so the next tick that gets through reports a new minute.
    m_LetzteMinute = -1;
    m_SekundenProgrammCheck = 0;
    m_ProgrammCheckGelaufen = false;
    m_UpdateLaeuft = false;
    m_TimerLaeuft = false;
}

KvStringW UpdatePlaner::UhrText(const SYSTEMTIME& jetzt) {
    HINSTANCE modul = GetModuleHandleW(nullptr);
    wchar_t version[128] = {}, jahre[128] = {};
    LoadStringW(modul, 105, version, 128);
    LoadStringW(modul, 106, jahre, 128);
    KvStringW text(version);
    text += jahre;
    text.Append(L" -- %0.2d.%0.2d.%0.4d Zeit: %0.2d:%0.2d", jetzt.wDay, jetzt.wMonth, jetzt.wYear,
                jetzt.wHour, jetzt.wMinute);
    return text;
}
