// Die Textimporte des Menüs "Chl Optionen": die Datei wird über dem Rahmen gewählt, das Dokument liest sie
// ein. Tabelle und aktiver Spieltag legen sich neu aus, die Statusleiste zeigt danach die offenen Spiele.
#include "app/modes/icehockey/ChlAnsicht.h"

#include "app/modes/icehockey/ChlDok.h"
#include "app/resources/EishockeyAnsichtenIds.h"
#include "app/shell/views/SpielplanAnsicht.h"

void ChlAnsicht::Importiere(int id) {
    // Der Live-Abgleich schreibt dieselben Spiele; solange er läuft, bleibt der Plan, wie er ist.
    if (m_Dok.IstLiveAbgleich()) {
        Melde(NurOhneImport, L"Achtung");
        return;
    }
    CFenster* rahmen = GetFrameParent();
    KvStringW pfad;
    if (!WaehleTurnierCsv(rahmen ? static_cast<HWND>(*rahmen) : m_hWnd, pfad)) return;
    if (id == ID_CHL_IMPORT_ERG)
        m_Dok.ImportiereErgebnisse(pfad.getData());
    else
        m_Dok.ImportiereSpieltage(pfad.getData());
    LegeNeuAus();
}
