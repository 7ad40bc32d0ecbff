// Der GET des OpenligaDB-Zugangs über WinINet.
#include "app/openliga/OpenligaDienst.h"

#include "app/openliga/OpenligaEinstellungen.h"
#include "app/openliga/Utf8AnsiWandler.h"
#include "gantrel/base/KvHandleHalter.h"

#include <wininet.h>

#include <cstdlib>
#include <cwchar>
#include <memory>

namespace {

constexpr const wchar_t* Kopfzeilen =
    L"Accept: text/json,application/json; charset=utf-8\r\nAccept-Charset: utf-8\r\n";

void MeldeKeinInternet() {
    MessageBoxW(nullptr,
                L"Keine Internetverbindung möglich, versuchen Sie es später nochmal oder kontrollieren Sie ihre "
                L"Netzwerk Verbindung",
                L"Kein Internet", MB_OK);
}

void MeldeKeineVerbindung() {
    MessageBoxW(nullptr,
                L"Fehler bei Verbindung zu OpenligaDB, kein Import zur Zeit möglich. Bitte versuchen Sie es "
                L"später nochmal",
                L"Keine Verbindung zu OpenligaDB", MB_OK);
}

struct InternetArt {
    using Handle = HINTERNET;
    static Handle Leer() { return nullptr; }
    static BOOL Gib(Handle h) { return InternetCloseHandle(h); }
};
using InternetHandle = KvHandleHalter<InternetArt>;

struct Freigabe {
    void operator()(void* p) const { std::free(p); }
};

void SetzeZeitlimits(HINTERNET h) {
    DWORD verbinden = OpenligaEinstellungen::VerbindungsZeitlimit;
    DWORD empfangen = OpenligaEinstellungen::GetEmpfangsZeitlimit();
    InternetSetOptionW(h, INTERNET_OPTION_CONNECT_TIMEOUT, &verbinden, sizeof(verbinden));
    InternetSetOptionW(h, INTERNET_OPTION_SEND_TIMEOUT, &empfangen, sizeof(empfangen));
    InternetSetOptionW(h, INTERNET_OPTION_RECEIVE_TIMEOUT, &empfangen, sizeof(empfangen));
}

// Die angekündigte Länge des Inhalts; false, wenn der Server keine nennt (etwa bei chunked).
bool AngekuendigteLaenge(HINTERNET anfrage, unsigned long long& laenge) {
    wchar_t text[32] = {};
    DWORD groesse = sizeof(text);
    if (!HttpQueryInfoW(anfrage, HTTP_QUERY_CONTENT_LENGTH, text, &groesse, nullptr)) return false;
    wchar_t* ende = nullptr;
    laenge = std::wcstoull(text, &ende, 10);
    return ende != text;
}

// Öffnet die Anfrage über Verbindung und Anfrage-Handle statt InternetOpenUrl: nur so gilt die
// Empfangsgrenze auch unter Wine, das sonst auf einen schweigenden Server ewig wartet.
bool OeffneAnfrage(HINTERNET sitzung, const KvStringW& url, InternetHandle& verbindung, InternetHandle& anfrage) {
    URL_COMPONENTSW teile{};
    teile.dwStructSize = sizeof(teile);
    teile.dwHostNameLength = 1;
    teile.dwUrlPathLength = 1;
    teile.dwExtraInfoLength = 1;
    if (!InternetCrackUrlW(url.getData(), 0, 0, &teile)) return false;
    if (teile.nScheme != INTERNET_SCHEME_HTTP && teile.nScheme != INTERNET_SCHEME_HTTPS) return false;
    KvStringW host = KvStringW(teile.lpszHostName).left(teile.dwHostNameLength);
    KvStringW pfad = teile.dwUrlPathLength ? KvStringW(teile.lpszUrlPath).left(teile.dwUrlPathLength) : L"/";
    if (teile.dwExtraInfoLength) pfad += KvStringW(teile.lpszExtraInfo).left(teile.dwExtraInfoLength).getData();

    verbindung.Ersetze(InternetConnectW(sitzung, host.getData(), teile.nPort, nullptr, nullptr,
                                          INTERNET_SERVICE_HTTP, 0, 0));
    if (!verbindung) return false;
    DWORD schalter = INTERNET_FLAG_NO_CACHE_WRITE;
    if (teile.nScheme == INTERNET_SCHEME_HTTPS) schalter |= INTERNET_FLAG_SECURE;
    anfrage.Ersetze(HttpOpenRequestW(verbindung, L"GET", pfad.getData(), nullptr, nullptr, nullptr, schalter, 0));
    if (!anfrage) return false;
    SetzeZeitlimits(anfrage);
    return HttpSendRequestW(anfrage, Kopfzeilen, static_cast<DWORD>(-1), nullptr, 0) != FALSE;
}

enum class Lesen { Fertig, Abgebrochen };

// Liest den Inhalt in Stücken, wie die Verbindung sie anbietet, und wandelt jedes sofort.
Lesen LeseInhalt(HINTERNET anfrage, KvStringA& antwort) {
    Utf8AnsiWandler wandler(antwort);
    unsigned long long gelesen = 0;
    for (;;) {
        DWORD verfuegbar = 0;
        if (!InternetQueryDataAvailable(anfrage, &verfuegbar, 0, 0)) return Lesen::Abgebrochen;
        if (verfuegbar == 0) break;
        std::unique_ptr<char[], Freigabe> puffer(static_cast<char*>(std::malloc(verfuegbar + 5)));
        if (!puffer) return Lesen::Abgebrochen;
        DWORD stueck = 0;
        if (!InternetReadFile(anfrage, puffer.get(), verfuegbar, &stueck)) return Lesen::Abgebrochen;
        if (stueck == 0) break;
        if (!wandler.Schreibe(puffer.get(), stueck)) return Lesen::Abgebrochen;
        gelesen += stueck;
    }
    if (!wandler.Abschliessen()) return Lesen::Abgebrochen;
    // Eine abgerissene Verbindung meldet keine Funktion als Fehler: die angekündigte Länge verrät sie.
    unsigned long long erwartet = 0;
    if (AngekuendigteLaenge(anfrage, erwartet) && erwartet != gelesen) return Lesen::Abgebrochen;
    return Lesen::Fertig;
}

} // namespace

bool OpenligaDienst::HoleJsonVonOpenliga(const KvStringW& url, KvStringA& antwort) {
    antwort.Empty();
    if (url.getCount() == 0) return false;

    KvStringW basis = OpenligaEinstellungen::GetBasisAdresse();
    if (!InternetCheckConnectionW(basis.getData(), FLAG_ICC_FORCE_CONNECTION, 0)) {
        MeldeKeinInternet();
        return false;
    }
    InternetHandle sitzung(InternetOpenW(L"API", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    if (!sitzung) return false;
    SetzeZeitlimits(sitzung);

    InternetHandle verbindung, anfrage;
    if (!OeffneAnfrage(sitzung, url, verbindung, anfrage)) {
        MeldeKeineVerbindung();
        return false;
    }
    // Geprüft wird die Zahl, nicht der Wortlaut der Statuszeile.
    DWORD status = 0, groesse = sizeof(status);
    if (!HttpQueryInfoW(anfrage, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &groesse, nullptr) ||
        status != HTTP_STATUS_OK)
        return false;

    if (LeseInhalt(anfrage, antwort) != Lesen::Fertig) {
        antwort.Empty();
        MeldeKeineVerbindung();
        return false;
    }
    return true;
}
