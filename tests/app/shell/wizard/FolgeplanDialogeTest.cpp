// Die Folgeplan-Dialoge als echte Dialoge, geführt wie vom Benutzer: Planwahl, Teilnehmerliste,
// Auswärtstore und Satzzahl.
// KV_TEST_FOKUS_FAELLE: FolgeplanTest.AuswaertstoreMitMausUndTastatur
// echte Mauseingabe an den aktiven Dialog.
#include "app/shell/wizard/FolgeplanDialoge.h"

#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/modes/groups/GruppenAnmeldung.h"
#include "app/modes/leaguephase/CL8Anmeldung.h"
#include "app/resources/FolgeplanDialogeIds.h"
#include "app/shell/kinds/TurnierArten.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace {

using kvtest::Druecke;
using kvtest::Tippe;
using FolgeplanTest = kvtest::MitDialog;

bool Frei(HWND dialog, int id) {
    return ::IsWindowEnabled(::GetDlgItem(dialog, id)) != FALSE;
}

// Die Phasen, die ein Wirt dem Dialog anbietet, wie der Rahmen sie aus seiner Beschreibung reicht.
std::span<const KoPhase> PhasenVon(TurnierSlot wirt) {
    MeldeTurnierArtenAn();
    return TurnierArten::Art(wirt).Wirt->Phasen;
}

const std::vector<std::wstring> Alle = {L"4", L"8", L"16", L"32", L"48", L"64", L"96", L"128"};
const std::vector<std::wstring> Runden = {L"8", L"16", L"32", L"48", L"64", L"96", L"128"};
const std::vector<std::wstring> Baum = {L"8", L"16", L"32", L"64", L"128"};

// Ohne Klick: "Keiner" mit 4; jeder Plan setzt seine Liste (ab 8) und die Auswärtstorregel.
TEST_F(FolgeplanTest, PlanWaehltListeUndAuswaertsregel) {
    const struct {
        int klick; // 0: kein Klick
        std::vector<std::wstring> liste;
        bool auswaerts;
        int eintrag; // gewählter Listeneintrag vor "OK"
        int code, teilnehmer;
    } faelle[] = {
        {0, Alle, false, 0, 0, 4},
        {IDC_FP_KEINER, Runden, false, 0, 0, 8},
        {IDC_FP_KO, Baum, false, 2, 1, 32},
        {IDC_FP_DOPPELKO, Baum, false, 4, 2, 128},
        {IDC_FP_RUNDEN, Runden, true, 3, 3, 48},
        {IDC_FP_RUNDENHR, Baum, true, 1, 4, 16},
        {IDC_FP_SATZRUNDE, Runden, false, 5, 5, 96},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.klick);
        DialogFolgeplan dlg;
        dlg.SatzRundeErlaubt = true;
        dlg.Phasen = PhasenVon(SlotGruppen);
        EXPECT_EQ(Fuehre(dlg,
                         [&](HWND d) {
                             EXPECT_FALSE(Frei(d, IDC_FP_AUSWAERTS));
                             EXPECT_TRUE(Frei(d, IDC_FP_SATZRUNDE));
                             if (f.klick) Druecke(d, f.klick);
                             EXPECT_EQ(kvtest::Eintraege(d, IDC_FP_TEILNEHMER), f.liste);
                             EXPECT_EQ(Frei(d, IDC_FP_AUSWAERTS), f.auswaerts);
                             ::SendDlgItemMessageW(d, IDC_FP_TEILNEHMER, CB_SETCURSEL, f.eintrag, 0);
                             Druecke(d, IDOK);
                         }),
                  IDOK);
        EXPECT_EQ(dlg.Code, f.code);
        EXPECT_EQ(dlg.Teilnehmer, f.teilnehmer);
        EXPECT_FALSE(dlg.AuswaertsDoppelt);
    }
}

