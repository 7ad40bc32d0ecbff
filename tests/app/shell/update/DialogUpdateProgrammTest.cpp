// Der Textbetrachter der Updates an der echten Vorlage 159: Fettmarken (auch eine ohne Ende), welche
// Verweise an die Shell gehen (echte Klicks auf erkannte Verweise und Meldungen von Hand), die Wege aus dem
// Dialog und ein Bildschirmfoto (bilder\UpdateBetrachter.png).
#include "app/shell/update/DialogUpdateProgramm.h"

#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using kvtest::Text;

const wchar_t* const Nachricht =
    L"Neu in dieser Saison: <b>Pokalrunden</b> mit Hin- und Rückspiel und die <b>Eishockey-Playoffs</b>.\r"
    L"Mehr unter https://www.example.org/neu oder http://example.net/alt\r"
    L"Fragen an mailto:hilfe@example.org, Vorlagen unter file://server/vorlagen";

// Je Zeichen 'B' für fett, '.' für mager.
std::wstring Fettmuster(KvRichEdit& feld) {
    std::wstring muster;
    const long laenge = feld.GetTextLengthEx(GTL_DEFAULT, 1200);
    for (long i = 0; i < laenge; ++i) {
        feld.SetSel(i, i + 1);
        CHARFORMAT2W f{};
        feld.GetCharFormat(&f, SCF_SELECTION);
        muster += (f.dwEffects & CFE_BOLD) ? L'B' : L'.';
    }
    return muster;
}

class Betrachter : public DialogUpdateProgramm {
public:
    std::vector<std::wstring> geoeffnet;
    // Läuft, sobald der Dialog sichtbar ist; danach endet er mit `ende`.
    std::function<void(Betrachter&)> beiAnzeige;
    INT_PTR ende = IdOk;
    bool viaSchliessen = false;

    long long OnInitDialog(LPARAM lParam) override {
        const long long r = DialogUpdateProgramm::OnInitDialog(lParam);
        SetTimer(1, 10, nullptr);
        return r;
    }
    long long OnTimer(unsigned long long id) override {
        // Der Dialog wird erst gezeigt, wenn seine Schlange einmal leer war.
        if (id != 1 || !IsWindowVisible()) return 0;
        KillTimer(1);
        if (beiAnzeige) beiAnzeige(*this);
        if (viaSchliessen)
            PostMessageW(WM_CLOSE, 0, 0);
        else
            PostMessageW(WM_COMMAND, MAKEWPARAM(static_cast<int>(ende), BN_CLICKED), 0);
        return 0;
    }
    // Eine Verweismeldung von Hand, wie das Feld sie schickt.
    void MeldeVerweis(UINT maus, long anfang, long ende) {
        ENLINK l{};
        l.nmhdr.hwndFrom = GetTextFeld();
        l.nmhdr.idFrom = IdText;
        l.nmhdr.code = EN_LINK;
        l.msg = maus;
        l.chrg = {anfang, ende};
        SendMessageW(WM_NOTIFY, IdText, reinterpret_cast<LPARAM>(&l));
    }
    long Stelle(const wchar_t* text) { return GetTextFeld().FindTextW(FR_DOWN, 0, -1, text); }

protected:
    void OeffneVerweis(const KvStringW& adresse) override { geoeffnet.push_back(Text(adresse)); }
};

class DialogUpdateProgrammTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Die Rich-Edit-Klasse der Vorlage lädt der Dialog selbst.
        CFenster::SetHinstance(::GetModuleHandleW(nullptr));
    }
    void SetUp() override {
        kvtest::LeereDialoge();
        // Die Dialoge führt der Test selbst; der Wächter schreibt nur mit.
        for (int i = 0; i < 4; ++i)
            kvtest::AntworteMit(0);
    }
    void TearDown() override { kvtest::LeereDialoge(); }
};

} // namespace

TEST(DialogUpdateProgramm, WebAdressen) {
    struct Fall {
        const wchar_t* text;
        bool web;
    };
    const Fall faelle[] = {
        {L"https://www.example.org/neu", true}, {L"http://example.net", true},
        {L"HTTPS://EXAMPLE.ORG", true},         {L"https://", false},
        {L"http:/example.net", false},          {L"mailto:hilfe@example.org", false},
        {L"file://server/vorlagen", false},     {L"ftp://example.org", false},
        {L"javascript:alert(1)", false},        {L"https://x.org/\" --flag", false},
        {L"https://x.org/a\tb", false},         {L"", false},
        {L" https://example.org", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.text));
        EXPECT_EQ(DialogUpdateProgramm::IstWebAdresse(f.text), f.web);
    }
}

