// TurnierDokument: was jedes Turnierdokument mit seiner Datei gleich macht. Es kennt die Umgebung des
// Programms (Rahmen, Dialoge, Torschützenspeicher), den Dateipfad ("unbenannt", bis gespeichert oder
// geöffnet wurde), die Marke "Speichern unter" und die Datei selbst, die es vom ersten Lesen oder
// Schreiben bis zum Schließen exklusiv offen hält, damit eine zweite laufende Instanz sie nicht öffnet.
//
// Jede Operation eines Dokuments, die etwas ändert, endet mit Geaendert: die Art zählt ihre Tabellen aus den
// Ergebnissen neu und ordnet sie (ZaehleNeu), einmal die Änderungsmarke, dann erfahren die angemeldeten
// Ansichten (DokumentBeobachter), was sich geändert hat. Eine Tabelle ist so immer eine Funktion ihrer
// Ergebnisse: keine Operation bucht einzeln hinein oder heraus.
//
// Gespeichert wird nur über KvDokument::SpeichereSicher: scheitert etwas, bleibt die alte Datei stehen und
// das Dokument geändert. Öffnen und Schließen laufen für jede Art gleich (OnOpenDokument, OnCloseDokument):
// die Art liest in LeseTurnier ihre Datei mit DateiLeser in ein frisches Objekt und übernimmt es nur, wenn
// alles stimmte; dann zählt und ordnet sie in ZaehleNeu neu, was aus den Ergebnissen folgt, und was danach
// noch zu tun ist, tut sie in NachDemOeffnen.
#pragma once

#include "app/shell/kinds/DateiLeser.h"
#include "app/shell/kinds/DokumentBeobachter.h"
#include "app/shell/kinds/ImportText.h"
#include "app/shell/kinds/TurnierUmgebung.h"

#include "gantrel/base/KvFile.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvDokument.h"

#include <memory>
#include <utility>
#include <vector>

class KvDateiStream;
struct Teilnehmer;

class TurnierDokument : public KvDokument {
public:
    static constexpr const wchar_t* Unbenannt = L"unbenannt";

    explicit TurnierDokument(TurnierUmgebung* umgebung = nullptr);
    ~TurnierDokument() override;
    TurnierDokument(const TurnierDokument&) = delete;
    TurnierDokument& operator=(const TurnierDokument&) = delete;

    void SetUmgebung(TurnierUmgebung* umgebung) { m_pUmgebung = umgebung; }
    TurnierUmgebung* GetUmgebung() const { return m_pUmgebung; }

    const wchar_t* GetDateiPfad() const { return m_DateiPfad; }
    bool GetSpeichernAls() const { return m_SpeichernAls; }
    // Der Rahmen setzt die Marke vor "Speichern unter"; das nächste Speichern fragt nach dem Namen.
    void SetSpeichernAls(bool speichernAls) { m_SpeichernAls = speichernAls; }
    // true, solange das Dokument seine Datei offen hält.
    bool IstDateiOffen() { return m_Datei.IsFileOpen() != 0; }
    // Lebt, solange das Dokument besteht. Wer über eine Warteschleife hinweg (ein Abruf, ein
    // Meldungsfenster) am Dokument arbeitet, prüft danach, ob es noch da ist, und hört sonst auf.
    std::weak_ptr<int> GetLebenszeichen() const { return m_Lebenszeichen; }

    // Öffnet pfad exklusiv und liest ihn mit LeseTurnier. Gelungen: das Dokument heißt pfad, hält die Datei
    // und gilt als ungeändert. Sonst meldet es, warum, und bleibt, wie es war (Ergebnis 0).
    int OnOpenDokument(const wchar_t* pfad) override;
    // Ist das Dokument geändert, fragt es mit GetSchliessFrage und speichert bei Ja; die Datei geht zu.
    int OnCloseDokument() override;

    // K.-o.-Phase: ein Wirt merkt sich die gewählte Phase (0: keine) und hält sie in seiner Datei; das
    // Dokument einer Phase bekommt vom Rahmen die Marke, dass es eine ist. Arten ohne beides tun nichts.
    virtual int GetKoArt() const { return 0; }
    virtual void SetKoArt(int /*art*/) {}
    virtual void SetIstKoPhase(bool /*phase*/) {}

