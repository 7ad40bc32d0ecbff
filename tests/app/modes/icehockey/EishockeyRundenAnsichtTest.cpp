// Die Rundenansicht der Eishockey-Runden im echten Programm: acht Teilnehmer mit Rückspielen, allein und als
// Reiter "Runden" der Eishockey-Gruppen. Namen der ersten Runde an Ort und Stelle (ins Rückspiel gespiegelt,
// "Name doppelt"), Ergebnisse über den echten Ergebnisdialog mit abgelehntem Gleichstand im Gesamtergebnis,
// spätere Runden über die Namenswahl. Bild unter bilder\EishockeyRunden.png.
// KV_TEST_FOKUS_FAELLE: EishockeyRundenAnsicht.AblehnungBehaeltGetipptesAmOrt
// die Maus steht nach der Ablehnung woanders (SetCursorPos).
#include "app/modes/icehockey/EishockeyAnmeldung.h"
#include "app/modes/icehockey/EishockeyGrpTab.h"
#include "app/modes/icehockey/EishockeyGruppeDok.h"
#include "app/modes/icehockey/EishockeyRundenAnsicht.h"
#include "app/modes/icehockey/EishockeyRundenDok.h"
#include "app/resources/EishockeyAnsichtenIds.h"
#include "app/resources/FolgeplanDialogeIds.h"
#include "app/resources/ZeitplanIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/program/TurnierFrame.h"
#include "tests/support/KvDateiPruefung.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvErgebnisWeg.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvPlanHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvZeichnung.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using kvtest::DialogTitel;
using kvtest::Druecke;
using kvtest::Klicke;
using kvtest::Punkt;

ModusEinstellungen Runden(int n, bool rueck) {
    ModusEinstellungen e;
    e.Modus = eishockey::ModusRunden;
    e.FeldGroesse = n;
    e.RueckspielGruppeRunde = rueck;
    e.Titel = L"Cup";
    return e;
}

// Klick auf den Stand (Mitte, y + 70) oder eine Namensseite (1 Heim, 2 Gast) eines Spielkastens.
POINT Stand(EishockeyRundenAnsicht& v, const DelPartie& p) {
    return Punkt(v, p.Rechteck, static_cast<int>(p.Rechteck.Width) / 2, 70);
}
POINT Name(EishockeyRundenAnsicht& v, const DelPartie& p, int seite) {
    const int mitte = static_cast<int>(p.Rechteck.Width) / 2;
    return Punkt(v, p.Rechteck, seite == 1 ? mitte - 100 : mitte + 100, 40);
}

void Benenne(EishockeyRundenAnsicht& v, const DelPartie& p, int seite, const wchar_t* name) {
    Klicke(v, Name(v, p, seite));
    ASSERT_TRUE(::IsWindowVisible(v.GetEdit()));
    kvtest::Tippe(v, EishockeyRundenAnsicht::EditId, name);
    ::SendMessageW(v.GetEdit(), WM_CHAR, VK_RETURN, 0);
}

