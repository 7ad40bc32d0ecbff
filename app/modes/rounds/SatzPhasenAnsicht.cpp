/*
 * Turns clicks and commands on the set rounds into changes of the SatzTurnierDok. FindeFeld
 * translates a point into a hit made of field, pairing and set, and the name and result handlers
 * work on such a hit in the current round. Names go through a choice list or a text field and end
 * in SetzePlatz, often after a rename or registration. A click on a set runs through
 * ergebnisweg::Trage, which calls back into FrageSatz for the dialog. The view keeps no results of
 * its own: the document decides what it accepts.
 */
#include "app/modes/rounds/SatzPhasenAnsicht.h"

#include "app/dialogs/DialogTlnBearbeiten.h"
#include "app/dialogs/ErgebnisDialoge.h"
#include "app/dialogs/SuchDialoge.h"
#include "app/modes/rounds/RundenBild.h"
#include "app/modes/rounds/RundenZeitplan.h"
#include "app/modes/rounds/SatzTurnierDok.h"
#include "app/resources/ListenDialogeIds.h"
#include "app/resources/RundenAnsichtenIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/records/Teilnehmer.h"
#include "app/shell/store/TeilnehmerLogo.h"
#include "app/shell/update/WarteSchleife.h"
#include "app/shell/views/PlanZeichnen.h"

namespace {

// Das Logo eines angemeldeten Namens als Bild für den Ergebnisdialog.
LogoBild LogoVon(const RndTln* t) {
    // A place may hold a name that no registered participant matches; the dialog then gets no
    // picture for that side.
    if (!t) return nullptr;
    Teilnehmer tln;
    tln.ImageListName = t->ImageListe;
    tln.IndexIcon = t->IconIndex;
    return ErzeugeLogoBild(&tln);
}

} // namespace

std::vector<KvStringW> SatzPhasenAnsicht::RundenNamen() const {
    std::vector<KvStringW> namen;
    // The position in this list is the round index, and AendereBestOf relies on that when it hands
    // the dialog's selection to the document.
    for (int r = 0; r < AnzahlRunden(); ++r)
        namen.push_back(m_Dok.GetRunde(r)->Name);
    return namen;
}

// ---------------------------------------------------------------------------------------------- Treffer

RundenPlanAnsicht::Treffer SatzPhasenAnsicht::FindeFeld(POINT zeichen) const {
    // The document does the hit test in drawing coordinates and fills both outputs; the set index
    // stays -1 for a name field.
    int art = SatzTurnierDok::FeldNichts, satz = -1;
    const int m = m_Dok.FindeFeld(AktuelleRunde(), static_cast<float>(zeichen.x),
                                  static_cast<float>(zeichen.y), art, satz);
    if (m < 0) return Treffer();
    // The table is indexed by the document's field code, so its order has to follow the Feld
    // constants there. A hit on a set becomes FeldErgebnis, and its set index travels in the
    // member read later as t.Tor.
    static const Feld Felder[] = {Nichts, FeldHeim, FeldGast, FeldErgebnis};
    return Treffer{Felder[art], m, satz};
}

KvStringW SatzPhasenAnsicht::Seite(const Treffer& t) const {
    return PlatzName(m_Dok, t);
}

Gdiplus::RectF SatzPhasenAnsicht::Kasten(int partie, bool knopf) const {
    const SatzRundenPartie* p = m_Dok.GetPartie(AktuelleRunde(), partie);
    // An empty rectangle answers an unknown pairing as well as any request for the button.
    return p && !knopf ? p->Rechteck : Gdiplus::RectF();
}

// ---------------------------------------------------------------------------------------------- Namen

void SatzPhasenAnsicht::KlickeName(const Treffer& t, POINT /*client*/) {
    // While the live lock holds, names cannot be changed by hand.
    if (LiveSperre()) return;
    ZeigeNamenWahl(m_Dok, t, 6, 25, 25, true);
}

