// Zeichnen und Drucken des Rundenplans. Gezeichnet wird mit GDI+ in einen Speicher-DC über dem sichtbaren
// Teil; die Symbole der Bilderlisten gehen über GDI in denselben DC. Beim Zeichnen entstehen auch die
// Kästen der Torknöpfe und Torzeilen, die die Trefferprüfung liest.
#include "app/modes/roundrobin/JgjPhasenAnsicht.h"

#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/shell/store/TeilnehmerSpeicher.h"
#include "app/modes/roundrobin/JgjTabellenBild.h"
#include "app/shell/views/PlanZeichnen.h"
#include "app/shell/program/TurnierApp.h"

#include "gantrel/base/MemZeichenDC.h"
#include "gantrel/window/KvDruckDialog.h"

using namespace planbild;

long long JgjPhasenAnsicht::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    JgJTurnierDok* dok = GetJgJ();
    TurnierApp* app = TurnierApp::Get();
    if (!dok || !app) return 0;
    const KvRect client = GetClientRect();
    const int sx = GetScrollPosx(), sy = GetScrollPosy();
    const int cw = client.right;
    Leinwand leinwand(dc, client, sx, sy);
    Gdiplus::Graphics& g = leinwand.G();
    const Gdiplus::Brush* text = app->GetPinsel(PinselText);

    const KvStringW kopf = Fortschritt(dok->GetOffenePartien(), dok->GetAnzahlPartien());
    Schreibe(g, kopf, app->GetSchrift(SchriftNormal),
             Gdiplus::RectF(sx + cw * 0.5f - 130, sy + 70.0f, 0, 0), Gdiplus::StringAlignmentNear,
             Gdiplus::StringAlignmentCenter, text);

    if (dok->GetImportAktiv()) leinwand.LiveBild(m_Blinkphase, cw / 2 - 60, 90, m_Blinkbereich);

    leinwand.SchliesseKopfAus(KopfHoehe);

    const int k = dok->GetPartienProRunde();
    const int runde = dok->GetAktuelleRunde();
    for (int i = runde * k; i < runde * k + k && i < dok->GetAnzahlPartien(); ++i)
        if (Partie* p = dok->GetPartie(i)) ZeichneSpiel(g, *p, sx, sy, leinwand.Dc());
    return 0;
}

void JgjPhasenAnsicht::ZeichneSpiel(Gdiplus::Graphics& g, Partie& p, int sx, int sy, HDC dc) {
    TurnierApp* app = TurnierApp::Get();
    const Gdiplus::Brush* text = app->GetPinsel(PinselText);
    const Gdiplus::Font* normal = app->GetSchrift(SchriftNormal);
    const Gdiplus::Font* fett = app->GetSchrift(SchriftFett);
    const Gdiplus::RectF& b = p.Rechteck;
    const float x = b.X, y = b.Y, w = b.Width;
    Spielkasten(g, b, p.Fertig, p.Laeuft);

    const Gdiplus::Font* heimSchrift = p.ToreHeim > p.ToreGast ? fett : normal;
    const Gdiplus::Font* gastSchrift = p.ToreGast > p.ToreHeim ? fett : normal;
    if (p.Heim) {
        KvStringW name = p.Heim->Name;
        name += L" : ";
        Schreibe(g, name, heimSchrift, Gdiplus::RectF(x + 25, y, w * 0.5f - 25, 50), Gdiplus::StringAlignmentFar,
                 Gdiplus::StringAlignmentFar, text);
        const int liste = jgjbild::LogoListe(*p.Heim);
        if (liste >= 0) {
            const int breite = static_cast<int>(Messe(g, name, heimSchrift).Width);
            Logo(g, liste, p.Heim->IndexIcon, static_cast<int>(w) / 2 - breite - sx - 26,
                 static_cast<int>(y) - sy + 26);
        }
    }
    if (p.Gast) {
        const int liste = jgjbild::LogoListe(*p.Gast);
        const float ruecken = liste >= 0 ? 26.0f : 0.0f;
        Schreibe(g, p.Gast->Name, gastSchrift, Gdiplus::RectF(w * 0.5f + 2 + ruecken, y, w * 0.5f - 2 - ruecken, 50),
                 Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentFar, text);
        if (liste >= 0)
            Logo(g, liste, p.Gast->IndexIcon, static_cast<int>(w * 0.5f + 2) - sx + 2, static_cast<int>(y) - sy + 26);
    }

    KvStringW stand;
    stand.Format(L"%d  :  %d", p.ToreHeim, p.ToreGast);
    const float breite = Messe(g, stand, normal).Width;
    Schreibe(g, stand, normal, Gdiplus::RectF(w * 0.5f - breite * 0.5f - 2, y, breite + 4, 76),
             Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentFar, text);

    KvStringW zustand;
    const wchar_t* wort = p.Fertig ? L"Ende" : p.Laeuft ? L"läuft" : L"offen";
    if (p.AnstossBekannt)
        zustand.Format(L"%02d.%02d.%04d  %02d:%02d  %s", p.Anstoss.tm_mday, p.Anstoss.tm_mon, p.Anstoss.tm_year,
                       p.Anstoss.tm_hour, p.Anstoss.tm_min, wort);
    else
        zustand = wort;
    Schreibe(g, zustand, normal, Gdiplus::RectF(x, y + 5, w, 24), Gdiplus::StringAlignmentCenter,
             Gdiplus::StringAlignmentNear, text);

    const int knopf = (p.TrefferOffen ? 2 : 0) + (p.TrefferAuswahl ? 1 : 0);
    Symbol(g, app->GetBilder32(), knopf, static_cast<int>(p.TrefferKnopf.X) - sx,
           static_cast<int>(p.TrefferKnopf.Y) - sy);
    if (p.TrefferOffen) ZeichneTore(g, p, sx, sy, dc);
}

