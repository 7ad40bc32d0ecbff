// Die Warteschleife an einem echten, sichtbaren Fenster: während die Arbeit im Hilfsthread läuft, antwortet
// das Fenster und zeichnet, ist aber gesperrt; Eingaben fallen weg, Befehle kommen erst nach dem Durchgang;
// Frist, "Abbrechen" und Escape beenden das Warten, eine aufgegebene Arbeit darf zu Ende laufen.
#include "app/shell/update/WarteSchleife.h"

#include "app/shell/views/AnzeigeDownloadAnsicht.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>

namespace {

// Läuft, bis der Test sie freigibt oder sie abgebrochen wird; mit `bis` auch, bis das gilt.
class Probe : public HintergrundArbeit {
public:
    Probe() : freigabe(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~Probe() override { ::CloseHandle(freigabe); }
    void Laufe() override {
        // Gilt `bis` nach einer Minute noch nicht, gibt sie auf: ein Fenster, das nie antwortet, hängt den
        // Test nicht auf, sondern scheitert an dem, was er zählt.
        const ULONGLONG aufgeben = ::GetTickCount64() + 60000;
        if (bis) {
            while (!bis() && ::GetTickCount64() < aufgeben)
                if (::WaitForSingleObject(freigabe, 10) == WAIT_OBJECT_0) break;
        } else {
            ::WaitForSingleObject(freigabe, INFINITE);
        }
        ergebnis = abgebrochen ? -1 : 42;
        fertig = true;
    }
    void Abbrechen() override {
        abgebrochen = true;
        if (beiAbbruchFrei) ::SetEvent(freigabe);
    }
    void GibFrei() { ::SetEvent(freigabe); }

    HANDLE freigabe;
    std::function<bool()> bis;
    bool beiAbbruchFrei = true;
    std::atomic<bool> abgebrochen{false};
    std::atomic<bool> fertig{false};
    std::atomic<int> ergebnis{0};
};

class WarteSchleifeTest : public ::testing::Test {
protected:
    void SetUp() override {
        CFenster::SetHinstance(::GetModuleHandleW(nullptr));
        KvXRegisterKlasse(nullptr, nullptr, CS_HREDRAW | CS_VREDRAW, L"ZiDezedirAnsicht",
                          reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), nullptr, ::LoadCursorW(nullptr, IDC_ARROW),
                          nullptr, 0, 0, nullptr);
        kvtest::LeereDialoge();
        ASSERT_TRUE(eltern.Anlegen(400, 300, true));
        vorgaben.besitzer = eltern;
        vorgaben.zeigenNachMs = 0;
    }

    // Das Wartefenster über dem Elternfenster, null ohne.
    HWND Wartefenster() const {
        HWND h = nullptr;
        while ((h = ::FindWindowExW(nullptr, h, L"ZiDezedirAnsicht", nullptr)) != nullptr)
            if (::GetWindow(h, GW_OWNER) == eltern && ::IsWindowVisible(h)) return h;
        return nullptr;
    }

    kvtest::ElternFenster eltern;
    WarteSchleife::Vorgaben vorgaben;
};

// Zählt über einen Zeitgeber des Threads, wie oft die Schleife von Warte nach ihrer Frist noch Nachrichten
// holte: er feuert nur dort. Die Frist rechnet ab seinem ersten Feuern, endet also nie vor der der Schleife.
// Wer seine Frist einhält, holt danach höchstens noch einmal, so langsam die Maschine auch ist; wer sie
// übersieht, immer wieder, bis der Zeuge die Arbeit freigibt, und das Warten endet als fertig.
class FristZeuge {
public:
    static constexpr int Genug = 25;

