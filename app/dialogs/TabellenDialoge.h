// Die kleinen Dialoge, die ändern, wie eine Tabelle gebildet oder gezeigt wird:
// - DialogTabPlFind (Vorlage 133): Wahl der Reihenfolge der Tabellenplatzfindung unter denen, die die Art
//   anbietet; 1 "OK", 2 "Abbrechen"; GetAuswahl gibt den Index (-1 ohne Wahl).
// - DialogTabellenplatz (Vorlage 103): Bearbeiten der besonderen Tabellenplätze, gleich in Legende; 1 "OK",
//   2 Schließknopf.
// - DialogGrpFld (Vorlage 141): Gruppentabellen (1 "Gruppe") oder die Tabelle des ganzen Felds (2 "Feld",
//   auch Escape und Schließknopf).
// Die Ansicht legt den Dialog an, füllt die öffentlichen Felder, ruft DoModal und liest sie zurück.
#pragma once

#include "app/dialogs/TabPtzLegende.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvButton.h"
#include "gantrel/window/KvComboBox.h"
#include "gantrel/window/KvDialog.h"
#include "gantrel/window/KvEdit.h"
#include "gantrel/window/KvListBox.h"

class DialogTabPlFind : public KvDialog {
public:
    DialogTabPlFind();
    ~DialogTabPlFind() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    void OnDestroy() override;
    void OnUpdateData() override;
    long long OnInitDialog(LPARAM lParam) override;

    // Hängt eine Reihenfolge an, in der Folge der Codes der Art; null wird übergangen.
    void AddEintrag(const wchar_t* text);
    int GetAuswahl() const { return Auswahl; }

    int Auswahl = -1; // vor DoModal gesetzt: dieser Eintrag ist gewählt
    KvArray<KvStringW> Namen{20};

private:
    KvComboBox m_Liste;
};

class DialogTabellenplatz : public KvDialog {
public:
    explicit DialogTabellenplatz(unsigned int vorlage);
    ~DialogTabellenplatz() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    HBRUSH OnCtColorListBox(HDC hdc, HWND hwnd) override;
    void OnDestroy() override;
    long long OnDrawItem(unsigned long long id, DRAWITEMSTRUCT* dis) override;
    long long OnInitDialog(LPARAM lParam) override;

    COLORREF Farbe = RGB(0, 0, 128); // die Farbe, die "Add" und " Farbe ändern" vergeben
    KvArray<TabPtzLegende> Legende{20};

private:
    void FuelleListen();
    void FuegeZeilenAn(long long index);
    void Gewaehlt();
    void WaehleFarbe();
    void Hinzufuegen();
    void FaerbeArt();
    void Loesche();
    void Zeichne(HWND steuerelement);
    void Melde(const wchar_t* text, const wchar_t* titel);

    KvEdit m_Platz;
    KvEdit m_Name;
    KvButton m_Farbe;
    KvListBox m_Liste;
    KvListBox m_Farben;
};

class DialogGrpFld : public KvDialog {
public:
    DialogGrpFld();
    ~DialogGrpFld() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnInitDialog(LPARAM lParam) override;
};
