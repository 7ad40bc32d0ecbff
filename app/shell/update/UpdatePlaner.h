// UpdatePlaner: der Fahrplan der Update-Prüfungen, den der Sekundentakt des Hauptfensters (Zeitgeber 136)
// antreibt. Die Programmprüfung läuft beim ersten Takt, dann alle 10 Minuten und nach einem "Nein" erst
// wieder nach 60; die Plan- und Neuigkeitsprüfung alle 2 Minuten (5 nach dem Menübefehl), nie in dem Takt,
// in dem der Benutzer ein Programmupdate angenommen hat. Ein Takt, der während einer laufenden Prüfung
// (auch einer des Menüs) durch eine Nachrichtenschleife kommt, fällt ganz aus, die Uhr eingeschlossen; ein
// Menübefehl beginnt nicht in einer Prüfung des Takts.
//
// Was geprüft wird, liefert der Aufrufer über UpdateAblauf; die Uhrzeit gibt er jedem Takt mit, so treiben
// Tests den Plan mit einer eigenen Uhr.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvStringA.h"
#include "gantrel/base/KvStringW.h"

class UpdateAblauf {
public:
    // true, wenn der Server eine neuere Programmversion hat; version bekommt ihren Text.
    virtual bool PruefeProgrammVersion(KvStringA& version) = 0;
    // Die Frage an den Benutzer; true bei "Ja".
    virtual bool FrageProgrammUpdate(const KvStringA& version) = 0;
    virtual bool ProgrammUpdate() = 0;
    // true, wenn der Server ein neueres Pläneupdate hat, als der Datenordner verzeichnet.
    virtual bool PruefePlanVersion() = 0;
    virtual void PlanUpdate() = 0;
    virtual void PruefeInfo() = 0;

protected:
    ~UpdateAblauf() = default;
};

class UpdatePlaner {
public:
    static constexpr unsigned int TimerId = 136;
    static constexpr unsigned int TimerMs = 1000;

    // Ein Takt mit der Ortszeit dieses Augenblicks. true: die Minute ist eine andere, die Uhr der
    // Statusleiste (UhrText) ist neu zu schreiben.
    bool Tick(const SYSTEMTIME& jetzt, UpdateAblauf& ablauf);

    // Befehl "Prüfe auf Pläneupdate": die nächste Planprüfung erst nach 5 Minuten (der Zähler läuft weiter).
    void PlanBefehl() { m_MinutenPlanCheck = 5; }

    // Die Menübefehle "Prüfe auf Programmupdate" und "Prüfe auf Pläneupdate" prüfen über diese beiden:
    // Beginne ist false, solange eine Prüfung des Takts oder ein anderer Menübefehl läuft (auch aus deren
    // Meldungsfenstern heraus), und bis Beende fällt jeder Takt aus.
    bool BeginneMenuePruefung();
    void BeendeMenuePruefung() { m_MenueLaeuft = false; }
    bool GetMenueLaeuft() const { return m_MenueLaeuft; }
    // Beim Anlegen der Statusleiste die angezeigte Minute, beim Zerstören des Fensters -1.
    void SetLetzteMinute(int minute) { m_LetzteMinute = minute; }
    // Was das Zerstören des Hauptfensters zurücksetzt.
    void Zuruecksetzen();

    bool GetTimerLaeuft() const { return m_TimerLaeuft; }
    bool GetProgrammCheckGelaufen() const { return m_ProgrammCheckGelaufen; }
    bool GetUpdateLaeuft() const { return m_UpdateLaeuft; }
    int GetLetzteMinute() const { return m_LetzteMinute; }
    int GetSekundenProgrammCheck() const { return m_SekundenProgrammCheck; }
    int GetSekundenPlanCheck() const { return m_SekundenPlanCheck; }
    int GetMinutenProgrammCheck() const { return m_MinutenProgrammCheck; }
    int GetMinutenPlanCheck() const { return m_MinutenPlanCheck; }

    // Text des Uhrfelds: Version (Zeichenkette 105), Jahre (106), " -- TT.MM.JJJJ Zeit: hh:mm".
    static KvStringW UhrText(const SYSTEMTIME& jetzt);

private:
    void ProgrammCheck(UpdateAblauf& ablauf);
    void PlanCheck(UpdateAblauf& ablauf);

    bool m_TimerLaeuft = false;
    bool m_MenueLaeuft = false;
    bool m_ProgrammCheckGelaufen = false;
    bool m_UpdateLaeuft = false;
    int m_LetzteMinute = -1;
    int m_SekundenProgrammCheck = 0;
    int m_SekundenPlanCheck = 0;
    int m_MinutenProgrammCheck = 1;
    int m_MinutenPlanCheck = 2;
};
