/*
 * Shows the current round of a round-robin plan and turns clicks, menu commands, searches and
 * timer ticks into calls on the document. The document holds the matches, the current round and
 * the view size; PositioniereRunde lays the matches out and stores the size, and
 * AktualisiereBereich must follow because it reads that size back. Document changes return through
 * DokumentGeaendert, which lays out and redraws. A null m_pRahmen marks a view that is not ready
 * or already released. The host is optional and looks after the surrounding tabs.
 */
#include "app/modes/roundrobin/JgjPhasenAnsicht.h"

#include "app/dialogs/ErgebnisDialoge.h"
#include "app/dialogs/PlatzierungsWahl.h"
#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/modes/roundrobin/JgJZeitplan.h"
#include "app/modes/roundrobin/JgjPunkt.h"
#include "app/openliga/TorEingabe.h"
#include "app/resources/JgJAnsichtenIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/kinds/ErgebnisWeg.h"
#include "app/shell/views/AnzeigeTrefferListe.h"
#include "app/shell/views/PlanZeichnen.h"
#include "app/shell/store/TeilnehmerLogo.h"
#include "app/shell/standings/Platzierungsfolgen.h"

#include "gantrel/window/KvFensterListe.h"

#include <commctrl.h>

#include <cwchar>
#include <vector>

namespace {

// Ohne Leerzeichen an den Enden, zum Vergleich der Namen eines Spieltags.
KvStringW Getrimmt(const KvStringW& name) {
    // Works on a copy, so the participant's stored name keeps its blanks.
    KvStringW t(name);
    t.Trim(L" ");
    return t;
}

// Compares case-sensitively and ignores only blanks at the ends: " Nord " equals "Nord", but
// "nord" does not. Names that are empty after trimming compare as equal.
bool GleicherName(const KvStringW& a, const KvStringW& b) {
    const KvStringW x = Getrimmt(a), y = Getrimmt(b);
    return wcscmp(x.getCount() ? x.getData() : L"", y.getCount() ? y.getData() : L"") == 0;
}

} // namespace

JgjPhasenAnsicht::JgjPhasenAnsicht(JgJTurnierDok& dok, JgjPlanWirt* wirt) : m_Dok(dok), m_pWirt(wirt) {
    SetDokument(&dok);
}

// The tab handle remembered in OnCreate is needed here, because the view's own window may already
// be gone and could no longer name its parent.
JgjPhasenAnsicht::~JgjPhasenAnsicht() {
    StoppeLiveTakt();
    GibRessourcenFrei();
    // Der Reitercontainer darf kein gelöschtes Fenster behalten: er vergisst den Reiter jetzt.
    if (m_pWirt && m_hTab && ::IsWindow(m_hTab)) m_pWirt->EntferneSeite(*this);
    m_hTab = nullptr;
}

// Runs from OnDestroy and again from the destructor, so it checks each handle before destroying it
// and resets the fields. Observation ends first, so that no document change reaches a view whose
// controls are being taken down.
void JgjPhasenAnsicht::GibRessourcenFrei() {
    Beobachte(nullptr);
    if (m_Suche && ::IsWindow(m_Suche)) m_Suche.DestroyWindow();
    if (m_Kontextmenue.GetHandle()) m_Kontextmenue.DestroyMenu();
    m_Steuerung.GibFrei();
    // From here on Bereit is false, and OnTimer and the menu commands no longer act on the
    // document.
    m_pRahmen = nullptr;
    m_pKontextpartie = nullptr;
    m_Hover = false;
    m_Suchposition = 0;
}

// ---------------------------------------------------------------------------------------------
// Anlegen und Größe

