// CL8SPTurnierDok: das Dokument der Ligaphase mit 36 Teilnehmern (Modus 9, ".cl8"). Alle teilen eine Tabelle
// und spielen 8 Spieltage zu 18 Spielen, jeder einmal je Spieltag; dazu 8 Playoff-Duelle mit Hin- und
// Rückspiel und 16 Plätze der nächsten Runde (Plätze 1 bis 8 der Tabelle, dann die Sieger der Duelle). Die
// K.-o.-Phase selbst ist ein zweites Dokument neben diesem; hier steht nur, welche Art sie hat.
//
// Spiele und Tabellenzeilen zeigen in das Teilnehmerfeld des Dokuments; Sortieren tauscht nur die
// Teilnehmerzeiger der Zeilen. Die Tabelle ordnet die eine Rangfolge (rangfolge::Ordne) mit der Folge der
// Liga: Punkte, Tordifferenz, Tore, Auswärtstore, Siege, Auswärtssiege, die Punkte, Differenzen und Tore der
// Gegner, zuletzt der Name. Plätze trennen nur die ersten sechs. Nach jeder Änderung und jedem Lesen folgt
// sie neu aus den Spielen (ZaehleNeu), immer von der Folge der Teilnehmerliste aus; solange kein Spiel zählt,
// steht sie in dieser Folge auf den Plätzen 1 bis 36.
//
// Jedes Anlegen und Lesen baut erst ein neues Ganzes (CL8Daten) und übernimmt es nur, wenn alles gelang.
// Die Datei: CL8SPTurnierDokDatei.cpp, Tabelle: CL8SPTurnierDokTabelle.cpp, Änderungen:
// CL8SPTurnierDokEingabe.cpp; die Textimporte buchen über eigene Typen (CL8...Import), der Abgleich über
// CL8DienstBuchung.
#pragma once

#include "app/modes/leaguephase/CL8Daten.h"
#include "app/openliga/LiveDokument.h"
#include "app/shell/kinds/KoAbgleich.h"
#include "app/shell/kinds/SpielTore.h"
#include "app/shell/records/OpenligaDaten.h"
#include "app/shell/records/Partie.h"
#include "app/shell/records/TabPtzLegende.h"
#include "app/shell/records/Teilnehmer.h"
#include "app/shell/records/Trefferliste.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <functional>
#include <memory>
#include <vector>

class TabellenFenster;

// Was der Einstellungsdialog des Rahmens an der Ligaphase ändert.
struct CL8Einstellungen {
    KvStringW Titel;
    KvStringW Einheit;
    KvStringW Einheit2;
    KvStringW Liga;
    int PunkteSieg = 3;
    int PunkteUnentschieden = 1;
    int Halbzeit = 45;
    int Spielzeit = 90;
};

class CL8SPTurnierDok : public LiveDokument, public SpielTore<Partie*> {
public:
    static constexpr int Modus = 9;
    static constexpr int AnzahlTeilnehmer = CL8Daten::AnzahlTeilnehmer;
    static constexpr int PartienProTag = CL8Spieltag::AnzahlPartien;
    static constexpr int AnzahlSpieltage = CL8Daten::AnzahlSpieltage;
    static constexpr int AnzahlPartien = AnzahlSpieltage * PartienProTag;
    static constexpr int AnzahlDuelle = CL8Daten::AnzahlDuelle;
    static constexpr int AnzahlFolgeplaetze = CL8Daten::AnzahlFolgeplaetze;
    static constexpr const wchar_t* FrageErstellen =
        L"Soll eine automatische Erstellung der Partien erfolgen ?\n\nmanuelle Bearbeitung möglich!";
    static const TurnierDateiTyp DateiTyp;

    explicit CL8SPTurnierDok(TurnierUmgebung* umgebung = nullptr);
    ~CL8SPTurnierDok() override;

    // ---- KvDokument
    // Baut die Ligaphase aus den Einstellungen der Umgebung und fragt, ob der Plan erstellt werden soll.
    int OnNeuesDokument() override;
    int OnSpeichernDokument(const wchar_t* pfad) override;

