/*
 * Translates between the stored form of special places, a colour per table row plus a legend that
 * names the colours, and the flat list of place, name and colour that the dialog edits.
 * FuelleListe moves the row colours into such a list, and UebernehmeListe writes a list back into
 * rows and legend. Bearbeite runs both around the dialog on the real rows and reports changes,
 * while FrageListe works on copies and only hands back the edited list.
 */
#include "app/dialogs/Tabellenplatzart.h"

#include "app/dialogs/TabellenDialoge.h"
#include "app/resources/SpielDialogeIds.h"

#include <vector>

namespace tabellenplatzart {

namespace {

// Der erste Legendeneintrag mit dieser Farbe oder dieser Bezeichnung; -1, wenn keiner.
template <class Passt> long long Finde(const KvArray<TabPtzLegende>& legende, Passt passt) {
    for (long long i = 0; i < legende.GetAnzahlElemente(); ++i)
        if (passt(legende[i])) return i;
    return -1;
}

} // namespace

void FuelleListe(Tabellenreihe* reihen, int anzahl, const KvArray<TabPtzLegende>& legende,
                 KvArray<TabPtzLegende>& liste) {
    liste.DeleteAllElemente();
    for (int i = 0; reihen && i < anzahl; ++i) {
        const int farbe = reihen[i].Farbe;
        // -1 marks a row without colour.
        if (farbe == -1) continue;
        // Cleared because UebernehmeListe only colours places found in the list: a place deleted
        // in the dialog thus ends up without colour.
        reihen[i].Farbe = -1;
        const long long k = Finde(legende, [farbe](const TabPtzLegende& e) { return e.Farbe == farbe; });
        if (k < 0 || legende[k].Bezeichnung.getCount() == 0) continue;
        // Places count from 1, so row index 2 becomes place 3.
        liste.AddElement(TabPtzLegende{i + 1, legende[k].Bezeichnung, farbe});
    }
}

void UebernehmeListe(const KvArray<TabPtzLegende>& liste, Tabellenreihe* reihen, int anzahl,
                     KvArray<TabPtzLegende>& legende) {
    // Emptied before liste is read, so the two must not be the same array.
    legende.DeleteAllElemente();
    for (long long i = 0; reihen && i < liste.GetAnzahlElemente(); ++i) {
        const TabPtzLegende& e = liste[i];
        // Keeps the write below inside the rows: with 18 rows, place 20 is skipped and does not
        // reach the legend either.
        if (e.Platz < 1 || e.Platz > anzahl) continue;
        reihen[e.Platz - 1].Farbe = e.Farbe;
        const KvStringW& name = e.Bezeichnung;
        // From "Meister" 1, "Abstieg" 17 and "Abstieg" 18, all three rows get their colour, but
        // the legend keeps only "Meister" with place 1 and "Abstieg" with place 17.
        if (Finde(legende, [&name](const TabPtzLegende& l) { return l.Bezeichnung == name; }) < 0)
            legende.AddElement(e);
    }
}

bool FrageListe(HWND besitzer, const Tabellenreihe* reihen, int anzahl, const KvArray<TabPtzLegende>& legende,
                KvArray<TabPtzLegende>& liste) {
    if (!besitzer) return false;
    const int n = reihen && anzahl > 0 ? anzahl : 0;
    // FuelleListe wipes the colours of the rows it reads, so it gets a copy. With n = 0 the copy
    // is empty, even when reihen is null.
    std::vector<Tabellenreihe> kopie(reihen, reihen + n);
    DialogTabellenplatz dialog(IDD_TABELLENPLATZ);
    FuelleListe(kopie.data(), n, legende, dialog.Legende);
    // Plätze hinter den Zeilen (sie gelten in längeren Tabellen) kennt nur die Legende: sie stehen mit in
    // der Liste, sonst ginge jedes OK über sie hinweg.
    for (long long i = 0; i < legende.GetAnzahlElemente(); ++i)
        if (legende[i].Platz > n && legende[i].Bezeichnung.getCount() > 0) dialog.Legende.AddElement(legende[i]);
    if (dialog.DoModal(besitzer) != IDOK) return false;
    // Assigned only after OK, so the caller's list is untouched otherwise.
    liste = dialog.Legende;
    return true;
}

bool Bearbeite(HWND besitzer, Tabellenreihe* reihen, int anzahl, KvArray<TabPtzLegende>& legende) {
    if (!besitzer || !reihen) return false;
    // Colours and legend are saved up front, because the two conversions below overwrite both.
    std::vector<int> farben;
    for (int i = 0; i < anzahl; ++i)
        farben.push_back(reihen[i].Farbe);
    const KvArray<TabPtzLegende> vorher = legende;
    DialogTabellenplatz dialog(IDD_TABELLENPLATZ);
    FuelleListe(reihen, anzahl, legende, dialog.Legende);
    // Auch nach "Abbrechen" gilt die Liste: sie hält dann genau, was vorher galt.
    dialog.DoModal(besitzer);
    // The rows have been without colours since FuelleListe, so this call must follow whatever the
    // dialog returned.
    UebernehmeListe(dialog.Legende, reihen, anzahl, legende);
    // Comparing the counts first keeps vorher[i] within range in the loop below.
    bool geaendert = vorher.GetAnzahlElemente() != legende.GetAnzahlElemente();
    for (long long i = 0; !geaendert && i < legende.GetAnzahlElemente(); ++i)
        geaendert = vorher[i].Platz != legende[i].Platz ||
                    !(vorher[i].Bezeichnung == legende[i].Bezeichnung) || vorher[i].Farbe != legende[i].Farbe;
    for (int i = 0; !geaendert && i < anzahl; ++i)
        geaendert = farben[i] != reihen[i].Farbe;
    return geaendert;
}

} // namespace tabellenplatzart
