// IndividuellePhasenAnsicht: die aktive Runde des individuellen Plans über dem Rest des Hauptfensters, jedes
// Spiel als Kasten nach Anstoß geordnet (Namen, Stand, Statuszeile, aufklappbare Torliste). Oben die
// Rundenwahl mit "weiter" und "zurück" und der Knopf, der die Runde umbenennt. Mit der Maus: Namen über die
// Teilnehmerwahl, das Ergebnis über den Ergebnisdialog, Tore dazu, ändern, löschen; der Rechtsklick öffnet
// das Kontextmenü. Die Befehle des Menüs "Individuell Optionen" kommen über die Turnierart hierher
// (IndividuellePhasenAnsichtBefehle.cpp).
//
// Die Ansicht merkt sich Runden- und Spielindizes, keine Zeiger in das Dokument, und das Dokument prüft sie
// bei jedem Gebrauch. Die Kästen der Torlisten entstehen beim Zeichnen und gehören der Ansicht. Was sie an
// freien Fenstern öffnet (vorläufige Tabelle, Torschützen), schließt sie mit sich, also mit dem Turnier.
#pragma once

#include "app/dialogs/SuchDialoge.h"
#include "app/openliga/LiveSteuerung.h"
#include "app/resources/IndividuellAnsichtenIds.h"
#include "app/shell/kinds/DokumentBeobachter.h"
#include "app/shell/kinds/TurnierSlot.h"
#include "app/shell/views/ReiterWahl.h"
#include "app/shell/views/RundenplanSteuerung.h"
#include "app/shell/views/SpieltagSeite.h"

#include "gantrel/base/KvFlag.h"
#include "gantrel/window/KvButton.h"
#include "gantrel/window/KvImageList.h"
#include "gantrel/window/KvMenue.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class IndividuellesTurnierDok;
struct Teilnehmer;
class ArtRahmen;

// Ein Spiel der gezeigten Runde, wie die Ansicht es auslegt: Partie ist sein Index in der Runde, den die
// Schritte des Dokuments wollen; die Kästen der Torliste schreibt das Zeichnen.
struct IndividuellerKasten {
    int Partie = -1;
    Gdiplus::RectF Rechteck;
    Gdiplus::RectF TrefferKnopf;
    Gdiplus::RectF TrefferRechteck; // leer, solange die Torliste zu ist
    Gdiplus::RectF BildRechteck1;   // "Tor dazu", beim Zeichnen
    Gdiplus::RectF BildRechteck2;
    std::vector<Gdiplus::RectF> Loeschen, Zeilen; // je Tor, beim Zeichnen
    bool TrefferAuswahl = false;
};

