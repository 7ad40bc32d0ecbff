/*
 * Groups fetches so that they share one deadline and one failure state. Constructing an object
 * makes it the thread's current run, which HoleJsonVonOpenliga looks up; without one it builds a
 * temporary run. Hole starts a fetch, waits for it and turns a failure of the wait or of the fetch
 * into a stored title and text. No window opens until ZeigeFehlschlag is called; an owner can also
 * read the message and show it itself.
 */
#include "app/openliga/OpenligaDurchgang.h"

#include "app/openliga/OpenligaAbruf.h"
#include "app/openliga/OpenligaDienst.h"
#include "app/openliga/OpenligaEinstellungen.h"

#include <algorithm>
#include <memory>

namespace {

constexpr const wchar_t* TitelKeinInternet = L"Kein Internet";
constexpr const wchar_t* TextKeinInternet =
    L"Keine Internetverbindung möglich, versuchen Sie es später nochmal oder kontrollieren Sie ihre "
    L"Netzwerk Verbindung";
constexpr const wchar_t* TitelKeineVerbindung = L"Keine Verbindung zu OpenligaDB";
constexpr const wchar_t* TextKeineVerbindung =
    L"Fehler bei Verbindung zu OpenligaDB, kein Import zur Zeit möglich. Bitte versuchen Sie es später nochmal";
constexpr const wchar_t* TextFrist =
    L"OpenligaDB hat nicht rechtzeitig geantwortet, kein Import zur Zeit möglich. Bitte versuchen Sie es "
    L"später nochmal";
constexpr const wchar_t* TextHaengt =
    L"OpenligaDB antwortet noch nicht auf frühere Abrufe, kein Import zur Zeit möglich. Bitte versuchen Sie "
    L"es später nochmal";
constexpr const wchar_t* TextAbgebrochen = L"Der Abruf von OpenligaDB wurde abgebrochen.";

// Aufgegebene Abrufe, die noch auf ihren Server warten: mehr lassen wir nicht hängen.
constexpr int MaxAufgegeben = 2;

thread_local OpenligaDurchgang* t_Aktuell = nullptr;

} // namespace

// ---------------------------------------------------------------- Durchgang

OpenligaDurchgang::OpenligaDurchgang() : OpenligaDurchgang(OpenligaEinstellungen::GetDurchgangsFrist()) {}

// The previous run is remembered here and restored by the destructor, so nested runs form a stack:
// they must end in reverse order, on the thread that created them.
OpenligaDurchgang::OpenligaDurchgang(unsigned long fristMs) : m_Durchgang(fristMs), m_pAeusserer(t_Aktuell) {
    t_Aktuell = this;
}

OpenligaDurchgang::~OpenligaDurchgang() { t_Aktuell = m_pAeusserer; }

OpenligaDurchgang* OpenligaDurchgang::Aktuell() { return t_Aktuell; }

void OpenligaDurchgang::Scheitere(const wchar_t* titel, const wchar_t* text) { Scheitere(Art::MitFenster, titel, text); }

// The kind decides whether ZeigeFehlschlag opens a window; title and text are kept either way, so
// the owner can still read them.
void OpenligaDurchgang::Scheitere(Art art, const wchar_t* titel, const wchar_t* text) {
    if (m_Gescheitert) return;
    m_Gescheitert = true;
    // Eine schon beanstandete Antwort tritt hinter den Fehlschlag zurück, der den Durchgang beendet.
    m_Art = art;
    m_Titel = titel;
    m_Text = text;
}

void OpenligaDurchgang::Beanstande(const wchar_t* titel, const wchar_t* text) {
    // The first complaint stays, and a recorded failure is not overwritten. m_Gescheitert remains
    // false, so Hole goes on fetching.
    if (m_Art != Art::Keiner) return;
    m_Art = Art::Beanstandet;
    m_Titel = titel;
    m_Text = text;
}

// Four runs ending with message, message, none, message return true, false, false, true: the run
// without a message resets gesagt.
bool OpenligaDurchgang::IstNeueMeldung(bool& gesagt) const {
    if (!HatMeldung()) {
        gesagt = false;
        return false;
    }
    if (gesagt) return false;
    gesagt = true;
    return true;
}

KvStringW OpenligaDurchgang::Meldung(const wchar_t* folge) const {
    KvStringW text(m_Text);
    if (folge && *folge) {
        if (text.getCount() > 0) text += L"\n\n";
        text += folge;
    }
    return text;
}

