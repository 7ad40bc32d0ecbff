// Die Datei ".stz" der Satzrunden, dieselbe unter der Endung einer Begleitdatei für eine K.-o.-Phase.
//
// Es gibt nur "Version 1.0.0". Der Kopf hält Modus, Runden, aktuelle Runde, Zeichengröße, Best-of und
// Teilnehmerzahl, dann Ligapfad, Titel und beide Kürzel; es folgen die Teilnehmer und je Runde ihre Paarungen
// mit allen Sätzen (der Satz wie in jeder Satzdatei, TurnierDateiTeile). Der Leser glaubt keiner Zahl: jede
// Anzahl hat eine Obergrenze und muss in den Rest der Datei passen, der Plan muss die Form seiner
// Teilnehmerzahl haben, und die Datei muss genau nach der letzten Runde enden. Gelesen wird in ein frisches
// Objekt, das nur übernommen wird, wenn alles stimmt.
#include "app/modes/rounds/SatzTurnierDok.h"

#include "app/shell/kinds/TurnierDateiTeile.h"
#include "app/shell/records/EingabeRegeln.h"

#include "gantrel/base/KvDateiStream.h"

#include <utility>

namespace {

using namespace turnierdatei;

const wchar_t* const Versionen[] = {L"Version 1.0.0"};

constexpr int MaxRunden = 13;
constexpr long long MaxPartien = SatzTurnierDok::MaxTeilnehmer / 2;
// Mindestgrößen in Bytes, damit keine Anzahl mehr verlangt, als die Datei noch enthalten kann.
constexpr size_t MinTeilnehmer = 4 + 2 + 2;
constexpr size_t MinPartie = 4 + 1 + 2 * 4 + 16 + 2 + 2 + 5 * 4 + 8;

void SchreibePartie(KvDateiStream& a, const SatzRundenPartie& p, bool& ok) {
    a << p.BestOf << p.AnstossBekannt << p.SaetzeHeim << p.SaetzeGast << p.Rechteck;
    ok = TurnierDokument::SchreibeText(a, p.Heim) && TurnierDokument::SchreibeText(a, p.Gast) && ok;
    SchreibeDatum(a, p.Anstoss);
    a << static_cast<long long>(p.Saetze.GetAnzahlElemente());
    for (long long s = 0; s < p.Saetze.GetAnzahlElemente(); ++s)
        SchreibeSatz(a, p.Saetze[s], ok);
}

bool LesePartie(DateiLeser& l, SatzRundenPartie& p) {
    l >> p.BestOf >> p.AnstossBekannt >> p.SaetzeHeim >> p.SaetzeGast >> p.Rechteck >> p.Heim >> p.Gast;
    LeseDatum(l, p.Anstoss);
    long long saetze = 0;
    l.LeseAnzahl(saetze, SatzTurnierDok::MaxBestOf, MinSatz);
    if (!ReserviereFuer(p.Saetze, saetze)) return false;
    for (long long s = 0; s < saetze && l.Ok(); ++s)
        if (p.Saetze.AddElement(SatzPartien()) < 0 || !LeseSatz(l, p.Saetze[s])) return false;
    return true;
}

} // namespace

int SatzTurnierDok::OnSpeichernDokument(const wchar_t* pfad) {
    // Ohne Runden entstünde eine Datei, die kein Leser annimmt.
    if (m_D.Runden.empty()) {
        SpeichernVerweigert(KvStringW(L"der Plan ist leer"));
        return 0;
    }
    const KvStringW titel(m_D.Titel);
    return SpeichereTurnier(pfad, DateiTyp, titel, [this](KvDateiStream& a) { return SchreibeStz(a); }) ? 1 : 0;
}