void SatzPhasenAnsicht::UebernimmWahl(const Treffer& t, const KvStringW& roh, long long /*daten*/) {
    const int r = AktuelleRunde();
    const int seite = t.Art == FeldHeim ? 1 : 2;
    KvStringW text(roh);
    // The list may show a name with this suffix for the third-place match. It is taken off so that
    // the place stores the bare name, which can still be matched with a participant.
    if (text.getCount()) text.Remove(L" um Platz 3");
    const KvStringW alt = Seite(t);
    // Three kinds of choice arrive as plain text: the delete entry empties the place, the two edit
    // entries only open the text field, and anything else is a name to put in.
    if (text == RundenplanSteuerung::FeldLoeschen) {
        m_Dok.SetzePlatz(r, t.Partie, seite, KvStringW(L""));
    } else if (text == NameAendern || text == NeuerTeilnehmer) {
        const RECT ecke = m_Steuerung.WahlRechteck();
        // Renaming starts from the present name, a new participant from an empty field. Nothing is
        // stored yet.
        ZeigeNamensfeld(ecke.left, ecke.top, text == NameAendern ? alt : KvStringW(L""));
    } else {
        // The rename carries the new name into this round and later ones wherever the old name
        // stands. The document refuses it if the chosen name is already registered; then only
        // SetzePlatz takes effect, on this single place. After a successful rename SetzePlatz
        // finds the name already there and changes nothing.
        if (alt.getCount()) m_Dok.BenenneTeilnehmerUm(alt, text, r);
        m_Dok.SetzePlatz(r, t.Partie, seite, text);
    }
}

// Was ein getippter Name bewirkt: abmelden, einen angemeldeten übernehmen, einen neuen anmelden oder
// umbenennen; in Runde 2 einer Vorrunde steigen neue Teilnehmer direkt ein.
void SatzPhasenAnsicht::UebernimmName(const Treffer& t, const KvStringW& text) {
    const int r = AktuelleRunde();
    const int seite = t.Art == FeldHeim ? 1 : 2;
    const KvStringW alt = Seite(t);
    // The shared step comes first, and true means it has dealt with the input. What follows may
    // therefore treat the text as a name to register or to rename to.
    if (UebernimmBekanntenNamen(m_Dok, t, text)) return;
    // With a preliminary round, round index 1 holds both winners from round 0 and participants who
    // enter directly, so the old name's origin decides what happens.
    if (m_Dok.HatVorrunde() && r == 1) {
        if (alt.getCount() == 0) {
            // The place is written only after a successful registration; a full list or a name
            // already present leaves it empty.
            if (m_Dok.AddTeilnehmer(text)) m_Dok.SetzePlatz(r, t.Partie, seite, text);
        } else if (m_Dok.IstTeilnehmerInRunde(alt, 0)) {
            // The old name already played in the preliminary round, so the rename starts at round
            // 0 and covers both rounds.
            m_Dok.BenenneTeilnehmerUm(alt, text, 0);
            m_Dok.SetzePlatz(r, t.Partie, seite, text);
        } else if (m_Dok.IstTeilnehmerInRunde(alt, 1)) {
            m_Dok.BenenneTeilnehmerUm(alt, text, 0);
            // After a successful rename the old name is gone from the list and this call does
            // nothing; it removes the old participant only where the rename was refused. Since
            // deleting also empties the places with that name, SetzePlatz has to come last.
            m_Dok.LoescheTeilnehmer(alt);
            m_Dok.SetzePlatz(r, t.Partie, seite, text);
        }
        return;
    }
    if (alt.getCount()) {
        // Here the place depends on the rename: if the document refuses it, the old name stays.
        if (m_Dok.BenenneTeilnehmerUm(alt, text, 0)) m_Dok.SetzePlatz(r, t.Partie, seite, text);
    } else if (m_Dok.AddTeilnehmer(text)) {
        m_Dok.SetzePlatz(r, t.Partie, seite, text);
    }
}

