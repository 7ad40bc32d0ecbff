// Was Ansichten, Dialoge und Importe am Gruppenplan ändern. Eine Operation ändert nur Spiel, Teilnehmer oder
// Einstellung; was daraus für Zähler, Tabellen und offene Spiele folgt, rechnet Geaendert neu. Keine Operation
// braucht eine Ansicht; jede markiert einmal und benachrichtigt.
#include "app/modes/groups/GruppenTurnierDok.h"

#include "app/dialogs/TabellenDialoge.h"
#include "app/dialogs/Tabellenplatzart.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/kinds/PartieStand.h"

#include <vector>

bool GruppenTurnierDok::SetzeErgebnis(Partie* p, int toreHeim, int toreGast, bool fertig, bool laeuft) {
    if (!IstEigenesSpiel(p) || !partiestand::Setze(*p, toreHeim, toreGast, fertig, laeuft,
                                               [this](const KvStringW& grund) { return Verweigere(grund); }))
        return false;
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

// Nur, was sich ändert, geht durch die Regel: derselbe Stand mit denselben Marken ist kein neues Ergebnis.
bool GruppenTurnierDok::VerweigertErgebnis(const Partie* p, int toreHeim, int toreGast, bool fertig,
                                           bool laeuft) {
    if (!IstEigenesSpiel(p)) return false;
    if (laeuft) fertig = false;
    if (p->ToreHeim == toreHeim && p->ToreGast == toreGast && p->Fertig == fertig && p->Laeuft == laeuft)
        return false;
    return Verweigere(eingaberegeln::Stand(toreHeim, toreGast));
}

bool GruppenTurnierDok::TauscheSeiten(Partie* p) {
    // Ein fertiges Spiel zählt weiter, aber mit Heim und Gast getauscht (Auswärtstore, direkter Vergleich).
    return TauscheSeitenVon(IstEigenesSpiel(p) ? p : nullptr, aenderung::Tabelle,
                            [](Partie&, auto&& tausche) { tausche(); });
}

KvArray<Trefferliste>* GruppenTurnierDok::Torliste(Partie* partie) {
    return IstEigenesSpiel(partie) ? &partie->Treffer : nullptr;
}

bool GruppenTurnierDok::BenenneTeilnehmer(Teilnehmer* tln, const KvStringW& name) {
    return m_D.IndexVon(tln) >= 0 && BenenneTeilnehmerUm(*tln, name);
}

bool GruppenTurnierDok::SetzeLogo(Teilnehmer* tln, const KvStringW& liste, int icon) {
    return m_D.IndexVon(tln) >= 0 && SetzeLogoVon(tln, liste, icon);
}

bool GruppenTurnierDok::SetzeAnstoss(Partie* p, const tm& anstoss, bool bekannt) {
    if (!IstEigenesSpiel(p)) return false;
    tm neu{};
    if (bekannt) {
        neu.tm_min = anstoss.tm_min;
        neu.tm_hour = anstoss.tm_hour;
        neu.tm_mday = anstoss.tm_mday;
        neu.tm_mon = anstoss.tm_mon;
        neu.tm_year = anstoss.tm_year;
        neu.tm_wday = anstoss.tm_wday;
    }
    const tm& alt = p->Anstoss;
    if (p->AnstossBekannt == bekannt && alt.tm_min == neu.tm_min && alt.tm_hour == neu.tm_hour &&
        alt.tm_mday == neu.tm_mday && alt.tm_mon == neu.tm_mon && alt.tm_year == neu.tm_year &&
        alt.tm_wday == neu.tm_wday)
        return false;
    p->Anstoss = neu;
    p->AnstossBekannt = bekannt;
    Geaendert(aenderung::Plan);
    return true;
}

bool GruppenTurnierDok::SetzePlatzFarbe(int g, int zeile, int farbe) {
    Tabellenreihe* r = GetTabelle(g);
    if (!r || zeile < 0 || zeile >= m_D.TeilnehmerProGruppe || r[zeile].Farbe == farbe) return false;
    r[zeile].Farbe = farbe;
    Geaendert(aenderung::Legende);
    return true;
}

bool GruppenTurnierDok::SetzeTabellenplaetze(const KvArray<TabPtzLegende>& liste) {
    if (!m_D.Reihen || m_D.AnzahlGruppen <= 0) return false;
    for (int i = 0; i < m_D.AnzahlTeilnehmer; ++i)
        m_D.Reihen[i].Farbe = -1;
    m_D.Legende.DeleteAllElemente();
    for (long long k = 0; k < liste.GetAnzahlElemente(); ++k) {
        const TabPtzLegende& e = liste[k];
        if (e.Platz >= 1 && e.Platz <= m_D.TeilnehmerProGruppe)
            for (int g = 0; g < m_D.AnzahlGruppen; ++g)
                GetTabelle(g)[e.Platz - 1].Farbe = e.Farbe;
        bool bekannt = false;
        for (long long j = 0; j < m_D.Legende.GetAnzahlElemente() && !bekannt; ++j)
            bekannt = m_D.Legende[j].Bezeichnung == e.Bezeichnung;
        if (!bekannt) m_D.Legende.AddElement(e);
    }
    Geaendert(aenderung::Legende | aenderung::Tabelle);
    return true;
}

bool GruppenTurnierDok::BearbeiteTabellenplaetze(HWND besitzer) {
    const Tabellenreihe* erste = GetTabelle(0);
    if (!besitzer || !erste) return false;
    // Die Liste aus den Zeilen der ersten Gruppe; die Zeilen selbst ändert erst die Übernahme.
    std::vector<Tabellenreihe> kopie(erste, erste + m_D.TeilnehmerProGruppe);
    DialogTabellenplatz dialog(IDD_TABELLENPLATZ);
    tabellenplatzart::FuelleListe(kopie.data(), m_D.TeilnehmerProGruppe, m_D.Legende, dialog.Legende);
    // Auch nach "Abbrechen" gilt die Liste: sie hält dann, was vorher galt.
    dialog.DoModal(besitzer);
    return SetzeTabellenplaetze(dialog.Legende);
}
