// Die vier Textimporte der Ligaphase: Teilnehmer, Paarungen eines Spieltags, Paarungen des Playoffs und
// Ergebnisse mit Toren. Jeder bucht Zeile für Zeile (Gerüst aus importtext): eine gute Zeile gilt, sobald sie
// gelesen ist, die erste falsche hält an und wird mit ihrer Nummer gemeldet, was davor gebucht wurde, bleibt.
// Alles zusammen ist eine Änderung: die Tabelle zählt nach jeder Zeile neu, die Ansichten hören einmal davon.
// Was eine Zeile im Plan nicht findet, wird übergangen. Der Plan hat eine feste Größe: eine Zeile kostet
// gleich viel, wie lang die Datei auch ist. Die Schritte jedes Imports stehen in seinem Typ (CL8...Import).
#include "app/modes/leaguephase/CL8SPTurnierDok.h"

#include "app/modes/leaguephase/CL8ErgebnisImport.h"
#include "app/modes/leaguephase/CL8PlayoffImport.h"
#include "app/modes/leaguephase/CL8SpieltagImport.h"
#include "app/modes/leaguephase/CL8TeilnehmerImport.h"

using importtext::Schritte;

namespace {

constexpr unsigned long MaxPaarungen = 16384;
constexpr unsigned long MaxErgebnisse = 512000;

bool IstCsv(const wchar_t* pfad) {
    const KvStringW p(pfad ? pfad : L"");
    const size_t punkt = p.FindLast(L'.');
    KvStringW endung = punkt == KvStringW::npos ? KvStringW(L"") : p.mid(punkt + 1);
    endung.LowerCase();
    return endung == L"csv";
}

} // namespace

std::function<void(unsigned)> CL8SPTurnierDok::Markierung() {
    return [this](unsigned was) { Geaendert(was); };
}

// Die Endung zählt vor der Frage, die Frage vor dem Lesen; true erst, wenn alle 36 Namen gelesen sind. Endet
// die Liste früher, bleiben die Namen davor, und die Meldung nennt die Zeile des fehlenden.
bool CL8SPTurnierDok::ImportiereTeilnehmer(const wchar_t* pfad, bool fragen) {
    if (!HatPlan() || !pfad) return false;
    // Mit falscher Endung käme die Frage umsonst: das Lesen weist die Datei ab und sagt warum.
    if (!IstCsv(pfad)) {
        KvStringW text;
        LeseImportDatei(pfad, true, MaxPaarungen, text, true);
        return false;
    }
    if (fragen && Melde(FrageTeilnehmer, L"Import", MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
    CL8TeilnehmerImport imp(m_D, Markierung());
    const bool gelesen = Importiere(pfad, {MaxPaarungen, true, true}, Schritte(imp));
    if (imp.Gebucht() == AnzahlTeilnehmer) return gelesen;
    if (gelesen && !imp.Angehalten())
        MeldeImportFehler(imp.NaechsteZeile(), L"es fehlen Namen; nötig sind 36.", imp.Gebucht() > 0);
    return false;
}

bool CL8SPTurnierDok::ImportiereSpieltag(const wchar_t* pfad, int tag) {
    if (!GetSpieltag(tag)) return false;
    CL8SpieltagImport imp(*this, tag, Markierung());
    const bool gelesen = Importiere(pfad, {MaxPaarungen, true, true}, Schritte(imp));
    const KvStringW zweimal = imp.ZweimalText();
    if (zweimal.getCount()) Melde(zweimal, L"Import Spieltag", MB_OK | MB_ICONINFORMATION);
    return gelesen;
}

KvStringW CL8SPTurnierDok::ZweimalAmTag(int tag) const {
    KvStringW namen;
    const Partie* p = GetPartie(tag, 0);
    for (int i = 0; p && i < AnzahlTeilnehmer; ++i) {
        const Teilnehmer* t = &m_D.Tln[i];
        int spiele = 0;
        for (int k = 0; k < PartienProTag; ++k) spiele += (p[k].Heim == t) + (p[k].Gast == t);
        if (spiele < 2) continue;
        if (namen.getCount()) namen += L", ";
        namen += t->Name.getData() ? t->Name.getData() : L"";
    }
    return namen;
}

bool CL8SPTurnierDok::ImportierePlayoff(const wchar_t* pfad) {
    if (!HatPlan()) return false;
    CL8PlayoffImport imp(*this, Markierung());
    return Importiere(pfad, {MaxPaarungen, true, true}, Schritte(imp));
}

bool CL8SPTurnierDok::ImportiereErgebnisse(const wchar_t* pfad) {
    if (!HatPlan()) return false;
    CL8ErgebnisImport imp(*this, Markierung());
    return Importiere(pfad, {MaxErgebnisse, false, true}, Schritte(imp));
}
