// Die Textimporte des Gruppenturniers: die WM 2022 als Teilnehmerdatei "Mannschaften" und als Ergebnisdatei
// mit Torblöcken (in der Heim/Gast-Folge des Plans) aus realdata/openfootball/worldcup.2022.json ergeben die
// Tabellen von worldcup.2022.group-standings.csv und jedes Tor mit Schütze und Minute; ein zweiter Import
// ändert nichts. Dazu: Tore nach Stand geordnet, die verkehrte Folge findet kein Spiel, jede Ablehnung lässt
// die gespeicherte Datei, wie sie war.
#include "tests/app/modes/groups/GruppenTestHilfe.h"
#include "tests/support/KvProgrammAblauf.h"

using namespace grptest;

namespace {

struct Tor {
    std::wstring name;
    int minute, offset;
    bool elfmeter, eigentor;
    int team; // 1 oder 2 wie in der Datei
};

struct WmSpiel {
    std::wstring heim, gast;
    std::vector<Tor> tore;
};

// Die Zahl nach "schluessel": in obj; fehlt er, 0.
int Zahl(const std::wstring& obj, const wchar_t* schluessel) {
    const size_t s = obj.find(L"\"" + std::wstring(schluessel) + L"\"");
    if (s == std::wstring::npos) return 0;
    return std::stoi(obj.substr(obj.find(L':', s) + 1));
}

std::vector<Tor> Tore(const std::wstring& json, size_t von, size_t bis, const wchar_t* liste, int team) {
    std::vector<Tor> tore;
    const size_t s = json.find(L"\"" + std::wstring(liste) + L"\"", von);
    if (s == std::wstring::npos || s >= bis) return tore;
    const size_t ende = json.find(L']', s);
    for (size_t a = json.find(L'{', s); a != std::wstring::npos && a < ende; a = json.find(L'{', a + 1)) {
        const std::wstring obj = json.substr(a, json.find(L'}', a) - a);
        tore.push_back({Feld(obj, 0, obj.size(), L"name"), Zahl(obj, L"minute"), Zahl(obj, L"offset"),
                        obj.find(L"\"penalty\": true") != std::wstring::npos,
                        obj.find(L"\"owngoal\": true") != std::wstring::npos, team});
    }
    return tore;
}

std::vector<WmSpiel> WmSpieleMitToren(const std::wstring& json) {
    std::vector<WmSpiel> spiele;
    for (size_t pos = json.find(L"\"round\""); pos != std::wstring::npos;) {
        const size_t naechstes = json.find(L"\"round\"", pos + 1);
        const size_t bis = naechstes == std::wstring::npos ? json.size() : naechstes;
        if (!Feld(json, pos, bis, L"group").empty()) {
            WmSpiel s{Feld(json, pos, bis, L"team1"), Feld(json, pos, bis, L"team2"), {}};
            s.tore = Tore(json, pos, bis, L"goals1", 1);
            for (const Tor& t : Tore(json, pos, bis, L"goals2", 2)) s.tore.push_back(t);
            std::stable_sort(s.tore.begin(), s.tore.end(), [](const Tor& a, const Tor& b) {
                return a.minute * 100 + a.offset < b.minute * 100 + b.offset;
            });
            spiele.push_back(s);
        }
        pos = naechstes;
    }
    return spiele;
}

struct GruppenImport : ::testing::Test {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung umgebung;
    GruppenTurnierDok dok{&umgebung};

