// Ein Stellvertreter des Hauptfensters für die Anmeldungen der Arten: ein Testrahmen, der ArtRahmen erfüllt,
// mit eigenem offenen Turnier und eigener Statusleiste. So zeigt ein Test, dass eine Art nichts vom
// TurnierFrame braucht, was ArtRahmen nicht sagt.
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

    KvFrameFenster& Fenster() override { return *this; }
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
    CFenster* GetBereich(TurnierSlot slot) const override {
        const OffeneArt* teil = turnier.Teil(slot);
        return teil ? teil->Bereich.get() : nullptr;
    }
    CFenster* GetHauptAnsicht(TurnierSlot slot) const override {
        const OffeneArt* teil = turnier.Teil(slot);
        return teil ? teil->Haupt.get() : nullptr;
    }
    KvDokument* DokumentIm(TurnierSlot slot) const override { return turnier.Dokument(slot); }
    CFenster* BereichVon(const KvDokument& dok) const override {
        const OffeneArt* teil = TeilMit(dok);
        return teil ? teil->Bereich.get() : nullptr;
    }
    CFenster* HauptAnsichtVon(const KvDokument& dok) const override {
        const OffeneArt* teil = TeilMit(dok);
        return teil ? teil->Haupt.get() : nullptr;
    }
    KvDokument* DokumentNeben(const KvDokument& wirt) const override {
        for (int i = 0; i < OffenesTurnier::MaxTeile; ++i)
            if (turnier[i].Dokument && turnier[i].Dokument.get() != &wirt) return turnier[i].Dokument.get();
        return nullptr;
    }
    std::unique_ptr<KoAbgleich> PhasenAbgleich(const KvDokument* phase) override {
        return turnier.PhasenAbgleich(phase);
    }
    std::unique_ptr<KoAbgleich> PhasenAbgleichNeben(const KvDokument& wirt) override {
        return PhasenAbgleich(DokumentNeben(wirt));
    }

    OffenesTurnier turnier;
    KvStatusBar leiste;
    std::wstring titel;
    int offenePartienGezeigt = 0;

private:
    const OffeneArt* TeilMit(const KvDokument& dok) const {
        for (int i = 0; i < OffenesTurnier::MaxTeile; ++i)
            if (turnier[i].Dokument.get() == &dok) return &turnier[i];
        return nullptr;
    }
};

} // namespace kvtest
