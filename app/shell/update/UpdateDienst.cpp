/*
 * Compares version numbers fetched from the server with the program's own version or with numbers
 * recorded in the data folder, and carries an accepted update through to its installer. Each check
 * or update builds its own UpdateSitzung as a local object, so a later update fetches and compares
 * the number again instead of relying on the check before it. Within an update the order is
 * number, description with the user's OK, installer with signature, then start. What outlives a
 * session is the last message and the number of a failed plan update, which later checks and menu
 * commands read.
 */
#include "app/shell/update/UpdateDienst.h"

#include "app/shell/update/DialogUpdateProgramm.h"
#include "app/shell/update/UpdateInstaller.h"
#include "app/shell/update/UpdateSitzung.h"

#include "gantrel/base/KvFile.h"

#include <knownfolders.h>
#include <shlobj.h>

#include <climits>

namespace {

// Local counterparts of the server files of the same name; the number recorded in them decides
// whether the server's number is newer.
constexpr const wchar_t* PlanVersionDatei = L"SPVers.txt";
constexpr const wchar_t* InfoVersionDatei = L"InfoVers.txt";
// ZeigeText returns the id given to EndDialog, so 6 means consent and a window closed in another
// way counts as a no.
constexpr INT_PTR Ok = DialogUpdateProgramm::IdOk;
// Die Versionsdateien sind höchstens 32 Zeichen lang, CR LF eingeschlossen.
constexpr size_t MaxVersionsText = 30;

const wchar_t* const MeldungSignatur =
    L"Der geladene Installer ist nicht vom Hersteller signiert. Er wurde gelöscht und nicht gestartet.";

} // namespace

// Null folders become empty strings. The environment, mutex and critical section are merely
// referenced and not released by the destructor, so the caller must keep them alive longer than
// this object.
UpdateDienst::UpdateDienst(UpdateUmgebung& umgebung, const wchar_t* einstellungsOrdner, const wchar_t* datenOrdner,
                           HANDLE mutex, CRITICAL_SECTION* abschnitt)
    : m_Umgebung(umgebung), m_EinstellungsOrdner(einstellungsOrdner ? einstellungsOrdner : L""),
      m_Ordner(datenOrdner ? datenOrdner : L""), m_Mutex(mutex), m_pAbschnitt(abschnitt) {}

UpdateDienst::~UpdateDienst() = default;

const KvStringW& UpdateDienst::GetDownloadOrdner() {
    // The flag, not an empty string, marks the folder as known: a failed lookup is not repeated,
    // and a folder set earlier by the caller is kept.
    if (!m_DownloadOrdnerBekannt) SetDownloadOrdner(StandardDownloadOrdner());
    return m_DownloadOrdner;
}

KvStringW UpdateDienst::StandardDownloadOrdner() {
    KvStringW ordner;
    wchar_t* pfad = nullptr;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Downloads, 0, nullptr, &pfad)) && pfad) ordner = pfad;
    // The shell allocates the path, and the caller must free it even after a failed call;
    // CoTaskMemFree accepts null.
    CoTaskMemFree(pfad);
    return ordner;
}

// ---------------------------------------------------------------- Zahlen und Versionen

long long UpdateDienst::LeseZahl(const char* text) {
    if (!text) return 0;
    // Skips the space and the codes 9 to 13, tab through carriage return.
    while (*text == ' ' || (*text >= '\t' && *text <= '\r'))
        ++text;
    const bool negativ = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    long long zahl = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        const int ziffer = *text - '0';
        // Tests before multiplying, so the arithmetic cannot overflow. With 922337203685477580
        // read so far, a 7 still fits and gives LLONG_MAX; an 8 lowers the limit to
        // 922337203685477579 and the result is clamped.
        if (zahl > (LLONG_MAX - ziffer) / 10) return negativ ? LLONG_MIN : LLONG_MAX;
        zahl = zahl * 10 + ziffer;
    }
    return negativ ? -zahl : zahl;
}

