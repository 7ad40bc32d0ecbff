// EishockeyRundenAnsicht: die Eishockey-K.-o.-Runden, eine Runde auf einmal: erst die Hinspiele, dann die
// Rückspiele oder in der letzten Runde das Spiel um Platz 3. Allein über dem Client-Bereich oder als Reiter
// "Runden" im Container der Gruppen bzw. der Ligaphase (ErzeugeEishockeyRundenSeite).
//
// Die Namen der ersten Runde werden an Ort und Stelle bearbeitet (und ins Rückspiel gespiegelt); die
// Teilnehmer späterer Runden wählt der Benutzer aus denen, die in der Runde noch nicht spielen. Ein
// unentschiedenes Gesamtergebnis nimmt das Dokument nicht an: der Ergebnisdialog kommt dann wieder. Die Seite
// teilt mit den Seiten der anderen Eishockeyarten (EishockeySeite) Knöpfe, Namenswahl, Kontextmenü, Torliste
// und Dialog.
#pragma once

#include "app/dialogs/SuchDialoge.h"
#include "app/openliga/LiveSteuerung.h"
#include "app/resources/EishockeyAnsichtenIds.h"
#include "app/shell/views/EishockeySeite.h"
#include "app/shell/views/ReiterWahl.h"

#include "gantrel/base/KvHandleHalter.h"
#include "gantrel/window/KvEdit.h"

#include <memory>

class EishockeyRundenDok;

class EishockeyRundenAnsicht : public EishockeySeite, public AktiveAnsicht {
public:
    static constexpr unsigned Id = 49138;
    static constexpr unsigned RundenWahlId = 49137;
    static constexpr unsigned EditId = 49103;
    static constexpr int EditEnter = 603;
    static constexpr int KopfHoehe = 120;

    EishockeyRundenAnsicht(EishockeyRundenDok& dok, AnsichtsRahmen& rahmen);
    ~EishockeyRundenAnsicht() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    // Unter dem Reiter "Runden" der Gruppen: deren "Zeitplan Partien" ist der Zeitplan der Runden.
    bool BefehlAlsAktive(int id) override;
    long long OnCreate(CREATESTRUCTW* cs) override;
    void OnDestroy() override;
    long long OnLButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnRButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnMouseMove(unsigned long long tasten, short x, short y) override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;
    long long WM_Paint(HWND hwnd) override;
    long long WndProc(unsigned int message, unsigned long long wParam, long long lParam) override;
    int ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                     RECT* clip) override;
    void DokumentGeaendert(unsigned was) override;
    TurnierDokument& SeitenDokument() const override;
    bool LiveAktiv() const override;

    // Legt die aktive Runde nach Anstoß aus: Hinspiele ab y 160, 80 tiefer die zweite Liste.
    void LegeAus() override;
    // Zeigt Runde r (ab 0); außerhalb bleibt die Runde.
    void ZeigeRunde(int r);
    EishockeyRundenDok& Runden() const { return m_Dok; }
    KvEdit& GetEdit() { return m_Edit; }
    KvComboBox& GetRundenWahl() { return m_RundenWahl; }
    void OeffneSuche();
    // Der Zeitplan-Dialog der Runden über dieser Ansicht; danach neu ausgelegt.
    void ZeigeZeitplan();
    void Suche(const SuchAnfrage& anfrage);

private:
    EishockeyRundenDok& m_Dok;
    void KlickeName(int m, int seite, const DelPartie& p);
    void BieteTeilnehmerAn(bool zweite, int m, int seite, const DelPartie& p);
    void WaehleTeilnehmer();
    void FrageErgebnis(bool zweite, int m);
    void UebernimmEdit();
    void VersteckeEdit();
    void KontextBefehl(int id);
    static LRESULT CALLBACK EditProzedur(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam, UINT_PTR kennung,
                                         DWORD_PTR daten);

    KvComboBox m_RundenWahl;
    KvEdit m_Edit;
    KvFontHalter m_Schrift;
    KvFontHalter m_EditSchrift;
    bool m_EditUnterklasse = false;
    // Was Edit und Namenswahl gerade besetzen.
    int m_EditSpiel = -1, m_EditSeite = 0;
    int m_WahlSpiel = -1, m_WahlSeite = 0;
    bool m_WahlZweite = false;
    DialogOLDBSuchen m_Suche;
    int m_SuchRunde = 0, m_SuchSpiel = 0;

    // Live-Abgleich mit OpenligaDB (EishockeyRundenAnsichtOpenliga.cpp): "Import von OpenligaDB" mit Haken,
    // "Check Runden", Zeitgeber 1000; geblinkt wird im Takt 138 der Seite.
public:
    static constexpr unsigned TimerRundenSync = 1000;
    long long OnTimer(unsigned long long id) override;

private:
    // Die Befehle 20174 und 20161; false, wenn es keiner davon ist.
    bool OpenligaBefehl(int id);
    // Nach Start, Ende, Prüfung und Takt: neu ausgelegt und die offenen Spiele in der Statuszeile.
    void NachLive();
    LiveSteuerung m_Live{ID_EISRUNDEN_OPENLIGA};
};

// Die Seite als Reiter eines Containers (Gruppen, Ligaphase) oder über dem Client-Bereich des Rahmens (sichtbar
// WS_VISIBLE); null ohne Rundendokument oder Fenster.
std::unique_ptr<EishockeyRundenAnsicht> ErzeugeEishockeyRundenSeite(EishockeyRundenDok& dok,
                                                                    AnsichtsRahmen& rahmen, HWND eltern,
                                                                    unsigned long sichtbar = 0);
