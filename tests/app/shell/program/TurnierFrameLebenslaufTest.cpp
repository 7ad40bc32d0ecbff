// Neu, Laden, Speichern und Schließen im echten Hauptfenster des Programms. Die Arten sind hier Proben:
// Dokumente, die echte Dateien schreiben, angemeldet über die Daten der echten Beschreibungen; der
// Assistent bleibt draußen (die Einstellungen kommen direkt), Dateidialoge beantwortet die Vorgabe des
// Tests, der Folgeplan eines Wirts endet ohne Vorgabe mit "Keiner".
#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/modes/freeform/IndividuellAnmeldung.h"
#include "app/modes/groups/GruppenAnmeldung.h"
#include "app/modes/groups/SatzGrpAnmeldung.h"
#include "app/modes/icehockey/EishockeyAnmeldung.h"
#include "app/modes/knockout/KOAnmeldung.h"
#include "app/modes/knockout/xWeiterAnmeldung.h"
#include "app/modes/leaguephase/CL8Anmeldung.h"
#include "app/modes/roundrobin/JgJAnmeldung.h"
#include "app/modes/roundrobin/SatzJgJAnmeldung.h"
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/openliga/OpenligaAnmeldung.h"
#include "app/resources/FolgeplanDialogeIds.h"
#include "app/shell/program/TurnierAnsicht.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/kinds/TurnierDokument.h"
#include "app/shell/program/TurnierFrame.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvTestHilfe.h"

#include "gantrel/base/KvDateiStream.h"
#include "gantrel/base/KvFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct Aufruf {
    int slot;
    std::wstring pfad;
    bool operator==(const Aufruf&) const = default;
};
std::vector<Aufruf> geoeffnet;

// Eine Art zur Probe: schreibt ihren Titel als Datei, fragt beim Schließen wie die echten Dokumente.
class ProbeDok : public TurnierDokument {
public:
    void ZaehleNeu() override {}
    static constexpr TurnierDateiTyp Typ = {L"Probe", L"*.grp", L"grp"};
    KvStringW Titel;
    int Slot = -1;
    // Gesetzt: der Schreiber nimmt den Zustand nicht an und sagt, was und wo.
    KvStringW Verweigert;

    KvStringW GetTurnierTitel() const override { return Titel; }
    int OnNeuesDokument() override {
        Titel = GetUmgebung()->GetEinstellungen().Titel;
        return Titel.getCount() > 0 ? 1 : 0; // ohne Titel scheitert das Anlegen
    }
    int OnOpenDokument(const wchar_t* pfad) override {
        geoeffnet.push_back({Slot, pfad});
        if (!OeffneTurnierDatei(pfad)) return 0;
        return BeendeOeffnen(pfad, DateiLeser::Gelesen) ? 1 : 0;
    }
    int OnSpeichernDokument(const wchar_t* pfad) override {
        const KvStringW titel(Titel);
        return SpeichereTurnier(pfad, Typ, titel, [&](KvDateiStream& a) {
                   return Verweigert.getCount() ? SpeichernVerweigert(Verweigert) : SchreibeText(a, titel);
               })
                   ? 1
                   : 0;
    }
    int OnCloseDokument() override {
        FrageSpeichernUndSchliesse(GetSchliessFrage());
        return 1;
    }
};

// Die Proben bringen nur ihr Dokument mit; Neu, Öffnen, Zeigen und Schließen macht der Rahmen wie für jede
// Art.
template <TurnierSlot S> TurnierDokument* ErzeugeProbe() {
    auto* dok = new ProbeDok;
    dok->Slot = S;
    return dok;
}

template <TurnierSlot S> void MeldeProbe() {
    TurnierArtAnmeldung a;
    a.ErzeugeDokument = &ErzeugeProbe<S>;
    TurnierArten::Melde(S, a);
}

// Alle Arten als Proben, nur das Eishockey DEL fehlt (bleibt "noch nicht verfügbar").
void MeldeProben() {
    MeldeTurnierArtenAn();
    TurnierArten::VergissAnmeldungen();
    MeldeProbe<SlotGruppen>();
    MeldeProbe<SlotSatzGrp>();
    MeldeProbe<SlotJgJ>();
    MeldeProbe<SlotKO>();
    MeldeProbe<SlotRnd>();
    MeldeProbe<SlotXWeiter>();
    MeldeProbe<SlotRndHR>();
    MeldeProbe<SlotOpenliga>();
    MeldeProbe<SlotSatzTurnier>();
    MeldeProbe<SlotCL8SP>();
    MeldeProbe<SlotSatzJgJ>();
    MeldeProbe<SlotEishockeyGruppe>();
    MeldeProbe<SlotEishockeyRunden>();
    MeldeProbe<SlotChl>();
    MeldeProbe<SlotIndividuell>();
}

