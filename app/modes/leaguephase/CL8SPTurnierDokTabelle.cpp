// Die Tabelle der Ligaphase: Ergebnisse buchen und zurücknehmen, Punkte aus Siegen und Remis, die Ordnung
// nach der Folge der Liga (platzierungsfolgen::Liga) und die vorläufige Tabelle mit den laufenden Spielen.
//
// Die Punkte folgen immer aus Siegen und Remis mit den gültigen Punktwerten, für jeden Tabellentyp: so nimmt
// eine Rücknahme nach geänderten Punktwerten genau heraus, was gebucht ist. Auswärtstore und -siege zählen nur
// gewertete Spiele (fertig, in der vorläufigen Tabelle auch laufend), denn ein wieder geöffnetes Spiel behält
// seine Tore.
#include "app/modes/leaguephase/CL8SPTurnierDok.h"

#include "app/shell/views/TabellenFenster.h"

#include "app/shell/kinds/TurnierDateiTeile.h"
#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/records/ZaehlerNeu.h"
#include "app/shell/standings/Platzierungsfolgen.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {

using platzierungsfolgen::LigaSpalten;

// Die Gegner eines Teilnehmers: je Spieltag sein Spiel (erst als Heim, dann als Gast), wenn beide Seiten
// besetzt sind. wer(partie, seite) gibt den Index des Teilnehmers einer Seite im Feld der Ordnung oder -1.
template <class Wer>
void ZaehleGegner(const CL8SPTurnierDok& dok, const Teilnehmer* feld, int n, Wer wer, std::vector<long long>& werte) {
    werte.assign(static_cast<size_t>(n) * LigaSpalten, 0);
    for (int t = 0; t < CL8SPTurnierDok::AnzahlSpieltage; ++t)
        for (int i = 0; i < n; ++i) {
            const Partie* spiel = nullptr;
            for (int seite : {1, 2}) {
                for (int k = 0; !spiel && k < CL8SPTurnierDok::PartienProTag; ++k) {
                    const Partie* p = dok.GetPartie(t, k);
                    if (wer(*p, seite) == i) spiel = p;
                }
            }
            if (!spiel || !spiel->Heim || !spiel->Gast) continue;
            const int gegner = wer(*spiel, 1) == i ? wer(*spiel, 2) : wer(*spiel, 1);
            if (gegner < 0) continue;
            const int* z = feld[gegner].Zaehler;
            long long* w = &werte[static_cast<size_t>(i) * LigaSpalten];
            w[platzierungsfolgen::GegnerPunkte] += z[TzPunkte];
            w[platzierungsfolgen::GegnerDifferenz] += z[TzDifferenz];
            w[platzierungsfolgen::GegnerTore] += z[TzToreFuer];
        }
}

void Ordne(Tabellenreihe* reihen, int n, const Teilnehmer* feld, const std::vector<rangfolge::Spiel>& spiele,
           const std::vector<long long>& werte) {
    rangfolge::Grundlage g;
    g.feld = feld;
    g.anzahl = CL8SPTurnierDok::AnzahlTeilnehmer;
    g.spiele = spiele;
    g.maxDuelle = 0;
    g.werte = werte;
    g.spalten = LigaSpalten;
    rangfolge::Ordne(reihen, n, platzierungsfolgen::Liga, g);
}

} // namespace

void CL8SPTurnierDok::Buche(const Daten& d, Teilnehmer& heim, Teilnehmer& gast, int toreHeim, int toreGast,
                            int richtung) {
    heim.BucheErgebnis(toreHeim, toreGast, d.PunkteSieg, d.PunkteUnentschieden, richtung);
    gast.BucheErgebnis(toreGast, toreHeim, d.PunkteSieg, d.PunkteUnentschieden, richtung);
    for (Teilnehmer* t : {&heim, &gast})
        t->Zaehler[TzPunkte] = t->Zaehler[TzSiege] * d.PunkteSieg + t->Zaehler[TzUnentschieden] * d.PunkteUnentschieden;
}

