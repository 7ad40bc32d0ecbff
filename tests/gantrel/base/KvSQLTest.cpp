// KvSQL gegen eine echte SQLite-Datenbank: Wines odbc32 reicht an unixODBC weiter, das den SQLite-ODBC-
// Treiber lädt. Die Datenquelle "KvBrisoltTest" und der Treiber "SQLite3" stehen in den ini-Dateien des
// Ordners, den ODBCSYSINI nennt (tests/CMakeLists.txt legt ihn an); die übrigen Tests verbinden sich über
// DriverConnect mit einer frischen Datei im Temp-Ordner.
#include "gantrel/base/KvSQL.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using kvtest::Text;

namespace {

// Connect takes a writable pointer, hence the const_cast at the calls. The catalogue test also
// expects this name as the only data source listed.
const wchar_t* const Quelle = L"KvBrisoltTest";

// Der Linux-Treiber liest Database= selbst: er braucht den Unix-Pfad.
std::wstring UnixPfad(const std::wstring& pfad) {
    using Umwandlung = char*(CDECL*)(const wchar_t*);
    // This function is exported by Wine's kernel32 and not by the one in Windows, so it is looked
    // up at run time instead of being linked. Without it the path goes back unchanged.
    auto f = reinterpret_cast<Umwandlung>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!f) return pfad;
    char* unix = f(pfad.c_str());
    if (!unix) return pfad;
    std::wstring ergebnis(unix, unix + strlen(unix));
    // Wine allocates the string on the process heap, so it must go back there and not to free or
    // delete. The text has been copied by then.
    HeapFree(GetProcessHeap(), 0, unix);
    return ergebnis;
}

// ExecDirect wants a writable buffer, so the constant text is copied first. The copy lives until
// ExecDirect has returned. Errors are not checked here; the caller gets the plain return code.
SQLRETURN Ausfuehren(KvSQL& sql, const std::wstring& anweisung) {
    std::wstring kopie = anweisung;
    return sql.ExecDirect(kopie.data());
}

// Erste Spalte der ersten Zeile als Zahl; -1, wenn es keine gibt.
long Zahl(KvSQL& sql, const wchar_t* anweisung) {
    // Stays -1 if the statement or the fetch fails, which keeps a failure apart from a COUNT of 0.
    // A long has 32 bits on Windows and therefore fits SQL_C_LONG.
    long wert = -1;
    SQLLEN laenge = 0;
    if (Ausfuehren(sql, anweisung) == SQL_SUCCESS && sql.Fetch() == SQL_SUCCESS)
        sql.GetData(1, SQL_C_LONG, &wert, 0, &laenge);
    // Runs after a failure as well, so that no open cursor blocks the next statement on the same
    // object.
    sql.CloseCursor();
    return wert;
}

// Fixture with a folder of its own for each test, so no test sees the tables of another. Within
// one test, connecting again under the same file name reaches the same database. The KvSQL objects
// are locals of the test bodies and are therefore gone before m_Ordner is destroyed.
class KvSQLDatei : public ::testing::Test {
protected:
    SQLRETURN Verbinde(KvSQL& sql, const wchar_t* datei = L"test.db") {
        std::wstring verbindung = L"DRIVER={SQLite3};Database=" + UnixPfad(m_Ordner.Datei(datei));
        // SQL_DRIVER_NOPROMPT forbids a dialog, so an incomplete connection string comes back as
        // an error instead of waiting for input.
        return sql.DriverConnect(nullptr, verbindung.data(), SQL_DRIVER_NOPROMPT, nullptr, 0);
    }
    void Tabelle(KvSQL& sql) {
        // An ASSERT leaves only this helper, not the calling test; the test goes on and fails at
        // its next statement on t.
        ASSERT_EQ(Ausfuehren(sql, L"CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT)"), SQL_SUCCESS)
            << kvtest::Utf8(Text(sql.GetStatus()));
    }
    kvtest::TempOrdner m_Ordner;
};

} // namespace

