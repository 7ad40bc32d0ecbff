// KvSQL: eine ODBC-Verbindung für Aufrufer der Bibliothek. Das Objekt hält Umgebung, Verbindung und eine
// Anweisung, reicht die ODBC-Funktionen (meist die W-Formen) durch und merkt sich den Text des letzten
// Fehlers im Status. Die Umgebung arbeitet mit ODBC-2-Verhalten.
//
// Jede durchgereichte Funktion leert zuerst den Status und schreibt bei SQL_ERROR oder
// SQL_SUCCESS_WITH_INFO den ersten Diagnosesatz des benutzten Handles hinein. Wo eine Methode als letztes
// ein Handle nimmt, steht nullptr für das eigene.
//
// Text von außen gehört nie in den SQL-Text: Prepare mit '?' und BindParameter, dann Execute.
//
// Kopien teilen sich die Verbindung; sie endet, wenn die letzte Kopie sie loslässt (Disconnect oder
// Destruktor). Die Umgebung für Drivers hat jedes Objekt für sich.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvStringW.h"

#include <sql.h>
#include <sqlext.h>

#include <memory>

// Wraps one ODBC connection behind methods that mirror the ODBC calls. A connect method comes
// first; after that, statement calls run on the object's own statement unless the caller passes
// another handle as the last argument. The private templates take the ODBC function together with
// its arguments, one template per handle kind, and Merke takes the handle and the result so that
// the outcome can be kept as text. The connection sits behind a shared pointer, while the
// connected flag, the status text and the driver-list environment are plain members of each
// object.
class GANTREL_API KvSQL {
public:
    // Längste Anweisung, die ExecDirect annimmt (in Zeichen); eine längere wird abgewiesen, nicht gekürzt.
    enum : SQLINTEGER { MaxAnweisung = 65536 };
    // Längste Verbindungszeichenkette für DriverConnect ist eins weniger.
    enum : SQLSMALLINT { MaxVerbindungstext = 4096 };

    KvSQL();
    // Copying cannot be left to the compiler: a memberwise copy would put the same raw
    // m_hTreiberUmgebung into two objects, although each copy is meant to have its own. The same
    // holds for the assignment, where the target may already hold such a handle.
    KvSQL(const KvSQL& quelle);
    KvSQL& operator=(const KvSQL& quelle);
    virtual ~KvSQL();

    // ------------------------------------------------------------ Verbinden
    SQLRETURN Connect(wchar_t* quelle, short quelleLaenge, wchar_t* benutzer, short benutzerLaenge,
                      wchar_t* kennwort, short kennwortLaenge);
    // The connection text comes without a length, so it must end with a null character; with
    // MaxVerbindungstext at 4096 the longest one has 4095 characters. A window is needed when
    // vervollstaendigen lets the driver show a dialog; SQL_DRIVER_NOPROMPT does without one.
    SQLRETURN DriverConnect(HWND fenster, wchar_t* verbindung, unsigned short vervollstaendigen,
                            wchar_t* ausgabe, short ausgabeLaenge);
    // ODBC answers SQL_NEED_DATA as long as attributes are missing. This is neither success nor
    // failure: the caller fills in the requested attributes and calls again with the same
    // connection handle.
    SQLRETURN BrowseConnect(void* verbindung, wchar_t* text, short laenge, short* ergebnisLaenge);
    void Disconnect();
    // Reads only the stored flag and does not ask the driver. A connection dropped by the server
    // therefore shows up in the result of the next ODBC call, not here.
    bool IsConnect() const { return m_bVerbunden; }

