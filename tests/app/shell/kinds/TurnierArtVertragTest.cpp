// Der Vertrag jeder Turnierart mit dem Rahmen, über alle Arten, die sich angemeldet haben, und über einen
// Wirt zur Probe mit K.-o.-Phase: neu mit den Vorgaben des Assistenten, speichern (mit dem Dateityp der
// Beschreibung), schließen, wieder öffnen und gleich wieder speichern, eine beschädigte Datei mit deutscher
// Meldung abweisen ohne halb offenes Dokument, die Frage nach ungesicherten Änderungen, Menü und Befehle,
// Seitenansicht und Drucken, die Statusleiste. Eine neue Art bekommt diese Prüfungen, indem sie sich
// anmeldet. Der OpenligaDB-Plan holt seine Spieltage vom Ersatzserver (TurnierArtVertragTest.server.json).
#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/modes/freeform/IndividuellAnmeldung.h"
#include "app/modes/groups/GruppenAnmeldung.h"
#include "app/modes/groups/SatzGrpAnmeldung.h"
#include "app/modes/icehockey/EishockeyAnmeldung.h"
#include "app/modes/icehockeyleague/DELAnmeldung.h"
#include "app/modes/knockout/KOAnmeldung.h"
#include "app/modes/knockout/KOTurnierDok.h"
#include "app/modes/knockout/xWeiterAnmeldung.h"
#include "app/modes/leaguephase/CL8Anmeldung.h"
#include "app/modes/roundrobin/JgJAnmeldung.h"
#include "app/modes/roundrobin/SatzJgJAnmeldung.h"
#include "app/modes/rounds/RndAnsicht.h"
#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/RndHRAnsicht.h"
#include "app/modes/rounds/RndHRDok.h"
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/openliga/OpenligaDienst.h"
#include "app/openliga/OpenligaEinstellungen.h"
#include "app/resources/FolgeplanDialogeIds.h"
#include "app/resources/xWeiterAnsichtIds.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/kinds/TurnierDokument.h"
#include "app/shell/program/RahmenUmgebung.h"
#include "app/shell/program/TurnierAnsicht.h"
#include "tests/support/KvArtRahmen.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"

#include "gantrel/base/KvDateiStream.h"
#include "gantrel/window/KvAnsicht.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using kvtest::DialogTitel;
using kvtest::FensterTitel;

// Die Liga für Arten, die ein Befehl des Hauptmenüs anlegt: zwei Spieltage der Bundesliga 2023 vom
// Ersatzserver.
bool LigaZurProbe(OpenligaLigaWahl& wahl, HWND /*besitzer*/) {
    KvStringA antwort;
    KvArray<OpenligaDB> teams;
    if (!OpenligaDienst::HoleJsonVonOpenliga(OpenligaEinstellungen::Adresse(L"/getavailableteams/bl1/2023"),
                                             antwort) ||
        !OpenligaDienst::ParseTeams(antwort, teams)) {
        ADD_FAILURE() << "keine Teams vom Ersatzserver";
        return false;
    }
    wahl.LigaPfad = L"bl1/2023";
    wahl.LigaName = L"1. Fußball-Bundesliga 2023/2024";
    for (long long i = 0; i < teams.GetAnzahlElemente(); ++i)
        wahl.TeamNamen.AddElement(teams[i].Team1);
    wahl.Gruppen.AddElement(GroupData{L"1. Spieltag", L"1"});
    wahl.Gruppen.AddElement(GroupData{L"2. Spieltag", L"2"});
    return true;
}

// -------------------------------------------------------------------------------------- Wirt zur Probe

// Ein Wirt mit K.-o.-Phase, nur für diesen Test: er hält seinen Titel und die gewählte Phase in einer eigenen
// kleinen Datei; seine Phase ist ein echter K.-o.-Baum in der Begleitdatei. Er trägt die Daten der
// Gruppenturniere (Endungen, Phasen, Reihenfolgen), aber ein Menü, das es schon gibt.
class ProbeWirt : public TurnierDokument {
public:
    // Ein Titel und eine Phase: nichts, was aus Ergebnissen folgt.
    void ZaehleNeu() override {}
    static constexpr const wchar_t* Version = L"Probewirt 1";
    KvStringW Titel;
    int KoArt = 0;

