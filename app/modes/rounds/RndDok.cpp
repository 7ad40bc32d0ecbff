/*
 * Holds the plan of a knockout tournament with one match per pairing and keeps seats, results and
 * winner lists consistent. Participants are linked to matches by name only, so renaming and
 * removing run through ErsetzeAbRunde across the rounds. Methods that change a result check first,
 * copy the match, change it and hand the copy to FolgeSieger, which corrects the round's winner
 * list; a decided result then goes on to ZieheWeiter. Lookups by round and match return null when
 * there is none, and the changing methods turn that into a refusal or do nothing.
 */
#include "app/modes/rounds/RndDok.h"

#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/records/RundenHilfe.h"
#include "app/shell/records/Trefferliste.h"

#include <algorithm>
#include <utility>

using rundenname::Beschnitten;
using rundenname::Gleich;
using rundenname::GleichBeschnitten;
using rundenname::IstFreilos;

const TurnierDateiTyp RndDok::DateiTyp = {L"Runden", L"*.rnd", L"rnd"};

RndDok::RndDok(TurnierUmgebung* umgebung) : RundenLigaDok(umgebung), RundenSpielSchritte(this) {}

RndDok::~RndDok() = default;

// Gives the number of matches per round, or an empty list for a size that is not supported. 8
// participants give 4, 2, 2; 48 give 16, 16, 8, 4, 2, 2. The final 2 stands for the last round,
// which holds the final and the match for third place.
std::vector<int> RndDok::Form(int n) {
    std::vector<int> plaetze;
    int s = 0;
    bool vorrunde = false;
    if (n == 48 || n == 96) {
        s = n / 3;
        vorrunde = true;
    } else {
        for (int g = 4; g <= MaxTeilnehmer; g *= 2)
            if (n == g) s = n / 2;
    }
    if (s == 0) return plaetze;
    // In der Vorrunde spielen zwei Drittel; die übrigen steigen in Runde 2 ein, die gleich viele Plätze hat.
    if (vorrunde) plaetze.push_back(s);
    while (true) {
        plaetze.push_back(s);
        if (s == 2) break;
        s /= 2;
    }
    plaetze.push_back(2);
    return plaetze;
}

const wchar_t* RndDok::GetSchliessFrage() const {
    return L"Die Runden wurde noch nicht gespeichert obwohl Änderungen vorgenommen wurden. Wollen Sie die Daten "
           L"noch speichern ?";
}

int RndDok::OnNeuesDokument() {
    TurnierUmgebung* u = GetUmgebung();
    return u && ErstelleNeu(u->GetEinstellungen()) ? 1 : 0;
}

// Fills only the general fields. Playing times, rounds and the current round are left to the
// caller, as in ErstelleNeu.
RndDok::Daten RndDok::AusEinstellungen(const ModusEinstellungen& e, int n) {
    Daten neu;
    neu.Modus = Modus;
    neu.AnzahlTeilnehmer = n;
    neu.Titel = e.Titel;
    neu.TabellenTyp = e.TabellenTyp;
    neu.Kuerzel = e.Einheit;
    neu.Kuerzel2 = e.Einheit2;
    return neu;
}

bool RndDok::ErstelleNeu(const ModusEinstellungen& e) {
    const std::vector<int> form = Form(e.FeldGroesse);
    // An unsupported size ends here, before the question and before m_D is touched, so the open
    // document stays as it was.
    if (form.empty()) return false;
    Daten neu = AusEinstellungen(e, e.FeldGroesse);
    neu.Halbzeit = e.Halbzeit;
    neu.Spielzeit = e.Spielzeit;
    neu.AuswaertstoreModus = 10;
    neu.AktuelleRunde = 0;
    for (size_t r = 0; r < form.size(); ++r) {
        RndRunden runde;
        // RundenNummer counts from 1, while the index used everywhere else counts from 0.
        runde.RundenNummer = static_cast<int>(r) + 1;
        runde.Partien.resize(static_cast<size_t>(form[r]));
        neu.Runden.push_back(std::move(runde));
    }
    if (Melde(L"Findet ein Spiel um Platz 3 statt?", L"Spiel um Platz 3", MB_YESNO) == IDYES)
        neu.Runden.back().Partien.back().Platz3Spiel = true;
    m_D = std::move(neu);
    Markiere();
    return true;
}

