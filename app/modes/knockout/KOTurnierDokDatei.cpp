// Die Datei ".ko" eines K.-o.-Baums, dieselbe unter ".gko" und ".cko" für eine K.-o.-Phase.
//
// Geschrieben wird "Version 2.0.2", gelesen auch "Version 2.0.1" (ohne die Marke "K.-o.-Phase"; die des
// Dokuments bleibt dann). Eine andere Kennung wird abgelehnt, statt ein leeres Turnier zu öffnen, das beim
// nächsten Speichern die Datei überschriebe. Der Leser prüft Größe, Modus, Spielzahl, Teilnehmer- und
// Spielverweise, bevor er ihnen folgt, und liest in ein frisches Objekt: eine beschädigte Datei ändert nichts.
// Was darüber hinaus eine Datei halten darf, sagt Dateibruch: auch was keine Eingabe hier anlegt, aber ein Weg
// des Programms schreibt (die Liste dort); die Plätze der Datei gelten nicht, sie folgen aus den Spielen.
#include "app/modes/knockout/KOTurnierDok.h"
#include "app/shell/records/EingabeRegeln.h"

#include "gantrel/base/KvDateiStream.h"

#include <algorithm>
#include <bitset>
#include <utility>
#include <vector>

namespace {

const wchar_t* const Versionen[] = {L"Version 2.0.1", L"Version 2.0.2"};
enum Version { V201, V202 };

// Mindestgrößen der Einträge in Bytes.
constexpr size_t MinTeilnehmer = 2 + 16 + 4 + 4 + 2;
constexpr size_t MinPartie = 4 + 10 * 4 + 16 + 2 * 4 + 5 * 4 + 1;

void SchreibePartie(KvDateiStream& a, const KOPartie& p) {
    a << p.Finale << p.Fertig << p.Laeuft << p.SpielUmPlatz3 << p.SiegerNach << p.SiegerSeiteNach
      << p.TeilnehmerA << p.TeilnehmerB << p.ToreA << p.ToreB << p.SeitenwertA << p.SeitenwertB << p.SiegerSeite
      << p.Nummer << p.Box << p.VerliererNach << p.VerliererSeiteNach << p.Anstoss.tm_mday << p.Anstoss.tm_mon
      << p.Anstoss.tm_year << p.Anstoss.tm_hour << p.Anstoss.tm_min << p.DatumGesetzt;
}

// Ein Verweis auf ein Spiel und seine Seite: beides fehlt oder beides stimmt.
bool LeseVerweis(DateiLeser& l, int& spiel, int& seite, int anzahl) {
    if (!l.LeseIndex(spiel, anzahl)) return false;
    l >> seite;
    if (l.Ok() && (spiel < 0 ? seite != -1 : seite != 1 && seite != 2)) l.SetFehler();
    return l.Ok();
}

void LesePartie(DateiLeser& l, KOPartie& p, int n, int m) {
    l >> p.Finale >> p.Fertig >> p.Laeuft >> p.SpielUmPlatz3;
    LeseVerweis(l, p.SiegerNach, p.SiegerSeiteNach, m);
    l.LeseIndex(p.TeilnehmerA, n);
    l.LeseIndex(p.TeilnehmerB, n);
    l >> p.ToreA >> p.ToreB >> p.SeitenwertA >> p.SeitenwertB >> p.SiegerSeite >> p.Nummer >> p.Box;
    LeseVerweis(l, p.VerliererNach, p.VerliererSeiteNach, m);
    l >> p.Anstoss.tm_mday >> p.Anstoss.tm_mon >> p.Anstoss.tm_year >> p.Anstoss.tm_hour >> p.Anstoss.tm_min >>
        p.DatumGesetzt;
}

bool GueltigeGroesse(int n) {
    for (int g = 4; g <= KOTurnierDok::MaxTeilnehmer; g *= 2)
        if (n == g) return true;
    return false;
}

} // namespace

