// Messung an jedem Dateiformat, das das Programm schreibt: die Turnierdatei jeder der sechzehn Arten (die
// Dateien der K.-o.-Phasen haben das Format ihrer K.-o.-Art), die Seitendatei ".fly" von Jeder gegen Jeden und
// eine Logo-Bilderliste ".iml". Jede Datei ist voll und üblich groß, gebaut nur über öffentliche Operationen;
// gemessen werden sicheres Speichern (Temp, Leeren, Ersetzen) gegen rohes Schreiben derselben Bytes samt
// Leeren (dazu die Schritte des sicheren Speicherns roh) und Öffnen (lesen, prüfen, neu zählen) gegen rohes
// Lesen derselben Bytes, im Wechsel mit dem Rohen, jede Zeit die beste mehrerer Läufe. Geprüft wird je
// Datei, dass der Plan fertig gespielt ist und dass das Geöffnete wieder dieselben Bytes schreibt.
//
// Der OpenligaDB-Plan entsteht wie im Programm aus den Abrufen einer Saison; ohne Ersatzserver
// (KV_OPENLIGA_HTTP, siehe bench/dateizeit.sh) fehlt nur diese Zeile.
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/modes/groups/GruppenTurnierDok.h"
#include "app/modes/groups/SatzGrpDok.h"
#include "app/modes/icehockey/ChlDok.h"
#include "app/modes/icehockey/EishockeyGruppeDok.h"
#include "app/modes/icehockey/EishockeyRundenDok.h"
#include "app/modes/icehockeyleague/DELDok.h"
#include "app/modes/knockout/KOTurnierDok.h"
#include "app/modes/knockout/xWeiterDoc.h"
#include "app/modes/leaguephase/CL8SPTurnierDok.h"
#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/modes/roundrobin/SatzJgJDok.h"
#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/RndHRDok.h"
#include "app/modes/rounds/SatzTurnierDok.h"
#include "app/openliga/OpenligaDok.h"
#include "app/openliga/OpenligaEinstellungen.h"
#include "app/openliga/OpenligaLigaAuswahl.h"
#include "app/shell/store/ImageListenSpeicher.h"
#include "app/shell/kinds/DateiLeser.h"
#include "bench/MessHilfe.h"
#include "bench/MessPlaene.h"
#include "gantrel/base/KvFile.h"
#include "gantrel/window/KvImageList.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using messplan::g_Abgelehnt;
using messplan::JaUmgebung;
using messplan::Name;
using messplan::Pruefe;

using messung::Bestzeit;

constexpr int Laeufe = 21;

// Eine Arbeit, die ihre Zeit selbst misst (etwa ohne Auf- und Abbau drumherum), in us.
using Gemessen = std::function<double()>;

Gemessen Ganz(const std::function<void()>& arbeit) {
    return [arbeit] { return Bestzeit(1, arbeit); };
}

// Die besten Zeiten zweier Arbeiten, im Wechsel gemessen: beide laufen unter derselben Last der Nachbarn (auf
// der geteilten Maschine schwankt sonst der Maßstab mehr als das Gemessene).
void BestzeitWechsel(int laeufe, const Gemessen& a, const Gemessen& b, double& zeitA, double& zeitB) {
    zeitA = zeitB = 1e30;
    for (int i = 0; i < laeufe; ++i) {
        zeitA = std::min(zeitA, a());
        zeitB = std::min(zeitB, b());
    }
}

Trefferliste Tor(int seite) {
    Trefferliste t;
    t.Torschuetze = L"Torschuetze";
    t.Minute = L"17";
    t.Seite = seite;
    t.StandHeim = seite == 1 ? 1 : 0;
    t.StandGast = seite == 2 ? 1 : 0;
    return t;
}

// Eine Zeile der Ausgabe und ihre Prüfung.
struct Befund {
    const char* was;
    size_t bytes = 0;
    double speichern = 0, rohGeleert = 0, oeffnen = 0, rohLesen = 0;
    double rohSicher = 0;             // die Schritte des sicheren Speicherns, roh
    double leser = -1, zaehlen = -1; // Teile des Öffnens, wo gemessen
    bool gut = false;
};

std::vector<Befund> g_Befunde;

int g_AbgelehntGemeldet = 0;

void Drucke(const Befund& b) {
    if (g_Abgelehnt != g_AbgelehntGemeldet)
        std::printf("  (%s: %d abgelehnte Operationen beim Aufbau)\n", b.was, g_Abgelehnt - g_AbgelehntGemeldet);
    g_AbgelehntGemeldet = g_Abgelehnt;
    std::printf("%-50s %8zu B  speichern %8.1f us / roh+leeren %8.1f us = %5.2f   oeffnen %7.1f us / roh %6.1f us"
                " = %5.2f  %s\n",
                b.was, b.bytes, b.speichern, b.rohGeleert, b.speichern / b.rohGeleert, b.oeffnen, b.rohLesen,
                b.oeffnen / b.rohLesen, b.gut ? "ok" : "NICHT OK");
    std::printf("  sicheres Speichern roh (Temp schreiben, leeren, ersetzen, wieder oeffnen) %.1f us: "
                "Speichern %.2f davon\n",
                b.rohSicher, b.speichern / b.rohSicher);
    if (b.leser >= 0)
        std::printf("  davon: Datei oeffnen und durch DateiLeser lesen %.1f us, neu zaehlen %.1f us, Rest (Felder "
                    "lesen, pruefen, anlegen, nach dem Oeffnen) %.1f us\n",
                    b.leser, b.zaehlen, b.oeffnen - b.leser - b.zaehlen);
    std::fflush(stdout);
}

