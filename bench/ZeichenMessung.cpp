// Messung des vollen Neuzeichnens der größten Ansichten jeder Turnierart im laufenden Programm: je Art ihr
// schwerster üblicher Stand (etwa der Doppel-K.-o.-Baum mit 128, Runden mit 64 Paarungen, zwölf Gruppen mit
// dem Reiter der K.-o.-Phase, die Eishockey-Liga mit vier Playoff-Runden) und ihre Tabelle. Jede Ansicht wird
// ganz ungültig und sofort gezeichnet (Hintergrund und Bild), gegen das bloße Kopieren derselben Fläche aus
// einer Speicher-Bitmap in ihr Fenster. Ziel: höchstens ein Bild bei 60 Hz (16,7 ms) je Ansicht. Jede Zeit ist
// die beste mehrerer Läufe. Aufgebaut wird nur über die öffentlichen Operationen von Rahmen und Dokument; je
// Ansicht zählt die Zeile, was ein Neuzeichnen schreibt (Texte, Bilder, Formen), damit keine leere Ansicht
// gemessen wird. Braucht eine Anzeige (Xvfb): Aufruf über bench/zeichenzeit.sh. Fragen des Programms
// beantwortet der Wächter der Testhilfe.
#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/modes/freeform/IndividuellAnmeldung.h"
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/modes/groups/GruppenAnmeldung.h"
#include "app/modes/groups/GruppenTurnierDok.h"
#include "app/modes/groups/SatzGrpAnmeldung.h"
#include "app/modes/groups/SatzGrpDok.h"
#include "app/modes/icehockey/ChlDok.h"
#include "app/modes/icehockey/EishockeyAnmeldung.h"
#include "app/modes/icehockey/EishockeyGruppeDok.h"
#include "app/modes/icehockey/EishockeyRundenDok.h"
#include "app/modes/icehockeyleague/DELAnmeldung.h"
#include "app/modes/icehockeyleague/DELDok.h"
#include "app/modes/knockout/KOAnmeldung.h"
#include "app/modes/knockout/KOTurnierDok.h"
#include "app/modes/knockout/xWeiterAnmeldung.h"
#include "app/modes/knockout/xWeiterDoc.h"
#include "app/modes/leaguephase/CL8Anmeldung.h"
#include "app/modes/leaguephase/CL8SPTurnierDok.h"
#include "app/modes/roundrobin/JgJAnmeldung.h"
#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/modes/roundrobin/SatzJgJAnmeldung.h"
#include "app/modes/roundrobin/SatzJgJDok.h"
#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/RndHRDok.h"
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/modes/rounds/SatzTurnierDok.h"
#include "app/openliga/DialogTurnierOpenliga.h"
#include "app/openliga/OpenligaAnmeldung.h"
#include "app/openliga/OpenligaDok.h"
#include "app/openliga/OpenligaEinstellungen.h"
#include "app/openliga/OpenligadbAnsicht.h"
#include "app/resources/FolgeplanDialogeIds.h"
#include "app/resources/OpenligaAnsichtIds.h"
#include "app/shell/kinds/DokumentBeobachter.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"
#include "bench/MessPlaene.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"
#include "tests/support/KvZeichnung.h"

#include "gantrel/window/KvDokument.h"
#include "gantrel/window/KvFensterListe.h"
#include "gantrel/window/KvFensterTab.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using messplan::g_Abgelehnt;
using messplan::Pruefe;

// KV_ZEICHEN_LAEUFE ändert die Zahl der Läufe, KV_ZEICHEN_NUR misst nur die Arten, deren Name den Text
// enthält: so läuft ein Profiler (perf) lange über einer Ansicht. KV_ZEICHEN_TEILE misst jedes Fenster einer
// Ansicht allein, KV_ZEICHEN_MARKE setzt Marken für die Spur des Wine-Servers um ein Neuzeichnen.
int Laeufe = 25;
constexpr double EinBildMs = 1000.0 / 60.0;

// Die Namen zählen hier ab 1.
KvStringW Name(const wchar_t* vorn, int i) {
    return messplan::Name(vorn, i + 1);
}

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

void ZeichneNeu(HWND hwnd) {
    ::RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ::GdiFlush();
}

struct Ergebnis {
    int ansichten = 0;
    int ueber = 0; // Ansichten über einem Bild
    int leer = 0;  // Ansichten, die fehlen oder nichts schreiben
};
Ergebnis g_Ergebnis;