    // Dasselbe ohne Frage: mitPlan baut die Paarungen (Kreismethode, die ersten 8 Runden), sonst bleiben alle
    // 144 Spiele leer. false ohne Speicher; das Dokument bleibt dann, wie es war.
    bool ErstelleNeu(const ModusEinstellungen& e, bool mitPlan);
    // Zurück in den leeren Zustand: Teilnehmer, Tabelle, Spieltage, Playoff, Folgeplätze und Legende; Titel,
    // Pfad, Halb- und Spielzeit bleiben.
    void LoescheDaten();

    // ---- Plan und Teilnehmer; jeder Zugriff prüft seine Grenzen (null außerhalb)
    bool HatPlan() const { return m_D.Tln != nullptr; }
    int GetAnzahlSpieltage() const { return AnzahlSpieltage; }
    int GetOffenePartien() const { return m_D.OffenePartien; }
    int GetOffenePlayoffPartien() const { return m_D.OffenePlayoff; }
    Teilnehmer* GetTeilnehmer(int i);
    const Teilnehmer* GetTeilnehmer(int i) const;
    // Die 36 Tabellenzeilen; null ohne Plan.
    Tabellenreihe* GetTabelle() { return m_D.Reihen.get(); }
    // Spiel nr (ab 0) von Spieltag tag (ab 0).
    Partie* GetPartie(int tag, int nr);
    const Partie* GetPartie(int tag, int nr) const;
    CL8Spieltag* GetSpieltag(int tag);
    // Hin- (hinspiel) oder Rückspiel von Duell duell (ab 0).
    Partie* GetPlayoff(int duell, bool hinspiel);
    CL8Folgeplatz* GetFolgeplatz(int i);
    // Spieltag (ab 0) und Nummer eines Spiels dieses Dokuments; false für ein fremdes.
    bool FindeStelle(const Partie* partie, int& tag, int& nr) const;
    int IndexVon(const Teilnehmer* t) const { return m_D.IndexVon(t); }

    // ---- Suchen
    // Erster Teilnehmer dieses Namens, verglichen ohne jedes Leerzeichen; null oder -1, wenn keiner.
    Teilnehmer* FindeTeilnehmer(const KvStringW& name);
    int FindeTeilnehmerIndex(const KvStringW& name) const;
    // Erstes Spiel der Spieltage, in dem sich die beiden treffen, gleich wer Heim ist; Namen genau.
    Partie* FindePartie(const KvStringW& erster, const KvStringW& zweiter);
    // Erstes Spiel mit genau diesem Heim und diesem Gast.
    Partie* FindePartieHeimGast(const KvStringW& heim, const KvStringW& gast);
    // Das erste Spiel von Spieltag tag mit diesem Namen als Heim, sonst als Gast; null außerhalb.
    Partie* FindeTagesPartie(int tag, const KvStringW& name);
    // Ab Spieltag tag das erste Spiel mit diesem Namen; gefunden bekommt seinen Spieltag (0 ohne Treffer).
    Partie* SuchePartieAb(int tag, const KvStringW& name, int& gefunden);
    // Die Spielnummern von Spieltag tag nach Anstoß; ein ungültiger Spieltag lässt folge leer.
    void SortiereSpieltagNachAnstoss(int tag, KvArray<int>& folge) const;
    // Die 16 Playoffspiele (Hinspiele 0 bis 7, dann Rückspiele 8 bis 15), jede Hälfte für sich nach Anstoß.
    void SortierePlayoffNachAnstoss(KvArray<int>& folge) const;

    // Was an einem Punkt (Zeichenkoordinaten) eines Spieltags liegt (FindePartieAnPunkt, CL8SPPhasenAnsicht.h).
    enum Zone : int { ZoneKeine = -1, ZoneSpiel = 1, ZoneKnopf = 2, ZoneTorHeim = 3, ZoneTorGast = 4,
                      ZoneTorLoeschen = 5, ZoneTorZeile = 6 };

