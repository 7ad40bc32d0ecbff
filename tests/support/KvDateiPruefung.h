// Prüft den Leser einer Dateiart gegen beschädigte Dateien: jede Kürzung einer gut gespeicherten Datei,
// überschriebene Anzahlen und Indizes an genannten Stellen (-1, -2, eins daneben, riesig) und gekippte
// Bytes (jedes Byte des Kopfs zweimal: alle Bits und das unterste, dahinter jedes KippSchritt-te Byte ganz).
// Jeder Versuch muss abgelehnt werden oder ein Ziel ergeben, das die eigene Prüfung des Dokuments
// (IstStimmig) besteht; ein abgelehnter Versuch lässt das Ziel, wie es war, und kein Versuch fordert einen
// großen Speicherblock an (gemessen an new und new[] des Testprogramms). Ein Absturz beendet das
// Testprogramm und fällt so auf.
//
// Jede Turnierart prüft so ihre eigene Datei mit einem Aufruf: DokumentPruefung(ziel, abdruck, name), dazu
// die Stellen ihrer Anzahlen und die Länge ihres Kopfs.
#pragma once

#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <objidl.h>
#include <gdiplus.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kvtest {

// Eine Stelle der guten Datei, an der eine Anzahl oder ein Index steht.
struct ZaehlerStelle {
    size_t Offset;
    int Breite; // 4 oder 8 Bytes
    const char* Name;
};

struct DateiPruefung {
    // Liest die Datei in das Ziel; true, wenn sie angenommen wurde. Ein Dokument, das seine Datei offen hält,
    // gibt sie beim nächsten Lesen frei.
    std::function<bool(const std::wstring& pfad)> Lese;
    // Ein Abdruck des Ziels, der sich bei jeder Änderung ändert.
    std::function<std::string()> Abdruck;
    // Die eigene Prüfung des Dokuments: ein angenommenes Ziel muss sie bestehen.
    std::function<bool()> Stimmig;
    // Prüft ein Ziel, das eine veränderte Datei angenommen hat, zusätzlich mit EXPECT_*; darf fehlen.
    std::function<void()> PruefeStimmig;
    std::vector<ZaehlerStelle> Zaehler;
    // So groß darf eine einzelne Anforderung beim Lesen höchstens sein.
    size_t MaxAnforderung = 1u << 20;
    // Die ersten KopfBytes werden Byte für Byte gekippt, dahinter jedes KippSchritt-te Byte (1: jedes).
    size_t KopfBytes = 0;
    size_t KippSchritt = 1;
    // Für die Bilanz im Testprotokoll.
    const char* Name = "Datei";
    // Eine gekürzte Datei ist nie vollständig: jede Kürzung muss abgelehnt werden.
    bool KuerzungenAblehnen = true;
    // Jede KuerzungSchritt-te Länge wird als Datei versucht (1: jede); große Dateien prüfen die übrigen
    // Kürzungen schneller im Speicher.
    size_t KuerzungSchritt = 1;
};

struct DateiBilanz {
    int Versuche = 0;
    int Kuerzungen = 0;
    int Abgelehnt = 0;
    int Angenommen = 0;
    int Stimmig = 0; // angenommen und von der eigenen Prüfung des Dokuments bestätigt
};

// Die Prüfung eines Dokuments, das mit OnOpenDokument liest und sich mit IstStimmig selbst prüft.
template <class Dok>
DateiPruefung DokumentPruefung(Dok& ziel, std::function<std::string()> abdruck, const char* name) {
    DateiPruefung p;
    p.Name = name;
    p.Lese = [&ziel](const std::wstring& pfad) { return ziel.OnOpenDokument(pfad.c_str()) == 1; };
    p.Abdruck = std::move(abdruck);
    p.Stimmig = [&ziel] { return ziel.IstStimmig(); };
    return p;
}

// Schreibt die gute Datei nach gutPfad und liest sie (das ist der Stand, der bleiben muss), dann jede
// Variante nach versuchPfad und liest sie. Nach einer angenommenen Variante stellt das Lesen der guten Datei
// den Stand wieder her.
DateiBilanz PruefeBeschaedigteDateien(const std::vector<unsigned char>& gut, const DateiPruefung& pruefung,
                                      const std::wstring& gutPfad, const std::wstring& versuchPfad);

