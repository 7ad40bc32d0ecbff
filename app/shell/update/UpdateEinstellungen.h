// UpdateEinstellungen: wie das Programm den Update-Server erreicht. Nichts davon steht im Programm; der
// Installer legt "Update.ini" in den Ordner des Programms, den nur Administratoren beschreiben dürfen
// (Abschnitt [Server]). Eine "Update.ini" im gemeinsamen Datenordner zählt nicht: dort könnte jeder
// Benutzer einen Server und einen Schlüssel hinterlegen, deren Installer dann jeder Benutzer startete.
//   Adresse                 verschlüsselte Basisadresse (KvCrypt gekettet über den Text samt Null, als Hex)
//   Passwort                Passphrase dieser Adresse
//   HostSchluesselSha256    Fingerabdruck des Host-Schlüssels (Base64 wie "ssh-keygen -l", ohne "SHA256:")
//   Schluessel, OeffentlicherSchluessel
//                           Schlüsselpaar der Anmeldung (Pfade, relativ zum Ordner der Datei); ohne sie
//                           meldet sich das Programm mit dem Kennwort aus der Adresse an
//   SignaturSchluessel      öffentlicher ECDSA-P-256-Schlüssel der Installer-Signaturen (Base64 von DER);
//                           ein eingetragener, aber unbrauchbarer Schlüssel macht die Datei ungültig
//   VerbindungSekunden, StillstandSekunden
//                           Zeitgrenzen für Verbindungsaufbau samt Handschlag und für eine stockende
//                           Übertragung
// Ohne Datei, ohne Adresse oder ohne gültigen Host-Schlüssel geht keine Verbindung hinaus. Die Passphrase
// wird nur zum Entschlüsseln gelesen und danach, wie die Adresse, im Speicher überschrieben.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvStringW.h"

#include <string>
#include <vector>

// Ein Text, der nur kurz gebraucht wird und beim Verlassen überschrieben wird (die Adresse samt Anmeldung,
// eine Adresse mit Pfad). Fester Platz, damit beim Wachsen keine Kopie ungelöscht zurückbleibt.
class GeheimText {
public:
    static constexpr size_t MaxZeichen = 511;

    GeheimText() = default;
    ~GeheimText() { Leere(); }
    GeheimText(const GeheimText&) = delete;
    GeheimText& operator=(const GeheimText&) = delete;

    // Übernimmt höchstens MaxZeichen Zeichen, bis zur ersten Null; false, wenn mehr kamen.
    bool Setze(const char* text, size_t laenge);
    void Leere() {
        SecureZeroMemory(m_Text, sizeof(m_Text));
        m_Laenge = 0;
    }
    const char* c_str() const { return m_Text; }
    size_t Laenge() const { return m_Laenge; }
    bool Leer() const { return m_Laenge == 0; }

private:
    char m_Text[MaxZeichen + 1] = {};
    size_t m_Laenge = 0;
};

class UpdateEinstellungen {
public:
    static constexpr const wchar_t* DateiName = L"Update.ini";
    static constexpr size_t MaxAdresse = 255;
    static constexpr long StandardVerbindungSekunden = 15;
    static constexpr long StandardStillstandSekunden = 30;

    // Liest "Update.ini" aus ordner (im Programm: der Ordner des Programms). false: keine brauchbaren
    // Einstellungen (GetMeldung sagt warum); das Objekt bleibt dann, wie es war.
    bool Lade(const wchar_t* ordner);
    // Der Ordner, aus dem das Programm die Einstellungen liest: der seiner eigenen Datei.
    static KvStringW ProgrammOrdner();
    bool Geladen() const { return !m_Datei.empty(); }

    // Entschlüsselt die Adresse; die Passphrase wird dazu aus der Datei gelesen und gleich wieder
    // überschrieben. false: kein lesbarer Text (falsche Passphrase, beschädigter Eintrag).
    bool EntschluesselAdresse(GeheimText& adresse) const;

    const std::string& GetHostSchluessel() const { return m_HostSchluessel; }
    // In der Codepage des Systems, wie libssh2 Pfade öffnet; leer ohne Schlüsselanmeldung.
    const std::string& GetSchluesselDatei() const { return m_SchluesselDatei; }
    const std::string& GetOeffentlicheSchluesselDatei() const { return m_OeffentlicheSchluesselDatei; }
    // DER des öffentlichen Signaturschlüssels; leer, wenn keiner eingetragen ist (dann startet kein
    // Installer).
    const std::vector<unsigned char>& GetSignaturSchluessel() const { return m_SignaturSchluessel; }
    long GetVerbindungSekunden() const { return m_VerbindungSekunden; }
    long GetStillstandSekunden() const { return m_StillstandSekunden; }
    const KvStringW& GetMeldung() const { return m_Meldung; }

    // Der Eintrag "Adresse" für eine Adresse und Passphrase (für den Installer und die Tests); leer, wenn
    // die Adresse leer oder länger als 255 Zeichen ist.
    static std::string VerschluesselAdresse(const char* adresse, const char* passwort);

private:
    std::wstring m_Datei;
    std::vector<unsigned char> m_Adresse;
    std::string m_HostSchluessel;
    std::string m_SchluesselDatei;
    std::string m_OeffentlicheSchluesselDatei;
    std::vector<unsigned char> m_SignaturSchluessel;
    long m_VerbindungSekunden = StandardVerbindungSekunden;
    long m_StillstandSekunden = StandardStillstandSekunden;
    KvStringW m_Meldung;
};
