// RndDok: das Dokument der K.-o.-Runden mit einem Spiel je Paarung (Modus 6, ".rnd"), auch als K.-o.-Phase
// eines Gruppenturniers oder der Ligaphase in einer Begleitdatei. Die Seiten der Spiele sind Namen; das
// Dokument führt die angemeldeten Teilnehmer, die Runden mit ihren Spielplätzen und je Runde die Liste ihrer
// Sieger. Die letzte Runde hat immer zwei Plätze: das Endspiel und das Spiel um Platz 3.
//
// Wer ein Spiel entscheidet (Ansicht, Importe, Abgleich), ruft TrageErgebnisEin: die eine Regel, die den
// Sieger festlegt und den Verlierer ab der nächsten Runde durch ihn ersetzt. Die Siegerliste einer Runde
// führt das Dokument mit, in der Folge der Entscheidungen: wer entschieden wird, kommt ans Ende, wer ein
// Spiel wieder verliert oder dessen Spiel offen wird, geht. Die Datei schreibt und liest RndDokDatei.cpp.
#pragma once

#include "app/modes/rounds/RundenLigaDok.h"
#include "app/modes/rounds/RundenSpielSchritte.h"
#include "app/shell/records/OpenligaDaten.h"
#include "app/shell/records/Partie.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <vector>

struct TlnTore;

// Ein angemeldeter Teilnehmer (auch der Runden mit Hin- und Rückspiel).
struct RndTln {
    KvStringW Name;
    KvStringW ImageListe; // leer: kein Logo
    int IconIndex = -1;
};

struct RndRunden {
    std::vector<RndPartie> Partien;
    int RundenNummer = 0;              // ab 1
    std::vector<KvStringW> Gewinner; // wer in dieser Runde ein Spiel gewann, in der Folge der Entscheidungen
};

// Wie ein Spiel entschieden wurde (die Wahl im Ergebnisdialog).
enum class RndEntscheidung { Normal, Entscheidung, Los };

class RndDok : public RundenLigaDok, public RundenSpielSchritte<RndDok, RndPartie> {
public:
    static constexpr int Modus = 6;
    static constexpr int MaxTeilnehmer = 128;
    static constexpr int MaxRunden = 7;
    static constexpr const wchar_t* Freilos = L"Freilos";
    static const TurnierDateiTyp DateiTyp;

    explicit RndDok(TurnierUmgebung* umgebung = nullptr);
    ~RndDok() override;

    // Die Plätze je Runde für n Teilnehmer (4 bis 128 als Zweierpotenz, 48 und 96 mit Vorrunde); leer für
    // jede andere Zahl.
    static std::vector<int> Form(int n);

    // ---- KvDokument
    int OnNeuesDokument() override;
    int OnSpeichernDokument(const wchar_t* pfad) override;

    // Ein leerer Plan aus den Einstellungen (Feldgröße, Titel, Kürzel, Zeiten); fragt nach dem Spiel um
    // Platz 3. Eine Zahl ohne Form: false, das Dokument bleibt, wie es war.
    bool ErstelleNeu(const ModusEinstellungen& e);
    // Ein neuer Plan aus einem Textplan (Teilnehmerzahl und erste Runde mit Anstoß); die ganze Datei wird
    // geprüft, bevor sich etwas ändert. Fragt nach dem Spiel um Platz 3.
    bool ErstelleAusCsv(const KvStringW& pfad);
    // Paarungen und Anstoß einer Runde aus einer CSV-Datei ("Runde,n", dann je Platz eine Spielzeile):
    // Runde 1 ersetzt nach Rückfrage die Teilnehmer der ersten Runde und leert alle späteren Runden; eine
    // spätere Runde nimmt nur Teilnehmer der ersten Runde (ein fehlender Name bleibt leer), endet nach ihren
    // Plätzen und lässt begonnene Spiele stehen. Die ganze Datei wird geprüft, bevor sich etwas ändert; jede
    // Ablehnung wird gemeldet.
    bool ImportiereRunde(const KvStringW& pfad);
    // Die Teilnehmerliste ("Rundenteilnehmer,n", dann die Namen) nach Rückfrage; die Namen kommen der Reihe
    // nach in die erste Runde, wer dort ging, verlässt auch die späteren.
    bool ImportiereTeilnehmer(const KvStringW& pfad);
    // Ergebnisse (und Torlisten) aus einer Textdatei: die ganze Datei wird geprüft, bevor sich etwas ändert.
    // false: nicht gelesen oder abgelehnt (gemeldet), der Plan bleibt.
    bool ImportiereErgebnisse(const KvStringW& pfad);
    // Runden, Teilnehmer und Zahlen weg; Titel, Kürzel, Zeiten, aktuelle Runde und die Phasenmarke bleiben.
    void Leeren();

