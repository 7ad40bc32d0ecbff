// OpenligaDok: eine ganze Ligasaison von OpenligaDB als Dokument: die Teams der Liga, alle Spieltage mit
// Anstoß, Ergebnis und Toren, und ihr Live-Abgleich. Der Rahmen baut es nach "Liga wählen" mit
// ErstelleVonOpenliga, die Planansicht zeigt es, Tabellen rechnet es selbst (Gruppe: ein Spieltag,
// Feld: alle), jedem Tabellenfenster nach dessen eigenem Bereich.
//
// Heim und Gast der Spiele sind Indizes in die Teams (-1: der Name des Dienstes ist keines der Teams).
// Die Datei (".kvt", erste Kennung "OpenligaDB") hält Teams, Spieltage und Ergebnisse, aber keine Tore;
// nach dem Öffnen holt der Abgleich sie ab dem aktuellen Spieltag zurück.
//
// Was die Ansicht am Plan ändert (Ergebnis, Tore, Logo) und was der Live-Import bringt, ist je ein Schritt
// des Dokuments: es markiert sich nur bei einer echten Änderung geändert und sagt es dann seinen Ansichten.
//
// Aufteilung: Dokument und Suche hier (OpenligaDok.cpp), Datei (OpenligaDokDatei.cpp), Abgleich
// (OpenligaDokAbgleich.cpp), Eingaben der Ansicht (OpenligaDokEingabe.cpp), Tabellen
// (OpenligaDokTabelle.cpp).
#pragma once

#include "app/shell/kinds/SpielTore.h"
#include "app/shell/records/OpenligaDaten.h"
#include "app/shell/records/RndHRPartie.h"
#include "app/shell/records/Teilnehmer.h"
#include "app/shell/records/Trefferliste.h"
#include "app/shell/kinds/TurnierDokument.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <cstddef>
#include <ctime>
#include <memory>
#include <vector>

class DialogTurnierOpenliga;

// Ein Spieltag (eine Gruppe des Dienstes) mit seinen Spielen.
struct OldbSpieltag {
    KvStringW Name;
    KvArray<RndHRPartie> Partien{20};
    int GruppenOrderId = 0; // 0, bis der Spieltag geholt wurde
};

// Eine Tabelle des Plans, wie ein Tabellenfenster sie hält: der Bereich, den sie nennt, und für ihn
// gerechnet die Teams (Kopien mit den Zählern nur dieses Bereichs) und ihre Zeilen, die in Teams zeigen.
// Darum lässt sie sich nur weitergeben, nicht kopieren.
struct OpenligaTabelle {
    int Spieltag = -1; // die Gruppe dieses Spieltags; -1 das ganze Feld
    std::vector<Teilnehmer> Teams;
    std::vector<Tabellenreihe> Reihen;

    OpenligaTabelle() = default;
    explicit OpenligaTabelle(int spieltag) : Spieltag(spieltag) {}
    OpenligaTabelle(OpenligaTabelle&&) = default;
    OpenligaTabelle& operator=(OpenligaTabelle&&) = default;
    OpenligaTabelle(const OpenligaTabelle&) = delete;
    OpenligaTabelle& operator=(const OpenligaTabelle&) = delete;
};

class OpenligaDok : public TurnierDokument, public SpielTore<RndHRPartie*> {
public:
    static constexpr const wchar_t* DateiKennung = L"OpenligaDB";
    static constexpr const wchar_t* DateiVersion = L"Version 4.0.3.7";
    static const TurnierDateiTyp DateiTyp; // "OpenligaDB Import", "*.kvt"
    static constexpr int MaxNamensLaenge = 32;
    static constexpr int MaxTorschuetzenLaenge = 40;
    static constexpr int LaufzeitMinuten = 300; // so lange nach dem Anstoß gilt ein Spiel als laufend

    explicit OpenligaDok(TurnierUmgebung* umgebung = nullptr);
    ~OpenligaDok() override;

    // ---- KvDokument
    int OnSpeichernDokument(const wchar_t* pfad) override;
    KvStringW GetTurnierTitel() const override { return m_Titel; }

