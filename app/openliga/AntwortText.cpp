/*
 * Reads JSON by position instead of building a tree. Ueberspringe tells the kind of value from its
 * first character and moves behind it; for objects and lists it goes through UeberspringeFolge,
 * which calls it back for each member, so nesting is recursion with a depth carried along.
 * NaechstesFeld and NaechstesElement use the same scanner for a single step, and the converters
 * cut their text from the range found. A range holds offsets into the text, so it means something
 * only to the reader that produced it. Wurzel belongs first, since the step functions check only
 * the piece they pass over.
 */
#include "app/openliga/AntwortText.h"

#include <climits>
#include <cwchar>
#include <initializer_list>
#include <cstring>

namespace {

// Tiefer schachtelt der Dienst nie; eine tiefere Antwort ist kaputt und soll den Stapel nicht sprengen.
constexpr int GroessteTiefe = 64;

bool Ziffer(char z) { return z >= '0' && z <= '9'; }
bool Hex(char z) { return Ziffer(z) || (z >= 'a' && z <= 'f') || (z >= 'A' && z <= 'F'); }

// Liest eine Ziffernfolge als Zahl; false ohne Ziffern oder bei einem anderen Zeichen.
bool ReineZahl(const KvStringA& text, int& zahl) {
    // Nine digits give at most 999999999, which fits an int, so the loop needs no overflow check.
    size_t n = text.getCount();
    if (n == 0 || n > 9) return false;
    zahl = 0;
    for (size_t i = 0; i < n; ++i) {
        if (!Ziffer(text[i])) return false;
        zahl = zahl * 10 + (text[i] - '0');
    }
    return true;
}

} // namespace

AntwortText::AntwortText(const KvStringA& text)
    : m_Text(text), m_pText(text.getData() ? text.getData() : ""), m_Laenge(text.getCount()) {}

// The test for a zero character comes before strchr, because strchr also finds the terminator of
// its search set and would count a zero as white space.
size_t AntwortText::Leerraum(size_t pos) const {
    while (pos < m_Laenge && m_pText[pos] && std::strchr(" \t\r\n", m_pText[pos])) ++pos;
    return pos;
}

// Expects pos on the opening quote and leaves it behind the closing one. After false, pos stands
// somewhere inside the text and is of no further use.
bool AntwortText::UeberspringeText(size_t& pos) const {
    for (++pos; pos < m_Laenge; ++pos) {
        char z = m_pText[pos];
        if (z == '"') {
            ++pos;
            return true;
        }
        if (z != '\\') continue;
        // The escaped character is consumed here, so the quote in \" does not end the text.
        if (++pos >= m_Laenge) return false;
        z = m_pText[pos];
        if (z == 'u') {
            // Ends on the fourth hex digit; the outer loop then steps past it.
            for (int i = 0; i < 4; ++i)
                if (++pos >= m_Laenge || !Hex(m_pText[pos])) return false;
        } else if (!std::strchr("\"\\/bfnrt", z) || z == 0) {
            return false;
        }
    }
    return false;
}

bool AntwortText::UeberspringeFolge(size_t& pos, char schluss, bool objekt, int tiefe) const {
    pos = Leerraum(pos + 1);
    // The empty object or list is accepted only here. After a comma the loop demands another
    // member, so [1,] fails.
    if (pos < m_Laenge && m_pText[pos] == schluss) {
        ++pos;
        return true;
    }
    for (;;) {
        AntwortWert teil;
        if (objekt) {
            pos = Leerraum(pos);
            if (pos >= m_Laenge || m_pText[pos] != '"' || !UeberspringeText(pos)) return false;
            pos = Leerraum(pos);
            if (pos >= m_Laenge || m_pText[pos] != ':') return false;
            ++pos;
        }
        // tiefe is passed on as it is, because Ueberspringe already added one for this level.
        if (!Ueberspringe(pos, teil, tiefe)) return false;
        pos = Leerraum(pos);
        if (pos >= m_Laenge) return false;
        if (m_pText[pos] == schluss) {
            ++pos;
            return true;
        }
        if (m_pText[pos] != ',') return false;
        ++pos;
    }
}