    bool Importiere(bool ergebnisse, const std::wstring& text, const wchar_t* name = L"import.csv") {
        const std::wstring pfad = ordner.Datei(name);
        EXPECT_TRUE(kvtest::SchreibeUtf16(pfad, L"\xFEFF" + text));
        umgebung.Meldungen.clear();
        return ergebnisse ? dok.ImportiereErgebnisse(pfad.c_str()) : dok.ImportiereTeilnehmer(pfad.c_str());
    }
    std::vector<unsigned char> Bytes() {
        const std::wstring pfad = ordner.Datei(L"stand.grp");
        EXPECT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        EXPECT_EQ(dok.OnCloseDokument(), 1);
        return kvtest::LeseDatei(pfad);
    }
};

TEST_F(GruppenImport, Wm2022AusDateienMitToren) {
    const std::string json = Echtdaten(L"openfootball/worldcup.2022.json");
    const std::string csv = Echtdaten(L"openfootball/worldcup.2022.group-standings.csv");
    if (json.empty() || csv.empty()) KV_FEHLT("Echtdaten fehlen (KV_REALDATA)");
    const std::vector<WmSpiel> spiele = WmSpieleMitToren(AusUtf8(json));
    const std::vector<Echtspiel> ergebnisse = WmSpiele(AusUtf8(json));
    ASSERT_EQ(ergebnisse.size(), spiele.size());
    const std::vector<Zeile> tabelle = Tabellen(AusUtf8(csv));
    ASSERT_EQ(spiele.size(), 48u);
    int g = 0;
    const std::vector<std::wstring> namen = GruppenTeams(tabelle, g);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(g, 4)));

    std::wstring teilnehmer = L"Mannschaften," + std::to_wstring(namen.size()) + L"\r\n";
    for (const std::wstring& n : namen) teilnehmer += n + L"\r\n";
    umgebung.Antworten = {IDYES};
    ASSERT_TRUE(Importiere(false, teilnehmer, L"teams.csv"));
    EXPECT_EQ(Text(dok.GetTeilnehmer(0)->Name), namen[0]);

    // Die Ergebnisdatei in der Folge des Plans: ein Spiel, das dort andersherum steht, wird gedreht.
    std::wstring text;
    int tore = 0;
    for (size_t i = 0; i < spiele.size(); ++i) {
        WmSpiel s = spiele[i];
        int index = -1;
        const bool gedreht = !dok.FindePartie(0, s.heim.c_str(), s.gast.c_str(), index);
        if (gedreht) std::swap(s.heim, s.gast);
        int h = 0, a = 0;
        std::wstring block;
        for (const Tor& t : s.tore) {
            ((t.team == 1) != gedreht ? h : a) += 1;
            block += t.name + L"," + std::to_wstring(h) + L"," + std::to_wstring(a) + L"," +
                     std::to_wstring(t.minute + t.offset) + L"," + (t.eigentor ? L"1" : L"0") + L"," +
                     (t.elfmeter ? L"1" : L"0") + L"," + (t.offset > 0 ? L"1" : L"0") + L"\r\n";
        }
        // Die Tore ergeben das Endergebnis der Datei.
        ASSERT_EQ(gedreht ? a : h, ergebnisse[i].toreHeim) << kvtest::Utf8(s.heim);
        ASSERT_EQ(gedreht ? h : a, ergebnisse[i].toreGast) << kvtest::Utf8(s.heim);
        tore += static_cast<int>(s.tore.size());
        text += s.heim + L"," + s.gast + L"," + std::to_wstring(h) + L":" + std::to_wstring(a) + L"\r\n";
        if (!s.tore.empty()) text += L"Treffer," + std::to_wstring(s.tore.size()) + L"\r\n" + block + L"End\r\n";
    }
    ASSERT_TRUE(Importiere(true, text)) << kvtest::Utf8(umgebung.Meldungen.empty() ? L"" : umgebung.Meldungen[0].text);
    EXPECT_EQ(dok.GetOffenePartien(), 0);
    PruefeTabellen(dok, tabelle);
    EXPECT_TRUE(dok.IstStimmig());

    // Jedes Tor mit Schütze und Minute, in der Folge des Stands.
    int gezaehlt = 0;
    for (WmSpiel s : spiele) {
        int index = -1;
        Partie* p = dok.FindePartie(0, s.heim.c_str(), s.gast.c_str(), index);
        if (!p) p = dok.FindePartie(0, s.gast.c_str(), s.heim.c_str(), index);
        ASSERT_NE(p, nullptr);
        SCOPED_TRACE(kvtest::Utf8(s.heim + L" - " + s.gast));
        ASSERT_EQ(p->Treffer.GetAnzahlElemente(), static_cast<long long>(s.tore.size()));
        for (size_t k = 0; k < s.tore.size(); ++k) {
            EXPECT_EQ(Text(p->Treffer[k].Torschuetze), s.tore[k].name);
            EXPECT_EQ(Text(p->Treffer[k].Minute), std::to_wstring(s.tore[k].minute + s.tore[k].offset));
            EXPECT_EQ(p->Treffer[k].Elfmeter, s.tore[k].elfmeter);
        }
        gezaehlt += static_cast<int>(p->Treffer.GetAnzahlElemente());
    }
    EXPECT_EQ(gezaehlt, tore);

    // Noch einmal: nichts ändert sich (false mit Meldung), die Tabellen bleiben.
    EXPECT_FALSE(Importiere(true, text));
    EXPECT_EQ(umgebung.Meldungen.size(), 1u);
    PruefeTabellen(dok, tabelle);
}

