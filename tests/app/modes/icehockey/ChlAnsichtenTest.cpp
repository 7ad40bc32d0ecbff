// Die Ansichten der Eishockey-Ligaphase im echten Programm: sechs Mannschaften über den Rahmen angelegt, ein
// Reiter je Spieltag; Ergebnisse über den echten Ergebnisdialog (Overtime, Penalty, regulär), Tore über den
// Tordialog, Namenswahl, Umbenennen in der Tabelle am Rand und die Befehle des Menüs "Chl Optionen".
// Bilder unter bilder\Chl_Spieltag.png, bilder\Chl_Tabelle.png und bilder\Chl_Runden.png.
#include "app/modes/icehockey/ChlAnsicht.h"
#include "app/modes/icehockey/ChlDok.h"
#include "app/modes/icehockey/ChlTab.h"
#include "app/modes/icehockey/EishockeyAnmeldung.h"
#include "app/modes/icehockey/EishockeyRundenAnsicht.h"
#include "app/modes/icehockey/EishockeyRundenDok.h"
#include "app/resources/EishockeyAnsichtenIds.h"
#include "app/resources/FolgeplanDialogeIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/resources/ZeitplanIds.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/views/TabellenFenster.h"
#include "tests/support/KvDateiPruefung.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvLeinwand.h"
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

using kvtest::Druecke;
using kvtest::Klicke;
using kvtest::Punkt;

class ChlAnsichten : public ::testing::Test {
protected:
    // Neu mit sechs Mannschaften "T1" bis "T6", besetzten Spielen und ohne K.-o.-Phase (mitRunden: mit
    // einfachen Runden für acht).
    void Starte(std::function<void(TurnierFrame&, ChlDok&, ChlTab&, ChlAnsicht&)> pruefe) {
        app.pruefe = [&](kvtest::PruefApp& a) {
            TurnierFrame& rahmen = *a.GetTurnierFrame();
            auto* dok = kvtest::LegeLigaphaseAn(rahmen, mitRunden, tabellenTyp);
            ASSERT_NE(dok, nullptr);
            auto* tab = dynamic_cast<ChlTab*>(rahmen.GetHauptAnsicht(SlotChl));
            auto* tabelle = dynamic_cast<ChlAnsicht*>(rahmen.GetBereich(SlotChl));
            ASSERT_NE(tab, nullptr);
            ASSERT_NE(tabelle, nullptr);
            pruefe(rahmen, *dok, *tab, *tabelle);
            if (rahmen.IstTurnierOffen()) kvtest::SchliesseOhneSpeichern(rahmen);
        };
        ASSERT_EQ(app.Starte(temp), 0);
    }

    // Ein Ergebnis über den Ergebnisdialog: Klick in die Mitte des Stands.
    static void TrageEin(CHlPhasenAnsicht& seite, const DelPartie& p, kvtest::Schritte schritte) {
        kvtest::FuehreDialog(std::move(schritte));
        Klicke(seite, Punkt(seite, p.Rechteck, static_cast<int>(p.Rechteck.Width) / 2, 70));
    }

    // Ein Tor über den Tordialog: Torkasten aufklappen, "+" der Seite, Schütze und Minute.
    static void Tor(CHlPhasenAnsicht& seite, const DelPartie& p, int heimGast, const wchar_t* minute) {
        if (!p.TrefferOffen) Klicke(seite, Punkt(seite, p.TrefferKnopf, 16, 16));
        seite.UpdateWindow();
        const Gdiplus::RectF& plus = heimGast == 1 ? p.BildRechteck1 : p.BildRechteck2;
        kvtest::FuehreDialog([=](HWND d) {
            kvtest::Tippe(d, IDC_TOR_NEU, L"Kane");
            kvtest::Tippe(d, IDC_TOR_MINUTE, minute);
            Druecke(d, IDOK);
        });
        Klicke(seite, Punkt(seite, plus, 12, 12));
    }

    static int ZeileVon(const ChlDok& dok, const wchar_t* name) {
        for (int i = 0; i < dok.GetAnzahlTeams(); ++i)
            if (kvtest::Text(dok.GetReihe(i)->Tln->Name) == name) return i;
        return -1;
    }

    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    bool mitRunden = false;
    int tabellenTyp = 0;
};

} // namespace