long long JgjPhasenAnsicht::OnCreate(CREATESTRUCTW* cs) {
    m_pRahmen = GetFrameParent();
    // Returning -1 from window creation makes Windows destroy the window again.
    if (!m_pRahmen) return -1;
    if (m_pWirt) m_hTab = ::GetParent(m_hWnd);
    // The second half of a home-and-away plan counts from 1 again and adds the overall number:
    // with 34 rounds, i = 17 gives "Rückrunde 1(Runde 18)". In other modes the number simply runs
    // on.
    const int runden = m_Dok.GetAnzahlRunden();
    const int haelfte = runden / 2;
    std::vector<KvStringW> namen;
    for (int i = 0; i < runden; ++i) {
        KvStringW text;
        if (m_Dok.GetModus() == JgJTurnierDok::ModusHinRueck && i >= haelfte)
            text.Format(L"Rückrunde %d(Runde %d)", i - haelfte + 1, i + 1);
        else if (m_Dok.GetModus() == JgJTurnierDok::ModusHinRueck)
            text.Format(L"Hinrunde %d", i + 1);
        else
            text.Format(L"Runde %d", i + 1);
        namen.push_back(text);
    }
    m_Steuerung.Erzeuge(m_hWnd, RundenplanSteuerung::Art(), namen, m_Dok.GetAktuelleRunde());
    const HINSTANCE modul = ::GetModuleHandleW(nullptr);

    ::SetFocus(m_hWnd);
    m_Kontextmenue.LoadMenuW(MAKEINTRESOURCEW(IDR_JGJ_KONTEXT), modul);
    SetScrollFaktor(SB_VERT, 16, 48, 1);
    StarteLiveTakt();
    // Observation starts last, once the round controls exist and the view can lay itself out.
    Beobachte(&m_Dok);
    (void)cs;
    return 1;
}

// Was das Dokument geändert hat, zeigt der Plan neu; die Legende zeigt er nicht.
void JgjPhasenAnsicht::DokumentGeaendert(unsigned was) {
    // The test is for equality, not for a bit: a change that combines the legend with something
    // else still redraws the plan.
    if (!m_hWnd || !::IsWindow(m_hWnd) || was == aenderung::Legende) return;
    PositioniereRunde();
    AktualisiereBereich();
    NeuZeichnen((was & aenderung::Live) != 0);
}

void JgjPhasenAnsicht::OnDestroy() {
    StoppeLiveTakt();
    GibRessourcenFrei();
    KvAnsicht::OnDestroy();
}

// Stacks the matches of the current round from KopfHoehe downwards in order of time. LegeSpielAus
// places one match and returns the y where the next begins, so a taller match pushes down those
// below it. Matches of other rounds are not laid out, so their rectangles must not be relied on
// until their round is current.
void JgjPhasenAnsicht::PositioniereRunde() {
    const float w = planbild::KastenBreite(GetClientRect().right);
    KvArray<int> folge;
    m_Dok.SortiereRundeNachZeit(m_Dok.GetAktuelleRunde(), folge);
    float y = KopfHoehe;
    for (long long n = 0; n < folge.GetAnzahlElemente(); ++n) {
        // An index without a match still takes up 80 units, so the rest of the column keeps its
        // spacing.
        Partie* p = m_Dok.GetPartie(folge[n]);
        y = p ? planbild::LegeSpielAus(*p, y, w) : y + 80;
    }
    // Stores a fixed width of 820 and the end of the last match plus a margin of 20;
    // AktualisiereBereich turns this into the scroll range.
    m_Dok.SetAnsichtGroesse(820, static_cast<int>(y) + 20);
}

void JgjPhasenAnsicht::AktualisiereBereich() {
    SetClientRange(m_Dok.GetAnsichtBreite(), m_Dok.GetAnsichtHoehe());
}

void JgjPhasenAnsicht::Aktualisiere() {
    PositioniereRunde();
    AktualisiereBereich();
    NeuZeichnen(false);
}

// The open name list is hidden first, because it sits under a name whose box moves with the new
// width. The range is set only after the base class has handled the new size.
long long JgjPhasenAnsicht::OnSize(unsigned long long art, SIZE* groesse) {
    VersteckeTeilnehmerWahl();
    PositioniereRunde();
    const long long ergebnis = KvAnsicht::OnSize(art, groesse);
    AktualisiereBereich();
    m_Steuerung.Verschiebe(GetClientRect().right);
    return ergebnis;
}

void JgjPhasenAnsicht::VersteckeTeilnehmerWahl() {
    m_Steuerung.VersteckeWahl();
}

void JgjPhasenAnsicht::Melde(const wchar_t* text, const wchar_t* titel, unsigned typ) {
    ::MessageBoxW(m_hWnd, text, titel, typ);
}

// ---------------------------------------------------------------------------------------------
// Blättern

