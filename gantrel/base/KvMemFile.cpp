/*
 * Implements a file in memory as an array of separately allocated blocks. m_Position is the
 * logical place, and m_pAktuell with m_Offset caches the same place as block and offset;
 * Positioniere derives the cache anew, while Read and Write advance both together. m_Groesse
 * counts the bytes of content and m_Belegt the bytes allocated, so m_Groesse never exceeds
 * m_Belegt. AddPuffer is the one place where blocks are allocated, and the copy functions are
 * built on Read and Write.
 */
#include "gantrel/base/KvMemFile.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr unsigned long BLOCK = 4096;
// A multiple of the block size, and the last one that fits in 32 bits: one block more would wrap
// m_Belegt round to 0.
constexpr unsigned long GRENZE = 0xFFFFF000ul; // mehr Inhalt nimmt die Speicherdatei nicht auf
constexpr unsigned long FEHLER32 = 0xFFFFFFFFul;
constexpr unsigned long STUECK = 512; // Stückgröße beim Kopieren von und zu Dateien

} // namespace

KvMemFile::KvMemFile()
    : m_pAktuell(nullptr), m_BlockGroesse(BLOCK), m_Offset(0), m_Position(0), m_Groesse(0), m_Belegt(0),
      m_bFremdeBloecke(false) {}

KvMemFile::KvMemFile(KvMemFile& andere) : KvMemFile() {
    KopiereVon(andere);
}

KvMemFile& KvMemFile::operator=(KvMemFile& andere) {
    if (this != &andere) {
        Close();
        KopiereVon(andere);
    }
    return *this;
}

KvMemFile::KvMemFile(const KvMemFile& andere) : KvMemFile() {
    // Reads the source's blocks directly, because Read and Seek would move its position and are
    // not const.
    KopiereBloeckeVon(andere);
}

KvMemFile& KvMemFile::operator=(const KvMemFile& andere) {
    if (this != &andere) {
        Close();
        KopiereBloeckeVon(andere);
    }
    return *this;
}

KvMemFile::~KvMemFile() {
    GibBloeckeFrei();
}

void KvMemFile::KopiereBloeckeVon(const KvMemFile& andere) {
    unsigned long rest = andere.m_Groesse;
    for (long long i = 0; rest > 0 && i < andere.m_Bloecke.GetAnzahlElemente(); ++i) {
        // The last block is usually only partly filled: 5000 bytes are copied as 4096 and then
        // 904.
        unsigned long teil = rest < BLOCK ? rest : BLOCK;
        if (Write(andere.m_Bloecke[i], teil) != teil) break;
        rest -= teil;
    }
    Seek(andere.m_Position, FILE_BEGIN);
}

void KvMemFile::GibBloeckeFrei() {
    // Foreign blocks are only dropped from the array; their memory stays with whoever supplied it.
    if (!m_bFremdeBloecke) {
        long long n = m_Bloecke.GetAnzahlElemente();
        for (long long i = 0; i < n; ++i)
            std::free(m_Bloecke[i]);
    }
    m_Bloecke.DeleteAllElemente();
}

// Inhalt der anderen ganz übernehmen, deren Position bleibt erhalten.
void KvMemFile::KopiereVon(KvMemFile& andere) {
    unsigned long pos = static_cast<unsigned long>(andere.GetPosition());
    andere.SeektoBegin();
    unsigned char stueck[BLOCK];
    for (;;) {
        unsigned long n = andere.Read(stueck, BLOCK);
        // Read reports FEHLER32 once the position is at the end, so this is the normal way out
        // when the content is an exact multiple of 4096, or empty.
        if (n == FEHLER32 || n == 0) break;
        if (Write(stueck, n) != n) break;
        if (n < BLOCK) break;
    }
    andere.Seek(pos, FILE_BEGIN);
    if (pos <= GRENZE) Seek(pos, FILE_BEGIN);
}

int KvMemFile::Open(const wchar_t*, unsigned, unsigned, KvTransaction*) {
    // There is nothing to open, so the path is ignored and existing content stays; only the
    // position goes back to the start.
    SeektoBegin();
    return 1;
}

int KvMemFile::Open(const wchar_t*, unsigned, unsigned) {
    SeektoBegin();
    return 1;
}

int KvMemFile::Close() {
    // Must run before m_bFremdeBloecke is reset below, since that flag decides whether the blocks
    // are freed. Afterwards the object is as good as newly constructed and can be written again.
    GibBloeckeFrei();
    m_BlockGroesse = BLOCK;
    m_Offset = m_Position = m_Groesse = m_Belegt = 0;
    m_bFremdeBloecke = false;
    m_pAktuell = nullptr;
    return 1;
}

unsigned long long KvMemFile::GetFileSize() {
    return m_Groesse;
}

int KvMemFile::GetFileSize(LARGE_INTEGER* groesse) {
    if (groesse) groesse->QuadPart = m_Groesse;
    return 1;
}

