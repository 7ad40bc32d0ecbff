// EishockeyRundenDok: die Eishockey-K.-o.-Runden (Modus 15, ".kvt" mit Kennung "Eishockey Runde"), allein
// oder als K.-o.-Phase der Eishockey-Gruppen und der Eishockey-Ligaphase (Begleitdatei ".gre", ".chr").
// Jede Runde hat ihre Hinspiele und eine zweite Liste: die Rückspiele oder im Finale das Spiel um Platz 3.
// Tabellen gibt es nicht; aus den Ergebnissen folgen nur die offenen Spiele jeder Runde.
//
// Wer ein Ergebnis einträgt, ruft eine Operation des Dokuments; sie ändert das Spiel und sagt es einmal den
// Ansichten (Geaendert), davor zählt ZaehleNeu die offenen Spiele neu. Datei: EishockeyRundenDokDatei.cpp.
#pragma once

#include "app/openliga/LiveDokument.h"
#include "app/shell/kinds/EishockeySpiel.h"
#include "app/shell/records/OpenligaDaten.h"
#include "app/shell/records/DelPartie.h"
#include "app/shell/records/Teilnehmer.h"
#include "app/shell/records/Trefferliste.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <functional>
#include <vector>

struct DelTreffer;
struct ModusEinstellungen;
struct TurnierDateiTyp;

// Eine Runde: Name, Hinspiele, Rückspiele (oder das Spiel um Platz 3), eine Namensliste, die nur die Datei
// trägt, und die Zahl der Spiele ohne Ergebnis.
struct EishockeyRunde {
    KvStringW Name;
    KvArray<DelPartie> Hinspiele{20};
    KvArray<DelPartie> Zweite{20};
    KvArray<KvStringW> Namen{20};
    int Offen = 0;
};

