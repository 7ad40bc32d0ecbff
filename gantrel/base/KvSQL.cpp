/*
 * Wraps the wide-character ODBC API in an object that holds one connection. Connect and
 * DriverConnect build environment, connection and statement handle as one set; copies of the
 * object share that set and the last holder releases it. Calls routed through the Auf... templates
 * clear m_Status, take the caller's handle or else the object's own where one exists, run the ODBC
 * function and leave the first diagnostic record as text in m_Status on an error or warning. Own
 * handles exist only after a successful Connect or DriverConnect, so calls that rely on them must
 * come later.
 */
#include "gantrel/base/KvSQL.h"

#include <cwchar>
#include <new>

static_assert(sizeof(SQLWCHAR) == sizeof(wchar_t), "ODBC-Breitzeichen sind UTF-16");

namespace {

const wchar_t* const SchonVerbunden = L"schon verbunden";

// Only reinterprets the pointer, so a null pointer stays null and output buffers are written in
// place. The size check above is what makes this cast usable for both directions.
SQLWCHAR* W(wchar_t* text) {
    return reinterpret_cast<SQLWCHAR*>(text);
}

} // namespace

// Owns the three handles of one connection. KvSQL holds it through a shared_ptr, so the destructor
// runs once, when the last object sharing the connection lets go.
struct KvSQL::Verbindung {
    SQLHENV hUmgebung = nullptr;
    SQLHDBC hVerbindung = nullptr;
    SQLHSTMT hAnweisung = nullptr;
    bool bAngemeldet = false; // die Verbindung steht: vor dem Freigeben trennen

    Verbindung() = default;
    // A copied set would free the same handles a second time, so sharing goes through the pointer
    // only.
    Verbindung(const Verbindung&) = delete;
    Verbindung& operator=(const Verbindung&) = delete;
    // Releases from the inside out: ODBC refuses to free a connection that is still connected, or
    // an environment that still has connections. Null handles are skipped, so a set that was only
    // partly built can be destroyed as well.
    ~Verbindung() {
        if (hAnweisung) SQLFreeHandle(SQL_HANDLE_STMT, hAnweisung);
        if (bAngemeldet) SQLDisconnect(hVerbindung);
        if (hVerbindung) SQLFreeHandle(SQL_HANDLE_DBC, hVerbindung);
        if (hUmgebung) SQLFreeHandle(SQL_HANDLE_ENV, hUmgebung);
    }
};

KvSQL::KvSQL() : m_hTreiberUmgebung(nullptr), m_bVerbunden(false) {}

// The copy shares the connection and its statement handle, so a cursor opened through one object
// is seen by the other. The driver environment is not shared: each object frees its own in the
// destructor, so the copy starts with none.
KvSQL::KvSQL(const KvSQL& quelle)
    : m_pVerbindung(quelle.m_pVerbindung), m_hTreiberUmgebung(nullptr), m_bVerbunden(quelle.m_bVerbunden),
      m_Status(quelle.m_Status) {}

// Drops the connection held so far, which ends it if no other object shares it. The target keeps
// its own m_hTreiberUmgebung, since that handle belongs to one object alone.
KvSQL& KvSQL::operator=(const KvSQL& quelle) {
    if (this == &quelle) return *this;
    m_pVerbindung = quelle.m_pVerbindung;
    m_bVerbunden = quelle.m_bVerbunden;
    m_Status = quelle.m_Status;
    return *this;
}

// The driver environment is independent of the connection set, so it has to be freed here
// separately; the connection itself survives if another copy still holds it.
KvSQL::~KvSQL() {
    m_pVerbindung.reset();
    if (m_hTreiberUmgebung) SQLFreeHandle(SQL_HANDLE_ENV, m_hTreiberUmgebung);
}

// This accessor and the next two return null while no connection set exists; callers use that as
// the test for "not connected".
SQLHENV KvSQL::Umgebung() const {
    return m_pVerbindung ? m_pVerbindung->hUmgebung : nullptr;
}

SQLHDBC KvSQL::Verbindungshandle() const {
    return m_pVerbindung ? m_pVerbindung->hVerbindung : nullptr;
}

void* KvSQL::GetStateHandle() const {
    return m_pVerbindung ? m_pVerbindung->hAnweisung : nullptr;
}

// ------------------------------------------------------------ Verbinden

