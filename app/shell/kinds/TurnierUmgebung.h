// TurnierUmgebung: was ein Turnierdokument vom Programm um sich herum braucht, ohne Rahmen und Anwendung
// zu kennen. Das Programm (Rahmen und TurnierApp) reicht eine Umgebung herein; ohne Umgebung gibt es
// keinen Rahmen, und was ihn braucht (Anlegen, Importe, Speichern unter neuem Namen), gelingt nicht.
// Tests setzen eine eigene Umgebung ein, die Meldungen mitschreibt und Fragen vorgegeben beantwortet.
#pragma once

#include "app/shell/kinds/ModusEinstellungen.h"
#include "app/shell/records/OpenligaDaten.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvStringW.h"

// Ein Dateityp des Speichern-Dialogs: "Jeder gegen Jeden", "*.jgj", "jgj".
struct TurnierDateiTyp {
    const wchar_t* Name;
    const wchar_t* Muster;
    const wchar_t* Endung;
};

class TurnierUmgebung {
public:
    virtual ~TurnierUmgebung() = default;

    // Die Einstellungen des letzten Assistentenlaufs.
    virtual const ModusEinstellungen& GetEinstellungen() = 0;

    // Ein Meldungsfenster mit typ wie bei MessageBoxW, modal über dem Hauptfenster (oder dem Dialog, der
    // gerade über ihm offen ist): solange es steht, schließt niemand das Turnier dahinter. Ergebnis: der
    // gedrückte Knopf (IDOK, IDYES, IDNO ...).
    virtual int Meldung(const wchar_t* text, const wchar_t* titel, unsigned typ) = 0;

    // Der Speichern-Dialog über dem Hauptfenster; vorschlag ist der vorgeschlagene Dateiname.
    // false, wenn der Benutzer abbricht; pfad bleibt dann, wie er war.
    virtual bool FrageSpeicherPfad(const TurnierDateiTyp& typ, const wchar_t* titel, const wchar_t* vorschlag,
                                   KvStringW& pfad) = 0;

    // Torschützenspeicher: nimmt einen neuen Schützen mit einem Treffer auf, ein bekannter bleibt.
    virtual void LegeTrefferAn(const KvStringW& name) = 0;

    // Ein Tor, das ein Abruf von OpenligaDB brachte: der Schütze kommt in den Torschützenspeicher, das Tor
    // wird unter seiner ID vermerkt. Wer die Tor-IDs nicht führt, nimmt nur den Namen auf.
    virtual void ErfasseImportTor(const KvStringW& name, int /*torId*/) { LegeTrefferAn(name); }

    // Der Dialog "Liga wählen" (besitzer null: über dem Hauptfenster). false, wenn der Benutzer abbricht; ohne
    // Dialog (etwa in Werkzeugen ohne Oberfläche) gibt es keine Wahl.
    virtual bool WaehleOpenligaLiga(OpenligaLigaWahl& /*wahl*/, HWND /*besitzer*/) { return false; }

    // Besitzer eines Dialogs, den ein Dokument selbst öffnet: das Hauptfenster oder der Dialog, der gerade
    // modal darüber steht; null ohne Oberfläche.
    virtual HWND Besitzer() const { return nullptr; }

    // Das gespeicherte Logo eines Teilnehmernamens aus dem Teilnehmerspeicher; false, wenn es keines gibt.
    virtual bool HoleTeilnehmerIcon(const KvStringW& /*name*/, KvStringW& /*imageListName*/, int& /*indexIcon*/) {
        return false;
    }
};
