#include "app/dialogs/DialogAbbruch.h"

namespace {
// Der innerste offene Ergebnisdialog dieses Threads; die Probe fragt nur ihn.
thread_local DialogAbbruch* t_Offen = nullptr;
} // namespace

DialogAbbruch::~DialogAbbruch() {
    Beende();
}

void DialogAbbruch::Beginne(HWND dialog) {
    Beende();
    m_Dialog = dialog;
    m_Escape = false;
    m_Probe = ::SetWindowsHookExW(WH_MSGFILTER, Probe, nullptr, ::GetCurrentThreadId());
    m_Aeusserer = t_Offen;
    t_Offen = this;
}

void DialogAbbruch::Beende() {
    if (m_Probe) ::UnhookWindowsHookEx(m_Probe);
    m_Probe = nullptr;
    if (t_Offen == this) t_Offen = m_Aeusserer;
    m_Aeusserer = nullptr;
    m_Dialog = nullptr;
}

// Der Dialogmanager fragt die Probe mit jeder Nachricht, bevor er eine Taste deutet; Escape schickt er danach
// sofort als IDCANCEL. Jede andere Nachricht löscht die Marke wieder, damit ein späterer Klick auf "Offen"
// als Klick gilt.
LRESULT CALLBACK DialogAbbruch::Probe(int code, WPARAM wParam, LPARAM lParam) {
    if (code == MSGF_DIALOGBOX && t_Offen && lParam) {
        const MSG* m = reinterpret_cast<const MSG*>(lParam);
        HWND d = t_Offen->m_Dialog;
        const bool imDialog = m->hwnd && (m->hwnd == d || ::IsChild(d, m->hwnd));
        t_Offen->m_Escape = imDialog && m->message == WM_KEYDOWN && m->wParam == VK_ESCAPE;
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

bool DialogAbbruch::Schliesse(KvDialog& dialog, UINT nachricht) {
    if (nachricht != WM_CLOSE) return false;
    dialog.EndDialog(Abgebrochen);
    return true;
}
