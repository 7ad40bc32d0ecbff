/*
 * Runs a participant store against real SQLite files in a temporary folder and reads the results
 * back through a separate connection, so a value counts only once it is in the file. The fixture
 * opens the store before each test and supplies the mutex and critical section that a takeover of
 * "Tln.db" asks for. The tests cover how names become keys, goal counts from local and imported
 * sources, neutral answers without a database, the takeover and its failures, and remembered logo
 * answers. Many are tables of cases run in one loop on the same store, so the order of entries
 * matters wherever one step starts from the rows the previous one left.
 */
#include "app/shell/store/TeilnehmerSpeicher.h"

#include "tests/support/KvMutexHalter.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using kvtest::Text;

namespace {

// Rows come back from SQLite as UTF-8 bytes, so expected texts with umlauts must pass through here
// before they are compared or bound.
std::string U8(const std::wstring& w) {
    return Utf8AusText(w.c_str());
}

// Echte Datenbankdateien in einem Temp-Ordner; geprüft wird mit einer eigenen Verbindung.
class TeilnehmerSpeicherTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Der Datenordner liegt unter dem Profil aller Benutzer; sein Pfad kann Umlaute tragen.
        ASSERT_TRUE(CreateDirectoryW(m_Temp.Datei(L"ZiDezedir äöü").c_str(), nullptr));
        ASSERT_TRUE(m_Speicher.Oeffne(m_Ordner.Pfad().c_str()));
        m_Mutex = CreateMutexW(nullptr, FALSE, nullptr);
        InitializeCriticalSection(&m_Abschnitt);
    }
    void TearDown() override {
        m_Speicher.Schliesse();
        DeleteCriticalSection(&m_Abschnitt);
        CloseHandle(m_Mutex);
    }

    // Alle Zeilen einer Abfrage, die Spalten mit '|' verbunden, sortiert.
    std::vector<std::string> Zeilen(const wchar_t* datei, const char* sql) {
        SqliteDb db;
        EXPECT_TRUE(db.OeffneVorhandene(m_Ordner.Datei(datei).c_str()));
        SqliteAnweisung a(db, sql);
        EXPECT_TRUE(a.Ok()) << sql;
        std::vector<std::string> zeilen;
        while (a.Schritt() == SqliteAnweisung::Zeile) {
            std::string z;
            // Column 0 gets no separator in front, so a logo row reads "ONeil|A|2": name, list,
            // icon index. The queries use SELECT *, which makes column order and column count part
            // of what is compared.
            for (int i = 0; i < a.Spalten(); ++i)
                z += (i ? "|" : "") + a.Text(i);
            zeilen.push_back(z);
        }
        // SQL promises no row order without ORDER BY. Sorting by bytes makes the comparison
        // stable, but expected lists written by hand must then be in byte order too.
        std::sort(zeilen.begin(), zeilen.end());
        return zeilen;
    }
    std::vector<std::string> Logos() { return Zeilen(L"UserTln.db", "SELECT * FROM Teilnehmer;"); }
    std::vector<std::string> Schuetzen() { return Zeilen(L"UserTln.db", "SELECT * FROM ListeTlnTore;"); }

    struct LogoZeile {
        std::wstring name, liste;
        long long index;
    };
    // Writes a delivered list as "Tln.db". CREATE TABLE fails if the table is already there, so an
    // old file has to be gone first. A failing ASSERT leaves only this helper; the calling test
    // runs on.
    void SchreibeTlnDb(const std::vector<LogoZeile>& zeilen) {
        SqliteDb db;
        ASSERT_TRUE(db.Oeffne(m_Ordner.Datei(L"Tln.db").c_str()));
        ASSERT_TRUE(
            db.Ausfuehren("CREATE TABLE Teilnehmer (Name TEXT, ImageListName TEXT, IndexIcon INTEGER);"));
        for (const LogoZeile& z : zeilen)
            ASSERT_TRUE(
                db.Fuehre("INSERT INTO Teilnehmer VALUES (?, ?, ?);", U8(z.name), U8(z.liste), z.index));
    }
    // True for a folder as well as a file; a path whose attributes cannot be read counts as
    // absent.
    bool GibtEs(const wchar_t* datei) {
        return GetFileAttributesW(m_Ordner.Datei(datei).c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    // Wie TempOrdner: Pfad und Datei, nur eine Ebene tiefer.
    struct Ordner {
        // Only a reference, so the TempOrdner must outlive this object.
        const kvtest::TempOrdner& temp;
        std::wstring Pfad() const { return temp.Datei(L"ZiDezedir äöü"); }
        std::wstring Datei(const wchar_t* name) const { return Pfad() + L"\\" + name; }
    };
    // Must stay declared ahead of m_Ordner, which binds a reference to it during construction.
    // Destruction runs in reverse, so the folder object also outlasts the store.
    kvtest::TempOrdner m_Temp;
    Ordner m_Ordner{m_Temp};
    TeilnehmerSpeicher m_Speicher;
    HANDLE m_Mutex = nullptr;
    CRITICAL_SECTION m_Abschnitt{};
};

} // namespace

