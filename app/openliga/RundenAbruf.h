// RundenAbruf: der Gang der K.-o.-Runden (ein Spiel, Hin- und Rückspiel, Sätze) über ihre Einträge gegen eine
// Liga bei OpenligaDB, einmal für alle drei. Eintrag i (eine Runde oder ein Hin- bzw. Rückspiel-Eintrag)
// gehört zur Gruppe i der Liga. Der Gang holt den Spieltag jedes offenen Eintrags und gibt ihn der Art: was
// sie daraus füllt (Rückspiele spiegeln, Sätze) oder welches ihrer Spiele einen Anstoß bekommt, bleibt bei ihr.
//
// Jeder Abruf kann dauern, und das Dokument kann währenddessen gehen: nach jedem Abruf zählt zuerst das
// Lebenszeichen; ist es ab, endet der Gang mit false, ohne noch etwas anzufassen.
#pragma once

#include "app/openliga/OpenligaDurchgang.h"
#include "app/openliga/OpenligaSpieltag.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <cstring>
#include <ctime>
#include <memory>

namespace rundenabruf {

// Die Liga eines Dokuments: ihr Pfad, ihre Gruppen (Gruppe i speist Eintrag i) und das Lebenszeichen.
struct Liga {
    const KvStringW& Pfad;
    const KvArray<GroupData>& Gruppen;
    std::weak_ptr<int> Lebt;
};

// Wie die Wahl einer Liga und die Prüfung ihrer Teams ausgingen.
enum class LigaWahl {
    Weiter,      // gewählt, die Teams passen (oder ein Unterschied zählt nicht)
    Keine,       // keine Liga gewählt: nichts geschah
    Weg,         // das Dokument ging während der Prüfung
    Beanstandet, // der Durchgang hat etwas zu sagen (Abruf gescheitert oder nicht lesbar)
    Falsch       // die Teams der Liga passen nicht zum Plan
};

// Was nach der Wahl einer Liga geprüft wird: ob ihre Teams zum Plan passen müssen (eine K.-o.-Phase nimmt
// die Liga ihres Wirts ungeprüft) und ob ein Unterschied zählt (ein Plan mit Vorrunde nimmt fremde Teams auf).
struct Pruefung {
    bool Teams = true;
    bool UnterschiedZaehlt = true;
};

// Für ein Dokument ohne Liga: waehle() lässt sie wählen und legt sie ab (false: keine gewählt), pruefe()
// vergleicht ihre Teams mit dem Plan (true: sie passen). Eine gewählte Liga ist eine Änderung (geaendert) und
// bleibt auch, wenn die Teams nicht passen.
template <class Waehle, class Pruefe>
LigaWahl WaehleUndPruefe(const std::weak_ptr<int>& lebt, const Pruefung& wie, Waehle waehle, Pruefe pruefe,
                         bool& geaendert) {
    if (!waehle()) return LigaWahl::Keine;
    geaendert = true;
    if (!wie.Teams) return LigaWahl::Weiter;
    const bool passt = pruefe();
    if (lebt.expired()) return LigaWahl::Weg;
    const OpenligaDurchgang* d = OpenligaDurchgang::Aktuell();
    if (d && d->HatMeldung()) return LigaWahl::Beanstandet;
    return passt || !wie.UnterschiedZaehlt ? LigaWahl::Weiter : LigaWahl::Falsch;
}

// Nach der Ligawahl von "Check Runden": true, wenn es weitergeht. Sonst ist gesagt, was zu sagen war: ende()
// bei einem beanstandeten Durchgang und bei Teams, die nicht passen, dazu dann falsch().
template <class Ende, class Falsch> bool WeiterNachWahl(LigaWahl wahl, Ende ende, Falsch falsch) {
    if (wahl == LigaWahl::Weiter) return true;
    if (wahl == LigaWahl::Beanstandet || wahl == LigaWahl::Falsch) ende();
    if (wahl == LigaWahl::Falsch) falsch();
    return false;
}

// Der Spieltag von Eintrag i. false, wenn der Abruf scheiterte (leben sagt, ob das Dokument noch da ist).
inline bool HoleEintrag(const Liga& liga, int i, KvArray<matcholgdb>& spiele, bool& leben) {
    const bool geholt =
        openligaspieltag::HoleSpieltag(liga.Pfad, openligaspieltag::GruppenNummer(liga.Gruppen[i]), spiele);
    leben = !liga.Lebt.expired();
    return geholt;
}

// Füllt die offenen Einträge 0 .. anzahl - 1: offen(i) sagt, ob Eintrag i zu holen ist, fuelle(i, spiele)
// übernimmt seinen Spieltag. Ein gescheiterter Abruf beendet den Durchgang und damit den Gang; einer, den der
// Durchgang nur beanstandet, lässt den Eintrag aus. false: das Dokument ging.
template <class Offen, class Fuelle> bool FuelleOffene(const Liga& liga, int anzahl, Offen offen, Fuelle fuelle) {
    const OpenligaDurchgang* d = OpenligaDurchgang::Aktuell();
    for (int i = 0; i < anzahl && !(d && d->Gescheitert()); ++i) {
        if (!offen(i)) continue;
        KvArray<matcholgdb> spiele;
        bool leben = true;
        const bool geholt = HoleEintrag(liga, i, spiele, leben);
        if (!leben) return false;
        if (geholt) fuelle(i, spiele);
    }
    return true;
}

// Die Anstöße der offenen Einträge: jedes Spiel ihres Spieltags geht an anstoss(i, spiel), die Art sucht ihr
// Spiel dazu. Ein Abruf, den der Durchgang nur beanstandet, lässt den Eintrag aus; ein gescheiterter beendet
// die Prüfung mit false, ebenso ein Dokument, das ging.
template <class Offen, class Anstoss> bool PruefeAnstoesse(const Liga& liga, int anzahl, Offen offen, Anstoss anstoss) {
    for (int i = 0; i < anzahl; ++i) {
        if (!offen(i)) continue;
        KvArray<matcholgdb> spiele;
        bool leben = true;
        const bool geholt = HoleEintrag(liga, i, spiele, leben);
        if (!leben) return false;
        if (!geholt) {
            const OpenligaDurchgang* d = OpenligaDurchgang::Aktuell();
            if (d && !d->Gescheitert()) continue;
            return false;
        }
        for (long long k = 0; k < spiele.GetAnzahlElemente(); ++k) anstoss(i, spiele[k]);
    }
    return true;
}

// Übernimmt den Anstoß eines Dienstspiels in ein Spiel; true, wenn er neu oder anders ist (dann ist das eine
// Änderung des Dokuments, sonst ginge er beim Speichern verloren).
template <class Spiel> bool UebernimmAnstoss(const matcholgdb& s, Spiel& p) {
    const tm vorher = p.Anstoss;
    const bool bekannt = p.AnstossBekannt;
    openligaspieltag::UebernimmAnstoss(s, p.Anstoss);
    p.AnstossBekannt = true;
    return !bekannt || std::memcmp(&vorher, &p.Anstoss, sizeof(tm)) != 0;
}

} // namespace rundenabruf
