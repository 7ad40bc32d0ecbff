/*
 * Plays sequences of numbered steps against a freshly built tournament and, once a check fails,
 * reruns shorter and shorter versions of the sequence to find a small one that still fails.
 * LaufeRundweg takes its steps from the environment or from a seeded generator, lets Spiele run
 * them and hands a failing result to Verkuerze, which calls Spiele again for each candidate. A
 * result carries the sequence it played, so RundwegCode can turn it into text that LeseRundwegCode
 * reads back for a replay.
 */
#include "tests/support/KvRundweg.h"

#include "tests/support/KvTestHilfe.h"

#include <cstdlib>
#include <sstream>

namespace kvtest {

namespace {

// Cuts each wide character down to a char, which is enough for the digits, colons and spaces of a
// code.
std::string Schmal(const std::wstring& w) {
    return std::string(w.begin(), w.end());
}

// Führt die Folge aus; die Texte der Schritte sammeln sich im Befund.
RundwegBefund Spiele(const RundwegFabrik& fabrik, const std::vector<RundwegSchritt>& folge) {
    RundwegBefund b;
    std::unique_ptr<RundwegGang> gang = fabrik();
    if (!gang) {
        b.ok = false;
        b.fehler = "das Turnier ließ sich nicht anlegen";
        return b;
    }
    b.anlage = "angelegt";
    const std::string start = gang->Pruefe();
    if (!start.empty()) {
        b.ok = false;
        b.fehler = "frisch angelegt: " + start;
        return b;
    }
    const int arten = static_cast<int>(gang->Schrittarten().size());
    for (const RundwegSchritt& s : folge) {
        if (s.art < 0 || s.art >= arten) continue;
        std::mt19937 zufall(s.saat);
        // Recorded before the check, so the last entry of a failing sequence is the step that
        // broke it. Steps skipped above leave no entry.
        b.folge.push_back(s);
        b.texte.push_back(gang->Tue(s.art, zufall));
        const std::string fehler = gang->Pruefe();
        if (!fehler.empty()) {
            b.ok = false;
            b.fehler = fehler;
            return b;
        }
    }
    return b;
}

// Lässt Stücke der Folge weg, erst große, dann kleinere, solange der Rest noch scheitert.
RundwegBefund Verkuerze(const RundwegFabrik& fabrik, RundwegBefund befund, int maxVersuche) {
    int versuche = 0;
    size_t stueck = befund.folge.size() / 2;
    while (stueck >= 1 && versuche < maxVersuche) {
        bool kuerzer = false;
        for (size_t ab = 0; ab < befund.folge.size() && versuche < maxVersuche;) {
            std::vector<RundwegSchritt> rest;
            for (size_t i = 0; i < befund.folge.size(); ++i)
                if (i < ab || i >= ab + stueck) rest.push_back(befund.folge[i]);
            ++versuche;
            RundwegBefund neu = Spiele(fabrik, rest);
            // Any failure counts, even one with another message than before. On success ab stays
            // put, because the steps behind the gap have moved up: dropping steps 0 to 3 of 8 puts
            // the old step 4 at place 0.
            if (!neu.ok && neu.folge.size() < befund.folge.size()) {
                befund = std::move(neu);
                kuerzer = true;
            } else {
                ab += stueck;
            }
        }
        // Pieces get smaller only after a pass that removed nothing. At size 1 the passes repeat
        // until no single step can go; then 1 / 2 = 0 ends the loop.
        if (!kuerzer) stueck /= 2;
        // If 8 steps have shrunk to 3, a piece of 4 would cover them all, so the size drops to 3 /
        // 2 = 1.
        if (stueck > befund.folge.size() / 2 && befund.folge.size() > 1) stueck = befund.folge.size() / 2;
    }
    return befund;
}

} // namespace

unsigned RundwegSaat(unsigned vorgabe) {
    const std::wstring s = Umgebung(L"KV_WEG_SAAT");
    return s.empty() ? vorgabe : static_cast<unsigned>(std::wcstoul(s.c_str(), nullptr, 10));
}

int RundwegSchritte(int vorgabe) {
    const std::wstring s = Umgebung(L"KV_WEG_SCHRITTE");
    // Zero, a negative number or text without digits ends up as vorgabe.
    const long n = s.empty() ? vorgabe : std::wcstol(s.c_str(), nullptr, 10);
    return n > 0 ? static_cast<int>(n) : vorgabe;
}

RundwegBefund SpieleRundweg(const RundwegFabrik& fabrik, const std::vector<RundwegSchritt>& folge) {
    return Spiele(fabrik, folge);
}

RundwegBefund LaufeRundweg(const RundwegFabrik& fabrik, unsigned saat, int schritte, int maxVersuche) {
    std::vector<RundwegSchritt> folge;
    const std::wstring code = Umgebung(L"KV_WEG_FOLGE");
    if (!code.empty()) {
        LeseRundwegCode(Schmal(code), folge);
    } else {
        // Needed only to count the step kinds. Without a tournament or without kinds the sequence
        // stays empty, which also keeps the modulo below from dividing by zero.
        std::unique_ptr<RundwegGang> probe = fabrik();
        const int arten = probe ? static_cast<int>(probe->Schrittarten().size()) : 0;
        std::mt19937 zufall(saat);
        for (int i = 0; i < schritte && arten > 0; ++i) {
            RundwegSchritt s;
            s.art = static_cast<int>(zufall() % static_cast<unsigned>(arten));
            // Each step takes two draws, kind first, so a longer run with the same saat begins
            // with the steps of the shorter one.
            s.saat = zufall();
            folge.push_back(s);
        }
    }
    RundwegBefund befund = Spiele(fabrik, folge);
    // A failure with an empty sequence happened before the first step, so there is nothing to
    // shorten.
    if (befund.ok || befund.folge.empty()) return befund;
    return Verkuerze(fabrik, std::move(befund), maxVersuche);
}

std::string RundwegCode(const std::vector<RundwegSchritt>& folge) {
    std::ostringstream s;
    for (size_t i = 0; i < folge.size(); ++i)
        s << (i ? " " : "") << folge[i].art << ':' << folge[i].saat;
    return s.str();
}

bool LeseRundwegCode(const std::string& code, std::vector<RundwegSchritt>& folge) {
    folge.clear();
    std::istringstream s(code);
    std::string teil;
    while (s >> teil) {
        const size_t doppelpunkt = teil.find(':');
        if (doppelpunkt == std::string::npos || doppelpunkt == 0 || doppelpunkt + 1 == teil.size()) return false;
        char* ende = nullptr;
        const long art = std::strtol(teil.c_str(), &ende, 10);
        // The number must end exactly at the colon: "2x:5" stops at index 1 while the colon is at
        // 2. On false, folge keeps the steps read so far.
        if (ende != teil.c_str() + doppelpunkt || art < 0) return false;
        const unsigned long saat = std::strtoul(teil.c_str() + doppelpunkt + 1, &ende, 10);
        if (*ende != '\0') return false;
        folge.push_back({static_cast<int>(art), static_cast<unsigned>(saat)});
    }
    return true;
}

std::string BeschreibeRundweg(const RundwegBefund& befund, const std::vector<std::string>& arten, unsigned saat) {
    std::ostringstream s;
    s << befund.fehler << "\nSaat " << saat << ", kürzeste scheiternde Folge (" << befund.folge.size()
      << " Schritte):\n";
    for (size_t i = 0; i < befund.folge.size(); ++i) {
        const int art = befund.folge[i].art;
        s << "  " << (i + 1) << ". " << (art >= 0 && art < static_cast<int>(arten.size()) ? arten[art] : "?")
          << ": " << (i < befund.texte.size() ? befund.texte[i] : "") << '\n';
    }
    s << "Wieder abspielen: KV_WEG_FOLGE=\"" << RundwegCode(befund.folge) << "\"";
    return s.str();
}

} // namespace kvtest
