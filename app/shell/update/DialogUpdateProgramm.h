// DialogUpdateProgramm: der Textbetrachter der Update- und Neuigkeitsprüfung (Vorlage 159). Er zeigt den
// Text, den der Aufrufer vorher setzt, schreibgeschützt in einem Rich-Edit-Feld: Wörter zwischen "<b>" und
// "</b>" fett (ohne die Marken), erkannte Verweise anklickbar. Nur Webadressen (http und https) gehen an die
// Shell; andere Verweise (mailto:, file: ...) bleiben Text. Ergebnis 6 mit "OK", 2 über den Schließbefehl.
#pragma once

#include "gantrel/window/KvDialog.h"
#include "gantrel/window/KvRichEdit.h"

class DialogUpdateProgramm : public KvDialog {
public:
    static constexpr unsigned int Vorlage = 159;
    static constexpr int IdText = 5087;
    static constexpr int IdOk = 6;

    DialogUpdateProgramm();
    ~DialogUpdateProgramm() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    void OnDestroy() override;
    long long OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) override;
    long long OnInitDialog(LPARAM lParam) override;

    void SetText(const KvStringW& text) { m_Inhalt = text; }
    const KvStringW& GetText() const { return m_Inhalt; }
    KvRichEdit& GetTextFeld() { return m_Text; }

    // Macht im Feld fett, was zwischen "<b>" und "</b>" steht, und entfernt die Marken; Paare in
    // Textfolge, ohne Schachtelung. Ein "<b>" ohne späteres "</b>" beendet den Durchgang und bleibt stehen.
    static void SetzeFettMarken(KvRichEdit& feld);
    // Eine Webadresse, die an die Shell darf: "http://" oder "https://" (gleich welche Schreibung) mit
    // Inhalt, ohne Leer-, Steuer- und Anführungszeichen.
    static bool IstWebAdresse(const KvStringW& text);

protected:
    // Öffnet die Adresse mit der Shell ("open").
    virtual void OeffneVerweis(const KvStringW& adresse);

private:
    KvRichEdit m_Text;
    KvStringW m_Inhalt;
};
