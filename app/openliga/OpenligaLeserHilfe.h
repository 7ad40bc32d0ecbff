// Was alle Leser der OpenligaDB-Antworten gleich machen: Texte säubern, Meldungen setzen, die Antwort
// als Ganzes prüfen und eine fertig gelesene Liste in einem Zug an das Ziel hängen.
#pragma once

#include "app/openliga/AntwortText.h"
#include "gantrel/base/KvArray.h"

namespace openligaleser {

constexpr const wchar_t* KeinSpeicher = L"Für die Antwort von OpenligaDB fehlt Speicher. Es wurde nichts übernommen.";

// Leerzeichen an beiden Enden weg, dann auf höchstens grenze Zeichen (0: ohne Grenze).
KvStringW Beschnitten(KvStringW text, size_t grenze);

// Setzt die Meldung, wenn der Aufrufer eine will; immer false.
bool Melde(KvStringW* meldung, const wchar_t* text);

// Die Antwort muss aus genau einem vollständigen Wert bestehen.
bool PruefeWurzel(const AntwortText& t, AntwortWert& wurzel, KvStringW* meldung);

// Ein Objekt, wo Daten erwartet wurden: meist die Fehlermeldung des Dienstes, die dann mitgeht.
bool MeldeFehlerobjekt(const AntwortText& t, const AntwortWert& objekt, KvStringW* meldung);

// Hängt alle Einträge an oder, wenn der Platz fehlt, keinen.
template <class T> bool HaengeAlleAn(KvArray<T>& ziel, const KvArray<T>& neu) {
    if (!ziel.SetGroesse(ziel.GetAnzahlElemente() + neu.GetAnzahlElemente())) return false;
    for (long long i = 0; i < neu.GetAnzahlElemente(); ++i) ziel.AddElement(neu[i]);
    return true;
}

// Eine Antwort, die eine Liste von Objekten ist: eintrag liest eines und sagt, ob es aufgenommen wird.
// An das Ziel kommt alles oder nichts.
template <class T, class Leser>
bool LeseListe(const KvStringA& antwort, KvArray<T>& ziel, KvStringW* meldung, Leser eintrag) {
    AntwortText t(antwort);
    AntwortWert wurzel;
    if (!PruefeWurzel(t, wurzel, meldung)) return false;
    if (wurzel.art == AntwortWert::Objekt) return MeldeFehlerobjekt(t, wurzel, meldung);
    if (wurzel.art != AntwortWert::Liste) return Melde(meldung, L"Die Antwort von OpenligaDB ist keine Liste.");
    KvArray<T> neu;
    size_t zeiger = 0;
    AntwortWert objekt;
    while (t.NaechstesElement(wurzel, zeiger, objekt)) {
        T wert;
        if (objekt.art != AntwortWert::Objekt)
            return Melde(meldung, L"Die Liste von OpenligaDB ist fehlerhaft. Es wurde nichts übernommen.");
        if (eintrag(t, objekt, wert) && neu.AddElement(wert) < 0) return Melde(meldung, KeinSpeicher);
    }
    return HaengeAlleAn(ziel, neu) || Melde(meldung, KeinSpeicher);
}

} // namespace openligaleser
