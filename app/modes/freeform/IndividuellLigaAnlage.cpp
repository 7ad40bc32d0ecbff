/*
 * Fills a fresh plan from a league: NimmTeilnehmer brings in the teams, BaueRunden picks the list
 * that fits the kind of round and adds one round per group, and Melde reports at the end what
 * m_Durchgang has kept. The results go straight into the document's data through references, so
 * m_Lebt is asked after every fetch step whether the document still exists.
 */
#include "app/modes/freeform/IndividuellLigaAnlage.h"

#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/openliga/OpenligaSpieltag.h"

#include <utility>

IndividuellLigaAnlage::IndividuellLigaAnlage(IndividuellesTurnierDok& dok, IndividuellDaten& d,
                                             IndividuellLigaDaten& liga)
    : m_D(d), m_Liga(liga), m_Abgleich(dok, d, liga), m_Art(dok.GetRundenArt()),
      m_Lebt(dok.GetLebenszeichen()) {}

void IndividuellLigaAnlage::NimmTeilnehmer() {
    if (m_D.TabellenModus == 3) m_D.Tabellen.push_back(IndividuelleTabelle{KvStringW(L"Teilnehmer"), 0, {}});
    m_Abgleich.NimmTeilnehmer(m_Liga.Teilnehmer);
}

bool IndividuellLigaAnlage::BaueRunden() {
    if (m_Art == RundenArt::Fussball) return BaueRunden(m_D.Runden);
    if (m_Art == RundenArt::Eishockey) return BaueRunden(m_D.EHRunden);
    return true;
}

template <class Runden> bool IndividuellLigaAnlage::BaueRunden(Runden& runden) {
    const KvArray<GroupData>& gruppen = m_Liga.Gruppen;
    for (long long g = 0; g < gruppen.GetAnzahlElemente() && g < IndividuellesTurnierDok::MaxRunden; ++g) {
        const GroupData gruppe = gruppen[g];
        typename Runden::value_type runde;
        runde.Name = gruppe.groupName;
        // Runden heißen verschieden; eine zweite Gruppe desselben Namens trägt ihre ID dazu.
        for (const auto& r : runden)
            if (r.Name == runde.Name) runde.Name = runde.Name + L" (" + gruppe.groupOrderID + L")";
        // Judged by the group's own name, not by the round name, which may carry an ID by now: a
        // second "Finale" with ID 7 is called "Finale (7)".
        runde.InTabelleVorgabe = !IndividuellesTurnierDok::IstKoGruppe(gruppe.groupName);
        KvArray<matcholgdb> spiele;
        const int id = openligaspieltag::GruppenNummer(gruppe);
        // After a failure no further group is fetched, but its round is still added below, just
        // without games.
        const bool geholt =
            id > 0 && !m_Durchgang.Gescheitert() && openligaspieltag::HoleSpieltag(m_D.LigaPfad, id, spiele);
        // Must come before any further use of m_Abgleich or runden, which refer to the document's
        // data.
        if (m_Lebt.expired()) return false;
        if (geholt) m_Abgleich.FuelleRunde(runde, gruppe.groupName, spiele);
        runden.push_back(std::move(runde));
    }
    return true;
}

void IndividuellLigaAnlage::Melde(const individuell::Meldung& melde) const {
    if (m_Durchgang.HatMeldung())
        melde(m_Durchgang.Meldung(L"Der Plan enthält nur, was bis dahin geholt wurde."),
              m_Durchgang.GetTitel(), MB_OK | MB_ICONWARNING);
}
