// Satzrunden aus Text: ein neuer Plan aus einem Textplan ("Rundenteilnehmer,n", n Namen, dann die
// Paarungen der ersten Runde) und der Import einer Runde ("Runde,r", dann je Paarung eine Spielzeile).
//
// Beide lesen und prüfen erst die ganze Datei und bauen das Ergebnis in einem frischen Dokument; übernommen
// wird es nur, wenn alles stimmte. Jede Ablehnung sagt, was nicht passt, und lässt den Plan, wie er war.
#include "app/modes/rounds/RundenText.h"
#include "app/modes/rounds/SatzTurnierDok.h"

#include <utility>

namespace {

// Eine Paarung, in der schon gespielt wird oder wurde, behält beim Import alles.
bool HatBegonnen(const SatzRundenPartie& p) {
    for (long long s = 0; s < p.Saetze.GetAnzahlElemente(); ++s)
        if (p.Saetze[s].SatzFertig || p.Saetze[s].SatzLaeuft) return true;
    return false;
}

} // namespace

// Ein neuer Plan: das leere Feld aus den Einstellungen, bevor die Datei gelesen wird, dann die Anmeldung und die
// Paarungen der ersten Runde aus dem Textplan.
class SatzTurnierDok::PlanImport {
public:
    PlanImport(SatzTurnierDok& dok, const ModusEinstellungen& e) : m_Dok(dok), m_E(e) {}

    // Das Feld der Einstellungen; false (gemeldet), wenn sie keins ergeben.
    bool BaueFeld();
    bool Lies(const KvStringW& text, int& zeile, KvStringW& grund) {
        return rundentext::LeseTextplan(text, true, m_Plan, zeile, grund);
    }
    // Die Datei nennt so viele Teilnehmer wie die Einstellungen.
    bool Pruefe();
    bool Buche();

private:
    SatzTurnierDok& m_Dok;
    const ModusEinstellungen& m_E;
    SatzTurnierDok m_Neu;
    rundentext::Textplan m_Plan;
};

bool SatzTurnierDok::PlanImport::BaueFeld() {
    m_Neu.m_D.Modus = Modus;
    m_Neu.m_D.Titel = m_E.Titel;
    return m_Dok.PasstRueckrunde(m_E) && BauePlan(m_Neu.m_D, m_E.FeldGroesse, m_E.SatzBestOf, m_E.Rueckrunde);
}

bool SatzTurnierDok::PlanImport::Pruefe() {
    if (m_Plan.AnzahlTeilnehmer == m_E.FeldGroesse) return true;
    KvStringW meldung;
    meldung.Format(L"Teilnehmer eingestellt im Dialog %d, Teilnehmer laut Datei %d", m_E.FeldGroesse,
                   m_Plan.AnzahlTeilnehmer);
    m_Dok.Melde(meldung, L"Teilnehmer stimmen nicht", MB_OK | MB_ICONERROR);
    return false;
}

bool SatzTurnierDok::PlanImport::Buche() {
    for (const KvStringW& name : m_Plan.Namen) m_Neu.AddTeilnehmer(name);
    for (size_t m = 0; m < m_Plan.Paare.size() && m < m_Neu.m_D.Runden[0].Partien.size(); ++m) {
        const rundentext::Paarung& p = m_Plan.Paare[m];
        SatzRundenPartie& ziel = m_Neu.m_D.Runden[0].Partien[m];
        ziel.Anstoss = p.Anstoss;
        ziel.AnstossBekannt = !p.OhneAnstoss;
        // Ein Name, der nicht angemeldet ist oder in der Runde schon spielt, lässt seine Seite leer.
        if (m_Neu.IstTeilnehmer(p.Heim) && !m_Neu.IstTeilnehmerInRunde(p.Heim, 0)) ziel.Heim = p.Heim;
        if (m_Neu.IstTeilnehmer(p.Gast) && !m_Neu.IstTeilnehmerInRunde(p.Gast, 0)) ziel.Gast = p.Gast;
    }
    m_Dok.m_D = std::move(m_Neu.m_D);
    m_Dok.Markiere(aenderung::Plan | aenderung::Namen);
    return true;
}

bool SatzTurnierDok::ErstelleAusCsv(const KvStringW& pfad) {
    TurnierUmgebung* u = GetUmgebung();
    if (!u) return false;
    PlanImport plan(*this, u->GetEinstellungen());
    return plan.BaueFeld() && ImportiereGanz(pfad, rundentext::MaxBytes, plan);
}