// Die Titel der Listen in Verdana 18: "Hinspiele" bei Inhalt-y 120, der zweite 35 über dem ersten Kasten
// seiner Liste; über dem Kopfband (120) steht kein Text.
void PruefeTitel(EishockeyRundenAnsicht& v, const wchar_t* zweiter, const DelPartie* zweiterKasten) {
    ::SendMessageW(v, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
    kvtest::Zeichnung z;
    kvtest::ZeichneNeu(v);
    std::vector<kvtest::SollText> soll{{L"Hinspiele", 18, 0, -65, 120, true}};
    if (zweiter) soll.push_back({zweiter, 18, 0, -55, zweiterKasten->Rechteck.Y - 35, true});
    RECT client{};
    ::GetClientRect(v, &client);
    kvtest::PruefeTexte(z, soll, static_cast<float>(client.right / 2));
    for (const kvtest::Gezeichnet& t : z.Texte()) EXPECT_GE(t.rahmen.Y, 120.0f) << kvtest::Utf8(t.text);
    for (const wchar_t* anderer : {L"Rückspiele", L"Spiel um Platz 3"}) {
        if (!zweiter || std::wstring(anderer) != zweiter) {
            EXPECT_FALSE(z.Hat(anderer)) << kvtest::Utf8(anderer);
        }
    }
}

// Die Runden im echten Rahmen (1280 × 1000) mit ihrer Ansicht; danach schließt er ohne zu speichern.
void MitRunden(const ModusEinstellungen& e,
               const std::function<void(TurnierFrame&, EishockeyRundenDok&, EishockeyRundenAnsicht&,
                                        kvtest::TempOrdner&)>& pruefe) {
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        rahmen.SetWindowPos(HWND_TOP, 0, 0, 1280, 1000, SWP_SHOWWINDOW);
        kvtest::SchliesstOhneSpeichern zu{rahmen};
        kvtest::LeereDialoge();
        auto* dok = kvtest::LegeAn<EishockeyRundenDok>(rahmen, e, SlotEishockeyRunden);
        ASSERT_NE(dok, nullptr);
        auto* v = dynamic_cast<EishockeyRundenAnsicht*>(rahmen.GetHauptAnsicht(SlotEishockeyRunden));
        ASSERT_NE(v, nullptr);
        pruefe(rahmen, *dok, *v, temp);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

} // namespace

TEST(EishockeyRundenAnsicht, NamenErgebnisseUndSpaetereRunden) {
    MitRunden(Runden(8, true), [&](TurnierFrame& rahmen, EishockeyRundenDok& d, EishockeyRundenAnsicht& ansicht,
                                   kvtest::TempOrdner&) {
        EishockeyRundenDok* dok = &d;
        EishockeyRundenAnsicht* v = &ansicht;
        v->Aktualisiere();
        EXPECT_EQ(v->GetRundenWahl().GetCount(), 3);
        PruefeTitel(*v, L"Rückspiele", dok->GetPartie(0, true, 0));

        // Namen der ersten Runde: das Rückspiel derselben Stelle trägt denselben Teilnehmer gespiegelt.
        const DelPartie& hin = *dok->GetPartie(0, false, 0);
        const DelPartie& rueck = *dok->GetPartie(0, true, 0);
        ASSERT_GT(hin.Rechteck.Width, 0.0f);
        const wchar_t* namen[] = {L"Adler", L"Bären", L"Haie", L"Eisbären", L"Pinguine", L"Tiger", L"Wölfe", L"Löwen"};
        for (int m = 0; m < 4; ++m) {
            Benenne(*v, *dok->GetPartie(0, false, m), 1, namen[2 * m]);
            Benenne(*v, *dok->GetPartie(0, false, m), 2, namen[2 * m + 1]);
        }
        EXPECT_EQ(kvtest::Text(hin.Heim->Name), L"Adler");
        EXPECT_EQ(rueck.Gast, hin.Heim);
        EXPECT_EQ(rueck.Heim, hin.Gast);
        EXPECT_EQ(dok->GetAenderungsStatus(), 1);
        kvtest::LeereDialoge();
        Benenne(*v, hin, 2, L"Haie");
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Name doppelt"});
        EXPECT_EQ(kvtest::Text(hin.Gast->Name), L"Bären");

        // Hinspiel 2:1, Rückspiel 1:0 gäbe 2:2 gesamt: abgelehnt, der Dialog kommt wieder; 2:0 gilt.
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) {
            kvtest::Tippe(d, IDC_DEL_D1_HEIM, L"2");
            kvtest::Tippe(d, IDC_DEL_D2_GAST, L"1");
            Druecke(d, IDOK);
        });
        Klicke(*v, Stand(*v, hin));
        ASSERT_TRUE(hin.Fertig);
        EXPECT_EQ(hin.Status, 1);
        int heim = 0, gast = 0;
        EXPECT_EQ(kvtest::Text(dok->StandText(0, false, 0, heim, gast)), L"2:1 (2:0 ; 0:1 ; 0:0)");
        kvtest::FuehreDialog([](HWND d) {
            kvtest::Tippe(d, IDC_DEL_D1_HEIM, L"1");
            Druecke(d, IDOK);
        });
        kvtest::AntworteMit(IDOK); // "Gleichstand"
        kvtest::FuehreDialog([](HWND d) {
            kvtest::Tippe(d, IDC_DEL_D1_HEIM, L"1");
            kvtest::Tippe(d, IDC_DEL_D2_HEIM, L"1");
            Druecke(d, IDOK);
        });
        Klicke(*v, Stand(*v, rueck));
        EXPECT_EQ(DialogTitel(),
                  (std::vector<std::wstring>{L"Ergebnis eintragen", L"Ergebnis eintragen", L"Gleichstand",
                                             L"Ergebnis eintragen"}));
        ASSERT_TRUE(rueck.Fertig);
        EXPECT_EQ(kvtest::Text(dok->StandText(0, true, 0, heim, gast)), L"2:0(gesamt 3:2) (1:0 ; 1:0 ; 0:0)");
        EXPECT_GT(heim, gast);
        EXPECT_EQ(dok->GetRunde(0)->Offen, 6);

        // Ein Hinspiel darf remis enden, solange das Rückspiel offen ist.
        const DelPartie& hin2 = *dok->GetPartie(0, false, 1);
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) {
            kvtest::Tippe(d, IDC_DEL_D1_HEIM, L"1");
            kvtest::Tippe(d, IDC_DEL_D1_GAST, L"1");
            Druecke(d, IDOK);
        });
        Klicke(*v, Stand(*v, hin2));
        EXPECT_TRUE(hin2.Fertig);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Ergebnis eintragen"});

        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"EishockeyRunden.png")));

        // "Zeitplan Partien" aus dem Menü: die erste Runde mit vier Hinspielen und vier Rückpartien.
        long long zeilen = 0;
        kvtest::ZaehleUndSchliesse(IDC_ZP_PARTIEN, zeilen);
        rahmen.SendMessageW(WM_COMMAND, ID_EISRUNDEN_ZEITPLAN, 0);
        EXPECT_EQ(zeilen, 8);
        kvtest::LeereDialoge();

        // Die nächste Runde: "weiter"; eine Seite bietet, wer dort noch nicht spielt, gespiegelt ins Rückspiel.
        v->SendMessageW(WM_COMMAND, EishockeySeite::KnopfWeiter, 0);
        EXPECT_EQ(dok->GetAktuelleRunde(), 1);
        EXPECT_EQ(v->GetRundenWahl().GetCurSel(), 1);
        const DelPartie& halb = *dok->GetPartie(1, false, 0);
        KvComboBox& wahl = v->GetNamenWahl();
        Klicke(*v, Name(*v, halb, 1));
        ASSERT_TRUE(::IsWindowVisible(wahl));
        EXPECT_EQ(wahl.GetCount(), 8);
        kvtest::WaehleInListe(*v, wahl, EishockeySeite::NamenWahlId, L"Adler");
        ASSERT_NE(halb.Heim, nullptr);
        EXPECT_EQ(kvtest::Text(halb.Heim->Name), L"Adler");
        EXPECT_EQ(dok->GetPartie(1, true, 0)->Gast, halb.Heim);
        Klicke(*v, Name(*v, halb, 2));
        EXPECT_EQ(wahl.GetCount(), 7); // Adler spielt schon
        ::ShowWindow(wahl, SW_HIDE);
        // Ein besetzter Platz bietet nur "Feld leeren"; das leert auch die Seite im Rückspiel.
        Klicke(*v, Name(*v, halb, 1));
        ASSERT_EQ(wahl.GetCount(), 1);
        kvtest::WaehleInListe(*v, wahl, EishockeySeite::NamenWahlId, L"Feld leeren");
        EXPECT_EQ(halb.Heim, nullptr);
        EXPECT_EQ(dok->GetPartie(1, true, 0)->Gast, nullptr);

        // Blättern bleibt in den Runden.
        v->SendMessageW(WM_COMMAND, EishockeySeite::KnopfWeiter, 0);
        v->SendMessageW(WM_COMMAND, EishockeySeite::KnopfWeiter, 0);
        EXPECT_EQ(dok->GetAktuelleRunde(), 2);
        for (int i = 0; i < 4; ++i) v->SendMessageW(WM_COMMAND, EishockeySeite::KnopfZurueck, 0);
        EXPECT_EQ(dok->GetAktuelleRunde(), 0);
        EXPECT_TRUE(dok->IstStimmig());
    });
}