void OpenligaDurchgang::ZeigeFehlschlag() const {
    if (m_Art != Art::MitFenster && m_Art != Art::Beanstandet) return;
    // GetActiveWindow knows only windows of the calling thread and may return null; the main
    // window then owns the box.
    HWND besitzer = ::GetActiveWindow();
    if (!besitzer) besitzer = WarteSchleife::GetHauptfenster();
    ::MessageBoxW(besitzer, m_Text.getData(), m_Titel.getData(), MB_OK);
}

bool OpenligaDurchgang::Hole(const KvStringW& url, KvStringA& antwort) {
    antwort.Empty();
    // An empty URL returns false without marking the run as failed, so later fetches still go out.
    if (m_Gescheitert || url.getCount() == 0) return false;
    if (WarteSchleife::Aufgegeben() >= MaxAufgegeben) {
        Scheitere(Art::MitFenster, TitelKeineVerbindung, TextHaengt);
        return false;
    }
    // Shared ownership lets the fetch outlive this function when the wait ends before the fetch
    // does.
    auto abruf = std::make_shared<OpenligaAbruf>(url, OpenligaEinstellungen::GetBasisAdresse(),
                                         OpenligaEinstellungen::GetEmpfangsZeitlimit());
    WarteSchleife::Vorgaben v;
    // The tighter limit wins: with 10000 ms per fetch and 3000 ms left in the run, the wait gets
    // 3000 ms.
    v.fristMs = std::min<DWORD>(OpenligaEinstellungen::GetAbrufFrist(), m_Durchgang.Rest());
    v.checkModus = true;
    switch (WarteSchleife::Warte(abruf, v)) {
    case WarteSchleife::Ergebnis::Fertig:
        break;
    case WarteSchleife::Ergebnis::Abgebrochen:
        Scheitere(Art::MitFenster, OpenligaDienst::MeldungTitel, TextAbgebrochen);
        return false;
    case WarteSchleife::Ergebnis::Frist:
        Scheitere(Art::MitFenster, TitelKeineVerbindung, TextFrist);
        return false;
    default:
        Scheitere(Art::MitFenster, TitelKeineVerbindung, TextKeineVerbindung);
        return false;
    }
    // Fertig only says that the fetch has ended; whether it brought an answer is decided here.
    switch (abruf->GetFehler()) {
    case OpenligaAbruf::Fehler::Keiner:
        antwort = abruf->Antwort();
        return true;
    case OpenligaAbruf::Fehler::KeinInternet:
        Scheitere(Art::MitFenster, TitelKeinInternet, TextKeinInternet);
        return false;
    case OpenligaAbruf::Fehler::KeineVerbindung:
        Scheitere(Art::MitFenster, TitelKeineVerbindung, TextKeineVerbindung);
        return false;
    case OpenligaAbruf::Fehler::Status: {
        KvStringW text;
        text.Format(L"OpenligaDB hat die Anfrage nicht beantwortet (Status %lu).", abruf->GetStatus());
        Scheitere(Art::OhneFenster, OpenligaDienst::MeldungTitel, text.getData());
        return false;
    }
    default:
        // Ohne Sitzung gibt es nichts zu sagen, was der Benutzer ändern könnte.
        Scheitere(Art::OhneFenster, TitelKeineVerbindung, TextKeineVerbindung);
        return false;
    }
}

// ---------------------------------------------------------------- der GET des Zugangs

// Im laufenden Durchgang, sonst in einem eigenen, der seinen Fehlschlag selbst zeigt. Der Abruf selbst kennt
// keinen Durchgang: der Durchgang legt ihn an und wartet auf ihn.
bool OpenligaDienst::HoleJsonVonOpenliga(const KvStringW& url, KvStringA& antwort) {
    antwort.Empty();
    if (url.getCount() == 0) return false;
    if (OpenligaDurchgang* durchgang = OpenligaDurchgang::Aktuell()) return durchgang->Hole(url, antwort);
    // This run is current only until the function returns, and its deadline is that of a single
    // fetch.
    OpenligaDurchgang eigener(OpenligaEinstellungen::GetAbrufFrist());
    if (eigener.Hole(url, antwort)) return true;
    eigener.ZeigeFehlschlag();
    return false;
}
