// Einstellungen des Update-Servers aus "Update.ini": was gelesen wird, welche beschädigten oder
// unvollständigen Dateien abgewiesen werden (mit Meldung, ohne das Objekt zu ändern) und wie die
// verschlüsselte Adresse mit ihrer Passphrase wieder lesbar wird.
#include "app/shell/update/UpdateEinstellungen.h"

#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const Fingerabdruck = "kW3nJ4E0n1i4x7bqz0mJmQh8Pq3FvCw2u9yTq1b5XyA";
// Öffentliche Schlüssel als Base64 von DER (openssl ec -pubout -outform DER): P-256, wie vereinbart, und
// zwei, die zwar Schlüssel sind, aber nicht der vereinbarte Typ.
const wchar_t* const SchluesselP256 =
    L"MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEIosX7p/oqdzmo6D2c2aTDayLltMUTm/SCmnwOErRNhssvK8qB6A5cD4BQ23BR/ZbKN+z1Z6XKHw4"
    L"LT+NEmVrtw==";
const wchar_t* const SchluesselP384 =
    L"MHYwEAYHKoZIzj0CAQYFK4EEACIDYgAERHyHH4HeWSZkjsWoIwnCUNn7L1CRixU7s2552ZOs2r7XcVsdbSp35zCtSSQ2Rc5URxH0a4dgkUlNYFRL"
    L"i3HJABSilvhrU3rYgU321eEkVF9R57guicGX0Ns0v3H37dZ2";
const wchar_t* const SchluesselRsa =
    L"MIGfMA0GCSqGSIb3DQEBAQUAA4GNADCBiQKBgQDy0NmHS65oiSRXM2qMqtop0ceXY6xtZnHcfqrpAKJ1pDhClWjul34sD9pq3A6MMVFCyebu4f7o"
    L"O5XVFDEWAy4TuyXS/7KkiNnBEzQsY1j9efoqcregbgDxI6+lvvqQcKl95J+LXGY/ol3ZqbmHWVpasXJ6wSFxaPJ0P+VI4OEZqQIDAQAB";

class UpdateEinstellungenTest : public ::testing::Test {
protected:
    // Schreibt Update.ini (UTF-16 mit Bytefolgemarke, wie ein Installer sie schreiben kann).
    void Schreibe(const std::wstring& inhalt) {
        std::wstring text = L"\xFEFF[Server]\r\n" + inhalt;
        ASSERT_TRUE(kvtest::SchreibeDatei(ordner.Datei(L"Update.ini"), text.data(), text.size() * 2));
    }
    static std::wstring Breit(const std::string& s) { return std::wstring(s.begin(), s.end()); }
    std::wstring Gueltig(const char* adresse = "sftp://konto@update.example:2222/pub",
                         const char* passwort = "Geheim7x") {
        return L"Adresse=" + Breit(UpdateEinstellungen::VerschluesselAdresse(adresse, passwort)) +
               L"\r\nPasswort=" + Breit(passwort) + L"\r\nHostSchluesselSha256=SHA256:" +
               Breit(Fingerabdruck) + L"\r\n";
    }
    kvtest::TempOrdner ordner;
};

} // namespace

TEST_F(UpdateEinstellungenTest, OhneDateiKeinServer) {
    UpdateEinstellungen e;
    EXPECT_FALSE(e.Lade(ordner.Pfad().c_str()));
    EXPECT_FALSE(e.Lade(nullptr));
    EXPECT_FALSE(e.Geladen());
    EXPECT_EQ(kvtest::Text(e.GetMeldung()), L"Für die Prüfung auf Updates ist kein Server eingerichtet.");
}

