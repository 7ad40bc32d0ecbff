/*
 * Checks how a group or league tournament leads on to its knockout phase. The slot of the host and
 * the code chosen in the follow-up plan give the knockout kind, host and kind together give an
 * ending, and that ending put on the host's file name gives the companion file. The same choice
 * also rewrites part of the settings the knockout phase is created with. Each test runs through a
 * table, and combinations that lead nowhere stand beside the valid ones.
 */
#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/modes/groups/GruppenAnmeldung.h"
#include "app/modes/groups/SatzGrpAnmeldung.h"
#include "app/modes/icehockey/EishockeyAnmeldung.h"
#include "app/modes/knockout/KOAnmeldung.h"
#include "app/modes/leaguephase/CL8Anmeldung.h"
#include "app/modes/roundrobin/JgJAnmeldung.h"
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/shell/kinds/DateiNamen.h"
#include "app/shell/kinds/TurnierBegleitDateien.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

namespace {

// Namen entstehen aus dem Dateinamen: ein Punkt im Ordner ändert nichts, Schreibung der Endung auch nicht.
TEST(TurnierBegleitDateien, NamenAusDemDateinamen) {
    // Only the part after the last dot of the file name is replaced: "plan.v2.jgj" becomes
    // "plan.v2.fly". Without an ending the new one is appended, as in "Turnier.gko". DateiEndung
    // gives the ending without its dot and in lower case, or an empty text if there is none.
    const struct {
        const wchar_t* pfad;
        const wchar_t* endung;
        const wchar_t* begleiter;
        const wchar_t* dateiEndung;
    } faelle[] = {
        {L"C:\\Turniere\\x.grp", L"gr", L"C:\\Turniere\\x.gr", L"grp"},
        {L"C:\\Turniere\\Finale.cl8", L"c8r", L"C:\\Turniere\\Finale.c8r", L"cl8"},
        {L"C:\\Saison.2024\\Turnier.GRP", L"gh", L"C:\\Saison.2024\\Turnier.gh", L"grp"},
        {L"C:\\Saison.2024\\Turnier", L"gko", L"C:\\Saison.2024\\Turnier.gko", L""},
        {L"D:/liga.alt/plan.v2.jgj", L"fly", L"D:/liga.alt/plan.v2.fly", L"jgj"},
        {L"C:\\ordner.jgj\\datei", L"fly", L"C:\\ordner.jgj\\datei.fly", L""},
        {L"E:turnier.KVT", L"cko", L"E:turnier.cko", L"kvt"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.pfad));
        EXPECT_EQ(kvtest::Text(BegleitDateiName(KvStringW(f.pfad), f.endung)), f.begleiter);
        EXPECT_EQ(kvtest::Text(DateiEndung(KvStringW(f.pfad))), f.dateiEndung);
    }
}

// Jede Wahl im Folgeplan führt zu einer K.-o.-Art, deren Begleitdatei die Endung des Wirts trägt.
TEST(TurnierBegleitDateien, WahlFuehrtZuArtUndEndung) {
    MeldeTurnierArtenAn();
    // The ending depends on both slots: SlotRnd gets "gr" under SlotGruppen but "c8r" under
    // SlotCL8SP. The meaning of a code depends on the host as well: 5 leads to SlotSatzTurnier
    // from SlotGruppen and to nothing from SlotCL8SP.
    const struct {
        TurnierSlot wirt;
        int code;
        int ko; // -1: keine K.-o.-Phase
        const wchar_t* endung;
    } faelle[] = {
        {SlotGruppen, 1, SlotKO, L"gko"},          {SlotGruppen, 2, SlotKO, L"gko"},
        {SlotGruppen, 3, SlotRnd, L"gr"},          {SlotGruppen, 4, SlotRndHR, L"gh"},
        {SlotGruppen, 5, SlotSatzTurnier, L"gsz"}, {SlotCL8SP, 1, SlotKO, L"cko"},
        {SlotCL8SP, 3, SlotRnd, L"c8r"},           {SlotCL8SP, 4, SlotRndHR, L"c8h"},
        {SlotCL8SP, 5, -1, nullptr},               {SlotSatzGrp, 2, SlotSatzTurnier, L"gst"},
        {SlotEishockeyGruppe, 1, SlotEishockeyRunden, L"gre"},
        {SlotChl, 2, SlotEishockeyRunden, L"chr"}, {SlotChl, 3, -1, nullptr},
        {SlotGruppen, 0, -1, nullptr},             {SlotJgJ, 1, -1, nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.wirt << "/" << f.code);
        // Starts with a value that is no slot, so a call that returns true without setting ko is
        // noticed below.
        TurnierSlot ko = AnzahlSlots;
        EXPECT_EQ(KoPhasenArt(f.wirt, f.code, ko), f.ko >= 0);
        if (f.ko < 0) continue;
        EXPECT_EQ(ko, f.ko);
        ASSERT_NE(KoBegleitEndung(f.wirt, ko), nullptr);
        EXPECT_STREQ(KoBegleitEndung(f.wirt, ko), f.endung);
        EXPECT_TRUE(IstKoPhasenArt(f.wirt, ko));
    }
    // The refusal seen from the other side: SlotCL8SP has no code for this kind, and so there is
    // no ending for the pair either.
    EXPECT_EQ(KoBegleitEndung(SlotCL8SP, SlotSatzTurnier), nullptr);
}