// Die Fettmarken an einem Rich-Edit-Feld: die Marken verschwinden, genau der Text dazwischen wird fett;
// ohne schließende Marke endet der Durchgang und lässt den Rest, wie er ist.
TEST(DialogUpdateProgramm, Fettmarken) {
    kvtest::ElternFenster eltern;
    ASSERT_TRUE(eltern.Anlegen());
    struct Fall {
        const wchar_t* text;
        const wchar_t* ergebnis;
        const wchar_t* fett;
    };
    const Fall faelle[] = {
        {L"Ein <b>Wort</b> und <b>noch</b> eins", L"Ein Wort und noch eins", L"....BBBB.....BBBB....."},
        {L"ohne Marken", L"ohne Marken", L"..........."},
        {L"x <b>offen", L"x <b>offen", L".........."},
        {L"<b>a</b> und <b>b", L"a und <b>b", L"B........."},
        {L"a</b>b", L"a</b>b", L"......"},
        {L"<b></b>x", L"x", L"."},
        // Keine Schachtelung: das innere "<b>" bleibt als Text im fetten Teil.
        {L"<b>a<b>b</b>c", L"a<b>bc", L"BBBBB."},
        {L"<b>zwei\rZeilen</b>.", L"zwei\rZeilen.", L"BBBBBBBBBBB."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.text));
        KvRichEdit feld;
        ASSERT_EQ(feld.Create(ES_MULTILINE | WS_CHILD, 0, 0, 0, 300, 100, eltern, 5087), 1);
        // Die Vorgabeschrift von Wines Rich-Edit ist fett.
        feld.SetFettSchrift(FALSE, SCF_ALL);
        feld.SetTextEx(f.text, ST_DEFAULT, 1200);
        feld.SetFettSchrift(FALSE, SCF_ALL);
        DialogUpdateProgramm::SetzeFettMarken(feld);
        EXPECT_EQ(Text(feld.GetTextRange(0, -1)), f.ergebnis);
        EXPECT_EQ(Fettmuster(feld), f.fett);
        feld.DestroyWindow();
    }
}

// Vorlage, Text und Verweise im laufenden Dialog; zugleich das Bildschirmfoto.
TEST_F(DialogUpdateProgrammTest, ZeigtTextUndOeffnetNurWebadressen) {
    Betrachter dlg;
    dlg.SetText(Nachricht);
    std::vector<std::wstring> klicks;
    bool offenNachEscape = false;
    dlg.beiAnzeige = [&](Betrachter& d) {
        // Escape und Eingabe (IDCANCEL, IDOK) beenden ihn nicht: nur "OK" (6) und das Schließen.
        d.SendMessageW(WM_COMMAND, IDCANCEL, 0);
        d.SendMessageW(WM_COMMAND, IDOK, 0);
        kvtest::PumpeNachrichten();
        offenNachEscape = d.IsWindowVisible() != 0;
        wchar_t titel[32] = {};
        d.GetWindowTextW(titel, 32);
        EXPECT_STREQ(titel, L"Update");
        EXPECT_EQ(d.GetWindowLongPtrW(GWL_STYLE) & WS_SYSMENU, 0) << "kein Schließfeld";
        KvRichEdit& feld = d.GetTextFeld();
        wchar_t klasse[32] = {};
        ::GetClassNameW(feld, klasse, 32);
        EXPECT_EQ(::CompareStringOrdinal(klasse, -1, L"RichEdit20W", -1, TRUE), CSTR_EQUAL)
            << kvtest::Utf8(klasse);
        EXPECT_NE(feld.GetWindowLongPtrW(GWL_STYLE) & ES_READONLY, 0);
        EXPECT_EQ(d.GetDefID(), MAKELRESULT(DialogUpdateProgramm::IdOk, DC_HASDEFID));
        const std::wstring text = Text(feld.GetTextRange(0, -1));
        EXPECT_EQ(text.find(L"<b>"), std::wstring::npos);
        const long pokal = d.Stelle(L"Pokalrunden");
        feld.SetSel(pokal, pokal + 11);
        EXPECT_EQ(Fettmuster(feld).substr(pokal, 12), L"BBBBBBBBBBB.");
        feld.SetSel(0, 0);
        ::UpdateWindow(d);
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(L"UpdateBetrachter.png")));

        // Echte Klicks auf die erkannten Verweise: die Webadressen gehen an die Shell, die anderen nicht.
        for (const wchar_t* verweis : {L"https://www.example.org/neu", L"http://example.net/alt",
                                       L"mailto:hilfe@example.org", L"file://server/vorlagen"}) {
            KvPoint pt;
            feld.PosfromChar(pt, d.Stelle(verweis) + 3);
            kvtest::Klicke(feld, pt.x + 2, pt.y + 4);
        }
        klicks = d.geoeffnet;
        d.geoeffnet.clear();
        // Meldungen von Hand: nur das Drücken der linken Taste über einem nicht leeren Bereich zählt.
        const long https = d.Stelle(L"https://www.example.org/neu");
        d.MeldeVerweis(WM_MOUSEMOVE, https, https + 27);
        d.MeldeVerweis(WM_LBUTTONUP, https, https + 27);
        d.MeldeVerweis(WM_LBUTTONDOWN, https, https);
        d.MeldeVerweis(WM_LBUTTONDOWN, d.Stelle(L"mailto:"), d.Stelle(L"mailto:") + 24);
        d.MeldeVerweis(WM_LBUTTONDOWN, https, https + 27);
    };
    EXPECT_EQ(dlg.DoModal(nullptr), DialogUpdateProgramm::IdOk);
    EXPECT_TRUE(offenNachEscape);
    EXPECT_EQ(klicks, (std::vector<std::wstring>{L"https://www.example.org/neu", L"http://example.net/alt"}));
    EXPECT_EQ(dlg.geoeffnet, std::vector<std::wstring>{L"https://www.example.org/neu"});
}

// Der Befehl 7 endet mit 7, der Schließbefehl (Alt+F4) mit 2 ("OK" zeigt der Test oben).
TEST_F(DialogUpdateProgrammTest, WegeAusDemBetrachter) {
    struct Fall {
        const char* name;
        INT_PTR ende;
        bool viaSchliessen;
        INT_PTR ergebnis;
    };
    const Fall faelle[] = {{"Befehl 7", 7, false, 7}, {"Schließen", 0, true, 2}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Betrachter dlg;
        dlg.SetText(L"kurz");
        dlg.ende = f.ende;
        dlg.viaSchliessen = f.viaSchliessen;
        EXPECT_EQ(dlg.DoModal(nullptr), f.ergebnis);
    }
}
