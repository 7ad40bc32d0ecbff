#include "app/shell/kinds/GruppenImport.h"

#include "app/shell/kinds/ImportText.h"
#include "app/shell/records/Teilnehmer.h"

#include "gantrel/window/KvDateiWahl.h"

using namespace importtext;

bool gruppenimport::LeseMannschaften(const KvStringW& text, int maxAnzahl, int grenze, std::vector<KvStringW>& namen,
                                     int& nr, KvStringW& grund) {
    KvArray<Zeile> zeilen;
    ZerlegeZeilen(text, zeilen);
    if (zeilen.GetAnzahlElemente() == 0 || Trimme(Feld(zeilen[0].Text, 0), L" ") != L"Mannschaften" ||
        Trimme(Feld(zeilen[0].Text, 1), L" ").empty()) {
        nr = zeilen.GetAnzahlElemente() ? zeilen[0].Nummer : 1;
        grund = L"die erste Zeile muss \"Mannschaften,Anzahl\" lauten";
        return false;
    }
    const int anzahl = Zahl(Feld(zeilen[0].Text, 1));
    if (maxAnzahl >= 0 && (anzahl < 0 || anzahl > maxAnzahl)) {
        nr = zeilen[0].Nummer;
        grund.Format(L"%d Teilnehmer, der Plan hat %d", anzahl, maxAnzahl);
        return false;
    }
    for (long long i = 1; i < zeilen.GetAnzahlElemente() && static_cast<int>(namen.size()) < grenze; ++i) {
        KvStringW name = OhneKommas(Trimme(zeilen[i].Text, L" \t"));
        namen.push_back(name.Trim(L" ").left(32));
    }
    return true;
}

bool gruppenimport::UebernimmNamen(Teilnehmer* feld, const std::vector<KvStringW>& namen, bool mitMarke) {
    bool geaendert = false;
    for (size_t i = 0; feld && i < namen.size(); ++i) {
        Teilnehmer& t = feld[i];
        if (t.Name == namen[i] && (!mitMarke || !t.Flag) && t.ImageListName.getCount() == 0 && t.IndexIcon == -1)
            continue;
        t.Name = namen[i];
        if (mitMarke) t.Flag = false;
        t.ImageListName = L"";
        t.IndexIcon = -1;
        geaendert = true;
    }
    return geaendert;
}

bool WaehleGruppenImport(HWND besitzer, KvStringW& pfad) {
    const COMDLG_FILTERSPEC typen[] = {{L"Turnier als csv", L"*.csv"}};
    return KvXWaehleOeffnen(besitzer, typen, 1, L"csv", pfad);
}
