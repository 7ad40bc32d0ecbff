// Satzrunden mit OpenligaDB: ein Plan mit einem Satz je Spiel aus einer Liga und "Check Runden". Gruppe n der
// Liga speist Runde n; der Endstand eines Dienstspiels ist der eine Satz. Ein Gleichstand zählt für niemanden.
#include "app/modes/rounds/SatzTurnierDok.h"

#include "app/openliga/LigaFrage.h"
#include "app/openliga/OpenligaDurchgang.h"
#include "app/openliga/OpenligaSpieltag.h"
#include "app/openliga/RundenAbruf.h"
#include "app/openliga/RundenDienstSpiel.h"
#include "app/shell/records/RundenHilfe.h"

#include <cstring>
#include <memory>

namespace {

using openligaspieltag::GruppenNummer;
using openligaspieltag::ImportDienst;

constexpr int ZeitenJedenTakt = 5;
constexpr const wchar_t* NurEinSatz = L"Im Moment werden nur Spielpläne unterstützt mit einem Satz";
constexpr const wchar_t* FalscherPlan =
    L"Teilnehmer im Plan OpenligaDB stimmen nicht mit Teilnehmer im diesem Turnierplan überein";

} // namespace

bool SatzTurnierDok::HoleOpenligaGruppen(const KvStringW& ligaPfad) {
    return openligaspieltag::HoleLigaGruppen(*this, ligaPfad, m_IstKOPhase, m_OpenligaGruppen);
}

bool SatzTurnierDok::HatOffenenSatz(int r) const {
    const SatzTurnierRunde* runde = GetRunde(r);
    if (!runde) return false;
    for (const SatzRundenPartie& p : runde->Partien)
        for (long long s = 0; s < p.Saetze.GetAnzahlElemente(); ++s)
            if (p.Saetze[s].Aktiv && !p.Saetze[s].SatzFertig) return true;
    return false;
}

bool SatzTurnierDok::ErstelleVonOpenliga(const KvStringW& titel, const KvStringW& ligaPfad) {
    if (!GetUmgebung()) return false;
    const int n = static_cast<int>(m_OpenligaTeilnehmer.GetAnzahlElemente());
    const int gruppen = static_cast<int>(m_OpenligaGruppen.GetAnzahlElemente());
    const std::vector<int> form = Form(n, false);
    if (form.empty()) {
        KvStringW text;
        text.Format(L"Die Teilnehmeranzahl stimmt nicht mit Rundensystem überein, Anzahl Teilnehmer bei OpenligaDB "
                    L"ist %d",
                    n);
        Melde(text, L"Teilnehmeranzahl", MB_OK | MB_ICONERROR);
        return false;
    }
    if (static_cast<int>(form.size()) != gruppen) {
        KvStringW text;
        text.Format(L"Die Rundenanzahl stimmt nicht überein, es müssen %d Runden bei OpenligaDB sein",
                    static_cast<int>(form.size()));
        Melde(text, L"Rundenanzahl", MB_OK | MB_ICONERROR);
        return false;
    }
    Daten neu;
    neu.Modus = Modus;
    neu.Titel = titel;
    neu.LigaPfad = ligaPfad;
    if (!BauePlan(neu, n, 1, false)) return false;
    for (int i = 0; i < n; ++i)
        teilnehmerliste::NimmAuf(neu.Teilnehmer, n, rundenname::Beschnitten(m_OpenligaTeilnehmer[i]), false);
    m_D = std::move(neu);

    const std::weak_ptr<int> lebt = GetLebenszeichen();
    OpenligaDurchgang durchgang;
    bool geaendert = false;
    PruefeRunden(geaendert);
    if (lebt.expired()) return false;
    if (durchgang.HatMeldung())
        Melde(durchgang.Meldung(L"Der Plan enthält nur, was bis dahin geholt wurde."), durchgang.GetTitel(),
              MB_OK | MB_ICONWARNING);
    m_D.AktuelleRunde = 0;
    Markiere(aenderung::Plan | aenderung::Namen);
    return true;
}

