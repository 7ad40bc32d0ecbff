// Was Aufbau und Abgleich des OpenligaDB-Plans gemeinsam brauchen: den Abruf eines Spieltags, die Tore
// eines Dienstspiels als Torliste und die Tageszahl, mit der beide Daten vergleichen. Nur für
// OpenligaDok*.cpp.
#pragma once

#include "app/openliga/OpenligaDienst.h"
#include "app/shell/OpenligaDaten.h"
#include "app/shell/RndHRPartie.h"
#include "app/shell/TurnierUmgebung.h"

#include "gantrel/base/KvStringW.h"

namespace oldok {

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

// Höchstens die ersten n Zeichen.
KvStringW Links(const KvStringW& text, size_t n);
// Eine Dezimalzahl am Anfang des Texts, 0 ohne.
int Zahl(const KvStringW& text);
// "/getmatchdata/" + Ligapfad + "/" + Spieltag holen und lesen; false, wenn Abruf oder Lesen scheiterten.
bool HoleSpieltag(const KvStringW& ligaPfad, const KvStringW& orderId, KvArray<matcholgdb>& spiele);
bool HoleSpieltag(const KvStringW& ligaPfad, int orderId, KvArray<matcholgdb>& spiele);
// Ersetzt die Torliste durch die Tore des Dienstspiels, nach Spielstand geordnet und mit Seiten. Der Aufbau
// schreibt die Minute als "´23", der Abgleich als "23".
void UebernimmTore(const matcholgdb& spiel, RndHRPartie& partie, bool aufbau);
// Ein Tag als fortlaufende Zahl für Laufprüfung und Abgleich: jeder Monat zählt 31 Tage, jedes Jahr 12
// Monate. Mit 365 Tagen je Jahr läge der 31.12. hinter dem 1.1. des nächsten Jahres.
inline int Tageszahl(int jahr, int monat, int tag) { return (jahr * 12 + monat) * 31 + tag; }

} // namespace oldok