// A name turns into its key by dropping the apostrophes; the key is then accepted if it has 1 to
// 255 UTF-8 bytes. Everything else, SQL fragments and wildcards included, must come back character
// for character.
TEST_F(TeilnehmerSpeicherTest, NamenKommenGenauWiederOderWerdenAbgelehnt) {
    struct Fall {
        const char* name;
        std::wstring eingabe;
        std::wstring schluessel; // leer: abgelehnt
    };
    // The limit applies to bytes after stripping. 200 + 1 + 55 characters are 256 bytes, but 255
    // without the apostrophe, so they pass. 128 times "ü" is only 128 characters but 256 bytes, so
    // it is refused. Three apostrophes leave an empty key, which is refused as well.
    const Fall faelle[] = {
        {"Umlaute", L"Müller-Lüdenscheidt", L"Müller-Lüdenscheidt"},
        {"Apostroph", L"O'Neil", L"ONeil"},
        {"SQL-Bruchstück", L"Robert'); DROP TABLE Teilnehmer;--", L"Robert); DROP TABLE Teilnehmer;--"},
        {"Anführungszeichen und Platzhalter", L"\"Zitat\" 100% _x_ ?1", L"\"Zitat\" 100% _x_ ?1"},
        {"nicht lateinisch", L"Çalhanoğlu Ødegaard 孫興慜", L"Çalhanoğlu Ødegaard 孫興慜"},
        {"255 Bytes", std::wstring(255, L'a'), std::wstring(255, L'a')},
        {"255 Bytes nach dem Apostroph", std::wstring(200, L'b') + L"'" + std::wstring(55, L'b'),
         std::wstring(255, L'b')},
        {"300 Bytes", std::wstring(300, L'c'), L""},
        {"256 Bytes aus Umlauten", std::wstring(128, L'ü'), L""},
        {"nur Apostrophe", L"'''", L""},
    };
    std::vector<std::string> erwarteteLogos, erwarteteSchuetzen;
    int icon = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const KvStringW name(f.eingabe.c_str());
        const bool angenommen = !f.schluessel.empty();
        // Counts up for refused names too, so each case has its own number and an answer taken
        // from another case's row would show.
        ++icon;
        EXPECT_EQ(m_Speicher.SpeichereTeilnehmerIcon(name, L"Liste 'ä'", icon), angenommen);
        m_Speicher.LegeTrefferAn(name);
        // Creating the row sets the count to 1, so the first increase returns 2. A refused name
        // has no row to increase and yields 0.
        EXPECT_EQ(m_Speicher.ErhoeheTreffer(name), angenommen ? 2 : 0);

        // The start values show what a failed lookup touches: the list name and icon index keep
        // "vorher" and -7, while listenIndex becomes -1 whether or not a logo is found.
        KvStringW liste(L"vorher");
        int index = -7, listenIndex = 5;
        EXPECT_EQ(m_Speicher.HoleTeilnehmerIcon(name, liste, index, listenIndex), angenommen);
        EXPECT_EQ(listenIndex, -1);
        EXPECT_EQ(Text(liste), angenommen ? L"Liste 'ä'" : L"vorher");
        EXPECT_EQ(index, angenommen ? icon : -7);
        EXPECT_EQ(m_Speicher.HoleTreffer(name), angenommen ? 2 : 0);
        if (angenommen) {
            erwarteteLogos.push_back(U8(f.schluessel) + "|" + U8(L"Liste 'ä'") + "|" + std::to_string(icon));
            erwarteteSchuetzen.push_back(U8(f.schluessel) + "|2");
        }
    }
    std::sort(erwarteteLogos.begin(), erwarteteLogos.end());
    std::sort(erwarteteSchuetzen.begin(), erwarteteSchuetzen.end());
    EXPECT_EQ(Logos(), erwarteteLogos);
    EXPECT_EQ(Schuetzen(), erwarteteSchuetzen);

    // Die Namensliste liefert die Schlüssel, wie sie gespeichert sind.
    KvArray<KvStringW> namen;
    m_Speicher.HoleTeilnehmerNamen(namen);
    ASSERT_EQ(namen.GetAnzahlElemente(), static_cast<long long>(erwarteteLogos.size()));
    // Index 2 is the third accepted case, so the names arrive in the order they were saved. Sorted
    // by bytes this one would be at index 3, behind the names starting with a quotation mark, M
    // and O.
    EXPECT_EQ(Text(namen[2]), L"Robert); DROP TABLE Teilnehmer;--");
}

