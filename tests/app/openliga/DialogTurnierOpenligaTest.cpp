// Der Dialog "Liga wählen" an der echten Vorlage 102 gegen den OpenligaDB-Ersatzserver: Saisonwahl, Klicks
// auf Ligen (mit scheiternden Spieltagen), die Wege aus dem Dialog und ein Bildschirmfoto
// (bilder\LigaWaehlen.png).
#include "app/openliga/DialogTurnierOpenliga.h"

#include "tests/support/KvOpenligaServer.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using kvtest::Text;

namespace {

class Dialog : public DialogTurnierOpenliga {
public:
    // Läuft, sobald der Dialog sichtbar ist; danach endet er mit dem Befehl `ende`.
    std::function<void(Dialog&)> beiAnzeige;
    int ende = IdUebernehmen;

    long long OnInitDialog(LPARAM lParam) override {
        const long long r = DialogTurnierOpenliga::OnInitDialog(lParam);
        SetTimer(1, 10, nullptr);
        return r;
    }
    long long OnTimer(unsigned long long id) override {
        if (id != 1 || !IsWindowVisible()) return 0;
        KillTimer(1);
        if (beiAnzeige) beiAnzeige(*this);
        PostMessageW(WM_COMMAND, MAKEWPARAM(ende, BN_CLICKED), 0);
        return 0;
    }

    // Die Saison in der Auswahl, gemeldet wie vom Kombinationsfeld.
    void Saison(const wchar_t* saison) {
        GetSaisonWahl().SelectString(-1, saison);
        SendMessageW(WM_COMMAND, MAKEWPARAM(IdSaison, CBN_SELCHANGE), reinterpret_cast<LPARAM>(HWND(GetSaisonWahl())));
    }
    // Ein Klick auf die Liga mit diesem Kürzel, gemeldet wie von der Liste.
    bool Klicke(const wchar_t* kuerzel) {
        for (int i = 0; i < GetLigenListe().GetItemCount(); ++i) {
            if (Text(GetLigenListe().GetItemText(i, 1)) != kuerzel) continue;
            NMITEMACTIVATE klick{};
            klick.hdr.hwndFrom = GetLigenListe();
            klick.hdr.idFrom = IdLigen;
            klick.hdr.code = NM_CLICK;
            klick.iItem = i;
            SendMessageW(WM_NOTIFY, IdLigen, reinterpret_cast<LPARAM>(&klick));
            return true;
        }
        return false;
    }
    std::vector<std::wstring> Eintraege(KvListBox& liste) {
        std::vector<std::wstring> e;
        for (int i = 0; i < liste.GetCount(); ++i) e.push_back(Text(liste.GetText(i)));
        return e;
    }
    bool AnnehmenFrei() { return ::IsWindowEnabled(GetUebernehmen()) != 0; }
};

class DialogTurnierOpenligaTest : public kvtest::OpenligaServerTest {
protected:
    void SetUp() override {
        kvtest::OpenligaServerTest::SetUp();
        CFenster::SetHinstance(::GetModuleHandleW(nullptr));
        // Den Dialog führt der Test selbst; der Wächter schreibt nur mit.
        kvtest::AntworteMit(0);
    }
    void TearDown() override {
        kvtest::LeereDialoge();
        kvtest::OpenligaServerTest::TearDown();
    }
};

TEST_F(DialogTurnierOpenligaTest, LigaWaehlenUndUebernehmen) {
    Dialog dlg;
    dlg.beiAnzeige = [](Dialog& d) {
        wchar_t titel[64] = {};
        ::GetWindowTextW(d, titel, 64);
        EXPECT_EQ(std::wstring(titel), L"Liga wählen");
        // Ganz auf dem Bildschirm (1280 Pixel breit), auch rechts die Liste der Spieltage.
        RECT lage{}, arbeit{}, spieltage{};
        ::GetWindowRect(d, &lage);
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &arbeit, 0);
        ::GetWindowRect(d.GetSpieltagListe(), &spieltage);
        EXPECT_GE(lage.left, arbeit.left);
        EXPECT_LE(lage.right, arbeit.right);
        EXPECT_GE(lage.top, arbeit.top);
        EXPECT_LE(lage.bottom, arbeit.bottom);
        EXPECT_LE(spieltage.right, lage.right);
        EXPECT_FALSE(d.AnnehmenFrei());
        // Das laufende Jahr hat hier keine Liga: die Liste bleibt leer, bis eine Saison gewählt ist.
        EXPECT_EQ(d.GetLigenListe().GetItemCount(), 0);
        ASSERT_EQ(d.GetSaisonWahl().GetCount(), 2);
        EXPECT_EQ(Text(d.GetSaisonWahl().GetText(0)), L"2023");

        d.Saison(L"2023");
        ASSERT_GE(d.GetLigenListe().GetItemCount(), 4);
        // Nach der ersten Spalte sortiert; Punkte fallen aus den Namen.
        EXPECT_EQ(Text(d.GetLigenListe().GetItemText(0, 0)), L"1 Fußball-Bundesliga 2023/2024");
        for (int i = 0; i < d.GetLigenListe().GetItemCount(); ++i)
            EXPECT_EQ(Text(d.GetLigenListe().GetItemText(i, 2)), L"2023");

        ASSERT_TRUE(d.Klicke(L"bl1"));
        const std::vector<std::wstring> teams = d.Eintraege(d.GetTeamListe());
        ASSERT_EQ(teams.size(), 18u);
        EXPECT_TRUE(std::is_sorted(teams.begin(), teams.end(), [](const std::wstring& a, const std::wstring& b) {
            return ::CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1) ==
                   CSTR_LESS_THAN;
        }));
        wchar_t anzahl[8] = {};
        ::GetWindowTextW(d.GetAnzahlFeld(), anzahl, 8);
        EXPECT_EQ(std::wstring(anzahl), L"18");
        const std::vector<std::wstring> tage = d.Eintraege(d.GetSpieltagListe());
        ASSERT_EQ(tage.size(), 34u);
        EXPECT_EQ(tage[0], std::wstring(L"1. Spieltag") + std::wstring(29, L' ') + L"\t ID: 1");
        EXPECT_TRUE(d.AnnehmenFrei());
        EXPECT_EQ(Text(d.GetLigaPfad()), L"bl1/2023");

