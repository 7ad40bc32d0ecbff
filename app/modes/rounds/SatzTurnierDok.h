// SatzTurnierDok: das Dokument der K.-o.-Runden im Satzmodus (Modus 11, ".stz"), auch die K.-o.-Phase der
// Gruppenarten. Jede Paarung ist ein Best-of über Sätze; mit Rückrunde wird jede Runde außer dem Finale als
// Hin- und Rückrunde gespielt (zwei Einträge hintereinander). Die Seiten der Paarungen sind Namen; das
// Dokument führt die angemeldeten Teilnehmer (RndTln wie die Runden).
//
// Wie viele Sätze eine Seite braucht und wann der nächste Satz ins Spiel kommt, sagt satzregel (Satz.h).
// Jede Änderung (Satz, Name, Anmeldung, Best-of, Anstoß, Logo) ist eine Operation hier und endet mit
// Geaendert. Die Datei schreibt und liest SatzTurnierDokDatei.cpp, die Textpläne und CSV-Importe
// SatzTurnierDokImport.cpp.
#pragma once

#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/RundenLigaDok.h"
#include "app/modes/rounds/RundenSpielSchritte.h"
#include "app/shell/records/OpenligaDaten.h"
#include "app/shell/records/Satz.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <ctime>
#include <vector>

// Eine Paarung: BestOf Sätze, davon die aktiven im Spiel.
struct SatzRundenPartie {
    int BestOf = 0;
    KvStringW Heim;
    KvStringW Gast;
    int SaetzeHeim = 0;
    int SaetzeGast = 0;
    Gdiplus::RectF Rechteck;
    bool AnstossBekannt = false;
    tm Anstoss{}; // Monat 1 bis 12, volles Jahr
    KvArray<SatzPartien> Saetze{20};
};

struct SatzTurnierRunde {
    std::vector<SatzRundenPartie> Partien;
    KvStringW Name;
    int RundenIndex = 0;
    int AnzahlPartien = 0;
};

class SatzTurnierDok : public RundenLigaDok, public RundenAnstoss<SatzTurnierDok, SatzRundenPartie> {
public:
    static constexpr int Modus = 11;
    static constexpr int MaxTeilnehmer = 128;
    static constexpr int MaxBestOf = 41;
    static constexpr int MaxNamensLaenge = 32;
    static const TurnierDateiTyp DateiTyp;

    explicit SatzTurnierDok(TurnierUmgebung* umgebung = nullptr);
    ~SatzTurnierDok() override;

    // Die Paarungen je Runde für n Teilnehmer (4 bis 128 als Zweierpotenz, 48 und 96 mit Vorrunde), mit
    // Rückrunde jede Runde außer dem Finale doppelt; leer für jede andere Zahl und für 48 oder 96 mit
    // Rückrunde.
    static std::vector<int> Form(int n, bool rueckrunde);
    // Der Name der Runde i von runden (Rückrunde: Hin- und Rückrunde je Paar, dann das Finale).
    static KvStringW RundenName(int i, int runden, bool rueckrunde);

    // ---- KvDokument
    int OnNeuesDokument() override;
    // Ohne Runden wird nichts geschrieben (0).
    int OnSpeichernDokument(const wchar_t* pfad) override;

    // Ein leerer Plan aus den Einstellungen (Feldgröße, Best-of, Rückrunde, Titel). Eine Zahl ohne Form:
    // false ohne Meldung; 48 oder 96 mit Rückrunde: Meldung und false. Das Dokument bleibt dann, wie es war.
    bool ErstelleNeu(const ModusEinstellungen& e);

