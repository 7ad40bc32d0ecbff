// EishockeyGruppeDok: das Eishockey-Gruppenturnier (Modus 14, ".egr"). Jede Gruppe hält ihre eigenen
// Teilnehmer, ihre Tabelle und ihre Spiele (jeder gegen jeden, auf Wunsch mit Rückspielen); eine K.-o.-Phase
// danach sind Eishockey-Runden in der Begleitdatei ".gre".
//
// Wer ein Ergebnis einträgt, ruft eine Operation des Dokuments: sie schreibt das Spiel und sagt es einmal den
// Ansichten (Geaendert). Davor zählt ZaehleNeu jede Gruppe mit den Regeln aller Eishockeyarten
// (EishockeyTabelle) aus ihren fertigen Spielen neu und ordnet sie von der Folge ihrer Teilnehmer aus.
// Datei: EishockeyGruppeDokDatei.cpp.
#pragma once

#include "app/shell/kinds/EishockeySpiel.h"
#include "app/shell/kinds/TurnierDokument.h"
#include "app/shell/records/DelPartie.h"
#include "app/shell/records/TabPtzLegende.h"
#include "app/shell/records/Teilnehmer.h"
#include "app/shell/records/Trefferliste.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <vector>

struct DelTreffer;
struct ModusEinstellungen;

// Eine Gruppe: Name, Spiele, Teilnehmer, Tabelle (eine Zeile je Teilnehmer) und die Spiele ohne Ergebnis.
// Spiele und Zeilen zeigen auf die Teilnehmer dieser Gruppe.
struct EishockeyGrp {
    KvStringW Name;
    KvArray<DelPartie> Partien{20};
    std::vector<Teilnehmer> Teams;
    std::vector<Tabellenreihe> Reihen;
    int Offen = 0;
};