int KOTurnierDok::OnSpeichernDokument(const wchar_t* pfad) {
    const KvStringW titel(m_D.Titel);
    return SpeichereTurnier(pfad, DateiTyp, titel, [this](KvDateiStream& a) { return SchreibeKO(a); }) ? 1 : 0;
}

bool KOTurnierDok::SchreibeKO(KvDateiStream& a) const {
    const Daten& d = m_D;
    // Ohne Baum entstünde eine Datei, die kein Leser annimmt.
    if (!d.Tln || !d.Partien) return SpeichernVerweigert(KvStringW(L"der Baum ist leer"));
    if (const KvStringW grund = Dateibruch(d); grund.getCount()) return SpeichernVerweigert(grund);
    bool ok = SchreibeText(a, Versionen[V202]);
    a << d.Anzahl << d.Modus << d.TabellenTyp << d.AnzahlPartien << d.FinaleZweimal << d.Gestartet
      << d.ZeichenBreite << d.ZeichenHoehe;
    ok = SchreibeText(a, d.Titel) && ok;
    a << d.KOPhase;
    for (int i = 0; i < d.Anzahl; ++i) {
        const KOTeilnehmer& t = d.Tln[i];
        ok = SchreibeText(a, t.Name) && ok;
        a << t.Box << t.Platzierung << t.IndexIcon;
        ok = SchreibeText(a, t.ImageListName) && ok;
    }
    for (int i = 0; i < d.AnzahlPartien; ++i)
        SchreibePartie(a, d.Partien[i]);
    return ok || SpeichernVerweigert(eingaberegeln::TextZuLang());
}

DateiLeser::Ergebnis KOTurnierDok::LeseTurnier(DateiLeser& leser) {
    Daten neu;
    neu.KOPhase = m_D.KOPhase;
    return LeseInFrisches(std::move(neu), [&](Daten& d) { return LeseKO(leser, d); },
                          [this](Daten& d) {
                              std::swap(m_D, d);
                              m_Rangliste.reset();
                          });
}

DateiLeser::Ergebnis KOTurnierDok::LeseKO(DateiLeser& l, Daten& d) {
    const int v = l.LeseVersion(Versionen, 2);
    if (!l.Ok()) return DateiLeser::Beschaedigt;
    if (v < 0) return DateiLeser::FalscheVersion;
    l >> d.Anzahl >> d.Modus >> d.TabellenTyp >> d.AnzahlPartien >> d.FinaleZweimal >> d.Gestartet >>
        d.ZeichenBreite >> d.ZeichenHoehe >> d.Titel;
    if (v >= V202) l >> d.KOPhase;
    // Größe, Modus und Spielzahl müssen zusammen einen Baum ergeben, den das Programm selbst baut.
    const int n = d.Anzahl;
    const int m = d.AnzahlPartien;
    if (!l.Ok() || !GueltigeGroesse(n) || (d.Modus != ModusEinfach && d.Modus != ModusDoppelt) || (d.Modus == ModusEinfach && d.FinaleZweimal) ||
        m != (d.Modus == ModusEinfach ? n : 2 * n - 2 + (d.FinaleZweimal ? 1 : 0)) ||
        !l.PruefeAnzahl(n, 0, MaxTeilnehmer, MinTeilnehmer) || !l.PruefeAnzahl(m, 0, 2 * n, MinPartie))
        return DateiLeser::Beschaedigt;
    if (!d.LegeAn(n, m)) return DateiLeser::KeinSpeicher;
    for (int i = 0; i < n; ++i) {
        KOTeilnehmer& t = d.Tln[i];
        l >> t.Name >> t.Box >> t.Platzierung >> t.IndexIcon >> t.ImageListName;
    }
    for (int i = 0; i < m && l.Ok(); ++i)
        LesePartie(l, d.Partien[i], n, m);
    if (!l.Ok() || l.Rest() != 0 || !IstLesbar(d)) return DateiLeser::Beschaedigt;
    Bereinige(d);
    return Dateibruch(d).getCount() == 0 ? DateiLeser::Gelesen : DateiLeser::Beschaedigt;
}

