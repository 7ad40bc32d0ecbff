// Gemeinsame Auslage und Zeichnung einer Partie der Satzarten (SatzPartieBild.h).
#include "app/shell/views/SatzPartieBild.h"

#include "app/shell/records/Teilnehmer.h"
#include "app/shell/views/PlanZeichnen.h"
#include "app/shell/views/TabellenBild.h"
#include "app/shell/views/Zeichenvorrat.h"

using namespace planbild;

// A running y places everything, and the entries of folge must be valid indices into Partien. From
// y = 100, a match with two games takes 100 to 180, its rows start at 180 and 210, and the next
// match starts at 240.
float satzpartiebild::LegeAus(SatzJgJRunden& runde, const KvArray<int>& folge, float w, float y, bool nurBenannte) {
    for (long long n = 0; n < folge.GetAnzahlElemente(); ++n) {
        SatzJgJRundenPartie& p = runde.Partien[folge[n]];
        // A skipped match takes no height, so the following one moves up into its place.
        if (nurBenannte && (!p.Heim || !p.Gast || p.Heim->Name.getCount() == 0 || p.Gast->Name.getCount() == 0)) continue;
        p.Rechteck = Gdiplus::RectF(0, y, w, 80);
        y += 80;
        for (long long g = 0; g < p.Spiele.GetAnzahlElemente(); ++g) {
            SatzJgjSpiele& spiel = p.Spiele[g];
            spiel.Rechteck = Gdiplus::RectF(0, y, w, 30);
            const float s = static_cast<float>(spiel.Saetze.GetAnzahlElemente());
            // s * 25 is half the width of all set boxes. With w = 1000 and three sets they start
            // at 425, 475 and 525 and end at 575, centred on 500.
            for (long long j = 0; j < spiel.Saetze.GetAnzahlElemente(); ++j)
                spiel.Saetze[j].SatzBox = Gdiplus::RectF(w * 0.5f - s * 25 + 50.0f * static_cast<float>(j), y, 50, 30);
            y += 30;
        }
    }
    return y;
}

