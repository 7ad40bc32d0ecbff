// K.-o.-Runden mit einem Spiel und OpenligaDB: Plan aus einer Liga, "Check Runden", Anstoßzeiten und der
// Live-Abgleich. Gruppe n der Liga speist Runde n. Ein entschiedenes Spiel zieht seinen Sieger über dieselbe
// Regel weiter wie ein Ergebnis aus der Ansicht (ZieheWeiter).
//
// Jeder Befehl ist ein Durchgang (OpenligaDurchgang): die Abrufe laufen im Hilfsthread, der erste
// Fehlschlag beendet ihn, gesagt wird er einmal. Geht das Dokument währenddessen, endet alles still.
#include "app/modes/rounds/RndDok.h"

#include "app/openliga/LigaFrage.h"
#include "app/openliga/OpenligaDurchgang.h"
#include "app/openliga/OpenligaSpieltag.h"
#include "app/openliga/RundenAbruf.h"
#include "app/openliga/RundenDienstSpiel.h"
#include "app/shell/records/RundenHilfe.h"

#include <cstring>
#include <memory>

using rundenname::Beschnitten;

namespace {

using openligaspieltag::GruppenNummer;
using openligaspieltag::HoleSpieltag;
using openligaspieltag::ImportDienst;

constexpr int ZeitenJedenTakt = 5;
constexpr const wchar_t* FalscherPlan =
    L"Teilnehmer im Plan OpenligaDB stimmen nicht mit Teilnehmer im diesem Turnierplan überein";

// Was in der Datei steht: geändert ist nur, was sich davon unterscheidet.
bool GleichesSpiel(const RndPartie& a, const RndPartie& b) {
    return a.Heim == b.Heim && a.Gast == b.Gast && a.ToreHeim == b.ToreHeim && a.ToreGast == b.ToreGast &&
           a.ZweitwertHeim == b.ZweitwertHeim && a.ZweitwertGast == b.ZweitwertGast && a.Fertig == b.Fertig &&
           a.Laeuft == b.Laeuft && a.NormalesErgebnis == b.NormalesErgebnis &&
           a.NachEntscheidung == b.NachEntscheidung && a.NachLos == b.NachLos &&
           a.AnstossBekannt == b.AnstossBekannt && a.Platz3Spiel == b.Platz3Spiel &&
           std::memcmp(&a.Anstoss, &b.Anstoss, sizeof(tm)) == 0 && Trefferliste::GleicheTore(a.Treffer, b.Treffer);
}

// Das Dienstspiel, ausgewertet und geprüft wie eine Eingabe im Ergebnisdialog; false: es bleibt draußen.
bool WerteAus(ImportDienst& dienst, const matcholgdb& s, int r, int m, rundendienst::Stand& stand) {
    return rundendienst::WerteAus(dienst, s, L"Runde", r + 1, m + 1, stand);
}

// Stand, Marken und Tore eines Dienstspiels; Fertig entscheidet der Aufrufer.
void UebernimmErgebnis(const rundendienst::Stand& stand, const matcholgdb& s, RndPartie& p) {
    p.ToreHeim = stand.Heim;
    p.ToreGast = stand.Gast;
    p.NachEntscheidung = stand.Elfmeter;
    p.NachLos = false;
    p.NormalesErgebnis = !stand.Elfmeter;
    p.ZweitwertHeim = p.ZweitwertGast = 0;
    openligaspieltag::UebernimmTore(s, p.Treffer);
}

} // namespace

// ---------------------------------------------------------------- Gruppen und Teams

bool RndDok::HoleOpenligaGruppen(const KvStringW& ligaPfad) {
    return openligaspieltag::HoleLigaGruppen(*this, ligaPfad, m_IstKOPhase, m_OpenligaGruppen);
}

