// Satz-Gruppen mit OpenligaDB: Teamprüfung, Gruppen der Liga, Anstoßzeiten und der Live-Abgleich, wie beim
// Gruppenturnier. Der Dienst kennt nur Endstände: jeder ist der erste Satz des ersten Spiels; deshalb nur mit
// einem Satz und einem Spiel. Ein Satz geht über AendereSatz in Spiel, Partie und Tabelle, wie einer aus der
// Ansicht; ein Gleichstand zählt für niemanden.
#include "app/modes/groups/SatzGrpDok.h"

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

// Wortlaut wie beim Gruppenturnier, Tippfehler eingeschlossen: Anwender suchen nach genau diesem Text.
constexpr const wchar_t* FalscherPlan =
    L"Teinehmer im Plan OpenligaDB stimmen nicht mit Teilnehmer im diesem Turnierplan überein";

const wchar_t* Text(const KvStringW& s) {
    return s.getData() ? s.getData() : L"";
}

// Der erste Satz des ersten Spiels; null ohne.
SatzPartien* ErsterSatz(SatzJgJRundenPartie& p, SatzJgjSpiele*& spiel) {
    spiel = nullptr;
    if (p.Spiele.GetAnzahlElemente() == 0 || p.Spiele[0].Saetze.GetAnzahlElemente() == 0) return nullptr;
    spiel = &p.Spiele[0];
    return &spiel->Saetze[0];
}

bool ErstesSpielOffen(const SatzJgJRundenPartie& p) {
    return p.Spiele.GetAnzahlElemente() > 0 && !p.Spiele[0].Fertig;
}

} // namespace

bool SatzGrpDok::NurEinSatz() {
    if (m_D.BestOf <= 1 && m_D.AnzahlSpiele <= 1) return true;
    Melde(NurEinSatzText, L"Satz Gruppe", MB_OK | MB_ICONINFORMATION);
    return false;
}

bool SatzGrpDok::PruefeOpenligaPlan(const KvStringW& ligaPfad, int* abweichungen) {
    return openligaspieltag::PruefeLigaTeams(*this, ligaPfad, m_D.AnzahlTeilnehmer,
                                             [this](const KvStringW& team) { return FindeTeilnehmer(Text(team)) >= 0; },
                                             m_OpenligaFremdTeams, abweichungen);
}

bool SatzGrpDok::HoleOpenligaGruppen(const KvStringW& ligaPfad) {
    return openligaspieltag::HoleLigaGruppen(*this, ligaPfad, false, m_OpenligaGruppen);
}

void SatzGrpDok::MarkiereLaufende(const SYSTEMTIME& jetzt) {
    // Die Anstöße stehen mit vollem Jahr und Monat 1 bis 12; so auch die Uhr.
    tm uhr{};
    uhr.tm_year = jetzt.wYear;
    uhr.tm_mon = jetzt.wMonth;
    uhr.tm_mday = jetzt.wDay;
    uhr.tm_hour = jetzt.wHour;
    uhr.tm_min = jetzt.wMinute;
    int gruppe = -1;
    MarkiereLaufendePartien(uhr, gruppe);
}

// ---------------------------------------------------------------- Anstoßzeiten

void SatzGrpDok::PruefeAnstosszeiten(int maxGruppen) {
    if (!NurEinSatz()) return;
    EinDurchgang(
        L"Die Anstoßzeiten wurden nicht vollständig geprüft.",
        [&](bool& geaendert) { PruefeAnstoesse(maxGruppen, geaendert); },
        [&] { Geaendert(aenderung::Plan); });
}