    // ---- Lesen
    int GetModus() const { return m_D.Modus; }
    int GetAnzahlTeilnehmer() const { return m_D.AnzahlTeilnehmer; }
    int GetAnzahlRunden() const { return static_cast<int>(m_D.Runden.size()); }
    int GetAktuelleRunde() const { return m_D.AktuelleRunde; }
    // Außerhalb des Plans bleibt die Runde, wie sie war.
    void SetAktuelleRunde(int r);
    const RndRunden* GetRunde(int r) const;
    int GetAnzahlPartien(int r) const;
    RndPartie* GetPartie(int r, int m);
    const RndPartie* GetPartie(int r, int m) const;
    // Die angemeldeten Teilnehmer in Anmeldefolge.
    const std::vector<RndTln>& GetTeilnehmer() const { return m_D.Teilnehmer; }
    const KvStringW& GetTitel() const { return m_D.Titel; }
    KvStringW GetTurnierTitel() const override { return m_D.Titel; }
    void SetTitel(const KvStringW& titel);
    void SetTurnierTitel(const KvStringW& titel) override { SetTitel(titel); }
    const KvStringW& GetKuerzel() const { return m_D.Kuerzel; }
    int GetTabellenTyp() const { return m_D.TabellenTyp; }
    int GetAuswaertstoreModus() const { return m_D.AuswaertstoreModus; }
    int GetHalbzeit() const { return m_D.Halbzeit; }
    int GetSpielzeit() const { return m_D.Spielzeit; }
    const KvStringW& GetLigaPfad() const { return m_D.LigaPfad; }
    const wchar_t* GetSchliessFrage() const override;
    // Eine Vorrunde (48 oder 96): Namen dürfen auch in Runde 2 neu angemeldet werden.
    bool HatVorrunde() const { return m_D.AnzahlTeilnehmer == 48 || m_D.AnzahlTeilnehmer == 96; }
    // Das Spiel um Platz 3 der letzten Runde (ihr zweiter Platz).
    bool IstPlatz3Partie(int r, int m) const { return r == GetAnzahlRunden() - 1 && m == 1; }
    // Ob der Platz gespielt wird: das Spiel um Platz 3 nur, wenn es stattfindet.
    bool WirdGespielt(int r, int m) const;

