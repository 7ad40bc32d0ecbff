// Die Textimporte des Satzmodus Jeder gegen Jeden: ein ganzer Plan, Satzergebnisse und die Paarungen ganzer
// Spieltage. Plan und Spieltage lesen erst die ganze Datei und prüfen jede Zeile; eine fehlerhafte Zeile
// melden sie mit ihrer Nummer und ändern nichts. Die Satzergebnisse buchen Zeile für Zeile.
#include "app/modes/roundrobin/SatzJgJDok.h"

#include "app/shell/kinds/ImportText.h"
#include "app/shell/kinds/SatzSpiele.h"
#include "app/shell/records/EingabeRegeln.h"

#include <string>
#include <vector>

namespace {

using namespace importtext;
using satzspiele::Satzzeile;
using teilnehmername::Beschnitten;

constexpr unsigned long MaxImportBytes = 8388606;

// Eine Zeile eines Spieltagsblocks.
struct Tageszeile {
    int Runde = 0;
    int Partie = 0;
    Spielzeile Spiel;
};

void Datiere(tm& ziel, const Spielzeile& s) {
    ziel = s.Anstoss();
}

} // namespace

// ---------------------------------------------------------------- Plan

// Baut den neuen Plan neben dem alten auf: der Kopf legt ihn an und liest die Namen, jede Spielzeile wird
// gelesen, gebucht wird erst, wenn die ganze Datei stimmte.
class SatzJgJDok::PlanImport {
public:
    PlanImport(SatzJgJDok& dok, TurnierUmgebung& u) : m_Dok(dok), m_U(u), m_Neu(dok.Bleibendes()) {}


    bool Kopf(Leser& l);
    bool LiesNamen(Leser& l);
    bool Lies(Leser& l, std::vector<Spielzeile>& spiele);
    bool Buche(const std::vector<Spielzeile>& spiele);
    // Eine Partie von Runde k aus ihrer Spielzeile.
    void Besetze(SatzJgJRundenPartie& partie, const Spielzeile& s, int k);
    // Wie GetTeilnehmerIndex, aber im neuen Plan: nur an den Enden beschnitten verglichen.
    int Index(const KvStringW& name, int bis) const;

private:
    SatzJgJDok& m_Dok;
    TurnierUmgebung& m_U;
    Daten m_Neu;
    int m_N = 0;
};

int SatzJgJDok::PlanImport::Index(const KvStringW& name, int bis) const {
    const KvStringW gesucht = Beschnitten(name);
    for (int i = 0; i < bis; ++i)
        if (Beschnitten(m_Neu.Tln[i].Name) == gesucht) return i;
    return -1;
}

bool SatzJgJDok::PlanImport::Kopf(Leser& l) {
    if (!m_Dok.LegePlanAn(m_Neu, m_U.GetEinstellungen())) return l.Gemeldet();
    m_N = m_Neu.AnzahlTeilnehmer;
    if (!l.Nimm() || !(Text(Trimme(Feld(l.Text(), 0), L" ,")) == L"Teilnehmer"))
        return l.Falsch(L"die erste Zeile muss \"Teilnehmer\" und die Zahl tragen");
    std::wstring_view zahl;
    RestNach(l.Text(), 1, zahl);
    const int laut = Zahl(Trimme(zahl, L" ,\r"));
    if (laut != m_N) {
        KvStringW meldung;
        meldung.Format(L"Teilnehmer eingestellt im Dialog %d, Teilnehmer laut Datei %d", m_N, laut);
        m_Dok.Melde(meldung, L"Teilnehmer stimmen nicht", MB_OK | MB_ICONERROR);
        return l.Gemeldet();
    }
    if (l.Anzahl() < m_N + 2)
        return l.Falsch(l.Folgende(l.Rest())->Nummer, L"es fehlen Teilnehmer oder die Zeile \"Spieltage\"");
    if (!LiesNamen(l)) return false;
    l.Nimm();
    if (!Enthaelt(l.Text(), L"Spieltage")) return l.Falsch(L"hier wird die Zeile \"Spieltage\" erwartet");
    return true;
}

