// Gemeinsamer Anlegeweg aller Hüllen um Steuerelemente (Knopf, Static, Rollbalken, Eingabefeld, Liste,
// Kombinationsfeld, Rich-Edit, Kopfleiste, Reiter, Datum und Kalender, Schieberegler, Drehknöpfe,
// Fortschritt, Pager, Tastenkürzel, IP-Adresse, Link, Listen- und Baumansicht) und kleine Packhilfen für
// Nachrichtenparameter. Die Hüllen tragen keine Daten in CFenster ein; jede Operation schickt eine
// Nachricht an das Steuerelement und gibt seine Antwort zurück.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvRect.h"
#include "gantrel/base/KvStringW.h"

#include <memory>
#include <new>

class CFenster;

// Nur eine Klasse, die das System kennt, wird zum Klassennamen des Objekts; sonst kein Fenster.
// Ein Objekt, das schon ein Fenster hat, bleibt unverändert. Den Stil nimmt es wie gegeben (WS_CHILD
// fügen die Aufrufer hinzu).
GANTREL_API bool KvXErzeugeSteuerelement(CFenster& fenster, const wchar_t* klasse, unsigned long stil,
                                         unsigned long exStil, int x, int y, int breite, int hoehe,
                                         HWND parent, unsigned long long id, const wchar_t* titel = nullptr);
// Das Rechteck trägt x, y, Breite und Höhe. Mit standardBeiLeer wird ein leeres Rechteck zu
// CW_USEDEFAULT für alle vier Werte.
GANTREL_API bool KvXErzeugeSteuerelement(CFenster& fenster, const wchar_t* klasse, unsigned long stil,
                                         unsigned long exStil, const KvRect& rect, bool standardBeiLeer,
                                         HWND parent, unsigned long long id, const wchar_t* titel = nullptr);

// Suchtext beim Tippen der Listen- und Baumansicht: erst die Länge, dann der Text; leer außerhalb einer
// Suche und über 512 Zeichen.
GANTREL_API KvStringW KvXSuchtext(CFenster& fenster, unsigned int nachricht);

// Zwei Werte in den unteren und oberen 16 Bit eines Parameters.
inline long long KvXPaar(int unten, int oben) {
    return static_cast<long long>(static_cast<unsigned long>(MAKELONG(unten, oben)));
}

// Zeiger und Handles als Nachrichtenparameter.
template <class T> inline long long KvXParam(T* zeiger) {
    return reinterpret_cast<long long>(zeiger);
}
template <class T> inline unsigned long long KvXWParam(T* zeiger) {
    return reinterpret_cast<unsigned long long>(zeiger);
}

// Ein genullter Puffer von n Zeichen für die Antwort eines Steuerelements; null, wenn der Speicher fehlt.
template <class Zeichen> inline std::unique_ptr<Zeichen[]> KvXPuffer(size_t n) {
    return std::unique_ptr<Zeichen[]>(new (std::nothrow) Zeichen[n]());
}