    // Der Titel des Turniers für die Titelleiste des Hauptfensters.
    virtual KvStringW GetTurnierTitel() const { return KvStringW(L""); }
    // Ein Wirt gibt seiner K.-o.-Phase seinen Titel (nach seinen Einstellungen); Arten, denen kein Wirt einen
    // gibt, lassen ihren.
    virtual void SetTurnierTitel(const KvStringW& /*titel*/) {}
    // Die Frage vor dem Schließen eines geänderten Dokuments.
    static constexpr const wchar_t* StandardSchliessFrage =
        L"Änderungen wurde noch nicht gespeichert. Wollen Sie die Daten noch speichern ?";
    virtual const wchar_t* GetSchliessFrage() const { return StandardSchliessFrage; }

    // Warum das letzte Speichern am Dokument selbst scheiterte ("Spieltag 3, Partie 2: ..."); leer, wenn es
    // gelang oder an der Platte scheiterte.
    const KvStringW& GetSpeicherGrund() const { return m_SpeicherGrund; }

    // Der vorgeschlagene Dateiname: der Titel, "\" und "/" als "-", "." als "_".
    static KvStringW DateinameAusTitel(const KvStringW& titel);

    // Schreibt einen Text samt NUL; ein leerer Text ist die NUL allein. false für einen Text, den kein
    // Leser zurücknähme (länger als DateiLeser::MaxText).
    static bool SchreibeText(KvDateiStream& archiv, const KvStringW& text);

    // ---- Beobachter (über DokumentBeobachter::Beobachte)
    void MeldeAn(DokumentBeobachter* beobachter);
    void MeldeAb(DokumentBeobachter* beobachter);

    // Viele Schritte als eine Operation, für die gemeinsamen Dialoge, die über das, was die Art ihnen gab,
    // mehrere Spiele auf einmal ändern (der Zeitplan: Anstöße und Masken). schritte() ruft Operationen des
    // Dokuments, deren Meldungen sich hier sammeln, oder schreibt selbst und sagt dann, ob es dabei etwas
    // änderte (das meldet was). Danach höchstens einmal Geaendert mit allem zusammen; false: nichts geändert.
    template <class Schritte> bool AendereZusammen(unsigned was, Schritte&& schritte) {
        const Buendel aussen = std::exchange(m_Buendel, Buendel{m_Buendel.tiefe + 1});
        const bool selbst = schritte();
        const Buendel innen = std::exchange(m_Buendel, aussen);
        if (!selbst && !innen.geaendert) return false;
        Geaendert(innen.was | (selbst ? was : 0u));
        return true;
    }

protected:
    // Liest die ganze Datei in ein frisches Objekt und übernimmt es nur bei Gelesen; sonst bleibt alles.
    virtual DateiLeser::Ergebnis LeseTurnier(DateiLeser& /*leser*/) { return DateiLeser::Beschaedigt; }
    // Der Schritt jedes LeseTurnier: lies füllt neu; nur wenn alles gelesen wurde, bekommt uebernimm es, und
    // dann zählt die Art mit ZaehleNeu neu. Eine beschädigte Datei lässt das Dokument so, wie es war.
    //
    // Die Regel für jeden Leser: abgewiesen wird, was sich nicht sicher lesen lässt (eine Anzahl über den
    // Rest der Datei, ein Index außerhalb seiner Liste, eine Größe, die keine Anforderung nehmen soll, eine
    // fremde Version, Bytes nach dem Ende) und ein Stand, den kein Weg des Programms schreibt (der Dateibruch
    // der Art). Was eine Eingabe ablehnt, ein Import, ein Abgleich oder ein Dialog aber schreibt, öffnet, wie
    // es steht; die Liste dieser Zustände steht beim Dateibruch. Was aus den Ergebnissen folgt, wird weder
    // abgewiesen noch geglaubt, sondern neu gezählt.
    template <class Daten, class Lies, class Uebernimm>
    DateiLeser::Ergebnis LeseInFrisches(Daten neu, Lies&& lies, Uebernimm&& uebernimm) {
        const DateiLeser::Ergebnis ergebnis = lies(neu);
        if (ergebnis != DateiLeser::Gelesen) return ergebnis;
        uebernimm(neu);
        ZaehleNeu();
        return ergebnis;
    }
    // Die eine Rechnung der Tabellen einer Art: zählt von null alles, was aus den Ergebnissen folgt (Zähler,
    // Punkte, offene Spiele, Siege einer Serie, Entscheidungen, Sätze), und ordnet und nummeriert jede Tabelle,
    // beginnend in der Folge der Teilnehmerliste. Läuft nach dem Lesen und am Ende jeder Operation (Geaendert);
    // was die Datei oder die vorige Tabelle dazu hielt, gilt nicht. Ruft selbst kein Geaendert.
    virtual void ZaehleNeu() = 0;
    // Nach einem gelungenen Öffnen (etwa die Tabelle ordnen, laufende Spiele suchen).
    virtual void NachDemOeffnen() {}
    // Was das Öffnen sagt, wenn der Speicher nicht reicht; eine Art mit eigenem Wortlaut sagt ihn hier.
    virtual void MeldeKeinSpeicherBeimOeffnen();
    // Was das Öffnen einer Datei mit fremder Version sagt (Titel "Falsche Version").
    virtual const wchar_t* GetVersionsText() const { return L"Diese Dateiversion wird nicht mehr unterstützt"; }

