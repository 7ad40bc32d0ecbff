/*
 * Opens a window that owns itself and paints tables from its own copies. Oeffne moves the copies
 * in, creates the window and hands the object over to it; each WM_Paint then builds a fresh
 * TabellenInhalt and passes it to Male. Male is static and takes any scrolling view, so
 * IndividuelleAnsicht paints through it as well.
 */
#include "app/modes/freeform/IndividuellTabelle.h"

#include "gantrel/base/MemZeichenDC.h"

#include <memory>
#include <new>
#include <utility>

individuellbild::TabellenInhalt IndividuellTabelle::InhaltVon(const IndividuellesTurnierDok& dok,
                                                              const std::vector<Teilnehmer>& tln,
                                                              const std::vector<IndividuelleTabelle>& tabellen) {
    individuellbild::TabellenInhalt inhalt;
    inhalt.Modus = dok.GetTabellenModus();
    inhalt.Einheit = dok.GetEinheit();
    // Only pointers are stored, and the lambda below captures tln by reference: both vectors must
    // outlive the returned content and must not be rebuilt while it is in use.
    for (const IndividuelleTabelle& t : tabellen) inhalt.Tabellen.push_back(&t);
    inhalt.TeilnehmerVon = [&tln](const KvStringW& name) -> const Teilnehmer* {
        for (const Teilnehmer& t : tln)
            if (t.Name == name) return &t;
        return nullptr;
    };
    inhalt.Legende = &dok.GetLegende();
    return inhalt;
}

individuellbild::TabellenInhalt IndividuellTabelle::Inhalt() const {
    if (!m_pDok) {
        individuellbild::TabellenInhalt leer;
        // Without a document, mode -1 makes Male stop before it touches the legend or any table.
        leer.Modus = -1;
        return leer;
    }
    return InhaltVon(*m_pDok, m_Tln, m_Tabellen);
}

HWND IndividuellTabelle::Oeffne(const IndividuellesTurnierDok& dok, std::vector<Teilnehmer> tln,
                                std::vector<IndividuelleTabelle> tabellen, SIZE bereich) {
    // The unique_ptr holds the object until the window exists; if Create fails, it deletes the
    // object on return.
    std::unique_ptr<IndividuellTabelle> neu(new (std::nothrow) IndividuellTabelle());
    if (!neu) return nullptr;
    neu->m_pDok = &dok;
    neu->m_Tln = std::move(tln);
    neu->m_Tabellen = std::move(tabellen);
    if (!neu->Create(L"ZiDezedirAnsicht", 0, Titel, WS_VISIBLE | WS_OVERLAPPEDWINDOW, 600, 10,
                     static_cast<int>(bereich.cx) + 40, 600, nullptr, nullptr))
        return nullptr;
    // Ab hier gehört das Objekt seinem Fenster.
    IndividuellTabelle* fenster = neu.release();
    fenster->GehoertFenster();
    // The range is set before the first painting, because Male reads it for the drawing width.
    fenster->SetClientRange(&bereich);
    fenster->InvalidateRect(nullptr, TRUE);
    fenster->UpdateWindow();
    return *fenster;
}

int IndividuellTabelle::ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion,
                                     RECT* rollen, RECT* clip) {
    // The whole area is redrawn, not just the strip uncovered by scrolling.
    InvalidateRect(nullptr, TRUE);
    KvAnsicht::ScrollWindow(dx, dy, merkmale | SW_SCROLLCHILDREN, update, updateRegion, rollen, clip);
    return 2;
}

void IndividuellTabelle::Male(KvAnsicht& fenster, HWND hwnd, const individuellbild::TabellenInhalt& inhalt) {
    PaintDC dc(hwnd);
    // Ohne Tabellen (Modus 3) bleibt es bei der bestätigten Zeichenanforderung.
    if (inhalt.Modus < 0 || inhalt.Modus > 2) return;
    const KvRect client = fenster.GetClientRect();
    SIZE bereich{};
    fenster.GetClientRange(&bereich);
    // Destruction runs in reverse order: g ends first, then the buffer, then the paint DC. Keep
    // the declarations in this order, since each one works on the one before.
    MemZeichenDC puffer(&dc, RECT{0, 0, client.Breite(), client.Hoehe()});
    Gdiplus::Graphics g(static_cast<HDC>(puffer));
    g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    const int sx = fenster.GetScrollPosx(), sy = fenster.GetScrollPosy();
    g.TranslateTransform(static_cast<float>(-sx), static_cast<float>(-sy));
    // The larger of window and content width: a range of 600 gives 800 in a window 800 wide, but
    // stays 600 in one 500 wide.
    const int w = client.Breite() > bereich.cx ? client.Breite() : static_cast<int>(bereich.cx);
    individuellbild::ZeichneTabellen(g, inhalt, sx, sy, client.Breite(), client.Hoehe(), w);
}

long long IndividuellTabelle::WM_Paint(HWND hwnd) {
    Male(*this, hwnd, Inhalt());
    return 0;
}
