// Die Zeitplan-Dialoge der Eishockey-Gruppen (DialogEishGrpZeitPlan, Befehl 20125: je Gruppe ihre Spiele) und
// der Eishockey-Runden (DialogEishRndZeitPlan, Befehl 20130: je Runde die Hinspiele, mit Rückspielen danach die
// "Rückpartie"n). Der CSV-Import liest Zeilen "Datum,Zeit,Heim,Gast" und sucht das Spiel mit genau diesem Heim
// und Gast (Runden: erst alle Hinspiele, dann die Rückspiele).
#pragma once

#include "app/dialogs/DialogZeitplan.h"

class EishockeyGruppeDok;
class EishockeyRundenDok;

class EishockeyGrpZeitplanQuelle : public ZeitplanQuelle {
public:
    void SetDokument(EishockeyGruppeDok* dok) { m_pDok = dok; }
    KvDokument* Dokument() override;
    bool HatRunden() override;
    std::vector<ZeitplanRunde> Runden() override;
    std::vector<ZeitplanZeile> Zeilen(int eintrag, long long daten, bool beimOeffnen) override;
    ZeitplanImportRegeln ImportRegeln() const override { return {}; }
    ZeitplanAnstoss FindeImport(const KvStringW& heim, const KvStringW& gast, int abschnitt) override;

private:
    EishockeyGruppeDok* m_pDok = nullptr;
};

class EishockeyRndZeitplanQuelle : public ZeitplanQuelle {
public:
    void SetDokument(EishockeyRundenDok* dok) { m_pDok = dok; }
    KvDokument* Dokument() override;
    bool HatRunden() override;
    std::vector<ZeitplanRunde> Runden() override;
    std::vector<ZeitplanZeile> Zeilen(int eintrag, long long daten, bool beimOeffnen) override;
    ZeitplanImportRegeln ImportRegeln() const override { return {}; }
    ZeitplanAnstoss FindeImport(const KvStringW& heim, const KvStringW& gast, int abschnitt) override;

private:
    EishockeyRundenDok* m_pDok = nullptr;
};

class DialogEishGrpZeitPlan : public DialogZeitplan {
public:
    void SetDokument(EishockeyGruppeDok* dok) {
        m_Quelle.SetDokument(dok);
        SetQuelle(dok ? &m_Quelle : nullptr);
    }

private:
    EishockeyGrpZeitplanQuelle m_Quelle;
};

class DialogEishRndZeitPlan : public DialogZeitplan {
public:
    void SetDokument(EishockeyRundenDok* dok) {
        m_Quelle.SetDokument(dok);
        SetQuelle(dok ? &m_Quelle : nullptr);
    }

private:
    EishockeyRndZeitplanQuelle m_Quelle;
};
