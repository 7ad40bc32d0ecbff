/*
 * Checks a pairing against the other matches of its matchday and fills a match afresh. Stimmt asks
 * the rule for the two sides first, then SpieltSonst for both teams; callers enter the pairing
 * into Heim and Gast beforehand.
 */
#include "app/modes/roundrobin/JgJPaarungen.h"

#include "app/shell/records/EingabeRegeln.h"

bool JgJPaarungen::SpieltSonst(int partie, const Teilnehmer* t) const {
    // Integer division finds the first match of the matchday: with 3 per matchday, match 7 gives
    // 6, so 6 and 8 are compared.
    const int erstes = partie / JeSpieltag * JeSpieltag;
    for (int i = erstes; i < erstes + JeSpieltag && i < static_cast<int>(Heim.size()); ++i)
        if (i != partie && (Heim[i] == t || Gast[i] == t)) return true;
    return false;
}

bool JgJPaarungen::Stimmt(int partie, KvStringW& grund) const {
    const Teilnehmer* h = Heim[partie];
    const Teilnehmer* g = Gast[partie];
    grund = eingaberegeln::Seiten(h, g);
    if (grund.getCount()) return false;
    for (const Teilnehmer* t : {h, g}) {
        if (!t || !SpieltSonst(partie, t)) continue;
        grund = eingaberegeln::SpieltSchon(t->Name, partie / JeSpieltag + 1);
        return false;
    }
    return true;
}

void JgJPaarungen::Besetze(Partie& p, Teilnehmer* heim, Teilnehmer* gast, const importtext::Spielzeile& s) {
    Partie leer;
    leer.GruppenIndex = 0;
    leer.ZweiterIndex = 0;
    p = leer;
    p.Heim = heim;
    p.Gast = gast;
    p.AnstossBekannt = true;
    p.Anstoss = s.Anstoss();
}