bool SatzGrpDok::PruefeAnstoesse(int maxGruppen, bool& geaendert) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    if (m_D.OpenligaLiga.getCount() == 0) {
        if (!ligafrage::WaehleLiga(GetUmgebung(), m_D.OpenligaLiga, m_OpenligaGruppen, false, Frage()))
            return true;
        geaendert = true;
        const bool passt = PruefeOpenligaPlan(m_D.OpenligaLiga, nullptr);
        if (lebt.expired()) return false;
        const OpenligaDurchgang* d = OpenligaDurchgang::Aktuell();
        if (d && d->HatMeldung()) return false;
        if (!passt) {
            Melde(FalscherPlan, L"Falsche Plan", MB_OK);
            return true;
        }
        HoleOpenligaGruppen(m_D.OpenligaLiga);
        if (lebt.expired()) return false;
    }
    int gezaehlt = 0;
    for (int g = 0; m_D.Gruppen && g < m_D.AnzahlGruppen; ++g) {
        bool offen = false;
        const KvArray<SatzJgJRundenPartie>& partien = m_D.Gruppen[g].Partien;
        for (long long i = 0; i < partien.GetAnzahlElemente() && !offen; ++i)
            offen = ErstesSpielOffen(partien[i]) && partien[i].Heim && partien[i].Gast;
        if (!offen) continue;
        if (++gezaehlt >= maxGruppen) return true;
        KvArray<matcholgdb> spiele;
        const bool geholt = HoleSpieltag(m_D.OpenligaLiga, g + 1, spiele);
        if (lebt.expired()) return false;
        if (!geholt) {
            const OpenligaDurchgang* d = OpenligaDurchgang::Aktuell();
            if (d && !d->Gescheitert()) continue;
            return false;
        }
        for (long long k = 0; k < spiele.GetAnzahlElemente(); ++k) {
            SatzJgJRundenPartie* p = FindePartie(spiele[k].team1.teamName, spiele[k].team2.teamName);
            if (!p || !ErstesSpielOffen(*p) || !p->Heim || !p->Gast) continue;
            const tm vorher = p->Anstoss;
            const bool bekannt = p->AnstossBekannt;
            openligaspieltag::UebernimmAnstoss(spiele[k], p->Anstoss);
            p->AnstossBekannt = true;
            geaendert = geaendert || !bekannt || std::memcmp(&vorher, &p->Anstoss, sizeof(tm)) != 0;
        }
    }
    return true;
}

// ---------------------------------------------------------------- Abgleich

bool SatzGrpDok::AktualisiereVonOpenliga(const SYSTEMTIME& jetzt) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    bool geaendert = false;
    const bool ok = Abgleichen(jetzt, geaendert);
    if (lebt.expired()) return false;
    if (geaendert) {
        OrdneTabellen(m_D);
        Geaendert(aenderung::Plan | aenderung::Tabelle);
    }
    return ok;
}

bool SatzGrpDok::Abgleichen(const SYSTEMTIME& jetzt, bool& geaendert) {
    if (m_D.OpenligaLiga.getCount() == 0 || !GetUmgebung() || !m_D.Gruppen) return false;
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    ImportDienst dienst(GetUmgebung());
    for (int g = 0; g < m_D.AnzahlGruppen; ++g) {
        bool faellig = false;
        const KvArray<SatzJgJRundenPartie>& partien = m_D.Gruppen[g].Partien;
        for (long long i = 0; i < partien.GetAnzahlElemente() && !faellig; ++i) {
            const SatzJgJRundenPartie& p = partien[i];
            faellig = p.AnstossBekannt && p.Heim && p.Gast &&
                      openligaspieltag::IstFaellig(p.Anstoss, ErstesSpielOffen(p), jetzt);
        }
        if (!faellig) continue;
        const bool mitStand = g < static_cast<int>(m_OpenligaAenderungen.size());
        tm neu{};
        KvArray<matcholgdb> spiele;
        const openligaspieltag::Abruf abruf = openligaspieltag::HoleGeaendertenSpieltag(
            m_D.OpenligaLiga, g + 1, mitStand ? &m_OpenligaAenderungen[static_cast<size_t>(g)] : nullptr, neu, spiele);
        if (lebt.expired() || abruf == openligaspieltag::Abruf::Gescheitert) return false;
        if (abruf != openligaspieltag::Abruf::Geholt) continue;
        if (mitStand) OpenligaDienst::SpeichereAenderungsDatum(neu, m_OpenligaAenderungen[static_cast<size_t>(g)]);

        for (long long k = 0; k < spiele.GetAnzahlElemente(); ++k) {
            const matcholgdb& s = spiele[k];
            int gruppe = g;
            SatzJgJRundenPartie* p = FindePartie(s.team1.teamName, s.team2.teamName, &gruppe);
            SatzJgjSpiele* spiel = nullptr;
            SatzPartien* satz = p ? ErsterSatz(*p, spiel) : nullptr;
            if (!satz) continue;
            int heim = 0, gast = 0;
            bool elfmeter = false, verlaengerung = false;
            dienst.WerteOpenligaPartieAus(s, heim, gast, elfmeter, verlaengerung);
            // Was der Satzdialog nicht annähme, nimmt auch der Abgleich nicht: der Satz bleibt.
            const KvStringW grund = eingaberegeln::Stand(heim, gast);
            if (grund.getCount()) {
                const int partie = static_cast<int>(p - &m_D.Gruppen[gruppe].Partien[0]) + 1;
                openligaspieltag::MeldeLesefehler(
                    eingaberegeln::Stelle(L"Gruppe", gruppe + 1, partie, grund));
                continue;
            }
            if (spiel->Fertig) {
                // Der Dienst hat das Spiel wieder geöffnet: der Satz verlässt Spiel, Partie und Tabelle.
                if (!s.matchIsFinished) geaendert = AendereSatz(p, spiel, satz, heim, gast, Satzstand::Offen) || geaendert;
                continue;
            }
            const tm vorher = p->Anstoss;
            openligaspieltag::UebernimmAnstoss(s, p->Anstoss);
            geaendert = geaendert || std::memcmp(&vorher, &p->Anstoss, sizeof(tm)) != 0;
            // Beendet mit Sieger bucht; sonst (auch ein beendeter Gleichstand) bleibt der Satz offen mit Stand.
            const bool fertig = s.matchIsFinished && heim != gast;
            geaendert = AendereSatz(p, spiel, satz, heim, gast, fertig ? Satzstand::Fertig : Satzstand::Offen) ||
                        geaendert;
        }
    }
    return true;
}

