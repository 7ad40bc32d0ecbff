/*
 * Wraps one Windows file handle together with at most one running search. Open translates a mode
 * word into CreateFileW arguments and records name and full path; the destructor and the
 * assignments close what the object still holds. While m_pTransaction is set, opening and many
 * path operations go through that transaction, which is borrowed. Failures show in the return
 * values, and the error value differs between methods. KvSicherDatei builds on this: it writes a
 * temporary file and puts it in the target's place only at the end.
 */
#include "gantrel/base/KvFile.h"

#include "gantrel/base/KvTransaction.h"

#include <cstring>
#include <cwchar>
#include <string>

namespace {

constexpr unsigned long FEHLER32 = 0xFFFFFFFFul;
constexpr unsigned long long FEHLER64 = 0xFFFFFFFFFFFFFFFFull;
constexpr unsigned long long TEXT_GRENZE = 0x7FFFFF;

// Bits des Attributworts, die an das System gehen; alles andere fällt weg.
constexpr DWORD ERLAUBTE_ATTRIBUTE =
    FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
    FILE_ATTRIBUTE_NORMAL | FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_ENCRYPTED | FILE_FLAG_OPEN_NO_RECALL |
    FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_POSIX_SEMANTICS | FILE_FLAG_BACKUP_SEMANTICS |
    FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_SEQUENTIAL_SCAN | FILE_FLAG_RANDOM_ACCESS | FILE_FLAG_NO_BUFFERING |
    FILE_FLAG_OVERLAPPED | FILE_FLAG_WRITE_THROUGH;

// Refuses nullptr as well, so SchliesseAlles and BeendeSuche pass neither of the two empty values
// to the system.
bool Gueltig(HANDLE h) {
    return h != INVALID_HANDLE_VALUE && h != nullptr;
}

// Eigenes Duplikat eines Datei-Handles; INVALID_HANDLE_VALUE ist zugleich das Pseudo-Handle des Prozesses
// und darf deshalb nie dupliziert werden.
HANDLE Dupliziere(HANDLE h) {
    if (!Gueltig(h)) return h;
    DWORD info = 0;
    // The inherit setting is a property of the single handle and not of the file, so it is read
    // here and passed on explicitly.
    BOOL erben = GetHandleInformation(h, &info) && (info & HANDLE_FLAG_INHERIT);
    HANDLE neu = INVALID_HANDLE_VALUE;
    // The duplicate refers to the same open file: original and copy share one file position, yet
    // each handle must be closed on its own. If this fails, the copy is simply not open.
    if (!DuplicateHandle(GetCurrentProcess(), h, GetCurrentProcess(), &neu, 0, erben, DUPLICATE_SAME_ACCESS))
        return INVALID_HANDLE_VALUE;
    return neu;
}

// Zeichen zählen, die ReadString verbrauchen würde: bis einschließlich NUL, bis max oder bis zum Ende.
template <typename Z> unsigned long ZaehleZeichen(KvFile& datei, unsigned long max) {
    // A limit of 0 counts as 1. Reading moves the file position, so the caller has to go back
    // afterwards. Example "abc" with its NUL: max 10 gives 4, max 2 gives 2.
    if (max == 0) max = 1;
    unsigned long anzahl = 0;
    Z z = 0;
    while (anzahl < max) {
        if (datei.Read(&z, sizeof(Z)) != sizeof(Z)) break;
        ++anzahl;
        if (z == 0) break;
    }
    return anzahl;
}

// Works in two passes: ZaehleZeichen finds out how many characters belong to the text, then the
// file goes back to the start and they are read into the string. The result includes the NUL, so
// "abc" gives 4 for 3 characters of text. Unlike in KvDateiStream, the rest of a text cut at max
// is not skipped. text is emptied first, so a refused call leaves no old content in it.
template <typename Z, typename S>
unsigned long LeseText(KvFile& datei, S& text, unsigned long max, unsigned long fehler) {
    const Z leer[1] = {0};
    text = leer;
    if (max >= TEXT_GRENZE || datei.GetFileSize() == 0) return fehler;
    unsigned long long start = datei.GetPosition();
    unsigned long anzahl = ZaehleZeichen<Z>(datei, max);
    if (anzahl == 0) return fehler;
    datei.Seek(static_cast<long long>(start), FILE_BEGIN);
    // Gleich in den Puffer des Strings; der gelesene Abschluss zählt nicht zum Text.
    auto fuellen = [](Z* ziel, size_t zeichen, void* d) -> size_t {
        auto* quelle = static_cast<KvFile*>(d);
        unsigned long gelesen = quelle->Read(ziel, static_cast<unsigned long>(zeichen * sizeof(Z)));
        // Taken as a byte count, FEHLER32 would send the loop below far past the buffer.
        if (gelesen == FEHLER32) gelesen = 0;
        size_t n = 0;
        while (n < gelesen / sizeof(Z) && ziel[n] != 0)
            ++n;
        return n;
    };
    if (!text.FuellePuffer(anzahl, fuellen, &datei)) return fehler;
    return anzahl;
}

// max is the longest permitted text without its NUL. Example with max 3: "abc" is written and
// gives 4, "abcd" is refused before anything reaches the file.
template <typename Z>
unsigned long long SchreibeText(KvFile& datei, const Z* text, unsigned long long max,
                                unsigned long long fehler) {
    if (max >= TEXT_GRENZE || !text) return fehler;
    unsigned long long laenge = 0;
    // Counts up to max + 1 on purpose: only so can a text of exactly max characters be told from a
    // longer one. No index above max is read.
    while (laenge <= max && text[laenge] != 0)
        ++laenge;
    if (laenge > max || laenge >= TEXT_GRENZE) return fehler;
    const Z null = 0;
    if (laenge == 0) return datei.Write(&null, sizeof(Z));
    unsigned long bytes = static_cast<unsigned long>(laenge * sizeof(Z));
    // Ein Teil, der nicht ganz geschrieben wurde, macht das Ganze zum Fehlschlag.
    if (datei.Write(text, bytes) != bytes) return fehler;
    if (datei.Write(&null, sizeof(Z)) != sizeof(Z)) return fehler;
    return laenge + 1;
}

// Voller Pfad ohne Längengrenze und Namensteil (ohne Transaktion).
bool VollerPfad(const wchar_t* pfad, std::wstring& voll, std::wstring& name) {
    // The first call returns the needed size with the NUL, the second the length without it.
    // Example C:\x\a.txt: n is 11 and m is 10.
    DWORD n = ::GetFullPathNameW(pfad, 0, nullptr, nullptr);
    if (n == 0) return false;
    std::wstring puffer(n, L'\0');
    wchar_t* teil = nullptr;
    DWORD m = ::GetFullPathNameW(pfad, n, puffer.data(), &teil);
    // m can reach n if the full path has grown between the calls, for instance through a change of
    // the current directory.
    if (m == 0 || m >= n) return false;
    // teil points into puffer, so the name is copied right away. It is null for a path that ends
    // in a backslash; the name is then empty.
    name = teil ? std::wstring(teil) : std::wstring();
    puffer.resize(m);
    voll = puffer;
    return true;
}

} // namespace

