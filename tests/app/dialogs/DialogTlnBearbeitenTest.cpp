// Umbenennen und Löschen von Teilnehmern als echter modaler Dialog: welche Zeile welche Marke bekommt,
// wann der Dialog endet und wann er offen bleibt.
#include "app/dialogs/DialogTlnBearbeiten.h"

#include "app/resources/ListenDialogeIds.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvtest::Druecke;
using kvtest::Tippe;

class DialogTlnBearbeitenTest : public kvtest::MitDialog {
protected:
    void SetUp() override {
        CFenster::SetHinstance(::GetModuleHandleW(nullptr));
        MitDialog::SetUp();
    }
};

void Fuelle(DialogTlnBearbeiten& dialog) {
    // Schlüssel wie die Satzrunden: die Stelle des Teilnehmers; Cobras vorn, damit Liste und Schlüssel
    // nicht zufällig gleich zählen.
    const struct {
        const wchar_t* name;
        long long schluessel;
    } zeilen[] = {{L"Cobras", 2}, {L"Adler", 0}, {L"Bären", 1}};
    for (const auto& z : zeilen) {
        TlnBearbeiten zeile;
        zeile.Name = z.name;
        zeile.Index = z.schluessel;
        dialog.Zeilen.AddElement(zeile);
    }
}

// Wahl (-1: keine), getippter Name, gedrückter Knopf; erwartet: ob der Dialog endet, der Name der dritten
// Zeile und die Marken der drei Zeilen in der Folge des Aufrufers ('G' neuer Name, 'E' entfernen).
struct Fall {
    const char* was;
    int wahl;
    const wchar_t* name;
    int knopf;
    bool endet;
    const wchar_t* dritter;
    const char* marken;
};

TEST_F(DialogTlnBearbeitenTest, MarkenJeKnopf) {
    const Fall faelle[] = {
        {"Annehmen benennt die gewählte um", 2, L"Bärenstark", IDC_TB_ANNEHMEN, true, L"Bärenstark", "--G"},
        {"Annehmen ohne Namen tut nichts", 1, L"", IDC_TB_ANNEHMEN, false, L"Bären", "---"},
        {"ein Name nimmt höchstens 32 Zeichen an", 2, L"Sportfreunde Oberhausen-Rheinhausen 1904",
         IDC_TB_ANNEHMEN, true, L"Sportfreunde Oberhausen-Rheinhau", "--G"},
        {"Annehmen ohne Wahl endet ohne Marke", -1, L"Neu", IDC_TB_ANNEHMEN, true, L"Bären", "---"},
        {"Löschen markiert die gewählte", 0, L"", IDC_TB_LOESCHEN, true, L"Bären", "E--"},
        {"Löschen ohne Wahl bleibt offen", -1, L"", IDC_TB_LOESCHEN, false, L"Bären", "---"},
        {"Fertig ändert nichts", 0, L"X", IDC_TB_FERTIG, true, L"Bären", "---"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        DialogTlnBearbeiten dialog;
        Fuelle(dialog);
        bool offen = false;
        const INT_PTR ergebnis = Fuehre(dialog, [&](HWND d) {
            if (f.wahl >= 0) kvtest::KlickeZeile(::GetDlgItem(d, IDC_TB_LISTE), f.wahl);
            Tippe(d, IDC_TB_NAME, f.name);
            Druecke(d, f.knopf);
            offen = ::IsWindow(d) && ::IsWindowVisible(d);
            if (offen) Druecke(d, IDC_TB_FERTIG);
        });
        EXPECT_EQ(ergebnis, IDOK);
        EXPECT_EQ(!offen, f.endet);
        ASSERT_EQ(dialog.Zeilen.GetAnzahlElemente(), 3);
        const std::vector<std::wstring> namen = {L"Cobras", L"Adler", f.dritter};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(kvtest::Text(dialog.Zeilen[i].Name), namen[i]) << i;
            EXPECT_EQ(dialog.Zeilen[i].NameGeaendert, f.marken[i] == 'G') << i;
            EXPECT_EQ(dialog.Zeilen[i].Entfernen, f.marken[i] == 'E') << i;
        }
    }
}

// Die Liste zeigt die Zeilen in ihrer Folge mit ihren Schlüsseln; "Ändern" holt den gewählten Namen ins
// Feld; nach "Annehmen" trägt der Eintrag den neuen Namen und denselben Schlüssel.
TEST_F(DialogTlnBearbeitenTest, ListeUndAendern) {
    DialogTlnBearbeiten dialog;
    Fuelle(dialog);
    std::vector<std::wstring> eintraege;
    std::vector<long long> schluessel;
    std::wstring imFeld, titel, neuerEintrag;
    long long neuerSchluessel = -1;
    Fuehre(dialog, [&](HWND d) {
        wchar_t t[64] = {};
        ::GetWindowTextW(d, t, 64);
        titel = t;
        HWND liste = ::GetDlgItem(d, IDC_TB_LISTE);
        for (int i = 0; i < 3; ++i) {
            wchar_t e[64] = {};
            ::SendMessageW(liste, LB_GETTEXT, i, reinterpret_cast<LPARAM>(e));
            eintraege.push_back(e);
            schluessel.push_back(::SendMessageW(liste, LB_GETITEMDATA, i, 0));
        }
        kvtest::KlickeZeile(liste, 1);
        Druecke(d, IDC_TB_AENDERN);
        imFeld = kvtest::Text(d, IDC_TB_NAME);
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(L"DialogTlnBearbeiten.png")));
        Tippe(d, IDC_TB_NAME, L"Albatros");
        // Das Ende des Dialogs kommt erst nach der Rückkehr aus dem Befehl; die Liste ist dann noch da.
        ::SendMessageW(d, WM_COMMAND, MAKEWPARAM(IDC_TB_ANNEHMEN, BN_CLICKED), 0);
        wchar_t e[64] = {};
        ::SendMessageW(liste, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(e));
        neuerEintrag = e;
        neuerSchluessel = ::SendMessageW(liste, LB_GETITEMDATA, 1, 0);
    });
    EXPECT_EQ(titel, L"Teilnehmer");
    EXPECT_EQ(eintraege, (std::vector<std::wstring>{L"Cobras", L"Adler", L"Bären"}));
    EXPECT_EQ(schluessel, (std::vector<long long>{2, 0, 1}));
    EXPECT_EQ(imFeld, L"Adler");
    EXPECT_EQ(neuerEintrag, L"Albatros");
    EXPECT_EQ(neuerSchluessel, 0);
    EXPECT_TRUE(dialog.Zeilen[1].NameGeaendert);
    EXPECT_EQ(kvtest::Text(dialog.Zeilen[1].Name), L"Albatros");
}

} // namespace