void SatzTurnierDok::FuelleRunde(int r, const KvArray<matcholgdb>& spiele, bool& geaendert) {
    ImportDienst dienst(GetUmgebung());
    SatzTurnierRunde& runde = m_D.Runden[static_cast<size_t>(r)];
    for (long long j = 0; j < spiele.GetAnzahlElemente() && j < static_cast<long long>(runde.Partien.size()); ++j) {
        const matcholgdb& s = spiele[j];
        SatzRundenPartie& p = runde.Partien[static_cast<size_t>(j)];
        rundendienst::Stand stand;
        if (!rundendienst::WerteAus(dienst, s, L"Runde", r + 1, static_cast<int>(j) + 1, stand)) continue;
        const KvStringW heim = rundenname::Beschnitten(s.team1.teamName);
        const KvStringW gast = rundenname::Beschnitten(s.team2.teamName);
        for (const KvStringW* name : {&heim, &gast})
            if (!IstTeilnehmer(*name))
                teilnehmerliste::NimmAuf(m_D.Teilnehmer, m_D.AnzahlTeilnehmer, *name, false);
        const bool neueSeiten = !(p.Heim == heim) || !(p.Gast == gast);
        p.Heim = heim;
        p.Gast = gast;
        p.AnstossBekannt = true;
        openligaspieltag::UebernimmAnstoss(s, p.Anstoss);
        if (p.Saetze.GetAnzahlElemente() == 0) continue;
        const int toreHeim = stand.Heim, toreGast = stand.Gast;
        SatzPartien& satz = p.Saetze[0];
        const SatzPartien vorher = satz;
        // Der erste Satz beginnt neu und wird nachgezählt; die Namen gehören zu jedem Satz.
        ZaehleNeu(p, 0);
        for (long long k = 0; k < p.Saetze.GetAnzahlElemente(); ++k) {
            p.Saetze[k].Heim = heim;
            p.Saetze[k].Gast = gast;
        }
        satz.PunkteHeim = toreHeim;
        satz.PunkteGast = toreGast;
        if (s.matchIsFinished && toreHeim != toreGast) SchliesseSatz(p, 0, toreHeim, toreGast);
        geaendert = geaendert || neueSeiten || vorher.PunkteHeim != satz.PunkteHeim ||
                    vorher.PunkteGast != satz.PunkteGast || vorher.SatzFertig != satz.SatzFertig;
    }
}

bool SatzTurnierDok::PruefeRunden(bool& geaendert) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    if (m_D.BestOf > 1) {
        Melde(NurEinSatz, L"Nur bei einem Satz möglich", MB_OK | MB_ICONINFORMATION);
        return true;
    }
    const bool gruppen = SichereGruppen();
    if (lebt.expired()) return false;
    if (!gruppen) return true;
    return rundenabruf::FuelleOffene(
        rundenabruf::Liga{m_D.LigaPfad, m_OpenligaGruppen, lebt}, GetAnzahlRunden(),
        [this](int r) { return HatOffenenSatz(r); },
        [&](int r, const KvArray<matcholgdb>& spiele) { FuelleRunde(r, spiele, geaendert); });
}