// Two spellings that strip to the same key are one participant: the second save overwrites the
// first, and reading, counting and deleting work through either spelling.
TEST_F(TeilnehmerSpeicherTest, ONeilIstONeil) {
    EXPECT_TRUE(m_Speicher.SpeichereTeilnehmerIcon(L"O'Neil", L"A", 1));
    EXPECT_TRUE(m_Speicher.SpeichereTeilnehmerIcon(L"ONeil", L"A", 2));
    KvStringW liste;
    int index = 0, listenIndex = 0;
    EXPECT_TRUE(m_Speicher.HoleTeilnehmerIcon(L"O'Ne'il", liste, index, listenIndex));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(Logos(), (std::vector<std::string>{"ONeil|A|2"}));

    m_Speicher.LegeTrefferAn(L"O'Neil");
    m_Speicher.LegeTrefferAn(L"ONeil");
    // The second LegeTrefferAn found the row and left it at 1. Had it counted or added a row, this
    // would not be 2 or the table would hold more than one line.
    EXPECT_EQ(m_Speicher.ErhoeheTreffer(L"ONeil"), 2);
    EXPECT_EQ(m_Speicher.HoleTreffer(L"O'Neil"), 2);
    EXPECT_EQ(Schuetzen(), (std::vector<std::string>{"ONeil|2"}));

    EXPECT_TRUE(m_Speicher.LoescheTeilnehmerIcon(L"ONeil"));
    // The row went with the call before, so the other spelling finds nothing left and reports
    // false.
    EXPECT_FALSE(m_Speicher.LoescheTeilnehmerIcon(L"O'Neil"));
    EXPECT_TRUE(Logos().empty());
}

TEST_F(TeilnehmerSpeicherTest, TrefferZaehlen) {
    enum Op { Anlegen, Erhoehen, Verringern };
    struct Schritt {
        Op op;
        const wchar_t* name;
        int ergebnis;       // von Erhoehen und Verringern
        const char* danach; // Zeilen von ListeTlnTore danach, mit ';' getrennt
    };
    // Each entry starts from the rows left by the one before, so inserting or moving a step
    // changes the expected values of all that follow.
    const Schritt schritte[] = {
        {Erhoehen, L"Neu", 0, ""},                                         // ohne Zeile wird nichts angelegt
        {Anlegen, L"Neu", 0, "Neu|1"},      {Anlegen, L"Neu", 0, "Neu|1"}, // zweimal: eine Zeile
        {Verringern, L"Neu", 0, "Neu|0"},                                  // von 1 auf 0
        {Verringern, L"Neu", 0, "Neu|0"},                                  // 0 bleibt 0
        {Verringern, L"Fehlt", 0, "Neu|0"}, {Erhoehen, L"Neu", 1, "Neu|1"}, {Erhoehen, L"Neu", 2, "Neu|2"},
        {Anlegen, L"", 0, "Neu|2"},         {Anlegen, L"'", 0, "Neu|2"},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(kvtest::Utf8(s.name) + " " + std::to_string(s.op));
        switch (s.op) {
        case Anlegen:
            m_Speicher.LegeTrefferAn(s.name);
            break;
        case Erhoehen:
            EXPECT_EQ(m_Speicher.ErhoeheTreffer(s.name), s.ergebnis);
            break;
        case Verringern:
            EXPECT_EQ(m_Speicher.VerringereTreffer(s.name), s.ergebnis);
            break;
        }
        // The return value alone is not enough: decreasing gives 0 both for a missing name and for
        // a count already at 0. Only the table shows that "Fehlt" was not created and "Neu" did
        // not go below zero.
        std::string zeilen;
        for (const std::string& z : Schuetzen())
            zeilen += (zeilen.empty() ? "" : ";") + z;
        EXPECT_EQ(zeilen, s.danach);
    }
    // 300 bytes exceed the key limit, so no row is added and "Neu" stays the only one.
    m_Speicher.LegeTrefferAn(std::wstring(300, L'x').c_str());
    EXPECT_EQ(Schuetzen().size(), 1u);
}

