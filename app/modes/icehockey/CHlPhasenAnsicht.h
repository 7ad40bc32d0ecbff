// CHlPhasenAnsicht: ein Spieltag der Eishockey-Ligaphase als Spalte von Spielkästen, ein Reiter je Spieltag.
// Ein Klick auf eine Seite eines offenen Spiels bietet die Mannschaften an, die an dem Tag noch nicht spielen;
// ein Klick auf den Stand öffnet den Ergebnisdialog des Eishockeys (Drittel), der Torknopf klappt die Tore
// auf, darin werden Tore aufgenommen, geändert und gelöscht. Das Kontextmenü tauscht Heim und Gast und weist
// Logos zu; das alles teilt sie mit den Spieltagen der Liga (EishockeySpieltagSeite). Gezeichnet wird mit dem
// Spielbild aller Eishockeyarten (planbild); jede Änderung ist ein Schritt des Dokuments.
#pragma once

#include "app/modes/icehockey/ChlDok.h"
#include "app/shell/views/EishockeySeite.h"
#include "app/shell/views/ReiterWahl.h"

class CHlPhasenAnsicht : public EishockeySpieltagSeite<EishockeySeite, ChlDok>, public AktiveAnsicht {
public:
    static constexpr unsigned Id = 49107;
    static constexpr int KopfHoehe = 100;

    CHlPhasenAnsicht(ChlDok& dok, AnsichtsRahmen& rahmen, int spieltag);

    long long OnCreate(CREATESTRUCTW* cs) override;
    long long OnClose() override { return 1; }
    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;
    long long WM_Paint(HWND hwnd) override;
    // "Zeitplan Partien" des Menüs, solange dieser Spieltag gewählt ist: der Dialog über ihm, danach neu ausgelegt.
    bool BefehlAlsAktive(int id) override;

    int GetSpieltag() const { return m_Tag; }
    // Legt den Spieltag in gespeicherter Folge aus (Kästen im Dokument); die Größe der Zeichnung bleibt in der
    // Seite.
    void LegeAus() override;
    TurnierDokument& SeitenDokument() const override;
    bool LiveAktiv() const override;

protected:
    ChlDok& SpieltagDok() const override { return m_Dok; }
    int GezeigterTag() const override { return m_Tag; }
    int KopfBand() const override { return KopfHoehe; }

private:
    ChlDok& m_Dok;
    int m_Tag;
};