class PruefApp : public TurnierApp {
public:
    std::function<void(TurnierFrame&)> pruefe;
    int Run() override {
        SchliesseStartAb();
        if (pruefe) pruefe(*GetTurnierFrame());
        GetTurnierFrame()->SendMessageW(WM_COMMAND, TurnierFrame::BefehlBeenden, 0);
        return TurnierApp::Run();
    }
};

class Lebenslauf : public ::testing::Test {
protected:
    void SetUp() override {
        MeldeProben();
        geoeffnet.clear();
        kvtest::LeereDialoge();
        app.SetDatenOrdner((temp.Pfad() + L"\\ZiDezedir\\").c_str());
    }
    void TearDown() override { MeldeTurnierArtenAn(); }
    void Starte(std::function<void(TurnierFrame&)> pruefe) {
        app.pruefe = std::move(pruefe);
        befehle = L"";
        EXPECT_EQ(app.AppInit(befehle.data(), SW_SHOW, ::GetModuleHandleW(nullptr)), 0);
    }
    // Ein neues Probeturnier der Art des Modus.
    static bool Neu(TurnierFrame& rahmen, int modus, const wchar_t* titel = L"Stadtpokal") {
        ModusEinstellungen e;
        e.Modus = modus;
        e.Titel = titel;
        return rahmen.NeuesTurnier(e);
    }
    kvtest::TempOrdner temp;
    PruefApp app;
    std::wstring befehle;
};

