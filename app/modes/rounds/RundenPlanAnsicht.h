// RundenPlanAnsicht: was die Ansichten der K.-o.-Runden (ein Spiel, Hin- und Rückspiel) gleich tun. Sie
// zeigen eine Runde als Spalte von Spielkästen unter einem 100 Pixel hohen Kopfband mit "zurück", "weiter"
// und der Rundenwahl, legen das Namensfeld über einen Namen der ersten Runde und die Teilnehmerwahl über
// einen späteren Platz, klappen die Torliste eines Spiels auf, tragen Tore über den Tordialog ein, suchen
// das Spiel eines Teilnehmers und zeigen die Torschützenliste.
//
// Was die Art ausmacht (Namen oder Nummern, die Regel eines Ergebnisses, die Zeichnung), sagt die
// abgeleitete Ansicht über die virtuellen Schritte unten; jede Änderung geht durch eine Operation ihres
// Dokuments, und das Dokument sagt der Ansicht (DokumentBeobachter), dass sie neu zeichnen soll.
#pragma once

#include "app/dialogs/SuchDialoge.h"
#include "app/openliga/LiveSteuerung.h"
#include "app/shell/kinds/DokumentBeobachter.h"
#include "app/shell/kinds/ErgebnisWeg.h"
#include "app/shell/kinds/SpielTore.h"
#include "app/shell/records/Trefferliste.h"
#include "app/shell/views/NamensFeld.h"
#include "app/shell/views/PhasenSeite.h"
#include "app/shell/views/RundenplanSteuerung.h"
#include "app/shell/views/SpielplanAnsicht.h"
#include "app/shell/update/WarteSchleife.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvRect.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvMenue.h"

#include <functional>
#include <utility>
#include <vector>

class DialogErghrr;
enum class RndEntscheidung;
class TurnierDokument;

class RundenPlanAnsicht : public SpielplanAnsicht, public DokumentBeobachter, public PhasenSeite {
public:
    static constexpr unsigned NamenId = 49103;
    static constexpr int KopfHoehe = 100;
    static constexpr const wchar_t* NurOhneImport =
        L"solange Import altiv ist können keine Änderungen gemacht werden";
    // Die festen Einträge der Teilnehmerwahl.
    static constexpr const wchar_t* NeuerTeilnehmer = L"!Neuer Teilnehmer";
    static constexpr const wchar_t* NameAendern = L"Name ändern";

    // Was ein Punkt eines Spiels trifft.
    enum Feld { Nichts = -1, FeldHeim, FeldGast, FeldErgebnis, FeldKnopf, FeldTorHeim, FeldTorGast, FeldTorLoeschen,
                FeldTorZeile };
    struct Treffer {
        Feld Art = Nichts;
        int Partie = -1;
        int Tor = -1;
    };

    RundenPlanAnsicht();
    ~RundenPlanAnsicht() override;

    long long OnCreate(CREATESTRUCTW* cs) override;
    void OnDestroy() override;
    HBRUSH OnCtColorEdit(HDC hdc, HWND hwnd) override;
    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnLButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnRButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnMouseMove(unsigned long long tasten, short x, short y) override;
    long long OnKeyDown(unsigned long long wParam, long long lParam) override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;
    long long OnTimer(unsigned long long id) override;
    int ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                     RECT* clip) override;
    long long WndProc(unsigned int message, unsigned long long wParam, long long lParam) override;

    // Legt die gezeigte Runde aus und legt die Zeichengröße im Dokument ab (ein Reiter, der die Ansicht als
    // Seite zeigt, ruft das, wenn die Seite aktiv wird); Aktualisiere setzt dazu den Inhaltsbereich und
    // zeichnet neu.
    void PositioniereRunde();
    void Aktualisiere() override;
    // Zeigt Runde r (außerhalb: nichts), wählt sie in der Rundenwahl und legt aus.
    void ZeigeRunde(int r);
    // Was das Dokument geändert hat, zeigt die Ansicht neu ausgelegt.
    void DokumentGeaendert(unsigned was) override;
    // Was ein Punkt in Zeichenkoordinaten der gezeigten Runde trifft.
    virtual Treffer FindeFeld(POINT zeichen) const = 0;

    NamensFeld& GetNamenFeld() { return m_Namen; }
    KvComboBox& GetTeilnehmerWahl() { return m_Steuerung.Teilnehmerauswahl; }
    KvComboBox& GetRundenWahl() { return m_Steuerung.Rundenauswahl; }
    DialogOLDBSuchen& GetSuchDialog() { return m_Suche; }
    int GetSuchRunde() const { return m_SuchRunde; }

