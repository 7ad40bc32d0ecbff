// Rich-Edit am echten Steuerelement: Klassenwahl, Füllen, Textbereiche und Zeilen, Auswahl, Suche,
// Zeichen- und Absatzformate, Strömen als RTF und die Meldungen an das Elternfenster.
#include "gantrel/window/KvRichEdit.h"

#include "gantrel/base/KvStringA.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>
#include <psapi.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using kvtest::Text;

// WS_CHILD is missing on purpose: the KvRect form of Create adds it, as the class selection test
// checks.
constexpr unsigned long Mehrzeilig = ES_MULTILINE | ES_AUTOVSCROLL | WS_VISIBLE | WS_VSCROLL;
// Die Form mit Zahlen nimmt den Stil, wie er ist: WS_CHILD gibt der Aufrufer.
constexpr unsigned long Kind = Mehrzeilig | WS_CHILD;
// Lines end in a single carriage return, which counts as one character. That fixes the positions
// used throughout: Anpfiff 0 to 7, Halbzeit 8 to 16, the empty line at 17, Abpfiff from 18, Köln
// from 29, end at 33 (ends exclusive).
const wchar_t* const Spielbericht = L"Anpfiff\rHalbzeit\r\rAbpfiff in Köln";

class KvRichEditTest : public kvtest::MitEltern {
protected:
    // Runs once for the suite. Loading the libraries is what registers the window classes
    // RICHEDIT50W and RichEdit20W; without that Create would find neither.
    static void SetUpTestSuite() {
        // Wie KvApp::AppInit: beide Bibliotheken laden.
        ::LoadLibraryW(L"Msftedit.dll");
        ::LoadLibraryW(L"Riched20.dll");
    }

    // Ein Rich-Edit im Elternfenster, gefüllt mit `text`.
    void Anlegen(KvRichEdit& edit, const wchar_t* text = Spielbericht) {
        // ASSERT in a helper ends just the helper. A test calling Anlegen runs on after a failure
        // here, with the failure recorded.
        ASSERT_EQ(edit.Create(Mehrzeilig, 0, KvRect(10, 10, 380, 200), eltern, 100), 1);
        // ST_DEFAULT replaces the entire content, and 1200 is the code page number for UTF-16.
        ASSERT_TRUE(edit.SetTextEx(text, ST_DEFAULT, 1200));
        // Die Vorgabeschrift des Systems ist fett; die Tests beginnen mit magerem Text.
        ASSERT_TRUE(edit.SetFaceName(L"Tahoma", SCF_ALL));
        ASSERT_TRUE(edit.SetFettSchrift(FALSE, SCF_ALL));
    }
    CHARFORMAT2W Format(KvRichEdit& edit) {
        // cbSize stays 0 here; the helper relies on GetCharFormat to fill it in, because the
        // control goes by that size.
        CHARFORMAT2W format{};
        edit.GetCharFormat(&format, SCF_SELECTION);
        return format;
    }
};

// Klassennamen gelten ohne Rücksicht auf Groß- und Kleinschreibung (Wine: "RichEdit50W").
bool IstKlasse(HWND hwnd, const wchar_t* klasse) {
    wchar_t name[64] = {};
    ::GetClassNameW(hwnd, name, 64);
    return ::CompareStringOrdinal(name, -1, klasse, -1, TRUE) == CSTR_EQUAL;
}

// Nimmt eine Rich-Edit-Klasse für die Dauer eines Tests aus dem System und bringt sie wieder.
class KlasseWeg {
public:
    explicit KlasseWeg(const wchar_t* name) : m_Name(name) {
        m_Klasse.cbSize = sizeof(m_Klasse);
        // The class data must be saved before unregistering, as it cannot be queried afterwards.
        // If the class is unknown, m_Modul stays null, Weg returns false and the destructor does
        // nothing.
        if (!::GetClassInfoExW(nullptr, name, &m_Klasse)) return;
        // UnregisterClassW needs the module that registered the class. Both candidates are tried,
        // and the one that succeeds is remembered for registering it again.
        for (const wchar_t* modul : {L"riched20.dll", L"msftedit.dll"}) {
            HMODULE h = ::GetModuleHandleW(modul);
            if (h && ::UnregisterClassW(name, h)) {
                m_Modul = h;
                return;
            }
        }
    }
    ~KlasseWeg() {
        if (!m_Modul) return;
        // The data was queried without a module, so the owner and the name are set again; the
        // class then belongs to the same library as before.
        m_Klasse.hInstance = m_Modul;
        m_Klasse.lpszClassName = m_Name;
        ::RegisterClassExW(&m_Klasse);
    }
    bool Weg() const { return m_Modul != nullptr; }

private:
    // Only the pointer is kept, so the name must live as long as the object. The tests pass string
    // literals.
    const wchar_t* m_Name;
    WNDCLASSEXW m_Klasse{};
    HMODULE m_Modul = nullptr;
};

