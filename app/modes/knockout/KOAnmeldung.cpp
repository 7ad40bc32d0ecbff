/*
 * Registers the knockout tree as a tournament kind and supplies the callbacks the shell uses to
 * show it. ZeigeAnsichten creates the tree as main view and leaves a plain pointer to it in the
 * open kind; NachDemZeigen picks that pointer up to set the menu state and route commands.
 * ErzeugeSeite builds the same view as a child page for a host instead. PruefeNeu turns down field
 * sizes before a document is made from them.
 */
#include "app/modes/knockout/KOAnmeldung.h"

#include "app/modes/knockout/KOAnsicht.h"
#include "app/modes/knockout/KOTurnierDok.h"
#include "app/resources/KOAnsichtenIds.h"
#include "app/shell/kinds/AnsichtAnlegen.h"
#include "app/shell/kinds/ArtAnmeldung.h"
#include "app/shell/kinds/Tabellenarten.h"
#include "app/shell/kinds/UeberClientBereich.h"

#include <memory>
#include <new>

namespace {

// ---------------------------------------------------------------------------------------------- Beschreibung

constexpr AssistentSeite Seite{
    .Frei = TeilFeld | TeilTabellenTyp | TeilEinheit, .Feld = tabellenarten::FeldKo, .FeldWahl = L"8"};

// Both modes share one assistant page and differ in code, name and position.
constexpr ModusBeschreibung Modi[] = {
    {.Code = KOTurnierDok::ModusEinfach, .Name = L"KO", .Position = 4, .Seite = Seite},
    {.Code = KOTurnierDok::ModusDoppelt, .Name = L"Doppel KO", .Position = 5, .Seite = Seite},
};

// ---------------------------------------------------------------------------------------------- Anmeldung

// Was ZeigeAnsichten anlegte und NachDemZeigen braucht.
struct Sicht {
    // Does not own the view; the owner is art.Haupt, so the pointer is good as long as that view
    // is kept.
    KOAnsicht* Baum = nullptr;
};

// Die Baumansicht über dem Client-Bereich; false, wenn ihr Fenster nicht entsteht.
bool ZeigeAnsichten(ArtRahmen& rahmen, OffeneArt& art, KOTurnierDok& dok, bool /*geoeffnet*/) {
    auto ansicht = LegeAnsichtAn<KOAnsicht>(art, dok);
    if (!ansicht) return false;
    // On failure nothing has been noted in art yet, and the local pointer deletes the view.
    if (!LegeUeberClientBereichAn(rahmen, *ansicht, L"KOAnsicht",
                                  WS_CHILD | WS_VISIBLE | WS_BORDER | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                                  KOAnsicht::Id))
        return false;
    // The raw pointer must be taken before the move in the next step empties ansicht.
    art.Merke(Sicht{ansicht.get()});
    art.Haupt = std::move(ansicht);
    return true;
}

// Der Baum als Seite eines Wirts (K.-o.-Phase der Gruppen): ein verstecktes Kind des Containers, das der Wirt
// unter seinem Reiter zeigt.
std::unique_ptr<CFenster> ErzeugeSeite(KOTurnierDok& ko, AnsichtsRahmen& /*rahmen*/, HWND eltern) {
    if (!eltern) return nullptr;
    std::unique_ptr<KOAnsicht> ansicht(new (std::nothrow) KOAnsicht(ko));
    if (!ansicht) return nullptr;
    // The page starts at the full client size of its parent.
    RECT r{};
    ::GetClientRect(eltern, &r);
    if (!ansicht->Create(L"KOAnsicht", 0, L"", WS_CHILD | WS_BORDER | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0,
                         r.right, r.bottom, eltern, reinterpret_cast<HMENU>(static_cast<INT_PTR>(KOAnsicht::Id))))
        return nullptr;
    // Ownership goes to the host; the page holds a reference to ko, which must therefore outlive
    // it.
    return ansicht;
}

// Erst jetzt trägt die Menüleiste "Start"; die Ansicht bekommt die Befehle des Rahmens und wird aktiv.
void NachDemZeigen(ArtRahmen& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    // Nothing is noted if ZeigeAnsichten failed, and then there is no view to activate.
    const Sicht* sicht = art.Gemerkt<Sicht>();
    if (!sicht) return;
    KOAnsicht* baum = sicht->Baum;
    baum->ZeigeStartZustand();
    // Commands are routed to the tree before it becomes the active view.
    rahmen.LeiteBefehleAn(*baum);
    rahmen.Aktiviere(*baum);
}

// Ein Feld, aus dem das Dokument keinen Baum baut.
bool PruefeNeu(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel) {
    // True accepts the settings; text and titel are filled just for a refusal.
    if (KOTurnierDok::FeldGroesseGilt(e.FeldGroesse)) return true;
    text.Format(L"Ein KO-Baum braucht 4, 8, 16, 32, 64 oder 128 Teilnehmer, angegeben sind %d.",
                e.FeldGroesse);
    titel = L"Teilnehmer";
    return false;
}

// Must stay constexpr, because MeldeAn takes it as a template argument.
constexpr ArtAnmeldung<KOTurnierDok> Anmeldung{.Slot = SlotKO,
                                               .Zeige = &ZeigeAnsichten,
                                               .NachDemZeigen = &NachDemZeigen,
                                               .Seite = &ErzeugeSeite,
                                               .PruefeNeu = &PruefeNeu,
                                               .EinstellungsTitel = L"KO"};

} // namespace

// Joins the callbacks, fixed at compile time, with the names, file type, ranks and menu of the
// kind.
void MeldeKOAn() {
    MeldeAn<Anmeldung>({.DokumentKlasse = L"KOTurnierDok",
                        .Bezeichnung = L"KO",
                        .Modi = Modi,
                        .Kennung = L"ko",
                        .KvtKennung = false,
                        .DateiTyp = KOTurnierDok::DateiTyp,
                        .Rang = {.Groesse = 11, .Haupt = 11, .Einstellungen = 12, .Laden = 2},
                        .Menue = {IDR_KO_MENUE, L"KO Optionen", L"KO Optionen"},
                        .Befehle = {false, false, true},
                        .Status = {L"---", L"---"}});
}
