// ImageListenSpeicher: die Logo-Bilderlisten des Rechners. Jede Liste ist eine Datei "<Name>.iml" im
// Datenordner (der Name als Text, dann die Bildliste im Stromformat der Common Controls) und gehört allen
// Benutzern und allen laufenden Instanzen. Im Speicher liegen die Listen in Ladereihenfolge; ihr Index ist
// ihre Stelle, und Teilnehmer verweisen mit Listenname und Bildnummer darauf.
//
// Laden, Speichern und Löschen nehmen die beiden Sperren des Datenordners (erst den Mutex, dann den
// kritischen Abschnitt), jeweils nur für diesen einen Schritt und mit begrenzter Wartezeit. Gespeichert wird nur mit gehaltenem Mutex und immer erst in eine Nebendatei, die dann die
// alte ersetzt: ein abgebrochenes Speichern lässt die alte Liste stehen. Eine Liste, deren Bilder sich
// nicht lesen ließen, wird nie zurückgeschrieben, sonst wäre die Datei danach leer. Listennamen werden
// zu Dateinamen; Namen, die aus dem Datenordner führen oder ein Gerät nennen, nimmt der Speicher nicht.
//
// Den Datenordner und die Sperren reicht der Programmstart herein; so arbeiten Tests in einem Temp-Ordner.
#pragma once

#include "app/shell/records/KleineDaten.h"

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvStringW.h"

#include <memory>
#include <vector>

class KvImageList;

class ImageListenSpeicher {
public:
    // Eigenschaften jeder neuen Liste: 24 x 24 Pixel, 32 Bit Farbe ohne Maske, wächst um 400.
    static constexpr int IconGroesse = 24;
    static constexpr int Zuwachs = 400;
    static constexpr int MaxNamensLaenge = 4096;

    // Ergebnis von NeueListe.
    enum class Neu { Angelegt, KeinName, Doppelt, Unerlaubt };
    // Ergebnis von Speichere.
    enum class Gespeichert { Alle, Teilweise, Nichts };

    ImageListenSpeicher() = default;
    ~ImageListenSpeicher();
    ImageListenSpeicher(const ImageListenSpeicher&) = delete;
    ImageListenSpeicher& operator=(const ImageListenSpeicher&) = delete;

    // Datenordner mit "\" am Ende; die Sperren dürfen fehlen (null).
    void SetOrdner(const wchar_t* ordner) { m_Ordner = ordner ? ordner : L""; }
    void SetSperren(HANDLE mutex, CRITICAL_SECTION* abschnitt) {
        m_Mutex = mutex;
        m_pAbschnitt = abschnitt;
    }

    // Verwirft alle Listen und lädt jede "*.iml" des Datenordners. Unlesbare Dateien und Dateien ohne Namen
    // werden übersprungen, unlesbare Bilder ergeben eine leere, gesperrte Liste; GetMeldung nennt beide.
    // false ohne Datenordner oder wenn eine andere Instanz den Ordner zu lange sperrt (GetMeldung sagt es);
    // die Listen bleiben dann, wie sie waren.
    bool Lade();
    // Schreibt jede Liste in ihre Datei. Nichts, wenn der Mutex in 2000 ms nicht zu haben ist oder der
    // Datenordner fehlt; Teilweise, wenn einzelne Listen nicht geschrieben wurden (GetMeldung nennt sie).
    Gespeichert Speichere();
    Neu NeueListe(const wchar_t* name);
    // Löscht Liste n und ihre Datei (eine fehlende Datei ist kein Fehler). false, wenn es die Liste nicht
    // gibt oder der Mutex in 2000 ms nicht zu haben ist (GetMeldung sagt es; die Liste bleibt).
    bool LoescheListe(int n);

    // Hängt die Bitmap an Liste n; die neue Bildnummer oder -1.
    int FuegeIconHinzu(int n, HBITMAP bild);
    bool ErsetzeIcon(int n, int i, HBITMAP bild);
    // Zeichnet Bild i der Liste n in 24 x 24 Pixeln mit der linken oberen Ecke bei (x, y).
    void ZeichneIcon(int n, int i, HDC dc, int x, int y) const;

    int GetAnzahl() const { return static_cast<int>(m_Listen.size()); }
    // -1, wenn es Liste n nicht gibt.
    int GetAnzahlIcons(int n) const;
    KvImageList* GetListe(int n) const;
    // Die erste Liste mit genau diesem Namen; -1, wenn keine so heißt.
    int Finde(const wchar_t* name) const;
    KvStringW GetName(int n) const;
    // Die Bilder der Liste ließen sich nicht lesen: sie bleibt leer und wird nicht geschrieben.
    bool IstBeschaedigt(int n) const;

    // Was beim letzten Laden oder Speichern nicht ging, für den Benutzer; leer, wenn alles ging.
    const KvStringW& GetMeldung() const { return m_Meldung; }

    // Ein Name, der als Dateiname im Datenordner bleibt: nicht leer, ohne Pfadzeichen, Steuerzeichen und
    // Doppelpunkt, kein Gerätename (CON, NUL, COM1 ...), kurz genug für einen Pfad.
    static bool IstErlaubterName(const wchar_t* name);

private:
    struct Eintrag {
        IMGLST Satz;
        // Satz.pBildliste zeigt nur auf die Liste; sie gehört hier.
        std::unique_ptr<KvImageList> Liste;
        bool Beschaedigt = false;
    };

    bool IstGueltig(int n) const { return n >= 0 && n < GetAnzahl() && m_Listen[n].Satz.pBildliste; }
    KvStringW Pfad(const KvStringW& name) const;
    void LadeDatei(const KvStringW& dateiName);
    bool SchreibeListe(const Eintrag& eintrag);
    void GibFrei(Eintrag& eintrag);
    void Merke(const KvStringW& zeile);

    KvStringW m_Ordner;
    HANDLE m_Mutex = nullptr;
    CRITICAL_SECTION* m_pAbschnitt = nullptr;
    std::vector<Eintrag> m_Listen;
    KvStringW m_Meldung;
};
