/*
 * Implements the narrow string as a thin layer over the template Kern, which holds the logic.
 * Schmal tells Kern the character types, the fields, the conversion from wide text and a few fixed
 * settings. Methods that change the string go through Kern(*this), const methods through
 * Kern::Lesen, so a const string is not handed out for writing. What remains here is choosing the
 * Kern method and its flags.
 */
#include "gantrel/base/KvStringA.h"

#include "gantrel/base/KvStringKern.h"

#include <cstdarg>
#include <cstdlib>
#include <functional>

namespace {

using Puffer = kvstring::Puffer<char>;

// Ein breiter Text als neuer Puffer in der ANSI-Codepage. Die Größe wird vorher gemessen: in
// Mehrbyte-Codepages braucht ein Zeichen bis zu vier Bytes.
Puffer AusBreit(const wchar_t* t, size_t n) {
    // Bei UTF-8 als ANSI-Codepage lehnt das System WC_NO_BEST_FIT_CHARS ab.
    DWORD flags = GetACP() == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    // n counts without the terminator, and n + 1 converts it too, so t[n] must be readable and the
    // result is already terminated. For two characters, Ä and €, this measures 3 bytes in codepage
    // 1252 but 2 + 3 + 1 = 6 in UTF-8.
    int bytes = WideCharToMultiByte(CP_ACP, flags, t, static_cast<int>(n + 1), nullptr, 0, nullptr, nullptr);
    // At least one zeroed byte is requested, so a failed measurement gives an empty text; a null
    // buffer means only that memory ran out. If the second conversion fails, p[0] is set to 0 so
    // that no half-written text remains.
    Puffer p(static_cast<char*>(std::calloc(bytes > 0 ? static_cast<size_t>(bytes) : 1, 1)));
    if (p && bytes > 0 &&
        !WideCharToMultiByte(CP_ACP, flags, t, static_cast<int>(n + 1), p.get(), bytes, nullptr, nullptr))
        p[0] = 0;
    return p;
}

// Was nur der schmale String hat. Erbt allein, um die geschützten Felder für den Kern zu benennen;
// angelegt wird davon nichts.
struct Schmal : KvStringA {
    using Zeichen = char;
    using Anders = wchar_t;
    // C++ allows a derived class to form a pointer to a protected base member only through its own
    // name, hence &Schmal:: and not &KvStringA::. The pointer still has the type of a KvStringA
    // member, so Kern can apply it to any KvStringA although no Schmal object exists.
    static constexpr auto laenge = &Schmal::m_Laenge;
    static constexpr auto kapazitaet = &Schmal::m_Kapazitaet;
    static constexpr auto daten = &Schmal::m_pDaten;
    static constexpr auto Wandle = &AusBreit;

    // Die gewollten Abweichungen vom breiten String.
    static constexpr size_t GroessteReservierung = MaxText;
    // These values reach Kern through a template argument and are fixed at compile time. Changing
    // one alters the behaviour of every narrow string at once, without any change in the methods
    // below.
    static constexpr int UngleichOhnePuffer = 0;
    static constexpr bool NullEinfuegenGibtLaenge = false;
    static constexpr bool KeinTokenSetztNpos = false;
    static constexpr unsigned int ErsetzenZuLang = 0;
};

using Kern = kvstring::Kern<KvStringA, Schmal>;

} // namespace

// ---------------------------------------------------------------- Aufbau und Speicher

KvStringA::KvStringA() : m_Laenge(0), m_Kapazitaet(0), m_pDaten(nullptr) { Kern(*this).Standard(); }

// The fields must be set to zero before Kern runs, because a random pointer or capacity would look
// like an existing buffer. A constructor cannot report the result of Reserviere;
// ReserviereSpeicher makes the same call and returns it.
KvStringA::KvStringA(size_t zeichen) : m_Laenge(0), m_Kapazitaet(0), m_pDaten(nullptr) {
    Kern(*this).Reserviere(zeichen);
}

KvStringA::KvStringA(const KvStringA& quelle) : m_Laenge(0), m_Kapazitaet(0), m_pDaten(nullptr) {
    Kern(*this).Kopiere(quelle);
}

KvStringA::KvStringA(const char* text) : m_Laenge(0), m_Kapazitaet(0), m_pDaten(nullptr) {
    Kern(*this).Uebernimm(text);
}

KvStringA::~KvStringA() { DeleteObjekt(); }
void KvStringA::DeleteObjekt() { Kern(*this).DeleteObjekt(); }

