/*
 * Carries the main window from its creation to its destruction: status bar, start view, update
 * service and the timer behind both clock and update schedule. A menu command enters through
 * OnCommand, is held back if it would disturb a running wait loop, and otherwise goes to a routine
 * here, to the view in front or to the handler of an open kind. Which kind is asked first is
 * decided by rank lists from TurnierArten, so these methods name no kind themselves. OnCreate must
 * have run before timer ticks and update commands have any effect, and OnDestroy undoes its steps
 * while the window handle still exists.
 */
#include "app/shell/program/TurnierFrame.h"

#include "app/shell/store/ListenDialoge.h"
#include "app/shell/store/TeilnehmerSpeicher.h"
#include "app/shell/program/TurnierAnsicht.h"
#include "app/shell/update/UpdateEinstellungen.h"
#include "app/shell/views/ReiterWahl.h"
#include "app/shell/update/WarteSchleife.h"

#include "gantrel/window/KvDokument.h"
#include "gantrel/window/KvFensterListe.h"

namespace {

// Befehle, die das offene Turnier schließen, ersetzen oder das Programm beenden, und die Update-Befehle.
// Während ein Abruf oder eine Übertragung läuft, kommen sie nicht durch: der Durchgang arbeitet noch an
// dem Turnier, und eine zweite Prüfung darf nicht in der ersten beginnen.
bool IstSperrbarerBefehl(int id) {
    switch (id) {
    case TurnierFrame::BefehlBeenden:
    case TurnierFrame::BefehlLaden:
    case TurnierFrame::BefehlNeu:
    case TurnierFrame::BefehlSchliessen:
    case TurnierFrame::BefehlOpenligaPlan:
    case TurnierFrame::BefehlPlanUpdate:
    case TurnierFrame::BefehlProgrammUpdate:
        return true;
    default:
        return false;
    }
}

// Right edges of the three parts, so they span 0 to 410, 410 to 800 and 800 to 1200. Part 0 holds
// the clock; parts 1 and 2 belong to the open tournament.
constexpr int StatusKanten[3] = {410, 800, 1200};
constexpr wchar_t KeinStatus[] = L"---";

} // namespace

TurnierFrame::TurnierFrame(RahmenAnwendung& app) : m_App(app) {}

TurnierFrame::~TurnierFrame() {
    // After a normal OnDestroy the tournament is already closed, so the close below finds no main
    // kind, asks nothing and only empties the set again. It still goes through m_App, which must
    // therefore outlive the frame.
    if (m_hWnd) KillTimer(TimerSekunde);
    m_pHintergrund.reset();
    // Ohne Fenster lässt sich nichts mehr abbrechen.
    SchliesseTurnier(false);
}

void TurnierFrame::SchreibeUhr(const SYSTEMTIME& zeit) {
    if (m_StatusLeiste) m_StatusLeiste.SetText(0, 0, UpdatePlaner::UhrText(zeit));
}

long long TurnierFrame::OnCreate(CREATESTRUCTW* cs) {
    SYSTEMTIME jetzt;
    ::GetLocalTime(&jetzt);

    // A failed status bar does not stop the start: the methods that write to it test it first.
    if (m_StatusLeiste.CreateStatusWindowW(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, L"StatusBar", m_hWnd,
                                           StatusLeisteId)) {
        m_StatusLeiste.SetParts(3, StatusKanten);
        m_StatusLeiste.Simple(false);
        SchreibeUhr(jetzt);
        m_StatusLeiste.SetText(1, 0, KeinStatus);
        m_StatusLeiste.SetText(2, 0, KeinStatus);
    }

    // The object lives as long as the frame, only its window comes and goes: ZeigeTurnier destroys
    // the window and ZeigeStartAnsicht creates it again.
    m_pStartAnsicht = std::make_unique<TurnierAnsicht>();
    ZeigeStartAnsicht();
    m_pHintergrund = std::make_unique<KvXBrush>(RGB(62, 131, 255));

    const KvStringW updateOrdner =
        m_App.GetUpdateOrdner().getCount() > 0 ? m_App.GetUpdateOrdner() : UpdateEinstellungen::ProgrammOrdner();
    m_pUpdateDienst = std::make_unique<UpdateDienst>(static_cast<UpdateUmgebung&>(*this), updateOrdner.getData(),
                                                     m_App.GetDatenOrdner().getData(), m_App.GetMutex(),
                                                     m_App.GetAbschnitt());
    // The clock was just written with this time, so the planner starts from the same minute.
    m_UpdatePlaner.SetLetzteMinute(jetzt.wMinute);
    SetTimer(TimerSekunde, UpdatePlaner::TimerMs, nullptr);
    WarteSchleife::SetHauptfenster(m_hWnd);
    return CFenster::OnCreate(cs);
}

