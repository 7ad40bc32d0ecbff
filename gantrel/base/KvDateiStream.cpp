/*
 * Carries values, raw blocks and NUL-terminated texts between memory and a KvFile through one
 * buffer, which either reads or writes depending on m_Modus. m_Index is the next place in the
 * buffer; m_Rest counts unread bytes while loading and free bytes while saving. Scalars pass
 * through Lade and Speichere, which keep a value in one piece, whereas Read and Write split blocks
 * over several buffer loads. The operators return only *this, so the caller learns of a failed
 * save from Flush, Close or IstFehlerhaft. The KvFile is borrowed and must stay alive until Close
 * or the destructor.
 */
#include "gantrel/base/KvDateiStream.h"

#include "gantrel/base/KvFile.h"

#include <cstring>
#include <new>

namespace {

constexpr unsigned long FEHLER32 = 0xFFFFFFFFul;
constexpr unsigned TEXT_GRENZE = 0x7FFFFF; // ab dieser Länge wird ein Text nicht geschrieben
constexpr int LESE_GRENZE = 4096;          // so viele Zeichen liest operator>> von einem Text
constexpr int PUFFER_GRENZE = 16384;       // Obergrenze beim Lesen in einen fremden Puffer

// The operators below pass fixed byte counts: 4 for long, 2 for wchar_t and nine times 4 for tm,
// hence 36. With other widths they would copy too much or too little, so the build stops here.
static_assert(sizeof(long) == 4 && sizeof(wchar_t) == 2 && sizeof(tm) == 36,
              "Dateiformat verlangt diese Breiten");

} // namespace

KvDateiStream::KvDateiStream()
    : m_pDatei(nullptr), m_pPuffer(nullptr), m_PufferGroesse(0), m_bEigenerPuffer(1), m_Index(0), m_Rest(0),
      m_Modus(Laden), m_bFehler(false) {}

// Unlike Open, this does not check whether the file is open. A given puffer is borrowed: it must
// hold groesse bytes and stay valid while the stream uses it.
KvDateiStream::KvDateiStream(KvFile* datei, unsigned modus, unsigned groesse, void* puffer)
    : KvDateiStream() {
    m_pDatei = datei;
    m_Modus = modus;
    m_PufferGroesse = groesse;
    if (puffer) {
        m_pPuffer = static_cast<unsigned char*>(puffer);
        m_bEigenerPuffer = 0;
    } else {
        m_EigenerPuffer.reset(new (std::nothrow) unsigned char[groesse ? groesse : 1]);
        m_pPuffer = m_EigenerPuffer.get();
        if (!m_pPuffer) m_PufferGroesse = 0;
    }
    // A loading stream starts with nothing unread, which makes the first Lade or Read fetch from
    // the file.
    m_Rest = (modus == Speichern) ? m_PufferGroesse : 0;
}

// The copy gets a buffer of its own even where the source borrows one, because m_bEigenerPuffer
// stays 1 from the default constructor. The KvFile pointer is shared.
KvDateiStream::KvDateiStream(const KvDateiStream& andere) : KvDateiStream() {
    m_pDatei = andere.m_pDatei;
    m_Modus = andere.m_Modus;
    m_Index = andere.m_Index;
    m_Rest = andere.m_Rest;
    m_bFehler = andere.m_bFehler;
    m_PufferGroesse = andere.m_PufferGroesse;
    if (andere.m_pPuffer) {
        m_EigenerPuffer.reset(new (std::nothrow) unsigned char[m_PufferGroesse ? m_PufferGroesse : 1]);
        m_pPuffer = m_EigenerPuffer.get();
        if (m_pPuffer)
            std::memcpy(m_pPuffer, andere.m_pPuffer, m_PufferGroesse);
        else
            m_PufferGroesse = m_Index = m_Rest = 0;
    }
}

KvDateiStream& KvDateiStream::operator=(const KvDateiStream& andere) {
    if (this == &andere || (!m_pDatei && !m_pPuffer)) return *this;
    m_pDatei = andere.m_pDatei;
    m_Index = andere.m_Index;
    m_Rest = andere.m_Rest;
    m_PufferGroesse = andere.m_PufferGroesse;
    m_bFehler = andere.m_bFehler;
    m_EigenerPuffer.reset();
    m_pPuffer = nullptr;
    m_bEigenerPuffer = 1;
    if (andere.m_pPuffer) {
        m_EigenerPuffer.reset(new (std::nothrow) unsigned char[m_PufferGroesse ? m_PufferGroesse : 1]);
        m_pPuffer = m_EigenerPuffer.get();
        if (m_pPuffer) std::memcpy(m_pPuffer, andere.m_pPuffer, m_PufferGroesse);
    }
    // Without a buffer the counters must be 0: a leftover m_Rest would let Lade or Speichere copy
    // through a null pointer.
    if (!m_pPuffer) m_PufferGroesse = m_Index = m_Rest = 0;
    return *this;
}

