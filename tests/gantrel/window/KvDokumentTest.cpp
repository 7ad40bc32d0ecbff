// Dokumentgrundklasse: Änderungsstatus, Vorgaben der virtuellen Operationen und das sichere Speichern
// über das Archiv in echte Dateien.
#include "gantrel/window/KvDokument.h"

#include "gantrel/base/KvDateiStream.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(KvDokument, StatusUndVorgaben) {
    KvDokument dok;
    EXPECT_EQ(dok.GetAenderungsStatus(), 0);
    dok.SetAenderungsStatus(3);
    KvDokument kopie(dok);
    EXPECT_EQ(kopie.GetAenderungsStatus(), 3);
    KvDokument mitAnsicht(nullptr);
    EXPECT_EQ(mitAnsicht.GetAenderungsStatus(), 0);
    mitAnsicht = dok;
    EXPECT_EQ(mitAnsicht.GetAenderungsStatus(), 3);

    EXPECT_EQ(dok.OnCommand(20003, 0, nullptr), -1);
    EXPECT_EQ(dok.OnNotify(1, 2, nullptr, nullptr), -1);
    EXPECT_EQ(dok.OnNeuesDokument(), 1);
    EXPECT_EQ(dok.OnOpenDokument(L"x.kvt"), 0);
    EXPECT_EQ(dok.OnCloseDokument(), 0);
    EXPECT_EQ(dok.OnSpeichernDokument(L"x.kvt"), 0);
}

// Was auch schiefgeht: die alte Datei bleibt, wie sie war, das Dokument bleibt geändert, und neben
// dem Ziel liegt keine halbe Datei.
TEST(KvDokument, SpeichereSicherErsetztNurNachVollstaendigemSchreiben) {
    const std::string alt = "alte Datei";
    struct Fall {
        const char* name;
        bool ziel;   // das Ziel existiert schon
        bool ordner; // und ist ein Ordner
        bool ordnerFehlt;
        int schreiben; // 0 gelingt, 1 meldet Fehler, 2 zu langer Text (vom Archiv verworfen)
        bool ok;
    };
    const Fall faelle[] = {{"neue Datei", false, false, false, 0, true},
                           {"vorhandene ersetzt", true, false, false, 0, true},
                           {"Schreiber meldet Fehler", true, false, false, 1, false},
                           {"Archiv verwirft einen Wert", true, false, false, 2, false},
                           {"Ziel ist ein Ordner", true, true, false, 0, false},
                           {"Ordner fehlt", false, false, true, 0, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        kvtest::TempOrdner ordner;
        const std::wstring pfad =
            f.ordnerFehlt ? ordner.Datei(L"fehlt\\plan.kvt") : ordner.Datei(L"plan.kvt");
        if (f.ordner) {
            ASSERT_TRUE(CreateDirectoryW(pfad.c_str(), nullptr));
        } else if (f.ziel) {
            ASSERT_TRUE(kvtest::SchreibeDatei(pfad, alt.data(), alt.size()));
        }
        KvDokument dok;
        dok.SetAenderungsStatus(1);
        std::wstring langerText;
        if (f.schreiben == 2) langerText.assign(0x800000, L'x');
        const bool ok = dok.SpeichereSicher(pfad.c_str(), [&](KvDateiStream& archiv) {
            archiv << L"Version 3" << 42;
            if (f.schreiben == 2) archiv << langerText.c_str();
            return f.schreiben != 1;
        });
        EXPECT_EQ(ok, f.ok);
        EXPECT_EQ(dok.GetAenderungsStatus(), f.ok ? 0 : 1);
        const std::vector<unsigned char> inhalt = kvtest::LeseDatei(pfad);
        if (f.ok) {
            // "Version 3" mit Abschluss in UTF-16, dann die Zahl roh.
            ASSERT_EQ(inhalt.size(), 10u * 2 + 4);
            EXPECT_EQ(inhalt[0], 'V');
            EXPECT_EQ(inhalt[20], 42);
        } else if (f.ordner) {
            EXPECT_NE(GetFileAttributesW(pfad.c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
        } else {
            EXPECT_EQ(std::string(inhalt.begin(), inhalt.end()), f.ziel ? alt : "");
        }
        EXPECT_EQ(GetFileAttributesW((pfad + L".tmp").c_str()), INVALID_FILE_ATTRIBUTES)
            << "keine halbe Datei";
    }
    KvDokument dok;
    EXPECT_FALSE(dok.SpeichereSicher(nullptr, [](KvDateiStream&) { return true; }));
}

} // namespace
