// IndividuellesTurnierDok: der individuelle Plan (Modus 17, kvt "Individuell"). Der Benutzer stellt ihn
// selbst zusammen: Teilnehmer, benannte Tabellen, die je einige Teilnehmer als Zeilen tragen, und benannte
// Runden, deren Spiele Teilnehmer beim Namen nennen. Runden gibt es als Fußballrunden (RndPartie) und als
// Eishockeyrunden (EHPartie); welche gelten, sagt der Tabellenmodus: 0 Fußball, 1 und 2 Eishockey, 3 (ohne
// Tabelle) der Rundenart-Wert in der Platzierungsfolge (0 Fußball, 1 Eishockey, sonst keine).
//
// Die Tabellenstände stehen in den Zählern der Teilnehmer; eine Tabellenzeile nennt nur ihren Teilnehmer.
// Jede Änderung ist eine Operation des Dokuments: sie ändert Spiele, Teilnehmer oder Einstellungen und endet
// in Geaendert, das alle Zähler aus den Spielen neu zählt, die Tabellen mit der einen Rangfolge neu ordnet
// (ZaehleNeu, auch nach dem Lesen) und es einmal den Ansichten sagt. Daten: IndividuellDaten, Datei:
// IndividuellesTurnierDokDatei.cpp, Tabellen: IndividuellesTurnierDokTabelle.cpp, Eingabe:
// IndividuellesTurnierDokEingabe.cpp. Import (IndividuellErgebnisImport) und OpenligaDB (IndividuellAbgleich,
// IndividuellLigaAnlage) arbeiten über den Daten, die das Dokument ihnen in seinen Operationen gibt.
#pragma once

#include "app/openliga/LiveDokument.h"
#include "app/shell/kinds/SpielTore.h"
#include "app/modes/freeform/IndividuellDaten.h"
#include "app/shell/kinds/TurnierDokument.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <ctime>
#include <optional>
#include <vector>

struct ModusEinstellungen;

class IndividuellesTurnierDok : public LiveDokument, public SpielTore<int, int> {
public:
    static constexpr int Modus = IndividuellDaten::ArtModus;
    static constexpr const wchar_t* Kennung = L"Individuell";
    static const TurnierDateiTyp DateiTyp;
    // Obergrenzen, die auch der Leser prüft.
    static constexpr int MaxTeilnehmer = 4096;
    static constexpr int MaxTabellen = 256;
    static constexpr int MaxRunden = 4096;
    static constexpr int MaxPartien = 4096;

    explicit IndividuellesTurnierDok(TurnierUmgebung* umgebung = nullptr);
    ~IndividuellesTurnierDok() override;

    // ---- KvDokument
    int OnNeuesDokument() override;
    int OnSpeichernDokument(const wchar_t* pfad) override;
    KvStringW GetTurnierTitel() const override { return m_D.Titel; }

    // Die Einstellungen eines neuen Turniers (Titel, Modus, Punkte, Einheit, Folge); Listen bleiben leer,
    // Halbzeit und Spielzeit 0. Ändert nichts am Änderungsstand.
    void ErstelleNeu(const ModusEinstellungen& e);

    // ---- Lesen
    int GetTabellenModus() const { return m_D.TabellenModus; }
    int GetFolge() const { return m_D.Folge; }
    RundenArt GetRundenArt() const { return RundenArtVon(m_D.TabellenModus, m_D.Folge); }
    static RundenArt RundenArtVon(int tabellenModus, int folge);
    int GetPunkteSieg() const { return m_D.PunkteSieg; }
    int GetPunkteRemis() const { return m_D.PunkteRemis; }
    const EishockeyPunktwerte& GetEisPunkte() const { return m_D.Eis; }
    const KvStringW& GetTitel() const { return m_D.Titel; }
    const KvStringW& GetEinheit() const { return m_D.Einheit; }
    const KvStringW& GetLigaPfad() const { return m_D.LigaPfad; }
    int GetAktiveRunde() const { return m_D.AktRunde; }
    // Die Runde, die die Ansichten zeigen: die aktive, solange es sie gibt, sonst die erste. Die aktive bleibt
    // dabei stehen (auch -1), auch wenn es gerade keine Runden gibt.
    int GetGezeigteRunde() const;
    SIZE GetTabellenGroesse() const { return SIZE{m_D.TabellenBreite, m_D.TabellenHoehe}; }
    SIZE GetRundenGroesse() const { return SIZE{m_D.RundenBreite, m_D.RundenHoehe}; }
    int GetHalbzeit() const { return m_D.Halbzeit; }
    int GetSpielzeit() const { return m_D.Spielzeit; }

