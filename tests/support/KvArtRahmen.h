// Ein Stellvertreter des Hauptfensters für die Anmeldungen der Arten: ein Testrahmen, der ArtRahmen erfüllt,
// mit eigenem offenen Turnier und eigener Statusleiste. So zeigt ein Test, dass eine Art nichts vom
// TurnierFrame braucht, was ArtRahmen nicht sagt. Die Zugriffe auf Ansichten und Dokumente (GetBereich ...)
// sind die des Rahmens: sie lesen das offene Turnier.
#pragma once

#include "app/shell/kinds/ArtRahmen.h"
#include "app/shell/kinds/KoAbgleich.h"
#include "app/shell/kinds/OffenesTurnier.h"
#include "tests/support/KvTestRahmen.h"

#include "gantrel/window/KvStatusBar.h"

#include <memory>
#include <string>

namespace kvtest {

class ArtRahmenProbe : public TestRahmen, public ArtRahmen {
public:
    ~ArtRahmenProbe() override { turnier.Leere(); }

    HWND Eltern() const override { return *this; }
    KvRect ClientBereich() override { return GetClientRect(); }
    bool DockeRechtsAn(CFenster& fenster) override { return DockeFensterAn(&fenster, 2 /* rechts */); }
    void SetzeAndockBreite(CFenster& fenster, long breite) override { SetAndockGroesse(&fenster, breite); }
    void LeiteBefehleAn(CFenster& ansicht) override { KvXCommandMessage(&ansicht); }
    void Aktiviere(CFenster& ansicht) override { SetAktiveAnsicht(&ansicht); }
    KvStatusBar& GetStatusLeiste() override { return leiste; }
    OffenesTurnier& GetTurnier() override { return turnier; }
    const OffenesTurnier& GetTurnier() const override { return turnier; }
    OffeneArt& GetOffeneArt(TurnierSlot slot) override { return turnier.Belege(slot); }
    bool FindeHauptArt(TurnierSlot& slot) const override {
        for (int i = 0; i < OffenesTurnier::MaxTeile; ++i)
            if (turnier[i].Art) return slot = turnier[i].Slot(), true;
        return false;
    }
    void SetzeTitel(const KvStringW& t, const wchar_t* /*pfad*/) override {
        titel = t.getData() ? t.getData() : L"";
    }

    void ZeigeOffenePartien() override { ++offenePartienGezeigt; }
    CFenster* GewaehlteAnsicht() const override { return nullptr; }

    OffenesTurnier turnier;
    KvStatusBar leiste;
    std::wstring titel;
    int offenePartienGezeigt = 0;
};

} // namespace kvtest
