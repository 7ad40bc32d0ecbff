/*
 * Converts UTF-8 chunks to ANSI in two buffered stages. Schreibe joins the saved bytes with the
 * new ones, converts the complete characters to UTF-16 behind the waiting units and hands
 * everything to Gib, which appends what is final and keeps the tail. Since the last letter is held
 * back after each chunk, Abschliessen must follow the last Schreibe, or the end of the text never
 * reaches the target.
 */
#include "app/openliga/Utf8AnsiWandler.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct Freigabe {
    void operator()(void* p) const { std::free(p); }
};
template <class T> using Puffer = std::unique_ptr<T[], Freigabe>;

// Requests at least one element, because malloc may return null for size 0 and null has to mean
// failure here.
template <class T> Puffer<T> Hole(size_t anzahl) {
    return Puffer<T>(static_cast<T*>(std::malloc((anzahl ? anzahl : 1) * sizeof(T))));
}

// Länge des vollständigen Anfangs: die Bytes eines Zeichens, dessen Ende noch fehlt, bleiben übrig.
size_t VollstaendigerAnfang(const unsigned char* b, size_t n) {
    // Skips up to three continuation bytes to reach the lead byte. For 61 E2 82 folge is 1, the
    // lead E2 calls for 3 bytes and only 2 are there, so the result is 1 and E2 82 wait.
    size_t folge = 0;
    while (folge < 3 && folge < n && (b[n - 1 - folge] & 0xC0) == 0x80) ++folge;
    // With no lead byte in the buffer, waiting could not complete anything; the bytes go on to the
    // conversion as they are.
    if (folge == n) return n;
    unsigned char kopf = b[n - 1 - folge];
    size_t laenge = (kopf & 0xE0) == 0xC0 ? 2 : (kopf & 0xF0) == 0xE0 ? 3 : (kopf & 0xF8) == 0xF0 ? 4 : 1;
    return folge + 1 < laenge ? n - 1 - folge : n;
}

bool Kombiniert(wchar_t z) {
    WORD art = 0;
    return GetStringTypeW(CT_CTYPE3, &z, 1, &art) && (art & C3_NONSPACING);
}

} // namespace

Utf8AnsiWandler::Utf8AnsiWandler(KvStringA& ziel) : m_Ziel(ziel) {}

bool Utf8AnsiWandler::HaengeAnsiAn(KvStringA& ziel, const wchar_t* text, size_t einheiten) {
    if (einheiten == 0) return true;
    // Ein Zeichen jenseits der ersten Ebene kennt keine ANSI-Codepage; es soll wie jedes fehlende Zeichen
    // genau ein Ersatzzeichen geben, nicht eines je Hälfte. Ein Nullzeichen würde den String abschneiden.
    Puffer<wchar_t> klar = Hole<wchar_t>(einheiten);
    if (!klar) return false;
    int n = 0;
    for (size_t i = 0; i < einheiten; ++i) {
        wchar_t z = text[i];
        if (IS_HIGH_SURROGATE(z) && i + 1 < einheiten && IS_LOW_SURROGATE(text[i + 1])) {
            z = 0xFFFD;
            ++i;
        }
        klar[n++] = z ? z : L'?';
    }
    // Bei UTF-8 als ANSI-Codepage lässt das System keine Schalter zu.
    DWORD schalter = GetACP() == CP_UTF8 ? 0 : WC_COMPOSITECHECK | WC_NO_BEST_FIT_CHARS;
    // This call only measures. With the explicit length n the count includes no terminator, hence
    // the extra byte in the buffer below.
    int bytes = WideCharToMultiByte(CP_ACP, schalter, klar.get(), n, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return false;
    Puffer<char> ansi = Hole<char>(static_cast<size_t>(bytes) + 1);
    if (!ansi || WideCharToMultiByte(CP_ACP, schalter, klar.get(), n, ansi.get(), bytes, nullptr, nullptr) != bytes)
        return false;
    ansi[bytes] = 0;
    size_t vorher = ziel.getCount();
    ziel += ansi.get();
    return ziel.getCount() == vorher + static_cast<size_t>(bytes);
}

bool Utf8AnsiWandler::Gib(const wchar_t* text, size_t einheiten, bool ende) {
    size_t bis = einheiten;
    if (!ende) {
        // Steps back over at most 32 combining marks, then over their letter and, for a surrogate
        // pair, its other half: 32 + 2 = 34 units, exactly what m_Wartend holds. For "ae" plus
        // U+0301, j ends at 1: "a" goes out, the rest waits.
        size_t j = einheiten;
        while (j > 0 && einheiten - j < 32 && Kombiniert(text[j - 1])) --j;
        if (j > 0) --j;
        if (j > 0 && IS_LOW_SURROGATE(text[j]) && IS_HIGH_SURROGATE(text[j - 1])) --j;
        if (einheiten - j <= sizeof(m_Wartend) / sizeof(m_Wartend[0])) bis = j;
    }
    if (!HaengeAnsiAn(m_Ziel, text, bis)) return false;
    m_AnzahlWartend = einheiten - bis;
    std::memmove(m_Wartend, text + bis, m_AnzahlWartend * sizeof(wchar_t));
    return true;
}

bool Utf8AnsiWandler::Schreibe(const char* bytes, size_t anzahl) {
    if (anzahl == 0) return true;
    size_t gesamt = m_AnzahlBytes + anzahl;
    Puffer<char> roh = Hole<char>(gesamt);
    if (!roh) return false;
    std::memcpy(roh.get(), m_Bytes, m_AnzahlBytes);
    std::memcpy(roh.get() + m_AnzahlBytes, bytes, anzahl);
    size_t fertig = VollstaendigerAnfang(reinterpret_cast<const unsigned char*>(roh.get()), gesamt);

    // Ein UTF-8-Byte ergibt höchstens eine UTF-16-Einheit.
    Puffer<wchar_t> breit = Hole<wchar_t>(m_AnzahlWartend + fertig);
    if (!breit) return false;
    std::memcpy(breit.get(), m_Wartend, m_AnzahlWartend * sizeof(wchar_t));
    int n = 0;
    // MultiByteToWideChar treats a length of 0 as an error, so a chunk that holds only part of a
    // character skips the call.
    if (fertig > 0) {
        n = MultiByteToWideChar(CP_UTF8, 0, roh.get(), static_cast<int>(fertig), breit.get() + m_AnzahlWartend,
                                static_cast<int>(fertig));
        if (n <= 0) return false;
    }
    // At most 3 bytes remain, since a sequence has no more than 4 and a complete one is not held
    // back.
    m_AnzahlBytes = gesamt - fertig;
    std::memcpy(m_Bytes, roh.get() + fertig, m_AnzahlBytes);
    return Gib(breit.get(), m_AnzahlWartend + static_cast<size_t>(n), false);
}

bool Utf8AnsiWandler::Abschliessen() {
    wchar_t rest[sizeof(m_Wartend) / sizeof(m_Wartend[0]) + 4];
    std::memcpy(rest, m_Wartend, m_AnzahlWartend * sizeof(wchar_t));
    int n = 0;
    if (m_AnzahlBytes > 0) {
        n = MultiByteToWideChar(CP_UTF8, 0, m_Bytes, static_cast<int>(m_AnzahlBytes), rest + m_AnzahlWartend, 4);
        if (n <= 0) return false;
    }
    m_AnzahlBytes = 0;
    return Gib(rest, m_AnzahlWartend + static_cast<size_t>(n), true);
}