    // ---- Aufbau
    // Baut den Plan aus der Wahl des Dialogs "Liga wählen" und holt jeden Spieltag. Scheitert ein Abruf
    // oder lässt sich ein Spieltag nicht lesen, sagt es eine Meldung, der Plan bleibt, wie er war, und das
    // Ergebnis ist 0; sonst 1.
    int ErstelleVonOpenliga(const DialogTurnierOpenliga& dialog);
    int ErstelleVonOpenliga(const OpenligaLigaWahl& wahl);
    // Gibt alles frei (auch die gehaltene Datei); Titel und Pfad bleiben.
    void LoescheDaten();

    // ---- Lesen für Ansicht und Tabellen
    const KvStringW& GetTitel() const { return m_Titel; }
    const KvStringW& GetLigaPfad() const { return m_LigaPfad; }
    int GetAnzahlSpieltage() const { return m_AnzahlSpieltage; }
    int GetAnzahlTeams() const { return m_AnzahlTeams; }
    // null außerhalb.
    OldbSpieltag* GetSpieltag(int index);
    const OldbSpieltag* GetSpieltag(int index) const;
    Teilnehmer* GetTeam(int index);
    const Teilnehmer* GetTeam(int index) const;
    // Der Name des Teams; leer für einen Index außerhalb der Teams.
    KvStringW GetTeamName(int index) const;
    // Spiel nr des Spieltags, null außerhalb.
    RndHRPartie* GetPartie(int spieltag, int nr);

    int GetAktuellerSpieltag() const { return m_AktuellerSpieltag; }
    // Nur Spieltage des Plans; sonst false und keine Änderung.
    bool SetAktuellerSpieltag(int spieltag);
    int GetAnsichtBreite() const { return m_AnsichtBreite; }
    int GetAnsichtHoehe() const { return m_AnsichtHoehe; }
    void SetAnsichtGroesse(int breite, int hoehe) {
        m_AnsichtBreite = breite;
        m_AnsichtHoehe = hoehe;
    }
    bool GetImportAktiv() const { return m_ImportAktiv; }
    void SetImportAktiv(bool aktiv) { m_ImportAktiv = aktiv; }

    // ---- Suchen
    // Erstes Team genau dieses Namens, -1 wenn keines.
    int FindeTeam(KvStringW name) const;
    // Erstes Spiel des Spieltags mit dem Team auf einer Seite; ein unbekannter Name findet eine Seite -1.
    RndHRPartie* FindePartieVonTeam(int spieltag, const KvStringW& name);
    // Erstes Spiel des Spieltags mit genau diesen Namen (Heim zuerst) und Anstoß in derselben Stunde
    // desselben Tages (die Minute zählt nicht).
    RndHRPartie* FindePartie(const tm& anstoss, int spieltag, const KvStringW& heim, const KvStringW& gast);
    // Erstes Spiel des Spieltags mit diesen beiden Namen in beliebiger Folge; null außerhalb.
    RndHRPartie* SuchePartie(int spieltag, const KvStringW& name1, const KvStringW& name2);
    // Zählt über alle fertigen Spiele die Siege des Teams als Gast (auswaerts) und als Heim (daheim).
    // false (beide 0) ohne Namen.
    bool ZaehleFuehrungen(const KvStringW& name, int& auswaerts, int& daheim) const;
    // Die Torschützen aller Spiele, meiste Treffer zuerst; wer für zwei Teams traf, steht einmal da.
    void ErstelleTrefferListe(KvArray<TlnTore>& liste) const;

