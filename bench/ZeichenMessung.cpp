// Messung des vollen Neuzeichnens der größten Ansichten im laufenden Programm: der Doppel-K.-o.-Baum mit 128
// Teilnehmern (Runde eins gespielt), der Rundenplan Jeder gegen Jeden mit 40 Teilnehmern und Rückrunde und
// die Tabelle daneben. Jede Ansicht wird ganz ungültig und sofort gezeichnet (Hintergrund und Bild), gegen
// das bloße Kopieren derselben Fläche aus einer Speicher-Bitmap in ihr Fenster. Ziel: höchstens ein Bild bei
// 60 Hz (16,7 ms) je Ansicht. Jede Zeit ist die beste mehrerer Läufe. Braucht eine Anzeige (Xvfb): Aufruf
// über bench/zeichenzeit.sh. Fragen des Programms beantwortet der Wächter der Testhilfe.
#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/modes/knockout/KOAnmeldung.h"
#include "app/modes/knockout/KOTurnierDok.h"
#include "app/modes/roundrobin/JgJAnmeldung.h"
#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include "gantrel/window/KvDokument.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int Laeufe = 25;
constexpr double EinBildMs = 1000.0 / 60.0;

// Rechenzeit des Threads (Benutzer und System) in ms; zählt nur, was dieser Thread selbst rechnet.
double ThreadZeitMs() {
    FILETIME erzeugt, beendet, system, benutzer;
    if (!::GetThreadTimes(::GetCurrentThread(), &erzeugt, &beendet, &system, &benutzer)) return 0;
    auto ms = [](const FILETIME& f) {
        return static_cast<double>((static_cast<unsigned long long>(f.dwHighDateTime) << 32) | f.dwLowDateTime) / 1e4;
    };
    return ms(system) + ms(benutzer);
}

struct Zeiten {
    double best = 0;   // schnellste Wanduhrzeit eines Laufs
    double rechnen = 0; // mittlere Rechenzeit des Threads je Lauf
};

Zeiten Messe(int laeufe, const std::function<void()>& arbeit) {
    LARGE_INTEGER f, a, b;
    QueryPerformanceFrequency(&f);
    std::vector<double> zeiten;
    const double vorher = ThreadZeitMs();
    for (int i = 0; i < laeufe; ++i) {
        QueryPerformanceCounter(&a);
        arbeit();
        QueryPerformanceCounter(&b);
        zeiten.push_back((b.QuadPart - a.QuadPart) * 1000.0 / f.QuadPart);
    }
    // Die schnellste Zeit: auf einer geteilten Maschine schwankt alles andere mit der Last der Nachbarn; die
    // Rechenzeit des Threads schwankt kaum, ist aber nur auf etwa 10 ms je Summe genau.
    return {*std::min_element(zeiten.begin(), zeiten.end()), (ThreadZeitMs() - vorher) / laeufe};
}

