// Die Befehle des Spieltags: Knöpfe und Rundenwahl, das Kontextmenü, das Menü "Individuell Optionen" (über
// die Turnierart) und die Suche.
#include "app/modes/freeform/IndividuellePhasenAnsicht.h"

#include "app/dialogs/PlatzierungsWahl.h"
#include "app/dialogs/Tabellenplatzart.h"
#include "app/modes/freeform/IndividuellDialoge.h"
#include "app/modes/freeform/IndividuellPartieBefehle.h"
#include "app/modes/freeform/IndividuellTabelle.h"
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/resources/IndividuellAnsichtenIds.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/kinds/ArtRahmen.h"
#include "app/shell/standings/Platzierungsfolgen.h"
#include "app/shell/store/TeilnehmerLogo.h"
#include "app/shell/views/AnzeigeTrefferListe.h"

#include <span>
#include <vector>

namespace {

// Die Folgen, die ein Tabellenmodus anbietet, in der Reihenfolge der gespeicherten Wahl; Modus 3 keine.
std::span<const rangfolge::Folge* const> FolgenDesModus(int modus) {
    namespace pf = platzierungsfolgen;
    // The returned span only points at these arrays, so they have to be static. A position in an
    // array is the number that WaehlePlatzierungsfolge hands to the document, which accepts 0 to 2
    // in mode 0, only 0 in mode 1 and 0 or 1 in mode 2. A new entry therefore needs the range
    // there widened too.
    static constexpr const rangfolge::Folge* fussball[] = {&pf::IndividuellFussball[0], &pf::IndividuellFussball[1],
                                                           &pf::IndividuellFussball[2]};
    static constexpr const rangfolge::Folge* eishockey[] = {&pf::Eishockey};
    static constexpr const rangfolge::Folge* schnitt[] = {&pf::IndividuellEishockeySchnitt[0],
                                                         &pf::IndividuellEishockeySchnitt[1]};
    if (modus == 0) return fussball;
    if (modus == 1) return eishockey;
    if (modus == 2) return schnitt;
    return {};
}

// Windows sends this once the user has accepted an entry, whereas CBN_SELCHANGE also comes while
// browsing with the arrow keys.
constexpr unsigned NotifyAuswahlBestaetigt = 9; // CBN_SELENDOK

} // namespace

