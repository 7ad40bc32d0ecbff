// curl.h bringt winsock2.h mit, das vor windows.h kommen muss; deshalb steht es vor dem eigenen Kopf.
#include <curl/curl.h>

#include "app/shell/update/UpdateSitzung.h"

#include <algorithm>
#include <atomic>

// Frees the handle when its last owner lets go: the session or, if the session gave up waiting,
// the transfer that still uses it.
struct CurlGriff {
    CURL* curl;
    explicit CurlGriff(CURL* c) : curl(c) {}
    ~CurlGriff() { curl_easy_cleanup(curl); }
    CurlGriff(const CurlGriff&) = delete;
    CurlGriff& operator=(const CurlGriff&) = delete;
};

namespace {

constexpr unsigned long MaxZahlText = 4096;
// So lange warten wir nach Frist oder Abbruch noch auf libcurl: sein Fortschrittsrückruf kommt mindestens
// einmal je Sekunde und beendet die Übertragung.
constexpr DWORD NachlaufMs = 5000;

// Hole reads the file limit at each call, but a session copies its total once, on construction, so
// SetzeFristen changes the total only for later sessions.
DWORD g_DateiFristMs = UpdateSitzung::StandardDateiFristMs;
DWORD g_SitzungsFristMs = UpdateSitzung::StandardSitzungsFristMs;

// Übertragungen, die gerade in einem Hilfsthread laufen. mbedTLS ist ohne Threads gebaut: solange eine
// (aufgegebene) noch läuft, beginnt keine neue.
std::atomic<int> g_CurlLaeuft{0};

// libcurl einmal im Prozess einrichten: mbedTLS ist ohne Threads gebaut, und das Ein- und Ausschalten bei
// jeder Prüfung brächte nichts als Arbeit für Winsock.
bool CurlBereit() {
    static const CURLcode start = curl_global_init(CURL_GLOBAL_ALL);
    return start == CURLE_OK;
}

// Eine Übertragung im Hilfsthread. Sie hält den Griff, ihr Ziel und ihre Adresse selbst; die Adresse wird
// überschrieben, sobald sie fertig ist.
class Uebertragung : public HintergrundArbeit {
public:
    // The address is copied because the caller wipes its own right after construction. m_Ziel
    // points to the m_Datei of this very object, which must outlive the transfer.
    Uebertragung(std::shared_ptr<CurlGriff> griff, const KvStringW& ziel, const GeheimText& url, DWORD fristMs)
        : m_Griff(std::move(griff)), m_FristMs(fristMs) {
        m_Ziel.Datei = &m_Datei;
        m_Ziel.Pfad = ziel;
        m_Url.Setze(url.c_str(), url.Laenge());
    }

    void Laufe() override {
        ++g_CurlLaeuft;
        CURL* c = m_Griff->curl;
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &m_Ziel);
        curl_easy_setopt(c, CURLOPT_URL, m_Url.c_str());
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Fortschritt);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(std::min<DWORD>(m_FristMs, 0x7FFFFFFF)));
        m_Code = curl_easy_perform(c);
        // The handle can outlive this object, so it must not keep pointers into it. Clearing the
        // URL also makes libcurl drop its own copy of the address.
        curl_easy_setopt(c, CURLOPT_WRITEDATA, nullptr);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, nullptr);
        curl_easy_setopt(c, CURLOPT_URL, nullptr);
        m_Url.Leere();
        m_Datei.Close();
        --g_CurlLaeuft;
        // Set last: whoever sees Fertig finds the code stored, the file closed and the counter
        // already lowered.
        m_Fertig = true;
    }
    void Abbrechen() override { m_Abbruch = true; }

    bool Fertig() const { return m_Fertig; }
    int GetCode() const { return m_Code; }

