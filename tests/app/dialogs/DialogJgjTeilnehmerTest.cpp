// Die Namensabfrage für ein neues Turnier Jeder gegen Jeden als echter modaler Dialog: Eingabefolge,
// Grenzen von 2 und 40 Namen, doppelte Namen, Löschen und Abbruch.
#include "app/dialogs/DialogJgjTeilnehmer.h"

#include "app/resources/NeuesTurnierIds.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvtest::Druecke;
using kvtest::Tippe;

class DialogJgjTeilnehmerTest : public kvtest::MitDialog {
protected:
    void SetUp() override {
        CFenster::SetHinstance(::GetModuleHandleW(nullptr));
        MitDialog::SetUp();
    }
};

void Gib(HWND d, const wchar_t* name) {
    Tippe(d, IDC_JT_NAME, name);
    Druecke(d, IDC_JT_HINZU);
}

// Namen in Eingabefolge; derselbe Name abgelehnt, in anderer Schreibung angenommen; ein leeres Feld tut
// nichts außer den Fokus zurückzugeben; "OK" mit einem Namen meldet und bleibt offen.
TEST_F(DialogJgjTeilnehmerTest, EingabeUndRegeln) {
    DialogJgjTeilnehmer dialog(IDD_JGJTEILNEHMER);
    std::wstring nachZwei, titel;
    bool fokusImFeld = false;
    const INT_PTR ergebnis = Fuehre(dialog, [&](HWND d) {
        wchar_t t[64] = {};
        ::GetWindowTextW(d, t, 64);
        titel = t;
        Gib(d, L"Zeta");
        Druecke(d, IDOK);
        Gib(d, L"Alpha");
        Gib(d, L"Zeta");
        Gib(d, L"zeta");
        Druecke(d, IDC_JT_LOESCHEN); // gesperrt ohne Wahl
        Tippe(d, IDC_JT_NAME, L"");
        ::SetFocus(::GetDlgItem(d, IDOK));
        fokusImFeld = kvtest::BekommtFokus(::GetDlgItem(d, IDC_JT_NAME), [&] { Druecke(d, IDC_JT_HINZU); });
        nachZwei = kvtest::Text(d, IDC_JT_ANZAHL);
        Druecke(d, IDOK);
    });
    EXPECT_EQ(ergebnis, IDOK);
    EXPECT_EQ(titel, L"Teilnehmer");
    EXPECT_TRUE(fokusImFeld);
    EXPECT_EQ(nachZwei, L"Anzahl 3/40");
    EXPECT_EQ(Meldungen(), (std::vector<std::wstring>{L"Teilnehmer zu gering", L"Name doppelt"}));
    EXPECT_NE(kvtest::Dialoge()[1].text.find(L"Es müssen mindest 2 Teilnehmer sein"), std::wstring::npos);
    EXPECT_EQ(dialog.Anzahl, 3);
    EXPECT_EQ(kvtest::Texte(dialog.Namen), (std::vector<std::wstring>{L"Zeta", L"Alpha", L"zeta"}));
}

// 40 Namen sperren "Hinzu"; ein gelöschter gibt ihn frei und zählt zurück.
TEST_F(DialogJgjTeilnehmerTest, VierzigUndLoeschen) {
    DialogJgjTeilnehmer dialog(IDD_JGJTEILNEHMER);
    bool hinzuBeiVierzig = true, hinzuNachLoeschen = false, loeschenNachWahl = false;
    std::wstring beiVierzig, nachLoeschen;
    const INT_PTR ergebnis = Fuehre(dialog, [&](HWND d) {
        for (int i = 1; i <= 40; ++i)
            Gib(d, (L"Team " + std::to_wstring(i)).c_str());
        hinzuBeiVierzig = ::IsWindowEnabled(::GetDlgItem(d, IDC_JT_HINZU));
        beiVierzig = kvtest::Text(d, IDC_JT_ANZAHL);
        kvtest::KlickeZeile(::GetDlgItem(d, IDC_JT_LISTE), 1);
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(L"DialogJgjTeilnehmer.png")));
        loeschenNachWahl = ::IsWindowEnabled(::GetDlgItem(d, IDC_JT_LOESCHEN));
        Druecke(d, IDC_JT_LOESCHEN);
        hinzuNachLoeschen = ::IsWindowEnabled(::GetDlgItem(d, IDC_JT_HINZU));
        nachLoeschen = kvtest::Text(d, IDC_JT_ANZAHL);
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(d, IDC_JT_LOESCHEN)));
        EXPECT_EQ(kvtest::Eintraege(d, IDC_JT_LISTE).size(), 39u);
        Druecke(d, IDOK);
    });
    EXPECT_EQ(ergebnis, IDOK);
    EXPECT_FALSE(hinzuBeiVierzig);
    EXPECT_EQ(beiVierzig, L"Anzahl 40/40");
    EXPECT_TRUE(loeschenNachWahl);
    EXPECT_TRUE(hinzuNachLoeschen);
    EXPECT_EQ(nachLoeschen, L"Anzahl 39/40");
    ASSERT_EQ(dialog.Anzahl, 39);
    EXPECT_EQ(kvtest::Text(dialog.Namen[0]), L"Team 1");
    EXPECT_EQ(kvtest::Text(dialog.Namen[1]), L"Team 3") << "Team 2 gelöscht";
    EXPECT_TRUE(Meldungen().empty());
}

// Mehr als 32 Zeichen nimmt das Namensfeld nicht an: länger behielte das Turnier einen Namen nicht.
TEST_F(DialogJgjTeilnehmerTest, NameHoechstens32Zeichen) {
    DialogJgjTeilnehmer dialog(IDD_JGJTEILNEHMER);
    const std::wstring vierzig = L"Sportfreunde Oberhausen-Rheinhausen 1904";
    ASSERT_EQ(vierzig.size(), 40u);
    std::wstring imFeld;
    Fuehre(dialog, [&](HWND d) {
        Tippe(d, IDC_JT_NAME, vierzig.c_str());
        imFeld = kvtest::Text(d, IDC_JT_NAME);
        Druecke(d, IDC_JT_HINZU);
        Gib(d, L"Zweiter");
        Druecke(d, IDOK);
    });
    EXPECT_EQ(imFeld, vierzig.substr(0, 32));
    ASSERT_EQ(dialog.Anzahl, 2);
    EXPECT_EQ(kvtest::Text(dialog.Namen[0]), vierzig.substr(0, 32));
}

// Abbrechen über FrageJgjTeilnehmer lässt die Liste des Aufrufers, wie sie war; "OK" ersetzt sie.
TEST_F(DialogJgjTeilnehmerTest, FrageJgjTeilnehmer) {
    KvArray<KvStringW> namen(20);
    namen.AddElement(KvStringW(L"alt"));
    kvtest::FuehreDialog([](HWND d) {
        Gib(d, L"A");
        Gib(d, L"B");
        Druecke(d, IDCANCEL);
    });
    EXPECT_FALSE(FrageJgjTeilnehmer(eltern, namen));
    EXPECT_EQ(kvtest::Texte(namen), std::vector<std::wstring>{L"alt"});
    kvtest::FuehreDialog([](HWND d) {
        Gib(d, L"A");
        Gib(d, L"B");
        Druecke(d, IDOK);
    });
    EXPECT_TRUE(FrageJgjTeilnehmer(eltern, namen));
    EXPECT_EQ(kvtest::Texte(namen), (std::vector<std::wstring>{L"A", L"B"}));
}

} // namespace
