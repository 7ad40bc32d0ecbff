// CL8SPAnsicht: die Tabelle der Ligaphase am rechten Rand. Sie zeichnet wie jede angedockte Tabelle
// (TabellenBereich) die acht Zähler jedes Tabellentyps mit der Toreinheit des Dokuments, die Balken der
// besonderen Plätze und die Legende; ein Klick auf einen Namen benennt den Teilnehmer um. Solange der
// Abgleich mit OpenLigaDB läuft, lehnt sie das ab. Ihr Zeitgeber (138, alle 30 Sekunden) taktet den Abgleich
// der Ligaphase und ihrer K.-o.-Phase aus Runden.
#pragma once

#include "app/openliga/LiveSteuerung.h"
#include "app/resources/CL8AnsichtenIds.h"
#include "app/shell/kinds/KoAbgleich.h"
#include "app/shell/kinds/TurnierSlot.h"
#include "app/shell/views/TabellenBereich.h"

#include <memory>

class AnsichtsRahmen;
class CL8SPTurnierDok;
class ArtRahmen;

class CL8SPAnsicht : public TabellenBereich {
public:
    static constexpr long DockGroesse = 650;
    static constexpr long BereichBreite = 630;
    static constexpr COLORREF EditGrund = RGB(187, 204, 153);
    static constexpr const wchar_t* NurOhneImport =
        L"solange Import altiv ist können keine Änderungen gemacht werden";

    static constexpr unsigned long long TimerSync = 138;

    CL8SPAnsicht(CL8SPTurnierDok& dok, AnsichtsRahmen& rahmen)
        : TabellenBereich(EditGrund), m_Dok(dok), m_Rahmen(rahmen) {}

    void SetzeBereich() override;
    long long OnCreate(CREATESTRUCTW* cs) override;
    void OnDestroy() override;
    long long OnTimer(unsigned long long id) override;

    // "Import von Openliga" (ohne Haken: Start, mit Haken: Ende); der Haken im Menü des Rahmens steht genau,
    // solange ein Abgleich läuft. Die K.-o.-Phase aus Runden startet und endet mit.
    bool SchalteOpenligaSync();
    // Ein Takt wie vom Zeitgeber; false, wenn danach kein Abgleich mehr läuft.
    bool SyncTakt(const SYSTEMTIME& jetzt);

protected:
    Tabellenreihe* Reihen() const override;
    int AnzahlReihen() const override;
    int NamensIndex(const wchar_t* name) const override;
    Teilnehmer* TeilnehmerBei(int index) const override;
    void SortiereDokument() override;
    void BenenneUm(Teilnehmer& tln, const KvStringW& name) override;
    tabellenbild::Inhalt BildInhalt() const override;
    bool KlickGesperrt() override;
    int EditLinks() const override { return 35; }

private:
    // Die Brücke zur K.-o.-Phase des offenen Turniers; null ohne eine, die live abgleicht.
    std::unique_ptr<KoAbgleich> PhasenAbgleich();

    CL8SPTurnierDok& m_Dok;
    AnsichtsRahmen& m_Rahmen;
    LiveSteuerung m_Live{ID_CL8_OPENLIGA};
};

// Legt die Tabelle zum Dokument im Fach slot an und dockt sie rechts an; null, wenn das Fenster nicht entsteht.
CL8SPAnsicht* ErzeugeCL8SPAnsicht(ArtRahmen& rahmen, TurnierSlot slot, CL8SPTurnierDok& dok);
