// DialogJgjTeilnehmer: fragt die Teilnehmer eines neuen Turniers Jeder gegen Jeden ab, wenn der Assistent
// ihre Zahl offen ließ (Vorlage 115). Der Benutzer tippt die Namen einen nach dem anderen ein, 2 bis 40,
// keinen doppelt (Groß und Klein zählen als verschieden). Nach DoModal 1 stehen in Namen die Einträge in
// Eingabefolge und in Anzahl ihre Zahl; 2 heißt abgebrochen.
#pragma once

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvButton.h"
#include "gantrel/window/KvDialog.h"
#include "gantrel/window/KvEdit.h"
#include "gantrel/window/KvListBox.h"
#include "gantrel/window/KvStatic.h"

class DialogJgjTeilnehmer : public KvDialog {
public:
    static constexpr int MaxTeilnehmer = 40;

    explicit DialogJgjTeilnehmer(unsigned int vorlage);
    ~DialogJgjTeilnehmer() override;
    DialogJgjTeilnehmer(const DialogJgjTeilnehmer&) = delete;
    DialogJgjTeilnehmer& operator=(const DialogJgjTeilnehmer&) = delete;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    void OnDestroy() override;
    void OnUpdateData() override;
    long long OnInitDialog(LPARAM lParam) override;

    KvArray<KvStringW> Namen{20};
    int Anzahl = 0;

private:
    void Hinzu();
    void Loesche();
    void KeineWahl();
    void ZeigeAnzahl();
    void Melde(const wchar_t* text, const wchar_t* titel);

    KvButton m_Hinzu;
    KvButton m_Loeschen;
    KvEdit m_Name;
    KvListBox m_Liste;
    KvStatic m_Anzahl;
};

// Der Dialog über eltern; false, wenn der Benutzer abbricht (namen bleibt dann, wie es war).
bool FrageJgjTeilnehmer(HWND eltern, KvArray<KvStringW>& namen);