// Baut Umgebung, Verbindung und Anweisung in einem neuen Satz auf; nur wenn alles steht, übernimmt das
// Objekt ihn. Scheitert ein Schritt, gibt der Satz frei, was schon da war.
template <class F> SQLRETURN KvSQL::Verbinde(F verbinde) {
    // The set stays local until the end: on an early return its destructor cleans up. Diagnostics
    // therefore have to be read into m_Status before returning, while the handles are still alive.
    auto neu = std::make_shared<Verbindung>();
    // Ohne Treibermanager liefert Wine hier weder SQL_ERROR noch ein Handle: beides zählt als Fehlschlag.
    SQLRETURN r = SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &neu->hUmgebung);
    if (!SQL_SUCCEEDED(r) || !neu->hUmgebung) {
        // Reset so that the destructor does not try to free whatever a failed call may have left
        // in the handle.
        neu->hUmgebung = nullptr;
        m_Status = L"Konnte kein Environment Handle erstellen";
        return SQL_ERROR;
    }
    // The version must be set before a connection handle can be allocated from the environment.
    // Declaring ODBC 2 also means that diagnostics carry the 2.x SQLSTATE codes, such as S1000
    // instead of HY000.
    r = SQLSetEnvAttr(neu->hUmgebung, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC2), 0);
    if (!SQL_SUCCEEDED(r)) {
        m_Status = L"Fehler beim setzen der Environment Attribute";
        return SQL_ERROR;
    }
    r = SQLAllocHandle(SQL_HANDLE_DBC, neu->hUmgebung, &neu->hVerbindung);
    if (!SQL_SUCCEEDED(r) || !neu->hVerbindung) {
        neu->hVerbindung = nullptr;
        m_Status = GetHandleStatus(SQL_HANDLE_ENV, neu->hUmgebung, 1);
        return SQL_ERROR;
    }
    r = verbinde(neu->hVerbindung);
    // Any result but SQL_SUCCESS has its diagnostic read, but only SQL_SUCCESS_WITH_INFO goes on.
    // In that case the warning stays in m_Status although the method finally returns SQL_SUCCESS.
    // Other codes go back unchanged, for example SQL_NO_DATA when the user cancels the driver's
    // dialog.
    if (r != SQL_SUCCESS) {
        m_Status = GetHandleStatus(SQL_HANDLE_DBC, neu->hVerbindung, 1);
        if (r != SQL_SUCCESS_WITH_INFO) return r;
    }
    // Set before the statement is allocated, so that a failure in the next step still disconnects
    // before the connection handle is freed.
    neu->bAngemeldet = true;
    r = SQLAllocHandle(SQL_HANDLE_STMT, neu->hVerbindung, &neu->hAnweisung);
    if (!SQL_SUCCEEDED(r) || !neu->hAnweisung) {
        neu->hAnweisung = nullptr;
        m_Status = GetHandleStatus(SQL_HANDLE_DBC, neu->hVerbindung, 1);
        return r == SQL_SUCCESS_WITH_INFO ? SQL_ERROR : r;
    }
    // From here the object shares ownership; the flag and the pointer are set together, after the
    // last step that can fail.
    m_pVerbindung = std::move(neu);
    m_bVerbunden = true;
    return SQL_SUCCESS;
}

SQLRETURN KvSQL::Connect(wchar_t* quelle, short quelleLaenge, wchar_t* benutzer, short benutzerLaenge,
                         wchar_t* kennwort, short kennwortLaenge) {
    m_Status.Empty();
    if (m_bVerbunden) {
        m_Status = SchonVerbunden;
        return SQL_ERROR;
    }
    // The lambda may capture by reference because Verbinde calls it before returning. The lengths
    // are handed on as given, so SQL_NTS works for terminated strings.
    return Verbinde([&](SQLHDBC dbc) {
        return SQLConnectW(dbc, W(quelle), quelleLaenge, W(benutzer), benutzerLaenge, W(kennwort),
                           kennwortLaenge);
    });
}

SQLRETURN KvSQL::DriverConnect(HWND fenster, wchar_t* verbindung, unsigned short vervollstaendigen,
                               wchar_t* ausgabe, short ausgabeLaenge) {
    m_Status.Empty();
    // A null pointer counts as an empty text of length 0. The search stops at MaxVerbindungstext,
    // so a result equal to the limit means no terminator was found within it, and the text is
    // refused before any handle is created.
    size_t laenge = verbindung ? wcsnlen(verbindung, MaxVerbindungstext) : 0;
    if (laenge >= MaxVerbindungstext) {
        m_Status = L"Eingabestring enthält Fehler";
        return SQL_ERROR;
    }
    if (m_bVerbunden) {
        m_Status = L"schon verbunden -> bite erst trennen";
        return SQL_ERROR;
    }
    return Verbinde([&](SQLHDBC dbc) {
        // Receives the length of the completed connection string, which is not reported to the
        // caller; ausgabe itself is filled directly by the driver manager.
        SQLSMALLINT ausgegeben = 0;
        return SQLDriverConnectW(dbc, fenster, W(verbindung), static_cast<SQLSMALLINT>(laenge), W(ausgabe),
                                 ausgabeLaenge, &ausgegeben, vervollstaendigen);
    });
}

// Works on a connection handle that the caller allocated and keeps. The object does not take it
// over, so m_pVerbindung stays as it was and calls with a null handle do not reach this
// connection: pass its handles explicitly.
SQLRETURN KvSQL::BrowseConnect(void* verbindung, wchar_t* text, short laenge, short* ergebnisLaenge) {
    m_Status.Empty();
    if (m_bVerbunden) {
        m_Status = SchonVerbunden;
        return SQL_ERROR;
    }
    wchar_t ergebnis[4096] = {};
    SQLRETURN r = SQLBrowseConnectW(verbindung, W(text), laenge, W(ergebnis), 4096, ergebnisLaenge);
    // Browsing takes several rounds. SQL_NEED_DATA means attributes are still missing: the
    // driver's request is left in m_Status, and the caller calls again with the values filled in.
    // m_bVerbunden stays 0 until a round succeeds.
    if (r == SQL_NEED_DATA) {
        ergebnis[4095] = 0;
        m_Status = ergebnis;
        return r;
    }
    // Only the flag is set here. It makes further connect calls on this object fail until
    // Disconnect clears it.
    if (SQL_SUCCEEDED(r)) m_bVerbunden = true;
    if (r != SQL_SUCCESS) m_Status = GetHandleStatus(SQL_HANDLE_DBC, verbindung, 1);
    return r;
}

// Gives up this object's share. The database connection ends only when no copy holds the set any
// more; the other copies keep their own flag and go on working. For a connection made by
// BrowseConnect only the flag is cleared.
void KvSQL::Disconnect() {
    m_pVerbindung.reset();
    m_bVerbunden = false;
}