// Worin ein Neuzeichnen seine Zeit verbringt, im schnellsten von zehn Läufen: in den echten Aufrufen für Texte,
// Bilder und Formen, und im Rest (messen, Schriften und Pinsel, Speicher-DC und Kopie, Steuerelemente).
void MissAnteile(HWND hwnd) {
    LARGE_INTEGER f, a, b;
    ::QueryPerformanceFrequency(&f);
    double best = 1e9, text = 0, bild = 0, form = 0;
    for (int i = 0; i < 10; ++i) {
        kvtest::Zeichnung zeichnung;
        ::QueryPerformanceCounter(&a);
        ZeichneNeu(hwnd);
        ::QueryPerformanceCounter(&b);
        const double ms = (b.QuadPart - a.QuadPart) * 1000.0 / f.QuadPart;
        if (ms >= best) continue;
        best = ms;
        text = zeichnung.ZeitMs(kvtest::Gezeichnet::Text);
        bild = zeichnung.ZeitMs(kvtest::Gezeichnet::Bild);
        form = zeichnung.ZeitMs(kvtest::Gezeichnet::Rechteck);
    }
    std::printf("    schnellster Lauf mit Mitschrift %.2f ms: Texte %.2f, Bilder %.2f, Formen %.2f, Rest %.2f\n", best,
                text, bild, form, best - text - bild - form);
}

// Jedes Fenster der Ansicht allein neu gezeichnet (ohne seine Kinder), eingerückt nach Tiefe: zeigt, welches
// Steuerelement oder welche Seite die Zeit einer Ansicht mit Reitern nimmt.
void MissTeile(HWND hwnd, int tiefe) {
    wchar_t klasse[64] = {};
    ::GetClassNameW(hwnd, klasse, 64);
    RECT r{};
    ::GetClientRect(hwnd, &r);
    const Zeiten z = Messe(Laeufe, [&] {
        ::RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_NOCHILDREN | RDW_UPDATENOW);
        ::GdiFlush();
    });
    std::printf("    %*s%-40ls %4ld x %-4ld %7.2f ms\n", tiefe * 2, "", klasse, r.right, r.bottom, z.best);
    for (HWND kind = ::GetWindow(hwnd, GW_CHILD); kind; kind = ::GetWindow(kind, GW_HWNDNEXT))
        if (::IsWindowVisible(kind)) MissTeile(kind, tiefe + 1);
}

// Zeichnet die Ansicht ganz neu, gegen das Kopieren ihrer Fläche aus einer Speicher-Bitmap; eine Zeile mit
// dem, was ein Neuzeichnen schreibt.
void Miss(const std::string& name, HWND hwnd) {
    ++g_Ergebnis.ansichten;
    if (!hwnd || !::IsWindowVisible(hwnd)) {
        std::printf("%-58s fehlt\n", name.c_str());
        ++g_Ergebnis.leer;
        return;
    }
    LeereSchlange();
    RECT r{};
    ::GetClientRect(hwnd, &r);
    size_t texte = 0, bilder = 0, formen = 0;
    {
        kvtest::Zeichnung zeichnung;
        ZeichneNeu(hwnd);
        texte = zeichnung.Von(kvtest::Gezeichnet::Text).size();
        bilder = zeichnung.Von(kvtest::Gezeichnet::Bild).size();
        formen = zeichnung.Alles().size() - texte - bilder;
    }
    const Zeiten zeichnen = Messe(Laeufe, [&] { ZeichneNeu(hwnd); });
    // Ohne die Kinder auszuschließen: ein Reitercontainer ist sonst ganz von seiner Seite bedeckt.
    HDC fenster = ::GetDCEx(hwnd, nullptr, DCX_CACHE);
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
    MissAnteile(hwnd);
    if (!kvtest::Umgebung(L"KV_ZEICHEN_MARKE").empty()) {
        // Ein Neuzeichnen zwischen zwei benannten Ereignissen: in der Spur des Wine-Servers (wineserver -d2)
        // zählt man die Anfragen dazwischen.
        ::CloseHandle(::CreateEventW(nullptr, FALSE, FALSE, L"kvmarke-anfang"));
        ZeichneNeu(hwnd);
        ::CloseHandle(::CreateEventW(nullptr, FALSE, FALSE, L"kvmarke-ende"));
    }
    if (!kvtest::Umgebung(L"KV_ZEICHEN_TEILE").empty()) MissTeile(hwnd, 0);
    const bool unter = zeichnen.best <= EinBildMs;
    if (!unter) ++g_Ergebnis.ueber;
    if (texte == 0) ++g_Ergebnis.leer;
    std::printf("%-58s %4ld x %-4ld %7.2f ms (Rechenzeit %5.1f)  %5.2f Bild  Kopie %6.3f ms  Verhaeltnis %6.1f  "
                "Texte %4zu Bilder %4zu Formen %5zu%s\n",
                name.c_str(), r.right, r.bottom, zeichnen.best, zeichnen.rechnen, zeichnen.best / EinBildMs,
                kopie.best, zeichnen.best / kopie.best, texte, bilder, formen, unter ? "" : "  UEBER");
}

