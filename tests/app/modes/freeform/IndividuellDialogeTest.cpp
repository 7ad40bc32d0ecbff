// Die Bearbeitungsdialoge des individuellen Plans unter Xvfb, geführt wie von einem Benutzer: Teilnehmer aus
// dem Teilnehmerspeicher anlegen, umbenennen (ein doppelter Name wird abgelehnt), Tabellen zuordnen und
// löschen; Runden und Tabellen anlegen, umbenennen, löschen; Spiele zwischen "zählt" und "zählt nicht"
// verschieben. Jede Ablehnung zeigt ihre Meldung.
#include "app/modes/freeform/IndividuellDialoge.h"
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/resources/IndividuellAnsichtenIds.h"
#include "app/resources/ListenDialogeIds.h"
#include "app/shell/kinds/ModusEinstellungen.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvtest::Text;

class IndividuellDialoge : public kvtest::MitDialog {
protected:
    void SetUp() override {
        CFenster::SetHinstance(::GetModuleHandleW(nullptr));
        MitDialog::SetUp();
    }

    // A und B in Tabelle "T", A spielt gegen B.
    void Baue(int modus) {
        ModusEinstellungen e;
        e.TabellenTyp = modus;
        e.PunkteSieg = 3;
        e.PunktePenaltySieg = 2;
        e.PunktePenaltyNiederlage = 1;
        dok.ErstelleNeu(e);
        ASSERT_TRUE(dok.FuegeTabelleHinzu(L"T"));
        for (const wchar_t* n : {L"A", L"B"}) {
            ASSERT_TRUE(dok.FuegeTeilnehmerHinzu(n));
            ASSERT_TRUE(dok.SetzeInTabelle(KvStringW(n), 0));
        }
        ASSERT_TRUE(dok.FuegeRundeHinzu(L"R1"));
        ASSERT_TRUE(dok.FuegePartieHinzu(0, L"A", L"B", false, tm{}));
    }

    IndividuellesTurnierDok dok;
};

void Waehle(HWND d, int id, const wchar_t* text) {
    const int i = static_cast<int>(::SendDlgItemMessageW(d, id, LB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(text)));
    ASSERT_GE(i, 0) << kvtest::Utf8(text);
    kvtest::KlickeZeile(::GetDlgItem(d, id), i);
}

// Ein Name im einzeiligen Dialog.
void NeuerName(const wchar_t* name) {
    kvtest::FuehreDialog([name](HWND n) {
        kvtest::SetzeText(n, IDC_IND_NAME, name);
        kvtest::Druecke(n, IDC_IND_ANLEGEN);
    });
}

} // namespace

