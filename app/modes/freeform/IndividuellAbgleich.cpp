// Runden aus den Gruppen der Liga: Runde n der geltenden Art folgt Gruppe n; geholt wird sie über die
// gespeicherte Reihenfolge-ID der Gruppe, denn Stelle und ID müssen nicht übereinstimmen.
#include "app/modes/freeform/IndividuellAbgleich.h"

#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/openliga/LigaFrage.h"
#include "app/openliga/OpenligaDurchgang.h"
#include "app/openliga/OpenligaSpieltag.h"
#include "app/shell/records/EingabeRegeln.h"

#include "gantrel/base/KvTime.h"

#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace {

using openligaspieltag::GruppenNummer;
using openligaspieltag::ImportDienst;

// Picks the fields at compile time: EHPartie has Overtime, Penalty and Drittel, the other kind has
// NormalesErgebnis. The branch not taken is discarded, so it may name fields the type lacks.
template <class Spiel> constexpr bool IstEishockey = std::is_same_v<Spiel, EHPartie>;

// Derives the weekday from the date already in t, so it has to run after each change of the
// kick-off. GleichesSpiel compares the whole tm, and a stale weekday would count as a difference.
void SetzeWochentag(tm& t) {
    t.tm_wday = KvXGetWochentag(static_cast<unsigned>(t.tm_mday), static_cast<unsigned>(t.tm_mon),
                                static_cast<unsigned>(t.tm_year));
}

// Was sichtbar oder in der Datei steht: geändert ist nur, was sich davon unterscheidet.
template <class Spiel> bool GleichesSpiel(const Spiel& a, const Spiel& b) {
    bool gleich = a.Heim == b.Heim && a.Gast == b.Gast && a.ToreHeim == b.ToreHeim &&
                  a.ToreGast == b.ToreGast && a.Fertig == b.Fertig && a.Laeuft == b.Laeuft &&
                  a.AnstossBekannt == b.AnstossBekannt && a.InTabelle == b.InTabelle &&
                  std::memcmp(&a.Anstoss, &b.Anstoss, sizeof(tm)) == 0 &&
                  Trefferliste::GleicheTore(a.Treffer, b.Treffer);
    // The result marks differ by sport, and only those the type has are compared.
    if constexpr (IstEishockey<Spiel>)
        gleich = gleich && a.Overtime == b.Overtime && a.Penalty == b.Penalty &&
                 std::memcmp(a.Drittel, b.Drittel, sizeof(a.Drittel)) == 0;
    else
        gleich = gleich && a.NormalesErgebnis == b.NormalesErgebnis;
    return gleich;
}

// Stand und Tore eines Dienstspiels; die Entscheidung (Penalty vor Overtime) für ein Eishockeyspiel.
template <class Spiel> EHEntscheidung UebernimmStand(ImportDienst& dienst, const matcholgdb& s, Spiel& p) {
    // Both flags start as false, so a match for which the service sets neither is Regulaer. The
    // score is written straight into p before any check; a caller that may reject it has to pass a
    // copy.
    bool elfmeter = false, verlaengerung = false;
    dienst.WerteOpenligaPartieAus(s, p.ToreHeim, p.ToreGast, elfmeter, verlaengerung);
    openligaspieltag::UebernimmTore(s, p.Treffer);
    return elfmeter        ? EHEntscheidung::Penalty
           : verlaengerung ? EHEntscheidung::Overtime
                           : EHEntscheidung::Regulaer;
}

// Fertig mit der Entscheidung; ein Gleichstand im Eishockey lässt beide Marken, wie sie sind.
template <class Spiel> void Beende(Spiel& p, EHEntscheidung art) {
    p.Fertig = true;
    p.Laeuft = false;
    if constexpr (IstEishockey<Spiel>) {
        // With 3:2 and Overtime the marks become Overtime true and Penalty false. With 2:2 no side
        // has won, so the decision is not applied.
        if (p.ToreHeim != p.ToreGast) {
            p.Overtime = art == EHEntscheidung::Overtime;
            p.Penalty = art == EHEntscheidung::Penalty;
        }
        // Has to follow the marks above, because it takes them as arguments.
        DelPartie::SetzeEntscheidung(p.ToreHeim, p.ToreGast, p.Overtime, p.Penalty, p.Drittel);
    } else {
        p.NormalesErgebnis = true;
    }
}