void satzpartiebild::Zeichne(Gdiplus::Graphics& g, SatzJgJRundenPartie& p, int spieleProPartie, bool laeuft, int sx,
                             int sy) {
    Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    if (!vorrat) return;
    const Gdiplus::Brush* text = vorrat->GetPinsel(PinselText);
    const Gdiplus::Font* normal = vorrat->GetSchrift(SchriftNormal);
    const Gdiplus::Font* fett = vorrat->GetSchrift(SchriftFett);
    const Gdiplus::RectF& b = p.Rechteck;
    const float x = b.X, y = b.Y, w = b.Width;
    // The match counts as finished when the games won by both sides add up to spieleProPartie, for
    // example 3:2 with 5.
    Spielkasten(g, b, p.SpieleHeim + p.SpieleGast == spieleProPartie, laeuft);

    // This text stays as it is when the kick-off is not known.
    KvStringW start(L"Start am ");
    if (p.AnstossBekannt)
        start.Format(L"Start am %02d.%02d.%04d um %02d:%02d", p.Anstoss.tm_mday, p.Anstoss.tm_mon, p.Anstoss.tm_year,
                     p.Anstoss.tm_hour, p.Anstoss.tm_min);
    Schreibe(g, start, normal, Gdiplus::RectF(x, y + 4, w, 24), Gdiplus::StringAlignmentCenter,
             Gdiplus::StringAlignmentNear, text);
    // The colon sits at the foot of a 50 high row, like the two names, so the three share one
    // line.
    Schreibe(g, KvStringW(L":"), normal, Gdiplus::RectF(x + w * 0.5f - 10, y, 20, 50), Gdiplus::StringAlignmentCenter,
             Gdiplus::StringAlignmentFar, text);
    KvStringW gesamt;
    gesamt.Format(L"gesamt %d:%d", p.SpieleHeim, p.SpieleGast);
    Schreibe(g, gesamt, normal, Gdiplus::RectF(x, y, w, 75), Gdiplus::StringAlignmentCenter,
             Gdiplus::StringAlignmentFar, text);

    if (p.Heim) {
        // At a tie neither side is bold, because both comparisons are strict.
        const Gdiplus::Font* schrift = p.SpieleHeim > p.SpieleGast ? fett : normal;
        Schreibe(g, p.Heim->Name, schrift, Gdiplus::RectF(x, y, w * 0.5f - 5, 50), Gdiplus::StringAlignmentFar,
                 Gdiplus::StringAlignmentFar, text);
        const int liste = tabellenbild::LogoListe(*p.Heim);
        if (liste >= 0) {
            // The name is right-aligned, so its left edge depends on its width; it must be
            // measured in the font it was drawn in, as bold is wider. With w = 1000, a width of
            // 120 and no scrolling, the logo lands at 500 - 120 - 32 = 348.
            const int breite = static_cast<int>(Messe(g, p.Heim->Name, schrift).Width);
            Logo(g, liste, p.Heim->IndexIcon, static_cast<int>(w) / 2 - breite - sx - 32, static_cast<int>(y) - sy + 28);
        }
    }
    if (p.Gast) {
        const Gdiplus::Font* schrift = p.SpieleGast > p.SpieleHeim ? fett : normal;
        const int liste = tabellenbild::LogoListe(*p.Gast);
        // With w = 1000 the name runs from 510 to 1010 without a logo and from 536 to 1010 with
        // one.
        const float ruecken = liste >= 0 ? 26.0f : 0.0f;
        if (liste >= 0)
            Logo(g, liste, p.Gast->IndexIcon, static_cast<int>(w * 0.5f + 10) - sx, static_cast<int>(y) - sy + 28);
        // Mit Logo rückt der Name um dessen Breite ein und endet, wo er ohne endete.
        Schreibe(g, p.Gast->Name, schrift, Gdiplus::RectF(w * 0.5f + 10 + ruecken, y, w * 0.5f - ruecken, 50),
                 Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentFar, text);
    }

    Gdiplus::SolidBrush gruen(SatzFertigFarbe);
    Gdiplus::SolidBrush gelb(SatzLaeuftFarbe);
    for (long long n = 0; n < p.Spiele.GetAnzahlElemente(); ++n) {
        SatzJgjSpiele& spiel = p.Spiele[n];
        // Without the brush only the background of the row is missing; the text is still drawn.
        if (Gdiplus::Brush* pinsel = vorrat->GetPinsel(PinselTorkasten))
            g.FillRectangle(pinsel, spiel.Rechteck);
        // This must come before the access to Saetze[0]: a game without sets has no first box to
        // place its label by.
        if (spiel.Saetze.GetAnzahlElemente() == 0) continue;
        KvStringW nummer;
        nummer.Format(L"Spiel %d", static_cast<int>(n + 1));
        // The label takes the 80 to the left of the first set, so LegeAus must have placed the
        // boxes before.
        const Gdiplus::RectF& erster = spiel.Saetze[0].SatzBox;
        Schreibe(g, nummer, normal, Gdiplus::RectF(erster.X - 80, spiel.Rechteck.Y, 80, spiel.Rechteck.Height),
                 Gdiplus::StringAlignmentCenter, Gdiplus::StringAlignmentCenter, spiel.Fertig ? &gruen : text);
        for (long long s = 0; s < spiel.Saetze.GetAnzahlElemente(); ++s) {
            const SatzPartien& satz = spiel.Saetze[s];
            KvStringW stand;
            stand.Format(L"%d:%d", satz.PunkteHeim, satz.PunkteGast);
            // Finished is tested first, so a set with both flags is drawn green.
            const Gdiplus::Brush* farbe = satz.SatzFertig ? &gruen : satz.SatzLaeuft ? &gelb : text;
            Schreibe(g, stand, normal, satz.SatzBox, Gdiplus::StringAlignmentCenter, Gdiplus::StringAlignmentCenter,
                     farbe);
        }
    }
}