    // ---- Lesen
    int GetModus() const { return m_D.Modus; }
    int GetAnzahlTeilnehmer() const { return m_D.AnzahlTeilnehmer; }
    int GetAnzahlRunden() const { return static_cast<int>(m_D.Runden.size()); }
    int GetAktuelleRunde() const { return m_D.AktuelleRunde; }
    // Außerhalb des Plans bleibt die Runde, wie sie war.
    void SetAktuelleRunde(int r);
    int GetBestOf() const { return m_D.BestOf; }
    // Ob der Plan Hin- und Rückrunden hat (die Datei hält es nicht; die Form sagt es).
    bool GetMitRueckrunde() const;
    const SatzTurnierRunde* GetRunde(int r) const;
    int GetAnzahlPartien(int r) const;
    const SatzRundenPartie* GetPartie(int r, int m) const;
    const std::vector<RndTln>& GetTeilnehmer() const { return m_D.Teilnehmer; }
    const KvStringW& GetTitel() const { return m_D.Titel; }
    KvStringW GetTurnierTitel() const override { return m_D.Titel; }
    void SetTitel(const KvStringW& titel);
    void SetTurnierTitel(const KvStringW& titel) override { SetTitel(titel); }
    const KvStringW& GetLigaPfad() const { return m_D.LigaPfad; }
    // Eine Vorrunde (48 oder 96): Namen dürfen auch in Runde 2 neu angemeldet werden.
    bool HatVorrunde() const { return m_D.AnzahlTeilnehmer == 48 || m_D.AnzahlTeilnehmer == 96; }
    int GetZeichenBreite() const { return m_D.ZeichenBreite; }
    int GetZeichenHoehe() const { return m_D.ZeichenHoehe; }
    // Fertig ist eine Paarung, in der kein aktiver Satz offen ist (auch eine ohne Sätze); sie läuft, wenn
    // ein Satz läuft.
    static bool IstFertig(const SatzRundenPartie& p);
    static bool Laeuft(const SatzRundenPartie& p);

    // ---- Teilnehmer
    // Meldet an (die ersten 32 Zeichen); ein leerer oder schon angemeldeter Name: false, eine volle Liste
    // dazu mit Meldung.
    bool AddTeilnehmer(const KvStringW& name);
    // Ein angemeldeter Name (an den Enden beschnitten verglichen), der kein Freilos ist.
    bool IstTeilnehmer(const KvStringW& name) const;
    // Ob der Name in Runde r schon steht; ein Freilos gilt als vorhanden, ein leerer Name nicht.
    bool IstTeilnehmerInRunde(const KvStringW& name, int r) const;
    // Der erste angemeldete Teilnehmer, dessen Name ohne jedes Leerzeichen gleich ist.
    const RndTln* FindeTeilnehmer(const KvStringW& name) const;
    RndTln* FindeTeilnehmer(const KvStringW& name);
    // Benennt ab Runde ab jeden Platz alt in neu um; ab Runde 0 (Runde 1 einer Vorrunde) auch den
    // Teilnehmer selbst (Logo weg). Ein schon angemeldeter neuer Name: false, nichts ändert sich.
    bool BenenneTeilnehmerUm(const KvStringW& alt, const KvStringW& neu, int ab);
    // Meldet genau diesen Namen ab und leert ihn in jeder Paarung; false, wenn es ihn nicht gibt.
    bool LoescheTeilnehmer(const KvStringW& name);
    // Eine Seite (1 Heim, 2 Gast) einer Paarung, wie die Ansicht sie bestimmt.
    bool SetzePlatz(int r, int m, int seite, const KvStringW& name);
    bool SetzeLogo(const KvStringW& name, const KvStringW& liste, int icon);