// Was das sichere Speichern an Dateioperationen braucht, roh: die Bytes in eine Nebendatei, leeren, schließen,
// die Nebendatei ersetzt die Datei, die dann wieder offen gehalten wird (wie ein Dokument seine Datei hält).
void SchreibeRohSicher(const std::wstring& pfad, const std::vector<unsigned char>& bytes) {
    const std::wstring temp = pfad + L".tmp";
    messung::SchreibeRoh(temp, bytes, true);
    MoveFileExW(temp.c_str(), pfad.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    HANDLE h = CreateFileW(pfad.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    CloseHandle(h);
}

// Speichern gegen rohes Schreiben derselben Bytes samt Leeren, Öffnen gegen rohes Lesen, jeweils im Wechsel.
void MesseMitRoh(Befund& b, const std::vector<unsigned char>& bytes, const Gemessen& speichern,
                 const Gemessen& oeffnen) {
    const std::wstring roh = messung::TempPfad(L"datei-messung.roh");
    messung::SchreibeRoh(roh, bytes, true);
    b.bytes = bytes.size();
    BestzeitWechsel(Laeufe, speichern, Ganz([&] { messung::SchreibeRoh(roh, bytes, true); }), b.speichern,
                    b.rohGeleert);
    double nochmal = 0;
    BestzeitWechsel(Laeufe, speichern, Ganz([&] { SchreibeRohSicher(roh, bytes); }), nochmal, b.rohSicher);
    b.speichern = std::min(b.speichern, nochmal);
    std::vector<unsigned char> puffer;
    BestzeitWechsel(3 * Laeufe, oeffnen, Ganz([&] { messung::LeseRoh(roh, puffer); }), b.oeffnen, b.rohLesen);
    DeleteFileW(roh.c_str());
}

// Speichern und Öffnen einer Turnierdatei: dok schreibt pfad, ein frisches Dokument derselben Art liest
// ihn. Gut heißt: der Aufbau war fertig, jedes Öffnen gelang ohne Meldung, und das Geöffnete schreibt
// wieder dieselben Bytes.
template <class Dok>
void MesseTurnier(const char* was, Dok& dok, const wchar_t* endung, bool fertig, JaUmgebung& u) {
    Befund b;
    b.was = was;
    const std::wstring pfad = messung::TempPfad((std::wstring(L"datei-messung") + endung).c_str());
    const std::wstring wieder = messung::TempPfad((std::wstring(L"datei-messung-2") + endung).c_str());
    const bool gespeichert = dok.OnSpeichernDokument(pfad.c_str()) == 1;
    dok.OnCloseDokument();
    const std::vector<unsigned char> bytes = messung::LeseBytes(pfad);
    const int meldungen = u.Meldungen;
    bool geoeffnet = true;
    // Gemessen wird das Öffnen selbst: ein frisches Dokument vorher anlegen, das alte danach abbauen gehört
    // im Programm zu Neu und Schließen.
    MesseMitRoh(
        b, bytes,
        Ganz([&] {
            dok.OnSpeichernDokument(pfad.c_str());
            dok.OnCloseDokument();
        }),
        [&] {
            Dok gelesen(&u);
            return Bestzeit(1, [&] { geoeffnet = gelesen.OnOpenDokument(pfad.c_str()) == 1 && geoeffnet; });
        });
    // Teile des Öffnens: die Datei öffnen, wie das Dokument es tut, und ihre Bytes in Stücken eines int durch
    // den Leser holen; die eine Rechnung der Tabellen am geöffneten Dokument.
    b.leser = Bestzeit(3 * Laeufe, [&] {
        KvFile datei;
        datei.Open(pfad.c_str(), 0x202, 128);
        DateiLeser l(datei);
        int wert;
        while (l.Rest() >= sizeof wert && l.LeseBlock(&wert, sizeof wert)) {
        }
    });
    {
        Dok offen(&u);
        offen.OnOpenDokument(pfad.c_str());
        b.zaehlen = Bestzeit(3 * Laeufe, [&] { offen.AendereZusammen(aenderung::Tabelle, [] { return true; }); });
        offen.SetAenderungsStatus(0);
        offen.OnCloseDokument();
    }
    Dok gelesen(&u);
    // Das Dokument hält seine Datei exklusiv: gelesen wird sie erst nach dem Schließen.
    bool gleich = gelesen.OnOpenDokument(pfad.c_str()) == 1 && gelesen.OnSpeichernDokument(wieder.c_str()) == 1;
    gelesen.OnCloseDokument();
    gleich = gleich && messung::LeseBytes(wieder) == bytes;
    b.gut = fertig && gespeichert && geoeffnet && gleich && u.Meldungen == meldungen && !bytes.empty();
    if (!b.gut)
        std::printf("  (%s: fertig %d, gespeichert %d, geoeffnet %d, gleich %d, Meldungen %d)\n", was, fertig,
                    gespeichert, geoeffnet, gleich, u.Meldungen - meldungen);
    DeleteFileW(pfad.c_str());
    DeleteFileW(wieder.c_str());
    Drucke(b);
    g_Befunde.push_back(b);
}

// ---------------------------------------------------------------------------------------------- Arten

// Jeder gegen Jeden, 40 mit Rückrunde (1560 Spiele); danach die Seitendatei mit 40 Reitern.
void JederGegenJeden(JaUmgebung& u) {
    ModusEinstellungen e;
    e.Modus = JgJTurnierDok::ModusHinRueck;
    e.AnzahlTeilnehmer = 40;
    e.TabellenOption = 0;
    e.PunkteSieg = 3;
    e.PunkteUnentschieden = 1;
    e.Titel = L"Messung";
    KvArray<KvStringW> namen;
    for (int i = 0; i < 40; ++i)
        namen.AddElement(Name(L"Verein ", i));
    JgJTurnierDok dok(&u);
    Pruefe(dok.ErstelleNeu(e, &namen));
    dok.AendereZusammen(aenderung::Plan, [&] {
        for (int i = 0; i < dok.GetAnzahlPartien(); ++i)
            Pruefe(dok.SetzeErgebnis(dok.GetPartie(i), std::rand() % 3, std::rand() % 3, true, false));
        return true;
    });
    MesseTurnier("Jeder gegen Jeden 40, Rueckrunde (.jgj)", dok, L".jgj", dok.GetOffenePartien() == 0, u);

    // Die Seitendatei gehört zum gespeicherten Turnier: sie liegt neben seinem Pfad.
    const std::wstring pfad = messung::TempPfad(L"datei-messung-fly.jgj");
    Pruefe(dok.OnSpeichernDokument(pfad.c_str()) == 1);
    KvArray<KvStringW> reiter;
    for (int i = 0; i < 40; ++i)
        reiter.AddElement(dok.GetTeilnehmer(i)->Name);
    Befund b;
    b.was = "Seitendatei, 40 Reiter (.fly)";
    const std::wstring fly = JgJTurnierDok::SeitenDateiPfad(pfad.c_str()).getData();
    const bool geschrieben = dok.SchreibeSeitenDatei(reiter);
    const std::vector<unsigned char> bytes = messung::LeseBytes(fly);
    KvArray<Teilnehmer*> gelesen;
    MesseMitRoh(b, bytes, Ganz([&] { dok.SchreibeSeitenDatei(reiter); }),
                Ganz([&] { dok.LeseSeitenDatei(gelesen); }));
    b.gut = geschrieben && gelesen.GetAnzahlElemente() == 40 && messung::LeseBytes(fly) == bytes;
    dok.OnCloseDokument();
    DeleteFileW(fly.c_str());
    DeleteFileW(pfad.c_str());
    Drucke(b);
    g_Befunde.push_back(b);
}

// Satzmodus Jeder gegen Jeden: 16 Teilnehmer mit Rückrunde, zwei Spiele je Partie, Best of 5.
template <class Dok> void SpieleSaetze(Dok& dok, SatzJgJRundenPartie& p) {
    using St = typename Dok::Satzstand;
    for (long long k = 0; k < p.Spiele.GetAnzahlElemente(); ++k) {
        SatzJgjSpiele& spiel = p.Spiele[k];
        for (int t = 0; !spiel.Fertig && t < spiel.Saetze.GetAnzahlElemente(); ++t) {
            const bool heim = (t + k) % 2 == 0;
            Pruefe(dok.SetzeSatz(&p, &spiel, &spiel.Saetze[t], heim ? 11 : 7, heim ? 8 : 11, St::Fertig));
        }
    }
}

void SatzJederGegenJeden(JaUmgebung& u) {
    ModusEinstellungen e;
    e.Modus = SatzJgJDok::Modus;
    e.AnzahlTeilnehmer = 16;
    e.SatzBestOf = 5;
    e.SpieleProPartie = 2;
    e.Rueckrunde = true;
    e.PunkteSieg = 2;
    e.Titel = L"Messung";
    SatzJgJDok dok(&u);
    Pruefe(dok.ErstelleNeu(e));
    dok.AendereZusammen(aenderung::Plan, [&] {
        for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i)
            Pruefe(dok.BenenneTeilnehmer(dok.GetTeilnehmer(i), Name(L"Spieler ", i)));
        for (int r = 0; r < dok.GetAnzahlRunden(); ++r) {
            KvArray<SatzJgJRundenPartie>& q = dok.GetRunde(r)->Partien;
            for (long long j = 0; j < q.GetAnzahlElemente(); ++j)
                SpieleSaetze(dok, q[j]);
        }
        return true;
    });
    MesseTurnier("Satz-Jeder gegen Jeden 16, Rueckrunde, 2 Spiele Bo5", dok, L".kvt", dok.GetOffenePartien() == 0,
                 u);
}

// Doppel-K.-o. mit 128: jedes Spiel, das ein Ergebnis bekommen kann, bis keines mehr geht.
void DoppelKO(JaUmgebung& u) {
    ModusEinstellungen e;
    e.Modus = KOTurnierDok::ModusDoppelt;
    e.FeldGroesse = 128;
    e.TabellenTyp = 0;
    e.Titel = L"Messung";
    KOTurnierDok dok(&u);
    Pruefe(dok.ErstelleNeu(e));
    for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i)
        Pruefe(dok.SetTeilnehmerName(i, Name(L"Verein ", i)));
    Pruefe(dok.Starte());
    int zug = 0;
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (int i = 0; i < dok.GetAnzahlPartien(); ++i) {
            if (dok.GetPartie(i)->Fertig || !dok.KannErgebnisEintragen(i)) continue;
            const bool a = ++zug % 3 != 0;
            Pruefe(dok.TrageErgebnisEin(i, a ? 2 : 1, a ? 1 : 2) == KOTurnierDok::Eingetragen);
            weiter = true;
        }
    }
    int fertig = 0;
    for (int i = 0; i < dok.GetAnzahlPartien(); ++i)
        fertig += dok.GetPartie(i)->Fertig;
    char was[80];
    std::snprintf(was, sizeof was, "Doppel-K.-o. 128, %d Spiele (.ko)", fertig);
    MesseTurnier(was, dok, L".ko", fertig >= 254, u);
}

