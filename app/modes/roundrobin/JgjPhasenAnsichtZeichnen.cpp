// Zeichnen und Drucken des Rundenplans. Gezeichnet wird mit GDI+ in einen Speicher-DC über dem sichtbaren
// Teil; die Symbole der Bilderlisten gehen über GDI in denselben DC. Beim Zeichnen entstehen auch die
// Kästen der Torknöpfe und Torzeilen, die die Trefferprüfung liest.
#include "app/modes/roundrobin/JgjPhasenAnsicht.h"

#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/shell/store/TeilnehmerSpeicher.h"
#include "app/shell/views/PlanZeichnen.h"
#include "app/shell/views/SpielZeichnen.h"
#include "app/shell/views/TabellenBild.h"
#include "app/shell/views/Zeichenvorrat.h"

#include "gantrel/base/MemZeichenDC.h"
#include "gantrel/window/KvDruckDialog.h"

using namespace planbild;

// The paint DC is created before the early return because Windows keeps sending WM_PAINT until the
// update region has been validated. The header is painted first and without regard to scrolling;
// the matches follow with the scroll offsets sx and sy.
long long JgjPhasenAnsicht::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    if (!Zeichenvorrat::Get()) return 0;
    const KvRect client = GetClientRect();
    const int sx = GetScrollPosx(), sy = GetScrollPosy();
    Leinwand leinwand(dc, client, sx, sy);
    Gdiplus::Graphics& g = leinwand.G();
    leinwand.Kopfzeile(m_Dok.GetOffenePartien(), m_Dok.GetAnzahlPartien(), 70.0f,
                       Gdiplus::StringAlignmentCenter);
    if (m_Dok.IstOpenligaSyncAktiv())
        leinwand.LiveBild(m_Blinkphase, client.right / 2 - 60, 90, m_Blinkbereich);

    // Must come after the header text and the live image and before the matches: from here on the
    // top 120 pixels are closed to drawing, so a match scrolled upwards cannot paint over the
    // header.
    leinwand.SchliesseKopfAus(KopfHoehe);

    const int k = m_Dok.GetPartienProRunde();
    const int runde = m_Dok.GetAktuelleRunde();
    // The matches lie in the document in blocks of k per round. With k = 4, round index 2 covers
    // matches 8 to 11; if there are only 10 matches, the second bound ends the loop after match 9.
    for (int i = runde * k; i < runde * k + k && i < m_Dok.GetAnzahlPartien(); ++i)
        if (Partie* p = m_Dok.GetPartie(i))
            ZeichneSpiel(g, *p, sx, sy, m_Dok.GetHalbzeit(), m_Dok.GetSpielzeit());
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Drucken: ein Spieltag je Seite

int JgjPhasenAnsicht::OnInitDruckDialog(tag_pi* pi) {
    // The base class goes first so that the page range set below has the last word; its result is
    // passed on unchanged, even when there is no dialog to fill.
    const int ergebnis = KvAnsicht::OnInitDruckDialog(pi);
    if (!pi || !pi->m_pDruckDialog) return ergebnis;
    KvCommonPrint* dialog = pi->m_pDruckDialog;
    dialog->SetMaxPage(m_Dok.GetAnzahlRunden());
    dialog->SetToPage(m_Dok.GetAnzahlRunden(), 0);
    dialog->SetFromPage(1, 0);
    return ergebnis;
}

int JgjPhasenAnsicht::OnStartDrucken(ZeichenDC*, tag_pi* pi) {
    if (!pi) return 0;
    // The preview always covers all rounds, and a selection means the round currently shown. In
    // the remaining case the range chosen in the dialog stays untouched.
    if (KvCommonPrint* dialog = pi->m_pDruckDialog) {
        if (IsSeitenAnsicht()) {
            dialog->SetFromPage(1, 0);
            dialog->SetToPage(m_Dok.GetAnzahlRunden(), 0);
            dialog->SetMaxPage(m_Dok.GetAnzahlRunden());
        } else if (dialog->GetFlags() & PD_SELECTION) {
            // Round indices start at 0, pages at 1: round index 4 is printed as page 5.
            dialog->SetFromPage(m_Dok.GetAktuelleRunde() + 1, 0);
            dialog->SetToPage(m_Dok.GetAktuelleRunde() + 1, 0);
            // Die Druckschleife zählt die Seiten einer Auswahl ab der laufenden Seite: sie ist der Spieltag.
            pi->SetCurrentPage(static_cast<unsigned>(m_Dok.GetAktuelleRunde() + 1));
        }
    }
    pi->SetDokumentName(L"Runde JGJ");
    return 1;
}