TEST_F(UpdateEinstellungenTest, GueltigeDateiMitSchluesselnUndGrenzen) {
    Schreibe(Gueltig() +
             L"Schluessel=client_ecdsa\r\nOeffentlicherSchluessel=C:\\keys\\client_ecdsa.pub\r\n"
             L"SignaturSchluessel=" + std::wstring(SchluesselP256) +
             L"\r\nVerbindungSekunden=0\r\nStillstandSekunden=9999\r\n");
    UpdateEinstellungen e;
    ASSERT_TRUE(e.Lade(ordner.Pfad().c_str())) << kvtest::Utf8(kvtest::Text(e.GetMeldung()));
    EXPECT_EQ(e.GetHostSchluessel(), Fingerabdruck);
    // Relativ heißt: im Ordner der Datei.
    std::string ordnerSchmal(ordner.Pfad().begin(), ordner.Pfad().end());
    EXPECT_EQ(e.GetSchluesselDatei(), ordnerSchmal + "\\client_ecdsa");
    EXPECT_EQ(e.GetOeffentlicheSchluesselDatei(), "C:\\keys\\client_ecdsa.pub");
    EXPECT_EQ(e.GetSignaturSchluessel().size(), 91u);
    EXPECT_EQ(e.GetSignaturSchluessel()[0], 0x30);
    EXPECT_EQ(e.GetVerbindungSekunden(), 1);
    EXPECT_EQ(e.GetStillstandSekunden(), 600);
    GeheimText adresse;
    ASSERT_TRUE(e.EntschluesselAdresse(adresse));
    EXPECT_STREQ(adresse.c_str(), "sftp://konto@update.example:2222/pub");
}

// Ohne Schlüsselpaar meldet sich das Programm mit dem Kennwort der Adresse an; Vorgaben der Zeitgrenzen.
TEST_F(UpdateEinstellungenTest, OhneSchluesselpaarUndZeitgrenzen) {
    Schreibe(Gueltig());
    UpdateEinstellungen e;
    ASSERT_TRUE(e.Lade(ordner.Pfad().c_str()));
    EXPECT_TRUE(e.GetSchluesselDatei().empty());
    EXPECT_TRUE(e.GetSignaturSchluessel().empty());
    EXPECT_EQ(e.GetVerbindungSekunden(), UpdateEinstellungen::StandardVerbindungSekunden);
    EXPECT_EQ(e.GetStillstandSekunden(), UpdateEinstellungen::StandardStillstandSekunden);
}

