// Ein Rahmenfenster für Tests von Panels (Statusleiste, Rebar) und angedockten Fenstern, mit den
// Fensterklassen, die sonst KvApp::AppInit registriert, dazu ein Kindfenster, das sich in einer Farbe
// malt. Der Rahmen schreibt die Notify-Codes seiner Kinder mit und liefert ein Bild seines
// Client-Bereichs samt Kindern.
#pragma once

#include "gantrel/base/KvRect.h"
#include "gantrel/window/KvFrameFenster.h"

#include <functional>
#include <string>
#include <vector>

namespace kvtest {

class Leinwand;

// Meldet einmal die Fensterklassen an, die sonst KvApp::AppInit anmeldet (Rahmen, Größenleisten,
// Panelleisten, Chevron-Fenster, Seitenansicht), dazu die Testklassen.
void RegistriereKlassen();

class TestRahmen : public KvFrameFenster {
public:
    // Ein Popup ohne Rahmenleiste oben links mit dem Client breite x hoehe. Sichtbar (ohne Aktivierung)
    // nur, wo ein Test Pixel liest.
    bool Anlegen(int breite = 600, int hoehe = 400, bool sichtbar = false);
    ~TestRahmen() override;

    // Ob panel in der Panelliste steht.
    bool HatPanel(CFenster* panel);
    // Client-Bereich mit allen Kindern, neu gezeichnet, in die Leinwand (oben links).
    void Foto(Leinwand& bild);

    std::vector<unsigned int> notifyCodes;
    // Antwortet auf eine Meldung, bevor sie zurückgeht (etwa einen erfragten Text eintragen).
    std::function<void(NMHDR*)> beiNotify;
    long long OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) override;
};

// Malt seinen Client-Bereich in einer Farbe.
class FarbKind : public CFenster {
public:
    explicit FarbKind(COLORREF farbe = RGB(255, 255, 255), bool ansicht = false);
    bool Anlegen(HWND parent, int x = 0, int y = 0, int breite = 10, int hoehe = 10);
    long long WM_Paint(HWND hwnd) override;
    COLORREF farbe;
};

// Lage eines Kindfensters im Client seines Elternfensters als x, y, Breite, Höhe.
KvRect Lage(HWND kind);
// "x,y,b,h" für lesbare Vergleiche.
std::string Text(const RECT& r);

} // namespace kvtest
