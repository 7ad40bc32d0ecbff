// DialogModusAuswahl: die Seite des Assistenten "Neues Turnier anlegen" (Vorlage 9). Der Benutzer wählt
// den Modus, die Zahl der Teilnehmer und alles, was ein neues Turnier sonst braucht; die Seite passt ihre
// Felder dem Modus an, rechnet die Teilnehmer pro Gruppe aus und schreibt beim "Fertig" des Rahmens oder
// über ihren Knopf "Import" die Felder in ihren Record Einstellungen.
//
// Sie läuft in einem KvEinstellung-Rahmen; FrageNeuesTurnier (NeuesTurnierFrage.h) baut beide auf, prüft
// die Einstellungen mit PruefeNeuesTurnier und gibt den Record zurück.
#pragma once

#include "app/shell/kinds/ModusEinstellungen.h"

#include "gantrel/base/KvHandleHalter.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvButton.h"
#include "gantrel/window/KvComboBox.h"
#include "gantrel/window/KvDialogAnsicht.h"
#include "gantrel/window/KvEdit.h"
#include "gantrel/window/KvStatic.h"

#include <initializer_list>

class KvEinstellung;

class DialogModusAuswahl : public KvDialogAnsicht {
public:
    // Die Seite im Assistenten wirt: er beendet den Lauf und sagt, ob ein Import erlaubt ist.
    explicit DialogModusAuswahl(KvEinstellung& wirt);
    ~DialogModusAuswahl() override;
    DialogModusAuswahl(const DialogModusAuswahl&) = delete;
    DialogModusAuswahl& operator=(const DialogModusAuswahl&) = delete;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    HBRUSH OnCtColorStatic(HDC hdc, HWND hwnd) override;
    HBRUSH OnCtColorEdit(HDC hdc, HWND hwnd) override;
    HBRUSH OnCtColorDlg(HDC hdc, HWND hwnd) override;
    void OnDestroy() override;
    void OnUpdateData() override;
    long long OnInitDialog(LPARAM lParam) override;

    KvEinstellung* GetEinstellung() const { return m_pEinstellung; }

    // Was die Seite zuletzt aus ihren Feldern las; Modus und Tabellentyp schon bei jedem Wechsel.
    ModusEinstellungen Einstellungen;

private:
    HBRUSH Farbe(HDC hdc);
    void ModusGewechselt();
    void TabellenTypGewechselt();
    void RechneProGruppe();
    void Importiere();
    void SetzePunkte(const wchar_t* sieg, const wchar_t* unentschieden, bool eishockey);

    KvEinstellung* const m_pEinstellung;
    KvPinselHalter m_Pinsel;

    KvEdit m_Titel;
    KvComboBox m_Modus;
    KvEdit m_Anzahl;
    KvComboBox m_Feld;
    KvButton m_Import;
    KvComboBox m_TabellenTyp;
    KvComboBox m_Platzfolge;
    KvEdit m_Halbzeit;
    KvEdit m_Spielzeit;
    KvEdit m_Gruppen;
    KvStatic m_ProGruppe;
    KvEdit m_Einheit;
    KvButton m_XWeiter;
    KvButton m_Zwei;
    KvButton m_Drei;
    KvButton m_Beste3;
    KvButton m_Beste5;
    KvButton m_Beste7;
    KvButton m_BesteAus;
    KvEdit m_BesteAusZahl;
    KvButton m_Rueckrunde;
    KvButton m_Tiebreak;
    KvEdit m_Spiele;
    KvEdit m_Sieg;
    KvEdit m_Unentschieden;
    KvEdit m_Ots;
    KvEdit m_Otn;
    KvEdit m_Ps;
    KvEdit m_Pn;
    KvEdit m_PrePlayoff;
    KvEdit m_Playoff;
    KvButton m_Rueckspiel;
    KvButton m_Platz3;
};

// Die Regeln, nach denen der Assistent endet: die Mindestzahl und die Regeln des Modus aus der Beschreibung
// seiner Art, dann was das Dokument der Art ablehnen würde. true: angenommen. Sonst stehen in text und titel
// Meldung und Überschrift; ein leerer Text heißt: ohne Meldung abgelehnt (kein Modus einer Art).
bool PruefeNeuesTurnier(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel);
