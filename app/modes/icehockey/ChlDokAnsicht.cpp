// Was die Ansichten der Eishockey-Ligaphase am Dokument tun: Trefferprüfung der Spielkästen
// (eishockeykasten), das Ergebnis aus dem Dialog, Seiten tauschen, Logos, aktiver Reiter und
// Platzierungsfolge. Jede Operation ist ein Schritt mit einer Meldung an die Ansichten.
#include "app/modes/icehockey/ChlDok.h"

#include "app/shell/records/EingabeRegeln.h"

// Applies view input to m_D: every function tests its index or value first and leaves the document
// as it was when it refuses. A finished game is counted in the table, so TrageStandEin and
// TauscheSeiten withdraw the old result, change the game, book it anew if it is finished, and call
// Ordne to restore the ranking.
bool ChlDok::SetzeAktTab(int i) {
    // The upper bound is inclusive: with 10 matchdays, 0 to 10 are valid, one tab more than there
    // are matchdays.
    if (i < 0 || i > GetAnzahlSpieltage()) return false;
    m_D.AktTab = i;
    return true;
}

DELSpieltage* ChlDok::GetSpieltagKaesten(int d) {
    return d >= 0 && d < GetAnzahlSpieltage() ? &m_D.Spieltage[d] : nullptr;
}

DelTreffer ChlDok::HitTestSpieltag(int d, float x, float y) const {
    return eishockeykasten::TesteSpieltag(GetSpieltag(d), x, y);
}

bool ChlDok::IstTeilnehmerAmSpieltag(int d, const KvStringW& name) const {
    const DELSpieltage* tag = GetSpieltag(d);
    return tag && tag->Spielt(name);
}

bool ChlDok::TrageStandEin(int d, int m, const DelStand& stand) {
    DelPartie* p = Partie(d, m);
    if (!p || !p->Heim || !p->Gast || Verweigere(eingaberegeln::Stand(stand.Heim, stand.Gast))) return false;
    const bool warFertig = p->Fertig;
    // The withdrawal needs the old goals, so it comes before the new thirds and score are written;
    // otherwise the table would lose the wrong numbers.
    if (warFertig) eishockeytabelle::NimmZurueck(*p, GetWertung(), Zaehlt());
    for (int i = 0; i < DelPartie::AnzahlDrittelwerte; ++i)
        p->Drittel[i] = stand.Drittel[i];
    if (stand.Fertig) {
        eishockeytabelle::TrageEin(*p, stand.Heim, stand.Gast, stand.Art == DelEntscheidung::Overtime,
                                   stand.Art == DelEntscheidung::Penalty, GetWertung(), Zaehlt());
    } else {
        p->ToreHeim = stand.Heim;
        p->ToreGast = stand.Gast;
        p->Laeuft = stand.Laeuft;
    }
    // Offen counts unfinished games: finished to open adds 1, open to finished subtracts 1, and
    // correcting a finished game leaves it unchanged.
    m_D.Offen += (warFertig ? 1 : 0) - (p->Fertig ? 1 : 0);
    Ordne();
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool ChlDok::TauscheSeiten(int d, int m) {
    return TauscheSeitenVon(Partie(d, m), aenderung::Tabelle, [&](DelPartie& p, auto&& tausche) {
        // Copied before withdrawal and swap touch the game: a 4:3 after overtime is booked again
        // as 3:4, still after overtime.
        const bool fertig = p.Fertig;
        const int heim = p.ToreHeim, gast = p.ToreGast;
        const bool overtime = p.Overtime, penalty = p.Penalty;
        if (fertig) eishockeytabelle::NimmZurueck(p, GetWertung(), Zaehlt());
        tausche();
        // Getauscht sind Stand und Drittel; gebucht wird mit dem getauschten Endstand.
        if (fertig) eishockeytabelle::TrageEin(p, gast, heim, overtime, penalty, GetWertung(), Zaehlt());
        Ordne();
    });
}

bool ChlDok::SetzeFolge(int folge) {
    if (folge < 0 || folge > 1) return false;
    m_D.Folge = folge;
    Ordne();
    Geaendert(aenderung::Tabelle);
    return true;
}
