/*
 * Pins down the behaviour of the wide string class, edge cases included: buffer steps and limits,
 * missing buffers, sources that lie inside the string's own buffer, searching, editing and loading
 * from resources. Many cases run a table of inputs, build a fresh string for each row and compare
 * both the return value and the text, since the two can fail independently. PruefString opens the
 * protected members for the cases about capacity and length. Lengths count characters, while
 * capacities count bytes and include a two-byte terminator, so 64 characters need 130.
 */
#include "gantrel/base/KvStringW.h"

#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Stands for up to the end when passed as a count, and for no match or nothing done when returned.
constexpr size_t NPOS = KvStringW::npos;

// Macht die geschützten Felder und Reservierungen für die Prüfung sichtbar.
struct PruefString : KvStringW {
    using KvStringW::KvStringW;
    using KvStringW::operator=;
    using KvStringW::AendereLaenge;
    using KvStringW::ReserviereZeichen;
    using KvStringW::SetDatenLaenge;
    using KvStringW::SetSize;
    using KvStringW::TestDatenLaenge;
    unsigned long long Laenge() const { return m_Laenge; }
    unsigned long long Kapazitaet() const { return m_Kapazitaet; }
};

// Keeps a missing buffer apart from empty text; building a std::wstring from a null pointer would
// be undefined.
std::wstring Text(const KvStringW& s) { return s.getData() ? std::wstring(s.getData()) : L"<null>"; }

} // namespace

TEST(KvStringW, ReservierungFolgtDenStufen) {
    struct Fall { size_t zeichen; unsigned long long bytes; };
    // The bytes are 2 * (step + 1). 65 goes to the step of 128, which gives 258. Up to 4096 an
    // exact step is enough, but above it a full block is added: 4097 gives 2 * 8193 = 16386, and
    // 8192 gives 2 * 12289 = 24578.
    const Fall faelle[] = {{0, 130},        {64, 130},      {65, 258},      {256, 514},
                           {1000, 2050},    {4096, 8194},   {4097, 16386},  {8192, 24578},
                           {0x7ffffe, 2 * (0x800000 + 1)}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeichen);
        PruefString s(f.zeichen);
        EXPECT_EQ(s.Kapazitaet(), f.bytes);
        // A reservation alone leaves valid empty text: length 0 and a terminator in the first
        // place.
        EXPECT_EQ(s.Laenge(), 0u);
        ASSERT_NE(s.getData(), nullptr);
        EXPECT_EQ(s.getData()[0], L'\0');
    }
}

TEST(KvStringW, ZuGrosseReservierungWirdAbgelehntUndAendertNichts) {
    // 0x7ffffe is the last accepted request; this one is a character longer.
    PruefString ohne(static_cast<size_t>(0x7fffff));
    EXPECT_EQ(ohne.getData(), nullptr);
    EXPECT_EQ(ohne.Kapazitaet(), 0u);

    PruefString s(L"abc");
    // This refusal comes before the old buffer is touched, so "abc" survives.
    EXPECT_FALSE(s.ReserviereZeichen(0x7fffff));
    EXPECT_EQ(Text(s), L"abc");
    // TestDatenLaenge und SetSize haben den Puffer schon freigegeben, wenn die Grenze greift.
    EXPECT_FALSE(s.TestDatenLaenge(0x7fffff));
    EXPECT_EQ(s.getData(), nullptr);
    EXPECT_EQ(s.Kapazitaet(), 0u);
}

TEST(KvStringW, StandardKonstruktorHat256Zeichen) {
    PruefString s;
    EXPECT_EQ(s.Kapazitaet(), 514u);
    EXPECT_EQ(s.getCount(), 0u);
    // An allocated but empty string equals the literal L"", unlike a string without a buffer.
    EXPECT_EQ(s == L"", 1);
}

