/*
 * Gives the Windows structures POINT, SIZE and RECT constructors, arithmetic, comparisons and
 * conversions to and from GDI+. Floating-point input passes through Abschneiden before it becomes
 * a LONG. KvRect serves two readings of right and bottom: as edges, for Breite, Hoehe and the
 * Windows rectangle calls, and as width and height, for construction from a SIZE and the GDI+
 * conversions. Nothing in the object records which reading applies, so the caller has to keep
 * track of it.
 */
#include "gantrel/base/KvRect.h"

#include <cmath>
#include <limits>

namespace {

// Gleitkomma nach LONG durch Abschneiden zur Null hin; NaN und Werte außerhalb von LONG würden beim
// reinen Cast undefiniert, darum 0 bzw. der Randwert.
LONG Abschneiden(float wert) {
    if (std::isnan(wert)) return 0;
    // The limit is 2^31 because float cannot represent 2147483647; the nearest value is 2147483648
    // itself. Everything below it fits, so 3.9 becomes 3 and -3.9 becomes -3 in the cast.
    if (wert >= 2147483648.0f) return std::numeric_limits<LONG>::max();
    if (wert <= -2147483648.0f) return std::numeric_limits<LONG>::min();
    return static_cast<LONG>(wert);
}

} // namespace

// ---------------------------------------------------------------- KvPoint

KvPoint::KvPoint() {
    x = 0;
    y = 0;
}
KvPoint::KvPoint(long nx, long ny) {
    x = nx;
    y = ny;
}
KvPoint::KvPoint(const POINT& pt) {
    x = pt.x;
    y = pt.y;
}
KvPoint::KvPoint(const SIZE& sz) {
    x = sz.cx;
    y = sz.cy;
}

KvPoint& KvPoint::operator=(const KvPoint& pt) {
    x = pt.x;
    y = pt.y;
    return *this;
}
void KvPoint::operator=(const POINTS& pt) {
    x = pt.x;
    y = pt.y;
}
// Takes the upper left corner; right and bottom play no part.
void KvPoint::operator=(const RECT& rc) {
    x = rc.left;
    y = rc.top;
}
void KvPoint::operator=(const SIZE& sz) {
    x = sz.cx;
    y = sz.cy;
}
void KvPoint::operator=(const Gdiplus::PointF& pt) {
    x = Abschneiden(pt.X);
    y = Abschneiden(pt.Y);
}

int KvPoint::operator==(const POINT& pt) const {
    return x == pt.x && y == pt.y;
}
int KvPoint::operator!=(const POINT& pt) const {
    return x != pt.x && y != pt.y;
}
// The ordering operators demand that both coordinates satisfy the relation. For (1,5) and (2,3)
// neither < nor > holds, so they do not give the total order that sorting needs.
int KvPoint::operator<(const POINT& pt) const {
    return x < pt.x && y < pt.y;
}
int KvPoint::operator<=(const POINT& pt) const {
    return x <= pt.x && y <= pt.y;
}
int KvPoint::operator>(const POINT& pt) const {
    return x > pt.x && y > pt.y;
}
int KvPoint::operator>=(const POINT& pt) const {
    return x >= pt.x && y >= pt.y;
}

KvPoint KvPoint::operator+(const POINT& pt) const {
    return KvPoint(x + pt.x, y + pt.y);
}
KvPoint KvPoint::operator+(const SIZE& sz) const {
    return KvPoint(x + sz.cx, y + sz.cy);
}
// A rectangle counts as an offset here: only left and top are added, so (5,5) plus (10,20,30,40)
// gives (15,25).
KvPoint KvPoint::operator+(const RECT& rc) const {
    return KvPoint(x + rc.left, y + rc.top);
}
KvPoint KvPoint::operator-(const POINT& pt) const {
    return KvPoint(x - pt.x, y - pt.y);
}
KvPoint KvPoint::operator-(const SIZE& sz) const {
    return KvPoint(x - sz.cx, y - sz.cy);
}
KvPoint KvPoint::operator-(const RECT& rc) const {
    return KvPoint(x - rc.left, y - rc.top);
}
KvPoint KvPoint::operator-() const {
    return KvPoint(-x, -y);
}

