// Die Datei der Runden mit Hin- und Rückspiel unter der gemeinsamen Endung ".kvt" (Kennung "Hin-Rückrunde"),
// dieselbe unter der Endung einer Begleitdatei für eine K.-o.-Phase.
//
// Geschrieben wird die Kennung und "Version 04.00.07.05"; gelesen werden auch .04 bis .00, mit oder ohne
// Kennung davor. Teilnehmer- und Eintragszahl stehen nur im Kopf: der Leser prüft sie gegen die Form eines
// Plans (2 bis 128 Teilnehmer, 13 Einträge), jede Spielzahl gegen ihren Eintrag und jede Nummer gegen die
// Teilnehmer, bevor er etwas anlegt. Eine gekürzte oder verlängerte Datei ist beschädigt; gelesen wird
// in ein frisches Objekt.
#include "app/modes/rounds/RndHRDok.h"
#include "app/shell/kinds/TurnierDateiTeile.h"
#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/records/RundenHilfe.h"

#include "gantrel/base/KvDateiStream.h"

#include <utility>

namespace {

const wchar_t* const Versionen[] = {L"Version 04.00.07.05", L"Version 04.00.07.04", L"Version 04.00.07.03",
                                    L"Version 04.00.07.02", L"Version 04.00.07.01", L"Version 04.00.07.00"};
constexpr int AnzahlVersionen = 6;

constexpr long long MaxAltWerte = 1024;
constexpr size_t MinText = 2;
constexpr size_t MinPartie = 7 + 16 + 8 + 16 + 20;
constexpr size_t MinTeilnehmer = 4 + 2 * MinText;
constexpr size_t MinEintrag = 4 + 4 + 1 + 12 + MinText;

void LesePartie(DateiLeser& l, RndHRPartie& p, int v, int teilnehmer) {
    l >> p.Laeuft >> p.NachEntscheidung >> p.Fertig >> p.NachLos >> p.PaarungEntschieden >> p.AnstossBekannt >>
        p.Maskiert >> p.ZusatzHeim >> p.ZusatzGast >> p.ToreHeim >> p.ToreGast;
    l.LeseIndex(p.Heim, teilnehmer);
    l.LeseIndex(p.Gast, teilnehmer);
    l >> p.Rechteck >> p.Anstoss.tm_year >> p.Anstoss.tm_mon >> p.Anstoss.tm_mday >> p.Anstoss.tm_hour >>
        p.Anstoss.tm_min;
    if (v < 2) return;
    l >> p.BildRechteck1 >> p.BildRechteck2;
    if (!turnierdatei::LeseTore(l, p.Treffer)) l.SetFehler();
}

void SchreibePartie(KvDateiStream& a, const RndHRPartie& p, bool& ok) {
    a << p.Laeuft << p.NachEntscheidung << p.Fertig << p.NachLos << p.PaarungEntschieden << p.AnstossBekannt
      << p.Maskiert << p.ZusatzHeim << p.ZusatzGast << p.ToreHeim << p.ToreGast << p.Heim << p.Gast << p.Rechteck
      << p.Anstoss.tm_year << p.Anstoss.tm_mon << p.Anstoss.tm_mday << p.Anstoss.tm_hour << p.Anstoss.tm_min
      << p.BildRechteck1 << p.BildRechteck2;
    turnierdatei::SchreibeTore(a, p.Treffer, ok);
}

} // namespace

int RndHRDok::OnSpeichernDokument(const wchar_t* pfad) {
    const KvStringW titel(m_D.Titel);
    return SpeichereTurnier(pfad, DateiTyp, titel, [this](KvDateiStream& a) { return SchreibeHR(a); }) ? 1 : 0;
}

bool RndHRDok::SchreibeHR(KvDateiStream& a) const {
    const Daten& d = m_D;
    // Ohne Plan entstünde eine Datei, die kein Leser annimmt.
    if (d.Eintraege.empty() || d.Teilnehmer.empty()) return SpeichernVerweigert(KvStringW(L"der Plan ist leer"));
    if (const KvStringW grund = Dateibruch(d); grund.getCount()) return SpeichernVerweigert(grund);
    bool ok = SchreibeText(a, Kennung) && SchreibeText(a, Versionen[0]) && SchreibeText(a, d.LigaPfad);
    a << static_cast<int>(d.Eintraege.size()) << d.AnzahlRunden << static_cast<int>(d.Teilnehmer.size()) << d.Modus
      << d.Reserviert << d.TabellenTyp << d.AuswaertstoreModus << d.Sieger << d.Zweiter;
    for (const KvStringW* text : {&d.Titel, &d.Kuerzel, &d.Kuerzel2})
        ok = SchreibeText(a, *text) && ok;
    a << d.Halbzeit << d.Spielzeit << d.AktuelleRunde;
    for (const RndTln& t : d.Teilnehmer) {
        a << t.IconIndex;
        ok = SchreibeText(a, t.ImageListe) && ok;
        ok = SchreibeText(a, t.Name) && ok;
    }
    for (const RndHRRunde& e : d.Eintraege) {
        a << static_cast<int>(e.Partien.size()) << e.TeilnehmerInRunde << e.IstHinspiel << e.RueckspielIndex
          << e.HinspielIndex << e.EintragIndex;
        ok = SchreibeText(a, e.Name) && ok;
        for (const RndHRPartie& p : e.Partien)
            SchreibePartie(a, p, ok);
    }
    return ok || SpeichernVerweigert(eingaberegeln::TextZuLang());
}

