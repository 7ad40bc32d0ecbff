// SatzGrpTab: der Reitercontainer des Satzmodus Gruppe über dem Client-Bereich. Oben ein Reiter je Gruppe
// ("Gruppe A" …) und, wenn es eine gibt, "Satz" für die K.-o.-Phase; die Reiter zeichnet der gemeinsame
// Reitermaler. Unter einem Gruppenreiter stehen die Partien der Gruppe mit ihren Spielen und Sätzen (wie im
// Rundenplan des Satzmodus, SatzPartieBild); ein Klick auf einen Satz fragt ihn im Satzdialog ab. Unter dem
// Reiter der Phase steht deren Seite.
//
// Ein Rechtsklick auf einen Namen öffnet das Kontextmenü der Gruppenseiten (Teilnehmer tauschen, Logo zuweisen
// oder entfernen); "Suchen" sucht über alle Gruppen und wählt den Reiter des Treffers.
//
// Was der Benutzer ändert, geht als ein Schritt an das Dokument; der Container beobachtet es und zeichnet neu.
#pragma once

#include "app/dialogs/SuchDialoge.h"
#include "app/openliga/LiveSteuerung.h"
#include "app/resources/SatzGrpAnsichtenIds.h"
#include "app/shell/kinds/DokumentBeobachter.h"
#include "app/shell/views/ReiterContainer.h"
#include "app/shell/views/SpielplanAnsicht.h"

#include "gantrel/base/KvRect.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvMenue.h"

#include <memory>

class AnsichtsRahmen;
class KoAbgleich;
class SatzGrpDok;
class TurnierDokument;
class CFenster;
struct SatzJgJRundenPartie;
struct SatzJgjSpiele;
struct SatzPartien;

class SatzGrpTab : public ReiterContainer<SpielplanAnsicht>, public DokumentBeobachter {
public:
    static constexpr unsigned Id = 49114;
    static constexpr unsigned ReiterId = 49105;
    static constexpr int KopfHoehe = 40;

    SatzGrpTab(SatzGrpDok& dok, AnsichtsRahmen& rahmen);
    ~SatzGrpTab() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnCreate(CREATESTRUCTW* cs) override;
    long long OnLButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnRButtonDown(unsigned long long tasten, POINT* pt) override;
    void OnDestroy() override;
    long long WndProc(unsigned int message, unsigned long long wParam, long long lParam) override;
    int ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                     RECT* clip) override;
    long long WM_Paint(HWND hwnd) override;
    void DokumentGeaendert(unsigned was) override;

    // Die Seite der K.-o.-Phase mit ihrem Reitertext; sie wird unter ihrem Reiter gezeigt. Unter einem
    // Gruppenreiter zeichnet der Container die Gruppe selbst.
    void SetSeite(CFenster* seite, const wchar_t* reiter);
    // Legt die Partien der aktiven Gruppe aus (Kästen in den Records, Größe ins Dokument) und setzt den
    // Rollbereich.
    void PositioniereGruppe();
    // Ein Satz per Klick: prüft, ob er jetzt eingegeben werden darf, fragt bei einem fertigen nach, zeigt den
    // Satzdialog und gibt das Ergebnis als ein Schritt an das Dokument.
    void TrageSatzEin(SatzJgJRundenPartie* partie, SatzJgjSpiele* spiel, SatzPartien* satz);
    // Der Suchdialog über die Namen aller Teilnehmer; jeder Treffer wählt die Gruppe und rollt zur Partie.
    void OeffneSuche();
    DialogOLDBSuchen& GetSuchDialog() { return m_Suche; }
    int GetSuchGruppe() const { return m_SuchGruppe; }
    int GetSuchPosition() const { return m_SuchPosition; }

    // ---- OpenligaDB (SatzGrpTabOpenliga.cpp): "Import OpenligaDB" schaltet den Live-Abgleich samt K.-o.-Phase
    // um, "Check Zeiten" holt die Anstoßzeiten aller Gruppen, der Zeitgeber taktet alle 30 Sekunden.
    static constexpr unsigned TimerSync = 1000;
    void SetPhasenDokument(TurnierDokument* phase);
    bool BefehlOpenliga(int id);
    long long OnTimer(unsigned long long id) override;
    // Solange der Abgleich läuft, sind keine Sätze einzugeben: true (und gesagt), wenn er läuft.
    bool LiveSperre();

private:
    bool NimmReiter(int i) override;
    void NachWahl(int i) override;
    void LegeAus() override;
    void ImportiereDatei(bool ergebnisse);
    void KontextBefehl(int id);
    void Suche(const wchar_t* name, bool vonAnfang);
    // Die Brücke zur Phase, solange sie lebt; null ohne oder wenn sie nicht abgleicht.
    std::unique_ptr<KoAbgleich> PhasenAbgleich();

    SatzGrpDok& m_Dok;
    AnsichtsRahmen& m_Rahmen;
    KvMenue m_Kontextmenue;
    SatzJgJRundenPartie* m_KontextPartie = nullptr;
    KvPoint m_Kontextpunkt;
    DialogOLDBSuchen m_Suche;
    int m_SuchGruppe = 0;
    int m_SuchPosition = 0;
    TurnierDokument* m_pPhase = nullptr;
    std::weak_ptr<int> m_PhaseLebt;
    LiveSteuerung m_Live{ID_SATZGRP_IMPORT_OPENLIGA};
};
