// KOAnsicht: die Ansicht eines K.-o.-Baums (einfach oder doppelt, auch als K.-o.-Phase). Links stehen die
// Namensfelder der Teilnehmer, rechts die Spiele in Spalten, im Doppel-K.-o. darunter die Verliererrunde.
// Ein Klick auf ein Namensfeld legt das Eingabefeld darüber (Enter übernimmt und springt weiter), ein Klick
// auf ein Spiel eines gestarteten Baums öffnet den Ergebnisdialog. Das Menü "&KO Option" startet den Baum
// und öffnet Zeitplan, Sprungdialog, Ergebnislisten (mehrere) und die Rangliste (eine).
//
// Gezeichnet wird in Zeichenkoordinaten, die die Kästen in Teilnehmern und Spielen tragen; Mausklicks werden
// mit der Rollposition dorthin umgerechnet. Die Listenfenster gehören der Ansicht und gehen mit ihr.
#pragma once

#include "app/shell/kinds/ErgebnisWeg.h"
#include "app/shell/views/NamensFeld.h"

#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvAnsicht.h"
#include "gantrel/window/KvMenue.h"

#include <objidl.h>
#include <gdiplus.h>

#include <memory>
#include <optional>
#include <vector>

class KOErgebnisse;
class KOTabelle;
class KOTurnierDok;
struct KOPartie;

class KOAnsicht : public KvAnsicht {
public:
    static constexpr unsigned Id = 49110;
    static constexpr unsigned NamensFeldId = 49103;
    static constexpr int KopfHoehe = 30;
    // Ein getroffenes Spiel: seine Nummer im Dokument und das Spiel selbst (nie null).
    struct PartieTreffer {
        int Nummer = -1;
        KOPartie* Partie = nullptr;
    };

    explicit KOAnsicht(KOTurnierDok& dok);
    ~KOAnsicht() override;
    KOAnsicht(const KOAnsicht&) = delete;
    KOAnsicht& operator=(const KOAnsicht&) = delete;

    long long OnClose() override;
    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnCreate(CREATESTRUCTW* cs) override;
    HBRUSH OnCtColorEdit(HDC hdc, HWND hwnd) override;
    void OnDestroy() override;
    long long OnEraseBkGnd(HDC hdc) override;
    long long OnLButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnRButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnMouseMove(unsigned long long tasten, short x, short y) override;
    long long OnParentNotify(unsigned int ereignis, int kindId, HWND kind) override;
    int ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                     RECT* clip) override;
    long long WM_Paint(HWND hwnd) override;

    // "Start" im Menü des Rahmens abgehakt und grau, sobald der Baum läuft (auch nach dem Öffnen).
    void ZeigeStartZustand();
    // Rollt zu Spiel m und rahmt es rot, bis zum nächsten Neuzeichnen.
    void SpringeZuPartie(int m);
    // Die Ergebniseingabe für Spiel m, wie nach einem Klick darauf.
    void ErgebnisEingabe(const PartieTreffer& treffer);
    // Zeichnet den Baum in g (Zeichenkoordinaten); sichtbar ist der Ausschnitt, an dessen oberem Rand die
    // Spaltenköpfe stehen.
    void ZeichneBaum(Gdiplus::Graphics& g, const Gdiplus::RectF& sichtbar);
    int GetSpaltenZahl() const;
    // Der Kopf der Spalte i (ab 0) von spalten: im einfachen Baum heißen die letzten vier "Finale",
    // "Halbfinale", "Viertelfinale", "Achtelfinale", sonst "Runde %d".
    static KvStringW SpaltenKopf(bool doppelt, int spalten, int i);

    NamensFeld& GetNamensFeld() { return m_Namen; }
    int GetHoverTeilnehmer() const { return m_Hover; }
    size_t GetAnzahlErgebnisFenster() const { return m_Ergebnisse.size(); }
    KOErgebnisse* GetErgebnisFenster(size_t i) const;
    KOTabelle* GetTabelle() const { return m_pTabelle.get(); }

    // Trefferprüfung in Zeichenkoordinaten: erster Teilnehmer, dessen Namensfeld den Punkt enthält (-1 ohne
    // Treffer), und erstes Spiel, dessen Kasten (230 x 60 ab der linken oberen Ecke) ihn enthält.
    static int FindeTeilnehmerBeiPunkt(KOTurnierDok& dok, float x, float y);
    static std::optional<PartieTreffer> FindePartieBeiPunkt(KOTurnierDok& dok, float x, float y);
    // Der Teilnehmer dieses Namens (an den Enden ohne Leerzeichen verglichen); -1 ohne.
    static int FindeTeilnehmer(const KOTurnierDok& dok, const KvStringW& name);

private:
    struct ErgebnisFenster {
        std::unique_ptr<KOErgebnisse> Fenster;
        HWND Hwnd;
    };

    // Was im Ergebnisdialog stand, als er mit einer Eingabe endete.
    struct ErgebnisWahl {
        int Tore1 = 0;
        int Tore2 = 0;
        bool Aktiv = false;
    };

    void Aufraeumen();
    // Der Ergebnisdialog für Spiel m, gefüllt mit dem, was das Spiel hält; lehnt das Dokument die Eingabe
    // ab, kommt er mit dem Getippten wieder, bis es sie nähme oder der Benutzer ohne Eingabe geht.
    ergebnisweg::Ende FrageErgebnis(KOTurnierDok& dok, int m, ErgebnisWahl& wahl);
    POINT Zeichenpunkt(POINT client);
    void NeuZeichnen();
    void Melde(const wchar_t* text, const wchar_t* titel, unsigned typ);
    bool StartAbgehakt() const;
    void Starte();
    // Übernimmt den Namen für Teilnehmer i; false, wenn er doppelt ist (Meldung, der Teilnehmer bleibt leer).
    bool SpeichereName(int i, const KvStringW& name);
    void NamensEingabe();
    void LegeFeldAuf(int i);
    void ZeigeTabelle();
    void OeffneErgebnisse();
    void ZeichneErgebnisseNeu();
    void LogoBefehl(int id);
    // Gezeichnet wird nur, was in den sichtbaren Ausschnitt reicht.
    void ZeichneTeilnehmer(Gdiplus::Graphics& g, const Gdiplus::RectF& sichtbar);
    void ZeichneSpiel(Gdiplus::Graphics& g, int m, bool doppelt, const Gdiplus::RectF& sichtbar);
    void ZeichneLogo(Gdiplus::Graphics& g, int teilnehmer, float x, float y);

    KOTurnierDok& m_Dok;
    CFenster* m_pRahmen = nullptr; // solange das Fenster steht
    NamensFeld m_Namen;
    std::vector<ErgebnisFenster> m_Ergebnisse;
    // Geschlossene Listen: ihr Objekt lebt noch bis zum nächsten Befehl, weil es gerade zerstört wird.
    std::vector<std::unique_ptr<KOErgebnisse>> m_Abgelegt;
    std::unique_ptr<KOTabelle> m_pTabelle;
    KvMenue m_Kontext;
    std::unique_ptr<Gdiplus::SolidBrush> m_pHintergrund;
    std::unique_ptr<Gdiplus::SolidBrush> m_pHover;
    std::unique_ptr<Gdiplus::Bitmap> m_pSpielBild;
    std::unique_ptr<Gdiplus::Bitmap> m_pNamenBild;
    bool m_HoverA = false;
    bool m_HoverB = false;
    int m_Hover = -1;
    int m_KontextPartie = -1;
    int m_KontextTeilnehmer = -1;
    float m_Massstab = 1.0f;
};
