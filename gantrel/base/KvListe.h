// KvListe<T>: doppelt verkettete Liste. Knoten kommen aus einem Vorrat von Blöcken und gehen beim
// Löschen in eine Freiliste zurück; freigegeben wird erst, wenn die Liste leer wird. Aufrufer sehen
// nur undurchsichtige Positionen (_LISTPOS*). Die Werte sind einfache Typen (Zeiger, kleine Records).
#pragma once

#include "gantrel/base/KvFehler.h"

#include <cstdlib>
#include <cstring>
#include <type_traits>

// Keeps values in order through two uses of the same links: pNext and pPrev chain the occupied
// nodes, while pNext alone strings the free ones behind m_pFrei. Each insertion takes its node
// from GetSpeicherEintrag, which fills in the node's own links and raises m_Anzahl; the caller
// then ties the neighbours or list ends to it. Both ways of deleting go through Entferne, which
// undoes this. A walk starts at getStartPosition and calls getVorwaerts until the position is
// null. Nodes do not move, so a position holds until its entry is deleted or the list is cleared.
struct _LISTPOS;

template <class T>
class KvListe {
    static_assert(std::is_trivially_copyable_v<T>, "KvListe hält nur bitweise kopierbare Werte");

public:
    // A block size of 0 becomes 1, since a block without nodes would leave GetSpeicherEintrag
    // nothing to hand out.
    explicit KvListe(unsigned long long blockGroesse = 20)
        : m_BlockGroesse(blockGroesse ? blockGroesse : 1), m_Anzahl(0), m_pErster(nullptr),
          m_pLetzter(nullptr), m_pFrei(nullptr), m_pErsterBlock(nullptr), m_pLetzterBlock(nullptr) {}

    // Delegating first sets up an empty list that VerbindeAmEnde can append to. Positions of the
    // source do not apply to the copy, which has its own nodes.
    KvListe(const KvListe& quelle) : KvListe(quelle.m_BlockGroesse) { VerbindeAmEnde(quelle); }

    ~KvListe() { ClearListe(); }

    KvListe& operator=(const KvListe& quelle) {
        // Without this test ClearListe would free the very nodes that are to be copied.
        if (this == &quelle) return *this;
        ClearListe();
        m_BlockGroesse = quelle.m_BlockGroesse;
        VerbindeAmEnde(quelle);
        return *this;
    }

    bool AddEintrag(T wert) {
        Liste* k = GetSpeicherEintrag(m_pLetzter, nullptr);
        if (!k) return false;
        k->wert = wert;
        if (m_pLetzter) m_pLetzter->pNext = k;
        else m_pErster = k;
        m_pLetzter = k;
        return true;
    }

    bool AddFirstEintrag(T wert) {
        Liste* k = GetSpeicherEintrag(nullptr, m_pErster);
        if (!k) return false;
        k->wert = wert;
        if (m_pErster) m_pErster->pPrev = k;
        else m_pLetzter = k;
        m_pErster = k;
        return true;
    }

    bool InsertEintragNach(_LISTPOS* pos, T wert) {
        Liste* p = Knoten(pos);
        if (!p) return false;
        Liste* k = GetSpeicherEintrag(p, p->pNext);
        if (!k) return false;
        k->wert = wert;
        if (p->pNext) p->pNext->pPrev = k;
        else m_pLetzter = k;
        p->pNext = k;
        return true;
    }

    // Hängt Kopien aller Werte an; mit sich selbst genau einmal.
    bool VerbindeAmEnde(const KvListe& andere) {
        // The count is fixed before the loop: a list of 3 appended to itself gains 3 entries,
        // whereas running until pNext is null would chase its own new nodes.
        unsigned long long n = andere.m_Anzahl;
        Liste* k = andere.m_pErster;
        for (unsigned long long i = 0; i < n && k; ++i, k = k->pNext) {
            if (andere.m_Anzahl == 0) KvXListeNichtInstalliert();
            AddEintrag(k->wert);
        }
        return true;
    }

    // Die Position des Aufrufers zeigt danach auf einen freien Knoten: vorher weiterschalten.
    bool DeleteEintrag(_LISTPOS*& pos) {
        Liste* k = Knoten(pos);
        if (!k || m_Anzahl == 0) return false;
        Entferne(k);
        return true;
    }

    bool DeleteEintrag(T wert) {
        for (Liste* k = m_pErster; k; k = k->pNext)
            if (Gleich(k->wert, wert)) {
                // Only the first match goes. The return must follow at once, because k is now on
                // the free list, or freed if it was the last entry.
                Entferne(k);
                return true;
            }
        return false;
    }