int JgjPhasenAnsicht::AktuelleRunde() const {
    return m_Dok.GetAktuelleRunde();
}

// Only moves the index in the document; ZeigeRunde also limits the value, updates the selection
// and redraws.
void JgjPhasenAnsicht::SetzeRunde(int runde) {
    m_Dok.SetAktuelleRunde(runde);
}

void JgjPhasenAnsicht::ZeigeRunde(int runde) {
    VersteckeTeilnehmerWahl();
    // Out-of-range requests stop at the ends: with 34 rounds, 40 becomes 33 and -1 becomes 0.
    // Paging past an end therefore finds the round unchanged and returns below.
    if (runde < 0) runde = 0;
    if (runde >= m_Dok.GetAnzahlRunden()) runde = m_Dok.GetAnzahlRunden() - 1;
    if (runde == m_Dok.GetAktuelleRunde()) return;
    m_Dok.SetAktuelleRunde(runde);
    m_Steuerung.Rundenauswahl.SetCurSel(runde);
    Aktualisiere();
}

// ---------------------------------------------------------------------------------------------
// Maus

bool JgjPhasenAnsicht::Bereit() const {
    return m_pRahmen != nullptr;
}

JgjPhasenAnsicht::Treffer JgjPhasenAnsicht::Triff(const KvPoint& punkt) {
    Treffer t;
    int art = JgJTurnierDok::PunktNichts;
    t.Spiel = jgjpunkt::PartieAnPunkt(m_Dok, m_Dok.GetAktuelleRunde(), punkt, art, t.Tor, &t.Seite);
    // Without a match a fresh value is returned, so that no goal or side left over from the hit
    // test gets out.
    if (!t.Spiel) return Treffer{};
    t.Art = ZoneVon(art);
    return t;
}

void JgjPhasenAnsicht::FuerJedenKnopf(const std::function<void(Partie&)>& f) {
    // The round occupies k consecutive indices: with k = 9, round 2 covers 18 to 26.
    const int runde = m_Dok.GetAktuelleRunde(), k = m_Dok.GetPartienProRunde();
    for (int i = runde * k; i < runde * k + k; ++i)
        if (Partie* q = m_Dok.GetPartie(i)) f(*q);
}

// Solange der Live-Abgleich läuft, bleiben Teilnehmer und Ergebnisse, wie sie sind.
bool JgjPhasenAnsicht::Gesperrt() {
    if (!m_Dok.IstOpenligaSyncAktiv()) return false;
    Melde(NurOhneImport, L"Achtung");
    return true;
}

bool JgjPhasenAnsicht::NamenWaehlbar(Partie& spiel) {
    return !spiel.Fertig;
}

void JgjPhasenAnsicht::SchalteTorliste(Partie& spiel) {
    // Opening or closing the goal list can move every match below it, so positions and scroll
    // range are worked out again.
    m_Dok.KlappeTore(&spiel);
    PositioniereRunde();
    AktualisiereBereich();
}

// Ein Klick auf den Namen einer Seite eines offenen Spiels: die Teilnehmer, die an diesem Spieltag noch
// nicht spielen, zur Wahl unter dem Namen.
void JgjPhasenAnsicht::KlickeNamensfeld(Partie& spiel, int seite) {
    const Partie* p = &spiel;
    const int k = m_Dok.GetPartienProRunde();
    const int erstes = m_Dok.GetAktuelleRunde() * k;
    for (int t = 0; t < m_Dok.GetAnzahlTeilnehmer(); ++t) {
        Teilnehmer* tln = m_Dok.GetTeilnehmer(t);
        // A participant without a visible name could not be told apart in the list and is left
        // out.
        if (!tln || Getrimmt(tln->Name).getCount() == 0) continue;
        bool spielt = false;
        // Looks through all matches of the round, including this one, and compares names rather
        // than pointers: of two participants with the same name, neither is offered once one of
        // them plays.
        for (int i = erstes; i < erstes + k && !spielt; ++i) {
            Partie* q = m_Dok.GetPartie(i);
            if (!q) continue;
            spielt = (q->Heim && GleicherName(q->Heim->Name, tln->Name)) ||
                     (q->Gast && GleicherName(q->Gast->Name, tln->Name));
        }
        if (!spielt) m_Steuerung.Teilnehmerauswahl.AddString(tln->Name);
    }
    // The entry for clearing is offered only on an occupied side; WaehleTeilnehmer recognises it
    // by its text.
    if ((seite == 1 && p->Heim) || (seite == 2 && p->Gast)) m_Steuerung.Teilnehmerauswahl.AddString(FeldLoeschen);
    ZeigeNamenWahl(m_Steuerung.Teilnehmerauswahl, p->Rechteck, seite, 27);
}

