// Hilfen für Tests mit echten Steuerelementen: ein Elternfenster, das die Meldungen seiner Kinder
// mitschreibt (WM_COMMAND, WM_NOTIFY, Rollbalken, selbst gezeichnete Knöpfe) und einen Test auf eine
// Meldung antworten lässt, ein Spion, der die Nachrichten an ein Fenster mitschreibt, Klicks als
// Nachrichten und das Abarbeiten der Nachrichten ohne feste Wartezeit. Dazu Proben, ob ein Fenster während
// langer Arbeit Nachrichten holt, und ein Aufpasser, der ein Warten beendet, das keine Grenze beendet.
#pragma once

#include "gantrel/base/MemZeichenDC.h"
#include "gantrel/window/CFenster.h"
#include "gantrel/window/KvDateiWahl.h"
#include "gantrel/window/KvFensterListe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace kvtest {

// Was ein Elternfenster von seinen Kindern hörte. Für WM_COMMAND und WM_NOTIFY trägt `code` den
// Meldecode, für WM_HSCROLL und WM_VSCROLL die Anforderung, für WM_DRAWITEM den Zustand (itemState).
struct Meldung {
    unsigned int nachricht;
    unsigned long long id;
    unsigned int code;
    HWND von;
};

class ElternFenster : public CFenster {
public:
    ElternFenster() = default;
    ~ElternFenster() override;

    // Ein Popup ohne Rahmen an (40, 40) mit Client-Fläche breite x hoehe; initialisiert dabei die
    // Common Controls. Unsichtbar genügt es für Meldungen und Nachrichten. Sichtbar (für die Maus und
    // Bildschirmfotos) liegt es ganz oben und wird ohne Aktivierung gezeigt: ein aktives Fenster zu
    // zerstören kostet unter Wine ohne Fenstermanager jedes Mal zwei Sekunden.
    bool Anlegen(int breite = 600, int hoehe = 400, bool sichtbar = false);

    std::vector<Meldung> meldungen;
    // Wird während WM_NOTIFY gerufen, bevor die Meldung zurückgeht (etwa um eine Größe einzutragen).
    std::function<void(NMHDR*)> beiNotify;

    // Wie oft `code` in einer Meldung dieser Art kam.
    int Anzahl(unsigned int nachricht, unsigned int code) const;
    // Notify-Codes in der Reihenfolge des Eintreffens.
    std::vector<unsigned int> NotifyCodes() const;
    // Selbst gezeichnete Knöpfe: gedrückt rot, sonst blau.
    static constexpr COLORREF Gedrueckt = RGB(255, 0, 0);
    static constexpr COLORREF Normal = RGB(0, 0, 255);

    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) override;
    long long OnHScroll(int anforderung, int position, HWND rollbalken) override;
    long long OnVScroll(int anforderung, int position, HWND rollbalken) override;
    long long OnDrawItem(unsigned long long id, DRAWITEMSTRUCT* dis) override;
};

// Ein Fenster (CFenster oder eine Ableitung), das sich ganz in seiner Farbe malt und die Befehle
// mitschreibt, die es bekommt: zeigt auf Bildschirmfotos, wo es liegt, und ob Befehle ankommen.
template <class Basis> class FarbFenster : public Basis {
public:
    explicit FarbFenster(COLORREF f) : farbe(f) {}
    COLORREF farbe;
    std::vector<int> befehle;

    long long WM_Paint(HWND) override {
        PaintDC dc(static_cast<HWND>(*this));
        KvRect r = CFenster::GetClientRect();
        dc.FillRect(&r, farbe);
        return 0;
    }
    long long OnCommand(int id, int, HWND) override {
        befehle.push_back(id);
        return 0;
    }
};

// Vorrichtung der Steuerelement-Tests: ein sichtbares Elternfenster, das die Maus treffen kann.
class MitEltern : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(eltern.Anlegen(400, 300, true)); }
    ElternFenster eltern;
};

// Vorrichtung der Dialogtests: ein unsichtbares Besitzerfenster. Fuehre lässt einen modalen Dialog von den
// Schritten führen und gibt zurück, was DoModal ergab; Meldungen nennt die Titel der Fenster, die seit dem
// Start des Dialogs aufgingen (ab 1: ohne den Dialog selbst).
class MitDialog : public ::testing::Test {
protected:
    void SetUp() override {
        LeereDialoge();
        ASSERT_TRUE(eltern.Anlegen());
    }
    void TearDown() override { LeereDialoge(); }

