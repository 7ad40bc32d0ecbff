// Gruppenturnier mit OpenligaDB: Teamprüfung, Gruppen der Liga, Anstoßzeiten und der Live-Abgleich. Gruppe g
// des Plans ist Gruppe g + 1 der Liga. Die Endrunden-Gruppen der Liga bekommt die K.-o.-Phase, die zugleich
// startet, mit abgleicht und endet.
//
// Jeder Befehl und jeder Takt ist ein Durchgang (OpenligaDurchgang): der erste Fehlschlag beendet ihn und wird
// einmal gesagt. Ein Ergebnis geht über SetzeErgebnis in die Tabelle, wie eines aus der Ansicht.
#include "app/modes/groups/GruppenTurnierDok.h"

#include "app/openliga/LigaFrage.h"
#include "app/openliga/LiveStart.h"
#include "app/openliga/OpenligaDurchgang.h"
#include "app/openliga/OpenligaSpieltag.h"
#include "app/shell/records/EingabeRegeln.h"

#include <cstring>
#include <memory>

namespace {

using openligaspieltag::HoleSpieltag;
using openligaspieltag::ImportDienst;

constexpr const wchar_t* FalscherPlan =
    L"Teinehmer im Plan OpenligaDB stimmen nicht mit Teilnehmer im diesem Turnierplan überein";

const wchar_t* Text(const KvStringW& s) {
    return s.getData() ? s.getData() : L"";
}

bool GleicheZeitUndTore(const Partie& a, const Partie& b) {
    return a.AnstossBekannt == b.AnstossBekannt && std::memcmp(&a.Anstoss, &b.Anstoss, sizeof(tm)) == 0 &&
           Trefferliste::GleicheTore(a.Treffer, b.Treffer);
}

} // namespace

bool GruppenTurnierDok::PruefeOpenligaPlan(const KvStringW& ligaPfad, int* abweichungen) {
    return openligaspieltag::PruefeLigaTeams(*this, ligaPfad, m_D.AnzahlTeilnehmer,
                                             [this](const KvStringW& team) { return FindeTeilnehmer(Text(team)) >= 0; },
                                             m_OpenligaFremdTeams, abweichungen);
}

bool GruppenTurnierDok::HoleOpenligaGruppen(const KvStringW& ligaPfad) {
    return openligaspieltag::HoleLigaGruppen(*this, ligaPfad, false, m_OpenligaGruppen);
}

bool GruppenTurnierDok::WaehleLiga() {
    TurnierUmgebung* u = GetUmgebung();
    OpenligaLigaWahl wahl;
    if (!u || !u->WaehleOpenligaLiga(wahl, nullptr) || wahl.LigaPfad.getCount() == 0) return false;
    m_D.LigaPfad = wahl.LigaPfad;
    return true;
}

// ---------------------------------------------------------------- Anstoßzeiten

void GruppenTurnierDok::PruefeAnstosszeiten(int maxGruppen) {
    EinDurchgang(
        L"Die Anstoßzeiten wurden nicht vollständig geprüft.",
        [&](bool& geaendert) { PruefeAnstoesse(maxGruppen, geaendert); },
        [&] { Geaendert(aenderung::Plan); });
}