// Spiel um Platz 3: wer auf einer Seite steht, fehlt in der Wahl der anderen; das Ergebnisfeld reicht 150 zu
// beiden Seiten der Mitte. Drucken gibt es hier nicht.
TEST(EishockeyRundenAnsicht, SpielUmPlatzDrei) {
    ModusEinstellungen e = Runden(4, false);
    e.Platz3Spiel = true;
    MitRunden(e, [&](TurnierFrame& rahmen, EishockeyRundenDok& d, EishockeyRundenAnsicht& ansicht,
                     kvtest::TempOrdner&) {
        EishockeyRundenDok* dok = &d;
        EishockeyRundenAnsicht* v = &ansicht;
        // Die Runden drucken nichts, also bieten sie es nicht an.
        for (unsigned befehl : {TurnierFrame::BefehlSeitenansicht, TurnierFrame::BefehlDrucken})
            EXPECT_TRUE(kvtest::MenueGrau(::GetMenu(rahmen), befehl)) << befehl;
        v->Aktualisiere();
        const wchar_t* namen[] = {L"Adler", L"Bären", L"Haie", L"Tiger"};
        for (int m = 0; m < 2; ++m) {
            Benenne(*v, *dok->GetPartie(0, false, m), 1, namen[2 * m]);
            Benenne(*v, *dok->GetPartie(0, false, m), 2, namen[2 * m + 1]);
        }
        PruefeTitel(*v, nullptr, nullptr);
        v->SendMessageW(WM_COMMAND, EishockeySeite::KnopfWeiter, 0);
        ASSERT_EQ(dok->GetAktuelleRunde(), 1);
        const DelPartie& dritter = *dok->GetPartie(1, true, 0);
        ASSERT_GT(dritter.Rechteck.Width, 0.0f);
        PruefeTitel(*v, L"Spiel um Platz 3", &dritter);
        KvComboBox& wahl = v->GetNamenWahl();
        Klicke(*v, Name(*v, dritter, 1));
        ASSERT_EQ(wahl.GetCount(), 4);
        kvtest::WaehleInListe(*v, wahl, EishockeySeite::NamenWahlId, L"Adler");
        ASSERT_NE(dritter.Heim, nullptr);
        Klicke(*v, Name(*v, dritter, 2));
        ASSERT_EQ(wahl.GetCount(), 3);
        for (int i = 0; i < wahl.GetCount(); ++i) EXPECT_NE(kvtest::Text(wahl.GetText(i)), L"Adler");
        kvtest::WaehleInListe(*v, wahl, EishockeySeite::NamenWahlId, L"Haie");
        ASSERT_NE(dritter.Gast, nullptr);
        // Das Dokument lässt dieselbe Mannschaft auch ohne Liste nicht auf beide Seiten.
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDOK);
        EXPECT_FALSE(dok->WaehleTeilnehmer(1, true, 0, 2, dok->TeilnehmerIndex(dritter.Heim)));
        EXPECT_EQ(kvtest::Text(dritter.Gast->Name), L"Haie");

        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) { Druecke(d, IDCANCEL); });
        const int mitte = static_cast<int>(dritter.Rechteck.Width) / 2;
        Klicke(*v, Punkt(*v, dritter.Rechteck, mitte + 120, 60));
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Ergebnis eintragen"});
    });
}

