// Die Datei ".rnd" der K.-o.-Runden, dieselbe unter der Endung einer Begleitdatei für eine K.-o.-Phase.
//
// Geschrieben wird "Version 2.0.10"; gelesen werden auch 2.0.9 bis 2.0.2, denen je ein Teil fehlt (er bleibt
// auf seinem Anfangswert). Der Leser glaubt keiner Zahl der Datei: Runden, Plätze, Sieger, Tore und
// Teilnehmer haben Obergrenzen und müssen in den Rest der Datei passen, eine Datei, die früher endet oder
// danach weitergeht, ist beschädigt, und gelesen wird in ein frisches Objekt, das nur übernommen wird, wenn
// alles stimmt. Die Siegerlisten stehen, wie sie gelesen wurden: in der Folge der Entscheidungen, auch mit
// Namen, die kein Spiel mehr als Sieger zeigt.
#include "app/modes/rounds/RndDok.h"
#include "app/shell/kinds/TurnierDateiTeile.h"
#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/records/RundenHilfe.h"

#include "gantrel/base/KvDateiStream.h"

#include <utility>

namespace {

const wchar_t* const Versionen[] = {L"Version 2.0.10", L"Version 2.0.9", L"Version 2.0.8",
                                    L"Version 2.0.7",  L"Version 2.0.6", L"Version 2.0.5",
                                    L"Version 2.0.4",  L"Version 2.0.3", L"Version 2.0.2"};
constexpr int AnzahlVersionen = 9;
// Die letzte Stelle der Version: was eine Datei enthält, hängt an ihr.
int Unterversion(int index) {
    return 10 - index;
}

constexpr int MaxPlaetze = RndDok::MaxTeilnehmer / 2;
constexpr long long MaxAltTeil = 1000;
// Mindestgrößen in Bytes, damit keine Anzahl mehr verlangt, als die Datei noch enthalten kann.
constexpr size_t MinText = 2;
// Jede neue Entscheidung hängt an, auch einen Sieger, der schon dasteht: die Liste wächst mit jedem "Check
// Runden" über eine halb fertige Runde. Begrenzt wird sie nur durch den Rest der Datei.
constexpr long long MaxSieger = static_cast<long long>(DateiLeser::MaxDateiGroesse / MinText);
constexpr size_t MinPartie = 2 + 16 + 16 + 2 * MinText + 20 + 4;
constexpr size_t MinRunde = 8;
constexpr size_t MinTeilnehmer = 2 * MinText + 4;

void SchreibePartie(KvDateiStream& a, const RndPartie& p, bool& ok) {
    a << p.Laeuft << p.Fertig << p.ZweitwertHeim << p.ZweitwertGast << p.ToreHeim << p.ToreGast << p.Rechteck;
    ok = TurnierDokument::SchreibeText(a, p.Heim) && ok;
    ok = TurnierDokument::SchreibeText(a, p.Gast) && ok;
    a << p.Anstoss.tm_mday << p.Anstoss.tm_mon << p.Anstoss.tm_year << p.Anstoss.tm_hour << p.Anstoss.tm_min
      << p.AnstossBekannt << p.NachLos << p.NachEntscheidung << p.NormalesErgebnis << p.Platz3Spiel
      << p.BildRechteck1 << p.BildRechteck2;
    turnierdatei::SchreibeTore(a, p.Treffer, ok);
}

void LesePartie(DateiLeser& l, RndPartie& p, int v) {
    l >> p.Laeuft >> p.Fertig >> p.ZweitwertHeim >> p.ZweitwertGast >> p.ToreHeim >> p.ToreGast >> p.Rechteck >>
        p.Heim >> p.Gast >> p.Anstoss.tm_mday >> p.Anstoss.tm_mon >> p.Anstoss.tm_year >> p.Anstoss.tm_hour >>
        p.Anstoss.tm_min >> p.AnstossBekannt >> p.NachLos >> p.NachEntscheidung >> p.NormalesErgebnis;
    if (v >= 3) l >> p.Platz3Spiel;
    if (v < 6) return;
    l >> p.BildRechteck1 >> p.BildRechteck2;
    if (!turnierdatei::LeseTore(l, p.Treffer)) l.SetFehler();
}

bool HatEineEntscheidungsart(const RndPartie& p) {
    return p.NormalesErgebnis + p.NachEntscheidung + p.NachLos == 1;
}

} // namespace

