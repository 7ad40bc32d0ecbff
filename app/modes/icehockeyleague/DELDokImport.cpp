// Die Textdateien der Eishockey-Liga (UTF-16LE, Felder mit Komma getrennt): der Spielplan, aus dem eine
// ganze Liga entsteht, und die Importe der Spieltage, der Playoff-Spiele und der Ergebnisse. Ein erstes
// Zeichen wird nur überlesen, wenn es die Byte-Order-Mark ist; Zeilen enden mit CR, LF oder CR LF. Jeder
// Import sagt, an welcher Zeile er aufhörte, und was er übernahm, macht das Dokument geändert.
#include "app/modes/icehockeyleague/DELDok.h"

#include "app/shell/kinds/ImportText.h"
#include "app/shell/records/EingabeRegeln.h"

#include <string_view>
#include <utility>

using namespace importtext;

namespace {

// Ein Spielplan für 40 Mannschaften (3120 Spiele) braucht mehr als 64 KB.
constexpr unsigned long MaxSpielplan = 1u << 20;
constexpr unsigned long MaxImport = 512000;

} // namespace

bool DELDok::ErstelleAusCsv(const wchar_t* pfad, const ModusEinstellungen& e) {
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

void DELDok::MeldeImportStopp(int zeile, const wchar_t* grund) {
    KvStringW text;
    text.Format(L"Der Import endete in Zeile %d: %s\nWas davor stand, wurde übernommen.", zeile, grund);
    Melde(text, L"Fehler Import", MB_OK | MB_ICONERROR);
}

namespace {

// Eine Spielzeile mit Namen, die auf die Länge eines Teilnehmernamens gekürzt sind.
bool LeseKurzeSpielzeile(std::wstring_view zeile, Spielzeile& s) {
    if (!LeseSpielzeile(zeile, s)) return false;
    for (KvStringW* name : {&s.Heim, &s.Gast})
        if (name->getCount() > Teilnehmer::MaxNamensLaenge) *name = name->left(Teilnehmer::MaxNamensLaenge);
    return true;
}

} // namespace

bool DELDok::ImportiereSpieltag(const wchar_t* pfad) {
    KvStringW text;
    if (!LeseImportDatei(pfad, false, MaxImport, text, true)) return false;
    const std::vector<std::wstring_view> zeilen = AlleZeilen(text);
    if (zeilen.empty() || !Enthaelt(zeilen[0], L"Spieltag")) {
        MeldeImportFehler(1, L"die erste Zeile nennt keinen Spieltag.");
        return false;
    }
    bool geaendert = false;
    int d = -1;
    int k = 0;
    for (size_t z = 0; z < zeilen.size() && !LeereZeile(zeilen[z]); ++z) {
        if (Enthaelt(zeilen[z], L"Spieltag")) {
            d = Ziffern(zeilen[z]) - 1;
            k = 0;
            continue;
        }
        Spielzeile s;
        const int zeile = static_cast<int>(z) + 1;
        DelPartie* p = Partie(d, k);
        if (!p || k >= m_D.SpieleProTag) {
            MeldeImportStopp(zeile, L"diesen Spieltag oder dieses Spiel gibt es nicht.");
            break;
        }
        const int heim = LeseKurzeSpielzeile(zeilen[z], s) ? FindeTeilnehmer(s.Heim) : -1;
        const int gast = heim >= 0 ? FindeTeilnehmer(s.Gast) : -1;
        if (gast < 0) {
            MeldeImportStopp(zeile, L"Datum, Zeit, Heim und Gast einer Mannschaft der Liga erwartet.");
            break;
        }
        const KvStringW seiten = eingaberegeln::Seiten(&m_D.Teams[heim], &m_D.Teams[gast]);
        if (seiten.getCount()) {
            MeldeImportStopp(zeile, seiten.getData());
            break;
        }
        if (!p->Fertig && !p->Laeuft) {
            p->Heim = &m_D.Teams[heim];
            p->Gast = &m_D.Teams[gast];
            p->AnstossBekannt = true;
            p->Anstoss = s.Anstoss();
            p->ToreHeim = p->ToreGast = 0;
            p->Overtime = p->Penalty = false;
            p->Treffer.DeleteAllElemente();
            geaendert = true;
        }
        ++k;
    }
    if (geaendert) Geaendert(aenderung::Plan);
    return true;
}

bool DELDok::ImportierePlayoffPartien(const wchar_t* pfad) {
    if (m_D.Stufen.empty()) return false;
    KvStringW text;
    if (!LeseImportDatei(pfad, false, MaxImport, text, true)) return false;
    const std::vector<std::wstring_view> zeilen = AlleZeilen(text);
    constexpr const wchar_t* Marken[] = {L"PrePlayoff", L"Viertelfinale", L"Halbfinale", L"Finale"};
    bool geaendert = false;
    int stufe = -1;
    int serieNr = 0;
    int spielNr = 0;
    for (size_t z = 0; z < zeilen.size() && !LeereZeile(zeilen[z]); ++z) {
        const std::wstring_view zeile = zeilen[z];
        int marke = -1;
        for (int m = 0; m < AnzahlStufen && marke < 0; ++m)
            if (Enthaelt(zeile, Marken[m])) marke = m;
        if (marke >= 0) {
            stufe = marke;
            continue;
        }
        if (Enthaelt(zeile, L"Spiel Nr.")) {
            spielNr = Ziffern(zeile) - 1;
            continue;
        }
        if (Enthaelt(zeile, L"Partie Nr.")) {
            serieNr = Ziffern(zeile) - 1;
            continue;
        }
        Satz* serie = nullptr;
        SatzPartien* spiel = Serienspiel(stufe, serieNr, spielNr, serie);
        Spielzeile s;
        if (!spiel) {
            MeldeImportStopp(static_cast<int>(z) + 1, L"diese Stufe, Serie oder dieses Spiel gibt es nicht.");
            break;
        }
        if (!LeseKurzeSpielzeile(zeile, s)) {
            MeldeImportStopp(static_cast<int>(z) + 1, L"Datum, Zeit, Heim und Gast erwartet.");
            break;
        }
        if (spiel->SatzFertig || spiel->SatzLaeuft) continue;
        // Auch die Serie darf danach keine Mannschaft gegen sich selbst führen.
        const KvStringW team1 = spielNr == 0 && !serie->Team1.getCount() ? s.Heim : serie->Team1;
        const KvStringW team2 = spielNr == 0 && !serie->Team2.getCount() ? s.Gast : serie->Team2;
        KvStringW seiten = eingaberegeln::SeitenNamen(s.Heim, s.Gast);
        if (!seiten.getCount()) seiten = eingaberegeln::SeitenNamen(team1, team2);
        if (seiten.getCount()) {
            MeldeImportStopp(static_cast<int>(z) + 1, seiten.getData());
            break;
        }
        spiel->Heim = s.Heim;
        spiel->Gast = s.Gast;
        spiel->AnstossBekannt = true;
        spiel->Anstoss = s.Anstoss();
        spiel->Aktiv = true;
        spiel->PunkteHeim = spiel->PunkteGast = 0;
        spiel->Overtime = spiel->Penalty = false;
        spiel->Treffer.DeleteAllElemente();
        if (spielNr == 0 && serie->Team1.getCount() == 0) serie->Team1 = s.Heim;
        if (spielNr == 0 && serie->Team2.getCount() == 0) serie->Team2 = s.Gast;
        geaendert = true;
    }
    if (geaendert) Geaendert(aenderung::Plan);
    return true;
}

namespace {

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

bool LeseErgebnis(std::wstring_view zeile, bool liga, Ergebniszeile& e) {
    if (!LeseSpielzeile(zeile, e.Spiel)) return false;
    // Der Gast ist bis zum vierten Komma: LeseSpielzeile nahm den Rest der Zeile.
    e.Spiel.Gast = TeamName(Feld(zeile, 3));
    e.Spiel.Heim = TeamName(Feld(zeile, 2));
    for (int i = 0; i < 3; ++i)
        Paar(Feld(zeile, 4 + i), e.Drittel[2 * i], e.Drittel[2 * i + 1]);
    Paar(Feld(zeile, 7), e.Heim, e.Gast);
    // Beide Marken gesetzt: das Penaltyschießen entschied.
    e.Penalty = liga && Gesetzt(Feld(zeile, 8));
    e.Overtime = !e.Penalty && Gesetzt(Feld(zeile, liga ? 9 : 8));
    return true;
}

} // namespace

bool DELDok::ImportiereErgebnisse(const wchar_t* pfad) {
    KvStringW text;
    if (!LeseImportDatei(pfad, false, MaxImport, text, true)) return false;
    const std::vector<std::wstring_view> zeilen = AlleZeilen(text);
    const std::wstring_view art = zeilen.empty() ? std::wstring_view() : Trimme(zeilen[0], L"\r ,");
    const bool liga = art == L"Liga";
    if (!liga && art != L"Playoff") {
        MeldeImportFehler(1, L"die erste Zeile ist weder \"Liga\" noch \"Playoff\".");
        return false;
    }
    bool geaendert = false;
    for (size_t z = 1; z < zeilen.size() && !LeereZeile(zeilen[z]); ++z) {
        Ergebniszeile e;
        if (!LeseErgebnis(zeilen[z], liga, e)) {
            MeldeImportStopp(static_cast<int>(z) + 1, L"Datum, Zeit, Heim, Gast und Ergebnisse erwartet.");
            break;
        }
        int tag = -1, stufe = -1;
        Satz* serie = nullptr;
        DelPartie* partie =
            liga ? FindePartieZeit(e.Spiel.Anstoss(), e.Spiel.Heim, e.Spiel.Gast, tag) : nullptr;
        SatzPartien* spiel =
            liga ? nullptr
                 : FindePlayoffSpielZeit(e.Spiel.Anstoss(), e.Spiel.Heim, e.Spiel.Gast, serie, stufe);

        // Die Tore: "Treffer,g", g Zeilen Schütze, Stand Heim, Stand Gast, Minute, dann "End".
        KvArray<Trefferliste> tore;
        if (z + 1 < zeilen.size() && Enthaelt(zeilen[z + 1], L"Treffer")) {
            const int g = Ziffern(Feld(zeilen[++z], 1));
            for (int i = 0; i < g && z + 1 < zeilen.size(); ++i) {
                const std::wstring_view t = zeilen[++z];
                Trefferliste tor;
                tor.Torschuetze = OhneKommas(Trimme(Feld(t, 0), L" "));
                tor.StandHeim = Ziffern(Feld(t, 1));
                tor.StandGast = Ziffern(Feld(t, 2));
                tor.Minute = ZiffernText(Feld(t, 3));
                tore.AddElement(tor);
            }
            if (z + 1 >= zeilen.size() || !Enthaelt(zeilen[++z], L"End")) {
                MeldeImportStopp(static_cast<int>(z) + 1, L"die Tore enden nicht mit \"End\".");
                break;
            }
            Trefferliste::SortiereNachStand(tore);
            Trefferliste::SetzeSeitenNachStand(tore);
        }
        if (!partie && !spiel) continue; // ein Spiel, das es nicht gibt, wird übersprungen
        const KvStringW stand = eingaberegeln::Stand(e.Heim, e.Gast);
        if (stand.getCount()) {
            MeldeImportStopp(static_cast<int>(z) + 1, stand.getData());
            break;
        }
        if (tore.GetAnzahlElemente() && GetUmgebung())
            for (long long i = 0; i < tore.GetAnzahlElemente(); ++i)
                GetUmgebung()->LegeTrefferAn(tore[i].Torschuetze);
        const DelEntscheidung entscheidung = e.Penalty    ? DelEntscheidung::Penalty
                                             : e.Overtime ? DelEntscheidung::Overtime
                                                          : DelEntscheidung::Regulaer;
        if (partie) {
            if (partie->Fertig)
                Buche(*partie, -1);
            else
                --m_D.Offen;
            if (tore.GetAnzahlElemente()) partie->Treffer = tore;
            partie->ToreHeim = e.Heim;
            partie->ToreGast = e.Gast;
            partie->Fertig = true;
            partie->Laeuft = false;
            partie->Overtime = entscheidung == DelEntscheidung::Overtime;
            partie->Penalty = entscheidung == DelEntscheidung::Penalty;
            for (int i = 0; i < 6; ++i)
                partie->Drittel[i] = e.Drittel[i];
            DelPartie::SetzeEntscheidung(e.Heim, e.Gast, partie->Overtime, partie->Penalty, partie->Drittel);
            Buche(*partie, 1);
        } else {
            if (tore.GetAnzahlElemente()) spiel->Treffer = tore;
            for (int i = 0; i < 6; ++i)
                spiel->Drittel[i] = e.Drittel[i];
            TrageSerienspielEin(stufe, *serie, *spiel, e.Heim, e.Gast, entscheidung);
        }
        geaendert = true;
    }
    if (geaendert) {
        Ordne();
        Geaendert(aenderung::Plan | aenderung::Tabelle);
    }
    return true;
}
