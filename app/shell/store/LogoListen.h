// LogoListen: was der Logo-Editor an den Logo-Bilderlisten des Programms liest und ändert. Die Anwendung hält
// die Listen, meldet, was misslingt, und sagt den anderen Instanzen, dass sie gespeichert hat; den Editor
// legt sie selbst an und gibt sich ihm als diese Schnittstelle mit. n ist ein Listenindex, i eine Bildnummer.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvStringW.h"

class KvImageList;

class LogoListen {
public:
    virtual ~LogoListen() = default;

    virtual int GetAnzahlImageListen() const = 0;
    virtual KvStringW GetImageListenName(int n) const = 0;
    virtual int FindeImageListe(const wchar_t* name) const = 0;
    virtual KvImageList* GetImageListe(int n) const = 0;
    virtual int GetAnzahlIcons(int n) const = 0;

    // Legt eine leere Liste an; ein doppelter oder unerlaubter Name wird gemeldet und gibt false.
    virtual bool NeueImageListe(const wchar_t* name) = 0;
    virtual bool LoescheImageListe(int n) = 0;
    // Der Index des neuen Bilds oder -1.
    virtual int FuegeIconHinzu(int n, HBITMAP bild) = 0;
    virtual bool ErsetzeIcon(int n, int i, HBITMAP bild) = 0;
    // Schreibt alle Listen und sagt es den anderen Instanzen; eine Meldung, wenn nicht alles ging.
    virtual bool SpeichereImageListen() = 0;
};
