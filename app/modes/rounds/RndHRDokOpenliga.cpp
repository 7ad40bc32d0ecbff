// K.-o.-Runden mit Hin- und Rückspiel und OpenligaDB: "Check Runden". Gruppe n der Liga speist Eintrag n. Ein
// Hinspiel kommt nach seiner Stelle, ein Rückspiel an die Stelle seines Hinspiels: die Paarung mit getauschten
// Seiten, wie der Dienst sie in beliebiger Folge liefert. Entschieden wird über die eine Regel der Paarung
// (TrageErgebnisEin).
#include "app/modes/rounds/RndHRDok.h"

#include "app/openliga/LigaFrage.h"
#include "app/openliga/OpenligaDurchgang.h"
#include "app/openliga/OpenligaSpieltag.h"
#include "app/openliga/RundenAbruf.h"
#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/records/RundenHilfe.h"

#include <cstring>
#include <memory>

namespace {

using openligaspieltag::GruppenNummer;
using openligaspieltag::ImportDienst;

constexpr int ZeitenJedenTakt = 5;
constexpr const wchar_t* FalscherPlan =
    L"Teilnehmer im Plan OpenligaDB stimmen nicht mit Teilnehmer im diesem Turnierplan überein";

} // namespace

bool RndHRDok::HoleOpenligaGruppen(const KvStringW& ligaPfad) {
    return openligaspieltag::HoleLigaGruppen(*this, ligaPfad, m_IstKOPhase, m_OpenligaGruppen);
}

bool RndHRDok::PruefeOpenligaPlan(const KvStringW& ligaPfad, int* abweichungen) {
    if (abweichungen) *abweichungen = 0;
    if (m_IstKOPhase) return true;
    return openligaspieltag::PruefeLigaTeams(*this, ligaPfad, GetAnzahlTeilnehmer(),
                                             [this](const KvStringW& team) { return IstTeilnehmer(team); },
                                             m_Abweichungen, abweichungen);
}

bool RndHRDok::IstOffen(int e) const {
    const RndHRRunde* r = GetRunde(e);
    if (!r) return false;
    for (const RndHRPartie& p : r->Partien)
        if (!p.Fertig && !p.Maskiert) return true;
    return false;
}

void RndHRDok::UebernimmDienstSpiel(int e, int m, const matcholgdb& s, bool& geaendert) {
    ImportDienst dienst(GetUmgebung());
    RndHRPartie& p = m_D.Eintraege[static_cast<size_t>(e)].Partien[static_cast<size_t>(m)];
    const RndHRPartie vorher = p;
    const int heim = FindeTeilnehmer(rundenname::Beschnitten(s.team1.teamName));
    const int gast = FindeTeilnehmer(rundenname::Beschnitten(s.team2.teamName));
    int toreHeim = 0, toreGast = 0;
    bool elfmeter = false, verlaengerung = false;
    dienst.WerteOpenligaPartieAus(s, toreHeim, toreGast, elfmeter, verlaengerung);
    // Was der Dialog nicht annähme, nimmt auch der Abgleich nicht: das Spiel bleibt, wie es war.
    KvStringW grund = eingaberegeln::Seiten(GetTeilnehmer(heim), GetTeilnehmer(gast));
    if (grund.getCount() == 0) grund = eingaberegeln::Stand(toreHeim, toreGast);
    if (grund.getCount()) {
        openligaspieltag::MeldeLesefehler(eingaberegeln::Stelle(L"Eintrag", e + 1, m + 1, grund));
        return;
    }
    p.Heim = heim;
    p.Gast = gast;
    p.AnstossBekannt = true;
    openligaspieltag::UebernimmAnstoss(s, p.Anstoss);
    p.Fertig = p.Laeuft = p.PaarungEntschieden = p.NachEntscheidung = p.NachLos = false;
    p.ToreHeim = toreHeim;
    p.ToreGast = toreGast;
    openligaspieltag::UebernimmTore(s, p.Treffer);
    if (s.matchIsFinished)
        TrageErgebnisEin(e, m, toreHeim, toreGast, elfmeter ? RndEntscheidung::Entscheidung : RndEntscheidung::Normal,
                         toreHeim > toreGast);
    const RndHRPartie& n = m_D.Eintraege[static_cast<size_t>(e)].Partien[static_cast<size_t>(m)];
    geaendert = geaendert || n.Heim != vorher.Heim || n.Gast != vorher.Gast || n.Fertig != vorher.Fertig ||
                n.ToreHeim != vorher.ToreHeim || n.ToreGast != vorher.ToreGast ||
                std::memcmp(&n.Anstoss, &vorher.Anstoss, sizeof(tm)) != 0 ||
                !Trefferliste::GleicheTore(n.Treffer, vorher.Treffer);
}

