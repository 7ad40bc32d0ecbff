/*
 * Lists the finished matches of a knockout tree in a scrolling window and prints the same list in
 * pages. The screen reads the document afresh on each paint, while printing works on a copy:
 * OnStartDrucken fills m_Druck and sets the page count, OnDrucken draws one page from it, and
 * OnEndDrucken empties it. The scroll range depends on the number of finished matches, so
 * Aktualisiere has to run when that number changes. When the window is destroyed, it tells the
 * tree's window, which holds the list object.
 */
#include "app/modes/knockout/KOErgebnisse.h"

#include "app/modes/knockout/KOSpielKasten.h"
#include "app/resources/KOAnsichtenIds.h"
#include "app/shell/views/DruckHilfe.h"
#include "app/shell/views/Zeichenvorrat.h"

#include "gantrel/base/MemZeichenDC.h"
#include "gantrel/window/KvDruckDialog.h"

namespace {

enum Pinsel { PinselListe = 6, PinselHell = 9 };
enum Schrift { SchriftZeile = 1, SchriftKopf = 5 };

using Gdiplus::RectF;
using Gdiplus::StringAlignmentCenter;

// Width of the list on screen, used both to centre it and for the panel behind the rows.
constexpr float Breite = 650;
// Höhe einer gedruckten Seite in 1/96 Zoll bei Maßstab 1: Titel, Kopf und 54 Zeilen.
constexpr float DruckHoehe = 80 + 20 * KOErgebnisse::ZeilenProSeite + 10;

void Mittig(Gdiplus::Graphics& g, const KvStringW& text, const Gdiplus::Font* schrift, const RectF& r,
            const Gdiplus::Brush* pinsel) {
    kokasten::Schreibe(g, text, schrift, r, StringAlignmentCenter, StringAlignmentCenter, pinsel, true);
}

// The format must contain exactly one placeholder for an int.
KvStringW Zahl(const wchar_t* format, int wert) {
    KvStringW t;
    t.Format(format, wert);
    return t;
}

} // namespace

// Only a reference is kept, so the document must outlive this window.
KOErgebnisse::KOErgebnisse(KOTurnierDok& dok) : m_Dok(dok) {
    SetDokument(&dok);
}

KOErgebnisse::~KOErgebnisse() = default;

// Relies on GetPartie returning a match for every index below GetAnzahlPartien; the painting and
// printing loops do the same.
int KOErgebnisse::ZaehleFertige() const {
    int fertig = 0;
    for (int i = 0; i < m_Dok.GetAnzahlPartien(); ++i)
        if (m_Dok.GetPartie(i)->Fertig) ++fertig;
    return fertig;
}

long long KOErgebnisse::OnCreate(CREATESTRUCTW* /*cs*/) {
    const HINSTANCE modul = ::GetModuleHandleW(nullptr);
    m_pNummer.reset(Gdiplus::Bitmap::FromResource(modul, MAKEINTRESOURCEW(IDB_KO_NUMMER)));
    m_pName.reset(Gdiplus::Bitmap::FromResource(modul, MAKEINTRESOURCEW(IDB_KO_NAME)));
    m_pErgebnis.reset(Gdiplus::Bitmap::FromResource(modul, MAKEINTRESOURCEW(IDB_KO_ERGEBNIS)));
    SetScrollFaktor(SB_VERT, 3, 30);
    // 30 units per row, plus 100 for the title, the column heads and a margin: ten finished
    // matches give 400, and the last row ends at 374.
    SetClientRange(820, 30 * ZaehleFertige() + 100);
    return 1;
}

