// Die Datei ".chl" der Eishockey-Ligaphase, "Version 01.00.00": Kopf, Mannschaften, Tabellenzeilen, Spieltage
// mit ihren Spielen und Toren, Legende. Verweise sind int32-Indizes in die Mannschaftsliste.
//
// Der Leser glaubt keiner Zahl der Datei: Mannschaften, Zeilen, Spieltage, Spiele, Tore und Legende haben
// Obergrenzen und müssen in den Rest der Datei passen, Verweise zeigen in die Mannschaftsliste, und eine
// Datei, die früher endet oder danach weitergeht, ist beschädigt. Eine andere Version meldet er als solche.
// Der Live-Abgleich, den die Datei nennt, läuft nach dem Öffnen nicht von selbst an.
#include "app/modes/icehockey/ChlDok.h"

#include "app/modes/icehockey/EishockeyDateiTeile.h"
#include "app/shell/kinds/EishockeyRegeln.h"
#include "app/shell/kinds/TurnierDateiTeile.h"

#include "gantrel/base/KvDateiStream.h"

#include <utility>

namespace {

using namespace eishockeydatei;

constexpr const wchar_t* Version = L"Version 01.00.00";
constexpr int MaxSpieltage = 64;
constexpr size_t MinReihe = 1 + 4 + 4 + (Tabellenreihe::AnzahlSpalten + 2) * 16 + 4;
constexpr size_t MinSpiel = 7 + 3 * 4 + 5 * 16 + 36 + 2 * 4 + DelPartie::AnzahlDrittelwerte * 4 + 8;
constexpr size_t MinTag = 4 + 8;

int Verweis(const Teilnehmer* t, const std::vector<Teilnehmer>& feld) {
    return static_cast<int>(Index(t, feld.data(), feld.size()));
}

void LeseTeam(DateiLeser& l, std::vector<Teilnehmer>& feld, Teilnehmer*& ziel) {
    turnierdatei::LeseVerweis(l, feld.data(), static_cast<int>(feld.size()), ziel);
}

void SchreibeSpiel(KvDateiStream& a, const DelPartie& p, const std::vector<Teilnehmer>& feld, bool& ok) {
    a << p.Laeuft << p.Fertig << p.TrefferOffen << p.TrefferAuswahl << p.Overtime << p.Penalty << p.AnstossBekannt
      << p.ToreHeim << p.ToreGast << p.Status << p.TrefferKnopf << p.TrefferRechteck << p.Rechteck
      << p.BildRechteck1 << p.BildRechteck2 << p.Anstoss << Verweis(p.Heim, feld) << Verweis(p.Gast, feld);
    for (int w : p.Drittel)
        a << w;
    turnierdatei::SchreibeTore(a, p.Treffer, ok);
}

void LeseSpiel(DateiLeser& l, DelPartie& p, std::vector<Teilnehmer>& feld) {
    l >> p.Laeuft >> p.Fertig >> p.TrefferOffen >> p.TrefferAuswahl >> p.Overtime >> p.Penalty >>
        p.AnstossBekannt >> p.ToreHeim >> p.ToreGast >> p.Status >> p.TrefferKnopf >> p.TrefferRechteck >>
        p.Rechteck >> p.BildRechteck1 >> p.BildRechteck2 >> p.Anstoss;
    LeseTeam(l, feld, p.Heim);
    LeseTeam(l, feld, p.Gast);
    for (int& w : p.Drittel)
        l >> w;
    if (l.Ok() && !turnierdatei::LeseTore(l, p.Treffer)) l.SetFehler();
}

} // namespace

int ChlDok::OnSpeichernDokument(const wchar_t* pfad) {
    const KvStringW titel(m_D.Titel);
    return SpeichereTurnier(pfad, DateiTyp, titel, [this](KvDateiStream& a) { return Schreibe(a); }) ? 1 : 0;
}

