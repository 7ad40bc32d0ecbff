// Die Menühülle: leere Objekte, Besitz und Ablösen, Laden aus dem Modul, Einträge und Zustände, dazu
// TrackPopupMenu, geführt von Tasten, die sich das Besitzerfenster selbst postet.
// KV_TEST_FOKUS_FAELLE: KvMenue.TrackPopupMenuEx* nimmt ein anderes Programm der Anzeige den Fokus, schließt
// Wine das Menü (WM_CANCELMODE), bevor die Tasten ankommen.
#include "gantrel/window/KvMenue.h"

#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The number 100 travels in the pointer itself, so this is a resource ordinal and must not be read
// as a string. The tests rely on the menu behind it having two entries, "Datei" and "Hilfe", with
// three entries under "Datei": first kNeu, then a separator.
const wchar_t* const kLeiste = MAKEINTRESOURCEW(100);
const UINT kNeu = 201;

// Besitzerfenster für TrackPopupMenu: merkt sich, welches Menü aufklappt, und steuert es dann über
// gepostete Tasten, so dass der Test nie im Menü hängen bleibt.
struct Verfolgung {
    // Gets one handle per WM_INITMENUPOPUP. A submenu that opened as well would add a second one,
    // so the size also tells how many popups were shown.
    std::vector<HMENU> gezeigt;
    std::vector<UINT> tasten;  // nach WM_INITMENUPOPUP an das Menü gepostet
    std::vector<UINT> befehle; // WM_COMMAND an den Besitzer
};
// Global because the window procedure gets no pointer to the running test. Besitzer resets it, and
// a test with several cases has to reset it between them.
Verfolgung g_Verfolgung;

const UINT_PTR kNotausTimer = 4711;

// Runs from the menu's own message loop, which dispatches timer messages while TrackPopupMenu is
// still blocking. EndMenu makes that call return, so a stuck menu turns into a failed expectation.
void CALLBACK Notaus(HWND, UINT, UINT_PTR, DWORD) {
    EndMenu();
}

// Records first and then hands every message on to DefWindowProcW, so the recording does not
// change how the window behaves.
LRESULT CALLBACK BesitzerProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_COMMAND) g_Verfolgung.befehle.push_back(LOWORD(wp));
    if (msg == WM_INITMENUPOPUP) {
        g_Verfolgung.gezeigt.push_back(reinterpret_cast<HMENU>(wp));
        // The keys are posted, not sent: they wait in the queue until the menu's modal loop starts
        // reading and takes them as menu input. Sent keys would go straight into this procedure
        // and never reach the menu.
        for (UINT taste : g_Verfolgung.tasten)
            PostMessageW(hwnd, WM_KEYDOWN, taste, 0);
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

// Create the object before filling g_Verfolgung.tasten, since the constructor clears the shared
// state. Two of them at once would mix their records.
class Besitzer {
public:
    Besitzer() {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = BesitzerProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"KvMenueTestBesitzer";
        // From the second Besitzer in the same process on, the class already exists and this call
        // fails. The result is not checked because the window below finds the class by its name.
        RegisterClassW(&wc);
        m_hwnd = CreateWindowExW(0, wc.lpszClassName, L"Menütest", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50,
                                 300, 200, nullptr, nullptr, wc.hInstance, nullptr);
        SetForegroundWindow(m_hwnd);
        // Falls keine Taste ankommt, beendet der Zeitgeber das Menü: der Test blockiert nicht.
        SetTimer(m_hwnd, kNotausTimer, 3000, Notaus);
        g_Verfolgung = Verfolgung();
    }
    ~Besitzer() {
        // The timer is periodic and identified by window and number together, so it is stopped
        // while the window still exists.
        KillTimer(m_hwnd, kNotausTimer);
        DestroyWindow(m_hwnd);
    }
    HWND hwnd() const { return m_hwnd; }

private:
    HWND m_hwnd;
};

} // namespace