TEST_F(KvRichEditTest, NeuereKlasseZuerstSonstDieAeltere) {
    KvRichEdit neu;
    ASSERT_EQ(neu.Create(Kind, 0, 10, 10, 100, 50, eltern, 1), 1);
    EXPECT_TRUE(IstKlasse(neu, L"RICHEDIT50W"));
    // An object that already has a window refuses a second Create.
    EXPECT_EQ(neu.Create(Kind, 0, 10, 10, 100, 50, eltern, 2), 0);
    EXPECT_FALSE(neu.IsAnsicht());
    // Eine Klasse mit Fenstern lässt sich nicht abmelden.
    neu.DestroyWindow();
    {
        // Lives to the end of the block. Destructors run in reverse order, so RichEdit20W returns
        // first and RICHEDIT50W after it.
        KlasseWeg ohne50(L"RICHEDIT50W");
        ASSERT_TRUE(ohne50.Weg());
        KvRichEdit alt;
        // With the newer class gone, Create has to fall back to the older one by itself and still
        // report success.
        ASSERT_EQ(alt.Create(Mehrzeilig, 0, KvRect(10, 60, 100, 50), eltern, 3), 1);
        EXPECT_TRUE(IstKlasse(alt, L"RichEdit20W"));
        EXPECT_TRUE(alt.GetWindowLongPtrW(GWL_STYLE) & WS_CHILD);
        // The window has to go before its class can be unregistered on the next line.
        alt.DestroyWindow();
        KlasseWeg ohne20(L"RichEdit20W");
        ASSERT_TRUE(ohne20.Weg());
        KvRichEdit keins;
        // With neither class left, Create returns 0 and leaves no handle.
        EXPECT_EQ(keins.Create(Kind, 0, 10, 120, 100, 50, eltern, 4), 0);
        EXPECT_EQ(static_cast<HWND>(keins), nullptr);
    }
    // Both classes are registered again here, so the newer one must win once more. This also shows
    // that the block left the system as later tests need it.
    KvRichEdit wieder;
    EXPECT_EQ(wieder.Create(Kind, 0, 10, 10, 100, 50, eltern, 5), 1);
    EXPECT_TRUE(IstKlasse(wieder, L"RICHEDIT50W"));
    KvRichEdit angehaengt(static_cast<HWND>(wieder)), kopie(wieder);
    EXPECT_TRUE(angehaengt.IsAttached());
    // The copy shares the window handle; no second control is created.
    EXPECT_EQ(static_cast<HWND>(kopie), static_cast<HWND>(wieder));
}

// Ein Bereich weit über das Textende holt den Rest, ohne einen Puffer seiner Größe anzulegen (gemessen am
// Höchststand des Arbeitsspeichers: der Puffer wird genullt, jede Seite zählt).
TEST_F(KvRichEditTest, BereichUeberDasEndeKostetKeinenPufferSeinerGroesse) {
    KvRichEdit edit;
    Anlegen(edit);
    // The peak never falls during the life of the process, so the order of the measurements
    // matters: before, after the call, and after the comparison block.
    auto hoechststand = [] {
        PROCESS_MEMORY_COUNTERS z{};
        EXPECT_TRUE(::GetProcessMemoryInfo(::GetCurrentProcess(), &z, sizeof(z)));
        return z.PeakWorkingSetSize;
    };
    const size_t vorher = hoechststand();
    // Four characters are left from position 29. A buffer for the full range of 100 million wide
    // characters would take about 200 MB.
    EXPECT_EQ(Text(edit.GetTextRange(29, 29 + 100000000L)), L"Köln");
    const size_t nachher = hoechststand();
    // 64 MiB leaves room for ordinary noise and is still far below the 200 MB of a full buffer.
    EXPECT_LT(nachher - vorher, size_t{64} << 20);
    // Die Messung sieht einen genullten Block dieser Größe (sonst prüfte sie nichts).
    std::vector<char> block(size_t{200} << 20);
    // The vector zeroes its 200 MiB and so touches every page; the peak must rise by more than 128
    // MiB. Reading an element in the message keeps the block in use.
    EXPECT_GT(hoechststand() - nachher, size_t{128} << 20) << block[block.size() / 2];
}

