// KvToolBar: Hülle um die Werkzeugleiste ("ToolbarWindow32"). Dazu kommen drei Dinge: Knöpfe und Bilder
// aus einer Ressource vom Typ 241 mit der gleichnamigen Bitmap; Knöpfe, die keinen Platz finden, werden
// versteckt, und am Ende der Leiste steht eine kleine Marke, deren Klick das Chevron-Fenster mit den
// versteckten Knöpfen öffnet; und Andocken in eine Panelleiste (KvBar) an einer Kante des Rahmens. Auf
// einem Rahmen ist die Leiste sonst ein Panel, das sich oben seine Höhe nimmt. Alles Übrige schickt eine
// Nachricht an das Steuerelement und gibt seine Antwort zurück (KvToolBarAnfragen.cpp).
//
// Typ 241 (16-Bit-Werte): Version, Bildbreite, Bildhöhe, Anzahl n, dann n Befehle; 0 ist ein Trenner.
// Die Bitmap gleichen Namens trägt die Bilder nebeneinander, eines je Befehl, Trenner ohne Bild.
#pragma once

#include "gantrel/base/KvRect.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/window/CFenster.h"
#include "gantrel/window/KvBar.h"
#include "gantrel/window/KvIcon.h"

#include <vector>

class KvFrameFenster;

// Kopf einer Ressource vom Typ 241, wie sie im Speicher liegt; die Befehle folgen direkt.
struct GANTREL_API ToolBarData {
    WORD wVersion = 0;
    WORD wWidth = 0;
    WORD wHeight = 0;
    WORD wItemCount = 0;

    ToolBarData() = default;
    ToolBarData(const ToolBarData& andere) = default;
    ToolBarData& operator=(const ToolBarData& andere);
    WORD* items() { return reinterpret_cast<WORD*>(this + 1); }
    const WORD* items() const { return reinterpret_cast<const WORD*>(this + 1); }
};

class GANTREL_API KvToolBar : public CFenster {
public:
    KvToolBar();
    // Kopien sind Aliase desselben Fensters: sie geben nichts frei, was das Original hält.
    KvToolBar(KvToolBar& andere);
    KvToolBar& operator=(KvToolBar& andere);
    KvToolBar& operator=(HWND hwnd);

    // ---- überschriebene Fächer von CFenster ----
    ~KvToolBar() override;
    int DestroyWindow() override;
    void CalcSize(RECT* r) override;
    void OnDestroy() override;
    void* RecalcLayout(void* hdwp, RECT* r) override;

    // ---- eigenes Fach hinter denen von CFenster ----
    // 1 bei Erfolg oder wenn die Leiste schon so steht; 0, wenn sie nicht auf einem Rahmen liegt.
    // Ausrichtung: 5 links, 6 rechts, 7 oben, 8 unten.
    virtual int EnableDocking(bool andocken, unsigned int ausrichtung);

    // ---- Anlegen und Laden ----
    // 1 bei Erfolg, 0, wenn das Steuerelement nicht entsteht.
    int Create(unsigned long stil, unsigned long exStil, HWND parent, unsigned long long id, int sepBreite,
               const wchar_t* titel);
    // Ersetzt alle Knöpfe und die Bitmap; false ohne Ressource (die alten Knöpfe sind dann fort).
    bool LoadToolbar(const wchar_t* name, HINSTANCE modul);
    // Hängt die Knöpfe einer Ressource an; 0 ohne Ressource.
    int AddButtons(const wchar_t* name, HINSTANCE modul);
    // Knöpfe einer Ressource mit Bildern aus einer Bitmap der Common Controls (bitmapId); bilder[i] ist
    // der Bildplatz für Eintrag i.
    bool AddStandardButton(const wchar_t* name, const int* bilder, int anzahl, HINSTANCE modul,
                           unsigned long long bitmapId);

