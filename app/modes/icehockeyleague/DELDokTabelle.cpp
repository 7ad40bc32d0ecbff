// Die Tabelle der Eishockey-Liga: gebucht und geordnet wird mit den Regeln aller Eishockeyarten
// (EishockeyTabelle), mit den Punktwerten, dem Tabellentyp und der Wahl des Dokuments. Dazu die Teiltabellen
// (Heim, Auswärts, vorläufig) in eigenen Fenstern.
#include "app/modes/icehockeyleague/DELDok.h"

#include "app/modes/icehockeyleague/DELAnsicht.h"
#include "app/dialogs/TabellenDialoge.h"
#include "app/modes/roundrobin/JgjTabelle.h"
#include "app/modes/roundrobin/Tabellenplatzart.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/standings/EishockeyTabelle.h"

#include <algorithm>

void DELDok::Buche(const DelPartie& p, int richtung) {
    // Ein Tabellentyp, der keine Tabelle führt, bucht nichts.
    if (m_D.TabellenTyp > 1) return;
    eishockeytabelle::Buche(p, {m_D.Punkte, m_D.PunkteRemis}, richtung);
}

long long DELDok::PunkteJeSpiel(const Teilnehmer& t) {
    return eishockeytabelle::PunkteJeSpiel(t);
}

void DELDok::Ordne() {
    eishockeytabelle::Ordne(m_D.Reihen.data(), static_cast<int>(m_D.Reihen.size()), m_D.Teams.data(),
                            GetAnzahlTeams(), m_D.Spieltage, {m_D.Punkte, m_D.PunkteRemis}, m_D.TabellenTyp,
                            m_D.Folge);
}

// ---------------------------------------------------------------------------------------------- Teiltabellen

namespace {

// Die Spalten der Fenster: ohne "Ø", gleich welcher Tabellentyp.
std::vector<jgjbild::Zelle> KopfOhneSchnitt(int /*typ*/) {
    return DELAnsicht::Kopf(false);
}

std::vector<jgjbild::Zelle> WerteOhneSchnitt(const Teilnehmer& t, int /*typ*/) {
    return DELAnsicht::Werte(t, false);
}

} // namespace