// ------------------------------------------------------------ Handles

SQLRETURN KvSQL::AllocHandle(short typ, void* eingabe, void** ausgabe) {
    // Hands the new handle to the caller, who has to free it with the matching FreeHandle...
    // method. m_Status is not touched by these allocation and release calls, so only the return
    // code tells of a failure.
    return SQLAllocHandle(typ, eingabe, ausgabe);
}

// Creates a further statement on the object's own connection, for instance to run a second query
// while the first cursor is open. The handle is passed as the last argument of the statement
// methods and becomes invalid when the connection is closed, because SQLDisconnect frees its
// statements.
SQLRETURN KvSQL::AllocStmt(void** ausgabe) {
    SQLHDBC dbc = Verbindungshandle();
    if (!dbc) return SQL_ERROR;
    return SQLAllocHandle(SQL_HANDLE_STMT, dbc, ausgabe);
}

SQLRETURN KvSQL::AllocDESC(void** ausgabe) {
    SQLHDBC dbc = Verbindungshandle();
    if (!dbc) return SQL_ERROR;
    return SQLAllocHandle(SQL_HANDLE_DESC, dbc, ausgabe);
}

// Refused while the object has an environment from its connection. The version is an integer
// carried in the pointer itself, not an address. If setting it fails, *ausgabe already holds an
// allocated environment that the caller still has to free.
SQLRETURN KvSQL::AllocEnv(void* version, void** ausgabe) {
    if (Umgebung()) return SQL_ERROR;
    SQLRETURN r = SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, ausgabe);
    if (!SQL_SUCCEEDED(r)) return r;
    return SQLSetEnvAttr(*ausgabe, SQL_ATTR_ODBC_VERSION, version, 0);
}

SQLRETURN KvSQL::FreeHandleENV(void* handle) {
    return SQLFreeHandle(SQL_HANDLE_ENV, handle);
}

SQLRETURN KvSQL::FreeHandleDBC(void* handle) {
    return SQLFreeHandle(SQL_HANDLE_DBC, handle);
}

// Meant for statements from AllocStmt or AllocHandle. The handle returned by GetStateHandle
// belongs to the connection set, whose destructor frees it.
SQLRETURN KvSQL::FreeHandleSTMT(void* handle) {
    return SQLFreeHandle(SQL_HANDLE_STMT, handle);
}

SQLRETURN KvSQL::FreeHandleDESC(void* handle) {
    return SQLFreeHandle(SQL_HANDLE_DESC, handle);
}

// ------------------------------------------------------------ Status und Diagnose

KvStringW KvSQL::GetHandleStatus(short typ, void* handle, short satz) {
    // Clears m_Status even when called from outside. Internal callers assign the returned text to
    // m_Status afterwards, so for them the clearing has no lasting effect.
    m_Status.Empty();
    // Five characters of SQLSTATE plus the terminator.
    SQLWCHAR zustand[6] = {};
    SQLINTEGER nativ = 0;
    SQLSMALLINT laenge = 0;
    // The first call passes no buffer and only asks for the message length; the second one below
    // fetches the text.
    SQLRETURN r = SQLGetDiagRecW(typ, handle, satz, zustand, &nativ, nullptr, 0, &laenge);
    if (r == SQL_ERROR || r == SQL_INVALID_HANDLE)
        return KvStringW(L"Fehler bei der Abfrage, falsches Handle oder Rec Nummer war negativ");
    if (r == SQL_NO_DATA) return KvStringW(L"Keine Daten");
    if (laenge < 0) laenge = 0;
    // The buffer size is passed as a SQLSMALLINT, and length plus terminator must fit into it:
    // 32766 + 1 = 32767 is the largest value. A message of 40 characters gets a buffer of 41.
    if (laenge > 32766) laenge = 32766;
    std::unique_ptr<wchar_t[]> meldung(new (std::nothrow) wchar_t[laenge + 1]);
    if (!meldung) return KvStringW(L"Fehler bei Speicherreservierung");
    meldung[0] = 0;
    SQLSMALLINT gelesen = 0;
    SQLGetDiagRecW(typ, handle, satz, zustand, &nativ, W(meldung.get()), static_cast<SQLSMALLINT>(laenge + 1),
                   &gelesen);
    // Terminates the text at the measured length whatever the second call did; if it wrote
    // nothing, meldung[0] = 0 above yields an empty message.
    meldung[laenge] = 0;
    zustand[5] = 0;
    KvStringW text;
    // The native code is printed in hexadecimal without a sign: 255 appears as ff, -1 as ffffffff.
    text.Format(L"SQLState = %s ; NativeCode = %x ; ErrorMsg = %s", reinterpret_cast<wchar_t*>(zustand),
                static_cast<unsigned int>(nativ), meldung.get());
    return text;
}

// The first parameter is ignored; the handle type is fixed and record 1 is always read. Without a
// handle and without a connection ODBC gets a null handle, and the returned text is the one for a
// wrong handle. The two methods below work the same way.
KvStringW KvSQL::GetEnvStatus(short, void* handle) {
    return GetHandleStatus(SQL_HANDLE_ENV, handle ? handle : Umgebung(), 1);
}

KvStringW KvSQL::GetConnectStatus(short, void* handle) {
    return GetHandleStatus(SQL_HANDLE_DBC, handle ? handle : Verbindungshandle(), 1);
}

KvStringW KvSQL::GetSTMStatus(short, void* handle) {
    return GetHandleStatus(SQL_HANDLE_STMT, handle ? handle : GetStateHandle(), 1);
}