unsigned char* KvMemFile::AddPuffer() {
    if (m_Belegt >= GRENZE) return nullptr;
    auto* block = static_cast<unsigned char*>(std::calloc(1, BLOCK));
    if (!block) return nullptr;
    if (m_Bloecke.AddElement(block) < 0) {
        // The array takes over the block only if AddElement succeeds; otherwise it would leak.
        std::free(block);
        return nullptr;
    }
    m_Belegt += BLOCK;
    return block;
}

// Aktueller Block und Versatz aus der Position; am Ende des belegten Speichers der letzte Block bei 4096.
void KvMemFile::Positioniere() {
    long long anzahl = m_Bloecke.GetAnzahlElemente();
    if (anzahl == 0) {
        m_pAktuell = nullptr;
        m_Offset = 0;
        return;
    }
    if (m_Position >= m_Belegt) {
        m_pAktuell = m_Bloecke[anzahl - 1];
        // No block begins at this position yet, so the cache points just past the last one.
        // TeilImBlock resolves this as soon as a further block exists.
        m_Offset = BLOCK;
    } else {
        m_pAktuell = m_Bloecke[m_Position / BLOCK];
        m_Offset = m_Position % BLOCK;
    }
}

unsigned long KvMemFile::Write(const void* quelle, unsigned long anzahl) {
    if (!m_pAktuell) {
        if (m_Bloecke.GetAnzahlElemente() > 0 && m_Position < m_Belegt) {
            Positioniere();
        } else {
            // Reached with an empty file, or after an earlier Write ended exactly at the allocated
            // end and got no further block. In both cases the new block starts at m_Position.
            unsigned char* block = AddPuffer();
            if (!block) return FEHLER32;
            m_pAktuell = block;
            m_Offset = 0;
        }
    } else if (m_Groesse == m_Belegt) {
        // The position may be at the very end with offset 4096; TeilImBlock then needs the block
        // that follows, so it is added in advance.
        if (!AddPuffer()) return FEHLER32;
    }
    if (anzahl == 0) return 0;
    if (!quelle) return FEHLER32;
    const auto* q = static_cast<const unsigned char*>(quelle);
    unsigned long geschrieben = 0;
    for (;;) {
        unsigned long teil = TeilImBlock(anzahl - geschrieben);
        std::memcpy(m_pAktuell + m_Offset, q + geschrieben, teil);
        m_Position += teil;
        m_Offset += teil;
        geschrieben += teil;
        if (m_Position > m_Groesse) m_Groesse = m_Position;
        // A block is added as soon as the last one is full, even if nothing is left to write.
        // Writing 5000 bytes to an empty file copies 4096, adds a second block and copies 904,
        // leaving m_Offset at 904.
        if (m_Position >= m_Belegt) {
            unsigned char* block = AddPuffer();
            if (!block) {
                // The bytes so far are kept and reported. The null pointer makes the next Write
                // try for a block again.
                m_pAktuell = nullptr;
                return geschrieben;
            }
            m_pAktuell = block;
            m_Offset = 0;
        }
        if (geschrieben == anzahl) return anzahl;
    }
}

unsigned long KvMemFile::TeilImBlock(unsigned long rest) {
    if (m_Offset >= BLOCK) {
        // Callers must ensure that m_Position lies below m_Belegt, or the index would be past the
        // array. After 4096 bytes have been read, position 4096 selects block 1.
        m_pAktuell = m_Bloecke[m_Position / BLOCK];
        m_Offset = 0;
    }
    return rest < BLOCK - m_Offset ? rest : BLOCK - m_Offset;
}

unsigned long KvMemFile::Read(void* ziel, unsigned long anzahl) {
    // The end of the content gives FEHLER32, not 0. A request that reaches past the end is
    // shortened instead: 100 bytes at position 950 of 1000 deliver 50.
    if (m_Position >= m_Groesse) return FEHLER32;
    if (anzahl > m_Groesse - m_Position) anzahl = m_Groesse - m_Position;
    if (anzahl == 0) return 0;
    if (!ziel) return FEHLER32;
    if (!m_pAktuell) Positioniere();
    auto* z = static_cast<unsigned char*>(ziel);
    unsigned long geliefert = 0;
    for (;;) {
        unsigned long teil = TeilImBlock(anzahl - geliefert);
        std::memcpy(z + geliefert, m_pAktuell + m_Offset, teil);
        m_Position += teil;
        m_Offset += teil;
        geliefert += teil;
        if (m_Position >= m_Groesse || geliefert == anzahl) return geliefert;
    }
}

unsigned long long KvMemFile::Seek(long long distanz, unsigned long methode) {
    if (m_Bloecke.GetAnzahlElemente() == 0) return 0;
    if (distanz > static_cast<long long>(GRENZE)) return m_Position;
    // Rechnung bewusst in 32 Bit ohne Vorzeichen: ein negatives Ergebnis läuft über und landet am Ende.
    unsigned long d = static_cast<unsigned long>(distanz);
    // FILE_CURRENT with -10 at position 50 wraps round to 40. FILE_END subtracts, so a distance of
    // 10 in 100 bytes leads to 90.
    unsigned long pos = m_Position;
    switch (methode) {
    case FILE_BEGIN:
        pos = d;
        break;
    case FILE_CURRENT:
        pos += d;
        break;
    case FILE_END:
        pos = m_Groesse - d;
        break;
    default:
        break;
    }
    // The position cannot go beyond the content, so seeking never creates a gap.
    if (pos >= m_Groesse) pos = m_Groesse;
    m_Position = pos;
    Positioniere();
    return m_Position;
}

