#include "app/openliga/LiveDokument.h"

#include "app/shell/kinds/DokumentBeobachter.h"

#include <windows.h>

bool LiveDokument::SchalteLiveEin(const OpenligaDurchgang& durchgang) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    m_LiveMeldungGesagt = false;
    if (durchgang.IstNeueMeldung(m_LiveMeldungGesagt))
        Melde(durchgang.Meldung(nullptr), durchgang.GetTitel(), MB_OK | MB_ICONWARNING);
    if (lebt.expired()) return false;
    m_LiveAktiv = true;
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
        Melde(durchgang.Meldung(L"Der Live-Abgleich wurde ausgeschaltet."), durchgang.GetTitel(),
              MB_OK | MB_ICONWARNING);
        return lebt.expired() ? Takt::Weg : Takt::Aus;
    }
    if (durchgang.IstNeueMeldung(m_LiveMeldungGesagt))
        Melde(durchgang.Meldung(wiederholt), durchgang.GetTitel(), MB_OK | MB_ICONWARNING);
    return lebt.expired() ? Takt::Weg : Takt::Weiter;
}