bool UpdateDienst::IstNeuer(const KvStringA& version) {
    // The comparison is strict, so an equal version is no update: 6040476 against 6040477 is
    // newer, against 6040476 it is not.
    return version.getCount() > 0 && VersionsZahl(ProgrammVersion()) < VersionsZahl(version);
}

long long UpdateDienst::VersionsZahl(const KvStringA& text) {
    KvStringA zahl(text);
    zahl.Remove("Version ");
    zahl.Remove('.');
    return LeseZahl(zahl.getData());
}

KvStringA UpdateDienst::ProgrammVersion() {
    char text[128] = {};
    // If the string resource is missing, the text stays empty and counts as version 0, so a
    // positive server version is then newer.
    LoadStringA(GetModuleHandleW(nullptr), 105, text, sizeof(text));
    return KvStringA(text);
}

// ---------------------------------------------------------------- Sitzungshilfen

bool UpdateDienst::HoleZahlText(UpdateSitzung& sitzung, const char* fernPfad, KvStringA& text) {
    text.Empty();
    // Replaces the message of an earlier check, so GetMeldung cannot report a stale reason. If the
    // session is not ready, its own message is what remains.
    m_Meldung = sitzung.GetMeldung();
    if (!sitzung.Bereit()) return false;
    if (!sitzung.Hole(fernPfad)) {
        Melde(sitzung.GetUebertragungsMeldung());
        return false;
    }
    text = sitzung.LeseZwischenText();
    return true;
}

bool UpdateDienst::HoleNeuereNummer(UpdateSitzung& sitzung, const char* fernPfad, const wchar_t* datei,
                                    KvStringA& fern) {
    // The local number is read only after a successful fetch. fern is filled even when the result
    // is false because the number is not newer.
    return HoleZahlText(sitzung, fernPfad, fern) && LeseDatenZahl(sitzung, datei) < LeseZahl(fern.getData());
}

bool UpdateDienst::ZeigeBeschreibung(UpdateSitzung& sitzung, const wchar_t* kopf, const char* fernPfad,
                                     unsigned long maxZeichen) {
    KvStringW text(kopf);
    // A failed fetch is tolerated and sets no message; the user then decides on the heading alone.
    if (sitzung.Hole(fernPfad)) text += sitzung.LeseZwischenBeschreibung(maxZeichen);
    return ZeigeText(text) == Ok;
}

long long UpdateDienst::LeseDatenZahl(const UpdateSitzung& sitzung, const wchar_t* name) const {
    return LeseZahl(UpdateSitzung::LeseZahlText(sitzung.DatenDatei(name)).getData());
}

bool UpdateDienst::SchreibeDatenZahl(const UpdateSitzung& sitzung, const wchar_t* name,
                                     const KvStringA& zahl) {
    const size_t laenge = zahl.getCount();
    // An empty number is refused, so it cannot overwrite the recorded one; 30 characters plus CR
    // LF reach the limit of 32.
    if (laenge == 0 || laenge > MaxVersionsText) return false;
    KvStringA zeile(zahl);
    zeile += "\r\n";
    // Erst neben die alte Datei, dann an ihre Stelle: ein Abbruch lässt die alte Nummer stehen.
    KvSicherDatei datei;
    if (!datei.Beginne(sitzung.DatenDatei(name).getData())) return false;
    // A short write discards the new file, leaving the recorded number in place.
    if (datei.Write(zeile.getData(), static_cast<unsigned long>(zeile.getCount())) != zeile.getCount()) {
        datei.Verwerfe();
        return false;
    }
    return datei.Ersetze() != 0;
}

INT_PTR UpdateDienst::ZeigeText(const KvStringW& text) {
    DialogUpdateProgramm betrachter;
    betrachter.SetText(text);
    return betrachter.DoModal(m_Umgebung.UpdateBesitzer());
}

void UpdateDienst::ZeigeMeldung(const KvStringW& text) {
    ::MessageBoxW(m_Umgebung.UpdateBesitzer(), text, L"Update", MB_OK | MB_ICONWARNING);
}

