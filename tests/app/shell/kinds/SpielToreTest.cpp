// Die Torschritte und der Seitentausch aller Arten laufen über dieselbe Form: eine Tabelle über Arten mit
// verschiedenem Ort eines Spiels (Zeiger, Spieltag und Spiel, Runde mit Hin- oder Rückspiel, Fußball- und
// Eishockeyrunden des individuellen Plans). Je Art: Tore bleiben nach Stand geordnet, ein Tor ohne Seite und
// jeder Ort ohne Spiel ändern nichts und melden nichts, jede gelungene Änderung meldet genau einmal den Plan,
// Löschen senkt die späteren Stände seiner Seite, der Seitentausch tauscht Seiten und Stände der Tore. Die
// Torliste klappt über das Dokument auf und zu, ohne Meldung und ohne Änderungsmarke.
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/modes/icehockey/EishockeyGruppeDok.h"
#include "app/modes/icehockey/EishockeyRundenDok.h"
#include "app/modes/icehockeyleague/DELDok.h"
#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/modes/rounds/RndDok.h"
#include "app/shell/kinds/DokumentBeobachter.h"
#include "app/shell/kinds/SpielTore.h"
#include "tests/app/modes/roundrobin/JgJTestHilfe.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvTestUmgebung.h"
#include "tests/support/KvZuschauer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

Trefferliste Tor(int seite, int heim, int gast, const wchar_t* schuetze = L"Kane") {
    return kvtest::Tor(schuetze, seite, heim, gast);
}

template <class Spiel> const KvArray<Trefferliste>* ToreVon(const Spiel* p) {
    return p ? &p->Treffer : nullptr;
}

// "Seite Heim:Gast" je Tor.
std::vector<std::string> Tore(const KvArray<Trefferliste>* tore) {
    std::vector<std::string> t;
    for (long long i = 0; tore && i < tore->GetAnzahlElemente(); ++i)
        t.push_back(std::to_string((*tore)[i].Seite) + " " + std::to_string((*tore)[i].StandHeim) + ":" +
                    std::to_string((*tore)[i].StandGast));
    return t;
}

// Eine Art mit einem Spiel am Ort gut, Orten ohne Spiel und ihren Zugriffen; die Schritte laufen über die
// Torschritte des Dokuments, so wie die Ansichten sie rufen.
struct Fall {
    std::string art;
    std::shared_ptr<kvtest::TestUmgebung> umgebung;
    std::shared_ptr<TurnierDokument> dok;
    std::function<bool(const Trefferliste&)> dazu;
    std::function<bool(int, const Trefferliste&)> aendere;
    std::function<bool(int)> loesche;
    std::function<bool()> tausche;
    std::function<bool()> klappe;
    std::function<bool()> offen; // null, wo die Art ihre Torliste anders klappt
    std::function<const KvArray<Trefferliste>*()> liste;
    // Dieselben drei Schritte an jedem Ort ohne Spiel.
    std::vector<std::function<bool()>> fremd;
};

template <class Dok, class... Ort>
Fall FallVon(std::string art, std::shared_ptr<kvtest::TestUmgebung> u, std::shared_ptr<Dok> dok,
             std::tuple<Ort...> gut, std::vector<std::tuple<Ort...>> fremd,
             std::function<const KvArray<Trefferliste>*()> liste, std::function<bool()> tausche,
             std::function<bool()> offen = nullptr) {
    SpielTore<Ort...>* tore = dok.get();
    Fall f{std::move(art), std::move(u), dok, {}, {}, {}, std::move(tausche), {}, std::move(offen),
           std::move(liste), {}};
    f.klappe = [tore, gut] { return std::apply([&](Ort... o) { return tore->KlappeTore(o...); }, gut); };
    f.dazu = [tore, gut](const Trefferliste& t) {
        return std::apply([&](Ort... o) { return tore->FuegeTorHinzu(o..., t); }, gut);
    };
    f.aendere = [tore, gut](int i, const Trefferliste& t) {
        return std::apply([&](Ort... o) { return tore->AendereTor(o..., i, t); }, gut);
    };
    f.loesche = [tore, gut](int i) { return std::apply([&](Ort... o) { return tore->LoescheTor(o..., i); }, gut); };
    for (const std::tuple<Ort...>& ort : fremd)
        f.fremd.push_back([tore, ort] {
            return std::apply(
                [&](Ort... o) {
                    return tore->FuegeTorHinzu(o..., Tor(1, 1, 0)) || tore->AendereTor(o..., 0, Tor(1, 1, 0)) ||
                           tore->LoescheTor(o..., 0) || tore->KlappeTore(o...);
                },
                ort);
        });
    return f;
}

