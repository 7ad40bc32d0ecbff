// Die Seite "Neues Turnier anlegen" an echten Fenstern: ihre Modi und was ein Modus freigibt, das
// Zurücklesen in den Record, die Regeln, nach denen der Assistent endet, und der ganze Assistent über
// FrageNeuesTurnier mit seiner eigenen Schleife, seinen Meldungen und einem Bildschirmfoto.
#include "app/shell/wizard/DialogModusAuswahl.h"

#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/shell/wizard/NeuesTurnierFrage.h"
#include "app/resources/NeuesTurnierIds.h"
#include "gantrel/window/KvEinstellung.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvtest::Druecke;
using kvtest::DrueckeZumEnde;
using kvtest::IstAn;
using kvtest::Tippe;
using kvtest::WaehleEintrag;

// Asks the window itself, not the page object. With an id the page does not have, GetDlgItem gives
// null and the answer is false, so a mistyped id looks like a locked field.
bool Frei(HWND seite, int id) {
    return ::IsWindowEnabled(::GetDlgItem(seite, id)) != FALSE;
}

// Die Seite in einem Einstellungsrahmen ohne Schleife: jeder Schritt wirkt sofort, und OnUpdateData
// liest wie beim "Fertig".
class DialogModusAuswahlTest : public ::testing::Test {
protected:
    // The order matters: tournament kinds and instance handle come before the page that relies on
    // them, then owner, frame and page, each needing the one before as its parent. ASSERT ends the
    // setup at the first window that fails.
    void SetUp() override {
        MeldeTurnierArtenAn();
        CFenster::SetHinstance(::GetModuleHandleW(nullptr));
        kvtest::LeereDialoge();
        ASSERT_TRUE(besitzer.Anlegen(700, 700));
        ASSERT_TRUE(rahmen.Create(0, L"Neues Turnier anlegen", WS_POPUP | WS_CAPTION, 0, 0, 610, 650,
                                  besitzer, IDR_NEUESTURNIER));
        ASSERT_TRUE(seite.Create(MAKEINTRESOURCEW(IDD_MODUSAUSWAHL), rahmen, 0));
        // Hands the page to the frame as its view; afterwards s holds the plain window handle that
        // the helpers and Win32 calls work with.
        rahmen.SetDialogAnsicht(&seite, -1);
        s = seite;
    }
    void TearDown() override { kvtest::LeereDialoge(); }

    // Returns a reference to the record inside the page, not a copy. A later call overwrites what
    // an earlier result shows, so a test that needs to keep a state has to copy it.
    const ModusEinstellungen& Lies() {
        seite.OnUpdateData();
        return seite.Einstellungen;
    }

    kvtest::ElternFenster besitzer;
    KvEinstellung rahmen;
    // Bound to rahmen by reference, so it must be declared after it. Members are destroyed in
    // reverse order, and the page goes before its frame and the frame before its owner.
    DialogModusAuswahl seite{rahmen};
    HWND s = nullptr;
};

