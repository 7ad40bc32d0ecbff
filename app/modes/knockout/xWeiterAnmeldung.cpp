/*
 * Enters this tournament kind in the shell's table and supplies the two callbacks that bring up
 * its view. ZeigeAnsichten creates the view, gives it a window, lays out its boxes, routes the
 * frame's commands to it and finally stores it in art.Haupt. NachDemZeigen then activates what is
 * stored there, so it depends on ZeigeAnsichten having succeeded.
 */
#include "app/modes/knockout/xWeiterAnmeldung.h"

#include "app/modes/knockout/xWeiterAnsicht.h"
#include "app/modes/knockout/xWeiterDoc.h"
#include "app/resources/xWeiterAnsichtIds.h"
#include "app/shell/kinds/AnsichtAnlegen.h"
#include "app/shell/kinds/ArtAnmeldung.h"
#include "app/shell/kinds/UeberClientBereich.h"

#include <memory>

namespace {

// ---------------------------------------------------------------------------------------------- Beschreibung

constexpr const wchar_t* Feld[] = {L"16", L"32"};
// Modi and Feld exist for the whole program run, so a description that merely points at them stays
// valid.
constexpr ModusBeschreibung Modi[] = {
    {.Code = xWeiterDoc::Modus,
     .Name = L"xWeiter / xRaus",
     .Position = 8,
     .Seite = {.Frei = TeilFeld | TeilTabellenTyp | TeilEinheit | TeilXWeiter,
               .Feld = Feld,
               .FeldWahl = L"16",
               .Zwei = true}},
};

// ---------------------------------------------------------------------------------------------- Anmeldung

// Die Ansicht über dem Client-Bereich; false, wenn ihr Fenster nicht entsteht.
bool ZeigeAnsichten(ArtRahmen& rahmen, OffeneArt& art, xWeiterDoc& dok, bool /*geoeffnet*/) {
    // The view belongs to this local pointer until the move at the end, so neither early return
    // puts a half-built view into art.Haupt.
    auto ansicht = LegeAnsichtAn<xWeiterAnsicht>(art, dok);
    if (!ansicht) return false;
    if (!LegeUeberClientBereichAn(rahmen, *ansicht, L"KOAnsicht",
                                  WS_CHILD | WS_VISIBLE | WS_BORDER | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                                  xWeiterAnsicht::Id))
        return false;
    // Has to follow the window's creation, because it sets the scroll range as well as the boxes.
    ansicht->PositionierePlan();
    // Die Befehle des Menüs "XWT Optionen" kommen beim Rahmen an; er reicht sie an die Ansicht weiter.
    rahmen.LeiteBefehleAn(*ansicht);
    // Moving the pointer changes the owner but not the view's address, so the reference just given
    // to the frame stays valid.
    art.Haupt = std::move(ansicht);
    return true;
}

void NachDemZeigen(ArtRahmen& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    rahmen.Aktiviere(*art.Haupt);
}

constexpr ArtAnmeldung<xWeiterDoc> Anmeldung{.Slot = SlotXWeiter,
                                             .Zeige = &ZeigeAnsichten,
                                             .NachDemZeigen = &NachDemZeigen,
                                             .EinstellungsTitel = L"XWeiter"};

} // namespace

void MeldeXWeiterAn() {
    MeldeAn<Anmeldung>({.DokumentKlasse = L"xWeiterDoc",
                        .Bezeichnung = L"xWeiter / xRaus",
                        .Modi = Modi,
                        .Kennung = xWeiterDoc::Kennung,
                        .KvtKennung = true,
                        .DateiTyp = xWeiterDoc::DateiTyp,
                        .Rang = {.Groesse = 13, .Haupt = 14, .Einstellungen = 13},
                        .Menue = {IDR_XWT_MENUE, L"XWT Optionen", L"XWT Optionen"},
                        .Befehle = {false, false, true},
                        // Nach "Neu" "---"; nach dem Öffnen schreibt die Art nichts, es bleibt das "---" des
                        // Schließens.
                        .Status = {L"---", L"---"}});
}