bool KvStringA::ReserviereSpeicher(size_t zeichen) { return Kern(*this).Reserviere(zeichen); }
bool KvStringA::AendereLaenge(size_t zeichen) { return Kern(*this).AendereLaenge(zeichen); }
bool KvStringA::TestDatenLaenge(size_t zeichen) { return Kern(*this).TestDatenLaenge(zeichen); }
int KvStringA::SetDatenLaenge(size_t zeichen) { return Kern(*this).SetDatenLaenge(zeichen); }
int KvStringA::SetSize(size_t zeichen) { return Kern(*this).SetSize(zeichen); }
// The callback is passed on together with daten, an untyped pointer for the caller's own context.
// Its type must match what the given callback expects, since the compiler cannot check this.
bool KvStringA::FuellePuffer(size_t zeichen, Fueller fueller, void* daten) {
    return Kern(*this).Fuelle(zeichen, fueller, daten);
}

// ---------------------------------------------------------------- Zuweisung und Vergleich

KvStringA& KvStringA::operator=(const KvStringA& quelle) { return Kern(*this).Zuweisen(quelle); }
KvStringA& KvStringA::operator=(const char* text) { return Kern(*this).Zuweisen(text); }
KvStringA& KvStringA::operator=(const wchar_t* text) { return Kern(*this).Zuweisen(text); }

int KvStringA::operator==(const KvStringA& s) const { return Kern::Lesen(*this).Gleich(s); }
// The comparison is passed as a function object, so one Ordne serves this operator and the four
// ordering operators. The empty angle brackets let the object accept whatever operand types Ordne
// hands it.
int KvStringA::operator==(const char* t) const { return Kern::Lesen(*this).Ordne(t, std::equal_to<>()); }
// Has its own path in Kern and is not written as the negation of ==. Schmal carries a separate
// value, UngleichOhnePuffer, so replacing it with a negated == could change results for strings
// without a buffer.
int KvStringA::operator!=(const KvStringA& s) const { return Kern::Lesen(*this).Ungleich(s); }
int KvStringA::operator!=(const char* t) const { return Kern::Lesen(*this).Ungleich(t); }
int KvStringA::operator<(const char* t) const { return Kern::Lesen(*this).Ordne(t, std::less<>()); }
int KvStringA::operator<=(const char* t) const { return Kern::Lesen(*this).Ordne(t, std::less_equal<>()); }
int KvStringA::operator>(const char* t) const { return Kern::Lesen(*this).Ordne(t, std::greater<>()); }
int KvStringA::operator>=(const char* t) const {
    return Kern::Lesen(*this).Ordne(t, std::greater_equal<>());
}

// ---------------------------------------------------------------- Zugriff

char KvStringA::operator[](size_t i) const { return Kern::Lesen(*this).Index(i); }
char KvStringA::GetChar(size_t i) const { return Kern::Lesen(*this).GetChar(i); }
size_t KvStringA::getCount() const { return Kern::Lesen(*this).getCount(); }

// ---------------------------------------------------------------- Verketten und Einfügen

KvStringA KvStringA::operator+(const KvStringA& s) const { return Kern::Lesen(*this).Plus(s); }
KvStringA KvStringA::operator+(const char* text) const { return Kern::Lesen(*this).Plus(text); }
KvStringA KvStringA::operator+(const wchar_t* text) const { return Kern::Lesen(*this).Plus(text); }
KvStringA KvStringA::operator+(char zeichen) const { return Kern::Lesen(*this).Plus(zeichen); }
// A free function, because the left operand is a plain pointer; a member operator always has the
// string on the left. The second overload does the same for wide text.
KvStringA operator+(const char* links, const KvStringA& rechts) { return Kern::PlusLinks(links, rechts); }
KvStringA operator+(const wchar_t* links, const KvStringA& rechts) { return Kern::PlusLinks(links, rechts); }

KvStringA& KvStringA::operator+=(const char* text) { return Kern(*this).Anhaengen(text); }
KvStringA& KvStringA::operator+=(char zeichen) { return Kern(*this).Anhaengen(zeichen); }
size_t KvStringA::Insert(size_t pos, const char* text) { return Kern(*this).Insert(pos, text); }
size_t KvStringA::Insert(size_t pos, char zeichen) { return Kern(*this).Insert(pos, zeichen); }

// ---------------------------------------------------------------- Formatieren

KvStringA& KvStringA::Format(const char* format, ...) {
    // Arguments after format are not converted: a %s needs a char pointer, and a KvStringA object
    // passed directly would not become one.
    va_list args;
    va_start(args, format);
    // The last flag is the only difference between Format and Append: false here, true there.
    Kern(*this).Formatiere(format, args, false);
    va_end(args);
    return *this;
}

KvStringA& KvStringA::Append(const char* format, ...) {
    va_list args;
    va_start(args, format);
    Kern(*this).Formatiere(format, args, true);
    // After Formatiere has used args its value is indeterminate, so only va_end may follow. It
    // must stand in the same function as va_start, which is why the pair is not moved into Kern.
    va_end(args);
    return *this;
}

