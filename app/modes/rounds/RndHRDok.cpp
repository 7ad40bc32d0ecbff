/*
 * Keeps a knockout tournament with two legs per round: it builds the entries for a field, assigns
 * participants, books results and derives winners. Every round before the final takes two
 * neighbouring entries, and the same game index in both is the same pairing with home and away
 * swapped. Changes to one leg therefore often have to reach its partner. Results are stored per
 * game; ZaehleNeu then marks which leg decides each pairing, and PaarungsSieger reads that mark.
 * Participants are referred to by index, with -1 for an empty place.
 */
#include "app/modes/rounds/RndHRDok.h"

#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/records/RundenHilfe.h"
#include "app/shell/records/Teilnehmer.h"
#include "app/shell/records/Trefferliste.h"

#include <utility>

using rundenname::Beschnitten;
using rundenname::GleichBeschnitten;
using rundenname::IstFreilos;

const TurnierDateiTyp RndHRDok::DateiTyp = {L"Hin/Rückrunden", L"*.kvt", L"kvt"};

namespace {

// Die Seite (1 Heim, 2 Gast von p), die die Paarung aus p und seinem anderen Spiel o gewinnt; 0 bei
// Gleichstand. o zählt nur fertig und nicht maskiert. Es zählen die Tore beider Spiele zusammen, jedes
// einfach; sind sie gleich und gilt die Auswärtstorregel, die mehr auswärts erzielten Tore.
int Regel(const RndHRPartie& p, const RndHRPartie* o, bool auswaerts) {
    // Example with the away rule on: p ends 1:0 and o ended 2:1 for its home side. The totals are
    // 1+1 = 2 and 0+2 = 2, so away goals decide: p's home team scored 1 away, p's guest 0, and the
    // result is 1.
    const bool mitO = o && o->Fertig && !o->Maskiert;
    const int heim = RndHRDok::Summe(p.ToreHeim, mitO ? o->ToreGast : 0);
    const int gast = RndHRDok::Summe(p.ToreGast, mitO ? o->ToreHeim : 0);
    if (heim != gast) return heim > gast ? 1 : 2;
    // Without a counted partner there is no pair of away scores to compare, so a draw stays a
    // draw.
    if (!auswaerts || !mitO) return 0;
    // Auswärts: der Heim von p spielte in o auswärts, der Gast von p in p.
    if (o->ToreGast != p.ToreGast) return o->ToreGast > p.ToreGast ? 1 : 2;
    return 0;
}

} // namespace

RndHRDok::RndHRDok(TurnierUmgebung* umgebung) : RundenLigaDok(umgebung), RundenSpielSchritte(this) {}

RndHRDok::~RndHRDok() = default;

bool RndHRDok::FeldGilt(int n) {
    // Only powers of two from 4 upwards pass. BaueEintraege halves the field each round and needs
    // an even number until the final.
    for (int g = 4; g <= MaxTeilnehmer; g *= 2)
        if (n == g) return true;
    return false;
}

const wchar_t* RndHRDok::GetSchliessFrage() const {
    return L"Die Runden wurde noch nicht gespeichert obwohl Änderungen vorgenommen wurden. Wollen Sie die Daten "
           L"noch speichern ?";
}

int RndHRDok::OnNeuesDokument() {
    TurnierUmgebung* u = GetUmgebung();
    return u && ErstelleNeu(u->GetEinstellungen()) ? 1 : 0;
}

