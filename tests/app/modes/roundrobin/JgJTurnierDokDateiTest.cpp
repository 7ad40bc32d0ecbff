/*
 * Puts a round robin tournament document through saving, opening and closing with real files in a
 * temporary folder, then checks the bytes on disk, the document's state and the messages raised.
 * One setup fills a tournament with varied data for round trips. The other saves a small one whose
 * field offsets are worked out by hand, so that tests can patch single fields and open the result.
 * Those offsets are sums over the exact names and texts used, so a change to that setup or to the
 * format shifts them. A document keeps its file locked after saving or opening, so it is closed or
 * leaves its scope before the bytes are read back. Documents are compared through the text that
 * Abdruck makes of them.
 */
#include "app/modes/roundrobin/JgJTurnierDok.h"

#include "tests/app/modes/roundrobin/JgJTestHilfe.h"
#include "tests/support/KvDateiPruefung.h"
#include "tests/support/KvProgrammAblauf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

using namespace jgjtest;

namespace {

// The templates are resources numbered 400 plus the last digit of the version, so version 4 is
// resource 404.
std::vector<unsigned char> Vorlage(int version) {
    return kvtest::Ressource(400 + version);
}

std::vector<unsigned char> Bytes(const std::wstring& pfad) {
    return kvtest::LeseDatei(pfad);
}

bool Schreibe(const std::wstring& pfad, const std::vector<unsigned char>& daten) {
    return kvtest::SchreibeDatei(pfad, daten.data(), daten.size());
}

// Ein gespieltes Turnier mit allem, was die Datei trägt.
void Fuelle(JgJTurnierDok& dok, int n, int modus) {
    // An ASSERT in this helper ends only the helper, not the calling test, so a failed setup shows
    // up again in the caller's later checks.
    ModusEinstellungen e = Einstellungen(modus, n, 1, 0);
    e.Titel = L"Stadtmeisterschaft Süd";
    std::vector<std::wstring> namen;
    // The umlauts and the running number give each team a distinct name with characters outside
    // ASCII, so the round trip also covers the text encoding.
    for (int i = 0; i < n; ++i) namen.push_back(L"Verein Nr. " + std::to_wstring(i) + L" äöü");
    ASSERT_TRUE(Erstelle(dok, e, namen));
    dok.SetLigaPfad(L"bl1/2024");
    dok.SetSpielzeiten(35, 70);
    dok.SetAnsichtGroesse(820, 1460);
    dok.SetAktuelleRunde(1);
    dok.GetLegende().AddElement({1, L"Meister", 0x0000FF00});
    dok.GetLegende().AddElement({n, L"Absteiger", 0x000000FF});
    dok.GetTeilnehmer(1)->ImageListName = L"Stadtliga";
    dok.GetTeilnehmer(1)->IndexIcon = 4;
    dok.GetTabelle()[0].Farbe = 0x0000FF00;
    dok.GetTabelle()[2].NameBox = Gdiplus::RectF(35, 60, 210, 24);
    // Only even matches get a kickoff and a result, so each file holds played and open matches
    // side by side. The scores vary with the index: match 0 ends 0:0, match 2 ends 2:0, match 4
    // ends 0:1 and match 6 ends 2:2. Later tests rely on the odd matches still being open.
    for (int i = 0; i < dok.GetAnzahlPartien(); i += 2) {
        Partie* p = dok.GetPartie(i);
        p->AnstossBekannt = true;
        p->Anstoss.tm_mday = 1 + i % 28;
        // Months run from 1 to 12 and the year is written in full, unlike the C library's
        // convention of months from 0 and years since 1900.
        p->Anstoss.tm_mon = 1 + i % 12;
        p->Anstoss.tm_year = 2023;
        p->Anstoss.tm_hour = 15;
        p->Anstoss.tm_min = 30;
        p->Anstoss.tm_wday = 6;
        // The factor 100.5 gives a fractional coordinate when i % 3 is 1, so a file that rounded
        // rectangles to whole numbers would not reproduce it.
        p->Rechteck = Gdiplus::RectF(5, 100.5f * (i % 3), 500, 90);
        SpielEin(dok, i, i % 4, (i / 3) % 3);
    }
    Partie* mitToren = dok.GetPartie(2);
    Trefferliste tor;
    tor.Torschuetze = L"Müller";
    tor.Minute = L"47";
    tor.Seite = 1;
    tor.StandHeim = 1;
    tor.StandGast = 0;
    tor.Nachspielzeit = true;
    mitToren->Treffer.AddElement(tor);
    // The same variable is used for the second goal, so what isn't reassigned carries over: minute
    // 47, one home goal and the stoppage time mark. This goal adds a scorer with an empty name and
    // an own goal.
    tor.Torschuetze = L"";
    tor.Seite = 2;
    tor.StandGast = 1;
    tor.Eigentor = true;
    mitToren->Treffer.AddElement(tor);
    // Sorting comes after the colour and the name box were set on rows 0 and 2. The round trip
    // test still looks for them at those rows, so they must stay with the row and not move with
    // the team.
    dok.SortiereTabelle();
}

// Ein gefülltes Turnier, unter name gespeichert und wieder geschlossen.
struct Gespeichert {
    // The order of the members matters. The path is built from the folder and the document takes a
    // pointer to the environment, so both must exist first. On destruction the document goes
    // first, before the environment and the folder.
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring pfad;
    JgJTurnierDok dok{&u};

    explicit Gespeichert(const wchar_t* name) : pfad(ordner.Datei(name)) {
        Fuelle(dok, 4, 2);
        // A constructor can't use ASSERT, because that macro returns a value expression, so a
        // failed save is only recorded here.
        EXPECT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        dok.OnCloseDokument();
    }
};

} // namespace

TEST(JgJDatei, SpeichernLesenSpeichernGibtDieselbenBytes) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring erste = ordner.Datei(L"turnier.jgj");
    const std::wstring zweite = ordner.Datei(L"kopie.jgj");
    std::string abdruck;
    {
        JgJTurnierDok dok(&u);
        Fuelle(dok, 6, 3);
        // Clearing the last match's guest makes the file carry a missing side, which must come
        // back as a null pointer and not as some team.
        dok.GetPartie(dok.GetAnzahlPartien() - 1)->Gast = nullptr; // ein Spiel ohne Gast
        ASSERT_EQ(dok.OnSpeichernDokument(erste.c_str()), 1);
        EXPECT_EQ(dok.GetAenderungsStatus(), 0);
        // Saving doesn't release the file: the document holds it until it is closed. The second
        // instance below is refused for that reason.
        EXPECT_TRUE(dok.IstDateiOffen());
        EXPECT_TRUE(u.SpeicherFragen.empty());
        abdruck = Abdruck(dok);

        // Solange es offen ist, bekommt niemand sonst die Datei.
        JgJTurnierDok zweiteInstanz(&u);
        EXPECT_EQ(zweiteInstanz.OnOpenDokument(erste.c_str()), 0);
        EXPECT_EQ(u.Titel(), L"Datei kann nicht geöffnet werden");
        u.Meldungen.clear();
        // With the change status at 0 there is nothing to ask about, so closing succeeds without a
        // message and gives the file free for the next document.
        EXPECT_EQ(dok.OnCloseDokument(), 1);
        EXPECT_TRUE(u.Meldungen.empty()) << "gespeichert: keine Frage";
        EXPECT_FALSE(dok.IstDateiOffen());
    }
    JgJTurnierDok gelesen(&u);
    ASSERT_EQ(gelesen.OnOpenDokument(erste.c_str()), 1);
    EXPECT_TRUE(u.Meldungen.empty());
    EXPECT_EQ(gelesen.GetAenderungsStatus(), 0);
    // The text taken before closing is compared as a whole; the checks after it name single
    // fields, so that a failure points to the part that was lost.
    EXPECT_EQ(Abdruck(gelesen), abdruck);
    EXPECT_EQ(gelesen.GetPartie(gelesen.GetAnzahlPartien() - 1)->Gast, nullptr);
    EXPECT_EQ(gelesen.GetTabelle()[0].Farbe, 0x0000FF00);
    EXPECT_EQ(gelesen.GetTabelle()[2].NameBox.Y, 60.0f);
    EXPECT_EQ(gelesen.GetPartie(2)->Treffer[0].Nachspielzeit, true);
    EXPECT_EQ(Text(gelesen.GetLegende()[1].Bezeichnung), L"Absteiger");
    EXPECT_EQ(gelesen.GetAnsichtHoehe(), 1460);

    ASSERT_EQ(gelesen.OnSpeichernDokument(zweite.c_str()), 1);
    // The document now holds the copy, so it has to be closed before the bytes are read.
    gelesen.OnCloseDokument();
    const std::vector<unsigned char> a = Bytes(erste);
    // Two empty results would also be equal, so the size is checked before the comparison means
    // anything.
    ASSERT_GT(a.size(), 1000u);
    // Comparing inside EXPECT_TRUE keeps a failure short; EXPECT_EQ would print both byte vectors.
    EXPECT_TRUE(Bytes(zweite) == a);
    // A finished save must not leave a .tmp file beside its target.
    EXPECT_EQ(GetFileAttributesW((zweite + L".tmp").c_str()), INVALID_FILE_ATTRIBUTES);

}

