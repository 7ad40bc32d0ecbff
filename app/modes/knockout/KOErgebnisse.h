// KOErgebnisse: ein eigenes Fenster mit den fertigen Spielen eines K.-o.-Baums und ihren Ergebnissen, in
// Spielfolge. Die Baumansicht öffnet beliebig viele davon, besitzt sie und zeichnet sie nach jedem Ergebnis
// neu; schließt der Benutzer eines, meldet es das der Baumansicht (WM_PARENTNOTIFY mit WM_DESTROY).
// Gedruckt werden 54 Zeilen je Seite; die Seitenzahl steht vor dem Druck fest.
#pragma once

#include "app/modes/knockout/KOTurnierDok.h"

#include "gantrel/window/KvAnsicht.h"

#include <memory>
#include <vector>

class KOErgebnisse : public KvAnsicht {
public:
    static constexpr int ZeilenProSeite = 54;

    explicit KOErgebnisse(KOTurnierDok& dok);
    ~KOErgebnisse() override;
    KOErgebnisse(const KOErgebnisse&) = delete;
    KOErgebnisse& operator=(const KOErgebnisse&) = delete;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnCreate(CREATESTRUCTW* cs) override;
    void OnDestroy() override;
    long long OnEraseBkGnd(HDC /*hdc*/) override { return 1; }
    int OnStartDrucken(ZeichenDC* dc, tag_pi* pi) override;
    int OnEndDrucken(ZeichenDC* dc, tag_pi* pi) override;
    int OnDrucken(ZeichenDC* dc, tag_pi* pi) override;
    int ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                     RECT* clip) override;
    long long WM_Paint(HWND hwnd) override;

    // Die Baumansicht, die beim Ende des Fensters hören soll.
    void SetBaumAnsicht(HWND baum) { m_hBaum = baum; }
    // Nach einem neuen Ergebnis: Inhaltsbereich und Bild neu.
    void Aktualisiere();
    int GetSeitenZahl() const { return m_Seiten; }

private:
    KOTurnierDok& m_Dok;
    int ZaehleFertige() const;

    HWND m_hBaum = nullptr;
    std::unique_ptr<Gdiplus::Bitmap> m_pNummer;
    std::unique_ptr<Gdiplus::Bitmap> m_pName;
    std::unique_ptr<Gdiplus::Bitmap> m_pErgebnis;
    // Die fertigen Spiele, festgehalten beim Druckbeginn: ein Ergebnis, das währenddessen kommt, verschiebt
    // keine Seite.
    struct DruckZeile {
        int Nummer;
        KvStringW NameA, NameB;
        bool MitA, MitB;
        int ToreA, ToreB;
    };
    std::vector<DruckZeile> m_Druck;
    int m_Seiten = 0;
};
