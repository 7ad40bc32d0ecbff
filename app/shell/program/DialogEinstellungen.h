// DialogEinstellungen (Vorlage 10): die Einstellungen des offenen Turniers nach dem Anlegen: Titel, die
// Bezeichnungen der beiden Ergebnisspalten, Punkte, die Best-of-Zahlen der Eishockey-Playoffs, Halb- und
// Spielzeit und der OpenligaDB-Importtext. Der Rahmen füllt die Felder aus dem Dokument, lässt den Dialog
// laufen und schreibt die Werte nach "OK" (Ergebnis 1) zurück; "Abbrechen" gibt 2.
//
// Der Logo-Editor fragt mit demselben Dialog nach dem Namen einer neuen Bilderliste (NurName): dann sind nur
// der Name, der Importtext und die Best-of-Felder beschreibbar.
#pragma once

#include "app/shell/kinds/EinstellungsFelder.h"

#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvDialog.h"
#include "gantrel/window/KvEdit.h"
#include "gantrel/window/KvStatic.h"

class DialogEinstellungen : public KvDialog, public EinstellungsFelder {
public:
    static constexpr unsigned Vorlage = 10;
    enum : int {
        IdTitel = 5022,
        IdTitelText = 5072,
        IdBezeichnung1 = 5054,
        IdBezeichnung2 = 5055,
        IdPunkteSieg = 5056,
        IdPunkteUnentschieden = 5057,
        IdPunkteOTS = 5058,
        IdHalbzeit = 5059,
        IdPunkteOTN = 5060,
        IdSpielzeit = 5061,
        IdPunktePS = 5062,
        IdPunktePN = 5063,
        IdOpenligaImport = 5088,
        IdBestOfPre = 5089,
        IdBestOfPlayoff = 5090,
    };
    // So viele Zeichen einer Ergebnisbezeichnung übernimmt ein Turnier.
    static constexpr size_t BezeichnungZeichen = 2;

    DialogEinstellungen();
    ~DialogEinstellungen() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    void OnDestroy() override;
    long long OnInitDialog(LPARAM lParam) override;

    // Die ersten zwei Zeichen einer Bezeichnung, wie das Turnier sie speichert.
    static KvStringW KurzeBezeichnung(const KvStringW& bezeichnung);
    // Best-of nach der Eingabe: negativ wird der Ersatzwert, gerade wird um eins erhöht (0 wird 1).
    static int PasseBestOfAn(int wert, int ersatz);

    unsigned char NurName = 0;

private:
    void Uebernimm();

    KvStatic m_TitelText;
    KvEdit m_Titel;
    KvEdit m_Bezeichnung1;
    KvEdit m_Bezeichnung2;
    KvEdit m_OpenligaImport;
    KvEdit m_Zahlen[10];
    bool m_Gebunden = false;
};