TEST(KvStringW, OhnePufferGiltAlsLeer) {
    // A null source leaves the object without a buffer. Reading it behaves as for empty text, but
    // the failure codes differ by method: Delete gives npos, Remove gives Fehler and LowerCase
    // gives -1.
    PruefString s(static_cast<const wchar_t*>(nullptr));
    EXPECT_EQ(s.getData(), nullptr);
    EXPECT_EQ(s.getCount(), 0u);
    EXPECT_EQ(s == L"", 0);
    EXPECT_EQ(s != L"x", 1);
    EXPECT_EQ(s[0], L'\0');
    EXPECT_EQ(s.GetChar(0), L'\0');
    EXPECT_EQ(s.Find(L'a'), NPOS);
    EXPECT_EQ(s.Delete(0, 1), NPOS);
    EXPECT_EQ(s.Remove(L'x'), KvStringW::Fehler);
    EXPECT_EQ(s.LowerCase(), -1);
    EXPECT_EQ(Text(s.left(3)), L"");
    // Appending to a string without a buffer allocates one at the smallest step, 2 * (64 + 1) =
    // 130 bytes, without the spare room that later growth adds.
    s += L"ab";
    EXPECT_EQ(Text(s), L"ab");
    EXPECT_EQ(s.Kapazitaet(), 130u);
}

TEST(KvStringW, VergleichZweierLeererStrings) {
    KvStringW a, b;
    // Two empty string objects give 0 for both operators, so != is not the negation of == here and
    // callers must not swap one for the other.
    EXPECT_EQ(a == b, 0);
    EXPECT_EQ(a != b, 0);
    KvStringW x(L"abc"), y(L"abc"), z(L"abd");
    EXPECT_EQ(x == y, 1);
    EXPECT_EQ(x != y, 0);
    EXPECT_EQ(x == z, 0);
    EXPECT_EQ(x != z, 1);
    KvStringW ohne(static_cast<const wchar_t*>(nullptr));
    // A missing buffer differs from real text whichever side it stands on.
    EXPECT_EQ(x != ohne, 1);
    EXPECT_EQ(ohne != x, 1);
    EXPECT_EQ(x == ohne, 0);
}

TEST(KvStringW, VergleichMitText) {
    KvStringW s(L"b\u00e4");  // Codeeinheiten vorzeichenlos: ä (0xE4) liegt hinter 'z'
    struct Fall {
        const wchar_t* text;
        int gleich, ungleich, kleiner, kleinerGleich, groesser, groesserGleich;
    };
    // The row L"bz" depends on the unsigned comparison: 0xE4 is greater than 0x7A, so s is the
    // larger one. Where one text is the start of the other, the longer one is greater. A null text
    // makes all six operators return 0, even != and the pairs that normally exclude each other.
    const Fall faelle[] = {
        {L"b\u00e4", 1, 0, 0, 1, 0, 1},
        {L"bz", 0, 1, 0, 0, 1, 1},
        {L"c", 0, 1, 1, 1, 0, 0},
        {L"b", 0, 1, 0, 0, 1, 1},
        {L"b\u00e4x", 0, 1, 1, 1, 0, 0},
        {nullptr, 0, 0, 0, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text ? kvtest::Utf8(f.text) : "null");
        EXPECT_EQ(s == f.text, f.gleich);
        EXPECT_EQ(s != f.text, f.ungleich);
        EXPECT_EQ(s < f.text, f.kleiner);
        EXPECT_EQ(s <= f.text, f.kleinerGleich);
        EXPECT_EQ(s > f.text, f.groesser);
        EXPECT_EQ(s >= f.text, f.groesserGleich);
    }
}

