// Eine Umgebung für Turnierdokumente in Tests: Einstellungen zum Vorgeben, Meldungen und Dialoge werden
// mitgeschrieben und mit vorgegebenen Antworten beendet, ohne ein Fenster zu zeigen. Nur für Tests unter
// tests/app (bindet den Programmkern ein).
#pragma once

#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/shell/kinds/TurnierUmgebung.h"

#include <deque>
#include <string>
#include <vector>

namespace kvtest {

class TestUmgebung : public TurnierUmgebung, public JgJNamenFrage {
public:
    struct Gemeldet {
        std::wstring text;
        std::wstring titel;
        unsigned typ;
    };
    struct SpeicherFrage {
        std::wstring titel;
        std::wstring vorschlag;
    };

    ModusEinstellungen Einstellungen;
    std::vector<Gemeldet> Meldungen;
    // Antworten auf die nächsten Meldungen; ohne Vorgabe IDNO bei Ja/Nein, sonst IDOK.
    std::deque<int> Antworten;
    std::vector<SpeicherFrage> SpeicherFragen;
    // Antwort des Speichern-Dialogs; leer: abgebrochen.
    std::wstring SpeicherPfad;
    // Antwort des Teilnehmerdialogs; Abbruch, wenn TeilnehmerAbbruch gesetzt ist.
    std::vector<std::wstring> TeilnehmerNamen;
    bool TeilnehmerAbbruch = false;
    int TeilnehmerFragen = 0;
    std::vector<std::wstring> Torschuetzen;
    // Antwort des Dialogs "Liga wählen"; ohne Ligapfad abgebrochen.
    OpenligaLigaWahl Liga;
    int LigaFragen = 0;

    const ModusEinstellungen& GetEinstellungen() override { return Einstellungen; }

    int Meldung(const wchar_t* text, const wchar_t* titel, unsigned typ) override {
        Meldungen.push_back({text ? text : L"", titel ? titel : L"", typ});
        if (!Antworten.empty()) {
            const int a = Antworten.front();
            Antworten.pop_front();
            return a;
        }
        return (typ & 0xF) == MB_YESNO ? IDNO : IDOK;
    }

    bool FrageSpeicherPfad(const TurnierDateiTyp& /*typ*/, const wchar_t* titel, const wchar_t* vorschlag,
                           KvStringW& pfad) override {
        SpeicherFragen.push_back({titel ? titel : L"", vorschlag ? vorschlag : L""});
        if (SpeicherPfad.empty()) return false;
        pfad = SpeicherPfad.c_str();
        return true;
    }

    bool FrageTeilnehmerNamen(HWND /*besitzer*/, KvArray<KvStringW>& namen) override {
        ++TeilnehmerFragen;
        if (TeilnehmerAbbruch) return false;
        for (const std::wstring& n : TeilnehmerNamen) namen.AddElement(KvStringW(n.c_str()));
        return true;
    }

    void LegeTrefferAn(const KvStringW& name) override {
        Torschuetzen.push_back(name.getData() ? name.getData() : L"");
    }

    bool WaehleOpenligaLiga(OpenligaLigaWahl& wahl, HWND /*besitzer*/) override {
        ++LigaFragen;
        if (Liga.LigaPfad.getCount() == 0) return false;
        wahl = Liga;
        return true;
    }

    // Leer, wenn genau eine Meldung teil enthält (ohne teil: wenn keine kam); sonst, was kam.
    std::wstring AbweichungVonMeldung(const wchar_t* teil) const {
        const bool passt = teil ? Meldungen.size() == 1 && Meldungen[0].text.find(teil) != std::wstring::npos
                                : Meldungen.empty();
        if (passt) return L"";
        std::wstring was = L"erwartet: " + std::wstring(teil ? teil : L"keine Meldung") + L"; gekommen:";
        for (const Gemeldet& m : Meldungen) was += L" [" + m.text + L"]";
        return was;
    }

    // Titel der Meldungen, mit "|" verbunden.
    std::wstring Titel() const {
        std::wstring t;
        for (const Gemeldet& m : Meldungen) t += (t.empty() ? L"" : L"|") + m.titel;
        return t;
    }
};

} // namespace kvtest