private:
    static int Fortschritt(void* p, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Uebertragung*>(p)->m_Abbruch ? 1 : 0;
    }

    std::shared_ptr<CurlGriff> m_Griff;
    KvFile m_Datei;
    DownloadZiel m_Ziel;
    GeheimText m_Url;
    const DWORD m_FristMs;
    std::atomic<bool> m_Abbruch{false};
    std::atomic<bool> m_Fertig{false};
    int m_Code = CURLE_FAILED_INIT;
};

} // namespace

void UpdateSitzung::SetzeFristen(DWORD dateiMs, DWORD sitzungMs) {
    g_DateiFristMs = dateiMs;
    g_SitzungsFristMs = sitzungMs;
}

size_t SchreibeDownload(char* daten, size_t groesse, size_t anzahl, void* ziel) {
    auto* z = static_cast<DownloadZiel*>(ziel);
    if (!z || !z->Datei) return 0;
    if (!z->Datei->IsFileOpen()) {
        z->Datei->Open(z->Pfad.getData(), 0x101, 0x80);
        if (!z->Datei->IsFileOpen()) return 0;
    }
    const unsigned long long bytes = static_cast<unsigned long long>(groesse) * anzahl;
    if (bytes == 0) return 0;
    // 0xFFFFFFFF is what Write returns for a failure, so a block of that size could not be told
    // from one. A 0 returned for a nonempty block makes libcurl abort the transfer.
    if (bytes > 0xFFFFFFFEull) return 0;
    const unsigned long geschrieben = z->Datei->Write(daten, static_cast<unsigned long>(bytes));
    return geschrieben == 0xFFFFFFFFul ? 0 : geschrieben;
}

UpdateSitzung::UpdateSitzung(const wchar_t* einstellungsOrdner, const wchar_t* datenOrdner, HANDLE mutex,
                             CRITICAL_SECTION* abschnitt)
    : m_RestMs(g_SitzungsFristMs) {
    m_Sperre = std::make_unique<DatenSperre>(mutex, abschnitt, MutexWarteMs);
    // Without the locks the settings are not even read: Bereit stays false and the message empty.
    if (!m_Sperre->Gehalten()) return;
    if (!Richte(einstellungsOrdner, datenOrdner)) Beende();
}

UpdateSitzung::~UpdateSitzung() {
    // The intermediate file is deleted while the locks are still held, so it cannot be one that
    // another instance has begun under them.
    Beende();
    m_Sperre.reset();
}

// Each early return comes before m_Curl is set, so Bereit stays false after it. The constructor
// then calls Beende, which wipes an address that was already decrypted.
bool UpdateSitzung::Richte(const wchar_t* einstellungsOrdner, const wchar_t* datenOrdner) {
    if (!m_Einstellungen.Lade(einstellungsOrdner)) {
        m_Meldung = m_Einstellungen.GetMeldung();
        return false;
    }
    if (!datenOrdner || !*datenOrdner) return false;
    m_Ordner = datenOrdner;
    if (!m_Einstellungen.EntschluesselAdresse(m_Adresse)) {
        m_Meldung = L"Die Adresse des Update-Servers lässt sich nicht entschlüsseln.";
        return false;
    }
    // Ein Schrägstrich am Ende ergäbe "//download".
    while (m_Adresse.Laenge() > 0 && m_Adresse.c_str()[m_Adresse.Laenge() - 1] == '/')
        m_Adresse.Setze(m_Adresse.c_str(), m_Adresse.Laenge() - 1);
    if (!CurlBereit()) return false;
    CURL* c = curl_easy_init();
    if (!c) return false;
    m_Curl = std::make_shared<CurlGriff>(c);
    const UpdateEinstellungen& e = m_Einstellungen;
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "sftp");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "sftp");
    curl_easy_setopt(c, CURLOPT_DEFAULT_PROTOCOL, "sftp");
    curl_easy_setopt(c, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_SSH_HOST_PUBLIC_KEY_SHA256, e.GetHostSchluessel().c_str());
    // Just one way of logging in is allowed, so a rejected key does not fall back to the password
    // in the address.
    if (e.GetSchluesselDatei().empty()) {
        curl_easy_setopt(c, CURLOPT_SSH_AUTH_TYPES, static_cast<long>(CURLSSH_AUTH_PASSWORD));
    } else {
        curl_easy_setopt(c, CURLOPT_SSH_AUTH_TYPES, static_cast<long>(CURLSSH_AUTH_PUBLICKEY));
        curl_easy_setopt(c, CURLOPT_SSH_PRIVATE_KEYFILE, e.GetSchluesselDatei().c_str());
        curl_easy_setopt(c, CURLOPT_SSH_PUBLIC_KEYFILE, e.GetOeffentlicheSchluesselDatei().c_str());
    }
    // Die Aufbaugrenze gilt auch für den SSH-Handschlag: ein Server, der annimmt und schweigt, hält die
    // Oberfläche nicht fest. Danach bricht ab, was länger als die Stillstandsgrenze kein Byte bringt.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, e.GetVerbindungSekunden());
    // Less than 1 byte per second over the whole stall time ends the transfer with
    // CURLE_OPERATION_TIMEDOUT, the same code as a missed deadline.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, e.GetStillstandSekunden());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, SchreibeDownload);
    return true;
}

