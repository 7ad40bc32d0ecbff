// Der Rundweg über eine Turnierart: ArtGang legt das Dokument der Art an, speichert nach jedem Schritt,
// öffnet in ein frisches Dokument, speichert wieder und vergleicht (Abdruck der Daten, Tabellen, Bytes).
// Eine Art gibt ihre Schritte und ihren Abdruck; LaufeArtRundweg spielt sie mit fester oder gegebener Saat.
#pragma once

#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/kinds/TurnierDokument.h"
#include "tests/support/KvRundweg.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

struct Teilnehmer;

namespace kvtest {

// Saat und Länge eines Laufs im CI.
constexpr unsigned RundwegVorgabeSaat = 20261216;
constexpr int RundwegVorgabeSchritte = 200;

std::string U8(const KvStringW& s);
int Wuerfel(std::mt19937& z, int von, int bis);
// Eine Importdatei wie die, die Benutzer schreiben: UTF-16LE mit Byte-Order-Mark.
bool SchreibeImport(const std::wstring& pfad, const std::wstring& text);
// Name und Zähler eines Teilnehmers als Zeile eines Abdrucks.
std::string ZaehlerZeile(const Teilnehmer& t);
// Namen, die Benutzer vergeben; einige mit Umlaut, manche schon vergeben.
extern const wchar_t* const WegNamen[9];

// Ein Plan, wie ihn "Liga wählen" aus dem Dienst baut, in seiner Dateiform: sechs Teams, drei Spieltage im
// Jahr 2099 (kein Abgleich und keine Laufmarke beim Öffnen), am ersten Spieltag ein Team zweimal (ein
// verlegtes Spiel) und ein Spiel gegen ein Team, das nicht in der Liste steht.
std::vector<unsigned char> OpenligaStartplan();

// Was jeder Gang gleich tut: das Dokument der Art anlegen, speichern, in ein frisches öffnen, wieder
// speichern und vergleichen. Die Art liefert ihren Abdruck (was das Dokument hält, als Text), damit ein
// Unterschied sagt, was nicht stimmt.
class ArtGang : public RundwegGang {
public:
    ArtGang(TurnierSlot slot, const TempOrdner& ordner);
    std::string Pruefe() override;

protected:
    std::unique_ptr<TurnierDokument> Erzeuge(TestUmgebung& u) const;
    // Was das Dokument hält, als Text, ohne und mit seinen Tabellen. Eine Art ohne Tabellen gibt nur Daten.
    virtual std::string Daten(TurnierDokument& dok) = 0;
    virtual std::string Tabellen(TurnierDokument&) { return {}; }

    static std::string Meldungen(const TestUmgebung& u);
    // Die erste abweichende Zeile beider Abdrucke.
    static std::string Unterschied(const std::string& a, const std::string& b);
    std::wstring ImportDatei(const wchar_t* name, const std::wstring& text) const;

    const TurnierArt& m_Art;
    const TempOrdner& m_Ordner;
    TestUmgebung m_U;
    std::unique_ptr<TurnierDokument> m_Dok;
};

// Ein Lauf über Gang (Saat und Länge aus KV_WEG_SAAT/KV_WEG_SCHRITTE oder die Vorgabe); leer, wenn er
// nichts fand, sonst der ganze Befund mit der kürzesten Folge.
std::string LaufeArtRundweg(const RundwegFabrik& fabrik);

template <class Gang> std::string LaufeArtRundweg(const TempOrdner& ordner) {
    return LaufeArtRundweg([&ordner]() -> std::unique_ptr<RundwegGang> { return std::make_unique<Gang>(ordner); });
}

// Die Vorrichtung der Lauf-Tests: alle Arten angemeldet, ein Ordner für die Dateien; Laufe<Gang>() meldet
// den Befund als Fehler des Tests.
class ArtRundweg : public ::testing::Test {
protected:
    void SetUp() override { MeldeTurnierArtenAn(); }

    template <class Gang> void Laufe() {
        const std::string befund = LaufeArtRundweg<Gang>(ordner);
        if (!befund.empty()) ADD_FAILURE() << befund;
    }

    TempOrdner ordner;
};

} // namespace kvtest
