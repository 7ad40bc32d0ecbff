// CL8SPPhasenAnsicht: ein Spieltag der Ligaphase als Spalte von Spielkästen, nach Anstoß geordnet; er steht
// unter seinem Reiter im Container der Ligaphase (CL8SPReiter). In einem Spieltag setzt der Benutzer Teams in
// die Spiele, trägt Ergebnisse ein, nimmt Tore auf, ändert und löscht sie, weist Logos zu, tauscht Heim und
// Gast; die Suche über alle Spieltage führt der Container. Am Fuß listet die Ansicht alle Spiele eines
// gewählten Teams. Der erste Spieltag trägt das Menü "CL8 &Option" (135); was dem gewählten Reiter gilt
// ("Import Spieltag"), gibt der Rahmen der Seite unter ihm.
//
// Was der Benutzer ändert, gibt die Ansicht als einen Schritt an das Dokument; sie beobachtet es und legt aus
// und zeichnet neu, wenn es eine Änderung meldet. Gezeichnet wird in CL8SPPhasenAnsichtZeichnen.cpp.
#pragma once

#include "app/shell/kinds/DokumentBeobachter.h"
#include "app/shell/views/ReiterWahl.h"
#include "app/shell/views/SpieltagSeite.h"
#include "app/shell/views/SeitenWirt.h"

#include "gantrel/base/KvHandleHalter.h"
#include "gantrel/base/KvRect.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvComboBox.h"
#include "gantrel/window/KvMenue.h"

#include <objidl.h>
#include <gdiplus.h>

#include <memory>

class AnsichtsRahmen;
class CL8SPTurnierDok;
struct Partie;

// Was ein Spieltag von seinem Reitercontainer braucht: die gewählte Seite neu auslegen, die Suche über alle
// Spieltage öffnen, nach einem Import die Importe im Menü neu schalten.
class CL8SPSpieltagWirt : public seitenwirt::Auslegen,
                          public seitenwirt::Suche,
                          public seitenwirt::Importe {};

class CL8SPPhasenAnsicht : public SpieltagSeite<Partie>, public DokumentBeobachter, public AktiveAnsicht {
public:
    static constexpr unsigned Id = 49107;
    static constexpr unsigned NamenWahlId = 49126;
    static constexpr unsigned ErgebnisWahlId = 49136;
    static constexpr int KopfHoehe = 100;
    static constexpr int FussHoehe = 300; // "Ergebnisse Teilnehmer anzeigen"
    static constexpr const wchar_t* FeldLoeschen = L"Feld löschen";
    static constexpr const wchar_t* NurOhneImport =
        L"solange Import altiv ist können keine Änderungen gemacht werden";

    // wirt: der Reitercontainer, der die Seite trägt (er wählt den Spieltag eines Suchtreffers); null ohne.
    CL8SPPhasenAnsicht(CL8SPTurnierDok& dok, AnsichtsRahmen& rahmen, CL8SPSpieltagWirt* wirt);
    ~CL8SPPhasenAnsicht() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnCreate(CREATESTRUCTW* cs) override;
    void OnDestroy() override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;
    long long WM_Paint(HWND hwnd) override;
    void DokumentGeaendert(unsigned was) override;
    // "Import Spieltag" gilt dem Spieltag, dessen Reiter gewählt ist: also diesem.
    bool BefehlAlsAktive(int id) override;