// Der Dialog zeigt das Spiel, wie es steht; weist das Dokument sein Ergebnis ab, kommt er mit dem Getippten
// wieder. Nur ein neues Ergebnis oder "Offen" ändert das Spiel.
void JgjPhasenAnsicht::FrageErgebnis(Partie& spiel) {
    Partie* p = &spiel;
    if (!p->Heim || !p->Gast) return;
    // Held until the method returns, so the live tick waits while the modal dialog keeps
    // dispatching timer messages.
    JgJTurnierDok::DialogSperre sperre(m_Dok);
    SpielErgebnis e{true, p->ToreHeim, p->ToreGast, false, false};
    // All steps share e by reference, so what was typed survives a refusal and reaches the
    // document. The last step stores the goals with both flags off, which leaves the match neither
    // finished nor running.
    ergebnisweg::Trage(
        p->Fertig, [this] { return FragePartieAendern(m_hWnd); },
        [&] {
            return FrageSpielErgebnisBisAngenommen(
                m_hWnd, m_Dok.GetEinheit(), *p, e, [&](const SpielErgebnis& x) {
                    return m_Dok.VerweigertErgebnis(p, x.ToreHeim, x.ToreGast, x.Fertig, x.Aktiv);
                });
        },
        [&] { return m_Dok.SetzeErgebnis(p, e.ToreHeim, e.ToreGast, e.Fertig, e.Aktiv); },
        [&] { return m_Dok.SetzeErgebnis(p, e.ToreHeim, e.ToreGast, false, false); });
}

void JgjPhasenAnsicht::NeuesTor(Partie& spiel, int seite) {
    Partie* p = &spiel;
    JgJTurnierDok::DialogSperre sperre(m_Dok);
    toreingabe::NeuesTor(m_hWnd, p->Treffer, p->ToreHeim, p->ToreGast, seite,
                         [&](const Trefferliste& t) { m_Dok.FuegeTorHinzu(p, t); });
}

void JgjPhasenAnsicht::LoescheTor(Partie& spiel, int j) {
    Partie* p = &spiel;
    toreingabe::LoescheTor(p->Treffer, j, [&](int i) { return m_Dok.LoescheTor(p, i); });
}

// Der Dialog bearbeitet eine Kopie: der Live-Takt wartet, bis er zu ist, und das Dokument übernimmt das Tor
// nur, wenn es das Spiel und das Tor dann noch gibt.
void JgjPhasenAnsicht::AendereTor(Partie& spiel, int j) {
    Partie* p = &spiel;
    JgJTurnierDok::DialogSperre sperre(m_Dok);
    toreingabe::AendereTor(m_hWnd, p->Treffer, j,
                           [&](int i, const Trefferliste& tor) { m_Dok.AendereTor(p, i, tor); });
}

