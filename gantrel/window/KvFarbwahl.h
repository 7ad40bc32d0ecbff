// KvFarbwahl: eine kleine Farbauswahl zum Aufklappen. 8 x 8 Farbknöpfe mit dem Namen der Farbe als
// Tipp und ein Knopf "weiter Farben", der den Farbdialog des Systems öffnet. Sie öffnet sich an einem
// Bildschirmpunkt, wählt mit einem Klick und schließt sich bei einem Klick außerhalb. Die Vorlage
// (65503) und das Bild des Knopfes (105) liegen in der Bibliothek, nicht im Programm.
//
// Der Maushaken und pthis gelten für die ganze Klasse: es ist immer nur eine Farbwahl offen.
#pragma once

#include "gantrel/base/KvRect.h"
#include "gantrel/base/KvXGdiObjekt.h"
#include "gantrel/window/KvDialog.h"
#include "gantrel/window/KvToolTip.h"

class GANTREL_API KvFarbwahl : public KvDialog {
public:
    static constexpr int ANZAHL_FARBEN = 64;
    static constexpr int ID_WEITERE = 106;

    KvFarbwahl();
    KvFarbwahl(const KvFarbwahl&) = delete;
    KvFarbwahl& operator=(const KvFarbwahl&) = delete;
    ~KvFarbwahl() override;

    // ---- überschriebene Fächer ----
    long long OnCommand(int id, int code, HWND steuerelement) override;
    void OnDestroy() override;
    long long OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) override;
    long long OnShowWindow(int zeigen, unsigned long status) override;
    long long OnInitDialog(LPARAM lParam) override;

    // Öffnet die Farbwahl mit der linken oberen Ecke an `wo` (Bildschirm). 1: eine Farbe gewählt,
    // 2: abgebrochen, -1: die Vorlage fehlt (die gewählte Farbe bleibt dann, wie sie war).
    INT_PTR DoModal(HWND parent, POINT wo);
    // Die gewählte Farbe; nach einem Abbruch 0 (schwarz): erst das Ergebnis von DoModal prüfen.
    COLORREF GetColor() const { return m_Gewaehlt; }
    INT_PTR EndDialog(INT_PTR ergebnis);

    // Farbe und Name des Farbknopfes 1 bis 64; außerhalb CLR_INVALID bzw. null.
    COLORREF GetKnopfFarbe(int knopf) const;
    const wchar_t* GetKnopfName(int knopf) const;
    const KvPoint& GetPosition() const { return m_Position; }
    KvToolTip& GetToolTip() { return m_ToolTip; }

    // Schließt die offene Farbwahl bei einem Klick auf einen Nicht-Client-Bereich außerhalb ihres
    // Client-Bereichs (Titelleiste eines anderen Fensters, ihr eigener Rand).
    static LRESULT CALLBACK MouseProc(int code, WPARAM wParam, LPARAM lParam);

    static HHOOK hHook;
    static KvFarbwahl* pthis;

private:
    static bool IstFarbknopf(unsigned long long id) { return id >= 1 && id <= ANZAHL_FARBEN; }
    void Waehle(COLORREF farbe);
    void Abbrechen();
    void WaehleImSystemdialog();
    void LegeTippsAn();
    void EntferneHaken();

    KvPoint m_Position;
    KvToolTip m_ToolTip;
    COLORREF m_Farben[ANZAHL_FARBEN];
    const wchar_t* m_Namen[ANZAHL_FARBEN];
    COLORREF m_Gewaehlt = 0;
    // Bild des Knopfes "weiter Farben": der Knopf zeichnet es, solange die Farbwahl offen ist.
    KvXBitmap m_Bild;
    // Den Schatten der Fensterklasse nur zurücknehmen, wenn wir ihn gesetzt haben.
    bool m_bSchatten = false;
    // Während der Farbdialog des Systems offen ist, schließen Klicks auf seinen Rahmen nichts.
    bool m_bSystemDialog = false;
};
