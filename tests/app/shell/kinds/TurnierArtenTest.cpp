/*
 * Checks how a kind of tournament is found and what its registration makes possible. The lookups
 * start from a mode code, a file path or a slot and must end at the same description; what can be
 * created, shown or imported hangs on the function pointers registered for that slot.
 * Registrations are shared by the whole process and one test here clears them, so a test that
 * relies on them calls MeldeTurnierArtenAn first. The last two tests compare the descriptions with
 * one another, first the registered ones and then a copy with a planted duplicate.
 */
#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/modes/freeform/IndividuellAnmeldung.h"
#include "app/modes/groups/GruppenAnmeldung.h"
#include "app/modes/groups/SatzGrpAnmeldung.h"
#include "app/modes/icehockey/EishockeyAnmeldung.h"
#include "app/modes/icehockeyleague/DELAnmeldung.h"
#include "app/modes/knockout/KOAnmeldung.h"
#include "app/modes/knockout/xWeiterAnmeldung.h"
#include "app/modes/leaguephase/CL8Anmeldung.h"
#include "app/modes/roundrobin/JgJAnmeldung.h"
#include "app/modes/roundrobin/SatzJgJAnmeldung.h"
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/openliga/OpenligaAnmeldung.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/kinds/TurnierDokument.h"
#include "app/shell/program/TurnierFrame.h"
#include "tests/support/KvTestHilfe.h"

#include "gantrel/base/KvDateiStream.h"
#include "gantrel/base/KvFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Jeder Modus-Code des Assistenten führt zu genau einer Art.
TEST(TurnierArten, ModusCodesFuehrenZuIhrerArt) {
    MeldeTurnierArtenAn();
    // Several codes may share a slot: 0 and 1 both lead to SlotGruppen, 4 and 5 both to SlotKO. A
    // code is therefore not a slot number, and the way back from slot to code is not unique.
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
        // Ends the test on null, because the next line reads through the pointer.
        ASSERT_NE(art, nullptr);
        EXPECT_EQ(art->Slot, f.slot);
        // Compares addresses, not contents: lookup by code and lookup by slot must hand out the
        // same object.
        EXPECT_EQ(&TurnierArten::Art(f.slot), art);
    }
    // The two neighbours of the valid range 0 to 17; both must give null and not the nearest kind.
    EXPECT_EQ(TurnierArten::NachModus(-1), nullptr);
    EXPECT_EQ(TurnierArten::NachModus(18), nullptr);
}

