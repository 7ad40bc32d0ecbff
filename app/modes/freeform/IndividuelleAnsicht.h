// IndividuelleAnsicht: die Tabellen des individuellen Plans am rechten Rand (Tabellenmodus 0 bis 2), jede
// mit Titel, Spaltenkopf und ihren Zeilen, darunter die Legende. Sie beobachtet ihr Dokument und zeichnet
// neu, was es an Tabellen, Namen oder Legende ändert; Größe und Rollbereich folgen den Tabellen. Ihr
// Kontextmenü bearbeitet Tabellen und Teilnehmer.
#pragma once

#include "app/modes/freeform/IndividuellBild.h"
#include "app/shell/kinds/DokumentBeobachter.h"

#include "gantrel/window/KvAnsicht.h"
#include "gantrel/window/KvMenue.h"

class IndividuellesTurnierDok;
class TurnierFrame;

class IndividuelleAnsicht : public KvAnsicht, public DokumentBeobachter {
public:
    static constexpr unsigned Id = 49104;

    IndividuelleAnsicht() = default;
    ~IndividuelleAnsicht() override;

    long long OnCreate(CREATESTRUCTW* cs) override;
    void OnDestroy() override;
    long long OnClose() override { return 1; }
    long long OnEraseBkGnd(HDC /*hdc*/) override { return 1; }
    long long WM_Paint(HWND hwnd) override;
    long long OnRButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnCommand(int id, int code, HWND steuerelement) override;
    void DokumentGeaendert(unsigned was) override;

    // Legt die Zeilenkästen (5, y, 300, 50) aus und setzt den Rollbereich nach den Tabellen.
    void PositioniereTabellen();
    // Was gezeichnet wird (auch für Tests).
    individuellbild::TabellenInhalt Inhalt() const;

private:
    IndividuellesTurnierDok* Dok() const;

    KvMenue m_Kontextmenue;
};

// Legt die Tabellen zum Dokument an und dockt sie rechts an (nur Tabellenmodus 0 bis 2); null, wenn das
// Fenster nicht entsteht oder der Modus keine Tabellen zeigt.
IndividuelleAnsicht* ErzeugeIndividuelleAnsicht(TurnierFrame& rahmen, IndividuellesTurnierDok& dok);
