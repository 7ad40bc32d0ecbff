// Datumsfeld und Monatskalender gegen die echten Steuerelemente: Datum setzen und lesen, Grenzen,
// Auswahl per Klick, und dass die Hüllen ohne Satz nichts senden.
#include "gantrel/window/KvDateTimePicker.h"

#include "tests/support/KvFensterHilfe.h"

#include <gtest/gtest.h>

#include <cwchar>

namespace {

using kvtest::ElternFenster;

// Tests the date field and the month calendar by setting a value through one wrapper call and
// reading it back through another, or by feeding in keys and clicks. Datum supplies the dates and
// GleicherTag compares them by day. Each fixture creates the parent window first and then the
// control; the calendar fixture also fixes size, today and selection, on which its search for a
// day relies. Notifications are counted at the parent, while a Spion on the control shows whether
// a wrapper sent anything at all.
SYSTEMTIME Datum(int jahr, int monat, int tag, int stunde = 0, int minute = 0) {
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(jahr);
    st.wMonth = static_cast<WORD>(monat);
    st.wDay = static_cast<WORD>(tag);
    st.wHour = static_cast<WORD>(stunde);
    st.wMinute = static_cast<WORD>(minute);
    // Der Wochentag muss stimmen, sonst weisen manche Steuerelemente das Datum ab.
    FILETIME ft{};
    ::SystemTimeToFileTime(&st, &ft);
    ::FileTimeToSystemTime(&ft, &st);
    // The round trip ignores the weekday passed in and fills in the right one: 15 March 2024 comes
    // back with wDayOfWeek 5, a Friday. Arguments must form a real calendar date.
    return st;
}

// Time of day and weekday are left out, so a control may change them without failing a test.
bool GleicherTag(const SYSTEMTIME& a, const SYSTEMTIME& b) {
    return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay;
}

class DatumsFeld : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(eltern.Anlegen());
        // DTS_SHOWNONE is what allows the field to have no date; without it the GDT_NONE step
        // below would be refused.
        ASSERT_TRUE(feld.Create(DTS_SHOWNONE | WS_VISIBLE, 0, 10, 10, 200, 24, eltern, 30));
    }
    // Declared before the control, so it is destroyed after it.
    ElternFenster eltern;
    KvDateTimePicker feld;
};

TEST_F(DatumsFeld, DatumHinUndZurueckUndOhneDatum) {
    SYSTEMTIME anpfiff = Datum(2024, 3, 15, 14, 30);
    EXPECT_TRUE(feld.SetSystemTime(GDT_VALID, &anpfiff));
    SYSTEMTIME gelesen{};
    EXPECT_EQ(feld.GetSystemTime(&gelesen), GDT_VALID);
    EXPECT_TRUE(GleicherTag(gelesen, anpfiff));
    // The time survives although the field displays only the date.
    EXPECT_EQ(gelesen.wHour, 14);
    EXPECT_EQ(gelesen.wMinute, 30);

    // Wine weist GDT_NONE ohne Satz ab; Windows liest ihn dann gar nicht.
    EXPECT_TRUE(feld.SetSystemTime(GDT_NONE, &anpfiff));
    // The return value alone tells that no date is set; gelesen must not be read as a date then.
    EXPECT_EQ(feld.GetSystemTime(&gelesen), GDT_NONE);
}

TEST_F(DatumsFeld, FormatBestimmtDenText) {
    SYSTEMTIME tag = Datum(2024, 3, 5);
    feld.SetSystemTime(GDT_VALID, &tag);
    // The quoted dots are literal text. Day 5 and month 3 show that dd and MM pad to two digits.
    EXPECT_TRUE(feld.SetFormat(L"dd'.'MM'.'yyyy"));
    EXPECT_TRUE(feld.GetWindowTextW() == L"05.03.2024");
}

TEST_F(DatumsFeld, GrenzenUndKalenderfarben) {
    SYSTEMTIME grenzen[2] = {Datum(2024, 1, 1), Datum(2024, 12, 31)};
    // The flags say which array elements count: index 0 is the lower limit, index 1 the upper.
    EXPECT_TRUE(feld.SetRange(GDTR_MIN | GDTR_MAX, grenzen));
    SYSTEMTIME gelesen[2] = {};
    EXPECT_EQ(feld.GetRange(gelesen), static_cast<unsigned long>(GDTR_MIN | GDTR_MAX));
    EXPECT_TRUE(GleicherTag(gelesen[0], grenzen[0]));
    EXPECT_TRUE(GleicherTag(gelesen[1], grenzen[1]));

    feld.SetMcColor(MCSC_TITLEBK, RGB(0, 128, 0));
    EXPECT_EQ(feld.GetMcColor(MCSC_TITLEBK), RGB(0, 128, 0));
}

