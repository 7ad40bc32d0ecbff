// Die Datei ".egr" der Eishockey-Gruppen, "Version 01.00.00.00": Kopf, Legende, dann jede Gruppe mit ihren
// Teilnehmern, Tabellenzeilen und Spielen. Verweise zählen in die Teilnehmerliste der eigenen Gruppe.
//
// Der Leser glaubt keiner Zahl der Datei: Gruppen, Teilnehmer, Zeilen, Spiele, Tore und Legende haben
// Obergrenzen und müssen in den Rest der Datei passen, Verweise zeigen in die Liste der Gruppe, und eine
// Datei, die früher endet oder danach weitergeht, ist beschädigt. Eine andere Version meldet er als solche.
#include "app/modes/icehockey/EishockeyGruppeDok.h"

#include "app/modes/icehockey/EishockeyDateiTeile.h"
#include "app/shell/kinds/EishockeyRegeln.h"
#include "app/shell/records/EingabeRegeln.h"

#include "gantrel/base/KvDateiStream.h"

#include <utility>

namespace {

using namespace eishockeydatei;

constexpr const wchar_t* Version = L"Version 01.00.00.00";
constexpr size_t MinReihe = 1 + 4 + 4 + 8 + (2 + Tabellenreihe::AnzahlSpalten) * 16;
constexpr size_t MinGruppe = MinText + 4 + 3 * 8;

} // namespace

int EishockeyGruppeDok::OnSpeichernDokument(const wchar_t* pfad) {
    const KvStringW titel(m_D.Titel);
    return SpeichereTurnier(pfad, DateiTyp, titel, [this](KvDateiStream& a) { return Schreibe(a); }) ? 1 : 0;
}

bool EishockeyGruppeDok::Schreibe(KvDateiStream& a) const {
    const Daten& d = m_D;
    if (!IstLesbar(d)) {
        KvStringW grund = eingaberegeln::ErsteGleicheSeiten(
            L"Gruppe", d.Gruppen, [](const EishockeyGrp& g) -> const auto& { return g.Partien; });
        if (!grund.getCount()) grund = L"Gruppen, Teilnehmer und Spiele passen nicht zusammen";
        return SpeichernVerweigert(grund);
    }
    if (const KvStringW grund = Dateibruch(d); grund.getCount()) return SpeichernVerweigert(grund);
    bool ok = SchreibeText(a, Version);
    a << d.Rueckspiele << d.Modus << d.TabellenTyp << d.AnzahlTeilnehmer << d.Punkte.Sieg << d.Punkte.OvertimeSieg
      << d.Punkte.OvertimeNiederlage << d.Punkte.PenaltySieg << d.Punkte.PenaltyNiederlage << d.PunkteRemis
      << d.KoArt << d.Folge << GetAnzahlGruppen() << d.SpieleProGruppe << d.ProGruppe << d.AktTab << d.Bereich[0]
      << d.Bereich[1] << d.Ausdehnung[0] << d.Ausdehnung[1];
    for (const KvStringW* text : {&d.Kuerzel, &d.LigaPfad, &d.Titel})
        ok = SchreibeText(a, *text) && ok;
    SchreibeLegende(a, d.Legende, ok);
    a << static_cast<long long>(d.Gruppen.size());
    for (const EishockeyGrp& g : d.Gruppen) {
        const Teilnehmer* feld = g.Teams.data();
        const size_t n = g.Teams.size();
        ok = SchreibeText(a, g.Name) && ok;
        a << g.Offen << static_cast<long long>(n);
        for (const Teilnehmer& t : g.Teams)
            SchreibeTeilnehmer(a, t, false, ok);
        a << static_cast<long long>(g.Reihen.size());
        for (const Tabellenreihe& r : g.Reihen) {
            a << r.Flag << static_cast<unsigned long>(r.Farbe) << r.Platz << Index(r.Tln, feld, n) << r.NameBox
              << r.LogoBox;
            for (const Gdiplus::RectF& box : r.SpaltenBoxen)
                a << box;
        }
        SchreibePartien(a, g.Partien, feld, n, ok);
    }
    return ok;
}

DateiLeser::Ergebnis EishockeyGruppeDok::LeseTurnier(DateiLeser& leser) {
    // Spiele und Zeilen zeigen in die Teilnehmerlisten der frischen Gruppen; das Verschieben behält sie.
    return LeseInFrisches(
        Daten(), [&](Daten& d) { return Lese(leser, d); }, [this](Daten& d) { m_D = std::move(d); });
}

void EishockeyGruppeDok::NachDemOeffnen() {
    Benachrichtige(aenderung::Plan | aenderung::Tabelle | aenderung::Namen | aenderung::Legende);
}

