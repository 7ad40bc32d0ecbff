// JgJTabAnsicht und JgJErgebnis: die Reiter von Jeder gegen Jeden. Der erste Reiter "JgJ Runden" trägt den
// Rundenplan (JgjPhasenAnsicht, gehört dem Rahmen), jeder weitere eine Ergebnisliste eines Teilnehmers
// (JgJErgebnis, gehört dem Reitercontainer und geht mit dem Schließknopf ihres Reiters).
//
// JgJErgebnis zeigt alle Spiele des Teilnehmers in Planfolge mit Datum, Mannschaften, Ergebnis und einem
// farbigen Rahmen für Sieg, Remis oder Niederlage, gefiltert nach Heim/Auswärts und Hin-/Rückrunde, und
// markiert auf Wunsch einen anderen Teilnehmer. Gedruckt werden 28 Spiele je Seite.
#pragma once

#include "app/modes/roundrobin/JgjPhasenAnsicht.h"
#include "app/shell/views/ErgebnisListe.h"

#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvAnsicht.h"
#include "gantrel/window/KvButton.h"
#include "gantrel/window/KvComboBox.h"
#include "gantrel/window/KvFensterTab.h"

#include <objidl.h>
#include <gdiplus.h>

#include <memory>
#include <vector>

class JgjPhasenAnsicht;
class JgJTurnierDok;
struct Partie;
struct Teilnehmer;

class JgJErgebnis : public KvAnsicht {
public:
    static constexpr unsigned Id = 49115;
    static constexpr unsigned MarkierWahl = 5022;
    static constexpr unsigned GruppeArt = 49118;
    static constexpr unsigned KnopfHeim = 49119;
    static constexpr unsigned KnopfAuswaerts = 49120;
    static constexpr unsigned KnopfHeimAuswaerts = 49121;
    static constexpr unsigned GruppeRunde = 49122;
    static constexpr unsigned KnopfHinrunde = 49123;
    static constexpr unsigned KnopfRueckrunde = 49124;
    static constexpr unsigned KnopfHinRueckrunde = 49125;
    static constexpr int ProSeite = 28;

    explicit JgJErgebnis(JgJTurnierDok& dok);
    ~JgJErgebnis() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnCreate(CREATESTRUCTW* cs) override;
    void OnDestroy() override;
    long long OnEraseBkGnd(HDC hdc) override;
    void OnUpdate() override;
    int OnStartDrucken(ZeichenDC* dc, tag_pi* pi) override;
    int OnSetDC(ZeichenDC* dc, tag_pi* pi) override;
    int OnDrucken(ZeichenDC* dc, tag_pi* pi) override;
    int ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                     RECT* clip) override;
    long long WM_Paint(HWND hwnd) override;

    // Vor dem Anlegen des Fensters.
    void SetTeilnehmer(Teilnehmer* teilnehmer) { m_pTeilnehmer = teilnehmer; }
    Teilnehmer* GetTeilnehmer() const { return m_pTeilnehmer; }
    void GibRessourcenFrei();

    // Die Spiele, die die Filter jetzt zeigen, in Planfolge.
    std::vector<Partie*> GezeigteSpiele() const;
    int GetAnzahlSpiele() const { return static_cast<int>(m_Spiele.size()); }
    const KvStringW& GetMarkiert() const { return m_Markiert; }
    bool IstMarkiert() const { return m_IstMarkiert; }

private:
    void BeschreibeListe(const std::vector<Partie*>& spiele, bool papier, ergebnisliste::Liste& liste,
                         std::vector<ergebnisliste::Zeile>& zeilen) const;

    JgJTurnierDok& m_Dok;
    Teilnehmer* m_pTeilnehmer = nullptr;
    std::vector<Partie*> m_Spiele;
    int m_Modus = -1;
    CFenster* m_pRahmen = nullptr;
    ergebnisliste::Platten m_Platten;
    KvComboBox m_Wahl;
    KvButton m_Knoepfe[8];
    bool m_NurHeim = false;
    bool m_NurAuswaerts = false;
    bool m_Alle = true;
    bool m_NurHinrunde = false;
    bool m_NurRueckrunde = false;
    bool m_BeideHaelften = false;
    KvStringW m_Markiert;
    bool m_IstMarkiert = false;
};

class JgJTabAnsicht : public KvFensterTab, public JgjPlanWirt {
public:
    static constexpr unsigned Id = 49114;

    // Die Farbe der Reiterleiste aus der des gemeinsamen Grundpinsels.
    static COLORREF LeistenFarbe(const Gdiplus::Color& grund);

    explicit JgJTabAnsicht(JgJTurnierDok& dok);
    ~JgJTabAnsicht() override;

    long long OnCreate(CREATESTRUCTW* cs) override;
    long long OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) override;

    // Legt die Ergebnisliste eines Teilnehmers als Reiter an (Schließknopf, Daten 0); null, wenn das Fenster
    // nicht entsteht.
    JgJErgebnis* NeuerErgebnisReiter(JgJTurnierDok& dok, Teilnehmer& teilnehmer);
    // Der Rundenplan als erster Reiter (Daten 1); er gehört weiter seinem Anleger.
    void NimmPlan(JgjPhasenAnsicht& plan, const wchar_t* reiter);
    // Wirt des Rundenplans. "&Ergebnisse Tln anzeigen": Teilnehmer wählen, seinen Reiter zeigen oder
    // anlegen.
    void ZeigeErgebnisseTln() override;
    // Der Rundenplan, wenn sein Reiter gewählt ist.
    JgjPhasenAnsicht* AktiveSeite();
    void EntferneSeite(JgjPhasenAnsicht& seite) override;
    void AktualisiereAktive() override;
    // Die Namen aller Reiter außer dem Rundenplan, für die Seitendatei.
    KvArray<KvStringW> ReiterNamen();

private:
    JgJTurnierDok& m_Dok;
    JgjPhasenAnsicht* m_pPlan = nullptr;
    std::vector<std::unique_ptr<JgJErgebnis>> m_Ergebnisse;
};
