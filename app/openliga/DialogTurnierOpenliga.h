// DialogTurnierOpenliga: "Liga wählen" (Vorlage 102). Links die Ligen einer Saison, oben die Saisonwahl;
// ein Klick auf eine Liga holt ihre Teams (Mitte, sortiert, mit Anzahl) und Spieltage (rechts). Erst dann
// gibt "Übernehmen" den Dialog mit 1 frei; "Cancel" und das Schließfeld enden mit 2. Listen und Abrufe
// stehen in OpenligaLigaAuswahl; der Dialog zeigt sie und gibt die Wahl weiter.
#pragma once

#include "app/openliga/OpenligaLigaAuswahl.h"

#include "gantrel/window/KvButton.h"
#include "gantrel/window/KvComboBox.h"
#include "gantrel/window/KvDialog.h"
#include "gantrel/window/KvEdit.h"
#include "gantrel/window/KvListBox.h"
#include "gantrel/window/KvListView.h"

class DialogTurnierOpenliga : public KvDialog {
public:
    static constexpr unsigned int Vorlage = 102;
    static constexpr int IdUebernehmen = 5024;
    static constexpr int IdAnzahl = 5054;
    static constexpr int IdSaison = 5064;
    static constexpr int IdLigen = 5067;
    static constexpr int IdTeams = 5068;
    static constexpr int IdSpieltage = 5069;

    explicit DialogTurnierOpenliga(unsigned int vorlage = Vorlage);
    ~DialogTurnierOpenliga() override;

    long long OnInitDialog(LPARAM lParam) override;
    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) override;
    void OnUpdateData() override;
    void OnDestroy() override;

    // Gültig, nachdem DoModal 1 ergab. Die Teamnamen stehen in der sortierten Folge der Liste.
    const KvStringW& GetLigaPfad() const { return m_Auswahl.GetLigaPfad(); }
    const KvStringW& GetLigaName() const { return m_Auswahl.GetLigaName(); }
    const KvArray<KvStringW>& GetTeamNamen() const { return m_TeamNamen; }
    const KvArray<GroupData>& GetGruppen() const { return m_Auswahl.GetGruppen(); }
    OpenligaLigaWahl GetWahl() const;

    // Die Ligen der Saison in der Liste (auch für den Wechsel der Saison).
    void ZeigeSaison(const KvStringW& saison);
    // Wie ein Klick auf Zeile zeile der Ligenliste.
    void WaehleZeile(int zeile);

    KvListView& GetLigenListe() { return m_Ligen; }
    KvComboBox& GetSaisonWahl() { return m_Saison; }
    KvListBox& GetTeamListe() { return m_Teams; }
    KvListBox& GetSpieltagListe() { return m_Spieltage; }
    KvButton& GetUebernehmen() { return m_Uebernehmen; }
    KvEdit& GetAnzahlFeld() { return m_Anzahl; }

private:
    // Meldet, was ein Leser an der Antwort auszusetzen hatte; Verbindungsfehler hat der Abruf schon gemeldet.
    void MeldeLesefehler(const KvStringW& meldung);

    KvListView m_Ligen;
    KvComboBox m_Saison;
    KvListBox m_Teams;
    KvListBox m_Spieltage;
    KvButton m_Uebernehmen;
    KvEdit m_Anzahl;
    OpenligaLigaAuswahl m_Auswahl;
    KvArray<KvStringW> m_TeamNamen;
};

// Der Dialog über besitzer; false, wenn der Benutzer keine Liga übernimmt (wahl bleibt dann, wie sie war).
bool WaehleOpenligaLiga(OpenligaLigaWahl& wahl, HWND besitzer);