bool RndDok::PruefeOpenligaPlan(const KvStringW& ligaPfad, int* abweichungen) {
    if (abweichungen) *abweichungen = 0;
    if (m_IstKOPhase) return true;
    return openligaspieltag::PruefeLigaTeams(*this, ligaPfad, m_D.AnzahlTeilnehmer,
                                             [this](const KvStringW& team) { return IstTeilnehmer(team); },
                                             m_Abweichungen, abweichungen);
}

bool RndDok::IstOffen(int r, int m) const {
    const RndPartie* p = GetPartie(r, m);
    return p && !p->Fertig && WirdGespielt(r, m);
}

bool RndDok::HatOffenesSpiel(int r) const {
    for (int m = 0; m < GetAnzahlPartien(r); ++m)
        if (IstOffen(r, m)) return true;
    return false;
}

// ---------------------------------------------------------------- Plan aus einer Liga

bool RndDok::ErstelleVonOpenliga(const KvStringW& titel, const KvStringW& ligaPfad) {
    TurnierUmgebung* u = GetUmgebung();
    if (!u) return false;
    const int n = static_cast<int>(m_OpenligaTeilnehmer.GetAnzahlElemente());
    const int gruppen = static_cast<int>(m_OpenligaGruppen.GetAnzahlElemente());
    const std::vector<int> form = Form(n);
    if (form.empty()) {
        KvStringW text;
        text.Format(L"Teilnehmerzahl von %d passt nicht für einen Plan im Rundensystem", n);
        Melde(text, L"Falsche Teilnehmerzahl", MB_OK);
        return false;
    }
    const int runden = static_cast<int>(form.size());
    if (runden != gruppen) {
        KvStringW text;
        text.Format(L"Rundenanzahl %d passt nicht für einen Plan mit %d Teilnehmern", runden, n);
        Melde(text, L"Falsche Teilnehmerzahl", MB_OK);
        return false;
    }

    const ModusEinstellungen& e = u->GetEinstellungen();
    Daten neu;
    neu.Modus = Modus;
    neu.Titel = titel;
    neu.LigaPfad = ligaPfad;
    neu.AnzahlTeilnehmer = n;
    neu.TabellenTyp = e.TabellenTyp;
    neu.Kuerzel = e.Einheit;
    neu.Kuerzel2 = e.Einheit2;
    neu.AuswaertstoreModus = 10;
    for (int i = 0; i < n; ++i) {
        // Ein Name, der schon steht, käme zweimal in die Liste: er bleibt beim ersten.
        teilnehmerliste::NimmAuf(neu.Teilnehmer, n, Beschnitten(m_OpenligaTeilnehmer[i]), false);
    }
    for (size_t r = 0; r < form.size(); ++r) {
        RndRunden runde;
        runde.RundenNummer = static_cast<int>(r) + 1;
        runde.Partien.resize(static_cast<size_t>(form[r]));
        neu.Runden.push_back(std::move(runde));
    }
    m_D = std::move(neu);

    OpenligaDurchgang durchgang;
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    ImportDienst dienst(u);
    for (int g = 0; g < gruppen && g < GetAnzahlRunden() && !durchgang.Gescheitert(); ++g) {
        KvArray<matcholgdb> spiele;
        const bool geholt = HoleSpieltag(m_D.LigaPfad, GruppenNummer(m_OpenligaGruppen[g]), spiele);
        if (lebt.expired()) return false;
        if (!geholt) continue;
        RndRunden& runde = m_D.Runden[static_cast<size_t>(g)];
        for (long long j = 0; j < spiele.GetAnzahlElemente() && j < static_cast<long long>(runde.Partien.size());
             ++j) {
            const matcholgdb& s = spiele[j];
            RndPartie& p = runde.Partien[static_cast<size_t>(j)];
            rundendienst::Stand stand;
            if (!WerteAus(dienst, s, g, static_cast<int>(j), stand)) continue;
            p.AnstossBekannt = true;
            p.Anstoss = s.matchDateTime;
            const KvStringW heim = Beschnitten(s.team1.teamName);
            const KvStringW gast = Beschnitten(s.team2.teamName);
            if (IstTeilnehmer(heim) && IstTeilnehmer(gast)) {
                p.Heim = heim;
                p.Gast = gast;
            }
            // Ein Spiel, das der Dienst liefert, findet statt: auch das um Platz 3.
            if (IstPlatz3Partie(g, static_cast<int>(j))) p.Platz3Spiel = true;
            UebernimmErgebnis(stand, s, p);
            p.Fertig = s.matchIsFinished;
            p.Laeuft = false;
            if (!p.Fertig || p.ToreHeim == p.ToreGast || p.Heim.getCount() == 0 || p.Gast.getCount() == 0) continue;
            // Spätere Runden füllen ihre eigenen Gruppen; hier zählt nur die Siegerliste.
            const bool heimSiegt = p.ToreHeim > p.ToreGast;
            std::vector<KvStringW>& gewinner = runde.Gewinner;
            const KvStringW& verlierer = heimSiegt ? p.Gast : p.Heim;
            for (auto it = gewinner.begin(); it != gewinner.end(); ++it)
                if (rundenname::Gleich(*it, verlierer)) {
                    gewinner.erase(it);
                    break;
                }
            gewinner.push_back(heimSiegt ? p.Heim : p.Gast);
        }
    }
    if (durchgang.HatMeldung())
        Melde(durchgang.Meldung(L"Der Plan enthält nur, was bis dahin geholt wurde."), durchgang.GetTitel(),
              MB_OK | MB_ICONWARNING);
    Markiere(aenderung::Plan | aenderung::Namen);
    return true;
}