// Ein Reiter je Spieltag; Overtime, Penalty und regulär über den Dialog mit den Texten des Spielbilds, die
// Tabelle am Rand ordnet; Tore bis zum Endstand, Löschen senkt den Stand der späteren Tore; ein fertiges
// Spiel öffnet erst nach "Ja".
TEST_F(ChlAnsichten, SpieltagErgebnisseUndTore) {
    Starte([&](TurnierFrame& rahmen, ChlDok& dok, ChlTab& tab, ChlAnsicht&) {
        ASSERT_EQ(tab.GetTabCount(), ChlDok::AnzahlSpieltage);
        for (int d = 0; d < ChlDok::AnzahlSpieltage; ++d) {
            unsigned long long daten = 0;
            EXPECT_TRUE(tab.GetTabData(d, daten));
            EXPECT_EQ(daten, ChlTab::DatenSpieltag);
            EXPECT_EQ(std::wstring(tab.GetTabName(d)), L"Spieltag " + std::to_wstring(d + 1));
        }
        CHlPhasenAnsicht& tag = *tab.GetSpieltagSeite(0);
        EXPECT_EQ(tab.GetAktivTabFenster(), &tag);
        const DelPartie& a = *dok.GetPartie(0, 0);
        const DelPartie& b = *dok.GetPartie(0, 1);
        const DelPartie& c = *dok.GetPartie(0, 2);
        ASSERT_GT(a.Rechteck.Width, 0.0f);
        const int offen = dok.GetOffenePartien();

        // 3:2 nach Overtime (1:0, 0:1, 1:1, Overtime 1:0), 2:1 nach Penalty, 2:0 regulär.
        TrageEin(tag, a, [](HWND d) {
            kvtest::Tippe(d, IDC_DEL_D1_HEIM, L"1");
            kvtest::Tippe(d, IDC_DEL_D2_GAST, L"1");
            kvtest::Tippe(d, IDC_DEL_D3_HEIM, L"1");
            kvtest::Tippe(d, IDC_DEL_D3_GAST, L"1");
            Druecke(d, IDC_DEL_OT_HEIM_PLUS);
            Druecke(d, IDC_DEL_OVERTIME);
            Druecke(d, IDOK);
        });
        TrageEin(tag, b, [](HWND d) {
            kvtest::Tippe(d, IDC_DEL_D1_HEIM, L"1");
            kvtest::Tippe(d, IDC_DEL_D2_GAST, L"1");
            Druecke(d, IDC_DEL_PE_HEIM_PLUS);
            Druecke(d, IDC_DEL_PENALTY);
            Druecke(d, IDOK);
        });
        TrageEin(tag, c, [](HWND d) {
            kvtest::Tippe(d, IDC_DEL_D1_HEIM, L"2");
            Druecke(d, IDOK);
        });
        ASSERT_TRUE(a.Fertig && b.Fertig && c.Fertig);
        EXPECT_TRUE(a.Overtime);
        EXPECT_TRUE(b.Penalty);
        EXPECT_EQ(dok.GetOffenePartien(), offen - 3);
        EXPECT_EQ(kvtest::Text(rahmen.GetStatusLeiste().GetText(1)),
                  L"Anzahl offener Spiele: " + std::to_wstring(offen - 3));
        EXPECT_TRUE(dok.GetAenderungsStatus());
        // Regulär drei Punkte vor den beiden Siegen nach Overtime und Penalty.
        EXPECT_EQ(dok.GetReihe(0)->Tln, c.Heim);
        EXPECT_EQ(a.Heim->Zaehler[EzSiegeOvertime], 1);
        EXPECT_EQ(b.Heim->Zaehler[EzSiegePenalty], 1);
        EXPECT_EQ(a.Gast->Zaehler[EzPunkte], 1);
        {
            kvtest::Zeichnung mitschrift;
            tag.InvalidateRect(nullptr, FALSE);
            tag.UpdateWindow();
            EXPECT_TRUE(mitschrift.Hat(L"Spieltag 1"));
            EXPECT_TRUE(mitschrift.Hat(L"3 : 2 (1:0 ; 0:1 ; 1:1 ; 1:0)"));
            EXPECT_TRUE(mitschrift.Hat(L"2 : 1 (1:0 ; 0:1 ; 0:0 ; 0:0 ; 1:0)"));
            EXPECT_TRUE(mitschrift.Hat(L"2 : 0 (2:0 ; 0:0 ; 0:0)"));
            EXPECT_TRUE(mitschrift.Hat(L"Ende Overtime"));
            EXPECT_TRUE(mitschrift.Hat(L"Ende Penalty"));
        }

        // Drei Heimtore zum 3:0, ein viertes lässt der Endstand 3:2 nicht zu.
        Tor(tag, a, 1, L"5");
        Tor(tag, a, 1, L"25");
        Tor(tag, a, 1, L"45");
        ASSERT_EQ(a.Treffer.GetAnzahlElemente(), 3);
        kvtest::LeereDialoge();
        Klicke(tag, Punkt(tag, a.BildRechteck1, 12, 12));
        EXPECT_TRUE(kvtest::Dialoge().empty());
        // Das erste löschen: die beiden anderen stehen 1:0 und 2:0, der Endstand bleibt.
        dok.SetAenderungsStatus(0);
        Klicke(tag, Punkt(tag, a.Treffer[0].LoeschBox, 12, 12));
        ASSERT_EQ(a.Treffer.GetAnzahlElemente(), 2);
        EXPECT_EQ(a.Treffer[0].StandHeim, 1);
        EXPECT_EQ(a.Treffer[1].StandHeim, 2);
        EXPECT_EQ(a.ToreHeim, 3);
        EXPECT_TRUE(dok.GetAenderungsStatus());
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"Chl_Spieltag.png")));

        // Ein fertiges Spiel: "Nein" lässt alles, "Ja" nimmt es heraus und der Dialog gibt es offen zurück.
        kvtest::AntworteMit(IDNO);
        Klicke(tag, Punkt(tag, c.Rechteck, static_cast<int>(c.Rechteck.Width) / 2, 70));
        EXPECT_TRUE(c.Fertig);
        kvtest::AntworteMit(IDYES);
        TrageEin(tag, c, [](HWND d) {
            EXPECT_EQ(kvtest::Text(d, IDC_DEL_D1_HEIM), L"2");
            Druecke(d, IDCANCEL);
        });
        EXPECT_FALSE(c.Fertig);
        EXPECT_EQ(c.Heim->Zaehler[EzSpiele], 0);
        EXPECT_EQ(dok.GetOffenePartien(), offen - 2);

        // Die Kästen folgen dem Anstoß, der erste ab y 100 unter dem Kopfband.
        ASSERT_TRUE(dok.SetzeAnstoss(0, 0, true, kvtest::Anstoss(2024, 9, 17, 20, 0)));
        ASSERT_TRUE(dok.SetzeAnstoss(0, 1, true, kvtest::Anstoss(2024, 9, 17, 18, 0)));
        ASSERT_TRUE(dok.SetzeAnstoss(0, 2, true, kvtest::Anstoss(2024, 9, 17, 19, 0)));
        EXPECT_EQ(b.Rechteck.Y, static_cast<float>(CHlPhasenAnsicht::KopfHoehe));
        EXPECT_LT(b.Rechteck.Y, c.Rechteck.Y);
        // Jeder Spieltag hat seinen Reiter: die Knöpfe zum Blättern gibt es gar nicht.
        for (unsigned knopf : {EishockeySeite::KnopfWeiter, EishockeySeite::KnopfZurueck})
            EXPECT_EQ(::GetDlgItem(tag, static_cast<int>(knopf)), nullptr) << knopf;
        EXPECT_LT(c.Rechteck.Y, a.Rechteck.Y);

        // Ein anderer Reiter: das Dokument merkt ihn, der Spieltag legt sich aus.
        tab.SetAktivTab(2);
        EXPECT_EQ(dok.GetAktTab(), 2);
        EXPECT_GT(dok.GetPartie(2, 0)->Rechteck.Width, 0.0f);
        EXPECT_TRUE(dok.IstStimmig());
    });
}

