// CL8TeilnehmerImport: "Mannschaften,36", dann die 36 Namen; Zeile k benennt Teilnehmer k, eine leere Zeile
// davor hält an. Ein Name, der schon weiter oben in der Liste stand, hält an. Erst mit dem 36. Namen gilt die
// Liste als importiert.
#pragma once

#include "app/modes/leaguephase/CL8Daten.h"
#include "app/shell/kinds/ImportText.h"

#include "gantrel/base/KvStringW.h"

#include <functional>
#include <vector>

class CL8TeilnehmerImport {
public:
    using Satz = KvStringW;
    static constexpr importtext::Buchung Weise = importtext::Buchung::Zeilenweise;
    // geaendert(was) markiert jede gebuchte Zeile am Dokument.
    CL8TeilnehmerImport(CL8Daten& d, std::function<void(unsigned)> geaendert)
        : m_D(d), m_Geaendert(std::move(geaendert)) {}

    bool Kopf(importtext::Leser& l);
    bool Lies(importtext::Leser& l, std::vector<KvStringW>& namen);
    bool Buche(std::vector<KvStringW>& namen);

    int Gebucht() const { return static_cast<int>(m_Namen.size()); }
    // Die Zeile nach dem letzten Namen: dort fehlt der nächste.
    int NaechsteZeile() const { return m_Zeile + 1; }
    bool Angehalten() const { return m_Angehalten; }

private:
    CL8Daten& m_D;
    std::function<void(unsigned)> m_Geaendert;
    std::vector<KvStringW> m_Namen;
    int m_Zeile = 1;
    bool m_Angehalten = false;
};
