// Die Schritte des individuellen Plans mit OpenligaDB über seinen Daten (IndividuellAbgleich.cpp): eine Runde
// aus den Spielen ihrer Gruppe füllen, "Check Runden", die Laufmarken und der Abgleich der fälligen Runden.
// Das Dokument gibt ihm seine Daten in seinen Operationen und zählt danach; die Abrufe laufen im Durchgang
// (OpenligaDurchgang) des Dokuments, und geht das Dokument währenddessen, hört jeder Schritt still auf.
#pragma once

#include "app/modes/freeform/IndividuellDaten.h"
#include "app/shell/records/OpenligaDaten.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <windows.h>

class IndividuellesTurnierDok;

class IndividuellAbgleich {
public:
    IndividuellAbgleich(IndividuellesTurnierDok& dok, IndividuellDaten& d, IndividuellLigaDaten& liga);

    // Leert die Runde und füllt sie mit den Spielen des Dienstes; die Tabellen zählt das Ende des Durchgangs
    // neu.
    void FuelleRunde(IndividuelleRnd& runde, const KvStringW& gruppenName, const KvArray<matcholgdb>& spiele);
    void FuelleRunde(IndividuelleEHRnd& runde, const KvStringW& gruppenName,
                     const KvArray<matcholgdb>& spiele);
    // Ein Teilnehmer je Team; ein Name, der schon steht, bleibt beim ersten, über MaxTeilnehmer kommt keiner.
    void NimmTeilnehmer(const KvArray<KvStringW>& teams);
    // "Check Runden" mit der Liga (ohne Liga erst die Ligawahl mit frage, deren neue Teams Teilnehmer
    // werden); false, wenn keine Liga gewählt wurde oder das Dokument ging.
    bool PruefeRunden(const individuell::Meldung& frage, bool& geaendert);
    // Runden mit offenen Spielen (Fußball auch leere) neu von ihrer Gruppe; false, wenn das Dokument ging.
    bool AktualisiereRunden(bool& geaendert);
    // Laufende Spiele (300 Minuten ab Anstoß, nicht fertig) markieren.
    void SetzeLaufmarken(const SYSTEMTIME& jetzt, bool& geaendert);
    // Ein Abgleich der fälligen Runden; false, wenn das Dokument ging oder ein Abruf scheiterte.
    bool GleicheAb(const SYSTEMTIME& jetzt, bool& geaendert);

private:
    template <class Runde>
    void Fuelle(Runde& runde, const KvStringW& gruppenName, const KvArray<matcholgdb>& spiele);
    template <class Spiel> bool GleicheSpielAb(Spiel& p, const matcholgdb& s, const SYSTEMTIME& jetzt);
    // f(runden) für die Runden der geltenden Art; ohne Rundenart true.
    template <class F> bool InRundenDerArt(F&& f);

    IndividuellesTurnierDok& m_Dok;
    IndividuellDaten& m_D;
    IndividuellLigaDaten& m_Liga;
};