std::vector<Fall> Faelle() {
    std::vector<Fall> faelle;
    {
        auto u = std::make_shared<kvtest::TestUmgebung>();
        auto dok = std::make_shared<JgJTurnierDok>(u.get());
        EXPECT_TRUE(jgjtest::Erstelle(*dok, jgjtest::Einstellungen(2, 4)));
        Partie* p = dok->GetPartie(0);
        // Ein Spiel, das nicht im Plan steht, auch wenn es so aussieht.
        static Partie fremdes;
        faelle.push_back(FallVon<JgJTurnierDok, Partie*>(
            "Jeder gegen Jeden", u, dok, {p}, {{nullptr}, {&fremdes}}, [p] { return &p->Treffer; },
            [dok, p] { return dok->TauscheSeiten(p); }, [p] { return p->TrefferOffen; }));
    }
    {
        auto u = std::make_shared<kvtest::TestUmgebung>();
        auto dok = std::make_shared<DELDok>(u.get());
        EXPECT_TRUE(dok->ErstelleNeu(kvtest::EishockeyLiga(4)));
        faelle.push_back(FallVon<DELDok, int, int>(
            "Eishockeyliga", u, dok, {1, 1}, {{-1, 0}, {1, -1}, {1, 99}, {999, 0}},
            [dok] { return ToreVon(dok->GetPartie(1, 1)); }, [dok] { return dok->TauscheSeiten(1, 1); },
            [dok] { return dok->GetPartie(1, 1)->TrefferOffen; }));
    }
    {
        auto u = std::make_shared<kvtest::TestUmgebung>();
        auto dok = std::make_shared<EishockeyGruppeDok>(u.get());
        EXPECT_TRUE(dok->ErstelleNeu(kvtest::EishockeyGruppen(2, 4)));
        faelle.push_back(FallVon<EishockeyGruppeDok, int, int>(
            "Eishockeygruppen", u, dok, {1, 2}, {{-1, 0}, {2, 0}, {1, 99}},
            [dok] { return ToreVon(dok->GetPartie(1, 2)); }, [dok] { return dok->TauscheSeiten(1, 2); },
            [dok] { return dok->GetPartie(1, 2)->TrefferOffen; }));
    }
    {
        auto u = std::make_shared<kvtest::TestUmgebung>();
        auto dok = std::make_shared<EishockeyRundenDok>(u.get());
        ModusEinstellungen e;
        e.Modus = EishockeyRundenDok::Modus;
        e.FeldGroesse = 8;
        e.RueckspielGruppeRunde = true;
        e.Titel = L"Cup";
        EXPECT_TRUE(dok->ErstelleNeu(e));
        faelle.push_back(FallVon<EishockeyRundenDok, int, bool, int>(
            "Eishockeyrunden", u, dok, {0, true, 1}, {{-1, false, 0}, {0, true, 99}, {99, false, 0}},
            [dok] { return ToreVon(dok->GetPartie(0, true, 1)); },
            [dok] { return dok->TauscheSeiten(0, true, 1); },
            [dok] { return dok->GetPartie(0, true, 1)->TrefferOffen; }));
    }
    {
        auto u = std::make_shared<kvtest::TestUmgebung>();
        auto dok = std::make_shared<RndDok>(u.get());
        ModusEinstellungen e;
        e.Modus = RndDok::Modus;
        e.FeldGroesse = 8;
        e.TabellenTyp = 1;
        e.Titel = L"Pokal";
        u->Antworten.push_back(IDNO);
        EXPECT_TRUE(dok->ErstelleNeu(e));
        faelle.push_back(FallVon<RndDok, int, int>("K.-o.-Runden", u, dok, {1, 1}, {{-1, 0}, {1, 2}, {7, 0}},
                                                   [dok] { return ToreVon(dok->GetPartie(1, 1)); }, nullptr));
    }
    for (int modus : {0, 1}) {
        auto u = std::make_shared<kvtest::TestUmgebung>();
        auto dok = std::make_shared<IndividuellesTurnierDok>(u.get());
        dok->ErstelleNeu(kvtest::FreierPlan(modus));
        EXPECT_TRUE(dok->FuegeTabelleHinzu(L"T"));
        for (const wchar_t* name : {L"Adler", L"Bären"}) {
            EXPECT_TRUE(dok->FuegeTeilnehmerHinzu(name));
            EXPECT_TRUE(dok->SetzeInTabelle(KvStringW(name), 0));
        }
        EXPECT_TRUE(dok->FuegeRundeHinzu(L"R"));
        EXPECT_TRUE(dok->FuegePartieHinzu(0, L"Adler", L"Bären", false, tm{}, true));
        EXPECT_TRUE(dok->FuegePartieHinzu(0, L"Bären", L"Adler", false, tm{}, true));
        faelle.push_back(FallVon<IndividuellesTurnierDok, int, int>(
            modus == 0 ? "Individuell, Fußball" : "Individuell, Eishockey", u, dok, {0, 1},
            {{-1, 0}, {0, 2}, {1, 0}}, [dok] { return dok->GetTore(0, 1); },
            [dok] { return dok->TauscheSeiten(0, 1); }));
    }
    return faelle;
}

} // namespace

