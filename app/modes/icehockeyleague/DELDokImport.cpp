// Die Textdateien der Eishockey-Liga (UTF-16LE, Felder mit Komma getrennt): der Spielplan, aus dem eine
// ganze Liga entsteht, und die Importe der Spieltage, der Playoff-Spiele und der Ergebnisse. Ein erstes
// Zeichen wird nur überlesen, wenn es die Byte-Order-Mark ist; Zeilen enden mit CR, LF oder CR LF. Die drei
// Importe buchen Zeile für Zeile, eine leere Zeile beendet sie; die erste Zeile, die nicht passt, hält an,
// die Meldung nennt sie, und was davor stand, bleibt gebucht und macht das Dokument geändert. Keine Prüfung
// liest, was gezählt wird (Tabelle, Siege): die Liga zählt einmal am Ende neu.
#include "app/modes/icehockeyleague/DELDok.h"

#include "app/shell/kinds/ImportText.h"
#include "app/shell/records/EingabeRegeln.h"

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

using namespace importtext;

namespace {

// Ein Spielplan für 40 Mannschaften (3120 Spiele) braucht mehr als 64 KB.
constexpr unsigned long MaxSpielplan = 1u << 20;
constexpr unsigned long MaxImport = 512000;

} // namespace

bool DELDok::ErstelleAusCsv(const wchar_t* pfad, const ModusEinstellungen& e) {
    if (VerweigereBestOf(e.BestOfPrePlayoff, e.BestOfPlayoff)) return false;
    KvStringW text;
    if (!LeseImportDatei(pfad, true, MaxSpielplan, text, true)) return false;
    LigaPlan plan;
    const auto tage = [](int n) { return n / 2 ? (2 * n - 2) * n / (n / 2) : 0; };
    if (!LeseLigaPlan(text, 2, MaxTeams, tage, false, plan)) {
        if (plan.Partie > 0 && plan.Zeile == 0)
            MeldeUnbekanntesTeam(plan.Heim, plan.Gast, plan.Partie);
        else
            MeldeImportFehler(plan.Zeile, plan.Grund);
        return false;
    }
    const int n = static_cast<int>(plan.Teams.size());
    Daten neu;
    UebernimmEinstellungen(e, neu);
    LegeTeamsAn(neu, n);
    for (int i = 0; i < n; ++i)
        neu.Teams[i].Name = plan.Teams[i];
    for (size_t t = 0; t < plan.Tage.size() && t < neu.Spieltage.size(); ++t)
        for (const LigaSpiel& s : plan.Tage[t]) {
            DelPartie p;
            p.Heim = &neu.Teams[s.Heim];
            p.Gast = &neu.Teams[s.Gast];
            p.AnstossBekannt = true;
            p.Anstoss = s.Anstoss;
            p.Status = 0;
            if (neu.Spieltage[t].Partien.AddElement(p) < 0) {
                MeldeKeinSpeicher();
                return false;
            }
        }
    return UebernimmNeu(neu);
}

int DELDok::FindeIn(const Daten& d, const KvStringW& name) {
    if (teilnehmername::Beschnitten(name).getCount() == 0) return -1;
    return teilnehmername::Suche(d.Teams.data(), static_cast<int>(d.Teams.size()), name, false);
}

// ---------------------------------------------------------------------------------------------- Importe