// Endung in jeder Schreibung, kvt nach dem ersten Text; Unbekanntes öffnet mit Meldung nichts.
TEST_F(Lebenslauf, DateiWaehltDieArt) {
    auto kvt = [&](const wchar_t* name, const wchar_t* kennung) {
        const std::wstring pfad = temp.Datei(name);
        KvFile datei;
        EXPECT_TRUE(datei.Open(pfad.c_str(), 0x102, 128));
        KvDateiStream archiv(&datei, KvDateiStream::Speichern, 4096, nullptr);
        EXPECT_TRUE(TurnierDokument::SchreibeText(archiv, kennung));
        archiv.Close();
        datei.Close();
        return pfad;
    };
    for (const wchar_t* name : {L"a.GRP", L"b.Jgj", L"c.ko", L"d.txt", L"e.del"})
        ASSERT_TRUE(kvtest::SchreibeDatei(temp.Datei(name), "x", 1));
    ASSERT_TRUE(::CreateDirectoryW(temp.Datei(L"liga.jgj").c_str(), nullptr));
    ASSERT_TRUE(kvtest::SchreibeDatei(temp.Datei(L"liga.jgj\\plan"), "x", 1));
    const std::wstring gesperrt = kvt(L"gesperrt.kvt", L"XWeiter");
    const std::wstring mitgelesen = kvt(L"mitgelesen.kvt", L"JgJ Satz");

    const struct {
        std::wstring pfad;
        int slot;             // die Art, die öffnen sollte; -1: keine
        const wchar_t* titel; // Meldung, oder null für keine
        bool offen = true;    // ob die Art die Datei dann auch geöffnet hat; ohne Art: ob das offene Turnier
                              // stehen bleibt (eine Datei, die keine Art öffnen kann, schließt nichts, auch
                              // eine, die ein anderer hält)
    } faelle[] = {
        {temp.Datei(L"a.GRP"), SlotGruppen, nullptr},
        {temp.Datei(L"b.Jgj"), SlotJgJ, nullptr},
        {temp.Datei(L"c.ko"), SlotKO, nullptr},
        {kvt(L"f.kvt", L"Individuell"), SlotIndividuell, nullptr},
        {kvt(L"g.KVT", L"XWeiter"), SlotXWeiter, nullptr},
        // Die eigene Datei, anders geschrieben: das offene Turnier hält sie, geht zu und öffnet sie neu.
        {temp.Datei(L"G.kvt"), SlotXWeiter, nullptr},
        {kvt(L"h.kvt", L"Eishockey Runde"), SlotEishockeyRunden, nullptr},
        // Die Kennung lässt sich neben einem Leser lesen; das Dokument selbst will die Datei für sich.
        {mitgelesen, SlotSatzJgJ, L"Datei kann nicht geöffnet werden", false},
        {kvt(L"i.kvt", L"Hin-Rückrunde"), SlotRndHR, nullptr},
        {kvt(L"j.kvt", L"OpenligaDB"), SlotOpenliga, nullptr},
        {kvt(L"k.kvt", L"Satz"), -1, L"Unbekannte Turnierdatei", true},
        {kvt(L"l.kvt", L"jgj satz"), -1, L"Unbekannte Turnierdatei", true},
        {gesperrt, -1, L"Datei kann nicht geöffnet werden", true},
        {temp.Datei(L"fehlt.kvt"), -1, L"Datei kann nicht geöffnet werden", true},
        {temp.Datei(L"d.txt"), -1, L"Unbekannter Dateityp", true},
        {temp.Datei(L"liga.jgj\\plan"), -1, L"Unbekannter Dateityp", true},
        {temp.Datei(L"e.del"), -1, L"Noch nicht verfügbar", true},
    };
    // Eine andere Instanz hält eine Datei exklusiv, eine zweite liest eine mit.
    HANDLE sperre = ::CreateFileW(gesperrt.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    HANDLE leser = ::CreateFileW(mitgelesen.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(sperre, INVALID_HANDLE_VALUE);
    ASSERT_NE(leser, INVALID_HANDLE_VALUE);
    Starte([&](TurnierFrame& rahmen) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(kvtest::Utf8(f.pfad));
            geoeffnet.clear();
            kvtest::LeereDialoge();
            rahmen.SetBefehlszeile(true, f.pfad.c_str());
            rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlLaden, 0);
            rahmen.SetBefehlszeile(false, L"");
            if (f.slot < 0) {
                EXPECT_TRUE(geoeffnet.empty());
                EXPECT_EQ(rahmen.IstTurnierOffen(), f.offen);
            } else {
                EXPECT_EQ(geoeffnet, (std::vector<Aufruf>{{f.slot, f.pfad}}));
                EXPECT_EQ(rahmen.IstOffen(static_cast<TurnierSlot>(f.slot)), f.offen);
            }
            if (f.titel) {
                ASSERT_EQ(kvtest::Dialoge().size(), 1u);
                EXPECT_EQ(kvtest::Dialoge()[0].titel, f.titel);
            } else {
                EXPECT_TRUE(kvtest::Dialoge().empty());
            }
        }
        // Der Dateidialog: die Typen des Programms, "kvt" als Vorgabe; abgebrochen bleibt das Turnier offen.
        kvtest::DateiWahlVorgabe wahl;
        wahl.antworten = {temp.Datei(L"a.GRP"), L""};
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlLaden, 0);
        EXPECT_TRUE(rahmen.IstOffen(SlotGruppen));
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlLaden, 0);
        EXPECT_TRUE(rahmen.IstOffen(SlotGruppen));
        ASSERT_EQ(wahl.anfragen.size(), 2u);
        const auto& a = wahl.anfragen[0];
        EXPECT_FALSE(a.speichern);
        EXPECT_EQ(a.besitzer, static_cast<HWND>(rahmen));
        EXPECT_EQ(a.endung, L"kvt");
        EXPECT_EQ(a.typen, (std::vector<std::wstring>{
                               L"KvRozevavuzezidozir",
                               L"*.grp; *.jgj; *.ko; *.rnd; *.cl8; *.del; *.stz; *.sgr; *.egr; *.chl; *kvt;", L"Alle",
                               L"*.*"}));
        EXPECT_EQ(kvtest::FensterTitel(rahmen), L" - Datei: " + temp.Datei(L"a.GRP"));
    });
    ::CloseHandle(sperre);
    ::CloseHandle(leser);
}