    // ---- Live
    // Setzt die Laufmarken nach der Uhr (300 Minuten ab Anstoß, auch über Mitternacht); ein laufendes offenes
    // Spiel macht seinen Spieltag zum aktuellen. false ohne Spieltage oder ohne Spiel mit bekanntem Anstoß
    // bis heute. Eine gekippte Laufmarke markiert den Plan geändert.
    bool PruefeLaufendePartien();
    bool PruefeLaufendePartien(const SYSTEMTIME& jetzt);
    // Holt den aktuellen und jeden späteren Spieltag und übernimmt Ergebnisse, Tore und Anstoßminuten;
    // true, wenn sich ein Spiel wirklich änderte (dann ist der Plan geändert). Der erste gescheiterte Abruf beendet
    // den Durchgang; gesagt wird das einmal, und erst nach einem gelungenen Abgleich wieder. Ein Spieltag,
    // der sich nicht lesen lässt, wird beim nächsten Abgleich wieder geholt.
    bool AktualisiereSpieltage();
    bool AktualisiereSpieltage(const SYSTEMTIME& jetzt);
    // Der Live-Import der Ansicht: an (mit den Laufmarken), aus, und ein Takt (Laufmarken, dann die
    // Spieltage ab dem aktuellen). Der Takt tut ohne Import nichts; true, wenn er etwas änderte.
    void StarteLiveImport();
    void BeendeLiveImport();
    bool LiveTakt();
    // Eine feste Uhr für die Fassungen ohne Zeit (Tests, Vorführungen); null: die Uhr des Rechners.
    void SetFesteZeit(const SYSTEMTIME* jetzt);
    SYSTEMTIME GetJetzt() const;

    // Ordnet die Tore nach dem Spielstand; null wird übergangen.
    static void SortiereTreffer(RndHRPartie* partie);

    // ---- Eingaben der Ansicht (OpenligaDokEingabe.cpp); false: nichts geändert.
    // Wie der Ergebnisdialog endete.
    enum class Ausgang { Offen, Laeuft, Entscheidung, Los, Fertig };
    // Tore und Zustand eines Spiels. Laeuft schaltet die Laufmarke um; Los gibt dem Sieger 1:0 (heimSiegt).
    bool SetzeErgebnis(RndHRPartie* partie, int toreHeim, int toreGast, Ausgang ausgang,
                       bool heimSiegt = false);
    // Nähme SetzeErgebnis den Stand für dieses Spiel? Sonst sagt es den Grund (wie SetzeErgebnis) und gibt
    // false: die Ansicht fragt dann mit dem Getippten wieder.
    bool PruefeErgebnis(const RndHRPartie* partie, int toreHeim, int toreGast, Ausgang ausgang);
    // Das Logo eines Teams (liste leer, icon -1: keines).
    bool SetzeLogo(Teilnehmer* team, const KvStringW& liste, int icon);

    // Was eine Datei des Plans halten darf (eine Datei, die das bricht, ist beschädigt): Teams der Spiele aus
    // der Teamliste, die nie gesetzten Werte auf 0, nichts, was Dateibruch nennt; dazu passen die Zähler
    // jedes Teams zueinander (Spiele aus Siegen, Remis und Niederlagen, Differenz aus den Toren, Punkte 3 und
    // 1) und zu seinen Spielen (die zählt der Leser für das ganze Feld neu).
    bool IstStimmig() const;
    // Was eine Eingabe heute nicht annähme (der erste Grund als Stelle); leer, wenn der Plan innerhalb liegt.
    KvStringW GetEingabebruch() const { return Eingabebruch(m_Spieltage.get(), m_AnzahlSpieltage); }

    // ---- Tabellen
    // Rechnet t für seinen Bereich neu: die Zähler nur aus den fertigen Spielen des Bereichs (eine Gruppe
    // ist ein Spieltag), die Zeilen (Gruppe: wer an dem Tag spielt, in der Folge seines ersten Auftritts;
    // Feld: alle Teams) geordnet und nummeriert. Die Teams des Plans bleiben, wie sie sind. false und keine
    // Zeilen ohne Teams oder Spieltage, für einen Spieltag außerhalb und eine Gruppe ohne Team.
    bool RechneTabelle(OpenligaTabelle& t) const;
    // "Tabelle anzeigen": die Gruppe des aktuellen Spieltags oder das ganze Feld, gerechnet.
    OpenligaTabelle BerechneTabelle(bool gruppe) const;

private:
    KvArray<Trefferliste>* Torliste(RndHRPartie* partie) override;
    bool* Torkasten(RndHRPartie* partie) override {
        return IstEigenesSpiel(partie) ? &partie->TrefferOffen : nullptr;
    }

