/*
 * Checks the calendar functions and the time class built on SYSTEMTIME. Weekdays and file times
 * are compared with what Windows itself calculates, and the remaining cases use fixed dates. The
 * time class compares through the file time, so the helper Zeit can leave the weekday unset
 * without affecting equality. Failed conversions must leave an existing value untouched, and
 * several cases reuse an object after a failed call to prove it.
 */
#include "gantrel/base/KvTime.h"

#include "gantrel/base/KvStringW.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvVergleiche.h"

#include <gtest/gtest.h>

#include <string>

using kvtest::Text;

namespace {

// Fields are passed on unchecked, which lets a later case build an hour of 25. The weekday stays 0
// whatever the date.
KvTime Zeit(WORD jahr, WORD monat, WORD tag, WORD stunde = 0, WORD minute = 0, WORD sekunde = 0,
            WORD ms = 0) {
    KvTime t;
    SYSTEMTIME st{};
    st.wYear = jahr;
    st.wMonth = monat;
    st.wDay = tag;
    st.wHour = stunde;
    st.wMinute = minute;
    st.wSecond = sekunde;
    st.wMilliseconds = ms;
    t.SetSystemTime(st);
    return t;
}

} // namespace

TEST(KvXGetWochentag, BekannteTageUndUngueltigeEingaben) {
    struct Fall {
        unsigned tag, monat, jahr;
        short erwartet;
    };
    // 0 is Sunday and 6 is Saturday. 28.2.1900 gives 3 and 1.3.1900 gives 4, directly after it,
    // because 1900 has no leap day. A day outside 1 to 31, a month outside 1 to 12 or the year 0
    // gives -1.
    const Fall faelle[] = {
        {13, 12, 2026, 0}, {1, 1, 2000, 6},   {29, 2, 2024, 4},  {1, 3, 1900, 4},
        {28, 2, 1900, 3},  {1, 1, 2001, 1},   {31, 12, 1999, 5}, {0, 5, 2024, -1},
        {32, 5, 2024, -1}, {1, 13, 2024, -1}, {1, 0, 2024, -1},  {1, 1, 0, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.tag << "." << f.monat << "." << f.jahr);
        EXPECT_EQ(KvXGetWochentag(f.tag, f.monat, f.jahr), f.erwartet);
    }
    // Die Monatslänge wird nicht geprüft: der 31.2. ist der 3.3.
    EXPECT_EQ(KvXGetWochentag(31, 2, 2023), KvXGetWochentag(3, 3, 2023));
}

TEST(KvXGetWochentag, StimmtMitWindowsKalenderUeberein) {
    // Jeder Tag von 1601 bis 2400 gegen den Wochentag, den Windows aus der Dateizeit berechnet.
    const ULONGLONG tagInTicks = 864000000000ull;
    SYSTEMTIME start{};
    // 1 January 1601 is where file times begin, so no earlier day can be compared this way.
    start.wYear = 1601;
    start.wMonth = 1;
    start.wDay = 1;
    FILETIME ft{};
    ASSERT_TRUE(SystemTimeToFileTime(&start, &ft));
    // Joins the two 32-bit halves, so that adding a day carries correctly into the upper one.
    ULARGE_INTEGER wert{{ft.dwLowDateTime, ft.dwHighDateTime}};
    int fehler = 0;
    for (;;) {
        FILETIME f{wert.LowPart, wert.HighPart};
        SYSTEMTIME st{};
        ASSERT_TRUE(FileTimeToSystemTime(&f, &st));
        if (st.wYear > 2400) break;
        const short windows = static_cast<short>(st.wDayOfWeek);
        // The counter rises only on a mismatch, and only the first four are printed. The rest
        // still count towards the check after the loop.
        if (KvXGetWochentag(st.wDay, st.wMonth, st.wYear) != windows && ++fehler < 5)
            ADD_FAILURE() << st.wDay << "." << st.wMonth << "." << st.wYear;
        wert.QuadPart += tagInTicks;
    }
    EXPECT_EQ(fehler, 0);
}

TEST(KvXistEinSchaltjahr, GregorianischeRegel) {
    struct Fall {
        unsigned jahr;
        bool schalt;
    };
    // 1900 and 2100 are divisible by 100 but not by 400, so they are common years; 2000, 2400 and
    // 0 pass the rule for 400.
    const Fall faelle[] = {{2000, true},  {1900, false}, {2024, true}, {2023, false},
                           {2100, false}, {2400, true},  {0, true},    {4, true}};
    for (const Fall& f : faelle)
        EXPECT_EQ(KvXistEinSchaltjahr(f.jahr), f.schalt) << f.jahr;
}