// xWeiter / xRaus mit 32 Teams und drei Siegen, ganz gespielt.
void XWeiter(JaUmgebung& u) {
    ModusEinstellungen e;
    e.Modus = xWeiterDoc::Modus;
    e.FeldGroesse = 32;
    e.ZweiSiege = false;
    e.TabellenTyp = 2;
    e.Titel = L"Messung";
    xWeiterDoc dok(&u);
    Pruefe(dok.ErstelleNeu(e));
    for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i)
        Pruefe(dok.BenenneTeilnehmer(i, Name(L"Team ", i)));
    int zug = 0;
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (int g = 0; g < dok.GetAnzahlGruppen(); ++g) {
            const XWeiterGruppe* gr = dok.GetGruppe(g);
            for (int m = gr->ErstePartie; m <= gr->LetztePartie; ++m) {
                XWeiterPartie* p = dok.GetPartie(m);
                for (int seite : {1, 2}) {
                    if ((seite == 1 ? p->TeamA : p->TeamB) >= 0) continue;
                    KvArray<int> frei;
                    dok.FreieMitglieder(g, frei);
                    if (frei.GetAnzahlElemente() == 0) continue;
                    KvStringW name;
                    dok.GetTeilnehmerName(frei[0], name);
                    Pruefe(dok.SetzeFeld(m, seite, name));
                }
                if (!p->Fertig && p->TeamA >= 0 && p->TeamB >= 0) {
                    const bool a = ++zug % 3 != 0;
                    Pruefe(dok.TrageErgebnisEin(m, a ? 2 : 0, a ? 0 : 2));
                    weiter = true;
                }
            }
        }
    }
    int weiterListe = 0;
    for (int i = 0; i < dok.GetAnzahlTeilnehmer() / 2; ++i)
        weiterListe += dok.GetWeiterListe()[i] >= 0;
    MesseTurnier("xWeiter 32, drei Siege (.kvt)", dok, L".kvt", weiterListe == dok.GetAnzahlTeilnehmer() / 2, u);
}

