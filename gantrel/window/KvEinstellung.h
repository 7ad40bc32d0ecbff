// KvEinstellung: ein Werkzeugfenster, das Dialogseiten (KvDialogAnsicht) über einer Reihe von vier
// Knöpfen führt und wie ein Assistent eine eigene modale Schleife hat. Welche Seite folgt, entscheidet
// es nicht selbst: bei jedem Knopf fragt es seinen Besitzer mit WM_NOTIFY und einem NMEINSTELLUNG-
// Satz, und der Besitzer antwortet im Satz (nächste Seite, ob Weiter oder Fertig erlaubt ist).
// Der Assistent für ein neues Turnier läuft in einem solchen Rahmen.
#pragma once

#include "gantrel/base/KvListe.h"
#include "gantrel/window/CFenster.h"
#include "gantrel/window/KvButton.h"

#include <cstddef>

class KvDialogAnsicht;

// Meldecodes des Einstellungsrahmens an seinen Besitzer.
enum : unsigned int {
    KVEINSTELLUNG_START = 0,   // die erste Seite wird gezeigt
    KVEINSTELLUNG_WEITER = 1,  // "Weiter"
    KVEINSTELLUNG_ZURUECK = 2, // "Zurück"
    KVEINSTELLUNG_FERTIG = 3,  // "Fertig"
};

// Der Meldesatz; die ersten drei Felder liegen wie NMHDR, so dass eine gewöhnliche WM_NOTIFY-Behandlung
// sie lesen kann. Ein Satz je Rahmen, für jede Meldung wieder verwendet.
struct NMEINSTELLUNG {
    HWND hwndFrom;           // das Fenster des Rahmens
    UINT_PTR idFrom;         // die Kennung aus Create
    UINT code;               // KVEINSTELLUNG_*
    KvDialogAnsicht* pSeite; // die aktuelle Seite beim Senden
    int nIndex;              // beim Senden die aktuelle Seite; der Besitzer wählt hier die nächste
    bool bErlaubt;           // beim Senden false; true lässt "Weiter" vorrücken und "Fertig" enden
};
static_assert(offsetof(NMEINSTELLUNG, hwndFrom) == offsetof(NMHDR, hwndFrom) &&
                  offsetof(NMEINSTELLUNG, idFrom) == offsetof(NMHDR, idFrom) &&
                  offsetof(NMEINSTELLUNG, code) == offsetof(NMHDR, code),
              "NMEINSTELLUNG beginnt wie NMHDR");

class GANTREL_API KvEinstellung : public CFenster {
public:
    // Befehle der Knöpfe "Weiter" und "Zurück"; "Fertig" ist IDOK, "Cancel" IDCANCEL.
    static constexpr int BefehlWeiter = 5000;
    static constexpr int BefehlZurueck = 5001;

    KvEinstellung();
    ~KvEinstellung() override;
    KvEinstellung(const KvEinstellung&) = delete;
    KvEinstellung& operator=(const KvEinstellung&) = delete;

    // ---- überschriebene Fächer von CFenster ----
    long long OnClose() override;
    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnCreate(CREATESTRUCTW* cs) override;
    HBRUSH OnCtColorBtn(HDC hdc, HWND knopf) override;
    void OnDestroy() override;
    long long OnEraseBkGnd(HDC hdc) override;
    long long OnWindowPosChanging(WINDOWPOS* wp) override;

    // ---- eigene Fächer hinter denen von CFenster ----
    // Im KvRect stehen x, y, Breite und Höhe. Immer ein Werkzeugfenster mit Systemmenü, nie ein Kind.
    virtual bool Create(DWORD exStil, const wchar_t* titel, DWORD stil, KvRect platz, HWND parent,
                        UINT kennung);
    virtual bool Create(DWORD exStil, const wchar_t* titel, DWORD stil, int x, int y, int breite, int hoehe,
                        HWND parent, UINT kennung);

    // Hängt eine Seite ein (nach der Seite an `position`, sonst ans Ende); der Rahmen wird ihr Eltern-
    // fenster, besitzt sie aber nicht.
    void SetDialogAnsicht(KvDialogAnsicht* seite, int position);
    // 1 nach erlaubtem "Fertig", 2 nach "Cancel", Schließknopf oder einem "Weiter" ins Leere, -1 ohne
    // Seite. Das Fenster ist danach zerstört, der Besitzer wieder frei.
    INT_PTR DoModal();
    // Wie "Fertig": für Seiten, die den Rahmen aus eigenen Steuerelementen beenden.
    void EndDialog();

    int GetAktuell() const { return m_nAktuell; }
    int GetAnzahlSeiten() const { return static_cast<int>(m_Seiten.getAnzahlEintraege()); }
    KvDialogAnsicht* GetSeite(int index);
    const NMEINSTELLUNG& GetMeldung() const { return m_Meldung; }

private:
    using CFenster::Create;
    void Melde(UINT code, int index);
    void ZeigeSeite(KvDialogAnsicht* seite);
    void PasseKnoepfeAn();
    void Beende(int code);
    void Fertig();
    void Weiter();
    void Zurueck();

    CFenster m_Besitzer;
    KvListe<KvDialogAnsicht*> m_Seiten;
    int m_nAktuell = 0;
    NMEINSTELLUNG m_Meldung{};
    UINT m_nKennung = 0;
    KvButton m_Weiter;
    KvButton m_Zurueck;
    KvButton m_Abbrechen;
    KvButton m_Fertig;
    // Die modale Schleife läuft; nur dann beendet ein Knopf sie mit einer WM_QUIT.
    bool m_bSchleife = false;
    // Die WM_QUIT, die die Schleife beendet, kam von uns; eine fremde gehört der Anwendung.
    bool m_bEigenesEnde = false;
};