// ---------------------------------------------------------------------------------------------- Sätze

void SatzPhasenAnsicht::KlickeErgebnis(const Treffer& t) {
    if (LiveSperre()) return;
    const int r = AktuelleRunde();
    const SatzRundenPartie* p = m_Dok.GetPartie(r, t.Partie);
    // A result needs both opponents and an existing set. A hit without a set has index -1 and
    // stops here too.
    if (!p || p->Heim.getCount() == 0 || p->Gast.getCount() == 0 || t.Tor < 0 ||
        t.Tor >= p->Saetze.GetAnzahlElemente())
        return;
    // Nach "Ja" bleibt der Satz fertig, bis der Dialog einen neuen Stand oder "Offen" bringt.
    bool nein = false;
    // These are the points that "Offen" will store. FrageSatz overwrites them through the
    // reference before each display, so the last step below sees the latest values.
    int offen[2] = {p->Saetze[t.Tor].PunkteHeim, p->Saetze[t.Tor].PunkteGast};
    ergebnisweg::Trage(
        p->Saetze[t.Tor].SatzFertig,
        [&] {
            nein = Frage(L"Partie ist schon fertig, soll sie geändert werden?", L"Partie fertig", MB_YESNO) !=
                   IDYES;
            return !nein;
        },
        [&] { return FrageSatz(t.Partie, t.Tor, offen); }, [] { return true; },
        [&] { return m_Dok.SetzeSatzOffen(r, t.Partie, t.Tor, offen[0], offen[1]); });
    // A declined question has changed nothing, so redrawing is enough and Aktualisiere is skipped.
    if (nein) {
        NeuZeichnen(false);
        return;
    }
    Aktualisiere();
}

// Bucht selbst, was der Dialog bringt: gleiche Punkte oder ein Stand, den das Dokument nicht nimmt, zeigen
// den Dialog mit dem Getippten wieder, und nichts hat sich geändert. "Offen" setzt die Punkte, die vor dieser
// Anzeige im Dialog standen (offen).
ergebnisweg::Ende SatzPhasenAnsicht::FrageSatz(int partie, int s, int (&offen)[2]) {
    const int r = AktuelleRunde();
    const SatzRundenPartie* p = m_Dok.GetPartie(r, partie);
    DialogErghrr dialog(IDD_ERGHRR);
    dialog.Name1 = p->Heim;
    dialog.Name2 = p->Gast;
    dialog.Tore1 = p->Saetze[s].PunkteHeim;
    dialog.Tore2 = p->Saetze[s].PunkteGast;
    dialog.OhneEntscheidung = true;
    // The dialog receives raw pointers only. These two owners must live until the loop ends, since
    // the dialog can open several times.
    const LogoBild heim = LogoVon(m_Dok.FindeTeilnehmer(p->Heim));
    const LogoBild gast = LogoVon(m_Dok.FindeTeilnehmer(p->Gast));
    dialog.Bild1 = heim.get();
    dialog.Bild2 = gast.get();
    for (;;) {
        // Taken before each display. If a set at 3:5 is entered as 11:11 and refused as a draw,
        // the dialog returns with 11:11, and "Offen" then stores 11:11, not 3:5.
        offen[0] = dialog.Tore1;
        offen[1] = dialog.Tore2;
        const INT_PTR ergebnis = dialog.DoModal(m_hWnd);
        if (ergebnis == IDCANCEL) return ergebnisweg::Ende::Offen;
        // Ein Dialog, der gar nicht erst aufging, fragte sonst ohne Ende von vorn.
        if (ergebnis != IDOK && ergebnis != DialogErghrr::ErgebnisAktiv) return ergebnisweg::Ende::Nichts;
        // The running state is tested before the finished one. A stand the document refuses falls
        // through to the end of the loop and opens the dialog again.
        if (dialog.Aktiv) {
            if (m_Dok.SetzeSatzLaufend(r, partie, s, dialog.Tore1, dialog.Tore2))
                return ergebnisweg::Ende::Ergebnis;
        } else if (dialog.Fertig) {
            const SatzTurnierDok::Eingabe e = m_Dok.TrageSatzEin(r, partie, s, dialog.Tore1, dialog.Tore2);
            if (e == SatzTurnierDok::Eingetragen) return ergebnisweg::Ende::Ergebnis;
            // Only a draw gets a message here; other refusals just bring the dialog back.
            if (e == SatzTurnierDok::Unentschieden)
                Melde(L"Das Ergebnis kann nicht unentschieden sein, bitte ändern", L"Ergbnisse gleich");
        }
        // Both marks are cleared before the next display, so that an old choice cannot decide the
        // next answer; a leftover Aktiv would win over Fertig.
        dialog.Fertig = dialog.Aktiv = false;
    }
}

