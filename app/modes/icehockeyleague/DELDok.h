// DELDok: das Dokument der Eishockey-Liga mit Playoffs (Modus 10, ".del"). Es hält die Mannschaften mit
// ihren Tabellenzählern, die Tabelle, die Spieltage einer vierfachen Runde, die Pre-Playoffs und drei
// Playoff-Runden aus Best-of-Serien, die Punktwerte je Entscheidungsart und die Best-of-Zahlen.
//
// Wer ein Ergebnis entscheidet (Ansicht, Import, Abgleich), ruft eine Operation des Dokuments: sie schreibt
// das Spiel und sagt es einmal den Ansichten (Geaendert). Davor zählt ZaehleNeu alles, was aus den
// Ergebnissen folgt, von null: Zähler, offene Spiele, Siege der Serien und die Tabelle, die die eine
// Rangfolge (app/shell/standings) mit den Eishockey-Folgen von der Teilnehmerliste aus ordnet. Die Liste der
// Sieger einer Stufe führt die Operation, die eine Serie entscheidet oder zurücknimmt.
// Datei: DELDokDatei.cpp, Tabelle: DELDokTabelle.cpp. Die Daten (DELDaten) hält es als Ganzes; die Importe
// (DELSpieltagImport, DELPlayoffImport, DELErgebnisImport), der Abgleich (DELAbgleich) und die Füllung einer
// Stufe (DELStufenFuellung) bekommen sie von der Operation des Dokuments, die sie ruft.
#pragma once

#include "app/modes/icehockeyleague/DELDaten.h"
#include "app/openliga/LiveDokument.h"
#include "app/shell/kinds/EishockeySpiel.h"
#include "app/shell/kinds/SpielTore.h"
#include "app/shell/records/DelPartie.h"
#include "app/shell/records/EishockeyKasten.h"
#include "app/shell/records/OpenligaDaten.h"
#include "app/shell/records/Satz.h"
#include "app/shell/records/TabPtzLegende.h"
#include "app/shell/records/Teilnehmer.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <memory>
#include <utility>
#include <vector>

class TabellenFenster;
struct TlnTore;
struct Trefferliste;

// Die Tabellen in eigenen Fenstern: nur Heimspiele, nur Auswärtsspiele, laufende Spiele mitgezählt.
enum class DelTeiltabelle { Heim, Auswaerts, Vorlaeufig };
struct DelTabellenKopie {
    std::unique_ptr<Teilnehmer[]> Tln;
    std::unique_ptr<Tabellenreihe[]> Reihen; // zeigen in Tln
    int Anzahl = 0;
};

