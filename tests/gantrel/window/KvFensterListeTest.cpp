// Liste der Fensterobjekte, Klassenregistrierung und die vier Fensterprozeduren.
#include "gantrel/window/KvFensterListe.h"

#include "gantrel/window/CFenster.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Sets the instance in CFenster before handing it out, so classes registered with a null instance
// and windows created with this value belong to the same module.
HINSTANCE Instanz() {
    CFenster::SetHinstance(::GetModuleHandleW(nullptr));
    return ::GetModuleHandleW(nullptr);
}

// Returns the name it was given, so the call can stand directly in the argument list of Create.
// Tests may repeat a name: a later registration changes nothing, so proc counts only the first
// time a name is used.
const wchar_t* Klasse(const wchar_t* name, WNDPROC proc = nullptr) {
    Instanz();
    KvXRegisterKlasse(nullptr, nullptr, 0, name, nullptr, nullptr, nullptr, proc, 0, 0, nullptr);
    return name;
}

// The list is shared by the whole process, so the tests compare against the count at their start
// and not against zero.
TEST(FensterListe, EintragenIstEinmaligUndNullWirdUebergangen) {
    const unsigned long long vorher = KvXGetAnzahlWinObjekte();
    CFenster objekt;
    KvXAddWinObjekt(&objekt);
    KvXAddWinObjekt(&objekt);
    KvXAddWinObjekt(nullptr);
    EXPECT_EQ(KvXGetAnzahlWinObjekte(), vorher + 1);
    // Ohne Fenster trägt das Objekt ein leeres Handle; danach sucht niemand.
    EXPECT_EQ(KvXFindeWinObjekt(nullptr), nullptr);
    KvXEntferneWinObjekt(&objekt);
    // Removing an object that is no longer listed must leave the count alone.
    KvXEntferneWinObjekt(&objekt);
    EXPECT_EQ(KvXGetAnzahlWinObjekte(), vorher);
}

