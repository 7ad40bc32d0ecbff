// OpenligaAbruf: ein GET bei OpenligaDB über WinINet, als Arbeit für den Hilfsthread eines Durchgangs
// (OpenligaDurchgang). Alles, was er braucht, bekommt er beim Anlegen kopiert; was er liefert, holt der
// Fensterthread nach seinem Ende ab. Wird er aufgegeben, läuft er zu Ende, ohne dass jemand auf ihn wartet.
#pragma once

#include "app/shell/update/WarteSchleife.h"

#include "gantrel/base/KvStringA.h"
#include "gantrel/base/KvStringW.h"

#include <wininet.h>

class OpenligaAbruf : public HintergrundArbeit {
public:
    enum class Fehler { Keiner, KeinInternet, KeineVerbindung, Status, Sitzung };

    OpenligaAbruf(const KvStringW& url, const KvStringW& basis, unsigned long empfangen)
        : m_Url(url), m_Basis(basis), m_Empfangen(empfangen) {}

    void Laufe() override { m_Fehler = Hole(); }

    Fehler GetFehler() const { return m_Fehler; }
    DWORD GetStatus() const { return m_Status; }
    KvStringA& Antwort() { return m_Antwort; }

private:
    class Griff;

    Fehler Hole();
    void SetzeZeitlimits(HINTERNET h) const;
    bool OeffneAnfrage(HINTERNET sitzung, Griff& verbindung, Griff& anfrage) const;
    bool LeseInhalt(HINTERNET anfrage);

    const KvStringW m_Url;
    const KvStringW m_Basis;
    const unsigned long m_Empfangen;
    Fehler m_Fehler = Fehler::Sitzung;
    DWORD m_Status = 0;
    KvStringA m_Antwort;
};
