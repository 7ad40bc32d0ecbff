// CSV-Importe der Runden mit einem Spiel und mit Hin- und Rückspiel: eine Runde (Runde 1 fragt und ersetzt
// alles, spätere lassen begonnene Spiele stehen) und die Teilnehmerliste. Jede Ablehnung meldet sich, und das
// gespeicherte Dokument ist danach Byte für Byte wie vorher.
#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/RndHRDok.h"
#include "app/modes/rounds/SatzTurnierDok.h"

#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using kvtest::Text;

const std::wstring Bom = L"\xFEFF";

struct Fall {
    const char* name;
    const wchar_t* datei; // nullptr: die Datei gibt es nicht
    std::wstring text;
    int antwort;
    const wchar_t* titel;
};

// Jeder Fall wird abgelehnt, meldet sich mit titel und lässt die gespeicherten Bytes, wie sie waren.
template <class Dok, class Import>
void PruefeAblehnungen(Dok& dok, kvtest::TestUmgebung& u, kvtest::TempOrdner& ordner, const std::vector<Fall>& faelle,
                       Import importiere) {
    ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"vorher.dat").c_str()), 1);
    const std::vector<unsigned char> vorher = kvtest::LeseDatei(ordner.Datei(L"vorher.dat"));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::wstring pfad = ordner.Datei(f.datei ? f.datei : L"fehlt.csv");
        if (f.datei) {
            ASSERT_TRUE(kvtest::SchreibeUtf16(pfad, f.text));
        }
        u.Meldungen.clear();
        u.Antworten = {f.antwort};
        EXPECT_FALSE(importiere(dok, KvStringW(pfad.c_str())));
        ASSERT_FALSE(u.Meldungen.empty());
        EXPECT_EQ(u.Meldungen.back().titel, f.titel);
        ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"danach.dat").c_str()), 1);
        EXPECT_TRUE(kvtest::LeseDatei(ordner.Datei(L"danach.dat")) == vorher);
    }
}

// Nach einem Import: ohne Zeile (0) keine Fehlermeldung, sonst genau eine, die diese Zeile nennt; mit
// nichtGebucht (etwa L"3", L"2, 3" oder L"3–5") dazu genau eine Meldung, dass diese Zeilen nicht übernommen
// wurden.
void PruefeMeldung(const kvtest::TestUmgebung& u, int zeile, const wchar_t* nichtGebucht = nullptr) {
    std::vector<kvtest::TestUmgebung::Gemeldet> fehler, warnungen;
    for (const auto& m : u.Meldungen)
        (m.titel == L"Import" ? warnungen : fehler).push_back(m);
    if (zeile == 0) {
        EXPECT_TRUE(fehler.empty()) << kvtest::Utf8(u.Titel());
    } else {
        ASSERT_EQ(fehler.size(), 1u);
        EXPECT_EQ(fehler[0].titel, L"Fehler Import");
        const std::wstring inZeile = L"in Zeile " + std::to_wstring(zeile) + L":";
        EXPECT_NE(fehler[0].text.find(inZeile), std::wstring::npos) << kvtest::Utf8(fehler[0].text);
    }
    if (!nichtGebucht) {
        EXPECT_TRUE(warnungen.empty()) << kvtest::Utf8(warnungen.empty() ? L"" : warnungen[0].text);
        return;
    }
    const std::wstring liste = nichtGebucht;
    const bool mehrere = liste.find_first_of(L",\u2013") != std::wstring::npos;
    ASSERT_EQ(warnungen.size(), 1u);
    EXPECT_EQ(warnungen[0].text, (mehrere ? L"Die Zeilen " : L"Zeile ") + liste +
                                     (mehrere ? L" der Importdatei wurden nicht übernommen."
                                              : L" der Importdatei wurde nicht übernommen."));
    EXPECT_EQ(warnungen[0].typ, static_cast<unsigned>(MB_OK | MB_ICONWARNING));
}

ModusEinstellungen Einstellungen(int modus, int n) {
    ModusEinstellungen e;
    e.Modus = modus;
    e.FeldGroesse = n;
    e.Titel = L"Pokal";
    return e;
}

// Acht Teilnehmer in der ersten Runde: mit einem Spiel angemeldet und gesetzt, mit Hin- und Rückspiel benannt.
constexpr const wchar_t* Acht[] = {L"Aue", L"Jena", L"Ulm", L"Kiel", L"Hof", L"Gera", L"Suhl", L"Zeitz"};
void SetzeAcht(RndDok& dok) {
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(dok.AddTeilnehmer(Acht[i]));
        ASSERT_TRUE(dok.SetzePlatz(0, i / 2, 1 + i % 2, Acht[i]));
    }
}
void SetzeAcht(RndHRDok& dok) {
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(dok.BenenneTeilnehmer(i, Acht[i]));
}

TEST(RndImport, RundeUndTeilnehmer) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    RndDok dok(&u);
    u.Antworten = {IDNO};
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(RndDok::Modus, 8)));
    ASSERT_NO_FATAL_FAILURE(SetzeAcht(dok));
    ASSERT_EQ(dok.TrageErgebnisEin(0, 0, 2, 1, RndEntscheidung::Normal, true), RndDok::Eingetragen);
    ASSERT_TRUE(dok.SetzePlatz(1, 0, 1, L"Aue"));
    ASSERT_TRUE(dok.SetzeLaufend(1, 0, 1, 0));

    const std::wstring runde2 = Bom + L"Runde,2\r\n1.5.2026, 18:00, Ulm, Kiel\r\n2.5.2026, 18:00, Hof, Suhl\r\n";
    const std::vector<Fall> faelle = {
        {"Runde zu groß", L"r.csv", Bom + L"Runde,4\r\n", IDOK, L"Kein Import"},
        {"Datei fehlt", nullptr, {}, IDOK, L"Dateifehler"},
        {"leer", L"r.csv", {}, IDOK, L"Fehler Import"},
        {"Name nicht in Runde 1", L"r.csv", Bom + L"Runde,2\r\n1.5.2026, 18:00, Ulm, Kiel\r\n2.5.2026, 18:00, Hof, Rom\r\n",
         IDOK, L"Fehler Import"},
        {"zu wenige Spiele", L"r.csv", Bom + L"Runde,2\r\n1.5.2026, 18:00, Ulm, Kiel\r\n", IDOK, L"Fehler Import"},
        {"Runde 1 abgelehnt", L"r.csv",
         Bom + L"Runde,1\r\n1.5.2026, 18:00, A1, A2\r\n1.5.2026, 18:00, A3, A4\r\n1.5.2026, 18:00, A5, A6\r\n"
               L"1.5.2026, 18:00, A7, A8\r\n",
         IDNO, L"Import"},
        {"Teilnehmer: 4", L"t.csv", Bom + L"Rundenteilnehmer,4\r\nAue\r\nJena\r\nUlm\r\nKiel\r\n", IDYES,
         L"Fehler Import"},
        {"Runde 2 gleiche Seiten", L"r.csv", Bom + L"Runde,2\r\n1.5.2026, 18:00, Ulm, Ulm \r\n2.5.2026, 18:00, Hof, Suhl\r\n",
         IDOK, L"Fehler Import"},
        {"Teilnehmer doppelt", L"t.csv", Bom + L"Rundenteilnehmer,8\r\nAue\r\nJena\r\nUlm\r\nKiel\r\nHof\r\nGera\r\n"
                                                 L"Suhl\r\n Aue\r\n",
         IDYES, L"Fehler Import"},
        {"Teilnehmer leer", L"t.csv", Bom + L"Rundenteilnehmer,8\r\nAue\r\n,,,\r\nUlm\r\nKiel\r\nHof\r\nGera\r\n"
                                              L"Suhl\r\nZeitz\r\n",
         IDYES, L"Fehler Import"},
    };
    PruefeAblehnungen(dok, u, ordner, faelle, [](RndDok& d, const KvStringW& pfad) {
        return pfad.Find(L"t.csv") != KvStringW::npos ? d.ImportiereTeilnehmer(pfad) : d.ImportiereRunde(pfad);
    });

    // Runde 2: das laufende Spiel bleibt, das andere bekommt Namen und Anstoß. Eine Runde braucht keine
    // Endung ".csv".
    ASSERT_TRUE(kvtest::SchreibeUtf16(ordner.Datei(L"r2.txt"), runde2));
    ASSERT_TRUE(dok.ImportiereRunde(ordner.Datei(L"r2.txt").c_str())) << kvtest::Utf8(u.Titel());
    EXPECT_EQ(Text(dok.GetPartie(1, 0)->Heim), L"Aue");
    EXPECT_TRUE(dok.GetPartie(1, 0)->Laeuft);
    EXPECT_EQ(Text(dok.GetPartie(1, 1)->Gast), L"Suhl");
    EXPECT_EQ(dok.GetPartie(1, 1)->Anstoss.tm_mday, 2);

    // Runde 1 nach "Ja": die Namen der Datei, spätere Runden und Siegerlisten leer.
    ASSERT_TRUE(kvtest::SchreibeUtf16(ordner.Datei(L"r1.csv"), faelle[5].text));
    u.Antworten = {IDYES};
    ASSERT_TRUE(dok.ImportiereRunde(ordner.Datei(L"r1.csv").c_str()));
    EXPECT_EQ(Text(dok.GetPartie(0, 3)->Gast), L"A8");
    EXPECT_FALSE(dok.GetPartie(0, 0)->Fertig);
    EXPECT_FALSE(dok.IstTeilnehmer(L"Aue"));
    EXPECT_TRUE(dok.IstTeilnehmer(L"A5"));
    EXPECT_EQ(dok.GetPartie(1, 0)->Heim.getCount(), 0u);
    EXPECT_FALSE(dok.GetPartie(1, 0)->Laeuft);
    EXPECT_TRUE(dok.GetRunde(0)->Gewinner.empty());
    EXPECT_TRUE(dok.IstStimmig());

    // Teilnehmerliste: die Namen kommen der Reihe nach in die erste Runde.
    std::wstring liste = Bom + L"Rundenteilnehmer,8\r\n";
    for (const wchar_t* n : Acht) liste += std::wstring(n) + L"\r\n";
    ASSERT_TRUE(kvtest::SchreibeUtf16(ordner.Datei(L"t.csv"), liste));
    u.Antworten = {IDYES};
    dok.SetAenderungsStatus(0);
    ASSERT_TRUE(dok.ImportiereTeilnehmer(ordner.Datei(L"t.csv").c_str()));
    EXPECT_EQ(Text(dok.GetPartie(0, 2)->Heim), L"Hof");
    EXPECT_EQ(dok.GetTeilnehmer().size(), 8u);
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);

    // Ein fertiges Spiel behält seinen Sieger unter dem neuen Namen, auch in der Siegerliste.
    ASSERT_EQ(dok.TrageErgebnisEin(0, 0, 0, 1, RndEntscheidung::Normal, false), RndDok::Eingetragen);
    ASSERT_TRUE(kvtest::SchreibeUtf16(ordner.Datei(L"t.csv"), Bom + L"Rundenteilnehmer,8\r\nAue\r\nGotha\r\nUlm\r\n"
                                                                L"Kiel\r\nHof\r\nGera\r\nSuhl\r\nZeitz\r\n"));
    u.Antworten = {IDYES};
    ASSERT_TRUE(dok.ImportiereTeilnehmer(ordner.Datei(L"t.csv").c_str()));
    ASSERT_EQ(dok.GetRunde(0)->Gewinner.size(), 1u);
    EXPECT_EQ(Text(dok.GetRunde(0)->Gewinner[0]), L"Gotha");
}