void TurnierFrame::ZeigeStartAnsicht() {
    if (!m_pStartAnsicht) return;
    // Created with size zero; OnSize stretches it over the client area as long as no tournament
    // view takes its place.
    if (!*m_pStartAnsicht)
        m_pStartAnsicht->Create(TurnierAnsicht::Klasse, 0, nullptr,
                                WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 0, 0, m_hWnd,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(StartAnsichtId)));
    SetAktiveAnsicht(m_pStartAnsicht.get());
}

// Returns 0 when the window must stay and 1 when it may go; BefehlBeenden relies on this. With 1
// the tournament is already closed.
long long TurnierFrame::OnClose() {
    if (WarteSchleife::Laeuft()) {
        ::MessageBeep(MB_ICONWARNING);
        return 0;
    }
    if (!KvFrameFenster::OnClose()) return 0;
    // Ungesicherte Änderungen: "Abbrechen" oder ein gescheitertes Speichern lässt das Programm offen.
    return SchliesseTurnier() ? 1 : 0;
}

HBRUSH TurnierFrame::OnCtColorDlg(HDC /*hdc*/, HWND /*hwnd*/) {
    return m_pHintergrund ? static_cast<HBRUSH>(*m_pHintergrund) : nullptr;
}

long long TurnierFrame::OnCommand(int id, int code, HWND steuerelement) {
    // Ein Kürzel gleich nach dem Start fände sonst weder Datenbanken noch GDI+.
    m_App.SchliesseStartAb();
    // Only the listed commands are refused; saving, for example, still works during a wait loop.
    if (IstSperrbarerBefehl(id) && WarteSchleife::Laeuft()) {
        ::MessageBeep(MB_ICONWARNING);
        return 0;
    }
    KvFrameFenster::OnCommand(id, code, steuerelement);
    switch (id) {
    case BefehlBeenden:
        if (!OnClose()) return 0;
        // OnClose has already asked and closed, so the SchliesseTurnier in OnDestroy finds nothing
        // left to ask about.
        DestroyWindow();
        return 1;
    case BefehlLaden:
        Laden();
        break;
    case BefehlSchliessen:
        SchliesseTurnier();
        break;
    case BefehlSpeichern:
        Speichern();
        break;
    case BefehlSpeichernAls:
        SpeichernAls();
        break;
    case BefehlSeitenansicht:
    case BefehlDrucken:
        SeitenansichtOderDrucken(id == BefehlSeitenansicht);
        break;
    case BefehlEinstellungen:
        Einstellungen();
        break;
    case BefehlNeu:
        Neu();
        break;
    case BefehlInfo:
    case BefehlOpenligaSeite:
        OeffneWebseite(id);
        break;
    case BefehlOpenligaPlan:
        ZeigeOpenligaPlan();
        break;
    case BefehlPlanUpdate:
        PlanUpdate();
        break;
    case BefehlProgrammUpdate:
        ProgrammUpdate();
        break;
    case BefehlTrefferliste: {
        DialogTrefferliste dialog(m_App.GetSpeicher());
        dialog.DoModal(m_hWnd);
        break;
    }
    case BefehlGlobaleListe: {
        DialogGlobaleListe dialog(m_App.GetSpeicher());
        dialog.DoModal(m_hWnd);
        break;
    }
    case BefehlImagelisten:
        m_App.SpeichereImageListen();
        break;
    default:
        // Erst die Ansicht, die der Benutzer sieht; dann Befehle aus dem Menü einer Art, die ihre Anmeldung
        // selbst ausführt. Die angemeldeten Ansichten bekommen den Befehl danach ohnehin.
        if (BefehlAnAktiveAnsicht(id)) break;
        // The first handler that returns true ends the search. A document is enough here, Offen is
        // not tested.
        for (int i = 0; i < OffenesTurnier::MaxTeile; ++i) {
            OffeneArt& teil = m_App.GetTurnier()[i];
            if (teil.Art && teil.Dokument && teil.Art->Anmeldung.Befehl &&
                teil.Art->Anmeldung.Befehl(*this, teil, id))
                break;
        }
        break;
    }
    return -1;
}

