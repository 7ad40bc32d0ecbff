/*
 * Registers the three knockout kinds (plain rounds, rounds with two legs, set rounds) with the
 * table of tournament kinds, and supplies the functions that table calls back. MeldeRundenAn
 * joins, for each kind, a compile-time ArtAnmeldung holding slot and function pointers with a
 * description holding texts, ranks, menu and file type. Opening a tournament runs in two steps:
 * ZeigeAnsichten creates the view and remembers it in the OffeneArt, then NachDemZeigen finds it
 * there and connects it to the frame. When a kind is a page inside a host, ErzeugeSeite creates
 * the same view instead. The functions in the runden namespace translate a host's follow-up plan
 * into settings for a knockout phase.
 */
#include "app/modes/rounds/RundenAnmeldung.h"

#include "app/modes/rounds/RndAnsicht.h"
#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/RndHRAnsicht.h"
#include "app/modes/rounds/RndHRDok.h"
#include "app/modes/rounds/RundenKoAbgleich.h"
#include "app/modes/rounds/SatzPhasenAnsicht.h"
#include "app/modes/rounds/SatzTurnierDok.h"
#include "app/shell/kinds/ArtAnmeldung.h"
#include "app/shell/kinds/NeuesTurnierRegeln.h"
#include "app/shell/kinds/Tabellenarten.h"
#include "app/shell/kinds/TurnierBegleitDateien.h"

#include <memory>
#include <type_traits>

namespace runden {

// Takes the general KvDokument because HinRueckAlsPhase stores it as the check-mark callback. The
// pointer form of dynamic_cast yields null for another document class, so the answer is then false
// instead of an exception.
bool ZaehltAuswaertsDoppelt(const KvDokument& dok) {
    const auto* hr = dynamic_cast<const RndHRDok*>(&dok);
    return hr && hr->IstAuswaertstoreDoppelt();
}

void SetzeAuswaertsRegel(const FolgeplanWahl& wahl, ModusEinstellungen& e) {
    // These values must match FolgenHinRueck below, whose list starts at ErsteDaten 10: entry 0
    // (counts once) is 10, entry 1 (counts double) is 11.
    e.TabellenOption = wahl.AuswaertsDoppelt ? 11 : 10;
}

// The plan is ignored on purpose of the signature: SatzAlsPhase expects this function type, and
// the values here are fixed.
void SetzeSatzNachGruppen(const FolgeplanWahl& /*wahl*/, ModusEinstellungen& e) {
    e.Rueckrunde = false;
    e.TabellenOption = 0;
    SetzeSatzBestOf(e, 1);
}

// Unlike the variant above, this leaves TabellenOption as the caller set it. With Code 2 and
// SatzBestOf 5, for example, return legs are switched on and 5 is handed to SetzeSatzBestOf.
void SetzeSatzNachSatzGruppen(const FolgeplanWahl& wahl, ModusEinstellungen& e) {
    e.Rueckrunde = wahl.Code == 2;
    SetzeSatzBestOf(e, wahl.SatzBestOf);
}

} // namespace runden

