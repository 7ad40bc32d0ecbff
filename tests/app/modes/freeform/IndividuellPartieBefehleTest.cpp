// Spiele des individuellen Plans anlegen, bearbeiten und entfernen über den echten Spieldialog unter Xvfb:
// das Anstoßgedächtnis schlägt jeweils den zuletzt eingegebenen Anstoß vor, ein fertiges Spiel wird
// abgelehnt, Seiten ohne zwei verschiedene Teilnehmer fragen noch einmal.
#include "app/modes/freeform/IndividuellPartieBefehle.h"
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/resources/IndividuellAnsichtenIds.h"
#include "app/shell/kinds/ModusEinstellungen.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

using kvtest::Text;

using kvtest::Uhrzeit;

// Was der Dialog als Anstoß zeigt: Jahr, Monat, Tag, Stunde, Minute.
std::vector<int> Gezeigt(HWND d) {
    SYSTEMTIME tag{}, zeit{};
    ::SendDlgItemMessageW(d, IDC_IND_KALENDER, MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&tag));
    ::SendDlgItemMessageW(d, IDC_IND_ZEIT, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&zeit));
    return {tag.wYear, tag.wMonth, tag.wDay, zeit.wHour, zeit.wMinute};
}

void GibAnstoss(HWND d, const SYSTEMTIME& z) {
    SYSTEMTIME t = z;
    ::SendDlgItemMessageW(d, IDC_IND_KALENDER, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&t));
    ::SendDlgItemMessageW(d, IDC_IND_ZEIT, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&t));
}

std::vector<int> Werte(const tm& t) {
    return {t.tm_year, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_wday};
}

std::vector<std::wstring> Titel() {
    std::vector<std::wstring> t;
    for (const kvtest::DialogEintrag& e : kvtest::Dialoge()) t.push_back(e.titel);
    return t;
}

class IndividuellPartieBefehle : public kvtest::MitDialog {
protected:
    void SetUp() override {
        CFenster::SetHinstance(::GetModuleHandleW(nullptr));
        MitDialog::SetUp();
    }

    // A, B, C in Tabelle "T", Runde "R1" ohne Spiele.
    void Baue(int modus) {
        ModusEinstellungen e;
        e.TabellenTyp = modus;
        e.PunkteSieg = 3;
        e.PunkteUnentschieden = 1;
        dok.ErstelleNeu(e);
        ASSERT_TRUE(dok.FuegeTabelleHinzu(L"T"));
        for (const wchar_t* n : {L"A", L"B", L"C"}) {
            ASSERT_TRUE(dok.FuegeTeilnehmerHinzu(n));
            ASSERT_TRUE(dok.SetzeInTabelle(KvStringW(n), 0));
        }
        ASSERT_TRUE(dok.FuegeRundeHinzu(L"R1"));
        dok.SetAenderungsStatus(0);
    }

    IndividuellesTurnierDok dok;
};

} // namespace

