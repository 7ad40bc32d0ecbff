// RndHRDok: das Dokument der K.-o.-Runden mit Hin- und Rückspiel (Modus 8, kvt-Kennung "Hin-Rückrunde"),
// auch als K.-o.-Phase eines Gruppenturniers oder der Ligaphase. Die Teilnehmer sind ein festes Feld, die
// Spiele verweisen mit Nummern darauf. Jedes Hinspiel, jedes Rückspiel und das Endspiel ist ein eigener
// Rundeneintrag; Spiel k eines Hinspieleintrags und Spiel k seines Rückspieleintrags sind eine Paarung, das
// Rückspiel mit vertauschten Seiten. Der letzte Eintrag hält das Endspiel und das Spiel um Platz 3.
//
// Die eine Regel, die eine Paarung entscheidet, steht hier (EntscheidePaarung, PaarungsSieger): mehr Tore
// über beide Spiele; bei Gleichstand und "Auswärtstore doppelt" die mehr auswärts erzielten Tore; sonst
// entscheidet erst eine Entscheidung oder das Los. Ansicht, Zeichnung und Importe fragen nur sie. Welches
// Spiel eine Paarung entschied und die Plätze des Endspiels zählt ZaehleNeu nach jeder Änderung und nach dem
// Lesen aus den Ergebnissen, nicht aus der Folge, in der sie kamen. Tore werden als 32-Bit-Zahlen summiert,
// die überlaufen (Summe): eine Ergebnisdatei bringt jede Zahl.
#pragma once

#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/RundenLigaDok.h"
#include "app/modes/rounds/RundenSpielSchritte.h"
#include "app/shell/records/RndHRPartie.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <vector>

struct TlnTore;

struct RndHRRunde {
    KvStringW Name;          // "Hinspiel Runde 1", "Rückspiel Runde 1", ..., "Endspiel"
    int EintragIndex = 0;
    int RueckspielIndex = -1; // Hinspiel: der Eintrag seiner Rückspiele
    int HinspielIndex = -1;   // Rückspiel: der Eintrag seiner Hinspiele
    int TeilnehmerInRunde = 0;
    bool IstHinspiel = false; // auch das Endspiel
    std::vector<RndHRPartie> Partien;
};

class RndHRDok : public RundenLigaDok, public RundenSpielSchritte<RndHRDok, RndHRPartie> {
public:
    static constexpr int Modus = 8;
    static constexpr int MaxTeilnehmer = 128;
    static constexpr int MaxEintraege = 13;
    static constexpr int AuswaertsDoppelt = 11;
    static constexpr int AuswaertsEinfach = 10;
    static constexpr const wchar_t* Kennung = L"Hin-Rückrunde";
    static const TurnierDateiTyp DateiTyp;

    explicit RndHRDok(TurnierUmgebung* umgebung = nullptr);
    ~RndHRDok() override;

    // Ein Feld, aus dem ein Plan entsteht: 4 bis 128 als Zweierpotenz.
    static bool FeldGilt(int n);
    // Ein Feld, das eine Datei halten darf: dazu 2 (ein Textplan mit zwei Teilnehmern hat nur das Endspiel).
    static bool DateiFeldGilt(int n) { return n == 2 || FeldGilt(n); }
    // a + b, übergelaufen wie eine 32-Bit-Summe.
    static int Summe(int a, int b) {
        return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
    }

    int OnNeuesDokument() override;
    int OnSpeichernDokument(const wchar_t* pfad) override;
    // Der Plan aus den Einstellungen (Feldgröße, Auswärtstorregel aus der Platzierungsfolge, Titel, Kürzel,
    // Zeiten); ein anderes Feld: false, das Dokument bleibt, wie es war.
    bool ErstelleNeu(const ModusEinstellungen& e);
    // Ein neuer Plan aus einem Textplan ("Rundenteilnehmer,n", dann je Paarung der ersten Runde eine
    // Spielzeile); die ganze Datei wird geprüft, bevor sich etwas ändert.
    bool ErstelleAusCsv(const KvStringW& pfad);
    // Paarungen und Anstoß einer Runde aus einer CSV-Datei ("Runde,n", n ein Hinspieleintrag ab 1): Runde 1
    // benennt nach Rückfrage die Teilnehmer neu und setzt alle späteren Einträge zurück; ein späterer
    // Eintrag (ungerade, ab 3) setzt die Teilnehmer in die noch nicht begonnenen Spiele, das Rückspiel
    // gespiegelt, bis seine Spiele voll sind (ein fremder oder fehlender Name gibt eine leere Seite). Die
    // ganze Datei wird geprüft, bevor sich etwas ändert; jede Ablehnung wird gemeldet.
    bool ImportiereRunde(const KvStringW& pfad);
    // Neue Namen der Teilnehmer der Reihe nach ("Rundenteilnehmer,n", dann die Namen), nach Rückfrage.
    bool ImportiereTeilnehmer(const KvStringW& pfad);
    // Ergebnisse (und Torlisten) aus einer Textdatei: die ganze Datei wird geprüft, bevor sich etwas ändert.
    // false: nicht gelesen oder abgelehnt (gemeldet), der Plan bleibt.
    bool ImportiereErgebnisse(const KvStringW& pfad);

