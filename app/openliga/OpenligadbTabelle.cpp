/*
 * Runs a standings window from opening to destruction. Oeffne hands a computed table to a new
 * window and registers it with the plan; each change report then recomputes that table and
 * repaints. Painting first draws the title and column heads shifted by the scroll position, cuts
 * them out of the clip and then draws the rows in content coordinates. Logos found in the store
 * while painting are collected in m_Gefunden and handed to the plan by a posted message, since
 * writing them at once would recompute the table in the middle of the drawing loop.
 */
#include "app/openliga/OpenligadbTabelle.h"

#include "app/shell/store/TeilnehmerSpeicher.h"
#include "app/shell/views/TextZeichnen.h"
#include "app/shell/views/Zeichenvorrat.h"

#include "gantrel/base/MemZeichenDC.h"

#include <new>

namespace {

// Slot numbers for GetPinsel and GetSchrift; they must agree with the slots of the Zeichenvorrat.
enum Pinsel { PinselText = 4, PinselGrund = 5, PinselTitel = 13, PinselKopf = 14 };
enum Schrift { SchriftNormal = 1, SchriftTitel = 5 };

// The title ends at 40 and the column heads add 24, which gives 64. The first row starts at 70,
// just below.
constexpr int KopfHoehe = 64;
// Column s starts at 340 + 35 * s, so the last one (s = 7) spans 585 to 620 and fits into the
// scroll range of 630.
constexpr int WerteLinks = 340;
constexpr int WerteBreite = 35;
// The order must match Tabellenreihe's Zaehler, because heads and values are drawn with the same
// index s.
constexpr const wchar_t* Spalten[Tabellenreihe::AnzahlSpalten] = {L"SP", L"G",  L"U",  L"V",
                                                                  L"T+", L"T-", L"TD", L"P"};

void Schreibe(Gdiplus::Graphics& g, const wchar_t* text, const Gdiplus::Font* schrift,
              const Gdiplus::RectF& r, Gdiplus::StringAlignment waagrecht) {
    const Gdiplus::Brush* pinsel = Zeichenvorrat::Get()->GetPinsel(PinselText);
    if (!schrift || !pinsel || !text || !*text) return;
    Gdiplus::StringFormat format;
    format.SetAlignment(waagrecht);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    // Der gemeinsame Textweg (GDI, wo es geht): jede Zelle über GDI+ kostete ein Vielfaches.
    textbild::Zeichne(g, text, -1, schrift, r, format, pinsel);
}

} // namespace

OpenligadbTabelle::~OpenligadbTabelle() = default;

OpenligadbTabelle* OpenligadbTabelle::Oeffne(OpenligaDok& dok, OpenligaTabelle tabelle,
                                             const KvStringW& ueberschrift, HWND plan) {
    if (tabelle.Reihen.empty()) return nullptr;
    // Until release() the unique_ptr owns the object, so a failed Create deletes it on return.
    std::unique_ptr<OpenligadbTabelle> neu(new (std::nothrow) OpenligadbTabelle());
    if (!neu || !neu->Create(L"KOAnsicht", 0, L"Tabelle", WS_OVERLAPPEDWINDOW, 0, 0, Breite, Hoehe, nullptr,
                             nullptr))
        return nullptr;
    // Ab hier gehört das Objekt seinem Fenster.
    OpenligadbTabelle* fenster = neu.release();
    fenster->GehoertFenster();
    // Counted before the move, which may leave the parameter's rows empty.
    const int zeilen = static_cast<int>(tabelle.Reihen.size());
    fenster->m_Tabelle = std::move(tabelle);
    fenster->m_pDok = &dok;
    fenster->Beobachte(&dok);
    fenster->m_Ueberschrift = ueberschrift;
    // 50 pixels per row plus 80 for the head and margin. With 18 teams that is 980, and the last
    // row ends at 70 + 17 * 50 + 48 = 968.
    fenster->SetClientRange(630, zeilen * 50 + 80);
    fenster->m_hPlan = plan;
    // Shown last, so the first paint already finds the table, heading and scroll range in place.
    fenster->ShowWindow(SW_SHOWNORMAL);
    return fenster;
}

void OpenligadbTabelle::DokumentGeaendert(unsigned /*was*/) {
    // Either one missing means there is no plan left to compute from, so the table keeps its last
    // state.
    if (!m_pDok || !GetBeobachtet()) return;
    // Der Bereich bleibt; die Zahl der Zeilen einer Gruppe bleibt, solange ihr Spieltag dieselben Teams hat.
    m_pDok->RechneTabelle(m_Tabelle);
    if (!m_hWnd || !::IsWindow(m_hWnd)) return;
    // The row count may have changed, so the range is set before repainting. UpdateWindow then
    // paints within this call, before the report returns to the document.
    SetClientRange(630, static_cast<int>(m_Tabelle.Reihen.size()) * 50 + 80);
    InvalidateRect(nullptr, TRUE);
    UpdateWindow();
}

