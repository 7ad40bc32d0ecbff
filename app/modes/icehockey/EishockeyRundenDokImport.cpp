// Die Eishockey-Runden aus einer Textdatei (UTF-16LE, Felder mit Komma): das Feld samt Namen und die Anstöße
// der ersten Runde. Erst wird alles gelesen und geprüft, dann das Feld gebaut: eine falsche Datei lässt das
// Dokument, wie es war. Dazu die Importe in einen bestehenden Plan: Ergebnisse und die Paarungen einer
// späteren Runde.
#include "app/modes/icehockey/EishockeyRundenDok.h"

#include "app/modes/icehockey/EishockeyImport.h"
#include "app/shell/kinds/ImportText.h"
#include "app/shell/kinds/TurnierUmgebung.h"
#include "app/shell/kinds/ModusEinstellungen.h"
#include "app/shell/records/EingabeRegeln.h"

#include <vector>

using namespace importtext;

namespace {

constexpr unsigned long MaxFeldDatei = 8388607;

KvStringW Name(std::wstring_view feld) {
    KvStringW name = OhneKommas(Trimme(feld, L" ,"));
    name.Trim(L" ");
    return name;
}

} // namespace

bool EishockeyRundenDok::ErstelleAusCsv(const KvStringW& pfad, const ModusEinstellungen& e) {
    return LeseUndDeute(pfad, MaxFeldDatei, [&](const KvStringW& text, int& zeile, KvStringW& grund) {
        KvArray<Zeile> zeilen(64);
        ZerlegeZeilen(text, zeilen);
        const long long anzahl = zeilen.GetAnzahlElemente();
        const std::wstring_view kopf = anzahl > 0 ? zeilen[0].Text : std::wstring_view();
        zeile = anzahl > 0 ? zeilen[0].Nummer : 1;
        const int n = Zahl(Trimme(Feld(kopf, 1), L" ,"));
        if (!(Text(Trimme(Feld(kopf, 0), L" ,")) == L"Rundenteilnehmer") || n < MinFeld || n > MaxFeld ||
            (n & (n - 1)) != 0) {
            grund = L"die erste Zeile nennt nicht \"Rundenteilnehmer\" und 2, 4, 8, 16, 32, 64 oder 128.";
            return false;
        }
        std::vector<KvStringW> namen;
        for (long long z = 1; z <= n; ++z) {
            zeile = z < anzahl ? zeilen[z].Nummer : zeilen[anzahl - 1].Nummer + 1;
            if (z >= anzahl) {
                grund = L"es fehlen Namen von Teilnehmern.";
                return false;
            }
            if (zeilen[z].Nummer != zeilen[z - 1].Nummer + 1) {
                zeile = zeilen[z - 1].Nummer + 1;
                grund = L"eine leere Zeile zwischen den Namen.";
                return false;
            }
            namen.push_back(Name(zeilen[z].Text));
            for (size_t i = 0; i + 1 < namen.size(); ++i)
                if (teilnehmername::GleicherName(namen[i], namen.back())) {
                    grund = L"der Name steht zweimal in der Liste.";
                    return false;
                }
        }
        ModusEinstellungen feld = e;
        feld.FeldGroesse = n;
        if (!ErstelleNeu(feld)) {
            grund = L"das Feld lässt sich nicht anlegen.";
            return false;
        }
        for (int i = 0; i < n; ++i)
            BenenneTeilnehmer(i, namen[i]);
        // Anstöße, bis eine leere Zeile kommt, eine Zeile keine Partie der Teilnehmer nennt oder die erste Runde
        // alle hat. Leere Zeilen fehlen in der Zerlegung: eine Lücke in den Nummern ist eine.
        const EishockeyRunde& erste = m_D.Runden[0];
        const long long spiele = erste.Hinspiele.GetAnzahlElemente() + erste.Zweite.GetAnzahlElemente();
        int gesetzt = 0;
        for (long long z = n + 1; z < anzahl && gesetzt < spiele; ++z) {
            if (zeilen[z].Nummer != zeilen[z - 1].Nummer + 1) break;
            Spielzeile s;
            if (zeilen[z].Text.size() >= 256 || !LeseSpielzeile(zeilen[z].Text, s)) break;
            if (!GibtTeilnehmer(s.Heim) || !GibtTeilnehmer(s.Gast)) break;
            int runde = -1;
            bool hinspiel = false;
            if (const DelPartie* p = FindePartieHeimGast(s.Heim, s.Gast, runde, hinspiel)) {
                DelPartie& ziel = const_cast<DelPartie&>(*p);
                ziel.AnstossBekannt = true;
                ziel.Anstoss = s.Anstoss();
                ++gesetzt;
            }
        }
        Geaendert(aenderung::Plan);
        return true;
    });
}

// ---------------------------------------------------------------------------------------------- Importe in den Plan

// Ein eingelesenes Ergebnis ersetzt das alte des Spiels in jeder Runde; gezählt wird danach neu.
class EishockeyRundenDok::ErgebnisImport : public eishockeyimport::ErgebnisLeser {
public:
    explicit ErgebnisImport(EishockeyRundenDok& dok) : m_Dok(dok) {}