// Was die Seite vor jeder Wahl zeigt, und dass der Record dann die Vorgaben trägt.
TEST_F(DialogModusAuswahlTest, Anfangszustand) {
    EXPECT_EQ(seite.GetEinstellung(), &rahmen);
    struct Feld {
        int id;
        const wchar_t* text;
        bool frei;
    };
    // Locked fields carry a value too: the overtime points 2 and 1 or the playoff lengths 3 and 7
    // are already there before a mode releases them.
    const Feld felder[] = {{IDC_MA_TITEL, L"Turnier", true},
                           {IDC_MA_ANZAHL, L"8", true},
                           {IDC_MA_GRUPPEN, L"2", true},
                           {IDC_MA_PROGRUPPE, L"4", true},
                           {IDC_MA_EINHEIT, L"X", true},
                           {IDC_MA_HALBZEIT, L"45", true},
                           {IDC_MA_SPIELZEIT, L"90", true},
                           {IDC_MA_SIEG, L"3", true},
                           {IDC_MA_UNENTSCHIEDEN, L"1", true},
                           {IDC_MA_OTS, L"2", false},
                           {IDC_MA_OTN, L"1", false},
                           {IDC_MA_PS, L"2", false},
                           {IDC_MA_PN, L"1", false},
                           {IDC_MA_PREPLAYOFF, L"3", false},
                           {IDC_MA_PLAYOFF, L"7", false},
                           {IDC_MA_BESTEAUSZAHL, L"9", false},
                           {IDC_MA_SPIELE, L"6", false},
                           {IDC_MA_IMPORT, L"Import", false},
                           {IDC_MA_ZWEI, L"Zwei", false},
                           {IDC_MA_DREI, L"Drei", false},
                           {IDC_MA_XWEITER, L"XWeiter", false},
                           {IDC_MA_RUECKRUNDE, L"Mit Rückrunde", false},
                           {IDC_MA_TIEBREAK, L"letze Satz Tiebreak", false},
                           {IDC_MA_RUECKSPIEL, L"Bei Gruppe und Runde mit Rückspiel:", false},
                           {IDC_MA_PLATZ3, L"Spiel um Platz 3", false}};
    for (const Feld& f : felder) {
        SCOPED_TRACE(f.id);
        EXPECT_EQ(kvtest::Text(s, f.id), f.text);
        EXPECT_EQ(Frei(s, f.id), f.frei);
    }
    // "Beste aus 3" is preselected without any set mode being chosen, which is why the record
    // below reads SatzBestOf as 3.
    EXPECT_TRUE(IstAn(s, IDC_MA_BESTE3));
    EXPECT_FALSE(IstAn(s, IDC_MA_ZWEI));
    EXPECT_FALSE(Frei(s, IDC_MA_FELD));
    EXPECT_EQ(kvtest::Gewaehlt(s, IDC_MA_FELD), L"8");
    EXPECT_EQ(kvtest::Gewaehlt(s, IDC_MA_MODUS), L"Gruppe");
    // With true the helper appends the item data after "#", so text, order and data are compared
    // in one go. Before any choice there are three types; once "Gruppe" is picked by hand the next
    // test expects only two.
    EXPECT_EQ(kvtest::Eintraege(s, IDC_MA_TABELLENTYP, true),
              (std::vector<std::wstring>{L"SP | G | U | V | X+ | X- | XD | P#0", L"SP | G | U | V | X | P#1",
                                         L"SP | G | U | V | X | P#2"}));
    EXPECT_EQ(kvtest::Eintraege(s, IDC_MA_PLATZFOLGE, true).size(), 3u);
    // The limits apply to typing: 32 characters for the title, three digits for the number of
    // participants. Values above 256 can therefore still be typed and have to be caught by the
    // rules.
    EXPECT_EQ(::SendDlgItemMessageW(s, IDC_MA_TITEL, EM_GETLIMITTEXT, 0, 0), 32);
    EXPECT_EQ(::SendDlgItemMessageW(s, IDC_MA_ANZAHL, EM_GETLIMITTEXT, 0, 0), 3);

    // Nothing has been typed or chosen yet, so these are the values a user gets who presses
    // "Fertig" at once. FeldGroesse is read as 8 although its list is locked.
    const ModusEinstellungen& e = Lies();
    EXPECT_EQ(e.Modus, 0);
    EXPECT_EQ(e.AnzahlTeilnehmer, 8);
    EXPECT_EQ(e.AnzahlGruppen, 2);
    EXPECT_EQ(e.TeilnehmerProGruppe, 4);
    EXPECT_EQ(e.FeldGroesse, 8);
    EXPECT_EQ(e.SatzBestOf, 3);
    EXPECT_TRUE(e.BestOf3);
    EXPECT_FALSE(e.ZweiSiege) << "kein Knopf \"Zwei\" gewählt";
    EXPECT_EQ(e.BestOfPrePlayoff, 3);
    EXPECT_EQ(e.BestOfPlayoff, 7);
    EXPECT_EQ(e.Halbzeit, 45);
    EXPECT_EQ(e.Spielzeit, 90);
    EXPECT_EQ(std::wstring(e.Einheit), L"X");
    EXPECT_EQ(kvtest::Text(e.Titel), L"Turnier");

    // Seite, Beschriftungen und Felder auf dem Blau der Seite.
    HDC dc = ::GetDC(s);
    // Each message is sent straight to the page, as a control would do before painting. The answer
    // has two parts that must agree: the returned brush for the area and the background colour set
    // in the DC behind the letters.
    for (UINT nachricht : {WM_CTLCOLORDLG, WM_CTLCOLORSTATIC, WM_CTLCOLOREDIT}) {
        auto pinsel = reinterpret_cast<HBRUSH>(
            ::SendMessageW(s, nachricht, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(s)));
        // The brush is asked for its colour, so the test does not depend on which brush object the
        // page hands out.
        LOGBRUSH lb{};
        ASSERT_TRUE(::GetObjectW(pinsel, sizeof lb, &lb));
        EXPECT_EQ(lb.lbColor, RGB(62, 132, 255));
        EXPECT_EQ(::GetBkColor(dc), RGB(62, 132, 255));
    }
    ::ReleaseDC(s, dc);
}