// Passes the raw record through and leaves m_Status alone, so a text stored by an earlier call
// survives. Use it to read records after the first one.
SQLRETURN KvSQL::GetDiagRec(short typ, void* handle, short satz, wchar_t* zustand, SQLINTEGER* nativ,
                            wchar_t* meldung, short pufferLaenge, short* textLaenge) {
    return SQLGetDiagRecW(typ, handle, satz, W(zustand), nativ, W(meldung), pufferLaenge, textLaenge);
}

SQLRETURN KvSQL::GetDiagField(short typ, void* handle, short satz, short feld, void* info, short pufferLaenge,
                              short* laenge) {
    return SQLGetDiagFieldW(typ, handle, satz, feld, info, pufferLaenge, laenge);
}

SQLRETURN KvSQL::GetENVDiagField(short satz, short feld, void* info, short pufferLaenge, short* laenge) {
    return GetDiagField(SQL_HANDLE_ENV, Umgebung(), satz, feld, info, pufferLaenge, laenge);
}

SQLRETURN KvSQL::GetDBCDiagField(short satz, short feld, void* info, short pufferLaenge, short* laenge) {
    return GetDiagField(SQL_HANDLE_DBC, Verbindungshandle(), satz, feld, info, pufferLaenge, laenge);
}

SQLRETURN KvSQL::GetSTMDiagField(short satz, short feld, void* info, short pufferLaenge, short* laenge) {
    return GetDiagField(SQL_HANDLE_STMT, GetStateHandle(), satz, feld, info, pufferLaenge, laenge);
}

// ------------------------------------------------------------ Durchgereichte Aufrufe

SQLRETURN KvSQL::Merke(SQLSMALLINT typ, SQLHANDLE handle, SQLRETURN ergebnis) {
    // Has to run directly after the ODBC call, since the next call on the same handle replaces its
    // diagnostics. Other codes such as SQL_NO_DATA, SQL_NEED_DATA or SQL_INVALID_HANDLE store
    // nothing, so m_Status stays empty, as the callers cleared it before.
    if (ergebnis == SQL_ERROR || ergebnis == SQL_SUCCESS_WITH_INFO)
        m_Status = GetHandleStatus(typ, handle, 1);
    return ergebnis;
}

// A null anweisung selects the object's own statement. Arguments are copied, but pointers among
// them still refer to the caller's buffers. The ODBC call is an argument of Merke and is therefore
// finished before Merke looks at the diagnostics. Without a connection the function gets a null
// handle.
template <class F, class... A> SQLRETURN KvSQL::AufAnweisung(void* anweisung, F f, A... a) {
    m_Status.Empty();
    SQLHSTMT h = anweisung ? anweisung : GetStateHandle();
    return Merke(SQL_HANDLE_STMT, h, f(h, a...));
}

template <class F, class... A> SQLRETURN KvSQL::AufVerbindung(void* verbindung, F f, A... a) {
    m_Status.Empty();
    SQLHDBC h = verbindung ? verbindung : Verbindungshandle();
    return Merke(SQL_HANDLE_DBC, h, f(h, a...));
}

template <class F, class... A> SQLRETURN KvSQL::AufUmgebung(void* umgebung, F f, A... a) {
    m_Status.Empty();
    SQLHENV h = umgebung ? umgebung : Umgebung();
    return Merke(SQL_HANDLE_ENV, h, f(h, a...));
}

// There is no own descriptor to fall back on, so the caller must supply the handle, for example
// from AllocDESC or GetStmtAttr.
template <class F, class... A> SQLRETURN KvSQL::AufDeskriptor(void* deskriptor, F f, A... a) {
    m_Status.Empty();
    return Merke(SQL_HANDLE_DESC, deskriptor, f(deskriptor, a...));
}

// ODBC keeps the addresses: ziel and laenge are written by later fetches, so both must stay alive
// until the column is unbound or the statement is freed.
SQLRETURN KvSQL::BindCol(SQLUSMALLINT spalte, SQLSMALLINT zielTyp, SQLPOINTER ziel, SQLLEN pufferLaenge,
                         SQLLEN* laenge, void* anweisung) {
    return AufAnweisung(anweisung, SQLBindCol, spalte, zielTyp, ziel, pufferLaenge, laenge);
}

// The value is read at execution, not here. wert and laenge must therefore still be valid, and
// hold the wanted content, when Execute or ExecDirect runs.
SQLRETURN KvSQL::BindParameter(SQLUSMALLINT parameter, SQLSMALLINT richtung, SQLSMALLINT wertTyp,
                               SQLSMALLINT sqlTyp, SQLULEN spaltenGroesse, SQLSMALLINT nachkomma,
                               SQLPOINTER wert, SQLLEN pufferLaenge, SQLLEN* laenge, void* anweisung) {
    return AufAnweisung(anweisung, SQLBindParameter, parameter, richtung, wertTyp, sqlTyp, spaltenGroesse,
                        nachkomma, wert, pufferLaenge, laenge);
}

SQLRETURN KvSQL::BulkOperations(SQLSMALLINT operation, void* anweisung) {
    return AufAnweisung(anweisung, SQLBulkOperations, operation);
}

SQLRETURN KvSQL::Cancel(void* anweisung) {
    return AufAnweisung(anweisung, SQLCancel);
}

// Reports an error if no cursor is open; FreeStmt with SQL_CLOSE does the same job without that
// error.
SQLRETURN KvSQL::CloseCursor(void* anweisung) {
    return AufAnweisung(anweisung, SQLCloseCursor);
}

