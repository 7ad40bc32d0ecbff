/*
 * Keeps the base address and the time limits in file-local variables and builds the request
 * addresses from them. What a setter stores is seen by the next getter call and the next address
 * built. LigaAdresse starts from Adresse and sends each part of the league path through
 * HaengeSegmentAn; AktuelleGruppeAdresse cuts off the season and then takes the same route. An
 * empty string is how the two league builders report an unusable path, so callers test for it
 * before sending a request.
 */
#include "app/openliga/OpenligaEinstellungen.h"

namespace {

KvStringW g_BasisAdresse = OpenligaEinstellungen::StandardAdresse;
unsigned long g_EmpfangsZeitlimit = OpenligaEinstellungen::StandardEmpfangsZeitlimit;
unsigned long g_AbrufFrist = OpenligaEinstellungen::StandardAbrufFrist;
unsigned long g_DurchgangsFrist = OpenligaEinstellungen::StandardDurchgangsFrist;

// Ignores case and demands at least one character after the prefix, so a bare scheme without a
// host does not match.
bool BeginntMit(const KvStringW& text, const wchar_t* anfang) {
    size_t n = wcslen(anfang);
    return text.getCount() > n && _wcsnicmp(text.getData(), anfang, n) == 0;
}

// Ein Teil des Ligapfads als Pfadsegment: alles außer Buchstaben, Ziffern und "-._~" wird als UTF-8
// prozentkodiert. Ein leerer Teil, "." und ".." wären keine Segmente, sondern Pfadsprünge.
bool HaengeSegmentAn(KvStringW& url, const wchar_t* anfang, size_t laenge) {
    if (laenge == 0) return false;
    if ((laenge == 1 && anfang[0] == L'.') || (laenge == 2 && anfang[0] == L'.' && anfang[1] == L'.')) return false;
    char utf8[16];
    for (size_t i = 0; i < laenge; ++i) {
        wchar_t z = anfang[i];
        bool frei = (z >= L'a' && z <= L'z') || (z >= L'A' && z <= L'Z') || (z >= L'0' && z <= L'9') ||
                    z == L'-' || z == L'.' || z == L'_' || z == L'~';
        if (frei) {
            url += z;
            continue;
        }
        // Ein Ersatzpaar bleibt zusammen.
        int einheiten = (IS_HIGH_SURROGATE(z) && i + 1 < laenge && IS_LOW_SURROGATE(anfang[i + 1])) ? 2 : 1;
        // Flags of 0 let Windows replace an unpaired surrogate with U+FFFD instead of failing. One
        // code point needs at most 4 bytes, so the buffer suffices.
        int n = WideCharToMultiByte(CP_UTF8, 0, anfang + i, einheiten, utf8, sizeof(utf8), nullptr, nullptr);
        if (n <= 0) return false;
        // The cast stops bytes above 7F from being sign-extended in the output: "ü" is C3 BC and
        // becomes "%C3%BC".
        for (int b = 0; b < n; ++b) url.Append(L"%%%02X", static_cast<unsigned char>(utf8[b]));
        i += einheiten - 1;
    }
    return true;
}

} // namespace

KvStringW OpenligaEinstellungen::GetBasisAdresse() { return g_BasisAdresse; }

bool OpenligaEinstellungen::SetBasisAdresse(const wchar_t* adresse) {
    if (!adresse) return false;
    // All checks run on a copy, so a rejected address leaves the current one in force.
    KvStringW neu = adresse;
    neu.Trim(L" ");
    while (neu.getCount() > 0 && neu[neu.getCount() - 1] == L'/') neu.Delete(neu.getCount() - 1, 1);
    // Length of the recognised scheme and thus the index where the host starts; 0 means no scheme
    // was found.
    size_t schema = 0;
    if (BeginntMit(neu, L"https://")) schema = 8;
    else if (BeginntMit(neu, L"http://")) schema = 7;
    if (schema == 0 || neu.Find(L'/', schema) != KvStringW::npos || neu.FindFirstof(L" ?#", 0) != KvStringW::npos)
        return false;
    g_BasisAdresse = neu;
    return true;
}

unsigned long OpenligaEinstellungen::GetEmpfangsZeitlimit() { return g_EmpfangsZeitlimit; }
// Zero is stored as 1, so the getter cannot return 0; the two deadlines below follow the same
// rule.
void OpenligaEinstellungen::SetEmpfangsZeitlimit(unsigned long ms) { g_EmpfangsZeitlimit = ms ? ms : 1; }
unsigned long OpenligaEinstellungen::GetAbrufFrist() { return g_AbrufFrist; }
void OpenligaEinstellungen::SetAbrufFrist(unsigned long ms) { g_AbrufFrist = ms ? ms : 1; }
unsigned long OpenligaEinstellungen::GetDurchgangsFrist() { return g_DurchgangsFrist; }
void OpenligaEinstellungen::SetDurchgangsFrist(unsigned long ms) { g_DurchgangsFrist = ms ? ms : 1; }

KvStringW OpenligaEinstellungen::Adresse(const wchar_t* dienst) { return g_BasisAdresse + dienst; }

KvStringW OpenligaEinstellungen::LigaAdresse(const wchar_t* dienst, const KvStringW& ligaPfad, int spieltag) {
    KvStringW url = Adresse(dienst);
    const wchar_t* p = ligaPfad.getData();
    size_t n = ligaPfad.getCount();
    if (n == 0) return KvStringW();
    size_t start = 0;
    // Runs one step past the last character so that the end closes a segment just as a slash does.
    // "bl1/2024" yields the ranges 0 to 3 and 4 to 8; "bl1/" yields an empty last segment and
    // therefore an empty result.
    for (size_t i = 0; i <= n; ++i) {
        if (i < n && p[i] != L'/') continue;
        if (start > 0) url += L'/';
        if (!HaengeSegmentAn(url, p + start, i - start)) return KvStringW();
        start = i + 1;
    }
    // Matchday 0 is still appended as "/0"; only negative values leave the part out.
    if (spieltag >= 0) url.Append(L"/%d", spieltag);
    return url;
}

KvStringW OpenligaEinstellungen::AktuelleGruppeAdresse(const KvStringW& ligaPfad) {
    // Ein Pfad ohne Saison ist kein Ligapfad: er wird nicht geraten.
    const size_t schnitt = ligaPfad.FindLast(L'/');
    if (schnitt == KvStringW::npos) return KvStringW();
    // "bl1/2024" is reduced to "bl1". For "/2024" nothing remains before the slash, and
    // LigaAdresse answers with an empty string.
    return LigaAdresse(L"/getcurrentgroup/", ligaPfad.left(schnitt));
}
