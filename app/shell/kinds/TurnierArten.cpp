/*
 * Keeps one table of tournament kinds with an entry per slot and answers lookups on it by mode,
 * extension, file identifier and menu command. Description and registration arrive separately
 * through the two Melde overloads; the description has to come first, because it replaces
 * everything in its entry. Lookups consider only described slots and return pointers into the
 * table itself. For a file the extension decides, and only the shared extension causes the file to
 * be opened and its leading text read. A separate check compares kinds pairwise for values that
 * would make a lookup or an ordering ambiguous.
 */
#include "app/shell/kinds/TurnierArten.h"

#include "app/shell/kinds/DateiLeser.h"
#include "app/shell/kinds/DateiNamen.h"

#include "gantrel/base/KvFile.h"

#include <algorithm>
#include <cwchar>

namespace {

// Nur lesen, und andere dürfen nur mitlesen: die Kennung kommt aus einer Datei, die gerade niemand schreibt.
constexpr unsigned LesenGeteilt = 0x20;

struct Eintrag {
    bool Beschrieben = false;
    TurnierArt Art{};
};

// The first call writes each slot's own number into its entry, so Art(slot).Slot is right even for
// a slot without a description.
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

// Ordinal comparison ignores case without depending on the user's locale. Null on either side
// matches nothing.
bool GleichOhneGross(const KvStringW& a, const wchar_t* b) {
    if (!a.getData() || !b) return false;
    return ::CompareStringOrdinal(a, -1, b, -1, TRUE) == CSTR_EQUAL;
}

// Walks the slots in ascending order, so the lowest slot wins if several kinds match.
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

// Modus-Codes und Plätze im Assistenten gelten über alle Arten, auch zwischen zwei Modi derselben Art.
void SucheInModi(std::span<const TurnierArt* const> arten, std::vector<ArtKollision>& funde) {
    struct Modus {
        const TurnierArt* Art;
        const ModusBeschreibung* Beschreibung;
    };
    // Flattens the modes of all kinds first, then compares each pair once. Three modes sharing a
    // code therefore give three findings: first with second, first with third, second with third.
    std::vector<Modus> modi;
    for (const TurnierArt* art : arten)
        for (const ModusBeschreibung& m : art->Modi)
            modi.push_back({art, &m});
    for (size_t i = 0; i < modi.size(); ++i) {
        for (size_t k = i + 1; k < modi.size(); ++k) {
            const ModusBeschreibung& a = *modi[i].Beschreibung;
            const ModusBeschreibung& b = *modi[k].Beschreibung;
            if (a.Code == b.Code) funde.push_back({modi[i].Art, modi[k].Art, L"Modus-Code", a.Code});
            if (a.Position == b.Position)
                funde.push_back({modi[i].Art, modi[k].Art, L"Platz im Assistenten", a.Position});
        }
    }
}

// Wie die Suche nach Kennungen (SucheKennung): Endungen gleich welcher Schreibung, kvt-Kennungen genau.
bool GleicheKennung(const TurnierArt& a, const TurnierArt& b) {
    // An extension and a kvt identifier with the same text do not collide, since SucheKennung
    // never looks at both groups in one search.
    if (!a.Kennung || !b.Kennung || a.KvtKennung != b.KvtKennung) return false;
    return a.KvtKennung ? wcscmp(a.Kennung, b.Kennung) == 0 : GleichOhneGross(KvStringW(a.Kennung), b.Kennung);
}

void SucheInPaar(const TurnierArt& a, const TurnierArt& b, std::vector<ArtKollision>& funde) {
    static constexpr struct {
        int ArtRaenge::*Rang;
        const wchar_t* Name;
    } Reihen[] = {{&ArtRaenge::Groesse, L"Rang Groesse"},
                  {&ArtRaenge::Haupt, L"Rang Haupt"},
                  {&ArtRaenge::Einstellungen, L"Rang Einstellungen"},
                  {&ArtRaenge::Partien, L"Rang Partien"},
                  {&ArtRaenge::Laden, L"Rang Laden"}};
    for (const auto& reihe : Reihen) {
        // A negative rank means the kind is not in that order, so two kinds with -1 do not
        // collide.
        const int rang = a.Rang.*reihe.Rang;
        if (rang >= 0 && rang == b.Rang.*reihe.Rang) funde.push_back({&a, &b, reihe.Name, rang});
    }
    if (GleicheKennung(a, b)) funde.push_back({&a, &b, L"Kennung", 0});
    // 0 stands for no command and may be shared by any number of kinds.
    if (a.NeuBefehl != 0 && a.NeuBefehl == b.NeuBefehl)
        funde.push_back({&a, &b, L"Befehl", static_cast<int>(a.NeuBefehl)});
}

} // namespace

