// RundenplanSteuerung: die Bedienelemente, die ein Rundenplan (Jeder gegen Jeden mit Toren und im Satzmodus,
// der individuelle Plan) über sich trägt: "weiter" und "zurück", die Rundenwahl und die versteckte
// Teilnehmerwahl, die sich unter einem Namen öffnet (Escape versteckt sie). Die Ansicht besitzt eine
// Steuerung, legt sie in OnCreate an und gibt sie in OnDestroy frei.
#pragma once

#include "gantrel/base/KvHandleHalter.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvButton.h"
#include "gantrel/window/KvComboBox.h"

#include <vector>

class RundenplanSteuerung {
public:
    static constexpr unsigned KnopfWeiter = 49108;
    static constexpr unsigned KnopfZurueck = 49109;
    static constexpr unsigned RundenWahlId = 49137;
    static constexpr unsigned TeilnehmerWahlId = 49126;
    static constexpr const wchar_t* FeldLoeschen = L"Feld löschen";

    // Was die beiden Pläne unterscheidet.
    struct Art {
        int ZurueckBreite = 36;    // Breite von "zurück" beim Anlegen
        int WahlSichtbar = 10;     // mindestens so viele Einträge der Teilnehmerwahl sichtbar
        int WahlSchrifthoehe = 0;  // eigene Schrift der Teilnehmerwahl, 0: keine
    };

    // Was der Plan für die Befehle der Steuerung gibt.
    class Plan {
    public:
        virtual int AktuelleRunde() const = 0;
        // Blättert zur Runde neben der aktuellen (an den Enden bleibt sie).
        virtual void ZeigeRunde(int runde) = 0;
        // Die Runde aus der Rundenwahl wird die aktuelle; gezeichnet wird danach mit Aktualisiere.
        virtual void SetzeRunde(int runde) = 0;
        virtual void Aktualisiere() = 0;
        // Übernimmt den Namen der Teilnehmerwahl.
        virtual void WaehleTeilnehmer() = 0;

    protected:
        ~Plan() = default;
    };

    RundenplanSteuerung() = default;
    ~RundenplanSteuerung();
    RundenplanSteuerung(const RundenplanSteuerung&) = delete;
    RundenplanSteuerung& operator=(const RundenplanSteuerung&) = delete;

    // Legt die vier Elemente in eltern an; die Rundenwahl bekommt die Namen (Eintragsdaten = Index) und
    // zeigt die Runde aktuell.
    void Erzeuge(HWND eltern, const Art& art, const std::vector<KvStringW>& runden, int aktuell);
    // Die Lage nach einer Größenänderung, mittig über dem Plan.
    void Verschiebe(int clientBreite);
    // Versteckt die Teilnehmerwahl; leeren: auch ihre Einträge weg.
    void VersteckeWahl(bool leeren = true);
    bool IstWahlSichtbar() const;
    // Der gewählte Text der Teilnehmerwahl, leer ohne Wahl.
    KvStringW GewaehlterText();
    // Die Stelle der Teilnehmerwahl in Client-Koordinaten ihres Elternfensters.
    RECT WahlRechteck() const;
    void GibFrei();
    // Führt einen Befehl (WM_COMMAND) der vier Elemente am Plan aus; false, wenn id keines von ihnen ist.
    bool Befehl(int id, int code, Plan& plan);

    KvButton Weiter;
    KvButton Zurueck;
    KvComboBox Rundenauswahl;
    KvComboBox Teilnehmerauswahl;

private:
    static LRESULT CALLBACK WahlProzedur(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR kennung, DWORD_PTR daten);
    KvFontHalter m_RundenSchrift;
    KvFontHalter m_WahlSchrift;
    bool m_Unterklasse = false;
};
