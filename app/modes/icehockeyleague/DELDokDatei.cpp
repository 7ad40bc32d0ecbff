// Die Datei ".del" der Eishockey-Liga. Geschrieben wird "Version 01.00.05"; gelesen werden auch 01.00.00 bis
// 01.00.04, denen je ein Teil fehlt (er bleibt auf seinem Anfangswert): 04 hat nur die drei Drittelpaare, 03
// gar keine Drittelwerte, 02 weder Farben der Tabellenzeilen noch Legende, 01 keine Best-of-Zahlen, und 00
// nennt Mannschaften in Spielen und Tabelle beim Namen statt beim Index.
//
// Der Leser glaubt keiner Zahl der Datei: Mannschaften, Spieltage, Serien, Spiele und Tore haben Obergrenzen
// und müssen in den Rest der Datei passen, Verweise zeigen in die Mannschaftsliste, die Zahlen des Kopfs
// passen zueinander, und eine Datei, die früher endet oder danach weitergeht, ist beschädigt. Was darüber
// hinaus eine Datei halten darf, sagt Dateibruch; strenger sind nur die Eingaben (Eingabebruch).
#include "app/modes/icehockeyleague/DELDok.h"

#include "app/shell/kinds/EishockeyRegeln.h"
#include "app/shell/kinds/TurnierDateiTeile.h"
#include "app/shell/records/EingabeRegeln.h"

#include "gantrel/base/KvDateiStream.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const wchar_t* const Versionen[] = {L"Version 01.00.05", L"Version 01.00.04", L"Version 01.00.03",
                                    L"Version 01.00.02", L"Version 01.00.01", L"Version 01.00.00"};
constexpr int AnzahlVersionen = 6;

constexpr long long MaxSerien = 64;
constexpr size_t MinText = 2;
constexpr size_t MinTeam = 1 + 4 + 2 * MinText + 64;
constexpr size_t MinSpiel = 8 + 8 + 5 * 16 + 2 * MinText + 20 + 8;
constexpr size_t MinPartie = 7 + 12 + 5 * 16 + 20 + 8 + 8;
constexpr size_t MinSerie = 12 + 2 * MinText + 8;
// Ein Spielplan nennt so viele Mannschaften, wie er Zeilen hat: in 64 KB je eine Zeile aus Name und
// Zeilenende finden höchstens so viele Platz.
constexpr int MaxTeamsDatei = 16384;
constexpr int MaxSpieltage = 4 * MaxTeamsDatei;
// Das Best of des Assistenten hat keine Grenze, und jede Serie bekommt so viele Spiele; die Sieger einer
// Stufe kommen bei jeder Buchung dazu. Beide begrenzt erst die Größe der Datei.
constexpr long long MaxSerienspiele = DateiLeser::MaxDateiGroesse / MinSpiel;
constexpr long long MaxNamen = DateiLeser::MaxDateiGroesse / MinText;

// Wie viele Drittelwerte die Spiele einer Version tragen.
int Drittelwerte(int v) {
    return v >= 5 ? 10 : v == 4 ? 6 : 0;
}

// Spiel einer Serie. Die fünf Kästen wie im gemeinsamen Satz: Logo, Torliste, Spiel, Heimtor dazu,
// Gasttor dazu.
void SchreibeSpiel(KvDateiStream& a, const SatzPartien& s, bool& ok) {
    a << s.SatzLaeuft << s.SatzFertig << s.TrefferOffen << s.TrefferAuswahl << s.Overtime << s.Penalty
      << s.Aktiv << s.AnstossBekannt << s.PunkteHeim << s.PunkteGast << s.TrefferKnopf << s.TrefferRechteck
      << s.SatzBox << s.BildRechteck1 << s.BildRechteck2;
    ok = TurnierDokument::SchreibeText(a, s.Heim) && TurnierDokument::SchreibeText(a, s.Gast) && ok;
    turnierdatei::SchreibeDatum(a, s.Anstoss);
    for (int w : s.Drittel)
        a << w;
    turnierdatei::SchreibeTore(a, s.Treffer, ok);
}