    int OnNeuesDokument() override {
        Titel = GetUmgebung()->GetEinstellungen().Titel;
        SetAenderungsStatus(1);
        return 1;
    }
    int OnSpeichernDokument(const wchar_t* pfad) override {
        const KvStringW titel(Titel);
        const int art = KoArt;
        return SpeichereTurnier(pfad, TurnierArten::Art(SlotGruppen).DateiTyp, titel,
                                [&](KvDateiStream& a) {
                                    if (!SchreibeText(a, Version) || !SchreibeText(a, titel)) return false;
                                    a << art;
                                    return true;
                                })
                   ? 1
                   : 0;
    }
    KvStringW GetTurnierTitel() const override { return Titel; }
    int GetKoArt() const override { return KoArt; }
    void SetKoArt(int art) override { KoArt = art; }

protected:
    DateiLeser::Ergebnis LeseTurnier(DateiLeser& l) override {
        const wchar_t* const versionen[] = {Version};
        const int v = l.LeseVersion(versionen, 1);
        if (!l.Ok()) return DateiLeser::Beschaedigt;
        if (v < 0) return DateiLeser::FalscheVersion;
        KvStringW titel;
        int art = 0;
        l >> titel >> art;
        if (!l.Ok() || l.Rest() != 0) return DateiLeser::Beschaedigt;
        Titel = titel;
        KoArt = art;
        return DateiLeser::Gelesen;
    }
};

TurnierDokument* ErzeugeWirt() {
    return new ProbeWirt;
}

std::unique_ptr<CFenster> Ansicht(ArtRahmen& rahmen, KvDokument* dok) {
    auto ansicht = std::make_unique<KvAnsicht>();
    ansicht->SetDokument(dok);
    if (!ansicht->Create(L"ZiDezedirAnsicht", 0, L"", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, rahmen.Eltern(),
                         nullptr))
        return nullptr;
    return ansicht;
}

// Tabelle am Rand, Hauptansicht, und die Seite der K.-o.-Phase, wenn es eine gibt: die Ansicht, die die Art
// der Phase als Seite mitbringt, sonst eine leere.
bool ZeigeWirt(ArtRahmen& rahmen, OffeneArt& art, bool) {
    art.Bereich = Ansicht(rahmen, art.Dokument.get());
    art.Haupt = Ansicht(rahmen, art.Dokument.get());
    for (int i = 0; i < OffenesTurnier::MaxTeile; ++i) {
        OffeneArt& teil = rahmen.GetTurnier()[i];
        if (&teil == &art || !teil.Art) continue;
        const auto seite = teil.Art->Anmeldung.ErzeugeSeite;
        teil.Haupt = seite ? seite(*teil.Dokument, rahmen, rahmen.Eltern()) : Ansicht(rahmen,
                                                                                       teil.Dokument.get());
        if (!teil.Haupt) return false;
    }
    return art.Bereich && art.Haupt;
}

void WirtStatus(const KvDokument&, int werte[3]) {
    werte[0] = 12;
}

void WirtOffenePartien(ArtRahmen&, KvStatusBar& leiste) {
    leiste.SetText(1, 0, L"Anzahl der noch zu spielenden Partien: 11");
}

TurnierArt ProbeWirtArt() {
    TurnierArt art = TurnierArten::Art(SlotGruppen);
    art.Bezeichnung = L"Wirt zur Probe";
    art.Menue = {IDR_XWT_MENUE, L"Probe &Optionen", L"Probe Optionen"};
    art.Anmeldung = {};
    art.Anmeldung.ErzeugeDokument = &ErzeugeWirt;
    art.Anmeldung.ZeigeAnsichten = &ZeigeWirt;
    art.Anmeldung.StatusWerte = &WirtStatus;
    art.Anmeldung.ZeigeOffenePartien = &WirtOffenePartien;
    return art;
}

// ---------------------------------------------------------------------------------------------- Prüfungen

std::vector<std::wstring> MenueLeiste(HWND hwnd) {
    std::vector<std::wstring> titel;
    HMENU menue = ::GetMenu(hwnd);
    for (int i = 0; menue && i < ::GetMenuItemCount(menue); ++i)
        titel.push_back(kvtest::MenueText(menue, i));
    return titel;
}

// Die erste Stelle, an der sich zwei Dateien unterscheiden; -1: gleich.
long long ErsterUnterschied(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return static_cast<long long>(i);
    return a.size() == b.size() ? -1 : static_cast<long long>(n);
}

// Die Überschrift des Einstellungsdialogs je Art (nicht der Name im Assistenten).
std::wstring EinstellungsTitel(TurnierSlot slot) {
    switch (slot) {
    case SlotIndividuell: return L"Individuell Modus";
    case SlotEishockeyGruppe: return L"Satz Grp Modus";
    case SlotEishockeyRunden: return L"Satz Runden Modus";
    case SlotSatzGrp: return L"Satz Grp Modus";
    case SlotSatzJgJ: return L"Satz Jgj Modus";
    case SlotSatzTurnier: return L"Satz Modus";
    case SlotDEL: return L"DEL Eishockey";
    case SlotJgJ: return L"Jeder gegen Jeden";
    case SlotCL8SP: return L"8 Spieltage + Playoff";
    case SlotGruppen: return L"Gruppe";
    case SlotRnd: return L"Runden";
    case SlotKO: return L"KO";
    case SlotXWeiter: return L"XWeiter";
    case SlotRndHR: return L"Runden mit Hin/Rückpartie";
    default: return L"";
    }
}

