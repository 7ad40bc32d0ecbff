#include "app/modes/leaguephase/CL8ErgebnisImport.h"

#include "app/modes/leaguephase/CL8ImportZeilen.h"
#include "app/modes/leaguephase/CL8SPTurnierDok.h"
#include "app/shell/kinds/TurnierUmgebung.h"
#include "app/shell/records/EingabeRegeln.h"

#include <string_view>
#include <utility>

using namespace importtext;
using Ausgang = CL8SPTurnierDok::Ausgang;
using PlayoffAntwort = CL8SPTurnierDok::PlayoffAntwort;

namespace {

bool LeseErgebnis(std::wstring_view zeile, CL8ErgebnisImport::Ergebniszeile& e) {
    const std::wstring_view stand = Trimme(Feld(zeile, 2), L" \"");
    const size_t doppelpunkt = stand.find(L':');
    e.Heim = cl8import::Name(Feld(zeile, 0));
    e.Gast = cl8import::Name(Feld(zeile, 1));
    if (doppelpunkt == std::wstring_view::npos || e.Heim.getCount() == 0 || e.Gast.getCount() == 0)
        return false;
    e.ToreHeim = Ziffern(stand.substr(0, doppelpunkt));
    e.ToreGast = Ziffern(stand.substr(doppelpunkt + 1));
    e.Entscheidung = Ziffern(Feld(zeile, 3));
    return true;
}

// Der Torblock: "Treffer,n", n Torzeilen, "End". Der Leser steht danach auf seiner letzten Zeile; ohne
// Torblock bleibt er. Fehlt "End" (auch wenn die Datei vorher endet), ist ohneEnde gesetzt: die gelesenen
// Tore stehen in e, geordnet, und der Leser steht auf der Zeile, wo "End" stehen sollte.
bool LeseTorblock(Leser& l, CL8ErgebnisImport::Ergebniszeile& e, bool& ohneEnde) {
    ohneEnde = false;
    const Zeile* kopf = l.Folgende();
    if (!kopf || !Enthaelt(kopf->Text, L"Treffer")) return true;
    l.Nimm();
    const int n = Ziffern(Feld(l.Text(), 1));
    if (n <= 0) {
        l.NimmFolgendeMit(L"End");
        return true;
    }
    for (int k = 0; k < n && l.Folgende(); ++k) {
        l.Nimm();
        const Trefferliste tor = LeseTorzeile(l.Text());
        if (!PruefeTorstand(l, tor)) return false;
        if (e.Tore.AddElement(tor) < 0) return l.OhneSpeicher();
    }
    // Einmal je Block geordnet, nicht nach jedem Tor.
    Trefferliste::SortiereNachStand(e.Tore);
    Trefferliste::SetzeSeitenNachStand(e.Tore);
    e.MitToren = true;
    ohneEnde = !l.NimmFolgendeMit(L"End");
    return true;
}

} // namespace