TEST(KvStringW, ZuweisungUndKopieKopierenDieZeichen) {
    KvStringW a(L"Turnier");
    KvStringW b(a);
    // The copy owns its own buffer, so changing one string cannot alter the other.
    EXPECT_NE(a.getData(), b.getData());
    EXPECT_EQ(Text(b), L"Turnier");
    KvStringW c;
    c = a;
    c = c;
    EXPECT_EQ(Text(c), L"Turnier");
    // Assigning a null pointer keeps the old text instead of clearing it.
    c = static_cast<const wchar_t*>(nullptr);
    EXPECT_EQ(Text(c), L"Turnier");
    // The source starts inside the target: index 4 of "Turnier" is the i.
    c = c.getData() + 4;
    EXPECT_EQ(Text(c), L"ier");
    // The literal is split because the e would otherwise be read as a further hex digit of \xdf.
    c = "Gr\xfc\xdf" "e";  // ANSI-Codepage 1252
    EXPECT_EQ(Text(c), L"Gr\u00fc\u00dfe");
    EXPECT_EQ(c.getCount(), 5u);
}

// Der Rest des eigenen Textes als Quelle: die neue Endmarke liegt mitten in ihm.
TEST(KvStringW, ZuweisungAusDemEigenenPuffer) {
    struct Fall { size_t ab; const wchar_t* ergebnis; };
    // Offset 3 is the sharpest case: the result "def" puts its terminator at index 3, exactly
    // where the source begins. Writing the terminator before copying would wipe out the source.
    // Offset 6 points at the old terminator and gives empty text.
    const Fall faelle[] = {{0, L"abcdef"}, {1, L"bcdef"}, {2, L"cdef"}, {3, L"def"}, {5, L"f"}, {6, L""}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ab);
        KvStringW s(L"abcdef");
        s = s.getData() + f.ab;
        EXPECT_EQ(Text(s), f.ergebnis);
        // The stored length must follow the new text, not just the characters in the buffer.
        EXPECT_EQ(s.getCount(), wcslen(f.ergebnis));
    }
}

TEST(KvStringW, IndexUndGetChar) {
    KvStringW s(L"abc");
    EXPECT_EQ(s[0], L'a');
    // Index 3 is the terminator itself; positions beyond it also give a null character.
    EXPECT_EQ(s[3], L'\0');
    EXPECT_EQ(s[4], L'\0');
    EXPECT_EQ(s.GetChar(2), L'c');
    EXPECT_EQ(s.GetChar(100), L'\0');
}

TEST(KvStringW, Verketten) {
    KvStringW a(L"ab");
    KvStringW ohne(static_cast<const wchar_t*>(nullptr));
    EXPECT_EQ(Text(a + KvStringW(L"cd")), L"abcd");
    EXPECT_EQ(Text(a + L"cd"), L"abcd");
    EXPECT_EQ(Text(a + "\xe4"), L"ab\u00e4");
    EXPECT_EQ(Text(a + L'!'), L"ab!");
    EXPECT_EQ(Text(a + ohne), L"ab");
    EXPECT_EQ(Text(a + static_cast<const wchar_t*>(nullptr)), L"ab");
    EXPECT_EQ(Text(L"x" + a), L"xab");
    EXPECT_EQ(Text("\xf6" + a), L"\u00f6ab");
    EXPECT_EQ(Text(static_cast<const wchar_t*>(nullptr) + a), L"ab");
    EXPECT_EQ(Text(ohne + L"z"), L"z");
    // Joining builds a new string, so the left operand is unchanged after all the calls above.
    EXPECT_EQ(Text(a), L"ab");
}

TEST(KvStringW, Einfuegen) {
    struct Fall { const wchar_t* start; size_t pos; const wchar_t* text; const wchar_t* ergebnis; };
    // A position behind the end is moved to the end: 100 in "ab" appends. The return value is the
    // new length.
    const Fall faelle[] = {
        {L"ab", 100, L"x", L"abx"}, {L"ab", 0, L"x", L"xab"},
        {L"ab", 1, L"xy", L"axyb"}, {L"", 0, L"q", L"q"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.ergebnis));
        KvStringW s(f.start);
        EXPECT_EQ(s.Insert(f.pos, f.text), wcslen(f.ergebnis));
        EXPECT_EQ(Text(s), f.ergebnis);
    }
    KvStringW s(L"ab");
    // A null text inserts nothing and returns the present length.
    EXPECT_EQ(s.Insert(1, static_cast<const wchar_t*>(nullptr)), 2u);
    EXPECT_EQ(s.Insert(1, L'-'), 3u);
    EXPECT_EQ(Text(s), L"a-b");
}

