/*
 * Builds the tree of a knockout tournament, single or double, and gives access to its matches and
 * participants. ErstelleNeu fills a separate Daten object and hands it to UebernehmeNeu only when
 * it is complete, so a refused size or failed allocation leaves the current tree untouched.
 * Matches lie in one flat array and point to their successors by index; the index formulas of the
 * building methods must therefore agree with each other and with the match count.
 */
#include "app/modes/knockout/KOTurnierDok.h"

#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/records/Teilnehmer.h"

#include <new>
#include <utility>

const TurnierDateiTyp KOTurnierDok::DateiTyp = {L"KO", L"*.ko", L"ko"};

using teilnehmername::GleicherName;
using teilnehmername::OhneLeerzeichen;

namespace {

constexpr float Spalte = 300;
constexpr float Zeile = 120;

// Zeichenbreiten je Feldgröße 4, 8, 16, 32, 64, 128.
constexpr int BreiteEinfach[] = {900, 1200, 1500, 1800, 2100, 2400};
constexpr int BreiteDoppelt[] = {1200, 1500, 2100, 3000, 3300, 3920};

// 2 hoch Ergebnis = n; -1 für eine Größe, die es nicht gibt.
int Stufen(int n) {
    // Accepts only the powers of two from 4 to 128: 16 gives 4, while 2, 12 and 256 give -1.
    for (int r = 2; r <= 7; ++r)
        if (n == 1 << r) return r;
    return -1;
}

} // namespace

bool KOTurnierDok::FeldGroesseGilt(int n) {
    return Stufen(n) >= 0;
}

namespace {

float MitteY(const KOPartie& a, const KOPartie& b) {
    return (a.Box.Y + b.Box.Y) / 2;
}

// The target is an index into the match array; seite is 1 for side A and 2 for side B.
void Verbinde(KOPartie& p, int ziel, int seite) {
    p.SiegerNach = ziel;
    p.SiegerSeiteNach = seite;
}

void VerbindeVerlierer(KOPartie& p, int ziel, int seite) {
    p.VerliererNach = ziel;
    p.VerliererSeiteNach = seite;
}

void SetzeBox(KOPartie& p, float x, float y) {
    p.Box = Gdiplus::RectF(x, y, KOTurnierDok::PartieBreite, KOTurnierDok::PartieHoehe);
}

} // namespace

// ---------------------------------------------------------------- Lebenslauf

KOTurnierDok::KOTurnierDok(TurnierUmgebung* umgebung) : TurnierDokument(umgebung) {}

KOTurnierDok::~KOTurnierDok() {
    Leeren();
}

void KOTurnierDok::Leeren() {
    Daten leer;
    leer.Titel = m_D.Titel;
    leer.KOPhase = m_D.KOPhase;
    // After the swap, leer holds the old data and releases it at the end of the method. Title and
    // KOPhase were copied beforehand and so survive.
    std::swap(m_D, leer);
    m_Rangliste.reset();
    SetSpeichernAls(false);
    SchliesseDatei();
}

bool KOTurnierDok::Daten::LegeAn(int n, int m) {
    // The nothrow form returns null instead of throwing, so the caller learns of a shortage from
    // the result.
    Tln.reset(new (std::nothrow) KOTeilnehmer[n]);
    Partien.reset(new (std::nothrow) KOPartie[m]);
    return Tln && Partien;
}

int KOTurnierDok::OnNeuesDokument() {
    if (!GetUmgebung()) return 0;
    return ErstelleNeu(GetUmgebung()->GetEinstellungen()) ? 1 : 0;
}

const wchar_t* KOTurnierDok::GetSchliessFrage() const {
    return L"Die KO Runde wurde noch nicht gespeichert obwohl Änderungen vorgenommen wurden. "
           L"Wollen Sie die Daten noch speichern ?";
}

void KOTurnierDok::MeldeKeinSpeicher() {
    Melde(L"Nicht genug Speicher frei für die Anwendung. Das Programm wird geschlossen", L"Speicherfehler",
          MB_OK | MB_ICONERROR);
}

