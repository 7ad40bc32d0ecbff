/*
 * Keeps a best-of series and a set match in step with the results entered in them. In a series
 * TrageSpielEin adds a win and calls up the next game, while NimmSpielZurueck and ZaehleSiegeNeu
 * count the wins afresh; all three ask SiegerDerSerie. In a set match the sets marked SatzFertig
 * are the source: Werte reads them, WertePartieAus writes the standings derived from them, and
 * Zaehle adds the contribution to the participants' counters. Those must be cleared before a table
 * is counted again.
 */
#include "app/shell/records/Satz.h"

#include "app/shell/records/DelPartie.h"
#include "app/shell/records/Kalender.h"
#include "app/shell/records/Teilnehmer.h"

#include <utility>

KvStringW SatzPartien::GetStatusText() const {
    return DelPartie::StatusText(SatzFertig, SatzLaeuft, Overtime, false, AnstossBekannt, Anstoss);
}

void SatzPartien::BerechneDrittel() {
    DelPartie::BerechneDrittel(Treffer, PunkteHeim, PunkteGast, Overtime, Penalty, Drittel);
}

// A win stays with its club, since names and goals move together. A tie does not: SiegerDerSerie
// gives it to the club playing away, so after a swap in a series the wins need ZaehleSiegeNeu.
void SatzPartien::VertauscheSeiten() {
    std::swap(Heim, Gast);
    std::swap(PunkteHeim, PunkteGast);
    DelPartie::TauscheDrittel(Drittel);
    Trefferliste::TauscheSeiten(Treffer);
}

bool Satz::IstEntschieden() const {
    return SiegeTeam1 >= GetSiegeNoetig() || SiegeTeam2 >= GetSiegeNoetig();
}

bool Satz::PasseBestOfAn() {
    while (Spiele.GetAnzahlElemente() < BestOf)
        if (Spiele.AddElement(SatzPartien()) < 0) return false;
    // Overwrites each mark, even that of a game TrageSpielEin called up: with BestOf 7 at 2:2,
    // game 4 (from 0) is switched off again, as only 0 to 3 are needed here.
    for (long long i = 0; i < Spiele.GetAnzahlElemente(); ++i)
        Spiele[i].Aktiv = i < GetSiegeNoetig();
    return true;
}

namespace {

// Der Club, dem ein Spiel der Serie zählt: 1 Team1, 2 Team2, 0 niemand (die Heimseite ist keiner der
// beiden). Wer zu Hause nicht mehr Tore hat, verliert: ein Gleichstand, den eine Datei halten kann (Import,
// Abgleich), zählt für den Club, der nicht zu Hause spielte.
int SiegerDerSerie(const Satz& s, const SatzPartien& spiel) {
    const bool heimSiegt = spiel.PunkteHeim > spiel.PunkteGast;
    // An empty Team1 or Team2 matches no game, because KvStringW::== is false once its right side
    // is empty.
    if (spiel.Heim == s.Team1) return heimSiegt ? 1 : 2;
    if (spiel.Heim == s.Team2) return heimSiegt ? 2 : 1;
    return 0;
}

} // namespace

// Each call adds a win and takes none back, so a finished game has to go through NimmSpielZurueck
// before it is entered again. SatzFertig is left as it is; the later recounts go by it.
void Satz::TrageSpielEin(SatzPartien& spiel, int heim, int gast, bool overtime) {
    spiel.PunkteHeim = heim;
    spiel.PunkteGast = gast;
    spiel.Overtime = overtime;
    const int sieger = SiegerDerSerie(*this, spiel);
    if (sieger == 1) ++SiegeTeam1;
    if (sieger == 2) ++SiegeTeam2;

    // With BestOf 7, 4 wins are needed: 2:2 gives 4, so game 4 (from 0) is called up. 3:0 gives -1
    // because game 3 is needed anyway, 4:1 because the series is won.
    const int gespielt =
        satzregel::NaechsterSatz(BestOf, SiegeTeam1, SiegeTeam2, static_cast<int>(Spiele.GetAnzahlElemente()));
    if (gespielt < 0) return;
    // Kopien: das eingetragene Spiel kann selbst an dieser Stelle stehen.
    const KvStringW heimName = spiel.Heim;
    const KvStringW gastName = spiel.Gast;
    SatzPartien& naechstes = Spiele[gespielt];
    naechstes.Aktiv = true;
    naechstes.Heim = gastName;
    naechstes.Gast = heimName;
}

