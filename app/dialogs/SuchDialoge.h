// Suchen und Springen in den Plänen der Ansichten:
// - DialogOLDBSuchen (Vorlage 134, nicht modal): sucht selbst nichts. Jedes "Suchen" schickt der Ansicht,
//   die ihn anlegte, die registrierte Nachricht "WM_WM_SUCHEN" mit der Adresse der Suchanfrage; die Ansicht
//   geht zum nächsten Spiel und meldet "Kein weiteres Suchergebnis" selbst. Jede Planansicht hält einen
//   solchen Dialog ihr Leben lang und zeigt ihn mit jedem Suchbefehl neu.
// - DialogSpringeZuPartie (Vorlage 124): Liste aller Spiele eines KO-Baums; 1 "Springe zu" mit der gewählten
//   Partie in PartieIndex, 2 Schließknopf.
// - DialogSaetzeproRunde (Vorlage 156): die Sätze einer Runde als ungerade Best-of-Zahl von 1 bis 41;
//   1 "OK", 2 "Abbrechen" oder ohne Runden.
#pragma once

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvButton.h"
#include "gantrel/window/KvComboBox.h"
#include "gantrel/window/KvDialog.h"
#include "gantrel/window/KvEdit.h"
#include "gantrel/window/KvListView.h"

// Was "WM_WM_SUCHEN" in lParam trägt. Die Ansicht liest sie, während der Dialog auf ihre Antwort wartet.
struct SuchAnfrage {
    KvStringW Name1;
    KvStringW Name2;         // leer, wenn nur nach einem Teilnehmer gesucht wird
    bool VonAnfang = false;  // vom Anfang des Plans an
    bool VonLetzter = false; // ab dem zuletzt gefundenen Spiel weiter
};

class DialogOLDBSuchen : public KvDialog {
public:
    DialogOLDBSuchen();
    ~DialogOLDBSuchen() override;

    long long OnClose() override;
    long long OnCommand(int id, int code, HWND steuerelement) override;
    void OnDestroy() override;
    long long OnInitDialog(LPARAM lParam) override;

    // Die Nachricht, die das Programm beim Start unter "WM_WM_SUCHEN" registriert.
    static UINT SuchNachricht();

    void SetNurEinTeilnehmer(bool wert) { NurEinTeilnehmer = wert; }
    // Nach "Kein weiteres Suchergebnis": das nächste "Suchen" beginnt vorn.
    void SetSucheVonAnfang();
    // Jeder Suchbefehl der Ansicht: Leere schließt einen offenen Dialog (der dabei seine Namen vergisst),
    // dann füllt die Ansicht Namen, und ZeigeUeber zeigt ihn über ihr neu.
    void Leere();
    void ZeigeUeber(HWND besitzer, bool nurEinTeilnehmer);

    SuchAnfrage Anfrage;
    bool NurEinTeilnehmer = false; // die zweite Liste bleibt leer und gesperrt
    KvArray<KvStringW> Namen{20};  // füllt die Ansicht vor jedem Create

private:
    void Suche();

    KvComboBox m_Name1;
    KvComboBox m_Name2;
};

// Was der Sprungdialog von einem KO-Baum liest; der KO-Baum setzt es um.
class SprungPartien {
public:
    virtual ~SprungPartien() = default;
    virtual int GetAnzahlPartien() const = 0;
    // Partie i: false, wenn es sie nicht gibt; sonst ihre Fertig-Marke und die Namen beider Seiten (leer,
    // solange eine Seite nicht besetzt ist).
    virtual bool GetSprungPartie(int i, bool& fertig, KvStringW& name1, KvStringW& name2) const = 0;
};

class DialogSpringeZuPartie : public KvDialog {
public:
    explicit DialogSpringeZuPartie(unsigned int vorlage);
    ~DialogSpringeZuPartie() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    void OnDestroy() override;
    long long OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) override;
    void OnUpdateData() override;
    long long OnInitDialog(LPARAM lParam) override;

    int Zeile = -1;                          // gewählte Zeile der Liste
    const SprungPartien* Dokument = nullptr; // gehört dem Aufrufer
    int PartieIndex = -1;                    // die gewählte Partie

private:
    void FuelleListe();

    KvListView m_Liste;
    KvButton m_Springe;
};

class DialogSaetzeproRunde : public KvDialog {
public:
    static constexpr int MaxBestOf = 41;

    explicit DialogSaetzeproRunde(unsigned int vorlage);
    ~DialogSaetzeproRunde() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    void OnDestroy() override;
    long long OnInitDialog(LPARAM lParam) override;

    void SetRunden(const KvArray<KvStringW>& runden);

    KvArray<KvStringW> Namen{20};
    int BestOf = 0;
    int Auswahl = -1;

private:
    void Uebernimm();

    KvComboBox m_Runde;
    KvEdit m_BestOf;
};