// ---------------------------------------------------------------- Check Runden

bool RndDok::SichereGruppen() {
    if (m_OpenligaGruppen.GetAnzahlElemente() == 0) HoleOpenligaGruppen(m_D.LigaPfad);
    if (m_IstKOPhase) m_OpenligaGruppen = openligaspieltag::KoPhasenGruppen(m_OpenligaGruppen);
    return m_OpenligaGruppen.GetAnzahlElemente() > 0 && m_OpenligaGruppen.GetAnzahlElemente() >= GetAnzahlRunden();
}

bool RndDok::WaehleLiga(bool frageNachLetzter) {
    return ligafrage::WaehleLiga(GetUmgebung(), m_D.LigaPfad, m_OpenligaGruppen, frageNachLetzter, Frage());
}

bool RndDok::FuelleRunde(int r, const KvArray<matcholgdb>& spiele, bool& geaendert) {
    ImportDienst dienst(GetUmgebung());
    RndRunden& runde = m_D.Runden[static_cast<size_t>(r)];
    for (long long i = 0; i < spiele.GetAnzahlElemente() && i < static_cast<long long>(runde.Partien.size()); ++i) {
        const matcholgdb& s = spiele[i];
        const int m = static_cast<int>(i);
        RndPartie& p = runde.Partien[static_cast<size_t>(m)];
        rundendienst::Stand stand;
        if (!WerteAus(dienst, s, r, m, stand)) continue;
        const RndPartie vorher = p;
        const KvStringW heim = Beschnitten(s.team1.teamName);
        const KvStringW gast = Beschnitten(s.team2.teamName);
        // Wer noch nicht angemeldet ist, kommt in die Liste, solange Platz ist; im Spiel steht er so oder so.
        for (const KvStringW* name : {&heim, &gast})
            if (!IstTeilnehmer(*name))
                teilnehmerliste::NimmAuf(m_D.Teilnehmer, m_D.AnzahlTeilnehmer, *name, false);
        p.Heim = heim;
        p.Gast = gast;
        p.AnstossBekannt = true;
        openligaspieltag::UebernimmAnstoss(s, p.Anstoss);
        if (IstPlatz3Partie(r, m)) p.Platz3Spiel = true;
        UebernimmErgebnis(stand, s, p);
        p.Fertig = false;
        if (s.matchIsFinished) {
            p.Laeuft = false;
            p.Fertig = true;
            const bool neu = !GleichesSpiel(vorher, p);
            // Ein Sieger zieht weiter; ein Gleichstand entscheidet nichts.
            if (neu && p.ToreHeim != p.ToreGast) ZieheWeiter(r, m, p.ToreHeim > p.ToreGast);
        }
        geaendert = geaendert || !GleichesSpiel(vorher, p);
    }
    return true;
}