    bool Buche(std::vector<eishockeyimport::Ergebnis>& ergebnisse);

private:
    void BucheEins(const eishockeyimport::Ergebnis& e, DelPartie& p);

    EishockeyRundenDok& m_Dok;
};

void EishockeyRundenDok::ErgebnisImport::BucheEins(const eishockeyimport::Ergebnis& e, DelPartie& p) {
    eishockeyimport::UebernimmDrittelUndTore(e, p);
    if (e.MitToren && m_Dok.GetUmgebung())
        for (long long k = 0; k < p.Treffer.GetAnzahlElemente(); ++k)
            m_Dok.GetUmgebung()->LegeTrefferAn(p.Treffer[k].Torschuetze);
    // Ein eingelesenes Ergebnis ist fertig, also nie laufend.
    p.ToreHeim = e.ToreHeim;
    p.ToreGast = e.ToreGast;
    p.Fertig = true;
    p.Laeuft = false;
    p.Overtime = e.Overtime;
    p.Penalty = e.Penalty;
    p.Status = Sieger(p);
}

bool EishockeyRundenDok::ErgebnisImport::Buche(std::vector<eishockeyimport::Ergebnis>& ergebnisse) {
    bool gebucht = false;
    for (const eishockeyimport::Ergebnis& e : ergebnisse) {
        int r = -1;
        bool hinspiel = true;
        auto* p = const_cast<DelPartie*>(m_Dok.FindePartieHeimGast(e.Heim, e.Gast, r, hinspiel));
        if (!p || !p->Heim || !p->Gast) continue;
        gebucht = true;
        // Ein Torblock ohne "End" gibt dem Spiel nur seine Tore; sein altes Ergebnis bleibt.
        if (e.OhneEnde)
            eishockeyimport::UebernimmTore(e, *p, false, m_Dok.GetUmgebung());
        else
            BucheEins(e, *p);
    }
    if (gebucht) m_Dok.Geaendert(aenderung::Plan);
    return true;
}

bool EishockeyRundenDok::ImportiereErgebnisse(const wchar_t* pfad) {
    ErgebnisImport imp(*this);
    const bool gut = Importiere(pfad, eishockeyimport::ErgebnisDatei, Schritte(imp));
    if (imp.ZeileOhneEnde()) MeldeImportFehler(imp.ZeileOhneEnde(), imp.TextOhneEnde, true);
    return gut;
}

namespace {

// Eine Zeile der Rundendatei: eine Paarung (mit ihren Teilnehmern) oder der Anstoß eines Rückspiels.
struct RundenZeile {
    bool Rueckspiel = false;
    importtext::Spielzeile Spiel;
    const Teilnehmer* Heim = nullptr;
    const Teilnehmer* Gast = nullptr;
};

} // namespace

// Die Paarungen einer späteren Runde ("Runde,N"), danach die Anstöße ihrer Rückspiele. Die Paarungen enden an
// der ersten Zeile, die keine ist; was davor stand, wird gebucht. Nur eine Mannschaft gegen sich selbst sagt,
// wo es aufhörte.
class EishockeyRundenDok::RundenImport {
public:
    using Satz = RundenZeile;
    // Die Runde wird einmal geleert und dann aus den Zeilen bis zur ersten, die keine Paarung ist, gefüllt: die
    // Zeilen davor gelten, wie zeilenweise gebucht; nur ein falscher Kopf ändert nichts.
    static constexpr importtext::Buchung Weise = importtext::Buchung::GanzeDatei;
    static constexpr bool LeereZeileEndet = true;
    explicit RundenImport(EishockeyRundenDok& dok) : m_Dok(dok) {}

    // "Runde,N" für eine Runde nach der ersten.
    bool Kopf(Leser& l);
    // Erst die Paarungen, dann die Anstöße ihrer Rückspiele.
    bool Lies(Leser& l, std::vector<RundenZeile>& zeilen);
    bool Buche(std::vector<RundenZeile>& zeilen);
    // Nach der Buchung: warum die Paarungen früher endeten.
    bool MeldeHalt();

private:
    // Die Paarung der Zeile: beide Namen Teilnehmer, zwei verschiedene; sonst enden die Paarungen.
    bool PruefePaarung(Leser& l, RundenZeile& z);
    // Die Runde fängt leer an.
    void LeereRunde();
    // Das Rückspiel einer schon gebuchten Paarung bekommt seinen Anstoß.
    void BucheRueckspiel(const RundenZeile& z);

    EishockeyRundenDok& m_Dok;
    int m_Runde = -1;
    int m_Paare = 0, m_Rueck = 0;
    int m_GelesenHin = 0, m_GelesenRueck = 0;
    KvStringW m_Halt;
};

