// Zwei laufende Programme (zwei Prozesse) teilen die Logo-Bilderlisten eines Datenordners: wer speichert,
// sagt es mit "WM_IMGLSTLOSE", die andere Instanz lädt neu, und die eigene Sendung lädt nichts. Der Test
// startet sich selbst ein zweites Mal als andere Instanz.
// KV_TEST_FOKUS: eine Bahn mit eigenem Wine-Server, denn die Rundsendung erreicht alle Hauptfenster der
// Anzeige, und die Fälle zählen, wer neu lädt.
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr wchar_t KindVariable[] = L"KV_IML_KIND";
constexpr unsigned WarteMs = 30000;

HBITMAP Farbbild(COLORREF farbe) {
    HDC schirm = ::GetDC(nullptr);
    HBITMAP bild = ::CreateCompatibleBitmap(schirm, 24, 24);
    HDC dc = ::CreateCompatibleDC(schirm);
    ::ReleaseDC(nullptr, schirm);
    HGDIOBJ alt = ::SelectObject(dc, bild);
    HBRUSH pinsel = ::CreateSolidBrush(farbe);
    RECT r{0, 0, 24, 24};
    ::FillRect(dc, &r, pinsel);
    ::DeleteObject(pinsel);
    ::SelectObject(dc, alt);
    ::DeleteDC(dc);
    return bild;
}

void NeueListeMitBild(TurnierApp& app, const wchar_t* name, COLORREF farbe) {
    ASSERT_TRUE(app.NeueImageListe(name));
    HBITMAP bild = Farbbild(farbe);
    EXPECT_EQ(app.FuegeIconHinzu(app.FindeImageListe(name), bild), 0);
    ::DeleteObject(bild);
}

bool Gibt(const std::wstring& pfad) {
    return ::GetFileAttributesW(pfad.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Die andere Instanz: meldet sich bereit, wartet auf die Liste der ersten und antwortet mit einer eigenen.
TEST(ImageListenKind, AntwortetAufDieListeDerAnderenInstanz) {
    const std::wstring ordner = kvtest::Umgebung(KindVariable);
    if (ordner.empty()) GTEST_SKIP() << "läuft nur als zweite Instanz";
    kvtest::PruefApp app;
    app.pruefe = [&](kvtest::PruefApp& a) {
        ASSERT_TRUE(kvtest::SchreibeDatei(ordner + L"kind.bereit", "1", 1));
        ASSERT_TRUE(kvtest::WarteAuf([&] { return a.FindeImageListe(L"VonEltern") != -1; }, WarteMs));
        EXPECT_EQ(a.GetAnzahlIcons(a.FindeImageListe(L"VonEltern")), 1);
        ASSERT_TRUE(kvtest::WarteAuf([&] { return Gibt(ordner + L"eltern.weiter"); }, WarteMs));
        NeueListeMitBild(a, L"VomKind", RGB(0, 200, 0));
        EXPECT_TRUE(a.SpeichereImageListen());
        EXPECT_TRUE(kvtest::WarteAuf([&] { return !a.GetEigeneSendung(); }, WarteMs));
    };
    EXPECT_EQ(app.Starte(ordner), 0);
    EXPECT_TRUE(kvtest::Dialoge().empty());
}

TEST(ImageListenInstanzen, SehenDieGespeichertenListenDerAnderen) {
    if (!kvtest::Umgebung(KindVariable).empty()) GTEST_SKIP();
    kvtest::TempOrdner temp;
    const std::wstring ordner = temp.Pfad() + L"\\ZiDezedir\\";
    ASSERT_TRUE(::CreateDirectoryW(ordner.c_str(), nullptr));

    wchar_t programm[MAX_PATH] = {};
    ASSERT_GT(::GetModuleFileNameW(nullptr, programm, MAX_PATH), 0u);
    std::wstring befehl = L"\"" + std::wstring(programm) + L"\" --gtest_filter=ImageListenKind.* --gtest_brief=1";
    ::SetEnvironmentVariableW(KindVariable, ordner.c_str());
    STARTUPINFOW start{};
    start.cb = sizeof(start);
    PROCESS_INFORMATION kind{};
    const BOOL gestartet =
        ::CreateProcessW(programm, befehl.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &kind);
    ::SetEnvironmentVariableW(KindVariable, nullptr);
    ASSERT_TRUE(gestartet);

    kvtest::PruefApp app;
    app.pruefe = [&](kvtest::PruefApp& a) {
        ASSERT_TRUE(kvtest::WarteAuf([&] { return Gibt(ordner + L"kind.bereit"); }, WarteMs));
        NeueListeMitBild(a, L"VonEltern", RGB(200, 0, 0));
        ASSERT_TRUE(a.SpeichereImageListen());
        EXPECT_TRUE(a.GetEigeneSendung());
        // Nur im Speicher: ein Neuladen auf die eigene Sendung hin würde sie verwerfen.
        ASSERT_TRUE(a.NeueImageListe(L"NurImSpeicher"));
        EXPECT_TRUE(kvtest::WarteAuf([&] { return !a.GetEigeneSendung(); }, WarteMs));
        EXPECT_NE(a.FindeImageListe(L"NurImSpeicher"), -1);
        ASSERT_TRUE(kvtest::SchreibeDatei(ordner + L"eltern.weiter", "1", 1));

        // Die Antwort der anderen Instanz kommt als deren Sendung und lädt neu.
        EXPECT_TRUE(kvtest::WarteAuf([&] { return a.FindeImageListe(L"VomKind") != -1; }, WarteMs));
        EXPECT_EQ(a.FindeImageListe(L"NurImSpeicher"), -1);
        EXPECT_EQ(a.GetAnzahlIcons(a.FindeImageListe(L"VomKind")), 1);
        EXPECT_EQ(a.GetAnzahlIcons(a.FindeImageListe(L"VonEltern")), 1);
    };
    EXPECT_EQ(app.Starte(ordner), 0);

    ASSERT_EQ(::WaitForSingleObject(kind.hProcess, WarteMs), WAIT_OBJECT_0);
    DWORD code = 99;
    ::GetExitCodeProcess(kind.hProcess, &code);
    EXPECT_EQ(code, 0u) << "die zweite Instanz hat Fehler gemeldet";
    ::CloseHandle(kind.hThread);
    ::CloseHandle(kind.hProcess);
    EXPECT_TRUE(kvtest::Dialoge().empty());
}

} // namespace
