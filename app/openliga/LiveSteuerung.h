// LiveSteuerung: was jede Ansicht beim Live-Abgleich mit OpenligaDB gleich tut, einmal hier. Die Ansicht hält
// sie als Mitglied: der Menübefehl mit Haken schaltet um, ein einzelner Befehl läuft als ein Durchgang, der
// Zeitgeber taktet. Alle drei teilen eine Sperre gegen den zweiten Abruf, fallen aus, solange irgendein Abruf
// wartet (WarteSchleife) oder ein Dialog über dem Rahmen steht, und prüfen nach jedem Aufruf das Lebenszeichen
// des Dokuments: ging es während des Abrufs, ging die Ansicht (und mit ihr diese Steuerung) mit ihm, und
// nichts wird mehr angefasst. Was abgeglichen wird, entscheidet das Dokument; was danach neu ausgelegt und
// gezeichnet wird, die Ansicht nach der Folge.
#pragma once

#include "gantrel/base/KvBasis.h"

#include <functional>

class TurnierDokument;

class LiveSteuerung {
public:
    // Weg: das Dokument (und die Ansicht) ging während des Aufrufs. Nichts: der Aufruf fiel aus (belegt, oder
    // ein Takt ohne laufenden Abgleich). Aus/An: so steht der Abgleich danach. Fertig: ein einzelner Befehl lief.
    enum class Folge { Weg, Nichts, Aus, An, Fertig };
    using Uhr = SYSTEMTIME (*)();
    // Der Takt des Zeitgebers jeder Ansicht, die live abgleicht (die Dokumente zählen ihre Takte danach).
    static constexpr unsigned TaktMs = 30000;
    using Start = std::function<bool(const SYSTEMTIME&)>;

    // befehl: der Menüpunkt mit dem Haken (0: keiner).
    explicit LiveSteuerung(unsigned befehl) : m_Befehl(befehl) {}
    LiveSteuerung(const LiveSteuerung&) = delete;
    LiveSteuerung& operator=(const LiveSteuerung&) = delete;

    // Der Aufruf lief und die Ansicht steht noch: sie legt sich neu aus.
    static bool Lief(Folge f) { return f != Folge::Weg && f != Folge::Nichts; }
    // Der Menüpunkt, wenn ihn erst die fertige Ansicht kennt (eine Basisklasse fragt ihre Art).
    void SetzeBefehl(unsigned befehl) { m_Befehl = befehl; }

    // Die Uhr, nach der Befehl und Takt laufen; null: die Ortszeit. Tests stellen eine eigene.
    static SYSTEMTIME Jetzt();
    static void SetzeUhr(Uhr uhr);

    // Ob ein Befehl oder Takt jetzt ausfällt: ein Abruf dieser Ansicht läuft, irgendein Abruf wartet, oder ein
    // Dialog sperrt den Rahmen der Ansicht.
    bool Belegt(HWND ansicht) const;

    // Der Menübefehl: läuft der Abgleich, beende(), sonst starte(jetzt). Der Haken zeigt danach, ob er läuft.
    Folge Schalte(HWND ansicht, const TurnierDokument& dok, bool laeuft, const Start& starte,
                  const std::function<void()>& beende);
    // Ein einzelner Befehl als ein Durchgang ("Check Runden", "Check Zeiten").
    Folge Einmal(HWND ansicht, const TurnierDokument& dok, const std::function<void()>& schritt);
    // Ein Takt des Zeitgebers, nur wenn laeuft: takt(jetzt) sagt, ob der Abgleich weiterläuft; sonst geht der
    // Haken (Aus).
    Folge Takt(HWND ansicht, const TurnierDokument& dok, bool laeuft, const Start& takt);

    // Der Haken des eigenen Menüpunkts im Rahmen der Ansicht.
    void SetzeHaken(HWND ansicht, bool an) const;
    bool HatHaken(HWND ansicht) const;
    // Der Haken irgendeines Menüpunkts im Rahmen des Fensters (etwa der K.-o.-Runden, die mitlaufen).
    static void SetzeHaken(HWND fenster, unsigned befehl, bool an);
    static bool HatHaken(HWND fenster, unsigned befehl);
    bool Laeuft() const { return m_Laeuft; }

private:
    // Ruft schritt unter der Sperre; Weg, wenn das Dokument darüber ging (dann bleibt die Sperre, wie sie war:
    // diese Steuerung gibt es nicht mehr).
    bool Gesperrt(const TurnierDokument& dok, const std::function<void()>& schritt);

    unsigned m_Befehl;
    bool m_Laeuft = false;
};