    // ---- Einstellungen
    const KvStringW& GetTitel() const { return m_D.Titel; }
    KvStringW GetTurnierTitel() const override { return m_D.Titel; }
    void SetTitel(const KvStringW& titel) { m_D.Titel = titel; }
    const KvStringW& GetEinheit() const { return m_D.Einheit; }
    int GetTabellenTyp() const { return m_D.TabellenTyp; }
    int GetPunkteSieg() const { return m_D.PunkteSieg; }
    int GetPunkteUnentschieden() const { return m_D.PunkteUnentschieden; }
    int GetPlatzierung() const { return m_D.Platzierung; }
    int GetHalbzeit() const { return m_D.Halbzeit; }
    int GetSpielzeit() const { return m_D.Spielzeit; }
    // Die Kästen der Tabellenzeilen (Logo, Name, acht Spalten; 25 Punkte je Zeile ab 80) und die Zeichengröße
    // der Tabelle, wie die Datei sie hält; gezeichnet wird nach den Maßen der Tabelle selbst. Markiert nicht.
    void LegeTabelleAus();
    int GetBereichBreite() const { return m_D.BereichBreite; }
    int GetBereichHoehe() const { return m_D.BereichHoehe; }
    int GetAnsichtBreite() const { return m_D.AnsichtBreite; }
    int GetAnsichtHoehe() const { return m_D.AnsichtHoehe; }
    void SetAnsichtGroesse(int breite, int hoehe) {
        m_D.AnsichtBreite = breite;
        m_D.AnsichtHoehe = hoehe;
    }
    const KvStringW& GetLiga() const { return m_D.Liga; }
    KvArray<TabPtzLegende>& GetLegende() { return m_D.Legende; }
    int GetKoArt() const override { return static_cast<int>(m_D.KoArt); }
    void SetKoArt(int art) override { m_D.KoArt = art < 0 ? 0u : static_cast<unsigned>(art); }

    // ---- Änderungen aus den Ansichten (CL8SPTurnierDokEingabe.cpp). Jede ist ein Schritt: sie ändert Spiel
    // oder Teilnehmer, dann folgen Zähler, Tabelle und offene Partien neu aus den Spielen, das Dokument ist
    // einmal geändert markiert und die Ansichten wissen es. false: nichts geändert (ein fremdes Spiel, ein
    // leerer Platz ...).

    // Das Ergebnis aus dem Ergebnisdialog: Tore und "läuft" oder "fertig" (dann zählt es), weder noch: offen.
    // Es ersetzt das alte in einem Schritt; dasselbe wie vorher ändert nichts. Beide Teilnehmer müssen
    // gesetzt sein. Offen mit dem Stand, der steht, öffnet nur (wie OeffneErgebnis).
    bool SetzeErgebnis(Partie* partie, int toreHeim, int toreGast, bool fertig, bool laeuft);
    // Ob eine Eingaberegel dieses Ergebnis abweist (dann ist es gemeldet), ohne etwas zu ändern: damit fragt
    // die Ansicht mit dem Getippten neu, statt es zu verlieren. Dasselbe Ergebnis wie vorher und offen mit
    // dem Stand, der steht, weist keine ab.
    bool VerweigertErgebnis(const Partie* partie, int toreHeim, int toreGast, bool fertig, bool laeuft);
    // Ein fertiges oder laufendes Spiel wieder öffnen: es zählt nicht mehr, die Tore bleiben stehen.
    bool OeffneErgebnis(Partie* partie);
    // Ein Platz (1 Heim, 2 Gast) eines Spiels, das nicht fertig ist, bekommt einen Teilnehmer; null leert ihn
    // ("Feld löschen"). Ein fertiges Spiel behält seine Teams: sein Ergebnis zählt. Wer an diesem Spieltag
    // schon spielt, kommt nicht dazu.
    bool SetzeTeilnehmer(Partie* partie, int seite, Teilnehmer* tln);
    // Heim und Gast tauschen samt Toren; Tabelle und Auswärtswerte folgen.
    bool TauscheSeiten(Partie* partie);
    bool BenenneTeilnehmer(Teilnehmer* tln, const KvStringW& name);
    bool SetzeLogo(Teilnehmer* tln, const KvStringW& liste, int icon);
    // Neue Punkte für Sieg und Remis (je 0 bis 999, sonst abgewiesen): die Punkte aller folgen aus Siegen und
    // Remis, die Tabelle auch.
    bool SetzePunkte(int sieg, int unentschieden);
    CL8Einstellungen GetEinstellungen() const;
    // Neue Punktwerte gelten sofort wie bei SetzePunkte; Punkte außerhalb 0 bis 999 weisen alles ab.
    bool SetzeEinstellungen(const CL8Einstellungen& e);
    // "Tabellenplatz Findung": die Folge ist fest, gemerkt wird die Wahl 0.
    bool WaehlePlatzierung(int wahl);
    // Legende und Farben der besonderen Plätze aus der Liste des Dialogs: Plätze außerhalb 1 bis 36 fallen
    // weg, je Bezeichnung ein Eintrag der Legende.
    bool SetzeTabellenplaetze(const KvArray<TabPtzLegende>& liste);
    // Der Dialog "Besondere Tabellenplätze" über besitzer; geändert, wenn danach etwas anders aussieht.
    bool BearbeiteTabellenplaetze(HWND besitzer);