    // ---- Teilnehmer
    // Meldet einen Namen an; "Freilos" beliebig oft, jeder andere Name einmal (genau verglichen). Volle
    // Liste: Meldung und false.
    bool AddTeilnehmer(const KvStringW& name);
    // Der erste Teilnehmer, dessen Name an den Enden beschnitten gleich ist; null für einen leeren Namen.
    RndTln* FindeTeilnehmer(const KvStringW& name);
    const RndTln* FindeTeilnehmer(const KvStringW& name) const;
    // Ein angemeldeter Name, der kein Freilos ist.
    bool IstTeilnehmer(const KvStringW& name) const;
    // Ob der Name in Runde r schon steht (ein leerer Name und Freilos gelten als vorhanden).
    bool IstTeilnehmerInRunde(const KvStringW& name, int r) const;
    // Benennt um, was der Benutzer ändert: nicht auf einen angemeldeten Namen. In Runde 1 (und Runde 2 einer
    // Vorrunde) auch der Teilnehmer selbst; ein leerer neuer Name leert die Plätze samt Ergebnis.
    void BenenneTeilnehmerUm(const KvStringW& alt, const KvStringW& neu, int abRunde);
    // Meldet den ersten Teilnehmer mit genau diesem Namen ab; die Plätze bleiben.
    void LoescheTeilnehmer(const KvStringW& name);
    // Setzt den Namen eines Platzes (Seite 1 Heim, 2 Gast), wie ihn die Ansicht nach ihren Regeln bestimmt.
    bool SetzePlatz(int r, int m, int seite, const KvStringW& name);
    // Logo eines angemeldeten Teilnehmers; liste leer und icon -1: keines.
    bool SetzeLogo(const KvStringW& name, const KvStringW& liste, int icon);

    // ---- Spiele
    enum Eingabe { Eingetragen, Unentschieden, Abgelehnt };
    // Die eine Regel: speichert das Ergebnis von Spiel m der Runde r als fertig; der Sieger ist bei einem
    // normalen Ergebnis der mit mehr Toren, sonst heimSiegt. Er ersetzt den Verlierer ab der nächsten Runde
    // (und steht damit in der Siegerliste der Runde). Ein normales Unentschieden ändert nichts.
    Eingabe TrageErgebnisEin(int r, int m, int toreHeim, int toreGast, RndEntscheidung art, bool heimSiegt);
    // Ein Gleichstand, wie ihn eine Ergebnisdatei bringt (auch mit Entscheidung, deren Sieger sie nicht nennen
    // kann): fertig gespeichert, aber niemand gewann es, und niemand zieht weiter.
    bool SpeichereGleichstand(int r, int m, int tore, bool entscheidung);
    // Ein Zwischenstand: das Spiel läuft, ist nicht fertig.
    bool SetzeLaufend(int r, int m, int toreHeim, int toreGast);
    // "Offen": nicht mehr fertig, läuft nicht, die Tore bleiben.
    bool OeffnePartie(int r, int m);
    // Die Seite (1 Heim, 2 Gast), die das fertige Spiel gewann; 0 sonst.
    static int Sieger(const RndPartie& p);

    // ---- Suchen
    // Erstes Spiel mit genau diesen Namen in dieser Folge; runde -1 und null, wenn keines.
    RndPartie* FindePartie(const KvStringW& heim, const KvStringW& gast, int& runde);
    // Ab Runde ab: das erste Spiel, in dem der Name genau auf einer Seite steht.
    const RndPartie* SuchePartie(int ab, const KvStringW& name, int& runde) const;
    // Die Spiele der Runde nach Anstoß geordnet (Tauschsortierung; Sekunden zählen nicht).
    void GetPartienNachAnstoss(int r, std::vector<int>& folge) const;
    // Die Torschützenliste aller Runden, meiste Treffer zuerst.
    void ErstelleTrefferListe(KvArray<TlnTore>& liste) const;

    // ---- OpenligaDB (RndDokOpenliga.cpp, der Gang in RundenLigaDok). Gruppe n der Liga speist Runde n; bei
    // "Check Runden" und im Abgleich ziehen entschiedene Spiele weiter. Die Uhr wird übergeben.
    void SetOpenligaTeilnehmer(const KvArray<KvStringW>& teams) { m_OpenligaTeilnehmer = teams; }
    void SetLigaPfad(const KvStringW& pfad) { m_D.LigaPfad = pfad; }
    // Ein neuer Plan aus OpenligaGruppen und OpenligaTeilnehmer (vorher setzen). false: abgelehnt (gemeldet).
    bool ErstelleVonOpenliga(const KvStringW& titel, const KvStringW& ligaPfad);

