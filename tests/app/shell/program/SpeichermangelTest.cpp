// Keine Ansicht ohne Speicher: das Programm mit dem Prüfhaken (SpeicherProbe.exe) öffnet ein Turnier von
// der Befehlszeile, findet für dessen Ansicht keinen Speicher, meldet es über dem Hauptfenster und endet
// mit 3. Das Symbol der Meldung prüft der zweite Test im eigenen Prozess (Icon-Handles gelten nur dort).
//
// Ein Anlegen mit nothrow dagegen gibt ohne Speicher null an seinen Aufrufer, auch mit dem Handler des
// Programms: geprüft mit einem Zuteiler, der wirklich scheitert (dieses Testprogramm leitet malloc über
// eine Grenze, CMake: --wrap=malloc), und mit einer Anforderung, die kein Speicher erfüllt.
#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/shell/program/Speichermangel.h"
#include "tests/support/KvProgrammProzess.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>

namespace {

// Ab dieser Größe scheitert malloc, solange eine Grenze steht (0: keine).
std::atomic<size_t> grenze{0};

} // namespace

extern "C" void* __real_malloc(size_t groesse);
extern "C" void* __wrap_malloc(size_t groesse) {
    const size_t ab = grenze.load();
    if (ab != 0 && groesse >= ab) return nullptr;
    return __real_malloc(groesse);
}