void JgjPhasenAnsicht::ZeichneTore(Gdiplus::Graphics& g, Partie& p, int sx, int sy, HDC) {
    TurnierApp* app = TurnierApp::Get();
    JgJTurnierDok* dok = GetJgJ();
    const Gdiplus::Brush* text = app->GetPinsel(PinselText);
    const Gdiplus::Font* normal = app->GetSchrift(SchriftNormal);
    const Gdiplus::RectF& t = p.TrefferRechteck;
    const float gx = t.X, gy = t.Y, gw = t.Width;
    if (Gdiplus::Brush* pinsel = app->GetPinsel(PinselTorkasten)) g.FillRectangle(pinsel, t);
    if (p.Heim) {
        KvStringW name = p.Heim->Name;
        name += L" : ";
        Schreibe(g, name, normal, Gdiplus::RectF(gx, gy + 8, gw * 0.5f, 55), Gdiplus::StringAlignmentFar,
                 Gdiplus::StringAlignmentNear, text);
        const float breite = Messe(g, name, normal).Width;
        Symbol(g, app->GetBilder24(), 0, static_cast<int>(gw) / 2 - static_cast<int>(breite) - sx - 25,
               static_cast<int>(gy) - sy + 5);
        p.BildRechteck1 = Gdiplus::RectF(gw * 0.5f - breite - 25, gy + 5, 24, 24);
    }
    if (p.Gast) {
        Schreibe(g, p.Gast->Name, normal, Gdiplus::RectF(gx + gw * 0.5f, gy + 8, gw * 0.5f, 55),
                 Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentNear, text);
        const float breite = Messe(g, p.Gast->Name, normal).Width;
        Symbol(g, app->GetBilder24(), 0, static_cast<int>(gx) + static_cast<int>(gw) / 2 + static_cast<int>(breite) - sx + 2,
               static_cast<int>(gy) - sy + 5);
        p.BildRechteck2 = Gdiplus::RectF(gw * 0.5f + gx + static_cast<int>(breite) + 2, gy + 5, 24, 24);
    }
    for (long long i = 0; i < p.Treffer.GetAnzahlElemente(); ++i) {
        Trefferliste& tor = p.Treffer[i];
        if (tor.Seite != 1 && tor.Seite != 2) continue;
        const float oben = gy + 40 + 30.0f * static_cast<float>(i);
        const KvStringW minute = tor.GetMinutenText(dok->GetHalbzeit(), dok->GetSpielzeit());
        const unsigned treffer = static_cast<unsigned>(app->GetSpeicher().HoleTreffer(tor.Torschuetze));
        const KvStringW zeile = tor.GetZeile(treffer, minute);
        if (tor.Seite == 1) {
            Schreibe(g, zeile, normal, Gdiplus::RectF(gx, oben, gw * 0.5f + 17, 30), Gdiplus::StringAlignmentFar,
                     Gdiplus::StringAlignmentNear, text);
            Schreibe(g, KvStringW(L"Tor Löschen"), normal, Gdiplus::RectF(gw - 200, oben, 150, 30),
                     Gdiplus::StringAlignmentFar, Gdiplus::StringAlignmentNear, text);
        } else {
            Schreibe(g, zeile, normal, Gdiplus::RectF(gx + gw * 0.5f - 27, oben, gw * 0.5f, 30),
                     Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentNear, text);
            Schreibe(g, KvStringW(L"Tor Löschen"), normal, Gdiplus::RectF(gw - 155, oben, 150, 30),
                     Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentNear, text);
        }
        Symbol(g, app->GetBilder24(), 1, static_cast<int>(gw) - sx - 40, static_cast<int>(gy) + 30 * static_cast<int>(i) - sy + 38);
        tor.LoeschBox = Gdiplus::RectF(gw - 40, gy + 38 + 30.0f * static_cast<float>(i), 24, 24);
        tor.ZeilenBox = Gdiplus::RectF(gx, gy + 38 + 30.0f * static_cast<float>(i), gw - 145, 30);
    }
}

// ---------------------------------------------------------------------------------------------
// Drucken: ein Spieltag je Seite

int JgjPhasenAnsicht::OnInitDruckDialog(tag_pi* pi) {
    const int ergebnis = KvAnsicht::OnInitDruckDialog(pi);
    JgJTurnierDok* dok = GetJgJ();
    if (!pi || !pi->m_pDruckDialog || !dok) return ergebnis;
    KvCommonPrint* dialog = pi->m_pDruckDialog;
    dialog->SetMaxPage(dok->GetAnzahlRunden());
    dialog->SetToPage(dok->GetAnzahlRunden(), 0);
    dialog->SetFromPage(1, 0);
    return ergebnis;
}

