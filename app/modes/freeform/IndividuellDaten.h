// Die Daten des individuellen Plans: Spiele, Runden und Tabellen mit Namen als Seiten, und was das Dokument
// in seiner Datei hält (IndividuellDaten). Das Dokument ändert sie in seinen Operationen; Import und Abgleich
// bekommen sie von ihm in seinen Operationen und buchen darin, gezählt wird danach im Dokument.
#pragma once

#include "app/shell/records/DelPartie.h"
#include "app/shell/records/OpenligaDaten.h"
#include "app/shell/records/Partie.h"
#include "app/shell/records/TabPtzLegende.h"
#include "app/shell/records/Teilnehmer.h"
#include "app/shell/records/Trefferliste.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <ctime>
#include <functional>
#include <vector>

// Ein Eishockeyspiel, dessen Seiten Namen sind.
struct EHPartie {
    KvStringW Heim;
    KvStringW Gast;
    int ToreHeim = 0;
    int ToreGast = 0;
    bool Fertig = false;
    bool Laeuft = false;   // nicht in der Datei
    bool Overtime = false; // höchstens eines von Overtime und Penalty
    bool Penalty = false;
    bool AnstossBekannt = false;
    bool InTabelle = false; // das Ergebnis zählt in den Tabellen
    tm Anstoss{};
    Gdiplus::RectF Rechteck;
    bool TrefferOffen = false;
    bool TrefferAuswahl = false;
    Gdiplus::RectF TrefferRechteck;
    Gdiplus::RectF TrefferKnopf;
    Gdiplus::RectF BildRechteck1; // Tor für Heim dazu
    Gdiplus::RectF BildRechteck2; // Tor für Gast dazu
    int Drittel[DelPartie::AnzahlDrittelwerte] = {};
    KvArray<Trefferliste> Treffer{20};

    // Namen, Stand, Drittel und Tore gehören zu einer Seite; die Marken bleiben.
    void VertauscheSeiten();
};

// Eine Runde: ihr Name (eindeutig unter den Runden ihrer Art) und ihre Spiele in Anzeigefolge.
template <class Spiel> struct IndividuelleRunde {
    KvStringW Name;
    long long KnopfId = 0; // nicht in der Datei
    int Reserviert = 0;
    bool InTabelleVorgabe = true; // was neue Spiele der Runde bekommen; nicht in der Datei
    std::vector<Spiel> Partien;
};
using IndividuelleRnd = IndividuelleRunde<RndPartie>;
using IndividuelleEHRnd = IndividuelleRunde<EHPartie>;

// Eine Zeile einer Tabelle: der Name ihres Teilnehmers. Das Ordnen tauscht nur die Namen; Platz, Kästen und
// Farbe bleiben an der Stelle.
struct InvidTabellenreihe {
    static constexpr int AnzahlZellen = 16;
    static constexpr int ZellenInDatei = 8;
    KvStringW Name;
    int Platz = 1;
    Gdiplus::RectF Reserviert;
    Gdiplus::RectF Box; // in der Tabellenansicht
    Gdiplus::RectF Zellen[AnzahlZellen];
    bool Flag = false;
    int Farbe = -1; // COLORREF des besonderen Platzes, -1 keiner
};

struct IndividuelleTabelle {
    KvStringW Name;
    long long KnopfId = 0; // nicht in der Datei
    std::vector<InvidTabellenreihe> Reihen;
};

// Welche Runden gelten.
enum class RundenArt { Keine, Fussball, Eishockey };

// Wie ein Eishockeyspiel entschieden wurde.
enum class EHEntscheidung { Regulaer, Overtime, Penalty };

struct IndividuellDaten {
    static constexpr int ArtModus = 17;
    std::vector<Teilnehmer> Tln;
    std::vector<IndividuelleTabelle> Tabellen;
    std::vector<IndividuelleEHRnd> EHRunden;
    std::vector<IndividuelleRnd> Runden;
    KvArray<TabPtzLegende> Legende{20};
    int Folge = 0; // Platzierungsfolge, im Modus 3 die Rundenart
    int Modus = ArtModus;
    int PunkteSieg = 0;
    int PunkteRemis = 0;
    int TabellenModus = 0;
    int AktRunde = 0;
    int TabellenBreite = 0, TabellenHoehe = 0;
    int RundenBreite = 0, RundenHoehe = 0;
    EishockeyPunktwerte Eis{0, 0, 0, 0, 0};
    KvStringW Einheit, ReservierterText, Titel, LigaPfad;
    int Halbzeit = 0;
    int Spielzeit = 0;
};

// Was der Plan von OpenligaDB hält, nicht in der Datei: Gruppen und Teams der Liga, die Teams ohne Teilnehmer
// der letzten Prüfung und die Änderungszeiten der Gruppen im Live-Abgleich.
struct IndividuellLigaDaten {
    KvArray<GroupData> Gruppen{20};
    KvArray<KvStringW> Teilnehmer{20};
    KvArray<KvStringW> Abweichungen{20};
    std::vector<tm> AenderungsZeiten;
};

namespace individuell {

// Wie das Dokument meldet oder fragt: Text, Titel, Knöpfe; die Antwort.
using Meldung = std::function<int(const wchar_t*, const wchar_t*, unsigned)>;

// Das Element i von v; null außerhalb.
template <class T> T* Bei(std::vector<T>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? &v[static_cast<size_t>(i)] : nullptr;
}
template <class T> const T* Bei(const std::vector<T>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? &v[static_cast<size_t>(i)] : nullptr;
}

// Derselbe Anstoß (für die Suche eines Spiels): Jahr, Monat, Tag, Stunde und Minute.
inline bool GleicherAnstoss(const tm& a, const tm& b) {
    return a.tm_min == b.tm_min && a.tm_hour == b.tm_hour && a.tm_mday == b.tm_mday && a.tm_mon == b.tm_mon &&
           a.tm_year == b.tm_year;
}

} // namespace individuell
