// Ergebnisliste und Rangliste eines K.-o.-Baums gedruckt, auf den Standarddrucker des Präfixes
// (PDF-Warteschlange) in eine PostScript-Datei; druck_pdf.sh prüft die Texte im PDF. 64 Teilnehmer, 60
// fertige Spiele: die Ergebnisliste braucht zwei Seiten (54 und 6 Zeilen), die Rangliste fährt auf jeder
// Seite mit den nächsten Plätzen fort.
// KV_TEST_DRUCKER: druckt über den gemeinsamen Standarddrucker.
#include "app/modes/knockout/KOAnmeldung.h"
#include "app/modes/knockout/KOErgebnisse.h"
#include "app/modes/knockout/KOTabelle.h"
#include "app/modes/knockout/KOTurnierDok.h"
#include "app/resources/KOAnsichtenIds.h"
#include "app/shell/program/TurnierFrame.h"
#include "tests/support/KvDruckProbe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using kvtest::PruefApp;

// Die echten Fenster; nur der Druckdialog wählt ohne Fenster, und gedruckt wird in eine Datei.
template <class Basis> using DruckFenster = kvtest::DruckInDatei<Basis>;

std::vector<unsigned> Seiten(unsigned bis) {
    std::vector<unsigned> s;
    for (unsigned i = 1; i <= bis; ++i) s.push_back(i);
    return s;
}

// Im Dialog "Seiten 1 bis 1": genau eine Seite, in eine eigene Datei neben der des ganzen Drucks.
template <class Fenster> void DruckeSeiteEins(Fenster& f, const std::wstring& datei) {
    f.datei = datei;
    f.seiten.clear();
    f.probe.merkmale = PD_PAGENUMS;
    f.probe.von = f.probe.bis = 1;
    EXPECT_EQ(f.Drucken(), 0);
    EXPECT_EQ(f.seiten, std::vector<unsigned>{1});
    EXPECT_EQ(kvtest::PsSeiten(kvtest::LeseDatei(datei)), 1u);
}

bool HatSeite(const std::vector<unsigned char>& ps, int seite) {
    const std::string text(ps.begin(), ps.end());
    return text.find("%%Page: " + std::to_string(seite)) != std::string::npos;
}

class KODruck : public ::testing::Test {
protected:
    void SetUp() override {
        kvtest::LeereDialoge();
        app.ohneSpeicherfrage = true;
        const std::wstring vorgabe = kvtest::Umgebung(L"KV_DRUCKDATEI");
        datei = vorgabe.empty() ? temp.Datei(L"druck.ps") : vorgabe;
    }

    // Ein einfacher Baum mit 64 Teilnehmern "T01" bis "T64"; die Spiele 0 bis 59 (alles bis zu den
    // Viertelfinals) gewinnt Seite A 2:1.
    void Starte(std::function<void(TurnierFrame&, KOTurnierDok&)> pruefe) {
        app.pruefe = [=](PruefApp& a) {
            TurnierFrame& rahmen = *a.GetTurnierFrame();
            ModusEinstellungen e;
            e.Modus = 4;
            e.FeldGroesse = 64;
            e.Titel = L"Stadtpokal";
            ASSERT_TRUE(rahmen.NeuesTurnier(e));
            auto* dok = dynamic_cast<KOTurnierDok*>(a.GetDokument(SlotKO));
            ASSERT_NE(dok, nullptr);
            for (int i = 0; i < 64; ++i) {
                wchar_t name[8];
                swprintf(name, 8, L"T%02d", i + 1);
                dok->SetTeilnehmerName(i, KvStringW(name));
            }
            ASSERT_TRUE(dok->Starte());
            for (int m = 0; m < 60; ++m) ASSERT_EQ(dok->TrageErgebnisEin(m, 2, 1), KOTurnierDok::Eingetragen) << m;
            pruefe(rahmen, *dok);
        };
        ASSERT_EQ(app.Starte(temp.Pfad() + L"\\ZiDezedir\\"), 0);
    }

    kvtest::TempOrdner temp;
    PruefApp app;
    std::wstring datei;
};