// Expects a size that FeldGilt accepts. For n = 8 the loop yields 3 rounds and 2*3-1 = 5 entries:
// two legs with 4 games each, two legs with 2 games each, and the final entry.
bool RndHRDok::BaueEintraege(Daten& d, int n) {
    int runden = 0;
    while ((2 << runden) <= n) ++runden;
    d.AnzahlRunden = runden;
    d.Teilnehmer.assign(static_cast<size_t>(n), RndTln{});
    const int eintraege = 2 * runden - 1;
    d.Eintraege.assign(static_cast<size_t>(eintraege), RndHRRunde{});
    int m = n;
    int r = 1;
    for (int i = 0; i < eintraege - 1; i += 2, m /= 2, ++r) {
        for (int leg = 0; leg < 2; ++leg) {
            RndHRRunde& e = d.Eintraege[static_cast<size_t>(i + leg)];
            e.TeilnehmerInRunde = m;
            e.IstHinspiel = leg == 0;
            e.EintragIndex = i + leg;
            // Each leg stores the index of its counterpart and -1 for its own kind; GetPartner
            // follows these links.
            e.RueckspielIndex = leg == 0 ? i + 1 : -1;
            e.HinspielIndex = leg == 0 ? -1 : i;
            e.Name.Format(leg == 0 ? L"Hinspiel Runde %d" : L"Rückspiel Runde %d", r);
            e.Partien.assign(static_cast<size_t>(m / 2), RndHRPartie{});
            for (int j = 0; j < m / 2; ++j) {
                RndHRPartie& p = e.Partien[static_cast<size_t>(j)];
                // Only the first round is filled in advance: pairing j = 1 is 2 against 3 in the
                // first leg and 3 against 2 in the second. Later rounds start with empty places.
                p.Heim = i == 0 ? 2 * j + leg : -1;
                p.Gast = i == 0 ? 2 * j + 1 - leg : -1;
            }
        }
    }
    RndHRRunde& finale = d.Eintraege.back();
    // Four participants, because the entry holds the final as game 0 and the match for third place
    // as game 1.
    finale.TeilnehmerInRunde = 4;
    // Counting as a first leg lets SetzeSeite fill its places and keeps ZaehleNeu from skipping
    // it.
    finale.IstHinspiel = true;
    finale.EintragIndex = eintraege - 1;
    finale.Name = L"Endspiel";
    finale.Partien.assign(2, RndHRPartie{});
    for (RndHRPartie& p : finale.Partien)
        p.Heim = p.Gast = -1;
    return true;
}

RndHRDok::Daten RndHRDok::AusEinstellungen(const ModusEinstellungen& e) {
    Daten neu;
    neu.Modus = Modus;
    neu.Titel = e.Titel;
    neu.TabellenTyp = e.TabellenTyp;
    neu.Kuerzel = e.Einheit;
    neu.Kuerzel2 = e.Einheit2;
    return neu;
}

bool RndHRDok::ErstelleNeu(const ModusEinstellungen& e) {
    // The size is checked first and the new data is built aside, so a refused size leaves the
    // current document as it was.
    if (!FeldGilt(e.FeldGroesse)) return false;
    Daten neu = AusEinstellungen(e);
    neu.AuswaertstoreModus = e.TabellenOption;
    neu.Halbzeit = e.Halbzeit;
    neu.Spielzeit = e.Spielzeit;
    BaueEintraege(neu, e.FeldGroesse);
    m_D = std::move(neu);
    Markiere();
    return true;
}

// ---------------------------------------------------------------------------------------------- Lesen

void RndHRDok::SetAktuelleRunde(int e) {
    if (e >= 0 && e < GetAnzahlRunden()) m_D.AktuelleRunde = e;
}

const RndHRRunde* RndHRDok::GetRunde(int e) const {
    return e >= 0 && e < GetAnzahlRunden() ? &m_D.Eintraege[static_cast<size_t>(e)] : nullptr;
}

const RndHRPartie* RndHRDok::GetPartie(int e, int m) const {
    const RndHRRunde* r = GetRunde(e);
    if (!r || m < 0 || m >= static_cast<int>(r->Partien.size())) return nullptr;
    return &r->Partien[static_cast<size_t>(m)];
}

RndHRPartie* RndHRDok::GetPartie(int e, int m) {
    return const_cast<RndHRPartie*>(static_cast<const RndHRDok*>(this)->GetPartie(e, m));
}