    // Das Ende einer Operation, die etwas geändert hat: neu zählen und ordnen, einmal geändert markieren, dann
    // die Beobachter benachrichtigen (was: Bits aus aenderung). In AendereZusammen erst am Ende.
    void Geaendert(unsigned was);
    // Nur benachrichtigen, ohne Marke: was sich ändert, gehört nicht in die Datei (der Live-Abgleich an/aus).
    void Benachrichtige(unsigned was);
    // Schritte an einem Teilnehmer, den die Art als ihren erkannt hat: ein neuer Name (gekürzt wie jeder
    // gespeicherte; das Logo wird neu gesucht; leer oder gleich ändert nichts) und ein Logo (liste leer, icon
    // -1: keines) für jeden Satz mit ImageListName und IndexIcon. Null ändert nichts.
    bool BenenneTeilnehmerUm(Teilnehmer& t, const KvStringW& name);
    // Die Sätze der Namensrunden heißen ihre Logofelder ImageListe und IconIndex.
    template <class Satz> bool SetzeLogoVon(Satz* t, const KvStringW& liste, int icon) {
        if (!t) return false;
        if constexpr (requires { t->ImageListe; }) {
            t->ImageListe = liste;
            t->IconIndex = icon;
        } else {
            t->ImageListName = liste;
            t->IndexIcon = icon;
        }
        Geaendert(aenderung::Namen);
        return true;
    }
    // Heim und Gast eines Spiels tauschen, das die Art als ihres erkannt hat (null ändert nichts). Der Satz
    // tauscht alles, was zu einer Seite gehört, samt Seiten und Ständen seiner Tore. Steht das Ergebnis in
    // einer Tabelle, legt wertung(spiel, tausche) den Tausch zwischen Aus- und Wiederbuchen (Heim- und
    // Auswärtswerte zählen verschieden) und ordnet danach; was sind die Bits, die das dazu meldet.
    template <class Spiel> bool TauscheSeitenVon(Spiel* spiel) {
        return TauscheSeitenVon(spiel, 0u, [](Spiel&, auto&& tausche) { tausche(); });
    }
    template <class Spiel, class Wertung> bool TauscheSeitenVon(Spiel* spiel, unsigned was, Wertung&& wertung) {
        if (!spiel) return false;
        wertung(*spiel, [spiel] {
            if constexpr (requires { spiel->VertauscheSeiten(); })
                spiel->VertauscheSeiten();
            else
                VertauscheSeiten(*spiel);
        });
        Geaendert(aenderung::Plan | was);
        return true;
    }

