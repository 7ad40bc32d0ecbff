// Kleine Records anderer Teile: eine benannte Logo-Bildliste des Bildlistenspeichers, eine Zeile des
// Teilnehmer-Editors und ein Ergebnisfenster, das eine KO-Baum-Ansicht geöffnet hat.
#pragma once

#include "gantrel/base/KvStringW.h"

class CFenster;
class KvImageList;

// Die Bildliste selbst legt der Bildlistenspeicher an und gibt sie frei; der Record kennt sie nur.
struct IMGLST {
    KvStringW Name;                        // Dateiname der Liste ohne Endung
    KvImageList* pBildliste = nullptr;
};

// Eine Zeile des Teilnehmer-Editors.
struct TlnBearbeiten {
    KvStringW Name;
    long long Index = 0;                   // Stelle des Teilnehmers in der Liste des Dokuments
    bool NameGeaendert = false;
    bool Entfernen = false;

    // Ein geänderter Name gewinnt: entfernt wird nur eine Zeile, deren Name gleich blieb.
    bool WirdEntfernt() const { return !NameGeaendert && Entfernen; }
};

// Liegt in einer KvListe; Einträge gelten als gleich, wenn Objekt und Handle gleich sind.
struct KOERGEBNISFENSTER {
    CFenster* pFenster = nullptr;
    HWND hwnd = nullptr;
};
