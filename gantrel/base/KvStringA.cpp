#include "gantrel/base/KvStringA.h"

#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cctype>
#include <cwchar>
#include <memory>

namespace {

using Zeichen = char;

// Größte Reservierung; darüber wird abgelehnt.
constexpr size_t Grenze = 0x7fffff;

struct Freigabe {
    void operator()(void* p) const { std::free(p); }
};
using Puffer = std::unique_ptr<Zeichen[], Freigabe>;

// Stufe für n Zeichen, 0 wenn abgelehnt.
size_t Stufe(size_t n) {
    if (n > Grenze) return 0;
    for (size_t s = 64; s <= 4096; s *= 2)
        if (n <= s) return s;
    return (n + 4096) & ~static_cast<size_t>(0xFFF);
}

// Länge eines fremden Textes; MaxText heißt zu lang.
size_t Miss(const Zeichen* t) { return strnlen(t, KvStringA::MaxText); }
bool Gueltig(const Zeichen* t) { return t && Miss(t) < KvStringA::MaxText; }

bool InMenge(const Zeichen* menge, size_t n, Zeichen z) { return std::memchr(menge, z, n) != nullptr; }

// Ein breiter Text als neuer Puffer in der ANSI-Codepage. Die Größe wird vorher gemessen: in
// Mehrbyte-Codepages braucht ein Zeichen bis zu vier Bytes.
Puffer AusBreit(const wchar_t* t, size_t n) {
    // Bei UTF-8 als ANSI-Codepage lehnt das System WC_NO_BEST_FIT_CHARS ab.
    DWORD flags = GetACP() == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    int bytes = WideCharToMultiByte(CP_ACP, flags, t, static_cast<int>(n + 1), nullptr, 0, nullptr, nullptr);
    Puffer p(static_cast<Zeichen*>(std::calloc(bytes > 0 ? static_cast<size_t>(bytes) : 1, 1)));
    if (p && bytes > 0 &&
        !WideCharToMultiByte(CP_ACP, flags, t, static_cast<int>(n + 1), p.get(), bytes, nullptr, nullptr))
        p[0] = 0;
    return p;
}

// Kopie eines Textes, der im eigenen Puffer liegen könnte, bevor dieser wandert.
Puffer Kopie(const Zeichen* t, size_t n) {
    Puffer p(static_cast<Zeichen*>(std::malloc((n + 1) * sizeof(Zeichen))));
    if (p) {
        std::memcpy(p.get(), t, n);
        p[n] = 0;
    }
    return p;
}

size_t Vorkommen(const Zeichen* text, size_t laenge, const Zeichen* muster, size_t m) {
    size_t k = 0;
    for (size_t i = 0; m && i + m <= laenge;) {
        if (std::memcmp(text + i, muster, m) == 0) {
            ++k;
            i += m;
        } else {
            ++i;
        }
    }
    return k;
}

size_t SucheAb(const Zeichen* text, size_t laenge, const Zeichen* muster, size_t m, size_t ab) {
    for (size_t i = ab; i + m <= laenge; ++i)
        if (std::memcmp(text + i, muster, m) == 0) return i;
    return KvStringA::npos;
}

bool IstBuchstabe(Zeichen z) { return std::isalpha(static_cast<unsigned char>(z)) != 0; }
bool IstZiffer(Zeichen z) { return std::isdigit(static_cast<unsigned char>(z)) != 0; }
bool KeinBuchstabe(Zeichen z) { return !IstBuchstabe(z); }
bool KeineZiffer(Zeichen z) { return !IstZiffer(z); }

} // namespace

// ---------------------------------------------------------------- Aufbau und Speicher

KvStringA::KvStringA() : m_Laenge(0), m_Kapazitaet(0), m_pDaten(nullptr) {
    m_pDaten = static_cast<Zeichen*>(std::calloc(257, sizeof(Zeichen)));
    if (m_pDaten) m_Kapazitaet = 257 * sizeof(Zeichen);
}

KvStringA::KvStringA(size_t zeichen) : m_Laenge(0), m_Kapazitaet(0), m_pDaten(nullptr) {
    ReserviereSpeicher(zeichen);
}

