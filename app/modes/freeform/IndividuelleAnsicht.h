// IndividuelleAnsicht: die Tabellen des individuellen Plans am rechten Rand (Tabellenmodus 0 bis 2), jede
// mit Titel, Spaltenkopf und ihren Zeilen, darunter die Legende. Sie beobachtet ihr Dokument und zeichnet
// neu, was es an Tabellen, Namen oder Legende ändert; Größe und Rollbereich folgen den Tabellen. Ein Knopf
// links über jeder Tabelle benennt sie um, ein Klick auf eine Zeile öffnet das Namensfeld (49103), das den
// Teilnehmer umbenennt. Ihr Kontextmenü bearbeitet Tabellen, Teilnehmer und Logos. Gemerkt werden Tabellen-
// und Zeilenindex samt Name, nie ein Zeiger in das Dokument; vor jedem Gebrauch wird geprüft, ob die Zeile
// noch diesen Namen trägt.
#pragma once

#include "app/modes/freeform/IndividuellBild.h"
#include "app/shell/kinds/DokumentBeobachter.h"
#include "app/shell/kinds/TurnierSlot.h"
#include "app/shell/views/NamensFeld.h"

#include "gantrel/base/KvFlag.h"
#include "gantrel/window/KvAnsicht.h"
#include "gantrel/window/KvButton.h"
#include "gantrel/window/KvImageList.h"
#include "gantrel/window/KvMenue.h"

#include <memory>
#include <vector>

class IndividuellesTurnierDok;
class ArtRahmen;

class IndividuelleAnsicht : public KvAnsicht, public DokumentBeobachter {
public:
    static constexpr unsigned Id = 49104;
    // Anfangsbreite der angedockten Tabelle in den Tabellenmodi 1 und 2.
    static constexpr int BreiteMitWertung = 840;

    explicit IndividuelleAnsicht(IndividuellesTurnierDok& dok);
    ~IndividuelleAnsicht() override;

    long long OnCreate(CREATESTRUCTW* cs) override;
    void OnDestroy() override;
    long long OnClose() override { return 1; }
    long long OnEraseBkGnd(HDC /*hdc*/) override { return 1; }
    long long WM_Paint(HWND hwnd) override;
    long long OnLButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnRButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnCommand(int id, int code, HWND steuerelement) override;
    int ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                     RECT* clip) override;
    void DokumentGeaendert(unsigned was) override;

    // Legt die Zeilenkästen (5, y, 300, 50) aus, setzt die Knöpfe der Tabellen und den Rollbereich.
    void PositioniereTabellen();
    // Was gezeichnet wird (auch für Tests).
    individuellbild::TabellenInhalt Inhalt() const;
    // Tabelle und Zeile unter einem Inhaltspunkt; false daneben.
    bool ZeileBei(float x, float y, int& tabelle, int& reihe) const;
    Gdiplus::RectF ZeilenKasten(int tabelle, int reihe) const;
    HWND GetKnopf(int tabelle) const;
    const NamensFeld& GetNamensFeld() const { return m_Feld; }
    // Die Zeile, die das Namensfeld gerade umbenennt (-1, -1 ohne).
    int GetNamensTabelle() const { return m_Edit.Tabelle; }
    int GetNamensReihe() const { return m_Edit.Reihe; }

    static constexpr unsigned NamensFeldId = 49103;
    static constexpr unsigned EscapeCode = 604; // Escape im Namensfeld

private:
    IndividuellesTurnierDok& m_Dok;
    // Eine Zeile, wie sie zuletzt gesehen wurde: gilt nur, solange sie noch so heißt.
    struct Gemerkt {
        int Tabelle = -1, Reihe = -1;
        KvStringW Name;
    };
    struct Zeile {
        int Tabelle, Reihe;
        Gdiplus::RectF Box;
    };
    bool Sperre();
    bool GiltNoch(const Gemerkt& g) const;
    void ZeigeFeld(int tabelle, int reihe);
    void SchliesseFeld();
    // Enter im Namensfeld (code 603) oder ein Klick außerhalb: der Text gilt, wenn er einen freien Namen gibt.
    bool NimmNamen(bool weiter);
    void BenenneTabelleUm(int tabelle);
    void Logo(bool zuweisen);
    static LRESULT CALLBACK FeldProzedur(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam, UINT_PTR kennung,
                                         DWORD_PTR daten);

    KvMenue m_Kontextmenue;
    NamensFeld m_Feld;
    KvIDManager m_Kennungen{5000, 10000};
    KvImageList m_Knopfbilder;
    KvButton_ImageList m_KnopfListe;
    std::vector<std::unique_ptr<KvButton>> m_Knoepfe; // je Tabelle
    std::vector<long long> m_KnopfIds;
    std::vector<Zeile> m_Zeilen;
    Gemerkt m_Edit;
    Gemerkt m_Rechts;
};

// Legt die Tabellen zum Dokument an und dockt sie rechts an (nur Tabellenmodus 0 bis 2); null, wenn das
// Fenster nicht entsteht oder der Modus keine Tabellen zeigt.
IndividuelleAnsicht* ErzeugeIndividuelleAnsicht(ArtRahmen& rahmen, TurnierSlot slot,
                                                IndividuellesTurnierDok& dok);
