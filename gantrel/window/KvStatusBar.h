// KvStatusBar: Hülle um die Statusleiste ("msctls_statusbar32"). Auf einem Rahmen (KvFrameFenster) ist
// sie ein Panel: sie nimmt sich ihre Höhe unten von der freien Fläche und verlässt die Panelliste, wenn
// ihr Fenster oder ihr Objekt geht (KvPanel). Jede übrige Methode schickt eine Nachricht an das Steuerelement
// und gibt seine Antwort zurück.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvRect.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvPanel.h"

class GANTREL_API KvStatusBar : public KvPanel {
public:
    KvStatusBar() { m_bStatusBar = true; }
    explicit KvStatusBar(HWND hwnd) : KvPanel(hwnd) { m_bStatusBar = true; }
    KvStatusBar(KvStatusBar& andere) : KvPanel(andere) { m_bStatusBar = true; }
    KvStatusBar& operator=(KvStatusBar& andere) {
        KvPanel::operator=(andere);
        return *this;
    }
    KvStatusBar& operator=(HWND hwnd) {
        AttachWnd(hwnd);
        return *this;
    }
    ~KvStatusBar() override = default;

    // ---- Layout im Rahmen (r: x, y, Breite, Höhe) ----
    void CalcSize(RECT* r) override;
    void* RecalcLayout(void* hdwp, RECT* r) override;

    // ---- Anlegen: 1 bei Erfolg, 0 wenn schon ein Fenster da ist oder keines entsteht ----
    int Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe, HWND parent,
               unsigned long long id);
    // Das Rechteck trägt x, y, Breite und Höhe.
    int Create(unsigned long stil, unsigned long exStil, const KvRect& rect, HWND parent,
               unsigned long long id);
    int CreateStatusWindowW(unsigned long stil, const wchar_t* text, HWND parent, unsigned int id);

    // ---- Teile und Texte ----
    int SetParts(int anzahl, const int* rechteKanten);
    int GetParts(int anzahl, int* rechteKanten);
    // Teil 255 und alles darüber ist der einfache Teil; die Zeichenart (SBT_*) steht im oberen Byte.
    int SetText(unsigned int teil, unsigned int art, const wchar_t* text);
    // Textlänge; die Zeichenart landet in *art, wenn eine Adresse da ist.
    int GetTextLength(unsigned int teil, unsigned int* art = nullptr);
    // Texte über 511 Zeichen kommen leer zurück.
    KvStringW GetText(unsigned int teil, unsigned int* art = nullptr);
    void SetTipText(unsigned int teil, const wchar_t* text);
    // Über 512 Zeichen Pufferlänge leer.
    KvStringW GetTipText(unsigned int teil, unsigned int laenge);
    int SetIcon(unsigned int teil, HICON icon);
    HICON GetIcon(unsigned int teil);
    int GetRect(unsigned int teil, RECT* rect);
    int GetBorders(int* waagrecht, int* senkrecht, int* zwischen);
    void SetMinHeight(int hoehe);
    // true: ein einfacher Teil statt der Teile.
    int Simple(bool einfach);
    int IsSimple();
    COLORREF SetBkColor(COLORREF farbe);
    int GetUnicodeFormat();
    int SetUnicodeFormat(int unicode);

private:
    int NachDemAnlegen(HWND parent);
};
