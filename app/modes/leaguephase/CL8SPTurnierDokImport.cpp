// Die vier Textimporte der Ligaphase: Teilnehmer, Paarungen eines Spieltags, Paarungen des Playoffs und
// Ergebnisse mit Toren. Gelesen wird über den gemeinsamen Importweg (LeseImportDatei: Endung, Größe, nur eine
// Byte-Order-Mark fällt weg) und die Zeilenhilfen von importtext. Die Teilnehmer gelten ganz oder gar nicht;
// die übrigen übernehmen Zeile für Zeile, was passt, und sind am Ende ein Schritt: einmal geändert, eine
// Meldung an die Ansichten. Ob ein Duell entschieden ist, sagt dieselbe Regel wie in der Ansicht
// (BucheDuell).
#include "app/modes/leaguephase/CL8SPTurnierDok.h"

#include "app/shell/kinds/ImportText.h"
#include "app/shell/kinds/TurnierUmgebung.h"

#include <string_view>
#include <vector>

using namespace importtext;

namespace {

constexpr unsigned long MaxPaarungen = 16384;
constexpr unsigned long MaxErgebnisse = 512000;

// Leer und Name lassen anders als importtext auch Anführungszeichen an den Enden weg.
bool Leer(std::wstring_view zeile) {
    return Trimme(zeile, L" ,\t\"").empty();
}

KvStringW Name(std::wstring_view feld) {
    KvStringW name = OhneKommas(Trimme(feld, L" ,\""));
    name.Trim(L" ");
    if (name.getCount() > Teilnehmer::MaxNamensLaenge) name = name.left(Teilnehmer::MaxNamensLaenge);
    return name;
}

// Eine Paarungszeile ohne Anführungszeichen an den Enden, Namen auf Teilnehmerlänge gekürzt.
bool LesePaarung(std::wstring_view zeile, Spielzeile& s) {
    if (!LeseSpielzeile(Trimme(zeile, L"\""), s)) return false;
    s.Heim = Name(std::wstring_view(s.Heim.getData(), s.Heim.getCount()));
    s.Gast = Name(std::wstring_view(s.Gast.getData(), s.Gast.getCount()));
    return s.Heim.getCount() > 0 && s.Gast.getCount() > 0;
}

// "Heim, Gast, h:a[, d]".
struct Ergebniszeile {
    KvStringW Heim, Gast;
    int ToreHeim = 0, ToreGast = 0, Entscheidung = 0;
};

bool LeseErgebnis(std::wstring_view zeile, Ergebniszeile& e) {
    const std::wstring_view stand = Trimme(Feld(zeile, 2), L" \"");
    const size_t doppelpunkt = stand.find(L':');
    e.Heim = Name(Feld(zeile, 0));
    e.Gast = Name(Feld(zeile, 1));
    if (doppelpunkt == std::wstring_view::npos || e.Heim.getCount() == 0 || e.Gast.getCount() == 0)
        return false;
    e.ToreHeim = Ziffern(stand.substr(0, doppelpunkt));
    e.ToreGast = Ziffern(stand.substr(doppelpunkt + 1));
    e.Entscheidung = Ziffern(Feld(zeile, 3));
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------- Teilnehmer

bool CL8SPTurnierDok::ImportiereTeilnehmer(const wchar_t* pfad, bool fragen) {
    if (!HatPlan()) return false;
    KvStringW text;
    if (!LeseImportDatei(pfad, true, MaxPaarungen, text, true)) return false;
    const std::vector<std::wstring_view> zeilen = AlleZeilen(text);
    size_t z = 0;
    while (z < zeilen.size() && Leer(zeilen[z]))
        ++z;
    const std::wstring_view kopf = z < zeilen.size() ? zeilen[z] : std::wstring_view();
    if (!(Text(Trimme(Feld(kopf, 0), L" ")) == L"Mannschaften") ||
        Text(Trimme(Feld(kopf, 1), L" ")) != KvStringW(L"36")) {
        MeldeImportFehler(static_cast<int>(z) + 1, L"die erste Zeile muss \"Mannschaften,36\" sein.");
        return false;
    }
    std::vector<KvStringW> namen;
    for (++z; z < zeilen.size() && namen.size() < AnzahlTeilnehmer; ++z) {
        if (Leer(zeilen[z])) break;
        const KvStringW name = Name(zeilen[z]);
        for (const KvStringW& schon : namen)
            if (schon == name) {
                MeldeImportFehler(static_cast<int>(z) + 1, L"der Name steht zweimal in der Liste.");
                return false;
            }
        namen.push_back(name);
    }
    if (namen.size() < AnzahlTeilnehmer) {
        MeldeImportFehler(static_cast<int>(z) + 1, L"es fehlen Namen; nötig sind 36.");
        return false;
    }
    if (fragen && Melde(FrageTeilnehmer, L"Import", MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
    for (int i = 0; i < AnzahlTeilnehmer; ++i) {
        Teilnehmer& t = m_D.Tln[i];
        t.Name = namen[i];
        t.Flag = false;
        t.IndexIcon = -1;
        t.ImageListName = L"";
    }
    m_D.TeilnehmerImportiert = true;
    SortiereTabelle(nullptr);
    Geaendert(aenderung::Namen | aenderung::Plan | aenderung::Tabelle);
    return true;
}

// ---------------------------------------------------------------------------------------------- Paarungen

bool CL8SPTurnierDok::ImportiereSpieltag(const wchar_t* pfad, int tag) {
    if (!GetSpieltag(tag)) return false;
    KvStringW text;
    if (!LeseImportDatei(pfad, true, MaxPaarungen, text, true)) return false;
    const std::vector<std::wstring_view> zeilen = AlleZeilen(text);
    bool geaendert = false;
    for (int i = 0; i < PartienProTag && i < static_cast<int>(zeilen.size()); ++i) {
        Spielzeile s;
        if (Leer(zeilen[i]) || !LesePaarung(zeilen[i], s)) break;
        Teilnehmer* heim = FindeTeilnehmer(s.Heim);
        Teilnehmer* gast = FindeTeilnehmer(s.Gast);
        Partie& p = *GetPartie(tag, i);
        if (!heim || !gast || heim == gast || p.Fertig || p.Laeuft) continue;
        // Niemand zweimal am Tag: wer noch in einem anderen Spiel steht, verlässt es, wenn es offen ist.
        bool belegt = false;
        for (int k = 0; k < PartienProTag; ++k) {
            const Partie& q = *GetPartie(tag, k);
            const bool spielt = q.Heim == heim || q.Gast == heim || q.Heim == gast || q.Gast == gast;
            if (k != i && (q.Fertig || q.Laeuft) && spielt) belegt = true;
        }
        if (belegt) continue;
        for (int k = 0; k < PartienProTag; ++k) {
            Partie& q = *GetPartie(tag, k);
            if (k == i) continue;
            if (q.Heim == heim || q.Heim == gast) q.Heim = nullptr;
            if (q.Gast == heim || q.Gast == gast) q.Gast = nullptr;
        }
        p.Heim = heim;
        p.Gast = gast;
        p.TrefferOffen = p.TrefferAuswahl = false;
        p.AnstossBekannt = true;
        p.Anstoss = s.Anstoss();
        p.Treffer.DeleteAllElemente();
        p.ZweiterIndex = 0;
        p.ToreHeim = p.ToreGast = 0;
        geaendert = true;
    }
    if (geaendert) Geaendert(aenderung::Plan);
    return true;
}

bool CL8SPTurnierDok::ImportierePlayoff(const wchar_t* pfad) {
    if (!HatPlan()) return false;
    KvStringW text;
    if (!LeseImportDatei(pfad, true, MaxPaarungen, text, true)) return false;
    const std::vector<std::wstring_view> zeilen = AlleZeilen(text);
    bool geaendert = false;
    for (int i = 0; i < AnzahlDuelle && i < static_cast<int>(zeilen.size()); ++i) {
        Spielzeile s;
        if (Leer(zeilen[i]) || !LesePaarung(zeilen[i], s)) break;
        Teilnehmer* heim = FindeTeilnehmer(s.Heim);
        Teilnehmer* gast = FindeTeilnehmer(s.Gast);
        const Partie& hin = *GetPlayoff(i, true);
        if (!heim || !gast || heim == gast || hin.Fertig || hin.Laeuft) continue;
        if (IstImPlayoff(heim->Name) || IstImPlayoff(gast->Name)) continue;
        if (!IstPlayoffKandidat(heim->Name) || !IstPlayoffKandidat(gast->Name)) continue;
        BesetzeDuell(i, heim, gast, s.Anstoss());
        geaendert = true;
    }
    if (!geaendert) return true;
    m_D.FolgeVonHand = false;
    AktualisiereFolgeplaetze();
    Geaendert(aenderung::Plan);
    return true;
}

// ---------------------------------------------------------------------------------------------- Ergebnisse

bool CL8SPTurnierDok::ImportiereErgebnisse(const wchar_t* pfad) {
    if (!HatPlan()) return false;
    KvStringW text;
    if (!LeseImportDatei(pfad, false, MaxErgebnisse, text, true)) return false;
    const std::vector<std::wstring_view> zeilen = AlleZeilen(text);
    enum class Abschnitt { Keiner, Spieltag, Playoff } abschnitt = Abschnitt::Keiner;
    bool geaendert = false;
    for (size_t z = 0; z < zeilen.size(); ++z) {
        const std::wstring_view zeile = zeilen[z];
        if (Leer(zeile)) continue;
        if (Enthaelt(zeile, L"Spieltag") || Enthaelt(zeile, L"Playoff")) {
            abschnitt = Enthaelt(zeile, L"Spieltag") ? Abschnitt::Spieltag : Abschnitt::Playoff;
            continue;
        }
        Ergebniszeile e;
        if (abschnitt == Abschnitt::Keiner || !LeseErgebnis(zeile, e)) {
            MeldeImportFehler(static_cast<int>(z) + 1, L"erwartet wird Heim, Gast, Ergebnis (etwa 2:1).");
            break;
        }
        Partie* p = abschnitt == Abschnitt::Spieltag ? FindePartieHeimGast(e.Heim, e.Gast)
                                                     : FindePlayoffPartie(e.Heim, e.Gast);
        // Der Torblock: "Treffer,n", n Torzeilen, "End".
        KvArray<Trefferliste> tore(20);
        bool mitToren = false;
        if (z + 1 < zeilen.size() && Enthaelt(zeilen[z + 1], L"Treffer")) {
            const int n = Ziffern(Feld(zeilen[++z], 1));
            for (int k = 0; k < n && z + 1 < zeilen.size(); ++k)
                tore.AddElement(LeseTorzeile(zeilen[++z]));
            if (n > 0 && (z + 1 >= zeilen.size() || !Enthaelt(zeilen[++z], L"End"))) {
                Melde(L"Falsches Format der Importdatei", L"Fehler Import", MB_OK | MB_ICONERROR);
                break;
            }
            if (n == 0 && z + 1 < zeilen.size() && Enthaelt(zeilen[z + 1], L"End")) ++z;
            mitToren = n > 0;
        }
        if (!p) continue;
        if (mitToren) {
            Trefferliste::SortiereNachStand(tore);
            Trefferliste::SetzeSeitenNachStand(tore);
            for (long long k = 0; GetUmgebung() && k < tore.GetAnzahlElemente(); ++k)
                GetUmgebung()->LegeTrefferAn(tore[k].Torschuetze);
            p->Treffer = tore;
        }
        if (abschnitt == Abschnitt::Spieltag) {
            if (p->Fertig) NimmErgebnisZurueck(p);
            p->ToreHeim = e.ToreHeim;
            p->ToreGast = e.ToreGast;
            p->Fertig = true;
            p->Laeuft = false;
            TrageErgebnisEin(p, e.ToreHeim, e.ToreGast);
            geaendert = true;
            continue;
        }
        // Entscheidung 1 oder 2 nennt den Sieger dieses Spiels; der Stand der Zeile bleibt.
        const Ausgang ausgang = e.Entscheidung ? Ausgang::Entscheidung : Ausgang::Ergebnis;
        const int sieger = e.Entscheidung == 1 || e.Entscheidung == 2 ? e.Entscheidung : 0;
        PlayoffAntwort antwort = BucheDuell(p, e.ToreHeim, e.ToreGast, ausgang, sieger);
        // Ein Gleichstand nach beiden Spielen: das Spiel bleibt mit seinem Stand offen für die Entscheidung.
        if (antwort == PlayoffAntwort::Gleichstand)
            antwort = BucheDuell(p, e.ToreHeim, e.ToreGast, Ausgang::Offen, 0);
        geaendert = geaendert || antwort == PlayoffAntwort::Gesetzt || mitToren;
    }
    SortiereTabelle(nullptr);
    if (geaendert) Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}
