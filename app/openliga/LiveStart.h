// LiveStart: was eine Art zum Start ihres Live-Abgleichs beiträgt. Der Ablauf steht einmal in
// LiveDokument::StarteLive: die Liga (Rückfrage "Eintrag vorhanden" oder Ligawahl), die Teamprüfung mit dem
// Abweichungsbericht ("Spielplan"), die Gruppen der Liga, der Start der K.-o.-Phase, der erste Abgleich und
// was danach noch geprüft wird; eingeschaltet wird erst, wenn das gelang. Ein Start, der nicht einschaltet,
// markiert eine neu gewählte Liga und sagt die Meldung seines Durchgangs.
#pragma once

#include "app/openliga/OpenligaSpieltag.h"
#include "app/shell/kinds/DokumentBeobachter.h"
#include "app/shell/kinds/KoAbgleich.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <functional>

struct LiveStart {
    // Wann eine Meldung des Durchgangs den Start nach einem Schritt beendet.
    enum class Halt { Nie, Fehlschlag, Meldung };

    // Der Ligapfad des Dokuments (eine andere Liga nach der Wahl markiert das Dokument).
    const KvStringW* liga = nullptr;
    // Wählt die Liga (mit Rückfrage nach der letzten); false: kein Start, ohne Meldung.
    std::function<bool()> waehleLiga;
    // Holt die Gruppen der Liga. Leer: die Art holt sie nicht hier.
    std::function<void()> holeGruppen;
    // Die Gruppen kommen vor der Teamprüfung (sonst danach).
    bool gruppenZuerst = false;
    Halt gruppenHalt = Halt::Meldung;
    // Die Teamprüfung: true, wenn die Teams passen; sonst zählt fehlend die Abweichungen und fremde nennt
    // die Teams der Liga, die nicht angemeldet sind.
    std::function<bool(int& fehlend)> pruefeTeams;
    const KvArray<KvStringW>* fremde = nullptr;
    Halt teamsHalt = Halt::Meldung;
    // Startet die K.-o.-Phase (sie hat ihren eigenen Durchgang); true, wenn sie läuft. Leer: keine.
    std::function<bool()> starteKo;
    // starteKo für eine K.-o.-Phase über KoAbgleich: sie bekommt die Liga und deren Endrunden-Gruppen, wie
    // sie beim Start stehen. Leer ohne ko.
    static std::function<bool()> KoPhase(KoAbgleich* ko, const KvStringW& liga,
                                         const KvArray<GroupData>& gruppen, const SYSTEMTIME& jetzt) {
        if (!ko) return {};
        return [ko, &liga, &gruppen, jetzt] {
            return ko->Starte(liga, openligaspieltag::KoPhasenGruppen(gruppen), jetzt);
        };
    }
    // Der erste Abgleich (mit frischen Änderungsstempeln); false: nicht eingeschaltet.
    std::function<bool(bool& geaendert)> abgleich;
    // Was danach im selben Durchgang geschieht (Anstoßzeiten, Laufmarken); false: nicht eingeschaltet.
    std::function<bool(bool& geaendert)> danach;
    // Vor dem Markieren eines eingeschalteten, geänderten Dokuments (etwa Tabellen ordnen). Leer: nichts.
    std::function<void()> ordne;
    // Was markiert wird: nicht eingeschaltet (nur nach einer neuen Liga oder Änderung), eingeschaltet und
    // geändert, eingeschaltet ohne Änderung (nur benachrichtigt); eingeschaltet kommt Live dazu.
    unsigned nichtAnWas = aenderung::Plan;
    unsigned anWas = aenderung::Plan;
    unsigned unveraendertWas = aenderung::Plan;
};