    // Zeichengröße, die die Ansicht ablegt.
    void SetZeichenGroesse(int breite, int hoehe) {
        m_D.ZeichenBreite = breite;
        m_D.ZeichenHoehe = hoehe;
    }
    int GetZeichenBreite() const { return m_D.ZeichenBreite; }
    int GetZeichenHoehe() const { return m_D.ZeichenHoehe; }

    // Was jede Datei hält, die ein Weg des Programms schreibt: die Form der Runden passt zur Teilnehmerzahl,
    // die Teilnehmerliste ist nicht übervoll, die aktuelle Runde liegt im Plan, und kein Spiel nennt
    // Dateibruch. Eine Datei, die das bricht, ist beschädigt (was der Leser annimmt, besteht es).
    bool IstStimmig() const { return IstStimmig(m_D); }

private:
    friend class RundenAnstoss<RndDok, RndPartie>;
    friend class RundenSpielSchritte<RndDok, RndPartie>;

    struct Daten {
        std::vector<RndRunden> Runden;
        std::vector<RndTln> Teilnehmer;
        KvStringW LigaPfad, Titel, Kuerzel, Kuerzel2;
        int Modus = 0;
        int TabellenTyp = 0;
        int AuswaertstoreModus = 0;
        int AnzahlTeilnehmer = 0;
        int AnzahlSpiele = 0;
        int AktuelleRunde = 0;
        int Halbzeit = 45;
        int Spielzeit = 90;
        int ZeichenBreite = 0;
        int ZeichenHoehe = 0;
    };

    // Der Sieger rückt für den Verlierer in die späteren Runden; nennt eine Paarung dort schon beide (ein Import
    // setzte sie so), träfe er sich selbst: der Grund, sonst leer.
    KvStringW TraefeSichSelbst(int r, int m, bool heimSiegt) const;
    // Der Sieger des fertigen Spiels ersetzt den Verlierer ab der nächsten Runde (ohne Markierung; die eine
    // Regel für Ansicht, Importe und Abgleich).
    void ZieheWeiter(int r, int m, bool heimSiegt);
    // Das Spiel ist wieder offen: nicht fertig, ohne Entscheidung, also ohne Sieger (auch in der
    // Siegerliste).
    void NimmSiegerZurueck(int r, int m);
    // Ersetzt den Namen alt ab Runde ab in jedem Platz und in den Siegerlisten; ein leerer neuer Name leert
    // auch das Ergebnis seiner Spiele, und deren Sieger verlassen die Listen.
    void ErsetzeAbRunde(const KvStringW& alt, const KvStringW& neu, int ab);
    // Der Name, der das Spiel gewann (leer: keiner).
    static KvStringW SiegerName(const RndPartie& p);
    // Die Siegerliste von Runde r nach einer Änderung an Spiel m, das vorher so stand: hat es einen anderen
    // Sieger als vorher, geht der alte (und der Verlierer), der neue kommt ans Ende, wenn er noch fehlt.
    // Bleibt der Sieger derselbe, bleibt die Liste.
    void FolgeSieger(int r, int m, const RndPartie& vorher);