bool UpdateDienst::LadeInstaller(UpdateSitzung& sitzung, const char* fernPfad, const wchar_t* name,
                                 UpdateInstaller& installer) {
    const KvStringW& ordner = GetDownloadOrdner();
    if (ordner.getCount() == 0) {
        Melde(L"Der Download-Ordner des Benutzers ist nicht bekannt.");
        return false;
    }
    KvStringW ziel(ordner);
    ziel += L"\\";
    ziel += name;
    // Das Wartefenster zeigt die Übertragung selbst, gleich von Anfang an.
    const bool geladen = sitzung.HoleNach(fernPfad, ziel);
    std::vector<unsigned char> signatur;
    if (geladen) {
        KvStringA sigPfad(fernPfad);
        sigPfad += ".sig";
        // A failed signature fetch does not end the method here: signatur stays empty and Pruefe
        // gives the verdict on the file.
        if (sitzung.Hole(sigPfad.getData())) signatur = sitzung.LeseZwischenBytes(MaxSignatur);
    }
    if (!geladen) {
        Melde(sitzung.GetUebertragungsMeldung());
        return false;
    }
    if (installer.Pruefe(ziel, signatur, sitzung.Einstellungen().GetSignaturSchluessel())) return true;
    Melde(MeldungSignatur);
    return false;
}

// ---------------------------------------------------------------- Prüfungen

bool UpdateDienst::PruefeProgrammVersion(KvStringA& version) {
    UpdateSitzung sitzung(m_EinstellungsOrdner.getData(), m_Ordner.getData(), m_Mutex, m_pAbschnitt);
    return HoleZahlText(sitzung, "/download/Version.txt", version) && IstNeuer(version);
}

// Asks without a session of its own, so no connection is held by this method while the user
// thinks.
bool UpdateDienst::FrageProgrammUpdate(const KvStringA& version) {
    const KvStringW titel = KvStringW(L"Version ") + version.getData();
    return MessageBoxW(
               m_Umgebung.UpdateBesitzer(),
               L"Es gibt eine neue Programmversion, hierfür werden alle Instanzen des Programms "
               L"geschlossen, soll sie installiert werden? Falls nicht kann sie später über "
               L"Hilfe->Prüfe auf Programmupdate installiert werden. Diese Abfrage kommt alle 60 Minuten "
               L"wieder falls auf Nein geklickt wird oder sobald ein neues Programmupdate gibt.",
               titel.getData(), MB_YESNO | MB_ICONINFORMATION) == IDYES;
}

bool UpdateDienst::PruefePlanVersion() {
    UpdateSitzung sitzung(m_EinstellungsOrdner.getData(), m_Ordner.getData(), m_Mutex, m_pAbschnitt);
    KvStringA fern;
    // Numbers are compared by value, not as text. If plan 41 failed, a server number of 41 yields
    // false here, while 42 is offered again.
    if (!HoleNeuereNummer(sitzung, "/download/SPVers.txt", PlanVersionDatei, fern)) return false;
    // Dieselbe Version scheiterte schon in dieser Sitzung: nicht alle zwei Minuten von vorn.
    return m_GescheiterterPlan.getCount() == 0 || LeseZahl(fern.getData()) != LeseZahl(m_GescheiterterPlan.getData());
}

bool UpdateDienst::ProgrammUpdate() {
    UpdateSitzung sitzung(m_EinstellungsOrdner.getData(), m_Ordner.getData(), m_Mutex, m_pAbschnitt);
    KvStringA version;
    // The number is fetched again because the server may have changed since the check that led to
    // the question.
    if (!HoleZahlText(sitzung, "/download/Version.txt", version) || !IstNeuer(version)) return false;
    if (!ZeigeBeschreibung(sitzung, L"----- Updateverlauf -----\r\n", "/download/beschreibung.txt",
                           MaxVerlauf))
        return false;
    UpdateInstaller installer;
    const bool bereit =
        LadeInstaller(sitzung, "/download/BrisoltUpdate.exe", L"BrisoltUpdate.exe", installer);
    // The transfer ends before the installer is started, and also when loading failed.
    sitzung.Beende();
    // Das Programm läuft weiter; der Installer schließt es selbst, wenn er es ersetzt.
    return bereit && installer.Starte(false);
}

