// KvArray<T>: wachsendes Array mit Elementen als Werte und geprüftem Index. Es wächst linear um einen
// Schritt (mindestens 20 Plätze). Elemente werden byteweise verschoben; alle Typen des Systems
// vertragen das (Strings und Arrays halten nur Heap-Zeiger). Ein Index außerhalb ist ein
// Programmierfehler: "Indexfehler" und das Programm endet.
#pragma once

#include "gantrel/base/KvFehler.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

// Every slot up to m_Kapazitaet holds a constructed T, not just the first m_Anzahl. Appending can
// therefore assign instead of constructing, and each method that moves bytes must restore this
// state before it returns.
template <class T>
class KvArray {
public:
    // Allocates nothing yet. A step of 5 is raised to 20, so the first AddElement reserves 20
    // slots and the 21st grows the array to 40.
    explicit KvArray(long long schritt = 20)
        : m_Kapazitaet(0), m_pDaten(nullptr), m_Anzahl(0), m_Schritt(schritt < 20 ? 20 : schritt) {}

    KvArray(const KvArray& quelle)
        : m_Kapazitaet(0), m_pDaten(nullptr), m_Anzahl(0), m_Schritt(quelle.m_Schritt) {
        Copy(quelle);
    }

    ~KvArray() { DeleteAllElemente(); }

    KvArray& operator=(const KvArray& quelle) {
        if (this == &quelle) return *this;
        // Needed because Copy ignores an empty source: without it, assigning an empty array would
        // keep the old elements. The target keeps its own step.
        DeleteAllElemente();
        Copy(quelle);
        return *this;
    }

    // The reference is valid only until the array grows or is emptied, since both release the
    // buffer.
    T& operator[](long long index) {
        Pruefe(index);
        return m_pDaten[index];
    }
    const T& operator[](long long index) const {
        Pruefe(index);
        return m_pDaten[index];
    }

    // Returns the new index, or -1 if memory runs out. The element is passed by value, so an
    // element of this same array survives the reallocation.
    long long AddElement(T element) {
        if (m_Anzahl >= m_Kapazitaet && !SetGroesse(m_Anzahl + m_Schritt)) return -1;
        m_pDaten[m_Anzahl] = element;
        return m_Anzahl++;
    }

    // Index must name an existing element; otherwise, or without memory, nothing is inserted and
    // the caller is not told. With 5 elements and index 2, slots 2 to 4 move to 3 to 5.
    void EinfuegenElementVor(long long index, T element) {
        if (index < 0 || index >= m_Anzahl) return;
        if (m_Anzahl == m_Kapazitaet && !SetGroesse(m_Anzahl + m_Schritt)) return;
        // Das Reserveelement am Ende wird gleich überschrieben.
        Zerstoere(m_Anzahl);
        std::memmove(static_cast<void*>(m_pDaten + index + 1), static_cast<const void*>(m_pDaten + index),
                     static_cast<size_t>(m_Anzahl - index) * sizeof(T));
        // Slot 2 in that example still has the bytes now owned by slot 3. Constructing over them,
        // without a destructor, keeps the assignment from releasing what slot 3 uses.
        Erzeuge(index);
        m_pDaten[index] = element;
        ++m_Anzahl;
    }

    void EinfuegenElementNach(long long index, T element) {
        if (index < 0 || index >= m_Anzahl) return;
        // The position behind the last element is refused by EinfuegenElementVor, so this case
        // appends.
        if (index == m_Anzahl - 1) {
            AddElement(element);
            return;
        }
        EinfuegenElementVor(index + 1, element);
    }

    void DeleteElement(long long index) {
        if (index < 0 || index >= m_Anzahl || !m_pDaten) return;
        // Removing the last remaining element also releases the buffer; otherwise the capacity
        // stays.
        if (m_Anzahl == 1) {
            DeleteAllElemente();
            return;
        }
        Zerstoere(index);
        if (index < m_Anzahl - 1) {
            std::memmove(static_cast<void*>(m_pDaten + index), static_cast<const void*>(m_pDaten + index + 1),
                         static_cast<size_t>(m_Anzahl - 1 - index) * sizeof(T));
            // With 5 elements and index 1, slots 2 to 4 now lie in 1 to 3. Slot 4 is a leftover
            // byte copy and is constructed afresh without being destroyed.
            Erzeuge(m_Anzahl - 1);
        } else {
            Erzeuge(index);
        }
        --m_Anzahl;
    }

