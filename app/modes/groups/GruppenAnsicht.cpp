/*
 * Shows the group tables in the docked area beside the plan and prints them, followed on request
 * by the single games. On screen, BildInhalt supplies the picture and SetzeBereich its size and
 * scroll steps. Printing runs in a fixed order: OnInitDruckDialog asks whether the games are
 * wanted, OnStartDrucken splits everything into pages and keeps the result in m_Druck, and
 * OnDrucken draws one page at a time from those measures. Group pages come first, game pages after
 * them.
 */
#include "app/modes/groups/GruppenAnsicht.h"

#include "app/modes/groups/GruppenTurnierDok.h"
#include "app/shell/kinds/TabellenBereichAndocken.h"
#include "app/shell/views/DruckHilfe.h"

#include "gantrel/base/MemZeichenDC.h"
#include "gantrel/window/KvDruckDialog.h"
#include "gantrel/window/tag_pi.h"

#include <algorithm>
#include <memory>

// Counterpart to the extern template in the header: the members of the base class are generated
// here, once, where the document class is fully known. Without this line the other users of the
// header would not link.
template class GruppenBereichVon<GruppenTurnierDok>;

KvStringW GruppenAnsicht::GruppenTitel(int g) const {
    return GruppenTurnierDok::GruppenName(g);
}

// Each number column adds WerteBreite to the part on the left, plus 10 as a margin. A table kind
// without number columns takes the fixed width instead of the formula.
long GruppenAnsicht::BereichBreiteFuer(int tabellenArt) {
    const int spalten = tabellenbild::AnzahlWerte(tabellenArt);
    return spalten ? tabellenbild::WerteLinks + tabellenbild::WerteBreite * spalten + 10 : 350;
}

// Asking has a side effect: while the live import runs, the message box appears with every call.
// It should therefore be called for a real click and not as a mere query.
bool GruppenAnsicht::KlickGesperrt() {
    if (!Dok().IstOpenligaAktiv()) return false;
    Melde(L"solange Import altiv ist können keine Änderungen gemacht werden", L"Achtung");
    return true;
}

tabellenbild::Inhalt GruppenAnsicht::BildInhalt() const {
    tabellenbild::Inhalt inhalt = GruppenInhalt();
    // A pointer into the document, not a copy, so the returned content must not outlive the
    // document.
    inhalt.Legende = &Dok().GetLegende();
    inhalt.Farbbalken = true;
    return inhalt;
}

// The height depends on the number of legend entries as well as on the groups, so this has to run
// again when the legend or the table kind changes. The size goes to the document and to the
// window's scroll range alike.
void GruppenAnsicht::SetzeBereich() {
    GruppenTurnierDok& dok = Dok();
    const long breite = BereichBreiteFuer(dok.GetTabellenArt());
    const long hoehe = GesamtHoehe(static_cast<long>(dok.GetLegende().GetAnzahlElemente()));
    dok.SetTabellenGroesse(breite, hoehe);
    // Gerollt wird in groben Schritten: 40 Pixel quer, 60 (gut eine Zeile) hinunter.
    SetScrollFaktor(SB_HORZ, 2, 40);
    SetScrollFaktor(SB_VERT, 3, 60);
    SetClientRange(breite, hoehe);
}

// ---------------------------------------------------------------- Drucken

namespace {

// Ganze Seiten für n Teile zu je proSeite; ein Rest braucht eine eigene Seite.
int SeitenFuer(int n, int proSeite) {
    return n / proSeite + (n % proSeite ? 1 : 0);
}

} // namespace

// Eine Seite fasst mindestens eine Gruppe und ein Spiel, sonst teilte die Seitenzahl durch null.
GruppenAnsicht::DruckMasse GruppenAnsicht::BerechneDruck(int gruppen, int teilnehmerProGruppe, int partien, int h,
                                                         bool mitPartien) {
    // Example with 8 groups of 4, 48 games and h = 1000: a group takes 160 including its gap, so 6
    // fit and 8 groups need 2 pages. A game takes 60, so 16 fit and 48 games need 3 pages, 5 in
    // all. With 50 participants the distance is 1080, the division gives 0, and max raises it to
    // one group per page.
    DruckMasse m;
    m.GruppenHoehe = 20 * teilnehmerProGruppe + 20;
    m.GruppenAbstand = 20 * teilnehmerProGruppe + 80;
    m.GruppenProSeite = std::max(1, h / m.GruppenAbstand);
    m.GruppenSeiten = SeitenFuer(gruppen, m.GruppenProSeite);
    // Without games the three fields stay 0; OnDrucken tests PartienProSeite before it uses it.
    if (mitPartien) {
        m.ZeilenHoehe = 60;
        m.PartienProSeite = std::max(1, h / m.ZeilenHoehe);
        m.PartienSeiten = SeitenFuer(partien, m.PartienProSeite);
    }
    return m;
}

