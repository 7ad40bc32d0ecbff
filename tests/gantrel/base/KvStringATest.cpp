/*
 * Checks the narrow string class: how its buffer grows in bytes, where its return codes differ
 * from the wide class, and how text passes through the ANSI code page. The cases call the string's
 * methods and compare the result through Text, while PruefString opens the protected members so
 * that capacities can be checked as well. Expected capacities include one byte for the terminator.
 * The conversion cases look at the code page first and skip themselves where their expected bytes
 * would not apply.
 */
#include "gantrel/base/KvStringA.h"

#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// As a count this means up to the end of the text, so mid(2, NPOS) on "abcdef" gives "cdef".
constexpr size_t NPOS = KvStringA::npos;

struct PruefString : KvStringA {
    using KvStringA::KvStringA;
    using KvStringA::operator=;
    using KvStringA::AendereLaenge;
    using KvStringA::ReserviereSpeicher;
    unsigned long long Laenge() const { return m_Laenge; }
    unsigned long long Kapazitaet() const { return m_Kapazitaet; }
};

// A missing buffer becomes "<null>", which keeps it distinct from empty text and avoids building a
// std::string from a null pointer.
std::string Text(const KvStringA& s) { return s.getData() ? std::string(s.getData()) : "<null>"; }

} // namespace

TEST(KvStringA, ReservierungZaehltBytes) {
    struct Fall { size_t zeichen; unsigned long long bytes; };
    // A request of 65 passes the step of 64 and gets 128 + 1 bytes. Above 4096 an exact multiple
    // still moves on to the next block: 8192 gives 3 * 4096 + 1 = 12289.
    const Fall faelle[] = {{0, 65}, {65, 129}, {4097, 8193}, {8192, 12289}, {0x7fffff, 0x800000 + 1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeichen);
        PruefString s(f.zeichen);
        EXPECT_EQ(s.Kapazitaet(), f.bytes);
    }
    // One more than the largest accepted request, 0x7fffff; the refusal leaves the object without
    // a buffer.
    PruefString abgelehnt(static_cast<size_t>(0x800000));
    EXPECT_EQ(abgelehnt.getData(), nullptr);
    PruefString standard;
    EXPECT_EQ(standard.Kapazitaet(), 257u);
}

TEST(KvStringA, AnhaengenWaechstMit128BytesReserve) {
    PruefString s("");
    // 64 characters fit into the first 65 bytes. The 65th forces growth to 65 + 128 spare + 1 for
    // the terminator, 194 bytes.
    for (int i = 0; i < 65; ++i) s += 'x';
    EXPECT_EQ(s.getCount(), 65u);
    EXPECT_EQ(s.Kapazitaet(), 65u + 129);
    EXPECT_TRUE(s.AendereLaenge(10));
    EXPECT_EQ(s.Kapazitaet(), 65u + 129);
}

// Wo sich die beiden Klassen absichtlich unterscheiden.
TEST(KvStringA, AbweichungenVomBreitenString) {
    KvStringA ohne(static_cast<const char*>(nullptr));
    // Without a buffer both operators return 0, whereas the wide class answers 1 for !=.
    EXPECT_EQ(ohne != "x", 0);
    EXPECT_EQ(ohne == "", 0);

    KvStringA s("ab");
    EXPECT_EQ(s.Insert(1, static_cast<const char*>(nullptr)), 0u);
    EXPECT_EQ(Text(s), "ab");

    size_t pos = 2;
    // At the end of the text the position stays at 2; the wide class would set it to npos.
    EXPECT_EQ(Text(s.GetToken(",", pos)), "");
    EXPECT_EQ(pos, 2u);
    pos = 0;
    EXPECT_EQ(Text(s.GetToken(nullptr, pos)), "");
    EXPECT_EQ(pos, 0u);

    std::string lang(0x7fffff, 'a');
    EXPECT_EQ(s.Replace(lang.c_str(), "b"), 0u);
    EXPECT_EQ(s.Replace(static_cast<const char*>(nullptr), "b"), KvStringA::Fehler);
}

TEST(KvStringA, TokenUndTeilstuecke) {
    KvStringA s("a,,b,");
    size_t pos = 0;
    EXPECT_EQ(Text(s.GetToken(",", pos)), "a");
    // The position lands just behind one separator, here on the second comma, which the next call
    // skips.
    EXPECT_EQ(pos, 2u);
    EXPECT_EQ(Text(s.GetToken(",", pos)), "b");
    EXPECT_EQ(pos, 5u);
    EXPECT_EQ(Text(s.GetToken(",", pos)), "");
    EXPECT_EQ(pos, 5u);
    KvStringA t("abcdef");
    EXPECT_EQ(Text(t.mid(2, NPOS)), "cdef");
    EXPECT_EQ(Text(t.right(2)), "ef");
    EXPECT_EQ(Text(t.left(3)), "abc");
    EXPECT_EQ(t.Delete(2, NPOS), 2u);
}

