// ChlAnsicht: die Tabelle der Eishockey-Ligaphase am rechten Rand. Sie zeichnet wie die Tabelle der
// Eishockey-Liga (EishockeyBereich, bei Tabellentyp 1 dazu "Ø" etwas breiter); ein Klick auf einen Namen
// benennt die Mannschaft um ("Name doppelt" für einen vergebenen Namen). Sie bekommt die Befehle des Menüs
// "Chl Optionen" (162) vom Rahmen und trägt den Takt des Live-Abgleichs (ChlAnsichtOpenliga.cpp).
#pragma once

#include "app/openliga/LiveSteuerung.h"
#include "app/resources/EishockeyAnsichtenIds.h"
#include "app/shell/kinds/TurnierSlot.h"
#include "app/shell/views/EishockeyBereich.h"

class AnsichtsRahmen;
class ChlDok;
class EishockeyRundenDok;
class ChlTab;
class ArtRahmen;

class ChlAnsicht : public EishockeyBereich {
public:
    ChlAnsicht(ChlDok& dok, AnsichtsRahmen& rahmen) : m_Dok(dok), m_Rahmen(rahmen) {}

    // Der Reitercontainer daneben, sobald es ihn gibt: "Suchen" und das Neuauslegen gehen an ihn.
    void SetzeReiter(ChlTab& reiter) { m_pReiter = &reiter; }
    long long OnCommand(int id, int code, HWND steuerelement) override;
    void OnDestroy() override;
    // Legt den Rollbereich fest und merkt ihn im Dokument.
    void SetzeBereich() override;

protected:
    bool GibTabelle(Tabelle& t) const override;
    long TabellenBreite(int typ) const override;
    int NamensIndex(const wchar_t* name) const override;
    Teilnehmer* TeilnehmerBei(int index) const override;
    void SortiereDokument() override;
    void BenenneUm(Teilnehmer& tln, const KvStringW& name) override;

private:
    ChlTab* Reiter() const;

    ChlDok& m_Dok;
    AnsichtsRahmen& m_Rahmen;
    ChlTab* m_pReiter = nullptr;
    // Ein Befehl des Menüs 162; false, wenn es keiner ist.
    bool MenueBefehl(int id);
    // Der aktive Spieltag und die Tabelle neu ausgelegt, die offenen Spiele neu gezählt.
    void LegeNeuAus();
    // "Import Spieltage" und "Import Ergebnisse" (ChlAnsichtImport.cpp).
    void Importiere(int id);

    // Live-Abgleich mit OpenligaDB (ChlAnsichtOpenliga.cpp): Befehl 20144 mit Haken, Zeitgeber 1000.
public:
    static constexpr unsigned TimerSync = 1000;
    long long OnCreate(CREATESTRUCTW* cs) override;
    long long OnTimer(unsigned long long id) override;

private:
    // Die K.-o.-Runden, die mit der Ligaphase abgleichen (Folgeplan 1 oder 2 und ihre Ansicht steht); sonst null.
    EishockeyRundenDok* KoRunden() const;
    void SchalteOpenligaSync();
    // Nach Start, Ende und Takt: der aktive Spieltag neu ausgelegt, Tabelle, Haken und offene Spiele neu.
    void NachLive(EishockeyRundenDok* runden);
    LiveSteuerung m_Live{ID_CHL_OPENLIGA};
};

// Legt die Tabelle zum Dokument im Fach slot an und dockt sie rechts an; null, wenn das Fenster nicht entsteht.
ChlAnsicht* ErzeugeChlAnsicht(ArtRahmen& rahmen, TurnierSlot slot, ChlDok& dok);
