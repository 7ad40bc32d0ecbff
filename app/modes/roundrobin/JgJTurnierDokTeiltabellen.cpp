// Teiltabellen von Jeder gegen Jeden: Heim, Auswärts, Hin- und Rückrunde aus den fertigen Spielen, die
// vorläufige Tabelle mit den laufenden Spielen obendrauf. Gerechnet wird in Kopien; die Kopien nehmen an
// keinem Spiel des Plans teil, also entscheidet dort kein direkter Vergleich, nur die Zähler.
#include "app/modes/roundrobin/JgJTurnierDok.h"

#include "app/dialogs/Tabellenplatzart.h"
#include "app/shell/views/TabellenFenster.h"

#include "gantrel/window/CFenster.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

namespace {

constexpr wchar_t FensterKlasse[] = L"ZiDezedirAnsicht";
constexpr int FensterX = 600;
constexpr int FensterY = 10;
constexpr int FensterBreite = 680;
constexpr int FensterHoehe = 600;

} // namespace

const wchar_t* JgJTurnierDok::TeiltabellenTitel(Teiltabelle art) {
    switch (art) {
    case Teiltabelle::Heim:
        return L"Heim Tabelle";
    case Teiltabelle::Auswaerts:
        return L"Auswärts Tabelle";
    case Teiltabelle::Hinrunde:
        return L"Hinrunden Tabelle";
    case Teiltabelle::Rueckrunde:
        return L"Rückrunden Tabelle";
    default:
        return L"vorläufige Tabelle";
    }
}

bool JgJTurnierDok::BaueTeiltabelle(Teiltabelle art, TeiltabellenKopie& kopie) {
    const int n = m_D.AnzahlTeilnehmer;
    TeiltabellenKopie k;
    k.Anzahl = n;
    k.Tln.reset(new (std::nothrow) Teilnehmer[n > 0 ? n : 1]);
    k.Reihen.reset(new (std::nothrow) Tabellenreihe[n > 0 ? n : 1]);
    if (!k.Tln || !k.Reihen) {
        MeldeKeinSpeicher();
        return false;
    }
    const bool vorlaeufig = art == Teiltabelle::Vorlaeufig;
    // Die Kopien stehen in der Folge der Haupttabelle: Zeile j zeigt auf die Kopie des Teilnehmers ihrer
    // Zeile, und wer in der Teiltabelle gleich steht, bleibt in der Folge der Haupttabelle (das Ordnen
    // beginnt in der Folge des Kopienfelds). kopieVon[i] ist die Kopie von Teilnehmer i des Dokuments.
    std::vector<int> kopieVon(static_cast<size_t>(n > 0 ? n : 0), -1);
    for (int j = 0; j < n && m_D.Reihen && m_D.Tln; ++j) {
        const Tabellenreihe& r = m_D.Reihen[j];
        Tabellenreihe& c = k.Reihen[j];
        c.Platz = r.Platz;
        c.LogoBox = r.LogoBox;
        c.NameBox = r.NameBox;
        std::copy(std::begin(r.SpaltenBoxen), std::end(r.SpaltenBoxen), std::begin(c.SpaltenBoxen));
        const int i = m_D.IndexVon(r.Tln);
        if (i < 0) continue;
        const Teilnehmer& t = m_D.Tln[i];
        Teilnehmer& kopie = k.Tln[j];
        kopie.Name = t.Name;
        kopie.ImageListName = t.ImageListName;
        kopie.IndexIcon = t.IndexIcon;
        if (vorlaeufig) std::copy(std::begin(t.Zaehler), std::end(t.Zaehler), std::begin(kopie.Zaehler));
        c.Tln = &kopie;
        kopieVon[i] = j;
    }

    const int m = m_D.Modus == ModusHinRueck ? m_D.AnzahlPartien / 2 : m_D.AnzahlPartien;
    int von = 0;
    int bis = m_D.AnzahlPartien;
    if (art == Teiltabelle::Hinrunde) bis = m;
    if (art == Teiltabelle::Rueckrunde) von = m_D.Modus == ModusHinRueck ? m : 0;
    const int ps = m_D.PunkteSieg;
    const int pu = m_D.PunkteUnentschieden;
    int gezaehlt = 0;
    for (int i = von; i < bis && m_D.Partien; ++i) {
        const Partie& p = m_D.Partien[i];
        // Über die Stelle in der Teilnehmerliste, nicht den Namen: Teilnehmer ohne oder mit gleichem Namen
        // sind verschiedene.
        const int h = m_D.IndexVon(p.Heim) < 0 ? -1 : kopieVon[m_D.IndexVon(p.Heim)];
        const int g = m_D.IndexVon(p.Gast) < 0 ? -1 : kopieVon[m_D.IndexVon(p.Gast)];
        if (h < 0 || g < 0) continue;
        if (vorlaeufig ? !p.Laeuft : !p.Fertig) continue;
        ++gezaehlt;
        if (art == Teiltabelle::Heim || art == Teiltabelle::Auswaerts) {
            // Nur eine Seite zählt, aus ihrer Sicht.
            const bool heim = art == Teiltabelle::Heim;
            Teilnehmer& seite = heim ? k.Tln[h] : k.Tln[g];
            const int eigene = heim ? p.ToreHeim : p.ToreGast;
            const int gegen = heim ? p.ToreGast : p.ToreHeim;
            if (m_D.TabellenTyp == 0)
                seite.BucheErgebnis(eigene, gegen, ps, pu);
            else if (m_D.TabellenTyp == 1)
                seite.BucheErgebnisOhneGegentore(eigene, gegen, ps, pu);
        } else {
            Buche(m_D, k.Tln[h], k.Tln[g], p.ToreHeim, p.ToreGast);
        }
    }
    if (!vorlaeufig && gezaehlt == 0) return false;
    // Die Kopien ändern die Tabelle des Plans nicht; nur die vorläufige Tabelle markiert, wie festgelegt.
    // Zählt in der vorläufigen Tabelle nichts (kein fertiges, kein laufendes Spiel), bleibt sie, wie die
    // Haupttabelle dann steht: in der Folge der Teilnehmer auf den Plätzen 1 bis n.
    if (gezaehlt > 0 || m_D.OffenePartien < m_D.AnzahlPartien) OrdneTabelle(k.Reihen.get());
    if (vorlaeufig) SetAenderungsStatus(1);
    kopie = std::move(k);
    return true;
}

