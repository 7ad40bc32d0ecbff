// Was die Rundenansicht am Dokument tut: Stand und Gesamtergebnis, der Stand aus dem Ergebnisdialog (ohne
// unentschiedenes Gesamtergebnis), Namen der ersten Runde und die Wahl der Teilnehmer späterer Runden,
// jeweils ins Rückspiel gespiegelt. Jede Änderung ist ein Schritt mit einer Meldung an die Ansichten.
#include "app/modes/icehockey/EishockeyRundenDok.h"

#include "app/shell/records/EingabeRegeln.h"

namespace {

// Ein Spiel ohne alles, was gespielt wurde: Stand, Marken, Drittel, Tore.
void Leere(DelPartie& p) {
    p.ToreHeim = p.ToreGast = 0;
    p.Fertig = p.Laeuft = p.Overtime = p.Penalty = false;
    p.Status = 0;
    p.TrefferOffen = p.TrefferAuswahl = false;
    for (int& d : p.Drittel)
        d = 0;
    p.Treffer.DeleteAllElemente();
}

} // namespace

bool EishockeyRundenDok::SetzeAktRunde(int r) {
    if (r < 0 || r >= GetAnzahlRunden()) return false;
    if (r != m_D.AktRunde) {
        m_D.AktRunde = r;
        Benachrichtige(aenderung::Plan);
    }
    return true;
}

void EishockeyRundenDok::MerkeRundenBereich(SIZE groesse) {
    m_D.Ausdehnung[0] = static_cast<int>(groesse.cx);
    m_D.Ausdehnung[1] = static_cast<int>(groesse.cy);
}

bool EishockeyRundenDok::ZeigtZweite(int r) const {
    const EishockeyRunde* runde = GetRunde(r);
    return runde && runde->Zweite.GetAnzahlElemente() > 0 &&
           (m_D.Rueckspiele || (m_D.Platz3 && r == GetAnzahlRunden() - 1));
}

const DelPartie* EishockeyRundenDok::Partner(int r, bool zweite, int m) const {
    return m_D.Rueckspiele ? GetPartie(r, !zweite, m) : nullptr;
}

KvStringW EishockeyRundenDok::StandText(int r, bool zweite, int m, int& heim, int& gast) const {
    KvStringW text;
    const DelPartie* p = GetPartie(r, zweite, m);
    heim = gast = 0;
    if (!p) return text;
    const DelPartie* hin = zweite ? Partner(r, zweite, m) : nullptr;
    heim = p->ToreHeim;
    gast = p->ToreGast;
    if (hin) {
        // Das Rückspiel hat die Seiten des Hinspiels getauscht. Eine Datei darf jeden Stand halten: die Summe
        // läuft über wie eine 32-Bit-Zahl, statt undefiniert zu sein.
        const auto plus = [](int a, int b) {
            return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
        };
        heim = plus(heim, hin->ToreGast);
        gast = plus(gast, hin->ToreHeim);
        text.Format(L"%d:%d(gesamt %d:%d)", p->ToreHeim, p->ToreGast, heim, gast);
    } else {
        text.Format(L"%d:%d", p->ToreHeim, p->ToreGast);
    }
    text += p->GetDrittelText();
    return text;
}

bool EishockeyRundenDok::Gleichstand(int r, bool zweite, int m, const DelStand& stand) const {
    if (!stand.Fertig) return false;
    if (const DelPartie* partner = Partner(r, zweite, m))
        return partner->Fertig && static_cast<long long>(stand.Heim) + partner->ToreGast ==
                                      static_cast<long long>(stand.Gast) + partner->ToreHeim;
    return stand.Heim == stand.Gast;
}

bool EishockeyRundenDok::LehneStandAb(int r, bool zweite, int m, const DelStand& stand) {
    if (Gleichstand(r, zweite, m, stand)) {
        Melde(TextGleichstand, L"Gleichstand", MB_OK);
        return true;
    }
    return Verweigere(eingaberegeln::Stand(stand.Heim, stand.Gast));
}