// Das Reiterfeld einer Hauptansicht mit Reitern; null ohne.
HWND Reiterfeld(HWND haupt) {
    for (HWND kind = ::GetWindow(haupt, GW_CHILD); kind; kind = ::GetWindow(kind, GW_HWNDNEXT)) {
        wchar_t klasse[64] = {};
        ::GetClassNameW(kind, klasse, 64);
        if (std::wstring(klasse) == WC_TABCONTROLW) return kind;
    }
    return nullptr;
}

// Wählt Reiter i wie ein Klick und gibt seinen Text: erst TCN_SELCHANGING (der Container versteckt die alte
// Seite), dann TCN_SELCHANGE. Ohne das erste blieben beide Seiten sichtbar, und jedes Neuzeichnen zeichnete zwei.
std::wstring WaehleReiter(HWND feld, int i) {
    NMHDR kopf{feld, static_cast<UINT_PTR>(::GetDlgCtrlID(feld)), static_cast<UINT>(TCN_SELCHANGING)};
    ::SendMessageW(::GetParent(feld), WM_NOTIFY, kopf.idFrom, reinterpret_cast<LPARAM>(&kopf));
    ::SendMessageW(feld, TCM_SETCURSEL, i, 0);
    kopf.code = static_cast<UINT>(TCN_SELCHANGE);
    ::SendMessageW(::GetParent(feld), WM_NOTIFY, kopf.idFrom, reinterpret_cast<LPARAM>(&kopf));
    wchar_t text[64] = {};
    TCITEMW eintrag{};
    eintrag.mask = TCIF_TEXT;
    eintrag.pszText = text;
    eintrag.cchTextMax = 64;
    ::SendMessageW(feld, TCM_GETITEMW, i, reinterpret_cast<LPARAM>(&eintrag));
    std::wstring t = text;
    t.erase(std::remove(t.begin(), t.end(), L'&'), t.end());
    return t;
}

std::string Schmal(const std::wstring& w) {
    std::string s;
    for (wchar_t z : w) s += z < 128 ? static_cast<char>(z) : '?';
    return s;
}

// Jede Ansicht der Art: die Tabelle (ihr Bereich am Rand), die Hauptansicht (mit Reitern: deren erster und
// letzter, etwa eine Gruppe und die K.-o.-Phase) und eine weitere Ansicht, wenn die Art eine hat.
void MissArt(TurnierFrame& rahmen, const char* art, TurnierSlot slot) {
    const std::string vorn = std::string(art) + ": ";
    if (CFenster* bereich = rahmen.GetBereich(slot)) Miss(vorn + "Tabelle", *bereich);
    // Der Plan aus OpenligaDB zeigt seine Tabelle in eigenen Fenstern.
    if (auto* plan = dynamic_cast<OpenligadbAnsicht*>(rahmen.GetHauptAnsicht(slot)))
        Miss(vorn + "Tabelle",
             plan->GetTabellenFenster().GetAnzahlElemente() ? plan->GetTabellenFenster()[0] : nullptr);
    if (CFenster* weitere = rahmen.GetWeitereAnsicht(slot)) Miss(vorn + "Plan", *weitere);
    CFenster* haupt = rahmen.GetHauptAnsicht(slot);
    if (!haupt) {
        Miss(vorn + "Hauptansicht", nullptr);
        return;
    }
    if (auto* tab = dynamic_cast<KvFensterTab*>(haupt); tab && tab->GetTabCount() > 0) {
        // Der Container der Eishockey-Arten: erster und letzter Reiter (etwa Ligaphase und Playoffs).
        const int n = tab->GetTabCount();
        for (int i : {0, n - 1}) {
            tab->SetAktivTab(i);
            Miss(vorn + "Reiter \"" + Schmal(tab->GetTabName(i)) + "\"", *haupt);
            if (n == 1) break;
        }
        tab->SetAktivTab(0);
        return;
    }
    HWND feld = Reiterfeld(*haupt);
    const int reiter = feld ? static_cast<int>(::SendMessageW(feld, TCM_GETITEMCOUNT, 0, 0)) : 0;
    if (reiter == 0) {
        Miss(vorn + "Hauptansicht", *haupt);
        return;
    }
    for (int i : {0, reiter - 1}) {
        const std::wstring text = WaehleReiter(feld, i);
        Miss(vorn + "Reiter \"" + Schmal(text) + "\"", *haupt);
        if (reiter == 1) break;
    }
    WaehleReiter(feld, 0);
}

// ---------------------------------------------------------------------------------------------- Aufbau

template <class Dok> Dok* Neu(TurnierFrame& rahmen, const ModusEinstellungen& e, TurnierSlot slot) {
    if (!rahmen.NeuesTurnier(e)) {
        std::printf("%s: kein neues Turnier (Modus %d)\n", "Aufbau", e.Modus);
        return nullptr;
    }
    return dynamic_cast<Dok*>(rahmen.GetApp().GetDokument(slot));
}

ModusEinstellungen Einstellungen(TurnierFrame& rahmen, int code) {
    ModusEinstellungen e = kvtest::Vorgaben(rahmen, code);
    e.Titel = L"Messung";
    return e;
}