bool Satz::NimmSpielZurueck(SatzPartien& spiel) {
    long long zurueck = -1;
    // The game is found by its address, so spiel must be the element in Spiele itself; a copy
    // yields false.
    for (long long i = 0; i < Spiele.GetAnzahlElemente(); ++i)
        if (&Spiele[i] == &spiel) zurueck = i;
    if (zurueck < 0 || !spiel.SatzFertig) return false;
    spiel.SatzFertig = spiel.SatzLaeuft = false;
    spiel.PunkteHeim = spiel.PunkteGast = 0;

    // Index 0 takes the games that count for nobody, so the result of SiegerDerSerie can serve as
    // index directly.
    int siege[3] = {};
    bool zuruecksetzen = false;
    for (long long i = 0; i < Spiele.GetAnzahlElemente(); ++i) {
        SatzPartien& s = Spiele[i];
        if (s.SatzFertig && !zuruecksetzen) {
            ++siege[SiegerDerSerie(*this, s)];
            continue;
        }
        // Ist die Serie schon entschieden, wird kein zurückgesetztes Spiel mehr gebraucht.
        const bool entschieden = siege[1] >= GetSiegeNoetig() || siege[2] >= GetSiegeNoetig();
        // With BestOf 7 at 3:2, taking back game 4 keeps it needed through i == zurueck, while 5
        // and 6 are not. Taking back game 1 leaves only game 0 counted, 1 to 3 needed and 4 to 6
        // dropped.
        s.Aktiv = !entschieden && (i < GetSiegeNoetig() || i == zurueck);
        s.SatzFertig = s.SatzLaeuft = s.Overtime = s.Penalty = false;
        s.PunkteHeim = s.PunkteGast = 0;
        zuruecksetzen = true;
    }
    SiegeTeam1 = siege[1];
    SiegeTeam2 = siege[2];
    return true;
}

// Unlike NimmSpielZurueck this also counts finished games behind an open one and leaves the Aktiv
// marks alone.
void Satz::ZaehleSiegeNeu() {
    int siege[3] = {};
    for (long long i = 0; i < Spiele.GetAnzahlElemente(); ++i)
        if (Spiele[i].SatzFertig) ++siege[SiegerDerSerie(*this, Spiele[i])];
    SiegeTeam1 = siege[1];
    SiegeTeam2 = siege[2];
}

namespace {

// Die Tauschregel der Folge nach Anstoß: b kommt vor a, wenn beide gebraucht werden, a einen Anstoß hat und
// b früher angesetzt ist (ein Spiel ohne Anstoß zählt als der früheste).
bool KommtVor(const SatzPartien& b, const SatzPartien& a) {
    const auto schluessel = [](const SatzPartien& s) {
        return s.AnstossBekannt ? kalender::Anstossschluessel(s.Anstoss) : 0;
    };
    // Games not needed compare with nothing, so this is no strict weak ordering as std::sort
    // demands; the callers therefore go through the pairs and swap.
    return schluessel(b) < schluessel(a) && a.Aktiv && a.AnstossBekannt && b.Aktiv;
}

} // namespace

// Games not needed keep their place: with kickoffs 20:00, not needed, 18:00, games 0 and 2 change
// places and 1 stays. An index kept from before may then mean another game.
void Satz::SortiereNachAnstoss() {
    const long long n = Spiele.GetAnzahlElemente();
    for (long long i = 0; i + 1 < n; ++i)
        for (long long j = i + 1; j < n; ++j)
            if (KommtVor(Spiele[j], Spiele[i])) Spiele.TauscheElemente(i, j);
}

// Makes the same comparisons and swaps as SortiereNachAnstoss, but on indices: folge[0] is the
// place in Spiele of the game that comes first.
std::vector<int> Satz::FolgeNachAnstoss() const {
    std::vector<int> folge;
    for (int i = 0; i < static_cast<int>(Spiele.GetAnzahlElemente()); ++i)
        folge.push_back(i);
    for (size_t i = 0; i + 1 < folge.size(); ++i)
        for (size_t j = i + 1; j < folge.size(); ++j)
            if (KommtVor(Spiele[folge[j]], Spiele[folge[i]])) std::swap(folge[i], folge[j]);
    return folge;
}

// ---------------------------------------------------------------- Satzwertung

