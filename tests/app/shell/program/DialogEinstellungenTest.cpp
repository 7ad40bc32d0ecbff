// Der Einstellungsdialog eines offenen Turniers, seine Namensfrage für den Logo-Editor und der Befehl
// "Einstellungen" des Hauptfensters, der den Dialog je offenem Dokument zeigt.
#include "app/modes/groups/GruppenAnmeldung.h"
#include "app/modes/knockout/KOAnmeldung.h"
#include "app/shell/kinds/TurnierDokument.h"
#include "app/shell/program/DialogEinstellungen.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"

#include "gantrel/window/KvDokument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using D = DialogEinstellungen;
using kvtest::Druecke;
using kvtest::SetzeText;
using kvtest::Text;

// The tests run a dialog through Fuehre. The callback receives the dialog window and has to press
// a button itself; the result is then 1 for OK and 2 for cancel.
class DialogEinstellungenTest : public kvtest::MitDialog {};

// Gerade Best-of-Zahlen werden ungerade, leere 1, negative die Vorgabe (7 Playoffs, 3 Pre-Playoffs).
TEST_F(DialogEinstellungenTest, BestOfWirdUngerade) {
    // Even numbers go up by one: 8 becomes 9, 2 becomes 3 and 0 becomes 1, the same as an empty
    // field. A negative number falls back to the default of its own field, so "-4" gives 7 in one
    // and 3 in the other. Odd numbers such as 15 stay.
    const struct {
        const wchar_t* playoff;
        const wchar_t* pre;
        int erwartetPlayoff;
        int erwartetPre;
    } faelle[] = {
        {L"8", L"8", 9, 9}, {L"", L"", 1, 1}, {L"-4", L"-4", 7, 3}, {L"7", L"3", 7, 3}, {L"0", L"2", 1, 3},
        {L"15", L"-1", 15, 3},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(std::wstring(f.playoff) + L"/" + f.pre));
        // A new dialog for each row, so no value from the row before can pass for a result.
        D dialog;
        const INT_PTR ergebnis = Fuehre(dialog, [&](HWND d) {
            SetzeText(d, D::IdBestOfPlayoff, f.playoff);
            SetzeText(d, D::IdBestOfPre, f.pre);
            Druecke(d, IDOK);
        });
        EXPECT_EQ(ergebnis, 1);
        // Read from the object after the window has gone: OK must have carried the corrected
        // numbers over into the members.
        EXPECT_EQ(dialog.BestOfPlayoff, f.erwartetPlayoff);
        EXPECT_EQ(dialog.BestOfPre, f.erwartetPre);
    }
}