int TurnierFrame::Melde(const wchar_t* text, const wchar_t* titel, unsigned typ) {
    return ::MessageBoxW(m_hWnd, text, titel, typ);
}

void TurnierFrame::MeldeNichtVerfuegbar(const wchar_t* teil) {
    // The part comes first in the sentence, so callers pass it with its article: "Der Turnierplan
    // aus OpenligaDB" gives "Der Turnierplan aus OpenligaDB ist in dieser Version noch nicht
    // verfügbar."
    KvStringW text(teil);
    text += L" ist in dieser Version noch nicht verfügbar.";
    Melde(text, L"Noch nicht verfügbar", MB_OK | MB_ICONINFORMATION);
}

// Den Plan legt der Befehl an, der ihn in seiner Beschreibung nennt.
void TurnierFrame::ZeigeOpenligaPlan() {
    if (!TurnierArten::NachBefehl(BefehlOpenligaPlan)) {
        MeldeNichtVerfuegbar(L"Der Turnierplan aus OpenligaDB");
        return;
    }
    NeuUeberBefehl(BefehlOpenligaPlan);
}

// Eine Art mit K.-o.-Phase behält ihre eigene Hauptansicht vor der ihrer K.-o.-Phase.
CFenster* TurnierFrame::FlaechenAnsicht() const {
    const TurnierArt* reihe[AnzahlSlots];
    const int n = TurnierArten::Reihe(&ArtRaenge::Groesse, reihe);
    for (int i = 0; i < n; ++i) {
        const OffeneArt* teil = Teil(reihe[i]->Slot);
        if (teil && teil->Offen && teil->Haupt) return teil->Haupt.get();
    }
    return nullptr;
}

CFenster* TurnierFrame::GewaehlteAnsicht() const {
    CFenster* flaeche = FlaechenAnsicht();
    // Without a tournament the cast of null yields null, and the null area view is returned below.
    if (auto* reiter = dynamic_cast<ReiterWahl*>(flaeche)) return reiter->GewaehlteAnsicht();
    return flaeche;
}

bool TurnierFrame::BefehlAnAktiveAnsicht(int id) {
    CFenster* ansicht = GewaehlteAnsicht();
    auto* aktive = dynamic_cast<AktiveAnsicht*>(ansicht);
    // A view that does not implement AktiveAnsicht gives false, and OnCommand then goes on to the
    // handlers of the kinds.
    return aktive && KvXIstWinObjekt(ansicht) && aktive->BefehlAlsAktive(id);
}

long long TurnierFrame::OnSize(unsigned long long art, SIZE* groesse) {
    CFenster* ziel = FlaechenAnsicht();
    if (!ziel) ziel = m_pStartAnsicht.get();
    // The object alone is not enough: the start view may exist without a window.
    if (ziel && *ziel) {
        KvRect r = GetClientRect();
        ziel->MoveWindow(r.left, r.top, r.right, r.bottom, TRUE);
    }
    return KvFrameFenster::OnSize(art, groesse);
}

long long TurnierFrame::OnTimer(unsigned long long id) {
    if (id != TimerSekunde) return CFenster::OnTimer(id);
    // Ein Takt aus der Warteschleife eines Abrufs fällt aus wie einer aus einer laufenden Prüfung.
    if (!m_pUpdateDienst || WarteSchleife::Laeuft()) return 0;
    SYSTEMTIME jetzt;
    ::GetLocalTime(&jetzt);
    // The clock is rewritten only when the planner reports it due. Ticks dropped above also leave
    // the clock standing until the wait loop ends.
    if (m_UpdatePlaner.Tick(jetzt, *m_pUpdateDienst)) SchreibeUhr(jetzt);
    return 0;
}

