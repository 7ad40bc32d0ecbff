// Der individuelle Plan und OpenligaDB: Plan aus einer Liga, "Check Runden", Teilnehmerprüfung und der
// Live-Abgleich. Runde n der geltenden Art folgt Gruppe n der Liga; geholt wird sie über die gespeicherte
// Reihenfolge-ID der Gruppe, denn Stelle und ID müssen nicht übereinstimmen.
//
// Jeder Befehl ist ein Durchgang (OpenligaDurchgang): die Abrufe laufen im Hilfsthread, der erste
// Fehlschlag beendet ihn, gesagt wird er einmal. Geht das Dokument währenddessen, endet alles still.
#include "app/modes/freeform/IndividuellesTurnierDok.h"

#include "app/openliga/LigaFrage.h"
#include "app/openliga/LiveStart.h"
#include "app/openliga/OpenligaDurchgang.h"
#include "app/openliga/OpenligaSpieltag.h"
#include "app/shell/kinds/ModusEinstellungen.h"
#include "app/shell/records/EingabeRegeln.h"

#include "gantrel/base/KvTime.h"

#include <cstring>
#include <cwctype>
#include <memory>
#include <type_traits>
#include <utility>

namespace {

using openligaspieltag::GruppenNummer;
using openligaspieltag::ImportDienst;

template <class Spiel> constexpr bool IstEishockey = std::is_same_v<Spiel, EHPartie>;

void SetzeWochentag(tm& t) {
    t.tm_wday = KvXGetWochentag(static_cast<unsigned>(t.tm_mday), static_cast<unsigned>(t.tm_mon),
                                static_cast<unsigned>(t.tm_year));
}

// Was sichtbar oder in der Datei steht: geändert ist nur, was sich davon unterscheidet.
template <class Spiel> bool GleichesSpiel(const Spiel& a, const Spiel& b) {
    bool gleich = a.Heim == b.Heim && a.Gast == b.Gast && a.ToreHeim == b.ToreHeim && a.ToreGast == b.ToreGast &&
                  a.Fertig == b.Fertig && a.Laeuft == b.Laeuft && a.AnstossBekannt == b.AnstossBekannt &&
                  a.InTabelle == b.InTabelle && std::memcmp(&a.Anstoss, &b.Anstoss, sizeof(tm)) == 0 &&
                  Trefferliste::GleicheTore(a.Treffer, b.Treffer);
    if constexpr (IstEishockey<Spiel>)
        gleich = gleich && a.Overtime == b.Overtime && a.Penalty == b.Penalty &&
                 std::memcmp(a.Drittel, b.Drittel, sizeof(a.Drittel)) == 0;
    else
        gleich = gleich && a.NormalesErgebnis == b.NormalesErgebnis;
    return gleich;
}

// Stand und Tore eines Dienstspiels; die Entscheidung (Penalty vor Overtime) für ein Eishockeyspiel.
template <class Spiel> EHEntscheidung UebernimmStand(ImportDienst& dienst, const matcholgdb& s, Spiel& p) {
    bool elfmeter = false, verlaengerung = false;
    dienst.WerteOpenligaPartieAus(s, p.ToreHeim, p.ToreGast, elfmeter, verlaengerung);
    openligaspieltag::UebernimmTore(s, p.Treffer);
    return elfmeter ? EHEntscheidung::Penalty : verlaengerung ? EHEntscheidung::Overtime : EHEntscheidung::Regulaer;
}

// Fertig mit der Entscheidung; ein Gleichstand im Eishockey lässt beide Marken, wie sie sind.
template <class Spiel> void Beende(Spiel& p, EHEntscheidung art) {
    p.Fertig = true;
    p.Laeuft = false;
    if constexpr (IstEishockey<Spiel>) {
        if (p.ToreHeim != p.ToreGast) {
            p.Overtime = art == EHEntscheidung::Overtime;
            p.Penalty = art == EHEntscheidung::Penalty;
        }
        DelPartie::SetzeEntscheidung(p.ToreHeim, p.ToreGast, p.Overtime, p.Penalty, p.Drittel);
    } else {
        p.NormalesErgebnis = true;
    }
}

template <class Spiel> void Oeffne(Spiel& p) {
    p.Fertig = false;
    if constexpr (IstEishockey<Spiel>) {
        p.Overtime = p.Penalty = false;
        DelPartie::SetzeEntscheidung(p.ToreHeim, p.ToreGast, false, false, p.Drittel);
    } else {
        p.NormalesErgebnis = false;
    }
}

template <class Spiel> bool IstGesetzt(const Spiel& p) {
    return p.AnstossBekannt && p.Heim.getCount() > 0 && p.Gast.getCount() > 0;
}

template <class Runde> bool HatOffenes(const Runde& r) {
    for (const auto& p : r.Partien)
        if (!p.Fertig) return true;
    return false;
}

KvStringW Grossbuchstaben(const KvStringW& text) {
    std::wstring s(text.getData() ? text.getData() : L"");
    for (wchar_t& c : s) c = static_cast<wchar_t>(std::towupper(c));
    return KvStringW(s.c_str());
}

} // namespace

