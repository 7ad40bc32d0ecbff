// Was die Ansichten der Eishockey-Gruppen am Dokument tun: der Stand aus dem Ergebnisdialog, Logos und die
// Namenssuche über alle Gruppen. Jede Änderung ist ein Schritt mit einer Meldung an die Ansichten.
#include "app/modes/icehockey/EishockeyGruppeDok.h"

#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/standings/EishockeyTabelle.h"

bool EishockeyGruppeDok::ImPlan(const DelPartie& p) {
    return p.Heim && p.Gast && p.Heim->Name.getCount() && p.Gast->Name.getCount();
}

Teilnehmer* EishockeyGruppeDok::GetTeilnehmerZumZeichnen(int g, int s) {
    return const_cast<Teilnehmer*>(GetTeilnehmer(g, s));
}

// Der Reiter der K.-o.-Phase steht hinter den Gruppen.
bool EishockeyGruppeDok::SetzeAktTab(int i) {
    if (i < 0 || i > GetAnzahlGruppen()) return false;
    m_D.AktTab = i;
    return true;
}

void EishockeyGruppeDok::MerkeTabellenBereich(SIZE groesse) {
    m_D.Bereich[0] = static_cast<int>(groesse.cx);
    m_D.Bereich[1] = static_cast<int>(groesse.cy);
}

void EishockeyGruppeDok::MerkeGruppenBereich(SIZE groesse) {
    m_D.Ausdehnung[0] = static_cast<int>(groesse.cx);
    m_D.Ausdehnung[1] = static_cast<int>(groesse.cy);
}

bool EishockeyGruppeDok::LehneStandAb(const DelStand& stand) {
    return Verweigere(eingaberegeln::Stand(stand.Heim, stand.Gast));
}

bool EishockeyGruppeDok::TrageStandEin(int g, int m, const DelStand& stand) {
    DelPartie* p = Partie(g, m);
    if (!p || !ImPlan(*p) || LehneStandAb(stand)) return false;
    // Der neue Stand ersetzt den alten in einem Schritt; derselbe noch einmal ändert nichts.
    const DelErgebnis vorher(*p);
    eishockeytabelle::TrageStandEin(*p, stand);
    if (DelErgebnis(*p) == vorher) return false;
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool EishockeyGruppeDok::FindeTeilnehmer(const KvStringW& name, int& g, int& s) const {
    const KvStringW gesucht = teilnehmername::Beschnitten(name.getData());
    g = s = -1;
    if (!gesucht.getCount()) return false;
    for (int gr = 0; gr < GetAnzahlGruppen(); ++gr)
        for (size_t i = 0; i < m_D.Gruppen[gr].Teams.size(); ++i)
            if (teilnehmername::Beschnitten(m_D.Gruppen[gr].Teams[i].Name.getData()) == gesucht) {
                g = gr;
                s = static_cast<int>(i);
                return true;
            }
    return false;
}

bool EishockeyGruppeDok::SetzeLogo(int g, int s, const KvStringW& liste, int icon) {
    return SetzeLogoVon(GetTeilnehmerZumZeichnen(g, s), liste, icon);
}