// Resets everything except title, units, current round and playing times. The current round may
// then point to a round that no longer exists, so readers must check it.
void RndDok::Leeren() {
    Daten neu;
    neu.Titel = m_D.Titel;
    neu.Kuerzel = m_D.Kuerzel;
    neu.Kuerzel2 = m_D.Kuerzel2;
    neu.AktuelleRunde = m_D.AktuelleRunde;
    neu.Halbzeit = m_D.Halbzeit;
    neu.Spielzeit = m_D.Spielzeit;
    m_D = std::move(neu);
}

// ---------------------------------------------------------------------------------------------- Lesen

void RndDok::SetAktuelleRunde(int r) {
    // A number outside the plan is ignored and the current round stays.
    if (r >= 0 && r < GetAnzahlRunden()) m_D.AktuelleRunde = r;
}

const RndRunden* RndDok::GetRunde(int r) const {
    return rundenplan::RundeAus(m_D.Runden, r);
}

int RndDok::GetAnzahlPartien(int r) const {
    const RndRunden* runde = GetRunde(r);
    return runde ? static_cast<int>(runde->Partien.size()) : 0;
}

RndPartie* RndDok::GetPartie(int r, int m) {
    // Casting const away is allowed here because this method is only callable on a document that
    // is not const.
    return const_cast<RndPartie*>(static_cast<const RndDok*>(this)->GetPartie(r, m));
}

const RndPartie* RndDok::GetPartie(int r, int m) const {
    return rundenplan::PartieAus(GetRunde(r), m);
}

void RndDok::SetTitel(const KvStringW& titel) {
    m_D.Titel = titel;
    Markiere(aenderung::Namen);
}

// Matches outside the third-place pairing count as played once they exist. Drawing, clicking and
// booking all ask here, so an unused third-place match stays out of all three.
bool RndDok::WirdGespielt(int r, int m) const {
    const RndPartie* p = GetPartie(r, m);
    return p && (!IstPlatz3Partie(r, m) || p->Platz3Spiel);
}

// ---------------------------------------------------------------------------------------------- Teilnehmer

bool RndDok::AddTeilnehmer(const KvStringW& name) {
    const teilnehmerliste::Aufnahme a =
        teilnehmerliste::NimmAuf(m_D.Teilnehmer, m_D.AnzahlTeilnehmer, eingaberegeln::Name(name), true);
    // Only a full list is reported. Other refusals return false silently, and only a new entry
    // marks the document as changed.
    if (a == teilnehmerliste::Aufnahme::Voll) Melde(teilnehmerliste::VollText, teilnehmerliste::VollTitel, MB_OK);
    if (a != teilnehmerliste::Aufnahme::Neu) return false;
    Markiere(aenderung::Namen);
    return true;
}

const RndTln* RndDok::FindeTeilnehmer(const KvStringW& name) const {
    return teilnehmerliste::Finde(m_D.Teilnehmer, name, GleichBeschnitten);
}

RndTln* RndDok::FindeTeilnehmer(const KvStringW& name) {
    return const_cast<RndTln*>(static_cast<const RndDok*>(this)->FindeTeilnehmer(name));
}

bool RndDok::IstTeilnehmer(const KvStringW& name) const {
    return teilnehmerliste::Enthaelt(m_D.Teilnehmer, name);
}

