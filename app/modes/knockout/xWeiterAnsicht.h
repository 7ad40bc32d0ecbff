// xWeiterAnsicht: die Ansicht von xWeiter / xRaus und der einzige Ort, an dem der Benutzer die Runde ändert.
// Sie zeigt Teamliste, Bilanzgruppen und die Listen "Tln weiter" / "Tln raus" auf einer festen, rollbaren
// Fläche. Namen tippt man in ein Eingabefeld über der Teamliste (Enter springt zum nächsten Team), Teams
// kommen über eine Auswahlliste über dem Namensfeld eines Spiels ins Spiel, Ergebnisse über den
// Ergebnisdialog, Logos über das Kontextmenü und Anstoßzeiten über den Zeitplan (Befehl 20023).
//
// Die Kästchen legt PositionierePlan ins Dokument; Zeichnen (xWeiterAnsichtZeichnen.cpp) und Treffer lesen
// dieselben Kästchen in Flächenkoordinaten (Client plus Rollposition).
#pragma once

#include "app/shell/kinds/ErgebnisWeg.h"
#include "app/shell/views/NamensFeld.h"
#include "gantrel/window/KvAnsicht.h"
#include "gantrel/window/KvComboBox.h"
#include "gantrel/window/KvEdit.h"
#include "gantrel/window/KvMenue.h"

#include <objidl.h>
#include <gdiplus.h>

#include <memory>

class xWeiterDoc;
struct XWeiterPartie;

class xWeiterAnsicht : public KvAnsicht {
public:
    static constexpr unsigned Id = 49110;
    static constexpr unsigned NamenFeldId = 49103;
    static constexpr unsigned TeamWahlId = 49126;
    // Meldecode, mit dem das Eingabefeld Enter an die Ansicht gibt.
    static constexpr int NameBestaetigt = NamensFeld::EnterCode;

    explicit xWeiterAnsicht(xWeiterDoc& dok);
    ~xWeiterAnsicht() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnCreate(CREATESTRUCTW* cs) override;
    void OnDestroy() override;
    long long OnEraseBkGnd(HDC hdc) override;
    long long OnLButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnRButtonDown(unsigned long long tasten, POINT* pt) override;
    int ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                     RECT* clip) override;
    long long WM_Paint(HWND hwnd) override;

    // Legt alle Kästchen des Dokuments nach dem festen Plan und setzt den Rollbereich.
    void PositionierePlan();
    // Befehl 20023: der Zeitplan der Spiele über dem Dokument, danach neu zeichnen.
    void OnZeitplanPartien();

    KvEdit& GetNamenFeld() { return m_NamenFeld; }
    KvComboBox& GetTeamWahl() { return m_TeamWahl; }
    // Das Team des offenen Kontextmenüs, -1 ohne.
    int GetKontextTeam() const { return m_KontextTeam; }

private:
    xWeiterDoc& m_Dok;
    void RaeumeAuf();
    KvPoint Flaeche(const POINT& client);
    void NeuZeichnen();
    void VersteckeTeamWahl();
    // Das Team, dessen Kästchen unter dem Eingabefeld liegt (obere linke Ecke plus 2), sonst -1.
    int TeamUnterNamenFeld();
    // Gibt dem Team unter dem Eingabefeld dessen Text; false ohne Team oder bei doppeltem Namen.
    bool UebernimmName();
    // Leert das Eingabefeld; was das Programm selbst leert, gilt nicht als Eingabe.
    void LeereNamenFeld();
    void ZeigeNamenFeld(int team);
    void KlickeTeam(int team);
    void KlickeNichtsImTeamfeld();
    void KlickePartie(XWeiterPartie& p, int teil, int gruppe);
    // Der Ergebnisdialog mit dem Stand des Spiels, bis das Dokument nähme, was getippt wurde, oder der
    // Benutzer ohne Eingabe geht; nach einer Ablehnung steht das Getippte wieder darin.
    ergebnisweg::Ende FrageErgebnis(XWeiterPartie& p, int& tore1, int& tore2);
    void EnterImNamenFeld();
    void WaehleTeam();
    void KontextBefehl(int id);

    // Zeichnen (xWeiterAnsichtZeichnen.cpp)
    void ZeichneTeam(Gdiplus::Graphics& g, int team, const Gdiplus::RectF& box, bool mitSpeicher, int sx, int sy);
    void ZeichneBild(Gdiplus::Graphics& g, Gdiplus::Image* bild, const Gdiplus::RectF& box);
    // Ein Spiel: beide Felder mit Team und Anstoß, das Ergebnisfeld mit dem Stand.
    void ZeichnePartie(Gdiplus::Graphics& g, const XWeiterPartie& p, int sx, int sy);

    std::unique_ptr<Gdiplus::Image> m_pPinnwand;
    std::unique_ptr<Gdiplus::Image> m_pRahmen;
    KvEdit m_NamenFeld;
    KvComboBox m_TeamWahl;
    KvMenue m_Kontextmenue;
    int m_KontextTeam = -1;
};