// Der Rollbereich der gezeigten Runde steht nach dem Auslegen im Dokument und damit in der Datei (Felder 8 und
// 9), ohne es geändert zu markieren: 820 breit, bis 20 unter das letzte Rückspiel.
TEST(EishockeyRundenAnsicht, RollbereichInDerDatei) {
    MitRunden(Runden(8, true), [&](TurnierFrame&, EishockeyRundenDok& d, EishockeyRundenAnsicht& ansicht,
                                   kvtest::TempOrdner& temp) {
        EishockeyRundenDok* dok = &d;
        EishockeyRundenAnsicht* v = &ansicht;
        // Kennung, Version, Rückspiele, Modus, zwei Marken, Feld, Runden, gezeigte Runde, dann der Bereich.
        const size_t stelle = kvtest::DateiText(L"Eishockey Runde").size() +
                              kvtest::DateiText(L"Version 01.00.00.00").size() + 1 + 4 + 1 + 1 + 3 * 4;
        struct Fall {
            int runde;
            long hoehe; // 160 + 80 je Hinspiel + 80 + 80 je Rückspiel + 20
        } const faelle[] = {{0, 900}, {1, 580}};
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.runde);
            dok->SetAenderungsStatus(0);
            v->ZeigeRunde(f.runde);
            EXPECT_EQ(dok->GetAenderungsStatus(), 0);
            EXPECT_EQ(v->GetZeichengroesse().cx, 820);
            EXPECT_EQ(v->GetZeichengroesse().cy, f.hoehe);
            const std::wstring pfad = temp.Datei(L"bereich.kvt");
            ASSERT_EQ(dok->OnSpeichernDokument(pfad.c_str()), 1);
            dok->OnCloseDokument(); // gibt die gehaltene Datei frei
            const std::vector<unsigned char> bytes = kvtest::LeseDatei(pfad);
            ASSERT_GE(bytes.size(), stelle + 8);
            EXPECT_EQ(kvtest::WertBei(bytes, stelle), 820);
            EXPECT_EQ(kvtest::WertBei(bytes, stelle + 4), f.hoehe);
        }
    });
}