TEST_F(KvRichEditTest, TextbereicheUndZeilen) {
    KvRichEdit edit;
    Anlegen(edit);
    struct Bereich {
        long anfang;
        long ende;
        const wchar_t* erwartet;
    };
    // An end of -1 means the whole text only together with start 0; from 5 it gives nothing.
    // Negative starts and reversed ranges are empty as well, while an end past the text, such as
    // 999, is cut to 33.
    const Bereich bereiche[] = {{0, -1, Spielbericht}, {5, -1, L""}, {3, 3, L""}, {0, 7, L"Anpfiff"},
                                {8, 16, L"Halbzeit"},  {-2, 3, L""}, {9, 2, L""}, {29, 999, L"Köln"}};
    for (const Bereich& b : bereiche) {
        SCOPED_TRACE(testing::Message() << b.anfang << ".." << b.ende);
        EXPECT_EQ(Text(edit.GetTextRange(b.anfang, b.ende)), b.erwartet);
    }
    // 7 + 1 + 8 + 1 + 1 + 15 = 33, each carriage return counted once.
    EXPECT_EQ(edit.GetTextLengthEx(GTL_DEFAULT, 1200), 33);
    EXPECT_EQ(edit.GetLineCount(), 4);
    EXPECT_EQ(edit.LineIndex(3), 18);
    EXPECT_EQ(edit.LinefromChar(10), 1);
    // The argument is a character position, not a line number: 8 is the start of Halbzeit, whose
    // line happens to be 8 characters long.
    EXPECT_EQ(edit.GetLineLength(8), 8);

    struct Zeile {
        int zeile;
        const wchar_t* erwartet;
    };
    // Line -1 must give an empty string. For EM_LINEINDEX it would mean the line with the caret,
    // so it cannot simply be passed through.
    const Zeile zeilen[] = {{-1, L""}, {0, L"Anpfiff"},         {1, L"Halbzeit"},
                            {2, L""},  {3, L"Abpfiff in Köln"}, {9, L""}};
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.zeile);
        EXPECT_EQ(Text(edit.GetLine(z.zeile)), z.erwartet);
    }
    wchar_t puffer[16];
    // Filled with a marker so that the comparison below proves a terminator was written after the
    // copied characters.
    std::fill(std::begin(puffer), std::end(puffer), L'#');
    // The limit of 4 does not include the terminator: Halb fills places 0 to 3 and the zero goes
    // to place 4, so the buffer needs one more character than the limit.
    EXPECT_EQ(edit.GetLine(1, puffer, 4), 4);
    EXPECT_STREQ(puffer, L"Halb");
    EXPECT_EQ(edit.GetLine(2, puffer, 4), 0);
    EXPECT_EQ(edit.GetLine(-1, puffer, 4), 0);
    EXPECT_EQ(edit.GetLine(0, nullptr, 4), 0);

    KvStringW ganz;
    EXPECT_EQ(edit.GetTextEx(GT_DEFAULT, ganz), 33u);
    EXPECT_EQ(Text(ganz), Spielbericht);
    KvStringA schmal;
    EXPECT_EQ(edit.GetTextEx(GT_DEFAULT, schmal), 33u);
    // The umlaut becomes the single byte 0xF6, so the narrow text also has 33 characters. This
    // presumes a Western European ANSI code page.
    EXPECT_EQ(Text(schmal), "Anpfiff\rHalbzeit\r\rAbpfiff in K\xF6ln");
    EXPECT_EQ(edit.GetTextEx(GT_USECRLF, ganz), 0u);
    // A zeroed GETTEXTEX states a buffer size of 0, so nothing may be written and the result is 0.
    GETTEXTEX ohneGroesse{};
    EXPECT_EQ(edit.GetTextEx(&ohneGroesse, puffer), 0u);
}