// Die nutzbare Höhe in 1/96 Zoll; in der Seitenansicht in Punkten der Vorschaufläche.
int GruppenAnsicht::DruckHoehe(ZeichenDC* dc) {
    RECT bereich{};
    GetDruckBereich(dc, &bereich);
    float bildschirm = 96.0f;
    if (IsSeitenAnsicht()) {
        Gdiplus::Graphics g(static_cast<HDC>(*dc));
        bildschirm = g.GetDpiX();
    }
    return static_cast<int>(druckhilfe::HoeheIn96(*dc, bereich, IsSeitenAnsicht(), bildschirm));
}

int GruppenAnsicht::OnInitDruckDialog(tag_pi* pi) {
    KvAnsicht::OnInitDruckDialog(pi);
    // The flag is added to those already set, so whatever the base class chose in the call above
    // is kept.
    if (pi && pi->m_pDruckDialog) pi->m_pDruckDialog->SetFlags(pi->m_pDruckDialog->GetFlags() | PD_NOSELECTION);
    SetDruckerRaender(KvRect(500, 500, 500, 500));
    // The preview does not ask and leaves the last answer untouched; MitPartien includes the games
    // there anyway.
    if (!IsSeitenAnsicht())
        m_DruckMitPartien = ::MessageBoxW(GetFrameParent() ? static_cast<HWND>(*GetFrameParent()) : m_hWnd,
                                          L"Sollen die Partien mit ausgedruckt werden ?", L"Drucken",
                                          MB_YESNO | MB_ICONQUESTION) == IDYES;
    return 1;
}

bool GruppenAnsicht::MitPartien(ZeichenDC* dc) const {
    return m_DruckMitPartien || !dc->IsPrinting();
}

int GruppenAnsicht::OnStartDrucken(ZeichenDC* dc, tag_pi* pi) {
    if (!dc || !pi) return 0;
    const GruppenTurnierDok& dok = Dok();
    const bool mitPartien = MitPartien(dc);
    // Kept in the member because OnDrucken relies on it for the page number and for the choice of
    // groups and games. Participants or games must not change between here and the last page.
    m_Druck = BerechneDruck(dok.GetAnzahlGruppen(), dok.GetTeilnehmerProGruppe(), dok.GetAnzahlPartien(),
                            DruckHoehe(dc), mitPartien);
    // Nur die höchste Seite: den Bereich hat der Benutzer im Dialog schon gewählt.
    if (KvCommonPrint* dialog = pi->m_pDruckDialog) dialog->SetMaxPage(std::max(1, m_Druck.Seiten()));
    if (mitPartien) pi->SetDokumentName(L"Runden");
    return 1;
}

namespace {

// Eine Zeichenfläche in Einheiten der Seite: auf dem Drucker 1/100 Zoll, in der Vorschau ihre Punkte.
struct DruckFlaeche {
    // Holds a reference to the Graphics object, so it must be destroyed before it. Fonts are built
    // once per page and shared by all texts on it.
    Gdiplus::Graphics& g;
    float einheitenProZoll;
    Gdiplus::SolidBrush text{Gdiplus::Color(0xFF00000A)};
    Gdiplus::Pen linie{Gdiplus::Color(0xFF000000), 2.0f};
    std::unique_ptr<Gdiplus::Font> gross;
    std::unique_ptr<Gdiplus::Font> klein;
    Gdiplus::StringFormat format;

    // Font sizes are given for 96 units per inch and converted: at 100 units, 11 becomes about
    // 11.5 and 8 about 8.3.
    DruckFlaeche(Gdiplus::Graphics& fl, float proZoll)
        : g(fl), einheitenProZoll(proZoll),
          gross(druckhilfe::Schrift(L"Verdana", 11.0f * proZoll / 96.0f, Gdiplus::FontStyleRegular)),
          klein(druckhilfe::Schrift(L"Verdana", 8.0f * proZoll / 96.0f, Gdiplus::FontStyleRegular)) {}

