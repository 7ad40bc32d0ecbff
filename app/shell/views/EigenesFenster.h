// EigenesFenster: eine Ansicht in einem freien Fenster, deren Objekt seinem Fenster gehört. Wer sie mit
// new anlegt und erfolgreich erzeugt, ruft GehoertFenster(); dann löscht sich das Objekt beim Zerstören des
// Fensters. Erst wenn der Rahmen das Fenster ausgetragen hat, darf es gehen: CFenster::WM_Destroy benutzt
// das Objekt nach OnDestroy noch. Eine Ansicht auf dem Stapel ruft GehoertFenster nie.
#pragma once

#include "gantrel/window/KvAnsicht.h"

class EigenesFenster : public KvAnsicht {
public:
    void WM_Destroy() override {
        const bool loeschen = m_GehoertFenster;
        KvAnsicht::WM_Destroy();
        if (loeschen) delete this;
    }

protected:
    void GehoertFenster() { m_GehoertFenster = true; }

private:
    bool m_GehoertFenster = false;
};
