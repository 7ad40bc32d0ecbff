// DELAbgleich: ein Abgleich der Eishockey-Liga mit OpenLigaDB. Je fälligem Spieltag und je fälliger Stufe
// holt er die geänderten Spiele, bewertet jedes wie ein Ergebnis aus dem Dialog und bucht es in die Daten,
// die ihm das Dokument gibt; geaendert sagt, ob sich etwas zeigte. Zählen, ordnen und es den Ansichten sagen
// tut das Dokument einmal am Ende des Durchgangs.
#pragma once

#include "app/modes/icehockeyleague/DELDaten.h"
#include "app/openliga/OpenligaSpieltag.h"

#include <windows.h>

class DELDok;

class DELAbgleich {
public:
    // Jeder Spieltag, dann jede Stufe; false, wenn die Liga nicht passt, ein Abruf scheiterte oder das
    // Dokument ging.
    static bool Fuehre(DELDok& dok, DELDaten& daten, DELStempel& stempel, const SYSTEMTIME& jetzt,
                       bool& geaendert);

    // Die Anstoßzeiten der offenen Spieltage (höchstens grenze - 1 davon); false, wenn das Dokument ging oder
    // der Durchgang scheiterte.
    static bool PruefeAnstoesse(DELDok& dok, DELDaten& daten, int grenze, bool& geaendert);

private:
    DELAbgleich(DELDok& dok, DELDaten& daten, DELStempel& stempel, const SYSTEMTIME& jetzt, bool& geaendert);

    // false, wenn ein Abruf scheiterte oder das Dokument ging.
    bool Spieltag(int d);
    bool Stufe(int stufe);
    bool TagFaellig(int d) const;
    bool StufeFaellig(int stufe) const;
    void BucheTagesspiel(int d, const matcholgdb& s);
    void BucheSerienspiel(const matcholgdb& s);

    DELDok& m_Dok;
    DELDaten& m_D;
    DELStempel& m_Stempel;
    const SYSTEMTIME& m_Jetzt;
    bool& m_Geaendert;
    openligaspieltag::ImportDienst m_Dienst;
};
