// OpenligaDurchgang: eine Folge von Abrufen bei OpenligaDB, die zusammen gelingt oder scheitert: der Aufbau
// eines Plans, ein Takt des Live-Abgleichs, das Laden einer Liga im Dialog "Liga wählen". Jeder Abruf
// (OpenligaDienst::HoleJsonVonOpenliga) während seiner Lebenszeit gehört zu ihm: er läuft im Hilfsthread mit
// der Frist des Abrufs und der Restzeit des Durchgangs, während das Fenster zeichnet und wartet
// (WarteSchleife). Der erste Fehlschlag beendet den Durchgang; jeder weitere Abruf scheitert sofort, ohne
// Netz. Gesagt wird er einmal, vom Besitzer des Durchgangs (Dokument oder Dialog), nicht vom Abruf.
//
// Ein Abruf ohne Durchgang bildet seinen eigenen und zeigt seinen Fehlschlag selbst an, über dem aktiven
// Fenster des Programms.
#pragma once

#include "app/shell/update/WarteSchleife.h"

#include "gantrel/base/KvStringA.h"
#include "gantrel/base/KvStringW.h"

class OpenligaDurchgang {
public:
    OpenligaDurchgang();
    explicit OpenligaDurchgang(unsigned long fristMs);
    ~OpenligaDurchgang();
    OpenligaDurchgang(const OpenligaDurchgang&) = delete;
    OpenligaDurchgang& operator=(const OpenligaDurchgang&) = delete;

    // Der innerste laufende Durchgang dieses Threads; null ohne.
    static OpenligaDurchgang* Aktuell();

    // Ein GET in diesem Durchgang (siehe OpenligaDienst::HoleJsonVonOpenliga).
    bool Hole(const KvStringW& url, KvStringA& antwort);

    // Der Durchgang scheitert mit dieser Meldung (nur der erste Fehlschlag zählt); weitere Abrufe gibt es
    // nicht.
    void Scheitere(const wchar_t* titel, const wchar_t* text);
    // Eine Antwort kam, ließ sich aber nicht lesen: das ist zu sagen, doch die übrigen Abrufe laufen
    // weiter (ein Abgleich holt den Spieltag beim nächsten Mal wieder; ein Aufbau scheitert daran).
    void Beanstande(const wchar_t* titel, const wchar_t* text);
    bool Gescheitert() const { return m_Gescheitert; }
    // Gescheitert oder beanstandet: es gibt etwas zu sagen.
    bool HatMeldung() const { return m_Art != Art::Keiner; }
    // Titel und Text der Meldung; ohne Meldung "OpenligaDB" und leer.
    const KvStringW& GetTitel() const { return m_Titel; }
    const KvStringW& GetText() const { return m_Text; }
    // Für Takte, die ihren Fehlschlag einmal sagen: true für den ersten Durchgang mit Meldung nach einem
    // ohne; gesagt merkt sich das über die Takte hinweg.
    bool IstNeueMeldung(bool& gesagt) const;
    // Der Text des Fehlschlags und dahinter, was daraus folgt ("Der Plan wurde nicht angelegt."); ohne
    // Meldung nur die Folge.
    KvStringW Meldung(const wchar_t* folge) const;
    // Zeigt den Fehlschlag über dem aktiven Fenster, wie ein Abruf ohne Durchgang es tut; ein Status außer
    // 200 zeigt dort nichts.
    void ZeigeFehlschlag() const;

private:
    enum class Art { Keiner, MitFenster, OhneFenster, Beanstandet };
    void Scheitere(Art art, const wchar_t* titel, const wchar_t* text);

    WarteSchleife::Durchgang m_Durchgang;
    OpenligaDurchgang* m_pAeusserer;
    bool m_Gescheitert = false;
    Art m_Art = Art::Keiner;
    KvStringW m_Titel{L"OpenligaDB"};
    KvStringW m_Text;
};