bool TurnierFrame::ProgrammUpdate() {
    if (!m_pUpdateDienst || !BeginneMenuePruefung()) return false;
    const bool gestartet = m_pUpdateDienst->ProgrammUpdate();
    // Ended before the message appears: a message box keeps dispatching timer ticks, which would
    // otherwise still meet a menu check marked as running. Each successful BeginneMenuePruefung
    // needs this counterpart.
    m_UpdatePlaner.BeendeMenuePruefung();
    if (!gestartet) MeldeUpdate();
    return gestartet;
}

void TurnierFrame::PlanUpdate() {
    if (!m_pUpdateDienst || !BeginneMenuePruefung()) return;
    m_UpdatePlaner.PlanBefehl();
    m_pUpdateDienst->PlanUpdate();
    m_UpdatePlaner.BeendeMenuePruefung();
    // Unlike ProgrammUpdate, this reports after every run, whatever the outcome; an empty message
    // shows no box.
    MeldeUpdate();
}

bool TurnierFrame::BeginneMenuePruefung() {
    if (m_UpdatePlaner.BeginneMenuePruefung()) return true;
    Melde(L"Es läuft gerade eine Prüfung auf Updates. Bitte versuchen Sie es nach ihrem Ende noch einmal.",
          L"Update", MB_OK | MB_ICONINFORMATION);
    return false;
}

// Nur nach einem Menübefehl: der Fahrplan prüft still.
void TurnierFrame::MeldeUpdate() {
    // Callers must have checked m_pUpdateDienst, as both menu commands do before they start.
    const KvStringW& meldung = m_pUpdateDienst->GetMeldung();
    if (meldung.getCount()) Melde(meldung, L"Update", MB_OK | MB_ICONINFORMATION);
}

void TurnierFrame::SpeichereTurnier() {
    // The returned path is not needed, and Speichere reports a failed save itself.
    if (IstTurnierOffen()) Speichern();
}

void TurnierFrame::UebernehmeTlnDb() {
    TeilnehmerSpeicher& speicher = m_App.GetSpeicher();
    // A failure without a message text passes silently.
    if (!speicher.UebernehmeTlnDb(m_App.GetMutex(), m_App.GetAbschnitt()) && speicher.GetMeldung().getCount())
        Melde(speicher.GetMeldung(), L"Teilnehmerliste", MB_OK | MB_ICONWARNING);
}

void TurnierFrame::ZeigeOffenePartien() {
    if (!m_StatusLeiste) return;
    const TurnierArt* reihe[AnzahlSlots];
    const int n = TurnierArten::Reihe(&ArtRaenge::Partien, reihe);
    for (int i = 0; i < n; ++i) {
        // Only the first open kind in this order that has a handler writes. If there is none, the
        // status parts keep their text.
        if (IstOffen(reihe[i]->Slot) && reihe[i]->Anmeldung.ZeigeOffenePartien) {
            reihe[i]->Anmeldung.ZeigeOffenePartien(*this, m_StatusLeiste);
            return;
        }
    }
}

long long TurnierFrame::WndProc(unsigned int message, unsigned long long wParam, long long lParam) {
    // The application sees each message before the normal handling. If it takes one, the window is
    // repainted at once, but the message still goes on to the base class.
    if (m_App.NimmSendung(message)) {
        InvalidateRect(nullptr, FALSE);
        UpdateWindow();
    }
    return CFenster::WndProc(message, wParam, lParam);
}

void TurnierFrame::OnDestroy() {
    KillTimer(TimerSekunde);
    // Cleared only if this window is the registered one, so that another window's registration
    // survives.
    if (WarteSchleife::GetHauptfenster() == m_hWnd) WarteSchleife::SetHauptfenster(nullptr);
    CFenster::OnDestroy();
    m_pHintergrund.reset();
    m_UpdatePlaner.Zuruecksetzen();
    // The window can no longer be kept, so the question offers just Yes and No. Even a Yes whose
    // save fails closes the tournament, because FrageSpeichernVorSchliessen returns true whenever
    // mitAbbrechen is false.
    SchliesseTurnier(false);
    ::PostQuitMessage(0);
}
