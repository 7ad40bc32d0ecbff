// Das Playoff der Ligaphase: wer in ein Duell darf, Ergebnisse mit Hin- und Rückspiel, wann ein Duell einen
// Sieger hat, Seitentausch, die Folgeplätze von Hand und die Auslage der Playoffseite. Die Regel des Siegers
// steht nur hier (SiegerNachToren und PruefeDuell); Ansicht, Importe und Abgleich rufen sie. Der Sieger wird
// gesetzt, wenn sein Spiel entschieden wird, und gelöscht, wenn es wieder aufgeht oder ein Team wechselt;
// danach bleibt er, wie er steht (auch einer aus einer Datei, der nicht aus den Toren folgt). Aufgehen heißt:
// ein neuer Ausgang eines fertigen Spiels, nie schon die Frage, ob es geändert werden soll.
// Offene Spiele und die Folgeplätze zählt ZaehleNeu nach jeder Änderung neu; Folgeplätze von Hand bleiben.
#include "app/modes/leaguephase/CL8SPTurnierDok.h"
#include "app/openliga/LiveSteuerung.h"

#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/views/PlanZeichnen.h"

#include <algorithm>

namespace {

bool Heisst(const Teilnehmer* t, const KvStringW& name) {
    return t && teilnehmername::Beschnitten(t->Name) == teilnehmername::Beschnitten(name);
}

// Die Seite des Hinspiels, die Seite seite des Spiels p ist.
int HinspielSeite(int seite, bool hinspiel) {
    return hinspiel ? seite : 3 - seite;
}

// Eine Entscheidung ohne genannten Sieger geht an die Seite mit mehr Toren.
int SiegerDes(CL8SPTurnierDok::Ausgang ausgang, int toreHeim, int toreGast, int sieger) {
    if (ausgang != CL8SPTurnierDok::Ausgang::Entscheidung || sieger == 1 || sieger == 2) return sieger;
    return toreHeim > toreGast ? 1 : 2;
}

} // namespace

int CL8SPTurnierDok::SpieleAufSeite(int seite) const {
    if (seite == PlayoffSeite) return m_D.Playoff ? 2 * AnzahlDuelle : 0;
    return m_D.Spieltage && seite >= 0 && seite < AnzahlSpieltage ? PartienProTag : 0;
}

Partie* CL8SPTurnierDok::GetSeitenSpiel(int seite, int nr) {
    if (seite != PlayoffSeite) return GetPartie(seite, nr);
    return m_D.Playoff && nr >= 0 && nr < 2 * AnzahlDuelle ? &m_D.Playoff[nr] : nullptr;
}

bool CL8SPTurnierDok::FindeDuell(const Partie* p, int& duell, bool& hinspiel) const {
    if (!p || !m_D.Playoff || p < m_D.Playoff.get() || p >= m_D.Playoff.get() + 2 * AnzahlDuelle)
        return false;
    const int i = static_cast<int>(p - m_D.Playoff.get());
    duell = i % AnzahlDuelle;
    hinspiel = i < AnzahlDuelle;
    return true;
}

int CL8SPTurnierDok::SummeTore(int erstes, int zweites) {
    return static_cast<int>(static_cast<unsigned>(erstes) + static_cast<unsigned>(zweites));
}

int CL8SPTurnierDok::SiegerNachToren(const Partie& hin, const Partie& rueck) {
    if (!hin.Fertig || !rueck.Fertig) return 0;
    const int heim = SummeTore(hin.ToreHeim, rueck.ToreGast);
    const int gast = SummeTore(hin.ToreGast, rueck.ToreHeim);
    return heim > gast ? 1 : gast > heim ? 2 : 0;
}

bool CL8SPTurnierDok::IstImPlayoff(const KvStringW& name) const {
    for (int i = 0; m_D.Playoff && i < 2 * AnzahlDuelle; ++i)
        if (Heisst(m_D.Playoff[i].Heim, name) || Heisst(m_D.Playoff[i].Gast, name)) return true;
    return false;
}

bool CL8SPTurnierDok::IstPlayoffKandidat(const KvStringW& name) const {
    for (int i = 8; m_D.Reihen && i < 24; ++i)
        if (Heisst(m_D.Reihen[i].Tln, name)) return true;
    return false;
}