// K.-o.-Runden, ein Spiel je Paarung, 128 Teilnehmer, jedes Spiel mit Namen, Ergebnis und Tor (wie
// RundenMessung).
void Runden(JaUmgebung& u) {
    ModusEinstellungen e;
    e.FeldGroesse = 128;
    e.TabellenOption = 11;
    e.Titel = L"Messung";
    RndDok dok(&u);
    Pruefe(dok.ErstelleNeu(e));
    for (int r = 0; r < dok.GetAnzahlRunden(); ++r)
        for (int m = 0; m < dok.GetAnzahlPartien(r); ++m) {
            const KvStringW heim = Name(L"Verein ", r * 200 + 2 * m), gast = Name(L"Verein ", r * 200 + 2 * m + 1);
            if (r == 0) {
                Pruefe(dok.AddTeilnehmer(heim));
                Pruefe(dok.AddTeilnehmer(gast));
            }
            dok.SetzePlatz(r, m, 1, heim);
            dok.SetzePlatz(r, m, 2, gast);
            Pruefe(dok.FuegeTorHinzu(r, m, Tor(1)));
            Pruefe(dok.TrageErgebnisEin(r, m, 1, 0, RndEntscheidung::Normal, true) != RndDok::Abgelehnt);
        }
    int offen = 0;
    for (int r = 0; r < dok.GetAnzahlRunden(); ++r)
        for (int m = 0; m < dok.GetAnzahlPartien(r); ++m)
            offen += !dok.GetPartie(r, m)->Fertig;
    MesseTurnier("K.-o.-Runden 128, ein Spiel, je ein Tor (.rnd)", dok, L".rnd", offen == 0, u);
}