// Eine Teilnehmerliste, nach der ein Spiel denselben Namen auf beiden Seiten hätte, lehnt der Import ab; der
// Plan bleibt. Hier endet die Liste nach "West" (eine Zeile unter drei Zeichen beendet sie): West kommt auf die
// leere Heimseite des ersten Spiels, dessen Gast West schon ist.
TEST(RndImport, TeilnehmerlisteMitNamenAufBeidenSeitenAbgelehnt) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    RndDok dok(&u);
    u.Antworten = {IDYES};
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(RndDok::Modus, 8)));
    for (int i = 0; i < 8; ++i) {
        const KvStringW name((L"R" + std::to_wstring(i + 1)).c_str());
        ASSERT_TRUE(dok.AddTeilnehmer(name));
        ASSERT_TRUE(dok.SetzePlatz(0, i / 2, 1 + i % 2, name));
    }
    dok.BenenneTeilnehmerUm(L"R2", L"West", 0);
    for (const auto& [m, seite] : {std::pair{0, 1}, {1, 2}, {2, 2}, {3, 2}}) {
        const RndPartie* p = dok.GetPartie(0, m);
        dok.BenenneTeilnehmerUm(seite == 1 ? p->Heim : p->Gast, KvStringW(L""), 0);
        ASSERT_TRUE(dok.SetzePlatz(0, m, seite, KvStringW(L"")));
    }
    const std::vector<Fall> faelle = {
        {"West gegen West", L"t.csv",
         Bom + L"Rundenteilnehmer,8\r\nWest\r\nAu\r\nNeu2\r\nNeu3\r\n", IDYES, L"Eingabe nicht möglich"},
    };
    PruefeAblehnungen(dok, u, ordner, faelle,
                      [](RndDok& d, const KvStringW& pfad) { return d.ImportiereTeilnehmer(pfad); });
}

// Runde 1 leert die späteren Runden nach ihrer Stelle im Plan: eine gelesene Datei, deren zweite Runde sich
// als Runde 1 ausgibt (kein Leser prüft die Nummer), verliert ihre Plätze trotzdem.
TEST(RndImport, Runde1LeertSpaetereRundenNachDerStelle) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    RndDok dok(&u);
    u.Antworten = {IDNO};
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(RndDok::Modus, 8)));
    ASSERT_NO_FATAL_FAILURE(SetzeAcht(dok));
    ASSERT_TRUE(dok.SetzePlatz(1, 0, 1, L"Aue"));
    const std::wstring pfad = ordner.Datei(L"plan.rnd");
    ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
    dok.OnCloseDokument();
    // Der Kopf der zweiten Runde: zwei Plätze, Nummer 2, keine Sieger.
    std::vector<unsigned char> bytes = kvtest::LeseDatei(pfad);
    const unsigned char kopf[16] = {2, 0, 0, 0, 2, 0, 0, 0};
    std::vector<size_t> stellen;
    for (size_t i = 0; i + sizeof kopf <= bytes.size(); ++i)
        if (std::equal(kopf, kopf + sizeof kopf, bytes.begin() + static_cast<long>(i))) stellen.push_back(i);
    ASSERT_EQ(stellen.size(), 1u);
    bytes[stellen[0] + 4] = 1;
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, bytes.data(), bytes.size()));
    RndDok gelesen(&u);
    ASSERT_EQ(gelesen.OnOpenDokument(pfad.c_str()), 1);
    ASSERT_EQ(Text(gelesen.GetPartie(1, 0)->Heim), L"Aue");
    ASSERT_TRUE(kvtest::SchreibeUtf16(ordner.Datei(L"r1.csv"),
                                      Bom + L"Runde,1\r\n1.5.2026, 18:00, A1, A2\r\n1.5.2026, 18:00, A3, A4\r\n"
                                            L"1.5.2026, 18:00, A5, A6\r\n1.5.2026, 18:00, A7, A8\r\n"));
    u.Antworten = {IDYES};
    ASSERT_TRUE(gelesen.ImportiereRunde(ordner.Datei(L"r1.csv").c_str()));
    EXPECT_EQ(Text(gelesen.GetPartie(0, 0)->Heim), L"A1");
    EXPECT_EQ(gelesen.GetPartie(1, 0)->Heim.getCount(), 0u);
}

TEST(RndHRImport, RundeUndTeilnehmer) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    RndHRDok dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(RndHRDok::Modus, 8)));
    ASSERT_NO_FATAL_FAILURE(SetzeAcht(dok));
    ASSERT_TRUE(dok.SetzeSeite(2, 0, 1, 0));
    ASSERT_TRUE(dok.SetzeLaufend(2, 0, 1, 0));
    ASSERT_TRUE(dok.SetzeMaskiert(3, 1, true));

    const std::wstring runde1 = Bom + L"Runde,1\r\n1.5.2026, 18:00, B1, B2\r\n1.5.2026, 18:00, B3, B4\r\n"
                                      L"1.5.2026, 18:00, B5, B6\r\n1.5.2026, 18:00, B7, B8\r\n";
    const std::vector<Fall> faelle = {
        {"Runde 2", L"r.csv", Bom + L"Runde,2\r\n", IDOK, L"Kein Import"},
        {"Runde 4", L"r.csv", Bom + L"Runde,4\r\n", IDOK, L"Kein Import"},
        {"Runde 1 zu kurz", L"r.csv", Bom + L"Runde,1\r\n1.5.2026, 18:00, B1, B2\r\n", IDYES, L"Partien"},
        {"Runde 1 doppelt", L"r.csv",
         Bom + L"Runde,1\r\n1.5.2026, 18:00, B1, B2\r\n1.5.2026, 18:00, B3, B1\r\n"
               L"1.5.2026, 18:00, B5, B6\r\n1.5.2026, 18:00, B7, B8\r\n",
         IDYES, L"Fehler Import"},
        {"Runde 1 abgelehnt", L"r.csv", runde1, IDNO, L"Import"},
        {"Teilnehmer: 4", L"t.csv", Bom + L"Rundenteilnehmer,4\r\nAue\r\nJena\r\nUlm\r\nKiel\r\n", IDYES,
         L"Fehler Import"},
        {"Teilnehmer txt", L"t.txt", Bom + L"Rundenteilnehmer,8\r\n", IDYES, L"Fehler Import"},
        {"Runde 3 gleiche Seiten", L"r.csv",
         Bom + L"Runde,3\r\n1.5.2026, 18:00, Ulm, Ulm\r\n2.5.2026, 18:00, Hof, Suhl\r\n", IDOK,
         L"Fehler Import"},
        {"Teilnehmer doppelt", L"t.csv",
         Bom + L"Rundenteilnehmer,8\r\nAue\r\nJena\r\nUlm\r\nKiel\r\nHof\r\nGera\r\n"
               L"Suhl\r\nJena\r\n",
         IDYES, L"Fehler Import"},
        {"Teilnehmer leer", L"t.csv",
         Bom + L"Rundenteilnehmer,8\r\nAue\r\n,,,\r\nUlm\r\nKiel\r\nHof\r\nGera\r\n"
               L"Suhl\r\nZeitz\r\n",
         IDYES, L"Fehler Import"},
    };
    PruefeAblehnungen(dok, u, ordner, faelle, [](RndHRDok& d, const KvStringW& pfad) {
        return pfad.Find(L"\\t.") != KvStringW::npos ? d.ImportiereTeilnehmer(pfad) : d.ImportiereRunde(pfad);
    });

    // Runde 3 (das Halbfinale): das laufende Spiel bleibt, das andere bekommt Namen; sein Rückspiel ist
    // ausmaskiert und spiegelt nur die Seiten.
    ASSERT_TRUE(kvtest::SchreibeUtf16(ordner.Datei(L"r3"),
                                      Bom + L"Runde,3\r\n1.5.2026, 18:00, Ulm, Kiel\r\n2.5.2026, 18:00, Hof, Suhl\r\n"));
    ASSERT_TRUE(dok.ImportiereRunde(ordner.Datei(L"r3").c_str())) << kvtest::Utf8(u.Titel());
    EXPECT_EQ(dok.GetPartie(2, 0)->Heim, 0);
    EXPECT_TRUE(dok.GetPartie(2, 0)->Laeuft);
    EXPECT_EQ(dok.GetPartie(2, 1)->Heim, 4);
    EXPECT_EQ(dok.GetPartie(3, 1)->Gast, 4);
    EXPECT_FALSE(dok.GetPartie(3, 1)->AnstossBekannt);
    EXPECT_TRUE(dok.IstStimmig());

    // Runde 1 nach "Ja": neue Namen, spätere Einträge leer.
    ASSERT_TRUE(kvtest::SchreibeUtf16(ordner.Datei(L"r1.csv"), runde1));
    u.Antworten = {IDYES};
    ASSERT_TRUE(dok.ImportiereRunde(ordner.Datei(L"r1.csv").c_str()));
    EXPECT_EQ(Text(dok.GetTeilnehmerName(7)), L"B8");
    EXPECT_EQ(dok.GetPartie(2, 0)->Heim, -1);
    EXPECT_FALSE(dok.GetPartie(2, 0)->Laeuft);
    EXPECT_TRUE(dok.GetPartie(1, 0)->AnstossBekannt);
    EXPECT_TRUE(dok.IstStimmig());
}