int RndDok::OnSpeichernDokument(const wchar_t* pfad) {
    const KvStringW titel(m_D.Titel);
    return SpeichereTurnier(pfad, DateiTyp, titel, [this](KvDateiStream& a) { return SchreibeRnd(a); }) ? 1 : 0;
}

bool RndDok::SchreibeRnd(KvDateiStream& a) const {
    const Daten& d = m_D;
    if (const KvStringW grund = Dateibruch(d); grund.getCount()) return SpeichernVerweigert(grund);
    bool ok = SchreibeText(a, Versionen[0]);
    for (const KvStringW* text : {&d.Titel, &d.LigaPfad, &d.Kuerzel, &d.Kuerzel2})
        ok = SchreibeText(a, *text) && ok;
    a << d.Modus << d.TabellenTyp << d.AuswaertstoreModus << d.AnzahlTeilnehmer
      << static_cast<int>(d.Runden.size()) << d.AnzahlSpiele << false << d.Halbzeit << d.Spielzeit
      << d.AktuelleRunde;
    for (const RndRunden& r : d.Runden) {
        a << static_cast<int>(r.Partien.size()) << r.RundenNummer << static_cast<long long>(r.Gewinner.size());
        for (const KvStringW& g : r.Gewinner)
            ok = SchreibeText(a, g) && ok;
        for (const RndPartie& p : r.Partien)
            SchreibePartie(a, p, ok);
    }
    a << static_cast<long long>(d.Teilnehmer.size());
    for (const RndTln& t : d.Teilnehmer) {
        ok = SchreibeText(a, t.Name) && ok;
        ok = SchreibeText(a, t.ImageListe) && ok;
        a << t.IconIndex;
    }
    return ok || SpeichernVerweigert(eingaberegeln::TextZuLang());
}

DateiLeser::Ergebnis RndDok::LeseTurnier(DateiLeser& leser) {
    return LeseInFrisches(Daten(), [&](Daten& d) { return LeseRnd(leser, d); },
                          [this](Daten& d) { m_D = std::move(d); });
}

