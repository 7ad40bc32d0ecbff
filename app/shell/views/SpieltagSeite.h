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

// Was eine Seite ohne ihre Spiele kann: Namenswahl legen, rollen, blinken, den Rechtsklick sperren.
class SpieltagSeitenBasis : public SpielplanAnsicht {
public:
    // Was an einem Punkt einer Seite liegt.
    enum class Zone { Nichts, Spiel, Umschalter, TorHeim, TorGast, TorLoeschen, TorZeile };
    // Die Trefferprüfungen der Dokumente zählen ihre Kästen in dieser Folge: 1 Spiel bis 6 Torzeile.
    static Zone ZoneVon(int art) {
        return art >= 1 && art <= 6 ? static_cast<Zone>(art) : Zone::Nichts;
    }

    long long OnRButtonDown(unsigned long long tasten, POINT* pt) override;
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
    // Ob ein Rechtsklick hier überhaupt zählt; dann öffnet ZeigeKontext das Menü, wenn nichts sperrt.
    virtual bool NimmtRechtsklick(const POINT& /*client*/) const { return true; }
    virtual void ZeigeKontext(const POINT& client) = 0;
    // Ob Kindfenster (Wahllisten, Knöpfe) mitrollen; feste Steuerungen legt die nächste Auslegung nach.
    virtual bool KinderRollenMit() const { return true; }

    bool m_Hover = false;
};

// Kasten ist, was die Art als Spiel der Seite hergibt (die Partie des Dokuments oder der eigene Kasten der
// Ansicht): er trägt Rechteck, Torknopf und dessen Hervorhebung. Ein Treffer nennt ihn, nie eine Nummer; wo
// ein Schritt des Dokuments eine Nummer will, liest die Art sie aus ihrem Kasten.
template <class Kasten> class SpieltagSeite : public SpieltagSeitenBasis {
public:
    struct Treffer {
        Zone Art = Zone::Nichts;
        Kasten* Spiel = nullptr; // gesetzt, sobald Art nicht Nichts ist
        int Seite = 0;           // 1 oder 2 über dem Namen der Heim- oder Gastseite, sonst 0
        int Tor = -1;            // beim Löschen und Ändern der Index des Tors
        bool Ergebnis = true;    // ob ein Klick auf das Spiel (neben den Namen) das Ergebnis fragt
    };

    long long OnLButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnMouseMove(unsigned long long tasten, short x, short y) override;

protected:
    // Was am Punkt (Inhaltskoordinaten) liegt; ein Spiel nur mit seinem Kasten.
    virtual Treffer Triff(const KvPoint& punkt) = 0;
    // f(kasten) für jedes Spiel der Seite.
    virtual void FuerJedenKnopf(const std::function<void(Kasten&)>& f) = 0;
    // Ob ein Klick auf einen Namen die Wahl öffnet (sonst fragt er das Ergebnis).
    virtual bool NamenWaehlbar(Kasten& /*spiel*/) { return true; }
    virtual void KlickeNamensfeld(Kasten& /*spiel*/, int /*seite*/) {}
    virtual void FrageErgebnis(Kasten& spiel) = 0;
    // Klappt die Torliste über das Dokument um und legt aus; gezeichnet wird danach.
    virtual void SchalteTorliste(Kasten& spiel) = 0;
    virtual void NeuesTor(Kasten& spiel, int seite) = 0;
    virtual void LoescheTor(Kasten& spiel, int tor) = 0;
    virtual void AendereTor(Kasten& spiel, int tor) = 0;
};

template <class Kasten> long long SpieltagSeite<Kasten>::OnLButtonDown(unsigned long long, POINT* pt) {
    if (!pt || !Bereit()) return 0;
    VersteckeWahl();
    if (Kopf() > 0 && pt->y <= Kopf()) return 0;
    const Treffer t = Triff(Zeichenpunkt(*pt));
    if (t.Art == Zone::Nichts || !t.Spiel || KlickGesperrt(t.Art)) return 0;
    Kasten& spiel = *t.Spiel;
    switch (t.Art) {
    case Zone::Spiel:
        if (t.Seite != 0 && NamenWaehlbar(spiel))
            KlickeNamensfeld(spiel, t.Seite);
        else if (t.Ergebnis)
            FrageErgebnis(spiel);
        return 0;
    case Zone::Umschalter: {
        SchalteTorliste(spiel);
        // Liegt der Zeiger danach nicht mehr auf dem Knopf, endet das Hervorheben. Die Auslegung behält die
        // Kästen an ihrer Stelle: derselbe Kasten ist dasselbe Spiel.
        POINT jetzt{};
        ::GetCursorPos(&jetzt);
        ::ScreenToClient(m_hWnd, &jetzt);
        const Treffer nun = Triff(Zeichenpunkt(jetzt));
        if (nun.Art != Zone::Umschalter || nun.Spiel != t.Spiel) m_Hover = false;
        FuerJedenKnopf([&](Kasten& k) { k.TrefferAuswahl = m_Hover && &k == t.Spiel; });
        NeuZeichnen(false);
        return 0;
    }
    case Zone::TorHeim:
    case Zone::TorGast:
        NeuesTor(spiel, t.Art == Zone::TorHeim ? 1 : 2);
        return 0;
    case Zone::TorLoeschen:
        LoescheTor(spiel, t.Tor);
        return 0;
    case Zone::TorZeile:
        AendereTor(spiel, t.Tor);
        return 0;
    default:
        return 0;
    }
}

template <class Kasten> long long SpieltagSeite<Kasten>::OnMouseMove(unsigned long long, short x, short y) {
    if (!Bereit()) return 0;
    const Treffer t = Triff(Zeichenpunkt(POINT{x, y}));
    Kasten* getroffen = t.Art != Zone::Nichts ? t.Spiel : nullptr;
    const Maus maus = !getroffen                  ? Maus::Nichts
                      : t.Art == Zone::Umschalter ? Maus::Torknopf
                      : t.Art == Zone::Spiel      ? Maus::Spielkasten
                                                  : Maus::Anderes;
    SchwebeUeberTorknopf(getroffen, maus, [&](auto f) { FuerJedenKnopf(f); }, m_Hover);
    return 0;
}
