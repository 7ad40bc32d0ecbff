// GruppenTurnierDok: das Dokument des Gruppenturniers (Modus 0 "Gruppe", Modus 1 "Gruppe Hin/Rückrunde").
// Es besitzt die Teilnehmer (Gruppe g hält die Teilnehmer g × TeilnehmerProGruppe bis zum nächsten Block),
// eine Tabelle je Gruppe und alle Gruppenspiele, Gruppe für Gruppe abgelegt (Spiel g × PartienProGruppe + i
// ist Spiel i der Gruppe g). Zeilen und Spiele zeigen in das Teilnehmerfeld; Sortieren tauscht nur die
// Teilnehmerzeiger der Zeilen einer Gruppe.
//
// Jede Tabelle ordnet die eine Rangfolge der Shell mit der Folge aus Tabellentyp und Option. Eine Tabelle ist
// eine Funktion der Ergebnisse: ein Ergebnis, eine Rücknahme, ein Name ist je ein Schritt des Dokuments, der
// nur das Spiel (oder die Einstellung) ändert; danach zählt ZaehleNeu alles aus den fertigen Spielen neu und
// ordnet jede Gruppe von der Folge ihrer Teilnehmer aus, einmal wird markiert und benachrichtigt.
//
// Anlegen und Lesen bauen erst ein neues Ganzes und übernehmen es nur, wenn alles gelang. Die Datei ".grp":
// GruppenTurnierDokDatei.cpp; Tabelle: GruppenTurnierDokTabelle.cpp; Änderungen: GruppenTurnierDokEingabe.cpp.
#pragma once

#include "app/openliga/GruppenLiveDokument.h"
#include "app/shell/kinds/SpielTore.h"
#include "app/shell/records/OpenligaDaten.h"
#include "app/shell/records/Partie.h"
#include "app/shell/records/TabPtzLegende.h"
#include "app/shell/records/Teilnehmer.h"
#include "app/shell/records/Trefferliste.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <memory>
#include <vector>

namespace rangfolge {
struct Folge;
}

class GruppenTurnierDok : public GruppenLiveDokument, public SpielTore<Partie*> {
public:
    static constexpr int ModusEinfach = 0;
    static constexpr int ModusHinRueck = 1;
    // Was der Leser annimmt, setzt schon das Anlegen durch: so öffnet sich jeder gespeicherte Plan wieder.
    static constexpr int MaxGruppen = 32;
    static constexpr int MinProGruppe = 2;
    static constexpr int MaxProGruppe = 16;
    static constexpr int MaxTeilnehmer = 256;
    static constexpr int MaxNamensLaenge = 32;
    static const TurnierDateiTyp DateiTyp;

    explicit GruppenTurnierDok(TurnierUmgebung* umgebung = nullptr);
    ~GruppenTurnierDok() override;

    // ---- KvDokument
    int OnNeuesDokument() override;
    int OnSpeichernDokument(const wchar_t* pfad) override;
    const wchar_t* GetSchliessFrage() const override;

    // Teilnehmer je Gruppe aus den Einstellungen: die Zahl des Assistenten, ohne sie aufgerundet aus
    // Teilnehmern und Gruppen.
    static int ProGruppe(const ModusEinstellungen& e);
    // Ob sich aus den Einstellungen ein Plan bauen lässt (1 bis 32 Gruppen, 2 bis 16 je Gruppe, höchstens 256
    // Teilnehmer); sonst Text und Titel der Meldung.
    static bool PlanGilt(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel);
    // Baut den Plan aus den Einstellungen; sonst eine Meldung, false, und das Dokument bleibt, wie es war.
    bool ErstelleNeu(const ModusEinstellungen& e);

    // Der Name der Gruppe g: "Gruppe A" … "Gruppe Z", "Gruppe AA" … "Gruppe AF".
    static KvStringW GruppenName(int g);

