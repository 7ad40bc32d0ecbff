#include "gantrel/base/KvStringW.h"

#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <memory>

namespace {

using Zeichen = wchar_t;

// Größte Reservierung; darüber (und ab hier) wird abgelehnt.
constexpr size_t Grenze = 0x7fffff;

struct Freigabe {
    void operator()(void* p) const { std::free(p); }
};
using Puffer = std::unique_ptr<Zeichen[], Freigabe>;

// Stufe für n Zeichen, 0 wenn abgelehnt.
size_t Stufe(size_t n) {
    if (n >= Grenze) return 0;
    for (size_t s = 64; s <= 4096; s *= 2)
        if (n <= s) return s;
    return (n + 4096) & ~static_cast<size_t>(0xFFF);
}

// Länge eines fremden Textes; MaxText heißt zu lang.
size_t Miss(const Zeichen* t) { return wcsnlen(t, KvStringW::MaxText); }
bool Gueltig(const Zeichen* t) { return t && Miss(t) < KvStringW::MaxText; }

bool InMenge(const Zeichen* menge, size_t n, Zeichen z) { return std::wmemchr(menge, z, n) != nullptr; }

// Ein schmaler Text der ANSI-Codepage als neuer Puffer (n + 1 Zeichen genügen: ein Byte ergibt
// höchstens eine UTF-16-Einheit).
Puffer AusAnsi(const char* t, size_t n) {
    Puffer p(static_cast<Zeichen*>(std::calloc(n + 1, sizeof(Zeichen))));
    if (!p) return p;
    // Bei UTF-8 als ANSI-Codepage lehnt das System MB_PRECOMPOSED ab.
    DWORD flags = GetACP() == CP_UTF8 ? 0 : MB_PRECOMPOSED;
    if (!MultiByteToWideChar(CP_ACP, flags, t, static_cast<int>(n + 1), p.get(), static_cast<int>(n + 1)))
        p[0] = 0;
    return p;
}

// Kopie eines Textes, der im eigenen Puffer liegen könnte, bevor dieser wandert.
Puffer Kopie(const Zeichen* t, size_t n) {
    Puffer p(static_cast<Zeichen*>(std::malloc((n + 1) * sizeof(Zeichen))));
    if (p) {
        std::wmemcpy(p.get(), t, n);
        p[n] = 0;
    }
    return p;
}

size_t Vorkommen(const Zeichen* text, size_t laenge, const Zeichen* muster, size_t m) {
    size_t k = 0;
    for (size_t i = 0; m && i + m <= laenge;) {
        if (std::wmemcmp(text + i, muster, m) == 0) {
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
        if (std::wmemcmp(text + i, muster, m) == 0) return i;
    return KvStringW::npos;
}

bool IstBuchstabe(Zeichen z) { return std::iswalpha(z) != 0; }
bool IstZiffer(Zeichen z) { return std::iswdigit(z) != 0; }
bool KeinBuchstabe(Zeichen z) { return !IstBuchstabe(z); }
bool KeineZiffer(Zeichen z) { return !IstZiffer(z); }

} // namespace

// ---------------------------------------------------------------- Aufbau und Speicher

KvStringW::KvStringW() : m_Laenge(0), m_Kapazitaet(0), m_pDaten(nullptr) {
    m_pDaten = static_cast<Zeichen*>(std::calloc(257, sizeof(Zeichen)));
    if (m_pDaten) m_Kapazitaet = 257 * sizeof(Zeichen);
}

KvStringW::KvStringW(size_t zeichen) : m_Laenge(0), m_Kapazitaet(0), m_pDaten(nullptr) {
    ReserviereZeichen(zeichen);
}

KvStringW::KvStringW(const KvStringW& quelle) : m_Laenge(0), m_Kapazitaet(0), m_pDaten(nullptr) {
    if (!ReserviereZeichen(quelle.m_Laenge)) return;
    if (quelle.m_pDaten) std::wmemcpy(m_pDaten, quelle.m_pDaten, quelle.m_Laenge);
    m_Laenge = quelle.m_pDaten ? quelle.m_Laenge : 0;
    m_pDaten[m_Laenge] = 0;
}

KvStringW::KvStringW(const wchar_t* text) : m_Laenge(0), m_Kapazitaet(0), m_pDaten(nullptr) {
    if (!Gueltig(text)) return;
    size_t n = Miss(text);
    if (!ReserviereZeichen(n)) return;
    std::wmemcpy(m_pDaten, text, n);
    m_Laenge = n;
}

KvStringW::~KvStringW() { DeleteObjekt(); }

void KvStringW::DeleteObjekt() {
    std::free(m_pDaten);
    m_pDaten = nullptr;
    m_Laenge = 0;
    m_Kapazitaet = 0;
}

bool KvStringW::ReserviereZeichen(size_t zeichen) {
    size_t stufe = Stufe(zeichen);
    if (!stufe) return false;
    DeleteObjekt();
    m_pDaten = static_cast<Zeichen*>(std::calloc(stufe + 1, sizeof(Zeichen)));
    if (!m_pDaten) return false;
    m_Kapazitaet = (stufe + 1) * sizeof(Zeichen);
    return true;
}

bool KvStringW::AendereLaenge(size_t zeichen) {
    if (!m_pDaten) return ReserviereZeichen(zeichen);
    if (m_Kapazitaet >= 2 * zeichen + 2) return true;
    size_t bytes = 2 * zeichen + 258;
    void* neu = std::realloc(m_pDaten, bytes);
    if (!neu) {
        DeleteObjekt();
        return false;
    }
    m_pDaten = static_cast<Zeichen*>(neu);
    m_Kapazitaet = bytes;
    return true;
}

bool KvStringW::TestDatenLaenge(size_t zeichen) {
    if (Passt(zeichen)) {
        m_pDaten[zeichen] = 0;
        return true;
    }
    DeleteObjekt();
    return ReserviereZeichen(zeichen);
}

int KvStringW::SetDatenLaenge(size_t zeichen) {
    if (!Passt(zeichen)) return 0;
    m_Laenge = zeichen;
    return 1;
}

int KvStringW::SetSize(size_t zeichen) {
    DeleteObjekt();
    return ReserviereZeichen(zeichen) ? 1 : 0;
}

bool KvStringW::ImPuffer(const wchar_t* p) const {
    if (!m_pDaten || !p) return false;
    auto anfang = reinterpret_cast<uintptr_t>(m_pDaten), stelle = reinterpret_cast<uintptr_t>(p);
    return stelle >= anfang && stelle < anfang + m_Kapazitaet;
}

// ---------------------------------------------------------------- Zuweisung und Vergleich

KvStringW& KvStringW::operator=(const KvStringW& quelle) {
    if (this == &quelle) return *this;
    size_t n = quelle.m_pDaten ? quelle.m_Laenge : 0;
    if (!TestDatenLaenge(n)) {
        m_Laenge = 0;
        return *this;
    }
    if (n) std::wmemcpy(m_pDaten, quelle.m_pDaten, n);
    m_pDaten[n] = 0;
    m_Laenge = n;
    return *this;
}

KvStringW& KvStringW::operator=(const wchar_t* text) {
    if (!Gueltig(text)) return *this;
    size_t n = Miss(text);
    // Ein Text aus dem eigenen Puffer passt immer hinein; memmove verträgt die Überlappung.
    if (!TestDatenLaenge(n)) {
        m_Laenge = 0;
        return *this;
    }
    std::wmemmove(m_pDaten, text, n);
    m_pDaten[n] = 0;
    m_Laenge = n;
    return *this;
}

KvStringW& KvStringW::operator=(const char* text) {
    if (!text) return *this;
    size_t n = strnlen(text, MaxText);
    if (n >= MaxText) return *this;
    Puffer breit = AusAnsi(text, n);
    if (breit) *this = breit.get();
    return *this;
}

int KvStringW::operator==(const KvStringW& s) const {
    if (!s.m_pDaten || s.m_Laenge == 0 || !m_pDaten) return 0;
    return std::wcsncmp(m_pDaten, s.m_pDaten, m_Laenge + 1) == 0;
}

int KvStringW::operator==(const wchar_t* text) const {
    if (!Gueltig(text) || !m_pDaten) return 0;
    return std::wcsncmp(m_pDaten, text, m_Laenge + 1) == 0;
}

int KvStringW::operator!=(const KvStringW& s) const {
    if (!s.m_pDaten || !m_pDaten) return 1;
    return std::wcsncmp(m_pDaten, s.m_pDaten, m_Laenge + 1) != 0;
}

int KvStringW::operator!=(const wchar_t* text) const {
    if (!Gueltig(text)) return 0;
    if (!m_pDaten) return 1;
    return std::wcsncmp(m_pDaten, text, m_Laenge + 1) != 0;
}

int KvStringW::operator<(const wchar_t* text) const {
    if (!Gueltig(text) || !m_pDaten) return 0;
    return std::wcsncmp(m_pDaten, text, m_Laenge + 1) < 0;
}

int KvStringW::operator<=(const wchar_t* text) const {
    if (!Gueltig(text) || !m_pDaten) return 0;
    return std::wcsncmp(m_pDaten, text, m_Laenge + 1) <= 0;
}

int KvStringW::operator>(const wchar_t* text) const {
    if (!Gueltig(text) || !m_pDaten) return 0;
    return std::wcsncmp(m_pDaten, text, m_Laenge + 1) > 0;
}

int KvStringW::operator>=(const wchar_t* text) const {
    if (!Gueltig(text) || !m_pDaten) return 0;
    return std::wcsncmp(m_pDaten, text, m_Laenge + 1) >= 0;
}

// ---------------------------------------------------------------- Zugriff

wchar_t KvStringW::operator[](size_t i) const {
    if (!m_pDaten || m_Laenge == 0 || i > m_Laenge) return 0;
    return m_pDaten[i];
}

wchar_t KvStringW::GetChar(size_t i) const {
    if (!m_pDaten || m_Laenge == 0) return 0;
    return m_pDaten[i < m_Laenge ? i : m_Laenge];
}

size_t KvStringW::getCount() const {
    if (!m_pDaten) return 0;
    return wcsnlen(m_pDaten, m_Kapazitaet / sizeof(Zeichen));
}

// ---------------------------------------------------------------- Verketten und Einfügen

KvStringW KvStringW::operator+(const KvStringW& s) const {
    KvStringW erg;
    erg = *this;
    if (s.m_pDaten) erg.Insert(erg.getCount(), s.m_pDaten);
    return erg;
}

KvStringW KvStringW::operator+(const wchar_t* text) const {
    KvStringW erg;
    erg = *this;
    if (Gueltig(text)) erg.Insert(erg.getCount(), text);
    return erg;
}

KvStringW KvStringW::operator+(const char* text) const {
    KvStringW rechts;
    rechts.DeleteObjekt();
    rechts = text;
    return *this + rechts;
}

KvStringW KvStringW::operator+(wchar_t zeichen) const {
    KvStringW erg;
    erg = *this;
    erg.Insert(erg.getCount(), zeichen);
    return erg;
}

KvStringW operator+(const wchar_t* links, const KvStringW& rechts) {
    KvStringW erg;
    if (!links || wcsnlen(links, KvStringW::MaxText) >= KvStringW::MaxText) {
        erg = rechts;
        return erg;
    }
    erg = links;
    if (rechts.getData()) erg.Insert(erg.getCount(), rechts.getData());
    return erg;
}

KvStringW operator+(const char* links, const KvStringW& rechts) {
    KvStringW breit;
    breit.DeleteObjekt();
    breit = links;
    if (!breit.getData()) {
        KvStringW erg;
        erg = rechts;
        return erg;
    }
    return breit + rechts;
}

KvStringW& KvStringW::operator+=(const wchar_t* text) {
    if (Gueltig(text)) Insert(m_Laenge, text);
    return *this;
}

KvStringW& KvStringW::operator+=(wchar_t zeichen) {
    Insert(m_Laenge, zeichen);
    return *this;
}

size_t KvStringW::Insert(size_t pos, const wchar_t* text) {
    if (!text) return m_Laenge;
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
    std::wmemmove(m_pDaten + pos + n, m_pDaten + pos, m_Laenge - pos);
    std::wmemcpy(m_pDaten + pos, text, n);
    m_Laenge += n;
    m_pDaten[m_Laenge] = 0;
    return m_Laenge;
}

size_t KvStringW::Insert(size_t pos, wchar_t zeichen) {
    if (pos > m_Laenge) pos = m_Laenge;
    if (!Passt(m_Laenge + 1) && !AendereLaenge(m_Laenge + 1)) return 0;
    std::wmemmove(m_pDaten + pos + 1, m_pDaten + pos, m_Laenge - pos);
    m_pDaten[pos] = zeichen;
    m_Laenge += 1;
    m_pDaten[m_Laenge] = 0;
    return m_Laenge;
}

// ---------------------------------------------------------------- Formatieren

// Formatiert erst in einen eigenen Puffer: so dürfen die Argumente auch auf diesen String zeigen.
static Puffer Formatiere(const wchar_t* format, va_list args, int& n, bool& ok) {
    va_list messen;
    va_copy(messen, args);
    n = _vscwprintf(format, messen);
    va_end(messen);
    ok = false;
    if (n < 0) return Puffer();
    Puffer p(static_cast<Zeichen*>(std::calloc(static_cast<size_t>(n) + 1, sizeof(Zeichen))));
    if (p) ok = _vsnwprintf_s(p.get(), static_cast<size_t>(n) + 1, _TRUNCATE, format, args) >= 0;
    return p;
}

KvStringW& KvStringW::Format(const wchar_t* format, ...) {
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
    std::wmemcpy(m_pDaten, text.get(), static_cast<size_t>(n));
    m_Laenge = static_cast<size_t>(n);
    m_pDaten[m_Laenge] = 0;
    return *this;
}

KvStringW& KvStringW::Append(const wchar_t* format, ...) {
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
    std::wmemcpy(m_pDaten + m_Laenge, text.get(), static_cast<size_t>(n));
    m_Laenge += static_cast<size_t>(n);
    m_pDaten[m_Laenge] = 0;
    return *this;
}

// ---------------------------------------------------------------- Löschen und Suchen

size_t KvStringW::Delete(size_t pos, size_t anzahl) {
    if (anzahl == 0 || !m_pDaten || m_Laenge == 0 || pos >= m_Laenge) return npos;
    if (anzahl == npos || anzahl > m_Laenge - pos) anzahl = m_Laenge - pos;
    std::wmemmove(m_pDaten + pos, m_pDaten + pos + anzahl, m_Laenge - pos - anzahl);
    m_Laenge -= anzahl;
    m_pDaten[m_Laenge] = 0;
    return m_Laenge;
}

void KvStringW::Empty() {
    m_Laenge = 0;
    if (m_pDaten) m_pDaten[0] = 0;
}

size_t KvStringW::Find(wchar_t zeichen, size_t ab) const {
    if (!m_pDaten || m_Laenge == 0 || ab >= m_Laenge) return npos;
    const Zeichen* p = std::wmemchr(m_pDaten + ab, zeichen, m_Laenge - ab);
    return p ? static_cast<size_t>(p - m_pDaten) : npos;
}

size_t KvStringW::Find(const wchar_t* text, size_t ab) const {
    if (!Gueltig(text) || !m_pDaten || m_Laenge == 0 || ab >= m_Laenge) return npos;
    size_t n = Miss(text);
    if (n > m_Laenge) return npos;
    return SucheAb(m_pDaten, m_Laenge, text, n, ab);
}

size_t KvStringW::FindFirstof(const wchar_t* menge, size_t ab) const {
    if (!menge || !m_pDaten || m_Laenge == 0 || ab >= m_Laenge) return npos;
    size_t n = wcsnlen(menge, 4096);
    if (n >= 4096) return npos;
    for (size_t i = ab; i < m_Laenge; ++i)
        if (InMenge(menge, n, m_pDaten[i])) return i;
    return npos;
}

size_t KvStringW::FindLast(wchar_t zeichen) const {
    if (!m_pDaten || m_Laenge == 0) return npos;
    for (size_t i = m_Laenge; i-- > 0;)
        if (m_pDaten[i] == zeichen) return i;
    return npos;
}

KvStringW KvStringW::GetToken(const wchar_t* trenner, size_t& pos) const {
    if (pos == npos) return KvStringW();
    if (!trenner || !m_pDaten || m_Laenge == 0 || pos >= m_Laenge) {
        pos = npos;
        return KvStringW();
    }
    size_t n = Miss(trenner);
    size_t start = pos;
    while (start < m_Laenge && InMenge(trenner, n, m_pDaten[start])) ++start;
    if (start >= m_Laenge) return KvStringW();
    size_t ende = start;
    while (ende < m_Laenge && !InMenge(trenner, n, m_pDaten[ende])) ++ende;
    pos = ende + 1;
    return mid(start, ende - start);
}

// ---------------------------------------------------------------- Teilstücke

KvStringW KvStringW::Stueck(size_t start, size_t n) const {
    KvStringW erg(n);
    if (erg.m_pDaten && n) {
        std::wmemcpy(erg.m_pDaten, m_pDaten + start, n);
        erg.m_Laenge = n;
    }
    return erg;
}

KvStringW KvStringW::left(size_t n) const {
    if (!m_pDaten || m_Laenge == 0 || n == 0) return Stueck(0, 0);
    return Stueck(0, n < m_Laenge ? n : m_Laenge);
}

KvStringW KvStringW::right(size_t n) const {
    if (!m_pDaten || m_Laenge == 0) return Stueck(0, 0);
    if (n > m_Laenge) n = m_Laenge;
    return Stueck(m_Laenge - n, n);
}

KvStringW KvStringW::mid(size_t start, size_t n) const {
    if (!m_pDaten || m_Laenge == 0 || n == 0 || start > m_Laenge) return Stueck(0, 0);
    if (n == npos || n > m_Laenge - start) n = m_Laenge - start;
    return Stueck(start, n);
}

KvStringW KvStringW::SpanEnthalten(const wchar_t* menge) const {
    if (!Gueltig(menge) || !m_pDaten || m_Laenge == 0) return *this;
    size_t n = Miss(menge), i = 0;
    while (i < m_Laenge && InMenge(menge, n, m_pDaten[i])) ++i;
    return left(i);
}

KvStringW KvStringW::SpanNichtEnthalten(const wchar_t* menge) const {
    if (!Gueltig(menge) || !m_pDaten || m_Laenge == 0) return *this;
    size_t n = Miss(menge), i = 0;
    while (i < m_Laenge && !InMenge(menge, n, m_pDaten[i])) ++i;
    return left(i);
}

KvStringW& KvStringW::TrimLeft(const wchar_t* menge) {
    if (!Gueltig(menge) || !m_pDaten || m_Laenge == 0) return *this;
    size_t n = Miss(menge), i = 0;
    while (i < m_Laenge && InMenge(menge, n, m_pDaten[i])) ++i;
    std::wmemmove(m_pDaten, m_pDaten + i, m_Laenge - i);
    m_Laenge -= i;
    m_pDaten[m_Laenge] = 0;
    return *this;
}

KvStringW& KvStringW::TrimRight(const wchar_t* menge) {
    if (!Gueltig(menge) || !m_pDaten || m_Laenge == 0) return *this;
    size_t n = Miss(menge);
    while (m_Laenge > 0 && InMenge(menge, n, m_pDaten[m_Laenge - 1])) --m_Laenge;
    m_pDaten[m_Laenge] = 0;
    return *this;
}

KvStringW& KvStringW::Trim(const wchar_t* menge) {
    TrimRight(menge);
    return TrimLeft(menge);
}

// ---------------------------------------------------------------- Entfernen und Ersetzen

unsigned int KvStringW::Remove(wchar_t zeichen) {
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

unsigned int KvStringW::Remove(const wchar_t* text) {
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
        if (i + m <= m_Laenge && std::wmemcmp(m_pDaten + i, text, m) == 0) {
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

unsigned int KvStringW::Replace(wchar_t alt, wchar_t neu) {
    if (!m_pDaten || m_Laenge == 0) return Fehler;
    unsigned int k = 0;
    for (size_t i = 0; i < m_Laenge; ++i)
        if (m_pDaten[i] == alt) {
            m_pDaten[i] = neu;
            ++k;
        }
    return k;
}

unsigned int KvStringW::Replace(const wchar_t* muster, const wchar_t* ersatz) {
    if (!muster || !ersatz || !m_pDaten || m_Laenge == 0) return Fehler;
    if (!Gueltig(muster) || !Gueltig(ersatz)) return Fehler;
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
        if (i + m <= m_Laenge && std::wmemcmp(m_pDaten + i, muster, m) == 0) {
            std::wmemcpy(neu.get() + ziel, ersatz, e);
            ziel += e;
            i += m;
        } else {
            neu[ziel++] = m_pDaten[i++];
        }
    }
    if (!AendereLaenge(neueLaenge)) return 0;
    std::wmemcpy(m_pDaten, neu.get(), neueLaenge);
    m_Laenge = neueLaenge;
    m_pDaten[m_Laenge] = 0;
    return static_cast<unsigned int>(k);
}

size_t KvStringW::ReplacePos(wchar_t alt, wchar_t neu, size_t ab) {
    size_t pos = Find(alt, ab);
    if (pos != npos) m_pDaten[pos] = neu;
    return pos;
}

size_t KvStringW::ReplacePos(const wchar_t* muster, const wchar_t* ersatz, size_t ab) {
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
    std::wmemmove(m_pDaten + pos + e, m_pDaten + pos + m, m_Laenge - pos - m);
    std::wmemcpy(m_pDaten + pos, ersatz, e);
    m_Laenge = neueLaenge;
    m_pDaten[m_Laenge] = 0;
    return pos;
}

// ---------------------------------------------------------------- Zeichenklassen

size_t KvStringW::Filter(bool (*behalten)(wchar_t)) {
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
    std::wmemcpy(m_pDaten, tmp.get(), n);
    m_Laenge = n;
    m_pDaten[n] = 0;
    return n;
}

size_t KvStringW::ExtractAlphas() { return Filter(IstBuchstabe); }
size_t KvStringW::ExtractNums() { return Filter(IstZiffer); }
size_t KvStringW::RemoveAlphas() { return Filter(KeinBuchstabe); }
size_t KvStringW::RemoveNums() { return Filter(KeineZiffer); }

int KvStringW::IsAlpha() const {
    if (!m_pDaten || m_Laenge == 0) return 0;
    for (size_t i = 0; i < m_Laenge; ++i)
        if (!IstBuchstabe(m_pDaten[i])) return 0;
    return 1;
}

int KvStringW::IsNum() const {
    if (!m_pDaten || m_Laenge == 0) return 0;
    for (size_t i = 0; i < m_Laenge; ++i)
        if (!IstZiffer(m_pDaten[i])) return 0;
    return 1;
}

int KvStringW::LowerCase() {
    if (!m_pDaten || m_Laenge == 0) return -1;
    return _wcslwr_s(m_pDaten, m_Laenge + 1);
}

int KvStringW::UpperCase() {
    if (!m_pDaten || m_Laenge == 0) return -1;
    return _wcsupr_s(m_pDaten, m_Laenge + 1);
}

// ---------------------------------------------------------------- Ressourcen

int KvStringW::LoadStringW(UINT id, HINSTANCE modul) {
    DeleteObjekt();
    m_pDaten = static_cast<Zeichen*>(std::calloc(4097, sizeof(Zeichen)));
    if (!m_pDaten) return 1;
    m_Kapazitaet = 4097 * sizeof(Zeichen);
    if (!modul) modul = GetModuleHandleW(nullptr);  // TODO gD: gD.hInstance
    int n = ::LoadStringW(modul, id, m_pDaten, 4096);
    m_Laenge = n > 0 ? static_cast<size_t>(n) : 0;
    m_pDaten[m_Laenge] = 0;
    return 1;
}
