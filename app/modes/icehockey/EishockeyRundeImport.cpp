/*
 * Refills a round after the first from a file of pairings and return-leg kickoffs. Kopf fixes the
 * round and how many lines of each kind it can take, Lies sorts the lines by these counts, Buche
 * empties the round and writes the collected lines as one change, and MeldeHalt then tells why the
 * pairings stopped early. The counters are not reset, so an object serves a single file.
 */
#include "app/modes/icehockey/EishockeyRundeImport.h"

#include "app/modes/icehockey/EishockeyRundenDok.h"
#include "app/shell/records/EingabeRegeln.h"

using namespace importtext;

bool EishockeyRundeImport::Kopf(Leser& l) {
    const std::wstring_view kopf = l.Nimm() ? l.Text() : std::wstring_view();
    std::wstring_view rest;
    if (Trimme(Feld(kopf, 0), L" ") != L"Runde" || !RestNach(kopf, 1, rest))
        return l.Falsch(1, L"erwartet wird \"Runde,N\".");
    const int n = Zahl(rest);
    if (n == 1) {
        m_Melde(L"Import der ersten Runde nicht möglich", L"Import Runde 1", MB_OK);
        return l.Gemeldet();
    }
    if (n < 1 || n > m_Dok.GetAnzahlRunden()) {
        m_Melde(L"Die Runde darf nicht größer sein wie Anzahl der Gesamtrunden oder kleiner 1",
                L"Kein Import", MB_OK);
        return l.Gemeldet();
    }
    m_Runde = n - 1;
    const EishockeyRunde& runde = *m_Dok.GetRunde(m_Runde);
    // The game for third place lies in the second list but is read as one more pairing: a last
    // round with one Hinspiel then gives m_Paare = 2. With return legs there is no such line.
    const bool platz3 =
        m_Runde == m_Dok.GetAnzahlRunden() - 1 && m_Dok.GetPlatz3() && !m_Dok.GetRueckspiele();
    m_Paare = static_cast<int>(runde.Hinspiele.GetAnzahlElemente()) + (platz3 ? 1 : 0);
    m_Rueck = m_Dok.GetRueckspiele() ? static_cast<int>(runde.Zweite.GetAnzahlElemente()) : 0;
    return true;
}

// False ends the pairings. An unknown name does so silently; two sides that eingaberegeln::Seiten
// rejects leave a text in m_Halt, numbered from 1, so after three good pairings it names Paarung
// 4.
bool EishockeyRundeImport::PruefePaarung(Leser& l, Zeile& z) {
    z.Heim = m_Dok.GibtTeilnehmer(z.Spiel.Heim) ? m_Dok.FindeTeilnehmer(z.Spiel.Heim) : nullptr;
    z.Gast = m_Dok.GibtTeilnehmer(z.Spiel.Gast) ? m_Dok.FindeTeilnehmer(z.Spiel.Gast) : nullptr;
    if (!z.Heim || !z.Gast) return !l.Beende();
    const KvStringW grund = eingaberegeln::Seiten(z.Heim, z.Gast);
    if (!grund.getCount()) return true;
    m_Halt.Format(L"Paarung %d: %s; die Paarungen davor wurden übernommen.", m_GelesenHin + 1,
                  grund.getData());
    return !l.Beende();
}

bool EishockeyRundeImport::Lies(Leser& l, std::vector<Zeile>& zeilen) {
    Zeile z;
    if (!LeseSpielzeile(l.Text(), z.Spiel)) return l.Beende();
    if (m_GelesenHin < m_Paare) {
        if (!PruefePaarung(l, z)) return true;
        ++m_GelesenHin;
    } else if (m_GelesenRueck < m_Rueck) {
        z.Rueckspiel = true;
        ++m_GelesenRueck;
    } else {
        return l.Beende();
    }
    zeilen.push_back(z);
    return true;
}

void EishockeyRundeImport::LeereRunde() {
    const EishockeyRunde& runde = *m_Dok.GetRunde(m_Runde);
    for (long long m = 0; m < runde.Hinspiele.GetAnzahlElemente(); ++m)
        *m_Dok.GetPartieKaesten(m_Runde, false, static_cast<int>(m)) = DelPartie();
    if (m_Dok.GetRueckspiele())
        for (long long m = 0; m < runde.Zweite.GetAnzahlElemente(); ++m)
            *m_Dok.GetPartieKaesten(m_Runde, true, static_cast<int>(m)) = DelPartie();
}

void EishockeyRundeImport::BucheRueckspiel(const Zeile& z) {
    int rr = -1;
    bool hin = true;
    const DelPartie* q = m_Dok.FindePartieHeimGast(z.Spiel.Heim, z.Spiel.Gast, rr, hin);
    // A line that names the first leg's order, or no game at all, changes nothing.
    if (!q || hin) return;
    auto* ziel = const_cast<DelPartie*>(q);
    ziel->Anstoss = z.Spiel.Anstoss();
    ziel->AnstossBekannt = true;
}

// Die Rückspiele der Paarungen folgen gespiegelt, ihre Anstöße aus den Zeilen danach (gesucht, wenn die
// Paarungen stehen).
bool EishockeyRundeImport::Buche(std::vector<Zeile>& zeilen) {
    const int r = m_Runde;
    const bool letzte = r == m_Dok.GetAnzahlRunden() - 1;
    const int hinspiele = static_cast<int>(m_Dok.GetRunde(r)->Hinspiele.GetAnzahlElemente());
    return m_Dok.AendereZusammen(aenderung::Plan, [&] {
        LeereRunde();
        int i = 0;
        for (const Zeile& z : zeilen) {
            if (z.Rueckspiel) {
                BucheRueckspiel(z);
                continue;
            }
            const bool dritter = i == hinspiele;
            DelPartie* p = dritter ? m_Dok.GetPartieKaesten(r, true, 0) : m_Dok.GetPartieKaesten(r, false, i);
            // i moves on even if the slot is missing, so later pairings keep their places; the
            // matching return leg is therefore at i - 1.
            ++i;
            if (!p) continue;
            if (dritter) *p = DelPartie();
            p->Heim = const_cast<Teilnehmer*>(z.Heim);
            p->Gast = const_cast<Teilnehmer*>(z.Gast);
            p->Anstoss = z.Spiel.Anstoss();
            p->AnstossBekannt = true;
            // The mirrored return leg has to stand before its kickoff line comes, because
            // BucheRueckspiel finds it by home and guest.
            if (DelPartie* q =
                    m_Dok.GetRueckspiele() && !letzte ? m_Dok.GetPartieKaesten(r, true, i - 1) : nullptr) {
                q->Heim = p->Gast;
                q->Gast = p->Heim;
            }
        }
        return true;
    });
}

bool EishockeyRundeImport::MeldeHalt() {
    if (m_Halt.getCount()) m_Melde(m_Halt, L"Fehler Import", MB_OK | MB_ICONERROR);
    return true;
}