    // ---- Lesen
    int GetAnzahlRunden() const { return static_cast<int>(m_D.Eintraege.size()); } // die Einträge
    int GetAnzahlTeilnehmer() const { return static_cast<int>(m_D.Teilnehmer.size()); }
    int GetAktuelleRunde() const { return m_D.AktuelleRunde; }
    void SetAktuelleRunde(int e);
    const RndHRRunde* GetRunde(int e) const;
    RndHRPartie* GetPartie(int e, int m);
    const RndHRPartie* GetPartie(int e, int m) const;
    // Das andere Spiel der Paarung (Hin- zu Rück- und umgekehrt); null im Endspiel.
    const RndHRPartie* GetPartner(int e, int m) const;
    const RndTln* GetTeilnehmer(int n) const;
    // Die Zeichnung merkt sich ein Logo aus dem Teilnehmerspeicher am Teilnehmer.
    RndTln* GetTeilnehmer(int n) { return const_cast<RndTln*>(static_cast<const RndHRDok*>(this)->GetTeilnehmer(n)); }
    KvStringW GetTeilnehmerName(int n) const;
    int GetSieger() const { return m_D.Sieger; }
    int GetZweiter() const { return m_D.Zweiter; }
    int GetDritter() const { return m_D.Dritter; }
    bool IstAuswaertstoreDoppelt() const { return m_D.AuswaertstoreModus == AuswaertsDoppelt; }
    int GetAuswaertstoreModus() const { return m_D.AuswaertstoreModus; }
    const KvStringW& GetTitel() const { return m_D.Titel; }
    KvStringW GetTurnierTitel() const override { return m_D.Titel; }
    void SetTitel(const KvStringW& titel);
    void SetTurnierTitel(const KvStringW& titel) override { SetTitel(titel); }
    int GetHalbzeit() const { return m_D.Halbzeit; }
    int GetSpielzeit() const { return m_D.Spielzeit; }
    const wchar_t* GetSchliessFrage() const override;

    // ---- Teilnehmer
    // Die Nummer des ersten Teilnehmers, dessen Name ohne Leerzeichen gleich ist; -1 ohne.
    int FindeTeilnehmer(const KvStringW& name) const;
    // Ein Name eines Teilnehmers, der kein Freilos ist.
    bool IstTeilnehmer(const KvStringW& name) const;
    // Ob Teilnehmer n schon in Eintrag e spielt (ein Freilos oder ein leerer Name gelten als vorhanden).
    bool IstTeilnehmerInRunde(int e, int n) const;
    // Ein neuer Name für Teilnehmer n (höchstens 32 Zeichen; das Logo geht). Der Name eines anderen
    // Teilnehmers: false, nichts ändert sich.
    bool BenenneTeilnehmer(int n, const KvStringW& name);
    bool SetzeLogo(int n, const KvStringW& liste, int icon);
    // Setzt Teilnehmer n (-1: leer) auf eine Seite eines Hinspiels oder des Endspiels; das Rückspiel bekommt
    // ihn auf der anderen Seite. Wer geht, nimmt das Ergebnis beider Spiele mit.
    bool SetzeSeite(int e, int m, int seite, int n);

