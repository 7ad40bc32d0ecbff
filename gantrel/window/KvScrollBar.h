// KvScrollBar: Hülle des Rollbalken-Steuerelements. Die Systemfunktionen der Rollbalken wirken mit
// SB_CTL auf das Steuerelement selbst; der Rollbalken merkt sich, ob er waagrecht (0) oder
// senkrecht (1) steht.
#pragma once

#include "gantrel/window/CFenster.h"

class GANTREL_API KvScrollBar : public CFenster {
public:
    KvScrollBar();
    KvScrollBar(KvScrollBar& anderes);
    KvScrollBar& operator=(KvScrollBar& anderes);
    KvScrollBar& operator=(HWND hwnd);
    ~KvScrollBar() override;

    bool AttachWnd(HWND hwnd) override;

    int Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe, HWND parent,
               unsigned long long id);
    // Ein leeres Rechteck legt den Balken mit CW_USEDEFAULT an.
    int Create(unsigned long stil, unsigned long exStil, const KvRect& platz, HWND parent,
               unsigned long long id);

    unsigned int GetScrollType() const { return m_nTyp; }

    int GetScrollInfo(SCROLLINFO* info);
    int SetScrollInfo(SCROLLINFO* info, int neuZeichnen);
    int GetScrollPos();
    int SetScrollPos(int position, int neuZeichnen);
    int GetScrollRange(int* min, int* max);
    int SetScrollRange(int min, int max, int neuZeichnen);
    int EnableScrollBar(unsigned int pfeile);
    int ShowScrollBar(int zeigen);
    int GetScrollBarInfo(SCROLLBARINFO* info);
    int Enable_Arrows(unsigned int pfeile);
    int SetRangeRedraw(int min, int max);

private:
    unsigned int m_nTyp = 0;
};