bool EishockeyRundenDok::TrageStandEin(int r, bool zweite, int m, const DelStand& stand) {
    DelPartie* p = Partie(r, zweite, m);
    if (!p || !p->Heim || !p->Gast || LehneStandAb(r, zweite, m, stand)) return false;
    // Der neue Stand ersetzt den alten in einem Schritt; derselbe noch einmal ändert nichts.
    const DelErgebnis vorher(*p);
    for (int i = 0; i < DelPartie::AnzahlDrittelwerte; ++i)
        p->Drittel[i] = stand.Drittel[i];
    p->ToreHeim = stand.Heim;
    p->ToreGast = stand.Gast;
    p->Fertig = stand.Fertig;
    p->Laeuft = !stand.Fertig && stand.Laeuft;
    p->Overtime = stand.Fertig && stand.Art == DelEntscheidung::Overtime;
    p->Penalty = stand.Fertig && stand.Art == DelEntscheidung::Penalty;
    // Ein Hinspiel darf unentschieden enden: dann hat es keinen Sieger.
    p->Status = stand.Fertig ? Sieger(*p) : 0;
    if (DelErgebnis(*p) == vorher) return false;
    Geaendert(aenderung::Plan);
    return true;
}

bool EishockeyRundenDok::BenenneInErsterRunde(int m, int seite, const KvStringW& name, bool& doppelt) {
    doppelt = false;
    DelPartie* p = Partie(0, false, m);
    Teilnehmer* t = !p ? nullptr : seite == 1 ? p->Heim : seite == 2 ? p->Gast : nullptr;
    const KvStringW neu = teilnehmername::Beschnitten(name.getData());
    if (!t || !neu.getCount()) return false;
    for (const Teilnehmer& anderer : m_D.Teams)
        if (&anderer != t && teilnehmername::Traegt(&anderer, neu)) {
            doppelt = true;
            return false;
        }
    t->Name = neu.getCount() > Teilnehmer::MaxNamensLaenge ? neu.left(Teilnehmer::MaxNamensLaenge) : neu;
    t->ImageListName = KvStringW(L"");
    t->IndexIcon = -1;
    if (DelPartie* rueck = m_D.Rueckspiele ? Partie(0, true, m) : nullptr) (seite == 1 ? rueck->Gast : rueck->Heim) = t;
    Geaendert(aenderung::Plan | aenderung::Namen);
    return true;
}

bool EishockeyRundenDok::WaehleTeilnehmer(int r, bool zweite, int m, int seite, int i) {
    DelPartie* p = Partie(r, zweite, m);
    if (!p || p->Fertig || (seite != 1 && seite != 2) || i < -1 || i >= GetFeld()) return false;
    Teilnehmer* neu = i < 0 ? nullptr : &m_D.Teams[i];
    if (Verweigere(eingaberegeln::Seiten(neu, seite == 1 ? p->Gast : p->Heim))) return false;
    const bool platz3 = m_D.Platz3 && r == GetAnzahlRunden() - 1;
    DelPartie* spiegel = m_D.Rueckspiele && !platz3 ? Partie(r, !zweite, m) : nullptr;
    // Das gespiegelte Spiel muss nicht dieselben Gegner tragen (etwa nach dem Import einer Runde).
    if (spiegel && Verweigere(eingaberegeln::Seiten(neu, seite == 1 ? spiegel->Heim : spiegel->Gast))) return false;
    auto setze = [&](DelPartie& q, Teilnehmer*& ziel) {
        ziel = neu;
        if (!neu) Leere(q);
    };
    setze(*p, seite == 1 ? p->Heim : p->Gast);
    if (spiegel) setze(*spiegel, seite == 1 ? spiegel->Gast : spiegel->Heim);
    Geaendert(aenderung::Plan);
    return true;
}

int EishockeyRundenDok::TeilnehmerIndex(const Teilnehmer* t) const {
    for (size_t i = 0; i < m_D.Teams.size(); ++i)
        if (&m_D.Teams[i] == t) return static_cast<int>(i);
    return -1;
}
