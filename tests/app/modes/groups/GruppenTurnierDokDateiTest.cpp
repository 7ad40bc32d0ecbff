// Die Datei ".grp": speichern, lesen und wieder speichern gibt dieselben Bytes (auch mit jeder K.-o.-Phase
// und zwei Gruppen zu 16); ältere Versionen mit ihren Vorgaben; fremde Versionen, jede Kürzung, kaputte
// Zahlen und Verweise werden abgelehnt, ohne das Dokument zu ändern; ein gescheitertes Speichern lässt die
// alte Datei und die Änderungsmarke.
#include "tests/app/modes/groups/GruppenTestHilfe.h"

#include "tests/support/KvDateiPruefung.h"
#include "tests/support/KvProgrammAblauf.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

using namespace grptest;

namespace {

using kvtest::ArchivBytes;

std::vector<unsigned char> Bytes(const std::wstring& pfad) {
    return kvtest::LeseDatei(pfad);
}

// Zwei Gruppen zu vier mit Ergebnissen, einem laufenden Spiel, Toren, Anstoß, Farben und Legende.
void Fuelle(GruppenTurnierDok& dok, int koPhase, int tabellenArt = 0) {
    ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 4, 1, 0, tabellenArt),
                         {L"Adler", L"Bären", L"Füchse", L"Dachse", L"E", L"F", L"G", L"H"}));
    Spiel(dok, L"Adler", L"Bären", 2, 1);
    Spiel(dok, L"Füchse", L"Dachse", 0, 0);
    Spiel(dok, L"F", L"E", 3, 1);
    ASSERT_TRUE(dok.SetzeErgebnis(dok.GetPartie(20), 1, 0, false, true));
    Trefferliste tor;
    tor.Torschuetze = L"Müller";
    tor.Minute = L"23";
    tor.Seite = 1;
    tor.StandHeim = 1;
    tor.StandGast = 0;
    tor.Elfmeter = true;
    ASSERT_TRUE(dok.FuegeTorHinzu(dok.GetPartie(0), tor));
    tm anstoss{};
    anstoss.tm_year = 2021;
    anstoss.tm_mon = 6;
    anstoss.tm_mday = 11;
    anstoss.tm_hour = 21;
    ASSERT_TRUE(dok.SetzeAnstoss(dok.GetPartie(2), anstoss, true));
    ASSERT_TRUE(dok.SetzePlatzFarbe(1, 0, 0x00FF00));
    dok.GetLegende().AddElement(TabPtzLegende{1, KvStringW(L"Achtelfinale"), 0x00FF00});
    dok.SetKoArt(koPhase);
    dok.SetLigaPfad(KvStringW(L"em/2021"));
    dok.SetSpielzeiten(40, 80);
    dok.SetAktiveGruppe(1);
}

TEST(GruppenDatei, SpeichernLesenSpeichernGibtDieselbenBytes) {
    for (int ko = 0; ko <= 5; ++ko) {
        SCOPED_TRACE(testing::Message() << "K.-o.-Phase " << ko);
        kvtest::TempOrdner ordner;
        kvtest::TestUmgebung u;
        GruppenTurnierDok dok(&u);
        ASSERT_NO_FATAL_FAILURE(Fuelle(dok, ko));
        const std::wstring erste = ordner.Datei(L"em.grp");
        const std::wstring zweite = ordner.Datei(L"zwei.grp");
        ASSERT_EQ(dok.OnSpeichernDokument(erste.c_str()), 1);
        EXPECT_FALSE(dok.GetAenderungsStatus());
        dok.OnCloseDokument(); // gibt die gehaltene Datei frei
        GruppenTurnierDok gelesen(&u);
        ASSERT_EQ(gelesen.OnOpenDokument(erste.c_str()), 1) << kvtest::Utf8(u.Titel());
        EXPECT_EQ(Abdruck(gelesen), Abdruck(dok));
        EXPECT_FALSE(gelesen.GetAenderungsStatus());
        EXPECT_EQ(gelesen.GetKoArt(), ko);
        EXPECT_TRUE(gelesen.GetPartie(20)->Laeuft);
        ASSERT_EQ(gelesen.OnSpeichernDokument(zweite.c_str()), 1);
        gelesen.OnCloseDokument();
        EXPECT_EQ(Bytes(zweite), Bytes(erste));
    }
    // Die größte Gruppe: zwei zu 16.
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    GruppenTurnierDok dok(&u);
    ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 16, 1)));
    Spiel(dok, L"P3", L"P7", 1, 2);
    const std::wstring pfad = ordner.Datei(L"gross.grp");
    ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
    dok.OnCloseDokument();
    GruppenTurnierDok gelesen(&u);
    ASSERT_EQ(gelesen.OnOpenDokument(pfad.c_str()), 1);
    EXPECT_EQ(Abdruck(gelesen), Abdruck(dok));
    EXPECT_EQ(gelesen.GetAnzahlPartien(), 2 * 240);
}