bool UpdateSitzung::Uebertrage(const char* fernPfad, const KvStringW& ziel, DWORD fristMs, bool gleichZeigen) {
    if (!m_Curl || !fernPfad) return false;
    // Preset so that the early returns below do not leave the result of the previous transfer
    // standing.
    m_LetzterCode = CURLE_FAILED_INIT;
    // Eine aufgegebene Übertragung benutzt libssh2 noch; eine zweite daneben vertrüge mbedTLS nicht.
    if (g_CurlLaeuft.load() > 0) return false;
    ::DeleteFileW(ziel.getData());
    GeheimText url;
    char puffer[GeheimText::MaxZeichen + 1] = {};
    // With _TRUNCATE a text that does not fit gives -1. There is room for 511 characters: an
    // address of 250 plus a path of 261 fits, one character more is refused rather than cut to a
    // different path.
    const int n = _snprintf_s(puffer, sizeof(puffer), _TRUNCATE, "%s%s", m_Adresse.c_str(), fernPfad);
    const bool passt = n > 0 && url.Setze(puffer, static_cast<size_t>(n));
    SecureZeroMemory(puffer, sizeof(puffer));
    if (!passt) return false;

    auto arbeit = std::make_shared<Uebertragung>(m_Curl, ziel, url, fristMs);
    url.Leere();
    WarteSchleife::Vorgaben v;
    v.fristMs = fristMs;
    v.nachlaufMs = NachlaufMs;
    if (gleichZeigen) v.zeigenNachMs = 0;
    // Deadline and cancel are translated into the codes libcurl itself would give, so
    // GetUebertragungsMeldung need not know who ended the transfer. Any outcome not listed keeps
    // CURLE_FAILED_INIT.
    switch (WarteSchleife::Warte(arbeit, v)) {
    case WarteSchleife::Ergebnis::Fertig:
        m_LetzterCode = arbeit->GetCode();
        break;
    case WarteSchleife::Ergebnis::Frist:
        m_LetzterCode = CURLE_OPERATION_TIMEDOUT;
        break;
    case WarteSchleife::Ergebnis::Abgebrochen:
        m_LetzterCode = CURLE_ABORTED_BY_CALLBACK;
        break;
    default:
        break;
    }
    // Läuft sie noch, gehört ihr der Griff: diese Sitzung überträgt nichts mehr.
    if (!arbeit->Fertig()) m_Curl.reset();
    return m_LetzterCode == CURLE_OK;
}

