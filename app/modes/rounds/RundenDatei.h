// Was beide Dateien der Runden gleich schreiben und lesen: die Torliste eines Spiels, als Anzahl (64 Bit)
// und je Tor die Marken, Zeilen- und Löschkasten, Schütze, Minute, Seite und Stand.
#pragma once

#include "app/shell/kinds/DateiLeser.h"
#include "app/shell/kinds/TurnierDokument.h"
#include "app/shell/records/Trefferliste.h"

#include "gantrel/base/KvDateiStream.h"

namespace rundendatei {

constexpr long long MaxTore = 1000;
constexpr size_t MinTor = 3 + 32 + 2 * 2 + 12;

inline void SchreibeTore(KvDateiStream& a, const KvArray<Trefferliste>& tore, bool& ok) {
    a << static_cast<long long>(tore.GetAnzahlElemente());
    for (long long i = 0; i < tore.GetAnzahlElemente(); ++i) {
        const Trefferliste& t = tore[i];
        a << t.Eigentor << t.Elfmeter << t.Nachspielzeit << t.ZeilenBox << t.LoeschBox;
        ok = TurnierDokument::SchreibeText(a, t.Torschuetze) && ok;
        ok = TurnierDokument::SchreibeText(a, t.Minute) && ok;
        a << t.Seite << t.StandHeim << t.StandGast;
    }
}

inline void LeseTore(DateiLeser& l, KvArray<Trefferliste>& tore) {
    long long anzahl = 0;
    if (!l.LeseAnzahl(anzahl, MaxTore, MinTor)) return;
    // Genau so viel Platz wie Tore: die Liste wüchse sonst in Zwanzigerschritten, jedes Tor neu angelegt.
    if (anzahl > 0 && !tore.SetGroesse(anzahl)) l.SetFehler();
    for (long long i = 0; i < anzahl && l.Ok(); ++i) {
        Trefferliste t;
        l >> t.Eigentor >> t.Elfmeter >> t.Nachspielzeit >> t.ZeilenBox >> t.LoeschBox >> t.Torschuetze >>
            t.Minute >> t.Seite >> t.StandHeim >> t.StandGast;
        if (tore.AddElement(t) < 0) l.SetFehler();
    }
}

} // namespace rundendatei
