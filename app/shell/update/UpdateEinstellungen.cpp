/*
 * Reads the update server's settings from the "Server" section of an INI file and accepts them
 * only if every checked entry is usable. Lade collects the values in a temporary object and takes
 * them over at the end, with the address still encrypted. EntschluesselAdresse later turns it into
 * clear text on demand, reading the passphrase from the file at that moment and wiping its buffers
 * afterwards. VerschluesselAdresse is the counterpart that produces the hex text Lade expects;
 * both must agree on the terminating null that is encrypted along with the address.
 */
#include "app/shell/update/UpdateEinstellungen.h"

#include "app/shell/update/UpdateInstaller.h"

#include "gantrel/base/KvMemFile.h"
#include "kvcrypt/KvCrypt.h"

#include <mbedtls/base64.h>

#include <cstring>
#include <iterator>

namespace {

constexpr const wchar_t* Abschnitt = L"Server";
// Die verschlüsselte Adresse: 255 Zeichen und die Null füllen genau acht Blöcke.
constexpr size_t MaxChiffre = UpdateEinstellungen::MaxAdresse + 1;
// Upper limit for both timeouts, ten minutes.
constexpr long MaxSekunden = 600;

// Ein Eintrag der Datei; leer, wenn er fehlt.
std::wstring Eintrag(const std::wstring& datei, const wchar_t* schluessel) {
    // Values are cut at 1023 characters. The longest encrypted address, 256 bytes, needs 512 hex
    // digits and fits.
    wchar_t puffer[1024] = {};
    DWORD n = GetPrivateProfileStringW(Abschnitt, schluessel, L"", puffer, 1024, datei.c_str());
    std::wstring wert(puffer, n);
    const size_t a = wert.find_first_not_of(L" \t");
    if (a == std::wstring::npos) return std::wstring();
    // Trims spaces and tabs at both ends: for "  ab " the first kept index is 2 and the last is 3,
    // so the length is 3 + 1 - 2 = 2. A blank entry looks the same as a missing one.
    return wert.substr(a, wert.find_last_not_of(L" \t") + 1 - a);
}

long Sekunden(const std::wstring& datei, const wchar_t* schluessel, long vorgabe) {
    const long wert = static_cast<long>(GetPrivateProfileIntW(Abschnitt, schluessel, vorgabe, datei.c_str()));
    // Keeps the value between 1 and 600: an entry of 0 becomes 1 and 900 becomes 600. A missing
    // entry yields the default, which passes through the same limits.
    if (wert < 1) return 1;
    return wert > MaxSekunden ? MaxSekunden : wert;
}

int HexWert(wchar_t z) {
    if (z >= L'0' && z <= L'9') return z - L'0';
    if (z >= L'a' && z <= L'f') return z - L'a' + 10;
    if (z >= L'A' && z <= L'F') return z - L'A' + 10;
    return -1;
}

// Two digits make one byte, so "4F" becomes 4 * 16 + 15 = 79. Empty text succeeds with no bytes,
// which is why Lade tests for that separately. On failure the caller's vector is unchanged.
bool AusHex(const std::wstring& text, std::vector<unsigned char>& bytes) {
    if (text.size() % 2) return false;
    std::vector<unsigned char> neu;
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hoch = HexWert(text[i]), tief = HexWert(text[i + 1]);
        if (hoch < 0 || tief < 0) return false;
        neu.push_back(static_cast<unsigned char>(hoch * 16 + tief));
    }
    bytes.swap(neu);
    return true;
}

// The padding sign "=" is left out; callers treat it according to their own format.
bool IstBase64(wchar_t z) {
    return (z >= L'A' && z <= L'Z') || (z >= L'a' && z <= L'z') || (z >= L'0' && z <= L'9') || z == L'+' ||
           z == L'/';
}

