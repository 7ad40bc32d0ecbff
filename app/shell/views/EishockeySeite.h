// EishockeySeite: was die Seiten der Eishockeyarten (Spieltage und Playoffs der Liga, Gruppen, Runden)
// teilen: Knöpfe zum Blättern, die Namenswahl unter einer Seite eines Spiels, das Kontextmenü, die Sperre
// während des Live-Abgleichs, das Aufnehmen eines Tors und die Größe der Zeichnung. Jede Änderung geht als
// ein Schritt an das Dokument; die Seite beobachtet es und legt neu aus. Welches Dokument sie zeigt und ob
// sein Abgleich läuft, sagt die Art (SeitenDokument, LiveAktiv).
//
// EishockeySpieltagSeite legt darauf den Ablauf eines Spieltags, den Liga und Ligaphase teilen.
//
// Ergebnis- und Tordialog liegen über der Shell: das Programm reicht sie beim Start herein
// (eishockeyseite::SetzeDialoge).
#pragma once

#include "app/resources/DELAnsichtenIds.h"
#include "app/shell/kinds/DokumentBeobachter.h"
#include "app/shell/records/DelPartie.h"
#include "app/shell/records/EishockeyKasten.h"
#include "app/shell/records/Teilnehmer.h"
#include "app/shell/store/TeilnehmerLogo.h"
#include "app/shell/views/SpielplanAnsicht.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvRect.h"
#include "gantrel/window/KvButton.h"
#include "gantrel/window/KvComboBox.h"
#include "gantrel/window/KvMenue.h"

#include <commctrl.h>

#include <functional>
#include <memory>

class AnsichtsRahmen;
class TurnierDokument;

class EishockeySeite : public SpielplanAnsicht, public DokumentBeobachter {
public:
    static constexpr unsigned KnopfWeiter = 49108;
    static constexpr unsigned KnopfZurueck = 49109;
    static constexpr unsigned NamenWahlId = 49126;
    static constexpr const wchar_t* FeldLoeschen = L"Feld löschen";
    static constexpr const wchar_t* NurOhneImport =
        L"solange Import altiv ist können keine Änderungen gemacht werden";

    ~EishockeySeite() override;

    void OnDestroy() override;
    long long OnKeyDown(unsigned long long wParam, long long lParam) override;
    long long OnShowWindow(int zeigen, unsigned long status) override;
    int ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                     RECT* clip) override;
    long long OnTimer(unsigned long long id) override;
    void DokumentGeaendert(unsigned was) override;

    // Legt aus (die Art der Seite), setzt den Inhaltsbereich und zeichnet neu.
    virtual void LegeAus() = 0;
    void Aktualisiere();
    // Legt aus, rollt den Kasten (Inhaltskoordinaten) in den Blick und umrandet ihn: ein Suchtreffer.
    void ZeigeGefunden(const Gdiplus::RectF& kasten);
    // Das Dokument der Seite und ob sein Live-Abgleich läuft; jede Art gibt ihres.
    virtual TurnierDokument& SeitenDokument() const = 0;
    virtual bool LiveAktiv() const = 0;
    KvComboBox& GetNamenWahl() { return m_NamenWahl; }
    SIZE GetZeichengroesse() const { return m_Groesse; }

protected:
    // Der Rahmen kommt beim Anlegen; die Seite fragt ihn erst, wenn ihr Fenster steht (m_pRahmen).
    explicit EishockeySeite(AnsichtsRahmen& rahmen) : m_Rahmen(rahmen) {}

    // Knöpfe (nur mitBlaettern), Namenswahl, Kontextmenü (ohne Logos, wenn ohneLogo), Rollschritte und Takt;
    // false ohne Rahmen.
    bool LegeSteuerungAn(bool ohneLogo, bool mitBlaettern = true);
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
    // Die offenen Spiele in der Statusleiste des Rahmens.
    void ZeigeOffene();
    // Knöpfe und Auswahlliste mittig im Kopfband (Spieltage, Runden).
    void PlatziereKopf(CFenster& wahl);
    // Der Ergebnisdialog des Eishockeys über dem Spiel (Namen, Logos, Drittel); false, wenn das Dokument
    // unterdessen ging. stand bekommt, was der Dialog sagt (auch nach "Abbrechen": offen). siegerNoetig wie
    // bei eishockeyseite::FrageStand.
    bool FrageStand(const DelPartie& p, DelStand& stand, bool siegerNoetig = false);
    // Die Klicks auf Torknopf und Torkasten eines Spiels (Aufklappen, Tor dazu, löschen, ändern): true, wenn
    // der Treffer einer davon war. teste prüft einen Punkt (Inhaltskoordinaten) erneut; die übrigen Haken
    // geben dem Dokument das Tor (Spiel und Liste kennen sie) und klappen die Torliste über das Dokument um.
    struct TorHaken {
        std::function<DelTreffer(float, float)> teste;
        std::function<void(const Trefferliste&)> neu;
        std::function<bool(int)> loesche;
        std::function<void(int, const Trefferliste&)> aendere;
        std::function<void()> klappe;
    };
    bool TorKlick(DelPartie& p, const DelTreffer& t, const TorHaken& haken);
    // Der Mausfang über den Torknöpfen; fuerAlle ruft f für jedes Spiel der Seite.
    Maus MausArt(DelZiel ziel) const;
    // Die Client-Breite des Inhalts: das Fenster, mindestens 800.
    float Breite();
    // Wo die Maus jetzt steht, in Inhaltskoordinaten (für die Prüfung nach einem Klick, der neu auslegte).
    Gdiplus::PointF MausImInhalt();

    AnsichtsRahmen& m_Rahmen;
    AnsichtsRahmen* m_pRahmen = nullptr; // der Rahmen, solange die Steuerung steht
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