    // ---- Plan und Teilnehmer
    int GetAnzahlGruppen() const { return m_D.AnzahlGruppen; }
    int GetTeilnehmerProGruppe() const { return m_D.TeilnehmerProGruppe; }
    int GetAnzahlTeilnehmer() const override { return m_D.AnzahlTeilnehmer; }
    int GetPartienProGruppe() const { return m_D.PartienProGruppe; }
    int GetAnzahlPartien() const { return m_D.AnzahlPartien; }
    int GetOffenePartien() const { return m_D.OffenePartien; }
    int GetModus() const { return m_D.Modus; }
    int GetTabellenArt() const { return m_D.TabellenArt; }
    int GetTabellenKriterium() const { return m_D.TabellenKriterium; }
    int GetPunkteSieg() const { return m_D.PunkteSieg; }
    int GetPunkteUnentschieden() const { return m_D.PunkteUnentschieden; }
    int GetAktiveGruppe() const { return m_D.AktiveGruppe; }
    // Der gewählte Reiter: eine Gruppe oder, hinter der letzten, der der K.-o.-Phase.
    int GetAktiverReiter() const { return m_D.KoReiter ? m_D.AnzahlGruppen : m_D.AktiveGruppe; }
    // Gruppen des Plans und, mit K.-o.-Phase, deren Reiter (AnzahlGruppen); die Datei hält ihn, er gehört
    // aber nicht zum Turnier: keine Marke.
    bool SetAktiveGruppe(int g);

    // Spiel i (über alle Gruppen), null außerhalb des Plans.
    Partie* GetPartie(int i);
    const Partie* GetPartie(int i) const;
    // Spiel i der Gruppe g.
    Partie* GetGruppenPartie(int g, int i);
    Teilnehmer* GetTeilnehmer(int i);
    // Die Zeilen der Gruppe g, TeilnehmerProGruppe Stück; null außerhalb.
    Tabellenreihe* GetTabelle(int g);
    const Tabellenreihe* GetTabelle(int g) const;
    // Name des Teilnehmers in Zeile zeile der Gruppe g; null außerhalb.
    const KvStringW* GetTeilnehmerName(int g, int zeile) const;
    // Index des ersten Teilnehmers, dessen an den Enden beschnittener Name gleich ist; -1, wenn keiner.
    int FindeTeilnehmer(const wchar_t* name) const override;
    // Erstes Spiel ab start mit genau diesen Namen, Heim zuerst; null (index unverändert bei start außerhalb).
    Partie* FindePartie(int start, const wchar_t* heim, const wchar_t* gast, int& index);
    // Die Gruppe des Spiels und die Zeilen seiner beiden Seiten; false (alle -1) außerhalb.
    bool FindeGruppe(int partie, int& gruppe, int& zeileHeim, int& zeileGast) const;
    // Gruppe und Index eines eigenen Spiels; -1 für ein fremdes.
    int IndexVon(const Partie* partie) const;
    int IndexVon(const Teilnehmer* t) const { return m_D.IndexVon(t); }

    // Was das Programm selbst zwischen den Werten hält: alles, was eine Datei halten darf (jede Zeile der
    // Gruppe g zeigt auf einen anderen Teilnehmer der Gruppe, jedes Spiel der Gruppe auf zwei verschiedene
    // Teilnehmer der Gruppe, ein fertiges Spiel läuft nicht), Zähler und offene Spiele folgen aus den
    // fertigen Spielen, und jede Gruppe steht so geordnet und nummeriert, wie ZaehleNeu sie ordnet.
    bool IstStimmig() const { return IstStimmig(m_D); }

    // ---- Einstellungen
    const KvStringW& GetTitel() const { return m_D.Titel; }
    KvStringW GetTurnierTitel() const override { return m_D.Titel; }
    void SetTitel(const KvStringW& titel) { m_D.Titel = titel; }
    const KvStringW& GetEinheit() const { return m_D.Einheit1; }
    const KvStringW& GetEinheit2() const { return m_D.Einheit2; }
    void SetEinheiten(const KvStringW& e1, const KvStringW& e2) {
        m_D.Einheit1 = e1;
        m_D.Einheit2 = e2;
    }
    int GetHalbzeit() const { return m_D.Halbzeit; }
    int GetSpielzeit() const { return m_D.Spielzeit; }
    void SetSpielzeiten(int halbzeit, int spielzeit) {
        m_D.Halbzeit = halbzeit;
        m_D.Spielzeit = spielzeit;
    }
    const KvStringW& GetLigaPfad() const { return m_D.LigaPfad; }
    void SetLigaPfad(const KvStringW& pfad) { m_D.LigaPfad = pfad; }
    KvArray<TabPtzLegende>& GetLegende() { return m_D.Legende; }
    int GetKoArt() const override { return static_cast<int>(m_D.KOPhase); }
    void SetKoArt(int art) override { m_D.KOPhase = static_cast<unsigned long>(art); }
    // Auslage der Ansichten: Größe der Tabellen am Rand und der Spielansicht; in der Datei, ohne Marke.
    void SetTabellenGroesse(int breite, int hoehe) {
        m_D.TabellenBreite = breite;
        m_D.TabellenHoehe = hoehe;
    }
    void SetPhasenGroesse(int breite, int hoehe) {
        m_D.PhasenBreite = breite;
        m_D.PhasenHoehe = hoehe;
    }
    int GetPhasenBreite() const { return m_D.PhasenBreite; }
    int GetPhasenHoehe() const { return m_D.PhasenHoehe; }

