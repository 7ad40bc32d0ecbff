// Koordinatenwerte der Bibliothek: Punkt, Größe und Rechteck mit genau dem Aufbau von POINT, SIZE und
// RECT, dazu die Umwandlungen in die GDI+-Werte. Nach GDI+ und zurück wird Feld für Feld kopiert
// (left/X, top/Y, right/Width, bottom/Height): ein solches KvRect trägt dann Breite und Höhe in right und
// bottom, es wird nichts umgerechnet.
//
// Vergleiche gelten nur, wenn sie für JEDE Komponente gelten: != ist also nur 1, wenn alle Werte
// verschieden sind, <= nur, wenn keine Komponente größer ist.
#pragma once

#include "gantrel/base/KvBasis.h"

#include <gdiplus.h>

class KvRect;

class GANTREL_API KvPoint : public tagPOINT {
public:
    KvPoint();
    KvPoint(long nx, long ny);
    KvPoint(const POINT& pt);
    KvPoint(const SIZE& sz);
    KvPoint(const KvPoint& pt) = default;

    KvPoint& operator=(const KvPoint& pt);
    void operator=(const POINTS& pt);
    void operator=(const RECT& rc);
    void operator=(const SIZE& sz);
    void operator=(const Gdiplus::PointF& pt);

    int operator==(const POINT& pt) const;
    int operator!=(const POINT& pt) const;
    int operator<(const POINT& pt) const;
    int operator<=(const POINT& pt) const;
    int operator>(const POINT& pt) const;
    int operator>=(const POINT& pt) const;

    KvPoint operator+(const POINT& pt) const;
    KvPoint operator+(const SIZE& sz) const;
    KvPoint operator+(const RECT& rc) const;
    KvPoint operator-(const POINT& pt) const;
    KvPoint operator-(const SIZE& sz) const;
    KvPoint operator-(const RECT& rc) const;
    KvPoint operator-() const;

    void operator+=(const POINT& pt);
    void operator+=(const SIZE& sz);
    void operator-=(const POINT& pt);
    void operator-=(const SIZE& sz);
    // Ändert left/top-Anteil und liefert den neuen Punkt zusätzlich als Wert.
    KvPoint operator+=(const RECT& rc);
    KvPoint operator-=(const RECT& rc);

    void Add(long a, long b);
    void Sub(long a, long b);
    void Mul(long a, long b);
    void SetPoint(long a, long b);
    int PtinRect(const KvRect& rc) const;
    void SetGdiplusPointF(Gdiplus::PointF& pt) const;
};

class GANTREL_API KvSize : public tagSIZE {
public:
    KvSize();
    KvSize(long ncx, long ncy);
    KvSize(const POINT& pt);
    KvSize(const SIZE& sz);
    KvSize(const KvSize& sz) = default;
    KvSize(const RECT& rc); // Breite und Höhe des Rechtecks

    KvSize& operator=(const KvSize& sz);
    void operator=(const POINT& pt);
    void operator=(const SIZE& sz);
    void operator=(const RECT& rc);
    void operator=(const Gdiplus::PointF& pt);
    void operator=(const Gdiplus::SizeF& sz);
    void operator=(const Gdiplus::RectF& rc); // nur Width und Height

    int operator==(const SIZE& sz) const;
    int operator!=(const SIZE& sz) const;
    int operator<(const SIZE& sz) const;
    int operator<=(const SIZE& sz) const;
    int operator>(const SIZE& sz) const;
    int operator>=(const SIZE& sz) const;

    KvSize operator+(const POINT& pt) const;
    KvSize operator+(const SIZE& sz) const;
    KvSize operator+(const RECT& rc) const; // cx + right, cy + bottom
    KvSize operator-(const POINT& pt) const;
    KvSize operator-(const SIZE& sz) const;
    KvSize operator-(const RECT& rc) const;
    KvSize operator-() const;

    void operator+=(const POINT& pt);
    void operator+=(const SIZE& sz);
    void operator+=(const RECT& rc);
    void operator-=(const POINT& pt);
    void operator-=(const SIZE& sz);
    void operator-=(const RECT& rc);

    void Add(long a, long b);
    void Sub(long a, long b);
    void Mul(long a, long b);
    void SetSize(long a, long b);
    void tauscheCxCy();
    void SetGdiplusSizeF(Gdiplus::SizeF& sz) const;
};

class GANTREL_API KvRect : public tagRECT {
public:
    KvRect();
    KvRect(long l, long t, long r, long b);
    KvRect(const RECT& rc);
    KvRect(const POINT& pt, const SIZE& sz); // x, y, cx, cy
    KvRect(const SIZE& sz);                  // 0, 0, cx, cy

    void operator=(const RECT& rc);
    void operator=(const RECT* rc);  // nullptr ändert nichts
    void operator=(const POINT& pt); // nur left/top
    void operator=(const SIZE& sz);  // nur right/bottom
    void operator=(const Gdiplus::Rect& rc);
    void operator=(const Gdiplus::RectF& rc);

    int operator==(const RECT& rc) const;
    int operator!=(const RECT& rc) const;
    int operator<(const RECT& rc) const;
    int operator<=(const RECT& rc) const;
    int operator>(const RECT& rc) const;
    int operator>=(const RECT& rc) const;

    KvRect operator+(const RECT& rc) const;
    KvRect operator-(const RECT& rc) const;
    KvRect operator-(const KvRect& rc) const; // eindeutig neben dem freien RECT - KvRect
    KvRect operator-() const;                 // nur left und top negiert
    // Punkt verschiebt left/top, Größe verschiebt right/bottom; der Rest bleibt wie in diesem Rechteck.
    KvRect operator+(const POINT& pt) const;
    KvRect operator-(const POINT& pt) const;
    KvRect operator+(const SIZE& sz) const;
    KvRect operator-(const SIZE& sz) const;

    void operator+=(const POINT& pt);
    void operator-=(const POINT& pt);
    void operator+=(const RECT& rc);
    void operator-=(const RECT& rc);
    void operator+=(const SIZE& sz);
    void operator-=(const SIZE& sz);

    int Breite() const;
    int Hoehe() const;
    void SetRect(long l, long t, long r, long b);
    int InflateRect(int dx, int dy);
    int OffsetRect(int dx, int dy);
    int IsRectEmpty() const;
    int SetRectEmpty();
    int PtInRect(const POINT* pt) const; // nullptr liegt nirgends
    int TauscheGroesse();
    int TauscheXRichtung();
    int TauscheYRichtung();
    void SetGdiplusRectF(Gdiplus::RectF& rc) const;

    operator Gdiplus::Rect() const;
    operator Gdiplus::RectF() const;
};

GANTREL_API KvRect operator-(const RECT& a, const KvRect& b);

GANTREL_API Gdiplus::Rect KvXRecttoGdiRect(const RECT* rc);
GANTREL_API Gdiplus::RectF KvXRecttoGdiRectF(const RECT* rc);
GANTREL_API void KvXSetPointF(Gdiplus::PointF& pt, float x, float y);
GANTREL_API void KvXSetPointF(Gdiplus::Point& pt, int x, int y);
GANTREL_API void KvXSetRectF(Gdiplus::RectF& rc, float x, float y, float breite, float hoehe);
GANTREL_API void KvXSetRectF(Gdiplus::Rect& rc, int x, int y, int breite, int hoehe);

static_assert(sizeof(KvPoint) == sizeof(POINT) && sizeof(KvSize) == sizeof(SIZE));
static_assert(sizeof(KvRect) == sizeof(RECT));