bool RndDok::IstTeilnehmerInRunde(const KvStringW& name, int r) const {
    const RndRunden* runde = GetRunde(r);
    if (!runde) return false;
    // An empty name or a bye counts as present in every existing round, before the seats are
    // looked at.
    if (Beschnitten(name).getCount() == 0 || IstFreilos(name)) return true;
    return rundenplan::StehtInRunde(*runde, name);
}

// Replaces a name in all seats and winner lists from round ab on; an empty neu removes it. alt
// must not refer to a name inside the plan: once that seat is overwritten, the remaining
// comparisons would look for the new name.
void RndDok::ErsetzeAbRunde(const KvStringW& alt, const KvStringW& neu, int ab) {
    if (alt.getCount() == 0) return;
    for (size_t r = static_cast<size_t>(ab < 0 ? 0 : ab); r < m_D.Runden.size(); ++r) {
        RndRunden& runde = m_D.Runden[r];
        for (RndPartie& p : runde.Partien) {
            if (!Gleich(p.Heim, alt) && !Gleich(p.Gast, alt)) continue;
            if (neu.getCount() == 0) {
                // Das Ergebnis geht mit dem Namen, und damit der Sieger dieses Spiels aus der Liste.
                const KvStringW sieger = SiegerName(p);
                const auto it = std::find_if(runde.Gewinner.begin(), runde.Gewinner.end(),
                                             [&sieger](const KvStringW& g) { return Gleich(g, sieger); });
                if (it != runde.Gewinner.end()) runde.Gewinner.erase(it);
                p.LoescheErgebnis();
            }
            if (Gleich(p.Heim, alt)) p.Heim = neu;
            if (Gleich(p.Gast, alt)) p.Gast = neu;
        }
        // Wer umbenannt wird, bleibt an seiner Stelle der Liste; wer geht, verlässt sie.
        if (neu.getCount())
            for (KvStringW& g : runde.Gewinner)
                if (Gleich(g, alt)) g = neu;
        if (neu.getCount() == 0)
            std::erase_if(runde.Gewinner, [&alt](const KvStringW& g) { return Gleich(g, alt); });
    }
}

void RndDok::BenenneTeilnehmerUm(const KvStringW& alt, const KvStringW& neuerName, int ab) {
    // Teilnehmer und Plätze kürzen gleich, damit der Plan den Teilnehmer wiederfindet.
    const KvStringW neu = eingaberegeln::Name(neuerName);
    // A name already in use is refused, otherwise two participants would become indistinguishable
    // in the plan.
    if (ab < 0 || ab >= GetAnzahlRunden() || IstTeilnehmer(neu)) return;
    // The participant list follows only in rounds where names are typed: the first, or the second
    // after a preliminary round. From later rounds only the seats and winner lists change.
    if ((ab == 0 || (ab == 1 && HatVorrunde())) && neu.getCount() != 0)
        teilnehmerliste::BenenneUm(m_D.Teilnehmer, alt, neu);
    ErsetzeAbRunde(alt, neu, ab);
    Markiere();
}

void RndDok::LoescheTeilnehmer(const KvStringW& name) {
    // Takes him off the list only; seats that carry his name stay as they are.
    if (teilnehmerliste::Entferne(m_D.Teilnehmer, name)) Markiere(aenderung::Namen);
}

bool RndDok::SetzePlatz(int r, int m, int seite, const KvStringW& name) {
    RndPartie* p = GetPartie(r, m);
    if (!p || (seite != 1 && seite != 2)) return false;
    const KvStringW neu = eingaberegeln::Name(name);
    // The new name is checked against the opposite seat before anything is written, so a refusal
    // leaves the match unchanged. A result already entered is not touched here.
    if (Verweigere(eingaberegeln::SeitenNamen(neu, seite == 1 ? p->Gast : p->Heim))) return false;
    (seite == 1 ? p->Heim : p->Gast) = neu;
    Markiere();
    return true;
}

bool RndDok::SetzeLogo(const KvStringW& name, const KvStringW& liste, int icon) {
    return SetzeLogoVon(FindeTeilnehmer(name), liste, icon);
}