    // ---- Tabelle (GruppenTurnierDokTabelle.cpp)
    // Die Folge aus Tabellenart und Option; null, wenn die Tabellen ungeordnet bleiben.
    const rangfolge::Folge* GetPlatzierungsfolge() const;
    // Die Tabellen frisch gerechnet und geordnet; markiert das Dokument geändert (wie nach dem
    // Einstellungsdialog).
    void SortiereTabellen();
    // Neue Punkte für Sieg und Remis, ein Schritt.
    bool SetzePunkte(int sieg, int unentschieden);
    // Die Platzierungsfolge (0 bis 2) aus "Tabellenplatz Findung".
    bool WaehlePlatzierungsfolge(int option);
    void ErstelleTrefferliste(KvArray<TlnTore>& liste) const;

    // ---- Änderungen (GruppenTurnierDokEingabe.cpp). Jede ist ein Schritt: sie ändert Spiel oder
    // Teilnehmer, danach folgen Zähler, Tabelle und offene Spiele neu gezählt, einmal markiert, und die
    // Ansichten erfahren es. false: nichts geändert (ein fremdes Spiel, ein Index außerhalb ...).

    // Das Ergebnis aus dem Dialog: Tore und Marken; nur ein fertiges Spiel zählt. Ein laufendes Spiel ist
    // nicht fertig.
    bool SetzeErgebnis(Partie* partie, int toreHeim, int toreGast, bool fertig, bool laeuft);
    // Ob SetzeErgebnis dieses Ergebnis abwiese (dann mit Meldung): der Dialog fragt damit neu, statt zu
    // gehen.
    bool VerweigertErgebnis(const Partie* partie, int toreHeim, int toreGast, bool fertig, bool laeuft);
    // Mit einem neuen Ergebnis aus dem Dialog verlieren beide Seiten ihre Marke (Teilnehmer::Flag, die Datei
    // hält sie); ein Dialog, der ohne Ergebnis endet, lässt sie.
    void LoescheMarken(Partie* partie);
    // Heim und Gast tauschen samt Toren; ein fertiges Spiel zählt danach mit den getauschten Seiten.
    bool TauscheSeiten(Partie* partie);
    // Name aus der Tabelle oder dem Namensfeld, auf 32 Zeichen gekürzt; das Logo wird neu gesucht.
    bool BenenneTeilnehmer(Teilnehmer* tln, const KvStringW& name);
    bool SetzeLogo(Teilnehmer* tln, const KvStringW& liste, int icon);
    // Anstoß eines Spiels (Zeitplan-Dialog, Import); bekannt false löscht ihn.
    bool SetzeAnstoss(Partie* partie, const tm& anstoss, bool bekannt);
    // Die Farbe eines besonderen Tabellenplatzes an Zeile zeile der Gruppe g (-1: keine).
    bool SetzePlatzFarbe(int g, int zeile, int farbe);

    // Setzt unfertige Spiele von heute, die seit höchstens 300 Minuten laufen, auf "läuft"; true, wenn heute
    // ein unfertiges Spiel ist. index bekommt das letzte laufende oder bleibt -1.
    bool MarkiereLaufendePartien(const SYSTEMTIME& jetzt, int& index);

    // ---- Importe (GruppenTurnierDokImport.cpp). Jeder bucht Zeile für Zeile; die erste falsche Zeile hält an
    // und wird mit ihrer Nummer gemeldet, was davor gebucht wurde, bleibt. Was nichts ändert, ist false mit
    // Meldung.
    // "Mannschaften,Anzahl", dann ein Name je Teilnehmer in Listenfolge (Gruppe für Gruppe).
    bool ImportiereTeilnehmer(const wchar_t* pfad);
    // Ergebniszeilen "Heim,Gast,h:a" in der Heim/Gast-Folge des Plans (eine andere Folge findet kein Spiel und
    // ändert nichts), je mit einem Torblock "Treffer,n", n Torzeilen (Schütze, Stand Heim, Stand Gast, Minute,
    // Eigentor, Elfmeter, Nachspielzeit) und "End". Fehlt "End", behält das Spiel die Tore und sein Ergebnis,
    // und der Import endet dort.
    bool ImportiereErgebnisse(const wchar_t* pfad);