// The page number alone decides which round is printed, so the round shown on screen does not
// matter here. All positions below are in units of 1/96 inch.
int JgjPhasenAnsicht::OnDrucken(ZeichenDC* dc, tag_pi* pi) {
    if (!dc || !pi) return 0;
    const int seite = static_cast<int>(pi->GetCurrentPage());
    RECT bereich{};
    GetDruckBereich(dc, &bereich);
    Gdiplus::Graphics g(static_cast<HDC>(*dc));
    // The default unit of GDI+ is 1/100 inch on printers; with pixels as the unit, the scaling
    // below is the only conversion.
    g.SetPageUnit(Gdiplus::UnitPixel);
    // A device that reports no resolution counts as 96 dpi, which also keeps the division for the
    // page width away from zero.
    const int dpiX = dc->GetDeviceCaps(LOGPIXELSX) > 0 ? dc->GetDeviceCaps(LOGPIXELSX) : 96;
    const int dpiY = dc->GetDeviceCaps(LOGPIXELSY) > 0 ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
    // Gezeichnet wird in Einheiten von 1/96 Zoll; in der Seitenansicht sind das schon Bildschirmpixel.
    const float aufloesung = IsSeitenAnsicht() ? g.GetDpiX() : 96.0f;
    // Page width in drawing units, needed only to centre the title: 4960 device pixels at 600 dpi
    // give 4960 * 96 / 600 = 793.6.
    const float a = static_cast<float>(bereich.right) * aufloesung / static_cast<float>(dpiX);
    // At 600 dpi the factor is 6.25, so a row at y = 100 lands on device pixel 625.
    if (!IsSeitenAnsicht()) g.ScaleTransform(dpiX / 96.0f, dpiY / 96.0f);

    Gdiplus::FontFamily times(L"Times New Roman");
    std::unique_ptr<Gdiplus::FontFamily> ersatz;
    const Gdiplus::FontFamily* familie = &times;
    if (!times.IsAvailable()) {
        // GenericSerif returns an object shared by GDI+ that must not be deleted; the clone
        // belongs to the unique_ptr.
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
    titel.Format(L"Runde %d/%d", seite, m_Dok.GetAnzahlRunden());
    schreibe(titel, Gdiplus::RectF(a * 0.5f - 30, 10, 100, 16), Gdiplus::StringAlignmentNear);
    const int k = m_Dok.GetPartienProRunde();
    for (int j = 0; j < k; ++j) {
        // Page 3 with k = 4 starts at match 8. A missing match leaves its row blank, since the
        // height depends on j and the rows below do not move up.
        Partie* p = m_Dok.GetPartie((seite - 1) * k + j);
        if (!p) continue;
        const float v = 50.0f + 25.0f * static_cast<float>(j);
        KvStringW datum;
        datum.Format(L"%02d.%02d.%04d", p->Anstoss.tm_mday, p->Anstoss.tm_mon, p->Anstoss.tm_year);
        schreibe(datum, Gdiplus::RectF(10, v, 85, 20), Gdiplus::StringAlignmentNear);
        if (p->Heim) schreibe(p->Heim->Name, Gdiplus::RectF(95, v, 210, 20), Gdiplus::StringAlignmentNear);
        schreibe(KvStringW(L"gegen"), Gdiplus::RectF(310, v, 210, 20), Gdiplus::StringAlignmentNear);
        // Right-aligned, so the name ends at 570, just before the result column at 575. Its
        // rectangle overlaps that of "gegen", which is left-aligned; the two stay apart as long as
        // the name is short enough.
        if (p->Gast) schreibe(p->Gast->Name, Gdiplus::RectF(360, v, 210, 20), Gdiplus::StringAlignmentFar);
        KvStringW ergebnis;
        // The precision pads with zeros, so 3:1 prints as 03:01. Goals already entered in an
        // unfinished match do not appear.
        if (p->Fertig)
            ergebnis.Format(L"%.2d:%.2d", p->ToreHeim, p->ToreGast);
        else
            ergebnis = L"--:--";
        schreibe(ergebnis, Gdiplus::RectF(575, v, 210, 20), Gdiplus::StringAlignmentNear);
    }
    return 1;
}