bool SatzJgJDok::PlanImport::LiesNamen(Leser& l) {
    for (int i = 0; i < m_N; ++i) {
        l.Nimm();
        KvStringW name = OhneKommas(Trimme(l.Text(), L" \t"));
        name.Trim(L" ");
        if (name.getCount() == 0) return l.Falsch(L"ein Teilnehmer ohne Namen");
        if (Index(name, i) >= 0) {
            m_Dok.Melde(L"Keine doppelten Teilnehmer möglich", L"Teilnehmer doppelt", MB_OK | MB_ICONERROR);
            return l.Gemeldet();
        }
        m_Neu.Tln[i].Name = name;
    }
    return true;
}

bool SatzJgJDok::PlanImport::Lies(Leser& l, std::vector<Spielzeile>& spiele) {
    const long long partien = static_cast<long long>(m_Neu.AnzahlRunden) * m_Neu.PartienProRunde;
    if (static_cast<long long>(spiele.size()) >= partien)
        return l.Falsch(L"mehr Spielzeilen, als der Plan Partien hat");
    Spielzeile s;
    if (!LeseSpielzeile(l.Text(), s)) return l.Falsch(L"Datum, Zeit, Heim und Gast werden erwartet");
    spiele.push_back(s);
    return true;
}

void SatzJgJDok::PlanImport::Besetze(SatzJgJRundenPartie& partie, const Spielzeile& s, int k) {
    Datiere(partie.Anstoss, s);
    partie.AnstossBekannt = true;
    // Wer in dieser Runde schon spielt, bekommt keinen zweiten Platz.
    const int h = Index(eingaberegeln::Name(s.Heim), m_N);
    if (h >= 0 && !IstInRunde(m_Neu, m_Neu.Tln[h].Name, k)) partie.Heim = &m_Neu.Tln[h];
    const int g = Index(eingaberegeln::Name(s.Gast), m_N);
    if (g >= 0 && g != h && !IstInRunde(m_Neu, m_Neu.Tln[g].Name, k)) partie.Gast = &m_Neu.Tln[g];
}

bool SatzJgJDok::PlanImport::Buche(const std::vector<Spielzeile>& spiele) {
    const int hin = m_Neu.HinRunden();
    size_t z = 0;
    for (int k = 0; k < m_Neu.AnzahlRunden; ++k) {
        SatzJgJRunden& runde = m_Neu.Runden[k];
        if (k < hin)
            runde.Name.Format(L"Hinspiel %d", k + 1);
        else
            runde.Name.Format(L"Rückspiel %d(Spieltag %d)", k - hin + 1, k + 1);
        for (int c = 0; c < m_Neu.PartienProRunde; ++c) {
            SatzJgJRundenPartie partie;
            if (z < spiele.size()) Besetze(partie, spiele[z++], k);
            if (!FuelleSpiele(m_Neu, partie) || runde.Partien.AddElement(partie) < 0) {
                m_Dok.MeldeKeinSpeicher();
                return false;
            }
        }
    }
    m_Dok.UebernehmePlan(m_Neu);
    return true;
}

bool SatzJgJDok::ErstelleAusCsv(const wchar_t* pfad) {
    TurnierUmgebung* u = GetUmgebung();
    if (!u) return false;
    PlanImport plan(*this, *u);
    return Importiere(pfad, {MaxImportBytes}, Schritte<Spielzeile>(plan));
}

// ---------------------------------------------------------------- Ergebnisse

// Zeile für Zeile: jede Zeile ist ein Satz einer Partie des Plans und wird gleich gebucht; die erste Zeile,
// die nicht passt (keine Partie, Spiel oder Satz daneben, gleiche Punkte, ein Satz in ein ohne ihn schon
// entschiedenes Spiel), hält an, was davor stand, bleibt. Leere Zeilen aus bloßen Zeilenvorschüben zählen
// nicht, die leere Zeile einer CR-LF-Datei beendet die Datei. Ein neuer Satz, der sein Spiel früher
// entscheidet, öffnet die gebuchten Sätze danach; sie behalten ihre Punkte.
class SatzJgJDok::ErgebnisImport {
public:
    static constexpr Buchung Weise = Buchung::Zeilenweise;
    static constexpr bool LeereCrLfZeilen = true;
    // Die Prüfung einer Zeile liest nur ihre Partie: die Tabelle zählt einmal am Ende.
    static constexpr bool ZaehltJeZeile = false;

    explicit ErgebnisImport(SatzJgJDok& dok) : m_Dok(dok) {
        satzspiele::Verzeichne(dok.m_D.Runden.get(), dok.m_D.AnzahlRunden, m_Partien);
    }