// Fingerabdruck wie ssh-keygen ihn zeigt; "SHA256:" davor und "=" am Ende sind erlaubt.
bool HostSchluessel(std::wstring text, std::string& ergebnis) {
    if (text.rfind(L"SHA256:", 0) == 0) text.erase(0, 7);
    while (!text.empty() && text.back() == L'=')
        text.pop_back();
    // A SHA-256 value has 256 bits, and at 6 bits per character that takes 43 characters once the
    // padding is gone. Empty text fails here too, which makes the host key mandatory for Lade.
    if (text.size() != 43) return false;
    std::string neu;
    for (wchar_t z : text) {
        if (!IstBase64(z)) return false;
        neu += static_cast<char>(z);
    }
    ergebnis.swap(neu);
    return true;
}

bool AusBase64(const std::wstring& text, std::vector<unsigned char>& bytes) {
    std::string schmal;
    for (wchar_t z : text) {
        if (!IstBase64(z) && z != L'=') return false;
        schmal += static_cast<char>(z);
    }
    size_t laenge = 0;
    // This call has no output buffer and just asks for the required size, so its error result is
    // expected and ignored. Unusable input leaves the length at 0 and is caught below.
    mbedtls_base64_decode(nullptr, 0, &laenge, reinterpret_cast<const unsigned char*>(schmal.data()),
                          schmal.size());
    std::vector<unsigned char> neu(laenge);
    if (laenge == 0 ||
        mbedtls_base64_decode(neu.data(), neu.size(), &laenge,
                              reinterpret_cast<const unsigned char*>(schmal.data()), schmal.size()) != 0)
        return false;
    // The second call stored the number of bytes really written, which may be smaller than the
    // buffer.
    neu.resize(laenge);
    bytes.swap(neu);
    return true;
}

// Pfad einer Schlüsseldatei in der Codepage des Systems; ein relativer Pfad liegt im Datenordner.
// false, wenn die Codepage ein Zeichen nicht kennt: ein Ersatzzeichen träfe eine andere Datei.
bool SchluesselPfad(const std::wstring& ordner, const std::wstring& wert, std::string& pfad) {
    // An empty entry is valid and means that no key file is named; it also makes the access to
    // wert[0] below permissible.
    if (wert.empty()) {
        pfad.clear();
        return true;
    }
    // A drive colon or a leading slash of either kind marks a path that is used as written;
    // "keys\\id" would be placed under the folder passed in.
    const bool absolut = (wert.size() > 1 && wert[1] == L':') || wert[0] == L'\\' || wert[0] == L'/';
    const std::wstring voll = absolut ? wert : ordner + L"\\" + wert;
    BOOL ersetzt = FALSE;
    // The flag forbids replacement by similar-looking characters, which Windows would otherwise
    // make without reporting it in ersetzt.
    const int n =
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, voll.c_str(), -1, nullptr, 0, nullptr, &ersetzt);
    if (n <= 0 || ersetzt) return false;
    std::string neu(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, voll.c_str(), -1, neu.data(), n, nullptr, &ersetzt);
    // The length n included the terminating null because the input was passed with -1; the string
    // must not contain it.
    neu.resize(static_cast<size_t>(n - 1));
    pfad.swap(neu);
    return true;
}

// Eine Adresse besteht aus sichtbaren ASCII-Zeichen; alles andere kommt von einer falschen Passphrase.
bool IstAdresse(const char* text, size_t laenge) {
    if (laenge == 0) return false;
    for (size_t i = 0; i < laenge; ++i) {
        const unsigned char z = static_cast<unsigned char>(text[i]);
        if (z <= 0x20 || z >= 0x7F) return false;
    }
    return true;
}

} // namespace

// Takes the text up to the first null or up to laenge. Text longer than MaxZeichen is refused
// rather than cut, and since Leere() runs first, the former content is not kept in that case.
bool GeheimText::Setze(const char* text, size_t laenge) {
    Leere();
    size_t n = 0;
    while (n < laenge && text[n] != 0)
        ++n;
    if (n > MaxZeichen) return false;
    std::memcpy(m_Text, text, n);
    m_Laenge = n;
    return true;
}