TEST(KvStringW, AnhaengenWaechstMit128ZeichenReserve) {
    PruefString s(L"");
    EXPECT_EQ(s.Kapazitaet(), 130u);
    std::wstring erwartet;
    for (int i = 0; i < 65; ++i) {
        s += L'x';
        erwartet += L'x';
    }
    EXPECT_EQ(Text(s), erwartet);
    // The 65th character no longer fits the step of 64, so the buffer grows to 2 * (65 + 128 + 1)
    // = 388 bytes.
    EXPECT_EQ(s.Kapazitaet(), 2u * 65 + 258);
}

// Ein Text aus dem eigenen Puffer muss auch dann stimmen, wenn das Wachsen den Puffer verlegt.
TEST(KvStringW, TextAusDemEigenenPufferUeberlebtDasWachsen) {
    std::wstring lang(64, L'a');
    lang += L"XYZ";
    {
        KvStringW s(lang.c_str());  // Stufe 128: das Doppelte passt nicht mehr
        s += s.getData();
        EXPECT_EQ(Text(s), lang + lang);
    }
    {
        KvStringW s(lang.c_str());
        s += s;
        EXPECT_EQ(Text(s), lang + lang);
    }
    {
        KvStringW s(lang.c_str());
        // The 70 resulting characters still fit the step of 128, so the buffer need not move.
        // Making room at index 1 shifts the tail, though, and the source "XYZ" lies in that tail.
        s.Insert(1, s.getData() + 64);
        EXPECT_EQ(Text(s), L"aXYZ" + lang.substr(1));
        // Now the whole text goes in front of itself: 2 * 70 = 140 characters exceed the step, so
        // this insertion has to grow the buffer while reading from it.
        s.Insert(0, s.getData());
        EXPECT_EQ(s.getCount(), 2 * (lang.size() + 3));
    }
    {
        KvStringW s(lang.c_str());
        s.Append(L"%s|%s", s.getData(), s.getData() + 64);
        EXPECT_EQ(Text(s), lang + lang + L"|XYZ");
    }
    {
        KvStringW s(lang.c_str());
        // Format replaces the very text its arguments point to, so the result must be complete
        // before the old contents are overwritten.
        s.Format(L"<%s><%s>", s.getData(), s.getData());
        EXPECT_EQ(Text(s), L"<" + lang + L"><" + lang + L">");
    }
    {
        KvStringW s(L"abab");
        // Both pattern and replacement are part of the text being edited: "abab" matches once and
        // becomes "bab".
        EXPECT_EQ(s.Replace(s.getData(), s.getData() + 1), 1u);
        EXPECT_EQ(Text(s), L"bab");
    }
}

TEST(KvStringW, FormatUndAppend) {
    KvStringW s(L"alt");
    s.Format(L"%s-%d", L"a", 5);
    EXPECT_EQ(Text(s), L"a-5");
    // In a wide format the Microsoft runtime takes %S and %C as narrow text and a narrow
    // character.
    s.Append(L"/%S/%c/%C", "schmal", L'w', 'n');
    EXPECT_EQ(Text(s), L"a-5/schmal/w/n");
    // A null format leaves the text alone, while the empty format below clears it.
    s.Format(static_cast<const wchar_t*>(nullptr));
    EXPECT_EQ(Text(s), L"a-5/schmal/w/n");
    s.Format(L"");
    EXPECT_EQ(Text(s), L"");
    std::wstring gross(5000, L'g');
    s.Format(L"%s", gross.c_str());
    EXPECT_EQ(s.getCount(), 5000u);
}