TEST_F(DatumsFeld, TasteAendertDatumUndMeldet) {
    SYSTEMTIME tag = Datum(2024, 3, 15);
    feld.SetSystemTime(GDT_VALID, &tag);
    feld.SetFormat(L"dd'.'MM'.'yyyy");
    // Tasten nimmt das Feld nur mit Fokus an; das Fokussignal genügt, ohne den Fokus des Systems.
    // Welches Feld nach einem Schritt nach rechts gewählt ist, halten Wine und Windows verschieden.
    ::SendMessageW(feld, WM_SETFOCUS, 0, 0);
    ::SendMessageW(feld, WM_KEYDOWN, VK_RIGHT, 0);
    ::SendMessageW(feld, WM_KEYDOWN, VK_UP, 0);
    SYSTEMTIME gelesen{};
    EXPECT_EQ(feld.GetSystemTime(&gelesen), GDT_VALID);
    // If the day was selected, VK_UP leads from 15 to 16 March; if the month was, to 15 April.
    EXPECT_TRUE(GleicherTag(gelesen, Datum(2024, 3, 16)) || GleicherTag(gelesen, Datum(2024, 4, 15)));
    wchar_t text[16];
    // The expected text is built from the date just read, so it holds for either outcome.
    swprintf(text, 16, L"%02d.%02d.%04d", gelesen.wDay, gelesen.wMonth, gelesen.wYear);
    EXPECT_TRUE(feld.GetWindowTextW() == static_cast<const wchar_t*>(text));
    // A control may report one change more than once, hence at least one.
    EXPECT_GE(eltern.Anzahl(WM_NOTIFY, DTN_DATETIMECHANGE), 1);
}

TEST_F(DatumsFeld, KopieHaengtAmSelbenFenster) {
    KvDateTimePicker kopie(feld);
    EXPECT_EQ(static_cast<HWND>(kopie), static_cast<HWND>(feld));
    EXPECT_TRUE(kopie.IsAttached());
    SYSTEMTIME tag = Datum(2023, 7, 1);
    kopie.SetSystemTime(GDT_VALID, &tag);
    SYSTEMTIME gelesen{};
    feld.GetSystemTime(&gelesen);
    EXPECT_TRUE(GleicherTag(gelesen, tag));
}

TEST_F(DatumsFeld, OhneSatzWirdNichtsGesendet) {
    kvtest::Spion zeuge(feld);
    feld.GetIdealSize(nullptr);
    feld.GetDateTimePickerInfo(nullptr);
    EXPECT_EQ(zeuge.AnzahlEigene(), 0);

    DATETIMEPICKERINFO info{};
    feld.GetDateTimePickerInfo(&info);
    ASSERT_NE(zeuge.Finde(DTM_GETDATETIMEPICKERINFO), nullptr);
    // On 64-bit: 44 bytes of size, rectangles and states, 4 of padding, and three handles of 8
    // bytes give 72. The wrapper enters this, since info was passed in zeroed.
    EXPECT_EQ(info.cbSize, 72u);
}

// ---------------------------------------------------------------------------------------------------

class Kalender : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(eltern.Anlegen());
        ASSERT_TRUE(kalender.Create(WS_VISIBLE, 0, 10, 10, 260, 200, eltern, 40));
        KvRect minimum(0, 0, 0, 0);
        // The control is shrunk to the minimum for one month, so only March 2024 is shown and the
        // calendar count below is 1.
        ASSERT_TRUE(kalender.GetMinReqRect(&minimum));
        ::SetWindowPos(kalender, nullptr, 0, 0, minimum.Breite(), minimum.Hoehe(), SWP_NOMOVE | SWP_NOZORDER);
        // A fixed today keeps the tests independent of the system clock.
        SYSTEMTIME heute = Datum(2024, 3, 15);
        kalender.SetToday(&heute);
        ::SendMessageW(kalender, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&heute));
    }

    // Der Punkt im Kalender, an dem dieser Tag des gezeigten Monats steht.
    bool FindeTag(int tag, POINT& pt) {
        // Steps of 3 pixels are finer than a day cell, so none is skipped, and cost at most 100 x
        // 100 hit tests.
        for (int y = 0; y < 300; y += 3)
            for (int x = 0; x < 300; x += 3) {
                MCHITTESTINFO info{};
                info.pt = POINT{x, y};
                // Compared for equality because days of the neighbouring months carry extra bits
                // besides MCHT_CALENDARDATE. The search works only while March is shown.
                if (kalender.HitTest(&info) == MCHT_CALENDARDATE && info.st.wMonth == 3 &&
                    info.st.wDay == tag) {
                    pt = info.pt;
                    return true;
                }
            }
        return false;
    }

    ElternFenster eltern;
    KvMonthCalandar kalender;
};

TEST_F(Kalender, KlickAufEinenTagWaehltIhnUndMeldet) {
    SYSTEMTIME gewaehlt{};
    EXPECT_TRUE(kalender.GetCurSel(&gewaehlt));
    EXPECT_EQ(gewaehlt.wDay, 15);

    POINT pt{};
    // The point is in client coordinates, as the click needs; without a hit pt would stay at 0,0.
    ASSERT_TRUE(FindeTag(20, pt));
    kvtest::Klicke(kalender, pt.x, pt.y);
    EXPECT_TRUE(kalender.GetCurSel(&gewaehlt));
    EXPECT_TRUE(GleicherTag(gewaehlt, Datum(2024, 3, 20)));
    // MCN_SELCHANGE reports that the selection changed, MCN_SELECT that the user picked a date
    // explicitly.
    EXPECT_GE(eltern.Anzahl(WM_NOTIFY, MCN_SELCHANGE), 1);
    EXPECT_GE(eltern.Anzahl(WM_NOTIFY, MCN_SELECT), 1);
}