// Takes back the finish but keeps the goals. Laeuft is not touched here; GleicheSpielAb works it
// out afterwards.
template <class Spiel> void Oeffne(Spiel& p) {
    p.Fertig = false;
    if constexpr (IstEishockey<Spiel>) {
        p.Overtime = p.Penalty = false;
        DelPartie::SetzeEntscheidung(p.ToreHeim, p.ToreGast, false, false, p.Drittel);
    } else {
        p.NormalesErgebnis = false;
    }
}

// A match counts as set once its kick-off is known and both names are filled. One whose guest was
// emptied by Fuelle therefore gets no running mark and never makes its round due.
template <class Spiel> bool IstGesetzt(const Spiel& p) {
    return p.AnstossBekannt && p.Heim.getCount() > 0 && p.Gast.getCount() > 0;
}

// An empty round has nothing open and gives false, which is why AktualisiereRunden treats empty
// football rounds separately.
template <class Runde> bool HatOffenes(const Runde& r) {
    for (const auto& p : r.Partien)
        if (!p.Fertig) return true;
    return false;
}

// Meldet eine Regelverletzung eines Dienstspiels an den laufenden Durchgang; false ohne Grund.
bool MeldeVerletzung(const KvStringW& runde, int partie, const KvStringW& grund) {
    // True means that there was a violation, so callers discard the value when this returns true.
    if (grund.getCount() == 0) return false;
    KvStringW text;
    text.Format(L"%s, Partie %d: %s", runde.getData() ? runde.getData() : L"", partie, grund.getData());
    openligaspieltag::MeldeLesefehler(text);
    return true;
}

} // namespace

// Stores references only: the document and both data blocks must outlive this object, or at least
// must not be touched once the document's life sign has expired.
IndividuellAbgleich::IndividuellAbgleich(IndividuellesTurnierDok& dok, IndividuellDaten& d,
                                         IndividuellLigaDaten& liga)
    : m_Dok(dok), m_D(d), m_Liga(liga) {}

template <class F> bool IndividuellAbgleich::InRundenDerArt(F&& f) {
    // The result of f is passed through, where false means stop. Without a round kind f is not
    // called, and true says that nothing went wrong.
    switch (m_Dok.GetRundenArt()) {
    case RundenArt::Fussball:
        return f(m_D.Runden);
    case RundenArt::Eishockey:
        return f(m_D.EHRunden);
    default:
        return true;
    }
}

void IndividuellAbgleich::FuelleRunde(IndividuelleRnd& runde, const KvStringW& gruppenName,
                                      const KvArray<matcholgdb>& spiele) {
    // Both overloads end in the same template, which is defined only in this file and so is not
    // callable from elsewhere.
    Fuelle(runde, gruppenName, spiele);
}

void IndividuellAbgleich::FuelleRunde(IndividuelleEHRnd& runde, const KvStringW& gruppenName,
                                      const KvArray<matcholgdb>& spiele) {
    Fuelle(runde, gruppenName, spiele);
}