    // Eine Eingabe, die eine Regel verletzt (grund aus eingaberegeln, nicht leer): melden; die Operation
    // ändert dann nichts. Ergebnis: true, wenn verweigert wurde.
    bool Verweigere(const KvStringW& grund);
    // Ein Schreiber, der einen Zustand nicht schreiben kann, sagt hier, was und wo; das Speichern scheitert.
    bool SpeichernVerweigert(const KvStringW& grund) const;

    // Ein Meldungsfenster über die Umgebung (modal über dem Hauptfenster); ohne Umgebung wird nichts
    // gezeigt (Ergebnis 0).
    int Melde(const wchar_t* text, const wchar_t* titel, unsigned typ);
    void MeldeKeinSpeicher();

    // Textimporte: liest die Datei ganz als Text ohne ihr erstes Zeichen (die Byte-Order-Mark; mit nurBom
    // bleibt ein anderes erstes Zeichen stehen); nurCsv verlangt die Endung ".csv". Eine leere Datei und eine
    // über maxBytes werden nicht gelesen. Meldet selbst, was nicht geht.
    bool LeseImportDatei(const wchar_t* pfad, bool nurCsv, unsigned long maxBytes, KvStringW& text,
                         bool nurBom = false);
    // Liest die Importdatei (".csv", außer nurCsv ist false; nur eine Byte-Order-Mark fällt weg) und lässt
    // deute(text, zeile, grund) sie lesen; scheitert das, steht die Zeile und der Grund in der Meldung.
    template <class Deute>
    bool LeseUndDeute(const wchar_t* pfad, unsigned long maxBytes, Deute&& deute, bool nurCsv = true) {
        KvStringW text;
        if (!LeseImportDatei(pfad, nurCsv, maxBytes, text, true)) return false;
        int zeile = 1;
        KvStringW grund;
        if (deute(text, zeile, grund)) return true;
        MeldeImportFehler(zeile, grund);
        return false;
    }
    // Ein Import, der die Datei ganz liest, mit dem Importtyp der Art: Lies(text, zeile, grund) deutet den Text
    // wie bei LeseUndDeute, Pruefe() (wenn er es hat) sieht das Gelesene ganz und meldet selbst, was nicht
    // passt, Buche() übernimmt. Nach einem Schritt, der scheitert, kommt keiner mehr.
    template <class Typ> bool ImportiereGanz(const wchar_t* pfad, unsigned long maxBytes, Typ& imp) {
        const auto lies = [&imp](const KvStringW& text, int& zeile, KvStringW& grund) {
            return imp.Lies(text, zeile, grund);
        };
        if (!LeseUndDeute(pfad, maxBytes, lies)) return false;
        if constexpr (requires { imp.Pruefe(); })
            if (!imp.Pruefe()) return false;
        return imp.Buche();
    }
    // Ein Zeilenimport durch das Gerüst aus ImportText: liest die Datei und meldet den ersten Fehler (Zeile
    // und Grund, oder den fehlenden Speicher). Ganze Datei: gebucht wird nur, wenn jede Zeile stimmte.
    // Zeilenweise: jede gute Zeile, bis zur ersten falschen, alle als eine Änderung (einmal neu gezählt);
    // true, wenn etwas gebucht wurde oder die Datei ganz stimmte.
    template <class Satz>
    bool Importiere(const wchar_t* pfad, const importtext::Datei& datei,
                    const importtext::Import<Satz>& imp) {
        KvStringW text;
        if (!LeseImportDatei(pfad, datei.NurCsv, datei.MaxBytes, text, datei.NurBom)) return false;
        importtext::Fehler f;
        if (imp.Weise == importtext::Buchung::GanzeDatei) {
            if (importtext::Fuehre(imp, text, f)) {
                MeldeNichtGebucht(f.NichtGebucht);
                return true;
            }
            MeldeImportFehler(f);
            return false;
        }
        // Die Tabellen zählen nach jeder Zeile neu, denn die Prüfung der nächsten darf von ihnen abhängen
        // (außer der Import sagt, dass keine es tut); die Ansichten hören einmal davon.
        importtext::Import<Satz> zeilen = imp;
        if (imp.ZaehltJeZeile)
            zeilen.Buche = [this, &imp](std::vector<Satz>& saetze) {
                const bool ok = imp.Buche(saetze);
                ZaehleNeu();
                return ok;
            };
        bool gut = false, gebucht = false;
        AendereZusammen(0, [&] {
            gut = importtext::Fuehre(zeilen, text, f, &gebucht);
            return false;
        });
        if (!gut)
            MeldeImportFehler(f, gebucht);
        else
            MeldeNichtGebucht(f.NichtGebucht);
        return gut || gebucht;
    }
    // "Falsches Format der Importdatei in Zeile ...", dazu, was übernommen wurde: nichts, oder die Zeilen
    // davor.
    void MeldeImportFehler(int zeile, const wchar_t* grund, bool zeilenDavor = false);
    void MeldeImportFehler(const importtext::Fehler& f, bool zeilenDavor = false);
    // Ein Import, der gelang, aber Zeilen nicht buchte (übergangen, oder nach einem vorzeitigen Ende nicht
    // mehr gelesen), sagt welche; ohne solche Zeilen kommt keine Meldung.
    void MeldeNichtGebucht(const std::vector<int>& zeilen);
    // Ein Name einer Spielzeile ist keiner der Teilnehmer; partie zählt ab 1.
    void MeldeUnbekanntesTeam(const KvStringW& heim, const KvStringW& gast, int partie);