// Die Endung wählt die Art gleich in welcher Schreibung; bei "kvt" entscheidet der erste Text der Datei.
TEST(TurnierArten, DateiWaehltDieArtNachEndungOderKennung) {
    MeldeTurnierArtenAn();
    kvtest::TempOrdner temp;
    // Writes a small kvt file holding two texts, the identifier first, and returns its path. The
    // checks inside are EXPECT because an ASSERT cannot be used in a function that returns a
    // value.
    auto kvt = [&](const wchar_t* name, const wchar_t* kennung) {
        std::wstring pfad = temp.Datei(name);
        KvFile datei;
        EXPECT_TRUE(datei.Open(pfad.c_str(), 0x102, 128));
        KvDateiStream archiv(&datei, KvDateiStream::Speichern, 4096, nullptr);
        EXPECT_TRUE(TurnierDokument::SchreibeText(archiv, kennung));
        EXPECT_TRUE(TurnierDokument::SchreibeText(archiv, L"Version 1"));
        // The stream works on the file behind its pointer, so it is closed while that file is
        // still open.
        archiv.Close();
        datei.Close();
        return pfad;
    };
    // Three bytes with a zero in the middle, hence the explicit length; they do not form a
    // readable identifier, so the lookup has to end in null.
    const std::wstring kaputt = temp.Datei(L"kaputt.kvt");
    ASSERT_TRUE(kvtest::SchreibeDatei(kaputt, "X\0W", 3));
    // One byte of content is enough here: for these endings the name alone decides.
    for (const wchar_t* name : {L"a.grp", L"B.JGJ", L"c.Del", L"ohne", L"d.txt"})
        ASSERT_TRUE(kvtest::SchreibeDatei(temp.Datei(name), "x", 1));

    // The kvt calls in the table write their files while it is being built. The identifier must
    // match exactly, so "xweiter" finds nothing although "XWeiter" does, and "jgj" is an ending
    // but no identifier. In "ordner.jgj\datei" the dot belongs to the folder, so the file has no
    // ending. "fehlt.kvt" is never written.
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

// Only the address counts: the kind is expected to be available once this pointer is set, even
// though the function itself yields no document.
TurnierDokument* ErzeugeProbe() {
    return nullptr;
}
bool ZeigeProbe(ArtRahmen&, OffeneArt&, bool) {
    return true;
}

// Eine Zeile ist erst verfügbar, wenn ihre Art ein Dokument anlegen kann; Ansichten allein genügen nicht.
TEST(TurnierArten, VerfuegbarErstMitAnmeldung) {
    MeldeTurnierArtenAn();
    // Clearing removes the registrations but not the descriptions: Art still answers for every
    // slot afterwards, and the loop below relies on that.
    TurnierArten::VergissAnmeldungen();
    for (int slot = 0; slot < AnzahlSlots; ++slot)
        EXPECT_FALSE(TurnierArten::Art(static_cast<TurnierSlot>(slot)).IstVerfuegbar()) << slot;
    TurnierArtAnmeldung halb;
    halb.ZeigeAnsichten = &ZeigeProbe;
    TurnierArten::Melde(SlotKO, halb);
    EXPECT_FALSE(TurnierArten::Art(SlotKO).IstVerfuegbar());
    halb.ErzeugeDokument = &ErzeugeProbe;
    // Registers the same slot again without clearing in between; the fuller registration must take
    // effect over the half one.
    TurnierArten::Melde(SlotKO, halb);
    EXPECT_TRUE(TurnierArten::Art(SlotKO).IstVerfuegbar());
    // Also keeps the probe functions from staying registered for the tests that follow.
    TurnierArten::VergissAnmeldungen();
    EXPECT_FALSE(TurnierArten::Art(SlotKO).IstVerfuegbar());
    // The text is asked for while nothing is registered, so the name in it has to come from the
    // description.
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
    // The result is what is both announced and backed by a creator. OpenligaOderCsv with only a
    // CSV creator shrinks to NurCsv; NurCsv with only an Openliga creator leaves Keiner. A creator
    // adds nothing that was not announced: Keiner stays Keiner with both.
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
        // A fresh, zeroed kind for each row, so a creator not set below stays null and the
        // registered kinds are untouched.
        TurnierArt art{};
        art.Import = f.angesagt;
        if (f.openliga) art.Anmeldung.ErstelleVonOpenliga = &ErstelleOpenligaProbe;
        if (f.csv) art.Anmeldung.ErstelleAusCsv = &ErstelleCsvProbe;
        EXPECT_EQ(art.TragenderImport(), f.getragen)
            << static_cast<int>(f.angesagt) << " " << f.openliga << " " << f.csv;
    }
}

// Builds a line such as "Rang Haupt 10: first / second" with the names of both kinds. It reads
// them through the pointers in the finding, so the compared kinds must still exist when it is
// called.
std::string Beschreibe(const ArtKollision& k) {
    return kvtest::Utf8(std::wstring(k.Was) + L" " + std::to_wstring(k.Wert) + L": " + k.Erste->Bezeichnung +
                        L" / " + k.Zweite->Bezeichnung);
}

// Keine zwei angemeldeten Arten teilen sich einen Modus-Code, einen Platz im Assistenten, einen Rang in einer
// Reihe des Rahmens, eine Endung oder kvt-Kennung oder den Befehl, der sie anlegt: sonst entschiede still das
// Fach, welche zuerst kommt.
TEST(TurnierArten, KeineZweiArtenTeilenCodePlatzRangOderKennung) {
    MeldeTurnierArtenAn();
    // Every slot must have a description before an empty list of collisions can speak for all of
    // them.
    for (int slot = 0; slot < AnzahlSlots; ++slot)
        EXPECT_TRUE(TurnierArten::IstBeschrieben(static_cast<TurnierSlot>(slot))) << slot;
    // Reports each collision as a failure of its own, so one run shows them all.
    for (const ArtKollision& k : TurnierArten::Kollisionen())
        ADD_FAILURE() << Beschreibe(k);
}

