// Die Tabelle der Eishockey-Liga: gezählt und geordnet wird mit den Regeln aller Eishockeyarten
// (EishockeyTabelle), mit den Punktwerten, dem Tabellentyp und der Wahl des Dokuments, nach jeder Änderung
// von null (ZaehleNeu). Dazu die Teiltabellen (Heim, Auswärts, vorläufig) in eigenen Fenstern.
#include "app/modes/icehockeyleague/DELDok.h"

#include "app/dialogs/TabellenDialoge.h"
#include "app/dialogs/Tabellenplatzart.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/standings/EishockeyTabelle.h"
#include "app/shell/views/EishockeySpalten.h"
#include "app/shell/views/TabellenFenster.h"

#include <algorithm>
#include <vector>

void DELDok::ZaehleNeu() {
    std::vector<const KvArray<DelPartie>*> listen;
    int gebucht = 0;
    for (const DELSpieltage& tag : m_D.Spieltage) {
        listen.push_back(&tag.Partien);
        for (long long m = 0; m < tag.Partien.GetAnzahlElemente(); ++m) {
            const DelPartie& p = tag.Partien[m];
            if (p.Fertig && p.Heim && p.Gast) ++gebucht;
        }
    }
    eishockeytabelle::ZaehleNeu(m_D.Teams.data(), GetAnzahlTeams(), listen, {m_D.Punkte, m_D.PunkteRemis},
                                m_D.TabellenTyp <= 1);
    // Ein fertiges Spiel mit leerer Seite (eine Datei 01.00.00 nannte eine unbekannte Mannschaft) zählt für
    // niemanden und bleibt offen; ein Spiel einer Mannschaft gegen sich selbst zählt ihr zweimal.
    m_D.Offen = m_D.Gesamt - gebucht;
    for (PlayoffRunde& r : m_D.Stufen)
        ZaehleStufeNeu(r);
    Ordne(gebucht);
}

long long DELDok::PunkteJeSpiel(const Teilnehmer& t) {
    return eishockeytabelle::PunkteJeSpiel(t);
}

void DELDok::Ordne(int gebucht) {
    // Die Zeilen folgen allein aus der Teilnehmerliste: auch eine Datei, deren Zeile keine oder eine doppelte
    // Mannschaft nannte (01.00.00), zeigt danach jede Mannschaft in einer Zeile. Solange kein Spiel zählt,
    // stehen sie in ihrer Folge auf den Plätzen 1 bis n, wie die neue Liga sie anlegt.
    for (size_t i = 0; i < m_D.Reihen.size() && i < m_D.Teams.size(); ++i) {
        m_D.Reihen[i].Tln = &m_D.Teams[i];
        if (gebucht == 0) m_D.Reihen[i].Platz = static_cast<int>(i) + 1;
    }
    if (gebucht == 0) return;
    eishockeytabelle::Ordne(m_D.Reihen.data(), static_cast<int>(m_D.Reihen.size()), m_D.Teams.data(),
                            GetAnzahlTeams(), m_D.Spieltage, {m_D.Punkte, m_D.PunkteRemis}, m_D.TabellenTyp,
                            m_D.Folge);
}

// ---------------------------------------------------------------------------------------------- Teiltabellen

namespace {

// Die Spalten der Fenster: ohne "Ø", gleich welcher Tabellentyp.
std::vector<tabellenbild::Zelle> KopfOhneSchnitt(int /*typ*/) {
    return eishockeyspalten::Kopf(false);
}

std::vector<tabellenbild::Zelle> WerteOhneSchnitt(const Teilnehmer& t, int /*typ*/) {
    return eishockeyspalten::Werte(t, false);
}

} // namespace

bool DELDok::BaueTeiltabelle(DelTeiltabelle art, DelTabellenKopie& kopie) const {
    using eishockeytabelle::Teil;
    const Teil teil = art == DelTeiltabelle::Heim        ? Teil::Heim
                      : art == DelTeiltabelle::Auswaerts ? Teil::Auswaerts
                                                         : Teil::Vorlaeufig;
    // Ein Tabellentyp über 1 führt keine Tabelle und bucht nichts.
    const eishockeytabelle::Tabellenstand stand{m_D.Teams,
                                                m_D.Reihen,
                                                m_D.Spieltage,
                                                {m_D.Punkte, m_D.PunkteRemis},
                                                m_D.TabellenTyp <= 1,
                                                eishockeytabelle::FolgeLiga(m_D.TabellenTyp, m_D.Folge)};
    eishockeytabelle::TabellenKopie k;
    if (!eishockeytabelle::BaueTeiltabelle(teil, stand, k)) return false;
    kopie.Tln = std::move(k.Tln);
    kopie.Reihen = std::move(k.Reihen);
    kopie.Anzahl = k.Anzahl;
    return true;
}

TabellenFenster* DELDok::ZeigeTeiltabelle(DelTeiltabelle art) {
    DelTabellenKopie kopie;
    if (!BaueTeiltabelle(art, kopie)) return nullptr;
    const bool vorlaeufig = art == DelTeiltabelle::Vorlaeufig;
    const wchar_t* titel = vorlaeufig ? L"vorläufige Tabelle"
                           : art == DelTeiltabelle::Heim ? L"Heim Tabelle"
                                                         : L"Auswärts Tabelle";
    const TabellenFenster::Rahmen rahmen{titel, 600, 10, vorlaeufig ? 810 : 680, 600, vorlaeufig ? 790 : 630};
    return TabellenFenster::Oeffne(m_Teiltabellen, this, rahmen, std::move(kopie.Tln), std::move(kopie.Reihen),
                              kopie.Anzahl, 0, &KopfOhneSchnitt, &WerteOhneSchnitt);
}

std::vector<TabellenFenster*> DELDok::GetOffeneTeiltabellen() const {
    return TabellenFenster::Offene(m_Teiltabellen);
}

void DELDok::SchliesseTeiltabellen() {
    TabellenFenster::SchliesseAlle(m_Teiltabellen);
}

bool DELDok::SetzeTabellenplaetze(const KvArray<TabPtzLegende>& liste) {
    if (m_D.Reihen.empty()) return false;
    // Ein Platz, der nicht mehr in der Liste steht, verliert seine Farbe.
    for (Tabellenreihe& r : m_D.Reihen) r.Farbe = -1;
    tabellenplatzart::UebernehmeListe(liste, m_D.Reihen.data(), GetAnzahlTeams(), m_D.Legende);
    Geaendert(aenderung::Tabelle | aenderung::Legende);
    return true;
}

bool DELDok::BearbeiteTabellenplaetze(HWND besitzer) {
    if (!besitzer || m_D.Reihen.empty()) return false;
    // Die Liste aus einer Kopie der Zeilen; die Zeilen selbst ändert erst die Übernahme. Auch nach "Abbrechen"
    // gilt die Liste: sie hält dann, was vorher galt.
    std::vector<Tabellenreihe> kopie(m_D.Reihen);
    DialogTabellenplatz dialog(IDD_TABELLENPLATZ);
    tabellenplatzart::FuelleListe(kopie.data(), GetAnzahlTeams(), m_D.Legende, dialog.Legende);
    dialog.DoModal(besitzer);
    return SetzeTabellenplaetze(dialog.Legende);
}