        // Die Spieltage scheitern: die Teamliste ist leer, die Wahl von eben bleibt.
        ASSERT_TRUE(d.Klicke(L"dfb"));
        EXPECT_EQ(d.GetTeamListe().GetCount(), 0);
        EXPECT_EQ(Text(d.GetLigaPfad()), L"bl1/2023");
        EXPECT_EQ(d.GetSpieltagListe().GetCount(), 34);
        EXPECT_TRUE(d.AnnehmenFrei());

        // Eine andere Saison leert alles und sperrt "Übernehmen" bis zum nächsten Klick.
        d.Saison(L"2024");
        EXPECT_FALSE(d.AnnehmenFrei());
        EXPECT_EQ(d.GetSpieltagListe().GetCount(), 0);
        ASSERT_TRUE(d.Klicke(L"bl2"));
        EXPECT_TRUE(d.AnnehmenFrei());
        ::RedrawWindow(d, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(L"LigaWaehlen.png")));
    };
    EXPECT_EQ(dlg.DoModal(nullptr), 1);
    EXPECT_EQ(Text(dlg.GetLigaPfad()), L"bl2/2024");
    EXPECT_EQ(Text(dlg.GetLigaName()), L"2 Bundesliga 2024/2025");
    ASSERT_EQ(dlg.GetTeamNamen().GetAnzahlElemente(), 2);
    EXPECT_EQ(Text(dlg.GetTeamNamen()[0]), L"1. FC Köln");
    EXPECT_EQ(Text(dlg.GetTeamNamen()[1]), L"Hamburger SV");
    ASSERT_EQ(dlg.GetGruppen().GetAnzahlElemente(), 2);
    EXPECT_EQ(Text(dlg.GetGruppen()[1].groupOrderID), L"35");
    const OpenligaLigaWahl wahl = dlg.GetWahl();
    EXPECT_EQ(Text(wahl.LigaPfad), L"bl2/2024");
    EXPECT_EQ(wahl.TeamNamen.GetAnzahlElemente(), 2);
    // Nur der Dialog selbst, kein Meldungsfenster.
    EXPECT_EQ(Meldungen(), L"Liga wählen");
}

TEST_F(DialogTurnierOpenligaTest, AbbrechenGibtZwei) {
    Dialog dlg;
    dlg.ende = IDCANCEL;
    dlg.beiAnzeige = [](Dialog& d) {
        d.Saison(L"2023");
        ASSERT_TRUE(d.Klicke(L"bl1"));
    };
    EXPECT_EQ(dlg.DoModal(nullptr), 2);
    // Die Teamliste ist trotzdem gelesen; der Aufrufer schaut erst auf das Ergebnis.
    EXPECT_EQ(dlg.GetTeamNamen().GetAnzahlElemente(), 18);
}

} // namespace
