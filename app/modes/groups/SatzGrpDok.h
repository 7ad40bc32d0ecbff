// SatzGrpDok: das Dokument von "Satzmodus Gruppe" (Modus 13, ".sgr"). Die Teilnehmer stehen Gruppe für
// Gruppe (Gruppe g hält die Teilnehmer g × TeilnehmerProGruppe bis zum nächsten Block), dazu eine Tabelle und
// eine Partienliste je Gruppe. Eine Partie besteht aus AnzahlSpiele Spielen, jedes Spiel aus BestOf Sätzen;
// Partie, Spiel und Satz sind die Records des Satzmodus Jeder gegen Jeden (Satz.h), und wie ein Satz zählt,
// sagt SatzWertung, dieselbe für alle Satzarten.
//
// Jede Änderung (Satz, Name, Logo, Punkte) ist ein Schritt: sie ändert Satz, Teilnehmer oder Einstellung, dann
// zählt ZaehleNeu Stände, Zähler und offene Partien aus den gebuchten Sätzen neu und ordnet jede Gruppe von der
// Folge ihrer Teilnehmer aus; einmal wird markiert, und die Ansichten erfahren es. Anlegen und Lesen bauen erst
// ein neues Ganzes und übernehmen es nur, wenn alles gelang.
//
// Datei: SatzGrpDokDatei.cpp; Importe: SatzGrpDokImport.cpp.
#pragma once

#include "app/modes/groups/GruppenTurnierDok.h"
#include "app/shell/kinds/ModusEinstellungen.h"
#include "app/openliga/GruppenLiveDokument.h"
#include "app/shell/records/Satz.h"
#include "app/shell/records/Teilnehmer.h"

#include "gantrel/base/KvStringW.h"

#include <ctime>
#include <memory>
#include <vector>

class SatzGrpDok : public GruppenLiveDokument {
public:
    static constexpr int Modus = 13;
    static constexpr int MaxGruppen = 32;
    static constexpr int MinProGruppe = 2;
    static constexpr int MaxProGruppe = 8;
    static constexpr int MaxTeilnehmer = 256;
    static constexpr int MaxBestOf = 15;
    static constexpr int MaxSpiele = 10;
    static constexpr int MaxNamensLaenge = 32;
    static constexpr const wchar_t* Version = L"Version 1.0.0.0";
    static constexpr const wchar_t* SchliessFrage =
        L"Das Gruppenspiel wurde noch nicht gespeichert obwohl Änderungen vorgenommen wurden. Wollen Sie die "
        L"Daten noch speichern ?";
    static const TurnierDateiTyp DateiTyp;

    explicit SatzGrpDok(TurnierUmgebung* umgebung = nullptr);
    ~SatzGrpDok() override;

    // Ob sich aus den Einstellungen ein Plan bauen lässt: 1 bis 32 Gruppen, 2 bis 8 je Gruppe, höchstens 256
    // Teilnehmer, BestOf ungerade bis 15, 1 bis 10 Spiele. Sonst Meldung und Überschrift in text und titel.
    static bool PlanGilt(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel);

    // ---- KvDokument
    int OnNeuesDokument() override;
    // Ohne Gruppen wird nichts geschrieben (false).
    int OnSpeichernDokument(const wchar_t* pfad) override;
    const wchar_t* GetSchliessFrage() const override { return SchliessFrage; }
    KvStringW GetTurnierTitel() const override { return m_D.Titel; }
    int GetKoArt() const override { return static_cast<int>(m_D.KOPhase); }
    void SetKoArt(int art) override { m_D.KOPhase = art < 0 ? 0 : static_cast<unsigned long>(art); }

    // Baut den Plan (Teilnehmer ohne Namen); ein abgelehnter Plan meldet sich und lässt das Dokument.
    bool ErstelleNeu(const ModusEinstellungen& e);

    // ---- Plan
    int GetAnzahlGruppen() const { return m_D.AnzahlGruppen; }
    int GetTeilnehmerProGruppe() const { return m_D.TeilnehmerProGruppe; }
    int GetAnzahlTeilnehmer() const override { return m_D.AnzahlTeilnehmer; }
    int GetPartienProGruppe() const { return m_D.PartienProGruppe; }
    int GetOffenePartien() const { return m_D.OffenePartien; }
    int GetBestOf() const { return m_D.BestOf; }
    int GetAnzahlSpiele() const { return m_D.AnzahlSpiele; }
    bool GetMitRueckrunde() const { return m_D.MitRueckrunde; }
    bool GetLetzterSatzTiebreak() const { return m_D.LetzterSatzTiebreak; }
    int GetTabellenArt() const { return m_D.TabellenArt; }
    int GetTabellenKriterium() const { return m_D.TabellenKriterium; }
    int GetPunkteSieg() const { return m_D.PunkteSieg; }
    int GetPunkteUnentschieden() const { return m_D.PunkteUnentschieden; }
    const KvStringW& GetTitel() const { return m_D.Titel; }
    void SetTitel(const KvStringW& titel) { m_D.Titel = titel; }
    const KvStringW& GetEinheit() const { return m_D.Ergebnisbezeichnung1; }
    const KvStringW& GetLigaPfad() const { return m_D.OpenligaLiga; }
    void SetLigaPfad(const KvStringW& pfad) { m_D.OpenligaLiga = pfad; }
    // Welche Gruppe die Ansichten zeigen; nicht gespeichert, keine Marke.
    int GetAktiveGruppe() const { return m_AktiveGruppe; }
    bool SetAktiveGruppe(int g);

