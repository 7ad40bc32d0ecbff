// Einstellungen des OpenligaDB-Zugriffs an einer Stelle: die Basisadresse des Dienstes (Schema und Host,
// ohne Schrägstrich am Ende), die Zeitgrenze für Senden und Empfangen und die Fristen, nach denen ein
// ganzer Abruf und ein ganzer Durchgang (Aufbau, ein Takt des Abgleichs) aufgegeben werden. Dazu die Adressen der
// Dienstpfade: der Ligapfad (Kürzel "/" Saison) kommt aus Antworten des Dienstes und aus Dateien, also
// wird jeder seiner Teile prozentkodiert und kann den Pfad nicht verlassen oder verbiegen.
#pragma once

#include "gantrel/base/KvStringW.h"

class OpenligaEinstellungen {
public:
    static constexpr const wchar_t* StandardAdresse = L"https://api.openligadb.de";
    // Die Verbindungsgrenze steht fest; Senden und Empfangen brauchen eine eigene Grenze, sonst hängt
    // ein Server, der annimmt und schweigt, die Oberfläche auf.
    static constexpr unsigned long VerbindungsZeitlimit = 5000;
    static constexpr unsigned long StandardEmpfangsZeitlimit = 30000;
    // Ein Server, der Byte für Byte tröpfelt, unterläuft jede Empfangsgrenze: ihn begrenzen die Fristen.
    static constexpr unsigned long StandardAbrufFrist = 45000;
    static constexpr unsigned long StandardDurchgangsFrist = 120000;

    static KvStringW GetBasisAdresse();
    // Nur "http://" oder "https://" mit Host; ein Schrägstrich am Ende fällt weg. false: unverändert.
    static bool SetBasisAdresse(const wchar_t* adresse);

    static unsigned long GetEmpfangsZeitlimit();
    static void SetEmpfangsZeitlimit(unsigned long ms);
    static unsigned long GetAbrufFrist();
    static void SetAbrufFrist(unsigned long ms);
    static unsigned long GetDurchgangsFrist();
    static void SetDurchgangsFrist(unsigned long ms);

    // Basisadresse + Dienstpfad, etwa "/getavailableleagues/".
    static KvStringW Adresse(const wchar_t* dienst);
    // Basisadresse + Dienstpfad + Ligapfad, dahinter "/" und der Spieltag, wenn er nicht negativ ist.
    // Leer, wenn der Ligapfad leer ist oder einen leeren Teil, "." oder ".." enthält.
    static KvStringW LigaAdresse(const wchar_t* dienst, const KvStringW& ligaPfad, int spieltag = -1);
    // "/getcurrentgroup/" + Kürzel (der Ligapfad bis zum letzten Schrägstrich); leer ohne Schrägstrich.
    static KvStringW AktuelleGruppeAdresse(const KvStringW& ligaPfad);
};
