/*
 * Brings the league's match data in line with what OpenligaDB reports, and can also refresh
 * kick-off times alone. A run walks the matchdays and then the playoff stages; for each one that
 * is due it fetches the changed games, finds the stored counterpart and books the result, the
 * reopening or the new times into it. Stamps kept between runs let an unchanged group be skipped.
 * The document can vanish during a fetch, so its sign of life is checked before its data is
 * touched again, and false travels up to end the run. A copy taken beforehand shows whether a game
 * changed, which sets the shared flag.
 */
#include "app/modes/icehockeyleague/DELAbgleich.h"

#include "app/modes/icehockeyleague/DELDok.h"
#include "app/openliga/OpenligaDurchgang.h"
#include "app/openliga/RundenDienstSpiel.h"
#include "app/shell/records/EingabeRegeln.h"

#include <cstring>
#include <memory>

namespace {

using teilnehmername::Beschnitten;

// Was in der Datei steht und die Ansicht zeigt: geändert ist nur, was sich davon unterscheidet.
template <class Spiel> bool GleicherAnstoss(const Spiel& a, const Spiel& b) {
    // memcmp covers the whole tm, so a difference in the seconds or the weekday counts as a change
    // too.
    return a.AnstossBekannt == b.AnstossBekannt && std::memcmp(&a.Anstoss, &b.Anstoss, sizeof(tm)) == 0;
}
bool GleichesSpiel(const DelPartie& a, const DelPartie& b) {
    return a.ToreHeim == b.ToreHeim && a.ToreGast == b.ToreGast && a.Fertig == b.Fertig &&
           a.Laeuft == b.Laeuft && a.Overtime == b.Overtime && a.Penalty == b.Penalty &&
           GleicherAnstoss(a, b) && Trefferliste::GleicheTore(a.Treffer, b.Treffer);
}
bool GleichesSpiel(const SatzPartien& a, const SatzPartien& b) {
    return a.Heim == b.Heim && a.Gast == b.Gast && a.PunkteHeim == b.PunkteHeim &&
           a.PunkteGast == b.PunkteGast && a.Aktiv == b.Aktiv && a.SatzFertig == b.SatzFertig &&
           a.SatzLaeuft == b.SatzLaeuft && a.Overtime == b.Overtime && a.Penalty == b.Penalty &&
           GleicherAnstoss(a, b) && Trefferliste::GleicheTore(a.Treffer, b.Treffer);
}

} // namespace

// Apart from the service, the object holds just references: document, data, stamps, time and flag
// must outlive it. Fuehre creates it on the stack for a single run.
DELAbgleich::DELAbgleich(DELDok& dok, DELDaten& daten, DELStempel& stempel, const SYSTEMTIME& jetzt,
                         bool& geaendert)
    : m_Dok(dok), m_D(daten), m_Stempel(stempel), m_Jetzt(jetzt), m_Geaendert(geaendert),
      m_Dienst(dok.GetUmgebung()) {}

bool DELAbgleich::Fuehre(DELDok& dok, DELDaten& daten, DELStempel& stempel, const SYSTEMTIME& jetzt,
                         bool& geaendert) {
    if (daten.LigaPfad.getCount() == 0 || !dok.GetUmgebung()) return false;
    // Each matchday index is later used to look up its group, so there must be at least as many
    // groups as matchdays; more are fine, as playoff stages have groups too. With 52 matchdays and
    // 50 groups the run ends here before a match is touched.
    if (dok.GetAnzahlSpieltage() > dok.GetOpenligaGruppen().GetAnzahlElemente()) {
        if (OpenligaDurchgang* d = OpenligaDurchgang::Aktuell())
            d->Scheitere(L"Abbruch",
                         L"Anzahl der Spieltage stimmt nicht mit den Anzahl der Spieltage bei OpenligaDB "
                         L"überein, bitte prüfen");
        return false;
    }
    // One stamp per matchday. When the number of matchdays has changed, all stamps start again
    // from zero, because the old ones no longer belong to a certain matchday.
    if (stempel.Tage.size() != daten.Spieltage.size()) stempel.Tage.assign(daten.Spieltage.size(), tm{});
    DELAbgleich abgleich(dok, daten, stempel, jetzt, geaendert);
    // A false ends the whole run. A matchday or stage that is not due returns true, so the loop
    // goes on.
    for (int d = 0; d < dok.GetAnzahlSpieltage(); ++d)
        if (!abgleich.Spieltag(d)) return false;
    for (int stufe = 0; stufe < static_cast<int>(daten.Stufen.size()); ++stufe)
        if (!abgleich.Stufe(stufe)) return false;
    return true;
}

