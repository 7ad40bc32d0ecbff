// Was jeder Plan aus einer OpenligaDB-Liga braucht, der eigene OpenligaDB-Plan wie Jeder gegen Jeden: den
// Abruf eines Spieltags, die Tore eines Dienstspiels als Torliste und die Tages- und Minutenzählung, mit der
// Laufprüfung und Abgleich Anstoß und Uhr vergleichen.
#pragma once

#include "app/openliga/OpenligaDienst.h"
#include "app/shell/records/Kalender.h"
#include "app/shell/records/Trefferliste.h"
#include "app/shell/kinds/TurnierUmgebung.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <ctime>

namespace openligaspieltag {

// Torschützennamen werden auf diese Länge gekürzt.
constexpr size_t MaxTorschuetzenLaenge = 40;

// Die Tore eines Abrufs gehen über die Umgebung in den Torschützenspeicher.
class ImportDienst : public OpenligaDienst {
public:
    explicit ImportDienst(TurnierUmgebung* umgebung) : m_pUmgebung(umgebung) {}

protected:
    void ErfasseImportTor(const KvStringW& name, int torId) override {
        if (m_pUmgebung) m_pUmgebung->ErfasseImportTor(name, torId);
    }

private:
    TurnierUmgebung* m_pUmgebung;
};

// "/getmatchdata/" + Ligapfad + "/" + Spieltag holen und lesen; false, wenn Abruf oder Lesen scheiterten.
// Eine Antwort, die sich nicht lesen lässt, beanstandet der laufende Durchgang mit der Meldung des Lesers.
bool HoleSpieltag(const KvStringW& ligaPfad, int orderId, KvArray<matcholgdb>& spiele);
// Die Meldung eines Lesers an den laufenden Durchgang (ohne Durchgang geht sie verloren).
void MeldeLesefehler(const KvStringW& meldung);
// Ersetzt die Torliste durch die Tore des Dienstspiels, nach Spielstand geordnet und mit Seiten. Mit
// akzentMinute steht die Minute als "´23" (so baut der OpenligaDB-Plan auf), sonst als "23".
void UebernimmTore(const matcholgdb& spiel, KvArray<Trefferliste>& treffer, bool akzentMinute = false);
// Übernimmt den Anstoß eines Dienstspiels bis auf die Minute; Wochentag und Sekunde bleiben, wie sie waren.
void UebernimmAnstoss(const matcholgdb& spiel, tm& anstoss);
// Ein Tag als fortlaufende Zahl (kalender::Tageszahl).
using kalender::Tageszahl;
// Die Minute seit 1601 für einfache Kalenderwerte (Monat 1 bis 12, volles Jahr); false für ein ungültiges
// Datum. Ein Spiel läuft in echten Minuten, auch über Mitternacht und Monatsende.
bool Minuten(int jahr, int monat, int tag, int stunde, int minute, long long& ergebnis);
inline bool Minuten(const tm& z, long long& ergebnis) {
    return Minuten(z.tm_year, z.tm_mon, z.tm_mday, z.tm_hour, z.tm_min, ergebnis);
}
inline bool Minuten(const SYSTEMTIME& z, long long& ergebnis) {
    return Minuten(z.wYear, z.wMonth, z.wDay, z.wHour, z.wMinute, ergebnis);
}

} // namespace openligaspieltag