void KvPoint::operator+=(const POINT& pt) {
    x += pt.x;
    y += pt.y;
}
void KvPoint::operator+=(const SIZE& sz) {
    x += sz.cx;
    y += sz.cy;
}
void KvPoint::operator-=(const POINT& pt) {
    x -= pt.x;
    y -= pt.y;
}
void KvPoint::operator-=(const SIZE& sz) {
    x -= sz.cx;
    y -= sz.cy;
}
// Unlike the variants for POINT and SIZE, this one returns a value, and that is a copy: further
// changes to the result do not reach this point.
KvPoint KvPoint::operator+=(const RECT& rc) {
    x += rc.left;
    y += rc.top;
    return *this;
}
KvPoint KvPoint::operator-=(const RECT& rc) {
    x -= rc.left;
    y -= rc.top;
    return *this;
}

void KvPoint::Add(long a, long b) {
    x += a;
    y += b;
}
void KvPoint::Sub(long a, long b) {
    x -= a;
    y -= b;
}
// Each axis has its own factor, so Mul(2, 1) doubles x and leaves y alone.
void KvPoint::Mul(long a, long b) {
    x *= a;
    y *= b;
}
void KvPoint::SetPoint(long a, long b) {
    x = a;
    y = b;
}
int KvPoint::PtinRect(const KvRect& rc) const {
    // Left and top belong to the rectangle, right and bottom do not: in (0,0,10,10) the point
    // (9,9) is a hit and (10,10) is not.
    return ::PtInRect(&rc, *this) ? 1 : 0;
}

void KvPoint::SetGdiplusPointF(Gdiplus::PointF& pt) const {
    // float represents integers exactly up to 16777216; beyond that, coordinates may be rounded.
    pt.X = static_cast<float>(x);
    pt.Y = static_cast<float>(y);
}

// ---------------------------------------------------------------- KvSize

KvSize::KvSize() {
    cx = 0;
    cy = 0;
}
KvSize::KvSize(long ncx, long ncy) {
    cx = ncx;
    cy = ncy;
}
KvSize::KvSize(const POINT& pt) {
    cx = pt.x;
    cy = pt.y;
}
KvSize::KvSize(const SIZE& sz) {
    cx = sz.cx;
    cy = sz.cy;
}
// Reads right and bottom as edges and takes the distances: (10,20,110,70) becomes 100 by 50.
KvSize::KvSize(const RECT& rc) {
    cx = rc.right - rc.left;
    cy = rc.bottom - rc.top;
}

KvSize& KvSize::operator=(const KvSize& sz) {
    cx = sz.cx;
    cy = sz.cy;
    return *this;
}
void KvSize::operator=(const POINT& pt) {
    cx = pt.x;
    cy = pt.y;
}
void KvSize::operator=(const SIZE& sz) {
    cx = sz.cx;
    cy = sz.cy;
}
void KvSize::operator=(const RECT& rc) {
    cx = rc.right - rc.left;
    cy = rc.bottom - rc.top;
}
void KvSize::operator=(const Gdiplus::PointF& pt) {
    cx = Abschneiden(pt.X);
    cy = Abschneiden(pt.Y);
}
void KvSize::operator=(const Gdiplus::SizeF& sz) {
    cx = Abschneiden(sz.Width);
    cy = Abschneiden(sz.Height);
}
// GDI+ rectangles already carry width and height, so nothing is subtracted, unlike with a RECT.
void KvSize::operator=(const Gdiplus::RectF& rc) {
    cx = Abschneiden(rc.Width);
    cy = Abschneiden(rc.Height);
}

int KvSize::operator==(const SIZE& sz) const {
    return cx == sz.cx && cy == sz.cy;
}
int KvSize::operator!=(const SIZE& sz) const {
    return cx != sz.cx && cy != sz.cy;
}
// As with KvPoint, both parts must satisfy the relation: of 10 by 50 and 20 by 30, neither is
// smaller.
int KvSize::operator<(const SIZE& sz) const {
    return cx < sz.cx && cy < sz.cy;
}
int KvSize::operator<=(const SIZE& sz) const {
    return cx <= sz.cx && cy <= sz.cy;
}
int KvSize::operator>(const SIZE& sz) const {
    return cx > sz.cx && cy > sz.cy;
}
int KvSize::operator>=(const SIZE& sz) const {
    return cx >= sz.cx && cy >= sz.cy;
}