TEST(KvMenue, LeeresObjektAntwortetOhneSystemaufruf) {
    KvMenue m;
    EXPECT_EQ(m.GetHandle(), nullptr);
    EXPECT_FALSE(m.IsAttached());
    EXPECT_FALSE(m.IsPopup());
    EXPECT_EQ(m.GetMenuItemCount(), 0);
    // The same value the system returns for an entry that does not exist, so callers need just one
    // check for both cases.
    EXPECT_EQ(m.GetMenuState(0, MF_BYPOSITION), static_cast<UINT>(-1));
    EXPECT_EQ(m.GetSubMenu(0), nullptr);
    EXPECT_EQ(m.GetMenuStringW(0, MF_BYPOSITION).getCount(), 0u);
    EXPECT_EQ(m.TrackPopupMenuEx(TPM_RETURNCMD, 0, 0, nullptr, nullptr), 0);
    EXPECT_EQ(m.TrackPopupMenu(TPM_RETURNCMD, 0, 0, nullptr), 0);
    EXPECT_EQ(m.AppendMenuW(MF_STRING, 1, L"x"), 0);
    EXPECT_EQ(m.IsMenu(), 0);
    EXPECT_EQ(m.DestroyMenu(), 0);
    // Comparing an empty object with nullptr yields false although its handle is null. To ask
    // whether a menu is present, use GetHandle.
    EXPECT_FALSE(m == nullptr);
}

TEST(KvMenue, ErzeugenVerweigertBeiVorhandenemHandle) {
    KvMenue m;
    ASSERT_TRUE(m.CreatePopupMenu());
    HMENU erstes = m.GetHandle();
    EXPECT_TRUE(m.IsPopup());
    EXPECT_FALSE(m.IsAttached());
    // All three ways to create are refused while a handle is held. They return 0 and leave the
    // first menu in place, which the comparison below confirms; overwriting the handle would leak
    // that menu.
    EXPECT_EQ(m.CreatePopupMenu(), 0);
    EXPECT_EQ(m.CreateMenu(), 0);
    EXPECT_EQ(m.CreateSubMenu(erstes, 0), 0);
    EXPECT_TRUE(m == erstes);
    EXPECT_TRUE(IsMenu(erstes));

    KvMenue leiste;
    ASSERT_TRUE(leiste.CreateMenu());
    EXPECT_FALSE(leiste.IsPopup());
}

// Wer das Menü zerstört: nur das Objekt, das es selbst erzeugt oder geladen hat.
TEST(KvMenue, NurDerBesitzerZerstoertDasMenue) {
    // The ways a second object can come by a handle that another object already owns.
    enum class Weg { Kopie, Zuweisung, Konstruktor, Attach, HandleZuweisung };
    struct Fall {
        const char* name;
        Weg weg;
    };
    const Fall faelle[] = {{"Kopie", Weg::Kopie},
                           {"Zuweisung eines Besitzers", Weg::Zuweisung},
                           {"Konstruktor mit Handle", Weg::Konstruktor},
                           {"Attach", Weg::Attach},
                           {"Zuweisung eines Handles", Weg::HandleZuweisung}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Declared outside both blocks so that the handle can still be tested after each object is
        // gone: the inner block ends the second object, the outer one the owner.
        HMENU h = nullptr;
        {
            KvMenue besitzer;
            ASSERT_TRUE(besitzer.CreatePopupMenu());
            h = besitzer.GetHandle();
            {
                KvMenue zweites;
                switch (f.weg) {
                case Weg::Kopie: {
                    KvMenue kopie(besitzer);
                    EXPECT_TRUE(kopie.IsAttached());
                    EXPECT_TRUE(kopie.IsPopup());
                    break;
                }
                case Weg::Zuweisung:
                    zweites = besitzer;
                    EXPECT_TRUE(zweites.IsAttached());
                    EXPECT_TRUE(zweites.IsPopup());
                    break;
                case Weg::Konstruktor: {
                    KvMenue fremd(h);
                    // A bare handle does not tell the object that it is a popup, so the flag stays
                    // false. Copy and assignment take it over from the source object.
                    EXPECT_TRUE(fremd.IsAttached());
                    EXPECT_FALSE(fremd.IsPopup());
                    break;
                }
                case Weg::Attach:
                    zweites.Attach(h);
                    break;
                case Weg::HandleZuweisung:
                    zweites = h;
                    break;
                }
            }
            EXPECT_TRUE(IsMenu(h)) << "das zweite Objekt hat das Menü zerstört";
        }
        EXPECT_FALSE(IsMenu(h)) << "der Besitzer hat das Menü nicht zerstört";
    }
}