// ---------------------------------------------------------------------------------------------- Spiele

int RndDok::Sieger(const RndPartie& p) {
    // 0 means no winner: the match is not finished, or it was stored as a tie by
    // SpeichereGleichstand.
    if (!p.Fertig || p.ToreHeim == p.ToreGast) return 0;
    return p.ToreHeim > p.ToreGast ? 1 : 2;
}

KvStringW RndDok::SiegerName(const RndPartie& p) {
    const int seite = Sieger(p);
    return seite == 1 ? p.Heim : seite == 2 ? p.Gast : KvStringW(L"");
}

// vorher must be a copy from before the change, and the match itself must already hold the new
// state. If A against B goes from 2:1 to 1:2, alt is A and neu is B: A leaves the list and B is
// appended. If the winner stays the same, the list and its order are left alone.
void RndDok::FolgeSieger(int r, int m, const RndPartie& vorher) {
    const RndPartie* p = GetPartie(r, m);
    if (!p) return;
    const KvStringW alt = SiegerName(vorher);
    const KvStringW neu = SiegerName(*p);
    if ((alt.getCount() == 0 && neu.getCount() == 0) || Gleich(alt, neu)) return;
    std::vector<KvStringW>& liste = m_D.Runden[static_cast<size_t>(r)].Gewinner;
    const auto entferne = [&liste](const KvStringW& name) {
        const auto it =
            std::find_if(liste.begin(), liste.end(), [&name](const KvStringW& g) { return Gleich(g, name); });
        if (it != liste.end()) liste.erase(it);
    };
    entferne(alt);
    if (neu.getCount() == 0) return;
    // The loser is removed as well, in case he is still listed although vorher did not show him as
    // the winner.
    entferne(Sieger(*p) == 1 ? p->Gast : p->Heim);
    if (std::none_of(liste.begin(), liste.end(), [&neu](const KvStringW& g) { return Gleich(g, neu); }))
        liste.push_back(neu);
}

RndDok::Eingabe RndDok::TrageErgebnisEin(int r, int m, int toreHeim, int toreGast, RndEntscheidung art,
                                         bool heimSiegt) {
    RndPartie* p = GetPartie(r, m);
    // Both seats must be filled, since the winner is followed by name.
    if (!p || !WirdGespielt(r, m) || p->Heim.getCount() == 0 || p->Gast.getCount() == 0) return Abgelehnt;
    if (art == RndEntscheidung::Normal) {
        if (toreHeim == toreGast) return Unentschieden;
        // For a normal result the goals decide, and the heimSiegt passed in is overwritten.
        heimSiegt = toreHeim > toreGast;
    } else if (art == RndEntscheidung::Los) {
        // Das Los zeigt sich im Ergebnis 1:0 für den gezogenen Sieger.
        toreHeim = heimSiegt ? 1 : 0;
        toreGast = heimSiegt ? 0 : 1;
    } else if (toreHeim == toreGast || (toreHeim > toreGast) != heimSiegt) {
        // Eine Entscheidung trägt das Ergebnis mit ihr (etwa nach Elfmeterschießen): der Sieger hat mehr Tore.
        return Abgelehnt;
    }
    // Dasselbe Ergebnis noch einmal ändert nichts, auch nicht die Siegerliste.
    if (p->Fertig && !p->Laeuft && p->ToreHeim == toreHeim && p->ToreGast == toreGast &&
        p->NormalesErgebnis == (art == RndEntscheidung::Normal) &&
        p->NachEntscheidung == (art == RndEntscheidung::Entscheidung) &&
        p->NachLos == (art == RndEntscheidung::Los))
        return Eingetragen;
    if (Verweigere(eingaberegeln::Stand(toreHeim, toreGast))) return Abgelehnt;
    // This check has to come before the first change, because ZieheWeiter replaces names in later
    // rounds without being able to refuse.
    if (Verweigere(TraefeSichSelbst(r, m, heimSiegt))) return Abgelehnt;
    const RndPartie vorher = *p;
    p->ToreHeim = toreHeim;
    p->ToreGast = toreGast;
    p->Fertig = true;
    p->Laeuft = false;
    p->NormalesErgebnis = art == RndEntscheidung::Normal;
    p->NachEntscheidung = art == RndEntscheidung::Entscheidung;
    p->NachLos = art == RndEntscheidung::Los;
    // FolgeSieger works on the winner list of this round, ZieheWeiter on the seats of later ones.
    // Both read the match, so the new result has to be complete by now.
    FolgeSieger(r, m, vorher);
    ZieheWeiter(r, m, heimSiegt);
    Markiere();
    return Eingetragen;
}

