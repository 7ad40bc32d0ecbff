// TurnierAnsicht: die Startansicht. Solange kein Turnier offen ist, füllt sie das Hauptfenster mit einem
// dunklen Grund und einer Zeile, die zum Anlegen oder Laden einlädt. Das Objekt lebt so lange wie der
// Rahmen; ihr Fenster weicht den Ansichten eines Turniers und kommt beim Schließen wieder.
#pragma once

#include "gantrel/window/KvAnsicht.h"

#include <objidl.h>
#include <gdiplus.h>

class TurnierAnsicht : public KvAnsicht {
public:
    static constexpr const wchar_t* Klasse = L"ZiDezedirAnsicht";
    static constexpr const wchar_t* Einladung =
        L"Brisolt : Bitte neues Turnier anlegen oder ein vorhandenes Laden";
    static constexpr Gdiplus::ARGB Grund = 0xFF14143C;
    static constexpr Gdiplus::ARGB Schrift = 0xFFDCDCDC;

    TurnierAnsicht() = default;
    TurnierAnsicht(const TurnierAnsicht&) = delete;
    TurnierAnsicht& operator=(const TurnierAnsicht&) = delete;

    long long OnClose() override { return 1; }
    long long OnCreate(CREATESTRUCTW* /*cs*/) override { return 1; }
    long long WM_Create(CREATESTRUCTW* cs, HWND hwnd) override;
    void OnDestroy() override { CFenster::OnDestroy(); }
    long long OnEraseBkGnd(HDC hdc) override;
    // Ohne Rand und Balken gibt es außerhalb des Client-Bereichs nichts zu zeichnen.
    long long OnNCPaint(HRGN /*region*/, HDC /*hdc*/) override { return 0; }
    long long OnSize(unsigned long long art, SIZE* groesse) override;
    long long WM_Paint(HWND hwnd) override;

    // Wo die Einladung beginnt: mittig um die Mitte des Client-Bereichs (auch links außerhalb, wenn das
    // Fenster schmaler ist als der Text).
    static Gdiplus::PointF TextUrsprung(int breite, int hoehe);
};
