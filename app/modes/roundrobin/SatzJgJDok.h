// SatzJgJDok: das Dokument von "Satzmodus Jeder gegen Jeden" (Modus 12). Jeder spielt einmal gegen jeden,
// mit Rückrunde zweimal; eine Partie besteht aus SpieleProPartie Spielen, jedes Spiel aus BestOf Sätzen.
// Das Dokument hält die Teilnehmer, die Tabellenzeilen und die Runden mit ihren Partien, Spielen und
// Sätzen. Zeilen und Partien zeigen in das Teilnehmerfeld; es bleibt an seinem Platz, solange sie leben.
//
// Den Plan baut OnNeuesDokument nach der Kreismethode wie Jeder gegen Jeden, die Rückrunde spiegelt Runde für
// Runde. Wie ein Satz zählt, steht in SatzWertung (Satz.h). Jedes Anlegen, Lesen und Importieren baut erst
// ein neues Ganzes und übernimmt es nur, wenn alles gelang.
//
// Die Datei ist eine "kvt" mit der Kennung "JgJ Satz" (SatzJgJDokDatei.cpp); die Textimporte stehen in
// SatzJgJDokImport.cpp.
#pragma once

#include "app/shell/records/Satz.h"
#include "app/shell/records/TabPtzLegende.h"
#include "app/shell/records/Teilnehmer.h"
#include "app/shell/kinds/TurnierDokument.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <memory>

class CFenster;

class SatzJgJDok : public TurnierDokument {
public:
    static constexpr int Modus = 12;
    static constexpr int MaxTeilnehmer = 36;
    static constexpr int MaxBestOf = 15;
    static constexpr int MaxSpieleProPartie = 10;
    // Ob das Dokument mit diesen Einstellungen einen Plan baut; sonst stehen Meldung und Überschrift in text
    // und titel.
    static bool PruefeEinstellungen(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel);
    static constexpr int MaxNamensLaenge = 32; // Namen aus Spielzeilen der Importe
    static constexpr const wchar_t* Kennung = L"JgJ Satz";
    static const TurnierDateiTyp DateiTyp;

    explicit SatzJgJDok(TurnierUmgebung* umgebung = nullptr);
    ~SatzJgJDok() override;

    // ---- KvDokument
    int OnNeuesDokument() override;
    // Ohne Runden wird nichts geschrieben (false).
    int OnSpeichernDokument(const wchar_t* pfad) override;

    // Baut den Plan aus den Einstellungen (Teilnehmer ohne Namen). 2 bis 36 Teilnehmer, BestOf ungerade bis 15,
    // 1 bis 10 Spiele; sonst eine Meldung und false, das Dokument bleibt, wie es war.
    bool ErstelleNeu(const ModusEinstellungen& e);
    // Plan, Teilnehmer und Einstellungen weg; Pfad, Titel, Einheit, OpenligaDB-Text und Legende bleiben.
    void Zuruecksetzen();

    // ---- Plan und Teilnehmer
    int GetAnzahlTeilnehmer() const { return m_D.AnzahlTeilnehmer; }
    int GetAnzahlRunden() const { return m_D.AnzahlRunden; }
    int GetAnzahlPartien() const { return m_D.AnzahlPartien; }
    int GetPartienProRunde() const { return m_D.PartienProRunde; }
    int GetOffenePartien() const { return m_D.OffenePartien; }
    int GetModus() const { return m_D.Modus; }
    int GetBestOf() const { return m_D.BestOf; }
    int GetSpieleProPartie() const { return m_D.SpieleProPartie; }
    bool GetRueckrunde() const { return m_D.Rueckrunde; }
    bool GetLetzterSatzTiebreak() const { return m_D.LetzterSatzTiebreak; }

    // Runde i, null außerhalb des Plans.
    SatzJgJRunden* GetRunde(int i);
    // Teilnehmer i, null außerhalb.
    Teilnehmer* GetTeilnehmer(int i);
    // Die Tabellenzeilen, AnzahlTeilnehmer Stück; null ohne Plan.
    Tabellenreihe* GetTabelle() { return m_D.Reihen.get(); }
    // Was das Programm selbst zwischen den Werten des Plans hält: jede Tabellenzeile zeigt auf einen anderen
    // Teilnehmer, jede Partie hat ihre Spiele und Sätze, der Plan hält die Linie der Datei (Dateibruch; eine
    // Datei, die das bricht, ist beschädigt); gewonnene Sätze und Spiele, Zähler und offene Partien folgen
    // aus den gebuchten Sätzen (ZaehleNeu nach dem Lesen und nach jeder Operation).
    bool IstStimmig() const { return IstStimmig(m_D); }
    // Dazu hält der Plan die Linie der Eingaben: was Dialoge und Importe allein anlegen (eine Datei eines
    // anderen Wegs darf mehr halten).
    bool HaeltEingaberegeln() const { return IstStimmig(m_D) && Eingabebruch(m_D).getCount() == 0; }

