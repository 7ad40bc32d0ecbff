// CSV-Importe der Runden mit einem Spiel und mit Hin- und Rückspiel: eine Runde (Runde 1 fragt und ersetzt
// alles, spätere lassen begonnene Spiele stehen) und die Teilnehmerliste. Jede Ablehnung meldet sich, und das
// gespeicherte Dokument ist danach Byte für Byte wie vorher.
#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/RndHRDok.h"

#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <string>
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

ModusEinstellungen Einstellungen(int modus, int n) {
    ModusEinstellungen e;
    e.Modus = modus;
    e.FeldGroesse = n;
    e.Titel = L"Pokal";
    return e;
}

TEST(RndImport, RundeUndTeilnehmer) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    RndDok dok(&u);
    u.Antworten = {IDNO};
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(RndDok::Modus, 8)));
    const wchar_t* namen[] = {L"Aue", L"Jena", L"Ulm", L"Kiel", L"Hof", L"Gera", L"Suhl", L"Zeitz"};
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(dok.AddTeilnehmer(namen[i]));
        ASSERT_TRUE(dok.SetzePlatz(0, i / 2, 1 + i % 2, namen[i]));
    }
    ASSERT_EQ(dok.TrageErgebnisEin(0, 0, 2, 1, RndEntscheidung::Normal, true), RndDok::Eingetragen);
    ASSERT_TRUE(dok.SetzePlatz(1, 0, 1, L"Aue"));
    ASSERT_TRUE(dok.SetzeLaufend(1, 0, 1, 0));

    const std::wstring runde2 = Bom + L"Runde,2\r\n1.5.2026, 18:00, Ulm, Kiel\r\n2.5.2026, 18:00, Hof, Suhl\r\n";
    const std::vector<Fall> faelle = {
        {"Runde zu groß", L"r.csv", Bom + L"Runde,4\r\n", IDOK, L"Kein Import"},
        {"Endung txt", L"r.txt", runde2, IDOK, L"Fehler Import"},
        {"Datei fehlt", nullptr, L"", IDOK, L"Dateifehler"},
        {"leer", L"r.csv", L"", IDOK, L"Fehler Import"},
        {"Name nicht in Runde 1", L"r.csv", Bom + L"Runde,2\r\n1.5.2026, 18:00, Ulm, Kiel\r\n2.5.2026, 18:00, Hof, Rom\r\n",
         IDOK, L"Fehler Import"},
        {"zu wenige Spiele", L"r.csv", Bom + L"Runde,2\r\n1.5.2026, 18:00, Ulm, Kiel\r\n", IDOK, L"Fehler Import"},
        {"Runde 1 abgelehnt", L"r.csv",
         Bom + L"Runde,1\r\n1.5.2026, 18:00, A1, A2\r\n1.5.2026, 18:00, A3, A4\r\n1.5.2026, 18:00, A5, A6\r\n"
               L"1.5.2026, 18:00, A7, A8\r\n",
         IDNO, L"Import"},
        {"Teilnehmer: 4", L"t.csv", Bom + L"Rundenteilnehmer,4\r\nAue\r\nJena\r\nUlm\r\nKiel\r\n", IDYES,
         L"Fehler Import"},
    };
    PruefeAblehnungen(dok, u, ordner, faelle, [](RndDok& d, const KvStringW& pfad) {
        return pfad.Find(L"t.csv") != KvStringW::npos ? d.ImportiereTeilnehmer(pfad) : d.ImportiereRunde(pfad);
    });

    // Runde 2: das laufende Spiel bleibt, das andere bekommt Namen und Anstoß.
    ASSERT_TRUE(kvtest::SchreibeUtf16(ordner.Datei(L"r2.csv"), runde2));
    ASSERT_TRUE(dok.ImportiereRunde(ordner.Datei(L"r2.csv").c_str())) << kvtest::Utf8(u.Titel());
    EXPECT_EQ(Text(dok.GetPartie(1, 0)->Heim), L"Aue");
    EXPECT_TRUE(dok.GetPartie(1, 0)->Laeuft);
    EXPECT_EQ(Text(dok.GetPartie(1, 1)->Gast), L"Suhl");
    EXPECT_EQ(dok.GetPartie(1, 1)->Anstoss.tm_mday, 2);

    // Runde 1 nach "Ja": die Namen der Datei, spätere Runden und Siegerlisten leer.
    ASSERT_TRUE(kvtest::SchreibeUtf16(ordner.Datei(L"r1.csv"), faelle[6].text));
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
    for (const wchar_t* n : namen) liste += std::wstring(n) + L"\r\n";
    ASSERT_TRUE(kvtest::SchreibeUtf16(ordner.Datei(L"t.csv"), liste));
    u.Antworten = {IDYES};
    dok.SetAenderungsStatus(0);
    ASSERT_TRUE(dok.ImportiereTeilnehmer(ordner.Datei(L"t.csv").c_str()));
    EXPECT_EQ(Text(dok.GetPartie(0, 2)->Heim), L"Hof");
    EXPECT_EQ(dok.GetTeilnehmer().size(), 8u);
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
}