// Die Frage beim Schließen eines geänderten Turniers: Ja speichert, Nein verwirft, Abbrechen und ein
// Speichern, das abgebrochen wird oder scheitert, lassen das Turnier offen und geändert.
TEST_F(Lebenslauf, SchliessenFragtUndVerliertNichts) {
    const struct {
        const char* name;
        int antwort;
        std::wstring speicherPfad; // Antwort des Speichern-Dialogs; leer: abgebrochen
        bool geschlossen;
        std::vector<std::wstring> meldungen;
        const wchar_t* verweigert = L""; // was der Schreiber des Dokuments nicht annimmt
    } faelle[] = {
        {"Ja", IDYES, temp.Datei(L"ja.grp"), true, {L"Änderung !"}},
        {"Nein", IDNO, L"", true, {L"Änderung !"}},
        {"Abbrechen", IDCANCEL, L"", false, {L"Änderung !"}},
        {"Ja, Dialog abgebrochen", IDYES, L"", false, {L"Änderung !"}},
        {"Ja, Ordner fehlt", IDYES, temp.Datei(L"fehlt\\ja.grp"), false,
         {L"Änderung !", L"Speichern fehlgeschlagen"}},
        {"Ja, Dokument nicht schreibbar", IDYES, temp.Datei(L"doppelt.grp"), false,
         {L"Änderung !", L"Speichern fehlgeschlagen"}, L"Spieltag 3, Partie 2: dieselbe Mannschaft auf beiden Seiten"},
    };
    Starte([&](TurnierFrame& rahmen) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.name);
            ASSERT_TRUE(Neu(rahmen, 0));
            KvDokument* dok = rahmen.GetApp().GetDokument(SlotGruppen);
            ASSERT_NE(dok, nullptr);
            EXPECT_EQ(kvtest::FensterTitel(rahmen), L"Stadtpokal - Datei: unbenannt");
            EXPECT_FALSE(kvtest::MenueGrau(::GetMenu(rahmen), TurnierFrame::BefehlSpeichern));
            // Drucken gibt frei, wessen Beschreibung es sagt (die Gruppen drucken ihre Tabelle).
            EXPECT_EQ(kvtest::MenueGrau(::GetMenu(rahmen), TurnierFrame::BefehlDrucken),
                      !TurnierArten::Art(SlotGruppen).Befehle.Drucken);
            dok->SetAenderungsStatus(1);
            static_cast<ProbeDok*>(dok)->Verweigert = f.verweigert;

            kvtest::DateiWahlVorgabe wahl;
            wahl.antworten = {f.speicherPfad};
            kvtest::LeereDialoge();
            kvtest::AntworteMit(f.antwort);
            EXPECT_EQ(rahmen.SchliesseTurnier(), f.geschlossen);
            EXPECT_EQ(kvtest::DialogTitel(), f.meldungen);
            if (!kvtest::Dialoge().empty()) {
                EXPECT_EQ(kvtest::Dialoge()[0].text, TurnierDokument::StandardSchliessFrage);
            }
            // Scheitert es am Dokument, nennt die Meldung Grund und Stelle statt eines anderen Namens.
            if (kvtest::Dialoge().size() == 2) {
                const std::wstring& text = kvtest::Dialoge()[1].text;
                const size_t anderer = text.find(L"anderen Namen");
                if (*f.verweigert) {
                    EXPECT_NE(text.find(f.verweigert), std::wstring::npos) << kvtest::Utf8(text);
                    EXPECT_EQ(anderer, std::wstring::npos) << kvtest::Utf8(text);
                } else {
                    EXPECT_NE(anderer, std::wstring::npos) << kvtest::Utf8(text);
                }
            }
            EXPECT_EQ(rahmen.IstTurnierOffen(), !f.geschlossen);
            if (f.geschlossen) {
                EXPECT_EQ(rahmen.GetApp().GetDokument(SlotGruppen), nullptr);
                EXPECT_EQ(kvtest::FensterTitel(rahmen), L"Brisolt");
                EXPECT_TRUE(kvtest::MenueGrau(::GetMenu(rahmen), TurnierFrame::BefehlSpeichern));
                ASSERT_NE(rahmen.GetStartAnsicht(), nullptr);
                EXPECT_TRUE(::IsWindow(*rahmen.GetStartAnsicht()));
                if (!f.speicherPfad.empty()) {
                    EXPECT_EQ(kvtest::LeseDatei(f.speicherPfad), kvtest::DateiText(L"Stadtpokal"));
                }
                continue;
            }
            EXPECT_EQ(rahmen.GetApp().GetDokument(SlotGruppen), dok);
            EXPECT_TRUE(dok->GetAenderungsStatus());
            EXPECT_FALSE(kvtest::MenueGrau(::GetMenu(rahmen), TurnierFrame::BefehlSpeichern));
            // Ein neues Turnier ersetzt das geänderte erst nach der Antwort: Abbrechen behält es.
            kvtest::AntworteMit(IDCANCEL);
            EXPECT_FALSE(Neu(rahmen, 2));
            EXPECT_EQ(rahmen.GetApp().GetDokument(SlotGruppen), dok);
            // Ein ungeändertes Turnier schließt ohne Frage.
            dok->SetAenderungsStatus(0);
            kvtest::LeereDialoge();
            EXPECT_TRUE(rahmen.SchliesseTurnier());
            EXPECT_TRUE(kvtest::Dialoge().empty());
        }
        // Schließen des Hauptfensters mit "Abbrechen" lässt Programm und Turnier stehen.
        ASSERT_TRUE(Neu(rahmen, 4));
        rahmen.GetApp().GetDokument(SlotKO)->SetAenderungsStatus(1);
        kvtest::AntworteMit(IDCANCEL);
        rahmen.SendMessageW(WM_CLOSE, 0, 0);
        EXPECT_TRUE(::IsWindow(rahmen));
        EXPECT_TRUE(rahmen.IstOffen(SlotKO));
        rahmen.GetApp().GetDokument(SlotKO)->SetAenderungsStatus(0);
    });
}