KvStringA::KvStringA(const KvStringA& quelle) : m_Laenge(0), m_Kapazitaet(0), m_pDaten(nullptr) {
    if (!ReserviereSpeicher(quelle.m_Laenge)) return;
    if (quelle.m_pDaten) std::memcpy(m_pDaten, quelle.m_pDaten, quelle.m_Laenge);
    m_Laenge = quelle.m_pDaten ? quelle.m_Laenge : 0;
    m_pDaten[m_Laenge] = 0;
}

KvStringA::KvStringA(const char* text) : m_Laenge(0), m_Kapazitaet(0), m_pDaten(nullptr) {
    if (!Gueltig(text)) return;
    size_t n = Miss(text);
    if (!ReserviereSpeicher(n)) return;
    std::memcpy(m_pDaten, text, n);
    m_Laenge = n;
}

KvStringA::~KvStringA() { DeleteObjekt(); }

void KvStringA::DeleteObjekt() {
    std::free(m_pDaten);
    m_pDaten = nullptr;
    m_Laenge = 0;
    m_Kapazitaet = 0;
}

bool KvStringA::ReserviereSpeicher(size_t zeichen) {
    size_t stufe = Stufe(zeichen);
    if (!stufe) return false;
    DeleteObjekt();
    m_pDaten = static_cast<Zeichen*>(std::calloc(stufe + 1, sizeof(Zeichen)));
    if (!m_pDaten) return false;
    m_Kapazitaet = (stufe + 1) * sizeof(Zeichen);
    return true;
}

bool KvStringA::AendereLaenge(size_t zeichen) {
    if (!m_pDaten) return ReserviereSpeicher(zeichen);
    if (m_Kapazitaet >= zeichen + 1) return true;
    size_t bytes = zeichen + 129;
    void* neu = std::realloc(m_pDaten, bytes);
    if (!neu) {
        DeleteObjekt();
        return false;
    }
    m_pDaten = static_cast<Zeichen*>(neu);
    m_Kapazitaet = bytes;
    return true;
}

bool KvStringA::TestDatenLaenge(size_t zeichen) {
    if (Passt(zeichen)) {
        m_pDaten[zeichen] = 0;
        return true;
    }
    DeleteObjekt();
    return ReserviereSpeicher(zeichen);
}

int KvStringA::SetDatenLaenge(size_t zeichen) {
    if (!Passt(zeichen)) return 0;
    m_Laenge = zeichen;
    return 1;
}

int KvStringA::SetSize(size_t zeichen) {
    DeleteObjekt();
    return ReserviereSpeicher(zeichen) ? 1 : 0;
}

bool KvStringA::ImPuffer(const char* p) const {
    if (!m_pDaten || !p) return false;
    auto anfang = reinterpret_cast<uintptr_t>(m_pDaten), stelle = reinterpret_cast<uintptr_t>(p);
    return stelle >= anfang && stelle < anfang + m_Kapazitaet;
}

// ---------------------------------------------------------------- Zuweisung und Vergleich

KvStringA& KvStringA::operator=(const KvStringA& quelle) {
    if (this == &quelle) return *this;
    size_t n = quelle.m_pDaten ? quelle.m_Laenge : 0;
    if (!TestDatenLaenge(n)) {
        m_Laenge = 0;
        return *this;
    }
    if (n) std::memcpy(m_pDaten, quelle.m_pDaten, n);
    m_pDaten[n] = 0;
    m_Laenge = n;
    return *this;
}

KvStringA& KvStringA::operator=(const char* text) {
    if (!Gueltig(text)) return *this;
    size_t n = Miss(text);
    // Ein Text aus dem eigenen Puffer passt immer hinein; memmove verträgt die Überlappung.
    if (!TestDatenLaenge(n)) {
        m_Laenge = 0;
        return *this;
    }
    std::memmove(m_pDaten, text, n);
    m_pDaten[n] = 0;
    m_Laenge = n;
    return *this;
}

KvStringA& KvStringA::operator=(const wchar_t* text) {
    if (!text) return *this;
    size_t n = wcsnlen(text, MaxText);
    if (n >= MaxText) return *this;
    Puffer schmal = AusBreit(text, n);
    if (schmal) *this = schmal.get();
    return *this;
}

