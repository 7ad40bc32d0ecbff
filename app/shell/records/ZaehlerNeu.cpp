/*
 * Takes a snapshot of all counters and clears them on construction, so an instance must be created
 * before the games are booked and asked only afterwards; it keeps a pointer to the participants,
 * which have to outlive it.
 */
#include "app/shell/records/ZaehlerNeu.h"

#include <algorithm>
#include <new>

ZaehlerNeu::ZaehlerNeu(Teilnehmer* feld, int anzahl) : m_Feld(feld), m_Anzahl(feld && anzahl > 0 ? anzahl : 0) {
    const size_t n = static_cast<size_t>(m_Anzahl) * Teilnehmer::AnzahlZaehler;
    m_Vorher.reset(new (std::nothrow) int[n > 0 ? n : 1]);
    for (int i = 0; i < m_Anzahl; ++i) {
        if (m_Vorher)
            std::copy(std::begin(feld[i].Zaehler), std::end(feld[i].Zaehler),
                      &m_Vorher[static_cast<size_t>(i) * Teilnehmer::AnzahlZaehler]);
        // Clearing happens even when the snapshot could not be allocated.
        std::fill(std::begin(feld[i].Zaehler), std::end(feld[i].Zaehler), 0);
    }
}

bool ZaehlerNeu::Anders() const {
    if (!m_Vorher) return m_Anzahl > 0;
    for (int i = 0; i < m_Anzahl; ++i)
        if (!std::equal(std::begin(m_Feld[i].Zaehler), std::end(m_Feld[i].Zaehler),
                        &m_Vorher[static_cast<size_t>(i) * Teilnehmer::AnzahlZaehler]))
            return true;
    return false;
}
