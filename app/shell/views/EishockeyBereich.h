// EishockeyBereich: die angedockte Tabelle einer Eishockeyart mit einer Tabelle (Liga, Ligaphase). Sie
// zeichnet mit den Spalten des Eishockeys (EishockeySpalten), rollt nach Mannschaften und Legende und sperrt
// das Umbenennen, solange der Live-Abgleich läuft. Die Art gibt, was ihr Dokument zeigt (Tabelle), ihre
// Breite und ihr Umbenennen.
#pragma once

#include "app/shell/records/TabPtzLegende.h"
#include "app/shell/views/TabellenBereich.h"

#include "gantrel/base/KvArray.h"

class EishockeyBereich : public TabellenBereich {
public:
    static constexpr unsigned Id = 49104;
    static constexpr COLORREF EditGrund = RGB(187, 204, 153);
    static constexpr const wchar_t* NurOhneImport =
        L"solange Import altiv ist können keine Änderungen gemacht werden";

    EishockeyBereich() : TabellenBereich(EditGrund) {}

    void SetzeBereich() override;

protected:
    // Was das Dokument der Art zeigt.
    struct Tabelle {
        Tabellenreihe* Reihen = nullptr;
        int Teams = 0;
        int Typ = 0;
        const KvArray<TabPtzLegende>* Legende = nullptr;
        bool Live = false;
    };
    // false ohne Dokument.
    virtual bool GibTabelle(Tabelle& t) const = 0;
    // Die Breite des Rollbereichs beim Tabellentyp typ.
    virtual long TabellenBreite(int typ) const;

    Tabellenreihe* Reihen() const override;
    int AnzahlReihen() const override;
    tabellenbild::Inhalt BildInhalt() const override;
    bool KlickGesperrt() override;
};
