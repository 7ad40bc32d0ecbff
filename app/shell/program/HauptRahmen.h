// HauptRahmen: was die Anwendung von ihrem Hauptfenster braucht, über das Fenster selbst hinaus. Das Programm
// legt den Rahmen dort an, wo es sich zusammensetzt, und reicht der Anwendung die Fabrik dafür
// (TurnierApp::SetzeRahmenFabrik); so kennt die Anwendung den Rahmen nur als HauptRahmen.
#pragma once

#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvFrameFenster.h"

#include <memory>

class RahmenAnwendung;
class TurnierUmgebung;

class HauptRahmen : public KvFrameFenster {
public:
    // Die Umgebung, die jedes neue Turnierdokument bekommt.
    virtual TurnierUmgebung& GetUmgebung() = 0;
    // Lädt die Datei der Befehlszeile, ohne nach ihr zu fragen.
    virtual void LadeBefehlszeile(const KvStringW& pfad) = 0;
};

// Legt den Rahmen für die Anwendung an (noch ohne Fenster); null, wenn kein Speicher da ist.
using RahmenFabrik = std::unique_ptr<HauptRahmen> (*)(RahmenAnwendung& anwendung);