std::wstring Dateiname(const TurnierArt& art, const wchar_t* wozu) {
    return std::wstring(L"art") + std::to_wstring(art.Slot) + L"_" + wozu + L"." + art.DateiTyp.Endung;
}

class Vertrag : public ::testing::Test {
protected:
    void SetUp() override {
        server = kvtest::Umgebung(L"KV_OPENLIGA_HTTP");
        if (!server.empty()) {
            ASSERT_TRUE(OpenligaEinstellungen::SetBasisAdresse(server.c_str()));
        }
        kvtest::LeereDialoge();
        app.ohneSpeicherfrage = true;
    }
    void TearDown() override {
        OpenligaEinstellungen::SetBasisAdresse(OpenligaEinstellungen::StandardAdresse);
        MeldeTurnierArtenAn();
    }

    // Ein neues Turnier der Art: über den Modus mit den Vorgaben des Assistenten, sonst über ihren Befehl.
    bool LegeAn(TurnierFrame& rahmen, const TurnierArt& art, const ModusBeschreibung* modus) {
        if (modus) return rahmen.NeuesTurnier(kvtest::Vorgaben(rahmen, modus->Code));
        RahmenUmgebung::SetzeLigaWahl(&LigaZurProbe);
        return rahmen.NeuUeberBefehl(art.NeuBefehl);
    }

    // Menü der Art hinter "&Datei" unter dem Titel der Beschreibung, die Dateibefehle, die sie freigibt.
    static void PruefeMenue(TurnierFrame& rahmen, const TurnierArt& art, bool geoeffnet) {
        const wchar_t* titel = geoeffnet ? art.Menue.TitelOffen : art.Menue.TitelNeu;
        HMENU leiste = ::GetMenu(rahmen);
        ASSERT_NE(titel, nullptr);
        EXPECT_EQ(kvtest::MenueText(leiste, 1), titel);
        HMENU popup = ::GetSubMenu(leiste, 1);
        ASSERT_NE(popup, nullptr);
        EXPECT_GT(::GetMenuItemCount(popup), 0);
        const struct {
            unsigned befehl;
            bool frei;
        } befehle[] = {{TurnierFrame::BefehlSpeichern, true},
                       {TurnierFrame::BefehlSchliessen, true},
                       {TurnierFrame::BefehlEinstellungen, art.Befehle.Einstellungen},
                       {TurnierFrame::BefehlSeitenansicht, art.Befehle.Seitenansicht},
                       {TurnierFrame::BefehlDrucken, art.Befehle.Drucken}};
        for (const auto& b : befehle)
            EXPECT_EQ(kvtest::MenueGrau(leiste, b.befehl), !b.frei) << b.befehl;
    }

    // Die Statusleiste trägt die Texte der Beschreibung mit Zahlen; ZeigeOffenePartien schreibt nur, wo die
    // Art offene Partien zeigt.
    static void PruefeStatus(TurnierFrame& rahmen, const TurnierArt& art) {
        const wchar_t* formate[2] = {art.Status.Teil1, art.Status.Teil2};
        for (int teil = 0; teil < 2; ++teil) {
            if (!formate[teil]) continue;
            const std::wstring text = kvtest::Text(rahmen.GetStatusLeiste().GetText(teil + 1));
            const std::wstring format = formate[teil];
            EXPECT_EQ(text.substr(0, format.find(L'%')), format.substr(0, format.find(L'%'))) << teil;
            EXPECT_EQ(text.find(L'%'), std::wstring::npos) << kvtest::Utf8(text);
        }
        const std::wstring vorher = kvtest::Text(rahmen.GetStatusLeiste().GetText(1));
        rahmen.ZeigeOffenePartien();
        if (!art.Anmeldung.ZeigeOffenePartien) {
            EXPECT_EQ(kvtest::Text(rahmen.GetStatusLeiste().GetText(1)), vorher);
        }
    }

    // Seitenansicht und Drucken zeigen, was die Beschreibung sagt; "nichts" ist ausdrücklich nichts.
    static void PruefeDruckZiel(TurnierFrame& rahmen, const TurnierArt& art) {
        for (bool vorschau : {true, false}) {
            SCOPED_TRACE(vorschau ? "Seitenansicht" : "Drucken");
            kvtest::AntworteMit(IDCANCEL);
            CFenster* ziel = rahmen.DruckZiel(vorschau);
            switch (vorschau ? art.Vorschau : art.Drucken) {
            case DruckAnsicht::Keine:
                EXPECT_EQ(ziel, nullptr);
                break;
            case DruckAnsicht::Bereich:
                EXPECT_NE(ziel, nullptr);
                EXPECT_EQ(ziel, rahmen.GetBereich(art.Slot));
                break;
            case DruckAnsicht::Haupt:
                EXPECT_NE(ziel, nullptr);
                EXPECT_EQ(ziel, rahmen.GetHauptAnsicht(art.Slot));
                break;
            case DruckAnsicht::Eigene:
                // Die Art wählt selbst (und darf dafür fragen); sie muss es können.
                EXPECT_NE(art.Anmeldung.DruckZiel, nullptr);
                break;
            }
        }
    }

