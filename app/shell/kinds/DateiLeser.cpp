/*
 * Every typed read ends in LeseBlock, which copies straight from the window when the bytes are
 * already there and otherwise hands over to LeseLangsam, which has Fuelle move the window forward.
 * m_Verbraucht, m_Pos and m_Fenster together describe the place in the data and Rest() is computed
 * from them, so they must change together. A reader over memory has the whole block as its window
 * and never refills.
 */
#include "app/shell/kinds/DateiLeser.h"

#include "gantrel/base/KvFile.h"

#include <cwchar>

static_assert(sizeof(wchar_t) == 2 && sizeof(long) == 4 && sizeof(tm) == 36, "Dateiformat verlangt diese Breiten");

DateiLeser::DateiLeser(const unsigned char* daten, size_t groesse)
    : m_Daten(daten), m_Fenster(groesse), m_Groesse(groesse) {}

// m_Daten points into this object's own buffer, so a copied reader would read from the other one's
// buffer. The window starts empty, which sends the first read to Fuelle.
DateiLeser::DateiLeser(KvFile& datei, unsigned long long maxGroesse)
    : m_pDatei(&datei), m_Daten(m_Puffer), m_Fenster(0), m_Groesse(0) {
    const unsigned long long groesse = datei.IsFileOpen() ? datei.GetFileSize() : 0;
    if (groesse == 0 || groesse > maxGroesse) {
        m_Ok = false;
        return;
    }
    m_Groesse = static_cast<size_t>(groesse);
    datei.SeektoBegin();
}

bool DateiLeser::Fuelle() {
    if (!m_pDatei || Rest() == 0) return false;
    // Was im Fenster noch ungelesen ist, wandert an den Anfang des Puffers.
    const size_t uebrig = m_Fenster - m_Pos;
    // memmove, because source and target lie in the same buffer and may overlap.
    std::memmove(m_Puffer, m_Daten + m_Pos, uebrig);
    m_Verbraucht += m_Pos;
    m_Pos = 0;
    const size_t wunsch = PufferGroesse - uebrig;
    // Keeps the request within the size taken at the start: of 20000 bytes the first call asks for
    // 16384, the second for the remaining 3616.
    const size_t inDatei = m_Groesse - m_Verbraucht - uebrig;
    const unsigned long r = m_pDatei->Read(m_Puffer + uebrig, static_cast<unsigned long>(wunsch < inDatei ? wunsch : inDatei));
    if (r == 0xFFFFFFFFul || r == 0) {
        m_Fenster = uebrig;
        return false;
    }
    m_Fenster = uebrig + r;
    return true;
}

bool DateiLeser::LeseLangsam(void* ziel, size_t bytes) {
    // Was nicht mehr in der Datei steht, wird gar nicht erst angefangen.
    if (!m_Ok || bytes > Rest()) return Ungueltig();
    auto* z = static_cast<unsigned char*>(ziel);
    while (bytes > 0) {
        // A block may cross the window's edge: 36 bytes wanted at position 16380 take 4 from the
        // old window and 32 from the next.
        if (m_Pos == m_Fenster && !Fuelle()) return Ungueltig();
        const size_t teil = m_Fenster - m_Pos < bytes ? m_Fenster - m_Pos : bytes;
        std::memcpy(z, m_Daten + m_Pos, teil);
        m_Pos += teil;
        z += teil;
        bytes -= teil;
    }
    return true;
}

DateiLeser& DateiLeser::operator>>(bool& wert) {
    // Read as a byte first, since copying a value such as 2 straight into a bool would be
    // undefined.
    unsigned char b = 0;
    if (LeseBlock(&b, 1)) wert = b != 0;
    return *this;
}

DateiLeser& DateiLeser::operator>>(Gdiplus::RectF& wert) {
    float f[4];
    if (LeseBlock(f, sizeof(f))) wert = Gdiplus::RectF(f[0], f[1], f[2], f[3]);
    return *this;
}

DateiLeser& DateiLeser::operator>>(tm& wert) {
    int f[9];
    if (LeseBlock(f, sizeof(f))) std::memcpy(&wert, f, sizeof(f));
    return *this;
}

int DateiLeser::LeseZeichen(wchar_t* ziel, size_t grenze, size_t& n) {
    n = 0;
    for (;;) {
        wchar_t z;
        if (!LeseBlock(&z, sizeof(z))) return -1;
        if (z == 0) return 1;
        // The NUL is tested before the limit, so a text of exactly grenze characters still passes.
        // ziel gets no NUL here; callers add it and need one place more.
        if (n == grenze) return 0;
        ziel[n++] = z;
    }
}

bool DateiLeser::LeseText(KvStringW& text, size_t maxZeichen) {
    if (maxZeichen > MaxText) maxZeichen = MaxText;
    wchar_t puffer[MaxText + 1];
    size_t n = 0;
    if (!m_Ok || LeseZeichen(puffer, maxZeichen, n) != 1) return Ungueltig();
    puffer[n] = 0;
    // Gleich in den Puffer des Ziels: ein Zwischentext kostete je Text eine Anforderung an den Heap.
    text = puffer;
    if (text.getCount() != n) return Ungueltig(); // Speicher fehlte
    return true;
}

bool DateiLeser::PruefeAnzahl(long long anzahl, long long min, long long max, size_t minBytes) {
    if (!m_Ok) return false;
    // Geteilt statt multipliziert: so läuft nichts über.
    if (anzahl < min || anzahl > max ||
        (minBytes > 0 && static_cast<unsigned long long>(anzahl) > Rest() / minBytes))
        m_Ok = false;
    return m_Ok;
}

bool DateiLeser::LeseAnzahl(long long& anzahl, long long max, size_t minBytes) {
    long long n = 0;
    if (!LeseBlock(&n, sizeof(n)) || !PruefeAnzahl(n, 0, max, minBytes)) return false;
    anzahl = n;
    return true;
}

bool DateiLeser::LeseIndex(int& index, int anzahl) {
    int i = 0;
    if (!LeseBlock(&i, sizeof(i))) return false;
    if (i < -1 || i >= anzahl) return Ungueltig();
    index = i;
    return true;
}

int DateiLeser::LeseVersion(const wchar_t* const versionen[], int anzahl) {
    // Eine fremde Datei hat hier irgendetwas; länger als jede Kennung heißt: keine bekannte Version.
    constexpr size_t MaxKennung = 64;
    wchar_t kennung[MaxKennung + 1];
    size_t n = 0;
    if (!m_Ok) return -1;
    const int r = LeseZeichen(kennung, MaxKennung, n);
    if (r < 0) {
        Ungueltig();
        return -1;
    }
    // Ok() stays true here, so a caller can tell an unknown version from a damaged file.
    if (r == 0) return -1;
    kennung[n] = 0;
    for (int i = 0; i < anzahl; ++i)
        if (std::wcscmp(kennung, versionen[i]) == 0) return i;
    return -1;
}
