// UpdateInstaller: ein heruntergeladener Installer, der erst nach der Prüfung seiner Signatur startet. Die
// Datei wird zum Prüfen geöffnet und nur zum Lesen geteilt: bis zum Start kann niemand sie ändern,
// umbenennen oder löschen, geprüft wird also genau das, was startet. Die Signatur ist ECDSA über P-256
// und SHA-256 (DER, wie "openssl dgst -sha256 -sign" sie schreibt), der Schlüssel kommt aus den
// Einstellungen. Eine Datei, die nicht besteht, wird gelöscht und nie gestartet.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvHandleHalter.h"
#include "gantrel/base/KvStringW.h"

#include <vector>

class UpdateInstaller {
public:
    UpdateInstaller() = default;
    ~UpdateInstaller();
    UpdateInstaller(const UpdateInstaller&) = delete;
    UpdateInstaller& operator=(const UpdateInstaller&) = delete;

    // Öffnet und prüft die Datei; true nur, wenn die Signatur mit dem Schlüssel stimmt. Sonst ist die
    // Datei gelöscht (auch bei fehlender Signatur oder fehlendem Schlüssel).
    bool Pruefe(const KvStringW& pfad, const std::vector<unsigned char>& signatur,
                const std::vector<unsigned char>& schluessel);
    bool Geprueft() const { return !m_Datei.IstLeer(); }

    // Startet den geprüften Installer als neuen Prozess in eigener Prozessgruppe, ohne Befehlszeile und ohne
    // geerbte Handles, und lässt die Datei danach los. warten: bis zu seinem Ende warten (ohne Grenze, das
    // Fenster zeichnet dabei weiter); exitCode bekommt dann seinen Rückgabewert. false: nicht geprüft oder
    // nicht gestartet.
    bool Starte(bool warten, DWORD* exitCode = nullptr);

    // Ein DER-Schlüssel des vereinbarten Typs (öffentlicher ECDSA-Schlüssel über P-256).
    static bool SchluesselBrauchbar(const std::vector<unsigned char>& schluessel);
    // Prüft nur die Signatur über Daten mit einem DER-Schlüssel; für Schlüssel und Signaturen aus den
    // Einstellungen und vom Server.
    static bool SignaturStimmt(const unsigned char hash[32], const std::vector<unsigned char>& signatur,
                               const std::vector<unsigned char>& schluessel);

private:
    bool HashDerDatei(unsigned char hash[32]);
    void Verwirf();

    KvDateiHalter m_Datei;
    KvStringW m_Pfad;
};