int KvStringA::operator==(const KvStringA& s) const {
    if (!s.m_pDaten || s.m_Laenge == 0 || !m_pDaten) return 0;
    return std::strncmp(m_pDaten, s.m_pDaten, m_Laenge + 1) == 0;
}

int KvStringA::operator==(const char* text) const {
    if (!Gueltig(text) || !m_pDaten) return 0;
    return std::strncmp(m_pDaten, text, m_Laenge + 1) == 0;
}

int KvStringA::operator!=(const KvStringA& s) const {
    if (!s.m_pDaten || !m_pDaten) return 1;
    return std::strncmp(m_pDaten, s.m_pDaten, m_Laenge + 1) != 0;
}

int KvStringA::operator!=(const char* text) const {
    if (!Gueltig(text) || !m_pDaten) return 0;
    return std::strncmp(m_pDaten, text, m_Laenge + 1) != 0;
}

int KvStringA::operator<(const char* text) const {
    if (!Gueltig(text) || !m_pDaten) return 0;
    return std::strncmp(m_pDaten, text, m_Laenge + 1) < 0;
}

int KvStringA::operator<=(const char* text) const {
    if (!Gueltig(text) || !m_pDaten) return 0;
    return std::strncmp(m_pDaten, text, m_Laenge + 1) <= 0;
}

int KvStringA::operator>(const char* text) const {
    if (!Gueltig(text) || !m_pDaten) return 0;
    return std::strncmp(m_pDaten, text, m_Laenge + 1) > 0;
}

int KvStringA::operator>=(const char* text) const {
    if (!Gueltig(text) || !m_pDaten) return 0;
    return std::strncmp(m_pDaten, text, m_Laenge + 1) >= 0;
}

// ---------------------------------------------------------------- Zugriff

char KvStringA::operator[](size_t i) const {
    if (!m_pDaten || m_Laenge == 0 || i > m_Laenge) return 0;
    return m_pDaten[i];
}

char KvStringA::GetChar(size_t i) const {
    if (!m_pDaten || m_Laenge == 0) return 0;
    return m_pDaten[i < m_Laenge ? i : m_Laenge];
}

size_t KvStringA::getCount() const {
    if (!m_pDaten) return 0;
    return strnlen(m_pDaten, m_Kapazitaet / sizeof(Zeichen));
}

// ---------------------------------------------------------------- Verketten und Einfügen

KvStringA KvStringA::operator+(const KvStringA& s) const {
    KvStringA erg;
    erg = *this;
    if (s.m_pDaten) erg.Insert(erg.getCount(), s.m_pDaten);
    return erg;
}

KvStringA KvStringA::operator+(const char* text) const {
    KvStringA erg;
    erg = *this;
    if (Gueltig(text)) erg.Insert(erg.getCount(), text);
    return erg;
}

KvStringA KvStringA::operator+(const wchar_t* text) const {
    KvStringA rechts;
    rechts.DeleteObjekt();
    rechts = text;
    return *this + rechts;
}

KvStringA KvStringA::operator+(char zeichen) const {
    KvStringA erg;
    erg = *this;
    erg.Insert(erg.getCount(), zeichen);
    return erg;
}

KvStringA operator+(const char* links, const KvStringA& rechts) {
    KvStringA erg;
    if (!links || strnlen(links, KvStringA::MaxText) >= KvStringA::MaxText) {
        erg = rechts;
        return erg;
    }
    erg = links;
    if (rechts.getData()) erg.Insert(erg.getCount(), rechts.getData());
    return erg;
}

KvStringA operator+(const wchar_t* links, const KvStringA& rechts) {
    KvStringA schmal;
    schmal.DeleteObjekt();
    schmal = links;
    if (!schmal.getData()) {
        KvStringA erg;
        erg = rechts;
        return erg;
    }
    return schmal + rechts;
}

KvStringA& KvStringA::operator+=(const char* text) {
    if (Gueltig(text)) Insert(m_Laenge, text);
    return *this;
}

