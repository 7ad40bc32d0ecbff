/*
 * Implements the UTF-16 string as a thin shell: nearly every member hands its work to the shared
 * template Kern, which Breit ties to this class. Modifying members go through Kern(*this), const
 * ones through Kern::Lesen(*this). Breit supplies pointers to the three protected fields, the
 * conversion from narrow text and the constants in which the wide string differs from the narrow
 * one. Only that conversion and the two variadic members carry steps of their own. A change in
 * behaviour therefore usually belongs in the kernel or in Breit, not in a single forwarder.
 */
#include "gantrel/base/KvStringW.h"

#include "gantrel/base/KvStringKern.h"

#include <cstdarg>
#include <cstdlib>
#include <functional>

namespace {

using Puffer = kvstring::Puffer<wchar_t>;

// Ein schmaler Text der ANSI-Codepage als neuer Puffer (n + 1 Zeichen genügen: ein Byte ergibt
// höchstens eine UTF-16-Einheit).
Puffer AusAnsi(const char* t, size_t n) {
    // The extra element is for the terminator: "abc" has n = 3 and gets 4 elements. t must be
    // readable for n + 1 bytes, because its terminator is converted along with the text.
    Puffer p(static_cast<wchar_t*>(std::calloc(n + 1, sizeof(wchar_t))));
    // Without memory the result holds no buffer, which a caller can tell apart from an empty text:
    // that one has a buffer starting with 0.
    if (!p) return p;
    // Bei UTF-8 als ANSI-Codepage lehnt das System MB_PRECOMPOSED ab.
    DWORD flags = GetACP() == CP_UTF8 ? 0 : MB_PRECOMPOSED;
    // Counting n + 1 bytes converts the terminator too, so no separate write is needed to end the
    // text. In UTF-8 a two-byte letter (n = 2) becomes one unit plus terminator and leaves one of
    // the three elements at zero. If the conversion fails, the text is cut to empty so that no
    // partial result stays visible.
    if (!MultiByteToWideChar(CP_ACP, flags, t, static_cast<int>(n + 1), p.get(), static_cast<int>(n + 1)))
        p[0] = 0;
    return p;
}

// Was nur der breite String hat. Erbt allein, um die geschützten Felder für den Kern zu benennen;
// angelegt wird davon nichts.
struct Breit : KvStringW {
    using Zeichen = wchar_t;
    using Anders = char;
    // The fields are protected, so they can only be named through Breit, not as
    // &KvStringW::m_Laenge. The pointers still have the type "member of KvStringW" and therefore
    // work on any KvStringW, although no Breit object ever exists.
    static constexpr auto laenge = &Breit::m_Laenge;
    static constexpr auto kapazitaet = &Breit::m_Kapazitaet;
    static constexpr auto daten = &Breit::m_pDaten;
    static constexpr auto Wandle = &AusAnsi;

    // Die gewollten Abweichungen vom schmalen String.
    static constexpr size_t GroessteReservierung = MaxText - 1;
    static constexpr int UngleichOhnePuffer = 1;
    static constexpr bool NullEinfuegenGibtLaenge = true;
    static constexpr bool KeinTokenSetztNpos = true;
    static constexpr unsigned int ErsetzenZuLang = Fehler;
};

using Kern = kvstring::Kern<KvStringW, Breit>;

} // namespace

// ---------------------------------------------------------------- Aufbau und Speicher

KvStringW::KvStringW() : m_Laenge(0), m_Kapazitaet(0), m_pDaten(nullptr) { Kern(*this).Standard(); }

// The fields are nulled before the body runs, so the kernel starts from the state without a
// buffer. The result of Reserviere is dropped, since a constructor has nothing to return; a
// failure shows only in the state of the object.
KvStringW::KvStringW(size_t zeichen) : m_Laenge(0), m_Kapazitaet(0), m_pDaten(nullptr) {
    Kern(*this).Reserviere(zeichen);
}

// Because this constructor is declared, the compiler generates no move constructor. Members that
// return a KvStringW by value copy the text unless the copy is elided.
KvStringW::KvStringW(const KvStringW& quelle) : m_Laenge(0), m_Kapazitaet(0), m_pDaten(nullptr) {
    Kern(*this).Kopiere(quelle);
}

// Not explicit, so a wide literal converts by itself wherever a KvStringW is expected.
KvStringW::KvStringW(const wchar_t* text) : m_Laenge(0), m_Kapazitaet(0), m_pDaten(nullptr) {
    Kern(*this).Uebernimm(text);
}

// DeleteObjekt is public and may already have run when the destructor calls it, so it has to leave
// the fields in a state that a second call can handle.
KvStringW::~KvStringW() { DeleteObjekt(); }
void KvStringW::DeleteObjekt() { Kern(*this).DeleteObjekt(); }