template <class Runde>
void IndividuellAbgleich::Fuelle(Runde& runde, const KvStringW& gruppenName,
                                 const KvArray<matcholgdb>& spiele) {
    using Spiel = typename decltype(runde.Partien)::value_type;
    ImportDienst dienst(m_Dok.GetUmgebung());
    // The old matches go completely, with everything entered by hand. Callers must make sure
    // beforehand that spiele holds something worth replacing them with.
    runde.Partien.clear();
    // Matches of a knockout group do not count for the tables by default; each match below
    // inherits this.
    runde.InTabelleVorgabe = !IndividuellesTurnierDok::IstKoGruppe(gruppenName);
    // Matches beyond MaxPartien are dropped without a message.
    for (long long i = 0; i < spiele.GetAnzahlElemente() && i < IndividuellesTurnierDok::MaxPartien; ++i) {
        const matcholgdb& s = spiele[i];
        Spiel p;
        // Names take the same stored form as in NimmTeilnehmer, so that match and participant can
        // be found by the same name.
        p.Heim = IndividuellesTurnierDok::GespeicherterName(s.team1.teamName);
        p.Gast = IndividuellesTurnierDok::GespeicherterName(s.team2.teamName);
        p.AnstossBekannt = true;
        p.Anstoss = s.matchDateTime;
        SetzeWochentag(p.Anstoss);
        // Table mode 3 has no tables, so there no match is marked for them, whatever the group
        // says.
        p.InTabelle = runde.InTabelleVorgabe && m_D.TabellenModus != 3;
        const int nummer = static_cast<int>(i) + 1;
        // Wie im Spieldialog: eine Mannschaft gegen sich selbst bekommt keinen Gast.
        if (MeldeVerletzung(
                runde.Name, nummer,
                eingaberegeln::Seiten(m_Dok.FindeTeilnehmer(p.Heim), m_Dok.FindeTeilnehmer(p.Gast))))
            p.Gast = L"";
        // Must come before the score check, since it is what writes the goals into p.
        const EHEntscheidung art = UebernimmStand(dienst, s, p);
        // Ein Stand, den der Ergebnisdialog nicht annähme, bleibt draußen: das Spiel bleibt offen.
        const bool standGilt =
            !MeldeVerletzung(runde.Name, nummer, eingaberegeln::Stand(p.ToreHeim, p.ToreGast));
        if (!standGilt) {
            // A refused score is reset to 0:0 with its goal list, and Beende is skipped even if
            // the service reports the match as finished. The match stays open, so the next round
            // check sees the round as unfinished and fetches it again.
            p.ToreHeim = p.ToreGast = 0;
            p.Treffer.DeleteAllElemente();
        }
        if (s.matchIsFinished && standGilt) Beende(p, art);
        runde.Partien.push_back(std::move(p));
    }
}

void IndividuellAbgleich::NimmTeilnehmer(const KvArray<KvStringW>& teams) {
    for (long long i = 0; i < teams.GetAnzahlElemente(); ++i) {
        const KvStringW name = IndividuellesTurnierDok::GespeicherterName(teams[i]);
        // Checked anew for each team because the list grows inside the loop; a team named twice in
        // teams is thus added once. Empty names are skipped too.
        if (name.getCount() == 0 || m_Dok.HatTeilnehmer(name) ||
            m_Dok.GetAnzahlTeilnehmer() >= IndividuellesTurnierDok::MaxTeilnehmer)
            continue;
        Teilnehmer t;
        t.Name = name;
        m_D.Tln.push_back(t);
    }
}

// ---------------------------------------------------------------- Check Runden

bool IndividuellAbgleich::PruefeRunden(const individuell::Meldung& frage, bool& geaendert) {
    // Watches the document across the fetches. Once it has expired, m_Dok, m_D and m_Liga refer to
    // nothing, so the code returns without touching them.
    const std::weak_ptr<int> lebt = m_Dok.GetLebenszeichen();
    if (m_D.LigaPfad.getCount() == 0) {
        if (!ligafrage::WaehleLiga(m_Dok.GetUmgebung(), m_D.LigaPfad, m_Liga.Gruppen, false, frage))
            return false;
        geaendert = true;
        // The answer is kept until the life sign has been checked, because acting on it writes to
        // the document's data.
        const bool passt = m_Dok.PruefeOpenligaTeilnehmer(m_D.LigaPfad, nullptr);
        if (lebt.expired()) return false;
        // Teams der Liga ohne Teilnehmer kommen dazu.
        if (!passt) NimmTeilnehmer(m_Liga.Abweichungen);
        openligaspieltag::HoleLigaGruppen(m_Dok, m_D.LigaPfad, false, m_Liga.Gruppen);
        if (lebt.expired()) return false;
    }
    // Covers a stored league whose groups are not loaded yet, and gives a second try if the fetch
    // above brought none.
    if (m_Liga.Gruppen.GetAnzahlElemente() == 0) {
        openligaspieltag::HoleLigaGruppen(m_Dok, m_D.LigaPfad, false, m_Liga.Gruppen);
        if (lebt.expired()) return false;
    }
    return AktualisiereRunden(geaendert);
}

