// ChlDok: die Eishockey-Ligaphase (Modus 16, ".chl"). Alle Mannschaften stehen in einer Tabelle und spielen
// sechs Spieltage nach dem Kreisverfahren; eine K.-o.-Phase danach sind Eishockey-Runden in der Begleitdatei
// ".chr".
//
// Wer ein Ergebnis einträgt, ruft eine Operation des Dokuments: sie schreibt das Spiel und sagt es einmal den
// Ansichten (Geaendert). Davor zählt ZaehleNeu die Tabelle mit den Regeln aller Eishockeyarten
// (EishockeyTabelle) aus allen fertigen Spielen neu und ordnet sie von der Teilnehmerliste aus.
// Datei: ChlDokDatei.cpp.
#pragma once

#include "app/openliga/LiveDokument.h"
#include "app/shell/kinds/EishockeySpiel.h"
#include "app/shell/records/DelPartie.h"
#include "app/shell/records/EishockeyKasten.h"
#include "app/shell/records/OpenligaDaten.h"
#include "app/shell/records/TabPtzLegende.h"
#include "app/shell/records/Teilnehmer.h"
#include "app/shell/records/Trefferliste.h"
#include "app/shell/standings/EishockeyTabelle.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <memory>
#include <vector>

class EishockeyRundenDok;
class TabellenFenster;
struct ModusEinstellungen;

class ChlDok : public LiveDokument, public EishockeySpiel<int, int>, public EishockeyNamen<ChlDok> {
public:
    static constexpr int Modus = 16;
    static constexpr int MinTeams = 4;
    static constexpr int MaxTeams = 256;
    static constexpr int AnzahlSpieltage = 6;
    static const TurnierDateiTyp DateiTyp;

    explicit ChlDok(TurnierUmgebung* umgebung = nullptr);
    ~ChlDok() override;

    // ---- KvDokument
    // Fragt, ob die Partien gleich besetzt werden.
    int OnNeuesDokument() override;
    int OnSpeichernDokument(const wchar_t* pfad) override;
    KvStringW GetTurnierTitel() const override { return m_D.Titel; }
    int GetKoArt() const override { return static_cast<int>(m_D.KoArt); }
    void SetKoArt(int art) override { m_D.KoArt = art < 0 ? 0u : static_cast<unsigned>(art); }

    // Die Ligaphase aus den Einstellungen (4 bis 256 Mannschaften); mitPlan besetzt die Spiele nach dem
    // Kreisverfahren, sonst bleiben sie leer. Eine Zahl außerhalb: false, das Dokument bleibt.
    bool ErstelleNeu(const ModusEinstellungen& e, bool mitPlan);
    // Nach "Import" im Assistenten: Mannschaften und Spiele aus einem Spielplan (CSV, wie ihn die Liga
    // liest), die übrigen Werte aus den Einstellungen. Eine Datei, die nicht passt, meldet sich; das Dokument
    // bleibt dann, wie es war.
    bool ErstelleAusCsv(const KvStringW& pfad, const ModusEinstellungen& e);

    // ---- Lesen
    int GetAnzahlTeams() const { return static_cast<int>(m_D.Teams.size()); }
    const Teilnehmer* GetTeam(int i) const;
    const Tabellenreihe* GetReihe(int i) const;
    int GetAnzahlSpieltage() const { return static_cast<int>(m_D.Spieltage.size()); }
    const DELSpieltage* GetSpieltag(int d) const;
    const DelPartie* GetPartie(int d, int m) const;
    int GetOffenePartien() const { return m_D.Offen; }
    int GetGesamtPartien() const { return m_D.Gesamt; }
    int GetTabellenTyp() const { return m_D.TabellenTyp; }
    const EishockeyPunktwerte& GetPunktwerte() const { return m_D.Punkte; }
    int GetPunkteUnentschieden() const { return m_D.PunkteRemis; }
    bool IstLiveAbgleich() const { return IstOpenligaSyncAktiv(); }
    const KvStringW& GetTitel() const { return m_D.Titel; }
    const KvStringW& GetKuerzel() const { return m_D.Kuerzel; }
    const KvArray<TabPtzLegende>& GetLegende() const { return m_D.Legende; }