void SatzTurnierDok::UebernehmeOpenligaPlan() {
    TurnierUmgebung* u = GetUmgebung();
    if (!u) return;
    // Mit mehr als einem Satz wird nur gesagt, dass es nicht geht: keine Ligafrage, nichts gespeichert.
    if (m_D.BestOf > 1) {
        Melde(NurEinSatz, L"Nur bei einem Satz möglich", MB_OK | MB_ICONINFORMATION);
        return;
    }
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    bool geaendert = false;
    OpenligaDurchgang durchgang;
    const auto ende = [&]() {
        if (lebt.expired()) return;
        if (geaendert) Markiere(aenderung::Plan | aenderung::Namen);
        if (durchgang.HatMeldung())
            Melde(durchgang.Meldung(L"Die Runden wurden nicht vollständig geprüft."), durchgang.GetTitel(),
                  MB_OK | MB_ICONWARNING);
    };
    if (m_D.LigaPfad.getCount() == 0) {
        const auto waehle = [&] {
            OpenligaLigaWahl wahl;
            if (!u->WaehleOpenligaLiga(wahl, nullptr) || wahl.LigaPfad.getCount() == 0) return false;
            m_D.LigaPfad = wahl.LigaPfad;
            m_OpenligaGruppen.DeleteAllElemente();
            return true;
        };
        // Die Teams der Liga gegen die Anmeldung; die gewählte Liga bleibt auch dann gespeichert.
        const rundenabruf::LigaWahl wahl = rundenabruf::WaehleUndPruefe(
            lebt, {true, !HatVorrunde()}, waehle, [this] { return PruefeOpenligaPlan(m_D.LigaPfad, nullptr); },
            geaendert);
        if (!rundenabruf::WeiterNachWahl(wahl, ende, [this] { Melde(FalscherPlan, L"Falsche Plan", MB_OK); }))
            return;
    }
    PruefeRunden(geaendert);
    ende();
}

bool SatzTurnierDok::PruefeOpenligaPlan(const KvStringW& ligaPfad, int* abweichungen) {
    if (abweichungen) *abweichungen = 0;
    if (m_IstKOPhase) return true;
    return openligaspieltag::PruefeLigaTeams(*this, ligaPfad, m_D.AnzahlTeilnehmer,
                                             [this](const KvStringW& team) { return IstTeilnehmer(team); },
                                             m_Abweichungen, abweichungen);
}

// ---------------------------------------------------------------- Live-Abgleich

bool SatzTurnierDok::IstOffen(const SatzRundenPartie& p) {
    for (long long s = 0; s < p.Saetze.GetAnzahlElemente(); ++s)
        if (p.Saetze[s].Aktiv && !p.Saetze[s].SatzFertig) return true;
    return false;
}

SatzRundenPartie* SatzTurnierDok::FindeDienstPartie(int ab, const matcholgdb& s, int& runde) {
    const SatzRundenPartie* p = FindePartie(ab, rundenname::Beschnitten(s.team1.teamName),
                                            rundenname::Beschnitten(s.team2.teamName), runde);
    return const_cast<SatzRundenPartie*>(p);
}

bool SatzTurnierDok::MarkiereLaufendePartien(const SYSTEMTIME& jetzt) {
    bool geaendert = false;
    SetzeLaufmarken(jetzt, geaendert);
    if (geaendert) Markiere();
    return geaendert;
}

void SatzTurnierDok::SetzeLaufmarken(const SYSTEMTIME& jetzt, bool& geaendert) {
    for (SatzTurnierRunde& runde : m_D.Runden)
        for (SatzRundenPartie& p : runde.Partien) {
            if (!p.AnstossBekannt || p.Heim.getCount() == 0 || p.Gast.getCount() == 0) continue;
            if (p.Saetze.GetAnzahlElemente() == 0 || !openligaspieltag::LaeuftNachUhr(p.Anstoss, jetzt)) continue;
            SatzPartien& erster = p.Saetze[0];
            geaendert = geaendert || erster.SatzLaeuft == erster.SatzFertig;
            erster.SatzLaeuft = !erster.SatzFertig;
        }
}

bool SatzTurnierDok::AktualisiereVonOpenliga(const SYSTEMTIME& jetzt) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    bool geaendert = false;
    const bool ok = Abgleichen(jetzt, geaendert);
    if (lebt.expired()) return false;
    if (geaendert) Markiere();
    return ok;
}