// Flush still uses the file and the buffer, so both must be alive here unless Close has already
// detached the file. Call Close beforehand to see whether the last write worked.
KvDateiStream::~KvDateiStream() {
    Flush();
}

// Refuses a null or closed file and leaves the stream untouched in that case. Otherwise it starts
// afresh, with the error mark cleared. Close a stream that still serves another file first, since
// nothing pending is written here.
bool KvDateiStream::Open(KvFile* datei, unsigned modus, unsigned groesse, void* puffer) {
    if (!datei || !datei->IsFileOpen()) return false;
    m_pDatei = datei;
    m_Modus = modus;
    m_PufferGroesse = groesse;
    m_Index = 0;
    m_bFehler = false;
    if (puffer) {
        m_EigenerPuffer.reset();
        m_pPuffer = static_cast<unsigned char*>(puffer);
        m_bEigenerPuffer = 0;
    } else {
        m_EigenerPuffer.reset(new (std::nothrow) unsigned char[groesse ? groesse : 1]);
        m_pPuffer = m_EigenerPuffer.get();
        m_bEigenerPuffer = 1;
        if (!m_pPuffer) m_PufferGroesse = 0;
    }
    m_Rest = (modus == Speichern) ? m_PufferGroesse : 0;
    return true;
}

// The KvFile itself stays open, and a borrowed buffer is neither freed nor detached. m_bFehler
// survives, so a second Close reports the same result.
int KvDateiStream::Close() {
    Flush();
    m_pDatei = nullptr;
    if (m_bEigenerPuffer) {
        m_EigenerPuffer.reset();
        m_pPuffer = nullptr;
        m_PufferGroesse = 0;
    }
    m_Index = m_Rest = 0;
    return m_bFehler ? 0 : 1;
}

// Callers make sure that file and buffer exist. The buffer counts as empty afterwards whatever the
// outcome; nothing is retried. On FEHLER32 m_Rest stays 0, which sends the next Speichere or Write
// back here before it copies anything. Example: 100 bytes occupied but 60 written makes the whole
// buffer free again and sets m_bFehler.
unsigned long KvDateiStream::SchreibeBelegt() {
    unsigned belegt = m_Index;
    unsigned long r = m_pDatei->Write(m_pPuffer, belegt);
    m_Index = 0;
    if (r == FEHLER32) {
        m_Rest = 0;
        m_bFehler = true;
    } else {
        m_Rest = m_PufferGroesse;
        // Auch ein kurzes oder mit 0 gescheitertes Schreiben hat Daten verloren.
        if (r != belegt) m_bFehler = true;
    }
    return r;
}

// Brings the file position in line with the stream position. Data goes to KvFile::Write, but
// KvFile::Flush is not called, so nothing is forced onto the disk.
int KvDateiStream::Flush() {
    if (!m_pDatei || !m_pPuffer) return m_bFehler ? 0 : 1;
    if (!m_pDatei->IsFileOpen()) {
        // Die Datei wurde vor dem Archiv geschlossen: was noch im Puffer liegt, ist verloren.
        if (m_Modus == Speichern && m_Index > 0) m_bFehler = true;
        return m_bFehler ? 0 : 1;
    }
    if (m_Modus == Laden) {
        // The file is ahead of the reader by the unread bytes. Example: 1000 bytes fetched from
        // position 0 and 100 consumed leave m_Rest at 900, so the file moves back to position 100.
        if (m_Rest > 0) m_pDatei->Seek(-static_cast<long long>(m_Rest), FILE_CURRENT);
        m_Index = m_Rest = 0;
    } else if (m_Modus == Speichern) {
        if (m_Index > 0)
            SchreibeBelegt();
        else
            m_Rest = m_PufferGroesse;
    }
    return m_bFehler ? 0 : 1;
}

unsigned long long KvDateiStream::GetFileSize() {
    return m_pDatei ? m_pDatei->GetFileSize() : 0;
}