void LeseSpiel(DateiLeser& l, SatzPartien& s, int v) {
    l >> s.SatzLaeuft >> s.SatzFertig >> s.TrefferOffen >> s.TrefferAuswahl >> s.Overtime >> s.Penalty >>
        s.Aktiv >> s.AnstossBekannt >> s.PunkteHeim >> s.PunkteGast >> s.TrefferKnopf >> s.TrefferRechteck >>
        s.SatzBox >> s.BildRechteck1 >> s.BildRechteck2 >> s.Heim >> s.Gast;
    turnierdatei::LeseDatum(l, s.Anstoss);
    for (int i = 0; i < Drittelwerte(v); ++i)
        l >> s.Drittel[i];
    if (l.Ok() && !turnierdatei::LeseTore(l, s.Treffer)) l.SetFehler();
}

void SchreibeStufe(KvDateiStream& a, const PlayoffRunde& r, bool& ok) {
    ok = TurnierDokument::SchreibeText(a, r.Name) && ok;
    a << static_cast<long long>(r.Qualifiziert.GetAnzahlElemente());
    for (long long i = 0; i < r.Qualifiziert.GetAnzahlElemente(); ++i)
        ok = TurnierDokument::SchreibeText(a, r.Qualifiziert[i]) && ok;
    a << static_cast<long long>(r.Serien.GetAnzahlElemente());
    for (long long k = 0; k < r.Serien.GetAnzahlElemente(); ++k) {
        const Satz& s = r.Serien[k];
        a << s.BestOf << s.SiegeTeam1 << s.SiegeTeam2;
        ok = TurnierDokument::SchreibeText(a, s.Team1) && TurnierDokument::SchreibeText(a, s.Team2) && ok;
        a << static_cast<long long>(s.Spiele.GetAnzahlElemente());
        for (long long g = 0; g < s.Spiele.GetAnzahlElemente(); ++g)
            SchreibeSpiel(a, s.Spiele[g], ok);
    }
}

void LeseStufe(DateiLeser& l, PlayoffRunde& r, int v) {
    l >> r.Name;
    long long namen = 0;
    if (l.LeseAnzahl(namen, MaxNamen, MinText))
        for (long long i = 0; i < namen && l.Ok(); ++i) {
            KvStringW name;
            l >> name;
            if (l.Ok() && r.Qualifiziert.AddElement(name) < 0) l.SetFehler();
        }
    long long serien = 0;
    if (!l.LeseAnzahl(serien, MaxSerien, MinSerie)) return;
    for (long long k = 0; k < serien && l.Ok(); ++k) {
        Satz s;
        long long spiele = 0;
        l >> s.BestOf >> s.SiegeTeam1 >> s.SiegeTeam2 >> s.Team1 >> s.Team2;
        if (!l.LeseAnzahl(spiele, MaxSerienspiele, MinSpiel)) return;
        for (long long g = 0; g < spiele && l.Ok(); ++g) {
            SatzPartien spiel;
            LeseSpiel(l, spiel, v);
            if (l.Ok() && s.Spiele.AddElement(spiel) < 0) l.SetFehler();
        }
        if (l.Ok() && r.Serien.AddElement(s) < 0) l.SetFehler();
    }
}

int Verweis(const std::vector<Teilnehmer>& teams, const Teilnehmer* t) {
    for (size_t i = 0; i < teams.size(); ++i)
        if (&teams[i] == t) return static_cast<int>(i);
    return -1;
}

// Version 00 nennt die Mannschaft beim Namen (Leerzeichen zählen nicht); ein fremder Name ist keine.
void LeseTeam(DateiLeser& l, std::vector<Teilnehmer>& teams, int v, Teilnehmer*& ziel) {
    const int n = static_cast<int>(teams.size());
    if (v > 0) {
        turnierdatei::LeseVerweis(l, teams.data(), n, ziel);
        return;
    }
    KvStringW name;
    l >> name;
    const int i = name.getCount() ? teilnehmername::Suche(teams.data(), n, name, true) : -1;
    ziel = i < 0 ? nullptr : &teams[i];
}