    // ---- Chevron ----
    // Füllt das Chevron-Fenster mit den versteckten Knöpfen und zeigt es am Bildschirmpunkt pt.
    void ShowChevronBox(KvPoint pt);
    KvRect GetChevronRect() const { return m_ChevronRect; }
    HWND GetChevronBox() const { return m_hChevronBox; }
    HWND GetChevronToolBar() const { return m_hChevronToolBar; }
    bool IsUeberlauf() const { return m_bUeberlauf; }
    bool IsDocked() const { return m_bDocked; }
    KvBar* GetBar() { return &m_Bar; }

    KvStringW GetTitle() const { return m_Titel; }
    int GetSepBreite() const { return m_nSepBreite; }
    int SetSepBreite(int breite);
    // TB_SETBUTTONSIZE, dann TB_SETBITMAPSIZE; beide Antworten mit und verknüpft.
    int SetSize(KvSize bitmap, KvSize knopf);
    // Mit dem Modul des Programms, nicht dem der Bibliothek.
    HBITMAP CreateMappedBitmap(int bitmapId, unsigned int merkmale, COLORMAP* farben, int anzahl);
    bool ReplaceBitmapbyCommand(int befehl, HBITMAP bild);
    bool ReplaceBitmapbyIndex(int index, HBITMAP bild);
    bool ReplaceHotBitmapbyCommand(int befehl, HBITMAP bild);
    bool ReplaceHotBitmapbyIndex(int index, HBITMAP bild);
    int InsertSeperator(int index);

    // ---- je eine Anfrage an das Steuerelement ----
    int AddBitmap(int anzahl, TBADDBITMAP* bitmap);
    int AddButtons(int anzahl, TBBUTTON* knoepfe);
    int AddString(const wchar_t* text, HINSTANCE modul);
    void AutoSize();
    int ButtonCount();
    void ButtonStructSize();
    int ChangeBitmap(int befehl, int bild);
    int CheckButton(int befehl, bool gedrueckt);
    int CommandToIndex(int befehl);
    void CustomSize();
    int DeleteButton(int index);
    int EnableButton(int befehl, bool aktiv);
    int GetAnchorHighLight();
    unsigned long GetBarStyle();
    int GetBitmap(int befehl);
    unsigned long GetBitmapFlags();
    int GetButton(int index, TBBUTTON* knopf);
    int GetButtonInfobyCommand(int befehl, TBBUTTONINFOW* info);
    int GetButtonInfobyIndex(int index, TBBUTTONINFOW* info);
    KvSize GetButtonSize();
    int GetButtonStatebyCommand(int befehl);
    int GetButtonStatebyIndex(int index);
    int GetButtonStylebyCommand(int befehl);
    int GetButtonStylebyIndex(int index);
    KvStringW GetButtonTextbyCommand(int befehl);
    KvStringW GetButtonTextbyIndex(int index);
    int GetColorScheme(COLORSCHEME* schema);
    HIMAGELIST GetDisabledImagelist();
    unsigned long GetExtendedStyle();
    HIMAGELIST GetHotImagelist();
    int GetHotItem();
    HIMAGELIST GetImagelist();
    void GetInsertMark(TBINSERTMARK* marke);
    COLORREF GetInsertMarkColor();
    KvRect GetItemRect(int index);
    KvSize GetMaxSize();
    void GetMetrics(TBMETRICS* metriken);
    HRESULT GetObjekt(const IID& kennung, void** ergebnis);
    KvSize GetPadding();
    HIMAGELIST GetPressedImagelist();
    KvRect GetRect(int befehl);
    int GetRows();
    KvStringW GetString(int index);
    int GetTextRows();
    HWND GetToolTips();
    int GetUnicodeFormat();
    int HideButton(int befehl, bool verstecken);
    using CFenster::HitTest;
    int HitTest(POINT* pt);
    int Indeterminate(int befehl, bool unbestimmt);
    int InsertButton(int index, TBBUTTON* knopf);
    int InsertMarkHitTest(POINT* pt, TBINSERTMARK* marke);
    int Is0ButtonHidden(int befehl);
    int IsButtonChecked(int befehl);
    int IsButtonEnabled(int befehl);
    int IsButtonHighLighted(int befehl);
    int IsButtonIndeterminate(int befehl);
    int IsButtonPressed(int befehl);
    void LoadImages(HINSTANCE modul, unsigned long long listeId);
    int MapAccelerator(wchar_t zeichen, unsigned int* befehl);
    int MarkButton(int befehl, bool markiert);
    int MoveButton(int von, int nach);
    int PressButton(int befehl, bool gedrueckt);
    int ReplaceBitmap(TBREPLACEBITMAP* ersatz);
    void SaveRestore(bool sichern, TBSAVEPARAMSW* parameter);
    int SetAnchorHighLight(bool an);
    void SetBarStyle(unsigned long stil);
    int SetBitmapSize(KvSize groesse);
    int SetButtonInfobyCommand(int befehl, TBBUTTONINFOW* info);
    int SetButtonInfobyIndex(int index, TBBUTTONINFOW* info);
    int SetButtonSize(KvSize groesse);
    int SetButtonStatebyCommand(int befehl, int zustand);
    int SetButtonStatebyIndex(int index, int zustand);
    int SetButtonStylebyCommand(int befehl, int stil);
    int SetButtonStylebyIndex(int index, int stil);
    int SetButtonTextbyCommand(int befehl, const wchar_t* text);
    int SetButtonTextbyIndex(int index, const wchar_t* text);
    int SetButtonWidth(int minimum, int maximum);
    int SetCmdId(int index, int befehl);
    void SetColorScheme(COLORSCHEME* schema);
    HIMAGELIST SetDisableImageList(HIMAGELIST liste);
    unsigned long SetDrawTextFlags(unsigned long maske, unsigned long merkmale);
    unsigned long SetExtendedStyle(unsigned long stil);
    HIMAGELIST SetHotImageList(HIMAGELIST liste);
    int SetHotItem(int index);
    HIMAGELIST SetImageList(HIMAGELIST liste);
    int SetIndent(int einzug);
    void SetInsertMark(TBINSERTMARK* marke);
    COLORREF SetInsertMarkColor(COLORREF farbe);
    int SetListGap(int abstand);
    int SetMaxTextRows(int zeilen);
    void SetMetrics(TBMETRICS metriken);
    KvSize SetPadding(int cx, int cy);
    // TB_SETPARENT: wer die Meldungen bekommt. Das Elternfenster selbst bleibt.
    HWND SetParent(HWND empfaenger);
    HIMAGELIST SetPressedImageList(int index, HIMAGELIST liste);
    void SetRows(int zeilen, bool wachsen, RECT* rect);
    HWND SetToolTips(HWND tipps);
    int SetUniCodeFormat(int unicode);
    void SetWindowTheme(const wchar_t* thema);