void RndHRDok::FuelleEintrag(int e, const KvArray<matcholgdb>& spiele, bool& geaendert) {
    RndHRRunde& eintrag = m_D.Eintraege[static_cast<size_t>(e)];
    const int anzahl = static_cast<int>(eintrag.Partien.size());
    for (long long i = 0; i < spiele.GetAnzahlElemente(); ++i) {
        const matcholgdb& s = spiele[i];
        const KvStringW heim = rundenname::Beschnitten(s.team1.teamName);
        const KvStringW gast = rundenname::Beschnitten(s.team2.teamName);
        int m = -1;
        if (eintrag.IstHinspiel) {
            if (i >= anzahl) break;
            m = static_cast<int>(i);
            RndHRPartie& p = eintrag.Partien[static_cast<size_t>(m)];
            // Ein Team, das noch kein Teilnehmer ist, übernimmt den Platz, der schon auf seiner Seite steht.
            const struct {
                const KvStringW& name;
                int seite;
            } seiten[] = {{heim, p.Heim}, {gast, p.Gast}};
            for (const auto& x : seiten)
                if (!IstTeilnehmer(x.name) && x.seite >= 0 && x.seite < GetAnzahlTeilnehmer()) {
                    RndTln& t = m_D.Teilnehmer[static_cast<size_t>(x.seite)];
                    t.Name = eingaberegeln::Name(x.name);
                    t.IconIndex = -1;
                    t.ImageListe = KvStringW();
                    geaendert = true;
                }
        } else {
            // Das Hinspiel ist die umgekehrte Paarung; ohne Hinspiel bleibt das Dienstspiel liegen.
            int he = -1, hm = -1;
            if (!FindePartie(gast, heim, he, hm) || he != eintrag.HinspielIndex || hm >= anzahl) continue;
            m = hm;
        }
        UebernimmDienstSpiel(e, m, s, geaendert);
        if (eintrag.IstHinspiel) SpiegleInsRueckspiel(e, m, geaendert);
    }
}

// Das Rückspiel folgt seinem Hinspiel sofort, wie bei SetzeSeite: scheitert danach die Anfrage seiner Gruppe,
// steht trotzdem eine Paarung im Plan. Ein neu besetztes Rückspiel verliert sein Ergebnis, es gehörte zur
// alten Paarung.
void RndHRDok::SpiegleInsRueckspiel(int e, int m, bool& geaendert) {
    const RndHRPartie* p = GetPartie(e, m);
    RndHRPartie* o = Partner(e, m);
    if (!p || !o || (o->Heim == p->Gast && o->Gast == p->Heim)) return;
    o->Heim = p->Gast;
    o->Gast = p->Heim;
    SetzeZurueck(*o);
    geaendert = true;
}

void RndHRDok::UebernehmeOpenligaPlan() {
    TurnierUmgebung* u = GetUmgebung();
    if (!u) return;
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    OpenligaDurchgang durchgang;
    bool geaendert = false;
    const auto ende = [&]() {
        if (lebt.expired()) return;
        if (geaendert) Markiere(aenderung::Plan | aenderung::Namen);
        if (durchgang.HatMeldung())
            Melde(durchgang.Meldung(L"Die Runden wurden nicht vollständig geprüft."), durchgang.GetTitel(),
                  MB_OK | MB_ICONWARNING);
    };
    if (m_D.LigaPfad.getCount() == 0) {
        const rundenabruf::LigaWahl wahl = rundenabruf::WaehleUndPruefe(
            lebt, {!m_IstKOPhase, true}, [this] { return WaehleLiga(false); },
            [this] { return PruefeOpenligaPlan(m_D.LigaPfad, nullptr); }, geaendert);
        if (!rundenabruf::WeiterNachWahl(wahl, ende, [this] { Melde(FalscherPlan, L"Falsche Plan", MB_OK); }))
            return;
    }
    if (!FuelleOffeneEintraege(geaendert)) return;
    ende();
}

bool RndHRDok::WaehleLiga(bool frageNachLetzter) {
    return ligafrage::WaehleLiga(GetUmgebung(), m_D.LigaPfad, m_OpenligaGruppen, frageNachLetzter, Frage());
}