    void DeleteAllElemente() {
        if (!m_pDaten) return;
        // Runs to the capacity because the reserve slots are constructed too.
        for (long long i = 0; i < m_Kapazitaet; ++i) Zerstoere(i);
        std::free(m_pDaten);
        m_pDaten = nullptr;
        m_Kapazitaet = 0;
        m_Anzahl = 0;
    }

    // Ein leeres Quellarray lässt dieses Array, wie es ist.
    void Copy(const KvArray& quelle) {
        if (&quelle == this || quelle.m_Anzahl == 0) return;
        if (!SetGroesse(quelle.m_Anzahl)) return;
        for (long long i = 0; i < quelle.m_Anzahl; ++i) m_pDaten[i] = quelle[i];
        m_Anzahl = quelle.m_Anzahl;
    }

    // Linear search with operator==, returning the first match from start on; to find duplicates,
    // continue at the hit plus one.
    long long FindeElement(long long start, const T& element) const {
        if (!m_pDaten || start < 0 || start >= m_Anzahl) return -1;
        for (long long i = start; i < m_Anzahl; ++i)
            if (m_pDaten[i] == element) return i;
        return -1;
    }

    long long GetAnzahlElemente() const { return m_Anzahl; }

    // Setzt die Kapazität oder kürzt die Anzahl; kürzere Kapazität gibt es nur mit 0.
    bool SetGroesse(long long n) {
        if (n < 0) return false;
        if (n == 0) {
            DeleteAllElemente();
            return true;
        }
        if (n <= m_Kapazitaet) {
            // Elements cut off here are not destroyed; they stay in their slots as reserve until
            // overwritten or released.
            if (n < m_Anzahl) m_Anzahl = n;
            return true;
        }
        T* neu = static_cast<T*>(std::malloc(static_cast<size_t>(n) * sizeof(T)));
        if (!neu) return false;
        if (m_pDaten) std::memcpy(static_cast<void*>(neu), static_cast<const void*>(m_pDaten),
                                  static_cast<size_t>(m_Kapazitaet) * sizeof(T));
        // The bytes, and with them ownership, have moved to the new block, so the old one is freed
        // without destructors. If malloc failed, the old block is still intact.
        std::free(m_pDaten);
        m_pDaten = neu;
        long long alt = m_Kapazitaet;
        m_Kapazitaet = n;
        // Growth adds reserve only and leaves m_Anzahl alone: after SetGroesse(50) on an empty
        // array, index 0 is still invalid.
        for (long long i = alt; i < n; ++i) {
            std::memset(static_cast<void*>(m_pDaten + i), 0, sizeof(T));
            Erzeuge(i);
        }
        return true;
    }

    bool TauscheElemente(long long a, long long b) {
        if (!m_pDaten || a == b || a < 0 || b < 0 || a >= m_Anzahl || b >= m_Anzahl) return false;
        T tmp = m_pDaten[a];
        m_pDaten[a] = m_pDaten[b];
        m_pDaten[b] = tmp;
        return true;
    }

protected:
    // Zeiger, Zahlen und einfache Records brauchen weder Konstruktor noch Destruktor.
    static constexpr bool Einfach =
        std::is_trivially_default_constructible_v<T> && std::is_trivially_destructible_v<T>;

    void Pruefe(long long index) const {
        // Checks against the count, not the capacity: with 3 elements in 20 slots, index 3 already
        // fails.
        if (!m_pDaten || index < 0 || index >= m_Anzahl) KvXIndexFehler();
    }
    void Erzeuge(long long i) {
        // T() sets numbers to 0 and pointers to null.
        if constexpr (Einfach) m_pDaten[i] = T();
        else ::new (static_cast<void*>(m_pDaten + i)) T();
    }
    void Zerstoere(long long i) {
        if constexpr (!Einfach) m_pDaten[i].~T();
    }

    long long m_Kapazitaet;
    T* m_pDaten;
    long long m_Anzahl;
    long long m_Schritt;
};