// HoleTreffer adds the count in ListeTlnTore to the number of rows for that name in ImportTore.db.
// A name that has only imported goals still gets a total.
TEST_F(TeilnehmerSpeicherTest, TrefferSindLokaleZahlPlusImportierteTore) {
    m_Speicher.LegeTrefferAn(L"Kane");
    m_Speicher.ErhoeheTreffer(L"Kane");
    for (long long id : {101LL, 102LL, 103LL})
        m_Speicher.SpeichereImportTor(L"Kane", id);
    // 5000000000 does not fit into 32 bits, so the goal id has to stay 64 bits wide all the way
    // into the file and back.
    for (long long id : {201LL, 202LL, 5000000000LL})
        m_Speicher.SpeichereImportTor(L"Mu'siala", id);
    EXPECT_EQ(m_Speicher.HoleTreffer(L"Kane"), 2 + 3);
    EXPECT_EQ(m_Speicher.HoleTreffer(L"Musiala"), 3);

    m_Speicher.SpeichereImportTor(L"Kane", 101);    // bekannt, gleicher Name: nichts
    m_Speicher.SpeichereImportTor(L"Musiala", 103); // bekannt, anderer Name: umbenannt
    m_Speicher.SpeichereImportTor(L"", 104);        // ohne Namen: nichts
    // Goal 103 moved from one name to the other: Kane drops from 2 + 3 to 2 + 2, Musiala rises
    // from 3 to 4. The id identifies the goal, so it is never counted for both.
    EXPECT_EQ(m_Speicher.HoleTreffer(L"Kane"), 2 + 2);
    EXPECT_EQ(m_Speicher.HoleTreffer(L"Musiala"), 4);
    EXPECT_EQ(Zeilen(L"ImportTore.db", "SELECT * FROM TlnTore;"),
              (std::vector<std::string>{"101|Kane", "102|Kane", "103|Musiala", "201|Musiala", "202|Musiala",
                                        "5000000000|Musiala"}));

    // Löschen trifft nur die Zeile mit genau diesem Tor und diesem Namen.
    EXPECT_TRUE(m_Speicher.LoescheImportTor(103, L"Kane"));
    EXPECT_TRUE(m_Speicher.LoescheImportTor(201, L"Musiala"));
    KvArray<ImportTor> tore;
    m_Speicher.HoleImportTore(tore);
    // Both deletions report true, although the first matches no row because 103 now belongs to
    // Musiala. True therefore does not mean that a row was removed. Only 201 is gone: 6 - 1 = 5.
    ASSERT_EQ(tore.GetAnzahlElemente(), 5);
    EXPECT_EQ(m_Speicher.HoleTreffer(L"Musiala"), 3);
}

