// DELAnsicht: die Tabelle der Eishockey-Liga am rechten Rand. Sie zeichnet wie jede angedockte Tabelle
// (TabellenBereich) mit den Spalten des Eishockeys (Siege und Niederlagen nach Entscheidung, Tore, Punkte,
// bei Tabellentyp 1 dazu "Ø"); ein Klick auf einen Namen benennt die Mannschaft um, in den Serien der
// Playoffs gleich mit.
#pragma once

#include "app/shell/views/TabellenBereich.h"

#include <vector>

class DELDok;
class TurnierFrame;

class DELAnsicht : public TabellenBereich {
public:
    static constexpr unsigned Id = 49104;
    static constexpr COLORREF EditGrund = RGB(187, 204, 153);
    static constexpr const wchar_t* NurOhneImport =
        L"solange Import altiv ist können keine Änderungen gemacht werden";

    DELAnsicht() : TabellenBereich(EditGrund) {}

    void SetzeBereich() override;
    // Breite der Tabelle: 795 bei Tabellentyp 0, 845 bei 1 (Spalte "Ø").
    static long Breite(int tabellenTyp) { return tabellenTyp == 1 ? 845 : 795; }

    // Die Spalten ab x 340: Kopf und Werte einer Zeile; mitSchnitt hängt "Ø" an (Tabellentyp 1).
    static std::vector<tabellenbild::Zelle> Kopf(bool mitSchnitt);
    static std::vector<tabellenbild::Zelle> Werte(const Teilnehmer& t, bool mitSchnitt);
    // Das Bild einer Eishockeytabelle (auch der Ligaphase): Spalten nach Tabellentyp, Farbbalken, Legende;
    // und die Höhe ihres Rollbereichs.
    static tabellenbild::Inhalt EishockeyInhalt(Tabellenreihe* reihen, int anzahl, int tabellenTyp,
                                           const KvArray<TabPtzLegende>* legende);
    static long BereichHoehe(int teams, long legende) {
        return legende * 30 + (teams > 0 ? 80 + 50 * (teams - 1) : 0) + 70;
    }

protected:
    Tabellenreihe* Reihen() const override;
    int AnzahlReihen() const override;
    int NamensIndex(const wchar_t* name) const override;
    Teilnehmer* TeilnehmerBei(int index) const override;
    void SortiereDokument() override;
    void BenenneUm(Teilnehmer& tln, const KvStringW& name) override;
    tabellenbild::Inhalt BildInhalt() const override;
    bool KlickGesperrt() override;

private:
    DELDok* Dok() const;
};

// Legt die Tabelle zum Dokument an und dockt sie rechts an; null, wenn das Fenster nicht entsteht.
DELAnsicht* ErzeugeDELAnsicht(TurnierFrame& rahmen, DELDok& dok);
