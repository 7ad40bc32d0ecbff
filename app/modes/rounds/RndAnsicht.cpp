/*
 * Turns clicks and typed names in the plan of a knockout round into changes of the RndDok.
 * FindeFeld maps a point to a match and a field; KlickeName and KlickeErgebnis open the matching
 * input, and UebernimmWahl, UebernimmName and FrageErgebnis write the answer through the
 * document's own methods. The handlers keep no match of their own but look it up again by round
 * and index. Rounds and matches count from 0, while a side is 1 for home and 2 for guest.
 */
#include "app/modes/rounds/RndAnsicht.h"

#include "app/dialogs/ErgebnisDialoge.h"
#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/RundenBild.h"
#include "app/modes/rounds/RundenZeitplan.h"
#include "app/resources/RundenAnsichtenIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/store/TeilnehmerLogo.h"
#include "app/shell/update/WarteSchleife.h"

namespace {

constexpr const wchar_t* Platz3Wort = L" um Platz 3";

// Seats and participants are compared without this addition, so "Nord um Platz 3" has to become
// "Nord" first. An empty text skips Remove and comes back as it is.
KvStringW OhnePlatz3(const KvStringW& text) {
    KvStringW t(text);
    if (t.getCount()) t.Remove(Platz3Wort);
    return t;
}

} // namespace

// Counts from the end. With five rounds, index 0 has n - i = 5 and becomes "Runde 1", index 1
// takes Letzte[3], "Achtelfinale", and index 4 takes Letzte[0], "Endspiel". The test for at most 4
// keeps the index inside the table.
std::vector<KvStringW> RndAnsicht::RundenNamen() const {
    std::vector<KvStringW> namen;
    const int n = AnzahlRunden();
    static const wchar_t* const Letzte[] = {L"Endspiel", L"Halbfinale", L"Viertelfinale", L"Achtelfinale"};
    for (int i = 0; i < n; ++i) {
        KvStringW text;
        if (n - i <= 4)
            text = Letzte[n - i - 1];
        else
            text.Format(L"Runde %d", i + 1);
        namen.push_back(text);
    }
    return namen;
}

// ---------------------------------------------------------------------------------------------- Treffer

RundenPlanAnsicht::Treffer RndAnsicht::FindeFeld(POINT zeichen) const {
    // The point is compared with Rechteck directly, so it must be in plan coordinates with the
    // scroll position already added. The first area that fits wins. For a box at X 0, Y 100 and
    // 800 wide the middle is 400: home takes 150 to 400 and guest 405 to 650 at Y 125 to 150, the
    // result takes 300 to 500 from Y 155 down. The strip between 400 and 405 hits neither name.
    Treffer t;
    const int r = m_Dok.GetAktuelleRunde();
    const float px = static_cast<float>(zeichen.x), py = static_cast<float>(zeichen.y);
    for (int m = 0; m < m_Dok.GetAnzahlPartien(r); ++m) {
        // Ein Spiel um Platz 3, das nicht stattfindet, nimmt keinen Klick, auch keinen darunter.
        if (!m_Dok.WirdGespielt(r, m)) return t;
        const RndPartie& p = *m_Dok.GetPartie(r, m);
        const float x = p.Rechteck.X, y = p.Rechteck.Y, w = p.Rechteck.Width, h = p.Rechteck.Height;
        const float mitte = x + w / 2;
        Feld art = Nichts;
        int tor = -1;
        if (px >= mitte - 250 && px <= mitte && py >= y + 25 && py <= y + 50)
            art = FeldHeim;
        else if (px >= mitte + 5 && px <= mitte + 250 && py >= y + 25 && py <= y + 50)
            art = FeldGast;
        else if (px >= x + 300 && px <= x + w - 300 && py >= y + 55 && py <= y + h)
            art = FeldErgebnis;
        else if (px >= p.TrefferKnopf.X && px <= p.TrefferKnopf.X + p.TrefferKnopf.Width && py >= p.TrefferKnopf.Y &&
                 py <= p.TrefferKnopf.Y + p.TrefferKnopf.Height) {
            // Der rechte und der untere Rand des Knopfs treffen nichts, und dahinter wird nicht gesucht.
            if (px == p.TrefferKnopf.X + p.TrefferKnopf.Width || py == p.TrefferKnopf.Y + p.TrefferKnopf.Height)
                return t;
            art = FeldKnopf;
        } else if (int torArt = -1; p.TrefferOffen && rundenbild::FindeTorFeld(p, px, py, torArt, tor)) {
            // torArt is used as an index here, so the order of the table must match the numbers
            // FindeTorFeld gives out.
            static const Feld Tore[] = {FeldTorHeim, FeldTorGast, FeldTorLoeschen, FeldTorZeile};
            art = Tore[torArt];
        }
        if (art != Nichts) return Treffer{art, m, tor};
    }
    return t;
}