    static LRESULT CALLBACK SubClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR kennung, DWORD_PTR daten);

protected:
    HBITMAP m_hBitmap = nullptr;
    KvIcon m_ChevronIcon;
    int m_nSepBreite = 0;
    KvSize m_ButtonGroesse{25, 26};
    KvSize m_BitmapGroesse{24, 25};
    KvRect m_ChevronRect;
    HWND m_hChevronBox = nullptr;
    HWND m_hParent = nullptr;
    unsigned long long m_nId = 0;
    HWND m_hChevronToolBar = nullptr;
    bool m_bDocked = false;
    bool m_bUeberlauf = false;
    KvBar m_Bar;
    KvStringW m_Titel;
    long long m_nAlterStil = 0;
    // Bitmaps aus AddButtons: das Steuerelement gibt sie nicht frei, der Besitzer mit seinem Fenster.
    std::vector<HBITMAP> m_ZusatzBitmaps;

private:
    int Destroy();
    KvFrameFenster* Rahmen();
    void GibFrei();
    // Rechnet die Knöpfe nach einer Größenänderung neu: was nicht passt, wird versteckt.
    void PruefeUeberlauf(int raum);
    void ZeichneMarke();
    void KlickAufMarke(int x, int y);
    // Liest eine Ressource vom Typ 241; null, wenn sie fehlt oder kürzer ist, als ihr Kopf sagt.
    static const ToolBarData* LiesRessource(const wchar_t* name, HINSTANCE modul);
    bool ErsetzeBild(int wert, bool perIndex, bool heiss, HBITMAP bild);
};