namespace {

// Eine Spielzeile mit Namen, die auf die Länge eines Teilnehmernamens gekürzt sind.
bool LeseKurzeSpielzeile(std::wstring_view zeile, Spielzeile& s) {
    if (!LeseSpielzeile(zeile, s)) return false;
    for (KvStringW* name : {&s.Heim, &s.Gast}) *name = eingaberegeln::Name(*name);
    return true;
}

// Eine Paarung der Spieltagsdatei: Spiel k des Spieltags d.
struct SpieltagsPaar {
    int Tag, Spiel, Heim, Gast;
    tm Anstoss;
};

// Ein Spiel der Playoff-Datei: Stufe, Serie und Spiel, dazu die Zeile.
struct PlayoffPaar {
    int Stufe, Serie, Spiel;
    Spielzeile Zeile;
};

// "h:a" eines Ergebnisfelds.
void Paar(std::wstring_view feld, int& heim, int& gast) {
    feld = Trimme(feld, L" ,");
    const size_t doppelpunkt = feld.find(L':');
    heim = Zahl(feld.substr(0, doppelpunkt));
    gast = doppelpunkt == std::wstring_view::npos ? 0 : Zahl(feld.substr(doppelpunkt + 1));
}

bool Gesetzt(std::wstring_view feld) {
    return Trimme(feld, L" ,") == L"true";
}

// Ein Ergebnis einer Zeile: Endstand, drei Drittel, Entscheidung.
struct Ergebniszeile {
    Spielzeile Spiel;
    int Drittel[6] = {};
    int Heim = 0, Gast = 0;
    bool Overtime = false, Penalty = false;
};

// Fehlende Felder bleiben leer oder 0: eine Zeile ohne Namen trifft dann kein Spiel.
void LeseErgebnis(std::wstring_view zeile, bool liga, Ergebniszeile& e) {
    LeseSpielzeile(zeile, e.Spiel);
    // Der Gast ist bis zum vierten Komma: LeseSpielzeile nahm den Rest der Zeile.
    e.Spiel.Gast = TeamName(Feld(zeile, 3));
    e.Spiel.Heim = TeamName(Feld(zeile, 2));
    for (int i = 0; i < 3; ++i)
        Paar(Feld(zeile, 4 + i), e.Drittel[2 * i], e.Drittel[2 * i + 1]);
    Paar(Feld(zeile, 7), e.Heim, e.Gast);
    // Beide Marken gesetzt: das Penaltyschießen entschied.
    e.Penalty = liga && Gesetzt(Feld(zeile, 8));
    e.Overtime = !e.Penalty && Gesetzt(Feld(zeile, liga ? 9 : 8));
}

// Die Tore nach einem Ergebnis: "Treffer,g", g Zeilen Schütze, Stand Heim, Stand Gast, Minute, dann "End"
// (bei g = 0 darf es fehlen). Ohne "Treffer" dahinter gibt es keine; false nur ohne Speicher. ende sagt, ob
// der Block mit "End" schloss; die gelesenen Tore sind auch ohne es geordnet. Ein Tor, dessen Zwischenstand
// der Tordialog nicht annähme, ließe sich speichern, aber nicht wieder öffnen: falsch nennt die Zeile des
// ersten und grund, warum (sonst 0).
bool LeseTore(Leser& l, KvArray<Trefferliste>& tore, bool& ende, int& falsch, KvStringW& grund) {
    ende = true;
    falsch = 0;
    if (!l.Folgende() || !Enthaelt(l.Folgende()->Text, L"Treffer")) return true;
    l.Nimm();
    const int g = Ziffern(Feld(l.Text(), 1));
    for (int i = 0; i < g && l.Folgende(); ++i) {
        l.Nimm();
        // Die Torzeilen der Liga tragen keine Marken; was dort steht, zählt nicht.
        Trefferliste tor = LeseTorzeile(l.Text());
        tor.Eigentor = tor.Elfmeter = tor.Nachspielzeit = false;
        if (!falsch) {
            grund = eingaberegeln::Stand(tor.StandHeim, tor.StandGast);
            if (grund.getCount()) falsch = l.Nummer();
        }
        if (tore.AddElement(tor) < 0) return l.OhneSpeicher();
    }
    if (g > 0)
        ende = l.Nimm() && Enthaelt(l.Text(), L"End");
    else if (l.Folgende() && Enthaelt(l.Folgende()->Text, L"End"))
        l.Nimm();
    // Einmal je Block geordnet.
    Trefferliste::SortiereNachStand(tore);
    Trefferliste::SetzeSeitenNachStand(tore);
    return true;
}

// Ein Ergebnis mit seinen Toren und dem Spiel, das es trifft: eine Partie der Liga oder ein Serienspiel.
struct LigaErgebnis {
    Ergebniszeile Zeile;
    KvArray<Trefferliste> Tore;
    DelPartie* Partie = nullptr;
    SatzPartien* Spiel = nullptr;
    Satz* Serie = nullptr;
    int Stufe = -1;
    bool OhneEnde = false; // der Torblock schloss nicht mit "End": nur die Tore zählen
};

// Ein Spiel der Spieltage nach Anstoß (Jahr bis Minute), Heim und Gast, wie FindePartieZeit es sucht.
using Ligaschluessel = std::tuple<int, int, int, int, int, std::wstring, std::wstring>;

Ligaschluessel Schluessel(const tm& anstoss, const KvStringW& heim, const KvStringW& gast) {
    const auto text = [](const KvStringW& n) { return std::wstring(n.getData() ? n.getData() : L""); };
    return {anstoss.tm_year, anstoss.tm_mon, anstoss.tm_mday, anstoss.tm_hour,
            anstoss.tm_min,  text(heim),     text(gast)};
}

} // namespace