// Eine Spielzeile mit leerem Namen: der allgemeine Plan überspringt sie (sie zählt aber zu den angekündigten),
// der Hin- und Rückspielplan behält ihren Anstoß und lässt beide Plätze leer, der Satzplan die leere Seite,
// eine spätere Runde mit einem Spiel nimmt sie an; nur Runde 1 verlangt beide Namen.
TEST(RundenImport, LeereNamenInSpielzeilen) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    u.Einstellungen = Einstellungen(RndDok::Modus, 8);
    u.Einstellungen.SatzBestOf = 3;
    const std::wstring acht = L"Rundenteilnehmer,8\r\n";
    const std::wstring z1 = L"1.5.2026, 18:00, Aue, Jena\r\n", z3 = L"3.5.2026, 18:00, Hof, Gera\r\n",
                       z4 = L"4.5.2026, 18:00, Suhl, Zeitz\r\n";
    const std::wstring namen = L"Aue\r\nJena\r\nUlm\r\nKiel\r\nHof\r\nGera\r\nSuhl\r\nZeitz\r\n";
    struct Fall {
        const char* name;
        std::wstring text;
        std::function<void(const KvStringW& pfad)> pruefe;
    };
    const auto rundenDok = [&](const KvStringW& pfad, bool gelingt) {
        RndDok dok(&u);
        u.Antworten = {IDNO};
        u.Meldungen.clear();
        EXPECT_EQ(dok.ErstelleAusCsv(pfad), gelingt) << kvtest::Utf8(u.Titel());
        return dok.GetAnzahlRunden();
    };
    const Fall faelle[] = {
        {"A: leerer Gast in Runde 2",
         Bom + L"Rundenteilnehmer: 8\r\nRunde 1\r\nRundenpartien 4\r\n" + z1 +
             L"2.5.2026, 18:00, Ulm, Kiel\r\n" + z3 + z4 +
             L"Runde 2\r\nRundenpartien 2\r\n5.5.2026, 18:00, Aue,\r\n" + z3,
         [&](const KvStringW& pfad) { EXPECT_EQ(rundenDok(pfad, true), 3); }},
        // Die Zeile zählt zu den vier angekündigten: z4 wird nicht mehr gelesen, Runde 1 ist unvollständig.
        {"A: leerer Heim in Runde 1",
         Bom + L"Rundenteilnehmer: 8\r\nRunde 1\r\nRundenpartien 4\r\n" + z1 +
             L"2.5.2026, 18:00, , Kiel\r\n" + z3 + z4 + z4,
         [&](const KvStringW& pfad) {
             rundenDok(pfad, false);
             ASSERT_FALSE(u.Meldungen.empty());
             EXPECT_NE(u.Meldungen.back().text.find(L"die erste Runde braucht 4 Spielzeilen"), std::wstring::npos);
         }},
        {"B: zwei Zeilen ohne Gast",
         Bom + acht + z1 + L"2.5.2026, 19:30, Ulm,\r\n6.5.2026, 18:00, , \r\n" + z4,
         [&](const KvStringW& pfad) {
             RndHRDok dok(&u);
             ASSERT_TRUE(dok.ErstelleAusCsv(pfad)) << kvtest::Utf8(u.Titel());
             EXPECT_EQ(Text(dok.GetTeilnehmerName(1)), L"Jena");
             for (int t = 2; t < 6; ++t)
                 EXPECT_EQ(dok.GetTeilnehmerName(t).getCount(), 0u) << t;
             EXPECT_EQ(Text(dok.GetTeilnehmerName(6)), L"Suhl");
             EXPECT_TRUE(dok.GetPartie(0, 1)->AnstossBekannt);
             EXPECT_EQ(dok.GetPartie(0, 1)->Anstoss.tm_hour, 19);
             EXPECT_EQ(dok.GetPartie(0, 2)->Anstoss.tm_mday, 6);
         }},
        // Die leere Zeile einer CR-LF-Datei ist eine Spielzeile ohne Namen: sie belegt den zweiten Platz.
        {"A: leere Zeile in Runde 2",
         Bom + L"Rundenteilnehmer: 8\r\nRunde 1\r\nRundenpartien 4\r\n" + z1 +
             L"2.5.2026, 18:00, Ulm, Kiel\r\n" + z3 + z4 + L"Runde 2\r\nRundenpartien 2\r\n" + z3 + L"\r\n",
         [&](const KvStringW& pfad) { EXPECT_EQ(rundenDok(pfad, true), 3); }},
        {"B: leere Zeile als Paarung", Bom + acht + z1 + L"\r\n" + z3 + z4,
         [&](const KvStringW& pfad) {
             RndHRDok dok(&u);
             ASSERT_TRUE(dok.ErstelleAusCsv(pfad)) << kvtest::Utf8(u.Titel());
             EXPECT_EQ(dok.GetTeilnehmerName(2).getCount(), 0u);
             EXPECT_EQ(dok.GetTeilnehmerName(3).getCount(), 0u);
             EXPECT_FALSE(dok.GetPartie(0, 1)->AnstossBekannt);
             EXPECT_EQ(Text(dok.GetTeilnehmerName(4)), L"Hof");
         }},
        {"C: leere Zeile als Paarung", Bom + acht + namen + L"\r\n" + z1,
         [&](const KvStringW& pfad) {
             SatzTurnierDok dok(&u);
             ASSERT_TRUE(dok.ErstelleAusCsv(pfad)) << kvtest::Utf8(u.Titel());
             EXPECT_EQ(dok.GetPartie(0, 0)->Heim.getCount(), 0u);
             EXPECT_FALSE(dok.GetPartie(0, 0)->AnstossBekannt);
             EXPECT_EQ(Text(dok.GetPartie(0, 1)->Heim), L"Aue");
         }},
        // Eine Zeile mit drei Feldern gibt ihren Anstoß und keinen Gast; eine Notiz hinter den Paarungen
        // zählt nicht.
        {"B: drei Felder und Notiz",
         Bom + acht + z1 + L"2.5.2026, 19:30, Ulm\r\n" + z3 + z4 + L"Ende der Liste\r\n",
         [&](const KvStringW& pfad) {
             RndHRDok dok(&u);
             ASSERT_TRUE(dok.ErstelleAusCsv(pfad)) << kvtest::Utf8(u.Titel());
             EXPECT_EQ(dok.GetTeilnehmerName(2).getCount(), 0u);
             EXPECT_EQ(dok.GetTeilnehmerName(3).getCount(), 0u);
             EXPECT_EQ(dok.GetPartie(0, 1)->Anstoss.tm_hour, 19);
             EXPECT_EQ(Text(dok.GetTeilnehmerName(7)), L"Zeitz");
         }},
        {"C: drei Felder und Notiz",
         Bom + acht + namen + L"2.5.2026, 19:30, Aue\r\n" + z3 + z4 +
             L"5.5.2026, 18:00, Ulm, Kiel\r\nNotiz: alles in Halle 2\r\n",
         [&](const KvStringW& pfad) {
             SatzTurnierDok dok(&u);
             ASSERT_TRUE(dok.ErstelleAusCsv(pfad)) << kvtest::Utf8(u.Titel());
             EXPECT_EQ(Text(dok.GetPartie(0, 0)->Heim), L"Aue");
             EXPECT_EQ(dok.GetPartie(0, 0)->Gast.getCount(), 0u);
             EXPECT_EQ(dok.GetPartie(0, 0)->Anstoss.tm_hour, 19);
             EXPECT_EQ(Text(dok.GetPartie(0, 3)->Gast), L"Kiel");
         }},
        // Eine Spielzeile von 256 Zeichen und mehr wird gelesen wie jede andere.
        {"B: Zeile über 255 Zeichen",
         Bom + acht + z1 + L"2.5.2026, 19:30, Ulm, " + std::wstring(300, L' ') + L"Kiel\r\n" + z3 + z4,
         [&](const KvStringW& pfad) {
             RndHRDok dok(&u);
             ASSERT_TRUE(dok.ErstelleAusCsv(pfad)) << kvtest::Utf8(u.Titel());
             EXPECT_EQ(Text(dok.GetTeilnehmerName(2)), L"Ulm");
             EXPECT_EQ(Text(dok.GetTeilnehmerName(3)), L"Kiel");
             EXPECT_EQ(dok.GetPartie(0, 1)->Anstoss.tm_hour, 19);
         }},
        {"C: leerer Heim", Bom + acht + namen + L"2.5.2026, 19:30, , Kiel\r\n" + z1,
         [&](const KvStringW& pfad) {
             SatzTurnierDok dok(&u);
             ASSERT_TRUE(dok.ErstelleAusCsv(pfad)) << kvtest::Utf8(u.Titel());
             EXPECT_EQ(dok.GetPartie(0, 0)->Heim.getCount(), 0u);
             EXPECT_EQ(Text(dok.GetPartie(0, 0)->Gast), L"Kiel");
             EXPECT_EQ(dok.GetPartie(0, 0)->Anstoss.tm_hour, 19);
             EXPECT_EQ(Text(dok.GetPartie(0, 1)->Heim), L"Aue");
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::wstring pfad = ordner.Datei(L"plan.csv");
        ASSERT_TRUE(kvtest::SchreibeUtf16(pfad, f.text));
        f.pruefe(KvStringW(pfad.c_str()));
    }

    // Eine spätere Runde mit einem Spiel: leere Namen gehen durch, in Runde 1 nicht.
    RndDok dok(&u);
    u.Antworten = {IDNO};
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(RndDok::Modus, 8)));
    ASSERT_NO_FATAL_FAILURE(SetzeAcht(dok));
    const std::wstring runde1 = ordner.Datei(L"r1.csv");
    ASSERT_TRUE(kvtest::SchreibeUtf16(runde1, Bom + L"Runde,1\r\n" + z1 + L"2.5.2026, 18:00, , Kiel\r\n" + z3 + z4));
    u.Antworten = {IDYES};
    u.Meldungen.clear();
    EXPECT_FALSE(dok.ImportiereRunde(runde1.c_str()));
    EXPECT_EQ(u.Titel(), L"Fehler Import");
    EXPECT_EQ(Text(dok.GetPartie(0, 1)->Heim), L"Ulm");
    const std::wstring runde2 = ordner.Datei(L"r2.csv");
    ASSERT_TRUE(kvtest::SchreibeUtf16(runde2, Bom + L"Runde,2\r\n7.5.2026, 18:00, , Kiel\r\n8.5.2026, 18:00, ,\r\n"));
    ASSERT_TRUE(dok.ImportiereRunde(runde2.c_str())) << kvtest::Utf8(u.Titel());
    EXPECT_EQ(dok.GetPartie(1, 0)->Heim.getCount(), 0u);
    EXPECT_EQ(Text(dok.GetPartie(1, 0)->Gast), L"Kiel");
    EXPECT_EQ(dok.GetPartie(1, 1)->Anstoss.tm_mday, 8);
    EXPECT_TRUE(dok.GetPartie(1, 1)->AnstossBekannt);

    // Eine Zeile aus nichts als CR LF ist eine Paarung ohne Namen; bloße Zeilenvorschübe zählen nicht.
    const std::wstring crlf = ordner.Datei(L"crlf.csv");
    ASSERT_TRUE(kvtest::SchreibeUtf16(crlf, Bom + L"Runde,2\r\n\r\n8.5.2026, 18:00, Hof, Gera\r\n"));
    ASSERT_TRUE(dok.ImportiereRunde(crlf.c_str())) << kvtest::Utf8(u.Titel());
    EXPECT_EQ(dok.GetPartie(1, 0)->Gast.getCount(), 0u);
    EXPECT_FALSE(dok.GetPartie(1, 0)->AnstossBekannt);
    EXPECT_EQ(Text(dok.GetPartie(1, 1)->Heim), L"Hof");
    const std::wstring lf = ordner.Datei(L"lf.csv");
    ASSERT_TRUE(kvtest::SchreibeUtf16(lf, Bom + L"Runde,2\n\n7.5.2026, 18:00, Ulm, Kiel\n8.5.2026, 18:00, ,\n"));
    ASSERT_TRUE(dok.ImportiereRunde(lf.c_str())) << kvtest::Utf8(u.Titel());
    EXPECT_EQ(Text(dok.GetPartie(1, 0)->Heim), L"Ulm");
}