// Die Prüfung schlägt an: eine Doppelung, eingepflanzt in eine Abschrift der echten Beschreibungen, gibt
// genau einen Fund mit beiden Arten. -1 (nicht in der Reihe) darf mehrfach stehen; Endungen gelten gleich
// welcher Schreibung, kvt-Kennungen nur genau so, und eine Endung trifft keine kvt-Kennung.
TEST(TurnierArten, KollisionenFindenEingepflanzteDoppelungen) {
    MeldeTurnierArtenAn();
    // Static, so the lambdas below can use both arrays without capturing them. Each array
    // duplicates one thing only: code 2 belongs to SlotJgJ while position 90 is meant to be free,
    // and the next array turns this round with position 4 of SlotKO.
    static constexpr ModusBeschreibung CodeVonJgJ[] = {{.Code = 2, .Name = L"Doppelt", .Position = 90}};
    static constexpr ModusBeschreibung PlatzVonKO[] = {{.Code = 90, .Name = L"Doppelt", .Position = 4}};
    const struct Fall {
        const char* name;
        TurnierSlot slot; // die Art, in die gepflanzt wird
        // Changes a single field, so that at most one collision can arise from it.
        std::function<void(TurnierArt&)> pflanze;
        const wchar_t* was; // null: kein Fund
        // The kind that already holds the value. Rows that expect no finding leave the loop before
        // this is read.
        TurnierSlot mit;
        // The number both kinds share, for example rank 5; for a shared Kennung, which is text, 0
        // is expected.
        int wert;
    } faelle[] = {
        {"Modus-Code", SlotDEL, [](TurnierArt& a) { a.Modi = CodeVonJgJ; }, L"Modus-Code", SlotJgJ, 2},
        {"Platz im Assistenten", SlotDEL, [](TurnierArt& a) { a.Modi = PlatzVonKO; }, L"Platz im Assistenten",
         SlotKO, 4},
        {"Größe", SlotKO, [](TurnierArt& a) { a.Rang.Groesse = 5; }, L"Rang Groesse", SlotJgJ, 5},
        {"Haupt", SlotKO, [](TurnierArt& a) { a.Rang.Haupt = 10; }, L"Rang Haupt", SlotJgJ, 10},
        {"Einstellungen", SlotKO, [](TurnierArt& a) { a.Rang.Einstellungen = 8; }, L"Rang Einstellungen",
         SlotJgJ, 8},
        {"Partien", SlotCL8SP, [](TurnierArt& a) { a.Rang.Partien = 1; }, L"Rang Partien", SlotGruppen, 1},
        {"Laden", SlotDEL, [](TurnierArt& a) { a.Rang.Laden = 1; }, L"Rang Laden", SlotJgJ, 1},
        {"-1 mehrfach", SlotKO, [](TurnierArt& a) { a.Rang.Einstellungen = -1; }, nullptr, SlotKO, 0},
        {"Endung", SlotDEL, [](TurnierArt& a) { a.Kennung = L"JGJ"; }, L"Kennung", SlotJgJ, 0},
        {"kvt-Kennung", SlotXWeiter, [](TurnierArt& a) { a.Kennung = L"Hin-Rückrunde"; }, L"Kennung",
         SlotRndHR, 0},
        {"kvt-Kennung anders geschrieben", SlotXWeiter, [](TurnierArt& a) { a.Kennung = L"hin-rückrunde"; },
         nullptr, SlotXWeiter, 0},
        {"Endung wie eine kvt-Kennung", SlotDEL, [](TurnierArt& a) { a.Kennung = L"XWeiter"; }, nullptr,
         SlotDEL, 0},
        {"Befehl", SlotKO, [](TurnierArt& a) { a.NeuBefehl = TurnierFrame::BefehlOpenligaPlan; }, L"Befehl",
         SlotOpenliga, TurnierFrame::BefehlOpenligaPlan},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Holds copies, so planting never changes the registered descriptions.
        std::vector<TurnierArt> abschrift;
        for (int slot = 0; slot < AnzahlSlots; ++slot)
            if (TurnierArten::IstBeschrieben(static_cast<TurnierSlot>(slot)))
                abschrift.push_back(TurnierArten::Art(static_cast<TurnierSlot>(slot)));
        // Pointers are collected only once the copies are complete: a further push_back could move
        // the elements and leave earlier pointers dangling.
        std::vector<const TurnierArt*> arten;
        for (TurnierArt& art : abschrift) {
            // Compares the slot, not the index, because slots without a description were skipped
            // above.
            if (art.Slot == f.slot) f.pflanze(art);
            arten.push_back(&art);
        }
        const std::vector<ArtKollision> funde = TurnierArten::Kollisionen(arten);
        if (!f.was) {
            for (const ArtKollision& k : funde)
                ADD_FAILURE() << Beschreibe(k);
            // With no finding expected there is no first element for the checks below.
            continue;
        }
        // Exactly one: the same pair reported once from each side would fail too. It also guards
        // the access to the first element.
        ASSERT_EQ(funde.size(), 1u);
        EXPECT_EQ(std::wstring(funde[0].Was), f.was) << Beschreibe(funde[0]);
        EXPECT_EQ(funde[0].Wert, f.wert);
        // As sets, because it does not matter which of the two is named first. The extra
        // parentheses keep the commas inside the braces from splitting the macro arguments.
        EXPECT_EQ((std::set<int>{funde[0].Erste->Slot, funde[0].Zweite->Slot}),
                  (std::set<int>{f.slot, f.mit}));
    }
}

} // namespace