void SchreibePartie(KvDateiStream& a, const DelPartie& p, const std::vector<Teilnehmer>& teams, bool& ok) {
    a << p.Laeuft << p.Fertig << p.TrefferOffen << p.TrefferAuswahl << p.Overtime << p.Penalty
      << p.AnstossBekannt << p.ToreHeim << p.ToreGast << p.Status << p.TrefferKnopf << p.TrefferRechteck
      << p.Rechteck << p.BildRechteck1 << p.BildRechteck2;
    turnierdatei::SchreibeDatum(a, p.Anstoss);
    a << Verweis(teams, p.Heim) << Verweis(teams, p.Gast);
    for (int w : p.Drittel)
        a << w;
    turnierdatei::SchreibeTore(a, p.Treffer, ok);
}

void LesePartie(DateiLeser& l, DelPartie& p, std::vector<Teilnehmer>& teams, int v) {
    l >> p.Laeuft >> p.Fertig >> p.TrefferOffen >> p.TrefferAuswahl >> p.Overtime >> p.Penalty >>
        p.AnstossBekannt >> p.ToreHeim >> p.ToreGast >> p.Status >> p.TrefferKnopf >> p.TrefferRechteck >>
        p.Rechteck >> p.BildRechteck1 >> p.BildRechteck2;
    turnierdatei::LeseDatum(l, p.Anstoss);
    LeseTeam(l, teams, v, p.Heim);
    LeseTeam(l, teams, v, p.Gast);
    for (int i = 0; i < Drittelwerte(v); ++i)
        l >> p.Drittel[i];
    if (l.Ok() && !turnierdatei::LeseTore(l, p.Treffer)) l.SetFehler();
}

} // namespace

int DELDok::OnSpeichernDokument(const wchar_t* pfad) {
    const KvStringW titel(m_D.Titel);
    return SpeichereTurnier(pfad, DateiTyp, titel, [this](KvDateiStream& a) { return Schreibe(a); }) ? 1 : 0;
}

bool DELDok::Schreibe(KvDateiStream& a) const {
    const Daten& d = m_D;
    if (!IstLesbar(d))
        return SpeichernVerweigert(KvStringW(L"Mannschaften, Spieltage und Playoffs passen nicht zusammen"));
    if (const KvStringW grund = Dateibruch(d); grund.getCount()) return SpeichernVerweigert(grund);
    bool ok = SchreibeText(a, Versionen[0]);
    a << static_cast<int>(d.Teams.size()) << d.Folge << d.Modus << d.Punkte.OvertimeNiederlage
      << d.Punkte.OvertimeSieg << d.Punkte.PenaltyNiederlage << d.Punkte.PenaltySieg << d.PunkteRemis
      << d.TabellenTyp << d.Punkte.Sieg;
    for (const KvStringW* text : {&d.Titel, &d.LigaPfad, &d.Kuerzel})
        ok = SchreibeText(a, *text) && ok;
    a << d.AktStufe << d.AktSpieltag << d.Offen << d.Gesamt << d.SpieleProTag
      << static_cast<int>(d.Spieltage.size()) << d.BestOfPlayoff << d.BestOfPre << d.Bereich[0]
      << d.Bereich[1] << d.Ausdehnung[0] << d.Ausdehnung[1];
    for (const Teilnehmer& t : d.Teams) {
        a << t.Flag << t.IndexIcon;
        ok = SchreibeText(a, t.Name) && SchreibeText(a, t.ImageListName) && ok;
        for (int z : t.Zaehler)
            a << z;
    }
    for (const PlayoffRunde& r : d.Stufen)
        SchreibeStufe(a, r, ok);
    for (const DELSpieltage& tag : d.Spieltage) {
        a << tag.Nummer << static_cast<long long>(tag.Partien.GetAnzahlElemente());
        for (long long m = 0; m < tag.Partien.GetAnzahlElemente(); ++m)
            SchreibePartie(a, tag.Partien[m], d.Teams, ok);
    }
    for (const Tabellenreihe& r : d.Reihen) {
        a << r.Flag << r.Platz << r.NameBox << r.LogoBox << static_cast<unsigned long>(r.Farbe)
          << Verweis(d.Teams, r.Tln);
        for (const Gdiplus::RectF& box : r.SpaltenBoxen)
            a << box;
    }
    turnierdatei::SchreibeLegende(a, d.Legende, ok);
    return ok;
}

