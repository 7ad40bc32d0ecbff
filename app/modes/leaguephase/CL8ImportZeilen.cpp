#include "app/modes/leaguephase/CL8ImportZeilen.h"

#include "app/shell/records/EingabeRegeln.h"

using namespace importtext;

namespace cl8import {

bool Leer(std::wstring_view zeile) {
    return Trimme(zeile, L" ,\t\"").empty();
}

KvStringW Name(std::wstring_view feld) {
    KvStringW name = OhneKommas(Trimme(feld, L" ,\""));
    name.Trim(L" ");
    return eingaberegeln::Name(name);
}

namespace {

// Eine Paarungszeile ohne Anführungszeichen an den Enden, Namen gekürzt wie die Teilnehmer. Vier Felder; was
// nach dem vierten steht (eine Notiz), zählt nicht.
bool LesePaarung(std::wstring_view zeile, Spielzeile& s) {
    zeile = Trimme(zeile, L"\r\n\"");
    if (!LeseSpielzeile(zeile, s)) return false;
    s.Heim = Name(std::wstring_view(s.Heim.getData(), s.Heim.getCount()));
    s.Gast = Name(Feld(zeile, 3));
    return s.Heim.getCount() > 0 && s.Gast.getCount() > 0;
}

} // namespace

bool LiesPaarung(Leser& l, std::vector<Paarung>& paarungen, int bis,
                 const std::function<Teilnehmer*(const KvStringW&)>& finde) {
    if (Leer(l.Text())) return l.Beende();
    Paarung pa;
    if (!LesePaarung(l.Text(), pa.Zeit)) return l.Falsch(L"erwartet wird Datum, Uhrzeit, Heim, Gast.");
    pa.Heim = finde(pa.Zeit.Heim);
    pa.Gast = finde(pa.Zeit.Gast);
    const KvStringW grund = eingaberegeln::Seiten(pa.Heim, pa.Gast);
    if (grund.getCount()) return l.Falsch(grund);
    paarungen.push_back(pa);
    return static_cast<int>(paarungen.size()) < bis ? true : l.Beende();
}

} // namespace cl8import