void CL8SPTurnierDok::TrageErgebnisEin(Partie* p, int toreHeim, int toreGast) {
    if (!IstSpieltagsSpiel(p) || !p->Heim || !p->Gast) return;
    Buche(m_D, *p->Heim, *p->Gast, toreHeim, toreGast, 1);
    --m_D.OffenePartien;
}

void CL8SPTurnierDok::NimmErgebnisZurueck(Partie* p) {
    if (!IstSpieltagsSpiel(p)) return;
    const bool gebucht = p->Fertig && p->Heim && p->Gast;
    p->Fertig = false;
    p->Laeuft = false;
    if (!gebucht) return;
    Buche(m_D, *p->Heim, *p->Gast, p->ToreHeim, p->ToreGast, -1);
    ++m_D.OffenePartien;
}

void CL8SPTurnierDok::BerechnePunkteNeu() {
    if (!m_D.Tln) return;
    for (int i = 0; i < AnzahlTeilnehmer; ++i) {
        int* z = m_D.Tln[i].Zaehler;
        z[TzPunkte] = z[TzSiege] * m_D.PunkteSieg + z[TzUnentschieden] * m_D.PunkteUnentschieden;
    }
}

void CL8SPTurnierDok::SortiereTabelle(Tabellenreihe* reihen) {
    if (!m_D.Tln || !m_D.Reihen) return;
    if (!reihen) reihen = m_D.Reihen.get();
    std::vector<rangfolge::Spiel> fertig;
    for (int t = 0; t < AnzahlSpieltage; ++t)
        for (const Partie& p : m_D.Spieltage[t].Partien)
            if (p.Fertig && p.Heim && p.Gast)
                fertig.push_back({m_D.IndexVon(p.Heim), m_D.IndexVon(p.Gast), p.ToreHeim, p.ToreGast});
    std::vector<long long> werte;
    const Daten& d = m_D;
    ZaehleGegner(*this, m_D.Tln.get(), AnzahlTeilnehmer,
                 [&d](const Partie& p, int seite) { return d.IndexVon(seite == 1 ? p.Heim : p.Gast); }, werte);
    Ordne(reihen, AnzahlTeilnehmer, m_D.Tln.get(), fertig, werte);
    if (reihen == m_D.Reihen.get()) AktualisiereFolgeplaetze();
}

bool CL8SPTurnierDok::VorlaeufigeTabelle(std::unique_ptr<Teilnehmer[]>& tln,
                                        std::unique_ptr<Tabellenreihe[]>& reihen) const {
    if (!m_D.Tln || !m_D.Reihen) return false;
    std::unique_ptr<Teilnehmer[]> kopie(new (std::nothrow) Teilnehmer[AnzahlTeilnehmer]);
    std::unique_ptr<Tabellenreihe[]> zeilen(new (std::nothrow) Tabellenreihe[AnzahlTeilnehmer]);
    if (!kopie || !zeilen) return false;
    for (int i = 0; i < AnzahlTeilnehmer; ++i) {
        kopie[i] = m_D.Tln[i];
        kopie[i].Flag = false;
    }
    // Die Kopie steht am Index ihres Teilnehmers: beim Namen fänden leere Namen alle dieselbe.
    auto kopieVon = [this](const Teilnehmer* t) { return m_D.IndexVon(t); };
    for (int i = 0; i < AnzahlTeilnehmer; ++i) {
        zeilen[i] = m_D.Reihen[i];
        zeilen[i].Flag = false;
        zeilen[i].Farbe = -1;
        const int k = kopieVon(m_D.Reihen[i].Tln);
        zeilen[i].Tln = k < 0 ? nullptr : &kopie[k];
    }
    std::vector<rangfolge::Spiel> gewertet;
    for (int t = 0; t < AnzahlSpieltage; ++t)
        for (const Partie& p : m_D.Spieltage[t].Partien) {
            if (!p.Heim || !p.Gast || !(p.Fertig || p.Laeuft)) continue;
            const int h = kopieVon(p.Heim), g = kopieVon(p.Gast);
            if (h < 0 || g < 0) continue;
            gewertet.push_back({h, g, p.ToreHeim, p.ToreGast});
            if (p.Laeuft && !p.Fertig) Buche(m_D, kopie[h], kopie[g], p.ToreHeim, p.ToreGast, 1);
        }
    std::vector<long long> werte;
    ZaehleGegner(*this, kopie.get(), AnzahlTeilnehmer,
                 [&](const Partie& p, int seite) { return kopieVon(seite == 1 ? p.Heim : p.Gast); }, werte);
    Ordne(zeilen.get(), AnzahlTeilnehmer, kopie.get(), gewertet, werte);
    tln = std::move(kopie);
    reihen = std::move(zeilen);
    return true;
}

