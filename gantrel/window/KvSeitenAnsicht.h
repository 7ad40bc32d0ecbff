// KvSeitenAnsicht: die Seitenansicht. Sie zeigt die Seiten einer anderen Ansicht eine nach der anderen in
// ihrer wirklichen Größe auf einem weißen Blatt mitten im Fenster; oben im Rahmen steht ihre
// Werkzeugleiste (Drucken, Seite vor, Seite zurück, beenden). Jede Seite entsteht mit den Druckhaken der
// Ansicht (OnStartDrucken, OnSetDC, OnDrucken) auf dem Bildschirm, den der Drucker als Attribut-DC
// vermisst. KvAnsicht::SeitenAnsicht legt sie an und übergibt ihr den Rahmen; gedruckt oder beendet,
// schickt sie der öffnenden Ansicht WM_USER + 1, deren SeitenAnsichtEnde sie wieder abbaut.
#pragma once

#include "gantrel/base/KvRect.h"
#include "gantrel/base/ZeichenDC.h"
#include "gantrel/window/KvAnsicht.h"
#include "gantrel/window/KvToolBar.h"
#include "gantrel/window/tag_pi.h"

class GANTREL_API KvSeitenAnsicht : public KvAnsicht {
public:
    // Befehle der Werkzeugleiste und des Menüs 65501.
    static constexpr int DRUCKEN = 100;
    static constexpr int SEITE_VOR = 101;
    static constexpr int SEITE_ZURUECK = 102;
    static constexpr int BEENDEN = 103;

    // oeffner bekommt das Ende der Vorschau gemeldet, ansicht liefert die Seiten.
    KvSeitenAnsicht(KvAnsicht* oeffner, KvAnsicht* ansicht);
    KvSeitenAnsicht(KvSeitenAnsicht& andere);
    KvSeitenAnsicht& operator=(KvSeitenAnsicht& andere);

    // ---- überschriebene Fächer ----
    ~KvSeitenAnsicht() override;
    long long OnClose() override;
    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnCreate(CREATESTRUCTW* cs) override;
    void OnDestroy() override;
    long long OnLButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;
    int OnDrucken(ZeichenDC* dc, tag_pi* pi) override;
    long long WM_Paint(HWND hwnd) override;

    // ---- eigenes Fach hinter denen der Ansicht ----
    // Das schlichte Client-Rechteck.
    using KvAnsicht::GetClientRect;
    virtual KvRect GetClientRect();

    // Bereitet die erste Seite vor und zeigt sie; false ohne Ansicht, ohne Druckdialog oder ohne Drucker
    // (dann nach der Meldung "Kein Drucker"), worauf der Aufrufer die Vorschau beendet.
    bool ZeigeDruckVorschau();
    KvToolBar* GetToolbar() { return &m_ToolBar; }

    unsigned int GetAktuelleSeite() const { return m_nAktuelleSeite; }
    int GetSeitenAnzahl() const { return m_nSeiten; }
    KvSize GetBlattGroesse() const { return KvSize(m_nBlattBreite, m_nBlattHoehe); }
    int GetBlattVersatz() const { return m_nBlattVersatz; }

protected:
    KvAnsicht* m_pOeffner = nullptr;
    KvToolBar m_ToolBar;
    tag_pi m_pi;
    KvAnsicht* m_pAnsicht = nullptr;
    KvRect m_SeitenRect;
    // Ein eigener DC für den Drucker des Dialogs: er lebt so lange wie die Vorschau.
    ZeichenDC m_DruckerDC;
    int m_nSeiten = 0;
    int m_nPhysBreite = 0;
    int m_nPhysHoehe = 0;
    float m_fSkalaX = 0.0f;
    float m_fSkalaY = 0.0f;
    unsigned int m_nAktuelleSeite = 0;
    int m_nSeitenBreite = 0;
    int m_nSeitenHoehe = 0;
    int m_nBlattBreite = 0;
    int m_nBlattHoehe = 0;
    int m_nBlattVersatz = 0;
    bool m_bInSizeVorschau = false;

private:
    // Blatt und Seite in dc; das Ergebnis von OnDrucken der Ansicht.
    int ZeichneSeite(ZeichenDC& dc);
    void NeuZeichnen();
    void RolleNachOben(int minimum);
};
