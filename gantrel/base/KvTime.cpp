/*
 * Gives SYSTEMTIME setters, comparisons and text output, and adds two calendar functions that work
 * without an object. Times from files and FILETIME values pass through SetFileTime, which
 * overwrites the object only after a successful conversion. Comparisons all end in Vergleiche,
 * which converts both sides to FILETIME. The object does not record whether it holds UTC or local
 * time, so callers must keep the two apart.
 */
#include "gantrel/base/KvTime.h"

#include "gantrel/base/KvStringW.h"

#include <cstring>

namespace {

// Eine nicht umwandelbare Zeit zählt als 0 statt als zufälliger Speicherinhalt.
FILETIME AlsFileTime(const SYSTEMTIME& zeit) {
    // As a consequence, two times that cannot be converted compare as equal.
    FILETIME ft{};
    if (!::SystemTimeToFileTime(&zeit, &ft)) ft = FILETIME{};
    return ft;
}

} // namespace

// The base needs no initialising here, because either branch of SetAktuelleZeit fills it
// completely.
KvTime::KvTime(int utc) {
    SetAktuelleZeit(utc != 0);
}

KvTime::KvTime(const FILETIME* zeit) : SYSTEMTIME{} {
    SetFileTime(zeit);
}

KvTime& KvTime::operator=(const FILETIME& zeit) {
    SetFileTime(&zeit);
    return *this;
}

void KvTime::SetAktuelleZeit(bool utc) {
    if (utc)
        ::GetSystemTime(this);
    else
        ::GetLocalTime(this);
}

// Nothing is checked here: a month of 13 is stored as it is and only shows when a later conversion
// fails.
void KvTime::SetSystemTime(const SYSTEMTIME& zeit) {
    std::memcpy(static_cast<SYSTEMTIME*>(this), &zeit, sizeof(SYSTEMTIME));
}

int KvTime::SetFileTime(const FILETIME* zeit) {
    if (!zeit) return 0;
    // Converts into a local first, so a failure leaves the old time in place.
    SYSTEMTIME st{};
    if (!::FileTimeToSystemTime(zeit, &st)) return 0;
    SetSystemTime(st);
    return 1;
}

// Returns 0 and keeps the old time if the handle cannot be queried. File times are UTC, so the
// result is UTC too.
int KvTime::SetFileCreationTime(HANDLE datei) {
    FILETIME ft{};
    return ::GetFileTime(datei, &ft, nullptr, nullptr) ? SetFileTime(&ft) : 0;
}

int KvTime::SetFileLastAccessTime(HANDLE datei) {
    FILETIME ft{};
    return ::GetFileTime(datei, nullptr, &ft, nullptr) ? SetFileTime(&ft) : 0;
}

int KvTime::SetFileLastWriteTime(HANDLE datei) {
    FILETIME ft{};
    return ::GetFileTime(datei, nullptr, nullptr, &ft) ? SetFileTime(&ft) : 0;
}

int KvTime::KvTimeToFileTime(FILETIME* zeit) const {
    if (!zeit) return 0;
    // Unlike operator FILETIME, which turns an invalid time into 0, this one reports the failure.
    return ::SystemTimeToFileTime(this, zeit) ? 1 : 0;
}

KvTime::operator FILETIME() const {
    return AlsFileTime(*this);
}
// Points into the object itself, so writing through it changes this time.
SYSTEMTIME* KvTime::GetTime() {
    return this;
}

int KvTime::GetJahr() const {
    return wYear;
}
int KvTime::GetMonat() const {
    return wMonth;
}
int KvTime::GetTag() const {
    return wDay;
}
int KvTime::GetStunde() const {
    return wHour;
}
int KvTime::GetMinute() const {
    return wMinute;
}
int KvTime::GetSekunde() const {
    return wSecond;
}

void KvTime::GetSystemTimeAsFileTime(FILETIME* zeit) {
    // The leading :: is essential: without it the member would call itself.
    if (zeit) ::GetSystemTimeAsFileTime(zeit);
}

int KvTime::GetSystemTimes(FILETIME* leerlauf, FILETIME* kernel, FILETIME* benutzer) {
    return ::GetSystemTimes(leerlauf, kernel, benutzer) ? 1 : 0;
}

unsigned __int64 KvTime::GetTickCount64() {
    return ::GetTickCount64();
}

int KvTime::Vergleiche(const FILETIME& zeit) const {
    const FILETIME eigene = AlsFileTime(*this);
    return ::CompareFileTime(&eigene, &zeit);
}