// The size is given in characters, while m_Kapazitaet counts bytes including the terminator: 64
// characters correspond to 128 bytes.
bool KvStringW::ReserviereZeichen(size_t zeichen) { return Kern(*this).Reserviere(zeichen); }
bool KvStringW::AendereLaenge(size_t zeichen) { return Kern(*this).AendereLaenge(zeichen); }
bool KvStringW::TestDatenLaenge(size_t zeichen) { return Kern(*this).TestDatenLaenge(zeichen); }
int KvStringW::SetDatenLaenge(size_t zeichen) { return Kern(*this).SetDatenLaenge(zeichen); }
int KvStringW::SetSize(size_t zeichen) { return Kern(*this).SetSize(zeichen); }
// Fueller is a plain function pointer, so a lambda with captures does not fit. Whatever the filler
// needs has to travel through daten.
bool KvStringW::FuellePuffer(size_t zeichen, Fueller fueller, void* daten) {
    return Kern(*this).Fuelle(zeichen, fueller, daten);
}

// ---------------------------------------------------------------- Zuweisung und Vergleich

KvStringW& KvStringW::operator=(const KvStringW& quelle) { return Kern(*this).Zuweisen(quelle); }
KvStringW& KvStringW::operator=(const wchar_t* text) { return Kern(*this).Zuweisen(text); }
// Narrow text is read in the ANSI code page (see AusAnsi), so the same bytes can give different
// characters on another system.
KvStringW& KvStringW::operator=(const char* text) { return Kern(*this).Zuweisen(text); }

int KvStringW::operator==(const KvStringW& s) const { return Kern::Lesen(*this).Gleich(s); }
// The ordering operators and this one share Ordne and differ only in the functor passed in. A
// change there affects them together.
int KvStringW::operator==(const wchar_t* t) const { return Kern::Lesen(*this).Ordne(t, std::equal_to<>()); }
int KvStringW::operator!=(const KvStringW& s) const { return Kern::Lesen(*this).Ungleich(s); }
// Has its own kernel routine instead of negating operator==. Before replacing it with !(a == b),
// check strings without a buffer, for which Breit carries a constant of its own.
int KvStringW::operator!=(const wchar_t* t) const { return Kern::Lesen(*this).Ungleich(t); }
int KvStringW::operator<(const wchar_t* t) const { return Kern::Lesen(*this).Ordne(t, std::less<>()); }
int KvStringW::operator<=(const wchar_t* t) const { return Kern::Lesen(*this).Ordne(t, std::less_equal<>()); }
int KvStringW::operator>(const wchar_t* t) const { return Kern::Lesen(*this).Ordne(t, std::greater<>()); }
int KvStringW::operator>=(const wchar_t* t) const {
    return Kern::Lesen(*this).Ordne(t, std::greater_equal<>());
}

// ---------------------------------------------------------------- Zugriff

wchar_t KvStringW::operator[](size_t i) const { return Kern::Lesen(*this).Index(i); }
// Uses a different kernel routine from operator[], so do not assume that both answer an index past
// the end in the same way.
wchar_t KvStringW::GetChar(size_t i) const { return Kern::Lesen(*this).GetChar(i); }
size_t KvStringW::getCount() const { return Kern::Lesen(*this).getCount(); }

// ---------------------------------------------------------------- Verketten und Einfügen

KvStringW KvStringW::operator+(const KvStringW& s) const { return Kern::Lesen(*this).Plus(s); }
KvStringW KvStringW::operator+(const wchar_t* text) const { return Kern::Lesen(*this).Plus(text); }
KvStringW KvStringW::operator+(const char* text) const { return Kern::Lesen(*this).Plus(text); }
KvStringW KvStringW::operator+(wchar_t zeichen) const { return Kern::Lesen(*this).Plus(zeichen); }
// A free function, because the left operand is a bare pointer and no member could be called on it.
KvStringW operator+(const wchar_t* links, const KvStringW& rechts) { return Kern::PlusLinks(links, rechts); }
KvStringW operator+(const char* links, const KvStringW& rechts) { return Kern::PlusLinks(links, rechts); }

KvStringW& KvStringW::operator+=(const wchar_t* text) { return Kern(*this).Anhaengen(text); }
KvStringW& KvStringW::operator+=(wchar_t zeichen) { return Kern(*this).Anhaengen(zeichen); }
size_t KvStringW::Insert(size_t pos, const wchar_t* text) { return Kern(*this).Insert(pos, text); }
size_t KvStringW::Insert(size_t pos, wchar_t zeichen) { return Kern(*this).Insert(pos, zeichen); }

// ---------------------------------------------------------------- Formatieren

KvStringW& KvStringW::Format(const wchar_t* format, ...) {
    // An ellipsis cannot be passed on, so the arguments travel as a va_list. Pass getData() for
    // string arguments: the conversion to a pointer is not applied to arguments in an ellipsis.
    va_list args;
    va_start(args, format);
    Kern(*this).Formatiere(format, args, false);
    va_end(args);
    return *this;
}