    // Die Torschützen des ganzen Plans: Spieltage, dann Hin-, dann Rückspiele des Playoffs.
    void ErstelleTrefferListe(KvArray<TlnTore>& liste) const;

    // ---- Playoff (CL8SPTurnierDokPlayoff.cpp). Die Plätze 9 bis 24 spielen 8 Duelle mit Hin- und Rückspiel;
    // das Rückspiel hat die Seiten des Hinspiels vertauscht. Der Sieger eines Duells steht im Hinspiel
    // (ZweiterIndex: 0 keiner, 1 Heim, 2 Gast des Hinspiels), wie entschieden in jedem Spiel (GruppenIndex:
    // 0 auf dem Platz, 1 Los, 2 Entscheidung). Der Schritt, der ein Spiel entscheidet, setzt den Sieger; er
    // bleibt, bis ein Spiel des Duells wieder aufgeht oder ein Team wechselt. Ändern lässt sich nichts,
    // solange ein Spieltag offen ist.
    static constexpr int PlayoffSeite = AnzahlSpieltage; // Seite der Ansichten: 0 bis 7 Spieltage, 8 Playoff
    enum class Ausgang { Offen, Laeuft, Ergebnis, Los, Entscheidung };
    // Verweigert: eine Eingaberegel wies das Ergebnis ab und hat es gemeldet.
    enum class PlayoffAntwort {
        Gesetzt,
        Unveraendert,
        Gesperrt,
        LigaOffen,
        Gleichstand,
        Ungueltig,
        Verweigert
    };
    static constexpr const wchar_t* TextLigaOffen = L"Playoff erst möglich wenn alle Spieltage fertig sind";
    static constexpr const wchar_t* TextGleichstand =
        L"Gleichstand nicht nöglich. Ein Teilnehmer muss gewinnen";

