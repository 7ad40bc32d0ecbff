// Die Ergebnisdialoge, mit denen eine Turnieransicht ein Spiel eintragen lässt:
// - DialogErgebnis (Vorlage 112): zwei Ergebnisse; endet mit 1 "Fertig", 2 "Offen" oder 5039 "Aktiv".
// - DialogErghrr (Vorlage 130): Ergebnis mit Sieger; endet mit 1 (Ergebnis oder Entscheidung), 0 (Los),
//   2 "Offen" oder 5039 "Aktiv".
// - DialogMannschaftErg (Vorlage 123): Wahl eines Teilnehmers aus einer Namensliste; 1 "OK", 2 "Abbrechen".
// Escape und der Schließknopf enden in den ersten beiden mit DialogAbbruch::Abgebrochen: nichts eingetragen,
// anders als ein Klick auf "Offen".
// Die Ansicht legt den Dialog auf ihrem Stapel an, setzt die öffentlichen Felder, ruft DoModal mit ihrem
// Fenster als Besitzer und liest die Felder nach dem Ergebnis zurück. Die Dialoge fassen weder Dokument
// noch Spiel an; das Ergebnis ins Spiel zu schreiben ist Sache der Ansicht.
#pragma once

#include "app/dialogs/DialogAbbruch.h"
#include "app/shell/kinds/ErgebnisWeg.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/base/KvXGdiObjekt.h"
#include "gantrel/window/KvButton.h"
#include "gantrel/window/KvComboBox.h"
#include "gantrel/window/KvDialog.h"
#include "gantrel/window/KvEdit.h"
#include "gantrel/window/KvStatic.h"

#include <functional>

// Die beiden Ergebnisfelder der Vorlagen 112 und 130 mit ihren "+" und "-" (dieselben Nummern in beiden)
// und der Unterklasse, die beim Klick den ganzen Text markiert.
class ErgebnisFelder {
public:
    ~ErgebnisFelder();
    void Binde(KvDialog& dialog, int heim, int gast);
    void Loese();
    void Schreibe(int tore1, int tore2);
    // Bedient ein "+" oder "-": true, wenn id einer der vier Knöpfe war; der neue Wert steht dann im Feld
    // und in tore1 oder tore2.
    bool PlusMinus(int id, int& tore1, int& tore2);

    KvEdit Heim;
    KvEdit Gast;

private:
    void EntferneMarkierung();
};

class DialogErgebnis : public KvDialog {
public:
    static constexpr int ErgebnisAktiv = 5039;
    // Wie der Dialog endete, wenn er überhaupt aufging: IDCANCEL ("Offen") oder eine Eingabe. Ein Dialog, der
    // nicht entstand (-1) oder abgebrochen wurde (Escape, Schließknopf), ändert nichts, auch nicht wie
    // "Offen".
    static bool Beendet(INT_PTR ende) { return ende == IDOK || ende == IDCANCEL || ende == ErgebnisAktiv; }

    explicit DialogErgebnis(unsigned int vorlage);
    ~DialogErgebnis() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    HBRUSH OnCtColorStatic(HDC hdc, HWND hwnd) override;
    HBRUSH OnCtColorEdit(HDC hdc, HWND hwnd) override;
    HBRUSH OnCtColorDlg(HDC hdc, HWND hwnd) override;
    void OnDestroy() override;
    long long OnShowWindow(int zeigen, unsigned long status) override;
    void OnUpdateData() override;
    long long OnInitDialog(LPARAM lParam) override;
    INT_PTR OnDialogProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    int Tore1 = 0;
    int Tore2 = 0;
    bool Fertig = false;
    bool Aktiv = false;
    bool OhneAktiv = false; // "Aktiv" verschwindet, "Offen" heißt "Abbruch"
    KvStringW Bezeichnung;  // steht links neben jedem Ergebnisfeld
    KvStringW Name1;
    KvStringW Name2;
    HBITMAP Bild1 = nullptr; // gehören dem Aufrufer
    HBITMAP Bild2 = nullptr;

private:
    HBRUSH Farbe(HDC hdc);
    void LiesFelder();

    KvXBrush m_Hintergrund;
    ErgebnisFelder m_Tore;
    KvStatic m_Name1;
    KvStatic m_Name2;
    KvStatic m_Bild1;
    KvStatic m_Bild2;
    KvButton m_Aktiv;
    KvButton m_Offen;
    DialogAbbruch m_Abbruch;
};

class DialogErghrr : public KvDialog {
public:
    static constexpr int ErgebnisLos = 0;
    static constexpr int ErgebnisAktiv = 5039;
    static bool Beendet(INT_PTR ende) {
        return ende == IDOK || ende == IDCANCEL || ende == ErgebnisAktiv || ende == ErgebnisLos;
    }

