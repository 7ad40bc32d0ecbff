// Zeichnen der Satzrunden: je Paarung ihr Kasten mit Anstoß, gewonnenen Sätzen, Namen und Logos, darunter
// eine Zeile je Satz im Spiel. Grund, Kopfband, Kastenfarben, Schriften und Logoregel teilen sie mit den
// anderen Rundenansichten (PlanZeichnen, RundenBild).
#include "app/modes/rounds/SatzPhasenAnsicht.h"

#include "app/modes/rounds/RundenBild.h"
#include "app/modes/rounds/SatzTurnierDok.h"
#include "app/shell/views/PlanZeichnen.h"

#include "gantrel/base/MemZeichenDC.h"

using namespace planbild;

namespace {

// Without a known kickoff only the label "Start am " is shown, so the line keeps its place in the
// box.
KvStringW StartZeile(const SatzRundenPartie& p) {
    KvStringW text(L"Start am ");
    if (p.AnstossBekannt)
        text.Format(L"Start am %02d.%02d.%04d um %02d:%02d", p.Anstoss.tm_mday, p.Anstoss.tm_mon, p.Anstoss.tm_year,
                    p.Anstoss.tm_hour, p.Anstoss.tm_min);
    return text;
}

} // namespace

long long SatzPhasenAnsicht::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    const int r = m_Dok.GetAktuelleRunde();
    Zeichenvorrat* app = Zeichenvorrat::Get();
    // Leaves before anything is drawn if the drawing resources are missing or the current round
    // does not exist; GetRunde below is therefore used unchecked.
    if (!app || r < 0 || r >= m_Dok.GetAnzahlRunden()) return 0;
    const KvRect client = GetClientRect();
    const int sx = GetScrollPosx(), sy = GetScrollPosy();
    Leinwand leinwand(dc, client, sx, sy);
    Gdiplus::Graphics& g = leinwand.G();
    // The live picture is drawn before the head band is cut out; pairings drawn after the cut
    // cannot run into the band when scrolled.
    if (m_Dok.IstOpenligaSyncAktiv())
        leinwand.LiveBild(m_Blinkphase, client.right / 2 - 60, 65, m_Blinkbereich);
    leinwand.SchliesseKopfAus(KopfHoehe);
    const Gdiplus::Brush* text = app->GetPinsel(PinselText);
    const Gdiplus::Font* normal = app->GetSchrift(SchriftNormal);
    const Gdiplus::Font* fett = app->GetSchrift(SchriftFett);
    Gdiplus::SolidBrush gruen(SatzFertigFarbe);
    Gdiplus::SolidBrush gelb(SatzLaeuftFarbe);
    const Sichtband sicht(g);
    for (const SatzRundenPartie& p : m_Dok.GetRunde(r)->Partien) {
        // Set lines lie below the pairing's box, so they extend the area tested for visibility. A
        // box from 100 to 180 with two active sets of height 30 reaches down to 240; without this
        // its sets would vanish as soon as the box scrolled out.
        float unten = p.Rechteck.GetBottom();
        for (long long s = 0; s < p.Saetze.GetAnzahlElemente(); ++s)
            if (p.Saetze[s].Aktiv) unten = std::max(unten, p.Saetze[s].SatzBox.GetBottom());
        if (!sicht.Zeigt(p.Rechteck.Y - 10, unten + 10)) continue;
        const float x = p.Rechteck.X, y = p.Rechteck.Y, w = p.Rechteck.Width;
        // A finished pairing is never shown as running, even if one of its sets still carries the
        // running mark.
        const bool fertig = SatzTurnierDok::IstFertig(p);
        Spielkasten(g, p.Rechteck, fertig, !fertig && SatzTurnierDok::Laeuft(p));
        Schreibe(g, StartZeile(p), normal, Gdiplus::RectF(x, y + 4, w, 24), Gdiplus::StringAlignmentCenter,
                 Gdiplus::StringAlignmentNear, text);
        Schreibe(g, KvStringW(L":"), normal, Gdiplus::RectF(x + w / 2 - 10, y, 20, 50),
                 Gdiplus::StringAlignmentCenter, Gdiplus::StringAlignmentFar, text);
        KvStringW gesamt;
        gesamt.Format(L"gesamt %d:%d", p.SaetzeHeim, p.SaetzeGast);
        Schreibe(g, gesamt, normal, Gdiplus::RectF(x, y, w, 75), Gdiplus::StringAlignmentCenter,
                 Gdiplus::StringAlignmentFar, text);

        // Name and logo appear only for registered participants; any other text in the place is
        // not drawn.
        if (RndTln* heim = m_Dok.FindeTeilnehmer(p.Heim)) {
            // The side with more sets won is bold. The same font must be used for measuring below,
            // otherwise the logo would sit wrongly beside the wider bold text.
            const Gdiplus::Font* schrift = p.SaetzeHeim > p.SaetzeGast ? fett : normal;
            Schreibe(g, p.Heim, schrift, Gdiplus::RectF(x, y, w / 2 - 5, 50), Gdiplus::StringAlignmentFar,
                     Gdiplus::StringAlignmentFar, text);
            // The name is right-aligned to 5 left of the middle, so the logo's position depends on
            // its width. With w = 820 and a name 100 wide, the logo starts at x + 278 and the name
            // at about x + 305.
            rundenbild::Logo(g, heim, x + w / 2 - Messe(g, p.Heim, schrift).Width - 32, y + 28, sx, sy);
        }
        if (RndTln* gast = m_Dok.FindeTeilnehmer(p.Gast)) {
            Gdiplus::RectF rahmen(x + w / 2 + 10, y, w / 2, 50);
            // The guest name moves 26 to the right only if there is a logo; without one it begins
            // at the frame's edge.
            if (rundenbild::LogoListe(*gast) >= 0) {
                rundenbild::Logo(g, gast, x + w / 2 + 10, y + 28, sx, sy);
                rahmen.X += 26;
                rahmen.Width -= 26;
            }
            Schreibe(g, p.Gast, p.SaetzeGast > p.SaetzeHeim ? fett : normal, rahmen, Gdiplus::StringAlignmentNear,
                     Gdiplus::StringAlignmentFar, text);
        }

        for (long long s = 0; s < p.Saetze.GetAnzahlElemente(); ++s) {
            const SatzPartien& satz = p.Saetze[s];
            // A set out of play keeps the box of an earlier layout, so drawing it could cover
            // another pairing.
            if (!satz.Aktiv) continue;
            if (Gdiplus::Brush* pinsel = app->GetPinsel(PinselTorkasten)) g.FillRectangle(pinsel, satz.SatzBox);
            KvStringW zeile;
            zeile.Format(L"Satz %d  %d : %d", static_cast<int>(s + 1), satz.PunkteHeim, satz.PunkteGast);
            // The running colour takes precedence over the finished one; a set with neither mark
            // uses the normal text colour.
            const Gdiplus::Brush* farbe = satz.SatzLaeuft ? &gelb : satz.SatzFertig ? &gruen : text;
            Schreibe(g, zeile, normal, satz.SatzBox, Gdiplus::StringAlignmentCenter, Gdiplus::StringAlignmentCenter,
                     farbe);
        }
    }
    return 0;
}