bool GruppenTurnierDok::PruefeAnstoesse(int maxGruppen, bool& geaendert) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    if (m_D.LigaPfad.getCount() == 0) {
        if (!WaehleLiga()) return true;
        geaendert = true;
        const bool passt = PruefeOpenligaPlan(m_D.LigaPfad, nullptr);
        if (lebt.expired()) return false;
        const OpenligaDurchgang* d = OpenligaDurchgang::Aktuell();
        if (d && d->HatMeldung()) return false;
        if (!passt) {
            Melde(FalscherPlan, L"Falsche Plan", MB_OK);
            return true;
        }
        HoleOpenligaGruppen(m_D.LigaPfad);
        if (lebt.expired()) return false;
    }
    const int pro = m_D.PartienProGruppe;
    int gezaehlt = 0;
    for (int g = 0; pro > 0 && g < m_D.AnzahlGruppen; ++g) {
        bool offen = false;
        for (int j = g * pro; j < (g + 1) * pro && j < m_D.AnzahlPartien && !offen; ++j) {
            const Partie& p = m_D.Partien[j];
            offen = !p.Fertig && p.Heim && p.Gast;
        }
        if (!offen) continue;
        if (++gezaehlt >= maxGruppen) return true;
        KvArray<matcholgdb> spiele;
        const bool geholt = HoleSpieltag(m_D.LigaPfad, g + 1, spiele);
        if (lebt.expired()) return false;
        if (!geholt) {
            const OpenligaDurchgang* d = OpenligaDurchgang::Aktuell();
            if (d && !d->Gescheitert()) continue;
            return false;
        }
        for (long long k = 0; k < spiele.GetAnzahlElemente(); ++k) {
            int index = -1;
            Partie* p = FindePartie(0, Text(spiele[k].team1.teamName), Text(spiele[k].team2.teamName), index);
            if (!p || p->Fertig || !p->Heim || !p->Gast) continue;
            const Partie vorher = *p;
            p->AnstossBekannt = true;
            p->Anstoss = spiele[k].matchDateTime;
            geaendert = geaendert || !GleicheZeitUndTore(vorher, *p);
        }
    }
    return true;
}

// ---------------------------------------------------------------- Abgleich

bool GruppenTurnierDok::AktualisiereVonOpenliga(const SYSTEMTIME& jetzt) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    bool geaendert = false;
    const bool ok = Abgleichen(jetzt, geaendert);
    if (lebt.expired()) return false;
    if (geaendert) Geaendert(aenderung::Plan);
    return ok;
}

bool GruppenTurnierDok::Abgleichen(const SYSTEMTIME& jetzt, bool& geaendert) {
    if (m_D.LigaPfad.getCount() == 0 || !GetUmgebung()) return false;
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    ImportDienst dienst(GetUmgebung());
    const int pro = m_D.PartienProGruppe;
    for (int g = 0; pro > 0 && g < m_D.AnzahlGruppen; ++g) {
        bool faellig = false;
        for (int j = g * pro; j < (g + 1) * pro && j < m_D.AnzahlPartien && !faellig; ++j) {
            const Partie& p = m_D.Partien[j];
            faellig = p.AnstossBekannt && p.Heim && p.Gast && openligaspieltag::IstFaellig(p.Anstoss, !p.Fertig, jetzt);
        }
        if (!faellig) continue;
        const bool mitStand = g < static_cast<int>(m_OpenligaAenderungen.size());
        tm neu{};
        KvArray<matcholgdb> spiele;
        const openligaspieltag::Abruf abruf = openligaspieltag::HoleGeaendertenSpieltag(
            m_D.LigaPfad, g + 1, mitStand ? &m_OpenligaAenderungen[g] : nullptr, neu, spiele);
        if (lebt.expired() || abruf == openligaspieltag::Abruf::Gescheitert) return false;
        if (abruf != openligaspieltag::Abruf::Geholt) continue;
        if (mitStand) OpenligaDienst::SpeichereAenderungsDatum(neu, m_OpenligaAenderungen[g]);

        for (long long k = 0; k < spiele.GetAnzahlElemente(); ++k) {
            const matcholgdb& s = spiele[k];
            int index = -1;
            Partie* p = FindePartie(g * pro, Text(s.team1.teamName), Text(s.team2.teamName), index);
            if (!p) continue;
            if (!p->Fertig) {
                int heim = 0, gast = 0;
                bool elfmeter = false, verlaengerung = false;
                dienst.WerteOpenligaPartieAus(s, heim, gast, elfmeter, verlaengerung);
                // Was der Ergebnisdialog nicht annähme, nimmt auch der Abgleich nicht: das Spiel bleibt.
                const KvStringW grund = eingaberegeln::Stand(heim, gast);
                if (grund.getCount()) {
                    openligaspieltag::MeldeLesefehler(
                        eingaberegeln::Stelle(L"Gruppe", g + 1, index - g * pro + 1, grund));
                    continue;
                }
                const Partie vorher = *p;
                openligaspieltag::UebernimmAnstoss(s, p->Anstoss);
                openligaspieltag::UebernimmTore(s, p->Treffer);
                geaendert = geaendert || !GleicheZeitUndTore(vorher, *p);
                // Bucht, ordnet und markiert selbst, wenn sich Stand oder Zustand ändern.
                SetzeErgebnis(p, heim, gast, s.matchIsFinished, s.matchIsFinished ? false : p->Laeuft);
            } else if (!s.matchIsFinished) {
                // Der Dienst hat das Spiel wieder geöffnet: das Ergebnis verlässt die Tabelle.
                SetzeErgebnis(p, p->ToreHeim, p->ToreGast, false, false);
                int laufend = -1;
                MarkiereLaufendePartien(jetzt, laufend);
            }
        }
    }
    return true;
}