    // ------------------------------------------------------------ Handles
    SQLRETURN AllocHandle(short typ, void* eingabe, void** ausgabe);
    // Further statements are needed as soon as two result sets are open at once, for example when
    // rows are read from one while another is updated. The new handle then goes in as the last
    // argument of the statement methods.
    SQLRETURN AllocStmt(void** ausgabe);
    SQLRETURN AllocDESC(void** ausgabe);
    // ODBC expects the version as a number packed into the pointer, such as SQL_OV_ODBC2 or
    // SQL_OV_ODBC3, not as the address of a variable. It has to be set before a connection is
    // allocated from the environment.
    SQLRETURN AllocEnv(void* version, void** ausgabe);
    // ODBC requires handles to be freed from the inside out: statements and descriptors, then the
    // disconnected connection, then the environment. An environment that still has connections is
    // refused with SQL_ERROR and stays valid.
    SQLRETURN FreeHandleENV(void* handle);
    SQLRETURN FreeHandleDBC(void* handle);
    SQLRETURN FreeHandleSTMT(void* handle);
    SQLRETURN FreeHandleDESC(void* handle);
    void* GetStateHandle() const;

    // ------------------------------------------------------------ Status und Diagnose
    KvStringW GetStatus() const { return m_Status; }
    // Diagnostic records count from 1. Where a call left several, the later ones can be read only
    // by number, since the status keeps just the first.
    KvStringW GetHandleStatus(short typ, void* handle, short satz);
    KvStringW GetEnvStatus(short nummer, void* handle);
    KvStringW GetConnectStatus(short nummer, void* handle);
    KvStringW GetSTMStatus(short nummer, void* handle);
    // The buffer zustand needs room for 6 characters, five for the SQLSTATE and one for the
    // terminator. Counting satz up from 1 until SQL_NO_DATA reads all records; the next ODBC call
    // on the same handle discards them.
    SQLRETURN GetDiagRec(short typ, void* handle, short satz, wchar_t* zustand, SQLINTEGER* nativ,
                         wchar_t* meldung, short pufferLaenge, short* textLaenge);
    // Record 0 addresses the header fields, such as SQL_DIAG_NUMBER with the number of records;
    // fields of a single record need satz from 1.
    SQLRETURN GetDiagField(short typ, void* handle, short satz, short feld, void* info, short pufferLaenge,
                           short* laenge);
    SQLRETURN GetENVDiagField(short satz, short feld, void* info, short pufferLaenge, short* laenge);
    SQLRETURN GetDBCDiagField(short satz, short feld, void* info, short pufferLaenge, short* laenge);
    SQLRETURN GetSTMDiagField(short satz, short feld, void* info, short pufferLaenge, short* laenge);