bool SatzTurnierDok::Abgleichen(const SYSTEMTIME& jetzt, bool& geaendert) {
    const int runden = GetAnzahlRunden();
    if (m_OpenligaGruppen.GetAnzahlElemente() == 0 || m_OpenligaGruppen.GetAnzahlElemente() < runden) return false;
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    ImportDienst dienst(GetUmgebung());
    for (int r = 0; r < runden; ++r) {
        bool faellig = false;
        for (const SatzRundenPartie& p : m_D.Runden[static_cast<size_t>(r)].Partien)
            faellig = faellig || (p.AnstossBekannt && p.Heim.getCount() > 0 && p.Gast.getCount() > 0 &&
                                  openligaspieltag::IstFaellig(p.Anstoss, IstOffen(p), jetzt));
        if (!faellig) continue;
        const bool mitStand = r < static_cast<int>(m_AenderungsZeiten.size());
        tm neu{};
        KvArray<matcholgdb> spiele;
        const openligaspieltag::Abruf abruf = openligaspieltag::HoleGeaendertenSpieltag(
            m_D.LigaPfad, GruppenNummer(m_OpenligaGruppen[r]), mitStand ? &m_AenderungsZeiten[r] : nullptr, neu,
            spiele);
        if (lebt.expired() || abruf == openligaspieltag::Abruf::Gescheitert) return false;
        if (abruf != openligaspieltag::Abruf::Geholt) continue;
        if (mitStand) OpenligaDienst::SpeichereAenderungsDatum(neu, m_AenderungsZeiten[r]);

        for (long long k = 0; k < spiele.GetAnzahlElemente(); ++k) {
            const matcholgdb& s = spiele[k];
            int runde = -1;
            SatzRundenPartie* p = FindeDienstPartie(0, s, runde);
            if (!p || p->Saetze.GetAnzahlElemente() == 0) continue;
            rundendienst::Stand stand;
            const int m = static_cast<int>(p - m_D.Runden[static_cast<size_t>(runde)].Partien.data());
            if (!rundendienst::WerteAus(dienst, s, L"Runde", runde + 1, m + 1, stand)) continue;
            const int toreHeim = stand.Heim, toreGast = stand.Gast;
            SatzPartien& erster = p->Saetze[0];
            const SatzPartien vorher = erster;
            const tm anstoss = p->Anstoss;
            if (IstOffen(*p)) {
                openligaspieltag::UebernimmAnstoss(s, p->Anstoss);
                // Der Dienst kennt nur den Endstand: er ist der erste Satz; spätere Sätze bleiben dem Anwender.
                if (erster.SatzFertig) continue;
                erster.PunkteHeim = toreHeim;
                erster.PunkteGast = toreGast;
                // Ein Gleichstand zählt für niemanden: der Satz bleibt offen.
                if (s.matchIsFinished && toreHeim != toreGast) SchliesseSatz(*p, 0, toreHeim, toreGast);
            } else if (!s.matchIsFinished) {
                // Der Dienst hat das Spiel wieder geöffnet: der erste Satz beginnt neu, gezählt wird nach.
                ZaehleNeu(*p, 0);
                erster.PunkteHeim = toreHeim;
                erster.PunkteGast = toreGast;
                geaendert = true;
                SetzeLaufmarken(jetzt, geaendert);
            }
            geaendert = geaendert || vorher.PunkteHeim != erster.PunkteHeim ||
                        vorher.PunkteGast != erster.PunkteGast || vorher.SatzFertig != erster.SatzFertig ||
                        std::memcmp(&anstoss, &p->Anstoss, sizeof(tm)) != 0;
        }
    }
    return true;
}

bool SatzTurnierDok::SichereGruppen() {
    if (m_OpenligaGruppen.GetAnzahlElemente() == 0) HoleOpenligaGruppen(m_D.LigaPfad);
    if (m_IstKOPhase) m_OpenligaGruppen = openligaspieltag::KoPhasenGruppen(m_OpenligaGruppen);
    return m_OpenligaGruppen.GetAnzahlElemente() > 0 && m_OpenligaGruppen.GetAnzahlElemente() >= GetAnzahlRunden();
}

void SatzTurnierDok::PruefeAnstosszeiten() {
    if (m_D.BestOf > 1) {
        Melde(NurEinSatz, L"Nur bei einem Satz möglich", MB_OK | MB_ICONINFORMATION);
        return;
    }
    EinDurchgang(
        L"Die Anstoßzeiten wurden nicht vollständig geprüft.",
        [&](bool& geaendert) { PruefeAnstoesse(geaendert); },
        [&] { Markiere(); });
}

