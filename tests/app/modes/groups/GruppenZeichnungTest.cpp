// Was die Gruppenarten zeichnen: die Tabellen der Gruppen mit Titelkasten und Kopfband, die Reiter der
// Gruppen, mit Schrift und Ort; die Spaltentitel über den Zahlen je Tabellenart, bei Sätzen die eigenen; die
// Namensfelder je Art und der Gastname neben seinem Logo; große Zahlen in ihrer Zelle.
#include "app/modes/groups/GruppenAnmeldung.h"
#include "app/modes/groups/GruppenPhasenAnsicht.h"
#include "app/modes/groups/GruppenTab.h"
#include "app/modes/groups/GruppenTurnierDok.h"
#include "app/modes/groups/SatzGrpAnmeldung.h"
#include "app/modes/groups/SatzGrpDok.h"
#include "app/resources/FolgeplanDialogeIds.h"
#include "tests/support/KvArtZeichnung.h"
#include "tests/support/KvFensterHilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using kvtest::ArtFenster;
using kvtest::SollText;

// A row names the slot, the index into its modes, the window to look at and the texts expected
// there. The table rows give a place after the font. The two tabs in the main window give none, so
// only their text and font are asked for.
TEST(GruppenZeichnung, TabellenUndReiter) {
    kvtest::PruefeArtZeichnungen({
        {SlotGruppen, 0, ArtFenster::Bereich,
         {{L"Gruppe A", 11, 0, 256, 6}, {L"Pl", 11, 0, 5, 35}, {L"Name", 11, 0, 40, 35}, {L"SP", 11, 0, 340, 35}}},
        {SlotGruppen, 0, ArtFenster::Haupt, {{L"Gruppe A", 8, 0}, {L"Gruppe B", 8, 0}}},
        {SlotSatzGrp, 0, ArtFenster::Bereich,
         {{L"Gruppe A", 11, 0, 256, 6}, {L"Pl", 11, 0, 5, 35}, {L"Name", 11, 0, 40, 35}, {L"SP", 11, 0, 340, 35}}},
    });
}