KvFile::KvFile()
    : m_hSuche(INVALID_HANDLE_VALUE), m_hDatei(INVALID_HANDLE_VALUE), m_pTransaction(nullptr), m_Name(L""),
      m_Pfad(L"") {}

// Takes over the handle: the destructor closes it. Name and path stay empty.
KvFile::KvFile(void* handle) : KvFile() {
    m_hDatei = handle;
}

// A failed Open shows only through IsFileOpen.
KvFile::KvFile(const wchar_t* pfad, unsigned modus, unsigned attribute) : KvFile() {
    KvFile::Open(pfad, modus, attribute);
}

KvFile::KvFile(const wchar_t* pfad, unsigned modus, unsigned attribute, KvTransaction* transaktion)
    : KvFile() {
    // Set before Open, which reads it to choose between transaction and system.
    m_pTransaction = transaktion;
    if (!KvFile::Open(pfad, modus, attribute)) m_pTransaction = nullptr;
}

// A running search is not copied; its handle keeps a single owner.
KvFile::KvFile(const KvFile& andere)
    : m_hSuche(INVALID_HANDLE_VALUE), m_hDatei(Dupliziere(andere.m_hDatei)),
      m_pTransaction(andere.m_pTransaction), m_Name(andere.m_Name), m_Pfad(andere.m_Pfad) {}

