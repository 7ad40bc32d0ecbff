// Ein Druckdialog für Tests, der sich nicht zeigt: er wählt den Standarddrucker des Präfixes (die
// PDF-Warteschlange) mit 600 dpi und bestätigt mit den Seiten, die die Ansicht vorgab, oder mit einem
// vorgegebenen Bereich. Dazu ein Druckfenster, das über diesen Dialog in eine Datei druckt.
#pragma once

#include "gantrel/window/KvDruckDialog.h"
#include "gantrel/window/tag_pi.h"

#include <string>
#include <vector>

namespace kvtest {

class ProbeDruckDialog : public KvPrintDialog {
public:
    int von = 0, bis = 0; // 0: die Vorgabe der Ansicht
    DWORD merkmale = 0;   // etwa PD_PAGENUMS oder PD_SELECTION

    INT_PTR DoModal() override {
        GetDefaultDrucker();
        if (DEVMODEW* dm = GetDevMode()) {
            dm->dmPrintQuality = 600;
            dm->dmYResolution = 600;
            dm->dmFields |= DM_PRINTQUALITY | DM_YRESOLUTION;
        }
        SetDrucker(GetDevModeHandle(), GetDevNames());
        SetFlags(GetFlags() | merkmale);
        if (von) SetFromPage(von, 0);
        if (bis) SetToPage(bis, 0);
        return 0;
    }
};

// Ein echtes Druckfenster, das über `probe` druckt: Merkmale und Seitenbereich übernimmt die Probe vom
// Dialog des Fensters; gedruckt wird in `datei`, und `seiten` schreibt die gedruckten Seiten mit.
template <class Basis> class DruckInDatei : public Basis {
public:
    using Basis::Basis;

    ProbeDruckDialog probe;
    std::wstring datei;
    std::vector<unsigned> seiten;
    std::wstring auftrag; // der Name des Druckauftrags nach OnStartDrucken

    int OnInitDruckDialog(tag_pi* pi) override {
        const int ergebnis = Basis::OnInitDruckDialog(pi);
        KvCommonPrint* vorgabe = pi->m_pDruckDialog;
        probe.SetFlags(vorgabe->GetFlags());
        probe.SetMinPage(1);
        probe.SetMaxPage(vorgabe->GetMaxPage());
        probe.SetFromPage(vorgabe->GetFromPage(0), 0);
        probe.SetToPage(vorgabe->GetToPage(0), 0);
        probe.SetCopyCount(1);
        pi->m_pDruckDialog = &probe;
        return ergebnis;
    }
    int OnStartDrucken(ZeichenDC* dc, tag_pi* pi) override {
        const int ergebnis = Basis::OnStartDrucken(dc, pi);
        pi->SetAusgabeDatei(datei.c_str());
        const KvStringW& name = pi->GetDokumentName();
        auftrag = name.getData() ? std::wstring(name.getData(), name.getCount()) : std::wstring();
        return ergebnis;
    }
    int OnDrucken(ZeichenDC* dc, tag_pi* pi) override {
        seiten.push_back(pi->GetCurrentPage());
        return Basis::OnDrucken(dc, pi);
    }
};

// Die Seiten einer gedruckten PostScript-Datei, gezählt an ihren "%%Page: "-Marken.
inline size_t PsSeiten(const std::vector<unsigned char>& ps) {
    const std::string text(ps.begin(), ps.end());
    size_t n = 0;
    for (size_t p = text.find("%%Page: "); p != std::string::npos; p = text.find("%%Page: ", p + 1)) ++n;
    return n;
}

} // namespace kvtest