void UpdateDienst::PlanUpdate() {
    UpdateSitzung sitzung(m_EinstellungsOrdner.getData(), m_Ordner.getData(), m_Mutex, m_pAbschnitt);
    KvStringA fern;
    if (!HoleNeuereNummer(sitzung, "/download/SPVers.txt", PlanVersionDatei, fern) ||
        !ZeigeBeschreibung(sitzung, L"------ Info zu dem Pläneupdates ------\r\r", "/download/UpdatePlan.txt",
                           MaxInfo))
        return;
    UpdateInstaller installer;
    const bool bereit =
        LadeInstaller(sitzung, "/download/TurniereUpdate.exe", L"TurniereUpdate.exe", installer);
    // Ends the transfer before the wait for the installer. The session object itself lives on and
    // still supplies the data path when the number is recorded.
    sitzung.Beende();
    if (!bereit) {
        PlanGescheitert(fern);
        return;
    }
    m_Umgebung.SpeichereTurnier();
    // Die Sperren bleiben, bis der Installer fertig ist: andere Instanzen prüfen so lange nicht.
    DWORD code = 1;
    // The preset code 1 counts as failure, so success needs an explicit 0 from the installer.
    if (!installer.Starte(true, &code)) {
        Melde(L"Der Installer des Pläneupdates ließ sich nicht starten.");
        PlanGescheitert(fern);
        return;
    }
    // Without this entry the server's number stays newer than the local one, and the plan update
    // remains due.
    if (code == 0) {
        SchreibeDatenZahl(sitzung, PlanVersionDatei, fern);
        m_GescheiterterPlan.Empty();
    }
    // Registering the same name gives the same message number in every process of the desktop
    // session. The broadcast and the takeover below also run after a nonzero code; PostMessageW
    // does not wait for the receivers.
    PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"WM_IMGLSTLOSE"), 0, 0);
    m_Umgebung.UebernehmeTlnDb();
    if (code != 0) {
        KvStringW grund;
        grund.Format(L"Der Installer des Pläneupdates endete mit dem Fehler %lu.", code);
        Melde(grund);
        PlanGescheitert(fern);
    }
}

// m_Meldung must already hold the reason, because it is built into the text before being cleared.
void UpdateDienst::PlanGescheitert(const KvStringA& fern) {
    m_GescheiterterPlan = fern;
    KvStringW text = KvStringW(L"Das Pläneupdate ") + fern.getData();
    text += L" konnte nicht installiert werden. ";
    text += m_Meldung;
    text += L"\n\nIn dieser Sitzung wird es nicht wieder angeboten; über \"Prüfe auf Pläneupdate\" lässt es "
            L"sich erneut versuchen.";
    // Einmal gesagt; der Menübefehl, der es auslöste, sagt es nicht noch einmal.
    m_Meldung.Empty();
    // Comes last because the message box runs its own message loop: a check triggered meanwhile
    // already finds the failed number noted.
    ZeigeMeldung(text);
}

void UpdateDienst::PruefeInfo() {
    UpdateSitzung sitzung(m_EinstellungsOrdner.getData(), m_Ordner.getData(), m_Mutex, m_pAbschnitt);
    KvStringA fern;
    // The steps short-circuit: without a newer number nothing is shown, and without OK nothing is
    // recorded, so the same news appears again at the next check.
    if (HoleNeuereNummer(sitzung, "/download/InfoVers.txt", InfoVersionDatei, fern) &&
        ZeigeBeschreibung(sitzung, L"------ Info ------\r\r", "/download/Info.txt", MaxInfo))
        SchreibeDatenZahl(sitzung, InfoVersionDatei, fern);
}
