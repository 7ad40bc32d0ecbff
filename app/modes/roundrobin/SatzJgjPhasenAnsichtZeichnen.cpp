// Zeichnen des Rundenplans im Satzmodus: mit GDI+ in einen Speicher-DC über dem sichtbaren Teil, in den
// Kästen, die PositioniereRunde gelegt hat. Logos gehen über GDI in denselben DC.
#include "app/modes/roundrobin/SatzJgjPhasenAnsicht.h"

#include "app/modes/roundrobin/SatzJgJDok.h"
#include "app/shell/views/PlanZeichnen.h"
#include "app/shell/views/SatzPartieBild.h"
#include "app/shell/views/TabellenBild.h"

#include "gantrel/base/MemZeichenDC.h"

using namespace planbild;

long long SatzJgjPhasenAnsicht::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    if (!Zeichenvorrat::Get()) return 0;
    const KvRect client = GetClientRect();
    const int sx = GetScrollPosx(), sy = GetScrollPosy();
    Leinwand leinwand(dc, client, sx, sy);
    Gdiplus::Graphics& g = leinwand.G();
    leinwand.Kopfzeile(m_Dok.GetOffenePartien(), m_Dok.GetAnzahlPartien(), 60.0f,
                       Gdiplus::StringAlignmentNear);
    leinwand.SchliesseKopfAus(KopfHoehe);

    SatzJgJRunden* runde = m_Dok.GetRunde(m_Dok.GetAktuelleRunde());
    for (long long i = 0; runde && i < runde->Partien.GetAnzahlElemente(); ++i)
        ZeichnePartie(g, runde->Partien[i], sx, sy);
    return 0;
}

void SatzJgjPhasenAnsicht::ZeichnePartie(Gdiplus::Graphics& g, SatzJgJRundenPartie& p, int sx, int sy) {
    satzpartiebild::Zeichne(g, p, m_Dok.GetSpieleProPartie(), m_Dok.HatLaufendenSatz(&p), sx, sy);
}
