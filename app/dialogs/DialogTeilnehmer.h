// DialogTeilnehmer: der Teilnehmerdialog des individuellen Plans (Vorlage 165). Hier stehen seine Hüllen
// und der gemeinsame Rahmen: beide Listen auf hellgrauem Grund (auch hinter den Einträgen), und beim
// Zerstören des Fensters lösen sich alle zehn Hüllen, während der Pinsel bis zum Ende des Objekts lebt.
// Inhalt und Befehle bringt die Turnierart mit.
#pragma once

#include "gantrel/base/KvXGdiObjekt.h"
#include "gantrel/window/KvButton.h"
#include "gantrel/window/KvComboBox.h"
#include "gantrel/window/KvDialog.h"
#include "gantrel/window/KvEdit.h"
#include "gantrel/window/KvListBox.h"

class DialogTeilnehmer : public KvDialog {
public:
    static constexpr COLORREF ListenFarbe = RGB(232, 232, 232);

    DialogTeilnehmer();
    ~DialogTeilnehmer() override;
    DialogTeilnehmer(const DialogTeilnehmer&) = delete;
    DialogTeilnehmer& operator=(const DialogTeilnehmer&) = delete;

    long long OnInitDialog(LPARAM lParam) override;
    // "Fertig" (2) beendet den Dialog mit 2.
    long long OnCommand(int id, int code, HWND steuerelement) override;
    HBRUSH OnCtColorListBox(HDC hdc, HWND hwnd) override;
    void OnDestroy() override;

    HBRUSH GetListenPinsel() const { return m_Pinsel; }
    // Wie viele der zehn Hüllen an einem Fenster hängen.
    int GebundeneHuellen() const;

protected:
    KvXBrush m_Pinsel;
    KvEdit m_Suche;
    KvEdit m_Anzahl;
    KvButton m_Neu;
    KvButton m_Entfernen;
    KvButton m_ZuTabelle;
    KvButton m_Loeschen;
    KvButton m_Aendern;
    KvListBox m_Teilnehmer;
    KvListBox m_Reihen;
    KvComboBox m_Tabelle;
};
