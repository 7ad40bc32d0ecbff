// Der Zeitplan-Dialog des Gruppenturniers (DialogGRPZeitPlan, Befehl 20016): eine ZeitplanQuelle über dem
// Dokument. Ein Eintrag je Gruppe ("Gruppe A" …), darin die Spiele der Gruppe, gezählt ab 1; der CSV-Import
// sucht das erste Spiel mit genau diesem Heim und Gast.
#pragma once

#include "app/dialogs/DialogZeitplan.h"

class GruppenTurnierDok;

class GruppenZeitplanQuelle : public ZeitplanQuelleVon<GruppenTurnierDok> {
public:
    using ZeitplanQuelleVon::ZeitplanQuelleVon;

    KvDokument* Dokument() override;
    std::vector<ZeitplanRunde> Runden() override;
    std::vector<ZeitplanZeile> Zeilen(int eintrag, long long daten, bool beimOeffnen) override;
    ZeitplanImportRegeln ImportRegeln() const override;
    ZeitplanAnstoss FindeImport(const KvStringW& heim, const KvStringW& gast, int abschnitt) override;
};

class DialogGRPZeitPlan : public DialogZeitplanMit<GruppenZeitplanQuelle> {};