KvFile::KvFile(KvFile&& andere) noexcept
    : m_hSuche(andere.m_hSuche), m_hDatei(andere.m_hDatei), m_pTransaction(andere.m_pTransaction),
      m_Name(andere.m_Name), m_Pfad(andere.m_Pfad) {
    // Without this reset the source's destructor would close the handles that now belong to this
    // object.
    andere.m_hSuche = INVALID_HANDLE_VALUE;
    andere.m_hDatei = INVALID_HANDLE_VALUE;
    andere.m_pTransaction = nullptr;
}

KvFile& KvFile::operator=(const KvFile& andere) {
    if (this == &andere) return *this;
    // Was das Ziel hielt, wird geschlossen: sonst bliebe es ohne Besitzer offen.
    SchliesseAlles();
    m_hDatei = Dupliziere(andere.m_hDatei);
    m_Name = andere.m_Name;
    m_Pfad = andere.m_Pfad;
    // The target ends up without a transaction, whereas copy construction takes it over.
    m_pTransaction = nullptr;
    return *this;
}

KvFile& KvFile::operator=(KvFile&& andere) noexcept {
    if (this == &andere) return *this;
    SchliesseAlles();
    m_hDatei = andere.m_hDatei;
    m_hSuche = andere.m_hSuche;
    andere.m_hDatei = INVALID_HANDLE_VALUE;
    andere.m_hSuche = INVALID_HANDLE_VALUE;
    m_Name = andere.m_Name;
    m_Pfad = andere.m_Pfad;
    m_pTransaction = nullptr;
    return *this;
}

KvFile& KvFile::operator=(void* handle) {
    // The handle already held must not be closed, since it is stored again below.
    if (handle != m_hDatei) {
        SchliesseAlles();
    } else {
        // Dasselbe Datei-Handle bleibt offen, eine laufende Suche aber endet: sonst bliebe ihr Handle offen.
        BeendeSuche();
    }
    m_hDatei = handle;
    m_Name = L"";
    m_Pfad = L"";
    m_pTransaction = nullptr;
    return *this;
}

KvFile::~KvFile() {
    SchliesseAlles();
}

// Leaves transaction, name and path alone; the callers deal with them. As the handles are reset, a
// second call does nothing.
void KvFile::SchliesseAlles() {
    if (Gueltig(m_hDatei)) CloseHandle(m_hDatei);
    m_hDatei = INVALID_HANDLE_VALUE;
    BeendeSuche();
}

void KvFile::BeendeSuche() {
    if (Gueltig(m_hSuche)) ::FindClose(m_hSuche);
    m_hSuche = INVALID_HANDLE_VALUE;
}

// Takes the mode word apart bit by bit. Example 0x121: the low bits give 1, so writing; 0x20 lets
// others read; 0x100 without 0x400 gives CREATE_ALWAYS; without 0x800 the handle is inheritable.
KvFile::Oeffnung KvFile::UebersetzeModus(unsigned modus, unsigned attribute) {
    Oeffnung o{};
    switch (modus & 3) {
    case 0:
        o.zugriff = GENERIC_READ;
        break;
    case 1:
        o.zugriff = GENERIC_WRITE;
        break;
    // 2 and 3 both mean reading and writing.
    default:
        o.zugriff = GENERIC_READ | GENERIC_WRITE;
        break;
    }
    switch (modus & 0x70) {
    case 0x20:
        o.freigabe = FILE_SHARE_READ;
        break;
    case 0x30:
        o.freigabe = FILE_SHARE_WRITE;
        break;
    case 0x40:
        o.freigabe = FILE_SHARE_READ | FILE_SHARE_WRITE;
        break;
    // Values not listed, 0 among them, share the file with nobody.
    default:
        o.freigabe = 0;
        break;
    }
    // 0x100 permits creation: without 0x400 an existing file is emptied, with it the content is
    // kept. 0x400 alone has no effect, and the file must exist.
    if (modus & 0x100)
        o.anlage = (modus & 0x400) ? OPEN_ALWAYS : CREATE_ALWAYS;
    else
        o.anlage = OPEN_EXISTING;
    o.vererbbar = (modus & 0x800) ? FALSE : TRUE;
    if (attribute == 0) {
        o.flags = FILE_ATTRIBUTE_NORMAL;
    } else {
        o.flags = attribute & ERLAUBTE_ATTRIBUTE;
        // The two access hints contradict each other; the sequential one wins.
        if (o.flags & FILE_FLAG_SEQUENTIAL_SCAN) o.flags &= ~static_cast<DWORD>(FILE_FLAG_RANDOM_ACCESS);
    }
    return o;
}

