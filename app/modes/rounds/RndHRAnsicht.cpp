/*
 * Turns mouse clicks and menu commands into actions on a knockout plan with first and second legs,
 * held in m_Dok. FindeFeld translates a point in the drawing into a Treffer (kind of field, match,
 * goal row), and the click, rename and logo methods work from that hit in the entry currently
 * shown. Matches store participant numbers, not names, so names are looked up in the document and
 * -1 means that a side is empty. Results go through a dialog whose input the document may refuse,
 * in which case it opens again.
 */
#include "app/modes/rounds/RndHRAnsicht.h"

#include "app/dialogs/ErgebnisDialoge.h"
#include "app/modes/rounds/RndHRDok.h"
#include "app/modes/rounds/RundenBild.h"
#include "app/modes/rounds/RundenZeitplan.h"
#include "app/resources/RundenAnsichtenIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/records/RundenHilfe.h"
#include "app/shell/update/WarteSchleife.h"

std::vector<KvStringW> RndHRAnsicht::RundenNamen() const {
    // Ordered backwards from the last entry of the plan, so second legs stand before first legs.
    // The index is n - i - 1: with n = 5, entry 0 gets index 4, the first legs of the
    // quarter-final, and entry 4 gets index 0, the final. Entries further from the end than the
    // table reaches keep the name stored in the document: with n = 9 these are entries 0 and 1.
    static const wchar_t* const Letzte[] = {L"Endspiel",
                                            L"Halbfinale Rückspiele",
                                            L"Halbfinale Hinspiele",
                                            L"Viertelfinale Rückspiele",
                                            L"Viertelfinale Hinspiele",
                                            L"Achtelfinale Rückspiele",
                                            L"Achtelfinale Hinspiele"};
    std::vector<KvStringW> namen;
    const int n = AnzahlRunden();
    for (int i = 0; i < n; ++i)
        namen.push_back(n - i <= 7 ? KvStringW(Letzte[n - i - 1]) : m_Dok.GetRunde(i)->Name);
    return namen;
}

// Weiter zum nächsten Eintrag mit einem sichtbaren Spiel; fehlt einer, der letzte (vorwärts) oder der erste.
int RndHRAnsicht::Nachbar(int r, int schritt) const {
    // The search begins one step away from r, so r itself is not considered. schritt must not be
    // 0, or e would stay where it is.
    for (int e = r + schritt; e >= 0 && e < m_Dok.GetAnzahlRunden(); e += schritt)
        for (const RndHRPartie& p : m_Dok.GetRunde(e)->Partien)
            if (!p.Maskiert) return e;
    return schritt > 0 ? m_Dok.GetAnzahlRunden() - 1 : 0;
}

// ---------------------------------------------------------------------------------------------- Treffer

RundenPlanAnsicht::Treffer RndHRAnsicht::FindeFeld(POINT zeichen) const {
    Treffer t;
    const RndHRRunde* r = m_Dok.GetRunde(m_Dok.GetAktuelleRunde());
    if (!r) return t;
    const float px = static_cast<float>(zeichen.x), py = static_cast<float>(zeichen.y);
    // Left and top edges count as inside, right and bottom edges do not, so a point on the border
    // between two adjoining boxes belongs to one of them.
    const auto in = [px, py](const Gdiplus::RectF& b) {
        return px >= b.X && px < b.X + b.Width && py >= b.Y && py < b.Y + b.Height;
    };
    for (int m = 0; m < static_cast<int>(r->Partien.size()); ++m) {
        const RndHRPartie& p = r->Partien[static_cast<size_t>(m)];
        // Ein maskiertes Spiel ist nicht zu sehen und nimmt keinen Klick.
        if (p.Maskiert) continue;
        // The fields are offsets from the match box. With X = 100 and Width = 600, mitte is 400:
        // home covers 150 up to 400, away 405 up to 655, the result 300 up to 700. The result
        // strip starts at y + 55 while the name fields reach to y + 60; in that overlap the names
        // win because they are tested first. The button comes before both.
        const float x = p.Rechteck.X, y = p.Rechteck.Y, w = p.Rechteck.Width;
        const float mitte = x + w / 2;
        Feld art = Nichts;
        int tor = -1;
        if (in(p.Rechteck)) {
            if (in(p.TrefferKnopf))
                art = FeldKnopf;
            else if (px >= mitte - 250 && px < mitte && py >= y + 25 && py < y + 60)
                art = FeldHeim;
            else if (px >= mitte + 5 && px < mitte + 255 && py >= y + 25 && py < y + 60)
                art = FeldGast;
            else if (px >= x + 200 && px < x + w && py >= y + 55 && py < y + 80)
                art = FeldErgebnis;
        } else if (int torArt = -1; p.TrefferOffen && rundenbild::FindeTorFeld(p, px, py, torArt, tor)) {
            // Goal fields are looked for when the point lies outside the match box and the goal
            // list is open. The order here must match the numbers FindeTorFeld writes to torArt,
            // which have to stay within 0 to 3.
            static const Feld Tore[] = {FeldTorHeim, FeldTorGast, FeldTorLoeschen, FeldTorZeile};
            art = Tore[torArt];
        }
        // A point in the box that meets no field leaves art at Nichts, and the search goes on with
        // the next match. For hits inside the box tor remains -1.
        if (art != Nichts) return Treffer{art, m, tor};
    }
    return t;
}