DateiLeser::Ergebnis DELDok::LeseTurnier(DateiLeser& leser) {
    // Die Spiele zeigen in die Mannschaftsliste des frischen Objekts; das Verschieben der Liste behält sie.
    return LeseInFrisches(
        Daten(), [&](Daten& d) { return Lese(leser, d); }, [this](Daten& d) { m_D = std::move(d); });
}

void DELDok::NachDemOeffnen() {
    Benachrichtige(aenderung::Plan | aenderung::Tabelle | aenderung::Namen | aenderung::Legende);
}

DateiLeser::Ergebnis DELDok::Lese(DateiLeser& l, Daten& d) {
    const int index = l.LeseVersion(Versionen, AnzahlVersionen);
    if (!l.Ok()) return DateiLeser::Beschaedigt;
    if (index < 0) return DateiLeser::FalscheVersion;
    const int v = AnzahlVersionen - 1 - index;

    int n = 0;
    int tage = 0;
    l >> n >> d.Folge >> d.Modus >> d.Punkte.OvertimeNiederlage >> d.Punkte.OvertimeSieg >>
        d.Punkte.PenaltyNiederlage >> d.Punkte.PenaltySieg >> d.PunkteRemis >> d.TabellenTyp >>
        d.Punkte.Sieg >> d.Titel >> d.LigaPfad >> d.Kuerzel >> d.AktStufe >> d.AktSpieltag >> d.Offen >>
        d.Gesamt >> d.SpieleProTag >> tage;
    if (v >= 2) l >> d.BestOfPlayoff >> d.BestOfPre;
    l >> d.Bereich[0] >> d.Bereich[1] >> d.Ausdehnung[0] >> d.Ausdehnung[1];
    if (!l.PruefeAnzahl(n, 2, MaxTeamsDatei, MinTeam) || !l.PruefeAnzahl(tage, 0, MaxSpieltage, 12))
        return DateiLeser::Beschaedigt;

    d.Teams.resize(static_cast<size_t>(n));
    d.Reihen.resize(static_cast<size_t>(n));
    d.Spieltage.resize(static_cast<size_t>(tage));
    for (Teilnehmer& t : d.Teams) {
        l >> t.Flag >> t.IndexIcon >> t.Name >> t.ImageListName;
        l.LeseBlock(t.Zaehler, sizeof(t.Zaehler));
    }
    d.Stufen.assign(AnzahlStufen, PlayoffRunde());
    for (PlayoffRunde& r : d.Stufen)
        if (l.Ok()) LeseStufe(l, r, v);
    for (DELSpieltage& tag : d.Spieltage) {
        long long partien = 0;
        l >> tag.Nummer;
        if (!l.LeseAnzahl(partien, n / 2, MinPartie)) break;
        for (long long m = 0; m < partien && l.Ok(); ++m) {
            DelPartie p;
            p.Status = 0;
            LesePartie(l, p, d.Teams, v);
            if (l.Ok() && tag.Partien.AddElement(p) < 0) l.SetFehler();
        }
    }
    for (Tabellenreihe& r : d.Reihen) {
        l >> r.Flag >> r.Platz >> r.NameBox >> r.LogoBox;
        r.Farbe = v >= 3 ? turnierdatei::LeseFarbe(l) : -1;
        LeseTeam(l, d.Teams, v, r.Tln);
        for (Gdiplus::RectF& box : r.SpaltenBoxen)
            l >> box;
    }
    if (v >= 3 && l.Ok() && !turnierdatei::LeseLegende(l, d.Legende)) return DateiLeser::KeinSpeicher;
    if (!l.Ok() || l.Rest() != 0) return DateiLeser::Beschaedigt;
    BereinigeGelesenes(d);
    if (!IstLesbar(d) || Dateibruch(d).getCount()) return DateiLeser::Beschaedigt;
    return DateiLeser::Gelesen;
}