    // Speichern: ein gegebener Pfad wird der Pfad des Dokuments; ist er "unbenannt" oder die Marke gesetzt,
    // fragt der Speichern-Dialog (Abbruch: false, Pfad und Marke bleiben). Dann schreibt schreibe die
    // Datei sicher. Gelingt das nicht, heißt das Dokument wieder "unbenannt" und bleibt geändert.
    template <class F>
    bool SpeichereTurnier(const wchar_t* pfad, const TurnierDateiTyp& typ, const KvStringW& titel, F&& schreibe) {
        m_SpeicherGrund = KvStringW(L"");
        if (!BereiteSpeichernVor(pfad, typ, titel)) return false;
        return BeendeSpeichern(SpeichereSicher(m_DateiPfad, schreibe));
    }

    // Öffnen: schließt die gehaltene Datei und öffnet pfad exklusiv zum Lesen und Schreiben (die Datei muss
    // es geben); gelesen wird dann mit einem DateiLeser über GetDatei(). Scheitert das Öffnen, kommt die
    // Meldung dazu und das Ergebnis ist false.
    bool OeffneTurnierDatei(const wchar_t* pfad);
    KvFile& GetDatei() { return m_Datei; }
    // Nach dem Lesen: gelungen, dann hält das Dokument die Datei und heißt pfad; sonst wird die Datei
    // geschlossen, das Dokument bleibt, wie es war, und der Benutzer erfährt, warum.
    bool BeendeOeffnen(const wchar_t* pfad, DateiLeser::Ergebnis ergebnis);

    // Schließen: ist das Dokument geändert, fragt es mit frage (Titel "Änderung !") und speichert bei Ja
    // unter seinem Pfad. Die Datei wird in jedem Fall geschlossen.
    void FrageSpeichernUndSchliesse(const wchar_t* frage);
    void SchliesseDatei();

private:
    // Die Torschritte aller Arten melden ihre Änderung wie jede Operation des Dokuments.
    template <class...> friend class SpielTore;

    // Was Geaendert innerhalb von AendereZusammen sammelt, statt gleich zu melden.
    struct Buendel {
        int tiefe = 0;
        bool geaendert = false;
        unsigned was = 0;
    };

    bool BereiteSpeichernVor(const wchar_t* pfad, const TurnierDateiTyp& typ, const KvStringW& titel);
    bool BeendeSpeichern(bool geschrieben);
    bool HalteDatei(const wchar_t* pfad);

    TurnierUmgebung* m_pUmgebung;
    std::vector<DokumentBeobachter*> m_Beobachter;
    KvStringW m_DateiPfad;
    mutable KvStringW m_SpeicherGrund; // die Schreiber sind const
    KvFile m_Datei;
    bool m_SpeichernAls = false;
    std::shared_ptr<int> m_Lebenszeichen = std::make_shared<int>(0);
    Buendel m_Buendel;
};