// Speichert dok unter pfad (der Schreiber schreibt, was er hat), schließt es und erwartet, dass ein frisches
// Dokument derselben Art die Datei mit "Datei beschädigt" ablehnt; u schreibt die Meldungen mit.
template <class Dok, class Umgebung>
void ErwarteBeschaedigt(Dok& dok, Umgebung& u, const std::wstring& pfad) {
    ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
    dok.OnCloseDokument();
    Dok gelesen(&u);
    u.Meldungen.clear();
    EXPECT_EQ(gelesen.OnOpenDokument(pfad.c_str()), 0);
    EXPECT_EQ(u.Titel(), L"Datei beschädigt");
}

// Der Schreiber weigert sich, dok unter pfad zu speichern, und nennt grund (Stelle und Regel); eine Datei
// entsteht nicht.
template <class Dok> void ErwarteSpeichernVerweigert(Dok& dok, const std::wstring& pfad, const wchar_t* grund) {
    EXPECT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 0);
    EXPECT_EQ(Text(dok.GetSpeicherGrund()), grund);
    EXPECT_EQ(GetFileAttributesW(pfad.c_str()), INVALID_FILE_ATTRIBUTES);
}

// Was ein Weg des Programms in dok schrieb, speichert sich unter pfad (dok wird geschlossen), öffnet ein
// frisches Dokument derselben Art ohne Meldung, und gespeichert gibt es dieselben Bytes zurück.
template <class Dok, class Umgebung> void ErwarteGespeichertUndGleich(Dok& dok, Umgebung& u, const std::wstring& pfad) {
    ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1) << "was ein Weg schreibt, lässt sich speichern";
    dok.OnCloseDokument();
    const std::vector<unsigned char> erste = LeseDatei(pfad);
    Dok wieder(&u);
    const size_t meldungen = u.Meldungen.size();
    ASSERT_EQ(wieder.OnOpenDokument(pfad.c_str()), 1) << Utf8(u.Titel());
    EXPECT_EQ(u.Meldungen.size(), meldungen) << Utf8(u.Titel());
    ASSERT_EQ(wieder.OnSpeichernDokument(nullptr), 1);
    wieder.OnCloseDokument();
    EXPECT_TRUE(LeseDatei(pfad) == erste) << "wieder geöffnet und gespeichert, gleich";
}

// Eine Änderung anderswo an einem Stand, den ein Weg des Programms schreibt: ihr Name und ihr Schritt.
template <class Dok> struct AndereAenderung {
    const char* was;
    std::function<bool(Dok&)> tu;
};

// Öffnet die Datei pfad (ein Stand, den ein Weg schreibt) je Änderung frisch und führt sie aus: sie bucht ohne
// Meldung, denn keine Regel der Eingaben urteilt über den Rest des Dokuments; gespeichert und wieder geöffnet
// bleibt es gleich (gespeichert: wohin).
template <class Dok, class Umgebung>
void PruefeAndereAenderungen(Umgebung& u, const std::wstring& pfad, const std::wstring& gespeichert,
                             const std::vector<AndereAenderung<Dok>>& aenderungen) {
    const std::vector<unsigned char> daten = LeseDatei(pfad);
    for (const AndereAenderung<Dok>& a : aenderungen) {
        SCOPED_TRACE(a.was);
        ASSERT_TRUE(SchreibeDatei(pfad, daten.data(), daten.size()));
        Dok dok(&u);
        u.Meldungen.clear();
        ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1) << Utf8(u.Titel());
        EXPECT_TRUE(a.tu(dok)) << Utf8(u.Titel());
        EXPECT_TRUE(u.Meldungen.empty()) << Utf8(u.Titel());
        ErwarteGespeichertUndGleich(dok, u, gespeichert);
    }
}