TEST(KvStringA, BearbeitenWieDerBreiteString) {
    KvStringA s(" xabyab ");
    s.Trim(" ");
    EXPECT_EQ(Text(s), "xabyab");
    EXPECT_EQ(s.Replace("ab", "abab"), 2u);
    EXPECT_EQ(Text(s), "xababyabab");
    EXPECT_EQ(s.Remove("ab"), 4u);
    EXPECT_EQ(Text(s), "xy");
    EXPECT_EQ(s.Find("y"), 1u);
    EXPECT_EQ(s.FindFirstof("zy"), 1u);
    EXPECT_EQ(s.UpperCase(), 0);
    EXPECT_EQ(Text(s), "XY");
    // The literal is split because "\xe42" would be read as one longer hex escape.
    KvStringA z("a1\xe4" "2");  // ä ist im Standard-Locale der Laufzeit kein Buchstabe
    EXPECT_EQ(z.ExtractNums(), 2u);
    EXPECT_EQ(Text(z), "12");
    EXPECT_EQ(z.IsNum(), 1);
}

// Ein Text aus dem eigenen Puffer muss auch dann stimmen, wenn das Wachsen den Puffer verlegt.
TEST(KvStringA, TextAusDemEigenenPufferUeberlebtDasWachsen) {
    const std::string lang = std::string(64, 'a') + "XYZ";  // Stufe 128: das Doppelte passt nicht
    struct Fall { const char* name; void (*tun)(KvStringA&); std::string ergebnis; };
    // The table needs plain function pointers, so the lambdas capture nothing. The 67 characters
    // of lang fit the step of 128, but 134 do not.
    const Fall faelle[] = {
        {"+=", [](KvStringA& s) { s += s.getData(); }, lang + lang},
        {"Insert", [](KvStringA& s) { s.Insert(1, s.getData()); }, "a" + lang + lang.substr(1)},
        {"Append", [](KvStringA& s) { s.Append("%s|%s", s.getData(), s.getData() + 64); },
         lang + lang + "|XYZ"},
        {"Format", [](KvStringA& s) { s.Format("<%s><%s>", s.getData(), s.getData()); },
         "<" + lang + "><" + lang + ">"},
        {"=", [](KvStringA& s) { s = s.getData() + 2; }, lang.substr(2)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        KvStringA s(lang.c_str());
        f.tun(s);
        EXPECT_EQ(Text(s), f.ergebnis);
    }
}

TEST(KvStringA, Formatieren) {
    KvStringA s;
    s.Format("%s-%d", "a", 5);
    EXPECT_EQ(Text(s), "a-5");
    // In a narrow format the Microsoft runtime takes %S as a wide string.
    s.Append("/%S", L"breit");
    EXPECT_EQ(Text(s), "a-5/breit");
}

TEST(KvStringA, UmwandlungUeberDieAnsiCodepage) {
    if (GetACP() != 1252) GTEST_SKIP() << "Codepage " << GetACP();
    KvStringA s;
    s = L"Gr\u00fc\u00dfe";
    EXPECT_EQ(Text(s), "Gr\xfc\xdf" "e");
    // Nicht abbildbar: das Ersatzzeichen der Codepage.
    s = L"\u4e2d";
    EXPECT_EQ(Text(s), "?");
    EXPECT_EQ(Text(KvStringA("x") + L"\u00e9"), "x\xe9");
    EXPECT_EQ(Text(L"\u00e9" + KvStringA("x")), "\xe9x");
    EXPECT_EQ(Text(static_cast<const wchar_t*>(nullptr) + KvStringA("x")), "x");
    EXPECT_EQ(Text("y" + KvStringA("x")), "yx");
    // The text is already "?" from the character before, so this expects the null pointer to leave
    // it alone.
    s = static_cast<const wchar_t*>(nullptr);
    EXPECT_EQ(Text(s), "?");
}

// In Mehrbyte-Codepages braucht ein Zeichen mehrere Bytes; der Puffer muss dafür reichen.
TEST(KvStringA, UmwandlungInMehrbyteCodepage) {
    CPINFO info{};
    GetCPInfo(CP_ACP, &info);
    if (info.MaxCharSize < 2) GTEST_SKIP() << "Codepage " << GetACP() << " ist einbytig";
    const wchar_t* breit = L"\u65e5\u672c\u8a9e\u30c6\u30ad\u30b9\u30c8";
    KvStringA s;
    s = breit;
    // With length -1 the returned size includes the terminator, hence bytes - 1 below.
    int bytes = WideCharToMultiByte(CP_ACP, 0, breit, -1, nullptr, 0, nullptr, nullptr);
    EXPECT_EQ(s.getCount(), static_cast<size_t>(bytes - 1));
    EXPECT_GT(s.getCount(), wcslen(breit));
    wchar_t zurueck[32] = {};
    MultiByteToWideChar(CP_ACP, 0, s.getData(), -1, zurueck, 32);
    EXPECT_STREQ(zurueck, breit);
}

TEST(KvStringA, LoadStringA) {
    PruefString s("alt");
    // An id that yields no text still returns 1 and empties the string; the buffer stays at 4096 +
    // 1 bytes.
    EXPECT_EQ(s.LoadStringA(0xFFF0, GetModuleHandleW(L"user32.dll")), 1);
    EXPECT_EQ(Text(s), "");
    EXPECT_EQ(s.Kapazitaet(), 4097u);
}