class IndividuellePhasenAnsicht : public SpieltagSeite<IndividuellerKasten>,
                                  public DokumentBeobachter,
                                  public AktiveAnsicht {
public:
    static constexpr unsigned Id = 49107;
    static constexpr int KopfHoehe = 120;
    static constexpr const wchar_t* NurOhneImport = L"solange Import altiv ist können keine Änderungen gemacht werden";

    explicit IndividuellePhasenAnsicht(IndividuellesTurnierDok& dok);
    ~IndividuellePhasenAnsicht() override;

    long long OnCreate(CREATESTRUCTW* cs) override;
    void OnDestroy() override;
    long long OnClose() override { return 1; }
    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;
    long long WndProc(unsigned int message, unsigned long long wParam, long long lParam) override;
    long long WM_Paint(HWND hwnd) override;
    void DokumentGeaendert(unsigned was) override;

    // Die Befehle des Menüs "Individuell Optionen"; false, wenn der Befehl nicht hierher gehört.
    bool MenueBefehl(int id);
    // Der Rahmen gibt der Rundenansicht die Befehle des Menüs, die der aktiven Runde gelten, und den Abgleich.
    bool BefehlAlsAktive(int id) override;

    // Legt die Spiele der aktiven Runde nach Anstoß aus (Kästen ab y 120, 80 hoch, aufgeklappte Torliste
    // darunter), den Rundenknopf und setzt den Rollbereich.
    void PositioniereRunde();
    // Die aktive Runde (Index in den Runden der geltenden Art; sie steht nur im Dokument) und das Spiel unter
    // einem Inhaltspunkt (-1).
    int GetRunde() const { return Runde(); }
    int SpielBei(float x, float y);
    // Was ein Punkt in der aktiven Runde trifft, in der Reihenfolge der Prüfung; Spiel ist der Kasten.
    Treffer TriffBei(float x, float y);
    // Wo ein Spiel liegt (Inhaltskoordinaten); leer, wenn es nicht gezeigt wird.
    Gdiplus::RectF KastenVon(int partie) const;
    // Die Kästen "Tor dazu" (Heim, Gast) eines aufgeklappten Spiels, nach dem Zeichnen.
    Gdiplus::RectF TorKnopfVon(int partie, int seite) const;
    // Die Zeile von Tor i eines aufgeklappten Spiels, nach dem Zeichnen.
    Gdiplus::RectF TorZeileVon(int partie, int tor, bool loeschen) const;
    HWND GetRundenKnopf() const { return m_RundenKnopf; }
    RundenplanSteuerung& GetSteuerung() { return m_Steuerung; }
    // Die freien Fenster, die noch offen sind (vorläufige Tabellen, Torschützen).
    std::vector<HWND> OffeneFenster() const;

    // ---- OpenligaDB (IndividuellePhasenAnsichtOpenliga.cpp): Zeitgeber 137 gleicht alle 30 Sekunden ab,
    // 138 lässt das Live-Bild blinken.
    long long OnTimer(unsigned long long id) override;
    // "Import von OpenligaDB": schaltet den Live-Abgleich ein oder aus, mit dem Haken im Menü des Rahmens.
    void SchalteOpenligaSync();
    // Zeigt das Spiel in seiner Runde und rollt es nach oben; falsche Indizes tun nichts.
    void ZeigePartie(int partie, int runde);

protected:
    // Der Klickweg der gemeinsamen Spieltagseite über die Kästen der Runde; jeder Schritt liest den Index
    // seines Spiels, bevor ein Dialog die Kästen neu auslegen lassen kann.
    bool Bereit() const override { return true; }
    Treffer Triff(const KvPoint& punkt) override;
    void FuerJedenKnopf(const std::function<void(IndividuellerKasten&)>& f) override;
    bool Gesperrt() override;
    int Kopf() const override { return KopfHoehe; }
    void VersteckeWahl() override { m_Steuerung.VersteckeWahl(); }
    bool NamenWaehlbar(IndividuellerKasten& spiel) override;
    void KlickeNamensfeld(IndividuellerKasten& spiel, int seite) override;
    void FrageErgebnis(IndividuellerKasten& spiel) override;
    void NeuesTor(IndividuellerKasten& spiel, int seite) override;
    void AendereTor(IndividuellerKasten& spiel, int tor) override;
    void LoescheTor(IndividuellerKasten& spiel, int tor) override;
    void SchalteTorliste(IndividuellerKasten& spiel) override;
    void ZeigeKontext(const POINT& client) override;
    // Knöpfe und Wahllisten bleiben stehen; den Rundenknopf rückt die nächste Auslegung nach.
    bool KinderRollenMit() const override { return false; }

private:
    IndividuellesTurnierDok& m_Dok;
    using Kasten = IndividuellerKasten;
    // Die gezeigte Runde des Dokuments; die Ansicht hält keine eigene, damit Öffnen und Speichern dieselbe
    // sehen.
    int Runde() const;
    bool SyncAktiv() const;
    template <class Bild> static void MerkeTorkaesten(Kasten& k, const Bild& bild);
    // Eine Seite zum Zeichnen, eine Kopie in ablage; null, wenn der Name keinem Teilnehmer gehört.
    Teilnehmer* Seite(const KvStringW& name, Teilnehmer& ablage);
    void FuelleRunden();
    void WaehleRunde(int runde);
    void NachAenderung();
    void Aktualisiere(bool loeschen);
    void Melde(const wchar_t* text, const wchar_t* titel);
    void WaehleTeilnehmer();
    // Befehle
    void BenenneRundeUm();
    void Logo(bool zuweisen);
    void Suche(const SuchAnfrage& anfrage);
    void ZeigeVorlaeufigeTabelle();
    void ZeigeTreffer();
    void BearbeiteTabellenplaetze();
    void WaehlePlatzierungsfolge();
    void MerkeFenster(HWND fenster);
    void SchliesseFenster();

    RundenplanSteuerung m_Steuerung;
    KvMenue m_Kontextmenue;
    DialogOLDBSuchen m_Suche;
    KvIDManager m_Kennungen{5000, 10000};
    long long m_RundenKnopfId = -1;
    KvButton m_RundenKnopf;
    KvImageList m_Knopfbilder;
    KvButton_ImageList m_KnopfListe;
    std::vector<Kasten> m_Kaesten;
    std::vector<HWND> m_Fenster;
    int m_Kontextpartie = -1; // das rechts geklickte Spiel der aktiven Runde
    POINT m_Kontextpunkt{};   // Inhaltskoordinaten
    int m_SuchRunde = 0, m_SuchPartie = 0;
    LiveSteuerung m_Live{ID_IND_OPENLIGA};
    // Logos, die nur der Teilnehmerspeicher kennt, je Name einmal geholt (Liste und Icon); gilt, bis sich
    // Namen oder Logos ändern. Das Zeichnen fragt so nicht bei jedem Bild den Speicher.
    std::map<std::wstring, std::pair<KvStringW, int>> m_Logos;
    unsigned long long m_LogoStand = 0; // der Stand des Speichers, zu dem m_Logos gilt
};

// Legt den Spieltag über den Client-Bereich des Rahmens; null, wenn das Fenster nicht entsteht.
IndividuellePhasenAnsicht* ErzeugeIndividuellePhasenAnsicht(ArtRahmen& rahmen, TurnierSlot slot,
                                                            IndividuellesTurnierDok& dok);

// Der Knopf zum Umbenennen (Tabellen, Runden): Bilderliste aus Bitmap 167, 24 Punkte breit, Weiß als Maske,
// in die Knopfliste gehängt (Ränder -2, mittig).
bool LadeUmbenennKnopf(KvImageList& bilder, KvButton_ImageList& knopf);
// Legt einen solchen Knopf (32 × 32) in eltern an.
bool ErzeugeUmbenennKnopf(KvButton& knopf, HWND eltern, long long id, int x, int y, KvButton_ImageList& liste);
