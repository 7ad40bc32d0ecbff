// Die Logo-Bilderlisten im Datenordner: Dateiformat und Laden, Namen, die keine Datei im Ordner ergeben,
// beschädigte Dateien, das Speichern über eine Nebendatei und die Sperre gegen andere Instanzen.
#include "app/shell/store/ImageListenSpeicher.h"
#include "tests/support/KvMutexHalter.h"
#include "tests/support/KvTestHilfe.h"

#include "gantrel/window/KvImageList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// Eine 24 x 24-Bitmap in einer Farbe, deckend.
HBITMAP Farbbild(COLORREF farbe) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 24, -24, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bild = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bild) return nullptr;
    const uint32_t pixel =
        0xFF000000u | (GetRValue(farbe) << 16) | (GetGValue(farbe) << 8) | static_cast<uint32_t>(GetBValue(farbe));
    for (int i = 0; i < 24 * 24; ++i) static_cast<uint32_t*>(bits)[i] = pixel;
    return bild;
}

int FuegeHinzu(ImageListenSpeicher& s, int n, COLORREF farbe) {
    HBITMAP bild = Farbbild(farbe);
    const int i = s.FuegeIconHinzu(n, bild);
    ::DeleteObject(bild);
    return i;
}

// Farbe in der Mitte des gezeichneten Bilds (weißer Grund: nichts gezeichnet).
COLORREF Gezeichnet(const ImageListenSpeicher& s, int n, int i) {
    HDC schirm = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(schirm);
    HBITMAP flaeche = ::CreateCompatibleBitmap(schirm, 40, 40);
    ::ReleaseDC(nullptr, schirm);
    HGDIOBJ alt = ::SelectObject(dc, flaeche);
    RECT r{0, 0, 40, 40};
    ::FillRect(dc, &r, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    s.ZeichneIcon(n, i, dc, 8, 8);
    const COLORREF farbe = ::GetPixel(dc, 20, 20);
    ::SelectObject(dc, alt);
    ::DeleteObject(flaeche);
    ::DeleteDC(dc);
    return farbe;
}

bool Gibt(const std::wstring& pfad) {
    return ::GetFileAttributesW(pfad.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Mutex und kritischer Abschnitt, wie der Programmstart sie dem Speicher gibt.
struct Sperren {
    HANDLE mutex = ::CreateMutexW(nullptr, FALSE, nullptr);
    CRITICAL_SECTION abschnitt;
    Sperren() { ::InitializeCriticalSection(&abschnitt); }
    ~Sperren() {
        ::DeleteCriticalSection(&abschnitt);
        ::CloseHandle(mutex);
    }
    Sperren(const Sperren&) = delete;
    Sperren& operator=(const Sperren&) = delete;
};

class ImageListenSpeicherTest : public ::testing::Test {
protected:
    void SetUp() override { ordner = temp.Pfad() + L"\\"; }
    void Einrichten(ImageListenSpeicher& s) { s.SetOrdner(ordner.c_str()); }
    // Dazu die Sperren des Datenordners, die eine andere Instanz (MutexHalter) halten kann.
    bool EinrichtenMitSperren(ImageListenSpeicher& s) {
        Einrichten(s);
        s.SetSperren(sperren.mutex, &sperren.abschnitt);
        return sperren.mutex != nullptr;
    }
    std::wstring Datei(const wchar_t* name) const { return ordner + name; }
    kvtest::TempOrdner temp;
    std::wstring ordner;
    Sperren sperren;
};

TEST_F(ImageListenSpeicherTest, ListenKommenAusIhrenDateienZurueck) {
    {
        ImageListenSpeicher s;
        Einrichten(s);
        ASSERT_EQ(s.NeueListe(L"Liga 2"), ImageListenSpeicher::Neu::Angelegt);
        ASSERT_EQ(s.NeueListe(L"U-17#1"), ImageListenSpeicher::Neu::Angelegt);
        EXPECT_EQ(FuegeHinzu(s, 0, RGB(200, 0, 0)), 0);
        EXPECT_EQ(FuegeHinzu(s, 0, RGB(0, 0, 200)), 1);
        HBITMAP gruen = Farbbild(RGB(0, 160, 0));
        EXPECT_TRUE(s.ErsetzeIcon(0, 0, gruen));
        ::DeleteObject(gruen);
        EXPECT_EQ(s.Speichere(), ImageListenSpeicher::Gespeichert::Alle);
        EXPECT_EQ(kvtest::Text(s.GetMeldung()), L"");
    }
    // Die Datei beginnt mit dem Namen als UTF-16 samt NUL; keine Nebendatei bleibt liegen.
    const std::vector<unsigned char> inhalt = kvtest::LeseDatei(Datei(L"Liga 2.iml"));
    const std::vector<unsigned char> name = kvtest::DateiText(L"Liga 2");
    ASSERT_GT(inhalt.size(), name.size());
    EXPECT_TRUE(std::equal(name.begin(), name.end(), inhalt.begin()));
    EXPECT_TRUE(Gibt(Datei(L"U-17#1.iml")));
    EXPECT_FALSE(Gibt(Datei(L"Liga 2.iml.tmp")));

    ImageListenSpeicher s;
    Einrichten(s);
    ASSERT_TRUE(s.Lade());
    ASSERT_EQ(s.GetAnzahl(), 2);
    const int liga = s.Finde(L"Liga 2");
    ASSERT_NE(liga, -1);
    EXPECT_EQ(s.GetAnzahlIcons(liga), 2);
    EXPECT_EQ(s.GetAnzahlIcons(s.Finde(L"U-17#1")), 0);
    EXPECT_EQ(Gezeichnet(s, liga, 0), RGB(0, 160, 0));
    EXPECT_EQ(Gezeichnet(s, liga, 1), RGB(0, 0, 200));
    EXPECT_FALSE(s.IstBeschaedigt(liga));
}

// Was mit falschen Indizes und Namen geschieht: nichts gezeichnet, nichts angelegt, neutrale Ergebnisse.
TEST_F(ImageListenSpeicherTest, NamenUndIndizesAmRand) {
    ImageListenSpeicher s;
    Einrichten(s);
    using Neu = ImageListenSpeicher::Neu;
    const struct {
        const wchar_t* name;
        Neu ergebnis;
    } faelle[] = {
        {L"Liga 2", Neu::Angelegt},    {L"Liga 2", Neu::Doppelt},      {L"liga 2", Neu::Angelegt},
        {nullptr, Neu::KeinName},      {L"", Neu::Unerlaubt},          {L"A.B_C+", Neu::Angelegt},
        {L"CON", Neu::Unerlaubt},      {L"nul.x", Neu::Unerlaubt},     {L"com1 ", Neu::Unerlaubt},
        {L"LPT9", Neu::Unerlaubt},     {L"CONTRA", Neu::Angelegt},     {L"COM", Neu::Angelegt},
        {L"..\\..\\boese", Neu::Unerlaubt}, {L"a/b", Neu::Unerlaubt},  {L"C:liste", Neu::Unerlaubt},
        {L"..", Neu::Unerlaubt},       {L"Tab\tulator", Neu::Unerlaubt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name ? kvtest::Utf8(f.name) : "null");
        EXPECT_EQ(s.NeueListe(f.name), f.ergebnis);
    }
    EXPECT_EQ(s.GetAnzahl(), 5);
    EXPECT_EQ(s.Finde(L"Liga 2"), 0);
    EXPECT_EQ(s.Finde(L"liga 2"), 1);
    EXPECT_EQ(s.Finde(nullptr), -1);
    EXPECT_EQ(s.Finde(L"Liga"), -1);

    const int anzahl = s.GetAnzahl();
    EXPECT_EQ(kvtest::Text(s.GetName(anzahl)), L"");
    EXPECT_EQ(s.GetListe(-3), nullptr);
    EXPECT_EQ(s.GetListe(anzahl), nullptr);
    EXPECT_EQ(s.GetAnzahlIcons(anzahl), -1);
    EXPECT_EQ(FuegeHinzu(s, anzahl, RGB(1, 2, 3)), -1);
    EXPECT_EQ(FuegeHinzu(s, 0, RGB(200, 0, 0)), 0);
    HBITMAP bild = Farbbild(RGB(0, 0, 0));
    EXPECT_FALSE(s.ErsetzeIcon(0, 1, bild));
    EXPECT_FALSE(s.ErsetzeIcon(anzahl, 0, bild));
    ::DeleteObject(bild);
    for (const auto& [n, i] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{0, 1}, std::pair{anzahl, 0}})
        EXPECT_EQ(Gezeichnet(s, n, i), RGB(255, 255, 255)) << n << "/" << i;
    EXPECT_EQ(Gezeichnet(s, 0, 0), RGB(200, 0, 0));

    // Löschen nimmt Liste und Datei; die späteren rücken nach.
    ASSERT_EQ(s.Speichere(), ImageListenSpeicher::Gespeichert::Alle);
    ASSERT_TRUE(Gibt(Datei(L"Liga 2.iml")));
    EXPECT_TRUE(s.LoescheListe(0));
    EXPECT_FALSE(Gibt(Datei(L"Liga 2.iml")));
    EXPECT_EQ(s.Finde(L"liga 2"), 0);
    EXPECT_FALSE(s.LoescheListe(anzahl));
}

// Unlesbares geht beim Laden nicht verloren: Dateien ohne Namen bleiben liegen, beschädigte Bilder ergeben
// eine leere Liste, die nie über ihre Datei geschrieben wird. Beides nennt die Meldung.
TEST_F(ImageListenSpeicherTest, BeschaedigteDateienBleibenUnberuehrt) {
    std::vector<unsigned char> kaputt = kvtest::DateiText(L"Kaputt");
    for (char z : std::string("kein Bildstrom")) kaputt.push_back(static_cast<unsigned char>(z));
    ASSERT_TRUE(kvtest::SchreibeDatei(Datei(L"Kaputt.iml"), kaputt.data(), kaputt.size()));
    ASSERT_TRUE(kvtest::SchreibeDatei(Datei(L"leer.iml"), "", 0));
    {
        ImageListenSpeicher s;
        Einrichten(s);
        ASSERT_EQ(s.NeueListe(L"Gut"), ImageListenSpeicher::Neu::Angelegt);
        FuegeHinzu(s, 0, RGB(10, 20, 30));
        ASSERT_EQ(s.Speichere(), ImageListenSpeicher::Gespeichert::Alle);
    }

    ImageListenSpeicher s;
    Einrichten(s);
    ASSERT_TRUE(s.Lade());
    EXPECT_EQ(s.GetAnzahl(), 2);
    const int n = s.Finde(L"Kaputt");
    ASSERT_NE(n, -1);
    EXPECT_TRUE(s.IstBeschaedigt(n));
    EXPECT_EQ(s.GetAnzahlIcons(n), 0);
    EXPECT_EQ(s.GetAnzahlIcons(s.Finde(L"Gut")), 1);
    const std::wstring meldung = kvtest::Text(s.GetMeldung());
    EXPECT_NE(meldung.find(L"\"Kaputt\""), std::wstring::npos) << kvtest::Utf8(meldung);
    EXPECT_NE(meldung.find(L"\"leer.iml\""), std::wstring::npos) << kvtest::Utf8(meldung);

    EXPECT_EQ(FuegeHinzu(s, n, RGB(1, 1, 1)), -1);
    EXPECT_EQ(s.Speichere(), ImageListenSpeicher::Gespeichert::Alle);
    EXPECT_EQ(kvtest::LeseDatei(Datei(L"Kaputt.iml")), kaputt);
    EXPECT_TRUE(Gibt(Datei(L"leer.iml")));
}

// Der Name in der Datei zählt, nicht ihr Dateiname: zwei Dateien mit demselben Namen ergeben zwei
// Listen, und eine umbenannte Datei wird unter dem gespeicherten Namen neu geschrieben.
TEST_F(ImageListenSpeicherTest, DerGespeicherteNameZaehlt) {
    {
        ImageListenSpeicher s;
        Einrichten(s);
        ASSERT_EQ(s.NeueListe(L"Bundesliga"), ImageListenSpeicher::Neu::Angelegt);
        FuegeHinzu(s, 0, RGB(0, 0, 255));
        ASSERT_EQ(s.Speichere(), ImageListenSpeicher::Gespeichert::Alle);
    }
    ASSERT_TRUE(::CopyFileW(Datei(L"Bundesliga.iml").c_str(), Datei(L"alt.iml").c_str(), FALSE));

    ImageListenSpeicher s;
    Einrichten(s);
    ASSERT_TRUE(s.Lade());
    ASSERT_EQ(s.GetAnzahl(), 2);
    EXPECT_EQ(kvtest::Text(s.GetName(0)), L"Bundesliga");
    EXPECT_EQ(kvtest::Text(s.GetName(1)), L"Bundesliga");
    EXPECT_EQ(s.Finde(L"Bundesliga"), 0);

    ASSERT_TRUE(::DeleteFileW(Datei(L"Bundesliga.iml").c_str()));
    ASSERT_TRUE(s.Lade());
    ASSERT_EQ(s.GetAnzahl(), 1);
    EXPECT_EQ(s.Speichere(), ImageListenSpeicher::Gespeichert::Alle);
    EXPECT_TRUE(Gibt(Datei(L"Bundesliga.iml")));
    EXPECT_TRUE(Gibt(Datei(L"alt.iml")));
}

// Gespeichert wird in eine Nebendatei, die erst danach die alte ersetzt: scheitert das Ersetzen, steht
// die alte Datei unverändert da, und das Ergebnis sagt es.
TEST_F(ImageListenSpeicherTest, GescheitertesSpeichernLaesstDieAlteDatei) {
    ImageListenSpeicher s;
    Einrichten(s);
    ASSERT_EQ(s.NeueListe(L"A"), ImageListenSpeicher::Neu::Angelegt);
    ASSERT_EQ(s.NeueListe(L"B"), ImageListenSpeicher::Neu::Angelegt);
    ASSERT_EQ(s.Speichere(), ImageListenSpeicher::Gespeichert::Alle);
    const std::vector<unsigned char> vorher = kvtest::LeseDatei(Datei(L"A.iml"));
    ASSERT_FALSE(vorher.empty());

    // Wer die Datei offen hält, ohne zu teilen, lässt sie nicht ersetzen.
    HANDLE offen = ::CreateFileW(Datei(L"A.iml").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(offen, INVALID_HANDLE_VALUE);
    FuegeHinzu(s, 0, RGB(255, 0, 0));
    FuegeHinzu(s, 1, RGB(255, 0, 0));
    EXPECT_EQ(s.Speichere(), ImageListenSpeicher::Gespeichert::Teilweise);
    ::CloseHandle(offen);

    EXPECT_EQ(kvtest::LeseDatei(Datei(L"A.iml")), vorher);
    EXPECT_FALSE(Gibt(Datei(L"A.iml.tmp")));
    EXPECT_NE(kvtest::Text(s.GetMeldung()).find(L"\"A\""), std::wstring::npos);
    ImageListenSpeicher neu;
    Einrichten(neu);
    ASSERT_TRUE(neu.Lade());
    EXPECT_EQ(neu.GetAnzahlIcons(neu.Finde(L"B")), 1);
    EXPECT_EQ(neu.GetAnzahlIcons(neu.Finde(L"A")), 0);
}

// Hält eine andere Instanz den Mutex länger als die Wartezeit, wird nichts geschrieben; ohne Listen
// schreibt das Speichern nichts und gelingt.
TEST_F(ImageListenSpeicherTest, OhneMutexWirdNichtGespeichert) {
    ImageListenSpeicher s;
    ASSERT_TRUE(EinrichtenMitSperren(s));
    EXPECT_EQ(s.Speichere(), ImageListenSpeicher::Gespeichert::Alle);
    ASSERT_EQ(s.NeueListe(L"Gesperrt"), ImageListenSpeicher::Neu::Angelegt);

    {
        kvtest::MutexHalter andere(sperren.mutex);
        EXPECT_EQ(s.Speichere(), ImageListenSpeicher::Gespeichert::Nichts);
        EXPECT_FALSE(Gibt(Datei(L"Gesperrt.iml")));
        EXPECT_NE(kvtest::Text(s.GetMeldung()).find(L"andere Instanz"), std::wstring::npos);
    }

    EXPECT_EQ(s.Speichere(), ImageListenSpeicher::Gespeichert::Alle);
    EXPECT_TRUE(Gibt(Datei(L"Gesperrt.iml")));
}

// Hält eine andere Instanz den Datenordner, wartet das Laden nur begrenzt: die Listen im Speicher bleiben,
// eine Meldung sagt es. Gelöscht wird dann auch nichts.
TEST_F(ImageListenSpeicherTest, GesperrterOrdnerLaedtUndLoeschtNichts) {
    ImageListenSpeicher s;
    ASSERT_TRUE(EinrichtenMitSperren(s));
    ASSERT_EQ(s.NeueListe(L"A"), ImageListenSpeicher::Neu::Angelegt);
    EXPECT_EQ(FuegeHinzu(s, 0, RGB(200, 0, 0)), 0);
    ASSERT_EQ(s.Speichere(), ImageListenSpeicher::Gespeichert::Alle);
    {
        kvtest::MutexHalter andere(sperren.mutex);
        EXPECT_FALSE(s.Lade());
        EXPECT_NE(kvtest::Text(s.GetMeldung()).find(L"andere Instanz"), std::wstring::npos);
        ASSERT_EQ(s.GetAnzahl(), 1);
        EXPECT_EQ(s.GetAnzahlIcons(0), 1);
        EXPECT_FALSE(s.LoescheListe(0));
        EXPECT_NE(kvtest::Text(s.GetMeldung()).find(L"nicht gelöscht"), std::wstring::npos);
        EXPECT_EQ(s.GetAnzahl(), 1);
        EXPECT_TRUE(Gibt(Datei(L"A.iml")));
    }
    EXPECT_TRUE(s.Lade());
    EXPECT_EQ(kvtest::Text(s.GetMeldung()), L"");
    EXPECT_TRUE(s.LoescheListe(0));
    EXPECT_FALSE(Gibt(Datei(L"A.iml")));
}

} // namespace