// Jeder Modus: Listenfolge, Code als Eintragsdaten, was er freigibt und vorgibt, und was der Record
// danach liest. Leere Listen lesen sich als -1.
TEST_F(DialogModusAuswahlTest, JederModus) {
    struct Fall {
        const wchar_t* name;
        int code;
        const wchar_t* anzahl;
        const wchar_t* sieg;
        const wchar_t* unentschieden;
        int typen; // Einträge der Tabellentypen
        // Also decides whether the list is free: a sequence of 0 or more expects it enabled, -1
        // expects it locked.
        int folge; // Daten der gewählten Platzierungsfolge; -1: leer
        int feld;  // gelesene Feldgröße
        bool import, feldFrei, gruppenFrei, eisFrei, satzFrei;
    };
    // The row order is part of the test. xWeiter leaves field size 16, and it is still read for
    // codes 9, 10 and 14, where the field is locked, until "Eishockey Runde" brings 8. Moving a
    // row can change the expected feld of the rows after it.
    const Fall faelle[] = {
        {L"Gruppe", 0, L"8", L"3", L"1", 2, 0, 8, false, false, true, false, false},
        {L"Gruppe Hin/Rückrunde", 1, L"8", L"3", L"1", 2, 0, 8, false, false, true, false, false},
        {L"Jeder gegen Jeden", 2, L"10", L"3", L"1", 2, 0, 8, true, false, false, false, false},
        {L"Jeder gegen Jeden Hin/Rückrunde", 3, L"10", L"3", L"1", 2, 0, 8, true, false, false, false, false},
        {L"KO", 4, L"10", L"3", L"1", 0, -1, 8, false, true, false, false, false},
        {L"Doppel KO", 5, L"10", L"3", L"1", 0, -1, 8, false, true, false, false, false},
        {L"Runden", 6, L"10", L"3", L"1", 0, -1, 4, true, true, false, false, false},
        {L"Runden mit Hin/Rückspiel", 8, L"10", L"3", L"1", 0, 10, 8, true, true, false, false, false},
        {L"xWeiter / xRaus", 7, L"10", L"3", L"1", 0, -1, 16, false, true, false, false, false},
        {L"Champions League/ Europe League Format 36 TLN/Playoff", 9, L"36", L"3", L"1", 1, 0, 16, false,
         false, false, false, false},
        {L"Eishockey DEL", 10, L"14", L"3", L"0", 2, 0, 16, true, false, false, true, false},
        {L"Eishockey Grp", 14, L"8", L"3", L"1", 2, 0, 16, false, false, true, true, false},
        {L"Eishockey Runde", 15, L"0", L"3", L"1", 0, -1, 8, true, true, false, false, false},
        {L"Champions Hockey League", 16, L"24", L"3", L"1", 2, 0, 8, true, false, true, true, false},
        {L"Satzmodus rundenbasiert", 11, L"", L"3", L"1", 0, -1, 4, true, true, false, false, true},
        {L"Satzmodus Jeder gegen Jeden", 12, L"10", L"2", L"1", 1, 0, 4, true, false, false, false, true},
        {L"Satzmodus Gruppe", 13, L"8", L"2", L"1", 1, 0, 4, false, false, true, false, true},
        {L"individueller Plan", 17, L"0", L"3", L"1", 4, 0, 4, true, false, false, false, false},
    };
    // Builds entries such as "Gruppe#0" in the helper's format. Position and code differ: 8 stands
    // before 7, and 14 to 16 stand before 11 to 13, so code that takes the list position for the
    // mode would fail here.
    std::vector<std::wstring> liste;
    for (const Fall& f : faelle)
        liste.push_back(std::wstring(f.name) + L"#" + std::to_wstring(f.code));
    EXPECT_EQ(kvtest::Eintraege(s, IDC_MA_MODUS, true), liste) << "Folge der Liste, Daten sind die Codes";

    // Der Reihe nach gewählt, wie ein Benutzer die Liste hinabgeht: Feldlisten bleiben, wo ein Modus sie
    // nicht neu füllt.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.name));
        ASSERT_TRUE(WaehleEintrag(s, IDC_MA_MODUS, f.name));
        // Read directly from the record, before Lies runs. The page has to store the mode in its
        // reaction to the selection, not only when it finishes.
        EXPECT_EQ(seite.Einstellungen.Modus, f.code) << "schon beim Wechsel";
        EXPECT_EQ(kvtest::Text(s, IDC_MA_ANZAHL), f.anzahl);
        EXPECT_EQ(kvtest::Text(s, IDC_MA_SIEG), f.sieg);
        EXPECT_EQ(kvtest::Text(s, IDC_MA_UNENTSCHIEDEN), f.unentschieden);
        EXPECT_EQ(static_cast<int>(kvtest::Eintraege(s, IDC_MA_TABELLENTYP, true).size()), f.typen);
        EXPECT_EQ(Frei(s, IDC_MA_IMPORT), f.import);
        EXPECT_EQ(Frei(s, IDC_MA_FELD), f.feldFrei);
        EXPECT_EQ(Frei(s, IDC_MA_GRUPPEN), f.gruppenFrei);
        EXPECT_EQ(Frei(s, IDC_MA_OTS), f.eisFrei);
        EXPECT_EQ(Frei(s, IDC_MA_BESTE5), f.satzFrei);
        EXPECT_EQ(Frei(s, IDC_MA_PLATZFOLGE), f.folge >= 0);
        EXPECT_EQ(Frei(s, IDC_MA_XWEITER), f.code == 7);
        // "Zwei" is on for xWeiter alone and must be off again in the mode that follows; the
        // record repeats this as ZweiSiege.
        EXPECT_EQ(IstAn(s, IDC_MA_ZWEI), f.code == 7);
        const ModusEinstellungen& e = Lies();
        EXPECT_EQ(e.Modus, f.code);
        // The first type is selected whenever the list has entries. An empty list has no selection
        // and reads as -1, the same for the sequence in the next line.
        EXPECT_EQ(e.TabellenTyp, f.typen ? 0 : -1);
        EXPECT_EQ(e.TabellenOption, f.folge);
        EXPECT_EQ(e.FeldGroesse, f.feld);
        EXPECT_EQ(e.ZweiSiege, f.code == 7);
    }
}