TEST(FensterListe, ZweiObjekteEinesFenstersErstesGewinntZerstoerenEntferntBeide) {
    const unsigned long long vorher = KvXGetAnzahlWinObjekte();
    CFenster erstes;
    ASSERT_TRUE(erstes.Create(Klasse(L"KvListeTest"), 0, L"", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    HWND hwnd = erstes;
    CFenster zweites;
    ASSERT_TRUE(zweites.AttachWnd(hwnd));
    // The count of two below holds whether or not AttachWnd has already entered the object,
    // because a second entry of the same pointer is ignored.
    KvXAddWinObjekt(&zweites);
    EXPECT_EQ(KvXFindeWinObjekt(hwnd), &erstes);
    EXPECT_EQ(KvXGetAnzahlWinObjekte(), vorher + 2);

    ::DestroyWindow(hwnd);
    EXPECT_EQ(KvXFindeWinObjekt(hwnd), nullptr);
    EXPECT_EQ(KvXGetAnzahlWinObjekte(), vorher);
    EXPECT_EQ(static_cast<HWND>(erstes), nullptr);
}

TEST(FensterListe, GeloeschtesObjektLaesstSeinFensterBeimStandard) {
    auto* objekt = new CFenster;
    ASSERT_TRUE(
        objekt->Create(Klasse(L"KvListeTest"), 0, L"Hallo", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    HWND hwnd = *objekt;
    // Deletes only the object; its window lives on and its procedure then gets messages for which
    // no object is found.
    delete objekt;
    EXPECT_EQ(KvXFindeWinObjekt(hwnd), nullptr);
    wchar_t text[16] = {};
    ::GetWindowTextW(hwnd, text, 16);
    // Within one process GetWindowTextW sends WM_GETTEXT to the window procedure, so the text
    // comes back only if messages without an object go on to the default handling.
    EXPECT_STREQ(text, L"Hallo");
    EXPECT_TRUE(::DestroyWindow(hwnd));
}

TEST(Klassen, RegistrierungFuelltVorgabenUndBehaeltDieErste) {
    struct Fall {
        const wchar_t* name;
        long long (*registriere)(HICON, HICON, unsigned int, const wchar_t*, HBRUSH, const wchar_t*, HICON,
                                 WNDPROC, int, int, HINSTANCE);
        WNDPROC standard;
    };
    const Fall faelle[] = {
        {L"KvRegStandard", KvXRegisterKlasse, KvXStandardWndProc},
        {L"KvRegFrame", KvXMDIFrameRegisterKlasse, KvXFrameWndProc},
        {L"KvRegKind", KvXMDIChildRegisterKlasse, KvXMDIChildWndProc},
    };
    HINSTANCE instanz = Instanz();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.name));
        long long atom = f.registriere(nullptr, nullptr, CS_DBLCLKS, f.name, nullptr, nullptr, nullptr,
                                       nullptr, 0, 8, nullptr);
        // 1 is the answer for a name already registered, so a larger value means a new class. The
        // three names must therefore be unused in this process until here.
        EXPECT_GT(atom, 1);
        WNDCLASSEXW wc{sizeof(wc)};
        ASSERT_TRUE(::GetClassInfoExW(instanz, f.name, &wc));
        EXPECT_EQ(wc.lpfnWndProc, f.standard);
        EXPECT_EQ(wc.hCursor, ::LoadCursorW(nullptr, IDC_ARROW));
        // The redraw styles are added to the caller's style: 8 for CS_DBLCLKS becomes 8 + 2 + 1 =
        // 11.
        EXPECT_EQ(wc.style, static_cast<UINT>(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW));
        EXPECT_EQ(wc.cbWndExtra, 8);

        // Eine zweite Registrierung mit anderer Prozedur meldet 1 und ändert nichts.
        EXPECT_EQ(f.registriere(nullptr, nullptr, 0, f.name, nullptr, nullptr, nullptr, ::DefWindowProcW, 0,
                                0, instanz),
                  1);
        // Reads the class again, otherwise the check would only see the values from the first
        // registration.
        ASSERT_TRUE(::GetClassInfoExW(instanz, f.name, &wc));
        EXPECT_EQ(wc.lpfnWndProc, f.standard);
    }
}

TEST(Fensterprozedur, OhneObjektAlsAnlageparameterScheitertDasAnlegen) {
    HWND hwnd = ::CreateWindowExW(0, Klasse(L"KvListeTest"), L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  Instanz(), nullptr);
    EXPECT_EQ(hwnd, nullptr);
    // Reached with a window only when the expectation above has failed; EXPECT carries on, so the
    // window is cleaned up here.
    if (hwnd) ::DestroyWindow(hwnd);
}

class AnlageFenster : public CFenster {
public:
    int erzeugt = 0;
    // Becomes the result of WM_CREATE: 0 lets the creation go on, -1 makes Windows destroy the
    // window and CreateWindowExW return null.
    long long antwort = 0;
    long long OnCreate(CREATESTRUCTW*) override {
        ++erzeugt;
        return antwort;
    }
};

TEST(Fensterprozedur, MdiKindNimmtDasObjektAusDerMdiAnlage) {
    AnlageFenster objekt;
    MDICREATESTRUCTW mdi{};
    // For MDI children the creation parameter points to an MDICREATESTRUCTW, and the object is in
    // its lParam. Passing &mdi to CreateWindowExW imitates this without an MDI client window.
    mdi.lParam = reinterpret_cast<LPARAM>(&objekt);
    KvXMDIChildRegisterKlasse(nullptr, nullptr, 0, L"KvListeKind", nullptr, nullptr, nullptr, nullptr, 0, 0,
                              Instanz());
    HWND hwnd =
        ::CreateWindowExW(0, L"KvListeKind", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, Instanz(), &mdi);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(static_cast<HWND>(objekt), hwnd);
    EXPECT_EQ(KvXFindeWinObjekt(hwnd), &objekt);
    EXPECT_EQ(objekt.erzeugt, 1);
    ::DestroyWindow(hwnd);
    EXPECT_EQ(KvXFindeWinObjekt(hwnd), nullptr);
}

TEST(Fensterprozedur, OnCreateMitMinusEinsLaesstCreateScheitern) {
    const unsigned long long vorher = KvXGetAnzahlWinObjekte();
    AnlageFenster objekt;
    objekt.antwort = -1;
    EXPECT_FALSE(objekt.Create(Klasse(L"KvListeTest"), 0, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    // OnCreate did run, so the object was already bound when the creation was refused; the
    // unchanged count shows that the binding was undone.
    EXPECT_EQ(objekt.erzeugt, 1);
    EXPECT_EQ(KvXGetAnzahlWinObjekte(), vorher);
}

// ---------------------------------------------------------------------------------------------
// Dialogprozedur

class DialogObjekt : public CFenster {
public:
    std::vector<int> befehle;
    int aktualisiert = 0;
    int zerstoert = 0;
    long long OnCommand(int id, int, HWND) override {
        // Ending the dialog with the command id makes that id the result of
        // DialogBoxIndirectParamW, so the test sees the same IDOK in befehle and in r.
        befehle.push_back(id);
        ::EndDialog(m_hWnd, id);
        return 0;
    }
    void OnUpdateData() override { ++aktualisiert; }
    void OnDestroy() override { ++zerstoert; }
    // Wie in Dialogen: Unbehandeltes erledigt der Dialogmanager.
    long long DefWindowProcW(unsigned int, unsigned long long, long long) override { return 0; }
};

// Eine leere Dialogvorlage ohne Steuerelemente im Speicher.
struct Vorlage {
    DLGTEMPLATE kopf{};
    // Windows reads these words directly behind the 18 bytes of DLGTEMPLATE, so order and position
    // matter. Zero means no menu, the standard dialog class and an empty title. A style with
    // DS_SETFONT would need font data after the title.
    WORD menue = 0, klasse = 0, titel = 0, fuell = 0;
    explicit Vorlage(DWORD stil) {
        kopf.style = stil;
        // Dialog units, not pixels.
        kopf.cx = 100;
        kopf.cy = 50;
    }
};

TEST(Dialogprozedur, BindetBeiWmInitDialogUndLoestBeimZerstoeren) {
    kvtest::LeereDialoge();
    Vorlage vorlage(WS_POPUP | WS_CAPTION | DS_MODALFRAME);
    DialogObjekt objekt;
    const unsigned long long vorher = KvXGetAnzahlWinObjekte();
    // Der Testwächter beantwortet den modalen Dialog mit IDOK; das kommt als Befehl am Objekt an.
    INT_PTR r = ::DialogBoxIndirectParamW(Instanz(), &vorlage.kopf, nullptr, KvXDialogProc,
                                          reinterpret_cast<LPARAM>(&objekt));
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(objekt.befehle, std::vector<int>{IDOK});
    EXPECT_EQ(static_cast<HWND>(objekt), nullptr);
    // The test never calls OnUpdateData or OnDestroy itself; both must arrive exactly once in the
    // course of the modal run.
    EXPECT_EQ(objekt.aktualisiert, 1);
    EXPECT_EQ(objekt.zerstoert, 1);
    EXPECT_EQ(KvXGetAnzahlWinObjekte(), vorher);
}

TEST(Dialogprozedur, WmCreateBindetNichtUndVorDerBindungIstDieAntwortNull) {
    // A STATIC window only lends its handle. Its messages go to its own procedure, so
    // KvXDialogProc sees just the calls made here by hand.
    HWND hwnd =
        ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, Instanz(), nullptr);
    ASSERT_NE(hwnd, nullptr);
    // lParam von WM_CREATE zeigt auf eine CREATESTRUCT, nicht auf ein Fensterobjekt.
    CREATESTRUCTW cs{};
    DialogObjekt objekt;
    // The object is placed where an ordinary window procedure would look for it, to show that the
    // dialog procedure does not take it from there.
    cs.lpCreateParams = &objekt;
    EXPECT_EQ(KvXDialogProc(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)), 0);
    EXPECT_EQ(KvXFindeWinObjekt(hwnd), nullptr);
    EXPECT_EQ(KvXDialogProc(hwnd, WM_COMMAND, IDOK, 0), 0);
    EXPECT_TRUE(objekt.befehle.empty());

    EXPECT_EQ(KvXDialogProc(hwnd, WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(&objekt)), 0);
    EXPECT_EQ(KvXFindeWinObjekt(hwnd), &objekt);
    EXPECT_TRUE(objekt.IsAttached());
    // Destroying the STATIC window brings KvXDialogProc no message, so the entry is taken out by
    // hand first.
    KvXEntferneWinObjekt(&objekt);
    ::DestroyWindow(hwnd);
}

} // namespace