    // ------------------------------------------------------------ Anweisung (Vorgabe: die eigene)
    SQLRETURN BindCol(SQLUSMALLINT spalte, SQLSMALLINT zielTyp, SQLPOINTER ziel, SQLLEN pufferLaenge,
                      SQLLEN* laenge, void* anweisung = nullptr);
    // ODBC keeps the addresses of wert and laenge and reads them only at Execute, so both
    // variables must still exist then. That also allows one Prepare and many Execute calls with
    // changed values. SQL_NULL_DATA in laenge sends NULL. Parameters count from 1.
    SQLRETURN BindParameter(SQLUSMALLINT parameter, SQLSMALLINT richtung, SQLSMALLINT wertTyp,
                            SQLSMALLINT sqlTyp, SQLULEN spaltenGroesse, SQLSMALLINT nachkomma,
                            SQLPOINTER wert, SQLLEN pufferLaenge, SQLLEN* laenge, void* anweisung = nullptr);
    SQLRETURN BulkOperations(SQLSMALLINT operation, void* anweisung = nullptr);
    SQLRETURN Cancel(void* anweisung = nullptr);
    // Without an open cursor ODBC reports an error here (SQLSTATE 24000), while FreeStmt with
    // SQL_CLOSE accepts that case.
    SQLRETURN CloseCursor(void* anweisung = nullptr);
    SQLRETURN ColAttribute(SQLUSMALLINT spalte, SQLUSMALLINT feld, SQLPOINTER text, SQLSMALLINT pufferLaenge,
                           SQLSMALLINT* textLaenge, SQLLEN* zahl, void* anweisung = nullptr);
    SQLRETURN ColumnPrivileges(wchar_t* katalog, SQLSMALLINT katalogLaenge, wchar_t* schema,
                               SQLSMALLINT schemaLaenge, wchar_t* tabelle, SQLSMALLINT tabelleLaenge,
                               wchar_t* spalte, SQLSMALLINT spalteLaenge, void* anweisung = nullptr);
    // Like the other catalogue queries, this delivers its answer as a result set on the statement,
    // to be read with Fetch. Called in the middle of another result set, it needs a second
    // statement handle. Schema, table and column are search patterns: an underscore in a name
    // matches any character unless it is escaped.
    SQLRETURN Columns(wchar_t* katalog, SQLSMALLINT katalogLaenge, wchar_t* schema, SQLSMALLINT schemaLaenge,
                      wchar_t* tabelle, SQLSMALLINT tabelleLaenge, wchar_t* spalte, SQLSMALLINT spalteLaenge,
                      void* anweisung = nullptr);
    // nameLaenge receives the full length even when the buffer was too small. With pufferLaenge 10
    // and a name of 12 characters the buffer holds 9 characters and the terminator, and nameLaenge
    // is 12; a value not below pufferLaenge thus means truncation.
    SQLRETURN DescribeCol(SQLUSMALLINT spalte, wchar_t* name, SQLSMALLINT pufferLaenge,
                          SQLSMALLINT* nameLaenge, SQLSMALLINT* datenTyp, SQLULEN* groesse,
                          SQLSMALLINT* nachkomma, SQLSMALLINT* nullbar, void* anweisung = nullptr);
    SQLRETURN DescribeParam(SQLUSMALLINT parameter, SQLSMALLINT* datenTyp, SQLULEN* groesse,
                            SQLSMALLINT* nachkomma, SQLSMALLINT* nullbar, void* anweisung = nullptr);
    // Misst den Text selbst; länger als MaxAnweisung: SQL_ERROR, nichts wird ausgeführt.
    SQLRETURN ExecDirect(wchar_t* text, void* anweisung = nullptr);
    // SQL_NEED_DATA means that parameters bound as data-at-execution are still open. The caller
    // then alternates ParamData and PutData until ParamData returns something else; only then has
    // the statement run.
    SQLRETURN Execute(void* anweisung = nullptr);
    // This is the ODBC 2 way to fetch a block of rows. ODBC forbids mixing it with Fetch or
    // FetchScroll on the same open cursor, and it takes its block size from SQL_ROWSET_SIZE rather
    // than SQL_ATTR_ROW_ARRAY_SIZE.
    SQLRETURN ExtendedFetch(SQLUSMALLINT richtung, SQLLEN versatz, SQLULEN* zeilen,
                            SQLUSMALLINT* zeilenStatus, void* anweisung = nullptr);
    // SQL_NO_DATA after the last row is the normal end of the loop, not an error, so a test for
    // SQL_ERROR alone would never end it.
    SQLRETURN Fetch(void* anweisung = nullptr);
    SQLRETURN FetchScroll(SQLSMALLINT richtung, SQLLEN versatz, void* anweisung = nullptr);
    // The filled-in side decides the question: only the pk table lists the foreign keys that refer
    // to it, only the fk table lists its own foreign keys, and both together give the link between
    // the two.
    SQLRETURN ForeignKeys(wchar_t* pkKatalog, SQLSMALLINT pkKatalogLaenge, wchar_t* pkSchema,
                          SQLSMALLINT pkSchemaLaenge, wchar_t* pkTabelle, SQLSMALLINT pkTabelleLaenge,
                          wchar_t* fkKatalog, SQLSMALLINT fkKatalogLaenge, wchar_t* fkSchema,
                          SQLSMALLINT fkSchemaLaenge, wchar_t* fkTabelle, SQLSMALLINT fkTabelleLaenge,
                          void* anweisung = nullptr);
    // The handle survives every option except SQL_DROP. SQL_CLOSE discards the rows, SQL_UNBIND
    // the column buffers and SQL_RESET_PARAMS the parameter addresses; the last two matter before
    // bound variables go out of scope and the statement is used again.
    SQLRETURN FreeStmt(SQLUSMALLINT option, void* anweisung = nullptr);
    // Long values come in pieces through repeated calls for the same column. A text of 25 bytes
    // read as SQL_C_CHAR with a 10-byte buffer arrives as 9, 9 and 7 bytes, because each piece
    // carries a terminator; the first two calls return SQL_SUCCESS_WITH_INFO, and a fourth returns
    // SQL_NO_DATA. laenge must be given if the column can be NULL.
    SQLRETURN GetData(SQLUSMALLINT spalte, SQLSMALLINT zielTyp, SQLPOINTER ziel, SQLLEN pufferLaenge,
                      SQLLEN* laenge, void* anweisung = nullptr);
    SQLRETURN GetStmtAttr(SQLINTEGER attribut, SQLPOINTER wert, SQLINTEGER pufferLaenge, SQLINTEGER* laenge,
                          void* anweisung = nullptr);
    SQLRETURN GetTypeInfo(SQLSMALLINT datenTyp, void* anweisung = nullptr);
    SQLRETURN MoreResults(void* anweisung = nullptr);
    SQLRETURN NumParams(SQLSMALLINT* anzahl, void* anweisung = nullptr);
    SQLRETURN NumResultCols(SQLSMALLINT* anzahl, void* anweisung = nullptr);
    // Hands back the pointer given as wert in BindParameter, by which the caller recognises the
    // parameter whose data PutData must send next.
    SQLRETURN ParamData(SQLPOINTER* wert, void* anweisung = nullptr);
    SQLRETURN Prepare(wchar_t* text, SQLINTEGER laenge, void* anweisung = nullptr);
    SQLRETURN PrimaryKeys(wchar_t* katalog, SQLSMALLINT katalogLaenge, wchar_t* schema,
                          SQLSMALLINT schemaLaenge, wchar_t* tabelle, SQLSMALLINT tabelleLaenge,
                          void* anweisung = nullptr);
    SQLRETURN ProcedureColumns(wchar_t* katalog, SQLSMALLINT katalogLaenge, wchar_t* schema,
                               SQLSMALLINT schemaLaenge, wchar_t* prozedur, SQLSMALLINT prozedurLaenge,
                               wchar_t* spalte, SQLSMALLINT spalteLaenge, void* anweisung = nullptr);
    SQLRETURN Procedures(wchar_t* katalog, SQLSMALLINT katalogLaenge, wchar_t* schema,
                         SQLSMALLINT schemaLaenge, wchar_t* prozedur, SQLSMALLINT prozedurLaenge,
                         void* anweisung = nullptr);
    SQLRETURN PutData(SQLPOINTER daten, SQLLEN laenge, void* anweisung = nullptr);
    SQLRETURN RowCount(SQLLEN* anzahl, void* anweisung = nullptr);
    SQLRETURN SetCursorName(wchar_t* name, SQLSMALLINT laenge, void* anweisung = nullptr);
    // zeile counts within the rowset fetched last, starting at 1; 0 applies the operation to all
    // its rows.
    SQLRETURN SetPos(SQLSETPOSIROW zeile, SQLUSMALLINT operation, SQLUSMALLINT sperre,
                     void* anweisung = nullptr);
    // Whether wert is a number packed into the pointer or a real address depends on the attribute.
    // Addresses of status or count variables are kept by ODBC and written at later fetches, so
    // those variables must outlive the fetching.
    SQLRETURN SetStmtAttr(SQLINTEGER attribut, SQLPOINTER wert, SQLINTEGER laenge, void* anweisung = nullptr);
    SQLRETURN SpecialColumns(SQLUSMALLINT art, wchar_t* katalog, SQLSMALLINT katalogLaenge, wchar_t* schema,
                             SQLSMALLINT schemaLaenge, wchar_t* tabelle, SQLSMALLINT tabelleLaenge,
                             SQLUSMALLINT bereich, SQLUSMALLINT nullbar, void* anweisung = nullptr);
    SQLRETURN Statistics(wchar_t* katalog, SQLSMALLINT katalogLaenge, wchar_t* schema,
                         SQLSMALLINT schemaLaenge, wchar_t* tabelle, SQLSMALLINT tabelleLaenge,
                         SQLUSMALLINT eindeutig, SQLUSMALLINT genauigkeit, void* anweisung = nullptr);
    SQLRETURN TablePrivileges(wchar_t* katalog, SQLSMALLINT katalogLaenge, wchar_t* schema,
                              SQLSMALLINT schemaLaenge, wchar_t* tabelle, SQLSMALLINT tabelleLaenge,
                              void* anweisung = nullptr);
    SQLRETURN Tables(wchar_t* katalog, SQLSMALLINT katalogLaenge, wchar_t* schema, SQLSMALLINT schemaLaenge,
                     wchar_t* tabelle, SQLSMALLINT tabelleLaenge, wchar_t* typ, SQLSMALLINT typLaenge,
                     void* anweisung = nullptr);
    // Name des Cursors; "SQL_ERROR", wenn er sich nicht lesen lässt.
    KvStringW GetCursorName(void* anweisung = nullptr);

