// Die Bearbeitungsdialoge des individuellen Plans unter Xvfb, geführt wie von einem Benutzer: Teilnehmer aus
// dem Teilnehmerspeicher anlegen, umbenennen (ein doppelter Name wird abgelehnt), Tabellen zuordnen und
// löschen; Runden und Tabellen anlegen, umbenennen, löschen; Spiele zwischen "zählt" und "zählt nicht"
// verschieben. Jede Ablehnung zeigt ihre Meldung. KV_TEST_FOKUS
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

std::vector<std::wstring> Eintraege(HWND d, int id) {
    std::vector<std::wstring> e;
    const int n = static_cast<int>(::SendDlgItemMessageW(d, id, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        wchar_t t[128] = {};
        ::SendDlgItemMessageW(d, id, LB_GETTEXT, i, reinterpret_cast<LPARAM>(t));
        e.emplace_back(t);
    }
    return e;
}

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
            EXPECT_EQ(Eintraege(w, IDC_IND_LISTE), (std::vector<std::wstring>{L"Yak", L"Zebra"}));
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
        EXPECT_EQ(Eintraege(d, IDC_TN_TEILNEHMER), (std::vector<std::wstring>{L"A", L"B", L"Zora"}));

        // Zuordnen: Zora in die Tabelle; A steht schon in einer.
        Waehle(d, IDC_TN_TEILNEHMER, L"Zora");
        kvtest::Druecke(d, IDC_TN_ZUTABELLE);
        EXPECT_EQ(Eintraege(d, IDC_TN_REIHEN), (std::vector<std::wstring>{L"A", L"B", L"Zora"}));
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
        EXPECT_EQ(Eintraege(d, IDC_TN_REIHEN), (std::vector<std::wstring>{L"A", L"B"}));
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
        EXPECT_EQ(Eintraege(d, IDC_IND_LISTE), (std::vector<std::wstring>{L"R1", L"R3"}));
        // R1 hat ein fertiges Spiel und bleibt, R3 geht.
        Waehle(d, IDC_IND_LISTE, L"R1");
        kvtest::Druecke(d, IDC_IND_LOESCHEN);
        Waehle(d, IDC_IND_LISTE, L"R3");
        kvtest::Druecke(d, IDC_IND_LOESCHEN);
        EXPECT_EQ(Eintraege(d, IDC_IND_LISTE), (std::vector<std::wstring>{L"R1"}));
        meldungen = Meldungen();
        kvtest::Druecke(d, IDOK);
    });
    EXPECT_EQ(meldungen, (std::vector<std::wstring>{L"Name doppelt", L"Runde löschen"}));
    EXPECT_EQ(dok.GetAnzahlRunden(), 1);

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
        EXPECT_EQ(Eintraege(d, IDC_IND_LISTE), (std::vector<std::wstring>{L"T"}));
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
        EXPECT_EQ(Eintraege(d, IDC_IND_LISTE), (std::vector<std::wstring>{L"Partie 0: A gegen B"}));
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(L"IndividuellPartie2Tabelle.png")));
        Waehle(d, IDC_IND_LISTE, L"Partie 0: A gegen B");
        kvtest::Druecke(d, IDC_IND_HERAUS);
        EXPECT_EQ(Eintraege(d, IDC_IND_NICHTRELEVANT), (std::vector<std::wstring>{L"A gegen B"}));
        EXPECT_EQ(dok.FindeTeilnehmer(L"A")->Zaehler[EzPunkte], 0);
        EXPECT_TRUE(dok.GetEHPartie(0, 0)->Fertig);
        EXPECT_TRUE(dok.GetEHPartie(0, 0)->Penalty);
        Waehle(d, IDC_IND_NICHTRELEVANT, L"A gegen B");
        kvtest::Druecke(d, IDC_IND_HINEIN);
        EXPECT_EQ(Eintraege(d, IDC_IND_LISTE), (std::vector<std::wstring>{L"A gegen B"}));
        kvtest::Druecke(d, IDOK);
    });
    const EHPartie* p = dok.GetEHPartie(0, 0);
    EXPECT_TRUE(p->Fertig && p->Penalty && p->InTabelle);
    EXPECT_EQ(p->ToreHeim, 3);
    EXPECT_EQ(dok.FindeTeilnehmer(L"A")->Zaehler[EzPunkte], 2);
    EXPECT_EQ(dok.FindeTeilnehmer(L"B")->Zaehler[EzNiederlagenPenalty], 1);
}