const RndHRPartie* RndHRDok::GetPartner(int e, int m) const {
    const RndHRRunde* r = GetRunde(e);
    if (!r) return nullptr;
    // For an entry without a counterpart the index is -1, which GetPartie turns into nullptr.
    // Callers take that as a pairing of one game.
    return GetPartie(r->IstHinspiel ? r->RueckspielIndex : r->HinspielIndex, m);
}

RndHRPartie* RndHRDok::Partner(int e, int m) {
    return const_cast<RndHRPartie*>(GetPartner(e, m));
}

const RndTln* RndHRDok::GetTeilnehmer(int n) const {
    return n >= 0 && n < GetAnzahlTeilnehmer() ? &m_D.Teilnehmer[static_cast<size_t>(n)] : nullptr;
}

KvStringW RndHRDok::GetTeilnehmerName(int n) const {
    const RndTln* t = GetTeilnehmer(n);
    return t ? t->Name : KvStringW(L"");
}

void RndHRDok::SetTitel(const KvStringW& titel) {
    m_D.Titel = titel;
    Markiere(aenderung::Namen);
}

// ---------------------------------------------------------------------------------------------- Teilnehmer

int RndHRDok::FindeTeilnehmer(const KvStringW& name) const {
    const KvStringW gesucht = teilnehmername::OhneLeerzeichen(name);
    // An empty search text would otherwise match the first participant without a name.
    if (gesucht.getCount() == 0) return -1;
    for (int n = 0; n < GetAnzahlTeilnehmer(); ++n)
        if (rundenname::Gleich(teilnehmername::OhneLeerzeichen(m_D.Teilnehmer[static_cast<size_t>(n)].Name),
                               gesucht))
            return n;
    return -1;
}

bool RndHRDok::IstTeilnehmer(const KvStringW& name) const {
    // Empty names and byes are never reported as taken, so several participants may carry them at
    // once.
    if (Beschnitten(name).getCount() == 0 || IstFreilos(name)) return false;
    for (const RndTln& t : m_D.Teilnehmer)
        if (GleichBeschnitten(t.Name, name)) return true;
    return false;
}

bool RndHRDok::IstTeilnehmerInRunde(int e, int n) const {
    const RndHRRunde* r = GetRunde(e);
    const RndTln* t = GetTeilnehmer(n);
    if (!r || !t) return false;
    // Unnamed participants and byes count as present in every valid round, whether or not a game
    // refers to them.
    if (Beschnitten(t->Name).getCount() == 0 || IstFreilos(t->Name)) return true;
    for (const RndHRPartie& p : r->Partien)
        if (p.Heim == n || p.Gast == n) return true;
    return false;
}

bool RndHRDok::BenenneTeilnehmer(int n, const KvStringW& name) {
    if (!GetTeilnehmer(n)) return false;
    const KvStringW neu = eingaberegeln::Name(name);
    // A name held by another participant is refused. One that equals the participant's own current
    // name passes, so its spelling can still be adjusted.
    if (IstTeilnehmer(neu) && !GleichBeschnitten(m_D.Teilnehmer[static_cast<size_t>(n)].Name, neu)) return false;
    RndTln& t = m_D.Teilnehmer[static_cast<size_t>(n)];
    t.Name = neu;
    // The logo goes with the old name and is dropped, even when the new name is the same.
    t.ImageListe.Empty();
    t.IconIndex = -1;
    Markiere(aenderung::Namen);
    return true;
}

bool RndHRDok::SetzeLogo(int n, const KvStringW& liste, int icon) {
    return SetzeLogoVon(GetTeilnehmer(n), liste, icon);
}

// Clears result and goal list only. The pairing, the kick-off, the mask and PaarungEntschieden
// stay; the last is renewed by ZaehleNeu.
void RndHRDok::SetzeZurueck(RndHRPartie& p) {
    p.ToreHeim = p.ToreGast = p.ZusatzHeim = p.ZusatzGast = 0;
    p.Fertig = p.Laeuft = p.NachEntscheidung = p.NachLos = false;
    p.Treffer.DeleteAllElemente();
}