// Die Auswärtstorregel gilt nur bei Runden: ein anderer Plan nimmt sie zurück und sperrt sie.
TEST_F(FolgeplanTest, AuswaertstoreNurBeiRunden) {
    for (bool zurueckZumKo : {true, false}) {
        SCOPED_TRACE(zurueckZumKo);
        DialogFolgeplan dlg;
        dlg.Phasen = PhasenVon(SlotCL8SP);
        EXPECT_EQ(Fuehre(dlg,
                         [&](HWND d) {
                             EXPECT_FALSE(Frei(d, IDC_FP_SATZRUNDE)); // Ligaphase: keine Satzrunden
                             Druecke(d, IDC_FP_RUNDENHR);
                             Druecke(d, IDC_FP_AUSWAERTS);
                             EXPECT_TRUE(kvtest::IstAn(d, IDC_FP_AUSWAERTS));
                             Druecke(d, IDC_FP_RUNDEN); // Runden behalten den Haken
                             EXPECT_TRUE(kvtest::IstAn(d, IDC_FP_AUSWAERTS));
                             if (zurueckZumKo) {
                                 Druecke(d, IDC_FP_KO);
                                 EXPECT_FALSE(kvtest::IstAn(d, IDC_FP_AUSWAERTS));
                                 EXPECT_FALSE(Frei(d, IDC_FP_AUSWAERTS));
                             }
                             Druecke(d, IDOK);
                         }),
                  IDOK);
        EXPECT_EQ(dlg.AuswaertsDoppelt, !zurueckZumKo);
        EXPECT_EQ(dlg.Code, zurueckZumKo ? 1 : 3);
    }
}

// Regel und Liste folgen der Beschreibung der Phase, nicht der Stelle des Knopfs: ein Wirt, dessen Baum die
// Auswärtstorregel kennt und dessen Runden nur Zweierpotenzen, bekommt es so; ein Plan ohne Phase keins von
// beiden.
TEST_F(FolgeplanTest, RegelUndListeAusDerPhase) {
    const KoPhase phasen[] = {
        {.Code = 1, .Ko = {}, .Endung = L"a", .Modus = 0, .PhasenMarke = false, .AuswaertsRegel = true},
        {.Code = 3, .Ko = {}, .Endung = L"b", .Modus = 0, .PhasenMarke = false, .NurZweierpotenzen = true},
    };
    const struct {
        int klick;
        std::vector<std::wstring> liste;
        bool auswaerts;
    } faelle[] = {{IDC_FP_KO, Runden, true}, {IDC_FP_RUNDEN, Baum, false}, {IDC_FP_RUNDENHR, Runden, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.klick);
        DialogFolgeplan dlg;
        dlg.Phasen = phasen;
        EXPECT_EQ(Fuehre(dlg,
                         [&](HWND d) {
                             Druecke(d, f.klick);
                             EXPECT_EQ(kvtest::Eintraege(d, IDC_FP_TEILNEHMER), f.liste);
                             EXPECT_EQ(Frei(d, IDC_FP_AUSWAERTS), f.auswaerts);
                             Druecke(d, IDOK);
                         }),
                  IDOK);
    }
}

