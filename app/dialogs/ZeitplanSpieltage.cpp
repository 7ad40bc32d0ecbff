/*
 * Supplies the match day list, the rows of one match day and the CSV import rules for the schedule
 * dialogs.
 */
#include "app/dialogs/ZeitplanSpieltage.h"

#include "app/shell/records/DelPartie.h"
#include "app/shell/records/Teilnehmer.h"

std::vector<ZeitplanRunde> zeitplan::Spieltage(int anzahl) {
    std::vector<ZeitplanRunde> runden;
    for (int d = 0; d < anzahl; ++d) {
        KvStringW name;
        name.Format(L"Spieltag %d", d + 1);
        // The label counts from 1, the data value from 0: "Spieltag 3" carries 2.
        runden.push_back({name, d});
    }
    return runden;
}

std::vector<ZeitplanZeile> zeitplan::SpieltagZeilen(DELSpieltage* tag) {
    std::vector<ZeitplanZeile> zeilen;
    // A null tag ends the loop before any access and gives an empty list.
    for (int m = 0; tag && m < tag->Partien.GetAnzahlElemente(); ++m) {
        DelPartie& p = tag->Partien[m];
        ZeitplanZeile z;
        z.Nummer = m + 1;
        if (p.Heim) z.Heim = p.Heim->Name;
        if (p.Gast) z.Gast = p.Gast->Name;
        // Points into the match day itself, which must therefore outlive the rows.
        z.Anstoss = {&p.AnstossBekannt, &p.Anstoss};
        zeilen.push_back(z);
    }
    return zeilen;
}

ZeitplanImportRegeln zeitplan::SpieltagRegeln(int anzahlSpieltage) {
    ZeitplanImportRegeln r;
    r.Schema = ZeitplanSchema::Abschnitte;
    r.Kopf = L"Liga";
    r.Abschnitt = L"Spieltag";
    r.AnzahlAbschnitte = anzahlSpieltage;
    return r;
}