std::vector<KvStringW> CL8SPTurnierDok::PlayoffKandidaten() const {
    std::vector<KvStringW> namen;
    for (int i = 0; m_D.Tln && i < AnzahlTeilnehmer; ++i) {
        const KvStringW& name = m_D.Tln[i].Name;
        if (teilnehmername::Beschnitten(name).getCount() && !IstImPlayoff(name) && IstPlayoffKandidat(name))
            namen.push_back(name);
    }
    return namen;
}

CL8SPTurnierDok::PlayoffAntwort CL8SPTurnierDok::SetzePlayoffTeam(int duell, int seite, Teilnehmer* tln) {
    Partie* hin = GetPlayoff(duell, true);
    Partie* rueck = GetPlayoff(duell, false);
    if (!hin || !rueck || (seite != 1 && seite != 2) || (tln && IndexVon(tln) < 0))
        return PlayoffAntwort::Ungueltig;
    if (IstOpenligaSyncAktiv()) return PlayoffAntwort::Gesperrt;
    if (m_D.OffenePartien > 0) return PlayoffAntwort::LigaOffen;
    Teilnehmer*& platz = seite == 1 ? hin->Heim : hin->Gast;
    if (platz == tln) return PlayoffAntwort::Unveraendert;
    if (Verweigere(eingaberegeln::Seiten(tln, seite == 1 ? hin->Gast : hin->Heim)))
        return PlayoffAntwort::Ungueltig;
    if (tln && (IstImPlayoff(tln->Name) || !IstPlayoffKandidat(tln->Name))) return PlayoffAntwort::Ungueltig;
    for (Partie* p : {hin, rueck}) {
        const int s = p == hin ? seite : 3 - seite;
        p->Fertig = p->Laeuft = false;
        p->GruppenIndex = 0;
        (s == 1 ? p->Heim : p->Gast) = tln;
        (s == 1 ? p->ToreHeim : p->ToreGast) = 0;
        (s == 1 ? p->ZweitwertHeim : p->ZweitwertGast) = 0;
    }
    hin->ZweiterIndex = 0;
    m_D.FolgeVonHand = false;
    Geaendert(aenderung::Plan);
    return PlayoffAntwort::Gesetzt;
}

CL8SPTurnierDok::PlayoffAntwort CL8SPTurnierDok::SetzePlayoffErgebnis(Partie* p, int toreHeim, int toreGast,
                                                                      Ausgang ausgang, int sieger) {
    const PlayoffAntwort antwort = PruefePlayoffErgebnis(p, toreHeim, toreGast, ausgang, sieger);
    if (antwort != PlayoffAntwort::Gesetzt) return antwort;
    // Ein fertiges Spiel geht erst wieder auf, wie nach "Ja": erst der neue Ausgang nimmt dem Duell seine
    // Entscheidung, seinen Sieger und die Folgeplätze von Hand, im selben Schritt.
    if (p->Fertig) OeffneImDuell(*p);
    TrageInsDuell(*p, toreHeim, toreGast, ausgang, sieger);
    Geaendert(aenderung::Plan);
    return PlayoffAntwort::Gesetzt;
}

// Erst die Regel des Duells (derselbe Ausgang weist nichts ab), dann die Regeln jeder Eingabe. Offen mit dem
// Stand, der steht, oder ein fertiges Spiel mit ihm anders entschieden, trägt keinen neuen Stand ein: auch
// einen aus einer Datei, den keine Eingabe nähme.
CL8SPTurnierDok::PlayoffAntwort CL8SPTurnierDok::PruefePlayoffErgebnis(const Partie* p, int toreHeim,
                                                                       int toreGast, Ausgang ausgang,
                                                                       int sieger) {
    int duell = 0;
    bool hinspiel = true;
    if (!FindeDuell(p, duell, hinspiel) || !p->Heim || !p->Gast) return PlayoffAntwort::Ungueltig;
    if (IstOpenligaSyncAktiv()) return PlayoffAntwort::Gesperrt;
    if (m_D.OffenePartien > 0) return PlayoffAntwort::LigaOffen;
    const PlayoffAntwort antwort = PruefeDuell(*p, toreHeim, toreGast, ausgang, sieger);
    if (antwort != PlayoffAntwort::Gesetzt && antwort != PlayoffAntwort::Gleichstand) return antwort;
    const bool gleicherStand = toreHeim == p->ToreHeim && toreGast == p->ToreGast;
    const bool keinNeuerStand = gleicherStand && (p->Fertig || ausgang == Ausgang::Offen);
    if (!keinNeuerStand && Verweigere(eingaberegeln::Stand(toreHeim, toreGast)))
        return PlayoffAntwort::Verweigert;
    if (ausgang == Ausgang::Laeuft && Verweigere(LaufmarkeGegenUhr(*p, LiveSteuerung::Jetzt())))
        return PlayoffAntwort::Verweigert;
    return antwort;
}