    // ---- Suchen
    // Die erste Mannschaft mit dem Namen ohne jedes Leerzeichen verglichen (Importe, Abgleich) bzw. nur an
    // den Enden beschnitten (Prüfung auf doppelte Namen); -1, wenn keine.
    int FindeTeilnehmerIndex(const KvStringW& name) const;
    int SucheTeilnehmer(const KvStringW& name) const;
    // Spiele: Namen an den Enden beschnitten verglichen; ein leerer Name findet nichts.
    // Ab Spieltag d das erste Spiel der beiden in beliebiger Folge; tag -1 und null, wenn keines.
    const DelPartie* FindePartie(int d, const KvStringW& heim, const KvStringW& gast, int& tag) const;
    // Ab Spieltag d das erste Spiel, in dem die Mannschaft spielt; tag -1 und null, wenn keines.
    const DelPartie* SuchePartieAb(int d, const KvStringW& name, int& tag) const;
    // Die Indizes der Spiele des Spieltags d in der Folge ihres Anstoßes; false außerhalb.
    bool SortiereNachAnstoss(int d, std::vector<int>& folge) const;
    // Die Torschützen aller Spieltage, die meisten Treffer zuerst.
    void ErstelleTrefferListe(KvArray<TlnTore>& liste) const;
    // Der direkte Vergleich der Mannschaften a und b (je Spieltag ihr erstes Spiel) in den Zählern der
    // Kopien.
    bool DirekterVergleich(int a, int b, Teilnehmer& ka, Teilnehmer& kb) const;

    // ---- Vorläufige Tabelle: Kopien mit den laufenden Spielen als Sieg in der regulären Spielzeit, geordnet
    // wie die Tabelle; das Dokument und seine Änderungsmarke bleiben.
    bool BaueVorlaeufigeTabelle(eishockeytabelle::TabellenKopie& kopie) const;
    // In einem eigenen Fenster, das mit dem Dokument geht; jeder Aufruf öffnet ein weiteres.
    TabellenFenster* ZeigeVorlaeufigeTabelle();
    std::vector<TabellenFenster*> GetOffeneTeiltabellen() const;

    // ---- Operationen
    // Endstand des Spiels m am Spieltag d (beide Seiten nötig): ein neu fertiges Spiel ist nicht mehr offen,
    // auch wenn der Tabellentyp keine Tabelle führt; das neue Ergebnis ersetzt ein altes.
    bool SetzeErgebnis(int d, int m, int heim, int gast, bool overtime, bool penalty);
    bool OeffneErgebnis(int d, int m);
    // Teilnehmer i (-1: keiner) auf eine Seite (1 Heim, 2 Gast) eines offenen Spiels.
    bool SetzeTeilnehmer(int d, int m, int seite, int i);
    // Der laufende Stand eines offenen Spiels mit beiden Seiten: zählt nur in der vorläufigen Tabelle.
    bool SetzeLaufend(int d, int m, int heim, int gast);
    // Neue Punktwerte: die Punkte aller Mannschaften neu aus den Spielen (Remis inbegriffen).
    bool SetzePunktwerte(const EishockeyPunktwerte& werte, int remis);
    // Zählt und ordnet die Tabelle neu (auch ohne Änderung gilt das Dokument als geändert).
    void SortiereTabelle();
    // Die besonderen Tabellenplätze im Dialog über besitzer; nichts ohne Besitzer.
    bool BearbeiteTabellenplaetze(HWND besitzer);
    // Dieselben ohne Dialog: die Liste, wie der Dialog sie zurückgibt.
    bool SetzeTabellenplaetze(const KvArray<TabPtzLegende>& liste);

    // Was das Programm selbst zwischen den Werten hält: Anzahlen und Verweise (eine Datei, die das bricht,
    // ist beschädigt), offene Spiele im Rahmen (die zählt der Leser neu, wie die Zähler) und jede Regel der
    // Eingabe (Eingabebruch). IstDateiStimmig fragt statt der Eingabe die Datei (Dateibruch): so steht da,
    // was eine Datei halten darf, auch ein Stand, den keine Eingabe nähme.
    bool IstStimmig() const { return IstStimmig(m_D, &Eingabebruch); }
    bool IstDateiStimmig() const { return IstStimmig(m_D, &Dateibruch); }