// ---------------------------------------------------------------- Spieltage

// Anstöße und Paarungen: "Spieltag d" wählt den Tag, jede Spielzeile danach das nächste Spiel darin. Ein
// Spiel, das es nicht gibt, eine leere Seite oder eine fremde Mannschaft hält an.
class DELDok::SpieltagImport {
public:
    using Satz = SpieltagsPaar;
    static constexpr Buchung Weise = Buchung::Zeilenweise;
    static constexpr bool LeereZeileEndet = true;
    static constexpr bool ZaehltJeZeile = false;
    explicit SpieltagImport(DELDok& dok) : m_Dok(dok) {}

    static bool Kopf(Leser& l);
    bool Lies(Leser& l, std::vector<SpieltagsPaar>& paare);
    bool Buche(std::vector<SpieltagsPaar>& paare);

private:
    DELDok& m_Dok;
    int m_Tag = -1;
    int m_Spiel = 0;
};

bool DELDok::SpieltagImport::Kopf(Leser& l) {
    const Zeile* erste = l.Folgende();
    return erste && Enthaelt(erste->Text, L"Spieltag") ? true
                                                        : l.Falsch(1, L"die erste Zeile nennt keinen Spieltag.");
}

bool DELDok::SpieltagImport::Lies(Leser& l, std::vector<SpieltagsPaar>& paare) {
    if (Enthaelt(l.Text(), L"Spieltag")) {
        m_Tag = Ziffern(l.Text()) - 1;
        m_Spiel = 0;
        return true;
    }
    if (!m_Dok.Partie(m_Tag, m_Spiel) || m_Spiel >= m_Dok.m_D.SpieleProTag)
        return l.Falsch(L"diesen Spieltag oder dieses Spiel gibt es nicht.");
    Spielzeile s;
    const int heim = LeseKurzeSpielzeile(l.Text(), s) ? m_Dok.FindeTeilnehmer(s.Heim) : -1;
    const int gast = heim >= 0 ? m_Dok.FindeTeilnehmer(s.Gast) : -1;
    if (gast < 0) return l.Falsch(L"Datum, Zeit, Heim und Gast einer Mannschaft der Liga erwartet.");
    const KvStringW seiten = eingaberegeln::Seiten(&m_Dok.m_D.Teams[heim], &m_Dok.m_D.Teams[gast]);
    if (seiten.getCount()) return l.Falsch(seiten.getData());
    paare.push_back({m_Tag, m_Spiel++, heim, gast, s.Anstoss()});
    return true;
}

// Ein fertiges oder laufendes Spiel behält alles; seine Zeile zählt trotzdem.
bool DELDok::SpieltagImport::Buche(std::vector<SpieltagsPaar>& paare) {
    bool geaendert = false;
    for (const SpieltagsPaar& paar : paare) {
        DelPartie* p = m_Dok.Partie(paar.Tag, paar.Spiel);
        if (!p || p->Fertig || p->Laeuft) continue;
        p->Heim = &m_Dok.m_D.Teams[paar.Heim];
        p->Gast = &m_Dok.m_D.Teams[paar.Gast];
        p->AnstossBekannt = true;
        p->Anstoss = paar.Anstoss;
        p->ToreHeim = p->ToreGast = 0;
        p->Overtime = p->Penalty = false;
        p->Treffer.DeleteAllElemente();
        geaendert = true;
    }
    if (geaendert) m_Dok.Geaendert(aenderung::Plan);
    return true;
}

bool DELDok::ImportiereSpieltag(const wchar_t* pfad) {
    SpieltagImport imp(*this);
    return Importiere(pfad, {MaxImport, false, true}, Schritte(imp));
}

// ---------------------------------------------------------------- Playoff-Spiele

