// Die Tabelle der Ligaphase: die eine Rechnung aus den Ergebnissen (ZaehleNeu), die Ordnung nach der Folge
// der Liga (platzierungsfolgen::Liga) und die vorläufige Tabelle mit den laufenden Spielen.
//
// Zähler, Punkte, offene Spiele, die Werte der Gegner und die Folgeplätze folgen jedes Mal neu aus den
// Spielen; keine Operation bucht einzeln hinein oder heraus. Auswärtstore und -siege zählen nur gewertete
// Spiele (fertig, in der vorläufigen Tabelle auch laufend), denn ein wieder geöffnetes Spiel behält seine
// Tore. Den Sieger eines Duells setzt der Schritt, der es entscheidet (CL8SPTurnierDokPlayoff.cpp); die
// Rechnung liest ihn nur.
#include "app/modes/leaguephase/CL8SPTurnierDok.h"

#include "app/shell/views/TabellenFenster.h"

#include "app/shell/standings/Platzierungsfolgen.h"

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

void CL8SPTurnierDok::OrdneTabelle(Tabellenreihe* reihen, Teilnehmer* feld, bool mitLaufenden) const {
    std::vector<rangfolge::Spiel> gewertet;
    for (int t = 0; t < AnzahlSpieltage; ++t)
        for (const Partie& p : m_D.Spieltage[t].Partien) {
            const int h = m_D.IndexVon(p.Heim), g = m_D.IndexVon(p.Gast);
            if (h >= 0 && g >= 0 && (p.Fertig || (mitLaufenden && p.Laeuft)))
                gewertet.push_back({h, g, p.ToreHeim, p.ToreGast});
        }
    // Solange kein Spiel zählt, stehen die Zeilen in der Folge der Teilnehmer auf den Plätzen 1 bis 36.
    if (gewertet.empty()) {
        for (int i = 0; i < AnzahlTeilnehmer; ++i) {
            reihen[i].Tln = &feld[i];
            reihen[i].Platz = i + 1;
        }
        return;
    }
    // Die Werte der Gegner hängen an deren eben gezählten Punkten und Toren.
    std::vector<long long> werte;
    const CL8Daten& d = m_D;
    ZaehleGegner(*this, feld, AnzahlTeilnehmer,
                 [&d](const Partie& p, int seite) { return d.IndexVon(seite == 1 ? p.Heim : p.Gast); }, werte);
    Ordne(reihen, AnzahlTeilnehmer, feld, gewertet, werte);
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
    for (int i = 0; i < AnzahlTeilnehmer; ++i) {
        zeilen[i] = m_D.Reihen[i];
        zeilen[i].Flag = false;
        zeilen[i].Farbe = -1;
        const int k = m_D.IndexVon(m_D.Reihen[i].Tln);
        zeilen[i].Tln = k < 0 ? nullptr : &kopie[k];
    }
    m_D.Zaehle(kopie.get(), true);
    OrdneTabelle(zeilen.get(), kopie.get(), true);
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
    // Ein Sieger braucht beide Teams; kein Sieger (0) leert den Platz. Nennt das Duell keinen von beiden (-1
    // eines nie gespielten, ein Sieger ohne sein Team), behält der Platz seinen Namen.
    for (int i = 0; m_D.Playoff && i < AnzahlDuelle; ++i) {
        const Partie& hin = m_D.Playoff[i];
        KvStringW& name = m_D.Folgeplaetze[AnzahlDuelle + i].Name;
        if (hin.ZweiterIndex == 0)
            name = KvStringW(L"");
        else if (hin.Heim && hin.Gast && (hin.ZweiterIndex == 1 || hin.ZweiterIndex == 2))
            name = (hin.ZweiterIndex == 1 ? hin.Heim : hin.Gast)->Name;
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

bool CL8SPTurnierDok::IstStimmig(const CL8Daten& d) {
    if (!IstLesbar(d)) return false;
    std::unique_ptr<Teilnehmer[]> soll(new (std::nothrow) Teilnehmer[AnzahlTeilnehmer]);
    if (!soll) return false;
    if (AnzahlPartien - d.Zaehle(soll.get(), false) != d.OffenePartien) return false;
    for (int i = 0; i < AnzahlTeilnehmer; ++i)
        if (!std::equal(soll[i].Zaehler, soll[i].Zaehler + TzPunkte + 1, d.Tln[i].Zaehler)) return false;
    return d.OffenePlayoff >= 0 && d.OffenePlayoff <= 2 * AnzahlDuelle;
}

// Die eine Rechnung. Abgeleitet, jedes Mal neu aus den Spielen: Zähler und Punkte aus den fertigen Spielen
// mit zwei Teams, die offenen Spiele der Spieltage und des Playoffs, Folge und Plätze der Tabelle (von der
// Teilnehmerliste aus), die Folgeplätze 1 bis 8 aus den Zeilen und 9 bis 16 aus den Siegern, solange nicht
// von Hand. Daten, gelesen und geschrieben, wie sie stehen, und nur von ihrem Schritt geändert: Spiele mit
// Stand, Marken und Toren, der Sieger eines Duells und wie es entschieden wurde (gesetzt, wenn sein Spiel
// entschieden wird, gelöscht, wenn es wieder aufgeht oder ein Team wechselt), die Folgeplätze von Hand
// (FolgeVonHand), ein Folgeplatz, dessen Duell keinen Sieger nennt, der gespeicherte Reiter, Farben und
// Legende der Plätze.
void CL8SPTurnierDok::ZaehleNeu() {
    if (!m_D.Tln || !m_D.Reihen || !m_D.Spieltage || !m_D.Playoff || !m_D.Folgeplaetze) return;
    m_D.OffenePartien = AnzahlPartien - m_D.Zaehle(m_D.Tln.get(), false);
    m_D.OffenePlayoff = 0;
    for (int i = 0; i < 2 * AnzahlDuelle; ++i)
        if (!m_D.Playoff[i].Fertig) ++m_D.OffenePlayoff;
    OrdneTabelle(m_D.Reihen.get(), m_D.Tln.get(), false);
    AktualisiereFolgeplaetze();
}