bool EishockeyRundenDok::RundenImport::Kopf(Leser& l) {
    const std::wstring_view kopf = l.Nimm() ? l.Text() : std::wstring_view();
    std::wstring_view rest;
    if (Trimme(Feld(kopf, 0), L" ") != L"Runde" || !RestNach(kopf, 1, rest))
        return l.Falsch(1, L"erwartet wird \"Runde,N\".");
    const int n = Zahl(rest);
    if (n == 1) {
        m_Dok.Melde(L"Import der ersten Runde nicht möglich", L"Import Runde 1", MB_OK);
        return l.Gemeldet();
    }
    if (n < 1 || n > m_Dok.GetAnzahlRunden()) {
        m_Dok.Melde(L"Die Runde darf nicht größer sein wie Anzahl der Gesamtrunden oder kleiner 1", L"Kein Import",
                    MB_OK);
        return l.Gemeldet();
    }
    m_Runde = n - 1;
    const Daten& d = m_Dok.m_D;
    const EishockeyRunde& runde = d.Runden[m_Runde];
    const bool platz3 = m_Runde == m_Dok.GetAnzahlRunden() - 1 && d.Platz3 && !d.Rueckspiele;
    m_Paare = static_cast<int>(runde.Hinspiele.GetAnzahlElemente()) + (platz3 ? 1 : 0);
    m_Rueck = d.Rueckspiele ? static_cast<int>(runde.Zweite.GetAnzahlElemente()) : 0;
    return true;
}

bool EishockeyRundenDok::RundenImport::PruefePaarung(Leser& l, RundenZeile& z) {
    z.Heim = m_Dok.GibtTeilnehmer(z.Spiel.Heim) ? m_Dok.FindeTeilnehmer(z.Spiel.Heim) : nullptr;
    z.Gast = m_Dok.GibtTeilnehmer(z.Spiel.Gast) ? m_Dok.FindeTeilnehmer(z.Spiel.Gast) : nullptr;
    if (!z.Heim || !z.Gast) return !l.Beende();
    const KvStringW grund = eingaberegeln::Seiten(z.Heim, z.Gast);
    if (!grund.getCount()) return true;
    m_Halt.Format(L"Paarung %d: %s; die Paarungen davor wurden übernommen.", m_GelesenHin + 1, grund.getData());
    return !l.Beende();
}

bool EishockeyRundenDok::RundenImport::Lies(Leser& l, std::vector<RundenZeile>& zeilen) {
    RundenZeile z;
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

void EishockeyRundenDok::RundenImport::LeereRunde() {
    EishockeyRunde& runde = m_Dok.m_D.Runden[m_Runde];
    for (long long m = 0; m < runde.Hinspiele.GetAnzahlElemente(); ++m) runde.Hinspiele[m] = DelPartie();
    if (m_Dok.m_D.Rueckspiele)
        for (long long m = 0; m < runde.Zweite.GetAnzahlElemente(); ++m) runde.Zweite[m] = DelPartie();
}

void EishockeyRundenDok::RundenImport::BucheRueckspiel(const RundenZeile& z) {
    int rr = -1;
    bool hin = true;
    const DelPartie* q = m_Dok.FindePartieHeimGast(z.Spiel.Heim, z.Spiel.Gast, rr, hin);
    if (!q || hin) return;
    auto* ziel = const_cast<DelPartie*>(q);
    ziel->Anstoss = z.Spiel.Anstoss();
    ziel->AnstossBekannt = true;
}

// Die Rückspiele der Paarungen folgen gespiegelt, ihre Anstöße aus den Zeilen danach (gesucht, wenn die
// Paarungen stehen).
bool EishockeyRundenDok::RundenImport::Buche(std::vector<RundenZeile>& zeilen) {
    const int r = m_Runde;
    const bool letzte = r == m_Dok.GetAnzahlRunden() - 1;
    const int hinspiele = static_cast<int>(m_Dok.m_D.Runden[r].Hinspiele.GetAnzahlElemente());
    LeereRunde();
    int i = 0;
    for (const RundenZeile& z : zeilen) {
        if (z.Rueckspiel) {
            BucheRueckspiel(z);
            continue;
        }
        const bool dritter = i == hinspiele;
        DelPartie* p = dritter ? m_Dok.Partie(r, true, 0) : m_Dok.Partie(r, false, i);
        ++i;
        if (!p) continue;
        if (dritter) *p = DelPartie();
        p->Heim = const_cast<Teilnehmer*>(z.Heim);
        p->Gast = const_cast<Teilnehmer*>(z.Gast);
        p->Anstoss = z.Spiel.Anstoss();
        p->AnstossBekannt = true;
        if (DelPartie* q = m_Dok.m_D.Rueckspiele && !letzte ? m_Dok.Partie(r, true, i - 1) : nullptr) {
            q->Heim = p->Gast;
            q->Gast = p->Heim;
        }
    }
    m_Dok.Geaendert(aenderung::Plan);
    return true;
}

bool EishockeyRundenDok::RundenImport::MeldeHalt() {
    if (m_Halt.getCount()) m_Dok.Melde(m_Halt, L"Fehler Import", MB_OK | MB_ICONERROR);
    return true;
}

bool EishockeyRundenDok::ImportiereRunde(const wchar_t* pfad) {
    RundenImport imp(*this);
    return Importiere(pfad, {eishockeyimport::MaxRunde, false, true}, Schritte(imp)) && imp.MeldeHalt();
}
