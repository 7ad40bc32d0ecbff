// Für Tests der Eishockeyarten: die Einstellungen einer neuen Liga (Punkte 3/2/1/2/1) und welche Spiele
// einer Best-of-Serie gebraucht werden; dazu die eines individuellen Plans, der Eishockeyrunden kennt. Nur
// für Tests unter tests/app (bindet den Programmkern ein). Am Ende die Bausteine der goldenen Dateien.
#pragma once

#include "app/shell/kinds/ModusEinstellungen.h"
#include "app/shell/records/Satz.h"

#include <string>

namespace kvtest {

// Eine Liga mit n Mannschaften, Best of 3 (Pre-Playoff) und 7 (Playoffs), Remis ohne Punkte.
inline ModusEinstellungen EishockeyLiga(int n, const wchar_t* titel = L"Liga") {
    ModusEinstellungen e;
    e.Modus = 10;
    e.AnzahlTeilnehmer = n;
    e.Titel = titel;
    e.PunkteSieg = 3;
    e.PunkteOvertimeSieg = 2;
    e.PunkteOvertimeNiederlage = 1;
    e.PunktePenaltySieg = 2;
    e.PunktePenaltyNiederlage = 1;
    e.BestOfPrePlayoff = 3;
    e.BestOfPlayoff = 7;
    return e;
}

// Eishockey-Gruppen (Modus 14): gruppen Gruppen zu je proGruppe Mannschaften.
inline ModusEinstellungen EishockeyGruppen(int gruppen, int proGruppe, const wchar_t* titel = L"Eisgruppen") {
    ModusEinstellungen e;
    e.Modus = 14;
    e.AnzahlTeilnehmer = gruppen * proGruppe;
    e.AnzahlGruppen = gruppen;
    e.TeilnehmerProGruppe = proGruppe;
    e.Titel = titel;
    return e;
}

// "1" für jedes gebrauchte Spiel der Serie, "0" sonst.
inline std::string Gebraucht(const Satz& s) {
    std::string g;
    for (long long i = 0; i < s.Spiele.GetAnzahlElemente(); ++i)
        g += s.Spiele[i].Aktiv ? '1' : '0';
    return g;
}

} // namespace kvtest

namespace kvtest {

// Ein individueller Plan im Tabellenmodus modus (0 Fußball, 1 und 2 Eishockey, 3 ohne Tabelle) mit der
// Platzierungsfolge folge; Punkte 3/1 und im Eishockey 2/1/2/1.
inline ModusEinstellungen FreierPlan(int modus, int folge = 0) {
    ModusEinstellungen e;
    e.Modus = 17;
    e.Titel = L"Frei";
    e.TabellenTyp = modus;
    e.TabellenOption = folge;
    e.PunkteSieg = 3;
    e.PunkteUnentschieden = 1;
    e.PunkteOvertimeSieg = 2;
    e.PunkteOvertimeNiederlage = 1;
    e.PunktePenaltySieg = 2;
    e.PunktePenaltyNiederlage = 1;
    return e;
}

} // namespace kvtest

#include "app/shell/records/Trefferliste.h"
#include "tests/support/KvTestHilfe.h"

#include <ctime>

namespace kvtest {

// Ein Tor mit Schütze, Seite (1 Heim, 2 Gast) und dem Stand danach.
inline Trefferliste Tor(const wchar_t* schuetze, int seite, int heim, int gast) {
    Trefferliste t;
    t.Torschuetze = schuetze;
    t.Minute = L"10";
    t.Seite = seite;
    t.StandHeim = heim;
    t.StandGast = gast;
    return t;
}

// Ein Anstoß in Kalenderwerten (Monat 1 bis 12, volles Jahr).
inline tm Anstoss(int jahr, int monat, int tag, int stunde, int minute) {
    tm z{};
    z.tm_year = jahr;
    z.tm_mon = monat;
    z.tm_mday = tag;
    z.tm_hour = stunde;
    z.tm_min = minute;
    return z;
}

// "Schütze(Verein)Treffer" je Zeile der Torschützenliste, mit Leerzeichen getrennt.
inline std::string Schuetzen(const KvArray<TlnTore>& liste) {
    std::string t;
    for (long long i = 0; i < liste.GetAnzahlElemente(); ++i) {
        t += (i ? " " : "") + Text(liste[i].Torschuetze) + "(" + Utf8(Text(liste[i].Team)) + ")" +
             std::to_string(liste[i].Treffer);
    }
    return t;
}

} // namespace kvtest

