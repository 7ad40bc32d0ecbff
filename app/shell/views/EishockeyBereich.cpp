/*
 * Supplies the docked table with the rows, legend and type of its document. The overrides that
 * need them ask GibTabelle anew and keep nothing between calls; without a document they give null,
 * 0 or empty content.
 */
#include "app/shell/views/EishockeyBereich.h"

#include "app/shell/views/EishockeySpalten.h"

long EishockeyBereich::TabellenBreite(int typ) const {
    return eishockeyspalten::Breite(typ);
}

Tabellenreihe* EishockeyBereich::Reihen() const {
    Tabelle t;
    return GibTabelle(t) ? t.Reihen : nullptr;
}

int EishockeyBereich::AnzahlReihen() const {
    Tabelle t;
    // Without rows the count is 0 whatever Teams says, so nobody counts through a null pointer.
    return GibTabelle(t) && t.Reihen ? t.Teams : 0;
}

tabellenbild::Inhalt EishockeyBereich::BildInhalt() const {
    Tabelle t;
    if (!GibTabelle(t)) return {};
    return eishockeyspalten::Inhalt(t.Reihen, t.Reihen ? t.Teams : 0, t.Typ, t.Legende);
}

bool EishockeyBereich::KlickGesperrt() {
    Tabelle t;
    // Without a document the click is not blocked.
    if (!GibTabelle(t) || !t.Live) return false;
    Melde(NurOhneImport, L"Achtung");
    return true;
}

void EishockeyBereich::SetzeBereich() {
    Tabelle t;
    if (!GibTabelle(t)) return;
    const long legende = t.Legende ? static_cast<long>(t.Legende->GetAnzahlElemente()) : 0;
    SetClientRange(TabellenBreite(t.Typ), eishockeyspalten::BereichHoehe(t.Teams, legende));
}