TEST_F(TeilnehmerSpeicherTest, UmbenennenAufLeerWirdAbgelehnt) {
    m_Speicher.SpeichereTeilnehmerIcon(L"Alt", L"L", 1);
    m_Speicher.LegeTrefferAn(L"Schütze");
    // Two apostrophes are not empty as input, but they are once stripped, so the check has to look
    // at the key and not at the raw text.
    for (const wchar_t* leer : {L"", L"''"}) {
        EXPECT_FALSE(m_Speicher.BenenneTeilnehmerUm(L"Alt", leer));
        EXPECT_FALSE(m_Speicher.AendereTorschuetze(L"Schütze", leer, 9));
    }
    EXPECT_EQ(Logos(), (std::vector<std::string>{"Alt|L|1"}));
    // The refused call also carried the new count 9. The row still says 1, so name and count
    // change together or not at all.
    EXPECT_EQ(Schuetzen(), (std::vector<std::string>{U8(L"Schütze|1")}));

    EXPECT_TRUE(m_Speicher.BenenneTeilnehmerUm(L"Alt", L"N'eu"));
    EXPECT_TRUE(m_Speicher.AendereTorschuetze(L"Schütze", L"Schützin", 9));
    EXPECT_EQ(Logos(), (std::vector<std::string>{"Neu|L|1"}));
    KvStringW gespeichert;
    int treffer = 0;
    EXPECT_TRUE(m_Speicher.FindeTorschuetze(L"Schützin", gespeichert, treffer));
    EXPECT_EQ(Text(gespeichert), L"Schützin");
    EXPECT_EQ(treffer, 9);
    EXPECT_TRUE(m_Speicher.SetzeTreffer(L"Schützin", 4));
    KvArray<Torschuetze> liste;
    m_Speicher.HoleTorschuetzen(liste);
    ASSERT_EQ(liste.GetAnzahlElemente(), 1);
    EXPECT_EQ(liste[0].Treffer, 4);
    EXPECT_TRUE(m_Speicher.LoescheTorschuetze(L"Schützin"));
    EXPECT_TRUE(Schuetzen().empty());
}

TEST_F(TeilnehmerSpeicherTest, OhneDatenbankenNeutral) {
    // A second store whose folder does not exist: opening fails and both databases stay closed.
    // Every call after that must return a neutral value.
    TeilnehmerSpeicher zu;
    EXPECT_FALSE(zu.Oeffne(m_Ordner.Datei(L"fehlt\\nicht da").c_str()));
    EXPECT_FALSE(zu.IstTeilnehmerDbOffen() || zu.IstImportDbOffen());
    KvStringW liste(L"vorher");
    int index = 3, listenIndex = 3;
    EXPECT_FALSE(zu.HoleTeilnehmerIcon(L"A", liste, index, listenIndex));
    EXPECT_EQ(listenIndex, -1);
    EXPECT_EQ(index, 3);
    EXPECT_FALSE(zu.SpeichereTeilnehmerIcon(L"A", L"L", 1));
    EXPECT_FALSE(zu.LoescheTeilnehmerIcon(L"A"));
    zu.LegeTrefferAn(L"A");
    zu.SpeichereImportTor(L"A", 1);
    EXPECT_EQ(zu.ErhoeheTreffer(L"A"), 0);
    EXPECT_EQ(zu.VerringereTreffer(L"A"), 0);
    EXPECT_EQ(zu.HoleTreffer(L"A"), 0);
    // True here means "nothing left to do". With the database closed there is no list to take
    // over, and that is not reported as a failure.
    EXPECT_TRUE(zu.UebernehmeTlnDb(m_Mutex, &m_Abschnitt));

    KvArray<Trefferliste> tore;
    tore.AddElement(Trefferliste());
    // A null pointer must be accepted and do nothing; the next call shows that a real list is
    // emptied.
    TeilnehmerSpeicher::LeereTrefferliste(nullptr);
    TeilnehmerSpeicher::LeereTrefferliste(&tore);
    EXPECT_EQ(tore.GetAnzahlElemente(), 0);
}

