// KOTurnierDok: das Dokument eines K.-o.-Baums, einfach (Modus 4, mit Spiel um Platz 3) oder doppelt
// (Modus 5, mit Verliererrunde), auch als K.-o.-Phase einer Gruppenrunde oder der Ligaphase. Es besitzt die
// Teilnehmer und die Spiele; jedes Spiel weiß, wohin sein Sieger und sein Verlierer gehen (Spielindex und
// Seite 1 = A, 2 = B). Die Kästchen, in denen die Baumansicht Teilnehmer und Spiele zeichnet und trifft,
// stehen in den Records und in der Datei.
//
// Anlegen (ErstelleNeu) baut den Baum samt Verweisen und Lage; Starte, TrageErgebnisEin und die Freilose
// führen die Teilnehmer durch den Baum, Plätze und Rangliste folgen daraus (KOTurnierDokSpiel.cpp); die
// Datei ".ko" (auch ".gko", ".cko") schreibt und liest KOTurnierDokDatei.cpp. Anlegen und Lesen bauen ein
// neues Ganzes und übernehmen es nur, wenn alles gelang.
#pragma once

#include "app/modes/knockout/KOModus.h"
#include "app/shell/kinds/TurnierDokument.h"
#include "app/shell/records/Trefferliste.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <objidl.h>
#include <gdiplus.h>

#include <ctime>
#include <memory>

struct KOTeilnehmer {
    KvStringW Name;                // "FREILOS" ist ein Freilos
    int Platzierung = 1;
    KvStringW ImageListName;
    int IndexIcon = -1;
    Gdiplus::RectF Box;
};

struct KOPartie {
    int Nummer = 0;                // doppelt: der eigene Index
    int TeilnehmerA = -1;          // Index in die Teilnehmer, -1 noch offen
    int TeilnehmerB = -1;
    int ToreA = -1;                // -1 kein Ergebnis
    int ToreB = -1;
    int SeitenwertA = 0;           // wandern beim Seitentausch mit
    int SeitenwertB = 0;
    int SiegerSeite = 0;           // 0 offen, 1 A, 2 B
    int SiegerNach = -1;           // Spiel und Seite des Siegers
    int SiegerSeiteNach = -1;
    int VerliererNach = -1;        // Spiel und Seite des Verlierers
    int VerliererSeiteNach = -1;
    Gdiplus::RectF Box;
    bool Finale = false;
    bool SpielUmPlatz3 = false;
    bool Fertig = false;
    bool Laeuft = false;
    bool DatumGesetzt = false;
    tm Anstoss{};
    bool Flag1 = false;
    bool Flag2 = false;
    Gdiplus::RectF Rechteck[4];
    KvArray<Trefferliste> Treffer{20};

    // Teilnehmer, Tore und Seitenwerte wandern mit ihrer Seite, der Sieger bleibt derselbe Teilnehmer.
    void VertauscheSeiten();
};

class KOTurnierDok : public TurnierDokument {
public:
    // Die Modus-Codes des Assistenten: einfacher und doppelter K.-o.-Baum.
    static constexpr int ModusEinfach = kobaum::ModusEinfach;
    static constexpr int ModusDoppelt = kobaum::ModusDoppelt;
    static constexpr int MaxTeilnehmer = 128;
    // Ob ein Baum dieser Größe geht (4, 8, ... 128).
    static bool FeldGroesseGilt(int n);
    static constexpr const wchar_t* Freilos = L"FREILOS";
    static constexpr float PartieBreite = 307;
    static constexpr float PartieHoehe = 80;
    static const TurnierDateiTyp DateiTyp;

    explicit KOTurnierDok(TurnierUmgebung* umgebung = nullptr);
    ~KOTurnierDok() override;

    // ---- KvDokument
    // Baut einen neuen Baum aus den Einstellungen der Umgebung; ohne Umgebung false.
    int OnNeuesDokument() override;
    int OnSpeichernDokument(const wchar_t* pfad) override;