// Flush comes first: while saving, pending bytes belong at the old position, and while loading, a
// relative distance must count from the first unread byte, not from the end of what was buffered.
unsigned long long KvDateiStream::Seek(long long distanz, unsigned long methode) {
    if (!m_pDatei || !m_pDatei->IsFileOpen()) return 0;
    Flush();
    return m_pDatei->Seek(distanz, methode);
}

void KvDateiStream::SeektoBegin() {
    if (!m_pDatei) return;
    Flush();
    m_pDatei->SeektoBegin();
}

void KvDateiStream::SeektoEnd() {
    if (!m_pDatei) return;
    Flush();
    m_pDatei->SeektoEnd();
}

// Reloads the buffer so that the wanted bytes lie together at its start. Example: size 8, 3 bytes
// unread, 4 wanted: the file goes back by 3, 8 bytes are read and m_Rest becomes 8. If too few
// arrive, the result is 0, but they stay readable for smaller requests. A request larger than the
// buffer cannot succeed.
int KvDateiStream::PufferFuellen(unsigned int benoetigt) {
    if (m_Modus != Laden || !m_pDatei || !m_pPuffer) return 0;
    // Den ungelesenen Rest nicht verlieren: die Datei zurück und neu lesen.
    if (m_pDatei->IsFileOpen() && m_Rest > 0) m_pDatei->Seek(-static_cast<long long>(m_Rest), FILE_CURRENT);
    unsigned long n = m_PufferGroesse ? m_pDatei->Read(m_pPuffer, m_PufferGroesse) : FEHLER32;
    m_Index = 0;
    m_Rest = (n == FEHLER32) ? 0 : n;
    return m_Rest >= benoetigt ? 1 : 0;
}

int KvDateiStream::LeerePuffer() {
    if (m_Modus != Speichern || !m_pDatei || !m_pPuffer) return 0;
    return SchreibeBelegt() == FEHLER32 ? 0 : 1;
}

// A value that crosses the end of the buffer is not pieced together from two loads; PufferFuellen
// fetches it again as a whole. The buffer must therefore hold at least k bytes.
bool KvDateiStream::Lade(void* ziel, unsigned k) {
    if (!KannLaden()) return false;
    if (m_Rest < k && !PufferFuellen(k)) return false;
    std::memcpy(ziel, m_pPuffer + m_Index, k);
    m_Index += k;
    m_Rest -= k;
    return true;
}

// Past the end of the data the value becomes 0. In saving mode, or with neither file nor buffer,
// the target keeps its old value instead.
void KvDateiStream::LadeSkalar(void* ziel, unsigned k) {
    if (!KannLaden()) return;
    if (!Lade(ziel, k)) std::memset(ziel, 0, k);
}

// A value is not split over two writes. Example: size 16, m_Index 14, k 4: the 14 bytes are
// written first and the value starts at index 0. Only the occupied part is written, so no gap
// appears in the file. A value larger than the buffer cannot be stored.
void KvDateiStream::Speichere(const void* quelle, unsigned k) {
    if (!KannSpeichern()) return;
    if (m_Rest < k) {
        if (!m_pDatei || !m_pPuffer || m_PufferGroesse < k) {
            m_bFehler = true; // der Wert geht verloren
            return;
        }
        if (SchreibeBelegt() == FEHLER32) return;
    }
    std::memcpy(m_pPuffer + m_Index, quelle, k);
    m_Index += k;
    m_Rest -= k;
}

// ---- Blöcke ----

unsigned KvDateiStream::Read(void* ziel, unsigned anzahl) {
    // Returns anzahl when everything came, less when the data ran out midway, 0 for a refused
    // call, and FEHLER32 when the buffer was empty and the first fetch brought nothing, as at the
    // end of the file.
    if (!ziel || !m_pDatei || anzahl == 0 || !m_pPuffer || !m_pDatei->IsFileOpen() || m_Modus != Laden)
        return 0;
    auto* z = static_cast<unsigned char*>(ziel);
    if (m_Rest == 0) {
        unsigned long n = m_PufferGroesse ? m_pDatei->Read(m_pPuffer, m_PufferGroesse) : FEHLER32;
        m_Index = 0;
        if (n == FEHLER32) {
            m_Rest = 0;
            return FEHLER32;
        }
        m_Rest = n;
    }
    unsigned geliefert = 0;
    // Empties and refills the buffer until the remainder fits. Example: 10 bytes wanted, 3 unread,
    // size 8: 3 are copied, 8 fetched, and 7 of those complete the block, leaving m_Rest at 1.
    while (anzahl - geliefert > m_Rest) {
        std::memcpy(z + geliefert, m_pPuffer + m_Index, m_Rest);
        geliefert += m_Rest;
        m_Index += m_Rest;
        m_Rest = 0;
        unsigned long n = m_pDatei->Read(m_pPuffer, m_PufferGroesse);
        m_Index = 0;
        if (n == FEHLER32) return geliefert;
        m_Rest = n;
    }
    unsigned teil = anzahl - geliefert;
    std::memcpy(z + geliefert, m_pPuffer + m_Index, teil);
    m_Index += teil;
    m_Rest -= teil;
    return anzahl;
}