TEST(JgJDatei, AeltereVersionenMitIhrenVorgaben) {
    struct Fall {
        int version;
        const wchar_t* ligaPfad;
        int halbzeit, spielzeit;
        int legende;
        int farbeErste;
        long long toreErstes;
    };
    // The rows show what each version added: version 2 the league path and the goals, version 3
    // the legend and the row colours, version 4 the playing times. Whatever a version lacks gets a
    // default on opening: an empty path, 45 and 90 minutes, no legend entries and the colour -1.
    const Fall faelle[] = {
        {1, L"", 45, 90, 0, -1, 0},
        {2, L"bl1/2021", 45, 90, 0, -1, 3},
        {3, L"bl1/2021", 45, 90, 2, 0x0000FF00, 3},
        {4, L"bl1/2021", 40, 80, 2, 0x0000FF00, 3},
    };
    kvtest::TempOrdner ordner;
    for (const Fall& f : faelle) {
        SCOPED_TRACE("Version 4.0.0." + std::to_string(f.version));
        const std::vector<unsigned char> vorlage = Vorlage(f.version);
        ASSERT_FALSE(vorlage.empty());
        const std::wstring pfad = ordner.Datei((L"v" + std::to_wstring(f.version) + L".jgj").c_str());
        ASSERT_TRUE(Schreibe(pfad, vorlage));
        kvtest::TestUmgebung u;
        JgJTurnierDok dok(&u);
        ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1);
        // From here on the values are the same for the four templates, so these checks show that
        // the fields common to all versions are read from the right places despite the parts added
        // between them.
        EXPECT_EQ(dok.GetAnzahlTeilnehmer(), 4);
        EXPECT_EQ(dok.GetAnzahlPartien(), 6);
        EXPECT_EQ(dok.GetOffenePartien(), 2);
        EXPECT_EQ(dok.GetAktuelleRunde(), 1);
        EXPECT_EQ(dok.GetAnsichtBreite(), 800);
        EXPECT_EQ(Text(dok.GetTitel()), L"Vorlage/Test.jgj");
        EXPECT_EQ(Text(dok.GetEinheit()), L"T");
        EXPECT_EQ(Text(dok.GetLigaPfad()), f.ligaPfad);
        EXPECT_EQ(dok.GetHalbzeit(), f.halbzeit);
        EXPECT_EQ(dok.GetSpielzeit(), f.spielzeit);
        EXPECT_EQ(dok.GetLegende().GetAnzahlElemente(), f.legende);
        EXPECT_EQ(dok.GetTabelle()[0].Farbe, f.farbeErste);
        EXPECT_EQ(dok.GetTabelle()[1].Farbe, -1);
        EXPECT_EQ(dok.GetPartie(0)->Treffer.GetAnzahlElemente(), f.toreErstes);
        // The two blanks in the last name are intended: spaces inside a text must survive reading.
        EXPECT_EQ(Tabelle(dok), L"1 Fortuna Köln|2 Eintracht Süd|3 Union Weiß|4 Borussia  Nord");
        EXPECT_EQ(Text(dok.GetTeilnehmer(2)->ImageListName), L"Regionalliga");
        EXPECT_EQ(dok.GetTeilnehmer(2)->IndexIcon, 7);
        EXPECT_EQ(dok.GetTeilnehmer(0)->Zaehler[TzPunkte], 6);
        const Partie* p = dok.GetPartie(2);
        EXPECT_EQ(Text(p->Heim->Name), L"Borussia  Nord");
        EXPECT_EQ(p->ToreGast, 3);
        EXPECT_EQ(p->Anstoss.tm_mday, 22);
        EXPECT_EQ(p->Anstoss.tm_year, 2021);
        EXPECT_EQ(p->Anstoss.tm_hour, 18);
        // Filling in defaults for an old version doesn't count as a change, so closing such a
        // document would not ask to save.
        EXPECT_EQ(dok.GetAenderungsStatus(), 0);
        // Version 1 has no goals, so indexing them is only valid from version 2 on, where the
        // first match has three.
        if (f.version >= 2) {
            EXPECT_EQ(Text(dok.GetPartie(0)->Treffer[2].Torschuetze), L"Müller");
            EXPECT_TRUE(dok.GetPartie(0)->Treffer[2].Elfmeter);
            EXPECT_TRUE(dok.GetPartie(2)->Treffer[0].Eigentor);
        }

        // Gespeichert wird immer die neueste Version; die neueste Vorlage kommt Byte für Byte zurück.
        const std::wstring neu = ordner.Datei((L"neu" + std::to_wstring(f.version) + L".jgj").c_str());
        ASSERT_EQ(dok.OnSpeichernDokument(neu.c_str()), 1);
        dok.OnCloseDokument();
        const std::vector<unsigned char> geschrieben = Bytes(neu);
        // The 15 characters of the version text take two bytes each, which makes 30. The length is
        // given explicitly because every second byte is zero and would end a plain C string.
        const std::string kopf(reinterpret_cast<const char*>(geschrieben.data()), 30);
        // The literal is split before each digit on purpose: in one piece, \0 followed by 4 would
        // be read as the single octal escape \04 and the expected bytes would be wrong.
        EXPECT_EQ(kopf, std::string("V\0e\0r\0s\0i\0o\0n\0 \0" "4\0.\0" "0\0.\0" "0\0.\0" "4\0", 30));
        // Only the newest template can match byte for byte, as older ones are written back with a
        // newer header and with the added fields.
        if (f.version == 4) {
            EXPECT_EQ(geschrieben, vorlage);
        }
    }
}