// Der Folgeplan-Dialog beim Anlegen, geschlossen: ohne K.-o.-Phase.
void OhneFolgeplan() {
    kvtest::FuehreDialog([](HWND d) {
        kvtest::Druecke(d, IDC_FP_KEINER);
        kvtest::Druecke(d, IDOK);
    });
}

// Doppel-K.-o. mit 128, Runde eins gespielt.
bool DoppelKO(TurnierFrame& rahmen) {
    ModusEinstellungen e = Einstellungen(rahmen, KOTurnierDok::ModusDoppelt);
    e.FeldGroesse = 128;
    auto* dok = Neu<KOTurnierDok>(rahmen, e, SlotKO);
    if (!dok) return false;
    for (int i = 0; i < 128; ++i) Pruefe(dok->SetTeilnehmerName(i, Name(L"Verein ", i)));
    Pruefe(dok->Starte());
    for (int m = 0; m < 64; ++m) Pruefe(dok->TrageErgebnisEin(m, 2, 1) != KOTurnierDok::Eingabe::Abgelehnt);
    return true;
}

// Jeder gegen Jeden, 40 mit Rückrunde, die Hinrunde gespielt.
bool JederGegenJeden(TurnierFrame& rahmen) {
    kvtest::TestUmgebung umgebung;
    umgebung.Einstellungen = Einstellungen(rahmen, JgJTurnierDok::ModusHinRueck);
    umgebung.Einstellungen.AnzahlTeilnehmer = 40;
    umgebung.Einstellungen.TabellenOption = 0;
    for (int i = 0; i < 40; ++i) umgebung.TeilnehmerNamen.push_back(L"Verein " + std::to_wstring(i + 1));
    SetzeJgJUmgebung(&umgebung);
    auto* dok = Neu<JgJTurnierDok>(rahmen, umgebung.Einstellungen, SlotJgJ);
    SetzeJgJUmgebung(nullptr);
    if (!dok) return false;
    std::srand(1);
    dok->AendereZusammen(aenderung::Plan, [&] {
        for (int i = 0; i < dok->GetAnzahlTeilnehmer(); ++i)
            if (dok->GetTeilnehmer(i)->Name.getCount() == 0)
                Pruefe(dok->BenenneTeilnehmer(dok->GetTeilnehmer(i), Name(L"Verein ", i)));
        for (int i = 0; i < dok->GetAnzahlPartien() / 2; ++i)
            Pruefe(dok->SetzeErgebnis(dok->GetPartie(i), std::rand() % 4, std::rand() % 3, true, false));
        return true;
    });
    return true;
}

// Sätze, bis das erste Spiel der Partie entschieden ist; Heim verliert nur den zweiten.
template <class Dok> void SpieleSaetze(Dok& dok, SatzJgJRundenPartie& partie) {
    if (partie.Spiele.GetAnzahlElemente() == 0) {
        Pruefe(false);
        return;
    }
    SatzJgjSpiele& spiel = partie.Spiele[0];
    for (int s = 0; !spiel.Fertig && s < spiel.Saetze.GetAnzahlElemente(); ++s) {
        const bool heim = s % 3 != 1;
        Pruefe(dok.SetzeSatz(&partie, &spiel, &spiel.Saetze[s], heim ? 25 : 21, heim ? 19 : 25,
                             Dok::Satzstand::Fertig));
    }
    Pruefe(spiel.Fertig);
}

// K.-o.-Runden, ein Spiel je Paarung, 128 Teilnehmer: Runde eins besetzt und gespielt.
bool Runden(TurnierFrame& rahmen) {
    ModusEinstellungen e = Einstellungen(rahmen, RndDok::Modus);
    e.FeldGroesse = 128;
    auto* dok = Neu<RndDok>(rahmen, e, SlotRnd);
    if (!dok) return false;
    for (int i = 0; i < 128; ++i) {
        Pruefe(dok->AddTeilnehmer(Name(L"Verein ", i)));
        Pruefe(dok->SetzePlatz(0, i / 2, 1 + i % 2, Name(L"Verein ", i)));
    }
    for (int m = 0; m < dok->GetAnzahlPartien(0); ++m)
        Pruefe(dok->TrageErgebnisEin(0, m, 2 + m % 3, m % 2, RndEntscheidung::Normal, true) != RndDok::Abgelehnt);
    return true;
}