// Die Spaltentitel der ersten Gruppe (Kopfband bei y 35) je Art und Tabellenart; was nicht dazugehört, fehlt.
// Der Platz der ersten Zeile steht mittig in (5, y, 35); die Zeilen einer Gruppe zeichnet die Tabelle um die
// Lage der Gruppe verschoben, mitgeschrieben wird y vor der Verschiebung (70).
TEST(GruppenZeichnung, SpaltentitelJeTabellenart) {
    // Shared by the expected titles and by the search area for titles that must be absent, so a
    // header band that moves needs this one value changed.
    const float y = 35;
    // One case has two halves: the texts in da must be drawn at their place, those in nicht must
    // be missing from the header band. The x values follow the column widths: from 340 in steps of
    // 35, while in the set mode "Spiele" and "Dif" take 70 each (480, 550, 620).
    const struct Fall {
        TurnierSlot slot;
        int modus; // Index in den Modi der Art
        int typ;
        std::vector<SollText> da;
        // Compared as whole texts, so near misses can be told apart: the set mode must draw "Dif"
        // and "Pkt." and at the same time must not draw "Diff" or "Pkt".
        std::vector<const wchar_t*> nicht;
    } faelle[] = {
        {SlotGruppen, 0, 0,
         {{L"1", 11, 0, 5, 70}, {L"SP", 11, 0, 340, y}, {L"G", 11, 0, 375, y}, {L"U", 11, 0, 410, y}, {L"V", 11, 0, 445, y},
          {L"X+", 11, 0, 480, y}, {L"X-", 11, 0, 515, y}, {L"XD", 11, 0, 550, y}, {L"P", 11, 0, 585, y}},
         {}},
        {SlotGruppen, 0, 1,
         {{L"1", 11, 0, 5, 70}, {L"SP", 11, 0, 340, y}, {L"G", 11, 0, 375, y}, {L"U", 11, 0, 410, y}, {L"V", 11, 0, 445, y},
          {L"X", 11, 0, 480, y}, {L"P", 11, 0, 515, y}},
         {L"XD"}},
        {SlotGruppen, 0, 2,
         {{L"1", 11, 0, 5, 70}, {L"SP", 11, 0, 340, y}, {L"G", 11, 0, 375, y}, {L"U", 11, 0, 410, y}, {L"V", 11, 0, 445, y},
          {L"P", 11, 0, 480, y}},
         {L"X", L"XD"}},
        {SlotSatzGrp, 0, 0,
         {{L"1", 11, 0, 5, 70}, {L"SP", 11, 0, 340, y}, {L"S", 11, 0, 375, y}, {L"U", 11, 0, 410, y}, {L"N", 11, 0, 445, y},
          {L"Spiele", 11, 0, 480, y}, {L"Dif", 11, 0, 550, y}, {L"Pkt.", 11, 0, 620, y}},
         {L"G", L"V", L"Diff", L"Pkt"}},
        {SlotSatzGrp, 0, 1, {{L"1", 11, 0, 5, 70}, {L"SP", 11, 0, 340, y}}, {L"S", L"G", L"Spiele", L"Pkt."}},
    };
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    app.ohneSpeicherfrage = true;
    // The lambda is only stored here and runs within Starte at the end of the test; what it
    // captures by reference must live until then. A failing ASSERT in it leaves the lambda, not
    // the test, and so skips the remaining cases.
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        // The expected coordinates are fixed numbers, so the frame gets a fixed size before a
        // tournament is laid out in it.
        rahmen.SetWindowPos(HWND_TOP, 0, 0, 1000, 760, SWP_SHOWWINDOW);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(testing::Message() << f.slot << " Tabellenart " << f.typ);
            kvtest::LeereDialoge();
            // The defaults of the mode come first and the table type is written over them; both
            // must be done before NeuesTurnier reads the settings.
            ModusEinstellungen e = kvtest::Vorgaben(rahmen, TurnierArten::Art(f.slot).Modi[f.modus].Code);
            e.TabellenTyp = f.typ;
            // The set mode brings up a dialog while the tournament is being created. Its answer
            // has to be in place before NeuesTurnier is called, because the test cannot press
            // anything during that call.
            if (f.slot == SlotSatzGrp)
                kvtest::FuehreDialog([](HWND d) {
                    kvtest::Druecke(d, IDC_FP_KEINER);
                    kvtest::Druecke(d, IDOK);
                });
            ASSERT_TRUE(rahmen.NeuesTurnier(e));
            CFenster* bereich = rahmen.GetBereich(f.slot);
            ASSERT_NE(bereich, nullptr);
            // Nur das Kopfband der ersten Gruppe zählt: darunter stehen Zahlen und Namen.
            kvtest::Zeichnung zeichnung;
            // The recorder declared just above must exist before the redraw, since it holds only
            // what is drawn while it lives.
            kvtest::ZeichneNeu(*bereich);
            kvtest::PruefeTexte(zeichnung, f.da);
            // The strip runs from x 300 to 700 and y 35 to 59. It starts left of "SP" at 340 and
            // reaches past "Pkt." at 620, but leaves out "Name" at 40 and the rows from y 70 on.
            const std::vector<kvtest::Gezeichnet> kopf = zeichnung.TexteIn(Gdiplus::RectF(300, y, 400, 24));
            for (const wchar_t* t : f.nicht)
                for (const kvtest::Gezeichnet& g : kopf) EXPECT_NE(g.text, t) << zeichnung.Liste();
            // The next case creates a new tournament in the same frame, so this one is closed
            // first.
            kvtest::SchliesseOhneSpeichern(rahmen);
        }
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

