#include "app/modes/icehockeyleague/DELAnsicht.h"

#include "app/modes/icehockeyleague/DELDok.h"
#include "app/shell/views/TabellenBereichAndocken.h"

DELDok* DELAnsicht::Dok() const {
    return dynamic_cast<DELDok*>(GetDokument());
}

Tabellenreihe* DELAnsicht::Reihen() const {
    return Dok() ? Dok()->GetReihen() : nullptr;
}

int DELAnsicht::AnzahlReihen() const {
    return Dok() && Dok()->GetReihen() ? Dok()->GetAnzahlTeams() : 0;
}

int DELAnsicht::NamensIndex(const wchar_t* name) const {
    return Dok() ? Dok()->FindeTeilnehmerIndex(KvStringW(name ? name : L"")) : -1;
}

Teilnehmer* DELAnsicht::TeilnehmerBei(int index) const {
    return Dok() ? Dok()->GetTeamZumZeichnen(index) : nullptr;
}

void DELAnsicht::SortiereDokument() {
    if (DELDok* dok = Dok()) dok->SortiereTabelle();
}

// Auf jedem Weg (Klick daneben, Fokuswechsel, Enter) mit den Namen der Serien.
void DELAnsicht::BenenneUm(Teilnehmer& tln, const KvStringW& name) {
    DELDok* dok = Dok();
    for (int i = 0; dok && i < dok->GetAnzahlTeams(); ++i)
        if (dok->GetTeamZumZeichnen(i) == &tln) dok->BenenneMitPlayoffs(i, name);
}

bool DELAnsicht::KlickGesperrt() {
    DELDok* dok = Dok();
    if (!dok || !dok->GetLiveImport()) return false;
    Melde(NurOhneImport, L"Achtung");
    return true;
}

std::vector<tabellenbild::Zelle> DELAnsicht::Kopf(bool mitSchnitt) {
    std::vector<tabellenbild::Zelle> kopf;
    int x = 340;
    for (const wchar_t* t : {L"SP", L"S", L"OTS", L"PS", L"N", L"OTN", L"PN"}) {
        kopf.push_back({KvStringW(t), x, 45});
        x += 45;
    }
    kopf.push_back({KvStringW(L"Tore"), x, 80});
    kopf.push_back({KvStringW(L"Pkt."), x + 80, 50});
    if (mitSchnitt) kopf.push_back({KvStringW(L"Ø"), 785, 50});
    return kopf;
}

std::vector<tabellenbild::Zelle> DELAnsicht::Werte(const Teilnehmer& t, bool mitSchnitt) {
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
        text.Format(L"%.2f", spiele ? static_cast<double>(static_cast<float>(t.Zaehler[EzPunkte]) /
                                                          static_cast<float>(spiele))
                                    : 0.0);
        werte.push_back({text, 785, 50});
    }
    return werte;
}

namespace {

std::vector<tabellenbild::Zelle> KopfNachTyp(int typ) {
    return typ == 0 || typ == 1 ? DELAnsicht::Kopf(typ == 1) : std::vector<tabellenbild::Zelle>{};
}

std::vector<tabellenbild::Zelle> WerteNachTyp(const Teilnehmer& t, int typ) {
    return DELAnsicht::Werte(t, typ == 1);
}

} // namespace

tabellenbild::Inhalt DELAnsicht::EishockeyInhalt(Tabellenreihe* reihen, int anzahl, int tabellenTyp,
                                            const KvArray<TabPtzLegende>* legende) {
    tabellenbild::Inhalt inhalt;
    inhalt.Reihen = reihen;
    inhalt.Anzahl = anzahl;
    inhalt.TabellenTyp = tabellenTyp;
    inhalt.Legende = legende;
    inhalt.Farbbalken = true;
    inhalt.EigenerKopf = &KopfNachTyp;
    inhalt.EigeneWerte = &WerteNachTyp;
    return inhalt;
}

tabellenbild::Inhalt DELAnsicht::BildInhalt() const {
    DELDok* dok = Dok();
    if (!dok) return {};
    return EishockeyInhalt(Reihen(), AnzahlReihen(), dok->GetTabellenTyp(), &dok->GetLegende());
}

void DELAnsicht::SetzeBereich() {
    DELDok* dok = Dok();
    if (!dok) return;
    SetClientRange(Breite(dok->GetTabellenTyp()),
                   BereichHoehe(dok->GetAnzahlTeams(), static_cast<long>(dok->GetLegende().GetAnzahlElemente())));
}

DELAnsicht* ErzeugeDELAnsicht(TurnierFrame& rahmen, DELDok& dok) {
    OffeneArt& art = rahmen.GetOffeneArt(SlotDEL);
    auto ansicht = LegeAnsichtAn<DELAnsicht>(art);
    if (!ansicht || !DockeTabellenBereichAn(rahmen, *ansicht, dok, DELAnsicht::Breite(dok.GetTabellenTyp())))
        return nullptr;
    ansicht->SetzeBereich();
    DELAnsicht* zeiger = ansicht.get();
    art.Bereich = std::move(ansicht);
    return zeiger;
}