// Speichern schreibt die K.-o.-Phase neben die Hauptdatei, ihr Name aus dem Dateinamen; Schließen fragt
// einmal für beide.
TEST_F(Lebenslauf, KoPhaseLiegtNebenDerHauptdatei) {
    ASSERT_TRUE(::CreateDirectoryW(temp.Datei(L"Saison.2024").c_str(), nullptr));
    const struct {
        int modus;
        TurnierSlot wirt, ko;
        const wchar_t* name;
        const wchar_t* begleiter;
    } faelle[] = {
        {0, SlotGruppen, SlotRnd, L"Saison.2024\\x.grp", L"Saison.2024\\x.gr"},
        {9, SlotCL8SP, SlotRnd, L"Saison.2024\\Finale.cl8", L"Saison.2024\\Finale.c8r"},
        {16, SlotChl, SlotEishockeyRunden, L"Saison.2024\\Hockey", L"Saison.2024\\Hockey.chr"},
    };
    Starte([&](TurnierFrame& rahmen) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.modus);
            ASSERT_TRUE(Neu(rahmen, f.modus, L"Finale 1.0"));
            KvDokument* phase = rahmen.LegeDokumentAn(f.ko);
            ASSERT_NE(phase, nullptr);
            rahmen.GetOffeneArt(f.ko).Offen = true;
            static_cast<ProbeDok*>(phase)->Titel = L"KO";

            kvtest::DateiWahlVorgabe wahl;
            wahl.antworten = {temp.Datei(f.name)};
            kvtest::LeereDialoge();
            EXPECT_EQ(kvtest::Text(rahmen.Speichern()), temp.Datei(f.name));
            EXPECT_TRUE(kvtest::Dialoge().empty());
            ASSERT_EQ(wahl.anfragen.size(), 1u);
            EXPECT_EQ(wahl.anfragen[0].titel, L"Datei speichern");
            EXPECT_EQ(wahl.anfragen[0].dateiname, L"Finale 1_0");
            EXPECT_TRUE(kvtest::GibtDatei(temp.Datei(f.begleiter)));
            EXPECT_EQ(kvtest::FensterTitel(rahmen), L"Finale 1.0 - Datei: " + temp.Datei(f.name));

            // Nur die K.-o.-Phase geändert: eine Frage, Ja schreibt beide; Abbrechen lässt die Hauptdatei
            // ungeändert, wie sie war.
            ::DeleteFileW(temp.Datei(f.begleiter).c_str());
            static_cast<ProbeDok*>(phase)->Titel = L"KO 2";
            phase->SetAenderungsStatus(1);
            KvDokument* wirt = rahmen.GetApp().GetDokument(f.wirt);
            kvtest::AntworteMit(IDCANCEL);
            EXPECT_FALSE(rahmen.SchliesseTurnier());
            EXPECT_FALSE(wirt->GetAenderungsStatus());
            EXPECT_TRUE(phase->GetAenderungsStatus());
            // Markiert ein Abgleich das Hauptdokument, während die Frage offen ist, bleibt die Marke nach
            // "Abbrechen": sonst ginge seine Änderung beim nächsten Schließen ohne Frage verloren.
            kvtest::FuehreDialog([&](HWND frage) {
                wirt->SetAenderungsStatus(1);
                kvtest::Druecke(frage, IDCANCEL);
            });
            EXPECT_FALSE(rahmen.SchliesseTurnier());
            EXPECT_TRUE(wirt->GetAenderungsStatus());
            EXPECT_TRUE(phase->GetAenderungsStatus());
            wirt->SetAenderungsStatus(0);
            kvtest::LeereDialoge();
            kvtest::AntworteMit(IDYES);
            EXPECT_TRUE(rahmen.SchliesseTurnier());
            EXPECT_EQ(kvtest::DialogTitel(), (std::vector<std::wstring>{L"Änderung !"}));
            EXPECT_EQ(kvtest::LeseDatei(temp.Datei(f.begleiter)), kvtest::DateiText(L"KO 2"));
            EXPECT_EQ(kvtest::LeseDatei(temp.Datei(f.name)), kvtest::DateiText(L"Finale 1.0"));
            EXPECT_EQ(rahmen.GetApp().GetDokument(f.ko), nullptr);
        }
        // "Speichern als" fragt auch mit Pfad nach dem Namen; abgebrochen bleibt alles.
        ASSERT_TRUE(Neu(rahmen, 4, L"Pokal"));
        kvtest::LeereDialoge();
        kvtest::DateiWahlVorgabe wahl;
        wahl.antworten = {temp.Datei(L"pokal.ko"), L"", temp.Datei(L"pokal2.ko")};
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlSpeichern, 0);
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlSpeichernAls, 0);
        EXPECT_EQ(kvtest::FensterTitel(rahmen), L"Pokal - Datei: " + temp.Datei(L"pokal.ko"));
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlSpeichern, 0);
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlSpeichernAls, 0);
        ASSERT_EQ(wahl.anfragen.size(), 3u);
        EXPECT_EQ(wahl.anfragen[1].titel, L"Datei speichern als");
        EXPECT_EQ(wahl.anfragen[2].titel, L"Datei speichern als");
        EXPECT_EQ(kvtest::FensterTitel(rahmen), L"Pokal - Datei: " + temp.Datei(L"pokal2.ko"));
        EXPECT_TRUE(kvtest::GibtDatei(temp.Datei(L"pokal2.ko")));
        EXPECT_TRUE(kvtest::Dialoge().empty());
    });
}

