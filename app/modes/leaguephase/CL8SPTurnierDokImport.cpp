// Die vier Textimporte der Ligaphase: Teilnehmer, Paarungen eines Spieltags, Paarungen des Playoffs und
// Ergebnisse mit Toren. Jeder liest und prüft erst die ganze Datei (Gerüst aus importtext); eine falsche
// Zeile meldet er mit ihrer Nummer und ändert nichts. Erst dann setzt er die Spiele, und das in einem Schritt:
// einmal neu gezählt, einmal geändert, eine Meldung an die Ansichten. Was eine Zeile im Plan nicht findet, wird
// dabei übergangen.
// Ob ein Duell entschieden ist, sagt dieselbe Regel wie in der Ansicht (BucheDuell).
#include "app/modes/leaguephase/CL8SPTurnierDok.h"

#include "app/shell/kinds/ImportText.h"
#include "app/shell/kinds/TurnierUmgebung.h"
#include "app/shell/records/EingabeRegeln.h"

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
    return eingaberegeln::Name(name);
}

// Eine Paarungszeile ohne Anführungszeichen an den Enden, Namen gekürzt wie die Teilnehmer.
bool LesePaarung(std::wstring_view zeile, Spielzeile& s) {
    if (!LeseSpielzeile(Trimme(zeile, L"\""), s)) return false;
    s.Heim = Name(std::wstring_view(s.Heim.getData(), s.Heim.getCount()));
    s.Gast = Name(std::wstring_view(s.Gast.getData(), s.Gast.getCount()));
    return s.Heim.getCount() > 0 && s.Gast.getCount() > 0;
}

// Eine Paarungszeile samt ihren Teams (null: kein Teilnehmer dieses Namens, die Zeile wird übergangen).
struct Paarung {
    Spielzeile Zeit;
    Teilnehmer* Heim = nullptr;
    Teilnehmer* Gast = nullptr;
};