long long IndividuellePhasenAnsicht::OnCommand(int id, int code, HWND /*steuerelement*/) {
    if (id == static_cast<int>(RundenplanSteuerung::TeilnehmerWahlId)) {
        if (code == static_cast<int>(NotifyAuswahlBestaetigt)) WaehleTeilnehmer();
        return 0;
    }
    // This id is only known at run time and so cannot be a case label below. A negative value
    // means there is no such button.
    if (m_RundenKnopfId >= 0 && id == m_RundenKnopfId) {
        if (code == BN_CLICKED) BenenneRundeUm();
        return 0;
    }
    switch (id) {
    case RundenplanSteuerung::RundenWahlId:
        if (code == CBN_SELCHANGE) {
            // GetCurSel is negative when nothing is selected. The round number comes from the
            // entry's item data, not from its position.
            const int eintrag = m_Steuerung.Rundenauswahl.GetCurSel();
            if (eintrag >= 0) WaehleRunde(static_cast<int>(m_Steuerung.Rundenauswahl.GetItemData(eintrag)));
            ::SetFocus(m_hWnd);
        }
        return 0;
    case RundenplanSteuerung::KnopfWeiter:
        if (code == BN_CLICKED) WaehleRunde(Runde() + 1);
        return 0;
    case RundenplanSteuerung::KnopfZurueck:
        if (code == BN_CLICKED) WaehleRunde(Runde() - 1);
        return 0;
    case ID_IND_PARTIE_BEARBEITEN:
        // Der Index stammt vom Rechtsklick; die Befehle prüfen ihn gegen das Dokument.
        if (m_Kontextpartie >= 0) individuellpartie::Bearbeite(m_hWnd, m_Dok, Runde(), m_Kontextpartie);
        NachAenderung();
        return 0;
    case ID_IND_PARTIE_ENTFERNEN:
        if (m_Kontextpartie >= 0) individuellpartie::Entferne(m_hWnd, m_Dok, Runde(), m_Kontextpartie);
        NachAenderung();
        return 0;
    case ID_IND_PARTIE_HINZU:
        individuellpartie::FuegeHinzu(m_hWnd, m_Dok, Runde());
        NachAenderung();
        return 0;
    case ID_IND_RUNDEN: {
        // The dialog can add or delete rounds, after which the remembered match index could point
        // at a different match. For the same reason the view goes back to round 0 afterwards.
        m_Kontextpartie = -1;
        DialogTabRunden dialog(&m_Dok, DialogTabRunden::Art::Runden);
        dialog.DoModal(m_hWnd);
        m_Dok.ZeigeRunde(0);
        ::SetFocus(m_hWnd);
        NachAenderung();
        return 0;
    }
    case ID_IND_TEILNEHMER:
        ZeigeTeilnehmerDialog(m_hWnd, m_Dok);
        NachAenderung();
        return 0;
    case ID_IND_VERTAUSCHEN:
        m_Steuerung.VersteckeWahl();
        if (m_Kontextpartie >= 0) m_Dok.TauscheSeiten(Runde(), m_Kontextpartie);
        // The index is good for one command only. Without the reset, a later command could hit the
        // match of an old right click.
        m_Kontextpartie = -1;
        return 0;
    case ID_IND_LOGO:
    case ID_IND_LOGO_WEG:
        Logo(id == ID_IND_LOGO);
        return 0;
    default:
        MenueBefehl(id);
        return 0;
    }
}

// The return value says whether the id was handled. The switch for the live sync exists only on
// this path: OnCommand goes straight to MenueBefehl, which does not know ID_IND_OPENLIGA.
bool IndividuellePhasenAnsicht::BefehlAlsAktive(int id) {
    if (id != ID_IND_OPENLIGA) return MenueBefehl(id);
    SchalteOpenligaSync();
    return true;
}

bool IndividuellePhasenAnsicht::MenueBefehl(int id) {
    switch (id) {
    case ID_IND_VORL_TABELLE:
        ZeigeVorlaeufigeTabelle();
        return true;
    case ID_IND_TABPLATZART:
        BearbeiteTabellenplaetze();
        return true;
    case ID_IND_TABPL_FINDUNG:
        WaehlePlatzierungsfolge();
        return true;
    case ID_IND_TREFFER:
        ZeigeTreffer();
        return true;
    case ID_IND_SUCHEN:
        // The name list is rebuilt at each opening, so participants added, renamed or deleted
        // since the last search are taken into account.
        m_Suche.Leere();
        for (int t = 0; t < m_Dok.GetAnzahlTeilnehmer(); ++t)
            if (const Teilnehmer* tln = m_Dok.GetTeilnehmer(t)) m_Suche.Namen.AddElement(tln->Name);
        m_Suche.ZeigeUeber(m_hWnd, true);
        return true;
    default:
        return false;
    }
}

