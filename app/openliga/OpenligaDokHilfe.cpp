/*
 * Helpers that shorten text and turn a number given as text into an int, which HoleSpieltag passes
 * on to the shared matchday fetch.
 */
#include "app/openliga/OpenligaDokHilfe.h"

#include <cwchar>

namespace oldok {

KvStringW Links(const KvStringW& text, size_t n) {
    if (text.getCount() <= n) return text;
    KvStringW teil;
    for (size_t i = 0; i < n; ++i) teil += text[i];
    return teil;
}

// Leading blanks and a sign are accepted: "12a" gives 12, "a12" gives 0.
int Zahl(const KvStringW& text) {
    const wchar_t* p = text;
    return p ? static_cast<int>(std::wcstol(p, nullptr, 10)) : 0;
}

bool HoleSpieltag(const KvStringW& ligaPfad, const KvStringW& orderId, KvArray<matcholgdb>& spiele) {
    return openligaspieltag::HoleSpieltag(ligaPfad, Zahl(orderId), spiele);
}

} // namespace oldok