TEST_F(GruppenImport, ToreNachStandVerkehrteFolgeUndAblehnungen) {
    ASSERT_TRUE(Erstelle(dok, Einstellungen(1, 4)));
    // Spiel 1 der Gruppe, Heim zuerst; die Tore stehen 2:1, 1:1, 1:0 in der Datei.
    Partie* p = dok.GetGruppenPartie(0, 0);
    const std::wstring heim = Text(p->Heim->Name), gast = Text(p->Gast->Name);
    ASSERT_TRUE(Importiere(true, heim + L"," + gast + L",2:1\r\nTreffer,3\r\nC,2,1,80,0,0,0\r\nB,1,1,50,0,0,0\r\n"
                                 L"A,1,0,10,0,1,0\r\nEnde\r\n"))
        << kvtest::Utf8(umgebung.Meldungen.empty() ? L"" : umgebung.Meldungen[0].text);
    ASSERT_EQ(p->Treffer.GetAnzahlElemente(), 3);
    std::wstring folge;
    for (long long k = 0; k < 3; ++k)
        folge += Text(p->Treffer[k].Torschuetze) + std::to_wstring(p->Treffer[k].StandHeim) + L":" +
                 std::to_wstring(p->Treffer[k].StandGast) + L"/" + std::to_wstring(p->Treffer[k].Seite) +
                 L" ";
    EXPECT_EQ(folge, L"A1:0/1 B1:1/2 C2:1/1 ");
    EXPECT_TRUE(p->Treffer[0].Elfmeter);
    EXPECT_TRUE(p->Fertig);
    // Ein anderes Spiel derselben Gruppe für die Ablehnungen.
    const Partie* q = dok.GetGruppenPartie(0, 1);
    const std::wstring h2 = Text(q->Heim->Name), g2 = Text(q->Gast->Name);

    // Was an der ersten Zeile scheitert oder kein Spiel findet, ändert nichts.
    const std::vector<unsigned char> vorher = Bytes();
    const struct Fall {
        const char* name;
        std::wstring text;
    } faelle[] = {
        // Der Gast zuerst findet kein Spiel: nichts geändert.
        {"Gast zuerst", gast + L"," + heim + L",0:3\r\n"},
        {"Ergebnis ohne Doppelpunkt", h2 + L"," + g2 + L",1\r\n"},
        {"Ergebnis ohne Gasttore", h2 + L"," + g2 + L",1:\r\n"},
        // Was der Ergebnisdialog nicht nimmt, nimmt auch der Import nicht.
        {"Stand über 999", h2 + L"," + g2 + L",1000:1\r\n"},
        {"Stand über jede Zahl", h2 + L"," + g2 + L",99999999999:0\r\n"},
        // Ebenso ein Torstand: "+" liefe daran über.
        {"Torstand über jede Zahl", h2 + L"," + g2 + L",1:0\r\nTreffer,1\r\nX,99999999999,0,10\r\nEnd\r\n"},
        {"Torstand über 999", h2 + L"," + g2 + L",1:0\r\nTreffer,1\r\nX,1,1000,10\r\nEnd\r\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(Importiere(true, f.text));
        EXPECT_FALSE(umgebung.Meldungen.empty());
        EXPECT_EQ(Bytes(), vorher);
    }

    // Ein Name über 32 Zeichen: gekürzt wie der Teilnehmer, findet die Zeile ihr Spiel.
    const std::wstring lang = L"Ein sehr langer Vereinsname über zweiunddreißig Zeichen";
    ASSERT_TRUE(dok.BenenneTeilnehmer(q->Heim, KvStringW(lang.c_str())));
    ASSERT_TRUE(Importiere(true, lang + L"," + Text(q->Gast->Name) + L",3:2\r\n"));
    EXPECT_TRUE(q->Fertig);
    EXPECT_EQ(q->ToreHeim, 3);
}

// Jede Zeilenform der Ergebnisdatei, Zeile für Zeile gebucht: was vor einer falschen Zeile stand, bleibt, die
// Meldung nennt die Zeile; eine leere Zeile aus bloßen Zeilenvorschüben zählt nicht, die leere Zeile einer
// CR-LF-Datei und eine Zeile nur aus Kommas beenden die Datei, eine Zeile ohne Spiel wird übergangen; beides
// nennt ein Hinweis. Kommas hintereinander trennen wie eines. Danach lässt sich das Turnier speichern und
// öffnet gleich. Die Spiele der Gruppe: P1-P0, P0-P2, P3-P0.
TEST_F(GruppenImport, ErgebnisZeileFuerZeile) {
    const struct Fall {
        const char* name;
        std::wstring text;
        bool ergebnis;
        const char* stand;      // die ersten drei Spiele: Stand und F (fertig) oder o (offen), Tore
        const wchar_t* meldung; // Teil der Meldung; null: keine
    } faelle[] = {
        {"gut", L"P1,P0,2:1\r\n", true, "2:1F0 0:0o0 0:0o0", nullptr},
        {"Notiz hinter dem Ergebnis", L"P1,P0,2:1,nach Verlängerung\r\nP0,P2, 3 : 0 \r\n", true,
         "2:1F0 3:0F0 0:0o0", nullptr},
        {"Zahlen bis zum ersten anderen Zeichen", L"P1,P0,2:1 n.V.\r\nP0,P2,a:b\r\n", true,
         "2:1F0 0:0F0 0:0o0", nullptr},
        {"leere LF-Zeile zählt nicht", L"P1,P0,2:1\n\nP0,P2,3:0\n", true, "2:1F0 3:0F0 0:0o0", nullptr},
        {"leere CR-LF-Zeile beendet", L"P1,P0,2:1\r\n\r\nP0,P2,3:0\r\n", true, "2:1F0 0:0o0 0:0o0",
         L"Zeile 3 der Importdatei wurde nicht übernommen."},
        {"Kommazeile beendet", L"P1,P0,2:1\r\n,,,\r\nP0,P2,3:0\r\nP3,P0,1:1\r\n", true, "2:1F0 0:0o0 0:0o0",
         L"Die Zeilen 3, 4 der Importdatei wurden nicht übernommen."},
        {"Kommazeile am Ende", L"P1,P0,2:1\r\n,,,\r\n", true, "2:1F0 0:0o0 0:0o0", nullptr},
        {"unbekannter Name übergangen", L"P1,X,1:0\r\nP0,P2,3:0\r\n", true, "0:0o0 3:0F0 0:0o0",
         L"Zeile 1 der Importdatei wurde nicht übernommen."},
        {"Gast zuerst übergangen, mit Torblock",
         L"P0,P1,1:0\r\nTreffer,1\r\nA,1,0,10,0,0,0\r\nEnd\r\nP0,P2,3:0\r\nP2,P0,1:1\r\n", true,
         "0:0o0 3:0F0 0:0o0", L"Die Zeilen 1, 6 der Importdatei wurden nicht übernommen."},
        {"Kommas hintereinander", L"P1,,P0,,,2:1\r\n,P0,,P2,3:0\r\n", true, "2:1F0 3:0F0 0:0o0", nullptr},
        // Eine leere Seite gibt es nicht: das Ergebnis rückt nach, und es fehlt.
        {"leere Seite hält an", L"P1,,1:0\r\nP0,P2,3:0\r\n", false, "0:0o0 0:0o0 0:0o0", L"in Zeile 1"},
        {"kurze Zeile in der Mitte", L"P1,P0,2:1\r\nP0,P2\r\nP3,P0,1:1\r\n", true, "2:1F0 0:0o0 0:0o0",
         L"in Zeile 2"},
        {"falsche Zeile in der Mitte", L"P1,P0,2:1\r\nP0,P2,x\r\nP3,P0,1:1\r\n", true, "2:1F0 0:0o0 0:0o0",
         L"Die Zeilen davor wurden übernommen"},
        // Die gelesenen Tore bleiben beim Spiel, sein Ergebnis, wie es war; dort endet der Import.
        {"Torblock ohne End", L"P1,P0,2:1\r\nP0,P2,1:0\r\nTreffer,1\r\nA,1,0,10,0,0,0\r\nP3,P0,1:1\r\n", true,
         "2:1F0 0:0o1 0:0o0", L"in Zeile 5"},
        {"Torblock bis zum Ende der Datei", L"P1,P0,2:1\r\nTreffer,2\r\nA,1,0,10,0,0,0\r\n", true,
         "0:0o1 0:0o0 0:0o0", L"in Zeile 4"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(Erstelle(dok, Einstellungen(1, 4)));
        umgebung.Meldungen.clear();
        EXPECT_EQ(Importiere(true, f.text), f.ergebnis);
        EXPECT_EQ(dok.GetAenderungsStatus(), f.ergebnis ? 1 : 0);
        std::string stand;
        for (int i = 0; i < 3; ++i) {
            const Partie& p = *dok.GetGruppenPartie(0, i);
            stand += (i ? " " : "") + std::to_string(p.ToreHeim) + ":" + std::to_string(p.ToreGast) +
                     (p.Fertig ? "F" : "o") + std::to_string(p.Treffer.GetAnzahlElemente());
        }
        EXPECT_EQ(stand, f.stand);
        EXPECT_EQ(umgebung.AbweichungVonMeldung(f.meldung), L"");
        EXPECT_TRUE(dok.IstStimmig());
        EXPECT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"zeilen.grp").c_str()), 1);
        dok.OnCloseDokument();
    }
}

