// JgjAnsicht: die Tabelle von Jeder gegen Jeden, angedockt am rechten Rand des Hauptfensters, mit der
// Legende der besonderen Plätze darunter. Ein Klick auf eine Zeile legt ein Eingabefeld über den Namen;
// Enter speichert ihn und springt zur nächsten Zeile, Escape verwirft. Die Ansicht druckt die Tabelle
// auf eine Seite.
//
// Die Neu- und Öffnen-Routine der Art legt sie mit ErzeugeJgjBereich an; der Rahmen besitzt sie dann.
#pragma once

#include "gantrel/base/KvRect.h"
#include "gantrel/base/KvXGdiObjekt.h"
#include "gantrel/window/KvAnsicht.h"
#include "gantrel/window/KvEdit.h"

class JgJTurnierDok;
class TurnierFrame;
struct Tabellenreihe;

class JgjAnsicht : public KvAnsicht {
public:
    static constexpr unsigned EditId = 49103;
    static constexpr int EditEnter = 603; // vom Eingabefeld an die Ansicht geschickt
    static constexpr int MaxNamensLaenge = 32;
    static constexpr long DockGroesse = 650;
    static constexpr long BereichBreite = 630;
    static constexpr COLORREF EditGrund = RGB(187, 204, 153);

    JgjAnsicht() = default;
    ~JgjAnsicht() override;
    JgjAnsicht(const JgjAnsicht&) = delete;
    JgjAnsicht& operator=(const JgjAnsicht&) = delete;

    long long OnClose() override;
    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnCreate(CREATESTRUCTW* cs) override;
    HBRUSH OnCtColorEdit(HDC hdc, HWND hwnd) override;
    void OnDestroy() override;
    long long OnEraseBkGnd(HDC /*hdc*/) override { return 1; }
    long long OnKeyDown(unsigned long long wParam, long long lParam) override;
    long long OnLButtonDown(unsigned long long tasten, POINT* pt) override;
    int OnStartDrucken(ZeichenDC* dc, tag_pi* pi) override;
    int OnDrucken(ZeichenDC* dc, tag_pi* pi) override;
    int OnInitDruckDialog(tag_pi* pi) override;
    int ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                     RECT* clip) override;
    long long WM_Paint(HWND hwnd) override;

    // Sortiert die Tabelle des Dokuments, markiert es geändert und zeichnet sofort neu.
    void AktualisiereTabelle();
    // Der Rollbereich nach Teilnehmer- und Legendenzahl (nach dem Bearbeiten der Legende neu setzen).
    void SetzeBereich();
    void GibRessourcenFrei();

    // Für Tests und die Planansicht: das Eingabefeld und die Zeile, die es bearbeitet.
    KvEdit& GetEdit() { return m_Edit; }
    const Tabellenreihe* GetBearbeiteteReihe() const { return m_pReihe; }
    const KvRect& GetEditRect() const { return m_EditRect; }

    static LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

private:
    JgJTurnierDok* Dok() const;
    HWND Rahmen() const;
    // Liest das Eingabefeld, beschnitten; doppelt, wenn ein anderer Teilnehmer so heißt.
    KvStringW EditText(bool& doppelt) const;
    // Setzt den Namen der bearbeiteten Zeile, wenn er sich ändert (das Logo wird neu gesucht).
    void SpeichereName(const KvStringW& text);
    void ZeigeEdit(int zeile);
    void VersteckeEdit();
    void PlatziereEdit();
    void ZeichneNeu();
    void NaechsteZeile();
    int Melde(const wchar_t* text, const wchar_t* titel);

    KvEdit m_Edit;
    KvRect m_EditRect;
    KvXFont m_Schrift;
    KvXBrush m_Pinsel;
    Tabellenreihe* m_pReihe = nullptr;
    bool m_Meldet = false;
    static WNDPROC s_AlteProc;
};

// Legt die Ansicht zum Dokument an, dockt sie rechts an (Breite 650), setzt ihren Rollbereich und gibt sie
// dem Rahmen als Randbereich von Jeder gegen Jeden. null, wenn das Fenster nicht entsteht.
JgjAnsicht* ErzeugeJgjBereich(TurnierFrame& rahmen, JgJTurnierDok& dok);