TEST_F(TeilnehmerSpeicherTest, GelieferteListeWirdUebernommenUndGeloescht) {
    for (const LogoZeile& z :
         std::vector<LogoZeile>{{L"Gleich", L"L", 1}, {L"Anders", L"L", 1}, {L"Liste", L"L", 1}})
        ASSERT_TRUE(m_Speicher.SpeichereTeilnehmerIcon(z.name.c_str(), z.liste.c_str(), int(z.index)));
    // One row for each way a delivered entry can meet the store: identical, other icon, other
    // list, new, new with an apostrophe, too long, and empty. The last two are skipped without
    // failing the takeover, so 3 existing rows plus 2 new ones make 5.
    SchreibeTlnDb({{L"Gleich", L"L", 1},
                   {L"Anders", L"L", 2},
                   {L"Liste", L"Bundesliga ä", 1},
                   {L"Neu", L"N", 5},
                   {L"O'Neil", L"N", 6},
                   {std::wstring(300, L'z'), L"N", 7},
                   {L"", L"N", 8}});

    EXPECT_TRUE(m_Speicher.UebernehmeTlnDb(m_Mutex, &m_Abschnitt));
    EXPECT_EQ(Text(m_Speicher.GetMeldung()), L"");
    EXPECT_FALSE(GibtEs(L"Tln.db"));
    EXPECT_EQ(Logos(), (std::vector<std::string>{"Anders|L|2", "Gleich|L|1", U8(L"Liste|Bundesliga ä|1"),
                                                 "Neu|N|5", "ONeil|N|6"}));

    // Ohne Liste, und mit einer leeren Datei: nichts zu tun, keine Spur.
    EXPECT_TRUE(m_Speicher.UebernehmeTlnDb(m_Mutex, &m_Abschnitt));
    EXPECT_FALSE(GibtEs(L"Tln.db"));
    // A file of zero bytes holds no table, yet it counts as an empty list: it is removed without
    // an error and the 5 rows stay.
    ASSERT_TRUE(kvtest::SchreibeDatei(m_Ordner.Datei(L"Tln.db"), "", 0));
    EXPECT_TRUE(m_Speicher.UebernehmeTlnDb(m_Mutex, &m_Abschnitt));
    EXPECT_FALSE(GibtEs(L"Tln.db"));
    EXPECT_EQ(Logos().size(), 5u);
}