bool IndividuellAbgleich::AktualisiereRunden(bool& geaendert) {
    const RundenArt art = m_Dok.GetRundenArt();
    const int n = m_Dok.GetAnzahlAktuelleRunden();
    // With 30 rounds, 34 groups are enough and the last 4 are ignored, while 10 groups leave the
    // whole plan as it is. That counts as success, since false is kept for a lost document.
    const long long gruppen = m_Liga.Gruppen.GetAnzahlElemente();
    // Weniger Gruppen als Runden: die Liga passt nicht zum Plan, es bleibt alles.
    if (art == RundenArt::Keine || gruppen == 0 || gruppen < n) return true;
    const std::weak_ptr<int> lebt = m_Dok.GetLebenszeichen();
    // A generic lambda, because football and ice hockey rounds are different types but share the
    // same steps.
    auto pruefe = [&](auto& runden) {
        for (int r = 0; r < n; ++r) {
            const OpenligaDurchgang* d = OpenligaDurchgang::Aktuell();
            // A failed pass stops further fetches, but rounds already filled stay and the result
            // is still true.
            if (d && d->Gescheitert()) break;
            auto& runde = runden[static_cast<size_t>(r)];
            // An empty football round has no open match and would otherwise be skipped, so it
            // could never receive its first matches. An empty ice hockey round does stay skipped.
            const bool leerGilt = art == RundenArt::Fussball && runde.Partien.empty();
            if (!leerGilt && !HatOffenes(runde)) continue;
            // A copy, so that the name used after the fetch does not depend on the group list
            // staying unchanged meanwhile.
            const GroupData gruppe = m_Liga.Gruppen[r];
            KvArray<matcholgdb> spiele;
            const int id = GruppenNummer(gruppe);
            // An ID of 0 or less is no usable group, and the fetch is not even tried.
            const bool geholt = id > 0 && openligaspieltag::HoleSpieltag(m_D.LigaPfad, id, spiele);
            if (lebt.expired()) return false;
            // A failed or empty answer must not reach Fuelle, which would clear the round first
            // and leave it without matches.
            if (!geholt || spiele.GetAnzahlElemente() == 0) continue;
            Fuelle(runde, gruppe.groupName, spiele);
            geaendert = true;
        }
        return true;
    };
    return art == RundenArt::Fussball ? pruefe(m_D.Runden) : pruefe(m_D.EHRunden);
}

// ---------------------------------------------------------------- Live-Abgleich

void IndividuellAbgleich::SetzeLaufmarken(const SYSTEMTIME& jetzt, bool& geaendert) {
    // The result can be ignored, as the function passed in returns nothing but true.
    InRundenDerArt([&](auto& runden) {
        for (auto& runde : runden)
            for (auto& p : runde.Partien) {
                if (!IstGesetzt(p)) continue;
                const bool laeuft = !p.Fertig && openligaspieltag::LaeuftNachUhr(p.Anstoss, jetzt);
                // Compared before the assignment below, which would hide the change; an earlier
                // true is kept.
                geaendert = geaendert || p.Laeuft != laeuft;
                p.Laeuft = laeuft;
            }
        return true;
    });
}