// Eine Datei, die ein Weg des Programms so schreibt (von Hand gebaut oder gepatcht): ein frisches Dokument
// öffnet sie ohne Meldung und besteht IstStimmig, pruefe(dok) sieht es, gespeichert gibt es dieselben Bytes
// zurück (bereinigt: erst die zweite Speicherung gleicht der ersten), und wieder geöffnet bleibt alles.
template <class Dok, class Umgebung, class Pruefe>
void ErwarteOffenUndGleich(const std::vector<unsigned char>& daten, const std::wstring& pfad, Umgebung& u,
                           bool bereinigt, Pruefe pruefe) {
    ASSERT_TRUE(SchreibeDatei(pfad, daten.data(), daten.size()));
    std::vector<unsigned char> erste;
    {
        Dok dok(&u);
        u.Meldungen.clear();
        ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1) << Utf8(u.Titel());
        EXPECT_TRUE(u.Meldungen.empty());
        EXPECT_TRUE(dok.IstStimmig());
        pruefe(dok);
        ASSERT_EQ(dok.OnSpeichernDokument(nullptr), 1) << "was geöffnet ist, lässt sich speichern";
        dok.OnCloseDokument();
        erste = LeseDatei(pfad);
        if (!bereinigt) {
            EXPECT_TRUE(erste == daten) << "wie gelesen, so geschrieben";
        }
    }
    Dok wieder(&u);
    ASSERT_EQ(wieder.OnOpenDokument(pfad.c_str()), 1);
    pruefe(wieder);
    ASSERT_EQ(wieder.OnSpeichernDokument(nullptr), 1);
    wieder.OnCloseDokument();
    EXPECT_TRUE(LeseDatei(pfad) == erste);
}

// Eine Datei in einem Zustand, den ein Weg des Programms schreibt (von Hand gebaut oder gepatcht), und eine
// Operation, die etwas anderes ändert (eine spätere Runde, die Anmeldung, ein Ergebnis anderswo): geöffnet,
// bucht tue(dok) ohne Ablehnung (nur Rückfragen), das Dokument ist geändert, lässt sich speichern und ist
// wieder geöffnet gleich (abdruck).
template <class Dok, class Umgebung, class Tue, class Abdruck>
void ErwarteGebuchtUndGleich(const std::vector<unsigned char>& daten, const std::wstring& pfad, Umgebung& u,
                             Tue tue, Abdruck abdruck) {
    ASSERT_TRUE(SchreibeDatei(pfad, daten.data(), daten.size()));
    std::string gebucht;
    {
        Dok dok(&u);
        ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1) << Utf8(u.Titel());
        u.Meldungen.clear();
        EXPECT_TRUE(tue(dok)) << Utf8(u.Titel());
        for (const auto& m : u.Meldungen) {
            EXPECT_EQ(m.typ & 0xF, static_cast<unsigned>(MB_YESNO)) << Utf8(m.titel + L": " + m.text);
        }
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
        ASSERT_EQ(dok.OnSpeichernDokument(nullptr), 1) << Utf8(Text(dok.GetSpeicherGrund()));
        gebucht = abdruck(dok);
        dok.OnCloseDokument();
    }
    Dok wieder(&u);
    ASSERT_EQ(wieder.OnOpenDokument(pfad.c_str()), 1) << Utf8(u.Titel());
    EXPECT_EQ(abdruck(wieder), gebucht);
}

// Die Bytes einer Datei von Hand, wie das Archiv sie schreibt (für ältere Versionen einer Dateiart):
// int32, int64, bool als ein Byte, ein Rechteck aus vier float, Texte in UTF-16LE samt NUL.
struct ArchivBytes {
    std::vector<unsigned char> b;
    template <class T> ArchivBytes& Roh(T wert) {
        const auto* p = reinterpret_cast<const unsigned char*>(&wert);
        b.insert(b.end(), p, p + sizeof(T));
        return *this;
    }
    ArchivBytes& I(int v) { return Roh(v); }
    ArchivBytes& L(long long v) { return Roh(v); }
    ArchivBytes& F(bool v) { return Roh(static_cast<unsigned char>(v ? 1 : 0)); }
    ArchivBytes& R(float x = 1, float y = 2, float w = 3, float h = 4) { return Roh(Gdiplus::RectF(x, y, w, h)); }
    ArchivBytes& S(const wchar_t* t) {
        const std::vector<unsigned char> text = DateiText(t);
        b.insert(b.end(), text.begin(), text.end());
        return *this;
    }
};

