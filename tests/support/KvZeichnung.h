// Was eine Ansicht zeichnet, ohne Pixel zu vergleichen: solange eine Zeichnung lebt, schreibt sie jeden Text
// mit Schrift, Rahmen und Farbe mit, jedes Bild mit seinem Rahmen und jede Form (Rechteck, Rahmen, Linie,
// Fläche) mit Rahmen und Farbe. Sie hängt sich dafür in die Einsprünge von GDI+ und GDI im Testprogramm und
// in Gantrel.dll; gezeichnet wird weiter echt. Mitgeschrieben wird nur, was auf dem Faden der Zeichnung
// geschieht.
#pragma once

#include "gantrel/base/KvBasis.h"

#include <objidl.h>
#include <gdiplus.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvtest {

struct ZeichenSchrift {
    std::wstring name;
    float punkt = 0;   // Größe in Punkt (bei GDI aus der Höhe im DC)
    int gewicht = 400; // 700: fett
    bool kursiv = false;
    bool Fett() const { return gewicht >= 700; }
};

struct Gezeichnet {
    enum Art { Text, Bild, Rechteck, Rahmen, Linie, Flaeche };
    Art art = Text;
    std::wstring text;
    ZeichenSchrift schrift;
    // In den Koordinaten, in denen die Ansicht zeichnet: bei GDI+ vor der Welttransformation (bei rollenden
    // Plänen Inhaltskoordinaten), bei GDI die logischen des DCs. Bei GDI+ der Rahmen des Texts, den die
    // Ansicht übergab (ohne Ausdehnung: der Punkt); bei GDI-Text der Rahmen, den der Text braucht, oder der
    // von DrawText. Eine Linie: von (X, Y) um (Width, Height).
    Gdiplus::RectF rahmen;
    Gdiplus::RectF geraet; // derselbe in Gerätepunkten (Client-Koordinaten des gezeichneten DCs)
    Gdiplus::ARGB farbe = 0;
    bool einfarbig = false; // farbe gilt: einfarbiger Pinsel oder Stift, Textfarbe bei GDI
    const void* bild = nullptr; // Bild: GDI+-Bild, Bilderliste oder Icon
    int nummer = -1;            // Bild aus einer Bilderliste: sein Index
    bool gdi = false;           // über GDI gezeichnet, nicht GDI+
    // Text über GDI+: die Breite, die er in seiner Schrift auf einer Zeile braucht, ob das Format ihn am Rahmen
    // abschneidet (ohne StringFormatFlagsNoClip; Wine hält sich nicht immer daran) und der Schnitt der
    // Zeichenfläche (wie rahmen; ohne Schnitt riesig). So zeigt ein Test, dass ein langer Text in seinen Kasten
    // passt oder sichtbar beschnitten wird, statt über den Nachbarn zu laufen.
    float breite = 0;
    bool beschnitten = false;
    Gdiplus::RectF schnitt;
};

class Zeichnung {
public:
    Zeichnung();
    ~Zeichnung();
    Zeichnung(const Zeichnung&) = delete;
    Zeichnung& operator=(const Zeichnung&) = delete;

    const std::vector<Gezeichnet>& Alles() const { return m_Alles; }
    std::vector<Gezeichnet> Von(Gezeichnet::Art art) const;
    std::vector<Gezeichnet> Texte() const { return Von(Gezeichnet::Text); }
    void Leere() { m_Alles.clear(); }

    // Der erste Text genau so; nullptr, wenn keiner.
    const Gezeichnet* Text(const std::wstring& text) const;
    // Alle Texte, die teil enthalten.
    std::vector<Gezeichnet> TexteMit(const std::wstring& teil) const;
    // Alle Texte, deren Rahmen ganz in bereich liegt (Koordinaten wie rahmen).
    std::vector<Gezeichnet> TexteIn(const Gdiplus::RectF& bereich) const;
    // Ob text geschrieben wurde, wenn verlangt mit der linken oberen Ecke seines Rahmens bei (x, y).
    bool Hat(const std::wstring& text) const { return Text(text) != nullptr; }
    bool Hat(const std::wstring& text, float x, float y) const;
    // Alle Texte, eine Zeile je Text mit Rahmen und Schrift: für Meldungen, wenn etwas fehlt.
    std::string Liste() const;

    // Wie lange die echten Aufrufe dauerten, in ms: Texte, Bilder, Formen (für Messprogramme; der Rest eines
    // Neuzeichnens ist, was die Ansicht sonst tut: messen, Schriften und Pinsel, Steuerelemente, Kopieren).
    double ZeitMs(Gezeichnet::Art art) const;

    // Von den Einsprüngen gerufen.
    void Nimm(const Gezeichnet& g) { m_Alles.push_back(g); }
    void Stoppe(Gezeichnet::Art art, long long takte);

private:
    std::vector<Gezeichnet> m_Alles;
    long long m_Takte[3] = {}; // Text, Bild, Form
    Zeichnung* m_Vorher;
};

// Ein Text, den eine Ansicht zeichnen soll, für Tabellen von Fällen: Größe in Punkt, fett oder nicht, die
// linke obere Ecke seines Rahmens (wie Gezeichnet::rahmen); mittig: x von der Mitte der Ansicht aus. Was
// nicht zählt: Keine.
struct SollText {
    static constexpr float Keine = -1e9f;
    const wchar_t* text;
    float punkt = Keine;
    int fett = -1; // 0 oder 1; -1: egal
    float x = Keine, y = Keine;
    bool mittig = false;
};

// Prüft jeden Text der Liste gegen die Zeichnung: es gibt ihn, und einer davon hat Größe, Gewicht und Ecke
// wie verlangt (auf einen halben Punkt/Pixel genau). Fehlt einer, steht die ganze Liste in der Meldung.
void PruefeTexte(const Zeichnung& zeichnung, const std::vector<SollText>& soll, float mitte = 0);

// Zeichnet das Fenster samt Kindfenstern sofort neu, auf diesem Faden.
void ZeichneNeu(HWND fenster);

// ---- Ganze Rahmen und Formen, für Ansichten mit festen Maßen (Spielkästen, Torlisten).
// Die Familie, die GDI+ für name wirklich nimmt (unter Wine ersetzt, etwa Verdana).
std::wstring EchteFamilie(const wchar_t* name);
// Der Text genau so, in dieser Schrift (Familie, Größe, Gewicht) und diesem Rahmen (wie Gezeichnet::rahmen,
// auf einen halben Pixel genau). Sonst steht in der Meldung, was gezeichnet wurde.
::testing::AssertionResult HatText(const Zeichnung& zeichnung, const std::wstring& text,
                                   const ZeichenSchrift& schrift, const Gdiplus::RectF& rahmen);
// Eine Form der Art (Rechteck: gefüllt, Rahmen: umrandet) mit genau diesem Rahmen und dieser Farbe.
::testing::AssertionResult HatForm(const Zeichnung& zeichnung, Gezeichnet::Art art, const Gdiplus::RectF& rahmen,
                                   Gdiplus::ARGB farbe);
// Ein Bild aus einer Bilderliste (ihr Index nummer) mit der linken oberen Ecke bei (x, y).
::testing::AssertionResult HatSymbol(const Zeichnung& zeichnung, int nummer, float x, float y);
// Alle Formen der Art in dieser Farbe (etwa: ob ein offenes Spiel keinen Rand bekam).
std::vector<Gezeichnet> FormenIn(const Zeichnung& zeichnung, Gezeichnet::Art art, Gdiplus::ARGB farbe);

} // namespace kvtest