// Eine Gruppe zu zwei mit einem fertigen Spiel 2:1, wie Version v sie schrieb; tabellenArt und laeuft für den
// Altstand, fertig (wenn gegeben) bekommt die Stelle des Felds "fertig" (dahinter "läuft").
std::vector<unsigned char> AlteDatei(const wchar_t* version, int v, int tabellenArt = 0, bool laeuft = false,
                                     size_t* fertig = nullptr) {
    enum { V0425, V0502, V0503, V0504, V0505 };
    ArchivBytes a;
    a.S(version);
    if (v >= V0502) a.I(0);
    a.F(false).S(L"em/2021").Roh(3u).I(0).I(1).I(0).I(1).I(2).I(1).I(0).I(3).I(1).I(tabellenArt).I(2);
    a.I(300).I(200).I(500).I(400).S(L"T").S(L"").S(L"EM alt");
    if (v >= V0505) a.I(40).I(80);
    const int zaehler[2][8] = {{1, 1, 0, 0, 2, 1, 1, 3}, {1, 0, 0, 1, 1, 2, -1, 0}};
    const wchar_t* namen[2] = {L"Adler", L"Bären"};
    for (int t = 0; t < 2; ++t) {
        a.S(namen[t]).F(false).I(-1).S(L"");
        for (int z : zaehler[t]) a.I(z);
    }
    for (int z = 0; z < 2; ++z) {
        a.I(z).F(false).I(z + 1);
        for (int b = 0; b < 10; ++b) a.R();
        if (v >= V0504) a.Roh(0xFFu);
    }
    if (v >= V0504) a.L(1).S(L"Sieger").I(1).Roh(0xFFu);
    a.I(0).I(1);
    if (fertig) *fertig = a.b.size();
    a.F(true).F(laeuft).F(true).I(-1).I(0).R().I(2).I(0).I(1).I(0).I(5).I(11).I(6).I(2021).I(21).I(0);
    if (v >= V0503) {
        a.R().R().L(1);
        a.F(false).F(true).F(false).R().R().S(L"Müller").S(L"23").I(1).I(1).I(0);
    }
    return a.b;
}

TEST(GruppenDatei, AeltereVersionenMitIhrenVorgaben) {
    const struct Fall {
        const wchar_t* version;
        int v;
        int legende, farbe, tore;
    } faelle[] = {{L"Version 04.00.04.25", 0, 0, -1, 0},
                  {L"Version 04.00.05.02", 1, 0, -1, 0},
                  {L"Version 04.00.05.03", 2, 0, -1, 1},
                  {L"Version 04.00.05.04", 3, 1, 0xFF, 1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.version));
        kvtest::TempOrdner ordner;
        const std::wstring pfad = ordner.Datei(L"alt.grp");
        const std::vector<unsigned char> bytes = AlteDatei(f.version, f.v);
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, bytes.data(), bytes.size()));
        kvtest::TestUmgebung u;
        GruppenTurnierDok dok(&u);
        ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1) << kvtest::Utf8(u.Titel());
        EXPECT_EQ(dok.GetAktiveGruppe(), 0);
        EXPECT_EQ(dok.GetHalbzeit(), 45);
        EXPECT_EQ(dok.GetSpielzeit(), 90);
        EXPECT_EQ(dok.GetKoArt(), 3);
        EXPECT_EQ(Text(dok.GetTitel()), L"EM alt");
        EXPECT_EQ(dok.GetLegende().GetAnzahlElemente(), f.legende);
        EXPECT_EQ(dok.GetTabelle(0)[0].Farbe, f.farbe);
        EXPECT_EQ(dok.GetPartie(0)->Treffer.GetAnzahlElemente(), f.tore);
        EXPECT_EQ(Tabelle(dok, 0), L"1 Adler|2 Bären");
        EXPECT_TRUE(dok.IstStimmig());
        // Gespeichert wird in der neuesten Version; sie liest sich gleich zurück.
        const std::wstring neu = ordner.Datei(L"neu.grp");
        ASSERT_EQ(dok.OnSpeichernDokument(neu.c_str()), 1);
        dok.OnCloseDokument();
        GruppenTurnierDok wieder(&u);
        ASSERT_EQ(wieder.OnOpenDokument(neu.c_str()), 1);
        EXPECT_EQ(Abdruck(wieder), Abdruck(dok));
    }
}

// Der Altstand in der neuesten Version, Feld für Feld gebaut: unter Tabellentyp 2 fertig und laufend öffnet
// fertig, und so wird es wieder gespeichert.
TEST(GruppenDatei, AltstandOhneTabelleOeffnetFertig) {
    kvtest::TempOrdner ordner;
    const std::wstring pfad = ordner.Datei(L"altstand.grp");
    size_t fertig = 0;
    const std::vector<unsigned char> bytes = AlteDatei(L"Version 04.00.05.05", 4, 2, true, &fertig);
    ASSERT_EQ(bytes.at(fertig), 1);
    ASSERT_EQ(bytes.at(fertig + 1), 1);
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, bytes.data(), bytes.size()));
    kvtest::TestUmgebung u;
    GruppenTurnierDok dok(&u);
    ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1) << kvtest::Utf8(u.Titel());
    EXPECT_EQ(dok.GetTabellenArt(), 2);
    EXPECT_EQ(dok.GetHalbzeit(), 40);
    EXPECT_EQ(dok.GetSpielzeit(), 80);
    EXPECT_TRUE(dok.GetPartie(0)->Fertig);
    EXPECT_FALSE(dok.GetPartie(0)->Laeuft);
    EXPECT_FALSE(dok.GetAenderungsStatus());
    const std::vector<unsigned char> neu = Gespeichert(dok, ordner.Datei(L"neu.grp"));
    ASSERT_EQ(neu.size(), bytes.size());
    EXPECT_EQ(neu.at(fertig), 1);
    EXPECT_EQ(neu.at(fertig + 1), 0);
}