// Hin- und Rückspiel, 128 Teilnehmer (64 Paarungen in der ersten Runde): der Heimverein des Hinspiels kommt
// weiter (2:0, 1:1); die Sieger rücken von selbst in die nächste Runde.
void HinRueck(JaUmgebung& u) {
    ModusEinstellungen e;
    e.Modus = RndHRDok::Modus;
    e.FeldGroesse = 128;
    e.TabellenOption = 10;
    e.Titel = L"Messung";
    RndHRDok dok(&u);
    Pruefe(dok.ErstelleNeu(e));
    for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i)
        Pruefe(dok.BenenneTeilnehmer(i, Name(L"Verein ", i)));
    int offen = 0;
    for (int r = 0; r < dok.GetAnzahlRunden(); ++r) {
        const RndHRRunde* runde = dok.GetRunde(r);
        const bool endspiel = r == dok.GetAnzahlRunden() - 1;
        for (int m = 0; m < static_cast<int>(runde->Partien.size()); ++m) {
            if (runde->IstHinspiel && r > 0) {
                // Die Hinspiele davor stehen zwei Einträge zurück; im Endspiel ist Spiel 1 das um Platz 3.
                const bool dritter = endspiel && m == 1;
                const RndHRPartie* a = dok.GetPartie(r - 2, dritter ? 0 : 2 * m);
                const RndHRPartie* b = dok.GetPartie(r - 2, dritter ? 1 : 2 * m + 1);
                Pruefe(dok.SetzeSeite(r, m, 1, dritter ? a->Gast : a->Heim));
                Pruefe(dok.SetzeSeite(r, m, 2, dritter ? b->Gast : b->Heim));
            }
            const bool hin = runde->IstHinspiel;
            Pruefe(dok.TrageErgebnisEin(r, m, hin ? 2 : 1, hin ? 0 : 1, RndEntscheidung::Normal, true) !=
                   RndHRDok::Abgelehnt);
        }
        for (int m = 0; m < static_cast<int>(runde->Partien.size()); ++m)
            offen += !dok.GetPartie(r, m)->Fertig;
    }
    MesseTurnier("Hin- und Rueckspiel 128 (.kvt)", dok, L".kvt", offen == 0, u);
}

// Satzrunden, 64 Teilnehmer, Best of 5: jede Runde benannt, die Heimseite gewinnt 3:2.
void SatzRunden(JaUmgebung& u) {
    ModusEinstellungen e;
    e.Modus = SatzTurnierDok::Modus;
    e.FeldGroesse = 64;
    e.SatzBestOf = 5;
    e.Titel = L"Messung";
    SatzTurnierDok dok(&u);
    Pruefe(dok.ErstelleNeu(e));
    for (int i = 0; i < 64; ++i)
        Pruefe(dok.AddTeilnehmer(Name(L"Spieler ", i)));
    int offen = 0;
    for (int r = 0; r < dok.GetAnzahlRunden(); ++r)
        for (int m = 0; m < dok.GetAnzahlPartien(r); ++m) {
            const SatzRundenPartie* p = dok.GetPartie(r, m);
            if (r == 0) {
                Pruefe(dok.SetzePlatz(r, m, 1, Name(L"Spieler ", 2 * m)));
                Pruefe(dok.SetzePlatz(r, m, 2, Name(L"Spieler ", 2 * m + 1)));
            } else {
                // Die Heimseite gewinnt 3:2; in der letzten Runde ist Spiel 1 das um Platz 3.
                const bool dritter = r == dok.GetAnzahlRunden() - 1 && m == 1;
                const SatzRundenPartie* a = dok.GetPartie(r - 1, dritter ? 0 : 2 * m);
                const SatzRundenPartie* b = dok.GetPartie(r - 1, dritter ? 1 : 2 * m + 1);
                Pruefe(dok.SetzePlatz(r, m, 1, dritter ? a->Gast : a->Heim));
                Pruefe(dok.SetzePlatz(r, m, 2, dritter ? b->Gast : b->Heim));
            }
            for (int s = 0; s < 5; ++s) {
                const bool heim = s % 2 == 0;
                if (dok.TrageSatzEin(r, m, s, heim ? 11 : 8, heim ? 9 : 11) != SatzTurnierDok::Eingetragen) break;
            }
            offen += p->SaetzeHeim < 3 && p->SaetzeGast < 3;
        }
    MesseTurnier("Satzrunden 64, Best of 5 (.stz)", dok, L".stz", offen == 0, u);
}

// Gruppen, 12 zu 4 mit Rückrunde (144 Spiele).
void Gruppen(JaUmgebung& u) {
    ModusEinstellungen e;
    e.Modus = GruppenTurnierDok::ModusHinRueck;
    e.AnzahlGruppen = 12;
    e.TeilnehmerProGruppe = 4;
    e.AnzahlTeilnehmer = 48;
    e.TabellenOption = 0;
    e.PunkteSieg = 3;
    e.PunkteUnentschieden = 1;
    e.Titel = L"Messung";
    GruppenTurnierDok dok(&u);
    Pruefe(dok.ErstelleNeu(e));
    dok.AendereZusammen(aenderung::Plan, [&] {
        for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i)
            Pruefe(dok.BenenneTeilnehmer(dok.GetTeilnehmer(i), Name(L"Verein ", i)));
        for (int i = 0; i < dok.GetAnzahlPartien(); ++i)
            Pruefe(dok.SetzeErgebnis(dok.GetPartie(i), std::rand() % 3, std::rand() % 3, true, false));
        return true;
    });
    MesseTurnier("Gruppen 12 zu 4, Rueckrunde (.grp)", dok, L".grp", dok.GetOffenePartien() == 0, u);
}