    // Die Spiele einer Seite: 18 je Spieltag, im Playoff 16 (Hinspiele 0 bis 7, Rückspiele 8 bis 15).
    int SpieleAufSeite(int seite) const;
    Partie* GetSeitenSpiel(int seite, int nr);
    // Duell (ab 0) und Hin- oder Rückspiel eines Playoffspiels; false für jedes andere.
    bool FindeDuell(const Partie* p, int& duell, bool& hinspiel) const;
    // Der Sieger eines Duells nach Toren (1 Heim, 2 Gast des Hinspiels): erst wenn beide Spiele fertig sind
    // und die Summe nicht gleich steht, sonst 0. Auswärtstore zählen nicht.
    static int SiegerNachToren(const Partie& hin, const Partie& rueck);
    // Die Tore einer Seite über beide Spiele, in 32 Bit gerechnet: eine Summe über die größte Zahl läuft um,
    // wie im Programm, das solche Stände in Dateien schrieb.
    static int SummeTore(int erstes, int zweites);
    // Namen beschnitten verglichen: steht schon in einem Spiel des Playoffs / hält Platz 9 bis 24.
    bool IstImPlayoff(const KvStringW& name) const;
    bool IstPlayoffKandidat(const KvStringW& name) const;
    // Wer in ein Duell gesetzt werden kann: nicht leer, Platz 9 bis 24, noch in keinem Spiel des Playoffs.
    std::vector<KvStringW> PlayoffKandidaten() const;
    // Setzt ein Team auf Seite 1 (Heim) oder 2 (Gast) des Hinspiels von Duell duell und auf die andere Seite
    // des Rückspiels; null leert beide ("Feld löschen"). Beide Spiele sind danach offen, ohne Sieger, der
    // Stand der ersetzten Seite ist 0; die Folgeplätze gelten wieder automatisch.
    PlayoffAntwort SetzePlayoffTeam(int duell, int seite, Teilnehmer* tln);
    // Ein Ergebnis eines Playoffspiels, in einem Schritt. Ergebnis: fertig; ist das andere Spiel fertig und
    // steht die Summe gleich, wird abgelehnt (Gleichstand). Los und Entscheidung nur, wenn das andere Spiel
    // fertig ist; sieger ist dann 1 (Heim) oder 2 (Gast) DIESES Spiels, bei Entscheidung ohne sieger die
    // Seite mit mehr Toren. Der Stand bleibt, wie er übergeben wird. Ein neuer Ausgang eines fertigen Spiels
    // (auch Offen) öffnet es erst wie OeffnePlayoff; derselbe wie vorher ändert nichts (Unveraendert), auch
    // nicht Entscheidung und Sieger des anderen Spiels oder die Folgeplätze von Hand.
    PlayoffAntwort SetzePlayoffErgebnis(Partie* p, int toreHeim, int toreGast, Ausgang ausgang,
                                        int sieger = 0);
    // Was SetzePlayoffErgebnis antworten würde, ohne etwas zu ändern; eine Eingaberegel, die abweist, meldet
    // es (Verweigert). Offen mit dem Stand, der steht, weist keine ab.
    PlayoffAntwort PruefePlayoffErgebnis(const Partie* p, int toreHeim, int toreGast, Ausgang ausgang,
                                         int sieger = 0);
    // Öffnet ein fertiges Playoffspiel: kein Sieger, keine Entscheidung im Duell, Folgeplätze wieder
    // automatisch.
    bool OeffnePlayoff(Partie* p);
    // Heim und Gast beider Spiele eines Duells tauschen (je Spiel mit beiden Teams); ein Sieger bleibt
    // derselbe Teilnehmer.
    bool TauschePlayoff(int duell);
    // Ein Folgeplatz von Hand: ab jetzt bleiben alle 16 Namen, bis ein Team im Playoff wechselt.
    bool SetzeFolgeplatz(int i, const KvStringW& name);
    bool GetFolgeVonHand() const { return m_D.FolgeVonHand; }
    // Der Folgeplatz, dessen Kasten den Punkt echt enthält (Rand nicht), sonst null.
    CL8Folgeplatz* FindeFolgeplatz(POINT pt);
    // Kästen der Spiele und Folgeplätze ab Breite breite (mindestens 800), Zeichengröße und Lage der
    // Ergebniswahl.
    void PositionierePlayoff(int breite);
    int GetPlayoffBreite() const { return m_D.PlayoffBreite; }
    int GetPlayoffHoehe() const { return m_D.PlayoffHoehe; }
    POINT GetListenPunkt() const { return POINT{m_D.ListeX, m_D.ListeY}; }
    int GetAktiverReiter() const { return m_D.AktiverReiter; }
    bool GetTeilnehmerImportiert() const { return m_D.TeilnehmerImportiert; }
    void SetAktiverReiter(int reiter) { m_D.AktiverReiter = reiter; }