// Tabellentyp und Platzierungsfolge: die Folgen hängen an Modus und Typ; im individuellen Plan auch die
// Punkte.
TEST_F(DialogModusAuswahlTest, TabellentypWaehltFolge) {
    // The sequences are written as text#data. The first one must also be the one selected right
    // after the type is chosen.
    struct Fall {
        const wchar_t* modus;
        const wchar_t* typ;
        std::vector<std::wstring> folgen;
        const wchar_t* unentschieden;
        bool siegFrei, eisFrei;
    };
    const wchar_t* schnitt = L"SP | S | OTS | PS | OTN | PN | N | Tore | Pkt.| Ø";
    // The three rows of "individueller Plan" show that the type alone can switch the points: the
    // ice hockey table sets the draw to 0 and releases the overtime fields, "Keine Tabelle" goes
    // back to 1 and locks win and overtime, the football table releases the win again.
    const Fall faelle[] = {
        {L"Jeder gegen Jeden", L"SP | G | U | V | X | P", {L"P | X | Erg. Vergleich#0"}, L"1", true, false},
        {L"Eishockey DEL",
         schnitt,
         {L"Ø | Delta Tore | Tore+ | direkte Vergleich#0",
          L"Ø | Delta Tore | Tore+ | direkte Vergleich | Auswaertstore direkter Vergleich#1"},
         L"0",
         true,
         true},
        {L"Eishockey Grp",
         schnitt,
         {L"Ø | Delta Tore | Tore+ | direkte Vergleich#0",
          L"Ø | Delta Tore | Tore+ | direkte Vergleich | Auswaertstore dirketer Vergleich#1"},
         L"1",
         true,
         true},
        {L"Champions Hockey League",
         schnitt,
         {L"Ø | Siege normale Spielzeit | Siege gesamt | Delta Tore | Tore+#0"},
         L"1",
         true,
         true},
        {L"individueller Plan",
         L"SP | S | OTS | PS | OTN | PN | N | Tore | Pkt.|",
         {L"Pkt. | Delta Tore | Tore+ | direkte Vergleich#0"},
         L"0",
         true,
         true},
        {L"individueller Plan", L"Keine Tabelle", {L"Standard#0", L"Eishockeyformat#1"}, L"1", false, false},
        {L"individueller Plan",
         L"SP | G | U | V | X+ | X- | XD | P",
         {L"P | XD | X+ | Erg. Vergleich | X Auswärts Vergleich | X Auswärts gesamt#0",
          L"P | Erg. Vergleich | XD | X+ | X Auswärts gesamt | Siege gesamt | Siege Ausw.#1",
          L"P | XD | X+ | Punkte Vergleich | Erg. Vergleich#2"},
         L"1",
         true,
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(std::wstring(f.modus) + L" / " + f.typ));
        ASSERT_TRUE(WaehleEintrag(s, IDC_MA_MODUS, f.modus));
        ASSERT_TRUE(WaehleEintrag(s, IDC_MA_TABELLENTYP, f.typ));
        EXPECT_EQ(kvtest::Eintraege(s, IDC_MA_PLATZFOLGE, true), f.folgen);
        // Cuts the expected text at "#", because the selected entry is read without its data:
        // "Standard#0" becomes "Standard".
        EXPECT_EQ(kvtest::Gewaehlt(s, IDC_MA_PLATZFOLGE),
                  f.folgen.front().substr(0, f.folgen.front().find(L'#')));
        EXPECT_EQ(kvtest::Text(s, IDC_MA_UNENTSCHIEDEN), f.unentschieden);
        EXPECT_EQ(Frei(s, IDC_MA_SIEG), f.siegFrei);
        EXPECT_EQ(Frei(s, IDC_MA_PN), f.eisFrei);
        // The type is stored as its position in the list. The sequence is different: it is stored
        // through its item data, as the 11 at the end of this test shows.
        EXPECT_EQ(Lies().TabellenTyp,
                  static_cast<int>(::SendDlgItemMessageW(s, IDC_MA_TABELLENTYP, CB_GETCURSEL, 0, 0)));
    }
    // Eishockey DEL nach Jeder gegen Jeden und zurück: das Unentschieden wechselt mit.
    ASSERT_TRUE(WaehleEintrag(s, IDC_MA_MODUS, L"Eishockey DEL"));
    EXPECT_EQ(kvtest::Text(s, IDC_MA_UNENTSCHIEDEN), L"0");
    EXPECT_TRUE(Frei(s, IDC_MA_OTS));
    ASSERT_TRUE(WaehleEintrag(s, IDC_MA_MODUS, L"Jeder gegen Jeden"));
    EXPECT_EQ(kvtest::Text(s, IDC_MA_UNENTSCHIEDEN), L"1");
    EXPECT_FALSE(Frei(s, IDC_MA_OTS));
    // Runden mit Rückspiel: die zweite Auswärtstorregel trägt 11.
    ASSERT_TRUE(WaehleEintrag(s, IDC_MA_MODUS, L"Runden mit Hin/Rückspiel"));
    ASSERT_TRUE(WaehleEintrag(s, IDC_MA_PLATZFOLGE, L"Auswärtstor zählt doppelt"));
    // The chosen entry is not the twelfth of its list; 11 comes from its item data, next to the 10
    // of the preselected rule in the same mode.
    EXPECT_EQ(Lies().TabellenOption, 11);
}

// Teilnehmer pro Gruppe aufgerundet, ohne Gruppen bleibt der alte Wert; Felder, die getippt werden.
TEST_F(DialogModusAuswahlTest, ProGruppeUndEingaben) {
    struct Fall {
        const wchar_t* anzahl;
        const wchar_t* gruppen;
        const wchar_t* proGruppe;
    };
    // The rows build on each other, since a kept value is the result of the row before. 10 in 3
    // gives 3.33 and thus 4, which stays with 0 groups. 9 in 3 gives 3, which also stays for 1 in
    // 1. 17 in 2 gives 8.5 and thus 9, which stays when the number is emptied.
    const Fall faelle[] = {{L"10", L"3", L"4"}, {L"10", L"0", L"4"}, {L"9", L"3", L"3"},
                           {L"1", L"1", L"3"},  {L"17", L"2", L"9"}, {L"", L"2", L"9"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(std::wstring(f.anzahl) + L"/" + f.gruppen));
        Tippe(s, IDC_MA_ANZAHL, f.anzahl);
        // Typed after the number, so the value checked is the one that results from both fields
        // together, not from the new number with the old groups.
        Tippe(s, IDC_MA_GRUPPEN, f.gruppen);
        EXPECT_EQ(kvtest::Text(s, IDC_MA_PROGRUPPE), f.proGruppe);
    }
    Tippe(s, IDC_MA_TITEL, L"C:\\Liga/2025.Sommer");
    Tippe(s, IDC_MA_EINHEIT, L"Tor");
    // The letter is dropped and the digits remain; the record must read 12, not 0 as a parser
    // stopping at the "x" would give.
    Tippe(s, IDC_MA_ANZAHL, L"x12");
    const ModusEinstellungen& e = Lies();
    EXPECT_EQ(kvtest::Text(e.Titel), L"C:\\Liga/2025.Sommer") << "Zeichen eines Pfads bleiben";
    EXPECT_EQ(std::wstring(e.Einheit), L"To") << "höchstens zwei Zeichen";
    EXPECT_EQ(e.AnzahlTeilnehmer, 12) << "ein Zahlenfeld nimmt nur Ziffern";
    // An emptied unit stays empty and does not fall back to the preset "X".
    Tippe(s, IDC_MA_EINHEIT, L"");
    EXPECT_EQ(std::wstring(Lies().Einheit), L"");
}

