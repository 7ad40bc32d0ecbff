// CL8SPTurnierDok: das Dokument der Ligaphase mit 36 Teilnehmern (Modus 9, ".cl8"). Alle teilen eine Tabelle
// und spielen 8 Spieltage zu 18 Spielen, jeder einmal je Spieltag; dazu 8 Playoff-Duelle mit Hin- und
// Rückspiel und 16 Plätze der nächsten Runde (Plätze 1 bis 8 der Tabelle, dann die Sieger der Duelle). Die
// K.-o.-Phase selbst ist ein zweites Dokument neben diesem; hier steht nur, welche Art sie hat.
//
// Spiele und Tabellenzeilen zeigen in das Teilnehmerfeld des Dokuments; Sortieren tauscht nur die
// Teilnehmerzeiger der Zeilen. Die Tabelle ordnet die eine Rangfolge (rangfolge::Ordne) mit der Folge der
// Liga: Punkte, Tordifferenz, Tore, Auswärtstore, Siege, Auswärtssiege, die Punkte, Differenzen und Tore der
// Gegner, zuletzt der Name. Plätze trennen nur die ersten sechs.
//
// Jedes Anlegen und Lesen baut erst ein neues Ganzes und übernimmt es nur, wenn alles gelang. Die Datei:
// CL8SPTurnierDokDatei.cpp, Tabelle: CL8SPTurnierDokTabelle.cpp, Änderungen: CL8SPTurnierDokEingabe.cpp.
#pragma once

#include "app/shell/kinds/TurnierDokument.h"
#include "app/shell/records/OpenligaDaten.h"
#include "app/shell/records/Partie.h"
#include "app/shell/records/TabPtzLegende.h"
#include "app/shell/records/Teilnehmer.h"
#include "app/shell/records/Trefferliste.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <memory>

struct CL8Spieltag {
    static constexpr int AnzahlPartien = 18;
    int Nummer = 0; // ab 1; 0 in einem Block ohne Spieltag
    Partie Partien[AnzahlPartien];
};

// Ein Platz der nächsten Runde: der Name, leer solange offen, und sein Kasten in der Playoff-Ansicht.
struct CL8Folgeplatz {
    KvStringW Name;
    Gdiplus::RectF Kasten;
};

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

class CL8SPTurnierDok : public TurnierDokument {
public:
    static constexpr int Modus = 9;
    static constexpr int AnzahlTeilnehmer = 36;
    static constexpr int PartienProTag = CL8Spieltag::AnzahlPartien;
    static constexpr int AnzahlSpieltage = 8;
    // In der Datei steht die Zahl der Spieltage plus eins (ein Block bleibt leer und wird nicht gespeichert).
    static constexpr int SpieltagsZahl = AnzahlSpieltage + 1;
    static constexpr int AnzahlDuelle = 8;
    static constexpr int AnzahlFolgeplaetze = 16;
    static constexpr int AnzahlPartien = AnzahlSpieltage * PartienProTag;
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

    // Was an einem Punkt (Zeichenkoordinaten) eines Spieltags liegt.
    enum Zone : int { ZoneKeine = -1, ZoneSpiel = 1, ZoneKnopf = 2, ZoneTorHeim = 3, ZoneTorGast = 4,
                      ZoneTorLoeschen = 5, ZoneTorZeile = 6 };
    // Das Spiel unter dem Punkt oder null. seite 1/2 über dem Heim- oder Gastnamen, sonst -1; ergebnis im
    // Ergebnisfeld; tor bei Löschen und Zeile der Index des Tors.
    Partie* FindePartieAnPunkt(int tag, POINT pt, int& seite, bool& ergebnis, int* zone = nullptr,
                               int* tor = nullptr);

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
    int GetAnsichtBreite() const { return m_D.AnsichtBreite; }
    int GetAnsichtHoehe() const { return m_D.AnsichtHoehe; }
    void SetAnsichtGroesse(int breite, int hoehe) {
        m_D.AnsichtBreite = breite;
        m_D.AnsichtHoehe = hoehe;
    }
    const KvStringW& GetLiga() const { return m_D.Liga; }
    bool GetSyncAktiv() const { return m_SyncAktiv; }
    KvArray<TabPtzLegende>& GetLegende() { return m_D.Legende; }
    int GetKoArt() const override { return static_cast<int>(m_D.KoArt); }
    void SetKoArt(int art) override { m_D.KoArt = art < 0 ? 0u : static_cast<unsigned>(art); }

    // ---- Änderungen aus den Ansichten (CL8SPTurnierDokEingabe.cpp). Jede ist ein Schritt: sie ändert Spiel
    // oder Teilnehmer, führt Zähler, Tabelle und offene Partien nach, markiert einmal geändert und sagt es den
    // Ansichten. false: nichts geändert (ein fremdes Spiel, ein leerer Platz ...).