// Die Werte des Dokuments stehen in den Feldern und kommen nach "OK" zurück; "Abbrechen" ändert nichts.
TEST_F(DialogEinstellungenTest, FelderZeigenUndUebernehmenDieWerte) {
    D dialog;
    dialog.Titel = L"Hallenturnier 2025";
    dialog.Bezeichnung1 = L"HZ";
    dialog.FensterTitel = L"DEL Eishockey";
    dialog.PunkteSieg = 3;
    dialog.PunkteUnentschieden = 1;
    dialog.PunktePS = 2;
    dialog.Halbzeit = 20;
    dialog.Spielzeit = 60;
    // Filled inside the callback, because the window exists only while the dialog runs, and
    // compared afterwards.
    std::wstring titel;
    EXPECT_EQ(Fuehre(dialog,
                     [&](HWND d) {
                         // Makes the string 64 characters long as a buffer; the next line cuts it
                         // to the length that was really copied.
                         titel.resize(64);
                         titel.resize(::GetWindowTextW(d, titel.data(), 64));
                         EXPECT_EQ(Text(d, D::IdTitel), L"Hallenturnier 2025");
                         EXPECT_EQ(Text(d, D::IdBezeichnung1), L"HZ");
                         EXPECT_EQ(Text(d, D::IdPunkteSieg), L"3");
                         EXPECT_EQ(Text(d, D::IdPunkteOTN), L"1");
                         // Not set above, so the 7 is the dialog's own default.
                         EXPECT_EQ(Text(d, D::IdBestOfPlayoff), L"7");
                         EXPECT_EQ(Text(d, D::IdSpielzeit), L"60");
                         EXPECT_EQ(Text(d, D::IdTitelText), L"Name des Truniers");
                         // Zahlenfelder nehmen getippt nur Ziffern.
                         kvtest::Tippe(d, D::IdPunkteSieg, L"x4");
                         // The x is rejected and the 4 takes the place of the 3 that stood there,
                         // so typing replaces the old content.
                         EXPECT_EQ(Text(d, D::IdPunkteSieg), L"4");
                         // Punkte nehmen höchstens drei Ziffern, sonst liefen die Summen über.
                         for (int id : {D::IdPunkteUnentschieden, D::IdPunkteOTS, D::IdPunkteOTN, D::IdPunktePS,
                                        D::IdPunktePN}) {
                             // Of "2000000000" only the first three digits arrive. PunktePN keeps
                             // its 200 and is checked again after OK, while two of the other
                             // fields get small values below.
                             kvtest::Tippe(d, id, L"2000000000");
                             EXPECT_EQ(Text(d, id), L"200") << id;
                         }
                         kvtest::Tippe(d, D::IdPunkteUnentschieden, L"1");
                         kvtest::Tippe(d, D::IdPunkteOTS, L"2");
                         // Bezeichnungen nehmen getippt nur die zwei Zeichen an, die das Turnier behält.
                         kvtest::Tippe(d, D::IdBezeichnung2, L"Verl.");
                         EXPECT_EQ(Text(d, D::IdBezeichnung2), L"Ve");
                         kvtest::Tippe(d, D::IdOpenligaImport, L"bl1/2024");
                         // The picture is taken before OK, while the window is still there.
                         EXPECT_TRUE(kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(L"DialogEinstellungen.png")));
                         Druecke(d, IDOK);
                     }),
              1);
    EXPECT_EQ(titel, L"DEL Eishockey");
    EXPECT_EQ(kvtest::Text(dialog.Titel), L"Hallenturnier 2025");
    EXPECT_EQ(kvtest::Text(dialog.Bezeichnung2), L"Ve");
    EXPECT_EQ(kvtest::Text(dialog.OpenligaImport), L"bl1/2024");
    EXPECT_EQ(dialog.PunkteSieg, 4);
    EXPECT_EQ(dialog.PunkteUnentschieden, 1);
    EXPECT_EQ(dialog.PunkteOTS, 2);
    EXPECT_EQ(dialog.PunktePN, 200);
    // Was never touched in the dialog and must survive the way into the field and back.
    EXPECT_EQ(dialog.Halbzeit, 20);

    // A second dialog for the way out by cancel. The field already holds 9 when cancel is pressed,
    // yet the member must keep its 2: fields are carried over on OK, not while they change.
    D abbruch;
    abbruch.PunkteSieg = 2;
    EXPECT_EQ(Fuehre(abbruch,
                     [](HWND d) {
                         SetzeText(d, D::IdPunkteSieg, L"9");
                         Druecke(d, IDCANCEL);
                     }),
              2);
    EXPECT_EQ(abbruch.PunkteSieg, 2);
}

// Als Namensfrage des Logo-Editors: eigene Überschrift und Beschriftung, beschreibbar bleiben nur Name,
// Importtext und Best-of.
TEST_F(DialogEinstellungenTest, NamensfrageSperrtDieTurnierfelder) {
    D dialog;
    // Turns the dialog into the name question; the other members keep their defaults.
    dialog.NurName = 1;
    std::wstring titel;
    EXPECT_EQ(Fuehre(dialog,
                     [&](HWND d) {
                         titel.resize(64);
                         titel.resize(::GetWindowTextW(d, titel.data(), 64));
                         EXPECT_EQ(Text(d, D::IdTitelText), L"Name der Liste:");
                         // Together the two loops sort the input fields into locked and writable
                         // ones; a new field belongs in one of them.
                         for (int id : {D::IdBezeichnung1, D::IdBezeichnung2, D::IdPunkteSieg,
                                        D::IdPunkteUnentschieden, D::IdPunkteOTS, D::IdPunkteOTN, D::IdPunktePS,
                                        D::IdPunktePN, D::IdHalbzeit, D::IdSpielzeit})
                             EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(d, id))) << id;
                         for (int id : {D::IdTitel, D::IdOpenligaImport, D::IdBestOfPre, D::IdBestOfPlayoff})
                             EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(d, id))) << id;
                         kvtest::Tippe(d, D::IdTitel, L"Liga 2");
                         EXPECT_TRUE(kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(L"DialogEinstellungen_Name.png")));
                         Druecke(d, IDOK);
                     }),
              1);
    // FensterTitel was left unset, so this caption comes from the dialog itself.
    EXPECT_EQ(titel, L"Name Imagelist");
    EXPECT_EQ(kvtest::Text(dialog.Titel), L"Liga 2");
}

// ---- Der Befehl "Einstellungen" des Hauptfensters mit zwei angemeldeten Probearten.

struct Gesehen {
    // Written by the callback that ran, so an entry shows which kind took over the values.
    std::wstring art;
    std::wstring bezeichnung1;
    std::wstring bezeichnung2;
};
// The registered callbacks are plain functions and cannot capture anything, so they leave their
// results here. It has to be emptied before a run whose entries are counted.
std::vector<Gesehen> g_Uebernommen;