void KOErgebnisse::OnDestroy() {
    // Windows sends this message by itself only for child windows, so it is sent by hand, with the
    // window handle in lParam as usual. SendMessageW returns only after the tree has handled it,
    // while this object is still inside OnDestroy, so the receiver must not delete the object
    // there. The tree's window may already be gone, hence IsWindow.
    if (m_hBaum && ::IsWindow(m_hBaum))
        ::SendMessageW(m_hBaum, WM_PARENTNOTIFY, MAKEWPARAM(WM_DESTROY, 0), reinterpret_cast<LPARAM>(m_hWnd.Get()));
    m_hBaum = nullptr;
    // The object can live on after its window, so the pictures and print rows are released here
    // and not left to the destructor.
    m_pNummer.reset();
    m_pName.reset();
    m_pErgebnis.reset();
    m_Druck.clear();
    KvAnsicht::OnDestroy();
}

long long KOErgebnisse::OnCommand(int id, int /*code*/, HWND /*steuerelement*/) {
    if (id == ID_KO_DRUCKEN) Drucken();
    return 0;
}

void KOErgebnisse::Aktualisiere() {
    // The range comes first, so that the repaint already uses the new length. UpdateWindow then
    // paints at once instead of waiting for the next paint message.
    SetClientRange(820, 30 * ZaehleFertige() + 100);
    InvalidateRect(nullptr, TRUE);
    UpdateWindow();
}

int KOErgebnisse::ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion,
                               RECT* rollen, RECT* clip) {
    // Marks the whole window as invalid, so that scrolling redraws all of it and not just the
    // strip that came into view.
    InvalidateRect(nullptr, TRUE);
    return KvAnsicht::ScrollWindow(dx, dy, merkmale, update, updateRegion, rollen, clip);
}