// A refused call returns FEHLER32 without setting m_bFehler; SchreibeText sets it from the return
// value. Bytes in the buffer already count as written, so a later failure to store them shows only
// in m_bFehler.
unsigned KvDateiStream::Write(const void* quelle, unsigned anzahl) {
    if (!quelle || !m_pDatei || !m_pPuffer || !m_pDatei->IsFileOpen() || m_Modus != Speichern)
        return FEHLER32;
    if (anzahl == 0) return 0;
    if (m_PufferGroesse == 0) {
        m_bFehler = true;
        return FEHLER32;
    }
    const auto* q = static_cast<const unsigned char*>(quelle);
    // A buffer filled to its last byte is written only by the next call. After a failed write
    // m_Rest is 0 too, so the file gets another try here.
    if (m_Rest == 0 && SchreibeBelegt() == FEHLER32) return FEHLER32;
    unsigned genommen = 0;
    // Example: size 8, 3 bytes free, 10 given: 3 complete the buffer, 8 are written, and the
    // remaining 7 wait in the buffer with m_Rest at 1.
    while (anzahl - genommen > m_Rest) {
        unsigned teil = m_Rest;
        std::memcpy(m_pPuffer + m_Index, q + genommen, teil);
        m_Index += teil;
        m_Rest = 0;
        if (SchreibeBelegt() == FEHLER32) return genommen;
        genommen += teil;
    }
    unsigned teil = anzahl - genommen;
    std::memcpy(m_pPuffer + m_Index, q + genommen, teil);
    m_Index += teil;
    m_Rest -= teil;
    return anzahl;
}

// ---- Texte ----

template <typename Z> unsigned KvDateiStream::SchreibeText(const Z* text) {
    // The result counts the NUL, so "abc" gives 4 and an empty text 1. It does not reflect a
    // failed write; that shows in m_bFehler.
    unsigned laenge = 0;
    while (laenge < TEXT_GRENZE && text[laenge] != 0)
        ++laenge;
    if (laenge >= TEXT_GRENZE) {
        // Ein ausgelassener Eintrag verschiebt alles Folgende: das Speichern gilt als gescheitert.
        m_bFehler = true;
        return 0;
    }
    const Z null = 0;
    // An empty text is the NUL alone, so Write gets that one character and the separate NUL below
    // is left out. Example with wchar_t: "ab" takes 4 bytes, then 2 for the NUL.
    unsigned bytes = laenge == 0 ? sizeof(Z) : laenge * sizeof(Z);
    // Nimmt das Archiv den Text nicht (etwa Datei schon zu), fehlt er: das Speichern gilt als gescheitert.
    if (Write(laenge == 0 ? &null : text, bytes) != bytes) m_bFehler = true;
    if (laenge > 0) Speichere(&null, sizeof(Z));
    return laenge + 1;
}

unsigned KvDateiStream::WriteUniString(const wchar_t* text) {
    if (!text || !m_pDatei || m_Modus == Laden) return FEHLER32;
    return SchreibeText(text);
}

unsigned KvDateiStream::WriteCharString(const char* text) {
    if (!text || !m_pDatei || m_Modus == Laden) return FEHLER32;
    return SchreibeText(text);
}

KvDateiStream& KvDateiStream::operator<<(const wchar_t* text) {
    if (text && m_pDatei && m_Modus != Laden) SchreibeText(text);
    return *this;
}

KvDateiStream& KvDateiStream::operator<<(const char* text) {
    if (text && m_pDatei && m_Modus != Laden) SchreibeText(text);
    return *this;
}

