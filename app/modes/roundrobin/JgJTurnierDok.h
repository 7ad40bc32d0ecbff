// JgJTurnierDok: das Dokument von "Jeder gegen Jeden" (Modus 2) und "Jeder gegen Jeden Hin/Rückrunde"
// (Modus 3). Es besitzt die Teilnehmer, die Tabellenzeilen und den Spielplan, Spieltag für Spieltag
// abgelegt (Spiel i gehört zu Spieltag i / PartienProRunde; im Modus 3 ist Spiel i + AnzahlPartien / 2 das
// Rückspiel von Spiel i). Tabellenzeilen und Spiele zeigen in das Teilnehmerfeld des Dokuments, Sortieren
// tauscht nur die Teilnehmerzeiger der Zeilen.
//
// Den Plan baut OnNeuesDokument nach der Kreismethode (ErstelleNeu macht dasselbe ohne Assistent), die
// Importe bauen ihn aus Textdateien. Jedes Anlegen und Lesen baut erst ein neues Ganzes und übernimmt es
// nur, wenn alles gelang: ein Fehlschlag lässt das Dokument, wie es war.
//
// Die Dateien: Plan, Tabelle und Ergebnisse in ".jgj" (JgJTurnierDokDatei.cpp), die Namen der offenen
// Ergebnisreiter in der Seitendatei ".fly". Tabelle und Platzierungsfolgen: JgJTurnierDokTabelle.cpp,
// Importe: JgJTurnierDokImport.cpp.
#pragma once

#include "app/modes/roundrobin/JgJDaten.h"
#include "app/openliga/LiveDokument.h"
#include "app/shell/kinds/SpielTore.h"
#include "app/shell/records/OpenligaDaten.h"
#include "app/shell/records/Partie.h"
#include "app/shell/records/TabPtzLegende.h"
#include "app/shell/records/Teilnehmer.h"
#include "app/shell/records/Trefferliste.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <ctime>
#include <vector>

class CFenster;
class TabellenFenster;
namespace rangfolge {
struct Folge;
}

// Die Frage nach den Namen eines neuen Turniers, wenn der Assistent ihre Zahl offen ließ: im Programm der
// Teilnehmerdialog über besitzer (TurnierUmgebung::Besitzer), in Tests eine Vorgabe. false heißt abgebrochen.
class JgJNamenFrage {
public:
    virtual ~JgJNamenFrage() = default;
    virtual bool FrageTeilnehmerNamen(HWND besitzer, KvArray<KvStringW>& namen) = 0;
};

class JgJTurnierDok : public LiveDokument, public SpielTore<Partie*> {
public:
    // Die Modus-Codes des Assistenten: einfach und mit Rückrunde.
    static constexpr int ModusEinfach = 2;
    static constexpr int ModusHinRueck = 3;
    static constexpr int MaxTeilnehmer = 40;
    static constexpr int MaxNamensLaenge = 32; // Namen aus Importen und in der Seitendatei
    static constexpr const wchar_t* PlanReiter = L"JgJ Runden";
    static const TurnierDateiTyp DateiTyp;

    explicit JgJTurnierDok(TurnierUmgebung* umgebung = nullptr);
    ~JgJTurnierDok() override;

    // ---- KvDokument
    // Baut einen neuen Plan aus den Einstellungen der Umgebung; bei Teilnehmerzahl 0 fragt es die Namen ab.
    int OnNeuesDokument() override;
    int OnSpeichernDokument(const wchar_t* pfad) override;

    // Baut den Plan aus den Einstellungen; namen (falls gegeben) benennen die Teilnehmer und bestimmen ihre
    // Zahl (ein Name nur aus Leerzeichen bleibt leer), sonst zählt e.AnzahlTeilnehmer und die Namen bleiben
    // leer. Nur Modus 2 und 3, 2 bis 40 Teilnehmer; sonst eine Meldung und false, das Dokument bleibt, wie es
    // war.
    bool ErstelleNeu(const ModusEinstellungen& e, const KvArray<KvStringW>* namen = nullptr);
    // Plan, Teilnehmer und Einstellungen weg; Titel, Pfad, Halb- und Spielzeit, Einheit2, Legende und die
    // OpenligaDB-Listen bleiben.
    void Zuruecksetzen();