// Der Knopf links über der Runde: ihr Name im Einzeiler an der Stelle des Knopfs (nicht über den Schirm hinaus).
void IndividuellePhasenAnsicht::BenenneRundeUm() {
    // The check also covers a document without a valid kind of rounds, whose count is 0. Only
    // after it may the round pointers below be dereferenced without a null test.
    if (Runde() < 0 || Runde() >= m_Dok.GetAnzahlAktuelleRunden()) return;
    const KvStringW alt = m_Dok.GetRundenArt() == RundenArt::Eishockey ? m_Dok.GetEHRunde(Runde())->Name
                                                                       : m_Dok.GetRunde(Runde())->Name;
    RECT knopf{};
    ::GetWindowRect(m_RundenKnopf, &knopf);
    const int breite = ::GetSystemMetrics(SM_CXVIRTUALSCREEN);
    // The field is 444 wide. On a desktop 1920 wide, a button at 1600 would end at 2044, so x
    // becomes 1475 and the right edge 1919.
    const int x = knopf.left + 444 > breite ? breite - 445 : knopf.left;
    DialogIndivNameAendern dialog;
    dialog.Name = alt;
    dialog.Platz = RECT{x, knopf.top, x + 444, knopf.top + 52};
    // An unchanged name has to stop here: the document would find the round's own name among the
    // rounds and refuse it as a duplicate.
    if (dialog.DoModal(m_hWnd) != 1 || dialog.Name == alt) return;
    // Der Name gilt, wenn das Dokument ihn nimmt (nicht leer, unter den Runden frei); die Wahl bleibt.
    if (m_Dok.BenenneRundeUm(Runde(), dialog.Name)) return;
    // The document only answers false, so the reason is worked out here: nothing left after
    // trimming, or otherwise a name already in use.
    if (teilnehmername::Beschnitten(dialog.Name).getCount() == 0)
        Melde(L"Der Name muss mindest 1 Zeichen enthalten", L"Falsche Eingabe");
    else
        Melde(L"Es gibt schon eine Runde mit dem Namen", L"Name doppelt");
}

void IndividuellePhasenAnsicht::Logo(bool zuweisen) {
    m_Steuerung.VersteckeWahl();
    IndividuellesTurnierDok::SpielSicht s;
    // The index is copied and cleared before anything can return early, so no way out of this
    // method leaves it set.
    const int partie = m_Kontextpartie;
    m_Kontextpartie = -1;
    if (partie < 0 || !m_Dok.GetSpiel(Runde(), partie, s)) return;
    // Die linke Hälfte des Spielkastens ist Heim, die rechte Gast.
    const Gdiplus::RectF k = KastenVon(partie);
    // The click point is measured from the left edge of the box, not of the window. With a box 300
    // wide, x = 150 still picks Heim and 151 picks Gast.
    const KvStringW& name = m_Kontextpunkt.x <= k.Width / 2 ? s.Heim : s.Gast;
    if (!m_Dok.FindeTeilnehmer(name)) return;
    KvStringW liste;
    int icon = -1;
    if (WaehleTeilnehmerLogo(name, zuweisen, liste, icon)) m_Dok.SetzeLogo(name, liste, icon);
}

void IndividuellePhasenAnsicht::ZeigeVorlaeufigeTabelle() {
    std::vector<Teilnehmer> tln;
    std::vector<IndividuelleTabelle> tabellen;
    m_Dok.BaueVorlaeufigeTabellen(tln, tabellen);
    // Der Rollbereich der Tabellen rechts; die Kopien haben dieselbe Lage.
    const SIZE bereich =
        individuellbild::TabellenGroesse(IndividuellTabelle::InhaltVon(m_Dok, tln, tabellen));
    // The size has to be computed before this call, because the moves hand both vectors over to
    // the window.
    MerkeFenster(IndividuellTabelle::Oeffne(m_Dok, std::move(tln), std::move(tabellen), bereich));
}

void IndividuellePhasenAnsicht::ZeigeTreffer() {
    KvArray<TlnTore> liste(20);
    m_Dok.ErstelleTrefferliste(liste);
    // Ohne Torschützen geht kein Fenster auf.
    if (AnzeigeTrefferListe* fenster = AnzeigeTrefferListe::Oeffne(liste)) MerkeFenster(*fenster);
}

