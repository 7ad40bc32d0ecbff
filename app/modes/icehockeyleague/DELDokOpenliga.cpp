// Die Eishockey-Liga mit OpenligaDB: Gruppen und Teams der Liga, der Live-Abgleich der Spieltage und der
// Playoff-Stufen, die Anstoßzeiten und die Serien aus den Endrunden-Gruppen ("Check Runden"). Spieltag i ist
// Gruppe i + 1 der Liga; Pre-Playoffs und Playoffs finden ihre Gruppe hinter den Spieltagen über den Namen.
//
// Den Abgleich und die Anstöße führt DELAbgleich, die Serien einer Stufe füllt DELStufenFuellung, beide
// über die Daten des Dokuments. Ein Ergebnis geht über dieselben Schritte wie eines aus dem Dialog (das
// Spiel, DELDaten::TrageSerienspielEin, DELDaten::NimmSerienspielZurueck); gezählt und geordnet wird, und
// die Ansichten erfahren es, einmal am Ende eines Durchgangs.
#include "app/modes/icehockeyleague/DELDok.h"
#include "app/modes/icehockeyleague/DELAbgleich.h"
#include "app/modes/icehockeyleague/DELStufenFuellung.h"

#include "app/openliga/LigaFrage.h"
#include "app/openliga/LiveStart.h"
#include "app/openliga/OpenligaDurchgang.h"
#include "app/openliga/OpenligaSpieltag.h"

#include <memory>

namespace {

constexpr const wchar_t* FalscherPlan =
    L"Teilnehmer im Plan OpenligaDB stimmen nicht mit Teilnehmer im diesem Turnierplan überein";

KvStringW Beschnitten(KvStringW s) {
    s.Trim(L" ");
    return s;
}

bool Enthaelt(const KvStringW& name, std::initializer_list<const wchar_t*> woerter, bool klein) {
    KvStringW n(name);
    if (klein) n.LowerCase();
    for (const wchar_t* w : woerter)
        if (n.Find(w) != KvStringW::npos) return true;
    return false;
}

bool Scheitert() {
    const OpenligaDurchgang* d = OpenligaDurchgang::Aktuell();
    return d && d->Gescheitert();
}

} // namespace

// ---------------------------------------------------------------- Gruppen und Teams

bool DELDok::HoleOpenligaGruppen(const KvStringW& ligaPfad) {
    return openligaspieltag::HoleLigaGruppen(*this, ligaPfad, false, m_OpenligaGruppen);
}

bool DELDok::PruefeOpenligaTeilnehmer(const KvStringW& ligaPfad, int* abweichungen) {
    return openligaspieltag::PruefeLigaTeams(
        *this, ligaPfad, GetAnzahlTeams(),
        [this](const KvStringW& team) { return FindeTeilnehmerIndex(Beschnitten(team)) >= 0; }, m_FremdeTeams,
        abweichungen);
}

bool DELDok::WaehleLiga(bool frageNachLetzter) {
    return ligafrage::WaehleLiga(GetUmgebung(), m_D.LigaPfad, m_OpenligaGruppen, frageNachLetzter, Frage());
}

bool DELDok::SichereLiga(bool& geaendert) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    if (m_D.LigaPfad.getCount() == 0) {
        if (!WaehleLiga(false)) return false;
        geaendert = true;
        const bool passt = PruefeOpenligaTeilnehmer(m_D.LigaPfad, nullptr);
        if (lebt.expired() || Scheitert()) return false;
        if (!passt) {
            Melde(FalscherPlan, L"Falsche Plan", MB_OK);
            return false;
        }
    }
    if (m_OpenligaGruppen.GetAnzahlElemente() == 0) HoleOpenligaGruppen(m_D.LigaPfad);
    return !lebt.expired() && !Scheitert();
}