// Eine Runde aus Text: der Zeilenleser füllt die Rundendatei, Pruefe sieht sie ganz, Buche setzt die Paare
// in eine Kopie des Plans und übernimmt sie.
class SatzTurnierDok::RundenImport {
public:
    explicit RundenImport(SatzTurnierDok& dok) : m_Dok(dok) {}

    // Der Zeilenleser füllt die Rundendatei, die PruefeAlle und Buche dann ganz sehen. Jede Runde endet nach
    // ihren Paarungen und nimmt fehlende oder leere Namen als leere.
    importtext::Import<rundentext::Paarung> Zeilenleser() {
        const auto plaetze = [&dok = m_Dok](int n) { return n >= 1 ? dok.GetAnzahlPartien(n - 1) : 0; };
        return rundentext::RundendateiImport(m_Datei, {plaetze, 1});
    }

    bool PruefeAlle(importtext::Leser& l, const std::vector<rundentext::Paarung>&);
    bool Buche(const std::vector<rundentext::Paarung>& paare);
    // Runde 1 ersetzt die Anmeldung aus den Zeilen; die späteren Runden verlieren Namen und Sätze, ihre
    // Anstoßzeiten bleiben. Paarungen der Runde 1 ohne Zeile behalten alles.
    static void ErsetzeAnmeldung(SatzTurnierDok& neu, const std::vector<rundentext::Paarung>& paare);
    static void BesetzeRunde(SatzTurnierDok& neu, int r, const std::vector<rundentext::Paarung>& paare);

private:
    SatzTurnierDok& m_Dok;
    rundentext::Rundendatei m_Datei;
};

bool SatzTurnierDok::RundenImport::PruefeAlle(importtext::Leser& l, const std::vector<rundentext::Paarung>&) {
    if (m_Datei.Runde > m_Dok.GetAnzahlRunden()) {
        m_Dok.Melde(L"importierte Runde zu groß", L"Runde stimmt nicht", MB_OK | MB_ICONERROR);
        return l.Gemeldet();
    }
    return m_Datei.Runde >= 1 || l.Falsch(1, L"die Runde muss mindestens 1 sein");
}

void SatzTurnierDok::RundenImport::ErsetzeAnmeldung(SatzTurnierDok& neu,
                                                    const std::vector<rundentext::Paarung>& paare) {
    neu.m_D.Teilnehmer.clear();
    for (const rundentext::Paarung& p : paare)
        for (const KvStringW* name : {&p.Heim, &p.Gast})
            if (static_cast<int>(neu.m_D.Teilnehmer.size()) < neu.m_D.AnzahlTeilnehmer) neu.AddTeilnehmer(*name);
    for (size_t rr = 1; rr < neu.m_D.Runden.size(); ++rr)
        for (SatzRundenPartie& p : neu.m_D.Runden[rr].Partien) {
            p.Heim = p.Gast = L"";
            LeerePartie(p, p.BestOf);
        }
}

void SatzTurnierDok::RundenImport::BesetzeRunde(SatzTurnierDok& neu, int r,
                                                const std::vector<rundentext::Paarung>& paare) {
    std::vector<SatzRundenPartie>& partien = neu.m_D.Runden[static_cast<size_t>(r)].Partien;
    // In Runde 1 beginnt jede Paarung mit Zeile neu; später behält eine begonnene alles.
    const auto bleibt = [r](const SatzRundenPartie& p) { return r > 0 && HatBegonnen(p); };
    // Runde 1 hat eine neue Anmeldung: erst alle Namen der Paarungen mit Zeile weg, ein leerer oder fremder
    // Name lässt seine Seite leer. Später behält eine Seite ihren Namen, wenn der der Zeile nicht angemeldet
    // ist oder in der Runde schon spielt.
    for (size_t m = 0; r == 0 && m < partien.size() && m < paare.size(); ++m)
        partien[m].Heim = partien[m].Gast = L"";
    for (size_t m = 0; m < partien.size() && m < paare.size(); ++m) {
        SatzRundenPartie& ziel = partien[m];
        if (bleibt(ziel)) continue;
        if (neu.IstTeilnehmer(paare[m].Heim) && !neu.IstTeilnehmerInRunde(paare[m].Heim, r))
            ziel.Heim = paare[m].Heim;
        if (neu.IstTeilnehmer(paare[m].Gast) && !neu.IstTeilnehmerInRunde(paare[m].Gast, r))
            ziel.Gast = paare[m].Gast;
        ziel.Anstoss = paare[m].Anstoss;
        ziel.AnstossBekannt = !paare[m].OhneAnstoss;
        LeerePartie(ziel, ziel.BestOf);
    }
}