// Ein Linksklick mit der echten Maus x Pixel rechts vom linken Rand des Steuerelements, in seiner Mitte.
void KlickeMitDerMaus(HWND dialog, int id, int x) {
    RECT r{};
    ::GetWindowRect(::GetDlgItem(dialog, id), &r);
    ::SetCursorPos(r.left + x, (r.top + r.bottom) / 2);
    kvtest::PumpeNachrichten();
    INPUT unten{}, oben{};
    unten.type = oben.type = INPUT_MOUSE;
    unten.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    oben.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    INPUT klick[2] = {unten, oben};
    ::SendInput(2, klick, sizeof(INPUT));
    kvtest::PumpeNachrichten();
}
// Die Leertaste für das Feld mit dem Fokus, über den Dialogmanager wie die Schleife des modalen Dialogs.
void DrueckeLeertaste(HWND dialog) {
    for (UINT art : {WM_KEYDOWN, WM_KEYUP}) {
        MSG msg{::GetFocus(), art, VK_SPACE, art == WM_KEYDOWN ? 0x00390001 : 0xC0390001, 0, {}};
        if (!::IsDialogMessageW(dialog, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        kvtest::PumpeNachrichten();
    }
}

// Wie ein Benutzer: nach "Runden" oder "Runden mit Hin/Rückspiel" setzt ein Klick auf das Kästchen oder
// seine Beschriftung den Haken, ebenso die Leertaste, wenn Tab das Kästchen erreicht; nach "OK" gilt er.
TEST_F(FolgeplanTest, AuswaertstoreMitMausUndTastatur) {
    const struct {
        const char* name;
        int plan;
        int weg; // 0: Klick aufs Kästchen, 1: auf die Beschriftung, 2: Tab bis dorthin und Leertaste
    } faelle[] = {{"Runden, Kästchen", IDC_FP_RUNDEN, 0},
                  {"Hin/Rück, Beschriftung", IDC_FP_RUNDENHR, 1},
                  {"Runden, Tab und Leertaste", IDC_FP_RUNDEN, 2},
                  {"Hin/Rück, Tab und Leertaste", IDC_FP_RUNDENHR, 2}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        DialogFolgeplan dlg;
        dlg.Phasen = PhasenVon(SlotGruppen);
        EXPECT_EQ(Fuehre(dlg,
                         [&](HWND d) {
                             ::SetForegroundWindow(d);
                             KlickeMitDerMaus(d, f.plan, 5);
                             EXPECT_TRUE(kvtest::IstAn(d, f.plan));
                             const HWND kaestchen = ::GetDlgItem(d, IDC_FP_AUSWAERTS);
                             if (f.weg < 2) {
                                 KlickeMitDerMaus(d, IDC_FP_AUSWAERTS, f.weg == 0 ? 5 : 60);
                             } else {
                                 // Vom Plan aus erreicht Tab das Kästchen, bevor es zum Plan zurückkehrt.
                                 for (int i = 0; i < 6 && ::GetFocus() != kaestchen; ++i)
                                     kvtest::TippeTasten(d, L"\t");
                                 EXPECT_EQ(::GetFocus(), kaestchen);
                                 DrueckeLeertaste(d);
                             }
                             EXPECT_TRUE(kvtest::IstAn(d, IDC_FP_AUSWAERTS));
                             Druecke(d, IDOK);
                         }),
                  IDOK);
        EXPECT_TRUE(dlg.AuswaertsDoppelt);
        EXPECT_EQ(dlg.Code, f.plan == IDC_FP_RUNDEN ? 3 : 4);
    }
}

// Getippte Zahlen zählen nur, wenn sie einen Eintrag treffen; sonst bleibt der Dialog mit dem Getippten offen
// (ohne Phase zählt die Zahl nicht). Das Schließfeld endet mit 2.
TEST_F(FolgeplanTest, GetippteTeilnehmerUndSchliessfeld) {
    const struct {
        const wchar_t* getippt;
        int plan;
        int code; // nach OK; -1: der Dialog lehnte ab und blieb offen
        int teilnehmer;
    } faelle[] = {{L"16", IDC_FP_PLAN2, 2, 16},
                  {L"20", IDC_FP_PLAN2, -1, 0},
                  {L"", IDC_FP_PLAN1, -1, 0},
                  {L"20", IDC_FP_KEINER, 0, 0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.getippt));
        DialogFolgeplanEishockey dlg;
        bool offen = false;
        std::wstring danach;
        const int ende = Fuehre(dlg, [&](HWND d) {
            Tippe(::GetDlgItem(d, IDC_FP_TEILNEHMER), kvtest::KombiEingabe, f.getippt);
            Druecke(d, f.plan);
            if (f.code < 0) kvtest::AntworteMit(IDOK); // "Anzahl der Teilnehmer"
            Druecke(d, IDOK);
            offen = ::IsWindow(d) && ::IsWindowVisible(d);
            if (!offen) return;
            danach = kvtest::Text(d, IDC_FP_TEILNEHMER);
            ::SendMessageW(d, WM_CLOSE, 0, 0);
        });
        if (f.code < 0) {
            EXPECT_TRUE(offen);
            EXPECT_EQ(danach, f.getippt);
            EXPECT_EQ(ende, IDCANCEL);
            continue;
        }
        EXPECT_EQ(ende, IDOK);
        EXPECT_EQ(dlg.Code, f.code);
        EXPECT_EQ(dlg.Teilnehmer, f.teilnehmer);
    }
    DialogFolgeplan dlg;
    EXPECT_EQ(Fuehre(dlg, [](HWND d) { ::SendMessageW(d, WM_CLOSE, 0, 0); }), IDCANCEL);
    EXPECT_EQ(dlg.Code, 0);
    EXPECT_EQ(dlg.Teilnehmer, 0);
}

// Satz und Eishockey behalten ihre Liste (Eishockey nur Zweierpotenzen); die Satzzahl kommt vom Knopf oder, bei "Beste aus", aus dem Feld.
TEST_F(FolgeplanTest, SatzzahlUndFesteListen) {
    const struct {
        int bestOfKnopf;
        const wchar_t* zahl; // null: Feld bleibt bei "9"
        int bestOf;
    } faelle[] = {
        {0, nullptr, 3},
        {IDC_FP_BESTOF3, L"11", 3},
        {IDC_FP_BESTOF5, nullptr, 5},
        {IDC_FP_BESTOF7, nullptr, 7},
        {IDC_FP_BESTOFFREI, nullptr, 9},
        {IDC_FP_BESTOFFREI, L"4", 4}, // ungeprüft weitergegeben
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.bestOfKnopf);
        DialogFolgeplanSatz dlg;
        EXPECT_EQ(Fuehre(dlg,
                         [&](HWND d) {
                             EXPECT_EQ(kvtest::Text(d, IDC_FP_BESTOFZAHL), L"9");
                             EXPECT_TRUE(kvtest::IstAn(d, IDC_FP_BESTOF3));
                             EXPECT_TRUE(kvtest::IstAn(d, IDC_FP_KEINER));
                             Druecke(d, IDC_FP_PLAN1);
                             EXPECT_EQ(kvtest::Eintraege(d, IDC_FP_TEILNEHMER), Alle);
                             if (f.bestOfKnopf) Druecke(d, f.bestOfKnopf);
                             if (f.zahl) Tippe(d, IDC_FP_BESTOFZAHL, f.zahl);
                             Druecke(d, IDOK);
                         }),
                  IDOK);
        EXPECT_EQ(dlg.Code, 1);
        EXPECT_EQ(dlg.Teilnehmer, 4);
        EXPECT_EQ(dlg.SatzBestOf, f.bestOf);
    }
    DialogFolgeplanEishockey eis;
    EXPECT_EQ(Fuehre(eis,
                     [&](HWND d) {
                         Druecke(d, IDC_FP_PLAN1);
                         EXPECT_EQ(kvtest::Eintraege(d, IDC_FP_TEILNEHMER),
                                   (std::vector<std::wstring>{L"4", L"8", L"16", L"32", L"64", L"128"}));
                         ::SendDlgItemMessageW(d, IDC_FP_TEILNEHMER, CB_SETCURSEL, 5, 0);
                         Druecke(d, IDOK);
                     }),
              IDOK);
    EXPECT_EQ(eis.Code, 1);
    EXPECT_EQ(eis.Teilnehmer, 128);
}

// Wie die drei aussehen.
TEST_F(FolgeplanTest, Bildschirmfotos) {
    DialogFolgeplan plan;
    plan.SatzRundeErlaubt = true;
    plan.Phasen = PhasenVon(SlotGruppen);
    DialogFolgeplanSatz satz;
    DialogFolgeplanEishockey eis;
    const struct {
        KvDialog* dialog;
        const wchar_t* datei;
        const wchar_t* titel;
    } faelle[] = {{&plan, L"DialogFolgeplan.png", L"Folgeplan"},
                  {&satz, L"DialogFolgeplanSatz.png", L"Folgeplansatz"},
                  {&eis, L"DialogFolgeplanEishockey.png", L"Folgeplansatz"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.datei));
        EXPECT_EQ(Fuehre(*f.dialog,
                         [&](HWND d) {
                             wchar_t titel[64] = {};
                             ::GetWindowTextW(d, titel, 64);
                             EXPECT_STREQ(titel, f.titel);
                             if (f.dialog == &plan) Druecke(d, IDC_FP_RUNDENHR);
                             EXPECT_TRUE(kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(f.datei)));
                             Druecke(d, IDOK);
                         }),
                  IDOK);
    }
}

} // namespace