TEST(JgJDatei, FremdeUndSpaetereVersionenWerdenAbgelehnt) {
    auto text = [](const wchar_t* s) { return kvtest::DateiText(s); };
    std::vector<unsigned char> spaeter = Vorlage(4);
    const std::vector<unsigned char> v5 = text(L"Version 4.0.0.5");
    // Only the version text is overwritten; the rest stays a valid version 4 file. The refusal
    // must therefore come from the version alone, not from damaged content.
    std::copy(v5.begin(), v5.end(), spaeter.begin());
    struct Fall {
        const char* name;
        std::vector<unsigned char> daten;
        const wchar_t* titel;
    };
    // Two kinds of refusal are told apart. Content that doesn't start with a known version text,
    // even 400 letters without an end, is a wrong version. An empty file, or one that stops right
    // after a valid version text, is damaged.
    const Fall faelle[] = {
        {"spätere Version", spaeter, L"Falsche Version"},
        {"ältere unbekannte Version", text(L"Version 3.9"), L"Falsche Version"},
        {"eine andere Art", text(L"JgJ Satz"), L"Falsche Version"},
        {"Text ohne Ende", std::vector<unsigned char>(400, 'a'), L"Falsche Version"},
        {"leer", {}, L"Datei beschädigt"},
        {"nur eine Kennung", text(L"Version 4.0.0.4"), L"Datei beschädigt"},
    };
    kvtest::TempOrdner ordner;
    const std::wstring pfad = ordner.Datei(L"fremd.jgj");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(Schreibe(pfad, f.daten));
        kvtest::TestUmgebung u;
        JgJTurnierDok dok(&u);
        // The document gets a tournament of its own first, so that a refused file can be shown to
        // leave it untouched.
        ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 4)));
        const std::string vorher = Abdruck(dok);
        EXPECT_EQ(dok.OnOpenDokument(pfad.c_str()), 0);
        ASSERT_EQ(u.Meldungen.size(), 1u);
        EXPECT_EQ(u.Meldungen[0].titel, f.titel);
        // The title is wrapped in a std::wstring because comparing two wchar_t pointers would
        // compare addresses instead of text.
        if (std::wstring(f.titel) == L"Falsche Version") {
            EXPECT_EQ(u.Meldungen[0].text, L"Diese Dateiversion wird nicht mehr unterstützt");
            EXPECT_EQ(u.Meldungen[0].typ, static_cast<unsigned>(MB_OK | MB_ICONINFORMATION));
        }
        EXPECT_EQ(Abdruck(dok), vorher);
        EXPECT_FALSE(dok.IstDateiOffen());
    }
}

namespace {

// Ein kleines gespieltes Turnier in Dateiform und die Stellen seiner Felder.
struct KleinesTurnier {
    std::vector<unsigned char> gut;
    size_t teilnehmer = 0; // erster Teilnehmer
    size_t reihen = 0;     // erste Tabellenzeile
    size_t legende = 0;
    size_t spiele = 0; // erstes Spiel

    // One table row takes 173 bytes. The row's team index starts at offset 5, after one byte and
    // one int; several tests patch it there.
    static constexpr size_t Reihe = 1 + 4 + 4 + 2 * 16 + 4 + 128;
    // Das Spiel i, solange davor keine Tore stehen (nur Spiel 0 hat welche: zwei).
    size_t Spiel(int i) const {
        // The parts add up to 3 + 24 + 8 + 16 + 16 + 8 + 32 + 8 = 115 bytes for a match without
        // goals. The last 8 are the goal count, so it starts at offset 107.
        const size_t spiel = 3 + 6 * 4 + 2 * 4 + 16 + 4 * 4 + 2 * 4 + 2 * 16 + 8;
        // A goal takes 3 + 32 + 6 + 4 + 12 = 57 bytes, but only with the texts set below: \"Ab\"
        // is 6 bytes and \"7\" is 4 bytes, terminators included.
        const size_t tor = 3 + 2 * 16 + 2 * 3 + 2 * 2 + 3 * 4;
        // Only match 0 is followed by goals, so later matches shift by 2 * 57 = 114. Match 1
        // starts at 115 + 114 = 229 bytes after the first match, match 2 at 344.
        return spiele + i * spiel + (i > 0 ? 2 * tor : 0);
    }
};

// The lengths of these names enter the offsets, and their order fixes the indices that the tests
// below write into matches: 0 for Ost up to 3 for Süd.
const std::vector<std::wstring> KleineNamen = {L"Ost", L"West", L"Nord", L"Süd"};

// Leaves the saved file gut.jgj in the given folder, where some tests open it again by name, and
// returns its bytes together with the computed offsets.
KleinesTurnier SpieleKleinesTurnier(const kvtest::TempOrdner& ordner, kvtest::TestUmgebung& u) {
    KleinesTurnier k;
    {
        // The inner block destroys the document before the bytes are read below, because it would
        // otherwise still hold the file.
        JgJTurnierDok dok(&u);
        ModusEinstellungen e = Einstellungen(2, 4);
        e.Titel = L"T";
        EXPECT_TRUE(Erstelle(dok, e, KleineNamen));
        dok.GetLegende().AddElement({1, L"Meister", 0xFF00});
        // Two of the six matches are played, 2:0 and 1:1, which leaves four open. The expected
        // counters in the tests below start from these two results.
        SpielEin(dok, 0, 2, 0);
        SpielEin(dok, 3, 1, 1);
        Trefferliste tor;
        tor.Torschuetze = L"Ab";
        tor.Minute = L"7";
        dok.GetPartie(0)->Treffer.AddElement(tor);
        // Adding the same goal twice gives both records the same size, which the offset formula
        // counts on.
        dok.GetPartie(0)->Treffer.AddElement(tor);
        dok.SortiereTabelle();
        EXPECT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"gut.jgj").c_str()), 1);
    }
    k.gut = Bytes(ordner.Datei(L"gut.jgj"));
    // Kopf: 32 Bytes Kennung, dann die ints; Texte "X", "Y", "T", "".
    k.teilnehmer = 32 + 4 * 15 + 1 + 4 + 3 * 4 + 2 + 8;
    // Each team takes its name with terminator, two bytes per character, plus 1 + 4 + 2 + 32 fixed
    // bytes. The 32 are its eight counters. Ost needs 8 + 39 = 47 bytes and West 10 + 39 = 49.
    k.reihen = k.teilnehmer;
    for (const std::wstring& n : KleineNamen)
        k.reihen += 2 * (n.size() + 1) + 1 + 4 + 2 + 32;
    k.legende = k.reihen + 4 * KleinesTurnier::Reihe;
    // The legend has an 8 byte count and one entry: \"Meister\" with its terminator takes 16
    // bytes, and the two ints beside it take 8.
    k.spiele = k.legende + 8 + 16 + 8;
    return k;
}

// Writes the lowest byte first, as the file does. The conversion to unsigned makes the shifts well
// defined for negative values: -1 becomes four bytes FF, and INT_MIN becomes 00 00 00 80.
void SetzeInt(std::vector<unsigned char>& d, size_t stelle, int wert) {
    for (int b = 0; b < 4; ++b)
        d[stelle + b] = static_cast<unsigned char>(static_cast<unsigned>(wert) >> (8 * b));
}

// Counterpart of SetzeInt, again with the lowest byte first: the bytes 1C 00 00 00 give 28.
int LiesInt(const std::vector<unsigned char>& d, size_t stelle) {
    return d[stelle] | d[stelle + 1] << 8 | d[stelle + 2] << 16 | d[stelle + 3] << 24;
}

// Felder eines Spiels ab seinem Anfang.
namespace SpielFeld {
// Fertig and Laeuft are single bytes next to each other, the others are ints of four bytes.
// Writing an int at Fertig would therefore also overwrite Laeuft and two bytes after it.
constexpr size_t Fertig = 0, Laeuft = 1, ToreHeim = 51, ToreGast = 59, Heim = 67, Gast = 71;
}

} // namespace

