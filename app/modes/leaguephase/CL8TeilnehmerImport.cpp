#include "app/modes/leaguephase/CL8TeilnehmerImport.h"

#include "app/modes/leaguephase/CL8ImportZeilen.h"
#include "app/shell/kinds/DokumentBeobachter.h"

using namespace importtext;
using cl8import::Leer;

bool CL8TeilnehmerImport::Kopf(Leser& l) {
    while (l.Nimm() && Leer(l.Text())) {
    }
    const std::wstring_view kopf = l.Index() < l.Anzahl() ? l.Text() : std::wstring_view();
    m_Zeile = l.Nummer();
    if (!(Text(Trimme(Feld(kopf, 0), L" ")) == L"Mannschaften") ||
        Text(Trimme(Feld(kopf, 1), L" ")) != KvStringW(L"36")) {
        m_Angehalten = true;
        return l.Falsch(L"die erste Zeile muss \"Mannschaften,36\" sein.");
    }
    return true;
}

// Eine leere Zeile vor dem 36. Namen beendet die Liste zu früh: ein Fehler in ihrer Zeile, die Namen davor
// bleiben. Ganz leere Zeilen gibt der Leser nicht weiter; sie stehen als Lücke in den Nummern.
bool CL8TeilnehmerImport::Lies(Leser& l, std::vector<KvStringW>& namen) {
    const bool luecke = l.Nummer() > m_Zeile + 1;
    if (luecke || Leer(l.Text())) {
        m_Angehalten = true;
        return l.Falsch(luecke ? m_Zeile + 1 : l.Nummer(), L"es fehlen Namen; nötig sind 36.");
    }
    const KvStringW name = cl8import::Name(l.Text());
    for (const KvStringW& schon : m_Namen)
        if (schon == name) {
            m_Angehalten = true;
            return l.Falsch(L"der Name steht zweimal in der Liste.");
        }
    m_Zeile = l.Nummer();
    namen.push_back(name);
    return m_Namen.size() + 1 < CL8Daten::AnzahlTeilnehmer ? true : l.Beende();
}

// Der Teilnehmer der Zeile bekommt seinen Namen; die Spiele behalten ihre Teilnehmer.
bool CL8TeilnehmerImport::Buche(std::vector<KvStringW>& namen) {
    for (KvStringW& name : namen) {
        if (m_Namen.size() >= CL8Daten::AnzahlTeilnehmer) break;
        Teilnehmer& t = m_D.Tln[m_Namen.size()];
        t.Name = name;
        t.Flag = false;
        t.IndexIcon = -1;
        t.ImageListName = L"";
        m_Namen.push_back(name);
    }
    if (m_Namen.size() == CL8Daten::AnzahlTeilnehmer) m_D.TeilnehmerImportiert = true;
    m_Geaendert(aenderung::Namen | aenderung::Plan | aenderung::Tabelle);
    return true;
}