    // Die Partienliste der Gruppe g, null außerhalb.
    SatzJgJRunden* GetGruppenRunde(int g);
    // Die Tabellenzeilen der Gruppe g (TeilnehmerProGruppe Stück), null außerhalb.
    Tabellenreihe* GetTabelle(int g);
    Teilnehmer* GetTeilnehmer(int i);
    // Der Name in Zeile row der Gruppe g; null außerhalb.
    const KvStringW* GetTeilnehmerName(int g, int row) const;
    // Index des ersten Teilnehmers mit diesem Namen (an den Enden beschnitten verglichen); -1, wenn keiner.
    int FindeTeilnehmer(const wchar_t* name) const override;
    // Die Gruppe, in der der Teilnehmer spielt; -1 für einen fremden.
    int GruppeVon(const Teilnehmer* t) const;
    // Erste Partie in Gruppen- und Partienfolge mit diesen Namen, Heim zuerst, ohne jedes Leerzeichen verglichen.
    SatzJgJRundenPartie* FindePartie(const KvStringW& heim, const KvStringW& gast, int* gruppe = nullptr);
    // Die nächste Partie ab Partie start der Gruppe g (start über dem Ende: ab der nächsten Gruppe), in der ein
    // Teilnehmer dieses Namens spielt; gruppe und index nennen sie, sonst -1 und null.
    SatzJgJRundenPartie* SuchePartie(int g, int start, const KvStringW& name, int& gruppe, int& index);
    // Ob Satz s des Spiels jetzt eingegeben werden darf: nicht in einem entschiedenen Spiel, und der letzte
    // mögliche Satz erst, wenn die Sätze davor ihn zum Entscheidungssatz machen.
    bool KannSatzEintragen(const SatzJgjSpiele& spiel, int s) const;

    // ---- Plan auf dem Bildschirm (SatzGrpDokPunkt.cpp); was unter einem Punkt liegt, prüft die Seite mit
    // satzbild::PartieAnPunkt in den Kästen der Gruppe (PunktSatz ist dort PunktSpiel).
    enum PunktArt { PunktNichts = 0, PunktHeim = 1, PunktGast = 2, PunktSatz = 3 };
    // Die Stellen 0 … n - 1 der Partien der Gruppe g nach Anstoß, gleiche in Planfolge.
    std::vector<int> GetPartienNachAnstoss(int g);
    // Die Zeichengröße der Seite einer Gruppe, von der Ansicht gesetzt (gespeichert, keine Marke).
    int GetPhasenBreite() const { return m_D.PhasenBreite; }
    int GetPhasenHoehe() const { return m_D.PhasenHoehe; }
    // Die Maße der Tabellen am Rand, wie deren Auslage sie setzt; die Datei trägt sie.
    void SetTabellenGroesse(int breite, int hoehe) {
        m_D.TabellenBreite = breite;
        m_D.TabellenHoehe = hoehe;
    }
    void SetPhasenGroesse(int breite, int hoehe) {
        m_D.PhasenBreite = breite;
        m_D.PhasenHoehe = hoehe;
    }

