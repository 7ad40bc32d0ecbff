// Der Zeitplan-Dialog von Jeder gegen Jeden (DialogJGJZeitPlan, Modus 2 und 3) und von Jeder gegen Jeden in
// Sätzen (DialogSatzJgJZeitplan, Modus 12): je eine ZeitplanQuelle über dem Dokument. Die Planansicht legt
// den Dialog an, gibt ihm mit SetDokument ihr Dokument und führt ihn modal.
#pragma once

#include "app/dialogs/DialogZeitplan.h"

class JgJTurnierDok;
class SatzJgJDok;

// Runden nach Spieltagen; die Zeilen zählen über den ganzen Plan (Runde r beginnt bei r * M + 1).
class JgJZeitplanQuelle : public ZeitplanQuelleVon<JgJTurnierDok> {
public:
    using ZeitplanQuelleVon::ZeitplanQuelleVon;

    KvDokument* Dokument() override;
    std::vector<ZeitplanRunde> Runden() override;
    std::vector<ZeitplanZeile> Zeilen(int eintrag, long long daten, bool beimOeffnen) override;
    ZeitplanImportRegeln ImportRegeln() const override;
    // Heim und Gast in dieser Folge, über alle Spiele.
    ZeitplanAnstoss FindeImport(const KvStringW& heim, const KvStringW& gast, int abschnitt) override;
};

// Die Runden mit ihren Namen aus dem Dokument; die Zeilen zählen je Runde ab 1.
class SatzJgJZeitplanQuelle : public ZeitplanQuelleVon<SatzJgJDok> {
public:
    using ZeitplanQuelleVon::ZeitplanQuelleVon;

    KvDokument* Dokument() override;
    bool HatRunden() override;
    std::vector<ZeitplanRunde> Runden() override;
    std::vector<ZeitplanZeile> Zeilen(int eintrag, long long daten, bool beimOeffnen) override;
    ZeitplanImportRegeln ImportRegeln() const override;
    ZeitplanAnstoss FindeImport(const KvStringW& heim, const KvStringW& gast, int abschnitt) override;
};

class DialogJGJZeitPlan : public DialogZeitplanMit<JgJZeitplanQuelle> {};

class DialogSatzJgJZeitplan : public DialogZeitplanMit<SatzJgJZeitplanQuelle> {};
