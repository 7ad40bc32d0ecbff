// KvDokument: Grundklasse jedes Dokuments. Sie hält nur den Änderungsstatus und die virtuellen
// Operationen, über die das Programm Dokumente anlegt, öffnet, schließt und speichert; die Daten
// liegen in den abgeleiteten Klassen der Turnierarten. Gespeichert wird über SpeichereSicher: erst in
// eine Datei neben dem Ziel, das Ziel wird erst ersetzt, wenn alles geschrieben ist.
#pragma once

#include "gantrel/base/KvBasis.h"

#include <type_traits>

class KvAnsicht;
class KvDateiStream;

class GANTREL_API KvDokument {
public:
    KvDokument();
    explicit KvDokument(KvAnsicht* ansicht);
    KvDokument(const KvDokument& anderes);
    KvDokument& operator=(const KvDokument& anderes);

    // ---- virtuelle Funktionen, feste Reihenfolge ----
    virtual ~KvDokument();
    virtual int GetAenderungsStatus();
    virtual void SetAenderungsStatus(int status);
    virtual long long OnCommand(int id, int code, HWND steuerelement);
    virtual long long OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom);
    virtual int OnNeuesDokument();
    virtual int OnOpenDokument(const wchar_t* pfad);
    virtual int OnCloseDokument();
    virtual int OnSpeichernDokument(const wchar_t* pfad);

    // Schreibt die Datei pfad sicher: schreibe füllt das Archiv (4096 Byte Puffer). Das Ziel wird erst
    // ersetzt, wenn schreibe true meldet und jedes Schreiben samt Leeren gelang; dann ist das Dokument
    // unverändert (Status 0). Sonst bleibt die alte Datei stehen, der Status, wie er war, und das
    // Ergebnis ist false.
    using Schreiber = bool (*)(KvDateiStream& archiv, void* daten);
    bool SpeichereSicher(const wchar_t* pfad, Schreiber schreibe, void* daten);
    template <class F> bool SpeichereSicher(const wchar_t* pfad, F&& schreibe) {
        using Art = std::remove_reference_t<F>;
        return SpeichereSicher(
            pfad, [](KvDateiStream& archiv, void* d) -> bool { return (*static_cast<Art*>(d))(archiv); },
            const_cast<void*>(static_cast<const void*>(&schreibe)));
    }

protected:
    int m_nAenderungsStatus = 0;
};