int KvFile::Open(const wchar_t* pfad, unsigned modus, unsigned attribute, KvTransaction* transaktion) {
    // Eine offene Datei bleibt, wie sie ist, auch an ihrer Transaktion: sonst liefen ihre Pfadoperationen
    // still außerhalb davon weiter.
    if (m_hDatei != INVALID_HANDLE_VALUE) return 0;
    // Must be in place before the inner Open, which reads it. If that fails, the object is left
    // without a transaction.
    m_pTransaction = transaktion;
    if (Open(pfad, modus, attribute)) return 1;
    m_pTransaction = nullptr;
    return 0;
}

// A file that is already open is not replaced; the call returns 0 and changes nothing. Close has
// to come first.
int KvFile::Open(const wchar_t* pfad, unsigned modus, unsigned attribute) {
    if (!pfad || m_hDatei != INVALID_HANDLE_VALUE) return 0;
    Oeffnung o = UebersetzeModus(modus, attribute);
    SECURITY_ATTRIBUTES sa = {sizeof(SECURITY_ATTRIBUTES), nullptr, o.vererbbar};
    HANDLE h;
    if (m_pTransaction)
        h = m_pTransaction->CreateFileW(pfad, o.zugriff, o.freigabe, &sa, o.anlage, o.flags, nullptr);
    else
        h = ::CreateFileW(pfad, o.zugriff, o.freigabe, &sa, o.anlage, o.flags, nullptr);
    m_hDatei = h;
    if (h == INVALID_HANDLE_VALUE) return 0;
    // Resolved at once, because a relative path could mean another file after a change of the
    // current directory. CopyFileW later uses m_Pfad as its source.
    m_Pfad = GetFullPathNameW(pfad);
    m_Name = GetFileName(pfad);
    return 1;
}

// Closing a file that is not open succeeds. If the system refuses, the handle stays recorded.
// Success also ends the tie to the transaction, so later path operations go directly to the
// system, while name, path and a running search remain.
int KvFile::Close() {
    if (m_hDatei != INVALID_HANDLE_VALUE && !CloseHandle(m_hDatei)) return 0;
    m_hDatei = INVALID_HANDLE_VALUE;
    m_pTransaction = nullptr;
    return 1;
}

int KvFile::IsFileOpen() {
    return m_hDatei != INVALID_HANDLE_VALUE;
}

// The result owns a second handle with its own access rights. If the system refuses, name and path
// are filled in, but IsFileOpen gives 0.
KvFile KvFile::ReOpen(unsigned long zugriff, unsigned long freigabe, unsigned long flags) {
    if (m_hDatei == INVALID_HANDLE_VALUE) return KvFile();
    KvFile neu(::ReOpenFile(m_hDatei, zugriff, freigabe, flags));
    neu.m_Name = m_Name;
    neu.m_Pfad = m_Pfad;
    return neu;
}

// The end of the file gives FEHLER32 just like an error, and 0 is never returned. A short read
// before it gives the smaller count. The refill code in KvDateiStream relies on this to stop.
unsigned long KvFile::Read(void* puffer, unsigned long anzahl) {
    if (m_hDatei == INVALID_HANDLE_VALUE || !puffer) return FEHLER32;
    DWORD gelesen = 0;
    if (!::ReadFile(m_hDatei, puffer, anzahl, &gelesen, nullptr) || gelesen == 0) return FEHLER32;
    return gelesen;
}

// A failed write gives 0, and FEHLER32 only for lack of memory, a closed file or a null buffer.
// Callers must compare with anzahl; a test for FEHLER32 alone would miss a full disk.
unsigned long KvFile::Write(const void* puffer, unsigned long anzahl) {
    if (m_hDatei == INVALID_HANDLE_VALUE || !puffer) return FEHLER32;
    DWORD geschrieben = 0;
    if (!::WriteFile(m_hDatei, puffer, anzahl, &geschrieben, nullptr))
        return GetLastError() == ERROR_NOT_ENOUGH_MEMORY ? FEHLER32 : 0;
    return geschrieben;
}

int KvFile::Flush() {
    if (m_hDatei == INVALID_HANDLE_VALUE) return 0;
    return ::FlushFileBuffers(m_hDatei);
}

