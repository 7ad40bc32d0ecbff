#include "app/shell/update/WarteSchleife.h"

#include "app/shell/views/AnzeigeDownloadAnsicht.h"

#include <process.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace {

constexpr ULONGLONG OhneFrist = ~0ull;

HWND g_Hauptfenster = nullptr;
std::atomic<int> g_Aufgegeben{0};

// Warten und Durchgänge dieses Threads: Tiefe, früheste Frist und die zurückgehaltenen Befehle.
thread_local int t_Tiefe = 0;
thread_local ULONGLONG t_FristEnde = OhneFrist;
thread_local std::vector<MSG> t_Zurueck;

// Was Fensterthread und Hilfsthread teilen. Zustand: 0 läuft, 1 fertig, 2 aufgegeben.
struct Gemeinsam {
    std::shared_ptr<HintergrundArbeit> arbeit;
    HANDLE fertig = nullptr;
    std::atomic<int> zustand{0};
    ~Gemeinsam() {
        if (fertig) CloseHandle(fertig);
    }
};

unsigned __stdcall Faden(void* p) {
    std::unique_ptr<std::shared_ptr<Gemeinsam>> g(static_cast<std::shared_ptr<Gemeinsam>*>(p));
    (*g)->arbeit->Laufe();
    int laeuft = 0;
    if (!(*g)->zustand.compare_exchange_strong(laeuft, 1)) --g_Aufgegeben;
    SetEvent((*g)->fertig);
    return 0;
}

// Wieder einreihen, was während des Wartens an Befehlen kam, in der Reihenfolge des Eingangs.
void GibZurueck() {
    std::vector<MSG> zurueck;
    zurueck.swap(t_Zurueck);
    for (const MSG& m : zurueck) {
        if (m.hwnd)
            PostMessageW(m.hwnd, m.message, m.wParam, m.lParam);
        else
            PostThreadMessageW(GetCurrentThreadId(), m.message, m.wParam, m.lParam);
    }
}

struct Tiefe {
    Tiefe() { ++t_Tiefe; }
    ~Tiefe() {
        if (--t_Tiefe == 0) GibZurueck();
    }
};

bool IstEingabe(UINT n) {
    return (n >= WM_KEYFIRST && n <= WM_KEYLAST) || (n >= WM_MOUSEFIRST && n <= WM_MOUSELAST) ||
           (n >= WM_NCMOUSEMOVE && n <= WM_NCXBUTTONDBLCLK);
}

// Befehle, die ein Turnier schließen, laden oder das Programm beenden könnten.
bool IstBefehl(UINT n) {
    return n == WM_COMMAND || n == WM_SYSCOMMAND || n == WM_CLOSE;
}

// Sperrt die Fenster des Threads wie ein modales Fenster seinen Besitzer und gibt sie danach samt aktivem
// Fenster und Fokus zurück.
class Sperre {
public:
    ~Sperre() { Loese(); }
    bool Aktiv() const { return m_Aktiv; }
    // Vor dem Wartefenster: wer aktiv war und den Fokus hatte, bekommt beides danach zurück.
    void Merke() {
        m_Fokus = GetFocus();
        m_AktivesFenster = GetActiveWindow();
    }
    void Setze(HWND ausnahme) {
        m_Aktiv = true;
        m_Ausnahme = ausnahme;
        EnumThreadWindows(GetCurrentThreadId(), Sammle, reinterpret_cast<LPARAM>(this));
        for (HWND h : m_Gesperrt)
            EnableWindow(h, FALSE);
    }
    void Loese() {
        if (!m_Aktiv) return;
        m_Aktiv = false;
        for (auto it = m_Gesperrt.rbegin(); it != m_Gesperrt.rend(); ++it)
            if (IsWindow(*it)) EnableWindow(*it, TRUE);
        m_Gesperrt.clear();
        if (m_AktivesFenster && IsWindow(m_AktivesFenster) && IsWindowEnabled(m_AktivesFenster))
            SetActiveWindow(m_AktivesFenster);
        if (m_Fokus && IsWindow(m_Fokus) && IsWindowEnabled(m_Fokus)) SetFocus(m_Fokus);
    }

private:
    static BOOL CALLBACK Sammle(HWND h, LPARAM p) {
        auto* s = reinterpret_cast<Sperre*>(p);
        if (h != s->m_Ausnahme && IsWindowVisible(h) && IsWindowEnabled(h)) s->m_Gesperrt.push_back(h);
        return TRUE;
    }
    bool m_Aktiv = false;
    HWND m_Fokus = nullptr;
    HWND m_AktivesFenster = nullptr;
    HWND m_Ausnahme = nullptr;
    std::vector<HWND> m_Gesperrt;
};

struct Pumpzustand {
    HWND warte = nullptr;
    bool abbruch = false;
    bool ende = false; // WM_QUIT kam: die äußere Schleife soll enden
    WPARAM endeCode = 0;
};

// Holt alles ab, was anliegt: Zeichnen, gesendete Nachrichten und Zeitgeber laufen, Eingaben für andere
// Fenster als das Wartefenster fallen weg, Befehle warten auf das Ende des Durchgangs.
void Pumpe(Pumpzustand& z) {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        if (m.message == WM_QUIT) {
            // Das Programm soll enden: nicht länger warten, die Nachricht kommt danach wieder.
            z.ende = true;
            z.endeCode = m.wParam;
            return;
        }
        // Ohne Fokus (die Fenster sind gesperrt) kommt Escape als WM_SYSKEYDOWN beim aktiven Fenster an.
        if ((m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) && m.wParam == VK_ESCAPE) {
            z.abbruch = true;
            continue;
        }
        const bool fuerWarte = z.warte && m.hwnd && (m.hwnd == z.warte || IsChild(z.warte, m.hwnd));
        if (!fuerWarte && IstEingabe(m.message)) continue;
        if (!fuerWarte && IstBefehl(m.message)) {
            t_Zurueck.push_back(m);
            continue;
        }
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
}

