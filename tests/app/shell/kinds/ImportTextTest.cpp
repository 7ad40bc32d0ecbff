// Das Gerüst der Zeilenimporte an einer kleinen Probeart, über echte Dateien: Zeilenenden und leere Zeilen
// wie ein Editor sie schreibt, die Nummer der ersten falschen Zeile in der Meldung, Blöcke über mehrere
// Zeilen, die Prüfung je Satz und über alle Sätze, und eine Buchung nur, wenn jede Zeile stimmte.
#include "app/shell/kinds/ImportText.h"
#include "app/shell/kinds/TurnierDokument.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace importtext;

// Zeilen "Name,Zahl"; ein Block "Tore,n" mit n Zeilen danach gehört zur Zeile davor. Mit Kopf steht vorn
// "Probe". Ein Name "?" meldet die Art selbst, ein Name "!" scheitert ohne Grund; "-" nennt nichts Bekanntes
// (übergangen), "." beendet die Datei, "=" bucht sich und beendet sie dann.
class Probe : public TurnierDokument {
public:
    struct Satz {
        std::wstring Name;
        int Zahl = 0;
        int Tore = 0;
    };
    using TurnierDokument::TurnierDokument;
    void ZaehleNeu() override { ++Zaehlungen; }

    bool Lese(const std::wstring& pfad, bool mitKopf, Buchung weise = Buchung::GanzeDatei,
              Kommazeilen komma = Kommazeilen::WieLeereZeile, bool leereEndet = false) {
        Import<Satz> imp;
        imp.Weise = weise;
        imp.KommaZeile = komma;
        imp.LeereZeileEndet = leereEndet;
        if (mitKopf)
            imp.Kopf = [](Leser& l) {
                if (!l.Nimm() || Trimme(l.Text(), L" ") != L"Probe")
                    return l.Falsch(L"zuerst kommt \"Probe\"");
                return true;
            };
        imp.Lies = [this](Leser& l, std::vector<Satz>& saetze) {
            Satz s;
            s.Name = std::wstring(Trimme(Feld(l.Text(), 0), L" "));
            if (s.Name == L"!") return false;
            if (s.Name == L"-") return l.Uebergehe();
            if (s.Name == L".") return l.Beende();
            if (s.Name == L"=") {
                saetze.push_back(s);
                return l.Beende();
            }
            if (s.Name == L"?") {
                Melde(L"Unbekannt", L"Eigene Meldung", MB_OK);
                return l.Gemeldet();
            }
            const std::wstring_view zahl = Trimme(Feld(l.Text(), 1), L" ");
            if (s.Name.empty() || NurZiffern(zahl).size() != zahl.size() || zahl.empty())
                return l.Falsch(L"Name und Zahl erwartet");
            s.Zahl = Zahl(zahl);
            const Zeile* block = l.Folgende();
            if (block && Enthaelt(block->Text, L"Tore")) {
                l.Nimm();
                for (int k = Ziffern(Feld(l.Text(), 1)); k > 0; --k, ++s.Tore)
                    if (!l.Nimm()) return l.Falsch(L"der Torblock ist zu kurz");
            }
            saetze.push_back(s);
            return true;
        };
        // Die Eingabeprüfung je Satz: hier die Grenze eines Spielstands.
        imp.Pruefe = [](Leser& l, const Satz& s) { return s.Zahl <= 999 || l.Falsch(L"höchstens 999"); };
        imp.PruefeAlle = [](Leser& l, const std::vector<Satz>& saetze) {
            for (size_t i = 0; i < saetze.size(); ++i)
                for (size_t j = 0; j < i; ++j)
                    if (saetze[i].Name == saetze[j].Name)
                        return l.Falsch(static_cast<int>(i) + 1, L"doppelt");
            return true;
        };
        imp.Buche = [this](std::vector<Satz>& saetze) {
            ++Buchungen;
            Gebucht.insert(Gebucht.end(), saetze.begin(), saetze.end());
            Geaendert(aenderung::Plan);
            return true;
        };
        return Importiere(pfad.c_str(), {4096}, imp);
    }

