/*
 * Runs the dialogs that edit, add and remove a single game. Bearbeite and Entferne first read the
 * game through HoleStand, which hides whether it is football or ice hockey, and stop at finished
 * games. The dialog's input then goes to the document, whose refusal leads to a message and
 * another round of the same dialog. Both dialog loops share one remembered kick-off time, so a
 * time entered in one is proposed in the other.
 */
#include "app/modes/freeform/IndividuellPartieBefehle.h"

#include "app/modes/freeform/IndividuellDialoge.h"
#include "app/modes/freeform/IndividuellesTurnierDok.h"

namespace individuellpartie {

namespace {

constexpr const wchar_t* TitelFertig = L"Partie fertig";
constexpr const wchar_t* TextFertig = L"Partie ist als fertig markiert, bitte zuerst zurück setzen.";
constexpr const wchar_t* TextSeiten = L"Bitte zwei verschiedene Teilnehmer wählen.";

// Copies the fields unchanged: year 2024 and month 5 stay 2024 and 5, without the offsets the C
// library uses for tm. AlsSystemzeit copies them back the same way, so the two must only change
// together. Seconds stay 0.
tm AlsTm(const SYSTEMTIME& z) {
    tm t{};
    t.tm_year = z.wYear;
    t.tm_mon = z.wMonth;
    t.tm_mday = z.wDay;
    t.tm_hour = z.wHour;
    t.tm_min = z.wMinute;
    return t;
}

SYSTEMTIME AlsSystemzeit(const tm& t) {
    SYSTEMTIME z{};
    z.wYear = static_cast<WORD>(t.tm_year);
    z.wMonth = static_cast<WORD>(t.tm_mon);
    z.wDay = static_cast<WORD>(t.tm_mday);
    z.wHour = static_cast<WORD>(t.tm_hour);
    z.wMinute = static_cast<WORD>(t.tm_min);
    return z;
}

struct Stand {
    bool Fertig = false, Zaehlt = false, AnstossBekannt = false;
    KvStringW Heim, Gast;
    tm Anstoss{};
};

// Das Spiel der geltenden Art; false, wenn es das nicht gibt.
bool HoleStand(const IndividuellesTurnierDok& dok, int runde, int partie, Stand& s) {
    // Generic over the pointer type, so one body serves both kinds of game; a null pointer leaves
    // s untouched.
    auto lies = [&](const auto* p) {
        if (!p) return false;
        s = {p->Fertig, p->InTabelle, p->AnstossBekannt, p->Heim, p->Gast, p->Anstoss};
        return true;
    };
    switch (dok.GetRundenArt()) {
    case RundenArt::Fussball:
        return lies(dok.GetPartie(runde, partie));
    case RundenArt::Eishockey:
        return lies(dok.GetEHPartie(runde, partie));
    default:
        return false;
    }
}

bool IstFertig(HWND besitzer, const IndividuellesTurnierDok& dok, int runde, int partie) {
    Stand s;
    // A game that does not exist counts as finished, so callers leave it alone; only a real
    // finished game brings up the message.
    if (!HoleStand(dok, runde, partie, s)) return true;
    if (s.Fertig) ::MessageBoxW(besitzer, TextFertig, TitelFertig, MB_OK | MB_ICONINFORMATION);
    return s.Fertig;
}

} // namespace

SYSTEMTIME& Anstossgedaechtnis() {
    static SYSTEMTIME gedaechtnis = [] {
        SYSTEMTIME jetzt{};
        ::GetSystemTime(&jetzt);
        return jetzt;
    }();
    // Callers get the static itself and write through the reference; the lambda above runs only on
    // the first call.
    return gedaechtnis;
}

void MerkeJetzt() {
    ::GetSystemTime(&Anstossgedaechtnis());
}

bool Bearbeite(HWND besitzer, IndividuellesTurnierDok& dok, int runde, int partie) {
    Stand s;
    if (!HoleStand(dok, runde, partie, s) || IstFertig(besitzer, dok, runde, partie)) return false;
    DialogPartiebearbeiten dialog;
    dialog.SetDokument(&dok);
    dialog.Heim = s.Heim;
    dialog.Gast = s.Gast;
    dialog.Zaehlt = s.Zaehlt;
    // A game without a known kick-off gets the remembered time as its proposal instead of an empty
    // date.
    dialog.Anstoss = s.AnstossBekannt ? AlsSystemzeit(s.Anstoss) : Anstossgedaechtnis();
    for (;;) {
        if (dialog.DoModal(besitzer) != 1) return false;
        // Remembered before the document decides, so the time survives even if the choice of sides
        // is refused.
        Anstossgedaechtnis() = dialog.Anstoss;
        if (dok.BearbeitePartie(runde, partie, dialog.Heim, dialog.Gast, dialog.Zaehlt, AlsTm(dialog.Anstoss)))
            return true;
        // Ohne zwei verschiedene Teilnehmer bliebe das Spiel halb leer: noch einmal fragen.
        ::MessageBoxW(besitzer, TextSeiten, L"Partie bearbeiten", MB_OK | MB_ICONINFORMATION);
    }
}

int FuegeHinzu(HWND besitzer, IndividuellesTurnierDok& dok, int runde) {
    // The upper bound is exclusive: with 3 rounds, 0 to 2 are valid and 3 adds nothing.
    if (runde < 0 || runde >= dok.GetAnzahlAktuelleRunden()) return 0;
    const bool eishockey = dok.GetRundenArt() == RundenArt::Eishockey;
    DialogPartiebearbeiten dialog;
    dialog.SetDokument(&dok);
    dialog.NeuePartie = true;
    int angelegt = 0;
    for (;;) {
        // Set anew on every pass from the memory, which by then holds the time entered last, so a
        // series of games keeps its kick-off.
        dialog.Anstoss = Anstossgedaechtnis();
        // Closing the dialog is the only way out of the loop; games added before that stay and are
        // counted.
        if (dialog.DoModal(besitzer) != 1) return angelegt;
        Anstossgedaechtnis() = dialog.Anstoss;
        if (!dok.FuegePartieHinzu(runde, dialog.Heim, dialog.Gast, true, AlsTm(dialog.Anstoss),
                                  dialog.Zaehlt)) {
            // Abgelehnt: der Dialog kommt mit dem wieder, was gewählt war.
            ::MessageBoxW(besitzer, TextSeiten, L"Partie hinzufügen", MB_OK | MB_ICONINFORMATION);
            continue;
        }
        ++angelegt;
        // Im Eishockey beginnt jedes neue Spiel mit leeren Seiten, im Fußball bleiben die letzten gewählt.
        if (eishockey) dialog.Heim = dialog.Gast = L"";
    }
}

bool Entferne(HWND besitzer, IndividuellesTurnierDok& dok, int runde, int partie) {
    // Also covers a game that does not exist, so LoeschePartie is reached only for an open one.
    if (IstFertig(besitzer, dok, runde, partie)) return false;
    return dok.LoeschePartie(runde, partie);
}

} // namespace individuellpartie