    // ---- Sätze
    enum Eingabe { Eingetragen, Unentschieden, Abgelehnt };
    // Ein fertiger Satz: zählt für die Seite mit mehr Punkten (solange sie nicht schon gewonnen hat) und
    // bringt nach satzregel den nächsten Satz ins Spiel. War er schon fertig, zählt die Paarung erst ohne ihn
    // neu (wie ZaehleSaetze); dieselben Punkte ändern nichts. Gleiche Punkte oder eine Ablehnung ändern
    // nichts. Abgelehnt: eine Seite leer, der Satz nicht im Spiel.
    Eingabe TrageSatzEin(int r, int m, int s, int heim, int gast);
    // Ein Zwischenstand (läuft) oder "Offen" (weder fertig noch laufend) mit diesen Punkten; ein fertiger Satz
    // wird dabei erst wieder geöffnet.
    bool SetzeSatzLaufend(int r, int m, int s, int heim, int gast);
    bool SetzeSatzOffen(int r, int m, int s, int heim, int gast);
    // Öffnet Satz s wieder (Punkte 0:0) und zählt neu: die Sätze vor dem ersten offenen zählen, ab ihm sind
    // nur die ersten nötigen, s selbst und, wenn eine Seite schon gewonnen hat, alle im Spiel, leer.
    bool ZaehleSaetze(int r, int m, int s);
    // Wie ZaehleSaetze, aber die Punkte des Satzes bleiben stehen (ein fertiger Satz wird geändert).
    bool OeffneSatz(int r, int m, int s);
    // Best-of einer Runde (ungerade, höchstens 41): jede Paarung bekommt b leere Sätze; Namen und Anstoß
    // bleiben. Runde 0 setzt auch das Best-of des Plans. Sonst: false, nichts ändert sich.
    bool SetBestOfRunde(int r, int b);
    // Der Anstoß einer Paarung für den Zeitplan-Dialog, der ihn schreibt und das Dokument dann selbst als
    // geändert meldet; false ohne Paarung.
    bool HoleAnstoss(int r, int m, bool*& bekannt, tm*& zeit);

    // ---- Suchen und Auslegen
    // Ab Runde ab die erste Paarung mit diesen Namen (ohne Leerzeichen verglichen) in dieser Folge.
    const SatzRundenPartie* FindePartie(int ab, const KvStringW& heim, const KvStringW& gast, int& runde) const;
    // Satz s der ersten Paarung mit diesen Namen, wenn s unter ihrem Best-of liegt; sonst null.
    const SatzPartien* FindeSatz(const KvStringW& heim, const KvStringW& gast, int s, int& runde, int& partie) const;
    // Ab Runde ab die erste Paarung, in der der Name (ohne Leerzeichen) auf einer Seite steht.
    const SatzRundenPartie* SuchePartie(int ab, const KvStringW& name, int& runde) const;
    void GetPartienNachAnstoss(int r, std::vector<int>& folge) const;
    enum Feld { FeldNichts = 0, FeldHeim = 1, FeldGast = 2, FeldSatz = 3 };
    // Was in Runde r unter dem Punkt (Zeichenkoordinaten) liegt: die Paarung (-1: keine), die Art und bei
    // einem Satz seine Stelle. Sätze außerhalb des Spiels haben keinen gültigen Kasten und treffen nichts.
    int FindeFeld(int r, float px, float py, int& art, int& satz) const;
    // Legt die gezeigte Runde aus (Kästen der Paarungen und ihrer aktiven Sätze) und merkt sich die
    // Zeichengröße: Ansichtszustand, keine Änderung.
    void LegeAus(float breite);

    // Was jede Datei hält, die ein Weg des Programms schreibt: die Runden haben die Form der Teilnehmerzahl
    // (mit oder ohne Rückrunde), jede Paarung ihre BestOf Sätze, die Teilnehmerliste ist nicht übervoll, die
    // aktuelle Runde liegt im Plan, keine Paarung nennt Dateibruch (eine Datei, die das bricht, ist
    // beschädigt), gewonnene Sätze im möglichen Bereich (die zählt der Leser aus den fertigen Sätzen neu).
    bool IstStimmig() const { return IstStimmig(m_D); }