// K.-o.-Runden mit Hin- und Rückspiel, 64 Paarungen: die Hinspiele der ersten Runde gespielt.
bool RundenHinRueck(TurnierFrame& rahmen) {
    ModusEinstellungen e = Einstellungen(rahmen, RndHRDok::Modus);
    e.FeldGroesse = 128;
    auto* dok = Neu<RndHRDok>(rahmen, e, SlotRndHR);
    if (!dok) return false;
    for (int i = 0; i < dok->GetAnzahlTeilnehmer(); ++i) Pruefe(dok->BenenneTeilnehmer(i, Name(L"Verein ", i)));
    const RndHRRunde* hin = dok->GetRunde(0);
    for (int m = 0; hin && m < static_cast<int>(hin->Partien.size()); ++m)
        Pruefe(dok->TrageErgebnisEin(0, m, 2, m % 3, RndEntscheidung::Normal, true) != RndHRDok::Abgelehnt);
    return true;
}

// Satzrunden, 128 Teilnehmer, beste aus fünf: Runde eins besetzt und gespielt.
bool SatzRunden(TurnierFrame& rahmen) {
    ModusEinstellungen e = Einstellungen(rahmen, 11);
    e.FeldGroesse = 128;
    e.SatzBestOf = 5;
    auto* dok = Neu<SatzTurnierDok>(rahmen, e, SlotSatzTurnier);
    if (!dok) return false;
    for (int i = 0; i < 128; ++i) {
        Pruefe(dok->AddTeilnehmer(Name(L"Verein ", i)));
        Pruefe(dok->SetzePlatz(0, i / 2, 1 + i % 2, Name(L"Verein ", i)));
    }
    for (int m = 0; m < dok->GetAnzahlPartien(0); ++m)
        for (int s = 0; s < 3; ++s)
            Pruefe(dok->TrageSatzEin(0, m, s, s == 1 ? 21 : 25, s == 1 ? 25 : 19) != SatzTurnierDok::Abgelehnt);
    return true;
}

// xWeiter / xRaus mit 32, die ersten Spiele gespielt.
bool XWeiter(TurnierFrame& rahmen) {
    ModusEinstellungen e = Einstellungen(rahmen, xWeiterDoc::Modus);
    e.FeldGroesse = 32;
    auto* dok = Neu<xWeiterDoc>(rahmen, e, SlotXWeiter);
    if (!dok) return false;
    for (int i = 0; i < dok->GetAnzahlTeilnehmer(); ++i) Pruefe(dok->BenenneTeilnehmer(i, Name(L"Verein ", i)));
    for (int m = 0; m < dok->GetAnzahlTeilnehmer() / 2; ++m) {
        Pruefe(dok->SetzeFeld(m, 1, Name(L"Verein ", 2 * m)));
        Pruefe(dok->SetzeFeld(m, 2, Name(L"Verein ", 2 * m + 1)));
        Pruefe(dok->TrageErgebnisEin(m, 2, m % 2));
    }
    return true;
}

// Zwölf Gruppen zu vier mit Rückrunde, alle Spiele gespielt, dahinter ein K.-o.-Baum mit 16.
bool Gruppen(TurnierFrame& rahmen) {
    ModusEinstellungen e = Einstellungen(rahmen, GruppenTurnierDok::ModusHinRueck);
    e.AnzahlGruppen = 12;
    e.TeilnehmerProGruppe = 4;
    e.AnzahlTeilnehmer = 48;
    // Im Folgeplan ein K.-o.-Baum mit 16.
    kvtest::FuehreDialog([](HWND d) {
        kvtest::Druecke(d, IDC_FP_KO);
        ::SendDlgItemMessageW(d, IDC_FP_TEILNEHMER, CB_SETCURSEL, 1, 0);
        kvtest::Druecke(d, IDOK);
    });
    auto* dok = Neu<GruppenTurnierDok>(rahmen, e, SlotGruppen);
    if (!dok) return false;
    std::srand(2);
    dok->AendereZusammen(aenderung::Plan, [&] {
        for (int i = 0; i < dok->GetAnzahlTeilnehmer(); ++i)
            Pruefe(dok->BenenneTeilnehmer(dok->GetTeilnehmer(i), Name(L"Verein ", i)));
        for (int i = 0; i < dok->GetAnzahlPartien(); ++i)
            Pruefe(dok->SetzeErgebnis(dok->GetPartie(i), std::rand() % 4, std::rand() % 3, true, false));
        return true;
    });
    Pruefe(rahmen.IstOffen(SlotKO));
    return true;
}

// Satzgruppen, acht zu vier, beste aus fünf, alle Spiele gespielt.
bool SatzGruppen(TurnierFrame& rahmen) {
    ModusEinstellungen e = Einstellungen(rahmen, 13);
    e.AnzahlGruppen = 8;
    e.TeilnehmerProGruppe = 4;
    e.AnzahlTeilnehmer = 32;
    e.SatzBestOf = 5;
    e.SpieleProPartie = 1;
    auto* dok = Neu<SatzGrpDok>(rahmen, e, SlotSatzGrp);
    if (!dok) return false;
    for (int i = 0; i < dok->GetAnzahlTeilnehmer(); ++i)
        Pruefe(dok->BenenneTeilnehmer(dok->GetTeilnehmer(i), Name(L"Verein ", i)));
    for (int g = 0; g < dok->GetAnzahlGruppen(); ++g) {
        SatzJgJRunden* runde = dok->GetGruppenRunde(g);
        for (int m = 0; runde && m < runde->Partien.GetAnzahlElemente(); ++m)
            SpieleSaetze(*dok, runde->Partien[m]);
    }
    return true;
}