bool AntwortText::Ueberspringe(size_t& pos, AntwortWert& wert, int tiefe) const {
    pos = Leerraum(pos);
    if (pos >= m_Laenge) return false;
    wert.Anfang = pos;
    char z = m_pText[pos];
    bool ok = false;
    if (z == '"') {
        wert.art = AntwortWert::Text;
        ok = UeberspringeText(pos);
    } else if (z == '{' || z == '[') {
        wert.art = z == '{' ? AntwortWert::Objekt : AntwortWert::Liste;
        // The outermost value has depth 0, so 64 containers may be nested; the 65th arrives with
        // depth 64 and is refused before any further recursion.
        ok = tiefe < GroessteTiefe && UeberspringeFolge(pos, z == '{' ? '}' : ']', z == '{', tiefe + 1);
    } else if (z == '-' || Ziffer(z)) {
        wert.art = AntwortWert::Zahl;
        while (pos < m_Laenge && (Ziffer(m_pText[pos]) || std::strchr("+-.eE", m_pText[pos]))) ++pos;
        ok = true;
    } else {
        for (const char* wort : {"true", "false", "null"}) {
            size_t n = std::strlen(wort);
            // The subtraction cannot wrap, since pos < m_Laenge was checked above. Only the
            // beginning is compared: with nullx, pos stops at the x and the caller fails on it.
            if (m_Laenge - pos >= n && std::memcmp(m_pText + pos, wort, n) == 0) {
                wert.art = wort[0] == 'n' ? AntwortWert::Null : AntwortWert::Wahrheit;
                pos += n;
                ok = true;
                break;
            }
        }
    }
    wert.Ende = pos;
    // A failed value counts as not present, even though Anfang and Ende are filled.
    if (!ok) wert.art = AntwortWert::Fehlt;
    return ok;
}

// Works on a copy, so wert keeps its old content on failure. Anything but white space behind the
// value, as in {} x, is a failure too.
bool AntwortText::Wurzel(AntwortWert& wert) const {
    size_t pos = 0;
    AntwortWert w;
    if (!Ueberspringe(pos, w, 0) || Leerraum(pos) != m_Laenge) return false;
    wert = w;
    return true;
}

// zeiger is 0 only before the first step: a field ends behind the opening brace, so a stored
// position is never 0. It moves only on success.
bool AntwortText::NaechstesFeld(const AntwortWert& objekt, size_t& zeiger, AntwortWert& schluessel,
                                AntwortWert& wert) const {
    if (objekt.art != AntwortWert::Objekt) return false;
    size_t pos = Leerraum(zeiger ? zeiger : objekt.Anfang + 1);
    if (pos < objekt.Ende && m_pText[pos] == ',') pos = Leerraum(pos + 1);
    if (pos >= objekt.Ende || m_pText[pos] != '"') return false;
    schluessel.Anfang = pos;
    if (!UeberspringeText(pos)) return false;
    schluessel.Ende = pos;
    schluessel.art = AntwortWert::Text;
    pos = Leerraum(pos);
    if (pos >= objekt.Ende || m_pText[pos] != ':') return false;
    ++pos;
    if (!Ueberspringe(pos, wert, 0)) return false;
    zeiger = pos;
    return true;
}

// The range includes both quotes, hence n + 2: a name of 6 characters needs a range of 8. Escapes
// in the key are compared as written.
bool AntwortText::IstSchluessel(const AntwortWert& schluessel, const char* name) const {
    size_t n = std::strlen(name);
    return schluessel.art == AntwortWert::Text && schluessel.Ende - schluessel.Anfang == n + 2 &&
           std::memcmp(m_pText + schluessel.Anfang + 1, name, n) == 0;
}

// Searches from the start on every call; of duplicate keys the first wins. Nested objects are
// skipped whole, so their keys are not found here.
AntwortWert AntwortText::Feld(const AntwortWert& objekt, const char* schluessel) const {
    size_t zeiger = 0;
    AntwortWert s, w;
    while (NaechstesFeld(objekt, zeiger, s, w))
        if (IstSchluessel(s, schluessel)) return w;
    return AntwortWert();
}

bool AntwortText::NaechstesElement(const AntwortWert& liste, size_t& zeiger, AntwortWert& element) const {
    if (liste.art != AntwortWert::Liste) return false;
    // With [1,2] the first step reads at 1 and stores 2; the second skips the comma, reads at 3
    // and stores 4, where the bracket ends the walk.
    size_t pos = Leerraum(zeiger ? zeiger : liste.Anfang + 1);
    if (pos < liste.Ende && m_pText[pos] == ',') pos = Leerraum(pos + 1);
    if (pos >= liste.Ende || m_pText[pos] == ']') return false;
    if (!Ueberspringe(pos, element, 0)) return false;
    zeiger = pos;
    return true;
}