    // ------------------------------------------------------------ Verbindung (Vorgabe: die eigene)
    SQLRETURN SetConnectAttr(SQLINTEGER attribut, SQLPOINTER wert, SQLINTEGER laenge,
                             void* verbindung = nullptr);
    // The size of unterstuetzt depends on funktion: one value for a single function, but 100
    // elements for SQL_API_ALL_FUNCTIONS and SQL_API_ODBC3_ALL_FUNCTIONS_SIZE elements for
    // SQL_API_ODBC3_ALL_FUNCTIONS. A single variable would be written past its end in the last two
    // cases.
    SQLRETURN GetFunctions(SQLUSMALLINT funktion, SQLUSMALLINT* unterstuetzt, void* verbindung = nullptr);
    SQLRETURN GetInfo(SQLUSMALLINT art, SQLPOINTER wert, SQLSMALLINT pufferLaenge, SQLSMALLINT* laenge,
                      void* verbindung = nullptr);
    // Nur auf der eigenen Verbindung.
    SQLRETURN GetConnectAttr(SQLINTEGER attribut, SQLPOINTER wert, SQLINTEGER pufferLaenge,
                             SQLINTEGER* laenge);
    SQLRETURN NativeSql(wchar_t* text, SQLINTEGER textLaenge, wchar_t* ausgabe, SQLINTEGER pufferLaenge,
                        SQLINTEGER* ausgabeLaenge);