// ---------------------------------------------------------------- Regeln

bool IndividuellesTurnierDok::IstKoGruppe(const KvStringW& gruppenName) {
    const KvStringW gross = Grossbuchstaben(gruppenName);
    // Ein einfacher Teiltext: auch "WOCHENENDE" (END) oder "1. RUNDE" machen eine K.-o.-Runde.
    for (const wchar_t* wort : {L"FINAL", L"END", L"RUNDE", L"PLAYOFF", L"PLAY"})
        if (gross.Find(wort) != KvStringW::npos) return true;
    return false;
}

bool IndividuellesTurnierDok::PruefeOpenligaTeilnehmer(const KvStringW& ligaPfad, int* abweichungen) {
    return openligaspieltag::PruefeLigaTeams(*this, ligaPfad, GetAnzahlTeilnehmer(),
                                             [this](const KvStringW& team) { return HatTeilnehmer(team); },
                                             m_Abweichungen, abweichungen);
}

bool IndividuellesTurnierDok::MeldeVerletzung(const KvStringW& runde, int partie, const KvStringW& grund) {
    if (grund.getCount() == 0) return false;
    KvStringW text;
    text.Format(L"%s, Partie %d: %s", runde.getData() ? runde.getData() : L"", partie, grund.getData());
    openligaspieltag::MeldeLesefehler(text);
    return true;
}

// Leert die Runde und füllt sie mit den Spielen des Dienstes; die Tabellen zählt das Ende des Durchgangs neu.
template <class Runde>
bool IndividuellesTurnierDok::FuelleRunde(Runde& runde, const KvStringW& gruppenName,
                                          const KvArray<matcholgdb>& spiele) {
    using Spiel = typename decltype(runde.Partien)::value_type;
    ImportDienst dienst(GetUmgebung());
    runde.Partien.clear();
    runde.InTabelleVorgabe = !IstKoGruppe(gruppenName);
    for (long long i = 0; i < spiele.GetAnzahlElemente() && i < MaxPartien; ++i) {
        const matcholgdb& s = spiele[i];
        Spiel p;
        p.Heim = GespeicherterName(s.team1.teamName);
        p.Gast = GespeicherterName(s.team2.teamName);
        p.AnstossBekannt = true;
        p.Anstoss = s.matchDateTime;
        SetzeWochentag(p.Anstoss);
        p.InTabelle = runde.InTabelleVorgabe && m_D.TabellenModus != 3;
        const int nummer = static_cast<int>(i) + 1;
        // Wie im Spieldialog: eine Mannschaft gegen sich selbst bekommt keinen Gast.
        if (MeldeVerletzung(runde.Name, nummer, eingaberegeln::Seiten(TeilnehmerVon(p.Heim), TeilnehmerVon(p.Gast))))
            p.Gast = L"";
        const EHEntscheidung art = UebernimmStand(dienst, s, p);
        // Ein Stand, den der Ergebnisdialog nicht annähme, bleibt draußen: das Spiel bleibt offen.
        const bool standGilt = !MeldeVerletzung(runde.Name, nummer, eingaberegeln::Stand(p.ToreHeim, p.ToreGast));
        if (!standGilt) {
            p.ToreHeim = p.ToreGast = 0;
            p.Treffer.DeleteAllElemente();
        }
        if (s.matchIsFinished && standGilt) Beende(p, art);
        runde.Partien.push_back(std::move(p));
    }
    return true;
}