const wchar_t* UpdateSitzung::GetUebertragungsMeldung() const {
    switch (m_LetzterCode) {
    case CURLE_OPERATION_TIMEDOUT:
        return L"Der Update-Server hat nicht rechtzeitig geantwortet.";
    case CURLE_ABORTED_BY_CALLBACK:
        return L"Die Übertragung vom Update-Server wurde abgebrochen.";
    default:
        return L"Der Update-Server ist nicht erreichbar oder meldet sich nicht mit dem eingetragenen "
               L"Host-Schlüssel.";
    }
}

bool UpdateSitzung::Hole(const char* fernPfad) {
    // libcurl takes a timeout of 0 as no limit, so a used-up budget has to stop here.
    if (m_RestMs == 0) {
        m_LetzterCode = CURLE_OPERATION_TIMEDOUT;
        return false;
    }
    const ULONGLONG start = GetTickCount64();
    const bool ok = Uebertrage(fernPfad, DatenDatei(ZwischenDatei), static_cast<DWORD>(std::min<ULONGLONG>(
                                                                            g_DateiFristMs, m_RestMs)),
                               false);
    const ULONGLONG dauer = GetTickCount64() - start;
    // The time spent is charged to the session: from 120000 ms, two files of 50000 ms each leave
    // 20000, and the third gets min(60000, 20000) = 20000. A longer wait sets 0, since the
    // unsigned subtraction would wrap.
    m_RestMs = dauer >= m_RestMs ? 0 : m_RestMs - dauer;
    return ok;
}

bool UpdateSitzung::HoleNach(const char* fernPfad, const KvStringW& ziel) {
    // An installer has its own limit of 30 minutes and does not draw on m_RestMs. The last
    // argument asks for the wait notice without delay.
    if (Uebertrage(fernPfad, ziel, StandardInstallerFristMs, true)) return true;
    ::DeleteFileW(ziel.getData());
    return false;
}

KvStringA UpdateSitzung::LeseZahlText(const KvStringW& pfad) {
    KvStringA text;
    KvFile datei;
    if (!datei.Open(pfad.getData(), 0, 0)) return text;
    datei.ReadString(text, MaxZahlText);
    datei.Close();
    text.Remove('\r');
    text.Remove('\n');
    return text;
}

KvStringW UpdateSitzung::LeseZwischenBeschreibung(unsigned long maxZeichen) const {
    KvStringW text;
    KvFile datei;
    if (!datei.Open(DatenDatei(ZwischenDatei).getData(), 0, 0)) return text;
    // The mark is skipped without being compared, so the description has to begin with it;
    // otherwise its first character is lost.
    datei.Seek(2, FILE_BEGIN);
    datei.ReadString(text, maxZeichen);
    return text;
}

std::vector<unsigned char> UpdateSitzung::LeseZwischenBytes(size_t maxBytes) const {
    std::vector<unsigned char> bytes;
    KvFile datei;
    if (!datei.Open(DatenDatei(ZwischenDatei).getData(), 0, 0)) return bytes;
    const unsigned long long groesse = datei.GetFileSize();
    // The size is checked before memory is reserved for it. A short read below also gives an empty
    // result, so callers get the whole file or nothing.
    if (groesse == 0 || groesse > maxBytes) return bytes;
    bytes.resize(static_cast<size_t>(groesse));
    if (datei.Read(bytes.data(), static_cast<unsigned long>(groesse)) != groesse) bytes.clear();
    return bytes;
}

KvStringW UpdateSitzung::DatenDatei(const wchar_t* name) const {
    KvStringW pfad(m_Ordner);
    pfad += L"\\";
    pfad += name;
    return pfad;
}

void UpdateSitzung::Beende() {
    // May run twice, after a failed setup and again in the destructor; each step tolerates that.
    m_Curl.reset();
    m_Adresse.Leere();
    // Without a folder the path would be \FTP_READ.UPT, in the root of the current drive.
    if (m_Ordner.getCount() > 0) ::DeleteFileW(DatenDatei(ZwischenDatei).getData());
}
