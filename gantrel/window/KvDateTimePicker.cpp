/*
 * Wraps the system's date picker and month calendar, sending one message per operation to the
 * attached window. Dates travel as SYSTEMTIME records owned by the caller, and ranges as arrays of
 * two with the lower bound first. Structures that carry a size field get it filled in here just
 * before sending, so callers set only the fields that describe their question. Where a method
 * tests its pointer, null ends the call early without a message.
 */
#include "gantrel/window/KvDateTimePicker.h"

#include "gantrel/window/KvSteuerelement.h"

// Die Sätze tragen ihre Größe selbst; das Steuerelement prüft sie gegen die 64-Bit-Sätze des Systems.
static_assert(sizeof(DATETIMEPICKERINFO) == 72);
// Consists only of 32-bit and smaller fields: 4 + 8 + 4 + 16 + 16 + 12 = 60 bytes.
static_assert(sizeof(MCHITTESTINFO) == 60);
// The fields before the text pointer take 76 bytes; alignment adds 4, then pointer and length take
// 8 each, which gives 96. A 32-bit build would stop here.
static_assert(sizeof(MCGRIDINFO) == 96);

// ---------------------------------------------------------------------------------------------------
// KvDateTimePicker

KvDateTimePicker::KvDateTimePicker(KvDateTimePicker& anderes) : CFenster() {
    // The copy refers to the same window as the original; no second control is made.
    AttachWnd(static_cast<HWND>(anderes));
}

int KvDateTimePicker::Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe,
                             HWND parent, unsigned long long id) {
    return KvXErzeugeSteuerelement(*this, L"SysDateTimePick32", stil | WS_CHILD, exStil, x, y, breite, hoehe,
                                   parent, id);
}

int KvDateTimePicker::Create(unsigned long stil, unsigned long exStil, KvRect rect, HWND parent,
                             unsigned long long id) {
    return KvXErzeugeSteuerelement(*this, L"SysDateTimePick32", stil | WS_CHILD, exStil, rect, false, parent,
                                   id);
}

// Success is GDT_VALID, which is 0, so do not test the result as a truth value. GDT_NONE (1) means
// that the box of a DTS_SHOWNONE picker is unticked.
int KvDateTimePicker::GetSystemTime(SYSTEMTIME* zeit) {
    return static_cast<int>(SendMessageW(DTM_GETSYSTEMTIME, 0, KvXParam(zeit)));
}
// With GDT_VALID the date is set, with GDT_NONE a DTS_SHOWNONE picker is emptied. Here, unlike in
// GetSystemTime, nonzero means success.
int KvDateTimePicker::SetSystemTime(unsigned long art, SYSTEMTIME* zeit) {
    return static_cast<int>(SendMessageW(DTM_SETSYSTEMTIME, art, KvXParam(zeit)));
}
// Needs room for two records. The returned flags GDTR_MIN and GDTR_MAX tell which of them holds a
// real limit.
unsigned long KvDateTimePicker::GetRange(SYSTEMTIME* grenzen) {
    return static_cast<unsigned long>(SendMessageW(DTM_GETRANGE, 0, KvXParam(grenzen)));
}
// The flags in art choose which of the two records count; a bound without its flag is not set.
int KvDateTimePicker::SetRange(unsigned long art, SYSTEMTIME* grenzen) {
    return static_cast<int>(SendMessageW(DTM_SETRANGE, art, KvXParam(grenzen)));
}
// Returns the previous colour, or all bits set on failure.
unsigned long KvDateTimePicker::SetMcColor(int index, unsigned long farbe) {
    return static_cast<unsigned long>(SendMessageW(DTM_SETMCCOLOR, index, farbe));
}
unsigned long KvDateTimePicker::GetMcColor(int index) {
    return static_cast<unsigned long>(SendMessageW(DTM_GETMCCOLOR, index, 0));
}
// The calendar exists only while it is dropped down; otherwise the result is null, so do not keep
// the handle.
HWND KvDateTimePicker::GetMonthCal() {
    return reinterpret_cast<HWND>(SendMessageW(DTM_GETMONTHCAL, 0, 0));
}
// The control uses the font without owning it, so the font must outlive its use there.
void KvDateTimePicker::SetMcFont(HFONT font, int neuZeichnen) {
    SendMessageW(DTM_SETMCFONT, reinterpret_cast<unsigned long long>(font), neuZeichnen);
}
HFONT KvDateTimePicker::GetMcFont() {
    return reinterpret_cast<HFONT>(SendMessageW(DTM_GETMCFONT, 0, 0));
}
// Here the style goes in lParam; the previous style is returned.
unsigned long KvDateTimePicker::SetMcStyle(unsigned long stil) {
    return static_cast<unsigned long>(SendMessageW(DTM_SETMCSTYLE, 0, stil));
}
unsigned long KvDateTimePicker::GetMcStyle() {
    return static_cast<unsigned long>(SendMessageW(DTM_GETMCSTYLE, 0, 0));
}
void KvDateTimePicker::CloseMonthCal() {
    SendMessageW(DTM_CLOSEMONTHCAL, 0, 0);
}
void KvDateTimePicker::GetDateTimePickerInfo(DATETIMEPICKERINFO* info) {
    if (!info) return;
    // The control checks this size, so it must be set before sending.
    info->cbSize = sizeof(DATETIMEPICKERINFO);
    SendMessageW(DTM_GETDATETIMEPICKERINFO, 0, KvXParam(info));
}
void KvDateTimePicker::GetIdealSize(KvSize* groesse) {
    if (!groesse) return;
    // The cast passes the plain SIZE part that the control fills.
    SendMessageW(DTM_GETIDEALSIZE, 0, KvXParam(static_cast<SIZE*>(groesse)));
}
// Null brings back the default format of the control's style.
int KvDateTimePicker::SetFormat(const wchar_t* format) {
    return static_cast<int>(SendMessageW(DTM_SETFORMATW, 0, KvXParam(format)));
}