// Namenswahl: angeboten wird, wer an dem Tag nicht spielt, dazu "Feld löschen"; eine neue Seite setzt Stand
// und Tore zurück. Tabelle am Rand: "Name doppelt" bei Enter, Enter springt weiter (hinter der letzten Zeile
// zur ersten), der Fokuswechsel übernimmt den Namen und markiert das Dokument.
TEST_F(ChlAnsichten, NamenswahlUndUmbenennen) {
    Starte([&](TurnierFrame& rahmen, ChlDok& dok, ChlTab& tab, ChlAnsicht& tabelle) {
        CHlPhasenAnsicht& tag = *tab.GetSpieltagSeite(0);
        const DelPartie& a = *dok.GetPartie(0, 0);
        ASSERT_TRUE(dok.SetzeLaufend(0, 0, 1, 0));
        ASSERT_TRUE(dok.FuegeTorHinzu(0, 0, kvtest::Tor(L"Kane", 1, 1, 0)));
        const int mitte = static_cast<int>(a.Rechteck.Width) / 2;
        KvComboBox& wahl = tag.GetNamenWahl();
        Klicke(tag, Punkt(tag, a.Rechteck, mitte - 100, 40));
        ASSERT_TRUE(::IsWindowVisible(wahl));
        EXPECT_EQ(wahl.GetCount(), 1); // alle spielen: nur "Feld löschen"
        const std::wstring alt = kvtest::Text(a.Heim->Name);
        kvtest::WaehleInListe(tag, wahl, CHlPhasenAnsicht::NamenWahlId, L"Feld löschen");
        EXPECT_EQ(a.Heim, nullptr);
        EXPECT_EQ(a.ToreHeim, 0);
        EXPECT_EQ(a.Treffer.GetAnzahlElemente(), 0);
        Klicke(tag, Punkt(tag, a.Rechteck, mitte - 100, 40));
        ASSERT_EQ(wahl.GetCount(), 1);
        kvtest::WaehleInListe(tag, wahl, CHlPhasenAnsicht::NamenWahlId, alt.c_str());
        ASSERT_NE(a.Heim, nullptr);
        EXPECT_EQ(kvtest::Text(a.Heim->Name), alt);

        const auto tippe = [&](const wchar_t* text) {
            ::SetWindowTextW(tabelle.GetEdit(), text);
            ::SendMessageW(tabelle.GetEdit(), EM_SETMODIFY, TRUE, 0);
        };
        // Enter mit dem Namen einer anderen Mannschaft: "Name doppelt", der alte Name bleibt.
        Klicke(tabelle, 100, 70 + 20);
        ASSERT_TRUE(::IsWindowVisible(tabelle.GetEdit()));
        const Teilnehmer* erster = dok.GetReihe(0)->Tln;
        const std::wstring ersterName = kvtest::Text(erster->Name);
        tippe(kvtest::Text(dok.GetReihe(1)->Tln->Name).c_str());
        kvtest::LeereDialoge();
        ::SendMessageW(tabelle.GetEdit(), WM_CHAR, VK_RETURN, 0);
        EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Name doppelt"});
        EXPECT_EQ(kvtest::Text(erster->Name), ersterName);
        // Ein neuer Name: gespeichert, geändert, das Feld steht auf der nächsten Zeile.
        dok.SetAenderungsStatus(0);
        tippe(L"Adler");
        ::SendMessageW(tabelle.GetEdit(), WM_CHAR, VK_RETURN, 0);
        EXPECT_EQ(kvtest::Text(erster->Name), L"Adler");
        EXPECT_TRUE(dok.GetAenderungsStatus());
        EXPECT_EQ(tabelle.GetBearbeiteteReihe(), dok.GetReihe(1));
        // Der Fokus geht weg: der Name gilt, das Dokument ist geändert.
        const Teilnehmer* zweiter = dok.GetReihe(1)->Tln;
        dok.SetAenderungsStatus(0);
        tippe(L"Haie");
        ::SetFocus(tag);
        kvtest::PumpeNachrichten();
        EXPECT_EQ(kvtest::Text(zweiter->Name), L"Haie");
        EXPECT_TRUE(dok.GetAenderungsStatus());
        EXPECT_FALSE(::IsWindowVisible(tabelle.GetEdit()));
        // Enter auf der letzten Zeile springt zur ersten.
        Klicke(tabelle, 100, 70 + 50 * 5 + 20);
        ASSERT_EQ(tabelle.GetBearbeiteteReihe(), dok.GetReihe(5));
        ::SendMessageW(tabelle.GetEdit(), WM_CHAR, VK_RETURN, 0);
        EXPECT_EQ(tabelle.GetBearbeiteteReihe(), dok.GetReihe(0));
        Klicke(tabelle, 500, 20);
        tag.InvalidateRect(nullptr, FALSE);
        kvtest::PumpeNachrichten();
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(tabelle, kvtest::BildDatei(L"Chl_Tabelle.png")));
        (void)rahmen;
    });
}

