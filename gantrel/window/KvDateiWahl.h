// KvDateiWahl: die eine Stelle, an der das Programm fragt, welche Datei es öffnen, speichern oder
// einlesen soll. Öffnen, Speichern und Import rufen KvXWaehleDatei mit einer KvDateiAnfrage; im
// Betrieb antworten die Dateidialoge der Shell (KvShellDateiWahl), ein Test setzt mit
// KvXSetzeDateiWahl eine eigene Wahl ein, die einen Pfad vorgibt, statt einen Dialog zu zeigen.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvStringW.h"

#include <shobjidl.h>

struct KvDateiAnfrage {
    bool bSpeichern = false;
    HWND hBesitzer = nullptr;
    const COMDLG_FILTERSPEC* pTypen = nullptr; // Paare aus Anzeigetext und Muster
    UINT nTypen = 0;
    const wchar_t* pEndung = nullptr;    // Standardendung ohne Punkt
    const wchar_t* pTitel = nullptr;     // null: Titel des Systems
    const wchar_t* pDateiname = nullptr; // Vorschlag im Namensfeld
    const wchar_t* pOrdner = nullptr;    // Ordner beim Öffnen des Dialogs
};

class GANTREL_API KvDateiWahl {
public:
    virtual ~KvDateiWahl();
    // true mit dem gewählten Pfad; false, wenn nichts gewählt wurde (Abbruch oder Fehler), und pfad
    // bleibt, wie er war.
    virtual bool Waehle(const KvDateiAnfrage& anfrage, KvStringW& pfad) = 0;
};

// Die Wahl über IFileOpenDialog und IFileSaveDialog.
class GANTREL_API KvShellDateiWahl : public KvDateiWahl {
public:
    bool Waehle(const KvDateiAnfrage& anfrage, KvStringW& pfad) override;
};

// Fragt die eingesetzte Wahl (ohne eigene: die Shell-Dialoge).
GANTREL_API bool KvXWaehleDatei(const KvDateiAnfrage& anfrage, KvStringW& pfad);
// Die häufige Form: eine Datei zum Öffnen oder Einlesen, mit Typen und Standardendung.
GANTREL_API bool KvXWaehleOeffnen(HWND besitzer, const COMDLG_FILTERSPEC* typen, UINT anzahl, const wchar_t* endung,
                                  KvStringW& pfad);
// Setzt eine Wahl ein (nicht besessen; null: wieder die Shell-Dialoge) und liefert die bisherige.
GANTREL_API KvDateiWahl* KvXSetzeDateiWahl(KvDateiWahl* wahl);