// Ersetzt in daten die eine Stelle, an der alt steht, durch neu: so baut ein Test eine Datei, die der
// Schreiber so nie schriebe (etwa Zeilen in anderer Folge). false, wenn alt nicht genau einmal vorkommt.
inline bool ErsetzeEinmal(std::vector<unsigned char>& daten, const std::vector<unsigned char>& alt,
                          const std::vector<unsigned char>& neu) {
    const auto stelle = std::search(daten.begin(), daten.end(), alt.begin(), alt.end());
    if (alt.empty() || stelle == daten.end() ||
        std::search(stelle + 1, daten.end(), alt.begin(), alt.end()) != daten.end())
        return false;
    daten.insert(daten.erase(stelle, stelle + static_cast<std::ptrdiff_t>(alt.size())), neu.begin(), neu.end());
    return true;
}

// Von Hand gesetzte Stellen eines Zustands: je Paar die alten und die neuen Bytes, jedes genau einmal ersetzt.
using Flicken = std::vector<std::pair<std::vector<unsigned char>, std::vector<unsigned char>>>;

// Jede Operation auf jedem Zustand (gut mit den Flicken des Zustands), je frisch geöffnet: gebucht und
// wieder geöffnet gleich wie bei ErwarteGebuchtUndGleich.
template <class Dok, class Umgebung, class Abdruck>
void ErwarteGebuchtAufJedemZustand(const std::vector<unsigned char>& gut, const std::wstring& pfad, Umgebung& u,
                                   const std::vector<std::pair<const char*, Flicken>>& zustaende,
                                   const std::vector<std::pair<const char*, std::function<bool(Dok&)>>>& operationen,
                                   Abdruck abdruck) {
    for (const auto& [zustand, flicken] : zustaende)
        for (const auto& [operation, tue] : operationen) {
            SCOPED_TRACE(std::string(zustand) + ", " + operation);
            std::vector<unsigned char> daten = gut;
            for (const auto& [alt, neu] : flicken)
                ASSERT_TRUE(ErsetzeEinmal(daten, alt, neu));
            ErwarteGebuchtUndGleich<Dok>(daten, pfad, u, tue, abdruck);
        }
}

// Die eine Stelle in daten, an der muster steht (etwa ein Kasten, den ein Test als Merkzeichen gesetzt hat:
// von ihm aus liegen die Felder eines Satzes fest); npos, wenn es nicht genau einmal vorkommt.
inline size_t FindeEinmal(const std::vector<unsigned char>& daten, const void* muster, size_t laenge) {
    const auto* m = static_cast<const unsigned char*>(muster);
    const auto stelle = std::search(daten.begin(), daten.end(), m, m + laenge);
    if (laenge == 0 || stelle == daten.end() || std::search(stelle + 1, daten.end(), m, m + laenge) != daten.end())
        return std::string::npos;
    return static_cast<size_t>(stelle - daten.begin());
}

// Schreibt den int32 wert (breite 4) oder das Byte wert (breite 1) an stelle, wie das Archiv ihn schriebe.
inline void SetzeWert(std::vector<unsigned char>& daten, size_t stelle, int wert, int breite = 4) {
    for (int b = 0; b < breite; ++b)
        daten.at(stelle + static_cast<size_t>(b)) =
            static_cast<unsigned char>(static_cast<unsigned>(wert) >> (8 * b));
}

// Der int32 an stelle, wie das Archiv ihn schrieb.
inline int WertBei(const std::vector<unsigned char>& daten, size_t stelle) {
    unsigned wert = 0;
    for (int b = 3; b >= 0; --b)
        wert = (wert << 8) | daten.at(stelle + static_cast<size_t>(b));
    return static_cast<int>(wert);
}

// Die größte einzelne Anforderung über new/new[] seit dem letzten Aufruf (und setzt sie zurück).
size_t GroessteAnforderung();

} // namespace kvtest