TEST_F(UpdateEinstellungenTest, BeschaedigteDateienWerdenAbgewiesen) {
    const std::wstring chiffre = Breit(UpdateEinstellungen::VerschluesselAdresse("sftp://h/x", "Geheim7x"));
    const std::wstring schluessel =
        L"Passwort=Geheim7x\r\nHostSchluesselSha256=" + Breit(Fingerabdruck) + L"\r\n";
    std::wstring neunBloecke;
    for (int i = 0; i < 9; ++i)
        neunBloecke += chiffre;
    struct Fall {
        const char* name;
        std::wstring inhalt;
        const wchar_t* meldungTeil;
    };
    const Fall faelle[] = {
        {"ohne Adresse", schluessel, L"Adresse"},
        {"Adresse kein Hex", L"Adresse=" + chiffre.substr(0, 62) + L"zz\r\n" + schluessel, L"Adresse"},
        {"Adresse kein ganzer Block", L"Adresse=" + chiffre.substr(0, 62) + L"\r\n" + schluessel, L"Adresse"},
        {"Adresse länger als acht Blöcke", L"Adresse=" + neunBloecke + L"\r\n" + schluessel, L"Adresse"},
        {"ohne Host-Schlüssel", L"Adresse=" + chiffre + L"\r\nPasswort=Geheim7x\r\n", L"Host-Schlüssel"},
        {"Host-Schlüssel zu kurz", L"Adresse=" + chiffre + L"\r\nHostSchluesselSha256=abc\r\n",
         L"Host-Schlüssel"},
        {"Host-Schlüssel mit fremdem Zeichen",
         L"Adresse=" + chiffre + L"\r\nHostSchluesselSha256=" +
             Breit(std::string(Fingerabdruck).replace(5, 1, "-")) + L"\r\n",
         L"Host-Schlüssel"},
        {"nur ein Schlüssel des Paars", Gueltig() + L"Schluessel=client_ecdsa\r\n", L"Schlüsselpaar"},
        {"Schlüsselpfad außerhalb der Codepage",
         Gueltig() + L"Schluessel=\x4E2D.key\r\nOeffentlicherSchluessel=a.pub\r\n", L"Schlüsselpaar"},
        {"Signaturschlüssel kein Base64", Gueltig() + L"SignaturSchluessel=@@@@\r\n", L"Signaturschlüssel"},
        // Da, aber unbrauchbar: beim Lesen abgewiesen, nicht erst beim ersten Installer.
        {"Signaturschlüssel kein Schlüssel", Gueltig() + L"SignaturSchluessel=AAECAwQ=\r\n", L"Signaturschlüssel"},
        {"Signaturschlüssel P-384", Gueltig() + L"SignaturSchluessel=" + SchluesselP384 + L"\r\n",
         L"Signaturschlüssel"},
        {"Signaturschlüssel RSA", Gueltig() + L"SignaturSchluessel=" + SchluesselRsa + L"\r\n", L"Signaturschlüssel"},
    };
    // Ein geladenes Objekt bleibt nach einem Fehlschlag, wie es war.
    Schreibe(Gueltig("sftp://vorher/x"));
    UpdateEinstellungen e;
    ASSERT_TRUE(e.Lade(ordner.Pfad().c_str()));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Schreibe(f.inhalt);
        EXPECT_FALSE(e.Lade(ordner.Pfad().c_str()));
        EXPECT_NE(kvtest::Text(e.GetMeldung()).find(f.meldungTeil), std::wstring::npos)
            << kvtest::Utf8(kvtest::Text(e.GetMeldung()));
        EXPECT_EQ(e.GetHostSchluessel(), Fingerabdruck);
    }
    Schreibe(Gueltig("sftp://vorher/x"));
    GeheimText adresse;
    ASSERT_TRUE(e.EntschluesselAdresse(adresse));
    EXPECT_STREQ(adresse.c_str(), "sftp://vorher/x");
}

// Nur die richtige Passphrase gibt eine Adresse; was eine falsche liefert, ist kein lesbarer Text.
TEST_F(UpdateEinstellungenTest, AdresseNurMitRichtigerPassphrase) {
    const std::string lang = "sftp://" + std::string(248, 'a');
    struct Fall {
        const char* name;
        std::string adresse;
        const wchar_t* passwortInDatei;
        bool lesbar;
    };
    const Fall faelle[] = {
        {"richtig", "sftp://konto:kennwort@127.0.0.1:22/srv", L"Geheim7x", true},
        {"255 Zeichen", lang, L"Geheim7x", true},
        {"falsche Passphrase", "sftp://konto:kennwort@127.0.0.1:22/srv", L"Geheim7y", false},
        {"ohne Passphrase", "sftp://konto:kennwort@127.0.0.1:22/srv", L"", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Schreibe(L"Adresse=" +
                 Breit(UpdateEinstellungen::VerschluesselAdresse(f.adresse.c_str(), "Geheim7x")) +
                 L"\r\nPasswort=" + f.passwortInDatei + L"\r\nHostSchluesselSha256=" + Breit(Fingerabdruck) +
                 L"\r\n");
        UpdateEinstellungen e;
        ASSERT_TRUE(e.Lade(ordner.Pfad().c_str()));
        GeheimText adresse;
        EXPECT_EQ(e.EntschluesselAdresse(adresse), f.lesbar);
        EXPECT_EQ(adresse.c_str(), f.lesbar ? f.adresse : std::string());
    }
    EXPECT_EQ(UpdateEinstellungen::VerschluesselAdresse((lang + "b").c_str(), "Geheim7x"), "");
    EXPECT_EQ(UpdateEinstellungen::VerschluesselAdresse("", "Geheim7x"), "");
    EXPECT_EQ(UpdateEinstellungen::VerschluesselAdresse("sftp://h", ""), "");
}