bool KOTurnierDok::IstStimmig(const Daten& d) {
    return IstLesbar(d) && Dateibruch(d).getCount() == 0 && Eingabebruch(d).getCount() == 0;
}

bool KOTurnierDok::IstLesbar(const Daten& d) {
    const int n = d.Anzahl;
    const int m = d.AnzahlPartien;
    if (!d.Tln || !d.Partien || !GueltigeGroesse(n) || (d.Modus != ModusEinfach && d.Modus != ModusDoppelt) ||
        (d.Modus == ModusEinfach && d.FinaleZweimal) ||
        m != (d.Modus == ModusEinfach ? n : 2 * n - 2 + (d.FinaleZweimal ? 1 : 0)))
        return false;
    // Der Baum, den das Programm für diese Zahlen baut: seine Verweise ändert nichts mehr.
    Daten plan;
    plan.Modus = d.Modus;
    plan.Anzahl = n;
    plan.AnzahlPartien = m;
    plan.FinaleZweimal = d.FinaleZweimal;
    if (!plan.LegeAn(n, m)) return false;
    if (d.Modus == ModusEinfach)
        BaueEinfach(plan);
    else
        BaueDoppelt(plan);
    for (int i = 0; i < m; ++i) {
        const KOPartie& p = d.Partien[i];
        const KOPartie& b = plan.Partien[i];
        if (p.SiegerNach != b.SiegerNach || p.SiegerSeiteNach != b.SiegerSeiteNach ||
            p.VerliererNach != b.VerliererNach || p.VerliererSeiteNach != b.VerliererSeiteNach ||
            p.Finale != b.Finale || p.SpielUmPlatz3 != b.SpielUmPlatz3 || p.TeilnehmerA < -1 ||
            p.TeilnehmerA >= n || p.TeilnehmerB < -1 || p.TeilnehmerB >= n || p.SiegerSeite < 0 ||
            p.SiegerSeite > 2)
            return false;
    }
    return true;
}

namespace {

using eingaberegeln::Stelle;

// Wer Spiel i je erreichen kann: in der ersten Runde sein Paar, sonst jeder, den ein Spiel davor als Sieger
// oder Verlierer dorthin schicken kann. Nur so weit reichen auch die Wege, auf denen ein Seitentausch und ein
// danach geändertes Ergebnis jemanden auf einen fremden Platz setzen.
std::vector<std::bitset<KOTurnierDok::MaxTeilnehmer>> Einzugsbereiche(const KOPartie* p, int n, int m) {
    std::vector<std::bitset<KOTurnierDok::MaxTeilnehmer>> bereich(static_cast<size_t>(m));
    for (int k = 0; k < n / 2; ++k) {
        bereich[k].set(2 * k);
        bereich[k].set(2 * k + 1);
    }
    // Die Verliererrunde führt zurück ins große Finale: so oft, bis nichts mehr dazukommt.
    for (bool neu = true; neu;) {
        neu = false;
        for (int i = 0; i < m; ++i)
            for (const int ziel : {p[i].SiegerNach, p[i].VerliererNach})
                if (ziel >= 0 && ziel < m && (bereich[ziel] | bereich[i]) != bereich[ziel]) {
                    bereich[ziel] |= bereich[i];
                    neu = true;
                }
    }
    return bereich;
}

} // namespace

