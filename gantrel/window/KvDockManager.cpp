/*
 * Keeps the list of docking entries and finds them by their window object. Entries made by Add
 * belong to the manager; entries taken over from another manager are also noted in m_Geteilt, and
 * that second list decides whether removal frees an entry or merely forgets it. Both lists
 * therefore have to change together.
 */
#include "gantrel/window/KvDockManager.h"

#include <new>

KvDockManager::KvDockManager() : m_DockListe(20), m_Geteilt(20) {}

KvDockManager::KvDockManager(const KvDockManager& quelle) : KvDockManager() {
    m_bDocking = quelle.m_bDocking;
    UebernimmGeteilt(quelle);
}

KvDockManager& KvDockManager::operator=(const KvDockManager& quelle) {
    if (this == &quelle) return *this;
    m_bDocking = quelle.m_bDocking;
    UebernimmGeteilt(quelle);
    return *this;
}

KvDockManager::~KvDockManager() {
    m_bDocking = false;
    Delete();
    m_DockListe.ClearListe();
    m_Geteilt.ClearListe();
}

void KvDockManager::UebernimmGeteilt(const KvDockManager& quelle) {
    _LISTPOS* pos = quelle.m_DockListe.getStartPosition();
    while (pos) {
        // getVorwaerts is not callable on a const list, hence the cast; the loop only reads and
        // moves pos along.
        AndockFenster* eintrag = const_cast<KvListe<AndockFenster*>&>(quelle.m_DockListe).getVorwaerts(pos);
        m_DockListe.AddEintrag(eintrag);
        m_Geteilt.AddEintrag(eintrag);
    }
}

bool KvDockManager::IstGeteilt(AndockFenster* eintrag) const {
    _LISTPOS* pos = nullptr;
    return m_Geteilt.getAnzahlEintraege() > 0 && m_Geteilt.Find(eintrag, pos) != nullptr;
}

AndockFenster* KvDockManager::Add() {
    AndockFenster* neu = new (std::nothrow) AndockFenster();
    if (!neu) return nullptr;
    if (!m_DockListe.AddEintrag(neu)) {
        // Without a place in the list nobody would own the entry, so it is freed at once.
        delete neu;
        return nullptr;
    }
    // The caller may use the pointer but must not delete it; the manager does that.
    return neu;
}

void KvDockManager::Delete() {
    if (m_DockListe.getAnzahlEintraege() == 0) return;
    _LISTPOS* pos = m_DockListe.getStartPosition();
    while (pos) {
        AndockFenster* eintrag = m_DockListe.getVorwaerts(pos);
        // Needs m_Geteilt intact, so that list is cleared only after the loop.
        if (!IstGeteilt(eintrag)) delete eintrag;
    }
    m_DockListe.ClearListe();
    m_Geteilt.ClearListe();
    m_bDocking = false;
}

void KvDockManager::DeleteEintrag(CFenster* fenster) {
    if (m_DockListe.getAnzahlEintraege() == 0) return;
    _LISTPOS* pos = m_DockListe.getStartPosition();
    while (pos) {
        // getVorwaerts moves pos on to the next entry, so the position to delete is saved
        // beforehand.
        _LISTPOS* aktuell = pos;
        AndockFenster* eintrag = m_DockListe.getVorwaerts(pos);
        if (eintrag && eintrag->m_pFenster == fenster) {
            m_DockListe.DeleteEintrag(aktuell);
            if (IstGeteilt(eintrag))
                m_Geteilt.DeleteEintrag(eintrag);
            else
                delete eintrag;
            // Stops at the first match; a further entry for the same window would stay.
            return;
        }
    }
}

AndockFenster* KvDockManager::GetEintrag(CFenster* fenster) {
    _LISTPOS* pos = m_DockListe.getStartPosition();
    while (pos) {
        AndockFenster* eintrag = m_DockListe.getVorwaerts(pos);
        if (eintrag && eintrag->m_pFenster == fenster) return eintrag;
    }
    return nullptr;
}

_LISTPOS* KvDockManager::GetStartPosition() const {
    return m_DockListe.getStartPosition();
}

AndockFenster* KvDockManager::GetNextEintrag(_LISTPOS*& pos) {
    // Returns the entry at pos and advances pos, which becomes null after the last one.
    return m_DockListe.getVorwaerts(pos);
}

unsigned long long KvDockManager::GetAnzahlDocks() const {
    return m_DockListe.getAnzahlEintraege();
}