    static void SpeichereAls(TurnierFrame& rahmen, const std::wstring& datei) {
        kvtest::DateiWahlVorgabe wahl;
        wahl.antworten = {datei};
        rahmen.SpeichernAls();
        ASSERT_EQ(wahl.anfragen.size(), 1u);
        EXPECT_EQ(wahl.anfragen[0].titel, L"Datei speichern als");
        ASSERT_TRUE(kvtest::GibtDatei(datei));
    }

    // Der ganze Vertrag für ein neues Turnier der Art über den Modus (oder, ohne Modus, ihren Befehl).
    void PruefeArt(TurnierFrame& rahmen, const TurnierArt& art, const ModusBeschreibung* modus) {
        const std::wstring erste = temp.Datei(Dateiname(art, L"erste").c_str());
        const std::wstring zweite = temp.Datei(Dateiname(art, L"zweite").c_str());
        const std::wstring dritte = temp.Datei(Dateiname(art, L"dritte").c_str());
        const std::wstring kaputt = temp.Datei(Dateiname(art, L"kaputt").c_str());

        // Neu mit den Vorgaben.
        kvtest::LeereDialoge();
        ASSERT_TRUE(LegeAn(rahmen, art, modus))
            << kvtest::Utf8(DialogTitel().empty() ? L"" : DialogTitel()[0]);
        ASSERT_TRUE(rahmen.IstOffen(art.Slot));
        KvDokument* dok = rahmen.GetApp().GetDokument(art.Slot);
        ASSERT_NE(dok, nullptr);
        EXPECT_FALSE(::IsWindow(*rahmen.GetStartAnsicht()));
        // Eine Art mit Ansichten zeigt wenigstens eine davon (Rand oder Hauptansicht).
        if (art.Anmeldung.ZeigeAnsichten) {
            EXPECT_TRUE(rahmen.GetBereich(art.Slot) || rahmen.GetHauptAnsicht(art.Slot));
        }
        // Eine angedockte Tabelle trägt die Kindkennung ihrer Beschreibung, keine 0 (der Wirt zur Probe baut
        // seine eigene Probeansicht).
        CFenster* bereich = rahmen.GetBereich(art.Slot);
        if (bereich && art.Anmeldung.ZeigeAnsichten != &ZeigeWirt) {
            EXPECT_TRUE(art.Bereich.Id == 49104u || art.Bereich.Id == 49106u) << art.Bereich.Id;
            EXPECT_EQ(static_cast<unsigned>(::GetDlgCtrlID(*bereich)), art.Bereich.Id);
        }
        ASSERT_NO_FATAL_FAILURE(PruefeMenue(rahmen, art, false));
        PruefeStatus(rahmen, art);
        PruefeDruckZiel(rahmen, art);
        EXPECT_EQ(FensterTitel(rahmen).find(L" - Datei: unbenannt"), FensterTitel(rahmen).size() - 19);
        // Die Einstellungen zeigen die Überschrift der Art; Abbrechen ändert nichts.
        if (art.Befehle.Einstellungen && art.Anmeldung.FuelleEinstellungen && !EinstellungsTitel(art.Slot).empty()) {
            kvtest::LeereDialoge();
            kvtest::FuehreDialog([](HWND d) { kvtest::Druecke(d, IDCANCEL); });
            rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlEinstellungen, 0);
            EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{EinstellungsTitel(art.Slot)});
        }

        // Speichern mit dem Dateityp der Beschreibung, schließen ohne Frage.
        {
            kvtest::DateiWahlVorgabe wahl;
            wahl.antworten = {erste};
            kvtest::LeereDialoge();
            EXPECT_EQ(kvtest::Text(rahmen.Speichern()), erste);
            EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{});
            ASSERT_EQ(wahl.anfragen.size(), 1u);
            EXPECT_EQ(wahl.anfragen[0].typen,
                      (std::vector<std::wstring>{art.DateiTyp.Name, art.DateiTyp.Muster}));
            EXPECT_EQ(wahl.anfragen[0].endung, art.DateiTyp.Endung);
        }
        ASSERT_TRUE(kvtest::GibtDatei(erste));
        kvtest::LeereDialoge();
        EXPECT_TRUE(rahmen.SchliesseTurnier());
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{});
        EXPECT_FALSE(rahmen.IstTurnierOffen());
        EXPECT_EQ(rahmen.GetApp().GetDokument(art.Slot), nullptr);
        EXPECT_TRUE(::IsWindow(*rahmen.GetStartAnsicht()));

        // Wieder öffnen: dieselbe Art, Menü des Öffnens. Gleich wieder gespeichert entsteht eine Datei
        // gleicher Größe; was eine Art beim Öffnen neu ableitet (die Plätze einer Tabelle ohne Ergebnisse),
        // darf sich dabei ändern, danach aber nicht mehr: die nächste Runde gibt dieselbe Datei.
        kvtest::LeereDialoge();
        ASSERT_TRUE(rahmen.OeffneDatei(erste.c_str()));
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{});
        ASSERT_TRUE(rahmen.IstOffen(art.Slot));
        ASSERT_NO_FATAL_FAILURE(PruefeMenue(rahmen, art, true));
        PruefeStatus(rahmen, art);
        EXPECT_NE(FensterTitel(rahmen).find(L" - Datei: " + erste), std::wstring::npos);
        ASSERT_NO_FATAL_FAILURE(SpeichereAls(rahmen, zweite));
        EXPECT_TRUE(rahmen.SchliesseTurnier());
        ASSERT_TRUE(rahmen.OeffneDatei(zweite.c_str()));
        ASSERT_NO_FATAL_FAILURE(SpeichereAls(rahmen, dritte));

        // Ungesicherte Änderungen: eine Frage; Abbrechen lässt alles offen, Nein schließt.
        dok = rahmen.GetApp().GetDokument(art.Slot);
        ASSERT_NE(dok, nullptr);
        dok->SetAenderungsStatus(1);
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDCANCEL);
        EXPECT_FALSE(rahmen.SchliesseTurnier());
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Änderung !"});
        EXPECT_TRUE(rahmen.IstOffen(art.Slot));
        kvtest::SchliesseOhneSpeichern(rahmen);
        // Erst jetzt hält kein Dokument die Dateien mehr.
        EXPECT_EQ(kvtest::LeseDatei(zweite).size(), kvtest::LeseDatei(erste).size());
        EXPECT_EQ(ErsterUnterschied(kvtest::LeseDatei(dritte), kvtest::LeseDatei(zweite)), -1);

        // Eine beschädigte Datei: deutsche Meldung, nichts halb offen, die Datei bleibt, wie sie war.
        std::vector<unsigned char> halb = kvtest::LeseDatei(erste);
        halb.resize(halb.size() / 2);
        ASSERT_TRUE(kvtest::SchreibeDatei(kaputt, halb.data(), halb.size()));
        kvtest::LeereDialoge();
        EXPECT_FALSE(rahmen.OeffneDatei(kaputt.c_str()));
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Datei beschädigt"});
        EXPECT_FALSE(rahmen.IstTurnierOffen());
        EXPECT_EQ(rahmen.GetApp().GetDokument(art.Slot), nullptr);
        EXPECT_TRUE(::IsWindow(*rahmen.GetStartAnsicht()));
        EXPECT_EQ(FensterTitel(rahmen), L"Brisolt");
        EXPECT_EQ(kvtest::LeseDatei(kaputt), halb);
    }

    void Starte(std::function<void(TurnierFrame&)> pruefe) {
        app.pruefe = [pruefe](kvtest::PruefApp& a) {
            TurnierFrame& rahmen = *a.GetTurnierFrame();
            rahmen.SetWindowPos(HWND_TOP, 0, 0, 1000, 760, SWP_SHOWWINDOW);
            pruefe(rahmen);
        };
        ASSERT_EQ(app.Starte(temp), 0);
    }

    std::wstring server;
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
};

