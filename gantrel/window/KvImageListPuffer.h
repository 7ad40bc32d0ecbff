// KvImageListPuffer: die Bilder einer Bildliste fertig gemischt (vormultipliziertes Alpha) in einem Speicher-DC,
// einmal je Bild und Zeichenart. Eine Ansicht zeichnet viele Logos und Zeichen je Bild; ImageList_DrawEx legt
// für jedes eigene DCs an, was unter Wine jedes Mal mehrere Anfragen an den Server kostet. Aus dem Puffer ist
// es ein GdiAlphaBlend.
#pragma once

#include "gantrel/base/KvBasis.h"

#include <commctrl.h>

class GANTREL_API KvImageListPuffer {
public:
    // Zeichnet wie ImageList_DrawEx in einen Speicher-DC, in Originalgröße, normal oder transparent; false,
    // wenn der Puffer das nicht kann (anderer DC, andere Größe oder Art): dann zeichnet der Aufrufer selbst.
    static bool Zeichne(HIMAGELIST liste, int index, HDC dc, int x, int y, int dx, int dy, COLORREF grund,
                        COLORREF vorn, UINT stil);
    // Nach jeder Änderung einer Liste und vor ihrer Freigabe.
    static void Vergiss(HIMAGELIST liste);
    // Welches Bild der DC quelle des Puffers ab Zeile qy zeigt: Liste und Index (für die Mitschrift der Tests).
    static bool WasZeigt(HDC quelle, int qy, HIMAGELIST& liste, int& index);
};