namespace {

using namespace runden;
using namespace tabellenarten;
using neuesturnier::Ablehnen;

// ------------------------------------------------------------------------------------------ Runden

constexpr const wchar_t* FeldRunden[] = {L"2", L"4", L"8", L"16", L"32", L"48", L"64", L"96", L"128"};
constexpr ModusBeschreibung ModiRunden[] = {
    {.Code = ModusRunden,
     .Name = L"Runden",
     .Position = 6,
     .Seite = {.Frei = TeilFeld | TeilEinheit | TeilImport, .Feld = FeldRunden, .FeldWahl = L"4"}},
};

// ------------------------------------------------------------------------------------------ Hin/Rückrunden

constexpr const wchar_t* AuswaertsRegeln[] = {L"Auswärtstor zählt einfach", L"Auswärtstor zählt doppelt"};
// Ohne Tabellentypen bietet der Modus die Auswärtstorregel an (Daten 10 und 11).
constexpr FolgenAngebot FolgenHinRueck[] = {{.TabellenTyp = -1, .Folgen = AuswaertsRegeln, .ErsteDaten = 10}};
// Code and Position are separate numbers: the mode code is 8, the position 7.
constexpr ModusBeschreibung ModiHinRueck[] = {
    {.Code = ModusHinRueck,
     .Name = L"Runden mit Hin/Rückspiel",
     .Position = 7,
     .Seite = {.Frei = TeilFeld | TeilFolge | TeilEinheit | TeilImport,
               .Feld = FeldKo,
               .FeldWahl = L"8",
               .Folgen = FolgenHinRueck}},
};

// ------------------------------------------------------------------------------------------ Satzrunden

constexpr const wchar_t* FeldSatz[] = {L"4", L"8", L"16", L"32", L"48", L"64", L"96", L"128"};
// The preset 9 is odd and not above 41, so it passes PruefeSatz unchanged.
constexpr AssistentWert WerteSatz[] = {{AssistentFeld::Anzahl, L""}, {AssistentFeld::BesteAusZahl, L"9"}};

// Serves twice: as the check in ModiSatz and as PruefeNeu in AnmeldungSatz. The first rule that is
// broken decides the message.
bool PruefeSatz(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel) {
    const int b = e.SatzBestOf;
    // The limit itself is allowed: 41 passes, 43 is refused here. 42 also gets this message, not
    // the one about odd numbers.
    if (e.BestOfFrei && b > 41)
        return Ablehnen(text, titel, L"Bei Satzmodus nicht mehr als Bestof 41 möglich", L"Satzmodus");
    // An even number of sets could end level, 2:2 in a best of 4. Zero counts as even and is
    // refused too.
    if (e.BestOfFrei && b % 2 == 0)
        return Ablehnen(text, titel, L"Bei Satzmodus nur ungerade Ziffern möglich", L"Satzmodus");
    // Independent of BestOfFrei. 48 and 96 remain valid without return legs, which is why FeldSatz
    // still offers them.
    if (e.Rueckrunde && (e.FeldGroesse == 48 || e.FeldGroesse == 96))
        return Ablehnen(text, titel, L"Bei Satzmodus mit Rückspiele keine 48 oder 96 Teilnehmer möglich",
                        L"Satzmodus");
    return true;
}

constexpr ModusBeschreibung ModiSatz[] = {
    {.Code = ModusSatz,
     .Name = L"Satzmodus rundenbasiert",
     .Position = 14,
     .Pruefe = &PruefeSatz,
     .Seite = {.Frei = TeilFeld | TeilBestOf | TeilBesteAus | TeilRueckrunde | TeilImport,
               .Werte = WerteSatz,
               .Feld = FeldSatz,
               .FeldWahl = L"4",
               .Beste3 = true}},
};

// ------------------------------------------------------------------------------------------ Anmeldung

// Die Ansicht einer Runden-Art: über dem Client-Bereich des Rahmens oder als Seite eines Wirts.
template <class Ansicht, class Dok>
std::unique_ptr<Ansicht> ErzeugeAnsicht(Dok& dok, HWND eltern, unsigned long sichtbar) {
    // Without a parent there is nothing to place a child window in; callers have to expect null,
    // here and when Create fails.
    if (!eltern) return nullptr;
    auto ansicht = std::make_unique<Ansicht>(dok);
    RECT r{};
    ::GetClientRect(eltern, &r);
    // For a child window Win32 reads the HMENU argument as the control id, hence the cast of
    // Ansicht::Id. On failure the unique_ptr destroys the view object.
    if (!ansicht->Create(L"ZiDezedirAnsicht", 0, L"",
                         WS_CHILD | WS_BORDER | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | sichtbar, 0, 0,
                         r.right, r.bottom, eltern, reinterpret_cast<HMENU>(static_cast<INT_PTR>(Ansicht::Id))))
        return nullptr;
    return ansicht;
}

template <class Ansicht, class Dok>
std::unique_ptr<CFenster> ErzeugeSeite(Dok& dok, AnsichtsRahmen& /*rahmen*/, HWND eltern) {
    // Passing 0 instead of WS_VISIBLE creates the page hidden, so showing it is left to the host.
    return ErzeugeAnsicht<Ansicht>(dok, eltern, 0);
}

// Was ZeigeAnsichten anlegte und NachDemZeigen braucht.
template <class Ansicht> struct Sicht {
    // Not owning: the view belongs to OffeneArt::Haupt, and the pointer is valid only as long as
    // that keeps it.
    Ansicht* Plan = nullptr;
};

template <class Ansicht, class Dok>
bool ZeigeAnsichten(ArtRahmen& rahmen, OffeneArt& art, Dok& dok, bool /*geoeffnet*/) {
    std::unique_ptr<Ansicht> ansicht = ErzeugeAnsicht<Ansicht>(dok, rahmen.Eltern(), WS_VISIBLE);
    if (!ansicht) return false;
    // Must come before the move below, which leaves ansicht empty; get() would then return null.
    art.Merke(Sicht<Ansicht>{ansicht.get()});
    art.Haupt = std::move(ansicht);
    return true;
}

// Erst jetzt steht das Menü: die Ansicht bekommt die Befehle des Rahmens, legt aus und wird aktiv.
template <class Ansicht> void NachDemZeigen(ArtRahmen& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    // The lookup uses the same type that ZeigeAnsichten stored, so both must be instantiated with
    // the same Ansicht.
    const Sicht<Ansicht>* sicht = art.Gemerkt<Sicht<Ansicht>>();
    if (!sicht) return;
    Ansicht* ansicht = sicht->Plan;
    // Resolved at compile time, so the other views need no ZeigeAuswaertsRegel.
    if constexpr (std::is_same_v<Ansicht, RndHRAnsicht>) ansicht->ZeigeAuswaertsRegel();
    rahmen.LeiteBefehleAn(*ansicht);
    rahmen.Aktiviere(*ansicht);
    ansicht->Aktualisiere();
}

bool PruefeRnd(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel) {
    // An empty form from RndDok means that the field size has no plan of rounds. The sizes in the
    // message are typed by hand and have to follow a change there.
    if (!RndDok::Form(e.FeldGroesse).empty()) return true;
    text.Format(L"Runden brauchen 4, 8, 16, 32, 48, 64, 96 oder 128 Teilnehmer, angegeben sind %d.", e.FeldGroesse);
    titel = L"Teilnehmer";
    return false;
}

// Same pattern as PruefeRnd, but RndHRDok decides, and the message names neither 48 nor 96.
bool PruefeHinRueck(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel) {
    if (RndHRDok::FeldGilt(e.FeldGroesse)) return true;
    text.Format(L"Runden mit Hin/Rückspiel brauchen 4, 8, 16, 32, 64 oder 128 Teilnehmer, angegeben sind %d.",
                e.FeldGroesse);
    titel = L"Teilnehmer";
    return false;
}

// Jede Runden-Art zeigt eine Ansicht, über dem Rahmen oder als Seite eines Wirts; die Überschrift ihres
// Einstellungsdialogs ist nicht ihr Name im Assistenten.
template <class Ansicht, class Dok>
constexpr ArtAnmeldung<Dok> RundenArt(TurnierSlot slot, ModusPruefung pruefe,
                                      const wchar_t* einstellungsTitel) {
    // View and document are template parameters, so each kind gets its own instantiations with
    // matching types, and their addresses are known at compile time.
    return {.Slot = slot,
            .Zeige = &ZeigeAnsichten<Ansicht, Dok>,
            .NachDemZeigen = &NachDemZeigen<Ansicht>,
            .Seite = &ErzeugeSeite<Ansicht, Dok>,
            .PruefeNeu = pruefe,
            .EinstellungsTitel = einstellungsTitel,
            .PhasenAbgleich = &PhasenAbgleichDer<Dok>};
}

constexpr ArtAnmeldung<RndDok> AnmeldungRunden =
    RundenArt<RndAnsicht, RndDok>(SlotRnd, &PruefeRnd, L"Runden");
constexpr ArtAnmeldung<RndHRDok> AnmeldungHinRueck =
    RundenArt<RndHRAnsicht, RndHRDok>(SlotRndHR, &PruefeHinRueck, L"Runden mit Hin/Rückpartie");
// Die Statuszeile der Satzrunden zeigt die Zahl der Runden.
constexpr ArtAnmeldung<SatzTurnierDok> AnmeldungSatz = [] {
    // The lambda lets a copy of the common registration be changed while the result stays
    // constexpr. Index 0 belongs to the first Status text in MeldeRundenAn, whose %d takes this
    // number.
    auto a = RundenArt<SatzPhasenAnsicht, SatzTurnierDok>(SlotSatzTurnier, &PruefeSatz, L"Satz Modus");
    a.Status[0] = &SatzTurnierDok::GetAnzahlRunden;
    return a;
}();

} // namespace

