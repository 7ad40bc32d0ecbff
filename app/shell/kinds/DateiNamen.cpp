/*
 * The extension and the companion name both rest on LetzterPunkt, so they agree on which dot
 * counts. It drops a dot that lies before NamensAnfang. DateiFehlt alone asks the file system.
 */
#include "app/shell/kinds/DateiNamen.h"

#include "gantrel/base/KvBasis.h"

#include <initializer_list>

namespace {

// Wo der Dateiname beginnt: hinter dem letzten Trenner (auch "/" und dem Laufwerk).
size_t NamensAnfang(const KvStringW& pfad) {
    size_t anfang = 0;
    // The furthest separator wins: in "C:\a.b/plan" the three give 3, 7 and 2, so the name starts
    // at 7 and the dot at 4 belongs to the folder.
    for (wchar_t trenner : {L'\\', L'/', L':'}) {
        const size_t pos = pfad.FindLast(trenner);
        if (pos != KvStringW::npos && pos + 1 > anfang) anfang = pos + 1;
    }
    return anfang;
}

// Der letzte Punkt im Dateinamen; npos, wenn er keinen hat.
size_t LetzterPunkt(const KvStringW& pfad) {
    if (!pfad.getData()) return KvStringW::npos;
    const size_t punkt = pfad.FindLast(L'.');
    if (punkt == KvStringW::npos || punkt < NamensAnfang(pfad)) return KvStringW::npos;
    return punkt;
}

} // namespace

KvStringW DateiEndung(const KvStringW& pfad) {
    const size_t punkt = LetzterPunkt(pfad);
    if (punkt == KvStringW::npos) return KvStringW(L"");
    KvStringW endung = pfad.mid(punkt + 1);
    if (!endung.getData()) return KvStringW(L"");
    endung.LowerCase();
    return endung;
}

KvStringW BegleitDateiName(const KvStringW& pfad, const wchar_t* endung) {
    const size_t punkt = LetzterPunkt(pfad);
    KvStringW name = punkt == KvStringW::npos ? pfad + L"." : pfad.left(punkt + 1);
    name += endung;
    return name;
}

bool DateiFehlt(const KvStringW& pfad) {
    if (!pfad.getData()) return true;
    if (::GetFileAttributesW(pfad.getData()) != INVALID_FILE_ATTRIBUTES) return false;
    // Read at once, before another API call can overwrite it; other errors, such as access denied,
    // count as present.
    const DWORD fehler = ::GetLastError();
    return fehler == ERROR_FILE_NOT_FOUND || fehler == ERROR_PATH_NOT_FOUND;
}
