/*
 * Reads and writes logos, goal counts and imported goals in two SQLite databases, and merges a
 * delivered logo list into the first. Names from callers become keys before a statement sees them,
 * and the lookups report failure apart from "not found", so that SchreibeLogo can tell a missing
 * row from a failed query. Logo answers are cached in m_Logos and hold while m_LogoStand and the
 * change counter in the file header stay the same. Oeffne has to run first; UebernehmeTlnDb then
 * sends the delivered rows through SchreibeLogo inside one transaction.
 */
#include "app/shell/store/TeilnehmerSpeicher.h"

#include "app/shell/store/DatenSperre.h"

namespace {

// Die Tabellen, wie sie auf jedem Rechner schon stehen: der Text bleibt genau so (auch "INTERGER").
const char* const SqlTabelleTeilnehmer =
    "CREATE TABLE IF NOT EXISTS Teilnehmer (Name TEXT, ImageListName TEXT,IndexIcon INTERGER);";
// SQLite gives integer affinity to any declared type containing "INT", so INT8, BIGINT and the odd
// spelling above all store whole numbers. Name carries no uniqueness here, so the code has to look
// before it inserts.
const char* const SqlTabelleTore = "CREATE TABLE IF NOT EXISTS ListeTlnTore (Name TEXT, Treffer INT8);";
// UNIQUE on IdTor keeps one row per goal, so a goal that is imported twice counts once in
// HoleTreffer.
const char* const SqlTabelleImport = "CREATE TABLE IF NOT EXISTS TlnTore (IdTor BIGINT UNIQUE, Name TEXT);";

const wchar_t* const MeldungTlnDb =
    L"Die gelieferte Teilnehmerliste \"Tln.db\" konnte nicht übernommen werden. Die gespeicherten Logos "
    L"bleiben unverändert; \"Tln.db\" bleibt im Datenordner und wird beim nächsten Start erneut übernommen.";
const wchar_t* const MeldungTlnDbGesperrt =
    L"Die gelieferte Teilnehmerliste \"Tln.db\" wurde noch nicht übernommen: eine andere Instanz arbeitet "
    L"gerade im Datenordner. Sie wird beim nächsten Start übernommen.";
// Serves both as the move target and as the name shown in the message, so the user is told the
// name the file really has.
const wchar_t* const TlnDbBeiseite = L"Tln.db.unlesbar";

// Die Schlüsselregel auf UTF-8: ein Apostroph ist auch in UTF-8 genau das Byte 0x27, kein Folgebyte.
std::string SchluesselAusUtf8(std::string utf8) {
    // Apostrophes go before the length is measured: "O'Neil" becomes "ONeil", and a name of 256
    // bytes with one apostrophe still fits. Names that differ only in apostrophes share one key.
    std::erase(utf8, '\'');
    // Exactly 255 bytes pass, 256 give an empty key. Cutting instead could make two long names
    // collide on the same key.
    if (utf8.size() > TeilnehmerSpeicher::MaxSchluesselBytes) utf8.clear();
    return utf8;
}

KvStringW Pfad(const KvStringW& ordner, const wchar_t* datei) {
    KvStringW pfad(ordner);
    pfad += L"\\";
    pfad += datei;
    return pfad;
}

} // namespace

// ---------------------------------------------------------------- Öffnen und Schlüssel