TEST_F(IndividuellDialoge, TeilnehmerAnlegenUmbenennenZuordnenLoeschen) {
    Baue(0);
    DialogIndivTeilnehmer dialog(&dok, {KvStringW(L"Zebra"), KvStringW(L"Yak")});
    std::vector<std::wstring> meldungen;
    Fuehre(dialog, [&](HWND d) {
        EXPECT_EQ(kvtest::Text(d, IDC_TN_ANZAHL), L"2");
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(d, IDC_TN_AENDERN)));
        // Neu anlegen: der Name kommt aus dem Teilnehmerspeicher.
        kvtest::FuehreDialog([&](HWND w) {
            EXPECT_EQ(kvtest::Eintraege(w, IDC_IND_LISTE), (std::vector<std::wstring>{L"Yak", L"Zebra"}));
            Waehle(w, IDC_IND_LISTE, L"Zebra");
            EXPECT_EQ(kvtest::Text(w, IDC_IND_NAME), L"Zebra");
            kvtest::Druecke(w, IDOK);
        });
        kvtest::Druecke(d, IDC_TN_NEU);
        EXPECT_EQ(kvtest::Text(d, IDC_TN_ANZAHL), L"3");
        // Derselbe Name in anderer Schreibung legt nichts an.
        kvtest::FuehreDialog([](HWND w) {
            kvtest::SetzeText(w, IDC_IND_NAME, L"zebra");
            kvtest::Druecke(w, IDOK);
        });
        kvtest::Druecke(d, IDC_TN_NEU);
        EXPECT_EQ(kvtest::Text(d, IDC_TN_ANZAHL), L"3");

        // Umbenennen geht nur mit einem gewählten Teilnehmer.
        Waehle(d, IDC_TN_TEILNEHMER, L"A");
        ::SendDlgItemMessageW(d, IDC_TN_TEILNEHMER, LB_SETSEL, TRUE, 1);
        kvtest::Druecke(d, IDC_TN_AENDERN);
        // Umbenennen auf einen vergebenen Namen: abgelehnt; dann auf einen freien.
        Waehle(d, IDC_TN_TEILNEHMER, L"Zebra");
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(d, IDC_TN_AENDERN)));
        NeuerName(L"a");
        kvtest::Druecke(d, IDC_TN_AENDERN);
        Waehle(d, IDC_TN_TEILNEHMER, L"Zebra");
        NeuerName(L"Zora");
        kvtest::Druecke(d, IDC_TN_AENDERN);
        EXPECT_EQ(kvtest::Eintraege(d, IDC_TN_TEILNEHMER), (std::vector<std::wstring>{L"A", L"B", L"Zora"}));

        // Zuordnen: Zora in die Tabelle; A steht schon in einer.
        Waehle(d, IDC_TN_TEILNEHMER, L"Zora");
        kvtest::Druecke(d, IDC_TN_ZUTABELLE);
        EXPECT_EQ(kvtest::Eintraege(d, IDC_TN_REIHEN), (std::vector<std::wstring>{L"A", L"B", L"Zora"}));
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(L"IndividuellTeilnehmer.png")));
        Waehle(d, IDC_TN_TEILNEHMER, L"A");
        kvtest::Druecke(d, IDC_TN_ZUTABELLE);

        // Löschen: A spielt und bleibt; entfernen: B spielt und bleibt in der Tabelle, Zora geht.
        Waehle(d, IDC_TN_TEILNEHMER, L"A");
        kvtest::Druecke(d, IDC_TN_LOESCHEN);
        Waehle(d, IDC_TN_REIHEN, L"B");
        kvtest::Druecke(d, IDC_TN_ENTFERNEN);
        Waehle(d, IDC_TN_REIHEN, L"Zora");
        kvtest::Druecke(d, IDC_TN_ENTFERNEN);
        EXPECT_EQ(kvtest::Eintraege(d, IDC_TN_REIHEN), (std::vector<std::wstring>{L"A", L"B"}));
        meldungen = Meldungen();
        kvtest::Druecke(d, IDCANCEL);
    });
    // Die Dialoge ohne Titel: zweimal die Namenswahl, zweimal der neue Name.
    EXPECT_EQ(meldungen, (std::vector<std::wstring>{L"", L"", L"zuviel Teilnehmer gewählt", L"", L"Name doppelt",
                                                    L"", L"Teilnehmer belegt", L"Teilnehmer belegt",
                                                    L"Teilnehmer belegt"}));
    EXPECT_TRUE(dok.HatTeilnehmer(L"Zora"));
    EXPECT_FALSE(dok.IstTeilnehmerInTabelle(L"Zora"));
    EXPECT_TRUE(dok.HatTeilnehmer(L"A"));
    EXPECT_EQ(dialog.GebundeneHuellen(), 0);
}