// Vorübergehende Fehler: die Liste bleibt für den nächsten Start liegen.
TEST_F(TeilnehmerSpeicherTest, GescheiterteUebernahmeBehaeltDieDatei) {
    enum Fehler { AbbruchMittendrin, UserTlnGesperrt, TlnDbGesperrt, OrdnerGesperrt };
    const std::pair<Fehler, const char*> faelle[] = {
        {AbbruchMittendrin, "Abbruch nach der ersten Zeile"},
        {UserTlnGesperrt, "UserTln.db von einer anderen Instanz gesperrt"},
        {TlnDbGesperrt, "Tln.db von einer anderen Instanz gesperrt"},
        {OrdnerGesperrt, "Datenordner von einer anderen Instanz gesperrt"},
    };
    ASSERT_TRUE(m_Speicher.SpeichereTeilnehmerIcon(L"Bestand", L"L", 1));
    const std::vector<std::string> vorher = Logos();
    for (const auto& [fehler, name] : faelle) {
        SCOPED_TRACE(name);
        // A failed takeover leaves the file in place, and SchreibeTlnDb could not create its table
        // in it again. Each case therefore starts by removing the leftover.
        DeleteFileW(m_Ordner.Datei(L"Tln.db").c_str());
        SqliteDb andere, andereTln;
        std::unique_ptr<kvtest::MutexHalter> halter;
        ASSERT_TRUE(andere.Oeffne(m_Ordner.Datei(L"UserTln.db").c_str()));
        switch (fehler) {
        case TlnDbGesperrt:
            SchreibeTlnDb({{L"Erster", L"L", 1}});
            ASSERT_TRUE(andereTln.Oeffne(m_Ordner.Datei(L"Tln.db").c_str()));
            // The lock is taken at once, not at the first write. The list has to be written before
            // this, because nobody else can write to the file afterwards.
            ASSERT_TRUE(andereTln.Ausfuehren("BEGIN EXCLUSIVE;"));
            break;
        case OrdnerGesperrt:
            SchreibeTlnDb({{L"Erster", L"L", 1}});
            halter = std::make_unique<kvtest::MutexHalter>(m_Mutex);
            break;
        case AbbruchMittendrin:
            // Die zweite Zeile scheitert beim Einfügen; die erste darf dann auch nicht bleiben.
            ASSERT_TRUE(
                andere.Ausfuehren("CREATE TRIGGER Stopp BEFORE INSERT ON Teilnehmer WHEN NEW.Name = 'Stopp' "
                                  "BEGIN SELECT RAISE(ABORT, 'Stopp'); END;"));
            // "Erster" goes in, then the trigger aborts on "Stopp". Everything must run in one
            // transaction, or "Erster" would remain. "Bestand" with list M would show whether
            // later rows were still applied after the failure.
            SchreibeTlnDb({{L"Erster", L"L", 1}, {L"Stopp", L"L", 2}, {L"Bestand", L"M", 3}});
            break;
        case UserTlnGesperrt:
            SchreibeTlnDb({{L"Erster", L"L", 1}});
            ASSERT_TRUE(andere.Ausfuehren("BEGIN EXCLUSIVE;"));
            break;
        }
        const std::vector<unsigned char> datei = kvtest::LeseDatei(m_Ordner.Datei(L"Tln.db"));
        ASSERT_FALSE(datei.empty());

        EXPECT_FALSE(m_Speicher.UebernehmeTlnDb(m_Mutex, &m_Abschnitt));
        EXPECT_NE(Text(m_Speicher.GetMeldung()).find(L"Tln.db"), std::wstring::npos);
        // Only the held mutex is reported as another instance. A locked database also makes the
        // takeover fail, but its message must not contain these words.
        EXPECT_EQ(Text(m_Speicher.GetMeldung()).find(L"andere Instanz") != std::wstring::npos,
                  fehler == OrdnerGesperrt);
        // All locks have to go before the checks below, since Logos() could not read UserTln.db
        // under an exclusive lock. Only some cases have a transaction open, so the results of the
        // ROLLBACK calls are ignored.
        halter.reset();
        andereTln.Ausfuehren("ROLLBACK;");
        andereTln.Schliesse();
        andere.Ausfuehren("ROLLBACK;");
        // The trigger is stored in UserTln.db itself and would outlive this connection, so it has
        // to be dropped before the next case.
        andere.Ausfuehren("DROP TRIGGER IF EXISTS Stopp;");
        EXPECT_EQ(kvtest::LeseDatei(m_Ordner.Datei(L"Tln.db")), datei);
        EXPECT_EQ(Logos(), vorher);
    }

    // Ist der Fehler behoben, geht die liegengebliebene Liste beim nächsten Mal durch.
    EXPECT_TRUE(m_Speicher.UebernehmeTlnDb(m_Mutex, &m_Abschnitt));
    EXPECT_FALSE(GibtEs(L"Tln.db"));
    // The waiting file comes from the last case in the table, which holds only "Erster". "Bestand"
    // keeps its old values because that list does not mention it.
    EXPECT_EQ(Logos(), (std::vector<std::string>{"Bestand|L|1", "Erster|L|1"}));
}

// Eine Datei, die nie eine Teilnehmerliste wird, meldet sich einmal und liegt danach beiseite: der nächste
// Start sagt nichts mehr.
TEST_F(TeilnehmerSpeicherTest, UnlesbareListeLiegtNachEinerMeldungBeiseite) {
    const struct {
        const char* name;
        const char* sql; // null: keine SQLite-Datei
    } faelle[] = {
        {"keine Datenbank", nullptr},
        {"ohne Tabelle Teilnehmer", "CREATE TABLE Andere (x);"},
        {"Tabelle ohne IndexIcon", "CREATE TABLE Teilnehmer (Name TEXT, ImageListName TEXT);"},
    };
    ASSERT_TRUE(m_Speicher.SpeichereTeilnehmerIcon(L"Bestand", L"L", 1));
    const std::vector<std::string> vorher = Logos();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.sql) {
            // The connection lives only in this block, so it has ended before the file is read for
            // comparison and handed to the takeover.
            SqliteDb db;
            ASSERT_TRUE(db.Oeffne(m_Ordner.Datei(L"Tln.db").c_str()));
            ASSERT_TRUE(db.Ausfuehren(f.sql));
        } else {
            const std::string text(2000, 'x');
            ASSERT_TRUE(kvtest::SchreibeDatei(m_Ordner.Datei(L"Tln.db"), text.data(), text.size()));
        }
        const std::vector<unsigned char> datei = kvtest::LeseDatei(m_Ordner.Datei(L"Tln.db"));

        EXPECT_FALSE(m_Speicher.UebernehmeTlnDb(m_Mutex, &m_Abschnitt));
        EXPECT_NE(Text(m_Speicher.GetMeldung()).find(L"Tln.db.unlesbar"), std::wstring::npos);
        EXPECT_FALSE(GibtEs(L"Tln.db"));
        // The file is renamed, not rewritten: its bytes are the same as before. From the second
        // case on, an ".unlesbar" from the previous case already exists and must be replaced by
        // the new one.
        EXPECT_EQ(kvtest::LeseDatei(m_Ordner.Datei(L"Tln.db.unlesbar")), datei);
        EXPECT_EQ(Logos(), vorher);

        // The second call finds no "Tln.db" any more, so it succeeds and also clears the message
        // of the first.
        EXPECT_TRUE(m_Speicher.UebernehmeTlnDb(m_Mutex, &m_Abschnitt));
        EXPECT_EQ(Text(m_Speicher.GetMeldung()), L"");
    }
}