CL8SPTurnierDok::PlayoffAntwort CL8SPTurnierDok::BucheDuell(Partie* p, int toreHeim, int toreGast,
                                                            Ausgang ausgang, int sieger) {
    if (!p) return PlayoffAntwort::Ungueltig;
    const PlayoffAntwort antwort = PruefeDuell(*p, toreHeim, toreGast, ausgang, sieger);
    if (antwort == PlayoffAntwort::Gesetzt) TrageInsDuell(*p, toreHeim, toreGast, ausgang, sieger);
    return antwort;
}

CL8SPTurnierDok::PlayoffAntwort CL8SPTurnierDok::PruefeDuell(const Partie& p, int toreHeim, int toreGast,
                                                             Ausgang ausgang, int& sieger) const {
    int duell = 0;
    bool hinspiel = true;
    if (!FindeDuell(&p, duell, hinspiel) || !p.Heim || !p.Gast || toreHeim < 0 || toreGast < 0)
        return PlayoffAntwort::Ungueltig;
    const Partie& hin = m_D.Playoff[duell];
    const Partie& rueck = m_D.Playoff[AnzahlDuelle + duell];
    const Partie& andere = hinspiel ? rueck : hin;
    const bool entschieden = ausgang == Ausgang::Los || ausgang == Ausgang::Entscheidung;
    if (entschieden && !andere.Fertig) return PlayoffAntwort::Ungueltig;
    if (ausgang == Ausgang::Los && sieger != 1 && sieger != 2) return PlayoffAntwort::Ungueltig;
    sieger = SiegerDes(ausgang, toreHeim, toreGast, sieger);
    const int art = ausgang == Ausgang::Los ? 1 : ausgang == Ausgang::Entscheidung ? 2 : 0;
    const bool fertig = ausgang == Ausgang::Ergebnis || entschieden;
    const bool laeuft = ausgang == Ausgang::Laeuft;
    // Derselbe Ausgang ändert nichts; bei Los und Entscheidung gehört der Sieger dazu.
    if (p.ToreHeim == toreHeim && p.ToreGast == toreGast && p.Fertig == fertig && p.Laeuft == laeuft &&
        p.GruppenIndex == art && (!entschieden || hin.ZweiterIndex == HinspielSeite(sieger, hinspiel)))
        return PlayoffAntwort::Unveraendert;
    if (ausgang == Ausgang::Ergebnis && andere.Fertig) {
        Partie probe = p;
        probe.ToreHeim = toreHeim;
        probe.ToreGast = toreGast;
        probe.Fertig = true;
        if (SiegerNachToren(hinspiel ? probe : hin, hinspiel ? rueck : probe) == 0)
            return PlayoffAntwort::Gleichstand;
    }
    return PlayoffAntwort::Gesetzt;
}

void CL8SPTurnierDok::TrageInsDuell(Partie& p, int toreHeim, int toreGast, Ausgang ausgang, int sieger) {
    int duell = 0;
    bool hinspiel = true;
    if (!FindeDuell(&p, duell, hinspiel)) return;
    Partie& hin = *GetPlayoff(duell, true);
    Partie& rueck = *GetPlayoff(duell, false);
    const bool entschieden = ausgang == Ausgang::Los || ausgang == Ausgang::Entscheidung;
    // Ein fertiges Spiel wird erst geöffnet: seine Entscheidung und die des Duells gelten nicht mehr.
    if (p.Fertig) (hinspiel ? rueck : hin).GruppenIndex = 0;
    p.ToreHeim = toreHeim;
    p.ToreGast = toreGast;
    p.Fertig = ausgang == Ausgang::Ergebnis || entschieden;
    p.Laeuft = ausgang == Ausgang::Laeuft;
    p.GruppenIndex = ausgang == Ausgang::Los ? 1 : ausgang == Ausgang::Entscheidung ? 2 : 0;
    // Los und Entscheidung halten ihren Sieger fest; sonst folgt er aus den Toren beider Spiele.
    hin.ZweiterIndex = entschieden ? HinspielSeite(SiegerDes(ausgang, toreHeim, toreGast, sieger), hinspiel)
                                   : SiegerNachToren(hin, rueck);
}