KvSize KvSize::operator+(const POINT& pt) const {
    return KvSize(cx + pt.x, cy + pt.y);
}
KvSize KvSize::operator+(const SIZE& sz) const {
    return KvSize(cx + sz.cx, cy + sz.cy);
}
// Adds right and bottom as they stand, not the distances the constructor forms: 100 by 50 plus
// (10,20,30,40) gives 130 by 90.
KvSize KvSize::operator+(const RECT& rc) const {
    return KvSize(cx + rc.right, cy + rc.bottom);
}
KvSize KvSize::operator-(const POINT& pt) const {
    return KvSize(cx - pt.x, cy - pt.y);
}
KvSize KvSize::operator-(const SIZE& sz) const {
    return KvSize(cx - sz.cx, cy - sz.cy);
}
KvSize KvSize::operator-(const RECT& rc) const {
    return KvSize(cx - rc.right, cy - rc.bottom);
}
KvSize KvSize::operator-() const {
    return KvSize(-cx, -cy);
}

void KvSize::operator+=(const POINT& pt) {
    cx += pt.x;
    cy += pt.y;
}
void KvSize::operator+=(const SIZE& sz) {
    cx += sz.cx;
    cy += sz.cy;
}
// Uses right and bottom directly, like operator+ with a RECT.
void KvSize::operator+=(const RECT& rc) {
    cx += rc.right;
    cy += rc.bottom;
}
void KvSize::operator-=(const POINT& pt) {
    cx -= pt.x;
    cy -= pt.y;
}
void KvSize::operator-=(const SIZE& sz) {
    cx -= sz.cx;
    cy -= sz.cy;
}
void KvSize::operator-=(const RECT& rc) {
    cx -= rc.right;
    cy -= rc.bottom;
}

void KvSize::Add(long a, long b) {
    cx += a;
    cy += b;
}
void KvSize::Sub(long a, long b) {
    cx -= a;
    cy -= b;
}
void KvSize::Mul(long a, long b) {
    cx *= a;
    cy *= b;
}
void KvSize::SetSize(long a, long b) {
    cx = a;
    cy = b;
}
void KvSize::tauscheCxCy() {
    LONG t = cx;
    cx = cy;
    cy = t;
}

void KvSize::SetGdiplusSizeF(Gdiplus::SizeF& sz) const {
    sz.Width = static_cast<float>(cx);
    sz.Height = static_cast<float>(cy);
}

// ---------------------------------------------------------------- KvRect

KvRect::KvRect() {
    left = top = right = bottom = 0;
}
// The values are stored as given and not put in order, so left may be greater than right.
KvRect::KvRect(long l, long t, long r, long b) {
    left = l;
    top = t;
    right = r;
    bottom = b;
}
KvRect::KvRect(const RECT& rc) {
    left = rc.left;
    top = rc.top;
    right = rc.right;
    bottom = rc.bottom;
}
// cx and cy go into right and bottom without the position being added: (10,20) with 100 by 50
// gives (10,20,100,50). This is the reading as width and height that the GDI+ conversions expect.
KvRect::KvRect(const POINT& pt, const SIZE& sz) {
    left = pt.x;
    top = pt.y;
    right = sz.cx;
    bottom = sz.cy;
}
KvRect::KvRect(const SIZE& sz) {
    left = 0;
    top = 0;
    right = sz.cx;
    bottom = sz.cy;
}