    // ---- Plan und Teilnehmer
    int GetAnzahlTeilnehmer() const { return m_D.AnzahlTeilnehmer; }
    int GetAnzahlPartien() const { return m_D.AnzahlPartien; }
    int GetAnzahlRunden() const { return m_D.AnzahlRunden; }
    int GetPartienProRunde() const { return m_D.PartienProRunde; }
    int GetOffenePartien() const { return m_D.OffenePartien; }
    int GetModus() const { return m_D.Modus; }
    int GetTabellenTyp() const { return m_D.TabellenTyp; }
    int GetTabellenOption() const { return m_D.TabellenOption; }
    // Die Platzierungsfolge (Dialog "Tabellenplatz Findung"); sie gilt ab der nächsten Rechnung der Tabelle
    // (jede Operation, SortiereTabelle).
    void SetTabellenOption(int option) { m_D.TabellenOption = option; }

    // Spiel i, null außerhalb des Plans.
    Partie* GetPartie(int i);
    // Teilnehmer i, null außerhalb.
    Teilnehmer* GetTeilnehmer(int i);
    // Die Tabellenzeilen, AnzahlTeilnehmer Stück; null ohne Plan.
    Tabellenreihe* GetTabelle() { return m_D.Reihen.get(); }
    // Was das Programm selbst zwischen den Werten des Plans hält: der Plan hält die Linie der Datei
    // (Dateibruch; eine Datei, die sie bricht, ist beschädigt), und Zähler und offene Spiele folgen aus den
    // fertigen Spielen (ZaehleNeu nach dem Lesen und nach jeder Operation).
    bool IstStimmig() const { return IstStimmig(m_D); }
    // Dazu hält der Plan die Linie der Eingaben: was Dialoge und Importe allein anlegen (eine Datei eines
    // anderen Wegs darf mehr halten).
    bool HaeltEingaberegeln() const { return IstStimmig(m_D) && Eingabebruch(m_D).getCount() == 0; }

    // Erstes Spiel a <= i <= b mit diesen Namen, Heim zuerst; verglichen ohne Leerzeichen, sonst genau.
    // -1, wenn keines passt oder a, b nicht im Plan liegen oder b < a ist.
    int FindePartie(int a, int b, const wchar_t* heim, const wchar_t* gast) const;
    // Erster Teilnehmer dieses Namens, verglichen ohne Leerzeichen; -1 oder null, wenn keiner.
    int FindeTeilnehmerIndex(KvStringW name) const;
    Teilnehmer* FindeTeilnehmer(KvStringW name);
    // Erster Teilnehmer dieses Namens, nur an den Enden von Leerzeichen befreit; -1, wenn keiner.
    int GetTeilnehmerIndex(const wchar_t* name) const;
    // Erster Teilnehmer genau dieses Namens, der an Spieltag runde noch nicht spielt; null, wenn keiner.
    Teilnehmer* FindeFreienTeilnehmer(int runde, const KvStringW& name);