    // ---- Textimporte (CL8SPTurnierDokImport.cpp). UTF-16LE-Dateien; nur eine Byte-Order-Mark am Anfang
    // fällt weg. Zeile für Zeile: die erste falsche Zeile hält an (gemeldet mit ihrer Nummer), was davor
    // gebucht wurde, bleibt. false: die Datei ging nicht (gemeldet) oder nichts wurde gebucht; was eine Zeile
    // nicht fand, wird übergangen.
    static constexpr const wchar_t* FrageTeilnehmer =
        L"Es werden alle Teilnehmer überschrieben, sind Sie sich sicher?";
    // "Mannschaften,36" und 36 Namen (".csv"), Zeile k für Teilnehmer k; die Spiele bleiben. true erst mit
    // allen 36; endet die Liste früher, bleiben die Namen davor. fragen: vorher "Es werden alle Teilnehmer
    // überschrieben ...".
    bool ImportiereTeilnehmer(const wchar_t* pfad, bool fragen = true);
    // Paarungen und Anstoß von Spieltag tag (".csv", Zeile i für Spiel i): "TT.MM.JJJJ,hh:mm,Heim,Gast". Ein
    // fertiges oder laufendes Spiel bleibt, die anderen Spiele des Tages auch; wer danach zweimal am Tag
    // spielt, nennt eine Meldung.
    bool ImportiereSpieltag(const wchar_t* pfad, int tag);
    // Die Namen derer, die an Spieltag tag (ab 0) in mehr als einem Spiel stehen, mit Komma; leer: keiner.
    KvStringW ZweimalAmTag(int tag) const;
    // Dasselbe für die Duelle (Zeile i für Duell i); nur Plätze 9 bis 24, die noch in keinem Duell stehen.
    bool ImportierePlayoff(const wchar_t* pfad);
    // Ergebnisse: Abschnitte "Spieltag" ("Heim,Gast,h:a") und "Playoff" ("Heim,Gast,h:a,d"; d 0 auf dem
    // Platz, 1 oder 2 Sieger Heim oder Gast nach Entscheidung), je mit Torblock "Treffer,n", n Torzeilen,
    // "End". Ein Spiel wird beim Namen von Heim und Gast gefunden; zweimal eingelesen ändert nichts. Fehlt
    // "End", behält das Spiel die gelesenen Tore und sein Ergebnis, und der Import endet dort.
    bool ImportiereErgebnisse(const wchar_t* pfad);

    // ---- Tabelle (CL8SPTurnierDokTabelle.cpp). Sie folgt nach jeder Änderung neu aus den Spielen (ZaehleNeu).
    // Die vorläufige Tabelle: Kopien der Teilnehmer (jede am Index ihres Teilnehmers), in die laufende Spiele
    // mit ihrem Stand zählen, und Kopien der Zeilen, nach denselben zehn Schlüsseln auf den Kopien geordnet.
    bool VorlaeufigeTabelle(std::unique_ptr<Teilnehmer[]>& tln, std::unique_ptr<Tabellenreihe[]>& reihen) const;
    // Öffnet die vorläufige Tabelle in einem eigenen Fenster über den Kopien; null, wenn das nicht gelingt.
    // Die Fenster gehören dem Dokument und gehen mit ihm.
    TabellenFenster* ZeigeVorlaeufigeTabelle();
    std::vector<TabellenFenster*> GetOffeneTabellen() const;

    // Was das Programm selbst zwischen den Werten hält: alles, was eine Datei halten darf (Dateibruch: 36
    // verschiedene Teilnehmer in den Zeilen, kein fertiges Spiel zugleich laufend ...), dazu Zähler, Punkte
    // und offene Spiele wie aus den fertigen Spielen mit zwei Teams gezählt (das zählt jede Änderung neu).
    bool IstStimmig() const { return IstStimmig(m_D); }