// ---------------------------------------------------------------- Löschen und Suchen

size_t KvStringA::Delete(size_t pos, size_t anzahl) { return Kern(*this).Delete(pos, anzahl); }
void KvStringA::Empty() { Kern(*this).Empty(); }

size_t KvStringA::Find(char zeichen, size_t ab) const { return Kern::Lesen(*this).Find(zeichen, ab); }
size_t KvStringA::Find(const char* text, size_t ab) const { return Kern::Lesen(*this).Find(text, ab); }
size_t KvStringA::FindFirstof(const char* menge, size_t ab) const {
    return Kern::Lesen(*this).FindFirstof(menge, ab);
}
size_t KvStringA::FindLast(char zeichen) const { return Kern::Lesen(*this).FindLast(zeichen); }

// The position lives in the caller's variable, not in the string, so the method can be const and
// several loops can walk the same string independently. The variable must be set before the first
// call and left alone between calls.
KvStringA KvStringA::GetToken(const char* trenner, size_t& pos) const {
    return Kern::Lesen(*this).GetToken(trenner, pos);
}

// ---------------------------------------------------------------- Teilstücke

KvStringA KvStringA::left(size_t n) const { return Kern::Lesen(*this).Left(n); }
KvStringA KvStringA::right(size_t n) const { return Kern::Lesen(*this).Right(n); }
KvStringA KvStringA::mid(size_t start, size_t n) const { return Kern::Lesen(*this).Mid(start, n); }
KvStringA KvStringA::SpanEnthalten(const char* menge) const {
    return Kern::Lesen(*this).Span(menge, true);
}
// Differs from SpanEnthalten only in the flag, which turns the test against menge around.
KvStringA KvStringA::SpanNichtEnthalten(const char* menge) const {
    return Kern::Lesen(*this).Span(menge, false);
}
KvStringA& KvStringA::Trim(const char* menge) { return Kern(*this).Trim(menge); }
KvStringA& KvStringA::TrimLeft(const char* menge) { return Kern(*this).TrimLeft(menge); }
KvStringA& KvStringA::TrimRight(const char* menge) { return Kern(*this).TrimRight(menge); }

// ---------------------------------------------------------------- Entfernen und Ersetzen

unsigned int KvStringA::Remove(char zeichen) { return Kern(*this).Remove(zeichen); }
unsigned int KvStringA::Remove(const char* text) { return Kern(*this).Remove(text); }
unsigned int KvStringA::Replace(char alt, char neu) { return Kern(*this).Replace(alt, neu); }
unsigned int KvStringA::Replace(const char* muster, const char* ersatz) {
    return Kern(*this).Replace(muster, ersatz);
}
size_t KvStringA::ReplacePos(char alt, char neu, size_t ab) {
    return Kern(*this).ReplacePos(alt, neu, ab);
}
size_t KvStringA::ReplacePos(const char* muster, const char* ersatz, size_t ab) {
    return Kern(*this).ReplacePos(muster, ersatz, ab);
}

// ---------------------------------------------------------------- Zeichenklassen

size_t KvStringA::ExtractAlphas() { return Kern(*this).Filter(Kern::Art::Buchstabe, true); }
// Extract and Remove share one filter: the first argument names the character class, the flag says
// whether its members stay or go. For "A1b2", ExtractNums leaves "12" and RemoveNums leaves "Ab".
// Both change the string itself, so a caller who still needs the original must copy it first.
size_t KvStringA::ExtractNums() { return Kern(*this).Filter(Kern::Art::Ziffer, true); }
size_t KvStringA::RemoveAlphas() { return Kern(*this).Filter(Kern::Art::Buchstabe, false); }
size_t KvStringA::RemoveNums() { return Kern(*this).Filter(Kern::Art::Ziffer, false); }
int KvStringA::IsAlpha() const { return Kern::Lesen(*this).Alle(Kern::Art::Buchstabe); }
// Not the opposite of IsAlpha: a mixed text such as "A1" is neither all letters nor all digits.
int KvStringA::IsNum() const { return Kern::Lesen(*this).Alle(Kern::Art::Ziffer); }
// Art serves two purposes: Buchstabe and Ziffer name a class to test for, Klein and Gross the
// target case for Schreibweise. The string is changed in place.
int KvStringA::LowerCase() { return Kern(*this).Schreibweise(Kern::Art::Klein); }
int KvStringA::UpperCase() { return Kern(*this).Schreibweise(Kern::Art::Gross); }

// ---------------------------------------------------------------- Ressourcen

int KvStringA::LoadStringA(UINT id, HINSTANCE modul) { return Kern(*this).LadeRessource(id, modul); }