DateiLeser::Ergebnis RndDok::LeseRnd(DateiLeser& l, Daten& d) {
    const int index = l.LeseVersion(Versionen, AnzahlVersionen);
    if (!l.Ok()) return DateiLeser::Beschaedigt;
    if (index < 0) return DateiLeser::FalscheVersion;
    const int v = Unterversion(index);
    int runden = 0;
    bool speichernAls = false;
    l >> d.Titel;
    if (v >= 5) l >> d.LigaPfad;
    l >> d.Kuerzel >> d.Kuerzel2 >> d.Modus >> d.TabellenTyp;
    if (v >= 4) l >> d.AuswaertstoreModus;
    l >> d.AnzahlTeilnehmer >> runden >> d.AnzahlSpiele >> speichernAls;
    if (v >= 10) l >> d.Halbzeit >> d.Spielzeit;
    if (v >= 7) l >> d.AktuelleRunde;
    if (!l.PruefeAnzahl(d.AnzahlTeilnehmer, 0, MaxTeilnehmer, 0) ||
        !l.PruefeAnzahl(runden, 0, MaxRunden, MinRunde))
        return DateiLeser::Beschaedigt;
    d.Runden.reserve(static_cast<size_t>(runden));
    for (int r = 0; r < runden && l.Ok(); ++r) {
        RndRunden runde;
        int plaetze = 0;
        l >> plaetze >> runde.RundenNummer;
        if (!l.PruefeAnzahl(plaetze, 0, MaxPlaetze, MinPartie)) break;
        long long sieger = 0;
        if (v >= 9 && l.LeseAnzahl(sieger, MaxSieger, MinText)) {
            // Direkt in die Liste gelesen: jede Kopie eines Namens wäre eine Anforderung an den Heap mehr.
            // Sie wächst mit dem, was wirklich gelesen wird, nicht mit der Zahl der Datei.
            runde.Gewinner.reserve(static_cast<size_t>(sieger < MaxPlaetze ? sieger : MaxPlaetze));
            for (long long i = 0; i < sieger && l.Ok(); ++i)
                l >> runde.Gewinner.emplace_back();
        }
        runde.Partien.resize(static_cast<size_t>(plaetze));
        for (RndPartie& p : runde.Partien)
            if (l.Ok()) LesePartie(l, p, v);
        d.Runden.push_back(std::move(runde));
    }
    long long teilnehmer = 0;
    if (l.LeseAnzahl(teilnehmer, MaxTeilnehmer, MinTeilnehmer)) {
        d.Teilnehmer.reserve(static_cast<size_t>(teilnehmer));
        for (long long i = 0; i < teilnehmer && l.Ok(); ++i) {
            RndTln& t = d.Teilnehmer.emplace_back();
            l >> t.Name >> t.ImageListe >> t.IconIndex;
            if (t.Name.getCount() == 0) d.Teilnehmer.pop_back();
        }
    }
    if (v <= 7) {
        int teile = 0;
        l >> teile;
        if (teile < 0) teile = 0;
        l.PruefeAnzahl(teile, 0, MaxAltTeil, 8);
        for (int k = 0; k < teile && l.Ok(); ++k) {
            long long texte = 0;
            if (!l.LeseAnzahl(texte, DateiLeser::MaxDateiGroesse, MinText)) break;
            for (long long i = 0; i < texte && l.Ok(); ++i) {
                KvStringW weg;
                l >> weg;
            }
        }
    }
    return l.Ok() && l.Rest() == 0 && IstStimmig(d) ? DateiLeser::Gelesen : DateiLeser::Beschaedigt;
}

bool RndDok::IstStimmig(const Daten& d) {
    const int runden = static_cast<int>(d.Runden.size());
    if (d.AktuelleRunde < 0 || d.AktuelleRunde >= (runden > 0 ? runden : 1)) return false;
    // Ein Plan, den das Programm anlegt, hat genau die Form seiner Teilnehmerzahl.
    const std::vector<int> form = Form(d.AnzahlTeilnehmer);
    if (!form.empty()) {
        if (static_cast<int>(form.size()) != runden) return false;
        for (int r = 0; r < runden; ++r)
            if (static_cast<int>(d.Runden[static_cast<size_t>(r)].Partien.size()) != form[static_cast<size_t>(r)])
                return false;
        if (static_cast<int>(d.Teilnehmer.size()) > d.AnzahlTeilnehmer) return false;
    }
    return Dateibruch(d).getCount() == 0;
}