    // ---- OpenligaDB (CL8SPTurnierDokOpenliga.cpp). Spieltag n des Plans ist Gruppe n der Liga, das Playoff
    // Gruppe 9. Der Ligapfad steht in der Datei (GetLiga), Gruppen und Änderungszeiten nicht. Die Uhr wird
    // übergeben. Eine K.-o.-Phase aus Runden gleicht mit ab (ko: ihre Brücke, sonst null).
    static constexpr int PlayoffGruppe = AnzahlSpieltage + 1;
    // Anstoßzeiten je Takt: bis vor den fünften Spieltag mit offenen Spielen; "Check Zeiten": alle.
    static constexpr int ZeitenGrenze = 5;
    static constexpr int ZeitenAlle = 1000;
    // Teamprüfung: jeder Teilnehmer ist ein Team der Liga; fehlend sagt sonst, wie viele nicht.
    bool PruefeOpenligaTeilnehmer(const KvStringW& liga, int* fehlend);
    bool HoleOpenligaGruppen(const KvStringW& liga);
    const KvArray<KvStringW>& GetOpenligaFremdTeams() const { return m_OpenligaFremdTeams; }
    // Das Playoffspiel mit genau diesem Heim und Gast (beschnitten verglichen); null, wenn keines.
    Partie* FindePlayoffPartie(const KvStringW& heim, const KvStringW& gast);
    // Laufmarken nach der Uhr; index: der Spieltag (ab 0) des letzten Spiels von heute, sonst das Duell, sonst
    // -1. true, wenn heute gespielt wird.
    bool SetzeLiveStatus(const SYSTEMTIME& jetzt, int& index);
    // Ein Abgleich der fälligen Spieltage und des Playoffs; false: ein Abruf scheiterte.
    bool SynchronisiereOpenliga(const SYSTEMTIME& jetzt);
    // Anstoßzeiten der Spieltage mit offenen Spielen bis vor den grenze-ten.
    void AktualisiereZeitenVonOpenliga(int grenze = ZeitenGrenze);
    // "Check Runden": die Duelle aus Gruppe 9 (die ersten acht Spiele Hinspiele, dann die Rückspiele).
    void ErstellePlayoffVonOpenliga();
    // "Import von Openliga": Liga, Teamprüfung, Gruppen, K.-o.-Phase, erster Abgleich, Playoff, Zeiten.
    bool StarteOpenligaSync(const SYSTEMTIME& jetzt, KoAbgleich* ko = nullptr);
    void BeendeOpenligaSync(KoAbgleich* ko = nullptr);
    // Ein Takt (alle 30 Sekunden): Laufmarken, Abgleich, jeden fünften Takt die Anstoßzeiten (bis vor den
    // fünften offenen Spieltag); die K.-o.-Phase taktet mit. false: der Abgleich ist aus.
    bool OpenligaSyncTakt(const SYSTEMTIME& jetzt, KoAbgleich* ko = nullptr);

    // ---- Buchungsschritte der Importe und des Abgleichs (CL8...Import, CL8DienstBuchung). Sie markieren
    // nicht: sie laufen in einer Operation, die am Ende einmal markiert (Importiere, ein Durchgang).
    // Die Regel eines Duells ohne die Sperren der Ansicht (Abgleich, offene Spieltage).
    PlayoffAntwort BucheDuell(Partie* p, int toreHeim, int toreGast, Ausgang ausgang, int sieger);
    // Ein Playoffspiel wieder offen, mit seinem Stand: keine Entscheidung im Duell (so auch kein Sieger),
    // Folgeplätze wieder automatisch.
    bool OeffneImDuell(Partie& p);
    // Heim und Gast des Hinspiels, vertauscht ins Rückspiel; beide offen, ohne Tore und Sieger; die
    // Folgeplätze gelten wieder automatisch.
    void BesetzeDuell(int duell, Teilnehmer* heim, Teilnehmer* gast, const tm& anstoss);
    // Laufmarken nach der Uhr (wie SetzeLiveStatus); geaendert wird gesetzt, wenn eine wechselte.
    bool SetzeLaufmarken(const SYSTEMTIME& jetzt, int& index, bool& geaendert);

protected:
    DateiLeser::Ergebnis LeseTurnier(DateiLeser& leser) override;
    // Abgeleitet: Zähler, Punkte, offene Spiele, Tabelle und Plätze, Folgeplätze ohne Handarbeit. Daten, die
    // sie nie neu baut: Spiele, Sieger und Entscheidung der Duelle, Folgeplätze von Hand, der Reiter (mehr
    // beim Körper in CL8SPTurnierDokTabelle.cpp).
    void ZaehleNeu() override;
    void NachDemOeffnen() override;
    void MeldeKeinSpeicherBeimOeffnen() override { MeldeKeinSpeicher(); }

private:
    KvArray<Trefferliste>* Torliste(Partie* partie) override;
    bool* Torkasten(Partie* partie) override {
        return IstEigenesSpiel(partie) ? &partie->TrefferOffen : nullptr;
    }