    // ---- Was die Ansichten brauchen (ChlDokEingabe.cpp)
    int GetAktTab() const { return m_D.AktTab; }
    int GetFolge() const { return m_D.Folge; }
    // Der aktive Reiter (Spieltage, danach "Runden"); gehört in die Datei, ist aber keine Änderung.
    bool SetzeAktTab(int i);
    // Die Rollbereiche der Tabelle am Rand und der Spieltage, wie die Ansichten sie zuletzt auslegten; wie der
    // Reiter in der Datei, aber keine Änderung.
    SIZE GetTabellenBereich() const { return {m_D.Bereich[0], m_D.Bereich[1]}; }
    void MerkeTabellenBereich(SIZE groesse);
    void MerkeSpieltagBereich(SIZE groesse);
    // Die Kästen der Spiele schreiben die Ansichten beim Auslegen und Zeichnen.
    DelPartie* GetPartieKaesten(int d, int m) { return Partie(d, m); }
    DELSpieltage* GetSpieltagKaesten(int d);
    Teilnehmer* GetTeamZumZeichnen(int i) { return i >= 0 && i < GetAnzahlTeams() ? &m_D.Teams[i] : nullptr; }
    Tabellenreihe* GetReihen() { return m_D.Reihen.empty() ? nullptr : m_D.Reihen.data(); }
    // Spielt die Mannschaft (beschnitten verglichen) am Spieltag d?
    bool IstTeilnehmerAmSpieltag(int d, const KvStringW& name) const;
    // Ergebnis aus dem Dialog: der neue Stand samt Dritteln ersetzt den alten; fertig zählt er, "läuft" und
    // "offen" behalten nur die Werte. Derselbe Stand noch einmal ändert nichts (false).
    bool TrageStandEin(int d, int m, const DelStand& stand);
    // Nähme ein Spiel diesen Stand nicht (über 999)? Dann meldet es und gibt true: die Ansicht fragt mit dem
    // Getippten wieder.
    bool LehneStandAb(const DelStand& stand);
    // Heim und Gast tauschen mit Stand, Dritteln und Toren; ein fertiges Spiel zählt getauscht.
    bool TauscheSeiten(int d, int m);
    // Platzierungsfolge (0 oder 1) aus "Tabellenplatz Findung"; ordnet neu.
    bool SetzeFolge(int folge);
    // ---- OpenligaDB (ChlDokOpenliga.cpp). Spieltag n ist Gruppe n der Liga; runden ist die K.-o.-Phase
    // (Eishockey-Runden), wenn es eine gibt: sie startet und endet mit der Ligaphase.
    const KvStringW& GetLigaPfad() const { return m_D.LigaPfad; }
    const KvArray<GroupData>& GetOpenligaGruppen() const { return m_OpenligaGruppen; }
    const KvArray<KvStringW>& GetAbweichungen() const { return m_Abweichungen; }
    // Teamprüfung: true, wenn jeder Teilnehmer ein Team der Liga ist; sonst abweichungen.
    bool PruefeOpenligaTeilnehmer(const KvStringW& ligaPfad, int* abweichungen);
    bool HoleOpenligaGruppen(const KvStringW& ligaPfad);
    // Ein Abgleich der fälligen Spieltage; false: der Abgleich muss enden.
    bool AktualisiereVonOpenliga(const SYSTEMTIME& jetzt);
    // Anstoßzeiten der Spieltage mit offenen Spielen (höchstens Abfragegrenze - 1 je Durchgang).
    void PruefeSpielzeiten();
    bool MarkiereLaufendePartien(const SYSTEMTIME& jetzt);
    // Start (Liga wählen, Teamprüfung, Gruppen, K.-o.-Phase, erster Abgleich), Ende, 30-s-Takt.
    bool StarteOpenligaSync(const SYSTEMTIME& jetzt, EishockeyRundenDok* runden = nullptr);
    void BeendeOpenligaSync(EishockeyRundenDok* runden = nullptr);
    bool OpenligaSyncTakt(const SYSTEMTIME& jetzt, EishockeyRundenDok* runden = nullptr);
    // ---- Textimporte in den Plan (ChlDokImport.cpp; UTF-16LE, erst ganz gelesen und geprüft, dann
    // übernommen: eine Datei, die nicht passt, meldet sich und ändert nichts).
    // Ergebnisse mit Dritteln, Entscheidung und Toren, ab dem Spieltag der Zeile gesucht, Heim und Gast in
    // beliebiger Folge (gezählt wird für die Mannschaften der Zeile); ein altes Ergebnis wird ersetzt.
    bool ImportiereErgebnisse(const wchar_t* pfad);
    // Paarungen und Anstöße der Spieltage; ein fertiges oder laufendes Spiel bleibt, wie es ist.
    bool ImportiereSpieltage(const wchar_t* pfad);

private:
    friend class EishockeyNamen<ChlDok>;
    DelPartie* SpielAn(int d, int m) override { return Partie(d, m); }