// Satzgruppen, 8 zu 4, Best of 5, ein Spiel je Partie.
void SatzGruppen(JaUmgebung& u) {
    ModusEinstellungen e;
    e.Modus = SatzGrpDok::Modus;
    e.AnzahlGruppen = 8;
    e.TeilnehmerProGruppe = 4;
    e.AnzahlTeilnehmer = 32;
    e.SatzBestOf = 5;
    e.SpieleProPartie = 1;
    e.PunkteSieg = 2;
    e.Titel = L"Messung";
    SatzGrpDok dok(&u);
    Pruefe(dok.ErstelleNeu(e));
    dok.AendereZusammen(aenderung::Plan, [&] {
        for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i)
            Pruefe(dok.BenenneTeilnehmer(dok.GetTeilnehmer(i), Name(L"Spieler ", i)));
        for (int g = 0; g < dok.GetAnzahlGruppen(); ++g) {
            KvArray<SatzJgJRundenPartie>& q = dok.GetGruppenRunde(g)->Partien;
            for (long long j = 0; j < q.GetAnzahlElemente(); ++j)
                SpieleSaetze(dok, q[j]);
        }
        return true;
    });
    MesseTurnier("Satzgruppen 8 zu 4, Best of 5 (.sgr)", dok, L".sgr", dok.GetOffenePartien() == 0, u);
}

// Freier Plan: sechs Staffeln zu acht mit Hin- und Rückrunde (14 Runden, 336 Spiele, wie NeuzaehlMessung).
void FreierPlan(JaUmgebung& u) {
    ModusEinstellungen e;
    e.Modus = IndividuellesTurnierDok::Modus;
    e.TabellenTyp = 0;
    e.TabellenOption = 0;
    e.PunkteSieg = 3;
    e.PunkteUnentschieden = 1;
    e.Titel = L"Messung";
    IndividuellesTurnierDok dok(&u);
    dok.ErstelleNeu(e);
    g_Abgelehnt += messplan::FuelleFreienPlan(dok);
    int offen = 0;
    for (int r = 0; r < dok.GetAnzahlRunden(); ++r)
        for (int i = 0; i < dok.GetAnzahlPartien(r); ++i) {
            IndividuellesTurnierDok::SpielSicht s;
            if (!dok.GetSpiel(r, i, s) || !s.Fertig) ++offen;
        }
    MesseTurnier("Freier Plan, 6 Tabellen zu 8, 14 Runden (.kvt)", dok, L".kvt", offen == 0, u);
}

// Eishockey-Liga, 14 Teams (364 Spiele) mit allen Playoff-Serien bis zum Meister (wie NeuzaehlMessung).
void EishockeyLiga(JaUmgebung& u) {
    ModusEinstellungen e;
    e.Modus = DELDok::Modus;
    e.AnzahlTeilnehmer = 14;
    messplan::EishockeyPunkte(e);
    e.PunkteUnentschieden = 1;
    e.BestOfPrePlayoff = 3;
    e.BestOfPlayoff = 7;
    e.Titel = L"Messung";
    DELDok dok(&u);
    Pruefe(dok.ErstelleNeu(e));
    g_Abgelehnt += messplan::SpieleHauptrunde(dok);
    g_Abgelehnt += messplan::SpielePlayoffs(dok);
    const bool meister = dok.GetStufe(3)->Qualifiziert.GetAnzahlElemente() == 1;
    MesseTurnier("Eishockey-Liga 14, 364 Spiele, 9 Serien (.del)", dok, L".del",
                 dok.GetOffenePartien() == 0 && meister, u);
}

// Eishockey: ein Spiel je Stand, reihum regulär, nach Verlängerung, nach Penaltyschießen.
struct EisStand {
    int heim, gast;
    bool overtime, penalty;
};

EisStand Eis(int i) {
    switch (i % 4) {
    case 0: return {4, 1, false, false};
    case 1: return {1, 3, false, false};
    case 2: return {3, 2, true, false};
    default: return {2, 3, false, true};
    }
}

// Eishockey-Ligaphase mit 24 Teams und sechs Spieltagen.
void EishockeyLigaphase(JaUmgebung& u) {
    ModusEinstellungen e;
    e.Modus = ChlDok::Modus;
    e.AnzahlTeilnehmer = 24;
    messplan::EishockeyPunkte(e);
    e.PunkteUnentschieden = 1;
    e.Titel = L"Messung";
    ChlDok dok(&u);
    Pruefe(dok.ErstelleNeu(e, true));
    dok.AendereZusammen(aenderung::Plan, [&] {
        for (int i = 0; i < dok.GetAnzahlTeams(); ++i)
            Pruefe(dok.BenenneTeilnehmer(i, Name(L"Club ", i)));
        int i = 0;
        for (int d = 0; d < dok.GetAnzahlSpieltage(); ++d)
            for (long long m = 0; m < dok.GetSpieltag(d)->Partien.GetAnzahlElemente(); ++m) {
                const EisStand s = Eis(i++);
                Pruefe(dok.SetzeErgebnis(d, static_cast<int>(m), s.heim, s.gast, s.overtime, s.penalty));
            }
        return true;
    });
    MesseTurnier("Eishockey-Ligaphase 24, 6 Spieltage (.chl)", dok, L".chl", dok.GetOffenePartien() == 0, u);
}