namespace eishockeyseite {

using NimmTor = std::function<void(const Trefferliste&)>;
using LoescheTorIndex = std::function<bool(int)>;
using AendereTorIndex = std::function<void(int, const Trefferliste&)>;

// Die Dialoge der Seiten: der Ergebnisdialog über einem Spiel (Namen, Logos, Drittel; stand bekommt, was er
// zurückgibt, false ohne Dialog) und die Torschritte über dem Tordialog und dem Torschützenspeicher (ein
// neues Tor mit vorgeschlagenem Stand, ein Tor ändern, ein Tor löschen).
struct Dialoge {
    bool (*FrageStand)(HWND besitzer, const DelPartie& p, DelStand& stand, bool siegerNoetig) = nullptr;
    void (*NeuesTor)(HWND besitzer, const KvArray<Trefferliste>& tore, int toreHeim, int toreGast, int seite,
                     const NimmTor& nimm) = nullptr;
    void (*AendereTor)(HWND besitzer, const KvArray<Trefferliste>& tore, int index,
                       const AendereTorIndex& uebernimm) = nullptr;
    void (*LoescheTor)(const KvArray<Trefferliste>& tore, int index,
                       const LoescheTorIndex& loesche) = nullptr;
};
void SetzeDialoge(const Dialoge& dialoge);

// Der Ergebnisdialog des Eishockeys über einem Spiel mit beiden Mannschaften; stand bekommt, was der Dialog
// zurückgibt. false ohne Dialog; sonst prüft der Aufrufer danach, ob sein Dokument noch lebt. siegerNoetig:
// "Fertig" nimmt keinen Gleichstand und nach Overtime oder Penalty nur einen Sieg mit einem Tor.
bool FrageStand(HWND besitzer, const DelPartie& p, DelStand& stand, bool siegerNoetig = false);
// "Die Partie ist schon fertig. …" (Ja/Nein); true bei Ja.
bool FrageAendern(HWND besitzer);

// Der Ergebnisweg eines Eishockeyspiels mit beiden Mannschaften (ergebnisweg::Trage): ein fertiges fragt erst,
// und auch nach "Ja" nimmt nichts sein Ergebnis zurück; der Dialog zeigt, was das Spiel hält. Lehnt
// abgelehnt(stand) das Getippte ab (es meldet selbst), kommt der Dialog mit dem Getippten an seinem Ort wieder;
// jede Art gibt hier die Prüfung, die auch trage macht, damit nichts Getipptes nach dem Dialog verloren geht.
// trage(stand) bucht den neuen Stand in einer Operation des Dokuments, nach "Offen" offen mit den getippten
// Werten (wie der Dialog es meint); lebt() sagt nach jedem Dialog, ob das Dokument noch da ist. Escape, der
// Schließknopf und ein Dialog, der nicht aufging, lassen alles, wie es war. true, wenn sich etwas änderte.
bool TrageUeberDialog(HWND besitzer, const DelPartie& p, bool siegerNoetig, const std::function<bool()>& lebt,
                      const std::function<bool(const DelStand&)>& abgelehnt,
                      const std::function<bool(const DelStand&)>& trage);

// Ein neues Tor der Seite (1 Heim, 2 Gast) nach dem letzten; mehr, als der Endstand dieser Seite hat, nimmt
// die Liste nicht auf. nimm(tor) gibt es dem Dokument.
void NeuesTor(HWND besitzer, const KvArray<Trefferliste>& tore, int seite, int endHeim, int endGast,
              const NimmTor& nimm);

// Was die Spieltage der Liga und der Eishockey-Ligaphase an ihrem Dokument gleich tun; Dok bietet die
// Spieltagsschritte beider (GetPartie, IstTeilnehmerAmSpieltag, SetzeTeilnehmer, LehneStandAb,
// TrageStandEin, TauscheSeiten, SetzeLogo, FindeTeilnehmerIndex).

// Die Mannschaften, die am Spieltag d noch nicht spielen; ein besetzter Platz bietet auch "Feld löschen".
template <class Dok>
void FuelleNamenWahl(KvComboBox& wahl, const Dok& dok, int d, const DelPartie& p, int seite) {
    for (int i = 0; i < dok.GetAnzahlTeams(); ++i) {
        const Teilnehmer* t = dok.GetTeam(i);
        KvStringW name = t ? t->Name : KvStringW(L"");
        name.Trim(L" ");
        if (name.getCount() && !dok.IstTeilnehmerAmSpieltag(d, t->Name)) wahl.AddString(t->Name);
    }
    if ((seite == 1 && p.Heim) || (seite == 2 && p.Gast)) wahl.AddString(EishockeySeite::FeldLoeschen);
}

// Die Wahl für eine Seite: eine Mannschaft (ohne Leerzeichen verglichen) oder "Feld löschen".
template <class Dok> void BesetzeSeite(Dok& dok, int d, int m, int seite, const KvStringW& text) {
    if (m < 0 || !text.getCount()) return;
    if (text == KvStringW(EishockeySeite::FeldLoeschen))
        dok.SetzeTeilnehmer(d, m, seite, -1);
    else if (const int team = dok.FindeTeilnehmerIndex(text); team >= 0)
        dok.SetzeTeilnehmer(d, m, seite, team);
}

// Ein Ergebnis über den Ergebnisweg (TrageUeberDialog); danach nachAenderung, wenn sich etwas änderte. lebt()
// sagt nach dem Dialog, ob die Ansicht ihr Dokument noch hat. Was das Dokument nicht nähme (LehneStandAb),
// bringt den Dialog mit dem Getippten zurück.
template <class Dok, class Lebt, class NachAenderung>
bool FrageErgebnis(HWND besitzer, Dok& dok, int d, int m, Lebt&& lebt, NachAenderung&& nachAenderung) {
    const DelPartie* p = dok.GetPartie(d, m);
    if (!p || !p->Heim || !p->Gast) return false;
    const auto leben = dok.GetLebenszeichen();
    // Ein Spiel der Liga und der Ligaphase braucht einen Sieger.
    if (TrageUeberDialog(
            besitzer, *p, true, [&] { return !leben.expired() && lebt(); },
            [&](const DelStand& stand) { return dok.LehneStandAb(stand); },
            [&](const DelStand& stand) { return dok.TrageStandEin(d, m, stand); }))
        nachAenderung();
    return true;
}

// Was das Dokument mit einem Tor eines Spiels tut: aufnehmen, löschen (true, wenn es gelang), ändern; und
// die Torliste auf- oder zuklappen (KlappeTore).
struct TorSchritte {
    NimmTor neu;
    LoescheTorIndex loesche;
    AendereTorIndex aendere;
    std::function<void()> klappe;
};

// Ein Klick in die Torliste des Spiels t.Spiel: Torknopf (auf- oder zuklappen, danach legt aktualisiere aus;
// maus() prüft, ob die Maus noch über dem Knopf steht), Tor dazu, löschen, ändern. false, wenn der Klick
// keines davon traf. Ein Dokument, das während eines Dialogs ging (leben), bekommt nichts.
bool TorKlick(HWND fenster, const std::weak_ptr<int>& leben, const DelTreffer& t, DelPartie& p, bool& hover,
              const std::function<void()>& aktualisiere, const std::function<DelTreffer()>& maus,
              const TorSchritte& schritte);

// Derselbe Klick am Spieltag d eines Dokuments mit den Torschritten der Spieltage (FuegeTorHinzu, LoescheTor,
// AendereTor).
template <class Dok, class Aktualisiere, class Maus>
bool TorKlick(HWND fenster, Dok& dok, int d, const DelTreffer& t, DelPartie& p, bool& hover,
              Aktualisiere&& aktualisiere, Maus&& maus) {
    const int m = t.Spiel;
    return TorKlick(fenster, dok.GetLebenszeichen(), t, p, hover, aktualisiere, maus,
                    {[&](const Trefferliste& tor) { dok.FuegeTorHinzu(d, m, tor); },
                     [&](int i) { return dok.LoescheTor(d, m, i); },
                     [&](int i, const Trefferliste& neu) { dok.AendereTor(d, m, i, neu); },
                     [&] { dok.KlappeTore(d, m); }});
}

// Das Kontextmenü über einem Spiel: Vertauschen gilt dem Spiel, die Logos der Seite unter dem Rechtsklick.
template <class Dok>
void KontextBefehl(Dok& dok, int d, const DelTreffer& t, int befehl, int vertauschen, int zuweisen) {
    const DelPartie* p = dok.GetPartie(d, t.Spiel);
    if (!p) return;
    if (befehl == vertauschen) {
        dok.TauscheSeiten(d, t.Spiel);
        return;
    }
    const Teilnehmer* tln = t.Seite == 1 ? p->Heim : t.Seite == 2 ? p->Gast : nullptr;
    KvStringW liste;
    int icon = -1;
    if (tln && WaehleTeilnehmerLogo(tln->Name, befehl == zuweisen, liste, icon))
        dok.SetzeLogo(dok.FindeTeilnehmerIndex(tln->Name), liste, icon);
}

} // namespace eishockeyseite