TEST_F(KvRichEditTest, AuswahlErsetzenUndSuchen) {
    KvRichEdit edit;
    Anlegen(edit);
    edit.SetSel(4, 4);
    KvStringW auswahl(L"bleibt");
    // With an empty selection the call returns 0 and leaves the target string as it was; callers
    // must look at the return value, not at the string.
    EXPECT_EQ(edit.GetSelText(auswahl), 0);
    EXPECT_EQ(Text(auswahl), L"bleibt");

    edit.SetSel(18, 33);
    long anfang = 0, ende = 0;
    edit.GetSel(anfang, ende);
    EXPECT_EQ(anfang, 18);
    EXPECT_EQ(ende, 33);
    // The end of a selection is exclusive: 33 - 18 = 15 characters.
    EXPECT_EQ(edit.GetSelText(auswahl), 15);
    EXPECT_EQ(Text(auswahl), L"Abpfiff in K\u00f6ln");
    KvStringA schmal;
    EXPECT_EQ(edit.GetSelText(schmal), 15);
    EXPECT_EQ(Text(schmal), "Abpfiff in K\xF6ln");
    KvStringW auswahlText;
    EXPECT_EQ(edit.GetTextEx(GT_SELECTION, auswahlText), 15u);
    EXPECT_EQ(Text(auswahlText), L"Abpfiff in K\u00f6ln");

    edit.SetSel(8, 16);
    // TRUE makes the replacement undoable, which the next checks depend on.
    edit.ReplaceSel(TRUE, L"Pause");
    EXPECT_EQ(Text(edit.GetLine(1)), L"Pause");
    EXPECT_TRUE(edit.CanUndo());
    EXPECT_TRUE(edit.Undo());
    EXPECT_EQ(Text(edit.GetLine(1)), L"Halbzeit");
    EXPECT_TRUE(edit.CanRedo());

    // -1 as the end searches to the end of the text. The result is a position, and -1 stands for
    // no match, so 0 would be a valid hit.
    EXPECT_EQ(edit.FindTextW(FR_DOWN, 0, -1, L"Halbzeit"), 8);
    EXPECT_EQ(edit.FindTextW(FR_DOWN, 0, -1, L"Verlängerung"), -1);
    long fundAnfang = 0, fundEnde = 0;
    // The hit lies inside Anpfiff: two letters come before it, so it covers 2 to 7.
    EXPECT_EQ(edit.FindTextExW(FR_DOWN | FR_MATCHCASE, 0, -1, L"pfiff", fundAnfang, fundEnde), 2);
    EXPECT_EQ(fundAnfang, 2);
    EXPECT_EQ(fundEnde, 7);
    // Starting at 10 skips the first hit. Abpfiff begins at 18, and two letters further gives 20
    // to 25.
    EXPECT_EQ(edit.FindTextExW(FR_DOWN, 10, -1, L"pfiff", fundAnfang, fundEnde), 20);
    EXPECT_EQ(fundEnde, 25);
}