    // ---- Ergebnisse
    enum Eingabe { Entschieden, Offen, Gleichstand, Abgelehnt };
    // Speichert ein Ergebnis und entscheidet damit die Paarung, wenn es geht: Offen, solange das andere
    // Spiel fehlt (dieses ist dann fertig); Gleichstand, wenn die Regel keinen Sieger findet (nichts ändert
    // sich). Entscheidung und Los entscheiden für heimSiegt (die Seite dieses Spiels), das Los mit 1:0; eine
    // Entscheidung oder ein Los im anderen Spiel gilt danach nicht mehr.
    Eingabe TrageErgebnisEin(int e, int m, int toreHeim, int toreGast, RndEntscheidung art, bool heimSiegt);
    // Ein Ergebnis, das die Paarung nicht entscheidet, wie eine Ergebnisdatei es bringt (Gleichstand über beide
    // Spiele, ein Gleichstand mit Entscheidung ohne genannten Sieger): fertig gespeichert, die Paarung bleibt
    // unentschieden.
    bool SpeichereOhneSieger(int e, int m, int toreHeim, int toreGast, bool entscheidung);
    bool SetzeLaufend(int e, int m, int toreHeim, int toreGast);
    // "Offen": läuft nicht mehr; ein fertiges Spiel wird wieder offen, seine Paarung unentschieden.
    bool OeffnePartie(int e, int m);
    // Setzt das Spiel ganz zurück (Tore, Ergebnis, Zustand); die Paarung ist dann unentschieden.
    bool LoescheErgebnis(int e, int m);
    // Ausmaskieren: ein maskiertes Spiel zählt nicht und wird nicht entschieden.
    bool SetzeMaskiert(int e, int m, bool maskiert);
    // Die Auswärtstorregel (Menü "Auswärtstore doppelt").
    void SetAuswaertstoreDoppelt(bool doppelt);
    // Ob Entscheidung und Los für dieses Spiel gehen: ohne anderes Spiel, wenn es fertig ist oder maskiert
    // (dann entscheidet dieses allein).
    bool KannEntscheiden(int e, int m) const;
    // Die Tore beider Seiten über die Paarung, aus Sicht dieses Spiels (Heim, Gast); ohne zählendes anderes
    // Spiel die Tore dieses Spiels. false, wenn es das Spiel nicht gibt.
    bool Gesamt(int e, int m, int& heim, int& gast) const;
    // Wer die Paarung gewann (Teilnehmernummer), -1 solange sie nicht entschieden ist.
    int PaarungsSieger(int e, int m) const;

    // ---- Suchen
    // Beide Namen als Teilnehmer, dann das erste Spiel mit genau diesen Nummern; sonst null und -1, -1.
    RndHRPartie* FindePartie(const KvStringW& heim, const KvStringW& gast, int& e, int& m);
    // Ab Eintrag ab das erste Spiel, in dem Teilnehmer n spielt.
    const RndHRPartie* SuchePartie(int ab, int n, int& e) const;
    void GetPartienNachAnstoss(int e, std::vector<int>& folge) const;
    void ErstelleTrefferListe(KvArray<TlnTore>& liste) const;

    void SetZeichenGroesse(int breite, int hoehe) {
        m_D.ZeichenBreite = breite;
        m_D.ZeichenHoehe = hoehe;
    }
    int GetZeichenBreite() const { return m_D.ZeichenBreite; }
    int GetZeichenHoehe() const { return m_D.ZeichenHoehe; }

    // ---- OpenligaDB (RndHRDokOpenliga.cpp, der Gang in RundenLigaDok). Gruppe n der Liga speist Eintrag n
    // (Hinspiele, Rückspiele, ...). "Check Runden" setzt Hinspiele nach Stelle, Rückspiele an die Stelle ihres
    // Hinspiels (die umgekehrte Paarung); der Abgleich holt einen Eintrag, wenn er ein fälliges, nicht
    // maskiertes Spiel hat.
    const KvStringW& GetLigaPfad() const { return m_D.LigaPfad; }
    void SetLigaPfad(const KvStringW& pfad) { m_D.LigaPfad = pfad; }

    // Was jede Datei hält, die ein Weg des Programms schreibt: der Plan hat die Form seiner Teilnehmerzahl,
    // Nummern zeigen auf Teilnehmer, kein Spiel nennt Dateibruch. Eine Datei, die das bricht, ist beschädigt
    // (was der Leser annimmt, besteht es).
    bool IstStimmig() const { return IstStimmig(m_D); }

private:
    friend class RundenAnstoss<RndHRDok, RndHRPartie>;
    friend class RundenSpielSchritte<RndHRDok, RndHRPartie>;

    struct Daten {
        std::vector<RndTln> Teilnehmer;
        std::vector<RndHRRunde> Eintraege;
        KvStringW LigaPfad, Titel, Kuerzel, Kuerzel2;
        int Sieger = -1, Zweiter = -1, Dritter = -1;
        int Modus = 0;
        int Reserviert = 0;
        int TabellenTyp = 0;
        int AuswaertstoreModus = 0;
        int AnzahlRunden = 0;
        int AktuelleRunde = 0;
        int Halbzeit = 45;
        int Spielzeit = 90;
        int ZeichenBreite = 0;
        int ZeichenHoehe = 0;
    };

    // Ein leerer Plan mit Modus, Titel, Tabellentyp und Kürzeln aus den Einstellungen.
    static Daten AusEinstellungen(const ModusEinstellungen& e);
    static bool BaueEintraege(Daten& d, int n);
    RndHRPartie* Partner(int e, int m);
    // Die Regel; ohne Sieger -1.
    int EntscheidePaarung(int e, int m) const;
    // Nach einem neuen Ergebnis in Spiel m von Eintrag e: das andere Spiel verliert Entscheidung und Los.
    void NimmEntscheidungDesPartners(int e, int m);
    static void SetzeZurueck(RndHRPartie& p);

