// Die Textimporte des Satzmodus Jeder gegen Jeden: ein ganzer Plan, Satzergebnisse und die Paarungen ganzer
// Spieltage. Jeder Import liest erst die ganze Datei und prüft jede Zeile; eine fehlerhafte Zeile meldet
// er mit ihrer Nummer und ändert nichts.
#include "app/modes/roundrobin/SatzJgJDok.h"

#include "app/shell/kinds/ImportText.h"
#include "app/shell/records/EingabeRegeln.h"

#include <string>

namespace {

using namespace importtext;
using teilnehmername::Beschnitten;

constexpr unsigned long MaxImportBytes = 8388606;


// Ein Satzergebnis: Heim, Gast, "Spiel g", "Satz s", "h:a".
struct Satzzeile {
    int Nummer = 0;
    SatzJgJRundenPartie* Partie = nullptr;
    int Spiel = 0;
    int Satz = 0;
    int Heim = 0;
    int Gast = 0;
};

// Eine Zeile eines Spieltagsblocks.
struct Tageszeile {
    int Runde = 0;
    int Partie = 0;
    Spielzeile Spiel;
};

void Datiere(tm& ziel, const Spielzeile& s) {
    ziel = s.Anstoss();
}

} // namespace

// ---------------------------------------------------------------- Plan

bool SatzJgJDok::ErstelleAusCsv(const wchar_t* pfad) {
    TurnierUmgebung* u = GetUmgebung();
    KvStringW text;
    if (!u || !LeseImportDatei(pfad, true, MaxImportBytes, text)) return false;
    KvArray<Zeile> zeilen;
    ZerlegeZeilen(text, zeilen);

    Daten neu = Bleibendes();
    if (!LegePlanAn(neu, u->GetEinstellungen())) return false;
    const int n = neu.AnzahlTeilnehmer;
    const long long anzahl = zeilen.GetAnzahlElemente();
    if (anzahl == 0 || !(Text(Trimme(Feld(zeilen[0].Text, 0), L" ,")) == L"Teilnehmer")) {
        MeldeImportFehler(anzahl ? zeilen[0].Nummer : 1, L"die erste Zeile muss \"Teilnehmer\" und die Zahl tragen");
        return false;
    }
    std::wstring_view zahl;
    RestNach(zeilen[0].Text, 1, zahl);
    const int laut = Zahl(Trimme(zahl, L" ,\r"));
    if (laut != n) {
        KvStringW meldung;
        meldung.Format(L"Teilnehmer eingestellt im Dialog %d, Teilnehmer laut Datei %d", n, laut);
        Melde(meldung, L"Teilnehmer stimmen nicht", MB_OK | MB_ICONERROR);
        return false;
    }
    if (anzahl < n + 2) {
        MeldeImportFehler(anzahl ? zeilen[anzahl - 1].Nummer : 1, L"es fehlen Teilnehmer oder die Zeile \"Spieltage\"");
        return false;
    }
    // Wie GetTeilnehmerIndex, aber im neuen Plan: nur an den Enden beschnitten verglichen.
    auto index = [&neu](const KvStringW& name, int bis) {
        const KvStringW gesucht = Beschnitten(name);
        for (int i = 0; i < bis; ++i)
            if (Beschnitten(neu.Tln[i].Name) == gesucht) return i;
        return -1;
    };
    for (int i = 0; i < n; ++i) {
        KvStringW name = OhneKommas(Trimme(zeilen[1 + i].Text, L" \t"));
        name.Trim(L" ");
        if (name.getCount() == 0) {
            MeldeImportFehler(zeilen[1 + i].Nummer, L"ein Teilnehmer ohne Namen");
            return false;
        }
        if (index(name, i) >= 0) {
            Melde(L"Keine doppelten Teilnehmer möglich", L"Teilnehmer doppelt", MB_OK | MB_ICONERROR);
            return false;
        }
        neu.Tln[i].Name = name;
    }
    if (!Enthaelt(zeilen[n + 1].Text, L"Spieltage")) {
        MeldeImportFehler(zeilen[n + 1].Nummer, L"hier wird die Zeile \"Spieltage\" erwartet");
        return false;
    }

    const int m = neu.PartienProRunde;
    const int hin = neu.HinRunden();
    long long z = n + 2;
    for (int k = 0; k < neu.AnzahlRunden; ++k) {
        SatzJgJRunden& runde = neu.Runden[k];
        if (k < hin)
            runde.Name.Format(L"Hinspiel %d", k + 1);
        else
            runde.Name.Format(L"Rückspiel %d(Spieltag %d)", k - hin + 1, k + 1);
        for (int c = 0; c < m; ++c) {
            SatzJgJRundenPartie partie;
            if (z < anzahl) {
                Spielzeile s;
                if (!LeseSpielzeile(zeilen[z].Text, s)) {
                    MeldeImportFehler(zeilen[z].Nummer, L"Datum, Zeit, Heim und Gast werden erwartet");
                    return false;
                }
                ++z;
                Datiere(partie.Anstoss, s);
                partie.AnstossBekannt = true;
                // Wer in dieser Runde schon spielt, bekommt keinen zweiten Platz.
                const int h = index(eingaberegeln::Name(s.Heim), n);
                if (h >= 0 && !IstInRunde(neu, neu.Tln[h].Name, k)) partie.Heim = &neu.Tln[h];
                const int g = index(eingaberegeln::Name(s.Gast), n);
                if (g >= 0 && g != h && !IstInRunde(neu, neu.Tln[g].Name, k)) partie.Gast = &neu.Tln[g];
            }
            if (!FuelleSpiele(neu, partie) || runde.Partien.AddElement(partie) < 0) {
                MeldeKeinSpeicher();
                return false;
            }
        }
    }
    if (z < anzahl) {
        MeldeImportFehler(zeilen[z].Nummer, L"mehr Spielzeilen, als der Plan Partien hat");
        return false;
    }
    UebernehmePlan(neu);
    return true;
}