bool GruppenTurnierDok::StarteOpenligaSync(const SYSTEMTIME& jetzt, KoAbgleich* ko) {
    if (!GetUmgebung()) return false;
    BeendeOpenligaSync(ko);
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    LiveStart start;
    start.liga = &m_D.LigaPfad;
    start.waehleLiga = [this] {
        return ligafrage::WaehleLiga(GetUmgebung(), m_D.LigaPfad, m_OpenligaGruppen, true, Frage());
    };
    start.pruefeTeams = [this](int& fehlend) { return PruefeOpenligaPlan(m_D.LigaPfad, &fehlend); };
    start.fremde = &m_OpenligaFremdTeams;
    start.holeGruppen = [this] { HoleOpenligaGruppen(m_D.LigaPfad); };
    start.starteKo = LiveStart::KoPhase(ko, m_D.LigaPfad, m_OpenligaGruppen, jetzt);
    start.abgleich = [&](bool& geaendert) {
        m_OpenligaAenderungen.assign(static_cast<size_t>(m_D.AnzahlGruppen), tm{});
        return Abgleichen(jetzt, geaendert);
    };
    start.danach = [&](bool& geaendert) {
        int laufend = -1;
        MarkiereLaufendePartien(jetzt, laufend);
        if (lebt.expired()) return false;
        PruefeAnstoesse(ZeitenGruppenTakt, geaendert);
        return true;
    };
    return StarteLive(start);
}

void GruppenTurnierDok::BeendeOpenligaSync(KoAbgleich* ko) {
    if (ko && ko->IstAktiv()) ko->Beende();
    SchalteLiveAus();
}

bool GruppenTurnierDok::OpenligaSyncTakt(const SYSTEMTIME& jetzt, KoAbgleich* ko) {
    // Die Phase taktet ihre eigene Seite; der Wirt startet und beendet sie nur (sonst fragte sie doppelt).
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    if (!IstOpenligaSyncAktiv()) return ko && ko->IstAktiv();
    const Takt takt = LiveTakt(
        ZeitenGruppenTakt, L"Die Gruppe wird beim nächsten Abgleich wieder geholt.",
        [&](bool mitZeiten, bool& geaendert) {
            int laufend = -1;
            MarkiereLaufendePartien(jetzt, laufend);
            return !lebt.expired() && Abgleichen(jetzt, geaendert) &&
                   (!mitZeiten || PruefeAnstoesse(ZeitenGruppenTakt, geaendert));
        },
        [&] { Geaendert(aenderung::Plan); });
    if (takt == Takt::Aus) BeendeOpenligaSync(ko);
    return takt == Takt::Weiter;
}