// Ein Modus ohne fertige Art meldet sich, ein Anlegen, das scheitert, lässt die Startansicht stehen.
TEST_F(Lebenslauf, NeuUeberDieTabelle) {
    Starte([&](TurnierFrame& rahmen) {
        kvtest::LeereDialoge();
        EXPECT_FALSE(Neu(rahmen, 10));
        ASSERT_EQ(kvtest::Dialoge().size(), 1u);
        EXPECT_EQ(kvtest::Dialoge()[0].text,
                  L"Der Turniermodus \"Eishockey DEL\" ist in dieser Version noch nicht verfügbar.");
        EXPECT_FALSE(Neu(rahmen, 18));
        EXPECT_FALSE(Neu(rahmen, 2, L"")); // das Dokument lehnt ab
        EXPECT_FALSE(rahmen.IstTurnierOffen());
        EXPECT_EQ(rahmen.GetApp().GetDokument(SlotJgJ), nullptr);
        EXPECT_TRUE(::IsWindow(*rahmen.GetStartAnsicht()));
        // Die Einstellungen des Laufs gelten für die Art und bleiben für den nächsten Assistenten.
        EXPECT_TRUE(Neu(rahmen, 12, L"Satzturnier"));
        EXPECT_TRUE(rahmen.IstOffen(SlotSatzJgJ));
        EXPECT_EQ(rahmen.GetEinstellungen().Modus, 12);
        EXPECT_EQ(&static_cast<TurnierDokument*>(rahmen.GetApp().GetDokument(SlotSatzJgJ))->GetUmgebung()
                       ->GetEinstellungen(),
                  &rahmen.GetEinstellungen());
        EXPECT_FALSE(::IsWindow(*rahmen.GetStartAnsicht()));
        ::RedrawWindow(rahmen, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        EXPECT_EQ(kvtest::FensterTitel(rahmen), L"Satzturnier - Datei: unbenannt");
        EXPECT_TRUE(rahmen.SchliesseTurnier());
        EXPECT_TRUE(kvtest::Dialoge().size() == 1u);
    });
}

// Der Folgeplan-Dialog des Wirts legt die K.-o.-Phase mit den überschriebenen Einstellungen an;
// geschlossen legt er nichts an, und ein Anlegen, das scheitert, nimmt beide zurück.
TEST_F(Lebenslauf, FolgeplanLegtKoPhaseAn) {
    Starte([&](TurnierFrame& rahmen) {
        ASSERT_TRUE(Neu(rahmen, 0, L"Gruppen"));
        FolgeplanWahl wahl;
        kvtest::FuehreDialog([](HWND d) {
            EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(d, IDC_FP_SATZRUNDE)));
            kvtest::Druecke(d, IDC_FP_RUNDENHR);
            kvtest::Druecke(d, IDC_FP_AUSWAERTS);
            ::SendDlgItemMessageW(d, IDC_FP_TEILNEHMER, CB_SETCURSEL, 1, 0);
            kvtest::Druecke(d, IDOK);
        });
        ASSERT_TRUE(rahmen.FrageFolgeplan(SlotGruppen, wahl));
        EXPECT_EQ(wahl.Code, 4);
        EXPECT_EQ(wahl.Teilnehmer, 16);
        EXPECT_TRUE(wahl.AuswaertsDoppelt);
        ASSERT_TRUE(rahmen.LegeKoPhaseAn(SlotGruppen, wahl));
        EXPECT_TRUE(rahmen.IstOffen(SlotRndHR));
        EXPECT_EQ(kvtest::Text(static_cast<ProbeDok*>(rahmen.GetApp().GetDokument(SlotRndHR))->Titel), L"Gruppen");
        EXPECT_EQ(rahmen.GetEinstellungen().Modus, 8);
        EXPECT_EQ(rahmen.GetEinstellungen().FeldGroesse, 16);
        EXPECT_EQ(rahmen.GetEinstellungen().TabellenOption, 11);
        TurnierSlot haupt = AnzahlSlots;
        EXPECT_TRUE(rahmen.FindeHauptArt(haupt));
        EXPECT_EQ(haupt, SlotGruppen); // die K.-o.-Phase ist nicht das Hauptdokument
        EXPECT_TRUE(rahmen.SchliesseTurnier());

        // Die Ligaphase bietet keine Satzrunden an; das Schließfeld heißt: kein Turnier.
        kvtest::FuehreDialog([](HWND d) {
            EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(d, IDC_FP_SATZRUNDE)));
            ::SendMessageW(d, WM_CLOSE, 0, 0);
        });
        EXPECT_FALSE(rahmen.FrageFolgeplan(SlotCL8SP, wahl));
        EXPECT_FALSE(rahmen.FrageFolgeplan(SlotJgJ, wahl));

        // Die K.-o.-Phase lehnt ab (ohne Titel), oder der Code nennt keine Phase des Wirts: beide Dokumente
        // weg, Startansicht; kein Wirt bleibt ohne Ansichten offen.
        const struct {
            const char* name;
            FolgeplanWahl wahl;
            const wchar_t* titel;
        } fehlschlaege[] = {
            {"Phase lehnt ab", {2, 8, false, 1}, L""},
            {"unbekannter Code", {7, 8, false, 1}, L"Eis"},
        };
        for (const auto& f : fehlschlaege) {
            SCOPED_TRACE(f.name);
            ModusEinstellungen e;
            e.Modus = 14;
            e.Titel = L"Eis";
            ASSERT_TRUE(rahmen.NeuesTurnier(e));
            ASSERT_TRUE(rahmen.IstTurnierOffen());
            rahmen.GetEinstellungenZumAendern().Titel = f.titel;
            EXPECT_FALSE(rahmen.LegeKoPhaseAn(SlotEishockeyGruppe, f.wahl));
            EXPECT_EQ(rahmen.GetApp().GetDokument(SlotEishockeyRunden), nullptr);
            EXPECT_EQ(rahmen.GetApp().GetDokument(SlotEishockeyGruppe), nullptr);
            EXPECT_FALSE(rahmen.IstTurnierOffen());
            EXPECT_TRUE(::IsWindow(*rahmen.GetStartAnsicht()));
        }
    });
}