// Eishockey-Gruppen 8 zu 4.
void EishockeyGruppen(JaUmgebung& u) {
    ModusEinstellungen e;
    e.Modus = EishockeyGruppeDok::Modus;
    e.AnzahlGruppen = 8;
    e.TeilnehmerProGruppe = 4;
    e.AnzahlTeilnehmer = 32;
    messplan::EishockeyPunkte(e);
    e.Titel = L"Messung";
    EishockeyGruppeDok dok(&u);
    Pruefe(dok.ErstelleNeu(e));
    dok.AendereZusammen(aenderung::Plan, [&] {
        for (int g = 0; g < e.AnzahlGruppen; ++g)
            for (int s = 0; s < e.TeilnehmerProGruppe; ++s)
                Pruefe(dok.SetTeilnehmerName(g, s, Name(L"Club ", g * e.TeilnehmerProGruppe + s)));
        int i = 0;
        for (int g = 0; g < dok.GetAnzahlGruppen(); ++g)
            for (int m = 0; m < dok.GetSpieleProGruppe(); ++m) {
                const EisStand s = Eis(i++);
                Pruefe(dok.SetzeErgebnis(g, m, s.heim, s.gast, s.overtime, s.penalty));
            }
        return true;
    });
    MesseTurnier("Eishockey-Gruppen 8 zu 4 (.egr)", dok, L".egr", dok.GetOffenePartien() == 0, u);
}

// Eishockey-K.-o.-Runden, 64 Teilnehmer mit Rückspielen und Spiel um Platz 3: weiter kommt, wer das Hinspiel
// zu Hause gewann.
void EishockeyRunden(JaUmgebung& u) {
    ModusEinstellungen e;
    e.Modus = EishockeyRundenDok::Modus;
    e.FeldGroesse = 64;
    e.RueckspielGruppeRunde = true;
    e.Platz3Spiel = true;
    e.PunkteSieg = 3;
    e.Titel = L"Messung";
    EishockeyRundenDok dok(&u);
    Pruefe(dok.ErstelleNeu(e));
    for (int m = 0; m < dok.GetFeld() / 2; ++m)
        for (int seite : {1, 2}) {
            bool doppelt = false;
            Pruefe(dok.BenenneInErsterRunde(m, seite, Name(L"Club ", 2 * m + seite - 1), doppelt));
        }
    const int letzte = dok.GetAnzahlRunden() - 1;
    for (int r = 0; r <= letzte; ++r) {
        const int n = static_cast<int>(dok.GetRunde(r)->Hinspiele.GetAnzahlElemente());
        for (int m = 0; m < n; ++m) {
            if (r > 0) {
                const DelPartie* a = dok.GetPartie(r - 1, false, 2 * m);
                const DelPartie* b = dok.GetPartie(r - 1, false, 2 * m + 1);
                Pruefe(dok.WaehleTeilnehmer(r, false, m, 1, dok.TeilnehmerIndex(a->Heim)));
                Pruefe(dok.WaehleTeilnehmer(r, false, m, 2, dok.TeilnehmerIndex(b->Heim)));
            }
            Pruefe(dok.SetzeErgebnis(r, false, m, 3, 1, false, false));
            if (r < letzte) Pruefe(dok.SetzeErgebnis(r, true, m, 2, 2, false, false));
        }
    }
    // Das Spiel um Platz 3: die Verlierer der Halbfinals.
    const DelPartie* a = dok.GetPartie(letzte - 1, false, 0);
    const DelPartie* b = dok.GetPartie(letzte - 1, false, 1);
    Pruefe(dok.WaehleTeilnehmer(letzte, true, 0, 1, dok.TeilnehmerIndex(a->Gast)));
    Pruefe(dok.WaehleTeilnehmer(letzte, true, 0, 2, dok.TeilnehmerIndex(b->Gast)));
    Pruefe(dok.SetzeErgebnis(letzte, true, 0, 2, 3, true, false));
    MesseTurnier("Eishockey-Runden 64, Rueckspiele, Platz 3 (.kvt)", dok, L".kvt", dok.GetOffenePartien() == 0, u);
}

// Ligaphase, 36 Teams, 144 Spiele mit Tor und das ganze Playoff (wie NeuzaehlMessung).
void Ligaphase(JaUmgebung& u) {
    ModusEinstellungen e;
    e.Modus = CL8SPTurnierDok::Modus;
    e.AnzahlTeilnehmer = CL8SPTurnierDok::AnzahlTeilnehmer;
    e.PunkteSieg = 3;
    e.PunkteUnentschieden = 1;
    e.Titel = L"Messung";
    CL8SPTurnierDok dok(&u);
    Pruefe(dok.ErstelleNeu(e, true));
    const Trefferliste tor = Tor(1);
    messplan::SpieleLigaphase(dok, &tor);
    MesseTurnier("Ligaphase 36, 144 Spiele mit Tor, Playoff (.cl8)", dok, L".cl8",
                 dok.GetOffenePartien() + dok.GetOffenePlayoffPartien() == 0, u);
}