#include "app/modes/icehockey/ChlDok.h"
#include "app/modes/icehockey/EishockeyAnmeldung.h"
#include "app/resources/FolgeplanDialogeIds.h"
#include "tests/support/KvProgrammAblauf.h"

namespace kvtest {

// Eine Eishockey-Ligaphase mit n Mannschaften, Tabellentyp typ, Punkte 3/2/1/2/1 und Remis 1.
inline ModusEinstellungen Ligaphase(int n, int typ = 0) {
    ModusEinstellungen e = EishockeyLiga(n, L"CHL");
    e.Modus = ChlDok::Modus;
    e.TabellenTyp = typ;
    e.PunkteUnentschieden = 1;
    return e;
}

// Über den Rahmen (1600 x 900) eine Ligaphase mit sechs Mannschaften "T1" bis "T6", besetzten Spielen und ohne
// K.-o.-Phase (mitRunden: mit einfachen Runden für acht); null, wenn sie nicht entsteht.
inline ChlDok* LegeLigaphaseAn(TurnierFrame& rahmen, bool mitRunden = false, int tabellenTyp = 0) {
    rahmen.SetWindowPos(HWND_TOP, 0, 0, 1600, 900, SWP_SHOWWINDOW);
    ModusEinstellungen e = EishockeyLiga(6, L"Chl");
    e.Modus = eishockey::ModusLigaphase;
    e.TabellenTyp = tabellenTyp;
    LeereDialoge();
    FuehreDialog([mitRunden](HWND d) {
        Druecke(d, mitRunden ? IDC_FP_PLAN1 : IDC_FP_KEINER);
        if (mitRunden) ::SendDlgItemMessageW(d, IDC_FP_TEILNEHMER, CB_SETCURSEL, 1, 0); // "8"
        Druecke(d, IDOK);
    });
    AntworteMit(IDYES); // "Partien besetzen", nach dem Folgeplan
    auto* dok = LegeAn<ChlDok>(rahmen, e, SlotChl);
    for (int i = 0; dok && i < 6; ++i)
        if (!dok->BenenneTeilnehmer(i, KvStringW((L"T" + std::to_wstring(i + 1)).c_str()))) return nullptr;
    PumpeNachrichten();
    LeereDialoge();
    return dok;
}

} // namespace kvtest

// ---- Goldene Dateien: Mannschaften, Spiele und Tore Byte für Byte nach dem Dateiformat gebaut, nicht mit dem
// Schreiber des Programms, und nach dem Lesen Feld für Feld geprüft. Eine Reihenfolge, die Leser und Schreiber
// gemeinsam vertauschen, besteht jeden Rundweg, aber nicht diese Dateien. Der Stand aller drei Dateien: vier
// Mannschaften mit Logolisten, A–B 2:1 (ein Tor), C–D 1:0, sonst offen.
#include "app/shell/records/DelPartie.h"
#include "app/shell/records/Teilnehmer.h"
#include "tests/support/KvDateiPruefung.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <ctime>

namespace kvtest::eisgold {

struct Team {
    const wchar_t* name;
    const wchar_t* logos;
    int icon;
    int zaehler[16];
};

// Zähler: Spiele, S, OTS, PS, N, OTN, PN, Tore für, gegen, Punkte (Sieg 3), sechs weitere.
inline const Team Teams[4] = {
    {L"Adler", L"Logos Nord", 2, {1, 1, 0, 0, 0, 0, 0, 2, 1, 3}},
    {L"Haie", L"Logos Nord", 5, {1, 0, 0, 0, 1, 0, 0, 1, 2, 0}},
    {L"Pinguine", L"Logos Süd", 0, {1, 1, 0, 0, 0, 0, 0, 1, 0, 3}},
    {L"Tiger", L"Logos Süd", 7, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0}},
};
// Die Tabelle danach: Adler vor Pinguine (mehr Tore), Haie vor Tiger.
inline const int Rangfolge[4] = {0, 2, 1, 3};

struct Spiel {
    int heim, gast;
    bool fertig = false;
    int toreHeim = 0, toreGast = 0;
    int drittel[10] = {};
    bool mitTor = false; // das eine Tor des Spiels: Kane, 12. Minute, 1:0, Marke "|EM"
    int kasten = 0;      // Grundwert der fünf Kästen, damit jedes Spiel eigene hat
};

