// RahmenAnwendung: was das Hauptfenster von der Anwendung braucht. Die Anwendung reicht sich dem Rahmen so
// herein, wenn das Programm ihn anlegt; der Rahmen kennt TurnierApp nicht und bindet es nicht ein.
#pragma once

#include "app/shell/kinds/TurnierArt.h"

#include "gantrel/base/KvStringW.h"

#include <windows.h>

class KvDokument;
class OffenesTurnier;
class TurnierDokument;
class TeilnehmerSpeicher;

class RahmenAnwendung {
public:
    virtual ~RahmenAnwendung() = default;

    // Das offene Turnier und die Dokumente in seinen Fächern.
    virtual OffenesTurnier& GetTurnier() = 0;
    virtual const OffenesTurnier& GetTurnier() const = 0;
    virtual TurnierDokument* GetDokument(TurnierSlot slot) const = 0;

    // Ressourcen (Menüs) und Titel des Hauptfensters ohne Turnier.
    virtual HINSTANCE GetHinstance() const = 0;
    virtual KvStringW GetAppName() const = 0;
    // Der Rest des Starts nach dem ersten Bild; ein Befehl, der vor ihm kommt, holt ihn nach.
    virtual void SchliesseStartAb() = 0;

    // Datenordner, Ordner der Update-Einstellungen und die Sperren, die alle Instanzen teilen.
    virtual const KvStringW& GetDatenOrdner() const = 0;
    virtual const KvStringW& GetUpdateOrdner() const = 0;
    virtual HANDLE GetMutex() const = 0;
    virtual CRITICAL_SECTION* GetAbschnitt() = 0;

    // Teilnehmer, Torschützen und Logo-Listen.
    virtual TeilnehmerSpeicher& GetSpeicher() = 0;
    virtual bool SpeichereImageListen() = 0;
    // Eine Nachricht an das Hauptfenster, die eine Instanz allen sendet (neue Logo-Listen, neue Tore): true,
    // wenn der Rahmen neu zeichnen soll; die eigene Sendung, die zurückkommt, lädt nichts neu.
    virtual bool NimmSendung(unsigned nachricht) = 0;
};