long long KOErgebnisse::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    if (!vorrat) return 0;
    const KvRect client = GetClientRect();
    MemZeichenDC mem(&dc, RECT{0, 0, client.right, client.bottom});
    Gdiplus::Graphics g(static_cast<HDC>(mem));
    g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    const float sx = static_cast<float>(GetScrollPosx()), sy = static_cast<float>(GetScrollPosy());
    const float w = static_cast<float>(client.right);
    g.TranslateTransform(-sx, -sy);
    // The rectangle starts at the scroll position, which cancels the shift set above, so the
    // background fills the window wherever it is scrolled to.
    if (Gdiplus::Brush* grund = vorrat->GetPinsel(PinselListe))
        g.FillRectangle(grund, RectF(sx, sy, w, static_cast<float>(client.bottom)));
    const Gdiplus::Brush* hell = vorrat->GetPinsel(PinselHell);
    const Gdiplus::Font* zeile = vorrat->GetSchrift(SchriftZeile);
    Mittig(g, KvStringW(L"Ergebnisse KO Runde"), vorrat->GetSchrift(SchriftKopf), RectF(0, 10, w, 28), hell);
    // Centres the list but keeps at least 30 units on the left: a width of 1000 gives 175, a width
    // of 700 would give 25 and becomes 30.
    float x0 = (w - Breite) / 2;
    if (x0 < 30) x0 = 30;
    Mittig(g, KvStringW(L"Nr."), zeile, RectF(x0, 50, 45, 24), hell);
    Mittig(g, KvStringW(L"1.Mannschaft"), zeile, RectF(x0 + 40, 50, 210, 24), hell);
    Mittig(g, KvStringW(L"2.Mannschaft"), zeile, RectF(x0 + 330, 50, 210, 24), hell);
    Mittig(g, KvStringW(L"T1"), zeile, RectF(x0 + 550, 50, 40, 24), hell);
    Mittig(g, KvStringW(L"T2"), zeile, RectF(x0 + 600, 50, 40, 24), hell);
    const int fertig = ZaehleFertige();
    Gdiplus::SolidBrush tafel(Gdiplus::Color(0x50FAFAFA));
    // Starts 10 above the first row and ends below the last: with three rows it reaches from 70 to
    // 175, and the last row ends at 164. The brush is partly transparent, so the background shows
    // through.
    g.FillRectangle(&tafel, RectF(x0 - 10, 70, Breite, 30.0f * fertig + 15));
    Gdiplus::SolidBrush schwarz(Gdiplus::Color(0xFF00000A));
    int r = 0;
    for (int i = 0; i < m_Dok.GetAnzahlPartien(); ++i) {
        const KOPartie* p = m_Dok.GetPartie(i);
        if (!p->Fertig) continue;
        // r counts only finished matches, so the rows close up while the number stays that of the
        // match: if only matches 2 and 5 are finished, they stand at y = 80 and 110 as "002" and
        // "005".
        const float y = 80.0f + 30 * r++;
        if (m_pNummer) g.DrawImage(m_pNummer.get(), RectF(x0, y, 35, 24));
        Mittig(g, Zahl(L"%03d", i + 1), zeile, RectF(x0, y, 35, 24), &schwarz);
        // The three fields of a row from left to right. If a participant is not set (-1), the
        // field's picture is still drawn and only the text is left out.
        const struct {
            float x, breite;
            KvStringW text;
            bool zeigen;
        } namen[] = {{x0 + 40, 210, m_Dok.GetTeilnehmerName(p->TeilnehmerA), p->TeilnehmerA != -1},
                     {x0 + 260, 60, KvStringW(L"gegen"), true},
                     {x0 + 330, 210, m_Dok.GetTeilnehmerName(p->TeilnehmerB), p->TeilnehmerB != -1}};
        for (const auto& n : namen) {
            if (m_pName) g.DrawImage(m_pName.get(), RectF(n.x, y, n.breite, 24));
            if (n.zeigen) Mittig(g, n.text, zeile, RectF(n.x, y, n.breite, 24), &schwarz);
        }
        for (const auto& [x, tore] : {std::pair<float, int>{x0 + 550, p->ToreA}, {x0 + 600, p->ToreB}}) {
            if (m_pErgebnis) g.DrawImage(m_pErgebnis.get(), RectF(x, y, 40, 24));
            Mittig(g, Zahl(L"%02d", tore), zeile, RectF(x, y, 40, 24), &schwarz);
        }
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Drucken: 54 Zeilen je Seite

int KOErgebnisse::OnStartDrucken(ZeichenDC* /*dc*/, tag_pi* pi) {
    if (!pi) return 0;
    // Names and goals are copied, so the page count and the rows stay the same for the whole
    // print, even if the document changes meanwhile.
    m_Druck.clear();
    for (int i = 0; i < m_Dok.GetAnzahlPartien(); ++i) {
        const KOPartie* p = m_Dok.GetPartie(i);
        if (p->Fertig)
            m_Druck.push_back({i + 1, m_Dok.GetTeilnehmerName(p->TeilnehmerA),
                               m_Dok.GetTeilnehmerName(p->TeilnehmerB), p->TeilnehmerA != -1,
                               p->TeilnehmerB != -1, p->ToreA, p->ToreB});
    }
    const int anzahl = static_cast<int>(m_Druck.size());
    // Rounds up: 54 matches give 107 / 54 = 1 page, 55 give 108 / 54 = 2, and none gives 53 / 54 =
    // 0.
    m_Seiten = (anzahl + ZeilenProSeite - 1) / ZeilenProSeite;
    // Ohne fertiges Spiel gibt es nichts zu drucken.
    if (m_Seiten == 0) return 0;
    // Nur die höchste Seite: den Bereich hat der Benutzer im Dialog schon gewählt.
    if (KvCommonPrint* dialog = pi->m_pDruckDialog) dialog->SetMaxPage(m_Seiten);
    pi->SetDokumentName(L"Ergebnisse KO Runde");
    return 1;
}

int KOErgebnisse::OnEndDrucken(ZeichenDC* /*dc*/, tag_pi* /*pi*/) {
    // A page drawn after this would show only the title and column heads.
    m_Druck.clear();
    return 1;
}

int KOErgebnisse::OnDrucken(ZeichenDC* dc, tag_pi* pi) {
    if (!dc || !pi) return 0;
    const int seite = static_cast<int>(pi->GetCurrentPage());
    RECT flaeche{};
    GetDruckBereich(dc, &flaeche);
    Gdiplus::Graphics g(static_cast<HDC>(*dc));
    const float hoehe = druckhilfe::Richte(g, *dc, flaeche, IsSeitenAnsicht());
    // Neun Zehntel; passt die volle Seite dann nicht auf das Blatt, kleiner, damit keine Zeile fehlt.
    float massstab = 0.9f;
    // A full page is 80 + 20 * 54 + 10 = 1170 high, or 1053 at 0.9. If the sheet offers only 1000,
    // the scale drops to 1000 / 1170, about 0.85. A height of 0 leaves it at 0.9.
    if (hoehe > 0 && DruckHoehe * massstab > hoehe) massstab = hoehe / DruckHoehe;
    g.ScaleTransform(massstab, massstab);
    // Converts device pixels to 1/96 inch: 4960 pixels at 600 dpi give 793.6. If the device
    // reports no resolution, 96 is used, which avoids dividing by zero.
    const float breite = static_cast<float>(flaeche.right) * 96.0f /
                         static_cast<float>(dc->GetDeviceCaps(LOGPIXELSX) > 0 ? dc->GetDeviceCaps(LOGPIXELSX) : 96);
    Gdiplus::SolidBrush schwarz(Gdiplus::Color(0xFF00000A));
    auto kopf = druckhilfe::Schrift(L"Verdana", 18, Gdiplus::FontStyleRegular);
    auto zeile = druckhilfe::Schrift(L"Verdana", 11, Gdiplus::FontStyleRegular);
    // Dividing by the scale undoes the scaling for the width, so the title is centred on the full
    // print width, while the columns keep fixed distances from the left.
    Mittig(g, KvStringW(L"Ergebnisse KO Runde"), kopf.get(), RectF(0, 10, breite / massstab, 25), &schwarz);
    const struct {
        const wchar_t* text;
        float x, w;
    } spalten[] = {{L"Nr.", 10, 45},   {L"1.Mannschaft", 50, 210}, {L"2.Mannschaft", 340, 210},
                   {L"T1", 560, 40},   {L"T2", 610, 40}};
    for (const auto& s : spalten) Mittig(g, KvStringW(s.text), zeile.get(), RectF(s.x, 50, s.w, 24), &schwarz);
    // Pages count from 1, so page 2 starts at index 54.
    const size_t erster = static_cast<size_t>(seite - 1) * ZeilenProSeite;
    // The second condition ends the last page early: with 55 matches, page 2 has a single row.
    for (int z = 0; z < ZeilenProSeite && erster + z < m_Druck.size(); ++z) {
        const DruckZeile& p = m_Druck[erster + z];
        // Rows are 20 apart here instead of 30 as on screen; DruckHoehe counts on the same 20, so
        // both must change together.
        const float y = 80.0f + 20 * z;
        Mittig(g, Zahl(L"%03d", p.Nummer), zeile.get(), RectF(10, y, 35, 24), &schwarz);
        if (p.MitA) Mittig(g, p.NameA, zeile.get(), RectF(50, y, 210, 24), &schwarz);
        Mittig(g, KvStringW(L"gegen"), zeile.get(), RectF(270, y, 60, 24), &schwarz);
        if (p.MitB) Mittig(g, p.NameB, zeile.get(), RectF(340, y, 210, 24), &schwarz);
        Mittig(g, Zahl(L"%02d", p.ToreA), zeile.get(), RectF(560, y, 40, 24), &schwarz);
        Mittig(g, Zahl(L"%02d", p.ToreB), zeile.get(), RectF(610, y, 40, 24), &schwarz);
    }
    return KvAnsicht::OnDrucken(dc, pi);
}