bool DELAbgleich::PruefeAnstoesse(DELDok& dok, DELDaten& daten, int grenze, bool& geaendert) {
    // Taken before the first fetch and asked right after each one, before dok or daten are used
    // again.
    const std::weak_ptr<int> lebt = dok.GetLebenszeichen();
    int gezaehlt = 0;
    for (int d = 0; d < dok.GetAnzahlSpieltage(); ++d) {
        bool offen = false;
        for (long long m = 0; m < daten.Spieltage[d].Partien.GetAnzahlElemente() && !offen; ++m) {
            const DelPartie& p = daten.Spieltage[d].Partien[m];
            // One unfinished match with both teams makes the matchday open; free slots do not
            // count.
            offen = !p.Fertig && p.Heim && p.Gast;
        }
        if (!offen) continue;
        // Counted before fetching: with grenze 3 the first two open matchdays are fetched and the
        // third ends the check.
        if (++gezaehlt >= grenze) return true;
        KvArray<matcholgdb> spiele;
        const bool geholt = openligaspieltag::HoleSpieltag(daten.LigaPfad, d + 1, spiele);
        if (lebt.expired()) return false;
        if (!geholt) {
            const OpenligaDurchgang* durchgang = OpenligaDurchgang::Aktuell();
            // A fetch without a result ends the check here. It is a failure only if the current
            // pass is marked as failed; with no pass, or one still intact, the answer is true.
            return !(durchgang && durchgang->Gescheitert());
        }
        for (long long k = 0; k < spiele.GetAnzahlElemente(); ++k) {
            int tag = -1;
            const DelPartie* gefunden = dok.FindeBegegnung(d, Beschnitten(spiele[k].team1.teamName),
                                                           Beschnitten(spiele[k].team2.teamName), tag);
            if (!gefunden || gefunden->Fertig) continue;
            DelPartie& p = *const_cast<DelPartie*>(gefunden);
            const DelPartie vorher = p;
            p.AnstossBekannt = true;
            p.Anstoss = spiele[k].matchDateTime;
            // A time that is merely confirmed leaves the flag alone. A kick-off that becomes known
            // for the first time counts as a change, even if the time itself is the same.
            geaendert = geaendert || !GleicherAnstoss(vorher, p);
        }
    }
    return true;
}

bool DELAbgleich::TagFaellig(int d) const {
    const KvArray<DelPartie>& partien = m_D.Spieltage[d].Partien;
    for (long long m = 0; m < partien.GetAnzahlElemente(); ++m) {
        const DelPartie& p = partien[m];
        // A match without a known kick-off or without both teams cannot make the day due, so a
        // matchday made up of such matches is not fetched.
        if (p.AnstossBekannt && p.Heim && p.Gast &&
            openligaspieltag::IstFaellig(p.Anstoss, !p.Fertig, m_Jetzt))
            return true;
    }
    return false;
}

bool DELAbgleich::Spieltag(int d) {
    // Having nothing to do is no failure, hence true. The local test comes first; a group whose
    // name lacks "Spieltag" is left alone.
    if (!TagFaellig(d) || m_Dok.GetOpenligaGruppen()[d].groupName.Find(L"Spieltag") == KvStringW::npos)
        return true;
    const std::weak_ptr<int> lebt = m_Dok.GetLebenszeichen();
    tm neu{};
    KvArray<matcholgdb> spiele;
    const openligaspieltag::Abruf abruf =
        openligaspieltag::HoleGeaendertenSpieltag(m_D.LigaPfad, d + 1, &m_Stempel.Tage[d], neu, spiele);
    // The sign of life has to be asked first: once the document is gone, the references in this
    // object are dead and returning is all that is left.
    if (lebt.expired() || abruf == openligaspieltag::Abruf::Gescheitert) return false;
    if (abruf != openligaspieltag::Abruf::Geholt) return true;
    // Reached only when games were fetched; after an unchanged or failed fetch neu is not passed
    // on.
    OpenligaDienst::SpeichereAenderungsDatum(neu, m_Stempel.Tage[d]);
    for (long long k = 0; k < spiele.GetAnzahlElemente(); ++k)
        BucheTagesspiel(d, spiele[k]);
    return true;
}

