// Das ganze Programm im Testprozess: eine TurnierApp, die statt der Nachrichtenschleife erst den Test prüfen
// lässt und dann wie der Benutzer über "Beenden" endet. Der Datenordner ist ein Ordner des Tests. Nur für
// Tests des Programms (sie linken den Programmkern).
#pragma once

#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"

#include "gantrel/window/KvDokument.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvLeinwand.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvTestHilfe.h"

#include <algorithm>
#include <functional>
#include <string>

namespace kvtest {

class PruefApp : public TurnierApp {
public:
    std::function<void(PruefApp&)> pruefe;
    HWND rahmen = nullptr;
    // Für Tests, die nicht den Lebenslauf prüfen: das Programm endet ohne die Frage nach dem Speichern.
    bool ohneSpeicherfrage = false;

    int Run() override {
        // Was der Start nach dem ersten Bild erledigt, steht dem Test von Anfang an bereit.
        SchliesseStartAb();
        if (pruefe) pruefe(*this);
        for (int slot = 0; ohneSpeicherfrage && slot < AnzahlSlots; ++slot)
            if (KvDokument* dok = GetDokument(static_cast<TurnierSlot>(slot))) dok->SetAenderungsStatus(0);
        rahmen = *GetTurnierFrame();
        GetTurnierFrame()->SendMessageW(WM_COMMAND, TurnierFrame::BefehlBeenden, 0);
        return TurnierApp::Run();
    }

    // Startet mit dem Datenordner (mit "\" am Ende) und ohne Befehlszeile; das Ergebnis von AppInit.
    int Starte(const std::wstring& datenOrdner) {
        MeldeTurnierArtenAn();
        SetDatenOrdner(datenOrdner.c_str());
        m_Befehle.assign(1, L'\0');
        return AppInit(m_Befehle.data(), SW_SHOW, ::GetModuleHandleW(nullptr));
    }
    // Strg+taste im Hauptfenster, übersetzt wie in der Nachrichtenschleife: mit der geladenen Kürzeltabelle
    // für den Rahmen. Ob ein Kürzel passte.
    bool DrueckeStrg(wchar_t taste) {
        BYTE tasten[256] = {};
        ::GetKeyboardState(tasten);
        BYTE mitStrg[256];
        std::copy(tasten, tasten + 256, mitStrg);
        mitStrg[VK_CONTROL] = 0x80;
        ::SetKeyboardState(mitStrg);
        HWND ziel = *GetTurnierFrame();
        MSG nachricht{ziel, WM_KEYDOWN, static_cast<WPARAM>(taste), 0x00000001, 0, {}};
        const bool uebersetzt = ::TranslateAcceleratorW(ziel, m_hAccel, &nachricht) != 0;
        ::SetKeyboardState(tasten);
        return uebersetzt;
    }

    // Eine neue Bildliste name mit einem einfarbigen Logo 24 x 24; der Index des Logos oder -1.
    int LegeLogoAn(const wchar_t* name, COLORREF farbe) {
        if (!NeueImageListe(name)) return -1;
        HBITMAP bild = Farbbild(farbe, 24, 24);
        const int icon = FuegeIconHinzu(FindeImageListe(name), bild);
        ::DeleteObject(bild);
        return icon;
    }

    // Dasselbe mit dem Datenordner "ZiDezedir" im Temp-Ordner des Tests.
    int Starte(const TempOrdner& temp) { return Starte(temp.Pfad() + L"\\ZiDezedir\\"); }

    // Startet so, zeigt das Hauptfenster oben links mit breite x hoehe und lässt dann `mitRahmen` prüfen.
    int StarteMitRahmen(const TempOrdner& temp, std::function<void(TurnierFrame&)> mitRahmen, int breite = 1000,
                        int hoehe = 860) {
        pruefe = [mitRahmen, breite, hoehe](PruefApp& a) {
            TurnierFrame& rahmen = *a.GetTurnierFrame();
            rahmen.SetWindowPos(HWND_TOP, 0, 0, breite, hoehe, SWP_SHOWWINDOW);
            PumpeNachrichten();
            mitRahmen(rahmen);
        };
        return Starte(temp);
    }

private:
    std::wstring m_Befehle;
};

// Startet das Programm mit dem Rahmen auf 1280 x 1000 und lässt `pruefe` prüfen; das Turnier geht danach ohne
// Frage zu.
inline void MitProgramm(const std::function<void(TurnierFrame&, const TempOrdner&)>& pruefe) {
    TempOrdner temp;
    PruefApp app;
    const auto mitRahmen = [&](TurnierFrame& rahmen) {
        SchliesstOhneSpeichern zu{rahmen};
        LeereDialoge();
        pruefe(rahmen, temp);
    };
    ASSERT_EQ(app.StarteMitRahmen(temp, mitRahmen, 1280, 1000), 0);
}

} // namespace kvtest