    int GetAnzahlTeilnehmer() const { return static_cast<int>(m_D.Tln.size()); }
    const Teilnehmer* GetTeilnehmer(int i) const;
    int GetAnzahlTabellen() const { return static_cast<int>(m_D.Tabellen.size()); }
    const IndividuelleTabelle* GetTabelle(int i) const;
    int GetAnzahlRunden() const { return static_cast<int>(m_D.Runden.size()); }
    int GetAnzahlEHRunden() const { return static_cast<int>(m_D.EHRunden.size()); }
    // Runden der Art; null außerhalb.
    const IndividuelleRnd* GetRunde(int i) const;
    const IndividuelleEHRnd* GetEHRunde(int i) const;
    // Die Runden der geltenden Art.
    int GetAnzahlAktuelleRunden() const;
    const KvArray<TabPtzLegende>& GetLegende() const { return m_D.Legende; }

    // Ein Name, wie jeder Satz ihn hält: beschnitten, ohne Grenze außer der des Dateitexts.
    static KvStringW GespeicherterName(const KvStringW& name);

    // ---- Suchen. Genau verglichen, wo nichts anderes steht; -1 oder null, wenn nichts passt.
    int HoleTeilnehmerIndex(const KvStringW& name) const;
    // Wie viele Teilnehmernamen die Suchen bisher ansahen (eine Suche in der Liste jeden verglichenen, eine im
    // Index der Tabellenrechnung einen): zum Messen, was eine Eingabe kostet.
    unsigned long long GetNamensVergleiche() const { return m_NamensVergleiche; }
    const Teilnehmer* FindeTeilnehmer(const KvStringW& name) const;
    int HoleTabellenIndex(const KvStringW& name) const;
    int HoleRundenIndex(const KvStringW& name) const;
    int HoleEHRundenIndex(const KvStringW& name) const;
    // An den Enden beschnitten verglichen.
    bool HatTeilnehmer(const KvStringW& name) const;
    // Beschnitten, in den Runden beider Arten.
    bool IstTeilnehmerInPartie(const KvStringW& name) const;
    bool IstTeilnehmerInTabelle(const KvStringW& name) const;
    bool HatFertigePartie(int runde) const;   // Fußballrunde
    bool HatFertigeEHPartie(int runde) const; // Eishockeyrunde
    // Das Spiel Heim gegen Gast (ohne jedes Leerzeichen verglichen, nur in dieser Folge) in den Runden der
    // geltenden Art ab runde; mitAnstoss verlangt denselben Anstoß (Jahr bis Minute). Ergebnis: Runde und
    // Spiel oder false.
    bool FindePartie(int abRunde, const KvStringW& heim, const KvStringW& gast, bool mitAnstoss, const tm& anstoss,
                     int& runde, int& partie) const;
    // Die Spiele der Runde nach Anstoß (Indizes); leer außerhalb.
    std::vector<int> RundeNachAnstoss(int runde) const;