    // ---- Textpläne und Importe (SatzTurnierDokImport.cpp)
    // Ein neuer Plan aus einem Textplan: Teilnehmer und Paarungen der ersten Runde.
    bool ErstelleAusCsv(const KvStringW& pfad);
    // Paarungen und Anstoß einer Runde, bis ihre Paarungen voll sind; Runde 1 ersetzt nach Rückfrage alle
    // Teilnehmer und leert die späteren Runden. Gelesen und geprüft wird die ganze Datei, bevor sich etwas
    // ändert.
    bool ImportiereRunde(const KvStringW& pfad);
    // ---- OpenligaDB (SatzTurnierDokOpenliga.cpp, der Gang in RundenLigaDok). Gruppe n der Liga speist
    // Runde n; nur ein Satz je Spiel ("Check Runden" ist die Runde mit offenem Satz).
    void SetOpenligaTeilnehmer(const KvArray<KvStringW>& teams) { m_OpenligaTeilnehmer = teams; }
    // Ein neuer Plan mit einem Satz je Spiel aus OpenligaGruppen und OpenligaTeilnehmer (vorher setzen).
    bool ErstelleVonOpenliga(const KvStringW& titel, const KvStringW& ligaPfad);
    void SetLigaPfad(const KvStringW& pfad) { m_D.LigaPfad = pfad; }
    // Der Live-Abgleich (Uhr übergeben), wie bei den Runden mit einem Spiel: der Endstand eines Dienstspiels
    // ist der erste Satz. Jeden fünften Takt die Anstoßzeiten und die aktuelle Runde der Liga: passen ihre
    // Paarungen nicht mehr zum Plan, läuft "Check Runden".
    void PruefeAktuelleRunde(const SYSTEMTIME& jetzt);
    // Satzergebnisse aus einer ".csv"-Datei (Paarungszeilen, dann "Satz n,a:b"); ein Satz, den die Paarung hat,
    // der aber noch nicht im Spiel ist, kommt ins Spiel. false: nicht gelesen (gemeldet).
    bool ImportiereErgebnisse(const KvStringW& pfad);

private:
    friend class RundenAnstoss<SatzTurnierDok, SatzRundenPartie>;

    struct Daten {
        std::vector<SatzTurnierRunde> Runden;
        std::vector<RndTln> Teilnehmer;
        KvStringW LigaPfad, Titel, Kuerzel, Kuerzel2;
        int Modus = -1;
        int AktuelleRunde = -1;
        int ZeichenBreite = 0;
        int ZeichenHoehe = 0;
        int BestOf = 0;
        int AnzahlTeilnehmer = -1;
    };

    static bool BauePlan(Daten& d, int n, int bestOf, bool rueckrunde);
    // Eine Vorrunde (48, 96) hat keine Rückrunde: sonst Meldung und false.
    bool PasstRueckrunde(const ModusEinstellungen& e);
    static void LeerePartie(SatzRundenPartie& p, int bestOf);
    SatzRundenPartie* Partie(int r, int m);
    SatzPartien* Satz(int r, int m, int s);
    // Öffnet Satz s (Punkte 0:0) und leert die Sätze ab dem ersten offenen; welche im Spiel bleiben, sagt
    // der Stand der Sätze davor. Danach die gewonnenen Sätze der Paarung neu gezählt (ohne Marke).
    static void OeffneAb(SatzRundenPartie& p, int s);
    // Die gewonnenen Sätze einer Paarung aus ihren fertigen Sätzen; gleichstandGast: ein beendeter
    // Gleichstand (nur aus Dateien: Ergebnisimport und Abgleich schreiben ihn) zählt für den Gast, wie sie
    // ihn zählen.
    static void ZaehleGewonneneSaetze(SatzRundenPartie& p, bool gleichstandGast = false);
    static void LeereSatzMarken(SatzPartien& s);