// Dreimal "Hinzu", dann "Fertig": drei Spiele, jedes mit dem Anstoß, der vorher eingegeben wurde; das erste
// mit dem Gedächtnis. Im Fußball bleiben die letzten Seiten gewählt, im Eishockey beginnt jedes leer.
TEST_F(IndividuellPartieBefehle, DreiSpieleHinzuMitAnstossgedaechtnis) {
    for (const int modus : {0, 1}) {
        SCOPED_TRACE(modus);
        Baue(modus);
        individuellpartie::Anstossgedaechtnis() = Uhrzeit(2025, 3, 7, 15, 30);
        const SYSTEMTIME eingaben[] = {Uhrzeit(2025, 3, 8, 18, 0), Uhrzeit(2025, 3, 9, 20, 15),
                                       Uhrzeit(2024, 12, 31, 19, 5)};
        const wchar_t* seiten[][2] = {{L"A", L"B"}, {L"C", L"A"}, {L"B", L"C"}};
        std::vector<std::vector<int>> vorschlaege;
        std::vector<std::wstring> vorgewaehlt;
        for (int i = 0; i < 3; ++i)
            kvtest::FuehreDialog([&, i](HWND d) {
                vorschlaege.push_back(Gezeigt(d));
                vorgewaehlt.push_back(Text(d, IDC_IND_HEIM));
                ASSERT_TRUE(kvtest::WaehleEintrag(d, IDC_IND_HEIM, seiten[i][0]));
                ASSERT_TRUE(kvtest::WaehleEintrag(d, IDC_IND_GAST, seiten[i][1]));
                GibAnstoss(d, eingaben[i]);
                kvtest::Druecke(d, IDOK);
            });
        kvtest::FuehreDialog([&](HWND d) {
            vorschlaege.push_back(Gezeigt(d));
            EXPECT_EQ(Text(d, IDCANCEL), L"Fertig");
            kvtest::Druecke(d, IDCANCEL);
        });
        EXPECT_EQ(individuellpartie::FuegeHinzu(eltern, dok, 0), 3);
        EXPECT_EQ(vorschlaege, (std::vector<std::vector<int>>{
                                   {2025, 3, 7, 15, 30}, {2025, 3, 8, 18, 0}, {2025, 3, 9, 20, 15}, {2024, 12, 31, 19, 5}}));
        if (modus == 0)
            EXPECT_EQ(vorgewaehlt, (std::vector<std::wstring>{L"", L"A", L"C"}));
        else
            EXPECT_EQ(vorgewaehlt, (std::vector<std::wstring>{L"", L"", L""}));
        ASSERT_EQ(dok.GetAnzahlPartien(0), 3);
        for (int i = 0; i < 3; ++i) {
            IndividuellesTurnierDok::SpielSicht s;
            ASSERT_TRUE(dok.GetSpiel(0, i, s));
            EXPECT_EQ(Text(s.Heim), seiten[i][0]);
            EXPECT_EQ(Text(s.Gast), seiten[i][1]);
            EXPECT_TRUE(s.InTabelle);
            EXPECT_FALSE(s.Fertig);
        }
        // Der Wochentag kommt aus dem Datum: Silvester 2024 war ein Dienstag.
        const tm& letzter = modus == 0 ? dok.GetPartie(0, 2)->Anstoss : dok.GetEHPartie(0, 2)->Anstoss;
        EXPECT_EQ(Werte(letzter), (std::vector<int>{2024, 12, 31, 19, 5, 2}));
        EXPECT_TRUE(dok.GetAenderungsStatus());
    }
}

// Ein neues Spiel mit nur einer gewählten Seite lehnt das Dokument ab: der Dialog kommt mit allem wieder, was
// gewählt war (Seite, "zählt", Anstoß), auch im Eishockey, wo erst das nächste neue Spiel leer beginnt.
TEST_F(IndividuellPartieBefehle, AbgelehntesSpielBehaeltDieWahl) {
    for (const int modus : {0, 1}) {
        SCOPED_TRACE(modus);
        Baue(modus);
        kvtest::LeereDialoge();
        std::wstring heim;
        std::vector<int> anstoss;
        bool zaehlt = true;
        kvtest::FuehreDialog([&](HWND d) {
            ASSERT_TRUE(kvtest::WaehleEintrag(d, IDC_IND_HEIM, L"B"));
            kvtest::Druecke(d, IDC_IND_ZAEHLT);
            GibAnstoss(d, Uhrzeit(2025, 6, 1, 18, 30));
            kvtest::Druecke(d, IDOK);
        });
        kvtest::AntworteMit(IDOK);
        kvtest::FuehreDialog([&](HWND d) {
            heim = Text(d, IDC_IND_HEIM);
            anstoss = Gezeigt(d);
            zaehlt = kvtest::IstAn(d, IDC_IND_ZAEHLT);
            ASSERT_TRUE(kvtest::WaehleEintrag(d, IDC_IND_GAST, L"C"));
            kvtest::Druecke(d, IDOK);
        });
        kvtest::FuehreDialog([](HWND d) { kvtest::Druecke(d, IDCANCEL); });
        EXPECT_EQ(individuellpartie::FuegeHinzu(eltern, dok, 0), 1);
        EXPECT_EQ(Titel(), (std::vector<std::wstring>{L"", L"Partie hinzufügen", L"", L""}));
        EXPECT_EQ(heim, L"B");
        EXPECT_EQ(anstoss, (std::vector<int>{2025, 6, 1, 18, 30}));
        EXPECT_FALSE(zaehlt);
        IndividuellesTurnierDok::SpielSicht s;
        ASSERT_TRUE(dok.GetSpiel(0, 0, s));
        EXPECT_EQ(Text(s.Heim), L"B");
        EXPECT_EQ(Text(s.Gast), L"C");
        EXPECT_FALSE(s.InTabelle);
    }
}

