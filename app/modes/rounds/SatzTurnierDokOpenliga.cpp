// Satzrunden mit OpenligaDB: ein Plan mit einem Satz je Spiel aus einer Liga und "Check Runden". Gruppe n der
// Liga speist Runde n; der Endstand eines Dienstspiels ist der eine Satz. Ein Gleichstand zählt für niemanden.
#include "app/modes/rounds/SatzTurnierDok.h"

#include "app/modes/rounds/RundenHilfe.h"
#include "app/openliga/OpenligaDurchgang.h"
#include "app/openliga/OpenligaSpieltag.h"

#include <memory>

namespace {

using openligaspieltag::GruppenNummer;
using openligaspieltag::HoleSpieltag;
using openligaspieltag::ImportDienst;

constexpr const wchar_t* NurEinSatz = L"Im Moment werden nur Spielpläne unterstützt mit einem Satz";

} // namespace

bool SatzTurnierDok::HoleOpenligaGruppen(const KvStringW& ligaPfad) {
    return openligaspieltag::HoleLigaGruppen(*this, ligaPfad, m_IstKOPhase, m_OpenligaGruppen);
}

bool SatzTurnierDok::HatOffenenSatz(int r) const {
    const SatzTurnierRunde* runde = GetRunde(r);
    if (!runde) return false;
    for (const SatzRundenPartie& p : runde->Partien)
        for (long long s = 0; s < p.Saetze.GetAnzahlElemente(); ++s)
            if (p.Saetze[s].Aktiv && !p.Saetze[s].SatzFertig) return true;
    return false;
}

bool SatzTurnierDok::ErstelleVonOpenliga(const KvStringW& titel, const KvStringW& ligaPfad) {
    if (!GetUmgebung()) return false;
    const int n = static_cast<int>(m_OpenligaTeilnehmer.GetAnzahlElemente());
    const int gruppen = static_cast<int>(m_OpenligaGruppen.GetAnzahlElemente());
    const std::vector<int> form = Form(n, false);
    if (form.empty()) {
        KvStringW text;
        text.Format(L"Die Teilnehmeranzahl stimmt nicht mit Rundensystem überein, Anzahl Teilnehmer bei OpenligaDB "
                    L"ist %d",
                    n);
        Melde(text, L"Teilnehmeranzahl", MB_OK | MB_ICONERROR);
        return false;
    }
    if (static_cast<int>(form.size()) != gruppen) {
        KvStringW text;
        text.Format(L"Die Rundenanzahl stimmt nicht überein, es müssen %d Runden bei OpenligaDB sein",
                    static_cast<int>(form.size()));
        Melde(text, L"Rundenanzahl", MB_OK | MB_ICONERROR);
        return false;
    }
    Daten neu;
    neu.Modus = Modus;
    neu.Titel = titel;
    neu.LigaPfad = ligaPfad;
    if (!BauePlan(neu, n, 1, false)) return false;
    for (int i = 0; i < n; ++i)
        teilnehmerliste::NimmAuf(neu.Teilnehmer, n, rundenname::Beschnitten(m_OpenligaTeilnehmer[i]), false);
    m_D = std::move(neu);

    const std::weak_ptr<int> lebt = GetLebenszeichen();
    OpenligaDurchgang durchgang;
    bool geaendert = false;
    PruefeRunden(geaendert);
    if (lebt.expired()) return false;
    if (durchgang.HatMeldung())
        Melde(durchgang.Meldung(L"Der Plan enthält nur, was bis dahin geholt wurde."), durchgang.GetTitel(),
              MB_OK | MB_ICONWARNING);
    m_D.AktuelleRunde = 0;
    Markiere(aenderung::Plan | aenderung::Namen);
    return true;
}