    // ---- Einstellungen des Turniers
    const KvStringW& GetTitel() const { return m_D.Titel; }
    KvStringW GetTurnierTitel() const override { return m_D.Titel; }
    void SetTitel(const KvStringW& titel) { m_D.Titel = titel; }
    const KvStringW& GetEinheit() const { return m_D.Einheit; }
    void SetEinheit(const KvStringW& einheit) { m_D.Einheit = einheit; }
    const KvStringW& GetEinheit2() const { return m_D.Einheit2; }
    void SetEinheit2(const KvStringW& einheit) { m_D.Einheit2 = einheit; }
    int GetPunkteSieg() const { return m_D.PunkteSieg; }
    int GetPunkteUnentschieden() const { return m_D.PunkteUnentschieden; }
    // Neue Punkte gelten ab der nächsten Rechnung der Tabelle (jede Operation, SortiereTabelle).
    void SetPunkte(int sieg, int unentschieden) {
        m_D.PunkteSieg = sieg;
        m_D.PunkteUnentschieden = unentschieden;
    }
    int GetHalbzeit() const { return m_D.Halbzeit; }
    int GetSpielzeit() const { return m_D.Spielzeit; }
    void SetSpielzeiten(int halbzeit, int spielzeit) {
        m_D.Halbzeit = halbzeit;
        m_D.Spielzeit = spielzeit;
    }
    int GetAktuelleRunde() const { return m_D.AktuelleRunde; }
    // Nur Spieltage des Plans; false und keine Änderung sonst.
    bool SetAktuelleRunde(int runde);
    int GetAnsichtBreite() const { return m_D.AnsichtBreite; }
    int GetAnsichtHoehe() const { return m_D.AnsichtHoehe; }
    void SetAnsichtGroesse(int breite, int hoehe) {
        m_D.AnsichtBreite = breite;
        m_D.AnsichtHoehe = hoehe;
    }
    KvArray<TabPtzLegende>& GetLegende() { return m_D.Legende; }

    // ---- OpenligaDB
    const KvStringW& GetLigaPfad() const { return m_D.LigaPfad; }
    void SetLigaPfad(const KvStringW& pfad) { m_D.LigaPfad = pfad; }
    // Ob das Dokument mit n Teilnehmern einen Plan baut; sonst steht in meldung (wenn gegeben) warum.
    static bool TeilnehmerZahlGilt(int n, KvStringW* meldung);
    // Wer nach den Namen fragt; ohne Frage legt OnNeuesDokument ohne Teilnehmerzahl nichts an.
    void SetNamenFrage(JgJNamenFrage* frage) { m_pNamenFrage = frage; }
    int GetSyncRundenLimit() const { return m_SyncRundenLimit; }
    void SetSyncRundenLimit(int limit) { m_SyncRundenLimit = limit; }
    void SetOpenligaGruppen(const KvArray<GroupData>& gruppen);
    void SetOpenligaTeilnehmer(const KvArray<KvStringW>& teams);
    const KvArray<GroupData>& GetOpenligaGruppen() const { return m_OpenligaGruppen; }
    const KvArray<KvStringW>& GetOpenligaTeilnehmer() const { return m_OpenligaTeilnehmer; }
    KvArray<KvStringW>& GetFehlendeTeams() { return m_FehlendeTeams; }
    KvArray<tm>& GetAenderungsdaten() { return m_Aenderungsdaten; }

    // ---- Plan, Prüfungen und Live-Abgleich mit OpenligaDB (JgJTurnierDokOpenliga.cpp)
    // Baut den Plan aus OpenligaGruppen und OpenligaTeilnehmer (vorher setzen) mit den Einstellungen der
    // Umgebung und holt jeden Spieltag; fertige Spiele zählen gleich. false (mit einer Meldung, das
    // Dokument unverändert), wenn die Zahl der Spieltage nicht zur Teilnehmerzahl passt oder ein Spieltag
    // nicht geholt oder gelesen werden konnte.
    bool ErstelleVonOpenliga(const KvStringW& titel, const KvStringW& ligaPfad);
    // true, wenn jedes Team der Liga ein Teilnehmer ist; sonst stehen die übrigen in FehlendeTeams und
    // fehlend (falls gegeben) sagt, wie vielen Teilnehmern ein Team fehlt.
    bool PruefeOpenligaTeams(const KvStringW& ligaPfad, unsigned* fehlend = nullptr);
    // Übernimmt die Anstoßzeiten offener Spiele aus den ersten SyncRundenLimit - 1 Spieltagen mit offenen
    // Spielen; ohne Ligapfad fragt es erst nach der Liga. Ein gescheiterter Abruf beendet die Prüfung mit
    // einer Meldung.
    void PruefeZeiten();
    // Ein Abgleich aller fälligen Spieltage (ein Spiel heute oder ein früheres ungespieltes); false, wenn
    // ein Abruf scheiterte.
    bool SynchronisiereOpenliga();
    bool SynchronisiereOpenliga(const SYSTEMTIME& jetzt);
    // Die Spielindizes von Spieltag r nach Anstoß geordnet; ein ungültiger Spieltag lässt folge, wie sie war.
    void SortiereRundeNachZeit(int r, KvArray<int>& folge) const;

