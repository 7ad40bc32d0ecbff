// xWeiterDoc: das Dokument von "xWeiter / xRaus" (Modus 7). 16 oder 32 Teams spielen in Bilanzgruppen
// ("0:0", "1:0", "0:1", ...); wer zwei (oder drei) Siege hat, ist weiter, wer ebenso viele Niederlagen hat,
// ist raus. Die Paarungen setzt der Benutzer aus den Mitgliedern einer Gruppe; das Dokument nimmt aus den
// Spielen alles zurück, was einem geänderten Spiel oder einem geleerten Feld folgte. Die Bilanzen folgen aus
// den fertigen Spielen (ZaehleNeu); die Mitglieder der Gruppen und die Listen "weiter" und "raus" halten die
// Folge, in der die Teams ankamen, weiterkamen und ausschieden: ein Ergebnis hängt an, das Zurücknehmen nimmt
// heraus, und "0:0" hält die benannten Teams in der Folge ihrer Namen.
//
// Jede Gruppe besitzt einen festen Bereich der Spiele; Teams stehen überall als Index in die Teamliste
// (-1: leer). Die Kästchen der Ansicht (Teams, Spiele, Listen, Gruppenrahmen) legt die Ansicht fest; das
// Dokument hält sie und schreibt sie in die Datei ("kvt", Kennung "XWeiter", xWeiterDocDatei.cpp).
#pragma once

#include "app/shell/kinds/TurnierDokument.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <objidl.h>
#include <gdiplus.h>

#include <ctime>
#include <memory>

struct XWeiterTeilnehmer {
    KvStringW Name;
    int Siege = 0;
    int Niederlagen = 0;
    bool Weiter = false;
    bool Raus = false;
    KvStringW ImageListName;
    int IndexIcon = 0;
};

struct XWeiterPartie {
    int TeamA = -1;
    int TeamB = -1;
    int ToreA = -1;
    int ReserviertA = -1;
    int ToreB = -1;
    int ReserviertB = -1;
    bool Fertig = false;
    bool AnstossBekannt = false;
    tm Anstoss{};
    Gdiplus::RectF BoxA;
    Gdiplus::RectF BoxB;
    Gdiplus::RectF ErgebnisBox;
};

struct XWeiterGruppe {
    KvStringW Name;                // "Siege:Niederlagen"
    int Siege = 0;
    int Niederlagen = 0;
    int AnzahlTeams = 0;
    int ErstePartie = 0;
    int LetztePartie = 0;          // einschließlich
    KvArray<int> Mitglieder{20};   // in der Folge ihrer Ankunft ("0:0": ihrer Namen)
};

class xWeiterDoc : public TurnierDokument {
public:
    static constexpr int Modus = 7; // der Modus-Code des Assistenten
    static const TurnierDateiTyp DateiTyp;
    static constexpr const wchar_t* Kennung = L"XWeiter";
    static constexpr const wchar_t* FeldLoeschen = L"Feld löschen";

    explicit xWeiterDoc(TurnierUmgebung* umgebung = nullptr);
    ~xWeiterDoc() override;

    // ---- KvDokument
    int OnNeuesDokument() override;
    int OnSpeichernDokument(const wchar_t* pfad) override;

    // Eine neue Runde aus den Einstellungen: 32 Teams oder sonst 16, zwei oder drei Siege.
    bool ErstelleNeu(const ModusEinstellungen& e);
    // Alles weg; Pfad und Titel bleiben.
    void LoescheAlles();

    // ---- Zugriff
    int GetAnzahlPartien() const { return m_D.AnzahlPartien; }
    int GetAnzahlTeilnehmer() const { return m_D.AnzahlTeams; }
    int GetAnzahlGruppen() const { return m_D.AnzahlGruppen; }
    int GetAnzahlRahmen() const { return m_D.AnzahlRahmen; }
    bool GetZweiSiege() const { return m_D.ZweiSiege; }
    int GetModus() const { return m_D.Modus; }
    int GetTabellenTyp() const { return m_D.TabellenTyp; }
    const KvStringW& GetTitel() const { return m_D.Titel; }
    void SetTitel(const KvStringW& titel) { m_D.Titel = titel; }
    KvStringW GetTurnierTitel() const override { return m_D.Titel; }
    const wchar_t* GetSchliessFrage() const override;
    const KvStringW& GetEinheit() const { return m_D.Einheit; }
    const KvStringW& GetEinheit2() const { return m_D.Einheit2; }
    // So viele Siege bringen weiter, so viele Niederlagen raus.
    int GetEntscheidung() const { return m_D.ZweiSiege ? 2 : 3; }