int KvTime::Vergleiche(const SYSTEMTIME& zeit) const {
    // A KvTime argument also lands in this overload, since conversion to its base class ranks
    // above its operator FILETIME.
    return Vergleiche(AlsFileTime(zeit));
}

int KvTime::operator==(const FILETIME& zeit) const {
    return Vergleiche(zeit) == 0;
}
int KvTime::operator!=(const FILETIME& zeit) const {
    return Vergleiche(zeit) != 0;
}
int KvTime::operator<(const FILETIME& zeit) const {
    return Vergleiche(zeit) < 0;
}
int KvTime::operator<=(const FILETIME& zeit) const {
    return Vergleiche(zeit) <= 0;
}
int KvTime::operator>(const FILETIME& zeit) const {
    return Vergleiche(zeit) > 0;
}
int KvTime::operator>=(const FILETIME& zeit) const {
    return Vergleiche(zeit) >= 0;
}
int KvTime::operator==(const SYSTEMTIME& zeit) const {
    return Vergleiche(zeit) == 0;
}
int KvTime::operator!=(const SYSTEMTIME& zeit) const {
    return Vergleiche(zeit) != 0;
}
int KvTime::operator<(const SYSTEMTIME& zeit) const {
    return Vergleiche(zeit) < 0;
}
int KvTime::operator<=(const SYSTEMTIME& zeit) const {
    return Vergleiche(zeit) <= 0;
}
int KvTime::operator>(const SYSTEMTIME& zeit) const {
    return Vergleiche(zeit) > 0;
}
int KvTime::operator>=(const SYSTEMTIME& zeit) const {
    return Vergleiche(zeit) >= 0;
}
int KvTime::operator==(const KvTime& zeit) const {
    return Vergleiche(zeit) == 0;
}
int KvTime::operator!=(const KvTime& zeit) const {
    return Vergleiche(zeit) != 0;
}
int KvTime::operator<(const KvTime& zeit) const {
    return Vergleiche(zeit) < 0;
}
int KvTime::operator<=(const KvTime& zeit) const {
    return Vergleiche(zeit) <= 0;
}
int KvTime::operator>(const KvTime& zeit) const {
    return Vergleiche(zeit) > 0;
}
int KvTime::operator>=(const KvTime& zeit) const {
    return Vergleiche(zeit) >= 0;
}

// 5 March 2007 gives "05:03:2007", or "05:03:07" with the short year.
KvStringW KvTime::GetFormatDateString(bool kurzesJahr) const {
    KvStringW text;
    if (kurzesJahr)
        text.Format(L"%.2d:%.2d:%.2d", wDay, wMonth, wYear % 100);
    else
        text.Format(L"%.2d:%.2d:%.4d", wDay, wMonth, wYear);
    return text;
}

KvStringW KvTime::GetFormatTimeString(const wchar_t* format, DWORD flags) const {
    wchar_t puffer[256] = {};
    // Uses the system's locale, not the user's. The 256 characters include the terminator.
    if (::GetTimeFormatW(LOCALE_SYSTEM_DEFAULT, flags, this, format, puffer, 256) == 0) return KvStringW();
    return KvStringW(puffer);
}

// The order matters: 2000 is caught by 400 before 100 could reject it, while 1900 is rejected
// before 4 could accept it.
bool KvXistEinSchaltjahr(unsigned int jahr) {
    if (jahr % 400 == 0) return true;
    if (jahr % 100 == 0) return false;
    return jahr % 4 == 0;
}

short KvXGetWochentag(unsigned int tag, unsigned int monat, unsigned int jahr) {
    if (tag == 0 || tag > 31 || monat < 1 || monat > 12 || jahr == 0) return -1;
    // Days before the month in a common year, modulo 7: March has 59 before it, hence 3.
    static const unsigned int monatsSchluessel[12] = {0, 3, 3, 6, 1, 4, 6, 2, 5, 0, 3, 5};
    // Januar und Februar eines Schaltjahrs liegen einen Tag früher in der Woche (+6 ≡ -1).
    unsigned int tagesTerm = tag % 7;
    if (monat <= 2 && KvXistEinSchaltjahr(jahr)) tagesTerm += 6;
    const unsigned int jahrhundertTerm = 6 - 2 * ((jahr / 100) % 4);
    const unsigned int y = jahr % 100;
    const unsigned int jahresTerm = (y + y / 4) % 7;
    // 29 February 2024: 1 + 6 for the day, 6 for the century, (24 + 6) % 7 = 2 for the year and 3
    // for the month make 18, and 18 % 7 = 4 is Thursday.
    return static_cast<short>((tagesTerm + jahrhundertTerm + jahresTerm + monatsSchluessel[monat - 1]) % 7);
}