// Was eine Datei hält, die das Programm selbst schrieb, auch wenn keine Eingabe hier es zulässt: je Zustand
// der Weg, der ihn schreibt, und wie der Leser ihn nimmt.
//
// | Zustand                           | schreibt                              | gelesen                   |
// |-----------------------------------|---------------------------------------|---------------------------|
// | Stand außerhalb 0 bis 999         | Ergebnisdialog ("+" ohne Grenze,      | wie er steht: zählt als   |
// | (negativ, vierstellig, jede       | Drittel summiert), Import Ergebnisse, | Zahl                      |
// | 32-Bit-Zahl), im Spiel und im     | OpenLigaDB                            |                           |
// | Serienspiel                       |                                       |                           |
// | Zwischenstand eines Tors          | Import Ergebnisse, OpenLigaDB         | wie er steht              |
// | außerhalb -999 bis 999            |                                       |                           |
// | Spiel einer Mannschaft gegen sich | Spielplan (CSV), Import Spieltag      | wie er steht: zählt ihr   |
// | selbst                            |                                       | zwei Spiele               |
// | fertiges oder laufendes Spiel mit | Öffnen einer Datei 01.00.00, deren    | wie er steht: zählt für   |
// | leerer Seite                      | Spiel eine unbekannte Mannschaft      | niemanden, bleibt offen   |
// |                                   | nennt                                 |                           |
// | Tabellenzeile ohne oder mit       | Öffnen einer Datei 01.00.00           | neu gezählt: jede         |
// | doppelter Mannschaft              | (unbekannter Name)                    | Mannschaft in einer Zeile |
// | mehr als 40 Mannschaften, zwei    | Spielplan (CSV)                       | wie er steht              |
// | gleichen Namens                   |                                       |                           |
// | Best of außerhalb 3 bis 15        | Assistent (prüft die Best-of-Felder   | wie er steht: Sieg mit    |
// | (gerade, 0, größer), Serien mit   | nicht), Spielplan (CSV); ein          | Best of / 2 + 1           |
// | mehr als 15 Spielen               | kleineres Best of lässt Spiele stehen |                           |
// | Serie oder Serienspiel mit        | Import PO Partien (Spiel 0 gibt der   | wie er steht              |
// | derselben Mannschaft auf beiden   | leeren Serie die Namen der Zeile),    |                           |
// | Seiten                            | Namenswahl nach "Feld löschen"        |                           |
// | fertiges Serienspiel mit          | Ergebnisdialog "Fertig", Import       | wie er steht: Sieg des    |
// | Gleichstand                       | Ergebnisse, OpenLigaDB                | Clubs, der nicht zu Hause |
// |                                   |                                       | spielte                   |
// | fertiges Serienspiel mit leerer   | OpenLigaDB, Import Ergebnisse (nach   | wie er steht: zählt für   |
// | Seite                             | "Feld löschen" eines späteren Spiels  | den Club der Heimseite    |
// |                                   | bleiben Serie und Anstoß)             |                           |
// | laufendes Serienspiel mit leerer  | Check Runden (leert die Stufe,        | bereinigt: "läuft" fällt  |
// | Seite                             | "läuft" bleibt), Laufend-Markierung   | weg                       |
// |                                   | (fragt nur die Namen der Serie)       |                           |
// | Serienspiel mit Overtime und      | OpenLigaDB (Overtime vom Dienst,      | bereinigt: Overtime fällt |
// | Penalty                           | Penalty bleibt; auch offen)           | weg                       |
//
// Bereinigt wird nur, was das Programm selbst widersprüchlich zeigte: ein Spiel ohne Mannschaften, das läuft;
// ein Spiel, das nach Verlängerung entschieden heißt, dessen Drittel aber das Penaltyschießen nennen (ein
// Penaltyschießen folgt der Verlängerung, also entschied es). "läuft" setzt der Abgleich aus der Uhr neu.
// Kein Weg schreibt: einen anderen Tabellentyp als 0 und 1, ein Spiel zugleich fertig und laufend, ein Spiel
// des Spieltags nach Verlängerung und Penaltyschießen; das bleibt Dateibruch.
void DELDok::BereinigeGelesenes(Daten& d) {
    for (PlayoffRunde& r : d.Stufen)
        for (long long k = 0; k < r.Serien.GetAnzahlElemente(); ++k)
            for (long long g = 0; g < r.Serien[k].Spiele.GetAnzahlElemente(); ++g) {
                SatzPartien& s = r.Serien[k].Spiele[g];
                if (s.Overtime && s.Penalty) s.Overtime = false;
                const bool namen = teilnehmername::Beschnitten(s.Heim).getCount() &&
                                   teilnehmername::Beschnitten(s.Gast).getCount();
                if (s.SatzLaeuft && !s.SatzFertig && !namen) s.SatzLaeuft = false;
            }
}

