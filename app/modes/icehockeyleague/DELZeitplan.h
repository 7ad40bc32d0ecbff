// Die Zeitplan-Dialoge der Eishockey-Liga (Befehl 20058, je nach aktivem Reiter): DialogDELZeitPlan mit den
// Spieltagen ("Spieltag 1" …) und DialogPODELZeitPlan mit den Serien der Pre-Playoffs und Playoffs
// ("Viertelfinale Spiel 0" …, die Serien ab 0 gezählt). Der CSV-Import liest Abschnitte unter "Liga" mit
// "Spieltag n" bzw. unter "Playoff" mit "Spiel Nr. n".
#pragma once

#include "app/dialogs/DialogZeitplan.h"

class DELDok;

class DELZeitplanQuelle : public ZeitplanQuelle {
public:
    // playoffs: die Serien statt der Spieltage.
    DELZeitplanQuelle(DELDok* dok, bool playoffs) : m_pDok(dok), m_Playoffs(playoffs) {}
    void SetDokument(DELDok* dok) { m_pDok = dok; }

    KvDokument* Dokument() override;
    bool HatRunden() override;
    std::vector<ZeitplanRunde> Runden() override;
    std::vector<ZeitplanZeile> Zeilen(int eintrag, long long daten, bool beimOeffnen) override;
    ZeitplanImportRegeln ImportRegeln() const override;
    ZeitplanAnstoss FindeImport(const KvStringW& heim, const KvStringW& gast, int abschnitt) override;

    // Eintragsdaten einer Serie: Stufe mal 100 plus Serie.
    static long long SerienDaten(int stufe, int serie) { return stufe * 100LL + serie; }

private:
    DELDok* m_pDok;
    bool m_Playoffs;
};

class DialogDELZeitPlan : public DialogZeitplan {
public:
    void SetDokument(DELDok* dok) {
        m_Quelle.SetDokument(dok);
        SetQuelle(dok ? &m_Quelle : nullptr);
    }

private:
    DELZeitplanQuelle m_Quelle{nullptr, false};
};

class DialogPODELZeitPlan : public DialogZeitplan {
public:
    void SetDokument(DELDok* dok) {
        m_Quelle.SetDokument(dok);
        SetQuelle(dok ? &m_Quelle : nullptr);
    }

private:
    DELZeitplanQuelle m_Quelle{nullptr, true};
};
