// Gruppenturnier mit OpenligaDB: Teamprüfung, Gruppen der Liga, Anstoßzeiten und der Live-Abgleich. Gruppe g
// des Plans ist Gruppe g + 1 der Liga. Die Endrunden-Gruppen der Liga bekommt die K.-o.-Phase, die zugleich
// startet, mit abgleicht und endet.
//
// Jeder Befehl und jeder Takt ist ein Durchgang (OpenligaDurchgang): der erste Fehlschlag beendet ihn und wird
// einmal gesagt. Ein Ergebnis geht über SetzeErgebnis in die Tabelle, wie eines aus der Ansicht.
#include "app/modes/groups/GruppenTurnierDok.h"

#include "app/openliga/AnstossPruefung.h"
#include "app/openliga/LigaFrage.h"
#include "app/openliga/LiveStart.h"
#include "app/openliga/OpenligaSpieltag.h"
#include "app/openliga/RundenDienstSpiel.h"
#include "app/shell/records/EingabeRegeln.h"

#include <cstring>
#include <memory>

namespace {

const wchar_t* Text(const KvStringW& s) {
    return s.getData() ? s.getData() : L"";
}

bool GleicheZeitUndTore(const Partie& a, const Partie& b) {
    return a.AnstossBekannt == b.AnstossBekannt && std::memcmp(&a.Anstoss, &b.Anstoss, sizeof(tm)) == 0 &&
           Trefferliste::GleicheTore(a.Treffer, b.Treffer);
}

} // namespace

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
    bool ergebnis = true;
    auto waehle = [this] { return WaehleLiga(); };
    if (!HatLigaFuerZeiten(m_D.LigaPfad, waehle, geaendert, ergebnis)) return ergebnis;
    const int pro = m_D.PartienProGruppe;
    auto offen = [&](int g) {
        for (int j = g * pro; j < (g + 1) * pro && j < m_D.AnzahlPartien; ++j) {
            const Partie& p = m_D.Partien[j];
            if (!p.Fertig && p.Heim && p.Gast) return true;
        }
        return false;
    };
    return anstosspruefung::Pruefe(*this, m_D.LigaPfad, pro > 0 ? m_D.AnzahlGruppen : 0, maxGruppen, offen,
                                   [this](const matcholgdb& s) {
                                       int index = -1;
                                       return FindePartie(0, Text(s.team1.teamName), Text(s.team2.teamName), index);
                                   },
                                   geaendert);
}

// ---------------------------------------------------------------- Abgleich

bool GruppenTurnierDok::AktualisiereVonOpenliga(const SYSTEMTIME& jetzt) {
    return GleicheEinmalAb([&](bool& geaendert) { return Abgleichen(jetzt, geaendert); },
                           [this] { Geaendert(aenderung::Plan); });
}

bool GruppenTurnierDok::Abgleichen(const SYSTEMTIME& jetzt, bool& geaendert) {
    if (m_D.LigaPfad.getCount() == 0 || !GetUmgebung()) return false;
    openligaspieltag::ImportDienst dienst(GetUmgebung());
    const int pro = m_D.PartienProGruppe;
    auto faellig = [&](int g) {
        for (int j = g * pro; j < (g + 1) * pro && j < m_D.AnzahlPartien; ++j) {
            const Partie& p = m_D.Partien[j];
            if (p.AnstossBekannt && p.Heim && p.Gast && openligaspieltag::IstFaellig(p.Anstoss, !p.Fertig, jetzt))
                return true;
        }
        return false;
    };
    return HoleFaelligeGruppen(m_D.LigaPfad, pro > 0 ? m_D.AnzahlGruppen : 0, faellig, [&](int g, const matcholgdb& s) {
        int index = -1;
        Partie* p = FindePartie(g * pro, Text(s.team1.teamName), Text(s.team2.teamName), index);
        if (!p) return;
        if (!p->Fertig) {
            // Was der Ergebnisdialog nicht annähme, nimmt auch der Abgleich nicht: das Spiel bleibt.
            rundendienst::Stand stand;
            if (!rundendienst::WerteAus(dienst, s, L"Gruppe", g + 1, index - g * pro + 1, stand)) return;
            const Partie vorher = *p;
            openligaspieltag::UebernimmAnstoss(s, p->Anstoss);
            openligaspieltag::UebernimmTore(s, p->Treffer);
            geaendert = geaendert || !GleicheZeitUndTore(vorher, *p);
            // Ändern sich Stand oder Zustand, zählt und markiert SetzeErgebnis selbst.
            SetzeErgebnis(p, stand.Heim, stand.Gast, s.matchIsFinished, s.matchIsFinished ? false : p->Laeuft);
        } else if (!s.matchIsFinished) {
            // Der Dienst hat das Spiel wieder geöffnet: das Ergebnis verlässt die Tabelle.
            SetzeErgebnis(p, p->ToreHeim, p->ToreGast, false, false);
            int laufend = -1;
            MarkiereLaufendePartien(jetzt, laufend);
        }
    });
}

bool GruppenTurnierDok::StarteOpenligaSync(const SYSTEMTIME& jetzt, KoAbgleich* ko) {
    if (!GetUmgebung()) return false;
    BeendeOpenligaSync(ko);
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    LiveStart start = GruppenStart(m_D.LigaPfad, m_D.AnzahlGruppen, jetzt, ko,
                                   [&](bool& geaendert) { return Abgleichen(jetzt, geaendert); });
    start.danach = [&](bool& geaendert) {
        int laufend = -1;
        MarkiereLaufendePartien(jetzt, laufend);
        if (lebt.expired()) return false;
        PruefeAnstoesse(ZeitenGruppenTakt, geaendert);
        return true;
    };
    return StarteLive(start);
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
            if (lebt.expired() || !Abgleichen(jetzt, geaendert)) return false;
            // Eine gescheiterte Anstoßprüfung endet nur selbst; abgeschaltet wird nur nach dem Abgleich.
            if (mitZeiten) PruefeAnstoesse(ZeitenGruppenTakt, geaendert);
            return true;
        },
        [&] { Geaendert(aenderung::Plan); });
    if (takt == Takt::Aus) BeendeOpenligaSync(ko);
    return takt == Takt::Weiter;
}