inline Spiel Fertig(int heim, int gast, int h, int g, std::initializer_list<int> drittel, bool mitTor, int kasten) {
    Spiel s{heim, gast, true, h, g};
    int i = 0;
    for (int d : drittel) s.drittel[i++] = d;
    s.mitTor = mitTor;
    s.kasten = kasten;
    return s;
}
inline Spiel Offen(int heim, int gast) {
    return Spiel{heim, gast};
}
inline const Spiel AB = Fertig(0, 1, 2, 1, {1, 0, 1, 1}, true, 100);
inline const Spiel CD = Fertig(2, 3, 1, 0, {0, 0, 1}, false, 200);

// Anstoß des ersten Spiels: Mittwoch, 1.10.2025, 19:30 (Monat 1–12, volles Jahr).
inline tm Anstoss() {
    tm t{};
    t.tm_min = 30;
    t.tm_hour = 19;
    t.tm_mday = 1;
    t.tm_mon = 10;
    t.tm_year = 2025;
    t.tm_wday = 3;
    t.tm_yday = 273;
    return t;
}

inline Gdiplus::RectF Kasten(int grund, int k) {
    const float x = static_cast<float>(grund + 10 * k);
    return Gdiplus::RectF(x, x + 1, x + 2, x + 3);
}

// Der Teilnehmerblock; listeZuerst: die Logoliste steht vor dem Namen (Rundendatei).
inline void SchreibeTeam(ArchivBytes& a, const Team& t, bool listeZuerst, bool mitZaehlern = true) {
    a.F(false).I(t.icon);
    if (listeZuerst)
        a.S(t.logos).S(t.name);
    else
        a.S(t.name).S(t.logos);
    for (int z : t.zaehler) a.I(mitZaehlern ? z : 0);
}

inline void SchreibeTore(ArchivBytes& a, const Spiel& s) {
    a.L(s.mitTor ? 1 : 0);
    if (!s.mitTor) return;
    a.F(false).F(true).F(false).R(1, 2, 3, 4).R(5, 6, 7, 8).S(L"Kane").S(L"12").I(1).I(1).I(0);
}

inline void SchreibeKaesten(ArchivBytes& a, const Spiel& s) {
    for (int k = 0; k < 5; ++k) {
        const Gdiplus::RectF r = Kasten(s.kasten, k);
        a.R(r.X, r.Y, r.Width, r.Height);
    }
}

inline void SchreibeAnstoss(ArchivBytes& a, const Spiel& s) {
    const tm t = s.mitTor ? Anstoss() : tm{};
    for (int v : {t.tm_sec, t.tm_min, t.tm_hour, t.tm_mday, t.tm_mon, t.tm_year, t.tm_wday, t.tm_yday, t.tm_isdst})
        a.I(v);
}

// Die sieben Marken; das Spiel mit Tor hat einen bekannten Anstoß.
inline void SchreibeMarken(ArchivBytes& a, const Spiel& s) {
    a.F(false).F(s.fertig).F(false).F(false).F(false).F(false).F(s.mitTor);
}

// Spielblock der Ligaphase: Stand und Sieger, Kästen, Anstoß, int32-Indizes, dann die Drittel.
inline void SchreibeLigaphasenSpiel(ArchivBytes& a, const Spiel& s) {
    SchreibeMarken(a, s);
    a.I(s.toreHeim).I(s.toreGast).I(s.fertig ? 1 : 0);
    SchreibeKaesten(a, s);
    SchreibeAnstoss(a, s);
    a.I(s.heim).I(s.gast);
    for (int d : s.drittel) a.I(d);
    SchreibeTore(a, s);
}

// Spielblock der Gruppen und Runden: die Drittel vor dem Stand, int64-Indizes, dann Kästen und Anstoß.
inline void SchreibeSpiel(ArchivBytes& a, const Spiel& s) {
    SchreibeMarken(a, s);
    for (int d : s.drittel) a.I(d);
    a.I(s.toreHeim).I(s.toreGast).I(s.fertig ? 1 : 0).L(s.heim).L(s.gast);
    SchreibeKaesten(a, s);
    SchreibeAnstoss(a, s);
    SchreibeTore(a, s);
}

inline void PruefeTeam(const Teilnehmer& t, const Team& soll, bool mitZaehlern = true) {
    SCOPED_TRACE(Utf8(soll.name));
    EXPECT_EQ(Text(t.Name), soll.name);
    EXPECT_EQ(Text(t.ImageListName), soll.logos);
    EXPECT_EQ(t.IndexIcon, soll.icon);
    for (int z = 0; z < 16; ++z) EXPECT_EQ(t.Zaehler[z], mitZaehlern ? soll.zaehler[z] : 0) << z;
}