    // Erste Partie aller Runden mit diesen Namen, Heim zuerst, verglichen ohne jedes Leerzeichen; ein leerer
    // Platz hat den leeren Namen. null, wenn keine passt.
    SatzJgJRundenPartie* FindePartie(const KvStringW& heim, const KvStringW& gast);
    // Erster Teilnehmer dieses Namens, verglichen ohne jedes Leerzeichen; null, wenn keiner.
    Teilnehmer* FindeTeilnehmer(const KvStringW& name);
    // Erster Teilnehmer dieses Namens, nur an den Enden von Leerzeichen befreit; -1, wenn keiner.
    int GetTeilnehmerIndex(const wchar_t* name) const;
    // Der Name (an den Enden beschnitten) spielt in Runde r schon, daheim oder auswärts.
    bool IstTeilnehmerInRunde(const KvStringW& name, int r) const;
    // Erster Teilnehmer genau dieses Namens, der in Runde r noch nicht spielt; null, wenn keiner.
    Teilnehmer* FindeFreienTeilnehmer(int r, const KvStringW& name);

    // ---- Plan auf dem Bildschirm (SatzJgJDokPunkt.cpp); was unter einem Punkt liegt, prüft die Ansicht
    // mit satzbild::PartieAnPunkt in den Kästen der Runde.
    enum PunktArt { PunktNichts = 0, PunktHeim = 1, PunktGast = 2, PunktSpiel = 3 };
    // Die Stellen 0 ... n - 1 der Partien von Runde r nach Anstoß, gleiche in Planfolge.
    void SortiereRundeNachZeit(int r, KvArray<int>& folge);
    // Die erste Partie ab Runde start mit diesen beiden Namen, gleich in welcher Richtung (ohne jedes
    // Leerzeichen verglichen); runde ist dann ihre Runde, sonst -1.
    SatzJgJRundenPartie* SuchePartie(int start, const KvStringW& name1, const KvStringW& name2, int& runde);
    // Ob Satz s des Spiels jetzt eingegeben werden darf: nicht in einem entschiedenen Spiel, und der letzte
    // mögliche Satz erst, wenn die Sätze davor ihn zum Entscheidungssatz machen.
    bool KannSatzEintragen(const SatzJgjSpiele& spiel, int s) const;

    // ---- Einstellungen
    const KvStringW& GetTitel() const { return m_D.Titel; }
    KvStringW GetTurnierTitel() const override { return m_D.Titel; }
    void SetTitel(const KvStringW& titel) { m_D.Titel = titel; }
    const KvStringW& GetEinheit() const { return m_D.Einheit; }
    const KvStringW& GetOpenligaImportText() const { return m_D.OpenligaImportText; }
    void SetOpenligaImportText(const KvStringW& text) { m_D.OpenligaImportText = text; }
    int GetPunkteSieg() const { return m_D.PunkteSieg; }
    int GetPunkteUnentschieden() const { return m_D.PunkteUnentschieden; }
    // Neue Punkte gelten ab der nächsten Rechnung der Tabelle (jede Operation, SortiereTabelle).
    void SetPunkte(int sieg, int unentschieden) {
        m_D.PunkteSieg = sieg;
        m_D.PunkteUnentschieden = unentschieden;
    }
    int GetTabellenTyp() const { return m_D.TabellenTyp; }
    int GetTabellenOption() const { return m_D.TabellenOption; }
    void SetTabellenOption(int option) { m_D.TabellenOption = option; }
    int GetAktuelleRunde() const { return m_D.AktuelleRunde; }
    // Nur Runden des Plans; false und keine Änderung sonst.
    bool SetAktuelleRunde(int runde);
    KvArray<TabPtzLegende>& GetLegende() { return m_D.Legende; }
    // Bearbeitet die besonderen Tabellenplätze im Dialog "Besondere Tabellenplätze" über parent; true, wenn
    // sich Farben oder Legende änderten (dann ist das Dokument geändert).
    bool BearbeiteTabellenplatzart(CFenster* parent);
    // Zeichengrößen von Plan und Tabellenfenster, von ihren Ansichten gesetzt; nicht gespeichert.
    int GetPlanBreite() const { return m_PlanBreite; }
    int GetPlanHoehe() const { return m_PlanHoehe; }
    void SetPlanGroesse(int breite, int hoehe) {
        m_PlanBreite = breite;
        m_PlanHoehe = hoehe;
    }
    int GetTabelleBreite() const { return m_TabelleBreite; }
    int GetTabelleHoehe() const { return m_TabelleHoehe; }
    void SetTabelleGroesse(int breite, int hoehe) {
        m_TabelleBreite = breite;
        m_TabelleHoehe = hoehe;
    }

