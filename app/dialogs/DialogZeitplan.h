// DialogZeitplan: der modale Dialog "Zeitplan" (Vorlage 125), mit dem jede Turnierart Datum und Uhrzeit
// ihrer Spiele setzt. Er zeigt die Runden der Art, die Spiele der gewählten Runde (mehrfach markierbar),
// einen Monatskalender und ein Zeitfeld; "Anwenden" schreibt Datum und Uhrzeit in jedes markierte Spiel,
// "Importieren" liest Datum, Uhrzeit und Paarungen aus einer CSV-Datei (UTF-16LE mit Byte-Order-Mark).
//
// Was er liest und schreibt, geht allein über die ZeitplanQuelle der Art: er selbst schreibt kein Spiel und
// markiert kein Dokument. "Anwenden", ein Import und das Maskieren sind je eine Operation der Quelle, die das
// Dokument markiert und seinen Ansichten einmal meldet. Die Arten leiten ihren eigenen Dialog hiervon ab und
// geben ihm mit SetDokument die Quelle über ihrem Dokument.
#pragma once

#include "app/dialogs/ZeitplanQuelle.h"

#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvButton.h"
#include "gantrel/window/KvComboBox.h"
#include "gantrel/window/KvDateTimePicker.h"
#include "gantrel/window/KvDialog.h"
#include "gantrel/window/KvListBox.h"

#include <string>
#include <vector>

class KvFile;

class DialogZeitplan : public KvDialog {
public:
    DialogZeitplan();
    ~DialogZeitplan() override;

    long long OnInitDialog(LPARAM lParam) override;
    long long OnCommand(int id, int code, HWND steuerelement) override;
    void OnDestroy() override;

    // Die Quelle gehört dem Aufrufer und lebt, bis der Dialog zu ist.
    void SetQuelle(ZeitplanQuelle* quelle) { m_pQuelle = quelle; }

    // Der Text einer Zeile der Spielliste.
    static KvStringW ZeilenText(const ZeitplanZeile& zeile);

    // Was der Import einer Datei ergab (ohne Fenster prüfbar).
    struct ImportErgebnis {
        int Geschrieben = 0;           // Spiele, deren Anstoß gesetzt wurde
        std::vector<int> FehlerZeilen; // Zeilen mit gefundenem Spiel, aber unlesbarem Datum oder Zeit
        std::wstring Abbruch;          // Grund, aus dem der Import vorzeitig endete (leer: keiner)
    };
    // Liest den Text (ohne Byte-Order-Mark) nach den Regeln der Quelle und gibt die Anstöße in einem an
    // SetzeAnstoesse der Quelle.
    static ImportErgebnis ImportiereText(ZeitplanQuelle& quelle, const std::wstring& text);

protected:
    void FuelleListe(bool beimOeffnen);
    // "Importieren" nur, wo die Quelle für den gewählten Eintrag importiert.
    void GibImportFrei();
    void WendeAn();
    // "Ausmaskieren" und "Einmaskieren" für die markierten Zeilen (nur Quellen, die maskieren können).
    void Maskiere(bool maskieren);
    void Importiere();
    // Liest die gewählte Datei ganz; meldet selbst, was nicht geht.
    bool LeseImportDatei(const KvStringW& pfad, unsigned long maxBytes, std::wstring& text);
    // Dasselbe für die schon offene Datei; sie ist danach geschlossen.
    bool LeseImportDatei(KvFile& datei, unsigned long maxBytes, std::wstring& text);

    ZeitplanQuelle* m_pQuelle = nullptr;
    KvComboBox m_Runde;
    KvButton m_Anwenden;
    KvListBox m_Partien;
    KvDateTimePicker m_Zeit;
    KvMonthCalandar m_Kalender;
};

// Der Dialog einer Art mit ihrer Quelle: SetDokument gibt der Quelle das Dokument; ohne eins bleibt er leer.
template <class Quelle>
class DialogZeitplanMit : public DialogZeitplan {
public:
    template <class Dok>
    void SetDokument(Dok* dok) {
        m_Quelle.SetDokument(dok);
        SetQuelle(dok ? &m_Quelle : nullptr);
    }

private:
    Quelle m_Quelle;
};
