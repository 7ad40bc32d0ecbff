// SpielplanAnsicht: was die rollenden Spielpläne mit Spielkästen (Jeder gegen Jeden, Satzmodus, OpenligaDB)
// als Fenster teilen: kein Löschen des Hintergrunds (sie zeichnen gepuffert über alles), sofortiges
// Neuzeichnen, das Kontextmenü an der Maus, die Wahl einer Importdatei und, für Pläne mit Live-Abgleich, die
// beiden Zeitgeber samt blinkendem Live-Bild.
#pragma once

#include "gantrel/base/KvRect.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvAnsicht.h"
#include "gantrel/window/KvMenue.h"

#include <objidl.h>
#include <gdiplus.h>

class SpielplanAnsicht : public KvAnsicht {
public:
    static constexpr unsigned TimerSync = 137;    // Takt des Live-Abgleichs, alle 30 Sekunden
    static constexpr unsigned TimerBlinken = 138; // Blinken des Live-Bilds, alle 1,5 Sekunden

    long long OnEraseBkGnd(HDC hdc) override;

    const KvRect& GetBlinkbereich() const { return m_Blinkbereich; }
    bool GetBlinkphase() const { return m_Blinkphase; }

protected:
    void NeuZeichnen(bool loeschen);
    // Das erste Untermenü am Client-Punkt; seine Befehle gehen an dieses Fenster.
    void ZeigeKontextmenue(const KvMenue& menue, POINT client);
    // "Turnier als csv" zum Import wählen; false bei Abbruch.
    bool WaehleImportDatei(KvStringW& pfad);

    // Was die Maus über einem Spieltag trifft, für das Hervorheben der Torknöpfe.
    enum class Maus { Torknopf, Spielkasten, Anderes, Nichts };
    // Über einem Torknopf wird er (einmal) hervorgehoben und die Maus gefangen; über einem Spielkasten oder
    // außerhalb aller Spiele endet das. fuerAlle(f) ruft f für jedes Spiel des Spieltags, hover merkt den
    // Zustand.
    template <class Spiel, class FuerAlle>
    void SchwebeUeberTorknopf(Spiel* getroffen, Maus maus, FuerAlle fuerAlle, bool& hover) {
        auto alleAus = [&](bool zeichnen) {
            fuerAlle([&](Spiel& q) {
                q.TrefferAuswahl = false;
                if (zeichnen) ZeichneKnopfNeu(q.TrefferKnopf);
            });
        };
        if (maus == Maus::Torknopf && getroffen) {
            if (hover) return;
            ::SetCapture(m_hWnd);
            alleAus(false);
            hover = true;
            getroffen->TrefferAuswahl = true;
            ZeichneKnopfNeu(getroffen->TrefferKnopf);
            UpdateWindow();
        } else if (maus == Maus::Spielkasten) {
            if (!hover) return;
            ::ReleaseCapture();
            hover = false;
            alleAus(false);
            NeuZeichnen(true);
        } else if (maus == Maus::Nichts) {
            if (::GetCapture() == m_hWnd) ::ReleaseCapture();
            if (hover) {
                alleAus(true);
                hover = false;
            }
        }
    }

    void StarteLiveTakt();
    // Hält beide Zeitgeber an, solange das Fenster noch lebt.
    void StoppeLiveTakt();
    // Ein Blinktakt: bei laufendem Import wechselt das Live-Bild in seinem Kasten.
    void Blinke(bool importAktiv);

    // Rollt senkrecht, bis y (Inhaltskoordinaten) 200 unter der Oberkante steht, und zeichnet neu; ohne
    // senkrechten Rollbalken bleibt alles, wie es ist.
    void RolleNachOben(float y);
    // Ein Suchtreffer auf der ausgelegten Seite: rollt den Kasten (Inhaltskoordinaten) nach oben und umrandet
    // ihn bis zum nächsten Zeichnen. neuZeichnen: auch ungerollt neu zeichnen (etwa nach einem Reiterwechsel).
    void ZeigeSuchtreffer(const Gdiplus::RectF& kasten, bool neuZeichnen = false);
    // Umrandet den Kasten (Inhaltskoordinaten) dort, wo er gerade steht.
    void UmrandeSuchtreffer(const Gdiplus::RectF& kasten);

    // Der 32-px-Knopf (Inhaltskoordinaten) wird beim nächsten Zeichnen neu gemalt.
    void ZeichneKnopfNeu(const Gdiplus::RectF& knopf);

    KvRect m_Blinkbereich; // Client-Kasten des Live-Bilds, beim Zeichnen gesetzt
    bool m_Blinkphase = false;
};

// "Turnier als csv" zum Import wählen, über besitzer (einem Rahmen, damit nichts das Turnier dahinter
// schließt); false bei Abbruch.
bool WaehleTurnierCsv(HWND besitzer, KvStringW& pfad);