    // ---- Sätze und Tabelle
    SatzWertung GetWertung() const;
    bool HatLaufendenSatz(const SatzJgJRundenPartie* partie) const;
    // Rechnet die Tabelle aus allen Sätzen neu (nach neuen Punkten), markiert das Dokument geändert und sagt
    // es den Ansichten. Geordnet wird nur mit Tabellentyp und Platzierung 0.
    void SortiereTabelle();

    // ---- Änderungen aus den Ansichten. Jede ist ein Schritt: sie ändert Partie, Satz oder Teilnehmer und
    // endet in Geaendert, das Stände von Spiel und Partie, Tabelle und offene Partien aus allen Sätzen neu
    // rechnet, das Dokument einmal geändert markiert und es den Ansichten sagt. false: nichts geändert.

    // Wie der Ergebnisdialog einen Satz zurückgibt.
    enum class Satzstand { Offen, Laeuft, Fertig };
    // Der Satz bekommt die Punkte; Fertig bucht ihn, wenn er zählen kann. Verweigert (gemeldet, nichts
    // geändert): Fertig mit gleichen Punkten, Punkte außerhalb 0 bis 999, Laeuft oder Fertig mit einem
    // Teilnehmer ohne Namen, Fertig in einem Spiel, das ohne den Satz entschieden ist. Spiel und Satz müssen
    // zur Partie gehören. Entscheidet der Satz sein Spiel früher als bisher, werden spätere gebuchte Sätze
    // offen und behalten ihre Punkte.
    bool SetzeSatz(SatzJgJRundenPartie* partie, SatzJgjSpiele* spiel, SatzPartien* satz, int heim, int gast,
                   Satzstand stand);
    // Ob SetzeSatz dies abwiese (dann gemeldet): für den Dialog, der mit dem Getippten wiederkommt. Derselbe
    // Satz wie vorher ist keine Änderung und wird nicht geprüft.
    bool VerweigertSatz(const SatzJgJRundenPartie* partie, const SatzJgjSpiele* spiel,
                        const SatzPartien* satz, int heim, int gast, Satzstand stand);
    // Ein Platz (1 Heim, 2 Gast) bekommt einen Teilnehmer dieses Dokuments; null ("Feld löschen") setzt
    // dazu jeden Satz der Partie zurück.
    bool SetzeTeilnehmer(SatzJgJRundenPartie* partie, int seite, Teilnehmer* tln);
    // Heim und Gast tauschen samt Spielen, Sätzen und Toren; die Tabelle bleibt.
    bool TauscheSeiten(SatzJgJRundenPartie* partie);
    bool BenenneTeilnehmer(Teilnehmer* tln, const KvStringW& name);
    bool SetzeLogo(Teilnehmer* tln, const KvStringW& liste, int icon);
    // "Tabellenplatz Findung": die einzige Folge (0); die Tabelle wird danach geordnet.
    bool WaehlePlatzierungsfolge(int option);

    // ---- Importe (SatzJgJDokImport.cpp); jede liest und prüft erst die ganze Datei und meldet, was nicht passt.
    // Ein ganzer Plan ("Teilnehmer", Namen, "Spieltage", Spielzeilen); Einstellungen aus der Umgebung.
    bool ErstelleAusCsv(const wchar_t* pfad);
    // Satzergebnisse: Heim, Gast, "Spiel g", "Satz s", "h:a".
    bool ImportiereErgebnisse(const wchar_t* pfad);
    // Paarungen und Anstoß ganzer Runden: "Spieltag r", dann Spielzeilen.
    bool ImportiereSpieltage(const wchar_t* pfad);

private:
    // Alles, was in der Datei steht.
    struct Daten {
        int BestOf = 0;
        bool LetzterSatzTiebreak = false;
        bool Rueckrunde = false;
        int AnzahlTeilnehmer = 0;
        int TabellenOption = 0;
        int Modus = 0;
        int PunkteSieg = 0;
        int PunkteUnentschieden = 0;
        int SpieleProPartie = 0;
        int TabellenTyp = 0;
        int AktuelleRunde = 0;
        int OffenePartien = 0;
        int AnzahlPartien = 0;
        int AnzahlRunden = 0;
        int PartienProRunde = 0;
        KvStringW OpenligaImportText;
        KvStringW Titel;
        KvStringW Einheit;
        std::unique_ptr<Teilnehmer[]> Tln;
        std::unique_ptr<Tabellenreihe[]> Reihen;
        std::unique_ptr<SatzJgJRunden[]> Runden;
        KvArray<TabPtzLegende> Legende;
        bool LegendeGelesen = false; // nur beim Lesen: die Datei hatte eine Legende