// Nach dem Schließen liegt die Startansicht über dem ganzen Client-Bereich und ist gezeichnet, auch im
// maximierten Fenster, das danach keine Größenänderung mehr bekommt.
// Der Folgeplan kommt vor dem Schließen des offenen Turniers, wie die Prüfung des Assistenten: mit dem X
// geschlossen, bleibt das offene Turnier ungefragt stehen; gewählt, aber die Frage nach dem Speichern
// abgebrochen, entsteht nichts und das offene bleibt auch.
TEST_F(Lebenslauf, FolgeplanVorDemSchliessen) {
    Starte([&](TurnierFrame& rahmen) {
        ASSERT_TRUE(Neu(rahmen, 2, L"Offen"));
        auto* offen = static_cast<ProbeDok*>(rahmen.GetApp().GetDokument(SlotJgJ));
        ASSERT_NE(offen, nullptr);
        offen->SetAenderungsStatus(1);
        const auto waehleHinRueck = [] {
            kvtest::FuehreDialog([](HWND d) {
                kvtest::Druecke(d, IDC_FP_RUNDENHR);
                kvtest::Druecke(d, IDOK);
            });
        };

        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) { ::SendMessageW(d, WM_CLOSE, 0, 0); });
        EXPECT_FALSE(Neu(rahmen, 0, L"Gruppen"));
        EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Folgeplan"});
        EXPECT_TRUE(rahmen.IstOffen(SlotJgJ));
        EXPECT_EQ(rahmen.GetApp().GetDokument(SlotGruppen), nullptr);
        EXPECT_EQ(kvtest::FensterTitel(rahmen), L"Offen - Datei: unbenannt");

        kvtest::LeereDialoge();
        waehleHinRueck();
        kvtest::AntworteMit(IDCANCEL);
        EXPECT_FALSE(Neu(rahmen, 0, L"Gruppen"));
        EXPECT_EQ(kvtest::DialogTitel(), (std::vector<std::wstring>{L"Folgeplan", L"Änderung !"}));
        EXPECT_TRUE(rahmen.IstOffen(SlotJgJ));
        EXPECT_EQ(rahmen.GetApp().GetDokument(SlotGruppen), nullptr);
        EXPECT_EQ(rahmen.GetApp().GetDokument(SlotRndHR), nullptr);

        // Mit "Nein" zur Frage: das offene geht, die Gruppen kommen mit der gewählten Phase.
        kvtest::LeereDialoge();
        waehleHinRueck();
        kvtest::AntworteMit(IDNO);
        EXPECT_TRUE(Neu(rahmen, 0, L"Gruppen"));
        EXPECT_FALSE(rahmen.IstOffen(SlotJgJ));
        EXPECT_TRUE(rahmen.IstOffen(SlotGruppen));
        EXPECT_TRUE(rahmen.IstOffen(SlotRndHR));
        kvtest::AntworteMit(IDNO);
        EXPECT_TRUE(rahmen.SchliesseTurnier());
    });
}