void SatzTurnierDok::FuelleRunde(int r, const KvArray<matcholgdb>& spiele, bool& geaendert) {
    ImportDienst dienst(GetUmgebung());
    SatzTurnierRunde& runde = m_D.Runden[static_cast<size_t>(r)];
    for (long long j = 0; j < spiele.GetAnzahlElemente() && j < static_cast<long long>(runde.Partien.size()); ++j) {
        const matcholgdb& s = spiele[j];
        SatzRundenPartie& p = runde.Partien[static_cast<size_t>(j)];
        const KvStringW heim = rundenname::Beschnitten(s.team1.teamName);
        const KvStringW gast = rundenname::Beschnitten(s.team2.teamName);
        for (const KvStringW* name : {&heim, &gast})
            if (!IstTeilnehmer(*name))
                teilnehmerliste::NimmAuf(m_D.Teilnehmer, m_D.AnzahlTeilnehmer, *name, false);
        const bool neueSeiten = !(p.Heim == heim) || !(p.Gast == gast);
        p.Heim = heim;
        p.Gast = gast;
        p.AnstossBekannt = true;
        openligaspieltag::UebernimmAnstoss(s, p.Anstoss);
        if (p.Saetze.GetAnzahlElemente() == 0) continue;
        int toreHeim = 0, toreGast = 0;
        bool elfmeter = false, verlaengerung = false;
        dienst.WerteOpenligaPartieAus(s, toreHeim, toreGast, elfmeter, verlaengerung);
        SatzPartien& satz = p.Saetze[0];
        const SatzPartien vorher = satz;
        // Der erste Satz beginnt neu und wird nachgezählt; die Namen gehören zu jedem Satz.
        ZaehleNeu(p, 0);
        for (long long k = 0; k < p.Saetze.GetAnzahlElemente(); ++k) {
            p.Saetze[k].Heim = heim;
            p.Saetze[k].Gast = gast;
        }
        satz.PunkteHeim = toreHeim;
        satz.PunkteGast = toreGast;
        if (s.matchIsFinished && toreHeim != toreGast) {
            LeereSatzMarken(satz);
            satz.SatzFertig = true;
            const int noetig = satzregel::Noetig(p.BestOf);
            int& sieger = toreHeim > toreGast ? p.SaetzeHeim : p.SaetzeGast;
            if (sieger < noetig) ++sieger;
            const int naechster = satzregel::NaechsterSatz(p.BestOf, p.SaetzeHeim, p.SaetzeGast,
                                                           static_cast<int>(p.Saetze.GetAnzahlElemente()));
            if (naechster >= 0) p.Saetze[naechster].Aktiv = true;
        }
        geaendert = geaendert || neueSeiten || vorher.PunkteHeim != satz.PunkteHeim ||
                    vorher.PunkteGast != satz.PunkteGast || vorher.SatzFertig != satz.SatzFertig;
    }
}

bool SatzTurnierDok::PruefeRunden(bool& geaendert) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    if (m_D.BestOf > 1) {
        Melde(NurEinSatz, L"Nur bei einem Satz möglich", MB_OK | MB_ICONINFORMATION);
        return true;
    }
    if (m_OpenligaGruppen.GetAnzahlElemente() == 0) HoleOpenligaGruppen(m_D.LigaPfad);
    if (lebt.expired()) return false;
    if (m_IstKOPhase) m_OpenligaGruppen = openligaspieltag::KoPhasenGruppen(m_OpenligaGruppen);
    if (m_OpenligaGruppen.GetAnzahlElemente() == 0 || m_OpenligaGruppen.GetAnzahlElemente() < GetAnzahlRunden())
        return true;
    const OpenligaDurchgang* d = OpenligaDurchgang::Aktuell();
    for (int r = 0; r < GetAnzahlRunden() && !(d && d->Gescheitert()); ++r) {
        if (!HatOffenenSatz(r)) continue;
        KvArray<matcholgdb> spiele;
        const bool geholt = HoleSpieltag(m_D.LigaPfad, GruppenNummer(m_OpenligaGruppen[r]), spiele);
        if (lebt.expired()) return false;
        if (geholt) FuelleRunde(r, spiele, geaendert);
    }
    return true;
}

void SatzTurnierDok::UebernehmeOpenligaPlan() {
    TurnierUmgebung* u = GetUmgebung();
    if (!u) return;
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    bool geaendert = false;
    if (m_D.LigaPfad.getCount() == 0) {
        OpenligaLigaWahl wahl;
        if (!u->WaehleOpenligaLiga(wahl, nullptr) || wahl.LigaPfad.getCount() == 0) return;
        m_D.LigaPfad = wahl.LigaPfad;
        m_OpenligaGruppen.DeleteAllElemente();
        geaendert = true;
    }
    OpenligaDurchgang durchgang;
    PruefeRunden(geaendert);
    if (lebt.expired()) return;
    if (geaendert) Markiere(aenderung::Plan | aenderung::Namen);
    if (durchgang.HatMeldung())
        Melde(durchgang.Meldung(L"Die Runden wurden nicht vollständig geprüft."), durchgang.GetTitel(),
              MB_OK | MB_ICONWARNING);
}