// Die Wahl der Teilnehmerliste landet auf der Seite, deren Namen die Liste verdeckt.
void JgjPhasenAnsicht::WaehleTeilnehmer() {
    RECT r{};
    ::GetWindowRect(m_Steuerung.Teilnehmerauswahl, &r);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&r), 2);
    // The list's rectangle goes from screen to client coordinates and then, with the scroll
    // offset, to drawing coordinates, in which matches are laid out. A list at client (100, 200)
    // with a vertical scroll of 300 gives the point (150, 510), a little inside the list's corner.
    const POINT pt{r.left + GetScrollPosx() + 50, r.top + GetScrollPosy() + 10};
    int art = 0, tor = -1, seite = 0;
    Partie* p = jgjpunkt::PartieAnPunkt(m_Dok, m_Dok.GetAktuelleRunde(), pt, art, tor, &seite);
    // A negative selection means nothing is chosen; the text stays empty and the match unchanged.
    const int wahl = m_Steuerung.Teilnehmerauswahl.GetCurSel();
    const KvStringW text = wahl >= 0 ? m_Steuerung.Teilnehmerauswahl.GetText(wahl) : KvStringW(L"");
    // The match is checked again here, because it may have been finished since the list was
    // opened.
    if (p && !p->Fertig && (seite == 1 || seite == 2)) {
        // Genau der angebotene Name, und nur wer an diesem Spieltag noch frei ist.
        Teilnehmer* tln =
            text.getCount() ? m_Dok.FindeFreienTeilnehmer(m_Dok.GetAktuelleRunde(), text) : nullptr;
        if (GleicherName(text, FeldLoeschen))
            m_Dok.SetzeTeilnehmer(p, seite, nullptr);
        else if (tln)
            m_Dok.SetzeTeilnehmer(p, seite, tln);
    }
    // Hidden after every outcome, also when no match was hit or the name is no longer free.
    VersteckeTeilnehmerWahl();
}

void JgjPhasenAnsicht::ZeigeKontext(const POINT& client) {
    // Cleared before the hit test, so a right click beside the matches cannot leave the previous
    // match as target. Match and point are kept until KontextBefehl picks them up.
    m_pKontextpartie = nullptr;
    const KvPoint punkt = Zeichenpunkt(client);
    const Treffer t = Triff(punkt);
    if (t.Art == Zone::Nichts) return;
    m_pKontextpartie = t.Spiel;
    m_Kontextpunkt = punkt;
    ZeigeKontextmenue(m_Kontextmenue, client);
}

// ---------------------------------------------------------------------------------------------
// Befehle

long long JgjPhasenAnsicht::OnCommand(int id, int code, HWND steuerelement) {
    // The round controls get the first chance, then the context commands, which need a stored
    // match. Everything else counts as a menu command, but only while the frame is known.
    if (m_Steuerung.Befehl(id, code, *this)) return 0;
    if (id == ID_JGJ_VERTAUSCHEN || id == ID_JGJ_LOGO_ZUWEISEN || id == ID_JGJ_LOGO_ENTFERNEN) {
        KontextBefehl(id);
        return 0;
    }
    if (!m_pRahmen) return KvAnsicht::OnCommand(id, code, steuerelement);
    MenueBefehl(id);
    return 0;
}

void JgjPhasenAnsicht::KontextBefehl(int id) {
    if (m_Steuerung.Teilnehmerauswahl && ::IsWindowVisible(m_Steuerung.Teilnehmerauswahl)) VersteckeTeilnehmerWahl();
    Partie* p = m_pKontextpartie;
    // Taken out before acting, so each right click serves one command at most and no pointer to
    // the match stays behind.
    m_pKontextpartie = nullptr;
    if (!p) return;
    if (id == ID_JGJ_VERTAUSCHEN) {
        m_Dok.TauscheSeiten(p);
        return;
    }
    // Die Seite ergibt sich aus dem Punkt des Rechtsklicks: linke Hälfte Heim, rechte Gast.
    Teilnehmer* tln = m_Kontextpunkt.x <= p->Rechteck.X + p->Rechteck.Width / 2 ? p->Heim : p->Gast;
    KvStringW liste;
    int icon = -1;
    // The flag separates assigning (true) from removing (false); a false result leaves the logo as
    // it is.
    if (tln && WaehleTeilnehmerLogo(tln->Name, id == ID_JGJ_LOGO_ZUWEISEN, liste, icon))
        m_Dok.SetzeLogo(tln, liste, icon);
}

