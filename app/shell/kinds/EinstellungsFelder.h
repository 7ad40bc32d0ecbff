// EinstellungsFelder: die Werte des Dialogs "Einstellungen", wie eine Art sie füllt und übernimmt. Der Dialog
// des Programms (DialogEinstellungen) trägt sie; eine Art kennt nur die Felder, nicht den Dialog.
#pragma once

#include "gantrel/base/KvStringW.h"

struct EinstellungsFelder {
    KvStringW Titel;
    KvStringW Bezeichnung1;
    KvStringW Bezeichnung2;
    KvStringW FensterTitel; // ersetzt die Überschrift, wenn nicht leer
    KvStringW OpenligaImport;
    int PunkteSieg = 0;
    int PunkteUnentschieden = 0;
    int PunkteOTS = 2;
    int PunkteOTN = 1;
    int PunktePS = 2;
    int PunktePN = 1;
    int BestOfPre = 3;
    int BestOfPlayoff = 7;
    int Halbzeit = 45;
    int Spielzeit = 90;
};
