// TeilnehmerSpeicher: was über jedes Turnier hinaus auf dem Rechner bleibt, in zwei SQLite-Dateien des
// Datenordners. "UserTln.db" hält die Logos der Teilnehmernamen (Teilnehmer) und die lokal gezählten Tore
// der Schützen (ListeTlnTore), "ImportTore.db" die Schützen importierter Tore (TlnTore). Eine gelieferte
// Teilnehmerliste "Tln.db" wird übernommen und danach gelöscht.
//
// Jeder Name geht als Schlüssel in die Anweisungen: UTF-8 ohne Apostrophe, höchstens 255 Bytes; ein
// längerer Name wird nicht gekürzt, sein Schlüssel ist leer. Ein leerer Schlüssel findet nichts und wird nie
// geschrieben. Namen und Zahlen gehen nur als gebundene Parameter in SQL, denn sie kommen von Benutzern und
// aus dem Internet. SQLite-Fehler meldet der Speicher nicht; jede Operation gibt dann ihr neutrales
// Ergebnis (false, 0, nichts geschrieben).
//
// Den Datenordner und die Sperren reicht der Programmstart herein; so arbeiten Tests in einem Temp-Ordner.
#pragma once

#include "app/shell/store/SqliteDb.h"
#include "app/shell/records/Trefferliste.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvStringW.h"

#include <string>
#include <unordered_map>

// Eine Zeile der Liste importierter Tore.
struct ImportTor {
    long long IdTor = 0;
    KvStringW Name;
};

// Eine Zeile der lokalen Torschützenliste.
struct Torschuetze {
    KvStringW Name;
    int Treffer = 0;
};

class TeilnehmerSpeicher {
public:
    static constexpr size_t MaxSchluesselBytes = 255;

    TeilnehmerSpeicher() = default;
    TeilnehmerSpeicher(const TeilnehmerSpeicher&) = delete;
    TeilnehmerSpeicher& operator=(const TeilnehmerSpeicher&) = delete;

    // Öffnet beide Datenbanken im Datenordner und legt fehlende Tabellen an. Jede Datei für sich: was
    // nicht aufgeht, bleibt zu. true, wenn beide offen sind.
    bool Oeffne(const wchar_t* datenOrdner);
    void Schliesse();
    bool IstTeilnehmerDbOffen() const { return m_UserTln.IstOffen(); }
    bool IstImportDbOffen() const { return m_ImportTore.IstOffen(); }

    // Der Schlüssel eines Namens; leer, wenn der Name leer ist oder zu lang.
    static std::string Schluessel(const wchar_t* name);

    // ---- Logos der Teilnehmer
    // listenIndex wird immer -1; den Index findet der Aufrufer über den Listennamen.
    bool HoleTeilnehmerIcon(const KvStringW& name, KvStringW& imageListName, int& indexIcon,
                            int& listenIndex);
    bool LoescheTeilnehmerIcon(const KvStringW& name);
    // Merkt sich das gewählte Logo rechnerweit: neue Zeile, geänderte Zeile oder nichts, wenn es so bleibt.
    bool SpeichereTeilnehmerIcon(const KvStringW& name, const KvStringW& imageListName, int indexIcon);
    // Alle gespeicherten Namen in Zeilenfolge, ohne leere.
    void HoleTeilnehmerNamen(KvArray<KvStringW>& namen);
    // Benennt alle Zeilen des alten Namens um; ein leerer neuer Name wird abgelehnt.
    bool BenenneTeilnehmerUm(const KvStringW& alt, const KvStringW& neu);
    // Zählt jede Änderung an den Logos (auch Öffnen und Schließen): wer sich Antworten merkt, sieht daran,
    // dass sie veraltet sind.
    unsigned long long GetLogoStand() const { return m_LogoStand; }
    // Wie oft HoleTeilnehmerIcon gefragt wurde; so sieht ein Test, ob Zeichnen den Speicher meidet.
    unsigned long long GetIconAbfragen() const { return m_IconAbfragen; }