    // ---- Ergebnisse (Runde und Spiel in den Runden der geltenden Art)
    // Fußball: das neue Ergebnis wird gespeichert und zählt, wenn fertig.
    bool SetzeErgebnis(int runde, int partie, int heim, int gast, bool fertig);
    // Eishockey: fertig mit seiner Entscheidung (die Paare der Entscheidung folgen daraus).
    bool SetzeEHErgebnis(int runde, int partie, int heim, int gast, EHEntscheidung art);
    // Ein fertiges Ergebnis zählt nicht mehr; der Stand bleibt im Spiel stehen.
    bool OeffneErgebnis(int runde, int partie);
    // Zählt das Spiel in den Tabellen oder nicht; Stand und Marken bleiben.
    bool SetzeInTabelle(int runde, int partie, bool zaehlt);
    // Punktwerte neu (Einstellungen): die Punkte aller folgen aus den Spielen mit den neuen Werten.
    bool SetzePunktwerte(int sieg, int remis, const EishockeyPunktwerte& eis);
    bool SetzeTitel(const KvStringW& titel, const KvStringW& einheit);
    // Eine neue Platzierungsfolge, nur wenn der Modus sie kennt (0: 0 bis 2, 1: 0, 2: 0 oder 1).
    bool WaehlePlatzierungsfolge(int folge);

    // ---- Teilnehmer, Tabellen, Runden (die Dialoge). Jede Operation meldet false, wenn sie nichts änderte.
    // Kein Teilnehmer außer dem Namens ausser (genau verglichen) heißt so (beschnitten, ohne Groß/Klein).
    bool IstNameFrei(const KvStringW& name, const KvStringW* ausser) const;
    // Ein neuer Teilnehmer; leer oder (beschnitten) schon da: false.
    bool FuegeTeilnehmerHinzu(const KvStringW& name, const KvStringW& imageListName = KvStringW(L""),
                              int indexIcon = -1);
    // Nur wer in keinem Spiel steht; seine Tabellenzeile geht mit.
    bool LoescheTeilnehmer(const KvStringW& name);
    // Neuer Name überall (Teilnehmer, Spiele, Tabellenzeile); leer oder der Name eines anderen (beschnitten,
    // ohne Groß/Klein): false.
    bool BenenneTeilnehmerUm(const KvStringW& alt, const KvStringW& neu);
    // Eine Zeile für einen Teilnehmer, der noch in keiner Tabelle steht.
    bool SetzeInTabelle(const KvStringW& teilnehmer, int tabelle);
    // Nur wer in keinem Spiel steht.
    bool EntferneAusTabelle(const KvStringW& teilnehmer);
    bool FuegeTabelleHinzu(const KvStringW& name);
    bool BenenneTabelleUm(int tabelle, const KvStringW& name);
    // Mit ihren Teilnehmern; keiner darf in einem Spiel stehen.
    bool LoescheTabelle(int tabelle);
    // Runden der geltenden Art.
    bool FuegeRundeHinzu(const KvStringW& name);
    // Eine neue Runde hinter der Runde nach.
    bool FuegeRundeEin(int nach, const KvStringW& name);
    bool BenenneRundeUm(int runde, const KvStringW& name);
    // Eine Runde mit einem fertigen Spiel bleibt.
    bool LoescheRunde(int runde);
    // Ein Spiel der Runde; die Namen müssen Teilnehmer sein und verschieden. Ohne zaehlt bekommt es die
    // Vorgabe der Runde.
    bool FuegePartieHinzu(int runde, const KvStringW& heim, const KvStringW& gast, bool anstossBekannt,
                          const tm& anstoss, std::optional<bool> zaehlt = std::nullopt);
    // Namen, "zählt in den Tabellen" und Anstoß (Wochentag aus dem Datum) eines offenen Spiels; ein fertiges
    // Spiel bleibt, wie es ist (erst zurücksetzen). Im Tabellenmodus 3 zählt nichts.
    bool BearbeitePartie(int runde, int partie, const KvStringW& heim, const KvStringW& gast, bool zaehlt,
                         const tm& anstoss);
    // Ein fertiges Spiel bleibt.
    bool LoeschePartie(int runde, int partie);

    // Für die Ansichten und Tests: Namen und Zustand eines Spiels der geltenden Art.
    struct SpielSicht {
        KvStringW Heim, Gast;
        int ToreHeim = 0, ToreGast = 0;
        bool Fertig = false, InTabelle = false, Overtime = false, Penalty = false;
    };
    bool GetSpiel(int runde, int partie, SpielSicht& sicht) const;
    int GetAnzahlPartien(int runde) const;
    const EHPartie* GetEHPartie(int runde, int partie) const;
    const RndPartie* GetPartie(int runde, int partie) const;