// Die Befehle des Menüs 162: vorläufige Tabelle, Tabellenplatz Findung (eine Folge; Abbruch lässt alles),
// Torschützen erst mit Toren, der Zeitplan über dem aktiven Spieltag, die Suche Spieltag für Spieltag.
TEST_F(ChlAnsichten, MenueBefehle) {
    Starte([&](TurnierFrame& rahmen, ChlDok& dok, ChlTab& tab, ChlAnsicht&) {
        rahmen.SendMessageW(WM_COMMAND, ID_CHL_VORL_TABELLE, 0);
        ASSERT_EQ(dok.GetOffeneTeiltabellen().size(), 1u);
        EXPECT_EQ(kvtest::FensterTitel(*dok.GetOffeneTeiltabellen()[0]), L"vorläufige Tabelle");

        dok.SetAenderungsStatus(0);
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) {
            EXPECT_EQ(::SendDlgItemMessageW(d, IDC_TPF_LISTE, CB_GETCOUNT, 0, 0), 1);
            Druecke(d, IDCANCEL);
        });
        rahmen.SendMessageW(WM_COMMAND, ID_CHL_TABPL_FINDUNG, 0);
        EXPECT_EQ(kvtest::Dialoge().size(), 1u);
        EXPECT_FALSE(dok.GetAenderungsStatus());
        // OK ohne Auswahl (-1) ändert nichts; mit der Folge ordnet das Dokument und ist geändert.
        for (int auswahl : {-1, 0}) {
            kvtest::FuehreDialog([=](HWND d) {
                ::SendDlgItemMessageW(d, IDC_TPF_LISTE, CB_SETCURSEL, static_cast<WPARAM>(auswahl), 0);
                Druecke(d, IDOK);
            });
            rahmen.SendMessageW(WM_COMMAND, ID_CHL_TABPL_FINDUNG, 0);
            EXPECT_EQ(dok.GetAenderungsStatus(), auswahl == 0) << auswahl;
        }

        const auto fensterZahl = [] {
            int n = 0;
            ::EnumThreadWindows(::GetCurrentThreadId(), [](HWND h, LPARAM z) {
                if (::IsWindowVisible(h) && kvtest::FensterTitel(h) == L"gesamte Treffer des Spielplans")
                    ++*reinterpret_cast<int*>(z);
                return TRUE;
            }, reinterpret_cast<LPARAM>(&n));
            return n;
        };
        rahmen.SendMessageW(WM_COMMAND, ID_CHL_TREFFER, 0);
        EXPECT_EQ(fensterZahl(), 0);
        ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 1, 0, false, false));
        ASSERT_TRUE(dok.FuegeTorHinzu(0, 0, kvtest::Tor(L"Kane", 1, 1, 0)));
        rahmen.SendMessageW(WM_COMMAND, ID_CHL_TREFFER, 0);
        EXPECT_EQ(fensterZahl(), 1);

        tab.SetAktivTab(1);
        std::wstring erster;
        long long zeilen = 0;
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([&](HWND d) {
            wchar_t text[128] = {};
            ::SendDlgItemMessageW(d, IDC_ZP_RUNDE, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
            erster = text;
            zeilen = ::SendDlgItemMessageW(d, IDC_ZP_RUNDE, CB_GETCOUNT, 0, 0);
            Druecke(d, IDCANCEL);
        });
        rahmen.SendMessageW(WM_COMMAND, ID_CHL_ZEITPLAN, 0);
        EXPECT_EQ(erster, L"Spieltag 1");
        EXPECT_EQ(zeilen, ChlDok::AnzahlSpieltage);

        // "Suchen" kommt bei der Tabelle an; den Dialog hält der Container daneben, den sie beim Anlegen kennt.
        rahmen.SendMessageW(WM_COMMAND, ID_CHL_SUCHEN, 0);
        EXPECT_TRUE(::IsWindow(tab.GetSuchDialog()));

        // T1 spielt an jedem Spieltag einmal: jede Suche geht einen Tag weiter, nach dem letzten "Kein
        // weiteres Suchergebnis" und wieder vorn.
        SuchAnfrage anfrage;
        anfrage.Name1 = L"T1";
        anfrage.VonAnfang = true;
        tab.Suche(anfrage);
        EXPECT_EQ(tab.GetAktivTabFenster(), tab.GetSpieltagSeite(0));
        anfrage.VonAnfang = false;
        tab.Suche(anfrage);
        EXPECT_EQ(tab.GetAktivTabFenster(), tab.GetSpieltagSeite(1));
        for (int d = 2; d < ChlDok::AnzahlSpieltage; ++d) tab.Suche(anfrage);
        EXPECT_EQ(tab.GetAktivTabFenster(), tab.GetSpieltagSeite(ChlDok::AnzahlSpieltage - 1));
        kvtest::LeereDialoge();
        tab.Suche(anfrage);
        EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Suche"});
        tab.Suche(anfrage);
        EXPECT_EQ(tab.GetAktivTabFenster(), tab.GetSpieltagSeite(0));
    });
}