// Jede angemeldete Art, jeder ihrer Modi.
TEST_F(Vertrag, JedeAngemeldeteArt) {
    if (server.empty()) {
        if (!kvtest::Umgebung(L"CI").empty()) FAIL() << "Ohne OpenligaDB-Ersatzserver";
        GTEST_SKIP() << "Ohne OpenligaDB-Ersatzserver (tests/scripts/mit_openliga_server.sh)";
    }
    Starte([&](TurnierFrame& rahmen) {
        int geprueft = 0;
        for (int slot = 0; slot < AnzahlSlots; ++slot) {
            const TurnierArt& art = TurnierArten::Art(static_cast<TurnierSlot>(slot));
            if (!TurnierArten::IstBeschrieben(art.Slot) || !art.IstVerfuegbar()) continue;
            SCOPED_TRACE(kvtest::Utf8(art.Bezeichnung));
            if (art.Modi.empty()) {
                ASSERT_NE(art.NeuBefehl, 0u) << "eine Art ohne Modus braucht ihren Befehl";
                ASSERT_NO_FATAL_FAILURE(PruefeArt(rahmen, art, nullptr));
                ++geprueft;
            }
            for (const ModusBeschreibung& modus : art.Modi) {
                SCOPED_TRACE(kvtest::Utf8(modus.Name));
                ASSERT_NO_FATAL_FAILURE(PruefeArt(rahmen, art, &modus));
                ++geprueft;
            }
        }
        // Jeder gegen Jeden (2), KO (2), Runden, Runden mit Hin/Rückspiel, Satzrunden, xWeiter, Satz Jeder
        // gegen Jeden, OpenligaDB-Plan, Ligaphase, Gruppe (2), Satzmodus Gruppe, Eishockey-Liga, Eishockey-Gruppen,
        // -Runden und -Ligaphase, individueller Plan.
        EXPECT_EQ(geprueft, 19);
    });
}