// Satzmodus: "Beste aus" gibt das Feld frei, eine feste Wahl sperrt es wieder und setzt 9.
TEST_F(DialogModusAuswahlTest, BesteAus) {
    ASSERT_TRUE(WaehleEintrag(s, IDC_MA_MODUS, L"Satzmodus rundenbasiert"));
    EXPECT_FALSE(Frei(s, IDC_MA_BESTEAUSZAHL));
    Druecke(s, IDC_MA_BESTEAUS);
    ASSERT_TRUE(Frei(s, IDC_MA_BESTEAUSZAHL));
    Tippe(s, IDC_MA_BESTEAUSZAHL, L"11");
    // A copy this time, because the same variable is filled again after the next button and must
    // not change underneath the checks.
    ModusEinstellungen e = Lies();
    EXPECT_EQ(e.SatzBestOf, 11);
    EXPECT_TRUE(e.BestOfFrei);
    EXPECT_FALSE(e.BestOf3);
    Druecke(s, IDC_MA_BESTE5);
    EXPECT_FALSE(Frei(s, IDC_MA_BESTEAUSZAHL));
    EXPECT_EQ(kvtest::Text(s, IDC_MA_BESTEAUSZAHL), L"9");
    e = Lies();
    // The 5 comes from the button. The number field shows 9 again by now, and neither that 9 nor
    // the typed 11 may get into the record.
    EXPECT_EQ(e.SatzBestOf, 5);
    EXPECT_TRUE(e.BestOf5);
    EXPECT_FALSE(e.BestOfFrei);
    // Ein neuer Moduswechsel wählt wieder "Beste aus 3".
    Druecke(s, IDC_MA_BESTE7);
    ASSERT_TRUE(WaehleEintrag(s, IDC_MA_MODUS, L"Satzmodus Gruppe"));
    EXPECT_TRUE(IstAn(s, IDC_MA_BESTE3));
    EXPECT_FALSE(IstAn(s, IDC_MA_BESTE7));
    EXPECT_EQ(Lies().SatzBestOf, 3);
}

