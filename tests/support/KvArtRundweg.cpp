#include "tests/support/KvArtRundweg.h"

#include "app/shell/records/Teilnehmer.h"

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

ArtGang::ArtGang(TurnierSlot slot, const TempOrdner& ordner) : m_Art(TurnierArten::Art(slot)), m_Ordner(ordner) {}

std::string ArtGang::Pruefe() {
    const std::wstring endung = m_Art.DateiTyp.Endung;
    const std::wstring erste = m_Ordner.Datei((L"weg." + endung).c_str());
    const std::wstring zweite = m_Ordner.Datei((L"weg2." + endung).c_str());
    m_U.Meldungen.clear();
    if (m_Dok->OnSpeichernDokument(erste.c_str()) != 1)
        return "Speichern scheiterte: " + U8(m_Dok->GetSpeicherGrund()) + Meldungen(m_U);
    const std::string daten = Daten(*m_Dok);
    const std::string tabellen = Tabellen(*m_Dok);
    m_Dok->OnCloseDokument(); // gibt die Datei frei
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
    if (LeseDatei(erste) != LeseDatei(zweite)) return "Zweites Speichern gibt andere Bytes";
    return "";
}

std::unique_ptr<TurnierDokument> ArtGang::Erzeuge(TestUmgebung& u) const {
    std::unique_ptr<KvDokument> dok(m_Art.Anmeldung.ErzeugeDokument());
    auto* turnier = dynamic_cast<TurnierDokument*>(dok.get());
    if (!turnier) return nullptr;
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

std::wstring ArtGang::ImportDatei(const wchar_t* name, const std::wstring& text) const {
    const std::wstring pfad = m_Ordner.Datei(name);
    if (!SchreibeImport(pfad, text)) return {};
    return pfad;
}

std::string LaufeArtRundweg(const RundwegFabrik& fabrik) {
    const unsigned saat = RundwegSaat(RundwegVorgabeSaat);
    const RundwegBefund b = LaufeRundweg(fabrik, saat, RundwegSchritte(RundwegVorgabeSchritte));
    if (b.ok) return "";
    return BeschreibeRundweg(b, fabrik()->Schrittarten(), saat);
}

} // namespace kvtest