int JgjPhasenAnsicht::OnStartDrucken(ZeichenDC*, tag_pi* pi) {
    JgJTurnierDok* dok = GetJgJ();
    if (!dok || !pi) return 0;
    if (KvCommonPrint* dialog = pi->m_pDruckDialog) {
        if (IsSeitenAnsicht()) {
            dialog->SetFromPage(1, 0);
            dialog->SetToPage(dok->GetAnzahlRunden(), 0);
            dialog->SetMaxPage(dok->GetAnzahlRunden());
        } else if (dialog->GetFlags() & PD_SELECTION) {
            dialog->SetFromPage(dok->GetAktuelleRunde() + 1, 0);
            dialog->SetToPage(dok->GetAktuelleRunde() + 1, 0);
            // Die Druckschleife zählt die Seiten einer Auswahl ab der laufenden Seite: sie ist der Spieltag.
            pi->SetCurrentPage(static_cast<unsigned>(dok->GetAktuelleRunde() + 1));
        }
    }
    pi->SetDokumentName(L"Runde JGJ");
    return 1;
}

int JgjPhasenAnsicht::OnDrucken(ZeichenDC* dc, tag_pi* pi) {
    JgJTurnierDok* dok = GetJgJ();
    if (!dok || !dc || !pi) return 0;
    const int seite = static_cast<int>(pi->GetCurrentPage());
    RECT bereich{};
    GetDruckBereich(dc, &bereich);
    Gdiplus::Graphics g(static_cast<HDC>(*dc));
    g.SetPageUnit(Gdiplus::UnitPixel);
    const int dpiX = dc->GetDeviceCaps(LOGPIXELSX) > 0 ? dc->GetDeviceCaps(LOGPIXELSX) : 96;
    const int dpiY = dc->GetDeviceCaps(LOGPIXELSY) > 0 ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
    // Gezeichnet wird in Einheiten von 1/96 Zoll; in der Seitenansicht sind das schon Bildschirmpixel.
    const float aufloesung = IsSeitenAnsicht() ? g.GetDpiX() : 96.0f;
    const float a = static_cast<float>(bereich.right) * aufloesung / static_cast<float>(dpiX);
    if (!IsSeitenAnsicht()) g.ScaleTransform(dpiX / 96.0f, dpiY / 96.0f);

    Gdiplus::FontFamily times(L"Times New Roman");
    std::unique_ptr<Gdiplus::FontFamily> ersatz;
    const Gdiplus::FontFamily* familie = &times;
    if (!times.IsAvailable()) {
        ersatz.reset(Gdiplus::FontFamily::GenericSerif()->Clone());
        familie = ersatz.get();
    }
    // 12 Punkt bei 96 dpi: die Schrift wächst mit der Umrechnung wie alles andere.
    Gdiplus::Font schrift(familie, 16.0f, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    Gdiplus::SolidBrush schwarz(Gdiplus::Color(0xFF000000));
    auto schreibe = [&](const KvStringW& text, Gdiplus::RectF r, Gdiplus::StringAlignment waagrecht) {
        Gdiplus::StringFormat format;
        format.SetAlignment(waagrecht);
        if (text.getCount()) g.DrawString(text, static_cast<int>(text.getCount()), &schrift, r, &format, &schwarz);
    };

    KvStringW titel;
    titel.Format(L"Runde %d/%d", seite, dok->GetAnzahlRunden());
    schreibe(titel, Gdiplus::RectF(a * 0.5f - 30, 10, 100, 16), Gdiplus::StringAlignmentNear);
    const int k = dok->GetPartienProRunde();
    for (int j = 0; j < k; ++j) {
        Partie* p = dok->GetPartie((seite - 1) * k + j);
        if (!p) continue;
        const float v = 50.0f + 25.0f * static_cast<float>(j);
        KvStringW datum;
        datum.Format(L"%02d.%02d.%04d", p->Anstoss.tm_mday, p->Anstoss.tm_mon, p->Anstoss.tm_year);
        schreibe(datum, Gdiplus::RectF(10, v, 85, 20), Gdiplus::StringAlignmentNear);
        if (p->Heim) schreibe(p->Heim->Name, Gdiplus::RectF(95, v, 210, 20), Gdiplus::StringAlignmentNear);
        schreibe(KvStringW(L"gegen"), Gdiplus::RectF(310, v, 210, 20), Gdiplus::StringAlignmentNear);
        if (p->Gast) schreibe(p->Gast->Name, Gdiplus::RectF(360, v, 210, 20), Gdiplus::StringAlignmentFar);
        KvStringW ergebnis;
        if (p->Fertig)
            ergebnis.Format(L"%.2d:%.2d", p->ToreHeim, p->ToreGast);
        else
            ergebnis = L"--:--";
        schreibe(ergebnis, Gdiplus::RectF(575, v, 210, 20), Gdiplus::StringAlignmentNear);
    }
    return 1;
}