// Eine spätere Runde mit Hin- und Rückspiel und mit Sätzen: ein Name, der kein Teilnehmer ist, und die leere
// Zeile einer CR-LF-Datei lassen ihre Seite leer, der Rest kommt an; der Plan lässt sich speichern.
TEST(RundenImport, SpaetereRundeMitFremdenNamenUndLeerenZeilen) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring datei = ordner.Datei(L"runde.csv");
    {
        RndHRDok dok(&u);
        ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(RndHRDok::Modus, 8)));
        ASSERT_NO_FATAL_FAILURE(SetzeAcht(dok));
        ASSERT_TRUE(kvtest::SchreibeUtf16(datei, Bom + L"Runde,3\r\n1.5.2026, 18:00, Ulm, Rom\r\n\r\n"));
        ASSERT_TRUE(dok.ImportiereRunde(datei.c_str())) << kvtest::Utf8(u.Titel());
        EXPECT_EQ(dok.GetPartie(2, 0)->Heim, 2);
        EXPECT_EQ(dok.GetPartie(2, 0)->Gast, -1);
        EXPECT_EQ(dok.GetPartie(3, 0)->Heim, -1);
        EXPECT_EQ(dok.GetPartie(3, 0)->Gast, 2);
        EXPECT_EQ(dok.GetPartie(2, 1)->Heim, -1);
        EXPECT_FALSE(dok.GetPartie(2, 1)->AnstossBekannt);
        EXPECT_TRUE(dok.IstStimmig());
        // Gespeichert und wieder geöffnet (das zweite Speichern gibt die erste Datei frei).
        EXPECT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"hr.kvt").c_str()), 1);
        EXPECT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"hr2.kvt").c_str()), 1);
        RndHRDok wieder(&u);
        EXPECT_EQ(wieder.OnOpenDokument(ordner.Datei(L"hr.kvt").c_str()), 1);
        EXPECT_EQ(wieder.GetPartie(2, 0)->Gast, -1);
    }
    SatzTurnierDok dok(&u);
    ModusEinstellungen e = Einstellungen(SatzTurnierDok::Modus, 8);
    e.SatzBestOf = 3;
    ASSERT_TRUE(dok.ErstelleNeu(e));
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(dok.AddTeilnehmer(Acht[i]));
        ASSERT_TRUE(dok.SetzePlatz(0, i / 2, 1 + i % 2, Acht[i]));
    }
    ASSERT_TRUE(kvtest::SchreibeUtf16(datei, Bom + L"Runde,2\r\n1.5.2026, 18:00, Rom, Kiel\r\n\r\n"));
    u.Meldungen.clear();
    ASSERT_TRUE(dok.ImportiereRunde(datei.c_str())) << kvtest::Utf8(u.Titel());
    EXPECT_TRUE(u.Meldungen.empty());
    EXPECT_EQ(dok.GetPartie(1, 0)->Heim.getCount(), 0u);
    EXPECT_EQ(Text(dok.GetPartie(1, 0)->Gast), L"Kiel");
    EXPECT_EQ(dok.GetPartie(1, 1)->Heim.getCount(), 0u);
    EXPECT_FALSE(dok.GetPartie(1, 1)->AnstossBekannt);
    EXPECT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"s.stz").c_str()), 1);
    EXPECT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"s2.stz").c_str()), 1);
    SatzTurnierDok wieder(&u);
    EXPECT_EQ(wieder.OnOpenDokument(ordner.Datei(L"s.stz").c_str()), 1);
    EXPECT_EQ(Text(wieder.GetPartie(1, 0)->Gast), L"Kiel");
}

// Die Seiten einer Runde als Text ("Heim-Gast|Heim-Gast"), bei Hin- und Rückspiel die des Hinspieleintrags.
std::wstring Seiten(const RndDok& dok, int r) {
    std::wstring s;
    for (int m = 0; m < dok.GetAnzahlPartien(r); ++m)
        s += (m ? L"|" : L"") + Text(dok.GetPartie(r, m)->Heim) + L"-" + Text(dok.GetPartie(r, m)->Gast);
    return s;
}
std::wstring Seiten(const RndHRDok& dok, int e) {
    std::wstring s;
    for (size_t m = 0; m < dok.GetRunde(e)->Partien.size(); ++m) {
        const RndHRPartie& p = *dok.GetPartie(e, static_cast<int>(m));
        s += (m ? L"|" : L"") + Text(dok.GetTeilnehmerName(p.Heim)) + L"-" +
             Text(dok.GetTeilnehmerName(p.Gast));
        // Das Rückspiel spiegelt sein Hinspiel.
        const RndHRPartie* o = dok.GetPartner(e, static_cast<int>(m));
        if (o && (o->Heim != p.Gast || o->Gast != p.Heim)) s += L"(ungespiegelt)";
    }
    return s;
}
std::wstring Seiten(const SatzTurnierDok& dok, int r) {
    std::wstring s;
    for (int m = 0; m < dok.GetAnzahlPartien(r); ++m)
        s += (m ? L"|" : L"") + Text(dok.GetPartie(r, m)->Heim) + L"-" + Text(dok.GetPartie(r, m)->Gast);
    return s;
}