    XWeiterPartie* GetPartie(int i);
    XWeiterTeilnehmer* GetTeilnehmer(int i);
    XWeiterGruppe* GetGruppe(int g);
    bool GetTeilnehmerName(int i, KvStringW& name) const;
    bool SetTeilnehmerName(int i, KvStringW name);
    // Das Logo von Team i (liste leer, icon -1: keines); markiert geändert, false außerhalb.
    bool SetzeLogo(int i, const KvStringW& liste, int icon);
    // Die Listen "Tln weiter" und "Tln raus": Teamindex je Platz, -1 frei; je AnzahlTeams / 2 Plätze. Wer
    // weiterkommt oder ausscheidet, nimmt den ersten freien Platz; wer es nicht mehr ist, lässt eine Lücke.
    const int* GetWeiterListe() const { return m_D.Weiter.get(); }
    const int* GetRausListe() const { return m_D.Raus.get(); }

    // Kästchen der Ansicht: Teamliste, Listenplätze und Gruppenrahmen (2g außen, 2g + 1 innen).
    Gdiplus::RectF* GetTeamBoxen() { return m_D.TeamBoxen.get(); }
    Gdiplus::RectF* GetWeiterBoxen() { return m_D.WeiterBoxen.get(); }
    Gdiplus::RectF* GetRausBoxen() { return m_D.RausBoxen.get(); }
    Gdiplus::RectF* GetRahmen() { return m_D.Rahmen.get(); }

    // Erstes Spiel mit genau diesen Namen, A zuerst; null, wenn eines der Teams fehlt.
    XWeiterPartie* FindePartie(const KvStringW& nameA, const KvStringW& nameB);
    // Erstes Team dieses Namens (genau), sonst -1.
    int FindeTeilnehmer(const KvStringW& name) const;
    // Die Gruppe zur Bilanz "siege:niederlagen"; null für eine entschiedene Bilanz.
    XWeiterGruppe* FindeGruppe(int siege, int niederlagen);
    // Index der Gruppe, deren Spielbereich Spiel m enthält, sonst -1.
    int GruppeVonPartie(int m) const;
    // false für leeren Text, sonst ob ein Team so heißt.
    bool IstNameVergeben(const KvStringW& name) const;
    // Die Mitglieder von Gruppe g, die noch in keinem Feld eines Spiels dieser Gruppe stehen: das bietet die
    // Ansicht zur Wahl an.
    void FreieMitglieder(int g, KvArray<int>& teams) const;

    // ---- Regeln der Runde
    // Benennt Team i; ein Name, den schon ein anderes Team trägt, wird mit "Name doppelt" abgelehnt. Die
    // Gruppe "0:0" folgt dem Namen. false bei Ablehnung oder außerhalb.
    bool BenenneTeilnehmer(int i, const KvStringW& name);
    // Setzt das erste Team dieses Namens in Feld A (seite 1) oder B (2) eines offenen Spiels.
    bool SetzeFeld(int m, int seite, const KvStringW& name);
    // "Feld löschen": leert Feld seite eines offenen Spiels und nimmt zurück, was beiden Teams folgte.
    bool LoescheFeld(int m, int seite);
    // Ob TrageErgebnisEin diese Tore für Spiel m nähme; sonst sagt es, was es dort sagte (Unentschieden:
    // "Kein Sieger", ein Stand außerhalb der Regeln), und ändert nichts.
    bool PruefeErgebnis(int m, int toreA, int toreB);
    // Ein Endergebnis für ein Spiel mit zwei benannten Teams. Ist das Spiel schon fertig, ersetzt es das alte
    // in dieser einen Operation: zurückgenommen wird, was OeffnePartie zurücknimmt, dann gilt das neue;
    // dasselbe Ergebnis wie gespeichert ändert nichts (false). Unentschieden: Meldung "Kein Sieger" und false.
    bool TrageErgebnisEin(int m, int toreA, int toreB);
    // Öffnet ein fertiges Spiel wieder ("Abbruch" im Ergebnisdialog nach Ja auf die Frage der Ansicht): die
    // Tore bleiben als Vorschlag, alles, was danach kam, wird zurückgenommen.
    bool OeffnePartie(int m);

