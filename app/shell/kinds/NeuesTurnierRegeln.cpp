/*
 * Settings checks shared by several tournament kinds. A check returns true when the settings pass;
 * otherwise it returns false with message and heading filled in, mostly through Ablehnen. On
 * success text and titel stay untouched, so they mean something only after false.
 */
#include "app/shell/kinds/NeuesTurnierRegeln.h"

namespace neuesturnier {

namespace {
constexpr wchar_t ZuWenigGruppen[] = L"Zu wenig Gruppen";
} // namespace

bool Ablehnen(KvStringW& text, KvStringW& titel, const wchar_t* meldung, const wchar_t* ueberschrift) {
    text = meldung;
    titel = ueberschrift;
    return false;
}

bool PruefeHoechstens(const ModusEinstellungen& e, int max, const wchar_t* meldung,
                      const wchar_t* ueberschrift, KvStringW& text, KvStringW& titel) {
    return e.AnzahlTeilnehmer <= max || Ablehnen(text, titel, meldung, ueberschrift);
}

bool PruefeGruppen(const ModusEinstellungen& e, int proGruppe, KvStringW& text, KvStringW& titel) {
    const int n = e.AnzahlTeilnehmer, g = e.AnzahlGruppen;
    if (g > 32) return Ablehnen(text, titel, L"Es sind maximal 32 Gruppen zulässig", L"Zuviele Gruppen");
    // Ohne Gruppen liegt es an der Gruppenzahl, nicht an den Teilnehmern je Gruppe.
    if (g < 1)
        return Ablehnen(text, titel,
                        L"Es muss mindestens eine Gruppe geben\nBitte die Anzahl der Gruppen erhöhen",
                        ZuWenigGruppen);
    // The quotient stays a fraction so that uneven splits count: 9 participants in 2 groups give
    // 4.5, which fails for proGruppe 4, while integer division would give 4 and pass. The checks
    // above keep g between 1 and 32 here.
    const float r = static_cast<float>(n) / static_cast<float>(g);
    if (r > static_cast<float>(proGruppe)) {
        text.Format(
            L"Es sind maximal %d Teilnehmer pro Gruppe zulässig\nBitte Gruppen erhöhen oder Teilnehmer "
            L"verringern",
            proGruppe);
        titel = L"Zu viele Teilnehmer pro Gruppe";
        return false;
    }
    if (r < 2.0f)
        return Ablehnen(
            text, titel,
            L"Es müssen mindest 2 Teilnehmer pro Gruppe sein\nTeilnehmer erhöhen oder Gruppen verringern",
            L"Zu wenig Teilnehmer pro Gruppe");
    // Takes effect only for proGruppe above 8, since 32 groups of 8 are already exactly 256.
    if (n > 256)
        return Ablehnen(text, titel, L"Es dürfen maximal 256 Teilnehmer sein\nTeilnehmer verringern",
                        L"Zu viele Teilnehmer");
    return true;
}

} // namespace neuesturnier