TEST(GruppenDatei, FremdeVersionenUndUnstimmigeDateienWerdenAbgelehnt) {
    kvtest::TempOrdner ordner;
    const std::wstring pfad = ordner.Datei(L"fremd.grp");
    for (const wchar_t* version : {L"Version 04.00.05.06", L"Version 04.00.05.01", L"Gruppe"}) {
        SCOPED_TRACE(kvtest::Utf8(version));
        std::vector<unsigned char> bytes = AlteDatei(L"Version 04.00.05.04", 3);
        const std::vector<unsigned char> kennung = kvtest::DateiText(version);
        const size_t alt = kvtest::DateiText(L"Version 04.00.05.04").size();
        bytes.erase(bytes.begin(), bytes.begin() + alt);
        bytes.insert(bytes.begin(), kennung.begin(), kennung.end());
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, bytes.data(), bytes.size()));
        kvtest::TestUmgebung u;
        GruppenTurnierDok dok(&u);
        EXPECT_EQ(dok.OnOpenDokument(pfad.c_str()), 0);
        EXPECT_EQ(u.Titel(), L"Falsche Version");
    }

}

namespace {

// Eine gespeicherte Datei mit Merkzeichen, von denen aus die Felder liegen: der Kasten von Spiel 1 der Gruppe A
// (fertig 2:1) und der Namenskasten von Zeile 2 der Gruppe A stehen sonst nirgends in der Datei.
struct Merkdatei {
    std::vector<unsigned char> b;
    size_t spiel = 0, zeile = 0, torHeim = 0;
    // Kopf hinter Kennung (40 Bytes), aktiver Gruppe, Reserve und Ligapfad "em/2021": K.-o.-Phase, dann die
    // Platzierung und neun Zahlen weiter der Tabellentyp.
    static constexpr size_t Platzierung = 40 + 4 + 1 + 16 + 4, TabellenArt = Platzierung + 36;
    // Ein Spiel: Heim, Gast, fertig, läuft, Anstoß bekannt, zwei Zahlen, dann der Kasten und die Tore Heim.
    size_t Heim() const { return spiel - 19; }
    size_t Gast() const { return spiel - 15; }
    size_t Fertig() const { return spiel - 11; }
    size_t Laeuft() const { return spiel - 10; }
    size_t ToreHeim() const { return spiel + 16; }
    // Eine Zeile: Teilnehmer, Marke, Platz, acht Spaltenkästen, dann der Namenskasten; je Zeile 173 Bytes.
    size_t ZeilenTeilnehmer(int versatz = 0) const { return zeile - 137 + 173 * static_cast<size_t>(versatz); }
    int Wert(size_t stelle) const {
        int w = 0;
        std::memcpy(&w, &b.at(stelle), 4);
        return w;
    }
};

const Gdiplus::RectF MerkSpiel(1111.5f, 2222.5f, 3333.5f, 4444.5f);
const Gdiplus::RectF MerkZeile(5555.5f, 6666.5f, 7777.5f, 8888.5f);

Merkdatei Markiert(const kvtest::TempOrdner& ordner) {
    kvtest::TestUmgebung u;
    GruppenTurnierDok dok(&u);
    Merkdatei m;
    Fuelle(dok, 1);
    dok.GetPartie(0)->Rechteck = MerkSpiel;
    dok.GetTabelle(0)[1].NameBox = MerkZeile;
    m.b = Gespeichert(dok, ordner.Datei(L"merk.grp"));
    m.spiel = kvtest::FindeEinmal(m.b, &MerkSpiel, sizeof(MerkSpiel));
    m.zeile = kvtest::FindeEinmal(m.b, &MerkZeile, sizeof(MerkZeile));
    // Das Tor von Spiel 1: hinter seiner Minute "23" Seite, Stand Heim und Stand Gast.
    const std::vector<unsigned char> minute = kvtest::DateiText(L"23");
    const auto stelle = std::search(m.b.begin() + static_cast<std::ptrdiff_t>(m.spiel), m.b.end(), minute.begin(),
                                    minute.end());
    m.torHeim = static_cast<size_t>(stelle - m.b.begin()) + minute.size() + 4;
    return m;
}

} // namespace

