// Die eine Vorlage, über die sich jede Art anmeldet: was die Beschreibung nennt (Importweg, Teil der offenen
// Partien), trägt die Anmeldung auch, und die Einstellungen einer K.-o.-Phase lassen die Titelleiste dem Wirt.
#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/modes/knockout/KOAnmeldung.h"
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/resources/FolgeplanDialogeIds.h"
#include "app/shell/kinds/ArtAnmeldung.h"
#include "app/shell/kinds/TurnierDokument.h"
#include "app/shell/program/DialogEinstellungen.h"
#include "app/shell/program/TurnierApp.h"
#include "tests/app/modes/groups/GruppenTestHilfe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Ein Ersteller, der im Dokument fehlt, ließe eine Quelle des Importwegs still wegfallen; ebenso eine Art, die
// einen Teil der Statusleiste für die offenen Partien nennt, ohne sie nach jedem Ergebnis zu schreiben.
TEST(ArtAnmeldung, TraegtWasDieBeschreibungNennt) {
    MeldeTurnierArtenAn();
    for (int slot = 0; slot < AnzahlSlots; ++slot) {
        const TurnierArt& art = TurnierArten::Art(static_cast<TurnierSlot>(slot));
        SCOPED_TRACE(kvtest::Utf8(art.Bezeichnung ? art.Bezeichnung : L""));
        EXPECT_EQ(art.TragenderImport(), art.Import);
        EXPECT_EQ(art.Anmeldung.ZeigeOffenePartien != nullptr, art.Status.OffenePartien != 0);
        EXPECT_EQ(art.Anmeldung.FuelleEinstellungen != nullptr, art.Anmeldung.UebernimmEinstellungen != nullptr);
    }
}

// Der Dialog der Phase folgt dem des Wirts; er ändert Titel und Marke der Phase, die Titelleiste aber zeigt
// weiter Titel und Datei des Wirts.
TEST(ArtAnmeldung, EinstellungenDerPhaseLassenDieTitelleisteDemWirt) {
    const struct Fall {
        int knopf;
        TurnierSlot slot;
        const wchar_t* dialog;
        const wchar_t* endung;
    } faelle[] = {{IDC_FP_RUNDEN, SlotRnd, L"Runden", L"gr"}, {IDC_FP_KO, SlotKO, L"KO", L"gko"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.dialog));
        kvtest::TempOrdner temp;
        kvtest::PruefApp app;
        app.ohneSpeicherfrage = true;
        app.pruefe = [&](kvtest::PruefApp& a) {
            TurnierFrame& rahmen = *a.GetTurnierFrame();
            kvtest::LeereDialoge();
            kvtest::FuehreDialog([&f](HWND d) {
                kvtest::Druecke(d, f.knopf);
                ::SendDlgItemMessageW(d, IDC_FP_TEILNEHMER, CB_SETCURSEL, 0, 0);
                kvtest::Druecke(d, IDOK);
            });
            ASSERT_TRUE(rahmen.NeuesTurnier(grptest::Einstellungen(2, 4)));
            auto* phase = dynamic_cast<TurnierDokument*>(rahmen.GetApp().GetDokument(f.slot));
            ASSERT_NE(phase, nullptr);
            const std::wstring datei = temp.Datei(L"wirt.grp");
            {
                kvtest::DateiWahlVorgabe wahl;
                wahl.antworten = {datei};
                ASSERT_EQ(kvtest::Text(rahmen.Speichern()), datei);
            }
            ASSERT_TRUE(kvtest::GibtDatei(temp.Datei((std::wstring(L"wirt.") + f.endung).c_str())));
            ASSERT_EQ(phase->GetAenderungsStatus(), 0);

            kvtest::LeereDialoge();
            for (const wchar_t* titel : {L"Wirt", L"Phase"}) {
                kvtest::FuehreDialog([titel](HWND d) {
                    kvtest::Tippe(d, DialogEinstellungen::IdTitel, titel);
                    kvtest::Druecke(d, IDOK);
                });
            }
            rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlEinstellungen, 0);
            EXPECT_EQ(kvtest::DialogTitel(), (std::vector<std::wstring>{L"Gruppe", f.dialog}));
            EXPECT_EQ(kvtest::Text(phase->GetTurnierTitel()), L"Phase");
            EXPECT_EQ(phase->GetAenderungsStatus(), 1);
            EXPECT_EQ(kvtest::FensterTitel(rahmen), L"Wirt - Datei: " + datei);
            kvtest::SchliesseOhneSpeichern(rahmen);
        };
        ASSERT_EQ(app.Starte(temp), 0);
    }
}

} // namespace
