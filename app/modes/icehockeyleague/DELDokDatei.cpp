// Die Datei ".del" der Eishockey-Liga. Geschrieben wird "Version 01.00.05"; gelesen werden auch 01.00.00 bis
// 01.00.04, denen je ein Teil fehlt (er bleibt auf seinem Anfangswert): 04 hat nur die drei Drittelpaare, 03
// gar keine Drittelwerte, 02 weder Farben der Tabellenzeilen noch Legende, 01 keine Best-of-Zahlen, und 00
// nennt Mannschaften in Spielen und Tabelle beim Namen statt beim Index.
//
// Der Leser glaubt keiner Zahl der Datei: Mannschaften, Spieltage, Serien, Spiele und Tore haben Obergrenzen
// und müssen in den Rest der Datei passen, Verweise zeigen in die Mannschaftsliste, die Zahlen des Kopfs
// passen zueinander, und eine Datei, die früher endet oder danach weitergeht, ist beschädigt.
#include "app/modes/icehockeyleague/DELDok.h"

#include "app/shell/kinds/EishockeyRegeln.h"
#include "app/shell/kinds/TurnierDateiTeile.h"
#include "app/shell/records/EingabeRegeln.h"

#include "gantrel/base/KvDateiStream.h"

#include <utility>

namespace {

const wchar_t* const Versionen[] = {L"Version 01.00.05", L"Version 01.00.04", L"Version 01.00.03",
                                    L"Version 01.00.02", L"Version 01.00.01", L"Version 01.00.00"};
constexpr int AnzahlVersionen = 6;

constexpr long long MaxSerien = 64;
constexpr long long MaxNamen = 256;
constexpr int MaxSpieltage = 4 * DELDok::MaxTeams;
constexpr size_t MinText = 2;
constexpr size_t MinSpiel = 8 + 8 + 5 * 16 + 2 * MinText + 20 + 8;
constexpr size_t MinPartie = 7 + 12 + 5 * 16 + 20 + 8 + 8;
constexpr size_t MinSerie = 12 + 2 * MinText + 8;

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
        if (!l.LeseAnzahl(spiele, DELDok::MaxBestOf, MinSpiel)) return;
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
    if (const KvStringW grund = Regelbruch(d); grund.getCount()) return SpeichernVerweigert(grund);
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
    if (!l.PruefeAnzahl(n, 2, MaxTeams, 0) || !l.PruefeAnzahl(tage, 0, MaxSpieltage, 12))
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
    NormiereAlteZustaende(d);
    if (!IstLesbar(d) || Regelbruch(d).getCount()) return DateiLeser::Beschaedigt;
    return DateiLeser::Gelesen;
}

// Zwei Zustände schrieben ältere Programmstände, obwohl keine Eingabe hier sie zulässt:
// - Ein Serienspiel mit Overtime und Penalty: der Abgleich setzte Overtime und ließ ein Penalty stehen. Ein
//   Penaltyschießen folgt der Verlängerung, also entschied das Penaltyschießen.
// - Ein laufendes Serienspiel ohne Namen: "Check Runden" leerte die Stufe und ließ "läuft" stehen. Ohne
//   Mannschaften läuft nichts.
void DELDok::NormiereAlteZustaende(Daten& d) {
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

KvStringW DELDok::Regelbruch(const Daten& d) {
    KvStringW grund = eishockeyregeln::TabellenTyp(d.TabellenTyp);
    if (grund.getCount()) return grund;
    grund = eishockeyregeln::ErstesRegelwidriges(
        L"Spieltag", d.Spieltage, [](const DELSpieltage& tag) -> const auto& { return tag.Partien; });
    if (grund.getCount()) return grund;
    for (const PlayoffRunde& r : d.Stufen)
        for (long long k = 0; k < r.Serien.GetAnzahlElemente(); ++k) {
            const Satz& s = r.Serien[k];
            int spiel = 0;
            grund = eingaberegeln::SeitenNamen(s.Team1, s.Team2);
            for (long long g = 0; !grund.getCount() && g < s.Spiele.GetAnzahlElemente(); ++g) {
                grund = eishockeyregeln::Serienspiel(s.Spiele[g]);
                spiel = static_cast<int>(g) + 1;
            }
            if (!grund.getCount()) continue;
            // "Viertelfinale, Serie 2, Spiel 3: grund"; ohne Spiel gilt der Grund der Serie.
            KvStringW text;
            const wchar_t* stufe = r.Name.getData() ? r.Name.getData() : L"";
            if (spiel)
                text.Format(L"%s, Serie %d, Spiel %d: %s", stufe, static_cast<int>(k) + 1, spiel, grund.getData());
            else
                text.Format(L"%s, Serie %d: %s", stufe, static_cast<int>(k) + 1, grund.getData());
            return text;
        }
    return KvStringW(L"");
}

bool DELDok::IstLesbar(const Daten& d) {
    const int n = static_cast<int>(d.Teams.size());
    if (n < 2 || n > MaxTeams || d.Reihen.size() != d.Teams.size() || d.Modus != Modus) return false;
    if (d.SpieleProTag != n / 2 || d.Gesamt != (2 * n - 2) * n) return false;
    const int tage = static_cast<int>(d.Spieltage.size());
    if (tage != d.Gesamt / d.SpieleProTag) return false;
    if (d.AktSpieltag < 0 || d.AktSpieltag >= tage || d.AktStufe < 0 || d.AktStufe >= AnzahlStufen)
        return false;
    if (d.TabellenTyp < 0 || d.Folge < 0 || d.Stufen.size() != AnzahlStufen) return false;
    for (int bestOf : {d.BestOfPre, d.BestOfPlayoff})
        if (bestOf < 0 || bestOf > MaxBestOf) return false;
    for (const DELSpieltage& tag : d.Spieltage) {
        if (tag.Partien.GetAnzahlElemente() > d.SpieleProTag) return false;
        for (long long m = 0; m < tag.Partien.GetAnzahlElemente(); ++m)
            if (tag.Partien[m].Heim && tag.Partien[m].Heim == tag.Partien[m].Gast) return false;
    }
    // Keine Eingabe macht eine Serie länger als MaxBestOf; ihre Seiten prüft Regelbruch.
    for (const PlayoffRunde& r : d.Stufen)
        for (long long k = 0; k < r.Serien.GetAnzahlElemente(); ++k) {
            const Satz& s = r.Serien[k];
            if (s.BestOf < 0 || s.BestOf > MaxBestOf || s.Spiele.GetAnzahlElemente() > MaxBestOf) return false;
        }
    return turnierdatei::JedeZeileEinTeilnehmer(d.Reihen.data(), d.Teams.data(), n);
}

bool DELDok::IstStimmig(const Daten& d) {
    if (!IstLesbar(d) || Regelbruch(d).getCount() || d.Offen < 0 || d.Offen > d.Gesamt) return false;
    for (const PlayoffRunde& r : d.Stufen)
        for (long long k = 0; k < r.Serien.GetAnzahlElemente(); ++k) {
            const Satz& s = r.Serien[k];
            if (s.SiegeTeam1 < 0 || s.SiegeTeam2 < 0 || s.SiegeTeam1 + s.SiegeTeam2 > s.Spiele.GetAnzahlElemente())
                return false;
        }
    return true;
}