KvStringW RndAnsicht::Seite(const Treffer& t) const {
    return PlatzName(m_Dok, t);
}

// A match that does not exist gives an empty rectangle, so callers need no null check.
Gdiplus::RectF RndAnsicht::Kasten(int partie, bool knopf) const {
    const RndPartie* p = m_Dok.GetPartie(AktuelleRunde(), partie);
    if (!p) return Gdiplus::RectF();
    return knopf ? p->TrefferKnopf : p->Rechteck;
}

// ---------------------------------------------------------------------------------------------- Namen

void RndAnsicht::KlickeName(const Treffer& t, POINT /*client*/) {
    if (LiveSperre()) return;
    ZeigeNamenWahl(m_Dok, t, 1, 29, 28, false, true);
}

void RndAnsicht::UebernimmWahl(const Treffer& t, const KvStringW& roh, long long /*daten*/) {
    const int r = AktuelleRunde();
    const int seite = t.Art == FeldHeim ? 1 : 2;
    const KvStringW text = OhnePlatz3(roh);
    const KvStringW alt = Seite(t);
    if (text == RundenplanSteuerung::FeldLoeschen) {
        // An empty new name leaves the participant list alone; it is meant to clear the name and
        // its results from round r onward. SetzePlatz then empties the clicked seat itself,
        // whatever the renaming did.
        m_Dok.BenenneTeilnehmerUm(alt, KvStringW(L""), r);
        m_Dok.SetzePlatz(r, t.Partie, seite, KvStringW(L""));
    } else if (text == NameAendern || text == NeuerTeilnehmer) {
        const RECT ecke = m_Steuerung.WahlRechteck();
        // Only renaming starts with the old name in the field; a new participant starts with an
        // empty one.
        ZeigeNamensfeld(ecke.left, ecke.top, text == NameAendern ? alt : KvStringW(L""));
    } else if (alt.getCount() == 0) {
        m_Dok.SetzePlatz(r, t.Partie, seite, text);
    }
}

// Was ein getippter Name bewirkt: abmelden, einen angemeldeten übernehmen, einen neuen anmelden oder
// umbenennen; in Runde 2 einer Vorrunde steigen neue Teilnehmer direkt ein.
void RndAnsicht::UebernimmName(const Treffer& t, const KvStringW& text) {
    const int r = AktuelleRunde();
    const int seite = t.Art == FeldHeim ? 1 : 2;
    const KvStringW alt = Seite(t);
    // A true result means the name has been dealt with, so nothing below may book it a second
    // time.
    if (UebernimmBekanntenNamen(m_Dok, t, text)) return;
    if (m_Dok.HatVorrunde() && r == 1) {
        if (alt.getCount() == 0) {
            // Registering comes first: a full list or a duplicate makes AddTeilnehmer return
            // false, and the seat stays empty.
            if (m_Dok.AddTeilnehmer(text)) m_Dok.SetzePlatz(r, t.Partie, seite, text);
        } else if (m_Dok.IstTeilnehmerInRunde(alt, 0)) {
            // The old name also stands in the preliminary round, so he stays registered and keeps
            // his seat there; only this seat changes hands.
            m_Dok.SetzePlatz(r, t.Partie, seite, text);
            m_Dok.AddTeilnehmer(text);
        } else {
            m_Dok.BenenneTeilnehmerUm(alt, text, 0);
            m_Dok.LoescheTeilnehmer(alt);
            m_Dok.SetzePlatz(r, t.Partie, seite, text);
            m_Dok.AddTeilnehmer(text);
        }
        return;
    }
    // Starting at round 0 makes BenenneTeilnehmerUm change the participant list and all rounds
    // together, even when the name was typed in a later one.
    if (alt.getCount())
        m_Dok.BenenneTeilnehmerUm(alt, text, 0);
    else if (m_Dok.AddTeilnehmer(text))
        m_Dok.SetzePlatz(r, t.Partie, seite, text);
}

// ---------------------------------------------------------------------------------------------- Ergebnis

void RndAnsicht::KlickeErgebnis(const Treffer& t) {
    if (LiveSperre()) return;
    const int r = AktuelleRunde();
    const RndPartie* p = m_Dok.GetPartie(r, t.Partie);
    if (!p || p->Heim.getCount() == 0 || p->Gast.getCount() == 0) return;
    // Set by the question below and read after Trage, so that a "No" can be told apart from the
    // other outcomes and ends in a plain redraw.
    bool nein = false;
    ergebnisweg::Trage(
        p->Fertig,
        [&] {
            nein = Frage(L"Partie ist schon fertig, soll sie geändert werden?", L"Partie fertig", MB_YESNO) !=
                   IDYES;
            return !nein;
        },
        [&] { return FrageErgebnis(r, t.Partie); }, [] { return true; },
        [&] { return m_Dok.OeffnePartie(r, t.Partie); });
    if (nein) {
        NeuZeichnen(false);
        return;
    }
    Aktualisiere();
}