bool RndDok::SpeichereGleichstand(int r, int m, int tore, bool entscheidung) {
    RndPartie* p = GetPartie(r, m);
    if (!p || !WirdGespielt(r, m) || p->Heim.getCount() == 0 || p->Gast.getCount() == 0) return false;
    if (Verweigere(eingaberegeln::Stand(tore, tore))) return false;
    // Must run while the old goals are still there. After writing the tie SiegerName would find no
    // winner, and the previous one would stay in the list. It also clears the flags, which is why
    // they are set afterwards.
    NimmSiegerZurueck(r, m);
    p->ToreHeim = p->ToreGast = tore;
    p->Fertig = true;
    p->Laeuft = false;
    p->NachEntscheidung = entscheidung;
    p->NormalesErgebnis = !entscheidung;
    p->NachLos = false;
    Markiere();
    return true;
}

// Returns the reason for a refusal, or an empty text if there is none. If winner and loser already
// meet in a later round, replacing the loser would put the winner on both sides. The third-place
// match is exempt, as its result moves nobody on.
KvStringW RndDok::TraefeSichSelbst(int r, int m, bool heimSiegt) const {
    const RndPartie* p = GetPartie(r, m);
    if (!p || IstPlatz3Partie(r, m)) return KvStringW(L"");
    const KvStringW& sieger = heimSiegt ? p->Heim : p->Gast;
    const KvStringW& verlierer = heimSiegt ? p->Gast : p->Heim;
    for (size_t k = static_cast<size_t>(r) + 1; k < m_D.Runden.size(); ++k)
        for (const RndPartie& spaeter : m_D.Runden[k].Partien)
            if ((Gleich(spaeter.Heim, sieger) && Gleich(spaeter.Gast, verlierer)) ||
                (Gleich(spaeter.Heim, verlierer) && Gleich(spaeter.Gast, sieger)))
                return eingaberegeln::SeitenNamen(sieger, sieger);
    return KvStringW(L"");
}

void RndDok::ZieheWeiter(int r, int m, bool heimSiegt) {
    const RndPartie* p = GetPartie(r, m);
    if (!p) return;
    const KvStringW sieger = heimSiegt ? p->Heim : p->Gast;
    const KvStringW verlierer = heimSiegt ? p->Gast : p->Heim;
    // Der Sieger zieht weiter, auch wenn sein Name angemeldet ist: nur Umbenennungen des Benutzers prüfen das.
    if (!IstPlatz3Partie(r, m)) ErsetzeAbRunde(verlierer, sieger, r + 1);
}

void RndDok::ZaehleNeu() {}

// Takes the winner off the round's list but leaves the goals, the running flag and the seats of
// later rounds. It does not mark the document, so the caller has to.
void RndDok::NimmSiegerZurueck(int r, int m) {
    RndPartie* p = GetPartie(r, m);
    if (!p) return;
    const RndPartie vorher = *p;
    p->Fertig = p->NormalesErgebnis = p->NachEntscheidung = p->NachLos = false;
    FolgeSieger(r, m, vorher);
}