SQLRETURN KvSQL::ColAttribute(SQLUSMALLINT spalte, SQLUSMALLINT feld, SQLPOINTER text,
                              SQLSMALLINT pufferLaenge, SQLSMALLINT* textLaenge, SQLLEN* zahl,
                              void* anweisung) {
    return AufAnweisung(anweisung, SQLColAttributeW, spalte, feld, text, pufferLaenge, textLaenge, zahl);
}

SQLRETURN KvSQL::ColumnPrivileges(wchar_t* katalog, SQLSMALLINT katalogLaenge, wchar_t* schema,
                                  SQLSMALLINT schemaLaenge, wchar_t* tabelle, SQLSMALLINT tabelleLaenge,
                                  wchar_t* spalte, SQLSMALLINT spalteLaenge, void* anweisung) {
    return AufAnweisung(anweisung, SQLColumnPrivilegesW, W(katalog), katalogLaenge, W(schema), schemaLaenge,
                        W(tabelle), tabelleLaenge, W(spalte), spalteLaenge);
}

// Like the other catalogue methods, this produces an ordinary result set on the chosen statement,
// read with Fetch and GetData. A cursor still open on that statement must be closed first.
SQLRETURN KvSQL::Columns(wchar_t* katalog, SQLSMALLINT katalogLaenge, wchar_t* schema,
                         SQLSMALLINT schemaLaenge, wchar_t* tabelle, SQLSMALLINT tabelleLaenge,
                         wchar_t* spalte, SQLSMALLINT spalteLaenge, void* anweisung) {
    return AufAnweisung(anweisung, SQLColumnsW, W(katalog), katalogLaenge, W(schema), schemaLaenge,
                        W(tabelle), tabelleLaenge, W(spalte), spalteLaenge);
}

SQLRETURN KvSQL::DescribeCol(SQLUSMALLINT spalte, wchar_t* name, SQLSMALLINT pufferLaenge,
                             SQLSMALLINT* nameLaenge, SQLSMALLINT* datenTyp, SQLULEN* groesse,
                             SQLSMALLINT* nachkomma, SQLSMALLINT* nullbar, void* anweisung) {
    return AufAnweisung(anweisung, SQLDescribeColW, spalte, W(name), pufferLaenge, nameLaenge, datenTyp,
                        groesse, nachkomma, nullbar);
}

SQLRETURN KvSQL::DescribeParam(SQLUSMALLINT parameter, SQLSMALLINT* datenTyp, SQLULEN* groesse,
                               SQLSMALLINT* nachkomma, SQLSMALLINT* nullbar, void* anweisung) {
    return AufAnweisung(anweisung, SQLDescribeParam, parameter, datenTyp, groesse, nachkomma, nullbar);
}

SQLRETURN KvSQL::ExecDirect(wchar_t* text, void* anweisung) {
    m_Status.Empty();
    if (!text) {
        m_Status = L"Keine SQL-Anweisung angegeben";
        return SQL_ERROR;
    }
    // Gekürzt ausgeführt könnte eine Anweisung etwas ganz anderes tun (ein DELETE ohne sein WHERE).
    size_t laenge = wcsnlen(text, MaxAnweisung + 1);
    // The search covers one character more than allowed, to tell the limit from an overrun: a text
    // of exactly MaxAnweisung characters yields that length and runs, one character more yields
    // MaxAnweisung + 1 and is refused.
    if (laenge > MaxAnweisung) {
        m_Status = L"SQL-Anweisung zu lang (mehr als 65536 Zeichen), nicht ausgeführt";
        return SQL_ERROR;
    }
    return AufAnweisung(anweisung, SQLExecDirectW, W(text), static_cast<SQLINTEGER>(laenge));
}

// Runs what Prepare left on the same statement. SQL_NEED_DATA means parameters are supplied at
// execution: call ParamData, send the pieces with PutData, then ParamData again until it no longer
// returns SQL_NEED_DATA.
SQLRETURN KvSQL::Execute(void* anweisung) {
    return AufAnweisung(anweisung, SQLExecute);
}

SQLRETURN KvSQL::ExtendedFetch(SQLUSMALLINT richtung, SQLLEN versatz, SQLULEN* zeilen,
                               SQLUSMALLINT* zeilenStatus, void* anweisung) {
    return AufAnweisung(anweisung, SQLExtendedFetch, richtung, versatz, zeilen, zeilenStatus);
}

// The end of the result set arrives as SQL_NO_DATA with an empty m_Status, which separates it from
// a failure.
SQLRETURN KvSQL::Fetch(void* anweisung) {
    return AufAnweisung(anweisung, SQLFetch);
}

SQLRETURN KvSQL::FetchScroll(SQLSMALLINT richtung, SQLLEN versatz, void* anweisung) {
    return AufAnweisung(anweisung, SQLFetchScroll, richtung, versatz);
}

SQLRETURN KvSQL::ForeignKeys(wchar_t* pkKatalog, SQLSMALLINT pkKatalogLaenge, wchar_t* pkSchema,
                             SQLSMALLINT pkSchemaLaenge, wchar_t* pkTabelle, SQLSMALLINT pkTabelleLaenge,
                             wchar_t* fkKatalog, SQLSMALLINT fkKatalogLaenge, wchar_t* fkSchema,
                             SQLSMALLINT fkSchemaLaenge, wchar_t* fkTabelle, SQLSMALLINT fkTabelleLaenge,
                             void* anweisung) {
    return AufAnweisung(anweisung, SQLForeignKeysW, W(pkKatalog), pkKatalogLaenge, W(pkSchema),
                        pkSchemaLaenge, W(pkTabelle), pkTabelleLaenge, W(fkKatalog), fkKatalogLaenge,
                        W(fkSchema), fkSchemaLaenge, W(fkTabelle), fkTabelleLaenge);
}