inline void PruefeSpiel(const DelPartie& p, const Spiel& s, const Teilnehmer* teams) {
    SCOPED_TRACE(std::to_string(s.heim) + "-" + std::to_string(s.gast));
    EXPECT_EQ(p.Heim, teams + s.heim);
    EXPECT_EQ(p.Gast, teams + s.gast);
    EXPECT_EQ(p.Fertig, s.fertig);
    EXPECT_FALSE(p.Laeuft);
    EXPECT_EQ(p.ToreHeim, s.toreHeim);
    EXPECT_EQ(p.ToreGast, s.toreGast);
    for (int d = 0; d < 10; ++d) EXPECT_EQ(p.Drittel[d], s.drittel[d]) << d;
    EXPECT_EQ(p.AnstossBekannt, s.mitTor);
    if (s.mitTor) {
        EXPECT_EQ(p.Anstoss.tm_hour, 19);
        EXPECT_EQ(p.Anstoss.tm_mon, 10);
        EXPECT_EQ(p.Anstoss.tm_year, 2025);
    }
    if (s.kasten) {
        EXPECT_EQ(p.TrefferKnopf.X, Kasten(s.kasten, 0).X);
        EXPECT_EQ(p.TrefferRechteck.X, Kasten(s.kasten, 1).X);
        EXPECT_EQ(p.Rechteck.X, Kasten(s.kasten, 2).X);
        EXPECT_EQ(p.BildRechteck1.X, Kasten(s.kasten, 3).X);
        EXPECT_EQ(p.BildRechteck2.Height, Kasten(s.kasten, 4).Height);
    }
    ASSERT_EQ(p.Treffer.GetAnzahlElemente(), s.mitTor ? 1 : 0);
    if (!s.mitTor) return;
    const Trefferliste& t = p.Treffer[0];
    EXPECT_EQ(Text(t.Torschuetze), L"Kane");
    EXPECT_EQ(Text(t.Minute), L"12");
    EXPECT_EQ(t.Seite, 1);
    EXPECT_EQ(t.StandHeim, 1);
    EXPECT_EQ(t.StandGast, 0);
    EXPECT_FALSE(t.Eigentor);
    EXPECT_TRUE(t.Elfmeter);
    EXPECT_FALSE(t.Nachspielzeit);
    EXPECT_EQ(t.ZeilenBox.X, 1.0f);
    EXPECT_EQ(t.LoeschBox.Height, 8.0f);
}

} // namespace kvtest::eisgold

// ---- Tabellen als Funktion ihrer Ergebnisse: ein Satz Ergebnisse mit Gleichständen, die Folgen, in denen
// ein Test sie einträgt, und gespeicherte Tabellenzeilen, am Schreiber vorbei rückwärts gestellt.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace kvtest {

// Ein Ergebnis zwischen den Mannschaften heim und gast (Indizes in die Teilnehmerliste).
struct EisErgebnis {
    int heim, gast;
    int toreHeim, toreGast;
    bool overtime = false;
};

// Sechs Mannschaften A bis F, alle mit 3 Punkten: A, B und C schlagen einander im Kreis (A-B, B-C, C-A je
// 3:2; mitOvertime nach Overtime, 2 und 1 Punkt, sonst regulär) und stehen gleich in Differenz und Toren; D
// und E trennt nur ihr Duell (D 2:1 E), beide mit einem 0:1 und 1:0 gegen F, das die wenigsten Tore hat.
inline std::vector<EisErgebnis> KreisUndDuell(bool mitOvertime) {
    return {{0, 1, 3, 2, mitOvertime},
            {1, 2, 3, 2, mitOvertime},
            {2, 0, 3, 2, mitOvertime},
            {3, 4, 2, 1},
            {5, 3, 1, 0},
            {4, 5, 1, 0}};
}
// Die Tabelle danach ("Platz Name|…"), von der Teilnehmerliste aus geordnet: der Kreis, von A, B, C aus
// getauscht, wo der Spätere das Duell gewann, ergibt C, A, B; dann D vor E nach ihrem Duell.
inline constexpr const wchar_t* KreisUndDuellTabelle = L"1 C|2 A|3 B|4 D|5 E|6 F";

// Der Name der Mannschaft i: "A", "B", … mit anhang ("Ab" für die zweite Gruppe).
inline KvStringW EisName(int i, const wchar_t* anhang = L"") {
    return KvStringW((std::wstring(1, static_cast<wchar_t>(L'A' + i)) + anhang).c_str());
}