KvStringW& KvStringW::Append(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    // The flag true appends instead of replacing. The text is a format here as well, so a percent
    // sign must be doubled; for plain text use operator+=.
    Kern(*this).Formatiere(format, args, true);
    va_end(args);
    return *this;
}

// ---------------------------------------------------------------- Löschen und Suchen

size_t KvStringW::Delete(size_t pos, size_t anzahl) { return Kern(*this).Delete(pos, anzahl); }
void KvStringW::Empty() { Kern(*this).Empty(); }

size_t KvStringW::Find(wchar_t zeichen, size_t ab) const { return Kern::Lesen(*this).Find(zeichen, ab); }
size_t KvStringW::Find(const wchar_t* text, size_t ab) const { return Kern::Lesen(*this).Find(text, ab); }
size_t KvStringW::FindFirstof(const wchar_t* menge, size_t ab) const {
    return Kern::Lesen(*this).FindFirstof(menge, ab);
}
size_t KvStringW::FindLast(wchar_t zeichen) const { return Kern::Lesen(*this).FindLast(zeichen); }

// The scan position lives with the caller, not in the string. Two scans over the same string each
// need their own pos.
KvStringW KvStringW::GetToken(const wchar_t* trenner, size_t& pos) const {
    return Kern::Lesen(*this).GetToken(trenner, pos);
}

// ---------------------------------------------------------------- Teilstücke

KvStringW KvStringW::left(size_t n) const { return Kern::Lesen(*this).Left(n); }
KvStringW KvStringW::right(size_t n) const { return Kern::Lesen(*this).Right(n); }
KvStringW KvStringW::mid(size_t start, size_t n) const { return Kern::Lesen(*this).Mid(start, n); }
KvStringW KvStringW::SpanEnthalten(const wchar_t* menge) const {
    return Kern::Lesen(*this).Span(menge, true);
}
KvStringW KvStringW::SpanNichtEnthalten(const wchar_t* menge) const {
    return Kern::Lesen(*this).Span(menge, false);
}
// The trimming members change the string itself and return it for chaining, unlike left, right and
// mid, which return a new one.
KvStringW& KvStringW::Trim(const wchar_t* menge) { return Kern(*this).Trim(menge); }
KvStringW& KvStringW::TrimLeft(const wchar_t* menge) { return Kern(*this).TrimLeft(menge); }
KvStringW& KvStringW::TrimRight(const wchar_t* menge) { return Kern(*this).TrimRight(menge); }

// ---------------------------------------------------------------- Entfernen und Ersetzen

unsigned int KvStringW::Remove(wchar_t zeichen) { return Kern(*this).Remove(zeichen); }
// The count is an unsigned int, so failure is Fehler (0xFFFFFFFF), not npos. In a 64-bit build
// npos has 64 set bits, and comparing the count with it would never match.
unsigned int KvStringW::Remove(const wchar_t* text) { return Kern(*this).Remove(text); }
unsigned int KvStringW::Replace(wchar_t alt, wchar_t neu) { return Kern(*this).Replace(alt, neu); }
unsigned int KvStringW::Replace(const wchar_t* muster, const wchar_t* ersatz) {
    return Kern(*this).Replace(muster, ersatz);
}
size_t KvStringW::ReplacePos(wchar_t alt, wchar_t neu, size_t ab) {
    return Kern(*this).ReplacePos(alt, neu, ab);
}
size_t KvStringW::ReplacePos(const wchar_t* muster, const wchar_t* ersatz, size_t ab) {
    return Kern(*this).ReplacePos(muster, ersatz, ab);
}

// ---------------------------------------------------------------- Zeichenklassen

size_t KvStringW::ExtractAlphas() { return Kern(*this).Filter(Kern::Art::Buchstabe, true); }
// Extracting and removing use the same filter with the opposite flag: from "A1b2", ExtractNums
// leaves "12" and RemoveNums leaves "Ab".
size_t KvStringW::ExtractNums() { return Kern(*this).Filter(Kern::Art::Ziffer, true); }
size_t KvStringW::RemoveAlphas() { return Kern(*this).Filter(Kern::Art::Buchstabe, false); }
size_t KvStringW::RemoveNums() { return Kern(*this).Filter(Kern::Art::Ziffer, false); }
int KvStringW::IsAlpha() const { return Kern::Lesen(*this).Alle(Kern::Art::Buchstabe); }
int KvStringW::IsNum() const { return Kern::Lesen(*this).Alle(Kern::Art::Ziffer); }
int KvStringW::LowerCase() { return Kern(*this).Schreibweise(Kern::Art::Klein); }
int KvStringW::UpperCase() { return Kern(*this).Schreibweise(Kern::Art::Gross); }

// ---------------------------------------------------------------- Ressourcen

int KvStringW::LoadStringW(UINT id, HINSTANCE modul) { return Kern(*this).LadeRessource(id, modul); }