// Was kein Weg des Programms schreibt, öffnet nicht: jede Datei von Hand aus den gespeicherten Bytes
// verbogen. Fertig und laufend unter Tabellentyp 2 dagegen (der Abgleich schreibt es) öffnet fertig und wird
// so wieder gespeichert.
TEST(GruppenDatei, VerbogeneDateienUndAltstand) {
    kvtest::TempOrdner ordner;
    const Merkdatei gut = Markiert(ordner);
    ASSERT_NE(gut.spiel, std::string::npos);
    ASSERT_NE(gut.zeile, std::string::npos);
    ASSERT_EQ(gut.Wert(Merkdatei::TabellenArt), 0);
    ASSERT_EQ(gut.b.at(gut.Fertig()), 1);
    ASSERT_EQ(gut.Wert(gut.torHeim), 1);
    ASSERT_EQ(gut.Wert(gut.torHeim + 4), 0);
    using M = Merkdatei;
    const struct Fall {
        const char* was;
        void (*verbiege)(M&);
        bool oeffnet;
    } faelle[] = {
        {"Tabellentyp 3", [](M& m) { kvtest::SetzeWert(m.b, M::TabellenArt, 3); }, false},
        {"Tabellentyp -1", [](M& m) { kvtest::SetzeWert(m.b, M::TabellenArt, -1); }, false},
        {"Platzierung 3", [](M& m) { kvtest::SetzeWert(m.b, M::Platzierung, 3); }, false},
        // Die Punkte stehen im Kopf direkt vor dem Tabellentyp; die Einstellungen nehmen nur Ziffern.
        {"Punkte je Unentschieden -1", [](M& m) { kvtest::SetzeWert(m.b, M::TabellenArt - 4, -1); }, false},
        {"Zeile in fremder Gruppe", [](M& m) { kvtest::SetzeWert(m.b, m.ZeilenTeilnehmer(), 5); }, false},
        {"Zeile doppelt",
         [](M& m) { kvtest::SetzeWert(m.b, m.ZeilenTeilnehmer(), m.Wert(m.ZeilenTeilnehmer(-1))); }, false},
        {"Spiel in fremder Gruppe", [](M& m) { kvtest::SetzeWert(m.b, m.Gast(), 6); }, false},
        {"gegen sich selbst", [](M& m) { kvtest::SetzeWert(m.b, m.Gast(), m.Wert(m.Heim())); }, false},
        {"fertig und laufend", [](M& m) { kvtest::SetzeWert(m.b, m.Laeuft(), 1, 1); }, false},
        {"fertig ohne Gast", [](M& m) { kvtest::SetzeWert(m.b, m.Gast(), -1); }, false},
        {"laufend ohne Heim",
         [](M& m) {
             kvtest::SetzeWert(m.b, m.Fertig(), 0, 1);
             kvtest::SetzeWert(m.b, m.Laeuft(), 1, 1);
             kvtest::SetzeWert(m.b, m.Heim(), -1);
         },
         false},
        {"Tabellentyp 2", [](M& m) { kvtest::SetzeWert(m.b, M::TabellenArt, 2); }, true},
        {"fertig und laufend unter Tabellentyp 2",
         [](M& m) {
             kvtest::SetzeWert(m.b, M::TabellenArt, 2);
             kvtest::SetzeWert(m.b, m.Laeuft(), 1, 1);
         },
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Merkdatei m = gut;
        f.verbiege(m);
        const std::wstring pfad = ordner.Datei(L"verbogen.grp");
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, m.b.data(), m.b.size()));
        kvtest::TestUmgebung u;
        GruppenTurnierDok dok(&u);
        ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), f.oeffnet ? 1 : 0) << kvtest::Utf8(u.Titel());
        if (!f.oeffnet) {
            EXPECT_EQ(u.Titel(), L"Datei beschädigt");
            EXPECT_EQ(dok.GetPartie(0), nullptr);
            continue;
        }
        // Unter Tabellentyp 2 zählt nichts; das Spiel bleibt fertig und läuft nicht.
        EXPECT_TRUE(dok.GetPartie(0)->Fertig);
        EXPECT_FALSE(dok.GetPartie(0)->Laeuft);
        EXPECT_EQ(dok.GetTeilnehmer(0)->Zaehler[TzSpiele], 0);
        EXPECT_EQ(dok.GetOffenePartien(), dok.GetAnzahlPartien());
        EXPECT_TRUE(dok.IstStimmig());
        // Wieder gespeichert läuft es nicht mehr, und das bleibt so.
        const std::vector<unsigned char> erste = Gespeichert(dok, ordner.Datei(L"wieder.grp"));
        ASSERT_EQ(erste.size(), m.b.size());
        EXPECT_EQ(erste.at(m.Laeuft()), 0);
        EXPECT_EQ(erste.at(m.Fertig()), 1);
        GruppenTurnierDok wieder(&u);
        ASSERT_EQ(wieder.OnOpenDokument(ordner.Datei(L"wieder.grp").c_str()), 1);
        EXPECT_EQ(Gespeichert(wieder, ordner.Datei(L"nochmal.grp")), erste);
    }
}

// Die Zähler eines Teilnehmers: "SP G U V X+ X- XD P".
std::string Zaehler(GruppenTurnierDok& dok, const wchar_t* name) {
    const Teilnehmer* t = dok.GetTeilnehmer(dok.FindeTeilnehmer(name));
    if (!t) return "?";
    std::string s;
    for (int z = 0; z < 8; ++z)
        s += (z ? " " : "") + std::to_string(t->Zaehler[z]);
    return s;
}

// Ein Zustand, den ein anderer Weg schreibt, sperrt keine andere Änderung: jede Eingabe und jeder Import prüft
// nur, was er schreibt. Die Datei pfad geöffnet, je eine Änderung an etwas anderem (das letzte Spiel der
// Gruppe B, H, die Punkte), gespeichert und wieder geöffnet steht alles gleich da.
void AndereAenderungenGehen(const kvtest::TempOrdner& ordner, const std::wstring& pfad) {
    const std::wstring ergebnisse = ordner.Datei(L"ergebnisse.csv");
    const std::wstring namen = ordner.Datei(L"namen.csv");
    ASSERT_TRUE(kvtest::SchreibeUtf16(
        namen, L"\xFEFFMannschaften,8\r\nAdler\r\nBären\r\nFüchse\r\nDachse\r\nE\r\nF\r\nG\r\nHa\r\n"));
    struct Aenderung {
        const char* name;
        bool (*tue)(GruppenTurnierDok&, const std::wstring&, const std::wstring&);
    };
    const Aenderung aenderungen[] = {
        {"Ergebnis eines anderen Spiels",
         [](GruppenTurnierDok& d, const std::wstring&, const std::wstring&) {
             return d.SetzeErgebnis(d.GetPartie(23), 1, 0, true, false);
         }},
        {"Ergebnisimport",
         [](GruppenTurnierDok& d, const std::wstring& e, const std::wstring&) {
             const Partie* p = d.GetPartie(23);
             return kvtest::SchreibeUtf16(e, L"\xFEFF" + Text(p->Heim->Name) + L"," + Text(p->Gast->Name) +
                                                 L",1:0\r\n") &&
                    d.ImportiereErgebnisse(e.c_str());
         }},
        {"Teilnehmerimport",
         [](GruppenTurnierDok& d, const std::wstring&, const std::wstring& n) {
             return d.ImportiereTeilnehmer(n.c_str());
         }},
        {"Teilnehmer umbenannt",
         [](GruppenTurnierDok& d, const std::wstring&, const std::wstring&) {
             return d.BenenneTeilnehmer(d.GetTeilnehmer(7), L"Ha");
         }},
        {"Seiten getauscht",
         [](GruppenTurnierDok& d, const std::wstring&, const std::wstring&) {
             return d.TauscheSeiten(d.GetPartie(23));
         }},
        {"Punkte je Sieg und Remis",
         [](GruppenTurnierDok& d, const std::wstring&, const std::wstring&) { return d.SetzePunkte(4, 2); }},
    };
    for (const Aenderung& a : aenderungen) {
        SCOPED_TRACE(a.name);
        kvtest::TestUmgebung u;
        u.Antworten = {IDYES};
        GruppenTurnierDok dok(&u);
        ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1);
        ASSERT_FALSE(dok.GetPartie(23)->Fertig);
        EXPECT_TRUE(a.tue(dok, ergebnisse, namen));
        for (const kvtest::TestUmgebung::Gemeldet& m : u.Meldungen)
            EXPECT_EQ(m.text, L"Es werden alle Teilnehmer überschrieben, sind Sie sich sicher?");
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
        EXPECT_TRUE(dok.IstStimmig());
        const std::vector<unsigned char> danach = Gespeichert(dok, ordner.Datei(L"danach.grp"));
        GruppenTurnierDok wieder(&u);
        ASSERT_EQ(wieder.OnOpenDokument(ordner.Datei(L"danach.grp").c_str()), 1);
        EXPECT_EQ(Gespeichert(wieder, ordner.Datei(L"wieder.grp")), danach);
    }
}

