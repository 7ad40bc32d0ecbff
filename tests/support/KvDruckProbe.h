// Ein Druckdialog für Tests, der sich nicht zeigt: er wählt den Standarddrucker des Präfixes (die
// PDF-Warteschlange) mit 600 dpi und bestätigt mit den Seiten, die die Ansicht vorgab, oder mit einem
// vorgegebenen Bereich.
#pragma once

#include "gantrel/window/KvDruckDialog.h"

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

} // namespace kvtest