// Das Namensfeld der ersten Zeile in der Tabelle am Rand (y vor der Verschiebung, 70): im Gruppenturnier breit
// ab 64, im Satzmodus das engere ab 65. Im Satzmodus rückt der Gastname einer Partie mit Logo um 26 ein und
// endet, wo er ohne Logo endet.
TEST(GruppenZeichnung, NamensfelderJeArtUndGastMitLogo) {
    // The two kinds differ by one unit in x and by 25 in width, which is why the frames below are
    // compared exactly and not with a tolerance.
    const struct Fall {
        TurnierSlot slot;
        float x, breite;
    } faelle[] = {{SlotGruppen, 64, 300}, {SlotSatzGrp, 65, 275}};
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    app.ohneSpeicherfrage = true;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        rahmen.SetWindowPos(HWND_TOP, 0, 0, 1000, 760, SWP_SHOWWINDOW);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(testing::Message() << f.slot);
            kvtest::LeereDialoge();
            ModusEinstellungen e = kvtest::Vorgaben(rahmen, TurnierArten::Art(f.slot).Modi[0].Code);
            if (f.slot == SlotSatzGrp)
                kvtest::FuehreDialog([](HWND d) {
                    kvtest::Druecke(d, IDC_FP_KEINER);
                    kvtest::Druecke(d, IDOK);
                });
            ASSERT_TRUE(rahmen.NeuesTurnier(e));
            auto* dok = dynamic_cast<TurnierDokument*>(rahmen.GetApp().GetDokument(f.slot));
            ASSERT_NE(dok, nullptr);
            // Naming goes through the concrete document type, so the common base pointer is cast
            // to one kind or the other. The shared prefix "Name" is what the search in the drawn
            // row looks for afterwards.
            if (auto* satz = dynamic_cast<SatzGrpDok*>(dok)) {
                for (int i = 0; i < satz->GetAnzahlTeilnehmer(); ++i)
                    ASSERT_TRUE(satz->BenenneTeilnehmer(satz->GetTeilnehmer(i),
                                                        KvStringW((L"Name" + std::to_wstring(i)).c_str())));
            } else {
                auto* gruppen = dynamic_cast<GruppenTurnierDok*>(dok);
                ASSERT_NE(gruppen, nullptr);
                for (int i = 0; i < gruppen->GetAnzahlTeilnehmer(); ++i)
                    ASSERT_TRUE(gruppen->BenenneTeilnehmer(gruppen->GetTeilnehmer(i),
                                                           KvStringW((L"Name" + std::to_wstring(i)).c_str())));
            }
            CFenster* bereich = rahmen.GetBereich(f.slot);
            ASSERT_NE(bereich, nullptr);
            {
                // The inner block ends this recorder before the guest name check below creates its
                // own.
                kvtest::Zeichnung zeichnung;
                kvtest::ZeichneNeu(*bereich);
                const std::vector<kvtest::Gezeichnet> zeile = zeichnung.TexteIn(Gdiplus::RectF(40, 70, 400, 48));
                // A prefix test finds the row's name whichever participant stands first. The
                // column title "Name" would match too, but it stands at y 35, above the strip
                // searched here (y 70 to 118).
                const auto name = std::find_if(zeile.begin(), zeile.end(), [](const kvtest::Gezeichnet& g) {
                    return g.text.rfind(L"Name", 0) == 0;
                });
                ASSERT_NE(name, zeile.end()) << zeichnung.Liste();
                EXPECT_EQ(name->rahmen.X, f.x);
                EXPECT_EQ(name->rahmen.Y, 70);
                EXPECT_EQ(name->rahmen.Width, f.breite);
                EXPECT_EQ(name->rahmen.Height, 48);
            }
            if (auto* satz = dynamic_cast<SatzGrpDok*>(dok)) {
                CFenster* tab = rahmen.GetHauptAnsicht(f.slot);
                ASSERT_NE(tab, nullptr);
                SatzJgJRundenPartie& p = satz->GetGruppenRunde(0)->Partien[0];
                ASSERT_NE(p.Gast, nullptr);
                const std::wstring gast = kvtest::Text(p.Gast->Name);
                // Redraws with a recorder of its own on each call, so the two calls show the state
                // before and after the logo. The frame is returned by value because the recorder
                // ends with the call. A name that was not drawn gives an empty frame, whose x of 0
                // then fails the comparisons.
                const auto gastKasten = [&]() {
                    kvtest::Zeichnung zeichnung;
                    kvtest::ZeichneNeu(*tab);
                    const kvtest::Gezeichnet* g = zeichnung.Text(gast.c_str());
                    return g ? g->rahmen : Gdiplus::RectF();
                };
                const Gdiplus::RectF ohne = gastKasten();
                // Read only after the redraw above. The check for a width above zero makes sure
                // the match has been laid out, as the expectations below are all computed from it.
                const float w = p.Rechteck.Width;
                ASSERT_GT(w, 0);
                // Worked through for a width of 800: without a logo the name starts at 410 and is
                // 400 wide, with a logo it starts at 436 and is 374 wide. Both end at 810.
                EXPECT_EQ(ohne.X, w * 0.5f + 10);
                EXPECT_EQ(ohne.Width, w * 0.5f);
                ASSERT_TRUE(a.NeueImageListe(L"Logos"));
                HBITMAP bild = kvtest::Farbbild(RGB(220, 0, 0), 24, 24);
                const int icon = a.FuegeIconHinzu(a.FindeImageListe(L"Logos"), bild);
                ::DeleteObject(bild);
                ASSERT_GE(icon, 0);
                // List name and index together pick the picture, so both are set before the second
                // redraw. They belong to the participant, not to the match.
                p.Gast->ImageListName = L"Logos";
                p.Gast->IndexIcon = icon;
                const Gdiplus::RectF mit = gastKasten();
                EXPECT_EQ(mit.X, w * 0.5f + 10 + 26);
                EXPECT_EQ(mit.Width, w * 0.5f - 26);
                EXPECT_EQ(mit.Y, ohne.Y);
            }
            kvtest::SchliesseOhneSpeichern(rahmen);
        }
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