bool TeilnehmerSpeicher::Oeffne(const wchar_t* datenOrdner) {
    Schliesse();
    // Another folder's file may happen to carry the same change counter, so only this count
    // reveals to the cache that the database was exchanged.
    ++m_LogoStand;
    if (!datenOrdner) return false;
    m_Ordner = datenOrdner;
    if (m_UserTln.Oeffne(Pfad(m_Ordner, L"UserTln.db"))) {
        m_UserTln.Ausfuehren(SqlTabelleTeilnehmer);
        m_UserTln.Ausfuehren(SqlTabelleTore);
        // SQLite already holds the file open for writing, so this second handle has to share
        // writing or Windows refuses it. It is opened after the tables are created, since
        // OPEN_EXISTING needs the file to be there. If it fails, logos still work but each lookup
        // queries the database.
        constexpr DWORD Teilen = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
        m_Kopf.Datei = ::CreateFileW(Pfad(m_Ordner, L"UserTln.db").getData(), GENERIC_READ, Teilen, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    if (m_ImportTore.Oeffne(Pfad(m_Ordner, L"ImportTore.db"))) m_ImportTore.Ausfuehren(SqlTabelleImport);
    return m_UserTln.IstOffen() && m_ImportTore.IstOffen();
}

void TeilnehmerSpeicher::Schliesse() {
    // m_Logos keeps its entries here; the raised count makes the next HoleTeilnehmerIcon discard
    // them.
    ++m_LogoStand;
    m_Kopf.Schliesse();
    m_UserTln.Schliesse();
    m_ImportTore.Schliesse();
}

std::string TeilnehmerSpeicher::Schluessel(const wchar_t* name) {
    return SchluesselAusUtf8(Utf8AusText(name));
}

// ---------------------------------------------------------------- Nachschlagen

bool TeilnehmerSpeicher::SucheLogo(const std::string& schluessel, Logo& logo) {
    // Reset first, so that a failed query or a missing row cannot leave values from an earlier
    // lookup behind.
    logo = Logo();
    SqliteAnweisung a(m_UserTln, "SELECT Name, ImageListName, IndexIcon FROM Teilnehmer WHERE Name = ?;");
    if (!a.Ok() || !a.BindeAlle(schluessel)) return false;
    SqliteAnweisung::Ergebnis e;
    while ((e = a.Schritt()) == SqliteAnweisung::Zeile) {
        logo.gefunden = true;
        logo.imageListName = a.Text(1);
        logo.indexIcon = a.Zahl(2);
    }
    // Fertig with gefunden still false means the name has no row; a locked or damaged file ends in
    // Fehler and returns false. SchreibeLogo relies on this difference.
    return e == SqliteAnweisung::Fertig;
}

bool TeilnehmerSpeicher::SucheTorschuetze(const std::string& schluessel, Zahl& zahl) {
    zahl = Zahl();
    SqliteAnweisung a(m_UserTln, "SELECT Name, Treffer FROM ListeTlnTore WHERE Name = ?;");
    if (!a.Ok() || !a.BindeAlle(schluessel)) return false;
    SqliteAnweisung::Ergebnis e;
    while ((e = a.Schritt()) == SqliteAnweisung::Zeile) {
        zahl.gefunden = true;
        zahl.name = a.Text(0);
        zahl.treffer = a.Zahl(1);
    }
    return e == SqliteAnweisung::Fertig;
}

// ---------------------------------------------------------------- Logos

void TeilnehmerSpeicher::Kopf::Schliesse() {
    if (Datei != INVALID_HANDLE_VALUE) ::CloseHandle(Datei);
    // Resetting the handle makes a second call harmless, such as Schliesse followed by the
    // destructor.
    Datei = INVALID_HANDLE_VALUE;
}

bool TeilnehmerSpeicher::LiesAenderungszaehler(unsigned long& zaehler) const {
    if (m_Kopf.Datei == INVALID_HANDLE_VALUE) return false;
    unsigned char bytes[4] = {};
    // Ohne OVERLAPPED: mit einem meldete Wine jedes Lesen dem Server (Abschlussmeldung), und das Zeichnen fragt
    // je Logo. Der Griff gehört nur diesem Lesen, seine Position darf wandern.
    const LARGE_INTEGER ab{{24, 0}};
    DWORD gelesen = 0;
    // A short read, for instance from a file that is still empty, counts as unreadable instead of
    // yielding a partly filled number.
    if (!::SetFilePointerEx(m_Kopf.Datei, ab, nullptr, FILE_BEGIN) ||
        !::ReadFile(m_Kopf.Datei, bytes, sizeof bytes, &gelesen, nullptr) || gelesen != sizeof bytes)
        return false;
    // SQLite stores the counter with the highest byte first: 00 00 01 2C gives 1 * 256 + 44 = 300.
    zaehler = (static_cast<unsigned long>(bytes[0]) << 24) | (static_cast<unsigned long>(bytes[1]) << 16) |
              (static_cast<unsigned long>(bytes[2]) << 8) | bytes[3];
    return true;
}

bool TeilnehmerSpeicher::HoleTeilnehmerIcon(const KvStringW& name, KvStringW& imageListName, int& indexIcon,
                                            int& listenIndex) {
    ++m_IconAbfragen;
    listenIndex = -1;
    const std::string schluessel = Schluessel(name);
    if (schluessel.empty()) return false;
    // Den Zähler vor der Abfrage lesen: schreibt ein anderer dazwischen, gilt die Antwort beim nächsten Mal
    // als veraltet.
    unsigned long zaehler = 0;
    const bool gezaehlt = LiesAenderungszaehler(zaehler);
    // Any one of three reasons empties the cache: the counter could not be read, some program
    // wrote to the file, or this object changed or reopened it. After a failed read the stored 0
    // does no harm, because the map is empty and gets no entry below.
    if (!gezaehlt || zaehler != m_LogosZaehler || m_LogoStand != m_LogosStand) {
        m_Logos.clear();
        m_LogosZaehler = zaehler;
        m_LogosStand = m_LogoStand;
    }
    // Ohne lesbaren Zähler gilt die Antwort nur dieses eine Mal.
    Logo gesucht;
    const Logo* logo = nullptr;
    if (auto gemerkt = m_Logos.find(schluessel); gemerkt != m_Logos.end()) {
        logo = &gemerkt->second;
    } else {
        // A failed query is not remembered, so the next call asks again instead of treating the
        // name as one without a logo.
        if (!SucheLogo(schluessel, gesucht)) return false;
        // "Not found" is cached too, which spares names without a logo a query at each drawing.
        // The pointer stays valid because unordered_map does not move its elements.
        logo = gezaehlt ? &m_Logos.emplace(schluessel, std::move(gesucht)).first->second : &gesucht;
    }
    // imageListName and indexIcon keep the caller's values when there is no logo; only listenIndex
    // has been set by then.
    if (!logo->gefunden) return false;
    imageListName = TextAusUtf8(logo->imageListName);
    indexIcon = static_cast<int>(logo->indexIcon);
    return true;
}

bool TeilnehmerSpeicher::LoescheTeilnehmerIcon(const KvStringW& name) {
    // Counted before it is known whether a row exists. A needless step only costs a cache refill,
    // while a missed one would leave callers of GetLogoStand with old logos.
    ++m_LogoStand;
    const std::string schluessel = Schluessel(name);
    Logo logo;
    if (schluessel.empty() || !SucheLogo(schluessel, logo) || !logo.gefunden) return false;
    m_UserTln.Fuehre("DELETE FROM Teilnehmer WHERE Name = ?;", schluessel);
    return true;
}

bool TeilnehmerSpeicher::SchreibeLogo(const std::string& schluessel, const std::string& imageListName,
                                      long long indexIcon) {
    ++m_LogoStand;
    Logo logo;
    // A failed lookup must stop here: taken for "no row", it would lead to an insert and could
    // leave a second row for the name.
    if (schluessel.empty() || !SucheLogo(schluessel, logo)) return false;
    if (!logo.gefunden)
        return m_UserTln.Fuehre("INSERT INTO Teilnehmer (Name, ImageListName, IndexIcon) VALUES (?, ?, ?);",
                                schluessel, imageListName, indexIcon);
    // Writing the same values again would raise the file's change counter and so empty the logo
    // cache for nothing.
    if (logo.imageListName == imageListName && logo.indexIcon == indexIcon) return true;
    return m_UserTln.Fuehre("UPDATE Teilnehmer SET ImageListName = ?, IndexIcon = ? WHERE Name = ?;",
                            imageListName, indexIcon, schluessel);
}

bool TeilnehmerSpeicher::SpeichereTeilnehmerIcon(const KvStringW& name, const KvStringW& imageListName,
                                                 int indexIcon) {
    return SchreibeLogo(Schluessel(name), Utf8AusText(imageListName), indexIcon);
}

void TeilnehmerSpeicher::HoleTeilnehmerNamen(KvArray<KvStringW>& namen) {
    SqliteAnweisung a(m_UserTln, "SELECT Name FROM Teilnehmer;");
    while (a.Schritt() == SqliteAnweisung::Zeile) {
        KvStringW name = TextAusUtf8(a.Text(0), MaxSchluesselBytes);
        // Names are appended; what the array already holds stays in it.
        if (name.getCount() > 0) namen.AddElement(name);
    }
}

bool TeilnehmerSpeicher::BenenneTeilnehmerUm(const KvStringW& alt, const KvStringW& neu) {
    ++m_LogoStand;
    const std::string schluesselAlt = Schluessel(alt);
    const std::string schluesselNeu = Schluessel(neu);
    if (schluesselAlt.empty() || schluesselNeu.empty()) return false;
    // True means that the statement ran, not that a row matched: an unknown old name changes
    // nothing and still gives true. The same holds for the other methods that return the result of
    // Fuehre directly.
    return m_UserTln.Fuehre("UPDATE Teilnehmer SET Name = ? WHERE Name = ?;", schluesselNeu, schluesselAlt);
}

// ---------------------------------------------------------------- Torschützen

int TeilnehmerSpeicher::HoleTreffer(const KvStringW& name) {
    const std::string schluessel = Schluessel(name);
    if (schluessel.empty()) return 0;
    // The two sources are independent, and one that is closed or fails adds 0: 3 local goals and 2
    // imported rows give 5, or 3 if ImportTore.db is not open.
    long long lokal = 0;
    Zahl zahl;
    if (m_UserTln.IstOffen() && SucheTorschuetze(schluessel, zahl) && zahl.gefunden) lokal = zahl.treffer;
    long long importiert = 0;
    SqliteAnweisung a(m_ImportTore, "SELECT COUNT(*) FROM TlnTore WHERE Name = ?;");
    // COUNT(*) yields exactly one row even without a match, so a single step is enough.
    if (a.Ok() && a.BindeAlle(schluessel) && a.Schritt() == SqliteAnweisung::Zeile) importiert = a.Zahl(0);
    return static_cast<int>(lokal + importiert);
}

void TeilnehmerSpeicher::LegeTrefferAn(KvStringW name, int treffer) {
    const std::string schluessel = Schluessel(name);
    if (schluessel.empty() || !m_UserTln.IstOffen()) return;
    Zahl zahl;
    if (SucheTorschuetze(schluessel, zahl) && zahl.gefunden) return;
    m_UserTln.Fuehre("INSERT INTO ListeTlnTore (Name, Treffer) VALUES (?, ?);", schluessel,
                     static_cast<long long>(treffer));
}

int TeilnehmerSpeicher::ErhoeheTreffer(const KvStringW& name) {
    const std::string schluessel = Schluessel(name);
    Zahl zahl;
    // An unknown scorer is not created here; LegeTrefferAn has to come first. A stored 4 is
    // written as 5 and 5 is returned, while 0 reports that nothing was written.
    if (schluessel.empty() || !SucheTorschuetze(schluessel, zahl) || !zahl.gefunden) return 0;
    const long long neu = zahl.treffer + 1;
    if (!m_UserTln.Fuehre("UPDATE ListeTlnTore SET Treffer = ? WHERE Name = ?;", neu, schluessel)) return 0;
    return static_cast<int>(neu);
}

int TeilnehmerSpeicher::VerringereTreffer(const KvStringW& name) {
    const std::string schluessel = Schluessel(name);
    Zahl zahl;
    // A count of 0 stays 0 and its row remains. The result 0 is therefore ambiguous: it comes from
    // lowering 1 to 0 as well as from an unknown name or a failed write.
    if (schluessel.empty() || !SucheTorschuetze(schluessel, zahl) || !zahl.gefunden || zahl.treffer == 0)
        return 0;
    const long long neu = zahl.treffer - 1;
    if (!m_UserTln.Fuehre("UPDATE ListeTlnTore SET Treffer = ? WHERE Name = ?;", neu, schluessel)) return 0;
    return static_cast<int>(neu);
}

bool TeilnehmerSpeicher::FindeTorschuetze(const KvStringW& name, KvStringW& gespeichert, int& treffer) {
    const std::string schluessel = Schluessel(name);
    Zahl zahl;
    if (schluessel.empty() || !SucheTorschuetze(schluessel, zahl) || !zahl.gefunden) return false;
    // This is the stored form, so a search for "O'Neil" hands back "ONeil". On false both outputs
    // stay untouched.
    gespeichert = TextAusUtf8(zahl.name, MaxSchluesselBytes);
    treffer = static_cast<int>(zahl.treffer);
    return true;
}

void TeilnehmerSpeicher::HoleTorschuetzen(KvArray<Torschuetze>& liste) {
    SqliteAnweisung a(m_UserTln, "SELECT Name, Treffer FROM ListeTlnTore;");
    while (a.Schritt() == SqliteAnweisung::Zeile) {
        Torschuetze zeile;
        zeile.Name = TextAusUtf8(a.Text(0), MaxSchluesselBytes);
        zeile.Treffer = static_cast<int>(a.Zahl(1));
        // Rows with an empty name are listed as well, unlike in HoleTeilnehmerNamen.
        liste.AddElement(zeile);
    }
}

bool TeilnehmerSpeicher::AendereTorschuetze(const KvStringW& alt, const KvStringW& neu, int treffer) {
    const std::string schluesselAlt = Schluessel(alt);
    const std::string schluesselNeu = Schluessel(neu);
    if (schluesselAlt.empty() || schluesselNeu.empty()) return false;
    // Values bind in the order of the question marks: new name, count, old name. One UPDATE
    // changes name and count together, so a failure leaves neither half done.
    return m_UserTln.Fuehre("UPDATE ListeTlnTore SET Name = ?, Treffer = ? WHERE Name = ?;", schluesselNeu,
                            static_cast<long long>(treffer), schluesselAlt);
}

bool TeilnehmerSpeicher::SetzeTreffer(const KvStringW& name, int treffer) {
    const std::string schluessel = Schluessel(name);
    return !schluessel.empty() && m_UserTln.Fuehre("UPDATE ListeTlnTore SET Treffer = ? WHERE Name = ?;",
                                                   static_cast<long long>(treffer), schluessel);
}

bool TeilnehmerSpeicher::LoescheTorschuetze(const KvStringW& name) {
    const std::string schluessel = Schluessel(name);
    return !schluessel.empty() && m_UserTln.Fuehre("DELETE FROM ListeTlnTore WHERE Name = ?;", schluessel);
}

// ---------------------------------------------------------------- Importierte Tore

void TeilnehmerSpeicher::SpeichereImportTor(KvStringW name, long long idTor) {
    const std::string schluessel = Schluessel(name);
    if (schluessel.empty() || !m_ImportTore.IstOffen()) return;
    SqliteAnweisung a(m_ImportTore, "SELECT IdTor, Name FROM TlnTore WHERE IdTor = ?;");
    // Kept apart from the name, because a row whose stored name is empty still exists and needs an
    // update, not an insert.
    bool gefunden = false;
    std::string gespeichert;
    if (a.Ok() && a.BindeAlle(idTor)) {
        while (a.Schritt() == SqliteAnweisung::Zeile) {
            gefunden = true;
            gespeichert = a.Text(1);
        }
    }
    // Goal 17 for "Ann" is inserted the first time, the same call again writes nothing, and 17 for
    // "Anna" moves the goal to her. If the lookup failed, the insert is still tried, and UNIQUE
    // turns away an id that is already there.
    if (!gefunden)
        m_ImportTore.Fuehre("INSERT INTO TlnTore (IdTor, Name) VALUES (?, ?);", idTor, schluessel);
    else if (gespeichert != schluessel)
        m_ImportTore.Fuehre("UPDATE TlnTore SET Name = ? WHERE IdTor = ?;", schluessel, idTor);
}

void TeilnehmerSpeicher::HoleImportTore(KvArray<ImportTor>& liste) {
    SqliteAnweisung a(m_ImportTore, "SELECT IdTor, Name FROM TlnTore;");
    while (a.Schritt() == SqliteAnweisung::Zeile) {
        ImportTor zeile;
        zeile.IdTor = a.Zahl(0);
        zeile.Name = TextAusUtf8(a.Text(1), MaxSchluesselBytes);
        liste.AddElement(zeile);
    }
}

bool TeilnehmerSpeicher::LoescheImportTor(long long idTor, const KvStringW& name) {
    const std::string schluessel = Schluessel(name);
    // Both id and name have to match, so a goal that has since been assigned to another scorer is
    // left alone.
    return !schluessel.empty() &&
           m_ImportTore.Fuehre("DELETE FROM TlnTore WHERE IdTor = ? AND Name = ?;", idTor, schluessel);
}

void TeilnehmerSpeicher::LeereTrefferliste(KvArray<Trefferliste>* tore) {
    if (tore) tore->DeleteAllElemente();
}

// ---------------------------------------------------------------- Gelieferte Teilnehmerliste

bool TeilnehmerSpeicher::UebernehmeZeilen(SqliteAnweisung& a) {
    SqliteAnweisung::Ergebnis e;
    while ((e = a.Schritt()) == SqliteAnweisung::Zeile) {
        // Gelieferte Namen folgen derselben Schlüsselregel wie alle gespeicherten; ohne Schlüssel keine
        // Zeile.
        const std::string schluessel = SchluesselAusUtf8(a.Text(0));
        if (schluessel.empty()) continue;
        // The first failed write ends the run, and the caller rolls back the rows before it. If a
        // name is delivered twice, the later row wins, since SchreibeLogo already finds the
        // earlier one within the same transaction.
        if (!SchreibeLogo(schluessel, a.Text(1), a.Zahl(2))) return false;
    }
    // Reading that breaks off halfway counts as failure too, otherwise half a list would be
    // committed.
    return e == SqliteAnweisung::Fertig;
}

bool TeilnehmerSpeicher::UebernehmeTlnDb(HANDLE mutex, CRITICAL_SECTION* abschnitt) {
    m_Meldung.Empty();
    if (m_Ordner.getCount() == 0) return false;
    // Ob es etwas zu übernehmen gibt, sagt die Datei auch ohne Sperre: ohne sie wartet niemand.
    const KvStringW pfad = Pfad(m_Ordner, L"Tln.db");
    WIN32_FILE_ATTRIBUTE_DATA info{};
    if (!GetFileAttributesExW(pfad, GetFileExInfoStandard, &info)) return true;

    DatenSperre sperre(mutex, abschnitt, DatenSperre::LeseWarteMs);
    if (!sperre.Gehalten()) {
        m_Meldung = MeldungTlnDbGesperrt;
        return false;
    }
    // Asked again under the lock: another instance may have merged and deleted the file since the
    // first check. This also refreshes the size tested next.
    if (!GetFileAttributesExW(pfad, GetFileExInfoStandard, &info)) return true;
    // Eine leere Datei ist eine leere Datenbank: nichts zu übernehmen.
    if (info.nFileSizeHigh == 0 && info.nFileSizeLow == 0) {
        DeleteFileW(pfad);
        return true;
    }

    SqliteDb tln;
    bool ok = tln.OeffneVorhandene(pfad);
    if (ok) {
        // The block ends this statement before the DROP TABLE below, because SQLite does not drop
        // a table while a SELECT on the same connection is still active.
        SqliteAnweisung zeilen(tln, "SELECT Name, ImageListName, IndexIcon FROM Teilnehmer;");
        // SQLite reads the schema while preparing, so a foreign file or a missing table already
        // shows here. DateiUnbrauchbar has to be asked before another statement runs on tln.
        if (!zeilen.Ok() && tln.DateiUnbrauchbar()) {
            // Windows does not move a file that SQLite holds open, so the connection closes first.
            tln.Schliesse();
            LegeTlnDbBeiseite(pfad);
            return false;
        }
        // IMMEDIATE takes the write lock at once, so a conflict with another writer shows before
        // the first row is touched.
        ok = zeilen.Ok() && m_UserTln.Ausfuehren("BEGIN IMMEDIATE;");
        if (ok) {
            ok = UebernehmeZeilen(zeilen) && m_UserTln.Ausfuehren("COMMIT;");
            // Needed after a failed COMMIT as well, which can leave the transaction open. If BEGIN
            // itself failed, there is nothing to roll back.
            if (!ok) m_UserTln.Ausfuehren("ROLLBACK;");
        }
    }
    if (!ok) {
        m_Meldung = MeldungTlnDb;
        return false;
    }
    // Erst nach dem Commit: gelingt das Löschen nicht, liest der nächste Start keine Tabelle mehr.
    tln.Ausfuehren("DROP TABLE Teilnehmer;");
    tln.Schliesse();
    DeleteFileW(pfad);
    return true;
}

// Eine Datei, die sich nie übernehmen lässt, käme sonst bei jedem Start mit derselben Meldung wieder.
// Beiseitegelegt bleibt sie zum Nachsehen; eine ältere beiseitegelegte ersetzt sie.
void TeilnehmerSpeicher::LegeTlnDbBeiseite(const KvStringW& pfad) {
    const KvStringW ziel = Pfad(m_Ordner, TlnDbBeiseite);
    KvStringW meldung;
    if (MoveFileExW(pfad, ziel, MOVEFILE_REPLACE_EXISTING))
        meldung.Format(L"Die gelieferte Teilnehmerliste \"Tln.db\" ist keine lesbare Teilnehmerliste. Sie wurde "
                       L"als \"%ls\" im Datenordner beiseitegelegt; die gespeicherten Logos bleiben unverändert.",
                       TlnDbBeiseite);
    else
        meldung = L"Die gelieferte Teilnehmerliste \"Tln.db\" ist keine lesbare Teilnehmerliste und ließ sich "
                  L"nicht beiseitelegen. Die gespeicherten Logos bleiben unverändert.";
    // If the move failed, Tln.db is still in place and the next start meets it again.
    m_Meldung = meldung;
}
