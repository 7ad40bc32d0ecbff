// DokumentBeobachter: wie ein Turnierdokument seinen Ansichten sagt, dass sich etwas geändert hat. Eine
// Ansicht meldet sich bei dem Dokument an, das sie zeigt; jede Operation des Dokuments sagt am Ende einmal,
// was sie geändert hat, und die Ansichten zeichnen danach neu. So erreicht ein Ergebnis die angedockte
// Tabelle, ohne dass die Planansicht sie kennt.
//
// Beide Seiten lösen die Verbindung, wenn sie gehen: ein Beobachter, der stirbt, meldet sich ab; ein
// Dokument, das stirbt, vergisst seine Beobachter.
#pragma once

class TurnierDokument;

// Was eine Operation geändert hat, als Bits.
namespace aenderung {
enum : unsigned {
    Tabelle = 1u << 0, // Zähler, Plätze, offene Partien
    Plan = 1u << 1,    // Spiele: Teilnehmer, Ergebnis, Tore, Anstoß; die Auslage des Plans ändert sich
    Namen = 1u << 2,   // Namen oder Logos der Teilnehmer
    Legende = 1u << 3, // besondere Plätze und Legende; die Größe der Tabelle ändert sich
    Live = 1u << 4,    // der Live-Abgleich ging an oder aus
};
} // namespace aenderung

class DokumentBeobachter {
public:
    DokumentBeobachter() = default;
    DokumentBeobachter(const DokumentBeobachter&) = delete;
    DokumentBeobachter& operator=(const DokumentBeobachter&) = delete;

    // Das Dokument hat eine Operation beendet; was sagt, was sie änderte (Bits aus aenderung).
    virtual void DokumentGeaendert(unsigned was) = 0;
    TurnierDokument* GetBeobachtet() const { return m_pBeobachtet; }

protected:
    virtual ~DokumentBeobachter();
    // Meldet sich bei dok an (null: nirgends); beim bisherigen Dokument ab.
    void Beobachte(TurnierDokument* dok);

private:
    friend class TurnierDokument;
    TurnierDokument* m_pBeobachtet = nullptr;
};