// The option decides what is released. SQL_DROP frees the handle itself and so does not suit the
// object's own statement, which the connection set still frees; SQL_CLOSE, SQL_UNBIND and
// SQL_RESET_PARAMS keep it usable.
SQLRETURN KvSQL::FreeStmt(SQLUSMALLINT option, void* anweisung) {
    return AufAnweisung(anweisung, SQLFreeStmt, option);
}

SQLRETURN KvSQL::GetData(SQLUSMALLINT spalte, SQLSMALLINT zielTyp, SQLPOINTER ziel, SQLLEN pufferLaenge,
                         SQLLEN* laenge, void* anweisung) {
    return AufAnweisung(anweisung, SQLGetData, spalte, zielTyp, ziel, pufferLaenge, laenge);
}

SQLRETURN KvSQL::GetStmtAttr(SQLINTEGER attribut, SQLPOINTER wert, SQLINTEGER pufferLaenge,
                             SQLINTEGER* laenge, void* anweisung) {
    return AufAnweisung(anweisung, SQLGetStmtAttrW, attribut, wert, pufferLaenge, laenge);
}

SQLRETURN KvSQL::GetTypeInfo(SQLSMALLINT datenTyp, void* anweisung) {
    return AufAnweisung(anweisung, SQLGetTypeInfoW, datenTyp);
}

// Moves to the next result of a batch and discards the rest of the current one; SQL_NO_DATA means
// there are no more.
SQLRETURN KvSQL::MoreResults(void* anweisung) {
    return AufAnweisung(anweisung, SQLMoreResults);
}

SQLRETURN KvSQL::NumParams(SQLSMALLINT* anzahl, void* anweisung) {
    return AufAnweisung(anweisung, SQLNumParams, anzahl);
}

SQLRETURN KvSQL::NumResultCols(SQLSMALLINT* anzahl, void* anweisung) {
    return AufAnweisung(anweisung, SQLNumResultCols, anzahl);
}

SQLRETURN KvSQL::ParamData(SQLPOINTER* wert, void* anweisung) {
    return AufAnweisung(anweisung, SQLParamData, wert);
}

// The length goes to ODBC as given, SQL_NTS included; the length limit of ExecDirect is not
// applied here.
SQLRETURN KvSQL::Prepare(wchar_t* text, SQLINTEGER laenge, void* anweisung) {
    return AufAnweisung(anweisung, SQLPrepareW, W(text), laenge);
}

SQLRETURN KvSQL::PrimaryKeys(wchar_t* katalog, SQLSMALLINT katalogLaenge, wchar_t* schema,
                             SQLSMALLINT schemaLaenge, wchar_t* tabelle, SQLSMALLINT tabelleLaenge,
                             void* anweisung) {
    return AufAnweisung(anweisung, SQLPrimaryKeysW, W(katalog), katalogLaenge, W(schema), schemaLaenge,
                        W(tabelle), tabelleLaenge);
}

SQLRETURN KvSQL::ProcedureColumns(wchar_t* katalog, SQLSMALLINT katalogLaenge, wchar_t* schema,
                                  SQLSMALLINT schemaLaenge, wchar_t* prozedur, SQLSMALLINT prozedurLaenge,
                                  wchar_t* spalte, SQLSMALLINT spalteLaenge, void* anweisung) {
    return AufAnweisung(anweisung, SQLProcedureColumnsW, W(katalog), katalogLaenge, W(schema), schemaLaenge,
                        W(prozedur), prozedurLaenge, W(spalte), spalteLaenge);
}

SQLRETURN KvSQL::Procedures(wchar_t* katalog, SQLSMALLINT katalogLaenge, wchar_t* schema,
                            SQLSMALLINT schemaLaenge, wchar_t* prozedur, SQLSMALLINT prozedurLaenge,
                            void* anweisung) {
    return AufAnweisung(anweisung, SQLProceduresW, W(katalog), katalogLaenge, W(schema), schemaLaenge,
                        W(prozedur), prozedurLaenge);
}

SQLRETURN KvSQL::PutData(SQLPOINTER daten, SQLLEN laenge, void* anweisung) {
    return AufAnweisung(anweisung, SQLPutData, daten, laenge);
}

SQLRETURN KvSQL::RowCount(SQLLEN* anzahl, void* anweisung) {
    return AufAnweisung(anweisung, SQLRowCount, anzahl);
}

SQLRETURN KvSQL::SetCursorName(wchar_t* name, SQLSMALLINT laenge, void* anweisung) {
    return AufAnweisung(anweisung, SQLSetCursorNameW, W(name), laenge);
}

SQLRETURN KvSQL::SetPos(SQLSETPOSIROW zeile, SQLUSMALLINT operation, SQLUSMALLINT sperre, void* anweisung) {
    return AufAnweisung(anweisung, SQLSetPos, zeile, operation, sperre);
}

SQLRETURN KvSQL::SetStmtAttr(SQLINTEGER attribut, SQLPOINTER wert, SQLINTEGER laenge, void* anweisung) {
    return AufAnweisung(anweisung, SQLSetStmtAttrW, attribut, wert, laenge);
}

SQLRETURN KvSQL::SpecialColumns(SQLUSMALLINT art, wchar_t* katalog, SQLSMALLINT katalogLaenge,
                                wchar_t* schema, SQLSMALLINT schemaLaenge, wchar_t* tabelle,
                                SQLSMALLINT tabelleLaenge, SQLUSMALLINT bereich, SQLUSMALLINT nullbar,
                                void* anweisung) {
    return AufAnweisung(anweisung, SQLSpecialColumnsW, art, W(katalog), katalogLaenge, W(schema),
                        schemaLaenge, W(tabelle), tabelleLaenge, bereich, nullbar);
}

