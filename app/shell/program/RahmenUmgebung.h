// RahmenUmgebung: die Umgebung, die das Programm seinen Turnierdokumenten gibt. Meldungen gehen über das
// Hauptfenster, der Speichern-Dialog über die Dateiwahl des Programms, Torschützen in den Speicher der
// Anwendung; die Einstellungen sind die des letzten Assistentenlaufs, die der Rahmen hält.
#pragma once

#include "app/shell/kinds/TurnierUmgebung.h"

class TurnierFrame;

class RahmenUmgebung : public TurnierUmgebung {
public:
    explicit RahmenUmgebung(TurnierFrame& rahmen) : m_Rahmen(rahmen) {}

    const ModusEinstellungen& GetEinstellungen() override;
    int Meldung(const wchar_t* text, const wchar_t* titel, unsigned typ, bool mitRahmen) override;
    bool FrageSpeicherPfad(const TurnierDateiTyp& typ, const wchar_t* titel, const wchar_t* vorschlag,
                           KvStringW& pfad) override;
    void LegeTrefferAn(const KvStringW& name) override;
    void ErfasseImportTor(const KvStringW& name, int torId) override;
    bool WaehleOpenligaLiga(OpenligaLigaWahl& wahl, HWND besitzer) override;
    bool HoleTeilnehmerIcon(const KvStringW& name, KvStringW& imageListName, int& indexIcon) override;

    // Der Dialog "Liga wählen" gehört zum OpenligaDB-Teil; das Programm reicht ihn beim Start herein.
    using LigaWahl = bool (*)(OpenligaLigaWahl& wahl, HWND besitzer);
    static void SetzeLigaWahl(LigaWahl wahl);

    // Ob der Benutzer seit dem letzten Zurücksetzen einen Speichern-Dialog abgebrochen hat: dann ist ein
    // gescheitertes Speichern kein Fehler, den der Rahmen melden müsste.
    bool GetSpeichernAbgebrochen() const { return m_SpeichernAbgebrochen; }
    void SetzeSpeichernZurueck() { m_SpeichernAbgebrochen = false; }

private:
    TurnierFrame& m_Rahmen;
    bool m_SpeichernAbgebrochen = false;
};
