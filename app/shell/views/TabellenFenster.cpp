/*
 * Opens and paints windows that each show one table from their own copies of the data. Oeffne
 * creates a window, hands it the copies and puts it in the caller's list, which owns the object.
 * Once a window is closed, OnDestroy frees the data, but the object stays in the list until the
 * next Oeffne or SchliesseAlle. Painting goes through a memory buffer to tabellenbild::Zeichne.
 */
#include "app/shell/views/TabellenFenster.h"

#include "app/shell/views/TabellenBild.h"

#include "gantrel/base/MemZeichenDC.h"

#include <new>
#include <utility>

TabellenFenster* TabellenFenster::Oeffne(Liste& fenster, KvDokument* dok, const Rahmen& rahmen,
                               std::unique_ptr<Teilnehmer[]> tln, std::unique_ptr<Tabellenreihe[]> reihen,
                               int anzahl, int tabellenTyp, decltype(tabellenbild::Inhalt::EigenerKopf) kopf,
                               decltype(tabellenbild::Inhalt::EigeneWerte) werte) {
    // Geschlossene Fenster von früher gehen jetzt.
    std::erase_if(fenster, [](const std::unique_ptr<TabellenFenster>& t) { return !*t; });
    // A failure here or in Create returns null, and the copies passed in are freed with their
    // unique_ptrs.
    std::unique_ptr<TabellenFenster> neu(new (std::nothrow) TabellenFenster);
    if (!neu) return nullptr;
    neu->SetDokument(dok);
    if (!neu->Create(L"ZiDezedirAnsicht", 0, rahmen.titel, WS_OVERLAPPEDWINDOW | WS_VISIBLE, rahmen.x,
                     rahmen.y, rahmen.breite, rahmen.hoehe, nullptr, nullptr))
        return nullptr;
    // 50 per row plus 120, so ten rows give a scroll height of 620.
    neu->SetClientRange(rahmen.inhaltBreite, anzahl * 50 + 120);
    neu->UebernehmeDaten(std::move(tln), std::move(reihen), anzahl, tabellenTyp, KvStringW(L""));
    neu->SetzeSpalten(kopf, werte);
    neu->InvalidateRect(nullptr, TRUE);
    neu->UpdateWindow();
    fenster.push_back(std::move(neu));
    return fenster.back().get();
}

std::vector<TabellenFenster*> TabellenFenster::Offene(const Liste& fenster) {
    std::vector<TabellenFenster*> offen;
    for (const auto& t : fenster)
        if (*t) offen.push_back(t.get());
    return offen;
}

void TabellenFenster::SchliesseAlle(Liste& fenster) {
    // Destroying first lets OnDestroy run while the object still exists; clear then deletes it.
    for (auto& t : fenster)
        if (*t && ::IsWindow(*t)) t->DestroyWindow();
    fenster.clear();
}

TabellenFenster::~TabellenFenster() {
    LoescheDaten();
}

void TabellenFenster::UebernehmeDaten(std::unique_ptr<Teilnehmer[]> tln, std::unique_ptr<Tabellenreihe[]> reihen,
                                 int anzahl, int tabellenTyp, const KvStringW& einheit) {
    m_Tln = std::move(tln);
    m_Reihen = std::move(reihen);
    m_Anzahl = anzahl;
    m_TabellenTyp = tabellenTyp;
    m_Einheit = einheit;
}

void TabellenFenster::LoescheDaten() {
    // The rows point into the participants and therefore go first.
    m_Reihen.reset();
    m_Tln.reset();
    m_Anzahl = 0;
}

void TabellenFenster::OnDestroy() {
    LoescheDaten();
    KvAnsicht::OnDestroy();
}

int TabellenFenster::ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion,
                             RECT* rollen, RECT* clip) {
    // The header stays fixed while the rows move, so the whole window must be redrawn, not just
    // the strip scrolled in.
    InvalidateRect(nullptr, TRUE);
    KvAnsicht::ScrollWindow(dx, dy, merkmale | SW_SCROLLCHILDREN, update, updateRegion, rollen, clip);
    return 2;
}

long long TabellenFenster::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    if (!GetDokument() || !m_Tln || !m_Reihen) return 0;
    const KvRect client = GetClientRect();
    const int breite = client.Breite();
    const int hoehe = client.Hoehe();
    SIZE bereich{};
    GetClientRange(&bereich);
    MemZeichenDC puffer(&dc, RECT{0, 0, breite, hoehe});
    Gdiplus::Graphics g(static_cast<HDC>(puffer));
    const int sy = GetScrollPosy();
    // From here on drawing uses content coordinates: with sy at 120, a row at 170 appears 50 below
    // the top edge.
    g.TranslateTransform(static_cast<float>(-GetScrollPosx()), static_cast<float>(-sy));
    tabellenbild::Inhalt inhalt;
    inhalt.Reihen = m_Reihen.get();
    inhalt.Anzahl = m_Anzahl;
    inhalt.TabellenTyp = m_TabellenTyp;
    inhalt.Einheit = m_Einheit;
    inhalt.EigenerKopf = m_Kopf;
    inhalt.EigeneWerte = m_Werte;
    const int w = breite > bereich.cx ? breite : static_cast<int>(bereich.cx);
    tabellenbild::Zeichne(g, inhalt, breite, hoehe, w, sy, true);
    return 0;
}