    // ---- Was an einem Punkt der Spielansicht liegt (die Prüfung: gruppenpunkt::PartieAnPunkt)
    enum PunktArt : int {
        PunktNichts = 0,
        PunktSpiel = 1,
        PunktUmschalter = 2,
        PunktTorHeim = 3,
        PunktTorGast = 4,
        PunktTorLoeschen = 5,
        PunktTorZeile = 6,
    };
    // Die Spiele der Gruppe g (Index in der Gruppe) nach Anstoß, durch Tauschen wie in den Rundenarten; ein nie
    // gesetzter Anstoß kommt vor jeden gesetzten. Außerhalb des Plans bleibt folge leer.
    void GetPartienNachAnstoss(int g, KvArray<int>& folge) const;
    // Das erste Spiel ab Index start (über alle Gruppen), in dem ein Teilnehmer genau so heißt; null, wenn
    // keines, index dann -1.
    Partie* SuchePartieAb(int start, const wchar_t* name, int& index);

    // ---- Besondere Tabellenplätze: die Liste (Platz, Bezeichnung, Farbe) gilt für jede Gruppe; Plätze
    // jenseits der Gruppengröße fallen aus den Zeilen und bleiben in der Legende.
    bool SetzeTabellenplaetze(const KvArray<TabPtzLegende>& liste);
    // Der Dialog "Tabellenplatzart" über besitzer, vorbelegt aus den Zeilen der ersten Gruppe.
    bool BearbeiteTabellenplaetze(HWND besitzer);

    // ---- OpenligaDB (GruppenTurnierDokOpenliga.cpp). Gruppe g des Plans ist Gruppe g + 1 der Liga; der
    // Ligapfad steht in der Datei. Die Uhr wird übergeben.
    // Ein Abgleich der fälligen Spiele; false: ein Abruf scheiterte.
    bool AktualisiereVonOpenliga(const SYSTEMTIME& jetzt);
    // Anstoßzeiten der Gruppen mit offenen Spielen, bis zur maxGruppen-ten (ausschließlich).
    void PruefeAnstosszeiten(int maxGruppen = ZeitenGruppenAlle);
    // Der Befehl "Import OpenligaDB": Liga, Teamprüfung, Gruppen, K.-o.-Phase, erster Abgleich. true: läuft.
    bool StarteOpenligaSync(const SYSTEMTIME& jetzt, KoAbgleich* ko = nullptr);
    // Ein Takt (alle 30 Sekunden): Laufmarken, Abgleich, jeden fünften Takt die Anstoßzeiten (vier Gruppen);
    // die K.-o.-Phase taktet ihre eigene Seite (ko hier nur für den Rückgabewert). false: der Abgleich ist aus.
    bool OpenligaSyncTakt(const SYSTEMTIME& jetzt, KoAbgleich* ko = nullptr);

private:
    KvArray<Trefferliste>* Torliste(Partie* partie) override;
    bool* Torkasten(Partie* partie) override {
        return IstEigenesSpiel(partie) ? &partie->TrefferOffen : nullptr;
    }

    struct Daten {
        int AktiveGruppe = 0;
        // Der Reiter der K.-o.-Phase ist gewählt; AktiveGruppe bleibt die zuletzt gezeigte Gruppe.
        bool KoReiter = false;
        bool Reserve = false;
        KvStringW LigaPfad;
        unsigned long KOPhase = 0;
        int TabellenKriterium = 0;
        int AnzahlGruppen = 0;
        int OffenePartien = 0;
        int AnzahlPartien = 0;
        int AnzahlTeilnehmer = 0;
        int PartienProGruppe = 0;
        int Modus = -1;
        int PunkteSieg = 0;
        int PunkteUnentschieden = 0;
        int TabellenArt = 0;
        int TeilnehmerProGruppe = 0;
        int TabellenBreite = 0;
        int TabellenHoehe = 0;
        int PhasenBreite = 0;
        int PhasenHoehe = 0;
        KvStringW Einheit1{L"X"};
        KvStringW Einheit2{L"Y"};
        KvStringW Titel;
        int Halbzeit = 45;
        int Spielzeit = 90;
        std::unique_ptr<Teilnehmer[]> Tln;
        std::unique_ptr<Tabellenreihe[]> Reihen; // Gruppe für Gruppe, AnzahlTeilnehmer Zeilen
        std::unique_ptr<Partie[]> Partien;
        KvArray<TabPtzLegende> Legende;

