// Zeichnen des Rundenplans im Satzmodus: mit GDI+ in einen Speicher-DC über dem sichtbaren Teil, in den
// Kästen, die PositioniereRunde gelegt hat. Logos gehen über GDI in denselben DC.
#include "app/modes/roundrobin/SatzJgjPhasenAnsicht.h"

#include "app/modes/roundrobin/JgjTabellenBild.h"
#include "app/shell/views/PlanZeichnen.h"
#include "app/modes/roundrobin/SatzJgJDok.h"

#include "gantrel/base/MemZeichenDC.h"

using namespace planbild;

long long SatzJgjPhasenAnsicht::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    SatzJgJDok* dok = GetSatzJgJ();
    TurnierApp* app = TurnierApp::Get();
    if (!dok || !app) return 0;
    const KvRect client = GetClientRect();
    const int sx = GetScrollPosx(), sy = GetScrollPosy();
    const int cw = client.right;
    Leinwand leinwand(dc, client, sx, sy);
    Gdiplus::Graphics& g = leinwand.G();

    const KvStringW kopf = Fortschritt(dok->GetOffenePartien(), dok->GetAnzahlPartien());
    Schreibe(g, kopf, app->GetSchrift(SchriftNormal), Gdiplus::RectF(sx + cw * 0.5f - 130, sy + 60.0f, 0, 0),
             Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentNear, app->GetPinsel(PinselText));

    leinwand.SchliesseKopfAus(KopfHoehe);

    SatzJgJRunden* runde = dok->GetRunde(dok->GetAktuelleRunde());
    for (long long i = 0; runde && i < runde->Partien.GetAnzahlElemente(); ++i)
        ZeichnePartie(g, runde->Partien[i], sx, sy);
    return 0;
}

void SatzJgjPhasenAnsicht::ZeichnePartie(Gdiplus::Graphics& g, SatzJgJRundenPartie& p, int sx, int sy) {
    TurnierApp* app = TurnierApp::Get();
    SatzJgJDok* dok = GetSatzJgJ();
    const Gdiplus::Brush* text = app->GetPinsel(PinselText);
    const Gdiplus::Font* normal = app->GetSchrift(SchriftNormal);
    const Gdiplus::Font* fett = app->GetSchrift(SchriftFett);
    const Gdiplus::RectF& b = p.Rechteck;
    const float x = b.X, y = b.Y, w = b.Width;
    Spielkasten(g, b, p.SpieleHeim + p.SpieleGast == dok->GetSpieleProPartie(), dok->HatLaufendenSatz(&p));

    KvStringW start(L"Start am ");
    if (p.AnstossBekannt)
        start.Format(L"Start am %02d.%02d.%04d um %02d:%02d", p.Anstoss.tm_mday, p.Anstoss.tm_mon, p.Anstoss.tm_year,
                     p.Anstoss.tm_hour, p.Anstoss.tm_min);
    Schreibe(g, start, normal, Gdiplus::RectF(x, y + 4, w, 24), Gdiplus::StringAlignmentCenter,
             Gdiplus::StringAlignmentNear, text);
    Schreibe(g, KvStringW(L":"), normal, Gdiplus::RectF(x + w * 0.5f - 10, y, 20, 50), Gdiplus::StringAlignmentCenter,
             Gdiplus::StringAlignmentFar, text);
    KvStringW gesamt;
    gesamt.Format(L"gesamt %d:%d", p.SpieleHeim, p.SpieleGast);
    Schreibe(g, gesamt, normal, Gdiplus::RectF(x, y, w, 75), Gdiplus::StringAlignmentCenter,
             Gdiplus::StringAlignmentFar, text);

    if (p.Heim) {
        const Gdiplus::Font* schrift = p.SpieleHeim > p.SpieleGast ? fett : normal;
        Schreibe(g, p.Heim->Name, schrift, Gdiplus::RectF(x, y, w * 0.5f - 5, 50), Gdiplus::StringAlignmentFar,
                 Gdiplus::StringAlignmentFar, text);
        const int liste = jgjbild::LogoListe(*p.Heim);
        if (liste >= 0) {
            const int breite = static_cast<int>(Messe(g, p.Heim->Name, schrift).Width);
            Logo(g, liste, p.Heim->IndexIcon, static_cast<int>(w) / 2 - breite - sx - 32, static_cast<int>(y) - sy + 28);
        }
    }
    if (p.Gast) {
        const Gdiplus::Font* schrift = p.SpieleGast > p.SpieleHeim ? fett : normal;
        const int liste = jgjbild::LogoListe(*p.Gast);
        const float ruecken = liste >= 0 ? 26.0f : 0.0f;
        if (liste >= 0)
            Logo(g, liste, p.Gast->IndexIcon, static_cast<int>(w * 0.5f + 10) - sx, static_cast<int>(y) - sy + 28);
        Schreibe(g, p.Gast->Name, schrift, Gdiplus::RectF(w * 0.5f + 10 + ruecken, y, w * 0.5f, 50),
                 Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentFar, text);
    }

    Gdiplus::SolidBrush gruen(SatzFertigFarbe);
    Gdiplus::SolidBrush gelb(SatzLaeuftFarbe);
    for (long long n = 0; n < p.Spiele.GetAnzahlElemente(); ++n) {
        SatzJgjSpiele& spiel = p.Spiele[n];
        if (Gdiplus::Brush* pinsel = app->GetPinsel(PinselTorkasten)) g.FillRectangle(pinsel, spiel.Rechteck);
        if (spiel.Saetze.GetAnzahlElemente() == 0) continue;
        KvStringW nummer;
        nummer.Format(L"Spiel %d", static_cast<int>(n + 1));
        const Gdiplus::RectF& erster = spiel.Saetze[0].SatzBox;
        Schreibe(g, nummer, normal, Gdiplus::RectF(erster.X - 80, spiel.Rechteck.Y, 80, spiel.Rechteck.Height),
                 Gdiplus::StringAlignmentCenter, Gdiplus::StringAlignmentCenter, spiel.Fertig ? &gruen : text);
        for (long long s = 0; s < spiel.Saetze.GetAnzahlElemente(); ++s) {
            const SatzPartien& satz = spiel.Saetze[s];
            KvStringW stand;
            stand.Format(L"%d:%d", satz.PunkteHeim, satz.PunkteGast);
            const Gdiplus::Brush* farbe = satz.SatzFertig ? &gruen : satz.SatzLaeuft ? &gelb : text;
            Schreibe(g, stand, normal, satz.SatzBox, Gdiplus::StringAlignmentCenter, Gdiplus::StringAlignmentCenter,
                     farbe);
        }
    }
}