// Die Seite eines Spieltags (Spieltage der Liga und der Eishockey-Ligaphase) über Basis (einer
// EishockeySeite) und einem Dokument mit den Spieltagsschritten (siehe oben): ein Klick auf eine Seite eines
// offenen Spiels bietet die Mannschaften an, die am Tag noch nicht spielen, ein Klick auf den Stand öffnet den
// Ergebnisdialog, der Torknopf klappt die Tore auf; dazu Kontextmenü und Mausfang. Die Art gibt ihr Dokument,
// den gezeigten Spieltag und die Höhe ihres Kopfbands.
template <class Basis, class Dok> class EishockeySpieltagSeite : public Basis {
public:
    using Basis::Basis;

    long long OnLButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnRButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnMouseMove(unsigned long long tasten, short x, short y) override;

protected:
    virtual Dok& SpieltagDok() const = 0;
    virtual int GezeigterTag() const = 0;
    virtual int KopfBand() const = 0;
    // Namenswahl und Kontextmenü; false, wenn id keins davon ist.
    bool SpieltagBefehl(int id, int code);

private:
    DelTreffer Teste(Dok& dok, float x, float y) {
        return eishockeykasten::TesteSpieltag(dok.GetSpieltag(GezeigterTag()), x + this->GetScrollPosx(),
                                              y + this->GetScrollPosy());
    }
    void KlickeNamensfeld(Dok& dok, const DelPartie& p, int m, int seite);
    void WaehleTeilnehmer();
    void FrageErgebnis(Dok& dok, int m);
    void KontextBefehl(int id);

    int m_WahlSpiel = -1; // das Spiel, dessen Seite die Namenswahl besetzt
    int m_WahlSeite = -1;
};

