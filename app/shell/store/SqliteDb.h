// SqliteDb und SqliteAnweisung: eine SQLite-Verbindung und eine vorbereitete Anweisung, jede mit genau einem
// Besitzer, der sie im Destruktor schließt. Werte kommen nur als gebundene Parameter in eine Anweisung;
// Text ohne Parameter läuft über Ausfuehren. Fehler zeigen sich im Ergebnis, nie als Meldung.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvStringW.h"

#include <string>

struct sqlite3;
struct sqlite3_stmt;

class SqliteDb {
public:
    SqliteDb() = default;
    ~SqliteDb();
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    // Öffnet die Datei und legt sie an, wenn es sie nicht gibt.
    bool Oeffne(const wchar_t* pfad);
    // Öffnet nur eine vorhandene Datei zum Lesen und Schreiben; eine fehlende bleibt fehlend.
    bool OeffneVorhandene(const wchar_t* pfad);
    void Schliesse();
    bool IstOffen() const { return m_pDb != nullptr; }
    sqlite3* Get() const { return m_pDb; }

    // Eine feste Anweisung ohne Parameter.
    bool Ausfuehren(const char* sql);
    // Nach einer gescheiterten Anweisung: lag es an der Datei selbst (keine SQLite-Datei, beschädigt, eine
    // Tabelle oder Spalte fehlt) statt an einer vorübergehenden Lage wie einer Sperre? Ein neuer Versuch
    // hilft dann nicht.
    bool DateiUnbrauchbar() const;
    // Eine Anweisung mit gebundenen Werten (std::string als UTF-8-Text, long long als Zahl), bis zum Ende.
    template <class... W> bool Fuehre(const char* sql, const W&... werte) const;

private:
    sqlite3* m_pDb = nullptr;
};

class SqliteAnweisung {
public:
    enum Ergebnis { Zeile, Fertig, Fehler };

    // Bereitet die Anweisung vor; ohne offene Verbindung oder bei falschem SQL ist sie nicht Ok.
    SqliteAnweisung(const SqliteDb& db, const char* sql);
    ~SqliteAnweisung();
    SqliteAnweisung(const SqliteAnweisung&) = delete;
    SqliteAnweisung& operator=(const SqliteAnweisung&) = delete;

    bool Ok() const { return m_pStmt != nullptr; }
    // Parameter zählen ab 1; Text als UTF-8.
    bool BindeText(int nr, const std::string& utf8);
    bool BindeZahl(int nr, long long wert);
    bool Binde(int nr, const std::string& utf8) { return BindeText(nr, utf8); }
    bool Binde(int nr, long long wert) { return BindeZahl(nr, wert); }
    // Bindet die Werte der Reihe nach an die Parameter 1, 2, ...
    template <class... W> bool BindeAlle(const W&... werte) {
        int nr = 0;
        return (Binde(++nr, werte) && ...);
    }
    Ergebnis Schritt();
    // Läuft die Anweisung bis zum Ende; true, wenn sie ohne Fehler fertig wurde.
    bool Ausfuehren();

    // Spalten der aktuellen Zeile ab 0; NULL ergibt leeren Text und 0.
    std::string Text(int spalte) const;
    long long Zahl(int spalte) const;
    int Spalten() const;

private:
    sqlite3_stmt* m_pStmt = nullptr;
};

template <class... W> bool SqliteDb::Fuehre(const char* sql, const W&... werte) const {
    SqliteAnweisung a(*this, sql);
    return a.Ok() && a.BindeAlle(werte...) && a.Ausfuehren();
}

// UTF-16 nach UTF-8 und zurück; aus UTF-8 höchstens maxBytes, ohne ein Zeichen zu zerschneiden.
std::string Utf8AusText(const wchar_t* text);
KvStringW TextAusUtf8(const std::string& utf8, size_t maxBytes = std::string::npos);