// Der OpenligaDB-Plan einer Saison (34 Spieltage, 306 Spiele) vom Ersatzserver, wie "Liga wählen" ihn baut.
void OpenligaPlan(JaUmgebung& u) {
    wchar_t adresse[512];
    if (!GetEnvironmentVariableW(L"KV_OPENLIGA_HTTP", adresse, 512)) {
        std::printf("%-50s uebersprungen: ohne Ersatzserver (bash bench/dateizeit.sh)\n",
                    "OpenligaDB-Plan (.kvt)");
        return;
    }
    OpenligaEinstellungen::SetBasisAdresse(adresse);
    OpenligaLigaAuswahl auswahl;
    Liga liga;
    liga.Name = L"Bundesliga";
    liga.Kuerzel = L"bl1";
    liga.Saison = L"2023";
    Pruefe(auswahl.WaehleLiga(liga));
    OpenligaLigaWahl w;
    w.LigaPfad = auswahl.GetLigaPfad();
    w.LigaName = L"1. Fussball-Bundesliga 2023/2024";
    w.TeamNamen = auswahl.GetTeamNamen();
    w.Gruppen = auswahl.GetGruppen();
    OpenligaDok dok(&u);
    Pruefe(dok.ErstelleVonOpenliga(w) == 1);
    int spiele = 0, offen = 0;
    for (int s = 0; s < dok.GetAnzahlSpieltage(); ++s) {
        const KvArray<RndHRPartie>& q = dok.GetSpieltag(s)->Partien;
        for (long long k = 0; k < q.GetAnzahlElemente(); ++k, ++spiele)
            offen += !q[k].Fertig;
    }
    MesseTurnier("OpenligaDB-Plan, 34 Spieltage (.kvt)", dok, L".kvt", spiele == 306 && offen == 0, u);
}

// Eine Logo-Bilderliste mit 100 Bildern zu 24 x 24 in 32 Bit, im eigenen Datenordner.
void BilderListe() {
    const std::wstring ordner = messung::TempPfad(L"datei-messung-iml\\");
    CreateDirectoryW(ordner.c_str(), nullptr);
    ImageListenSpeicher speicher;
    speicher.SetOrdner(ordner.c_str());
    Pruefe(speicher.NeueListe(L"Wappen") == ImageListenSpeicher::Neu::Angelegt);
    HDC dc = GetDC(nullptr);
    for (int i = 0; i < 100; ++i) {
        HBITMAP bild = CreateCompatibleBitmap(dc, 24, 24);
        HDC mem = CreateCompatibleDC(dc);
        HGDIOBJ alt = SelectObject(mem, bild);
        RECT r{0, 0, 24, 24};
        HBRUSH pinsel = CreateSolidBrush(RGB(i * 2, 255 - i * 2, (i * 37) % 256));
        FillRect(mem, &r, pinsel);
        DeleteObject(pinsel);
        SelectObject(mem, alt);
        DeleteDC(mem);
        Pruefe(speicher.FuegeIconHinzu(0, bild) == i);
        DeleteObject(bild);
    }
    ReleaseDC(nullptr, dc);
    Befund b;
    b.was = "Bilderliste, 100 Logos 24x24 (.iml)";
    const std::wstring pfad = ordner + L"Wappen.iml";
    const bool geschrieben = speicher.Speichere() == ImageListenSpeicher::Gespeichert::Alle;
    const std::vector<unsigned char> bytes = messung::LeseBytes(pfad);
    ImageListenSpeicher gelesen;
    gelesen.SetOrdner(ordner.c_str());
    MesseMitRoh(b, bytes, Ganz([&] { speicher.Speichere(); }), Ganz([&] { gelesen.Lade(); }));
    b.gut = geschrieben && gelesen.GetAnzahl() == 1 && gelesen.GetAnzahlIcons(0) == 100 &&
            messung::LeseBytes(pfad) == bytes;
    DeleteFileW(pfad.c_str());
    RemoveDirectoryW(ordner.c_str());
    Drucke(b);
    g_Befunde.push_back(b);
}

} // namespace

int wmain() {
    std::srand(1);
    std::printf("Speichern und Oeffnen jedes Dateiformats, beste von %d Laeufen; Verhaeltnis zu roh geschriebenen "
                "(mit FlushFileBuffers) und roh gelesenen Bytes:\n\n",
                Laeufe);
    JaUmgebung u;
    JederGegenJeden(u);
    SatzJederGegenJeden(u);
    DoppelKO(u);
    XWeiter(u);
    Runden(u);
    HinRueck(u);
    SatzRunden(u);
    Gruppen(u);
    SatzGruppen(u);
    FreierPlan(u);
    EishockeyLiga(u);
    EishockeyLigaphase(u);
    EishockeyGruppen(u);
    EishockeyRunden(u);
    Ligaphase(u);
    OpenligaPlan(u);
    BilderListe();

    bool gut = g_Abgelehnt == 0;
    for (const Befund& b : g_Befunde)
        gut = gut && b.gut;
    std::printf("\n%zu Dateien gemessen; abgelehnte Operationen beim Aufbau: %d -> %s\n", g_Befunde.size(),
                g_Abgelehnt, gut ? "ok" : "NICHT OK");
    return gut ? 0 : 1;
}