// Die erste Zeile entscheidet den Abschnitt; ohne "Spieltag" oder "Playoff" darin liest der Import nichts,
// und die Meldung am Ende nennt die Zeilen. Eine spätere Überschrift beendet den Abschnitt wie eine leere
// Zeile: ihre Zeilen unter dem falschen Abschnitt gesucht fänden womöglich ein anderes Spiel derselben zwei.
bool CL8ErgebnisImport::Lies(Leser& l, std::vector<Ergebniszeile>& ergebnisse) {
    const std::wstring_view zeile = l.Text();
    const bool ueberschrift = Enthaelt(zeile, L"Spieltag") || Enthaelt(zeile, L"Playoff");
    if (m_Abschnitt == Abschnitt::Keiner) {
        if (!ueberschrift) return l.Beende();
        m_Abschnitt = Enthaelt(zeile, L"Spieltag") ? Abschnitt::Spieltag : Abschnitt::Playoff;
        return true;
    }
    if (cl8import::Leer(zeile) || ueberschrift) return l.Beende();
    Ergebniszeile e;
    if (!LeseErgebnis(zeile, e)) return l.Falsch(L"erwartet wird Heim, Gast, Ergebnis (etwa 2:1).");
    const KvStringW grund = eingaberegeln::Stand(e.ToreHeim, e.ToreGast);
    if (grund.getCount()) return l.Falsch(grund);
    e.Playoff = m_Abschnitt == Abschnitt::Playoff;
    // Die Zeile selbst ist nicht gebucht; ihr Torblock wird mitgelesen, damit er nicht als Ergebnis gilt.
    if (!FindeSpiel(e)) l.Uebergehe();
    bool ohneEnde = false;
    if (!LeseTorblock(l, e, ohneEnde)) return false;
    if (ohneEnde) {
        // Die gelesenen Tore bleiben beim Spiel, sein Ergebnis, wie es war; hier endet der Import.
        if (Partie* p = FindeSpiel(e)) {
            SetzeTore(*p, e);
            m_Geaendert(aenderung::Plan);
        }
        return l.Falsch(l.Nummer() + 1, L"Nach den Torzeilen muss eine Ergebniszeile \"End\" kommen.");
    }
    if (!FindeSpiel(e)) return true;
    ergebnisse.push_back(std::move(e));
    return true;
}

Partie* CL8ErgebnisImport::FindeSpiel(const Ergebniszeile& e) const {
    return e.Playoff ? m_Dok.FindePlayoffPartie(e.Heim, e.Gast) : m_Dok.FindePartieHeimGast(e.Heim, e.Gast);
}

void CL8ErgebnisImport::SetzeTore(Partie& p, const Ergebniszeile& e) {
    for (long long k = 0; m_Dok.GetUmgebung() && k < e.Tore.GetAnzahlElemente(); ++k)
        m_Dok.GetUmgebung()->LegeTrefferAn(e.Tore[k].Torschuetze);
    p.Treffer = e.Tore;
}

// Entscheidung 1 oder 2 nennt den Sieger eines Rückspiels, dessen Hinspiel fertig ist; der Stand der Zeile
// bleibt. Ein Hinspiel, oder ein Rückspiel vor seinem Hinspiel, ist ein Ergebnis.
bool CL8ErgebnisImport::BucheDuell(Partie* p, const Ergebniszeile& e) {
    int duell = 0;
    bool hinspiel = true;
    m_Dok.FindeDuell(p, duell, hinspiel);
    const bool entscheidet = e.Entscheidung && !hinspiel && m_Dok.GetPlayoff(duell, true)->Fertig;
    const Ausgang ausgang = entscheidet ? Ausgang::Entscheidung : Ausgang::Ergebnis;
    const int sieger = e.Entscheidung == 1 || e.Entscheidung == 2 ? e.Entscheidung : 0;
    PlayoffAntwort antwort = m_Dok.BucheDuell(p, e.ToreHeim, e.ToreGast, ausgang, sieger);
    // Ein Gleichstand nach beiden Spielen: das Spiel bleibt mit seinem Stand offen für die Entscheidung.
    if (antwort == PlayoffAntwort::Gleichstand)
        antwort = m_Dok.BucheDuell(p, e.ToreHeim, e.ToreGast, Ausgang::Offen, 0);
    return antwort == PlayoffAntwort::Gesetzt || e.MitToren;
}

bool CL8ErgebnisImport::BucheEins(Ergebniszeile& e) {
    Partie* p = FindeSpiel(e);
    if (!p) return false;
    if (e.MitToren) SetzeTore(*p, e);
    if (e.Playoff) return BucheDuell(p, e);
    p->ToreHeim = e.ToreHeim;
    p->ToreGast = e.ToreGast;
    p->Fertig = true;
    p->Laeuft = false;
    return true;
}

bool CL8ErgebnisImport::Buche(std::vector<Ergebniszeile>& ergebnisse) {
    bool geaendert = false;
    for (Ergebniszeile& e : ergebnisse)
        geaendert = BucheEins(e) || geaendert;
    if (geaendert) m_Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}
