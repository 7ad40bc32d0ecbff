// Buchführung der angedockten Fenster, die jedes Fensterobjekt trägt. Im Rahmen steht je angedocktem
// Fenster ein AndockFenster-Eintrag in der Liste, und der Status sagt "hat angedockte Fenster"; in
// jedem anderen Fenster zählt nur der Status ("ist angedockt").
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvListe.h"
#include "gantrel/base/KvRect.h"

class CFenster;
class KvFrameFenster;
class KvRahmen;

struct GANTREL_API AndockFenster {
    KvRect m_DockRect;              // Streifen des Fensters: x, y, Breite, Höhe
    KvRect m_RahmenRect;            // Größenleiste: x, y, Breite, Höhe
    CFenster* m_pFenster = nullptr; // nicht besessen
    KvFrameFenster* m_pFrame = nullptr;
    KvRahmen* m_pRahmen = nullptr; // gehört dem Rahmen des Eintrags
    unsigned int m_nSeite = 0;     // 1 links, 2 rechts, 3 oben, 4 unten
};

class GANTREL_API KvDockManager {
public:
    KvDockManager();
    // Eine Kopie sieht dieselben Einträge, besitzt sie aber nicht: gelöscht werden sie nur vom Original.
    KvDockManager(const KvDockManager& quelle);
    KvDockManager& operator=(const KvDockManager& quelle);
    virtual ~KvDockManager();

    AndockFenster* Add();
    void Delete();
    void DeleteEintrag(CFenster* fenster);
    AndockFenster* GetEintrag(CFenster* fenster);
    _LISTPOS* GetStartPosition() const;
    AndockFenster* GetNextEintrag(_LISTPOS*& pos);
    unsigned long long GetAnzahlDocks() const;
    bool IsDocking() const { return m_bDocking; }
    void SetDockStatus(bool docking) { m_bDocking = docking; }

protected:
    KvListe<AndockFenster*> m_DockListe;
    bool m_bDocking = false;

private:
    bool IstGeteilt(AndockFenster* eintrag) const;
    void UebernimmGeteilt(const KvDockManager& quelle);

    KvListe<AndockFenster*> m_Geteilt; // Einträge einer anderen Liste, die wir nicht löschen
};
