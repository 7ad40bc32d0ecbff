// ChlAnsicht: die Tabelle der Eishockey-Ligaphase am rechten Rand. Sie zeichnet wie die Tabelle der
// Eishockey-Liga (TabellenBereich mit deren Spalten, bei Tabellentyp 1 dazu "Ø"); ein Klick auf einen Namen
// benennt die Mannschaft um ("Name doppelt" für einen vergebenen Namen). Sie bekommt die Befehle des Menüs
// "Chl Optionen" (162) vom Rahmen.
#pragma once

#include "app/modes/roundrobin/TabellenBereich.h"

class ChlDok;
class ChlTab;
class TurnierFrame;

class ChlAnsicht : public TabellenBereich {
public:
    static constexpr unsigned Id = 49104;
    static constexpr COLORREF EditGrund = RGB(187, 204, 153);
    static constexpr const wchar_t* NurOhneImport =
        L"solange Import altiv ist können keine Änderungen gemacht werden";

    ChlAnsicht() : TabellenBereich(EditGrund) {}

    long long OnCommand(int id, int code, HWND steuerelement) override;
    void OnDestroy() override;
    void SetzeBereich() override;

protected:
    Tabellenreihe* Reihen() const override;
    int AnzahlReihen() const override;
    int NamensIndex(const wchar_t* name) const override;
    Teilnehmer* TeilnehmerBei(int index) const override;
    void SortiereDokument() override;
    void BenenneUm(Teilnehmer& tln, const KvStringW& name) override;
    jgjbild::Inhalt BildInhalt() const override;
    bool KlickGesperrt() override;

private:
    ChlDok* Dok() const;
    ChlTab* Reiter() const;
    // Ein Befehl des Menüs 162; false, wenn es keiner ist.
    bool MenueBefehl(int id);
    // "Import Spieltage" und "Import Ergebnisse" (ChlAnsichtImport.cpp).
    void Importiere(int id);
};

// Legt die Tabelle zum Dokument an und dockt sie rechts an; null, wenn das Fenster nicht entsteht.
ChlAnsicht* ErzeugeChlAnsicht(TurnierFrame& rahmen, ChlDok& dok);