    // Setzt Spiele, die seit höchstens 300 Minuten laufen (auch seit gestern), auf "läuft", solange sie
    // nicht fertig sind; true, wenn heute überhaupt ein Spiel ist. index (falls gegeben) bekommt das erste
    // laufende, unfertige Spiel oder -1.
    bool PruefeLaufendePartien(int* index = nullptr);
    bool PruefeLaufendePartien(const SYSTEMTIME& jetzt, int* index);

    // Der Befehl "Import von OpenligaDB" ohne das Zeichnen: fragt nach dem letzten Ligapfad oder der Liga,
    // prüft die Teams, gleicht ab und schaltet den Abgleich ein. laufend bekommt das erste laufende Spiel
    // (oder -1); dessen Spieltag wird der aktuelle. false: der Abgleich bleibt aus.
    bool StarteOpenligaSync(const SYSTEMTIME& jetzt, int* laufend = nullptr);
    void BeendeOpenligaSync();
    // Ein Takt des Zeitgebers (alle 30 Sekunden, solange der Abgleich läuft): laufende Spiele, ein Abgleich, jeden
    // fünften Takt die Anstoßzeiten. Scheitert der Abgleich, ist er aus, eine Meldung sagt es, und das
    // Ergebnis ist false. Ein Spieltag, der sich nicht lesen lässt, wird einmal gemeldet und beim nächsten
    // Takt wieder geholt.
    bool OpenligaSyncTakt(const SYSTEMTIME& jetzt);

    // Was an einem Punkt des Rundenplans liegt (die Prüfung: jgjpunkt::PartieAnPunkt).
    enum PunktArt : int {
        PunktNichts = 0,
        PunktSpiel = 1,
        PunktUmschalter = 2,
        PunktTorHeim = 3,
        PunktTorGast = 4,
        PunktTorLoeschen = 5,
        PunktTorZeile = 6,
    };

    // ---- Änderungen aus den Ansichten (JgJTurnierDokEingabe.cpp). Jede ist ein Schritt: sie ändert Spiel
    // oder Teilnehmer und endet in Geaendert, das Zähler, Tabelle und offene Partien aus allen Ergebnissen
    // neu rechnet, das Dokument einmal geändert markiert und es den Ansichten sagt. false: nichts geändert
    // (ein fremdes Spiel, ein Index außerhalb ...), dann bleiben Marke und Ansichten in Ruhe.

    // Das Ergebnis aus dem Ergebnisdialog: die Tore und "läuft" oder "fertig" (dann zählt es). Beide
    // Teilnehmer müssen gesetzt sein.
    bool SetzeErgebnis(Partie* partie, int toreHeim, int toreGast, bool fertig, bool laeuft);
    // Ob SetzeErgebnis dieses Ergebnis abwiese (dann gemeldet): für den Dialog, der mit dem Getippten
    // wiederkommt. Derselbe Stand mit denselben Marken ist kein neues Ergebnis und wird nicht geprüft.
    bool VerweigertErgebnis(const Partie* partie, int toreHeim, int toreGast, bool fertig, bool laeuft);
    // Ein Platz (1 Heim, 2 Gast) eines offenen Spiels bekommt einen Teilnehmer dieses Dokuments; null
    // leert ihn ("Feld löschen"). Stand, Laufmarke und Tore des Spiels gehen.
    bool SetzeTeilnehmer(Partie* partie, int seite, Teilnehmer* tln);
    // Heim und Gast tauschen samt Toren; die Tabelle folgt (Auswärtstore zählen in der Platzierungsfolge).
    bool TauscheSeiten(Partie* partie);
    // Name aus der Tabelle (das Logo wird neu gesucht) und Logo aus dem Kontextmenü (liste leer, icon -1:
    // keines).
    bool BenenneTeilnehmer(Teilnehmer* tln, const KvStringW& name);
    bool SetzeLogo(Teilnehmer* tln, const KvStringW& liste, int icon);
    // Die Platzierungsfolge aus "Tabellenplatz Findung" (0 bis 2): die Tabelle wird danach geordnet.
    bool WaehlePlatzierungsfolge(int option);