TEST(JgJDatei, BeschaedigteDateienAendernNichts) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const KleinesTurnier k = SpieleKleinesTurnier(ordner, u);
    const std::vector<unsigned char>& gut = k.gut;
    const size_t spiele = k.spiele;
    // Each entry names the offset and the width of a number that controls how much is read or
    // which team is meant. The first five lie at fixed places in the header, the others depend on
    // the computed offsets.
    const std::vector<kvtest::ZaehlerStelle> stellen = {
        {36, 4, "Teilnehmer"},
        {60, 4, "Spiele"},
        {64, 4, "Runden"},
        {68, 4, "Spiele je Runde"},
        {72, 4, "aktuelle Runde"},
        {k.reihen + 5, 4, "Teilnehmer der ersten Zeile"},
        {k.legende, 8, "Legende"},
        {spiele + 67, 4, "Heim des ersten Spiels"},
        {spiele + 71, 4, "Gast des ersten Spiels"},
        {spiele + 107, 8, "Tore des ersten Spiels"},
    };
    // Two bytes are enough here because the numbers checked below are tiny.
    auto wert = [&](size_t o) { return gut[o] | gut[o + 1] << 8; };
    // These checks tie the hand-computed offsets to the real file. If the format or the setup
    // shifts, the test stops here instead of damaging bytes that mean something else.
    ASSERT_EQ(wert(36), 4);
    ASSERT_EQ(wert(60), 6);
    ASSERT_EQ(wert(k.legende), 1);
    ASSERT_EQ(wert(spiele + 107), 2);

    JgJTurnierDok ziel(&u);
    kvtest::DateiPruefung p = kvtest::DokumentPruefung(
        ziel, [&] { return Abdruck(ziel); }, "Jeder gegen Jeden");
    // States what must hold for an accepted variant, which may be a different tournament from the
    // saved one. So it checks relations between the numbers instead of fixed values.
    p.PruefeStimmig = [&] {
        const int n = ziel.GetAnzahlTeilnehmer();
        const int m = ziel.GetPartienProRunde();
        EXPECT_TRUE(n >= 2 && n <= JgJTurnierDok::MaxTeilnehmer);
        EXPECT_EQ(m, n / 2);
        // The rounds may not reach beyond the matches. With four teams that is 3 rounds of 2,
        // exactly the 6 matches; a product larger than the count would lead to reads past the end.
        EXPECT_LE(ziel.GetAnzahlRunden() * m, ziel.GetAnzahlPartien());
        // Round 0 is allowed separately because it is also the value when there are no rounds at
        // all.
        EXPECT_TRUE(ziel.GetAktuelleRunde() == 0 || ziel.GetAktuelleRunde() < ziel.GetAnzahlRunden());
        const Teilnehmer* erster = ziel.GetTeilnehmer(0);
        // A team pointer is either null, for a side left empty, or points into the document's own
        // run of n teams. Anything else would come from an index in the file that wasn't checked.
        auto gueltig = [&](const Teilnehmer* t) { return !t || (t >= erster && t < erster + n); };
        for (int i = 0; i < n; ++i) EXPECT_TRUE(gueltig(ziel.GetTabelle()[i].Tln));
        for (int i = 0; i < ziel.GetAnzahlPartien(); ++i)
            EXPECT_TRUE(gueltig(ziel.GetPartie(i)->Heim) && gueltig(ziel.GetPartie(i)->Gast));
        // Weiterspielen wie die Planansicht bleibt stimmig.
        for (int i = 0; i < ziel.GetAnzahlPartien(); ++i)
            if (ziel.GetPartie(i)->Heim && ziel.GetPartie(i)->Gast) SpielEin(ziel, i, i % 3, 1);
        // Playing on must also keep the counters in step with the results, even when the match
        // already had a result from the file.
        EXPECT_TRUE(ziel.IstStimmig());
    };
    p.Zaehler = stellen;
    p.KopfBytes = k.teilnehmer;
    p.KippSchritt = 3; // dahinter jedes dritte Byte: alle Feldarten, ein Drittel der Zeit
    const kvtest::DateiBilanz bilanz =
        kvtest::PruefeBeschaedigteDateien(gut, p, ordner.Datei(L"ziel.jgj"), ordner.Datei(L"versuch.jgj"));
    // Die Messung der Anforderungen sieht die Felder des Lesers (sonst prüfte sie nichts).
    kvtest::GroessteAnforderung();
    ASSERT_EQ(ziel.OnOpenDokument(ordner.Datei(L"ziel.jgj").c_str()), 1);
    // The small file holds six matches, so an open that is measured properly must show a request
    // at least that large.
    EXPECT_GE(kvtest::GroessteAnforderung(), 6 * sizeof(Partie));
    // There are as many truncations as bytes, which corresponds to one for each length from 0 up
    // to one byte short of the whole file.
    EXPECT_EQ(bilanz.Kuerzungen, static_cast<int>(gut.size()));
    // More than 30 refusals must come on top of the number of truncations, so altered values have
    // to be refused as well and not only short files.
    EXPECT_GT(bilanz.Abgelehnt, bilanz.Kuerzungen + 30);
    EXPECT_GT(bilanz.Angenommen, 0)
        << "gekippte Texte und Anstoßzeiten ergeben ein anderes, aber stimmiges Turnier";
    // Jede Ablehnung sagte dem Benutzer etwas.
    int meldungen = 0;
    // This count needs the messages of the whole run, so the list must not be cleared anywhere
    // before this point.
    for (const auto& m : u.Meldungen)
        if (m.titel == L"Datei beschädigt" || m.titel == L"Falsche Version") ++meldungen;
    EXPECT_EQ(meldungen, bilanz.Abgelehnt);
}

// Abgewiesen wird, was kein Weg des Programms schreibt (zwei Zeilen auf einem Team); was aus den Ergebnissen
// folgt (Zähler, offene Spiele), zählt das Öffnen neu, statt der Datei zu glauben.
TEST(JgJDatei, UnstimmigeZaehlerWerdenNeuGezaehlt) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const KleinesTurnier k = SpieleKleinesTurnier(ordner, u);
    // The first team's counters start after its name and 7 further bytes: 119 + 8 + 7 = 134.
    // Counter z follows 4 * z bytes later.
    const size_t zaehler0 = k.teilnehmer + 2 * (KleineNamen[0].size() + 1) + 1 + 4 + 2;
    constexpr size_t Fertig = SpielFeld::Fertig, ToreHeim = SpielFeld::ToreHeim, Gast = SpielFeld::Gast;
    const std::vector<unsigned char>& g = k.gut;
    // Offene Spiele, Zähler und Tabelle: was das Öffnen aus den Ergebnissen zählt.
    auto stand = [](JgJTurnierDok& dok) {
        // The state is put into one string of open matches, all counters and the table, so a
        // single comparison covers everything that opening recounts.
        std::string s = std::to_string(dok.GetOffenePartien());
        for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i)
            for (int z = 0; z < 8; ++z) s += ' ' + std::to_string(dok.GetTeilnehmer(i)->Zaehler[z]);
        return s + ' ' + kvtest::Utf8(Tabelle(dok));
    };
    std::string gutStand;
    {
        JgJTurnierDok dok(&u);
        ASSERT_EQ(dok.OnOpenDokument(ordner.Datei(L"gut.jgj").c_str()), 1);
        gutStand = stand(dok);
    }
    struct Fall {
        const char* name;
        size_t stelle;
        int wert;      // als int an die Stelle; ein bool-Feld nimmt nur das unterste Byte
        int ergebnis;  // 0 abgewiesen, 1 geöffnet wie die gute Datei, 2 mit anderem Stand, 3 geöffnet
    };
    // A second row for the same team is refused. A win too many or 3 open matches instead of 4 is
    // recounted, so the state equals that of the good file. Turning 2:0 into 3:0, or marking a
    // finished match as open, changes the results themselves, and the state has to follow them.
    const Fall faelle[] = {
        {"ein Team zweimal in der Tabelle", k.reihen + KleinesTurnier::Reihe + 5, LiesInt(g, k.reihen + 5), 0},
        {"ein Sieg zu viel", zaehler0 + 4 * TzSiege, LiesInt(g, zaehler0 + 4 * TzSiege) + 1, 1},
        {"ein offenes Spiel zu wenig", 56, LiesInt(g, 56) - 1, 1},
        {"ein anderes Ergebnis als gebucht", k.Spiel(0) + ToreHeim, LiesInt(g, k.Spiel(0) + ToreHeim) + 1, 2},
        {"ein offenes Spiel ohne Gast", k.Spiel(1) + Gast, -1, 3},
        {"ein gebuchtes Spiel heißt offen", k.Spiel(0) + Fertig, 0, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<unsigned char> d = g;
        // This field is one byte wide, so writing a whole int would also clear the bytes after it.
        // The check for 1 confirms that the offset really hits a finished match.
        if (f.stelle == k.Spiel(0) + Fertig) {
            ASSERT_EQ(d[f.stelle], 1);
            d[f.stelle] = static_cast<unsigned char>(f.wert);
        } else {
            SetzeInt(d, f.stelle, f.wert);
        }
        // A patch that changes nothing would let the case pass without testing anything.
        ASSERT_NE(d, g);
        const std::wstring pfad = ordner.Datei(L"unstimmig.jgj");
        ASSERT_TRUE(Schreibe(pfad, d));
        JgJTurnierDok dok(&u);
        u.Meldungen.clear();
        if (f.ergebnis == 0) {
            EXPECT_EQ(dok.OnOpenDokument(pfad.c_str()), 0);
            EXPECT_EQ(u.Titel(), L"Datei beschädigt");
            // A refused file gives no document to save, so the steps below are left out.
            continue;
        }
        ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1);
        EXPECT_TRUE(u.Meldungen.empty());
        EXPECT_TRUE(dok.IstStimmig()) << "Zähler und offene Spiele folgen aus den Ergebnissen";
        // Result 3, the open match without a guest, asks for no comparison of the state; that it
        // opens, is consistent and survives a save is enough.
        if (f.ergebnis == 1) {
            EXPECT_EQ(stand(dok), gutStand);
        } else if (f.ergebnis == 2) {
            EXPECT_NE(stand(dok), gutStand);
        }
        // Gespeichert und wieder geöffnet bleibt der neu gezählte Stand.
        ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"wieder.jgj").c_str()), 1);
        const std::string neu = Abdruck(dok);
        dok.OnCloseDokument();
        JgJTurnierDok wieder(&u);
        ASSERT_EQ(wieder.OnOpenDokument(ordner.Datei(L"wieder.jgj").c_str()), 1);
        EXPECT_EQ(Abdruck(wieder), neu);
    }
}

