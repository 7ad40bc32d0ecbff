// KvDateTimePicker und KvMonthCalandar: dünne Hüllen um das Datums- und Zeitfeld mit aufklappbarem
// Kalender ("SysDateTimePick32") und den Monatskalender ("SysMonthCal32"). Jede Methode schickt
// eine Nachricht an das Steuerelement und gibt seine Antwort zurück; Daten reisen als SYSTEMTIME.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvRect.h"
#include "gantrel/window/CFenster.h"

// Wraps two native date controls in window objects: a drop-down date field and a month calendar.
// An object is first tied to a native window through Create, or by copying an object that already
// has one; the other methods talk to that window, so they need it to exist. The state lives in the
// control rather than in these classes, which declare no data members of their own.
class GANTREL_API KvDateTimePicker : public CFenster {
public:
    KvDateTimePicker() = default;
    // Die Kopie hängt sich an dasselbe Fenster.
    KvDateTimePicker(KvDateTimePicker& anderes);
    ~KvDateTimePicker() override = default;

    int Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe, HWND parent,
               unsigned long long id);
    int Create(unsigned long stil, unsigned long exStil, KvRect rect, HWND parent, unsigned long long id);

    // GDT_VALID oder GDT_NONE, wie das Steuerelement antwortet.
    int GetSystemTime(SYSTEMTIME* zeit);
    // GDT_NONE clears the date, which the control accepts only with the style DTS_SHOWNONE; with
    // GDT_VALID the record supplies the date.
    int SetSystemTime(unsigned long art, SYSTEMTIME* zeit);
    // Zwei Sätze: Anfang und Ende.
    unsigned long GetRange(SYSTEMTIME* grenzen);
    int SetRange(unsigned long art, SYSTEMTIME* grenzen);
    unsigned long SetMcColor(int index, unsigned long farbe);
    unsigned long GetMcColor(int index);
    // The calendar window exists only while it is dropped down, so fetch the handle anew instead
    // of keeping it.
    HWND GetMonthCal();
    void SetMcFont(HFONT font, int neuZeichnen);
    HFONT GetMcFont();
    unsigned long SetMcStyle(unsigned long stil);
    unsigned long GetMcStyle();
    void CloseMonthCal();
    void GetDateTimePickerInfo(DATETIMEPICKERINFO* info);
    void GetIdealSize(KvSize* groesse);
    int SetFormat(const wchar_t* format);
};

class GANTREL_API KvMonthCalandar : public CFenster {
public:
    KvMonthCalandar() = default;
    // The parameter is not const, so neither a const object nor a temporary can be copied.
    KvMonthCalandar(KvMonthCalandar& anderes) : CFenster(anderes) {}
    ~KvMonthCalandar() override = default;

    int Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe, HWND parent,
               unsigned long long id);
    int Create(unsigned long stil, unsigned long exStil, KvRect rect, HWND parent, unsigned long long id);

    // Meant for single selection; a calendar with MCS_MULTISELECT is read through GetSelRange,
    // which fills two records.
    int GetCurSel(SYSTEMTIME* zeit);
    int GetMaxSelCount();
    int SetmaxSelCount(int anzahl);
    int GetSelRange(SYSTEMTIME* bereich);
    int SetSelRange(SYSTEMTIME* bereich);
    int GetMonthRange(unsigned long art, SYSTEMTIME* bereich);
    // One 32-bit mask per month, with bit 0 standing for day 1.
    int SetDayState(int anzahl, unsigned long* zustaende);
    int GetMinReqRect(KvRect* rect);
    unsigned long SetColor(int index, unsigned long farbe);
    unsigned long GetColor(int index);
    void SetToday(SYSTEMTIME* zeit);
    int GetToday(SYSTEMTIME* zeit);
    // The caller sets cbSize and the point in info before the call.
    unsigned long HitTest(MCHITTESTINFO* info);
    // Days count from Monday as 0, so Sunday is 6.
    int SetFirstdayofWeek(int tag);
    int GetFirstDayofWeek();
    unsigned long GetRange(SYSTEMTIME* grenzen);
    void SetRange(short art, SYSTEMTIME* grenzen);
    int GetMonthDelta();
    int SetMonthDelta(int delta);
    int GetMaxTodayWidth();
    unsigned long GetCurrentView();
    unsigned long GetCalendarCount();
    int GetCalendarGridinfo(MCGRIDINFO* info);
    unsigned int GetCalID();
    void SetCalID(unsigned int kalender);
    void SizeRecttoMin(KvRect* rect);
    void SetCalendarBorder(int setzen, int rand);
    int GetCalendarBorder();
    int SetCurrentView(unsigned int ansicht);
    int GetUnicodeFormat();
    int SetUnicodeFormat(int unicode);
};
