// Was die Ansichten des individuellen Plans am Dokument ändern: Stand, Seiten, Tore, Logos, besondere
// Plätze; dazu, was sie nur lesen (Torschützen, Suche, vorläufige Tabelle). Jede Operation prüft Runde, Spiel
// und Tor selbst, ändert alles in einem Schritt und meldet es einmal.
#include "app/modes/freeform/IndividuellesTurnierDok.h"

#include "app/shell/records/EingabeRegeln.h"

#include <algorithm>
#include <iterator>
#include <utility>

// Ruft f mit dem Spiel der geltenden Art (RndPartie oder EHPartie); false ohne Spiel.
template <class F> bool IndividuellesTurnierDok::MitSpiel(int runde, int partie, F&& f) {
    // The body of f is compiled for both game types, so it may only use members that RndPartie and
    // EHPartie share. A false result means either no such game or that f itself declined.
    if (RndPartie* p = Fussballspiel(runde, partie)) return f(*p);
    if (EHPartie* e = Eishockeyspiel(runde, partie)) return f(*e);
    return false;
}

namespace {

// Fertig stays as it is: SetzeSeite, which calls this, has already turned finished games away.
void LeereStand(auto& p) {
    p.ToreHeim = p.ToreGast = 0;
    p.Laeuft = false;
    p.Treffer.DeleteAllElemente();
}

} // namespace

// Names, totals, thirds and goal list all depend on which side is home, so they change over
// together; leaving one out would credit its goals to the wrong team.
void EHPartie::VertauscheSeiten() {
    std::swap(Heim, Gast);
    std::swap(ToreHeim, ToreGast);
    DelPartie::TauscheDrittel(Drittel);
    Trefferliste::TauscheSeiten(Treffer);
}

bool IndividuellesTurnierDok::PruefeStand(const Stand& s) {
    return !Verweigere(eingaberegeln::Stand(s.Heim, s.Gast));
}