        // Legt g × n Teilnehmer und Zeilen (Zeile k der Gruppe auf ihren Teilnehmer k) und m Spiele an.
        bool LegeAn(int g, int n, int m);
        int IndexVon(const Teilnehmer* t) const;
    };

    // Spiele je Gruppe für n Teilnehmer und den Modus.
    static int PartienFuer(int n, int modus) { return modus != 0 ? n * (n - 1) : n * (n - 1) / 2; }
    static void ErzeugePaarungen(Daten& d);
    static bool IstStimmig(const Daten& d);
    // Die zwei Linien der Art. Eine Eingabe (Dialog, Import, Abgleich, Planprüfung) nimmt nur, was
    // Eingabebruch nicht nennt; eine Datei darf alles halten, was irgendein Weg des Programms schreibt, und
    // Leser wie Schreiber fragen nur Dateibruch. Was zwischen beiden liegt, steht in der Liste bei
    // Dateibruch. Beide nennen den ersten Bruch mit seiner Stelle ("Gruppe B, Partie 3: ..."), leer, wenn
    // keiner.
    static KvStringW Eingabebruch(const Daten& d); // so streng wie jede Eingabe
    static KvStringW Dateibruch(const Daten& d);   // nur, was kein Weg schreibt
    static bool IstLesbar(const Daten& d);
    // Der Assistent bietet die Tabellentypen 0 bis 2 (2: keine Tabelle) und die Platzierungen 0 bis 2.
    static constexpr int MaxTabellenArt = 2;
    static constexpr int TabellenArtOhneTabelle = 2;
    static constexpr int MaxTabellenKriterium = 2;
    static bool Zaehlt(const Daten& d, const Partie& p);
    // Zählt ein fertiges Spiel in die Zähler seiner beiden Teilnehmer (nur aus ZaehleNeu und IstStimmig).
    static void Buche(const Daten& d, const Partie& p);
    static const rangfolge::Folge* FolgeVon(const Daten& d);
    // Ordnet und nummeriert reihen, die Zeilen der Gruppe g oder eine Kopie davon, ohne Marke.
    static void OrdneGruppe(const Daten& d, int g, Tabellenreihe* reihen);
    // Zähler und offene Spiele von null aus den fertigen Spielen, dann jede Gruppe geordnet (Tabelle.cpp).
    // Abgeleitet, hier gerechnet und nie aus der Datei geglaubt: die Zähler 0 bis 7, die offenen Spiele,
    // Folge und Plätze der Zeilen (ohne gezähltes Spiel Teilnehmerfolge auf 1 bis n). Daten, gespeichert, wie
    // gelesen geschrieben und nur von ihrem Schritt geändert: Teilnehmer (Name, Logo, Marke), Spiele (Seiten,
    // Stand, Marken, Anstoß, Tore in ihrer Folge), Farben der Zeilen und Legende, der gezeigte Reiter, Kästen
    // und Maße, Einstellungen; unter Tabellentyp 2 auch Folge und Plätze der Zeilen.
    void ZaehleNeu() override;
    void Uebernehme(Daten& neu);
    int GruppeVon(const Partie* partie) const;
    bool IstEigenesSpiel(const Partie* partie) const { return IndexVon(partie) >= 0; }

    // Datei (GruppenTurnierDokDatei.cpp)
    bool SchreibeGrp(KvDateiStream& archiv) const;
    static DateiLeser::Ergebnis LeseGrp(DateiLeser& leser, Daten& d);
    DateiLeser::Ergebnis LeseTurnier(DateiLeser& leser) override;
    // Die Textimporte als eigene Typen mit ihren Schritten (GruppenTurnierDokImport.cpp).
    class ErgebnisImport;
    // OpenligaDB (GruppenTurnierDokOpenliga.cpp)
    bool WaehleLiga();
    bool Abgleichen(const SYSTEMTIME& jetzt, bool& geaendert);
    bool PruefeAnstoesse(int maxGruppen, bool& geaendert);
    void NachDemOeffnen() override;

    Daten m_D;
};