namespace {

// "Viertelfinale, Serie 2, Spiel 3: grund"; ohne Spiel (0) gilt der Grund der Serie.
KvStringW SerienStelle(const KvStringW& stufe, long long serie, long long spiel, const KvStringW& grund) {
    KvStringW text;
    const wchar_t* name = stufe.getData() ? stufe.getData() : L"";
    if (spiel)
        text.Format(L"%s, Serie %d, Spiel %d: %s", name, static_cast<int>(serie) + 1, static_cast<int>(spiel),
                    grund.getData());
    else
        text.Format(L"%s, Serie %d: %s", name, static_cast<int>(serie) + 1, grund.getData());
    return text;
}

// Die erste Serie oder das erste Serienspiel, für das regel (Serie, Spiel oder null) einen Grund gibt.
template <class Regel> KvStringW ErsteSerienStelle(const std::vector<PlayoffRunde>& stufen, Regel&& regel) {
    for (const PlayoffRunde& r : stufen)
        for (long long k = 0; k < r.Serien.GetAnzahlElemente(); ++k) {
            const Satz& s = r.Serien[k];
            if (KvStringW grund = regel(s, nullptr); grund.getCount())
                return SerienStelle(r.Name, k, 0, grund);
            for (long long g = 0; g < s.Spiele.GetAnzahlElemente(); ++g)
                if (KvStringW grund = regel(s, &s.Spiele[g]); grund.getCount())
                    return SerienStelle(r.Name, k, g + 1, grund);
        }
    return KvStringW(L"");
}

KvStringW ZuViele(const wchar_t* was, long long anzahl, int grenze) {
    KvStringW grund;
    if (anzahl > grenze)
        grund.Format(L"%s %d, eine Eingabe gibt höchstens %d", was, static_cast<int>(anzahl), grenze);
    return grund;
}

} // namespace

KvStringW DELDok::Dateibruch(const Daten& d) {
    KvStringW grund = eishockeyregeln::TabellenTyp(d.TabellenTyp);
    if (grund.getCount()) return grund;
    int nummer = 0;
    for (const DELSpieltage& tag : d.Spieltage) {
        ++nummer;
        for (long long m = 0; m < tag.Partien.GetAnzahlElemente(); ++m) {
            const DelPartie& p = tag.Partien[m];
            // Jeder Text belegt Speicher: gefragt wird erst ohne, der Grund nur beim Verstoß.
            if (!(p.Fertig && p.Laeuft) && !(p.Overtime && p.Penalty)) continue;
            return eingaberegeln::Stelle(
                L"Spieltag", nummer, static_cast<int>(m) + 1,
                eishockeyregeln::Marken(p.Fertig, p.Laeuft, p.Overtime, p.Penalty, true));
        }
    }
    return ErsteSerienStelle(d.Stufen, [](const Satz&, const SatzPartien* s) {
        return s ? eishockeyregeln::Marken(s->SatzFertig, s->SatzLaeuft, false, false, true) : KvStringW(L"");
    });
}

