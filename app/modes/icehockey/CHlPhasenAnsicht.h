// CHlPhasenAnsicht: ein Spieltag der Eishockey-Ligaphase als Spalte von Spielkästen, ein Reiter je Spieltag.
// Ein Klick auf eine Seite eines offenen Spiels bietet die Mannschaften an, die an dem Tag noch nicht spielen;
// ein Klick auf den Stand öffnet den Ergebnisdialog des Eishockeys (Drittel), der Torknopf klappt die Tore
// auf, darin werden Tore aufgenommen, geändert und gelöscht. Das Kontextmenü tauscht Heim und Gast und weist
// Logos zu. Gezeichnet wird mit dem Spielbild aller Eishockeyarten (planbild), geprüft mit ihrer
// Trefferprüfung (eishockeykasten); jede Änderung ist ein Schritt des Dokuments.
#pragma once

#include "app/modes/icehockey/ChlDok.h"
#include "app/shell/kinds/DokumentBeobachter.h"
#include "app/shell/views/ReiterWahl.h"
#include "app/shell/views/SpielplanAnsicht.h"

#include "gantrel/base/KvRect.h"
#include "gantrel/window/KvComboBox.h"
#include "gantrel/window/KvMenue.h"

class TurnierFrame;

class CHlPhasenAnsicht : public SpielplanAnsicht, public DokumentBeobachter, public AktiveAnsicht {
public:
    static constexpr unsigned Id = 49107;
    static constexpr unsigned NamenWahlId = 49126;
    static constexpr int KopfHoehe = 100;
    static constexpr const wchar_t* FeldLoeschen = L"Feld löschen";
    static constexpr const wchar_t* NurOhneImport =
        L"solange Import altiv ist können keine Änderungen gemacht werden";

    explicit CHlPhasenAnsicht(int spieltag = 0) : m_Tag(spieltag) {}
    ~CHlPhasenAnsicht() override;

    long long OnCreate(CREATESTRUCTW* cs) override;
    void OnDestroy() override;
    long long OnClose() override { return 1; }
    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnKeyDown(unsigned long long wParam, long long lParam) override;
    long long OnLButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnRButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnMouseMove(unsigned long long tasten, short x, short y) override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;
    long long OnTimer(unsigned long long id) override;
    int ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                     RECT* clip) override;
    long long WM_Paint(HWND hwnd) override;
    void DokumentGeaendert(unsigned was) override;
    // "Zeitplan Partien" des Menüs, solange dieser Spieltag gewählt ist: der Dialog über ihm, danach neu ausgelegt.
    bool BefehlAlsAktive(int id) override;

    ChlDok* GetChl() const;
    int GetSpieltag() const { return m_Tag; }
    // Legt den Spieltag in gespeicherter Folge aus (Kästen im Dokument), setzt den Inhaltsbereich, zeichnet.
    void PositioniereSpieltag();
    void Aktualisiere();
    SIZE GetZeichengroesse() const { return m_Groesse; }
    KvComboBox& GetNamenWahl() { return m_NamenWahl; }
    // Legt aus, rollt den Kasten (Inhaltskoordinaten) in den Blick und umrandet ihn: ein Suchtreffer.
    void ZeigeGefunden(const Gdiplus::RectF& kasten);

private:
    bool Gesperrt();
    void VersteckeNamenWahl();
    void KlickeNamensfeld(int m, int seite);
    void WaehleTeilnehmer();
    void FrageErgebnis(int m);
    void KontextBefehl(int id);
    static LRESULT CALLBACK WahlProzedur(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR kennung, DWORD_PTR daten);

    int m_Tag;
    TurnierFrame* m_pRahmen = nullptr;
    KvComboBox m_NamenWahl;
    KvMenue m_Kontextmenue;
    KvPoint m_Kontextpunkt;
    int m_WahlSpiel = -1;
    int m_WahlSeite = -1;
    bool m_Hover = false;
    bool m_Unterklasse = false;
    SIZE m_Groesse{820, 140};
};