bool ChlDok::Schreibe(KvDateiStream& a) const {
    const Daten& d = m_D;
    if (!IstLesbar(d))
        return SpeichernVerweigert(L"Mannschaften, Zeilen und Spieltage passen nicht zusammen");
    if (const KvStringW grund = Dateibruch(d); grund.getCount()) return SpeichernVerweigert(grund);
    bool ok = SchreibeText(a, Version);
    a << GetAnzahlTeams() << d.Folge << d.Modus << d.Punkte.OvertimeNiederlage << d.Punkte.OvertimeSieg
      << d.Punkte.PenaltyNiederlage << d.Punkte.PenaltySieg << d.PunkteRemis << d.TabellenTyp << d.Punkte.Sieg
      << d.AktTab << d.Offen << d.Gesamt << d.KoArt << GetAnzahlSpieltage() << d.Mitgetragen
      << IstOpenligaSyncAktiv() << d.Abfragegrenze << d.SpieleProTag << d.Bereich[0] << d.Bereich[1]
      << d.Ausdehnung[0] << d.Ausdehnung[1];
    for (const KvStringW* text : {&d.Titel, &d.LigaPfad, &d.Kuerzel})
        ok = SchreibeText(a, *text) && ok;
    a << static_cast<long long>(d.Teams.size());
    for (const Teilnehmer& t : d.Teams)
        SchreibeTeilnehmer(a, t, false, ok);
    a << static_cast<long long>(d.Reihen.size());
    for (const Tabellenreihe& r : d.Reihen) {
        a << r.Flag << static_cast<unsigned long>(r.Farbe) << r.Platz;
        for (const Gdiplus::RectF& box : r.SpaltenBoxen)
            a << box;
        a << r.NameBox << r.LogoBox << Verweis(r.Tln, d.Teams);
    }
    a << static_cast<long long>(d.Spieltage.size());
    for (const DELSpieltage& tag : d.Spieltage) {
        a << tag.Nummer << static_cast<long long>(tag.Partien.GetAnzahlElemente());
        for (long long m = 0; m < tag.Partien.GetAnzahlElemente(); ++m)
            SchreibeSpiel(a, tag.Partien[m], d.Teams, ok);
    }
    SchreibeLegende(a, d.Legende, ok);
    return ok;
}

DateiLeser::Ergebnis ChlDok::LeseTurnier(DateiLeser& leser) {
    return LeseInFrisches(
        Daten(), [&](Daten& d) { return Lese(leser, d); }, [this](Daten& d) { m_D = std::move(d); });
}

void ChlDok::NachDemOeffnen() {
    Benachrichtige(aenderung::Plan | aenderung::Tabelle | aenderung::Namen | aenderung::Legende);
}

DateiLeser::Ergebnis ChlDok::Lese(DateiLeser& l, Daten& d) {
    const wchar_t* const versionen[] = {Version};
    const int v = l.LeseVersion(versionen, 1);
    if (!l.Ok()) return DateiLeser::Beschaedigt;
    if (v < 0) return DateiLeser::FalscheVersion;

    int n = 0, tage = 0;
    unsigned long koArt = 0;
    bool live = false; // ein gespeicherter Abgleich läuft nicht still an: der Benutzer startet ihn in der Ansicht
    l >> n >> d.Folge >> d.Modus >> d.Punkte.OvertimeNiederlage >> d.Punkte.OvertimeSieg >>
        d.Punkte.PenaltyNiederlage >> d.Punkte.PenaltySieg >> d.PunkteRemis >> d.TabellenTyp >> d.Punkte.Sieg >>
        d.AktTab >> d.Offen >> d.Gesamt >> koArt >> tage >> d.Mitgetragen >> live >> d.Abfragegrenze >>
        d.SpieleProTag >> d.Bereich[0] >> d.Bereich[1] >> d.Ausdehnung[0] >> d.Ausdehnung[1] >> d.Titel >>
        d.LigaPfad >> d.Kuerzel;
    d.KoArt = static_cast<unsigned>(koArt);
    long long anzahl = 0, reihen = 0, spieltage = 0;
    if (!l.Ok() || !l.LeseAnzahl(anzahl, MaxTeams, MinTeilnehmer) || anzahl != n) return DateiLeser::Beschaedigt;
    d.Teams.resize(static_cast<size_t>(n));
    for (Teilnehmer& t : d.Teams)
        LeseTeilnehmer(l, t, false);
    if (!l.LeseAnzahl(reihen, MaxTeams, MinReihe) || reihen != n) return DateiLeser::Beschaedigt;
    d.Reihen.resize(static_cast<size_t>(reihen));
    for (Tabellenreihe& r : d.Reihen) {
        unsigned long farbe = 0;
        l >> r.Flag >> farbe >> r.Platz;
        r.Farbe = static_cast<int>(farbe);
        for (Gdiplus::RectF& box : r.SpaltenBoxen)
            l >> box;
        l >> r.NameBox >> r.LogoBox;
        LeseTeam(l, d.Teams, r.Tln);
    }
    if (!l.LeseAnzahl(spieltage, MaxSpieltage, MinTag) || spieltage != tage) return DateiLeser::Beschaedigt;
    d.Spieltage.resize(static_cast<size_t>(spieltage));
    for (DELSpieltage& tag : d.Spieltage) {
        long long spiele = 0;
        l >> tag.Nummer;
        if (!l.LeseAnzahl(spiele, MaxTeams / 2, MinSpiel)) break;
        for (long long m = 0; m < spiele && l.Ok(); ++m) {
            DelPartie p;
            LeseSpiel(l, p, d.Teams);
            if (l.Ok() && tag.Partien.AddElement(p) < 0) l.SetFehler();
        }
    }
    if (l.Ok() && !LeseLegende(l, d.Legende)) return DateiLeser::KeinSpeicher;
    if (!l.Ok() || l.Rest() != 0) return DateiLeser::Beschaedigt;
    Bereinige(d);
    if (!IstLesbar(d) || Dateibruch(d).getCount()) return DateiLeser::Beschaedigt;
    return DateiLeser::Gelesen;
}