namespace {

// Eine Grenze für die Dauer eines Blocks, mit dem Handler des Programms; beide gehen am Ende.
class Speichergrenze {
public:
    explicit Speichergrenze(size_t ab) {
        InstalliereSpeichermangel();
        grenze = ab;
    }
    ~Speichergrenze() {
        grenze = 0;
        std::set_new_handler(nullptr);
    }
    Speichergrenze(const Speichergrenze&) = delete;
    Speichergrenze& operator=(const Speichergrenze&) = delete;
};

std::wstring LegeVorlageAb(const kvtest::TempOrdner& temp) {
    const HMODULE modul = ::GetModuleHandleW(nullptr);
    HRSRC fund = ::FindResourceW(modul, MAKEINTRESOURCEW(401), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    HGLOBAL daten = fund ? ::LoadResource(modul, fund) : nullptr;
    if (!daten) return {};
    const std::wstring pfad = temp.Datei(L"Runde.jgj");
    if (!kvtest::SchreibeDatei(pfad, ::LockResource(daten), ::SizeofResource(modul, fund))) return {};
    return pfad;
}

TEST(Speichermangel, OeffnenOhneSpeicherMeldetUndEndetMitDrei) {
    kvtest::TempOrdner temp;
    const std::wstring datei = LegeVorlageAb(temp);
    ASSERT_FALSE(datei.empty());

    kvtest::ProgrammProzess programm(L"SpeicherProbe.exe", L"\"" + datei + L"\"");
    ASSERT_TRUE(programm.Gestartet());
    HWND meldung = programm.WarteAufFenster(L"#32770");
    ASSERT_NE(meldung, nullptr) << "keine Meldung vor dem Ende";
    wchar_t titel[64] = {}, text[256] = {};
    ::GetWindowTextW(meldung, titel, 64);
    ::GetDlgItemTextW(meldung, 0xFFFF, text, 256);
    EXPECT_STREQ(titel, L"Fehler");
    EXPECT_STREQ(text, L"Fehler bei der Speicherreservierung. Programm wird beendet.");
    HWND besitzer = ::GetWindow(meldung, GW_OWNER);
    wchar_t klasse[64] = {};
    ::GetClassNameW(besitzer, klasse, 64);
    EXPECT_STREQ(klasse, L"KvRozevavuzezidozir") << "die Meldung gehört dem Hauptfenster";

    ::PostMessageW(meldung, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(programm.WarteAufEnde(), 3);
}

TEST(Speichermangel, MeldungMitFehlersymbol) {
    HICON symbol = nullptr;
    kvtest::LeereDialoge();
    kvtest::FuehreDialog([&symbol](HWND meldung) {
        ::EnumChildWindows(
            meldung,
            [](HWND kind, LPARAM daten) -> BOOL {
                wchar_t klasse[32] = {};
                ::GetClassNameW(kind, klasse, 32);
                if (::lstrcmpiW(klasse, L"Static") != 0 ||
                    (::GetWindowLongW(kind, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
                    return TRUE;
                *reinterpret_cast<HICON*>(daten) = reinterpret_cast<HICON>(::SendMessageW(kind, STM_GETICON, 0, 0));
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&symbol));
        ::PostMessageW(meldung, WM_COMMAND, IDOK, 0);
    });
    MeldeSpeichermangel(nullptr);
    ASSERT_EQ(kvtest::Dialoge().size(), 1u);
    EXPECT_EQ(kvtest::Dialoge()[0].titel, L"Fehler");
    EXPECT_EQ(kvtest::Dialoge()[0].text, L"Fehler bei der Speicherreservierung. Programm wird beendet.");
    EXPECT_EQ(symbol, ::LoadIconW(nullptr, IDI_ERROR)) << "das Fehlersymbol";
}

} // namespace

namespace {

TEST(Speichermangel, NothrowGibtNullUndDasProgrammLaeuftWeiter) {
    kvtest::LeereDialoge(); // käme doch der Handler: seine Meldung stünde hier, dann das Ende mit 3
    {
        Speichergrenze grenze(1 << 20);
        char* block = new (std::nothrow) char[2 << 20];
        EXPECT_EQ(block, nullptr);
        delete[] block;
        Partie* partien = new (std::nothrow) Partie[(2 << 20) / sizeof(Partie) + 1];
        EXPECT_EQ(partien, nullptr);
        delete[] partien;
        // Was unter der Grenze bleibt, bekommt seinen Speicher.
        std::unique_ptr<char[]> klein(new (std::nothrow) char[4096]);
        EXPECT_NE(klein, nullptr);
        // Mehr, als je ein Speicher hätte.
        std::unique_ptr<char[]> riesig(new (std::nothrow) char[SIZE_MAX / 4]);
        EXPECT_EQ(riesig, nullptr);
        EXPECT_NE(std::get_new_handler(), nullptr) << "der Handler bleibt für das werfende new";
    }
    EXPECT_TRUE(kvtest::Dialoge().empty());
}

// Der Leser, dem der Speicher für die Spiele fehlt: "Speicher Fehler", die Datei bleibt zu, das Dokument und
// das Programm bleiben.
TEST(Speichermangel, LeserOhneSpeicherLehntDieDateiAbUndDasProgrammBleibt) {
    kvtest::TempOrdner temp;
    const std::wstring pfad = temp.Datei(L"Liga.jgj");
    kvtest::TestUmgebung u;
    ModusEinstellungen e;
    e.Modus = JgJTurnierDok::ModusEinfach;
    e.AnzahlTeilnehmer = 20;
    e.PunkteSieg = 3;
    e.PunkteUnentschieden = 1;
    e.Titel = L"Liga";
    {
        JgJTurnierDok dok(&u);
        ASSERT_TRUE(dok.ErstelleNeu(e));
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
    }
    const size_t spiele = static_cast<size_t>(20 * 19 / 2) * sizeof(Partie);
    ASSERT_GT(spiele, 16384u) << "die Spiele müssen über der Grenze liegen, der Lesepuffer darunter";

    kvtest::LeereDialoge(); // käme doch der Handler: seine Meldung stünde hier, dann das Ende mit 3
    JgJTurnierDok dok(&u);
    {
        Speichergrenze grenze(spiele);
        EXPECT_EQ(dok.OnOpenDokument(pfad.c_str()), 0);
    }
    EXPECT_TRUE(kvtest::Dialoge().empty());
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].titel, L"Speicher Fehler");
    EXPECT_EQ(u.Meldungen[0].text, L"Nicht genug Speicher um das Programm zu starten !");
    EXPECT_EQ(dok.GetAnzahlTeilnehmer(), 0);
    EXPECT_FALSE(dok.IstDateiOffen());
    // Mit Speicher öffnet dieselbe Datei.
    EXPECT_EQ(dok.OnOpenDokument(pfad.c_str()), 1);
    EXPECT_EQ(dok.GetAnzahlTeilnehmer(), 20);
}

} // namespace