// Bucht selbst, was der Dialog bringt: eine Ablehnung (ein Unentschieden, ein Stand, den das Dokument nicht
// nimmt) zeigt den Dialog mit dem Getippten wieder, und nichts hat sich geändert.
ergebnisweg::Ende RndAnsicht::FrageErgebnis(int r, int m) {
    // Used without a null check: the caller must have made sure that the match exists, as
    // KlickeErgebnis does.
    const RndPartie* p = m_Dok.GetPartie(r, m);
    DialogErghrr dialog(IDD_ERGHRR);
    dialog.Name1 = p->Heim;
    dialog.Name2 = p->Gast;
    ZeigeGespeichert(dialog, p->ToreHeim, p->ToreGast, p->NachEntscheidung, p->NachLos);
    return FrageSpielErgebnis(
        dialog, p->Heim, [&](int h, int g) { return m_Dok.SetzeLaufend(r, m, h, g); },
        [&](int h, int g, RndEntscheidung art, bool heimSiegt) {
            // Only Eingetragen counts as success. A normal 2:2 comes back as Unentschieden and
            // gets its message here, Abgelehnt returns false without one.
            const RndDok::Eingabe e = m_Dok.TrageErgebnisEin(r, m, h, g, art, heimSiegt);
            if (e == RndDok::Unentschieden) Melde(L"Kein unentschieden möglich", L"Ergebnis");
            return e == RndDok::Eingetragen;
        });
}

// ---------------------------------------------------------------------------------------------- Tore

const KvArray<Trefferliste>* RndAnsicht::Tore(int partie, int& toreHeim, int& toreGast) const {
    // The returned list belongs to the document and must not be freed. For a missing match the
    // result is null and both goal counts stay as the caller left them.
    const RndPartie* p = m_Dok.GetPartie(AktuelleRunde(), partie);
    if (!p) return nullptr;
    toreHeim = p->ToreHeim;
    toreGast = p->ToreGast;
    return &p->Treffer;
}

// ---------------------------------------------------------------------------------------------- Befehle

bool RndAnsicht::SuchePartie(int ab, const KvStringW& name, int& runde, int& partie) const {
    const RndPartie* p = m_Dok.SuchePartie(ab, name, runde);
    if (!p) return false;
    // The document returns a pointer, and its distance from the first match of the same round is
    // the index: the fourth match gives 3. When nothing is found, partie is not written.
    partie = static_cast<int>(p - m_Dok.GetPartie(runde, 0));
    return true;
}

std::vector<KvStringW> RndAnsicht::SuchNamen() const {
    std::vector<KvStringW> namen;
    for (const RndTln& t : m_Dok.GetTeilnehmer())
        namen.push_back(t.Name);
    return namen;
}

RundenPlanAnsicht::GemeinsameBefehle RndAnsicht::ArtBefehle() const {
    GemeinsameBefehle b;
    b.Zeitplan = ID_RND_ZEITPLAN;
    b.Treffer = ID_RND_TREFFER;
    b.Suchen = ID_RND_SUCHEN;
    b.ImportRunde = ID_RND_IMPORT_RUNDE;
    b.ImportTeilnehmer = ID_RND_IMPORT_TLN;
    b.ImportErgebnisse = ID_RND_IMPORT_ERG;
    b.Check = ID_RND_CHECK;
    b.Live = ID_RND_OPENLIGA;
    return b;
}

bool RndAnsicht::Befehl(int id) {
    return FuehreGemeinsamAus<DialogRNDZeitplan>(m_Dok, id);
}

bool RndAnsicht::KontextErlaubt(const Treffer& t) const {
    // Allowed only in the first round, and only for a hit that names a match.
    return t.Partie >= 0 && AktuelleRunde() == 0;
}

void RndAnsicht::Logo(int partie, int seite, bool zuweisen) {
    const RndPartie* p = m_Dok.GetPartie(AktuelleRunde(), partie);
    if (!p) return;
    const KvStringW& name = seite == 1 ? p->Heim : p->Gast;
    const RndTln* tln = m_Dok.FindeTeilnehmer(name);
    KvStringW liste;
    int icon = -1;
    // Das Logo im Speicher gehört zum Namen: entfernt wird es auch für einen Namen ohne Anmeldung.
    if (!tln) {
        if (!zuweisen && name.getCount()) WaehleTeilnehmerLogo(name, false, liste, icon);
        return;
    }
    // AendereLogo fills liste and icon; only when it returns true are they written to the
    // participant, under his registered name rather than the one in the seat.
    if (rundenbild::AendereLogo(*tln, zuweisen, liste, icon)) m_Dok.SetzeLogo(tln->Name, liste, icon);
}