ULONGLONG Jetzt() { return GetTickCount64(); }

} // namespace

void WarteSchleife::SetHauptfenster(HWND hauptfenster) { g_Hauptfenster = hauptfenster; }

HWND WarteSchleife::GetHauptfenster() { return g_Hauptfenster && IsWindow(g_Hauptfenster) ? g_Hauptfenster : nullptr; }

bool WarteSchleife::Laeuft() { return t_Tiefe > 0; }

int WarteSchleife::Aufgegeben() { return g_Aufgegeben.load(); }

WarteSchleife::Ergebnis WarteSchleife::Warte(const std::shared_ptr<HintergrundArbeit>& arbeit, const Vorgaben& v) {
    if (!arbeit) return Ergebnis::KeinThread;
    auto g = std::make_shared<Gemeinsam>();
    g->arbeit = arbeit;
    g->fertig = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!g->fertig) return Ergebnis::KeinThread;
    // Die Übergabe gehört dem Hilfsthread, sobald er läuft; sonst geht sie hier.
    auto uebergabe = std::make_unique<std::shared_ptr<Gemeinsam>>(g);
    const uintptr_t faden = _beginthreadex(nullptr, 0, Faden, uebergabe.get(), 0, nullptr);
    if (!faden) return Ergebnis::KeinThread;
    uebergabe.release();
    CloseHandle(reinterpret_cast<HANDLE>(faden));

    Tiefe tiefe;
    const ULONGLONG start = Jetzt();
    ULONGLONG ende = v.fristMs == INFINITE ? OhneFrist : start + v.fristMs;
    ende = std::min(ende, t_FristEnde);
    Sperre sperre;
    AnzeigeDownloadAnsicht warte;
    warte.CheckModus = v.checkModus;
    warte.EigenerText = v.text;
    warte.SetAbbrechbar(v.abbrechbar);
    Pumpzustand z;
    Ergebnis ergebnis = Ergebnis::Fertig;
    for (;;) {
        if (WaitForSingleObject(g->fertig, 0) == WAIT_OBJECT_0) break;
        if (z.ende) {
            ergebnis = Ergebnis::Abgebrochen;
            break;
        }
        const ULONGLONG jetzt = Jetzt();
        if (v.abbrechbar && (z.abbruch || warte.GetAbgebrochen())) {
            ergebnis = Ergebnis::Abgebrochen;
            break;
        }
        if (jetzt >= ende) {
            ergebnis = Ergebnis::Frist;
            break;
        }
        const ULONGLONG zeigen = start + v.zeigenNachMs;
        if (!sperre.Aktiv() && jetzt >= zeigen) {
            HWND haupt = v.besitzer ? v.besitzer : GetHauptfenster();
            sperre.Merke();
            if (haupt && warte.Zeige(haupt, false)) z.warte = warte;
            sperre.Setze(z.warte);
        }
        ULONGLONG bis = ende - jetzt;
        if (!sperre.Aktiv()) bis = std::min(bis, zeigen - jetzt);
        MsgWaitForMultipleObjectsEx(1, &g->fertig, static_cast<DWORD>(std::min<ULONGLONG>(bis, 0x7FFFFFFF)),
                                    QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        Pumpe(z);
    }
    if (ergebnis != Ergebnis::Fertig) {
        arbeit->Abbrechen();
        const ULONGLONG nachlauf = Jetzt() + v.nachlaufMs;
        while (WaitForSingleObject(g->fertig, 0) != WAIT_OBJECT_0 && Jetzt() < nachlauf) {
            MsgWaitForMultipleObjectsEx(1, &g->fertig, static_cast<DWORD>(nachlauf - Jetzt()), QS_ALLINPUT,
                                        MWMO_INPUTAVAILABLE);
            Pumpe(z);
        }
        int laeuft = 0;
        if (g->zustand.compare_exchange_strong(laeuft, 2)) ++g_Aufgegeben;
    }
    sperre.Loese();
    if (warte.IsWindow()) warte.DestroyWindow();
    if (z.ende) PostQuitMessage(static_cast<int>(z.endeCode));
    return ergebnis;
}

WarteSchleife::Durchgang::Durchgang(DWORD fristMs) : m_EndeVorher(t_FristEnde) {
    m_Ende = fristMs == INFINITE ? OhneFrist : Jetzt() + fristMs;
    m_Ende = std::min(m_Ende, t_FristEnde);
    t_FristEnde = m_Ende;
    ++t_Tiefe;
}

WarteSchleife::Durchgang::~Durchgang() {
    t_FristEnde = m_EndeVorher;
    if (--t_Tiefe == 0) GibZurueck();
}

DWORD WarteSchleife::Durchgang::Rest() const {
    if (m_Ende == OhneFrist) return INFINITE;
    const ULONGLONG jetzt = Jetzt();
    return jetzt >= m_Ende ? 0 : static_cast<DWORD>(std::min<ULONGLONG>(m_Ende - jetzt, INFINITE - 1));
}