    // Solange ein Dialog ein Spiel bearbeitet, lässt der Live-Takt den Plan in Ruhe (der nächste Takt danach
    // holt nach): die Ansicht hält eine Sperre, bis der Dialog zu ist.
    class DialogSperre {
    public:
        explicit DialogSperre(JgJTurnierDok& dok) : m_Dok(dok) { ++m_Dok.m_DialogSperren; }
        ~DialogSperre() { --m_Dok.m_DialogSperren; }
        DialogSperre(const DialogSperre&) = delete;
        DialogSperre& operator=(const DialogSperre&) = delete;

    private:
        JgJTurnierDok& m_Dok;
    };
    bool IstDialogOffen() const { return m_DialogSperren > 0; }

    // ---- Tabelle (JgJTurnierDokTabelle.cpp)
    // Rechnet die Tabelle aus allen Ergebnissen neu (nach neuen Punkten oder neuer Platzierungsfolge),
    // markiert das Dokument geändert und sagt es den Ansichten.
    void SortiereTabelle();
    // Die Folge aus Tabellentyp und Option; null, wenn die Tabelle ungeordnet bleibt.
    const rangfolge::Folge* GetPlatzierungsfolge() const;
    void ErstelleTrefferliste(KvArray<TlnTore>& liste) const;

    // ---- Teiltabellen und Legende (JgJTurnierDokTeiltabellen.cpp)
    enum class Teiltabelle { Heim, Auswaerts, Hinrunde, Rueckrunde, Vorlaeufig };
    // Kopien der Teilnehmer und Zeilen; Zeile j zeigt auf die Kopie j, anfangs der Teilnehmer von Zeile j der
    // Haupttabelle.
    struct TeiltabellenKopie {
        std::unique_ptr<Teilnehmer[]> Tln;
        std::unique_ptr<Tabellenreihe[]> Reihen;
        int Anzahl = 0;
    };
    static const wchar_t* TeiltabellenTitel(Teiltabelle art);
    // Rechnet eine Teiltabelle aus dem Plan in Kopien (in der Folge der Haupttabelle; wer gleich steht,
    // bleibt in ihr) und ordnet sie. false, wenn kein fertiges Spiel zählte (die vorläufige Tabelle ist immer
    // da). Den Änderungsstand lässt es, wie er war; nur die vorläufige Tabelle markiert das Dokument geändert.
    bool BaueTeiltabelle(Teiltabelle art, TeiltabellenKopie& kopie);
    // Öffnet ein Fenster mit der Teiltabelle; null, wenn es nichts zu zeigen gibt oder das Fenster nicht
    // entsteht. Die Fenster gehören dem Dokument und gehen mit ihm.
    TabellenFenster* ZeigeTeiltabelle(Teiltabelle art);
    void ZeigeHeimTabelle() { ZeigeTeiltabelle(Teiltabelle::Heim); }
    void ZeigeAuswaertsTabelle() { ZeigeTeiltabelle(Teiltabelle::Auswaerts); }
    void ZeigeHinrundenTabelle() { ZeigeTeiltabelle(Teiltabelle::Hinrunde); }
    void ZeigeRueckrundenTabelle() { ZeigeTeiltabelle(Teiltabelle::Rueckrunde); }
    void ZeigeVorlaeufigeTabelle() { ZeigeTeiltabelle(Teiltabelle::Vorlaeufig); }
    // Die Teiltabellenfenster, die noch offen sind.
    std::vector<TabellenFenster*> GetOffeneTeiltabellen() const;
    void SchliesseTeiltabellen();
    // Bearbeitet die besonderen Tabellenplätze im Dialog "Besondere Tabellenplätze" über parent; true,
    // wenn sich Farben oder Legende änderten (dann ist das Dokument geändert).
    bool BearbeiteTabellenplatzart(CFenster* parent);