    // Ein Import, der die Datei ganz liest, mit einem Importtyp aus diesem Test.
    template <class Typ> bool LeseGanz(const std::wstring& pfad, Typ& typ) {
        return ImportiereGanz(pfad.c_str(), 4096, typ);
    }

    std::vector<Satz> Gebucht;
    int Buchungen = 0;
    int Zaehlungen = 0;
};

// Importtypen für die ganze Datei: gut ist ein Text, der mit "Probe" beginnt, sonst ist Zeile 1 falsch. Jeder
// Schritt schreibt sich in Folge; Pruefe lässt durch, was Gilt sagt.
struct GanzOhnePruefung {
    bool Lies(const KvStringW& text, int& zeile, KvStringW& grund) {
        Folge.push_back(L"Lies");
        zeile = 1;
        grund = L"zuerst kommt \"Probe\"";
        return std::wstring_view(text.getData()).starts_with(L"Probe");
    }
    bool Buche() {
        Folge.push_back(L"Buche");
        return true;
    }
    std::vector<std::wstring> Folge;
};
struct GanzMitPruefung : GanzOhnePruefung {
    bool Pruefe() {
        Folge.push_back(L"Pruefe");
        return Gilt;
    }
    bool Gilt = true;
};

struct ImportTextTest : ::testing::Test {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    Probe dok{&u};

    std::wstring Datei(const std::wstring& text) {
        const std::wstring pfad = ordner.Datei(L"probe.csv");
        EXPECT_TRUE(kvtest::SchreibeUtf16(pfad, L"\xFEFF" + text));
        return pfad;
    }
    static std::wstring Meldung(int zeile, const wchar_t* grund) {
        return L"Falsches Format der Importdatei in Zeile " + std::to_wstring(zeile) + L": " + grund +
               L"\nEs wurde nichts übernommen.";
    }
};

} // namespace