// ---------------------------------------------------------------- Plan aus einer Liga

// Ein frischer Plan mit den Teams der Liga, dann je Gruppe des Dienstes eine Runde der geltenden Art. Ein
// gescheiterter Abruf lässt die übrigen Runden leer; der Durchgang sagt es am Ende einmal.
class IndividuellesTurnierDok::LigaAnlage {
public:
    explicit LigaAnlage(IndividuellesTurnierDok& dok) : m_Dok(dok), m_Lebt(dok.GetLebenszeichen()) {}

    void NimmTeilnehmer();
    // false, wenn das Dokument währenddessen ging.
    template <class Runden> bool BaueRunden(Runden& runden);
    void Melde() const;

private:
    IndividuellesTurnierDok& m_Dok;
    OpenligaDurchgang m_Durchgang;
    const std::weak_ptr<int> m_Lebt;
};

void IndividuellesTurnierDok::LigaAnlage::NimmTeilnehmer() {
    Daten& d = m_Dok.m_D;
    if (d.TabellenModus == 3) d.Tabellen.push_back(IndividuelleTabelle{KvStringW(L"Teilnehmer"), 0, {}});
    for (long long i = 0; i < m_Dok.m_OpenligaTeilnehmer.GetAnzahlElemente(); ++i) {
        // Ein Name, der schon steht, käme zweimal in die Liste: er bleibt beim ersten.
        const KvStringW name = m_Dok.GespeicherterName(m_Dok.m_OpenligaTeilnehmer[i]);
        if (name.getCount() == 0 || m_Dok.HatTeilnehmer(name) || m_Dok.GetAnzahlTeilnehmer() >= MaxTeilnehmer)
            continue;
        Teilnehmer t;
        t.Name = name;
        d.Tln.push_back(t);
    }
}

template <class Runden> bool IndividuellesTurnierDok::LigaAnlage::BaueRunden(Runden& runden) {
    const KvArray<GroupData>& gruppen = m_Dok.m_OpenligaGruppen;
    for (long long g = 0; g < gruppen.GetAnzahlElemente() && g < MaxRunden; ++g) {
        const GroupData gruppe = gruppen[g];
        typename Runden::value_type runde;
        runde.Name = gruppe.groupName;
        // Runden heißen verschieden; eine zweite Gruppe desselben Namens trägt ihre ID dazu.
        for (const auto& r : runden)
            if (r.Name == runde.Name) runde.Name = runde.Name + L" (" + gruppe.groupOrderID + L")";
        runde.InTabelleVorgabe = !IstKoGruppe(gruppe.groupName);
        KvArray<matcholgdb> spiele;
        const int id = GruppenNummer(gruppe);
        const bool geholt = id > 0 && !m_Durchgang.Gescheitert() &&
                            openligaspieltag::HoleSpieltag(m_Dok.m_D.LigaPfad, id, spiele);
        if (m_Lebt.expired()) return false;
        if (geholt) m_Dok.FuelleRunde(runde, gruppe.groupName, spiele);
        runden.push_back(std::move(runde));
    }
    return true;
}

void IndividuellesTurnierDok::LigaAnlage::Melde() const {
    if (m_Durchgang.HatMeldung())
        m_Dok.Melde(m_Durchgang.Meldung(L"Der Plan enthält nur, was bis dahin geholt wurde."),
                    m_Durchgang.GetTitel(), MB_OK | MB_ICONWARNING);
}

