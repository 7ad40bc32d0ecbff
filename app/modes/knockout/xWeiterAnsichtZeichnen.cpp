// Der feste Plan von xWeiter / xRaus und sein Zeichnen. Die Bilanzgruppen stehen in Spalten nach der Zahl
// der gespielten Spiele; jede Gruppe hat je Plan eine feste obere Kante. Gezeichnet wird mit GDI+ in einen
// Speicher-DC über dem sichtbaren Teil; die Logos gehen über GDI in denselben DC.
#include "app/modes/knockout/xWeiterAnsicht.h"

#include "app/modes/knockout/xWeiterDoc.h"
#include "app/shell/store/TeilnehmerSpeicher.h"
#include "app/shell/views/Zeichenvorrat.h"

#include "gantrel/base/MemZeichenDC.h"

#include <memory>

namespace {

// Box heights equal Zeile, so boxes in neighbouring rows touch. PositionierePlan uses fixed
// offsets of 165 and 330 for box B and the result box; changing BoxBreite means changing those
// too. With 170 and 165, box B covers the last 5 pixels of box A.
constexpr float BoxBreite = 170;
constexpr float BoxHoehe = 45;
constexpr float Zeile = 45;
constexpr float ErgebnisBreite = 60;
// One less than Zeile, which leaves a one-pixel gap between the result boxes of two rows.
constexpr float ErgebnisHoehe = 44;

// Obere Kante der ersten Zeile je Gruppe, in der Folge der Pläne: zwei Siege mit 16 und 32 Teams, drei
// Siege mit 16 und 32 Teams (0: die Gruppe gibt es in dem Plan nicht).
struct GruppenOben {
    int Siege;
    int Niederlagen;
    int Oben[4];
};
// Groups with the same number of games share a column, so their edges must leave room for rows,
// frame and the 25-pixel heading. With 16 teams and three wins, 2:0 starts at 195 and its two rows
// end at 285; 1:1 runs from 420 to 600, and 0:2 starts at 735.
constexpr GruppenOben Oben[] = {
    {0, 0, {330, 600, 330, 600}},   {1, 0, {240, 510, 240, 510}}, {0, 1, {600, 1050, 600, 1050}},
    {2, 0, {0, 0, 195, 510}},       {1, 1, {420, 780, 420, 780}}, {0, 2, {0, 0, 735, 1230}},
    {2, 1, {0, 0, 285, 600}},       {1, 2, {0, 0, 600, 1050}},    {2, 2, {0, 0, 445, 825}},
};

// Finds the group by its record, not by its index, so the order of Oben need not match the group
// order of the document. plan is used unchecked as an index and has to lie in 0 to 3; an unknown
// record gives 0.
int ObereKante(int siege, int niederlagen, int plan) {
    for (const GruppenOben& g : Oben)
        if (g.Siege == siege && g.Niederlagen == niederlagen) return g.Oben[plan];
    return 0;
}

// Gemeinsame Zeichenobjekte der Anwendung (Nummern ab 1).
enum { PinselGrund = 6, PinselText = 9, PinselErgebnis = 10 };
enum { StiftAussen = 7, StiftInnen = 8 };
enum { SchriftName = 2, SchriftKopf = 5 };

// Überschriften dürfen über ihr Rechteck hinaus; was in einem Kasten steht (Namen, Anstoß), bleibt darin,
// auch ein Name ohne Grenze oder ein Anstoß mit sonderbaren Zahlen. Der Schnitt steht auf der Fläche selbst:
// das Format allein beschneidet nicht überall.
void Schreibe(Gdiplus::Graphics& g, const wchar_t* text, const Gdiplus::Font* schrift, const Gdiplus::RectF& r,
              Gdiplus::StringAlignment waagrecht, const Gdiplus::Brush* pinsel,
              const Gdiplus::RectF* kasten = nullptr) {
    // A missing font or brush drops just this text; the rest of the picture is still drawn.
    if (!text || !*text || !schrift || !pinsel) return;
    Gdiplus::StringFormat format(kasten ? 0 : Gdiplus::StringFormatFlagsNoClip);
    format.SetAlignment(waagrecht);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    // The clip belongs to the saved state. Without the Restore below, later texts and images would
    // stay cut to this box.
    const Gdiplus::GraphicsState zustand = g.Save();
    if (kasten) g.IntersectClip(*kasten);
    g.DrawString(text, -1, schrift, r, &format, pinsel);
    g.Restore(zustand);
}

// Ein Stand passt in sein Ergebniskästchen: braucht er mehr Breite (mehr als drei Ziffern, die der
// Ergebnisdialog mit "+" erreicht), wird die Schrift entsprechend kleiner; ein Rest bleibt im Kästchen.
void SchreibeStand(Gdiplus::Graphics& g, const KvStringW& stand, const Gdiplus::Font* schrift,
                   const Gdiplus::RectF& box, const Gdiplus::Brush* pinsel) {
    if (!schrift || !pinsel) return;
    Gdiplus::StringFormat format(Gdiplus::StringFormatFlagsNoWrap);
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    // Measures with the format that also draws, so the width compared with the box is that of the
    // unwrapped line.
    auto breite = [&](const Gdiplus::Font* f) {
        Gdiplus::RectF braucht;
        g.MeasureString(stand, -1, f, Gdiplus::PointF(0, 0), &format, &braucht);
        return braucht.Width;
    };
    float b = breite(schrift);
    // Die Schrift wächst nicht genau mit ihrer Größe (ganze Pixel): kleiner, bis der Stand passt.
    Gdiplus::FontFamily familie;
    if (b > box.Width) schrift->GetFamily(&familie);
    // Size and unit belong together: the smaller font is built in the unit of the given one, so
    // scaling the number scales the text.
    float groesse = schrift->GetSize();
    std::unique_ptr<Gdiplus::Font> klein;
    // As long as b exceeds the box, the factor stays below 0.98, so the size falls with each try.
    // A score 90 wide in a box 60 wide gives 0.98 * 60 / 90, about 0.65.
    for (int versuch = 0; versuch < 8 && b > box.Width; ++versuch) {
        groesse *= 0.98f * box.Width / b;
        auto neu = std::make_unique<Gdiplus::Font>(&familie, groesse, schrift->GetStyle(), schrift->GetUnit());
        // On failure klein keeps the last usable font, or stays empty and schrift draws the score.
        if (neu->GetLastStatus() != Gdiplus::Ok) break;
        klein = std::move(neu);
        b = breite(klein.get());
    }
    const Gdiplus::GraphicsState zustand = g.Save();
    g.IntersectClip(box);
    g.DrawString(stand, -1, klein ? klein.get() : schrift, box, &format, pinsel);
    g.Restore(zustand);
}

// Die Bilderliste des Logos eines Teams, -1 ohne brauchbares Logo. Kennt das Team keine Liste, fragt
// mitSpeicher den Teilnehmerspeicher nach dem Namen und merkt sich dessen Antwort im Team.
int LogoListe(XWeiterTeilnehmer& t, bool mitSpeicher) {
    Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    if (!vorrat) return -1;
    auto brauchbar = [vorrat](int liste, int icon) {
        return liste >= 0 && icon >= 0 && icon < vorrat->GetAnzahlIcons(liste);
    };
    const int liste = t.ImageListName.getCount() ? vorrat->FindeImageListe(t.ImageListName) : -1;
    // A list the team already names settles the matter: if the icon index does not fit it, the
    // result is -1 and the store is not asked.
    if (liste >= 0) return brauchbar(liste, t.IndexIcon) ? liste : -1;
    if (!mitSpeicher || !t.Name.getCount() || !vorrat->GetSpeicher().IstTeilnehmerDbOffen()) return -1;
    KvStringW name;
    int icon = -1, index = -1;
    if (!vorrat->GetSpeicher().HoleTeilnehmerIcon(t.Name, name, icon, index)) return -1;
    const int gefunden = name.getCount() ? vorrat->FindeImageListe(name) : -1;
    if (!brauchbar(gefunden, icon)) return -1;
    // Written only once the answer has proved usable. A failed query leaves the team as it was,
    // and the next call with mitSpeicher asks again.
    t.ImageListName = name;
    t.IndexIcon = icon;
    return gefunden;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Plan

void xWeiterAnsicht::PositionierePlan() {
    const bool gross = m_Dok.GetAnzahlTeilnehmer() == 32;
    const bool zwei = m_Dok.GetZweiSiege();
    // Index into GruppenOben::Oben: 0 and 1 are two wins with 16 and 32 teams, 2 and 3 are three
    // wins with the same sizes.
    const int plan = (zwei ? 0 : 2) + (gross ? 1 : 0);

    // Boxes are kept in the document in plan coordinates, without scrolling; drawing subtracts the
    // scroll position later. For an empty document the arrays are null and the counts zero, so the
    // loops do nothing.
    Gdiplus::RectF* teams = m_Dok.GetTeamBoxen();
    const float teamOben = gross ? 250.0f : 150.0f;
    for (int i = 0; teams && i < m_Dok.GetAnzahlTeilnehmer(); ++i)
        teams[i] = Gdiplus::RectF(10, teamOben + Zeile * i, BoxBreite, BoxHoehe);

    Gdiplus::RectF* rahmen = m_Dok.GetRahmen();
    for (int gi = 0; gi < m_Dok.GetAnzahlGruppen(); ++gi) {
        XWeiterGruppe* gruppe = m_Dok.GetGruppe(gi);
        // Wins plus losses give the column: 0:0 stands at 300, 1:0 and 0:1 both at 800, 2:2 at
        // 2300.
        const float x = 300.0f + 500.0f * static_cast<float>(gruppe->Siege + gruppe->Niederlagen);
        const float oben = static_cast<float>(ObereKante(gruppe->Siege, gruppe->Niederlagen, plan));
        for (int m = gruppe->ErstePartie; m <= gruppe->LetztePartie; ++m) {
            XWeiterPartie* p = m_Dok.GetPartie(m);
            if (!p) continue;
            // Rows count from the first match of the group. With 16 teams and two wins, 1:0 holds
            // matches 8 to 11, so match 9 lies at 240 + 45 = 285.
            const float y = oben + Zeile * static_cast<float>(m - gruppe->ErstePartie);
            p->BoxA = Gdiplus::RectF(x, y, BoxBreite, BoxHoehe);
            p->BoxB = Gdiplus::RectF(x + 165, y, BoxBreite, BoxHoehe);
            p->ErgebnisBox = Gdiplus::RectF(x + 330, y, ErgebnisBreite, ErgebnisHoehe);
        }
        // LetztePartie is inclusive, hence the + 1: matches 8 to 11 make four rows, 180 high.
        const float hoehe = Zeile * static_cast<float>(gruppe->LetztePartie - gruppe->ErstePartie + 1);
        // "0:0" hat außen zwei Pixel mehr und innen zwei weniger.
        const float extra = gruppe->Siege == 0 && gruppe->Niederlagen == 0 ? 2.0f : 0.0f;
        if (rahmen && 2 * gi + 1 < m_Dok.GetAnzahlRahmen()) {
            // The outer frame runs from x - 5 to x + 397 and so encloses the result box, which
            // ends at x + 390.
            rahmen[2 * gi] = Gdiplus::RectF(x - 5, oben - 5, 402, hoehe + 10 + extra);
            rahmen[2 * gi + 1] = Gdiplus::RectF(x - 3, oben - 3, 398, hoehe + 10 - extra);
        }
    }

    // The lists stand right of the last column. With two wins that is 1:1 at 1300, with its frame
    // ending at 1697; with three wins it is 2:2 at 2300, ending at 2697.
    const float listenX = zwei ? 1800.0f : 2800.0f;
    const float weiterOben = gross ? 140.0f : 75.0f;
    const float rausOben = gross ? 1060.0f : 580.0f;
    Gdiplus::RectF* weiter = m_Dok.GetWeiterBoxen();
    Gdiplus::RectF* raus = m_Dok.GetRausBoxen();
    for (int i = 0; weiter && raus && i < m_Dok.GetAnzahlTeilnehmer() / 2; ++i) {
        weiter[i] = Gdiplus::RectF(listenX, weiterOben + Zeile * i, BoxBreite, BoxHoehe);
        raus[i] = Gdiplus::RectF(listenX, rausOben + Zeile * i, BoxBreite, BoxHoehe);
    }
    // The range has to hold the lowest box: with 32 teams the second list ends at 1060 + 16 * 45 =
    // 1780, within 1800. WM_Paint also centres the title over this width.
    SetClientRange(zwei ? 2000 : 3000, gross ? 1800 : 1000);
}

// ---------------------------------------------------------------------------------------------
// Zeichnen

void xWeiterAnsicht::ZeichneBild(Gdiplus::Graphics& g, Gdiplus::Image* bild, const Gdiplus::RectF& box) {
    // An image that is absent or failed to load is skipped, so names and scores still appear
    // without their background.
    if (bild && bild->GetLastStatus() == Gdiplus::Ok) g.DrawImage(bild, box);
}

void xWeiterAnsicht::ZeichneTeam(Gdiplus::Graphics& g, int team, const Gdiplus::RectF& box, bool mitSpeicher,
                                 int sx, int sy) {
    Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    XWeiterTeilnehmer* t = m_Dok.GetTeilnehmer(team);
    if (!t || !vorrat) return;
    // The left 35 pixels stay free for the logo, whether or not the team has one, so names line
    // up.
    const Gdiplus::RectF name(box.X + 35, box.Y, box.Width - 35, box.Height);
    Schreibe(g, t->Name, vorrat->GetSchrift(SchriftName), name, Gdiplus::StringAlignmentNear,
             vorrat->GetPinsel(PinselText), &name);
    const int liste = LogoListe(*t, mitSpeicher);
    if (liste < 0) return;
    // The logo goes through GDI, where the translation set on g does not apply, so the scroll
    // position is subtracted by hand. Until ReleaseHDC, g must not be used; the name is therefore
    // drawn before.
    HDC dc = g.GetHDC();
    vorrat->ZeichneIcon(liste, t->IndexIcon, dc, static_cast<int>(box.X) + 9 - sx,
                        static_cast<int>(box.Y) + 9 - sy);
    g.ReleaseHDC(dc);
}

// Uses the Zeichenvorrat without a check and relies on WM_Paint having returned early when there
// is none.
void xWeiterAnsicht::ZeichnePartie(Gdiplus::Graphics& g, const XWeiterPartie& p, int sx, int sy) {
    Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    const Gdiplus::Font* namen = vorrat->GetSchrift(SchriftName);
    const Gdiplus::Brush* text = vorrat->GetPinsel(PinselText);
    ZeichneBild(g, m_pPinnwand.get(), p.BoxA);
    ZeichneBild(g, m_pPinnwand.get(), p.BoxB);
    if (p.TeamA >= 0) {
        // false spares a store query per field: WM_Paint draws the team list first, and a logo
        // found there is already noted in the team.
        ZeichneTeam(g, p.TeamA, p.BoxA, false, sx, sy);
        if (p.AnstossBekannt) {
            KvStringW zeit;
            zeit.Format(L"%02d.%02d.%04d\n%02d:%02d", p.Anstoss.tm_mday, p.Anstoss.tm_mon, p.Anstoss.tm_year,
                        p.Anstoss.tm_hour, p.Anstoss.tm_min);
            // Im Kasten von Team A, 80 nach links gerückt: ein Datum in Verdana braucht die 80 Pixel vor dem
            // Kasten ganz; was darüber hinausgeht (Zahlen aus einem Zeitplan-Import), endet am Kastenrand.
            const Gdiplus::RectF vorDemKasten(p.BoxA.X - 80, p.BoxA.Y, p.BoxA.Width, p.BoxA.Height);
            Schreibe(g, zeit, namen, vorDemKasten, Gdiplus::StringAlignmentNear, text, &vorDemKasten);
        }
    }
    if (p.TeamB >= 0) ZeichneTeam(g, p.TeamB, p.BoxB, false, sx, sy);
    ZeichneBild(g, m_pRahmen.get(), p.ErgebnisBox);
    // Fertig is not asked here. A match reopened by OeffnePartie keeps its goals and still shows
    // them; -1 on either side means there is no score.
    if (p.ToreA != -1 && p.ToreB != -1) {
        KvStringW stand;
        stand.Format(L"%d:%d", p.ToreA, p.ToreB);
        SchreibeStand(g, stand, namen, p.ErgebnisBox, vorrat->GetPinsel(PinselErgebnis));
    }
}

long long xWeiterAnsicht::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    if (!vorrat) return 0;
    const KvRect client = GetClientRect();
    const int sx = GetScrollPosx(), sy = GetScrollPosy();
    MemZeichenDC mem(&dc, RECT{0, 0, client.right, client.bottom});
    // g is declared after mem and so is destroyed first, while the DC it draws into still exists.
    Gdiplus::Graphics g(static_cast<HDC>(mem));
    g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    // From here on, drawing through g uses plan coordinates: with sx = 300, the first column at x
    // = 300 lands at the left edge of the window.
    g.TranslateTransform(static_cast<float>(-sx), static_cast<float>(-sy));
    // Starting at (sx, sy) cancels the translation, so the fill covers exactly the visible part.
    if (Gdiplus::Brush* grund = vorrat->GetPinsel(PinselGrund))
        g.FillRectangle(grund, static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(client.right),
                        static_cast<float>(client.bottom));

    const Gdiplus::Font* kopf = vorrat->GetSchrift(SchriftKopf);
    const Gdiplus::Brush* text = vorrat->GetPinsel(PinselText);
    SIZE bereich{};
    GetClientRange(&bereich);
    Schreibe(g,
             m_Dok.GetZweiSiege() ? L"2 Siege weiter - 2 Niederlagen raus"
                                  : L"3 Siege weiter - 3 Niederlagen raus",
             kopf, Gdiplus::RectF(0, 20, static_cast<float>(bereich.cx), 25), Gdiplus::StringAlignmentCenter,
             text);

    const Gdiplus::RectF* teams = m_Dok.GetTeamBoxen();
    // Without boxes n becomes 0, which keeps teams[0] and the loops below from touching a null
    // array.
    const int n = teams ? m_Dok.GetAnzahlTeilnehmer() : 0;
    auto ueber = [](const Gdiplus::RectF& b) { return Gdiplus::RectF(b.X, b.Y - 25, b.Width, 25); };
    if (n > 0) Schreibe(g, L"Teilnehmer", kopf, ueber(teams[0]), Gdiplus::StringAlignmentCenter, text);
    for (int i = 0; i < n; ++i) {
        ZeichneBild(g, m_pPinnwand.get(), teams[i]);
        ZeichneTeam(g, i, teams[i], true, sx, sy);
    }

    for (int m = 0; m < m_Dok.GetAnzahlPartien(); ++m)
        ZeichnePartie(g, *m_Dok.GetPartie(m), sx, sy);

    const struct {
        const wchar_t* titel;
        const Gdiplus::RectF* boxen;
        const int* liste;
    } listen[] = {{L"Tln weiter", m_Dok.GetWeiterBoxen(), m_Dok.GetWeiterListe()},
                  {L"Tln raus", m_Dok.GetRausBoxen(), m_Dok.GetRausListe()}};
    for (const auto& l : listen) {
        // With fewer than two teams a list has no slot, and boxen[0] must not be read.
        if (!l.boxen || !l.liste || n < 2) continue;
        Schreibe(g, l.titel, kopf, ueber(l.boxen[0]), Gdiplus::StringAlignmentCenter, text);
        for (int i = 0; i < n / 2; ++i) {
            ZeichneBild(g, m_pPinnwand.get(), l.boxen[i]);
            // A free slot (-1) keeps its empty card, so gaps in the list stay visible.
            if (l.liste[i] >= 0) ZeichneTeam(g, l.liste[i], l.boxen[i], false, sx, sy);
        }
    }

    const Gdiplus::RectF* rahmen = m_Dok.GetRahmen();
    // Frames are drawn last and lie over the boxes. The bound on 2 * gi + 1 makes sure both frames
    // of a group exist.
    for (int gi = 0; rahmen && gi < m_Dok.GetAnzahlGruppen() && 2 * gi + 1 < m_Dok.GetAnzahlRahmen(); ++gi) {
        if (Gdiplus::Pen* stift = vorrat->GetStift(StiftAussen)) g.DrawRectangle(stift, rahmen[2 * gi]);
        if (Gdiplus::Pen* stift = vorrat->GetStift(StiftInnen)) g.DrawRectangle(stift, rahmen[2 * gi + 1]);
        KvStringW titel(L"Gruppe mit dem Ergebnis ");
        titel += m_Dok.GetGruppe(gi)->Name;
        Schreibe(g, titel, kopf, ueber(rahmen[2 * gi]), Gdiplus::StringAlignmentCenter, text);
    }
    return 0;
}
