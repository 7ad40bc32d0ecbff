// Kalender: Tage und Anstöße als Zahlen, mit denen Pläne vergleichen und ordnen. Die Anstoßzeiten stehen als
// einfache Kalenderwerte im tm (Monat 1 bis 12, volles Jahr).
#pragma once

#include "gantrel/base/KvBasis.h"

#include <ctime>

namespace kalender {

// Ein Tag als fortlaufende Zahl: jeder Monat zählt 31 Tage, jedes Jahr 12 Monate. Lücken stören nicht; mit
// 365 Tagen je Jahr läge der 31.12. hinter dem 1.1. des nächsten Jahres.
inline int Tageszahl(int jahr, int monat, int tag) {
    return (jahr * 12 + monat) * 31 + tag;
}
inline int Tageszahl(const tm& z) {
    return Tageszahl(z.tm_year, z.tm_mon, z.tm_mday);
}
inline int Tageszahl(const SYSTEMTIME& z) {
    return Tageszahl(z.wYear, z.wMonth, z.wDay);
}

// Der Schlüssel, nach dem die Pläne einen Spieltag nach Anstoß ordnen: die Minute auf der Tageszahl, so dass
// der 2. Januar hinter dem 31. Dezember des Vorjahrs liegt.
inline long long Anstossschluessel(const tm& anstoss) {
    return static_cast<long long>(Tageszahl(anstoss)) * 1440 + anstoss.tm_hour * 60 + anstoss.tm_min;
}

} // namespace kalender