    // Datei (SatzTurnierDokDatei.cpp)
    bool SchreibeStz(KvDateiStream& archiv) const;
    static DateiLeser::Ergebnis LeseStz(DateiLeser& leser, Daten& d);
    static bool IstStimmig(const Daten& d);
    static bool IstLesbar(const Daten& d);
    // Die zwei Linien der Art. Eine Eingabe (Dialog, Import, Abgleich, Planprüfung) nimmt nur, was
    // Eingabebruch nicht nennt; eine Datei darf alles halten, was irgendein Weg des Programms schreibt, und
    // Leser wie Schreiber fragen nur Dateibruch. Was zwischen beiden liegt, steht in der Liste bei
    // Dateibruch. Beide nennen die erste Partie, die bricht, als Stelle ("Runde 1, Partie 3: ..."); leer,
    // wenn keine. Eingabebruch: ein Name auf beiden Seiten, Satzpunkte außerhalb 0 bis 999, ein fertiger Satz
    // nach der Entscheidung.
    static KvStringW Eingabebruch(const Daten& d);
    // Dateibruch: nichts, was eine Paarung hält (jede Regel der Eingaben schreibt ein Weg); was keiner
    // schreibt, ist Form und prüft IstLesbar.
    static KvStringW Dateibruch(const Daten& d);
    DateiLeser::Ergebnis LeseTurnier(DateiLeser& leser) override;
    // Ein Plan und eine Runde aus Text (SatzTurnierDokImport.cpp): Lesen, Prüfung und Buchung als eigene
    // Schritte.
    class PlanImport;
    class RundenImport;
    // Die Ergebnisse aus Text (SatzTurnierDokImport.cpp): Prüfung und Buchung als eigene Schritte.
    class ErgebnisImport;
    // Abgeleitet, nach jeder Änderung und nach dem Lesen neu: die gewonnenen Sätze jeder Paarung aus ihren
    // fertigen Sätzen (ein beendeter Gleichstand für den Gast, keine Seite über die nötigen Sätze); was die
    // Datei hielt, gilt nicht. Daten (gespeichert, wie gelesen geschrieben, geändert nur durch ihre
    // Operation): die Teilnehmer in Anmeldefolge samt Logo, je Paarung Namen, Anstoß, Best-of und jeder Satz
    // mit Punkten, Zustand und ob er im Spiel ist, die Namen der Runden, das Best-of des Plans, die aktuelle
    // Runde und die Zeichengröße.
    void ZaehleNeu() override;

    // OpenligaDB (SatzTurnierDokOpenliga.cpp)
    KvStringW& LigaPfadFeld() override { return m_D.LigaPfad; }
    int LigaEintraege() const override { return GetAnzahlRunden(); }
    int LigaTeilnehmerZahl() const override { return m_D.AnzahlTeilnehmer; }
    bool IstLigaTeilnehmer(const KvStringW& name) const override { return IstTeilnehmer(name); }
    bool NimmtFremdeTeams() const override { return HatVorrunde(); }
    bool PrueftTeamsAlsPhase() const override { return true; }
    const wchar_t* AbweichungsSchluss() const override { return L".\n\n"; }
    // Mit mehr als einem Satz wird nur gesagt, dass es nicht geht: keine Ligafrage, kein Abruf.
    bool LigaGeht() override;
    bool HatOffenesSpiel(int r) const override;
    void FuelleEintrag(int r, const KvArray<matcholgdb>& spiele, bool& geaendert) override;
    bool FuelleOffeneEintraege(bool& geaendert) override;
    // Satz s ist beendet: die Sätze der Paarung neu gezählt, und der nächste Satz kommt ins Spiel, wenn er
    // gebraucht wird.
    static void SchliesseSatz(SatzRundenPartie& p, int s, int heim, int gast);
    static bool IstOffen(const SatzRundenPartie& p);
    void SetzeLaufmarken(const SYSTEMTIME& jetzt, bool& geaendert) override;
    bool IstFaellig(int r, const SYSTEMTIME& jetzt) const override;
    void GleicheSpielAb(openligaspieltag::ImportDienst& dienst, const matcholgdb& s, const SYSTEMTIME& jetzt,
                        bool& geaendert) override;
    bool ErsterAbgleich(const SYSTEMTIME& jetzt, bool& geaendert) override;
    bool PruefeAnstoesse(bool& geaendert) override;
    bool TaktZeiten(const SYSTEMTIME& jetzt, bool& geaendert) override;
    unsigned TaktMarke() const override { return aenderung::Plan | aenderung::Namen; }
    void NimmAnstoss(int r, const matcholgdb& s, bool& geaendert) override;
    bool PruefeRundeDerLiga(bool& geaendert);
    SatzRundenPartie* FindeDienstPartie(int ab, const matcholgdb& s, int& runde);

    Daten m_D;
    KvArray<KvStringW> m_OpenligaTeilnehmer;
    std::vector<tm> m_AenderungsZeiten2; // je Gruppe der Liga
};