// Returns the new position. A closed file gives 0, which is also a valid position, while FEHLER64
// means that the move failed.
unsigned long long KvFile::Seek(long long distanz, unsigned long methode) {
    if (m_hDatei == INVALID_HANDLE_VALUE) return 0;
    LARGE_INTEGER d, neu;
    d.QuadPart = distanz;
    if (!::SetFilePointerEx(m_hDatei, d, &neu, methode)) return FEHLER64;
    return static_cast<unsigned long long>(neu.QuadPart);
}

void KvFile::SeektoBegin() {
    Seek(0, FILE_BEGIN);
}

void KvFile::SeektoEnd() {
    Seek(0, FILE_END);
}

unsigned long long KvFile::GetPosition() {
    if (m_hDatei == INVALID_HANDLE_VALUE) return 0;
    LARGE_INTEGER d, pos;
    d.QuadPart = 0;
    if (!::SetFilePointerEx(m_hDatei, d, &pos, FILE_CURRENT)) return FEHLER64;
    return static_cast<unsigned long long>(pos.QuadPart);
}

// A closed file gives FEHLER64 and a failed query 0, so 0 does not prove that the file is empty.
unsigned long long KvFile::GetFileSize() {
    if (m_hDatei == INVALID_HANDLE_VALUE) return FEHLER64;
    LARGE_INTEGER g;
    if (!::GetFileSizeEx(m_hDatei, &g)) return 0;
    return static_cast<unsigned long long>(g.QuadPart);
}

int KvFile::GetFileSize(LARGE_INTEGER* groesse) {
    if (m_hDatei == INVALID_HANDLE_VALUE) return 0;
    return ::GetFileSizeEx(m_hDatei, groesse);
}

int KvFile::SetEndOfFile() {
    if (m_hDatei == INVALID_HANDLE_VALUE) return 0;
    return ::SetEndOfFile(m_hDatei);
}

// Cuts or extends the file at groesse. The position stays at the new end, so seek before reading
// or writing elsewhere.
int KvFile::SetSize(long long groesse) {
    if (m_hDatei == INVALID_HANDLE_VALUE) return 0;
    if (Seek(groesse, FILE_BEGIN) == FEHLER64) return 0;
    return SetEndOfFile() ? 1 : 0;
}

unsigned long KvFile::ReadString(KvStringA& text, unsigned long max) {
    if (!IstOffenFuerText()) {
        text = "";
        return 0;
    }
    return LeseZeichenkette(text, max, 0);
}

// Returns 0 when the file is not ready for text, max reaches TEXT_GRENZE or no whole character is
// left. The 0 is passed on as fehler, the value LeseText returns on failure.
unsigned long KvFile::ReadString(KvStringW& text, unsigned long max) {
    if (!IstOffenFuerText()) {
        text = L"";
        return 0;
    }
    return LeseZeichenkette(text, max, 0);
}

unsigned long long KvFile::WriteString(const char* text, unsigned long long max) {
    if (!IstOffenFuerText()) return 0;
    return SchreibeZeichenkette(text, max, 0);
}

unsigned long long KvFile::WriteString(const wchar_t* text, unsigned long long max) {
    if (!IstOffenFuerText()) return 0;
    return SchreibeZeichenkette(text, max, 0);
}

unsigned long KvFile::LeseZeichenkette(KvStringA& text, unsigned long max, unsigned long fehler) {
    return LeseText<char>(*this, text, max, fehler);
}

unsigned long KvFile::LeseZeichenkette(KvStringW& text, unsigned long max, unsigned long fehler) {
    return LeseText<wchar_t>(*this, text, max, fehler);
}

unsigned long long KvFile::SchreibeZeichenkette(const char* text, unsigned long long max,
                                                unsigned long long fehler) {
    return SchreibeText(*this, text, max, fehler);
}

unsigned long long KvFile::SchreibeZeichenkette(const wchar_t* text, unsigned long long max,
                                                unsigned long long fehler) {
    return SchreibeText(*this, text, max, fehler);
}

KvStringW KvFile::GetFileName() const {
    return m_Name;
}

KvStringW KvFile::GetPath() const {
    return m_Pfad;
}

int KvFile::GetFileInformation(BY_HANDLE_FILE_INFORMATION* info) {
    if (m_hDatei == INVALID_HANDLE_VALUE || !info) return 0;
    return ::GetFileInformationByHandle(m_hDatei, info);
}

int KvFile::GetFileTime(FILETIME* erstellt, FILETIME* zugriff, FILETIME* geschrieben) {
    if (m_hDatei == INVALID_HANDLE_VALUE) return 0;
    return ::GetFileTime(m_hDatei, erstellt, zugriff, geschrieben);
}

