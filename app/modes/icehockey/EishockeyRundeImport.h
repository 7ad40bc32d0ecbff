// Der Import der Paarungen einer späteren Eishockey-Runde (EishockeyRundeImport.cpp): "Runde,N", dann die
// Paarungen, danach die Anstöße ihrer Rückspiele. Das Dokument gibt sich in seinem Import; gebucht wird über
// seine Spiele als eine Änderung.
#pragma once

#include "app/shell/kinds/ImportText.h"

#include "gantrel/base/KvStringW.h"

#include <functional>
#include <vector>

class EishockeyRundenDok;
struct Teilnehmer;

// Die Paarungen enden an der ersten Zeile, die keine ist; was davor stand, wird gebucht. Nur eine Mannschaft
// gegen sich selbst sagt, wo es aufhörte.
class EishockeyRundeImport {
public:
    // Eine Zeile der Rundendatei: eine Paarung (mit ihren Teilnehmern) oder der Anstoß eines Rückspiels.
    struct Zeile {
        bool Rueckspiel = false;
        importtext::Spielzeile Spiel;
        const Teilnehmer* Heim = nullptr;
        const Teilnehmer* Gast = nullptr;
    };
    using Satz = Zeile;
    // Wie das Dokument meldet: Text, Titel, Knöpfe.
    using Meldung = std::function<int(const wchar_t*, const wchar_t*, unsigned)>;
    // Die Runde wird einmal geleert und dann aus den Zeilen bis zur ersten, die keine Paarung ist, gefüllt:
    // die Zeilen davor gelten, wie zeilenweise gebucht; nur ein falscher Kopf ändert nichts.
    static constexpr importtext::Buchung Weise = importtext::Buchung::GanzeDatei;
    static constexpr bool LeereZeileEndet = true;

    EishockeyRundeImport(EishockeyRundenDok& dok, Meldung melde) : m_Dok(dok), m_Melde(std::move(melde)) {}

    // "Runde,N" für eine Runde nach der ersten.
    bool Kopf(importtext::Leser& l);
    // Erst die Paarungen, dann die Anstöße ihrer Rückspiele.
    bool Lies(importtext::Leser& l, std::vector<Zeile>& zeilen);
    bool Buche(std::vector<Zeile>& zeilen);
    // Nach der Buchung: warum die Paarungen früher endeten.
    bool MeldeHalt();

private:
    // Die Paarung der Zeile: beide Namen Teilnehmer, zwei verschiedene; sonst enden die Paarungen.
    bool PruefePaarung(importtext::Leser& l, Zeile& z);
    // Die Runde fängt leer an.
    void LeereRunde();
    // Das Rückspiel einer schon gebuchten Paarung bekommt seinen Anstoß.
    void BucheRueckspiel(const Zeile& z);

    EishockeyRundenDok& m_Dok;
    const Meldung m_Melde;
    int m_Runde = -1;
    int m_Paare = 0, m_Rueck = 0;
    int m_GelesenHin = 0, m_GelesenRueck = 0;
    KvStringW m_Halt;
};
