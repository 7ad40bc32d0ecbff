// KvMDIChild: eine Ansicht, die als Dokumentfenster im Client eines KvMDIFrame lebt. Wird sie aktiv,
// zeigt der Rahmen ihr Menü (oder sein Standardmenü, wenn sie keines hat); wird sie zerstört, meldet
// sie das dem Rahmen, der beim letzten Kind sein eigenes Menü zurückholt.
#pragma once

#include "gantrel/base/KvRect.h"
#include "gantrel/window/KvAnsicht.h"

class KvMDIFrame;

class GANTREL_API KvMDIChild : public KvAnsicht {
public:
    KvMDIChild();
    KvMDIChild(KvMDIChild& anderes);
    KvMDIChild& operator=(KvMDIChild& anderes);

    // ---- überschriebene Fächer ----
    void WM_Destroy() override;
    ~KvMDIChild() override;
    long long DefWindowProcW(unsigned int message, unsigned long long wParam, long long lParam) override;
    long long OnChildActivate() override;
    long long OnCreate(CREATESTRUCTW* cs) override;
    long long OnMdiActivate(HWND alt, HWND neu) override;
    long long OnMouseActivate(HWND oberstes, unsigned int trefferCode, unsigned int message) override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;

    // ---- eigene Fächer hinter denen von KvAnsicht ----
    // Ein leeres Rechteck (keine Breite oder keine Höhe) überlässt Lage und Größe dem System; sonst
    // trägt es x, y, Breite und Höhe.
    virtual bool Create(unsigned long exStil, const wchar_t* klasse, const wchar_t* titel, unsigned long stil,
                        const KvRect& rect, KvMDIFrame* rahmen, HMENU kindMenue);
    virtual bool Create(unsigned long exStil, const wchar_t* klasse, const wchar_t* titel, unsigned long stil,
                        int x, int y, int breite, int hoehe, KvMDIFrame* rahmen, HMENU kindMenue);

    // Zeigt menue im Rahmen und liefert das bisherige; null ohne Rahmen oder Menü.
    HMENU SetFrameMenu(HMENU menue);
    // Nur, wenn das Objekt noch kein Fenster hat.
    bool SetHandle(HWND hwnd);

    HMENU GetChildMenu() const { return m_hKindMenue; }
    // Null: das Standardmenü des Rahmens.
    void SetChildMenu(HMENU menue) { m_hKindMenue = menue; }
    KvMDIFrame* GetMDIFrame() const { return m_pMDIFrame; }
    void SetMDIFrame(KvMDIFrame* rahmen) { m_pMDIFrame = rahmen; }
    bool IsMaximiert() const { return m_bMaximiert; }

protected:
    HMENU m_hKindMenue = nullptr;
    KvMDIFrame* m_pMDIFrame = nullptr;
    bool m_bMaximiert = false;

private:
    friend class KvMDIFrame;
    // Merkmale, die das Zerstören eines früheren Fensters gelöscht hat.
    void SetzeMerkmale();
    // Vor dem Anlegen: Menü und Rahmen setzen, in die Fensterliste eintragen; false, wenn das Objekt
    // schon ein Fenster hat.
    bool BereiteVor(KvMDIFrame* rahmen, HMENU kindMenue);
    // Nach gescheitertem Anlegen: aus der Fensterliste, ohne Rahmen. Immer false.
    bool Verwirf();
    // Ob dieses Fenster das aktive Kind seines Clients ist.
    bool IstAktiv() const;
};
