// EigenesFenster: eine Ansicht in einem freien Fenster, deren Objekt seinem Fenster gehört. Wer sie mit
// new anlegt und erfolgreich erzeugt, ruft GehoertFenster(); dann löscht sich das Objekt beim Zerstören des
// Fensters. Erst wenn der Rahmen das Fenster ausgetragen hat, darf es gehen: CFenster::WM_Destroy benutzt
// das Objekt nach OnDestroy noch. Eine Ansicht auf dem Stapel ruft GehoertFenster nie.
#pragma once

#include "gantrel/window/KvAnsicht.h"

#include <memory>

class EigenesFenster : public KvAnsicht {
public:
    void WM_Destroy() override {
        // Geht erst nach KvAnsicht::WM_Destroy mit dem Ende dieses Blocks.
        const std::unique_ptr<EigenesFenster> selbst(m_GehoertFenster ? this : nullptr);
        KvAnsicht::WM_Destroy();
    }

protected:
    void GehoertFenster() { m_GehoertFenster = true; }

private:
    bool m_GehoertFenster = false;
};