    // Das Ergebnis aus dem Ergebnisdialog: ein fertiges Spiel verlässt erst die Tabelle, dann gelten Tore und
    // "läuft" oder "fertig" (dann zählt es). Beide Teilnehmer müssen gesetzt sein.
    bool SetzeErgebnis(Partie* partie, int toreHeim, int toreGast, bool fertig, bool laeuft);
    // Ein fertiges Spiel wieder öffnen: sein Ergebnis verlässt die Tabelle, die Tore bleiben stehen.
    bool OeffneErgebnis(Partie* partie);
    // Ein Platz (1 Heim, 2 Gast) eines Spiels, das nicht fertig ist, bekommt einen Teilnehmer; null leert ihn
    // ("Feld löschen"). Ein fertiges Spiel behält seine Teams: sein Ergebnis ist gebucht. Wer an diesem
    // Spieltag schon spielt, kommt nicht dazu.
    bool SetzeTeilnehmer(Partie* partie, int seite, Teilnehmer* tln);
    // Heim und Gast tauschen samt Toren; Tabelle und Auswärtswerte folgen.
    bool TauscheSeiten(Partie* partie);
    bool FuegeTorHinzu(Partie* partie, const Trefferliste& tor);
    bool LoescheTor(Partie* partie, int index);
    bool AendereTor(Partie* partie, int index, const Trefferliste& tor);
    bool BenenneTeilnehmer(Teilnehmer* tln, const KvStringW& name);
    bool SetzeLogo(Teilnehmer* tln, const KvStringW& liste, int icon);
    // Neue Punkte für Sieg und Remis: die Punkte aller folgen sofort aus Siegen und Remis, die Tabelle auch.
    bool SetzePunkte(int sieg, int unentschieden);
    CL8Einstellungen GetEinstellungen() const;
    // Neue Punktwerte gelten sofort wie bei SetzePunkte.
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

    // ---- Tabelle (CL8SPTurnierDokTabelle.cpp)
    // Nur die Zähler beider Teilnehmer und die offenen Spiele; den Spielrecord setzt der Aufrufer.
    void TrageErgebnisEin(Partie* partie, int toreHeim, int toreGast);
    // Nimmt das gespeicherte Ergebnis aus den Zählern, löscht Fertig und Läuft, ein offenes Spiel mehr.
    void NimmErgebnisZurueck(Partie* partie);
    // Die Punkte aller aus Siegen und Remis mit den gültigen Punktwerten, für jeden Tabellentyp.
    void BerechnePunkteNeu();
    // Ordnet die Zeilen (null: die eigene Tabelle) und nummeriert die Plätze; die Folgeplätze folgen.
    void SortiereTabelle(Tabellenreihe* reihen = nullptr);
    // Die vorläufige Tabelle: Kopien der Teilnehmer, in die laufende Spiele mit ihrem Stand zählen, und
    // Kopien der Zeilen, nach denselben zehn Schlüsseln auf den Kopien geordnet (Gegner beim Namen).
    bool VorlaeufigeTabelle(std::unique_ptr<Teilnehmer[]>& tln, std::unique_ptr<Tabellenreihe[]>& reihen) const;
    // Plätze 1 bis 8 und die Sieger der Duelle, solange die Plätze nicht von Hand bearbeitet sind.
    void AktualisiereFolgeplaetze();

    // Was das Programm selbst zwischen den Werten hält: 36 verschiedene Teilnehmer in den Zeilen, niemand
    // zweimal an einem Spieltag oder gegen sich selbst, kein fertiges Spiel ohne Teams oder zugleich laufend,
    // Zähler und offene Spiele wie aus den fertigen Spielen gebucht.
    bool IstStimmig() const { return IstStimmig(m_D); }

protected:
    DateiLeser::Ergebnis LeseTurnier(DateiLeser& leser) override;
    void NachDemOeffnen() override;

private:
    struct Daten {
        std::unique_ptr<Teilnehmer[]> Tln;
        std::unique_ptr<Tabellenreihe[]> Reihen;
        std::unique_ptr<CL8Spieltag[]> Spieltage; // SpieltagsZahl Blöcke, der letzte bleibt leer
        std::unique_ptr<Partie[]> Playoff;        // Hinspiele 0..7, Rückspiele 8..15
        std::unique_ptr<CL8Folgeplatz[]> Folgeplaetze;
        KvArray<TabPtzLegende> Legende;
        KvStringW Titel;
        KvStringW Einheit{L"X"};
        KvStringW Einheit2{L"Y"};
        KvStringW Liga;
        unsigned KoArt = 0;
        int TabellenTyp = 0;
        int PunkteSieg = 0;
        int PunkteUnentschieden = 0;
        int Platzierung = 0;
        int OffenePartien = 0;
        int OffenePlayoff = 0;
        int Halbzeit = 45;
        int Spielzeit = 90;
        int AnsichtBreite = 0, AnsichtHoehe = 0;
        int BereichBreite = 0, BereichHoehe = 0;
        int PlayoffBreite = 0, PlayoffHoehe = 0;
        int ListeX = 0, ListeY = 0;
        int AktiverReiter = 0;
        bool TeilnehmerImportiert = false;
        bool FolgeVonHand = false;

        int IndexVon(const Teilnehmer* t) const;
        // Legt Teilnehmer, Zeilen, Spieltage, Playoff und Folgeplätze leer an; false ohne Speicher.
        bool LegeAn();
    };

    bool IstEigenesSpiel(const Partie* partie) const;
    bool IstSpieltagsSpiel(const Partie* partie) const;
    static void ErstellePlan(Daten& d);
    static bool IstStimmig(const Daten& d);
    static void Buche(const Daten& d, Teilnehmer& heim, Teilnehmer& gast, int toreHeim, int toreGast,
                      int richtung);
    bool SchreibeCl8(KvDateiStream& a) const;
    static DateiLeser::Ergebnis LeseCl8(DateiLeser& l, Daten& d);

    Daten m_D;
    bool m_SyncAktiv = false;
};
