#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/kinds/TurnierDokument.h"
#include "tests/support/KvTestHilfe.h"

#include "gantrel/base/KvDateiStream.h"
#include "gantrel/base/KvFile.h"

#include <gtest/gtest.h>

namespace {

// Jeder Modus-Code des Assistenten führt zu genau einer Art.
TEST(TurnierArten, ModusCodesFuehrenZuIhrerArt) {
    MeldeTurnierArtenAn();
    const struct {
        int modus;
        TurnierSlot slot;
    } faelle[] = {
        {0, SlotGruppen},  {1, SlotGruppen},      {2, SlotJgJ},          {3, SlotJgJ},
        {4, SlotKO},       {5, SlotKO},           {6, SlotRnd},          {7, SlotXWeiter},
        {8, SlotRndHR},    {9, SlotCL8SP},        {10, SlotDEL},         {11, SlotSatzTurnier},
        {12, SlotSatzJgJ}, {13, SlotSatzGrp},     {14, SlotEishockeyGruppe}, {15, SlotEishockeyRunden},
        {16, SlotChl},     {17, SlotIndividuell},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.modus);
        const TurnierArt* art = TurnierArten::NachModus(f.modus);
        ASSERT_NE(art, nullptr);
        EXPECT_EQ(art->Slot, f.slot);
        EXPECT_EQ(&TurnierArten::Art(f.slot), art);
    }
    EXPECT_EQ(TurnierArten::NachModus(-1), nullptr);
    EXPECT_EQ(TurnierArten::NachModus(18), nullptr);
}

// Die Endung wählt die Art gleich in welcher Schreibung; bei "kvt" entscheidet der erste Text der Datei.
TEST(TurnierArten, DateiWaehltDieArtNachEndungOderKennung) {
    MeldeTurnierArtenAn();
    kvtest::TempOrdner temp;
    auto kvt = [&](const wchar_t* name, const wchar_t* kennung) {
        std::wstring pfad = temp.Datei(name);
        KvFile datei;
        EXPECT_TRUE(datei.Open(pfad.c_str(), 0x102, 128));
        KvDateiStream archiv(&datei, KvDateiStream::Speichern, 4096, nullptr);
        EXPECT_TRUE(TurnierDokument::SchreibeText(archiv, kennung));
        EXPECT_TRUE(TurnierDokument::SchreibeText(archiv, L"Version 1"));
        archiv.Close();
        datei.Close();
        return pfad;
    };
    const std::wstring kaputt = temp.Datei(L"kaputt.kvt");
    ASSERT_TRUE(kvtest::SchreibeDatei(kaputt, "X\0W", 3));
    for (const wchar_t* name : {L"a.grp", L"B.JGJ", L"c.Del", L"ohne", L"d.txt"})
        ASSERT_TRUE(kvtest::SchreibeDatei(temp.Datei(name), "x", 1));

    const struct {
        std::wstring pfad;
        int slot; // -1: keine Art
    } faelle[] = {
        {temp.Datei(L"a.grp"), SlotGruppen},
        {temp.Datei(L"B.JGJ"), SlotJgJ},
        {temp.Datei(L"c.Del"), SlotDEL},
        {temp.Datei(L"ohne"), -1},
        {temp.Datei(L"d.txt"), -1},
        {temp.Datei(L"ordner.jgj\\datei"), -1},
        {kvt(L"x.kvt", L"XWeiter"), SlotXWeiter},
        {kvt(L"h.KVT", L"Hin-Rückrunde"), SlotRndHR},
        {kvt(L"e.kvt", L"Eishockey Runde"), SlotEishockeyRunden},
        {kvt(L"g.kvt", L"xweiter"), -1},
        {kvt(L"j.kvt", L"jgj"), -1},
        {kaputt, -1},
        {temp.Datei(L"fehlt.kvt"), -1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.pfad));
        const TurnierArt* art = TurnierArten::NachDatei(f.pfad.c_str());
        if (f.slot < 0) {
            EXPECT_EQ(art, nullptr);
        } else {
            ASSERT_NE(art, nullptr);
            EXPECT_EQ(art->Slot, f.slot);
        }
    }
}

KvDokument* ErzeugeProbe() {
    return nullptr;
}
bool ZeigeProbe(TurnierFrame&, OffeneArt&, bool) {
    return true;
}

// Eine Zeile ist erst verfügbar, wenn ihre Art ein Dokument anlegen kann; Ansichten allein genügen nicht.
TEST(TurnierArten, VerfuegbarErstMitAnmeldung) {
    MeldeTurnierArtenAn();
    TurnierArten::VergissAnmeldungen();
    for (int slot = 0; slot < AnzahlSlots; ++slot)
        EXPECT_FALSE(TurnierArten::Art(static_cast<TurnierSlot>(slot)).IstVerfuegbar()) << slot;
    TurnierArtAnmeldung halb;
    halb.ZeigeAnsichten = &ZeigeProbe;
    TurnierArten::Melde(SlotKO, halb);
    EXPECT_FALSE(TurnierArten::Art(SlotKO).IstVerfuegbar());
    halb.ErzeugeDokument = &ErzeugeProbe;
    TurnierArten::Melde(SlotKO, halb);
    EXPECT_TRUE(TurnierArten::Art(SlotKO).IstVerfuegbar());
    TurnierArten::VergissAnmeldungen();
    EXPECT_FALSE(TurnierArten::Art(SlotKO).IstVerfuegbar());
    EXPECT_EQ(kvtest::Text(TurnierArten::NichtVerfuegbarText(TurnierArten::Art(SlotRndHR))),
              L"Der Turniermodus \"Runden mit Hin/Rückspiel\" ist in dieser Version noch nicht verfügbar.");
}

// Angeboten wird nur, wofür die Anmeldung einen Ersteller hat; ohne jeden bleibt kein Import.
bool ErstelleOpenligaProbe(KvDokument&, const OpenligaLigaWahl&) {
    return true;
}
bool ErstelleCsvProbe(KvDokument&, const KvStringW&) {
    return true;
}

TEST(TurnierArten, ImportNurMitErsteller) {
    using W = ImportWeg;
    const struct {
        W angesagt;
        bool openliga, csv;
        W getragen;
    } faelle[] = {
        {W::OpenligaOderCsv, true, true, W::OpenligaOderCsv}, {W::OpenligaOderCsv, false, true, W::NurCsv},
        {W::OpenligaOderCsv, true, false, W::NurOpenliga},   {W::OpenligaOderCsv, false, false, W::Keiner},
        {W::NurCsv, true, false, W::Keiner},                 {W::NurCsv, false, true, W::NurCsv},
        {W::NurOpenliga, true, true, W::NurOpenliga},         {W::Keiner, true, true, W::Keiner},
    };
    for (const auto& f : faelle) {
        TurnierArt art{};
        art.Import = f.angesagt;
        if (f.openliga) art.Anmeldung.ErstelleVonOpenliga = &ErstelleOpenligaProbe;
        if (f.csv) art.Anmeldung.ErstelleAusCsv = &ErstelleCsvProbe;
        EXPECT_EQ(art.TragenderImport(), f.getragen)
            << static_cast<int>(f.angesagt) << " " << f.openliga << " " << f.csv;
    }
}

} // namespace