// Jede Art mit Modus baut ihre Ansichten auch an einem Stellvertreter des Rahmens: ihre Anmeldung braucht
// nichts, was ArtRahmen nicht sagt. Die Ansichten hängen am Stellvertreter, nicht am Hauptfenster.
TEST_F(Vertrag, JedeArtAmStellvertreter) {
    Starte([&](TurnierFrame& rahmen) {
        kvtest::RegistriereKlassen();
        kvtest::ArtRahmenProbe probe;
        ASSERT_TRUE(probe.Anlegen(1000, 700));
        int geprueft = 0;
        for (int slot = 0; slot < AnzahlSlots; ++slot) {
            const TurnierArt& art = TurnierArten::Art(static_cast<TurnierSlot>(slot));
            if (!TurnierArten::IstBeschrieben(art.Slot) || !art.IstVerfuegbar() || art.Modi.empty()) continue;
            SCOPED_TRACE(kvtest::Utf8(art.Bezeichnung));
            rahmen.GetEinstellungenZumAendern() = kvtest::Vorgaben(rahmen, art.Modi[0].Code);
            ASSERT_TRUE(probe.turnier.ErzeugeDokument(art.Slot, &rahmen.GetUmgebung()));
            OffeneArt& teil = *probe.turnier.Teil(art.Slot);
            ASSERT_TRUE(teil.Dokument->OnNeuesDokument());
            teil.Offen = true;
            ASSERT_NE(art.Anmeldung.ZeigeAnsichten, nullptr);
            EXPECT_TRUE(art.Anmeldung.ZeigeAnsichten(probe, teil, false));
            CFenster* sicht = teil.Haupt ? teil.Haupt.get() : teil.Bereich.get();
            ASSERT_NE(sicht, nullptr);
            EXPECT_EQ(::GetParent(*sicht), static_cast<HWND>(probe));
            // Der Stellvertreter antwortet aus seinem Satz, mit den Zugriffen des Rahmens.
            EXPECT_EQ(probe.GetHauptAnsicht(art.Slot), teil.Haupt.get());
            EXPECT_EQ(probe.GetBereich(art.Slot), teil.Bereich.get());
            EXPECT_EQ(probe.DokumentIm(art.Slot), teil.Dokument.get());
            EXPECT_FALSE(rahmen.GetHauptAnsicht(art.Slot));
            if (art.Anmeldung.NachDemZeigen) art.Anmeldung.NachDemZeigen(probe, teil, false);
            if (art.Anmeldung.ZeigeOffenePartien) art.Anmeldung.ZeigeOffenePartien(probe, probe.leiste);
            probe.turnier.Leere();
            ++geprueft;
        }
        // Alle Arten mit Modus (ohne den OpenligaDB-Plan, den ein Befehl anlegt).
        EXPECT_EQ(geprueft, 15);
        probe.DestroyWindow();
    });
}