int KvFile::SetFileTime(const FILETIME* erstellt, const FILETIME* zugriff, const FILETIME* geschrieben) {
    if (m_hDatei == INVALID_HANDLE_VALUE) return 0;
    return ::SetFileTime(m_hDatei, erstellt, zugriff, geschrieben);
}

unsigned long KvFile::GetFileType() {
    if (m_hDatei == INVALID_HANDLE_VALUE) return FEHLER32;
    return ::GetFileType(m_hDatei);
}

int KvFile::LockFile(unsigned long offsetLow, unsigned long offsetHigh, unsigned long anzahlLow,
                     unsigned long anzahlHigh) {
    if (m_hDatei == INVALID_HANDLE_VALUE) return 0;
    return ::LockFile(m_hDatei, offsetLow, offsetHigh, anzahlLow, anzahlHigh);
}

int KvFile::UnlockFile(unsigned long offsetLow, unsigned long offsetHigh, unsigned long anzahlLow,
                       unsigned long anzahlHigh) {
    if (m_hDatei == INVALID_HANDLE_VALUE) return 0;
    return ::UnlockFile(m_hDatei, offsetLow, offsetHigh, anzahlLow, anzahlHigh);
}

int KvFile::CancelIo() {
    return ::CancelIo(m_hDatei);
}

int KvFile::CancelIoEx(OVERLAPPED* overlapped) {
    return ::CancelIoEx(m_hDatei, overlapped);
}

// ---- Pfadoperationen ----

int KvFile::CopyFileW(const wchar_t* neu, int failIfExists) {
    // The source is the path recorded by Open. It outlives Close but the transaction does not, so
    // a copy within the transaction must come before Close.
    if (!neu) return 0;
    const wchar_t* quelle = m_Pfad;
    if (!quelle) return 0;
    if (m_pTransaction) return m_pTransaction->CopyFileW(quelle, neu, failIfExists);
    return ::CopyFileW(quelle, neu, failIfExists);
}

int KvFile::MoveFileW(const wchar_t* vorhanden, const wchar_t* neu) {
    if (!vorhanden || !neu) return 0;
    // MOVEFILE_COPY_ALLOWED matches plain MoveFileW, which can also move a file to another volume
    // by copying it.
    if (m_pTransaction) return m_pTransaction->MoveFileExW(vorhanden, neu, MOVEFILE_COPY_ALLOWED);
    return ::MoveFileW(vorhanden, neu);
}

int KvFile::MoveFileExW(const wchar_t* vorhanden, const wchar_t* neu, unsigned long flags) {
    if (!vorhanden || !neu) return 0;
    if (m_pTransaction) return m_pTransaction->MoveFileExW(vorhanden, neu, flags);
    return ::MoveFileExW(vorhanden, neu, flags);
}

int KvFile::DeleteFileW(const wchar_t* pfad) {
    if (!pfad) return 0;
    if (m_pTransaction) return m_pTransaction->DeleteFileW(pfad);
    return ::DeleteFileW(pfad);
}

int KvFile::CreateHardLinkW(const wchar_t* link, const wchar_t* vorhanden) {
    if (!link || !vorhanden) return 0;
    if (m_pTransaction) return m_pTransaction->CreateHardLinkW(link, vorhanden);
    return ::CreateHardLinkW(link, vorhanden, nullptr);
}

int KvFile::CreateSymbolicLinkW(const wchar_t* link, const wchar_t* ziel, unsigned long flags) {
    if (!link || !ziel) return 0;
    if (m_pTransaction) return m_pTransaction->CreateSymbolicLinkW(link, ziel, flags);
    // The system function returns a one-byte BOOLEAN; the mask keeps only that byte.
    return ::CreateSymbolicLinkW(link, ziel, flags) & 0xFF;
}

int KvFile::GetFileAttributesExW(const wchar_t* pfad, void* daten) {
    if (!pfad || !daten) return 0;
    if (m_pTransaction) return m_pTransaction->GetFileAttributesExW(pfad, daten);
    return ::GetFileAttributesExW(pfad, GetFileExInfoStandard, daten);
}

int KvFile::SetFileAttributesW(const wchar_t* pfad, unsigned long attribute) {
    if (!pfad) return 0;
    if (m_pTransaction) return m_pTransaction->SetFileAttributesW(pfad, attribute);
    return ::SetFileAttributesW(pfad, attribute);
}

