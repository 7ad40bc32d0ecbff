// OffenesTurnier: das eine offene Turnier des Programms als ein Satz. Es hält je Teil die Art, das Dokument
// und die Ansichten: den Hauptteil und, wo die Art eine trägt, ihre K.-o.-Phase. Die Fächer der Dokumente
// (TurnierApp::GetDokument) und die Zugriffe auf die Ansichten eines Fachs (GetBereich ...) stehen nur hier;
// Rahmen und Stellvertreter in Tests reichen sie über AnsichtsRahmen weiter. Kein Fach und keine Ansicht lebt
// sonst irgendwo.
//
// Ansichten gehen vor ihrem Dokument: ein Teil gibt erst seine Fenster frei, dann das Dokument.
#pragma once

#include "app/shell/kinds/TurnierArt.h"
#include "app/shell/kinds/TurnierDokument.h"

#include "gantrel/window/CFenster.h"
#include "gantrel/window/KvDokument.h"

#include <any>
#include <memory>

// Ein Teil des offenen Turniers. Die Ansichten gehören ihm, solange das Turnier offen ist.
struct OffeneArt {
    const TurnierArt* Art = nullptr; // null: der Teil ist frei
    std::unique_ptr<TurnierDokument> Dokument;
    bool Offen = false;                // die Art gilt als offen (ihre Ansichten stehen oder entstehen)
    std::unique_ptr<CFenster> Bereich; // am Rand angedockt
    std::unique_ptr<CFenster> Haupt;   // füllt den Client-Bereich
    std::unique_ptr<CFenster> Weitere; // etwa die Rundenansicht in einem Reiter der Hauptansicht
    bool OhneSpeicher = false;         // eine Ansicht ließ sich nicht anlegen (LegeAnsichtAn)

    TurnierSlot Slot() const { return Art ? Art->Slot : AnzahlSlots; }
    // Was die Anmeldung beim Bauen von ihren Ansichten getippt behält (ein Satz Zeiger auf sie), damit sie sie
    // später nicht aus den Fenstern oben zurückgewinnen muss; es geht mit den Ansichten. Gemerkt gibt es nur
    // mit dem Typ zurück, mit dem es abgelegt wurde, sonst null.
    template <class S> void Merke(const S& sicht) { m_Sicht = sicht; }
    template <class S> const S* Gemerkt() const { return std::any_cast<S>(&m_Sicht); }
    // Die Brücke zum Live-Abgleich dieses Teils als K.-o.-Phase eines Wirts, von der Anmeldung seiner Art; null
    // ohne Dokument oder wenn die Art als Phase nicht abgleicht.
    std::unique_ptr<KoAbgleich> PhasenAbgleich();
    // Zerstört die Fenster der Ansichten und gibt sie frei.
    void LoescheAnsichten();
    // Ansichten, dann Dokument; der Teil ist danach frei.
    void Leere();

private:
    std::any m_Sicht;
};

class OffenesTurnier {
public:
    static constexpr int MaxTeile = 2; // Hauptteil und K.-o.-Phase

    OffenesTurnier() = default;
    ~OffenesTurnier();
    OffenesTurnier(const OffenesTurnier&) = delete;
    OffenesTurnier& operator=(const OffenesTurnier&) = delete;

    // Der Teil der Art im Fach; null, wenn sie nicht zum offenen Turnier gehört.
    OffeneArt* Teil(TurnierSlot slot);
    const OffeneArt* Teil(TurnierSlot slot) const;
    // Der Teil der Art; gehört sie noch nicht dazu, bekommt sie den ersten freien.
    OffeneArt& Belege(TurnierSlot slot);
    OffeneArt& operator[](int i) { return m_Teile[i]; }
    const OffeneArt& operator[](int i) const { return m_Teile[i]; }

    TurnierDokument* Dokument(TurnierSlot slot) const;
    // Die Ansichten der Art: am Rand angedockt, über dem Client-Bereich, in einem Reiter der Hauptansicht;
    // null, wenn die Art nicht dazugehört oder keine solche Ansicht hat.
    CFenster* GetBereich(TurnierSlot slot) const { return AnsichtIn(Teil(slot), &OffeneArt::Bereich); }
    CFenster* GetHauptAnsicht(TurnierSlot slot) const { return AnsichtIn(Teil(slot), &OffeneArt::Haupt); }
    CFenster* GetWeitereAnsicht(TurnierSlot slot) const { return AnsichtIn(Teil(slot), &OffeneArt::Weitere); }
    // Die Ansichten des Teils, dem dok gehört; null, wenn dok nicht dazugehört.
    CFenster* BereichVon(const KvDokument& dok) const { return AnsichtIn(TeilMit(dok), &OffeneArt::Bereich); }
    CFenster* HauptAnsichtVon(const KvDokument& dok) const {
        return AnsichtIn(TeilMit(dok), &OffeneArt::Haupt);
    }
    // Das Dokument des anderen Teils neben wirt (seine K.-o.-Phase); null, wenn es keinen gibt.
    TurnierDokument* DokumentNeben(const KvDokument& wirt) const;
    // Die Brücke des Teils, der phase hält (OffeneArt::PhasenAbgleich); null, wenn phase nicht dazugehört.
    std::unique_ptr<KoAbgleich> PhasenAbgleich(const KvDokument* phase);
    // Dieselbe Brücke für die Phase neben wirt (DokumentNeben).
    std::unique_ptr<KoAbgleich> PhasenAbgleichNeben(const KvDokument& wirt);
    // Ersetzt das Dokument der Art durch ein neues ihrer Anmeldung; ein Dokument ohne eigene Umgebung
    // bekommt umgebung. false, wenn die Art keine Anmeldung hat oder kein Speicher da ist; der Teil ist dann
    // frei.
    bool ErzeugeDokument(TurnierSlot slot, TurnierUmgebung* umgebung);
    // Gibt den Teil der Art frei (Ansichten, dann Dokument).
    void Loesche(TurnierSlot slot);
    void Leere();
    // Ob irgendeine Art als offen gilt.
    bool IstOffen() const;

private:
    const OffeneArt* TeilMit(const KvDokument& dok) const;
    static CFenster* AnsichtIn(const OffeneArt* teil, std::unique_ptr<CFenster> OffeneArt::*ansicht) {
        return teil ? (teil->*ansicht).get() : nullptr;
    }

    OffeneArt m_Teile[MaxTeile];
};
