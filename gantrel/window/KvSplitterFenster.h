// KvSplitterFenster: ein Kindfenster, geteilt in bis zu 8 Spalten und 8 Zeilen von Feldern, jedes mit
// einer Ansicht. Zwischen zwei Spalten und zwischen zwei Zeilen liegt eine 3 Pixel breite Teilerleiste
// (KvSplitterRahmen), die der Benutzer zieht; beim Loslassen wandert die Grenze der beiden Felder.
// Jede Spalte außer der letzten bekommt ihre Wunschbreite, solange sie passt, die letzte den Rest.
//
// Das Feld in Spalte c und Zeile r trägt die Kennung 65436 + c + 8 * r; einfügen und löschen von
// Spalten oder Zeilen nummeriert die Felder dahinter um, und die Kennungsverwaltung folgt dabei.
#pragma once

#include "gantrel/base/KvFlag.h"
#include "gantrel/base/KvRect.h"
#include "gantrel/window/CFenster.h"
#include "gantrel/window/KvRahmen.h"

#include <memory>

class KvAnsicht;
class KvSplitterFenster;

// Eine Spalte oder eine Zeile.
struct GANTREL_API SplitPane {
    int m_nSoll = 0; // Wunschgröße (Breite einer Spalte, Höhe einer Zeile)
    int m_nIst = 0;  // Größe nach dem letzten Layout
    int m_nFlag = 0; // nur für Aufrufer: 1 Spalten von Create und eingefügte Zeilen, sonst 0
};

// Teilerleiste: 0 zwischen zwei Spalten (senkrecht, Klasse "KvVertRahmen"), 1 zwischen zwei Zeilen
// (waagrecht, "KvHorzRahmen"). Ihre Kennung kommt aus dem Bereich der Größenleisten.
class GANTREL_API KvSplitterRahmen : public KvRahmen {
public:
    KvSplitterRahmen() = default;
    ~KvSplitterRahmen() override;

    void OnDestroy() override;
    long long OnLButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnLButtonUp(unsigned long long tasten, POINT* pt) override;
    long long OnMouseLeave() override;
    long long OnMouseMove(unsigned long long tasten, short x, short y) override;
    long long WM_Paint(HWND hwnd) override;

    // Legt die Leiste als Kind eines Teilerfensters an; art 1 oder 3 waagrecht, 0 oder 2 senkrecht.
    bool Anlegen(HWND parent, int x, int y, int breite, int hoehe, int art);
    KvSplitterFenster* GetSplitter() const { return m_pSplitter; }
    const KvSize& GetGroesse() const { return m_Groesse; }

private:
    bool IstSpaltenRahmen() const { return m_nSeite == 0; }
    // Lage im Client des Teilerfensters (l, t, r, b).
    KvRect LageImSplitter();

    KvSplitterFenster* m_pSplitter = nullptr;
    KvSize m_Groesse;
};

class GANTREL_API KvSplitterFenster : public CFenster {
public:
    static constexpr int MAX_PANES = 8;
    static constexpr unsigned int ERSTE_PANE_ID = 65436;
    static constexpr unsigned int LETZTE_PANE_ID = 65500;
    static constexpr int RAHMEN_BREITE = 3;

    KvSplitterFenster();
    // Die Felder, Leisten und Kennungen gehören genau einem Teilerfenster.
    KvSplitterFenster(const KvSplitterFenster&) = delete;
    KvSplitterFenster& operator=(const KvSplitterFenster&) = delete;
    ~KvSplitterFenster() override;

    // ---- überschriebene Fächer von CFenster ----
    void WM_Destroy() override;
    long long OnChildActivate() override;
    long long OnEraseBkGnd(HDC hdc) override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;
    void OnUpdate() override;
    using CFenster::RecalcLayout;
    KvRect GetClientRect() const override;

    // ---- eigenes Fach hinter denen von CFenster ----
    // Legt Spalten, Zeilen, Leisten und Felder für die Größe neu; das erste Argument zählt nicht.
    virtual void* RecalcLayout(void* unbenutzt, SIZE groesse);

    using CFenster::Create;
    // 1 bis 8 Spalten und Zeilen, mehr als ein Feld; parent braucht ein Fensterobjekt.
    bool Create(unsigned long exStil, unsigned long stil, KvSize groesse, HWND parent, int spalten, int zeilen,
                unsigned int id);

    // Legt das Fenster der Ansicht in das Feld; false, wenn das Feld belegt ist oder die Ansicht schon
    // ein Fenster hat oder keines bekommt.
    bool FuegeAnsichtEin(int spalte, int zeile, KvSize groesse, KvAnsicht* ansicht, unsigned long exStil,
                         unsigned long stil);
    // Vor index einfügen (am Ende, wenn index die Anzahl ist).
    bool FuegeSpalteEin(int index, int breite);
    bool FuegeZeileEin(int index, int hoehe);
    bool LoescheAnsicht(int spalte, int zeile);
    bool LoescheSpalte(int index);
    bool LoescheZeile(int index);

    // art 0 eine Spalte, 1 eine Zeile; null außerhalb.
    SplitPane* GetPane(int index, unsigned int art);
    KvAnsicht* GetPaneAnsicht(int spalte, int zeile);
    KvAnsicht* GetPaneAnsicht(unsigned int id);
    static unsigned int GetPaneID(int spalte, int zeile) { return ERSTE_PANE_ID + spalte + 8 * zeile; }
    KvSize GetPaneSize(int spalte, int zeile);
    void GetAnzahlPanes(int& spalten, int& zeilen) const;
    // art 0 die Leiste rechts von Spalte index, 1 die unter Zeile index; null, wo keine ist.
    KvSplitterRahmen* GetSplitter(int index, unsigned int art);
    CFenster* GetAktivePaneAnsicht();
    CFenster* GetParentFenster() const { return m_pParent; }

private:
    friend class KvSplitterRahmen;

    // Spalten (art 0) oder Zeilen (art 1) mit ihren Leisten.
    struct Achse {
        SplitPane* panes;
        std::unique_ptr<KvSplitterRahmen>* rahmen;
        int& anzahl;
        int schritt; // Abstand der Feldkennungen zweier Nachbarn
    };
    Achse GetAchse(unsigned int art);
    // Summe von Größe + Leiste über die ersten `bis` Einträge: der Anfang von Eintrag `bis`.
    static int Anfang(const SplitPane* panes, int bis);
    static void Verteile(SplitPane* panes, int anzahl, int platz);
    bool FuegeEin(unsigned int art, int index, int groesse);
    bool Loesche(unsigned int art, int index);
    // Verschiebt die Felder der Einträge von `von` bis vor `anzahl` um `um` Plätze (+1 oder -1).
    void Nummeriere(const Achse& achse, int von, int anzahl, int um);
    // Der Index der Leiste in ihrer Achse, oder -1.
    int IndexVon(const KvSplitterRahmen* leiste, unsigned int art);
    void LegeNeu();

    SplitPane m_Spalten[MAX_PANES];
    SplitPane m_Zeilen[MAX_PANES];
    std::unique_ptr<KvSplitterRahmen> m_SpaltenRahmen[MAX_PANES - 1];
    std::unique_ptr<KvSplitterRahmen> m_ZeilenRahmen[MAX_PANES - 1];
    int m_nSpalten = 0;
    int m_nZeilen = 0;
    std::unique_ptr<KvIDManager> m_pIDManager;
    CFenster* m_pParent = nullptr;
};