bool RndDok::SetzeLaufend(int r, int m, int toreHeim, int toreGast) {
    RndPartie* p = GetPartie(r, m);
    if (!p || !WirdGespielt(r, m) || Verweigere(eingaberegeln::Stand(toreHeim, toreGast))) return false;
    const RndPartie vorher = *p;
    p->ToreHeim = toreHeim;
    p->ToreGast = toreGast;
    p->Fertig = false;
    p->Laeuft = true;
    p->NormalesErgebnis = p->NachEntscheidung = p->NachLos = false;
    // With Fertig cleared there is no winner any more, so an earlier one leaves the list. Seats in
    // later rounds stay as they are.
    FolgeSieger(r, m, vorher);
    Markiere();
    return true;
}

bool RndDok::OeffnePartie(int r, int m) {
    RndPartie* p = GetPartie(r, m);
    if (!p) return false;
    // Remembers whether there was anything to reopen, so that an already open match does not mark
    // the document as changed. The goals are kept, and the result is true either way.
    const bool war = p->Fertig || p->Laeuft || p->NormalesErgebnis || p->NachEntscheidung || p->NachLos;
    const RndPartie vorher = *p;
    p->Fertig = p->Laeuft = p->NormalesErgebnis = p->NachEntscheidung = p->NachLos = false;
    FolgeSieger(r, m, vorher);
    if (war) Markiere();
    return true;
}

// ---------------------------------------------------------------------------------------------- Suchen

RndPartie* RndDok::FindePartie(const KvStringW& heim, const KvStringW& gast, int& runde) {
    // Home and guest must match in this order; the first hit from round 0 on is returned. Without
    // a hit runde stays -1.
    runde = -1;
    for (int r = 0; r < GetAnzahlRunden(); ++r)
        for (RndPartie& p : m_D.Runden[static_cast<size_t>(r)].Partien)
            if (Gleich(p.Heim, heim) && Gleich(p.Gast, gast)) {
                runde = r;
                return &p;
            }
    return nullptr;
}

const RndPartie* RndDok::SuchePartie(int ab, const KvStringW& name, int& runde) const {
    runde = -1;
    // A negative ab starts behind the last round and so finds nothing. The name may stand on
    // either side.
    for (int r = ab < 0 ? GetAnzahlRunden() : ab; r < GetAnzahlRunden(); ++r)
        for (const RndPartie& p : m_D.Runden[static_cast<size_t>(r)].Partien)
            if (Gleich(p.Heim, name) || Gleich(p.Gast, name)) {
                runde = r;
                return &p;
            }
    return nullptr;
}

void RndDok::GetPartienNachAnstoss(int r, std::vector<int>& folge) const {
    if (const RndRunden* runde = GetRunde(r)) rundenplan::OrdneNachAnstoss(runde->Partien, folge);
}

void RndDok::ErstelleTrefferListe(KvArray<TlnTore>& liste) const {
    liste.DeleteAllElemente();
    const auto team = [this](const KvStringW& name, Teilnehmer& t) -> const Teilnehmer* {
        // An empty seat gives null instead of a team. A name without registration still gets one,
        // just without logo data.
        if (name.getCount() == 0) return nullptr;
        t.Name = name;
        if (const RndTln* tln = FindeTeilnehmer(name)) {
            t.ImageListName = tln->ImageListe;
            t.IndexIcon = tln->IconIndex;
        }
        return &t;
    };
    for (const RndRunden& runde : m_D.Runden)
        for (const RndPartie& p : runde.Partien) {
            // Fresh objects for each match, so no logo is carried over from the one before. They
            // must outlive the call below, because team returns pointers to them.
            Teilnehmer heim, gast;
            TlnTore::ZaehleTore(liste, p.Treffer, team(p.Heim, heim), team(p.Gast, gast));
        }
    // Sorted once at the end, after the goals of all rounds have been added up.
    TlnTore::Sortiere(liste);
}