void RndDok::UebernehmeOpenligaPlan() {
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
        bool passt = true;
        const rundenabruf::LigaWahl wahl = rundenabruf::WaehleUndPruefe(
            lebt, {!m_IstKOPhase, !HatVorrunde()}, [this] { return WaehleLiga(false); },
            [&] { return passt = PruefeOpenligaPlan(m_D.LigaPfad, nullptr); }, geaendert);
        if (!rundenabruf::WeiterNachWahl(wahl, ende, [this] { Melde(FalscherPlan, L"Falsche Plan", MB_OK); }))
            return;
        // Mit Vorrunde kommen die Teams der Liga, die noch fehlen, in die Anmeldung.
        if (!m_IstKOPhase) {
            for (long long i = 0; !passt && i < m_Abweichungen.GetAnzahlElemente(); ++i)
                teilnehmerliste::NimmAuf(m_D.Teilnehmer, m_D.AnzahlTeilnehmer, Beschnitten(m_Abweichungen[i]), false);
            HoleOpenligaGruppen(m_D.LigaPfad);
            if (lebt.expired()) return;
        }
    }
    if (!FuelleOffeneRunden(geaendert)) return;
    ende();
}

bool RndDok::FuelleOffeneRunden(bool& geaendert) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    const bool gruppen = SichereGruppen();
    if (lebt.expired()) return false;
    if (!gruppen) return true;
    return rundenabruf::FuelleOffene(
        rundenabruf::Liga{m_D.LigaPfad, m_OpenligaGruppen, lebt}, GetAnzahlRunden(),
        [this](int r) { return HatOffenesSpiel(r); },
        [&](int r, const KvArray<matcholgdb>& spiele) { FuelleRunde(r, spiele, geaendert); });
}

void RndDok::PruefeAnstosszeiten() {
    EinDurchgang(
        L"Die Anstoßzeiten wurden nicht vollständig geprüft.",
        [&](bool& geaendert) { PruefeAnstoesse(geaendert); },
        [&] { Markiere(); });
}