// A null path gives 0, a failed query INVALID_FILE_ATTRIBUTES. The transaction is not consulted.
unsigned long KvFile::GetFileAttributesW(const wchar_t* pfad) {
    if (!pfad) return 0;
    return ::GetFileAttributesW(pfad);
}

int KvFile::ReplaceFileW(const wchar_t* ersetzt, const wchar_t* ersatz, const wchar_t* sicherung,
                         unsigned long flags) {
    if (!ersetzt || !ersatz) return 0;
    return ::ReplaceFileW(ersetzt, ersatz, sicherung, flags, nullptr, nullptr);
}

// Der Namensteil zeigt in einen Puffer des Threads, der bis zum nächsten Aufruf gilt: ein Zeiger in
// einen lokalen Puffer wäre nach der Rückkehr ungültig.
KvStringW KvFile::SearchPathW(const wchar_t* pfad, const wchar_t* datei, const wchar_t* endung,
                              wchar_t** namensteil) {
    static thread_local wchar_t puffer[MAX_PATH];
    KvStringW ergebnis(L"");
    if (namensteil) *namensteil = nullptr;
    if (!datei) return ergebnis;
    DWORD n = ::SearchPathW(pfad, datei, endung, MAX_PATH, puffer, namensteil);
    // With too small a buffer the system returns the required size and no usable path, so a result
    // of MAX_PATH or more is treated as not found.
    if (n == 0 || n >= MAX_PATH) {
        if (namensteil) *namensteil = nullptr;
        return ergebnis;
    }
    ergebnis = puffer;
    return ergebnis;
}

KvStringA KvFile::SearchPathA(const char* pfad, const char* datei, const char* endung, char** namensteil) {
    static thread_local char puffer[MAX_PATH];
    KvStringA ergebnis("");
    if (namensteil) *namensteil = nullptr;
    if (!datei) return ergebnis;
    DWORD n = ::SearchPathA(pfad, datei, endung, MAX_PATH, puffer, namensteil);
    if (n == 0 || n >= MAX_PATH) {
        if (namensteil) *namensteil = nullptr;
        return ergebnis;
    }
    ergebnis = puffer;
    return ergebnis;
}

// The path is only completed, and the file need not exist for that. If it cannot be resolved, the
// result is empty.
KvStringW KvFile::GetFullPathNameW(const wchar_t* pfad) {
    if (!pfad) return KvStringW(L"");
    if (m_pTransaction) return m_pTransaction->GetFullPathNameW(pfad);
    std::wstring voll, name;
    KvStringW ergebnis(L"");
    if (VollerPfad(pfad, voll, name)) ergebnis = voll.c_str();
    return ergebnis;
}

KvStringW KvFile::GetFileName(const wchar_t* pfad) {
    if (!pfad) return KvStringW(L"");
    if (m_pTransaction) return m_pTransaction->GetFileName(pfad);
    std::wstring voll, name;
    KvStringW ergebnis(L"");
    if (VollerPfad(pfad, voll, name)) ergebnis = name.c_str();
    return ergebnis;
}

// ---- Suche ----

int KvFile::FindFirstFileW(const wchar_t* muster, WIN32_FIND_DATAW* daten) {
    // On success daten already holds the first hit; FindNextFileW delivers the following ones.
    // Every kind of search shares m_hSuche, so starting one ends the other.
    if (!muster || !daten) return 0;
    BeendeSuche(); // eine Suche zur Zeit; eine offene alte würde sonst verloren gehen
    if (m_pTransaction)
        m_hSuche = m_pTransaction->FindFirstFileW(muster, daten);
    else
        m_hSuche = ::FindFirstFileW(muster, daten);
    return m_hSuche != INVALID_HANDLE_VALUE;
}

// daten must point to a WIN32_FIND_DATAW, because that is what FindExInfoStandard fills.
int KvFile::FindFirstFileExW(const wchar_t* muster, void* daten, unsigned long zusatzFlags) {
    if (!muster || !daten) return 0;
    BeendeSuche();
    m_hSuche =
        ::FindFirstFileExW(muster, FindExInfoStandard, daten, FindExSearchNameMatch, nullptr, zusatzFlags);
    return m_hSuche != INVALID_HANDLE_VALUE;
}