    // Datei (RndHRDokDatei.cpp)
    bool SchreibeHR(KvDateiStream& archiv) const;
    static DateiLeser::Ergebnis LeseHR(DateiLeser& leser, Daten& d);
    static bool IstStimmig(const Daten& d) { return IstLesbar(d); }
    static bool IstLesbar(const Daten& d);
    // Die zwei Linien der Art. Eine Eingabe (Dialog, Import, Abgleich, Planprüfung) nimmt nur, was
    // Eingabebruch nicht nennt; eine Datei darf alles halten, was irgendein Weg des Programms schreibt, und
    // Leser wie Schreiber fragen nur Dateibruch. Was zwischen beiden liegt, steht in der Liste bei
    // Dateibruch. Beide nennen das erste Spiel, das bricht, als Stelle ("Eintrag 1, Partie 2: ..."); leer,
    // wenn keines. Eingabebruch prüft, was eine Operation schreibt: die Spiele von neu, die sich gegen alt
    // ändern (neue Seiten: nicht derselbe Teilnehmer auf beiden; ein neues Ergebnis: ein Stand in 0 bis 999,
    // nicht fertig und laufend zugleich). Was sie stehen lässt, stand schon so da.
    static KvStringW Eingabebruch(const Daten& alt, const Daten& neu);
    // Dateibruch: nichts, was ein Spiel hält (jede Regel der Eingaben schreibt ein Weg); was keiner schreibt,
    // ist Form und prüft IstLesbar.
    static KvStringW Dateibruch(const Daten& d);
    DateiLeser::Ergebnis LeseTurnier(DateiLeser& leser) override;
    // Ein Plan, eine Runde und die Anmeldung aus Text (RndHRDokImport.cpp): Lesen, Prüfung und Buchung als
    // eigene Schritte.
    class PlanImport;
    class RundenImport;
    class TeilnehmerImport;
    // Die Ergebnisse aus Text (RndHRDokImport.cpp), Zeile für Zeile über ImportiereErgebnisdatei: ob der Plan
    // das Spiel hat, und die Buchung einer Zeile.
    bool KenntSpiel(const KvStringW& heim, const KvStringW& gast);
    void BucheErgebnis(const rundentext::Ergebnis& e);
    // Abgeleitet, nach jeder Änderung und nach dem Lesen neu aus den Ergebnissen: welches Spiel jede Paarung
    // entschied (PaarungEntschieden) und Sieger, Zweiter und Dritter. Ein Spiel mit Entscheidung oder Los
    // entscheidet selbst, sonst das Rückspiel, solange es zählt, sonst das Hinspiel (das Endspiel allein); es
    // trägt die Marke, wenn die Regel einen Sieger findet. Was die Datei dazu hielt, gilt nicht.
    // Daten (gespeichert, wie gelesen geschrieben, geändert nur durch ihre Operation): die Teilnehmer in
    // ihrer Nummernfolge mit Namen und Logo, jedes Spiel mit Seiten, Maske, Anstoß, Stand, Zustand,
    // Entscheidung, Los und Toren, die Auswärtstorregel, die Namen der Einträge und die aktuelle Runde.
    void ZaehleNeu() override;

    // OpenligaDB (RndHRDokOpenliga.cpp)
    KvStringW& LigaPfadFeld() override { return m_D.LigaPfad; }
    int LigaEintraege() const override { return GetAnzahlRunden(); }
    int LigaTeilnehmerZahl() const override { return GetAnzahlTeilnehmer(); }
    bool IstLigaTeilnehmer(const KvStringW& name) const override { return IstTeilnehmer(name); }
    bool HatOffenesSpiel(int e) const override;
    void FuelleEintrag(int e, const KvArray<matcholgdb>& spiele, bool& geaendert) override;
    void SpiegleInsRueckspiel(int e, int m, bool& geaendert);
    // Stand, Tore und Anstoß eines Dienstspiels in Spiel m von Eintrag e; ein beendetes entscheidet über die
    // Regel der Paarung.
    void UebernimmDienstSpiel(int e, int m, const matcholgdb& s, bool& geaendert);
    // Warum der Dialog das Dienstspiel mit diesen Seiten (Teilnehmerindex) nicht annähme; leer: es gilt.
    KvStringW DienstSpielGrund(const matcholgdb& s, int heim, int gast);
    bool FuelleOffeneEintraege(bool& geaendert) override;
    void NimmAnstoss(int e, const matcholgdb& s, bool& geaendert) override;
    bool IstFaellig(int e, const SYSTEMTIME& jetzt) const override;
    void GleicheSpielAb(openligaspieltag::ImportDienst& dienst, const matcholgdb& s, const SYSTEMTIME& jetzt,
                        bool& geaendert) override;
    void SetzeLaufmarken(const SYSTEMTIME& jetzt, bool& geaendert) override;

    Daten m_D;
};
