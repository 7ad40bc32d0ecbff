/*
 * Draws one match box in layers: picture first, then texts and frame. Zeichne derives everything
 * from the Inhalt it is given and keeps no state between calls. Zustandszeile builds the line
 * above the box, and RundRahmen draws the frame for a finished or running match. Later calls paint
 * over earlier ones, so their order matters.
 */
#include "app/modes/knockout/KOSpielKasten.h"

namespace kokasten {

KvStringW Zustandszeile(const Inhalt& k) {
    // Fertig wins over Laeuft, here and in the choice of frame. Without a date the line ends after
    // the label: match 5 while running gives "Partie 005 läuft - Datum: ".
    const wchar_t* wort = k.Fertig ? L"fertig" : k.Laeuft ? L"läuft" : L"offen";
    KvStringW zeile;
    if (k.DatumGesetzt)
        zeile.Format(L"Partie %03d %ls - Datum:%02d.%02d.%04d  Zeit:%02d:%02d", k.Nummer, wort, k.Anstoss.tm_mday,
                     k.Anstoss.tm_mon, k.Anstoss.tm_year, k.Anstoss.tm_hour, k.Anstoss.tm_min);
    else
        zeile.Format(k.Fertig ? L"Partie %03d %ls - Zeit: " : L"Partie %03d %ls - Datum: ", k.Nummer, wort);
    return zeile;
}

void RundRahmen(Gdiplus::Graphics& g, Gdiplus::Pen* stift, float x, float y, float w, float h, float r) {
    if (!stift) return;
    Gdiplus::GraphicsPath pfad;
    const float d = 2 * r;
    // The arcs run clockwise from the top left corner. AddArc joins each to the one before with a
    // straight line, and CloseFigure adds the left side. For 230 x 60 and r = 10, d is 20 and the
    // right arcs start at x + 210.
    pfad.AddArc(x, y, d, d, 180, 90);
    pfad.AddArc(x + w - d, y, d, d, 270, 90);
    pfad.AddArc(x + w - d, y + h - d, d, d, 0, 90);
    pfad.AddArc(x, y + h - d, d, d, 90, 90);
    pfad.CloseFigure();
    g.DrawPath(stift, &pfad);
}

void Zeichne(Gdiplus::Graphics& g, const Inhalt& k, const Mittel& m) {
    using Gdiplus::RectF;
    using Gdiplus::StringAlignmentCenter;
    using Gdiplus::StringAlignmentNear;
    const float x = k.X, y = k.Y;
    if (m.Bild) g.DrawImage(m.Bild, RectF(x, y, Breite, Hoehe));
    KvStringW nummer;
    nummer.Format(L"%.3d", k.Nummer);
    Schreibe(g, nummer, m.Schrift, RectF(x, y, 30, 60), StringAlignmentCenter, StringAlignmentCenter, m.Text);
    Schreibe(g, Zustandszeile(k), m.Schrift, RectF(x, y - 32, 230, 40), StringAlignmentNear, StringAlignmentNear,
             m.Text);
    if (k.Fertig)
        RundRahmen(g, m.Fertig, x, y, Breite, Hoehe, 10);
    else if (k.Laeuft)
        RundRahmen(g, m.Laeuft, x, y, Breite, Hoehe, 10);
    // Fills the same rectangle the name is written into below, so it must come before the text or
    // it would cover it.
    if (m.Hover && k.Hover == 1) g.FillRectangle(m.Hover, RectF(x + 31, y + 2, 84, 27));
    if (m.Hover && k.Hover == 2) g.FillRectangle(m.Hover, RectF(x + 130, y + 2, 84, 27));
    Schreibe(g, k.NameA, m.Schrift, RectF(x + 31, y + 2, 84, 27), StringAlignmentNear, StringAlignmentNear, m.Text);
    Schreibe(g, k.NameB, m.Schrift, RectF(x + 130, y + 2, 84, 27), StringAlignmentNear, StringAlignmentNear, m.Text);
    // Ein Spiel ohne Ergebnis trägt -1:-1; gezeigt wird dann "-". Sonst steht der Stand, wie er ist, auch ein
    // Zwischenstand unter 0 oder über 999 (das Feld fasst jede Zahl).
    KvStringW stand;
    if (k.ToreA == -1 && k.ToreB == -1)
        stand = L"- : -";
    else
        stand.Format(L"%d : %d", k.ToreA, k.ToreB);
    Schreibe(g, stand, m.Schrift, RectF(x + 30, y + k.StandAbstand, 200, 11), StringAlignmentCenter,
             StringAlignmentCenter, m.Text);
    Schreibe(g, k.Verweis, m.Schrift, RectF(x + 30, y + 30, 200, 11), StringAlignmentCenter, StringAlignmentCenter,
             m.Text);
}

} // namespace kokasten