// Liest einen Text bis NUL, Datenende oder Grenze. An der Grenze wird der Rest des Eintrags samt NUL
// überlesen: sonst begänne der nächste Eintrag mitten im Text.
template <typename Z> int KvDateiStream::LeseText(Z* ziel, unsigned grenze) {
    // ziel must have room for grenze + 1 characters, since the NUL may land at index grenze.
    // Example "abc": grenze 10 returns 4; grenze 2 stores "ab", skips the rest and returns 2. The
    // end of the data counts as a NUL, so an empty text and no data both return 1.
    unsigned n = 0;
    bool amEnde = false;
    while (n < grenze) {
        Z z;
        if (!Lade(&z, sizeof(Z)) || z == 0) {
            amEnde = true;
            break;
        }
        ziel[n++] = z;
    }
    ziel[n] = 0;
    if (amEnde) return static_cast<int>(n + 1);
    for (;;) {
        Z z;
        if (!Lade(&z, sizeof(Z)) || z == 0) break;
    }
    return static_cast<int>(grenze);
}

// With max out of range, in the wrong mode or without memory it returns 0, consumes nothing and
// leaves text unchanged.
int KvDateiStream::ReadString(KvStringW& text, int max) {
    if (max < 1 || max > 0x7FFFFE || m_Modus != Laden) return 0;
    std::unique_ptr<wchar_t[]> puffer(new (std::nothrow) wchar_t[static_cast<size_t>(max) + 1]);
    if (!puffer) return 0;
    int r = LeseText(puffer.get(), static_cast<unsigned>(max));
    text = puffer.get();
    return r;
}

int KvDateiStream::ReadString(KvStringA& text, int max) {
    if (max < 1 || max > 0x7FFFFE || m_Modus != Laden) return 0;
    std::unique_ptr<char[]> puffer(new (std::nothrow) char[static_cast<size_t>(max) + 1]);
    if (!puffer) return 0;
    int r = LeseText(puffer.get(), static_cast<unsigned>(max));
    text = puffer.get();
    return r;
}

// ziel needs max + 1 characters, because max does not include the closing NUL. A max above
// PUFFER_GRENZE is lowered to it.
int KvDateiStream::ReadString(wchar_t* ziel, int max) {
    if (!ziel || max < 1 || m_Modus != Laden) return 0;
    return LeseText(ziel, static_cast<unsigned>(max > PUFFER_GRENZE ? PUFFER_GRENZE : max));
}

int KvDateiStream::ReadString(char* ziel, int max) {
    if (!ziel || max < 1 || m_Modus != Laden) return 0;
    return LeseText(ziel, static_cast<unsigned>(max > PUFFER_GRENZE ? PUFFER_GRENZE : max));
}

KvDateiStream& KvDateiStream::operator>>(KvStringW& text) {
    if (KannLaden()) ReadString(text, LESE_GRENZE);
    return *this;
}

KvDateiStream& KvDateiStream::operator>>(KvStringA& text) {
    if (KannLaden()) ReadString(text, LESE_GRENZE);
    return *this;
}

// No length is passed, so the caller must provide LESE_GRENZE + 1 = 4097 characters, however short
// the expected text is.
KvDateiStream& KvDateiStream::operator>>(wchar_t* ziel) {
    if (ziel && KannLaden()) LeseText(ziel, LESE_GRENZE);
    return *this;
}

KvDateiStream& KvDateiStream::operator>>(char* ziel) {
    if (ziel && KannLaden()) LeseText(ziel, LESE_GRENZE);
    return *this;
}

// ---- Skalare ----

