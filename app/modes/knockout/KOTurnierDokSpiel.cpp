// Einen K.-o.-Baum spielen: Start, Freilose, Ergebnisse, Seitentausch, Plätze und Rangliste. Plätze und
// Rangliste rechnet ZaehleNeu aus den fertigen Spielen, nach jeder Änderung (Geaendert) und nach dem Lesen.
//
// Ein Freilos verliert immer, und was es entscheidet, zählt für die Plätze sofort: ein durch Freilos
// entschiedenes Spiel steht 0:0 und trägt seinen Sieger in der Siegerseite; Sieger() liest sie, wo die Tore
// nichts entscheiden, damit der echte Teilnehmer nie als Verlierer zählt. Muss der Sieger der Verliererrunde
// das Finale zweimal gewinnen, setzt ein Sieg von Seite B im großen Finale beide ins zweite Finale; ein Sieg
// von Seite A macht es überflüssig.
#include "app/modes/knockout/KOTurnierDok.h"

#include "app/shell/records/EingabeRegeln.h"

#include <memory>
#include <new>
#include <utility>

namespace {

bool IstFreilosName(const KvStringW& name) {
    if (name.getCount() == 0) return false;
    KvStringW gross(name);
    gross.UpperCase();
    return gross == KOTurnierDok::Freilos;
}

void LoescheErgebnis(KOPartie& p) {
    p.ToreA = p.ToreB = -1;
    p.SiegerSeite = 0;
    p.Fertig = false;
    p.Laeuft = false;
}

} // namespace

bool KOTurnierDok::IstFreilos(int teilnehmer) const {
    return m_D.Tln && teilnehmer >= 0 && teilnehmer < m_D.Anzahl && IstFreilosName(m_D.Tln[teilnehmer].Name);
}

int KOTurnierDok::Sieger(const KOPartie& p) const {
    return Sieger(m_D, p);
}

int KOTurnierDok::Sieger(const Daten& d, const KOPartie& p) {
    if (!p.Fertig) return 0;
    if (p.ToreA != p.ToreB) return p.ToreA > p.ToreB ? 1 : 2;
    if (p.SiegerSeite == 1 || p.SiegerSeite == 2) return p.SiegerSeite;
    // Ein Freilos ohne vermerkten Sieger: der andere kommt weiter, bei zwei Freilosen B.
    auto freilos = [&d](int t) { return d.Tln && t >= 0 && t < d.Anzahl && IstFreilosName(d.Tln[t].Name); };
    if (freilos(p.TeilnehmerA)) return 2;
    if (freilos(p.TeilnehmerB)) return 1;
    return 0;
}

// ---------------------------------------------------------------- Start und Freilose