// Satzmodus Jeder gegen Jeden, 20 Teilnehmer, beste aus fünf, die Hälfte der Runden gespielt.
bool SatzJederGegenJeden(TurnierFrame& rahmen) {
    ModusEinstellungen e = Einstellungen(rahmen, SatzJgJDok::Modus);
    e.AnzahlTeilnehmer = 20;
    e.SatzBestOf = 5;
    e.SpieleProPartie = 1;
    auto* dok = Neu<SatzJgJDok>(rahmen, e, SlotSatzJgJ);
    if (!dok) return false;
    for (int i = 0; i < dok->GetAnzahlTeilnehmer(); ++i)
        Pruefe(dok->BenenneTeilnehmer(dok->GetTeilnehmer(i), Name(L"Verein ", i)));
    for (int r = 0; r < dok->GetAnzahlRunden() / 2; ++r) {
        SatzJgJRunden* runde = dok->GetRunde(r);
        for (int m = 0; runde && m < runde->Partien.GetAnzahlElemente(); ++m)
            SpieleSaetze(*dok, runde->Partien[m]);
    }
    return true;
}

// Ligaphase: alle acht Spieltage gespielt, das Playoff mit Hin- und Rückspiel.
bool Ligaphase(TurnierFrame& rahmen) {
    ModusEinstellungen e = Einstellungen(rahmen, CL8SPTurnierDok::Modus);
    OhneFolgeplan();
    kvtest::AntworteMit(IDYES); // "Partien erstellen"
    auto* dok = Neu<CL8SPTurnierDok>(rahmen, e, SlotCL8SP);
    if (!dok) return false;
    std::srand(3);
    messplan::SpieleLigaphase(*dok);
    return true;
}

// Eishockey-Liga, 14 Teams: die Hauptrunde gespielt, Pre-Playoffs, Viertel-, Halbfinale und Finale.
bool EishockeyLiga(TurnierFrame& rahmen) {
    ModusEinstellungen e = Einstellungen(rahmen, DELDok::Modus);
    e.AnzahlTeilnehmer = 14;
    e.BestOfPrePlayoff = 3;
    e.BestOfPlayoff = 7;
    kvtest::AntworteMit(IDYES); // "Partien besetzen"
    auto* dok = Neu<DELDok>(rahmen, e, SlotDEL);
    if (!dok) return false;
    std::srand(4);
    g_Abgelehnt += messplan::SpieleHauptrunde(*dok) + messplan::SpielePlayoffs(*dok);
    Pruefe(dok->GetStufe(3)->Qualifiziert.GetAnzahlElemente() == 1);
    return true;
}

// Ein Eishockey-Ergebnis je Spiel m: jedes vierte nach Verlängerung (3:2), das folgende nach Penaltyschießen.
int EisHeim(int m) {
    return m % 4 == 2 ? 3 : 4;
}
int EisGast(int m) {
    return m % 4 == 2 ? 2 : 1 + m % 2;
}

// Eishockey-Gruppen, acht zu vier mit Rückspielen, alle Spiele gespielt (je Viertel Verlängerung, Penalty).
bool EishockeyGruppen(TurnierFrame& rahmen) {
    ModusEinstellungen e = Einstellungen(rahmen, 14);
    e.AnzahlGruppen = 8;
    e.TeilnehmerProGruppe = 4;
    e.AnzahlTeilnehmer = 32;
    e.RueckspielGruppeRunde = true;
    auto* dok = Neu<EishockeyGruppeDok>(rahmen, e, SlotEishockeyGruppe);
    if (!dok) return false;
    for (int g = 0; g < dok->GetAnzahlGruppen(); ++g) {
        for (int s = 0; s < dok->GetProGruppe(); ++s)
            Pruefe(dok->SetTeilnehmerName(g, s, Name(L"Club ", g * dok->GetProGruppe() + s)));
        for (int m = 0; m < dok->GetSpieleProGruppe(); ++m)
            Pruefe(dok->SetzeErgebnis(g, m, EisHeim(m), EisGast(m), m % 4 == 2, m % 4 == 3));
    }
    return true;
}