// "Heim, Gast, h:a[, d]" mit dem Torblock danach; Playoff: die Zeile stand im Abschnitt "Playoff".
struct Ergebniszeile {
    KvStringW Heim, Gast;
    int ToreHeim = 0, ToreGast = 0, Entscheidung = 0;
    bool Playoff = false;
    bool MitToren = false;
    KvArray<Trefferliste> Tore;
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

// Der Torblock: "Treffer,n", n Torzeilen, "End". Der Leser steht danach auf seiner letzten Zeile; ohne
// Torblock bleibt er.
bool LeseTorblock(Leser& l, Ergebniszeile& e) {
    const Zeile* kopf = l.Folgende();
    if (!kopf || !Enthaelt(kopf->Text, L"Treffer")) return true;
    l.Nimm();
    const int n = Ziffern(Feld(l.Text(), 1));
    if (n <= 0) {
        const Zeile* ende = l.Folgende();
        if (ende && Enthaelt(ende->Text, L"End")) l.Nimm();
        return true;
    }
    const Zeile* ende = l.Folgende(n + 1);
    if (!ende || !Enthaelt(ende->Text, L"End"))
        return l.Falsch(L"Nach den Torzeilen muss eine Zeile \"End\" kommen.");
    for (int k = 0; k < n; ++k) {
        l.Nimm();
        const Trefferliste tor = LeseTorzeile(l.Text());
        // Ein Zwischenstand über drei Ziffern ließe sich speichern, aber nicht wieder öffnen.
        const KvStringW grund = eingaberegeln::Stand(tor.StandHeim, tor.StandGast);
        if (grund.getCount()) return l.Falsch(grund.getData());
        if (e.Tore.AddElement(tor) < 0) return l.OhneSpeicher();
    }
    l.Nimm();
    Trefferliste::SortiereNachStand(e.Tore);
    Trefferliste::SetzeSeitenNachStand(e.Tore);
    e.MitToren = true;
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------- Teilnehmer

bool CL8SPTurnierDok::ImportiereTeilnehmer(const wchar_t* pfad, bool fragen) {
    if (!HatPlan()) return false;
    Import<KvStringW> imp;
    imp.LeereZeileEndet = true;
    imp.Kopf = [](Leser& l) {
        while (l.Nimm() && Leer(l.Text())) {
        }
        const std::wstring_view kopf = l.Index() < l.Anzahl() ? l.Text() : std::wstring_view();
        if (!(Text(Trimme(Feld(kopf, 0), L" ")) == L"Mannschaften") ||
            Text(Trimme(Feld(kopf, 1), L" ")) != KvStringW(L"36"))
            return l.Falsch(L"die erste Zeile muss \"Mannschaften,36\" sein.");
        return true;
    };
    imp.Lies = [](Leser& l, std::vector<KvStringW>& namen) {
        if (Leer(l.Text())) return l.Beende();
        const KvStringW name = Name(l.Text());
        for (const KvStringW& schon : namen)
            if (schon == name) return l.Falsch(L"der Name steht zweimal in der Liste.");
        namen.push_back(name);
        return namen.size() < AnzahlTeilnehmer ? true : l.Beende();
    };
    imp.PruefeAlle = [](Leser& l, const std::vector<KvStringW>& namen) {
        if (namen.size() >= AnzahlTeilnehmer) return true;
        // Die Zeile, in der der nächste Name hätte stehen müssen.
        const bool aufLeerer = l.Index() < l.Anzahl() && Leer(l.Text());
        return l.Falsch(aufLeerer ? l.Nummer() : l.Nummer() + 1, L"es fehlen Namen; nötig sind 36.");
    };
    imp.Buche = [this, fragen](std::vector<KvStringW>& namen) {
        if (fragen && Melde(FrageTeilnehmer, L"Import", MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
        for (int i = 0; i < AnzahlTeilnehmer; ++i) {
            Teilnehmer& t = m_D.Tln[i];
            t.Name = namen[i];
            t.Flag = false;
            t.IndexIcon = -1;
            t.ImageListName = L"";
        }
        m_D.TeilnehmerImportiert = true;
        Geaendert(aenderung::Namen | aenderung::Plan | aenderung::Tabelle);
        return true;
    };
    return Importiere(pfad, {MaxPaarungen, true, true}, imp);
}

// ---------------------------------------------------------------------------------------------- Paarungen

namespace {

// Paarungszeilen bis zur ersten leeren oder bis höchstens bis Zeilen; dieselbe Mannschaft auf beiden
// Seiten weist die Datei ab, ein unbekannter Name lässt die Zeile übergehen.
template <class Finde> Import<Paarung> PaarungsImport(int bis, Finde finde) {
    Import<Paarung> imp;
    imp.LeereZeileEndet = true;
    imp.Lies = [bis, finde](Leser& l, std::vector<Paarung>& paarungen) {
        if (Leer(l.Text())) return l.Beende();
        Paarung pa;
        if (!LesePaarung(l.Text(), pa.Zeit)) return l.Falsch(L"erwartet wird Datum, Uhrzeit, Heim, Gast.");
        pa.Heim = finde(pa.Zeit.Heim);
        pa.Gast = finde(pa.Zeit.Gast);
        const KvStringW grund = eingaberegeln::Seiten(pa.Heim, pa.Gast);
        if (grund.getCount()) return l.Falsch(grund);
        paarungen.push_back(pa);
        return static_cast<int>(paarungen.size()) < bis ? true : l.Beende();
    };
    return imp;
}

} // namespace

bool CL8SPTurnierDok::ImportiereSpieltag(const wchar_t* pfad, int tag) {
    if (!GetSpieltag(tag)) return false;
    Import<Paarung> imp =
        PaarungsImport(PartienProTag, [this](const KvStringW& name) { return FindeTeilnehmer(name); });
    // Zeile i setzt Spiel i, wie es das frühere Programm tat: die übrigen Spiele des Tages bleiben, wie sie sind
    // (keines verliert eine Seite). Wer danach zweimal am Tag steht, ist ein Stand, den Dateien schon halten
    // (Altstand 1); der Benutzer erfährt es mit Namen und bereinigt von Hand.
    imp.Buche = [this, tag](std::vector<Paarung>& paarungen) {
        bool geaendert = false;
        for (int i = 0; i < static_cast<int>(paarungen.size()); ++i) {
            Partie& p = *GetPartie(tag, i);
            if (!paarungen[i].Heim || !paarungen[i].Gast || p.Fertig || p.Laeuft) continue;
            p.Heim = paarungen[i].Heim;
            p.Gast = paarungen[i].Gast;
            p.TrefferOffen = p.TrefferAuswahl = false;
            p.AnstossBekannt = true;
            p.Anstoss = paarungen[i].Zeit.Anstoss();
            p.Treffer.DeleteAllElemente();
            p.ZweiterIndex = 0;
            p.ToreHeim = p.ToreGast = 0;
            geaendert = true;
        }
        if (!geaendert) return true;
        // Bei gleichem Stand zählen die Gegner mit, und die hat die Datei eben neu gesetzt: Geaendert ordnet neu.
        Geaendert(aenderung::Plan | aenderung::Tabelle);
        const KvStringW doppelt = ZweimalAmTag(tag);
        if (doppelt.getCount()) {
            KvStringW text;
            text.Format(L"An Spieltag %d spielen jetzt zweimal: %s.\nBitte die Paarungen von Hand bereinigen.",
                        tag + 1, doppelt.getData());
            Melde(text, L"Import Spieltag", MB_OK | MB_ICONINFORMATION);
        }
        return true;
    };
    return Importiere(pfad, {MaxPaarungen, true, true}, imp);
}

KvStringW CL8SPTurnierDok::ZweimalAmTag(int tag) const {
    KvStringW namen;
    const Partie* p = GetPartie(tag, 0);
    for (int i = 0; p && i < AnzahlTeilnehmer; ++i) {
        const Teilnehmer* t = &m_D.Tln[i];
        int spiele = 0;
        for (int k = 0; k < PartienProTag; ++k) spiele += (p[k].Heim == t) + (p[k].Gast == t);
        if (spiele < 2) continue;
        if (namen.getCount()) namen += L", ";
        namen += t->Name.getData() ? t->Name.getData() : L"";
    }
    return namen;
}

bool CL8SPTurnierDok::ImportierePlayoff(const wchar_t* pfad) {
    if (!HatPlan()) return false;
    Import<Paarung> imp =
        PaarungsImport(AnzahlDuelle, [this](const KvStringW& name) { return FindeTeilnehmer(name); });
    imp.Buche = [this](std::vector<Paarung>& paarungen) {
        bool geaendert = false;
        for (int i = 0; i < static_cast<int>(paarungen.size()); ++i) {
            Teilnehmer* heim = paarungen[i].Heim;
            Teilnehmer* gast = paarungen[i].Gast;
            const Partie& hin = *GetPlayoff(i, true);
            if (!heim || !gast || hin.Fertig || hin.Laeuft) continue;
            if (IstImPlayoff(heim->Name) || IstImPlayoff(gast->Name)) continue;
            if (!IstPlayoffKandidat(heim->Name) || !IstPlayoffKandidat(gast->Name)) continue;
            BesetzeDuell(i, heim, gast, paarungen[i].Zeit.Anstoss());
            geaendert = true;
        }
        if (!geaendert) return true;
        m_D.FolgeVonHand = false;
        Geaendert(aenderung::Plan);
        return true;
    };
    return Importiere(pfad, {MaxPaarungen, true, true}, imp);
}

// ---------------------------------------------------------------------------------------------- Ergebnisse

bool CL8SPTurnierDok::ImportiereErgebnisse(const wchar_t* pfad) {
    if (!HatPlan()) return false;
    enum class Abschnitt { Keiner, Spieltag, Playoff } abschnitt = Abschnitt::Keiner;
    Import<Ergebniszeile> imp;
    imp.Lies = [&abschnitt](Leser& l, std::vector<Ergebniszeile>& ergebnisse) {
        const std::wstring_view zeile = l.Text();
        if (Leer(zeile)) return true;
        if (Enthaelt(zeile, L"Spieltag") || Enthaelt(zeile, L"Playoff")) {
            abschnitt = Enthaelt(zeile, L"Spieltag") ? Abschnitt::Spieltag : Abschnitt::Playoff;
            return true;
        }
        Ergebniszeile e;
        if (abschnitt == Abschnitt::Keiner || !LeseErgebnis(zeile, e))
            return l.Falsch(L"erwartet wird Heim, Gast, Ergebnis (etwa 2:1).");
        const KvStringW grund = eingaberegeln::Stand(e.ToreHeim, e.ToreGast);
        if (grund.getCount()) return l.Falsch(grund);
        e.Playoff = abschnitt == Abschnitt::Playoff;
        if (!LeseTorblock(l, e)) return false;
        ergebnisse.push_back(std::move(e));
        return true;
    };
    imp.Buche = [this](std::vector<Ergebniszeile>& ergebnisse) {
        bool geaendert = false;
        for (Ergebniszeile& e : ergebnisse) {
            Partie* p = e.Playoff ? FindePlayoffPartie(e.Heim, e.Gast) : FindePartieHeimGast(e.Heim, e.Gast);
            if (!p) continue;
            if (e.MitToren) {
                for (long long k = 0; GetUmgebung() && k < e.Tore.GetAnzahlElemente(); ++k)
                    GetUmgebung()->LegeTrefferAn(e.Tore[k].Torschuetze);
                p->Treffer = e.Tore;
            }
            if (!e.Playoff) {
                p->ToreHeim = e.ToreHeim;
                p->ToreGast = e.ToreGast;
                p->Fertig = true;
                p->Laeuft = false;
                geaendert = true;
                continue;
            }
            // Entscheidung 1 oder 2 nennt den Sieger eines Rückspiels, dessen Hinspiel fertig ist; der Stand
            // der Zeile bleibt. Ein Hinspiel, oder ein Rückspiel vor seinem Hinspiel, ist ein Ergebnis.
            int duell = 0;
            bool hinspiel = true;
            FindeDuell(p, duell, hinspiel);
            const bool entscheidet = e.Entscheidung && !hinspiel && GetPlayoff(duell, true)->Fertig;
            const Ausgang ausgang = entscheidet ? Ausgang::Entscheidung : Ausgang::Ergebnis;
            const int sieger = e.Entscheidung == 1 || e.Entscheidung == 2 ? e.Entscheidung : 0;
            PlayoffAntwort antwort = BucheDuell(p, e.ToreHeim, e.ToreGast, ausgang, sieger);
            // Ein Gleichstand nach beiden Spielen: das Spiel bleibt mit seinem Stand offen für die
            // Entscheidung.
            if (antwort == PlayoffAntwort::Gleichstand)
                antwort = BucheDuell(p, e.ToreHeim, e.ToreGast, Ausgang::Offen, 0);
            geaendert = geaendert || antwort == PlayoffAntwort::Gesetzt || e.MitToren;
        }
        if (geaendert) Geaendert(aenderung::Plan | aenderung::Tabelle);
        return true;
    };
    return Importiere(pfad, {MaxErgebnisse, false, true}, imp);
}