template <class Basis, class Dok>
long long EishockeySpieltagSeite<Basis, Dok>::OnLButtonDown(unsigned long long /*tasten*/, POINT* pt) {
    Dok& dok = SpieltagDok();
    if (!this->m_pRahmen || !pt) return 0;
    this->VersteckeNamenWahl();
    m_WahlSpiel = m_WahlSeite = -1;
    // Unter dem Kopfband liegt ein gerolltes Spiel, das nicht zu sehen ist.
    if (pt->y <= KopfBand()) return 0;
    const int d = GezeigterTag();
    const DelTreffer t = Teste(dok, static_cast<float>(pt->x), static_cast<float>(pt->y));
    DelPartie* p = dok.GetPartieKaesten(d, t.Spiel);
    if (!p) {
        this->NeuZeichnen(false);
        return 0;
    }
    if (t.Ziel == DelZiel::Feld) {
        if (this->Gesperrt()) return 0;
        if ((t.Seite == 1 || t.Seite == 2) && !p->Fertig)
            KlickeNamensfeld(dok, *p, t.Spiel, t.Seite);
        else
            FrageErgebnis(dok, t.Spiel);
        return 0;
    }
    const auto maus = [&] {
        const Gdiplus::PointF jetzt = this->MausImInhalt();
        return eishockeykasten::TesteSpieltag(dok.GetSpieltag(d), jetzt.X, jetzt.Y);
    };
    if (!eishockeyseite::TorKlick(this->m_hWnd, dok, d, t, *p, this->m_Hover, [&] { this->Aktualisiere(); },
                                  maus))
        this->NeuZeichnen(false);
    return 0;
}