KvStringA& KvStringA::operator+=(char zeichen) {
    Insert(m_Laenge, zeichen);
    return *this;
}

size_t KvStringA::Insert(size_t pos, const char* text) {
    if (!text) return 0;
    size_t n = Miss(text);
    if (pos > m_Laenge) pos = m_Laenge;
    // Ein Text aus dem eigenen Puffer wird vorher kopiert: das Wachsen kann den Puffer verlegen.
    Puffer kopie;
    if (ImPuffer(text)) {
        kopie = Kopie(text, n);
        if (!kopie) return 0;
        text = kopie.get();
    }
    if (!Passt(m_Laenge + n) && !AendereLaenge(m_Laenge + n)) return 0;
    std::memmove(m_pDaten + pos + n, m_pDaten + pos, m_Laenge - pos);
    std::memcpy(m_pDaten + pos, text, n);
    m_Laenge += n;
    m_pDaten[m_Laenge] = 0;
    return m_Laenge;
}

size_t KvStringA::Insert(size_t pos, char zeichen) {
    if (pos > m_Laenge) pos = m_Laenge;
    if (!Passt(m_Laenge + 1) && !AendereLaenge(m_Laenge + 1)) return 0;
    std::memmove(m_pDaten + pos + 1, m_pDaten + pos, m_Laenge - pos);
    m_pDaten[pos] = zeichen;
    m_Laenge += 1;
    m_pDaten[m_Laenge] = 0;
    return m_Laenge;
}

// ---------------------------------------------------------------- Formatieren

// Formatiert erst in einen eigenen Puffer: so dürfen die Argumente auch auf diesen String zeigen.
static Puffer Formatiere(const char* format, va_list args, int& n, bool& ok) {
    va_list messen;
    va_copy(messen, args);
    n = _vscprintf(format, messen);
    va_end(messen);
    ok = false;
    if (n < 0) return Puffer();
    Puffer p(static_cast<Zeichen*>(std::calloc(static_cast<size_t>(n) + 1, sizeof(Zeichen))));
    if (p) ok = _vsnprintf_s(p.get(), static_cast<size_t>(n) + 1, _TRUNCATE, format, args) >= 0;
    return p;
}

KvStringA& KvStringA::Format(const char* format, ...) {
    if (!Gueltig(format)) return *this;
    va_list args;
    va_start(args, format);
    int n = 0;
    bool ok = false;
    Puffer text = Formatiere(format, args, n, ok);
    va_end(args);
    if (n < 0 || !text) return *this;
    if (!TestDatenLaenge(static_cast<size_t>(n))) return *this;
    if (!ok) {
        m_Laenge = 0;
        m_pDaten[0] = 0;
        return *this;
    }
    std::memcpy(m_pDaten, text.get(), static_cast<size_t>(n));
    m_Laenge = static_cast<size_t>(n);
    m_pDaten[m_Laenge] = 0;
    return *this;
}

KvStringA& KvStringA::Append(const char* format, ...) {
    if (!Gueltig(format)) return *this;
    va_list args;
    va_start(args, format);
    int n = 0;
    bool ok = false;
    Puffer text = Formatiere(format, args, n, ok);
    va_end(args);
    if (n < 0 || !text) return *this;
    if (!AendereLaenge(m_Laenge + static_cast<size_t>(n))) return *this;
    if (!ok) {
        m_Laenge = 0;
        m_pDaten[0] = 0;
        return *this;
    }
    std::memcpy(m_pDaten + m_Laenge, text.get(), static_cast<size_t>(n));
    m_Laenge += static_cast<size_t>(n);
    m_pDaten[m_Laenge] = 0;
    return *this;
}

// ---------------------------------------------------------------- Löschen und Suchen

size_t KvStringA::Delete(size_t pos, size_t anzahl) {
    if (anzahl == 0 || !m_pDaten || m_Laenge == 0 || pos >= m_Laenge) return npos;
    if (anzahl == npos || anzahl > m_Laenge - pos) anzahl = m_Laenge - pos;
    std::memmove(m_pDaten + pos, m_pDaten + pos + anzahl, m_Laenge - pos - anzahl);
    m_Laenge -= anzahl;
    m_pDaten[m_Laenge] = 0;
    return m_Laenge;
}