TEST_F(Lebenslauf, StartansichtNachSchliessenImMaximiertenFenster) {
    Starte([&](TurnierFrame& rahmen) {
        rahmen.ShowWindow(SW_MAXIMIZE);
        kvtest::PumpeNachrichten();
        ASSERT_TRUE(Neu(rahmen, 4, L"Pokal"));
        kvtest::PumpeNachrichten();
        EXPECT_TRUE(rahmen.SchliesseTurnier());
        TurnierAnsicht* start = rahmen.GetStartAnsicht();
        ASSERT_NE(start, nullptr);
        ASSERT_TRUE(::IsWindow(*start));
        kvtest::PumpeNachrichten();
        const KvRect client = rahmen.GetClientRect();
        RECT r{};
        ::GetWindowRect(*start, &r);
        ::MapWindowPoints(nullptr, rahmen, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_GT(client.right, 600);
        EXPECT_EQ(r.left, client.left);
        EXPECT_EQ(r.top, client.top);
        EXPECT_EQ(r.right - r.left, client.right);
        EXPECT_EQ(r.bottom - r.top, client.bottom);
        EXPECT_FALSE(::GetUpdateRect(*start, nullptr, FALSE)) << "die Startansicht ist gezeichnet";
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"Lebenslauf_StartNachSchliessen.png")));
        rahmen.ShowWindow(SW_RESTORE);
    });
}

// Nach "Import": Nein führt zur CSV-Datei (oder, wo die Art nur OpenligaDB kennt, zum Anlegen ohne Import);
// ein abgebrochener Dateidialog heißt: kein Turnier.
TEST_F(Lebenslauf, ImportFragtNachDerQuelle) {
    using Weg = TurnierFrame::ImportWeg;
    using Quelle = TurnierFrame::ImportQuelle;
    const struct {
        Weg weg;
        const wchar_t* datei; // Antwort des Dateidialogs; leer: abgebrochen
        Quelle quelle;
        size_t fragen, dateidialoge;
    } faelle[] = {
        {Weg::OpenligaOderCsv, L"plan.csv", Quelle::Csv, 1, 1},
        {Weg::OpenligaOderCsv, L"", Quelle::Keine, 1, 1},
        {Weg::NurCsv, L"plan.txt", Quelle::Csv, 0, 1},
        {Weg::NurOpenliga, L"plan.csv", Quelle::OhneImport, 1, 0},
    };
    Starte([&](TurnierFrame& rahmen) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(kvtest::Utf8(f.datei));
            kvtest::DateiWahlVorgabe wahl;
            const std::wstring pfad = *f.datei ? temp.Datei(f.datei) : L"";
            wahl.antworten = {pfad};
            kvtest::LeereDialoge();
            kvtest::AntworteMit(IDNO);
            OpenligaLigaWahl liga;
            KvStringW csv;
            EXPECT_EQ(rahmen.FrageImport(f.weg, liga, csv), f.quelle);
            ASSERT_EQ(kvtest::Dialoge().size(), f.fragen);
            if (f.fragen) {
                EXPECT_EQ(kvtest::Dialoge()[0].text, L"Soll ein Plan von OpenligaDB importiert werden?");
            }
            ASSERT_EQ(wahl.anfragen.size(), f.dateidialoge);
            if (f.dateidialoge) {
                EXPECT_EQ(wahl.anfragen[0].typen,
                          (std::vector<std::wstring>{L"DFL Spielplan als csv", L"*.csv"}));
                EXPECT_EQ(wahl.anfragen[0].endung, L"csv");
            }
            EXPECT_EQ(kvtest::Text(csv), f.quelle == Quelle::Csv ? pfad : L"");
            kvtest::LeereDialoge();
        }
    });
}

} // namespace
