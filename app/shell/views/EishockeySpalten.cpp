/*
 * Builds the header and value cells of an ice hockey table from x 340 rightwards and hands them to
 * the table drawing as function pointers inside an Inhalt. Kopf and Werte each step through the x
 * positions on their own, so a column moved or widened in one must change in the other too. Table
 * type 1 switches on the average column; the group variants take the same cells and then shift or
 * narrow them.
 */
#include "app/shell/views/EishockeySpalten.h"

std::vector<tabellenbild::Zelle> eishockeyspalten::Kopf(bool mitSchnitt) {
    std::vector<tabellenbild::Zelle> kopf;
    int x = 340;
    for (const wchar_t* t : {L"SP", L"S", L"OTS", L"PS", L"N", L"OTN", L"PN"}) {
        kopf.push_back({KvStringW(t), x, 45});
        x += 45;
    }
    // After seven columns of 45, x is 340 + 315 = 655. "Tore" therefore covers 655 to 735 and
    // "Pkt." 735 to 785, which is where the fixed position of "Ø" begins.
    kopf.push_back({KvStringW(L"Tore"), x, 80});
    kopf.push_back({KvStringW(L"Pkt."), x + 80, 50});
    if (mitSchnitt) kopf.push_back({KvStringW(L"Ø"), 785, 50});
    return kopf;
}

std::vector<tabellenbild::Zelle> eishockeyspalten::Werte(const Teilnehmer& t, bool mitSchnitt) {
    std::vector<tabellenbild::Zelle> werte;
    int x = 340;
    KvStringW text;
    for (int z : {EzSpiele, EzSiegeRegulaer, EzSiegeOvertime, EzSiegePenalty, EzNiederlagenRegulaer,
                  EzNiederlagenOvertime, EzNiederlagenPenalty}) {
        text.Format(L"%d", t.Zaehler[z]);
        werte.push_back({text, x, 45});
        x += 45;
    }
    text.Format(L"%d:%d", t.Zaehler[EzToreFuer], t.Zaehler[EzToreGegen]);
    werte.push_back({text, x, 80});
    text.Format(L"%d", t.Zaehler[EzPunkte]);
    werte.push_back({text, x + 80, 50});
    if (mitSchnitt) {
        const int spiele = t.Zaehler[EzSpiele];
        // A team without games shows 0.00 instead of dividing by zero; 7 points from 3 games show
        // 2.33.
        text.Format(L"%.2f", spiele ? static_cast<double>(static_cast<float>(t.Zaehler[EzPunkte]) /
                                                          static_cast<float>(spiele))
                                    : 0.0);
        werte.push_back({text, 785, 50});
    }
    return werte;
}

namespace {

std::vector<tabellenbild::Zelle> KopfNachTyp(int typ) {
    return typ == 0 || typ == 1 ? eishockeyspalten::Kopf(typ == 1) : std::vector<tabellenbild::Zelle>{};
}

std::vector<tabellenbild::Zelle> WerteNachTyp(const Teilnehmer& t, int typ) {
    return eishockeyspalten::Werte(t, typ == 1);
}

// In den Gruppen stehen die Spaltentitel 5 Pixel weiter links, die sieben Zähler in schmaleren Zellen.
std::vector<tabellenbild::Zelle> GruppenKopf(int typ) {
    std::vector<tabellenbild::Zelle> kopf = eishockeyspalten::Kopf(typ == 1);
    for (tabellenbild::Zelle& z : kopf) z.Links -= 5;
    return kopf;
}

std::vector<tabellenbild::Zelle> GruppenWerte(const Teilnehmer& t, int typ) {
    std::vector<tabellenbild::Zelle> werte = eishockeyspalten::Werte(t, typ == 1);
    // Links stays as it is, so the counters keep their pitch of 45 with gaps of 10 between them.
    // Goals, points and average follow from index 7 and keep their widths.
    for (size_t i = 0; i < werte.size() && i < 7; ++i) werte[i].Breite = 35;
    return werte;
}

const tabellenbild::GruppenForm Gruppenform{305, 140, &GruppenKopf, &GruppenWerte};

} // namespace

tabellenbild::Inhalt eishockeyspalten::Inhalt(Tabellenreihe* reihen, int anzahl, int tabellenTyp,
                                              const KvArray<TabPtzLegende>* legende) {
    tabellenbild::Inhalt inhalt;
    inhalt.Reihen = reihen;
    inhalt.Anzahl = anzahl;
    inhalt.TabellenTyp = tabellenTyp;
    inhalt.Legende = legende;
    inhalt.Farbbalken = true;
    inhalt.EigenerKopf = &KopfNachTyp;
    inhalt.EigeneWerte = &WerteNachTyp;
    // Gruppenform has static storage, so this pointer stays valid after the Inhalt is returned.
    inhalt.Gruppenform = &Gruppenform;
    return inhalt;
}