void LeereSchlange() {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

// Zeichnet die Ansicht ganz neu, gegen das Kopieren ihrer Fläche aus einer Speicher-Bitmap; eine Zeile.
bool Miss(const char* name, CFenster* ansicht) {
    if (!ansicht || !*ansicht) {
        std::printf("%-44s fehlt\n", name);
        return false;
    }
    const HWND hwnd = *ansicht;
    LeereSchlange();
    RECT r{};
    ::GetClientRect(hwnd, &r);
    const Zeiten zeichnen = Messe(Laeufe, [&] {
        ::RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        ::GdiFlush();
    });
    HDC fenster = ::GetDC(hwnd);
    HDC speicher = ::CreateCompatibleDC(fenster);
    HBITMAP bild = ::CreateCompatibleBitmap(fenster, r.right, r.bottom);
    HGDIOBJ alt = ::SelectObject(speicher, bild);
    ::BitBlt(speicher, 0, 0, r.right, r.bottom, fenster, 0, 0, SRCCOPY);
    const Zeiten kopie = Messe(Laeufe, [&] {
        ::BitBlt(fenster, 0, 0, r.right, r.bottom, speicher, 0, 0, SRCCOPY);
        ::GdiFlush();
    });
    ::SelectObject(speicher, alt);
    ::DeleteObject(bild);
    ::DeleteDC(speicher);
    ::ReleaseDC(hwnd, fenster);
    std::printf("%-46s %4ld x %-4ld %7.2f ms (Rechenzeit %6.1f ms)   Kopie %6.3f ms   Verhaeltnis %6.1f   %s ein Bild\n",
                name, r.right, r.bottom, zeichnen.best, zeichnen.rechnen, kopie.best, zeichnen.best / kopie.best,
                zeichnen.best <= EinBildMs ? "unter" : "UEBER");
    return zeichnen.best <= EinBildMs;
}

class MessApp : public TurnierApp {
public:
    bool alleUnterEinemBild = false;

    int Run() override {
        SchliesseStartAb();
        TurnierFrame& rahmen = *GetTurnierFrame();
        rahmen.SetWindowPos(HWND_TOP, 0, 0, 1280, 1000, SWP_SHOWWINDOW);
        std::printf("Volles Neuzeichnen gegen Kopie derselben Flaeche (ein Bild bei 60 Hz: %.1f ms)\n",
                    EinBildMs);
        bool ok = MissKO(rahmen);
        ok = MissJgJ(rahmen) && ok;
        alleUnterEinemBild = ok;
        for (int slot = 0; slot < AnzahlSlots; ++slot)
            if (KvDokument* dok = GetDokument(static_cast<TurnierSlot>(slot))) dok->SetAenderungsStatus(0);
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlBeenden, 0);
        return TurnierApp::Run();
    }

private:
    bool MissKO(TurnierFrame& rahmen) {
        ModusEinstellungen e;
        e.Modus = 5;
        e.FeldGroesse = 128;
        e.Titel = L"Messung";
        if (!rahmen.NeuesTurnier(e)) return false;
        auto* dok = dynamic_cast<KOTurnierDok*>(GetDokument(SlotKO));
        if (!dok) return false;
        for (int i = 0; i < 128; ++i) dok->SetTeilnehmerName(i, KvStringW((L"Verein " + std::to_wstring(i + 1)).c_str()));
        if (!dok->Starte()) return false;
        for (int m = 0; m < 64; ++m) dok->TrageErgebnisEin(m, 2, 1);
        const bool ok = Miss("Doppel-K.-o., 128 Teilnehmer (Baum)", rahmen.GetHauptAnsicht(SlotKO));
        dok->SetAenderungsStatus(0);
        rahmen.SchliesseTurnier();
        return ok;
    }

    bool MissJgJ(TurnierFrame& rahmen) {
        kvtest::TestUmgebung umgebung;
        umgebung.Einstellungen.Modus = 3; // mit Rückrunde
        umgebung.Einstellungen.AnzahlTeilnehmer = 40;
        umgebung.Einstellungen.TabellenOption = 0;
        umgebung.Einstellungen.PunkteSieg = 3;
        umgebung.Einstellungen.PunkteUnentschieden = 1;
        umgebung.Einstellungen.Titel = L"Messung";
        for (int i = 0; i < 40; ++i) umgebung.TeilnehmerNamen.push_back(L"Verein " + std::to_wstring(i + 1));
        SetzeJgJUmgebung(&umgebung);
        bool ok = rahmen.NeuesTurnier(umgebung.Einstellungen);
        auto* dok = dynamic_cast<JgJTurnierDok*>(GetDokument(SlotJgJ));
        if (ok && dok) {
            // Die Hinrunde gespielt: Ergebnisse im Plan, Zahlen in der Tabelle.
            std::srand(1);
            dok->AendereZusammen(0u, [&] {
                for (int i = 0; i < dok->GetAnzahlPartien() / 2; ++i)
                    dok->SetzeErgebnis(dok->GetPartie(i), std::rand() % 4, std::rand() % 3, true, false);
                return false;
            });
            ok = Miss("Jeder gegen Jeden, 40 Teilnehmer (Rundenplan)", rahmen.GetWeitereAnsicht(SlotJgJ));
            ok = Miss("Jeder gegen Jeden, 40 Teilnehmer (Tabelle)", rahmen.GetBereich(SlotJgJ)) && ok;
            dok->SetAenderungsStatus(0);
            rahmen.SchliesseTurnier();
        } else {
            ok = false;
        }
        SetzeJgJUmgebung(nullptr);
        return ok;
    }
};

} // namespace

int wmain() {
    // Fragen beim Anlegen (etwa die nach dem Endspiel im Doppel-K.-o.) beantwortet der Wächter mit "Nein".
    kvtest::WaechterAnThread();
    MeldeTurnierArtenAn();
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    const std::wstring ordner = std::wstring(temp) + L"kv-zeichenmessung\\";
    ::CreateDirectoryW(ordner.c_str(), nullptr);
    MessApp app;
    app.SetDatenOrdner(ordner.c_str());
    std::wstring befehle(1, L'\0');
    const int ergebnis = app.AppInit(befehle.data(), SW_SHOW, ::GetModuleHandleW(nullptr));
    return ergebnis == 0 && app.alleUnterEinemBild ? 0 : 1;
}