bool RndHRDok::SetzeSeite(int e, int m, int seite, int n) {
    const RndHRRunde* r = GetRunde(e);
    RndHRPartie* p = GetPartie(e, m);
    // Places are set through the first leg or the final only; the second leg follows from there. n
    // = -1 is allowed and empties the place.
    if (!r || !p || !r->IstHinspiel || p->Maskiert || (seite != 1 && seite != 2) || n < -1 ||
        n >= GetAnzahlTeilnehmer())
        return false;
    int& platz = seite == 1 ? p->Heim : p->Gast;
    // Setting the same participant again must leave before the reset below, or it would wipe a
    // valid result.
    if (platz == n) return true;
    if (n >= 0 && Verweigere(eingaberegeln::Seiten(GetTeilnehmer(n), GetTeilnehmer(seite == 1 ? p->Gast : p->Heim))))
        return false;
    platz = n;
    // Das Ergebnis gehörte zur alten Paarung.
    SetzeZurueck(*p);
    // The other leg gets the participant on the opposite side: n = 5 as home here becomes guest
    // there. Its result goes too, since it belonged to the old pairing.
    if (RndHRPartie* o = Partner(e, m)) {
        (seite == 1 ? o->Gast : o->Heim) = n;
        SetzeZurueck(*o);
        if (n < 0 && seite == 1) o->TrefferOffen = o->TrefferAuswahl = false;
    }
    if (n < 0 && seite == 1) p->TrefferOffen = p->TrefferAuswahl = false;
    Markiere();
    return true;
}

// ---------------------------------------------------------------------------------------------- Ergebnisse

int RndHRDok::EntscheidePaarung(int e, int m) const {
    const RndHRPartie* p = GetPartie(e, m);
    if (!p || p->Maskiert || !p->Fertig) return -1;
    const RndHRPartie* o = GetPartner(e, m);
    // An open partner leg blocks the decision, while a masked one does not, as it will not
    // contribute a result.
    if (o && !o->Fertig && !o->Maskiert) return -1;
    int seite;
    // After a lot or a decider this game's goals alone name the winner, and the other leg's goals
    // are left out. Otherwise the totals of both legs apply.
    if (p->NachLos || p->NachEntscheidung)
        seite = p->ToreHeim > p->ToreGast ? 1 : p->ToreGast > p->ToreHeim ? 2 : 0;
    else
        seite = Regel(*p, o, IstAuswaertstoreDoppelt());
    return seite == 1 ? p->Heim : seite == 2 ? p->Gast : -1;
}

// May be asked through either leg. It depends on the marks set by ZaehleNeu and evaluates the
// pairing from the leg that carries one; without a mark there is no winner yet.
int RndHRDok::PaarungsSieger(int e, int m) const {
    const RndHRRunde* r = GetRunde(e);
    if (!r) return -1;
    if (const RndHRPartie* p = GetPartie(e, m); p && p->PaarungEntschieden) return EntscheidePaarung(e, m);
    const int andere = r->IstHinspiel ? r->RueckspielIndex : r->HinspielIndex;
    if (const RndHRPartie* o = GetPartie(andere, m); o && o->PaarungEntschieden) return EntscheidePaarung(andere, m);
    return -1;
}

bool RndHRDok::KannEntscheiden(int e, int m) const {
    const RndHRPartie* o = GetPartner(e, m);
    // The same condition under which TrageErgebnisEin accepts a lot or a decider.
    return !o || o->Fertig || o->Maskiert;
}

