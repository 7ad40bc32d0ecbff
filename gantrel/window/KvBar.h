// KvBar: eine Panelleiste. Sie trägt genau ein Kindfenster (meist eine Werkzeugleiste) in einer Zeile
// oder Spalte von Panelleisten an einer Kante eines Rahmens (KvFrameFenster), zeichnet an ihrer
// Vorderkante einen Greifer und lässt sich daran entlang ihrer Zeile schieben. Hat der Rahmen sie
// schwebend gemacht, zieht man sie an der Titelleiste über eine Kante des Rahmens; nach einer kurzen
// Pause dort dockt sie wieder an.
//
// Die Kennungen der Leisten kommen aus einem gemeinsamen Bereich (64583 bis 64633).
#pragma once

#include "gantrel/base/KvRect.h"
#include "gantrel/window/CFenster.h"

class KvFrameFenster;
class KvIDManager;

class GANTREL_API KvBar : public CFenster {
public:
    KvBar();
    KvBar(KvBar& andere);
    KvBar& operator=(KvBar& andere);

    // ---- überschriebene Fächer von CFenster ----
    void WM_Destroy() override;
    ~KvBar() override;
    long long OnEraseBkGnd(HDC hdc) override;
    long long OnLButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnLButtonUp(unsigned long long tasten, POINT* pt) override;
    long long OnMouseMove(unsigned long long tasten, short x, short y) override;
    long long OnNCLButtonDown(unsigned long long trefferCode, KvPoint pt) override;
    long long OnNCLButtonUp(unsigned long long trefferCode, KvPoint pt) override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;
    long long WM_Paint(HWND hwnd) override;

    // 1 bei Erfolg; 0 ohne Kennungsverwalter, ohne Rahmen oder Kind, wenn rahmen kein Rahmen ist oder
    // das Fenster nicht entsteht. Die Leiste wird breite + 10 breit (der Greifer), das Kind sitzt bei 10, 0.
    int Create(CFenster* rahmen, int x, int y, int breite, int hoehe, CFenster* kind);

    void EnableDocking(bool angedockt) { m_bDocked = angedockt; }
    bool IsDocked() const { return m_bDocked; }
    CFenster* GetChild() const { return m_pChild; }
    KvFrameFenster* GetParent() { return m_pParent; }
    KvSize GetSize() const { return m_Size; }
    void SetSize(KvSize groesse) { m_Size = groesse; }
    bool IsTracking() const { return m_bTracking; }
    // Merkt die Größe (vor dem Umbau zu einer senkrechten Leiste); RestoreSize setzt sie zurück.
    void SafeSize();
    void RestoreSize();

    static LRESULT CALLBACK SC_Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR kennung,
                                    DWORD_PTR daten);
    static void CALLBACK TimeOutDocking(HWND hwnd, UINT message, UINT_PTR zeitgeber, DWORD zeit);
    // Nach der Pause über einer Kante: andocken, wenn der Cursor noch in einer Zone des Rahmens steht.
    void TimeOutMM();

    static KvIDManager* m_pIDManager;
    static int m_AnzahlBars;

protected:
    HICON m_hGreiferSenkrecht = nullptr;
    HICON m_hGreiferWaagrecht = nullptr;
    KvSize m_Size0;
    KvFrameFenster* m_pParent = nullptr;
    CFenster* m_pChild = nullptr;
    bool m_bDocked = false;
    bool m_bTracking = false;
    bool m_bSizeSafed = false;
    KvSize m_Size;

private:
    // Kante der Leiste beim Rahmen (5 bis 8), sonst 0xFFFFFFFF.
    unsigned int Ausrichtung() const;
    bool AufGreifer(unsigned int ausrichtung, int x, int y) const;
    bool KindSenkrecht() const;
    void BeendeZug();
    void SchiebeInZeile(unsigned int ausrichtung, int x, int y);
    void ZieheSchwebend(int x, int y);
    void GibKennungZurueck();
};
