// Was die Ansichten der Ligaphase am Plan ändern: Ergebnis, Teams eines Spiels, Seitentausch, Tore, Namen,
// Logos, Punktwerte und besondere Plätze. Jede Änderung ist ein Schritt des Dokuments: sie ändert nur Spiele,
// Teilnehmer oder Einstellungen und endet in Geaendert, das Zähler, Tabelle und offene Partien neu zählt, das
// Dokument einmal geändert markiert und die Ansichten benachrichtigt.
#include "app/modes/leaguephase/CL8SPTurnierDok.h"

#include "app/dialogs/Tabellenplatzart.h"
#include "app/openliga/LiveSteuerung.h"
#include "app/shell/kinds/PartieStand.h"
#include "app/shell/records/EingabeRegeln.h"

bool CL8SPTurnierDok::SetzeErgebnis(Partie* p, int toreHeim, int toreGast, bool fertig, bool laeuft) {
    if (!IstSpieltagsSpiel(p) || !p->Heim || !p->Gast ||
        VerweigertErgebnis(p, toreHeim, toreGast, fertig, laeuft))
        return false;
    if (!fertig && !laeuft && p->ToreHeim == toreHeim && p->ToreGast == toreGast) return OeffneErgebnis(p);
    if (!partiestand::Setze(*p, toreHeim, toreGast, fertig, laeuft,
                            [this](const KvStringW& grund) { return Verweigere(grund); }))
        return false;
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

// Nur, was sich ändert, geht durch die Regeln: derselbe Stand mit denselben Marken ist kein neues Ergebnis,
// und offen mit dem Stand, der steht, trägt keinen neuen Stand ein (auch nicht einen aus einer Datei, den
// keine Eingabe nähme).
bool CL8SPTurnierDok::VerweigertErgebnis(const Partie* p, int toreHeim, int toreGast, bool fertig,
                                         bool laeuft) {
    if (!IstSpieltagsSpiel(p)) return false;
    if (laeuft) fertig = false;
    const bool gleicherStand = p->ToreHeim == toreHeim && p->ToreGast == toreGast;
    if (gleicherStand && ((p->Fertig == fertig && p->Laeuft == laeuft) || (!fertig && !laeuft))) return false;
    if (laeuft && Verweigere(LaufmarkeGegenUhr(*p, LiveSteuerung::Jetzt()))) return true;
    return Verweigere(eingaberegeln::Stand(toreHeim, toreGast));
}

bool CL8SPTurnierDok::OeffneErgebnis(Partie* p) {
    if (!IstSpieltagsSpiel(p) || (!p->Fertig && !p->Laeuft)) return false;
    p->Fertig = false;
    p->Laeuft = false;
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool CL8SPTurnierDok::SetzeTeilnehmer(Partie* p, int seite, Teilnehmer* tln) {
    int tag = 0, nr = 0;
    if (!FindeStelle(p, tag, nr) || p->Fertig || (seite != 1 && seite != 2)) return false;
    if (tln && IndexVon(tln) < 0) return false;
    Teilnehmer*& platz = seite == 1 ? p->Heim : p->Gast;
    if (platz == tln) return false;
    if (Verweigere(eingaberegeln::Seiten(tln, seite == 1 ? p->Gast : p->Heim))) return false;
    // Jeder spielt an einem Spieltag einmal.
    for (int k = 0; tln && k < PartienProTag; ++k)
        if ((GetPartie(tag, k)->Heim == tln || GetPartie(tag, k)->Gast == tln) &&
            Verweigere(eingaberegeln::SpieltSchon(tln->Name, tag + 1)))
            return false;
    platz = tln;
    // Stand und Tore gehörten zum alten Team.
    p->Laeuft = false;
    p->ToreHeim = p->ToreGast = 0;
    p->Treffer.DeleteAllElemente();
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool CL8SPTurnierDok::TauscheSeiten(Partie* p) {
    const bool besetzt = IstSpieltagsSpiel(p) && p->Heim && p->Gast;
    return TauscheSeitenVon(besetzt ? p : nullptr, aenderung::Tabelle, [](Partie&, auto&& tausche) { tausche(); });
}

KvArray<Trefferliste>* CL8SPTurnierDok::Torliste(Partie* partie) {
    return IstEigenesSpiel(partie) ? &partie->Treffer : nullptr;
}

bool CL8SPTurnierDok::BenenneTeilnehmer(Teilnehmer* tln, const KvStringW& name) {
    // Bei gleichem Stand entscheidet der Name; Tabelle und Folgeplätze folgen im Neuzählen.
    return IndexVon(tln) >= 0 && BenenneTeilnehmerUm(*tln, name);
}

bool CL8SPTurnierDok::SetzeLogo(Teilnehmer* tln, const KvStringW& liste, int icon) {
    return IndexVon(tln) >= 0 && SetzeLogoVon(tln, liste, icon);
}

bool CL8SPTurnierDok::SetzePunkte(int sieg, int unentschieden) {
    if (sieg == m_D.PunkteSieg && unentschieden == m_D.PunkteUnentschieden) return false;
    if (Verweigere(eingaberegeln::Punkte(sieg, unentschieden))) return false;
    m_D.PunkteSieg = sieg;
    m_D.PunkteUnentschieden = unentschieden;
    Geaendert(aenderung::Tabelle);
    return true;
}

CL8Einstellungen CL8SPTurnierDok::GetEinstellungen() const {
    return {m_D.Titel,      m_D.Einheit,  m_D.Einheit2, m_D.Liga, m_D.PunkteSieg, m_D.PunkteUnentschieden,
            m_D.Halbzeit, m_D.Spielzeit};
}

// Die Punktwerte gehen nur durch die Regel, wenn sie sich ändern: Werte aus der Datei, die keine Eingabe
// nähme (siehe Dateibruch), sperren nicht den Titel oder die Spielzeit.
bool CL8SPTurnierDok::SetzeEinstellungen(const CL8Einstellungen& e) {
    const bool neuePunkte =
        e.PunkteSieg != m_D.PunkteSieg || e.PunkteUnentschieden != m_D.PunkteUnentschieden;
    if (neuePunkte && Verweigere(eingaberegeln::Punkte(e.PunkteSieg, e.PunkteUnentschieden))) return false;
    m_D.Titel = e.Titel;
    m_D.Einheit = e.Einheit;
    m_D.Einheit2 = e.Einheit2;
    m_D.Liga = e.Liga;
    m_D.Halbzeit = e.Halbzeit;
    m_D.Spielzeit = e.Spielzeit;
    m_D.PunkteSieg = e.PunkteSieg;
    m_D.PunkteUnentschieden = e.PunkteUnentschieden;
    Geaendert(aenderung::Tabelle | aenderung::Plan | aenderung::Namen);
    return true;
}

bool CL8SPTurnierDok::WaehlePlatzierung(int wahl) {
    if (wahl != 0) return false;
    m_D.Platzierung = 0;
    Geaendert(aenderung::Tabelle);
    return true;
}

bool CL8SPTurnierDok::SetzeTabellenplaetze(const KvArray<TabPtzLegende>& liste) {
    if (!m_D.Reihen) return false;
    tabellenplatzart::UebernehmeListe(liste, m_D.Reihen.get(), AnzahlTeilnehmer, m_D.Legende);
    Geaendert(aenderung::Legende | aenderung::Tabelle);
    return true;
}

bool CL8SPTurnierDok::BearbeiteTabellenplaetze(HWND besitzer) {
    if (!m_D.Reihen || !tabellenplatzart::Bearbeite(besitzer, m_D.Reihen.get(), AnzahlTeilnehmer, m_D.Legende))
        return false;
    Geaendert(aenderung::Legende | aenderung::Tabelle);
    return true;
}