// laenge goes in as the capacity of linkName in characters. Continue with FindNextFileNameW and
// not with FindNextFileW: both use m_hSuche, but the handle belongs to a different kind of search.
int KvFile::FindFirstFileNameW(const wchar_t* pfad, unsigned long* laenge, wchar_t* linkName) {
    if (!pfad || !laenge || !linkName) return 0;
    BeendeSuche();
    if (m_pTransaction)
        m_hSuche = m_pTransaction->FindFirstFileNameW(pfad, laenge, linkName);
    else
        m_hSuche = kvsys::FindFirstFileNameW(pfad, 0, laenge, linkName);
    return m_hSuche != INVALID_HANDLE_VALUE;
}

int KvFile::FindNextFileW(WIN32_FIND_DATAW* daten) {
    if (!daten) return 0;
    return ::FindNextFileW(m_hSuche, daten);
}

int KvFile::FindNextFileNameW(unsigned long* laenge, wchar_t* linkName) {
    if (!laenge || !linkName) return 0;
    return kvsys::FindNextFileNameW(m_hSuche, laenge, linkName);
}

// Unlike BeendeSuche, this reports the result and keeps the handle if the system does not close
// it.
int KvFile::FindClose() {
    if (m_hSuche == nullptr) return 1;
    // Keine Suche offen: scheitert wie das System mit einem ungültigen Handle, ohne es ihm zu reichen.
    if (m_hSuche == INVALID_HANDLE_VALUE) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    BOOL ok = ::FindClose(m_hSuche);
    if (ok) m_hSuche = INVALID_HANDLE_VALUE;
    return ok;
}

// ---- KvSicherDatei ----

KvSicherDatei::KvSicherDatei() : m_Ziel(L""), m_Temp(L"") {}

// Without a successful Ersetze the temporary file is discarded here and the target stays as it
// was.
KvSicherDatei::~KvSicherDatei() {
    Verwerfe();
}

int KvSicherDatei::Beginne(const wchar_t* ziel, unsigned modus, unsigned attribute) {
    if (!ziel || m_hDatei != INVALID_HANDLE_VALUE) return 0;
    std::wstring voll, name;
    // A path without a name part, such as one ending in a backslash, cannot be a target.
    if (!VollerPfad(ziel, voll, name) || name.empty()) return 0;
    // The same directory means the same volume, so Ersetze can rename instead of copying. Example:
    // C:\x\a.dat gives C:\x\a.dat.tmp.
    std::wstring temp = voll + L".tmp";
    // Setting 0x100 and clearing 0x400 empties a leftover temporary file: 0x401 becomes 0x101.
    // modus must include write access, or Flush fails in Ersetze.
    if (!KvFile::Open(temp.c_str(), (modus | 0x100u) & ~0x400u, attribute)) return 0;
    // Recorded only after Open has worked; otherwise Verwerfe could delete a .tmp file that this
    // object did not create.
    m_Ziel = voll.c_str();
    m_Temp = temp.c_str();
    return 1;
}

// Close a KvDateiStream working on this file first: its buffered bytes are not known here and
// would be missing from the new file. When this returns 0, the target has not been replaced.
int KvSicherDatei::Ersetze() {
    if (m_hDatei == INVALID_HANDLE_VALUE) return 0;
    const wchar_t* temp = m_Temp;
    const wchar_t* ziel = m_Ziel;
    // Erst wenn alles auf der Platte ist, darf die alte Datei weichen.
    if (!Flush() || !Close()) {
        Verwerfe();
        return 0;
    }
    if (!::MoveFileExW(temp, ziel, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // DeleteFileW can overwrite the error code, so the one from the move is kept and put back
        // for the caller.
        DWORD fehler = GetLastError();
        ::DeleteFileW(temp);
        SetLastError(fehler);
        m_Temp = L"";
        return 0;
    }
    // An empty m_Temp means there is nothing to discard, so the destructor deletes nothing.
    m_Temp = L"";
    return 1;
}

// Closes before deleting, because no sharing mode from UebersetzeModus permits deletion while the
// file is open. It also works after a plain Close, and a repeated call finds m_Temp empty and does
// nothing.
void KvSicherDatei::Verwerfe() {
    if (m_hDatei != INVALID_HANDLE_VALUE) Close();
    const wchar_t* temp = m_Temp;
    if (temp && *temp) ::DeleteFileW(temp);
    m_Temp = L"";
}