    template <class Dialog> INT_PTR Fuehre(Dialog& dialog, std::function<void(HWND)> schritte) {
        LeereDialoge();
        FuehreDialog(std::move(schritte));
        return dialog.DoModal(eltern);
    }
    static std::vector<std::wstring> Meldungen(size_t ab = 1);

    ElternFenster eltern;
};

// Eine Auswahlliste (Listenfeld, Kombinationsfeld) mit mindestens zwei Einträgen: der Pfeil nach unten
// wählt von Eintrag 0 den Eintrag 1 und meldet das genau einmal mit `code` und `id` beim Elternfenster.
template <class Liste>
void PruefeAuswahlPerTaste(Liste& liste, ElternFenster& eltern, unsigned int code, unsigned long long id) {
    liste.SetCurSel(0);
    eltern.meldungen.clear();
    ::SendMessageW(liste, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(liste.GetCurSel(), 1);
    EXPECT_EQ(eltern.Anzahl(WM_COMMAND, code), 1);
    ASSERT_FALSE(eltern.meldungen.empty());
    EXPECT_EQ(eltern.meldungen.back().id, id);
}

// Schreibt jede Nachricht an ein Fenster mit, solange das Objekt lebt (als Unterklasse, die zuletzt
// angebrachte sieht sie zuerst): zeigt, ob eine Hülle überhaupt sendet und mit welchen Parametern.
// `beiNachricht` kann Sätze lesen, auf die lParam nur während der Nachricht zeigt.
class Spion {
public:
    struct Eintrag {
        unsigned int nachricht;
        WPARAM wParam;
        LPARAM lParam;
    };
    explicit Spion(HWND hwnd);
    ~Spion();
    Spion(const Spion&) = delete;
    Spion& operator=(const Spion&) = delete;

    std::vector<Eintrag> eintraege;
    std::function<void(unsigned int, WPARAM, LPARAM)> beiNachricht;
    // Antwortet an Stelle des Fensters, wenn es true gibt: für Nachrichten, die Wine nicht kennt.
    std::function<bool(unsigned int, WPARAM, LPARAM, LRESULT&)> antworte;
    // Die erste beziehungsweise letzte Nachricht dieser Art, oder null.
    const Eintrag* Finde(unsigned int nachricht) const;
    const Eintrag* Letzte(unsigned int nachricht) const;
    // Nachrichten ab WM_USER (die Steuerelement-Nachrichten).
    int AnzahlEigene() const;

private:
    static LRESULT CALLBACK Prozedur(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR kennung, DWORD_PTR daten);
    HWND m_hWnd;
};

// Beantwortet, solange das Objekt lebt, jede Dateiwahl des Programms (KvXWaehleDatei) ohne Dialog: mit
// den vorgegebenen Pfaden der Reihe nach, ein leerer oder keiner mehr heißt Abbruch. Schreibt die
// Anfragen mit.
class DateiWahlVorgabe : public KvDateiWahl {
public:
    struct Anfrage {
        bool speichern;
        HWND besitzer;
        std::vector<std::wstring> typen; // Anzeigetext und Muster im Wechsel
        std::wstring endung, titel, dateiname, ordner;
    };
    DateiWahlVorgabe();
    ~DateiWahlVorgabe() override;
    DateiWahlVorgabe(const DateiWahlVorgabe&) = delete;
    DateiWahlVorgabe& operator=(const DateiWahlVorgabe&) = delete;

    std::deque<std::wstring> antworten;
    std::vector<Anfrage> anfragen;
    bool Waehle(const KvDateiAnfrage& anfrage, KvStringW& pfad) override;

private:
    KvDateiWahl* m_pVorher;
};

// Ein Klick mit der linken Taste an (x, y) im Client-Bereich, als Nachrichten an das Fenster.
void Klicke(HWND hwnd, int x, int y);

// Ein Rechtsklick an (x, y), dessen Kontextmenü sich öffnet und wie nach der Wahl von `befehl` schließt:
// das Menü wird beendet und der Befehl kommt als WM_COMMAND beim Fenster an. false: es ging keines auf.
bool WaehleKontextBefehl(HWND hwnd, int x, int y, int befehl);

// ---- Dialoge führen, wie es ein Benutzer täte
using Schritte = std::function<void(HWND)>;
// Das Eingabefeld im Innern eines Kombinationsfelds mit Eingabe.
constexpr int KombiEingabe = 1001;

// Drückt einen Knopf des Dialogs (Optionsfelder und Kästchen schalten dabei um; ein gesperrter
// Druckknopf tut nichts).
void Druecke(HWND dialog, int id);
// Trägt die Fensterklasse der Ansichten ("ZiDezedirAnsicht") ein, wie es der Programmstart tut: für Fenster,
// die ein Dokument ohne Programm öffnet (Teiltabellen).
void RegistriereAnsichtsklasse();
// Der nächste Dialog (seine Folge beginnt neu) zeigt nur: zahl bekommt die Zahl der Einträge seiner Liste
// listeId, dann schließt er wie über den Schließknopf. Für Operationen, die einen Dialog selbst öffnen.
void ZaehleUndSchliesse(int listeId, long long& zahl);
// Wie Druecke, aber ohne danach Nachrichten abzuarbeiten: für Knöpfe, die eine eigene Schleife mit
// WM_QUIT beenden (etwa den Einstellungsrahmen); PumpeNachrichten nähme ihr die WM_QUIT weg.
void DrueckeZumEnde(HWND dialog, int id);
// Ersetzt den Text eines Eingabefelds Zeichen für Zeichen wie getippt: Zahlenfelder und Längengrenzen
// wirken, jedes Zeichen meldet EN_CHANGE.
void Tippe(HWND dialog, int id, const wchar_t* text);
// Tippt wie auf der Tastatur in das Steuerelement mit dem Fokus, über den Dialogmanager wie die Schleife
// eines modalen Dialogs: '\t' ist die Tab-Taste, '\r' die Eingabetaste, alles andere ein Zeichen.
void TippeTasten(HWND dialog, const wchar_t* tasten);
// Setzt den Text auf einmal (wie Einfügen); auch Zeichen, die ein Zahlenfeld beim Tippen ablehnt.
void SetzeText(HWND dialog, int id, const wchar_t* text);
std::wstring Text(HWND dialog, int id);
// Die Texte eines Listen- oder Kombinationsfelds über seine Nachrichten für Anzahl, Textlänge und Text.
std::vector<std::wstring> ListenTexte(HWND liste, UINT anzahl, UINT laenge, UINT text);
// Die Einträge des Listen- oder Kombinationsfelds `id` (nach seiner Fensterklasse), mit `mitDaten` als
// "Text#Daten".
std::vector<std::wstring> Eintraege(HWND dialog, int id, bool mitDaten = false);
// Der Text des gewählten Eintrags eines Kombinationsfelds; ohne Wahl KeineWahl, damit ein gewählter leerer
// Eintrag sich davon unterscheidet.
inline constexpr const wchar_t* KeineWahl = L"-";
std::wstring Gewaehlt(HWND dialog, int id);
// Wählt in einem Kombinationsfeld des Dialogs den Eintrag, der genau so heißt, und meldet den Wechsel wie
// eine Wahl mit der Maus (CBN_SELCHANGE); false, wenn es den Eintrag nicht gibt.
bool WaehleEintrag(HWND dialog, int id, const wchar_t* text);
bool IstAn(HWND dialog, int id);
// Führt `tat` aus und meldet, ob `feld` dabei den Fokus bekam (WM_SETFOCUS). Anders als GetFocus() danach
// hält das auch, wenn das Fenster eines gleichzeitig laufenden Tests den Dialog inzwischen deaktiviert hat.
bool BekommtFokus(HWND feld, const std::function<void()>& tat);
// Öffnet mit `oeffne` einen Dialog, merkt sich, ob seine Bildfelder heim und gast ein Bitmap zeigen, und
// bricht ihn ab.
struct Bilder {
    bool heim = false;
    bool gast = false;
};
Bilder ZeigtBilder(int heim, int gast, const std::function<void()>& oeffne);
// Klickt mitten in eine Zeile eines Listenfelds oder einer Listenansicht.
void KlickeZeile(HWND liste, int zeile);

// Prüft aus einem eigenen Thread, solange das Objekt lebt, ob ein Fenster während langer Arbeit Nachrichten
// holt: reihum eine Probe, das ist eine Nachricht, die es beantwortet, und ein Neuzeichnen des ganzen
// Client-Bereichs. Ob die Arbeit gerade läuft, sagt `waehrend`, gefragt im Thread des Fensters, wenn er die
// Probe beantwortet und wenn er zeichnet. Gemessen wird keine Zeit: ein Fenster, das erst nach der Arbeit
// wieder Nachrichten holt, beantwortet während der Arbeit keine Probe, wie schnell die Maschine auch ist.
class AntwortMesser {
public:
    AntwortMesser(HWND hwnd, std::function<bool()> waehrend);
    ~AntwortMesser();
    AntwortMesser(const AntwortMesser&) = delete;
    AntwortMesser& operator=(const AntwortMesser&) = delete;

    // Beendet die Messung (auch der Destruktor tut es); danach stehen die Zahlen fest.
    void Halte();
    // Proben, die das Fenster beantwortet und gezeichnet hat: alle, und die ganz während der Arbeit.
    int Proben() const { return m_Proben; }
    int ProbenWaehrend() const { return m_ProbenWaehrend; }

private:
    static DWORD WINAPI Laufe(void* p);
    static LRESULT CALLBACK Prozedur(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR kennung, DWORD_PTR daten);
    HWND m_hWnd;
    std::function<bool()> m_Waehrend;
    UINT m_Probe;
    HANDLE m_Halt;
    HANDLE m_Faden;
    std::atomic<int> m_Proben{0};
    std::atomic<int> m_ProbenWaehrend{0};
    std::atomic<int> m_ZeichnenWaehrend{0};
};

// Das gemessene Fenster beantwortete und zeichnete mindestens `proben` Proben, während die Arbeit lief.
// Begrenzt eine Frist des Programms die Arbeit, bleibt die Zahl klein: mehr verlangte eine schnelle Maschine.
void ErwarteFluessig(const AntwortMesser& messer, int proben);

// Das oberste Fenster dieses Threads mit Klasse (nullptr: jede) und Titel, sonst null. FindWindowW sähe auch
// die Fenster anderer Tests, die zur selben Zeit unter demselben Wine-Server laufen.
HWND EigenesFenster(const wchar_t* klasse, const wchar_t* titel);

// Ob dieser Thread ein sichtbares Fenster der Art T hat (ein CFenster, etwa das Wartefenster einer Arbeit).
template <class T> bool HatFenster() {
    bool da = false;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND h, LPARAM p) -> BOOL {
            if (!::IsWindowVisible(h) || !dynamic_cast<T*>(KvXFindeWinObjekt(h))) return TRUE;
            *reinterpret_cast<bool*>(p) = true;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&da));
    return da;
}