void KvRect::operator=(const RECT& rc) {
    SetRect(rc.left, rc.top, rc.right, rc.bottom);
}
void KvRect::operator=(const RECT* rc) {
    // A null pointer leaves the rectangle as it was.
    if (rc) SetRect(rc->left, rc->top, rc->right, rc->bottom);
}
// Sets only the corner; right and bottom keep their values. Together with the assignment of a
// SIZE, which sets only the other two, a rectangle can be filled in two steps.
void KvRect::operator=(const POINT& pt) {
    left = pt.x;
    top = pt.y;
}
void KvRect::operator=(const SIZE& sz) {
    right = sz.cx;
    bottom = sz.cy;
}
void KvRect::operator=(const Gdiplus::Rect& rc) {
    // Width and Height land in right and bottom, so converting back with KvXRecttoGdiRect yields
    // the same GDI+ rectangle.
    SetRect(rc.X, rc.Y, rc.Width, rc.Height);
}

void KvRect::operator=(const Gdiplus::RectF& rc) {
    SetRect(Abschneiden(rc.X), Abschneiden(rc.Y), Abschneiden(rc.Width), Abschneiden(rc.Height));
}

int KvRect::operator==(const RECT& rc) const {
    return left == rc.left && top == rc.top && right == rc.right && bottom == rc.bottom;
}
int KvRect::operator!=(const RECT& rc) const {
    return left != rc.left && top != rc.top && right != rc.right && bottom != rc.bottom;
}
// Compares the four values one by one and says nothing about containment: (2,2,8,8) lies inside
// (0,0,10,10), yet neither < nor > holds between them.
int KvRect::operator<(const RECT& rc) const {
    return left < rc.left && top < rc.top && right < rc.right && bottom < rc.bottom;
}
int KvRect::operator<=(const RECT& rc) const {
    return left <= rc.left && top <= rc.top && right <= rc.right && bottom <= rc.bottom;
}
int KvRect::operator>(const RECT& rc) const {
    return left > rc.left && top > rc.top && right > rc.right && bottom > rc.bottom;
}
int KvRect::operator>=(const RECT& rc) const {
    return left >= rc.left && top >= rc.top && right >= rc.right && bottom >= rc.bottom;
}

// Adds value by value, which suits margins given as a RECT: (10,10,90,90) plus (-5,-5,5,5) gives
// (5,5,95,95).
KvRect KvRect::operator+(const RECT& rc) const {
    return KvRect(left + rc.left, top + rc.top, right + rc.right, bottom + rc.bottom);
}
KvRect KvRect::operator-(const RECT& rc) const {
    return KvRect(left - rc.left, top - rc.top, right - rc.right, bottom - rc.bottom);
}
KvRect KvRect::operator-(const KvRect& rc) const {
    // For two KvRect operands, the member taking a RECT and the free operator- at the end would
    // match equally well; this exact overload settles the choice. The cast selects the RECT
    // member, as without it the function would call itself endlessly.
    return *this - static_cast<const RECT&>(rc);
}
KvRect KvRect::operator-() const {
    // Only the position changes sign: (10,20,30,40) becomes (-10,-20,30,40).
    return KvRect(-left, -top, right, bottom);
}

// Arithmetic with a POINT touches only left and top, and with a SIZE only right and bottom. When
// right and bottom hold width and height, this moves or resizes the rectangle; to move one given
// by edges, use OffsetRect, which shifts all four values.
KvRect KvRect::operator+(const POINT& pt) const {
    return KvRect(left + pt.x, top + pt.y, right, bottom);
}
KvRect KvRect::operator-(const POINT& pt) const {
    return KvRect(left - pt.x, top - pt.y, right, bottom);
}
KvRect KvRect::operator+(const SIZE& sz) const {
    return KvRect(left, top, right + sz.cx, bottom + sz.cy);
}
KvRect KvRect::operator-(const SIZE& sz) const {
    return KvRect(left, top, right - sz.cx, bottom - sz.cy);
}

void KvRect::operator+=(const POINT& pt) {
    left += pt.x;
    top += pt.y;
}
void KvRect::operator-=(const POINT& pt) {
    left -= pt.x;
    top -= pt.y;
}
// The sum is built as a temporary before it is assigned, so adding a rectangle to itself works.
void KvRect::operator+=(const RECT& rc) {
    *this = *this + rc;
}
void KvRect::operator-=(const RECT& rc) {
    *this = *this - rc;
}
void KvRect::operator+=(const SIZE& sz) {
    right += sz.cx;
    bottom += sz.cy;
}
void KvRect::operator-=(const SIZE& sz) {
    right -= sz.cx;
    bottom -= sz.cy;
}

