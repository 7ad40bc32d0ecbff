// ReiterContainer: was jeder Reitercontainer der Gruppenarten und der Ligaphase gleich macht. Oben das
// selbst gezeichnete Reiterfeld (ReiterBild), darunter die Seite des gewählten Reiters; ein Reiter ohne Seite
// gehört dem Container selbst, der dann zeichnet (Satz-Gruppen). Der Container wählt, zeigt, legt aus, füllt
// den Grund und sagt dem Rahmen, welche Ansicht gewählt ist. Eine Seite, die ihr Besitzer zerstört, verlässt
// ihren Reiter; war er gewählt, ist es danach der davor. Die Art gibt nur, was sich unterscheidet: ob ein
// Reiter gewählt werden darf und was nach der Wahl geschieht.
//
// Als Vorlage über der Ansicht, auf der der Container steht: KvAnsicht mit Seiten oder SpielplanAnsicht, wenn
// er eine Gruppe selbst zeichnet.
#pragma once

#include "app/shell/views/ReiterWahl.h"

#include "gantrel/base/KvStringW.h"

#include <memory>
#include <vector>

class CFenster;

template <class Ansicht> class ReiterContainer : public Ansicht, public ReiterWahl {
public:
    static constexpr int ReiterHoehe = 30;

    ~ReiterContainer() override;

    long long OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) override;
    long long OnDrawItem(unsigned long long id, DRAWITEMSTRUCT* dis) override;
    long long OnParentNotify(unsigned int ereignis, int kindId, HWND kind) override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;
    long long OnEraseBkGnd(HDC /*hdc*/) override { return 1; }
    long long WM_Paint(HWND hwnd) override;
    // Die Seite des gewählten Reiters; der Container selbst, wenn der Reiter keine hat.
    CFenster* GewaehlteAnsicht() override;

    // Wählt Reiter i, wenn die Art ihn nimmt (NimmReiter), zeigt seine Seite und ruft NachWahl; false sonst.
    bool WaehleReiter(int i);

    HWND GetReiter() const { return m_Feld; }
    int GetTabCount() const { return static_cast<int>(m_Reiter.size()); }
    int GetAktivTabIndex() const { return m_Aktiv; }
    CFenster* GetFensterbyIndex(int index) const;
    CFenster* GetAktivTabFenster() const { return GetFensterbyIndex(m_Aktiv); }
    const wchar_t* GetTabName(int index) const;
    bool GetTabData(int index, unsigned long long& daten) const;
    // Der Reiter der Seite; -1, wenn sie keinen hat.
    int IndexVon(const CFenster* seite) const;
    // Unter dem gewählten Reiter steht eine Seite (nicht der Container selbst).
    bool SeiteAktiv() const { return GetAktivTabFenster() != nullptr; }

protected:
    // seitenOben: wo die Seiten beginnen; mitFokus: hell ist auch der gewählte Reiter mit Fokus;
    // grundImFeld: neben den Reitern liegt der Grund der Ansichten statt dem des Systems.
    explicit ReiterContainer(int seitenOben = ReiterHoehe, bool mitFokus = false, bool grundImFeld = false);

    // Das Reiterfeld in OnCreate; false, wenn es nicht entsteht.
    bool ErzeugeFeld(unsigned id, int breite);
    // Hängt einen Reiter mit text und daten hinten an; seite null: der Container zeichnet selbst. Die Seite
    // wird Kind des Containers und bleibt verborgen, bis ihr Reiter gewählt wird; der erste Reiter ist sofort
    // gewählt. -1 ohne Feld oder mit einer Seite ohne Fenster.
    int FuegeReiterAn(CFenster* seite, const wchar_t* text, unsigned long long daten);
    // Legt seite als Fenster unter dem Feld an und hängt ihren Reiter an; sie gehört dem Container. null,
    // wenn ihr Fenster nicht entsteht.
    CFenster* LegeSeiteAn(std::unique_ptr<CFenster> seite, unsigned id, const wchar_t* text,
                          unsigned long long daten);
    // Wählt Reiter index und zeigt nur seine Seite; fragt, merkt und legt nichts aus.
    void Zeige(int index);
    bool Gueltig(int index) const { return index >= 0 && index < GetTabCount(); }

    // Darf Reiter i gewählt werden? Hier merkt die Art ihn sich (etwa als aktive Gruppe).
    virtual bool NimmReiter(int /*i*/) { return true; }
    // Nach der Wahl von Reiter i: die Seite neu auslegen, Statuszeile, Menü.
    virtual void NachWahl(int /*i*/) {}
    // Feld oben über die ganze Breite, die Seiten darunter bis unten.
    virtual void LegeAus();

private:
    struct Reiter {
        CFenster* Seite;
        HWND Hwnd;
        KvStringW Text;
        unsigned long long Daten;
    };

    const int m_SeitenOben;
    const bool m_MitFokus;
    const bool m_GrundImFeld;
    HWND m_Feld = nullptr;
    unsigned m_FeldId = 0;
    int m_Aktiv = -1;
    std::vector<Reiter> m_Reiter;
    std::vector<std::unique_ptr<CFenster>> m_Eigene;
};
