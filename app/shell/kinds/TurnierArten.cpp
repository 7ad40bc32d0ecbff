#include "app/shell/kinds/TurnierArten.h"

#include "app/shell/kinds/DateiLeser.h"
#include "app/shell/kinds/TurnierBegleitDateien.h"

#include "gantrel/base/KvFile.h"

namespace {

// Nur lesen, und andere dürfen nur mitlesen: die Kennung kommt aus einer Datei, die gerade niemand schreibt.
constexpr unsigned LesenGeteilt = 0x20;

// Die Kennungen sind die der Dateien: eine Endung, oder bei "kvt" der erste Text der Datei.
TurnierArt arten[AnzahlSlots] = {
    {SlotGruppen, L"GruppenTurnierDok", L"Gruppe", {0, 1, -1}, L"grp", false, {}},
    {SlotSatzGrp, L"SatzGrpDok", L"Satzmodus Gruppe", {13, -1, -1}, L"sgr", false, {}},
    {SlotJgJ, L"JgJTurnierDok", L"Jeder gegen Jeden", {2, 3, -1}, L"jgj", false, {}},
    {SlotKO, L"KOTurnierDok", L"KO", {4, 5, -1}, L"ko", false, {}},
    {SlotRnd, L"RndDok", L"Runden", {6, -1, -1}, L"rnd", false, {}},
    {SlotXWeiter, L"xWeiterDoc", L"xWeiter / xRaus", {7, -1, -1}, L"XWeiter", true, {}},
    {SlotRndHR, L"RndHRDok", L"Runden mit Hin/Rückspiel", {8, -1, -1}, L"Hin-Rückrunde", true, {}},
    {SlotOpenliga, L"OpenligaDok", L"Turnierplan aus OpenligaDB", {-1, -1, -1}, L"OpenligaDB", true, {}},
    {SlotDEL, L"DELDok", L"Eishockey DEL", {10, -1, -1}, L"del", false, {}},
    {SlotSatzTurnier, L"SatzTurnierDok", L"Satzmodus rundenbasiert", {11, -1, -1}, L"stz", false, {}},
    {SlotCL8SP, L"CL8SPTurnierDok", L"Champions League/ Europe League Format", {9, -1, -1}, L"cl8", false, {}},
    {SlotSatzJgJ, L"SatzJgJDok", L"Satzmodus Jeder gegen Jeden", {12, -1, -1}, L"JgJ Satz", true, {}},
    {SlotEishockeyGruppe, L"EishockeyGruppeDok", L"Eishockey Grp", {14, -1, -1}, L"egr", false, {}},
    {SlotEishockeyRunden, L"EishockeyRundenDok", L"Eishockey Runde", {15, -1, -1}, L"Eishockey Runde", true,
     {}},
    {SlotChl, L"ChlDok", L"Champions Hockey League", {16, -1, -1}, L"chl", false, {}},
    {SlotIndividuell, L"IndividuellesTurnierDok", L"individueller Plan", {17, -1, -1}, L"Individuell", true,
     {}},
};

bool GleichOhneGross(const KvStringW& a, const wchar_t* b) {
    if (!a.getData()) return false;
    return ::CompareStringOrdinal(a, -1, b, -1, TRUE) == CSTR_EQUAL;
}

const TurnierArt* Suche(const KvStringW& kennung, bool kvt) {
    for (const TurnierArt& art : arten) {
        if (art.KvtKennung != kvt) continue;
        // Endungen gelten in jeder Schreibung, kvt-Kennungen nur genau so, wie sie in der Datei stehen.
        if (kvt ? (kennung.getData() && kennung == art.Kennung) : GleichOhneGross(kennung, art.Kennung))
            return &art;
    }
    return nullptr;
}

} // namespace

bool TurnierArt::HatModus(int modus) const {
    for (int m : Modi)
        if (m >= 0 && m == modus) return true;
    return false;
}

const TurnierArt& TurnierArten::Art(TurnierSlot slot) {
    return arten[slot];
}

const TurnierArt* TurnierArten::NachModus(int modus) {
    for (const TurnierArt& art : arten)
        if (art.HatModus(modus)) return &art;
    return nullptr;
}

const TurnierArt* TurnierArten::NachEndung(const KvStringW& endung) {
    return Suche(endung, false);
}

const TurnierArt* TurnierArten::NachKvtKennung(const KvStringW& kennung) {
    return Suche(kennung, true);
}

bool TurnierArten::LeseKvtKennung(const wchar_t* pfad, KvStringW& kennung) {
    KvFile datei;
    if (!pfad || !datei.Open(pfad, LesenGeteilt, 0)) return false;
    DateiLeser leser(datei);
    KvStringW gelesen;
    leser >> gelesen;
    if (!leser.Ok()) return false;
    kennung = gelesen;
    return true;
}

const TurnierArt* TurnierArten::NachDatei(const wchar_t* pfad) {
    const KvStringW endung = DateiEndung(KvStringW(pfad ? pfad : L""));
    if (endung.getCount() == 0) return nullptr;
    if (!(endung == KvtEndung)) return NachEndung(endung);
    KvStringW kennung;
    if (!LeseKvtKennung(pfad, kennung)) return nullptr;
    return NachKvtKennung(kennung);
}

void TurnierArten::Melde(TurnierSlot slot, const TurnierArtAnmeldung& anmeldung) {
    arten[slot].Anmeldung = anmeldung;
}

void TurnierArten::VergissAnmeldungen() {
    for (TurnierArt& art : arten) art.Anmeldung = TurnierArtAnmeldung{};
}

KvStringW TurnierArten::NichtVerfuegbarText(const TurnierArt& art) {
    KvStringW text;
    text.Format(L"Der Turniermodus \"%ls\" ist in dieser Version noch nicht verfügbar.", art.Bezeichnung);
    return text;
}
