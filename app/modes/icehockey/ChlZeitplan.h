// Der Zeitplan der Eishockey-Ligaphase (Befehl 20138 auf einem Spieltag): die Spieltage in der Rundenauswahl
// und ihre Spiele wie im Zeitplan der Liga; der CSV-Import liest Abschnitte unter "Liga" mit "Spieltag n" und
// sucht jedes Spiel ab dem Spieltag des Abschnitts, Heim und Gast in beliebiger Folge.
#pragma once

#include "app/dialogs/DialogZeitplan.h"

class ChlDok;

class ChlZeitplanQuelle : public ZeitplanQuelle {
public:
    explicit ChlZeitplanQuelle(ChlDok* dok = nullptr) : m_pDok(dok) {}
    void SetDokument(ChlDok* dok) { m_pDok = dok; }

    KvDokument* Dokument() override;
    bool HatRunden() override;
    long long InitAntwort() const override;
    std::vector<ZeitplanRunde> Runden() override;
    std::vector<ZeitplanZeile> Zeilen(int eintrag, long long daten, bool beimOeffnen) override;
    ZeitplanImportRegeln ImportRegeln() const override;
    ZeitplanAnstoss FindeImport(const KvStringW& heim, const KvStringW& gast, int abschnitt) override;

private:
    ChlDok* m_pDok;
};

class DialogChlZeitPlan : public DialogZeitplan {
public:
    void SetDokument(ChlDok* dok) {
        m_Quelle.SetDokument(dok);
        SetQuelle(dok ? &m_Quelle : nullptr);
    }

private:
    ChlZeitplanQuelle m_Quelle;
};