class EishockeyRundenDok : public LiveDokument,
                           public EishockeySpiel<int, bool, int>,
                           public EishockeyNamen<EishockeyRundenDok> {
public:
    static constexpr int Modus = 15;
    static constexpr int MinFeld = 2;   // zwei spielen nur das Finale
    static constexpr int MinFeldAssistent = 4; // was der Assistent anbietet
    static constexpr int MaxFeld = 128;
    static constexpr const wchar_t* Kennung = L"Eishockey Runde";
    static const TurnierDateiTyp DateiTyp;

    explicit EishockeyRundenDok(TurnierUmgebung* umgebung = nullptr);
    ~EishockeyRundenDok() override;

    // Der Name einer Runde nach den Runden, die nach ihr noch kommen: "Finale" … "Achtelfinale", sonst
    // "Runde i+1".
    static KvStringW RundenName(int runde, int anzahlRunden);

    // ---- KvDokument
    int OnNeuesDokument() override;
    int OnSpeichernDokument(const wchar_t* pfad) override;
    KvStringW GetTurnierTitel() const override { return m_D.Titel; }
    // Der Rahmen setzt die Marke vor dem Lesen einer Begleitdatei; sie gilt dann auch für eine Datei ohne sie.
    void SetIstKoPhase(bool phase) override { m_D.KoPhase = m_KoPhaseRahmen = phase; }

    // Das Feld aus den Einstellungen: eine Zweierpotenz von 4 bis 128 Teilnehmern, Rückspiele, Spiel um
    // Platz 3. Eine andere Zahl: false, das Dokument bleibt, wie es war.
    bool ErstelleNeu(const ModusEinstellungen& e);
    // Nach "Import" im Assistenten: das Feld aus einer CSV-Datei ("Rundenteilnehmer,n", n Namen, dann
    // Anstöße "TT.MM.JJJJ,hh:mm,Heim,Gast" der ersten Runde), die übrigen Werte aus den Einstellungen. Eine
    // Datei, die nicht passt, meldet ihre Zeile; das Dokument bleibt dann, wie es war.
    bool ErstelleAusCsv(const KvStringW& pfad, const ModusEinstellungen& e);

    // ---- Lesen
    int GetFeld() const { return static_cast<int>(m_D.Teams.size()); }
    int GetAnzahlRunden() const { return static_cast<int>(m_D.Runden.size()); }
    const EishockeyRunde* GetRunde(int r) const;
    // zweite: die Rückspiele oder das Spiel um Platz 3; null außerhalb.
    const DelPartie* GetPartie(int r, bool zweite, int m) const;
    const Teilnehmer* GetTeilnehmer(int i) const;
    int GetOffenePartien() const;
    // Die offenen Spiele der Runde r (0 außerhalb): die Statusleiste zeigt die erste nach Neu und Öffnen,
    // danach die aktuelle.
    int GetOffeneDerRunde(int r) const;
    int GetOffeneErsteRunde() const { return GetOffeneDerRunde(0); }
    bool GetRueckspiele() const { return m_D.Rueckspiele; }
    bool GetPlatz3() const { return m_D.Platz3; }
    bool IstKoPhase() const { return m_D.KoPhase; }
    int GetAktuelleRunde() const { return m_D.AktRunde; }
    const KvStringW& GetTitel() const { return m_D.Titel; }
    const KvStringW& GetKuerzel() const { return m_D.Kuerzel; }

    // ---- Suchen
    // Ohne jedes Leerzeichen verglichen; null, wenn keiner.
    const Teilnehmer* FindeTeilnehmer(const KvStringW& name) const;
    // An den Enden beschnitten verglichen.
    bool GibtTeilnehmer(const KvStringW& name) const;
    // Erst die Hinspiele aller Runden, dann (mit Rückspielen) die zweiten Listen: das Spiel mit genau diesem
    // Heim und Gast; runde -1, wenn keines.
    const DelPartie* FindePartieHeimGast(const KvStringW& heim, const KvStringW& gast, int& runde,
                                         bool& hinspiel) const;
    // Ein nicht leerer Name, der in einem Hinspiel der Runde r spielt.
    bool SpieltInRunde(int r, const KvStringW& name) const;
    // In Runde r ab Stelle k das erste Spiel, in dem der Name (an den Enden beschnitten) spielt. Die Stellen
    // zählen erst die Hinspiele, mit Rückspielen dann die zweite Liste weiter; hinspiel und index sagen, wo
    // das Spiel liegt. Weitersuchen: ab der Stelle danach. null außerhalb, bei leerem Namen oder ohne
    // Treffer.
    const DelPartie* SuchePartieAb(int r, int k, const KvStringW& name, bool& hinspiel, int& index) const;
    // Die Hinspiele der Runde r in der Folge ihres Anstoßes, dazu die zweite Liste, wenn es Rückspiele gibt
    // oder r die letzte Runde mit Spiel um Platz 3 ist (sonst bleibt zweite leer); false außerhalb.
    bool SortiereNachAnstoss(int r, std::vector<int>& erste, std::vector<int>& zweite) const;
    // Die Torschützen aller Spiele aller Runden, die meisten Treffer zuerst.
    void ErstelleTrefferListe(KvArray<TlnTore>& liste) const;

    // ---- Operationen
    // Endstand eines Spiels mit beiden Seiten: fertig, Entscheidung, Sieger (1 Heim, 2 Gast, bei Gleichstand
    // keiner); ein neu fertiges Spiel zählt nicht mehr zu den offenen.
    bool SetzeErgebnis(int r, bool zweite, int m, int heim, int gast, bool overtime, bool penalty);
    // Nimmt ein fertiges Ergebnis zurück: das Spiel ist wieder offen, ohne Entscheidung und Sieger.
    bool OeffneErgebnis(int r, bool zweite, int m);
    // Setzt Teilnehmer i (-1: keiner) auf eine Seite (1 Heim, 2 Gast) eines offenen Spiels.
    bool SetzeTeilnehmer(int r, bool zweite, int m, int seite, int i);
    // Tauscht Heim und Gast samt Endstand, Drittel und Toren.
    bool TauscheSeiten(int r, bool zweite, int m);

    // Was das Programm selbst zwischen den Werten hält: Anzahlen und Verweise (eine Datei, die das bricht,
    // ist beschädigt), offene Spiele im Rahmen (die zählt der Leser neu) und jede Regel der Eingabe
    // (Eingabebruch). IstDateiStimmig fragt statt der Eingabe die Datei (Dateibruch).
    bool IstStimmig() const { return IstStimmig(m_D, &Eingabebruch); }
    bool IstDateiStimmig() const { return IstStimmig(m_D, &Dateibruch); }

    // ---- Für die Ansicht (EishockeyRundenDokEingabe.cpp)
    DelPartie* GetPartieKaesten(int r, bool zweite, int m) { return Partie(r, zweite, m); }
    // Die gezeigte Runde; gehört in die Datei, ist aber keine Änderung des Turniers.
    bool SetzeAktRunde(int r);
    // Der Rollbereich der Runde, wie die Ansicht sie zuletzt auslegte; gehört in die Datei, ist aber keine
    // Änderung.
    SIZE GetRundenBereich() const { return {m_D.Ausdehnung[0], m_D.Ausdehnung[1]}; }
    void MerkeRundenBereich(SIZE groesse);
    // Zeigt die Runde r eine zweite Liste (Rückspiele, in der letzten Runde mit Spiel um Platz 3 dieses)?
    bool ZeigtZweite(int r) const;
    // Das Gegenstück eines Spiels: mit Rückspielen das Spiel derselben Stelle in der anderen Liste, sonst keins.
    const DelPartie* Partner(int r, bool zweite, int m) const;
    // Der Stand, wie die Ansicht ihn zeigt: "2:1 (…)", ein Rückspiel "1:0(gesamt 2:2) (…)". heim und gast
    // entscheiden, wer fett steht (im Rückspiel das Gesamtergebnis aus seiner Sicht).
    KvStringW StandText(int r, bool zweite, int m, int& heim, int& gast) const;
    // Wäre dieser Stand ein unentschiedenes Gesamtergebnis (beide Spiele fertig, gleich viele Tore; ohne
    // Rückspiele ein fertiges Remis)?
    bool Gleichstand(int r, bool zweite, int m, const DelStand& stand) const;
    // Der Stand aus dem Ergebnisdialog: Drittel, Endstand, Sieger; ein fertiges Spiel zählt nicht mehr zu den
    // offenen, ein laufendes ist nie fertig. Ein Gleichstand wird abgelehnt (Meldung, false, nichts geändert),
    // derselbe Stand noch einmal ändert nichts (false).
    bool TrageStandEin(int r, bool zweite, int m, const DelStand& stand);
    static constexpr const wchar_t* TextGleichstand =
        L"gesamt Ergbnis kann nicht unentschieden lauten, bitte neue Eingabe";
    // Nähme das Spiel diesen Stand nicht (Gleichstand im Gesamtergebnis, über 999)? Dann meldet es und gibt
    // true: die Ansicht fragt mit dem Getippten wieder.
    bool LehneStandAb(int r, bool zweite, int m, const DelStand& stand);
    // Der Name der Seite (1 Heim, 2 Gast) eines Hinspiels der ersten Runde; mit Rückspielen steht derselbe
    // Teilnehmer auf der anderen Seite des Rückspiels derselben Stelle. Ein Name, den ein anderer Teilnehmer
    // trägt, wird nicht genommen (doppelt true).
    bool BenenneInErsterRunde(int m, int seite, const KvStringW& name, bool& doppelt);
    // Teilnehmer i (-1: "Feld leeren") auf eine Seite eines offenen Spiels, gespiegelt ins Gegenstück (nicht
    // in der letzten Runde mit Spiel um Platz 3). Leeren nimmt Stand, Marken, Drittel und Tore des Spiels mit.
    bool WaehleTeilnehmer(int r, bool zweite, int m, int seite, int i);
    int TeilnehmerIndex(const Teilnehmer* t) const;
    // Der Sieger eines Spiels nach Toren: 1 Heim, 2 Gast, 0 bei Gleichstand.
    static int Sieger(const DelPartie& p);
    // Textimporte in den bestehenden Plan (EishockeyRundenErgebnisImport, EishockeyRundeImport); die Datei
    // wird ganz gelesen, bevor sich etwas ändert. Ergebnisse: fertig, nie laufend, ein altes Ergebnis wird
    // ersetzt.
    bool ImportiereErgebnisse(const wchar_t* pfad);
    // Die Paarungen einer späteren Runde ("Runde,N", je Hinspiel Datum, Zeit, Heim, Gast, mit Rückspielen
    // danach deren Anstöße); Runde 1 und eine Runde außerhalb werden gemeldet. Die Runde fängt leer an, die
    // erste Zeile, die keine Paarung ist, beendet die Datei, gebucht wird, was davor stand. Die offenen Spiele
    // der Runde werden neu gezählt.
    bool ImportiereRunde(const wchar_t* pfad);
    // ---- OpenligaDB (EishockeyRundenDokOpenliga.cpp). Runde i ist Gruppe i der Gruppenliste; als K.-o.-Phase
    // nur die Endrunden der Liga ("final", "Runde", ...).
    const KvStringW& GetLigaPfad() const { return m_D.LigaPfad; }
    const KvArray<GroupData>& GetOpenligaGruppen() const { return m_OpenligaGruppen; }
    const KvArray<KvStringW>& GetAbweichungen() const { return m_Abweichungen; }
    // Was der Gastgeber (Ligaphase) seiner K.-o.-Phase vor dem Start gibt.
    void UebernimmLiga(const KvStringW& ligaPfad, const KvArray<GroupData>& gruppen);
    // Teamprüfung (als K.-o.-Phase immer true): jedes Team der Liga ein Teilnehmer.
    bool PruefeOpenligaTeilnehmer(const KvStringW& ligaPfad, int* abweichungen);
    bool HoleOpenligaGruppen(const KvStringW& ligaPfad);
    // "Check Runden": baut jede Runde mit einem offenen Spiel aus dem Dienst neu auf.
    void PruefeRunden();
    // Ein Abgleich der fälligen Runden; false: der Abgleich muss enden (auch bei zu wenigen Gruppen).
    bool AktualisiereVonOpenliga(const SYSTEMTIME& jetzt);
    void PruefeSpielzeiten();
    bool MarkiereLaufendePartien(const SYSTEMTIME& jetzt);
    bool StarteOpenligaSync(const SYSTEMTIME& jetzt);
    void BeendeOpenligaSync();
    bool OpenligaSyncTakt(const SYSTEMTIME& jetzt);

private:
    friend class EishockeyNamen<EishockeyRundenDok>;
    DelPartie* SpielAn(int r, bool zweite, int m) override { return Partie(r, zweite, m); }

    struct Daten {
        std::vector<Teilnehmer> Teams;
        std::vector<EishockeyRunde> Runden;
        KvStringW Titel, LigaPfad, Kuerzel;
        int Modus = EishockeyRundenDok::Modus;
        int AktRunde = 0;
        int Ausdehnung[2] = {};
        bool Rueckspiele = false;
        bool KoPhase = false;
        bool Platz3 = false;
        // Dateien ohne Kennung vor der Version bleiben beim Speichern so (Begleitdateien älterer Stände).
        bool MitKennung = true;
    };

    static bool IstStimmig(const Daten& d, KvStringW (*regel)(const Daten&));
    static bool IstLesbar(const Daten& d);
    // Die zwei Linien der Art. Eine Eingabe (Dialog, Import, Abgleich, Planprüfung) nimmt nur, was
    // Eingabebruch nicht nennt; eine Datei darf alles halten, was irgendein Weg des Programms schreibt, und
    // Leser wie Schreiber fragen nur Dateibruch. Was zwischen beiden liegt, steht in der Liste bei
    // Dateibruch.
    static KvStringW Eingabebruch(const Daten& d); // jedes Spiel nach eishockeyregeln, Hin- vor zweiten
    static KvStringW Dateibruch(const Daten& d);   // nur, was kein Weg schreibt
    // Die Zustände der Liste bei Dateibruch, die der Leser bereinigt liest (EishockeyRundenDokDatei.cpp); er
    // ruft es vor der Prüfung.
    static void Bereinige(Daten& d);
    // Die offenen Spiele einer Runde: alles, was sie nicht fertig hat.
    static int OffeneIn(const EishockeyRunde& runde);
    DelPartie* Partie(int r, bool zweite, int m);

    // Datei (EishockeyRundenDokDatei.cpp)
    bool Schreibe(KvDateiStream& archiv) const;
    static DateiLeser::Ergebnis Lese(DateiLeser& leser, Daten& d);
    DateiLeser::Ergebnis LeseTurnier(DateiLeser& leser) override;
    // Die eine Rechnung: die offenen Spiele jeder Runde aus ihren Spielen (EishockeyRundenDok.cpp).
    void ZaehleNeu() override;
    void NachDemOeffnen() override;

    Daten m_D;
    bool m_KoPhaseRahmen = false;

    // OpenligaDB (EishockeyRundenDokOpenliga.cpp)
    bool WaehleLiga(bool frageNachLetzter);
    bool IstUngespielt(int r) const;
    bool Abgleichen(const SYSTEMTIME& jetzt, bool& geaendert);
    void BucheDienstSpiel(const matcholgdb& s, const SYSTEMTIME& jetzt, bool& geaendert);
    // Ohne Ligapfad Liga wählen (allein mit Teamprüfung), dann die Gruppen, wenn keine da sind. Fertig: nichts
    // weiter zu tun; Abbruch: der Durchgang scheiterte oder das Dokument ging.
    enum class Vorbereitung { Weiter, Fertig, Abbruch };
    Vorbereitung BereiteLigaVor(bool& geaendert);
    // Nach der Vorbereitung die Spiele jeder ungespielten Runde r vom Dienst an nimm(r, spiele); ein Abruf,
    // der scheitert, endet mit beiFehler(), ein Dokument, das unterdessen ging, mit false.
    bool HoleUngespielteRunden(bool& geaendert, const std::function<bool()>& beiFehler,
                               const std::function<void(int, const KvArray<matcholgdb>&)>& nimm);
    bool PruefeRundenImDurchgang(bool& geaendert);
    void BaueRundeNeu(int r, const KvArray<matcholgdb>& spiele);
    Teilnehmer* NimmTeilnehmer(const KvStringW& name, const KvArray<matcholgdb>& spiele);
    bool PruefeAnstoesse(bool& geaendert);
    void SetzeLaufmarken(const SYSTEMTIME& jetzt, bool& geaendert);
    KvArray<GroupData> m_OpenligaGruppen;
    KvArray<KvStringW> m_Abweichungen;
    std::vector<tm> m_AenderungsZeiten; // je Runde; nicht in der Datei
};