// Any kind other than FeldHeim yields the away side, so callers have to check the kind first where
// that matters. The result is -1 for a missing match as well as for an empty side.
int RndHRAnsicht::Teilnehmer(const Treffer& t) const {
    const RndHRPartie* p = m_Dok.GetPartie(AktuelleRunde(), t.Partie);
    return p ? (t.Art == FeldHeim ? p->Heim : p->Gast) : -1;
}

Gdiplus::RectF RndHRAnsicht::Kasten(int partie, bool knopf) const {
    const RndHRPartie* p = m_Dok.GetPartie(AktuelleRunde(), partie);
    if (!p) return Gdiplus::RectF();
    return knopf ? p->TrefferKnopf : p->Rechteck;
}

// ---------------------------------------------------------------------------------------------- Namen

void RndHRAnsicht::KlickeName(const Treffer& t, POINT /*client*/) {
    if (LiveSperre()) return;
    const int e = AktuelleRunde();
    const RndHRRunde* runde = m_Dok.GetRunde(e);
    const RndHRPartie* p = m_Dok.GetPartie(e, t.Partie);
    // w is half the box width. The scroll position is subtracted because the box is in drawing
    // coordinates while the input field is placed in the visible window. With a width of 600 and
    // no scrolling, x is 40 for home and 305 for away.
    const int w = static_cast<int>(p->Rechteck.Width) / 2;
    const int x = w - GetScrollPosx() + (t.Art == FeldHeim ? -260 : 5);
    const int y = static_cast<int>(p->Rechteck.Y) + 27 - GetScrollPosy();
    const int n = Teilnehmer(t);
    // Names are typed in the first entry; later entries choose from the participants already
    // there.
    if (e == 0) {
        ZeigeNamensfeld(x, y, m_Dok.GetTeilnehmerName(n));
        return;
    }
    if (!runde->IstHinspiel) {
        Melde(L"Die Rückspiele werden automatisch über die Hinspiele erstellt!", L"keine manuelle Eingabe",
              MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (p->Fertig) {
        Melde(L"Die Partie ist fertig und die Teilnehmer können nicht geändert werden. Erst den Status auf nicht "
              L"fertig setzen",
              L"keine Änderung", MB_OK | MB_ICONINFORMATION);
        return;
    }
    // An occupied side offers nothing but clearing, so replacing a participant takes two clicks:
    // clear, then choose. A free side lists the named participants who do not yet play in this
    // entry, each with its number as data.
    std::vector<std::pair<KvStringW, long long>> wahl;
    if (n >= 0) {
        wahl.push_back({KvStringW(FeldLeeren), -1});
    } else {
        for (int k = 0; k < m_Dok.GetAnzahlTeilnehmer(); ++k)
            if (m_Dok.GetTeilnehmerName(k).getCount() && !m_Dok.IstTeilnehmerInRunde(e, k))
                wahl.push_back({m_Dok.GetTeilnehmerName(k), k});
    }
    ZeigeWahl(x, y, t.Art == FeldHeim ? 36 : 25, wahl);
}

void RndHRAnsicht::UebernimmWahl(const Treffer& t, const KvStringW& text, long long daten) {
    // The clearing entry is recognised by its text and becomes -1; otherwise daten is the
    // participant number that KlickeName put into the list. Side 1 is home, side 2 away.
    const int n = text == FeldLeeren ? -1 : static_cast<int>(daten);
    m_Dok.SetzeSeite(AktuelleRunde(), t.Partie, t.Art == FeldHeim ? 1 : 2, n);
}

// Der nächste Klick übernimmt nur einen Namen, der nicht leer ist und keinem anderen gehört.
void RndHRAnsicht::UebernimmVorKlick() {
    const Treffer t = FeldUnter(m_Namen.GetHwnd());
    const KvStringW text = rundenname::Beschnitten(m_Namen.GetText());
    const int n = Teilnehmer(t);
    // schon is the number of whoever already bears the typed name. If participant 3 is being
    // edited, a name belonging to 5 is refused, while 3 (unchanged) or -1 (new name) goes on to
    // the base class.
    const int schon = text.getCount() ? m_Dok.FindeTeilnehmer(text) : -1;
    if (n >= 0 && (text.getCount() == 0 || (schon >= 0 && schon != n))) {
        VersteckeEingaben();
        Melde(L"Den Teilnehmer mit dem Namen gibt es schon oder die Anzahl Zeichen ist 0, bitte anderen wählen",
              L"Name falsch");
        return;
    }
    RundenPlanAnsicht::UebernimmVorKlick();
}

void RndHRAnsicht::UebernimmName(const Treffer& t, const KvStringW& text) {
    const int n = Teilnehmer(t);
    // An empty side has no participant to rename. Matches refer to the number, so they show the
    // new name without being changed themselves.
    if (n < 0) return;
    if (!m_Dok.BenenneTeilnehmer(n, text))
        Melde(L"Den Teilnehmer mit dem Namen gibt es schon, bitte anderen wählen", L"Name doppelt");
}

// ---------------------------------------------------------------------------------------------- Ergebnis

void RndHRAnsicht::KlickeErgebnis(const Treffer& t) {
    if (LiveSperre()) return;
    const int e = AktuelleRunde();
    const RndHRPartie* p = m_Dok.GetPartie(e, t.Partie);
    if (!p || p->Maskiert) return;
    const KvStringW heim = m_Dok.GetTeilnehmerName(p->Heim), gast = m_Dok.GetTeilnehmerName(p->Gast);
    if (heim.getCount() == 0 || gast.getCount() == 0) return;
    const bool endspiel = e == m_Dok.GetAnzahlRunden() - 1;
    // A finished match before the final can only be deleted here; entering a new result takes
    // another click.
    if (p->Fertig && !endspiel) {
        if (Frage(L"Partie ist schon fertig. Wollen Sie das Ergebnis wirklich löschen ? Die Partie wird komplett "
                  L"zurück gesetzt",
                  L"Ergebnis löschen", MB_YESNO | MB_ICONINFORMATION) == IDYES) {
            // Must run before LoescheErgebnis, because the scorers are read from the goal list of
            // the match that is about to be reset.
            if (Zeichenvorrat* app = Zeichenvorrat::Get())
                for (long long i = 0; i < p->Treffer.GetAnzahlElemente(); ++i)
                    app->GetSpeicher().VerringereTreffer(p->Treffer[i].Torschuetze);
            m_Dok.LoescheErgebnis(e, t.Partie);
        }
        Aktualisiere();
        return;
    }
    // Ein fertiges Endspiel öffnet den Dialog ohne Frage; "Offen" lässt es, wie es ist.
    const bool fertig = p->Fertig;
    // fertig was read before the dialog because FrageErgebnis books into the same match and may
    // change its state. For a finished final the last function therefore returns false without
    // calling OeffnePartie. The functions that merely return true have nothing to do, as the
    // booking happens inside FrageErgebnis.
    ergebnisweg::Trage(
        false, [] { return true; }, [&] { return FrageErgebnis(e, t.Partie); }, [] { return true; },
        [&] { return !fertig && m_Dok.OeffnePartie(e, t.Partie); });
    Aktualisiere();
}

// Bucht selbst, was der Dialog bringt: eine Ablehnung (ein Gleichstand, ein Stand, den das Dokument nicht
// nimmt) zeigt den Dialog mit dem Getippten wieder, und nichts hat sich geändert.
ergebnisweg::Ende RndHRAnsicht::FrageErgebnis(int e, int m) {
    // The match must exist; KlickeErgebnis has checked that.
    const RndHRPartie* p = m_Dok.GetPartie(e, m);
    const KvStringW heim = m_Dok.GetTeilnehmerName(p->Heim);
    const bool endspiel = e == m_Dok.GetAnzahlRunden() - 1;
    DialogErghrr dialog(IDD_ERGHRR);
    dialog.Name1 = heim;
    dialog.Name2 = m_Dok.GetTeilnehmerName(p->Gast);
    ZeigeGespeichert(dialog, p->ToreHeim, p->ToreGast, p->NachEntscheidung, p->NachLos);
    dialog.OhneEntscheidung = !m_Dok.KannEntscheiden(e, m);
    return FrageSpielErgebnis(
        dialog, heim, [&](int h, int g) { return m_Dok.SetzeLaufend(e, m, h, g); },
        [&](int h, int g, RndEntscheidung art, bool heimSiegt) {
            const RndHRDok::Eingabe ein = m_Dok.TrageErgebnisEin(e, m, h, g, art, heimSiegt);
            // True accepts the input, false brings the dialog back. Apart from Gleichstand, a
            // refusal gets no message here. Gleichstand does not require h == g: a second leg of
            // 1:0 can still leave the total level.
            if (ein != RndHRDok::Gleichstand) return ein == RndHRDok::Entschieden || ein == RndHRDok::Offen;
            // Ein fertiges Endspiel kann nicht unentschieden sein; ein offenes sagt es über das
            // Gesamtergebnis.
            if (endspiel && p->Fertig && h == g)
                Melde(L"Das Ergebnis kann nicht unentschieden sein, bitte ändern", L"Unentschieden",
                      MB_OK | MB_ICONINFORMATION);
            else
                Melde(L"Gesamtergebnis kann nicht gleich sein, bitte ändern", L"Ergebis");
            // Lifts the restriction set from KannEntscheiden, so that the dialog can take a
            // decision when it is shown again.
            dialog.OhneEntscheidung = false;
            return false;
        });
}

// ---------------------------------------------------------------------------------------------- Tore

const KvArray<Trefferliste>* RndHRAnsicht::Tore(int partie, int& toreHeim, int& toreGast) const {
    // The returned list belongs to the document and is not a copy. Without a match both goal
    // counts stay untouched.
    const RndHRPartie* p = m_Dok.GetPartie(AktuelleRunde(), partie);
    if (!p) return nullptr;
    toreHeim = p->ToreHeim;
    toreGast = p->ToreGast;
    return &p->Treffer;
}

// ---------------------------------------------------------------------------------------------- Befehle

bool RndHRAnsicht::SuchePartie(int ab, const KvStringW& name, int& runde, int& partie) const {
    const RndHRPartie* p = m_Dok.SuchePartie(ab, m_Dok.FindeTeilnehmer(name), runde);
    if (!p) return false;
    // The distance from the first match of the same entry is the index: a pointer to the fourth
    // match gives 3. runde must already have been set by the search.
    partie = static_cast<int>(p - m_Dok.GetPartie(runde, 0));
    return true;
}

std::vector<KvStringW> RndHRAnsicht::SuchNamen() const {
    std::vector<KvStringW> namen;
    // Empty names are kept, so the position in the list equals the participant number.
    for (int n = 0; n < m_Dok.GetAnzahlTeilnehmer(); ++n)
        namen.push_back(m_Dok.GetTeilnehmerName(n));
    return namen;
}

void RndHRAnsicht::ZeigeAuswaertsRegel() {
    CFenster* rahmen = GetFrameParent();
    HMENU menue = rahmen ? ::GetMenu(*rahmen) : nullptr;
    if (menue)
        ::CheckMenuItem(menue, ID_RNDHR_AUSWAERTS,
                        MF_BYCOMMAND | (m_Dok.IstAuswaertstoreDoppelt() ? MF_CHECKED : MF_UNCHECKED));
}

RundenPlanAnsicht::GemeinsameBefehle RndHRAnsicht::ArtBefehle() const {
    GemeinsameBefehle b;
    b.Zeitplan = ID_RNDHR_ZEITPLAN;
    b.Treffer = ID_RNDHR_TREFFER;
    b.Suchen = ID_RNDHR_SUCHEN;
    b.ImportRunde = ID_RNDHR_IMPORT_RUNDE;
    b.ImportTeilnehmer = ID_RNDHR_IMPORT_TLN;
    b.ImportErgebnisse = ID_RNDHR_IMPORT_ERG;
    b.Check = ID_RNDHR_CHECK;
    b.Live = ID_RNDHR_OPENLIGA;
    return b;
}

bool RndHRAnsicht::Befehl(int id) {
    if (FuehreGemeinsamAus<DialogHRRNDZeitplan>(m_Dok, id)) return true;
    if (id != ID_RNDHR_AUSWAERTS) return false;
    // The document changes first, since ZeigeAuswaertsRegel reads the check mark from it.
    m_Dok.SetAuswaertstoreDoppelt(!m_Dok.IstAuswaertstoreDoppelt());
    ZeigeAuswaertsRegel();
    NeuZeichnen(true);
    return true;
}

bool RndHRAnsicht::KontextErlaubt(const Treffer& t) const {
    // Checking the kind first matters: for other fields Teilnehmer would return the away side.
    if (AktuelleRunde() != 0 || (t.Art != FeldHeim && t.Art != FeldGast)) return false;
    return m_Dok.GetTeilnehmerName(Teilnehmer(t)).getCount() > 0;
}

void RndHRAnsicht::Logo(int partie, int seite, bool zuweisen) {
    const RndHRPartie* p = m_Dok.GetPartie(AktuelleRunde(), partie);
    const int n = p ? (seite == 1 ? p->Heim : p->Gast) : -1;
    const RndTln* tln = m_Dok.GetTeilnehmer(n);
    if (!tln) return;
    KvStringW liste;
    int icon = -1;
    // liste and icon are filled by AendereLogo and reach the document only if it returns true.
    if (rundenbild::AendereLogo(*tln, zuweisen, liste, icon)) m_Dok.SetzeLogo(n, liste, icon);
}
