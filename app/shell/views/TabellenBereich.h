// TabellenBereich: die angedockte Tabelle, wie sie jede Art mit Tabelle rechts am Hauptfenster trägt (Jeder
// gegen Jeden, Satzmodus, Gruppen, Ligaphase, Eishockey). Sie zeichnet die Tabelle mit der Legende
// darunter (TabellenBild) und lässt die Namen in der Tabelle bearbeiten: ein Klick auf eine Zeile legt
// ein Eingabefeld über den Namen, Enter speichert ihn und springt zur nächsten Zeile, Escape verwirft,
// ein doppelter Name wird nie gespeichert.
//
// Was vom Dokument abhängt (Zeilen, Namenssuche, Sortierung, Umbenennen, Spalten), liefert die Art über die
// reinen virtuellen Zugriffe. Die Tabelle beobachtet ihr Dokument: was es an Tabelle, Namen oder Legende
// ändert, zeigt sie sofort; sortiert und markiert wird nur im Dokument.
#pragma once

#include "app/shell/kinds/DokumentBeobachter.h"
#include "app/shell/views/TabellenBild.h"

#include "gantrel/base/KvRect.h"
#include "gantrel/base/KvXGdiObjekt.h"
#include "gantrel/window/KvAnsicht.h"
#include "gantrel/window/KvEdit.h"

#include <commctrl.h>

struct Tabellenreihe;
struct Teilnehmer;

class TabellenBereich : public KvAnsicht, public DokumentBeobachter {
public:
    static constexpr unsigned EditId = 49103;
    static constexpr int EditEnter = 603; // vom Eingabefeld an die Ansicht geschickt
    static constexpr int MaxNamensLaenge = 32;

    explicit TabellenBereich(COLORREF editGrund) : m_EditGrund(editGrund) {}
    ~TabellenBereich() override;
    TabellenBereich(const TabellenBereich&) = delete;
    TabellenBereich& operator=(const TabellenBereich&) = delete;

    // Das Dokument, das die Tabelle zeigt und beobachtet, sobald ihr Fenster steht.
    void SetzeDokument(TurnierDokument& dok);

    long long OnClose() override;
    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnCreate(CREATESTRUCTW* cs) override;
    HBRUSH OnCtColorEdit(HDC hdc, HWND hwnd) override;
    void OnDestroy() override;
    long long OnEraseBkGnd(HDC /*hdc*/) override { return 1; }
    long long OnKeyDown(unsigned long long wParam, long long lParam) override;
    long long OnLButtonDown(unsigned long long tasten, POINT* pt) override;
    int ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                     RECT* clip) override;
    long long WM_Paint(HWND hwnd) override;
    void DokumentGeaendert(unsigned was) override;

    // Lässt das Dokument seine Tabelle sortieren (es markiert sich dabei geändert); gezeichnet wird, sobald
    // es die Änderung meldet.
    void AktualisiereTabelle();
    // Der Rollbereich nach Teilnehmer- und Legendenzahl.
    virtual void SetzeBereich() = 0;
    void GibRessourcenFrei();

    // Für Tests und die Planansicht: das Eingabefeld und die Zeile, die es bearbeitet.
    KvEdit& GetEdit() { return m_Edit; }
    const Tabellenreihe* GetBearbeiteteReihe() const { return m_pReihe; }
    const KvRect& GetEditRect() const { return m_EditRect; }

protected:
    // ---- Was die Art liefert; ohne Dokument null oder 0.
    virtual Tabellenreihe* Reihen() const = 0;
    virtual int AnzahlReihen() const = 0;
    // Der Index des Teilnehmers mit diesem (an den Enden beschnittenen) Namen, -1 keiner.
    virtual int NamensIndex(const wchar_t* name) const = 0;
    virtual Teilnehmer* TeilnehmerBei(int index) const = 0;
    virtual void SortiereDokument() = 0;
    // Gibt der Zeile ihren neuen Namen über das Dokument.
    virtual void BenenneUm(Teilnehmer& tln, const KvStringW& name) = 0;
    // Was das Bild zeigt (Zeilen, Spalten, Legende).
    virtual tabellenbild::Inhalt BildInhalt() const = 0;
    // Vor jedem Klick: true, wenn die Art ihn gerade ablehnt (sie hat es dann gemeldet).
    virtual bool KlickGesperrt() { return false; }
    // Ein vergebener Name, den ein Klick übernehmen soll: true meldet ihn und lässt das Feld stehen; false
    // verwirft ihn still, der Klick öffnet seine Zeile (so arbeiten die Gruppen).
    virtual bool MeldeDoppeltBeimKlick() const { return true; }
    // Wo die Zeilen liegen und wie das Bild aussieht; die Gruppen legen mehrere Tabellen untereinander.
    virtual int ZeileOben(int zeile) const { return tabellenbild::ZeileOben(zeile); }
    virtual int ZeileBei(int x, int y) const { return tabellenbild::ZeileBei(x, y, AnzahlReihen()); }
    virtual int FesterKopf() const { return tabellenbild::KopfHoehe; }
    // Linke Kante des Eingabefelds über dem Namen.
    virtual int EditLinks() const { return 40; }
    virtual void ZeichneBild(Gdiplus::Graphics& g, int breite, int hoehe, int w, int oben) {
        tabellenbild::Zeichne(g, BildInhalt(), breite, hoehe, w, oben, true);
    }

    bool HatRahmen() const;
    // Ein Meldungsfenster; solange es steht, beendet der Fokuswechsel kein Bearbeiten.
    int Melde(const wchar_t* text, const wchar_t* titel);

private:
    // Liest das Eingabefeld, beschnitten; doppelt, wenn ein anderer Teilnehmer so heißt.
    KvStringW EditText(bool& doppelt) const;
    // Setzt den Namen der bearbeiteten Zeile, wenn er sich ändert (das Logo wird neu gesucht).
    void SpeichereName(const KvStringW& text);
    void ZeigeEdit(int zeile);
    void VersteckeEdit();
    void PlatziereEdit();
    void ZeichneNeu();
    void NaechsteZeile();
    static LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR kennung,
                                     DWORD_PTR daten);

    KvEdit m_Edit;
    KvRect m_EditRect;
    KvXFont m_Schrift;
    KvXBrush m_Pinsel;
    COLORREF m_EditGrund;
    TurnierDokument* m_pTurnier = nullptr;
    Tabellenreihe* m_pReihe = nullptr;
    bool m_Unterklasse = false;
    bool m_Meldet = false;
};