bool RndHRDok::Gesamt(int e, int m, int& heim, int& gast) const {
    const RndHRPartie* p = GetPartie(e, m);
    if (!p) return false;
    const RndHRPartie* o = GetPartner(e, m);
    // Unlike Regel, this also adds the goals of a partner that is not finished, for instance a
    // running one. With p at 2:1 and o at 0:3 the total is 2+3 = 5 to 1+0 = 1.
    const bool mitO = o && !o->Maskiert;
    heim = Summe(p->ToreHeim, mitO ? o->ToreGast : 0);
    gast = Summe(p->ToreGast, mitO ? o->ToreHeim : 0);
    return true;
}

// Ein neues Ergebnis in einem Spiel nimmt dem anderen Spiel der Paarung seine Entscheidung oder sein Los: die
// galten dem alten Stand, entschieden wird jetzt über dieses.
void RndHRDok::NimmEntscheidungDesPartners(int e, int m) {
    if (RndHRPartie* o = Partner(e, m)) o->NachEntscheidung = o->NachLos = false;
}

void RndHRDok::ZaehleNeu() {
    // All marks are cleared first, because the deciding leg can change and an old mark would
    // otherwise remain beside the new one.
    for (RndHRRunde& r : m_D.Eintraege)
        for (RndHRPartie& p : r.Partien)
            p.PaarungEntschieden = false;
    const auto zaehlt = [](const RndHRPartie* p) { return p && p->Fertig && !p->Maskiert; };
    const auto entschied = [&zaehlt](const RndHRPartie* p) {
        return zaehlt(p) && (p->NachEntscheidung || p->NachLos);
    };
    for (int e = 0; e < GetAnzahlRunden(); ++e) {
        const RndHRRunde& r = m_D.Eintraege[static_cast<size_t>(e)];
        if (!r.IstHinspiel) continue; // mit seinem Hinspiel
        for (int m = 0; m < static_cast<int>(r.Partien.size()); ++m) {
            const RndHRPartie* hin = GetPartie(e, m);
            const RndHRPartie* rueck = GetPartner(e, m);
            const int re = r.RueckspielIndex;
            // A leg settled by decider or lot takes precedence over a plain result, and within
            // each group the second leg comes before the first. If the first leg has a decider and
            // the second is merely finished, the first decides.
            const int de = entschied(rueck) ? re : entschied(hin) ? e : zaehlt(rueck) ? re : zaehlt(hin) ? e : -1;
            // The leg chosen gets its mark only if a winner results. A finished first leg with the
            // second still open is chosen here but stays unmarked.
            if (de >= 0) GetPartie(de, m)->PaarungEntschieden = EntscheidePaarung(de, m) >= 0;
        }
    }
    m_D.Sieger = m_D.Zweiter = m_D.Dritter = -1;
    // The last entry is the final. This part has to follow the loop, since PaarungsSieger reads
    // the marks set there.
    const int f = GetAnzahlRunden() - 1;
    const RndHRPartie* endspiel = GetPartie(f, 0);
    if (!endspiel) return;
    m_D.Sieger = PaarungsSieger(f, 0);
    if (m_D.Sieger >= 0) m_D.Zweiter = m_D.Sieger == endspiel->Heim ? endspiel->Gast : endspiel->Heim;
    m_D.Dritter = PaarungsSieger(f, 1);
}