TEST_F(IndividuellDialoge, RundenUndTabellen) {
    Baue(0);
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 1, 0, true));
    DialogTabRunden runden(&dok, DialogTabRunden::Art::Runden);
    std::vector<std::wstring> meldungen;
    Fuehre(runden, [&](HWND d) {
        kvtest::SetzeText(d, IDC_IND_NAME, L"R2");
        kvtest::Druecke(d, IDC_IND_ANLEGEN);
        kvtest::SetzeText(d, IDC_IND_NAME, L"r2");
        kvtest::Druecke(d, IDC_IND_ANLEGEN); // doppelt
        // Umbenennen: R2 heißt R3.
        Waehle(d, IDC_IND_LISTE, L"R2");
        kvtest::Druecke(d, IDC_IND_AENDERN);
        kvtest::SetzeText(d, IDC_IND_NAME, L"R3");
        kvtest::Druecke(d, IDC_IND_ANLEGEN);
        EXPECT_EQ(kvtest::Eintraege(d, IDC_IND_LISTE), (std::vector<std::wstring>{L"R1", L"R3"}));
        // R1 hat ein fertiges Spiel und bleibt, R3 geht.
        Waehle(d, IDC_IND_LISTE, L"R1");
        kvtest::Druecke(d, IDC_IND_LOESCHEN);
        Waehle(d, IDC_IND_LISTE, L"R3");
        kvtest::Druecke(d, IDC_IND_LOESCHEN);
        EXPECT_EQ(kvtest::Eintraege(d, IDC_IND_LISTE), (std::vector<std::wstring>{L"R1"}));
        // Das Namensfeld bekommt den Fokus: alle vier Knöpfe sind gesperrt, bis ein Text kommt.
        Waehle(d, IDC_IND_LISTE, L"R1");
        ::SetFocus(::GetDlgItem(d, IDC_IND_NAME));
        for (const int id : {IDC_IND_ANLEGEN, IDC_IND_AENDERN, IDC_IND_LOESCHEN, IDC_IND_INSERT})
            EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(d, id))) << id;
        // "Insert" mit leerem Text beendet ein offenes Umbenennen: R9 ist danach eine neue Runde.
        Waehle(d, IDC_IND_LISTE, L"R1");
        kvtest::Druecke(d, IDC_IND_AENDERN);
        kvtest::SetzeText(d, IDC_IND_NAME, L"");
        ::SendMessageW(d, WM_COMMAND, MAKEWPARAM(IDC_IND_INSERT, BN_CLICKED), 0);
        kvtest::SetzeText(d, IDC_IND_NAME, L"R9");
        kvtest::Druecke(d, IDC_IND_ANLEGEN);
        EXPECT_EQ(kvtest::Eintraege(d, IDC_IND_LISTE), (std::vector<std::wstring>{L"R1", L"R9"}));
        meldungen = Meldungen();
        kvtest::Druecke(d, IDOK);
    });
    EXPECT_EQ(meldungen, (std::vector<std::wstring>{L"Name doppelt", L"Runde löschen"}));
    EXPECT_EQ(dok.GetAnzahlRunden(), 2);

    DialogTabRunden tabellen(&dok, DialogTabRunden::Art::Tabellen);
    Fuehre(tabellen, [&](HWND d) {
        kvtest::SetzeText(d, IDC_IND_NAME, L"Nord");
        kvtest::Druecke(d, IDC_IND_ANLEGEN);
        kvtest::SetzeText(d, IDC_IND_NAME, L"nord");
        kvtest::Druecke(d, IDC_IND_ANLEGEN); // doppelt
        Waehle(d, IDC_IND_LISTE, L"Nord");
        kvtest::Druecke(d, IDC_IND_AENDERN);
        kvtest::SetzeText(d, IDC_IND_NAME, L"Süd");
        kvtest::Druecke(d, IDC_IND_ANLEGEN);
        // T hat Teilnehmer, die spielen, und bleibt; Süd geht.
        Waehle(d, IDC_IND_LISTE, L"T");
        kvtest::Druecke(d, IDC_IND_LOESCHEN);
        Waehle(d, IDC_IND_LISTE, L"Süd");
        kvtest::Druecke(d, IDC_IND_LOESCHEN);
        EXPECT_EQ(kvtest::Eintraege(d, IDC_IND_LISTE), (std::vector<std::wstring>{L"T"}));
        // Der Fokus im Namensfeld nimmt die Wahl und sperrt die drei Knöpfe.
        Waehle(d, IDC_IND_LISTE, L"T");
        ::SetFocus(::GetDlgItem(d, IDC_IND_NAME));
        EXPECT_EQ(::SendDlgItemMessageW(d, IDC_IND_LISTE, LB_GETCURSEL, 0, 0), LB_ERR);
        for (const int id : {IDC_IND_ANLEGEN, IDC_IND_AENDERN, IDC_IND_LOESCHEN})
            EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(d, id))) << id;
        meldungen = Meldungen();
        kvtest::Druecke(d, IDOK);
    });
    EXPECT_EQ(meldungen, (std::vector<std::wstring>{L"Name doppelt", L"Tabelle löschen"}));
    EXPECT_EQ(dok.GetAnzahlTabellen(), 1);
}

