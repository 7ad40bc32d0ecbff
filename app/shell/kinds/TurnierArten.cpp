#include "app/shell/kinds/TurnierArten.h"

#include "app/shell/kinds/DateiLeser.h"
#include "app/shell/kinds/TurnierBegleitDateien.h"

#include "gantrel/base/KvFile.h"

#include <algorithm>

namespace {

// Nur lesen, und andere dürfen nur mitlesen: die Kennung kommt aus einer Datei, die gerade niemand schreibt.
constexpr unsigned LesenGeteilt = 0x20;

struct Eintrag {
    bool Beschrieben = false;
    TurnierArt Art{};
};

Eintrag* Eintraege() {
    static Eintrag eintraege[AnzahlSlots];
    static bool bereit = false;
    if (!bereit) {
        for (int i = 0; i < AnzahlSlots; ++i)
            eintraege[i].Art.Slot = static_cast<TurnierSlot>(i);
        bereit = true;
    }
    return eintraege;
}

bool GleichOhneGross(const KvStringW& a, const wchar_t* b) {
    if (!a.getData() || !b) return false;
    return ::CompareStringOrdinal(a, -1, b, -1, TRUE) == CSTR_EQUAL;
}

template <class Passt> const TurnierArt* Suche(Passt&& passt) {
    Eintrag* e = Eintraege();
    for (int i = 0; i < AnzahlSlots; ++i)
        if (e[i].Beschrieben && passt(e[i].Art)) return &e[i].Art;
    return nullptr;
}

const TurnierArt* SucheKennung(const KvStringW& kennung, bool kvt) {
    return Suche([&](const TurnierArt& art) {
        if (art.KvtKennung != kvt || !art.Kennung) return false;
        // Endungen gelten in jeder Schreibung, kvt-Kennungen nur genau so, wie sie in der Datei stehen.
        return kvt ? (kennung.getData() && kennung == art.Kennung) : GleichOhneGross(kennung, art.Kennung);
    });
}

} // namespace

const ModusBeschreibung* TurnierArt::Modus(int code) const {
    for (const ModusBeschreibung& m : Modi)
        if (m.Code == code) return &m;
    return nullptr;
}

ImportWeg TurnierArt::TragenderImport() const {
    const bool openliga = (Import == ImportWeg::OpenligaOderCsv || Import == ImportWeg::NurOpenliga) &&
                          Anmeldung.ErstelleVonOpenliga;
    const bool csv = (Import == ImportWeg::OpenligaOderCsv || Import == ImportWeg::NurCsv) && Anmeldung.ErstelleAusCsv;
    if (openliga && csv) return ImportWeg::OpenligaOderCsv;
    return openliga ? ImportWeg::NurOpenliga : csv ? ImportWeg::NurCsv : ImportWeg::Keiner;
}

const KoPhase* TurnierArt::Phase(int code) const {
    if (!Wirt) return nullptr;
    for (const KoPhase& p : Wirt->Phasen)
        if (p.Code == code) return &p;
    return nullptr;
}

const KoPhase* TurnierArt::PhaseDerArt(TurnierSlot slot) const {
    if (!Wirt) return nullptr;
    for (const KoPhase& p : Wirt->Phasen)
        if (p.Ko == slot) return &p;
    return nullptr;
}

void TurnierArten::Melde(const TurnierArt& art) {
    if (art.Slot < 0 || art.Slot >= AnzahlSlots) return;
    Eintrag& e = Eintraege()[art.Slot];
    e.Art = art;
    e.Beschrieben = true;
}

void TurnierArten::Melde(TurnierSlot slot, const TurnierArtAnmeldung& anmeldung) {
    if (slot < 0 || slot >= AnzahlSlots) return;
    Eintraege()[slot].Art.Anmeldung = anmeldung;
}

void TurnierArten::VergissAnmeldungen() {
    Eintrag* e = Eintraege();
    for (int i = 0; i < AnzahlSlots; ++i)
        e[i].Art.Anmeldung = TurnierArtAnmeldung{};
}