bool RndDok::PruefeAnstoesse(bool& geaendert) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    if (m_D.LigaPfad.getCount() == 0) {
        switch (rundenabruf::WaehleUndPruefe(
            lebt, {true, !HatVorrunde()}, [this] { return WaehleLiga(false); },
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
    return rundenabruf::PruefeAnstoesse(
        rundenabruf::Liga{m_D.LigaPfad, m_OpenligaGruppen, lebt}, GetAnzahlRunden(),
        [this](int r) { return HatOffenesSpiel(r); },
        [&](int /*r*/, const matcholgdb& s) {
            int runde = -1;
            RndPartie* p = FindePartie(Beschnitten(s.team1.teamName), Beschnitten(s.team2.teamName), runde);
            if (!p) return;
            const RndPartie vorher = *p;
            openligaspieltag::UebernimmAnstoss(s, p->Anstoss);
            p->AnstossBekannt = true;
            geaendert = geaendert || !GleichesSpiel(vorher, *p);
        });
}

// ---------------------------------------------------------------- Live-Abgleich

bool RndDok::MarkiereLaufendePartien(const SYSTEMTIME& jetzt) {
    bool geaendert = false;
    SetzeLaufmarken(jetzt, geaendert);
    if (geaendert) Markiere();
    return geaendert;
}

bool RndDok::SetzeLaufmarken(const SYSTEMTIME& jetzt, bool& geaendert) {
    for (RndRunden& runde : m_D.Runden)
        for (RndPartie& p : runde.Partien) {
            if (!p.AnstossBekannt || p.Heim.getCount() == 0 || p.Gast.getCount() == 0) continue;
            if (!openligaspieltag::LaeuftNachUhr(p.Anstoss, jetzt)) continue;
            geaendert = geaendert || p.Laeuft == p.Fertig;
            p.Laeuft = !p.Fertig;
        }
    return true;
}

bool RndDok::AktualisiereVonOpenliga(const SYSTEMTIME& jetzt) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    bool geaendert = false;
    const bool ok = Abgleichen(jetzt, geaendert);
    if (lebt.expired()) return false;
    if (geaendert) Markiere();
    return ok;
}

bool RndDok::Abgleichen(const SYSTEMTIME& jetzt, bool& geaendert) {
    const int runden = GetAnzahlRunden();
    if (m_OpenligaGruppen.GetAnzahlElemente() == 0 || m_OpenligaGruppen.GetAnzahlElemente() < runden) return false;
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    ImportDienst dienst(GetUmgebung());
    for (int e = 0; e < runden; ++e) {
        bool faellig = false;
        for (int m = 0; m < GetAnzahlPartien(e) && !faellig; ++m) {
            const RndPartie& p = *GetPartie(e, m);
            faellig = p.AnstossBekannt && p.Heim.getCount() > 0 && p.Gast.getCount() > 0 &&
                      openligaspieltag::IstFaellig(p.Anstoss, !p.Fertig, jetzt);
        }
        if (!faellig) continue;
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
            int r = -1;
            RndPartie* p = FindePartie(Beschnitten(s.team1.teamName), Beschnitten(s.team2.teamName), r);
            if (!p) continue;
            const int m = static_cast<int>(p - m_D.Runden[static_cast<size_t>(r)].Partien.data());
            const RndPartie vorher = *p;
            if (!p->Fertig) {
                rundendienst::Stand stand;
                if (!WerteAus(dienst, s, r, m, stand)) continue;
                openligaspieltag::UebernimmAnstoss(s, p->Anstoss);
                UebernimmErgebnis(stand, s, *p);
                if (s.matchIsFinished && WirdGespielt(r, m)) {
                    p->Laeuft = false;
                    p->Fertig = true;
                    if (p->ToreHeim != p->ToreGast) ZieheWeiter(r, m, p->ToreHeim > p->ToreGast);
                }
                geaendert = geaendert || !GleichesSpiel(vorher, *p);
            } else if (!s.matchIsFinished) {
                // Der Dienst hat das Spiel wieder geöffnet: es ist nicht mehr entschieden.
                NimmSiegerZurueck(r, m);
                geaendert = true;
                SetzeLaufmarken(jetzt, geaendert);
            }
        }
    }
    return true;
}

bool RndDok::StarteOpenligaSync(const SYSTEMTIME& jetzt) {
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
    if (!passt && !HatVorrunde()) {
        nichtAn();
        Melde(openligaspieltag::AbweichungsText(fehlend, m_Abweichungen, L".\n\n"), L"Spielplan", MB_OK);
        return false;
    }
    m_AenderungsZeiten.assign(static_cast<size_t>(GetAnzahlRunden()), tm{});
    if (!Abgleichen(jetzt, geaendert)) return nichtAn();
    if (lebt.expired()) return false;
    // Der ganze Plan wie bei "Check Runden", im selben Durchgang.
    if (!FuelleOffeneRunden(geaendert)) return false;
    SetzeLaufmarken(jetzt, geaendert);
    if (!SchalteLiveEin(durchgang)) return false;
    if (geaendert)
        Markiere(aenderung::Plan | aenderung::Namen | aenderung::Live);
    else
        Benachrichtige(aenderung::Live | aenderung::Plan);
    return true;
}

void RndDok::BeendeOpenligaSync() { SchalteLiveAus(); }

bool RndDok::OpenligaSyncTakt(const SYSTEMTIME& jetzt) {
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