void DELAbgleich::BucheTagesspiel(int d, const matcholgdb& s) {
    KvArray<DelPartie>& partien = m_D.Spieltage[d].Partien;
    DelPartie* p = nullptr;
    for (long long m = 0; m < partien.GetAnzahlElemente() && !p; ++m) {
        DelPartie& q = partien[m];
        // Home and guest must match in this order, because the same pairing with the sides
        // reversed is another match. The first hit ends the loop.
        if (q.Heim && q.Gast && q.Heim->Name == s.team1.teamName && q.Gast->Name == s.team2.teamName) p = &q;
    }
    if (!p) return;
    const DelPartie vorher = *p;
    bool tabelle = false;
    if (!p->Fertig) {
        // Was der Ergebnisdialog nicht annähme, nimmt auch der Abgleich nicht: das Spiel bleibt.
        const int partie = static_cast<int>(p - &partien[0]) + 1;
        rundendienst::Stand stand;
        // The match number is one-based: the third element has offset 2 and becomes 3. A refusal
        // returns before anything is written to the match.
        if (!rundendienst::WerteAus(m_Dienst, s, L"Spieltag", d + 1, partie, stand)) return;
        openligaspieltag::UebernimmAnstoss(s, p->Anstoss);
        p->ToreHeim = stand.Heim;
        p->ToreGast = stand.Gast;
        openligaspieltag::UebernimmTore(s, p->Treffer);
        if (s.matchIsFinished) {
            // Eingetragen wie ein Ergebnis aus dem Dialog; ein Gleichstand zählt als Remis.
            const DelEntscheidung art = p->ToreHeim == p->ToreGast
                                            ? DelEntscheidung::Regulaer
                                            : EntscheidungVon(true, stand.Verlaengerung, stand.Elfmeter);
            p->Fertig = true;
            p->Laeuft = false;
            p->Overtime = art == DelEntscheidung::Overtime;
            p->Penalty = art == DelEntscheidung::Penalty;
            tabelle = true;
        }
        p->BerechneDrittel();
    } else if (!s.matchIsFinished) {
        // Der Dienst hat das Spiel wieder geöffnet: das Ergebnis verlässt die Tabelle.
        DELDaten::OeffneSpiel(*p);
        // OeffneSpiel clears just the flags. The goals stay until a later run books the open match
        // again.
        p->BerechneDrittel();
        tabelle = true;
        // Reopening also cleared Laeuft. If the match kicked off today and its window is still
        // open, this sets it again at once.
        m_Dok.MarkiereLaufendePartien(m_Jetzt);
    }
    // The flag is shared by the whole run and is not cleared here, so an unchanged match cannot
    // hide an earlier change.
    m_Geaendert = m_Geaendert || tabelle || !GleichesSpiel(vorher, *p);
}

bool DELAbgleich::StufeFaellig(int stufe) const {
    const KvArray<Satz>& serien = m_D.Stufen[stufe].Serien;
    for (long long k = 0; k < serien.GetAnzahlElemente(); ++k)
        for (long long g = 0; g < serien[k].Spiele.GetAnzahlElemente(); ++g) {
            const SatzPartien& sp = serien[k].Spiele[g];
            // The same test as for a matchday, but the teams are plain names here, so an empty
            // string marks a free slot.
            if (sp.AnstossBekannt && sp.Heim.getCount() && sp.Gast.getCount() &&
                openligaspieltag::IstFaellig(sp.Anstoss, !sp.SatzFertig, m_Jetzt))
                return true;
        }
    return false;
}