    // ------------------------------------------------------------ Umgebung (Vorgabe: die eigene)
    SQLRETURN GetEnvAttr(SQLINTEGER attribut, SQLPOINTER wert, SQLINTEGER pufferLaenge, SQLINTEGER* laenge,
                         void* umgebung = nullptr);
    SQLRETURN SetEnvAttr(SQLINTEGER attribut, SQLPOINTER wert, SQLINTEGER laenge, void* umgebung = nullptr);
    // Starts with SQL_FETCH_FIRST and goes on with SQL_FETCH_NEXT until SQL_NO_DATA. The position
    // belongs to the environment, so two interleaved loops on the same one disturb each other.
    SQLRETURN DataSources(SQLUSMALLINT richtung, wchar_t* name, SQLSMALLINT namePuffer,
                          SQLSMALLINT* nameLaenge, wchar_t* beschreibung, SQLSMALLINT beschreibungPuffer,
                          SQLSMALLINT* beschreibungLaenge, void* umgebung = nullptr);
    // Listet die Treiber über eine eigene Umgebung; das Ende der Liste ist -1, ohne Diagnose.
    SQLRETURN Drivers(SQLUSMALLINT richtung, wchar_t* beschreibung, SQLSMALLINT beschreibungPuffer,
                      SQLSMALLINT* beschreibungLaenge, wchar_t* attribute, SQLSMALLINT attributePuffer,
                      SQLSMALLINT* attributeLaenge);