// Gute und falsche Dateien: wie viele Sätze gebucht werden, sonst Zeile und Grund der Meldung. Die
// Zeilennummer zählt wie ein Editor: leere Zeilen mit, "\r\n" als ein Ende, "\r" und "\n" allein auch.
TEST_F(ImportTextTest, GuteUndFalscheDateien) {
    struct Fall {
        const char* was;
        const wchar_t* text;
        bool kopf;
        int saetze; // gebucht, wenn zeile 0 ist
        int zeile;
        const wchar_t* grund;
    };
    const Fall faelle[] = {
        {"CR LF", L"a,1\r\nb,2\r\n", false, 2, 0, L""},
        {"nur LF, ohne letztes Ende", L"a,1\nb,2", false, 2, 0, L""},
        {"nur CR", L"a,1\rb,2\r", false, 2, 0, L""},
        {"gemischt, leere Zeilen", L"a,1\r\n\r\n \t\nb,2\rc,3\r\n", false, 3, 0, L""},
        {"Fehler nach leeren Zeilen", L"a,1\r\n\r\n \t\r\nb,x\r\n", false, 0, 4, L"Name und Zahl erwartet"},
        {"CR CR sind zwei Enden", L"a,1\r\rb,\r", false, 0, 3, L"Name und Zahl erwartet"},
        {"LF CR sind zwei Enden", L"a,1\n\rb,\n", false, 0, 3, L"Name und Zahl erwartet"},
        {"Fehler in der letzten Zeile", L"a,1\nb,2\nc,3\n,4", false, 0, 4, L"Name und Zahl erwartet"},
        {"Block", L"a,1\nTore,2\nx\ny\nb,2\n", false, 2, 0, L""},
        {"Block zu kurz", L"a,1\nTore,3\nx\n\n", false, 0, 3, L"der Torblock ist zu kurz"},
        {"Fehler nach einem Block", L"a,1\nTore,1\nx\nb\n", false, 0, 4, L"Name und Zahl erwartet"},
        {"Prüfung je Satz", L"a,1\nb,1000\nc,x\n", false, 0, 2, L"höchstens 999"},
        {"Prüfung über alle", L"a,1\nb,2\na,3\n", false, 0, 3, L"doppelt"},
        {"Leser ohne Grund", L"a,1\n\n!,2\n", false, 0, 3, L""},
        {"mit Kopf", L"\r\nProbe\r\na,1\r\n", true, 1, 0, L""},
        {"Kopf fehlt", L"a,1\r\n", true, 0, 1, L"zuerst kommt \"Probe\""},
        {"nur Kopf", L"Probe\r\n", true, 0, 0, L""},
        {"nur leere Zeilen", L"\r\n \r\n", true, 0, 1, L"zuerst kommt \"Probe\""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Probe probe(&u);
        u.Meldungen.clear();
        const bool gelesen = probe.Lese(Datei(f.text), f.kopf);
        EXPECT_EQ(gelesen, f.zeile == 0);
        if (f.zeile == 0) {
            EXPECT_TRUE(u.Meldungen.empty());
            EXPECT_EQ(probe.Gebucht.size(), static_cast<size_t>(f.saetze));
            EXPECT_EQ(probe.Buchungen, 1);
        } else {
            ASSERT_EQ(u.Meldungen.size(), 1u);
            EXPECT_EQ(u.Meldungen[0].text, Meldung(f.zeile, f.grund));
            EXPECT_EQ(u.Meldungen[0].titel, L"Fehler Import");
            EXPECT_EQ(probe.Buchungen, 0);
            EXPECT_EQ(probe.GetAenderungsStatus(), 0);
        }
    }
}

// Was ein Import nicht bucht, ohne zu scheitern, sagt eine Meldung am Ende: übergangene Zeilen und die nicht
// leeren an oder hinter einem vorzeitigen Ende. Leere Zeilen und Kommazeilen am Schluss sagen nichts; eine
// Kommazeile tut, was die Art für sie sagt.
TEST_F(ImportTextTest, NichtGebuchteZeilenNenntDieMeldung) {
    const Kommazeilen wieLeer = Kommazeilen::WieLeereZeile;
    struct Fall {
        const char* was;
        const wchar_t* text;
        Kommazeilen komma;
        bool leereEndet;
        std::vector<std::wstring> gebucht;
        const wchar_t* meldung; // leer: keine
    };
    const Fall faelle[] = {
        {"übergangen, weiter gelesen", L"a,1\n-,2\nb,3\n", wieLeer, false, {L"a", L"b"},
         L"Zeile 2 der Importdatei wurde nicht übernommen."},
        {"Ende an einer Zeile, Rest ungelesen", L"a,1\n.,0\nb,2\n\nc,3\n", wieLeer, false, {L"a"},
         L"Die Zeilen 2, 3, 5 der Importdatei wurden nicht übernommen."},
        {"Ende nach einer gebuchten Zeile", L"a,1\n=,5\nb,2\nc,3\nd,4\n", wieLeer, false, {L"a", L"="},
         L"Die Zeilen 3\u20135 der Importdatei wurden nicht übernommen."},
        {"Ende am Schluss sagt nichts", L"a,1\n=,5\n\r\n,,,\n", wieLeer, false, {L"a", L"="}, L""},
        {"leere Zeile endet, danach Zeilen", L"a,1\r\n\r\nb,2\r\n", wieLeer, true, {L"a"},
         L"Zeile 3 der Importdatei wurde nicht übernommen."},
        {"Kommazeile wie leer endet", L"a,1\n,,,,\nb,2\n", wieLeer, true, {L"a"},
         L"Zeile 3 der Importdatei wurde nicht übernommen."},
        {"Kommazeile übersprungen", L"a,1\n, ,\t,\nb,2\n\nc,3\n", Kommazeilen::Uebersprungen, true, {L"a", L"b"},
         L"Zeile 5 der Importdatei wurde nicht übernommen."},
        {"Kommazeile endet, sonst zählen leere nicht", L"a,1\n\nb,2\n,,\nc,3\n", Kommazeilen::Endet, false,
         {L"a", L"b"}, L"Zeile 5 der Importdatei wurde nicht übernommen."},
        {"Kommazeile am Schluss sagt nichts", L"a,1\n,,,\n,,\n", Kommazeilen::Endet, false, {L"a"}, L""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        for (Buchung weise : {Buchung::GanzeDatei, Buchung::Zeilenweise}) {
            Probe probe(&u);
            u.Meldungen.clear();
            EXPECT_TRUE(probe.Lese(Datei(f.text), false, weise, f.komma, f.leereEndet));
            std::vector<std::wstring> namen;
            for (const Probe::Satz& s : probe.Gebucht)
                namen.push_back(s.Name);
            EXPECT_EQ(namen, f.gebucht);
            if (*f.meldung) {
                ASSERT_EQ(u.Meldungen.size(), 1u);
                EXPECT_EQ(u.Meldungen[0].text, f.meldung);
                EXPECT_EQ(u.Meldungen[0].titel, L"Import");
            } else {
                EXPECT_TRUE(u.Meldungen.empty());
            }
        }
    }

    // Scheitert ein zeilenweiser Import später, nennt die Fehlermeldung die übergangenen Zeilen davor; bucht
    // er die ganze Datei, ist ohnehin nichts übernommen.
    u.Meldungen.clear();
    EXPECT_TRUE(dok.Lese(Datei(L"a,1\n-,2\nb,3\nc,x\n"), false, Buchung::Zeilenweise));
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].text, L"Falsches Format der Importdatei in Zeile 4: Name und Zahl erwartet\nDie "
                                   L"Zeilen davor wurden übernommen, außer diesen: 2.");
    u.Meldungen.clear();
    EXPECT_FALSE(dok.Lese(Datei(L"a,1\n-,2\nb,x\n"), false));
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].text, Meldung(3, L"Name und Zahl erwartet"));

    EXPECT_TRUE(ZeilenText({}) == L"");
    EXPECT_TRUE(ZeilenText({4}) == L"4");
    EXPECT_TRUE(ZeilenText({1, 2, 4, 7, 8, 9, 10}) == L"1, 2, 4, 7\u201310");
}