    // ---- Sätze und Tabelle
    SatzWertung GetWertung() const { return Wertung(m_D); }
    // Wie der Ergebnisdialog einen Satz zurückgibt.
    enum class Satzstand { Offen, Laeuft, Fertig };
    // Die Punkte eines Satzes; Fertig bucht ihn (nur mit einem Sieger und nur in einem Spiel, das ohne ihn noch
    // offen ist, sonst abgewiesen mit Meldung), sonst bleibt er offen oder läuft. false: nichts geändert.
    bool SetzeSatz(SatzJgJRundenPartie* partie, SatzJgjSpiele* spiel, SatzPartien* satz, int heim, int gast,
                   Satzstand stand);
    // Ob SetzeSatz diese Punkte abwiese (dann mit Meldung): der Satzdialog fragt damit neu, statt zu gehen.
    bool VerweigertSatz(const SatzJgJRundenPartie& partie, const SatzJgjSpiele& spiel, const SatzPartien& satz,
                        int heim, int gast, Satzstand stand);
    // Die Tabellen frisch gerechnet (geordnet nur Tabellenart 0 mit Kriterium 0); markiert in jedem Fall.
    void SortiereTabellen();
    // Neue Punkte für Sieg und Remis, ein Schritt.
    bool SetzePunkte(int sieg, int unentschieden);
    // Name (auf 32 Zeichen gekürzt) und Logo eines eigenen Teilnehmers.
    bool BenenneTeilnehmer(Teilnehmer* tln, const KvStringW& name);
    bool SetzeLogo(Teilnehmer* tln, const KvStringW& liste, int icon);
    // Heim und Gast einer eigenen Partie mit Spielen, Sätzen und Toren tauschen; die Tabellen bleiben.
    bool TauscheSeiten(SatzJgJRundenPartie* partie);
    // "Tabellenplatz Findung": die einzige Folge (0); die Tabellen werden danach geordnet.
    bool WaehlePlatzierungsfolge(int option);
    // Setzt die laufenden Sätze: jeder offene Satz eines nicht entschiedenen Spiels einer Partie mit Anstoß
    // heute und beiden Teilnehmern läuft von Anstoß bis 300 Minuten danach. true, wenn es heute eine solche
    // Partie gibt; gruppe ist die letzte Gruppe mit laufendem Satz. Nur Ansicht: keine Marke.
    bool MarkiereLaufendePartien(const tm& jetzt, int& gruppe);

    // Was das Programm selbst zwischen den Werten hält: Zahlen und Listen passen zueinander, jede Zeile zeigt
    // auf einen anderen Teilnehmer ihrer Gruppe, Partien nur zwischen Teilnehmern ihrer Gruppe (eine Datei,
    // die das bricht, ist beschädigt), Stände, Zähler und offene Partien folgen aus den gebuchten Sätzen, und
    // jede Gruppe steht so geordnet und nummeriert, wie ZaehleNeu sie ordnet.
    bool IstStimmig() const { return IstStimmig(m_D); }

    // ---- Importe (SatzGrpDokImport.cpp). Jeder bucht Zeile für Zeile; die erste falsche Zeile hält an und
    // wird mit ihrer Nummer gemeldet, was davor gebucht wurde, bleibt. Was nichts ändert, ist false mit Meldung.
    // "Mannschaften" und Namen, Gruppe für Gruppe.
    bool ImportiereTeilnehmer(const wchar_t* pfad);
    // Satzergebnisse: Heim, Gast, "Spiel g", "Satz s", "h:a".
    bool ImportiereErgebnisse(const wchar_t* pfad);

    // ---- OpenligaDB (SatzGrpDokOpenliga.cpp), nur mit einem Satz und einem Spiel: Gruppe g des Plans ist
    // Gruppe g + 1 der Liga, der Endstand eines Dienstspiels ist der erste Satz. Die Uhr wird übergeben; die
    // K.-o.-Phase gleicht über die Brücke der Gruppenturniere mit ab.
    static constexpr const wchar_t* NurEinSatzText =
        L"Im Moment werden nur Spielpläne unterstützt mit einem Satz und einem Spiel";
    // false mit "Satz Gruppe", wenn der Plan mehr als einen Satz oder ein Spiel hat.
    bool NurEinSatz();
    bool AktualisiereVonOpenliga(const SYSTEMTIME& jetzt);
    // "Check Zeiten" (alle Gruppen) und der Takt (vier Gruppen), wie beim Gruppenturnier.
    void PruefeAnstosszeiten(int maxGruppen = GruppenTurnierDok::ZeitenGruppenAlle);
    bool StarteOpenligaSync(const SYSTEMTIME& jetzt, GruppenTurnierDok::KoAbgleich* ko = nullptr);
    bool OpenligaSyncTakt(const SYSTEMTIME& jetzt, GruppenTurnierDok::KoAbgleich* ko = nullptr);

private:
    struct Daten {
        int BestOf = 0;
        bool OpenligaAktiv = false; // nur der Platz in der Datei; ob der Abgleich läuft, weiß das Dokument
        bool Reserve = false;
        bool MitRueckrunde = false;
        bool LetzterSatzTiebreak = false;
        unsigned long KOPhase = 0;
        int AnzahlTeilnehmer = 0;
        int TabellenKriterium = 0;
        int Modus = 0;
        int PunkteSieg = 0;
        int PunkteUnentschieden = 0;
        int AnzahlSpiele = 0;
        int TabellenArt = 0;
        int TeilnehmerProGruppe = 0;
        int AnzahlGruppen = 0;
        int OffenePartien = 0;
        int PartienProGruppe = 0;
        int TabellenBreite = 0;
        int PhasenBreite = 0;
        int TabellenHoehe = 0;
        int PhasenHoehe = 0;
        KvStringW OpenligaLiga;
        KvStringW Titel;
        KvStringW Ergebnisbezeichnung1;
        KvStringW Ergebnisbezeichnung2;
        std::unique_ptr<Teilnehmer[]> Tln;
        std::unique_ptr<Tabellenreihe[]> Reihen; // Zeile k der Gruppe g: g × TeilnehmerProGruppe + k
        std::unique_ptr<SatzJgJRunden[]> Gruppen;

