// Die drei Textimporte von Jeder gegen Jeden: ein ganzer Plan ("Mannschaften", Teams, "Spieltage",
// Spielzeilen), Ergebnisse mit Torblöcken und die Paarungen einzelner Spieltage.
//
// Die Dateien sind UTF-16LE mit Byte-Order-Mark; Zeilen enden mit "\r\n", "\r" oder "\n", leere Zeilen
// zählen nicht. Jeder Import liest und prüft erst die ganze Datei; erst wenn alles stimmt, ändert er das
// Dokument. Eine fehlerhafte Zeile meldet er mit ihrer Nummer und ändert nichts.
#include "app/modes/roundrobin/JgJTurnierDok.h"

#include "app/shell/kinds/ImportText.h"
#include "app/shell/records/EingabeRegeln.h"

#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace importtext;

constexpr unsigned long MaxImportBytes = 512000;

void SetzeAnstoss(Partie& p, const Spielzeile& s) {
    p.AnstossBekannt = true;
    p.Anstoss = s.Anstoss();
}

// Ein neu gepaartes Spiel: kein Ergebnis, keine Tore, keine Lage in den Ansichten.
void LeereSpiel(Partie& p) {
    Partie leer;
    leer.GruppenIndex = 0;
    leer.ZweiterIndex = 0;
    p = leer;
}

// Ein Ergebnis der Ergebnisdatei mit seinem Torblock.
struct Ergebnis {
    KvStringW Heim;
    KvStringW Gast;
    int ToreHeim = 0;
    int ToreGast = 0;
    bool MitToren = false;
    KvArray<Trefferliste> Tore;
};

// Die erste falsche Zeile einer Importdatei; Zeile 0 heißt: der Speicher fehlte.
struct ImportFehler {
    int Zeile = 0;
    KvStringW Grund;
};

bool Falsch(ImportFehler& f, int zeile, const KvStringW& grund) {
    f.Zeile = zeile;
    f.Grund = grund;
    return false;
}

// "Heim, Gast, h:a"; false, wenn etwas fehlt oder ein Stand negativ ist.
bool LeseErgebniszeile(std::wstring_view zeile, Ergebnis& erg) {
    std::wstring_view stand;
    if (Enthaelt(zeile, L"Treffer") || !RestNach(zeile, 2, stand)) return false;
    erg.Heim = eingaberegeln::Name(Text(Trimme(Feld(zeile, 0), L" ")));
    erg.Gast = eingaberegeln::Name(Text(Trimme(Feld(zeile, 1), L" ")));
    const KvStringW ohneKommas = OhneKommas(stand);
    const std::wstring_view s =
        Trimme(std::wstring_view(ohneKommas.getData() ? ohneKommas.getData() : L"", ohneKommas.getCount()), L" \n");
    const size_t doppelpunkt = s.find(L':');
    if (doppelpunkt == std::wstring_view::npos) return false;
    const std::wstring_view h = Trimme(s.substr(0, doppelpunkt), L" ");
    const std::wstring_view g = Trimme(s.substr(doppelpunkt + 1), L" ");
    erg.ToreHeim = Zahl(h);
    erg.ToreGast = Zahl(g);
    return erg.Heim.getCount() > 0 && erg.Gast.getCount() > 0 && !h.empty() && !g.empty() && erg.ToreHeim >= 0 &&
           erg.ToreGast >= 0;
}

// Schützen, Stand Heim, Stand Gast, Minute, Eigentor, Elfmeter, Nachspielzeit.
Trefferliste LeseTorzeile(std::wstring_view t) {
    Trefferliste tor;
    tor.Torschuetze = OhneKommas(Trimme(Feld(t, 0), L" "));
    tor.StandHeim = Ziffern(Feld(t, 1));
    tor.StandGast = Ziffern(Feld(t, 2));
    tor.Minute = ZiffernText(Feld(t, 3));
    tor.Eigentor = Ziffern(Feld(t, 4)) != 0;
    tor.Elfmeter = Ziffern(Feld(t, 5)) != 0;
    tor.Nachspielzeit = Ziffern(Feld(t, 6)) != 0;
    tor.Seite = 0;
    return tor;
}