bool SatzTurnierDok::PruefeAnstoesse(bool& geaendert) {
    if (m_D.BestOf > 1 || m_D.LigaPfad.getCount() == 0) return true;
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    const bool gruppen = SichereGruppen();
    if (lebt.expired()) return false;
    if (!gruppen) return true;
    return rundenabruf::PruefeAnstoesse(
        rundenabruf::Liga{m_D.LigaPfad, m_OpenligaGruppen, lebt}, GetAnzahlRunden(),
        [this](int r) { return HatOffenenSatz(r); },
        [&](int r, const matcholgdb& s) {
            int runde = -1;
            SatzRundenPartie* p = FindeDienstPartie(r, s, runde);
            if (p && rundenabruf::UebernimmAnstoss(s, *p)) geaendert = true;
        });
}

void SatzTurnierDok::PruefeAktuelleRunde(const SYSTEMTIME& jetzt) {
    if (m_D.BestOf > 1) {
        Melde(NurEinSatz, L"Nur bei einem Satz möglich", MB_OK | MB_ICONINFORMATION);
        return;
    }
    EinDurchgang(
        L"Die aktuelle Runde wurde nicht vollständig geprüft.",
        [&](bool& geaendert) { if (PruefeRundeDerLiga(geaendert)) SetzeLaufmarken(jetzt, geaendert); },
        [&] { Markiere(aenderung::Plan | aenderung::Namen); });
}

// false nur, wenn ein Abruf scheiterte; true auch, wenn nichts zu prüfen war.
bool SatzTurnierDok::PruefeRundeDerLiga(bool& geaendert) {
    if (m_D.BestOf > 1 || m_D.LigaPfad.getCount() == 0) return true;
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    if (m_OpenligaGruppen.GetAnzahlElemente() == 0) HoleOpenligaGruppen(m_D.LigaPfad);
    if (lebt.expired()) return false;
    if (m_OpenligaGruppen.GetAnzahlElemente() == 0) return true;
    KvStringW aktuell;
    const bool geholt = openligaspieltag::HoleAktuelleGruppe(m_D.LigaPfad, aktuell);
    if (lebt.expired()) return false;
    if (!geholt) {
        const OpenligaDurchgang* d = OpenligaDurchgang::Aktuell();
        return d && !d->Gescheitert();
    }
    const KvArray<GroupData> gruppen = m_OpenligaGruppen;
    long long start = -1;
    for (long long i = 0; i < gruppen.GetAnzahlElemente() && start < 0; ++i)
        if (rundenname::Gleich(rundenname::Beschnitten(gruppen[i].groupName), rundenname::Beschnitten(aktuell)))
            start = i;
    if (start < 0) return true;
    for (long long i = start; i < gruppen.GetAnzahlElemente(); ++i) {
        const int r = GruppenNummer(gruppen[i]) - 1;
        if (r < 0 || r >= GetAnzahlRunden() || !HatOffenenSatz(r)) continue;
        const bool mitStand = i < static_cast<long long>(m_AenderungsZeiten2.size());
        tm neu{};
        KvArray<matcholgdb> spiele;
        const openligaspieltag::Abruf abruf = openligaspieltag::HoleGeaendertenSpieltag(
            m_D.LigaPfad, GruppenNummer(gruppen[i]), mitStand ? &m_AenderungsZeiten2[static_cast<size_t>(i)] : nullptr,
            neu, spiele);
        if (lebt.expired() || abruf == openligaspieltag::Abruf::Gescheitert) return false;
        if (abruf != openligaspieltag::Abruf::Geholt) continue;
        if (mitStand) OpenligaDienst::SpeichereAenderungsDatum(neu, m_AenderungsZeiten2[static_cast<size_t>(i)]);
        // Passen die Paarungen der Liga nicht mehr zu dieser Runde, holt "Check Runden" den Plan neu: einmal
        // für alle Runden.
        bool passt = spiele.GetAnzahlElemente() == GetAnzahlPartien(r);
        for (long long k = 0; passt && k < spiele.GetAnzahlElemente(); ++k) {
            int runde = -1;
            passt = FindeDienstPartie(r, spiele[k], runde) && runde == r;
        }
        if (!passt) return PruefeRunden(geaendert);
    }
    return true;
}