// Was ein Weg des Programms schreibt, die Eingaben hier aber nicht annehmen, und wie der Leser es nimmt:
//
//   Stand                              | Weg, der ihn schreibt                        | gelesen
//   -----------------------------------+----------------------------------------------+---------------------------
//   Stand über 999, fertig oder laufend| Ergebnisdialog "+" (ohne obere Grenze),      | wie er steht: die Tore
//                                      | dann "Fertig" oder "Aktiv"                   | entscheiden, wer weiterkommt
//   Zwischenstand unter 0              | Ergebnisdialog "Aktiv" (das Zahlenfeld nimmt | wie er steht; das Spiel ist
//                                      | ein eingefügtes Minus, erst "Fertig" prüft)  | nicht fertig und zählt nicht
//   offenes Spiel mit Siegerseite      | "Teilnehmer vertauschen" auf einem offenen   | wie er steht; zählt nicht,
//                                      | Spiel (aus 0 wird 1, aus 1 wird 2)           | bis das Spiel fertig ist
//   ein Teilnehmer, den kein fertiges  | "Teilnehmer vertauschen" im Folgespiel, dann | wie er steht: es spielt,
//   Spiel schickte, einer fehlt, oder  | ein Ergebnis eingetragen oder geändert (es   | wer im Spiel steht; die
//   derselbe auf beiden Seiten         | schreibt in die verknüpfte Seite, wer dort   | Plätze geben die fertigen
//                                      | auch steht)                                  | Spiele
//   fertig und laufend zugleich        | Freilospass über ein laufendes Spiel (ein    | bereinigt: "läuft" fällt
//                                      | Teilnehmer heißt nach dem Anpfiff "FREILOS") | weg; Stand und Sieger
//                                      |                                              | bleiben
//
// Abgelehnt bleibt, was kein Weg schreibt: ein fertiges Spiel ohne beide Teilnehmer, vor dem Start, mit
// negativem Stand, unentschieden ohne vermerkten Sieger oder mit einer Siegerseite gegen die Tore; ein
// laufendes Spiel ohne beide Teilnehmer; ein Teilnehmer, der das Spiel über keinen Weg des Baums erreichen
// kann; derselbe Teilnehmer auf beiden Seiten eines Spiels der ersten Runde (dort setzt nur der Bau sein
// Paar, der Seitentausch tauscht es, und kein Ergebnis schreibt hinein); ein besetztes zweites Finale, das
// nicht die beiden des fertigen großen Finales trägt.
KvStringW KOTurnierDok::Dateibruch(const Daten& d) {
    if (!d.Tln || !d.Partien) return KvStringW(L"");
    const int n = d.Anzahl;
    const int m = d.AnzahlPartien;
    const auto bereich = Einzugsbereiche(d.Partien.get(), n, m);
    const int zweites = d.FinaleZweimal ? 2 * n - 2 : -1;
    for (int i = 0; i < m; ++i) {
        const KOPartie& p = d.Partien[i];
        const bool beide = p.TeilnehmerA >= 0 && p.TeilnehmerB >= 0;
        if (i < n / 2 && beide && p.TeilnehmerA == p.TeilnehmerB)
            return Stelle(i, L"derselbe Teilnehmer auf beiden Seiten eines Spiels der ersten Runde");
        if (p.Fertig) {
            if (!d.Gestartet) return Stelle(i, L"fertig in einem Baum, der nicht gestartet ist");
            if (!beide) return Stelle(i, L"fertig ohne beide Teilnehmer");
            if (p.ToreA < 0 || p.ToreB < 0) return Stelle(i, L"fertig mit einem Stand unter 0");
            // Unentschieden endet nur, was der Freilospass entschied: 0:0 mit vermerktem Sieger. Ob das
            // Freilos noch so heißt, fragt die Regel nicht: Namen lassen sich in jedem Stand ändern.
            const int nachToren = p.ToreA > p.ToreB ? 1 : p.ToreB > p.ToreA ? 2 : 0;
            if (nachToren == 0 && (p.ToreA != 0 || p.SiegerSeite == 0))
                return Stelle(i, L"fertig ohne Sieger");
            if (nachToren != 0 && p.SiegerNach >= 0 && p.SiegerSeite != nachToren)
                return Stelle(i, L"die Siegerseite widerspricht dem Stand");
        }
        if (p.Laeuft && !beide) return Stelle(i, L"ein laufendes Spiel ohne beide Teilnehmer");
        if (i == zweites) continue;
        for (const int t : {p.TeilnehmerA, p.TeilnehmerB})
            if (t >= 0 && !bereich[i].test(static_cast<size_t>(t)))
                return Stelle(i, L"ein Teilnehmer, der dieses Spiel nicht erreichen kann");
    }
    // Das zweite Finale ist leer oder trägt die beiden des fertigen großen Finales.
    if (zweites >= 0) {
        const KOPartie& finale = d.Partien[n - 1];
        const KOPartie& z = d.Partien[zweites];
        if (z.TeilnehmerA >= 0 || z.TeilnehmerB >= 0) {
            std::vector<int> ist{z.TeilnehmerA, z.TeilnehmerB}, soll{finale.TeilnehmerA, finale.TeilnehmerB};
            std::sort(ist.begin(), ist.end());
            std::sort(soll.begin(), soll.end());
            if (!finale.Fertig || ist != soll)
                return Stelle(zweites, L"das zweite Finale trägt nicht die beiden des großen Finales");
        }
    }
    return KvStringW(L"");
}