// Was ein Block liest, gehört zu seinem Satz; die Zeilen des Blocks werden keine eigenen Sätze.
TEST_F(ImportTextTest, BlockGehoertZumSatzDavor) {
    ASSERT_TRUE(dok.Lese(Datei(L"a,1\nTore,2\nb,9\nc,9\nd,4\nTore,0\ne,5\n"), false));
    ASSERT_EQ(dok.Gebucht.size(), 3u);
    EXPECT_EQ(dok.Gebucht[0].Name, L"a");
    EXPECT_EQ(dok.Gebucht[0].Tore, 2);
    EXPECT_EQ(dok.Gebucht[1].Name, L"d");
    EXPECT_EQ(dok.Gebucht[1].Tore, 0);
    EXPECT_EQ(dok.Gebucht[2].Name, L"e");
}

// Alles oder nichts: eine falsche Zeile irgendwo lässt den Stand, wie er war, auch das Änderungszeichen; eine
// gute Datei wird in einer Buchung ganz übernommen und einmal gemeldet.
TEST_F(ImportTextTest, AllesOderNichts) {
    ASSERT_TRUE(dok.Lese(Datei(L"alt,7\n"), false));
    dok.SetAenderungsStatus(0);
    for (const wchar_t* falsch : {L"a,1\nb,2\nc,3\nd\n", L"a,1\nb,1000\nc,3\n", L"a,1\nb,2\na,3\n"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(falsch)));
        u.Meldungen.clear();
        EXPECT_FALSE(dok.Lese(Datei(falsch), false));
        EXPECT_EQ(u.Meldungen.size(), 1u);
        ASSERT_EQ(dok.Gebucht.size(), 1u);
        EXPECT_EQ(dok.Gebucht[0].Name, L"alt");
        EXPECT_EQ(dok.Buchungen, 1);
        EXPECT_EQ(dok.GetAenderungsStatus(), 0);
    }
    u.Meldungen.clear();
    EXPECT_TRUE(dok.Lese(Datei(L"a,1\nb,2\nc,3\n"), false));
    EXPECT_EQ(dok.Gebucht.size(), 4u);
    EXPECT_EQ(dok.Buchungen, 2);
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    EXPECT_TRUE(u.Meldungen.empty());
}

