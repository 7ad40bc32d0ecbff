// KvPanel: Grundlage der Steuerelemente, die als Panels am Layout ihres Rahmens (KvFrameFenster)
// teilnehmen, Statusleiste und Rebar. Nach dem Anlegen melden sie sich beim Rahmen an; wenn ihr
// Fenster geht (OnDestroy) oder ihr Objekt, melden sie sich ab.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/window/CFenster.h"

class GANTREL_API KvPanel : public CFenster {
public:
    KvPanel() = default;
    explicit KvPanel(HWND hwnd) : CFenster(hwnd) {}
    // Eine Kopie ist ein angehängter Alias ohne Elternfenster; die Zuweisung übernimmt es.
    KvPanel(KvPanel& anderes) : CFenster(anderes) {}
    KvPanel& operator=(KvPanel& anderes);
    ~KvPanel() override;

    void OnDestroy() override;

protected:
    // Merkt parent und trägt das Panel beim Rahmen ein, wenn parent einer ist.
    void MeldeAn(HWND parent);
    // Austragen beim gemerkten Rahmen, parent vergessen.
    void MeldeAb();

    HWND m_hParent = nullptr;
};