// Der Reiter "Runden" legt sich beim Wechsel sofort aus wie ein Spieltag: was sich verborgen änderte (Anstöße,
// wie der Zeitplan sie ohne Meldung in die Spiele schreibt, eine aufgeklappte Torliste), steht gleich an seinem
// Platz, und der Inhaltsbereich passt zur Zeichnung.
// "Tabellenplatz Findung" bietet je Tabellentyp die Folge mit dem direkten Vergleich; mit "Ø" ist die Tabelle
// 850 breit. Die vorläufige Tabelle zeigt "SP" bis "Pkt." und nie "Ø".
TEST_F(ChlAnsichten, FolgeUndBreiteJeTabellentyp) {
    const struct {
        int typ;
        long breite;
        const wchar_t* folge;
    } faelle[] = {
        {0, 795, L"Pkt.| Siege normale Spielzeit | Siege gesamt | Delta Tore | Tore+ | direkte Vergleich"},
        {1, 850, L"Ø.| Siege normale Spielzeit | Siege gesamt | Delta Tore | Tore+ | direkte Vergleich"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.typ);
        tabellenTyp = f.typ;
        Starte([&](TurnierFrame& rahmen, ChlDok& dok, ChlTab&, ChlAnsicht& tabelle) {
            SIZE bereich{};
            tabelle.GetClientRange(&bereich);
            EXPECT_EQ(bereich.cx, f.breite);
            std::wstring text;
            kvtest::LeereDialoge();
            kvtest::FuehreDialog([&](HWND d) {
                wchar_t puffer[160] = {};
                ::SendDlgItemMessageW(d, IDC_TPF_LISTE, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(puffer));
                text = puffer;
                Druecke(d, IDCANCEL);
            });
            rahmen.SendMessageW(WM_COMMAND, ID_CHL_TABPL_FINDUNG, 0);
            EXPECT_EQ(text, f.folge);

            rahmen.SendMessageW(WM_COMMAND, ID_CHL_VORL_TABELLE, 0);
            ASSERT_EQ(dok.GetOffeneTeiltabellen().size(), 1u);
            kvtest::Zeichnung z;
            kvtest::ZeichneNeu(*dok.GetOffeneTeiltabellen()[0]);
            kvtest::ZeichenSchrift normal;
            normal.name = kvtest::EchteFamilie(L"Verdana");
            normal.punkt = 11;
            EXPECT_TRUE(kvtest::HatText(z, L"SP", normal, Gdiplus::RectF(340, 40, 45, 24)));
            EXPECT_TRUE(kvtest::HatText(z, L"Tore", normal, Gdiplus::RectF(655, 40, 80, 24)));
            EXPECT_TRUE(kvtest::HatText(z, L"Pkt.", normal, Gdiplus::RectF(735, 40, 50, 24)));
            EXPECT_TRUE(kvtest::HatText(z, L"0:0", normal, Gdiplus::RectF(655, 70, 80, 48)));
            EXPECT_FALSE(z.Hat(L"Ø"));
            EXPECT_TRUE(z.TexteIn(Gdiplus::RectF(785, 0, 200, 2000)).empty()) << z.Liste();
        });
    }
}

