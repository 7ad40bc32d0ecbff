// Die Datei des individuellen Plans (kvt, erster Text "Individuell"). Geschrieben wird "Version 1.0.0.1";
// "Version 1.0.0.0" hat die vier Overtime- und Penaltypunkte noch nicht, sie bleiben 0.
//
// Der Leser glaubt keiner Zahl der Datei: Listen haben Obergrenzen und müssen in den Rest der Datei passen,
// und eine Datei, die früher endet oder danach weitergeht, ist beschädigt. Was irgendein Weg des Programms
// schreibt, öffnet er wieder (die Liste bei Dateibruch), auch was eine Eingabe nicht annähme.
#include "app/modes/freeform/IndividuellesTurnierDok.h"

#include "app/shell/kinds/TurnierDateiTeile.h"
#include "app/shell/records/EingabeRegeln.h"

#include "gantrel/base/KvDateiStream.h"

#include <utility>

namespace {

const wchar_t* const Versionen[] = {L"Version 1.0.0.1", L"Version 1.0.0.0"};
constexpr int AnzahlVersionen = 2;

constexpr size_t MinText = 2;
constexpr size_t MinTeilnehmer = MinText + 1 + 4 + MinText + 64;
constexpr size_t MinTabelle = MinText + 8;
constexpr size_t MinReihe = 1 + 4 + MinText + 2 * 16 + 4 + 8 * 16;
constexpr size_t MinRunde = MinText + 4 + 8;
constexpr size_t MinFussballspiel = 7 + 24 + 16 + 8 + 2 * MinText + 2 * 16 + 8;
constexpr size_t MinEishockeyspiel = 5 + 24 + 16 + 8 + 2 * MinText + 40 + 2 * 16 + 8;
constexpr long long MaxReihen = IndividuellesTurnierDok::MaxTeilnehmer;

// Wochentag, Tag, Monat, Jahr, Stunde, Minute.
void SchreibeAnstoss(KvDateiStream& a, const tm& z) {
    a << z.tm_wday << z.tm_mday << z.tm_mon << z.tm_year << z.tm_hour << z.tm_min;
}

void LeseAnstoss(DateiLeser& l, tm& z) {
    z = tm{};
    l >> z.tm_wday >> z.tm_mday >> z.tm_mon >> z.tm_year >> z.tm_hour >> z.tm_min;
}

void SchreibeSpiel(KvDateiStream& a, const RndPartie& p, bool& ok) {
    a << p.Fertig << p.Laeuft << p.AnstossBekannt << p.InTabelle << p.NachLos << p.NachEntscheidung
      << p.Platz3Spiel;
    SchreibeAnstoss(a, p.Anstoss);
    a << p.Rechteck << p.ToreHeim << p.ToreGast;
    ok = TurnierDokument::SchreibeText(a, p.Heim) && TurnierDokument::SchreibeText(a, p.Gast) && ok;
    a << p.BildRechteck1 << p.BildRechteck2;
    turnierdatei::SchreibeTore(a, p.Treffer, ok);
}

void LeseSpiel(DateiLeser& l, RndPartie& p) {
    l >> p.Fertig >> p.Laeuft >> p.AnstossBekannt >> p.InTabelle >> p.NachLos >> p.NachEntscheidung >>
        p.Platz3Spiel;
    LeseAnstoss(l, p.Anstoss);
    l >> p.Rechteck >> p.ToreHeim >> p.ToreGast >> p.Heim >> p.Gast >> p.BildRechteck1 >> p.BildRechteck2;
    if (l.Ok() && !turnierdatei::LeseTore(l, p.Treffer)) l.SetFehler();
}

void SchreibeSpiel(KvDateiStream& a, const EHPartie& p, bool& ok) {
    a << p.Fertig << p.Penalty << p.AnstossBekannt << p.InTabelle << p.Overtime;
    SchreibeAnstoss(a, p.Anstoss);
    a << p.Rechteck << p.ToreHeim << p.ToreGast;
    ok = TurnierDokument::SchreibeText(a, p.Heim) && TurnierDokument::SchreibeText(a, p.Gast) && ok;
    for (int w : p.Drittel)
        a << w;
    a << p.BildRechteck1 << p.BildRechteck2;
    turnierdatei::SchreibeTore(a, p.Treffer, ok);
}

void LeseSpiel(DateiLeser& l, EHPartie& p) {
    l >> p.Fertig >> p.Penalty >> p.AnstossBekannt >> p.InTabelle >> p.Overtime;
    LeseAnstoss(l, p.Anstoss);
    l >> p.Rechteck >> p.ToreHeim >> p.ToreGast >> p.Heim >> p.Gast;
    for (int& w : p.Drittel)
        l >> w;
    l >> p.BildRechteck1 >> p.BildRechteck2;
    if (l.Ok() && !turnierdatei::LeseTore(l, p.Treffer)) l.SetFehler();
}

template <class Runde> void SchreibeRunden(KvDateiStream& a, const std::vector<Runde>& runden, bool& ok) {
    a << static_cast<long long>(runden.size());
    for (const Runde& r : runden) {
        ok = TurnierDokument::SchreibeText(a, r.Name) && ok;
        a << r.Reserviert << static_cast<long long>(r.Partien.size());
        for (const auto& p : r.Partien)
            SchreibeSpiel(a, p, ok);
    }
}

template <class Runde> void LeseRunden(DateiLeser& l, std::vector<Runde>& runden, size_t minSpiel) {
    long long anzahl = 0;
    if (!l.LeseAnzahl(anzahl, IndividuellesTurnierDok::MaxRunden, MinRunde)) return;
    runden.resize(static_cast<size_t>(anzahl));
    for (Runde& r : runden) {
        long long spiele = 0;
        l >> r.Name >> r.Reserviert;
        if (!l.LeseAnzahl(spiele, IndividuellesTurnierDok::MaxPartien, minSpiel)) return;
        r.Partien.resize(static_cast<size_t>(spiele));
        for (auto& p : r.Partien)
            if (l.Ok()) LeseSpiel(l, p);
        if (!l.Ok()) return;
    }
}

} // namespace

