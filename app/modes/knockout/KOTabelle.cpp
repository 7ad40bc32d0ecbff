/*
 * Shows the ranking as a table, on screen and on paper, through one shared routine. WM_Paint asks
 * Zeichne for all rows shifted by the scroll position, while OnDrucken asks for one page's share.
 * OnStartDrucken must run before OnDrucken, because it works out the rows per page from which each
 * page finds its first row.
 */
#include "app/modes/knockout/KOTabelle.h"

#include "app/modes/knockout/KOTurnierDok.h"
#include "app/resources/KOAnsichtenIds.h"
#include "app/shell/views/DruckHilfe.h"

#include "gantrel/base/MemZeichenDC.h"
#include "gantrel/window/KvDruckDialog.h"

KOTabelle::KOTabelle(KOTurnierDok& dok) : m_Dok(dok) {
    SetDokument(&dok);
}

long long KOTabelle::OnCreate(CREATESTRUCTW* /*cs*/) {
    // Rows begin at 30 and take 20 each, so the 60 covers the heading and leaves 30 free below the
    // last row. Eight participants give a height of 220.
    SetClientRange(500, 20 * m_Dok.GetAnzahlTeilnehmer() + 60);
    return 1;
}

long long KOTabelle::OnCommand(int id, int /*code*/, HWND /*steuerelement*/) {
    if (id == ID_KO_DRUCKEN) Drucken();
    return 0;
}

void KOTabelle::Zeichne(Gdiplus::Graphics& g, int erster, int anzahl) {
    const KOTeilnehmer* rang = m_Dok.GetRangliste();
    if (!rang) return;
    auto normal = druckhilfe::Schrift(L"MS Sans Serif", 12, Gdiplus::FontStyleRegular);
    auto fett = druckhilfe::Schrift(L"MS Sans Serif", 12, Gdiplus::FontStyleBold);
    Gdiplus::SolidBrush schwarz(Gdiplus::Color(0xFF000000));
    Gdiplus::Pen stift(Gdiplus::Color(0xFF000000), 1.5f);
    const KvStringW kopf(L"Platz      Name");
    g.DrawString(kopf, static_cast<int>(kopf.getCount()), fett.get(), Gdiplus::PointF(10, 10), &schwarz);
    // Counts the rows really drawn, which on the last page can be fewer than anzahl; the vertical
    // line ends with them.
    int zeilen = 0;
    for (int e = 0; e < anzahl && erster + e < m_Dok.GetAnzahlTeilnehmer(); ++e, ++zeilen) {
        const KOTeilnehmer& t = rang[erster + e];
        // Counted from the top of the page, not from the first place, so each page starts again at
        // 30.
        const float y = 30.0f + 20 * e;
        KvStringW platz;
        platz.Format(L"%.3d", t.Platzierung);
        g.DrawString(platz, static_cast<int>(platz.getCount()), normal.get(), Gdiplus::PointF(10, y), &schwarz);
        if (t.Name.getCount())
            g.DrawString(t.Name, static_cast<int>(t.Name.getCount()), normal.get(), Gdiplus::PointF(70, y),
                         &schwarz);
        g.DrawLine(&stift, 10.0f, y + 20, 500.0f, y + 20);
    }
    g.DrawLine(&stift, 10.0f, 30.0f, 500.0f, 30.0f);
    g.DrawLine(&stift, 70.0f, 10.0f, 70.0f, 20.0f * zeilen + 30);
}

long long KOTabelle::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    Gdiplus::Graphics g(static_cast<HDC>(dc));
    g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    // Moves the origin against the scroll position, so that Zeichne can work in table coordinates
    // on screen as it does in print.
    g.TranslateTransform(static_cast<float>(-GetScrollPosx()), static_cast<float>(-GetScrollPosy()));
    Zeichne(g, 0, m_Dok.GetAnzahlTeilnehmer());
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Drucken: so viele Plätze je Seite, wie die bedruckbare Höhe fasst

int KOTabelle::OnInitDruckDialog(tag_pi* pi) {
    const int ergebnis = KvAnsicht::OnInitDruckDialog(pi);
    if (pi && pi->m_pDruckDialog) pi->m_pDruckDialog->SetFlags(pi->m_pDruckDialog->GetFlags() | PD_NOSELECTION);
    SetDruckerRaender(KvRect(500, 500, 500, 500));
    return ergebnis;
}

int KOTabelle::OnStartDrucken(ZeichenDC* dc, tag_pi* pi) {
    if (!dc || !pi) return 0;
    RECT flaeche{};
    GetDruckBereich(dc, &flaeche);
    const float hoehe = druckhilfe::HoeheIn96(*dc, flaeche, IsSeitenAnsicht());
    // 30 units go to the heading and 20 stay in reserve. A height of 1000 gives 47 rows.
    m_ZeilenProSeite = static_cast<int>((hoehe - 50) / 20);
    // At least one row, even on a very low page: the number is a divisor below, and OnDrucken
    // refuses to draw with less.
    if (m_ZeilenProSeite < 1) m_ZeilenProSeite = 1;
    // Aufgerundet: eine volle letzte Seite bekommt keine leere hinterher.
    const int n = m_Dok.GetAnzahlTeilnehmer();
    // With 47 rows per page, 128 participants need (128 + 46) / 47 = 3 pages. An empty list still
    // counts as one page.
    m_Seiten = n > 0 ? (n + m_ZeilenProSeite - 1) / m_ZeilenProSeite : 1;
    // Nur die höchste Seite: den Bereich hat der Benutzer im Dialog schon gewählt.
    if (KvCommonPrint* dialog = pi->m_pDruckDialog) dialog->SetMaxPage(m_Seiten);
    pi->SetDokumentName(L"Tabelle KO Runde");
    return KvAnsicht::OnStartDrucken(dc, pi);
}

int KOTabelle::OnDrucken(ZeichenDC* dc, tag_pi* pi) {
    if (!dc || !pi || m_ZeilenProSeite < 1) return 0;
    RECT flaeche{};
    GetDruckBereich(dc, &flaeche);
    Gdiplus::Graphics g(static_cast<HDC>(*dc));
    druckhilfe::Richte(g, *dc, flaeche, IsSeitenAnsicht());
    const int seite = static_cast<int>(pi->GetCurrentPage());
    // Pages count from 1: with 47 rows per page, page 2 starts at index 47, the 48th entry of the
    // ranking.
    Zeichne(g, (seite - 1) * m_ZeilenProSeite, m_ZeilenProSeite);
    return KvAnsicht::OnDrucken(dc, pi);
}
