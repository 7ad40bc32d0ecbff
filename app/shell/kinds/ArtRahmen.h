// ArtRahmen: was eine Art über ihre Anmeldung vom Hauptfenster erfragen darf, über das hinaus, was ihre
// Ansichten als AnsichtsRahmen bekommen: das Fenster selbst (Eltern der Ansichten, Client-Bereich, Andocken,
// Befehlsverteilung, aktive Ansicht), die Statusleiste, das offene Turnier mit den Fächern der Phasen, die
// Hauptart und die Titelleiste. TurnierFrame erfüllt es; Tests reichen einen kleinen Stellvertreter.
#pragma once

#include "app/shell/kinds/TurnierSlot.h"
#include "app/shell/views/AnsichtsRahmen.h"

#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvFrameFenster.h"
#include "gantrel/window/KvStatusBar.h"

class OffenesTurnier;
struct OffeneArt;

class ArtRahmen : public AnsichtsRahmen {
public:
    // Das Hauptfenster.
    virtual KvFrameFenster& Fenster() = 0;
    virtual KvStatusBar& GetStatusLeiste() = 0;
    // Das offene Turnier: je Teil Beschreibung, Dokument und Ansichten.
    virtual OffenesTurnier& GetTurnier() = 0;
    virtual const OffenesTurnier& GetTurnier() const = 0;
    // Der Teil der Art im offenen Turnier; gehört sie noch nicht dazu, bekommt sie einen.
    virtual OffeneArt& GetOffeneArt(TurnierSlot slot) = 0;
    // Die Art, deren Dokument Speichern und Schließen zuerst nehmen; false ohne offenes Turnier.
    virtual bool FindeHauptArt(TurnierSlot& slot) const = 0;
    // Titel des Turniers, " - Datei: " und der Pfad in der Titelleiste.
    virtual void SetzeTitel(const KvStringW& titel, const wchar_t* pfad) = 0;
};
