// JgjPhasenAnsicht: der Rundenplan von Jeder gegen Jeden. Sie zeigt einen Spieltag als Spalte von
// Spielkästen, blättert mit "weiter", "zurück" und der Rundenwahl, lässt in offenen Spielen die Teilnehmer
// wählen, Ergebnisse und Tore per Klick eintragen, und treibt mit zwei Zeitgebern den Live-Abgleich mit
// OpenligaDB. Gedruckt wird ein Spieltag je Seite (JgjPhasenAnsichtZeichnen.cpp).
//
// Die Kästen legt PositioniereRunde in die Spielrecords; Zeichnen und Trefferprüfung lesen dieselben
// Kästen in Inhaltskoordinaten (Client plus Rollposition).
//
// Was der Benutzer am Plan ändert, gibt die Ansicht als ein Schritt an das Dokument; sie beobachtet es und
// legt aus und zeichnet neu, wenn es eine Änderung meldet. Die angedockte Tabelle kennt sie nicht.
#pragma once

#include "app/dialogs/SuchDialoge.h"
#include "app/openliga/LiveSteuerung.h"
#include "app/resources/JgJAnsichtenIds.h"
#include "app/shell/kinds/DokumentBeobachter.h"
#include "app/shell/views/RundenplanSteuerung.h"
#include "app/shell/views/SpieltagSeite.h"
#include "app/shell/views/SeitenWirt.h"

#include "gantrel/base/KvRect.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvButton.h"
#include "gantrel/window/KvComboBox.h"
#include "gantrel/window/KvMenue.h"

#include <objidl.h>
#include <gdiplus.h>

class JgJTurnierDok;
class JgjPhasenAnsicht;
struct Partie;

// Was der Rundenplan von seinem Reitercontainer braucht: seinen Reiter beim Gehen entfernen, die gewählte
// Seite neu auslegen, die Ergebnisse eines Teilnehmers zeigen.
class JgjPlanWirt : public seitenwirt::Abgang<JgjPhasenAnsicht>,
                    public seitenwirt::Auslegen,
                    public seitenwirt::ErgebnisseTln {};

class JgjPhasenAnsicht : public SpieltagSeite<Partie>,
                         public DokumentBeobachter,
                         private RundenplanSteuerung::Plan {
public:
    static constexpr unsigned Id = 49107;
    static constexpr unsigned KnopfWeiter = RundenplanSteuerung::KnopfWeiter;
    static constexpr unsigned KnopfZurueck = RundenplanSteuerung::KnopfZurueck;
    static constexpr unsigned RundenWahlId = RundenplanSteuerung::RundenWahlId;
    static constexpr unsigned TeilnehmerWahlId = RundenplanSteuerung::TeilnehmerWahlId;
    static constexpr int KopfHoehe = 120;
    static constexpr const wchar_t* NurOhneImport = L"solange Import altiv ist können keine Änderungen gemacht werden";
    static constexpr const wchar_t* FeldLoeschen = RundenplanSteuerung::FeldLoeschen;

    // wirt: der Reitercontainer, der den Plan trägt; null, wenn er allein steht.
    JgjPhasenAnsicht(JgJTurnierDok& dok, JgjPlanWirt* wirt);
    ~JgjPhasenAnsicht() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnCreate(CREATESTRUCTW* cs) override;
    void OnDestroy() override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;
    long long OnTimer(unsigned long long id) override;
    int OnStartDrucken(ZeichenDC* dc, tag_pi* pi) override;
    int OnDrucken(ZeichenDC* dc, tag_pi* pi) override;
    int OnInitDruckDialog(tag_pi* pi) override;
    long long WndProc(unsigned int message, unsigned long long wParam, long long lParam) override;
    long long WM_Paint(HWND hwnd) override;
    void DokumentGeaendert(unsigned was) override;

    // Legt den aktuellen Spieltag aus und schreibt die Zeichengröße ins Dokument.
    void PositioniereRunde();
    // Legt aus, setzt den Inhaltsbereich und zeichnet neu (der Reiter wurde aktiv, ein Import kam).
    void Aktualisiere() override;
    // Legt aus und setzt den Inhaltsbereich, ohne zu zeichnen: der Container zeichnet, was unter seinem Reiter
    // steht.
    void LegeAusUnterReiter();
    KvComboBox& GetTeilnehmerWahl() { return m_Steuerung.Teilnehmerauswahl; }
    KvComboBox& GetRundenWahl() { return m_Steuerung.Rundenauswahl; }
    DialogOLDBSuchen& GetSuchDialog() { return m_Suche; }
    int GetSuchposition() const { return m_Suchposition; }

protected:
    // Der Klickweg der gemeinsamen Spieltagseite über die Partien des Spieltags.
    bool Bereit() const override;
    Treffer Triff(const KvPoint& punkt) override;
    void FuerJedenKnopf(const std::function<void(Partie&)>& f) override;
    bool Gesperrt() override;
    int Kopf() const override { return KopfHoehe; }
    void VersteckeWahl() override { VersteckeTeilnehmerWahl(); }
    bool NamenWaehlbar(Partie& spiel) override;
    void KlickeNamensfeld(Partie& spiel, int seite) override;
    void FrageErgebnis(Partie& spiel) override;
    void SchalteTorliste(Partie& spiel) override;
    void NeuesTor(Partie& spiel, int seite) override;
    void LoescheTor(Partie& spiel, int tor) override;
    void AendereTor(Partie& spiel, int tor) override;
    void ZeigeKontext(const POINT& client) override;
    // Knöpfe und Wahllisten der Steuerung bleiben beim Rollen stehen.
    bool KinderRollenMit() const override { return false; }

private:
    void GibRessourcenFrei();
    void VersteckeTeilnehmerWahl();
    int AktuelleRunde() const override;
    void ZeigeRunde(int runde) override;
    void SetzeRunde(int runde) override;
    void AktualisiereBereich();
    void Melde(const wchar_t* text, const wchar_t* titel, unsigned typ = MB_OK);
    void WaehleTeilnehmer() override;
    void KontextBefehl(int id);
    void MenueBefehl(int id);
    void Suche(const wchar_t* name1, const wchar_t* name2, bool vonAnfang);
    void ImportiereDatei(bool spieltage);
    void SchalteLiveAbgleich();
    // Zeigt das Spiel mit diesem Index: sein Spieltag wird der aktuelle, das Bild rollt zu ihm.
    void RolleZuSpiel(int index);
    void AktualisiereReiter();

    DialogOLDBSuchen m_Suche;
    JgJTurnierDok& m_Dok;
    JgjPlanWirt* const m_pWirt;
    CFenster* m_pRahmen = nullptr; // solange das Fenster steht
    HWND m_hTab = nullptr;         // das Fenster des Reitercontainers: er lebt, solange es steht
    RundenplanSteuerung m_Steuerung;
    int m_Suchposition = 0;
    int m_Taktzaehler = 0;
    LiveSteuerung m_Live{ID_JGJ_OPENLIGA};
    KvMenue m_Kontextmenue;
    Partie* m_pKontextpartie = nullptr;
    KvPoint m_Kontextpunkt;
};
