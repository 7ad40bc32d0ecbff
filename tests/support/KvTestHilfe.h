// Hilfen für alle Testprogramme: Meldungsfenster und Dialoge, die der geprüfte Code öffnet, werden
// sofort geschlossen und mitgeschrieben (kein Test blockiert), dazu Temp-Ordner und Bildschirmfotos. Die
// Fotos zum Anschauen entstehen nur mit KV_BILDER=1 in der Umgebung; sonst kostet ein Test, der eines
// machen würde, nichts dafür.
#pragma once

#include "gantrel/base/KvBasis.h"

class KvStringW;
class KvStringA;

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace kvtest {

struct DialogEintrag {
    std::wstring titel;
    std::wstring text;   // Texte der Static-Kinder, mit '\n' verbunden
    HWND besitzer;       // das Fenster, dem der Dialog gehört (null: keines)
};

// Alle seit dem letzten LeereDialoge() geöffneten Dialoge dieses Threads.
const std::vector<DialogEintrag>& Dialoge();
void LeereDialoge();

// Die nächsten Dialoge werden mit diesen Knöpfen beendet (IDOK, IDYES, ...), der Reihe nach; 0 lässt
// einen Dialog offen (der Test führt ihn selbst). Ohne Vorgabe: IDCANCEL, falls vorhanden, sonst IDNO,
// sonst IDOK.
void AntworteMit(int knopf);
// Der nächste Dialog reiht sich wie bei AntworteMit ein, bleibt aber offen: sobald seine eigene
// Nachrichtenschleife läuft, führen ihn `schritte` (Felder setzen, Knöpfe drücken, ihn beenden). Öffnen
// die Schritte selbst Meldungen, gelten für diese die nächsten Einträge der Folge.
void FuehreDialog(std::function<void(HWND)> schritte);

// Führt `schritte` einmal aus, sobald eine Nachrichtenschleife dieses Threads läuft (über einen Zeitgeber
// des Threads): für Fenster mit eigener Schleife, die keine Dialoge sind (etwa den Logo-Editor).
void InSchleife(std::function<void()> schritte);

// Wie FuehreDialog für das nächste Fenster der Klasse `klasse`, das aktiv wird, auch wenn es kein Dialog
// ist (etwa der Einstellungsrahmen mit seiner eigenen Schleife); die Schritte laufen in dessen Schleife.
void FuehreFenster(const wchar_t* klasse, std::function<void(HWND)> schritte);

// Wie FuehreFenster für das nächste Fenster der Klasse, das entsteht, auch wenn es nie aktiv wird (etwa das
// Wartefenster); die Schritte laufen, sobald es sichtbar ist, in der Schleife, die dann läuft.
void FuehreNeuesFenster(const wchar_t* klasse, std::function<void(HWND)> schritte);

// Das nächste Fenster der Klasse `klasse` (mit Kindkennung `id`, wenn id nicht -1 ist), das dieser Thread
// anlegt, entsteht nicht: CreateWindow scheitert, ein modaler Dialog ("#32770") endet mit -1. Für Proben,
// wie der Code mit einem Fenster umgeht, das nicht aufgeht.
void VerweigereFenster(const wchar_t* klasse, long long id = -1);

// Hängt den Wächter an den aufrufenden Thread (der Testhauptthread hat ihn schon).
void WaechterAnThread();

// Ein leerer Ordner unter %TEMP%, der mit dem Objekt wieder verschwindet.
class TempOrdner {
public:
    TempOrdner();
    ~TempOrdner();
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;
    const std::wstring& Pfad() const { return m_Pfad; }
    std::wstring Datei(const wchar_t* name) const { return m_Pfad + L"\\" + name; }
private:
    std::wstring m_Pfad;
};

// Liest eine Datei ganz; leer, wenn sie fehlt.
std::vector<unsigned char> LeseDatei(const std::wstring& pfad);
bool SchreibeDatei(const std::wstring& pfad, const void* daten, size_t groesse);
// Die Bytes einer RCDATA-Ressource id des Testprogramms (eingebettete Vorlagen); leer, wenn es sie nicht gibt.
std::vector<unsigned char> Ressource(int id);
// Ein Text, wie das Archiv ihn schreibt: UTF-16LE samt abschließender NUL.
std::vector<unsigned char> DateiText(const wchar_t* text);

// Ob Bildschirmfotos zum Anschauen gewünscht sind (KV_BILDER=1). Ohne tun die drei Speichere...Png nichts,
// kein PrintWindow, kein BitBlt, keine Datei, und melden Erfolg: geprüft wird an ihnen nichts.
bool BilderGewuenscht();
// Fenster über PrintWindow als PNG sichern (zum Anschauen von Zeichnungen).
bool SpeichereFensterPng(HWND hwnd, const std::wstring& pfad);
// Was im Fenster zu sehen ist, samt Kindfenstern, als PNG sichern (PrintWindow zeichnet unter Wine
// die Kindfenster nicht mit). Das Fenster muss sichtbar und unverdeckt sein.
bool SpeichereBildschirmPng(HWND hwnd, const std::wstring& pfad);
// Ablage für Bildschirmfotos zum Anschauen: bilder\<name> im Arbeitsordner (build/bin).
std::wstring BildDatei(const wchar_t* name);
// Eine Bitmap (DDB oder DIB) als PNG sichern, zum Anschauen.
bool SpeichereBitmapPng(HBITMAP bitmap, const std::wstring& pfad);
// Dasselbe immer, auch ohne KV_BILDER: für PNG-Dateien, die ein Test braucht (etwa als Eingabe).
bool SchreibeBitmapPng(HBITMAP bitmap, const std::wstring& pfad);

// Der Text eines Strings zum Vergleichen in gtest ("" ohne Puffer): zwei leere KvStringW sind mit
// ihrem eigenen == nicht gleich.
std::wstring Text(const KvStringW& s);
std::string Text(const KvStringA& s);

// Der Text eines Fensters: sein Titel, bei Steuerelementen ihr Inhalt (Eingabefeld, Knopf, Statik).
std::wstring FensterTitel(HWND hwnd);

// Die Texte einer Liste von Strings: ein std::vector oder ein KvArray.
template <class Liste> std::vector<std::wstring> Texte(const Liste& liste) {
    std::vector<std::wstring> texte;
    if constexpr (requires { liste.size(); }) {
        for (const auto& s : liste)
            texte.push_back(Text(s));
    } else {
        for (long long i = 0; i < liste.GetAnzahlElemente(); ++i)
            texte.push_back(Text(liste[i]));
    }
    return texte;
}

// UTF-8 für Meldungen von gtest.
std::string Utf8(const std::wstring& text);

// Eine Umgebungsvariable; leer, wenn sie fehlt.
std::wstring Umgebung(const wchar_t* name);

// Eine Uhrzeit für Dokumente mit fester Uhr (Laufmarken, Abgleich); Wochentag und Sekunden bleiben 0.
SYSTEMTIME Uhrzeit(int jahr, int monat, int tag, int stunde = 12, int minute = 0);

// Windows-Pfad einer Datei oder eines Ordners unter den öffentlichen Echtdaten (KV_REALDATA, ein
// Unix-Pfad); leer, wenn die Variable fehlt oder es den Pfad nicht gibt. Tests rufen dann KV_FEHLT.
std::wstring Realdaten(const wchar_t* teilpfad);

// Läuft der Test im Lauf, der zählt (CI=true)? Dort darf ihm nichts fehlen.
bool ImCi();

// Die drei Folgen der Tests, ob ein Stand an der Folge der Eingaben hängt: jeweils das erste oder das letzte der
// gerade eintragbaren Spiele (in Planfolge gegeben) oder ein zufälliges mit der Saat aus zufall; in der
// zufälligen trägt der Test auch erst ein anderes Ergebnis ein und ändert es dann (aendern).
template <class T> struct Eingabefolge {
    const char* name;
    bool aendern;
    std::function<T(const std::vector<T>&)> waehle;
};
template <class T> std::vector<Eingabefolge<T>> Eingabefolgen(std::mt19937& zufall) {
    return {{"Planfolge", false, [](const std::vector<T>& v) { return v.front(); }},
            {"rückwärts", false, [](const std::vector<T>& v) { return v.back(); }},
            {"gemischt", true, [&zufall](const std::vector<T>& v) {
                 return v[std::uniform_int_distribution<size_t>(0, v.size() - 1)(zufall)];
             }}};
}

} // namespace kvtest

// Für Tests, denen Echtdaten oder ein Testserver fehlen: sonst überspringt sich der Test, unter CI=true
// scheitert er, damit ein fehlender Teil nicht als grüner Lauf durchgeht. Beendet den Test wie GTEST_SKIP.
#define KV_FEHLT(grund)                                                                                      \
    return GTEST_MESSAGE_(grund, ::kvtest::ImCi() ? ::testing::TestPartResult::kFatalFailure                  \
                                                  : ::testing::TestPartResult::kSkip)