// Jeder Effekt an und aus, gelesen über das Zeichenformat der Auswahl.
TEST_F(KvRichEditTest, ZeichenEffekte) {
    KvRichEdit edit;
    Anlegen(edit);
    struct Fall {
        const char* name;
        // The setters share one signature, so a member pointer lets a single loop run through all
        // of them.
        int (KvRichEdit::*setze)(int, unsigned int);
        unsigned long maske;
        unsigned long effekt;
    };
    const Fall faelle[] = {{"fett", &KvRichEdit::SetFettSchrift, CFM_BOLD, CFE_BOLD},
                           {"kursiv", &KvRichEdit::SetKursiv, CFM_ITALIC, CFE_ITALIC},
                           {"unterstrichen", &KvRichEdit::SetUnterstrichen, CFM_UNDERLINE, CFE_UNDERLINE},
                           {"durchgestrichen", &KvRichEdit::SetDurchgestrichen, CFM_STRIKEOUT, CFE_STRIKEOUT},
                           {"hochgestellt", &KvRichEdit::SetHochgestellt, CFM_SUPERSCRIPT, CFE_SUPERSCRIPT},
                           {"tiefgestellt", &KvRichEdit::SetTiefgestellt, CFM_SUPERSCRIPT, CFE_SUBSCRIPT}};
    // Set once before the loop; each setter and each reading works on this same selection.
    edit.SetSel(0, 7);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_TRUE((edit.*f.setze)(TRUE, SCF_SELECTION));
        CHARFORMAT2W format = Format(edit);
        // A mask bit is reported when the attribute is the same throughout the selection, so this
        // also proves that all seven characters were reached.
        EXPECT_EQ(format.dwMask & f.maske, f.maske);
        // Superscript and subscript share one mask that covers both bits. Comparing the masked
        // value as a whole ensures that setting one does not leave the other on.
        EXPECT_EQ(format.dwEffects & f.maske, f.effekt);
        EXPECT_TRUE((edit.*f.setze)(FALSE, SCF_SELECTION));
        EXPECT_EQ(Format(edit).dwEffects & f.maske, 0u);
    }
    // Die Effekte gelten nur der Auswahl.
    edit.SetFettSchrift(TRUE, SCF_SELECTION);
    edit.SetSel(8, 16);
    EXPECT_EQ(Format(edit).dwEffects & CFE_BOLD, 0u);
}

TEST_F(KvRichEditTest, FarbenHoeheSchriftart) {
    KvRichEdit edit;
    Anlegen(edit);
    edit.SetSel(8, 16);
    EXPECT_TRUE(edit.SetTextColor(RGB(200, 0, 0), SCF_SELECTION));
    EXPECT_TRUE(edit.SetTextBgColor(RGB(255, 255, 0), SCF_SELECTION));
    CHARFORMAT2W format = Format(edit);
    EXPECT_EQ(format.crTextColor, RGB(200, 0, 0));
    // While CFE_AUTOCOLOR is set, the control uses the system text colour and ignores crTextColor,
    // so setting a colour has to clear it.
    EXPECT_FALSE(format.dwEffects & CFE_AUTOCOLOR);
    EXPECT_EQ(format.crBackColor, RGB(255, 255, 0));

    EXPECT_TRUE(edit.SetFontHoehe(-12, SCF_SELECTION));
    // yHeight is in twips, 20 to a point: 12 points give 240. The sign of the argument does not
    // matter to the result.
    EXPECT_EQ(Format(edit).yHeight, 240);

    EXPECT_TRUE(edit.SetFaceName(L"Tahoma", SCF_SELECTION));
    EXPECT_STREQ(Format(edit).szFaceName, L"Tahoma");
    // Ein Name mit 32 Zeichen passt nicht in den Satz und wird nicht übernommen.
    edit.SetFaceName(std::wstring(32, L'X').c_str(), SCF_SELECTION);
    // szFaceName holds 32 characters including the terminator. A name cut to fit would read back
    // as 31 times X, which is what must not happen.
    EXPECT_STRNE(Format(edit).szFaceName, std::wstring(31, L'X').c_str());

    // Eine Schrift mit negativer Höhe (16 Pixel Zeichenhöhe bei 96 dpi): 12 Punkte, kursiv und
    // unterstrichen zugleich.
    LOGFONTW schrift{};
    schrift.lfHeight = -16;
    schrift.lfWeight = FW_BOLD;
    schrift.lfItalic = TRUE;
    schrift.lfUnderline = TRUE;
    wcscpy(schrift.lfFaceName, L"Verdana");
    EXPECT_TRUE(edit.SetFont(&schrift, SCF_SELECTION));
    format = Format(edit);
    // 16 pixels x 72 / 96 = 12 points, times 20 = 240 twips.
    EXPECT_EQ(format.yHeight, 240);
    // Strikeout is part of the mask although the font does not ask for it, so a wrongly set bit
    // would show.
    EXPECT_EQ(format.dwEffects & (CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT), CFE_ITALIC | CFE_UNDERLINE);
    EXPECT_EQ(format.wWeight, FW_BOLD);
    EXPECT_STREQ(format.szFaceName, L"Verdana");
    schrift.lfHeight = 32;
    edit.SetFont(&schrift, SCF_SELECTION);
    // A positive height is converted in the same way: 32 x 72 / 96 = 24 points, or 480 twips.
    EXPECT_EQ(Format(edit).yHeight, 480);
    EXPECT_EQ(edit.SetFont(nullptr, SCF_SELECTION), 0);

    PARAFORMAT2 absatz{};
    absatz.cbSize = sizeof(absatz);
    absatz.dwMask = PFM_ALIGNMENT;
    absatz.wAlignment = PFA_CENTER;
    EXPECT_TRUE(edit.SetParaFormat(&absatz));
    PARAFORMAT2 gelesen{};
    edit.GetParaFormat(&gelesen);
    // GetParaFormat was handed a zeroed record and filled in the size itself, whereas
    // SetParaFormat above got one with cbSize and dwMask set by the caller.
    EXPECT_EQ(gelesen.cbSize, sizeof(PARAFORMAT2));
    EXPECT_EQ(gelesen.wAlignment, PFA_CENTER);
    kvtest::SpeichereBildschirmPng(eltern, L"KvRichEdit_Formate.png");
}