// Zeichnen fragt je Bild nach jedem Logo, der Speicher merkt sich die Antworten. Keine gemerkte Antwort
// überlebt eine Änderung: weder eine eigene noch die einer zweiten Instanz auf demselben Datenordner noch ein
// Schreiben an der Datei vorbei; auch ein gemerktes "kein Logo" nicht.
TEST_F(TeilnehmerSpeicherTest, GemerkteLogosFolgenJederAenderung) {
    TeilnehmerSpeicher andere;
    ASSERT_TRUE(andere.Oeffne(m_Ordner.Pfad().c_str()));
    auto direkt = [&](const char* sql) {
        SqliteDb db;
        ASSERT_TRUE(db.OeffneVorhandene(m_Ordner.Datei(L"UserTln.db").c_str()));
        ASSERT_TRUE(db.Ausfuehren(sql));
    };
    struct Schritt {
        const char* was;
        std::function<void()> aendere;
        const wchar_t* name;
        const wchar_t* liste; // nullptr: kein Logo
        int index;
    };
    // The steps build on each other. The first makes the store remember "no logo" for Adler, which
    // the second must overturn; the rename must invalidate the old name as well as supply the new
    // one; the last does the same for a "no logo" left by a deletion.
    const Schritt schritte[] = {
        {"noch keines", [] {}, L"Adler", nullptr, 0},
        {"die andere Instanz speichert", [&] { andere.SpeichereTeilnehmerIcon(L"Adler", L"Vögel", 3); }, L"Adler",
         L"Vögel", 3},
        {"ohne Änderung dasselbe", [] {}, L"Adler", L"Vögel", 3},
        {"an der Datei vorbei geändert", [&] { direkt("UPDATE Teilnehmer SET IndexIcon = 5;"); }, L"Adler",
         L"Vögel", 5},
        {"selbst gespeichert", [&] { m_Speicher.SpeichereTeilnehmerIcon(L"Adler", L"Wappen", 1); }, L"Adler",
         L"Wappen", 1},
        {"die andere benennt um", [&] { andere.BenenneTeilnehmerUm(L"Adler", L"Falke"); }, L"Adler", nullptr, 0},
        {"der neue Name", [] {}, L"Falke", L"Wappen", 1},
        {"die andere löscht", [&] { andere.LoescheTeilnehmerIcon(L"Falke"); }, L"Falke", nullptr, 0},
        {"an der Datei vorbei angelegt",
         [&] { direkt("INSERT INTO Teilnehmer VALUES ('Falke', 'Vögel', 7);"); }, L"Falke", L"Vögel", 7},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.was);
        s.aendere();
        // Asks twice, because the first answer may come from the database and the second from
        // memory. Both must agree, including a remembered "no logo".
        for (int mal = 0; mal < 2; ++mal) {
            KvStringW liste;
            // Fresh variables on each pass, so an answer from memory has to fill in the list and
            // index itself and cannot profit from the previous call.
            int index = -1, listenIndex = 0;
            ASSERT_EQ(m_Speicher.HoleTeilnehmerIcon(s.name, liste, index, listenIndex), s.liste != nullptr);
            if (!s.liste) continue;
            EXPECT_EQ(Text(liste), s.liste);
            EXPECT_EQ(index, s.index);
        }
    }
    andere.Schliesse();
}