    // Datei (RndDokDatei.cpp)
    bool SchreibeRnd(KvDateiStream& archiv) const;
    static DateiLeser::Ergebnis LeseRnd(DateiLeser& leser, Daten& d);
    static bool IstStimmig(const Daten& d);
    // Ein leerer Plan für n Teilnehmer mit Modus, Titel, Tabellentyp und Kürzeln aus den Einstellungen.
    static Daten AusEinstellungen(const ModusEinstellungen& e, int n);
    // Die zwei Linien der Art. Eine Eingabe (Dialog, Import, Abgleich, Planprüfung) nimmt nur, was
    // Eingabebruch nicht nennt; eine Datei darf alles halten, was irgendein Weg des Programms schreibt, und
    // Leser wie Schreiber fragen nur Dateibruch. Was zwischen beiden liegt, steht in der Liste bei
    // Dateibruch. Beide nennen das erste Spiel, das bricht, als Stelle ("Runde 2, Partie 1: ..."); leer, wenn
    // keines. Eingabebruch prüft, was eine Operation schreibt: die Spiele von neu, die sich gegen alt ändern
    // (neue Namen: nicht derselbe auf beiden Seiten; ein neues Ergebnis: ein Stand in 0 bis 999, nicht fertig
    // und laufend zugleich, fertig mit genau einer Entscheidungsart). Was sie stehen lässt, stand schon so
    // da. Ein fertiger Gleichstand gilt (die Ergebnisdatei bringt ihn, die Runde bleibt dann unentschieden).
    static KvStringW Eingabebruch(const Daten& alt, const Daten& neu);
    // Dateibruch: fertig und laufend zugleich.
    static KvStringW Dateibruch(const Daten& d);
    // Ein Import übernimmt den Plan neu nur, wenn das, was er darin ändert, die Linie der Eingaben hält
    // (sonst gemeldet, nichts geändert).
    bool UebernimmGeprueft(Daten& neu);
    DateiLeser::Ergebnis LeseTurnier(DateiLeser& leser) override;
    // Hier wird nichts gezählt. Daten (gespeichert, wie gelesen geschrieben, geändert nur durch die
    // Operation, die es tut): Teilnehmer in Anmeldefolge samt Logo, die Plätze mit Namen, Ergebnis,
    // Entscheidungsart, Toren und Anstoß, das Spiel um Platz 3, die aktuelle Runde und je Runde die
    // Siegerliste in der Folge der Entscheidungen (FolgeSieger, ErsetzeAbRunde, der Import der ersten Runde).
    // Abgeleitet, nie gespeichert: wer ein Spiel gewann (Sieger, aus dem Stand).
    void ZaehleNeu() override;

    // OpenligaDB (RndDokOpenliga.cpp)
    bool IstOffen(int r, int m) const;
    KvStringW& LigaPfadFeld() override { return m_D.LigaPfad; }
    int LigaEintraege() const override { return GetAnzahlRunden(); }
    int LigaTeilnehmerZahl() const override { return m_D.AnzahlTeilnehmer; }
    bool IstLigaTeilnehmer(const KvStringW& name) const override { return IstTeilnehmer(name); }
    bool NimmtFremdeTeams() const override { return HatVorrunde(); }
    const wchar_t* AbweichungsSchluss() const override { return L".\n\n"; }
    // Mit Vorrunde kommen die Teams der Liga, die noch fehlen, in die Anmeldung.
    void NachLigaWahl(bool passt) override;
    bool HatOffenesSpiel(int r) const override;
    void FuelleEintrag(int r, const KvArray<matcholgdb>& spiele, bool& geaendert) override;
    void NimmAnstoss(int r, const matcholgdb& s, bool& geaendert) override;
    bool IstFaellig(int r, const SYSTEMTIME& jetzt) const override;
    void GleicheSpielAb(openligaspieltag::ImportDienst& dienst, const matcholgdb& s, const SYSTEMTIME& jetzt,
                        bool& geaendert) override;
    void SetzeLaufmarken(const SYSTEMTIME& jetzt, bool& geaendert) override;
    // Der Plan aus einer Liga mit seinen Schritten: prüfen, anlegen, Runden füllen.
    class LigaAnlage;
    // Ein Plan, eine Runde und die Anmeldung aus Text (RndDokImport.cpp): Lesen, Prüfung und Buchung als eigene
    // Schritte.
    class PlanImport;
    class RundenImport;
    class TeilnehmerImport;
    // Die Ergebnisse aus Text (RndDokImport.cpp), Zeile für Zeile über ImportiereErgebnisdatei: ob der Plan
    // das Spiel hat, und die Buchung einer Zeile.
    bool KenntSpiel(const KvStringW& heim, const KvStringW& gast);
    void BucheErgebnis(const rundentext::Ergebnis& e);

    Daten m_D;
    KvArray<KvStringW> m_OpenligaTeilnehmer;
};