// Eishockey-Runden, 64 Teams mit Rückspielen: die erste Runde besetzt, die Hinspiele gespielt.
bool EishockeyRunden(TurnierFrame& rahmen) {
    ModusEinstellungen e = Einstellungen(rahmen, 15);
    e.FeldGroesse = 64;
    e.RueckspielGruppeRunde = true;
    auto* dok = Neu<EishockeyRundenDok>(rahmen, e, SlotEishockeyRunden);
    if (!dok) return false;
    for (int i = 0; i < dok->GetFeld(); ++i) {
        bool doppelt = false;
        Pruefe(dok->BenenneInErsterRunde(i / 2, 1 + i % 2, Name(L"Club ", i), doppelt));
    }
    for (int m = 0; m < dok->GetFeld() / 2; ++m) Pruefe(dok->SetzeErgebnis(0, false, m, 4, m % 3, false, false));
    return true;
}

// Eishockey-Ligaphase, 24 Teams: alle Spieltage gespielt.
bool EishockeyLigaphase(TurnierFrame& rahmen) {
    ModusEinstellungen e = Einstellungen(rahmen, 16);
    e.AnzahlTeilnehmer = 24;
    OhneFolgeplan();
    kvtest::AntworteMit(IDYES); // "Partien erstellen"
    auto* dok = Neu<ChlDok>(rahmen, e, SlotChl);
    if (!dok) return false;
    for (int d = 0; d < dok->GetAnzahlSpieltage(); ++d)
        for (int m = 0; dok->GetPartie(d, m); ++m)
            Pruefe(dok->SetzeErgebnis(d, m, EisHeim(m), EisGast(m), m % 4 == 2, m % 4 == 3));
    return true;
}

// Freier Plan: sechs Staffeln zu acht, zehn Spieltage (die Hinrunde und drei der Rückrunde), alle gespielt.
bool FreierPlan(TurnierFrame& rahmen) {
    constexpr int Tabellen = 6, JeTabelle = 8, Hinrunde = JeTabelle - 1, Spieltage = 10;
    ModusEinstellungen e = Einstellungen(rahmen, IndividuellesTurnierDok::Modus);
    e.TabellenTyp = 0; // Fußball
    auto* dok = Neu<IndividuellesTurnierDok>(rahmen, e, SlotIndividuell);
    if (!dok) return false;
    auto team = [](int t, int i) {
        return KvStringW((L"S" + std::to_wstring(t + 1) + L" Verein " + std::to_wstring(i + 1)).c_str());
    };
    std::srand(5);
    dok->AendereZusammen(aenderung::Plan, [&] {
        for (int t = 0; t < Tabellen; ++t) {
            Pruefe(dok->FuegeTabelleHinzu(Name(L"Staffel ", t)));
            for (int i = 0; i < JeTabelle; ++i) {
                Pruefe(dok->FuegeTeilnehmerHinzu(team(t, i)));
                Pruefe(dok->SetzeInTabelle(team(t, i), t));
            }
        }
        for (int r = 0; r < Spieltage; ++r) Pruefe(dok->FuegeRundeHinzu(Name(L"Spieltag ", r)));
        for (int r = 0; r < Spieltage; ++r)
            for (int t = 0; t < Tabellen; ++t)
                for (int k = 0; k < JeTabelle / 2; ++k) {
                    // Kreismethode: der Letzte steht fest, die übrigen drehen sich; die Rückrunde tauscht.
                    const int h = r % Hinrunde;
                    int a = k == 0 ? JeTabelle - 1 : (h + k) % Hinrunde;
                    int b = (h + Hinrunde - k) % Hinrunde;
                    if ((h % 2 != 0) != (r >= Hinrunde)) std::swap(a, b);
                    Pruefe(dok->FuegePartieHinzu(r, team(t, a), team(t, b), false, tm{}));
                }
        for (int r = 0; r < dok->GetAnzahlRunden(); ++r)
            for (int i = 0; i < dok->GetAnzahlPartien(r); ++i)
                Pruefe(dok->SetzeErgebnis(r, i, std::rand() % 3, std::rand() % 3, true));
        return true;
    });
    return true;
}

// Der Plan aus OpenligaDB wie aus dem Menü: in der Ligawahl die Saison 2023 und die erste Liga, "Übernehmen";
// der Ersatzserver liefert die Bundesliga mit 18 Teams und 34 Spieltagen.
bool OpenligaPlan(TurnierFrame& rahmen) {
    const std::wstring server = kvtest::Umgebung(L"KV_OPENLIGA_HTTP");
    if (server.empty() || !OpenligaEinstellungen::SetBasisAdresse(server.c_str())) {
        std::printf("OpenligaDB: ohne Ersatzserver (bench/zeichenzeit.sh startet ihn)\n");
        return false;
    }
    kvtest::FuehreDialog([](HWND d) {
        auto* dialog = dynamic_cast<DialogTurnierOpenliga*>(KvXFindeWinObjekt(d));
        if (!dialog) return;
        dialog->ZeigeSaison(KvStringW(L"2023"));
        dialog->WaehleZeile(0);
        kvtest::Druecke(d, DialogTurnierOpenliga::IdUebernehmen);
    });
    rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlOpenligaPlan, 0);
    kvtest::PumpeNachrichten();
    auto* dok = dynamic_cast<OpenligaDok*>(rahmen.GetApp().GetDokument(SlotOpenliga));
    Pruefe(dok && dok->GetAnzahlSpieltage() == 34 && dok->GetAnzahlTeams() == 18);
    // Die Tabelle über das ganze Feld (Abbrechen in der Gruppenwahl) in ihrem eigenen Fenster.
    kvtest::FuehreDialog([](HWND d) { kvtest::Druecke(d, IDCANCEL); });
    rahmen.SendMessageW(WM_COMMAND, ID_OLG_TABELLE, 0);
    return dok != nullptr;
}

} // namespace

