/*
 * Checks that a tournament document survives saving and reopening, after steps drawn at random
 * from a seed. LaufeArtRundweg passes the factory to LaufeRundweg and turns a finding into text;
 * ArtGang::Pruefe does the comparison with a second, fresh document. The derived class fills m_Dok
 * and supplies the text prints that are compared. Results are strings throughout, and an empty one
 * means that nothing was found. The free functions build input for the steps: random numbers,
 * import files and a binary start plan.
 */
#include "tests/support/KvArtRundweg.h"

#include "app/openliga/OpenligaDok.h"
#include "app/shell/records/Teilnehmer.h"

#include <cstdint>
#include <cwchar>
#include <sstream>
#include <vector>

namespace kvtest {

const wchar_t* const WegNamen[9] = {L"Nord", L"Süd", L"Ost", L"West", L"Mitte", L"Tal", L"Höhe", L"Au", L"Feld"};

std::string U8(const KvStringW& s) {
    return Utf8(Text(s));
}

int Wuerfel(std::mt19937& z, int von, int bis) {
    return std::uniform_int_distribution<int>(von, bis)(z);
}

bool SchreibeImport(const std::wstring& pfad, const std::wstring& text) {
    std::vector<unsigned char> d;
    // The low byte goes first, so the mark becomes FF FE and ß (0x00DF) becomes DF 00.
    for (wchar_t z : L"\xFEFF" + text) {
        d.push_back(static_cast<unsigned char>(z & 0xFF));
        d.push_back(static_cast<unsigned char>(z >> 8));
    }
    return SchreibeDatei(pfad, d.data(), d.size());
}

std::string ZaehlerZeile(const Teilnehmer& t) {
    std::string z = U8(t.Name);
    for (int k = 0; k < 8; ++k) z += ' ' + std::to_string(t.Zaehler[k]);
    return z + '\n';
}

// Writes the fields one after another without padding or names, so order and width must match what
// the document reads. Numbers take 4 bytes; texts are UTF-16 with their terminator and no length.
std::vector<unsigned char> OpenligaStartplan() {
    std::vector<unsigned char> b;
    auto roh = [&b](const void* p, size_t n) {
        const auto* c = static_cast<const unsigned char*>(p);
        b.insert(b.end(), c, c + n);
    };
    auto zahl = [&](int v) { roh(&v, 4); };
    auto text = [&](const wchar_t* t) { roh(t, (std::wcslen(t) + 1) * sizeof(wchar_t)); };
    // Each pair holds indices into the six teams written below; -1 stands for a team that isn't in
    // the list.
    const int tage[3][4][2] = {{{0, 1}, {0, 2}, {3, 4}, {5, -1}},
                               {{1, 2}, {2, 3}, {4, 5}, {3, 0}},
                               {{5, 0}, {1, 3}, {2, 4}, {4, 1}}};
    text(OpenligaDok::DateiKennung);
    text(OpenligaDok::DateiVersion);
    // 3 and 6 are the numbers of match days and teams and must agree with the loops below.
    for (int v : {0, 3, 6, 0, 0}) zahl(v);
    text(L"weg/2099");
    text(L"Rundwegliga");
    for (int t = 0; t < 6; ++t) {
        b.push_back(0);
        zahl(-1);
        text(WegNamen[t]);
        text(L"");
        for (int i = 0; i < 8; ++i) zahl(0);
    }
    for (int tag = 0; tag < 3; ++tag) {
        zahl(tag + 1);
        text((std::to_wstring(tag + 1) + L". Spieltag").c_str());
        // This count is 8 bytes wide, unlike the other numbers, and must equal the four pairs per
        // day in tage.
        const std::int64_t n = 4;
        roh(&n, 8);
        for (const auto& spiel : tage[tag]) {
            for (int marke : {0, 0, 0, 0, 0, 1}) b.push_back(static_cast<unsigned char>(marke));
            for (int v : {0, 0, 0, 0, spiel[0], spiel[1]}) zahl(v);
            const float kasten[4] = {0, 0, 800, 50};
            roh(kasten, sizeof(kasten));
            // 7 * tag + 1 gives 1, 8 and 15, so the match days lie a week apart.
            for (int v : {2099, 3, 7 * tag + 1, 0, 15, 30, 0}) zahl(v);
        }
    }
    return b;
}

// Only references are kept: the folder must outlive the Gang.
ArtGang::ArtGang(TurnierSlot slot, const TempOrdner& ordner) : m_Art(TurnierArten::Art(slot)), m_Ordner(ordner) {}

std::string ArtGang::Pruefe() {
    const std::wstring endung = m_Art.DateiTyp.Endung;
    const std::wstring erste = m_Ordner.Datei((L"weg." + endung).c_str());
    const std::wstring zweite = m_Ordner.Datei((L"weg2." + endung).c_str());
    // Clears messages of earlier steps, so that an error text names only those of this save.
    m_U.Meldungen.clear();
    if (m_Dok->OnSpeichernDokument(erste.c_str()) != 1)
        return "Speichern scheiterte: " + U8(m_Dok->GetSpeicherGrund()) + Meldungen(m_U);
    // Both prints are taken before the document is closed, since they need its content.
    const std::string daten = Daten(*m_Dok);
    const std::string tabellen = Tabellen(*m_Dok);
    m_Dok->OnCloseDokument(); // gibt die Datei frei
    // Declared before neu, so it is destroyed after it: the document holds a pointer to this
    // environment.
    TestUmgebung u;
    std::unique_ptr<TurnierDokument> neu = Erzeuge(u);
    if (!neu) return "kein Dokument";
    if (neu->OnOpenDokument(erste.c_str()) != 1) return "Wieder öffnen abgewiesen" + Meldungen(u);
    const std::string datenNeu = Daten(*neu);
    const std::string tabellenNeu = Tabellen(*neu);
    const bool gespeichert = neu->OnSpeichernDokument(zweite.c_str()) == 1;
    if (!gespeichert) return "Speichern des Geöffneten scheiterte" + Meldungen(u);
    if (daten != datenNeu) return "Geöffnet hält anderes:\n" + Unterschied(daten, datenNeu);
    if (tabellen != tabellenNeu) return "Tabelle nach dem Öffnen anders:\n" + Unterschied(tabellen, tabellenNeu);
    neu->OnCloseDokument();
    // The byte comparison also catches differences that the text prints don't show.
    if (LeseDatei(erste) != LeseDatei(zweite)) return "Zweites Speichern gibt andere Bytes";
    return "";
}

std::unique_ptr<TurnierDokument> ArtGang::Erzeuge(TestUmgebung& u) const {
    std::unique_ptr<KvDokument> dok(m_Art.Anmeldung.ErzeugeDokument());
    auto* turnier = dynamic_cast<TurnierDokument*>(dok.get());
    if (!turnier) return nullptr;
    // Ownership changes hands only after the cast has succeeded; if it fails, dok still deletes
    // the document.
    dok.release();
    turnier->SetUmgebung(&u);
    return std::unique_ptr<TurnierDokument>(turnier);
}

std::string ArtGang::Meldungen(const TestUmgebung& u) {
    std::string s;
    for (const auto& m : u.Meldungen)
        s += ": " + Utf8(m.titel) + " – " + Utf8(m.text);
    return s;
}

std::string ArtGang::Unterschied(const std::string& a, const std::string& b) {
    std::istringstream sa(a), sb(b);
    std::string za, zb;
    for (int zeile = 1;; ++zeile) {
        const bool ea = !std::getline(sa, za);
        const bool eb = !std::getline(sb, zb);
        if (ea && eb) return "";
        if (ea || eb || za != zb)
            return "Zeile " + std::to_string(zeile) + "\n  vorher:  " + (ea ? "(Ende)" : za) +
                   "\n  nachher: " + (eb ? "(Ende)" : zb);
    }
}

// An empty path means that the file could not be written.
std::wstring ArtGang::ImportDatei(const wchar_t* name, const std::wstring& text) const {
    const std::wstring pfad = m_Ordner.Datei(name);
    if (!SchreibeImport(pfad, text)) return {};
    return pfad;
}

std::string LaufeArtRundweg(const RundwegFabrik& fabrik) {
    const unsigned saat = RundwegSaat(RundwegVorgabeSaat);
    const RundwegBefund b = LaufeRundweg(fabrik, saat, RundwegSchritte(RundwegVorgabeSchritte));
    if (b.ok) return "";
    // The extra Gang is created only to ask for its step kinds. The seed goes into the report so
    // that the run can be repeated.
    return BeschreibeRundweg(b, fabrik()->Schrittarten(), saat);
}

} // namespace kvtest