// ---------------------------------------------------------------- Ergebnisse

bool SatzJgJDok::ImportiereErgebnisse(const wchar_t* pfad) {
    KvStringW text;
    if (!GetUmgebung() || !LeseImportDatei(pfad, true, MaxImportBytes, text)) return false;
    KvArray<Zeile> zeilen;
    ZerlegeZeilen(text, zeilen);
    KvArray<Satzzeile> saetze;
    for (long long i = 0; i < zeilen.GetAnzahlElemente(); ++i) {
        const std::wstring_view z = zeilen[i].Text;
        Satzzeile s;
        s.Nummer = zeilen[i].Nummer;
        s.Partie = FindePartie(eingaberegeln::Name(Text(Trimme(Feld(z, 0), L" \""))),
                               eingaberegeln::Name(Text(Trimme(Feld(z, 1), L" \""))));
        if (!s.Partie || !s.Partie->Heim || !s.Partie->Gast) {
            MeldeImportFehler(s.Nummer, L"die Partie gibt es im Plan nicht");
            return false;
        }
        const std::wstring_view spiel = Feld(z, 2), satz = Feld(z, 3), punkte = Trimme(Feld(z, 4), L" \r");
        s.Spiel = Ziffern(spiel);
        s.Satz = Ziffern(satz);
        const size_t doppelpunkt = punkte.find(L':');
        if (!Enthaelt(spiel, L"Spiel") || s.Spiel < 1 || s.Spiel > s.Partie->Spiele.GetAnzahlElemente() ||
            !Enthaelt(satz, L"Satz") || s.Satz < 1 ||
            s.Satz > s.Partie->Spiele[s.Spiel - 1].Saetze.GetAnzahlElemente() || doppelpunkt == std::wstring_view::npos ||
            NurZiffern(punkte.substr(0, doppelpunkt)).empty() || NurZiffern(punkte.substr(doppelpunkt + 1)).empty()) {
            MeldeImportFehler(s.Nummer, L"erwartet werden Heim, Gast, \"Spiel n\", \"Satz n\" und Punkte \"h:a\"");
            return false;
        }
        s.Heim = Ziffern(punkte.substr(0, doppelpunkt));
        s.Gast = Ziffern(punkte.substr(doppelpunkt + 1));
        const KvStringW grund = eingaberegeln::Stand(s.Heim, s.Gast);
        if (grund.getCount()) {
            MeldeImportFehler(s.Nummer, grund);
            return false;
        }
        saetze.AddElement(s);
    }
    for (long long i = 0; i < saetze.GetAnzahlElemente(); ++i) {
        const Satzzeile& s = saetze[i];
        SatzJgjSpiele& spiel = s.Partie->Spiele[s.Spiel - 1];
        SatzPartien& satz = spiel.Saetze[s.Satz - 1];
        // Ein gebuchter Satz bekommt das neue Ergebnis: erst heraus, dann neu.
        if (satz.SatzFertig) NimmSatzZurueck(s.Partie, &spiel, &satz);
        satz.PunkteHeim = s.Heim;
        satz.PunkteGast = s.Gast;
        TrageSatzEin(s.Partie, &spiel, &satz, s.Heim, s.Gast);
    }
    OrdneTabelle(nullptr);
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

// ---------------------------------------------------------------- Spieltage

bool SatzJgJDok::ImportiereSpieltage(const wchar_t* pfad) {
    KvStringW text;
    if (!GetUmgebung() || !LeseImportDatei(pfad, true, MaxImportBytes, text)) return false;
    KvArray<Zeile> zeilen;
    ZerlegeZeilen(text, zeilen);
    if (zeilen.GetAnzahlElemente() == 0 || !Enthaelt(zeilen[0].Text, L"Spieltag")) {
        MeldeImportFehler(zeilen.GetAnzahlElemente() ? zeilen[0].Nummer : 1, L"die erste Zeile muss \"Spieltag\" tragen");
        return false;
    }
    KvArray<Tageszeile> plan;
    KvArray<int> runden;
    int runde = -1, partie = 0;
    for (long long i = 0; i < zeilen.GetAnzahlElemente(); ++i) {
        const Zeile& z = zeilen[i];
        if (Enthaelt(z.Text, L"Spieltag")) {
            runde = Ziffern(z.Text) - 1;
            partie = 0;
            if (runde < 0 || runde >= m_D.AnzahlRunden) {
                MeldeImportFehler(z.Nummer, L"diesen Spieltag gibt es im Plan nicht");
                return false;
            }
            runden.AddElement(runde);
            continue;
        }
        Tageszeile t;
        t.Runde = runde;
        t.Partie = partie++;
        if (!LeseSpielzeile(z.Text, t.Spiel)) {
            MeldeImportFehler(z.Nummer, L"Datum, Zeit, Heim und Gast werden erwartet");
            return false;
        }
        if (t.Partie >= m_D.Runden[runde].Partien.GetAnzahlElemente()) {
            MeldeImportFehler(z.Nummer, L"mehr Spielzeilen, als der Spieltag Partien hat");
            return false;
        }
        plan.AddElement(t);
    }

    // Die genannten Spieltage werden ganz neu gepaart.
    for (long long i = 0; i < runden.GetAnzahlElemente(); ++i) {
        KvArray<SatzJgJRundenPartie>& partien = m_D.Runden[runden[i]].Partien;
        for (long long j = 0; j < partien.GetAnzahlElemente(); ++j) {
            SetzePartieZurueck(&partien[j]);
            partien[j].Heim = partien[j].Gast = nullptr;
        }
    }
    for (long long i = 0; i < plan.GetAnzahlElemente(); ++i) {
        const Tageszeile& t = plan[i];
        SatzJgJRundenPartie& p = m_D.Runden[t.Runde].Partien[t.Partie];
        const KvStringW heim = eingaberegeln::Name(t.Spiel.Heim), gast = eingaberegeln::Name(t.Spiel.Gast);
        const int h = GetTeilnehmerIndex(heim), g = GetTeilnehmerIndex(gast);
        if (p.Spiele.GetAnzahlElemente() == 0 || HatLaufendenSatz(&p) || h < 0 || g < 0) continue;
        if (!IstInRunde(m_D, heim, t.Runde) && !IstInRunde(m_D, gast, t.Runde) && h != g) {
            p.Heim = &m_D.Tln[h];
            p.Gast = &m_D.Tln[g];
        }
        p.AnstossBekannt = true;
        Datiere(p.Anstoss, t.Spiel);
        for (long long k = 0; k < p.Spiele.GetAnzahlElemente(); ++k)
            for (long long s = 0; s < p.Spiele[k].Saetze.GetAnzahlElemente(); ++s) {
                SatzPartien& satz = p.Spiele[k].Saetze[s];
                satz.AnstossBekannt = true;
                Datiere(satz.Anstoss, t.Spiel);
                satz.Heim = heim;
                satz.Gast = gast;
            }
    }
    Geaendert(aenderung::Plan);
    return true;
}