TEST(KvTime, DatumstextMitDoppelpunkten) {
    struct Fall {
        KvTime zeit;
        const wchar_t* lang;
        const wchar_t* kurz;
    };
    // The long form pads the year to four digits and the short form keeps the last two: 987
    // becomes 0987 or 87.
    const Fall faelle[] = {
        {Zeit(2007, 3, 5), L"05:03:2007", L"05:03:07"},
        {Zeit(2026, 12, 13), L"13:12:2026", L"13:12:26"},
        {Zeit(2000, 1, 31), L"31:01:2000", L"31:01:00"},
        {Zeit(987, 7, 9), L"09:07:0987", L"09:07:87"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.lang));
        EXPECT_EQ(Text(f.zeit.GetFormatDateString(false)), f.lang);
        EXPECT_EQ(Text(f.zeit.GetFormatDateString(true)), f.kurz);
    }
}

TEST(KvTime, UhrzeitUeberSystemformat) {
    KvTime t = Zeit(2026, 12, 13, 14, 5, 9);
    // The quotes in the picture make the colons literal, so the result does not depend on the
    // separator of the locale.
    EXPECT_EQ(Text(t.GetFormatTimeString(L"HH':'mm':'ss", 0)), L"14:05:09");
    EXPECT_EQ(Text(t.GetFormatTimeString(L"HH'h'", 0)), L"14h");
    // Without a picture the format comes from the system settings, so only its presence can be
    // checked.
    EXPECT_FALSE(Text(t.GetFormatTimeString(nullptr, 0)).empty());
    // Ungültige Uhrzeit: das System lehnt ab, der Text bleibt leer.
    KvTime falsch = Zeit(2026, 12, 13, 25, 0, 0);
    EXPECT_EQ(Text(falsch.GetFormatTimeString(L"HH':'mm", 0)), L"");
}

