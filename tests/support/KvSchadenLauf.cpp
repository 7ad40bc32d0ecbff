/*
 * Opens damaged copies of a good file and sorts the outcomes into rejected, accepted and faulty.
 * PruefeSchaden first sends the unchanged file through PruefeVariante and keeps the bytes it saves
 * as the reference for the variants that follow. PruefeVariante loads the good file, opens the
 * variant over it and passes the document to PruefeAbgelehnt or PruefeAngenommen, whichever fits
 * the result. The variants share one set of file paths and the global g_Laufend, which the crash
 * filter reads, so they must run one after another.
 */
#include "tests/support/KvSchadenLauf.h"

#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/kinds/TurnierDokument.h"
#include "tests/support/KvDateiPruefung.h"
#include "tests/support/KvTestUmgebung.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <memory>
#include <random>
#include <utility>

namespace kvtest {

namespace {

// So groß darf eine einzelne Anforderung beim Öffnen einer Variante höchstens sein.
constexpr size_t MaxAnforderung = size_t{16} << 20;

// Die Variante, die gerade läuft: stürzt das Programm ab, sagt der Filter, welche es war.
std::string g_Laufend;
// The filter that was active before the run; MeldeAbsturz passes the exception on to it, and
// PruefeSchaden puts it back at the end.
LPTOP_LEVEL_EXCEPTION_FILTER g_Voriger = nullptr;

// Runs when nobody has handled an exception. It only reports and flushes, since the process may
// end right after; the decision stays with the previous filter or the system.
LONG WINAPI MeldeAbsturz(EXCEPTION_POINTERS* e) {
    if (!g_Laufend.empty()) {
        std::fprintf(stderr, "Absturz 0x%08lX bei %s\n", e->ExceptionRecord->ExceptionCode,
                     g_Laufend.c_str());
        std::fflush(stderr);
    }
    return g_Voriger ? g_Voriger(e) : EXCEPTION_CONTINUE_SEARCH;
}

// Both bounds are included. How the distribution maps the generator's output is up to the standard
// library, so a seed is sure to give the same variants only with the same library.
int Zahl(std::mt19937& z, int von, int bis) {
    return std::uniform_int_distribution<int>(von, bis)(z);
}

// Text without digits gives 0, not vorgabe; a caller for whom 0 makes no sense has to catch it.
int UmgebungsZahl(const wchar_t* name, int vorgabe) {
    const std::wstring s = Umgebung(name);
    return s.empty() ? vorgabe : static_cast<int>(std::wcstol(s.c_str(), nullptr, 10));
}

// Eine Stelle für eine Zahl: meist an 4 Bytes ausgerichtet, sonst irgendwo (hinter Texten aus UTF-16 mit
// ungerader Länge stehen die Zahlen der Datei nicht mehr ausgerichtet).
int ZahlStelle(const std::vector<unsigned char>& b, int breite, std::mt19937& z) {
    // The upper bound leaves room for the whole number, so b must hold at least breite bytes.
    // Rounding down to a multiple of 4, as in 13 to 12, cannot leave that range; it happens in two
    // of three draws.
    const int stelle = Zahl(z, 0, static_cast<int>(b.size()) - breite);
    return Zahl(z, 0, 2) ? stelle / 4 * 4 : stelle;
}

std::string AendereByte(std::vector<unsigned char>& b, std::mt19937& z) {
    const int stelle = Zahl(z, 0, static_cast<int>(b.size()) - 1);
    const int alt = b[stelle];
    // Adding 1 to 255 modulo 256 can never give the old value back: 250 + 10 = 260 becomes 4.
    b[stelle] = static_cast<unsigned char>((alt + Zahl(z, 1, 255)) & 0xFF);
    return "Byte " + std::to_string(stelle) + ": " + std::to_string(alt) + " -> " + std::to_string(b[stelle]);
}

// Eine 32-Bit-Zahl: 0, -1, 2^31-1, riesig oder eins daneben (der Index des Nachbarn).
std::string AendereZahl(std::vector<unsigned char>& b, std::mt19937& z) {
    const int stelle = ZahlStelle(b, 4, z);
    int alt = 0;
    // Copied bytewise because the place may be unaligned.
    std::memcpy(&alt, &b[stelle], 4);
    const int wahl = Zahl(z, 0, 5);
    // The neighbours are computed unsigned, so that INT_MAX + 1 wraps to INT_MIN instead of
    // overflowing. The fixed values ignore the old one, so a 0 can be replaced by 0 and the bytes
    // stay as they were.
    const int neu = wahl == 0   ? 0
                    : wahl == 1 ? -1
                    : wahl == 2 ? INT_MAX
                    : wahl == 3 ? Zahl(z, 1 << 20, INT_MAX - 1)
                    : wahl == 4 ? static_cast<int>(static_cast<unsigned>(alt) + 1u)
                                : static_cast<int>(static_cast<unsigned>(alt) - 1u);
    std::memcpy(&b[stelle], &neu, 4);
    return "Zahl an " + std::to_string(stelle) + ": " + std::to_string(alt) + " -> " + std::to_string(neu);
}

// Eine 64-Bit-Zahl (die Anzahlen der Listen): -1, riesig oder eins mehr.
std::string AendereZahl64(std::vector<unsigned char>& b, std::mt19937& z) {
    const int stelle = ZahlStelle(b, 8, z);
    long long alt = 0;
    std::memcpy(&alt, &b[stelle], 8);
    const int wahl = Zahl(z, 0, 2);
    // The huge value starts at 2^40 = 1099511627776, beyond what 32 bits can hold.
    const long long neu = wahl == 0 ? -1 : wahl == 1 ? (1LL << 40) + Zahl(z, 0, INT_MAX) : alt + 1;
    std::memcpy(&b[stelle], &neu, 8);
    return "64-Bit-Zahl an " + std::to_string(stelle) + ": " + std::to_string(alt) + " -> " +
           std::to_string(neu);
}

std::unique_ptr<TurnierDokument> Erzeuge(const SchadenArt& art, TestUmgebung& u) {
    const TurnierArtAnmeldung& anmeldung = TurnierArten::Art(art.Slot).Anmeldung;
    std::unique_ptr<KvDokument> dok(anmeldung.ErzeugeDokument ? anmeldung.ErzeugeDokument() : nullptr);
    auto* turnier = dynamic_cast<TurnierDokument*>(dok.get());
    if (!turnier) return nullptr;
    // Ownership is given up only after the cast has succeeded; a document of another type is still
    // freed by dok. The callers declare u before the document, so it is destroyed after it.
    dok.release();
    turnier->SetUmgebung(&u);
    if (art.KoPhase) turnier->SetIstKoPhase(true);
    return std::unique_ptr<TurnierDokument>(turnier);
}

// Each message starts with a space, so the result can be appended directly to an error text and
// adds nothing when there are none.
std::string Meldungen(const TestUmgebung& u) {
    std::string s;
    for (const auto& m : u.Meldungen)
        s += " [" + Utf8(m.titel) + ": " + Utf8(m.text) + "]";
    return s;
}

// Eine Meldung an den Benutzer hat Titel und Text und ist kein englischer Systemtext (unter Wine kommt
// FormatMessage englisch).
std::string PruefeMeldung(const TestUmgebung::Gemeldet& m) {
    if (m.titel.empty() || m.text.empty()) return "Meldung ohne Titel oder Text";
    std::wstring klein = m.titel + L' ' + m.text;
    std::transform(klein.begin(), klein.end(), klein.begin(), [](wchar_t c) { return std::towlower(c); });
    // Matches parts of words too: "Terror" contains "error" and would be reported.
    for (const wchar_t* englisch : {L"error", L"failed", L"invalid", L"exception", L"not found", L"cannot"})
        if (klein.find(englisch) != std::wstring::npos) return "Meldung nicht deutsch";
    return "";
}

// Gut holds the good file and Versuch the current variant. Zurueck takes the save after a
// rejection, Erste and Zweite the two saves after an acceptance.
struct Pfade {
    std::wstring Gut, Versuch, Zurueck, Erste, Zweite;
};

// Nach dem Ablehnen: eine deutsche Meldung steht da, und das Dokument hält, was es hielt (vorher: was es mit
// der guten Datei gespeichert gibt).
std::string PruefeAbgelehnt(TurnierDokument& dok, TestUmgebung& u, const Pfade& p,
                            const std::wstring& gutPfad, const std::vector<unsigned char>& vorher) {
    if (u.Meldungen.empty()) return "abgelehnt ohne Meldung";
    for (const auto& m : u.Meldungen) {
        const std::string fehler = PruefeMeldung(m);
        if (!fehler.empty()) return "abgelehnt, " + fehler + Meldungen(u);
    }
    if (gutPfad != dok.GetDateiPfad()) return "abgelehnt, aber der Pfad ist anders";
    // The messages about the rejection have been checked by now; clearing them means that a failed
    // save below reports only its own.
    u.Meldungen.clear();
    if (dok.OnSpeichernDokument(p.Zurueck.c_str()) != 1)
        return "abgelehnt, danach nicht zu speichern" + Meldungen(u);
    dok.OnCloseDokument();
    if (LeseDatei(p.Zurueck) != vorher) return "abgelehnt, aber das Dokument hält anderes";
    return "";
}

// Nach dem Annehmen: die eigene Prüfung hält; gespeichert, in ein frisches Dokument geöffnet und wieder
// gespeichert gibt es dieselben Bytes.
std::string PruefeAngenommen(const SchadenArt& art, std::unique_ptr<TurnierDokument> dok, TestUmgebung& u,
                             const Pfade& p, std::string& befund) {
    // Takes the document over, because it has to be gone before the saved file is opened again.
    // The result is not compared with the good file: a changed value may be valid content, it only
    // has to survive saving and reopening.
    if (art.Stimmig && !art.Stimmig(*dok)) return "angenommen, aber die eigene Prüfung der Art hält nicht";
    if (art.Befund) befund = art.Befund(*dok);
    u.Meldungen.clear();
    if (dok->OnSpeichernDokument(p.Erste.c_str()) != 1)
        return "angenommen, aber nicht zu speichern" + Meldungen(u);
    dok->OnCloseDokument();
    dok.reset();
    // A separate environment keeps the messages of the second document apart from those of the
    // first.
    TestUmgebung u2;
    std::unique_ptr<TurnierDokument> neu = Erzeuge(art, u2);
    if (!neu) return "kein Dokument";
    if (neu->OnOpenDokument(p.Erste.c_str()) != 1)
        return "angenommen, gespeichert, wieder abgelehnt" + Meldungen(u2);
    if (art.Stimmig && !art.Stimmig(*neu))
        return "angenommen, nach dem Wiederöffnen hält die eigene Prüfung nicht";
    if (neu->OnSpeichernDokument(p.Zweite.c_str()) != 1)
        return "angenommen, zweites Speichern scheitert" + Meldungen(u2);
    neu->OnCloseDokument();
    if (LeseDatei(p.Erste) != LeseDatei(p.Zweite)) return "angenommen, zweites Speichern gibt andere Bytes";
    return "";
}

// Prüft eine Variante in einem Dokument, das vorher die gute Datei hält; leer, wenn alles stimmt, sonst was
// nicht stimmt. abgelehnt sagt, wie sie ausging.
std::string PruefeVariante(const SchadenArt& art, const Pfade& p, const std::vector<unsigned char>& vorher,
                           const SchadenVariante& v, bool& abgelehnt, std::string& befund) {
    if (!SchreibeDatei(p.Versuch, v.Bytes.data(), v.Bytes.size())) return "Variante nicht geschrieben";
    TestUmgebung u;
    std::unique_ptr<TurnierDokument> dok = Erzeuge(art, u);
    if (!dok) return "kein Dokument";
    if (dok->OnOpenDokument(p.Gut.c_str()) != 1) return "gute Datei abgelehnt" + Meldungen(u);
    const std::wstring gutPfad = dok->GetDateiPfad();
    u.Meldungen.clear();
    GroessteAnforderung();
    const int ergebnis = dok->OnOpenDokument(p.Versuch.c_str());
    const size_t anforderung = GroessteAnforderung();
    // Applies whether the variant was accepted or not. The limit is 16 * 2^20 = 16777216 bytes.
    // Like the earlier returns, this one leaves abgelehnt untouched, so callers must look at the
    // returned text first.
    if (anforderung > MaxAnforderung) return "Anforderung von " + std::to_string(anforderung) + " Bytes";
    abgelehnt = ergebnis != 1;
    return abgelehnt ? PruefeAbgelehnt(*dok, u, p, gutPfad, vorher)
                     : PruefeAngenommen(art, std::move(dok), u, p, befund);
}

} // namespace

unsigned SchadenSaat() {
    const std::wstring s = Umgebung(L"KV_SCHADEN_SAAT");
    return s.empty() ? SchadenVorgabeSaat : static_cast<unsigned>(std::wcstoul(s.c_str(), nullptr, 10));
}

// Zero, negative numbers and text without digits give the default, so a bad setting cannot turn
// the run into one without variants.
int SchadenAnzahl() {
    const int n = UmgebungsZahl(L"KV_SCHADEN_ANZAHL", SchadenVorgabeAnzahl);
    return n > 0 ? n : SchadenVorgabeAnzahl;
}

SchadenVariante BaueSchadenVariante(const std::vector<unsigned char>& gut, unsigned saat, int nummer) {
    // Every variant has its own generator from seed and number, so number 17 can be built without
    // 0 to 16. Adding, removing or reordering draws below changes what a known pair stands for.
    std::seed_seq folge{saat, static_cast<unsigned>(nummer)};
    std::mt19937 z(folge);
    SchadenVariante v{"", gut};
    const int n = static_cast<int>(gut.size());
    // Files under 16 bytes are only cut, which spares the number changes a file too short for 8
    // bytes. Otherwise, out of 12 draws, 2 cut, 1 appends, 2 change a byte, 4 a 32-bit number, 1 a
    // 64-bit number and 2 several places.
    const int art = n < 16 ? 1 : Zahl(z, 0, 11);
    if (art < 2) { // gekürzt
        // At most n - 1, so at least one byte is lost; 0 leaves an empty file. gut itself must not
        // be empty.
        const int laenge = Zahl(z, 0, n - 1);
        v.Bytes.resize(laenge);
        v.Was = "gekürzt auf " + std::to_string(laenge) + " von " + std::to_string(n) + " Bytes";
    } else if (art < 3) { // angehängt
        const int k = Zahl(z, 1, 16);
        for (int i = 0; i < k; ++i)
            v.Bytes.push_back(static_cast<unsigned char>(Zahl(z, 0, 255)));
        v.Was = std::to_string(k) + " Bytes angehängt";
    } else if (art < 5) {
        v.Was = AendereByte(v.Bytes, z);
    } else if (art < 9) {
        v.Was = AendereZahl(v.Bytes, z);
    } else if (art < 10) {
        v.Was = AendereZahl64(v.Bytes, z);
    } else { // mehrere Stellen auf einmal
        // The changes build on each other and may hit the same place; Was lists them in the order
        // they were made.
        for (int k = Zahl(z, 2, 3); k > 0; --k)
            v.Was += (v.Was.empty() ? "" : ", ") +
                     (Zahl(z, 0, 1) ? AendereByte(v.Bytes, z) : AendereZahl(v.Bytes, z));
    }
    return v;
}

SchadenBilanz PruefeSchaden(const SchadenArt& art, const std::vector<unsigned char>& gut,
                            const TempOrdner& ordner, unsigned saat, int anzahl) {
    SchadenBilanz bilanz;
    const TurnierDateiTyp& typ = TurnierArten::Art(art.Slot).DateiTyp;
    const std::string name = Utf8(typ.Name ? typ.Name : L"?") + (art.KoPhase ? " (K.-o.-Phase)" : "");
    const std::wstring endung = typ.Endung ? typ.Endung : L"dat";
    auto datei = [&](const wchar_t* stamm) { return ordner.Datei((stamm + (L"." + endung)).c_str()); };
    const Pfade p{datei(L"gut"), datei(L"versuch"), datei(L"zurueck"), datei(L"erste"), datei(L"zweite")};
    if (!SchreibeDatei(p.Gut, gut.data(), gut.size())) {
        bilanz.Fehler.push_back(name + ": gute Datei nicht geschrieben");
        return bilanz;
    }

    // Die gute Datei selbst: angenommen und gleich zurück, sonst sagt keine Variante etwas.
    bool abgelehnt = false;
    std::string befund;
    const std::string grund = PruefeVariante(art, p, gut, {"unverändert", gut}, abgelehnt, befund);
    // Erste now holds what the program writes for the good file. For an older version this differs
    // from gut, and a rejected variant must still give these bytes, not gut.
    const std::vector<unsigned char> vorher = LeseDatei(p.Erste);
    if (!grund.empty() || abgelehnt || (!art.AlteVersion && vorher != gut)) {
        bilanz.Fehler.push_back(name + ": die gute Datei kommt nicht gleich zurück" +
                                (grund.empty() ? "" : ": ") + grund);
        return bilanz;
    }

    const int nur = UmgebungsZahl(L"KV_SCHADEN_NUMMER", -1);
    g_Voriger = ::SetUnhandledExceptionFilter(&MeldeAbsturz);
    // With a number set, exactly that one runs, even if it is not below anzahl: 17 runs from 17 up
    // to, but not including, 18.
    for (int nummer = nur >= 0 ? nur : 0; nummer < (nur >= 0 ? nur + 1 : anzahl); ++nummer) {
        const SchadenVariante v = BaueSchadenVariante(gut, saat, nummer);
        const std::string wo =
            name + " Saat " + std::to_string(saat) + " Nr. " + std::to_string(nummer) + " (" + v.Was + ")";
        // Set only around the check, so that a crash elsewhere is not blamed on a variant.
        g_Laufend = wo;
        // PruefeVariante writes a finding only for accepted variants, so the previous one would
        // otherwise stick.
        befund.clear();
        const std::string fehler = PruefeVariante(art, p, vorher, v, abgelehnt, befund);
        g_Laufend.clear();
        if (!fehler.empty())
            bilanz.Fehler.push_back(wo + ": " + fehler);
        else if (abgelehnt)
            ++bilanz.Abgelehnt;
        else {
            // Each variant lands in exactly one of Fehler, Abgelehnt and Angenommen; an error wins
            // over the outcome.
            ++bilanz.Angenommen;
            bilanz.MitBefund += !befund.empty();
            bilanz.Angenommene.push_back("Nr. " + std::to_string(nummer) + " (" + v.Was + ")" +
                                         (befund.empty() ? "" : ": " + befund));
        }
    }
    ::SetUnhandledExceptionFilter(g_Voriger);
    return bilanz;
}

} // namespace kvtest