TEST(KvSQL, VerbindenTrennenUndZweiterVersuch) {
    KvSQL sql;
    ASSERT_EQ(sql.Connect(const_cast<wchar_t*>(Quelle), SQL_NTS, nullptr, 0, nullptr, 0), SQL_SUCCESS)
        << kvtest::Utf8(Text(sql.GetStatus()));
    EXPECT_TRUE(sql.IsConnect());
    EXPECT_NE(sql.GetStateHandle(), nullptr);
    EXPECT_EQ(Text(sql.GetStatus()), L"");
    // The environment runs with ODBC 2 behaviour, which decides the SQLState codes the error test
    // expects.
    SQLINTEGER version = 0;
    EXPECT_EQ(sql.GetEnvAttr(SQL_ATTR_ODBC_VERSION, &version, 0, nullptr), SQL_SUCCESS);
    EXPECT_EQ(version, SQL_OV_ODBC2);

    // Jeder zweite Versuch wird abgewiesen, die erste Verbindung bleibt brauchbar.
    wchar_t treiber[] = L"DRIVER={SQLite3};Database=:memory:";
    short laenge = 0;
    // The lambdas hold sql, treiber and laenge by reference and act on the connection opened
    // above. The expected text is compared in full, because the methods word their refusal
    // differently.
    struct Fall {
        const char* name;
        std::function<SQLRETURN()> versuch;
        const wchar_t* status;
    };
    const Fall faelle[] = {
        {"Connect",
         [&] { return sql.Connect(const_cast<wchar_t*>(Quelle), SQL_NTS, nullptr, 0, nullptr, 0); },
         L"schon verbunden"},
        {"DriverConnect",
         [&] { return sql.DriverConnect(nullptr, treiber, SQL_DRIVER_NOPROMPT, nullptr, 0); },
         L"schon verbunden -> bite erst trennen"},
        {"BrowseConnect", [&] { return sql.BrowseConnect(nullptr, treiber, SQL_NTS, &laenge); },
         L"schon verbunden"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.versuch(), SQL_ERROR);
        EXPECT_EQ(Text(sql.GetStatus()), f.status);
        EXPECT_TRUE(sql.IsConnect());
    }
    // Runs after all three refusals, over the connection of the very first Connect.
    EXPECT_EQ(Zahl(sql, L"SELECT 41 + 1"), 42);

    sql.Disconnect();
    EXPECT_FALSE(sql.IsConnect());
    EXPECT_EQ(sql.GetStateHandle(), nullptr);
    // After Disconnect the same object may take another way in, here DriverConnect with a database
    // in memory.
    EXPECT_EQ(sql.DriverConnect(nullptr, treiber, SQL_DRIVER_NOPROMPT, nullptr, 0), SQL_SUCCESS);
    EXPECT_EQ(Zahl(sql, L"SELECT 7"), 7);
}