// Tore gibt es an zwei Orten: Spieltag und Spiel (ein Spiel wie in jeder Eishockeyart, mit Anstoß), oder
// Stufe, Serie und Spiel der Playoffs.
class DELDok : public LiveDokument,
               public EishockeySpiel<int, int>,
               public SpielTore<int, int, int>,
               public EishockeyNamen<DELDok> {
public:
    using EishockeySpiel<int, int>::FuegeTorHinzu;
    using EishockeySpiel<int, int>::AendereTor;
    using EishockeySpiel<int, int>::LoescheTor;
    using SpielTore<int, int, int>::FuegeTorHinzu;
    using SpielTore<int, int, int>::AendereTor;
    using SpielTore<int, int, int>::LoescheTor;
    using EishockeySpiel<int, int>::KlappeTore;
    using SpielTore<int, int, int>::KlappeTore;
    static constexpr int Modus = DELDaten::ArtModus;
    static constexpr int MinTeams = 4;
    static constexpr int MaxTeams = 40;
    static constexpr int AnzahlStufen = DELDaten::AnzahlStufen;
    static constexpr int MinBestOf = 3;
    static constexpr int MaxBestOf = 15;
    static const TurnierDateiTyp DateiTyp;

    explicit DELDok(TurnierUmgebung* umgebung = nullptr);
    ~DELDok() override;

    // Die Paarungen einer vierfachen Runde nach dem Kreisverfahren: je Spieltag (Heim, Gast) als Index der
    // Mannschaft. 4(n-1) Spieltage für gerade n, 4n für ungerade; leer außerhalb 2 bis MaxTeams.
    static std::vector<std::vector<std::pair<int, int>>> Spielplan(int n);
    // Punkte je Spiel mal 100, kaufmännisch gerundet; ohne Spiel rangfolge::Fehlt.
    static long long PunkteJeSpiel(const Teilnehmer& t);
    // Gerade Best-of-Zahlen werden die nächste ungerade, damit keine Serie beim Gleichstand hängt.
    static int UngeradesBestOf(int bestOf);
    // Liegen beide Zahlen (nach dem Schritt zur ungeraden) in MinBestOf bis MaxBestOf? Sonst die Meldung.
    static bool BestOfErlaubt(int pre, int playoff, KvStringW& text, KvStringW& titel);

    // ---- KvDokument
    int OnNeuesDokument() override;
    int OnSpeichernDokument(const wchar_t* pfad) override;
    KvStringW GetTurnierTitel() const override { return m_D.Titel; }

    // Die Liga aus den Einstellungen (4 bis 40 Mannschaften); fragt, ob die Spiele besetzt werden. Eine
    // Zahl außerhalb: false, das Dokument bleibt, wie es war.
    bool ErstelleNeu(const ModusEinstellungen& e);
    // Die Liga aus einem Spielplan (CSV): Mannschaften und Spiele aus der Datei, alles andere aus den
    // Einstellungen. Meldet, was nicht stimmt; dann bleibt das Dokument, wie es war.
    bool ErstelleAusCsv(const wchar_t* pfad, const ModusEinstellungen& e);

    // ---- Lesen
    int GetAnzahlTeams() const { return static_cast<int>(m_D.Teams.size()); }
    const Teilnehmer* GetTeam(int i) const;
    const Tabellenreihe* GetReihe(int i) const;
    int GetAnzahlSpieltage() const { return static_cast<int>(m_D.Spieltage.size()); }
    int GetSpieleProSpieltag() const { return m_D.SpieleProTag; }
    const DELSpieltage* GetSpieltag(int d) const;
    const DelPartie* GetPartie(int d, int m) const;
    // Stufe 0 die Pre-Playoffs, 1 bis 3 die Playoff-Runden; null außerhalb oder ohne Playoffs.
    const PlayoffRunde* GetStufe(int s) const;
    const Satz* GetSerie(int s, int k) const;
    int GetOffenePartien() const { return m_D.Offen; }
    int GetGesamtPartien() const { return m_D.Gesamt; }
    int GetTabellenTyp() const { return m_D.TabellenTyp; }
    int GetFolge() const { return m_D.Folge; }
    int GetBestOfPlayoff() const { return m_D.BestOfPlayoff; }
    int GetBestOfPre() const { return m_D.BestOfPre; }
    const EishockeyPunktwerte& GetPunktwerte() const { return m_D.Punkte; }
    int GetPunkteUnentschieden() const { return m_D.PunkteRemis; }
    const KvStringW& GetTitel() const { return m_D.Titel; }
    const KvStringW& GetKuerzel() const { return m_D.Kuerzel; }

    // ---- Suchen (Namen genau verglichen, wo nichts anderes steht)
    // Ohne jedes Leerzeichen verglichen; -1, wenn keine.
    int FindeTeilnehmer(const KvStringW& name) const;
    // An den Enden beschnitten verglichen; -1 auch für einen leeren Namen.
    int FindeTeilnehmerIndex(const KvStringW& name) const;
    // Das Spiel mit diesem Anstoß (Jahr bis Minute) und Heim und Gast in dieser Folge; tag -1, wenn keines.
    DelPartie* FindePartieZeit(const tm& anstoss, const KvStringW& heim, const KvStringW& gast, int& tag);
    // Das Serienspiel zweier Mannschaften (in jeder Folge) mit diesem Anstoß (Jahr bis Stunde); stufe wie bei
    // GetStufe.
    SatzPartien* FindePlayoffSpielZeit(const tm& anstoss, const KvStringW& a, const KvStringW& b,
                                       Satz*& serie, int& stufe);

    // ---- Ergebnisse und Tabelle
    // Schreibt den Endstand des Spiels m am Spieltag d als fertig (ein altes Ergebnis wird ersetzt). Ein
    // Spiel mit leerer Seite nimmt kein Ergebnis.
    bool SetzeErgebnis(int d, int m, int heim, int gast, DelEntscheidung art);
    // Öffnet ein fertiges Ergebnis; das Spiel ist wieder offen.
    bool OeffneErgebnis(int d, int m);
    // Punktwerte ändern (Einstellungen): die Punkte aller Mannschaften werden neu gezählt.
    bool SetzePunktwerte(const EishockeyPunktwerte& werte, int remis);
    // Tabellentyp (0 Punkte, 1 Punkte je Spiel) und Platzierungsfolge.
    bool SetzeTabellenart(int typ, int folge);
    // Zählt und ordnet die Tabelle neu (auch ohne Änderung der Reihen gilt das Dokument als geändert).
    void SortiereTabelle();
    // Besondere Tabellenplätze: färbt die Zeilen nach der Liste (Platz, Bezeichnung, Farbe) und baut die Legende
    // neu; Plätze außerhalb 1 bis Mannschaften fallen weg.
    bool SetzeTabellenplaetze(const KvArray<TabPtzLegende>& liste);
    // Der Dialog "Besondere Tabellenplätze" über besitzer; nichts ohne Besitzer oder Zeilen.
    bool BearbeiteTabellenplaetze(HWND besitzer);

    // ---- Playoffs
    // Setzt die Namen einer Serie (die Spiele bekommen sie im Wechsel, wo sie noch leer sind).
    bool SetzeSerie(int s, int k, const KvStringW& team1, const KvStringW& team2);
    // Eine Mannschaft der Serie (Seite 1 oder 2 des ersten Spiels; leer: Feld leeren). Die Spiele bekommen die
    // Namen im Wechsel (die erste Mannschaft in geraden Spielen zu Hause); eine Serie, die schon lief, beginnt
    // von vorn (Ergebnisse, Siege, Liste der Stufe).
    bool SetzeSerienTeam(int s, int k, int seite, const KvStringW& name);
    // Welche der beiden Mannschaften der Serie in einem späteren, offenen Spiel auf dieser Seite spielt.
    bool SetzeSerienspielSeite(int s, int k, int g, int seite, const KvStringW& name);
    // Heim und Gast eines Serienspiels tauschen, mit Stand, Dritteln und Toren; gespielt oder nicht. Die
    // Siege der Serie bleiben: derselbe Club hat gewonnen.
    bool TauscheSerienspielSeiten(int s, int k, int g);
    // Steht der Name (beschnitten verglichen) in einem Spiel der gezeigten Stufe?
    bool IstTeilnehmerInPlayoffRunde(const KvStringW& name) const;
    // Ein fertiges Serienspiel braucht einen Sieger: ein Gleichstand zählte für niemanden, und die Serie
    // bekäme kein weiteres Spiel.
    static constexpr const wchar_t* GleichstandText =
        L"Ein Playoff-Spiel braucht einen Sieger, bitte neue Eingabe";
    static bool IstGleichstand(const DelStand& stand) { return stand.Fertig && stand.Heim == stand.Gast; }
    // Ergebnis von Spiel g der Serie k in Stufe s: fertig, der Sieg zählt, ein weiteres Spiel wird gebraucht,
    // wenn die Serie weitergeht; der Sieger der Serie kommt in die Liste der Stufe. Gleichstand: Meldung.
    bool SetzeSerienspiel(int s, int k, int g, int heim, int gast, DelEntscheidung art);
    // Nimmt ein Serienspiel zurück: die Serie zählt neu, spätere Spiele werden zurückgesetzt, ihre Namen
    // verlassen die Liste der Stufe.
    bool OeffneSerienspiel(int s, int k, int g);
    // Neue Best-of-Zahlen (3 bis 15, gerade wird ungerade) für Pre-Playoffs und Playoffs; außerhalb bleiben
    // beide, und der Benutzer erfährt es.
    bool SetzeBestOf(int pre, int playoff);
    // Eine Stufe auf ein Best-of: fehlende Spiele kommen dazu, keines geht.
    bool SetzeBestOfStufe(int s, int bestOf);

    // ---- Spiele und Tore
    // Die Torschützen der ganzen Liga, meiste Treffer zuerst.
    void SammleTorschuetzen(KvArray<TlnTore>& liste) const;
    // Die Spiele des Spieltags d nach Anstoß (Indizes); leer außerhalb.
    std::vector<int> SpieltagNachAnstoss(int d) const;
    // Setzt "läuft" für die Spiele, die jetzt (Ortszeit, Minute des Tages) gespielt werden: erst der
    // Spieltage, sonst der Pre-Playoffs, sonst der Playoffs. true, wenn heute eines angesetzt ist.
    bool MarkiereLaufendePartien(const SYSTEMTIME& jetzt);

    // ---- Was die Ansichten brauchen (DELDokEingabe.cpp)
    int GetAktSpieltag() const { return m_D.AktSpieltag; }
    int GetAktStufe() const { return m_D.AktStufe; }
    // Der gezeigte Spieltag bzw. die gezeigte Stufe; gehört in die Datei, ist aber keine Änderung der Liga.
    bool SetzeAktSpieltag(int d);
    bool SetzeAktStufe(int s);
    // Die Kästen der Spiele schreiben die Ansichten beim Auslegen und Zeichnen.
    DelPartie* GetPartieKaesten(int d, int m) { return Partie(d, m); }
    DELSpieltage* GetSpieltagKaesten(int d) { return const_cast<DELSpieltage*>(GetSpieltag(d)); }
    Satz* GetSerieKaesten(int s, int k) { return const_cast<Satz*>(GetSerie(s, k)); }
    Teilnehmer* GetTeamZumZeichnen(int i) { return i >= 0 && i < GetAnzahlTeams() ? &m_D.Teams[i] : nullptr; }
    Tabellenreihe* GetReihen() { return m_D.Reihen.empty() ? nullptr : m_D.Reihen.data(); }
    const KvArray<TabPtzLegende>& GetLegende() const { return m_D.Legende; }
    // Spielt die Mannschaft (an den Enden beschnitten verglichen) am Spieltag d?
    bool IstTeilnehmerAmSpieltag(int d, const KvStringW& name) const;
    // Suche: ab Spieltag d das erste Spiel der beiden Mannschaften (in jeder Folge, beide Seiten besetzt);
    // tag wird der Spieltag, -1 und null, wenn keines.
    const DelPartie* FindeBegegnung(int d, const KvStringW& a, const KvStringW& b, int& tag) const;
    // Ab Stufe s (0 Pre-Playoff bis 3 Finale) die Serie der beiden (in jeder Folge); stufe wird ihre Stufe,
    // -1 und null, wenn keine.
    const Satz* FindeSerie(int s, const KvStringW& a, const KvStringW& b, int& stufe) const;
    // Ergebnis aus dem Dialog: der neue Stand ersetzt den alten; fertig zählt er, "läuft" und "offen"
    // behalten nur die Werte.
    // Derselbe Stand noch einmal ändert nichts (false); ein Serienspiel behält dann auch die Spiele danach.
    bool TrageStandEin(int d, int m, const DelStand& stand);
    // Nähme ein Spiel eines Spieltags diesen Stand nicht (über 999)? Dann meldet es und gibt true: die Ansicht
    // fragt mit dem Getippten wieder.
    bool LehneStandAb(const DelStand& stand);
    bool TrageSerienStandEin(int s, int k, int g, const DelStand& stand);
    // Nähme ein Serienspiel diesen Stand nicht (über 999, fertig ohne Sieger)? Dann meldet es und gibt true.
    bool LehneSerienStandAb(const DelStand& stand);
    // Eine Seite eines offenen Spiels besetzen (team -1: Feld leeren).
    bool SetzeTeilnehmer(int d, int m, int seite, int team);
    bool TauscheSeiten(int d, int m);
    // Benennt eine Mannschaft und ihre Namen in allen Serien um (Spieltage tragen Verweise); das Logo geht mit
    // dem alten Namen, außer logoBleibt.
    bool BenenneMitPlayoffs(int i, const KvStringW& name, bool logoBleibt = false);

    // ---- Teiltabellen (DELDokTabelle.cpp): Kopien der Mannschaften und Zeilen, geordnet wie die Tabelle; das
    // Dokument und seine Änderungsmarke bleiben, wie sie sind. Heim und Auswärts ohne gezähltes Spiel: false.
    bool BaueTeiltabelle(DelTeiltabelle art, DelTabellenKopie& kopie) const;
    // Öffnet sie in einem eigenen Fenster, das mit dem Dokument geht; null, wenn nichts zu zeigen ist.
    TabellenFenster* ZeigeTeiltabelle(DelTeiltabelle art);
    std::vector<TabellenFenster*> GetOffeneTeiltabellen() const;
    void SchliesseTeiltabellen();

    // Läuft der Live-Abgleich mit OpenLigaDB? Gehört nicht in die Datei; die Ansichten sperren dann Eingaben.
    bool GetLiveImport() const { return IstOpenligaSyncAktiv(); }

    // Die Importe des Menüs (UTF-16LE, Felder mit Komma): Anstöße und Paarungen der Spieltage, Spiele der
    // Playoffs, Ergebnisse mit Toren. Ein fertiges oder laufendes Spiel ändern die ersten beiden nicht. Jede
    // gute Zeile wird gleich gebucht, bleibt und macht das Dokument geändert; hört ein Import an einer Zeile
    // auf, die nicht passt, nennt die Meldung sie. Eine leere Zeile beendet ihn. false, wenn die Datei nicht
    // gelesen wurde oder schon ihre erste Zeile nicht passte.
    bool ImportiereSpieltag(const wchar_t* pfad);
    bool ImportierePlayoffPartien(const wchar_t* pfad);
    bool ImportiereErgebnisse(const wchar_t* pfad);

    // Hält die Liga, was ihre Eingaben zulassen (Eingabebruch), samt Anzahlen, Spieltagen, Verweisen, offenen
    // Spielen und Siegen im Rahmen? Jede Operation lässt das so.
    bool IstStimmig() const { return IstStimmig(m_D); }
    // Dasselbe mit der Linie der Datei (Dateibruch): was eine gelesene Datei ergeben darf.
    bool IstDateiStimmig() const { return IstDateiStimmig(m_D); }

    // ---- OpenLigaDB (DELDokOpenliga.cpp): Gruppen der Liga, Teamprüfung, Live-Abgleich, Anstoßzeiten und die
    // Serien der Playoffs. Jeder Befehl ist ein Durchgang; geht das Dokument währenddessen, endet alles still.
    static constexpr int ZeitenGrenzeTakt = 5;      // der Takt sieht höchstens vier offene Spieltage an
    static constexpr int ZeitenGrenzeBefehl = 1000; // "Check Zeiten"
    const KvStringW& GetLigaPfad() const { return m_D.LigaPfad; }
    const KvArray<GroupData>& GetOpenligaGruppen() const { return m_OpenligaGruppen; }
    const KvArray<KvStringW>& GetFremdeTeams() const { return m_FremdeTeams; }
    bool HoleOpenligaGruppen(const KvStringW& ligaPfad);
    // true, wenn jede Mannschaft ein Team gleichen Namens hat; sonst zählt abweichungen die übrigen.
    bool PruefeOpenligaTeilnehmer(const KvStringW& ligaPfad, int* abweichungen);
    // Start mit Ligafrage, Teamprüfung und erstem Abgleich; true, wenn er läuft.
    bool StarteOpenligaSync(const SYSTEMTIME& jetzt);
    void BeendeOpenligaSync();
    // Ein Takt (Zeitgeber der Ligaphase): false, wenn der Abgleich nicht mehr läuft.
    bool OpenligaSyncTakt(const SYSTEMTIME& jetzt);
    // "Check Zeiten" (grenze ZeitenGrenzeBefehl) und "Check Runden".
    void PruefeAnstosszeiten(int grenze);
    void ImportierePlayoffsVonOpenliga();
    // Die Gruppe der Liga für Stufe 0 bis 3 (aus den geholten Gruppen); -1, wenn keine.
    int StufenGruppe(int stufe) const;

private:
    friend class EishockeyNamen<DELDok>;
    DelPartie* SpielAn(int d, int m) override { return Partie(d, m); }
    // Die Torliste des Serienspiels (Stufe, Serie, Spiel); null außerhalb.
    KvArray<Trefferliste>* Torliste(int s, int k, int g) override;
    bool* Torkasten(int s, int k, int g) override;

    using Daten = DELDaten;

    // Plan, Playoffs und Zahlen aus den Einstellungen in ein frisches Objekt.
    static void UebernimmEinstellungen(const ModusEinstellungen& e, Daten& d);
    // Meldet Best-of-Zahlen außerhalb (true: abgelehnt).
    bool VerweigereBestOf(int pre, int playoff);
    static bool LegeTeamsAn(Daten& d, int n);
    static bool LegePlayoffsAn(Daten& d);
    // Die neue Liga bekommt ihre Playoffs und wird das Dokument (Anlegen und Spielplan).
    bool UebernimmNeu(Daten& neu);
    static bool IstStimmig(const Daten& d);
    static bool IstDateiStimmig(const Daten& d);
    // Der Aufbau: Anzahlen, Spieltage, Stufen, Verweise; was keine Datei anders hält.
    static bool IstLesbar(const Daten& d);
    // Die zwei Linien der Art. Eine Eingabe (Dialog, Import, Abgleich, Planprüfung) nimmt nur, was
    // Eingabebruch nicht nennt; eine Datei darf alles halten, was irgendein Weg des Programms schreibt, und
    // Leser wie Schreiber fragen nur Dateibruch. Was zwischen beiden liegt, steht in der Liste bei
    // Dateibruch. Leer, wenn alles gilt, sonst Stelle und Grund ("Spieltag 3, Partie 2: grund").
    static KvStringW Eingabebruch(const Daten& d);
    static KvStringW Dateibruch(const Daten& d);
    // Die Zustände der Liste bei Dateibruch, die der Leser bereinigt liest (DELDokDatei.cpp); er ruft es vor
    // der Prüfung.
    static void BereinigeGelesenes(Daten& d);
    // Der Index der Mannschaft, an den Enden beschnitten verglichen; -1 auch für einen leeren Namen.
    static int FindeIn(const Daten& d, const KvStringW& name);

    DelPartie* Partie(int d, int m) { return m_D.Partie(d, m); }
    SatzPartien* Serienspiel(int s, int k, int g, Satz*& serie) { return m_D.Serienspiel(s, k, g, serie); }
    // Meldet einen Gleichstand als Endstand eines Serienspiels (true: abgelehnt).
    bool VerweigereGleichstand(int heim, int gast);
    // Die Siege jeder Serie der Stufe aus ihren Spielen (die Liste der Stufe ist keine Rechnung).
    static void ZaehleStufeNeu(PlayoffRunde& r);
    // Ordnet die Tabelle, ohne Geaendert (nur aus ZaehleNeu); gebucht: die Zahl der Spiele, die sie zählt.
    void Ordne(int gebucht);

    // Datei (DELDokDatei.cpp)
    bool Schreibe(KvDateiStream& archiv) const;
    static DateiLeser::Ergebnis Lese(DateiLeser& leser, Daten& d);
    DateiLeser::Ergebnis LeseTurnier(DateiLeser& leser) override;
    void NachDemOeffnen() override;
    // Die eine Rechnung (DELDokTabelle.cpp): Zähler und offene Spiele aus den fertigen Spielen, die Siege
    // jeder Serie aus ihren Spielen, dann die Tabelle (ohne gezähltes Spiel die Mannschaften in ihrer Folge
    // auf den Plätzen 1 bis n).
    //
    // Abgeleitet, von null gerechnet: Zähler und Punkte, offene Spiele, Siege jeder Serie, Zeilen und Plätze
    // der Tabelle.
    //
    // Daten, gespeichert und gelesen, wie sie stehen, geändert nur von ihrer Operation: Mannschaften (Namen,
    // Logos), die Spiele mit Seiten, Ständen, Marken, Anstößen, Dritteln und Toren, die Serien mit Namen,
    // Best of und Spielen samt der Marke "gebraucht" (von Hand, aus Importen und dem Abgleich), die Liste der
    // Stufe (wächst, wenn eine Serie entschieden wird, und verliert Namen, wenn ihr Ergebnis zurückgenommen
    // oder die Serie neu besetzt wird), Farben der Zeilen und Legende, der gezeigte Spieltag und die gezeigte
    // Stufe, Punktwerte, Tabellentyp, Folge, Best of und die Zahl aller Spiele.
    void ZaehleNeu() override;

    Daten m_D;
    std::vector<std::unique_ptr<TabellenFenster>> m_Teiltabellen;

    // OpenLigaDB (DELDokOpenliga.cpp); nichts davon gehört in die Datei.
    bool WaehleLiga(bool frageNachLetzter);
    // Ohne Ligapfad: Ligawahl und Teamprüfung wie bei "Check Runden"; false, wenn es nicht weitergeht.
    bool SichereLiga(bool& geaendert);
    bool Abgleichen(const SYSTEMTIME& jetzt, bool& geaendert);
    bool PruefeAnstoesse(int grenze, bool& geaendert);
    bool FuelleStufen(bool& geaendert);
    KvArray<GroupData> m_OpenligaGruppen{20};
    KvArray<KvStringW> m_FremdeTeams{20};
    DELStempel m_Stempel;
};