// Wo ein Ergebnis im Plan steht: Liste (Spieltag, Gruppe) und Spiel des ersten Spiels seiner beiden
// Mannschaften, umgekehrt, wenn der Plan es andersherum führt; liste -1, wenn keines.
struct EisOrt {
    int liste = -1, spiel = -1;
    bool umgekehrt = false;
};
// partie(l, m): das Spiel m der Liste l oder null hinter dem letzten; team(i): die Mannschaft i.
template <class Partie, class Team>
EisOrt FindeSpiel(int listen, Partie&& partie, Team&& team, const EisErgebnis& e) {
    for (int l = 0; l < listen; ++l)
        for (int m = 0; const DelPartie* p = partie(l, m); ++m) {
            if (p->Heim == team(e.heim) && p->Gast == team(e.gast)) return {l, m, false};
            if (p->Heim == team(e.gast) && p->Gast == team(e.heim)) return {l, m, true};
        }
    return {};
}

// Die Folgen, in denen ein Test n Ergebnisse einträgt: 0 in Planfolge, 1 rückwärts, 2 gemischt (feste Saat).
inline std::vector<size_t> EingabeFolge(size_t n, int art) {
    std::vector<size_t> folge(n);
    for (size_t i = 0; i < n; ++i)
        folge[i] = i;
    if (art == 1) std::reverse(folge.begin(), folge.end());
    if (art == 2) std::shuffle(folge.begin(), folge.end(), std::mt19937(20261217));
    return folge;
}

// Die Tabelle einer Art mit GetReihe(i) als "Platz Name|…" über ihre ersten n Zeilen.
template <class Dok> std::wstring EisTabelle(const Dok& d, int n) {
    std::wstring t;
    for (int i = 0; i < n; ++i)
        t += (i ? L"|" : L"") + std::to_wstring(d.GetReihe(i)->Platz) + L" " + Text(d.GetReihe(i)->Tln->Name);
    return t;
}

// Speichert dok nach der Eingabefolge art unter pfad und schließt es: art 0 legt die Bytes fest, jede andere
// Folge muss dieselben schreiben.
template <class Dok>
void SpeichereGleich(Dok& dok, const std::wstring& pfad, int art, std::vector<unsigned char>& erste) {
    ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
    dok.OnCloseDokument();
    if (art == 0)
        erste = LeseDatei(pfad);
    else
        EXPECT_EQ(LeseDatei(pfad), erste) << "Eingabefolge " << art;
}

// Die Tabellenzeilen einer Eishockey-Datei: Abstand zweier Zeilen, Stelle und Breite ihres Verweises auf die
// Mannschaft (Liga: Marke, Platz, zwei Kästen, Farbe, int32; Ligaphase: Marke, Farbe, Platz, zehn Kästen,
// int32; Gruppen: Marke, Farbe, Platz, int64, zehn Kästen).
struct ZeilenFormat {
    size_t schritt, versatz;
    int breite;
};
inline constexpr ZeilenFormat ZeilenLiga{173, 41, 4};
inline constexpr ZeilenFormat ZeilenLigaphase{173, 169, 4};
inline constexpr ZeilenFormat ZeilenGruppe{177, 9, 8};

// Stellt in den Bytes einer gespeicherten Datei, ohne den Schreiber, Tabellenzeilen rückwärts: jeder Block
// von folge.size() Zeilen, deren Verweise der Reihe nach folge nennen, bekommt sie in umgekehrter Folge;
// Platz, Kästen und Farbe bleiben an ihrer Zeile. Ergebnis: die Zahl der umgekehrten Blöcke.
inline int KehreZeilenUm(std::vector<unsigned char>& bytes, const std::vector<long long>& folge,
                         ZeilenFormat f) {
    const size_t n = folge.size();
    const auto wert = [&](size_t stelle) {
        long long w = 0;
        if (f.breite == 4) {
            int v = 0;
            std::memcpy(&v, &bytes[stelle], 4);
            w = v;
        } else {
            std::memcpy(&w, &bytes[stelle], 8);
        }
        return w;
    };
    const auto setze = [&](size_t stelle, long long w) {
        if (f.breite == 4) {
            const int v = static_cast<int>(w);
            std::memcpy(&bytes[stelle], &v, 4);
        } else {
            std::memcpy(&bytes[stelle], &w, 8);
        }
    };
    int bloecke = 0;
    const size_t block = n > 0 ? (n - 1) * f.schritt + f.versatz + f.breite : 0;
    for (size_t anfang = 0; n > 0 && anfang + block <= bytes.size(); ++anfang) {
        bool passt = true;
        for (size_t i = 0; i < n && passt; ++i)
            passt = wert(anfang + i * f.schritt + f.versatz) == folge[i];
        if (!passt) continue;
        for (size_t i = 0; i < n; ++i)
            setze(anfang + i * f.schritt + f.versatz, folge[n - 1 - i]);
        ++bloecke;
        anfang += n * f.schritt - 1;
    }
    return bloecke;
}

} // namespace kvtest