// Kein Schritt nimmt das alte Ergebnis vorher heraus: was sich nicht ändert, bleibt, und ohne Änderung
// zählt und markiert nichts neu.
bool IndividuellesTurnierDok::TrageStandEin(int runde, int partie, const Stand& s) {
    if (GetAnzahlPartien(runde) <= partie || partie < 0) return false;
    if (!PruefeStand(s)) return false;
    // A running game wins over a finished one: with Fertig and Laeuft both set, the game is stored
    // as running and unfinished, and the markers for how it was decided are all cleared.
    const bool fertig = s.Fertig && !s.Laeuft;
    bool geaendert = false;
    // Writes only real differences and remembers that there was one. Entering an unchanged 2:1
    // therefore leaves geaendert false, and the method returns false just as it does for a refused
    // score.
    const auto setze = [&geaendert](auto& feld, auto wert) {
        if (feld == wert) return;
        feld = wert;
        geaendert = true;
    };
    if (RndPartie* p = Fussballspiel(runde, partie)) {
        setze(p->ToreHeim, s.Heim);
        setze(p->ToreGast, s.Gast);
        setze(p->Fertig, fertig);
        setze(p->Laeuft, s.Laeuft);
        setze(p->NormalesErgebnis, fertig);
        setze(p->NachEntscheidung, fertig && s.Entscheidung);
        setze(p->NachLos, fertig && s.Los);
    } else if (EHPartie* e = Eishockeyspiel(runde, partie)) {
        setze(e->ToreHeim, s.Heim);
        setze(e->ToreGast, s.Gast);
        setze(e->Fertig, fertig);
        setze(e->Laeuft, s.Laeuft);
        // The thirds are compared one by one, so moving a goal from one third to another counts as
        // a change even when the total stays the same.
        for (int i = 0; i < DelPartie::AnzahlDrittelwerte; ++i)
            setze(e->Drittel[i], s.Drittel[i]);
        // Both markers come from the single value Art, so at most one is set; changing a finished
        // game from Overtime to Penalty clears the first in the same step.
        setze(e->Overtime, fertig && s.Art == EHEntscheidung::Overtime);
        setze(e->Penalty, fertig && s.Art == EHEntscheidung::Penalty);
    } else {
        return false;
    }
    if (!geaendert) return false;
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool IndividuellesTurnierDok::GetStand(int runde, int partie, Stand& s) const {
    // Resetting first gives the caller an empty score when there is no game, and leaves the fields
    // belonging to the other sport at their defaults.
    s = Stand{};
    if (const RndPartie* p = GetPartie(runde, partie)) {
        s.Heim = p->ToreHeim;
        s.Gast = p->ToreGast;
        s.Fertig = p->Fertig;
        s.Laeuft = p->Laeuft;
        s.Entscheidung = p->Fertig && p->NachEntscheidung;
        s.Los = p->Fertig && p->NachLos;
        return true;
    }
    if (const EHPartie* e = GetEHPartie(runde, partie)) {
        s.Heim = e->ToreHeim;
        s.Gast = e->ToreGast;
        s.Fertig = e->Fertig;
        s.Laeuft = e->Laeuft;
        std::copy(std::begin(e->Drittel), std::end(e->Drittel), s.Drittel);
        // Penalty is asked before Overtime, so a game carrying both markers reads as Penalty. An
        // unfinished game reads as Regulaer whatever its markers say.
        s.Art = !e->Fertig    ? EHEntscheidung::Regulaer
                : e->Penalty  ? EHEntscheidung::Penalty
                : e->Overtime ? EHEntscheidung::Overtime
                              : EHEntscheidung::Regulaer;
        return true;
    }
    return false;
}

// Side 1 is home and 2 is guest. An empty name frees the place. The method returns false without
// touching the game if the side, name or pairing is refused or the game is finished.
bool IndividuellesTurnierDok::SetzeSeite(int runde, int partie, int seite, const KvStringW& name) {
    if (seite != 1 && seite != 2) return false;
    // Nur ein Teilnehmer (genau so geschrieben) oder leer.
    if (name.getCount() && !FindeTeilnehmer(name)) return false;
    const bool geaendert = MitSpiel(runde, partie, [&](auto& p) {
        if (p.Fertig) return false;
        KvStringW& platz = seite == 1 ? p.Heim : p.Gast;
        const KvStringW& andere = seite == 1 ? p.Gast : p.Heim;
        if (name.getCount() && Verweigere(eingaberegeln::Seiten(FindeTeilnehmer(name), FindeTeilnehmer(andere))))
            return false;
        platz = name;
        // The score and goals belonged to the previous pairing, so they go whenever a place is
        // set, even if the same name is set again.
        LeereStand(p);
        return true;
    });
    if (!geaendert) return false;
    // Das Duell mit seinem Stand gehörte zum direkten Vergleich der alten Paarung: Geaendert ordnet neu.
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool IndividuellesTurnierDok::TauscheSeiten(int runde, int partie) {
    // Heim und Gast zählen verschieden (Auswärtstore, Auswärtssiege): Geaendert zählt neu.
    return MitSpiel(runde, partie, [&](auto& spiel) {
        // The callback adds no steps of its own around the exchange; it simply runs the tausche it
        // is handed.
        return TauscheSeitenVon(&spiel, aenderung::Tabelle, [](auto&, auto&& tausche) { tausche(); });
    });
}

// Points into the game itself instead of copying. nullptr means there is no such game, while a
// game without goals yields an empty list.
const KvArray<Trefferliste>* IndividuellesTurnierDok::GetTore(int runde, int partie) const {
    if (const RndPartie* p = GetPartie(runde, partie)) return &p->Treffer;
    if (const EHPartie* e = GetEHPartie(runde, partie)) return &e->Treffer;
    return nullptr;
}

// Writable counterpart of GetTore. Nothing is reported here, so whoever changes the list must also
// announce the change.
KvArray<Trefferliste>* IndividuellesTurnierDok::Torliste(int runde, int partie) {
    if (RndPartie* p = Fussballspiel(runde, partie)) return &p->Treffer;
    if (EHPartie* e = Eishockeyspiel(runde, partie)) return &e->Treffer;
    return nullptr;
}

// Opening or closing the list affects neither goals nor tables, so Geaendert is not called; the
// result only says whether the state flipped.
bool IndividuellesTurnierDok::SetzeTorlisteOffen(int runde, int partie, bool offen) {
    return MitSpiel(runde, partie, [&](auto& p) {
        if (p.TrefferOffen == offen) return false;
        p.TrefferOffen = offen;
        return true;
    });
}

bool IndividuellesTurnierDok::IstTorlisteOffen(int runde, int partie) const {
    if (const RndPartie* p = GetPartie(runde, partie)) return p->TrefferOffen;
    if (const EHPartie* e = GetEHPartie(runde, partie)) return e->TrefferOffen;
    return false;
}

bool IndividuellesTurnierDok::SetzeLogo(const KvStringW& name, const KvStringW& liste, int icon) {
    return SetzeLogoVon(TeilnehmerVon(name), liste, icon);
}

void IndividuellesTurnierDok::MerkeTabellenGroesse(SIZE groesse) {
    m_D.TabellenBreite = groesse.cx;
    m_D.TabellenHoehe = groesse.cy;
}

void IndividuellesTurnierDok::MerkeRundenGroesse(SIZE groesse) {
    m_D.RundenBreite = groesse.cx;
    m_D.RundenHoehe = groesse.cy;
}

void IndividuellesTurnierDok::ZeigeRunde(int runde) {
    // Only negative values are dropped here; the upper limit is applied on reading. With five
    // rounds a stored 7 shows round 0, yet takes effect once there are eight.
    if (runde >= 0) m_D.AktRunde = runde;
}

int IndividuellesTurnierDok::GetGezeigteRunde() const {
    // -1 ("weiter" ohne Runden) und eine Runde hinter den Runden zeigen die erste.
    return m_D.AktRunde >= 0 && m_D.AktRunde < GetAnzahlAktuelleRunden() ? m_D.AktRunde : 0;
}

bool IndividuellesTurnierDok::SetzeTabellenplaetze(const KvArray<TabPtzLegende>& neueListe) {
    // Eine Kopie: die Liste darf die eigene Legende sein, die hier erst geleert wird.
    const KvArray<TabPtzLegende> liste = neueListe;
    // Every row loses its colour first, otherwise places missing from the new list would keep
    // their old one.
    for (IndividuelleTabelle& t : m_D.Tabellen)
        for (InvidTabellenreihe& r : t.Reihen) r.Farbe = -1;
    m_D.Legende.DeleteAllElemente();
    for (long long i = 0; i < liste.GetAnzahlElemente(); ++i) {
        const TabPtzLegende& e = liste[i];
        // Places count from 1: place 3 colours Reihen[2] in each table with at least three rows
        // and is skipped in shorter ones. The colour belongs to the position, since reordering
        // rewrites only Name and Platz.
        for (IndividuelleTabelle& t : m_D.Tabellen)
            if (e.Platz >= 1 && static_cast<size_t>(e.Platz) <= t.Reihen.size())
                t.Reihen[static_cast<size_t>(e.Platz - 1)].Farbe = static_cast<int>(e.Farbe);
        // Two places with the same Bezeichnung colour two rows but give one legend entry, the
        // first.
        bool bekannt = false;
        for (long long j = 0; j < m_D.Legende.GetAnzahlElemente() && !bekannt; ++j)
            bekannt = m_D.Legende[j].Bezeichnung == e.Bezeichnung;
        if (!bekannt) m_D.Legende.AddElement(e);
    }
    Geaendert(aenderung::Tabelle | aenderung::Legende);
    return true;
}

void IndividuellesTurnierDok::ErstelleTrefferliste(KvArray<TlnTore>& liste) const {
    liste.DeleteAllElemente();
    // Generic because the two sports keep their rounds in different types. Goals count from every
    // game, whether finished or not and whether or not it counts in the tables.
    auto zaehle = [&](const auto& runden) {
        for (const auto& r : runden)
            for (const auto& p : r.Partien)
                TlnTore::ZaehleTore(liste, p.Treffer, FindeTeilnehmer(p.Heim), FindeTeilnehmer(p.Gast));
    };
    if (GetRundenArt() == RundenArt::Fussball) zaehle(m_D.Runden);
    if (GetRundenArt() == RundenArt::Eishockey) zaehle(m_D.EHRunden);
    TlnTore::Sortiere(liste);
}

bool IndividuellesTurnierDok::FindeNaechstePartieVon(const KvStringW& name, int& runde, int& partie) const {
    // runde and partie are both start and result, and the start itself is searched. After a hit at
    // (2, 3) the caller continues with (2, 4); if round 2 has only four games, the search moves on
    // to (3, 0). An invalid start leaves both unchanged.
    auto suche = [&](const auto& runden, auto vergleich) {
        // Hinter dem letzten Spiel einer Runde, auch einer leeren, geht es mit der nächsten weiter.
        if (runde < 0 || runde > static_cast<int>(runden.size()) || partie < 0) return false;
        const KvStringW gesucht = vergleich(name);
        for (size_t r = static_cast<size_t>(runde); r < runden.size(); ++r)
            for (size_t m = r == static_cast<size_t>(runde) ? static_cast<size_t>(partie) : 0;
                 m < runden[r].Partien.size(); ++m) {
                const auto& p = runden[r].Partien[m];
                if (vergleich(p.Heim) == gesucht || vergleich(p.Gast) == gesucht) {
                    runde = static_cast<int>(r);
                    partie = static_cast<int>(m);
                    return true;
                }
            }
        // Nothing found up to the end: both become -1, which the check above rejects if passed in
        // again.
        runde = partie = -1;
        return false;
    };
    if (GetRundenArt() == RundenArt::Fussball)
        return suche(m_D.Runden, [](const KvStringW& n) { return teilnehmername::Beschnitten(n); });
    if (GetRundenArt() == RundenArt::Eishockey)
        return suche(m_D.EHRunden, [](const KvStringW& n) { return teilnehmername::OhneLeerzeichen(n); });
    return false;
}

void IndividuellesTurnierDok::BaueVorlaeufigeTabellen(std::vector<Teilnehmer>& tln,
                                                      std::vector<IndividuelleTabelle>& tabellen) const {
    // Rechne resets the counters and reorders the rows it is given, so it works on copies and the
    // document keeps its official standings. The final true also counts running games.
    tln = m_D.Tln;
    tabellen = m_D.Tabellen;
    Rechne(tabellen, tln, true);
}