// Torzeilen als Marken: leere Felder zählen nicht mit (hinter zwei leeren Marken ist die dritte Zahl das
// Eigentor), was fehlt, ist leer oder 0, und das Lesen geht weiter. Gespeichert und wieder geöffnet steht das
// Tor gleich da.
TEST_F(GruppenImport, TorzeilenAlsMarken) {
    const struct Fall {
        const char* name;
        const wchar_t* zeile;
        const wchar_t* tor; // Schütze Stand Minute, E(igentor) P(Elfmeter) N(achspielzeit), /Seite
    } faelle[] = {
        {"alle Felder", L"X,1,0,23,0,1,0", L"X 1:0 23 P/1"},
        {"leere Marken fallen weg", L"X,1,0,23,,,1", L"X 1:0 23 E/1"},
        {"nur der Schütze", L"Müller", L"Müller 0:0  /0"},
        {"Schütze leer", L" ,1,0,5", L" 1:0 5 /1"},
        {"Kommas hintereinander vorn", L"X,,,1,,0,,7", L"X 1:0 7 /1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(Erstelle(dok, Einstellungen(1, 4)));
        ASSERT_TRUE(Importiere(true, L"P1,P0,1:0\r\nTreffer,1\r\n" + std::wstring(f.zeile) +
                                         L"\r\nEnd\r\nP0,P2,3:0\r\n"))
            << kvtest::Utf8(umgebung.Meldungen.empty() ? L"" : umgebung.Meldungen[0].text);
        EXPECT_TRUE(umgebung.Meldungen.empty());
        auto tor = [](const Partie& p) {
            if (p.Treffer.GetAnzahlElemente() != 1) return std::wstring(L"nicht ein Tor");
            const Trefferliste& t = p.Treffer[0];
            return Text(t.Torschuetze) + L" " + std::to_wstring(t.StandHeim) + L":" + std::to_wstring(t.StandGast) +
                   L" " + Text(t.Minute) + L" " + (t.Eigentor ? L"E" : L"") + (t.Elfmeter ? L"P" : L"") +
                   (t.Nachspielzeit ? L"N" : L"") + L"/" + std::to_wstring(t.Seite);
        };
        EXPECT_EQ(tor(*dok.GetGruppenPartie(0, 0)), f.tor);
        EXPECT_TRUE(dok.GetGruppenPartie(0, 1)->Fertig) << "das Lesen geht weiter";
        const std::wstring pfad = ordner.Datei(L"tore.grp");
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        dok.OnCloseDokument();
        GruppenTurnierDok wieder(&umgebung);
        ASSERT_EQ(wieder.OnOpenDokument(pfad.c_str()), 1);
        EXPECT_EQ(tor(*wieder.GetGruppenPartie(0, 0)), f.tor);
        wieder.OnCloseDokument();
    }
}

// Die Teilnehmerdatei Zeile für Zeile: endet die Liste vor dem letzten Teilnehmer, bleiben die Namen davor
// und die Meldung nennt die Zeile des fehlenden; LF-Zeilen gehen, eine leere CR-LF-Zeile beendet die Liste.
TEST_F(GruppenImport, TeilnehmerZeileFuerZeile) {
    const struct Fall {
        const char* name;
        std::wstring text;
        bool ergebnis;
        const wchar_t* namen;
        const wchar_t* meldung;
    } faelle[] = {
        {"alle Namen, LF", L"Mannschaften,4\nA\nB\nMüller, Hans\nD\n", true, L"A|B|Müller Hans|D", nullptr},
        // Die Liste endet mit dem letzten Teilnehmer; was danach steht, nennt ein Hinweis.
        {"Notiz hinter der Liste", L"Mannschaften,4\r\nA\r\nB\r\nC\r\nD\r\nNotiz\r\n", true, L"A|B|C|D",
         L"Zeile 6 der Importdatei wurde nicht übernommen."},
        {"zu wenig Namen", L"Mannschaften,4\r\nA\r\nB\r\n", false, L"A|B|P2|P3", L"in Zeile 4"},
        {"leere CR-LF-Zeile", L"Mannschaften,4\r\nA\r\n\r\nC\r\nD\r\n", false, L"A|P1|P2|P3", L"in Zeile 3"},
        {"falsche erste Zeile", L"Teams,4\r\nA\r\n", false, L"P0|P1|P2|P3", L"in Zeile 1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(Erstelle(dok, Einstellungen(1, 4)));
        umgebung.Antworten = {IDYES};
        EXPECT_EQ(Importiere(false, f.text), f.ergebnis);
        std::wstring namen;
        for (int i = 0; i < 4; ++i)
            namen += (i ? L"|" : L"") + Text(dok.GetTeilnehmer(i)->Name);
        EXPECT_EQ(namen, f.namen);
        const size_t meldungen = f.meldung ? 2u : 1u; // die Frage zählt mit
        ASSERT_EQ(umgebung.Meldungen.size(), meldungen);
        if (f.meldung) {
            EXPECT_NE(umgebung.Meldungen[1].text.find(f.meldung), std::wstring::npos)
                << kvtest::Utf8(umgebung.Meldungen[1].text);
        }
    }
}

} // namespace
