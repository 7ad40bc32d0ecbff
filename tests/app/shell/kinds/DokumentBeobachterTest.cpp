// Die Benachrichtigung eines Turnierdokuments: wer sich anmeldet, erfährt jede Änderung einmal; stirbt eine
// Seite zuerst, bleibt die andere ohne Verweis auf sie zurück. Viele Schritte als eine Operation
// (AendereZusammen) melden sich einmal, mit allem, was sie änderten, und ohne Änderung gar nicht.
#include "app/shell/kinds/DokumentBeobachter.h"
#include "app/shell/kinds/TurnierDokument.h"
#include "tests/support/KvZuschauer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Ein Dokument, dessen einzige Operation etwas ändert.
class Probe : public TurnierDokument {
public:
    void ZaehleNeu() override {}
    void Aendere(unsigned was) { Geaendert(was); }
    void SetAenderungsStatus(int status) override {
        if (status) ++marken;
        TurnierDokument::SetAenderungsStatus(status);
    }
    int marken = 0;
};

// Meldet sich beim ersten Bescheid ab und einen anderen Beobachter gleich mit.
class Gehender : public kvtest::Zuschauer {
public:
    using Zuschauer::Zuschauer;
    void DokumentGeaendert(unsigned was) override {
        Zuschauer::DokumentGeaendert(was);
        Schaue(nullptr);
        if (anderer) anderer->Schaue(nullptr);
    }
    kvtest::Zuschauer* anderer = nullptr;
};

TEST(DokumentBeobachter, JedeAenderungEinmalUndEinMal) {
    Probe dok;
    kvtest::Zuschauer a(&dok), b(&dok);
    dok.Aendere(aenderung::Tabelle | aenderung::Plan);
    EXPECT_EQ(dok.marken, 1);
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    EXPECT_EQ(a.meldungen, std::vector<unsigned>{aenderung::Tabelle | aenderung::Plan});
    EXPECT_EQ(b.meldungen, a.meldungen);
    // Zweimal anmelden zählt einmal; ein anderes Dokument nimmt den Beobachter mit.
    a.Schaue(&dok);
    Probe anderes;
    b.Schaue(&anderes);
    dok.Aendere(aenderung::Namen);
    EXPECT_EQ(a.meldungen.size(), 2u);
    EXPECT_EQ(b.meldungen.size(), 1u);
    EXPECT_EQ(b.GetBeobachtet(), &anderes);
}

TEST(DokumentBeobachter, WerZuerstGehtHinterlaesstNichts) {
    auto dok = std::make_unique<Probe>();
    auto frueh = std::make_unique<kvtest::Zuschauer>(dok.get());
    kvtest::Zuschauer spaet(dok.get());
    frueh.reset();
    dok->Aendere(aenderung::Plan);
    EXPECT_EQ(spaet.meldungen.size(), 1u);
    dok.reset();
    EXPECT_EQ(spaet.GetBeobachtet(), nullptr);
    spaet.Schaue(nullptr); // nichts mehr abzumelden
}

TEST(DokumentBeobachter, AbmeldenWaehrendDerMeldung) {
    Probe dok;
    kvtest::Zuschauer spaeter;
    Gehender gehend(&dok);
    spaeter.Schaue(&dok);
    gehend.anderer = &spaeter;
    dok.Aendere(aenderung::Live);
    EXPECT_EQ(gehend.meldungen.size(), 1u);
    EXPECT_TRUE(spaeter.meldungen.empty()); // schon abgemeldet, als er dran gewesen wäre
    dok.Aendere(aenderung::Live);
    EXPECT_EQ(gehend.meldungen.size(), 1u);
}

TEST(DokumentBeobachter, VieleSchritteMeldenSichEinmal) {
    struct Fall {
        const char* name;
        unsigned was; // was die eigenen Schritte melden
        std::function<bool(Probe&)> schritte;
        std::vector<unsigned> meldungen;
    };
    const Fall faelle[] = {
        {"nichts geändert", aenderung::Plan, [](Probe&) { return false; }, {}},
        {"selbst geschrieben", aenderung::Plan, [](Probe&) { return true; }, {aenderung::Plan}},
        {"Operationen sammeln sich",
         aenderung::Plan,
         [](Probe& d) {
             d.Aendere(aenderung::Tabelle);
             d.Aendere(aenderung::Namen);
             d.Aendere(aenderung::Tabelle);
             return false;
         },
         {aenderung::Tabelle | aenderung::Namen}},
        {"eine Operation ohne Bits markiert trotzdem",
         aenderung::Plan,
         [](Probe& d) {
             d.Aendere(0);
             return false;
         },
         {0u}},
        {"geschachtelt meldet nur das äußere",
         aenderung::Plan,
         [](Probe& d) {
             EXPECT_TRUE(d.AendereZusammen(aenderung::Legende, [&] {
                 d.Aendere(aenderung::Tabelle);
                 return true;
             }));
             EXPECT_FALSE(d.AendereZusammen(aenderung::Namen, [] { return false; }));
             return true;
         },
         {aenderung::Plan | aenderung::Tabelle | aenderung::Legende}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Probe dok;
        kvtest::Zuschauer z(&dok);
        EXPECT_EQ(dok.AendereZusammen(f.was, [&] { return f.schritte(dok); }), !f.meldungen.empty());
        EXPECT_EQ(z.meldungen, f.meldungen);
        EXPECT_EQ(dok.marken, f.meldungen.empty() ? 0 : 1);
        // Danach meldet jede Operation wieder für sich.
        dok.Aendere(aenderung::Live);
        EXPECT_EQ(z.meldungen.back(), aenderung::Live);
    }
}

} // namespace