    // ---- Import der Ergebnisse (UTF-16LE, Komma-Felder; IndividuellErgebnisImport), Zeile für Zeile. Eine
    // Zeile ohne Namen oder Stand beendet den Fußballimport, einer Eishockeyzeile fehlende Felder sind 0; was
    // davor stand, zählt. Eine Zeile mit einem Stand, den die Eingabe nicht nähme, bucht nichts; ein Torblock
    // ohne "End" behält seine Tore im Spiel und beendet den Import. false, wenn nichts gelesen wurde.
    bool ImportiereErgebnisse(const wchar_t* pfad);

    // Was eine Datei halten darf (Dateibruch und die Anzahlen): eine Datei, die das bricht, ist beschädigt.
    // Stände, die nur ein anderer Weg als die Eingaben schreibt (die Liste bei Dateibruch), gehören dazu.
    bool IstStimmig() const { return IstStimmig(m_D); }
    // Was eine Eingabe heute nicht annähme (der erste Grund als Stelle); leer, wenn der Plan innerhalb liegt.
    KvStringW GetEingabebruch() const { return Eingabebruch(m_D); }

    // ---- Eingabe in den Ansichten (IndividuellesTurnierDokEingabe.cpp). Runde und Spiel in den Runden der
    // geltenden Art, jeder Index geprüft; false, wenn nichts geändert wurde.
    // Was der Ergebnisdialog ergab. Fußball: Entscheidung und Los nur mit fertig; Eishockey: die zehn
    // Drittelwerte und, wenn fertig, wie entschieden.
    struct Stand {
        int Heim = 0, Gast = 0;
        bool Fertig = false, Laeuft = false;
        bool Entscheidung = false, Los = false;
        EHEntscheidung Art = EHEntscheidung::Regulaer;
        int Drittel[DelPartie::AnzahlDrittelwerte] = {};
    };
    // Der neue Stand ersetzt den alten in einer Operation und zählt, wenn fertig; offen (weder fertig noch
    // läuft) ist "Offen". Derselbe Stand wie vorher ändert nichts und markiert nichts (false).
    bool TrageStandEin(int runde, int partie, const Stand& s);
    // Was das Spiel hält, als Stand: so zeigt es der Ergebnisdialog. false ohne Spiel.
    bool GetStand(int runde, int partie, Stand& s) const;
    // Nähme TrageStandEin den Stand? Sonst sagt es den Grund (wie TrageStandEin) und gibt false: die Ansicht
    // fragt dann mit dem Getippten wieder.
    bool PruefeStand(const Stand& s);
    // Eine Seite (1 Heim, 2 Gast) eines offenen Spiels bekommt einen Teilnehmer oder wird leer; Stand,
    // "läuft" und Tore sind dann weg.
    bool SetzeSeite(int runde, int partie, int seite, const KvStringW& name);
    // Heim und Gast samt Stand, Toren und Dritteln; ein fertiges Ergebnis zählt mit den neuen Seiten.
    bool TauscheSeiten(int runde, int partie);
    const KvArray<Trefferliste>* GetTore(int runde, int partie) const;
    // Nur Anzeige: die Torliste eines Spiels auf- oder zugeklappt, ohne Änderungsmarke.
    bool SetzeTorlisteOffen(int runde, int partie, bool offen);
    bool IstTorlisteOffen(int runde, int partie) const;
    // Nur Anzeige, ohne Änderungsmarke und ohne Nachricht: was die Ansichten zuletzt auslegten (die Größe der
    // Tabellen und der Rundenansicht) und welche Runde der Benutzer gewählt hat. Es steht in der Datei, und
    // ein Öffnen zeigt wieder diese Runde.
    void MerkeTabellenGroesse(SIZE groesse);
    void MerkeRundenGroesse(SIZE groesse);
    void ZeigeRunde(int runde);
    // Das Logo eines Teilnehmers (leere Liste und -1: keines).
    bool SetzeLogo(const KvStringW& name, const KvStringW& liste, int icon);
    // Die besonderen Plätze (Platz ab 1) in jeder Tabelle, die Legende neu.
    bool SetzeTabellenplaetze(const KvArray<TabPtzLegende>& liste);
    // Die Torschützen aller Spiele der geltenden Art, meiste Treffer zuerst.
    void ErstelleTrefferliste(KvArray<TlnTore>& liste) const;
    // Das nächste Spiel ab (runde, partie), in dem name Heim oder Gast ist (Fußball beschnitten, Eishockey
    // ohne Leerzeichen verglichen), über leere Runden hinweg; eine Stelle hinter dem letzten Spiel einer
    // Runde sucht ab der nächsten. false und (-1, -1) ohne Treffer, false und unverändert bei einer
    // negativen Stelle oder einer Runde hinter den Runden.
    bool FindeNaechstePartieVon(const KvStringW& name, int& runde, int& partie) const;
    // Kopien der Teilnehmer und Tabellen, gezählt und geordnet wie die Tabellen, nur zählen laufende Spiele wie
    // fertige mit; das Dokument bleibt, wie es ist.
    void BaueVorlaeufigeTabellen(std::vector<Teilnehmer>& tln, std::vector<IndividuelleTabelle>& tabellen) const;
    // ---- OpenligaDB (IndividuellesTurnierDokOpenliga.cpp). Runde n der geltenden Art folgt Gruppe n der Liga
    // und wird über deren gespeicherte Reihenfolge-ID geholt, nie über ihre Stelle.
    void SetOpenligaGruppen(const KvArray<GroupData>& gruppen) { m_Liga.Gruppen = gruppen; }
    void SetOpenligaTeilnehmer(const KvArray<KvStringW>& namen) { m_Liga.Teilnehmer = namen; }
    const KvArray<GroupData>& GetOpenligaGruppen() const { return m_Liga.Gruppen; }
    // Teams der Liga ohne Teilnehmer, von der letzten Teilnehmerprüfung.
    const KvArray<KvStringW>& GetOpenligaAbweichungen() const { return m_Liga.Abweichungen; }
    // Ein Plan aus der Liga mit den Einstellungen des neuen Turniers: ein Teilnehmer je Team, eine Runde je
    // Gruppe. false ohne Umgebung.
    bool ErstelleVonOpenliga(const KvStringW& ligaName, const KvStringW& ligaPfad);
    // "Check Runden": Runden mit offenen Spielen (Fußball auch leere) neu von ihrer Gruppe.
    void AktualisiereVonOpenliga();
    // true, wenn jeder Teilnehmer ein Team der Liga ist; sonst die Zahl der Abweichungen.
    bool PruefeOpenligaTeilnehmer(const KvStringW& ligaPfad, int* abweichungen);
    // K.-o.-Runde: der Name (groß) enthält FINAL, END, RUNDE oder PLAY; ihre Spiele zählen nicht.
    static bool IstKoGruppe(const KvStringW& gruppenName);
    // Laufende Spiele (300 Minuten ab Anstoß, nicht fertig) markieren; die erste laufende Partie.
    bool MarkiereLaufendePartien(const SYSTEMTIME& jetzt);
    bool ErsteLaufendePartie(int& runde, int& partie) const;
    // Live-Abgleich: Start mit Ligafrage, Teilnehmerprüfung, erstem Abgleich und "Check Runden"; Takt alle
    // 30 Sekunden aus dem Spieltag.
    bool StarteOpenligaSync(const SYSTEMTIME& jetzt);
    void BeendeOpenligaSync();
    bool OpenligaSyncTakt(const SYSTEMTIME& jetzt);
    // Ein Abgleich der fälligen Runden; false, wenn ein Abruf scheiterte.
    bool GleicheMitOpenligaAb(const SYSTEMTIME& jetzt);

protected:
    DateiLeser::Ergebnis LeseTurnier(DateiLeser& leser) override;
    // Die eine Rechnung (IndividuellesTurnierDokTabelle.cpp). Daten (gespeichert, geschrieben wie gelesen,
    // geändert nur von ihrer Operation): Teilnehmer mit Namen, Logo und Folge; Tabellen mit Namen und ihren
    // Zeilen (Name, Farbe, Kästen); der Platz der einzigen Zeile einer Tabelle; Zeilen und Plätze im Modus 3
    // und unter einer Folge, die der Modus nicht kennt; Legende; Runden mit ihren Spielen (Stand, Marken,
    // Anstoß, Tore); aktive Runde, Größen, Einstellungen; die Kopien eines Fensters "vorläufige Tabelle".
    // Abgeleitet: die Zähler und Punkte aller Teilnehmer (von null aus den fertigen, zählenden Spielen), Folge
    // und Plätze jeder Tabelle mit mindestens zwei Zeilen (von der Folge der Teilnehmerliste aus geordnet).
    void ZaehleNeu() override;
    void NachDemOeffnen() override;
    // Diese Art kannte nie eine andere Version, die sie nicht mehr liest.
    const wchar_t* GetVersionsText() const override { return L"Diese Dateiversion wird nicht unterstützt"; }

private:
    KvArray<Trefferliste>* Torliste(int runde, int partie) override;