bool DELDok::BaueTeiltabelle(DelTeiltabelle art, DelTabellenKopie& kopie) const {
    const int n = GetAnzahlTeams();
    if (n <= 0 || m_D.Reihen.size() != static_cast<size_t>(n)) return false;
    std::unique_ptr<Teilnehmer[]> tln(new (std::nothrow) Teilnehmer[n]);
    std::unique_ptr<Tabellenreihe[]> reihen(new (std::nothrow) Tabellenreihe[n]);
    if (!tln || !reihen) return false;
    const bool vorlaeufig = art == DelTeiltabelle::Vorlaeufig;
    for (int i = 0; i < n; ++i) {
        if (vorlaeufig) {
            tln[i] = m_D.Teams[i];
        } else {
            tln[i].Name = m_D.Teams[i].Name;
            tln[i].ImageListName = m_D.Teams[i].ImageListName;
            tln[i].IndexIcon = m_D.Teams[i].IndexIcon;
        }
        reihen[i] = m_D.Reihen[i];
        const int index = m_D.Reihen[i].Tln ? FindeTeilnehmerIndex(m_D.Reihen[i].Tln->Name) : -1;
        reihen[i].Tln = index >= 0 ? &tln[index] : nullptr;
    }
    // Die Spiele auf die Kopien umgestellt, für die Zähler und den direkten Vergleich.
    std::vector<DELSpieltage> tage(m_D.Spieltage.size());
    Teilnehmer niemand;
    int gezaehlt = 0;
    const eishockeytabelle::Wertung wertung{m_D.Punkte, m_D.PunkteRemis};
    for (size_t d = 0; d < m_D.Spieltage.size(); ++d) {
        const DELSpieltage& tag = m_D.Spieltage[d];
        for (long long m = 0; m < tag.Partien.GetAnzahlElemente(); ++m) {
            const DelPartie& p = tag.Partien[m];
            const int h = p.Heim ? FindeTeilnehmerIndex(p.Heim->Name) : -1;
            const int g = p.Gast ? FindeTeilnehmerIndex(p.Gast->Name) : -1;
            if (h < 0 || g < 0) continue;
            DelPartie k;
            k.Heim = &tln[h];
            k.Gast = &tln[g];
            k.ToreHeim = p.ToreHeim;
            k.ToreGast = p.ToreGast;
            k.Fertig = p.Fertig || (vorlaeufig && p.Laeuft);
            k.Overtime = p.Fertig && p.Overtime;
            k.Penalty = p.Fertig && p.Penalty;
            if (k.Fertig && tage[d].Partien.AddElement(k) < 0) return false;
            // Die Kopien tragen schon alles Fertige; vorläufig kommt nur das Laufende dazu.
            if (vorlaeufig ? !p.Laeuft || p.Fertig : !p.Fertig) continue;
            if (m_D.TabellenTyp > 1) continue;
            if (art == DelTeiltabelle::Heim) k.Gast = &niemand;
            if (art == DelTeiltabelle::Auswaerts) k.Heim = &niemand;
            eishockeytabelle::Buche(k, wertung, 1);
            ++gezaehlt;
        }
    }
    if (!vorlaeufig && gezaehlt == 0) return false;
    eishockeytabelle::Ordne(reihen.get(), n, tln.get(), n, tage, wertung, m_D.TabellenTyp, m_D.Folge);
    kopie.Tln = std::move(tln);
    kopie.Reihen = std::move(reihen);
    kopie.Anzahl = n;
    return true;
}

JgjTabelle* DELDok::ZeigeTeiltabelle(DelTeiltabelle art) {
    DelTabellenKopie kopie;
    if (!BaueTeiltabelle(art, kopie)) return nullptr;
    // Geschlossene Fenster von früher gehen jetzt.
    std::erase_if(m_Teiltabellen, [](const std::unique_ptr<JgjTabelle>& t) { return !*t; });
    std::unique_ptr<JgjTabelle> fenster(new (std::nothrow) JgjTabelle);
    if (!fenster) return nullptr;
    fenster->SetDokument(this);
    const bool vorlaeufig = art == DelTeiltabelle::Vorlaeufig;
    const wchar_t* titel = vorlaeufig ? L"vorläufige Tabelle"
                           : art == DelTeiltabelle::Heim ? L"Heim Tabelle"
                                                         : L"Auswärts Tabelle";
    if (!fenster->Create(L"ZiDezedirAnsicht", 0, titel, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600, 10,
                         vorlaeufig ? 810 : 680, 600, nullptr, nullptr))
        return nullptr;
    fenster->SetClientRange(vorlaeufig ? 790 : 630, kopie.Anzahl * 50 + 120);
    fenster->UebernehmeDaten(std::move(kopie.Tln), std::move(kopie.Reihen), kopie.Anzahl, 0, KvStringW(L""));
    fenster->SetzeSpalten(&KopfOhneSchnitt, &WerteOhneSchnitt);
    fenster->InvalidateRect(nullptr, TRUE);
    fenster->UpdateWindow();
    m_Teiltabellen.push_back(std::move(fenster));
    return m_Teiltabellen.back().get();
}

std::vector<JgjTabelle*> DELDok::GetOffeneTeiltabellen() const {
    std::vector<JgjTabelle*> offen;
    for (const auto& t : m_Teiltabellen)
        if (*t) offen.push_back(t.get());
    return offen;
}

void DELDok::SchliesseTeiltabellen() {
    for (auto& t : m_Teiltabellen)
        if (*t && ::IsWindow(*t)) t->DestroyWindow();
    m_Teiltabellen.clear();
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
