// Die Datei ".ko" eines K.-o.-Baums, dieselbe unter ".gko" und ".cko" für eine K.-o.-Phase.
//
// Geschrieben wird "Version 2.0.2", gelesen auch "Version 2.0.1" (ohne die Marke "K.-o.-Phase"; die des
// Dokuments bleibt dann). Eine andere Kennung wird abgelehnt, statt ein leeres Turnier zu öffnen, das beim
// nächsten Speichern die Datei überschriebe. Der Leser prüft Größe, Modus, Spielzahl, Teilnehmer- und
// Spielverweise, bevor er ihnen folgt, und liest in ein frisches Objekt: eine beschädigte Datei ändert nichts.
#include "app/modes/knockout/KOTurnierDok.h"

#include "gantrel/base/KvDateiStream.h"

#include <utility>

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
    if (!d.Tln || !d.Partien) return false;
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
    return ok;
}

DateiLeser::Ergebnis KOTurnierDok::LeseTurnier(DateiLeser& leser) {
    Daten neu;
    neu.KOPhase = m_D.KOPhase;
    const DateiLeser::Ergebnis ergebnis = LeseKO(leser, neu);
    if (ergebnis != DateiLeser::Gelesen) return ergebnis;
    std::swap(m_D, neu);
    m_Rangliste.reset();
    return ergebnis;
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
    return l.Ok() && l.Rest() == 0 ? DateiLeser::Gelesen : DateiLeser::Beschaedigt;
}