void KvStringA::Empty() {
    m_Laenge = 0;
    if (m_pDaten) m_pDaten[0] = 0;
}

size_t KvStringA::Find(char zeichen, size_t ab) const {
    if (!m_pDaten || m_Laenge == 0 || ab >= m_Laenge) return npos;
    const Zeichen* p = static_cast<const Zeichen*>(std::memchr(m_pDaten + ab, zeichen, m_Laenge - ab));
    return p ? static_cast<size_t>(p - m_pDaten) : npos;
}

size_t KvStringA::Find(const char* text, size_t ab) const {
    if (!Gueltig(text) || !m_pDaten || m_Laenge == 0 || ab >= m_Laenge) return npos;
    size_t n = Miss(text);
    if (n > m_Laenge) return npos;
    return SucheAb(m_pDaten, m_Laenge, text, n, ab);
}

size_t KvStringA::FindFirstof(const char* menge, size_t ab) const {
    if (!menge || !m_pDaten || m_Laenge == 0 || ab >= m_Laenge) return npos;
    size_t n = strnlen(menge, 4096);
    if (n >= 4096) return npos;
    for (size_t i = ab; i < m_Laenge; ++i)
        if (InMenge(menge, n, m_pDaten[i])) return i;
    return npos;
}

size_t KvStringA::FindLast(char zeichen) const {
    if (!m_pDaten || m_Laenge == 0) return npos;
    for (size_t i = m_Laenge; i-- > 0;)
        if (m_pDaten[i] == zeichen) return i;
    return npos;
}

KvStringA KvStringA::GetToken(const char* trenner, size_t& pos) const {
    if (pos == npos) return KvStringA();
    if (!trenner || !m_pDaten || m_Laenge == 0 || pos >= m_Laenge) return KvStringA();
    size_t n = Miss(trenner);
    size_t start = pos;
    while (start < m_Laenge && InMenge(trenner, n, m_pDaten[start])) ++start;
    if (start >= m_Laenge) return KvStringA();
    size_t ende = start;
    while (ende < m_Laenge && !InMenge(trenner, n, m_pDaten[ende])) ++ende;
    pos = ende + 1;
    return mid(start, ende - start);
}

// ---------------------------------------------------------------- Teilstücke

KvStringA KvStringA::Stueck(size_t start, size_t n) const {
    KvStringA erg(n);
    if (erg.m_pDaten && n) {
        std::memcpy(erg.m_pDaten, m_pDaten + start, n);
        erg.m_Laenge = n;
    }
    return erg;
}

KvStringA KvStringA::left(size_t n) const {
    if (!m_pDaten || m_Laenge == 0 || n == 0) return Stueck(0, 0);
    return Stueck(0, n < m_Laenge ? n : m_Laenge);
}

KvStringA KvStringA::right(size_t n) const {
    if (!m_pDaten || m_Laenge == 0) return Stueck(0, 0);
    if (n > m_Laenge) n = m_Laenge;
    return Stueck(m_Laenge - n, n);
}

KvStringA KvStringA::mid(size_t start, size_t n) const {
    if (!m_pDaten || m_Laenge == 0 || n == 0 || start > m_Laenge) return Stueck(0, 0);
    if (n == npos || n > m_Laenge - start) n = m_Laenge - start;
    return Stueck(start, n);
}

KvStringA KvStringA::SpanEnthalten(const char* menge) const {
    if (!Gueltig(menge) || !m_pDaten || m_Laenge == 0) return *this;
    size_t n = Miss(menge), i = 0;
    while (i < m_Laenge && InMenge(menge, n, m_pDaten[i])) ++i;
    return left(i);
}

KvStringA KvStringA::SpanNichtEnthalten(const char* menge) const {
    if (!Gueltig(menge) || !m_pDaten || m_Laenge == 0) return *this;
    size_t n = Miss(menge), i = 0;
    while (i < m_Laenge && !InMenge(menge, n, m_pDaten[i])) ++i;
    return left(i);
}

