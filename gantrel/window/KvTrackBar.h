// KvTrackBar, KvUpDown und KvProgressBar: dünne Hüllen um Schieberegler ("msctls_trackbar32"),
// Drehknöpfe ("msctls_updown32") und Fortschrittsbalken ("msctls_progress32"). Jede Methode schickt
// eine Nachricht an das Steuerelement und gibt seine Antwort zurück. Wertepaare (min/max, Anfang/Ende,
// oben/unten) reisen mit dem ersten Wert in den unteren, dem zweiten in den oberen 16 Bit.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvRect.h"
#include "gantrel/window/CFenster.h"

// Methods with a neuZeichnen parameter take it first, ahead of the value; zero changes the control
// without redrawing it, which helps when several settings follow one another.
class GANTREL_API KvTrackBar : public CFenster {
public:
    KvTrackBar() = default;
    // Takes a non-const reference, so a const trackbar cannot be copied.
    KvTrackBar(KvTrackBar& anderes) : CFenster(anderes) {}
    ~KvTrackBar() override = default;

    int Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe, HWND parent,
               unsigned long long id);
    int Create(unsigned long stil, unsigned long exStil, KvRect rect, HWND parent, unsigned long long id);

    int GetPos();
    int GetRangeMin();
    int GetRangeMax();
    // Index in, logical position out; GetTicPos takes the same kind of index but answers in
    // pixels.
    int GetTic(int index);
    int SetTic(long position);
    void SetPos(int neuZeichnen, long position);
    void SetRange(int neuZeichnen, int min, int max);
    void SetRangeMin(int neuZeichnen, long min);
    void SetRangeMax(int neuZeichnen, long max);
    void ClearTics(int neuZeichnen);
    void SetSel(int neuZeichnen, int anfang, int ende);
    void SetSelStart(int neuZeichnen, long anfang);
    void SetSelEnd(int neuZeichnen, long ende);
    // Borrowed memory of the control, never to be freed by the caller.
    unsigned long* GetpTics();
    int GetTicPos(int index);
    int GetNumTics();
    int GetSelStart();
    int GetSelEnd();
    void ClearSel(int neuZeichnen);
    void SetTicFreq(unsigned short abstand);
    int SetPageSize(long groesse);
    int GetPageSize();
    int SetLineSize(long groesse);
    int GetLineSize();
    // The control writes the result into rect, in client coordinates, so rect must point to a real
    // rectangle.
    void GetThumbRect(RECT* rect);
    void GetChannelRect(RECT* rect);
    void SetThumbLength(unsigned int laenge);
    int GetThumbLength();
    void SetToolTips(HWND tipps);
    HWND GetToolTips();
    int SetTipSide(int seite);
    // Places the partner window beside the trackbar; each side has its own partner, chosen by
    // links here and in GetBuddy.
    HWND SetBuddy(int links, HWND partner);
    HWND GetBuddy(int links);
    int GetUnicodeFormat();
    int SetUnicodeFormat(int unicode);
};

// Range and position exist in two widths. Values that fit a short may use either; beyond -32768 to
// 32767 only the methods ending in 32 will do, and one width should be used throughout so that
// large values are not read back shortened.
class GANTREL_API KvUpDown : public CFenster {
public:
    KvUpDown() = default;
    KvUpDown(KvUpDown& anderes) : CFenster(anderes) {}
    ~KvUpDown() override = default;

    int Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe, HWND parent,
               unsigned long long id);
    int Create(unsigned long stil, unsigned long exStil, KvRect rect, HWND parent, unsigned long long id);

    // The upper limit is the first argument here, but the second in SetRange32. Swapping them
    // compiles and reverses the direction of the arrows.
    void SetRange(short oben, short unten);
    // Obergrenze in den unteren, Untergrenze in den oberen 16 Bit.
    unsigned long GetRange();
    int SetPos(short position);
    // Carries an error mark in the upper half of the result, so it is not a plain number.
    int GetPos();
    HWND SetBuddy(HWND partner);
    HWND GetBuddy();
    int SetAccel(int anzahl, UDACCEL* stufen);
    int GetAccel(int anzahl, UDACCEL* stufen);
    int SetBase(int basis);
    int GetBase();
    void SetRange32(int unten, int oben);
    // Both limits come back through the pointers, in the same order as SetRange32 takes them.
    void GetRange32(int* unten, int* oben);
    int SetPos32(int position);
    int GetPos32(int* fehler);
    int GetUnicodeFormat();
    int SetUnicodeFormat(int unicode);
};

// The bar is moved in three ways: SetPos to a given place, DeltaPos by a given amount, StepIt by
// the amount stored with SetStep.
class GANTREL_API KvProgressBar : public CFenster {
public:
    KvProgressBar() = default;
    KvProgressBar(KvProgressBar& anderes) : CFenster(anderes) {}
    ~KvProgressBar() override = default;

    int Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe, HWND parent,
               unsigned long long id);
    int Create(unsigned long stil, unsigned long exStil, KvRect rect, HWND parent, unsigned long long id);

    // Die vorige Stellung; ein Lauflichtbalken (PBS_MARQUEE) hat keine Stellung: 0, nichts gesendet.
    int SetPos(int position);
    // Limits are 16-bit values here; larger ones need SetRange32.
    unsigned long SetRange(int min, int max);
    int DeltaPos(int schritt);
    int SetStep(int schritt);
    int StepIt();
    unsigned long SetRange32(int min, int max);
    int GetRange(int untere, PBRANGE* bereich);
    int GetPos();
    // Has no visible effect while the bar is drawn with a visual style; the same holds for
    // SetBKColor.
    unsigned long SetBarColor(unsigned long farbe);
    int SetMarquee(int an, unsigned int takt);
    unsigned long GetBKColor();
    unsigned long GetBarColor();
    int SetState(int zustand);
    int GetState();
    unsigned long SetBKColor(unsigned long farbe);
};
