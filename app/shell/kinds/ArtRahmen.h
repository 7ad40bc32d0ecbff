// ArtRahmen: was eine Art über ihre Anmeldung vom Hauptfenster erfragen darf, über das hinaus, was ihre
// Ansichten als AnsichtsRahmen bekommen: die wenigen Wirkungen auf das Fenster selbst (Eltern der Ansichten
// und Besitzer ihrer Dialoge, Client-Bereich, Andocken, Befehlsverteilung, aktive Ansicht), die Statusleiste,
// das offene Turnier mit den Fächern der Phasen, die Hauptart und die Titelleiste. TurnierFrame erfüllt es;
// Tests reichen einen kleinen Stellvertreter.
#pragma once

#include "app/shell/kinds/TurnierSlot.h"
#include "app/shell/views/AnsichtsRahmen.h"

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvRect.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvStatusBar.h"

class CFenster;
class OffenesTurnier;
struct OffeneArt;

class ArtRahmen : public AnsichtsRahmen {
public:
    // Das Hauptfenster als Eltern der Ansichten einer Art und Besitzer ihrer Dialoge.
    virtual HWND Eltern() const = 0;
    // Der Client-Bereich neben Leisten und angedockten Fenstern: dort liegt die Hauptansicht.
    virtual KvRect ClientBereich() = 0;
    // Dockt fenster (ein Kind von Eltern) rechts an; false, wenn es nicht ging.
    virtual bool DockeRechtsAn(CFenster& fenster) = 0;
    virtual void SetzeAndockBreite(CFenster& fenster, long breite) = 0;
    // Befehle aus dem Menü gehen nach dem Rahmen auch an ansicht.
    virtual void LeiteBefehleAn(CFenster& ansicht) = 0;
    // ansicht wird die aktive Ansicht und bekommt den Fokus.
    virtual void Aktiviere(CFenster& ansicht) = 0;

    virtual KvStatusBar& GetStatusLeiste() = 0;
    // Das offene Turnier: je Teil Beschreibung, Dokument und Ansichten.
    using AnsichtsRahmen::GetTurnier;
    // Der Teil der Art im offenen Turnier; gehört sie noch nicht dazu, bekommt sie einen.
    virtual OffeneArt& GetOffeneArt(TurnierSlot slot) = 0;
    // Die Art, deren Dokument Speichern und Schließen zuerst nehmen; false ohne offenes Turnier.
    virtual bool FindeHauptArt(TurnierSlot& slot) const = 0;
    // Titel des Turniers, " - Datei: " und der Pfad in der Titelleiste.
    virtual void SetzeTitel(const KvStringW& titel, const wchar_t* pfad) = 0;
};