// Jede Zeilenform einer späteren Runde in allen drei Arten (Runde 2, bei Hin- und Rückspiel Runde 3; der
// erste Platz ist mit Aue vorbesetzt): eine Zeile mit drei Feldern lässt den Gast leer, nach den Paarungen
// der Runde endet die Datei (eine Notiz dahinter wird genannt, leere Zeilen und Kommazeilen nicht), eine
// Kommazeile unter den Paarungen ist eine Paarung ohne Namen. Ein fremder Name: mit einem Spiel abgelehnt,
// mit Hin- und Rückspiel eine leere Seite, in Satzrunden bleibt die Seite, wie sie war. Gebucht, gespeichert,
// wieder geöffnet gleich.
TEST(RundenImport, SpaetereRundeZeilenformen) {
    const std::wstring paare = L"1.5.2026, 18:00, Ulm, Kiel\r\n2.5.2026, 18:00, Hof, Suhl\r\n";
    const struct {
        const char* name;
        std::wstring zeilen;
        const wchar_t* erwartet[3]; // ein Spiel, Hin und Rück, Sätze; null: abgelehnt
        const wchar_t* nichtGebucht;
    } faelle[] = {
        {"vollständig", paare, {L"Ulm-Kiel|Hof-Suhl", L"Ulm-Kiel|Hof-Suhl", L"Ulm-Kiel|Hof-Suhl"}, nullptr},
        {"drei Felder",
         L"1.5.2026, 18:00, Ulm\r\n2.5.2026, 18:00, Hof, Suhl\r\n",
         {L"Ulm-|Hof-Suhl", L"Ulm-|Hof-Suhl", L"Ulm-|Hof-Suhl"},
         nullptr},
        {"Notiz dahinter",
         paare + L"Ende der Liste\r\n",
         {L"Ulm-Kiel|Hof-Suhl", L"Ulm-Kiel|Hof-Suhl", L"Ulm-Kiel|Hof-Suhl"},
         L"4"},
        {"Leerzeile, Notiz, Leerzeile dahinter",
         paare + L"\r\nStand, 1.5.\r\n\r\n",
         {L"Ulm-Kiel|Hof-Suhl", L"Ulm-Kiel|Hof-Suhl", L"Ulm-Kiel|Hof-Suhl"},
         L"5"},
        {"leere CR-LF-Zeile dahinter",
         paare + L"\r\n",
         {L"Ulm-Kiel|Hof-Suhl", L"Ulm-Kiel|Hof-Suhl", L"Ulm-Kiel|Hof-Suhl"},
         nullptr},
        {"Kommazeile dahinter",
         paare + L",,,\r\n",
         {L"Ulm-Kiel|Hof-Suhl", L"Ulm-Kiel|Hof-Suhl", L"Ulm-Kiel|Hof-Suhl"},
         nullptr},
        {"Kommazeile als Paarung",
         L"1.5.2026, 18:00, Ulm, Kiel\r\n,,,\r\n",
         {L"Ulm-Kiel|-", L"Ulm-Kiel|-", L"Ulm-Kiel|-"},
         nullptr},
        {"fremder Name",
         L"1.5.2026, 18:00, Rom, Kiel\r\n2.5.2026, 18:00, Hof, Suhl\r\n",
         {nullptr, L"-Kiel|Hof-Suhl", L"Aue-Kiel|Hof-Suhl"},
         nullptr},
    };
    for (const auto& f : faelle)
        for (int art = 0; art < 3; ++art) {
            SCOPED_TRACE(std::string(f.name) + (art == 0   ? ", ein Spiel"
                                                : art == 1 ? ", Hin und Rück"
                                                           : ", Sätze"));
            kvtest::TempOrdner ordner;
            kvtest::TestUmgebung u;
            const std::wstring datei = ordner.Datei(L"runde.csv"), plan = ordner.Datei(L"plan.dat"),
                               kopie = ordner.Datei(L"kopie.dat");
            ASSERT_TRUE(
                kvtest::SchreibeUtf16(datei, Bom + (art == 1 ? L"Runde,3\r\n" : L"Runde,2\r\n") + f.zeilen));
            // Importiert, geprüft, gespeichert (das zweite Speichern gibt die erste Datei frei), wieder
            // geöffnet.
            const auto pruefe = [&](auto& dok, auto& wieder, int r) {
                const std::wstring vorher = Seiten(dok, r);
                u.Meldungen.clear();
                const bool gebucht = dok.ImportiereRunde(datei.c_str());
                if (!f.erwartet[art]) {
                    EXPECT_FALSE(gebucht);
                    EXPECT_EQ(u.Titel(), L"Fehler Import");
                    EXPECT_EQ(Seiten(dok, r), vorher);
                    return;
                }
                ASSERT_TRUE(gebucht) << kvtest::Utf8(u.Titel());
                EXPECT_EQ(Seiten(dok, r), f.erwartet[art]);
                PruefeMeldung(u, 0, f.nichtGebucht);
                ASSERT_EQ(dok.OnSpeichernDokument(plan.c_str()), 1);
                ASSERT_EQ(dok.OnSpeichernDokument(kopie.c_str()), 1);
                ASSERT_EQ(wieder.OnOpenDokument(plan.c_str()), 1);
                EXPECT_EQ(Seiten(wieder, r), f.erwartet[art]);
            };
            if (art == 0) {
                RndDok dok(&u), wieder(&u);
                u.Antworten = {IDNO};
                ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(RndDok::Modus, 8)));
                ASSERT_NO_FATAL_FAILURE(SetzeAcht(dok));
                ASSERT_TRUE(dok.SetzePlatz(1, 0, 1, L"Aue"));
                pruefe(dok, wieder, 1);
            } else if (art == 1) {
                RndHRDok dok(&u), wieder(&u);
                ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(RndHRDok::Modus, 8)));
                ASSERT_NO_FATAL_FAILURE(SetzeAcht(dok));
                ASSERT_TRUE(dok.SetzeSeite(2, 0, 1, 0));
                pruefe(dok, wieder, 2);
            } else {
                SatzTurnierDok dok(&u), wieder(&u);
                ModusEinstellungen e = Einstellungen(SatzTurnierDok::Modus, 8);
                e.SatzBestOf = 3;
                ASSERT_TRUE(dok.ErstelleNeu(e));
                for (int i = 0; i < 8; ++i) {
                    ASSERT_TRUE(dok.AddTeilnehmer(Acht[i]));
                    ASSERT_TRUE(dok.SetzePlatz(0, i / 2, 1 + i % 2, Acht[i]));
                }
                ASSERT_TRUE(dok.SetzePlatz(1, 0, 1, L"Aue"));
                pruefe(dok, wieder, 1);
            }
        }
}

// Runde 1 der Satzrunden: ein leerer oder fehlender Name lässt seine Seite leer, eine leere Zeile am Ende
// stört nicht, nach der letzten Paarung endet die Datei (eine Notiz dahinter wird genannt); die Anmeldung
// sind die Namen der Paarungen.
TEST(SatzImport, Runde1Zeilenformen) {
    const std::wstring drei =
        L"1.5.2026, 18:00, B3, B4\r\n1.5.2026, 18:00, B5, B6\r\n1.5.2026, 18:00, B7, B8\r\n";
    const struct {
        const char* name;
        std::wstring zeilen;
        const wchar_t* seiten;
        size_t angemeldet;
        const wchar_t* nichtGebucht;
    } faelle[] = {
        {"leerer Gast und leere Zeile am Ende", L"1.5.2026, 18:00, B1, \r\n" + drei + L"\r\n",
         L"B1-|B3-B4|B5-B6|B7-B8", 7, nullptr},
        {"drei Felder und Notiz", L"1.5.2026, 18:00, B1\r\n" + drei + L"Stand 1.5.\r\n",
         L"B1-|B3-B4|B5-B6|B7-B8", 7, L"6"},
        {"leerer Heim", L"1.5.2026, 18:00, , B2\r\n" + drei, L"-B2|B3-B4|B5-B6|B7-B8", 7, nullptr},
        {"fünf Paarungen", L"1.5.2026, 18:00, B1, B2\r\n" + drei + L"1.5.2026, 18:00, B9, B10\r\n",
         L"B1-B2|B3-B4|B5-B6|B7-B8", 8, L"6"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        kvtest::TempOrdner ordner;
        kvtest::TestUmgebung u;
        SatzTurnierDok dok(&u);
        ModusEinstellungen e = Einstellungen(SatzTurnierDok::Modus, 8);
        e.SatzBestOf = 3;
        ASSERT_TRUE(dok.ErstelleNeu(e));
        for (int i = 0; i < 8; ++i) {
            ASSERT_TRUE(dok.AddTeilnehmer(Acht[i]));
            ASSERT_TRUE(dok.SetzePlatz(0, i / 2, 1 + i % 2, Acht[i]));
        }
        ASSERT_TRUE(dok.SetzePlatz(1, 0, 1, L"Aue"));
        const std::wstring datei = ordner.Datei(L"runde1.csv");
        ASSERT_TRUE(kvtest::SchreibeUtf16(datei, Bom + L"Runde,1\r\n" + f.zeilen));
        u.Antworten = {IDYES};
        ASSERT_TRUE(dok.ImportiereRunde(datei.c_str())) << kvtest::Utf8(u.Titel());
        EXPECT_EQ(Seiten(dok, 0), f.seiten);
        EXPECT_EQ(dok.GetTeilnehmer().size(), f.angemeldet);
        EXPECT_EQ(Seiten(dok, 1), L"-|-") << "spätere Runden beginnen leer";
        u.Meldungen.erase(u.Meldungen.begin()); // die Rückfrage
        PruefeMeldung(u, 0, f.nichtGebucht);
        ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"s.stz").c_str()), 1);
        ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"s2.stz").c_str()), 1);
        SatzTurnierDok wieder(&u);
        ASSERT_EQ(wieder.OnOpenDokument(ordner.Datei(L"s.stz").c_str()), 1);
        EXPECT_EQ(Seiten(wieder, 0), f.seiten);
    }
}

// "Import Runde" mit einem Spiel und mit Hin- und Rückspiel nimmt Dateien bis 16384 Bytes.
TEST(RundenImport, RundeHoechstens16384Bytes) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    RndDok rnd(&u);
    u.Antworten = {IDNO};
    ASSERT_TRUE(rnd.ErstelleNeu(Einstellungen(RndDok::Modus, 8)));
    RndHRDok hr(&u);
    ASSERT_TRUE(hr.ErstelleNeu(Einstellungen(RndHRDok::Modus, 8)));
    ASSERT_NO_FATAL_FAILURE(SetzeAcht(rnd));
    ASSERT_NO_FATAL_FAILURE(SetzeAcht(hr));
    for (int runde : {2, 3}) {
        std::wstring text = Bom + L"Runde," + std::to_wstring(runde) +
                            L"\r\n1.5.2026, 18:00, Ulm, Kiel\r\n2.5.2026, 18:00, Hof, Suhl\r\n";
        // Leerzeichen am Ende sind keine Zeile; UTF-16 gibt zwei Bytes je Zeichen.
        text.append(16384 / 2 - text.size(), L' ');
        for (size_t mehr : {size_t(1), size_t(0)}) {
            SCOPED_TRACE(runde * 100000 + 16384 + mehr);
            std::vector<unsigned char> bytes;
            for (wchar_t z : text) {
                bytes.push_back(static_cast<unsigned char>(z & 0xFF));
                bytes.push_back(static_cast<unsigned char>(z >> 8));
            }
            bytes.resize(bytes.size() + mehr, ' ');
            const std::wstring pfad = ordner.Datei(L"runde.csv");
            ASSERT_TRUE(kvtest::SchreibeDatei(pfad, bytes.data(), bytes.size()));
            u.Meldungen.clear();
            const bool gelesen = runde == 2 ? rnd.ImportiereRunde(pfad.c_str()) : hr.ImportiereRunde(pfad.c_str());
            EXPECT_EQ(gelesen, mehr == 0) << kvtest::Utf8(u.Titel());
            if (mehr) {
                EXPECT_EQ(u.Titel(), L"Fehler Import");
            }
        }
    }
    EXPECT_EQ(Text(rnd.GetPartie(1, 1)->Heim), L"Hof");
    EXPECT_EQ(hr.GetPartie(2, 1)->Heim, 4);
}