bool SatzTurnierDok::StarteOpenligaSync(const SYSTEMTIME& jetzt) {
    TurnierUmgebung* u = GetUmgebung();
    if (!u) return false;
    BeendeOpenligaSync();
    // Der Dienst kennt nur Endstände: mit mehr als einem Satz gehörten sie in keinen Satz. Gesagt wird es vor
    // jeder Frage und jedem Abruf, auch als Phase eines Wirts.
    if (m_D.BestOf > 1) {
        Melde(NurEinSatz, L"Nur bei einem Satz möglich", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    const KvStringW pfadVorher = m_D.LigaPfad;
    if (!m_IstKOPhase && !ligafrage::WaehleLiga(GetUmgebung(), m_D.LigaPfad, m_OpenligaGruppen, true, Frage()))
        return false;
    bool geaendert = !(pfadVorher == m_D.LigaPfad);
    OpenligaDurchgang durchgang;
    const auto nichtAn = [&]() {
        if (lebt.expired()) return false;
        if (geaendert) Markiere();
        return LiveNichtAn(durchgang);
    };
    if (!m_IstKOPhase) HoleOpenligaGruppen(m_D.LigaPfad);
    if (lebt.expired()) return false;
    if (m_OpenligaGruppen.GetAnzahlElemente() == 0) return nichtAn();
    int fehlend = 0;
    const bool passt = PruefeOpenligaPlan(m_D.LigaPfad, &fehlend);
    if (lebt.expired()) return false;
    if (durchgang.HatMeldung()) return nichtAn();
    if (!passt && !HatVorrunde()) {
        nichtAn();
        Melde(openligaspieltag::AbweichungsText(fehlend, m_Abweichungen, L".\n\n"), L"Spielplan", MB_OK);
        return false;
    }
    m_AenderungsZeiten.assign(static_cast<size_t>(GetAnzahlRunden()), tm{});
    m_AenderungsZeiten2.assign(static_cast<size_t>(GetAnzahlRunden()), tm{});
    if (!Abgleichen(jetzt, geaendert)) {
        if (!lebt.expired()) SetzeLaufmarken(jetzt, geaendert);
        return nichtAn();
    }
    if (lebt.expired()) return false;
    // Der ganze Plan wie bei "Check Runden", im selben Durchgang.
    if (!PruefeRunden(geaendert)) return false;
    SetzeLaufmarken(jetzt, geaendert);
    if (!SchalteLiveEin(durchgang)) return false;
    if (geaendert)
        Markiere(aenderung::Plan | aenderung::Namen | aenderung::Live);
    else
        Benachrichtige(aenderung::Live | aenderung::Plan);
    return true;
}

void SatzTurnierDok::BeendeOpenligaSync() { SchalteLiveAus(); }

bool SatzTurnierDok::OpenligaSyncTakt(const SYSTEMTIME& jetzt) {
    return LiveTakt(
               ZeitenJedenTakt, L"Die Runde wird beim nächsten Abgleich wieder geholt.",
               [&](bool mitZeiten, bool& geaendert) {
                   SetzeLaufmarken(jetzt, geaendert);
                   // Jeden fünften Takt Anstoßzeiten und aktuelle Runde; mit mehr als einem Satz sagte das der
                   // Start schon.
                   if (!Abgleichen(jetzt, geaendert)) return false;
                   if (!mitZeiten) return true;
                   // Scheitert die Prüfung der Anstoßzeiten, endet nur sie (und die aktuelle Runde, die danach
                   // käme): der Abgleich bleibt an, gesagt wird es einmal.
                   if (PruefeAnstoesse(geaendert) && !PruefeRundeDerLiga(geaendert)) return false;
                   SetzeLaufmarken(jetzt, geaendert);
                   return true;
               },
               [&] { Markiere(aenderung::Plan | aenderung::Namen); }) == Takt::Weiter;
}