SQLRETURN KvSQL::Statistics(wchar_t* katalog, SQLSMALLINT katalogLaenge, wchar_t* schema,
                            SQLSMALLINT schemaLaenge, wchar_t* tabelle, SQLSMALLINT tabelleLaenge,
                            SQLUSMALLINT eindeutig, SQLUSMALLINT genauigkeit, void* anweisung) {
    return AufAnweisung(anweisung, SQLStatisticsW, W(katalog), katalogLaenge, W(schema), schemaLaenge,
                        W(tabelle), tabelleLaenge, eindeutig, genauigkeit);
}

SQLRETURN KvSQL::TablePrivileges(wchar_t* katalog, SQLSMALLINT katalogLaenge, wchar_t* schema,
                                 SQLSMALLINT schemaLaenge, wchar_t* tabelle, SQLSMALLINT tabelleLaenge,
                                 void* anweisung) {
    return AufAnweisung(anweisung, SQLTablePrivilegesW, W(katalog), katalogLaenge, W(schema), schemaLaenge,
                        W(tabelle), tabelleLaenge);
}

SQLRETURN KvSQL::Tables(wchar_t* katalog, SQLSMALLINT katalogLaenge, wchar_t* schema,
                        SQLSMALLINT schemaLaenge, wchar_t* tabelle, SQLSMALLINT tabelleLaenge, wchar_t* typ,
                        SQLSMALLINT typLaenge, void* anweisung) {
    return AufAnweisung(anweisung, SQLTablesW, W(katalog), katalogLaenge, W(schema), schemaLaenge, W(tabelle),
                        tabelleLaenge, W(typ), typLaenge);
}

// Returns the name itself, so failure has to be signalled in the same channel: the text
// "SQL_ERROR" comes back and the reason is in m_Status.
KvStringW KvSQL::GetCursorName(void* anweisung) {
    m_Status.Empty();
    SQLHSTMT h = anweisung ? anweisung : GetStateHandle();
    const KvStringW fehler(L"SQL_ERROR");
    SQLSMALLINT laenge = 0;
    // Asks for the length only, as in GetHandleStatus, with the same limit so that length plus
    // terminator fits a SQLSMALLINT.
    SQLRETURN r = SQLGetCursorNameW(h, nullptr, 0, &laenge);
    if (r == SQL_ERROR || r == SQL_INVALID_HANDLE) {
        m_Status = GetHandleStatus(SQL_HANDLE_STMT, h, 1);
        return fehler;
    }
    if (laenge < 0) laenge = 0;
    if (laenge > 32766) laenge = 32766;
    std::unique_ptr<wchar_t[]> name(new (std::nothrow) wchar_t[laenge + 1]);
    if (!name) {
        m_Status = L"Fehler bei Speicherreservierung";
        return fehler;
    }
    name[0] = 0;
    r = SQLGetCursorNameW(h, W(name.get()), static_cast<SQLSMALLINT>(laenge + 1), &laenge);
    if (!SQL_SUCCEEDED(r)) {
        m_Status = GetHandleStatus(SQL_HANDLE_STMT, h, 1);
        return fehler;
    }
    // A warning does not spoil the result: the name is returned and the message is kept in
    // m_Status.
    if (r == SQL_SUCCESS_WITH_INFO) m_Status = GetHandleStatus(SQL_HANDLE_STMT, h, 1);
    return KvStringW(name.get());
}

// The own connection handle exists only once connected. Attributes that must be set before
// connecting therefore need an explicit handle.
SQLRETURN KvSQL::SetConnectAttr(SQLINTEGER attribut, SQLPOINTER wert, SQLINTEGER laenge, void* verbindung) {
    return AufVerbindung(verbindung, SQLSetConnectAttrW, attribut, wert, laenge);
}

SQLRETURN KvSQL::GetFunctions(SQLUSMALLINT funktion, SQLUSMALLINT* unterstuetzt, void* verbindung) {
    return AufVerbindung(verbindung, SQLGetFunctions, funktion, unterstuetzt);
}

SQLRETURN KvSQL::GetInfo(SQLUSMALLINT art, SQLPOINTER wert, SQLSMALLINT pufferLaenge, SQLSMALLINT* laenge,
                         void* verbindung) {
    return AufVerbindung(verbindung, SQLGetInfoW, art, wert, pufferLaenge, laenge);
}

SQLRETURN KvSQL::GetConnectAttr(SQLINTEGER attribut, SQLPOINTER wert, SQLINTEGER pufferLaenge,
                                SQLINTEGER* laenge) {
    m_Status.Empty();
    // There is no handle parameter here, so the own connection is required. The test gives a
    // readable message in place of a bare SQL_INVALID_HANDLE; a connection made by BrowseConnect
    // does not satisfy it.
    if (!Verbindungshandle()) {
        m_Status = L"Es besteht keine Verbindung -> bitte erst eine Verbindung zu einem Server herstellen";
        return SQL_ERROR;
    }
    return AufVerbindung(nullptr, SQLGetConnectAttrW, attribut, wert, pufferLaenge, laenge);
}