    // Der Baum aus den Einstellungen (Modus, Tabellentyp, Feldgröße, Titel). Modus 5 fragt, ob der Sieger
    // der Verliererrunde das Endspiel zweimal gewinnen muss. Nur Modus 4 und 5 und die Feldgrößen 4, 8, 16,
    // 32, 64, 128; sonst false, das Dokument bleibt, wie es war.
    bool ErstelleNeu(const ModusEinstellungen& e);
    // Teilnehmer, Spiele und Zahlen weg; Titel, Pfad und die Marke "K.-o.-Phase" bleiben.
    void Leeren();

    // ---- Baum
    int GetModus() const { return m_D.Modus; }
    bool IstDoppelKO() const { return m_D.Modus == ModusDoppelt; }
    int GetTabellenTyp() const { return m_D.TabellenTyp; }
    int GetAnzahlTeilnehmer() const { return m_D.Anzahl; }
    int GetAnzahlPartien() const { return m_D.AnzahlPartien; }
    int GetZeichenBreite() const { return m_D.ZeichenBreite; }
    int GetZeichenHoehe() const { return m_D.ZeichenHoehe; }
    bool GetFinaleZweimal() const { return m_D.FinaleZweimal; }
    bool IstGestartet() const { return m_D.Gestartet; }
    bool IstKOPhase() const { return m_D.KOPhase; }
    void SetKOPhase(bool phase) { m_D.KOPhase = phase; }
    const KvStringW& GetTitel() const { return m_D.Titel; }
    KvStringW GetTurnierTitel() const override { return m_D.Titel; }
    const wchar_t* GetSchliessFrage() const override;
    void SetTitel(const KvStringW& titel) { m_D.Titel = titel; }

    // Spiel i, null außerhalb.
    KOPartie* GetPartie(int i);
    KOTeilnehmer* GetTeilnehmer(int i);
    // Der Name von Teilnehmer i; leer außerhalb.
    KvStringW GetTeilnehmerName(int i) const;
    // Setzt den Namen von Teilnehmer i und markiert das Dokument geändert; false außerhalb.
    bool SetTeilnehmerName(int i, const KvStringW& name);
    // Das Logo von Teilnehmer i (liste leer, icon -1: keines); markiert geändert, false außerhalb.
    bool SetzeLogo(int i, const KvStringW& liste, int icon);
    // Erstes Spiel, dessen beide Teilnehmer diese Namen tragen, gleich in welcher Folge; verglichen ohne
    // Leerzeichen. Null, wenn keines passt.
    KOPartie* FindePartie(const KvStringW& name1, const KvStringW& name2);
    // Index eines Spiels dieses Dokuments, -1 für ein fremdes.
    int IndexVon(const KOPartie* p) const;

    // ---- Spielen (KOTurnierDokSpiel.cpp)
    // Ausgang einer Ergebniseingabe; Unveraendert: dasselbe Ergebnis wie gespeichert, nichts geändert.
    enum Eingabe { Eingetragen, KeinSieger, Abgelehnt, Unveraendert };

