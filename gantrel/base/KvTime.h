// Kalenderzeit mit genau dem Aufbau von SYSTEMTIME (überall dort verwendbar), dazu die
// Kalenderfunktionen für Wochentag und Schaltjahr. Verglichen wird über FILETIME: Millisekunden zählen,
// der Wochentag nicht.
#pragma once

#include "gantrel/base/KvBasis.h"

class KvStringW;

class GANTREL_API KvTime : public SYSTEMTIME {
public:
    // Aktuelle Zeit: UTC bei utc != 0, sonst Ortszeit.
    explicit KvTime(int utc = 0);
    // Ungültige oder fehlende Dateizeit ergibt ein genulltes Objekt.
    explicit KvTime(const FILETIME* zeit);
    KvTime(const KvTime& andere) = default;
    KvTime& operator=(const KvTime& andere) = default;

    // Bei ungültiger Dateizeit bleibt das Objekt unverändert.
    KvTime& operator=(const FILETIME& zeit);
    void SetAktuelleZeit(bool utc);
    void SetSystemTime(const SYSTEMTIME& zeit);
    int SetFileTime(const FILETIME* zeit);
    int SetFileCreationTime(HANDLE datei);
    int SetFileLastAccessTime(HANDLE datei);
    int SetFileLastWriteTime(HANDLE datei);

    int KvTimeToFileTime(FILETIME* zeit) const;
    operator FILETIME() const;
    SYSTEMTIME* GetTime();

    int GetJahr() const;
    int GetMonat() const;
    int GetTag() const;
    int GetStunde() const;
    int GetMinute() const;
    int GetSekunde() const;

    static void GetSystemTimeAsFileTime(FILETIME* zeit);
    static int GetSystemTimes(FILETIME* leerlauf, FILETIME* kernel, FILETIME* benutzer);
    static unsigned __int64 GetTickCount64();

    int operator==(const FILETIME& zeit) const;
    int operator!=(const FILETIME& zeit) const;
    int operator<(const FILETIME& zeit) const;
    int operator<=(const FILETIME& zeit) const;
    int operator>(const FILETIME& zeit) const;
    int operator>=(const FILETIME& zeit) const;
    int operator==(const SYSTEMTIME& zeit) const;
    int operator!=(const SYSTEMTIME& zeit) const;
    int operator<(const SYSTEMTIME& zeit) const;
    int operator<=(const SYSTEMTIME& zeit) const;
    int operator>(const SYSTEMTIME& zeit) const;
    int operator>=(const SYSTEMTIME& zeit) const;
    int operator==(const KvTime& zeit) const;
    int operator!=(const KvTime& zeit) const;
    int operator<(const KvTime& zeit) const;
    int operator<=(const KvTime& zeit) const;
    int operator>(const KvTime& zeit) const;
    int operator>=(const KvTime& zeit) const;

    // "TT:MM:JJJJ" bzw. "TT:MM:JJ".
    KvStringW GetFormatDateString(bool kurzesJahr) const;
    // Über GetTimeFormatW; format nullptr: Standardformat des Gebietsschemas. Leer bei Fehler.
    KvStringW GetFormatTimeString(const wchar_t* format, DWORD flags) const;

private:
    int Vergleiche(const FILETIME& zeit) const;
    int Vergleiche(const SYSTEMTIME& zeit) const;
};

static_assert(sizeof(KvTime) == sizeof(SYSTEMTIME));

// Wochentag 0 = Sonntag … 6 = Samstag; -1 bei Tag 0 oder > 31, Monat außerhalb 1–12 oder Jahr 0.
// Die Monatslänge wird nicht geprüft.
GANTREL_API short KvXGetWochentag(unsigned int tag, unsigned int monat, unsigned int jahr);
GANTREL_API bool KvXistEinSchaltjahr(unsigned int jahr);