void JgjPhasenAnsicht::MenueBefehl(int id) {
    switch (id) {
    case ID_JGJ_ERGEBNISSE_TLN:
        if (m_pWirt) m_pWirt->ZeigeErgebnisseTln();
        break;
    case ID_JGJ_TABPL_FINDUNG: {
        const int wahl = platzierungswahl::Waehle(m_hWnd, platzierungsfolgen::Fussball);
        // A negative choice means none was made; otherwise it is the index into the list of
        // ranking orders just shown.
        if (wahl >= 0) m_Dok.WaehlePlatzierungsfolge(wahl);
        break;
    }
    case ID_JGJ_SUCHEN: {
        // The names are filled in afresh on each opening, so participants renamed since then
        // appear correctly.
        m_Suche.Leere();
        for (int t = 0; t < m_Dok.GetAnzahlTeilnehmer(); ++t)
            if (Teilnehmer* tln = m_Dok.GetTeilnehmer(t)) m_Suche.Namen.AddElement(tln->Name);
        m_Suche.ZeigeUeber(m_hWnd, false);
        break;
    }
    case ID_JGJ_IMPORT_TAGE:
    case ID_JGJ_IMPORT_ERG:
        ImportiereDatei(id == ID_JGJ_IMPORT_TAGE);
        break;
    case ID_JGJ_OPENLIGA:
        SchalteLiveAbgleich();
        break;
    case ID_JGJ_ZEITPLAN: {
        // The dialog's rows point at the kick-off fields of the matches themselves. The round is
        // ordered by time, so it has to be laid out again once the dialog closes.
        DialogJGJZeitPlan dialog;
        dialog.SetDokument(&m_Dok);
        dialog.DoModal(m_hWnd);
        Aktualisiere();
        AktualisiereReiter();
        break;
    }
    case ID_JGJ_CHECK_ZEITEN: {
        // The document may be gone when PruefeZeiten returns. The weak pointer is a local copy and
        // can be asked without touching the document or this view; if it has expired, the method
        // must leave at once.
        const std::weak_ptr<int> lebt = m_Dok.GetLebenszeichen();
        // The limit is raised for this one check and set back to 10 afterwards.
        m_Dok.SetSyncRundenLimit(1000);
        m_Dok.PruefeZeiten();
        if (lebt.expired()) return;
        m_Dok.SetSyncRundenLimit(10);
        AktualisiereReiter();
        break;
    }
    case ID_JGJ_VORL_TABELLE:
        m_Dok.ZeigeVorlaeufigeTabelle();
        break;
    case ID_JGJ_HEIM:
        m_Dok.ZeigeHeimTabelle();
        break;
    case ID_JGJ_AUSWAERTS:
        m_Dok.ZeigeAuswaertsTabelle();
        break;
    case ID_JGJ_HINRUNDE:
        m_Dok.ZeigeHinrundenTabelle();
        break;
    case ID_JGJ_RUECKRUNDE:
        m_Dok.ZeigeRueckrundenTabelle();
        break;
    case ID_JGJ_TABPLATZART:
        m_Dok.BearbeiteTabellenplatzart(this);
        break;
    case ID_JGJ_TREFFER: {
        KvArray<TlnTore> liste(20);
        m_Dok.ErstelleTrefferliste(liste);
        // Das Fenster gehört sich selbst; eine leere Liste öffnet keines.
        AnzeigeTrefferListe::Oeffne(liste);
        break;
    }
    default:
        break;
    }
}

void JgjPhasenAnsicht::ImportiereDatei(bool spieltage) {
    KvStringW pfad;
    // Without a chosen file neither the document nor the tabs are touched.
    if (!WaehleImportDatei(pfad)) return;
    if (spieltage)
        m_Dok.ImportiereSpieltage(pfad);
    else
        m_Dok.ImportiereErgebnisse(pfad);
    AktualisiereReiter();
}

void JgjPhasenAnsicht::SchalteLiveAbgleich() {
    // Stays -1 unless starting the sync reports a running match; only then, and only if the sync
    // was really switched on, does the view jump to it.
    int laufend = -1;
    const LiveSteuerung::Folge folge = m_Live.Schalte(
        m_hWnd, m_Dok, m_Live.HatHaken(m_hWnd),
        [&](const SYSTEMTIME& jetzt) { return m_Dok.StarteOpenligaSync(jetzt, &laufend); },
        [&] { m_Dok.BeendeOpenligaSync(); });
    if (folge == LiveSteuerung::Folge::An && laufend >= 0) RolleZuSpiel(laufend);
}