// ---------------------------------------------------------------------------------------------- Keine Tore

const KvArray<Trefferliste>* SatzPhasenAnsicht::Tore(int /*partie*/, int& /*toreHeim*/, int& /*toreGast*/) const {
    return nullptr;
}

// ---------------------------------------------------------------------------------------------- Befehle

bool SatzPhasenAnsicht::SuchePartie(int ab, const KvStringW& name, int& runde, int& partie) const {
    const SatzRundenPartie* p = m_Dok.SuchePartie(ab, name, runde);
    if (!p) return false;
    // The pairings of a round lie contiguously in one vector, so the distance to the first one is
    // the index. The search must have set runde before this line.
    partie = static_cast<int>(p - m_Dok.GetPartie(runde, 0));
    return true;
}

std::vector<KvStringW> SatzPhasenAnsicht::SuchNamen() const {
    std::vector<KvStringW> namen;
    for (const RndTln& t : m_Dok.GetTeilnehmer())
        namen.push_back(t.Name);
    return namen;
}

void SatzPhasenAnsicht::BearbeiteTeilnehmer() {
    // Ein Name, den das Dokument ablehnt (schon angemeldet), bringt den Dialog mit dem Getippten wieder.
    long long schluessel = -1;
    // Key and typed name survive the loop so that a reopened dialog selects the same participant
    // and shows the refused text.
    KvStringW getippt;
    for (;;) {
        DialogTlnBearbeiten dialog;
        const std::vector<RndTln>& liste = m_Dok.GetTeilnehmer();
        for (size_t i = 0; i < liste.size(); ++i) {
            TlnBearbeiten zeile;
            zeile.Name = liste[i].Name;
            // The row remembers its position in the document's list, which is how the edited row
            // finds its participant again.
            zeile.Index = static_cast<long long>(i);
            dialog.Zeilen.AddElement(zeile);
        }
        dialog.VorwahlSchluessel = schluessel;
        dialog.VorwahlName = getippt;
        dialog.DoModal(m_hWnd);
        // Der Dialog endet mit der ersten Änderung: nur sie gilt.
        const TlnBearbeiten* zeile = nullptr;
        for (long long i = 0; !zeile && i < dialog.Zeilen.GetAnzahlElemente(); ++i)
            if (dialog.Zeilen[i].NameGeaendert || dialog.Zeilen[i].WirdEntfernt()) zeile = &dialog.Zeilen[i];
        // No changed row means the dialog was closed without an edit. The range check also stops
        // rows that belong to no participant.
        if (!zeile || zeile->Index < 0 || zeile->Index >= static_cast<long long>(liste.size())) break;
        // A copy, not a reference: deleting or renaming alters the very list element the name
        // comes from.
        const KvStringW alt = liste[static_cast<size_t>(zeile->Index)].Name;
        // If a row is both renamed and marked for removal, the rename wins.
        if (!zeile->NameGeaendert) {
            m_Dok.LoescheTeilnehmer(alt);
            break;
        }
        // Starting at round 0 changes the registration and all places together.
        if (m_Dok.BenenneTeilnehmerUm(alt, zeile->Name, 0)) break;
        Melde(L"Den Teilnehmer mit dem Namen gibt es schon, bitte anderen wählen", L"Name doppelt");
        schluessel = zeile->Index;
        getippt = zeile->Name;
    }
    Aktualisiere();
}