// Zeilenweise: jede gute Zeile wird gleich gebucht und die Tabellen danach neu gezählt, die erste falsche
// hält an und sagt, dass die Zeilen davor übernommen sind; die Ansichten hören einmal davon. Ist schon die
// erste Zeile falsch, ist nichts übernommen und nichts geändert.
TEST_F(ImportTextTest, ZeilenweiseBleibtWasVorDerFalschenZeileStand) {
    int meldungen = 0;
    struct Zuhoerer : DokumentBeobachter {
        int* zahl = nullptr;
        void DokumentGeaendert(unsigned) override { ++*zahl; }
        void Auf(TurnierDokument* d) { Beobachte(d); }
    } zuhoerer;
    zuhoerer.zahl = &meldungen;
    zuhoerer.Auf(&dok);
    EXPECT_TRUE(dok.Lese(Datei(L"a,1\nb,2\nTore,1\nx\nc,x\nd,4\n"), false, Buchung::Zeilenweise));
    ASSERT_EQ(dok.Gebucht.size(), 2u);
    EXPECT_EQ(dok.Gebucht[1].Name, L"b");
    EXPECT_EQ(dok.Gebucht[1].Tore, 1);
    EXPECT_EQ(dok.Buchungen, 2);
    EXPECT_EQ(dok.Zaehlungen, 3);
    EXPECT_EQ(meldungen, 1);
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].text, L"Falsches Format der Importdatei in Zeile 5: Name und Zahl erwartet\nDie "
                                   L"Zeilen davor wurden übernommen.");

    dok.SetAenderungsStatus(0);
    u.Meldungen.clear();
    EXPECT_FALSE(dok.Lese(Datei(L"a,x\nb,2\n"), false, Buchung::Zeilenweise));
    EXPECT_EQ(dok.Buchungen, 2);
    EXPECT_EQ(dok.GetAenderungsStatus(), 0);
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].text, Meldung(1, L"Name und Zahl erwartet"));
    zuhoerer.Auf(nullptr);
}

// Der Import der ganzen Datei: nach einem Schritt, der scheitert, kommt keiner mehr; eine Datei, die sich nicht
// lesen lässt, meldet Zeile und Grund. Ohne Pruefe bucht, was sich lesen ließ.
TEST_F(ImportTextTest, GanzeDateiSchrittFuerSchritt) {
    const struct {
        const wchar_t* text;
        bool gilt;
        bool gebucht;
        std::vector<std::wstring> folge;
    } faelle[] = {
        {L"Probe\n", true, true, {L"Lies", L"Pruefe", L"Buche"}},
        {L"Probe\n", false, false, {L"Lies", L"Pruefe"}},
        {L"x\nProbe\n", true, false, {L"Lies"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(f.text)) + (f.gilt ? " gilt" : " gilt nicht"));
        u.Meldungen.clear();
        GanzMitPruefung typ;
        typ.Gilt = f.gilt;
        EXPECT_EQ(dok.LeseGanz(Datei(f.text), typ), f.gebucht);
        EXPECT_EQ(typ.Folge, f.folge);
        if (f.folge.size() == 1) {
            ASSERT_EQ(u.Meldungen.size(), 1u);
            EXPECT_EQ(u.Meldungen[0].text, Meldung(1, L"zuerst kommt \"Probe\""));
        } else {
            EXPECT_TRUE(u.Meldungen.empty());
        }
    }

    GanzOhnePruefung ohne;
    EXPECT_TRUE(dok.LeseGanz(Datei(L"Probe\n"), ohne));
    EXPECT_EQ(ohne.Folge, (std::vector<std::wstring>{L"Lies", L"Buche"}));
}