    // ---- Torschützen
    // Lokale Zahl plus Zahl der importierten Tore des Schützen.
    int HoleTreffer(const KvStringW& name);
    // Legt den Schützen mit `treffer` Treffern an, wenn es ihn noch nicht gibt; einen vorhandenen lässt es.
    void LegeTrefferAn(KvStringW name, int treffer = 1);
    int ErhoeheTreffer(const KvStringW& name);
    int VerringereTreffer(const KvStringW& name);
    // Sucht den Schützen in der lokalen Liste; gespeichert ist der Name, wie er in der Tabelle steht.
    bool FindeTorschuetze(const KvStringW& name, KvStringW& gespeichert, int& treffer);
    void HoleTorschuetzen(KvArray<Torschuetze>& liste);
    // Neuer Name und neue Zahl für alle Zeilen des alten Namens; ein leerer neuer Name wird abgelehnt.
    bool AendereTorschuetze(const KvStringW& alt, const KvStringW& neu, int treffer);
    bool SetzeTreffer(const KvStringW& name, int treffer);
    bool LoescheTorschuetze(const KvStringW& name);

    // ---- Importierte Tore
    void SpeichereImportTor(KvStringW name, long long idTor);
    void HoleImportTore(KvArray<ImportTor>& liste);
    bool LoescheImportTor(long long idTor, const KvStringW& name);

    // Übernimmt "Tln.db" aus dem Datenordner in einem Zug und löscht sie erst danach. Scheitert etwas, bleibt
    // "UserTln.db" wie vorher, GetMeldung sagt es dem Benutzer, Ergebnis false: eine Datei, die keine
    // lesbare Teilnehmerliste ist, wird als "Tln.db.unlesbar" beiseitegelegt; nach einem vorübergehenden
    // Fehler (Sperre einer anderen Instanz, Abbruch) bleibt "Tln.db" für den nächsten Start liegen. Ohne
    // "Tln.db" true und keine Spur.
    bool UebernehmeTlnDb(HANDLE mutex, CRITICAL_SECTION* abschnitt);
    // Die Meldung zum letzten Fehlschlag von UebernehmeTlnDb, sonst leer.
    const KvStringW& GetMeldung() const { return m_Meldung; }

    static void LeereTrefferliste(KvArray<Trefferliste>* tore);

private:
    struct Logo {
        bool gefunden = false;
        std::string imageListName;
        long long indexIcon = 0;
    };
    struct Zahl {
        bool gefunden = false;
        std::string name;
        long long treffer = 0;
    };

    // Die Nachschlagungen; false, wenn die Anweisung scheiterte. Mehrere Zeilen: die letzte gilt.
    bool SucheLogo(const std::string& schluessel, Logo& logo);
    bool SucheTorschuetze(const std::string& schluessel, Zahl& zahl);
    bool SchreibeLogo(const std::string& schluessel, const std::string& imageListName, long long indexIcon);
    bool UebernehmeZeilen(SqliteAnweisung& zeilen);
    void LegeTlnDbBeiseite(const KvStringW& pfad);
    // Der Änderungszähler im Kopf von UserTln.db (Byte 24 bis 27): jede schreibende Transaktion erhöht ihn,
    // auch die eines anderen Programms. false, wenn er sich nicht lesen lässt.
    bool LiesAenderungszaehler(unsigned long& zaehler) const;

    // Der Kopf von UserTln.db, nur zum Lesen des Änderungszählers; teilt alles mit SQLite und anderen.
    struct Kopf {
        HANDLE Datei = INVALID_HANDLE_VALUE;
        Kopf() = default;
        Kopf(const Kopf&) = delete;
        Kopf& operator=(const Kopf&) = delete;
        ~Kopf() { Schliesse(); }
        void Schliesse();
    };

    KvStringW m_Ordner;
    SqliteDb m_UserTln;
    SqliteDb m_ImportTore;
    KvStringW m_Meldung;
    unsigned long long m_LogoStand = 0;
    unsigned long long m_IconAbfragen = 0;
    // Die Antworten von SucheLogo je Schlüssel: jedes Bild eines Plans fragt nach jedem Namen mit Logo-Platz,
    // und jede Abfrage sperrt die Datei über den Wine-Server. Sie gelten, solange m_LogoStand und der
    // Änderungszähler der Datei bleiben, wie sie beim Merken waren.
    Kopf m_Kopf;
    std::unordered_map<std::string, Logo> m_Logos;
    unsigned long long m_LogosStand = 0;
    unsigned long m_LogosZaehler = 0;
};
