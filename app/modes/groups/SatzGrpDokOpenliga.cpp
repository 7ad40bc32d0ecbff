// Satz-Gruppen mit OpenligaDB: Teamprüfung, Gruppen der Liga, Anstoßzeiten und der Live-Abgleich, wie beim
// Gruppenturnier. Der Dienst kennt nur Endstände: jeder ist der erste Satz des ersten Spiels; deshalb nur mit
// einem Satz und einem Spiel. Ein Satz geht über AendereSatz in Spiel, Partie und Tabelle, wie einer aus der
// Ansicht; ein Gleichstand zählt für niemanden.
#include "app/modes/groups/SatzGrpDok.h"

#include "app/openliga/LigaFrage.h"
#include "app/openliga/LiveStart.h"
#include "app/openliga/OpenligaSpieltag.h"
#include "app/openliga/RundenDienstSpiel.h"
#include "app/shell/records/EingabeRegeln.h"

#include <cstring>
#include <memory>

namespace {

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
    bool ergebnis = true;
    auto waehle = [this] {
        return ligafrage::WaehleLiga(GetUmgebung(), m_D.OpenligaLiga, m_OpenligaGruppen, false, Frage());
    };
    if (!HatLigaFuerZeiten(m_D.OpenligaLiga, waehle, geaendert, ergebnis)) return ergebnis;
    auto offen = [this](int g) {
        const KvArray<SatzJgJRundenPartie>& partien = m_D.Gruppen[g].Partien;
        for (long long i = 0; i < partien.GetAnzahlElemente(); ++i)
            if (ErstesSpielOffen(partien[i]) && partien[i].Heim && partien[i].Gast) return true;
        return false;
    };
    return HoleOffeneGruppen(m_D.OpenligaLiga, m_D.Gruppen ? m_D.AnzahlGruppen : 0, maxGruppen, offen,
        [&](int, const matcholgdb& s) {
            SatzJgJRundenPartie* p = FindePartie(s.team1.teamName, s.team2.teamName);
            if (!p || !ErstesSpielOffen(*p) || !p->Heim || !p->Gast) return;
            const tm vorher = p->Anstoss;
            const bool bekannt = p->AnstossBekannt;
            openligaspieltag::UebernimmAnstoss(s, p->Anstoss);
            p->AnstossBekannt = true;
            geaendert = geaendert || !bekannt || std::memcmp(&vorher, &p->Anstoss, sizeof(tm)) != 0;
        });
}

// ---------------------------------------------------------------- Abgleich

bool SatzGrpDok::AktualisiereVonOpenliga(const SYSTEMTIME& jetzt) {
    return GleicheEinmalAb([&](bool& geaendert) { return Abgleichen(jetzt, geaendert); },
                           [this] { Geaendert(aenderung::Plan | aenderung::Tabelle); });
}

bool SatzGrpDok::Abgleichen(const SYSTEMTIME& jetzt, bool& geaendert) {
    if (m_D.OpenligaLiga.getCount() == 0 || !GetUmgebung() || !m_D.Gruppen) return false;
    openligaspieltag::ImportDienst dienst(GetUmgebung());
    auto faellig = [&](int g) {
        const KvArray<SatzJgJRundenPartie>& partien = m_D.Gruppen[g].Partien;
        for (long long i = 0; i < partien.GetAnzahlElemente(); ++i) {
            const SatzJgJRundenPartie& p = partien[i];
            if (p.AnstossBekannt && p.Heim && p.Gast &&
                openligaspieltag::IstFaellig(p.Anstoss, ErstesSpielOffen(p), jetzt))
                return true;
        }
        return false;
    };
    return HoleFaelligeGruppen(m_D.OpenligaLiga, m_D.AnzahlGruppen, faellig, [&](int g, const matcholgdb& s) {
        int gruppe = g;
        SatzJgJRundenPartie* p = FindePartie(s.team1.teamName, s.team2.teamName, &gruppe);
        SatzJgjSpiele* spiel = nullptr;
        SatzPartien* satz = p ? ErsterSatz(*p, spiel) : nullptr;
        if (!satz) return;
        // Was der Satzdialog nicht annähme, nimmt auch der Abgleich nicht: der Satz bleibt.
        const int partie = static_cast<int>(p - &m_D.Gruppen[gruppe].Partien[0]) + 1;
        rundendienst::Stand stand;
        if (!rundendienst::WerteAus(dienst, s, L"Gruppe", gruppe + 1, partie, stand)) return;
        const int heim = stand.Heim, gast = stand.Gast;
        if (spiel->Fertig) {
            // Der Dienst hat das Spiel wieder geöffnet: der Satz verlässt Spiel, Partie und Tabelle.
            if (!s.matchIsFinished) geaendert = AendereSatz(p, spiel, satz, heim, gast, Satzstand::Offen) || geaendert;
            return;
        }
        const tm vorher = p->Anstoss;
        openligaspieltag::UebernimmAnstoss(s, p->Anstoss);
        geaendert = geaendert || std::memcmp(&vorher, &p->Anstoss, sizeof(tm)) != 0;
        // Beendet mit Sieger bucht; sonst (auch ein beendeter Gleichstand) bleibt der Satz offen mit Stand.
        const bool fertig = s.matchIsFinished && heim != gast;
        geaendert =
            AendereSatz(p, spiel, satz, heim, gast, fertig ? Satzstand::Fertig : Satzstand::Offen) || geaendert;
    });
}

bool SatzGrpDok::StarteOpenligaSync(const SYSTEMTIME& jetzt, KoAbgleich* ko) {
    if (!GetUmgebung() || !NurEinSatz()) return false;
    BeendeOpenligaSync(ko);
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    LiveStart start = GruppenStart(m_D.OpenligaLiga, m_D.AnzahlGruppen, jetzt, ko,
                                   [&](bool& geaendert) { return Abgleichen(jetzt, geaendert); });
    start.danach = [&](bool& geaendert) {
        PruefeAnstoesse(ZeitenGruppenTakt, geaendert);
        if (lebt.expired()) return false;
        MarkiereLaufende(jetzt);
        return true;
    };
    start.anWas = aenderung::Plan | aenderung::Tabelle;
    return StarteLive(start);
}

bool SatzGrpDok::OpenligaSyncTakt(const SYSTEMTIME& jetzt, GruppenTurnierDok::KoAbgleich* ko) {
    // Die Phase taktet ihre eigene Seite; der Wirt startet und beendet sie nur (sonst fragte sie doppelt).
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    if (!IstOpenligaSyncAktiv()) return ko && ko->IstAktiv();
    const Takt takt = LiveTakt(
        GruppenTurnierDok::ZeitenGruppenTakt, L"Die Gruppe wird beim nächsten Abgleich wieder geholt.",
        [&](bool mitZeiten, bool& geaendert) {
            MarkiereLaufende(jetzt);
            if (lebt.expired() || !Abgleichen(jetzt, geaendert)) return false;
            // Eine gescheiterte Anstoßprüfung endet nur selbst; abgeschaltet wird nur nach dem Abgleich.
            if (mitZeiten) PruefeAnstoesse(GruppenTurnierDok::ZeitenGruppenTakt, geaendert);
            return true;
        },
        [&] {
            Geaendert(aenderung::Plan | aenderung::Tabelle);
            MarkiereLaufende(jetzt);
        });
    if (takt == Takt::Aus) BeendeOpenligaSync(ko);
    return takt == Takt::Weiter;
}