// Meldet die Art selbst, kommt keine zweite Meldung dazu; der erste Fehler bleibt der gemeldete.
TEST_F(ImportTextTest, EigeneMeldungUndErsterFehler) {
    EXPECT_FALSE(dok.Lese(Datei(L"a,1\n?,2\nb,x\n"), false));
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].titel, L"Eigene Meldung");
    EXPECT_EQ(dok.Buchungen, 0);

    KvArray<Zeile> zeilen;
    const KvStringW text(L"x\ny\n");
    ZerlegeZeilen(text, zeilen);
    Leser l(zeilen);
    ASSERT_TRUE(l.Nimm());
    EXPECT_FALSE(l.Falsch(L"erster"));
    EXPECT_FALSE(l.OhneSpeicher());
    EXPECT_FALSE(l.Falsch(2, L"zweiter"));
    EXPECT_EQ(l.GetFehler().Was, Fehler::InZeile);
    EXPECT_EQ(l.GetFehler().Zeile, 1);
    EXPECT_TRUE(l.GetFehler().Grund == L"erster");
}

namespace {

// Ein Importtyp, wie ihn die Arten schreiben: jeder Schritt eine Methode. Kopf verlangt "Probe", Pruefe
// höchstens 999, PruefeAlle höchstens drei Sätze; eine leere Zeile endet die Datei.
struct ProbeTyp {
    using Satz = int;
    static constexpr bool LeereZeileEndet = true;
    bool Kopf(Leser& l) { return (l.Nimm() && Trimme(l.Text(), L" ") == L"Probe") || l.Falsch(L"Kopf"); }
    bool Lies(Leser& l, std::vector<int>& saetze) {
        saetze.push_back(Zahl(l.Text()));
        return true;
    }
    bool Pruefe(Leser& l, const int& zahl) { return zahl <= 999 || l.Falsch(L"höchstens 999"); }
    bool PruefeAlle(Leser& l, const std::vector<int>& saetze) {
        return saetze.size() <= 3 || l.Falsch(L"zu viele");
    }
    bool Buche(std::vector<int>& saetze) {
        Gebucht = saetze;
        return true;
    }
    std::vector<int> Gebucht;
};

// Nur die beiden Schritte, die jeder Import hat.
struct NurLesenUndBuchen {
    using Satz = int;
    bool Lies(Leser& l, std::vector<int>& saetze) {
        saetze.push_back(Zahl(l.Text()));
        return true;
    }
    bool Buche(std::vector<int>& saetze) {
        Gebucht = saetze;
        return true;
    }
    std::vector<int> Gebucht;
};

// Ein Zeilenleser, den mehrere Arten teilen, als Basis: Satz, LeereZeileEndet, Kopf und Lies erbt der
// Importtyp der Art, der selbst nur bucht.
struct GeteilterProbeLeser {
    using Satz = int;
    static constexpr bool LeereZeileEndet = true;
    bool Kopf(Leser& l) { return (l.Nimm() && Trimme(l.Text(), L" ") == L"Probe") || l.Falsch(L"Kopf"); }
    bool Lies(Leser& l, std::vector<int>& saetze) {
        saetze.push_back(Zahl(l.Text()));
        return Zahl(l.Text()) <= 999 || l.Falsch(L"höchstens 999");
    }
};
struct BuchtNurSelbst : GeteilterProbeLeser {
    bool Buche(std::vector<int>& saetze) {
        Gebucht = saetze;
        return true;
    }
    std::vector<int> Gebucht;
};

struct SchrittFall {
    const wchar_t* text;
    int fehlerZeile; // 0: gebucht
    std::vector<int> gebucht;
};

// Jeder Fall mit einem frischen Typ durch das Gerüst: Erfolg, Fehlerzeile und was gebucht wurde.
template <class Typ>
void PruefeSchritte(const std::vector<SchrittFall>& faelle) {
    for (const SchrittFall& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(f.text)));
        Typ typ;
        Fehler fehler;
        EXPECT_EQ(Fuehre(Schritte(typ), KvStringW(f.text), fehler), f.fehlerZeile == 0);
        EXPECT_EQ(fehler.Zeile, f.fehlerZeile);
        EXPECT_EQ(typ.Gebucht, f.gebucht);
    }
}

} // namespace