bool IndividuellesTurnierDok::ErstelleVonOpenliga(const KvStringW& /*ligaName*/, const KvStringW& ligaPfad) {
    TurnierUmgebung* u = GetUmgebung();
    if (!u) return false;
    ErstelleNeu(u->GetEinstellungen());
    m_D.LigaPfad = ligaPfad;
    LigaAnlage anlage(*this);
    anlage.NimmTeilnehmer();
    const RundenArt art = GetRundenArt();
    if (art == RundenArt::Fussball && !anlage.BaueRunden(m_D.Runden)) return false;
    if (art == RundenArt::Eishockey && !anlage.BaueRunden(m_D.EHRunden)) return false;
    anlage.Melde();
    Geaendert(aenderung::Plan | aenderung::Tabelle | aenderung::Namen);
    return true;
}

// ---------------------------------------------------------------- Check Runden

bool IndividuellesTurnierDok::AktualisiereRunden(bool& geaendert) {
    const RundenArt art = GetRundenArt();
    const int n = GetAnzahlAktuelleRunden();
    const long long gruppen = m_OpenligaGruppen.GetAnzahlElemente();
    // Weniger Gruppen als Runden: die Liga passt nicht zum Plan, es bleibt alles.
    if (art == RundenArt::Keine || gruppen == 0 || gruppen < n) return true;
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    auto pruefe = [&](auto& runden) {
        for (int r = 0; r < n; ++r) {
            const OpenligaDurchgang* d = OpenligaDurchgang::Aktuell();
            if (d && d->Gescheitert()) break;
            auto& runde = runden[static_cast<size_t>(r)];
            const bool leerGilt = art == RundenArt::Fussball && runde.Partien.empty();
            if (!leerGilt && !HatOffenes(runde)) continue;
            const GroupData gruppe = m_OpenligaGruppen[r];
            KvArray<matcholgdb> spiele;
            const int id = GruppenNummer(gruppe);
            const bool geholt = id > 0 && openligaspieltag::HoleSpieltag(m_D.LigaPfad, id, spiele);
            if (lebt.expired()) return false;
            if (!geholt || spiele.GetAnzahlElemente() == 0) continue;
            FuelleRunde(runde, gruppe.groupName, spiele);
            geaendert = true;
        }
        return true;
    };
    return art == RundenArt::Fussball ? pruefe(m_D.Runden) : pruefe(m_D.EHRunden);
}

void IndividuellesTurnierDok::AktualisiereVonOpenliga() {
    TurnierUmgebung* u = GetUmgebung();
    if (!u) return;
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    OpenligaDurchgang durchgang;
    bool geaendert = false;
    const auto ende = [&]() {
        if (lebt.expired()) return;
        // Was bis zu einem Fehlschlag neu kam, steht in den Tabellen und ist markiert.
        if (geaendert) Geaendert(aenderung::Plan | aenderung::Tabelle | aenderung::Namen);
        if (durchgang.HatMeldung())
            Melde(durchgang.Meldung(L"Die Runden wurden nicht vollständig geprüft."), durchgang.GetTitel(),
                  MB_OK | MB_ICONWARNING);
    };
    if (m_D.LigaPfad.getCount() == 0) {
        if (!ligafrage::WaehleLiga(GetUmgebung(), m_D.LigaPfad, m_OpenligaGruppen, false, Frage()))
            return;
        geaendert = true;
        const bool passt = PruefeOpenligaTeilnehmer(m_D.LigaPfad, nullptr);
        if (lebt.expired()) return;
        // Teams der Liga ohne Teilnehmer kommen dazu.
        for (long long i = 0; !passt && i < m_Abweichungen.GetAnzahlElemente(); ++i) {
            const KvStringW name = GespeicherterName(m_Abweichungen[i]);
            if (name.getCount() == 0 || HatTeilnehmer(name) ||
                GetAnzahlTeilnehmer() >= MaxTeilnehmer)
                continue;
            Teilnehmer t;
            t.Name = name;
            m_D.Tln.push_back(t);
        }
        openligaspieltag::HoleLigaGruppen(*this, m_D.LigaPfad, false, m_OpenligaGruppen);
        if (lebt.expired()) return;
    }
    if (m_OpenligaGruppen.GetAnzahlElemente() == 0) {
        openligaspieltag::HoleLigaGruppen(*this, m_D.LigaPfad, false, m_OpenligaGruppen);
        if (lebt.expired()) return;
    }
    if (!AktualisiereRunden(geaendert)) return;
    ende();
}