void KvMemFile::SeektoBegin() {
    if (m_Bloecke.GetAnzahlElemente() == 0) return;
    m_pAktuell = m_Bloecke[0];
    m_Offset = 0;
    m_Position = 0;
}

void KvMemFile::SeektoEnd() {
    if (m_Bloecke.GetAnzahlElemente() == 0) return;
    m_Position = m_Groesse;
    Positioniere();
}

int KvMemFile::SetSize(unsigned long n) {
    if (n == m_Belegt) return 1;
    if (n >= m_Groesse) {
        // Growing only reserves memory; m_Groesse and the position stay as they are.
        while (m_Belegt < n)
            if (!AddPuffer()) return 0;
        return 1;
    }
    // Frees from the back while the remainder still exceeds n, and keeps at least one block. With
    // 16384 bytes allocated and n = 5000, 8192 remain.
    while (m_Belegt > BLOCK && m_Belegt - BLOCK > n) {
        long long letzter = m_Bloecke.GetAnzahlElemente() - 1;
        if (!m_bFremdeBloecke) std::free(m_Bloecke[letzter]);
        m_Bloecke.DeleteElement(letzter);
        m_Belegt -= BLOCK;
    }
    if (m_Groesse > m_Belegt) m_Groesse = m_Belegt;
    if (m_Position > m_Belegt) m_Position = m_Belegt;
    if (m_Position >= m_Belegt) Positioniere();
    return 1;
}

int KvMemFile::SetEndOfFile() {
    // SetSize works in whole blocks, so the exact length has to be set separately on the next
    // line.
    SetSize(m_Position);
    m_Groesse = m_Position;
    return 1;
}

unsigned long KvMemFile::ReadString(KvStringA& text, unsigned long max) {
    return LeseZeichenkette(text, max, FEHLER32);
}

unsigned long KvMemFile::ReadString(KvStringW& text, unsigned long max) {
    return LeseZeichenkette(text, max, FEHLER32);
}

// Schreiben verlangt keinen Inhalt: auch eine leere Speicherdatei nimmt Texte auf.
unsigned long long KvMemFile::WriteString(const char* text, unsigned long long max) {
    return SchreibeZeichenkette(text, max, 0xFFFFFFFFFFFFFFFFull);
}

unsigned long long KvMemFile::WriteString(const wchar_t* text, unsigned long long max) {
    return SchreibeZeichenkette(text, max, 0);
}

// Liest diese Speicherdatei von der Position bis zum Ende in Stücken und schreibt sie ins Ziel.
template <typename Ziel> int KvMemFile::KopiereRestNach(Ziel& ziel) {
    unsigned char stueck[STUECK];
    while (m_Position < m_Groesse) {
        // Copying starts at the current position, so a caller wanting everything must seek to the
        // start first. 1300 remaining bytes go out as 512, 512 and 276.
        unsigned long soll = m_Groesse - m_Position;
        if (soll > STUECK) soll = STUECK;
        if (Read(stueck, soll) != soll) return 0;
        if (ziel.Write(stueck, soll) != soll) return 0;
    }
    return 1;
}

int KvMemFile::CopyFileFrom(KvFile& quelle) {
    if (!quelle.IsFileOpen()) return 0;
    unsigned char stueck[STUECK];
    for (;;) {
        unsigned long n = quelle.Read(stueck, STUECK);
        // FEHLER32 counts as the end here, since a KvMemFile as source reports its end that way.
        if (n == FEHLER32 || n == 0) return 1;
        if (Write(stueck, n) != n) return 0;
    }
}

int KvMemFile::CopyFileW(KvFile& ziel) {
    if (!ziel.IsFileOpen()) return 0;
    return KopiereRestNach(ziel);
}

int KvMemFile::CopyFileW(KvMemFile& ziel) {
    return KopiereRestNach(ziel);
}

int KvMemFile::CopyFileW(const wchar_t* pfad) {
    if (!pfad) return 0;
    KvFile datei(pfad, 0x101, FILE_ATTRIBUTE_READONLY);
    if (!datei.IsFileOpen()) return 0;
    int ok = KopiereRestNach(datei);
    // A copy counts as successful only if closing succeeds as well.
    if (!datei.Close()) ok = 0;
    if (!ok) {
        // Eine halbe Datei sähe aus wie eine gute: weg damit (vorher den Schreibschutz lösen).
        DWORD fehler = GetLastError();
        datei.Close();
        ::SetFileAttributesW(pfad, FILE_ATTRIBUTE_NORMAL);
        ::DeleteFileW(pfad);
        // The clean-up calls above may have replaced the error code, and the caller should see the
        // one from the failed copy.
        SetLastError(fehler);
    }
    return ok;
}