        // Zahlen eines Plans für n Teilnehmer mit oder ohne Rückrunde.
        void SetzeZahlen(int n, bool rueckrunde);
        // Legt n Teilnehmer, n Zeilen (Zeile i auf Teilnehmer i, Platz i + 1) und die Runden an.
        bool LegeAn();
        int IndexVon(const Teilnehmer* t) const;
        int HinRunden() const { return Rueckrunde ? AnzahlRunden / 2 : AnzahlRunden; }
    };

    void Uebernehme(Daten& neu);
    // Was ein neuer Plan vom alten Stand behält: Titel, Einheit, OpenligaDB-Text, Legende.
    Daten Bleibendes() const;
    // Einstellungen und Felder eines neuen Plans; meldet, was nicht geht.
    bool LegePlanAn(Daten& d, const ModusEinstellungen& e);
    void UebernehmePlan(Daten& neu);
    // Eine neue Partie mit SpieleProPartie Spielen zu je BestOf neuen Sätzen.
    static bool FuelleSpiele(const Daten& d, SatzJgJRundenPartie& partie);
    static int FindeIndexIn(const Daten& d, const KvStringW& name);
    // Ordnet und nummeriert die eigenen Zeilen ohne Änderungsmarke; die Zähler stehen schon. Zählt noch kein
    // Satz, stehen die Zeilen in der Folge der Teilnehmer auf den Plätzen 1 bis n.
    void OrdneTabelle(bool gezaehlt);
    // Leert einen Platz samt allen Sätzen der Partie (die Zähler rechnet danach ZaehleNeu).
    void LeerePlatz(SatzJgJRundenPartie& partie, Teilnehmer*& platz) const;
    bool IstEigenePartie(const SatzJgJRundenPartie* partie) const;
    // Der Spieltag der Partie (ab 0), -1 für eine fremde.
    int RundeVon(const SatzJgJRundenPartie* partie) const;
    // Ein Satz der Partie ist fertig oder läuft.
    static bool HatSaetze(const SatzJgJRundenPartie& partie);
    static bool IstInRunde(const Daten& d, const KvStringW& name, int r);
    // Ob t in Runde r in einer anderen Partie als ausser steht.
    static bool SpieltInRunde(const Daten& d, int r, const Teilnehmer* t, const SatzJgJRundenPartie* ausser);
    static SatzWertung Wertung(const Daten& d);
    static bool IstStimmig(const Daten& d);
    // Aufbau und Dateibruch: was der Leser annimmt und der Schreiber schreibt.
    static bool IstLesbar(const Daten& d);
    // Die zwei Linien der Art. Eine Eingabe (Dialog, Import, Abgleich, Planprüfung) nimmt nur, was
    // Eingabebruch nicht nennt; eine Datei darf alles halten, was irgendein Weg des Programms schreibt, und
    // Leser wie Schreiber fragen nur Dateibruch. Was zwischen beiden liegt, steht in der Liste bei Dateibruch.
    // Beide nur auf einem Plan, dessen Verweise stimmen; die erste Verletzung als Stelle, leer wenn keine.
    // Eingabe: kein Teilnehmer gegen sich selbst oder zweimal an einem Spieltag, gebuchte oder laufende
    // Sätze nur mit beiden Teilnehmern, Satzpunkte 0 bis 999, kein fertiger Satz unentschieden oder nach der
    // Entscheidung seines Spiels.
    static KvStringW Eingabebruch(const Daten& d);
    // Datei: nur, was kein Weg schreibt.
    static KvStringW Dateibruch(const Daten& d);

    // Die Textimporte als eigene Typen mit ihren Schritten (SatzJgJDokImport.cpp).
    class PlanImport;
    class ErgebnisImport;
    class SpieltagImport;

    // Datei (SatzJgJDokDatei.cpp)
    bool SchreibeDatei(KvDateiStream& archiv) const;
    static DateiLeser::Ergebnis LeseDatei(DateiLeser& leser, Daten& d);
    DateiLeser::Ergebnis LeseTurnier(DateiLeser& leser) override;
    // Die eine Rechnung der Tabelle (SatzJgJDok.cpp): Stände jeder Partie, Zähler und offene Partien von null
    // aus den gebuchten Sätzen, Punkte nach den Punktwerten, dann ordnen von der Teilnehmerliste aus. Was
    // Daten sind und was abgeleitet, steht bei der Rechnung.
    void ZaehleNeu() override;

    Daten m_D;
    int m_PlanBreite = 0;
    int m_PlanHoehe = 0;
    int m_TabelleBreite = 0;
    int m_TabelleHoehe = 0;
};