protected:
    // ---- Was die Art sagt
    virtual TurnierDokument& Dok() const = 0;
    virtual int AnzahlRunden() const = 0;
    virtual int AktuelleRunde() const = 0;
    virtual void SetzeAktuelleRunde(int r) = 0;
    virtual std::vector<KvStringW> RundenNamen() const = 0;
    virtual void LegeAus(float breite) = 0;
    virtual int ZeichenBreite() const = 0;
    virtual int ZeichenHoehe() const = 0;
    // Ein Klick auf einen Namen, das Ergebnis; die Wahl aus der Teilnehmerwahl und der Text des Namensfelds.
    virtual void KlickeName(const Treffer& t, POINT client) = 0;
    virtual void KlickeErgebnis(const Treffer& t) = 0;
    virtual void UebernimmWahl(const Treffer& t, const KvStringW& text, long long daten) = 0;
    virtual void UebernimmName(const Treffer& t, const KvStringW& text) = 0;
    // Die Tore eines Spiels der gezeigten Runde, Ergebnis und Torliste lesen; ändern nur über die Schritte.
    virtual const KvArray<Trefferliste>* Tore(int partie, int& toreHeim, int& toreGast) const = 0;
    // Die Torschritte des Dokuments (Runde, Spiel); null, wenn die Art keine Tore führt.
    virtual SpielTore<int, int>* Torschritte() const = 0;
    virtual void KlappeTore(int partie) = 0;
    // Der Schwebezustand des Torknopfs eines Spiels und sein Kasten.
    virtual void SetzeKnopfAuswahl(int partie, bool an) = 0;
    virtual Gdiplus::RectF Kasten(int partie, bool knopf) const = 0;
    virtual int AnzahlPartien() const = 0;
    // Suche ab Runde ab; gefunden: Runde und Spiel.
    virtual bool SuchePartie(int ab, const KvStringW& name, int& runde, int& partie) const = 0;
    virtual std::vector<KvStringW> SuchNamen() const = 0;
    virtual void ErstelleTrefferListe(KvArray<TlnTore>& liste) const = 0;
    // Die Menübefehle, die jede Runden-Art gleich ausführt, mit den Nummern ihres Menüs (0: hat sie nicht).
    struct GemeinsameBefehle {
        unsigned Zeitplan = 0, Treffer = 0, Suchen = 0, ImportRunde = 0, ImportTeilnehmer = 0,
                 ImportErgebnisse = 0, Check = 0, Live = 0;
    };
    virtual GemeinsameBefehle ArtBefehle() const = 0;
    // Der Live-Abgleich der Art mit OpenligaDB: ob er läuft (der Stand des Dokuments), ein Takt (false: er ist
    // aus) und der Menübefehl, dessen Haken ihn zeigt.
    virtual bool LiveAktiv() const = 0;
    virtual bool LiveTakt(const SYSTEMTIME& jetzt) = 0;
    unsigned LiveBefehl() const { return ArtBefehle().Live; }
    // Der Ergebnisdialog zeigt, was ein Spiel hält: Stand, Art der Entscheidung und beim Los den Sieger.
    static void ZeigeGespeichert(DialogErghrr& d, int heim, int gast, bool entscheidung, bool los);
    // Nach einer Ablehnung kommt der Dialog mit dem Getippten und der gewählten Art wieder.
    static void BehalteGetipptes(DialogErghrr& d);
    // Der Ergebnisdialog über einem Spiel mit Toren, bis ein Ergebnis gilt: laufend(h, g) bucht einen
    // Zwischenstand, fertig(h, g, art, heimSiegt) ein Ergebnis (true: gebucht; sonst hat es gemeldet, und der
    // Dialog kommt mit dem Getippten wieder). heim: der Name der Heimseite, die ein Los gewinnen kann.
    ergebnisweg::Ende FrageSpielErgebnis(DialogErghrr& dialog, const KvStringW& heim,
                                         const std::function<bool(int, int)>& laufend,
                                         const std::function<bool(int, int, RndEntscheidung, bool)>& fertig);
    // Solange der Abgleich läuft, sind keine Änderungen möglich: true (und gesagt), wenn er läuft.
    bool LiveSperre();
    // Der Menübefehl "Import OpenligaDB": schaltet den Abgleich um und setzt den Haken.
    void SchalteLive(const LiveSteuerung::Start& starte, const std::function<void()>& beende);
    // Befehle des Menüs der Art; true, wenn behandelt. Die gemeinsamen führt FuehreGemeinsamAus aus.
    virtual bool Befehl(int id) = 0;
    // Klicks im Kopfband gelten nur bei Arten, die es prüfen.
    virtual bool KopfbandSperrt() const { return true; }
    // Das Logo eines Namens (Kontextmenü); seite 1 Heim, 2 Gast.
    virtual void Logo(int partie, int seite, bool zuweisen) = 0;
    virtual bool KontextErlaubt(const Treffer& t) const = 0;
    // Ein Rechtsklick im laufenden Abgleich: true, wenn die Art dann nur sagt, dass nichts geht (kein Menü).
    virtual bool KontextSperrtImAbgleich() const { return false; }
    // Ob ein Rechtsklick, der keinen Namen trifft, den Platz des letzten Kontextmenüs behält.
    virtual bool KontextBleibtOhneTreffer() const { return false; }
    // Die Teilnehmerwahl übernimmt schon, wenn sich die Auswahl ändert (nicht erst beim Bestätigen).
    virtual bool WahlBeiAenderung() const { return false; }
    // Das Namensfeld der Art: Schrift und Farben (Verdana 18 auf Hellgrau) und was mit einem geänderten Namen
    // geschieht, wenn Escape kommt oder das Feld den Fokus verliert: übernehmen wie Enter oder verwerfen.
    virtual NamensFeld::Art NamensArt() const;
    virtual bool EscapeUebernimmt() const { return true; }
    virtual bool FokusUebernimmt() const { return true; }
    // Ein geänderter Name, bevor ein Klick etwas anderes tut: wie Enter; eine Art darf vorher prüfen.
    virtual void UebernimmVorKlick();

    // ---- Hilfen
    POINT Zeichenpunkt(POINT client) const;
    void Melde(const wchar_t* text, const wchar_t* titel, unsigned typ = MB_OK);
    int Frage(const wchar_t* text, const wchar_t* titel, unsigned typ);
    void AktualisiereBereich();
    // Das Namensfeld über einem Namen (Client-Koordinaten) und die Teilnehmerwahl mit Einträgen (Text,
    // Daten); ohne Einträge bleibt sie versteckt.
    void ZeigeNamensfeld(int x, int y, const KvStringW& text);
    void ZeigeWahl(int x, int y, int hoehe, const std::vector<std::pair<KvStringW, long long>>& eintraege);
    void VersteckeEingaben();
    // Das Spiel unter der Ecke eines Eingabefelds (30 rechts, 10 unter ihr).
    Treffer FeldUnter(HWND eingabe) const;
    void Suche(const KvStringW& name, bool vonAnfang);
    void NeuesTor(const Treffer& t, int seite);

    RundenplanSteuerung m_Steuerung;
    NamensFeld m_Namen;
    DialogOLDBSuchen m_Suche;
    KvMenue m_Kontext;
    int m_SuchRunde = 0;
    bool m_Hover = false;
    Treffer m_KontextTreffer;
    int m_KontextSeite = 0;

    // "Import Runde" und "Import Teilnehmer": die Dateiwahl, dann importiere(pfad) am Dokument, dann neu
    // ausgelegt (auch nach einer Ablehnung, die das Dokument selbst meldet).
    template <class F> void ImportiereDatei(F&& importiere) {
        KvStringW pfad;
        if (WaehleImportDatei(pfad) && pfad.getCount()) importiere(pfad);
        Aktualisiere();
    }
    // Ein gemeinsamer Befehl (ArtBefehle) am Dokument dok der Art; Zeitplan ist ihr Zeitplandialog. true,
    // wenn id einer davon war.
    template <class Zeitplan, class D> bool FuehreGemeinsamAus(D& dok, int id) {
        const GemeinsameBefehle b = ArtBefehle();
        const auto ist = [id](unsigned befehl) { return befehl != 0 && static_cast<unsigned>(id) == befehl; };
        if (ist(b.Zeitplan)) {
            Zeitplan dialog;
            dialog.SetDokument(&dok);
            dialog.DoModal(m_hWnd);
            Aktualisiere();
        } else if (ist(b.Treffer)) {
            OeffneTrefferListe();
        } else if (ist(b.Suchen)) {
            OeffneSuche();
        } else if (ist(b.ImportRunde)) {
            ImportiereDatei([&dok](const KvStringW& pfad) { dok.ImportiereRunde(pfad); });
        } else if (ist(b.ImportTeilnehmer)) {
            if constexpr (requires(const KvStringW& pfad) { dok.ImportiereTeilnehmer(pfad); })
                ImportiereDatei([&dok](const KvStringW& pfad) { dok.ImportiereTeilnehmer(pfad); });
        } else if (ist(b.ImportErgebnisse)) {
            if (!LiveSperre()) ImportiereDatei([&dok](const KvStringW& pfad) { dok.ImportiereErgebnisse(pfad); });
        } else if (ist(b.Check)) {
            if (!WarteSchleife::Laeuft()) dok.UebernehmeOpenligaPlan();
            Aktualisiere();
        } else if (ist(b.Live)) {
            SchalteLive([&dok](const SYSTEMTIME& jetzt) { return dok.StarteOpenligaSync(jetzt); },
                        [&dok]() { dok.BeendeOpenligaSync(); });
        } else {
            return false;
        }
        return true;
    }
    // Der Name einer Seite eines Spiels der gezeigten Runde im Dokument dok.
    template <class D> KvStringW PlatzName(const D& dok, const Treffer& t) const {
        const auto* p = dok.GetPartie(AktuelleRunde(), t.Partie);
        if (!p) return KvStringW(L"");
        return t.Art == FeldHeim ? p->Heim : p->Gast;
    }
    // Ein Klick auf einen Namen: in Runde 1 das Namensfeld, sonst die Teilnehmerwahl ("Feld löschen" und in
    // der Vorrunde "Name ändern" über einem Namen; über einem leeren Platz die freien Teilnehmer und in der
    // Vorrunde "Neuer Teilnehmer"). Was die Art anders legt: der Versatz der Gastseite, die Höhe der Wahl
    // über Heim und Gast, ob "Neuer Teilnehmer" vor den Namen steht und ob er auch über einem Namen kommt.
    template <class D>
    void ZeigeNamenWahl(const D& dok, const Treffer& t, int gastX, int heimY, int gastY, bool neuerZuerst,
                        bool neuUeberNamen = false) {
        const auto* p = dok.GetPartie(AktuelleRunde(), t.Partie);
        const int w = static_cast<int>(p->Rechteck.Width) / 2;
        const int x = w - GetScrollPosx() + (t.Art == FeldHeim ? -257 : gastX);
        const int y = static_cast<int>(p->Rechteck.Y) - GetScrollPosy();
        const int r = AktuelleRunde();
        const KvStringW name = PlatzName(dok, t);
        if (r == 0) {
            ZeigeNamensfeld(x, y + 28, name);
            return;
        }
        std::vector<std::pair<KvStringW, long long>> wahl;
        const bool vorrunde = dok.HatVorrunde() && r == 1;
        const bool neu = vorrunde && static_cast<int>(dok.GetTeilnehmer().size()) < dok.GetAnzahlTeilnehmer();
        if (name.getCount()) {
            wahl.push_back({KvStringW(RundenplanSteuerung::FeldLoeschen), 0});
            if (vorrunde) wahl.push_back({KvStringW(NameAendern), 0});
            if (neu && neuUeberNamen) wahl.push_back({KvStringW(NeuerTeilnehmer), 0});
        } else {
            if (neu && neuerZuerst) wahl.push_back({KvStringW(NeuerTeilnehmer), 0});
            for (const auto& tln : dok.GetTeilnehmer())
                if (tln.Name.getCount() && !dok.IstTeilnehmerInRunde(tln.Name, r)) wahl.push_back({tln.Name, 0});
            if (neu && !neuerZuerst) wahl.push_back({KvStringW(NeuerTeilnehmer), 0});
        }
        ZeigeWahl(x, y + (t.Art == FeldHeim ? heimY : gastY), 200, wahl);
    }
    // Der erste Teil eines getippten Namens, gleich in beiden Arten: leer meldet den alten ab und leert den
    // Platz; ein angemeldeter Name wird übernommen, wo er in der Vorrunde noch fehlt, sonst gemeldet. true,
    // wenn damit erledigt; sonst ist text neu und die Art entscheidet.
    template <class D> bool UebernimmBekanntenNamen(D& dok, const Treffer& t, const KvStringW& text) {
        const int r = AktuelleRunde();
        const int seite = t.Art == FeldHeim ? 1 : 2;
        const KvStringW alt = PlatzName(dok, t);
        const bool vorrunde = dok.HatVorrunde();
        if (text.getCount() == 0) {
            dok.LoescheTeilnehmer(alt);
            dok.SetzePlatz(r, t.Partie, seite, KvStringW(L""));
            return true;
        }
        if (!dok.IstTeilnehmer(text)) return false;
        if (vorrunde && r == 1 && !dok.IstTeilnehmerInRunde(text, 1)) {
            if (!dok.IstTeilnehmerInRunde(alt, 0)) dok.LoescheTeilnehmer(alt);
            dok.SetzePlatz(r, t.Partie, seite, text);
        } else if (vorrunde && r == 0 && !dok.IstTeilnehmerInRunde(text, 0)) {
            dok.SetzePlatz(r, t.Partie, seite, text);
        } else {
            Melde(L"Es gibt schon einen Teilnehmer mit diesen Namen", L"Name doppelt");
        }
        return true;
    }
    // Die Befehle "Suchen" und "Treffer anzeigen" der Menüs beider Arten.
    void OeffneSuche();
    void OeffneTrefferListe();
    // Die Runde, zu der "weiter" (+1) und "zurück" (-1) gehen; am Rand die erste oder letzte.
    virtual int Nachbar(int r, int schritt) const;

private:
    void KlickeTorFeld(const Treffer& t);
    void GibFrei();

    LiveSteuerung m_Live{0}; // der Menüpunkt kommt in OnCreate von der Art (LiveBefehl)
};