// Just enough of a document to be created and opened; nothing is counted in this test.
class ProbeDokument : public TurnierDokument {
    void ZaehleNeu() override {}
};
// Keeps no pointer to the new document, which passes to the caller.
TurnierDokument* ErzeugeProbe() {
    return new ProbeDokument;
}
// The window title lets the test tell the two dialogs apart. "Tore" is longer than two characters
// on purpose: a text filled in beforehand stays whole, while typing is limited.
void FuelleGruppe(ArtRahmen&, EinstellungsFelder& d) {
    d.FensterTitel = L"Gruppe";
    d.Bezeichnung1 = L"Tore";
}
void FuelleKO(ArtRahmen&, EinstellungsFelder& d) {
    d.FensterTitel = L"KO";
}
// Records what the dialog hands back after OK; a cancelled dialog must not get here.
void UebernimmGruppe(ArtRahmen&, EinstellungsFelder& d) {
    g_Uebernommen.push_back({L"Gruppe", kvtest::Text(d.Bezeichnung1), kvtest::Text(d.Bezeichnung2)});
}
void UebernimmKO(ArtRahmen&, EinstellungsFelder& d) {
    g_Uebernommen.push_back({L"KO", kvtest::Text(d.Bezeichnung1), kvtest::Text(d.Bezeichnung2)});
}

TEST(EinstellungenBefehl, JedesOffeneDokumentBekommtSeinenDialog) {
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    // Runs inside Starte, when the main window exists. A failing ASSERT in here leaves only this
    // lambda, so the lines after Starte are still reached.
    app.pruefe = [](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        TurnierArtAnmeldung gruppe;
        gruppe.ErzeugeDokument = &ErzeugeProbe;
        // Copied after the creator is set and before the settings callbacks are: both kinds share
        // ErzeugeProbe, but each fills and takes over its own dialog.
        TurnierArtAnmeldung ko = gruppe;
        gruppe.FuelleEinstellungen = &FuelleGruppe;
        gruppe.UebernimmEinstellungen = &UebernimmGruppe;
        ko.FuelleEinstellungen = &FuelleKO;
        ko.UebernimmEinstellungen = &UebernimmKO;
        // The knockout kind is registered first on purpose or not, the group dialog is still
        // expected first: the order does not follow the registration.
        TurnierArten::Melde(SlotKO, ko);
        TurnierArten::Melde(SlotGruppen, gruppe);

        // Ohne offenes Turnier geschieht nichts.
        kvtest::LeereDialoge();
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlEinstellungen, 0);
        EXPECT_TRUE(kvtest::Dialoge().empty());

        for (TurnierSlot slot : {SlotGruppen, SlotKO}) {
            ASSERT_TRUE(a.ErzeugeDokument(slot));
            // Set by hand, because no file is loaded here that would mark the kind as open.
            rahmen.GetOffeneArt(slot).Offen = true;
        }
        // Erst die Gruppe, dann ihre K.-o.-Phase; Bezeichnungen kommen auf zwei Zeichen gekürzt an (getippt
        // nimmt das Feld nicht mehr an), und ein abgebrochener Dialog übernimmt nichts.
        g_Uebernommen.clear();
        // The answers are laid down in advance, one for each dialog in order, since the
        // SendMessageW below returns only when both dialogs are over.
        kvtest::FuehreDialog([](HWND d) {
            EXPECT_EQ(Text(d, D::IdBezeichnung1), L"Tore");
            kvtest::Tippe(d, D::IdBezeichnung1, L"ABC");
            EXPECT_EQ(Text(d, D::IdBezeichnung1), L"AB");
            kvtest::Tippe(d, D::IdBezeichnung2, L"n");
            Druecke(d, IDOK);
        });
        kvtest::AntworteMit(IDCANCEL);
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlEinstellungen, 0);
        ASSERT_EQ(kvtest::Dialoge().size(), 2u);
        EXPECT_EQ(kvtest::Dialoge()[0].titel, L"Gruppe");
        EXPECT_EQ(kvtest::Dialoge()[1].titel, L"KO");
        // Two dialogs but one entry: the knockout dialog was cancelled.
        ASSERT_EQ(g_Uebernommen.size(), 1u);
        EXPECT_EQ(g_Uebernommen[0].art, L"Gruppe");
        EXPECT_EQ(g_Uebernommen[0].bezeichnung1, L"AB");
        EXPECT_EQ(g_Uebernommen[0].bezeichnung2, L"n");
        rahmen.SchliesseTurnier();
    };
    EXPECT_EQ(app.Starte(temp.Pfad() + L"\\ZiDezedir\\"), 0);
    // The registrations outlive the application and point to the probe functions above, so they
    // are removed before another test in this process can find them.
    TurnierArten::VergissAnmeldungen();
}

} // namespace
