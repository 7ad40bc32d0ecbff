// Die gemeinsame Wahl "Tabellenplatz Findung" als echter modaler Dialog: jede Art bekommt genau die Texte, die
// ihre eigenen Dialoge früher trugen (hier wörtlich, damit ein geänderter Text in Platzierungsfolgen.h auffällt),
// in ihrer Reihenfolge; die Wahl zählt nur nach "OK" und nur innerhalb der angebotenen Folgen.
#include "app/dialogs/PlatzierungsWahl.h"

#include "app/resources/SpielDialogeIds.h"
#include "app/shell/standings/Platzierungsfolgen.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvZeitplanHilfe.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace {

namespace pf = platzierungsfolgen;
using kvtest::Druecke;

using PlatzierungsWahlTest = kvtest::MitDialog;

// The same three texts are expected for the individual plan in mode 0, for the groups and for
// pf::Fussball, so a change to one of those sequences has to be made in all of them or the rows
// must be separated.
const std::wstring Fussball0 = L"P | XD | X+ | Erg. Vergleich | X Auswärts Vergleich | X Auswärts gesamt";
const std::wstring Fussball1 = L"P | Erg. Vergleich | XD | X+ | X Auswärts gesamt | Siege gesamt | Siege Ausw.";
const std::wstring Fussball2 = L"P | XD | X+ | Punkte Vergleich | Erg. Vergleich";

// Every row picks the last entry, so the expected result is the number of sequences minus one: 2
// for three football sequences, 0 where there is only one. That also shows that the returned index
// counts in the order of the sequences passed in.
TEST_F(PlatzierungsWahlTest, JedeArtBekommtIhreTexte) {
    const rangfolge::Folge* satz[] = {&pf::Satzmodus};
    const rangfolge::Folge* eishockey[] = {&pf::Eishockey};
    const rangfolge::Folge* schnitt[] = {&pf::EishockeySchnitt, &pf::EishockeySchnittLiga};
    const rangfolge::Folge* individuell[] = {&pf::IndividuellFussball[0], &pf::IndividuellFussball[1],
                                             &pf::IndividuellFussball[2]};
    const rangfolge::Folge* gruppe[] = {&pf::Gruppe[0], &pf::Gruppe[1], &pf::Gruppe[2]};
    struct Fall {
        const char* art;
        // A span only refers to the arrays above and doesn't own them, so they have to live as
        // long as faelle.
        std::span<const rangfolge::Folge* const> folgen;
        std::vector<std::wstring> texte;
    };
    const Fall faelle[] = {
        {"Satzmodus und Satzgruppen", satz, {L"Pkt. | Diff | Spiele+ | Siege"}},
        {"individueller Plan, Modus 0", individuell, {Fussball0, Fussball1, Fussball2}},
        {"individueller Plan, Modus 1", eishockey, {L"Pkt. | Delta Tore | Tore+ | direkte Vergleich"}},
        {"individueller Plan, Modus 2",
         schnitt,
         {L"Ø | Delta Tore | Tore+ | direkte Vergleich",
          L"Ø | Delta Tore | Tore+ | direkte Vergleich | Auswaertstore direkter Vergleich"}},
        {"Gruppen", gruppe, {Fussball0, Fussball1, Fussball2}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        std::vector<std::wstring> gezeigt;
        // Only registers the steps. They run when Waehle opens its dialog further down, and Waehle
        // blocks until they have closed it; registered afterwards, they would come too late.
        kvtest::FuehreDialog([&](HWND d) {
            gezeigt = kvtest::Eintraege(d, IDC_TPF_LISTE);
            ::SendDlgItemMessageW(d, IDC_TPF_LISTE, CB_SETCURSEL, static_cast<WPARAM>(f.folgen.size() - 1), 0);
            Druecke(d, IDOK);
        });
        EXPECT_EQ(platzierungswahl::Waehle(eltern, f.folgen), static_cast<int>(f.folgen.size()) - 1);
        EXPECT_EQ(gezeigt, f.texte);
    }
    // Eine Reihe von Folgen wie der Rundenplan sie anbietet.
    std::vector<std::wstring> gezeigt;
    kvtest::FuehreDialog([&](HWND d) {
        gezeigt = kvtest::Eintraege(d, IDC_TPF_LISTE);
        ::SendDlgItemMessageW(d, IDC_TPF_LISTE, CB_SETCURSEL, 1, 0);
        Druecke(d, IDOK);
    });
    EXPECT_EQ(platzierungswahl::Waehle(eltern, pf::Fussball), 1);
    EXPECT_EQ(gezeigt, (std::vector<std::wstring>{Fussball0, Fussball1, Fussball2}));
}

// -1 stands for every outcome without a valid choice: cancelled, confirmed with nothing selected,
// nothing on offer, or no dialog at all. A caller can't tell these apart.
TEST_F(PlatzierungsWahlTest, NurEineBestaetigteWahlZaehlt) {
    struct Fall {
        const char* name;
        int auswahl; // -1: keine
        int knopf;
        int erwartet;
    };
    const Fall faelle[] = {
        {"OK mit Wahl", 2, IDOK, 2},
        {"OK ohne Wahl", -1, IDOK, -1},
        {"Abbrechen mit Wahl", 1, IDCANCEL, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        kvtest::FuehreDialog([&](HWND d) {
            // With -1 the list is left as it opened. OK then returning -1 shows that no entry is
            // preselected.
            if (f.auswahl >= 0) ::SendDlgItemMessageW(d, IDC_TPF_LISTE, CB_SETCURSEL, f.auswahl, 0);
            Druecke(d, f.knopf);
        });
        EXPECT_EQ(platzierungswahl::Waehle(eltern, pf::Fussball), f.erwartet);
    }
    // Ohne Folgen (der freie Plan ohne Tabelle) erscheint der Dialog leer, und nichts ist gewählt.
    int eintraege = -1;
    kvtest::FuehreDialog([&](HWND d) {
        eintraege = static_cast<int>(::SendDlgItemMessageW(d, IDC_TPF_LISTE, CB_GETCOUNT, 0, 0));
        Druecke(d, IDOK);
    });
    EXPECT_EQ(platzierungswahl::Waehle(eltern, std::span<const rangfolge::Folge* const>{}), -1);
    EXPECT_EQ(eintraege, 0);
    // Ein Dialog, der nicht aufgeht (-1), ist kein "OK": keine Wahl.
    kvtest::LeereDialoge();
    // "#32770" is the window class of Windows dialogs, so refusing it makes creation fail. The
    // record was emptied just before, so finding it empty below proves that no dialog came up.
    kvtest::VerweigereFenster(L"#32770");
    EXPECT_EQ(platzierungswahl::Waehle(eltern, pf::Fussball), -1);
    EXPECT_TRUE(kvtest::Dialoge().empty());
}

} // namespace