// 60 fertige Spiele: Seite 1 mit den Zeilen 001 bis 054, Seite 2 mit 055 bis 060.
TEST_F(KODruck, ErgebnislisteZweiSeiten) {
    Starte([&](TurnierFrame&, KOTurnierDok& dok) {
        DruckFenster<KOErgebnisse> liste(dok);
        liste.datei = datei;
        ASSERT_TRUE(liste.Create(L"KOAnsicht", 0, L"Ergbnisse", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr,
                                 nullptr));
        EXPECT_EQ(liste.Drucken(), 0);
        EXPECT_EQ(liste.GetSeitenZahl(), 2);
        EXPECT_EQ(liste.seiten, Seiten(2));
        const std::vector<unsigned char> ps = kvtest::LeseDatei(datei);
        EXPECT_TRUE(HatSeite(ps, 2));
        EXPECT_FALSE(HatSeite(ps, 3));
        // Wo die Grenze liegt: 054 noch auf Seite 1, 055 oben auf Seite 2 (druck_pdf.sh misst nach).
        std::ofstream(kvtest::Utf8(datei + L".erwartet"))
            << "1 001 37.4 86.1\n1 054 37.4 797.6\n2 055 37.4 86.1\n2 060 37.4 153.2\n";
        DruckeSeiteEins(liste, temp.Datei(L"eine.ps"));
        liste.DestroyWindow();
    });
}

// Ohne fertiges Spiel druckt die Liste nichts.
TEST_F(KODruck, LeereErgebnislisteDrucktNichts) {
    app.pruefe = [&](PruefApp& a) {
        ModusEinstellungen e;
        e.Modus = 4;
        e.FeldGroesse = 4;
        ASSERT_TRUE(a.GetTurnierFrame()->NeuesTurnier(e));
        auto* dok = dynamic_cast<KOTurnierDok*>(a.GetDokument(SlotKO));
        ASSERT_NE(dok, nullptr);
        DruckFenster<KOErgebnisse> liste(*dok);
        liste.datei = temp.Datei(L"leer.ps");
        ASSERT_TRUE(liste.Create(L"KOAnsicht", 0, L"Ergbnisse", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr,
                                 nullptr));
        EXPECT_EQ(liste.Drucken(), -1);
        EXPECT_TRUE(liste.seiten.empty());
        liste.DestroyWindow();
    };
    ASSERT_EQ(app.Starte(temp.Pfad() + L"\\ZiDezedir\\"), 0);
}

// Die Rangliste über mehrere Seiten: so viele Zeilen je Seite, wie die Höhe fasst, und jede Seite fährt mit
// den nächsten Plätzen fort; die Viertelfinalsieger stehen vorn auf Platz 1.
TEST_F(KODruck, RanglisteFaehrtFort) {
    Starte([&](TurnierFrame&, KOTurnierDok& dok) {
        DruckFenster<KOTabelle> tabelle(dok);
        tabelle.datei = datei;
        ASSERT_TRUE(tabelle.Create(L"ZiDezedirAnsicht", 0, L"Tabelle", WS_OVERLAPPEDWINDOW, 0, 0, 540, 600,
                                   nullptr, nullptr));
        EXPECT_EQ(tabelle.Drucken(), 0);
        const int zeilen = tabelle.GetZeilenProSeite();
        // A4 mit 5 mm Rand: (1084 - 50) / 20 Zeilen.
        EXPECT_EQ(zeilen, 51);
        EXPECT_EQ(tabelle.GetSeitenZahl(), (64 + zeilen - 1) / zeilen);
        EXPECT_EQ(tabelle.seiten, Seiten(static_cast<unsigned>(tabelle.GetSeitenZahl())));
        EXPECT_TRUE(HatSeite(kvtest::LeseDatei(datei), tabelle.GetSeitenZahl()));
        const KOTeilnehmer* rang = dok.GetRangliste();
        ASSERT_NE(rang, nullptr);
        EXPECT_EQ(rang[0].Platzierung, 1);
        EXPECT_EQ(rang[3].Platzierung, 1);
        EXPECT_EQ(rang[4].Platzierung, 5);
        EXPECT_EQ(rang[63].Platzierung, 33);
        // Jede Seite beginnt oben mit dem nächsten Platz (druck_pdf.sh misst nach).
        std::ofstream erwartet(kvtest::Utf8(datei + L".erwartet"));
        for (int s = 0; s < tabelle.GetSeitenZahl(); ++s)
            erwartet << s + 1 << " " << kvtest::Utf8(kvtest::Text(rang[s * zeilen].Name)) << " 68.6 39.7\n";
        DruckeSeiteEins(tabelle, temp.Datei(L"eine.ps"));
        tabelle.DestroyWindow();
    });
}

} // namespace