    // Der Spieltag (ab 0); der Reitercontainer setzt ihn vor dem Anlegen.
    void SetSpieltag(int tag) { m_Tag = tag; }
    int GetSpieltag() const { return m_Tag; }
    // Legt den Spieltag nach Anstoß aus und schreibt die Zeichengröße ins Dokument.
    void PositioniereSpieltag();
    // Legt aus, setzt den Inhaltsbereich und zeichnet neu.
    void Aktualisiere();
    KvComboBox& GetNamenWahl() { return m_NamenWahl; }
    KvComboBox& GetErgebnisWahl() { return m_ErgebnisWahl; }
    // Ein Suchtreffer: auslegen, zum Spielkasten rollen und ihn umranden.
    void ZeigeGefunden(const Gdiplus::RectF& kasten);

protected:
    // ---- Was die Playoffseite (CL8PlayoffPhasenAnsicht) anders macht; hier die eines Spieltags.
    virtual void Positioniere() { PositioniereSpieltag(); }
    virtual void AktualisiereBereich();
    void ZeigeErgebnisWahl();
    // Oberkante und linke Kante des Fußes mit der Ergebniswahl (Zeichenkoordinaten).
    virtual float FussOben() const;
    virtual int FussLinks() const { return 25; }
    // Der feste Kopf oben im Fenster: dort trifft kein Klick, und die Spiele laufen unter ihm durch.
    int Kopf() const override { return KopfHoehe; }
    // Ob ein Rechtsklick auf eine besetzte Seite dieses Spiels das Kontextmenü öffnet.
    virtual bool HatKontextmenue(const Partie& /*p*/) const { return true; }
    virtual KvStringW Titel() const;
    // Vor jedem Klick auf ein Spiel: true, wenn die Seite ihn gerade ablehnt (sie hat es gemeldet).
    virtual bool SpielGesperrt() { return Gesperrt(); }
    bool KlickGesperrt(Zone zone) override { return zone == Zone::Spiel && SpielGesperrt(); }
    void KlickeNamensfeld(Partie& spiel, int seite) override;
    virtual void WaehleTeilnehmer();
    void FrageErgebnis(Partie& spiel) override;
    // "Die Partie ist schon fertig ...": true bei "Ja".
    bool FrageAendern();
    virtual void KontextBefehl(int id);
    // Der Klickweg der gemeinsamen Spieltagseite; die Spiele zählen wie die Seite des Dokuments (k).
    bool Bereit() const override;
    Treffer Triff(const KvPoint& punkt) override;
    void FuerJedenKnopf(const std::function<void(Partie&)>& f) override;
    bool LiveAktiv() const override;
    bool Gesperrt() override;
    void VersteckeWahl() override { VersteckeNamenWahl(); }
    void SchalteTorliste(Partie& spiel) override;
    void NeuesTor(Partie& spiel, int seite) override;
    void LoescheTor(Partie& spiel, int tor) override;
    void AendereTor(Partie& spiel, int tor) override;
    // Unter dem festen Kopf rollen Spiele durch, die der Benutzer dort nicht sieht.
    bool NimmtRechtsklick(const POINT& client) const override { return client.y > Kopf(); }
    void ZeigeKontext(const POINT& client) override;
    Partie* SeitenSpiel(int k) const;
    // Wie der Fuß aussieht: Schrift und Lage von Titel und Zeilen; x ist die linke Kante der Zeilen, der Grund
    // (Breite 0: keiner) wird vorher gefüllt.
    struct Fussbild {
        const Gdiplus::Font* Titelschrift;
        const Gdiplus::Font* Zeilenschrift;
        float X, TitelY, ZeilenY;
        Gdiplus::RectF Grund;
    };
    virtual Fussbild Fuss() const;
    void ZeichneFuss(Gdiplus::Graphics& g);
    // Der Titel steht fest im Kopf; das Playoff lässt ihn mit dem Plan rollen (ZeichneZusatz).
    virtual bool TitelImKopf() const { return true; }
    virtual int LiveOben() const { return 65; }
    virtual void ZeichneSpielKasten(Gdiplus::Graphics& g, Partie& p, int sx, int sy);
    // Nach den Spielen: was die Seite sonst zeigt (das Playoff seine Folgeplätze).
    virtual void ZeichneZusatz(Gdiplus::Graphics& /*g*/) {}

    void GibRessourcenFrei();
    void VersteckeNamenWahl();
    void FuelleErgebnisWahl();
    void MenueBefehl(int id);
    void ImportiereDatei(int id);
    static LRESULT CALLBACK WahlProzedur(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam, UINT_PTR kennung,
                                         DWORD_PTR daten);

    CL8SPTurnierDok& m_Dok;
    AnsichtsRahmen& m_Rahmen;
    CL8SPSpieltagWirt* const m_pWirt;
    CFenster* m_pRahmen = nullptr; // solange das Fenster steht
    int m_Tag = 0;
    bool m_Unterklasse = false;
    KvComboBox m_NamenWahl;
    KvComboBox m_ErgebnisWahl;
    KvMenue m_Kontextmenue;
    KvPoint m_Kontextpunkt;
    std::unique_ptr<Gdiplus::Font> m_Titelschrift;
    std::unique_ptr<Gdiplus::Font> m_Namenschrift; // Verdana 12: Namen, Stand, Status, Tore und Fuß
    // Die Namenschrift, vor OnCreate die gemeinsame normale.
    const Gdiplus::Font* Namenschrift() const;
};

// Das Spiel des Spieltags tag unter dem Punkt (Zeichenkoordinaten) oder null, aus den Kästen, die das Zeichnen
// in die Spiele schreibt. seite 1/2 über dem Heim- oder Gastnamen, sonst -1; ergebnis im Ergebnisfeld; zone
// wie CL8SPTurnierDok::Zone; tor bei Löschen und Zeile der Index des Tors.
Partie* FindePartieAnPunkt(CL8SPTurnierDok& dok, int tag, POINT pt, int& seite, bool& ergebnis,
                           int* zone = nullptr, int* tor = nullptr);