class EishockeyGruppeDok : public TurnierDokument,
                           public EishockeySpiel<int, int>,
                           public EishockeyNamen<EishockeyGruppeDok> {
public:
    static constexpr int Modus = 14;
    static constexpr int MaxGruppen = 32;
    static constexpr int MinProGruppe = 2;
    static constexpr int MaxProGruppe = 16;
    static const TurnierDateiTyp DateiTyp;

    explicit EishockeyGruppeDok(TurnierUmgebung* umgebung = nullptr);
    ~EishockeyGruppeDok() override;

    // "Gruppe A" … "Gruppe Z", dann "Gruppe AA", "Gruppe AB" …
    static KvStringW GruppenName(int g);
    // Die Paarungen einer Gruppe von t Teilnehmern (Heim, Gast): i gegen j für i < j, bei ungeradem j i
    // daheim, sonst j; mit Rückspielen dieselben noch einmal getauscht.
    static std::vector<std::pair<int, int>> Paarungen(int t, bool rueckspiele);

    // ---- KvDokument
    int OnNeuesDokument() override;
    int OnSpeichernDokument(const wchar_t* pfad) override;
    KvStringW GetTurnierTitel() const override { return m_D.Titel; }
    int GetKoArt() const override { return static_cast<int>(m_D.KoArt); }
    void SetKoArt(int art) override { m_D.KoArt = art < 0 ? 0u : static_cast<unsigned>(art); }

    // Gruppen aus den Einstellungen: 1 bis 32 Gruppen zu 2 bis 16 Teilnehmern. Sonst false, das Dokument
    // bleibt, wie es war.
    bool ErstelleNeu(const ModusEinstellungen& e);

    // ---- Lesen
    int GetAnzahlGruppen() const { return static_cast<int>(m_D.Gruppen.size()); }
    int GetProGruppe() const { return m_D.ProGruppe; }
    int GetSpieleProGruppe() const { return m_D.SpieleProGruppe; }
    const EishockeyGrp* GetGruppe(int g) const;
    const DelPartie* GetPartie(int g, int m) const;
    // Teilnehmer s der Gruppe g; null außerhalb.
    const Teilnehmer* GetTeilnehmer(int g, int s) const;
    const Tabellenreihe* GetReihe(int g, int r) const;
    int GetOffenePartien() const;
    // Die offenen Spiele der ersten Gruppe: die Statusleiste nach Neu und Öffnen.
    int GetOffeneErsteGruppe() const;
    int GetTabellenTyp() const { return m_D.TabellenTyp; }
    int GetFolge() const { return m_D.Folge; }
    bool GetRueckspiele() const { return m_D.Rueckspiele; }
    const EishockeyPunktwerte& GetPunktwerte() const { return m_D.Punkte; }
    int GetPunkteUnentschieden() const { return m_D.PunkteRemis; }
    const KvStringW& GetTitel() const { return m_D.Titel; }
    const KvStringW& GetKuerzel() const { return m_D.Kuerzel; }
    const KvArray<TabPtzLegende>& GetLegende() const { return m_D.Legende; }

    // ---- Suchen
    // An den Enden beschnitten verglichen, über die Zeilen aller Gruppen.
    bool GibtTeilnehmer(const KvStringW& name) const;
    // Über alle Gruppen das erste Spiel mit genau diesem Heim und Gast; gruppe -1, wenn keines.
    const DelPartie* FindePartieHeimGast(const KvStringW& heim, const KvStringW& gast, int& gruppe) const;
    // In Gruppe g ab Spiel k das erste Spiel der beiden Namen in beliebiger Folge (an den Enden beschnitten);
    // index -1 und null, wenn keines. Die Suche bleibt in der Gruppe.
    const DelPartie* FindePartie(int g, int k, const KvStringW& heim, const KvStringW& gast,
                                 int& index) const;
    // Die Indizes der Spiele der Gruppe g in der Folge ihres Anstoßes; false außerhalb.
    bool SortiereNachAnstoss(int g, std::vector<int>& folge) const;
    // Die Torschützen aller Gruppen, die meisten Treffer zuerst.
    void ErstelleTrefferListe(KvArray<TlnTore>& liste) const;
    // Der direkte Vergleich der Teilnehmer a und b der Gruppe g (jedes Spiel der beiden) in den Zählern der
    // Kopien; auswaertsA und auswaertsB: die Tore, die jeder als Gast schoss.
    bool DirekterVergleich(int g, int a, int b, Teilnehmer& ka, Teilnehmer& kb, int& auswaertsA,
                           int& auswaertsB) const;

    // ---- Operationen
    // Endstand des Spiels m der Gruppe g (beide Seiten nötig): das neue Ergebnis ersetzt ein altes.
    bool SetzeErgebnis(int g, int m, int heim, int gast, bool overtime, bool penalty);
    bool OeffneErgebnis(int g, int m);
    // Heim und Gast tauschen; ein fertiges Spiel zählt weiter, die Gruppe wird neu geordnet.
    bool TauscheSeiten(int g, int m);
    // Der Name von Teilnehmer s der Gruppe g, höchstens 32 Zeichen.
    bool SetTeilnehmerName(int g, int s, const KvStringW& name);
    // Neue Punktwerte: die Punkte aller Teilnehmer neu aus den Spielen (Remis inbegriffen), alle Gruppen neu
    // geordnet.
    bool SetzePunktwerte(const EishockeyPunktwerte& werte, int remis);
    // Die Platzierungsfolge (0, mit Punkten je Spiel auch 1); alle Gruppen neu geordnet.
    bool WaehlePlatzierung(int folge);
    // Die besonderen Tabellenplätze aus der Liste des Dialogs: Platz p färbt Zeile p in jeder Gruppe, die so
    // viele Zeilen hat; die Legende nennt jede Bezeichnung einmal.
    bool SetzeTabellenplaetze(const KvArray<TabPtzLegende>& liste);
    // Dieselben im Dialog über besitzer (die Liste aus den Zeilen der ersten Gruppe); nichts ohne Besitzer.
    bool BearbeiteTabellenplaetze(HWND besitzer);
    // Zählt und ordnet alle Gruppen neu (auch ohne Änderung gilt das Dokument als geändert).
    void SortiereGruppen();

    // Was das Programm selbst zwischen den Werten hält: Anzahlen, Verweise in die eigene Gruppe, zwei
    // verschiedene Teams je Spiel (eine Datei, die das bricht, ist beschädigt), offene Spiele im Rahmen (die
    // zählt der Leser neu, wie die Zähler) und jede Regel der Eingabe (Eingabebruch). IstDateiStimmig fragt
    // statt der Eingabe die Datei (Dateibruch).
    bool IstStimmig() const { return IstStimmig(m_D, &Eingabebruch); }
    bool IstDateiStimmig() const { return IstStimmig(m_D, &Dateibruch); }

    // ---- Für die Ansichten (EishockeyGruppeDokEingabe.cpp)
    // Der Reiter, der zuletzt gezeigt war (Gruppen, danach die K.-o.-Phase); gehört in die Datei, ist aber
    // keine Änderung des Turniers.
    int GetAktTab() const { return m_D.AktTab; }
    bool SetzeAktTab(int i);
    // Die Kästen der Spiele schreiben die Ansichten beim Auslegen und Zeichnen.
    DelPartie* GetPartieKaesten(int g, int m) { return Partie(g, m); }
    Teilnehmer* GetTeilnehmerZumZeichnen(int g, int s);
    // Die Rollbereiche der Tabelle am Rand und der Spiele einer Gruppe, wie die Ansichten sie zuletzt
    // auslegten; sie gehören in die Datei, sind aber keine Änderung.
    SIZE GetTabellenBereich() const { return {m_D.Bereich[0], m_D.Bereich[1]}; }
    void MerkeTabellenBereich(SIZE groesse);
    void MerkeGruppenBereich(SIZE groesse);
    // Der Stand aus dem Ergebnisdialog: Drittel und Stand ersetzen die alten, ein fertiger zählt (nie
    // laufend), die Gruppe wird neu geordnet. Derselbe Stand noch einmal ändert nichts (false).
    bool TrageStandEin(int g, int m, const DelStand& stand);
    // Nähme ein Spiel diesen Stand nicht (über 999)? Dann meldet es und gibt true: die Ansicht fragt mit dem
    // Getippten wieder.
    bool LehneStandAb(const DelStand& stand);
    // Teilnehmer (Gruppe, Stelle) mit diesem Namen (an den Enden beschnitten) über alle Gruppen; false keiner.
    bool FindeTeilnehmer(const KvStringW& name, int& g, int& s) const;
    bool SetzeLogo(int g, int s, const KvStringW& liste, int icon);
    // Ist der Spielplan der Gruppe sichtbar: beide Namen nicht leer.
    static bool ImPlan(const DelPartie& p);
    // Ergebnisse aus einer Textdatei (EishockeyGruppeDokImport.cpp): die ganze Datei wird gelesen, bevor sich
    // etwas ändert; jedes Ergebnis ersetzt ein altes (zweimal eingelesen ist wie einmal). false, wenn die
    // Datei nicht taugt (dann gemeldet, nichts geändert).
    bool ImportiereErgebnisse(const wchar_t* pfad);

private:
    friend class EishockeyNamen<EishockeyGruppeDok>;
    DelPartie* SpielAn(int g, int m) override { return Partie(g, m); }
    // Der Import der Ergebnisse (EishockeyGruppeDokImport.cpp) mit seinen Schritten.
    class ErgebnisImport;

    struct Daten : EishockeyTabellenKopf {
        std::vector<EishockeyGrp> Gruppen;
        unsigned KoArt = 0;
        int Modus = EishockeyGruppeDok::Modus;
        int AnzahlTeilnehmer = 0;
        int SpieleProGruppe = 0;
        int ProGruppe = 0;
        int AktTab = 0;
        bool Rueckspiele = false;
    };

    static bool IstStimmig(const Daten& d, KvStringW (*regel)(const Daten&));
    static bool IstLesbar(const Daten& d);
    // Die zwei Linien der Art. Eine Eingabe (Dialog, Import, Abgleich, Planprüfung) nimmt nur, was
    // Eingabebruch nicht nennt; eine Datei darf alles halten, was irgendein Weg des Programms schreibt, und
    // Leser wie Schreiber fragen nur Dateibruch. Was zwischen beiden liegt, steht in der Liste bei
    // Dateibruch.
    static KvStringW Eingabebruch(const Daten& d); // Tabellentyp und jedes Spiel nach eishockeyregeln
    static KvStringW Dateibruch(const Daten& d);   // nur, was kein Weg schreibt
    DelPartie* Partie(int g, int m);
    bool Zaehlt() const { return m_D.TabellenTyp == 0 || m_D.TabellenTyp == 1; }
    // Ordnet jede Gruppe, ohne Geaendert (nur aus ZaehleNeu); fertig: die fertigen Spiele aller Gruppen.
    void Ordne(int fertig);

    // Datei (EishockeyGruppeDokDatei.cpp)
    bool Schreibe(KvDateiStream& archiv) const;
    static DateiLeser::Ergebnis Lese(DateiLeser& leser, Daten& d);
    DateiLeser::Ergebnis LeseTurnier(DateiLeser& leser) override;
    // Die eine Rechnung: je Gruppe Zähler und offene Spiele aus ihren fertigen Spielen, dann ihre Tabelle
    // (EishockeyGruppeDok.cpp).
    void ZaehleNeu() override;
    void NachDemOeffnen() override;

    Daten m_D;
};