    struct Daten : EishockeyTabellenKopf {
        std::vector<Teilnehmer> Teams;
        std::vector<Tabellenreihe> Reihen;
        std::vector<DELSpieltage> Spieltage;
        unsigned KoArt = 0;
        int Modus = ChlDok::Modus;
        int AktTab = 0;
        int Offen = 0;
        int Gesamt = 0;
        int SpieleProTag = 0;
        int Abfragegrenze = 5;
        bool Mitgetragen = false; // nur von der Datei gelesen und geschrieben
    };

    static bool IstStimmig(const Daten& d, KvStringW (*regel)(const Daten&));
    static bool IstLesbar(const Daten& d);
    // Die zwei Linien der Art. Eine Eingabe (Dialog, Import, Abgleich, Planprüfung) nimmt nur, was
    // Eingabebruch nicht nennt; eine Datei darf alles halten, was irgendein Weg des Programms schreibt, und
    // Leser wie Schreiber fragen nur Dateibruch. Was zwischen beiden liegt, steht in der Liste bei
    // Dateibruch.
    static KvStringW Eingabebruch(const Daten& d); // Tabellentyp und jedes Spiel nach eishockeyregeln
    static KvStringW Dateibruch(const Daten& d);   // nur, was kein Weg schreibt
    // Die Zustände der Liste bei Dateibruch, die der Leser bereinigt liest (ChlDokDatei.cpp); er ruft es vor
    // der Prüfung.
    static void Bereinige(Daten& d);
    // Ein frisches Feld aus den Einstellungen: n Mannschaften mit Zeilen, sechs Spieltage zu n/2 leeren
    // Spielen.
    bool NeueDaten(const ModusEinstellungen& e, int n, Daten& d) const;
    DelPartie* Partie(int d, int m);
    // Die Importe der Ergebnisse und der Paarungen (ChlDokImport.cpp) mit ihren Schritten.
    class ErgebnisImport;
    class SpieltagImport;
    bool Zaehlt() const { return m_D.TabellenTyp == 0 || m_D.TabellenTyp == 1; }
    // Ordnet die Tabelle nach fertig gezählten Spielen, ohne Geaendert (nur aus ZaehleNeu).
    void Ordne(int fertig);
    std::vector<const KvArray<DelPartie>*> Spiellisten() const;
    eishockeytabelle::Wertung GetWertung() const { return {m_D.Punkte, m_D.PunkteRemis}; }

    // Datei (ChlDokDatei.cpp)
    bool Schreibe(KvDateiStream& archiv) const;
    static DateiLeser::Ergebnis Lese(DateiLeser& leser, Daten& d);
    DateiLeser::Ergebnis LeseTurnier(DateiLeser& leser) override;
    // Die eine Rechnung: Zähler und offene Spiele aus den fertigen Spielen, dann die Tabelle (ChlDok.cpp).
    void ZaehleNeu() override;
    void NachDemOeffnen() override;

    Daten m_D;
    std::vector<std::unique_ptr<TabellenFenster>> m_Teiltabellen;

    // OpenligaDB (ChlDokOpenliga.cpp)
    bool Abgleichen(const SYSTEMTIME& jetzt, bool& geaendert);
    void BucheDienstSpiel(int ab, const matcholgdb& s, const SYSTEMTIME& jetzt, bool& geaendert);
    bool PruefeAnstoesse(bool& geaendert);
    void SetzeLaufmarken(const SYSTEMTIME& jetzt, bool& geaendert);
    KvArray<GroupData> m_OpenligaGruppen;
    KvArray<KvStringW> m_Abweichungen;
    std::vector<tm> m_AenderungsZeiten; // je Spieltag; nicht in der Datei
};