// Die Rollbereiche der Tabelle am Rand und des Spieltags stehen nach dem Auslegen im Dokument und damit in der
// Datei (Felder 20 bis 23), ohne es geändert zu markieren: die Tabelle reicht 70 unter ihre letzte Zeile, der
// Spieltag 20 unter sein letztes Spiel.
TEST_F(ChlAnsichten, RollbereicheInDerDatei) {
    const struct {
        int typ;
        long breite;
    } faelle[] = {{0, 795}, {1, 850}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.typ);
        tabellenTyp = f.typ;
        Starte([&](TurnierFrame&, ChlDok& dok, ChlTab& tab, ChlAnsicht& tabelle) {
            CHlPhasenAnsicht& tag = *tab.GetSpieltagSeite(0);
            dok.SetAenderungsStatus(0);
            tabelle.SetzeBereich();
            tag.Aktualisiere();
            EXPECT_EQ(dok.GetAenderungsStatus(), 0);
            // Sechs Mannschaften: die letzte Zeile bei 80 + 5 × 50; drei Spiele ab 100 zu je 80.
            SIZE bereich{};
            tabelle.GetClientRange(&bereich);
            EXPECT_EQ(bereich.cx, f.breite);
            EXPECT_EQ(bereich.cy, 400);
            EXPECT_EQ(tag.GetZeichengroesse().cx, 820);
            EXPECT_EQ(tag.GetZeichengroesse().cy, 360);

            const std::wstring pfad = temp.Datei(L"bereiche.chl");
            ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
            dok.OnCloseDokument(); // gibt die gehaltene Datei frei
            const std::vector<unsigned char> bytes = kvtest::LeseDatei(pfad);
            // Version, 15 Zahlen, zwei Marken, Abfragegrenze und Spiele je Spieltag, dann die Bereiche.
            const size_t stelle = kvtest::DateiText(L"Version 01.00.00").size() + 15 * 4 + 2 + 2 * 4;
            ASSERT_GE(bytes.size(), stelle + 16);
            EXPECT_EQ(kvtest::WertBei(bytes, stelle), f.breite);
            EXPECT_EQ(kvtest::WertBei(bytes, stelle + 4), 400);
            EXPECT_EQ(kvtest::WertBei(bytes, stelle + 8), 820);
            EXPECT_EQ(kvtest::WertBei(bytes, stelle + 12), 360);
        });
    }
}

