// DialogTore (Vorlage 148): ein Tor eines Spiels eintragen oder ändern: Schütze, Minute, Spielstand nach
// dem Tor und drei Marken (Eigentor, Elfmeter oder Entscheidung, Nachspielzeit). Den Schützen wählt der
// Benutzer aus der rechnerweiten Schützenliste, tippt ihn neu ein oder nimmt ihn mit "Add" in die Liste
// auf. Mit "OK" (Ergebnis 1) hält der Dialog die Torzahlen des Schützenspeichers im Takt: der bisherige
// Schütze des Tors gibt einen Treffer ab, der jetzige bekommt einen. "Abbrechen" (2, auch Escape) ändert
// nichts mehr; ein schon mit "Add" aufgenommener Schütze bleibt in der Liste.
//
// Die Ansicht legt den Dialog mit dem Speicher des Programms an, setzt bei einem neuen Tor den erwarteten
// Spielstand, bei einem geänderten alle Felder aus dem Tor, und übernimmt die Felder nach "OK" in ihren
// Trefferliste-Satz.
#pragma once

#include "gantrel/base/KvStringW.h"
#include "gantrel/base/KvXGdiObjekt.h"
#include "gantrel/window/KvButton.h"
#include "gantrel/window/KvComboBox.h"
#include "gantrel/window/KvDialog.h"
#include "gantrel/window/KvEdit.h"
#include "gantrel/window/KvIcon.h"
#include "gantrel/window/KvTrackBar.h"

class TeilnehmerSpeicher;

class DialogTore : public KvDialog {
public:
    // Größte Länge eines neuen Schützennamens.
    static constexpr int MaxName = 40;

    explicit DialogTore(TeilnehmerSpeicher& speicher);
    ~DialogTore() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    HBRUSH OnCtColorStatic(HDC hdc, HWND hwnd) override;
    HBRUSH OnCtColorDlg(HDC hdc, HWND hwnd) override;
    void OnDestroy() override;
    long long OnInitDialog(LPARAM lParam) override;

    KvStringW Torschuetze;
    KvStringW Minute;
    KvStringW Stand1; // Spielstand nach dem Tor
    KvStringW Stand2;
    bool Eigentor = false;      // in der Torliste "|ET"
    bool Elfmeter = false;      // "|EM"
    bool Nachspielzeit = false; // "|NSZ"

private:
    HBRUSH Farbe(HDC hdc);
    void LegeTippsAn();
    void FuelleListe();
    // Wählt den Eintrag, der genau so heißt; -1 und keine Wahl, wenn es keinen gibt.
    int WaehleGenau(const KvStringW& name);
    // Wählt den ersten Eintrag von oben, der mit dem Text beginnt (ohne Rücksicht auf Groß und Klein).
    int WaehleAnfang(const KvStringW& text);
    void Getippt();
    void Hinzufuegen();
    void Uebernimm();

    TeilnehmerSpeicher& m_Speicher;
    KvXBrush m_Hintergrund;
    KvIcon m_Symbole[3];
    CFenster m_Tipps;
    KvComboBox m_Liste;
    KvEdit m_Neu;
    KvEdit m_Minute;
    KvEdit m_Stand1;
    KvEdit m_Stand2;
    KvUpDown m_MinuteAuf;
    KvUpDown m_Stand1Auf;
    KvUpDown m_Stand2Auf;
    KvButton m_Elfmeter;
    KvButton m_Eigentor;
    KvButton m_Nachspiel;
    // Beim Füllen schreibt der Dialog selbst ins Namensfeld; das ist kein Tippen.
    bool m_bFuellt = false;
};