// Was ein anderer Weg des Programms schreibt, als die Eingaben heute annehmen (die Importe prüfen keinen
// Spieltag, der Ergebnisimport nimmt Zahlen mit Vorzeichen, "+" im Ergebnisdialog kennt keine Grenze, der
// OpenligaDB-Import lässt für ein fremdes Team die Seite leer): die Datei öffnet, die Tabelle zählt, wie das
// Programm zählt, und gespeichert steht das Spiel wieder so in der Datei; wieder geöffnet und gespeichert
// gibt es dieselben Bytes.
TEST(JgJDatei, ZustaendeAndererWegeOeffnenWieSieStehen) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const KleinesTurnier k = SpieleKleinesTurnier(ordner, u);
    using namespace SpielFeld;
    // Plan: Ost-Süd 2:0 (fertig), West-Nord | Nord-Ost, Süd-West 1:1 (fertig) | Ost-West, Nord-Süd.
    enum Tn { Ost, West, Nord, Sued };
    // With byte set only one byte is written, otherwise four. The marks Fertig and Laeuft need
    // this because an int 1 would also zero the bytes beside them.
    struct Feld {
        size_t stelle;
        int wert;
        bool byte = false;
    };
    struct Fall {
        const char* name;
        std::vector<Feld> felder;
        bool wieErSteht; // sonst bereinigt: das Spiel steht danach anders in der Datei
        const wchar_t* tabelle;
        int offen;
        int team;         // dessen Zähler ...
        int zaehler[8];   // SP, G, U, V, X+, X-, XD, P
    };
    // The counters follow from the plan. Ost wins 2:0 and a patched 3:1, so it has 2 games, 5:1
    // goals and 6 points. West against itself counts for both sides: with the 1:1 that makes 3
    // games, one win, one draw, one loss and 4:4 goals. Süd with 0:1000 and 1:1 ends at 1:1001. A
    // finished match with a missing side counts as open, so 5 are open instead of 4.
    const Fall faelle[] = {
        {"ein Team zweimal an einem Spieltag",
         {{k.Spiel(1) + Heim, Ost}, {k.Spiel(1) + Fertig, 1, true}, {k.Spiel(1) + ToreHeim, 3},
          {k.Spiel(1) + ToreGast, 1}},
         true, L"1 Ost|2 West|3 Süd|4 Nord", 3, Ost, {2, 2, 0, 0, 5, 1, 4, 6}},
        {"ein Team gegen sich selbst",
         {{k.Spiel(1) + Gast, West}, {k.Spiel(1) + Fertig, 1, true}, {k.Spiel(1) + ToreHeim, 2},
          {k.Spiel(1) + ToreGast, 1}},
         true, L"1 West|2 Ost|3 Süd|4 Nord", 3, West, {3, 1, 1, 1, 4, 4, 0, 4}},
        {"ein negativer Stand", {{k.Spiel(0) + ToreHeim, -5}, {k.Spiel(0) + ToreGast, 1}}, true,
         L"1 Süd|2 West|3 Nord|4 Ost", 4, Ost, {1, 0, 0, 1, -5, 1, -6, 0}},
        {"1000:0", {{k.Spiel(0) + ToreHeim, 1000}}, true, L"1 Ost|2 West|3 Süd|4 Nord", 4, Sued,
         {2, 0, 1, 1, 1, 1001, -1000, 1}},
        // Ein offenes Spiel zählt nicht; sein Stand bleibt, wie er steht.
        {"ein Stand von -2147483648 im offenen Spiel", {{k.Spiel(2) + ToreGast, INT_MIN}}, true,
         L"1 Ost|2 West|3 Süd|4 Nord", 4, Nord, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"ein fertiges Spiel ohne Gast", {{k.Spiel(0) + Gast, -1}}, true, L"1 West|1 Süd|3 Nord|3 Ost", 5, Ost,
         {0, 0, 0, 0, 0, 0, 0, 0}},
        {"ein fertiges Spiel ohne Heim", {{k.Spiel(0) + Heim, -1}}, true, L"1 West|1 Süd|3 Nord|3 Ost", 5, Sued,
         {1, 0, 1, 0, 1, 1, 0, 1}},
        // Ältere Programmstände: das fertige Spiel läuft nicht mehr.
        {"ein fertiges Spiel mit Laufmarke", {{k.Spiel(0) + Laeuft, 1, true}}, false, L"1 Ost|2 West|3 Süd|4 Nord",
         4, Ost, {1, 1, 0, 0, 2, 0, 2, 3}},
    };
    const std::wstring pfad = ordner.Datei(L"anderer-weg.jgj");
    const std::wstring erste = ordner.Datei(L"erste.jgj");
    const std::wstring zweite = ordner.Datei(L"zweite.jgj");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<unsigned char> d = k.gut;
        for (const Feld& feld : f.felder) {
            if (feld.byte)
                d[feld.stelle] = static_cast<unsigned char>(feld.wert);
            else
                SetzeInt(d, feld.stelle, feld.wert);
        }
        ASSERT_NE(d, k.gut);
        ASSERT_TRUE(Schreibe(pfad, d));
        std::string abdruck;
        {
            // The block releases the first file before its bytes are read and before another
            // document opens it.
            JgJTurnierDok dok(&u);
            u.Meldungen.clear();
            ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1);
            EXPECT_TRUE(u.Meldungen.empty());
            EXPECT_TRUE(dok.IstStimmig());
            // States that are kept as they stand break the input rules. The running mark on a
            // finished match is corrected on opening, so only that document meets them again.
            EXPECT_EQ(dok.HaeltEingaberegeln(), !f.wieErSteht) << "die Eingaben nähmen es nicht an";
            EXPECT_EQ(Tabelle(dok), f.tabelle);
            EXPECT_EQ(dok.GetOffenePartien(), f.offen);
            const Teilnehmer* t = dok.GetTeilnehmer(f.team);
            EXPECT_TRUE(std::equal(std::begin(f.zaehler), std::end(f.zaehler), t->Zaehler))
                << t->Zaehler[0] << ' ' << t->Zaehler[1] << ' ' << t->Zaehler[2] << ' ' << t->Zaehler[3] << ' '
                << t->Zaehler[4] << ' ' << t->Zaehler[5] << ' ' << t->Zaehler[6] << ' ' << t->Zaehler[7];
            // Recounting and correcting while opening doesn't mark the document as changed.
            EXPECT_EQ(dok.GetAenderungsStatus(), 0);
            ASSERT_EQ(dok.OnSpeichernDokument(erste.c_str()), 1);
            abdruck = Abdruck(dok);
        }
        const std::vector<unsigned char> geschrieben = Bytes(erste);
        // Die Spiele stehen, wie sie gelesen wurden; nur Zähler, Plätze und Zeilen rechnet das Öffnen neu.
        ASSERT_EQ(geschrieben.size(), d.size());
        // Only the part from the first match on is compared, as the counters and rows before it
        // are recomputed. For the match with the running mark the comparison must fail, since that
        // byte is written back differently.
        EXPECT_EQ(std::equal(d.begin() + k.spiele, d.end(), geschrieben.begin() + k.spiele), f.wieErSteht);
        JgJTurnierDok wieder(&u);
        ASSERT_EQ(wieder.OnOpenDokument(erste.c_str()), 1);
        EXPECT_EQ(Abdruck(wieder), abdruck);
        ASSERT_EQ(wieder.OnSpeichernDokument(zweite.c_str()), 1);
        wieder.OnCloseDokument();
        EXPECT_TRUE(Bytes(zweite) == geschrieben);
    }
}

