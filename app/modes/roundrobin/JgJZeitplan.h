// Der Zeitplan-Dialog von Jeder gegen Jeden (DialogJGJZeitPlan, Modus 2 und 3) und von Jeder gegen Jeden in
// Sätzen (DialogSatzJgJZeitplan, Modus 12): je eine ZeitplanQuelle über dem Dokument. Die Planansicht legt
// den Dialog an, gibt ihm mit SetDokument ihr Dokument und führt ihn modal.
#pragma once

#include "app/dialogs/DialogZeitplan.h"

class JgJTurnierDok;
class SatzJgJDok;

// Runden nach Spieltagen; die Zeilen zählen über den ganzen Plan (Runde r beginnt bei r * M + 1).
class JgJZeitplanQuelle : public ZeitplanQuelle {
public:
    explicit JgJZeitplanQuelle(JgJTurnierDok* dok = nullptr) : m_pDok(dok) {}
    void SetDokument(JgJTurnierDok* dok) { m_pDok = dok; }

    KvDokument* Dokument() override;
    std::vector<ZeitplanRunde> Runden() override;
    std::vector<ZeitplanZeile> Zeilen(int eintrag, long long daten, bool beimOeffnen) override;
    ZeitplanImportRegeln ImportRegeln() const override;
    // Heim und Gast in dieser Folge, über alle Spiele.
    ZeitplanAnstoss FindeImport(const KvStringW& heim, const KvStringW& gast, int abschnitt) override;

private:
    JgJTurnierDok* m_pDok;
};

// Die Runden mit ihren Namen aus dem Dokument; die Zeilen zählen je Runde ab 1.
class SatzJgJZeitplanQuelle : public ZeitplanQuelle {
public:
    explicit SatzJgJZeitplanQuelle(SatzJgJDok* dok = nullptr) : m_pDok(dok) {}
    void SetDokument(SatzJgJDok* dok) { m_pDok = dok; }

    KvDokument* Dokument() override;
    bool HatRunden() override;
    std::vector<ZeitplanRunde> Runden() override;
    std::vector<ZeitplanZeile> Zeilen(int eintrag, long long daten, bool beimOeffnen) override;
    ZeitplanImportRegeln ImportRegeln() const override;
    ZeitplanAnstoss FindeImport(const KvStringW& heim, const KvStringW& gast, int abschnitt) override;

private:
    SatzJgJDok* m_pDok;
};

class DialogJGJZeitPlan : public DialogZeitplan {
public:
    void SetDokument(JgJTurnierDok* dok) {
        m_Quelle.SetDokument(dok);
        SetQuelle(dok ? &m_Quelle : nullptr);
    }

private:
    JgJZeitplanQuelle m_Quelle;
};

class DialogSatzJgJZeitplan : public DialogZeitplan {
public:
    void SetDokument(SatzJgJDok* dok) {
        m_Quelle.SetDokument(dok);
        SetQuelle(dok ? &m_Quelle : nullptr);
    }

private:
    SatzJgJZeitplanQuelle m_Quelle;
};