TEST(KvSQL, GescheiterteVerbindungLaesstNichtsZurueck) {
    wchar_t unbekannt[] = L"KeineSolcheQuelle";
    wchar_t ohneTreiber[] = L"DRIVER={KeinSolcherTreiber};Database=:memory:";
    // The 4096 extra characters make the class refuse the string with a text of its own, so the
    // expected status does not begin with an SQLState.
    std::wstring zuLang = L"DRIVER={SQLite3};Database=:memory:;X=" + std::wstring(4096, L'x');
    struct Fall {
        const char* name;
        // Chooses the call: true goes through DriverConnect, false through Connect with a data
        // source name.
        bool treiber;
        wchar_t* text;
        // Only the beginning of the status. For the unknown driver it stops before the code, so
        // the test does not depend on which one is reported.
        const wchar_t* status;
    };
    const Fall faelle[] = {
        {"unbekannte Quelle", false, unbekannt, L"SQLState = IM002"},
        {"unbekannter Treiber", true, ohneTreiber, L"SQLState = "},
        {"zu lange Verbindungszeichenkette", true, zuLang.data(), L"Eingabestring enthält Fehler"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        KvSQL sql;
        SQLRETURN r = f.treiber ? sql.DriverConnect(nullptr, f.text, SQL_DRIVER_NOPROMPT, nullptr, 0)
                                : sql.Connect(f.text, SQL_NTS, nullptr, 0, nullptr, 0);
        EXPECT_FALSE(SQL_SUCCEEDED(r));
        // rfind with start 0 can match only at the very beginning, so 0 means the status starts
        // with the expected text; anything else gives npos.
        EXPECT_EQ(Text(sql.GetStatus()).rfind(f.status, 0), 0u) << kvtest::Utf8(Text(sql.GetStatus()));
        EXPECT_FALSE(sql.IsConnect());
        EXPECT_EQ(sql.GetStateHandle(), nullptr);
        // Dasselbe Objekt verbindet sich danach ganz normal.
        EXPECT_EQ(sql.Connect(const_cast<wchar_t*>(Quelle), SQL_NTS, nullptr, 0, nullptr, 0), SQL_SUCCESS);
        EXPECT_EQ(Zahl(sql, L"SELECT 1"), 1);
    }
}

// BrowseConnect arbeitet auf einer Verbindung des Aufrufers; der SQLite-Treiber kann es nicht, und der
// Status nennt die Diagnose dieser Verbindung.
TEST(KvSQL, BrowseConnectMeldetDieDiagnoseDerFremdenVerbindung) {
    KvSQL sql;
    void* umgebung = nullptr;
    void* verbindung = nullptr;
    ASSERT_EQ(sql.AllocHandle(SQL_HANDLE_ENV, nullptr, &umgebung), SQL_SUCCESS);
    // ODBC demands the version on the environment before a connection handle can be allocated from
    // it. The number travels in the pointer itself, not behind it.
    ASSERT_EQ(sql.SetEnvAttr(SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0, umgebung),
              SQL_SUCCESS);
    ASSERT_EQ(sql.AllocHandle(SQL_HANDLE_DBC, umgebung, &verbindung), SQL_SUCCESS);
    wchar_t text[] = L"DSN=KvBrisoltTest";
    short laenge = 0;
    // IM001 is the ODBC state for a function the driver does not support. The native code is left
    // open, as only the text before it is compared.
    EXPECT_EQ(sql.BrowseConnect(verbindung, text, SQL_NTS, &laenge), SQL_ERROR);
    EXPECT_EQ(Text(sql.GetStatus()).rfind(L"SQLState = IM001 ; NativeCode = ", 0), 0u)
        << kvtest::Utf8(Text(sql.GetStatus()));
    // The attempt on the caller's handle must not make the object count as connected.
    EXPECT_FALSE(sql.IsConnect());
    // The caller owns both handles. The connection goes first, since an environment cannot be
    // freed while connections still hang on it.
    EXPECT_EQ(sql.FreeHandleDBC(verbindung), SQL_SUCCESS);
    EXPECT_EQ(sql.FreeHandleENV(umgebung), SQL_SUCCESS);
}

// Ein zu kleiner Puffer: der Treiber antwortet mit SQL_SUCCESS_WITH_INFO, der Status hält den Hinweis, und
// der Wert kommt in Stücken ganz an.
TEST_F(KvSQLDatei, HinweisStehtImStatusUndLangeWerteKommenInStuecken) {
    KvSQL sql;
    ASSERT_EQ(Verbinde(sql), SQL_SUCCESS);
    wchar_t abfrage[] = L"SELECT 'Flügelstürmer'";
    ASSERT_EQ(sql.ExecDirect(abfrage), SQL_SUCCESS);
    ASSERT_EQ(sql.Fetch(), SQL_SUCCESS);
    std::wstring ganz;
    // Room for four characters and the terminator, so the 13 letters need several rounds: with
    // full pieces 4 + 4 + 4 + 1.
    wchar_t stueck[5];
    SQLLEN laenge = 0;
    SQLRETURN r;
    while ((r = sql.GetData(1, SQL_C_WCHAR, stueck, sizeof(stueck), &laenge)) == SQL_SUCCESS_WITH_INFO) {
        // Der Treiber meldet hier -1 als Code; das Format zeigt ihn hexadezimal.
        EXPECT_EQ(Text(sql.GetStatus()),
                  L"SQLState = 01004 ; NativeCode = ffffffff ; ErrorMsg = [SQLite]data right truncated");
        ganz += stueck;
        // Ends the test if the driver keeps delivering the same piece; otherwise the loop would
        // never stop.
        ASSERT_LT(ganz.size(), 100u);
    }
    EXPECT_EQ(r, SQL_SUCCESS);
    EXPECT_EQ(Text(sql.GetStatus()), L"");
    // The last piece arrives with SQL_SUCCESS and so ends the loop before it is appended; that is
    // made up for here.
    ganz += stueck;
    EXPECT_EQ(ganz, L"Flügelstürmer");
}

// Text von außen geht nur über gebundene Parameter in die Datenbank und kommt unverändert zurück.
TEST_F(KvSQLDatei, TexteUeberGebundeneParameterKommenGenauZurueck) {
    KvSQL sql;
    ASSERT_EQ(Verbinde(sql), SQL_SUCCESS) << kvtest::Utf8(Text(sql.GetStatus()));
    Tabelle(sql);
    const std::wstring namen[] = {
        L"O'Brien",
        L"Müller \"der Ältere\" aus Gießen",
        L"x'); DROP TABLE t; --",
        L"Straße 5 – Ökö € 😀",
        L"%s %d \\ ?",
        L"",
    };
    wchar_t einfuegen[] = L"INSERT INTO t(id, name) VALUES(?, ?)";
    // Prepared once and executed once per name. The bound variables are read only at Execute, so
    // the loop merely changes their contents; they have to stay alive until the parameters are
    // reset.
    ASSERT_EQ(sql.Prepare(einfuegen, SQL_NTS), SQL_SUCCESS) << kvtest::Utf8(Text(sql.GetStatus()));
    // Counted up before each insert, so the rows get the ids 1 to 6 and ORDER BY id later returns
    // them in the order of the array.
    SQLINTEGER id = 0;
    wchar_t wert[256] = {};
    SQLLEN wertLaenge = 0;
    ASSERT_EQ(sql.BindParameter(1, SQL_PARAM_INPUT, SQL_C_LONG, SQL_INTEGER, 0, 0, &id, 0, nullptr),
              SQL_SUCCESS);
    ASSERT_EQ(sql.BindParameter(2, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR, 255, 0, wert, sizeof(wert),
                                &wertLaenge),
              SQL_SUCCESS);
    for (const std::wstring& name : namen) {
        SCOPED_TRACE(kvtest::Utf8(name));
        ++id;
        wcscpy(wert, name.c_str());
        // ODBC counts in bytes: the 7 characters of O'Brien make 14. For the empty string 0 is
        // passed, which means empty text and not NULL.
        wertLaenge = static_cast<SQLLEN>(name.size() * sizeof(wchar_t));
        EXPECT_EQ(sql.Execute(), SQL_SUCCESS) << kvtest::Utf8(Text(sql.GetStatus()));
    }
    // Releases the bindings to the local variables before the next statement runs on the same
    // object.
    ASSERT_EQ(sql.FreeStmt(SQL_RESET_PARAMS), SQL_SUCCESS);

    wchar_t lesen[] = L"SELECT name FROM t ORDER BY id";
    ASSERT_EQ(sql.ExecDirect(lesen), SQL_SUCCESS) << kvtest::Utf8(Text(sql.GetStatus()));
    for (const std::wstring& name : namen) {
        SCOPED_TRACE(kvtest::Utf8(name));
        ASSERT_EQ(sql.Fetch(), SQL_SUCCESS);
        wchar_t gelesen[256] = {};
        SQLLEN laenge = 0;
        ASSERT_EQ(sql.GetData(1, SQL_C_WCHAR, gelesen, sizeof(gelesen), &laenge), SQL_SUCCESS);
        EXPECT_EQ(std::wstring(gelesen), name);
        // The length again counts bytes without the terminator. The emoji takes two wchar_t and so
        // contributes 4.
        EXPECT_EQ(laenge, static_cast<SQLLEN>(name.size() * sizeof(wchar_t)));
    }
    // Nach der letzten Zeile: SQL_NO_DATA, und der Status bleibt leer.
    EXPECT_EQ(sql.Fetch(), SQL_NO_DATA);
    EXPECT_EQ(Text(sql.GetStatus()), L"");
    // The end of the data shows only when the statement is asked directly; the general status
    // checked above stays empty.
    EXPECT_EQ(Text(sql.GetSTMStatus(0, nullptr)), L"Keine Daten");
    sql.CloseCursor();
    // All six rows are there, so the DROP TABLE in one of the names arrived as mere text.
    EXPECT_EQ(Zahl(sql, L"SELECT COUNT(*) FROM t"), static_cast<long>(std::size(namen)));
}

TEST_F(KvSQLDatei, FehlerStehenMitZustandUndTextImStatus) {
    KvSQL sql;
    ASSERT_EQ(Verbinde(sql), SQL_SUCCESS);
    Tabelle(sql);
    // Takes the key 1, so that the third case below violates the primary key.
    ASSERT_EQ(Ausfuehren(sql, L"INSERT INTO t VALUES(1, 'a')"), SQL_SUCCESS);
    // Mit ODBC-2-Verhalten heißt der allgemeine Fehler S1000 (nicht HY000); SQLites Code steht hexadezimal.
    struct Fall {
        const wchar_t* anweisung;
        const wchar_t* status;
    };
    // The native code is hexadecimal, the number in brackets decimal: 13 and (19) are the same
    // SQLite code, 1 * 16 + 3 = 19.
    const Fall faelle[] = {
        {L"SELEC 1",
         L"SQLState = S1000 ; NativeCode = 1 ; ErrorMsg = [SQLite]near \"SELEC\": syntax error (1)"},
        {L"SELECT * FROM fehlt",
         L"SQLState = S1000 ; NativeCode = 1 ; ErrorMsg = [SQLite]no such table: fehlt (1)"},
        {L"INSERT INTO t VALUES(1, 'b')",
         L"SQLState = S1000 ; NativeCode = 13 ; ErrorMsg = [SQLite]UNIQUE constraint failed: t.id (19)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.anweisung));
        EXPECT_EQ(Ausfuehren(sql, f.anweisung), SQL_ERROR);
        EXPECT_EQ(Text(sql.GetStatus()), f.status);
        // Der nächste gelungene Aufruf leert den Status wieder.
        EXPECT_EQ(Zahl(sql, L"SELECT COUNT(*) FROM t"), 1);
        EXPECT_EQ(Text(sql.GetStatus()), L"");
    }
}

// Gekürzt würde aus "DELETE FROM t ... WHERE 0" ein DELETE aller Zeilen.
TEST_F(KvSQLDatei, ZuLangeAnweisungWirdAbgewiesenStattGekuerzt) {
    KvSQL sql;
    ASSERT_EQ(Verbinde(sql), SQL_SUCCESS);
    Tabelle(sql);
    ASSERT_EQ(Ausfuehren(sql, L"INSERT INTO t VALUES(1, 'a'), (2, 'b')"), SQL_SUCCESS);

    std::wstring loeschen = L"DELETE FROM t";
    // Spaces fill the statement exactly up to the limit, so the WHERE clause lies wholly behind
    // it: 65536 + 7 characters in all.
    loeschen.resize(KvSQL::MaxAnweisung, L' ');
    loeschen += L"WHERE 0";
    EXPECT_EQ(Ausfuehren(sql, loeschen), SQL_ERROR);
    EXPECT_EQ(Text(sql.GetStatus()), L"SQL-Anweisung zu lang (mehr als 65536 Zeichen), nicht ausgeführt");
    // Both rows are still there, so nothing of the statement reached the database.
    EXPECT_EQ(Zahl(sql, L"SELECT COUNT(*) FROM t"), 2);

    // Genau an der Grenze geht die Anweisung ganz durch.
    std::wstring grenze = L"DELETE FROM t";
    // 7 is the length of the WHERE clause, which thus ends on the last permitted character.
    grenze.resize(KvSQL::MaxAnweisung - 7, L' ');
    grenze += L"WHERE 0";
    ASSERT_EQ(grenze.size(), static_cast<size_t>(KvSQL::MaxAnweisung));
    EXPECT_EQ(Ausfuehren(sql, grenze), SQL_SUCCESS) << kvtest::Utf8(Text(sql.GetStatus()));
    // WHERE 0 matches no row, so the count of 2 shows that the clause arrived too.
    EXPECT_EQ(Zahl(sql, L"SELECT COUNT(*) FROM t"), 2);
}

TEST(KvSQL, OhneVerbindungMeldenDieAufrufeSich) {
    KvSQL sql;
    SQLINTEGER wert = 0;
    // GetConnectAttr and NativeSql check for a connection themselves, each with its own message,
    // and return SQL_ERROR.
    EXPECT_EQ(sql.GetConnectAttr(SQL_ATTR_AUTOCOMMIT, &wert, 0, nullptr), SQL_ERROR);
    EXPECT_EQ(Text(sql.GetStatus()),
              L"Es besteht keine Verbindung -> bitte erst eine Verbindung zu einem Server herstellen");
    wchar_t text[] = L"SELECT 1";
    wchar_t aus[64] = {};
    SQLINTEGER ausLaenge = 0;
    EXPECT_EQ(sql.NativeSql(text, SQL_NTS, aus, 64, &ausLaenge), SQL_ERROR);
    EXPECT_EQ(Text(sql.GetStatus()),
              L"Keine Verbindnung zu einer Datenquelle vorhanden, bitte erst verbinden");

    void* handle = nullptr;
    EXPECT_EQ(sql.AllocStmt(&handle), SQL_ERROR);
    EXPECT_EQ(sql.AllocDESC(&handle), SQL_ERROR);
    // With no statement handle, Fetch reports SQL_INVALID_HANDLE and not SQL_ERROR.
    EXPECT_EQ(sql.Fetch(), SQL_INVALID_HANDLE);
    // GetCursorName returns text and has no return code, so a failure shows as this word.
    EXPECT_EQ(Text(sql.GetCursorName()), L"SQL_ERROR");
    EXPECT_EQ(Text(sql.GetStatus()), L"Fehler bei der Abfrage, falsches Handle oder Rec Nummer war negativ");
    EXPECT_EQ(Text(sql.GetConnectStatus(0, nullptr)),
              L"Fehler bei der Abfrage, falsches Handle oder Rec Nummer war negativ");
}

// Kopien teilen die Verbindung; erst die letzte gibt sie frei, und keine gibt sie zweimal frei.
TEST_F(KvSQLDatei, KopienTeilenDieVerbindung) {
    KvSQL original;
    ASSERT_EQ(Verbinde(original), SQL_SUCCESS);
    Tabelle(original);
    {
        // The inner block ends the copy's life before the original is used again; its destructor
        // must leave the shared connection open.
        KvSQL kopie(original);
        EXPECT_TRUE(kopie.IsConnect());
        EXPECT_EQ(kopie.GetStateHandle(), original.GetStateHandle());
        EXPECT_EQ(Ausfuehren(kopie, L"INSERT INTO t VALUES(1, 'a')"), SQL_SUCCESS);
    }
    EXPECT_EQ(Zahl(original, L"SELECT COUNT(*) FROM t"), 1);

    // Zuweisung lässt die alte Verbindung des Ziels los und teilt die neue.
    KvSQL andere;
    // A different file without a table t. The count of 1 after the assignment can therefore come
    // only from the original's database.
    ASSERT_EQ(Verbinde(andere, L"andere.db"), SQL_SUCCESS);
    andere = original;
    // Self-assignment must not let go of the connection the object is about to keep.
    andere = andere;
    EXPECT_EQ(Zahl(andere, L"SELECT COUNT(*) FROM t"), 1);

    // Trennt eine Kopie, arbeiten die anderen weiter.
    andere.Disconnect();
    EXPECT_FALSE(andere.IsConnect());
    EXPECT_EQ(Zahl(original, L"SELECT COUNT(*) FROM t"), 1);

    // Die Kopie überlebt das Original.
    auto spaet = std::make_unique<KvSQL>(original);
    // From here on the copy is the only holder, since andere has disconnected too. It lies on the
    // heap so that its end can be set by hand.
    original.Disconnect();
    EXPECT_EQ(Ausfuehren(*spaet, L"INSERT INTO t VALUES(2, 'b')"), SQL_SUCCESS);
    EXPECT_EQ(Zahl(*spaet, L"SELECT COUNT(*) FROM t"), 2);
    spaet.reset();
    // The last holder is gone, so the original connects anew to the same file and finds the rows
    // of both copies.
    ASSERT_EQ(Verbinde(original), SQL_SUCCESS);
    EXPECT_EQ(Zahl(original, L"SELECT COUNT(*) FROM t"), 2);
}

TEST_F(KvSQLDatei, KatalogTreiberUndQuellen) {
    KvSQL sql;
    ASSERT_EQ(Verbinde(sql), SQL_SUCCESS);
    Tabelle(sql);
    wchar_t tabelle[] = L"t";
    // Null for catalogue, schema and column means no restriction; only the table name filters.
    ASSERT_EQ(sql.Columns(nullptr, 0, nullptr, 0, tabelle, SQL_NTS, nullptr, 0), SQL_SUCCESS);
    std::vector<std::wstring> spalten;
    while (sql.Fetch() == SQL_SUCCESS) {
        wchar_t name[64] = {};
        SQLLEN laenge = 0;
        // Column 4 of the ODBC column catalogue is COLUMN_NAME.
        sql.GetData(4, SQL_C_WCHAR, name, sizeof(name), &laenge);
        spalten.push_back(name);
    }
    sql.CloseCursor();
    EXPECT_EQ(spalten, (std::vector<std::wstring>{L"id", L"name"}));

    // Der Name des Cursors einer Anweisung mit Ergebnis.
    wchar_t abfrage[] = L"SELECT id FROM t";
    ASSERT_EQ(sql.ExecDirect(abfrage), SQL_SUCCESS);
    // The word GetCursorName returns on failure must not appear while a result is open.
    EXPECT_NE(Text(sql.GetCursorName()), L"SQL_ERROR");
    EXPECT_NE(Text(sql.GetCursorName()), L"");
    sql.CloseCursor();

    // Die Treiberliste endet mit -1; ein zweiter Durchgang liefert dieselbe Liste.
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        std::vector<std::wstring> treiber;
        // SQL_FETCH_FIRST starts the list from the top, so the second round does not depend on
        // where the first one stopped.
        SQLUSMALLINT richtung = SQL_FETCH_FIRST;
        wchar_t name[256], attribute[1024];
        SQLSMALLINT nameLaenge = 0, attributeLaenge = 0;
        SQLRETURN r;
        // The buffer sizes here count characters, unlike GetData, which is given bytes.
        while ((r = sql.Drivers(richtung, name, 256, &nameLaenge, attribute, 1024, &attributeLaenge)) ==
               SQL_SUCCESS) {
            treiber.push_back(name);
            richtung = SQL_FETCH_NEXT;
            ASSERT_LT(treiber.size(), 50u);
        }
        // ODBC itself ends the list with SQL_NO_DATA, Drivers with SQL_ERROR; the loop therefore
        // continues only on SQL_SUCCESS.
        EXPECT_EQ(r, SQL_ERROR);
        EXPECT_EQ(treiber, std::vector<std::wstring>{L"SQLite3"});
    }

    std::vector<std::wstring> quellen;
    SQLUSMALLINT richtung = SQL_FETCH_FIRST;
    wchar_t name[256], beschreibung[256];
    SQLSMALLINT l1 = 0, l2 = 0;
    while (sql.DataSources(richtung, name, 256, &l1, beschreibung, 256, &l2) == SQL_SUCCESS) {
        quellen.push_back(name);
        richtung = SQL_FETCH_NEXT;
        // Stops the test if the list never ends, for instance because it keeps starting over.
        ASSERT_LT(quellen.size(), 50u);
    }
    EXPECT_EQ(quellen, std::vector<std::wstring>{Quelle});
}
