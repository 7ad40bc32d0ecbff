// Was die Rundenarten zeichnen: Zustandszeile und Stand der Spiele einer Runde, mit Schrift und Ort; ein
// Stand, den eine Datei bringt (jede 32-Bit-Zahl), bleibt in seinem Kasten.
#include "app/modes/rounds/RndAnsicht.h"
#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/RndHRAnsicht.h"
#include "app/modes/rounds/RndHRDok.h"
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/modes/rounds/SatzPhasenAnsicht.h"
#include "app/modes/rounds/SatzTurnierDok.h"

#include "tests/support/KvArtZeichnung.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

using kvtest::ArtFenster;

TEST(RundenZeichnung, SpieleEinerRunde) {
    kvtest::PruefeArtZeichnungen({
        {SlotRnd, 0, ArtFenster::Haupt, {{L"Partie unvollständig Zeit:", 11, 0, 0, 100}, {L"0  :  0", 11, 0, 0, 100}}},
        {SlotRndHR, 0, ArtFenster::Haupt, {{L"0 : 0", 11, 0}}},
        {SlotSatzTurnier, 0, ArtFenster::Haupt, {{L"Start am ", 11, 0}, {L"gesamt 0:0", 11, 0}}},
    });
}

// Die Breite, die ein gezeichneter Text in seiner Schrift braucht.
float Breite(const kvtest::Gezeichnet& t) {
    Gdiplus::FontFamily familie(t.schrift.name.c_str());
    const int stil = t.schrift.Fett() ? Gdiplus::FontStyleBold : Gdiplus::FontStyleRegular;
    Gdiplus::Font schrift(&familie, t.schrift.punkt, stil, Gdiplus::UnitPoint);
    HDC dc = ::GetDC(nullptr);
    Gdiplus::RectF r;
    {
        Gdiplus::Graphics g(dc);
        g.MeasureString(t.text.c_str(), -1, &schrift, Gdiplus::PointF(0, 0), &r);
    }
    ::ReleaseDC(nullptr, dc);
    return r.Width;
}

// Der Text steht mit seinem Rahmen im Kasten, und er braucht nicht mehr Breite, als sein Rahmen hat.
void ImKasten(const kvtest::Zeichnung& z, const std::wstring& text, const Gdiplus::RectF& kasten) {
    const kvtest::Gezeichnet* t = z.Text(text);
    ASSERT_NE(t, nullptr) << z.Liste();
    EXPECT_GE(t->rahmen.X, kasten.X);
    EXPECT_LE(t->rahmen.X + t->rahmen.Width, kasten.X + kasten.Width);
    EXPECT_GT(t->rahmen.Width, 0);
    EXPECT_LE(Breite(*t), t->rahmen.Width) << kvtest::Utf8(text);
}

// Ergebnisdatei und Ergebnisdialog ("+") bringen Stände außerhalb 0 bis 999: die Ansicht jeder Art zeigt sie
// in ihrem Kasten, das Gesamtergebnis zweier Spiele läuft über wie eine 32-Bit-Summe.
TEST(RundenZeichnung, GrosseStaendeBleibenImKasten) {
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    app.ohneSpeicherfrage = true;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        rahmen.SetWindowPos(HWND_TOP, 0, 0, 1000, 760, SWP_SHOWWINDOW);
        const auto zeichne = [](HWND fenster, const std::function<void(const kvtest::Zeichnung&)>& pruefe) {
            kvtest::Zeichnung z;
            kvtest::ZeichneNeu(fenster);
            pruefe(z);
        };
        {
            SCOPED_TRACE("ein Spiel");
            ModusEinstellungen e;
            e.Modus = RndDok::Modus;
            e.FeldGroesse = 4;
            kvtest::AntworteMit(IDNO);
            auto* dok = kvtest::LegeAn<RndDok>(rahmen, e, SlotRnd);
            ASSERT_NE(dok, nullptr);
            auto* v = dynamic_cast<RndAnsicht*>(rahmen.GetHauptAnsicht(SlotRnd));
            ASSERT_NE(v, nullptr);
            RndPartie& p = *dok->GetPartie(0, 0);
            p.Heim = L"Aue";
            p.Gast = L"Jena";
            p.ToreHeim = INT_MIN;
            p.ToreGast = INT_MAX;
            p.Fertig = true;
            v->ZeigeRunde(0);
            zeichne(*v, [&](const kvtest::Zeichnung& z) {
                ImKasten(z, L"-2147483648  :  2147483647", p.Rechteck);
            });
            kvtest::SchliesseOhneSpeichern(rahmen);
        }
        {
            SCOPED_TRACE("Hin- und Rückspiel");
            ModusEinstellungen e;
            e.Modus = RndHRDok::Modus;
            e.FeldGroesse = 4;
            e.TabellenOption = RndHRDok::AuswaertsDoppelt;
            auto* dok = kvtest::LegeAn<RndHRDok>(rahmen, e, SlotRndHR);
            ASSERT_NE(dok, nullptr);
            auto* v = dynamic_cast<RndHRAnsicht*>(rahmen.GetHauptAnsicht(SlotRndHR));
            ASSERT_NE(v, nullptr);
            RndHRPartie& hin = *dok->GetPartie(0, 0);
            RndHRPartie& rueck = *dok->GetPartie(1, 0);
            hin.ToreHeim = INT_MAX;
            hin.Fertig = true;
            rueck.ToreGast = 1;
            rueck.Fertig = true;
            v->ZeigeRunde(1);
            // Teilnehmer 0 kommt auf INT_MAX + 2 (sein Auswärtstor zählt doppelt), übergelaufen.
            zeichne(*v, [&](const kvtest::Zeichnung& z) {
                ImKasten(z, L"0 : 1 - Ges:(0 : -2147483647)", rueck.Rechteck);
            });
            kvtest::SchliesseOhneSpeichern(rahmen);
        }
        {
            SCOPED_TRACE("Sätze");
            ModusEinstellungen e;
            e.Modus = SatzTurnierDok::Modus;
            e.FeldGroesse = 4;
            e.SatzBestOf = 3;
            auto* dok = kvtest::LegeAn<SatzTurnierDok>(rahmen, e, SlotSatzTurnier);
            ASSERT_NE(dok, nullptr);
            auto* v = dynamic_cast<SatzPhasenAnsicht*>(rahmen.GetHauptAnsicht(SlotSatzTurnier));
            ASSERT_NE(v, nullptr);
            // Das Dokument gibt seine Paarungen nur lesend heraus; so kommt ein Stand aus einer Datei hinein.
            auto& p = const_cast<SatzRundenPartie&>(*dok->GetPartie(0, 0));
            p.Heim = L"Aue";
            p.Gast = L"Jena";
            p.Saetze[0].PunkteHeim = INT_MIN;
            p.Saetze[0].PunkteGast = INT_MAX;
            p.Saetze[0].SatzFertig = true;
            v->ZeigeRunde(0);
            zeichne(*v, [&](const kvtest::Zeichnung& z) {
                ImKasten(z, L"Satz 1  -2147483648 : 2147483647", p.Saetze[0].SatzBox);
            });
            kvtest::SchliesseOhneSpeichern(rahmen);
        }
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

} // namespace
