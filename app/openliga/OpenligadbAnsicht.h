// OpenligadbAnsicht: die einzige Ansicht eines OpenligaDB-Plans. Sie zeigt einen Spieltag (eine Gruppe des
// Dienstes) als Spalte von Spielkästen mit dem Live-Zustand jedes Spiels, blättert mit "zurück", "weiter"
// und der Spieltagswahl, nimmt Ergebnisse und Tore per Maus an, weist Logos zu, sucht Paarungen, öffnet
// Tabellenfenster und schaltet den Live-Import. Solange der Import läuft, frischt Zeitgeber 137 die Spieltage
// ab dem laufenden alle 30 Sekunden auf, Zeitgeber 138 lässt das Live-Bild blinken, und die Maus ändert
// nichts.
//
// Die Kästen legt PositionierePartien in die Spielrecords; Zeichnen (OpenligadbAnsichtZeichnen.cpp) und
// Trefferprüfung lesen dieselben Kästen in Inhaltskoordinaten (Client plus Rollposition). Die Kästen der
// Torknöpfe und Torzeilen entstehen erst beim Zeichnen.
//
// Was der Benutzer ändert, gibt die Ansicht als ein Schritt an das Dokument; sie beobachtet es und zeigt
// neu, was es als geändert meldet, auch was der Live-Import bringt.
#pragma once

#include "app/dialogs/SuchDialoge.h"
#include "app/openliga/LiveSteuerung.h"
#include "app/resources/OpenligaAnsichtIds.h"
#include "app/shell/kinds/DokumentBeobachter.h"
#include "app/shell/views/SpielplanAnsicht.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvHandleHalter.h"
#include "gantrel/base/KvRect.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvButton.h"
#include "gantrel/window/KvComboBox.h"
#include "gantrel/window/KvMenue.h"

#include <objidl.h>
#include <gdiplus.h>

class OpenligaDok;
struct RndHRPartie;

class OpenligadbAnsicht : public SpielplanAnsicht, public DokumentBeobachter {
public:
    static constexpr unsigned Id = 49105;
    static constexpr unsigned KnopfWeiter = 49108;
    static constexpr unsigned KnopfZurueck = 49109;
    static constexpr unsigned SpieltagWahlId = 49137;
    static constexpr int KopfHoehe = 100;
    static constexpr const wchar_t* NurOhneImport =
        L"solange Import altiv ist können keine Änderungen gemacht werden";

    // Was ein Punkt in einem Spiel trifft.
    enum Treffer : int {
        KeinTreffer = 0,
        PunktSpiel = 1,
        PunktUmschalter = 2,
        PunktTorHeim = 3,
        PunktTorGast = 4,
        PunktTorLoeschen = 5,
        PunktTorZeile = 6,
    };

    explicit OpenligadbAnsicht(OpenligaDok& dok);
    ~OpenligadbAnsicht() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnCreate(CREATESTRUCTW* cs) override;
    void OnDestroy() override;
    long long OnLButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnRButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnMouseMove(unsigned long long tasten, short x, short y) override;
    long long OnParentNotify(unsigned int ereignis, int kindId, HWND kind) override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;
    long long OnTimer(unsigned long long id) override;
    int ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                     RECT* clip) override;
    long long WndProc(unsigned int message, unsigned long long wParam, long long lParam) override;
    long long WM_Paint(HWND hwnd) override;
    void DokumentGeaendert(unsigned was) override;

    // Die Trefferprüfung auf einem Spieltag, Punkt in Inhaltskoordinaten: das getroffene Spiel (oder null),
    // die Art des Treffers und bei Toren ihr Index (sonst -1).
    static RndHRPartie* PartieAnPunkt(OpenligaDok& dok, int spieltag, const Gdiplus::PointF& punkt, int& art,
                                      int& tor);

    // Legt den aktuellen Spieltag aus und schreibt die Zeichengröße ins Dokument.
    void PositionierePartien();
    // Macht einen Spieltag zum aktuellen: Wahl, Auslegen, Rollbereich, Neuzeichnen.
    void ZeigeSpieltag(int spieltag, bool loeschen = false);
    // "Tabelle anzeigen": Gruppe oder Feld als eigenes Fenster.
    void ZeigeTabelle();

    KvComboBox& GetSpieltagWahl() { return m_SpieltagWahl; }
    KvButton& GetWeiter() { return m_Weiter; }
    KvButton& GetZurueck() { return m_Zurueck; }
    DialogOLDBSuchen& GetSuchDialog() { return m_Suche; }
    int GetSuchposition() const { return m_Suchposition; }
    bool GetHover() const { return m_Hover; }
    const KvArray<HWND>& GetTabellenFenster() const { return m_TabellenFenster; }

private:
    OpenligaDok& m_Dok;
    void RaeumeAuf();
    Gdiplus::PointF Inhaltspunkt(int x, int y);
    void Aktualisiere(bool loeschen);
    void AktualisiereBereich();
    void Melde(const wchar_t* text, const wchar_t* titel);
    void FrageErgebnis(RndHRPartie& p);
    void NeuesTor(RndHRPartie& p, int seite);
    void LoescheTor(RndHRPartie& p, int tor);
    void AendereTor(RndHRPartie& p, int tor);
    void SchalteUmschalter(RndHRPartie& p);
    void Logo(int befehl);
    void SchalteImport();
    void ZeigeTrefferListe();
    void Suche(const SuchAnfrage& anfrage);
    void ZeichneSpiel(Gdiplus::Graphics& g, RndHRPartie& p, int sx, int sy);
    void ZeichneTore(Gdiplus::Graphics& g, RndHRPartie& p, int sx, int sy);

    DialogOLDBSuchen m_Suche;
    KvButton m_Zurueck;
    KvButton m_Weiter;
    KvComboBox m_SpieltagWahl;
    KvFontHalter m_Schrift;
    int m_Suchposition = 0;
    KvMenue m_Kontextmenue;
    RndHRPartie* m_pKontextpartie = nullptr;
    Gdiplus::PointF m_Kontextpunkt;
    CFenster* m_pRahmen = nullptr;
    KvArray<HWND> m_TabellenFenster{20};
    bool m_Hover = false;
    LiveSteuerung m_Live{ID_OLG_IMPORT};
};