// Als K.-o.-Phase der Gruppen steht die Ansicht unter dem Reiter "Runden" hinter den Gruppen.
TEST(EishockeyRundenAnsicht, ReiterRundenDerGruppen) {
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        kvtest::SchliesstOhneSpeichern zu{rahmen};
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) {
            kvtest::Druecke(d, IDC_FP_PLAN2);
            ::SendDlgItemMessageW(d, IDC_FP_TEILNEHMER, CB_SETCURSEL, 0, 0); // "4"
            kvtest::Druecke(d, IDOK);
        });
        const ModusEinstellungen e = kvtest::EishockeyGruppen(2, 4);
        ASSERT_NE(kvtest::LegeAn<EishockeyGruppeDok>(rahmen, e, SlotEishockeyGruppe), nullptr);
        auto* tab = dynamic_cast<EishockeyGrpTab*>(rahmen.GetHauptAnsicht(SlotEishockeyGruppe));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(::SendMessageW(tab->GetReiter(), TCM_GETITEMCOUNT, 0, 0), 3);
        auto* runden = dynamic_cast<EishockeyRundenAnsicht*>(tab->GetPhasenSeite());
        ASSERT_NE(runden, nullptr);
        EXPECT_FALSE(::IsWindowVisible(*runden));
        ASSERT_TRUE(tab->WaehleReiter(2));
        EXPECT_TRUE(::IsWindowVisible(*runden));
        EXPECT_EQ(tab->GetAktiveSeite(), nullptr);
        EXPECT_GT(runden->Runden().GetPartie(0, false, 0)->Rechteck.Width, 0.0f);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

// Ein Remis ohne Rückspiele lehnt das Dokument ab ("Gleichstand"): der Dialog kommt mit dem Getippten wieder, wo
// er stand, auch wenn die Maus (unter der er sonst aufgeht) inzwischen woanders steht. Wer dann geht, lässt das
// Spiel, wie es war.
TEST(EishockeyRundenAnsicht, AblehnungBehaeltGetipptesAmOrt) {
    MitRunden(Runden(4, false), [&](TurnierFrame&, EishockeyRundenDok& dok, EishockeyRundenAnsicht& v,
                                    kvtest::TempOrdner&) {
        v.Aktualisiere();
        const DelPartie& p = *dok.GetPartie(0, false, 0);
        Benenne(v, p, 1, L"Adler");
        Benenne(v, p, 2, L"Bären");
        dok.SetAenderungsStatus(0);
        RECT erster{}, zweiter{};
        const int felder[] = {IDC_DEL_D1_HEIM, IDC_DEL_D1_GAST, IDC_DEL_D2_HEIM, IDC_DEL_D2_GAST};
        std::vector<std::wstring> wieder;
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([&](HWND d) {
            ::GetWindowRect(d, &erster);
            kvtest::Tippe(d, IDC_DEL_D1_HEIM, L"2");
            kvtest::Tippe(d, IDC_DEL_D1_GAST, L"1");
            kvtest::Tippe(d, IDC_DEL_D2_GAST, L"1");
            ::SetCursorPos(erster.left > 400 ? erster.left - 300 : erster.right + 300, erster.bottom + 100);
            Druecke(d, IDOK);
        });
        kvtest::AntworteMit(IDOK); // "Gleichstand"
        kvtest::FuehreDialog([&](HWND d) {
            ::GetWindowRect(d, &zweiter);
            for (int id : felder) wieder.push_back(kvtest::Text(d, id));
            kvtest::ergebnisweg::Schliessknopf(d);
        });
        Klicke(v, Stand(v, p));
        EXPECT_EQ(DialogTitel(), (std::vector<std::wstring>{L"Ergebnis eintragen", L"Gleichstand",
                                                             L"Ergebnis eintragen"}));
        EXPECT_EQ(wieder, (std::vector<std::wstring>{L"2", L"1", L"0", L"1"}));
        EXPECT_EQ(zweiter.left, erster.left);
        EXPECT_EQ(zweiter.top, erster.top);
        EXPECT_FALSE(p.Fertig);
        EXPECT_EQ(p.ToreHeim + p.ToreGast, 0);
        EXPECT_EQ(dok.GetAenderungsStatus(), 0);
    });
}