    // ---- Importe (JgJTurnierDokImport.cpp; ihre Schritte: JgJPlanImport, JgJErgebnisImport,
    // JgJSpieltagImport). Jede übergibt dem Import den eigenen Plan (JgJDaten), wo er hineinbucht, und
    // markiert dann die Änderung.
    // Ein ganzer Plan aus einer CSV-Datei; Titel und Einstellungen aus der Umgebung.
    bool ErstelleAusCsv(const wchar_t* pfad);
    bool ImportiereErgebnisse(const wchar_t* pfad);
    bool ImportiereSpieltage(const wchar_t* pfad);
    // Was die Importe und JgJLigaAnlage am Dokument tun. Ob n Teilnehmer einen Plan bauen; sonst gemeldet.
    bool PruefeTeilnehmerZahl(int n);
    // Ob der Modus ein Plan von Jeder gegen Jeden ist (mit oder ohne Rückrunde); sonst gemeldet.
    bool PruefeModus(int modus);
    // Einstellungen, Zahlen und Felder eines neuen Plans für n Teilnehmer nach e, mit dem, was vom alten
    // Stand bleibt (Titel, Halb- und Spielzeit, Einheit2, Legende); meldet fehlenden Speicher.
    bool LegeNeuenPlanAn(JgJDaten& neu, const ModusEinstellungen& e, int n);
    // Ein neu gebauter Plan ersetzt den alten und gilt als geändert.
    void UebernehmePlan(JgJDaten& neu);
    using LiveDokument::MeldeImportFehler;
    using LiveDokument::MeldeUnbekanntesTeam;

    // ---- Seitendatei ".fly": die Namen der offenen Ergebnisreiter (JgJTurnierDokDatei.cpp)
    // Der Pfad der Seitendatei zur Turnierdatei: die Endung ersetzt durch ".fly".
    static KvStringW SeitenDateiPfad(const wchar_t* turnierPfad);
    // Schreibt die Reiternamen (ohne "JgJ Runden" und Namen über 32 Zeichen); nichts, solange die
    // Turnierdatei keinen Namen hat.
    bool SchreibeSeitenDatei(const KvArray<KvStringW>& reiterNamen) const;
    // Die Teilnehmer, deren Namen in der Seitendatei stehen, in deren Reihenfolge; fehlt die Datei oder ist
    // sie unbrauchbar, bleibt die Liste leer.
    void LeseSeitenDatei(KvArray<Teilnehmer*>& teilnehmer);

private:
    KvArray<Trefferliste>* Torliste(Partie* partie) override;
    bool* Torkasten(Partie* partie) override {
        return IstEigenesSpiel(partie) ? &partie->TrefferOffen : nullptr;
    }