template <class Basis, class Dok>
void EishockeySpieltagSeite<Basis, Dok>::KlickeNamensfeld(Dok& dok, const DelPartie& p, int m, int seite) {
    eishockeyseite::FuelleNamenWahl(this->m_NamenWahl, dok, GezeigterTag(), p, seite);
    const int mitte = static_cast<int>(p.Rechteck.X + p.Rechteck.Width / 2);
    this->ZeigeNamenWahl(mitte - this->GetScrollPosx() + (seite == 1 ? -255 : 4),
                         static_cast<int>(p.Rechteck.Y) - this->GetScrollPosy() + 27, 50);
    m_WahlSpiel = m;
    m_WahlSeite = seite;
}

template <class Basis, class Dok> void EishockeySpieltagSeite<Basis, Dok>::WaehleTeilnehmer() {
    const int wahl = this->m_NamenWahl.GetCurSel();
    const KvStringW text = wahl >= 0 ? this->m_NamenWahl.GetText(wahl) : KvStringW(L"");
    const int m = m_WahlSpiel, seite = m_WahlSeite;
    this->VersteckeNamenWahl();
    m_WahlSpiel = m_WahlSeite = -1;
    eishockeyseite::BesetzeSeite(SpieltagDok(), GezeigterTag(), m, seite, text);
}

// Ohne beide Mannschaften zeichnet die Seite nur neu; die offenen Spiele in der Statusleiste folgen dem neuen
// Stand.
template <class Basis, class Dok> void EishockeySpieltagSeite<Basis, Dok>::FrageErgebnis(Dok& dok, int m) {
    const auto zeigeOffene = [this] { this->ZeigeOffene(); };
    // Ob das Dokument den Dialog überlebte, sagt sein Lebenszeichen; die Seite geht mit ihm.
    const auto lebt = [] { return true; };
    if (!eishockeyseite::FrageErgebnis(this->m_hWnd, dok, GezeigterTag(), m, lebt, zeigeOffene))
        this->NeuZeichnen(false);
    zeigeOffene();
}

template <class Basis, class Dok>
long long EishockeySpieltagSeite<Basis, Dok>::OnRButtonDown(unsigned long long /*tasten*/, POINT* pt) {
    if (!this->m_pRahmen || !pt || this->Gesperrt()) return 0;
    const DelTreffer t = Teste(SpieltagDok(), static_cast<float>(pt->x), static_cast<float>(pt->y));
    if (t.Ziel == DelZiel::Nichts) return 0;
    this->m_Kontextpunkt = KvPoint(pt->x + this->GetScrollPosx(), pt->y + this->GetScrollPosy());
    this->ZeigeKontextmenue(this->m_Kontextmenue, *pt);
    return 0;
}

template <class Basis, class Dok> void EishockeySpieltagSeite<Basis, Dok>::KontextBefehl(int id) {
    this->VersteckeNamenWahl();
    Dok& dok = SpieltagDok();
    const KvPoint punkt = this->m_Kontextpunkt;
    this->m_Kontextpunkt = KvPoint(0, 0);
    const DelTreffer t =
        eishockeykasten::TesteSpieltag(dok.GetSpieltag(GezeigterTag()), static_cast<float>(punkt.x),
                                       static_cast<float>(punkt.y));
    eishockeyseite::KontextBefehl(dok, GezeigterTag(), t, id, ID_DEL_VERTAUSCHEN, ID_DEL_LOGO_ZUWEISEN);
}

template <class Basis, class Dok>
long long EishockeySpieltagSeite<Basis, Dok>::OnMouseMove(unsigned long long /*tasten*/, short x, short y) {
    Dok& dok = SpieltagDok();
    const int d = GezeigterTag();
    const DelTreffer t = Teste(dok, x, y);
    this->SchwebeUeberTorknopf(dok.GetPartieKaesten(d, t.Spiel), this->MausArt(t.Ziel), [&](auto f) {
        const DELSpieltage* tag = dok.GetSpieltag(d);
        for (long long m = 0; tag && m < tag->Partien.GetAnzahlElemente(); ++m)
            if (DelPartie* q = dok.GetPartieKaesten(d, static_cast<int>(m))) f(*q);
    }, this->m_Hover);
    return 0;
}

template <class Basis, class Dok> bool EishockeySpieltagSeite<Basis, Dok>::SpieltagBefehl(int id, int code) {
    switch (id) {
    case EishockeySeite::NamenWahlId:
        if (code == CBN_SELENDOK) WaehleTeilnehmer();
        return true;
    case ID_DEL_VERTAUSCHEN:
    case ID_DEL_LOGO_ZUWEISEN:
    case ID_DEL_LOGO_ENTFERNEN:
        KontextBefehl(id);
        return true;
    default:
        return false;
    }
}
