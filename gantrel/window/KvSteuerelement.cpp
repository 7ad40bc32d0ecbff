#include "gantrel/window/KvSteuerelement.h"

#include "gantrel/window/CFenster.h"

bool KvXErzeugeSteuerelement(CFenster& fenster, const wchar_t* klasse, unsigned long stil,
                             unsigned long exStil, int x, int y, int breite, int hoehe, HWND parent,
                             unsigned long long id, const wchar_t* titel) {
    if (static_cast<HWND>(fenster)) return false;
    if (!fenster.AttachKlasse(klasse)) return false;
    return fenster.CreateControl(stil, x, y, breite, hoehe, parent, reinterpret_cast<HMENU>(id), titel,
                                 exStil, &fenster);
}

bool KvXErzeugeSteuerelement(CFenster& fenster, const wchar_t* klasse, unsigned long stil,
                             unsigned long exStil, const KvRect& rect, bool standardBeiLeer, HWND parent,
                             unsigned long long id, const wchar_t* titel) {
    // Leer heißt hier: keine Breite oder keine Höhe. IsRectEmpty sähe schon ein Feld als leer an, das
    // weiter rechts beginnt, als es breit ist.
    if (standardBeiLeer && (rect.right <= 0 || rect.bottom <= 0))
        return KvXErzeugeSteuerelement(fenster, klasse, stil, exStil, CW_USEDEFAULT, CW_USEDEFAULT,
                                       CW_USEDEFAULT, CW_USEDEFAULT, parent, id, titel);
    return KvXErzeugeSteuerelement(fenster, klasse, stil, exStil, rect.left, rect.top, rect.right,
                                   rect.bottom, parent, id, titel);
}

KvStringW KvXSuchtext(CFenster& fenster, unsigned int nachricht) {
    constexpr long long kMax = 512;
    const long long laenge = fenster.SendMessageW(nachricht, 0, 0);
    if (laenge <= 0 || laenge > kMax) return KvStringW();
    // Platz für 512 Zeichen und das Ende: das Steuerelement schreibt ohne Grenze.
    wchar_t puffer[kMax + 1] = {};
    fenster.SendMessageW(nachricht, 0, KvXParam(puffer));
    puffer[kMax] = L'\0';
    return KvStringW(puffer);
}
