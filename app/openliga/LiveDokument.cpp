/*
 * Carries a document's live sync from start to switch-off. StarteLive runs the steps supplied in a
 * LiveStart in a fixed order and ends in SchalteLiveEin or LiveNichtAn; later ticks finish in
 * NachDemTakt, which either keeps the sync going or calls SchalteLiveAus. The steps and messages
 * can outlast the document, so a weak life token is held in a local and tested before members are
 * used again.
 */
#include "app/openliga/LiveDokument.h"

#include "app/openliga/LiveStart.h"
#include "app/openliga/OpenligaSpieltag.h"
#include "app/shell/kinds/DokumentBeobachter.h"

#include <windows.h>

bool LiveDokument::SchalteLiveEin(const OpenligaDurchgang& durchgang) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    m_LiveMeldungGesagt = false;
    if (durchgang.IstNeueMeldung(m_LiveMeldungGesagt))
        Melde(durchgang.Meldung(nullptr), durchgang.GetTitel(), MB_OK | MB_ICONWARNING);
    if (lebt.expired()) return false;
    m_LiveAktiv = true;
    // LiveTakt increments before it takes the remainder, so counting from 0 with zeitenJedenTakt =
    // 4 checks the times on ticks 4, 8 and 12 after each start.
    m_LiveTakte = 0;
    return true;
}

bool LiveDokument::LiveNichtAn(const OpenligaDurchgang& durchgang) {
    if (durchgang.HatMeldung())
        Melde(durchgang.Meldung(L"Der Live-Abgleich wurde nicht eingeschaltet."), durchgang.GetTitel(),
              MB_OK | MB_ICONWARNING);
    return false;
}

void LiveDokument::SageDurchgang(const OpenligaDurchgang& durchgang, const wchar_t* folge) {
    if (durchgang.HatMeldung()) Melde(durchgang.Meldung(folge), durchgang.GetTitel(), MB_OK | MB_ICONWARNING);
}

bool LiveDokument::SchalteLiveAus() {
    if (!m_LiveAktiv) return false;
    m_LiveAktiv = false;
    Benachrichtige(aenderung::Live);
    return true;
}

LiveDokument::Takt LiveDokument::NachDemTakt(const OpenligaDurchgang& durchgang, bool ok,
                                             const wchar_t* wiederholt, const std::weak_ptr<int>& lebt) {
    if (!ok) {
        // Ein gescheiterter Takt schaltet ab und sagt es einmal; es kommt kein weiterer.
        SchalteLiveAus();
        // m_LiveAktiv is already false here, so a tick arriving while the message is open returns
        // Aus at once in LiveTakt.
        Melde(durchgang.Meldung(L"Der Live-Abgleich wurde ausgeschaltet."), durchgang.GetTitel(),
              MB_OK | MB_ICONWARNING);
        return lebt.expired() ? Takt::Weg : Takt::Aus;
    }
    if (durchgang.IstNeueMeldung(m_LiveMeldungGesagt))
        Melde(durchgang.Meldung(wiederholt), durchgang.GetTitel(), MB_OK | MB_ICONWARNING);
    return lebt.expired() ? Takt::Weg : Takt::Weiter;
}

bool LiveDokument::StarteLive(const LiveStart& s) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    // A copy, because waehleLiga changes the path that s.liga points to. Confirming the same
    // league compares equal and leaves geaendert false.
    const KvStringW ligaVorher = *s.liga;
    if (!s.waehleLiga()) return false;
    bool geaendert = !(ligaVorher == *s.liga);
    OpenligaDurchgang durchgang;
    // Under Fehlschlag a message alone does not stop the start, only a failed pass does; Nie lets
    // the start go on in either case.
    const auto haelt = [&](LiveStart::Halt halt) {
        return halt == LiveStart::Halt::Meldung      ? durchgang.HatMeldung()
               : halt == LiveStart::Halt::Fehlschlag ? durchgang.Gescheitert()
                                                     : false;
    };
    // Eine neu gewählte Liga bleibt auch ohne Abgleich im Dokument.
    const auto nichtAn = [&]() {
        if (lebt.expired()) return false;
        if (geaendert) Geaendert(s.nichtAnWas);
        return LiveNichtAn(durchgang);
    };
    // false: das Dokument ging oder die Gruppen beenden den Start (dann schon gesagt).
    const auto gruppen = [&]() {
        if (!s.holeGruppen) return true;
        s.holeGruppen();
        if (lebt.expired()) return false;
        return haelt(s.gruppenHalt) ? nichtAn() : true;
    };
    if (s.gruppenZuerst && !gruppen()) return false;
    int fehlend = 0;
    const bool passt = s.pruefeTeams(fehlend);
    if (lebt.expired()) return false;
    if (haelt(s.teamsHalt)) return nichtAn();
    if (!passt) {
        // The message of the pass comes first and may outlive the document, hence the second test
        // before the team report.
        nichtAn();
        if (!lebt.expired())
            Melde(openligaspieltag::AbweichungsText(fehlend, *s.fremde), L"Spielplan", MB_OK);
        return false;
    }
    if (!s.gruppenZuerst && !gruppen()) return false;
    // Die K.-o.-Phase gleicht die Endrunden der Liga ab; ihr Durchgang ist ein eigener, ihr Start zählt auch,
    // wenn der eigene scheitert.
    bool koLaeuft = false;
    if (s.starteKo) {
        koLaeuft = s.starteKo();
        if (lebt.expired()) return false;
    }
    // The order matters: danach runs only after a successful first sync and only while the
    // document still exists.
    if (!s.abgleich(geaendert) || lebt.expired() || !s.danach(geaendert)) {
        nichtAn();
        // True here does not mean m_LiveAktiv is set: if the knockout phase started and the own
        // sync failed, the caller still gets true.
        return koLaeuft && !lebt.expired();
    }
    if (!SchalteLiveEin(durchgang)) return false;
    if (geaendert) {
        // Ordering comes before Geaendert, so whoever is told of the change finds the tables
        // already in order.
        if (s.ordne) s.ordne();
        Geaendert(s.anWas | aenderung::Live);
    } else {
        Benachrichtige(s.unveraendertWas | aenderung::Live);
    }
    return true;
}