KvStringW UpdateEinstellungen::ProgrammOrdner() {
    wchar_t pfad[MAX_PATH * 4] = {};
    const DWORD n = GetModuleFileNameW(nullptr, pfad, static_cast<DWORD>(std::size(pfad)));
    // A return value equal to the buffer size means the path was truncated; an empty result is
    // better than a wrong folder, and Lade reports it as no server being set up.
    if (n == 0 || n >= std::size(pfad)) return KvStringW();
    std::wstring ordner(pfad, n);
    const size_t schnitt = ordner.find_last_of(L"\\/");
    if (schnitt == std::wstring::npos) return KvStringW();
    // Cuts off the file name together with the separator, so callers add their own backslash.
    ordner.resize(schnitt);
    return KvStringW(ordner.c_str());
}

// Until the final assignment a failure changes nothing but m_Meldung, so settings loaded earlier
// survive a damaged file.
bool UpdateEinstellungen::Lade(const wchar_t* einstellungsOrdner) {
    const wchar_t* const fehltText = L"Für die Prüfung auf Updates ist kein Server eingerichtet.";
    if (!einstellungsOrdner || !*einstellungsOrdner) {
        m_Meldung = fehltText;
        return false;
    }
    const std::wstring ordner = einstellungsOrdner;
    const std::wstring datei = ordner + L"\\" + DateiName;
    // The INI functions return defaults for a missing file, so without this test it would be
    // reported as a damaged address instead of a missing setup.
    if (GetFileAttributesW(datei.c_str()) == INVALID_FILE_ATTRIBUTES) {
        m_Meldung = fehltText;
        return false;
    }
    UpdateEinstellungen neu;
    neu.m_Datei = datei;
    std::vector<unsigned char> chiffre;
    // Checks the form alone: valid hex, 1 to MaxChiffre bytes, whole cipher blocks. A wrong
    // passphrase shows up later, in EntschluesselAdresse.
    if (!AusHex(Eintrag(datei, L"Adresse"), chiffre) || chiffre.empty() || chiffre.size() > MaxChiffre ||
        chiffre.size() % KvCrypt::BlockGroesse) {
        m_Meldung = L"Die Adresse des Update-Servers in \"Update.ini\" ist beschädigt.";
        return false;
    }
    neu.m_Adresse = chiffre;
    if (!HostSchluessel(Eintrag(datei, L"HostSchluesselSha256"), neu.m_HostSchluessel)) {
        m_Meldung = L"In \"Update.ini\" fehlt ein gültiger Host-Schlüssel des Update-Servers; ohne ihn wird "
                    L"keine Verbindung aufgebaut.";
        return false;
    }
    const std::wstring privat = Eintrag(datei, L"Schluessel"),
                       oeffentlich = Eintrag(datei, L"OeffentlicherSchluessel");
    // The two key files must be named together or both be left out; one without the other is an
    // error. Both missing leaves the paths empty and is accepted.
    if (privat.empty() != oeffentlich.empty() || !SchluesselPfad(ordner, privat, neu.m_SchluesselDatei) ||
        !SchluesselPfad(ordner, oeffentlich, neu.m_OeffentlicheSchluesselDatei)) {
        m_Meldung = L"Das Schlüsselpaar für die Anmeldung am Update-Server ist in \"Update.ini\" nicht "
                    L"vollständig oder nicht lesbar angegeben.";
        return false;
    }
    const std::wstring signatur = Eintrag(datei, L"SignaturSchluessel");
    // A missing signature key does not fail the load; the member then stays empty.
    if (!signatur.empty() && !AusBase64(signatur, neu.m_SignaturSchluessel)) {
        m_Meldung = L"Der Signaturschlüssel in \"Update.ini\" ist beschädigt.";
        return false;
    }
    // Ein Schlüssel, der da ist, aber nichts prüfen kann, ist ein Fehler der Einrichtung, kein fehlender.
    if (!signatur.empty() && !UpdateInstaller::SchluesselBrauchbar(neu.m_SignaturSchluessel)) {
        m_Meldung = L"Der Signaturschlüssel in \"Update.ini\" ist kein öffentlicher ECDSA-Schlüssel über "
                    L"P-256 und kann keinen Installer prüfen.";
        return false;
    }
    neu.m_VerbindungSekunden = Sekunden(datei, L"VerbindungSekunden", StandardVerbindungSekunden);
    neu.m_StillstandSekunden = Sekunden(datei, L"StillstandSekunden", StandardStillstandSekunden);
    *this = neu;
    return true;
}