namespace {

// Satzpunkte summieren wie die 32-Bit-Zähler der Datei (zaehler::Plus): Importe und "+" nehmen jede Zahl.
using zaehler::Minus;
using zaehler::Plus;

// Was eine Partie zu den Zählern ihrer Teilnehmer beiträgt; Index 0 Heim, 1 Gast.
struct Beitrag {
    int Fuer[2] = {};
    int Gegen[2] = {};
    int Spiele[2] = {};
    bool Komplett = false;
    bool Gebucht = false; // mindestens ein Satz zählt
};

// Liest die gebuchten Sätze jedes Spiels in Stellenfolge; jeSpiel bekommt für jedes Spiel seine gewonnenen
// Sätze und ob es entschieden ist.
template <class F> Beitrag Werte(const SatzWertung& w, const SatzJgJRundenPartie& partie, F&& jeSpiel) {
    Beitrag b;
    for (long long i = 0; i < partie.Spiele.GetAnzahlElemente(); ++i) {
        const SatzJgjSpiele& spiel = partie.Spiele[i];
        int saetze[2] = {0, 0};
        for (long long k = 0; k < spiel.Saetze.GetAnzahlElemente(); ++k) {
            const SatzPartien& s = spiel.Saetze[k];
            if (!s.SatzFertig) continue;
            b.Gebucht = true;
            const int h = s.PunkteHeim;
            const int a = s.PunkteGast;
            // Checked before this set is credited, so saetze is the standing ahead of it. With
            // BestOf 5 at 2:2, a 15:12 adds 1 to Fuer[0] and nothing to Gegen, instead of 15 and
            // 12.
            if (w.LetzterSatzTiebreak && w.IstEntscheidungssatz(saetze[0], saetze[1])) {
                // Der Tiebreak zählt einen Punkt für seinen Sieger, sonst nichts.
                if (h != a) ++b.Fuer[h > a ? 0 : 1];
            } else {
                b.Fuer[0] = Plus(b.Fuer[0], h);
                b.Gegen[0] = Plus(b.Gegen[0], a);
                b.Fuer[1] = Plus(b.Fuer[1], a);
                b.Gegen[1] = Plus(b.Gegen[1], h);
            }
            if (h != a) ++saetze[h > a ? 0 : 1];
        }
        const bool fertig = w.IstSpielEntschieden(saetze[0], saetze[1]);
        // Runs for a game without booked sets too, so WertePartieAus also overwrites old standings
        // with 0:0.
        jeSpiel(i, saetze[0], saetze[1], fertig);
        if (fertig && saetze[0] != saetze[1]) ++b.Spiele[saetze[0] > saetze[1] ? 0 : 1];
    }
    // Without the test for > 0, a match with SpieleProPartie 0 would be complete before any set,
    // as 0 == 0.
    b.Komplett = w.SpieleProPartie > 0 && b.Spiele[0] + b.Spiele[1] == w.SpieleProPartie;
    return b;
}

// Schreibt gewonnene Sätze, Entscheidung und gewonnene Spiele in die Records.
Beitrag WertePartieAus(const SatzWertung& w, SatzJgJRundenPartie& partie) {
    const Beitrag b = Werte(w, partie, [&partie](long long i, int heim, int gast, bool fertig) {
        SatzJgjSpiele& spiel = partie.Spiele[i];
        spiel.SaetzeHeim = heim;
        spiel.SaetzeGast = gast;
        spiel.Fertig = fertig;
    });
    partie.SpieleHeim = b.Spiele[0];
    partie.SpieleGast = b.Spiele[1];
    return b;
}

// Zählt einen Beitrag in die Zähler der beiden Teilnehmer.
void Zaehle(const SatzWertung& w, Teilnehmer* tln[2], const Beitrag& b) {
    for (int k = 0; k < 2; ++k) {
        int* z = tln[k]->Zaehler;
        z[TzToreFuer] = Plus(z[TzToreFuer], b.Fuer[k]);
        z[TzToreGegen] = Plus(z[TzToreGegen], b.Gegen[k]);
        z[TzDifferenz] = Minus(z[TzToreFuer], z[TzToreGegen]);
        // Won games, not sets, decide the outcome: 2:1 is a win for index 0, 1:1 a draw. An
        // incomplete match adds only its set points.
        if (b.Komplett) tln[k]->BucheAusgang(b.Spiele[k], b.Spiele[1 - k], w.PunkteSieg, w.PunkteUnentschieden);
    }
}

} // namespace