// Eine spätere Runde mit Hin- und Rückspiel: ist das Rückspiel gespielt oder läuft es, während das Hinspiel
// offen ist, bleiben beide Spiele, wie sie sind; das Ergebnis ginge sonst verloren.
TEST(RndHRImport, GespielteRueckspieleBleiben) {
    for (bool fertig : {true, false}) {
        SCOPED_TRACE(fertig ? "fertig" : "läuft");
        kvtest::TempOrdner ordner;
        kvtest::TestUmgebung u;
        RndHRDok dok(&u);
        ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(RndHRDok::Modus, 8)));
        ASSERT_NO_FATAL_FAILURE(SetzeAcht(dok));
        ASSERT_TRUE(dok.SetzeSeite(2, 0, 1, 0));
        ASSERT_TRUE(dok.SetzeSeite(2, 0, 2, 2));
        if (fertig)
            ASSERT_EQ(dok.TrageErgebnisEin(3, 0, 2, 1, RndEntscheidung::Normal, true), RndHRDok::Offen);
        else
            ASSERT_TRUE(dok.SetzeLaufend(3, 0, 2, 1));
        const RndHRPartie hin = *dok.GetPartie(2, 0);
        const RndHRPartie rueck = *dok.GetPartie(3, 0);
        const std::wstring pfad = ordner.Datei(L"r3.csv");
        ASSERT_TRUE(kvtest::SchreibeUtf16(
            pfad, Bom + L"Runde,3\r\n1.5.2026, 18:00, Hof, Suhl\r\n2.5.2026, 18:00, Jena, Kiel\r\n"));
        ASSERT_TRUE(dok.ImportiereRunde(pfad.c_str())) << kvtest::Utf8(u.Titel());
        for (const auto& [e, vorher] : {std::pair{2, hin}, {3, rueck}}) {
            SCOPED_TRACE(e);
            const RndHRPartie& p = *dok.GetPartie(e, 0);
            EXPECT_EQ(p.Heim, vorher.Heim);
            EXPECT_EQ(p.Gast, vorher.Gast);
            EXPECT_EQ(p.ToreHeim, vorher.ToreHeim);
            EXPECT_EQ(p.ToreGast, vorher.ToreGast);
            EXPECT_EQ(p.Fertig, vorher.Fertig);
            EXPECT_EQ(p.Laeuft, vorher.Laeuft);
            EXPECT_EQ(p.AnstossBekannt, vorher.AnstossBekannt);
        }
        EXPECT_EQ(dok.GetPartie(3, 0)->Fertig, fertig);
        EXPECT_EQ(dok.GetPartie(3, 0)->Laeuft, !fertig);
        // Das andere Spiel nimmt die Datei.
        EXPECT_EQ(dok.GetPartie(2, 1)->Heim, 1);
        EXPECT_EQ(dok.GetPartie(3, 1)->Gast, 1);
        EXPECT_TRUE(dok.IstStimmig());
    }
}

// Ergebnisse mit Torblock und Entscheidung; ein Unentschieden ohne Entscheidung ist fertig, ohne Sieger.
TEST(RndErgebnisImport, ToreEntscheidungUndSieger) {
    kvtest::TestUmgebung u;
    kvtest::TempOrdner ordner;
    RndDok dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(RndDok::Modus, 8)));
    const wchar_t* namen[] = {L"A", L"B", L"C", L"D", L"E", L"F", L"G", L"H"};
    for (int m = 0; m < 4; ++m) {
        ASSERT_TRUE(dok.SetzePlatz(0, m, 1, namen[2 * m]));
        ASSERT_TRUE(dok.SetzePlatz(0, m, 2, namen[2 * m + 1]));
    }
    // Getippt: E im Halbfinale.
    ASSERT_TRUE(dok.SetzePlatz(1, 1, 1, L"E"));
    const std::wstring pfad = ordner.Datei(L"ergebnisse.txt");
    ASSERT_TRUE(kvtest::SchreibeUtf16(pfad, Bom + L" A , B ,2:1 spät,0\r\n"
                                                L"Treffer,3\r\n"
                                                L"Drei,2,1,80,0,0,0\r\n"
                                                L"Zwei,1,1,50,0,1,0\r\n"
                                                L"Eins,1,0,10,0,0,0\r\n"
                                                L"Ende\r\n"
                                                L"C,D,1:1,0\r\n"
                                                L"E,F,1:3,1\r\n"));
    dok.SetAenderungsStatus(0);
    u.Meldungen.clear();
    ASSERT_TRUE(dok.ImportiereErgebnisse(KvStringW(pfad.c_str())));
    EXPECT_TRUE(u.Meldungen.empty());
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    const RndPartie& ab = *dok.GetPartie(0, 0);
    EXPECT_TRUE(ab.Fertig);
    EXPECT_EQ(ab.ToreHeim, 2);
    EXPECT_EQ(ab.ToreGast, 1);
    ASSERT_EQ(ab.Treffer.GetAnzahlElemente(), 3);
    const int seiten[] = {1, 2, 1};
    const wchar_t* schuetzen[] = {L"Eins", L"Zwei", L"Drei"};
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(ab.Treffer[t].Seite, seiten[t]) << t;
        EXPECT_EQ(Text(ab.Treffer[t].Torschuetze), schuetzen[t]) << t;
    }
    EXPECT_TRUE(ab.Treffer[1].Elfmeter);
    EXPECT_EQ(Text(ab.Treffer[0].Minute), L"10");
    EXPECT_EQ(u.Torschuetzen.size(), 3u);
    EXPECT_TRUE(dok.GetPartie(0, 1)->Fertig);
    EXPECT_EQ(RndDok::Sieger(*dok.GetPartie(0, 1)), 0);
    // Die Entscheidung bringt F weiter, an die Stelle von E.
    const RndPartie& ef = *dok.GetPartie(0, 2);
    EXPECT_TRUE(ef.Fertig);
    EXPECT_TRUE(ef.NachEntscheidung);
    EXPECT_EQ(Text(dok.GetPartie(1, 1)->Heim), L"F");
    ASSERT_EQ(dok.GetRunde(0)->Gewinner.size(), 2u);
    EXPECT_EQ(Text(dok.GetRunde(0)->Gewinner[1]), L"F");

    // Ohne Byte-Order-Mark bleibt das erste Zeichen stehen.
    ASSERT_TRUE(kvtest::SchreibeUtf16(pfad, L"G,H,0:2,0\n"));
    ASSERT_TRUE(dok.ImportiereErgebnisse(KvStringW(pfad.c_str())));
    EXPECT_TRUE(dok.GetPartie(0, 3)->Fertig);
    EXPECT_EQ(RndDok::Sieger(*dok.GetPartie(0, 3)), 2);
}

// Eine Zeile, die keinen Sieger nennt, geht nicht verloren: gespeichert und fertig, aber niemand zieht weiter,
// die Paarung mit Hin- und Rückspiel bleibt unentschieden. Die Datei kann bei Gleichstand keinen Sieger nennen.
TEST(RndErgebnisImport, ZeilenOhneSiegerBleiben) {
    struct Fall {
        const char* name;
        bool hinRueck;
        const wchar_t* zeilen;
        int e, m; // das geprüfte Spiel
        int heim, gast;
        bool entscheidung;
        const wchar_t* sieger; // der Runde oder Paarung; leer: keiner
    };
    const Fall faelle[] = {
        {"Unentschieden", false, L"C,D,1:1,0\n", 0, 1, 1, 1, false, L""},
        {"Gleichstand mit Entscheidung", false, L"C,D,2:2,1\n", 0, 1, 2, 2, true, L""},
        {"normal", false, L"C,D,0:2,0\n", 0, 1, 0, 2, false, L"D"},
        {"Gleichstand über beide Spiele", true, L"A,B,2:1,0\nB,A,2:1,0\n", 1, 0, 2, 1, false, L""},
        {"Gleichstand mit Entscheidung im Rückspiel", true, L"A,B,0:0,0\nB,A,1:1,1\n", 1, 0, 1, 1, true, L""},
        {"Hin- und Rückspiel normal", true, L"A,B,0:0,0\nB,A,1:0,0\n", 1, 0, 1, 0, false, L"B"},
    };
    const wchar_t* namen[] = {L"A", L"B", L"C", L"D"};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        kvtest::TestUmgebung u;
        kvtest::TempOrdner ordner;
        const std::wstring pfad = ordner.Datei(L"ergebnisse.csv");
        ASSERT_TRUE(kvtest::SchreibeUtf16(pfad, Bom + f.zeilen));
        if (f.hinRueck) {
            RndHRDok dok(&u);
            ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(RndHRDok::Modus, 4)));
            for (int n = 0; n < 4; ++n) ASSERT_TRUE(dok.BenenneTeilnehmer(n, namen[n]));
            ASSERT_TRUE(dok.ImportiereErgebnisse(KvStringW(pfad.c_str())));
            const RndHRPartie& p = *dok.GetPartie(f.e, f.m);
            EXPECT_TRUE(p.Fertig);
            EXPECT_TRUE(dok.GetPartie(0, f.m)->Fertig);
            EXPECT_EQ(p.ToreHeim, f.heim);
            EXPECT_EQ(p.ToreGast, f.gast);
            EXPECT_EQ(p.NachEntscheidung, f.entscheidung);
            const int sieger = dok.PaarungsSieger(f.e, f.m);
            EXPECT_EQ(sieger < 0 ? std::wstring() : Text(dok.GetTeilnehmerName(sieger)), f.sieger);
        } else {
            RndDok dok(&u);
            ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(RndDok::Modus, 4)));
            for (int i = 0; i < 4; ++i) ASSERT_TRUE(dok.SetzePlatz(0, i / 2, 1 + i % 2, namen[i]));
            // Ein früherer Sieger verlässt die Siegerliste, wenn die Datei das Spiel neu bringt.
            ASSERT_EQ(dok.TrageErgebnisEin(0, 1, 3, 0, RndEntscheidung::Normal, true), RndDok::Eingetragen);
            u.Meldungen.clear();
            ASSERT_TRUE(dok.ImportiereErgebnisse(KvStringW(pfad.c_str())));
            const RndPartie& p = *dok.GetPartie(f.e, f.m);
            EXPECT_TRUE(p.Fertig);
            EXPECT_EQ(p.ToreHeim, f.heim);
            EXPECT_EQ(p.ToreGast, f.gast);
            EXPECT_EQ(p.NachEntscheidung, f.entscheidung);
            std::wstring sieger;
            for (const KvStringW& g : dok.GetRunde(0)->Gewinner) sieger += Text(g);
            EXPECT_EQ(sieger, f.sieger);
        }
        EXPECT_TRUE(u.Meldungen.empty()) << kvtest::Utf8(u.Titel());
    }
}