    FristZeuge(DWORD fristMs, Probe& probe) : m_FristMs(fristMs), m_Probe(probe) {
        s_Aktiv = this;
        m_Zeitgeber = ::SetTimer(nullptr, 0, 20, Tick);
    }
    ~FristZeuge() {
        ::KillTimer(nullptr, m_Zeitgeber);
        s_Aktiv = nullptr;
    }
    FristZeuge(const FristZeuge&) = delete;
    FristZeuge& operator=(const FristZeuge&) = delete;
    int NachDerFrist() const { return m_Nach; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        FristZeuge* z = s_Aktiv;
        if (!z) return;
        const ULONGLONG jetzt = ::GetTickCount64();
        if (z->m_Ende == 0) z->m_Ende = jetzt + z->m_FristMs;
        if (jetzt >= z->m_Ende && ++z->m_Nach == Genug) z->m_Probe.GibFrei();
    }

    static inline FristZeuge* s_Aktiv = nullptr;
    const DWORD m_FristMs;
    Probe& m_Probe;
    UINT_PTR m_Zeitgeber = 0;
    ULONGLONG m_Ende = 0;
    int m_Nach = 0;
};

} // namespace

// Solange gewartet wird, ist das Fenster gesperrt, das Wartefenster zu sehen, und es antwortet und zeichnet;
// danach ist alles wie vorher und das Ergebnis da. Die Arbeit läuft, bis das Fenster acht Proben beantwortet
// und gezeichnet hat: die holt allein die Schleife des Wartens, nicht der Test.
TEST_F(WarteSchleifeTest, FensterAntwortetUndZeichnetWaehrendDerArbeit) {
    auto probe = std::make_shared<Probe>();
    kvtest::AntwortMesser messer(eltern, &WarteSchleife::Laeuft);
    probe->bis = [&messer] { return messer.ProbenWaehrend() >= 8; };
    bool gesperrt = false, warteDa = false, laeuft = false;
    kvtest::InSchleife([&] {
        gesperrt = !::IsWindowEnabled(eltern);
        warteDa = Wartefenster() != nullptr;
        laeuft = WarteSchleife::Laeuft();
    });
    EXPECT_FALSE(WarteSchleife::Laeuft());
    EXPECT_EQ(WarteSchleife::Warte(probe, vorgaben), WarteSchleife::Ergebnis::Fertig);
    messer.Halte();
    EXPECT_EQ(probe->ergebnis, 42);
    EXPECT_TRUE(gesperrt);
    EXPECT_TRUE(warteDa);
    EXPECT_TRUE(laeuft);
    kvtest::ErwarteFluessig(messer, 8);
    EXPECT_TRUE(::IsWindowEnabled(eltern));
    EXPECT_EQ(Wartefenster(), nullptr);
    EXPECT_FALSE(WarteSchleife::Laeuft());
}

// Die Frist der Arbeit und die des Durchgangs beenden das Warten; die aufgegebene Arbeit läuft zu Ende,
// wenn sie kann, und zählt so lange als aufgegeben.
TEST_F(WarteSchleifeTest, FristenBeendenDasWarten) {
    struct Fall {
        const char* name;
        DWORD arbeitMs;
        DWORD durchgangMs;
    };
    const Fall faelle[] = {{"Frist der Arbeit", 300, INFINITE}, {"Frist des Durchgangs", INFINITE, 300}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto probe = std::make_shared<Probe>();
        probe->beiAbbruchFrei = false;
        vorgaben.fristMs = f.arbeitMs;
        const ULONGLONG start = ::GetTickCount64();
        {
            WarteSchleife::Durchgang durchgang(f.durchgangMs);
            FristZeuge zeuge(300, *probe);
            EXPECT_EQ(WarteSchleife::Warte(probe, vorgaben), WarteSchleife::Ergebnis::Frist);
            EXPECT_LT(zeuge.NachDerFrist(), FristZeuge::Genug)
                << "die Schleife holte nach ihrer Frist weiter";
        }
        EXPECT_GE(::GetTickCount64() - start, 290u);
        EXPECT_TRUE(probe->abgebrochen);
        EXPECT_EQ(WarteSchleife::Aufgegeben(), 1);
        EXPECT_TRUE(::IsWindowEnabled(eltern));
        probe->GibFrei();
        EXPECT_TRUE(kvtest::WarteAuf([] { return WarteSchleife::Aufgegeben() == 0; }, 5000));
        EXPECT_TRUE(probe->fertig);
    }
}

