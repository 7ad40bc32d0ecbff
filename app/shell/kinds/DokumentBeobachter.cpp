/*
 * Switches an observer between documents: it signs off from the old one before signing on to the
 * new.
 */
#include "app/shell/kinds/DokumentBeobachter.h"

#include "app/shell/kinds/TurnierDokument.h"

DokumentBeobachter::~DokumentBeobachter() {
    Beobachte(nullptr);
}

void DokumentBeobachter::Beobachte(TurnierDokument* dok) {
    if (dok == m_pBeobachtet) return;
    if (m_pBeobachtet) m_pBeobachtet->MeldeAb(this);
    m_pBeobachtet = nullptr;
    if (dok) dok->MeldeAn(this);
}