namespace {

// Das erste Spiel, für das grund(p) einen Text gibt, als Stelle.
template <class Grund> KvStringW ErsterBruch(const std::vector<RndRunden>& runden, Grund grund) {
    for (size_t r = 0; r < runden.size(); ++r)
        for (size_t m = 0; m < runden[r].Partien.size(); ++m)
            if (KvStringW text = grund(runden[r].Partien[m]); text.getCount())
                return eingaberegeln::Stelle(L"Runde", static_cast<int>(r) + 1, static_cast<int>(m) + 1,
                                             text);
    return KvStringW(L"");
}

KvStringW FertigUndLaufend(const RndPartie& p) {
    return p.Fertig && p.Laeuft ? KvStringW(L"fertig und laufend zugleich") : KvStringW(L"");
}

bool GleichesErgebnis(const RndPartie& a, const RndPartie& b) {
    return a.ToreHeim == b.ToreHeim && a.ToreGast == b.ToreGast && a.Fertig == b.Fertig &&
           a.Laeuft == b.Laeuft && a.NormalesErgebnis == b.NormalesErgebnis &&
           a.NachEntscheidung == b.NachEntscheidung && a.NachLos == b.NachLos;
}

// Die Regel der Eingaben für ein Ergebnis.
KvStringW ErgebnisBruch(const RndPartie& p) {
    KvStringW grund = eingaberegeln::Stand(p.ToreHeim, p.ToreGast);
    if (!grund.getCount()) grund = FertigUndLaufend(p);
    if (!grund.getCount() && p.Fertig && !HatEineEntscheidungsart(p))
        grund = KvStringW(L"keine eindeutige Entscheidungsart");
    return grund;
}

} // namespace

KvStringW RndDok::Eingabebruch(const Daten& alt, const Daten& neu) {
    for (size_t r = 0; r < neu.Runden.size(); ++r)
        for (size_t m = 0; m < neu.Runden[r].Partien.size(); ++m) {
            const RndPartie& p = neu.Runden[r].Partien[m];
            const RndPartie* vorher = rundenplan::PartieAus(
                rundenplan::RundeAus(alt.Runden, static_cast<int>(r)), static_cast<int>(m));
            KvStringW grund;
            if (!vorher || !(p.Heim == vorher->Heim) || !(p.Gast == vorher->Gast))
                grund = eingaberegeln::SeitenNamen(p.Heim, p.Gast);
            if (!grund.getCount() && (!vorher || !GleichesErgebnis(p, *vorher))) grund = ErgebnisBruch(p);
            if (grund.getCount())
                return eingaberegeln::Stelle(L"Runde", static_cast<int>(r) + 1, static_cast<int>(m) + 1,
                                             grund);
        }
    return KvStringW(L"");
}

// Was ein Weg des Programms schreibt, obwohl die Eingaben es ablehnen, und wie der Leser es nimmt:
//
// | Zustand                                 | Weg, der ihn schreibt                    | Leser              |
// |-----------------------------------------|------------------------------------------|--------------------|
// | Stand über 999                          | Ergebnisdialog "+", Ergebnisimport       | wie er steht       |
// | Stand unter 0 (jede 32-Bit-Zahl)        | Ergebnisimport                           | wie er steht       |
// | derselbe Name auf beiden Seiten         | Textplan, Rundenimport, Check Runden     | wie er steht       |
// | fertig ohne oder mit mehreren           | Ergebnisimport (setzt nur "nach          | wie er steht       |
// | Entscheidungsarten                      | Entscheidung" und lässt die anderen      |                    |
// |                                         | stehen)                                  |                    |
// | fertig mit leerer Seite                 | OpenligaDB-Import (Team ohne Teilnehmer) | wie er steht       |
// | Spiel um Platz 3 fertig, das nicht      | Check Runden, Ergebnisimport             | wie er steht       |
// | stattfindet                             |                                          |                    |
// | Siegerliste mit Namen doppelt, ohne     | Ergebnisdialog, Check Runden, Abgleich   | wie sie steht      |
// | Spiel, mit mehr Namen als Plätzen       |                                          |                    |
//
// Wie er steht heißt: der Sieger folgt aus den Toren als Zahlen (ein Gleichstand entscheidet nichts, eine
// leere Seite gewinnt für niemanden), und die Siegerliste bleibt, wie sie gelesen wurde. Fertig und laufend
// zugleich schreibt kein Weg: es bleibt abgelehnt.
KvStringW RndDok::Dateibruch(const Daten& d) {
    return ErsterBruch(d.Runden, FertigUndLaufend);
}