TEST(RndHRImport, RundeUndTeilnehmer) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    RndHRDok dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(RndHRDok::Modus, 8)));
    const wchar_t* namen[] = {L"Aue", L"Jena", L"Ulm", L"Kiel", L"Hof", L"Gera", L"Suhl", L"Zeitz"};
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(dok.BenenneTeilnehmer(i, namen[i]));
    ASSERT_TRUE(dok.SetzeSeite(2, 0, 1, 0));
    ASSERT_TRUE(dok.SetzeLaufend(2, 0, 1, 0));
    ASSERT_TRUE(dok.SetzeMaskiert(3, 1, true));

    const std::wstring runde1 = Bom + L"Runde,1\r\n1.5.2026, 18:00, B1, B2\r\n1.5.2026, 18:00, B3, B4\r\n"
                                      L"1.5.2026, 18:00, B5, B6\r\n1.5.2026, 18:00, B7, B8\r\n";
    const std::vector<Fall> faelle = {
        {"Runde 2", L"r.csv", Bom + L"Runde,2\r\n", IDOK, L"Kein Import"},
        {"Runde 4", L"r.csv", Bom + L"Runde,4\r\n", IDOK, L"Kein Import"},
        {"Runde 1 zu kurz", L"r.csv", Bom + L"Runde,1\r\n1.5.2026, 18:00, B1, B2\r\n", IDYES, L"Partien"},
        {"Runde 1 doppelt", L"r.csv", Bom + L"Runde,1\r\n1.5.2026, 18:00, B1, B2\r\n1.5.2026, 18:00, B3, B1\r\n"
                                           L"1.5.2026, 18:00, B5, B6\r\n1.5.2026, 18:00, B7, B8\r\n",
         IDYES, L"Fehler Import"},
        {"Runde 3 unbekannt", L"r.csv", Bom + L"Runde,3\r\n1.5.2026, 18:00, Aue, Rom\r\n", IDOK, L"Fehler Import"},
        {"Runde 1 abgelehnt", L"r.csv", runde1, IDNO, L"Import"},
        {"Teilnehmer: 4", L"t.csv", Bom + L"Rundenteilnehmer,4\r\nAue\r\nJena\r\nUlm\r\nKiel\r\n", IDYES,
         L"Fehler Import"},
        {"Teilnehmer txt", L"t.txt", Bom + L"Rundenteilnehmer,8\r\n", IDYES, L"Fehler Import"},
    };
    PruefeAblehnungen(dok, u, ordner, faelle, [](RndHRDok& d, const KvStringW& pfad) {
        return pfad.Find(L"\\t.") != KvStringW::npos ? d.ImportiereTeilnehmer(pfad) : d.ImportiereRunde(pfad);
    });

    // Runde 3 (das Halbfinale): das laufende Spiel bleibt, das andere bekommt Namen; sein Rückspiel ist
    // ausmaskiert und spiegelt nur die Seiten.
    ASSERT_TRUE(kvtest::SchreibeUtf16(ordner.Datei(L"r3.csv"),
                                      Bom + L"Runde,3\r\n1.5.2026, 18:00, Ulm, Kiel\r\n2.5.2026, 18:00, Hof, Suhl\r\n"));
    ASSERT_TRUE(dok.ImportiereRunde(ordner.Datei(L"r3.csv").c_str())) << kvtest::Utf8(u.Titel());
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

} // namespace
