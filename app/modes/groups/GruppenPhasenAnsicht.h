// GruppenPhasenAnsicht: die Seite einer Gruppe im Reitercontainer. Ihre Spiele stehen als Spalte von
// Spielkästen nach Anstoß untereinander, jedes mit aufklappbarer Torliste. Ein Klick auf ein Spiel fragt das
// Ergebnis, die Knöpfe im Torkasten nehmen Tore auf, ändern und löschen sie; die rechte Maustaste tauscht Heim
// und Gast oder weist Logos zu. Die Seite beantwortet auch den Suchdialog des Menüs ("Suchen").
//
// Was der Benutzer ändert, geht als ein Schritt an das Dokument; die Seite beobachtet es und legt neu aus.
#pragma once

#include "app/dialogs/SuchDialoge.h"
#include "app/shell/kinds/DokumentBeobachter.h"
#include "app/shell/views/SeitenWirt.h"
#include "app/shell/views/SpieltagSeite.h"

#include "gantrel/base/KvRect.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvMenue.h"

class AnsichtsRahmen;
class GruppenTurnierDok;
struct Partie;

class GruppenPhasenAnsicht : public SpieltagSeite<Partie>, public DokumentBeobachter {
public:
    static constexpr unsigned Id = 49105;
    static constexpr int KopfHoehe = 40;
    static constexpr const wchar_t* AllesGespielt = L"Alle Partien der Gruppenphase wurden gespielt!";

    // wirt: der Container, der die Seite trägt (er zeigt die Gruppe eines Suchtreffers); null ohne.
    GruppenPhasenAnsicht(GruppenTurnierDok& dok, AnsichtsRahmen& rahmen,
                         seitenwirt::Zeigen<GruppenPhasenAnsicht>* wirt);
    ~GruppenPhasenAnsicht() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnCreate(CREATESTRUCTW* cs) override;
    void OnDestroy() override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;
    long long WndProc(unsigned int message, unsigned long long wParam, long long lParam) override;
    long long WM_Paint(HWND hwnd) override;
    void DokumentGeaendert(unsigned was) override;

    // Die Gruppe der Seite; der Container setzt sie vor dem Anlegen.
    void SetGruppe(int g) { m_Gruppe = g; }
    int GetGruppe() const { return m_Gruppe; }
    // Legt die Spiele der Gruppe nach Anstoß aus und schreibt die Zeichengröße ins Dokument.
    void PositioniereGruppe();
    // Legt aus, setzt den Rollbereich und zeichnet neu.
    void Aktualisiere();
    // Der Suchdialog des Menüs, gefüllt mit allen Namen der Tabellen; die Seite beantwortet ihn.
    void OeffneSuche();
    DialogOLDBSuchen& GetSuchDialog() { return m_Suche; }
    int GetSuchposition() const { return m_Suchposition; }
    // Die Statuszeile eines Spiels: mit bekanntem Anstoß "TT.MM.JJJJ - hh:mm - Partie", dann der Zustand.
    static KvStringW Statuszeile(const Partie& p);
    // Ihr Anfang ohne die Zustandswörter: nach ihm wird die Zeile mittig gesetzt.
    static KvStringW StatusAnfang(const Partie& p);

protected:
    bool Bereit() const override;
    Treffer Triff(const KvPoint& punkt) override;
    void FuerJedenKnopf(const std::function<void(Partie&)>& f) override;
    // Das Live-Bild blinkt nur, solange der Abgleich der Gruppen läuft.
    bool LiveAktiv() const override;
    bool Gesperrt() override;
    // Während des Abgleichs ändert nur der Dienst die Spiele; aufklappen bleibt erlaubt.
    bool KlickGesperrt(Zone zone) override { return zone != Zone::Umschalter && Gesperrt(); }
    void FrageErgebnis(Partie& spiel) override;
    void SchalteTorliste(Partie& spiel) override;
    void NeuesTor(Partie& spiel, int seite) override;
    void LoescheTor(Partie& spiel, int tor) override;
    void AendereTor(Partie& spiel, int tor) override;
    void ZeigeKontext(const POINT& client) override;

private:
    Partie* Spiel(int i) const;
    void KontextBefehl(int id);
    void Suche(const wchar_t* name, bool vonAnfang);
    void GibRessourcenFrei();
    // Solange der Abgleich läuft, sind keine Änderungen möglich: true (und dem Besitzer gesagt), wenn er läuft.
    static bool LiveSperre(HWND besitzer, const GruppenTurnierDok& dok);

    GruppenTurnierDok& m_Dok;
    AnsichtsRahmen& m_Rahmen;
    seitenwirt::Zeigen<GruppenPhasenAnsicht>* const m_pWirt;
    int m_Gruppe = -1;
    CFenster* m_pRahmenFenster = nullptr; // solange das Fenster steht
    KvMenue m_Kontextmenue;
    KvPoint m_Kontextpunkt;
    DialogOLDBSuchen m_Suche;
    int m_Suchposition = 0;
};