void CL8SPTurnierDok::BesetzeDuell(int duell, Teilnehmer* heim, Teilnehmer* gast, const tm& anstoss) {
    for (Partie* p : {GetPlayoff(duell, true), GetPlayoff(duell, false)}) {
        if (!p) return;
        const bool hinspiel = p == GetPlayoff(duell, true);
        p->Heim = hinspiel ? heim : gast;
        p->Gast = hinspiel ? gast : heim;
        p->Fertig = p->Laeuft = false;
        p->TrefferOffen = p->TrefferAuswahl = false;
        p->AnstossBekannt = true;
        p->Anstoss = anstoss;
        p->Treffer.DeleteAllElemente();
        p->GruppenIndex = 0;
        p->ZweiterIndex = 0;
        p->ToreHeim = p->ToreGast = p->ZweitwertHeim = p->ZweitwertGast = 0;
    }
    m_D.FolgeVonHand = false;
}

bool CL8SPTurnierDok::OeffnePlayoff(Partie* p) {
    if (!p || !p->Fertig || !OeffneImDuell(*p)) return false;
    Geaendert(aenderung::Plan);
    return true;
}

bool CL8SPTurnierDok::OeffneImDuell(Partie& p) {
    int duell = 0;
    bool hinspiel = true;
    if (!FindeDuell(&p, duell, hinspiel)) return false;
    p.Fertig = false;
    GetPlayoff(duell, true)->GruppenIndex = 0;
    GetPlayoff(duell, false)->GruppenIndex = 0;
    GetPlayoff(duell, true)->ZweiterIndex = 0;
    m_D.FolgeVonHand = false;
    return true;
}

bool CL8SPTurnierDok::TauschePlayoff(int duell) {
    Partie* hin = GetPlayoff(duell, true);
    Partie* rueck = GetPlayoff(duell, false);
    if (!hin || !rueck || IstOpenligaSyncAktiv()) return false;
    bool getauscht = false;
    for (Partie* p : {hin, rueck}) {
        if (!p->Heim || !p->Gast) continue;
        p->VertauscheSeiten();
        getauscht = true;
    }
    if (!getauscht) return false;
    // Der Sieger ist ein Teilnehmer, keine Seite: er wandert mit.
    if (hin->Heim && hin->Gast && (hin->ZweiterIndex == 1 || hin->ZweiterIndex == 2))
        hin->ZweiterIndex = 3 - hin->ZweiterIndex;
    Geaendert(aenderung::Plan);
    return true;
}

bool CL8SPTurnierDok::SetzeFolgeplatz(int i, const KvStringW& name) {
    CL8Folgeplatz* platz = GetFolgeplatz(i);
    if (!platz) return false;
    platz->Name = name;
    m_D.FolgeVonHand = true;
    Geaendert(aenderung::Plan);
    return true;
}

CL8Folgeplatz* CL8SPTurnierDok::FindeFolgeplatz(POINT pt) {
    const float x = static_cast<float>(pt.x), y = static_cast<float>(pt.y);
    for (int i = 0; m_D.Folgeplaetze && i < AnzahlFolgeplaetze; ++i) {
        const Gdiplus::RectF& k = m_D.Folgeplaetze[i].Kasten;
        if (x > k.X && x < k.X + k.Width && y > k.Y && y < k.Y + k.Height) return &m_D.Folgeplaetze[i];
    }
    return nullptr;
}

void CL8SPTurnierDok::PositionierePlayoff(int breite) {
    if (!m_D.Playoff || !m_D.Folgeplaetze) return;
    const float w = planbild::KastenBreite(breite);
    KvArray<int> folge;
    SortierePlayoffNachAnstoss(folge);
    float y = 100;
    for (long long n = 0; n < folge.GetAnzahlElemente(); ++n) {
        if (n == AnzahlDuelle) y += 100;
        y = planbild::LegeSpielAus(m_D.Playoff[folge[n]], y, w);
    }
    m_D.PlayoffBreite = 820;
    m_D.ListeX = 30;
    y += 100;
    for (int i = 0; i < AnzahlFolgeplaetze; ++i)
        m_D.Folgeplaetze[i].Kasten = Gdiplus::RectF(30.0f + 220.0f * static_cast<float>(i % 3),
                                                    y + 40.0f * static_cast<float>(i / 3), 210, 24);
    m_D.PlayoffHoehe = static_cast<int>(y) + 200 + 370;
    m_D.ListeY = static_cast<int>(y) + 200 + 78;
}