        // Legt Teilnehmer, Zeilen (Zeile k der Gruppe g auf Teilnehmer g × n + k) und leere Gruppenlisten an.
        bool LegeAn();
        int IndexVon(const Teilnehmer* t) const;
        int GruppeVon(const Teilnehmer* t) const;
    };

    void Uebernehme(Daten& neu);
    Daten Bleibendes() const;
    static bool FuellePartie(const Daten& d, SatzJgJRundenPartie& partie);
    bool IstEigenePartie(const SatzJgJRundenPartie* partie, int* gruppe = nullptr) const;
    // SetzeSatz ohne Neuzählen und Marke; nur die Stände der Partie folgen gleich. gruppe bekommt die Gruppe
    // der Partie. false: nichts geändert.
    bool AendereSatz(SatzJgJRundenPartie* partie, SatzJgjSpiele* spiel, SatzPartien* satz, int heim, int gast,
                     Satzstand stand, int* gruppe = nullptr);
    // Ordnet und nummeriert reihen, die Zeilen der Gruppe g oder eine Kopie davon, ohne Marke (nur
    // Tabellenart 0 mit Kriterium 0).
    static void OrdneGruppe(const Daten& d, int g, Tabellenreihe* reihen);
    // Stände, Zähler und offene Partien von null aus den gebuchten Sätzen, dann jede Gruppe geordnet.
    // Abgeleitet, hier gerechnet und nie aus der Datei geglaubt: gewonnene Sätze und Entscheidung jedes
    // Spiels, gewonnene Spiele jeder Partie, die Zähler, die offenen Partien, Folge und Plätze der Zeilen
    // (ohne gebuchten Satz Teilnehmerfolge auf 1 bis n). Daten, gespeichert, wie gelesen geschrieben und nur
    // von ihrem Schritt geändert: Teilnehmer (Name, Logo, Marke), Sätze (Punkte, Marken, Namen, Zeit,
    // Kästen), Anstöße und Kästen der Partien und Spiele, Maße, Einstellungen; ohne Tabellenart 0 mit
    // Kriterium 0 auch Folge und Plätze der Zeilen. Der gezeigte Reiter steht nicht in der Datei: geöffnet
    // wird die erste Gruppe.
    void ZaehleNeu() override;
    static SatzWertung Wertung(const Daten& d);
    static bool IstStimmig(const Daten& d);
    // Die zwei Linien der Art. Eine Eingabe (Dialog, Import, Abgleich, Planprüfung) nimmt nur, was
    // Eingabebruch nicht nennt; eine Datei darf alles halten, was irgendein Weg des Programms schreibt, und
    // Leser wie Schreiber fragen nur Dateibruch. Was zwischen beiden liegt, steht in der Liste bei
    // Dateibruch. Beide nennen den ersten Bruch mit seiner Stelle ("Gruppe A, Partie 2, Spiel 1, Satz 3:
    // ..."), leer, wenn keiner.
    static KvStringW Eingabebruch(const Daten& d); // so streng wie jede Eingabe
    static KvStringW Dateibruch(const Daten& d);   // nur, was kein Weg schreibt
    static bool IstLesbar(const Daten& d);
    static constexpr int MaxTabellenArt = 2;
    static constexpr int MaxTabellenKriterium = 2;

    // Datei (SatzGrpDokDatei.cpp)
    bool SchreibeDatei(KvDateiStream& archiv) const;
    DateiLeser::Ergebnis LeseDatei(DateiLeser& leser, Daten& d) const;
    DateiLeser::Ergebnis LeseTurnier(DateiLeser& leser) override;
    // Die Textimporte als eigene Typen mit ihren Schritten (SatzGrpDokImport.cpp).
    class ErgebnisImport;

    Daten m_D;
    int m_AktiveGruppe = 0;

    // OpenligaDB (SatzGrpDokOpenliga.cpp)
    bool Abgleichen(const SYSTEMTIME& jetzt, bool& geaendert);
    bool PruefeAnstoesse(int maxGruppen, bool& geaendert);
    void MarkiereLaufende(const SYSTEMTIME& jetzt);
};
