// SpieltagSeite: der Klickweg der Seiten mit einer Spalte von Spielkästen (Gruppenspiele, Spieltage und
// Playoff der Ligaphase, Rundenplan von Jeder gegen Jeden, Runden des individuellen Turniers). Die Art sagt,
// was an einem Punkt liegt (Triff), und tut, was ein Klick verlangt; die Seite entscheidet, was ein Klick ist:
// auf dem Spiel Namenswahl oder Ergebnisfrage, auf dem Torknopf die Torliste auf- oder zuklappen, im
// Torkasten ein Tor dazu, ändern oder löschen. Über dem Torknopf hebt sie ihn hervor.
//
// Eine Sperre für Klick und Rechtsklick: solange der Abgleich läuft, meldet Gesperrt() es, und weder
// Ergebnis noch Kontextmenü öffnen sich.
#pragma once

#include "app/shell/views/SpielplanAnsicht.h"

#include "gantrel/window/KvComboBox.h"

#include <functional>

class SpieltagSeite : public SpielplanAnsicht {
public:
    // Was an einem Punkt einer Seite liegt.
    enum class Zone { Nichts, Spiel, Umschalter, TorHeim, TorGast, TorLoeschen, TorZeile };
    struct Treffer {
        Zone Art = Zone::Nichts;
        int Spiel = -1;       // die Nummer, unter der die Art das Spiel wiederfindet
        int Seite = 0;        // 1 oder 2 über dem Namen der Heim- oder Gastseite, sonst 0
        int Tor = -1;         // beim Löschen und Ändern der Index des Tors
        bool Ergebnis = true; // ob ein Klick auf das Spiel (neben den Namen) das Ergebnis fragt
    };
    // Die Trefferprüfungen der Dokumente zählen ihre Kästen in dieser Folge: 1 Spiel bis 6 Torzeile.
    static Zone ZoneVon(int art) {
        return art >= 1 && art <= 6 ? static_cast<Zone>(art) : Zone::Nichts;
    }

    long long OnLButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnRButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnMouseMove(unsigned long long tasten, short x, short y) override;
    // Escape und Rollen schließen die Namenswahl; gerollt wird alles neu gezeichnet.
    long long OnKeyDown(unsigned long long wParam, long long lParam) override;
    int ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                     RECT* clip) override;
    // Der Blinktakt: das Live-Bild wechselt, solange LiveAktiv() gilt.
    long long OnTimer(unsigned long long id) override;

protected:
    KvPoint Zeichenpunkt(const POINT& client);
    // Die Namenswahl unter dem Namen der Seite (1 links, 2 rechts der Mitte des Kastens), dy unter seiner
    // Oberkante; eine leere Wahl geht zu. false, wenn sie leer war.
    bool ZeigeNamenWahl(KvComboBox& wahl, const Gdiplus::RectF& kasten, int seite, int dy);

    // ---- Was die Art gibt
    // Ob Dokument und Rahmen da sind und die Seite Klicks nimmt.
    virtual bool Bereit() const = 0;
    // Was am Punkt (Inhaltskoordinaten) liegt.
    virtual Treffer Triff(const KvPoint& punkt) = 0;
    // f(spiel, hervorgehoben, knopf) für jedes Spiel der Seite, mit der Nummer, die Triff vergibt.
    using KnopfBesuch = std::function<void(int, bool&, const Gdiplus::RectF&)>;
    virtual void FuerJedenKnopf(const KnopfBesuch& f) = 0;
    // Ob der Live-Abgleich läuft (dann blinkt das Live-Bild).
    virtual bool LiveAktiv() const { return false; }
    // Die eine Sperre des Abgleichs: true, wenn sie gilt; gemeldet hat sie es dann schon.
    virtual bool Gesperrt() = 0;
    // Ob ein Klick in diese Zone gerade abgelehnt wird. Vorgabe: nur das Spiel selbst wartet, Tore nicht.
    virtual bool KlickGesperrt(Zone zone) { return zone == Zone::Spiel && Gesperrt(); }
    // Klicks über dieser Höhe (Client) treffen den festen Kopf, kein Spiel; 0: kein Kopf.
    virtual int Kopf() const { return 0; }
    // Vor jedem Klick: eine offene Namenswahl geht zu.
    virtual void VersteckeWahl() {}
    // Ob ein Klick auf einen Namen die Wahl öffnet (sonst fragt er das Ergebnis).
    virtual bool NamenWaehlbar(int /*spiel*/) { return true; }
    virtual void KlickeNamensfeld(int /*spiel*/, int /*seite*/) {}
    virtual void FrageErgebnis(int spiel) = 0;
    // Klappt die Torliste um und legt aus; gezeichnet wird danach.
    virtual void SchalteTorliste(int spiel) = 0;
    virtual void NeuesTor(int spiel, int seite) = 0;
    virtual void LoescheTor(int spiel, int tor) = 0;
    virtual void AendereTor(int spiel, int tor) = 0;
    // Ob ein Rechtsklick hier überhaupt zählt; dann öffnet ZeigeKontext das Menü, wenn nichts sperrt.
    virtual bool NimmtRechtsklick(const POINT& /*client*/) const { return true; }
    virtual void ZeigeKontext(const POINT& client) = 0;
    // Ob Kindfenster (Wahllisten, Knöpfe) mitrollen; feste Steuerungen legt die nächste Auslegung nach.
    virtual bool KinderRollenMit() const { return true; }

    bool m_Hover = false;
};
