/*
 * Decides whether entered values may be taken over and words the refusal. The predicates only
 * compare and build no text; the text functions that have such a partner ask it first, so both
 * forms of a rule agree. Points, best-of lengths and names are tested directly in their text
 * functions, while a few functions only word a breach the caller has already found. Nothing is
 * stored between calls, so they can run in any order.
 */
#include "app/shell/records/EingabeRegeln.h"

#include "app/shell/records/RundenHilfe.h"

namespace eingaberegeln {

namespace {

// A string without a buffer yields an empty text, so the %s in the formats below gets a real
// pointer.
const wchar_t* Text(const KvStringW& s) {
    return s.getData() ? s.getData() : L"";
}

} // namespace

// Compares addresses, not names. Two null sides are equal too, hence the test for heim first: an
// unfilled pairing breaks nothing.
bool BrichtSeiten(const void* heim, const void* gast) { return heim && heim == gast; }

bool BrichtStand(int heim, int gast) { return heim < 0 || gast < 0 || heim > MaxStand || gast > MaxStand; }

bool BrichtErgebnisOhneSeite(const void* heim, const void* gast) { return !heim || !gast; }

bool BrichtFertigUndLaeuft(bool fertig, bool laeuft) { return fertig && laeuft; }

bool BrichtSatzUnentschieden(int heim, int gast) { return heim == gast; }

KvStringW Seiten(const void* heim, const void* gast) {
    if (BrichtSeiten(heim, gast)) return KvStringW(L"dieselbe Mannschaft auf beiden Seiten");
    return KvStringW(L"");
}

KvStringW Stand(int heim, int gast) {
    // Stays empty unless the rule is broken, and empty means allowed. 999:0 passes, 1000:0 and
    // -1:0 give a reason.
    KvStringW grund;
    if (BrichtStand(heim, gast))
        grund.Format(L"der Stand %d:%d liegt außerhalb von 0 bis %d", heim, gast, MaxStand);
    return grund;
}

KvStringW Punkte(int sieg, int unentschieden) {
    KvStringW grund;
    if (sieg < 0 || unentschieden < 0 || sieg > MaxPunkte || unentschieden > MaxPunkte)
        grund.Format(L"die Punkte %d für einen Sieg und %d für ein Unentschieden liegen außerhalb von 0 bis %d",
                     sieg, unentschieden, MaxPunkte);
    return grund;
}

KvStringW BestOf(int bestOf, int min, int max) {
    KvStringW grund;
    // Both limits are allowed values themselves. With 3 to 7, a 5 passes, 4 fails as even and 9 as
    // too large.
    if (bestOf < min || bestOf > max || bestOf % 2 == 0)
        grund.Format(L"Best of %d ist nicht erlaubt (ungerade, %d bis %d)", bestOf, min, max);
    return grund;
}

KvStringW SpieltSchon(const KvStringW& name, int spieltag) {
    KvStringW grund;
    grund.Format(L"%s spielt an Spieltag %d schon", Text(name), spieltag);
    return grund;
}

KvStringW PlatzMitSaetzen() {
    return KvStringW(L"der Platz ist besetzt und die Partie hat schon Sätze; erst das Feld löschen");
}

KvStringW TextZuLang() {
    return KvStringW(L"ein Text der Datei (Titel, Kürzel, Name, Torschütze) ist länger als 4096 Zeichen");
}

KvStringW Name(const KvStringW& name) {
    return name.getCount() > static_cast<size_t>(MaxNamensLaenge) ? name.left(MaxNamensLaenge) : name;
}

KvStringW Stelle(const wchar_t* abschnitt, int nummer, int partie, const KvStringW& grund) {
    KvStringW text;
    text.Format(L"%s %d, Partie %d: %s", abschnitt ? abschnitt : L"", nummer, partie, Text(grund));
    return text;
}

KvStringW Stelle(int spiel, const wchar_t* grund) {
    KvStringW text;
    // spiel counts from 0, so index 2 reads "Spiel 3"; the overload above prints its numbers
    // unchanged and expects them from 1.
    text.Format(L"Spiel %d: %s", spiel + 1, grund);
    return text;
}

KvStringW SeitenNamen(const KvStringW& heim, const KvStringW& gast) {
    // Testing heim for a bye is enough, because a breach also needs gast to carry the same trimmed
    // name.
    if (rundenname::IstFreilos(heim) || !rundenname::GleichBeschnitten(heim, gast)) return KvStringW(L"");
    KvStringW grund;
    // Text returns a pointer into the trimmed name, which stays valid until this statement ends
    // and so outlasts Format.
    grund.Format(L"%s steht auf beiden Seiten", Text(rundenname::Beschnitten(heim)));
    return grund;
}

KvStringW NameVergeben(const KvStringW& name) {
    KvStringW grund;
    grund.Format(L"den Namen %s trägt schon eine andere Mannschaft", Text(name));
    return grund;
}

KvStringW ErgebnisOhneSeite(const void* heim, const void* gast) {
    if (!BrichtErgebnisOhneSeite(heim, gast)) return KvStringW(L"");
    return KvStringW(L"ein Ergebnis braucht beide Teilnehmer, eine Seite ist leer");
}

KvStringW OhneName(const KvStringW& name) {
    // The first character other than space or tab clears the name. An empty name never enters the
    // loop and gets the reason, just like one made of blanks.
    for (size_t i = 0; i < name.getCount(); ++i)
        if (name[i] != L' ' && name[i] != L'\t') return KvStringW(L"");
    return KvStringW(L"es sind noch nicht alle Teilnehmer benannt, bitte erst Namen vergeben");
}

KvStringW FertigUndLaeuft(bool fertig, bool laeuft) {
    return KvStringW(BrichtFertigUndLaeuft(fertig, laeuft) ? L"ein Spiel ist zugleich fertig und läuft" : L"");
}

KvStringW SatzUnentschieden(int heim, int gast) {
    KvStringW grund;
    if (BrichtSatzUnentschieden(heim, gast))
        grund.Format(L"ein Satz kann nicht unentschieden enden (%d:%d)", heim, gast);
    return grund;
}

} // namespace eingaberegeln