// Eine Datei, die nicht geht, oder eine falsche erste Zeile: gemeldet, false, nichts ändert sich.
TEST(RndErgebnisImport, AblehnungenAendernNichts) {
    kvtest::TestUmgebung u;
    kvtest::TempOrdner ordner;
    RndDok dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(RndDok::Modus, 4)));
    ASSERT_TRUE(dok.SetzePlatz(0, 0, 1, L"A"));
    ASSERT_TRUE(dok.SetzePlatz(0, 0, 2, L"B"));
    ASSERT_TRUE(dok.SetzePlatz(0, 1, 1, L"C"));
    ASSERT_TRUE(dok.SetzePlatz(0, 1, 2, L"D"));
    const std::vector<Fall> faelle = {
        {"leer", L"c.csv", {}, IDOK, L"Fehler Import"},
        {"fehlt", nullptr, {}, IDOK, L"Dateifehler"},
        {"Stand über 999", L"d.csv", Bom + L"C,D,1000:0,0\nA,B,2:1,0\n", IDOK, L"Fehler Import"},
        {"Stand negativ", L"e.csv", Bom + L"C,D,-1:0,0\nA,B,2:1,0\n", IDOK, L"Fehler Import"},
        {"Torstand über jede Zahl", L"f.csv", Bom + L"A,B,2:1,0\nTreffer,1\nX,99999999999,0,5,0,0,0\nEnd\n",
         IDOK, L"Fehler Import"},
    };
    PruefeAblehnungen(dok, u, ordner, faelle,
                      [](RndDok& d, const KvStringW& pfad) { return d.ImportiereErgebnisse(pfad); });
    EXPECT_FALSE(dok.GetPartie(0, 0)->Fertig);
    EXPECT_FALSE(dok.GetPartie(0, 1)->Fertig);
}

// Ein Stand, den der Ergebnisdialog nicht annähme, in der ersten Zeile: auch die Importe mit Hin- und
// Rückspiel und mit Sätzen buchen nichts.
TEST(RundenErgebnisImport, StandAusserhalbBuchtNichts) {
    kvtest::TestUmgebung u;
    kvtest::TempOrdner ordner;
    RndHRDok hr(&u);
    ASSERT_TRUE(hr.ErstelleNeu(Einstellungen(RndHRDok::Modus, 4)));
    const wchar_t* namen[] = {L"A", L"B", L"C", L"D"};
    for (int n = 0; n < 4; ++n) ASSERT_TRUE(hr.BenenneTeilnehmer(n, namen[n]));
    PruefeAblehnungen(hr, u, ordner,
                      {{"über 999", L"hr1.csv", Bom + L"C,D,1000:0,0\nA,B,1:0,0\n", IDOK, L"Fehler Import"},
                       {"negativ", L"hr2.csv", Bom + L"C,D,0:-3,0\nA,B,1:0,0\n", IDOK, L"Fehler Import"}},
                      [](RndHRDok& d, const KvStringW& pfad) { return d.ImportiereErgebnisse(pfad); });
    EXPECT_FALSE(hr.GetPartie(0, 0)->Fertig);

    kvtest::TempOrdner satzOrdner;
    SatzTurnierDok satz(&u);
    ModusEinstellungen e = Einstellungen(SatzTurnierDok::Modus, 4);
    e.SatzBestOf = 3;
    ASSERT_TRUE(satz.ErstelleNeu(e));
    ASSERT_TRUE(satz.SetzePlatz(0, 0, 1, L"Anna"));
    ASSERT_TRUE(satz.SetzePlatz(0, 0, 2, L"Berta"));
    PruefeAblehnungen(
        satz, u, satzOrdner,
        {{"über 999", L"s1.csv", Bom + L"Anna,Berta\nSatz 1,1000:3\nSatz 2,11:5\n", IDOK, L"Fehler Import"}},
        [](SatzTurnierDok& d, const KvStringW& pfad) { return d.ImportiereErgebnisse(pfad); });
    EXPECT_FALSE(satz.GetPartie(0, 0)->Saetze[0].SatzFertig);
}

// Ein maskiertes Spiel bekommt seine Tore, aber kein Ergebnis.
TEST(RndHRErgebnisImport, MaskiertesSpielNurTore) {
    kvtest::TestUmgebung u;
    kvtest::TempOrdner ordner;
    RndHRDok dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(RndHRDok::Modus, 4)));
    const wchar_t* namen[] = {L"A", L"B", L"C", L"D"};
    for (int n = 0; n < 4; ++n) ASSERT_TRUE(dok.BenenneTeilnehmer(n, namen[n]));
    for (int m = 0; m < 2; ++m) {
        ASSERT_TRUE(dok.SetzeSeite(0, m, 1, 2 * m));
        ASSERT_TRUE(dok.SetzeSeite(0, m, 2, 2 * m + 1));
    }
    ASSERT_TRUE(dok.SetzeMaskiert(0, 1, true));
    const std::wstring pfad = ordner.Datei(L"hr.csv");
    ASSERT_TRUE(kvtest::SchreibeUtf16(pfad, Bom + L"A,B,1:0,0\nC,D,2:0,0\nTreffer,1\nT,1,0,3,0,0,0\nEnd\n"));
    ASSERT_TRUE(dok.ImportiereErgebnisse(KvStringW(pfad.c_str())));
    EXPECT_TRUE(dok.GetPartie(0, 0)->Fertig);
    EXPECT_EQ(dok.GetPartie(0, 0)->ToreHeim, 1);
    EXPECT_FALSE(dok.GetPartie(0, 1)->Fertig);
    EXPECT_EQ(dok.GetPartie(0, 1)->Treffer.GetAnzahlElemente(), 1);
}

// Jede Zeilenform der Ergebnisdateien mit einem Spiel und mit Hin- und Rückspiel: gebucht wird Zeile für
// Zeile; bloße Zeilenvorschübe und Zeilen nur aus Kommas zählen nicht, die leere Zeile einer CR-LF-Datei und
// eine Zeile ohne Namen oder Ergebnis beenden die Liste (die Zeilen danach nennt eine Meldung), eine Zeile
// ohne Spiel im Plan wird übergangen und genannt, ein Stand außerhalb von 0 bis 999 hält mit Meldung der
// Zeile an, ein Torblock ohne "End" lässt A–B seine Tore, nicht das Ergebnis. Was davor stand, bleibt, und
// das Dokument lässt sich danach speichern.
TEST(RundenErgebnisImport, Zeilenformen) {
    struct Fall {
        const char* name;
        std::wstring text;
        bool ab, cd;    // gebucht
        int meldeZeile; // 0: keine Meldung
        int toreAB = 0;
        const wchar_t* nichtGebucht = nullptr;
    };
    const Fall faelle[] = {
        {"gut", L"A,B,2:1,0\nC,D,3:0,0\n", true, true, 0},
        {"leere LF-Zeile", L"A,B,2:1,0\n\nC,D,3:0,0\n", true, true, 0},
        {"mehrere leere LF-Zeilen", L"A,B,2:1,0\n\n\n\nC,D,3:0,0\n", true, true, 0},
        {"Zeile nur aus Kommas", L"A,B,2:1,0\n,,,\nC,D,3:0,0\n", true, true, 0},
        {"leere CR-LF-Zeile", L"A,B,2:1,0\r\n\r\nC,D,3:0,0\r\n", true, false, 0, 0, L"3"},
        {"CR allein zwischen LF", L"A,B,2:1,0\n\r\nC,D,3:0,0\n", true, false, 0, 0, L"3"},
        {"kurze Zeile ohne Ergebnis", L"A,B,2:1,0\nC,D\nC,D,3:0,0\n", true, false, 0, 0, L"2, 3"},
        // Mehrere Kommas trennen wie eines: ohne Heim rückt alles auf, und die Zeile hat kein Ergebnis mehr.
        {"leere Seite", L",B,2:1,0\nC,D,3:0,0\n", false, false, 0, 0, L"1, 2"},
        {"unbekannter Name", L"X,B,2:1,0\nC,D,3:0,0\n", false, true, 0, 0, L"1"},
        // Ohne Spiel wird auch "Treffer" übergangen; die Torzeile hat kein Ergebnis und beendet die Liste.
        {"unbekannter Name mit Torblock", L"A,B,2:1,0\nX,B,1:0,0\nTreffer,1\nX,1,0,5,0,0,0\nEnd\nC,D,3:0,0\n",
         true, false, 0, 0, L"2\u20136"},
        {"Notiz am Ende", L"A,B,2:1,0\nC,D,3:0,0\nExportiert am 1.3.2025\n", true, true, 0, 0, L"3"},
        {"falscher Stand in der Mitte", L"A,B,2:1,0\nC,D,1000:0,0\nC,D,3:0,0\n", true, false, 2},
        {"Torblock ohne End", L"A,B,2:1,0\nTreffer,1\nX,1,0,5,0,0,0\nC,D,3:0,0\n", false, false, 4, 1},
        {"Torblock abgeschnitten", L"C,D,3:0,0\nA,B,2:1,0\nTreffer,2\nX,1,0,5,0,0,0\n", false, true, 4, 1},
    };
    const wchar_t* namen[] = {L"A", L"B", L"C", L"D"};
    for (int art = 0; art < 2; ++art)
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.name) + (art ? ", Hin und Rück" : ", ein Spiel"));
            kvtest::TestUmgebung u;
            kvtest::TempOrdner ordner;
            const std::wstring pfad = ordner.Datei(L"ergebnisse.csv");
            ASSERT_TRUE(kvtest::SchreibeUtf16(pfad, Bom + f.text));
            // Gespielt ist: Fertig, Stand und Tore von A–B und C–D, gleich für beide Arten.
            auto pruefe = [&](auto& dok, const auto* ab, const auto* cd) {
                u.Meldungen.clear(); // die Frage nach dem Spiel um Platz 3
                EXPECT_TRUE(dok.ImportiereErgebnisse(KvStringW(pfad.c_str())) || !(f.ab || f.cd || f.toreAB));
                EXPECT_EQ(ab->Fertig, f.ab);
                EXPECT_EQ(ab->ToreHeim, f.ab ? 2 : 0);
                EXPECT_EQ(ab->Treffer.GetAnzahlElemente(), f.toreAB);
                EXPECT_EQ(cd->Fertig, f.cd);
                EXPECT_EQ(cd->ToreHeim, f.cd ? 3 : 0);
                PruefeMeldung(u, f.meldeZeile, f.nichtGebucht);
                EXPECT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"danach.dat").c_str()), 1);
            };
            if (art == 0) {
                RndDok dok(&u);
                ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(RndDok::Modus, 4)));
                for (int i = 0; i < 4; ++i)
                    ASSERT_TRUE(dok.SetzePlatz(0, i / 2, 1 + i % 2, namen[i]));
                pruefe(dok, dok.GetPartie(0, 0), dok.GetPartie(0, 1));
            } else {
                RndHRDok dok(&u);
                ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(RndHRDok::Modus, 4)));
                for (int n = 0; n < 4; ++n)
                    ASSERT_TRUE(dok.BenenneTeilnehmer(n, namen[n]));
                for (int m = 0; m < 2; ++m) {
                    ASSERT_TRUE(dok.SetzeSeite(0, m, 1, 2 * m));
                    ASSERT_TRUE(dok.SetzeSeite(0, m, 2, 2 * m + 1));
                }
                pruefe(dok, dok.GetPartie(0, 0), dok.GetPartie(0, 1));
            }
        }
}

