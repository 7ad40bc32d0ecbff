/*
 * Manages the two parts of the open tournament and their lifetimes. Belege gives a kind a part by
 * setting its Art, ErzeugeDokument then fills in a document from the kind's registration, and
 * Leere releases views, then document, then the Art itself. Lookups run over m_Teile either by
 * slot or by the address of a document, and the live sync bridge comes from the registration of
 * the part found.
 */
#include "app/shell/kinds/OffenesTurnier.h"

#include "app/shell/kinds/KoAbgleich.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/kinds/TurnierDokument.h"

#include <cassert>

void OffeneArt::LoescheAnsichten() {
    // What was kept points to the views destroyed below, so it goes first; Gemerkt returns null
    // from here on.
    m_Sicht.reset();
    // Erst die Seiten, dann was sie trägt, zuletzt der Bereich am Rand.
    for (std::unique_ptr<CFenster>* ansicht : {&Weitere, &Haupt, &Bereich}) {
        // A view object can be there without a window handle; then only the object is freed.
        if (*ansicht && **ansicht) (*ansicht)->DestroyWindow();
        ansicht->reset();
    }
}

void OffeneArt::Leere() {
    LoescheAnsichten();
    Dokument.reset();
    Offen = false;
    OhneSpeicher = false;
    // A null Art is what marks the part as free for Belege.
    Art = nullptr;
}

std::unique_ptr<KoAbgleich> OffeneArt::PhasenAbgleich() {
    if (!Art || !Dokument || !Art->Anmeldung.PhasenAbgleich) return nullptr;
    return Art->Anmeldung.PhasenAbgleich(*Dokument);
}

OffenesTurnier::~OffenesTurnier() {
    Leere();
}

OffeneArt* OffenesTurnier::Teil(TurnierSlot slot) {
    for (OffeneArt& t : m_Teile)
        if (t.Art && t.Art->Slot == slot) return &t;
    return nullptr;
}

const OffeneArt* OffenesTurnier::Teil(TurnierSlot slot) const {
    for (const OffeneArt& t : m_Teile)
        if (t.Art && t.Art->Slot == slot) return &t;
    return nullptr;
}

OffeneArt& OffenesTurnier::Belege(TurnierSlot slot) {
    // A part the kind already has comes back as it is, with its document and views.
    if (OffeneArt* t = Teil(slot)) return *t;
    for (OffeneArt& t : m_Teile) {
        if (t.Art) continue;
        t.Art = &TurnierArten::Art(slot);
        return t;
    }
    // Mehr als Hauptteil und K.-o.-Phase gibt es nicht; der zweite Teil macht Platz.
    assert(false && "mehr als zwei Teile im offenen Turnier");
    m_Teile[MaxTeile - 1].Leere();
    // Set after Leere, which would otherwise reset it to null.
    m_Teile[MaxTeile - 1].Art = &TurnierArten::Art(slot);
    return m_Teile[MaxTeile - 1];
}

TurnierDokument* OffenesTurnier::Dokument(TurnierSlot slot) const {
    const OffeneArt* t = Teil(slot);
    return t ? t->Dokument.get() : nullptr;
}

const OffeneArt* OffenesTurnier::TeilMit(const KvDokument& dok) const {
    // Compares addresses, so a part without a document never matches.
    for (const OffeneArt& t : m_Teile)
        if (t.Dokument.get() == &dok) return &t;
    return nullptr;
}

TurnierDokument* OffenesTurnier::DokumentNeben(const KvDokument& wirt) const {
    for (const OffeneArt& t : m_Teile)
        if (t.Dokument && t.Dokument.get() != &wirt) return t.Dokument.get();
    return nullptr;
}

std::unique_ptr<KoAbgleich> OffenesTurnier::PhasenAbgleich(const KvDokument* phase) {
    for (OffeneArt& t : m_Teile)
        if (phase && t.Dokument.get() == phase) return t.PhasenAbgleich();
    return nullptr;
}

std::unique_ptr<KoAbgleich> OffenesTurnier::PhasenAbgleichNeben(const KvDokument& wirt) {
    // DokumentNeben may give null; PhasenAbgleich takes that and returns null as well.
    return PhasenAbgleich(DokumentNeben(wirt));
}

bool OffenesTurnier::ErzeugeDokument(TurnierSlot slot, TurnierUmgebung* umgebung) {
    OffeneArt& t = Belege(slot);
    // The old document goes before the new one is created, so after a failure there is none to
    // fall back on and the part is emptied.
    t.Dokument.reset();
    const TurnierArtAnmeldung& anmeldung = TurnierArten::Art(slot).Anmeldung;
    if (anmeldung.ErzeugeDokument) t.Dokument.reset(anmeldung.ErzeugeDokument());
    if (!t.Dokument) {
        t.Leere();
        return false;
    }
    // Jedes Dokument des Programms meldet, fragt und liest die Einstellungen über den Rahmen, außer es
    // brachte eine eigene Umgebung mit (Tests).
    if (!t.Dokument->GetUmgebung()) t.Dokument->SetUmgebung(umgebung);
    return true;
}

void OffenesTurnier::Loesche(TurnierSlot slot) {
    if (OffeneArt* t = Teil(slot)) t->Leere();
}

void OffenesTurnier::Leere() {
    // Die K.-o.-Phase liegt als Seite im Reiter des Hauptteils: sie geht zuerst.
    for (int i = MaxTeile - 1; i >= 0; --i)
        m_Teile[i].Leere();
}

bool OffenesTurnier::IstOffen() const {
    for (const OffeneArt& t : m_Teile)
        if (t.Art && t.Offen) return true;
    return false;
}
