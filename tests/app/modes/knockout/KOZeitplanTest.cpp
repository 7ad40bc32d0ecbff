// Die Zeitplan-Dialoge des K.-o.-Baums und von xWeiter / xRaus auf echten Dokumenten: der ganze Plan in
// einer Liste bei grauer Rundenauswahl, Anwenden und der Import aus einer echten Datei.
#include "app/modes/knockout/KOZeitplan.h"

#include "app/modes/knockout/KOTurnierDok.h"
#include "app/modes/knockout/xWeiterDoc.h"
#include "app/resources/ZeitplanIds.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace {

using kvtest::Druecke;

std::vector<std::wstring> Zeilen(HWND d) {
    std::vector<std::wstring> t;
    HWND h = GetDlgItem(d, IDC_ZP_PARTIEN);
    const int n = static_cast<int>(SendMessageW(h, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        std::wstring s(static_cast<size_t>(SendMessageW(h, LB_GETTEXTLEN, i, 0)), L'\0');
        SendMessageW(h, LB_GETTEXT, i, reinterpret_cast<LPARAM>(s.data()));
        t.push_back(s);
    }
    return t;
}

void SetzeDatum(HWND d, WORD tag, WORD monat, WORD jahr, WORD stunde, WORD minute) {
    SYSTEMTIME t{};
    t.wYear = jahr, t.wMonth = monat, t.wDay = tag, t.wHour = stunde, t.wMinute = minute;
    SendDlgItemMessageW(d, IDC_ZP_KALENDER, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&t));
    SendDlgItemMessageW(d, IDC_ZP_ZEIT, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&t));
}

std::wstring SchreibeCsv(const kvtest::TempOrdner& ordner, const std::wstring& text) {
    std::vector<unsigned char> bytes = {0xFF, 0xFE};
    for (wchar_t z : text) {
        bytes.push_back(static_cast<unsigned char>(z & 0xFF));
        bytes.push_back(static_cast<unsigned char>(z >> 8));
    }
    const std::wstring pfad = ordner.Datei(L"plan.csv");
    EXPECT_TRUE(kvtest::SchreibeDatei(pfad, bytes.data(), bytes.size()));
    return pfad;
}

std::wstring Zeit(bool bekannt, const tm& t) {
    if (!bekannt) return L"-";
    return std::to_wstring(t.tm_mday) + L"." + std::to_wstring(t.tm_mon) + L"." + std::to_wstring(t.tm_year) +
           L" " + std::to_wstring(t.tm_hour) + L":" + std::to_wstring(t.tm_min) + L" " +
           std::to_wstring(t.tm_wday);
}

// Ein einfacher K.-o.-Baum "Pokal" für n Teilnehmer.
ModusEinstellungen Pokal(int n) {
    ModusEinstellungen e;
    e.Modus = 4;
    e.FeldGroesse = n;
    e.TabellenTyp = 3;
    e.Titel = L"Pokal";
    return e;
}

using KOZeitplan = kvtest::MitDialog;

TEST_F(KOZeitplan, BaumZeigtAlleSpieleUndFindetBeideFolgen) {
    kvtest::TestUmgebung u;
    KOTurnierDok dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Pokal(8)));
    for (int i = 0; i < 8; ++i)
        dok.SetTeilnehmerName(i, (L"T" + std::to_wstring(i)).c_str());
    const KOPartie* p0 = dok.GetPartie(0);
    const std::wstring a = kvtest::Text(dok.GetTeilnehmerName(p0->TeilnehmerA));
    const std::wstring b = kvtest::Text(dok.GetTeilnehmerName(p0->TeilnehmerB));
    ASSERT_FALSE(a.empty());
    dok.SetAenderungsStatus(0);

    kvtest::TempOrdner ordner;
    kvtest::DateiWahlVorgabe wahl;
    wahl.antworten.push_back(SchreibeCsv(ordner, L"21.03.2025,20:30, " + b + L" , " + a + L" \r\n"));
    DialogKOZeitplan dlg;
    dlg.SetDokument(&dok);
    std::vector<std::wstring> vorher, nachher;
    bool kombiAn = true;
    int kombiEintraege = -1;
    Fuehre(dlg, [&](HWND d) {
        kombiAn = IsWindowEnabled(GetDlgItem(d, IDC_ZP_RUNDE));
        kombiEintraege = static_cast<int>(SendDlgItemMessageW(d, IDC_ZP_RUNDE, CB_GETCOUNT, 0, 0));
        vorher = Zeilen(d);
        Druecke(d, IDC_ZP_IMPORT);
        kvtest::KlickeZeile(GetDlgItem(d, IDC_ZP_PARTIEN), dok.GetAnzahlPartien() - 1);
        SetzeDatum(d, 1, 6, 2025, 15, 0);
        Druecke(d, IDC_ZP_ANWENDEN);
        nachher = Zeilen(d);
        kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(L"DialogKOZeitplan.png"));
        Druecke(d, IDCANCEL);
    });
    EXPECT_FALSE(kombiAn);
    EXPECT_EQ(kombiEintraege, 0);
    ASSERT_EQ(vorher.size(), static_cast<size_t>(dok.GetAnzahlPartien()));
    EXPECT_EQ(vorher[0], L"Partie 001 - " + a + L" gegen " + b);
    EXPECT_EQ(vorher.back(),
              L"Partie " + std::to_wstring(1000 + dok.GetAnzahlPartien()).substr(1) + L" -  gegen ")
        << "offene Plätze bleiben leer";
    EXPECT_EQ(Zeit(p0->DatumGesetzt, p0->Anstoss), L"21.3.2025 20:30 5")
        << "Gast zuerst findet das Spiel auch";
    const KOPartie* letzte = dok.GetPartie(dok.GetAnzahlPartien() - 1);
    EXPECT_EQ(Zeit(letzte->DatumGesetzt, letzte->Anstoss), L"1.6.2025 15:0 0");
    EXPECT_EQ(nachher[0], L"Partie 001 - " + a + L" gegen " + b + L" Zeit:21.03.2025 - 20:30");
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
}