// ---------------------------------------------------------------- Live-Abgleich

bool IndividuellesTurnierDok::SetzeLaufmarken(const SYSTEMTIME& jetzt, bool& geaendert) {
    auto markiere = [&](auto& runden) {
        for (auto& runde : runden)
            for (auto& p : runde.Partien) {
                if (!IstGesetzt(p)) continue;
                const bool laeuft = !p.Fertig && openligaspieltag::LaeuftNachUhr(p.Anstoss, jetzt);
                geaendert = geaendert || p.Laeuft != laeuft;
                p.Laeuft = laeuft;
            }
        return true;
    };
    return InRundenDerArt(markiere);
}

bool IndividuellesTurnierDok::MarkiereLaufendePartien(const SYSTEMTIME& jetzt) {
    bool geaendert = false;
    SetzeLaufmarken(jetzt, geaendert);
    if (geaendert) Benachrichtige(aenderung::Plan);
    return geaendert;
}

bool IndividuellesTurnierDok::ErsteLaufendePartie(int& runde, int& partie) const {
    runde = partie = -1;
    for (int r = 0; r < GetAnzahlAktuelleRunden(); ++r)
        for (int m : RundeNachAnstoss(r)) {
            const RndPartie* p = GetRundenArt() == RundenArt::Fussball ? GetPartie(r, m) : nullptr;
            const EHPartie* e = GetRundenArt() == RundenArt::Eishockey ? GetEHPartie(r, m) : nullptr;
            if ((p && p->Laeuft) || (e && e->Laeuft)) {
                runde = r;
                partie = m;
                return true;
            }
        }
    return false;
}

template <class Spiel>
bool IndividuellesTurnierDok::GleicheSpielAb(Spiel& p, const matcholgdb& s, const SYSTEMTIME& jetzt) {
    const Spiel vorher = p;
    if (!p.Fertig) {
        Spiel neu = p;
        ImportDienst dienst(GetUmgebung());
        const EHEntscheidung art = UebernimmStand(dienst, s, neu);
        // Was der Ergebnisdialog nicht annähme, nimmt auch der Abgleich nicht: das Spiel bleibt.
        const KvStringW grund = eingaberegeln::Stand(neu.ToreHeim, neu.ToreGast);
        if (grund.getCount()) {
            openligaspieltag::MeldeLesefehler(p.Heim + L" - " + p.Gast + L": " + grund);
            return false;
        }
        p = std::move(neu);
        openligaspieltag::UebernimmAnstoss(s, p.Anstoss);
        SetzeWochentag(p.Anstoss);
        if (s.matchIsFinished) Beende(p, art);
    } else if (!s.matchIsFinished) {
        // Der Dienst hat das Spiel wieder geöffnet: sein Ergebnis zählt nicht mehr.
        Oeffne(p);
        p.Laeuft = IstGesetzt(p) && openligaspieltag::LaeuftNachUhr(p.Anstoss, jetzt);
    }
    return !GleichesSpiel(vorher, p);
}

bool IndividuellesTurnierDok::GleicheAb(const SYSTEMTIME& jetzt, bool& geaendert) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    const long long gruppen = m_OpenligaGruppen.GetAnzahlElemente();
    auto gleiche = [&](auto& runden) {
        const int n = static_cast<int>(runden.size());
        for (int r = 0; r < n && r < gruppen; ++r) {
            bool faellig = false;
            for (const auto& p : runden[static_cast<size_t>(r)].Partien)
                faellig = faellig || (IstGesetzt(p) && openligaspieltag::IstFaellig(p.Anstoss, !p.Fertig, jetzt));
            if (!faellig) continue;
            const bool mitStand = r < static_cast<int>(m_AenderungsZeiten.size());
            tm neu{};
            KvArray<matcholgdb> spiele;
            const openligaspieltag::Abruf abruf = openligaspieltag::HoleGeaendertenSpieltag(
                m_D.LigaPfad, GruppenNummer(m_OpenligaGruppen[r]),
                mitStand ? &m_AenderungsZeiten[static_cast<size_t>(r)] : nullptr, neu, spiele);
            if (lebt.expired() || abruf == openligaspieltag::Abruf::Gescheitert) return false;
            if (abruf != openligaspieltag::Abruf::Geholt) continue;
            if (mitStand) OpenligaDienst::SpeichereAenderungsDatum(neu, m_AenderungsZeiten[static_cast<size_t>(r)]);
            bool gebucht = false;
            for (long long k = 0; k < spiele.GetAnzahlElemente(); ++k) {
                const matcholgdb& s = spiele[k];
                int fr = -1, fm = -1;
                if (!FindePartie(r, s.team1.teamName, s.team2.teamName, false, tm{}, fr, fm)) continue;
                gebucht = GleicheSpielAb(runden[static_cast<size_t>(fr)].Partien[static_cast<size_t>(fm)], s, jetzt) ||
                          gebucht;
            }
            if (gebucht) geaendert = true;
        }
        return true;
    };
    return InRundenDerArt(gleiche);
}