bool KOTurnierDok::Starte() {
    if (!m_D.Tln) return false;
    int freilose = 0;
    for (int i = 0; i < m_D.Anzahl; ++i) {
        if (m_D.Tln[i].Name.getCount() == 0) {
            Melde(L"Es sind noch nicht alle Teilnehmer benannt. Bitte noch Namen vergeben oder Freilos ins Feld "
                  L"schreiben",
                  L"Teilnehmer nicht vollzählig", MB_OK | MB_ICONINFORMATION);
            return false;
        }
        if (m_D.Tln[i].Name == Freilos) ++freilose;
    }
    if (freilose > m_D.Anzahl / 2) {
        Melde(L"Es sind zuviele Freilose eingetragen. Bitte noch Namen vergeben oder kleineres Teilnehmerfeld "
              L"wählen",
              L"Zuviele Freilose", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    SetzeFreilose();
    // Ein durch Freilos entschiedenes Spiel vergibt Plätze wie jedes andere; der Start allein ändert die Datei
    // nicht.
    ZaehleNeu();
    return true;
}

void KOTurnierDok::Setze(int ziel, int seite, int teilnehmer, int alt) {
    KOPartie* p = GetPartie(ziel);
    if (!p || (seite != 1 && seite != 2)) return;
    int* platz = seite == 1 ? &p->TeilnehmerA : &p->TeilnehmerB;
    int* andere = seite == 1 ? &p->TeilnehmerB : &p->TeilnehmerA;
    // Nach einem Seitentausch im Zielspiel steht der frühere Teilnehmer dieses Platzes (oder die freie
    // Stelle) auf der anderen Seite; der Gegner, der schon dort ist, bleibt.
    if ((alt >= 0 && *andere == alt) || (*platz >= 0 && *platz != alt && *andere < 0)) platz = andere;
    *platz = teilnehmer;
}

void KOTurnierDok::SetzeFreilose() {
    const int n = m_D.Anzahl;
    for (int i = 0; i < m_D.AnzahlPartien; ++i) {
        KOPartie& p = m_D.Partien[i];
        if (p.Fertig || p.TeilnehmerA < 0 || p.TeilnehmerA >= n || p.TeilnehmerB < 0 || p.TeilnehmerB >= n)
            continue;
        const bool freiA = IstFreilos(p.TeilnehmerA);
        if (!freiA && !IstFreilos(p.TeilnehmerB)) continue;
        const int sieger = freiA ? p.TeilnehmerB : p.TeilnehmerA;
        const int verlierer = freiA ? p.TeilnehmerA : p.TeilnehmerB;
        Setze(p.SiegerNach, p.SiegerSeiteNach, sieger);
        Setze(p.VerliererNach, p.VerliererSeiteNach, verlierer);
        p.SiegerSeite = freiA ? 2 : 1;
        p.ToreA = p.ToreB = 0;
        p.Fertig = true;
        p.Laeuft = false;
        if (IstDoppelKO() && i == n - 1) SetzeZweitesFinale(p);
    }
    m_D.Gestartet = true;
}

// ---------------------------------------------------------------- Ergebnisse

bool KOTurnierDok::IstFolgespielFertig(int m) const {
    const KOPartie& p = m_D.Partien[m];
    auto fertig = [this](int i) { return i >= 0 && i < m_D.AnzahlPartien && m_D.Partien[i].Fertig; };
    if (fertig(p.SiegerNach) || fertig(p.VerliererNach)) return true;
    return IstDoppelKO() && m == m_D.Anzahl - 1 && fertig(ZweitesFinale());
}

bool KOTurnierDok::KannErgebnisEintragen(int m) const {
    if (!m_D.Gestartet || !m_D.Partien || m < 0 || m >= m_D.AnzahlPartien) return false;
    const KOPartie& p = m_D.Partien[m];
    const int n = m_D.Anzahl;
    if (p.TeilnehmerA < 0 || p.TeilnehmerA >= n || p.TeilnehmerB < 0 || p.TeilnehmerB >= n) return false;
    return !p.Fertig || !IstFolgespielFertig(m);
}

void KOTurnierDok::OeffneErgebnis(int m) {
    KOPartie* p = GetPartie(m);
    if (!p) return;
    // Nur für die Dauer der Änderung: die nächste Rechnung gibt wieder die Plätze der fertigen Spiele.
    if (KOTeilnehmer* a = GetTeilnehmer(p->TeilnehmerA)) a->Platzierung = 1;
    if (KOTeilnehmer* b = GetTeilnehmer(p->TeilnehmerB)) b->Platzierung = 1;
    ErstelleRangliste();
}

void KOTurnierDok::SchliesseErgebnis(int m) {
    if (!GetPartie(m)) return;
    // Die Plätze 1 aus OeffneErgebnis gelten nicht mehr. In der Datei steht nichts anderes als vorher.
    ZaehleNeu();
    Benachrichtige(aenderung::Tabelle);
}

// Der Stand, der schon so steht (fertig oder laufend), geht nicht noch einmal durch die Regel: auch einer aus
// der Datei, den keine Eingabe nähme (siehe Dateibruch), lässt sich so bestätigen.
KOTurnierDok::Eingabe KOTurnierDok::PruefeErgebnis(int m, int toreA, int toreB, bool laufend) {
    if (!KannErgebnisEintragen(m) || (laufend && m_D.Partien[m].Fertig)) return Abgelehnt;
    const KOPartie& p = m_D.Partien[m];
    const bool steht = p.ToreA == toreA && p.ToreB == toreB && (laufend ? p.Laeuft : p.Fertig);
    if (!steht && Verweigere(eingaberegeln::Stand(toreA, toreB))) return Abgelehnt;
    if (laufend || toreA != toreB) return Eingetragen;
    Melde(L"Bitte Ergebnis korrigieren. Bei KO gibt es kein Unentschieden", L"Kein Gewinner",
          MB_OK | MB_ICONINFORMATION);
    return KeinSieger;
}

KOTurnierDok::Eingabe KOTurnierDok::TrageErgebnisEin(int m, int toreA, int toreB) {
    // Ohne neues Ergebnis gelten wieder die Plätze der fertigen Spiele (OeffneErgebnis setzte Platz 1).
    const Eingabe pruefung = PruefeErgebnis(m, toreA, toreB);
    if (pruefung != Eingetragen) {
        ZaehleNeu();
        return pruefung;
    }
    KOPartie& p = m_D.Partien[m];
    if (p.Fertig && p.ToreA == toreA && p.ToreB == toreB) {
        ZaehleNeu();
        return Unveraendert;
    }
    // Ein geändertes Ergebnis ersetzt Sieger und Verlierer des alten in den Folgespielen.
    const int alteSeite = Sieger(p);
    const int altSieger = alteSeite == 0 ? -1 : alteSeite == 1 ? p.TeilnehmerA : p.TeilnehmerB;
    const int altVerlierer = alteSeite == 0 ? -1 : alteSeite == 1 ? p.TeilnehmerB : p.TeilnehmerA;
    p.ToreA = toreA;
    p.ToreB = toreB;
    p.Fertig = true;
    p.Laeuft = false;
    const bool siegtA = toreA > toreB;
    if (p.SiegerNach >= 0) {
        p.SiegerSeite = siegtA ? 1 : 2;
        Setze(p.SiegerNach, p.SiegerSeiteNach, siegtA ? p.TeilnehmerA : p.TeilnehmerB, altSieger);
    }
    Setze(p.VerliererNach, p.VerliererSeiteNach, siegtA ? p.TeilnehmerB : p.TeilnehmerA, altVerlierer);
    if (IstDoppelKO() && m == m_D.Anzahl - 1) SetzeZweitesFinale(p);
    SetzeFreilose();
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return Eingetragen;
}

void KOTurnierDok::SetzeZweitesFinale(const KOPartie& finale) {
    KOPartie* zweites = GetPartie(ZweitesFinale());
    if (!zweites) return;
    if (Sieger(finale) == 2) {
        zweites->TeilnehmerA = finale.TeilnehmerA;
        zweites->TeilnehmerB = finale.TeilnehmerB;
    } else {
        zweites->TeilnehmerA = zweites->TeilnehmerB = -1;
        LoescheErgebnis(*zweites);
    }
}

bool KOTurnierDok::SetzeLaufend(int m, int toreA, int toreB) {
    KOPartie* p = GetPartie(m);
    if (!p || PruefeErgebnis(m, toreA, toreB, true) != Eingetragen) return false;
    if (p->Laeuft && p->ToreA == toreA && p->ToreB == toreB) return false;
    p->Laeuft = true;
    p->ToreA = toreA;
    p->ToreB = toreB;
    Geaendert(aenderung::Plan);
    return true;
}

bool KOTurnierDok::BeendeLaufend(int m) {
    KOPartie* p = GetPartie(m);
    if (!p || !p->Laeuft) return false;
    p->Laeuft = false;
    Geaendert(aenderung::Plan);
    return true;
}

void KOPartie::VertauscheSeiten() {
    std::swap(TeilnehmerA, TeilnehmerB);
    std::swap(ToreA, ToreB);
    std::swap(SeitenwertA, SeitenwertB);
    // Ein offenes Spiel hat keinen Sieger, auch nach dem Tausch nicht.
    if (SiegerSeite == 1 || SiegerSeite == 2) SiegerSeite = 3 - SiegerSeite;
}

bool KOTurnierDok::TauscheSeiten(int m) {
    return TauscheSeitenVon(GetPartie(m));
}

// ---------------------------------------------------------------- Plätze

int KOTurnierDok::PlatzDesVerlierers(int m) const {
    const int n = m_D.Anzahl;
    if (m < 0 || m >= m_D.AnzahlPartien) return 0;
    if (!IstDoppelKO()) {
        if (m >= n - 2) return 0;
        int r = 0;
        while (m >= RundenAnfang(n, r + 1)) ++r;
        const int anzahl = n >> (r + 1);
        return anzahl == 2 ? 4 : anzahl + 1;
    }
    Runde runden[MaxRunden];
    const int zahl = VerliererRunden(n, runden);
    int ausgeschieden = 0;
    for (int r = 0; r < zahl; ++r) {
        ausgeschieden += runden[r].Anzahl;
        if (m < runden[r].Erster + runden[r].Anzahl) return m >= runden[r].Erster ? n - ausgeschieden + 1 : 0;
    }
    return 0;
}

void KOTurnierDok::ZaehleNeu() {
    BerechnePlatzierungen();
    ErstelleRangliste();
}

void KOTurnierDok::BerechnePlatzierungen() {
    if (!m_D.Tln || !m_D.Partien) return;
    const int n = m_D.Anzahl;
    for (int i = 0; i < n; ++i)
        m_D.Tln[i].Platzierung = 1;
    auto vergib = [this, n](const KOPartie& p, int platzSieger, int platzVerlierer) {
        const int s = Sieger(p);
        if (s == 0 || p.TeilnehmerA < 0 || p.TeilnehmerA >= n || p.TeilnehmerB < 0 || p.TeilnehmerB >= n) return;
        const int sieger = s == 1 ? p.TeilnehmerA : p.TeilnehmerB;
        const int verlierer = s == 1 ? p.TeilnehmerB : p.TeilnehmerA;
        if (platzSieger > 0) m_D.Tln[sieger].Platzierung = platzSieger;
        if (platzVerlierer > 0) m_D.Tln[verlierer].Platzierung = platzVerlierer;
    };
    if (!IstDoppelKO()) {
        for (int i = 0; i < m_D.AnzahlPartien; ++i) {
            const KOPartie& p = m_D.Partien[i];
            if (p.Finale) vergib(p, 1, 2);
            else if (p.SpielUmPlatz3) vergib(p, 3, 4);
            else vergib(p, 0, PlatzDesVerlierers(i));
        }
        return;
    }
    const KOPartie& finale = m_D.Partien[n - 1];
    if (finale.Finale) {
        // Gewinnt die Verliererrunde das große Finale, entscheidet erst das zweite.
        const KOPartie* zweites = m_D.FinaleZweimal ? &m_D.Partien[ZweitesFinale()] : nullptr;
        vergib(zweites && Sieger(finale) == 2 ? *zweites : finale, 1, 2);
    }
    for (int i = n; i <= 2 * n - 3; ++i)
        vergib(m_D.Partien[i], 0, PlatzDesVerlierers(i));
}

void KOTurnierDok::ErstelleRangliste() {
    m_Rangliste.reset();
    if (!m_D.Tln) return;
    const int n = m_D.Anzahl;
    std::unique_ptr<KOTeilnehmer[]> liste(new (std::nothrow) KOTeilnehmer[n]);
    if (!liste) return;
    for (int i = 0; i < n; ++i) {
        liste[i].Name = m_D.Tln[i].Name;
        liste[i].Platzierung = m_D.Tln[i].Platzierung;
    }
    // Immer von der Teilnehmerliste aus getauscht: bei gleichem Platz zählt nie die vorige Rangliste.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (liste[j].Platzierung < liste[i].Platzierung) std::swap(liste[i], liste[j]);
    m_Rangliste = std::move(liste);
}