    // Start: alle Teilnehmer benannt, höchstens halb so viele Freilose; dann setzt der Freilospass die
    // Gegner der Freilose und der Baum gilt als gestartet. Sonst eine Meldung und false.
    bool Starte();
    // Ein Teilnehmer ist ein Freilos, wenn sein Name groß geschrieben "FREILOS" ist.
    bool IstFreilos(int teilnehmer) const;
    // Ob Spiel m ein Ergebnis bekommen kann: beide Teilnehmer gesetzt, Baum gestartet, und ist es schon
    // fertig, dann ist keines seiner Folgespiele fertig.
    bool KannErgebnisEintragen(int m) const;
    // Vor dem Ändern eines fertigen Ergebnisses: beide Teilnehmer stehen, solange der Dialog offen ist, auf
    // Platz 1, auch in der Rangliste. Das Ergebnis selbst bleibt, nichts wird markiert. Wer öffnet, endet mit
    // TrageErgebnisEin oder SchliesseErgebnis.
    void OeffneErgebnis(int m);
    // Das Ende einer Änderung ohne neues Ergebnis: die Plätze kommen wieder aus den fertigen Spielen, ohne
    // Änderungsmarke; Tabelle und Ergebnisfenster erfahren es.
    void SchliesseErgebnis(int m);
    // Ob TrageErgebnisEin (laufend: SetzeLaufend) diese Tore nähme. Sonst sagt es, was es dort sagte
    // (Gleichstand "Kein Gewinner", ein Stand außerhalb der Regeln), und ändert nichts.
    Eingabe PruefeErgebnis(int m, int toreA, int toreB, bool laufend = false);
    // Ein Endergebnis: speichert es, führt Sieger und Verlierer weiter und setzt neue Freilose; die Plätze
    // folgen. Ein geändertes Ergebnis ersetzt das alte in dieser einen Operation; dasselbe wie gespeichert
    // ändert nichts (Unveraendert). Gleichstand: Meldung "Kein Gewinner", nichts ändert sich; abgewiesen,
    // Gleichstand oder unverändert nach OeffneErgebnis: die Plätze der fertigen Spiele gelten wieder.
    Eingabe TrageErgebnisEin(int m, int toreA, int toreB);
    // Ein Zwischenstand eines noch nicht fertigen Spiels; derselbe wie schon laufend ändert nichts.
    bool SetzeLaufend(int m, int toreA, int toreB);
    // "Offen": das Spiel läuft nicht mehr; true (geändert), wenn es lief. Ein fertiges Spiel bleibt fertig.
    bool BeendeLaufend(int m);
    // Tauscht die Seiten von Spiel m samt Toren und Seitenwerten; die Verweise bleiben.
    bool TauscheSeiten(int m);
    // Die Rangliste: die Teilnehmer nach Platz geordnet (Kopien von Name und Platz), getauscht von der
    // Teilnehmerliste aus; null ohne Baum.
    const KOTeilnehmer* GetRangliste() const { return m_Rangliste.get(); }
    // Der Platz, den der Verlierer von Spiel m bekommt (weder Finale noch Spiel um Platz 3); 0, wenn das
    // Spiel keinen Platz vergibt (Siegerrunde im Doppel-K.-o.).
    int PlatzDesVerlierers(int m) const;
    // Die Seite (1 oder 2), die Spiel m gewonnen hat; 0, solange es nicht entschieden ist.
    int Sieger(const KOPartie& p) const;

    // Was das Programm selbst zwischen den Werten des Baums hält (beide Linien unten): die Verweise sind die
    // des gebauten Baums, ein fertiges Spiel hat zwei Teilnehmer und einen Sieger, der zum Ergebnis passt,
    // kein Stand liegt außerhalb 0 bis 999, ein offenes Spiel hat keinen Sieger, und in jedem Spiel stehen
    // genau die Teilnehmer, die die fertigen Spiele davor dorthin schickten.
    bool IstStimmig() const { return IstStimmig(m_D); }
    // Nur die Linie der Datei: was ein gelesener Baum halten darf, auch wenn keine Eingabe es so anlegt.
    bool IstDateiStimmig() const { return IstLesbar(m_D) && Dateibruch(m_D).getCount() == 0; }

private:
    struct Daten {
        KvStringW Titel;
        bool Gestartet = false;
        bool FinaleZweimal = false;
        bool KOPhase = false;
        int Modus = 0;
        int TabellenTyp = 0;
        int Anzahl = 0;
        int AnzahlPartien = 0;
        int ZeichenBreite = 0;
        int ZeichenHoehe = 0;
        std::unique_ptr<KOTeilnehmer[]> Tln;
        std::unique_ptr<KOPartie[]> Partien;

        bool LegeAn(int n, int m);
    };