int IndividuellesTurnierDok::OnSpeichernDokument(const wchar_t* pfad) {
    const KvStringW titel(m_D.Titel);
    return SpeichereTurnier(pfad, DateiTyp, titel, [this](KvDateiStream& a) { return Schreibe(a); }) ? 1 : 0;
}

bool IndividuellesTurnierDok::Schreibe(KvDateiStream& a) const {
    const Daten& d = m_D;
    if (!IstLesbar(d)) {
        const KvStringW grund = Dateibruch(d);
        return SpeichernVerweigert(grund.getCount() ? grund : KvStringW(L"zu viele Teilnehmer oder Tabellen"));
    }
    bool ok = SchreibeText(a, Kennung) && SchreibeText(a, Versionen[0]);
    a << d.Folge << d.Modus << d.PunkteSieg << d.PunkteRemis << d.TabellenModus << d.AktRunde << d.TabellenBreite
      << d.Eis.OvertimeNiederlage << d.Eis.OvertimeSieg << d.Eis.PenaltyNiederlage << d.Eis.PenaltySieg
      << d.RundenBreite << d.TabellenHoehe << d.RundenHoehe;
    for (const KvStringW* text : {&d.Einheit, &d.ReservierterText, &d.Titel, &d.LigaPfad})
        ok = SchreibeText(a, *text) && ok;
    a << d.Halbzeit << d.Spielzeit;
    a << static_cast<long long>(d.Tln.size());
    for (const Teilnehmer& t : d.Tln) {
        ok = SchreibeText(a, t.Name) && ok;
        a << t.Flag << t.IndexIcon;
        ok = SchreibeText(a, t.ImageListName) && ok;
        a.Write(t.Zaehler, sizeof(t.Zaehler));
    }
    a << static_cast<long long>(d.Tabellen.size());
    for (const IndividuelleTabelle& t : d.Tabellen) {
        ok = SchreibeText(a, t.Name) && ok;
        a << static_cast<long long>(t.Reihen.size());
        for (const InvidTabellenreihe& r : t.Reihen) {
            a << r.Flag << r.Platz;
            ok = SchreibeText(a, r.Name) && ok;
            a << r.Box << r.Reserviert << static_cast<unsigned long>(r.Farbe);
            for (int z = 0; z < InvidTabellenreihe::ZellenInDatei; ++z)
                a << r.Zellen[z];
        }
    }
    turnierdatei::SchreibeLegende(a, d.Legende, ok);
    SchreibeRunden(a, d.Runden, ok);
    SchreibeRunden(a, d.EHRunden, ok);
    return ok || SpeichernVerweigert(eingaberegeln::TextZuLang());
}