// Was Wege des Programms schreiben, eine Eingabe aber abwiese (die Liste bei Dateibruch), je von Hand in die
// gespeicherten Bytes geschrieben: die Datei öffnet, die Tabelle zählt den Zustand, wie er steht, gespeichert
// bleibt er stehen, und wieder geöffnet und gespeichert gibt sie dieselben Bytes. Spiel 1 der Gruppe A ist
// Bären gegen Adler (1:2, fertig); es sind 24 Spiele, drei davon fertig.
// Danach geht jede andere Änderung (AndereAenderungenGehen).
TEST(GruppenDatei, GeschriebeneZustaendeOeffnenWieSieStehen) {
    kvtest::TempOrdner ordner;
    const Merkdatei gut = Markiert(ordner);
    ASSERT_EQ(gut.Wert(gut.ToreHeim()), 1);
    using M = Merkdatei;
    const struct Fall {
        const char* was;
        void (*verbiege)(M&);
        size_t (*stelle)(const M&); // die verbogene Zahl, die gespeichert wieder dort steht
        const char *baeren, *adler; // Zähler danach
        int offen;
        const wchar_t* erster; // oben in Gruppe A
    } faelle[] = {
        {"Stand 1000:2 (Ergebnisdialog \"+\")", [](M& m) { kvtest::SetzeWert(m.b, m.ToreHeim(), 1000); },
         [](const M& m) { return m.ToreHeim(); }, "1 1 0 0 1000 2 998 3", "1 0 0 1 2 1000 -998 0", 21,
         L"Bären"},
        {"Stand -5:2 (Ergebnisimport)", [](M& m) { kvtest::SetzeWert(m.b, m.ToreHeim(), -5); },
         [](const M& m) { return m.ToreHeim(); }, "1 0 0 1 -5 2 -7 0", "1 1 0 0 2 -5 7 3", 21, L"Adler"},
        {"Stand 2147483647:2 (Ergebnisimport)",
         [](M& m) { kvtest::SetzeWert(m.b, m.ToreHeim(), 2147483647); },
         [](const M& m) { return m.ToreHeim(); }, "1 1 0 0 2147483647 2 2147483645 3",
         "1 0 0 1 2 2147483647 -2147483645 0", 21, L"Bären"},
        {"offen 1000:2 (Ergebnisdialog \"Offen\")",
         [](M& m) {
             kvtest::SetzeWert(m.b, m.ToreHeim(), 1000);
             kvtest::SetzeWert(m.b, m.Fertig(), 0, 1);
         },
         [](const M& m) { return m.ToreHeim(); }, "0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0", 22, L"Füchse"},
        {"läuft 1000:2 (OpenLigaDB-Abgleich)",
         [](M& m) {
             kvtest::SetzeWert(m.b, m.ToreHeim(), 1000);
             kvtest::SetzeWert(m.b, m.Fertig(), 0, 1);
             kvtest::SetzeWert(m.b, m.Laeuft(), 1, 1);
         },
         [](const M& m) { return m.ToreHeim(); }, "0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0", 22, L"Füchse"},
        {"Torstand 2147483647 (Ergebnisimport)", [](M& m) { kvtest::SetzeWert(m.b, m.torHeim, 2147483647); },
         [](const M& m) { return m.torHeim; }, "1 0 0 1 1 2 -1 0", "1 1 0 0 2 1 1 3", 21, L"Adler"},
        {"Torstand Gast 1000 (Tordialog)", [](M& m) { kvtest::SetzeWert(m.b, m.torHeim + 4, 1000); },
         [](const M& m) { return m.torHeim + 4; }, "1 0 0 1 1 2 -1 0", "1 1 0 0 2 1 1 3", 21, L"Adler"},
        {"Punkte je Sieg 1000 (Einstellungen)",
         [](M& m) { kvtest::SetzeWert(m.b, M::TabellenArt - 8, 1000); },
         [](const M&) { return M::TabellenArt - 8; }, "1 0 0 1 1 2 -1 0", "1 1 0 0 2 1 1 1000", 21, L"Adler"},
        {"Punkte je Sieg 2000000000 (Einstellungen)",
         [](M& m) { kvtest::SetzeWert(m.b, M::TabellenArt - 8, 2000000000); },
         [](const M&) { return M::TabellenArt - 8; }, "1 0 0 1 1 2 -1 0", "1 1 0 0 2 1 1 2000000000", 21,
         L"Adler"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Merkdatei m = gut;
        f.verbiege(m);
        const int wert = m.Wert(f.stelle(m));
        const std::wstring pfad = ordner.Datei(L"geschrieben.grp");
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, m.b.data(), m.b.size()));
        kvtest::TestUmgebung u;
        GruppenTurnierDok dok(&u);
        ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1) << kvtest::Utf8(u.Titel());
        EXPECT_TRUE(u.Meldungen.empty());
        EXPECT_TRUE(dok.IstStimmig());
        EXPECT_EQ(Zaehler(dok, L"Bären"), f.baeren);
        EXPECT_EQ(Zaehler(dok, L"Adler"), f.adler);
        EXPECT_EQ(dok.GetOffenePartien(), f.offen);
        ASSERT_NE(dok.GetTabelle(0)[0].Tln, nullptr);
        EXPECT_EQ(Text(dok.GetTabelle(0)[0].Tln->Name), f.erster);
        const std::vector<unsigned char> erste = Gespeichert(dok, ordner.Datei(L"erste.grp"));
        ASSERT_EQ(erste.size(), m.b.size());
        Merkdatei gespeichert = m;
        gespeichert.b = erste;
        EXPECT_EQ(gespeichert.Wert(f.stelle(m)), wert);
        GruppenTurnierDok wieder(&u);
        ASSERT_EQ(wieder.OnOpenDokument(ordner.Datei(L"erste.grp").c_str()), 1);
        EXPECT_EQ(Abdruck(wieder), Abdruck(dok));
        EXPECT_EQ(Gespeichert(wieder, ordner.Datei(L"zweite.grp")), erste);
        AndereAenderungenGehen(ordner, pfad);
    }
}