// Die Farben gelten je Platz in jeder Tabelle; der Dialog zeigt jeden Platz, den eine Tabelle gefärbt hat.
// Eine Bezeichnung auf mehreren Plätzen nennt die Legende nur einmal: die übrigen kennen nur die Tabellen,
// auch die hinter der ersten.
void IndividuellePhasenAnsicht::BearbeiteTabellenplaetze() {
    // Der Dialog auch ohne Zeilen: die Legende trägt dann, was gilt.
    std::vector<Tabellenreihe> reihen;
    for (int t = 0; t < m_Dok.GetAnzahlTabellen(); ++t) {
        const std::vector<InvidTabellenreihe>& zeilen = m_Dok.GetTabelle(t)->Reihen;
        for (size_t i = 0; i < zeilen.size(); ++i) {
            // i grows by one per step, so one new row is enough for reihen[i] to exist. Tables
            // with 4 and 6 rows give 6 places in the dialog.
            if (i >= reihen.size()) {
                reihen.emplace_back();
                reihen[i].Platz = static_cast<int>(i) + 1;
            }
            // -1 stands for no colour yet, so the first table that coloured a place decides. If
            // place 2 is -1 in the first table and 5 in the second, the dialog shows 5.
            if (reihen[i].Farbe == -1) reihen[i].Farbe = zeilen[i].Farbe;
        }
    }
    KvArray<TabPtzLegende> liste(20);
    if (tabellenplatzart::FrageListe(m_hWnd, reihen.data(), static_cast<int>(reihen.size()),
                                     m_Dok.GetLegende(), liste))
        m_Dok.SetzeTabellenplaetze(liste);
}

void IndividuellePhasenAnsicht::WaehlePlatzierungsfolge() {
    // A negative result leaves the sequence as it is. In mode 3 the dialog gets an empty list, and
    // the document would refuse any number there.
    const int wahl = platzierungswahl::Waehle(m_hWnd, FolgenDesModus(m_Dok.GetTabellenModus()));
    if (wahl >= 0) m_Dok.WaehlePlatzierungsfolge(wahl);
}

// ---------------------------------------------------------------------------------------------- Suche

long long IndividuellePhasenAnsicht::WndProc(unsigned int message, unsigned long long wParam, long long lParam) {
    // Without the test against 0, a message number of 0 from SuchNachricht would turn each WM_NULL
    // into a search.
    if (message != 0 && message == DialogOLDBSuchen::SuchNachricht()) {
        const auto* anfrage = reinterpret_cast<const SuchAnfrage*>(lParam);
        // The request belongs to the sender and is read only while this message is being handled;
        // no pointer to it is kept.
        if (anfrage) Suche(*anfrage);
        return 0;
    }
    return SpielplanAnsicht::WndProc(message, wParam, lParam);
}

void IndividuellePhasenAnsicht::Suche(const SuchAnfrage& anfrage) {
    if (anfrage.VonAnfang) m_SuchRunde = m_SuchPartie = 0;
    // The copies go in as the starting point and come back as the hit. The members keep the place
    // where the next search starts, which differs from the hit.
    int runde = m_SuchRunde, partie = m_SuchPartie;
    if (anfrage.Name1.getCount() == 0 || !m_Dok.FindeNaechstePartieVon(anfrage.Name1, runde, partie)) {
        // After a miss, both the view and the search dialog go back to the start, so the next
        // search runs from the first round again.
        m_SuchRunde = m_SuchPartie = 0;
        m_Suche.SetSucheVonAnfang();
        Melde(L"Kein weiteres Suchergebnis", L"Suche");
        return;
    }
    // Das nächste Suchen beginnt hinter dem Treffer, hinter dem letzten Spiel einer Runde in der nächsten.
    m_SuchRunde = runde;
    m_SuchPartie = partie + 1;
    // In a round of 9 matches, a hit at index 8 gives 9, so the search goes on at match 0 of the
    // next round. After the last round the stored round number equals the number of rounds.
    if (m_SuchPartie >= m_Dok.GetAnzahlPartien(runde)) {
        ++m_SuchRunde;
        m_SuchPartie = 0;
    }
    // The round is switched and the view refreshed before KastenVon is asked, since partie only
    // counts within that round. SetCurSel needs the list entries to stand in the order of the
    // rounds.
    m_Dok.ZeigeRunde(runde);
    m_Steuerung.Rundenauswahl.SetCurSel(runde);
    Aktualisiere(true);
    ZeigeSuchtreffer(KastenVon(partie));
}