void OpenligadbTabelle::OnDestroy() {
    // Observation ends first, so no change report can reach the window while it is being taken
    // down.
    Beobachte(nullptr);
    m_pDok = nullptr;
    // The plan window may already be gone, hence the check. SendMessage waits for the plan's
    // handler, so that runs while this object still exists.
    if (m_hPlan && ::IsWindow(m_hPlan))
        ::SendMessageW(m_hPlan, WM_PARENTNOTIFY, MAKEWPARAM(WM_DESTROY, 0), reinterpret_cast<LPARAM>(m_hWnd.Get()));
    m_hPlan = nullptr;
    m_Tabelle = OpenligaTabelle();
    KvAnsicht::OnDestroy();
}

int OpenligadbTabelle::ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion,
                                    RECT* rollen, RECT* clip) {
    // Titel und Spaltenköpfe stehen fest: ein verschobenes Bild träfe sie, darum alles neu.
    InvalidateRect(nullptr, FALSE);
    return KvAnsicht::ScrollWindow(dx, dy, merkmale, update, updateRegion, rollen, clip);
}

// Returning 1 tells Windows that the background is done. WM_Paint fills the whole client area in
// its memory DC, and erasing beforehand would only flicker.
long long OpenligadbTabelle::OnEraseBkGnd(HDC) {
    return 1;
}

// Draws a team's logo at client coordinates. If the team's own list is unknown, the store is asked
// by name; a hit is written into the table's copy, so later paints skip the store until the table
// is recomputed, and is noted for the plan.
void OpenligadbTabelle::ZeichneLogo(HDC dc, Teilnehmer& tln, int x, int y) {
    Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    int liste = vorrat->FindeImageListe(tln.ImageListName);
    if (liste < 0) {
        KvStringW name;
        int icon = -1, listenIndex = -1;
        if (!vorrat->GetSpeicher().HoleTeilnehmerIcon(tln.Name, name, icon, listenIndex)) return;
        liste = vorrat->FindeImageListe(name);
        if (liste < 0 || icon < 0 || icon >= vorrat->GetAnzahlIcons(liste)) return;
        tln.ImageListName = name;
        tln.IndexIcon = icon;
        // Die Teams der Tabelle sind Kopien in der Folge des Plans.
        const long long team = &tln - m_Tabelle.Teams.data();
        if (team >= 0 && team < static_cast<long long>(m_Tabelle.Teams.size()))
            m_Gefunden.push_back({static_cast<int>(team), tln.Name, name, icon});
    }
    // Also covers a team whose own list was found at once but whose index does not fit it.
    if (tln.IndexIcon < 0 || tln.IndexIcon >= vorrat->GetAnzahlIcons(liste)) return;
    vorrat->ZeichneIcon(liste, tln.IndexIcon, dc, x, y);
}