    using Daten = IndividuellDaten;

    // Die Verzeichnisse der Teilnehmernamen einer Rechnung (IndividuellesTurnierDokTabelle.cpp).
    struct Namen;
    // Die eine Rechnung über tln (die Teilnehmer oder ihre Kopien, in derselben Folge) und tabellen: zählen,
    // dann ordnen; die Namen werden dafür einmal verzeichnet.
    void Rechne(std::vector<IndividuelleTabelle>& tabellen, std::vector<Teilnehmer>& tln, bool mitLaufenden) const;
    // Die Zähler von tln von null aus allen Spielen der Art des Tabellenmodus, die in den Tabellen zählen, beide
    // Seiten haben und fertig sind (mitLaufenden: oder laufen).
    void Zaehle(std::vector<Teilnehmer>& tln, bool mitLaufenden, const Namen& namen) const;
    // Ordnet und nummeriert jede Tabelle über tln nach Modus und Folge (Modus 3: nichts).
    void OrdneTabellen(std::vector<IndividuelleTabelle>& tabellen, std::vector<Teilnehmer>& tln,
                       const Namen& namen) const;
    RndPartie* Fussballspiel(int runde, int partie);
    EHPartie* Eishockeyspiel(int runde, int partie);
    Teilnehmer* TeilnehmerVon(const KvStringW& name);
    bool Schreibe(KvDateiStream& a) const;
    static DateiLeser::Ergebnis Lese(DateiLeser& l, Daten& d);
    static bool IstStimmig(const Daten& d);
    static bool IstLesbar(const Daten& d);
    // Die zwei Linien der Art. Eine Eingabe (Dialog, Import, Abgleich, Planprüfung) nimmt nur, was
    // Eingabebruch nicht nennt; eine Datei darf alles halten, was irgendein Weg des Programms schreibt, und
    // Leser wie Schreiber fragen nur Dateibruch. Was zwischen beiden liegt, steht in der Liste bei Dateibruch.
    static KvStringW Eingabebruch(const Daten& d); // so streng wie die Eingaben: Stände 0 bis 999
    static KvStringW Dateibruch(const Daten& d);   // nur, was kein Weg schreibt
    // Ordnen über eine gegebene Teilnehmerliste (das Dokument oder Kopien).
    void OrdneFussball(std::vector<IndividuelleTabelle>& tabellen, std::vector<Teilnehmer>& tln,
                       const Namen& namen) const;
    void OrdneEishockey(std::vector<IndividuelleTabelle>& tabellen, std::vector<Teilnehmer>& tln,
                        const Namen& namen) const;
    template <class F> bool MitSpiel(int runde, int partie, F&& f);

    Daten m_D;
    mutable unsigned long long m_NamensVergleiche = 0;

    // ---- OpenligaDB, nicht in der Datei; die Schritte in IndividuellAbgleich.
    IndividuellLigaDaten m_Liga;
};
