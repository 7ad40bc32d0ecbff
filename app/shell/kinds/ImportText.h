// Was die Textimporte aller Turnierarten gleich lesen: eine Importdatei ist UTF-16LE-Text mit
// Byte-Order-Mark, Zeilen enden mit "\r\n", "\r" oder "\n", leere Zeilen zählen nicht, Felder trennt ein
// Komma. Eine Spielzeile trägt Datum ("TT.MM.JJJJ"), Uhrzeit ("hh:mm"), Heim und Gast.
//
// Die Ansichten (std::wstring_view) zeigen in den gelesenen Text; er muss leben, solange sie gebraucht
// werden.
//
// Dazu das Gerüst jedes Zeilenimports (Import, Fuehre): die Art liest Zeile für Zeile mit ihrem Zeilenleser
// eigene Sätze, der erste Fehler hält an (Zeile und Grund der Art). Gebucht wird auf eine von zwei Weisen,
// die jeder Import nennt (Buchung): zeilenweise bucht jede gute Zeile, sobald sie gelesen und geprüft ist,
// und was vor einer falschen Zeile gebucht wurde, bleibt; die ganze Datei bucht erst, wenn jede Zeile
// stimmte, und eine falsche Datei ändert nichts.
#pragma once

#include "app/shell/records/Trefferliste.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace importtext {

struct Zeile {
    int Nummer; // ab 1, wie ein Editor sie zählt
    std::wstring_view Text;
};

std::wstring_view Trimme(std::wstring_view s, const wchar_t* menge);
bool Enthaelt(std::wstring_view s, const wchar_t* wort);
// Das Feld nr (ab 0) zwischen den Kommas; leer, wenn es so viele Felder nicht gibt.
std::wstring_view Feld(std::wstring_view zeile, int nr);
// Die Felder einer Zeile als Marken: Kommas hintereinander trennen wie eines, leere Felder gibt es nicht;
// "\r" und "\n" an den Enden der Zeile fallen weg. "A,,B,2:1" hat drei Felder.
std::vector<std::wstring_view> FelderOhneLeere(std::wstring_view zeile);
// Alles nach dem kommas-ten Komma; false, wenn die Zeile so viele nicht hat.
bool RestNach(std::wstring_view zeile, int kommas, std::wstring_view& rest);
KvStringW Text(std::wstring_view s);
KvStringW OhneKommas(std::wstring_view s);
// Wie die Standardumwandlung: führende Leerzeichen, ein Vorzeichen, Ziffern bis zum ersten anderen Zeichen.
int Zahl(std::wstring_view s);
// Nur die Ziffern des Felds zählen; keine Ziffer ist 0.
int Ziffern(std::wstring_view s);
std::wstring NurZiffern(std::wstring_view s);
KvStringW ZiffernText(std::wstring_view s);
// Die nicht leeren Zeilen des Texts.
void ZerlegeZeilen(const KvStringW& text, KvArray<Zeile>& zeilen);
// Alle Zeilen des Texts, leere eingeschlossen.
void ZerlegeAlle(const KvStringW& text, KvArray<Zeile>& zeilen);
// Die nicht leeren Zeilen und dazu die leeren, die mit "\r\n" enden: in Rundenplänen ist die leere Zeile einer
// CR-LF-Datei eine Spielzeile ohne Namen, bloße Zeilenvorschübe hintereinander zählen nicht.
void ZerlegeMitCrLfLeeren(const KvStringW& text, KvArray<Zeile>& zeilen);

// Eine Spielzeile der Pläne und Spieltage: Datum, Zeit, Heim, Gast.
struct Spielzeile {
    KvStringW Heim;
    KvStringW Gast;
    int Tag = 0, Monat = 0, Jahr = 0, Stunde = 0, Minute = 0;

    // Anstoß als einfache Kalenderwerte (Monat 1 bis 12, volles Jahr), alles andere 0.
    tm Anstoss() const;
};
// false, wenn ein Feld fehlt oder ein Name leer ist.
bool LeseSpielzeile(std::wstring_view zeile, Spielzeile& s);

