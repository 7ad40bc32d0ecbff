/*
 * Supplies the schedule with the games of an ice hockey document, once for groups and once for
 * knockout rounds. Runden lists the sections together with their index; that index comes back as
 * daten in Zeilen, which builds one row per game. FindeImport leads from a pair of names to the
 * kick-off of a game. Rows and hits carry pointers into the document's games instead of copies, so
 * they are valid only as long as those games stay where they are.
 */
#include "app/modes/icehockey/EishockeyZeitplan.h"

#include "app/modes/icehockey/EishockeyGruppeDok.h"
#include "app/modes/icehockey/EishockeyRundenDok.h"

namespace {

// An open side matches no name, not even an empty one.
bool Gleich(const Teilnehmer* t, const KvStringW& name) {
    return t && teilnehmername::GleicherName(teilnehmername::Beschnitten(t->Name.getData()),
                                             teilnehmername::Beschnitten(name.getData()));
}

ZeitplanZeile Zeile(DelPartie& p, int nummer, const wchar_t* wort) {
    ZeitplanZeile z;
    z.Wort = wort;
    z.Nummer = nummer;
    if (p.Heim) z.Heim = p.Heim->Name;
    if (p.Gast) z.Gast = p.Gast->Name;
    // Points to the game's own fields: whoever writes through it changes the game directly, and
    // the document is not notified here.
    z.Anstoss = {&p.AnstossBekannt, &p.Anstoss};
    return z;
}

} // namespace

// ---------------------------------------------------------------------------------------------- Gruppen

KvDokument* EishockeyGrpZeitplanQuelle::Dokument() {
    return m_pDok;
}

bool EishockeyGrpZeitplanQuelle::HatRunden() {
    return m_pDok && m_pDok->GetAnzahlGruppen() > 0;
}

std::vector<ZeitplanRunde> EishockeyGrpZeitplanQuelle::Runden() {
    std::vector<ZeitplanRunde> runden;
    for (int g = 0; m_pDok && g < m_pDok->GetAnzahlGruppen(); ++g) runden.push_back({EishockeyGruppeDok::GruppenName(g), g});
    return runden;
}

std::vector<ZeitplanZeile> EishockeyGrpZeitplanQuelle::Zeilen(int eintrag, long long daten, bool beimOeffnen) {
    std::vector<ZeitplanZeile> zeilen;
    // Without a selected entry there are rows only on opening; daten then still names the section.
    if (!m_pDok || (eintrag < 0 && !beimOeffnen)) return zeilen;
    const int g = static_cast<int>(daten);
    // GetPartieKaesten ends the loop with null. Rows are numbered from 1, so m = 0 becomes game 1.
    for (int m = 0; DelPartie* p = m_pDok->GetPartieKaesten(g, m); ++m) zeilen.push_back(Zeile(*p, m + 1, L"Partie"));
    return zeilen;
}

// Die Gruppen der Reihe nach, darin das erste Spiel mit genau diesem Heim und Gast.
ZeitplanAnstoss EishockeyGrpZeitplanQuelle::FindeImport(const KvStringW& heim, const KvStringW& gast, int /*abschnitt*/) {
    for (int g = 0; m_pDok && g < m_pDok->GetAnzahlGruppen(); ++g)
        for (int m = 0; DelPartie* p = m_pDok->GetPartieKaesten(g, m); ++m)
            if (Gleich(p->Heim, heim) && Gleich(p->Gast, gast)) return {&p->AnstossBekannt, &p->Anstoss};
    return {};
}

// ---------------------------------------------------------------------------------------------- Runden

KvDokument* EishockeyRndZeitplanQuelle::Dokument() {
    return m_pDok;
}

bool EishockeyRndZeitplanQuelle::HatRunden() {
    return m_pDok && m_pDok->GetAnzahlRunden() > 0;
}

std::vector<ZeitplanRunde> EishockeyRndZeitplanQuelle::Runden() {
    std::vector<ZeitplanRunde> runden;
    for (int r = 0; m_pDok && r < m_pDok->GetAnzahlRunden(); ++r) runden.push_back({m_pDok->GetRunde(r)->Name, r});
    return runden;
}

std::vector<ZeitplanZeile> EishockeyRndZeitplanQuelle::Zeilen(int eintrag, long long daten, bool beimOeffnen) {
    std::vector<ZeitplanZeile> zeilen;
    if (!m_pDok || (eintrag < 0 && !beimOeffnen)) return zeilen;
    const int r = static_cast<int>(daten);
    for (int m = 0; DelPartie* p = m_pDok->GetPartieKaesten(r, false, m); ++m)
        zeilen.push_back(Zeile(*p, m + 1, L"Partie"));
    // The condition only asks whether return legs are played; the end of the list is the null
    // below. Numbering starts again at 1, so return game 1 stands for index 0 of the second list.
    for (int m = 0; m_pDok->GetRueckspiele(); ++m) {
        DelPartie* p = m_pDok->GetPartieKaesten(r, true, m);
        if (!p) break;
        zeilen.push_back(Zeile(*p, m + 1, L"Rückpartie"));
    }
    return zeilen;
}

// Erst die Hinspiele aller Runden (beide Seiten besetzt), dann mit Rückspielen deren zweite Listen.
ZeitplanAnstoss EishockeyRndZeitplanQuelle::FindeImport(const KvStringW& heim, const KvStringW& gast, int /*abschnitt*/) {
    // The list is the outer loop, so a first leg A:B in round 3 is found before a return leg A:B
    // in round 1. Swapping the loops would change which game gets the imported time.
    for (int liste = 0; m_pDok && liste < (m_pDok->GetRueckspiele() ? 2 : 1); ++liste)
        for (int r = 0; r < m_pDok->GetAnzahlRunden(); ++r)
            for (int m = 0; DelPartie* p = m_pDok->GetPartieKaesten(r, liste == 1, m); ++m)
                if (Gleich(p->Heim, heim) && Gleich(p->Gast, gast)) return {&p->AnstossBekannt, &p->Anstoss};
    return {};
}