void KOTurnierDok::UebernehmeNeu(Daten& neu) {
    // The new data knows nothing of the phase, so it is carried over first. Leeren then closes the
    // old file and drops the ranking before the swap, and the change is reported once the new tree
    // is in place.
    neu.KOPhase = m_D.KOPhase;
    Leeren();
    std::swap(m_D, neu);
    Geaendert(aenderung::Plan | aenderung::Namen | aenderung::Tabelle);
}

// ---------------------------------------------------------------- Baumbau

bool KOTurnierDok::ErstelleNeu(const ModusEinstellungen& e) {
    const int n = e.FeldGroesse;
    if ((e.Modus != ModusEinfach && e.Modus != ModusDoppelt) || Stufen(n) < 0) return false;
    Daten d;
    d.Modus = e.Modus;
    d.TabellenTyp = e.TabellenTyp;
    d.Anzahl = n;
    d.Titel = e.Titel;
    // Single: n - 1 tree matches plus the one for third place. Double: n - 1 in the winners'
    // round, n - 2 in the losers' round and one grand final, so 14 for n = 8.
    d.AnzahlPartien = e.Modus == ModusEinfach ? n : 2 * n - 2;
    if (e.Modus == ModusDoppelt &&
        Melde(L"Muss der Gewinner der Verliererrunde 2 mal im Endspiel gewinnen und der Gewinner der Siegerrunde "
              L"nur 1 mal, um das Turnier zu gewinnen ?",
              L"Gewinnerfrage", MB_YESNO | MB_ICONQUESTION) == IDYES) {
        // The answer must be known before LegeAn, because the second final needs its own place at
        // the end of the array.
        d.FinaleZweimal = true;
        ++d.AnzahlPartien;
    }
    if (!d.LegeAn(n, d.AnzahlPartien)) {
        MeldeKeinSpeicher();
        return false;
    }
    for (int i = 0; i < n; ++i)
        d.Tln[i].Box = Gdiplus::RectF(10, 60.0f + 60.0f * i, 280, 32);
    d.ZeichenHoehe = 60 * n + 60;
    if (e.Modus == ModusEinfach) {
        BaueEinfach(d);
        // Stufen starts at 2, the table at 0: a field of 16 has 4 rounds and reads entry 2, a
        // width of 1500. The size check above keeps the index within the table.
        d.ZeichenBreite = BreiteEinfach[Stufen(n) - 2];
    } else {
        BaueDoppelt(d);
        d.ZeichenBreite = BreiteDoppelt[Stufen(n) - 2];
        // The losers' round starts 80 below the height so far and has n / 4 rows of 120 each,
        // which makes 30 * n. For n = 8 this gives 540 + 320 = 860; a field of 4 gets a fixed 240.
        d.ZeichenHoehe += n == 4 ? 240 : 80 + 30 * n;
    }
    UebernehmeNeu(d);
    return true;
}

// Die Runden des einfachen Baums, auch die Siegerrunde des doppelten: Runde eins paart die Teilnehmer in
// Listenfolge, jeder Sieger geht ins Spiel k/2 der nächsten Runde.
static void BaueRunden(KOPartie* p, int n) {
    const int stufen = Stufen(n);
    for (int r = 0; r < stufen; ++r) {
        // Round r follows directly on the earlier ones: for n = 8 the rounds start at 0, 4 and 6
        // with 4, 2 and 1 matches.
        const int anfang = n - (n >> r);
        const int anzahl = n >> (r + 1);
        for (int k = 0; k < anzahl; ++k) {
            KOPartie& s = p[anfang + k];
            if (r == 0) {
                s.TeilnehmerA = 2 * k;
                s.TeilnehmerB = 2 * k + 1;
                SetzeBox(s, Spalte, 72 + Zeile * k);
            } else {
                const int vorher = n - (n >> (r - 1));
                // Centred between its two feeder matches, whose boxes must already be set; hence
                // the rounds are built from left to right.
                SetzeBox(s, Spalte * (r + 1), MitteY(p[vorher + 2 * k], p[vorher + 2 * k + 1]));
            }
            // Even k goes to side A, odd k to side B: for n = 8, match 3 leads to match 5, side B.
            // The last round gets no successor here; BaueDoppelt adds its own.
            if (r + 1 < stufen) Verbinde(s, n - (n >> (r + 1)) + k / 2, 1 + k % 2);
        }
    }
}

