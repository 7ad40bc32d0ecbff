// Der Zeitplan-Dialog der Ligaphase (DialogCL8SPZeitPlan): die acht Spieltage, dann das Playoff mit Hin- und
// Rückspielen. Der CSV-Import sucht jedes Spiel über die Teams der Zeile (beide müssen Teilnehmer sein), gleich
// wer Heim ist, in allen Spieltagen; im Playoff gibt es keinen Import.
#pragma once

#include "app/dialogs/DialogZeitplan.h"

class CL8SPTurnierDok;

class CL8ZeitplanQuelle : public ZeitplanQuelle {
public:
    static constexpr long long DatenPlayoff = 1000;

    explicit CL8ZeitplanQuelle(CL8SPTurnierDok* dok = nullptr) : m_pDok(dok) {}
    void SetDokument(CL8SPTurnierDok* dok) { m_pDok = dok; }

    KvDokument* Dokument() override;
    bool HatRunden() override;
    std::vector<ZeitplanRunde> Runden() override;
    std::vector<ZeitplanZeile> Zeilen(int eintrag, long long daten, bool beimOeffnen) override;
    bool KannImportieren(long long daten) const override { return daten != DatenPlayoff; }
    ZeitplanImportRegeln ImportRegeln() const override;
    ZeitplanAnstoss FindeImport(const KvStringW& heim, const KvStringW& gast, int abschnitt) override;
    // Ein neuer Anstoß gilt gleich für die Laufmarken (die Uhr wie beim Öffnen): ein Playoffspiel, das auf
    // einen anderen Tag rückt, läuft nicht mehr.
    bool SetzeAnstoesse(const std::vector<ZeitplanSetzung>& setzungen, bool mitWochentag) override;

private:
    CL8SPTurnierDok* m_pDok;
};

class DialogCL8SPZeitPlan : public DialogZeitplan {
public:
    void SetDokument(CL8SPTurnierDok* dok) {
        m_Quelle.SetDokument(dok);
        SetQuelle(dok ? &m_Quelle : nullptr);
    }

private:
    CL8ZeitplanQuelle m_Quelle;
};