// Ob ein Text eine Zahl der Tabelle oder eines Stands ist ("12", "-5", "1000:20").
bool IstZahl(const std::wstring& t) {
    // Tests the characters only, not the form. The empty text needs its own check, because
    // find_first_not_of reports npos for it as well. A score drawn with blanks around the colon
    // does not count as a number here.
    return !t.empty() && t.find_first_not_of(L"-0123456789:") == std::wstring::npos;
}

// The strict comparisons let cells touch: one from 340 to 375 and its neighbour starting at 375 do
// not overlap.
bool Ueberlappt(const Gdiplus::RectF& a, const Gdiplus::RectF& b) {
    return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

// Jede Zahl aus mehr als drei Zeichen steht in ihrer Zelle (breite), wird darin beschnitten, und keine andere
// Zahl steht in deren Zelle (verglichen auf dem Gerät: jede Gruppe zeichnet verschoben).
void PruefeZellen(const kvtest::Zeichnung& z, float breite, int mindestens) {
    // Counts the long numbers found. Without the minimum at the end, a table that drew none of
    // them would pass, as the loop would have nothing to check.
    int gross = 0;
    const std::vector<kvtest::Gezeichnet> texte = z.Texte();
    for (const kvtest::Gezeichnet& t : texte) {
        // The sign counts as a character: "999" is passed over, "1000" and "-995" are checked.
        if (!IstZahl(t.text) || t.text.size() < 4) continue;
        ++gross;
        EXPECT_EQ(t.rahmen.Width, breite) << kvtest::Utf8(t.text) << "\n" << z.Liste();
        for (const kvtest::Gezeichnet& n : texte) {
            // Told apart by address, not by text, because the same number may stand in two cells
            // and those two must be compared as well.
            if (&n == &t || !IstZahl(n.text)) continue;
            EXPECT_FALSE(Ueberlappt(t.geraet, n.geraet))
                << kvtest::Utf8(t.text) << " / " << kvtest::Utf8(n.text);
        }
    }
    EXPECT_GE(gross, mindestens) << z.Liste();
}

// Stände, die ein Import, der Abgleich oder "+" schreibt (vierstellig, negativ, zehnstellig), und die Summen
// daraus: in den Tabellen stehen sie in ihrer Zelle, nie über der Nachbarzelle; der Stand eines Spiels bleibt
// in dessen Kasten, die Punkte eines Satzes in ihrem Satzkasten.
TEST(GruppenZeichnung, GrosseZahlenBleibenInIhrerZelle) {
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    app.ohneSpeicherfrage = true;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        rahmen.SetWindowPos(HWND_TOP, 0, 0, 1000, 760, SWP_SHOWWINDOW);
        {
            kvtest::LeereDialoge();
            ASSERT_TRUE(
                rahmen.NeuesTurnier(kvtest::Vorgaben(rahmen, TurnierArten::Art(SlotGruppen).Modi[0].Code)));
            auto* dok = dynamic_cast<GruppenTurnierDok*>(rahmen.GetApp().GetDokument(SlotGruppen));
            ASSERT_NE(dok, nullptr);
            // The letter in front keeps the names from being taken for numbers by IstZahl.
            for (int i = 0; i < dok->GetAnzahlTeilnehmer(); ++i)
                ASSERT_TRUE(dok->BenenneTeilnehmer(dok->GetTeilnehmer(i),
                                                   KvStringW((L"T" + std::to_wstring(i)).c_str())));
            // Wie eine Datei sie halten kann: am Dokument vorbei gesetzt, dann gezählt.
            const int staende[][2] = {{2000000000, 5}, {-5, 1000}, {1000, 999}};
            // Written into the fields because SetzeErgebnis turns away goals outside 0 to 999. The
            // values stay within int when summed: even all six together give 2000002999, below
            // 2147483647.
            for (int i = 0; i < 3; ++i) {
                Partie* p = dok->GetPartie(i);
                ASSERT_NE(p, nullptr);
                p->ToreHeim = staende[i][0];
                p->ToreGast = staende[i][1];
                p->Fertig = true;
            }
            // Direct writes do not reach the counters of the participants, so the tables are
            // counted anew before drawing.
            dok->SortiereTabellen();
            CFenster* bereich = rahmen.GetBereich(SlotGruppen);
            ASSERT_NE(bereich, nullptr);
            {
                kvtest::Zeichnung z;
                kvtest::ZeichneNeu(*bereich);
                PruefeZellen(z, 35, 6);
            }
            auto* tab = dynamic_cast<GruppenTab*>(rahmen.GetHauptAnsicht(SlotGruppen));
            ASSERT_NE(tab, nullptr);
            GruppenPhasenAnsicht* seite = tab->GetGruppenSeite(0);
            ASSERT_NE(seite, nullptr);
            kvtest::Zeichnung z;
            kvtest::ZeichneNeu(*seite);
            // The page of a group draws the score with two blanks on either side of the colon, and
            // the search needs exactly this text.
            const kvtest::Gezeichnet* stand = z.Text(L"2000000000  :  5");
            ASSERT_NE(stand, nullptr) << z.Liste();
            const Gdiplus::RectF& kasten = dok->GetPartie(0)->Rechteck;
            // Only left and right are checked, since a longer score grows sideways.
            EXPECT_GE(stand->rahmen.X, kasten.X);
            EXPECT_LE(stand->rahmen.X + stand->rahmen.Width, kasten.X + kasten.Width);
            kvtest::SchliesseOhneSpeichern(rahmen);
        }
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) {
            kvtest::Druecke(d, IDC_FP_KEINER);
            kvtest::Druecke(d, IDOK);
        });
        ASSERT_TRUE(
            rahmen.NeuesTurnier(kvtest::Vorgaben(rahmen, TurnierArten::Art(SlotSatzGrp).Modi[0].Code)));
        auto* satz = dynamic_cast<SatzGrpDok*>(rahmen.GetApp().GetDokument(SlotSatzGrp));
        ASSERT_NE(satz, nullptr);
        for (int i = 0; i < satz->GetAnzahlTeilnehmer(); ++i)
            ASSERT_TRUE(satz->BenenneTeilnehmer(satz->GetTeilnehmer(i),
                                                KvStringW((L"T" + std::to_wstring(i)).c_str())));
        SatzJgJRundenPartie& p = satz->GetGruppenRunde(0)->Partien[0];
        // A reference into the document: the points set here are what gets drawn, and its SatzBox
        // is read again after the redraw of the main view.
        SatzPartien& erster = p.Spiele[0].Saetze[0];
        erster.PunkteHeim = 1000;
        erster.PunkteGast = 20;
        erster.SatzFertig = true;
        // The number of sets depends on the mode's defaults, so the second is filled only if there
        // is one. It takes the largest 32-bit int; the checks below ask for place and width of the
        // numbers, not for a particular sum.
        if (p.Spiele[0].Saetze.GetAnzahlElemente() > 1) {
            p.Spiele[0].Saetze[1].PunkteHeim = 2147483647;
            p.Spiele[0].Saetze[1].SatzFertig = true;
        }
        satz->SortiereTabellen();
        CFenster* bereich = rahmen.GetBereich(SlotSatzGrp);
        ASSERT_NE(bereich, nullptr);
        {
            kvtest::Zeichnung z;
            kvtest::ZeichneNeu(*bereich);
            // Die Satzpunkte "für:gegen" stehen in der breiten Spalte, alles andere in 35 breiten.
            const std::vector<kvtest::Gezeichnet> texte = z.Texte();
            // PruefeZellen is not used here because it expects one width for every long number,
            // while this table has columns of two widths. The overlap check is the same.
            int gross = 0;
            for (const kvtest::Gezeichnet& t : texte) {
                if (!IstZahl(t.text)) continue;
                if (t.text.find(L':') != std::wstring::npos) {
                    EXPECT_EQ(t.rahmen.Width, 70) << kvtest::Utf8(t.text);
                }
                if (t.text.size() < 4) continue;
                ++gross;
                for (const kvtest::Gezeichnet& n : texte) {
                    if (&n == &t || !IstZahl(n.text)) continue;
                    EXPECT_FALSE(Ueberlappt(t.geraet, n.geraet))
                        << kvtest::Utf8(t.text) << " / " << kvtest::Utf8(n.text);
                }
            }
            // Two is the least to expect, as the one match filled above feeds the rows of both its
            // sides.
            EXPECT_GE(gross, 2) << z.Liste();
        }
        CFenster* tab = rahmen.GetHauptAnsicht(SlotSatzGrp);
        ASSERT_NE(tab, nullptr);
        kvtest::Zeichnung z;
        kvtest::ZeichneNeu(*tab);
        const kvtest::Gezeichnet* punkte = z.Text(L"1000:20");
        ASSERT_NE(punkte, nullptr) << z.Liste();
        // The drawn text must fill exactly the box of its set; a text placed by its own length
        // would differ in x or width.
        EXPECT_EQ(punkte->rahmen.Width, erster.SatzBox.Width);
        EXPECT_EQ(punkte->rahmen.X, erster.SatzBox.X);
        const std::vector<kvtest::Gezeichnet> texte = z.Texte();
        for (const kvtest::Gezeichnet& n : texte) {
            // The score itself is left out by its text, not by address: the list is a separate
            // copy, so the pointer found above never points into it.
            if (n.text == punkte->text || !IstZahl(n.text)) continue;
            EXPECT_FALSE(Ueberlappt(punkte->geraet, n.geraet)) << kvtest::Utf8(n.text);
        }
        kvtest::SchliesseOhneSpeichern(rahmen);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

} // namespace