// Stände, die eine Datei halten darf: über 999 (der "+" des Ergebnisdialogs kennt keine Grenze) und negativ
// (Ergebnisimport). Der Stand steht in seinem Spielkasten, die Tore der Tabelle in ihrer Zelle, nichts im
// Nachbarn.
TEST_F(ChlAnsichten, GrosseUndNegativeStaendeBleibenInIhremKasten) {
    Starte([&](TurnierFrame&, ChlDok& dok, ChlTab& tab, ChlAnsicht& tabelle) {
        DelPartie& p = *dok.GetPartieKaesten(0, 0);
        DelPartie& q = *dok.GetPartieKaesten(0, 1);
        p.ToreHeim = 1000;
        q.ToreHeim = -5;
        q.ToreGast = 12345;
        p.Fertig = q.Fertig = true;
        dok.SortiereTabelle(); // zählt neu und sagt es den Ansichten
        ASSERT_TRUE(dok.IstDateiStimmig());
        CHlPhasenAnsicht& tag = *tab.GetSpieltagSeite(0);
        tag.Aktualisiere();
        kvtest::Zeichnung z;
        kvtest::ZeichneNeu(tag);
        for (const DelPartie* s : {&p, &q}) {
            const kvtest::Gezeichnet* stand = z.Text(kvtest::Text(s->GetErgebnisText()));
            ASSERT_NE(stand, nullptr) << z.Liste();
            const Gdiplus::RectF& k = s->Rechteck;
            EXPECT_GE(stand->rahmen.X, k.X);
            EXPECT_LE(stand->rahmen.GetRight(), k.GetRight());
            EXPECT_GE(stand->rahmen.Y, k.Y);
            EXPECT_LE(stand->rahmen.GetBottom(), k.GetBottom());
        }
        kvtest::Zeichnung t;
        kvtest::ZeichneNeu(tabelle);
        const auto tore = [](const Teilnehmer* m) {
            return std::to_wstring(m->Zaehler[EzToreFuer]) + L":" + std::to_wstring(m->Zaehler[EzToreGegen]);
        };
        for (const std::wstring& text : {tore(p.Heim), tore(q.Heim), tore(q.Gast)}) {
            const kvtest::Gezeichnet* zelle = t.Text(text);
            ASSERT_NE(zelle, nullptr) << kvtest::Utf8(text) << t.Liste();
            EXPECT_EQ(zelle->rahmen.X, 655.0f);
            EXPECT_EQ(zelle->rahmen.Width, 80.0f);
        }
    });
}

