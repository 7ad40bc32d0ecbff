// Die Folgeplan-Dialoge: nach dem Anlegen einer Gruppenphase fragen sie, welche K.-o.-Phase folgt und mit
// wie vielen Teilnehmern. Sie sammeln nur die Antwort; die Neu-Routine der Art liest sie nach DoModal
// (1: "OK", 2: Schließfeld) und legt die K.-o.-Phase an.
// - DialogFolgeplan (Vorlage 144): Gruppen und Ligaphase; Keiner, KO, Doppel KO, Runden, Runden mit
//   Hin/Rückspiel, Satz Runde (nur wenn erlaubt), dazu "Auswärtstrore zählen doppelt" für Runden.
// - DialogFolgeplanSatz (Vorlage 157): Satz-Gruppen; Keiner, Satz Runde, Satz Hin/Rückrunde und die Satzzahl.
// - DialogFolgeplanEishockey (Vorlage 160): Eishockey-Gruppen und -Ligaphase; Keiner, einfach, mit Rückspiel.
#pragma once

#include "app/shell/kinds/TurnierArt.h"

#include "gantrel/window/KvButton.h"
#include "gantrel/window/KvComboBox.h"
#include "gantrel/window/KvDialog.h"
#include "gantrel/window/KvEdit.h"

#include <initializer_list>
#include <span>

// Was alle drei gleich machen: die Planwahl (Code = Stelle des Knopfs, 0 "Keiner"), die Teilnehmerliste und
// das Übernehmen bei "OK".
class FolgeplanBasis : public KvDialog {
public:
    ~FolgeplanBasis() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    void OnDestroy() override;
    long long OnInitDialog(LPARAM lParam) override;

    int Code = 0;       // die gewählte K.-o.-Phase, 0: keine
    int Teilnehmer = 0; // die Zahl des gewählten Listeneintrags, 0 ohne Eintrag

protected:
    static constexpr int MaxPlaene = 6;
    FolgeplanBasis(unsigned int vorlage, std::initializer_list<int> planIds);

    void FuelleTeilnehmer(std::initializer_list<const wchar_t*> zahlen);
    // Liest, was nur eine der Klassen hat (Auswärtstore, Satzzahl), bevor der Dialog endet.
    virtual void UebernimmWeiteres() {}
    // Ein Klick auf Plan code.
    virtual void PlanGeklickt(int /*code*/) {}
    int PlanCode(int id) const;

    KvButton m_Plan[MaxPlaene];
    int m_PlanIds[MaxPlaene] = {};
    int m_AnzahlPlaene = 0;
    KvComboBox m_Teilnehmer;
};

class DialogFolgeplan : public FolgeplanBasis {
public:
    DialogFolgeplan();
    ~DialogFolgeplan() override;
    long long OnInitDialog(LPARAM lParam) override;
    void OnDestroy() override;

    bool AuswaertsDoppelt = false;
    bool SatzRundeErlaubt = false; // setzt der Aufrufer vorher: die Gruppen ja, die Ligaphase nicht
    // Die Phasen des Wirts (KoWirt::Phasen), setzt der Aufrufer vorher: ihre Beschreibung sagt zu jedem Plan,
    // ob es die Auswärtstorregel gibt und welche Teilnehmerzahlen.
    std::span<const KoPhase> Phasen;

private:
    void UebernimmWeiteres() override;
    void PlanGeklickt(int code) override;
    KvButton m_Auswaerts;
};

class DialogFolgeplanSatz : public FolgeplanBasis {
public:
    DialogFolgeplanSatz();
    ~DialogFolgeplanSatz() override;
    long long OnInitDialog(LPARAM lParam) override;
    void OnDestroy() override;

    int SatzBestOf = 1;

private:
    void UebernimmWeiteres() override;
    KvButton m_BestOf3, m_BestOf5, m_BestOf7, m_BestOfFrei;
    KvEdit m_BestOfZahl;
};

class DialogFolgeplanEishockey : public FolgeplanBasis {
public:
    DialogFolgeplanEishockey();
    ~DialogFolgeplanEishockey() override;

protected:
    long long OnInitDialog(LPARAM lParam) override;
};

// Der Folgeplan-Dialog, den der Wirt nennt, über besitzer; false, wenn er geschlossen wurde. Sonst steht die
// Antwort in wahl (die Satzzahl nur beim Satz-Dialog, sonst 1).
bool FrageFolgeplanDialog(HWND besitzer, const KoWirt& wirt, FolgeplanWahl& wahl);