bool DELAbgleich::Stufe(int stufe) {
    if (!StufeFaellig(stufe)) return true;
    const int gruppe = m_Dok.StufenGruppe(stufe);
    // A stage without a group has nothing to fetch, which is not a failure.
    if (gruppe < 0) return true;
    const std::weak_ptr<int> lebt = m_Dok.GetLebenszeichen();
    tm neu{};
    KvArray<matcholgdb> spiele;
    const openligaspieltag::Abruf abruf = openligaspieltag::HoleGeaendertenSpieltag(
        m_D.LigaPfad, gruppe, &m_Stempel.Stufen[stufe], neu, spiele);
    if (lebt.expired() || abruf == openligaspieltag::Abruf::Gescheitert) return false;
    // Eine unveränderte Stufe überspringt nur sich selbst; die späteren werden trotzdem abgeglichen.
    if (abruf != openligaspieltag::Abruf::Geholt) return true;
    OpenligaDienst::SpeichereAenderungsDatum(neu, m_Stempel.Stufen[stufe]);
    for (long long k = 0; k < spiele.GetAnzahlElemente(); ++k)
        BucheSerienspiel(spiele[k]);
    return true;
}

void DELAbgleich::BucheSerienspiel(const matcholgdb& s) {
    Satz* serie = nullptr;
    int st = -1;
    SatzPartien* spiel = m_Dok.FindePlayoffSpielZeit(s.matchDateTime, Beschnitten(s.team1.teamName),
                                                     Beschnitten(s.team2.teamName), serie, st);
    // A hit also sets serie and st, so both can be used from here on. A game with a blank name is
    // not booked, even though its series matched.
    if (!spiel || !Beschnitten(spiel->Heim).getCount() || !Beschnitten(spiel->Gast).getCount()) return;
    const SatzPartien vorher = *spiel;
    // Both win counts in one number for the comparison at the end: 3 to 1 gives 301, 2 to 3 gives
    // 203. This stays unambiguous while Team2 has fewer than 100 wins.
    const int siege = serie->SiegeTeam1 * 100 + serie->SiegeTeam2;
    if (!spiel->SatzFertig) {
        int heim = 0, gast = 0;
        bool elfmeter = false, verlaengerung = false;
        m_Dienst.WerteOpenligaPartieAus(s, heim, gast, elfmeter, verlaengerung);
        const KvStringW grund = eingaberegeln::Stand(heim, gast);
        // A non-empty text is the reason for a refusal. It is reported and the game stays as it
        // was, since goals and kick-off are written further down.
        if (grund.getCount()) {
            openligaspieltag::MeldeLesefehler(grund);
            return;
        }
        openligaspieltag::UebernimmAnstoss(s, spiel->Anstoss);
        openligaspieltag::UebernimmTore(s, spiel->Treffer);
        // Ein Endstand ohne Sieger läuft weiter, bis der Dienst den Sieger nennt.
        if (s.matchIsFinished && heim != gast) {
            // Entered through the series, so that the win is counted and a series decided by it
            // puts its winner on the stage's list.
            m_D.TrageSerienspielEin(st, *serie, *spiel, heim, gast,
                                    EntscheidungVon(true, verlaengerung, elfmeter));
        } else {
            spiel->PunkteHeim = heim;
            spiel->PunkteGast = gast;
            // A finished 2:2 is stored as 2:2 and set running. SatzFertig stays false, so a later
            // run evaluates the game again.
            spiel->SatzLaeuft = spiel->SatzLaeuft || s.matchIsFinished;
        }
        spiel->BerechneDrittel();
    } else if (!s.matchIsFinished) {
        // Wieder geöffnet: über die Serie zurückgenommen (Siege neu gezählt, Liste der Stufe nachgeführt).
        m_D.NimmSerienspielZurueck(st, *serie, *spiel);
        m_Dok.MarkiereLaufendePartien(m_Jetzt);
    }
    // Taking a result back can also affect later games of the series, which the copy does not
    // contain; the win counts are compared for that reason.
    m_Geaendert =
        m_Geaendert || siege != serie->SiegeTeam1 * 100 + serie->SiegeTeam2 || !GleichesSpiel(vorher, *spiel);
}