TEST(KvStringW, Loeschen) {
    struct Fall { size_t pos, anzahl, ergebnis; const wchar_t* rest; };
    // The return value is the new length, or npos when nothing was deleted, as with a count of 0
    // or a start at the end. A count that is too large stops at the end: {4, 100} leaves 4
    // characters.
    const Fall faelle[] = {
        {2, NPOS, 2, L"ab"}, {6, 1, NPOS, L"abcdef"}, {1, 2, 4, L"adef"},
        {4, 100, 4, L"abcd"}, {0, 0, NPOS, L"abcdef"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pos);
        KvStringW s(L"abcdef");
        EXPECT_EQ(s.Delete(f.pos, f.anzahl), f.ergebnis);
        EXPECT_EQ(Text(s), f.rest);
    }
}

TEST(KvStringW, Suchen) {
    KvStringW s(L"abcabc");
    EXPECT_EQ(s.Find(L'c'), 2u);
    EXPECT_EQ(s.Find(L'c', 3), 5u);
    EXPECT_EQ(s.Find(L'x'), NPOS);
    EXPECT_EQ(s.Find(L'a', 6), NPOS);
    EXPECT_EQ(s.Find(L"bc", 2), 4u);
    // An empty pattern matches at once at the start position.
    EXPECT_EQ(s.Find(L"", 1), 1u);
    EXPECT_EQ(s.Find(L"abcabcx"), NPOS);
    EXPECT_EQ(s.Find(static_cast<const wchar_t*>(nullptr)), NPOS);
    EXPECT_EQ(s.FindFirstof(L"xyz"), NPOS);
    EXPECT_EQ(s.FindFirstof(L"xc", 3), 5u);
    EXPECT_EQ(s.FindFirstof(nullptr), NPOS);
    // The set contains c, which occurs at index 2, yet the answer is npos: a set of 4096
    // characters is not searched.
    std::wstring riesig(4096, L'c');
    EXPECT_EQ(s.FindFirstof(riesig.c_str()), NPOS);
    EXPECT_EQ(s.FindLast(L'a'), 3u);
    EXPECT_EQ(s.FindLast(L'z'), NPOS);
}

TEST(KvStringW, TokenUeberspringenLeereFelder) {
    struct Schritt { const wchar_t* token; size_t pos; };
    struct Fall { const wchar_t* text; Schritt schritte[4]; int n; };
    // In L"a,,b," the first token ends at index 1 and the position moves to 2; the next call skips
    // that comma, returns "b" and stops at 5. In L"a,," only a separator is left, so the position
    // stays at 2 and never reaches npos: a loop must end on the empty token. A last token without
    // a separator, as in L",,xy", sets the position to length + 1, here 5.
    const Fall faelle[] = {
        {L"a,,b,", {{L"a", 2}, {L"b", 5}, {L"", NPOS}}, 3},
        {L"a,,", {{L"a", 2}, {L"", 2}}, 2},
        {L",,xy", {{L"xy", 5}, {L"", NPOS}, {L"", NPOS}}, 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.text));
        KvStringW s(f.text);
        size_t pos = 0;
        for (int i = 0; i < f.n; ++i) {
            EXPECT_EQ(Text(s.GetToken(L",", pos)), f.schritte[i].token);
            EXPECT_EQ(pos, f.schritte[i].pos);
        }
    }
    KvStringW s(L"a b");
    size_t pos = 0;
    EXPECT_EQ(Text(s.GetToken(nullptr, pos)), L"");
    // A null separator set ends the walk at once by setting the position to npos.
    EXPECT_EQ(pos, NPOS);
}

TEST(KvStringW, Teilstuecke) {
    KvStringW s(L"abcdef");
    EXPECT_EQ(Text(s.mid(2, NPOS)), L"cdef");
    EXPECT_EQ(Text(s.mid(2, 2)), L"cd");
    EXPECT_EQ(Text(s.mid(7, 1)), L"");
    EXPECT_EQ(Text(s.mid(6, 1)), L"");
    EXPECT_EQ(Text(s.right(10)), L"abcdef");
    EXPECT_EQ(Text(s.right(2)), L"ef");
    EXPECT_EQ(Text(s.left(0)), L"");
    EXPECT_EQ(Text(s.left(3)), L"abc");
    // The leading run of characters from the set, whose order does not matter. The next call does
    // the reverse and stops at the first character that is in the set.
    EXPECT_EQ(Text(s.SpanEnthalten(L"ba")), L"ab");
    EXPECT_EQ(Text(s.SpanNichtEnthalten(L"dc")), L"ab");
    EXPECT_EQ(Text(s.SpanEnthalten(nullptr)), L"abcdef");
}