// Einen Stand, den der Leser abwiese, schreibt der Schreiber nicht; er nennt die Stelle, die Datei bleibt.
TEST(GruppenDatei, SchreiberNenntDieStelle) {
    const struct Fall {
        const char* was;
        void (*verderbe)(GruppenTurnierDok&);
        const wchar_t* grund;
    } faelle[] = {
        {"fertig und laufend", [](GruppenTurnierDok& d) { d.GetPartie(0)->Laeuft = true; },
         L"Gruppe A, Partie 1: das Spiel ist fertig und läuft zugleich"},
        {"Spiel in fremder Gruppe", [](GruppenTurnierDok& d) { d.GetPartie(0)->Gast = d.GetTeilnehmer(5); },
         L"Gruppe A, Partie 1: ein Teilnehmer aus einer anderen Gruppe"},
        {"gegen sich selbst", [](GruppenTurnierDok& d) { d.GetPartie(14)->Gast = d.GetPartie(14)->Heim; },
         L"Gruppe B, Partie 3: dieselbe Mannschaft auf beiden Seiten"},
        {"fertig ohne Gast", [](GruppenTurnierDok& d) { d.GetPartie(0)->Gast = nullptr; },
         L"Gruppe A, Partie 1: das Spiel ist fertig oder läuft ohne beide Teilnehmer"},
        {"Zeile doppelt", [](GruppenTurnierDok& d) { d.GetTabelle(1)[3].Tln = d.GetTabelle(1)[0].Tln; },
         L"Gruppe B, Zeile 4: ein Teilnehmer einer anderen Gruppe oder zweimal"},
    };
    kvtest::TempOrdner ordner;
    const std::wstring pfad = ordner.Datei(L"stelle.grp");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        kvtest::TestUmgebung u;
        GruppenTurnierDok dok(&u);
        ASSERT_NO_FATAL_FAILURE(Fuelle(dok, 1));
        const std::vector<unsigned char> vorher = Gespeichert(dok, pfad);
        f.verderbe(dok);
        dok.SetAenderungsStatus(1);
        EXPECT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 0);
        EXPECT_EQ(kvtest::Utf8(Text(dok.GetSpeicherGrund())), kvtest::Utf8(f.grund));
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
        dok.OnCloseDokument();
        EXPECT_EQ(Bytes(pfad), vorher);
    }
}