bool SatzTurnierDok::SchreibeStz(KvDateiStream& a) const {
    const Daten& d = m_D;
    if (const KvStringW grund = Dateibruch(d); grund.getCount()) return SpeichernVerweigert(grund);
    bool ok = SchreibeText(a, Versionen[0]);
    a << d.Modus << static_cast<int>(d.Runden.size()) << d.AktuelleRunde << d.ZeichenBreite << d.ZeichenHoehe
      << d.BestOf << d.AnzahlTeilnehmer;
    for (const KvStringW* text : {&d.LigaPfad, &d.Titel, &d.Kuerzel, &d.Kuerzel2})
        ok = SchreibeText(a, *text) && ok;
    a << static_cast<long long>(d.Teilnehmer.size());
    for (const RndTln& t : d.Teilnehmer) {
        a << t.IconIndex;
        ok = SchreibeText(a, t.ImageListe) && SchreibeText(a, t.Name) && ok;
    }
    for (const SatzTurnierRunde& r : d.Runden) {
        a << r.AnzahlPartien << r.RundenIndex;
        ok = SchreibeText(a, r.Name) && ok;
        a << static_cast<long long>(r.Partien.size());
        for (const SatzRundenPartie& p : r.Partien)
            SchreibePartie(a, p, ok);
    }
    return ok || SpeichernVerweigert(eingaberegeln::TextZuLang());
}

DateiLeser::Ergebnis SatzTurnierDok::LeseTurnier(DateiLeser& leser) {
    return LeseInFrisches(Daten(), [&](Daten& d) { return LeseStz(leser, d); },
                          [this](Daten& d) { m_D = std::move(d); });
}

DateiLeser::Ergebnis SatzTurnierDok::LeseStz(DateiLeser& l, Daten& d) {
    const int version = l.LeseVersion(Versionen, 1);
    if (!l.Ok()) return DateiLeser::Beschaedigt;
    if (version != 0) return DateiLeser::FalscheVersion;
    int runden = 0;
    l >> d.Modus >> runden >> d.AktuelleRunde >> d.ZeichenBreite >> d.ZeichenHoehe >> d.BestOf >>
        d.AnzahlTeilnehmer >> d.LigaPfad >> d.Titel >> d.Kuerzel >> d.Kuerzel2;
    if (!l.PruefeAnzahl(runden, 1, MaxRunden, 0) || !l.PruefeAnzahl(d.AnzahlTeilnehmer, 0, MaxTeilnehmer, 0))
        return DateiLeser::Beschaedigt;
    long long teilnehmer = 0;
    l.LeseAnzahl(teilnehmer, d.AnzahlTeilnehmer, MinTeilnehmer);
    for (long long i = 0; i < teilnehmer && l.Ok(); ++i) {
        RndTln t;
        l >> t.IconIndex >> t.ImageListe >> t.Name;
        d.Teilnehmer.push_back(std::move(t));
    }
    for (int r = 0; r < runden && l.Ok(); ++r) {
        SatzTurnierRunde runde;
        long long partien = 0;
        l >> runde.AnzahlPartien >> runde.RundenIndex >> runde.Name;
        l.LeseAnzahl(partien, MaxPartien, MinPartie);
        for (long long m = 0; m < partien && l.Ok(); ++m) {
            runde.Partien.emplace_back();
            if (!LesePartie(l, runde.Partien.back())) return DateiLeser::KeinSpeicher;
        }
        d.Runden.push_back(std::move(runde));
    }
    return l.Ok() && l.Rest() == 0 && IstLesbar(d) ? DateiLeser::Gelesen : DateiLeser::Beschaedigt;
}

bool SatzTurnierDok::IstLesbar(const Daten& d) {
    const int runden = static_cast<int>(d.Runden.size());
    if (d.AktuelleRunde < 0 || d.AktuelleRunde >= runden) return false;
    if (d.BestOf < 1 || d.BestOf > MaxBestOf || d.BestOf % 2 == 0) return false;
    if (static_cast<int>(d.Teilnehmer.size()) > d.AnzahlTeilnehmer) return false;
    // Ein Plan, den das Programm anlegt, hat genau die Form seiner Teilnehmerzahl, mit oder ohne Rückrunde.
    std::vector<int> form = Form(d.AnzahlTeilnehmer, false);
    if (static_cast<int>(form.size()) != runden) form = Form(d.AnzahlTeilnehmer, true);
    if (static_cast<int>(form.size()) != runden) return false;
    for (int r = 0; r < runden; ++r) {
        const SatzTurnierRunde& runde = d.Runden[static_cast<size_t>(r)];
        if (runde.RundenIndex != r || runde.AnzahlPartien != form[static_cast<size_t>(r)] ||
            static_cast<int>(runde.Partien.size()) != runde.AnzahlPartien)
            return false;
        for (const SatzRundenPartie& p : runde.Partien)
            if (p.BestOf < 1 || p.BestOf > MaxBestOf || p.BestOf % 2 == 0 || p.Saetze.GetAnzahlElemente() != p.BestOf)
                return false;
    }
    return Dateibruch(d).getCount() == 0;
}