long long OpenligadbTabelle::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    if (!vorrat) return 0;
    const KvRect client = GetClientRect();
    const int w = client.right, sx = GetScrollPosx(), sy = GetScrollPosy();
    RECT sichtbar{0, 0, client.right, client.bottom};
    MemZeichenDC mem(&dc, sichtbar);
    Gdiplus::Graphics g(static_cast<HDC>(mem));
    g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    // From here GDI+ works in content coordinates. Adding t = sy cancels the vertical shift for
    // the fixed parts: at sy = 120 the title lies at 130 in content and at 10 in the window.
    g.TranslateTransform(static_cast<float>(-sx), static_cast<float>(-sy));
    const float t = static_cast<float>(sy);
    if (Gdiplus::Brush* grund = vorrat->GetPinsel(PinselGrund))
        g.FillRectangle(grund, static_cast<float>(sx), t, static_cast<float>(w),
                        static_cast<float>(client.bottom));
    const Gdiplus::Font* normal = vorrat->GetSchrift(SchriftNormal);
    if (Gdiplus::Brush* titel = vorrat->GetPinsel(PinselTitel))
        g.FillRectangle(titel, w / 2.0f - 110, t + 10, 220.0f, 30.0f);
    Schreibe(g, m_Ueberschrift.getData(), vorrat->GetSchrift(SchriftTitel),
             Gdiplus::RectF(w / 2.0f - 110, t + 10, 220, 30), Gdiplus::StringAlignmentCenter);
    if (Gdiplus::Brush* kopf = vorrat->GetPinsel(PinselKopf))
        g.FillRectangle(kopf, 0.0f, t + 40, static_cast<float>(w), 24.0f);
    Schreibe(g, L"Pl.", normal, Gdiplus::RectF(10, t + 40, 30, 24), Gdiplus::StringAlignmentNear);
    Schreibe(g, L"Name", normal, Gdiplus::RectF(40, t + 40, 200, 24), Gdiplus::StringAlignmentNear);
    // The heads add t but not sx: they stay put vertically and move sideways with their columns.
    for (int s = 0; s < Tabellenreihe::AnzahlSpalten; ++s)
        Schreibe(g, Spalten[s], normal,
                 Gdiplus::RectF(static_cast<float>(WerteLinks + WerteBreite * s), t + 40, WerteBreite, 24),
                 Gdiplus::StringAlignmentCenter);

    // Gerollte Zeilen gehen unter Titel und Spaltenköpfen durch.
    g.ExcludeClip(Gdiplus::RectF(static_cast<float>(sx), t, static_cast<float>(w), KopfHoehe));
    ::ExcludeClipRect(mem, 0, 0, w, KopfHoehe);
    SIZE bereich{};
    GetClientRange(&bereich);
    // Rows span the wider of window and scroll range, so the stripes leave no gap on the right in
    // either case.
    const float b = static_cast<float>(w > bereich.cx ? w : bereich.cx);
    for (size_t k = 0; k < m_Tabelle.Reihen.size(); ++k) {
        Tabellenreihe& r = m_Tabelle.Reihen[k];
        // Row k starts at 70 + 50 * k and is 48 high, which leaves a 2-pixel gap: row 2 covers 170
        // to 218.
        const float oben = 70.0f + 50.0f * static_cast<float>(k);
        Gdiplus::SolidBrush zeile(Gdiplus::Color(k % 2 == 0 ? 0xFFBEBEBE : 0xFFA0A0A0));
        g.FillRectangle(&zeile, 0.0f, oben, b, 48.0f);
        KvStringW text;
        text.Format(L"%d", r.Platz);
        Schreibe(g, text, normal, Gdiplus::RectF(10, oben, 30, 48), Gdiplus::StringAlignmentNear);
        if (!r.Tln) continue;
        // GDI+ refuses calls on g between GetHDC and ReleaseHDC, so the DC is released before the
        // next text. The GDI+ shift does not apply to GDI drawing, hence the subtracted sx and sy.
        HDC logo = g.GetHDC();
        ZeichneLogo(logo, *r.Tln, 40 - sx, static_cast<int>(oben) + 12 - sy);
        g.ReleaseHDC(logo);
        Schreibe(g, r.Tln->Name.getData(), normal, Gdiplus::RectF(65, oben, 275, 48),
                 Gdiplus::StringAlignmentNear);
        for (int s = 0; s < Tabellenreihe::AnzahlSpalten; ++s) {
            text.Format(L"%d", r.Tln->Zaehler[s]);
            Schreibe(g, text, normal,
                     Gdiplus::RectF(static_cast<float>(WerteLinks + WerteBreite * s), oben, WerteBreite, 48),
                     Gdiplus::StringAlignmentCenter);
        }
    }
    // Posted, not sent, so it is handled after this paint. If several paints post before that, the
    // first message empties the list and the others find nothing.
    if (!m_Gefunden.empty()) PostMessageW(NachrichtLogos, 0, 0);
    return 0;
}

long long OpenligadbTabelle::WndProc(unsigned int message, unsigned long long wParam, long long lParam) {
    if (message == NachrichtLogos) {
        UebernimmGefundeneLogos();
        return 0;
    }
    return KvAnsicht::WndProc(message, wParam, lParam);
}

void OpenligadbTabelle::UebernimmGefundeneLogos() {
    std::vector<GefundenesLogo> gefunden;
    // The loop runs over a local list because SetzeLogo reports a change, which repaints this
    // window at once and may add entries to m_Gefunden. Iterating over the member would then be
    // invalid.
    gefunden.swap(m_Gefunden);
    if (!m_pDok || !GetBeobachtet()) return;
    Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    for (const GefundenesLogo& g : gefunden) {
        // Was sich seit dem Zeichnen änderte (umbenannt, ein Logo zugewiesen), bleibt.
        Teilnehmer* team = m_pDok->GetTeam(g.team);
        if (!team || !(team->Name == g.name) || (vorrat && vorrat->FindeImageListe(team->ImageListName) >= 0))
            continue;
        m_pDok->SetzeLogo(team, g.liste, g.icon);
    }
}
