// EishockeyGrpPhasenAnsicht: die Spiele einer Eishockey-Gruppe als Spalte von Spielkästen nach Anstoß, eine
// Seite je Gruppe im Reitercontainer. Sie teilt mit den Seiten der Eishockeyarten (EishockeySeite) Zeichnen,
// Torliste, Ergebnisdialog und Kontextmenü; die Paarungen stehen fest, es gibt keine Namenswahl und keinen
// Abgleich. Ein Klick auf den Stand oder einen Namen öffnet den Ergebnisdialog, der Torknopf klappt die Tore
// auf, das Kontextmenü tauscht Heim und Gast und weist Logos zu.
#pragma once

#include "app/dialogs/SuchDialoge.h"
#include "app/shell/views/EishockeySeite.h"
#include "app/shell/views/ReiterWahl.h"

class EishockeyGruppeDok;

class EishockeyGrpPhasenAnsicht : public EishockeySeite, public AktiveAnsicht {
public:
    static constexpr unsigned Id = 49105;
    static constexpr int KopfHoehe = 40; // ein leeres Band über den Spielen

    EishockeyGrpPhasenAnsicht(EishockeyGruppeDok& dok, AnsichtsRahmen& rahmen);
    ~EishockeyGrpPhasenAnsicht() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnCreate(CREATESTRUCTW* cs) override;
    void OnDestroy() override;
    long long OnLButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnRButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnMouseMove(unsigned long long tasten, short x, short y) override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;
    long long WM_Paint(HWND hwnd) override;
    long long WndProc(unsigned int message, unsigned long long wParam, long long lParam) override;
    TurnierDokument& SeitenDokument() const override;
    bool LiveAktiv() const override { return false; }
    // "Zeitplan Partien" des Menüs, solange diese Gruppe gewählt ist: der Zeitplan der Gruppen über ihr.
    bool BefehlAlsAktive(int id) override;

    // Legt die Spiele der Gruppe nach Anstoß aus; Spiele ohne Namen bekommen keinen Platz.
    void LegeAus() override;
    void SetGruppe(int g) { m_Gruppe = g; }
    int GetGruppe() const { return m_Gruppe; }

    // Die Suche nach der Begegnung zweier Teilnehmer über alle Gruppen (ab der letzten Fundstelle); zeigen
    // wählt den Reiter der Gruppe des Treffers.
    void OeffneSuche();
    void Suche(const SuchAnfrage& anfrage);
    void SetzeZeigen(std::function<EishockeyGrpPhasenAnsicht*(int)> zeigen) { m_Zeigen = std::move(zeigen); }
    DialogOLDBSuchen& GetSuchDialog() { return m_Suche; }

private:
    EishockeyGruppeDok& m_Dok;
    void FrageErgebnis(int m);
    void KontextBefehl(int id);

    int m_Gruppe = 0;
    DialogOLDBSuchen m_Suche;
    int m_SuchGruppe = 0;
    int m_SuchSpiel = 0;
    std::function<EishockeyGrpPhasenAnsicht*(int)> m_Zeigen;
};
