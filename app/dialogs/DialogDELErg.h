// DialogDELErg (Vorlage 154): das Ergebnis eines Eishockeyspiels nach Dritteln, dazu Overtime und Penalty
// und wie das Spiel entschieden wurde ("Normal", "Overtime", "Penalty"). Während der Eingabe zeigt er die
// Summen. Wer fragt (FrageEishockeyStand, eine Ansicht), setzt Namen, Logos und die zehn Werte seines Spiels
// samt der Entscheidung, die der Dialog vorwählt (ein fertiges Spiel zeigt so, was es hält), ruft DoModal und
// kopiert Summen, Drittelwerte und Marken zurück: 1 "Fertig", 2 "Offen", 5039 "Aktiv". Escape und der
// Schließknopf enden mit DialogAbbruch::Abgebrochen: nichts eingetragen. Getippte Werte für Overtime und
// Penalty zählen wie die der Knöpfe. Braucht das Spiel einen Sieger (SiegerNoetig), nimmt "Fertig" keinen
// Gleichstand und nach Overtime oder Penalty nur einen Sieg mit einem Tor; der Dialog bleibt dann offen.
#pragma once

#include "app/dialogs/DialogAbbruch.h"
#include "app/shell/records/DelPartie.h"

#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvButton.h"
#include "gantrel/window/KvDialog.h"
#include "gantrel/window/KvEdit.h"
#include "gantrel/window/KvStatic.h"

struct Teilnehmer;

class DialogDELErg : public KvDialog {
public:
    static constexpr int ErgebnisAktiv = 5039;
    // Der Dialog lief und endete mit "OK", "Offen" oder "Aktiv"; -1: er entstand nicht, Abgebrochen: Escape
    // oder Schließknopf.
    static bool Beendet(INT_PTR ende) { return ende == IDOK || ende == IDCANCEL || ende == ErgebnisAktiv; }

    explicit DialogDELErg(unsigned int vorlage);
    ~DialogDELErg() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    void OnDestroy() override;
    long long OnInitDialog(LPARAM lParam) override;
    INT_PTR OnDialogProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    KvStringW Name1;
    KvStringW Name2;
    int Gesamt1 = 0;
    int Gesamt2 = 0;
    int Drittel[DelPartie::AnzahlDrittelwerte] = {}; // Reihenfolge wie in DelPartie
    DelEntscheidung Vorwahl = DelEntscheidung::Regulaer; // das Optionsfeld beim Öffnen
    bool Normal = false;
    bool Overtime = false;
    bool Penalty = false;
    bool Fertig = false;
    bool Aktiv = false;
    HBITMAP Bild1 = nullptr; // gehören dem Aufrufer
    HBITMAP Bild2 = nullptr;
    bool SiegerNoetig = false;
    // Gesetzt: der Dialog steht hier (Bildschirm, links oben) statt unter der Maus. Beim Schließen steht hier,
    // wo er zuletzt stand.
    bool MitOrt = false;
    POINT Ort{};
    static constexpr const wchar_t* GleichstandText =
        L"Ein beendetes Eishockeyspiel braucht einen Sieger, bitte neue Eingabe";
    static constexpr const wchar_t* EinTorText =
        L"Nach Overtime oder Penalty gewinnt eine Mannschaft mit einem Tor, bitte neue Eingabe";

private:
    // Die Drittelfelder sind die ersten sechs, Overtime und Penalty die letzten vier.
    static constexpr int AnzahlDrittelFelder = 6;

    void LiesDrittel();
    // "Fertig" mit einem Endstand, den das Spiel nicht haben kann: Meldung und true.
    bool VerweigereEndstand();
    void BildeSumme();
    void ZeigeSumme();
    void SetzeMarken(bool normal, bool overtime, bool penalty, bool fertig, bool aktiv);
    // "+"/"-" an Overtime oder Penalty: höchstens eine Seite eines Paars ist 1.
    void Zusatz(int wert, bool plus);
    void Beende(int ergebnis, bool aktiv);

    KvEdit m_Felder[DelPartie::AnzahlDrittelwerte];
    KvStatic m_Name1;
    KvStatic m_Name2;
    KvStatic m_Gesamt;
    KvStatic m_Bild1;
    KvStatic m_Bild2;
    KvButton m_Overtime;
    KvButton m_Penalty;
    DialogAbbruch m_Abbruch;
};

// Der Dialog über einem Spiel mit beiden Mannschaften (Namen, Logos, die zehn Werte in der Folge von
// DelPartie, art vorgewählt); stand bekommt, was er zurückgibt, auch nach "Offen", und wo er stand (trägt stand
// schon einen Ort, steht er wieder dort). true, wenn der Dialog mit einer Wahl endete; false, wenn er nicht
// aufging oder abgebrochen wurde (dann gilt nichts). Ob das Dokument danach noch lebt, prüft der Aufrufer.
// siegerNoetig: siehe SiegerNoetig.
bool FrageEishockeyStand(HWND besitzer, const Teilnehmer* heim, const Teilnehmer* gast, const int* werte,
                         DelEntscheidung art, DelStand& stand, bool siegerNoetig = false);
// Dasselbe mit allem, was das Spiel hält: Werte und, wenn es fertig ist, seine Entscheidung.
bool FrageEishockeyStand(HWND besitzer, const DelPartie& p, DelStand& stand, bool siegerNoetig);