TEST(KvStringW, Trimmen) {
    struct Fall { const wchar_t* text; const wchar_t* menge; int art; const wchar_t* ergebnis; };
    const Fall faelle[] = {
        {L"   ", L" ", 0, L""}, {L" a b ", L" ", 0, L"a b"}, {L" a ", nullptr, 0, L" a "},
        {L"xxaxx", L"x", 1, L"axx"}, {L"xxaxx", L"x", 2, L"xxa"}, {L"\t a\t", L" \t", 0, L"a"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.text));
        KvStringW s(f.text);
        // The address is kept because trimming must work in place; the comparison at the end of
        // the loop would notice a new allocation.
        wchar_t* puffer = s.getData();
        if (f.art == 0) s.Trim(f.menge);
        if (f.art == 1) s.TrimLeft(f.menge);
        if (f.art == 2) s.TrimRight(f.menge);
        EXPECT_EQ(Text(s), f.ergebnis);
        EXPECT_EQ(s.getData(), puffer);
    }
}

TEST(KvStringW, EntfernenUndErsetzen) {
    KvStringW leer(L"");
    // Empty text counts as an error here, not as zero matches.
    EXPECT_EQ(leer.Remove(L'x'), KvStringW::Fehler);
    EXPECT_EQ(leer.Replace(L'x', L'y'), KvStringW::Fehler);
    EXPECT_EQ(leer.Replace(L"a", L"b"), KvStringW::Fehler);

    KvStringW s(L"axbx");
    EXPECT_EQ(s.Remove(L'x'), 2u);
    EXPECT_EQ(Text(s), L"ab");

    struct Fall {
        const wchar_t *text, *muster, *ersatz;
        unsigned k;
        const wchar_t* ergebnis;
    };
    // The search goes on behind the inserted text, so "ab" to "abab" cannot loop. Matches do not
    // overlap: "aaaa" holds "aa" twice.
    const Fall ersetzen[] = {
        {L"xabyab", L"ab", L"abab", 2, L"xababyabab"},
        {L"aaaa", L"aa", L"b", 2, L"bb"},
        {L"xyz", L"q", L"r", 0, L"xyz"},
        {L"abcabc", L"bc", L"", 2, L"aa"},
    };
    for (const Fall& f : ersetzen) {
        SCOPED_TRACE(kvtest::Utf8(f.text));
        KvStringW t(f.text);
        EXPECT_EQ(t.Replace(f.muster, f.ersatz), f.k);
        EXPECT_EQ(Text(t), f.ergebnis);
    }
    // Removing "ab" from "aabb" joins a new "ab", which is not searched again, so the count is 1.
    // A pattern longer than the text gives Fehler, an absent one gives 0.
    const Fall entfernen[] = {
        {L"abab", L"ab", nullptr, 2, L""},
        {L"aabb", L"ab", nullptr, 1, L"ab"},
        {L"xyz", L"q", nullptr, 0, L"xyz"},
        {L"xy", L"xyz", nullptr, KvStringW::Fehler, L"xy"},
    };
    for (const Fall& f : entfernen) {
        SCOPED_TRACE(kvtest::Utf8(f.text));
        KvStringW t(f.text);
        EXPECT_EQ(t.Remove(f.muster), f.k);
        EXPECT_EQ(Text(t), f.ergebnis);
    }
    KvStringW c(L"a.b.c");
    EXPECT_EQ(c.Replace(L'.', L'/'), 2u);
    EXPECT_EQ(Text(c), L"a/b/c");
}

