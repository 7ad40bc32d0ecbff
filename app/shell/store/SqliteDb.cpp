/*
 * Wraps an SQLite connection and a prepared statement and converts text between UTF-16 and UTF-8.
 * A statement is prepared on an open connection, given its values, stepped, and read column by
 * column while Schritt returns Zeile. Failures come back as false, Fehler or empty values; a
 * statement that could not be prepared holds null and answers that way throughout. Statements must
 * end before Schliesse, because sqlite3_close refuses a connection that still has some.
 */
#include "app/shell/store/SqliteDb.h"

#include <sqlite3.h>

#include <cwchar>

// ---------------------------------------------------------------- Verbindung

SqliteDb::~SqliteDb() {
    Schliesse();
}

// Creates the file if it does not exist. An open connection is refused, since overwriting m_pDb
// would lose its handle.
bool SqliteDb::Oeffne(const wchar_t* pfad) {
    if (m_pDb || !pfad) return false;
    sqlite3* db = nullptr;
    // Auch ein Fehlschlag liefert meist ein Handle, das geschlossen werden will.
    if (sqlite3_open16(pfad, &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    m_pDb = db;
    return true;
}

bool SqliteDb::OeffneVorhandene(const wchar_t* pfad) {
    if (m_pDb || !pfad) return false;
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is an error and not a new database. This function
    // takes the path as UTF-8, hence the conversion.
    if (sqlite3_open_v2(Utf8AusText(pfad).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    m_pDb = db;
    return true;
}

void SqliteDb::Schliesse() {
    if (!m_pDb) return;
    sqlite3_close(m_pDb);
    // Null marks the connection as closed, so the destructor may call this again and Oeffne may
    // follow.
    m_pDb = nullptr;
}

bool SqliteDb::Ausfuehren(const char* sql) {
    if (!m_pDb || !sql) return false;
    char* fehler = nullptr;
    const int rc = sqlite3_exec(m_pDb, sql, nullptr, nullptr, &fehler);
    // SQLite allocates the error text and the caller must free it; on success the pointer is null,
    // which sqlite3_free accepts.
    sqlite3_free(fehler);
    return rc == SQLITE_OK;
}

// Ask directly after the failed call, because a later call on the same connection can replace the
// code.
bool SqliteDb::DateiUnbrauchbar() const {
    if (!m_pDb) return false;
    // SQLITE_ERROR kommt beim Vorbereiten einer festen Anweisung nur von einem fremden Schema.
    const int code = sqlite3_errcode(m_pDb);
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR;
}

// ---------------------------------------------------------------- Anweisung

SqliteAnweisung::SqliteAnweisung(const SqliteDb& db, const char* sql) {
    if (!db.IstOffen() || !sql) return;
    if (sqlite3_prepare_v2(db.Get(), sql, -1, &m_pStmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_pStmt);
        m_pStmt = nullptr;
    }
}

SqliteAnweisung::~SqliteAnweisung() {
    // Does nothing for a statement that was not prepared, as sqlite3_finalize accepts null.
    sqlite3_finalize(m_pStmt);
}

bool SqliteAnweisung::BindeText(int nr, const std::string& utf8) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's string may end before Schritt.
    // Parameters count from 1, the columns in Text and Zahl from 0.
    return m_pStmt && sqlite3_bind_text(m_pStmt, nr, utf8.data(), static_cast<int>(utf8.size()),
                                        SQLITE_TRANSIENT) == SQLITE_OK;
}

bool SqliteAnweisung::BindeZahl(int nr, long long wert) {
    return m_pStmt && sqlite3_bind_int64(m_pStmt, nr, wert) == SQLITE_OK;
}

SqliteAnweisung::Ergebnis SqliteAnweisung::Schritt() {
    if (!m_pStmt) return Fehler;
    switch (sqlite3_step(m_pStmt)) {
    case SQLITE_ROW:
        return Zeile;
    case SQLITE_DONE:
        return Fertig;
    default:
        return Fehler;
    }
}

bool SqliteAnweisung::Ausfuehren() {
    Ergebnis e;
    // Rows are stepped over and dropped; only reaching the end without an error gives true.
    while ((e = Schritt()) == Zeile) {
    }
    return e == Fertig;
}

std::string SqliteAnweisung::Text(int spalte) const {
    if (!m_pStmt) return {};
    // The text is fetched before its length, so that sqlite3_column_bytes counts the UTF-8 form.
    // An SQL NULL gives an empty string.
    const unsigned char* text = sqlite3_column_text(m_pStmt, spalte);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(m_pStmt, spalte)));
}

long long SqliteAnweisung::Zahl(int spalte) const {
    return m_pStmt ? sqlite3_column_int64(m_pStmt, spalte) : 0;
}

int SqliteAnweisung::Spalten() const {
    return m_pStmt ? sqlite3_column_count(m_pStmt) : 0;
}

// ---------------------------------------------------------------- UTF-8

std::string Utf8AusText(const wchar_t* text) {
    if (!text || !*text) return {};
    const int laenge = static_cast<int>(std::wcslen(text));
    // The first call only measures, the second fills. The length excludes the terminator, so none
    // ends up in the result; "Ä" is one character and two bytes.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, laenge, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return {};
    std::string utf8(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, laenge, utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}

KvStringW TextAusUtf8(const std::string& utf8, size_t maxBytes) {
    size_t n = utf8.size() < maxBytes ? utf8.size() : maxBytes;
    // Nicht mitten in einem Zeichen enden: Folgebytes (10xxxxxx) samt ihrem Startbyte zurücknehmen.
    if (n < utf8.size()) {
        // utf8[n] is the first byte cut off. For "aä" (61 C3 A4) and a limit of 2 that is A4, so n
        // drops to 1, where C3 ends the loop and "a" remains.
        while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80)
            --n;
    }
    KvStringW text(L"");
    if (n == 0) return text;
    const int zeichen = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(n), nullptr, 0);
    if (zeichen <= 0) return text;
    std::wstring breit(static_cast<size_t>(zeichen), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(n), breit.data(), zeichen);
    text = breit.c_str();
    return text;
}
