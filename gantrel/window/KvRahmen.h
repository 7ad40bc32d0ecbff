// Größenleisten: die 5 Pixel breite Leiste zwischen dem Streifen eines angedockten Fensters und dem
// Rest des Rahmens (KvFrameFenster). Ziehen ändert die Breite oder Höhe des Streifens, ein kleiner
// Pfeil in der Mitte klappt ihn zu und wieder auf. KvRahmen ist die gemeinsame Grundlage der
// Größenleisten und der Teilerleisten; KvVertRahmen ist die senkrechte Leiste eines linken oder
// rechten Streifens, KvHorzRahmen die waagrechte eines oberen oder unteren. Nur innerhalb der
// Bibliothek: die Klassen werden nicht exportiert.
//
// Alle Leisten des Prozesses nehmen ihre Steuerelement-Kennung aus einem gemeinsamen Bereich
// (65135 bis 65535); er lebt, solange es Leistenobjekte gibt.
#pragma once

#include "gantrel/base/KvRect.h"
#include "gantrel/window/CFenster.h"

class KvRahmen : public CFenster {
public:
    KvRahmen();
    KvRahmen(const KvRahmen&) = delete;
    KvRahmen& operator=(const KvRahmen&) = delete;
    ~KvRahmen() override;

    long long OnMouseMove(unsigned long long tasten, short x, short y) override;
    long long WM_Paint(HWND hwnd) override;
    // Legt das Fenster der Leiste als Kind von parent an; die Zahl wird nicht gebraucht.
    virtual bool CreateRahmen(HWND parent, int unbenutzt);

    int GetSeite() const { return m_nSeite; }
    void SetSeite(int seite) { m_nSeite = seite; }
    bool IsTracking() const { return m_bTracking; }

protected:
    // Nächste freie Kennung aus dem gemeinsamen Bereich, -1 wenn keine mehr frei ist (oder der
    // Bereich fehlt). GibKennungFrei gibt die gemerkte Kennung zurück, falls sie noch belegt ist.
    long long NimmKennung();
    void GibKennungFrei();
    static bool HatKennungen();

    KvRect m_FrameRect; // Client-Rechteck des Elternfensters beim Zugbeginn (l, t, r, b): Grenzen
    KvRect m_DockRect;  // Streifen beim Drücken (x, y, Breite, Höhe)
    KvRect m_SaveRect;  // Streifen vor dem letzten Zuklappen
    bool m_bErsteBewegung = false;
    int m_nSeite = 0; // Größenleiste: Kante ihres Streifens; Teilerleiste: 0 Spalten, 1 Zeilen
    bool m_bTracking = false;

private:
    long long m_nKennung = -1;
};

// Gemeinsamer Teil der beiden Größenleisten; sie unterscheiden sich in Achse, Fensterklasse und Icons.
class KvDockRahmen : public KvRahmen {
public:
    ~KvDockRahmen() override;

    unsigned long HitTest(KvPoint pt) override;
    void OnDestroy() override;
    long long OnLButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnLButtonUp(unsigned long long tasten, POINT* pt) override;
    long long OnMouseLeave() override;
    long long OnMouseMove(unsigned long long tasten, short x, short y) override;
    long long WM_Paint(HWND hwnd) override;
    bool CreateRahmen(HWND parent, int unbenutzt) override;

    bool IstZu() const { return (m_nSeite % 2 == 1) ? m_bZu1 : m_bZu2; }
    bool IstSenkrecht() const { return m_bSenkrecht; }
    const KvRect& GetIconRect() const { return (m_nSeite % 2 == 1) ? m_IconRect1 : m_IconRect2; }

protected:
    // senkrecht: Leiste eines linken oder rechten Streifens. icons: A, B, A hervorgehoben,
    // B hervorgehoben.
    KvDockRahmen(bool senkrecht, const wchar_t* klasse, const int (&icons)[4]);

    bool m_bZu1 = false; // Streifen zu (oben bei waagrechten, links bei senkrechten Leisten)
    bool m_bZu2 = false; // Streifen zu (unten, rechts)
    bool m_bHot1 = false;
    bool m_bHot2 = false;
    KvRect m_IconRect1; // Platz des Pfeils (l, t, r, b im Client der Leiste), beim Zeichnen gesetzt
    KvRect m_IconRect2;
    HICON m_hIconA = nullptr;
    HICON m_hIconB = nullptr;
    HICON m_hIconHotA = nullptr;
    HICON m_hIconHotB = nullptr;

private:
    bool& Zu() { return (m_nSeite % 2 == 1) ? m_bZu1 : m_bZu2; }
    bool& Hot() { return (m_nSeite % 2 == 1) ? m_bHot1 : m_bHot2; }
    KvRect& IconRect() { return (m_nSeite % 2 == 1) ? m_IconRect1 : m_IconRect2; }
    HICON Icon(bool hervorgehoben);
    SIZE IconGroesse() const;
    AndockFenster* Eintrag();
    KvRect LageImEltern();
    void SetzeLage(long pos);
    void KlappeUm(const KvRect& streifen);
    void Ziehe(long versatz);
    void ZeichneNeu();
    void GibIconsFrei();

    const bool m_bSenkrecht;
    const wchar_t* const m_Klasse;
    const int m_IconIds[4];
};

class KvVertRahmen : public KvDockRahmen {
public:
    KvVertRahmen();
};

class KvHorzRahmen : public KvDockRahmen {
public:
    KvHorzRahmen();
};
