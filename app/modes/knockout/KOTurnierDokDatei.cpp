// Die Datei ".ko" eines K.-o.-Baums, dieselbe unter ".gko" und ".cko" für eine K.-o.-Phase.
//
// Geschrieben wird "Version 2.0.2", gelesen auch "Version 2.0.1" (ohne die Marke "K.-o.-Phase"; die des
// Dokuments bleibt dann). Eine andere Kennung wird abgelehnt, statt ein leeres Turnier zu öffnen, das beim
// nächsten Speichern die Datei überschriebe. Der Leser prüft Größe, Modus, Spielzahl, Teilnehmer- und
// Spielverweise, bevor er ihnen folgt, und liest in ein frisches Objekt: eine beschädigte Datei ändert nichts.
#include "app/modes/knockout/KOTurnierDok.h"
#include "app/shell/records/EingabeRegeln.h"

#include "gantrel/base/KvDateiStream.h"

#include <algorithm>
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
    if (const KvStringW grund = Regelbruch(d); grund.getCount()) return SpeichernVerweigert(grund);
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
    return l.Ok() && l.Rest() == 0 && IstStimmig(d) ? DateiLeser::Gelesen : DateiLeser::Beschaedigt;
}

bool KOTurnierDok::IstStimmig(const Daten& d) {
    const int n = d.Anzahl;
    const int m = d.AnzahlPartien;
    if (!d.Tln || !d.Partien || !GueltigeGroesse(n) || (d.Modus != 4 && d.Modus != 5) ||
        (d.Modus == 4 && d.FinaleZweimal) || m != (d.Modus == 4 ? n : 2 * n - 2 + (d.FinaleZweimal ? 1 : 0)))
        return false;
    // Der Baum, den das Programm für diese Zahlen baut: seine Verweise ändert nichts mehr.
    Daten plan;
    plan.Modus = d.Modus;
    plan.Anzahl = n;
    plan.AnzahlPartien = m;
    plan.FinaleZweimal = d.FinaleZweimal;
    if (!plan.LegeAn(n, m)) return false;
    if (d.Modus == 4)
        BaueEinfach(plan);
    else
        BaueDoppelt(plan);

    // Wer in jedem Spiel stehen muss: in der ersten Runde die Teilnehmer paarweise in Listenfolge, sonst, wen
    // die fertigen Spiele davor dorthin schickten.
    std::vector<std::vector<int>> soll(static_cast<size_t>(m));
    for (int k = 0; k < n / 2; ++k)
        soll[k] = {2 * k, 2 * k + 1};
    for (int i = 0; i < m; ++i) {
        const KOPartie& p = d.Partien[i];
        const KOPartie& b = plan.Partien[i];
        if (p.SiegerNach != b.SiegerNach || p.SiegerSeiteNach != b.SiegerSeiteNach ||
            p.VerliererNach != b.VerliererNach || p.VerliererSeiteNach != b.VerliererSeiteNach ||
            p.Finale != b.Finale || p.SpielUmPlatz3 != b.SpielUmPlatz3 || p.TeilnehmerA < -1 ||
            p.TeilnehmerA >= n || p.TeilnehmerB < -1 || p.TeilnehmerB >= n || p.SiegerSeite < 0 ||
            p.SiegerSeite > 2 || p.ToreA < -1 || p.ToreB < -1)
            return false;
        if (!p.Fertig) {
            if (p.SiegerSeite != 0) return false;
            continue;
        }
        // Fertig heißt: gestartet, zwei Teilnehmer, ein Sieger nach Toren (die Seite vermerkt, wo er
        // weiterzieht) oder ein 0:0 mit vermerktem Sieger (ein Freilos).
        if (p.Laeuft || !d.Gestartet || p.TeilnehmerA < 0 || p.TeilnehmerB < 0) return false;
        const int nachToren = p.ToreA > p.ToreB ? 1 : p.ToreB > p.ToreA ? 2 : 0;
        if (nachToren == 0 ? p.ToreA != 0 || p.SiegerSeite == 0
                           : p.ToreA < 0 || p.ToreB < 0 || (p.SiegerNach >= 0 && p.SiegerSeite != nachToren))
            return false;
        const bool siegtA = Sieger(d, p) == 1;
        if (p.SiegerNach >= 0) soll[p.SiegerNach].push_back(siegtA ? p.TeilnehmerA : p.TeilnehmerB);
        if (p.VerliererNach >= 0) soll[p.VerliererNach].push_back(siegtA ? p.TeilnehmerB : p.TeilnehmerA);
    }
    // Das zweite Finale ist leer oder trägt die beiden des fertigen großen Finales.
    const int zweites = d.FinaleZweimal ? 2 * n - 2 : -1;
    if (zweites >= 0) {
        const KOPartie& finale = d.Partien[n - 1];
        const KOPartie& z = d.Partien[zweites];
        if (z.TeilnehmerA >= 0 || z.TeilnehmerB >= 0) {
            if (!finale.Fertig) return false;
            soll[zweites] = {finale.TeilnehmerA, finale.TeilnehmerB};
        }
    }
    for (int i = 0; i < m; ++i) {
        std::vector<int> ist;
        for (int t : {d.Partien[i].TeilnehmerA, d.Partien[i].TeilnehmerB})
            if (t >= 0) ist.push_back(t);
        std::sort(ist.begin(), ist.end());
        std::sort(soll[i].begin(), soll[i].end());
        if (ist != soll[i]) return false;
    }
    return Regelbruch(d).getCount() == 0;
}

KvStringW KOTurnierDok::Regelbruch(const Daten& d) {
    for (int i = 0; d.Partien && i < d.AnzahlPartien; ++i) {
        const KOPartie& p = d.Partien[i];
        // -1 ist das Spiel ohne Stand; was darüber liegt, nimmt kein Ergebnisdialog.
        KvStringW grund = eingaberegeln::Stand(p.ToreA < 0 ? 0 : p.ToreA, p.ToreB < 0 ? 0 : p.ToreB);
        if (!grund.getCount() && p.Laeuft && (p.TeilnehmerA < 0 || p.TeilnehmerB < 0))
            grund = KvStringW(L"ein laufendes Spiel ohne beide Teilnehmer");
        if (!grund.getCount() && p.Laeuft && p.Fertig) grund = KvStringW(L"fertig und laufend zugleich");
        if (grund.getCount()) {
            KvStringW stelle;
            stelle.Format(L"Spiel %d: %s", i + 1, grund.getData());
            return stelle;
        }
    }
    return KvStringW(L"");
}
