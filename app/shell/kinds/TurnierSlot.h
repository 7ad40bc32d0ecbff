// TurnierSlot: das Fach eines Dokuments, sein Platz in der Tabelle der Arten. Über das Fach erreichen sich
// die Arten (Dokument und Ansichten). Die Shell kennt nur, wie viele Fächer es gibt: welches Fach eine Art
// hat, nennt ihre Anmeldung (constexpr TurnierSlot ...{n}), und dass sich keine zwei Arten eines teilen,
// prüft die eine Stelle, an der das Programm zusammengesetzt wird.
#pragma once

enum TurnierSlot : int { AnzahlSlots = 16 };