// Der Wirt zur Probe mit einem K.-o.-Baum als Phase: der Folgeplan legt ihn an, seine Begleitdatei liegt
// neben der Hauptdatei, sein Menü steht hinter dem des Wirts, und eine beschädigte Begleitdatei lässt nichts
// offen, auch die Hauptdatei nicht.
TEST_F(Vertrag, WirtMitKoPhase) {
    Starte([&](TurnierFrame& rahmen) {
        TurnierArten::Melde(ProbeWirtArt());
        const TurnierArt& art = TurnierArten::Art(SlotGruppen);
        const ModusBeschreibung* modus = art.Modus(0);
        ASSERT_NE(modus, nullptr);

        // Ohne Phase ("Keiner") erfüllt der Wirt den Vertrag wie jede Art.
        ASSERT_NO_FATAL_FAILURE(PruefeArt(rahmen, art, modus));

        // Mit einem K.-o.-Baum für 8 Teilnehmer.
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) {
            kvtest::Druecke(d, IDC_FP_KO);
            ::SendDlgItemMessageW(d, IDC_FP_TEILNEHMER, CB_SETCURSEL, 0, 0); // "8"
            kvtest::Druecke(d, IDOK);
        });
        ASSERT_TRUE(LegeAn(rahmen, art, modus));
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Folgeplan"});
        auto* ko = dynamic_cast<KOTurnierDok*>(rahmen.GetApp().GetDokument(SlotKO));
        ASSERT_NE(ko, nullptr);
        EXPECT_TRUE(rahmen.IstOffen(SlotKO));
        EXPECT_EQ(ko->GetModus(), KOTurnierDok::ModusEinfach);
        EXPECT_EQ(ko->GetAnzahlTeilnehmer(), 8);
        EXPECT_EQ(static_cast<ProbeWirt*>(rahmen.GetApp().GetDokument(SlotGruppen))->KoArt, 1);
        EXPECT_EQ(MenueLeiste(rahmen),
                  (std::vector<std::wstring>{L"&Datei", L"Probe &Optionen", L"KO &Optionen",
                                             L"Listen speichern", L"&Hilfe"}));
        TurnierSlot haupt = AnzahlSlots;
        EXPECT_TRUE(rahmen.FindeHauptArt(haupt));
        EXPECT_EQ(haupt, SlotGruppen);
        EXPECT_EQ(rahmen.DruckZiel(true), rahmen.GetBereich(SlotGruppen));

        const std::wstring datei = temp.Datei(L"Wirt.grp");
        const std::wstring begleiter = temp.Datei(L"Wirt.gko");
        {
            kvtest::DateiWahlVorgabe wahl;
            wahl.antworten = {datei};
            EXPECT_EQ(kvtest::Text(rahmen.Speichern()), datei);
        }
        EXPECT_TRUE(kvtest::GibtDatei(begleiter));
        EXPECT_TRUE(rahmen.SchliesseTurnier());

        // Wieder geöffnet: beide Teile, das Menü der Phase mit dem Titel des Öffnens.
        kvtest::LeereDialoge();
        ASSERT_TRUE(rahmen.OeffneDatei(datei.c_str()));
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{});
        ASSERT_NE(rahmen.GetApp().GetDokument(SlotKO), nullptr);
        EXPECT_EQ(MenueLeiste(rahmen),
                  (std::vector<std::wstring>{L"&Datei", L"Probe Optionen", L"KO Optionen",
                                             L"Listen speichern", L"&Hilfe"}));
        // Nur die Phase geändert: eine Frage für beide.
        rahmen.GetApp().GetDokument(SlotKO)->SetAenderungsStatus(1);
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDCANCEL);
        EXPECT_FALSE(rahmen.SchliesseTurnier());
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Änderung !"});
        kvtest::SchliesseOhneSpeichern(rahmen);

        // Die Begleitdatei beschädigt: ihre Meldung, nichts offen.
        std::vector<unsigned char> halb = kvtest::LeseDatei(begleiter);
        halb.resize(halb.size() / 2);
        ASSERT_TRUE(kvtest::SchreibeDatei(begleiter, halb.data(), halb.size()));
        kvtest::LeereDialoge();
        EXPECT_FALSE(rahmen.OeffneDatei(datei.c_str()));
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Datei beschädigt"});
        EXPECT_FALSE(rahmen.IstTurnierOffen());
        EXPECT_EQ(rahmen.GetApp().GetDokument(SlotGruppen), nullptr);
        EXPECT_EQ(rahmen.GetApp().GetDokument(SlotKO), nullptr);
        EXPECT_TRUE(::IsWindow(*rahmen.GetStartAnsicht()));
        EXPECT_EQ(FensterTitel(rahmen), L"Brisolt");

        // Die Begleitdatei fehlt (nur die Hauptdatei kam an): die Meldung nennt sie, nichts offen.
        ASSERT_TRUE(::DeleteFileW(begleiter.c_str()));
        kvtest::LeereDialoge();
        EXPECT_FALSE(rahmen.OeffneDatei(datei.c_str()));
        ASSERT_EQ(DialogTitel(), std::vector<std::wstring>{L"Datei fehlt"});
        EXPECT_NE(kvtest::Dialoge()[0].text.find(L"\"" + begleiter + L"\""), std::wstring::npos)
            << kvtest::Utf8(kvtest::Dialoge()[0].text);
        EXPECT_FALSE(rahmen.IstTurnierOffen());
        EXPECT_EQ(rahmen.GetApp().GetDokument(SlotGruppen), nullptr);
        EXPECT_EQ(rahmen.GetApp().GetDokument(SlotKO), nullptr);
        EXPECT_EQ(FensterTitel(rahmen), L"Brisolt");
    });
}