void KOTurnierDok::Bereinige(Daten& d) {
    for (int i = 0; d.Partien && i < d.AnzahlPartien; ++i)
        if (d.Partien[i].Fertig) d.Partien[i].Laeuft = false;
}

KvStringW KOTurnierDok::Eingabebruch(const Daten& d) {
    if (!d.Tln || !d.Partien) return KvStringW(L"");
    const int n = d.Anzahl;
    const int m = d.AnzahlPartien;
    for (int i = 0; i < m; ++i) {
        const KOPartie& p = d.Partien[i];
        // -1 ist das Spiel ohne Stand; darüber hinaus nimmt ein Ergebnis 0 bis 999.
        const int a = p.ToreA == -1 ? 0 : p.ToreA;
        const int b = p.ToreB == -1 ? 0 : p.ToreB;
        if (eingaberegeln::BrichtStand(a, b)) return Stelle(i, eingaberegeln::Stand(a, b).getData());
        if (p.Laeuft && (p.TeilnehmerA < 0 || p.TeilnehmerB < 0))
            return Stelle(i, L"ein laufendes Spiel ohne beide Teilnehmer");
        if (eingaberegeln::BrichtFertigUndLaeuft(p.Fertig, p.Laeuft))
            return Stelle(i, eingaberegeln::FertigUndLaeuft(p.Fertig, p.Laeuft).getData());
        if (!p.Fertig && p.SiegerSeite != 0) return Stelle(i, L"ein offenes Spiel mit Sieger");
    }
    // Wer in jedem Spiel stehen muss: in der ersten Runde die Teilnehmer paarweise in Listenfolge, sonst, wen
    // die fertigen Spiele davor dorthin schickten.
    std::vector<std::vector<int>> soll(static_cast<size_t>(m));
    for (int k = 0; k < n / 2; ++k)
        soll[k] = {2 * k, 2 * k + 1};
    for (int i = 0; i < m; ++i) {
        const KOPartie& p = d.Partien[i];
        if (!p.Fertig || p.TeilnehmerA < 0 || p.TeilnehmerB < 0) continue;
        const bool siegtA = Sieger(d, p) == 1;
        if (p.SiegerNach >= 0) soll[p.SiegerNach].push_back(siegtA ? p.TeilnehmerA : p.TeilnehmerB);
        if (p.VerliererNach >= 0) soll[p.VerliererNach].push_back(siegtA ? p.TeilnehmerB : p.TeilnehmerA);
    }
    const int zweites = d.FinaleZweimal ? 2 * n - 2 : -1;
    for (int i = 0; i < m; ++i) {
        if (i == zweites) continue;
        std::vector<int> ist;
        for (int t : {d.Partien[i].TeilnehmerA, d.Partien[i].TeilnehmerB})
            if (t >= 0) ist.push_back(t);
        std::sort(ist.begin(), ist.end());
        std::sort(soll[i].begin(), soll[i].end());
        if (ist != soll[i]) return Stelle(i, L"ein Teilnehmer, den kein fertiges Spiel dorthin schickte");
    }
    return KvStringW(L"");
}