// Bearbeiten: ein offenes Spiel ohne Anstoß bekommt den Vorschlag des Gedächtnisses, danach neue Seiten,
// "zählt nicht" und den Anstoß; ein fertiges Spiel meldet "Partie fertig" und öffnet keinen Dialog. Zweimal
// dieselbe Seite fragt noch einmal. Entfernen: das fertige bleibt, das offene geht.
TEST_F(IndividuellPartieBefehle, BearbeitenUndEntfernen) {
    Baue(0);
    ASSERT_TRUE(dok.FuegePartieHinzu(0, L"A", L"B", false, tm{}));
    ASSERT_TRUE(dok.FuegePartieHinzu(0, L"B", L"C", false, tm{}));
    ASSERT_TRUE(dok.SetzeErgebnis(0, 1, 2, 1, true));
    dok.SetAenderungsStatus(0);
    individuellpartie::Anstossgedaechtnis() = Uhrzeit(2025, 5, 1, 11, 0);

    std::vector<int> vorschlag;
    kvtest::FuehreDialog([&](HWND d) {
        vorschlag = Gezeigt(d);
        EXPECT_EQ(Text(d, IDC_IND_HEIM), L"A");
        EXPECT_EQ(Text(d, IDC_IND_GAST), L"B");
        EXPECT_TRUE(kvtest::IstAn(d, IDC_IND_ZAEHLT));
        // Beide Seiten A: der Gast ist nach der Wahl nicht mehr in der Liste, also bleibt keiner gewählt.
        ASSERT_TRUE(kvtest::WaehleEintrag(d, IDC_IND_HEIM, L"B"));
        kvtest::Druecke(d, IDOK);
    });
    kvtest::AntworteMit(IDOK);
    kvtest::FuehreDialog([&](HWND d) {
        ASSERT_TRUE(kvtest::WaehleEintrag(d, IDC_IND_HEIM, L"C"));
        ASSERT_TRUE(kvtest::WaehleEintrag(d, IDC_IND_GAST, L"A"));
        kvtest::Druecke(d, IDC_IND_ZAEHLT);
        GibAnstoss(d, Uhrzeit(2025, 5, 3, 16, 45));
        kvtest::Druecke(d, IDOK);
    });
    EXPECT_TRUE(individuellpartie::Bearbeite(eltern, dok, 0, 0));
    EXPECT_EQ(vorschlag, (std::vector<int>{2025, 5, 1, 11, 0}));
    EXPECT_EQ(Titel(), (std::vector<std::wstring>{L"", L"Partie bearbeiten", L""}));
    const RndPartie* p = dok.GetPartie(0, 0);
    EXPECT_EQ(Text(p->Heim), L"C");
    EXPECT_EQ(Text(p->Gast), L"A");
    EXPECT_FALSE(p->InTabelle);
    EXPECT_TRUE(p->AnstossBekannt);
    EXPECT_EQ(Werte(p->Anstoss), (std::vector<int>{2025, 5, 3, 16, 45, 6}));
    EXPECT_TRUE(dok.GetAenderungsStatus());
    const SYSTEMTIME& g = individuellpartie::Anstossgedaechtnis();
    EXPECT_EQ((std::vector<int>{g.wYear, g.wMonth, g.wDay, g.wHour, g.wMinute}),
              (std::vector<int>{2025, 5, 3, 16, 45}));

    // Abbruch ändert nichts.
    kvtest::LeereDialoge();
    dok.SetAenderungsStatus(0);
    kvtest::FuehreDialog([](HWND d) { kvtest::Druecke(d, IDCANCEL); });
    EXPECT_FALSE(individuellpartie::Bearbeite(eltern, dok, 0, 0));
    EXPECT_FALSE(dok.GetAenderungsStatus());

    // Das fertige Spiel: nur die Meldung, kein Dialog; Entfernen ebenso.
    kvtest::LeereDialoge();
    EXPECT_FALSE(individuellpartie::Bearbeite(eltern, dok, 0, 1));
    EXPECT_FALSE(individuellpartie::Entferne(eltern, dok, 0, 1));
    EXPECT_EQ(Titel(), (std::vector<std::wstring>{L"Partie fertig", L"Partie fertig"}));
    EXPECT_EQ(kvtest::Dialoge()[0].text.find(L"Partie ist als fertig markiert, bitte zuerst zurück setzen."), 0u);
    EXPECT_EQ(dok.GetPartie(0, 1)->ToreHeim, 2);

    EXPECT_TRUE(individuellpartie::Entferne(eltern, dok, 0, 0));
    ASSERT_EQ(dok.GetAnzahlPartien(0), 1);
    EXPECT_EQ(Text(dok.GetPartie(0, 0)->Heim), L"B");
    EXPECT_FALSE(individuellpartie::Entferne(eltern, dok, 0, 5));
    EXPECT_EQ(individuellpartie::FuegeHinzu(eltern, dok, 3), 0);
}