    explicit DialogErghrr(unsigned int vorlage);
    ~DialogErghrr() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    void OnDestroy() override;
    long long OnInitDialog(LPARAM lParam) override;
    INT_PTR OnDialogProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    KvStringW Name1;
    KvStringW Name2;
    KvStringW Sieger; // nach Entscheidung oder Los der Name des Siegers
    int Tore1 = 0;
    int Tore2 = 0;
    bool Normal = true; // bleibt immer gesetzt; Aufrufer prüfen Aktiv, Entscheidung, Los zuerst
    bool Entscheidung = false;
    bool Los = false;
    bool Fertig = false;
    bool Aktiv = false;
    bool Zusatzergebnis = false;   // verlangt zwei weitere Ergebnisse, die der Dialog nicht hat
    bool OhneEntscheidung = false; // nur normales Ergebnis, "Offen" und "Aktiv"
    // Was ein fertiges Spiel hält, wählt der Dialog beim Öffnen vor: die Art (ein Optionsfeld) und beim Los
    // den Sieger (1 Heim, 2 Gast; 0 keiner). "Fertig" ohne neue Eingabe gibt dann dasselbe zurück.
    int VorwahlArt = 0; // 0: "normales Ergebnis"; sonst IDC_HRR_ENTSCHEIDUNG oder IDC_HRR_LOS
    int VorwahlSieger = 0;
    HBITMAP Bild1 = nullptr;
    HBITMAP Bild2 = nullptr;

private:
    void WaehleArt(int art);
    bool Fertigstellen();
    void Melde(const wchar_t* text, const wchar_t* titel);

    ErgebnisFelder m_Tore;
    KvStatic m_Name1;
    KvStatic m_Name2;
    KvStatic m_Bild1;
    KvStatic m_Bild2;
    KvButton m_Normal;
    KvButton m_Entscheidung;
    KvButton m_Los;
    KvButton m_Sieger1;
    KvButton m_Sieger2;
    DialogAbbruch m_Abbruch;
};

class DialogMannschaftErg : public KvDialog {
public:
    DialogMannschaftErg();
    ~DialogMannschaftErg() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    void OnDestroy() override;
    long long OnShowWindow(int zeigen, unsigned long status) override;
    long long OnInitDialog(LPARAM lParam) override;

    int Auswahl = -1;             // Index in Namen; -1 ohne Wahl
    KvArray<KvStringW> Namen{20}; // in der Reihenfolge des Aufrufers

private:
    KvComboBox m_Namen;
};

struct Partie;

// Was der Ergebnisdialog für ein Spiel zurückgab.
struct SpielErgebnis {
    bool Beendet = false; // false: der Dialog ging nicht auf, es gilt nichts
    int ToreHeim = 0;
    int ToreGast = 0;
    bool Fertig = false;
    bool Aktiv = false;
};

// Fragt das Ergebnis eines Spiels zweier Teilnehmer im Dialog 112 über besitzer, gefüllt mit Namen, Logos und
// Toren des Spiels; einheit steht neben den Feldern. Das Spiel bleibt, wie es ist.
SpielErgebnis FrageSpielErgebnis(HWND besitzer, const KvStringW& einheit, const Partie& p);
// Derselbe Dialog, bis die Art das Ergebnis annimmt: zuerst mit dem Stand in e (was das Spiel hält), nach
// einer Ablehnung (verweigert(e) true; die Art hat gemeldet) mit dem Getippten. Wie er endete, als
// ergebnisweg::Ende.
ergebnisweg::Ende
FrageSpielErgebnisBisAngenommen(HWND besitzer, const KvStringW& einheit, const Partie& p, SpielErgebnis& e,
                                const std::function<bool(const SpielErgebnis&)>& verweigert);
// "Die Partie ist schon fertig ...": true bei "Ja".
bool FragePartieAendern(HWND besitzer);

struct Teilnehmer;

// Was der Dialog 130 für einen Satz zurückgab: "Offen", "Aktiv" (läuft), "Fertig" mit einem Sieger, oder
// nichts davon (der Dialog ging nicht auf oder wurde mit Escape oder dem Schließknopf verlassen).
struct SatzErgebnis {
    enum Art { Keine, Offen, Laeuft, Fertig };
    Art Stand = Keine;
    int PunkteHeim = 0;
    int PunkteGast = 0;
};

// Fragt einen Satz zweier Teilnehmer im Dialog 130 ohne Entscheidung und Los über besitzer, gefüllt mit Namen,
// Logos und den Punkten des Satzes. "Fertig" mit gleichen Punkten meldet "Ergebnisse gleich" und fragt neu.
SatzErgebnis FrageSatzErgebnis(HWND besitzer, const Teilnehmer& heim, const Teilnehmer& gast, int punkteHeim,
                               int punkteGast);