// Ein Zustand, den ein anderer Weg schreibt, sperrt keine andere Änderung: jede Eingabe und jeder Import prüft
// nur, was er schreibt. Geöffnet, geändert, gespeichert und wieder geöffnet steht alles gleich da.
TEST(JgJDatei, ZustaendeAndererWegeSperrenKeineAndereAenderung) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const KleinesTurnier k = SpieleKleinesTurnier(ordner, u);
    using namespace SpielFeld;
    // Plan: Ost-Süd 2:0 (fertig), West-Nord | Nord-Ost, Süd-West 1:1 (fertig) | Ost-West, Nord-Süd.
    enum Tn { Ost, West, Nord, Sued };
    struct Feld {
        size_t stelle;
        int wert;
        bool byte = false;
    };
    struct Zustand {
        const char* name;
        std::vector<Feld> felder;
    };
    // Each state breaks an input rule in match 0 or 1. The changes below aim at other matches or
    // at things outside the matches, so none of them repairs the state it starts from.
    const Zustand zustaende[] = {
        {"ein Team zweimal an einem Spieltag",
         {{k.Spiel(1) + Heim, Ost}, {k.Spiel(1) + Fertig, 1, true}, {k.Spiel(1) + ToreHeim, 3}}},
        {"ein Team gegen sich selbst", {{k.Spiel(1) + Gast, West}, {k.Spiel(1) + Fertig, 1, true}}},
        {"ein negativer Stand", {{k.Spiel(0) + ToreHeim, -5}}},
        {"1000:0", {{k.Spiel(0) + ToreHeim, 1000}}},
        {"ein fertiges Spiel ohne Gast", {{k.Spiel(0) + Gast, -1}}},
    };
    const std::wstring ergebnisse = ordner.Datei(L"ergebnisse.csv");
    const std::wstring spieltage = ordner.Datei(L"spieltage.csv");
    // \xFEFF is the byte order mark. A hex escape takes in every hex digit that follows, so this
    // works only because the texts go on with N and S; a first letter from A to F would become
    // part of the escape.
    ASSERT_TRUE(kvtest::SchreibeUtf16(ergebnisse, L"\xFEFFNord,Süd,1:0\n"));
    ASSERT_TRUE(kvtest::SchreibeUtf16(
        spieltage, L"\xFEFFSpieltag 3\r\n01.09.2024,15:30,West,Ost\r\n01.09.2024,18:30,Süd,Nord\r\n"));
    struct Aenderung {
        const char* name;
        std::function<bool(JgJTurnierDok&)> tue;
    };
    // The two imports aim at matchday 3: the result is for Nord against Süd, and the schedule
    // lists both of that day's pairings with the sides swapped. Each change must report success
    // through its return value.
    const Aenderung aenderungen[] = {
        {"Ergebnis eines anderen Spiels", [](JgJTurnierDok& d) { return d.SetzeErgebnis(d.GetPartie(5), 1, 0, true, false); }},
        {"Ergebnisimport", [&](JgJTurnierDok& d) { return d.ImportiereErgebnisse(ergebnisse.c_str()); }},
        {"Spieltagsimport", [&](JgJTurnierDok& d) { return d.ImportiereSpieltage(spieltage.c_str()); }},
        {"Teilnehmer umbenannt", [](JgJTurnierDok& d) { return d.BenenneTeilnehmer(d.GetTeilnehmer(Nord), L"Norden"); }},
        {"Seiten getauscht", [](JgJTurnierDok& d) { return d.TauscheSeiten(d.GetPartie(5)); }},
        {"Platzierungsfolge", [](JgJTurnierDok& d) { return d.WaehlePlatzierungsfolge(1); }},
    };
    const std::wstring pfad = ordner.Datei(L"anderer-weg.jgj");
    const std::wstring danach = ordner.Datei(L"danach.jgj");
    for (const Zustand& z : zustaende) {
        std::vector<unsigned char> d = k.gut;
        for (const Feld& feld : z.felder) {
            if (feld.byte)
                d[feld.stelle] = static_cast<unsigned char>(feld.wert);
            else
                SetzeInt(d, feld.stelle, feld.wert);
        }
        ASSERT_TRUE(Schreibe(pfad, d));
        for (const Aenderung& a : aenderungen) {
            SCOPED_TRACE(std::string(z.name) + ", " + a.name);
            std::string abdruck;
            {
                // Each change starts from a newly opened copy of the same state and saves under
                // another name, so the patched file stays as it is for the next change.
                JgJTurnierDok dok(&u);
                ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1);
                // Makes sure the state really breaks a rule after opening; otherwise the change
                // would succeed without proving anything.
                ASSERT_FALSE(dok.HaeltEingaberegeln());
                u.Meldungen.clear();
                EXPECT_TRUE(a.tue(dok));
                EXPECT_TRUE(u.Meldungen.empty()) << kvtest::Utf8(u.Meldungen.empty() ? L"" : u.Meldungen[0].text);
                // The change has to register as unsaved, which shows that it took effect and
                // wasn't skipped silently.
                EXPECT_EQ(dok.GetAenderungsStatus(), 1);
                EXPECT_TRUE(dok.IstStimmig());
                ASSERT_EQ(dok.OnSpeichernDokument(danach.c_str()), 1);
                abdruck = Abdruck(dok);
            }
            JgJTurnierDok wieder(&u);
            ASSERT_EQ(wieder.OnOpenDokument(danach.c_str()), 1);
            EXPECT_EQ(Abdruck(wieder), abdruck);
        }
    }
}