// Ein Torblock nach der Ergebniszeile i: "Treffer,G", G Torzeilen, "End". i zeigt danach auf seine letzte
// Zeile. Ohne Torblock bleibt i.
bool LeseTorblock(const KvArray<Zeile>& zeilen, long long& i, Ergebnis& erg, ImportFehler& f) {
    const long long anzahl = zeilen.GetAnzahlElemente();
    if (i + 1 >= anzahl || !Enthaelt(zeilen[i + 1].Text, L"Treffer")) return true;
    const int tore = Ziffern(Feld(zeilen[++i].Text, 1));
    if (tore <= 0) {
        // Ein leerer Torblock darf sein "End" haben.
        if (i + 1 < anzahl && Enthaelt(zeilen[i + 1].Text, L"End")) ++i;
        return true;
    }
    if (tore > anzahl - i - 2 || !Enthaelt(zeilen[i + 1 + tore].Text, L"End"))
        return Falsch(f, zeilen[i].Nummer, L"Nach den Torzeilen muss eine Zeile \"End\" kommen.");
    erg.MitToren = true;
    for (int k = 0; k < tore; ++k)
        if (erg.Tore.AddElement(LeseTorzeile(zeilen[i + 1 + k].Text)) < 0) return Falsch(f, 0, L"");
    i += tore + 1;
    return true;
}

// Spiel für Spiel die Seiten eines Plans mit m Spielen je Spieltag.
struct Paarungen {
    std::vector<const Teilnehmer*> Heim;
    std::vector<const Teilnehmer*> Gast;
    int JeSpieltag = 1;

    bool SpieltSonst(int partie, const Teilnehmer* t) const {
        const int erstes = partie / JeSpieltag * JeSpieltag;
        for (int i = erstes; i < erstes + JeSpieltag && i < static_cast<int>(Heim.size()); ++i)
            if (i != partie && (Heim[i] == t || Gast[i] == t)) return true;
        return false;
    }
    // Niemand spielt gegen sich selbst oder zweimal an einem Spieltag; sonst der Grund.
    bool Stimmt(int partie, KvStringW& grund) const {
        const Teilnehmer* h = Heim[partie];
        const Teilnehmer* g = Gast[partie];
        grund = eingaberegeln::Seiten(h, g);
        if (grund.getCount()) return false;
        for (const Teilnehmer* t : {h, g}) {
            if (!t || !SpieltSonst(partie, t)) continue;
            grund = eingaberegeln::SpieltSchon(t->Name, partie / JeSpieltag + 1);
            return false;
        }
        return true;
    }
};