// Eine Torzeile der Ergebnisdateien: Schütze, Stand Heim, Stand Gast, Minute, Eigentor, Elfmeter,
// Nachspielzeit; hinter dem Schützen zählen nur die Ziffern. Die Seite bleibt 0.
Trefferliste LeseTorzeile(std::wstring_view zeile);
// Dieselbe Torzeile aus Marken (FelderOhneLeere): ein leeres Feld zählt nicht mit, hinter zwei leeren Marken
// ist also die dritte Zahl das Eigentor; was fehlt, ist 0.
Trefferliste LeseTorzeile(const std::vector<std::wstring_view>& felder);

// Eine Zeile aus Leerzeichen, Kommas und Tabs zählt als leer.
bool LeereZeile(std::wstring_view zeile);
// Eine Zeile aus Kommas (mit Leerzeichen und Tabs dazwischen): so schreibt eine Tabellenkalkulation eine leere
// Zeile. Ganz leer ist sie nicht, und manche Arten lesen darüber hinweg, wo eine leere Zeile endet.
bool Kommazeile(std::wstring_view zeile);
// Zeilennummern aufsteigend für eine Meldung: "4, 7–9".
KvStringW ZeilenText(const std::vector<int>& nummern);
// Ein Mannschaftsname aus einem Feld: ohne Kommas, beschnitten, höchstens 32 Zeichen.
KvStringW TeamName(std::wstring_view feld);
// Alle Zeilen des Texts, leere eingeschlossen (eine leere Zeile beendet im Spielplan einen Spieltag).
std::vector<std::wstring_view> AlleZeilen(const KvStringW& text);

// Der Spielplan einer Liga: "Mannschaften,n", n Namen (ohne Kommas, beschnitten, höchstens 32 Zeichen), eine
// Überschrift, dann die Spieltage mit je bis zu n/2 Spielzeilen; eine leere Zeile beendet einen Spieltag
// früher.
struct LigaSpiel {
    int Heim, Gast; // Indizes in Teams
    tm Anstoss;
};
struct LigaPlan {
    std::vector<KvStringW> Teams;
    std::vector<std::vector<LigaSpiel>> Tage;
    // Was nicht passte: Zeile und Grund, oder (Partie ab 1) das Spiel, dessen Mannschaft es nicht gibt.
    int Zeile = 0;
    KvStringW Grund;
    int Partie = 0;
    KvStringW Heim, Gast;
};
// tage(n): die Spieltage der Art bei n Mannschaften; ohneLeerzeichen: Namen der Spiele ohne jedes Leerzeichen
// verglichen, sonst an den Enden beschnitten.
bool LeseLigaPlan(const KvStringW& text, int minTeams, int maxTeams, int (*tage)(int), bool ohneLeerzeichen,
                  LigaPlan& plan);

// ---------------------------------------------------------------- Gerüst

// Warum ein Import nicht bucht. InZeile: Zeile und Grund kommen in die Importmeldung; Gemeldet: die Art hat
// schon selbst gemeldet (eigener Titel, eigener Text); Speicher: ein Satz ließ sich nicht ablegen.
// NichtGebucht gilt auch ohne Fehler: die Zeilen, die der Import übergangen hat (kein Spiel, das sie nennen),
// und die nicht leeren, an oder hinter denen er vor dem Ende der Datei aufhörte; sonst merkte niemand, dass
// ein Teil der Datei fehlt.
struct Fehler {
    enum Art { Keiner, InZeile, Gemeldet, Speicher };
    Art Was = Keiner;
    int Zeile = 0;
    KvStringW Grund;
    std::vector<int> NichtGebucht;
};

// Die nicht leeren Zeilen einer Datei, wie ein Zeilenleser sie nimmt: Nimm geht eine Zeile weiter (auch
// mitten in einem Block, etwa den Torzeilen nach einem Ergebnis), Folgende schaut voraus, ohne zu nehmen.
// Jedes Falsch hält den ersten Fehler fest und gibt false, damit ein Leser "return l.Falsch(...)" schreibt.
class Leser {
public:
    explicit Leser(const KvArray<Zeile>& zeilen) : m_Zeilen(zeilen) {}