// Die Regeln als Tabelle: Modus, Teilnehmer, Gruppen, Best-of (frei gewählt?), Spiele, Feld, Rückrunde.
TEST(NeuesTurnierRegeln, Tabelle) {
    // This test has no fixture, so it registers the tournament kinds itself before it asks the
    // rules about modes.
    MeldeTurnierArtenAn();
    struct Fall {
        int modus, n, g, b;
        bool frei;
        int spiele, feld;
        bool rueck;
        const wchar_t* text; // null: angenommen
        const wchar_t* titel;
    };
    const wchar_t* proGruppe16 = L"Es sind maximal 16 Teilnehmer pro Gruppe zulässig\nBitte Gruppen erhöhen "
                                 L"oder Teilnehmer verringern";
    const wchar_t* proGruppe8 =
        L"Es sind maximal 8 Teilnehmer pro Gruppe zulässig\nBitte Gruppen erhöhen oder Teilnehmer verringern";
    // Ohne Gruppen liegt es an ihrer Zahl; früher kam hier die Meldung über zu viele je Gruppe.
    const wchar_t* keineGruppe =
        L"Es muss mindestens eine Gruppe geben\nBitte die Anzahl der Gruppen erhöhen";
    const wchar_t* zuWenig =
        L"Es müssen mindest 2 Teilnehmer pro Gruppe sein\nTeilnehmer erhöhen oder Gruppen verringern";
    const wchar_t* satzJgJ =
        L"Bei Satzmodus JgJ sind nicht mehr als 15 Sätze möglich und Anzahl muss ungerade sein";
    const wchar_t* satzGrp =
        L"Bei Satzmodus Gruppe sind nicht mehr als 15 Sätze möglich und Anzahl muss ungerade sein";
    // Most limits are tested on both sides: 41 against 40 participants, best of 43 against 41, 17
    // in 2 groups (8.5) against 16 in 2 (exactly 8). Some rows fix which rule speaks first: 1 in 1
    // group breaks the minimum per group too, but the mode's minimum is reported; 300 in 20 is
    // only 15 per group and fails at the total of 256. Unknown modes 18 and -1 are refused with
    // empty texts.
    const Fall faelle[] = {
        {18, 8, 2, 3, false, 1, 8, false, L"", L""},
        {-1, 8, 2, 3, false, 1, 8, false, L"", L""},
        {0, 1, 1, 3, false, 1, 8, false,
         L"Für den gewählten Modus sind mindest 2 Teilnehmer nötig.\nBitte ändern",
         L"Falsche Teilnehmeranzahl"},
        {10, 3, 0, 3, false, 1, 8, false,
         L"Für den gewählten Modus sind mindest 4 Teilnehmer nötig.\nBitte ändern",
         L"Falsche Teilnehmeranzahl"},
        {2, 41, 0, 3, false, 1, 8, false, L"Es sind maximal 40 Teilnehmer zulässig", L"Zuviele Teilnehmer"},
        {3, 41, 0, 3, false, 1, 8, false, L"Es sind maximal 40 Teilnehmer zulässig", L"Zuviele Teilnehmer"},
        {2, 40, 0, 3, false, 1, 8, false, nullptr, nullptr},
        {2, 0, 0, 3, false, 1, 8, false, nullptr, nullptr},
        {10, 41, 0, 3, false, 1, 8, false, L"Es sind nicht mehr als 40 Teilnehmer möglich", L"Eishockey"},
        {10, 40, 0, 3, false, 1, 8, false, nullptr, nullptr},
        {11, 0, 0, 43, true, 1, 8, false, L"Bei Satzmodus nicht mehr als Bestof 41 möglich", L"Satzmodus"},
        {11, 0, 0, 10, true, 1, 8, false, L"Bei Satzmodus nur ungerade Ziffern möglich", L"Satzmodus"},
        {11, 0, 0, 41, true, 1, 48, true, L"Bei Satzmodus mit Rückspiele keine 48 oder 96 Teilnehmer möglich",
         L"Satzmodus"},
        {11, 0, 0, 3, false, 1, 96, true, L"Bei Satzmodus mit Rückspiele keine 48 oder 96 Teilnehmer möglich",
         L"Satzmodus"},
        {11, 0, 0, 41, true, 1, 96, false, nullptr, nullptr},
        {11, 0, 0, 3, false, 1, 32, true, nullptr, nullptr},
        {12, 37, 0, 3, false, 6, 8, false, L"Es sind maximal 36 Teilnehmer zulässig", L"Zuviele Teilnehmer"},
        {12, 10, 0, 17, true, 6, 8, false, satzJgJ, L"Satzmodus JgJ"},
        {12, 10, 0, 0, false, 6, 8, false, satzJgJ, L"Satzmodus JgJ"},
        {12, 10, 0, 3, false, 11, 8, false, L"Bei Satzmodus JgJ nicht mehr als 10 Spiele möglich",
         L"Satzmodus JgJ"},
        {12, 36, 0, 15, true, 10, 8, false, nullptr, nullptr},
        {13, 8, 2, 17, true, 1, 8, false, satzGrp, L"Satzmodus Gruppe"},
        {13, 8, 2, 4, true, 1, 8, false, satzGrp, L"Satzmodus Gruppe"},
        {13, 80, 33, 3, false, 1, 8, false, L"Es sind maximal 32 Gruppen zulässig", L"Zuviele Gruppen"},
        {13, 17, 2, 3, false, 1, 8, false, proGruppe8, L"Zu viele Teilnehmer pro Gruppe"},
        {13, 16, 2, 3, false, 1, 8, false, nullptr, nullptr},
        {13, 4, 0, 3, false, 1, 8, false, keineGruppe, L"Zu wenig Gruppen"},
        {13, 4, -1, 3, false, 1, 8, false, keineGruppe, L"Zu wenig Gruppen"},
        {13, 5, 3, 3, false, 1, 8, false, zuWenig, L"Zu wenig Teilnehmer pro Gruppe"},
        {13, 256, 32, 15, true, 1, 8, false, nullptr, nullptr},
        {0, 33, 2, 3, false, 1, 8, false, proGruppe16, L"Zu viele Teilnehmer pro Gruppe"},
        {1, 32, 2, 3, false, 1, 8, false, nullptr, nullptr},
        {14, 3, 2, 3, false, 1, 8, false, zuWenig, L"Zu wenig Teilnehmer pro Gruppe"},
        {0, 300, 20, 3, false, 1, 8, false, L"Es dürfen maximal 256 Teilnehmer sein\nTeilnehmer verringern",
         L"Zu viele Teilnehmer"},
        {0, 10, 0, 3, false, 1, 8, false, keineGruppe, L"Zu wenig Gruppen"},
        {14, 8, 0, 3, false, 1, 8, false, keineGruppe, L"Zu wenig Gruppen"},
        {0, 10, 3, 3, false, 1, 8, false, nullptr, nullptr},
        {16, 3, 0, 3, false, 1, 8, false,
         L"Für den gewählten Modus sind mindest 4 Teilnehmer nötig.\nBitte ändern",
         L"Falsche Teilnehmeranzahl"},
        {4, 0, 0, 0, false, 0, 64, false, nullptr, nullptr},
        {17, 0, 0, 3, false, 1, 8, false, nullptr, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message()
                     << "Modus " << f.modus << ", " << f.n << " in " << f.g << ", b " << f.b);
        // A fresh record for each row, so values that the table does not set keep their defaults
        // and nothing carries over from the row before.
        ModusEinstellungen e;
        e.Modus = f.modus;
        e.AnzahlTeilnehmer = f.n;
        e.AnzahlGruppen = f.g;
        e.SatzBestOf = f.b;
        e.BestOfFrei = f.frei;
        e.SpieleProPartie = f.spiele;
        e.FeldGroesse = f.feld;
        e.Rueckrunde = f.rueck;
        KvStringW text, titel;
        const bool ok = PruefeNeuesTurnier(e, text, titel);
        // The table gives null for accepted and an empty string for refused without a message.
        // Only the pointer decides, so the two cases must not be swapped in new rows.
        EXPECT_EQ(ok, f.text == nullptr);
        // On acceptance both texts must stay empty; a caller may not find a leftover message.
        EXPECT_EQ(kvtest::Text(text), f.text ? f.text : L"");
        EXPECT_EQ(kvtest::Text(titel), f.titel ? f.titel : L"");
    }
}