    // ------------------------------------------------------------ Deskriptoren
    SQLRETURN GetDescField(void* deskriptor, SQLSMALLINT satz, SQLSMALLINT feld, SQLPOINTER wert,
                           SQLINTEGER pufferLaenge, SQLINTEGER* laenge);
    SQLRETURN GetDescRec(void* deskriptor, SQLSMALLINT satz, wchar_t* name, SQLSMALLINT pufferLaenge,
                         SQLSMALLINT* nameLaenge, SQLSMALLINT* typ, SQLSMALLINT* unterTyp, SQLLEN* laenge,
                         SQLSMALLINT* genauigkeit, SQLSMALLINT* skala, SQLSMALLINT* nullbar);
    // Setting a type or length field unbinds the record in ODBC, so SQL_DESC_DATA_PTR has to be
    // set last.
    SQLRETURN SetDescField(void* deskriptor, SQLSMALLINT satz, SQLSMALLINT feld, SQLPOINTER wert,
                           SQLINTEGER pufferLaenge);
    // daten, textLaenge and indikator are kept as addresses and used only at a later fetch or
    // execute, so they must stay valid until then.
    SQLRETURN SetDescRec(void* deskriptor, SQLSMALLINT satz, SQLSMALLINT typ, SQLSMALLINT unterTyp,
                         SQLLEN laenge, SQLSMALLINT genauigkeit, SQLSMALLINT skala, SQLPOINTER daten,
                         SQLLEN* textLaenge, SQLLEN* indikator);
    SQLRETURN CopyDesc(void* quelle, void* ziel);

    // ------------------------------------------------------------ Transaktion
    SQLRETURN EndTran(short typ, void* handle, short abschluss);

private:
    // Umgebung, Verbindung und Anweisung einer Verbindung; gibt sie frei, wenn die letzte Kopie geht.
    struct Verbindung;

    template <class F> SQLRETURN Verbinde(F verbinde);
    // The arguments are taken by value, but output parameters are pointers, so ODBC still writes
    // straight into the caller's variables. The template has no body here and can be used only
    // where its definition is visible.
    template <class F, class... A> SQLRETURN AufAnweisung(void* anweisung, F f, A... a);
    template <class F, class... A> SQLRETURN AufVerbindung(void* verbindung, F f, A... a);
    template <class F, class... A> SQLRETURN AufUmgebung(void* umgebung, F f, A... a);
    template <class F, class... A> SQLRETURN AufDeskriptor(void* deskriptor, F f, A... a);
    // Needs the handle type as well as the handle, because ODBC finds diagnostic records only by
    // both. It must run before another ODBC call on that handle, which would replace the records.
    SQLRETURN Merke(SQLSMALLINT typ, SQLHANDLE handle, SQLRETURN ergebnis);

    SQLHENV Umgebung() const;
    SQLHDBC Verbindungshandle() const;

    std::shared_ptr<Verbindung> m_pVerbindung;
    SQLHENV m_hTreiberUmgebung; // nur für Drivers, beim ersten Aufruf angelegt; jede Kopie hat ihre eigene
    // Lies outside the shared connection: a change made by one copy does not reach the flag of
    // another.
    bool m_bVerbunden;
    KvStringW m_Status;
};