bool IndividuellesTurnierDok::GleicheMitOpenligaAb(const SYSTEMTIME& jetzt) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    OpenligaDurchgang durchgang;
    bool geaendert = false;
    const bool ok = GleicheAb(jetzt, geaendert);
    if (lebt.expired()) return false;
    if (geaendert) Geaendert(aenderung::Plan | aenderung::Tabelle);
    return ok && !durchgang.Gescheitert();
}

bool IndividuellesTurnierDok::StarteOpenligaSync(const SYSTEMTIME& jetzt) {
    if (!GetUmgebung()) return false;
    BeendeOpenligaSync();
    LiveStart start;
    start.liga = &m_D.LigaPfad;
    start.waehleLiga = [this] {
        return ligafrage::WaehleLiga(GetUmgebung(), m_D.LigaPfad, m_OpenligaGruppen, true, Frage());
    };
    start.holeGruppen = [this] { openligaspieltag::HoleLigaGruppen(*this, m_D.LigaPfad, false, m_OpenligaGruppen); };
    start.gruppenZuerst = true;
    start.pruefeTeams = [this](int& fehlend) {
        // Eine Liga ohne Gruppen hat nichts abzugleichen: kein Start, und keine Teams zu nennen.
        return m_OpenligaGruppen.GetAnzahlElemente() == 0 || PruefeOpenligaTeilnehmer(m_D.LigaPfad, &fehlend);
    };
    start.fremde = &m_Abweichungen;
    start.abgleich = [&](bool& geaendert) {
        if (m_OpenligaGruppen.GetAnzahlElemente() == 0) return false;
        m_AenderungsZeiten.assign(static_cast<size_t>(GetAnzahlAktuelleRunden()), tm{});
        const OpenligaDurchgang* durchgang = OpenligaDurchgang::Aktuell();
        return GleicheAb(jetzt, geaendert) && !(durchgang && durchgang->Gescheitert());
    };
    // Die Runden wie bei "Check Runden", im selben Durchgang; die Laufmarken stehen nicht in der Datei.
    start.danach = [&](bool& geaendert) {
        if (!AktualisiereRunden(geaendert)) return false;
        bool laufend = false;
        SetzeLaufmarken(jetzt, laufend);
        return true;
    };
    start.nichtAnWas = start.anWas = aenderung::Plan | aenderung::Tabelle | aenderung::Namen;
    return StarteLive(start);
}

void IndividuellesTurnierDok::BeendeOpenligaSync() { SchalteLiveAus(); }

bool IndividuellesTurnierDok::OpenligaSyncTakt(const SYSTEMTIME& jetzt) {
    return LiveTakt(
               0, L"Die Runde wird beim nächsten Abgleich wieder geholt.",
               [&](bool /*mitZeiten*/, bool& geaendert) {
                   // Die Laufmarken stehen nicht in der Datei: sie werden gezeigt, nicht markiert.
                   MarkiereLaufendePartien(jetzt);
                   return GleicheAb(jetzt, geaendert);
               },
               [&] { Geaendert(aenderung::Plan | aenderung::Tabelle); }) == Takt::Weiter;
}