bool SatzWertung::IstEntscheidungssatz(int saetzeHeim, int saetzeGast) const {
    const int noetig = GetSaetzeNoetig();
    // BestOf 5 needs 3 sets: 2:2 is true, 2:1 is too early and 3:1 is already won.
    return saetzeHeim + saetzeGast >= BestOf - 1 && saetzeHeim < noetig && saetzeGast < noetig;
}

bool SatzWertung::IstSpielEntschieden(int saetzeHeim, int saetzeGast) const {
    const int noetig = GetSaetzeNoetig();
    // The last test ends a game without a winner: with BestOf 2 a side needs 2 sets, yet 1:1 is
    // over.
    return saetzeHeim >= noetig || saetzeGast >= noetig || saetzeHeim + saetzeGast >= BestOf;
}

bool SatzWertung::IstKomplett(const SatzJgJRundenPartie& partie) const {
    return SpieleProPartie > 0 && partie.SpieleHeim + partie.SpieleGast == SpieleProPartie;
}

// heim and gast need not be the match's own participants, so a check can count into separate
// records. The contribution is added even when the standings turn out wrong.
SatzWertung::Nachrechnung SatzWertung::RechneNach(const SatzJgJRundenPartie& partie, Teilnehmer& heim,
                                                  Teilnehmer& gast) const {
    Nachrechnung n;
    const Beitrag b = Werte(*this, partie, [&](long long i, int saetzeHeim, int saetzeGast, bool fertig) {
        const SatzJgjSpiele& spiel = partie.Spiele[i];
        if (spiel.SaetzeHeim != saetzeHeim || spiel.SaetzeGast != saetzeGast || spiel.Fertig != fertig)
            n.StaendeStimmen = false;
    });
    if (partie.SpieleHeim != b.Spiele[0] || partie.SpieleGast != b.Spiele[1]) n.StaendeStimmen = false;
    Teilnehmer* tln[2] = {&heim, &gast};
    Zaehle(*this, tln, b);
    n.Gebucht = b.Gebucht;
    n.Komplett = b.Komplett;
    return n;
}

SatzWertung::Nachrechnung SatzWertung::ZaehleNeu(SatzJgJRundenPartie& partie) const {
    const Beitrag b = WertePartieAus(*this, partie);
    Teilnehmer* tln[2] = {partie.Heim, partie.Gast};
    if (tln[0] && tln[1]) Zaehle(*this, tln, b);
    Nachrechnung n;
    n.Gebucht = b.Gebucht;
    n.Komplett = b.Komplett;
    return n;
}

bool SatzWertung::HatLaufendenSatz(const SatzJgJRundenPartie& partie) const {
    for (long long i = 0; i < partie.Spiele.GetAnzahlElemente(); ++i)
        for (long long k = 0; k < partie.Spiele[i].Saetze.GetAnzahlElemente(); ++k)
            if (partie.Spiele[i].Saetze[k].SatzLaeuft) return true;
    return false;
}

SatzWertung::Folge SatzWertung::SetzePartieZurueck(SatzJgJRundenPartie& partie) const {
    // Must be read before the sets are cleared; afterwards nothing tells whether any were booked
    // or the match was complete.
    const Beitrag alt = WertePartieAus(*this, partie);
    for (long long i = 0; i < partie.Spiele.GetAnzahlElemente(); ++i) {
        KvArray<SatzPartien>& saetze = partie.Spiele[i].Saetze;
        for (long long k = 0; k < saetze.GetAnzahlElemente(); ++k) {
            SatzPartien& s = saetze[k];
            s.SatzFertig = s.SatzLaeuft = s.AnstossBekannt = false;
            s.Overtime = s.Penalty = s.TrefferOffen = s.TrefferAuswahl = false;
            s.Aktiv = true;
            s.PunkteHeim = s.PunkteGast = 0;
            s.Anstoss = tm{};
            s.Treffer.DeleteAllElemente();
        }
    }
    // Sets the won sets and games back to 0. With no finished set left neu is not complete, so a
    // match that was complete returns PartieOffen.
    const Beitrag neu = WertePartieAus(*this, partie);
    if (!alt.Gebucht) return Nichts;
    if (alt.Komplett != neu.Komplett) return neu.Komplett ? PartieFertig : PartieOffen;
    return SatzWertung::Satz;
}