bool RndHRDok::SichereGruppen() {
    if (m_OpenligaGruppen.GetAnzahlElemente() == 0) HoleOpenligaGruppen(m_D.LigaPfad);
    if (m_IstKOPhase) m_OpenligaGruppen = openligaspieltag::KoPhasenGruppen(m_OpenligaGruppen);
    return m_OpenligaGruppen.GetAnzahlElemente() > 0 && m_OpenligaGruppen.GetAnzahlElemente() >= GetAnzahlRunden();
}

bool RndHRDok::FuelleOffeneEintraege(bool& geaendert) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    const bool gruppen = SichereGruppen();
    if (lebt.expired()) return false;
    if (!gruppen) return true;
    int auchHolen = -1; // das Rückspiel eines eben geholten Hinspiels, im selben Durchgang
    return rundenabruf::FuelleOffene(
        rundenabruf::Liga{m_D.LigaPfad, m_OpenligaGruppen, lebt}, GetAnzahlRunden(),
        [&](int e) {
            if (!IstOffen(e) && e != auchHolen) return false;
            if (const RndHRRunde* r = GetRunde(e); r && r->IstHinspiel) auchHolen = r->RueckspielIndex;
            return true;
        },
        [&](int e, const KvArray<matcholgdb>& spiele) { FuelleEintrag(e, spiele, geaendert); });
}

// ---------------------------------------------------------------- Anstoßzeiten

void RndHRDok::PruefeAnstosszeiten() {
    EinDurchgang(
        L"Die Anstoßzeiten wurden nicht vollständig geprüft.",
        [&](bool& geaendert) { PruefeAnstoesse(geaendert); },
        [&] { Markiere(); });
}

bool RndHRDok::PruefeAnstoesse(bool& geaendert) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    if (m_D.LigaPfad.getCount() == 0) {
        switch (rundenabruf::WaehleUndPruefe(
            lebt, {true, true}, [this] { return WaehleLiga(false); },
            [this] { return PruefeOpenligaPlan(m_D.LigaPfad, nullptr); }, geaendert)) {
        case rundenabruf::LigaWahl::Weiter:
            break;
        case rundenabruf::LigaWahl::Falsch:
            Melde(FalscherPlan, L"Falsche Plan", MB_OK);
            return true;
        case rundenabruf::LigaWahl::Keine:
            return true;
        default:
            return false;
        }
    }
    const bool gruppen = SichereGruppen();
    if (lebt.expired()) return false;
    if (!gruppen) return true;
    // Jedes Spiel bekommt seinen Anstoß, auch ein Rückspiel: es steht mit Heim und Gast genau so im Plan.
    return rundenabruf::PruefeAnstoesse(
        rundenabruf::Liga{m_D.LigaPfad, m_OpenligaGruppen, lebt}, GetAnzahlRunden(),
        [this](int e) { return IstOffen(e); },
        [&](int /*e*/, const matcholgdb& s) {
            int pe = -1, pm = -1;
            RndHRPartie* p = FindePartie(rundenname::Beschnitten(s.team1.teamName),
                                         rundenname::Beschnitten(s.team2.teamName), pe, pm);
            if (p && rundenabruf::UebernimmAnstoss(s, *p)) geaendert = true;
        });
}

// ---------------------------------------------------------------- Live-Abgleich

bool RndHRDok::HatFaelligesSpiel(int e, const SYSTEMTIME& jetzt) const {
    const RndHRRunde* r = GetRunde(e);
    if (!r) return false;
    for (const RndHRPartie& p : r->Partien)
        if (p.AnstossBekannt && p.Heim >= 0 && p.Gast >= 0 && !p.Maskiert &&
            openligaspieltag::IstFaellig(p.Anstoss, !p.Fertig, jetzt))
            return true;
    return false;
}

bool RndHRDok::MarkiereLaufendePartien(const SYSTEMTIME& jetzt) {
    bool geaendert = false;
    SetzeLaufmarken(jetzt, geaendert);
    if (geaendert) Markiere();
    return geaendert;
}

void RndHRDok::SetzeLaufmarken(const SYSTEMTIME& jetzt, bool& geaendert) {
    for (RndHRRunde& eintrag : m_D.Eintraege)
        for (RndHRPartie& p : eintrag.Partien) {
            if (!p.AnstossBekannt || p.Heim < 0 || p.Gast < 0 || p.Maskiert) continue;
            if (!openligaspieltag::LaeuftNachUhr(p.Anstoss, jetzt)) continue;
            geaendert = geaendert || p.Laeuft == p.Fertig;
            p.Laeuft = !p.Fertig;
        }
}