// ---- Der ganze Assistent mit seiner Schleife

class NeuerTurnierAssistent : public kvtest::MitDialog {
protected:
    // Kinds and instance handle are set before the base class runs its own setup; the assistant
    // built later by FrageNeuesTurnier needs both.
    void SetUp() override {
        MeldeTurnierArtenAn();
        CFenster::SetHinstance(::GetModuleHandleW(nullptr));
        MitDialog::SetUp();
    }
    // Führt den nächsten Assistenten; schritte bekommen Rahmen und Seite. Zum Schluss bricht der Test ihn
    // ab, falls die Schritte ihn offen ließen (ein schon beendeter bleibt beendet). Knöpfe, die ihn beenden
    // können, drücken die Schritte mit DrueckeZumEnde.
    bool Frage(ModusEinstellungen& e, std::function<void(HWND, HWND)> schritte) {
        // The steps must be registered before FrageNeuesTurnier is called, since that call returns
        // only after the assistant has ended. They run from inside its loop as soon as the frame
        // appears.
        kvtest::FuehreFenster(L"KvEinstellungen", [this, schritte](HWND rahmen) {
            // "#32770" is the window class of Windows dialogs; it finds the page as a child of the
            // frame without knowing its id.
            HWND seite = ::FindWindowExW(rahmen, nullptr, L"#32770", nullptr);
            wchar_t titel[64] = {};
            ::GetWindowTextW(rahmen, titel, 64);
            // Copied into the fixture while the window still exists, because the tests look at the
            // title only after the assistant is gone.
            gesehenerTitel = titel;
            if (seite) schritte(rahmen, seite);
            // Also reached when an ASSERT inside the steps fails, as that leaves only the steps'
            // own lambda. Without this the loop would go on and the test would hang.
            DrueckeZumEnde(rahmen, IDCANCEL);
        });
        return FrageNeuesTurnier(eltern, e);
    }
    std::wstring gesehenerTitel;
};

// "Fertig" schreibt den Record; die Größe und Lage des Rahmens; ein Bild der Seite.
TEST_F(NeuerTurnierAssistent, FertigSchreibtEinstellungen) {
    // The title "alt" is set first so that the check afterwards proves an overwritten record and
    // not a default that happens to fit.
    ModusEinstellungen e;
    e.Titel = L"alt";
    RECT platz{};
    const bool ok = Frage(e, [&](HWND rahmen, HWND seite) {
        ::GetWindowRect(rahmen, &platz);
        ASSERT_TRUE(WaehleEintrag(seite, IDC_MA_MODUS, L"Eishockey Grp"));
        Tippe(seite, IDC_MA_TITEL, L"Winterturnier");
        Tippe(seite, IDC_MA_ANZAHL, L"12");
        Tippe(seite, IDC_MA_GRUPPEN, L"3");
        Druecke(seite, IDC_MA_PLATZ3);
        // Lets pending paint messages through first, otherwise the picture could show the page
        // before the typed values and the new mode were drawn.
        kvtest::PumpeNachrichten();
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"DialogModusAuswahl.png")));
        DrueckeZumEnde(rahmen, IDOK);
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(gesehenerTitel, L"Neues Turnier anlegen");
    EXPECT_EQ(platz.right - platz.left, 610);
    EXPECT_EQ(platz.bottom - platz.top, 650);
    RECT desktop{};
    ::GetClientRect(::GetDesktopWindow(), &desktop);
    // The offset is a fixed 250 in both directions, not half of the frame's 610 x 650. On a
    // desktop of 1920 x 1080 the frame starts at 710, 290, so it sits slightly right of and below
    // the centre.
    EXPECT_EQ(platz.left, desktop.right / 2 - 250);
    EXPECT_EQ(platz.top, desktop.bottom / 2 - 250);
    EXPECT_EQ(e.Modus, 14);
    EXPECT_EQ(kvtest::Text(e.Titel), L"Winterturnier");
    EXPECT_EQ(e.AnzahlTeilnehmer, 12);
    EXPECT_EQ(e.AnzahlGruppen, 3);
    // Never typed: it follows from 12 participants in 3 groups and must reach the record as well.
    EXPECT_EQ(e.TeilnehmerProGruppe, 4);
    EXPECT_TRUE(e.Platz3Spiel);
    EXPECT_FALSE(e.Import);
    EXPECT_EQ(e.TabellenTyp, 0);
    EXPECT_EQ(e.TabellenOption, 0);
    EXPECT_TRUE(kvtest::Dialoge().empty()) << "angenommen ohne Meldung";
    EXPECT_TRUE(::IsWindowEnabled(eltern)) << "der Besitzer ist wieder frei";
}