    bool Nimm();
    // Die Zeile abstand nach der aktuellen; null hinter dem Ende.
    const Zeile* Folgende(long long abstand = 1) const;
    // Steht wort in der folgenden Zeile (etwa "End" hinter einem Torblock), nimmt er sie: true; sonst bleibt er.
    bool NimmFolgendeMit(const wchar_t* wort);
    const Zeile& Aktuell() const { return m_Zeilen[m_Index]; }
    std::wstring_view Text() const { return Aktuell().Text; }
    // Die Nummer der aktuellen Zeile; vor der ersten 1, hinter der letzten deren Nummer.
    int Nummer() const;
    long long Index() const { return m_Index; }
    long long Anzahl() const { return m_Zeilen.GetAnzahlElemente(); }
    long long Rest() const { return Anzahl() - m_Index - 1; }

    // Die Datei endet hier ohne Fehler (etwa an einer Zeile ohne Namen); true für "return l.Beende()". Legte
    // die Zeile keinen Satz ab, ist sie selbst nicht gebucht; die nicht leeren Zeilen danach auch nicht, und
    // das Gerüst nennt sie (Fehler::NichtGebucht).
    bool Beende() {
        m_Beendet = true;
        return true;
    }
    bool Beendet() const { return m_Beendet; }
    // Die aktuelle Zeile nennt nichts, was die Art bucht (etwa ein Spiel, das es nicht gibt): sie wird
    // übergangen, ihre Sätze fallen weg, und am Ende nennt die Meldung ihre Nummer; der Import liest weiter.
    // true für "return l.Uebergehe()".
    bool Uebergehe();
    bool Uebergangen() const { return !m_Uebergangen.empty() && m_Uebergangen.back() == Nummer(); }
    const std::vector<int>& UebergangeneZeilen() const { return m_Uebergangen; }

    bool Falsch(const wchar_t* grund) { return Falsch(Nummer(), grund); }
    bool Falsch(int zeile, const wchar_t* grund);
    bool Gemeldet();
    bool OhneSpeicher();
    const Fehler& GetFehler() const { return m_Fehler; }

private:
    const KvArray<Zeile>& m_Zeilen;
    long long m_Index = -1;
    bool m_Beendet = false;
    Fehler m_Fehler;
    std::vector<int> m_Uebergangen;
};

// Ein Tor, dessen Zwischenstand der Tordialog nicht annähme (über drei Ziffern), ließe sich importieren und
// speichern, aber nicht wieder öffnen: false mit dem Grund in der Zeile des Lesers.
bool PruefeTorstand(Leser& l, const Trefferliste& tor);

// Wie ein Import bucht.
enum class Buchung {
    GanzeDatei, // erst jede Zeile prüfen, dann alle Sätze auf einmal buchen; eine falsche Zeile bucht nichts
    Zeilenweise, // jede gute Zeile gleich buchen; die erste falsche hält an, das Gebuchte davor bleibt
};

// Was eine Art in das Gerüst gibt. Kopf (wenn da) nimmt die Kopfzeilen vor den Sätzen; Lies nimmt die
// nächste Zeile (der Leser steht schon auf ihr) samt ihrem Block und legt null oder mehr Sätze ab (eine
// Überschrift wie "Spieltag 3" legt keinen ab, ändert aber, wohin die folgenden gehören). Pruefe (wenn da)
// prüft jeden Satz, solange der Leser auf seiner Zeile steht; PruefeAlle, was erst alle zusammen zeigen (nur
// beim Buchen der ganzen Datei). Buche bekommt die Sätze: der ganzen Datei alle auf einmal, nur wenn nichts
// davor scheiterte (sein Ergebnis ist das des Imports); zeilenweise die Sätze jeder Zeile, gleich nach ihrer
// Prüfung (false hält an; die Art hat dann selbst gemeldet). Ein Leser, der mitten in seinem Block scheitert
// (etwa ein Torblock ohne "End"), kann vorher selbst buchen, was die Art aus ihm behält.
// LeereZeileEndet: die erste leere Zeile beendet die Datei; sonst zählen leere Zeilen nicht. KommaZeile sagt,
// was eine Zeile nur aus Kommas tut. Endet der Import vor dem Ende der Datei, nennt er die nicht leeren
// Zeilen, die er nicht mehr las.
//
// Was eine Zeile nur aus Kommas tut: WieLeereZeile beendet die Datei, wenn leere Zeilen es tun, und geht sonst
// an Lies; Gelesen geht immer an Lies; Endet beendet die Datei; Uebersprungen zählt nicht, wie eine Zeile
// ohne Inhalt.
enum class Kommazeilen { WieLeereZeile, Gelesen, Endet, Uebersprungen };
template <class Satz> struct Import {
    Buchung Weise = Buchung::GanzeDatei;
    bool LeereZeileEndet = false;
    Kommazeilen KommaZeile = Kommazeilen::WieLeereZeile;
    bool LeereCrLfZeilen = false; // wie ZerlegeMitCrLfLeeren; die Art liest solche Zeilen selbst
    // Zeilenweise: die Tabellen zählen nach jeder Zeile neu, weil die Prüfung der nächsten von ihnen abhängen
    // darf. Eine Art, deren Prüfung nur die Spiele liest, sagt false: gezählt wird dann einmal am Ende, und
    // der Import kostet nicht je Zeile den ganzen Plan.
    bool ZaehltJeZeile = true;

    std::function<bool(Leser&)> Kopf;
    std::function<bool(Leser&, std::vector<Satz>&)> Lies;
    std::function<bool(Leser&, const Satz&)> Pruefe;
    std::function<bool(Leser&, const std::vector<Satz>&)> PruefeAlle;
    std::function<bool(std::vector<Satz>&)> Buche;
};