RndHRDok::Eingabe RndHRDok::TrageErgebnisEin(int e, int m, int toreHeim, int toreGast, RndEntscheidung art,
                                             bool heimSiegt) {
    RndHRPartie* p = GetPartie(e, m);
    if (!p || p->Maskiert || !GetTeilnehmer(p->Heim) || !GetTeilnehmer(p->Gast)) return Abgelehnt;
    RndHRPartie* o = Partner(e, m);
    const bool oOffen = o && !o->Fertig && !o->Maskiert;
    // A lot replaces the goals passed in by 1:0 or 0:1, so the stored score itself names the
    // winner; heimSiegt = false gives 0:1.
    if (art == RndEntscheidung::Los) {
        toreHeim = heimSiegt ? 1 : 0;
        toreGast = heimSiegt ? 0 : 1;
    }
    // A lot or decider needs the other leg done, and the goals must show the same winner as
    // heimSiegt. A decider of 2:1 with heimSiegt = false is refused.
    if (art != RndEntscheidung::Normal &&
        (oOffen || toreHeim == toreGast || (toreHeim > toreGast) != heimSiegt))
        return Abgelehnt;
    // Dasselbe Ergebnis noch einmal ändert nichts, auch nicht die Entscheidung des anderen Spiels.
    if (p->Fertig && !p->Laeuft && p->ToreHeim == toreHeim && p->ToreGast == toreGast &&
        p->NachEntscheidung == (art == RndEntscheidung::Entscheidung) &&
        p->NachLos == (art == RndEntscheidung::Los))
        return oOffen ? Offen : Entschieden;
    if (Verweigere(eingaberegeln::Stand(toreHeim, toreGast))) return Abgelehnt;
    // The result is tried on a copy, so the answer Gleichstand leaves the stored game untouched
    // and the caller can ask for a decider or lot.
    RndHRPartie neu = *p;
    neu.ToreHeim = toreHeim;
    neu.ToreGast = toreGast;
    neu.Fertig = true;
    neu.Laeuft = false;
    neu.NachEntscheidung = art == RndEntscheidung::Entscheidung;
    neu.NachLos = art == RndEntscheidung::Los;
    // A tie matters only once nothing is open. If the other leg ended 1:1, another 1:1 gives 2:2
    // with equal away goals and returns Gleichstand; with the other leg still open it is stored
    // and returns Offen.
    if (!oOffen && art == RndEntscheidung::Normal && Regel(neu, o, IstAuswaertstoreDoppelt()) == 0)
        return Gleichstand;
    *p = std::move(neu);
    NimmEntscheidungDesPartners(e, m);
    Markiere();
    return oOffen ? Offen : Entschieden;
}

// Stores a finished score without asking whether it yields a winner. After a tie EntscheidePaarung
// returns -1 and the pairing stays undecided.
bool RndHRDok::SpeichereOhneSieger(int e, int m, int toreHeim, int toreGast, bool entscheidung) {
    RndHRPartie* p = GetPartie(e, m);
    if (!p || p->Maskiert || !GetTeilnehmer(p->Heim) || !GetTeilnehmer(p->Gast)) return false;
    if (Verweigere(eingaberegeln::Stand(toreHeim, toreGast))) return false;
    p->ToreHeim = toreHeim;
    p->ToreGast = toreGast;
    p->Fertig = true;
    p->Laeuft = p->NachLos = false;
    p->NachEntscheidung = entscheidung;
    NimmEntscheidungDesPartners(e, m);
    Markiere();
    return true;
}

bool RndHRDok::SetzeLaufend(int e, int m, int toreHeim, int toreGast) {
    RndHRPartie* p = GetPartie(e, m);
    if (!p || p->Maskiert || Verweigere(eingaberegeln::Stand(toreHeim, toreGast))) return false;
    p->ToreHeim = toreHeim;
    p->ToreGast = toreGast;
    // A running game is no longer finished, so EntscheidePaarung yields no winner from either leg
    // until it ends, unless it is masked.
    p->Fertig = p->NachEntscheidung = p->NachLos = false;
    p->Laeuft = true;
    Markiere();
    return true;
}

bool RndHRDok::OeffnePartie(int e, int m) {
    RndHRPartie* p = GetPartie(e, m);
    if (!p) return false;
    if (!p->Laeuft && !p->Fertig) return true;
    // Only the state is taken back; goals and goal list remain, in contrast to LoescheErgebnis.
    p->Laeuft = p->Fertig = p->NachEntscheidung = p->NachLos = false;
    Markiere();
    return true;
}

bool RndHRDok::LoescheErgebnis(int e, int m) {
    RndHRPartie* p = GetPartie(e, m);
    if (!p) return false;
    SetzeZurueck(*p);
    Markiere();
    return true;
}

