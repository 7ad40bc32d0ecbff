/*
 * Turns the matches of a round into rows for the schedule dialog and sets the rules for its CSV
 * import.
 */
#include "app/dialogs/ZeitplanSatz.h"

#include "app/shell/records/Satz.h"
#include "app/shell/records/Teilnehmer.h"

std::vector<ZeitplanZeile> zeitplan::SatzZeilen(SatzJgJRunden& runde) {
    std::vector<ZeitplanZeile> zeilen;
    for (long long l = 0; l < runde.Partien.GetAnzahlElemente(); ++l) {
        SatzJgJRundenPartie& p = runde.Partien[l];
        ZeitplanZeile z;
        z.Stil = ZeitplanStil::Zeit;
        z.Nummer = static_cast<int>(l) + 1;
        z.Heim = p.Heim ? p.Heim->Name : KvStringW(L"");
        z.Gast = p.Gast ? p.Gast->Name : KvStringW(L"");
        // The row holds addresses, not copies, so the round must outlive it and its Partien must
        // not move while rows are in use.
        z.Anstoss = {&p.AnstossBekannt, &p.Anstoss};
        zeilen.push_back(z);
    }
    return zeilen;
}

ZeitplanImportRegeln zeitplan::SatzImportRegeln() {
    ZeitplanImportRegeln regeln;
    regeln.Schema = ZeitplanSchema::ZeilenLF;
    regeln.Kuerze32 = true;
    regeln.MitWochentag = false;
    return regeln;
}
