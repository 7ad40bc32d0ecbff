// RahmenBefehle: die Befehle des Hauptmenüs (Menü 100), die der Rahmen selbst ausführt. Sie stehen unter dem
// Programm, damit eine Art einen davon nennen kann (TurnierArt::NeuBefehl), ohne den Rahmen einzubinden.
#pragma once

struct RahmenBefehle {
    enum Befehl : int {
        BefehlBeenden = 20000,
        BefehlLaden = 20001,
        BefehlNeu = 20002,
        BefehlSpeichern = 20003,
        BefehlSpeichernAls = 20004,
        BefehlInfo = 20005,
        BefehlSeitenansicht = 20006,
        BefehlDrucken = 20007,
        BefehlSchliessen = 20008,
        BefehlEinstellungen = 20017,
        BefehlOpenligaPlan = 20034,
        BefehlPlanUpdate = 20036,
        BefehlOpenligaSeite = 20042,
        BefehlProgrammUpdate = 20048,
        BefehlTrefferliste = 20053,
        BefehlImagelisten = 20063,
        BefehlGlobaleListe = 20160,
    };
};