    bool IstEigenesSpiel(const Partie* partie) const;
    void SortiereNachAnstoss(int seite, int gruppe, KvArray<int>& folge) const;
    // Was die Regel des Duells zu einem Ausgang sagt, ohne zu buchen: Gesetzt, Unveraendert, Gleichstand oder
    // Ungueltig. sieger wird bei Los und Entscheidung die Seite dieses Spiels (1 oder 2).
    PlayoffAntwort PruefeDuell(const Partie& p, int toreHeim, int toreGast, Ausgang ausgang,
                               int& sieger) const;
    // Trägt einen geprüften Ausgang ein (PruefeDuell sagte Gesetzt): Stand, Marken, Entscheidung, Sieger.
    void TrageInsDuell(Partie& p, int toreHeim, int toreGast, Ausgang ausgang, int sieger);
    bool IstSpieltagsSpiel(const Partie* partie) const;
    static bool IstStimmig(const CL8Daten& d);
    // Die zwei Linien der Art. Eine Eingabe (Dialog, Import, Abgleich, Planprüfung) nimmt nur, was
    // Eingabebruch nicht nennt; eine Datei darf alles halten, was irgendein Weg des Programms schreibt, und
    // Leser wie Schreiber fragen nur Dateibruch. Was zwischen beiden liegt, steht in der Liste bei
    // Dateibruch. Beide nennen den ersten Bruch mit seiner Stelle ("Spieltag 3, Partie 2: ..."), leer, wenn
    // keiner.
    static KvStringW Eingabebruch(const CL8Daten& d); // so streng wie jede Eingabe
    static KvStringW Dateibruch(const CL8Daten& d);   // nur, was kein Weg schreibt
    static bool IstLesbar(const CL8Daten& d);
    static constexpr unsigned MaxKoArt = 4;
    static constexpr int MaxTabellenTyp = 2;
    // Ordnet und nummeriert die Zeilen über das Feld mit den Werten der Gegner aus dessen Zählern.
    void OrdneTabelle(Tabellenreihe* reihen, Teilnehmer* feld, bool mitLaufenden) const;
    // Plätze 1 bis 8 und die Sieger der Duelle, solange die Plätze nicht von Hand bearbeitet sind.
    void AktualisiereFolgeplaetze();
    bool SchreibeCl8(KvDateiStream& a) const;
    static DateiLeser::Ergebnis LeseCl8(DateiLeser& l, CL8Daten& d);
    // Was ein Import bucht, markiert er hierüber am Dokument.
    std::function<void(unsigned)> Markierung();

    CL8Daten m_D;
    std::vector<std::unique_ptr<TabellenFenster>> m_Tabellen;

    // OpenligaDB: nicht in der Datei.
    bool WaehleLiga();
    bool HatLiga(const wchar_t* falscherPlan, bool& geaendert, bool& ergebnis);
    bool Abgleichen(const SYSTEMTIME& jetzt, bool& geaendert);
    bool PruefeAnstoesse(int grenze, bool& geaendert);
    bool BauePlayoff(bool& geaendert);
    static bool LaufmarkeNachUhr(const Partie& p, bool duell, bool spieltagHeute, const SYSTEMTIME& jetzt,
                                 bool& laeuft);
    bool SpieltagHeute(const SYSTEMTIME& jetzt) const;
    // Warum p jetzt nicht von Hand laufen kann: die Uhr (SetzeLaufmarken) nähme die Marke beim nächsten
    // Öffnen wieder; leer, wenn sie bliebe.
    KvStringW LaufmarkeGegenUhr(const Partie& p, const SYSTEMTIME& jetzt) const;
    KvArray<GroupData> m_OpenligaGruppen;
    KvArray<KvStringW> m_OpenligaFremdTeams;
    std::vector<tm> m_Aenderungen; // Spieltage 1 bis 8, dann das Playoff
};