void KOTurnierDok::BaueEinfach(Daten& d) {
    const int n = d.Anzahl;
    KOPartie* p = d.Partien.get();
    BaueRunden(p, n);
    // BaueRunden ends with the final at n - 2, so the semi-finals are n - 4 and n - 3. For n = 8
    // the losers of 4 and 5 meet in match 7.
    KOPartie& finale = p[n - 2];
    KOPartie& platz3 = p[n - 1];
    finale.Finale = true;
    platz3.SpielUmPlatz3 = true;
    for (int k = 0; k < 2; ++k)
        VerbindeVerlierer(p[n - 4 + k], n - 1, 1 + k);
    const float abstand = n <= 32 ? 120.0f : n == 64 ? 140.0f : 160.0f;
    SetzeBox(platz3, finale.Box.X, finale.Box.Y + abstand);
}

// Lists the losers' rounds in playing order, starting at index n behind the grand final. For n = 8
// they start at 8, 10, 12 and 13 with 2, 2, 1 and 1 matches. A field of 128 fills twelve entries,
// so the array must hold that many.
int KOTurnierDok::VerliererRunden(int n, Runde runden[MaxRunden]) {
    const int stufen = Stufen(n);
    if (stufen < 0) return 0;
    int zahl = 0;
    int erster = n;
    runden[zahl++] = {erster, n / 4, ErsteRunde, 0};
    erster += n / 4;
    for (int w = 1; w < stufen; ++w) {
        const int c = n >> (w + 1);
        runden[zahl++] = {erster, c, Einstieg, w};
        erster += c;
        // A pairing halves the field for the next entry from the winners' round. With a single
        // match left there is nothing to pair, and the list ends.
        if (c > 1) {
            runden[zahl++] = {erster, c / 2, Paarung, -1};
            erster += c / 2;
        }
    }
    return zahl;
}

void KOTurnierDok::BaueDoppelt(Daten& d) {
    const int n = d.Anzahl;
    KOPartie* p = d.Partien.get();
    BaueRunden(p, n);
    for (int i = 0; i < d.AnzahlPartien; ++i)
        p[i].Nummer = i;
    // Sieger der Siegerrunde ins große Finale, Seite A; das zweite Finale darunter.
    KOPartie& finale = p[n - 1];
    finale.Finale = true;
    Verbinde(p[n - 2], n - 1, 1);
    SetzeBox(finale, p[n - 2].Box.X + Spalte, p[n - 2].Box.Y);
    if (d.FinaleZweimal) {
        p[2 * n - 2].Finale = true;
        SetzeBox(p[2 * n - 2], finale.Box.X, finale.Box.Y + 100);
    }

    Runde runden[MaxRunden];
    const int zahl = VerliererRunden(n, runden);
    const float y0 = 60.0f * n + 140;
    for (int r = 0; r < zahl; ++r) {
        const Runde& ru = runden[r];
        // Null only for the first round. That one is always ErsteRunde, the one case that does not
        // read vor.
        const Runde* vor = r > 0 ? &runden[r - 1] : nullptr;
        const float x = Spalte * (r + 1);
        for (int k = 0; k < ru.Anzahl; ++k) {
            KOPartie& s = p[ru.Erster + k];
            switch (ru.Art) {
            case ErsteRunde:
                VerbindeVerlierer(p[2 * k], ru.Erster + k, 1);
                VerbindeVerlierer(p[2 * k + 1], ru.Erster + k, 2);
                SetzeBox(s, x, y0 + Zeile * k);
                break;
            case Einstieg: {
                // Die Verlierer steigen gespiegelt ein: so treffen sich dieselben zwei nicht gleich wieder.
                Verbinde(p[vor->Erster + k], ru.Erster + k, 1);
                // For n = 8 and the round starting at 10, the loser with k = 0 goes to match 11
                // and the one with k = 1 to match 10.
                VerbindeVerlierer(p[RundenAnfang(n, ru.SiegerRunde) + k], ru.Erster + ru.Anzahl - 1 - k, 2);
                SetzeBox(s, x, p[vor->Erster + k].Box.Y);
                break;
            }
            case Paarung: {
                const KOPartie& a = p[vor->Erster + 2 * k];
                const KOPartie& b = p[vor->Erster + 2 * k + 1];
                Verbinde(p[vor->Erster + 2 * k], ru.Erster + k, 1);
                Verbinde(p[vor->Erster + 2 * k + 1], ru.Erster + k, 2);
                float y = MitteY(a, b);
                const bool letzte = ru.Anzahl == 1;
                if (n == 128) {
                    if (ru.Anzahl == 2) y -= 80;
                    // The two matches before were raised by 80, so their middle is 9600. Without
                    // that shift it would be 9680, and 9672 is this less the 8 that the other
                    // sizes subtract.
                    if (letzte) y = 9672;
                } else if (letzte) {
                    y -= 8;
                }
                SetzeBox(s, x, y);
                break;
            }
            }
        }
    }
    // Das Finale der Verliererrunde schickt seinen Sieger ins große Finale, Seite B.
    Verbinde(p[2 * n - 3], n - 1, 2);
}

