// AnstossPruefung: wie ein Plan mit Fußballspielen (Partie) seine Anstoßzeiten mit einer OpenligaDB-Liga
// abgleicht, Spieltag für Spieltag. Ein Spieltag zählt mit einem offenen Spiel beider Teams; beim grenze-ten
// zählenden endet die Prüfung. Eine Antwort, die sich nicht lesen ließ, überspringt ihren Spieltag (der
// Durchgang hat sie beanstandet); ein gescheiterter Abruf beendet die Prüfung.
#pragma once

#include "app/openliga/OpenligaDurchgang.h"
#include "app/openliga/OpenligaSpieltag.h"
#include "app/shell/records/Partie.h"

#include <cstring>
#include <memory>

namespace anstosspruefung {

// Die Schleife darunter für jede Art von Spiel: holt jeden Spieltag t (ab 0) mit offen(t) bis zum
// grenze-ten (ausschließlich) und gibt jedes Dienstspiel an jeSpiel(t, dienstspiel). false: abgebrochen.
template <class Dok, class Offen, class JeSpiel>
bool JeOffenerTag(const Dok& dok, const KvStringW& ligaPfad, int tage, int grenze, Offen&& offen,
                  JeSpiel&& jeSpiel) {
    const std::weak_ptr<int> lebt = dok.GetLebenszeichen();
    int gezaehlt = 0;
    for (int t = 0; t < tage; ++t) {
        if (!offen(t)) continue;
        if (++gezaehlt >= grenze) return true;
        KvArray<matcholgdb> spiele;
        const bool geholt = openligaspieltag::HoleSpieltag(ligaPfad, t + 1, spiele);
        if (lebt.expired()) return false;
        if (!geholt) {
            const OpenligaDurchgang* durchgang = OpenligaDurchgang::Aktuell();
            if (durchgang && !durchgang->Gescheitert()) continue;
            return false;
        }
        for (long long k = 0; k < spiele.GetAnzahlElemente(); ++k) jeSpiel(t, spiele[k]);
    }
    return true;
}

// offen(t): ob Spieltag t (ab 0) ein offenes Spiel beider Teams hat; finde(dienstspiel): das Spiel des Plans
// oder null. Nur ein offenes Spiel beider Teams nimmt den Anstoß des Dienstes; geaendert wird gesetzt, wenn
// sich einer änderte. false: abgebrochen (Abruf gescheitert oder das Dokument ging während des Abrufs).
template <class Dok, class Offen, class Finde>
bool Pruefe(const Dok& dok, const KvStringW& ligaPfad, int tage, int grenze, Offen&& offen, Finde&& finde,
            bool& geaendert) {
    return JeOffenerTag(dok, ligaPfad, tage, grenze, offen, [&](int, const matcholgdb& s) {
        Partie* p = finde(s);
        if (!p || p->Fertig || !p->Heim || !p->Gast) return;
        const tm vorher = p->Anstoss;
        geaendert = geaendert || !p->AnstossBekannt || std::memcmp(&vorher, &s.matchDateTime, sizeof(tm)) != 0;
        p->AnstossBekannt = true;
        p->Anstoss = s.matchDateTime;
    });
}

} // namespace anstosspruefung