// Marken wählen Stufe ("PrePlayoff" bis "Finale"), Spiel ("Spiel Nr.") und Serie ("Partie Nr."); eine
// Spielzeile besetzt das gewählte Spiel. Ein Spiel, das es nicht gibt, oder eine Zeile ohne Datum, Zeit oder
// Namen hält an; ein fertiges oder laufendes Spiel bleibt, wie es ist.
class DELDok::PlayoffImport {
public:
    using Satz = PlayoffPaar;
    static constexpr Buchung Weise = Buchung::Zeilenweise;
    static constexpr bool LeereZeileEndet = true;
    static constexpr bool ZaehltJeZeile = false;
    explicit PlayoffImport(DELDok& dok) : m_Dok(dok) {}

    bool Lies(Leser& l, std::vector<PlayoffPaar>& paare);
    bool Buche(std::vector<PlayoffPaar>& paare);

private:
    // Nimmt eine Marke; false, wenn die Zeile keine ist.
    bool LiesMarke(std::wstring_view zeile);

    DELDok& m_Dok;
    int m_Stufe = -1;
    int m_Serie = 0;
    int m_Spiel = 0;
};

bool DELDok::PlayoffImport::LiesMarke(std::wstring_view zeile) {
    constexpr const wchar_t* Marken[] = {L"PrePlayoff", L"Viertelfinale", L"Halbfinale", L"Finale"};
    for (int m = 0; m < AnzahlStufen; ++m)
        if (Enthaelt(zeile, Marken[m])) {
            m_Stufe = m;
            return true;
        }
    if (Enthaelt(zeile, L"Spiel Nr.")) {
        m_Spiel = Ziffern(zeile) - 1;
        return true;
    }
    if (Enthaelt(zeile, L"Partie Nr.")) {
        m_Serie = Ziffern(zeile) - 1;
        return true;
    }
    return false;
}

bool DELDok::PlayoffImport::Lies(Leser& l, std::vector<PlayoffPaar>& paare) {
    const std::wstring_view zeile = l.Text();
    if (LiesMarke(zeile)) return true;
    ::Satz* serie = nullptr;
    const SatzPartien* spiel = m_Dok.Serienspiel(m_Stufe, m_Serie, m_Spiel, serie);
    if (!spiel) return l.Falsch(L"diese Stufe, Serie oder dieses Spiel gibt es nicht.");
    Spielzeile s;
    if (!LeseKurzeSpielzeile(zeile, s)) return l.Falsch(L"Datum, Zeit, Heim und Gast erwartet.");
    if (spiel->SatzFertig || spiel->SatzLaeuft) return true;
    // Spiel 0 besetzt eine leere Seite der Serie; auch die Serie darf danach keine Mannschaft gegen sich
    // selbst führen. Die Zeilen davor sind schon gebucht.
    const KvStringW team1 = m_Spiel == 0 && !serie->Team1.getCount() ? s.Heim : serie->Team1;
    const KvStringW team2 = m_Spiel == 0 && !serie->Team2.getCount() ? s.Gast : serie->Team2;
    KvStringW seiten = eingaberegeln::SeitenNamen(s.Heim, s.Gast);
    if (!seiten.getCount()) seiten = eingaberegeln::SeitenNamen(team1, team2);
    if (seiten.getCount()) return l.Falsch(seiten.getData());
    paare.push_back({m_Stufe, m_Serie, m_Spiel, s});
    return true;
}

bool DELDok::PlayoffImport::Buche(std::vector<PlayoffPaar>& paare) {
    for (const PlayoffPaar& paar : paare) {
        ::Satz* serie = nullptr;
        SatzPartien* spiel = m_Dok.Serienspiel(paar.Stufe, paar.Serie, paar.Spiel, serie);
        if (!spiel) continue;
        const Spielzeile& s = paar.Zeile;
        spiel->Heim = s.Heim;
        spiel->Gast = s.Gast;
        spiel->AnstossBekannt = true;
        spiel->Anstoss = s.Anstoss();
        spiel->Aktiv = true;
        spiel->PunkteHeim = spiel->PunkteGast = 0;
        spiel->Overtime = spiel->Penalty = false;
        spiel->Treffer.DeleteAllElemente();
        if (paar.Spiel == 0 && serie->Team1.getCount() == 0) serie->Team1 = s.Heim;
        if (paar.Spiel == 0 && serie->Team2.getCount() == 0) serie->Team2 = s.Gast;
    }
    if (!paare.empty()) m_Dok.Geaendert(aenderung::Plan);
    return true;
}