// Das Gerüst aus einem Importtyp der Art mit benannten Schritten: Kopf(l), Lies(l, saetze), Pruefe(l, satz),
// PruefeAlle(l, saetze) und Buche(saetze) werden die des Gerüsts, soweit er sie öffentlich hat, dazu Weise,
// LeereZeileEndet, LeereCrLfZeilen und ZaehltJeZeile, wenn er sie sagt; was er nicht hat, bleibt aus basis
// (etwa ein Zeilenleser, den mehrere Arten teilen). art muss leben, solange das Gerüst läuft.
template <class Satz, class Art> Import<Satz> Schritte(Art& art, Import<Satz> basis = {}) {
    if constexpr (requires { Art::Weise; }) basis.Weise = Art::Weise;
    if constexpr (requires { Art::LeereZeileEndet; }) basis.LeereZeileEndet = Art::LeereZeileEndet;
    if constexpr (requires { Art::LeereCrLfZeilen; }) basis.LeereCrLfZeilen = Art::LeereCrLfZeilen;
    if constexpr (requires { Art::KommaZeile; }) basis.KommaZeile = Art::KommaZeile;
    if constexpr (requires { Art::ZaehltJeZeile; }) basis.ZaehltJeZeile = Art::ZaehltJeZeile;
    if constexpr (requires(Leser& l) { art.Kopf(l); })
        basis.Kopf = [&art](Leser& l) { return art.Kopf(l); };
    if constexpr (requires(Leser& l, std::vector<Satz>& v) { art.Lies(l, v); })
        basis.Lies = [&art](Leser& l, std::vector<Satz>& v) { return art.Lies(l, v); };
    if constexpr (requires(Leser& l, const Satz& s) { art.Pruefe(l, s); })
        basis.Pruefe = [&art](Leser& l, const Satz& s) { return art.Pruefe(l, s); };
    if constexpr (requires(Leser& l, const std::vector<Satz>& v) { art.PruefeAlle(l, v); })
        basis.PruefeAlle = [&art](Leser& l, const std::vector<Satz>& v) { return art.PruefeAlle(l, v); };
    if constexpr (requires(std::vector<Satz>& v) { art.Buche(v); })
        basis.Buche = [&art](std::vector<Satz>& v) { return art.Buche(v); };
    return basis;
}
// Dasselbe für einen Importtyp, der seinen Satz nennt ("using Satz").
template <class Typ>
    requires requires { typename Typ::Satz; }
Import<typename Typ::Satz> Schritte(Typ& t) {
    return Schritte<typename Typ::Satz>(t, Import<typename Typ::Satz>{});
}

// Was mit einer Zeile vor dem Lesen geschieht: gelesen, übersprungen, oder hier endet die Datei.
enum class Vorab { Lesen, Ueberspringen, Ende };
Vorab VorDemLesen(std::wstring_view zeile, bool leereZeileEndet, Kommazeilen komma);
// Die nicht leeren Zeilen ab index (einschließlich), an die ein vorzeitig beendeter Import nicht mehr kam.
void NichtGelesen(const KvArray<Zeile>& zeilen, long long index, std::vector<int>& nummern);

