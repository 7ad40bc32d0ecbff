// Die Hinrunde von Jeder gegen Jeden nach der Kreismethode, für beide Arten (Tore und Sätze): Position 0
// des Kreises bleibt stehen, die übrigen drehen sich nach jedem Spieltag um eins. Bei ungerader Zahl steht
// das Freilos fest vorn, und wer ihm gegenübersteht, hat spielfrei.
#pragma once

#include "gantrel/base/KvArray.h"

struct KreisPaar {
    int Heim;
    int Gast;
};

// Die Paare der Hinrunde für n Teilnehmer (Indizes 0 bis n - 1), Spieltag für Spieltag, je n / 2 Paare:
// n - 1 Spieltage bei geradem n, n bei ungeradem. Leer für n < 2 oder wenn der Speicher fehlt.
KvArray<KreisPaar> ErzeugeKreisplan(int n);
