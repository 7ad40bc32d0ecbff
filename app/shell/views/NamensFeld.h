// NamensFeld: das Eingabefeld, in dem der Benutzer einen Teilnehmernamen direkt über dem Namensfeld einer
// Ansicht tippt (K.-o.-Baum, xWeiter, Runden, Tabellen). Es liegt versteckt als Kind der Ansicht, zeigt sich
// über einem Namensfeld, nimmt höchstens 32 Zeichen und meldet "Enter" seiner Ansicht als WM_COMMAND mit der eigenen
// Nummer und dem Code EnterCode; das Zeichen selbst geht nicht ans Feld (kein Piepen, keine neue Zeile).
//
// Schrift, Farben und ob Escape sich meldet, wählt jede Ansicht beim Anlegen (Art); ohne Angabe bleibt das
// Aussehen des K.-o.-Baums.
//
// Dazu die eine Regel für Freilose beim Tippen: "X" und "FREILOS" in jeder Schreibung werden "FREILOS".
#pragma once

#include "app/shell/records/Teilnehmer.h"

#include "gantrel/base/KvStringW.h"
#include "gantrel/base/KvXGdiObjekt.h"
#include "gantrel/window/KvEdit.h"

class NamensFeld {
public:
    static constexpr unsigned EnterCode = 603;
    // Escape, wenn die Art es meldet; was dann geschieht, entscheidet die Ansicht.
    static constexpr unsigned EscapeCode = 604;
    static constexpr int MaxZeichen = Teilnehmer::MaxNamensLaenge;

    struct Art {
        const wchar_t* Schrift = L"MS Sans Serif";
        int Hoehe = 11;
        // false: Systemfarben, Farbe() gibt keinen Pinsel.
        bool EigeneFarben = true;
        COLORREF Grund = RGB(187, 204, 153);
        COLORREF Text = CLR_INVALID; // CLR_INVALID: die Textfarbe bleibt
        bool MeldeEscape = false;
    };

    NamensFeld() = default;
    ~NamensFeld();
    NamensFeld(const NamensFeld&) = delete;
    NamensFeld& operator=(const NamensFeld&) = delete;

    // Legt das Feld versteckt in der Ansicht an; false, wenn das Fenster nicht entsteht.
    bool Anlegen(HWND ansicht, unsigned id);
    bool Anlegen(HWND ansicht, unsigned id, const Art& art);
    // Löst die Unterklasse und zerstört Feld, Schrift und Pinsel; ein zweiter Aufruf tut nichts.
    void Abbauen();

    // Zeigt das Feld an (x, y) in Client-Koordinaten der Ansicht mit dem Text, fokussiert und markiert alles.
    void Zeige(int x, int y, int breite, int hoehe, const KvStringW& text);
    void Verstecke();
    bool IstSichtbar() const;
    KvStringW GetText();
    // Lage der linken oberen Ecke in Client-Koordinaten der Ansicht.
    POINT GetEcke() const;
    HWND GetHwnd() const { return m_Feld; }
    // Für WM_CTLCOLOREDIT der Ansicht: durchsichtiger Texthintergrund, Pinsel und Textfarbe der Art; null bei
    // Systemfarben (die Ansicht antwortet dann wie ohne Feld).
    HBRUSH Farbe(HDC hdc) const;
    const Art& GetArt() const { return m_Art; }

    // Lässt irgendein Eingabefeld Enter so melden wie dieses (WM_COMMAND mit id und EnterCode an sein
    // Elternfenster, das Zeichen verschluckt), mit escape auch Escape (EscapeCode); LoeseEnter nimmt das zurück.
    static bool MeldeEnter(HWND feld, unsigned id, bool escape = false);
    static void LoeseEnter(HWND feld, unsigned id);

    // "X" und "FREILOS" in jeder Schreibung werden "FREILOS"; alles andere bleibt, wie getippt.
    static KvStringW NormalisiereFreilos(const KvStringW& text);

private:
    static LRESULT CALLBACK Prozedur(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam, UINT_PTR kennung,
                                     DWORD_PTR daten);

    KvEdit m_Feld;
    KvXFont m_Schrift;
    KvXBrush m_Pinsel;
    unsigned m_Id = 0;
    bool m_Unterklasse = false;
    Art m_Art;
};