TEST_F(ChlAnsichten, ReiterRundenLegtSichBeimWechselAus) {
    mitRunden = true;
    Starte([&](TurnierFrame& rahmen, ChlDok& dok, ChlTab& tab, ChlAnsicht&) {
        const int reiter = ChlDok::AnzahlSpieltage;
        ASSERT_EQ(tab.GetTabCount(), reiter + 1);
        unsigned long long daten = 0;
        EXPECT_TRUE(tab.GetTabData(reiter, daten));
        EXPECT_EQ(daten, ChlTab::DatenRunden);
        EXPECT_EQ(std::wstring(tab.GetTabName(reiter)), L"Runden");
        auto* runden = dynamic_cast<EishockeyRundenAnsicht*>(tab.GetFensterbyIndex(reiter));
        ASSERT_NE(runden, nullptr);
        EishockeyRundenDok& rdok = runden->Runden();
        tab.SetAktivTab(reiter);
        EXPECT_EQ(dok.GetAktTab(), reiter);
        tab.SetAktivTab(0);

        DelPartie& erstes = *rdok.GetPartieKaesten(0, false, 0);
        DelPartie& zweites = *rdok.GetPartieKaesten(0, false, 1);
        const DelPartie& letztes = *rdok.GetPartie(0, false, 3);
        ASSERT_LT(erstes.Rechteck.Y, letztes.Rechteck.Y);
        const SIZE vorher = runden->GetZeichengroesse();
        erstes.AnstossBekannt = true;
        erstes.Anstoss = kvtest::Anstoss(2025, 3, 21, 20, 30);
        zweites.TrefferOffen = true;

        tab.SetAktivTab(reiter);
        EXPECT_EQ(dok.GetAktTab(), reiter);
        EXPECT_TRUE(::IsWindowVisible(*runden));
        EXPECT_GT(erstes.Rechteck.Y, letztes.Rechteck.Y) << "das angesetzte Spiel steht hinter den offenen";
        EXPECT_GT(zweites.TrefferRechteck.Height, 0.0f);
        const SIZE nachher = runden->GetZeichengroesse();
        EXPECT_GT(nachher.cy, vorher.cy);
        SIZE bereich{};
        runden->GetClientRange(&bereich);
        EXPECT_EQ(bereich.cx, nachher.cx);
        EXPECT_EQ(bereich.cy, nachher.cy);
        kvtest::PumpeNachrichten();
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"Chl_Runden.png")));
    });
}