DateiLeser::Ergebnis RndHRDok::LeseTurnier(DateiLeser& leser) {
    return LeseInFrisches(Daten(), [&](Daten& d) { return LeseHR(leser, d); },
                          [this](Daten& d) { m_D = std::move(d); });
}

DateiLeser::Ergebnis RndHRDok::LeseHR(DateiLeser& l, Daten& d) {
    KvStringW erster;
    l >> erster;
    if (!l.Ok()) return DateiLeser::Beschaedigt;
    KvStringW version = erster;
    if (erster == Kennung) l >> version;
    int index = -1;
    for (int i = 0; i < AnzahlVersionen && l.Ok(); ++i)
        if (version == Versionen[i]) index = i;
    if (!l.Ok()) return DateiLeser::Beschaedigt;
    if (index < 0) return DateiLeser::FalscheVersion;
    const int v = 5 - index;
    int eintraege = 0, teilnehmer = 0;
    if (v >= 1) l >> d.LigaPfad;
    l >> eintraege >> d.AnzahlRunden >> teilnehmer >> d.Modus >> d.Reserviert >> d.TabellenTyp >>
        d.AuswaertstoreModus;
    l.LeseIndex(d.Sieger, teilnehmer);
    l.LeseIndex(d.Zweiter, teilnehmer);
    l >> d.Titel >> d.Kuerzel >> d.Kuerzel2;
    if (v >= 5) l >> d.Halbzeit >> d.Spielzeit;
    if (v >= 3) l >> d.AktuelleRunde;
    // Nur die Form eines Plans: Zweierpotenz bis 128 Teilnehmer, dazu 2 R - 1 Einträge.
    int runden = 0;
    while (DateiFeldGilt(teilnehmer) && (2 << runden) <= teilnehmer)
        ++runden;
    if (!l.Ok() || !DateiFeldGilt(teilnehmer) || d.AnzahlRunden != runden || eintraege != 2 * runden - 1 ||
        !l.PruefeAnzahl(teilnehmer, 1, MaxTeilnehmer, MinTeilnehmer) ||
        !l.PruefeAnzahl(eintraege, 1, MaxEintraege, MinEintrag))
        return DateiLeser::Beschaedigt;
    d.Teilnehmer.resize(static_cast<size_t>(teilnehmer));
    for (RndTln& t : d.Teilnehmer)
        l >> t.IconIndex >> t.ImageListe >> t.Name;
    d.Eintraege.resize(static_cast<size_t>(eintraege));
    for (RndHRRunde& e : d.Eintraege) {
        int partien = 0;
        l >> partien >> e.TeilnehmerInRunde >> e.IstHinspiel >> e.RueckspielIndex >> e.HinspielIndex >>
            e.EintragIndex >> e.Name;
        if (v <= 3) {
            long long werte = 0;
            if (l.LeseAnzahl(werte, MaxAltWerte, 4))
                for (long long i = 0; i < werte; ++i) {
                    int weg = 0;
                    l >> weg;
                }
        }
        if (!l.PruefeAnzahl(partien, 0, MaxTeilnehmer / 2, MinPartie)) break;
        e.Partien.resize(static_cast<size_t>(partien));
        for (RndHRPartie& p : e.Partien)
            if (l.Ok()) LesePartie(l, p, v, teilnehmer);
    }
    if (!l.Ok() || l.Rest() != 0 || !IstLesbar(d)) return DateiLeser::Beschaedigt;
    return DateiLeser::Gelesen;
}