namespace {

struct ArtFall {
    const char* name;
    TurnierSlot slot;
    bool (*baue)(TurnierFrame& rahmen);
};

const ArtFall Arten[] = {
    {"Doppel-K.-o., 128 Teilnehmer", SlotKO, &DoppelKO},
    {"Jeder gegen Jeden, 40 mit Rueckrunde", SlotJgJ, &JederGegenJeden},
    {"Runden, 128 Teilnehmer", SlotRnd, &Runden},
    {"Runden Hin/Rueck, 64 Paarungen", SlotRndHR, &RundenHinRueck},
    {"Satzrunden, 128, beste aus 5", SlotSatzTurnier, &SatzRunden},
    {"xWeiter, 32 Teilnehmer", SlotXWeiter, &XWeiter},
    {"Gruppen, 12 zu 4 mit K.-o.-Phase", SlotGruppen, &Gruppen},
    {"Satzgruppen, 8 zu 4, beste aus 5", SlotSatzGrp, &SatzGruppen},
    {"Satz-Jeder gegen Jeden, 20", SlotSatzJgJ, &SatzJederGegenJeden},
    {"Ligaphase, 36 mit Playoff", SlotCL8SP, &Ligaphase},
    {"Eishockey-Liga, 14 mit Playoff", SlotDEL, &EishockeyLiga},
    {"Eishockey-Gruppen, 8 zu 4", SlotEishockeyGruppe, &EishockeyGruppen},
    {"Eishockey-Runden, 64", SlotEishockeyRunden, &EishockeyRunden},
    {"Eishockey-Ligaphase, 24", SlotChl, &EishockeyLigaphase},
    {"Freier Plan, 6 Tabellen, 10 Spieltage", SlotIndividuell, &FreierPlan},
    {"OpenligaDB, 18 Teams, 34 Spieltage", SlotOpenliga, &OpenligaPlan},
};

class MessApp : public TurnierApp {
public:
    int Run() override {
        SchliesseStartAb();
        TurnierFrame& rahmen = *GetTurnierFrame();
        rahmen.SetWindowPos(HWND_TOP, 0, 0, 1280, 1000, SWP_SHOWWINDOW);
        std::printf("Volles Neuzeichnen gegen Kopie derselben Flaeche, beste von %d Laeufen (ein Bild bei 60 Hz: "
                    "%.1f ms)\n",
                    Laeufe, EinBildMs);
        const std::wstring nur = kvtest::Umgebung(L"KV_ZEICHEN_NUR");
        for (const ArtFall& art : Arten) {
            if (!nur.empty() && std::string(art.name).find(Schmal(nur)) == std::string::npos) continue;
            const int vorher = g_Abgelehnt;
            std::printf("%s ...\n", art.name);
            if (!art.baue(rahmen) || !rahmen.IstOffen(art.slot)) {
                std::printf("%s: kein Turnier\n", art.name);
                ++g_Ergebnis.leer;
            } else {
                if (g_Abgelehnt != vorher)
                    std::printf("%s: %d Operationen abgelehnt\n", art.name, g_Abgelehnt - vorher);
                LeereSchlange();
                MissArt(rahmen, art.name, art.slot);
            }
            for (int slot = 0; slot < AnzahlSlots; ++slot)
                if (KvDokument* dok = GetDokument(static_cast<TurnierSlot>(slot))) dok->SetAenderungsStatus(0);
            rahmen.SchliesseTurnier();
        }
        std::printf("\n%d Ansichten, %d ueber einem Bild, %d fehlen oder leer; abgelehnte Operationen beim "
                    "Aufbau: %d\n",
                    g_Ergebnis.ansichten, g_Ergebnis.ueber, g_Ergebnis.leer, g_Abgelehnt);
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlBeenden, 0);
        return TurnierApp::Run();
    }
};

} // namespace

int wmain() {
    // Jede Zeile sofort: bricht ein Lauf ab, steht da, wie weit er kam.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (const int n = _wtoi(kvtest::Umgebung(L"KV_ZEICHEN_LAEUFE").c_str()); n > 0) Laeufe = n;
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
    return ergebnis == 0 && g_Ergebnis.ueber == 0 && g_Ergebnis.leer == 0 && g_Abgelehnt == 0 ? 0 : 1;
}