KvStringW DELDok::Eingabebruch(const Daten& d) {
    KvStringW grund = Dateibruch(d);
    if (grund.getCount()) return grund;
    grund = ZuViele(L"Mannschaften", static_cast<long long>(d.Teams.size()), MaxTeams);
    for (int bestOf : {d.BestOfPre, d.BestOfPlayoff})
        if (!grund.getCount()) grund = ZuViele(L"Best of", bestOf, MaxBestOf);
    if (grund.getCount()) return grund;
    grund = eishockeyregeln::ErstesRegelwidriges(
        L"Spieltag", d.Spieltage, [](const DELSpieltage& tag) -> const auto& { return tag.Partien; });
    if (grund.getCount()) return grund;
    return ErsteSerienStelle(d.Stufen, [](const Satz& serie, const SatzPartien* s) {
        if (s) return eishockeyregeln::Serienspiel(*s);
        KvStringW g = ZuViele(L"Best of", serie.BestOf, MaxBestOf);
        if (!g.getCount()) g = ZuViele(L"Spiele", serie.Spiele.GetAnzahlElemente(), MaxBestOf);
        if (!g.getCount()) g = eingaberegeln::SeitenNamen(serie.Team1, serie.Team2);
        return g;
    });
}

bool DELDok::IstLesbar(const Daten& d) {
    const int n = static_cast<int>(d.Teams.size());
    if (n < 2 || n > MaxTeamsDatei || d.Reihen.size() != d.Teams.size() || d.Modus != Modus) return false;
    if (d.SpieleProTag != n / 2 || d.Gesamt != (2 * n - 2) * n) return false;
    const int tage = static_cast<int>(d.Spieltage.size());
    if (tage != d.Gesamt / d.SpieleProTag) return false;
    if (d.AktSpieltag < 0 || d.AktSpieltag >= tage || d.AktStufe < 0 || d.AktStufe >= AnzahlStufen)
        return false;
    if (d.TabellenTyp < 0 || d.Folge < 0 || d.Stufen.size() != AnzahlStufen) return false;
    for (const DELSpieltage& tag : d.Spieltage)
        if (tag.Partien.GetAnzahlElemente() > d.SpieleProTag) return false;
    // Eine Serie hat mindestens ihr Best of an Spielen (angelegt und aufgefüllt wird so); das Best of des
    // Kopfs gab einer Serie ihre Spiele, bis MaxBestOf auch eine spätere Einstellung.
    long long laengste[2] = {MaxBestOf, MaxBestOf};
    for (size_t st = 0; st < d.Stufen.size(); ++st) {
        const PlayoffRunde& r = d.Stufen[st];
        for (long long k = 0; k < r.Serien.GetAnzahlElemente(); ++k) {
            const Satz& s = r.Serien[k];
            const long long spiele = s.Spiele.GetAnzahlElemente();
            if (s.BestOf < 0 || s.BestOf > std::max<long long>(MaxBestOf, spiele)) return false;
            laengste[st ? 1 : 0] = std::max(laengste[st ? 1 : 0], spiele);
        }
    }
    return d.BestOfPre >= 0 && d.BestOfPre <= laengste[0] && d.BestOfPlayoff >= 0 &&
           d.BestOfPlayoff <= laengste[1];
}

namespace {

// Offene Spiele und Siege jeder Serie im Rahmen (beide zählt ZaehleNeu).
template <class Daten> bool ZahlenImRahmen(const Daten& d) {
    if (d.Offen < 0 || d.Offen > d.Gesamt) return false;
    for (const PlayoffRunde& r : d.Stufen)
        for (long long k = 0; k < r.Serien.GetAnzahlElemente(); ++k) {
            const Satz& s = r.Serien[k];
            if (s.SiegeTeam1 < 0 || s.SiegeTeam2 < 0 || s.SiegeTeam1 + s.SiegeTeam2 > s.Spiele.GetAnzahlElemente())
                return false;
        }
    return true;
}

} // namespace

bool DELDok::IstDateiStimmig(const Daten& d) {
    return IstLesbar(d) && !Dateibruch(d).getCount() && ZahlenImRahmen(d);
}

bool DELDok::IstStimmig(const Daten& d) {
    return IstDateiStimmig(d) && !Eingabebruch(d).getCount();
}