    bool Lies(Leser& l, std::vector<Satzzeile>& saetze);
    bool Pruefe(Leser& l, const Satzzeile& s) const;
    bool Buche(const std::vector<Satzzeile>& saetze);

private:
    SatzJgJDok& m_Dok;
    satzspiele::PartienVerzeichnis m_Partien;
};

bool SatzJgJDok::ErgebnisImport::Lies(Leser& l, std::vector<Satzzeile>& saetze) {
    if (LeereZeile(l.Text())) return l.Beende();
    Satzzeile s;
    satzspiele::Satzfelder f;
    if (!satzspiele::LiesSatzzeile(l, m_Partien, s, f)) return false;
    const std::wstring_view spiel = f.Spiel, satz = f.Satz, punkte = f.Punkte;
    const size_t doppelpunkt = punkte.find(L':');
    if (!Enthaelt(spiel, L"Spiel") || s.Spiel < 1 || s.Spiel > s.Partie->Spiele.GetAnzahlElemente() ||
        !Enthaelt(satz, L"Satz") || s.Satz < 1 ||
        s.Satz > s.Partie->Spiele[s.Spiel - 1].Saetze.GetAnzahlElemente() ||
        doppelpunkt == std::wstring_view::npos || NurZiffern(punkte.substr(0, doppelpunkt)).empty() ||
        NurZiffern(punkte.substr(doppelpunkt + 1)).empty())
        return l.Falsch(L"erwartet werden Heim, Gast, \"Spiel n\", \"Satz n\" und Punkte \"h:a\"");
    s.Heim = Ziffern(punkte.substr(0, doppelpunkt));
    s.Gast = Ziffern(punkte.substr(doppelpunkt + 1));
    // Jede Zeile bucht einen fertigen Satz: wie im Satzdialog endet keiner unentschieden.
    const KvStringW grund = eingaberegeln::SatzUnentschieden(s.Heim, s.Gast);
    if (grund.getCount()) return l.Falsch(grund);
    return satzspiele::NimmSatzzeile(l, s, saetze);
}

bool SatzJgJDok::ErgebnisImport::Pruefe(Leser& l, const Satzzeile& s) const {
    // An einer Kopie der Partie, wie sie nach den Zeilen davor steht: zählte der Satz, neu gebucht?
    SatzJgJRundenPartie p = *s.Partie;
    SatzJgjSpiele& spiel = p.Spiele[s.Spiel - 1];
    SatzPartien& satz = spiel.Saetze[s.Satz - 1];
    satz.SatzFertig = satz.SatzLaeuft = false;
    if (satzspiele::SchreibeSatz(m_Dok.GetWertung(), p, spiel, satz, s.Heim, s.Gast)) return true;
    return l.Falsch(L"das Spiel ist ohne diesen Satz schon entschieden");
}

