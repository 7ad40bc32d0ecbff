/*
 * Carries goals from Trefferliste records into the modal goal dialog and back. Scores travel as
 * decimal text, the minute and the flags directly, and adding and changing share one copy-back
 * step. A record is written only after OK; without a Zeichenvorrat no dialog opens and the caller
 * gets false, just as on cancel.
 */
#include "app/openliga/TorEingabe.h"

#include "app/dialogs/DialogTore.h"
#include "app/shell/store/TeilnehmerSpeicher.h"
#include "app/shell/views/Zeichenvorrat.h"

#include <cwchar>

namespace {

KvStringW Dezimal(int wert) {
    KvStringW t;
    t.Format(L"%d", wert);
    return t;
}

// Empty text gives 0. wcstol stops at the first character that does not fit, so "12x" gives 12 and
// "x" gives 0.
int Ganzzahl(const KvStringW& text) {
    return text.getCount() ? static_cast<int>(std::wcstol(text.getData(), nullptr, 10)) : 0;
}

// Leaves Seite and Torschuetze to the callers; a changed goal therefore keeps its side.
void Uebernimm(const DialogTore& dialog, Trefferliste& t) {
    t.StandHeim = Ganzzahl(dialog.Stand1);
    t.StandGast = Ganzzahl(dialog.Stand2);
    t.Eigentor = dialog.Eigentor;
    t.Elfmeter = dialog.Elfmeter;
    t.Nachspielzeit = dialog.Nachspielzeit;
    t.Minute = dialog.Minute;
}

} // namespace

namespace toreingabe {

void LetzterStand(const KvArray<Trefferliste>& tore, int& heim, int& gast) {
    const long long n = tore.GetAnzahlElemente();
    // An empty list has no element n - 1, hence the test before each access.
    heim = n > 0 ? tore[n - 1].StandHeim : 0;
    gast = n > 0 ? tore[n - 1].StandGast : 0;
}

bool FrageNeuesTor(HWND besitzer, int seite, int standHeim, int standGast, Trefferliste& neu) {
    Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    if (!vorrat) return false;
    DialogTore dialog(vorrat->GetSpeicher());
    dialog.Stand1 = Dezimal(standHeim);
    dialog.Stand2 = Dezimal(standGast);
    if (dialog.DoModal(besitzer) != IDOK) return false;
    // Cleared only after OK, so a cancelled dialog leaves the caller's record as it was.
    neu = Trefferliste();
    neu.Seite = seite;
    neu.Torschuetze = dialog.Torschuetze.getCount() > DialogTore::MaxName ? dialog.Torschuetze.left(DialogTore::MaxName)
                                                                         : dialog.Torschuetze;
    Uebernimm(dialog, neu);
    return true;
}

bool AendereTor(HWND besitzer, Trefferliste& t) {
    Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    if (!vorrat) return false;
    DialogTore dialog(vorrat->GetSpeicher());
    dialog.Stand1 = Dezimal(t.StandHeim);
    dialog.Stand2 = Dezimal(t.StandGast);
    dialog.Torschuetze = t.Torschuetze;
    dialog.Minute = t.Minute;
    dialog.Eigentor = t.Eigentor;
    dialog.Elfmeter = t.Elfmeter;
    dialog.Nachspielzeit = t.Nachspielzeit;
    if (dialog.DoModal(besitzer) != IDOK) return false;
    Uebernimm(dialog, t);
    t.Torschuetze = dialog.Torschuetze;
    return true;
}

void VergissTreffer(const KvStringW& schuetze) {
    if (Zeichenvorrat* vorrat = Zeichenvorrat::Get()) vorrat->GetSpeicher().VerringereTreffer(schuetze);
}

} // namespace toreingabe
