// curl.h bringt winsock2.h mit, das vor windows.h kommen muss; deshalb steht es vor dem eigenen Kopf.
#include <curl/curl.h>

#include "app/shell/update/UpdateSitzung.h"

namespace {

constexpr unsigned long MaxZahlText = 4096;

// libcurl einmal im Prozess einrichten: mbedTLS ist ohne Threads gebaut, und das Ein- und Ausschalten bei
// jeder Prüfung brächte nichts als Arbeit für Winsock.
bool CurlBereit() {
    static const CURLcode start = curl_global_init(CURL_GLOBAL_ALL);
    return start == CURLE_OK;
}

CURL* Handle(void* curl) {
    return static_cast<CURL*>(curl);
}

} // namespace

size_t SchreibeDownload(char* daten, size_t groesse, size_t anzahl, void* ziel) {
    auto* z = static_cast<DownloadZiel*>(ziel);
    if (!z || !z->Datei) return 0;
    if (!z->Datei->IsFileOpen()) {
        z->Datei->Open(z->Pfad.getData(), 0x101, 0x80);
        if (!z->Datei->IsFileOpen()) return 0;
    }
    const unsigned long long bytes = static_cast<unsigned long long>(groesse) * anzahl;
    if (bytes == 0) return 0;
    if (bytes > 0xFFFFFFFEull) return 0;
    const unsigned long geschrieben = z->Datei->Write(daten, static_cast<unsigned long>(bytes));
    return geschrieben == 0xFFFFFFFFul ? 0 : geschrieben;
}

UpdateSitzung::UpdateSitzung(const wchar_t* datenOrdner, HANDLE mutex, CRITICAL_SECTION* abschnitt) {
    m_Sperre = std::make_unique<DatenSperre>(mutex, abschnitt, MutexWarteMs);
    if (!m_Sperre->Gehalten()) return;
    if (!Richte(datenOrdner)) Beende();
}

UpdateSitzung::~UpdateSitzung() {
    Beende();
    m_Sperre.reset();
}

bool UpdateSitzung::Richte(const wchar_t* datenOrdner) {
    if (!m_Einstellungen.Lade(datenOrdner)) {
        m_Meldung = m_Einstellungen.GetMeldung();
        return false;
    }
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
    m_Curl = c;
    const UpdateEinstellungen& e = m_Einstellungen;
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "sftp");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "sftp");
    curl_easy_setopt(c, CURLOPT_DEFAULT_PROTOCOL, "sftp");
    curl_easy_setopt(c, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_SSH_HOST_PUBLIC_KEY_SHA256, e.GetHostSchluessel().c_str());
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
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, e.GetStillstandSekunden());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, SchreibeDownload);
    return true;
}

bool UpdateSitzung::Uebertrage(const char* fernPfad, const KvStringW& ziel) {
    if (!m_Curl || !fernPfad) return false;
    ::DeleteFileW(ziel.getData());
    KvFile datei;
    DownloadZiel z;
    z.Datei = &datei;
    z.Pfad = ziel;
    GeheimText url;
    char puffer[GeheimText::MaxZeichen + 1] = {};
    const int n = _snprintf_s(puffer, sizeof(puffer), _TRUNCATE, "%s%s", m_Adresse.c_str(), fernPfad);
    const bool passt = n > 0 && url.Setze(puffer, static_cast<size_t>(n));
    SecureZeroMemory(puffer, sizeof(puffer));
    if (!passt) return false;
    CURL* c = Handle(m_Curl);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &z);
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    m_LetzterCode = curl_easy_perform(c);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, nullptr);
    datei.Close();
    return m_LetzterCode == CURLE_OK;
}

bool UpdateSitzung::Hole(const char* fernPfad) {
    return Uebertrage(fernPfad, DatenDatei(ZwischenDatei));
}

bool UpdateSitzung::HoleNach(const char* fernPfad, const KvStringW& ziel) {
    if (Uebertrage(fernPfad, ziel)) return true;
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
    datei.Seek(2, FILE_BEGIN);
    datei.ReadString(text, maxZeichen);
    return text;
}

std::vector<unsigned char> UpdateSitzung::LeseZwischenBytes(size_t maxBytes) const {
    std::vector<unsigned char> bytes;
    KvFile datei;
    if (!datei.Open(DatenDatei(ZwischenDatei).getData(), 0, 0)) return bytes;
    const unsigned long long groesse = datei.GetFileSize();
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
    if (m_Curl) curl_easy_cleanup(Handle(m_Curl));
    m_Curl = nullptr;
    m_Adresse.Leere();
    if (m_Ordner.getCount() > 0) ::DeleteFileW(DatenDatei(ZwischenDatei).getData());
}