bool SatzGrpDok::StarteOpenligaSync(const SYSTEMTIME& jetzt, GruppenTurnierDok::KoAbgleich* ko) {
    if (!GetUmgebung() || !NurEinSatz()) return false;
    BeendeOpenligaSync(ko);
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    LiveStart start;
    start.liga = &m_D.OpenligaLiga;
    start.waehleLiga = [this] {
        return ligafrage::WaehleLiga(GetUmgebung(), m_D.OpenligaLiga, m_OpenligaGruppen, true, Frage());
    };
    start.pruefeTeams = [this](int& fehlend) { return PruefeOpenligaPlan(m_D.OpenligaLiga, &fehlend); };
    start.fremde = &m_OpenligaFremdTeams;
    start.holeGruppen = [this] { HoleOpenligaGruppen(m_D.OpenligaLiga); };
    start.starteKo = LiveStart::KoPhase(ko, m_D.OpenligaLiga, m_OpenligaGruppen, jetzt);
    start.abgleich = [&](bool& geaendert) {
        m_OpenligaAenderungen.assign(static_cast<size_t>(m_D.AnzahlGruppen), tm{});
        return Abgleichen(jetzt, geaendert);
    };
    start.danach = [&](bool& geaendert) {
        PruefeAnstoesse(GruppenTurnierDok::ZeitenGruppenTakt, geaendert);
        if (lebt.expired()) return false;
        MarkiereLaufende(jetzt);
        return true;
    };
    start.ordne = [this] { OrdneTabellen(m_D); };
    start.anWas = aenderung::Plan | aenderung::Tabelle;
    return StarteLive(start);
}

void SatzGrpDok::BeendeOpenligaSync(GruppenTurnierDok::KoAbgleich* ko) {
    if (ko && ko->IstAktiv()) ko->Beende();
    SchalteLiveAus();
}

bool SatzGrpDok::OpenligaSyncTakt(const SYSTEMTIME& jetzt, GruppenTurnierDok::KoAbgleich* ko) {
    // Die Phase taktet ihre eigene Seite; der Wirt startet und beendet sie nur (sonst fragte sie doppelt).
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    if (!IstOpenligaSyncAktiv()) return ko && ko->IstAktiv();
    const Takt takt = LiveTakt(
        GruppenTurnierDok::ZeitenGruppenTakt, L"Die Gruppe wird beim nächsten Abgleich wieder geholt.",
        [&](bool mitZeiten, bool& geaendert) {
            MarkiereLaufende(jetzt);
            return !lebt.expired() && Abgleichen(jetzt, geaendert) &&
                   (!mitZeiten || PruefeAnstoesse(GruppenTurnierDok::ZeitenGruppenTakt, geaendert));
        },
        [&] {
            OrdneTabellen(m_D);
            Geaendert(aenderung::Plan | aenderung::Tabelle);
            MarkiereLaufende(jetzt);
        });
    if (takt == Takt::Aus) BeendeOpenligaSync(ko);
    return takt == Takt::Weiter;
}