TEST(KvTime, VergleichUeberDateizeit) {
    KvTime a = Zeit(2026, 12, 13, 10, 0, 0, 500);
    // The copy differs only in the weekday, which the conversion to a file time ignores, so the
    // two must count as equal.
    KvTime andererWochentag = a;
    andererWochentag.wDayOfWeek = 3;
    KvTime spaeter = Zeit(2026, 12, 13, 10, 0, 0, 501);

    struct Fall {
        const char* name;
        KvTime rechts;
        int gleich, ungleich, kleiner, kleinergleich, groesser, groessergleich;
    };
    const Fall faelle[] = {
        {"nur Wochentag anders", andererWochentag, 1, 0, 0, 1, 0, 1},
        {"eine Millisekunde spaeter", spaeter, 0, 1, 1, 1, 0, 0},
        {"frueher", Zeit(2025, 1, 1), 0, 1, 0, 0, 1, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        kvtest::PruefeVergleiche("KvTime", a, f.rechts, f);
        // The same expectations must hold when the right side is a plain SYSTEMTIME or a FILETIME
        // instead of the class itself.
        const SYSTEMTIME st = f.rechts;
        EXPECT_EQ(a == st, f.gleich);
        EXPECT_EQ(a < st, f.kleiner);
        const FILETIME ft = f.rechts;
        kvtest::PruefeVergleiche("FILETIME", a, ft, f);
    }
}

TEST(KvTime, DateizeitHinUndZurueck) {
    KvTime t = Zeit(2026, 12, 13, 22, 30, 15, 250);
    FILETIME ft{};
    EXPECT_EQ(t.KvTimeToFileTime(&ft), 1);
    EXPECT_EQ(t.KvTimeToFileTime(nullptr), 0);
    const FILETIME umgewandelt = t;
    EXPECT_EQ(CompareFileTime(&ft, &umgewandelt), 0);

    KvTime zurueck(&ft);
    EXPECT_EQ(zurueck == t, 1);
    EXPECT_EQ(zurueck.wDayOfWeek, 0); // aus der Dateizeit berechnet: Sonntag
    // GetTime hands out the object's own base part, not a copy, so writing through the pointer
    // changes the time.
    EXPECT_EQ(zurueck.GetTime(), static_cast<SYSTEMTIME*>(&zurueck));
    EXPECT_EQ(zurueck.GetJahr(), 2026);
    EXPECT_EQ(zurueck.GetMonat(), 12);
    EXPECT_EQ(zurueck.GetTag(), 13);
    EXPECT_EQ(zurueck.GetStunde(), 22);
    EXPECT_EQ(zurueck.GetMinute(), 30);
    EXPECT_EQ(zurueck.GetSekunde(), 15);

    KvTime kopie;
    kopie = ft;
    EXPECT_EQ(kopie == t, 1);

    // Eine nicht darstellbare Dateizeit ändert nichts; ein fehlender Zeiger ergibt eine Nullzeit.
    const FILETIME ungueltig{0xFFFFFFFF, 0xFFFFFFFF};
    // SetFileTime reports the failure with 0. The assignment below cannot report it, so the year
    // shows that the old value is still there.
    EXPECT_EQ(kopie.SetFileTime(&ungueltig), 0);
    kopie = ungueltig;
    EXPECT_EQ(kopie.GetJahr(), 2026);
    EXPECT_EQ(kopie.SetFileTime(nullptr), 0);
    // The cast picks the file time constructor, since a bare nullptr names no type.
    KvTime leer(static_cast<const FILETIME*>(nullptr));
    EXPECT_EQ(leer.GetJahr(), 0);
    EXPECT_EQ(leer.GetTag(), 0);
}

TEST(KvTime, ZeitenEinerOffenenDatei) {
    kvtest::TempOrdner ordner;
    const std::wstring pfad = ordner.Datei(L"zeit.dat");
    HANDLE datei = CreateFileW(pfad.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(datei, INVALID_HANDLE_VALUE);
    const FILETIME erstellt = Zeit(2020, 1, 2, 3, 4, 5);
    const FILETIME zugriff = Zeit(2021, 6, 7, 8, 9, 10);
    const FILETIME geschrieben = Zeit(2022, 11, 12, 13, 14, 15);
    ASSERT_TRUE(SetFileTime(datei, &erstellt, &zugriff, &geschrieben));

    // Unter Wine folgt die Erstellungszeit der Schreibzeit (Linux kennt sie nicht als setzbaren Wert):
    // darum gegen das, was das System selbst liefert, dazu die beiden setzbaren Zeiten direkt.
    FILETIME system[3] = {};
    ASSERT_TRUE(GetFileTime(datei, &system[0], &system[1], &system[2]));
    EXPECT_EQ(CompareFileTime(&system[1], &zugriff), 0);
    EXPECT_EQ(CompareFileTime(&system[2], &geschrieben), 0);

    using Leser = int (KvTime::*)(HANDLE);
    // The order must match the system array: creation, last access, last write.
    const Leser leser[3] = {&KvTime::SetFileCreationTime, &KvTime::SetFileLastAccessTime,
                            &KvTime::SetFileLastWriteTime};
    KvTime t;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The last pass leaves the write time in t, which the checks with invalid handles rely on
        // below.
        EXPECT_EQ((t.*leser[i])(datei), 1);
        EXPECT_EQ(t == system[i], 1);
    }
    CloseHandle(datei);

    // The braced list needs one common type, hence the explicit HANDLE around nullptr.
    for (HANDLE falsch : {INVALID_HANDLE_VALUE, HANDLE(nullptr)}) {
        EXPECT_EQ(t.SetFileCreationTime(falsch), 0);
        EXPECT_EQ(t.SetFileLastAccessTime(falsch), 0);
        EXPECT_EQ(t.SetFileLastWriteTime(falsch), 0);
        // A failed read must not disturb the time that t already holds.
        EXPECT_EQ(t == geschrieben, 1);
    }
}

TEST(KvTime, AktuelleZeitUndSystemwerte) {
    FILETIME vorher{};
    KvTime::GetSystemTimeAsFileTime(&vorher);
    KvTime utc(1);
    FILETIME nachher{};
    KvTime::GetSystemTimeAsFileTime(&nachher);
    // Die UTC-Zeit liegt zwischen den beiden Systemabfragen (auf die Millisekunde gerundet).
    ULARGE_INTEGER v{{vorher.dwLowDateTime, vorher.dwHighDateTime}};
    // A SYSTEMTIME holds whole milliseconds and so can fall just below the first reading. Cutting
    // that reading to a multiple of 10000 steps, one millisecond, makes the lower bound fair. The
    // upper bound needs no change, because cutting only lowers the value.
    v.QuadPart -= v.QuadPart % 10000;
    const FILETIME vorherGerundet{v.LowPart, v.HighPart};
    EXPECT_EQ(utc >= vorherGerundet, 1);
    EXPECT_EQ(utc <= nachher, 1);

    KvTime ort(0);
    SYSTEMTIME lokal{};
    GetLocalTime(&lokal);
    // Only the year is compared, because the clock moves on between the two readings.
    EXPECT_EQ(ort.GetJahr(), lokal.wYear);
    ort.SetAktuelleZeit(true);
    EXPECT_GE(ort.GetJahr(), 2024);

    FILETIME leerlauf{}, kern{}, benutzer{};
    EXPECT_EQ(KvTime::GetSystemTimes(&leerlauf, &kern, &benutzer), 1);
    EXPECT_GT(KvTime::GetTickCount64(), 0u);
}