bool satzregel::KannEintragen(int bestOf, const SatzJgjSpiele& spiel, int s) {
    if (s < 0 || s >= spiel.Saetze.GetAnzahlElemente()) return false;
    const SatzPartien& satz = spiel.Saetze[s];
    if (spiel.Fertig && !satz.SatzFertig) return false;
    // A single set is exempt: at 0:0 the test below would keep it locked. With bestOf 3 the third
    // set opens at 1:1, not at 1:0 or 2:0.
    if (bestOf > 1 && s == bestOf - 1 && !satz.SatzFertig) {
        const int noetig = Noetig(bestOf);
        if (spiel.SaetzeHeim + spiel.SaetzeGast < noetig || spiel.SaetzeHeim >= noetig || spiel.SaetzeGast >= noetig)
            return false;
    }
    return true;
}

namespace {

// Halboffen: links und oben gehören dazu.
bool Innen(const Gdiplus::RectF& k, float x, float y) {
    return x >= k.X && x < k.X + k.Width && y >= k.Y && y < k.Y + k.Height;
}

} // namespace

SatzJgJRundenPartie* satzbild::PartieAnPunkt(SatzJgJRunden* runde, float x, float y, int& art,
                                             SatzJgjSpiele** spiel, SatzPartien** satz) {
    art = PunktNichts;
    if (spiel) *spiel = nullptr;
    if (satz) *satz = nullptr;
    for (long long i = 0; runde && i < runde->Partien.GetAnzahlElemente(); ++i) {
        SatzJgJRundenPartie& p = runde->Partien[i];
        // The middle is half the width without X, so this assumes matches that start at x = 0.
        // With width 1000 the home name spans x 250 to 500 and the away name 505 to 760, upper
        // ends excluded.
        const float m = p.Rechteck.Width / 2;
        const float t = p.Rechteck.Y + 25;
        if (y >= t && y < t + 25) {
            if (x >= m - 250 && x < m) {
                art = PunktHeim;
                return &p;
            }
            if (x >= m + 5 && x < m + 260) {
                art = PunktGast;
                return &p;
            }
        }
        for (long long g = 0; g < p.Spiele.GetAnzahlElemente(); ++g) {
            SatzJgjSpiele& s = p.Spiele[g];
            if (!Innen(s.Rechteck, x, y)) continue;
            // Set before the sets are searched: a point between them keeps art and spiel although
            // the function may return null, so callers must look at art.
            art = PunktSpiel;
            if (spiel) *spiel = &s;
            for (long long k = 0; k < s.Saetze.GetAnzahlElemente(); ++k)
                if (Innen(s.Saetze[k].SatzBox, x, y)) {
                    if (satz) *satz = &s.Saetze[k];
                    return &p;
                }
        }
    }
    return nullptr;
}

// Unlike KommtVor this ignores AnstossBekannt, so a match without a known kickoff is placed by
// whatever its Anstoss holds.
void satzbild::NachAnstoss(const SatzJgJRunden& runde, KvArray<int>& folge) {
    folge.DeleteAllElemente();
    const long long n = runde.Partien.GetAnzahlElemente();
    for (long long i = 0; i < n; ++i)
        folge.AddElement(static_cast<int>(i));
    for (long long i = 0; i + 1 < n; ++i)
        for (long long j = i + 1; j < n; ++j)
            if (kalender::Anstossschluessel(runde.Partien[folge[j]].Anstoss) <
                kalender::Anstossschluessel(runde.Partien[folge[i]].Anstoss))
                std::swap(folge[i], folge[j]);
}

void VertauscheSeiten(SatzJgJRundenPartie& p) {
    std::swap(p.Heim, p.Gast);
    std::swap(p.SpieleHeim, p.SpieleGast);
    for (long long g = 0; g < p.Spiele.GetAnzahlElemente(); ++g) {
        SatzJgjSpiele& spiel = p.Spiele[g];
        std::swap(spiel.SaetzeHeim, spiel.SaetzeGast);
        for (long long s = 0; s < spiel.Saetze.GetAnzahlElemente(); ++s) {
            SatzPartien& satz = spiel.Saetze[s];
            std::swap(satz.Heim, satz.Gast);
            std::swap(satz.PunkteHeim, satz.PunkteGast);
            for (long long t = 0; t < satz.Treffer.GetAnzahlElemente(); ++t) {
                Trefferliste& tor = satz.Treffer[t];
                // 3 - Seite turns 1 into 2 and 2 into 1; from any other value it would make a
                // wrong side, hence the skip.
                if (tor.Seite != 1 && tor.Seite != 2) continue;
                tor.Seite = 3 - tor.Seite;
                std::swap(tor.StandHeim, tor.StandGast);
            }
        }
    }
}