    void Uebernehme(JgJDaten& neu);
    // Was ein neuer Plan vom alten Stand behält: Titel, Halb- und Spielzeit, Einheit2, Legende.
    JgJDaten Bleibendes() const;
    // Ob ein fertiges Spiel in der Tabelle zählt, und wie: nach Tabellentyp und Punkten von d.
    static bool Zaehlt(const JgJDaten& d, const Partie& p);
    static void Buche(const JgJDaten& d, Teilnehmer& heim, Teilnehmer& gast, int toreHeim, int toreGast);
    static bool IstStimmig(const JgJDaten& d);
    // Aufbau und Dateibruch: was der Leser annimmt und der Schreiber schreibt.
    static bool IstLesbar(const JgJDaten& d);
    // Die zwei Linien der Art. Eine Eingabe (Dialog, Import, Abgleich, Planprüfung) nimmt nur, was
    // Eingabebruch nicht nennt; eine Datei darf alles halten, was irgendein Weg des Programms schreibt, und
    // Leser wie Schreiber fragen nur Dateibruch. Was zwischen beiden liegt, steht in der Liste bei Dateibruch.
    // Beide nur auf einem Plan, dessen Verweise stimmen; die erste Verletzung als Stelle, leer wenn keine.
    // Eingabe: kein Teilnehmer gegen sich selbst oder zweimal an einem Spieltag, Stände 0 bis 999, ein
    // fertiges Spiel hat beide Teilnehmer und läuft nicht.
    static KvStringW Eingabebruch(const JgJDaten& d);
    // Datei: nur, was kein Weg schreibt.
    static KvStringW Dateibruch(const JgJDaten& d);
    // Kreismethode: füllt d.Partien für d.AnzahlTeilnehmer und d.Modus; false, wenn der Speicher fehlte.
    static bool ErzeugeKreisplan(JgJDaten& d);
    // Ordnet und nummeriert reihen (AnzahlTeilnehmer Zeilen; null: die eigene Tabelle) nach der
    // Platzierungsfolge, ohne Änderungsmarke; die Zähler stehen schon.
    void OrdneTabelle(Tabellenreihe* reihen);
    // Ein Spiel dieses Plans (nicht eines, das es nicht mehr gibt).
    bool IstEigenesSpiel(const Partie* partie) const;
    // OpenligaDB (JgJTurnierDokOpenliga.cpp). Die Schritte sagen in geaendert, ob sie am Plan etwas
    // änderten; die Operationen markieren und benachrichtigen dann einmal.
    bool WaehleLigaFuerZeiten();
    bool HatFaelligesSpiel(int runde, const SYSTEMTIME& jetzt) const;
    bool Abgleichen(const SYSTEMTIME& jetzt, bool& geaendert);
    bool SetzeLaufmarken(const SYSTEMTIME& jetzt, int* index, bool& geaendert);
    // PruefeZeiten im laufenden Durchgang; false, wenn ein Abruf scheiterte.
    bool PruefeAnstoesse(bool& geaendert);
    // Ein Spiel, wie es der Abgleich vorfand: geändert ist nur, was sich davon unterscheidet.
    static bool GleichesSpiel(const Partie& a, const Partie& b);
    // Datei (JgJTurnierDokDatei.cpp)
    bool SchreibeJgJ(KvDateiStream& archiv) const;
    static DateiLeser::Ergebnis LeseJgJ(DateiLeser& leser, JgJDaten& d);
    DateiLeser::Ergebnis LeseTurnier(DateiLeser& leser) override;
    // Die eine Rechnung der Tabelle (JgJTurnierDokTabelle.cpp): Zähler und offene Spiele von null aus den
    // fertigen Spielen in Planfolge, Punkte nach den Punktwerten, dann ordnen von der Teilnehmerliste aus.
    // Was Daten sind und was abgeleitet, steht bei der Rechnung.
    void ZaehleNeu() override;
    void NachDemOeffnen() override;

    JgJDaten m_D;
    KvArray<GroupData> m_OpenligaGruppen;
    KvArray<KvStringW> m_OpenligaTeilnehmer;
    KvArray<KvStringW> m_FehlendeTeams;
    KvArray<tm> m_Aenderungsdaten;
    std::vector<std::unique_ptr<TabellenFenster>> m_Teiltabellen;
    int m_SyncRundenLimit = 5;
    int m_DialogSperren = 0;
    // Der Abgleich hat seine letzte Meldung gesagt; bis ein Takt ohne gelingt, sagt er keine weitere.
    JgJNamenFrage* m_pNamenFrage = nullptr;
};