// Eine Datei, deren Zeilen nicht in der Folge der Tabelle stehen (von Hand oder von einem Programm, das nicht
// ordnete): geöffnet steht die Tabelle geordnet da, gespeichert stehen die Zeilen geordnet in der Datei, Byte
// für Byte wie das Programm sie schreibt. Kästen und Farben bleiben an ihrer Zeile.
TEST(JgJDatei, ZeilenAusserDerFolgeOeffnenGeordnet) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const KleinesTurnier k = SpieleKleinesTurnier(ordner, u);
    std::wstring geordnet;
    {
        JgJTurnierDok dok(&u);
        ASSERT_EQ(dok.OnOpenDokument(ordner.Datei(L"gut.jgj").c_str()), 1);
        geordnet = Tabelle(dok);
        // Checks the hand-computed start of the rows against the position found from the document
        // itself, as the rows are overwritten there below.
        EXPECT_EQ(ReihenStelle(dok), k.reihen);
    }
    ASSERT_EQ(geordnet, L"1 Ost|2 West|3 Süd|4 Nord");
    const std::vector<ReiheInDatei> gespeichert = LiesReihen(k.gut, k.reihen, 4);
    struct Fall {
        const char* name;
        std::vector<ReiheInDatei> reihen;
    };
    // Each pair is a place and a team index. The saved order is Ost, West, Süd, Nord, so the order
    // of the teams merely swaps the last two, while the last case also gives every row the same
    // place.
    const Fall faelle[] = {
        {"rückwärts", {gespeichert.rbegin(), gespeichert.rend()}},
        {"in der Folge der Teilnehmer", {{1, 0}, {2, 1}, {3, 2}, {4, 3}}},
        {"alle auf Platz 1", {{1, 3}, {1, 2}, {1, 1}, {1, 0}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<unsigned char> d = k.gut;
        SchreibeReihen(d, k.reihen, f.reihen);
        ASSERT_NE(d, k.gut);
        const std::wstring pfad = ordner.Datei(L"ungeordnet.jgj");
        ASSERT_TRUE(Schreibe(pfad, d));
        JgJTurnierDok dok(&u);
        ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1);
        EXPECT_EQ(Tabelle(dok), geordnet);
        EXPECT_EQ(dok.GetAenderungsStatus(), 0);
        const std::wstring wieder = ordner.Datei(L"wieder.jgj");
        ASSERT_EQ(dok.OnSpeichernDokument(wieder.c_str()), 1);
        dok.OnCloseDokument();
        // The result must equal the original file in full, not just in the rows, so nothing else
        // may have been altered by sorting on opening.
        EXPECT_EQ(Bytes(wieder), k.gut);
    }
}

// Die Zahlen des Kopfs werden einzeln verglichen: Produkte aus Dateiwerten liefen über und ließen einen Plan
// mit 2^30 Spieltagen durch.
TEST(JgJDatei, KopfzahlenPassenGenauZurTeilnehmerzahl) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    {
        JgJTurnierDok dok(&u);
        ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 8)));
        ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"acht.jgj").c_str()), 1);
    }
    const std::vector<unsigned char> gut = Bytes(ordner.Datei(L"acht.jgj"));
    // Eight teams meet once each: 8 * 7 / 2 = 28 matches in 7 rounds of 4. The checks also confirm
    // that the offsets 60, 64 and 68 hold these numbers before they are patched.
    ASSERT_EQ(LiesInt(gut, 60), 28);
    ASSERT_EQ(LiesInt(gut, 64), 7);
    ASSERT_EQ(LiesInt(gut, 68), 4);
    struct Fall {
        const char* name;
        size_t stelle;
        int wert;
    };
    // The large values are chosen for their wrap in 32 bits. Four times 7 + 2^30 is 28 + 2^32,
    // which becomes 28 again, and twice 28 + 2^31 becomes 56, which is 8 * 7. The second also
    // turns negative as an int, namely -2147483620.
    const Fall faelle[] = {
        {"Runden 7 + 2^30 (mal 4 wieder 28)", 64, 7 + (1 << 30)},
        {"Runden 8", 64, 8},
        {"Spiele je Runde 4 + 2^30", 68, 4 + (1 << 30)},
        {"Spiele 28 + 2^31 als int", 60, static_cast<int>(28u + 0x80000000u)},
        {"Modus 4", 40, 4},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<unsigned char> d = gut;
        SetzeInt(d, f.stelle, f.wert);
        const std::wstring pfad = ordner.Datei(L"kopf.jgj");
        ASSERT_TRUE(Schreibe(pfad, d));
        JgJTurnierDok dok(&u);
        EXPECT_EQ(dok.OnOpenDokument(pfad.c_str()), 0);
        // The document was empty before, so 0 rounds show that none of the header's numbers were
        // taken over.
        EXPECT_EQ(dok.GetAnzahlRunden(), 0);
    }
}

TEST(JgJDatei, GescheitertesSpeichernLaesstDieAlteDatei) {
    struct Fall {
        const char* name;
        int art; // 0 Ordner fehlt, 1 Text zu lang, 2 Ziel anderswo offen
    };
    const Fall faelle[] = {{"Ordner fehlt", 0}, {"Text zu lang", 1}, {"Ziel anderswo offen", 2}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Gespeichert g(L"liga.jgj");
        JgJTurnierDok& dok = g.dok;
        const std::wstring& pfad = g.pfad;
        const std::vector<unsigned char> alt = Bytes(pfad);
        // Match 1 was left open by the setup, so this result is a real change that the failed save
        // must not lose.
        SpielEin(dok, 1, 4, 4);
        ASSERT_EQ(dok.GetAenderungsStatus(), 1);

        std::wstring ziel = pfad;
        HANDLE sperre = INVALID_HANDLE_VALUE;
        // The subfolder doesn't exist, so the file can't be created there.
        if (f.art == 0) ziel = g.ordner.Datei(L"fehlt\\liga.jgj");
        // The title is one character longer than the reader's limit. Saving has to fail, as the
        // resulting file could not be opened again.
        if (f.art == 1) dok.SetTitel(KvStringW(std::wstring(DateiLeser::MaxText + 1, L'x').c_str()));
        // Share mode 0 bars every other access to the target while the handle is open, so the old
        // file can't be replaced.
        if (f.art == 2)
            sperre = CreateFileW(pfad.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        EXPECT_EQ(dok.OnSpeichernDokument(ziel.c_str()), 0);
        // The handle must be closed before the old file is read below, since it would block that
        // read too.
        if (sperre != INVALID_HANDLE_VALUE) CloseHandle(sperre);
        EXPECT_EQ(dok.GetAenderungsStatus(), 1) << "ungespeicherte Änderungen bleiben markiert";
        EXPECT_EQ(std::wstring(dok.GetDateiPfad()), L"unbenannt");
        // The old file has to keep its exact bytes, whichever step of the save failed.
        EXPECT_EQ(Bytes(pfad), alt);
        EXPECT_EQ(GetFileAttributesW((ziel + L".tmp").c_str()), INVALID_FILE_ATTRIBUTES);
    }
}

TEST(JgJDatei, OhnePlanWirdNichtsGespeichert) {
    Gespeichert g(L"liga.jgj");
    const std::vector<unsigned char> alt = Bytes(g.pfad);
    // This document never got a plan. Writing it out would replace a good tournament with an empty
    // one, so the save is refused and the existing file stays.
    JgJTurnierDok leer(&g.u);
    EXPECT_EQ(leer.OnSpeichernDokument(g.pfad.c_str()), 0);
    EXPECT_EQ(Bytes(g.pfad), alt);
}

TEST(JgJDatei, SpeichernDialogUndSchliessen) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    JgJTurnierDok dok(&u);
    ModusEinstellungen e = Einstellungen(2, 4);
    // The slash and the backslash can't appear in a Windows file name; the suggestion must replace
    // both with a hyphen.
    e.Titel = L"Liga 2024/25 Nord\\Süd";
    ASSERT_TRUE(Erstelle(dok, e));

    // Unbenannt: der Dialog schlägt den Titel vor; Abbruch lässt alles, wie es war.
    EXPECT_EQ(dok.OnSpeichernDokument(nullptr), 0);
    ASSERT_EQ(u.SpeicherFragen.size(), 1u);
    EXPECT_EQ(u.SpeicherFragen[0].titel, L"Datei speichern");
    EXPECT_EQ(u.SpeicherFragen[0].vorschlag, L"Liga 2024-25 Nord-Süd");
    EXPECT_EQ(std::wstring(dok.GetDateiPfad()), L"unbenannt");
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);

    // Beim Schließen gefragt, "Ja": gespeichert wird unter dem gewählten Namen.
    u.SpeicherPfad = ordner.Datei(L"gewaehlt.jgj");
    // Only one answer is supplied, so it serves the first question; the two closes at the end of
    // the test come without one.
    u.Antworten = {IDYES};
    EXPECT_EQ(dok.OnCloseDokument(), 1);
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].titel, L"Änderung !");
    EXPECT_EQ(u.Meldungen[0].text, L"Änderungen wurde noch nicht gespeichert. Wollen Sie die Daten noch speichern ?");
    EXPECT_EQ(u.Meldungen[0].typ, static_cast<unsigned>(MB_YESNO | MB_ICONINFORMATION));
    // Closing releases the file but keeps its name, so the document can later be saved again
    // without asking.
    EXPECT_EQ(std::wstring(dok.GetDateiPfad()), u.SpeicherPfad);
    EXPECT_EQ(dok.GetAenderungsStatus(), 0);
    EXPECT_FALSE(dok.IstDateiOffen());
    EXPECT_FALSE(Bytes(u.SpeicherPfad).empty());

    // "Speichern unter" fragt auch mit Namen, danach nicht mehr.
    dok.SetSpeichernAls(true);
    u.SpeicherPfad = ordner.Datei(L"anders.jgj");
    // A null path means the document's own name, or the dialog if there is none. The save-as mark
    // forces the dialog even though a name exists, and a successful save clears it.
    EXPECT_EQ(dok.OnSpeichernDokument(nullptr), 1);
    EXPECT_EQ(u.SpeicherFragen.back().titel, L"Datei speichern als");
    EXPECT_FALSE(dok.GetSpeichernAls());
    EXPECT_EQ(dok.OnSpeichernDokument(nullptr), 1);
    // The three questions are the cancelled one, the one while closing and the save-as; the last
    // save added none.
    EXPECT_EQ(u.SpeicherFragen.size(), 3u);

    // "Nein" beim Schließen speichert nicht.
    SpielEin(dok, 0, 1, 0);
    u.Meldungen.clear();
    // Both closes must ask, because a refusal leaves the change marked as unsaved.
    dok.OnCloseDokument();
    dok.OnCloseDokument();
    EXPECT_EQ(u.Meldungen.size(), 2u);
    JgJTurnierDok gelesen(&u);
    ASSERT_EQ(gelesen.OnOpenDokument(u.SpeicherPfad.c_str()), 1);
    // The file still has match 0 open, so the result entered after the last save was not written.
    EXPECT_FALSE(gelesen.GetPartie(0)->Fertig);
}