// Was aus den Ergebnissen folgt, glaubt das Öffnen der Datei nicht, es zählt neu: Zähler und offene Spiele
// stehen danach, wie die fertigen Spiele sie buchen. Gespeichert auf dem Reiter der K.-o.-Phase (der Index
// hinter der letzten Gruppe) öffnet die Datei dort und schreibt ihn wieder; ohne Phase auf der ersten Gruppe.
TEST(GruppenDatei, AbgeleitetesZaehltDasOeffnenNeu) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    GruppenTurnierDok dok(&u);
    ASSERT_NO_FATAL_FAILURE(Fuelle(dok, 2));
    const std::wstring gut = ordner.Datei(L"gut.grp");
    ASSERT_EQ(dok.OnSpeichernDokument(gut.c_str()), 1);
    ASSERT_EQ(dok.GetAktiveGruppe(), 1);
    const std::string soll = Abdruck(dok);
    dok.OnCloseDokument();

    // Hinter der Kennung (40 Bytes): aktive Gruppe, Reserve, Ligapfad, K.-o.-Phase, Option, Gruppen, offene.
    const size_t kopf = 40 + 4 + 1 + 16 + 4 + 4;
    const std::vector<unsigned char> g = Bytes(gut);
    struct Fall {
        const char* was;
        std::vector<std::pair<size_t, int>> stellen;
        int reiter; // der Reiter, auf dem das Dokument öffnet
        bool gleicheBytes; // wieder gespeichert wie gelesen
    } faelle[] = {
        {"offene Spiele", {{kopf + 4, 0}}, 1, false},
        {"K.-o.-Reiter", {{40, 2}}, 2, true},
        {"K.-o.-Reiter ohne Phase", {{40, 2}, {40 + 4 + 1 + 16, 0}}, 0, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::vector<unsigned char> d = g;
        for (const auto& [stelle, wert] : f.stellen)
            for (int b = 0; b < 4; ++b) d[stelle + b] = static_cast<unsigned char>(static_cast<unsigned>(wert) >> (8 * b));
        ASSERT_NE(d, g);
        const std::wstring pfad = ordner.Datei(L"anders.grp");
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, d.data(), d.size()));
        GruppenTurnierDok wieder(&u);
        u.Meldungen.clear();
        ASSERT_EQ(wieder.OnOpenDokument(pfad.c_str()), 1);
        EXPECT_TRUE(u.Meldungen.empty());
        EXPECT_EQ(wieder.GetAktiverReiter(), f.reiter);
        EXPECT_EQ(wieder.GetAktiveGruppe(), f.reiter == 2 ? 0 : f.reiter);
        const std::wstring neu = ordner.Datei(L"neu.grp");
        ASSERT_EQ(wieder.OnSpeichernDokument(neu.c_str()), 1);
        wieder.OnCloseDokument(); // gibt die gehaltene Datei frei
        if (f.gleicheBytes) {
            EXPECT_EQ(Bytes(neu), d);
        }
        if (f.stellen.size() > 1) continue; // ohne Phase ist es ein anderes Turnier
        wieder.SetAktiveGruppe(1);
        EXPECT_EQ(Abdruck(wieder), soll);
        EXPECT_TRUE(wieder.IstStimmig());
    }

    // Zähler, die nicht zu den fertigen Spielen passen (vom Test ins Dokument geschrieben, wie eine fremde
    // Datei sie hielte): nach dem Öffnen wieder die gebuchten, die Tabelle danach geordnet.
    GruppenTurnierDok anders(&u);
    ASSERT_EQ(anders.OnOpenDokument(gut.c_str()), 1);
    anders.GetTeilnehmer(2)->Zaehler[TzPunkte] += 5;
    anders.GetTeilnehmer(0)->Zaehler[TzSiege] = 0;
    ASSERT_FALSE(anders.IstStimmig());
    const std::wstring zaehler = ordner.Datei(L"zaehler.grp");
    ASSERT_EQ(anders.OnSpeichernDokument(zaehler.c_str()), 1);
    anders.OnCloseDokument();
    GruppenTurnierDok wieder(&u);
    ASSERT_EQ(wieder.OnOpenDokument(zaehler.c_str()), 1);
    EXPECT_EQ(Abdruck(wieder), soll);
    EXPECT_TRUE(wieder.IstStimmig());
}

// Wo die Zeilen der ersten Gruppe in der Datei stehen: hinter Kopf und Teilnehmern, je Zeile 173 Bytes, vorn
// der Index ihres Teilnehmers.
size_t ZeilenAnfang(GruppenTurnierDok& dok) {
    const auto text = [](const KvStringW& s) { return kvtest::DateiText(Text(s).c_str()).size(); };
    size_t stelle = kvtest::DateiText(L"Version 04.00.05.05").size() + 4 + 1 + text(dok.GetLigaPfad()) + 16 * 4 +
                    text(dok.GetEinheit()) + text(dok.GetEinheit2()) + text(dok.GetTitel()) + 2 * 4;
    for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i) {
        const Teilnehmer& t = *dok.GetTeilnehmer(i);
        stelle += text(t.Name) + 1 + 4 + text(t.ImageListName) + 8 * 4;
    }
    return stelle;
}
constexpr size_t ZeilenBytes = 173;

// Eine Datei, deren Zeilen nicht in der Folge der Tabelle stehen (hier in den Bytes umgedreht, Gruppe für
// Gruppe): sie öffnet geordnet und nummeriert, und gespeichert stehen wieder die geordneten Zeilen. Unter
// Tabellentyp 2 ordnet nichts, die Zeilen sind Daten: sie öffnen und speichern, wie sie stehen.
TEST(GruppenDatei, UmgedrehteZeilenOeffnenGeordnetOderWieSieStehen) {
    for (int typ : {0, 2}) {
        SCOPED_TRACE(typ);
        kvtest::TempOrdner ordner;
        kvtest::TestUmgebung u;
        GruppenTurnierDok dok(&u);
        ASSERT_NO_FATAL_FAILURE(Fuelle(dok, 0, typ));
        const std::wstring soll[] = {Tabelle(dok, 0), Tabelle(dok, 1)};
        const int n = dok.GetTeilnehmerProGruppe();
        std::vector<int> folge;
        for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i)
            folge.push_back(dok.IndexVon(dok.GetTabelle(i / n)[i % n].Tln));
        const size_t anfang = ZeilenAnfang(dok);
        const std::vector<unsigned char> gut = Gespeichert(dok, ordner.Datei(L"gut.grp"));

        std::vector<unsigned char> d = gut;
        for (int i = 0; i < static_cast<int>(folge.size()); ++i) {
            int index = -1;
            std::memcpy(&index, &gut[anfang + i * ZeilenBytes], 4);
            ASSERT_EQ(index, folge[i]) << "Zeile " << i;
            const int gegenueber = i / n * n + (n - 1 - i % n);
            std::memcpy(&d[anfang + gegenueber * ZeilenBytes], &index, 4);
        }
        ASSERT_NE(d, gut);
        const std::wstring pfad = ordner.Datei(L"umgedreht.grp");
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, d.data(), d.size()));
        GruppenTurnierDok wieder(&u);
        ASSERT_EQ(wieder.OnOpenDokument(pfad.c_str()), 1) << kvtest::Utf8(u.Titel());
        EXPECT_TRUE(wieder.IstStimmig());
        if (typ == 0) {
            EXPECT_EQ(Tabelle(wieder, 0), soll[0]);
            EXPECT_EQ(Tabelle(wieder, 1), soll[1]);
            EXPECT_EQ(Gespeichert(wieder, ordner.Datei(L"wieder.grp")), gut);
            continue;
        }
        EXPECT_EQ(Tabelle(wieder, 0), L"1 Dachse|2 Füchse|3 Bären|4 Adler");
        EXPECT_EQ(Tabelle(wieder, 1), L"1 H|2 G|3 F|4 E");
        EXPECT_EQ(Gespeichert(wieder, ordner.Datei(L"wieder.grp")), d);
    }
}

