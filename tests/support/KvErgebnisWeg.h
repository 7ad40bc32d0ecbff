// Die Wege aus dem Ergebnisdialog über einem fertigen Spiel, für jede Art gleich geprüft: nach "Ja" auf die
// Frage, ob das Spiel geändert werden soll, lassen Escape, der Schließknopf und eine Ablehnung, nach der der
// Benutzer mit Escape geht, das Turnier Byte für Byte, wie es war, ohne Änderungsmarke; "Fertig" ohne neue
// Eingabe ebenso; "Offen" öffnet das Spiel. Eine Art gibt dazu, wie sie klickt, was ihr Dialog ablehnt und wie
// ihr Turnier gespeichert aussieht. Tasten gehen als echte Eingabe (SendInput): der Test läuft auf einer Bahn.
#pragma once

#include "gantrel/window/KvDokument.h"

#include <functional>
#include <vector>

namespace kvtest::ergebnisweg {

struct Art {
    const char* name;
    // Klickt in seiner Ansicht auf das Ergebnis des fertigen Spiels (die Frage und der Dialog gehen auf).
    std::function<void()> klicke;
    // Schritte im Ergebnisdialog, die er oder das Dokument ablehnt (leer: die Art lehnt nichts ab). Bleibt der
    // Dialog dabei offen, gibt `ablehnen` ihn zurück; kommt nach der Ablehnung ein neuer, reiht `ablehnen` die
    // Antworten bis dahin ein (AntworteMit) und gibt null zurück. Der Weg drückt dann im offenen Dialog Escape.
    std::function<HWND(HWND)> ablehnen;
    // Das fertige Spiel ist jetzt offen (nach "Offen").
    std::function<bool()> offen;
    // Die Bytes, die das Dokument jetzt speichern würde.
    std::function<std::vector<unsigned char>()> bytes;
    // Das Dokument, dessen Änderungsmarke zählt.
    KvDokument* dok = nullptr;
    // "Offen" lässt ein fertiges Spiel, wie es ist (der K.-o.-Baum: an seinem Ergebnis hängen die
    // Folgespiele); dann prüft der Weg "Offen" wie die anderen, dass nichts sich änderte.
    bool offenLaesst = false;
    // Die Ansicht fragt nicht, ob ein fertiges Spiel geändert werden soll (der OpenligaDB-Plan): der Klick
    // öffnet gleich den Ergebnisdialog.
    bool ohneFrage = false;
};

// Escape als echte Taste an das aktive Fenster (die Schleife des Dialogs deutet sie).
void DrueckeEscape();
// Der Schließknopf eines Fensters, wie ihn der Fenstermanager meldet.
void Schliessknopf(HWND fenster);

// Geht alle Wege ("Offen" zuletzt) über dem fertigen Spiel der Art.
void PruefeAlleWege(const Art& art);

// Ein Stand, den erst das Dokument nach dem Dialog ablehnt: tippe(dialog) gibt ihn ein, dann "Fertig". Das
// Dokument meldet mit dem Titel `titel` und einem Grund, der `grund` enthält; derselbe Dialog kommt an seinem
// Ort wieder, und wieder(dialog) prüft, dass er das Getippte zeigt. Escape darin lässt das Turnier Byte für
// Byte, wie es war, ohne Änderungsmarke.
void PruefeAblehnungNachDialog(const Art& art, const std::function<void(HWND)>& tippe,
                               const std::function<void(HWND)>& wieder, const wchar_t* titel,
                               const wchar_t* grund);

} // namespace kvtest::ergebnisweg