// Abgelehnt bleibt der Assistent offen und meldet; berichtigt endet er. Ein abgelehnter Wert, der danach
// geändert wird, gilt nicht mehr.
TEST_F(NeuerTurnierAssistent, AbgelehntDannBerichtigt) {
    ModusEinstellungen e;
    bool nachAblehnungOffen = false;
    const bool ok = Frage(e, [&](HWND rahmen, HWND seite) {
        ASSERT_TRUE(WaehleEintrag(seite, IDC_MA_MODUS, L"Jeder gegen Jeden"));
        Tippe(seite, IDC_MA_ANZAHL, L"41");
        DrueckeZumEnde(rahmen, IDOK);
        // Taken between the two attempts, the only moment at which it says anything. The frame
        // must still be visible and "Fertig" enabled, or the user could not correct the number.
        nachAblehnungOffen = ::IsWindowVisible(rahmen) && ::IsWindowEnabled(::GetDlgItem(rahmen, IDOK));
        Tippe(seite, IDC_MA_ANZAHL, L"40");
        DrueckeZumEnde(rahmen, IDOK);
    });
    ASSERT_TRUE(ok);
    EXPECT_TRUE(nachAblehnungOffen);
    // One message for two presses of "Fertig": the corrected attempt must not report anything
    // again.
    ASSERT_EQ(kvtest::Dialoge().size(), 1u);
    EXPECT_EQ(kvtest::Dialoge()[0].titel, L"Zuviele Teilnehmer");
    EXPECT_NE(kvtest::Dialoge()[0].text.find(L"Es sind maximal 40 Teilnehmer zulässig"), std::wstring::npos);
    EXPECT_EQ(e.Modus, 2);
    EXPECT_EQ(e.AnzahlTeilnehmer, 40);

    // Spiel um Platz 3 bei einem abgelehnten Lauf, danach abgewählt.
    ModusEinstellungen zweite;
    // 3 participants are below the minimum of 4 for this mode, so the first "Fertig" is refused
    // with the box ticked. The second press of the box clears it, and the record must show the
    // later state, not the one read during the refused attempt.
    const bool zweitesOk = Frage(zweite, [&](HWND rahmen, HWND seite) {
        ASSERT_TRUE(WaehleEintrag(seite, IDC_MA_MODUS, L"Champions Hockey League"));
        Tippe(seite, IDC_MA_ANZAHL, L"3");
        Druecke(seite, IDC_MA_PLATZ3);
        DrueckeZumEnde(rahmen, IDOK);
        Druecke(seite, IDC_MA_PLATZ3);
        Tippe(seite, IDC_MA_ANZAHL, L"24");
        DrueckeZumEnde(rahmen, IDOK);
    });
    ASSERT_TRUE(zweitesOk);
    EXPECT_EQ(zweite.Modus, 16);
    EXPECT_FALSE(zweite.Platz3Spiel);
    EXPECT_EQ(zweite.AnzahlTeilnehmer, 24);
}

// Abbrechen lässt den Record, wie er war; auch nach einem abgelehnten "Fertig".
TEST_F(NeuerTurnierAssistent, AbbruchLaesstRecord) {
    // Mode 5 and the title differ from what the steps choose, so any value written too early would
    // be noticed.
    ModusEinstellungen e;
    e.Modus = 5;
    e.Titel = L"bleibt";
    // The refused "Fertig" is the hard part: the page has already been read for the rules by then,
    // yet nothing of it may reach the caller's record when the assistant is cancelled.
    const bool ok = Frage(e, [](HWND rahmen, HWND seite) {
        ASSERT_TRUE(WaehleEintrag(seite, IDC_MA_MODUS, L"Satzmodus Gruppe"));
        Tippe(seite, IDC_MA_ANZAHL, L"17");
        DrueckeZumEnde(rahmen, IDOK); // 8,5 pro Gruppe
        DrueckeZumEnde(rahmen, IDCANCEL);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(e.Modus, 5);
    EXPECT_EQ(kvtest::Text(e.Titel), L"bleibt");
    // The single message belongs to the refused attempt; cancelling itself reports nothing.
    ASSERT_EQ(kvtest::Dialoge().size(), 1u);
    EXPECT_EQ(kvtest::Dialoge()[0].titel, L"Zu viele Teilnehmer pro Gruppe");
    // The owner is locked while the assistant runs and must be free again on this way out too, not
    // only after "Fertig".
    EXPECT_TRUE(::IsWindowEnabled(eltern));
}

// "Import" endet wie "Fertig" mit der Marke; gesperrt tut er nichts. Lehnen die Regeln den Import ab,
// ist ein späteres "Fertig" kein Import.
TEST_F(NeuerTurnierAssistent, Import) {
    struct Fall {
        const wchar_t* modus;
        const wchar_t* anzahl;
        bool nachAblehnungFertig;
        bool ergebnis, import;
        int modusCode;
    };
    // The first row accepts the mode's preset number and ends as an import. In the second, 3
    // participants are refused for DEL, then 14 and "Fertig" succeed, and the import mark must be
    // gone. In the third the button is locked, so the assistant stays open until Frage cancels it,
    // hence the result false.
    const Fall faelle[] = {
        {L"Runden mit Hin/Rückspiel", L"", false, true, true, 8},
        {L"Eishockey DEL", L"3", true, true, false, 10},
        {L"Gruppe", L"8", false, false, false, 0}, // "Import" gesperrt: nichts endet
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.modus));
        ModusEinstellungen e;
        const bool ok = Frage(e, [&](HWND rahmen, HWND seite) {
            ASSERT_TRUE(WaehleEintrag(seite, IDC_MA_MODUS, f.modus));
            // An empty string means leaving the field alone, not clearing it.
            if (*f.anzahl) Tippe(seite, IDC_MA_ANZAHL, f.anzahl);
            // "Import" sits on the page, whereas "Fertig" and "Abbrechen" belong to the frame, so
            // this press goes to seite.
            DrueckeZumEnde(seite, IDC_MA_IMPORT);
            if (f.nachAblehnungFertig) {
                Tippe(seite, IDC_MA_ANZAHL, L"14");
                DrueckeZumEnde(rahmen, IDOK);
            }
        });
        EXPECT_EQ(ok, f.ergebnis);
        // After a cancel the record holds only its defaults, so mark and mode are compared only
        // when the assistant was accepted.
        if (ok) {
            EXPECT_EQ(e.Import, f.import);
            EXPECT_EQ(e.Modus, f.modusCode);
        }
    }
}

} // namespace