KvStringA& KvStringA::TrimLeft(const char* menge) {
    if (!Gueltig(menge) || !m_pDaten || m_Laenge == 0) return *this;
    size_t n = Miss(menge), i = 0;
    while (i < m_Laenge && InMenge(menge, n, m_pDaten[i])) ++i;
    std::memmove(m_pDaten, m_pDaten + i, m_Laenge - i);
    m_Laenge -= i;
    m_pDaten[m_Laenge] = 0;
    return *this;
}

KvStringA& KvStringA::TrimRight(const char* menge) {
    if (!Gueltig(menge) || !m_pDaten || m_Laenge == 0) return *this;
    size_t n = Miss(menge);
    while (m_Laenge > 0 && InMenge(menge, n, m_pDaten[m_Laenge - 1])) --m_Laenge;
    m_pDaten[m_Laenge] = 0;
    return *this;
}

KvStringA& KvStringA::Trim(const char* menge) {
    TrimRight(menge);
    return TrimLeft(menge);
}

// ---------------------------------------------------------------- Entfernen und Ersetzen

unsigned int KvStringA::Remove(char zeichen) {
    if (!m_pDaten || m_Laenge == 0) return Fehler;
    size_t ziel = 0;
    unsigned int k = 0;
    for (size_t i = 0; i < m_Laenge; ++i) {
        if (m_pDaten[i] == zeichen) ++k;
        else m_pDaten[ziel++] = m_pDaten[i];
    }
    m_Laenge = ziel;
    m_pDaten[m_Laenge] = 0;
    return k;
}

unsigned int KvStringA::Remove(const char* text) {
    if (!Gueltig(text) || !m_pDaten || m_Laenge == 0) return Fehler;
    size_t m = Miss(text);
    if (m > m_Laenge) return Fehler;
    if (m == 0) return 0;
    // Linke Vorkommen ohne Überlappung; danach wird weiter hinten gesucht, nie im schon Gekürzten.
    size_t ziel = 0, i = 0;
    unsigned int k = 0;
    Puffer kopie;
    if (ImPuffer(text)) {
        kopie = Kopie(text, m);
        if (!kopie) return Fehler;
        text = kopie.get();
    }
    while (i < m_Laenge) {
        if (i + m <= m_Laenge && std::memcmp(m_pDaten + i, text, m) == 0) {
            ++k;
            i += m;
        } else {
            m_pDaten[ziel++] = m_pDaten[i++];
        }
    }
    m_Laenge = ziel;
    m_pDaten[m_Laenge] = 0;
    return k;
}

unsigned int KvStringA::Replace(char alt, char neu) {
    if (!m_pDaten || m_Laenge == 0) return Fehler;
    unsigned int k = 0;
    for (size_t i = 0; i < m_Laenge; ++i)
        if (m_pDaten[i] == alt) {
            m_pDaten[i] = neu;
            ++k;
        }
    return k;
}

unsigned int KvStringA::Replace(const char* muster, const char* ersatz) {
    if (!muster || !ersatz || !m_pDaten || m_Laenge == 0) return Fehler;
    if (!Gueltig(muster) || !Gueltig(ersatz)) return 0;
    size_t m = Miss(muster), e = Miss(ersatz);
    if (m == 0) return 0;
    size_t k = Vorkommen(m_pDaten, m_Laenge, muster, m);
    if (k == 0) return 0;
    size_t neueLaenge = m_Laenge + k * e - k * m;
    // Erst fertig zusammensetzen, dann wachsen: Muster und Ersatz dürfen im eigenen Puffer liegen.
    Puffer neu(static_cast<Zeichen*>(std::malloc((neueLaenge + 1) * sizeof(Zeichen))));
    if (!neu) return 0;
    size_t ziel = 0;
    for (size_t i = 0; i < m_Laenge;) {
        if (i + m <= m_Laenge && std::memcmp(m_pDaten + i, muster, m) == 0) {
            std::memcpy(neu.get() + ziel, ersatz, e);
            ziel += e;
            i += m;
        } else {
            neu[ziel++] = m_pDaten[i++];
        }
    }
    if (!AendereLaenge(neueLaenge)) return 0;
    std::memcpy(m_pDaten, neu.get(), neueLaenge);
    m_Laenge = neueLaenge;
    m_pDaten[m_Laenge] = 0;
    return static_cast<unsigned int>(k);
}

