#include "app/modes/leaguephase/CL8PaarungsImport.h"

#include "app/modes/leaguephase/CL8SPTurnierDok.h"
#include "app/shell/records/EingabeRegeln.h"

using namespace importtext;

namespace {

// Eine Paarungszeile ohne Anführungszeichen an den Enden, Namen gekürzt wie die Teilnehmer. Vier Felder; was
// nach dem vierten steht (eine Notiz), zählt nicht.
bool LesePaarung(std::wstring_view zeile, Spielzeile& s) {
    zeile = Trimme(zeile, L"\r\n\"");
    if (!LeseSpielzeile(zeile, s)) return false;
    s.Heim = cl8import::Name(std::wstring_view(s.Heim.getData(), s.Heim.getCount()));
    s.Gast = cl8import::Name(Feld(zeile, 3));
    return s.Heim.getCount() > 0 && s.Gast.getCount() > 0;
}

} // namespace

bool CL8PaarungsImport::Lies(Leser& l, std::vector<Satz>& paarungen) {
    if (cl8import::Leer(l.Text())) return l.Beende();
    Satz pa;
    if (!LesePaarung(l.Text(), pa.Zeit)) return l.Falsch(L"erwartet wird Datum, Uhrzeit, Heim, Gast.");
    pa.Heim = m_Dok.FindeTeilnehmer(pa.Zeit.Heim);
    pa.Gast = m_Dok.FindeTeilnehmer(pa.Zeit.Gast);
    const KvStringW grund = eingaberegeln::Seiten(pa.Heim, pa.Gast);
    if (grund.getCount()) return l.Falsch(grund);
    pa.Nr = m_Zeilen++;
    if (Bucht(pa))
        paarungen.push_back(pa);
    else
        l.Uebergehe();
    return m_Zeilen < m_Plaetze ? true : l.Beende();
}