DateiLeser::Ergebnis IndividuellesTurnierDok::LeseTurnier(DateiLeser& leser) {
    return LeseInFrisches(
        Daten(), [&](Daten& d) { return Lese(leser, d); }, [this](Daten& d) { m_D = std::move(d); });
}

// Zähler und Tabellen hat das Lesen schon neu gezählt und geordnet (ZaehleNeu): so, wie jede Änderung sie
// stellt, also auch so, wie dieses Programm sie gespeichert hat.
void IndividuellesTurnierDok::NachDemOeffnen() {
    Benachrichtige(aenderung::Plan | aenderung::Tabelle | aenderung::Namen | aenderung::Legende);
}

DateiLeser::Ergebnis IndividuellesTurnierDok::Lese(DateiLeser& l, Daten& d) {
    KvStringW kennung;
    l >> kennung;
    const int index = l.LeseVersion(Versionen, AnzahlVersionen);
    if (!l.Ok()) return DateiLeser::Beschaedigt;
    if (index < 0) return DateiLeser::FalscheVersion;
    const bool mitEisPunkten = index == 0;

    l >> d.Folge >> d.Modus >> d.PunkteSieg >> d.PunkteRemis >> d.TabellenModus >> d.AktRunde >> d.TabellenBreite;
    if (mitEisPunkten)
        l >> d.Eis.OvertimeNiederlage >> d.Eis.OvertimeSieg >> d.Eis.PenaltyNiederlage >> d.Eis.PenaltySieg;
    l >> d.RundenBreite >> d.TabellenHoehe >> d.RundenHoehe >> d.Einheit >> d.ReservierterText >> d.Titel >>
        d.LigaPfad >> d.Halbzeit >> d.Spielzeit;
    // Im Fußball und ohne Eishockeypunkte gilt für den Sieg im Eishockey der eine Siegpunktwert.
    d.Eis.Sieg = d.PunkteSieg;

    long long anzahl = 0;
    if (!l.LeseAnzahl(anzahl, MaxTeilnehmer, MinTeilnehmer)) return DateiLeser::Beschaedigt;
    d.Tln.resize(static_cast<size_t>(anzahl));
    for (Teilnehmer& t : d.Tln) {
        l >> t.Name >> t.Flag >> t.IndexIcon >> t.ImageListName;
        l.LeseBlock(t.Zaehler, sizeof(t.Zaehler));
    }
    if (!l.LeseAnzahl(anzahl, MaxTabellen, MinTabelle)) return DateiLeser::Beschaedigt;
    d.Tabellen.resize(static_cast<size_t>(anzahl));
    for (IndividuelleTabelle& t : d.Tabellen) {
        long long reihen = 0;
        l >> t.Name;
        if (!l.LeseAnzahl(reihen, MaxReihen, MinReihe)) return DateiLeser::Beschaedigt;
        t.Reihen.resize(static_cast<size_t>(reihen));
        for (InvidTabellenreihe& r : t.Reihen) {
            l >> r.Flag >> r.Platz >> r.Name >> r.Box >> r.Reserviert;
            r.Farbe = turnierdatei::LeseFarbe(l);
            for (int z = 0; z < InvidTabellenreihe::ZellenInDatei; ++z)
                l >> r.Zellen[z];
        }
    }
    if (l.Ok() && !turnierdatei::LeseLegende(l, d.Legende)) return DateiLeser::KeinSpeicher;
    if (l.Ok()) LeseRunden(l, d.Runden, MinFussballspiel);
    if (l.Ok()) LeseRunden(l, d.EHRunden, MinEishockeyspiel);
    if (!l.Ok() || l.Rest() != 0 || !IstLesbar(d)) return DateiLeser::Beschaedigt;
    return DateiLeser::Gelesen;
}

bool IndividuellesTurnierDok::IstLesbar(const Daten& d) {
    return d.Tln.size() <= static_cast<size_t>(MaxTeilnehmer) &&
           d.Tabellen.size() <= static_cast<size_t>(MaxTabellen) && Dateibruch(d).getCount() == 0;
}