void SatzPhasenAnsicht::AendereBestOf() {
    DialogSaetzeproRunde dialog(IDD_SAETZEPRORUNDE);
    KvArray<KvStringW> namen(20);
    for (const KvStringW& name : RundenNamen()) namen.AddElement(name);
    dialog.SetRunden(namen);
    if (dialog.DoModal(m_hWnd) != IDOK) return;
    // This rebuilds the sets of every pairing in the chosen round and so drops its results. Befehl
    // asks first; this method itself does not.
    m_Dok.SetBestOfRunde(dialog.Auswahl, dialog.BestOf);
    Aktualisiere();
}

// Die Satzrunden haben keine Torschützen und keinen Import der Teilnehmer.
RundenPlanAnsicht::GemeinsameBefehle SatzPhasenAnsicht::ArtBefehle() const {
    GemeinsameBefehle b;
    b.Zeitplan = ID_SATZ_ZEITPLAN;
    b.Suchen = ID_SATZ_SUCHEN;
    b.ImportRunde = ID_SATZ_IMPORT_RUNDE;
    b.ImportErgebnisse = ID_SATZ_IMPORT_ERG;
    b.Check = ID_SATZ_CHECK;
    b.Live = ID_SATZ_OPENLIGA;
    return b;
}

bool SatzPhasenAnsicht::Befehl(int id) {
    // Commands the set rounds share with the other round views are tried first; only the remaining
    // two are handled here.
    if (FuehreGemeinsamAus<DialogSatzZeitplan>(m_Dok, id)) return true;
    switch (id) {
    case ID_SATZ_TLN_BEARBEITEN:
        BearbeiteTeilnehmer();
        return true;
    case ID_SATZ_BESTOF:
        // Der Abgleich schriebe sonst seine Tore in den ersten Satz der neuen Best-of-Paarungen.
        if (LiveSperre()) return true;
        if (Frage(L"Wenn Sie Bestof in einer Runde ändern, werden alle Ergebnisse zurück gesetzt. Sind Sie sich "
                  L"sicher ?",
                  L"Vorsicht!", MB_YESNO | MB_ICONINFORMATION) == IDYES)
            AendereBestOf();
        // The command counts as handled even after a "No", so that it is not passed on.
        return true;
    default:
        return false;
    }
}

// Das Namensfeld der Satzrunden bleibt in den Farben des Systems.
NamensFeld::Art SatzPhasenAnsicht::NamensArt() const {
    NamensFeld::Art art = RundenPlanAnsicht::NamensArt();
    art.EigeneFarben = false;
    return art;
}

bool SatzPhasenAnsicht::KontextErlaubt(const Treffer& t) const {
    // The context menu belongs to the names; set lines and empty areas have none.
    return t.Partie >= 0 && (t.Art == FeldHeim || t.Art == FeldGast);
}

void SatzPhasenAnsicht::Logo(int partie, int seite, bool zuweisen) {
    const SatzRundenPartie* p = m_Dok.GetPartie(AktuelleRunde(), partie);
    // Places name participants by text. An empty or unregistered name has no record that could
    // hold a logo.
    const RndTln* tln = p ? m_Dok.FindeTeilnehmer(seite == 1 ? p->Heim : p->Gast) : nullptr;
    if (!tln) return;
    KvStringW liste;
    int icon = -1;
    // The document is touched only if the helper reports a change and has filled list and icon.
    if (rundenbild::AendereLogo(*tln, zuweisen, liste, icon)) m_Dok.SetzeLogo(tln->Name, liste, icon);
}