bool DELDok::ImportierePlayoffPartien(const wchar_t* pfad) {
    PlayoffImport imp(*this);
    return !m_D.Stufen.empty() && Importiere(pfad, {MaxImport, false, true}, Schritte(imp));
}

// ---------------------------------------------------------------- Ergebnisse

// "Liga" oder "Playoff" in der ersten Zeile, dann je Spiel eine Ergebniszeile und wahlweise seine Tore. Eine
// Zeile, deren Spiel es nicht gibt (auch eine kurze ohne Namen), wird übersprungen; nur ihre "Treffer"-Zeile
// geht mit, die Torzeilen danach treffen als Ergebniszeilen kein Spiel. Ein Stand, den der Dialog nicht
// annähme, hält an; ein Torblock ohne "End" gibt dem Spiel nur seine Tore und beendet den Import mit Meldung.
class DELDok::ErgebnisImport {
public:
    using Satz = LigaErgebnis;
    static constexpr Buchung Weise = Buchung::Zeilenweise;
    static constexpr bool LeereZeileEndet = true;
    static constexpr bool ZaehltJeZeile = false;
    static constexpr const wchar_t* TextOhneEnde = L"die Tore enden nicht mit \"End\".";
    explicit ErgebnisImport(DELDok& dok) : m_Dok(dok) {}

    bool Kopf(Leser& l);
    bool Lies(Leser& l, std::vector<LigaErgebnis>& ergebnisse);
    bool Buche(std::vector<LigaErgebnis>& ergebnisse);
    // Die Zeile, an der ein Torblock ohne "End" den Import beendete; 0, wenn keiner.
    int ZeileOhneEnde() const { return m_OhneEnde; }

private:
    // Nimmt das Spiel den Stand? Sonst hält der Import an seiner Zeile.
    bool PruefeStand(Leser& l, int zeile, const LigaErgebnis& e);
    void BucheEins(const LigaErgebnis& e);
    // Das Spiel der Spieltage wie FindePartieZeit, über ein Verzeichnis, das der Import einmal baut.
    DelPartie* FindeLigaspiel(const Spielzeile& s);

    DELDok& m_Dok;
    bool m_Liga = false;
    int m_OhneEnde = 0;
    bool m_MitVerzeichnis = false;
    std::map<Ligaschluessel, DelPartie*> m_Verzeichnis;
};

bool DELDok::ErgebnisImport::Kopf(Leser& l) {
    const std::wstring_view art = l.Nimm() ? Trimme(l.Text(), L"\r ,") : std::wstring_view();
    m_Liga = art == L"Liga";
    return m_Liga || art == L"Playoff" ? true
                                       : l.Falsch(1, L"die erste Zeile ist weder \"Liga\" noch \"Playoff\".");
}

DelPartie* DELDok::ErgebnisImport::FindeLigaspiel(const Spielzeile& s) {
    if (!m_MitVerzeichnis) {
        m_MitVerzeichnis = true;
        // Das erste Spiel eines Schlüssels zählt, wie bei der Suche durch die Spieltage.
        for (DELSpieltage& tag : m_Dok.m_D.Spieltage)
            for (long long m = 0; m < tag.Partien.GetAnzahlElemente(); ++m) {
                DelPartie& p = tag.Partien[m];
                if (p.Heim && p.Gast)
                    m_Verzeichnis.emplace(Schluessel(p.Anstoss, p.Heim->Name, p.Gast->Name), &p);
            }
    }
    const auto treffer = m_Verzeichnis.find(Schluessel(s.Anstoss(), s.Heim, s.Gast));
    return treffer == m_Verzeichnis.end() ? nullptr : treffer->second;
}