TabellenFenster* CL8SPTurnierDok::ZeigeVorlaeufigeTabelle() {
    std::unique_ptr<Teilnehmer[]> tln;
    std::unique_ptr<Tabellenreihe[]> reihen;
    if (!VorlaeufigeTabelle(tln, reihen)) return nullptr;
    // Geschlossene Fenster von früher gehen jetzt.
    std::erase_if(m_Tabellen, [](const std::unique_ptr<TabellenFenster>& t) { return !*t; });
    std::unique_ptr<TabellenFenster> fenster(new (std::nothrow) TabellenFenster);
    if (!fenster) return nullptr;
    fenster->SetDokument(this);
    if (!fenster->Create(L"ZiDezedirAnsicht", WS_EX_TOPMOST, L"vorläufige Tabelle",
                         WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600, 10, 810, 600, nullptr, nullptr))
        return nullptr;
    fenster->SetClientRange(790, AnzahlTeilnehmer * 50 + 120);
    // Alle acht Zähler bei jedem Tabellentyp, wie in der angedockten Tabelle.
    fenster->UebernehmeDaten(std::move(tln), std::move(reihen), AnzahlTeilnehmer, 0, m_D.Einheit);
    fenster->InvalidateRect(nullptr, TRUE);
    fenster->UpdateWindow();
    m_Tabellen.push_back(std::move(fenster));
    return m_Tabellen.back().get();
}

std::vector<TabellenFenster*> CL8SPTurnierDok::GetOffeneTabellen() const {
    std::vector<TabellenFenster*> offen;
    for (const auto& t : m_Tabellen)
        if (*t) offen.push_back(t.get());
    return offen;
}

void CL8SPTurnierDok::AktualisiereFolgeplaetze() {
    if (!m_D.Folgeplaetze || !m_D.Reihen || m_D.FolgeVonHand) return;
    for (int i = 0; i < AnzahlDuelle; ++i) {
        const Teilnehmer* t = m_D.Reihen[i].Tln;
        m_D.Folgeplaetze[i].Name = t ? t->Name : KvStringW(L"");
    }
    for (int i = 0; m_D.Playoff && i < AnzahlDuelle; ++i) {
        const Partie& hin = m_D.Playoff[i];
        // Ein Sieger braucht beide Teams; ein leeres Duell hat keinen.
        const Teilnehmer* sieger = nullptr;
        if (hin.Heim && hin.Gast)
            sieger = hin.ZweiterIndex == 1 ? hin.Heim : hin.ZweiterIndex == 2 ? hin.Gast : nullptr;
        m_D.Folgeplaetze[AnzahlDuelle + i].Name = sieger ? sieger->Name : KvStringW(L"");
    }
}