// Die Eingaben nehmen nur Stände von 0 bis 999 (Dialoge, Import, Plan und Abgleich aus OpenligaDB).
KvStringW IndividuellesTurnierDok::Eingabebruch(const Daten& d) {
    const auto erstes = [](const wchar_t* name, const auto& runden) {
        for (size_t r = 0; r < runden.size(); ++r)
            for (size_t m = 0; m < runden[r].Partien.size(); ++m) {
                const auto& p = runden[r].Partien[m];
                const KvStringW grund = eingaberegeln::Stand(p.ToreHeim, p.ToreGast);
                if (grund.getCount())
                    return eingaberegeln::Stelle(name, static_cast<int>(r) + 1, static_cast<int>(m) + 1, grund);
            }
        return KvStringW(L"");
    };
    const KvStringW grund = erstes(L"Runde", d.Runden);
    return grund.getCount() ? grund : erstes(L"Eishockeyrunde", d.EHRunden);
}

// Zwischen den Linien: was ein Weg des Programms schreibt, eine Eingabe aber nicht annähme. Je Zeile der
// Stand | der Weg, der ihn schreibt | wie der Leser ihn nimmt. Bereinigt wird nichts; die Tabellen zählen es,
// wie das Programm es zählt.
// - Stand außerhalb 0 bis 999, auch negativ | Ergebnisdialog ("+" ohne Obergrenze, Felder ohne
//   Längengrenze, im Eishockey die Drittel), Ergebnisimport (die Zahlen samt Vorzeichen), Plan und Abgleich
//   aus OpenligaDB | wie er steht, zählt als Zahl
// - Zwischenstand eines Tors außerhalb von ±999 | Tordialog (fünf Stellen), Ergebnisimport | wie er steht
// - aktive Runde -1 | "weiter" ohne Runde der geltenden Art | wie sie steht; gezeigt wird die erste Runde
// - derselbe Name auf beiden Seiten eines Spiels | Namenswahl im Spiel bei gleichnamigen Teilnehmern, Plan
//   aus OpenligaDB (ein Spiel X - X des Dienstes) | wie er steht, zählt für den Teilnehmer Heim und Gast
// - zwei Teilnehmer und Zeilen eines Namens, auch nur in Groß und Klein verschieden | Umbenennen auf einen
//   vergebenen Namen | wie sie stehen; Spiele und Zeilen meinen den ersten
// - Runde oder Tabelle ohne Namen, zwei gleichen Namens | Umbenennen über ihren Knopf | wie sie stehen
// - Teilnehmername mit Leerzeichen an den Enden | "Neu anlegen" nimmt den getippten Namen ungekürzt | wie
//   er steht
// - fertiges Spiel mit einem Namen, der kein Teilnehmer ist | Plan und Abgleich aus OpenligaDB (ein Team
//   eines Spiels, das die Teamliste des Dienstes nicht nennt oder das über der Höchstzahl der Teilnehmer
//   läge) | wie es steht; das Spiel zählt in keiner Tabelle
// - Spiel, das im Tabellenmodus 3 in den Tabellen zählt | Plan aus OpenligaDB (die Vorgabe seiner Runde) |
//   wie es steht; im Modus 3 zählt nichts
// Kein Weg schreibt einen anderen Modus als 17, einen Tabellenmodus außerhalb 0 bis 3, eine negative
// Platzierungsfolge oder eine aktive Runde unter -1.
KvStringW IndividuellesTurnierDok::Dateibruch(const Daten& d) {
    KvStringW grund;
    if (d.Modus != Modus)
        grund.Format(L"Modus %d ist kein individueller Plan", d.Modus);
    else if (d.TabellenModus < 0 || d.TabellenModus > 3)
        grund.Format(L"Tabellenmodus %d gibt es nicht", d.TabellenModus);
    else if (d.Folge < 0)
        grund.Format(L"Platzierungsfolge %d gibt es nicht", d.Folge);
    else if (d.AktRunde < -1)
        grund.Format(L"aktive Runde %d gibt es nicht", d.AktRunde);
    return grund;
}

bool IndividuellesTurnierDok::IstStimmig(const Daten& d) {
    return IstLesbar(d);
}