TabellenFenster* JgJTurnierDok::ZeigeTeiltabelle(Teiltabelle art) {
    TeiltabellenKopie kopie;
    if (!BaueTeiltabelle(art, kopie)) return nullptr;
    // Geschlossene Fenster von früher gehen jetzt.
    std::erase_if(m_Teiltabellen, [](const std::unique_ptr<TabellenFenster>& t) { return !*t; });
    auto fenster = std::make_unique<TabellenFenster>();
    fenster->SetDokument(this);
    const unsigned long stil = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
                               WS_MAXIMIZEBOX | WS_VISIBLE;
    if (!fenster->Create(FensterKlasse, 0, TeiltabellenTitel(art), stil, FensterX, FensterY, FensterBreite,
                         FensterHoehe, nullptr, nullptr))
        return nullptr;
    fenster->SetClientRange(TabellenFenster::BreiteInhalt, kopie.Anzahl * 50 + 120);
    fenster->UebernehmeDaten(std::move(kopie.Tln), std::move(kopie.Reihen), kopie.Anzahl, m_D.TabellenTyp,
                             m_D.Einheit);
    fenster->InvalidateRect(nullptr, TRUE);
    fenster->UpdateWindow();
    m_Teiltabellen.push_back(std::move(fenster));
    return m_Teiltabellen.back().get();
}

std::vector<TabellenFenster*> JgJTurnierDok::GetOffeneTeiltabellen() const {
    std::vector<TabellenFenster*> offen;
    for (const auto& t : m_Teiltabellen)
        if (*t) offen.push_back(t.get());
    return offen;
}

void JgJTurnierDok::SchliesseTeiltabellen() {
    for (auto& t : m_Teiltabellen)
        if (*t) t->DestroyWindow();
    m_Teiltabellen.clear();
}