// Strom-Rückruf in einen und aus einem String.
DWORD CALLBACK Schreibe(DWORD_PTR ziel, LPBYTE daten, LONG anzahl, LONG* geschrieben) {
    // The block has no terminator, so the length must be passed along. The control may call
    // several times, which is why the data is appended.
    reinterpret_cast<std::string*>(ziel)->append(reinterpret_cast<char*>(daten), anzahl);
    *geschrieben = anzahl;
    // 0 means success; any other value would stop the stream.
    return 0;
}

// Carries the read position from one callback call to the next, so one object serves for a single
// pass through its data.
struct Quelle {
    std::string daten;
    size_t pos = 0;
};

DWORD CALLBACK Lies(DWORD_PTR quelle, LPBYTE daten, LONG anzahl, LONG* gelesen) {
    auto* q = reinterpret_cast<Quelle*>(quelle);
    // Never more than the control asks for and never past the end. Once everything is read, n is
    // 0, which tells the control that the stream has ended: for 8 bytes, one call can deliver 8
    // and the next 0.
    const size_t n = std::min(static_cast<size_t>(anzahl), q->daten.size() - q->pos);
    std::copy_n(q->daten.data() + q->pos, n, daten);
    q->pos += n;
    *gelesen = static_cast<LONG>(n);
    return 0;
}

TEST_F(KvRichEditTest, AlsRtfHinausUndWiederHinein) {
    KvRichEdit edit;
    Anlegen(edit);
    edit.SetSel(8, 16);
    edit.SetFettSchrift(TRUE, SCF_SELECTION);
    std::string rtf;
    // The first field is the value handed to the callback, here the address of the string; it must
    // stay alive until StreamOut returns.
    EDITSTREAM hinaus{reinterpret_cast<DWORD_PTR>(&rtf), 0, Schreibe};
    EXPECT_GT(edit.StreamOut(SF_RTF, &hinaus), 0);
    EXPECT_EQ(rtf.rfind("{\\rtf", 0), 0u);
    EXPECT_NE(rtf.find("\\b"), std::string::npos);

    KvRichEdit zweites;
    ASSERT_TRUE(zweites.Create(Kind, 0, 10, 220, 380, 60, eltern, 101));
    // The default format is made non-bold beforehand, so bold text found later can only have come
    // from the RTF.
    zweites.SetFettSchrift(FALSE, SCF_DEFAULT);
    Quelle quelle{rtf};
    EDITSTREAM hinein{reinterpret_cast<DWORD_PTR>(&quelle), 0, Lies};
    EXPECT_GT(zweites.StreamIn(SF_RTF, &hinein), 0);
    EXPECT_EQ(Text(zweites.GetTextRange(0, -1)), Spielbericht);
    zweites.SetSel(8, 16);
    EXPECT_TRUE(Format(zweites).dwEffects & CFE_BOLD);
    zweites.SetSel(0, 7);
    EXPECT_FALSE(Format(zweites).dwEffects & CFE_BOLD);

    Quelle klartext{"Nur Text"};
    EDITSTREAM text{reinterpret_cast<DWORD_PTR>(&klartext), 0, Lies};
    // The return value counts the characters read. Without SFF_SELECTION the stream replaces the
    // previous content instead of being added to it.
    EXPECT_EQ(zweites.StreamIn(SF_TEXT, &text), 8);
    EXPECT_EQ(Text(zweites.GetTextRange(0, -1)), L"Nur Text");
}

