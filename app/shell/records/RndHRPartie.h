// RndHRPartie: ein Spiel der Runden mit Hin- und Rückspiel, dessen Seiten Teilnehmernummern sind. Auch der
// OpenligaDB-Plan hält seine Spiele so (Heim und Gast sind dort Indizes in seine Teams). Der Record beginnt
// ganz null mit leerer Torliste; Kopien kopieren jedes Feld und die Torliste Element für Element.
#pragma once

#include "app/shell/records/Trefferliste.h"

#include "gantrel/base/KvArray.h"

#include <objidl.h>
#include <gdiplus.h>

#include <ctime>

struct RndHRPartie {
    int Heim = 0; // -1: leere Seite (im OpenligaDB-Plan: Name nicht unter den Teams)
    int Gast = 0;
    Gdiplus::RectF Rechteck;
    int ToreHeim = 0;
    int ToreGast = 0;
    int ZusatzHeim = 0;
    int ZusatzGast = 0;
    bool Fertig = false;
    bool Laeuft = false;
    bool AnstossBekannt = false;
    bool PaarungEntschieden = false; // OpenligaDB-Plan: regulär entschieden (kein Elfmeterschießen)
    bool NachEntscheidung = false;   // OpenligaDB-Plan: nach Elfmeterschießen (" n.E.")
    bool NachLos = false;
    bool Maskiert = false;
    tm Anstoss{}; // Monat 1 bis 12, volles Jahr
    bool TrefferOffen = false;
    bool TrefferAuswahl = false;
    Gdiplus::RectF TrefferRechteck;
    Gdiplus::RectF TrefferKnopf;
    Gdiplus::RectF BildRechteck1;
    Gdiplus::RectF BildRechteck2;
    KvArray<Trefferliste> Treffer{20};
};