bool SatzJgJDok::ErgebnisImport::Buche(const std::vector<Satzzeile>& saetze) {
    const SatzWertung w = m_Dok.GetWertung();
    for (const Satzzeile& s : saetze) {
        SatzJgjSpiele& spiel = s.Partie->Spiele[s.Spiel - 1];
        SatzPartien& satz = spiel.Saetze[s.Satz - 1];
        // Ein gebuchter Satz bekommt das neue Ergebnis: erst offen, dann neu.
        satz.SatzFertig = satz.SatzLaeuft = satz.Overtime = satz.Penalty = false;
        satz.PunkteHeim = s.Heim;
        satz.PunkteGast = s.Gast;
        satzspiele::SchreibeSatz(w, *s.Partie, spiel, satz, s.Heim, s.Gast);
        satzspiele::OeffneSaetzeNachEntscheidung(w, spiel);
    }
    m_Dok.Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool SatzJgJDok::ImportiereErgebnisse(const wchar_t* pfad) {
    if (!GetUmgebung()) return false;
    ErgebnisImport ergebnisse(*this);
    return Importiere(pfad, {MaxImportBytes}, Schritte<Satzzeile>(ergebnisse));
}

// ---------------------------------------------------------------- Spieltage

// Eine Zeile "Spieltag r" wählt den Spieltag, die Spielzeilen danach paaren seine Partien der Reihe nach; die
// genannten Spieltage werden ganz neu gepaart.
class SatzJgJDok::SpieltagImport {
public:
    explicit SpieltagImport(SatzJgJDok& dok) : m_Dok(dok), m_D(dok.m_D) {}


    static bool Kopf(Leser& l);
    bool Lies(Leser& l, std::vector<Tageszeile>& plan);
    bool Buche(const std::vector<Tageszeile>& plan);
    // Paart Partie p neu aus ihrer Zeile; Anstoß und Namen gehen in jeden Satz.
    void Besetze(SatzJgJRundenPartie& p, const Tageszeile& t);

private:
    SatzJgJDok& m_Dok;
    Daten& m_D;
    std::vector<int> m_Runden;
    int m_Runde = -1;
    int m_Partie = 0;
};

bool SatzJgJDok::SpieltagImport::Kopf(Leser& l) {
    const Zeile* erste = l.Folgende();
    if (!erste || !Enthaelt(erste->Text, L"Spieltag"))
        return l.Falsch(erste ? erste->Nummer : 1, L"die erste Zeile muss \"Spieltag\" tragen");
    return true;
}

bool SatzJgJDok::SpieltagImport::Lies(Leser& l, std::vector<Tageszeile>& plan) {
    if (Enthaelt(l.Text(), L"Spieltag")) {
        m_Runde = Ziffern(l.Text()) - 1;
        m_Partie = 0;
        // Ein Spieltag, den es im Plan nicht gibt, beendet die Datei; die Blöcke davor gelten.
        if (m_Runde < 0 || m_Runde >= m_D.AnzahlRunden) return l.Beende();
        m_Runden.push_back(m_Runde);
        return true;
    }
    Tageszeile t;
    t.Runde = m_Runde;
    t.Partie = m_Partie++;
    if (!LeseSpielzeile(l.Text(), t.Spiel)) return l.Falsch(L"Datum, Zeit, Heim und Gast werden erwartet");
    if (t.Partie >= m_D.Runden[m_Runde].Partien.GetAnzahlElemente())
        return l.Falsch(L"mehr Spielzeilen, als der Spieltag Partien hat");
    plan.push_back(t);
    return true;
}

void SatzJgJDok::SpieltagImport::Besetze(SatzJgJRundenPartie& p, const Tageszeile& t) {
    const KvStringW heim = eingaberegeln::Name(t.Spiel.Heim), gast = eingaberegeln::Name(t.Spiel.Gast);
    const int h = m_Dok.GetTeilnehmerIndex(heim), g = m_Dok.GetTeilnehmerIndex(gast);
    if (p.Spiele.GetAnzahlElemente() == 0 || m_Dok.HatLaufendenSatz(&p) || h < 0 || g < 0) return;
    if (!IstInRunde(m_D, heim, t.Runde) && !IstInRunde(m_D, gast, t.Runde) && h != g) {
        p.Heim = &m_D.Tln[h];
        p.Gast = &m_D.Tln[g];
    }
    p.AnstossBekannt = true;
    Datiere(p.Anstoss, t.Spiel);
    for (long long k = 0; k < p.Spiele.GetAnzahlElemente(); ++k)
        for (long long s = 0; s < p.Spiele[k].Saetze.GetAnzahlElemente(); ++s) {
            SatzPartien& satz = p.Spiele[k].Saetze[s];
            satz.AnstossBekannt = true;
            Datiere(satz.Anstoss, t.Spiel);
            satz.Heim = heim;
            satz.Gast = gast;
        }
}

bool SatzJgJDok::SpieltagImport::Buche(const std::vector<Tageszeile>& plan) {
    if (m_Runden.empty()) return true;
    for (int r : m_Runden) {
        KvArray<SatzJgJRundenPartie>& partien = m_D.Runden[r].Partien;
        for (long long j = 0; j < partien.GetAnzahlElemente(); ++j) {
            m_Dok.LeerePlatz(partien[j], partien[j].Heim);
            partien[j].Gast = nullptr;
        }
    }
    for (const Tageszeile& t : plan)
        Besetze(m_D.Runden[t.Runde].Partien[t.Partie], t);
    m_Dok.Geaendert(aenderung::Plan);
    return true;
}

bool SatzJgJDok::ImportiereSpieltage(const wchar_t* pfad) {
    if (!GetUmgebung()) return false;
    SpieltagImport spieltage(*this);
    return Importiere(pfad, {MaxImportBytes}, Schritte<Tageszeile>(spieltage));
}
