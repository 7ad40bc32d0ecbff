#include "app/shell/update/UpdateInstaller.h"

#include "app/shell/update/WarteSchleife.h"

#include <mbedtls/ecp.h>
#include <mbedtls/pk.h>
#include <mbedtls/sha256.h>

namespace {

// Ein mbedTLS-Objekt für die Dauer einer Prüfung, mit seinen Funktionen für Anfang und Ende.
template <class T, void (*Anfang)(T*), void (*Ende)(T*)> struct Mbed {
    T ctx;
    Mbed() { Anfang(&ctx); }
    ~Mbed() { Ende(&ctx); }
    Mbed(const Mbed&) = delete;
    Mbed& operator=(const Mbed&) = delete;
};
using PkSchluessel = Mbed<mbedtls_pk_context, mbedtls_pk_init, mbedtls_pk_free>;
using Sha256 = Mbed<mbedtls_sha256_context, mbedtls_sha256_init, mbedtls_sha256_free>;

// Wartet im Hilfsthread auf das Ende eines Prozesses; der Griff gehört ihr.
class ProzessEnde : public HintergrundArbeit {
public:
    explicit ProzessEnde(HANDLE prozess) : m_Prozess(prozess) {}
    void Laufe() override {
        WaitForSingleObject(m_Prozess, INFINITE);
        DWORD code = 0;
        if (GetExitCodeProcess(m_Prozess, &code)) m_Code = code;
    }
    DWORD GetCode() const { return m_Code; }

private:
    KvKernelHalter m_Prozess;
    DWORD m_Code = 1;
};

} // namespace

bool UpdateInstaller::SchluesselBrauchbar(const std::vector<unsigned char>& schluessel) {
    if (schluessel.empty()) return false;
    PkSchluessel s;
    if (mbedtls_pk_parse_public_key(&s.ctx, schluessel.data(), schluessel.size()) != 0) return false;
    // Nur der vereinbarte Typ: ein anderer Schlüssel in den Einstellungen ist ein Fehler, keine Alternative.
    return mbedtls_pk_get_type(&s.ctx) == MBEDTLS_PK_ECKEY &&
           mbedtls_pk_ec(s.ctx)->grp.id == MBEDTLS_ECP_DP_SECP256R1;
}

UpdateInstaller::~UpdateInstaller() {
    // Nicht gestartet: wer ihn nicht braucht, soll ihn nicht später aus Versehen starten.
    if (Geprueft()) Verwirf();
}

bool UpdateInstaller::SignaturStimmt(const unsigned char hash[32], const std::vector<unsigned char>& signatur,
                                     const std::vector<unsigned char>& schluessel) {
    if (signatur.empty() || !SchluesselBrauchbar(schluessel)) return false;
    PkSchluessel s;
    if (mbedtls_pk_parse_public_key(&s.ctx, schluessel.data(), schluessel.size()) != 0) return false;
    return mbedtls_pk_verify(&s.ctx, MBEDTLS_MD_SHA256, hash, 32, signatur.data(), signatur.size()) == 0;
}

bool UpdateInstaller::HashDerDatei(unsigned char hash[32]) {
    Sha256 sha;
    if (mbedtls_sha256_starts_ret(&sha.ctx, 0) != 0) return false;
    std::vector<unsigned char> puffer(64 * 1024);
    for (;;) {
        DWORD gelesen = 0;
        if (!ReadFile(m_Datei, puffer.data(), static_cast<DWORD>(puffer.size()), &gelesen, nullptr))
            return false;
        if (gelesen == 0) break;
        if (mbedtls_sha256_update_ret(&sha.ctx, puffer.data(), gelesen) != 0) return false;
    }
    return mbedtls_sha256_finish_ret(&sha.ctx, hash) == 0;
}

bool UpdateInstaller::Pruefe(const KvStringW& pfad, const std::vector<unsigned char>& signatur,
                             const std::vector<unsigned char>& schluessel) {
    if (Geprueft()) Verwirf();
    m_Pfad = pfad;
    // Lesen und Ausführen dürfen andere, Schreiben, Umbenennen und Löschen nicht.
    m_Datei.Besitze(CreateFileW(pfad.getData(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    unsigned char hash[32] = {};
    if (!m_Datei.IstLeer() && HashDerDatei(hash) && SignaturStimmt(hash, signatur, schluessel))
        return true;
    Verwirf();
    return false;
}

bool UpdateInstaller::Starte(bool warten, DWORD* exitCode) {
    if (!Geprueft()) return false;
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi{};
    const BOOL gestartet = CreateProcessW(m_Pfad.getData(), nullptr, nullptr, nullptr, FALSE,
                                          CREATE_NEW_PROCESS_GROUP, nullptr, nullptr, &si, &pi);
    // Die Datei bleibt liegen (der Installer läuft daraus), aber ab jetzt ohne unseren Griff.
    m_Datei.Leere();
    if (!gestartet) return false;
    const KvKernelHalter faden(pi.hThread);
    if (!warten) {
        const KvKernelHalter prozess(pi.hProcess);
        return true;
    }
    // Gewartet wird ohne Grenze, aber mit zeichnendem Fenster: abbrechen lässt sich ein Installer nicht.
    auto ende = std::make_shared<ProzessEnde>(pi.hProcess);
    WarteSchleife::Vorgaben v;
    v.abbrechbar = false;
    v.zeigenNachMs = 0;
    v.text = L"Bitte warten, das Update wird installiert";
    if (WarteSchleife::Warte(ende, v) != WarteSchleife::Ergebnis::Fertig) return true;
    if (exitCode) *exitCode = ende->GetCode();
    return true;
}

void UpdateInstaller::Verwirf() {
    m_Datei.Leere();
    if (m_Pfad.getCount() > 0) ::DeleteFileW(m_Pfad.getData());
}