bool LeseErgebnisse(const KvArray<Zeile>& zeilen, KvArray<Ergebnis>& ergebnisse, ImportFehler& f) {
    for (long long i = 0; i < zeilen.GetAnzahlElemente(); ++i) {
        Ergebnis erg;
        if (!LeseErgebniszeile(zeilen[i].Text, erg))
            return Falsch(f, zeilen[i].Nummer, L"Erwartet wird Heim, Gast, Ergebnis (etwa 2:1).");
        const KvStringW grund = eingaberegeln::Stand(erg.ToreHeim, erg.ToreGast);
        if (grund.getCount()) return Falsch(f, zeilen[i].Nummer, grund);
        if (!LeseTorblock(zeilen, i, erg, f)) return false;
        if (ergebnisse.AddElement(erg) < 0) return Falsch(f, 0, L"");
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------- Plan

bool JgJTurnierDok::ErstelleAusCsv(const wchar_t* pfad) {
    TurnierUmgebung* u = GetUmgebung();
    KvStringW text;
    if (!u || !LeseImportDatei(pfad, true, MaxImportBytes, text)) return false;
    const ModusEinstellungen& e = u->GetEinstellungen();
    if (e.Modus != ModusEinfach && e.Modus != ModusHinRueck) return false;
    KvArray<Zeile> zeilen;
    ZerlegeZeilen(text, zeilen);
    const long long anzahlZeilen = zeilen.GetAnzahlElemente();
    if (anzahlZeilen == 0 || Trimme(Feld(zeilen[0].Text, 0), L" ") != L"Mannschaften") {
        MeldeImportFehler(anzahlZeilen ? zeilen[0].Nummer : 1,
                          L"Die erste Zeile muss \"Mannschaften\" und die Zahl der Mannschaften enthalten. Die "
                          L"Datei muss als Unicode (UTF-16) gespeichert sein.");
        return false;
    }
    const int n = Zahl(Feld(zeilen[0].Text, 1));
    if (!PruefeTeilnehmerZahl(n)) return false;
    if (anzahlZeilen < n + 2) {
        MeldeImportFehler(zeilen[anzahlZeilen - 1].Nummer, L"Es fehlen Mannschaften oder die Zeile \"Spieltage\".");
        return false;
    }

    Daten neu = Bleibendes();
    if (!LegePlanAn(neu, e, n)) return false;
    for (int j = 0; j < n; ++j) {
        const Zeile& z = zeilen[1 + j];
        KvStringW name = OhneKommas(z.Text);
        name.Trim(L" ");
        if (name.getCount() == 0) {
            MeldeImportFehler(z.Nummer, L"Der Name der Mannschaft ist leer.");
            return false;
        }
        neu.Tln[j].Name = eingaberegeln::Name(name);
    }
    if (!Enthaelt(zeilen[1 + n].Text, L"Spieltage")) {
        MeldeImportFehler(zeilen[1 + n].Nummer, L"Nach den Mannschaften muss die Zeile \"Spieltage\" kommen.");
        return false;
    }

    const long long spielzeilen = anzahlZeilen - (n + 2);
    if (spielzeilen > neu.AnzahlPartien) {
        KvStringW grund;
        grund.Format(L"Die Datei hat %lld Partien, der Plan nur %d. Ist der Modus (mit oder ohne Rückrunde) richtig "
                     L"gewählt?",
                     spielzeilen, neu.AnzahlPartien);
        MeldeImportFehler(zeilen[n + 2 + neu.AnzahlPartien].Nummer, grund);
        return false;
    }
    Paarungen plan{std::vector<const Teilnehmer*>(neu.AnzahlPartien),
                   std::vector<const Teilnehmer*>(neu.AnzahlPartien), neu.PartienProRunde};
    for (int i = 0; i < spielzeilen; ++i) {
        const Zeile& z = zeilen[n + 2 + i];
        Spielzeile s;
        if (!LeseSpielzeile(z.Text, s)) {
            MeldeImportFehler(z.Nummer, L"Erwartet wird Datum, Uhrzeit, Heim, Gast.");
            return false;
        }
        const int heim = FindeIndexIn(neu, s.Heim);
        const int gast = FindeIndexIn(neu, s.Gast);
        if (heim < 0 || gast < 0) {
            MeldeUnbekanntesTeam(s.Heim, s.Gast, i + 1);
            return false;
        }
        Partie& p = neu.Partien[i];
        LeereSpiel(p);
        p.Heim = &neu.Tln[heim];
        p.Gast = &neu.Tln[gast];
        SetzeAnstoss(p, s);
        plan.Heim[i] = p.Heim;
        plan.Gast[i] = p.Gast;
        KvStringW grund;
        if (!plan.Stimmt(i, grund)) {
            MeldeImportFehler(z.Nummer, grund);
            return false;
        }
    }

    UebernehmePlan(neu);
    return true;
}

// ---------------------------------------------------------------- Ergebnisse

bool JgJTurnierDok::ImportiereErgebnisse(const wchar_t* pfad) {
    KvStringW text;
    if (!LeseImportDatei(pfad, false, MaxImportBytes, text)) return false;
    KvArray<Zeile> zeilen;
    ZerlegeZeilen(text, zeilen);
    KvArray<Ergebnis> ergebnisse;
    ImportFehler fehler;
    if (!LeseErgebnisse(zeilen, ergebnisse, fehler)) {
        if (fehler.Zeile > 0)
            MeldeImportFehler(fehler.Zeile, fehler.Grund);
        else
            MeldeKeinSpeicher();
        return false;
    }

    TurnierUmgebung* u = GetUmgebung();
    for (long long e = 0; e < ergebnisse.GetAnzahlElemente(); ++e) {
        Ergebnis& erg = ergebnisse[e];
        // Nicht im Plan: die Zeile wird übergangen.
        Partie* p = GetPartie(FindePartie(0, m_D.AnzahlPartien - 1, erg.Heim, erg.Gast));
        if (!p) continue;
        if (p->Fertig) NimmErgebnisZurueck(p);
        if (erg.MitToren) {
            p->Treffer.DeleteAllElemente();
            for (long long k = 0; k < erg.Tore.GetAnzahlElemente(); ++k) {
                p->Treffer.AddElement(erg.Tore[k]);
                if (u) u->LegeTrefferAn(erg.Tore[k].Torschuetze);
            }
            Partie::SortiereTreffer(p);
            Trefferliste::SetzeSeitenNachStand(p->Treffer);
        }
        p->Laeuft = false;
        p->Fertig = true;
        p->ToreHeim = erg.ToreHeim;
        p->ToreGast = erg.ToreGast;
        TrageErgebnisEin(p, erg.ToreHeim, erg.ToreGast);
    }
    OrdneTabelle(nullptr);
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

// ---------------------------------------------------------------- Spieltage

bool JgJTurnierDok::ImportiereSpieltage(const wchar_t* pfad) {
    KvStringW text;
    if (!GetUmgebung() || !LeseImportDatei(pfad, true, MaxImportBytes, text)) return false;
    KvArray<Zeile> zeilen;
    ZerlegeZeilen(text, zeilen);
    if (zeilen.GetAnzahlElemente() == 0 || !Enthaelt(zeilen[0].Text, L"Spieltag")) {
        MeldeImportFehler(zeilen.GetAnzahlElemente() ? zeilen[0].Nummer : 1,
                          L"Die erste Zeile muss einen Spieltag nennen (\"Spieltag 1\").");
        return false;
    }

    struct Paarung {
        int Partie;
        int Heim;
        int Gast;
        Spielzeile Zeit;
        int Zeile;
    };
    KvArray<Paarung> paarungen;
    const int m = m_D.PartienProRunde;
    int runde = -1;
    int platz = 0;
    for (long long i = 0; i < zeilen.GetAnzahlElemente(); ++i) {
        const Zeile& z = zeilen[i];
        if (Enthaelt(z.Text, L"Spieltag")) {
            runde = Ziffern(z.Text) - 1;
            platz = 0;
            continue;
        }
        const long long v = static_cast<long long>(runde) * m + platz;
        if (runde < 0 || runde >= m_D.AnzahlRunden || platz >= m || v >= m_D.AnzahlPartien) {
            KvStringW grund;
            if (runde < 0 || runde >= m_D.AnzahlRunden)
                grund.Format(L"Spieltag %d gibt es im Plan nicht (1 bis %d).", runde + 1, m_D.AnzahlRunden);
            else
                grund.Format(L"Spieltag %d hat mehr als %d Partien.", runde + 1, m);
            MeldeImportFehler(z.Nummer, grund);
            return false;
        }
        Paarung paarung{static_cast<int>(v), -1, -1, {}, z.Nummer};
        if (!LeseSpielzeile(z.Text, paarung.Zeit)) {
            MeldeImportFehler(z.Nummer, L"Erwartet wird Datum, Uhrzeit, Heim, Gast.");
            return false;
        }
        paarung.Heim = FindeTeilnehmerIndex(paarung.Zeit.Heim);
        paarung.Gast = FindeTeilnehmerIndex(paarung.Zeit.Gast);
        if (paarung.Heim < 0 || paarung.Gast < 0) {
            MeldeUnbekanntesTeam(paarung.Zeit.Heim, paarung.Zeit.Gast, paarung.Partie + 1);
            return false;
        }
        if (paarungen.AddElement(paarung) < 0) {
            MeldeKeinSpeicher();
            return false;
        }
        ++platz;
    }

    // Gespielte und laufende Spiele behalten Paarung, Anstoß und Ergebnis; der neue Stand jedes Spieltags
    // muss auch mit ihnen stimmen, sonst bleibt alles, wie es war.
    auto bleibt = [this](int i) { return m_D.Partien[i].Fertig || m_D.Partien[i].Laeuft; };
    Paarungen plan{std::vector<const Teilnehmer*>(m_D.AnzahlPartien),
                   std::vector<const Teilnehmer*>(m_D.AnzahlPartien), m};
    for (int i = 0; i < m_D.AnzahlPartien; ++i) {
        plan.Heim[i] = m_D.Partien[i].Heim;
        plan.Gast[i] = m_D.Partien[i].Gast;
    }
    for (long long i = 0; i < paarungen.GetAnzahlElemente(); ++i) {
        const Paarung& pa = paarungen[i];
        if (bleibt(pa.Partie)) continue;
        plan.Heim[pa.Partie] = &m_D.Tln[pa.Heim];
        plan.Gast[pa.Partie] = &m_D.Tln[pa.Gast];
    }
    for (long long i = 0; i < paarungen.GetAnzahlElemente(); ++i) {
        KvStringW grund;
        if (bleibt(paarungen[i].Partie) || plan.Stimmt(paarungen[i].Partie, grund)) continue;
        MeldeImportFehler(paarungen[i].Zeile, grund);
        return false;
    }

    for (long long i = 0; i < paarungen.GetAnzahlElemente(); ++i) {
        const Paarung& pa = paarungen[i];
        Partie& p = m_D.Partien[pa.Partie];
        if (bleibt(pa.Partie)) continue;
        LeereSpiel(p);
        p.Heim = &m_D.Tln[pa.Heim];
        p.Gast = &m_D.Tln[pa.Gast];
        SetzeAnstoss(p, pa.Zeit);
    }
    Geaendert(aenderung::Plan);
    return true;
}