TEST(KvMenue, DetachNurBeiAngehaengtemMenue) {
    KvMenue besitzer;
    ASSERT_TRUE(besitzer.CreatePopupMenu());
    HMENU h = besitzer.GetHandle();
    // Has no effect on an owner: it keeps handle and responsibility, otherwise nobody would
    // destroy the menu.
    besitzer.Detach();
    EXPECT_EQ(besitzer.GetHandle(), h);
    EXPECT_FALSE(besitzer.IsAttached());

    // Ein geleertes Objekt ist wie neu: ein danach erzeugtes Menü ist eine Leiste, kein Popup.
    KvMenue kopie(besitzer);
    ASSERT_TRUE(kopie.IsPopup());
    kopie.Detach();
    EXPECT_EQ(kopie.GetHandle(), nullptr);
    EXPECT_FALSE(kopie.IsAttached());
    EXPECT_FALSE(kopie.IsPopup());
    ASSERT_TRUE(kopie.CreateMenu());
    EXPECT_FALSE(kopie.IsPopup());
    EXPECT_NE(kopie.GetHandle(), h);

    // Ein angehängtes Menü zerstört DestroyMenu nicht, leert aber das Objekt.
    KvMenue angehaengt;
    angehaengt.Attach(h);
    // The return value 0 means here that no menu was destroyed, not that the object stayed as it
    // was.
    EXPECT_EQ(angehaengt.DestroyMenu(), 0);
    EXPECT_EQ(angehaengt.GetHandle(), nullptr);
    EXPECT_TRUE(IsMenu(h));

    EXPECT_NE(besitzer.DestroyMenu(), 0);
    EXPECT_FALSE(IsMenu(h));
    EXPECT_EQ(besitzer.GetHandle(), nullptr);
    EXPECT_FALSE(besitzer.IsPopup());
}

TEST(KvMenue, LaedtLeisteAusDemProgrammmodul) {
    KvMenue m;
    ASSERT_NE(m.LoadMenuW(kLeiste, nullptr), nullptr);
    // A loaded menu counts as owned, just like a created one, so the object destroys it.
    EXPECT_FALSE(m.IsAttached());
    EXPECT_FALSE(m.IsPopup());
    EXPECT_EQ(m.GetMenuItemCount(), 2);

    KvMenue fehlt;
    EXPECT_EQ(fehlt.LoadMenuW(MAKEINTRESOURCEW(999), nullptr), nullptr);
    EXPECT_EQ(fehlt.GetHandle(), nullptr);
}

TEST(KvMenue, GetMenuStringWLiefertTextOderLeer) {
    KvMenue m;
    ASSERT_NE(m.LoadMenuW(kLeiste, GetModuleHandleW(nullptr)), nullptr);
    // Attached to a submenu of m, so its destructor leaves the menu alone. m must outlive it.
    KvMenue datei(m.GetSubMenu(0));
    struct Fall {
        const KvMenue* menue;
        UINT eintrag;
        UINT flags;
        const wchar_t* text;
    };
    const Fall faelle[] = {{&m, 0, MF_BYPOSITION, L"Datei"},
                           {&m, 1, MF_BYPOSITION, L"Hilfe"},
                           {&datei, kNeu, MF_BYCOMMAND, L"&Neu"},
                           {&datei, 1, MF_BYPOSITION, L""},  // Trenner
                           {&datei, 7, MF_BYPOSITION, L""}}; // gibt es nicht
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.text));
        KvStringW s = f.menue->GetMenuStringW(f.eintrag, f.flags);
        EXPECT_EQ(s.getCount(), wcslen(f.text));
        // For an empty result the length alone counts; the test makes no demand on the data
        // pointer.
        if (s.getCount()) {
            EXPECT_STREQ(s.getData(), f.text);
        }
    }
}

