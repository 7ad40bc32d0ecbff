// AnzeigeTrefferListe: ein eigenes Fenster mit den Torschützen des offenen Turniers, eine Zeile je
// Schütze (Logo und Name seines Teilnehmers, sein Name, seine Treffer). Zählen, Sortieren und Auswahl der
// Zeilen macht die Turnierart; die Ansicht zeigt nur eine Kopie dessen, was sie bekam, und hat keine
// Befehle. Jeder Aufruf von Oeffne gibt ein neues, unabhängiges Fenster, das sich beim Schließen selbst
// löscht.
#pragma once

#include "app/shell/views/EigenesFenster.h"
#include "app/shell/records/Trefferliste.h"

#include "gantrel/base/KvArray.h"

class AnzeigeTrefferListe : public EigenesFenster {
public:
    static constexpr const wchar_t* Titel = L"gesamte Treffer des Spielplans";
    static constexpr int BereichBreite = 800;
    static constexpr int KopfHoehe = 64;
    static constexpr int ZeilenHoehe = 50;
    static constexpr int ErsteZeile = 70;

    AnzeigeTrefferListe();
    ~AnzeigeTrefferListe() override;
    AnzeigeTrefferListe(const AnzeigeTrefferListe&) = delete;
    AnzeigeTrefferListe& operator=(const AnzeigeTrefferListe&) = delete;

    // Öffnet ein Fenster mit einer Kopie der Zeilen, oben links bei (400, 10), über allen anderen.
    // Null bei leerer Liste oder wenn das Fenster nicht entsteht; sonst gehört das Objekt seinem Fenster.
    static AnzeigeTrefferListe* Oeffne(const KvArray<TlnTore>& liste);

    // Ersetzt die Zeilen durch eine Kopie der gegebenen.
    void SetTrefferListe(const KvArray<TlnTore>& liste);
    const KvArray<TlnTore>& GetTrefferListe() const { return m_Zeilen; }

    long long OnCreate(CREATESTRUCTW* cs) override;
    long long OnEraseBkGnd(HDC hdc) override;
    int ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                     RECT* clip) override;
    long long WM_Paint(HWND hwnd) override;

private:
    KvArray<TlnTore> m_Zeilen{20};
};