TEST(JgJDatei, OeffnenScheitertMitMeldung) {
    Gespeichert g(L"nur-lesen.jgj");
    kvtest::TestUmgebung& u = g.u;
    const std::wstring& pfad = g.pfad;
    // The read-only mark is meant to make opening fail, as a document opens its file for writing
    // too.
    ASSERT_TRUE(SetFileAttributesW(pfad.c_str(), FILE_ATTRIBUTE_READONLY));
    std::vector<std::wstring> dateien = {g.ordner.Datei(L"fehlt.jgj")};
    // Unter Wine als root lässt sich eine schreibgeschützte Datei zum Schreiben öffnen; dann gibt es
    // diesen Fall hier nicht.
    HANDLE h = CreateFileW(pfad.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // The file joins the cases only if write access is really refused; otherwise opening would
    // succeed and the expected failure would be wrong.
    if (h == INVALID_HANDLE_VALUE)
        dateien.push_back(pfad);
    else
        CloseHandle(h);
    for (const std::wstring& datei : dateien) {
        SCOPED_TRACE(kvtest::Utf8(datei));
        u.Meldungen.clear();
        JgJTurnierDok dok(&u);
        EXPECT_EQ(dok.OnOpenDokument(datei.c_str()), 0);
        ASSERT_EQ(u.Meldungen.size(), 1u);
        EXPECT_EQ(u.Meldungen[0].text, L"Datei kann nicht geöffnet werden, falsche Name oder Datei schon woanders geöffnet");
        EXPECT_EQ(std::wstring(dok.GetDateiPfad()), L"unbenannt");
    }
    // Windows won't delete a read-only file, so the mark is removed before the temporary folder is
    // cleaned up.
    SetFileAttributesW(pfad.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(JgJDatei, SeitendateiDerErgebnisreiter) {
    struct Pfad {
        const wchar_t* turnier;
        const wchar_t* seite;
    };
    // Only the last extension of the file name is replaced. The dot in the folder Turniere.2024
    // doesn't count, so .fly is appended there, and liga.nord.jgj keeps its middle part.
    const Pfad pfade[] = {
        {L"C:\\Turniere\\liga.jgj", L"C:\\Turniere\\liga.fly"},
        {L"C:\\Turniere.2024\\liga", L"C:\\Turniere.2024\\liga.fly"},
        {L"C:\\t\\liga.nord.jgj", L"C:\\t\\liga.nord.fly"},
    };
    for (const Pfad& p : pfade)
        EXPECT_EQ(Text(JgJTurnierDok::SeitenDateiPfad(p.turnier)), p.seite);

    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring lang32(32, L'L');
    JgJTurnierDok dok(&u);
    ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 4), {L"Nord", lang32, L"Süd", L"West"}));
    KvArray<KvStringW> reiter;
    // Of these six tabs only two may come back: Süd and the name of 32 characters. The others
    // match no team, and the second Süd must not open the same team twice. The name of 33
    // characters must not be cut to 32, as it would then match.
    for (const std::wstring& n : {std::wstring(L"Süd"), std::wstring(L"JgJ Runden"), std::wstring(L"Unbekannt"),
                                  lang32, std::wstring(33, L'L'), std::wstring(L"Süd")})
        reiter.AddElement(KvStringW(n.c_str()));
    EXPECT_FALSE(dok.SchreibeSeitenDatei(reiter)) << "ohne Dateinamen keine Seitendatei";

    ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"liga.jgj").c_str()), 1);
    SpielEin(dok, 0, 1, 1);
    ASSERT_TRUE(dok.SchreibeSeitenDatei(reiter));
    EXPECT_EQ(dok.GetAenderungsStatus(), 1) << "die Seitendatei speichert das Turnier nicht";
    KvArray<Teilnehmer*> tabs;
    dok.LeseSeitenDatei(tabs);
    ASSERT_EQ(tabs.GetAnzahlElemente(), 2);
    EXPECT_EQ(tabs[0], dok.GetTeilnehmer(2));
    EXPECT_EQ(tabs[1], dok.GetTeilnehmer(1));

    // Eine kaputte Seitendatei gibt, was vor dem Schaden stand, und kein Problem.
    std::vector<unsigned char> kaputt = Bytes(ordner.Datei(L"liga.fly"));
    // Cutting 3 bytes damages only the end of the file. The two valid tabs stand further ahead, so
    // both must still be found.
    kaputt.resize(kaputt.size() - 3);
    ASSERT_TRUE(Schreibe(ordner.Datei(L"liga.fly"), kaputt));
    dok.LeseSeitenDatei(tabs);
    EXPECT_EQ(tabs.GetAnzahlElemente(), 2);
    DeleteFileW(ordner.Datei(L"liga.fly").c_str());
    // The list still holds two teams from the previous read, so a count of 0 shows that reading
    // empties it first, even when the file is missing.
    dok.LeseSeitenDatei(tabs);
    EXPECT_EQ(tabs.GetAnzahlElemente(), 0);
}
