// SatzJgjPhasenAnsicht: der Rundenplan des Satzmodus Jeder gegen Jeden. Sie zeigt eine Runde mit jeder
// Partie, ihren Spielen und deren Sätzen, blättert mit "weiter", "zurück" und der Rundenwahl, lässt in
// offenen Partien die Teilnehmer wählen und Sätze per Klick eintragen. Kein Live-Abgleich, keine Tore,
// kein Druck. Gezeichnet wird in SatzJgjPhasenAnsichtZeichnen.cpp.
//
// Die Kästen legt PositioniereRunde in die Records von Partie, Spiel und Satz; Zeichnen und
// Trefferprüfung (satzbild::PartieAnPunkt) lesen dieselben Kästen in Zeichenkoordinaten. Änderungen
// gibt sie als ein Schritt an das Dokument und zeichnet neu, wenn es eine meldet.
#pragma once

#include "app/dialogs/SuchDialoge.h"
#include "app/shell/kinds/DokumentBeobachter.h"
#include "app/shell/views/RundenplanSteuerung.h"
#include "app/shell/views/SpielplanAnsicht.h"

#include "gantrel/base/KvRect.h"
#include "gantrel/window/KvMenue.h"

#include <objidl.h>
#include <gdiplus.h>

class SatzJgJDok;
struct SatzJgJRundenPartie;
struct SatzJgjSpiele;
struct SatzPartien;

class SatzJgjPhasenAnsicht : public SpielplanAnsicht, public DokumentBeobachter, private RundenplanSteuerung::Plan {
public:
    static constexpr unsigned Id = 49107;
    static constexpr int KopfHoehe = 100;

    explicit SatzJgjPhasenAnsicht(SatzJgJDok& dok);
    ~SatzJgjPhasenAnsicht() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnCreate(CREATESTRUCTW* cs) override;
    void OnDestroy() override;
    long long OnKeyDown(unsigned long long wParam, long long lParam) override;
    long long OnLButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnRButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;
    int ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                     RECT* clip) override;
    long long WndProc(unsigned int message, unsigned long long wParam, long long lParam) override;
    long long WM_Paint(HWND hwnd) override;
    void DokumentGeaendert(unsigned was) override;

    // Legt die aktuelle Runde aus und schreibt die Zeichengröße ins Dokument.
    void PositioniereRunde();
    // Legt aus, setzt den Inhaltsbereich und zeichnet neu.
    void Aktualisiere() override;
    // Tauscht Heim und Gast einer Partie samt Spielen, Sätzen und Toren (über das Dokument); die Tabelle
    // bleibt.
    void TauscheTeilnehmer(SatzJgJRundenPartie* partie);

    KvComboBox& GetTeilnehmerWahl() { return m_Steuerung.Teilnehmerauswahl; }
    KvComboBox& GetRundenWahl() { return m_Steuerung.Rundenauswahl; }
    DialogOLDBSuchen& GetSuchDialog() { return m_Suche; }
    int GetSuchposition() const { return m_Suchposition; }

private:
    SatzJgJDok& m_Dok;
    void GibRessourcenFrei();
    Gdiplus::PointF Zeichenpunkt(const POINT& client);
    int AktuelleRunde() const override;
    void ZeigeRunde(int runde) override;
    void SetzeRunde(int runde) override;
    void AktualisiereBereich();
    int Melde(const wchar_t* text, const wchar_t* titel, unsigned typ = MB_OK);
    void KlickeNamensfeld(SatzJgJRundenPartie* partie, int seite);
    void TrageSatzEin(SatzJgJRundenPartie* partie, SatzJgjSpiele* spiel, SatzPartien* satz);
    void WaehleTeilnehmer() override;
    void KontextBefehl(int id);
    void MenueBefehl(int id);
    void Suche(const KvStringW& name1, const KvStringW& name2, bool vonAnfang);
    void ImportiereDatei(bool spieltage);
    void ZeichnePartie(Gdiplus::Graphics& g, SatzJgJRundenPartie& p, int sx, int sy);

    RundenplanSteuerung m_Steuerung;
    KvPoint m_Kontextpunkt;
    DialogOLDBSuchen m_Suche;
    int m_Suchposition = 0;
    KvMenue m_Kontextmenue;
};