KvDateiStream& KvDateiStream::operator<<(bool wert) {
    unsigned char b = wert ? 1 : 0;
    Speichere(&b, 1);
    return *this;
}
KvDateiStream& KvDateiStream::operator<<(char wert) {
    Speichere(&wert, 1);
    return *this;
}
KvDateiStream& KvDateiStream::operator<<(unsigned char wert) {
    Speichere(&wert, 1);
    return *this;
}
KvDateiStream& KvDateiStream::operator<<(short wert) {
    Speichere(&wert, 2);
    return *this;
}
KvDateiStream& KvDateiStream::operator<<(unsigned short wert) {
    Speichere(&wert, 2);
    return *this;
}
KvDateiStream& KvDateiStream::operator<<(wchar_t wert) {
    Speichere(&wert, 2);
    return *this;
}
KvDateiStream& KvDateiStream::operator<<(int wert) {
    Speichere(&wert, 4);
    return *this;
}
KvDateiStream& KvDateiStream::operator<<(long wert) {
    Speichere(&wert, 4);
    return *this;
}
KvDateiStream& KvDateiStream::operator<<(unsigned int wert) {
    Speichere(&wert, 4);
    return *this;
}
KvDateiStream& KvDateiStream::operator<<(unsigned long wert) {
    Speichere(&wert, 4);
    return *this;
}
KvDateiStream& KvDateiStream::operator<<(float wert) {
    Speichere(&wert, 4);
    return *this;
}
KvDateiStream& KvDateiStream::operator<<(long long wert) {
    Speichere(&wert, 8);
    return *this;
}
KvDateiStream& KvDateiStream::operator<<(unsigned long long wert) {
    Speichere(&wert, 8);
    return *this;
}
KvDateiStream& KvDateiStream::operator<<(double wert) {
    Speichere(&wert, 8);
    return *this;
}
KvDateiStream& KvDateiStream::operator<<(long double wert) {
    double d = static_cast<double>(wert);
    Speichere(&d, 8);
    return *this;
}

KvDateiStream& KvDateiStream::operator<<(const POINT& wert) {
    Speichere(&wert.x, 4);
    Speichere(&wert.y, 4);
    return *this;
}
KvDateiStream& KvDateiStream::operator<<(const SIZE& wert) {
    Speichere(&wert.cx, 4);
    Speichere(&wert.cy, 4);
    return *this;
}
// RECT stores its right and bottom edges, Gdiplus::Rect below its width and height. Both take 16
// bytes, so reading one as the other goes unnoticed.
KvDateiStream& KvDateiStream::operator<<(const RECT& wert) {
    Speichere(&wert.left, 4);
    Speichere(&wert.top, 4);
    Speichere(&wert.right, 4);
    Speichere(&wert.bottom, 4);
    return *this;
}
KvDateiStream& KvDateiStream::operator<<(const Gdiplus::Point& wert) {
    Speichere(&wert.X, 4);
    Speichere(&wert.Y, 4);
    return *this;
}
KvDateiStream& KvDateiStream::operator<<(const Gdiplus::Size& wert) {
    Speichere(&wert.Width, 4);
    Speichere(&wert.Height, 4);
    return *this;
}
KvDateiStream& KvDateiStream::operator<<(const Gdiplus::PointF& wert) {
    Speichere(&wert.X, 4);
    Speichere(&wert.Y, 4);
    return *this;
}
KvDateiStream& KvDateiStream::operator<<(const Gdiplus::SizeF& wert) {
    Speichere(&wert.Width, 4);
    Speichere(&wert.Height, 4);
    return *this;
}
KvDateiStream& KvDateiStream::operator<<(const Gdiplus::Rect& wert) {
    Speichere(&wert.X, 4);
    Speichere(&wert.Y, 4);
    Speichere(&wert.Width, 4);
    Speichere(&wert.Height, 4);
    return *this;
}
KvDateiStream& KvDateiStream::operator<<(const Gdiplus::RectF& wert) {
    Speichere(&wert.X, 4);
    Speichere(&wert.Y, 4);
    Speichere(&wert.Width, 4);
    Speichere(&wert.Height, 4);
    return *this;
}
KvDateiStream& KvDateiStream::operator<<(const tm& wert) {
    // The order of this list is the order in the file, and operator>> must mirror it.
    const int felder[9] = {wert.tm_sec,  wert.tm_min,  wert.tm_hour, wert.tm_mday, wert.tm_mon,
                           wert.tm_year, wert.tm_wday, wert.tm_yday, wert.tm_isdst};
    for (const int& f : felder)
        Speichere(&f, 4);
    return *this;
}