// Ein fertiges Eishockeyspiel aus den Tabellen heraus und wieder hinein: Stand und Entscheidung bleiben, die
// Buchung geht und kommt.
TEST_F(IndividuellDialoge, SpieleZwischenZaehlenUndNichtZaehlen) {
    Baue(1);
    ASSERT_TRUE(dok.SetzeEHErgebnis(0, 0, 3, 2, EHEntscheidung::Penalty));
    DialogPartie2Tabelle dialog(&dok);
    Fuehre(dialog, [&](HWND d) {
        EXPECT_EQ(kvtest::Eintraege(d, IDC_IND_LISTE), (std::vector<std::wstring>{L"Partie 0: A gegen B"}));
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(L"IndividuellPartie2Tabelle.png")));
        Waehle(d, IDC_IND_LISTE, L"Partie 0: A gegen B");
        kvtest::Druecke(d, IDC_IND_HERAUS);
        EXPECT_EQ(kvtest::Eintraege(d, IDC_IND_NICHTRELEVANT), (std::vector<std::wstring>{L"A gegen B"}));
        EXPECT_EQ(dok.FindeTeilnehmer(L"A")->Zaehler[EzPunkte], 0);
        EXPECT_TRUE(dok.GetEHPartie(0, 0)->Fertig);
        EXPECT_TRUE(dok.GetEHPartie(0, 0)->Penalty);
        Waehle(d, IDC_IND_NICHTRELEVANT, L"A gegen B");
        kvtest::Druecke(d, IDC_IND_HINEIN);
        EXPECT_EQ(kvtest::Eintraege(d, IDC_IND_LISTE), (std::vector<std::wstring>{L"A gegen B"}));
        kvtest::Druecke(d, IDOK);
    });
    const EHPartie* p = dok.GetEHPartie(0, 0);
    EXPECT_TRUE(p->Fertig && p->Penalty && p->InTabelle);
    EXPECT_EQ(p->ToreHeim, 3);
    EXPECT_EQ(dok.FindeTeilnehmer(L"A")->Zaehler[EzPunkte], 2);
    EXPECT_EQ(dok.FindeTeilnehmer(L"B")->Zaehler[EzNiederlagenPenalty], 1);
}

// ---------------------------------------------------------------------------------------------- Ein Spiel

namespace {

using kvtest::Uhrzeit;

} // namespace