// Brings a match from any round into view. Integer division finds its round: with k = 9, index 20
// lies in round 2. The round must be set before PositioniereRunde, and the layout done before
// scrolling, because Rechteck.Y is only valid for the laid-out round. The check for k <= 0 also
// prevents a division by zero.
void JgjPhasenAnsicht::RolleZuSpiel(int index) {
    Partie* p = m_Dok.GetPartie(index);
    const int k = m_Dok.GetPartienProRunde();
    if (!p || k <= 0) return;
    m_Dok.SetAktuelleRunde(index / k);
    m_Steuerung.Rundenauswahl.SetCurSel(m_Dok.GetAktuelleRunde());
    PositioniereRunde();
    AktualisiereBereich();
    NeuZeichnen(true);
    RolleNachOben(p->Rechteck.Y);
}

void JgjPhasenAnsicht::AktualisiereReiter() {
    // Without a host there are no tabs to refresh, so the view refreshes itself.
    if (!m_pWirt) {
        Aktualisiere();
        return;
    }
    m_pWirt->AktualisiereAktive();
}

// Lays out without redrawing, unlike Aktualisiere; drawing is left to the caller.
void JgjPhasenAnsicht::LegeAusUnterReiter() {
    PositioniereRunde();
    AktualisiereBereich();
}

// ---------------------------------------------------------------------------------------------
// Suche und Zeitgeber

long long JgjPhasenAnsicht::WndProc(unsigned int message, unsigned long long wParam, long long lParam) {
    // The test against 0 keeps an ordinary null message from being taken for a search request if
    // SuchNachricht itself yields 0.
    if (message != 0 && message == DialogOLDBSuchen::SuchNachricht()) {
        const auto* anfrage = reinterpret_cast<const SuchAnfrage*>(lParam);
        if (!anfrage) return 0;
        Suche(anfrage->Name1, anfrage->Name2, anfrage->VonAnfang);
        return 0;
    }
    return KvAnsicht::WndProc(message, wParam, lParam);
}

// Finds the next match between two participants, whichever side each is on. The search goes on
// behind the last hit: after a hit at index 20 the next call starts at 21. An unknown name ends
// like a search without further hits.
void JgjPhasenAnsicht::Suche(const wchar_t* name1, const wchar_t* name2, bool vonAnfang) {
    if (vonAnfang) m_Suchposition = 0;
    const int a = m_Dok.FindeTeilnehmerIndex(KvStringW(name1 ? name1 : L""));
    const int b = m_Dok.FindeTeilnehmerIndex(KvStringW(name2 ? name2 : L""));
    int treffer = -1;
    if (a >= 0 && b >= 0) {
        Teilnehmer* ta = m_Dok.GetTeilnehmer(a);
        Teilnehmer* tb = m_Dok.GetTeilnehmer(b);
        for (int i = m_Suchposition; i < m_Dok.GetAnzahlPartien() && treffer < 0; ++i) {
            Partie* p = m_Dok.GetPartie(i);
            if (p && ((p->Heim == ta && p->Gast == tb) || (p->Heim == tb && p->Gast == ta))) treffer = i;
        }
    }
    if (treffer < 0) {
        // After a miss both the position and the search window go back to the beginning, so the
        // next search covers the whole plan again.
        m_Suchposition = 0;
        m_Suche.SetSucheVonAnfang();
        Melde(L"Kein weiteres Suchergebnis", L"Suche");
        return;
    }
    // Scrolling comes first because it lays out the match's round; only then does the rectangle
    // framed below fit the screen.
    RolleZuSpiel(treffer);
    m_Suchposition = treffer + 1;
    UmrandeSuchtreffer(m_Dok.GetPartie(treffer)->Rechteck);
}

long long JgjPhasenAnsicht::OnTimer(unsigned long long id) {
    // A timer message can still arrive after the resources were released; it is dropped here.
    if (!m_pRahmen) return 0;
    if (id == TimerBlinken) {
        Blinke(m_Dok.IstOpenligaSyncAktiv());
        return 0;
    }
    // Der Takt des Dokuments: laufende Spiele, Abgleich und jeden fünften Takt die Anstoßzeiten. Was er
    // ändert, meldet das Dokument; gezeichnet wird dann über DokumentGeaendert.
    if (id == TimerSync)
        m_Live.Takt(m_hWnd, m_Dok, m_Dok.IstOpenligaSyncAktiv(),
                    [&](const SYSTEMTIME& jetzt) { return m_Dok.OpenligaSyncTakt(jetzt); });
    return 0;
}
