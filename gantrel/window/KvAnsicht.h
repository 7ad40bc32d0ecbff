// KvAnsicht: das Fenster, das ein Dokument zeigt. Es hält einen Zeiger auf sein Dokument (nicht
// besessen), trägt das Ansichtsmerkmal (damit hört es auf Befehle und Meldungen seines Rahmens), hält
// die Rollbalken beim Größenwechsel im Takt mit dem Inhaltsbereich, rollt mit Rad und einem Finger,
// meldet sich beim Rahmen als aktive Ansicht und druckt sich über eine Druckschleife mit virtuellen
// Haken (KvAnsichtDrucken.cpp). Ränder sind Hundertstelmillimeter, 10 mm auf jeder Seite.
#pragma once

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvRect.h"
#include "gantrel/window/CFenster.h"
#include "gantrel/window/KvDruckDialog.h"
#include "gantrel/window/KvMenue.h"
#include "gantrel/window/tag_pi.h"

class KvDokument;
class KvSeitenAnsicht;

class GANTREL_API KvAnsicht : public CFenster {
public:
    KvAnsicht();
    explicit KvAnsicht(HWND hwnd);
    KvAnsicht(KvAnsicht& andere);
    KvAnsicht& operator=(KvAnsicht& andere);

    // ---- überschriebene Fächer von CFenster ----
    long long WM_Create(CREATESTRUCTW* cs, HWND hwnd) override;
    void WM_Destroy() override;
    ~KvAnsicht() override;
    using CFenster::Create;
    bool Create(const wchar_t* klasse, unsigned long exStil, const wchar_t* titel, unsigned long stil, int x,
                int y, int breite, int hoehe, HWND parent, HMENU menue) override;
    long long OnChildActivate() override;
    long long OnMouseWheel(short delta, short tasten, POINTS pt) override;
    long long OnMouseActivate(HWND oberstes, unsigned int trefferCode, unsigned int message) override;
    long long OnPointerDown(unsigned long long wParam, KvPoint pt) override;
    long long OnPointerUpdate(unsigned long long wParam, KvPoint pt) override;
    long long OnPointerUp(unsigned long long wParam, KvPoint pt) override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;
    // 0, wenn ein Auftrag zu Ende lief; -1, wenn nichts gedruckt wurde (auch nach einem Abbruch).
    int Drucken() override;
    void OnRaender(ZeichenDC* dc, RECT* rect) override;
    void OnRaenderSeitenAnsicht(ZeichenDC* drucker, ZeichenDC* bildschirm, RECT* rect) override;
    int OnInitDruckDialog(tag_pi* pi) override;
    int OnDruckDialog(tag_pi* pi) override;
    void SeiteEinrichten() override;
    // Füllt den Rahmen mit der Seitenansicht dieser Ansicht; -1, wenn sie nicht in einem Rahmen liegt
    // oder die Vorschau nicht entsteht.
    int SeitenAnsicht() override;
    // Baut die Vorschau ab und gibt dem Rahmen Menü, Kinder und aktive Ansicht zurück. Eine Ansicht, die
    // zerstört wird, beendet ihre laufende Vorschau selbst.
    int SeitenAnsichtEnde() override;

    // ---- eigenes Fach hinter denen von CFenster ----
    // Die Fläche innerhalb der Ränder in Gerätepixeln: (0, 0, Breite, Höhe).
    virtual void GetDruckBereich(ZeichenDC* dc, RECT* rect);

    KvDokument* GetDokument() const { return m_pDokument; }
    void SetDokument(KvDokument* dokument) { m_pDokument = dokument; }
    // Macht die Ansicht zur aktiven ihres Rahmens und gibt ihr den Fokus; liefert die bisher aktive.
    CFenster* SetAktiveAnsicht();
    KvRect& GetDruckerRaender() { return m_Raender; }
    void SetDruckerRaender(KvRect raender) { m_Raender = raender; }

    void DruckerEinrichten();
    void InitDrucker();
    HDC GetDefaultDrucker();
    HDC GetDruckerDC();
    KvPrintDialog& GetDruckDialog() { return m_DruckDialog; }
    KvSeitenAnsicht* GetSeitenAnsichtFenster() const { return m_pSeitenAnsicht; }
    KvPageSetupDialog& GetSeitenDialog() { return m_SeitenDialog; }

protected:
    KvPoint m_TouchStart;
    int m_nKontakte = 0;
    KvPrintDialog m_DruckDialog;
    KvPageSetupDialog m_SeitenDialog;
    KvRect m_Raender{1000, 1000, 1000, 1000};
    KvDokument* m_pDokument = nullptr;
    KvMenue m_VorschauMenue;
    KvMenue m_RahmenMenue;
    // Gehört der Ansicht, die die Vorschau öffnete; eine Kopie übernimmt sie nicht.
    KvSeitenAnsicht* m_pSeitenAnsicht = nullptr;
    KvPoint m_AltMinGroesse;
    CFenster* m_pGemerkteAnsicht = nullptr;
    // Was die Vorschau versteckt hat und danach wieder zeigt.
    KvArray<HWND> m_VersteckteFenster{20};
    bool m_bInSize = false;
    bool m_bDockStatus = false;
    bool m_bEinKontakt = false;

private:
    void SetzeZurueck();
    // Trägt die Ansicht bei ihrem Rahmen als aktive ein (mit Fokus); null ohne Rahmen.
    CFenster* MeldeBeimRahmen(bool& hatRahmen);
    bool DruckeSeite(ZeichenDC& dc, tag_pi& pi);
    // ansichtGeht: die Ansicht wird gerade zerstört; sie wird weder gezeigt noch aktiv, und der Rahmen
    // zeichnet erst später neu.
    int BeendeSeitenAnsicht(bool ansichtGeht);
    KvRect FlaecheInnen(ZeichenDC& dc) const;
};