SQLRETURN KvSQL::NativeSql(wchar_t* text, SQLINTEGER textLaenge, wchar_t* ausgabe, SQLINTEGER pufferLaenge,
                           SQLINTEGER* ausgabeLaenge) {
    m_Status.Empty();
    if (!Verbindungshandle()) {
        m_Status = L"Keine Verbindnung zu einer Datenquelle vorhanden, bitte erst verbinden";
        return SQL_ERROR;
    }
    return AufVerbindung(nullptr, SQLNativeSqlW, W(text), textLaenge, W(ausgabe), pufferLaenge,
                         ausgabeLaenge);
}

SQLRETURN KvSQL::GetEnvAttr(SQLINTEGER attribut, SQLPOINTER wert, SQLINTEGER pufferLaenge, SQLINTEGER* laenge,
                            void* umgebung) {
    return AufUmgebung(umgebung, SQLGetEnvAttr, attribut, wert, pufferLaenge, laenge);
}

SQLRETURN KvSQL::SetEnvAttr(SQLINTEGER attribut, SQLPOINTER wert, SQLINTEGER laenge, void* umgebung) {
    return AufUmgebung(umgebung, SQLSetEnvAttr, attribut, wert, laenge);
}

// Before connecting there is no own environment, so one has to be passed in, for example from
// AllocEnv. Unlike in Drivers, the end of the list is returned as SQL_NO_DATA.
SQLRETURN KvSQL::DataSources(SQLUSMALLINT richtung, wchar_t* name, SQLSMALLINT namePuffer,
                             SQLSMALLINT* nameLaenge, wchar_t* beschreibung, SQLSMALLINT beschreibungPuffer,
                             SQLSMALLINT* beschreibungLaenge, void* umgebung) {
    return AufUmgebung(umgebung, SQLDataSourcesW, richtung, W(name), namePuffer, nameLaenge, W(beschreibung),
                       beschreibungPuffer, beschreibungLaenge);
}

SQLRETURN KvSQL::Drivers(SQLUSMALLINT richtung, wchar_t* beschreibung, SQLSMALLINT beschreibungPuffer,
                         SQLSMALLINT* beschreibungLaenge, wchar_t* attribute, SQLSMALLINT attributePuffer,
                         SQLSMALLINT* attributeLaenge) {
    m_Status.Empty();
    // Created on first use and kept until the destructor, so the list can be read without a
    // connection. It must stay the same between calls, because the position reached by
    // SQL_FETCH_NEXT is tied to the environment.
    if (!m_hTreiberUmgebung) {
        SQLHENV neu = nullptr;
        SQLRETURN r = SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &neu);
        if (SQL_SUCCEEDED(r) && neu) {
            m_hTreiberUmgebung = neu;
            SQLSetEnvAttr(neu, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC2), 0);
        }
    }
    SQLRETURN r = SQLDriversW(m_hTreiberUmgebung, richtung, W(beschreibung), beschreibungPuffer,
                              beschreibungLaenge, W(attribute), attributePuffer, attributeLaenge);
    // The end of the list is reported as SQL_ERROR, so a loop simply stops at the first code that
    // is not a success. m_Status stays empty in either case, since no diagnostic is read here.
    return r == SQL_NO_DATA ? SQL_ERROR : r;
}

SQLRETURN KvSQL::GetDescField(void* deskriptor, SQLSMALLINT satz, SQLSMALLINT feld, SQLPOINTER wert,
                              SQLINTEGER pufferLaenge, SQLINTEGER* laenge) {
    return AufDeskriptor(deskriptor, SQLGetDescFieldW, satz, feld, wert, pufferLaenge, laenge);
}

SQLRETURN KvSQL::GetDescRec(void* deskriptor, SQLSMALLINT satz, wchar_t* name, SQLSMALLINT pufferLaenge,
                            SQLSMALLINT* nameLaenge, SQLSMALLINT* typ, SQLSMALLINT* unterTyp, SQLLEN* laenge,
                            SQLSMALLINT* genauigkeit, SQLSMALLINT* skala, SQLSMALLINT* nullbar) {
    return AufDeskriptor(deskriptor, SQLGetDescRecW, satz, W(name), pufferLaenge, nameLaenge, typ, unterTyp,
                         laenge, genauigkeit, skala, nullbar);
}

SQLRETURN KvSQL::SetDescField(void* deskriptor, SQLSMALLINT satz, SQLSMALLINT feld, SQLPOINTER wert,
                              SQLINTEGER pufferLaenge) {
    return AufDeskriptor(deskriptor, SQLSetDescFieldW, satz, feld, wert, pufferLaenge);
}

SQLRETURN KvSQL::SetDescRec(void* deskriptor, SQLSMALLINT satz, SQLSMALLINT typ, SQLSMALLINT unterTyp,
                            SQLLEN laenge, SQLSMALLINT genauigkeit, SQLSMALLINT skala, SQLPOINTER daten,
                            SQLLEN* textLaenge, SQLLEN* indikator) {
    return AufDeskriptor(deskriptor, SQLSetDescRec, satz, typ, unterTyp, laenge, genauigkeit, skala, daten,
                         textLaenge, indikator);
}

SQLRETURN KvSQL::CopyDesc(void* quelle, void* ziel) {
    m_Status.Empty();
    // Both descriptors must be given; the diagnostic is read from the target.
    return Merke(SQL_HANDLE_DESC, ziel, SQLCopyDesc(quelle, ziel));
}

SQLRETURN KvSQL::EndTran(short typ, void* handle, short abschluss) {
    m_Status.Empty();
    // typ determines both what is committed or rolled back and where the diagnostic is read. With
    // an environment handle the call covers all its connections. A null handle is not replaced by
    // an own one.
    return Merke(typ, handle, SQLEndTran(typ, handle, abschluss));
}
