/*
 * Turns result files into Ergebnis records line by line and writes such records into a DelPartie;
 * a second reader collects the pairings of a matchday file. ErgebnisLeser::Lies splits a line with
 * LiesZeile, asks the derived class through GibtSpiel whether a game takes it, and then reads the
 * goal block below it with LiesTore. The derived class later passes its records to TrageEin or,
 * for a block without "End", to UebernimmTore. The day chosen by a "Spieltag" line stays in the
 * reader and applies to the lines after it.
 */
#include "app/modes/icehockey/EishockeyImport.h"

#include "app/shell/kinds/TurnierUmgebung.h"
#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/records/Teilnehmer.h"

namespace eishockeyimport {

namespace {

using namespace importtext;

// "h:g" als zwei Zahlen; false, wenn eine fehlt.
bool Paar(std::wstring_view feld, int& heim, int& gast) {
    feld = Trimme(feld, L" \r\n\t");
    const size_t doppelpunkt = feld.find(L':');
    if (doppelpunkt == std::wstring_view::npos) return false;
    const std::wstring h = NurZiffern(feld.substr(0, doppelpunkt));
    const std::wstring g = NurZiffern(feld.substr(doppelpunkt + 1));
    // Both sides are checked before either output is written, so "3:" leaves the caller's numbers
    // as they were.
    if (h.empty() || g.empty()) return false;
    heim = Ziffern(h);
    gast = Ziffern(g);
    return true;
}

// Die Zeile bucht nichts: sie und ihr Torblock werden übergangen, gelesen wird dahinter weiter. Ein Block
// ohne "End" endet an der Zeile, die nicht "End" ist; sie liest sich wieder als Ergebniszeile.
bool UebergeheMitTorblock(Leser& l) {
    l.Uebergehe();
    const Zeile* kopf = l.Folgende();
    if (!kopf || !Enthaelt(kopf->Text, L"Treffer")) return true;
    l.Nimm();
    l.Uebergehe();
    const int n = Ziffern(Feld(l.Text(), 1));
    for (int k = 0; k < n && l.Folgende(); ++k) {
        l.Nimm();
        l.Uebergehe();
    }
    if (l.NimmFolgendeMit(L"End")) l.Uebergehe();
    return true;
}

} // namespace

bool ErgebnisLeser::Lies(Leser& l, std::vector<Ergebnis>& ergebnisse) {
    const std::wstring_view z = l.Text();
    if (Ligaphase() && Enthaelt(z, L"Spieltag")) {
        m_Tag = Ziffern(z);
        return (m_Tag >= 1 && m_Tag <= m_Spieltage) || l.Falsch(L"diesen Spieltag gibt es nicht.");
    }
    Ergebnis e;
    e.Spieltag = m_Tag;
    e.Heim = TeamName(Feld(z, Ligaphase() ? 2 : 0));
    e.Gast = TeamName(Feld(z, Ligaphase() ? 3 : 1));
    // Gruppen und Runden enden an einer Zeile ohne Heim oder Gast (auch einer aus Kommas); die Ligaphase
    // findet für sie nur kein Spiel.
    if (!Ligaphase() && (!e.Heim.getCount() || !e.Gast.getCount())) return l.Beende();
    // GibtSpiel is asked last, so the derived class sees a record with both names and a complete
    // final score.
    const bool endstand = LiesZeile(z, e);
    // Der Torblock gehört zur Zeile, auch wenn sie übergangen wird.
    if (!endstand || !e.Heim.getCount() || !e.Gast.getCount() || !GibtSpiel(e)) return UebergeheMitTorblock(l);
    if (!LiesTore(l, e)) return false;
    if (e.OhneEnde) {
        m_OhneEnde = l.Nummer();
        if (e.MitToren) ergebnisse.push_back(std::move(e));
        return l.Beende();
    }
    // Was der Ergebnisdialog nicht annähme, nimmt auch der Import nicht.
    const KvStringW grund = eingaberegeln::Stand(e.ToreHeim, e.ToreGast);
    if (grund.getCount()) return l.Falsch(grund.getData());
    ergebnisse.push_back(std::move(e));
    return true;
}

// Without the offset the periods stand in fields 2 to 4, the final score in 5, penalty in 6 and
// overtime in 7; with v = 2 they move to 4 to 6, 7, 8 and 9. A period that does not parse stays
// 0:0 and is no error. If both marks say true, the penalty counts and Overtime stays false.
bool ErgebnisLeser::LiesZeile(std::wstring_view z, Ergebnis& e) const {
    const int v = Ligaphase() ? 2 : 0; // Datum und Zeit vorn
    for (int d = 0; d < 3; ++d)
        Paar(Feld(z, v + 2 + d), e.Drittel[2 * d], e.Drittel[2 * d + 1]);
    const bool endstand = Paar(Feld(z, v + 5), e.ToreHeim, e.ToreGast);
    e.Penalty = Enthaelt(Feld(z, v + 6), L"true");
    e.Overtime = !e.Penalty && Enthaelt(Feld(z, v + 7), L"true");
    return endstand;
}

bool ErgebnisLeser::LiesTore(Leser& l, Ergebnis& e) const {
    const Zeile* kopf = l.Folgende();
    if (!kopf || !Enthaelt(kopf->Text, L"Treffer")) return true;
    l.Nimm();
    const int n = Ziffern(Feld(l.Text(), 1));
    // If the file ends early, as with "Treffer,3" and two goal lines, the loop stops and the
    // failing Nimm() below sets OhneEnde.
    for (int k = 0; k < n && l.Folgende(); ++k) {
        l.Nimm();
        Trefferliste tor = LeseTorzeile(l.Text());
        if (!PruefeTorstand(l, tor)) return false;
        // Die Torzeilen der Ligaphase tragen keine Marken; was dort steht, zählt nicht.
        if (Ligaphase()) tor.Eigentor = tor.Elfmeter = tor.Nachspielzeit = false;
        e.Tore.AddElement(tor);
    }
    // "Treffer,0" counts as no block: MitToren stays false, SetzeTore leaves the goals of the game
    // alone, and "End" is taken if it follows but is not required.
    e.MitToren = n > 0;
    if (n > 0 && (!l.Nimm() || !Enthaelt(l.Text(), L"End"))) {
        e.OhneEnde = true;
        return true;
    }
    if (n == 0) l.NimmFolgendeMit(L"End");
    return true;
}

namespace {

// The running scores have home and guest as in the file, so the sides are derived in that order
// first and swapped last for a game planned the other way round.
void SetzeTore(const Ergebnis& e, DelPartie& p, bool umgekehrt) {
    if (!e.MitToren) return;
    p.Treffer = e.Tore;
    Trefferliste::SortiereNachStand(p.Treffer);
    Trefferliste::SetzeSeitenNachStand(p.Treffer);
    if (umgekehrt) Trefferliste::TauscheSeiten(p.Treffer);
}

void MerkeSchuetzen(const Ergebnis& e, const DelPartie& p, TurnierUmgebung* u) {
    if (e.MitToren && u)
        for (long long k = 0; k < p.Treffer.GetAnzahlElemente(); ++k)
            u->LegeTrefferAn(p.Treffer[k].Torschuetze);
}

} // namespace

void UebernimmDrittelUndTore(const Ergebnis& e, DelPartie& p, bool umgekehrt) {
    for (int i = 0; i < 6; ++i)
        p.Drittel[i] = e.Drittel[i];
    // The decision is worked out from the totals in file order, so p.Drittel may be swapped only
    // after this call.
    DelPartie::SetzeEntscheidung(e.ToreHeim, e.ToreGast, e.Overtime, e.Penalty, p.Drittel);
    if (umgekehrt) DelPartie::TauscheDrittel(p.Drittel);
    SetzeTore(e, p, umgekehrt);
}

void UebernimmTore(const Ergebnis& e, DelPartie& p, bool umgekehrt, TurnierUmgebung* u) {
    SetzeTore(e, p, umgekehrt);
    MerkeSchuetzen(e, p, u);
}

void TrageEin(const Ergebnis& e, DelPartie& p, bool umgekehrt, TurnierUmgebung* u) {
    // The old result has to be withdrawn while p still holds it, before periods and goals are
    // overwritten. For a reversed game, 4:2 in the file is entered as 2:4; Overtime and Penalty
    // belong to no side and pass unchanged.
    eishockeytabelle::NimmZurueck(p);
    UebernimmDrittelUndTore(e, p, umgekehrt);
    MerkeSchuetzen(e, p, u);
    const int heim = umgekehrt ? e.ToreGast : e.ToreHeim;
    const int gast = umgekehrt ? e.ToreHeim : e.ToreGast;
    eishockeytabelle::TrageEin(p, heim, gast, e.Overtime, e.Penalty);
}

importtext::Import<SpieltagsSpiel> SpieltagsImport() {
    importtext::Import<SpieltagsSpiel> imp;
    imp.LeereZeileEndet = true;
    imp.Kopf = [](Leser& l) {
        // The line is only looked at, not taken, so Lies gets it again and reads the matchday from
        // it.
        const Zeile* erste = l.Folgende();
        return (erste && Enthaelt(erste->Text, L"Spieltag")) ||
               l.Falsch(1, L"die erste Zeile nennt keinen Spieltag.");
    };
    // tag and nummer live in the lambda and carry over from line to line: "Spieltag 2" and two
    // games give Tag 2 with Nummer 0 and 1.
    imp.Lies = [tag = 0, nummer = 0](Leser& l, std::vector<SpieltagsSpiel>& spiele) mutable {
        const std::wstring_view z = l.Text();
        if (Enthaelt(z, L"Spieltag")) {
            tag = Ziffern(z);
            nummer = 0;
            return true;
        }
        SpieltagsSpiel s;
        s.Zeile = l.Nummer();
        s.Tag = tag;
        s.Nummer = nummer++;
        if (Trimme(Feld(z, 0), L" ").empty() || Trimme(Feld(z, 1), L" ").empty() ||
            !LeseSpielzeile(z, s.Paar))
            return l.Falsch(L"erwartet werden Datum, Zeit, Heim und Gast.");
        for (KvStringW* name : {&s.Paar.Heim, &s.Paar.Gast})
            if (name->getCount() > Teilnehmer::MaxNamensLaenge)
                *name = name->left(Teilnehmer::MaxNamensLaenge);
        spiele.push_back(std::move(s));
        return true;
    };
    return imp;
}

} // namespace eishockeyimport
