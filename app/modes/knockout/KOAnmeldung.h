// Die Beschreibung des K.-o.-Baums (Modus 4 und 5, Datei ".ko") in der Tabelle der Turnierarten: Modi und
// Seite des Assistenten, Menü "KO Optionen" und der Titel in den Einstellungen. Beim Zeigen legt die Art die
// Baumansicht als Hauptansicht in den Rahmen und trägt sie als Empfänger der Menübefehle ein.
#pragma once

#include "app/modes/knockout/KOModus.h"
#include "app/resources/KOAnsichtenIds.h"
#include "app/shell/kinds/TurnierArt.h"

// Das Fach der Art in der Tabelle der Arten.
constexpr TurnierSlot SlotKO{3};

void MeldeKOAn();

// Der Baum als K.-o.-Phase eines Wirts (Code 1 einfach, Code 2 doppelt): der Wirt gibt Endung, Reiter und
// Menütitel, der Baum sein Menü; die Marke der Phase hält er selbst in seiner Datei.
constexpr KoPhase KoBaumAlsPhase(int code, const wchar_t* endung, int reiterDaten, const wchar_t* titelNeu,
                                 const wchar_t* titelOffen) {
    return {.Code = code,
            .Ko = SlotKO,
            .Endung = endung,
            .Modus = code == 2 ? kobaum::ModusDoppelt : kobaum::ModusEinfach,
            .PhasenMarke = false,
            .Reiter = L"KO",
            .ReiterDaten = reiterDaten,
            .MenueRessource = IDR_KO_MENUE,
            .MenueTitelNeu = titelNeu,
            .MenueTitelOffen = titelOffen,
            .NurZweierpotenzen = true};
}
