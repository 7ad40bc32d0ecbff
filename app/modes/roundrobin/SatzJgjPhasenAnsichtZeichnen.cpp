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
    SatzJgJDok* dok = GetSatzJgJ();
    Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    if (!dok || !vorrat) return 0;
    const KvRect client = GetClientRect();
    const int sx = GetScrollPosx(), sy = GetScrollPosy();
    const int cw = client.right;
    Leinwand leinwand(dc, client, sx, sy);
    Gdiplus::Graphics& g = leinwand.G();

    const KvStringW kopf = Fortschritt(dok->GetOffenePartien(), dok->GetAnzahlPartien());
    Schreibe(g, kopf, vorrat->GetSchrift(SchriftNormal),
             Gdiplus::RectF(sx + cw * 0.5f - 130, sy + 60.0f, 0, 0), Gdiplus::StringAlignmentNear,
             Gdiplus::StringAlignmentNear, vorrat->GetPinsel(PinselText));

    leinwand.SchliesseKopfAus(KopfHoehe);

    SatzJgJRunden* runde = dok->GetRunde(dok->GetAktuelleRunde());
    for (long long i = 0; runde && i < runde->Partien.GetAnzahlElemente(); ++i)
        ZeichnePartie(g, runde->Partien[i], sx, sy);
    return 0;
}

void SatzJgjPhasenAnsicht::ZeichnePartie(Gdiplus::Graphics& g, SatzJgJRundenPartie& p, int sx, int sy) {
    SatzJgJDok* dok = GetSatzJgJ();
    satzpartiebild::Zeichne(g, p, dok->GetSpieleProPartie(), dok->HatLaufendenSatz(&p), sx, sy);
}