// "Abbrechen" im Wartefenster und Escape beenden das Warten; ohne Abbruchmöglichkeit zählt beides nicht.
TEST_F(WarteSchleifeTest, AbbrechenPerKnopfUndEscape) {
    struct Fall {
        const char* name;
        bool knopf;
        bool abbrechbar;
    };
    const Fall faelle[] = {{"Knopf", true, true}, {"Escape", false, true}, {"nicht abbrechbar", false, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto probe = std::make_shared<Probe>();
        vorgaben.abbrechbar = f.abbrechbar;
        vorgaben.nachlaufMs = 2000;
        bool knopfDa = false;
        kvtest::InSchleife([&] {
            HWND warte = Wartefenster();
            HWND knopf = warte ? ::GetDlgItem(warte, AnzeigeDownloadAnsicht::KnopfId) : nullptr;
            knopfDa = knopf != nullptr;
            if (f.knopf && knopf)
                ::SendMessageW(warte, WM_COMMAND, MAKEWPARAM(AnzeigeDownloadAnsicht::KnopfId, BN_CLICKED),
                               reinterpret_cast<LPARAM>(knopf));
            else
                ::PostMessageW(eltern, WM_KEYDOWN, VK_ESCAPE, 0);
            if (!f.abbrechbar) kvtest::InSchleife([&] { probe->GibFrei(); });
        });
        const WarteSchleife::Ergebnis e = WarteSchleife::Warte(probe, vorgaben);
        EXPECT_EQ(knopfDa, f.abbrechbar);
        EXPECT_EQ(e, f.abbrechbar ? WarteSchleife::Ergebnis::Abgebrochen : WarteSchleife::Ergebnis::Fertig);
        EXPECT_EQ(probe->ergebnis, f.abbrechbar ? -1 : 42);
        EXPECT_EQ(WarteSchleife::Aufgegeben(), 0) << "nach dem Abbruch lief sie im Nachlauf zu Ende";
    }
}

// Mausklicks an das gesperrte Fenster fallen weg; ein Befehl, der während des Wartens kam, erreicht sein
// Fenster erst, wenn der ganze Durchgang vorbei ist, nicht zwischen zwei Arbeiten.
TEST_F(WarteSchleifeTest, BefehleWartenAufDasEndeDesDurchgangs) {
    kvtest::Spion spion(eltern);
    auto gepostet = [&](UINT nachricht) {
        int n = 0;
        for (const auto& e : spion.eintraege) n += e.nachricht == nachricht && e.wParam == 4711;
        return n;
    };
    {
        WarteSchleife::Durchgang durchgang;
        for (int i = 0; i < 2; ++i) {
            auto probe = std::make_shared<Probe>();
            kvtest::InSchleife([&] {
                if (i == 0) {
                    ::PostMessageW(eltern, WM_COMMAND, 4711, 0);
                    ::PostMessageW(eltern, WM_LBUTTONDOWN, 4711, MAKELPARAM(10, 10));
                }
                probe->GibFrei();
            });
            EXPECT_EQ(WarteSchleife::Warte(probe, vorgaben), WarteSchleife::Ergebnis::Fertig);
            kvtest::PumpeNachrichten();
            EXPECT_EQ(gepostet(WM_COMMAND), 0) << "Arbeit " << i;
        }
    }
    kvtest::PumpeNachrichten();
    EXPECT_EQ(gepostet(WM_COMMAND), 1);
    EXPECT_EQ(gepostet(WM_LBUTTONDOWN), 0);
}