KvDateiStream& KvDateiStream::operator>>(bool& wert) {
    // Checked here as well, because otherwise b would stay 0 and a stream in the wrong mode would
    // turn wert into false.
    if (!KannLaden()) return *this;
    unsigned char b = 0;
    LadeSkalar(&b, 1);
    wert = b != 0;
    return *this;
}
KvDateiStream& KvDateiStream::operator>>(char& wert) {
    LadeSkalar(&wert, 1);
    return *this;
}
KvDateiStream& KvDateiStream::operator>>(unsigned char& wert) {
    LadeSkalar(&wert, 1);
    return *this;
}
KvDateiStream& KvDateiStream::operator>>(short& wert) {
    LadeSkalar(&wert, 2);
    return *this;
}
KvDateiStream& KvDateiStream::operator>>(unsigned short& wert) {
    LadeSkalar(&wert, 2);
    return *this;
}
KvDateiStream& KvDateiStream::operator>>(wchar_t& wert) {
    LadeSkalar(&wert, 2);
    return *this;
}
KvDateiStream& KvDateiStream::operator>>(int& wert) {
    LadeSkalar(&wert, 4);
    return *this;
}
KvDateiStream& KvDateiStream::operator>>(long& wert) {
    LadeSkalar(&wert, 4);
    return *this;
}
KvDateiStream& KvDateiStream::operator>>(unsigned int& wert) {
    LadeSkalar(&wert, 4);
    return *this;
}
KvDateiStream& KvDateiStream::operator>>(unsigned long& wert) {
    LadeSkalar(&wert, 4);
    return *this;
}
KvDateiStream& KvDateiStream::operator>>(float& wert) {
    LadeSkalar(&wert, 4);
    return *this;
}
KvDateiStream& KvDateiStream::operator>>(long long& wert) {
    LadeSkalar(&wert, 8);
    return *this;
}
KvDateiStream& KvDateiStream::operator>>(unsigned long long& wert) {
    LadeSkalar(&wert, 8);
    return *this;
}
KvDateiStream& KvDateiStream::operator>>(double& wert) {
    LadeSkalar(&wert, 8);
    return *this;
}
KvDateiStream& KvDateiStream::operator>>(long double& wert) {
    if (!KannLaden()) return *this;
    double d = 0;
    LadeSkalar(&d, 8);
    wert = d;
    return *this;
}

KvDateiStream& KvDateiStream::operator>>(POINT& wert) {
    LadeSkalar(&wert.x, 4);
    LadeSkalar(&wert.y, 4);
    return *this;
}
KvDateiStream& KvDateiStream::operator>>(SIZE& wert) {
    LadeSkalar(&wert.cx, 4);
    LadeSkalar(&wert.cy, 4);
    return *this;
}
KvDateiStream& KvDateiStream::operator>>(RECT& wert) {
    LadeSkalar(&wert.left, 4);
    LadeSkalar(&wert.top, 4);
    LadeSkalar(&wert.right, 4);
    LadeSkalar(&wert.bottom, 4);
    return *this;
}
KvDateiStream& KvDateiStream::operator>>(Gdiplus::Point& wert) {
    LadeSkalar(&wert.X, 4);
    LadeSkalar(&wert.Y, 4);
    return *this;
}
KvDateiStream& KvDateiStream::operator>>(Gdiplus::Size& wert) {
    LadeSkalar(&wert.Width, 4);
    LadeSkalar(&wert.Height, 4);
    return *this;
}
KvDateiStream& KvDateiStream::operator>>(Gdiplus::PointF& wert) {
    LadeSkalar(&wert.X, 4);
    LadeSkalar(&wert.Y, 4);
    return *this;
}
KvDateiStream& KvDateiStream::operator>>(Gdiplus::SizeF& wert) {
    LadeSkalar(&wert.Width, 4);
    LadeSkalar(&wert.Height, 4);
    return *this;
}
KvDateiStream& KvDateiStream::operator>>(Gdiplus::Rect& wert) {
    LadeSkalar(&wert.X, 4);
    LadeSkalar(&wert.Y, 4);
    LadeSkalar(&wert.Width, 4);
    LadeSkalar(&wert.Height, 4);
    return *this;
}
KvDateiStream& KvDateiStream::operator>>(Gdiplus::RectF& wert) {
    LadeSkalar(&wert.X, 4);
    LadeSkalar(&wert.Y, 4);
    LadeSkalar(&wert.Width, 4);
    LadeSkalar(&wert.Height, 4);
    return *this;
}
// Fehlende Felder behalten ihren alten Wert.
KvDateiStream& KvDateiStream::operator>>(tm& wert) {
    int* felder[9] = {&wert.tm_sec,  &wert.tm_min,  &wert.tm_hour, &wert.tm_mday, &wert.tm_mon,
                      &wert.tm_year, &wert.tm_wday, &wert.tm_yday, &wert.tm_isdst};
    for (int* f : felder) {
        int v;
        // Lade instead of LadeSkalar, which would set missing fields to 0. Example: 8 bytes left
        // fill only tm_sec and tm_min.
        if (!Lade(&v, 4)) break;
        *f = v;
    }
    return *this;
}