TEST(GruppenDatei, BeschaedigteDateienAendernNichts) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    GruppenTurnierDok dok(&u);
    ASSERT_NO_FATAL_FAILURE(Fuelle(dok, 2));
    const std::wstring gut = ordner.Datei(L"gut.grp");
    ASSERT_EQ(dok.OnSpeichernDokument(gut.c_str()), 1);
    dok.OnCloseDokument();

    GruppenTurnierDok ziel(&u);
    kvtest::DateiPruefung p = kvtest::DokumentPruefung(ziel, [&ziel] { return Abdruck(ziel); }, "grp");
    // Hinter der Kennung (40 Bytes): aktive Gruppe, Reserve, Ligapfad "em/2021" (16 Bytes), K.-o.-Phase,
    // Option, dann die Anzahlen.
    const size_t kopf = 40 + 4 + 1 + 16 + 4 + 4;
    p.Zaehler = {{40, 4, "aktive Gruppe"},     {kopf, 4, "Gruppen"},
                 {kopf + 4, 4, "offene Partien"},  {kopf + 8, 4, "Partien"},
                 {kopf + 12, 4, "Teilnehmer"},     {kopf + 16, 4, "Partien je Gruppe"},
                 {kopf + 36, 4, "Teilnehmer je Gruppe"}};
    p.KopfBytes = kopf + 60;
    p.KippSchritt = 7;
    const kvtest::DateiBilanz b = kvtest::PruefeBeschaedigteDateien(Bytes(gut), p, ordner.Datei(L"ziel.grp"),
                                                                     ordner.Datei(L"versuch.grp"));
    EXPECT_GT(b.Kuerzungen, 0);
    EXPECT_EQ(b.Angenommen, b.Stimmig);
}

TEST(GruppenDatei, GescheitertesSpeichernLaesstDieAlteDatei) {
    const struct Fall {
        const char* name;
        int art; // 0 Ordner fehlt, 1 Text zu lang, 2 Ziel anderswo offen
    } faelle[] = {{"Ordner fehlt", 0}, {"Text zu lang", 1}, {"Ziel anderswo offen", 2}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        kvtest::TempOrdner ordner;
        kvtest::TestUmgebung u;
        GruppenTurnierDok dok(&u);
        ASSERT_NO_FATAL_FAILURE(Fuelle(dok, 0));
        const std::wstring pfad = ordner.Datei(L"em.grp");
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        dok.OnCloseDokument();
        const std::vector<unsigned char> alt = Bytes(pfad);
        ASSERT_FALSE(alt.empty());
        Spiel(dok, L"G", L"H", 4, 4);
        std::wstring ziel = pfad;
        HANDLE sperre = INVALID_HANDLE_VALUE;
        if (f.art == 0) ziel = ordner.Datei(L"fehlt\\em.grp");
        if (f.art == 1) dok.SetTitel(KvStringW(std::wstring(DateiLeser::MaxText + 1, L'x').c_str()));
        if (f.art == 2) {
            sperre = CreateFileW(pfad.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        }
        EXPECT_EQ(dok.OnSpeichernDokument(ziel.c_str()), 0);
        if (sperre != INVALID_HANDLE_VALUE) CloseHandle(sperre);
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
        EXPECT_EQ(Bytes(pfad), alt);
    }
}

TEST(GruppenDatei, SpeichernDialogTitelUndSchliessfrage) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    GruppenTurnierDok dok(&u);
    ASSERT_NO_FATAL_FAILURE(Fuelle(dok, 0));
    dok.SetTitel(KvStringW(L"A/B.C"));
    u.SpeicherPfad = ordner.Datei(L"dialog.grp");
    ASSERT_EQ(dok.OnSpeichernDokument(nullptr), 1);
    ASSERT_EQ(u.SpeicherFragen.size(), 1u);
    EXPECT_EQ(u.SpeicherFragen[0].vorschlag, L"A-B_C");
    EXPECT_EQ(u.SpeicherFragen[0].titel, L"Datei speichern");
    ASSERT_EQ(dok.OnSpeichernDokument(nullptr), 1);
    EXPECT_EQ(u.SpeicherFragen.size(), 1u);
    dok.SetSpeichernAls(true);
    ASSERT_EQ(dok.OnSpeichernDokument(nullptr), 1);
    ASSERT_EQ(u.SpeicherFragen.size(), 2u);
    EXPECT_EQ(u.SpeicherFragen[1].titel, L"Datei speichern als");
    Spiel(dok, L"G", L"H", 1, 1);
    u.Antworten = {IDNO};
    dok.OnCloseDokument();
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].text.substr(0, 30), L"Das Gruppenspiel wurde noch ni");
}

} // namespace