TEST(KvStringW, ErsetzenAbPosition) {
    KvStringW s(L"a.b.c");
    // Only the first match from the start position on is replaced, and its index is returned: the
    // dot at 1 lies before 2, so the one at 3 changes.
    EXPECT_EQ(s.ReplacePos(L'.', L'-', 2), 3u);
    EXPECT_EQ(Text(s), L"a.b-c");
    EXPECT_EQ(s.ReplacePos(L'.', L'-', 5), NPOS);
    EXPECT_EQ(s.ReplacePos(L"b-", L"BBB", 0), 2u);
    EXPECT_EQ(Text(s), L"a.BBBc");
    EXPECT_EQ(s.ReplacePos(L"a", L"x", 1), NPOS);
    EXPECT_EQ(s.ReplacePos(nullptr, L"x", 0), NPOS);
}

TEST(KvStringW, Zeichenklassen) {
    struct Fall {
        const wchar_t* text;
        int alpha, num;
        const wchar_t *nurBuchstaben, *nurZiffern, *ohneBuchstaben, *ohneZiffern;
    };
    // Mixed text such as L"12a" is neither alphabetic nor numeric, and empty text gives 0 for both
    // questions.
    const Fall faelle[] = {
        {L"0123", 0, 1, L"", L"0123", L"0123", L""},
        {L"12a", 0, 0, L"a", L"12", L"12", L"a"},
        {L"abc", 1, 0, L"abc", L"", L"", L"abc"},
        {L"", 0, 0, L"", L"", L"", L""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.text));
        KvStringW s(f.text);
        EXPECT_EQ(s.IsAlpha(), f.alpha);
        EXPECT_EQ(s.IsNum(), f.num);
        // The four methods edit in place, so each one needs its own copy.
        KvStringW a(f.text), b(f.text), c(f.text), d(f.text);
        a.ExtractAlphas();
        b.ExtractNums();
        c.RemoveAlphas();
        d.RemoveNums();
        EXPECT_EQ(Text(a), f.nurBuchstaben);
        EXPECT_EQ(Text(b), f.nurZiffern);
        EXPECT_EQ(Text(c), f.ohneBuchstaben);
        EXPECT_EQ(Text(d), f.ohneZiffern);
    }
    KvStringW s(L"a1b2");
    EXPECT_EQ(s.ExtractNums(), 2u);
    KvStringW leer(L"");
    EXPECT_EQ(leer.ExtractNums(), 0u);
}

TEST(KvStringW, GrossUndKleinschreibung) {
    KvStringW s(L"AbC-1");
    EXPECT_EQ(s.LowerCase(), 0);
    EXPECT_EQ(Text(s), L"abc-1");
    EXPECT_EQ(s.UpperCase(), 0);
    EXPECT_EQ(Text(s), L"ABC-1");
    KvStringW leer(L"");
    // Empty text returns -1, though there is nothing to convert.
    EXPECT_EQ(leer.UpperCase(), -1);
}

TEST(KvStringW, InterneLaengen) {
    PruefString s(L"abc");
    EXPECT_TRUE(s.AendereLaenge(200));
    // Growth adds 128 spare characters and the terminator: 2 * (200 + 128 + 1) = 658 bytes.
    EXPECT_EQ(s.Kapazitaet(), 2u * 200 + 258);
    EXPECT_EQ(Text(s), L"abc");
    EXPECT_TRUE(s.TestDatenLaenge(2));
    EXPECT_EQ(s.Kapazitaet(), 2u * 200 + 258);
    // Shortens the text to "ab" by moving the terminator. The later request for 1000 characters
    // exceeds the 658 bytes and is refused with the length left at 2.
    EXPECT_EQ(s.SetDatenLaenge(2), 1);
    EXPECT_EQ(Text(s), L"ab");
    EXPECT_EQ(s.SetDatenLaenge(1000), 0);
    EXPECT_EQ(s.Laenge(), 2u);
    // Unlike the calls before, SetSize gives up the larger buffer and the text.
    EXPECT_EQ(s.SetSize(10), 1);
    EXPECT_EQ(s.Kapazitaet(), 130u);
    EXPECT_EQ(Text(s), L"");
}