TEST_F(Kalender, HeuteGrenzenUndMonate) {
    SYSTEMTIME heute{};
    EXPECT_TRUE(kalender.GetToday(&heute));
    EXPECT_TRUE(GleicherTag(heute, Datum(2024, 3, 15)));

    SYSTEMTIME grenzen[2] = {Datum(2024, 3, 1), Datum(2024, 6, 30)};
    kalender.SetRange(GDTR_MIN | GDTR_MAX, grenzen);
    SYSTEMTIME gelesen[2] = {};
    EXPECT_EQ(kalender.GetRange(gelesen), static_cast<unsigned long>(GDTR_MIN | GDTR_MAX));
    EXPECT_TRUE(GleicherTag(gelesen[1], grenzen[1]));

    SYSTEMTIME monate[2] = {};
    EXPECT_GE(kalender.GetMonthRange(GMR_VISIBLE, monate), 1);
    EXPECT_EQ(monate[0].wMonth, 3);

    kalender.SetMonthDelta(2);
    EXPECT_EQ(kalender.GetMonthDelta(), 2);
    // The setter returns the previous step, so the 2 set above comes back.
    EXPECT_EQ(kalender.SetMonthDelta(1), 2);

    kalender.SetFirstdayofWeek(0);
    // 0 stands for Monday. The high word only tells whether this differs from the locale, so it is
    // cut off.
    EXPECT_EQ(LOWORD(kalender.GetFirstDayofWeek()), 0);
    kalender.SetColor(MCSC_MONTHBK, RGB(250, 240, 200));
    EXPECT_EQ(kalender.GetColor(MCSC_MONTHBK), RGB(250, 240, 200));
    EXPECT_GT(kalender.GetMaxTodayWidth(), 0);
    EXPECT_EQ(kalender.GetCalendarCount(), 1u);
}

TEST_F(Kalender, MehrfachauswahlUeberEinenBereich) {
    KvMonthCalandar mehr;
    // The fixture's calendar lacks MCS_MULTISELECT, and range selection needs it from creation on,
    // hence a second control.
    ASSERT_TRUE(mehr.Create(MCS_MULTISELECT | WS_VISIBLE, 0, 300, 10, 260, 200, eltern, 41));
    EXPECT_TRUE(mehr.SetmaxSelCount(10));
    EXPECT_EQ(mehr.GetMaxSelCount(), 10);
    // 3 to 9 May are seven days counting both ends, within the maximum of 10.
    SYSTEMTIME bereich[2] = {Datum(2024, 5, 3), Datum(2024, 5, 9)};
    EXPECT_TRUE(mehr.SetSelRange(bereich));
    SYSTEMTIME gelesen[2] = {};
    EXPECT_TRUE(mehr.GetSelRange(gelesen));
    EXPECT_TRUE(GleicherTag(gelesen[0], bereich[0]));
    EXPECT_TRUE(GleicherTag(gelesen[1], bereich[1]));
}

TEST_F(Kalender, OhneSatzWirdNichtsGesendet) {
    kvtest::Spion zeuge(kalender);
    EXPECT_EQ(kalender.GetToday(nullptr), 0);
    kalender.SetRange(GDTR_MIN, nullptr);
    EXPECT_EQ(kalender.GetSelRange(nullptr), 0);
    EXPECT_EQ(kalender.SetSelRange(nullptr), 0);
    EXPECT_EQ(kalender.GetMonthRange(GMR_VISIBLE, nullptr), 0);
    EXPECT_EQ(kalender.GetRange(nullptr), 0u);
    EXPECT_EQ(kalender.HitTest(nullptr), 0u);
    EXPECT_EQ(kalender.GetCalendarGridinfo(nullptr), 0);
    EXPECT_EQ(zeuge.AnzahlEigene(), 0);

    // Mit Satz trägt die Hülle dessen Größe ein.
    MCHITTESTINFO treffer{};
    kalender.HitTest(&treffer);
    // 4 + 8 + 4 + 16 + 16 + 12 bytes make 60. FindeTag relies on this too, as it leaves cbSize at
    // 0.
    EXPECT_EQ(treffer.cbSize, 60u);
    MCGRIDINFO gitter{};
    // The caller chooses the part; the wrapper adds only the size.
    gitter.dwPart = MCGIP_CALENDAR;
    kalender.GetCalendarGridinfo(&gitter);
    EXPECT_EQ(gitter.cbSize, 96u);
    // One message for each of the two calls with a record, and still none from the null calls.
    EXPECT_EQ(zeuge.AnzahlEigene(), 2);
}

} // namespace