    // Was das Programm selbst zwischen den Werten der Runde hält (beide Linien unten): kein Team steht zweimal
    // in den Spielen einer Gruppe, in den Spielen einer Gruppe nach der ersten steht nur, wen ein fertiges
    // Spiel dorthin brachte, ein fertiges Spiel hat zwei Teams und einen Sieger, kein Stand liegt über 999;
    // die Listen führen genau die Teams, die weiter oder raus sind, und die Gruppen nach der ersten genau die,
    // die ein fertiges Spiel dorthin brachte, je einmal und in beliebiger Folge; dazu das Gezählte: Bilanz,
    // "weiter" und "raus" jedes Teams folgen aus den fertigen Spielen.
    bool IstStimmig() const { return IstStimmig(m_D); }
    // Nur die Linie der Datei: was eine gelesene Runde halten darf, auch wenn keine Eingabe es so anlegt.
    bool IstDateiStimmig() const { return IstLesbar(m_D) && Dateibruch(m_D).getCount() == 0; }

private:
    struct Daten {
        int AnzahlTeams = 0;
        int AnzahlPartien = 0;
        int TabellenTyp = -1;
        int Modus = -1;
        int AnzahlGruppen = 0;
        int AnzahlRahmen = 0;
        bool ZweiSiege = true;
        KvStringW Einheit;
        KvStringW Einheit2;
        KvStringW Titel;
        std::unique_ptr<XWeiterPartie[]> Partien;
        std::unique_ptr<XWeiterTeilnehmer[]> Teams;
        std::unique_ptr<XWeiterGruppe[]> Gruppen;
        std::unique_ptr<Gdiplus::RectF[]> Rahmen;
        std::unique_ptr<Gdiplus::RectF[]> TeamBoxen;
        std::unique_ptr<Gdiplus::RectF[]> WeiterBoxen;
        std::unique_ptr<Gdiplus::RectF[]> RausBoxen;
        std::unique_ptr<int[]> Weiter;
        std::unique_ptr<int[]> Raus;

        // Legt alle Felder für die Zahlen an; Gruppen leer, Spiele und Listen leer (-1).
        bool LegeAn();
    };

    // Ob die Zahlen einen der vier Pläne ergeben.
    static bool IstPlan(int teams, int gruppen, int partien, int rahmen);
    // Füllt Namen, Bilanzen und Spielbereiche der Gruppen nach dem Plan.
    static void FuelleGruppen(Daten& d);
    void RaeumeSpielAb(XWeiterPartie& p, int seite);
    // Nimmt zurück, was einem fertigen Spiel m folgte (beide Teams ab der nächsten Gruppe), und öffnet es.
    void NimmZurueck(int m);
    // Nimmt Team t aus den Mitgliedern jeder Gruppe ab g, leert dort jedes seiner Felder samt Ergebnis und
    // beim Gegner alles, was danach kam; zuletzt gibt es seine Plätze in "weiter" und "raus" frei.
    void EntferneTeilnehmerAb(int g, int t);
    // Nach dem Ergebnis von Spiel m: wer nun weiter oder raus ist, nimmt den ersten freien Platz seiner Liste,
    // wer eine neue Bilanz hat, kommt als Letzter in deren Gruppe.
    void NimmNachErgebnisAuf(int m);
    // Die Gruppe mit dieser Bilanz, sonst -1.
    static int GruppeNach(const Daten& d, int siege, int niederlagen);
    // Bilanzen, "weiter" und "raus" jedes Teams aus den fertigen Spielen.
    static void Zaehle(Daten& d);

    // Datei (xWeiterDocDatei.cpp)
    bool SchreibeXWeiter(KvDateiStream& archiv) const;
    static DateiLeser::Ergebnis LeseXWeiter(DateiLeser& leser, Daten& d);
    static bool IstStimmig(const Daten& d);
    // Der Bau: die Zahlen ergeben einen der vier Pläne, jeder Teamverweis zeigt in die Liste, die
    // reservierten Werte sind -1.
    static bool IstLesbar(const Daten& d);
    // Die zwei Linien der Art. Eine Eingabe (Dialog, Import, Abgleich, Planprüfung) nimmt nur, was
    // Eingabebruch nicht nennt; eine Datei darf alles halten, was irgendein Weg des Programms schreibt, und
    // Leser wie Schreiber fragen nur Dateibruch. Was zwischen beiden liegt, steht in der Liste bei Dateibruch.
    // Beide geben den ersten Verstoß als Stelle ("Spiel 3: ..."); leer, wenn keiner.
    static KvStringW Eingabebruch(const Daten& d);   // so streng wie die Eingaben
    static KvStringW Dateibruch(const Daten& d);     // nur, was kein Weg schreibt
    DateiLeser::Ergebnis LeseTurnier(DateiLeser& leser) override;
    // Zaehle für das Dokument; was die Datei an Bilanzen und Marken hielt, gilt nicht.
    // Abgeleitet (hier gerechnet): Siege, Niederlagen, "weiter" und "raus" jedes Teams. Daten (gespeichert,
    // gelesen wie geschrieben, geändert nur von ihrer Operation): Namen und Logos, die Felder der Spiele,
    // Stände, "fertig", Anstoß, Kästen, die Mitglieder jeder Gruppe in der Folge ihrer Ankunft und die
    // Listen "weiter" und "raus" mit ihren Lücken. Eine neue Runde hat leere Gruppen und freie Listen.
    void ZaehleNeu() override;

    Daten m_D;
};