bool RndHRDok::IstLesbar(const Daten& d) {
    const int n = static_cast<int>(d.Teilnehmer.size());
    if (!DateiFeldGilt(n)) return false;
    // Der Plan, den das Programm für diese Zahl baut: Einträge, Verweise und Spielzahlen ändern sich nie.
    Daten plan;
    BaueEintraege(plan, n);
    if (plan.Eintraege.size() != d.Eintraege.size()) return false;
    if (d.AktuelleRunde < 0 || d.AktuelleRunde >= static_cast<int>(d.Eintraege.size())) return false;
    for (size_t i = 0; i < d.Eintraege.size(); ++i) {
        const RndHRRunde& e = d.Eintraege[i];
        const RndHRRunde& soll = plan.Eintraege[i];
        if (e.Partien.size() != soll.Partien.size() || e.IstHinspiel != soll.IstHinspiel ||
            e.RueckspielIndex != soll.RueckspielIndex || e.HinspielIndex != soll.HinspielIndex ||
            e.EintragIndex != soll.EintragIndex || e.TeilnehmerInRunde != soll.TeilnehmerInRunde)
            return false;
    }
    return Dateibruch(d).getCount() == 0;
}

KvStringW RndHRDok::Eingabebruch(const Daten& alt, const Daten& neu) {
    for (size_t e = 0; e < neu.Eintraege.size(); ++e)
        for (size_t m = 0; m < neu.Eintraege[e].Partien.size(); ++m) {
            const RndHRPartie& p = neu.Eintraege[e].Partien[m];
            const RndHRPartie* vorher = rundenplan::PartieAus(
                rundenplan::RundeAus(alt.Eintraege, static_cast<int>(e)), static_cast<int>(m));
            KvStringW grund;
            if ((!vorher || p.Heim != vorher->Heim || p.Gast != vorher->Gast) && p.Heim >= 0 &&
                p.Heim == p.Gast)
                grund = KvStringW(L"dieselbe Mannschaft auf beiden Seiten");
            const bool neuesErgebnis = !vorher || p.ToreHeim != vorher->ToreHeim ||
                                       p.ToreGast != vorher->ToreGast || p.Fertig != vorher->Fertig ||
                                       p.Laeuft != vorher->Laeuft;
            if (!grund.getCount() && neuesErgebnis) grund = eingaberegeln::Stand(p.ToreHeim, p.ToreGast);
            if (!grund.getCount() && neuesErgebnis && p.Fertig && p.Laeuft)
                grund = KvStringW(L"fertig und laufend zugleich");
            if (grund.getCount())
                return eingaberegeln::Stelle(L"Eintrag", static_cast<int>(e) + 1, static_cast<int>(m) + 1, grund);
        }
    return KvStringW(L"");
}

// Was ein Weg des Programms schreibt, obwohl die Eingaben es ablehnen, und wie der Leser es nimmt:
//
// | Zustand                                 | Weg, der ihn schreibt                | Leser                  |
// |-----------------------------------------|--------------------------------------|------------------------|
// | Stand über 999                          | Ergebnisdialog "+", Ergebnisimport   | wie er steht           |
// | Stand unter 0 (jede 32-Bit-Zahl)        | Ergebnisimport                       | wie er steht           |
// | derselbe Teilnehmer auf beiden Seiten   | Rundenimport, Check Runden           | wie er steht           |
// | fertig und laufend zugleich             | Ergebnisdialog (ein laufendes Spiel  | wie er steht           |
// |                                         | entscheidet die Paarung)             |                        |
// | Ergebnis mit leerer Seite               | Check Runden (Team ohne Teilnehmer)  | wie er steht           |
// | zwei Teilnehmer, nur das Endspiel       | Textplan                             | wie er steht           |
// | Rückspiel, das sein Hinspiel nicht      | Check Runden (Rückspiel ohne         | wie er steht           |
// | spiegelt                                | Hinspiel beim Dienst, Abbruch)       |                        |
// | Marke der Paarung, Sieger und Zweiter,  | Ergebnisimport, Check Runden,        | bereinigt: neu gezählt |
// | die den Ergebnissen widersprechen       | Abgleich, Ergebnisdialog             |                        |
//
// Wie er steht heißt: die Paarung zählt die Tore als Zahlen (Summen laufen über wie 32-Bit-Summen), fertig
// und laufend zeigt sich fertig, eine leere Seite gewinnt für niemanden, ein ungespiegeltes Rückspiel
// zu richten schöbe Ergebnisse anderen Teams zu. Bereinigt werden nur PaarungEntschieden, Sieger und
// Zweiter: sie folgen aus den Ergebnissen (ZaehleNeu), keine Ansicht zeigt sie, und kein Ergebnis geht.
KvStringW RndHRDok::Dateibruch(const Daten& /*d*/) {
    return KvStringW(L"");
}