    bool ClearListe() {
        while (m_pErsterBlock) {
            Block* b = m_pErsterBlock;
            m_pErsterBlock = b->pNext;
            // Nodes are parts of one array per block, so they can only be freed together with it.
            std::free(b->pKnoten);
            std::free(b);
        }
        m_pLetzterBlock = nullptr;
        m_pErster = m_pLetzter = m_pFrei = nullptr;
        m_Anzahl = 0;
        return true;
    }

    // The search includes pos itself, so advance before looking for the next match. A miss sets
    // pos to null, and null means "from the head" on the following call.
    _LISTPOS* Find(T wert, _LISTPOS*& pos) const {
        Liste* k = pos ? Knoten(pos) : m_pErster;
        while (k && !Gleich(k->wert, wert)) k = k->pNext;
        pos = Position(k);
        return pos;
    }

    _LISTPOS* FindIndexPos(unsigned long long index) const {
        if (index >= m_Anzahl) KvXListenIndexFehler();
        Liste* k = m_pErster;
        while (index-- > 0) k = k->pNext;
        return Position(k);
    }

    bool getEintragIndex(T& wert, unsigned long long index) {
        if (index >= m_Anzahl) return false;
        // The index is checked above, so FindIndexPos does not reach its error call here.
        wert = Knoten(FindIndexPos(index))->wert;
        return true;
    }

    unsigned long long getAnzahlEintraege() const { return m_Anzahl; }
    _LISTPOS* getStartPosition() const { return Position(m_pErster); }
    _LISTPOS* getLetztePosition() const { return Position(m_pLetzter); }

    _LISTPOS* getVoherigePosition(_LISTPOS* pos) const {
        if (!pos || m_Anzahl == 0) return nullptr;
        return Position(Knoten(pos)->pPrev);
    }

    T& getVorwaerts(_LISTPOS*& pos) {
        if (m_Anzahl == 0) KvXListeNichtInstalliert();
        if (!pos) KvXPositionIstNull();
        Liste* k = Knoten(pos);
        // pos moves on before the value is returned, so a loop can delete the entry just visited
        // through a position it saved beforehand.
        pos = Position(k->pNext);
        return k->wert;
    }

protected:
    struct Liste {
        Liste* pNext;
        Liste* pPrev;
        T wert;
    };
    struct Block {
        Liste* pKnoten;
        Block* pNext;
    };

    static Liste* Knoten(_LISTPOS* pos) { return reinterpret_cast<Liste*>(pos); }
    static _LISTPOS* Position(Liste* k) { return reinterpret_cast<_LISTPOS*>(k); }
    // Compares bytes: pointers match by address, and padding inside records counts too.
    static bool Gleich(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

    void Entferne(Liste* k) {
        if (k->pPrev) k->pPrev->pNext = k->pNext;
        else m_pErster = k->pNext;
        if (k->pNext) k->pNext->pPrev = k->pPrev;
        else m_pLetzter = k->pPrev;
        k->pNext = m_pFrei;
        m_pFrei = k;
        // Removing the last entry frees all blocks, k included, so nothing may touch k after this.
        if (--m_Anzahl == 0) ClearListe();
    }

private:
    Liste* GetSpeicherEintrag(Liste* vorher, Liste* nachher) {
        if (!m_pFrei) {
            // calloc zeroes the nodes, so the last one already ends the chain with a null pNext.
            // With a block size of 20 the loop below links nodes 0 to 18 to their successors.
            Liste* knoten = static_cast<Liste*>(std::calloc(m_BlockGroesse, sizeof(Liste)));
            Block* b = static_cast<Block*>(std::calloc(1, sizeof(Block)));
            if (!knoten || !b) {
                // free accepts null, so whichever of the two allocations succeeded is released,
                // and the list is still unchanged.
                std::free(knoten);
                std::free(b);
                return nullptr;
            }
            b->pKnoten = knoten;
            if (m_pLetzterBlock) m_pLetzterBlock->pNext = b;
            else m_pErsterBlock = b;
            m_pLetzterBlock = b;
            for (unsigned long long i = 0; i + 1 < m_BlockGroesse; ++i) knoten[i].pNext = &knoten[i + 1];
            m_pFrei = knoten;
        }
        Liste* k = m_pFrei;
        // Must come before the next line, which overwrites the free-list link with the list link.
        m_pFrei = k->pNext;
        k->pNext = nachher;
        k->pPrev = vorher;
        ++m_Anzahl;
        return k;
    }

protected:
    unsigned long long m_BlockGroesse;
    unsigned long long m_Anzahl;
    Liste* m_pErster;
    Liste* m_pLetzter;
    Liste* m_pFrei;
    Block* m_pErsterBlock;
    Block* m_pLetzterBlock;
};