// Eine Zeile, der ein Team fehlt, datiert kein Spiel: zwei leere Namen sind gleich, und ein leerer Name fände
// sonst einen Platz, der noch keinen Namen hat.
TEST(KOZeitplanImport, ZeileOhneTeamDatiertKeinSpiel) {
    kvtest::TestUmgebung u;
    KOTurnierDok dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Pokal(4)));
    dok.SetTeilnehmerName(1, L"T1"); // Spiel 0: "" gegen "T1", Spiel 1: "" gegen ""
    KOZeitplanQuelle quelle(&dok);
    for (const wchar_t* zeile :
         {L"21.03.2025,20:30,,T1\r\n", L"21.03.2025,20:30,T1, \r\n", L"21.03.2025,20:30, ,\r\n"}) {
        SCOPED_TRACE(kvtest::Utf8(zeile));
        EXPECT_EQ(DialogZeitplan::ImportiereText(quelle, zeile).Geschrieben, 0);
    }
    for (int i = 0; i < dok.GetAnzahlPartien(); ++i)
        EXPECT_FALSE(dok.GetPartie(i)->DatumGesetzt) << i;
    // Mit beiden Namen wird datiert.
    dok.SetTeilnehmerName(0, L"T0");
    EXPECT_EQ(DialogZeitplan::ImportiereText(quelle, L"21.03.2025,20:30,T1,T0\r\n").Geschrieben, 1);
    EXPECT_TRUE(dok.GetPartie(0)->DatumGesetzt);
}

TEST_F(KOZeitplan, XWeiterNurBesetzteSpieleMitLuecken) {
    kvtest::TestUmgebung u;
    xWeiterDoc dok(&u);
    ModusEinstellungen e;
    e.Modus = 7;
    e.FeldGroesse = 16;
    e.ZweiSiege = true;
    e.TabellenTyp = 2;
    e.Titel = L"Stadtpokal";
    ASSERT_TRUE(dok.ErstelleNeu(e));
    const wchar_t* namen[] = {L"Nord", L"Süd", L"Ost", L"West"};
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(dok.BenenneTeilnehmer(i, namen[i]));
    ASSERT_TRUE(dok.SetzeFeld(0, 1, L"Nord"));
    ASSERT_TRUE(dok.SetzeFeld(0, 2, L"Süd"));
    ASSERT_TRUE(dok.SetzeFeld(2, 1, L"Ost"));
    ASSERT_TRUE(dok.SetzeFeld(2, 2, L"West"));
    dok.GetPartie(2)->Anstoss.tm_wday = 9;

    kvtest::TempOrdner ordner;
    kvtest::DateiWahlVorgabe wahl;
    wahl.antworten.push_back(SchreibeCsv(ordner, L"21.03.2025,20:30,Nord,Süd\r\n"));
    DialogXWTZeitplan dlg;
    dlg.SetDokument(&dok);
    std::vector<std::wstring> vorher, nachher;
    Fuehre(dlg, [&](HWND d) {
        vorher = Zeilen(d);
        EXPECT_EQ(SendDlgItemMessageW(d, IDC_ZP_PARTIEN, LB_GETITEMDATA, 1, 0), 2);
        Druecke(d, IDC_ZP_IMPORT);
        kvtest::KlickeZeile(GetDlgItem(d, IDC_ZP_PARTIEN), 1);
        SetzeDatum(d, 1, 6, 2025, 15, 0);
        Druecke(d, IDC_ZP_ANWENDEN);
        nachher = Zeilen(d);
        Druecke(d, IDCANCEL);
    });
    EXPECT_EQ(vorher, (std::vector<std::wstring>{L"Partie Nr.01 -- Nord gegen Süd",
                                                 L"Partie Nr.03 -- Ost gegen West"}));
    EXPECT_EQ(nachher,
              (std::vector<std::wstring>{L"Partie Nr.01 -- Nord gegen Süd  -- Zeit:21.03.2025 - 20:30",
                                         L"Partie Nr.03 -- Ost gegen West  -- Zeit:01.06.2025 - 15:00"}));
    EXPECT_EQ(Zeit(dok.GetPartie(0)->AnstossBekannt, dok.GetPartie(0)->Anstoss), L"21.3.2025 20:30 5");
    EXPECT_EQ(Zeit(dok.GetPartie(2)->AnstossBekannt, dok.GetPartie(2)->Anstoss), L"1.6.2025 15:0 9")
        << "Anwenden lässt den Wochentag";
}

} // namespace
