// Gemeinsamer Kern von KvStringW und KvStringA: beide Klassen haben dieselben Felder, dieselben Stufen und
// dieselben Operationen, also stehen sie hier einmal, als Schablone über der Klasse S und ihren Regeln R.
// Nur KvStringW.cpp und KvStringA.cpp binden diese Datei ein; nichts davon geht über die DLL-Grenze.
//
// R liefert den eigenen und den fremden Zeichentyp (Zeichen, Anders), Zeiger auf die geschützten Felder
// (laenge, kapazitaet, daten), die Umwandlung eines fremden Textes über die ANSI-Codepage (Wandle) und die
// Stellen, an denen sich die beiden Klassen absichtlich unterscheiden (GroessteReservierung,
// UngleichOhnePuffer, NullEinfuegenGibtLaenge, KeinTokenSetztNpos, ErsetzenZuLang).
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvProzess.h"
#include "gantrel/base/KvStringSpeicher.h"

#include <cctype>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <memory>
#include <utility>

namespace kvstring {

// Uses std::free, so a Puffer may only hold memory from malloc or calloc. The string's own buffer
// comes from Belege and goes back through Gib; the two kinds must not be mixed.
struct Freigabe {
    void operator()(void* p) const { std::free(p); }
};
template <class Z> using Puffer = std::unique_ptr<Z[], Freigabe>;

// Was die Laufzeit je Zeichentyp anbietet.
template <class Z> struct Zeichenart;

template <> struct Zeichenart<wchar_t> {
    // Reads at most grenze characters and returns grenze when no end mark was found. That is why
    // callers take a result equal to the limit as "too long".
    static size_t Laenge(const wchar_t* t, size_t grenze) { return wcsnlen(t, grenze); }
    static int Vergleiche(const wchar_t* a, const wchar_t* b, size_t n) { return std::wcsncmp(a, b, n); }
    // Unlike Vergleiche, this does not stop at a zero character: exactly n characters are
    // compared, so both sides must have n readable ones.
    static bool Gleich(const wchar_t* a, const wchar_t* b, size_t n) { return std::wmemcmp(a, b, n) == 0; }
    static const wchar_t* Suche(const wchar_t* t, wchar_t z, size_t n) { return std::wmemchr(t, z, n); }
    static void Kopiere(wchar_t* ziel, const wchar_t* quelle, size_t n) { std::wmemcpy(ziel, quelle, n); }
    static void Schiebe(wchar_t* ziel, const wchar_t* quelle, size_t n) { std::wmemmove(ziel, quelle, n); }
    static bool Buchstabe(wchar_t z) { return std::iswalpha(z) != 0; }
    static bool Ziffer(wchar_t z) { return std::iswdigit(z) != 0; }
    // n is the size of the buffer including the end mark, not the text length. The result is the
    // runtime's error code, 0 on success.
    static int Klein(wchar_t* t, size_t n) { return _wcslwr_s(t, n); }
    static int Gross(wchar_t* t, size_t n) { return _wcsupr_s(t, n); }
    // Yields the number of characters without the end mark, or a negative value if the format
    // cannot be processed.
    static int Messe(const wchar_t* format, va_list args) { return _vscwprintf(format, args); }
    static int Schreibe(wchar_t* ziel, size_t n, const wchar_t* format, va_list args) {
        return _vsnwprintf_s(ziel, n, _TRUNCATE, format, args);
    }
    static int Lade(HINSTANCE modul, UINT id, wchar_t* ziel, int n) {
        return ::LoadStringW(modul, id, ziel, n);
    }
};

template <> struct Zeichenart<char> {
    static size_t Laenge(const char* t, size_t grenze) { return strnlen(t, grenze); }
    static int Vergleiche(const char* a, const char* b, size_t n) { return std::strncmp(a, b, n); }
    static bool Gleich(const char* a, const char* b, size_t n) { return std::memcmp(a, b, n) == 0; }
    static const char* Suche(const char* t, char z, size_t n) {
        return static_cast<const char*>(std::memchr(t, z, n));
    }
    static void Kopiere(char* ziel, const char* quelle, size_t n) { std::memcpy(ziel, quelle, n); }
    static void Schiebe(char* ziel, const char* quelle, size_t n) { std::memmove(ziel, quelle, n); }
    // Die Klassen der Laufzeit erwarten das Byte vorzeichenlos.
    static bool Buchstabe(char z) { return std::isalpha(static_cast<unsigned char>(z)) != 0; }
    static bool Ziffer(char z) { return std::isdigit(static_cast<unsigned char>(z)) != 0; }
    static int Klein(char* t, size_t n) { return _strlwr_s(t, n); }
    static int Gross(char* t, size_t n) { return _strupr_s(t, n); }
    static int Messe(const char* format, va_list args) { return _vscprintf(format, args); }
    static int Schreibe(char* ziel, size_t n, const char* format, va_list args) {
        return _vsnprintf_s(ziel, n, _TRUNCATE, format, args);
    }
    static int Lade(HINSTANCE modul, UINT id, char* ziel, int n) { return ::LoadStringA(modul, id, ziel, n); }
};

// Arbeitet über Referenzen direkt auf den Feldern eines Strings; ein Kern lebt nur für einen Aufruf. Die
// Felder erreicht er über die Zeiger aus R, damit die exportierten Klassen keinen Freund dazubekommen.
template <class S, class R> class Kern {
public:
    using Z = typename R::Zeichen;
    using Anders = typename R::Anders;
    using Art = Zeichenart<Z>;
    static constexpr size_t npos = S::npos;
    static constexpr size_t MaxText = S::MaxText;
    static constexpr unsigned int Fehler = S::Fehler;

    // Binds the three fields by reference, so each assignment in a Kern method changes the string
    // at once. The string must therefore outlive its Kern.
    explicit Kern(S& s)
        : m_s(s), m_Laenge(s.*R::laenge), m_Kapazitaet(s.*R::kapazitaet), m_pDaten(s.*R::daten) {}
    // Für die const-Methoden des Strings: ein const Kern bietet nur Lesendes an.
    static const Kern Lesen(const S& s) { return Kern(const_cast<S&>(s)); }

    // ------------------------------------------------------------ Aufbau und Speicher

    // Der Standardkonstruktor nimmt keine Stufe, sondern gleich Platz für 256 Zeichen.
    void Standard() {
        // 256 characters plus the end mark. The length is not touched here, so the constructor
        // must already have set it to 0; without memory the string stays without a buffer.
        m_pDaten = static_cast<Z*>(Belege(257 * sizeof(Z)));
        if (m_pDaten) m_Kapazitaet = 257 * sizeof(Z);
    }

    // Reserviere releases the current buffer first, so the fields must be initialised beforehand
    // and quelle must be a different string. A source without a buffer gives an empty text.
    void Kopiere(const S& quelle) {
        const Kern q = Lesen(quelle);
        if (!Reserviere(q.m_Laenge)) return;
        if (q.m_pDaten) Art::Kopiere(m_pDaten, q.m_pDaten, q.m_Laenge);
        m_Laenge = q.m_pDaten ? q.m_Laenge : 0;
        m_pDaten[m_Laenge] = 0;
    }

    // A null pointer or a text that reaches MaxText leaves the string as it was. The text must not
    // lie in the own buffer, because Reserviere gives that back before the copy.
    void Uebernimm(const Z* text) {
        if (!Gueltig(text)) return;
        size_t n = Miss(text);
        if (!Reserviere(n)) return;
        Art::Kopiere(m_pDaten, text, n);
        m_Laenge = n;
    }

    void DeleteObjekt() {
        Gib(m_pDaten);
        m_pDaten = nullptr;
        m_Laenge = 0;
        m_Kapazitaet = 0;
    }

    // The size is checked before the old buffer goes: a rejected size keeps the old text, a failed
    // allocation leaves the string without a buffer. On success the old text is gone and the
    // length is 0. Example: 100 characters take the step 128, so 129 * sizeof(Z) bytes are
    // requested.
    bool Reserviere(size_t zeichen) {
        size_t stufe = Stufe(zeichen);
        if (!stufe) return false;
        DeleteObjekt();
        m_pDaten = static_cast<Z*>(Belege((stufe + 1) * sizeof(Z)));
        if (!m_pDaten) return false;
        m_Kapazitaet = (stufe + 1) * sizeof(Z);
        return true;
    }

    // Makes room and keeps the text, but leaves m_Laenge alone as long as a buffer exists; callers
    // set the new length after writing. It may move the buffer, so pointers into it are stale
    // afterwards, while positions stay valid.
    bool AendereLaenge(size_t zeichen) {
        if (!m_pDaten) return Reserviere(zeichen);
        if (Passt(zeichen)) return true;
        // 128 characters of reserve plus the end mark. Growing to 300 characters requests 429, so
        // 429 bytes for char and 858 for the two-byte wchar_t of Windows.
        size_t bytes = (zeichen + 129) * sizeof(Z);
        void* neu = Vergroessere(m_pDaten, bytes);
        if (!neu) {
            // A failed growth costs the old text too: the string is then in the state without a
            // buffer, with length 0.
            DeleteObjekt();
            return false;
        }
        m_pDaten = static_cast<Z*>(neu);
        m_Kapazitaet = bytes;
        return true;
    }

    // For callers that rewrite the whole text. If the size fits, only the end mark is set and
    // m_Laenge keeps its old value until the caller adjusts it; otherwise the old text is dropped
    // without being copied.
    bool TestDatenLaenge(size_t zeichen) {
        if (Passt(zeichen)) {
            m_pDaten[zeichen] = 0;
            return true;
        }
        // Released here already, so that a size rejected by Reserviere also leaves the string
        // without a buffer and not with its old text.
        DeleteObjekt();
        return Reserviere(zeichen);
    }

    // Only notes the length and writes no end mark; TestDatenLaenge with the same number does
    // that. If the buffer is too small, nothing changes and the result is 0.
    int SetDatenLaenge(size_t zeichen) {
        if (!Passt(zeichen)) return 0;
        m_Laenge = zeichen;
        return 1;
    }

    // Drops the text in every case, even if Reserviere then rejects the size.
    int SetSize(size_t zeichen) {
        DeleteObjekt();
        return Reserviere(zeichen) ? 1 : 0;
    }

    // Liest in einen neuen Puffer und tauscht erst bei Erfolg: ein gescheiterter Füller lässt den Text stehen.
    bool Fuelle(size_t zeichen, size_t (*fueller)(Z*, size_t, void*), void* daten) {
        if (!fueller) return false;
        S neu(zeichen);
        Kern n(neu);
        if (!n.m_pDaten || !n.Passt(zeichen)) return false;
        const size_t laenge = fueller(n.m_pDaten, zeichen, daten);
        // This also catches a filler that returns npos. The string itself has not been touched up
        // to here.
        if (laenge > zeichen) return false;
        n.m_pDaten[laenge] = 0;
        n.m_Laenge = laenge;
        // Pointer, length and capacity must change hands together. Afterwards neu owns the old
        // buffer and releases it at the end of the method.
        std::swap(m_pDaten, n.m_pDaten);
        std::swap(m_Laenge, n.m_Laenge);
        std::swap(m_Kapazitaet, n.m_Kapazitaet);
        return true;
    }

    // ------------------------------------------------------------ Zuweisung und Vergleich

    S& Zuweisen(const S& quelle) {
        // Source and target are the same string, so there is nothing to copy.
        if (&m_s == &quelle) return m_s;
        const Kern q = Lesen(quelle);
        // A source without a buffer is passed with length 0, so Setze does not read the null
        // pointer; the target becomes empty.
        Setze(q.m_pDaten, q.m_pDaten ? q.m_Laenge : 0);
        return m_s;
    }

    S& Zuweisen(const Z* text) {
        // Ein Text aus dem eigenen Puffer passt immer hinein; Setze verschiebt, verträgt die Überlappung.
        if (Gueltig(text)) Setze(text, Miss(text));
        return m_s;
    }

    // A null pointer, a text that is too long and a failed conversion all leave the present text
    // standing.
    S& Zuweisen(const Anders* text) {
        if (!text) return m_s;
        size_t n = Zeichenart<Anders>::Laenge(text, MaxText);
        if (n >= MaxText) return m_s;
        Puffer<Z> umgewandelt = R::Wandle(text, n);
        if (umgewandelt) Zuweisen(umgewandelt.get());
        return m_s;
    }

    int Gleich(const S& s) const {
        const Kern k = Lesen(s);
        if (!k.m_pDaten || k.m_Laenge == 0 || !m_pDaten) return 0;
        // The + 1 includes the end mark of this string. With "ab" against "abc" three characters
        // are compared, and the 0 against 'c' decides; with only two characters they would count
        // as equal.
        return Art::Vergleiche(m_pDaten, k.m_pDaten, m_Laenge + 1) == 0;
    }

    // Not the negation of Gleich: a missing buffer on either side gives 1, while an empty right
    // side that has a buffer is compared normally.
    int Ungleich(const S& s) const {
        const Kern k = Lesen(s);
        if (!k.m_pDaten || !m_pDaten) return 1;
        return Art::Vergleiche(m_pDaten, k.m_pDaten, m_Laenge + 1) != 0;
    }

    int Ungleich(const Z* text) const {
        if (!Gueltig(text)) return 0;
        if (!m_pDaten) return R::UngleichOhnePuffer;
        return Art::Vergleiche(m_pDaten, text, m_Laenge + 1) != 0;
    }

    // == und die Ordnung mit einem Text; op bekommt das Vorzeichen des Vergleichs.
    template <class Op> int Ordne(const Z* text, Op op) const {
        // A null pointer, a text that is too long or a missing buffer gives 0 for whichever
        // operator op stands for, so in these cases a 0 from "<" does not imply ">=".
        if (!Gueltig(text) || !m_pDaten) return 0;
        return op(Art::Vergleiche(m_pDaten, text, m_Laenge + 1), 0);
    }

    // ------------------------------------------------------------ Zugriff

    Z Index(size_t i) const {
        // i equal to m_Laenge is allowed and reads the end mark; beyond that the result is 0
        // without touching the buffer.
        if (!m_pDaten || m_Laenge == 0 || i > m_Laenge) return 0;
        return m_pDaten[i];
    }

    Z GetChar(size_t i) const {
        if (!m_pDaten || m_Laenge == 0) return 0;
        // A position behind the end is drawn back to the end mark, so the read stays within the
        // text.
        return m_pDaten[i < m_Laenge ? i : m_Laenge];
    }

    // Counts up to the first zero character instead of returning m_Laenge, so it also fits text
    // written directly through getData. The capacity in characters is the limit: 514 bytes of
    // wchar_t allow at most 257.
    size_t getCount() const {
        if (!m_pDaten) return 0;
        return Art::Laenge(m_pDaten, m_Kapazitaet / sizeof(Z));
    }

    // ------------------------------------------------------------ Verketten und Einfügen

    S Plus(const S& s) const { return Verkettet(s.getData(), s.getData() != nullptr); }
    // A null pointer or a text that is too long adds nothing; the result is then a copy of the
    // left side.
    S Plus(const Z* text) const { return Verkettet(text, Gueltig(text)); }
    S Plus(Z zeichen) const { return Verkettet(zeichen, true); }

    S Plus(const Anders* text) const {
        S rechts;
        // Gives up the buffer from the default constructor. If the assignment then fails, rechts
        // has no buffer, and the addition returns the left text alone.
        rechts.DeleteObjekt();
        rechts = text;
        return m_s + rechts;
    }

    static S PlusLinks(const Z* links, const S& rechts) {
        S erg;
        // Without a usable left text the result is the right one alone.
        if (!Gueltig(links)) {
            erg = rechts;
            return erg;
        }
        erg = links;
        if (rechts.getData()) erg.Insert(erg.getCount(), rechts.getData());
        return erg;
    }

    static S PlusLinks(const Anders* links, const S& rechts) {
        S umgewandelt;
        umgewandelt.DeleteObjekt();
        umgewandelt = links;
        // The buffer was released before the assignment, so a missing one shows that links was
        // null, too long or could not be converted.
        if (!umgewandelt.getData()) {
            S erg;
            erg = rechts;
            return erg;
        }
        return umgewandelt + rechts;
    }

    S& Anhaengen(const Z* text) {
        if (Gueltig(text)) Insert(m_Laenge, text);
        return m_s;
    }

    S& Anhaengen(Z zeichen) {
        Insert(m_Laenge, zeichen);
        return m_s;
    }

    size_t Insert(size_t pos, const Z* text) {
        // Here the two string classes differ: depending on R, a null pointer yields the unchanged
        // length or 0.
        if (!text) return R::NullEinfuegenGibtLaenge ? m_Laenge : 0;
        size_t n = Miss(text);
        // Ein Text aus dem eigenen Puffer wird vorher kopiert: das Wachsen kann den Puffer verlegen.
        Puffer<Z> kopie;
        if (ImPuffer(text)) {
            kopie = Kopie(text, n);
            // Without memory for the copy nothing is inserted; the text stays and the result is 0.
            if (!kopie) return 0;
            text = kopie.get();
        }
        return Einfuegen(pos, text, n);
    }

    // zeichen is a parameter of its own and lies outside the buffer, so the copy made for texts is
    // not needed here.
    size_t Insert(size_t pos, Z zeichen) { return Einfuegen(pos, &zeichen, 1); }

    // ------------------------------------------------------------ Formatieren

    S& Formatiere(const Z* format, va_list args, bool anhaengen) {
        if (!Gueltig(format)) return m_s;
        int n = 0;
        bool ok = false;
        Puffer<Z> text = Formatiert(format, args, n, ok);
        // A bad format or missing memory is noticed before the string is touched, so its text
        // remains.
        if (n < 0 || !text) return m_s;
        size_t neu = static_cast<size_t>(n);
        // Appending has to keep the old text and grows; replacing may discard it. If either fails,
        // the string has no buffer, so nothing may be written afterwards.
        if (anhaengen ? !AendereLaenge(m_Laenge + neu) : !TestDatenLaenge(neu)) return m_s;
        // Schlägt der Formatierer fehl, ist der ganze String leer, auch beim Anhängen.
        if (!ok) {
            m_Laenge = 0;
            m_pDaten[0] = 0;
            return m_s;
        }
        // Example: "ab" with an appended "12" has neu = 2 and ab = 2; the copy starts at index 2,
        // the length becomes 4 and the end mark goes to index 4.
        size_t ab = anhaengen ? static_cast<size_t>(m_Laenge) : 0;
        Art::Kopiere(m_pDaten + ab, text.get(), neu);
        m_Laenge = ab + neu;
        m_pDaten[m_Laenge] = 0;
        return m_s;
    }

    // ------------------------------------------------------------ Löschen und Suchen

    size_t Delete(size_t pos, size_t anzahl) {
        if (anzahl == 0 || !m_pDaten || m_Laenge == 0 || pos >= m_Laenge) return npos;
        // Comparing with the rest avoids the sum pos + anzahl, which could overflow. In "abcdef"
        // with pos 4 and anzahl 10, two characters are removed. A result of 0 means the text is
        // now empty, npos that nothing was deleted.
        if (anzahl == npos || anzahl > m_Laenge - pos) anzahl = m_Laenge - pos;
        Art::Schiebe(m_pDaten + pos, m_pDaten + pos + anzahl, m_Laenge - pos - anzahl);
        m_Laenge -= anzahl;
        m_pDaten[m_Laenge] = 0;
        return m_Laenge;
    }

    // Keeps the buffer and its capacity, so the next text can use it again.
    void Empty() {
        m_Laenge = 0;
        if (m_pDaten) m_pDaten[0] = 0;
    }

    size_t Find(Z zeichen, size_t ab) const {
        if (!m_pDaten || m_Laenge == 0 || ab >= m_Laenge) return npos;
        // Searches by length, so text behind an embedded zero character is found too; the end mark
        // itself is outside the range.
        const Z* p = Art::Suche(m_pDaten + ab, zeichen, m_Laenge - ab);
        return p ? static_cast<size_t>(p - m_pDaten) : npos;
    }

    size_t Find(const Z* text, size_t ab) const {
        if (!Gueltig(text) || !m_pDaten || m_Laenge == 0 || ab >= m_Laenge) return npos;
        size_t n = Miss(text);
        if (n > m_Laenge) return npos;
        // An empty text counts as found at ab, because comparing zero characters succeeds at once.
        return SucheAb(text, n, ab);
    }

    size_t FindFirstof(const Z* menge, size_t ab) const {
        if (!menge || !m_pDaten || m_Laenge == 0 || ab >= m_Laenge) return npos;
        size_t n = Art::Laenge(menge, 4096);
        // The set has its own limit, far below MaxText: from 4096 characters on it is treated as
        // not found.
        if (n >= 4096) return npos;
        for (size_t i = ab; i < m_Laenge; ++i)
            if (InMenge(menge, n, m_pDaten[i])) return i;
        return npos;
    }

    size_t FindLast(Z zeichen) const {
        if (!m_pDaten || m_Laenge == 0) return npos;
        // The test comes before the decrement, so i runs from m_Laenge - 1 down to 0 and the
        // unsigned counter does not wrap inside the loop.
        for (size_t i = m_Laenge; i-- > 0;)
            if (m_pDaten[i] == zeichen) return i;
        return npos;
    }

    S GetToken(const Z* trenner, size_t& pos) const {
        // pos is both input and output: the caller starts at 0 and passes the same variable again
        // for the next token. npos means finished.
        if (pos == npos) return S();
        if (!trenner || !m_pDaten || m_Laenge == 0 || pos >= m_Laenge) {
            if (R::KeinTokenSetztNpos) pos = npos;
            return S();
        }
        size_t n = Miss(trenner);
        size_t start = pos;
        while (start < m_Laenge && InMenge(trenner, n, m_pDaten[start])) ++start;
        // Only separators were left: the token is empty and pos stays where it was.
        if (start >= m_Laenge) return S();
        size_t ende = start;
        while (ende < m_Laenge && !InMenge(trenner, n, m_pDaten[ende])) ++ende;
        // Steps over the separator that ended the token. "a;;b" with ";" gives "a" and pos 2, then
        // "b" and pos 5; the next call sees 5 >= 4 and stops. Adjacent separators produce no empty
        // tokens.
        pos = ende + 1;
        return Mid(start, ende - start);
    }

    // ------------------------------------------------------------ Teilstücke

    S Left(size_t n) const {
        if (!m_pDaten || m_Laenge == 0 || n == 0) return Stueck(0, 0);
        return Stueck(0, n < m_Laenge ? n : m_Laenge);
    }

    S Right(size_t n) const {
        if (!m_pDaten || m_Laenge == 0) return Stueck(0, 0);
        if (n > m_Laenge) n = m_Laenge;
        // The clamped n keeps the start from going below 0: "abcde" with n = 2 starts at 3, with n
        // = 9 at 0.
        return Stueck(m_Laenge - n, n);
    }

    S Mid(size_t start, size_t n) const {
        // start equal to m_Laenge is still allowed; the next line then reduces n to 0, and the
        // piece is empty.
        if (!m_pDaten || m_Laenge == 0 || n == 0 || start > m_Laenge) return Stueck(0, 0);
        if (n == npos || n > m_Laenge - start) n = m_Laenge - start;
        return Stueck(start, n);
    }

    // Der Anfang aus Zeichen, die in der Menge liegen (enthalten) oder nicht.
    S Span(const Z* menge, bool enthalten) const {
        // Without a usable set the result is a copy of the whole text, not an empty piece.
        if (!Gueltig(menge) || !m_pDaten || m_Laenge == 0) return m_s;
        size_t n = Miss(menge), i = 0;
        while (i < m_Laenge && InMenge(menge, n, m_pDaten[i]) == enthalten) ++i;
        // Example: "123abc" with the set "0123456789" and enthalten = true stops at i = 3 and
        // yields "123".
        return Left(i);
    }

    S& TrimLeft(const Z* menge) {
        if (!Gueltig(menge) || !m_pDaten || m_Laenge == 0) return m_s;
        size_t n = Miss(menge), i = 0;
        while (i < m_Laenge && InMenge(menge, n, m_pDaten[i])) ++i;
        // The ranges overlap, so this needs Schiebe and not Kopiere. If every character was in the
        // set, zero characters are moved and the text becomes empty.
        Art::Schiebe(m_pDaten, m_pDaten + i, m_Laenge - i);
        m_Laenge -= i;
        m_pDaten[m_Laenge] = 0;
        return m_s;
    }

    S& TrimRight(const Z* menge) {
        if (!Gueltig(menge) || !m_pDaten || m_Laenge == 0) return m_s;
        size_t n = Miss(menge);
        while (m_Laenge > 0 && InMenge(menge, n, m_pDaten[m_Laenge - 1])) --m_Laenge;
        m_pDaten[m_Laenge] = 0;
        return m_s;
    }

    S& Trim(const Z* menge) {
        // With the right end cut first, TrimLeft has less to move.
        TrimRight(menge);
        return TrimLeft(menge);
    }

    // ------------------------------------------------------------ Entfernen und Ersetzen

    unsigned int Remove(Z zeichen) {
        if (!m_pDaten || m_Laenge == 0) return Fehler;
        // Compacts in place in one pass: ziel is never ahead of i, so no unread character is
        // overwritten. "a-b-c" without '-' ends with ziel = 3 and k = 2.
        size_t ziel = 0;
        unsigned int k = 0;
        for (size_t i = 0; i < m_Laenge; ++i) {
            if (m_pDaten[i] == zeichen) ++k;
            else m_pDaten[ziel++] = m_pDaten[i];
        }
        m_Laenge = ziel;
        m_pDaten[m_Laenge] = 0;
        return k;
    }

    unsigned int Remove(const Z* text) {
        if (!Gueltig(text) || !m_pDaten || m_Laenge == 0) return Fehler;
        size_t m = Miss(text);
        if (m > m_Laenge) return Fehler;
        // Must be caught before the loop: an empty text would match at each position, and i would
        // not advance.
        if (m == 0) return 0;
        // Linke Vorkommen ohne Überlappung; danach wird weiter hinten gesucht, nie im schon Gekürzten.
        size_t ziel = 0, i = 0;
        unsigned int k = 0;
        Puffer<Z> kopie;
        // The loop overwrites the buffer while it still compares with text, so a text from inside
        // it needs a copy.
        if (ImPuffer(text)) {
            kopie = Kopie(text, m);
            if (!kopie) return Fehler;
            text = kopie.get();
        }
        while (i < m_Laenge) {
            // Example: "aabbab" without "ab" keeps the first 'a', skips a match, keeps 'b' and
            // skips another. The result is "ab" with k = 2; the "ab" formed by closing up stays.
            if (TrifftBei(i, text, m)) {
                ++k;
                i += m;
            } else {
                m_pDaten[ziel++] = m_pDaten[i++];
            }
        }
        m_Laenge = ziel;
        m_pDaten[m_Laenge] = 0;
        return k;
    }

    unsigned int Replace(Z alt, Z neu) {
        if (!m_pDaten || m_Laenge == 0) return Fehler;
        unsigned int k = 0;
        for (size_t i = 0; i < m_Laenge; ++i)
            if (m_pDaten[i] == alt) {
                m_pDaten[i] = neu;
                ++k;
            }
        return k;
    }

    unsigned int Replace(const Z* muster, const Z* ersatz) {
        // A null pointer and an empty string give Fehler, while a text that is too long gives the
        // value that R fixes for its class.
        if (!muster || !ersatz || !m_pDaten || m_Laenge == 0) return Fehler;
        if (!Gueltig(muster) || !Gueltig(ersatz)) return R::ErsetzenZuLang;
        size_t m = Miss(muster), e = Miss(ersatz);
        if (m == 0) return 0;
        // Vorkommen must walk exactly like the loop below, from the left and without overlap,
        // since neu is sized by its count. "aaa" with "aa" to "b" has k = 1 and neueLaenge = 3 + 1
        // - 2 = 2, giving "ba".
        size_t k = Vorkommen(muster, m);
        if (k == 0) return 0;
        size_t neueLaenge = m_Laenge + k * e - k * m;
        // Erst fertig zusammensetzen, dann wachsen: Muster und Ersatz dürfen im eigenen Puffer liegen.
        Puffer<Z> neu(static_cast<Z*>(std::malloc((neueLaenge + 1) * sizeof(Z))));
        if (!neu) return 0;
        size_t ziel = 0;
        for (size_t i = 0; i < m_Laenge;) {
            if (TrifftBei(i, muster, m)) {
                Art::Kopiere(neu.get() + ziel, ersatz, e);
                ziel += e;
                i += m;
            } else {
                neu[ziel++] = m_pDaten[i++];
            }
        }
        // If this fails, the old text is lost as well, because AendereLaenge gives up the buffer.
        if (!AendereLaenge(neueLaenge)) return 0;
        Art::Kopiere(m_pDaten, neu.get(), neueLaenge);
        m_Laenge = neueLaenge;
        m_pDaten[m_Laenge] = 0;
        return static_cast<unsigned int>(k);
    }

    size_t ReplacePos(Z alt, Z neu, size_t ab) {
        size_t pos = Find(alt, ab);
        if (pos != npos) m_pDaten[pos] = neu;
        return pos;
    }

    size_t ReplacePos(const Z* muster, const Z* ersatz, size_t ab) {
        if (!Gueltig(muster) || !Gueltig(ersatz) || !m_pDaten || m_Laenge == 0 || ab >= m_Laenge) return npos;
        size_t m = Miss(muster), e = Miss(ersatz);
        if (m == 0 || m > m_Laenge) return npos;
        size_t pos = SucheAb(muster, m, ab);
        if (pos == npos) return npos;
        Puffer<Z> kopie;
        // Growing can move the buffer, and the shift overwrites parts of it. muster needs no copy,
        // since it is not read again after the search.
        if (ImPuffer(ersatz)) {
            kopie = Kopie(ersatz, e);
            if (!kopie) return npos;
            ersatz = kopie.get();
        }
        size_t neueLaenge = m_Laenge + e - m;
        if (!AendereLaenge(neueLaenge > m_Laenge ? neueLaenge : m_Laenge)) return npos;
        // The rest must move before ersatz is copied, or a longer replacement would overwrite it.
        // In "abcd" with "b" to "xyz", two characters go from index 2 to 4, then "xyz" goes to
        // index 1, and the length is 6.
        Art::Schiebe(m_pDaten + pos + e, m_pDaten + pos + m, m_Laenge - pos - m);
        Art::Kopiere(m_pDaten + pos, ersatz, e);
        m_Laenge = neueLaenge;
        m_pDaten[m_Laenge] = 0;
        return pos;
    }

    // ------------------------------------------------------------ Zeichenklassen

    // Behält die Zeichen, für die klasse den Wert behalten liefert.
    size_t Filter(bool (*klasse)(Z), bool behalten) {
        if (!m_pDaten || m_Laenge == 0) return 0;
        Puffer<Z> tmp(static_cast<Z*>(std::malloc((m_Laenge + 1) * sizeof(Z))));
        if (!tmp) return 0;
        size_t n = 0;
        for (size_t i = 0; i < m_Laenge; ++i)
            if (klasse(m_pDaten[i]) == behalten) tmp[n++] = m_pDaten[i];
        // Example: with Buchstabe and behalten = false, "a1b2" becomes "12" and the result is 2.
        // If tmp could not be allocated, the text is unchanged and the result is 0.
        Setze(tmp.get(), n);
        return m_Laenge;
    }

    int Alle(bool (*klasse)(Z)) const {
        // An empty text does not count as consisting of the class; the result is 0.
        if (!m_pDaten || m_Laenge == 0) return 0;
        for (size_t i = 0; i < m_Laenge; ++i)
            if (!klasse(m_pDaten[i])) return 0;
        return 1;
    }

    int Schreibweise(int (*wandle)(Z*, size_t)) {
        if (!m_pDaten || m_Laenge == 0) return -1;
        // The runtime function wants the size with the end mark and reports 0 on success, so the
        // -1 above stands apart from success.
        return wandle(m_pDaten, m_Laenge + 1);
    }

    // ------------------------------------------------------------ Ressourcen

    int LadeRessource(UINT id, HINSTANCE modul) {
        DeleteObjekt();
        m_pDaten = static_cast<Z*>(Belege(4097 * sizeof(Z)));
        if (!m_pDaten) return 1;
        m_Kapazitaet = 4097 * sizeof(Z);
        // Ohne Modul die Instanz der Anwendung (vor AppInit: das Programm selbst).
        if (!modul) modul = KvXGetModuleHandle(nullptr);
        // LoadString counts the end mark within the 4096, so at most 4095 characters arrive;
        // longer resources are cut. If nothing is found, n is 0 and the string becomes empty.
        int n = Art::Lade(modul, id, m_pDaten, 4096);
        m_Laenge = n > 0 ? static_cast<size_t>(n) : 0;
        m_pDaten[m_Laenge] = 0;
        return 1;
    }

private:
    // Stufe für n Zeichen, 0 wenn abgelehnt.
    static size_t Stufe(size_t n) {
        if (n > R::GroessteReservierung) return 0;
        for (size_t s = 64; s <= 4096; s *= 2)
            if (n <= s) return s;
        // Rounds to the next multiple of 4096 above n: 5000 gives 9096 and then 8192. An exact
        // multiple goes one step further, 8192 to 12288.
        return (n + 4096) & ~static_cast<size_t>(0xFFF);
    }

    // Länge eines fremden Textes; MaxText heißt zu lang.
    static size_t Miss(const Z* t) { return Art::Laenge(t, MaxText); }
    // Measures the whole text, up to the limit. Methods that go on to call Miss depend on this
    // check for a real length below MaxText.
    static bool Gueltig(const Z* t) { return t && Miss(t) < MaxText; }
    // n does not include the end mark of the set, so a zero character in the text is not taken for
    // a member.
    static bool InMenge(const Z* menge, size_t n, Z z) { return Art::Suche(menge, z, n) != nullptr; }

    // Kopie eines Textes, der im eigenen Puffer liegen könnte, bevor dieser wandert.
    static Puffer<Z> Kopie(const Z* t, size_t n) {
        Puffer<Z> p(static_cast<Z*>(std::malloc((n + 1) * sizeof(Z))));
        if (p) {
            Art::Kopiere(p.get(), t, n);
            p[n] = 0;
        }
        return p;
    }

    // Formatiert erst in einen eigenen Puffer: so dürfen die Argumente auch auf diesen String zeigen.
    static Puffer<Z> Formatiert(const Z* format, va_list args, int& n, bool& ok) {
        va_list messen;
        // Measuring uses up an argument list; the copy keeps args fresh for the actual writing.
        va_copy(messen, args);
        n = Art::Messe(format, messen);
        va_end(messen);
        ok = false;
        if (n < 0) return Puffer<Z>();
        // Zero-filled, so the buffer is terminated even if writing fails. If the allocation fails,
        // n is still valid, so the caller must check the pointer too.
        Puffer<Z> p(static_cast<Z*>(std::calloc(static_cast<size_t>(n) + 1, sizeof(Z))));
        if (p) ok = Art::Schreibe(p.get(), static_cast<size_t>(n) + 1, format, args) >= 0;
        return p;
    }

    // Without a buffer nothing fits, not even the empty text, because the end mark needs room as
    // well.
    bool Passt(size_t zeichen) const { return m_pDaten && m_Kapazitaet >= (zeichen + 1) * sizeof(Z); }

    bool ImPuffer(const Z* p) const {
        if (!m_pDaten || !p) return false;
        // Compared as integers, because C++ guarantees no order with < for pointers into unrelated
        // memory.
        auto anfang = reinterpret_cast<uintptr_t>(m_pDaten), stelle = reinterpret_cast<uintptr_t>(p);
        return stelle >= anfang && stelle < anfang + m_Kapazitaet;
    }

    bool TrifftBei(size_t i, const Z* muster, size_t m) const {
        // The bounds check must come first; it keeps Gleich from reading past the text.
        return i + m <= m_Laenge && Art::Gleich(m_pDaten + i, muster, m);
    }

    size_t Vorkommen(const Z* muster, size_t m) const {
        size_t k = 0;
        // The test of m prevents an endless loop, since an empty pattern would match without
        // advancing i.
        for (size_t i = 0; m && i + m <= m_Laenge;) {
            if (Art::Gleich(m_pDaten + i, muster, m)) {
                ++k;
                i += m;
            } else {
                ++i;
            }
        }
        return k;
    }

    size_t SucheAb(const Z* muster, size_t m, size_t ab) const {
        // Moves on by one position at a time and returns the first match; a pattern longer than
        // the rest ends the loop at once.
        for (size_t i = ab; i + m <= m_Laenge; ++i)
            if (Art::Gleich(m_pDaten + i, muster, m)) return i;
        return npos;
    }

    // Ersetzt den ganzen Text; ohne Platz bleibt der String leer. Passt der Text, wird erst verschoben und
    // dann abgeschlossen: ein Text aus dem eigenen Puffer reicht sonst über die neue Endmarke hinaus.
    void Setze(const Z* text, size_t n) {
        // Passt is asked first because TestDatenLaenge sets the end mark immediately. Assigning
        // the tail "cdef" of "abcdef" has n = 4; an early mark at index 4 would destroy the 'e'
        // before the move.
        if (!Passt(n) && !TestDatenLaenge(n)) {
            m_Laenge = 0;
            return;
        }
        if (n) Art::Schiebe(m_pDaten, text, n);
        m_pDaten[n] = 0;
        m_Laenge = n;
    }

    // Expects start and n to lie within the text; Left, Right and Mid limit them beforehand.
    // Without memory the result is empty.
    S Stueck(size_t start, size_t n) const {
        S erg(n);
        Kern e(erg);
        if (e.m_pDaten && n) {
            Art::Kopiere(e.m_pDaten, m_pDaten + start, n);
            e.m_Laenge = n;
        }
        return erg;
    }

    size_t Einfuegen(size_t pos, const Z* text, size_t n) {
        // A position behind the end, npos included, means appending.
        if (pos > m_Laenge) pos = m_Laenge;
        // text must lie outside the own buffer, since this can move it. On failure the old text is
        // gone too, and 0 is returned.
        if (!Passt(m_Laenge + n) && !AendereLaenge(m_Laenge + n)) return 0;
        // Opens the gap before the copy fills it: "abcd" with "XY" at 1 moves three characters
        // from index 1 to 3, and the result is "aXYbcd" with length 6.
        Art::Schiebe(m_pDaten + pos + n, m_pDaten + pos, m_Laenge - pos);
        Art::Kopiere(m_pDaten + pos, text, n);
        m_Laenge += n;
        m_pDaten[m_Laenge] = 0;
        return m_Laenge;
    }

    // auto takes a text pointer as well as a single character, and its type selects the matching
    // Insert. With anhaengen = false, rechts is not looked at, so it may be null.
    S Verkettet(auto rechts, bool anhaengen) const {
        S erg;
        erg = m_s;
        if (anhaengen) erg.Insert(erg.getCount(), rechts);
        return erg;
    }

    S& m_s;
    unsigned long long& m_Laenge;
    // Counts bytes, while m_Laenge counts characters; hence the sizeof(Z) in Passt and getCount.
    unsigned long long& m_Kapazitaet;
    Z*& m_pDaten;
};

} // namespace kvstring