int DELDok::StufenGruppe(int stufe) const {
    const long long anzahl = m_OpenligaGruppen.GetAnzahlElemente();
    for (long long g = GetAnzahlSpieltage() + (stufe > 0 ? stufe : 0); g < anzahl; ++g) {
        const KvStringW& name = m_OpenligaGruppen[g].groupName;
        const bool passt = stufe == 0 ? Enthaelt(name, {L"pre-playoff"}, true)
                                      : Enthaelt(name, {L"final", L"endspiel"}, true);
        if (!passt) continue;
        // Der Leser behält nur Ziffern: aus "-1" (keine Gruppe) wird 1. Eine Nummer eines Spieltags ist nie die
        // einer Playoff-Stufe, sonst landeten Spiele der Hauptrunde in den Serien.
        const int nummer = openligaspieltag::GruppenNummer(m_OpenligaGruppen[g]);
        return nummer > GetAnzahlSpieltage() ? nummer : -1;
    }
    return -1;
}

// ---------------------------------------------------------------- Abgleich

bool DELDok::Abgleichen(const SYSTEMTIME& jetzt, bool& geaendert) {
    return DELAbgleich::Fuehre(*this, m_D, m_Stempel, jetzt, geaendert);
}

// ---------------------------------------------------------------- Anstoßzeiten

void DELDok::PruefeAnstosszeiten(int grenze) {
    EinDurchgang(
        L"Die Anstoßzeiten wurden nicht vollständig geprüft.",
        [&](bool& geaendert) { if (SichereLiga(geaendert)) PruefeAnstoesse(grenze, geaendert); },
        [&] { Geaendert(aenderung::Plan); });
}

bool DELDok::PruefeAnstoesse(int grenze, bool& geaendert) {
    return DELAbgleich::PruefeAnstoesse(*this, m_D, grenze, geaendert);
}

// ---------------------------------------------------------------- Serien der Playoffs

void DELDok::ImportierePlayoffsVonOpenliga() {
    EinDurchgang(
        L"Die Playoffs wurden nicht vollständig geholt.",
        [&](bool& geaendert) { if (SichereLiga(geaendert)) FuelleStufen(geaendert); },
        [&] { Geaendert(aenderung::Plan); });
}

bool DELDok::FuelleStufen(bool& geaendert) {
    for (int stufe = 0; stufe < static_cast<int>(m_D.Stufen.size()); ++stufe)
        if (!DELStufenFuellung::Fuelle(*this, m_D, stufe, geaendert)) return false;
    return true;
}

// ---------------------------------------------------------------- Live-Abgleich

bool DELDok::StarteOpenligaSync(const SYSTEMTIME& jetzt) {
    if (!GetUmgebung()) return false;
    BeendeOpenligaSync();
    LiveStart start;
    start.liga = &m_D.LigaPfad;
    start.waehleLiga = [this] { return WaehleLiga(true); };
    start.pruefeTeams = [this](int& fehlend) { return PruefeOpenligaTeilnehmer(m_D.LigaPfad, &fehlend); };
    start.fremde = &m_FremdeTeams;
    // Zu wenige Gruppen beendet der erste Abgleich mit "Abbruch".
    start.holeGruppen = [this] { HoleOpenligaGruppen(m_D.LigaPfad); };
    start.gruppenHalt = LiveStart::Halt::Nie;
    start.abgleich = [&](bool& geaendert) {
        // Jeder Start liest jede Stufe mit fälligen Spielen neu.
        m_Stempel.Tage.assign(m_D.Spieltage.size(), tm{});
        for (tm& stempel : m_Stempel.Stufen)
            stempel = tm{};
        return Abgleichen(jetzt, geaendert);
    };
    start.danach = [&](bool& geaendert) {
        if (!FuelleStufen(geaendert) || !PruefeAnstoesse(ZeitenGrenzeTakt, geaendert)) return false;
        MarkiereLaufendePartien(jetzt);
        return true;
    };
    start.anWas = aenderung::Plan | aenderung::Tabelle;
    return StarteLive(start);
}

void DELDok::BeendeOpenligaSync() { SchalteLiveAus(); }

bool DELDok::OpenligaSyncTakt(const SYSTEMTIME& jetzt) {
    return LiveTakt(
               ZeitenGrenzeTakt, L"Der Spieltag wird beim nächsten Abgleich wieder geholt.",
               [&](bool mitZeiten, bool& geaendert) {
                   MarkiereLaufendePartien(jetzt);
                   return Abgleichen(jetzt, geaendert) && (!mitZeiten || PruefeAnstoesse(ZeitenGrenzeTakt, geaendert));
               },
               [&] { Geaendert(aenderung::Plan | aenderung::Tabelle); }) == Takt::Weiter;
}