KvStringA AntwortText::Roh(const AntwortWert& wert) const {
    if (!wert.Vorhanden()) return KvStringA("");
    if (wert.art == AntwortWert::Text) return m_Text.mid(wert.Anfang + 1, wert.Ende - wert.Anfang - 2);
    return m_Text.mid(wert.Anfang, wert.Ende - wert.Anfang);
}

KvStringW AntwortText::Text(const AntwortWert& wert) const {
    KvStringW ergebnis;
    if (wert.art != AntwortWert::Text && wert.art != AntwortWert::Zahl && wert.art != AntwortWert::Wahrheit)
        return ergebnis;
    // Erst in UTF-16, dann die Escapes: die ASCII-Zeichen der Escapes übersteht jede ANSI-Codepage.
    ergebnis = Roh(wert).getData();
    if (wert.art != AntwortWert::Text || ergebnis.Find(L'\\') == KvStringW::npos) return ergebnis;
    KvStringW klar;
    const wchar_t* p = ergebnis.getData();
    size_t n = ergebnis.getCount();
    for (size_t i = 0; i < n; ++i) {
        wchar_t z = p[i];
        if (z == L'\\' && i + 1 < n) {
            z = p[++i];
            switch (z) {
            case L'b': z = L'\b'; break;
            case L'f': z = L'\f'; break;
            case L'n': z = L'\n'; break;
            case L'r': z = L'\r'; break;
            case L't': z = L'\t'; break;
            case L'u':
                // Takes the four digits behind the u; the loop then steps past the last one. A
                // surrogate pair arrives as two such escapes and is appended half by half.
                z = i + 4 < n ? static_cast<wchar_t>(wcstoul(KvStringW(p + i + 1).left(4).getData(), nullptr, 16)) : 0;
                i += 4;
                break;
            default: break;
            }
        }
        // Ein Nullzeichen würde den Text abschneiden.
        if (z != 0) klar += z;
    }
    return klar;
}

KvStringW AntwortText::Ziffern(const AntwortWert& wert) const {
    KvStringW ziffern = Text(wert);
    if (ziffern.getCount() > 0) ziffern.ExtractNums();
    return ziffern;
}

int AntwortText::Zahl(const AntwortWert& wert) const {
    KvStringW ziffern = Ziffern(wert);
    long long zahl = 0;
    for (size_t i = 0; i < ziffern.getCount(); ++i) {
        zahl = zahl * 10 + (ziffern[i] - L'0');
        // Checked after each digit, so the next multiplication by ten stays far within long long.
        // Larger values stop at INT_MAX.
        if (zahl > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(zahl);
}

bool AntwortText::Wahr(const AntwortWert& wert) const { return Roh(wert).Find("true") != KvStringA::npos; }

bool AntwortText::Datum(const AntwortWert& wert, tm& zeit, bool mitSekunde) const {
    zeit = tm{};
    // zeit is already zeroed and is filled only at the very end, so no failing exit leaves half a
    // date.
    if (wert.art != AntwortWert::Text) return false;
    KvStringA text = Roh(wert);
    size_t t = text.Find('T');
    KvStringA tag = t == KvStringA::npos ? text : text.left(t);
    KvStringA uhr = t == KvStringA::npos ? KvStringA("") : text.mid(t + 1);
    // Jahr, Monat, Tag, Stunde, Minute, Sekunde.
    int werte[6] = {};
    size_t pos = 0;
    for (int i = 0; i < 3; ++i)
        if (!ReineZahl(tag.GetToken("-", pos), werte[i])) return false;
    if (pos < tag.getCount()) return false;
    // A date without a time is valid and means 0:00.
    if (uhr.getCount() > 0) {
        pos = 0;
        if (!ReineZahl(uhr.GetToken(":", pos), werte[3]) || !ReineZahl(uhr.GetToken(":", pos), werte[4])) return false;
        // Hinter der Sekunde dürfen Bruchteil und Zonenzeichen stehen.
        KvStringA rest = uhr.GetToken(":", pos);
        if (mitSekunde && rest.getCount() > 0 && !ReineZahl(rest.SpanEnthalten("0123456789"), werte[5])) return false;
    }
    const int grenzen[6] = {9999, 12, 31, 23, 59, 60};
    for (int i = 0; i < 6; ++i)
        if (werte[i] > grenzen[i] || (i < 3 && werte[i] < 1)) return false;
    // The numbers go in as written: 2024-08-23 gives tm_year 2024 and tm_mon 8, not the 124 and 7
    // that mktime and its relatives expect.
    for (int i = 0; i < 6; ++i) zeit.*KalenderFelder[i] = werte[i];
    return true;
}
