// IndividuellTabelle: ein freies Fenster "vorläufige Tabelle" mit eigenen Kopien der Teilnehmer und Tabellen
// des individuellen Plans (die laufenden Spiele zählen mit). Es zeigt den Stand beim Öffnen; nur die
// Legende liest es aus dem Dokument. Das Objekt gehört seinem Fenster; der Spieltag, der es öffnet,
// schließt es mit sich, also bevor das Dokument geht.
#pragma once

#include "app/modes/freeform/IndividuellBild.h"
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/shell/views/EigenesFenster.h"

#include <vector>

class IndividuellTabelle : public EigenesFenster {
public:
    static constexpr const wchar_t* Titel = L"vorläufige Tabelle";

    long long OnCreate(CREATESTRUCTW* /*cs*/) override { return 1; }
    long long OnEraseBkGnd(HDC /*hdc*/) override { return 1; }
    int ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                     RECT* clip) override;
    long long WM_Paint(HWND hwnd) override;

    // Öffnet ein Fenster über den Kopien bei (600, 10), (Breite des Tabellenbereichs + 40) × 600; null, wenn
    // es nicht aufgeht.
    static HWND Oeffne(const IndividuellesTurnierDok& dok, std::vector<Teilnehmer> tln,
                       std::vector<IndividuelleTabelle> tabellen, SIZE bereich);
    // Was die Kopien zeigen (für Fenster und Tests).
    static individuellbild::TabellenInhalt InhaltVon(const IndividuellesTurnierDok& dok,
                                                     const std::vector<Teilnehmer>& tln,
                                                     const std::vector<IndividuelleTabelle>& tabellen);
    individuellbild::TabellenInhalt Inhalt() const;
    // Malt den Inhalt gepuffert in ein rollendes Fenster (Tabellen rechts und vorläufige Tabelle).
    static void Male(KvAnsicht& fenster, HWND hwnd, const individuellbild::TabellenInhalt& inhalt);
    const std::vector<Teilnehmer>& GetTeilnehmer() const { return m_Tln; }
    const std::vector<IndividuelleTabelle>& GetTabellen() const { return m_Tabellen; }

private:
    const IndividuellesTurnierDok* m_pDok = nullptr;
    std::vector<Teilnehmer> m_Tln;
    std::vector<IndividuelleTabelle> m_Tabellen;
};
