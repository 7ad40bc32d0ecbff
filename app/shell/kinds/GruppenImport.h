// Was die Teilnehmerimporte der Gruppenarten gleich lesen: "Mannschaften,Anzahl", dann ein Name je Zeile
// in der Folge der Teilnehmerliste (Gruppe für Gruppe). Kommas im Namen fallen weg, Leerzeichen an den Enden
// auch, ein Name hat höchstens 32 Zeichen; Zeilen dürfen mit CR LF, CR oder LF enden.
#pragma once

#include "app/shell/kinds/ImportText.h"

#include "gantrel/base/KvStringW.h"

#include <windows.h>

#include <functional>
#include <utility>
#include <vector>

struct Teilnehmer;

namespace gruppenimport {

// Der Zeilenleser der Teilnehmerdatei für das Importgerüst; maxAnzahl >= 0 verlangt eine Anzahl von 0 bis
// maxAnzahl im Kopf. Höchstens grenze Namen werden genommen, der Rest der Datei zählt nicht.
importtext::Import<KvStringW> MannschaftenImport(int maxAnzahl, int grenze);

// Gibt den ersten namen.size() Teilnehmern von feld ihre Namen und nimmt ihr Logo (mitMarke: auch die Marke);
// true, wenn sich dabei etwas änderte.
bool UebernimmNamen(Teilnehmer* feld, const std::vector<KvStringW>& namen, bool mitMarke);

// Die Namenszeilen Zeile für Zeile (den Kopf liest MannschaftenImport): Zeile k + 2 benennt Teilnehmer k von
// feld, sobald sie gelesen ist. Eine leere Zeile (auch die leere Zeile einer CR-LF-Datei) oder der letzte
// Teilnehmer beendet die Liste; was danach steht, zählt nicht. Mit alleNoetig ist eine leere Zeile vor dem
// letzten Teilnehmer ein Fehler in ihrer Zeile. geaendert() meldet jeden Namen, der sich änderte.
class NamenZeilen {
public:
    using Satz = KvStringW;
    static constexpr importtext::Buchung Weise = importtext::Buchung::Zeilenweise;
    NamenZeilen(Teilnehmer* feld, int anzahl, bool mitMarke, std::function<void()> geaendert,
                bool alleNoetig = false)
        : m_Feld(feld), m_Anzahl(anzahl), m_MitMarke(mitMarke), m_AlleNoetig(alleNoetig),
          m_Meldung(std::move(geaendert)) {}

    bool Lies(importtext::Leser& l, std::vector<KvStringW>& namen);
    bool Buche(std::vector<KvStringW>& namen);

    int Anzahl() const { return m_Anzahl; }
    int Gebucht() const { return m_Gebucht; }
    bool Geaendert() const { return m_Geaendert; }
    // Eine leere Zeile vor dem letzten Teilnehmer hielt an (alleNoetig; schon gemeldet).
    bool Angehalten() const { return m_Angehalten; }
    // Die Zeile nach dem letzten Namen: dort fehlt der nächste.
    int NaechsteZeile() const { return m_Zeile + 1; }

private:
    Teilnehmer* m_Feld;
    int m_Anzahl;
    bool m_MitMarke;
    bool m_AlleNoetig;
    std::function<void()> m_Meldung;
    int m_Gelesen = 0;
    int m_Gebucht = 0;
    int m_Zeile = 1;
    bool m_Geaendert = false;
    bool m_Angehalten = false;
};

} // namespace gruppenimport

// Die Importdatei beider Gruppenarten wählen ("Turnier als csv"); false bei Abbruch.
bool WaehleGruppenImport(HWND besitzer, KvStringW& pfad);
