// Der individuelle Plan und OpenligaDB: Plan aus einer Liga, "Check Runden", Teilnehmerprüfung und der
// Live-Abgleich; die Schritte über den Daten machen IndividuellLigaAnlage und IndividuellAbgleich.
//
// Jeder Befehl ist ein Durchgang (OpenligaDurchgang): die Abrufe laufen im Hilfsthread, der erste
// Fehlschlag beendet ihn, gesagt wird er einmal. Geht das Dokument währenddessen, endet alles still.
#include "app/modes/freeform/IndividuellesTurnierDok.h"

#include "app/modes/freeform/IndividuellAbgleich.h"
#include "app/modes/freeform/IndividuellLigaAnlage.h"
#include "app/openliga/LigaFrage.h"
#include "app/openliga/LiveStart.h"
#include "app/openliga/OpenligaDurchgang.h"
#include "app/openliga/OpenligaSpieltag.h"
#include "app/shell/kinds/ModusEinstellungen.h"

#include <cwctype>
#include <memory>
#include <string>

namespace {

KvStringW Grossbuchstaben(const KvStringW& text) {
    std::wstring s(text.getData() ? text.getData() : L"");
    for (wchar_t& c : s)
        c = static_cast<wchar_t>(std::towupper(c));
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
    return openligaspieltag::PruefeLigaTeams(
        *this, ligaPfad, GetAnzahlTeilnehmer(), [this](const KvStringW& team) { return HatTeilnehmer(team); },
        m_Liga.Abweichungen, abweichungen);
}

// ---------------------------------------------------------------- Plan aus einer Liga, Check Runden

bool IndividuellesTurnierDok::ErstelleVonOpenliga(const KvStringW& /*ligaName*/, const KvStringW& ligaPfad) {
    TurnierUmgebung* u = GetUmgebung();
    if (!u) return false;
    ErstelleNeu(u->GetEinstellungen());
    m_D.LigaPfad = ligaPfad;
    IndividuellLigaAnlage anlage(*this, m_D, m_Liga);
    anlage.NimmTeilnehmer();
    if (!anlage.BaueRunden()) return false;
    anlage.Melde(Frage());
    Geaendert(aenderung::Plan | aenderung::Tabelle | aenderung::Namen);
    return true;
}

void IndividuellesTurnierDok::AktualisiereVonOpenliga() {
    if (!GetUmgebung()) return;
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    OpenligaDurchgang durchgang;
    bool geaendert = false;
    if (!IndividuellAbgleich(*this, m_D, m_Liga).PruefeRunden(Frage(), geaendert) || lebt.expired()) return;
    // Was bis zu einem Fehlschlag neu kam, steht in den Tabellen und ist markiert.
    if (geaendert) Geaendert(aenderung::Plan | aenderung::Tabelle | aenderung::Namen);
    if (durchgang.HatMeldung())
        Melde(durchgang.Meldung(L"Die Runden wurden nicht vollständig geprüft."), durchgang.GetTitel(),
              MB_OK | MB_ICONWARNING);
}

// ---------------------------------------------------------------- Live-Abgleich

bool IndividuellesTurnierDok::MarkiereLaufendePartien(const SYSTEMTIME& jetzt) {
    bool geaendert = false;
    IndividuellAbgleich(*this, m_D, m_Liga).SetzeLaufmarken(jetzt, geaendert);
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

bool IndividuellesTurnierDok::GleicheMitOpenligaAb(const SYSTEMTIME& jetzt) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    OpenligaDurchgang durchgang;
    bool geaendert = false;
    const bool ok = IndividuellAbgleich(*this, m_D, m_Liga).GleicheAb(jetzt, geaendert);
    if (lebt.expired()) return false;
    if (geaendert) Geaendert(aenderung::Plan | aenderung::Tabelle);
    return ok && !durchgang.Gescheitert();
}

bool IndividuellesTurnierDok::StarteOpenligaSync(const SYSTEMTIME& jetzt) {
    if (!GetUmgebung()) return false;
    BeendeOpenligaSync();
    IndividuellAbgleich abgleich(*this, m_D, m_Liga);
    LiveStart start;
    start.liga = &m_D.LigaPfad;
    start.waehleLiga = [this] {
        return ligafrage::WaehleLiga(GetUmgebung(), m_D.LigaPfad, m_Liga.Gruppen, true, Frage());
    };
    start.holeGruppen = [this] {
        openligaspieltag::HoleLigaGruppen(*this, m_D.LigaPfad, false, m_Liga.Gruppen);
    };
    start.gruppenZuerst = true;
    start.pruefeTeams = [this](int& fehlend) {
        // Eine Liga ohne Gruppen hat nichts abzugleichen: kein Start, und keine Teams zu nennen.
        return m_Liga.Gruppen.GetAnzahlElemente() == 0 || PruefeOpenligaTeilnehmer(m_D.LigaPfad, &fehlend);
    };
    start.fremde = &m_Liga.Abweichungen;
    start.abgleich = [&](bool& geaendert) {
        if (m_Liga.Gruppen.GetAnzahlElemente() == 0) return false;
        m_Liga.AenderungsZeiten.assign(static_cast<size_t>(GetAnzahlAktuelleRunden()), tm{});
        const OpenligaDurchgang* durchgang = OpenligaDurchgang::Aktuell();
        return abgleich.GleicheAb(jetzt, geaendert) && !(durchgang && durchgang->Gescheitert());
    };
    // Die Runden wie bei "Check Runden", im selben Durchgang; die Laufmarken stehen nicht in der Datei.
    start.danach = [&](bool& geaendert) {
        if (!abgleich.AktualisiereRunden(geaendert)) return false;
        bool laufend = false;
        abgleich.SetzeLaufmarken(jetzt, laufend);
        return true;
    };
    start.nichtAnWas = start.anWas = aenderung::Plan | aenderung::Tabelle | aenderung::Namen;
    return StarteLive(start);
}

void IndividuellesTurnierDok::BeendeOpenligaSync() {
    SchalteLiveAus();
}

bool IndividuellesTurnierDok::OpenligaSyncTakt(const SYSTEMTIME& jetzt) {
    return LiveTakt(
               0, L"Die Runde wird beim nächsten Abgleich wieder geholt.",
               [&](bool /*mitZeiten*/, bool& geaendert) {
                   // Die Laufmarken stehen nicht in der Datei: sie werden gezeigt, nicht markiert.
                   MarkiereLaufendePartien(jetzt);
                   return IndividuellAbgleich(*this, m_D, m_Liga).GleicheAb(jetzt, geaendert);
               },
               [&] { Geaendert(aenderung::Plan | aenderung::Tabelle); }) == Takt::Weiter;
}