bool DELDok::ErgebnisImport::Lies(Leser& l, std::vector<LigaErgebnis>& ergebnisse) {
    LigaErgebnis e;
    Ergebniszeile& z = e.Zeile;
    const int zeile = l.Nummer();
    LeseErgebnis(l.Text(), m_Liga, z);
    if (z.Spiel.Heim.getCount() && z.Spiel.Gast.getCount()) {
        if (m_Liga)
            e.Partie = FindeLigaspiel(z.Spiel);
        else
            e.Spiel =
                m_Dok.FindePlayoffSpielZeit(z.Spiel.Anstoss(), z.Spiel.Heim, z.Spiel.Gast, e.Serie, e.Stufe);
    }
    if (!e.Partie && !e.Spiel) {
        if (l.Folgende() && Enthaelt(l.Folgende()->Text, L"Treffer")) l.Nimm();
        return true;
    }
    bool ende = true;
    int falsch = 0;
    KvStringW grund;
    if (!LeseTore(l, e.Tore, ende, falsch, grund)) return false;
    if (falsch) return l.Falsch(falsch, grund.getData());
    if (!ende) {
        m_OhneEnde = l.Nummer();
        e.OhneEnde = true;
        if (e.Tore.GetAnzahlElemente()) ergebnisse.push_back(std::move(e));
        return l.Beende();
    }
    if (!PruefeStand(l, zeile, e)) return false;
    ergebnisse.push_back(std::move(e));
    return true;
}

bool DELDok::ErgebnisImport::PruefeStand(Leser& l, int zeile, const LigaErgebnis& e) {
    const Ergebniszeile& z = e.Zeile;
    const KvStringW stand = eingaberegeln::Stand(z.Heim, z.Gast);
    if (stand.getCount()) return l.Falsch(zeile, stand.getData());
    if (e.Spiel && z.Heim == z.Gast) return l.Falsch(zeile, L"ein Playoff-Spiel braucht einen Sieger.");
    if (e.Spiel && (!teilnehmername::Beschnitten(e.Spiel->Heim).getCount() ||
                    !teilnehmername::Beschnitten(e.Spiel->Gast).getCount()))
        return l.Falsch(zeile, L"ein Playoff-Spiel ohne Mannschaften nimmt kein Ergebnis.");
    return true;
}

// Eine Zeile für ein schon fertiges Spiel ersetzt dessen Ergebnis; gezählt wird danach alles neu.
void DELDok::ErgebnisImport::BucheEins(const LigaErgebnis& e) {
    const Ergebniszeile& z = e.Zeile;
    if (e.Tore.GetAnzahlElemente() && m_Dok.GetUmgebung())
        for (long long i = 0; i < e.Tore.GetAnzahlElemente(); ++i)
            m_Dok.GetUmgebung()->LegeTrefferAn(e.Tore[i].Torschuetze);
    KvArray<Trefferliste>& tore = e.Partie ? e.Partie->Treffer : e.Spiel->Treffer;
    if (e.Tore.GetAnzahlElemente()) tore = e.Tore;
    // Ohne "End" bleibt das alte Ergebnis.
    if (e.OhneEnde) return;
    const DelEntscheidung art = z.Penalty    ? DelEntscheidung::Penalty
                                : z.Overtime ? DelEntscheidung::Overtime
                                             : DelEntscheidung::Regulaer;
    if (!e.Partie) {
        for (int i = 0; i < 6; ++i)
            e.Spiel->Drittel[i] = z.Drittel[i];
        m_Dok.TrageSerienspielEin(e.Stufe, *e.Serie, *e.Spiel, z.Heim, z.Gast, art);
        return;
    }
    DelPartie& p = *e.Partie;
    p.ToreHeim = z.Heim;
    p.ToreGast = z.Gast;
    p.Fertig = true;
    p.Laeuft = false;
    p.Overtime = art == DelEntscheidung::Overtime;
    p.Penalty = art == DelEntscheidung::Penalty;
    for (int i = 0; i < 6; ++i)
        p.Drittel[i] = z.Drittel[i];
    DelPartie::SetzeEntscheidung(z.Heim, z.Gast, p.Overtime, p.Penalty, p.Drittel);
}

bool DELDok::ErgebnisImport::Buche(std::vector<LigaErgebnis>& ergebnisse) {
    for (const LigaErgebnis& e : ergebnisse)
        BucheEins(e);
    if (!ergebnisse.empty()) m_Dok.Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool DELDok::ImportiereErgebnisse(const wchar_t* pfad) {
    ErgebnisImport imp(*this);
    const bool gut = Importiere(pfad, {MaxImport, false, true}, Schritte(imp));
    if (imp.ZeileOhneEnde()) MeldeImportFehler(imp.ZeileOhneEnde(), ErgebnisImport::TextOhneEnde, true);
    return gut;
}
