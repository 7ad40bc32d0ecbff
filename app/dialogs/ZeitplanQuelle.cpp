/*
 * Writes kick-off times and masks into a tournament's schedule as one operation per batch, and
 * builds the names and numbers of the rounds. SetzeAnstoesse and SetzeMasken pass their steps as a
 * lambda to AlsEineOperation, which lets a tournament document bundle them or, for another
 * document, runs them and sets the change mark itself. SchreibeAnstoss does the writing through
 * pointers into the match records, so these must stay valid for the whole batch.
 */
#include "app/dialogs/ZeitplanQuelle.h"

#include "app/shell/kinds/TurnierDokument.h"
#include "app/shell/views/DialogFelder.h"

#include "gantrel/base/KvTime.h"
#include "gantrel/window/KvDokument.h"

#include <string_view>

namespace {

// Die Schritte als eine Operation des Dokuments der Quelle: ein Turnierdokument markiert sich und meldet
// einmal, was sich änderte; ein anderes Dokument (ohne Beobachter) bekommt nur die Marke.
template <class Schritte> bool AlsEineOperation(KvDokument* dok, Schritte&& schritte) {
    // A null document also fails this cast: the steps then still run, but nothing is marked as
    // changed.
    if (auto* turnier = dynamic_cast<TurnierDokument*>(dok))
        return turnier->AendereZusammen(aenderung::Plan, schritte);
    const bool geaendert = schritte();
    if (geaendert && dok) dok->SetAenderungsStatus(1);
    return geaendert;
}

} // namespace

bool ZeitplanQuelle::SetzeAnstoesse(const std::vector<ZeitplanSetzung>& setzungen, bool mitWochentag) {
    return AlsEineOperation(Dokument(), [&] {
        bool geaendert = false;
        // The write stands left of the || on purpose: the other way round, the first change would
        // short-circuit the rest and later kick-offs would not be written.
        for (const ZeitplanSetzung& s : setzungen)
            geaendert = zeitplan::SchreibeAnstoss(s, mitWochentag) || geaendert;
        return geaendert;
    });
}

bool ZeitplanQuelle::SetzeMasken(long long eintragDaten, const std::vector<long long>& zeilenDaten,
                                 bool maskieren) {
    // Was Maskiere ändert, melden die Operationen des Dokuments, die es ruft; ihr eigenes Ergebnis zählt
    // auch Spiele, die schon so standen.
    return AlsEineOperation(Dokument(), [&] {
        Maskiere(eintragDaten, zeilenDaten, maskieren);
        return false;
    });
}

namespace zeitplan {

bool SchreibeAnstoss(const ZeitplanSetzung& s, bool mitWochentag) {
    // An empty target stands for a match that does not exist; it is skipped and does not count as
    // a change.
    if (!s.Ziel) return false;
    tm& t = *s.Ziel.Zeit;
    const tm vorher = t;
    // Read before the flag is set below, since becoming known counts as a change even if date and
    // time stay equal.
    const bool warBekannt = *s.Ziel.Bekannt;
    t.tm_min = s.Minute;
    t.tm_hour = s.Stunde;
    t.tm_mday = s.Tag;
    // Month and year are stored unconverted, unlike the usual tm convention: March 2025 is 3 and
    // 2025, not 2 and 125. Code that passes this tm to the C library has to convert first.
    t.tm_mon = s.Monat;
    t.tm_year = s.Jahr;
    if (mitWochentag)
        t.tm_wday = KvXGetWochentag(static_cast<unsigned>(s.Tag), static_cast<unsigned>(s.Monat),
                                    static_cast<unsigned>(s.Jahr));
    *s.Ziel.Bekannt = true;
    // Covers just the fields written above; the weekday can only differ when mitWochentag is set.
    return !warBekannt || t.tm_min != vorher.tm_min || t.tm_hour != vorher.tm_hour ||
           t.tm_mday != vorher.tm_mday || t.tm_mon != vorher.tm_mon || t.tm_year != vorher.tm_year ||
           t.tm_wday != vorher.tm_wday;
}

// ---------------------------------------------------------------------------------------------
// Namen und Nummern der Rundenauswahl

std::vector<KvStringW> JgJRundenNamen(bool rueckrunde, int runden) {
    std::vector<KvStringW> namen;
    KvStringW name;
    if (!rueckrunde) {
        for (int r = 1; r <= runden; ++r)
            namen.push_back(name.Format(L"Runde %d", r));
        return namen;
    }
    // With 34 rounds hin is 17, and k = 17 gives "Rückrunde 1(Runde 18)". An odd count puts the
    // extra round into the second half.
    const int hin = runden / 2;
    for (int r = 1; r <= hin; ++r)
        namen.push_back(name.Format(L"Hinrunde %d", r));
    for (int k = hin; k < runden; ++k)
        namen.push_back(name.Format(L"Rückrunde %d(Runde %d)", k - hin + 1, k + 1));
    return namen;
}

KvStringW GruppenName(int g) {
    KvStringW name;
    // From 26 on two letters are used: 26 gives "AA", 51 "AZ" and 52 "BA". The scheme reaches "ZZ"
    // at 701.
    if (g < 26)
        name.Format(L"Gruppe %c", static_cast<wchar_t>(L'A' + g));
    else
        name.Format(L"Gruppe %c%c", static_cast<wchar_t>(L'A' + g / 26 - 1),
                    static_cast<wchar_t>(L'A' + g % 26));
    return name;
}

int KORundenErsteNummer(int teilnehmer, int runde) {
    int nummer = 1;
    // Adds the matches of the earlier rounds, half as many each time. For 16 participants and
    // round 2 this is 1 + 8 + 4 = 13; round 0 starts at 1.
    for (int k = 0; k < runde; ++k)
        nummer += teilnehmer >> (k + 1);
    return nummer;
}

void NummeriereKORunde(std::vector<ZeitplanZeile>& zeilen, int teilnehmer, int runde, int runden,
                       bool beimOeffnen) {
    const int erste = KORundenErsteNummer(teilnehmer, runde);
    for (size_t l = 0; l < zeilen.size(); ++l)
        zeilen[l].Nummer = erste + static_cast<int>(l);
    // With 16 participants and 4 rounds, the last round numbers its rows 15 and 16, and 16 gets
    // the suffix. The size test covers a last round with a single match.
    if (!beimOeffnen && runde == runden - 1 && zeilen.size() > 1) zeilen[1].Zusatz = Platz3Zusatz;
}

KvStringW HinRueckRundenName(const KvStringW& name, int d) {
    // Only a view into name, which outlives it here; the results are separate strings.
    const std::wstring_view n(dialogfelder::Roh(name));
    if (n.find(L"Hinspiel") != std::wstring_view::npos) {
        // Counting from the end makes the stage independent of how many rounds come before. With 7
        // entries, index 0 has d = 7 and becomes "Hinspiel Achtelfinale", and index 1 has d = 6
        // and becomes "Rückspiel Achtelfinale". A name without either word, or with a d not listed
        // for its word, is returned unchanged.
        if (d == 7) return KvStringW(L"Hinspiel Achtelfinale");
        if (d == 5) return KvStringW(L"Hinspiel Viertelfinale");
        if (d == 3) return KvStringW(L"Hinspiel Halbfinale");
    } else if (n.find(L"Rückspiel") != std::wstring_view::npos) {
        if (d == 6) return KvStringW(L"Rückspiel Achtelfinale");
        if (d == 4) return KvStringW(L"Rückspiel Viertelfinale");
        if (d == 2) return KvStringW(L"Rückspiel Halbfinale");
    }
    return name;
}

} // namespace zeitplan
