// Die Bearbeitungsdialoge des individuellen Plans: Teilnehmer (anlegen aus dem Teilnehmerspeicher,
// umbenennen, löschen, Tabellen zuordnen), ein Name in einer Zeile, Tabellen und Runden (anlegen,
// umbenennen, einfügen, löschen), die Zuordnung der Partien einer Runde zu den Tabellen und ein Spiel
// (Seiten, Zählen, Anstoß).
//
// Jeder Dialog ändert das Dokument nur über dessen Operationen; was eine Operation ablehnt, meldet der
// Dialog mit seinem Text und lässt die Listen, wie sie waren.
#pragma once

#include "app/dialogs/DialogTeilnehmer.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvButton.h"
#include "gantrel/window/KvComboBox.h"
#include "gantrel/window/KvDateTimePicker.h"
#include "gantrel/window/KvDialog.h"
#include "gantrel/window/KvEdit.h"
#include "gantrel/window/KvListBox.h"

#include <vector>

class IndividuellesTurnierDok;

// Ein Name in einer Zeile; Name ist vorher der alte, nach "OK" der neue.
class DialogIndivNameAendern : public KvDialog {
public:
    DialogIndivNameAendern();
    long long OnInitDialog(LPARAM lParam) override;
    long long OnCommand(int id, int code, HWND steuerelement) override;
    void OnDestroy() override;

    KvStringW Name;
    RECT Platz{600, 300, 600 + 444, 300 + 52}; // Bildschirm

private:
    KvEdit m_Name;
};

// Einen Namen aus einer Liste wählen oder frei tippen: 1 mit dem Namen, 2 mit leerem Namen, -1 ohne Liste.
class DialogTeilnehmerhinzu : public KvDialog {
public:
    DialogTeilnehmerhinzu();
    long long OnInitDialog(LPARAM lParam) override;
    long long OnCommand(int id, int code, HWND steuerelement) override;
    void OnDestroy() override;

    const std::vector<KvStringW>* Angebot = nullptr;
    KvStringW Gewaehlt;

private:
    KvEdit m_Name;
    KvListBox m_Liste;
};

class DialogIndivTeilnehmer : public DialogTeilnehmer {
public:
    // namen: die Namen des Teilnehmerspeichers, die "Neu anlegen" anbietet.
    DialogIndivTeilnehmer(IndividuellesTurnierDok* dok, std::vector<KvStringW> namen);
    long long OnInitDialog(LPARAM lParam) override;
    long long OnCommand(int id, int code, HWND steuerelement) override;

private:
    void Neu();
    void Aendern();
    void Loeschen();
    void ZuTabelle();
    void Entfernen();
    void FuelleReihen();
    void ZeigeAnzahl();
    void Zuruecksetzen(bool entfernenAuch);
    void Abschluss(bool entfernenAuch);
    std::vector<KvStringW> Gewaehlte(KvListBox& liste);

    IndividuellesTurnierDok* m_pDok;
    std::vector<KvStringW> m_Namen;
};

// Der Teilnehmerdialog mit den Namen des Teilnehmerspeichers der Anwendung (ohne Anwendung keine), modal.
void ZeigeTeilnehmerDialog(HWND besitzer, IndividuellesTurnierDok& dok);

// Tabellen oder die Runden der geltenden Art.
class DialogTabRunden : public KvDialog {
public:
    enum class Art { Tabellen, Runden };
    DialogTabRunden(IndividuellesTurnierDok* dok, Art art);
    long long OnInitDialog(LPARAM lParam) override;
    long long OnCommand(int id, int code, HWND steuerelement) override;
    void OnDestroy() override;

private:
    void Fuelle();
    void Sperre(bool anlegen, bool aendern, bool insert);
    void Anlegen(bool einfuegen);
    void Aendern();
    void Loeschen();
    int Anzahl() const;
    KvStringW NameVon(int i) const;

    IndividuellesTurnierDok* m_pDok;
    Art m_Art;
    int m_Umbenennen = -1; // der Eintrag, der nach "Ändern" einen neuen Namen bekommt
    KvEdit m_Name;
    KvListBox m_Liste;
    KvButton m_Loeschen, m_Anlegen, m_Aendern, m_Insert;
};

// Spiele einer Runde, die in den Tabellen zählen, und solche, die nicht zählen.
class DialogPartie2Tabelle : public KvDialog {
public:
    explicit DialogPartie2Tabelle(IndividuellesTurnierDok* dok);
    long long OnInitDialog(LPARAM lParam) override;
    long long OnCommand(int id, int code, HWND steuerelement) override;
    void OnDestroy() override;

private:
    void Fuelle(bool mitNummer);
    void Verschiebe(KvListBox& von, bool zaehlt);

    IndividuellesTurnierDok* m_pDok;
    KvListBox m_Relevant, m_NichtRelevant;
    KvComboBox m_Runde;
    KvButton m_Heraus, m_Hinein;
};

// Die Seiten, "zählt in den Tabellen" und der Anstoß eines Spiels. Der Aufrufer setzt die Felder, DoModal gibt
// 1 ("OK", neu: "Hinzu") mit den gewählten Werten, 2 ("Abbruch", neu: "Fertig") mit leeren Namen und ohne
// Zählen, -1 ohne Dokument. Wer auf einer Seite steht, fehlt in der Liste der anderen.
class DialogPartiebearbeiten : public KvDialog {
public:
    DialogPartiebearbeiten();
    void SetDokument(const IndividuellesTurnierDok* dok) { m_pDok = dok; }
    long long OnInitDialog(LPARAM lParam) override;
    long long OnCommand(int id, int code, HWND steuerelement) override;
    void OnDestroy() override;

    bool Zaehlt = true;
    bool NeuePartie = false;
    KvStringW Heim, Gast;
    SYSTEMTIME Anstoss{}; // Jahr, Monat, Tag, Stunde, Minute

private:
    // Füllt liste mit allen Teilnehmern außer ohne und wählt ihren bisherigen Text wieder.
    void FuelleOhne(KvComboBox& liste, const KvStringW& ohne);
    static KvStringW Gewaehlt(KvComboBox& liste);

    KvComboBox m_Heim, m_Gast;
    KvButton m_Zaehlt;
    KvDateTimePicker m_Zeit;
    KvMonthCalandar m_Kalender;
    const IndividuellesTurnierDok* m_pDok = nullptr;
};
