// DELSeite: was die beiden Reiter der Eishockey-Liga (Spieltage, Playoffs) teilen: Knöpfe zum Blättern, die
// Namenswahl unter einer Seite eines Spiels, das Kontextmenü, die Sperre während des Live-Abgleichs, das
// Aufnehmen eines Tors und die Größe der Zeichnung. Jede Änderung geht als ein Schritt an das Dokument; die
// Seite beobachtet es und legt neu aus.
#pragma once

#include "app/modes/icehockeyleague/DELDok.h"
#include "app/shell/kinds/DokumentBeobachter.h"
#include "app/shell/views/SpielplanAnsicht.h"

#include "gantrel/base/KvRect.h"
#include "gantrel/window/KvButton.h"
#include "gantrel/window/KvComboBox.h"
#include "gantrel/window/KvMenue.h"

#include <functional>

class TurnierFrame;

class DELSeite : public SpielplanAnsicht, public DokumentBeobachter {
public:
    static constexpr unsigned KnopfWeiter = 49108;
    static constexpr unsigned KnopfZurueck = 49109;
    static constexpr unsigned NamenWahlId = 49126;
    static constexpr const wchar_t* FeldLoeschen = L"Feld löschen";
    static constexpr const wchar_t* NurOhneImport =
        L"solange Import altiv ist können keine Änderungen gemacht werden";

    ~DELSeite() override;

    void OnDestroy() override;
    long long OnKeyDown(unsigned long long wParam, long long lParam) override;
    int ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                     RECT* clip) override;
    long long OnTimer(unsigned long long id) override;
    void DokumentGeaendert(unsigned was) override;

    // Legt aus (die Art der Seite), setzt den Inhaltsbereich und zeichnet neu.
    virtual void LegeAus() = 0;
    void Aktualisiere();
    // Legt aus, rollt den Kasten (Inhaltskoordinaten) in den Blick und umrandet ihn: ein Suchtreffer.
    void ZeigeGefunden(const Gdiplus::RectF& kasten);
    DELDok* GetDEL() const;
    // Das Dokument der Seite und ob sein Live-Abgleich läuft: die Liga, andere Eishockeyarten geben ihres.
    virtual TurnierDokument* SeitenDokument() const;
    virtual bool LiveAktiv() const;
    KvComboBox& GetNamenWahl() { return m_NamenWahl; }
    SIZE GetZeichengroesse() const { return m_Groesse; }

protected:
    // Knöpfe, Namenswahl, Kontextmenü (ohne Logos, wenn ohneLogo), Rollschritte und Takt; false ohne Rahmen
    // oder Dokument.
    bool LegeSteuerungAn(bool ohneLogo);
    void RaeumeAuf();
    void VersteckeNamenWahl();
    // Zeigt die Namenswahl mit ihren Einträgen am Client-Punkt; leer bleibt sie versteckt.
    void ZeigeNamenWahl(int x, int y, int hoehe);
    // Während des Live-Abgleichs: Meldung und true.
    bool Gesperrt();
    // Ein neues Tor der Seite (1 Heim, 2 Gast) nach dem letzten; mehr, als der Endstand dieser Seite hat,
    // nimmt die Liste nicht auf. nimm(tor) gibt es dem Dokument.
    void NeuesTor(const KvArray<Trefferliste>& tore, int seite, int endHeim, int endGast,
                  const std::function<void(const Trefferliste&)>& nimm);
    // "Die Partie ist schon fertig. …" (Ja/Nein); true bei Ja.
    bool FrageAendern();
    // Knöpfe und Auswahlliste mittig im Kopfband (Spieltage, Runden).
    void PlatziereKopf(CFenster& wahl);
    // Der Ergebnisdialog des Eishockeys über dem Spiel (Namen, Logos, Drittel); false, wenn das Dokument
    // unterdessen ging. stand bekommt, was der Dialog sagt (auch nach "Abbrechen": offen).
    bool FrageStand(const DelPartie& p, DelStand& stand);
    // Die Klicks auf Torknopf und Torkasten eines Spiels (Aufklappen, Tor dazu, löschen, ändern): true, wenn
    // der Treffer einer davon war. teste prüft einen Punkt (Inhaltskoordinaten) erneut; die übrigen Haken geben
    // dem Dokument das Tor (Spiel und Liste kennen sie).
    struct TorHaken {
        std::function<DelTreffer(float, float)> teste;
        std::function<void(const Trefferliste&)> neu;
        std::function<bool(int)> loesche;
        std::function<void(int, const Trefferliste&)> aendere;
    };
    bool TorKlick(DelPartie& p, const DelTreffer& t, const TorHaken& haken);
    // Der Mausfang über den Torknöpfen; fuerAlle ruft f für jedes Spiel der Seite.
    Maus MausArt(DelZiel ziel) const;
    // Die Client-Breite des Inhalts: das Fenster, mindestens 800.
    float Breite();

    TurnierFrame* m_pRahmen = nullptr;
    KvButton m_Weiter;
    KvButton m_Zurueck;
    KvComboBox m_NamenWahl;
    KvMenue m_Kontextmenue;
    KvPoint m_Kontextpunkt;
    bool m_Hover = false;
    SIZE m_Groesse{820, 140};

private:
    static LRESULT CALLBACK WahlProzedur(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR kennung, DWORD_PTR daten);
    bool m_Unterklasse = false;
};