template <class Spiel>
bool IndividuellAbgleich::GleicheSpielAb(Spiel& p, const matcholgdb& s, const SYSTEMTIME& jetzt) {
    // The full copy serves the comparison at the end, so the caller learns of a real difference
    // and not merely that the service answered.
    const Spiel vorher = p;
    // An open match takes over score, kick-off and finish; one finished here but open at the
    // service is reopened; one finished on both sides is left alone and gives false.
    if (!p.Fertig) {
        // Works on a copy, so a refused score leaves p with its old goals and kick-off.
        Spiel neu = p;
        ImportDienst dienst(m_Dok.GetUmgebung());
        const EHEntscheidung art = UebernimmStand(dienst, s, neu);
        // Was der Ergebnisdialog nicht annähme, nimmt auch der Abgleich nicht: das Spiel bleibt.
        const KvStringW grund = eingaberegeln::Stand(neu.ToreHeim, neu.ToreGast);
        if (grund.getCount()) {
            openligaspieltag::MeldeLesefehler(p.Heim + L" - " + p.Gast + L": " + grund);
            return false;
        }
        p = std::move(neu);
        // The kick-off is taken only after the score was accepted, and the weekday has to follow
        // it.
        openligaspieltag::UebernimmAnstoss(s, p.Anstoss);
        SetzeWochentag(p.Anstoss);
        if (s.matchIsFinished) Beende(p, art);
    } else if (!s.matchIsFinished) {
        // Der Dienst hat das Spiel wieder geöffnet: sein Ergebnis zählt nicht mehr.
        Oeffne(p);
        // Needs Oeffne first and replaces the mark that Beende had cleared, so a reopened match
        // can show as running at once.
        p.Laeuft = IstGesetzt(p) && openligaspieltag::LaeuftNachUhr(p.Anstoss, jetzt);
    }
    return !GleichesSpiel(vorher, p);
}

bool IndividuellAbgleich::GleicheAb(const SYSTEMTIME& jetzt, bool& geaendert) {
    const std::weak_ptr<int> lebt = m_Dok.GetLebenszeichen();
    const long long gruppen = m_Liga.Gruppen.GetAnzahlElemente();
    // Change times are kept by round index, in step with the groups. This is a reference into the
    // league data and is invalid once the document is gone.
    std::vector<tm>& zeiten = m_Liga.AenderungsZeiten;
    auto gleiche = [&](auto& runden) {
        const int n = static_cast<int>(runden.size());
        for (int r = 0; r < n && r < gruppen; ++r) {
            // One set match that is due is enough to fetch the whole round; rounds without one
            // cost no request.
            bool faellig = false;
            for (const auto& p : runden[static_cast<size_t>(r)].Partien)
                faellig =
                    faellig || (IstGesetzt(p) && openligaspieltag::IstFaellig(p.Anstoss, !p.Fertig, jetzt));
            if (!faellig) continue;
            // A round beyond the stored times passes null instead of a time, and its new time is
            // not kept either.
            const bool mitStand = r < static_cast<int>(zeiten.size());
            tm neu{};
            KvArray<matcholgdb> spiele;
            const openligaspieltag::Abruf abruf = openligaspieltag::HoleGeaendertenSpieltag(
                m_D.LigaPfad, GruppenNummer(m_Liga.Gruppen[r]),
                mitStand ? &zeiten[static_cast<size_t>(r)] : nullptr, neu, spiele);
            // The life sign comes first, since everything after this line uses the document's data
            // again.
            if (lebt.expired() || abruf == openligaspieltag::Abruf::Gescheitert) return false;
            // Neither the matches nor the stored time change unless matches were really fetched.
            if (abruf != openligaspieltag::Abruf::Geholt) continue;
            if (mitStand) OpenligaDienst::SpeichereAenderungsDatum(neu, zeiten[static_cast<size_t>(r)]);
            bool gebucht = false;
            for (long long k = 0; k < spiele.GetAnzahlElemente(); ++k) {
                const matcholgdb& s = spiele[k];
                int fr = -1, fm = -1;
                // The lookup by team names supplies round and match index; a service match without
                // a counterpart in the plan is skipped.
                if (!m_Dok.FindePartie(r, s.team1.teamName, s.team2.teamName, false, tm{}, fr, fm)) continue;
                // The call stands left of the || on purpose: the other way round, the first change
                // would short-circuit it and the remaining matches of the round would not be
                // updated.
                gebucht = GleicheSpielAb(runden[static_cast<size_t>(fr)].Partien[static_cast<size_t>(fm)], s,
                                         jetzt) ||
                          gebucht;
            }
            if (gebucht) geaendert = true;
        }
        return true;
    };
    return InRundenDerArt(gleiche);
}