    DateiLeser::Ergebnis LeseDatei(DateiLeser& leser);
    // Laufmarken und Abgleich ohne Marke; geaendert sagt, ob sich am Plan etwas änderte.
    bool SetzeLaufmarken(const SYSTEMTIME& jetzt, bool& geaendert);
    bool Abgleichen(const SYSTEMTIME& jetzt);
    // Abgleichen, dazu, was sich davor schon änderte (geaendert): ging das Dokument darüber, false; sonst hören
    // die Ansichten von der Änderung oder nur davon, dass der aktuelle Spieltag nicht mehr tag ist.
    bool GleicheAbUndSage(const SYSTEMTIME& jetzt, int tag, bool geaendert);
    bool IstEigenesSpiel(const RndHRPartie* partie) const;
    static bool IstStimmig(const Teilnehmer* teams, int anzahlTeams, const OldbSpieltag* tage, int anzahlTage,
                           int aktuell);
    // LeseDatei liest selbst in Frisches und übernimmt nur, was ganz gelesen wurde.
    DateiLeser::Ergebnis LeseTurnier(DateiLeser& leser) override {
        return LeseInFrisches(nullptr, [&](std::nullptr_t) { return LeseDatei(leser); }, [](std::nullptr_t) {});
    }
    // Die eine Rechnung (OpenligaDokTabelle.cpp): die Zähler der Teams, für das ganze Feld.
    //
    // Daten (gespeichert, geschrieben wie gelesen, geändert nur von ihrer Operation): Teams mit Namen, Logo
    // und Folge, Spieltage mit ihren Spielen (Ergebnis, Marken, Anstoß, Tore), der aktuelle Spieltag, Titel,
    // Ligapfad, Größe der Ansicht; und jedes Tabellenfensters eigener Bereich (Gruppe eines Spieltags oder
    // Feld). Abgeleitet: die Zähler der Teams (das Feld, so auch in der Datei) und jede Tabelle eines
    // Fensters (Zähler ihres Bereichs, Folge, Plätze), nach jeder Änderung neu; nichts davon schreibt eine
    // Rechnung in die Daten zurück.
    void ZaehleNeu() override;
    // Die Zähler der Teams aus den fertigen Spielen der Spieltage von bis vor bis.
    static void ZaehleSpiele(Teilnehmer* teams, int anzahlTeams, const OldbSpieltag* tage, int von, int bis);
    // Ordnet und nummeriert die Zeilen von t über t.Teams nach der Folge der Liga.
    void OrdneTabelle(OpenligaTabelle& t) const;
    // Aufbau und Regeln: was der Leser annimmt und der Schreiber schreibt.
    static bool IstLesbar(const Teilnehmer* teams, int anzahlTeams, const OldbSpieltag* tage, int anzahlTage,
                          int aktuell);
    // Die zwei Linien der Art. Eine Eingabe (Dialog, Import, Abgleich, Planprüfung) nimmt nur, was
    // Eingabebruch nicht nennt; eine Datei darf alles halten, was irgendein Weg des Programms schreibt, und
    // Leser wie Schreiber fragen nur Dateibruch. Was zwischen beiden liegt, steht in der Liste bei Dateibruch.
    // Die erste Verletzung als Stelle ("Spieltag 2, Partie 1: ..."), leer wenn keine.
    static KvStringW Eingabebruch(const OldbSpieltag* tage, int anzahlTage); // so streng wie die Eingaben
    static KvStringW Dateibruch(const OldbSpieltag* tage, int anzahlTage);   // nur, was kein Weg schreibt
    // Öffnen holt danach gleich den Abgleich; geändert ist der Plan nur, wenn der etwas nachholte.
    void NachDemOeffnen() override;
    bool SchreibeDatei(KvDateiStream& archiv) const;

    KvStringW m_LigaPfad;
    std::unique_ptr<OldbSpieltag[]> m_Spieltage;
    std::unique_ptr<Teilnehmer[]> m_Teams;
    KvStringW m_Titel;
    int m_AnzahlSpieltage = 0;
    int m_AnzahlTeams = 0;
    int m_AnsichtHoehe = 0;
    int m_AnsichtBreite = 0;
    int m_AktuellerSpieltag = 0;
    bool m_ImportAktiv = false;
    bool m_AbgleichFehlerGesagt = false;
    bool m_FesteZeitGesetzt = false;
    SYSTEMTIME m_FesteZeit{};
};
