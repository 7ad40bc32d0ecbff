// DELPhasenAnsicht: der Reiter "Ligaphase" der Eishockey-Liga. Er zeigt einen Spieltag als Spalte von
// Spielkästen nach Anstoß, mit Knöpfen und Liste zum Blättern. Ein Klick auf eine Seite eines offenen Spiels
// bietet die Mannschaften an, die an dem Tag noch nicht spielen; ein Klick auf den Stand öffnet den
// Ergebnisdialog des Eishockeys, der Torknopf klappt die Tore auf, darin werden Tore aufgenommen, geändert
// und gelöscht. Das Kontextmenü tauscht Heim und Gast und weist Logos zu; das alles teilt er mit den
// Spieltagen der Eishockey-Ligaphase (EishockeySpieltagSeite).
#pragma once

#include "app/modes/icehockeyleague/DELSeite.h"
#include "app/openliga/LiveSteuerung.h"
#include "app/resources/DELAnsichtenIds.h"
#include "app/shell/views/SeitenWirt.h"

#include "gantrel/base/KvHandleHalter.h"

// Was die Ligaphase von ihrem Reitercontainer braucht: die gewählte Seite neu auslegen, die Ergebnisse einer
// Mannschaft zeigen, die Suche über alle Seiten öffnen.
class DELPhasenWirt : public seitenwirt::Auslegen,
                      public seitenwirt::ErgebnisseTln,
                      public seitenwirt::Suche {};

class DELPhasenAnsicht : public EishockeySpieltagSeite<DELSeite, DELDok> {
public:
    static constexpr unsigned Id = 49105;
    static constexpr unsigned SpieltagWahlId = 49137;
    static constexpr int KopfHoehe = 120;

    // wirt: der Reitercontainer, der die Seite trägt (Suche, Ergebnisse eines Teams, Neuauslegen).
    DELPhasenAnsicht(DELDok& dok, AnsichtsRahmen& rahmen, DELPhasenWirt* wirt)
        : EishockeySpieltagSeite(dok, rahmen), m_pWirt(wirt) {}
    ~DELPhasenAnsicht() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnCreate(CREATESTRUCTW* cs) override;
    void OnDestroy() override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;
    long long WM_Paint(HWND hwnd) override;
    void DokumentGeaendert(unsigned was) override;

    // Legt den aktuellen Spieltag nach Anstoß aus; die Größe der Zeichnung bleibt in der Ansicht.
    void LegeAus() override;
    // Zeigt Spieltag d (ab 0).
    void ZeigeSpieltag(int d);
    KvComboBox& GetSpieltagWahl() { return m_SpieltagWahl; }

    // OpenLigaDB (DELPhasenAnsichtOpenliga.cpp): der Takt des Live-Abgleichs (Zeitgeber 137, nie
    // verschachtelt), "Import OpenligaDB" schaltet ihn ein oder aus, der Haken im Menü folgt.
    long long OnTimer(unsigned long long id) override;

protected:
    void ZeigeZeitplan(DELDok& dok) override;
    DELDok& SpieltagDok() const override { return m_Dok; }
    int GezeigterTag() const override;
    int KopfBand() const override { return KopfHoehe; }

private:
    DELPhasenWirt* const m_pWirt;
    // Ein Befehl des Menüs 140 (DELPhasenAnsichtBefehle.cpp); false, wenn er keiner ist.
    bool MenueBefehl(int id);
    void FrageBestOfRunde();
    // Nach einem Import oder einer neuen Stufe legt sich die Seite, die der Benutzer sieht, neu aus.
    void AktualisiereAktive();

    KvComboBox m_SpieltagWahl;
    KvFontHalter m_Schrift;
    LiveSteuerung m_Live{ID_DEL_OPENLIGA};
    // Die Befehle 20062, 20109, 20162; false, wenn es keiner ist.
    bool OpenligaBefehl(int id);
};