// Was die K.-o.-Phase aus den Einstellungen liest, überschreibt der Wirt; alles andere bleibt.
TEST(TurnierBegleitDateien, KoPhaseUeberschreibtEinstellungen) {
    MeldeTurnierArtenAn();
    // The second number of the choice becomes the field size, and the last one reaches SatzBestOf
    // only where the mode becomes 11: SlotSatzGrp with {2, 16, false, 5} gives 5, while the other
    // modes keep the 9 set beforehand.
    const struct {
        TurnierSlot wirt;
        FolgeplanWahl wahl;
        bool gilt;
        int modus, feld, option, bestOf;
        bool rueckrunde, rueckspiel;
    } faelle[] = {
        {SlotGruppen, {1, 16, false, 1}, true, 4, 16, 7, 9, false, false},
        {SlotCL8SP, {2, 32, false, 1}, true, 5, 32, 7, 9, false, false},
        {SlotGruppen, {3, 48, true, 1}, true, 6, 48, 11, 9, false, false},
        {SlotCL8SP, {4, 8, false, 1}, true, 8, 8, 10, 9, false, false},
        {SlotGruppen, {5, 8, false, 1}, true, 11, 8, 0, 1, false, false},
        {SlotSatzGrp, {2, 16, false, 5}, true, 11, 16, 7, 5, true, false},
        {SlotSatzGrp, {1, 16, false, 9}, true, 11, 16, 7, 9, false, false},
        {SlotChl, {2, 8, false, 1}, true, 15, 8, 7, 9, false, true},
        {SlotEishockeyGruppe, {1, 4, false, 1}, true, 15, 4, 7, 9, false, false},
        {SlotCL8SP, {5, 8, false, 1}, false, 9, 0, 7, 9, false, false},
        {SlotGruppen, {0, 8, false, 1}, false, 9, 0, 7, 9, false, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.wirt << "/" << f.wahl.Code);
        // The values set here show what was left alone. No valid row expects mode 9, so a mode
        // that was not written stands out; a refused choice must leave 9, 7 and 9 in place and the
        // field size at its initial 0.
        ModusEinstellungen e;
        e.Modus = 9;
        e.TabellenOption = 7;
        e.SatzBestOf = 9;
        e.Titel = L"Cup";
        EXPECT_EQ(SetzeKoPhasenEinstellungen(f.wirt, f.wahl, e), f.gilt);
        EXPECT_EQ(e.Modus, f.modus);
        EXPECT_EQ(e.FeldGroesse, f.feld);
        EXPECT_EQ(e.TabellenOption, f.option);
        EXPECT_EQ(e.SatzBestOf, f.bestOf);
        EXPECT_EQ(e.Rueckrunde, f.rueckrunde);
        EXPECT_EQ(e.RueckspielGruppeRunde, f.rueckspiel);
        EXPECT_EQ(kvtest::Text(e.Titel), L"Cup");
    }
}

} // namespace