void CL8SPTurnierDok::LegeTabelleAus() {
    if (!m_D.Reihen) return;
    for (int i = 0; i < AnzahlTeilnehmer; ++i) {
        Tabellenreihe& r = m_D.Reihen[i];
        const float y = 80.0f + 25.0f * static_cast<float>(i);
        r.LogoBox = Gdiplus::RectF(10, y, 24, 24);
        r.NameBox = Gdiplus::RectF(35, y, 210, 24);
        for (int k = 0; k < Tabellenreihe::AnzahlSpalten; ++k)
            r.SpaltenBoxen[k] = Gdiplus::RectF(246.0f + 41.0f * static_cast<float>(k), y, 40, 24);
    }
    m_D.BereichBreite = 630;
    m_D.BereichHoehe =
        AnzahlTeilnehmer * 50 + static_cast<int>(m_D.Legende.GetAnzahlElemente()) * 30 + 80;
}

bool CL8SPTurnierDok::IstLesbar(const Daten& d) {
    if (!d.Tln || !d.Reihen || !d.Spieltage || !d.Playoff || !d.Folgeplaetze) return false;
    if (!turnierdatei::JedeZeileEinTeilnehmer(d.Reihen.get(), d.Tln.get(), AnzahlTeilnehmer)) return false;
    // Ein Stand außerhalb 0 bis 999 lässt die Zähler überlaufen; so einen nimmt keine Eingabe an.
    auto verweist = [&d](const Partie& p) {
        return (!p.Heim || d.IndexVon(p.Heim) >= 0) && (!p.Gast || d.IndexVon(p.Gast) >= 0) &&
               (!p.Heim || p.Heim != p.Gast) && eingaberegeln::Stand(p.ToreHeim, p.ToreGast).getCount() == 0;
    };
    for (int t = 0; t < AnzahlSpieltage; ++t)
        for (const Partie& p : d.Spieltage[t].Partien)
            if (!verweist(p)) return false;
    for (int i = 0; i < 2 * AnzahlDuelle; ++i)
        if (!verweist(d.Playoff[i])) return false;
    return true;
}

bool CL8SPTurnierDok::IstStimmig(const Daten& d) {
    if (!IstLesbar(d)) return false;
    std::unique_ptr<Teilnehmer[]> soll(new (std::nothrow) Teilnehmer[AnzahlTeilnehmer]);
    if (!soll) return false;
    int offen = AnzahlPartien;
    for (int t = 0; t < AnzahlSpieltage; ++t) {
        for (const Partie& p : d.Spieltage[t].Partien) {
            const int h = d.IndexVon(p.Heim), g = d.IndexVon(p.Gast);
            if (p.Fertig && p.Laeuft) return false;
            if (!p.Fertig || h < 0 || g < 0) continue;
            Buche(d, soll[h], soll[g], p.ToreHeim, p.ToreGast, 1);
            --offen;
        }
    }
    if (offen != d.OffenePartien) return false;
    // Die Punkte nicht: sie folgen beim Öffnen aus Siegen und Remis.
    for (int i = 0; i < AnzahlTeilnehmer; ++i)
        if (!std::equal(soll[i].Zaehler, soll[i].Zaehler + TzPunkte, d.Tln[i].Zaehler)) return false;
    return d.OffenePlayoff >= 0 && d.OffenePlayoff <= 2 * AnzahlDuelle;
}

void CL8SPTurnierDok::ZaehleNeu() {
    const ZaehlerNeu zaehler(m_D.Tln.get(), AnzahlTeilnehmer);
    m_D.OffenePartien = AnzahlPartien;
    for (int t = 0; t < AnzahlSpieltage; ++t) {
        for (Partie& p : m_D.Spieltage[t].Partien) {
            if (!p.Fertig) continue;
            p.Laeuft = false;
            if (!p.Heim || !p.Gast) continue;
            Buche(m_D, *p.Heim, *p.Gast, p.ToreHeim, p.ToreGast, 1);
            --m_D.OffenePartien;
        }
    }
    m_D.OffenePlayoff = 0;
    for (int i = 0; i < 2 * AnzahlDuelle; ++i)
        if (!m_D.Playoff[i].Fertig) ++m_D.OffenePlayoff;
}