TEST(SpielTore, JedeArtGleich) {
    for (Fall& f : Faelle()) {
        SCOPED_TRACE(f.art);
        ASSERT_NE(f.liste(), nullptr);
        f.dok->SetAenderungsStatus(0);
        kvtest::Zuschauer z(f.dok.get());

        // Ohne Seite zählt ein Tor für keinen und steht in keiner Zeile: abgelehnt.
        EXPECT_FALSE(f.dazu(Tor(0, 1, 0)));
        for (size_t i = 0; i < f.fremd.size(); ++i) EXPECT_FALSE(f.fremd[i]()) << "Ort " << i;
        EXPECT_FALSE(f.aendere(0, Tor(1, 1, 0)));
        EXPECT_FALSE(f.loesche(0));
        EXPECT_TRUE(z.meldungen.empty());
        EXPECT_EQ(f.dok->GetAenderungsStatus(), 0);

        // Auf- und zuklappen ist Ansicht: die Marke steht in der Datei, das Dokument gilt nicht als geändert.
        if (f.offen) {
            const bool vorher = f.offen();
            EXPECT_TRUE(f.klappe());
            EXPECT_NE(f.offen(), vorher);
            EXPECT_TRUE(f.klappe());
            EXPECT_EQ(f.offen(), vorher);
            EXPECT_TRUE(z.meldungen.empty());
            EXPECT_EQ(f.dok->GetAenderungsStatus(), 0);
        }

        // In beliebiger Folge eingegeben, nach Stand geordnet; jedes Tor eine Meldung.
        ASSERT_TRUE(f.dazu(Tor(1, 2, 1)));
        ASSERT_TRUE(f.dazu(Tor(2, 1, 1)));
        ASSERT_TRUE(f.dazu(Tor(1, 1, 0)));
        EXPECT_EQ(Tore(f.liste()), (std::vector<std::string>{"1 1:0", "2 1:1", "1 2:1"}));
        EXPECT_EQ(z.meldungen, std::vector<unsigned>(3, aenderung::Plan));
        EXPECT_EQ(f.dok->GetAenderungsStatus(), 1);

        // Ein Index außerhalb der Liste ändert nichts.
        z.meldungen.clear();
        EXPECT_FALSE(f.aendere(3, Tor(1, 3, 1)));
        EXPECT_FALSE(f.aendere(-1, Tor(1, 3, 1)));
        EXPECT_FALSE(f.loesche(3));
        EXPECT_FALSE(f.loesche(-1));
        EXPECT_TRUE(z.meldungen.empty());

        // Ersetzt wird an Ort und Stelle und neu geordnet.
        ASSERT_TRUE(f.aendere(0, Tor(1, 3, 1, L"Wolf")));
        EXPECT_EQ(Tore(f.liste()), (std::vector<std::string>{"2 1:1", "1 2:1", "1 3:1"}));
        ASSERT_TRUE(f.aendere(2, Tor(1, 1, 0)));
        EXPECT_EQ(Tore(f.liste()), (std::vector<std::string>{"1 1:0", "2 1:1", "1 2:1"}));

        // Das Heimtor zum 1:0 weg: jedes spätere Heimtor zählt eins weniger, die Gastseite bleibt.
        ASSERT_TRUE(f.loesche(0));
        EXPECT_EQ(Tore(f.liste()), (std::vector<std::string>{"2 0:1", "1 1:1"}));
        EXPECT_EQ(z.meldungen, std::vector<unsigned>(3, aenderung::Plan));

        if (!f.tausche) continue;
        // Seitentausch: Seiten und Stände der Tore gehen mit.
        z.meldungen.clear();
        ASSERT_TRUE(f.tausche());
        EXPECT_EQ(Tore(f.liste()), (std::vector<std::string>{"1 1:0", "2 1:1"}));
        ASSERT_EQ(z.meldungen.size(), 1u);
        EXPECT_TRUE(z.meldungen[0] & aenderung::Plan);
    }
}
