// Bausteine der Regeln, nach denen der Assistent ein neues Turnier annimmt. Die Regeln selbst stehen in der
// Beschreibung jeder Art (ModusBeschreibung::Pruefe); was mehrere Arten gleich prüfen, steht hier.
#pragma once

#include "app/shell/kinds/ModusEinstellungen.h"

#include "gantrel/base/KvStringW.h"

namespace neuesturnier {

// Schreibt Meldung und Überschrift; immer false, damit eine Regel "return Ablehnen(...)" sagen kann.
bool Ablehnen(KvStringW& text, KvStringW& titel, const wchar_t* meldung, const wchar_t* ueberschrift);
// Höchstens max Teilnehmer.
bool PruefeHoechstens(const ModusEinstellungen& e, int max, const wchar_t* meldung,
                      const wchar_t* ueberschrift, KvStringW& text, KvStringW& titel);
// Gruppen: höchstens 32, 2 bis proGruppe Teilnehmer je Gruppe (ohne Gruppen: unendlich viele), höchstens 256
// Teilnehmer insgesamt.
bool PruefeGruppen(const ModusEinstellungen& e, int proGruppe, KvStringW& text, KvStringW& titel);

} // namespace neuesturnier