bool UpdateEinstellungen::EntschluesselAdresse(GeheimText& adresse) const {
    adresse.Leere();
    if (m_Adresse.empty()) return false;
    wchar_t breit[256] = {};
    char schmal[4 * 256] = {};
    GetPrivateProfileStringW(Abschnitt, L"Passwort", L"", breit, 256, m_Datei.c_str());
    // At most 255 UTF-16 units need 765 bytes in UTF-8, so the passphrase fits. The size is
    // reduced by one to keep the last zero byte as a terminator.
    WideCharToMultiByte(CP_UTF8, 0, breit, -1, schmal, sizeof(schmal) - 1, nullptr, nullptr);
    SecureZeroMemory(breit, sizeof(breit));
    KvCrypt crypt;
    const bool gesetzt = crypt.SetPasswort(schmal);
    // Wiped before the result is tested, so the early return leaves no copy in this buffer.
    // SecureZeroMemory is used because a plain memset may be optimised away.
    SecureZeroMemory(schmal, sizeof(schmal));
    if (!gesetzt) return false;

    KvMemFile quelle, klar;
    quelle.Write(m_Adresse.data(), static_cast<unsigned long>(m_Adresse.size()));
    quelle.SeektoBegin();
    // The result is only remembered here: even a failed decryption may have written clear text,
    // and the wiping below has to run for it as well.
    const bool entschluesselt = crypt.EntschluesselCBC(quelle, klar, 0);
    quelle.Close();
    char text[MaxChiffre] = {};
    klar.SeektoBegin();
    unsigned long gelesen = klar.Read(text, sizeof(text));
    // A count larger than the buffer cannot be a real length and is treated as nothing read.
    if (gelesen > sizeof(text)) gelesen = 0;
    // Die Klarschrift im Speicher wird überschrieben, bevor ihre Blöcke frei werden.
    klar.SeektoBegin();
    // Exactly as long as the decrypted content, so the overwrite covers all of it without
    // extending the memory file.
    const std::vector<char> leer(static_cast<size_t>(klar.GetFileSize()), ' ');
    if (!leer.empty()) klar.Write(leer.data(), static_cast<unsigned long>(leer.size()));
    klar.Close();
    const size_t laenge = strnlen(text, gelesen);
    // laenge < gelesen proves that a null was found. An address of 255 characters gives 255 < 256
    // and passes; 256 bytes without a null give 256 < 256 and fail, as can happen with a wrong
    // passphrase.
    const bool ok = entschluesselt && laenge < gelesen && laenge <= MaxAdresse && IstAdresse(text, laenge) &&
                    adresse.Setze(text, laenge);
    SecureZeroMemory(text, sizeof(text));
    if (!ok) adresse.Leere();
    return ok;
}

// Returns the hex text for the "Adresse" entry, or an empty string on failure. The address should
// consist of visible ASCII characters, since EntschluesselAdresse rejects others.
std::string UpdateEinstellungen::VerschluesselAdresse(const char* adresse, const char* passwort) {
    if (!adresse || !*adresse || std::strlen(adresse) > MaxAdresse) return std::string();
    KvCrypt crypt;
    if (!crypt.SetPasswort(passwort)) return std::string();
    KvMemFile quelle, chiffre;
    // The + 1 encrypts the terminating null too; without it the length test in
    // EntschluesselAdresse could not find the end of the address.
    quelle.Write(adresse, static_cast<unsigned long>(std::strlen(adresse) + 1));
    quelle.SeektoBegin();
    if (!crypt.VerschluesselCBC(quelle, chiffre, 0)) return std::string();
    std::vector<unsigned char> bytes(static_cast<size_t>(chiffre.GetFileSize()));
    chiffre.SeektoBegin();
    if (bytes.empty() || chiffre.Read(bytes.data(), static_cast<unsigned long>(bytes.size())) != bytes.size())
        return std::string();
    std::string hex;
    const char* ziffern = "0123456789ABCDEF";
    for (unsigned char b : bytes) {
        // High half first, in the order AusHex reads it: 79 is written as "4F".
        hex += ziffern[b >> 4];
        hex += ziffern[b & 15];
    }
    return hex;
}