// Jede Zeilenform der Satzdateien, wie oben: gebucht wird Satz für Satz; gleiche Punkte und ein Stand
// außerhalb von 0 bis 999 halten mit Meldung der Zeile an, "Satz 0" und die leere Zeile einer CR-LF-Datei
// beenden die Liste, eine Paarung oder ein Satz, den der Plan nicht hat, wird übergangen; eine Meldung nennt,
// was nicht übernommen wurde.
TEST(SatzErgebnisImport, Zeilenformen) {
    struct Fall {
        const char* name;
        std::wstring text;
        bool ab, cd; // Satz 1 gebucht
        int meldeZeile;
        const wchar_t* nichtGebucht = nullptr;
    };
    const Fall faelle[] = {
        {"gut", L"A,B\nSatz 1,11:5\nC,D\nSatz 1,11:3\n", true, true, 0},
        {"leere LF-Zeile", L"A,B\nSatz 1,11:5\n\nC,D\nSatz 1,11:3\n", true, true, 0},
        {"leere LF-Zeile zwischen Sätzen", L"C,D\nSatz 1,11:3\n\nA,B\n\nSatz 1,11:5\n", true, true, 0},
        {"leere CR-LF-Zeile", L"A,B\r\nSatz 1,11:5\r\n\r\nC,D\r\nSatz 1,11:3\r\n", true, false, 0, L"4, 5"},
        {"Satz 0", L"A,B\nSatz 1,11:5\nSatz 0,3:1\nC,D\nSatz 1,11:3\n", true, false, 0, L"3\u20135"},
        {"unbekannte Paarung", L"X,Y\nSatz 1,11:5\nC,D\nSatz 1,11:3\n", false, true, 0, L"1, 2"},
        {"Satz über das Best-of", L"A,B\nSatz 1,11:5\nSatz 4,11:0\nC,D\nSatz 1,11:3\n", true, true, 0, L"3"},
        {"Notiz am Ende", L"A,B\nSatz 1,11:5\nC,D\nSatz 1,11:3\nExportiert am 1.3.2025\n", true, true, 0,
         L"5"},
        {"gleiche Punkte in der Mitte", L"A,B\nSatz 1,11:5\nC,D\nSatz 1,8:8\nSatz 2,11:3\n", true, false, 4},
        {"Stand über 999", L"A,B\nSatz 1,11:5\nC,D\nSatz 1,1000:3\n", true, false, 4},
    };
    const wchar_t* namen[] = {L"A", L"B", L"C", L"D"};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        kvtest::TestUmgebung u;
        kvtest::TempOrdner ordner;
        const std::wstring pfad = ordner.Datei(L"saetze.csv");
        ASSERT_TRUE(kvtest::SchreibeUtf16(pfad, Bom + f.text));
        SatzTurnierDok dok(&u);
        ModusEinstellungen e = Einstellungen(SatzTurnierDok::Modus, 4);
        e.SatzBestOf = 3;
        ASSERT_TRUE(dok.ErstelleNeu(e));
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(dok.SetzePlatz(0, i / 2, 1 + i % 2, namen[i]));
        EXPECT_TRUE(dok.ImportiereErgebnisse(KvStringW(pfad.c_str())));
        EXPECT_EQ(dok.GetPartie(0, 0)->Saetze[0].SatzFertig, f.ab);
        EXPECT_EQ(dok.GetPartie(0, 0)->SaetzeHeim, f.ab ? 1 : 0);
        EXPECT_EQ(dok.GetPartie(0, 1)->Saetze[0].SatzFertig, f.cd);
        EXPECT_EQ(dok.GetPartie(0, 1)->Saetze[0].PunkteHeim, f.cd ? 11 : 0);
        PruefeMeldung(u, f.meldeZeile, f.nichtGebucht);
        EXPECT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"danach.stz").c_str()), 1);
    }
}

// Sätze: best of 3 mit 11:5, 9:11, 11:7 gibt 2:1; "Satz 4" gibt es nicht; gleiche Punkte halten den Import
// an.
TEST(SatzErgebnisImport, SaetzeZaehlen) {
    kvtest::TestUmgebung u;
    kvtest::TempOrdner ordner;
    SatzTurnierDok dok(&u);
    ModusEinstellungen e = Einstellungen(SatzTurnierDok::Modus, 4);
    e.SatzBestOf = 3;
    ASSERT_TRUE(dok.ErstelleNeu(e));
    ASSERT_TRUE(dok.SetzePlatz(0, 0, 1, L"Anna"));
    ASSERT_TRUE(dok.SetzePlatz(0, 0, 2, L"Berta"));
    ASSERT_TRUE(dok.SetzePlatz(0, 1, 1, L"Clara"));
    ASSERT_TRUE(dok.SetzePlatz(0, 1, 2, L"Dora"));
    const std::wstring pfad = ordner.Datei(L"saetze.CSV");
    ASSERT_TRUE(kvtest::SchreibeUtf16(pfad, Bom + L"Anna,Berta\nSatz 1,11:5\nSatz 2,9:11\nSatz 3,11:7\nSatz 4,11:0\n"
                                                L"Clara,Dora\nSatz 1,8:8\nSatz 0,11:0\nSatz 1,11:2\n"));
    ASSERT_TRUE(dok.ImportiereErgebnisse(KvStringW(pfad.c_str())));
    const SatzRundenPartie& ab = *dok.GetPartie(0, 0);
    EXPECT_EQ(ab.SaetzeHeim, 2);
    EXPECT_EQ(ab.SaetzeGast, 1);
    const SatzRundenPartie& cd = *dok.GetPartie(0, 1);
    EXPECT_EQ(cd.SaetzeHeim + cd.SaetzeGast, 0);
    EXPECT_FALSE(cd.Saetze[0].SatzFertig);

    // Ein Satz, der schon fertig ist, wird neu gezählt.
    ASSERT_TRUE(kvtest::SchreibeUtf16(pfad, Bom + L"Anna,Berta\nSatz 3,5:11\n"));
    ASSERT_TRUE(dok.ImportiereErgebnisse(KvStringW(pfad.c_str())));
    EXPECT_EQ(dok.GetPartie(0, 0)->SaetzeHeim, 1);
    EXPECT_EQ(dok.GetPartie(0, 0)->SaetzeGast, 2);

    // Nur ".csv" (in jeder Schreibweise).
    const std::wstring txt = ordner.Datei(L"saetze.txt");
    ASSERT_TRUE(kvtest::SchreibeUtf16(txt, Bom + L"Clara,Dora\nSatz 1,11:2\n"));
    EXPECT_FALSE(dok.ImportiereErgebnisse(KvStringW(txt.c_str())));
    EXPECT_EQ(dok.GetPartie(0, 1)->SaetzeHeim, 0);

    // Ein Satz, der noch nicht im Spiel ist (Satz 3 vor Satz 2), wird gebucht, nicht still verworfen: er
    // kommt ins Spiel und zählt, 2:1.
    ASSERT_TRUE(kvtest::SchreibeUtf16(pfad, Bom + L"Clara,Dora\nSatz 1,11:5\nSatz 3,11:7\nSatz 2,5:11\n"));
    u.Meldungen.clear();
    ASSERT_TRUE(dok.ImportiereErgebnisse(KvStringW(pfad.c_str())));
    EXPECT_TRUE(u.Meldungen.empty()) << kvtest::Utf8(u.Titel());
    const SatzRundenPartie& spaet = *dok.GetPartie(0, 1);
    EXPECT_EQ(spaet.SaetzeHeim, 2);
    EXPECT_EQ(spaet.SaetzeGast, 1);
    for (long long i = 0; i < 3; ++i) {
        EXPECT_TRUE(spaet.Saetze[i].Aktiv) << i;
        EXPECT_TRUE(spaet.Saetze[i].SatzFertig) << i;
    }
    EXPECT_EQ(spaet.Saetze[2].PunkteHeim, 11);
    EXPECT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"spaet.stz").c_str()), 1);
    EXPECT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"spaet2.stz").c_str()), 1);
    SatzTurnierDok wieder(&u);
    ASSERT_EQ(wieder.OnOpenDokument(ordner.Datei(L"spaet.stz").c_str()), 1);
    EXPECT_EQ(wieder.GetPartie(0, 1)->SaetzeHeim, 2);
    EXPECT_EQ(wieder.GetPartie(0, 1)->SaetzeGast, 1);

    // Gleiche Punkte für einen fertigen Satz: abgelehnt, bevor der Satz neu gezählt würde; alle Sätze
    // bleiben.
    PruefeAblehnungen(
        dok, u, ordner,
        {{"gleiche Punkte", L"gleich.csv", Bom + L"Anna,Berta\nSatz 1,5:5\n", IDOK, L"Fehler Import"}},
        [](SatzTurnierDok& d, const KvStringW& pfad) { return d.ImportiereErgebnisse(pfad); });
    EXPECT_EQ(dok.GetPartie(0, 0)->SaetzeGast, 2);
}

} // namespace
