// RahmenUmgebung: die Umgebung, die das Programm seinen Turnierdokumenten gibt. Meldungen gehen über das
// Hauptfenster, der Speichern-Dialog über die Dateiwahl des Programms, Torschützen in den Speicher der
// Anwendung; die Einstellungen sind die des letzten Assistentenlaufs, die der Rahmen hält. Der Rahmen gibt
// ihr sein Fenster, seine Einstellungen und die Anwendung mit; sie kennt ihn selbst nicht.
#pragma once

#include "app/shell/kinds/TurnierUmgebung.h"

class CFenster;
class RahmenAnwendung;

class RahmenUmgebung : public TurnierUmgebung {
public:
    RahmenUmgebung(const CFenster& rahmen, const ModusEinstellungen& einstellungen,
                   RahmenAnwendung& anwendung)
        : m_Rahmen(rahmen), m_Einstellungen(einstellungen), m_Anwendung(anwendung) {}

    const ModusEinstellungen& GetEinstellungen() override;
    int Meldung(const wchar_t* text, const wchar_t* titel, unsigned typ) override;
    bool FrageSpeicherPfad(const TurnierDateiTyp& typ, const wchar_t* titel, const wchar_t* vorschlag,
                           KvStringW& pfad) override;
    void LegeTrefferAn(const KvStringW& name) override;
    void ErfasseImportTor(const KvStringW& name, int torId) override;
    bool WaehleOpenligaLiga(OpenligaLigaWahl& wahl, HWND besitzer) override;
    bool HoleTeilnehmerIcon(const KvStringW& name, KvStringW& imageListName, int& indexIcon) override;
    // Besitzer jedes Fensters der Umgebung: der Dialog, der gerade über dem Hauptfenster offen ist, sonst
    // das Hauptfenster selbst.
    HWND Besitzer() const override;

    // Der Dialog "Liga wählen" gehört zum OpenligaDB-Teil; das Programm reicht ihn beim Start herein.
    using LigaWahl = bool (*)(OpenligaLigaWahl& wahl, HWND besitzer);
    static void SetzeLigaWahl(LigaWahl wahl);

    // Ob der Benutzer seit dem letzten Zurücksetzen einen Speichern-Dialog abgebrochen hat: dann ist ein
    // gescheitertes Speichern kein Fehler, den der Rahmen melden müsste.
    bool GetSpeichernAbgebrochen() const { return m_SpeichernAbgebrochen; }
    void SetzeSpeichernZurueck() { m_SpeichernAbgebrochen = false; }

private:
    const CFenster& m_Rahmen;
    const ModusEinstellungen& m_Einstellungen;
    RahmenAnwendung& m_Anwendung;
    bool m_SpeichernAbgebrochen = false;
};