    // Without a width the text starts at the point and runs on freely, and h is ignored. With a
    // width it is laid out inside the rectangle.
    void Text(const KvStringW& s, Gdiplus::Font* f, float x, float y, float w = 0, float h = 0) {
        const wchar_t* t = s.getData() ? s.getData() : L"";
        const int n = static_cast<int>(s.getCount());
        if (w > 0) g.DrawString(t, n, f, Gdiplus::RectF(x, y, w, h), &format, &text);
        else g.DrawString(t, n, f, Gdiplus::PointF(x, y), &format, &text);
    }
    void Zahl(int z, Gdiplus::Font* f, float x, float y, float w, float h) {
        KvStringW s;
        s.Format(L"%d", z);
        Text(s, f, x, y, w, h);
    }
};

// Accepts a missing participant as well as an empty name, so callers can print unfilled places
// without a test of their own.
const wchar_t* NameVon(const Teilnehmer* t) {
    return t && t->Name.getData() ? t->Name.getData() : L"";
}

// Eine Gruppe ab t: Nummer, Spaltentitel, Linien, Zeilen.
void DruckeGruppe(DruckFlaeche& f, const GruppenTurnierDok& dok, int gruppe, float t, float hoehe) {
    KvStringW s;
    s.Format(L"Gruppe %d", gruppe + 1);
    f.Text(s, f.gross.get(), 0, t);
    const float kopf = t + 30;
    struct Spalte {
        KvStringW titel;
        float x, w;
    };
    const KvStringW& einheit = dok.GetEinheit();
    // These four columns belong to every table kind; the branches below append the rest. The x
    // values must agree with the formula for the number columns further down.
    std::vector<Spalte> spalten = {{L"Plz", 0, 30}, {L"Name", 30, 360}, {L"Sp", 400, 30}, {L"G", 430, 30}};
    std::vector<float> linien;
    float rechts = 0;
    const int art = dok.GetTabellenArt();
    if (art == 0) {
        spalten.insert(spalten.end(), {{L"U", 460, 30}, {L"V", 490, 30}, {einheit + L"+", 520, 50},
                                       {einheit + L"-", 570, 50}, {einheit + L"D", 620, 50}, {L"P", 670, 50}});
        linien = {28, 398, 428, 458, 488, 518, 568, 618, 668};
        rechts = 700;
    } else if (art == 1) {
        spalten.insert(spalten.end(), {{L"U", 460, 30}, {L"V", 490, 30}, {einheit, 520, 50}, {L"P", 570, 50}});
        linien = {28, 398, 428, 458, 488, 518, 568};
        rechts = 600;
    }
    for (const Spalte& sp : spalten) f.Text(sp.titel, f.gross.get(), sp.x, kopf, sp.w, 16);
    // Any other table kind ends here, with heading and column titles but without lines and rows.
    if (linien.empty()) return;
    f.g.DrawLine(&f.linie, 0.0f, t + 48, rechts, t + 48);
    // The height covers the title row and all participants. With 4 of them and t = 0 the lines run
    // from 30 to 130, and the last row, at 110 and 16 high, ends inside.
    for (float x : linien) f.g.DrawLine(&f.linie, x, kopf, x, kopf + hoehe);
    const Tabellenreihe* reihen = dok.GetTabelle(gruppe);
    const int zahlen = art == 0 ? 8 : 6;
    for (int j = 0; reihen && j < dok.GetTeilnehmerProGruppe(); ++j) {
        const Tabellenreihe& r = reihen[j];
        const float y = t + 50 + 20.0f * j;
        f.Zahl(r.Platz, f.gross.get(), 0, y, 30, 16);
        f.Text(KvStringW(NameVon(r.Tln)), f.gross.get(), 30, y, 360, 16);
        // A row without a participant still prints its place, but no numbers.
        for (int c = 0; r.Tln && c < zahlen; ++c) {
            // The first four numbers stand 30 apart from 400, the others 50 apart from 520: c = 3
            // gives 490, c = 4 gives 520, c = 7 gives 670, the same places as the titles.
            const float x = c < 4 ? 400.0f + 30 * c : 520.0f + 50 * (c - 4);
            f.Zahl(r.Tln->Zaehler[c], f.gross.get(), x, y, c < 4 ? 30.0f : 50.0f, 16);
        }
    }
}

// Ein Spiel ab e: Kopf mit Nummer und Anstoß, darunter Heim und Gast mit ihren Toren.
void DruckePartie(DruckFlaeche& f, const Partie& p, int index, float e) {
    KvStringW kopf;
    if (p.AnstossBekannt)
        kopf.Format(L"Partie %d --- %02d.%02d.%04d  %02d:%02d", index + 1, p.Anstoss.tm_mday, p.Anstoss.tm_mon,
                    p.Anstoss.tm_year, p.Anstoss.tm_hour, p.Anstoss.tm_min);
    else
        kopf.Format(L"Partie %d", index + 1);
    f.Text(kopf, f.gross.get(), 0, e);
    f.Text(KvStringW(NameVon(p.Heim)), f.klein.get(), 0, e + 20, 340, 12);
    f.Zahl(p.ToreHeim, f.klein.get(), 340, e + 20, 30, 12);
    f.Text(KvStringW(NameVon(p.Gast)), f.klein.get(), 0, e + 36, 340, 12);
    f.Zahl(p.ToreGast, f.klein.get(), 340, e + 36, 30, 12);
}

} // namespace