bool SatzTurnierDok::RundenImport::Buche(const std::vector<rundentext::Paarung>& paare) {
    const int r = m_Datei.Runde - 1;
    if (r == 0 &&
        m_Dok.Melde(L"Beim Import der ersten Runde werden alle Teilnehmer überschrieben und alle nachfolgenden "
                    L"Runden zurück gesetzt, sind Sie sich sicher?",
                    L"Import", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    SatzTurnierDok neu;
    neu.m_D = m_Dok.m_D;
    if (r == 0) ErsetzeAnmeldung(neu, paare);
    BesetzeRunde(neu, r, paare);
    m_Dok.m_D = std::move(neu.m_D);
    m_Dok.Markiere(aenderung::Plan | aenderung::Namen);
    return true;
}

bool SatzTurnierDok::ImportiereRunde(const KvStringW& pfad) {
    if (!GetUmgebung() || m_D.Runden.empty()) return false;
    RundenImport runde(*this);
    return Importiere(pfad, {rundentext::MaxBytes, true, true}, importtext::Schritte(runde, runde.Zeilenleser()));
}

// ---------------------------------------------------------------- Ergebnisse

// Jede Zeile ist ein Satz eines Spiels des Plans und wird gleich gebucht; ein Stand, den der Dialog nicht
// annähme, hält an, was davor stand, bleibt.
class SatzTurnierDok::ErgebnisImport {
public:
    explicit ErgebnisImport(SatzTurnierDok& dok) : m_Dok(dok) {}

    importtext::Import<rundentext::SatzErgebnis> Zeilenleser() {
        return rundentext::SatzErgebnisImport([this](const KvStringW& heim, const KvStringW& gast, int satz) {
            return Kennt(heim, gast, satz);
        });
    }
    bool Buche(const std::vector<rundentext::SatzErgebnis>& alle) {
        for (const rundentext::SatzErgebnis& e : alle) Buche(e);
        return true;
    }

    // Die Paarung (satz -1) oder ihr Satz; eine Paarung mit leerer Seite nimmt keinen.
    bool Kennt(const KvStringW& heim, const KvStringW& gast, int satz) const;
    void Buche(const rundentext::SatzErgebnis& e);

private:
    SatzTurnierDok& m_Dok;
};

bool SatzTurnierDok::ErgebnisImport::Kennt(const KvStringW& heim, const KvStringW& gast, int satz) const {
    int r = -1, m = -1;
    const SatzRundenPartie* p = m_Dok.FindePartie(0, heim, gast, r);
    if (!p || p->Heim.getCount() == 0 || p->Gast.getCount() == 0) return false;
    return satz < 0 || m_Dok.FindeSatz(heim, gast, satz, r, m) != nullptr;
}

void SatzTurnierDok::ErgebnisImport::Buche(const rundentext::SatzErgebnis& e) {
    int r = -1, m = -1;
    if (!m_Dok.FindeSatz(e.Heim, e.Gast, e.Satz, r, m)) return;
    // Die Datei nennt jeden Satz, den die Paarung hat, auch einen, der noch nicht im Spiel ist (etwa Satz 3
    // vor Satz 2): er kommt ins Spiel, statt dass die Zeile still wegfällt, und zählt mit.
    if (SatzPartien* satz = m_Dok.Satz(r, m, e.Satz); !satz->Aktiv) {
        satz->Aktiv = true;
        m_Dok.Markiere();
    }
    // Ein Satz, der schon fertig ist, wird neu eingetragen: TrageSatzEin zählt die Paarung erst ohne ihn.
    m_Dok.TrageSatzEin(r, m, e.Satz, e.PunkteHeim, e.PunkteGast);
}

bool SatzTurnierDok::ImportiereErgebnisse(const KvStringW& pfad) {
    if (!GetUmgebung() || pfad.getCount() == 0) return false;
    ErgebnisImport ergebnisse(*this);
    return Importiere(pfad, {rundentext::MaxBytes, true, true},
                      importtext::Schritte(ergebnisse, ergebnisse.Zeilenleser()));
}