bool RndHRDok::AktualisiereVonOpenliga(const SYSTEMTIME& jetzt) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    bool geaendert = false;
    const bool ok = Abgleichen(jetzt, geaendert);
    if (lebt.expired()) return false;
    if (geaendert) Markiere();
    return ok;
}

bool RndHRDok::Abgleichen(const SYSTEMTIME& jetzt, bool& geaendert) {
    const int eintraege = GetAnzahlRunden();
    if (m_OpenligaGruppen.GetAnzahlElemente() == 0 || m_OpenligaGruppen.GetAnzahlElemente() < eintraege) return false;
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    for (int e = 0; e < eintraege; ++e) {
        if (!HatFaelligesSpiel(e, jetzt)) continue;
        const bool mitStand = e < static_cast<int>(m_AenderungsZeiten.size());
        tm neu{};
        KvArray<matcholgdb> spiele;
        const openligaspieltag::Abruf abruf = openligaspieltag::HoleGeaendertenSpieltag(
            m_D.LigaPfad, GruppenNummer(m_OpenligaGruppen[e]), mitStand ? &m_AenderungsZeiten[e] : nullptr, neu,
            spiele);
        if (lebt.expired() || abruf == openligaspieltag::Abruf::Gescheitert) return false;
        if (abruf != openligaspieltag::Abruf::Geholt) continue;
        if (mitStand) OpenligaDienst::SpeichereAenderungsDatum(neu, m_AenderungsZeiten[e]);

        for (long long k = 0; k < spiele.GetAnzahlElemente(); ++k) {
            const matcholgdb& s = spiele[k];
            int pe = -1, pm = -1;
            RndHRPartie* p = FindePartie(rundenname::Beschnitten(s.team1.teamName),
                                         rundenname::Beschnitten(s.team2.teamName), pe, pm);
            if (!p || p->Maskiert) continue;
            if (!p->Fertig) {
                UebernimmDienstSpiel(pe, pm, s, geaendert);
            } else if (!s.matchIsFinished) {
                // Der Dienst hat das Spiel wieder geöffnet: die Paarung ist nicht mehr entschieden.
                OeffnePartie(pe, pm);
                geaendert = true;
                SetzeLaufmarken(jetzt, geaendert);
            }
        }
    }
    return true;
}

bool RndHRDok::StarteOpenligaSync(const SYSTEMTIME& jetzt) {
    if (!GetUmgebung()) return false;
    BeendeOpenligaSync();
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    const KvStringW pfadVorher = m_D.LigaPfad;
    if (!m_IstKOPhase && !WaehleLiga(true)) return false;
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
    if (!passt) {
        nichtAn();
        Melde(openligaspieltag::AbweichungsText(fehlend, m_Abweichungen), L"Spielplan", MB_OK);
        return false;
    }
    m_AenderungsZeiten.assign(static_cast<size_t>(GetAnzahlRunden()), tm{});
    if (!Abgleichen(jetzt, geaendert)) return nichtAn();
    if (lebt.expired()) return false;
    // Der ganze Plan wie bei "Check Runden", im selben Durchgang.
    if (!FuelleOffeneEintraege(geaendert)) return false;
    SetzeLaufmarken(jetzt, geaendert);
    if (!SchalteLiveEin(durchgang)) return false;
    if (geaendert)
        Markiere(aenderung::Plan | aenderung::Namen | aenderung::Live);
    else
        Benachrichtige(aenderung::Live | aenderung::Plan);
    return true;
}

void RndHRDok::BeendeOpenligaSync() { SchalteLiveAus(); }

bool RndHRDok::OpenligaSyncTakt(const SYSTEMTIME& jetzt) {
    return LiveTakt(
               ZeitenJedenTakt, L"Die Runde wird beim nächsten Abgleich wieder geholt.",
               [&](bool mitZeiten, bool& geaendert) {
                   SetzeLaufmarken(jetzt, geaendert);
                   if (!Abgleichen(jetzt, geaendert)) return false;
                   // Scheitert die Prüfung der Anstoßzeiten, endet nur sie: der Abgleich bleibt an, gesagt
                   // wird es einmal.
                   if (mitZeiten) PruefeAnstoesse(geaendert);
                   return true;
               },
               [&] { Markiere(); }) == Takt::Weiter;
}