namespace kvtest {

// Marken und Stand eines Eishockeyspiels, wie die Dateien sie schreiben: läuft, fertig, Torliste offen, Maus
// darüber, Overtime, Penalty, beim Serienspiel "gebraucht", Anstoß bekannt; bei Gruppen und Runden die zehn
// Drittelwerte (hier alle 0) vor dem Stand; dann Heim- und Gasttore. Mit ErsetzeEinmal setzt ein Test so
// einen Zustand, den der Schreiber nie schriebe, in eine gespeicherte Datei.
struct EishockeySpielBytes {
    bool Laeuft = false, Fertig = false, Overtime = false, Penalty = false;
    bool Serienspiel = false, Gebraucht = false;
    bool MitDritteln = false;
    int Heim = 0, Gast = 0;

    std::vector<unsigned char> Bytes() const {
        ArchivBytes a;
        a.F(Laeuft).F(Fertig).F(false).F(false).F(Overtime).F(Penalty);
        if (Serienspiel) a.F(Gebraucht);
        a.F(false);
        for (int i = 0; MitDritteln && i < 10; ++i)
            a.I(0);
        a.I(Heim).I(Gast);
        return a.b;
    }
};

// Öffnet daten als Datei pfad in einem frischen Dokument der Art; ein abgelehntes muss "Datei beschädigt"
// melden. pruefe sieht das angenommene Dokument an.
template <class Dok, class Umgebung, class Pruefe>
bool OeffneBytes(Umgebung& u, const std::wstring& pfad, const std::vector<unsigned char>& daten,
                 Pruefe&& pruefe) {
    EXPECT_TRUE(SchreibeDatei(pfad, daten.data(), daten.size()));
    Dok dok(&u);
    u.Meldungen.clear();
    const bool offen = dok.OnOpenDokument(pfad.c_str()) == 1;
    if (offen)
        pruefe(dok);
    else
        EXPECT_EQ(u.Titel(), L"Datei beschädigt");
    dok.OnCloseDokument();
    return offen;
}

// Eine Datei, die ein anderer Weg als der Schreiber so geschrieben hat (daten): sie öffnet in einem frischen
// Dokument der Art ohne Meldung, pruefe sieht es an (wie es zählt), gespeichert und wieder geöffnet sieht
// pruefe es noch einmal, und das zweite Speichern gibt die Bytes des ersten. false, wenn sie abgelehnt wurde.
template <class Dok, class Umgebung, class Pruefe>
bool OeffneUndSpeichereGleich(Umgebung& u, const TempOrdner& ordner, const std::vector<unsigned char>& daten,
                              Pruefe&& pruefe) {
    const std::wstring pfad = ordner.Datei(L"fremd.dat"), erste = ordner.Datei(L"erste.dat"),
                       zweite = ordner.Datei(L"zweite.dat");
    EXPECT_TRUE(SchreibeDatei(pfad, daten.data(), daten.size()));
    for (const std::wstring* lesen : {&pfad, &erste}) {
        Dok dok(&u);
        u.Meldungen.clear();
        if (dok.OnOpenDokument(lesen->c_str()) != 1) {
            ADD_FAILURE() << "abgelehnt: " << Utf8(u.Titel());
            return false;
        }
        EXPECT_TRUE(u.Meldungen.empty()) << Utf8(u.Titel());
        EXPECT_FALSE(dok.GetAenderungsStatus());
        pruefe(dok);
        const std::wstring& ziel = lesen == &pfad ? erste : zweite;
        EXPECT_EQ(dok.OnSpeichernDokument(ziel.c_str()), 1) << Utf8(Text(dok.GetSpeicherGrund()));
        dok.OnCloseDokument();
    }
    EXPECT_EQ(LeseDatei(zweite), LeseDatei(erste));
    return true;
}

} // namespace kvtest