// Liest die Zeilen durch imp; false mit dem ersten Fehler in f. Ganze Datei: dann wurde nichts gebucht;
// scheitert erst Buche, bleibt f leer (die Buchung meldet selbst). Zeilenweise: was vor dem Fehler stand, ist
// gebucht; gebucht sagt, ob überhaupt eine Zeile gebucht wurde. Auch wenn alles gut ging, stehen in
// f.NichtGebucht die übergangenen Zeilen und die, an die der Import nach einem vorzeitigen Ende nicht kam.
template <class Satz>
bool Fuehre(const Import<Satz>& imp, const KvArray<Zeile>& zeilen, Fehler& f, bool* gebucht = nullptr) {
    Leser l(zeilen);
    std::vector<Satz> saetze;
    const bool zeilenweise = imp.Weise == Buchung::Zeilenweise;
    if (gebucht) *gebucht = false;
    long long ende = -1; // die erste Zeile, die nach einem vorzeitigen Ende nicht mehr gelesen wurde
    bool gut = !imp.Kopf || imp.Kopf(l);
    while (gut && !l.Beendet() && l.Nimm()) {
        const Vorab vorab = VorDemLesen(l.Text(), imp.LeereZeileEndet, imp.KommaZeile);
        if (vorab == Vorab::Ueberspringen) continue;
        if (vorab == Vorab::Ende) {
            ende = l.Index() + 1;
            break;
        }
        const size_t vorher = saetze.size();
        gut = imp.Lies(l, saetze);
        for (size_t i = vorher; gut && imp.Pruefe && i < saetze.size(); ++i)
            gut = imp.Pruefe(l, saetze[i]);
        if (gut && l.Uebergangen()) saetze.resize(vorher);
        // Endet die Datei an einer Zeile, die nichts ablegte, ist sie selbst nicht gebucht.
        if (gut && l.Beendet()) ende = saetze.size() > vorher || l.Uebergangen() ? l.Index() + 1 : l.Index();
        if (!gut || !zeilenweise || saetze.empty()) continue;
        gut = imp.Buche(saetze);
        if (gebucht) *gebucht = *gebucht || gut;
        saetze.clear();
        if (!gut) {
            f = l.GetFehler();
            f.NichtGebucht = l.UebergangeneZeilen();
            return false;
        }
    }
    if (gut && !zeilenweise && imp.PruefeAlle) gut = imp.PruefeAlle(l, saetze);
    f = l.GetFehler();
    f.NichtGebucht = l.UebergangeneZeilen();
    if (!gut) {
        // Ein Leser, der false gibt, ohne zu sagen warum, ist trotzdem ein Fehler in seiner Zeile.
        if (f.Was == Fehler::Keiner) {
            l.Falsch(L"");
            f.Was = l.GetFehler().Was;
            f.Zeile = l.GetFehler().Zeile;
            f.Grund = l.GetFehler().Grund;
        }
        return false;
    }
    if (ende >= 0) NichtGelesen(zeilen, ende, f.NichtGebucht);
    return zeilenweise || imp.Buche(saetze);
}

template <class Satz>
bool Fuehre(const Import<Satz>& imp, const KvStringW& text, Fehler& f, bool* gebucht = nullptr) {
    KvArray<Zeile> zeilen;
    if (imp.LeereZeileEndet)
        ZerlegeAlle(text, zeilen);
    else if (imp.LeereCrLfZeilen)
        ZerlegeMitCrLfLeeren(text, zeilen);
    else
        ZerlegeZeilen(text, zeilen);
    return Fuehre(imp, zeilen, f, gebucht);
}

// Wie eine Importdatei gelesen wird: höchstens MaxBytes; NurCsv verlangt die Endung ".csv"; NurBom lässt
// ein erstes Zeichen, das keine Byte-Order-Mark ist, stehen.
struct Datei {
    unsigned long MaxBytes = 0;
    bool NurCsv = true;
    bool NurBom = false;
};

} // namespace importtext