// ---------------------------------------------------------------- Zugriff

KOPartie* KOTurnierDok::GetPartie(int i) {
    // Returns null without a tree or for an index outside it. The pointer refers into the current
    // array and must not be kept across Leeren or UebernehmeNeu.
    return m_D.Partien && i >= 0 && i < m_D.AnzahlPartien ? &m_D.Partien[i] : nullptr;
}

KOTeilnehmer* KOTurnierDok::GetTeilnehmer(int i) {
    return m_D.Tln && i >= 0 && i < m_D.Anzahl ? &m_D.Tln[i] : nullptr;
}

KvStringW KOTurnierDok::GetTeilnehmerName(int i) const {
    return m_D.Tln && i >= 0 && i < m_D.Anzahl ? m_D.Tln[i].Name : KvStringW();
}

bool KOTurnierDok::SetTeilnehmerName(int i, const KvStringW& name) {
    KOTeilnehmer* t = GetTeilnehmer(i);
    if (!t) return false;
    t->Name = eingaberegeln::Name(name);
    // Die Rangliste hält Kopien der Namen.
    Geaendert(aenderung::Namen);
    return true;
}

bool KOTurnierDok::SetzeLogo(int i, const KvStringW& liste, int icon) {
    return SetzeLogoVon(GetTeilnehmer(i), liste, icon);
}

int KOTurnierDok::IndexVon(const KOPartie* p) const {
    // Only a pointer into the current array yields an index; the range is checked before the
    // subtraction, which would be meaningless otherwise.
    if (!p || !m_D.Partien || p < m_D.Partien.get() || p >= m_D.Partien.get() + m_D.AnzahlPartien) return -1;
    return static_cast<int>(p - m_D.Partien.get());
}

// The order of the two names does not matter. If the pair meets twice, as is possible in the
// double tree, the match with the lower index is returned, whether or not it is finished.
KOPartie* KOTurnierDok::FindePartie(const KvStringW& name1, const KvStringW& name2) {
    if (!m_D.Tln || !m_D.Partien) return nullptr;
    const KvStringW a = OhneLeerzeichen(name1);
    const KvStringW b = OhneLeerzeichen(name2);
    for (int i = 0; i < m_D.AnzahlPartien; ++i) {
        KOPartie& p = m_D.Partien[i];
        // Matches still waiting for a participant are passed over; the check also guards the two
        // accesses to Tln below.
        if (p.TeilnehmerA < 0 || p.TeilnehmerB < 0 || p.TeilnehmerA >= m_D.Anzahl || p.TeilnehmerB >= m_D.Anzahl)
            continue;
        const KvStringW x = OhneLeerzeichen(m_D.Tln[p.TeilnehmerA].Name);
        const KvStringW y = OhneLeerzeichen(m_D.Tln[p.TeilnehmerB].Name);
        if ((GleicherName(x, a) && GleicherName(y, b)) || (GleicherName(x, b) && GleicherName(y, a))) return &p;
    }
    return nullptr;
}
