// Zeichenvorrat: was alle Ansichten zum Zeichnen leihen, ohne die Anwendung zu kennen: die GDI+-Pinsel,
// Stifte, Schriften und Bilder, die Symbolbilder der Knöpfe, die Logo-Bilderlisten und den
// Teilnehmerspeicher, aus dem Logos und Trefferzahlen kommen. Die Anwendung besitzt das alles und meldet sich
// beim Start als Vorrat an (Setze). Die Zeichenobjekte entstehen erst nach dem ersten Bild mit GDI+: bis
// dahin gibt der Vorrat null, und wer nichts bekommt, zeichnet damit nichts.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvStringW.h"

namespace Gdiplus {
class SolidBrush;
class Pen;
class Font;
class Image;
class ImageAttributes;
} // namespace Gdiplus

class KvImageList;
class TeilnehmerSpeicher;

class Zeichenvorrat {
public:
    virtual ~Zeichenvorrat() = default;

    // Der Vorrat des laufenden Programms; null vor seinem Start und nach seinem Ende.
    static Zeichenvorrat* Get();
    // Die Anwendung meldet sich beim Start an und beim Ende mit null ab.
    static void Setze(Zeichenvorrat* vorrat);

    // ---- Zeichenobjekte, Nummern ab 1; null außerhalb und vor dem Ende des Starts
    virtual Gdiplus::SolidBrush* GetPinsel(int nr) const = 0;
    virtual Gdiplus::Pen* GetStift(int nr) const = 0;
    virtual Gdiplus::Font* GetSchrift(int nr) const = 0;
    virtual Gdiplus::Image* GetBild(int nr) const = 0;
    // Weiß als durchsichtige Farbe, für Bilder auf farbigem Grund.
    virtual Gdiplus::ImageAttributes* GetBildAttribute() const = 0;
    // Die Symbolbilder der Ansichten, 32 und 24 Pixel groß.
    virtual KvImageList& GetBilder32() = 0;
    virtual KvImageList& GetBilder24() = 0;

    // ---- Logos; n ist ein Listenindex (-1: keine Liste), i eine Bildnummer
    virtual int FindeImageListe(const wchar_t* name) const = 0;
    virtual int GetAnzahlIcons(int n) const = 0;
    virtual KvImageList* GetImageListe(int n) const = 0;
    virtual void ZeichneIcon(int n, int i, HDC dc, int x, int y) const = 0;
    // Lässt den Benutzer im Logo-Editor ein Logo für den Teilnehmer name wählen; false bei Abbruch.
    virtual bool WaehleTeilnehmerIcon(const KvStringW& name, KvStringW& imageListName, int& indexIcon) = 0;

    // Der Teilnehmerspeicher: gespeicherte Logos, Namen und Torschützen.
    virtual TeilnehmerSpeicher& GetSpeicher() = 0;
};