// ---------------------------------------------------------------------------------------------------
// KvMonthCalandar

int KvMonthCalandar::Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe,
                            HWND parent, unsigned long long id) {
    return KvXErzeugeSteuerelement(*this, L"SysMonthCal32", stil | WS_CHILD, exStil, x, y, breite, hoehe,
                                   parent, id);
}

int KvMonthCalandar::Create(unsigned long stil, unsigned long exStil, KvRect rect, HWND parent,
                            unsigned long long id) {
    return KvXErzeugeSteuerelement(*this, L"SysMonthCal32", stil | WS_CHILD, exStil, rect, false, parent, id);
}

// Serves calendars with a single selection; with MCS_MULTISELECT use GetSelRange.
int KvMonthCalandar::GetCurSel(SYSTEMTIME* zeit) {
    return static_cast<int>(SendMessageW(MCM_GETCURSEL, 0, KvXParam(zeit)));
}
int KvMonthCalandar::GetMaxSelCount() {
    return static_cast<int>(SendMessageW(MCM_GETMAXSELCOUNT, 0, 0));
}
// Works only with MCS_MULTISELECT and limits how many days SetSelRange may cover.
int KvMonthCalandar::SetmaxSelCount(int anzahl) {
    return static_cast<int>(SendMessageW(MCM_SETMAXSELCOUNT, anzahl, 0));
}
// The array must hold two records, first and last selected day.
int KvMonthCalandar::GetSelRange(SYSTEMTIME* bereich) {
    if (!bereich) return 0;
    return static_cast<int>(SendMessageW(MCM_GETSELRANGE, 0, KvXParam(bereich)));
}
int KvMonthCalandar::SetSelRange(SYSTEMTIME* bereich) {
    if (!bereich) return 0;
    return static_cast<int>(SendMessageW(MCM_SETSELRANGE, 0, KvXParam(bereich)));
}
// Returns the number of months covered. With GMR_DAYSTATE, partly shown months at both ends count
// too, and this is the number SetDayState needs.
int KvMonthCalandar::GetMonthRange(unsigned long art, SYSTEMTIME* bereich) {
    if (!bereich) return 0;
    return static_cast<int>(SendMessageW(MCM_GETMONTHRANGE, art, KvXParam(bereich)));
}
// One 32-bit value per month, with bit 0 for day 1: days 1 and 3 in bold give 5.
int KvMonthCalandar::SetDayState(int anzahl, unsigned long* zustaende) {
    return static_cast<int>(SendMessageW(MCM_SETDAYSTATE, anzahl, KvXParam(zustaende)));
}
// Gives the size for one whole month. The today line may be wider, so compare the width with
// GetMaxTodayWidth.
int KvMonthCalandar::GetMinReqRect(KvRect* rect) {
    return static_cast<int>(SendMessageW(MCM_GETMINREQRECT, 0, KvXParam(static_cast<RECT*>(rect))));
}
unsigned long KvMonthCalandar::SetColor(int index, unsigned long farbe) {
    return static_cast<unsigned long>(SendMessageW(MCM_SETCOLOR, index, farbe));
}
unsigned long KvMonthCalandar::GetColor(int index) {
    return static_cast<unsigned long>(SendMessageW(MCM_GETCOLOR, index, 0));
}
// Null is allowed and returns the control to the system date.
void KvMonthCalandar::SetToday(SYSTEMTIME* zeit) {
    SendMessageW(MCM_SETTODAY, 0, KvXParam(zeit));
}
int KvMonthCalandar::GetToday(SYSTEMTIME* zeit) {
    if (!zeit) return 0;
    return static_cast<int>(SendMessageW(MCM_GETTODAY, 0, KvXParam(zeit)));
}
// The caller sets the point in client coordinates; the hit code is returned and also stands in the
// record.
unsigned long KvMonthCalandar::HitTest(MCHITTESTINFO* info) {
    if (!info) return 0;
    info->cbSize = sizeof(MCHITTESTINFO);
    return static_cast<unsigned long>(SendMessageW(MCM_HITTEST, 0, KvXParam(info)));
}
// Days count from 0 for Monday to 6 for Sunday. The result holds the previous day in its low word.
int KvMonthCalandar::SetFirstdayofWeek(int tag) {
    return static_cast<int>(SendMessageW(MCM_SETFIRSTDAYOFWEEK, 0, tag));
}
// Only the low word is the day; the high word is nonzero if the day was set apart from the locale.
// 0x10006 therefore means Sunday, set explicitly.
int KvMonthCalandar::GetFirstDayofWeek() {
    return static_cast<int>(SendMessageW(MCM_GETFIRSTDAYOFWEEK, 0, 0));
}
unsigned long KvMonthCalandar::GetRange(SYSTEMTIME* grenzen) {
    if (!grenzen) return 0;
    return static_cast<unsigned long>(SendMessageW(MCM_GETRANGE, 0, KvXParam(grenzen)));
}
void KvMonthCalandar::SetRange(short art, SYSTEMTIME* grenzen) {
    if (!grenzen) return;
    // The detour over unsigned short prevents sign extension: -1 arrives as 0xFFFF and not as 64
    // set bits.
    SendMessageW(MCM_SETRANGE, static_cast<unsigned short>(art), KvXParam(grenzen));
}
int KvMonthCalandar::GetMonthDelta() {
    return static_cast<int>(SendMessageW(MCM_GETMONTHDELTA, 0, 0));
}
// Returns the previous step; 0 goes back to scrolling by the number of months shown.
int KvMonthCalandar::SetMonthDelta(int delta) {
    return static_cast<int>(SendMessageW(MCM_SETMONTHDELTA, delta, 0));
}
int KvMonthCalandar::GetMaxTodayWidth() {
    return static_cast<int>(SendMessageW(MCM_GETMAXTODAYWIDTH, 0, 0));
}
unsigned long KvMonthCalandar::GetCurrentView() {
    return static_cast<unsigned long>(SendMessageW(MCM_GETCURRENTVIEW, 0, 0));
}
unsigned long KvMonthCalandar::GetCalendarCount() {
    return static_cast<unsigned long>(SendMessageW(MCM_GETCALENDARCOUNT, 0, 0));
}
int KvMonthCalandar::GetCalendarGridinfo(MCGRIDINFO* info) {
    if (!info) return 0;
    // The other input fields, such as dwPart and dwFlags, must already be set by the caller, as
    // they choose what is returned.
    info->cbSize = sizeof(MCGRIDINFO);
    return static_cast<int>(SendMessageW(MCM_GETCALENDARGRIDINFO, 0, KvXParam(info)));
}
unsigned int KvMonthCalandar::GetCalID() {
    return static_cast<unsigned int>(SendMessageW(MCM_GETCALID, 0, 0));
}
void KvMonthCalandar::SetCalID(unsigned int kalender) {
    SendMessageW(MCM_SETCALID, kalender, 0);
}
// Changes the rectangle in place to the smallest one that holds the calendars fitting into it.
void KvMonthCalandar::SizeRecttoMin(KvRect* rect) {
    SendMessageW(MCM_SIZERECTTOMIN, 0, KvXParam(static_cast<RECT*>(rect)));
}
// With setzen nonzero, rand is the border in pixels; with zero the theme's default applies and
// rand is ignored.
void KvMonthCalandar::SetCalendarBorder(int setzen, int rand) {
    SendMessageW(MCM_SETCALENDARBORDER, setzen, rand);
}
int KvMonthCalandar::GetCalendarBorder() {
    return static_cast<int>(SendMessageW(MCM_GETCALENDARBORDER, 0, 0));
}
// The view goes in lParam, with wParam staying 0.
int KvMonthCalandar::SetCurrentView(unsigned int ansicht) {
    return static_cast<int>(SendMessageW(MCM_SETCURRENTVIEW, 0, ansicht));
}
int KvMonthCalandar::GetUnicodeFormat() {
    return static_cast<int>(SendMessageW(CCM_GETUNICODEFORMAT, 0, 0));
}
// Returns the previous setting, not a success code.
int KvMonthCalandar::SetUnicodeFormat(int unicode) {
    return static_cast<int>(SendMessageW(CCM_SETUNICODEFORMAT, unicode, 0));
}