// Assumes that right is an edge. If left is greater than right, the result is negative.
int KvRect::Breite() const {
    return right - left;
}
int KvRect::Hoehe() const {
    return bottom - top;
}
void KvRect::SetRect(long l, long t, long r, long b) {
    left = l;
    top = t;
    right = r;
    bottom = b;
}
int KvRect::InflateRect(int dx, int dy) {
    // The :: is needed, because the member of the same name hides the Windows function. Each side
    // moves by dx or dy, so the width changes by 2 * dx; negative values shrink the rectangle.
    return ::InflateRect(this, dx, dy);
}
int KvRect::OffsetRect(int dx, int dy) {
    return ::OffsetRect(this, dx, dy);
}
int KvRect::IsRectEmpty() const {
    // Empty means right <= left or bottom <= top, so a rectangle with swapped sides is empty too.
    return ::IsRectEmpty(this);
}
int KvRect::SetRectEmpty() {
    return ::SetRectEmpty(this);
}
int KvRect::PtInRect(const POINT* pt) const {
    return pt ? ::PtInRect(this, *pt) : 0;
}
// Swaps right and bottom while the corner stays: (0,0,100,50) becomes (0,0,50,100). This exchanges
// width and height if they are stored there, or if the corner is at (0,0).
int KvRect::TauscheGroesse() {
    LONG t = right;
    right = bottom;
    bottom = t;
    return 1;
}
// Exchanges the edges without any check. Applied to left 110 and right 10 it restores the usual
// order; applied to an ordered rectangle it makes Breite negative.
int KvRect::TauscheXRichtung() {
    LONG t = left;
    left = right;
    right = t;
    return 1;
}
int KvRect::TauscheYRichtung() {
    LONG t = top;
    top = bottom;
    bottom = t;
    return 1;
}

void KvRect::SetGdiplusRectF(Gdiplus::RectF& rc) const {
    rc = KvXRecttoGdiRectF(this);
}
KvRect::operator Gdiplus::Rect() const {
    return KvXRecttoGdiRect(this);
}
KvRect::operator Gdiplus::RectF() const {
    return KvXRecttoGdiRectF(this);
}

// Covers a plain RECT on the left, for which no member operator can be found.
KvRect operator-(const RECT& a, const KvRect& b) {
    return KvRect(a.left - b.left, a.top - b.top, a.right - b.right, a.bottom - b.bottom);
}

// ---------------------------------------------------------------- GDI+

Gdiplus::Rect KvXRecttoGdiRect(const RECT* rc) {
    if (!rc) return Gdiplus::Rect();
    // right and bottom become Width and Height unchanged: (10,20,30,40) gives a rectangle 30 wide
    // and 40 high. For a rectangle given by edges, the caller must first subtract left and top.
    return Gdiplus::Rect(rc->left, rc->top, rc->right, rc->bottom);
}

Gdiplus::RectF KvXRecttoGdiRectF(const RECT* rc) {
    // A null pointer yields the default GDI+ rectangle, with all values zero.
    if (!rc) return Gdiplus::RectF();
    return Gdiplus::RectF(static_cast<float>(rc->left), static_cast<float>(rc->top),
                          static_cast<float>(rc->right), static_cast<float>(rc->bottom));
}

void KvXSetPointF(Gdiplus::PointF& pt, float x, float y) {
    pt.X = x;
    pt.Y = y;
}
void KvXSetPointF(Gdiplus::Point& pt, int x, int y) {
    pt.X = x;
    pt.Y = y;
}

// The last two arguments are width and height, not the right and lower edge.
void KvXSetRectF(Gdiplus::RectF& rc, float x, float y, float breite, float hoehe) {
    rc.X = x;
    rc.Y = y;
    rc.Width = breite;
    rc.Height = hoehe;
}

void KvXSetRectF(Gdiplus::Rect& rc, int x, int y, int breite, int hoehe) {
    rc.X = x;
    rc.Y = y;
    rc.Width = breite;
    rc.Height = hoehe;
}