const TurnierArt& TurnierArten::Art(TurnierSlot slot) {
    return Eintraege()[slot].Art;
}

bool TurnierArten::IstBeschrieben(TurnierSlot slot) {
    return slot >= 0 && slot < AnzahlSlots && Eintraege()[slot].Beschrieben;
}

const TurnierArt* TurnierArten::NachModus(int modus) {
    return Suche([modus](const TurnierArt& art) { return art.Modus(modus) != nullptr; });
}

const TurnierArt* TurnierArten::NachEndung(const KvStringW& endung) {
    return SucheKennung(endung, false);
}

const TurnierArt* TurnierArten::NachKvtKennung(const KvStringW& kennung) {
    return SucheKennung(kennung, true);
}

const TurnierArt* TurnierArten::NachBefehl(unsigned befehl) {
    if (befehl == 0) return nullptr;
    return Suche([befehl](const TurnierArt& art) { return art.NeuBefehl == befehl; });
}

TurnierArten::Kennung TurnierArten::LeseKvtKennung(const wchar_t* pfad, KvStringW& kennung) {
    KvFile datei;
    if (!pfad || !datei.Open(pfad, LesenGeteilt, 0)) return Kennung::NichtZuOeffnen;
    DateiLeser leser(datei);
    KvStringW gelesen;
    leser >> gelesen;
    if (!leser.Ok() || gelesen.getCount() == 0) return Kennung::Beschaedigt;
    kennung = gelesen;
    return Kennung::Gelesen;
}

const TurnierArt* TurnierArten::NachDatei(const wchar_t* pfad) {
    const KvStringW endung = DateiEndung(KvStringW(pfad ? pfad : L""));
    if (endung.getCount() == 0) return nullptr;
    if (!(endung == KvtEndung)) return NachEndung(endung);
    KvStringW kennung;
    if (LeseKvtKennung(pfad, kennung) != Kennung::Gelesen) return nullptr;
    return NachKvtKennung(kennung);
}

int TurnierArten::ModiDesAssistenten(const ModusBeschreibung* modi[], int max) {
    int n = 0;
    Eintrag* e = Eintraege();
    for (int i = 0; i < AnzahlSlots; ++i) {
        if (!e[i].Beschrieben) continue;
        for (const ModusBeschreibung& m : e[i].Art.Modi)
            if (n < max) modi[n++] = &m;
    }
    std::stable_sort(modi, modi + n, [](const ModusBeschreibung* a, const ModusBeschreibung* b) {
        return a->Position < b->Position;
    });
    return n;
}

int TurnierArten::Reihe(int ArtRaenge::*rang, const TurnierArt* arten[AnzahlSlots]) {
    int n = 0;
    Eintrag* e = Eintraege();
    for (int i = 0; i < AnzahlSlots; ++i)
        if (e[i].Beschrieben && e[i].Art.Rang.*rang >= 0) arten[n++] = &e[i].Art;
    std::stable_sort(arten, arten + n, [rang](const TurnierArt* a, const TurnierArt* b) {
        return a->Rang.*rang < b->Rang.*rang;
    });
    return n;
}

KvStringW TurnierArten::LadeMuster() {
    const TurnierArt* reihe[AnzahlSlots];
    const int n = Reihe(&ArtRaenge::Laden, reihe);
    KvStringW muster;
    for (int i = 0; i < n; ++i) {
        if (reihe[i]->KvtKennung || !reihe[i]->Kennung) continue;
        muster += L"*.";
        muster += reihe[i]->Kennung;
        muster += L"; ";
    }
    // So steht die gemeinsame Endung seit jeher im Dialog: ohne Punkt.
    muster += L"*";
    muster += KvtEndung;
    muster += L";";
    return muster;
}

KvStringW TurnierArten::NichtVerfuegbarText(const TurnierArt& art) {
    KvStringW text;
    text.Format(L"Der Turniermodus \"%ls\" ist in dieser Version noch nicht verfügbar.",
                art.Bezeichnung ? art.Bezeichnung : L"");
    return text;
}