// Ein Aufpasser für Tests, die abwarten, bis eine Frist oder Grenze des Programms ein Warten beendet: dauert
// es länger als `ms`, drückt er in der Schleife dieses Threads Escape (eine WarteSchleife endet dann als
// abgebrochen). Ein Programm, das seine Grenze übersieht, hängt den Test so nicht auf, und am Ausgang des
// Wartens sieht der Test, wer es beendete; eine Zeitgrenze, an der er scheitert, ist das nicht.
class Aufpasser {
public:
    explicit Aufpasser(unsigned int ms);
    ~Aufpasser();
    Aufpasser(const Aufpasser&) = delete;
    Aufpasser& operator=(const Aufpasser&) = delete;
    bool Eingegriffen() const { return m_Eingegriffen; }

private:
    static void CALLBACK Greife(HWND, UINT, UINT_PTR zeitgeber, DWORD);
    UINT_PTR m_Zeitgeber;
    bool m_Eingegriffen = false;
};

// Arbeitet die Nachrichten des Threads ab, bis `fertig` gilt oder `ms` vergangen sind; true, wenn
// `fertig` galt.
bool WarteAuf(const std::function<bool()>& fertig, unsigned int ms = 3000);
// Arbeitet alle anstehenden Nachrichten ab (Zeitgeber, gepostete Meldungen).
void PumpeNachrichten();

// Was ein Fenster in seinen Client-Bereich zeichnet, in eine Speicher-Bitmap gezeichnet (WM_ERASEBKGND, dann
// WM_PRINTCLIENT; Steuerelemente wie Listen und Knöpfe kennen beides, Kindfenster fehlen). Anders als GetPixel auf
// dem Fenster-DC gleich, ob das Fenster gerade von einem anderen Programm auf derselben Anzeige verdeckt ist und
// sein Zeichnen dort beschnitten wurde.
class Selbstbild {
public:
    explicit Selbstbild(HWND fenster);
    ~Selbstbild();
    Selbstbild(const Selbstbild&) = delete;
    Selbstbild& operator=(const Selbstbild&) = delete;
    COLORREF Pixel(int x, int y) const { return ::GetPixel(m_Dc, x, y); }

private:
    HDC m_Dc;
    HBITMAP m_Bild;
    HGDIOBJ m_Alt;
};

} // namespace kvtest
