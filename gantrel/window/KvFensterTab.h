// KvFensterTab: ein Kindfenster mit der eigenen Reiterleiste (KvTabControl) am oberen Rand; darunter
// zeigt es das Fenster des aktiven Reiters. Reiter können Schließknöpfe tragen, verschoben und über die
// Liste erreicht werden. Die Fenster der Reiter sind Kinder dieses Fensters; ein neu aktiviertes legt
// sich obenauf über die anderen, versteckt wird keines. Das Elternfenster erfährt jeden Wechsel (1024)
// und jedes Entfernen (1025) über WM_NOTIFY mit diesem Fenster als Absender; das entfernte Fenster ist
// dann schon zerstört, sein Objekt löscht das Elternfenster. Gehört eine Seite einem anderen (die Seite einer
// K.-o.-Phase im Reiter ihres Wirts) und zerstört der ihr Fenster, geht ihr Reiter ohne Meldung mit.
#pragma once

#include "gantrel/base/KvRect.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/window/CFenster.h"
#include "gantrel/window/KvTabControl.h"

class GANTREL_API KvFensterTab : public CFenster {
public:
    static constexpr unsigned long long LeistenId = 5009;

    KvFensterTab();
    // Hält eine Reiterleiste; die lässt sich nicht kopieren.
    KvFensterTab(const KvFensterTab&) = delete;
    KvFensterTab& operator=(const KvFensterTab&) = delete;

    // ---- überschriebene Fächer von CFenster ----
    long long WM_Create(CREATESTRUCTW* cs, HWND hwnd) override;
    ~KvFensterTab() override;
    void OnDestroy() override;
    long long OnEraseBkGnd(HDC hdc) override;
    long long OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;
    // Eine Seite, die ihr Besitzer zerstört, verlässt still ihren Reiter: der Container hält nie ein
    // freigegebenes Fenster.
    long long OnParentNotify(unsigned int ereignis, int kindId, HWND kind) override;

    // ---- eigene Fächer hinter denen von CFenster ----
    using CFenster::Create;
    virtual bool Create(unsigned long exStil, unsigned long stil, KvRect rect, HWND parent,
                        unsigned long long id);
    virtual bool Create(unsigned long exStil, unsigned long stil, int x, int y, int breite, int hoehe,
                        HWND parent, unsigned long long id);

    int AddTab(CFenster* fenster, const wchar_t* name, bool close, unsigned long long daten);
    int InsertTab(int index, CFenster* fenster, const wchar_t* name, bool close, unsigned long long daten);
    bool EntferneTab(int index);
    bool EntferneTab(CFenster* fenster);
    void EntferneAlleTabs();
    void SetAktivTab(int index);
    void SetAktivTab(CFenster* fenster);
    void SetAktivTab(KvStringW name);
    int GetAktivTabIndex() const;
    CFenster* GetAktivTabFenster();
    CFenster* GetFensterbyIndex(int index);
    int GetTabCount() const;
    int FindIndexbyTabFenster(CFenster* fenster);
    int FindIndexbyTabName(KvStringW name);
    const wchar_t* GetTabName(int index);
    const wchar_t* GetTabName(CFenster* fenster);
    bool GetTabData(int index, unsigned long long& daten);
    bool GetTabData(KvStringW name, unsigned long long& daten);
    bool SetTabData(int index, unsigned long long daten);
    bool SetTabData(KvStringW name, unsigned long long daten);
    void SetTabName(int index, const wchar_t* name);
    void SetTabName(CFenster* fenster, const wchar_t* name);
    long GetTabHoehe() const;
    // Mindestens 20; zeichnet die Leiste neu, verschiebt aber keine Fenster.
    void SetTabHoehe(long hoehe);
    void SetBkGrColor(unsigned long farbe);

    KvTabControl& GetTabControl() { return m_Leiste; }

private:
    // Legt das Fenster obenauf über die Fläche unter der Leiste und zeigt es.
    void ZeigeSeite(CFenster* fenster);

    HWND m_hParent = nullptr;
    CFenster* m_pParent = nullptr;
    KvTabControl m_Leiste;
};