// Die Zustände, die die Hülle setzt, liest das System zurück.
TEST(KvMenue, EintraegeAendernUndZustaendeLesen) {
    KvMenue m;
    ASSERT_TRUE(m.CreatePopupMenu());
    ASSERT_TRUE(m.AppendMenuW(MF_STRING, 10, L"Eins"));
    ASSERT_TRUE(m.AppendMenuW(MF_STRING, 12, L"Drei"));
    ASSERT_TRUE(m.InsertMenuW(1, MF_BYPOSITION | MF_STRING, 11, L"Zwei"));
    ASSERT_EQ(m.GetMenuItemCount(), 3);
    EXPECT_EQ(m.GetMenuItemID(1), 11u);

    // Both calls return the previous state, not the new one: entry 11 was enabled and entry 10
    // unchecked before.
    EXPECT_EQ(m.EnableMenuItem(11, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(m.CheckMenuItem(10, MF_BYCOMMAND | MF_CHECKED), static_cast<DWORD>(MF_UNCHECKED));
    EXPECT_TRUE(m.GetMenuState(11, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(m.GetMenuState(0, MF_BYPOSITION) & MF_CHECKED);
    EXPECT_FALSE(m.GetMenuState(2, MF_BYPOSITION) & (MF_GRAYED | MF_CHECKED));

    // Marks 12 and clears the rest of the range 10 to 12. Entry 10 was checked above, so it must
    // have lost its mark at position 0.
    ASSERT_TRUE(m.CheckMenuRadioItem(10, 12, 12, MF_BYCOMMAND));
    MENUITEMINFOW info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_STATE;
    ASSERT_TRUE(m.GetMenuItemInfoW(12, FALSE, &info));
    EXPECT_TRUE(info.fType & MFT_RADIOCHECK);
    EXPECT_TRUE(info.fState & MFS_CHECKED);
    ASSERT_TRUE(m.GetMenuItemInfoW(0, TRUE, &info));
    EXPECT_FALSE(info.fState & MFS_CHECKED);

    ASSERT_TRUE(m.SetMenuDefaultItem(11, FALSE));
    // Entry 11 was greyed above, and the system skips disabled entries in this query unless
    // GMDI_USEDISABLED is given.
    EXPECT_EQ(m.GetMenuDefaultItem(FALSE, GMDI_USEDISABLED), 11u);

    ASSERT_TRUE(m.ModifyMenuW(0, MF_BYPOSITION | MF_STRING, 10, L"Erstens"));
    wchar_t text[16] = {};
    ::GetMenuStringW(m, 10, text, 16, MF_BYCOMMAND);
    EXPECT_STREQ(text, L"Erstens");
    ASSERT_TRUE(m.DeleteMenu(11, MF_BYCOMMAND));
    EXPECT_EQ(m.GetMenuItemCount(), 2);
    EXPECT_EQ(m.GetMenuState(11, MF_BYCOMMAND), static_cast<UINT>(-1));
}

// Ein Untermenü gehört seinem Elternmenü; die Hülle darf es nicht zerstören.
TEST(KvMenue, CreateSubMenuHaengtDasUntermenueNurAn) {
    KvMenue leiste;
    ASSERT_NE(leiste.LoadMenuW(kLeiste, nullptr), nullptr);
    HMENU datei = ::GetSubMenu(leiste, 0);
    {
        KvMenue sub;
        EXPECT_EQ(sub.CreateSubMenu(leiste, 0), 1);
        EXPECT_TRUE(sub == datei);
        EXPECT_EQ(sub.GetMenuItemCount(), 3);
    }
    EXPECT_TRUE(IsMenu(datei));
    EXPECT_EQ(::GetSubMenu(leiste, 0), datei);

    KvMenue keins;
    // Position 5 does not exist in a bar of two entries, yet the call returns 1. Success therefore
    // does not prove that a submenu was found; the handle does.
    EXPECT_EQ(keins.CreateSubMenu(leiste, 5), 1);
    EXPECT_EQ(keins.GetHandle(), nullptr);

    KvMenue sub;
    ASSERT_EQ(sub.CreateSubMenu(leiste, 0), 1);
    sub.Detach();
    EXPECT_EQ(sub.GetHandle(), nullptr);
}

TEST(KvMenue, TrackPopupMenuExZeigtPopupSelbstUndBeiLeisteDasErsteUntermenue) {
    Besitzer besitzer;
    KvMenue popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    ASSERT_TRUE(popup.AppendMenuW(MF_STRING, 301, L"Eins"));
    KvMenue leiste;
    ASSERT_NE(leiste.LoadMenuW(kLeiste, nullptr), nullptr);

    struct Fall {
        const char* name;
        const KvMenue* menue;
        HMENU erwartet;
        bool ex;
    };
    const Fall faelle[] = {{"Popup, Ex", &popup, popup.GetHandle(), true},
                           {"Leiste, Ex", &leiste, ::GetSubMenu(leiste, 0), true},
                           {"Popup", &popup, popup.GetHandle(), false},
                           {"Leiste", &leiste, ::GetSubMenu(leiste, 0), false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Without the reset the second case would find two handles in gezeigt and fail the size
        // check.
        g_Verfolgung = Verfolgung();
        g_Verfolgung.tasten = {VK_ESCAPE};
        TPMPARAMS parameter;
        parameter.cbSize = 0;
        SetRect(&parameter.rcExclude, 0, 0, 0, 0);
        BOOL ergebnis = f.ex ? f.menue->TrackPopupMenuEx(TPM_RETURNCMD, 100, 100, besitzer.hwnd(), &parameter)
                             : f.menue->TrackPopupMenu(TPM_RETURNCMD, 100, 100, besitzer.hwnd());
        EXPECT_EQ(ergebnis, 0); // abgebrochen: kein Befehl
        ASSERT_EQ(g_Verfolgung.gezeigt.size(), 1u);
        EXPECT_EQ(g_Verfolgung.gezeigt[0], f.erwartet);
        if (f.ex) {
            // The size was set to 0 before the call, so the wrapper filled it in: 4 bytes for
            // cbSize plus 16 for the RECT make 20. The system requires this field to be set.
            EXPECT_EQ(parameter.cbSize, 20u);
        }
    }
}

TEST(KvMenue, TrackPopupMenuExLiefertDenGewaehltenBefehl) {
    Besitzer besitzer;
    KvMenue leiste;
    ASSERT_NE(leiste.LoadMenuW(kLeiste, nullptr), nullptr);
    // Pfeil runter wählt "Neu", Enter führt es aus.
    g_Verfolgung.tasten = {VK_DOWN, VK_RETURN};
    BOOL ergebnis = leiste.TrackPopupMenuEx(TPM_RETURNCMD, 100, 100, besitzer.hwnd(), nullptr);
    EXPECT_EQ(ergebnis, static_cast<BOOL>(kNeu));

    // With TPM_RETURNCMD the choice comes back as the return value and no WM_COMMAND is sent.
    EXPECT_TRUE(g_Verfolgung.befehle.empty());

    // Ohne TPM_RETURNCMD meldet das Menü Erfolg, und der Befehl kommt als WM_COMMAND beim Besitzer an.
    g_Verfolgung.tasten = {VK_DOWN, VK_RETURN};
    EXPECT_EQ(leiste.TrackPopupMenuEx(0, 100, 100, besitzer.hwnd(), nullptr), TRUE);
    MSG msg;
    // The menu posts its WM_COMMAND, so the record stays empty until the queue has been pumped
    // through BesitzerProc.
    while (PeekMessageW(&msg, besitzer.hwnd(), 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
    ASSERT_EQ(g_Verfolgung.befehle.size(), 1u);
    EXPECT_EQ(g_Verfolgung.befehle[0], kNeu);
}

TEST(KvMenue, HakenmassKommtVomSystem) {
    LONG system = GetMenuCheckMarkDimensions();
    KvSize s = KvMenue::GetMenuCheckMarkDimensions();
    // The system packs both measures into one LONG: width in the low word, height in the high
    // word.
    EXPECT_EQ(s.cx, LOWORD(system));
    EXPECT_EQ(s.cy, HIWORD(system));
}