bool RndHRDok::SetzeMaskiert(int e, int m, bool maskiert) {
    RndHRPartie* p = GetPartie(e, m);
    if (!p) return false;
    // Without a change the document is not marked. Masking keeps the game's result, which counts
    // again once the mask is removed.
    if (p->Maskiert == maskiert) return true;
    // Ob und wie die Paarung entschieden ist, zählt ZaehleNeu mit dem maskierten Spiel neu.
    p->Maskiert = maskiert;
    Markiere();
    return true;
}

void RndHRDok::SetAuswaertstoreDoppelt(bool doppelt) {
    const int modus = doppelt ? AuswaertsDoppelt : AuswaertsEinfach;
    if (m_D.AuswaertstoreModus == modus) return;
    m_D.AuswaertstoreModus = modus;
    Markiere();
}

// ---------------------------------------------------------------------------------------------- Suchen

RndHRPartie* RndHRDok::FindePartie(const KvStringW& heim, const KvStringW& gast, int& e, int& m) {
    // Both outputs are set before the first return, so they read -1 whenever nothing is found.
    e = m = -1;
    const int h = FindeTeilnehmer(heim);
    const int g = FindeTeilnehmer(gast);
    if (h < 0 || g < 0) return nullptr;
    for (int i = 0; i < GetAnzahlRunden(); ++i)
        for (int j = 0; j < static_cast<int>(m_D.Eintraege[static_cast<size_t>(i)].Partien.size()); ++j) {
            RndHRPartie& p = m_D.Eintraege[static_cast<size_t>(i)].Partien[static_cast<size_t>(j)];
            // Home and guest must match in this order. Swapping the two names therefore finds the
            // other leg of a pairing; among several matches the earliest entry wins.
            if (p.Heim == h && p.Gast == g) {
                e = i;
                m = j;
                return &p;
            }
        }
    return nullptr;
}

const RndHRPartie* RndHRDok::SuchePartie(int ab, int n, int& e) const {
    e = -1;
    if (n < 0) return nullptr;
    // The search includes entry ab itself. A negative ab starts at the end, so the loop does not
    // run and nothing is found.
    for (int i = ab < 0 ? GetAnzahlRunden() : ab; i < GetAnzahlRunden(); ++i)
        for (const RndHRPartie& p : m_D.Eintraege[static_cast<size_t>(i)].Partien)
            if (p.Heim == n || p.Gast == n) {
                e = i;
                return &p;
            }
    return nullptr;
}

void RndHRDok::GetPartienNachAnstoss(int e, std::vector<int>& folge) const {
    // For an entry that does not exist, folge keeps its previous content.
    if (const RndHRRunde* r = GetRunde(e)) rundenplan::OrdneNachAnstoss(r->Partien, folge);
}

void RndHRDok::ErstelleTrefferListe(KvArray<TlnTore>& liste) const {
    liste.DeleteAllElemente();
    // Fills the caller's object and returns its address, or nullptr for an empty place. The object
    // must outlive the use of the pointer, which is why heim and gast are declared beside the
    // call.
    const auto team = [this](int n, Teilnehmer& t) -> const Teilnehmer* {
        const RndTln* tln = GetTeilnehmer(n);
        if (!tln) return nullptr;
        t.Name = tln->Name;
        t.ImageListName = tln->ImageListe;
        t.IndexIcon = tln->IconIndex;
        return &t;
    };
    for (const RndHRRunde& r : m_D.Eintraege)
        for (const RndHRPartie& p : r.Partien) {
            Teilnehmer heim, gast;
            TlnTore::ZaehleTore(liste, p.Treffer, team(p.Heim, heim), team(p.Gast, gast));
        }
    // Sorting waits until all games are added, since a participant's later rounds still change the
    // totals. Masked games are included.
    TlnTore::Sortiere(liste);
}