    // Eine Runde der Verliererrunde im Doppel-K.-o.: ihre Spiele liegen ab Erster hintereinander.
    enum RundenArt { ErsteRunde, Einstieg, Paarung };
    struct Runde {
        int Erster;
        int Anzahl;
        RundenArt Art;
        int SiegerRunde;    // die Runde der Siegerrunde, deren Verlierer hier einsteigen
    };
    static constexpr int MaxRunden = 16;
    // Die Runden der Verliererrunde für n Teilnehmer, in Spielfolge; Ergebnis ihre Zahl.
    static int VerliererRunden(int n, Runde runden[MaxRunden]);
    // Erstes Spiel der Runde r im einfachen Baum und in der Siegerrunde.
    static int RundenAnfang(int n, int r) { return n - (n >> r); }

    // Baumbau (KOTurnierDok.cpp)
    static void BaueEinfach(Daten& d);
    static void BaueDoppelt(Daten& d);
    void UebernehmeNeu(Daten& neu);
    void MeldeKeinSpeicher();

    // Spielen (KOTurnierDokSpiel.cpp)
    // Setzt die Gegner aller Freilose in ihre nächsten Spiele; setzt "gestartet".
    void SetzeFreilose();
    // Die Plätze aller Teilnehmer aus den fertigen Spielen.
    void BerechnePlatzierungen();
    // Die Rangliste neu aus den Plätzen, von der Teilnehmerliste aus.
    void ErstelleRangliste();
    // Setzt teilnehmer in Spiel ziel auf die Seite seite; stand dort vorher alt (ein geändertes Ergebnis),
    // wird alt ersetzt, wo es nach einem Seitentausch auch steht.
    void Setze(int ziel, int seite, int teilnehmer, int alt = -1);
    void SetzeZweitesFinale(const KOPartie& finale);
    bool IstFolgespielFertig(int m) const;
    int ZweitesFinale() const { return m_D.FinaleZweimal ? 2 * m_D.Anzahl - 2 : -1; }

    // Datei (KOTurnierDokDatei.cpp)
    bool SchreibeKO(KvDateiStream& archiv) const;
    static DateiLeser::Ergebnis LeseKO(DateiLeser& leser, Daten& d);
    static bool IstStimmig(const Daten& d);
    // Der Bau: Größe, Modus und Spielzahl ergeben einen Baum des Programms, seine Verweise und Marken sind die
    // gebauten, jeder Teilnehmerverweis zeigt in die Liste.
    static bool IstLesbar(const Daten& d);
    // Die zwei Linien der Art. Eine Eingabe (Dialog, Import, Abgleich, Planprüfung) nimmt nur, was
    // Eingabebruch nicht nennt; eine Datei darf alles halten, was irgendein Weg des Programms schreibt, und
    // Leser wie Schreiber fragen nur Dateibruch. Was zwischen beiden liegt, steht in der Liste bei Dateibruch.
    // Beide geben das erste Spiel, das die Regel bricht, als Stelle ("Spiel 3: ..."); leer, wenn keines.
    static KvStringW Eingabebruch(const Daten& d);   // so streng wie die Eingaben
    static KvStringW Dateibruch(const Daten& d);     // nur, was kein Weg schreibt
    // Was ein Weg schreibt, das Programm aber als Widerspruch zeigte, gelesen bereinigt (Liste bei Dateibruch).
    static void Bereinige(Daten& d);
    // Sieger() für ein Dokument, das noch nicht übernommen ist.
    static int Sieger(const Daten& d, const KOPartie& p);
    DateiLeser::Ergebnis LeseTurnier(DateiLeser& leser) override;
    // Plätze und Rangliste aus den entschiedenen Spielen; die Platzierungen der Datei gelten nicht.
    // Abgeleitet (hier gerechnet): der Platz jedes Teilnehmers und die Rangliste. Daten (gespeichert, gelesen
    // wie geschrieben, geändert nur von ihrer Operation): Namen und Logos, wer in welchem Spiel steht (Start,
    // Freilospass, Ergebnis und Seitentausch setzen es), Stände, Siegerseite, fertig und läuft, Anstoß,
    // Kästen, "gestartet". Ein neuer Baum hat noch kein entschiedenes Spiel: alle stehen auf Platz 1.
    void ZaehleNeu() override;

    Daten m_D;
    std::unique_ptr<KOTeilnehmer[]> m_Rangliste;
};