// Von außen in den Puffer lesen: nur ein erfolgreicher Füller ersetzt den Text.
TEST(KvStringW, FuellePufferErsetztNurBeiErfolg) {
    struct Fall {
        const char* name;
        size_t zeichen;
        KvStringW::Fueller fueller;
        bool ok;
        const wchar_t* danach;
    };
    // With room for exactly 3 characters wcsncpy writes no terminator, so the row "genau passend"
    // shows that the string adds its own.
    auto abc = [](wchar_t* ziel, size_t zeichen, void*) -> size_t {
        wcsncpy(ziel, L"abc", zeichen);
        return zeichen < 3 ? zeichen : 3;
    };
    // Claims one character more than it was offered; the string must reject that count and keep
    // "alt".
    auto zuViel = [](wchar_t*, size_t zeichen, void*) -> size_t { return zeichen + 1; };
    auto leer = [](wchar_t*, size_t, void*) -> size_t { return 0; };
    const Fall faelle[] = {{"drei Zeichen", 10, abc, true, L"abc"},
                           {"genau passend", 3, abc, true, L"abc"},
                           {"leer gelesen", 5, leer, true, L""},
                           {"Füller meldet zu viel", 4, zuViel, false, L"alt"},
                           {"ohne Füller", 4, nullptr, false, L"alt"},
                           {"über der Grenze", 0x7fffff, abc, false, L"alt"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        PruefString s(L"alt");
        EXPECT_EQ(s.FuellePuffer(f.zeichen, f.fueller, nullptr), f.ok);
        EXPECT_EQ(Text(s), f.danach);
        EXPECT_EQ(s.Laenge(), wcslen(f.danach));
    }
}

// Erste Zeichenkette einer Stringtabelle des Moduls (Nummer und Text), gefunden über die Ressourcen.
static bool ErsteZeichenkette(HMODULE modul, UINT& id, std::wstring& text) {
    UINT block = 0;
    EnumResourceNamesW(
        modul, RT_STRING,
        [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR lp) -> BOOL {
            // Resources named by text have no block number, so the search goes on to the next one.
            if (!IS_INTRESOURCE(name)) return TRUE;
            *reinterpret_cast<UINT*>(lp) = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name));
            // Stops the enumeration at the first numbered block.
            return FALSE;
        },
        reinterpret_cast<LONG_PTR>(&block));
    // A string table block holds 16 strings, and block n starts at id (n - 1) * 16: block 7 covers
    // 96 to 111. Block 0 means that none was found. Slots in a block may be empty, hence the
    // search for the first one with text.
    for (UINT j = 0; block && j < 16; ++j) {
        wchar_t puffer[4096] = {};
        int n = ::LoadStringW(modul, (block - 1) * 16 + j, puffer, 4096);
        if (n > 0) {
            id = (block - 1) * 16 + j;
            text.assign(puffer, n);
            return true;
        }
    }
    return false;
}

TEST(KvStringW, LoadStringAusModul) {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    UINT id = 0;
    std::wstring erwartet;
    ASSERT_TRUE(ErsteZeichenkette(user32, id, erwartet));
    PruefString s(L"alt");
    EXPECT_EQ(s.LoadStringW(id, user32), 1);
    EXPECT_EQ(Text(s), erwartet);
    // Loading reserves the step of 4096: 2 * (4096 + 1) bytes, however short the text is.
    EXPECT_EQ(s.Kapazitaet(), 8194u);
    // An id without a string is no failure: the call returns 1 and the old text is gone.
    EXPECT_EQ(s.LoadStringW(0xFFF0, user32), 1);
    EXPECT_EQ(Text(s), L"");
    // Ohne Modul: das Programm selbst, das keine Stringtabelle hat.
    EXPECT_EQ(s.LoadStringW(id), 1);
    EXPECT_EQ(Text(s), L"");
}