// Änderungen und Verweise melden sich beim Elternfenster, wenn die Ereignismaske sie verlangt.
TEST_F(KvRichEditTest, MeldungenUndVerweise) {
    KvRichEdit edit;
    Anlegen(edit, L"Mehr unter https://www.example.org/liga heute");
    // EM_AUTOURLDETECT reports success with 0, unlike most setters in these tests.
    EXPECT_TRUE(edit.SetAutoUrlDetect(TRUE) == 0);
    EXPECT_TRUE(edit.GetAutoUrlDetect());
    edit.SetEventMask(ENM_CHANGE | ENM_LINK);
    EXPECT_EQ(edit.GetEventMask(), static_cast<unsigned long>(ENM_CHANGE | ENM_LINK));
    // The text is set again because detection was still off when Anlegen put it in.
    edit.SetTextEx(L"Mehr unter https://www.example.org/liga heute", ST_DEFAULT, 1200);
    // Setting the text may itself report a change; clearing the list lets the count below cover
    // just the replacement.
    eltern.meldungen.clear();

    edit.SetSel(0, 4);
    edit.ReplaceSel(TRUE, L"Alles");
    EXPECT_EQ(eltern.Anzahl(WM_COMMAND, EN_CHANGE), 1);

    KvPoint pos;
    edit.PosfromChar(pos, 20);
    ::SendMessageW(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pos.x + 2, pos.y + 4));
    ::SendMessageW(edit, WM_LBUTTONUP, 0, MAKELPARAM(pos.x + 2, pos.y + 4));
    EXPECT_GE(eltern.Anzahl(WM_NOTIFY, EN_LINK), 1);
    KvPoint zurueck(pos.x + 2, pos.y + 4);
    // PosfromChar gives the upper left corner of the character. The small offset moves the point
    // inside it, and the way back must find the same position.
    EXPECT_EQ(edit.CharfromPos(zurueck), 20);
}

TEST_F(KvRichEditTest, EinstellungenDesSteuerelements) {
    KvRichEdit edit;
    Anlegen(edit);
    // The call returns the previous colour. At first that is the system's window colour; the next
    // call then returns the one set here.
    EXPECT_EQ(edit.SetBkgndColor(RGB(250, 250, 200), FALSE), ::GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(edit.SetBkgndColor(RGB(1, 2, 3), FALSE), RGB(250, 250, 200));
    EXPECT_TRUE(edit.SetZoom(3, 2));
    unsigned int zaehler = 0, nenner = 0;
    EXPECT_TRUE(edit.GetZoom(&zaehler, &nenner));
    // Zoom is a fraction, here 3/2 or 150 percent, and must come back as the same pair of numbers.
    EXPECT_EQ(zaehler, 3u);
    EXPECT_EQ(nenner, 2u);
    edit.SetModify(TRUE);
    EXPECT_TRUE(edit.GetModify());
    edit.SetModify(FALSE);
    EXPECT_FALSE(edit.GetModify());
    EXPECT_TRUE(edit.SetReadonly(TRUE));
    EXPECT_TRUE(edit.GetOptions() & ECO_READONLY);
    edit.ExLimitText(10);
    EXPECT_EQ(edit.SendMessageW(EM_GETLIMITTEXT, 0, 0), 10);
    edit.LimitText(20);
    // Both calls set the same limit, so the later one replaces the earlier.
    EXPECT_EQ(edit.SendMessageW(EM_GETLIMITTEXT, 0, 0), 20);
    IRichEditOle* ole = edit.GetOleInterface();
    ASSERT_NE(ole, nullptr);
    // The interface arrives with a reference owned by the caller, which has to be given back.
    ole->Release();
    KvRect rand;
    edit.GetRect(rand);
    EXPECT_GT(rand.right, rand.left);
}

} // namespace