void MeldeRundenAn() {
    MeldeAn<AnmeldungRunden>({.DokumentKlasse = L"RndDok",
                              .Bezeichnung = L"Runden",
                              .Modi = ModiRunden,
                              .Kennung = L"rnd",
                              .DateiTyp = {L"Runden", L"*.rnd", L"rnd"},
                              .Rang = {.Groesse = 12, .Haupt = 12, .Einstellungen = 11, .Laden = 3},
                              .Menue = {MenueRunden, L"RND Optionen", L"RND Optionen"},
                              .Befehle = {false, true, true},
                              // Die Runden drucken sich nur; ihre Seitenansicht gibt es nicht.
                              .Drucken = DruckAnsicht::Haupt,
                              .Status = {L"---", L"---"},
                              .Import = ImportWeg::OpenligaOderCsv});

    // Here the Kennung is a text of its own, not the file extension as with the other two kinds,
    // and KvtKennung is set. Import is limited to CSV, and Rang leaves Laden at its default.
    MeldeAn<AnmeldungHinRueck>({.DokumentKlasse = L"RndHRDok",
                                .Bezeichnung = L"Runden mit Hin/Rückspiel",
                                .Modi = ModiHinRueck,
                                .Kennung = L"Hin-Rückrunde",
                                .KvtKennung = true,
                                .DateiTyp = {L"Hin/Rückrunden", L"*.kvt", L"kvt"},
                                .Rang = {.Groesse = 14, .Haupt = 13, .Einstellungen = 14},
                                .Menue = {MenueHinRueck, L"RNDHR Optionen", L"HRR Optionen"},
                                .Status = {L"---", L"---"},
                                .Import = ImportWeg::NurCsv});

    // The first status text is a format for the value from Status[0] of AnmeldungSatz; change the
    // two together.
    MeldeAn<AnmeldungSatz>({.DokumentKlasse = L"SatzTurnierDok",
                            .Bezeichnung = L"Satzmodus rundenbasiert",
                            .Modi = ModiSatz,
                            .Kennung = L"stz",
                            .DateiTyp = {L"Satz", L"*.stz", L"stz"},
                            .Rang = {.Groesse = 10, .Haupt = 6, .Einstellungen = 6, .Laden = 6},
                            .Menue = {MenueSatz, L"Satz Optionen", L"Satz Optionen"},
                            .Status = {L"Anzahl Runden: %d", L"---"},
                            .Import = ImportWeg::OpenligaOderCsv});
}
