// Was die Ansichten der Eishockey-Ligaphase am Dokument tun: das Ergebnis aus dem Dialog, Seiten tauschen,
// Logos, aktiver Reiter und Platzierungsfolge. Jede Operation ist ein Schritt mit einer Meldung an die Ansichten.
#include "app/modes/icehockey/ChlDok.h"

#include "app/shell/records/EingabeRegeln.h"

bool ChlDok::SetzeAktTab(int i) {
    if (i < 0 || i > GetAnzahlSpieltage()) return false;
    m_D.AktTab = i;
    return true;
}

void ChlDok::MerkeTabellenBereich(SIZE groesse) {
    m_D.Bereich[0] = static_cast<int>(groesse.cx);
    m_D.Bereich[1] = static_cast<int>(groesse.cy);
}

void ChlDok::MerkeSpieltagBereich(SIZE groesse) {
    m_D.Ausdehnung[0] = static_cast<int>(groesse.cx);
    m_D.Ausdehnung[1] = static_cast<int>(groesse.cy);
}

DELSpieltage* ChlDok::GetSpieltagKaesten(int d) {
    return d >= 0 && d < GetAnzahlSpieltage() ? &m_D.Spieltage[d] : nullptr;
}

bool ChlDok::IstTeilnehmerAmSpieltag(int d, const KvStringW& name) const {
    const DELSpieltage* tag = GetSpieltag(d);
    return tag && tag->Spielt(name);
}

bool ChlDok::LehneStandAb(const DelStand& stand) {
    return Verweigere(eingaberegeln::Stand(stand.Heim, stand.Gast));
}

bool ChlDok::TrageStandEin(int d, int m, const DelStand& stand) {
    DelPartie* p = Partie(d, m);
    if (!p || !p->Heim || !p->Gast || LehneStandAb(stand)) return false;
    // Der neue Stand ersetzt den alten in einem Schritt; derselbe noch einmal ändert nichts.
    const DelErgebnis vorher(*p);
    eishockeytabelle::TrageStandEin(*p, stand);
    if (DelErgebnis(*p) == vorher) return false;
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool ChlDok::TauscheSeiten(int d, int m) {
    // Getauscht sind Stand, Drittel und Tore; ein fertiges Spiel trägt danach den getauschten Endstand mit
    // seiner Entscheidung, die Tabelle zählt ihn neu.
    return TauscheSeitenVon(Partie(d, m), aenderung::Tabelle, [](DelPartie& p, auto&& tausche) {
        tausche();
        if (p.Fertig) eishockeytabelle::TrageEin(p, p.ToreHeim, p.ToreGast, p.Overtime, p.Penalty);
    });
}

bool ChlDok::SetzeFolge(int folge) {
    if (folge < 0 || folge > 1) return false;
    m_D.Folge = folge;
    Geaendert(aenderung::Tabelle);
    return true;
}