KvStringW SatzTurnierDok::Eingabebruch(const Daten& d) {
    for (size_t r = 0; r < d.Runden.size(); ++r)
        for (size_t m = 0; m < d.Runden[r].Partien.size(); ++m) {
            const SatzRundenPartie& p = d.Runden[r].Partien[m];
            const int noetig = satzregel::Noetig(p.BestOf);
            int heim = 0, gast = 0;
            KvStringW grund = eingaberegeln::SeitenNamen(p.Heim, p.Gast);
            for (long long s = 0; !grund.getCount() && s < p.Saetze.GetAnzahlElemente(); ++s) {
                const SatzPartien& satz = p.Saetze[s];
                // Der Text nur beim Verstoß: je Satz angelegt kostete er mehr als das Lesen des Satzes.
                if (eingaberegeln::BrichtStand(satz.PunkteHeim, satz.PunkteGast))
                    grund = eingaberegeln::Stand(satz.PunkteHeim, satz.PunkteGast);
                if (grund.getCount() || !satz.SatzFertig || satz.PunkteHeim == satz.PunkteGast) continue;
                // Ein Satz nach der Entscheidung zählte nicht: die Partie zeigte weniger, als gespielt wurde.
                if (heim >= noetig || gast >= noetig)
                    grund.Format(L"Satz %d nach der Entscheidung", static_cast<int>(s) + 1);
                ++(satz.PunkteHeim > satz.PunkteGast ? heim : gast);
            }
            if (grund.getCount())
                return eingaberegeln::Stelle(L"Runde", static_cast<int>(r) + 1, static_cast<int>(m) + 1, grund);
        }
    return KvStringW(L"");
}

// Was ein Weg des Programms schreibt, obwohl die Eingaben es ablehnen, und wie der Leser es nimmt:
//
// | Zustand                                 | Weg, der ihn schreibt                    | Leser              |
// |-----------------------------------------|------------------------------------------|--------------------|
// | Satzpunkte über 999                     | Ergebnisdialog "+", Ergebnisimport,      | wie er steht       |
// |                                         | OpenligaDB                               |                    |
// | Satzpunkte unter 0                      | OpenligaDB (der Stand des Dienstes       | wie er steht       |
// |                                         | ungeprüft)                               |                    |
// | derselbe Name auf beiden Seiten         | Import der ersten Runde, OpenligaDB      | wie er steht       |
// | fertiger Satz nach der Entscheidung     | Ergebnisimport (nimmt jeden offenen      | wie er steht       |
// |                                         | Satz, auch einen außer Spiel)            |                    |
// | fertiger Satz mit gleichen Punkten      | Ergebnisimport, OpenligaDB               | wie er steht       |
//
// Wie er steht heißt: die gewonnenen Sätze zählen wie dort, jeder fertige Satz für die Seite mit mehr
// Punkten, ein Gleichstand für den Gast, keine Seite über die nötigen Sätze (ZaehleNeu); ein Satz außer Spiel
// zählt, wird aber nicht gezeigt, und seine Punkte bleiben.
KvStringW SatzTurnierDok::Dateibruch(const Daten& /*d*/) {
    return KvStringW(L"");
}

bool SatzTurnierDok::IstStimmig(const Daten& d) {
    if (!IstLesbar(d)) return false;
    for (const SatzTurnierRunde& runde : d.Runden)
        for (const SatzRundenPartie& p : runde.Partien) {
            const int noetig = satzregel::Noetig(p.BestOf);
            if (p.SaetzeHeim < 0 || p.SaetzeGast < 0 || p.SaetzeHeim > noetig || p.SaetzeGast > noetig)
                return false;
        }
    return true;
}

void SatzTurnierDok::ZaehleNeu() {
    // Ein beendeter Gleichstand entsteht hier nie; das alte Programm buchte ihn für den Gast: so bleibt der
    // Sieger einer solchen Datei.
    for (SatzTurnierRunde& runde : m_D.Runden)
        for (SatzRundenPartie& p : runde.Partien)
            ZaehleGewonneneSaetze(p, true);
}