int GruppenAnsicht::OnDrucken(ZeichenDC* dc, tag_pi* pi) {
    if (!dc || !pi) return 0;
    GruppenTurnierDok& dok = Dok();
    const int seite = static_cast<int>(pi->GetCurrentPage());
    dc->SetGraphicsMode(GM_ADVANCED);
    // One unit per device pixel, so that the scaling below is the only one in effect.
    dc->SetMapMode(MM_TEXT);
    Gdiplus::Graphics g(static_cast<HDC>(*dc));
    g.SetPageUnit(Gdiplus::UnitPixel);
    g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    // Seitenansicht und Drucker zeichnen in 1/100 Zoll: dieselben Seiten aus denselben Maßen.
    float dpiX = g.GetDpiX();
    float dpiY = g.GetDpiY();
    // A printer is asked for its own resolution. If it reports nothing usable, 100 is taken, which
    // makes the scale factor 1.
    if (!IsSeitenAnsicht()) {
        dpiX = dc->GetDeviceCaps(LOGPIXELSX) > 0 ? static_cast<float>(dc->GetDeviceCaps(LOGPIXELSX)) : 100.0f;
        dpiY = dc->GetDeviceCaps(LOGPIXELSY) > 0 ? static_cast<float>(dc->GetDeviceCaps(LOGPIXELSY)) : 100.0f;
    }
    // At 600 dpi the factor is 6, so the footer's x of 350 falls on pixel 2100.
    g.ScaleTransform(dpiX / 100.0f, dpiY / 100.0f);
    DruckFlaeche f(g, 100.0f);
    KvStringW fuss;
    fuss.Format(L"Seite %d von %d", seite, m_Druck.Seiten());
    f.Text(fuss, f.gross.get(), 350, 1070);
    if (seite <= m_Druck.GruppenSeiten) {
        // Pages count from 1. With 8 groups and 6 per page, page 2 starts at group index 6 and min
        // stops it at 8, so it holds the last two.
        const int erste = (seite - 1) * m_Druck.GruppenProSeite;
        const int ende = std::min(dok.GetAnzahlGruppen(), seite * m_Druck.GruppenProSeite);
        for (int gr = erste; gr < ende; ++gr)
            DruckeGruppe(f, dok, gr, static_cast<float>((gr - erste) * m_Druck.GruppenAbstand),
                         static_cast<float>(m_Druck.GruppenHoehe));
    } else if (m_Druck.PartienProSeite > 0) {
        // Game pages start counting after the group pages: with 2 group pages and 16 games per
        // page, page 3 starts at game 0 and page 5 at game 32. A missing game leaves its place
        // empty, since the position follows from i.
        const int erste = (seite - m_Druck.GruppenSeiten - 1) * m_Druck.PartienProSeite;
        const int ende = std::min(dok.GetAnzahlPartien(), erste + m_Druck.PartienProSeite);
        for (int i = std::max(0, erste); i < ende; ++i)
            if (const Partie* p = dok.GetPartie(i))
                DruckePartie(f, *p, i, static_cast<float>((i - erste) * m_Druck.ZeilenHoehe));
    }
    return 1;
}

GruppenAnsicht* ErzeugeGruppenBereich(ArtRahmen& rahmen, TurnierSlot slot, GruppenTurnierDok& dok) {
    return ErzeugeTabellenBereich<GruppenAnsicht>(rahmen, dok, slot);
}
