// Änderungsprüfung eines Spieltags und Auswertung eines Spiels.
#include "app/openliga/OpenligaDienst.h"

#include "app/openliga/AntwortText.h"
#include "app/openliga/OpenligaLeserHilfe.h"

#include <initializer_list>

namespace {

bool Enthaelt(const KvStringW& text, std::initializer_list<const wchar_t*> woerter) {
    for (const wchar_t* wort : woerter)
        if (text.Find(wort) != KvStringW::npos) return true;
    return false;
}

// Vom Jahr bis zur Sekunde, die erste Abweichung entscheidet.
bool Spaeter(const tm& a, const tm& b) {
    // Equal stamps fall through to false, so an unchanged time is not later. For 2 May 10:00
    // against 1 May 23:00 of the same year, the day decides and the hours are never compared.
    for (int tm::*feld : KalenderFelder)
        if (a.*feld != b.*feld) return a.*feld > b.*feld;
    return false;
}

// Only raises the value, so the order of entries does not matter: scores 1, 2, 1 leave 2.
void Erhoehe(int& tore, int auf) {
    if (auf > tore) tore = auf;
}

// Ergebnisse, die den Endstand tragen; halbzeitliche Stände zählen nicht.
bool ZaehltFuerEndstand(const KvStringW& name) {
    return Enthaelt(name, {L"Verlängerung", L"Verlaengerung", L"Nachspiel", L"Elfmeter", L"Penalty", L"Overtime",
                           L"Endergebnis", L"3.Drittel"});
}

} // namespace

// A false result can mean "not newer" or "no usable answer"; abgerufen tells them apart, being
// true only once a time was read. The stored stamp is not changed here, the caller passes neu to
// SpeichereAenderungsDatum for that.
bool OpenligaDienst::PruefeLetzteAenderung(const KvStringW& url, tm& neu, const tm& gespeichert, bool& abgerufen,
                                           KvStringW* meldung) {
    abgerufen = false;
    KvStringA antwort;
    if (!HoleJsonVonOpenliga(url, antwort)) return false;
    AntwortText t(antwort);
    AntwortWert wurzel;
    if (!openligaleser::PruefeWurzel(t, wurzel, meldung)) return false;
    // Parsed into a local, so neu keeps its old value when the answer holds no readable time.
    tm zeit{};
    if (!t.Datum(wurzel, zeit, true)) {
        if (wurzel.art == AntwortWert::Objekt) return openligaleser::MeldeFehlerobjekt(t, wurzel, meldung);
        return openligaleser::Melde(meldung, L"OpenligaDB hat keine lesbare Änderungszeit geliefert.");
    }
    abgerufen = true;
    neu = zeit;
    return Spaeter(neu, gespeichert);
}

// Copies just the calendar fields that Spaeter compares; the remaining tm members of gespeichert
// stay as they were.
void OpenligaDienst::SpeichereAenderungsDatum(const tm& neu, tm& gespeichert) {
    for (int tm::*feld : KalenderFelder) gespeichert.*feld = neu.*feld;
}

// Takes the highest score per team from goals and counting results, and gathers the two flags from
// their texts. It also hands each named goal to ErfasseImportTor, even when the goal list has no
// say in the score.
bool OpenligaDienst::WerteOpenligaPartieAus(const matcholgdb& spiel, int& toreHeim, int& toreGast, bool& elfmeter,
                                            bool& verlaengerung) {
    toreHeim = toreGast = 0;
    elfmeter = verlaengerung = false;
    // Die Torliste eines beendeten Spiels enthält mitunter falsche Einträge (ein Stand, der nie
    // bestand); liegt ein zählendes Ergebnis vor, trägt es allein den Endstand.
    bool ergebnisEntscheidet = false;
    for (long long i = 0; i < spiel.matchResults.GetAnzahlElemente(); ++i)
        ergebnisEntscheidet = ergebnisEntscheidet || ZaehltFuerEndstand(spiel.matchResults[i].resultName);
    // Until the match is finished, both sources count. With goals up to 2:1 and an "Endergebnis"
    // of 1:1, a running match gives 2:1, a finished one 1:1.
    ergebnisEntscheidet = ergebnisEntscheidet && spiel.matchIsFinished;

    for (long long i = 0; i < spiel.goals.GetAnzahlElemente(); ++i) {
        const goalsoldb& tor = spiel.goals[i];
        if (!ergebnisEntscheidet) {
            Erhoehe(toreHeim, tor.scoreTeam1);
            Erhoehe(toreGast, tor.scoreTeam2);
        }
        if (Enthaelt(tor.comment, {L"Elfmeter", L"Penalty"})) elfmeter = true;
        if (Enthaelt(tor.comment, {L"Overtime", L"Verlängerung", L"Verlaengerung", L"Nachspiel"}))
            verlaengerung = true;
        if (tor.goalGetterName.getCount() > 0) ErfasseImportTor(tor.goalGetterName, tor.goalID);
    }
    for (long long i = 0; i < spiel.matchResults.GetAnzahlElemente(); ++i) {
        const matchResultsoldb& e = spiel.matchResults[i];
        // Several counting results are merged per team: 1:1 as "Endergebnis" and 2:1 after
        // "Verlängerung" give 2:1.
        if (!ZaehltFuerEndstand(e.resultName)) continue;
        Erhoehe(toreHeim, e.pointsTeam1);
        Erhoehe(toreGast, e.pointsTeam2);
        // The first match wins, so a name containing both "Verlängerung" and "Elfmeter" sets only
        // verlaengerung here. A plain "Endergebnis" sets neither flag.
        if (Enthaelt(e.resultName, {L"Verlängerung", L"Verlaengerung", L"Nachspiel"})) verlaengerung = true;
        else if (Enthaelt(e.resultName, {L"Elfmeter", L"Penalty"})) elfmeter = true;
        else if (Enthaelt(e.resultName, {L"Overtime"})) verlaengerung = true;
    }
    return true;
}