size_t KvStringA::ReplacePos(char alt, char neu, size_t ab) {
    size_t pos = Find(alt, ab);
    if (pos != npos) m_pDaten[pos] = neu;
    return pos;
}

size_t KvStringA::ReplacePos(const char* muster, const char* ersatz, size_t ab) {
    if (!Gueltig(muster) || !Gueltig(ersatz) || !m_pDaten || m_Laenge == 0 || ab >= m_Laenge) return npos;
    size_t m = Miss(muster), e = Miss(ersatz);
    if (m == 0 || m > m_Laenge) return npos;
    size_t pos = SucheAb(m_pDaten, m_Laenge, muster, m, ab);
    if (pos == npos) return npos;
    Puffer kopie;
    if (ImPuffer(ersatz)) {
        kopie = Kopie(ersatz, e);
        if (!kopie) return npos;
        ersatz = kopie.get();
    }
    size_t neueLaenge = m_Laenge + e - m;
    if (!AendereLaenge(neueLaenge > m_Laenge ? neueLaenge : m_Laenge)) return npos;
    std::memmove(m_pDaten + pos + e, m_pDaten + pos + m, m_Laenge - pos - m);
    std::memcpy(m_pDaten + pos, ersatz, e);
    m_Laenge = neueLaenge;
    m_pDaten[m_Laenge] = 0;
    return pos;
}

// ---------------------------------------------------------------- Zeichenklassen

size_t KvStringA::Filter(bool (*behalten)(char)) {
    if (!m_pDaten || m_Laenge == 0) return 0;
    Puffer tmp(static_cast<Zeichen*>(std::malloc((m_Laenge + 1) * sizeof(Zeichen))));
    if (!tmp) return 0;
    size_t n = 0;
    for (size_t i = 0; i < m_Laenge; ++i)
        if (behalten(m_pDaten[i])) tmp[n++] = m_pDaten[i];
    if (!TestDatenLaenge(n)) {
        m_Laenge = 0;
        return 0;
    }
    std::memcpy(m_pDaten, tmp.get(), n);
    m_Laenge = n;
    m_pDaten[n] = 0;
    return n;
}

size_t KvStringA::ExtractAlphas() { return Filter(IstBuchstabe); }
size_t KvStringA::ExtractNums() { return Filter(IstZiffer); }
size_t KvStringA::RemoveAlphas() { return Filter(KeinBuchstabe); }
size_t KvStringA::RemoveNums() { return Filter(KeineZiffer); }

int KvStringA::IsAlpha() const {
    if (!m_pDaten || m_Laenge == 0) return 0;
    for (size_t i = 0; i < m_Laenge; ++i)
        if (!IstBuchstabe(m_pDaten[i])) return 0;
    return 1;
}

int KvStringA::IsNum() const {
    if (!m_pDaten || m_Laenge == 0) return 0;
    for (size_t i = 0; i < m_Laenge; ++i)
        if (!IstZiffer(m_pDaten[i])) return 0;
    return 1;
}

int KvStringA::LowerCase() {
    if (!m_pDaten || m_Laenge == 0) return -1;
    return _strlwr_s(m_pDaten, m_Laenge + 1);
}

int KvStringA::UpperCase() {
    if (!m_pDaten || m_Laenge == 0) return -1;
    return _strupr_s(m_pDaten, m_Laenge + 1);
}

// ---------------------------------------------------------------- Ressourcen

int KvStringA::LoadStringA(UINT id, HINSTANCE modul) {
    DeleteObjekt();
    m_pDaten = static_cast<Zeichen*>(std::calloc(4097, sizeof(Zeichen)));
    if (!m_pDaten) return 1;
    m_Kapazitaet = 4097 * sizeof(Zeichen);
    if (!modul) modul = GetModuleHandleW(nullptr);  // TODO gD: gD.hInstance
    int n = ::LoadStringA(modul, id, m_pDaten, 4096);
    m_Laenge = n > 0 ? static_cast<size_t>(n) : 0;
    m_pDaten[m_Laenge] = 0;
    return 1;
}
