// Der GET des OpenligaDB-Zugangs über WinINet, im Hilfsthread eines Durchgangs.
#include "app/openliga/OpenligaAbruf.h"

#include "app/openliga/OpenligaEinstellungen.h"
#include "app/openliga/Utf8AnsiWandler.h"
#include "gantrel/base/KvHandleHalter.h"

#include <cstdlib>
#include <cwchar>
#include <memory>

namespace {

constexpr const wchar_t* Kopfzeilen =
    L"Accept: text/json,application/json; charset=utf-8\r\nAccept-Charset: utf-8\r\n";

} // namespace

struct InternetArt {
    using Handle = HINTERNET;
    static Handle Leer() { return nullptr; }
    static BOOL Gib(Handle h) { return InternetCloseHandle(h); }
};

class OpenligaAbruf::Griff : public KvHandleHalter<InternetArt> {
public:
    using KvHandleHalter::KvHandleHalter;
    void Uebernimm(HINTERNET h) { Ersetze(h); }
    explicit operator bool() const { return !IstLeer(); }
};

namespace {

struct Freigabe {
    void operator()(void* p) const { std::free(p); }
};

// Die angekündigte Länge des Inhalts; false, wenn der Server keine nennt (etwa bei chunked).
bool AngekuendigteLaenge(HINTERNET anfrage, unsigned long long& laenge) {
    wchar_t text[32] = {};
    DWORD groesse = sizeof(text);
    if (!HttpQueryInfoW(anfrage, HTTP_QUERY_CONTENT_LENGTH, text, &groesse, nullptr)) return false;
    wchar_t* ende = nullptr;
    laenge = std::wcstoull(text, &ende, 10);
    return ende != text;
}

} // namespace

void OpenligaAbruf::SetzeZeitlimits(HINTERNET h) const {
    DWORD verbinden = OpenligaEinstellungen::VerbindungsZeitlimit;
    DWORD empfangen = m_Empfangen;
    InternetSetOptionW(h, INTERNET_OPTION_CONNECT_TIMEOUT, &verbinden, sizeof(verbinden));
    InternetSetOptionW(h, INTERNET_OPTION_SEND_TIMEOUT, &empfangen, sizeof(empfangen));
    InternetSetOptionW(h, INTERNET_OPTION_RECEIVE_TIMEOUT, &empfangen, sizeof(empfangen));
}

// Öffnet die Anfrage über Verbindung und Anfrage-Handle statt InternetOpenUrl: nur so gilt die
// Empfangsgrenze auch unter Wine, das sonst auf einen schweigenden Server ewig wartet.
bool OpenligaAbruf::OeffneAnfrage(HINTERNET sitzung, Griff& verbindung, Griff& anfrage) const {
    URL_COMPONENTSW teile{};
    teile.dwStructSize = sizeof(teile);
    teile.dwHostNameLength = 1;
    teile.dwUrlPathLength = 1;
    teile.dwExtraInfoLength = 1;
    if (!InternetCrackUrlW(m_Url.getData(), 0, 0, &teile)) return false;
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

// Liest den Inhalt in Stücken, wie die Verbindung sie anbietet, und wandelt jedes sofort.
bool OpenligaAbruf::LeseInhalt(HINTERNET anfrage) {
    Utf8AnsiWandler wandler(m_Antwort);
    unsigned long long gelesen = 0;
    for (;;) {
        DWORD verfuegbar = 0;
        if (!InternetQueryDataAvailable(anfrage, &verfuegbar, 0, 0)) return false;
        if (verfuegbar == 0) break;
        std::unique_ptr<char[], Freigabe> puffer(static_cast<char*>(std::malloc(verfuegbar + 5)));
        if (!puffer) return false;
        DWORD stueck = 0;
        if (!InternetReadFile(anfrage, puffer.get(), verfuegbar, &stueck)) return false;
        if (stueck == 0) break;
        if (!wandler.Schreibe(puffer.get(), stueck)) return false;
        gelesen += stueck;
    }
    if (!wandler.Abschliessen()) return false;
    // Eine abgerissene Verbindung meldet keine Funktion als Fehler: die angekündigte Länge verrät sie.
    unsigned long long erwartet = 0;
    return !AngekuendigteLaenge(anfrage, erwartet) || erwartet == gelesen;
}

OpenligaAbruf::Fehler OpenligaAbruf::Hole() {
    if (!InternetCheckConnectionW(m_Basis.getData(), FLAG_ICC_FORCE_CONNECTION, 0)) return Fehler::KeinInternet;
    Griff sitzung(InternetOpenW(L"API", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    if (!sitzung) return Fehler::Sitzung;
    SetzeZeitlimits(sitzung);
    Griff verbindung, anfrage;
    if (!OeffneAnfrage(sitzung, verbindung, anfrage)) return Fehler::KeineVerbindung;
    // Geprüft wird die Zahl, nicht der Wortlaut der Statuszeile. Ohne Statuszeile kam gar keine Antwort
    // (der Server setzte die Verbindung zurück): das ist keine Verbindung, kein Status.
    DWORD groesse = sizeof(m_Status);
    m_Status = 0;
    if (!HttpQueryInfoW(anfrage, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &m_Status, &groesse, nullptr) ||
        m_Status == 0)
        return Fehler::KeineVerbindung;
    if (m_Status != HTTP_STATUS_OK) return Fehler::Status;
    if (!LeseInhalt(anfrage)) {
        m_Antwort.Empty();
        return Fehler::KeineVerbindung;
    }
    return Fehler::Keiner;
}