// Wer auf einer Seite gewählt wird, fehlt auf der anderen; "OK" nimmt Seiten, Zählen, Tag aus dem Kalender
// und Uhrzeit aus dem Zeitfeld.
TEST_F(IndividuellDialoge, PartieSeitenZaehlenUndAnstoss) {
    Baue(0);
    ASSERT_TRUE(dok.FuegeTeilnehmerHinzu(L"C"));
    DialogPartiebearbeiten dialog;
    dialog.SetDokument(&dok);
    dialog.Heim = L"A";
    dialog.Gast = L"B";
    dialog.Anstoss = Uhrzeit(2025, 3, 7, 15, 30);
    const INT_PTR ergebnis = Fuehre(dialog, [&](HWND d) {
        EXPECT_EQ(kvtest::Eintraege(d, IDC_IND_HEIM), (std::vector<std::wstring>{L"A", L"B", L"C"}));
        EXPECT_EQ(kvtest::Eintraege(d, IDC_IND_GAST), (std::vector<std::wstring>{L"A", L"B", L"C"}));
        EXPECT_EQ(kvtest::Text(d, IDC_IND_HEIM), L"A");
        EXPECT_EQ(kvtest::Text(d, IDC_IND_GAST), L"B");
        EXPECT_TRUE(kvtest::IstAn(d, IDC_IND_ZAEHLT));
        EXPECT_EQ(kvtest::Text(d, IDOK), L"OK");
        SYSTEMTIME tag{}, zeit{};
        ::SendDlgItemMessageW(d, IDC_IND_KALENDER, MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&tag));
        ::SendDlgItemMessageW(d, IDC_IND_ZEIT, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&zeit));
        EXPECT_EQ((std::vector<int>{tag.wYear, tag.wMonth, tag.wDay, zeit.wHour, zeit.wMinute}),
                  (std::vector<int>{2025, 3, 7, 15, 30}));
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(L"IndividuellPartie.png")));

        ASSERT_TRUE(kvtest::WaehleEintrag(d, IDC_IND_HEIM, L"C"));
        EXPECT_EQ(kvtest::Eintraege(d, IDC_IND_GAST), (std::vector<std::wstring>{L"A", L"B"}));
        EXPECT_EQ(kvtest::Text(d, IDC_IND_GAST), L"B");
        ASSERT_TRUE(kvtest::WaehleEintrag(d, IDC_IND_GAST, L"A"));
        EXPECT_EQ(kvtest::Eintraege(d, IDC_IND_HEIM), (std::vector<std::wstring>{L"B", L"C"}));
        EXPECT_EQ(kvtest::Text(d, IDC_IND_HEIM), L"C");
        kvtest::Druecke(d, IDC_IND_ZAEHLT);
        SYSTEMTIME neuerTag = Uhrzeit(2025, 3, 9, 0, 0), neueZeit = Uhrzeit(2025, 3, 7, 18, 45);
        ::SendDlgItemMessageW(d, IDC_IND_KALENDER, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&neuerTag));
        ::SendDlgItemMessageW(d, IDC_IND_ZEIT, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&neueZeit));
        kvtest::Druecke(d, IDOK);
    });
    EXPECT_EQ(ergebnis, 1);
    EXPECT_EQ(Text(dialog.Heim), L"C");
    EXPECT_EQ(Text(dialog.Gast), L"A");
    EXPECT_FALSE(dialog.Zaehlt);
    const SYSTEMTIME& a = dialog.Anstoss;
    EXPECT_EQ((std::vector<int>{a.wYear, a.wMonth, a.wDay, a.wHour, a.wMinute}),
              (std::vector<int>{2025, 3, 9, 18, 45}));
}

// "Abbruch" leert Namen und Zählen; im neuen Spiel heißen die Knöpfe "Hinzu" und "Fertig"; im Modus 3 ist
// das Kästchen gesperrt, wenn der Aufrufer "zählt" übergibt, sonst frei und leer; ohne Dokument -1.
TEST_F(IndividuellDialoge, PartieAbbruchNeuUndOhneTabelle) {
    struct Fall {
        int modus;
        bool neu, zaehlt;
        const wchar_t *ok, *abbruch;
        bool frei;
    };
    for (const Fall& f : {Fall{0, true, true, L"Hinzu", L"Fertig", true}, Fall{3, false, true, L"OK", L"Abbruch", false},
                          Fall{3, false, false, L"OK", L"Abbruch", true}}) {
        SCOPED_TRACE(f.modus * 10 + f.zaehlt);
        Baue(f.modus);
        DialogPartiebearbeiten dialog;
        dialog.SetDokument(&dok);
        dialog.NeuePartie = f.neu;
        dialog.Zaehlt = f.zaehlt;
        dialog.Heim = L"A";
        dialog.Anstoss = Uhrzeit(2025, 3, 7, 15, 30);
        const INT_PTR ergebnis = Fuehre(dialog, [&](HWND d) {
            EXPECT_EQ(kvtest::Text(d, IDOK), f.ok);
            EXPECT_EQ(kvtest::Text(d, IDCANCEL), f.abbruch);
            EXPECT_EQ(::IsWindowEnabled(::GetDlgItem(d, IDC_IND_ZAEHLT)) != FALSE, f.frei);
            EXPECT_EQ(kvtest::IstAn(d, IDC_IND_ZAEHLT), f.modus == 0);
            kvtest::Druecke(d, IDCANCEL);
        });
        EXPECT_EQ(ergebnis, 2);
        EXPECT_EQ(Text(dialog.Heim), L"");
        EXPECT_FALSE(dialog.Zaehlt);
    }
    DialogPartiebearbeiten ohne;
    kvtest::LeereDialoge();
    EXPECT_EQ(ohne.DoModal(eltern), -1);
    EXPECT_TRUE(kvtest::Dialoge().empty());
}
