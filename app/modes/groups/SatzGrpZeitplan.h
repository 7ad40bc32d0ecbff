// Der Zeitplan-Dialog des Satzmodus Gruppe (DialogSatzGrpZeitplan, Befehl 20093): eine ZeitplanQuelle über dem
// Dokument. Ein Eintrag je Gruppe mit dem Namen, den das Dokument ihr gibt, darin ihre Partien, gezählt ab 1;
// der CSV-Import liest Zeilen bis LF und sucht die erste Partie mit diesem Heim und Gast (ohne Leerzeichen).
#pragma once

#include "app/dialogs/DialogZeitplan.h"

class SatzGrpDok;

class SatzGrpZeitplanQuelle : public ZeitplanQuelleVon<SatzGrpDok> {
public:
    using ZeitplanQuelleVon::ZeitplanQuelleVon;

    KvDokument* Dokument() override;
    bool HatRunden() override;
    std::vector<ZeitplanRunde> Runden() override;
    std::vector<ZeitplanZeile> Zeilen(int eintrag, long long daten, bool beimOeffnen) override;
    ZeitplanImportRegeln ImportRegeln() const override;
    ZeitplanAnstoss FindeImport(const KvStringW& heim, const KvStringW& gast, int abschnitt) override;
};

class DialogSatzGrpZeitplan : public DialogZeitplanMit<SatzGrpZeitplanQuelle> {};