KvStringW ChlDok::Eingabebruch(const Daten& d) {
    const KvStringW grund = eishockeyregeln::TabellenTyp(d.TabellenTyp, true);
    if (grund.getCount()) return grund;
    return eishockeyregeln::ErstesRegelwidriges(
        L"Spieltag", d.Spieltage, [](const DELSpieltage& tag) -> const auto& { return tag.Partien; });
}

// Was ein Weg des Programms in die Ligaphase schreibt, obwohl eine Eingabe hier es ablehnt, und wie der Leser
// es nimmt. Wie er steht: die Tabelle zählt es, wie es steht (ein Stand als Zahl, ein Spiel gegen sich selbst
// als zwei Spiele mit einem Sieg und einer Niederlage, nie im direkten Vergleich). Bereinigt: nur, wo das
// Spiel sich sonst widerspräche; was eingetragen war, bleibt.
//
// | Zustand                              | Weg                                 | Leser                      |
// |--------------------------------------|-------------------------------------|----------------------------|
// | Endstand über 999                    | Ergebnisdialog "+"                  | wie er steht               |
// | jeder Endstand, auch negativ         | Ergebnisimport, OpenLigaDB-Abgleich | wie er steht               |
// | Torstand über 999                    | Ergebnisimport (Torzeilen), "Tor    | wie er steht               |
// |                                      | dazu"                               |                            |
// | Mannschaft gegen sich selbst         | Spielplan (CSV), Spieltagsimport    | wie er steht               |
// | Mannschaft zweimal an einem Spieltag | Spielplan (CSV), Spieltagsimport    | wie er steht               |
// | zwei Mannschaften mit demselben      | Spielplan (CSV)                     | wie er steht               |
// | Namen                                |                                     |                            |
// | laufendes Spiel mit leerer Seite     | "Feld löschen" (läuft bleibt        | bereinigt: läuft entfällt  |
// |                                      | stehen)                             |                            |
// | fertiges Spiel mit leerer Seite      | ältere Programmstände               | bereinigt: offen, ohne     |
// |                                      |                                     | Entscheidung; Stand bleibt |
//
// Kein Weg schreibt einen anderen Tabellentyp als 0, 1 und -1 (Einstellungen mit leerer Liste), ein Spiel,
// das zugleich fertig ist und läuft, oder eines nach Verlängerung und Penaltyschießen zugleich.
KvStringW ChlDok::Dateibruch(const Daten& d) {
    const KvStringW grund = eishockeyregeln::TabellenTyp(d.TabellenTyp, true);
    if (grund.getCount()) return grund;
    return eishockeydatei::ErsteWidrigeMarken(
        L"Spieltag", d.Spieltage, [](const DELSpieltage& tag) -> const auto& { return tag.Partien; });
}

// Ohne beide Mannschaften hat ein Spiel kein Ergebnis und läuft nicht: es ist offen.
void ChlDok::Bereinige(Daten& d) {
    for (DELSpieltage& tag : d.Spieltage)
        for (long long m = 0; m < tag.Partien.GetAnzahlElemente(); ++m) {
            DelPartie& p = tag.Partien[m];
            if (!p.Heim || !p.Gast) p.Fertig = p.Laeuft = p.Overtime = p.Penalty = false;
        }
}
