// DELStufenFuellung: eine Stufe der Playoffs aus ihrer Endrunden-Gruppe bei OpenLigaDB ("Check Runden", auch
// nach jedem Start des Abgleichs), in drei Schritten: die Antwort bewerten, die Stufe nur dann leeren, wenn
// ein Spiel gesetzt wird, und die Spiele setzen. Sie schreibt in die Daten, die ihr das Dokument gibt.
#pragma once

#include "app/modes/icehockeyleague/DELDaten.h"
#include "app/shell/records/OpenligaDaten.h"

#include <map>
#include <utility>
#include <vector>

class DELDok;

class DELStufenFuellung {
public:
    // Eine Stufe mit offenen gebrauchten Spielen füllen; false, wenn der Abruf scheiterte oder das Dokument
    // ging. geaendert wird gesetzt, wenn die Stufe neu besetzt wurde.
    static bool Fuelle(DELDok& dok, DELDaten& daten, int stufe, bool& geaendert);

private:
    DELStufenFuellung(DELDok& dok, DELDaten& daten, int stufe, const KvArray<matcholgdb>& spiele)
        : m_Dok(dok), m_D(daten), m_Stufe(stufe), m_Runde(daten.Stufen[stufe]), m_Spiele(spiele) {}

    struct Bewertet {
        long long Index;
        KvStringW Team1, Team2;
        int Heim, Gast;
        bool Elfmeter, Verlaengerung;
    };
    // Was die Stufe nehmen kann; false, wenn nichts (dann bleibt sie, wie sie von Hand eingetragen wurde).
    bool Bewerte();
    void Leere();
    void Setze();
    // Die Serie der beiden (eine neue der Reihe nach, wenn keine sie schon hat); null, wenn keine frei ist.
    Satz* SerieFuer(const Bewertet& b, int& stufe);
    void SetzeSpiel(const Bewertet& b);
    // Fände b nach dem Leeren ein Spiel ohne Namen? Zählt es dann als belegt.
    bool BekommtPlatz(const Bewertet& b);

    DELDok& m_Dok;
    DELDaten& m_D;
    const int m_Stufe;
    PlayoffRunde& m_Runde;
    const KvArray<matcholgdb>& m_Spiele;
    std::vector<Bewertet> m_Bewertet;
    long long m_Naechste = 0;
    // Für BekommtPlatz: die Paare der Serien dieser Stufe in der Folge, in der Setze sie besetzen wird, und
    // wie viele Spiele jeder Serie schon vergeben sind.
    std::vector<std::pair<KvStringW, KvStringW>> m_Neue;
    std::map<const Satz*, long long> m_Belegt;
};
