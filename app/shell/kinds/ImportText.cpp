#include "app/shell/kinds/ImportText.h"

#include <cwchar>

namespace importtext {

std::wstring_view Trimme(std::wstring_view s, const wchar_t* menge) {
    const size_t anfang = s.find_first_not_of(menge);
    if (anfang == std::wstring_view::npos) return {};
    return s.substr(anfang, s.find_last_not_of(menge) - anfang + 1);
}

bool Enthaelt(std::wstring_view s, const wchar_t* wort) {
    return s.find(wort) != std::wstring_view::npos;
}

std::wstring_view Feld(std::wstring_view zeile, int nr) {
    size_t anfang = 0;
    for (int i = 0; i < nr; ++i) {
        const size_t komma = zeile.find(L',', anfang);
        if (komma == std::wstring_view::npos) return {};
        anfang = komma + 1;
    }
    const size_t ende = zeile.find(L',', anfang);
    return zeile.substr(anfang, ende == std::wstring_view::npos ? std::wstring_view::npos : ende - anfang);
}

bool RestNach(std::wstring_view zeile, int kommas, std::wstring_view& rest) {
    size_t anfang = 0;
    for (int i = 0; i < kommas; ++i) {
        const size_t komma = zeile.find(L',', anfang);
        if (komma == std::wstring_view::npos) return false;
        anfang = komma + 1;
    }
    rest = zeile.substr(anfang);
    return true;
}

KvStringW Text(std::wstring_view s) {
    const std::wstring w(s);
    return KvStringW(w.c_str());
}

KvStringW OhneKommas(std::wstring_view s) {
    std::wstring w;
    for (wchar_t z : s)
        if (z != L',') w += z;
    return KvStringW(w.c_str());
}

int Zahl(std::wstring_view s) {
    const std::wstring w(s);
    return static_cast<int>(std::wcstol(w.c_str(), nullptr, 10));
}

std::wstring NurZiffern(std::wstring_view s) {
    std::wstring w;
    for (wchar_t z : s)
        if (z >= L'0' && z <= L'9') w += z;
    return w;
}

int Ziffern(std::wstring_view s) {
    // Zu viele Ziffern ergeben die größte Zahl, nie eine negative.
    return static_cast<int>(std::wcstol(NurZiffern(s).c_str(), nullptr, 10));
}

KvStringW ZiffernText(std::wstring_view s) {
    return KvStringW(NurZiffern(s).c_str());
}

void ZerlegeZeilen(const KvStringW& text, KvArray<Zeile>& zeilen) {
    const std::wstring_view alles(text.getData() ? text.getData() : L"", text.getCount());
    int nummer = 1;
    size_t anfang = 0;
    while (anfang <= alles.size()) {
        size_t ende = alles.find_first_of(L"\r\n", anfang);
        if (ende == std::wstring_view::npos) ende = alles.size();
        const std::wstring_view zeile = alles.substr(anfang, ende - anfang);
        if (!Trimme(zeile, L" \t").empty()) zeilen.AddElement({nummer, zeile});
        // "\r\n" ist ein Zeilenende, nicht zwei.
        if (ende < alles.size() && alles[ende] == L'\r' && ende + 1 < alles.size() && alles[ende + 1] == L'\n')
            ++ende;
        ++nummer;
        anfang = ende + 1;
    }
}

tm Spielzeile::Anstoss() const {
    tm t{};
    t.tm_mday = Tag;
    t.tm_mon = Monat;
    t.tm_year = Jahr;
    t.tm_hour = Stunde;
    t.tm_min = Minute;
    return t;
}

bool LeseSpielzeile(std::wstring_view zeile, Spielzeile& s) {
    zeile = Trimme(zeile, L"\n\"");
    std::wstring_view rest;
    if (!RestNach(zeile, 3, rest)) return false;
    const std::wstring_view datum = Trimme(Feld(zeile, 0), L" \"");
    const std::wstring_view zeit = Trimme(Feld(zeile, 1), L" \"");
    s.Heim = Text(Trimme(Feld(zeile, 2), L" \""));
    s.Gast = OhneKommas(Trimme(rest, L" \""));
    s.Gast.Trim(L" \"");
    auto teil = [](std::wstring_view v, wchar_t trenner, int nr) {
        size_t anfang = 0;
        for (int i = 0; i < nr; ++i) {
            const size_t t = v.find(trenner, anfang);
            if (t == std::wstring_view::npos) return 0;
            anfang = t + 1;
        }
        return Zahl(v.substr(anfang, v.find(trenner, anfang) - anfang));
    };
    s.Tag = teil(datum, L'.', 0);
    s.Monat = teil(datum, L'.', 1);
    s.Jahr = teil(datum, L'.', 2);
    s.Stunde = teil(zeit, L':', 0);
    s.Minute = teil(zeit, L':', 1);
    return s.Heim.getCount() > 0 && s.Gast.getCount() > 0;
}

Trefferliste LeseTorzeile(std::wstring_view t) {
    Trefferliste tor;
    tor.Torschuetze = OhneKommas(Trimme(Feld(t, 0), L" "));
    tor.StandHeim = Ziffern(Feld(t, 1));
    tor.StandGast = Ziffern(Feld(t, 2));
    tor.Minute = ZiffernText(Feld(t, 3));
    tor.Eigentor = Ziffern(Feld(t, 4)) != 0;
    tor.Elfmeter = Ziffern(Feld(t, 5)) != 0;
    tor.Nachspielzeit = Ziffern(Feld(t, 6)) != 0;
    tor.Seite = 0;
    return tor;
}

} // namespace importtext