const ModusBeschreibung* TurnierArt::Modus(int code) const {
    for (const ModusBeschreibung& m : Modi)
        if (m.Code == code) return &m;
    return nullptr;
}

// Intersects the declared import way with the creators actually registered. For example,
// OpenligaOderCsv with only ErstelleAusCsv set gives openliga false and csv true, hence NurCsv.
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
    // Overwrites the registration too: one entered earlier for this slot is replaced by whatever
    // art carries.
    e.Art = art;
    e.Beschrieben = true;
}

// Leaves Beschrieben untouched, so a registration alone does not make a slot visible to the
// lookups.
void TurnierArten::Melde(TurnierSlot slot, const TurnierArtAnmeldung& anmeldung) {
    if (slot < 0 || slot >= AnzahlSlots) return;
    Eintraege()[slot].Art.Anmeldung = anmeldung;
}

// Descriptions stay in place: the kinds can still be found, but IstVerfuegbar returns false for
// them.
void TurnierArten::VergissAnmeldungen() {
    Eintrag* e = Eintraege();
    for (int i = 0; i < AnzahlSlots; ++i)
        e[i].Art.Anmeldung = TurnierArtAnmeldung{};
}

// The slot is not checked here; it must lie between 0 and AnzahlSlots - 1. IstBeschrieben accepts
// any value.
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
    // Without this check, 0 would match the first kind that has no command of its own.
    if (befehl == 0) return nullptr;
    return Suche([befehl](const TurnierArt& art) { return art.NeuBefehl == befehl; });
}

TurnierArten::Kennung TurnierArten::LeseKvtKennung(const wchar_t* pfad, KvStringW& kennung) {
    KvFile datei;
    if (!pfad || !datei.Open(pfad, LesenGeteilt, 0)) return Kennung::NichtZuOeffnen;
    DateiLeser leser(datei);
    KvStringW gelesen;
    leser >> gelesen;
    // kennung is written only after a successful read; on either failure the caller's text stays
    // as it was.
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

// Collects in slot order and stops taking modes at max, before sorting. The array must have room
// for all modes, otherwise those of the later slots are missing whatever their position.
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

// Fills arten with the kinds that take part in the order chosen by rang, smallest rank first.
// Ranks 2, -1 and 0 in slots 0, 1 and 2 give slot 2, then slot 0, and return 2. Equal ranks keep
// slot order because the sort is stable.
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
        // Kinds with a kvt identifier are covered by the shared extension appended once at the
        // end. Two kinds with extensions abc and xyz give "*.abc; *.xyz; " before that.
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

std::vector<ArtKollision> TurnierArten::Kollisionen(std::span<const TurnierArt* const> arten) {
    std::vector<ArtKollision> funde;
    SucheInModi(arten, funde);
    for (size_t i = 0; i < arten.size(); ++i)
        for (size_t k = i + 1; k < arten.size(); ++k)
            SucheInPaar(*arten[i], *arten[k], funde);
    return funde;
}

// Checks the described kinds of the table; the overload above takes any list, so kinds can be
// compared without being entered.
std::vector<ArtKollision> TurnierArten::Kollisionen() {
    const TurnierArt* arten[AnzahlSlots];
    size_t n = 0;
    Eintrag* e = Eintraege();
    for (int i = 0; i < AnzahlSlots; ++i)
        if (e[i].Beschrieben) arten[n++] = &e[i].Art;
    return Kollisionen(std::span<const TurnierArt* const>(arten, n));
}

KvStringW TurnierArten::NichtVerfuegbarText(const TurnierArt& art) {
    KvStringW text;
    text.Format(L"Der Turniermodus \"%ls\" ist in dieser Version noch nicht verfügbar.",
                art.Bezeichnung ? art.Bezeichnung : L"");
    return text;
}
