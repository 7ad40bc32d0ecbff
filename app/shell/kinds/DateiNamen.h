// Dateinamen rund um eine Turnierdatei: die Endung einer Datei (sie wählt die Art), der Name einer Datei
// neben ihr mit anderer Endung (Begleitdatei einer K.-o.-Phase, Seitendatei ".fly") und ob es eine Datei
// gibt. Sie kennen keine Art; die Tabelle der Arten und die Begleitdateien bauen darauf.
//
// Alle Namen entstehen aus dem Dateinamen, nicht aus dem letzten Punkt des ganzen Pfads: ein Punkt im
// Namen eines Ordners ("Saison.2024\Turnier") darf nichts ändern.
#pragma once

#include "gantrel/base/KvStringW.h"

// Die Endung des Dateinamens in Kleinbuchstaben, ohne Punkt; leer, wenn der Name keinen Punkt hat.
KvStringW DateiEndung(const KvStringW& pfad);
// Der Pfad mit dem Dateinamen bis einschließlich seines letzten Punkts, dahinter endung (ohne Punkt). Ein
// Name ohne Punkt bekommt ".endung" angehängt.
KvStringW BegleitDateiName(const KvStringW& pfad, const wchar_t* endung);
// Die Datei gibt es nicht (auch ihr Ordner nicht). Eine Datei, die nur gesperrt oder unlesbar ist, fehlt
// nicht: das sagt dann ihr Leser.
bool DateiFehlt(const KvStringW& pfad);