// Der Wirt zur Probe mit den Runden als Phase (ein Spiel, Hin- und Rückspiel mit doppelten Auswärtstoren):
// der Folgeplan legt sie an, ihre Ansicht steht als Seite im Wirt, ihr Menü hinter dem des Wirts, ihre
// Begleitdatei neben der Hauptdatei; eine beschädigte Begleitdatei lässt nichts offen.
TEST_F(Vertrag, WirtMitRundenAlsPhase) {
    Starte([&](TurnierFrame& rahmen) {
        TurnierArten::Melde(ProbeWirtArt());
        const TurnierArt& art = TurnierArten::Art(SlotGruppen);
        const struct {
            int knopf;
            TurnierSlot slot;
            const wchar_t* endung;
            const wchar_t* menue;
        } phasen[] = {{IDC_FP_RUNDEN, SlotRnd, L"gr", L"RND Optionen"},
                      {IDC_FP_RUNDENHR, SlotRndHR, L"gh", L"RNDHR Optionen"}};
        for (const auto& phase : phasen) {
            SCOPED_TRACE(kvtest::Utf8(phase.endung));
            kvtest::LeereDialoge();
            kvtest::FuehreDialog([&](HWND d) {
                kvtest::Druecke(d, phase.knopf);
                ::SendDlgItemMessageW(d, IDC_FP_TEILNEHMER, CB_SETCURSEL, 0, 0); // "8"
                if (phase.slot == SlotRndHR) ::CheckDlgButton(d, IDC_FP_AUSWAERTS, BST_CHECKED);
                kvtest::Druecke(d, IDOK);
            });
            ASSERT_TRUE(LegeAn(rahmen, art, art.Modus(0)));
            EXPECT_TRUE(rahmen.IstOffen(phase.slot));
            KvDokument* dok = rahmen.GetApp().GetDokument(phase.slot);
            ASSERT_NE(dok, nullptr);
            if (phase.slot == SlotRnd) {
                auto* rnd = dynamic_cast<RndDok*>(dok);
                ASSERT_NE(rnd, nullptr);
                EXPECT_TRUE(rnd->IstKOPhase());
                EXPECT_EQ(rnd->GetAnzahlTeilnehmer(), 8);
                EXPECT_NE(dynamic_cast<RndAnsicht*>(rahmen.GetHauptAnsicht(SlotRnd)), nullptr);
            } else {
                auto* hr = dynamic_cast<RndHRDok*>(dok);
                ASSERT_NE(hr, nullptr);
                EXPECT_TRUE(hr->IstKOPhase());
                EXPECT_TRUE(hr->IstAuswaertstoreDoppelt());
                EXPECT_EQ(hr->GetAnzahlTeilnehmer(), 8);
                EXPECT_NE(dynamic_cast<RndHRAnsicht*>(rahmen.GetHauptAnsicht(SlotRndHR)), nullptr);
            }
            auto* seite = dynamic_cast<RundenPlanAnsicht*>(rahmen.GetHauptAnsicht(phase.slot));
            ASSERT_NE(seite, nullptr);
            seite->Aktualisiere();
            const std::wstring titelNeu = std::wstring(phase.menue).insert(phase.slot == SlotRnd ? 4 : 6, L"&");
            const std::vector<std::wstring> leiste = MenueLeiste(rahmen);
            EXPECT_NE(std::find(leiste.begin(), leiste.end(), titelNeu), leiste.end()) << kvtest::Utf8(titelNeu);

            const std::wstring datei = temp.Datei((L"Wirt_" + std::wstring(phase.endung) + L".grp").c_str());
            const std::wstring begleiter = temp.Datei((L"Wirt_" + std::wstring(phase.endung) + L"." + phase.endung).c_str());
            {
                kvtest::DateiWahlVorgabe wahl;
                wahl.antworten = {datei};
                EXPECT_EQ(kvtest::Text(rahmen.Speichern()), datei);
            }
            EXPECT_TRUE(kvtest::GibtDatei(begleiter));
            EXPECT_TRUE(rahmen.SchliesseTurnier());

            kvtest::LeereDialoge();
            ASSERT_TRUE(rahmen.OeffneDatei(datei.c_str()));
            EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{});
            ASSERT_NE(rahmen.GetApp().GetDokument(phase.slot), nullptr);
            const std::vector<std::wstring> offen = MenueLeiste(rahmen);
            EXPECT_NE(std::find(offen.begin(), offen.end(), phase.menue), offen.end());
            kvtest::SchliesseOhneSpeichern(rahmen);

            std::vector<unsigned char> halb = kvtest::LeseDatei(begleiter);
            halb.resize(halb.size() / 2);
            ASSERT_TRUE(kvtest::SchreibeDatei(begleiter, halb.data(), halb.size()));
            kvtest::LeereDialoge();
            EXPECT_FALSE(rahmen.OeffneDatei(datei.c_str()));
            EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Datei beschädigt"});
            EXPECT_FALSE(rahmen.IstTurnierOffen());
            EXPECT_EQ(rahmen.GetApp().GetDokument(phase.slot), nullptr);
        }
    });
}

} // namespace
