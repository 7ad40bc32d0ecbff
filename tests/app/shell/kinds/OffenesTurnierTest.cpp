// Die Brücke zum Live-Abgleich einer K.-o.-Phase kommt von der Art des Teils, der die Phase hält: die drei
// Runden-Arten geben sie für ihr eigenes Dokument, andere Arten keine, und ein Dokument außerhalb des offenen
// Turniers bekommt keine. Satzrunden mit mehr als einem Satz lassen sich so nicht abgleichen. Was eine Art von
// ihren Ansichten merkt, geht mit ihnen. Die Zugriffe auf Ansichten und Dokumente, die Rahmen und
// Stellvertreter weiterreichen, lesen nur die Teile.
#include "app/modes/groups/GruppenAnmeldung.h"
#include "app/modes/icehockey/EishockeyAnmeldung.h"
#include "app/modes/knockout/KOAnmeldung.h"
#include "app/modes/leaguephase/CL8Anmeldung.h"
#include "app/modes/roundrobin/JgJAnmeldung.h"
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/shell/kinds/OffenesTurnier.h"

#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/SatzTurnierDok.h"
#include "app/shell/kinds/KoAbgleich.h"
#include "app/shell/kinds/TurnierArten.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

namespace {

TEST(OffenesTurnier, PhasenAbgleichNurVonDerArtDesTeils) {
    MeldeTurnierArtenAn();
    const struct {
        TurnierSlot slot;
        bool gleichtAb;
    } faelle[] = {
        {SlotRnd, true},  {SlotRndHR, true},    {SlotSatzTurnier, true}, {SlotKO, false},
        {SlotJgJ, false}, {SlotGruppen, false}, {SlotCL8SP, false},      {SlotEishockeyRunden, false},
    };
    kvtest::TestUmgebung u;
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.slot));
        OffenesTurnier turnier;
        ASSERT_TRUE(turnier.ErzeugeDokument(f.slot, &u));
        KvDokument* dok = turnier.Dokument(f.slot);
        std::unique_ptr<KoAbgleich> ko = turnier.PhasenAbgleich(dok);
        EXPECT_EQ(ko != nullptr, f.gleichtAb);
        EXPECT_EQ(turnier.Teil(f.slot)->PhasenAbgleich() != nullptr, f.gleichtAb);
        if (ko) {
            EXPECT_FALSE(ko->IstAktiv());
        }
    }

    // Ein Dokument, das nicht zum offenen Turnier gehört, und keins.
    OffenesTurnier turnier;
    ASSERT_TRUE(turnier.ErzeugeDokument(SlotRnd, &u));
    RndDok fremd(&u);
    EXPECT_EQ(turnier.PhasenAbgleich(&fremd), nullptr);
    EXPECT_EQ(turnier.PhasenAbgleich(nullptr), nullptr);
    // Der Haken einer Art nimmt nur Dokumente seiner Art.
    SatzTurnierDok satz(&u);
    EXPECT_EQ(TurnierArten::Art(SlotRnd).Anmeldung.PhasenAbgleich(satz), nullptr);
    EXPECT_NE(TurnierArten::Art(SlotSatzTurnier).Anmeldung.PhasenAbgleich(satz), nullptr);
}