DateiLeser::Ergebnis EishockeyGruppeDok::Lese(DateiLeser& l, Daten& d) {
    const wchar_t* const versionen[] = {Version};
    const int v = l.LeseVersion(versionen, 1);
    if (!l.Ok()) return DateiLeser::Beschaedigt;
    if (v < 0) return DateiLeser::FalscheVersion;

    int gruppen = 0;
    l >> d.Rueckspiele >> d.Modus >> d.TabellenTyp >> d.AnzahlTeilnehmer >> d.Punkte.Sieg >> d.Punkte.OvertimeSieg >>
        d.Punkte.OvertimeNiederlage >> d.Punkte.PenaltySieg >> d.Punkte.PenaltyNiederlage >> d.PunkteRemis;
    unsigned long koArt = 0;
    l >> koArt >> d.Folge >> gruppen >> d.SpieleProGruppe >> d.ProGruppe >> d.AktTab >> d.Bereich[0] >>
        d.Bereich[1] >> d.Ausdehnung[0] >> d.Ausdehnung[1] >> d.Kuerzel >> d.LigaPfad >> d.Titel;
    d.KoArt = static_cast<unsigned>(koArt);
    if (!l.Ok() || !l.PruefeAnzahl(gruppen, 1, MaxGruppen, MinGruppe) || d.ProGruppe < MinProGruppe ||
        d.ProGruppe > MaxProGruppe || d.SpieleProGruppe < 0 || d.SpieleProGruppe > MaxProGruppe * MaxProGruppe)
        return DateiLeser::Beschaedigt;
    if (!LeseLegende(l, d.Legende)) return DateiLeser::KeinSpeicher;
    long long anzahl = 0;
    if (!l.LeseAnzahl(anzahl, MaxGruppen, MinGruppe) || anzahl != gruppen) return DateiLeser::Beschaedigt;
    // Alle Gruppen auf einmal: ihre Teilnehmerlisten wandern danach nicht mehr.
    d.Gruppen.resize(static_cast<size_t>(anzahl));
    for (EishockeyGrp& g : d.Gruppen) {
        long long n = 0, reihen = 0;
        l >> g.Name >> g.Offen;
        if (!l.LeseAnzahl(n, MaxProGruppe, MinTeilnehmer)) break;
        g.Teams.resize(static_cast<size_t>(n));
        for (Teilnehmer& t : g.Teams)
            LeseTeilnehmer(l, t, false);
        if (!l.LeseAnzahl(reihen, MaxProGruppe, MinReihe)) break;
        g.Reihen.resize(static_cast<size_t>(reihen));
        for (Tabellenreihe& r : g.Reihen) {
            unsigned long farbe = 0;
            l >> r.Flag >> farbe >> r.Platz;
            r.Farbe = static_cast<int>(farbe);
            LeseVerweis(l, g.Teams.data(), g.Teams.size(), r.Tln);
            l >> r.NameBox >> r.LogoBox;
            for (Gdiplus::RectF& box : r.SpaltenBoxen)
                l >> box;
        }
        LesePartien(l, g.Partien, d.SpieleProGruppe, g.Teams.data(), g.Teams.size());
        if (!l.Ok()) break;
    }
    if (!l.Ok() || l.Rest() != 0 || !IstLesbar(d) || Dateibruch(d).getCount()) return DateiLeser::Beschaedigt;
    return DateiLeser::Gelesen;
}

KvStringW EishockeyGruppeDok::Eingabebruch(const Daten& d) {
    const KvStringW grund = eishockeyregeln::TabellenTyp(d.TabellenTyp, true);
    if (grund.getCount()) return grund;
    return eishockeyregeln::ErstesRegelwidriges(L"Gruppe", d.Gruppen,
                                                [](const EishockeyGrp& g) -> const auto& { return g.Partien; });
}

// Was ein Weg des Programms in die Gruppen schreibt, obwohl eine Eingabe hier es ablehnt; der Leser nimmt es,
// wie es steht, und die Tabelle zählt einen Stand als die Zahl, die er ist.
//
// | Zustand                              | Weg                                 | Leser                      |
// |--------------------------------------|-------------------------------------|----------------------------|
// | Endstand über 999                    | Ergebnisdialog "+"                  | wie er steht               |
// | jeder Endstand, auch negativ; -1, wo | Ergebnisimport                      | wie er steht               |
// | dem Endstand eine Zahl fehlt         |                                     |                            |
// | Torstand über 999                    | Ergebnisimport (Torzeilen), "Tor    | wie er steht               |
// |                                      | dazu"                               |                            |
//
// Kein Weg schreibt einen anderen Tabellentyp als 0, 1 und -1, ein Spiel gegen sich selbst (die Paarungen
// stehen fest, IstLesbar), eines, das zugleich fertig ist und läuft, eines nach Verlängerung und
// Penaltyschießen zugleich oder ein fertiges oder laufendes ohne beide Seiten.
KvStringW EishockeyGruppeDok::Dateibruch(const Daten& d) {
    const KvStringW grund = eishockeyregeln::TabellenTyp(d.TabellenTyp, true);
    if (grund.getCount()) return grund;
    return eishockeydatei::ErsteWidrigeMarken(
        L"Gruppe", d.Gruppen, [](const EishockeyGrp& g) -> const auto& { return g.Partien; });
}
