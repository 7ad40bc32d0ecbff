// DialogTlnBearbeiten: zeigt die Teilnehmer einer Turnierart (etwa der Satzrunden) und lässt den Benutzer
// einen umbenennen oder löschen. Der Aufrufer hängt vor DoModal je Teilnehmer eine Zeile mit seinem
// Schlüssel an (beide Marken aus) und liest danach, welche Zeilen einen neuen Namen (NameGeaendert, Name
// ist dann der neue) oder die Löschmarke tragen. Der Dialog endet mit der ersten Änderung.
#pragma once

#include "app/shell/records/KleineDaten.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/window/KvDialog.h"
#include "gantrel/window/KvEdit.h"
#include "gantrel/window/KvListBox.h"

class DialogTlnBearbeiten : public KvDialog {
public:
    DialogTlnBearbeiten();
    ~DialogTlnBearbeiten() override;
    DialogTlnBearbeiten(const DialogTlnBearbeiten&) = delete;
    DialogTlnBearbeiten& operator=(const DialogTlnBearbeiten&) = delete;

    long long OnInitDialog(LPARAM lParam) override;
    long long OnCommand(int id, int code, HWND steuerelement) override;
    void OnDestroy() override;

    KvArray<TlnBearbeiten> Zeilen{20};
    // Kommt der Dialog nach einer Ablehnung wieder: die Zeile (ihr Schlüssel), die gewählt steht, und der
    // Name im Feld, wie er getippt war. -1: nichts vorgewählt.
    long long VorwahlSchluessel = -1;
    KvStringW VorwahlName;

private:
    void Annehmen();
    void Loesche();
    // Der Schlüssel des gewählten Eintrags; false ohne Wahl.
    bool GewaehlterSchluessel(int& position, long long& schluessel);

    KvListBox m_Liste;
    KvEdit m_Name;
};