// Schritte macht jeden Schritt eines Importtyps zu dem des Gerüsts: ein Schritt, der stillschweigend fehlte,
// ließe eine Prüfung aus, und die Datei würde doch gebucht.
TEST(ImportSchritte, JederSchrittDesTypsGehtInsGeruest) {
    PruefeSchritte<ProbeTyp>({
        {L"Probe\n1\n2\n", 0, {1, 2}},
        {L"1\n2\n", 1, {}},               // Kopf
        {L"Probe\n1\n1000\n3\n", 3, {}},  // Pruefe an der Zeile des Satzes
        {L"Probe\n1\n2\n3\n4", 5, {}},    // PruefeAlle nach der letzten Zeile
        {L"Probe\n1\n\n2000\n", 0, {1}},  // LeereZeileEndet
    });

    // Geerbte Schritte zählen wie eigene: ohne sie läse der Typ gar nicht oder nähme den Kopf nicht.
    PruefeSchritte<BuchtNurSelbst>({
        {L"Probe\n4\n\n5\n", 0, {4}}, // LeereZeileEndet und Lies
        {L"4\n", 1, {}},                // Kopf
        {L"Probe\n4\n1000\n", 3, {}}, // was Lies ablehnt, bucht nichts
    });

    NurLesenUndBuchen nur;
    const Import<int> imp = Schritte(nur);
    EXPECT_FALSE(imp.Kopf || imp.Pruefe || imp.PruefeAlle || imp.LeereZeileEndet);
    Fehler fehler;
    EXPECT_TRUE(Fuehre(imp, KvStringW(L"5\n2000\n"), fehler));
    EXPECT_EQ(nur.Gebucht, (std::vector<int>{5, 2000}));
}

// Ein Typ, der nur bucht, liest mit dem Leser, den er mitbringt; dessen Kopf und Lesen bleiben, der Typ bucht.
TEST(ImportSchritte, GeteilterLeserBleibt) {
    Import<int> leser;
    leser.LeereZeileEndet = true;
    leser.Kopf = [](Leser& l) { return (l.Nimm() && Trimme(l.Text(), L" ") == L"Probe") || l.Falsch(L"Kopf"); };
    leser.Lies = [](Leser& l, std::vector<int>& saetze) {
        saetze.push_back(2 * Zahl(l.Text()));
        return true;
    };
    struct NurBuchen {
        using Satz = int;
        bool Buche(std::vector<int>& saetze) {
            Gebucht = saetze;
            return true;
        }
        std::vector<int> Gebucht;
    } typ;
    Fehler fehler;
    EXPECT_FALSE(Fuehre(Schritte(typ, leser), KvStringW(L"1\n"), fehler));
    EXPECT_EQ(fehler.Zeile, 1);
    EXPECT_TRUE(Fuehre(Schritte(typ, leser), KvStringW(L"Probe\n1\n\n7\n"), fehler));
    EXPECT_EQ(typ.Gebucht, (std::vector<int>{2}));
}