// Wirt und Phase finden einander und ihre Ansichten über das Dokument, der Rahmen über das Fach; ein Fach
// oder Dokument außerhalb des Satzes bekommt nichts, ein Wirt ohne Phase keinen Nachbarn.
TEST(OffenesTurnier, ZugriffeLesenDieTeile) {
    MeldeTurnierArtenAn();
    kvtest::TestUmgebung u;
    OffenesTurnier turnier;
    ASSERT_TRUE(turnier.ErzeugeDokument(SlotGruppen, &u));
    ASSERT_TRUE(turnier.ErzeugeDokument(SlotRnd, &u));
    OffeneArt& wirt = *turnier.Teil(SlotGruppen);
    OffeneArt& phase = *turnier.Teil(SlotRnd);
    wirt.Bereich = std::make_unique<CFenster>();
    wirt.Haupt = std::make_unique<CFenster>();
    phase.Haupt = std::make_unique<CFenster>();
    phase.Weitere = std::make_unique<CFenster>();
    const struct {
        TurnierSlot slot;
        const OffeneArt& teil;
        const OffeneArt& neben;
        bool nebenGleichtAb; // die Runden als Phase gleichen ab, die Gruppen nicht
    } faelle[] = {{SlotGruppen, wirt, phase, true}, {SlotRnd, phase, wirt, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.slot));
        const KvDokument& dok = *f.teil.Dokument;
        EXPECT_EQ(turnier.GetBereich(f.slot), f.teil.Bereich.get());
        EXPECT_EQ(turnier.GetHauptAnsicht(f.slot), f.teil.Haupt.get());
        EXPECT_EQ(turnier.GetWeitereAnsicht(f.slot), f.teil.Weitere.get());
        EXPECT_EQ(turnier.BereichVon(dok), f.teil.Bereich.get());
        EXPECT_EQ(turnier.HauptAnsichtVon(dok), f.teil.Haupt.get());
        EXPECT_EQ(turnier.DokumentNeben(dok), f.neben.Dokument.get());
        EXPECT_EQ(turnier.PhasenAbgleichNeben(dok) != nullptr, f.nebenGleichtAb);
    }
    EXPECT_EQ(turnier.GetBereich(SlotKO), nullptr);
    EXPECT_EQ(turnier.GetHauptAnsicht(SlotKO), nullptr);
    RndDok fremd(&u);
    EXPECT_EQ(turnier.BereichVon(fremd), nullptr);
    EXPECT_EQ(turnier.HauptAnsichtVon(fremd), nullptr);

    turnier.Loesche(SlotRnd);
    EXPECT_EQ(turnier.DokumentNeben(*wirt.Dokument), nullptr);
    EXPECT_EQ(turnier.PhasenAbgleichNeben(*wirt.Dokument), nullptr);
    EXPECT_EQ(turnier.GetHauptAnsicht(SlotRnd), nullptr);
}

// Satzrunden folgen der Liga nur mit einem Satz je Spiel; Runden immer.
TEST(OffenesTurnier, SatzrundenGleichenNurMitEinemSatzAb) {
    MeldeTurnierArtenAn();
    kvtest::TestUmgebung u;
    const struct {
        int bestOf;
        bool kann;
    } faelle[] = {{1, true}, {3, false}, {5, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.bestOf);
        OffenesTurnier turnier;
        ASSERT_TRUE(turnier.ErzeugeDokument(SlotSatzTurnier, &u));
        auto* satz = dynamic_cast<SatzTurnierDok*>(turnier.Dokument(SlotSatzTurnier));
        ASSERT_NE(satz, nullptr);
        ModusEinstellungen e;
        e.Modus = SatzTurnierDok::Modus;
        e.FeldGroesse = 8;
        e.SatzBestOf = f.bestOf;
        ASSERT_TRUE(satz->ErstelleNeu(e));
        std::unique_ptr<KoAbgleich> ko = turnier.PhasenAbgleich(satz);
        ASSERT_NE(ko, nullptr);
        EXPECT_EQ(ko->KannAbgleichen(), f.kann);
    }
    OffenesTurnier turnier;
    ASSERT_TRUE(turnier.ErzeugeDokument(SlotRnd, &u));
    std::unique_ptr<KoAbgleich> ko = turnier.PhasenAbgleich(turnier.Dokument(SlotRnd));
    ASSERT_NE(ko, nullptr);
    EXPECT_TRUE(ko->KannAbgleichen());
}

// Was eine Anmeldung beim Bauen von ihren Ansichten merkt, bekommt nur zurück, wer denselben Typ nennt, und es
// geht mit den Ansichten: ein neues Turnier liest nie die Zeiger eines geschlossenen.
TEST(OffenesTurnier, GemerkteAnsichtenGehenMitDenAnsichten) {
    struct Sicht {
        int* Plan;
        int Reiter;
    };
    struct Andere {
        int* Plan;
        int Reiter;
    };
    int plan = 0;
    const struct {
        const char* was;
        void (*raeume)(OffeneArt& teil);
    } faelle[] = {{"LoescheAnsichten", [](OffeneArt& t) { t.LoescheAnsichten(); }},
                  {"Leere", [](OffeneArt& t) { t.Leere(); }}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        OffeneArt teil;
        EXPECT_EQ(teil.Gemerkt<Sicht>(), nullptr);
        teil.Merke(Sicht{&plan, 3});
        const Sicht* sicht = teil.Gemerkt<Sicht>();
        ASSERT_NE(sicht, nullptr);
        EXPECT_EQ(sicht->Plan, &plan);
        EXPECT_EQ(sicht->Reiter, 3);
        EXPECT_EQ(teil.Gemerkt<Andere>(), nullptr);
        f.raeume(teil);
        EXPECT_EQ(teil.Gemerkt<Sicht>(), nullptr);
    }
}

} // namespace
